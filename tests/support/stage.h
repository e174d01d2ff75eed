/// The engine without a window, for tests: it runs on a test clock, is played with real pointer events, and
/// takes pictures. Whatever can't be done throws, which fails the test and leaves a picture "failure".
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/memory_source.h"
#include "engine/base/clock.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "tests/support/log_watch.h"

namespace qf {

struct StageOptions {
    Vec2i size{1280, 720};
    /// Serves the bundles' assets from the build folder; without it they have to be downloaded.
    bool localBundles = true;
    /// To share with a server, or with an earlier run.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    /// The player's files. When empty, the test's own folder is emptied and used.
    std::filesystem::path dataFolder;
    /// Draws every frame, as into a window, for measuring; otherwise only pictures are drawn.
    bool drawsFrames = false;
};

/// Paths name nodes as `ScreenSearch::FindAll` says: "Dialog/Ok", "List/Row#2", "=Buy".
class Stage {
public:
    using Condition = std::function<bool()>;

    static constexpr float FRAME_SECONDS = 1.0F / 30;
    static constexpr float PATIENCE_SECONDS = 30;

    explicit Stage(StageOptions options = {});

    /// "build/screens/<Suite.Test>", where the pictures go.
    static std::filesystem::path TestFolder();

    // Setting the scene

    /// Adds a YAML asset, or hides the baked one of that key.
    void AddAsset(const std::string& key, std::string yaml) { written->Add(key, std::move(yaml)); }
    /// A root canvas of the stage's own, made on first use.
    Handle<Node> CanvasNode();
    /// Copies a template onto that canvas.
    Handle<Node> Show(std::string_view key) { return Instantiate(key, CanvasNode()); }
    /// Builds a template from text and copies it below `parent`, or to the top of the scene.
    Handle<Node> Build(std::string yaml, const Handle<Node>& parent = {});
    void Resize(Vec2i size);

    // Time. While any `PendingIo` is outstanding, frames run but the clock stands still and they don't count.

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Fails when the condition doesn't come true within that much game time.
    void StepUntil(const Condition& condition, float seconds = PATIENCE_SECONDS, int line = __builtin_LINE());
    /// Lets the clock run although I/O is outstanding, to test a time-out.
    void SetWaitsForIo(bool value) { waitsForIo = value; }
    ManualClock& TestClock() { return *clock; }

    // Looking

    /// The first active node of that path; empty when there is none.
    Handle<Node> Find(std::string_view path) const;
    std::vector<Handle<Node>> FindAll(std::string_view path) const;
    Handle<Node> WaitFor(std::string_view path, float seconds = PATIENCE_SECONDS);
    void WaitUntilGone(std::string_view path, float seconds = PATIENCE_SECONDS);

    /// Waits for an active `T` anywhere.
    template <class T>
    Handle<T> WaitFor(int line = __builtin_LINE()) {
        StepUntil([] { return static_cast<bool>(World::Current().FindComponent<T>()); }, PATIENCE_SECONDS,
                  line);
        return World::Current().FindComponent<T>();
    }

    /// What the first label at or below the path says.
    std::string TextOf(std::string_view path);
    /// Whether a label that is drawn contains `text`.
    bool Shows(std::string_view text) const;
    /// Whether the window or part that the path names is there and drawn, not covered by one that stands in
    /// for it.
    bool ShowsWindow(std::string_view path) const;
    bool CanTouch(std::string_view path) const;

    /// Writes "NN-name.png" into `TestFolder`. A label that reads like_a_key is logged as a missing text.
    Ref<Texture> Picture(std::string_view name);
    int DrawCalls() const { return host.DrawCalls(); }

    // Playing. These wait until the control has come to rest where a touch reaches it, scrolling its list
    // if need be; a control that stays covered or invisible fails.

    void Click(std::string_view path) { ClickAt(Aim(path)); }
    void Click(const Handle<Node>& node) { ClickAt(Aim(node)); }
    void Hold(std::string_view path, float seconds = 1) { HoldAt(Aim(path), seconds); }
    void Hold(const Handle<Node>& node, float seconds = 1) { HoldAt(Aim(node), seconds); }
    /// A click with one of the mouse's buttons.
    void ClickWith(PointerButton button, std::string_view path) { HoldAt(Aim(path), 0, button); }
    void ClickWith(PointerButton button, const Handle<Node>& node) { HoldAt(Aim(node), 0, button); }
    /// `by` is in pixels, y up.
    void Drag(std::string_view path, Vec2 by);
    void DragOnto(std::string_view path, std::string_view destination);
    /// Clicks a text field, and types over what it holds.
    void Type(std::string_view path, std::string text);
    void Press(Key key);

    /// The pixel at which those touch.
    Vec2 Aim(std::string_view path);
    Vec2 Aim(const Handle<Node>& node);

    // The same at screen pixels, for the 3D scene.

    void ClickAt(Vec2 pixel) { HoldAt(pixel, 0); }
    void HoldAt(Vec2 pixel, float seconds, PointerButton button = PointerButton::Left);
    void DragBetween(Vec2 from, Vec2 to);

    /// Declares what the test expects to be logged.
    LogWatch log;

private:
    using Candidates = std::function<std::vector<Handle<Node>>()>;

    /// Returns whether the clock moved.
    bool RunFrame();
    bool TryUntil(const Condition& condition, float seconds);
    Vec2 AimAtAny(const Candidates& candidates, std::string_view name);
    Ref<Texture> SavePicture(std::string_view name);
    [[noreturn]] void GiveUp(const std::string& reason);

    Host host;
    std::shared_ptr<ManualClock> clock;
    std::shared_ptr<MemorySource> written = std::make_shared<MemorySource>();
    Handle<Node> canvas;
    bool waitsForIo = true;
    /// Set while the clock waits for I/O.
    std::optional<std::chrono::steady_clock::time_point> heldSince;
    int builtCount = 0;
};

}  // namespace qf
