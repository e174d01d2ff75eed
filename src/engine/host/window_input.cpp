/*
 * Drains SDL's event queue once per poll and turns it into `InputFeed` calls, while quitting and
 * minimising go back to the caller as `News`. Each poll first matches SDL's text input to the
 * typing area, then measures the window, then handles the events in order. Positions are turned
 * from SDL's top left origin to screen pixels from the bottom left on the way. The constructor
 * connects the clipboard and the hang-up signal.
 */
#include "engine/host/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <memory>
#include <optional>

#include "engine/input/input_feed.h"

namespace qf {
namespace {

/// Set when the terminal that started the game goes away. The window library turns only an interrupt or
/// a termination into a quit, so a hang-up is handled here and ends the game the same way.
volatile std::sig_atomic_t hungUp = 0;

// Only sets a flag, as little else is allowed inside a signal handler. Nothing clears it, so each
// later poll reports a quit.
void NoteHangUp(int /*signal*/) {
    hungUp = 1;
}

// Keys that are not listed are dropped by `FeedKey`; the text they write still arrives as
// SDL_TEXTINPUT.
constexpr std::array<std::pair<SDL_Keycode, Key>, 17> KEYS{{
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_a, Key::A},
    {SDLK_c, Key::C},
    {SDLK_v, Key::V},
    {SDLK_x, Key::X},
}};

/// Converts between the window's units, from its top left, and screen pixels, from the bottom left.
class Coordinates {
public:
    // Both sizes are kept at 1 or more, since each of them is a divisor below.
    explicit Coordinates(const gpu::Context& context) : pixels(glm::max(context.PixelSize(), 1)) {
        Vec2i size;
        SDL_GetWindowSize(context.Window(), &size.x, &size.y);
        units = glm::max(size, 1);
    }

    // A share runs from 0 to 1 from the top left. On 800x600 pixels, (0.25, 0.25) becomes (200,
    // 450).
    Vec2 FromShare(Vec2 share) const { return Vec2(share.x, 1 - share.y) * pixels; }
    // The half aims at the middle of a unit. With 400x300 units over 800x600 pixels, unit (0, 0)
    // becomes pixel (1, 599).
    Vec2 FromUnits(int x, int y) const { return FromShare((Vec2(x, y) + 0.5F) / units); }

    // The rectangle's top edge gives the corner, because y runs down here. With the same sizes, a
    // rectangle at (100, 100) of 200x50 pixels becomes (50, 225) of 100x25 units.
    SDL_Rect ToUnits(const Rect& rect) const {
        const Vec2i corner = Vec2(rect.min.x, pixels.y - rect.Max().y) * units / pixels;
        const Vec2i size = rect.size * units / pixels;
        return {corner.x, corner.y, size.x, size.y};
    }

private:
    Vec2 pixels;
    Vec2 units;
};

void FeedKey(const SDL_Keysym& symbol) {
    // On a layout without Latin letters, such as Thai, the shortcuts go by the place of the key.
    const bool isLetterKey = symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z;
    // The third letter key on a Thai layout has a symbol above SDLK_z, so it counts as SDLK_a + 2,
    // which is SDLK_c. A Latin layout keeps its own letters, wherever they lie.
    const SDL_Keycode code =
        isLetterKey && symbol.sym > SDLK_z ? SDLK_a + (symbol.scancode - SDL_SCANCODE_A) : symbol.sym;
    const auto found = std::ranges::find(KEYS, code, &std::pair<SDL_Keycode, Key>::first);
    if (found != KEYS.end()) {
        InputFeed::Press(found->second, (symbol.mod & KMOD_SHIFT) != 0, (symbol.mod & KMOD_CTRL) != 0);
    }
}

std::optional<int> MouseId(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return Touch::MOUSE;
        case SDL_BUTTON_RIGHT:
            return Touch::MOUSE_RIGHT;
        case SDL_BUTTON_MIDDLE:
            return Touch::MOUSE_MIDDLE;
        default:
            return std::nullopt;
    }
}

void FeedButton(const SDL_MouseButtonEvent& event, const Coordinates& coordinates) {
    if (const std::optional<int> id = MouseId(event.button)) {
        const auto feed = event.state == SDL_PRESSED ? InputFeed::PointerDown : InputFeed::PointerUp;
        feed(*id, coordinates.FromUnits(event.x, event.y));
    }
}

void FeedFinger(const SDL_TouchFingerEvent& event, const Coordinates& coordinates) {
    // Fingers on a trackpad are left out: their places are on the pad, not on the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const auto feed = event.type == SDL_FINGERDOWN ? InputFeed::PointerDown
                      : event.type == SDL_FINGERUP ? InputFeed::PointerUp
                                                   : InputFeed::PointerMove;
    // The finger's id has 64 bits. Keeping the low 31 makes it zero or more, so it cannot meet the
    // mouse's negative ids.
    feed(static_cast<int>(event.fingerId & std::numeric_limits<int>::max()),
         coordinates.FromShare({event.x, event.y}));
}

void Feed(const SDL_Event& event, const Coordinates& coordinates) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return FeedButton(event.button, coordinates);
        case SDL_MOUSEMOTION:
            return InputFeed::PointerMove(Touch::MOUSE,
                                          coordinates.FromUnits(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return FeedFinger(event.tfinger, coordinates);
        // Key releases are not fed: a `Keystroke` tells only of a key going down.
        case SDL_KEYDOWN:
            return FeedKey(event.key.keysym);
        case SDL_TEXTINPUT:
            return InputFeed::Type(event.text.text);
        case SDL_TEXTEDITING:
            return InputFeed::Compose(event.edit.text);
        default:
            return;
    }
}

void NoteWindowEvent(const SDL_WindowEvent& event, WindowInput::News& news) {
    // The release may go to another window, which would leave the touch held for good.
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        InputFeed::CancelPointers();
    } else if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        news.background = true;
    } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
        // A minimised window may come back maximised, so both count as a return.
        news.background = false;
    }
}

std::string ReadClipboard() {
    // SDL hands over a buffer that the caller must give back with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace

WindowInput::WindowInput(gpu::Context& context) : context(context) {
    // Otherwise SDL would also report a finger as a mouse, and one tap would arrive as two
    // touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL may start with text input on; from here on `FollowTypingArea` decides.
    SDL_StopTextInput();
    InputFeed::UseClipboard(ReadClipboard,
                            [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    std::signal(SIGHUP, NoteHangUp);
}

WindowInput::News WindowInput::Poll() {
    // Before the events, so that text input is already switched for the area the game last asked
    // for.
    FollowTypingArea();
    const Coordinates coordinates(context);
    News news;
    news.quit = hungUp != 0;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            news.quit = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            NoteWindowEvent(event.window, news);
        } else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_F11) {
            // On release, because a held key repeats its press and would switch back and forth.
            SetFullscreen(!fullscreen);
        } else {
            Feed(event, coordinates);
        }
    }
    return news;
}

void WindowInput::SetFullscreen(bool value) {
    fullscreen = value;
    // This kind of fullscreen covers the desktop at its present resolution instead of changing the
    // display's mode.
    SDL_SetWindowFullscreen(context.Window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void WindowInput::FollowTypingArea() {
    const std::optional<Rect> area = Input::TypingArea();
    if (area) {
        // Set on each poll while there is an area, so the input method follows one that moves.
        const SDL_Rect rect = Coordinates(context).ToUnits(*area);
        SDL_SetTextInputRect(&rect);
    }
    // Compared with SDL's own state, so that starting and stopping happen only on a change.
    if (area && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!area && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

}  // namespace qf
