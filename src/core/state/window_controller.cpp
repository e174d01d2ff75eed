/*
 * Replaces one interface window with the next and keeps the current window and its close action in
 * one Windows object for the run. Setup has to supply the loader before CreateWindow is called,
 * because the pointer is used there without a check. Once a window has loaded, the callback
 * destroys the old one, hands the new one to the caller, stores the close action and lifts the
 * overlays above it.
 */
#include "core/state/window_controller.h"

#include <array>

#include "core/loading/resource_loader.h"
#include "engine/base/run_state.h"
#include "engine/canvas/canvas_group.h"

#include "ui/kit/transitions/show_hide_ui.h"

namespace qf {

QF_COMPONENT(StaysAboveWindows);

namespace WindowController {
namespace {

/// What the tutorial and the story put over the windows, from the bottom up.
constexpr std::array OVERLAYS{"Block(Clone)",           "DialogWithPointer(Clone)", "Image(Clone)",
                              "NovelScreenBack(Clone)", "Character(Clone)",         "NovelScreen(Clone)"};

struct Windows : Lifetime {
    Windows() {
        World::Current().sceneLoaded.Add(this,
                                         [this](Handle<Scene>, LoadSceneMode) { currentWindow = nullptr; });
    }

    void DestroyCurrent() const {
        if (currentWindow) {
            currentWindow->Destroy();
        }
    }

    Handle<ResourceLoader> resourceLoader;
    Handle<Node> currentWindow;
    Action onClose;
};

void RaiseOverlays(const Handle<Node>& layer) {
    if (const auto header = World::Current().FindComponent<StaysAboveWindows>(Inactive::Include)) {
        header->GetNode().SetAsLastSibling();
    }
    // Names not found under the layer are skipped, and so is the whole list when the layer is
    // null. Since each node found becomes the last sibling in turn, the array's order is the final
    // stacking order.
    for (const char* name : OVERLAYS) {
        if (const Handle<Node> overlay = layer ? layer->Find(name) : nullptr) {
            overlay->SetAsLastSibling();
        }
    }
}

}  // namespace

void Setup(Handle<ResourceLoader> loader) {
    RunState<Windows>().resourceLoader = loader;
}

void CreateWindow(const std::string& path, Owner owner, std::function<void(Handle<Node>)> onLoaded,
                  Action close) {
    RunState<Windows>().resourceLoader->LoadAndNewUI(path, owner, [=](const Handle<Node>& window) {
        Windows& windows = RunState<Windows>();
        // Read before onLoaded runs, so the overlays are looked up under the parent the window
        // arrived with, even if the callback moves it.
        const Handle<Node> layer = window->Parent();
        windows.DestroyCurrent();
        windows.currentWindow = window;
        RunLogged([&] { CallIfSet(onLoaded, window); });
        // The window is destroyed in any case, but close runs only while its owner is alive, since
        // it may use the owner's data.
        windows.onClose = [&windows, owner, close] {
            windows.DestroyCurrent();
            if (owner.IsAlive()) {
                CallIfSet(close);
            }
        };
        RaiseOverlays(layer);
    });
}

Handle<Node> CurrentWindow() {
    return RunState<Windows>().currentWindow;
}

void DoClose() {
    CallIfSet(RunState<Windows>().onClose);
}

void SetActive(bool isShow) {
    const Handle<ShowHideUI> window = GetCurrentUI<ShowHideUI>();
    if (window && isShow) {
        window->Show();
    } else if (window) {
        window->Hide();
    }
}

void SetAlpha(bool flag) {
    if (const Handle<Node> window = CurrentWindow()) {
        window->GetOrAddComponent<CanvasGroup>()->alpha = flag ? 1 : 0;
    }
}

}  // namespace WindowController
}  // namespace qf
