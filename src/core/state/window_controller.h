/// Keeps one window open at a time, and remembers how to go back from it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace qf {

class ResourceLoader;

/// Marks the header's root, which is moved above each new window.
class StaysAboveWindows : public Component {};

namespace WindowController {

void Setup(Handle<ResourceLoader> loader);

/// Opens the window "Prefabs/" + `path` in a later frame, and then destroys the previous one without
/// running its close action. `close` is what `DoClose` runs.
///
/// `owner` owns the load and both callbacks, so it is the scene's driver or a service, never the window
/// that is being replaced.
void CreateWindow(const std::string& path, Owner owner, std::function<void(Handle<Node>)> onLoaded,
                  Action close);

/// `CreateWindow`, for a caller that wants the window's component.
template <class T>
void CreateUI(const std::string& path, Owner owner, std::function<void(Handle<T>)> onLoaded = {},
              Action close = {}) {
    const auto handOver = [onLoaded = std::move(onLoaded)](const Handle<Node>& window) {
        CallIfSet(onLoaded, NodeOrComponent<T>(window.Get()));
    };
    CreateWindow(path, std::move(owner), handOver, std::move(close));
}

/// Empty from each scene load until the next window opens.
Handle<Node> CurrentWindow();

template <class T>
Handle<T> GetCurrentUI() {
    return NodeOrComponent<T>(CurrentWindow().Get());
}

/// Destroys the current window, and runs the close action of the one opened last.
void DoClose();

/// Shows or hides the current window, when it has a `ShowHideUI`.
void SetActive(bool isShow);
/// Makes the current window opaque or invisible; it goes on running either way.
void SetAlpha(bool flag);

}  // namespace WindowController
}  // namespace qf
