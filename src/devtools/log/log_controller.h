/// The floating log window: the captured entries as coloured rows, its options, and the console's command
/// line.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "devtools/log/log_manager.h"
#include "engine/canvas/selectable.h"
#include "engine/scene/template.h"

namespace qf {

class Button;
class Canvas;
class TextField;
class Toggle;

/// A control with two kinds of click: a plain one, and the special one (a right click or a long press).
class ButtonEx : public Selectable,
                 public PointerClickHandler,
                 public OtherButtonsHandler,
                 public SubmitHandler {
public:
    /// Seconds a press lasts before it counts as the special click; shared by all.
    static float HoldThreshold;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// The submit key clicks at once and shows the pressed look for a moment.
    void OnSubmit() override;

    Event<>& OnClick() { return m_onClick; }
    Event<>& OnSpacialClick() { return m_onSpacialClick; }
    void Click() { m_onClick.Invoke(); }
    void SpacialClick() { m_onSpacialClick.Invoke(); }

    /// Real seconds that a submit shows the pressed look.
    float fadeDuration = 0.1F;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Routine HoldTimer();
    Routine SubmitLook();
    void ClearPress();

    RoutineHandle holdTimer;
    RoutineHandle submitLook;
    /// The button of the press being tracked.
    std::optional<PointerButton> press;
    Event<> m_onClick;
    Event<> m_onSpacialClick;
};

/// Lets the player move a floating control; it doesn't count as a click on it.
class Draggable : public Component, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreated() override;
    float Scale() const;

    bool drag = false;
    Handle<Canvas> canvas;
    Vec2 start;
    Vec2 currect;
    Handle<Selectable> selectable;
    bool interactable = true;
};

namespace Vusk {

/// The panel that chooses which kinds of entry open the window by themselves.
class LogOption : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::array<Handle<Toggle>, 5> Toggles() const;

    Handle<Toggle> toggleError;
    Handle<Toggle> toggleAssert;
    Handle<Toggle> toggleWarning;
    Handle<Toggle> toggleLog;
    Handle<Toggle> toggleException;
};

/// The command line at the foot of the window.
class ControlInput : public Component {
public:
    void Describe(Fields& fields) override;

    void SendMessage();
    void InputSelect();

    std::function<void(const std::string&)> OnSendChat;

private:
    void OnCreated() override;

    Handle<TextField> Input;
    Handle<Node> SendButton;
};

class LogController : public Component {
public:
    static constexpr const char* LOG_CONTROLLER_ENABLED = "LOG_CONTROLLER_ENABLED";
    static constexpr int LINE_LIMIT = 100;
    /// How far the size cycle moves an edge.
    static constexpr float MINIMIZE_OFFSET = 750;

    struct TextObject {
        Handle<Node> obj;
        std::string text;
        std::string stack_trace;
        bool is_show_stack = false;

        void ShowText() const;
        void ShowStackTrace() const;
        void Swap();
        void Reset();
    };

    /// The one live window, or empty.
    static Handle<LogController> Instance();
    /// The log button is enabled.
    static bool IsEnabled();
    /// The row text of an entry, in its kind's colour.
    static std::string FormatRow(const LogManager::LogData& data);

    void Describe(Fields& fields) override;

    /// Shows or hides the log button, and stores the choice.
    void DoEnabled(bool enabled);
    bool IsShowWindow() const;
    /// The window lasts across scenes, so the change of language reaches it here.
    void UpdateTexts() const;
    /// Opens the window when it is hidden, and closes it when it is shown.
    void DoOpen();
    void DoClose();
    void DoMinimize();
    void DoOption();

    const std::deque<TextObject>& Rows() const { return Logs; }
    int Expanded() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void HandleLog(const LogManager::LogData& data);
    void AddLogs();
    Routine AddRow(LogManager::LogData data);
    TextObject CreateTextObject(const std::string& text, const std::string& stack_trace, Color background);
    void OnRowTap(const Handle<Node>& row);
    void OnRowCopy(const Handle<Node>& row) const;

    std::deque<TextObject> Logs;
    /// The row whose stack trace shows, by its node.
    Handle<Node> SelectedObject;
    int ToggleCounter = 0;
    float OriginalOffsetMinY = 0;
    float OriginalOffsetMaxY = 0;
    Handle<Node> Window;
    Handle<Node> Button;
    Handle<Node> Option;
    Handle<Vusk::ControlInput> controlInput;
    Handle<Node> Template;
    // The window's own controls
    Handle<qf::Button> closeButton;
    Handle<qf::Button> minimizeButton;
    Handle<qf::Button> optionButton;
    /// The window's subscription to new entries.
    Lifetime listening;
};

}  // namespace Vusk
}  // namespace qf
