/*
 * Runs the showcase in a real SDL window, with a host in place of the stage. Events are pushed
 * into SDL's queue and taken up by the next host step, so the whole way from the system's event to
 * the control is covered. The tests compare the window's pixels with a capture, then try clicks,
 * typing, the clipboard and closing.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/base/screen.h"
#include "engine/bundles/bundles.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text_field.h"
#include "engine/gpu/texture_cache.h"
#include "engine/host/content_folder.h"
#include "engine/host/frame_draw.h"
#include "engine/input/input.h"
#include "engine/io/files.h"
#include "tests/support/stage.h"

namespace qf {
namespace {

/// Hears which mouse button clicked.
class ButtonRecorder : public Component, public PointerClickHandler, public OtherButtonsHandler {
public:
    void OnPointerClick(const PointerEvent& event) override { heard.push_back(event.button); }

    std::vector<PointerButton> heard;
};

class RealWindow : public testing::Test {
protected:
    // The members are built before this body runs, so the host already exists here. The sources
    // must be mounted before Instantiate looks the scene up by name, and one step lays it out so
    // that Click can find places.
    RealWindow() {
        const auto written = std::make_shared<MemorySource>();
        written->Add("Showcase", Files::Read("tests/engine/host/showcase.yaml").value());
        Assets::Mount(written);
        MountBuiltInContent();
        Bundles::UseLocal(std::make_shared<FolderSource>(ContentFolder() / "bundled"));
        showcase = Instantiate("Showcase");
        host.Step();
    }

    /// The window counts from its top, the game from the bottom.
    void Click(const Node& node, Uint8 button = SDL_BUTTON_LEFT) {
        const Vec2i point = ScreenBounds(node).Center();
        // Press and release are stepped one by one, so they arrive in separate frames.
        for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_Event event{.button = {.type = state == SDL_PRESSED ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                       .button = button,
                                       .state = state,
                                       .x = point.x,
                                       .y = Screen::Current().size.y - point.y}};
            SDL_PushEvent(&event);
            host.Step();
        }
    }

    // Declared before the host, so it is built first and destroyed last, and listens during the
    // host's whole life.
    LogWatch log;
    Host host{{.title = "Showcase"}};
    Handle<Node> showcase;
};

TEST_F(RealWindow, ShowsWhatACaptureShowsAfterAResize) {
    const Vec2i size(960, 640);
    SDL_SetWindowSize(host.Gpu().Surface().Window(), size.x, size.y);
    host.Step();
    host.Step();
    // Stops the test here if the resize has not arrived, since the comparison below needs both
    // pictures at this size.
    ASSERT_EQ(Screen::Current().size, size);

    const gpu::RenderTarget window = gpu::RenderTarget::Window(size);
    DrawFrame(host.Gpu(), window, Color::BLACK);
    const Ref<Texture> shown = gpu::ReadBack(window);
    const Ref<Texture> captured = host.Capture();
    Files::WriteAtomically(Stage::TestFolder() / "01-window.png", shown->EncodePng());

    int differing = 0;
    for (std::size_t index = 0; index < shown->Pixels().size(); ++index) {
        // Compares the green channel alone and ignores differences up to 16. At 960 by 640 fewer
        // than 3072 pixels, one in 200, may differ by more.
        differing += std::abs(shown->Pixels()[index].g - captured->Pixels()[index].g) > 16 ? 1 : 0;
    }
    EXPECT_LT(differing, size.x * size.y / 200);
}

TEST_F(RealWindow, TakesClicksAndTypingAndEndsWhenClosed) {
    const Handle<Node> name = showcase->FindDeep("Name");
    // Typed text goes to the field in focus, so the click has to come before it.
    Click(*name);
    SDL_Event typed{.text = {.type = SDL_TEXTINPUT, .text = {"Mochi"}}};
    host.Step();
    SDL_PushEvent(&typed);
    host.Step();
    EXPECT_EQ(name->GetComponent<TextField>()->GetText(), "Mochi");

    const Handle<Node> play = showcase->FindDeep("Play");
    int clicks = 0;
    play->GetComponent<Button>()->OnClick().Add(play, [&clicks] { ++clicks; });
    Click(*play);
    EXPECT_EQ(clicks, 1);

    // The other buttons reach only what asks for them; the button itself takes no click from them.
    const Handle<ButtonRecorder> recorder = play->AddComponent<ButtonRecorder>();
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1, SDL_BUTTON_LEFT}) {
        Click(*play, button);
    }
    // The fourth button, X1, leaves no entry at all. Of these four clicks the left one alone
    // raises the button's count, from 1 to 2.
    EXPECT_EQ(recorder->heard,
              (std::vector{PointerButton::Right, PointerButton::Middle, PointerButton::Left}));
    EXPECT_EQ(clicks, 2);

    Input::SetClipboard("copied row");
    // SDL hands over a copy that the caller must release with SDL_free, so the pointer carries
    // that as its deleter.
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    EXPECT_STREQ(clipboard.get(), "copied row");

    SDL_Event close{.type = SDL_QUIT};
    // The quit event has to be queued before Run, which returns only once it is told to end;
    // without it the test would hang.
    SDL_PushEvent(&close);
    host.Run();
}

}  // namespace
}  // namespace qf
