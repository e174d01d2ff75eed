/// How windows and dialogs close, and the standard dialog frame.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

class Button;

/// Runs its clean-up actions exactly once, whether it is closed or goes with its scene.
class CloseUIEvent : public Component {
public:
    void AddCleanupEvent(Action action) { closeAction.push_back(std::move(action)); }

    /// Cleans up, then destroys the whole node.
    void DoClose();
    void CleanUp();

    /// For a button of this window: runs `action`, when set, and then closes; only the first press counts.
    Action ThenClose(Action action);

    /// Once closed, the node lives on until the end of the frame.
    bool IsClosing() const { return closing; }

protected:
    void OnDestroyed() override { CleanUp(); }

private:
    std::vector<Action> closeAction;
    bool closing = false;
};

/// A window with a close button.
class UICloseable : public CloseUIEvent {
public:
    void Describe(Fields& fields) override;

    void SetEnableCloseButton(bool enable);
    /// Runs when the close button is pressed, just before the window closes.
    void AddCloseEvent(Action action) { closeEvent.Add(this, std::move(action)); }

protected:
    void OnCreated() override;

private:
    Handle<Button> buttonClose;
    Handle<Node> closeObj;
    bool hideClose = false;
    Event<> closeEvent;
};

/// The frame with a title; a dialog's body is another component on the same node.
class UIDialog : public UICloseable {
public:
    void Describe(Fields& fields) override;

    void SetTitle(std::string key) { SetTitle(LocalizedString(std::move(key))); }
    void SetTitle(ILocalizedString localized);

protected:
    void OnCreated() override;

private:
    Handle<LocalizedTextBase> title;
    Handle<Node> titleObj;
    bool hideTitle = false;
};

namespace Extension {

/// Breadth first, starting with `parent` itself; empty when there is no such node.
inline Handle<Node> FindDeepChild(const Handle<Node>& parent, std::string_view name) {
    return parent->name == name ? parent : parent->FindDeep(name);
}

}  // namespace Extension
}  // namespace qf
