/// Lets the tutorial know which windows are open.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/component.h"

namespace qf {

/// Implemented by components; every active one hears of every tracked window.
class IWindowTrackerReceiver {
public:
    virtual void OnWindowOpen(const std::string& winname, Handle<Node> obj) = 0;
    virtual void OnWindowClose(const std::string& winname, Handle<Node> obj) = 0;

protected:
    ~IWindowTrackerReceiver() = default;
};

/// Goes on a window's root.
class WindowTracker : public Component {
protected:
    void Start() override;
    void OnDestroyed() override;
};

namespace WindowTrackerHelper {

bool IsHaveWindow();
/// Whether a window of that name is open, and whether any is.
std::pair<bool, bool> IsOpening(std::string_view name);

}  // namespace WindowTrackerHelper

}  // namespace qf
