/*
 * Shows the log as a window of rows, with a command line, filter toggles and a button that can be
 * dragged. While the window is open, each log entry starts a routine that adds its row at the end
 * of the frame; opening first replays the stored entries the same way, and closing destroys the
 * rows and cancels the waiting routines. A tap on a row opens its stack trace, and a long press or
 * right click copies it, both through ButtonEx. Lines from the input go to the command dispatcher.
 * One controller is live per run, held in the run's state.
 */
#include "devtools/log/log_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "devtools/log/command_dispatcher.h"
#include "engine/base/clock.h"
#include "engine/base/run_state.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "engine/input/input.h"
#include "engine/io/prefs.h"
#include "ui/kit/buttons/pub_sub_button.h"
#include "ui/kit/localization/localized_string.h"
#include "ui/kit/localization/localized_text.h"

namespace qf {

QF_COMPONENT(ButtonEx);
QF_COMPONENT(Draggable);

float ButtonEx::HoldThreshold = 1;

void ButtonEx::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("fadeDuration", fadeDuration);
}

void ButtonEx::OnPointerDown(const PointerEvent& event) {
    // Only the primary pointer presses the control down.
    if (event.button == PointerButton::Left) {
        Selectable::OnPointerDown(event);
    }
    // The first pointer button down owns the press; another that goes down before it is settled is
    // ignored and does not restart the timer.
    if (!IsUsable() || press) {
        return;
    }
    press = event.button;
    holdTimer.Stop();
    holdTimer = StartRoutine(HoldTimer());
}

void ButtonEx::OnPointerUp(const PointerEvent& event) {
    if (event.button == PointerButton::Left) {
        Selectable::OnPointerUp(event);
    }
}

void ButtonEx::OnPointerClick(const PointerEvent& event) {
    // A hold that has fired has already cleared the press, so the click that follows its release
    // is dropped. With a threshold of 1, a release after 0.4 seconds clicks, while one after 1.5
    // seconds has already run the special click and does nothing more.
    if (!IsUsable() || press != event.button) {
        return;
    }
    // Cleared before the handlers run, so the hold timer cannot fire for this press as well, and
    // no member is touched after a handler that may destroy the button.
    ClearPress();
    switch (event.button) {
        case PointerButton::Left:
            m_onClick.Invoke();
            break;
        case PointerButton::Right:
            m_onSpacialClick.Invoke();
            break;
        case PointerButton::Middle:
            break;
    }
}

void ButtonEx::OnSubmit() {
    // The handler may destroy this button, so the handle is checked before any member is used
    // again.
    const Handle<ButtonEx> self(this);
    m_onClick.Invoke();
    if (!self) {
        return;
    }
    ClearPress();
    // Checked after the handler, which may have made the button unusable.
    if (IsUsable()) {
        submitLook.Stop();
        submitLook = StartRoutine(SubmitLook());
    }
}

Routine ButtonEx::SubmitLook() {
    ShowPressed(true);
    co_await RealSeconds(fadeDuration);
    ShowPressed(false);
}

Routine ButtonEx::HoldTimer() {
    co_await Seconds(HoldThreshold);
    // Reset before the handlers run, so that the click from the coming release finds no press.
    press.reset();
    m_onSpacialClick.Invoke();
}

void ButtonEx::ClearPress() {
    holdTimer.Stop();
    press.reset();
}

void ButtonEx::OnEnabled() {
    Selectable::OnEnabled();
    ClearPress();
}

void ButtonEx::OnDisabled() {
    Selectable::OnDisabled();
    // A press cut short by disabling must not fire its hold or accept a click later.
    ClearPress();
}

void Draggable::OnCreated() {
    canvas = GetComponentInParent<Canvas>();
    selectable = GetComponentInChildren<Selectable>();
}

float Draggable::Scale() const {
    // The lower bound keeps the divisions by this value away from zero.
    return canvas ? std::max(canvas->ScaleFactor(), 0.0001F) : 1.0F;
}

void Draggable::OnBeginDrag(const PointerEvent& event) {
    // Pointer movement is divided by the canvas scale to get the node's units: at a scale of 2, a
    // movement of 10 shifts the node by 5.
    start = GetNode().AnchoredPosition() + event.delta / Scale();
    currect = start;
}

void Draggable::OnDrag(const PointerEvent& event) {
    currect += event.delta / Scale();
    if (drag) {
        GetNode().SetAnchoredPosition(currect);
    } else if (currect != start) {
        // The first real movement only starts the drag; the node follows from the next event, and
        // currect has kept the sum, so no distance is lost.
        drag = true;
        if (selectable) {
            // Remembered before it is switched off, so that OnEndDrag restores the earlier state
            // and does not enable a control that was disabled.
            interactable = selectable->Interactable();
            selectable->SetInteractable(false);
        }
    }
}

void Draggable::OnEndDrag(const PointerEvent& /*event*/) {
    if (drag && canvas) {
        const Vec2 reach = canvas->GetNode().Size() * Scale();
        const Vec3 at = GetNode().LocalPosition();
        GetNode().SetLocalPosition(
            {std::clamp(at.x, -reach.x, reach.x), std::clamp(at.y, -reach.y, reach.y), 0});
    }
    if (drag && selectable) {
        selectable->SetInteractable(interactable);
    }
    drag = false;
}

namespace Vusk {

QF_COMPONENT(LogOption);
QF_COMPONENT(ControlInput);
QF_COMPONENT(LogController);

namespace {

struct Live {
    Handle<LogController> instance;
};

// The numbers are the positions in LogOption::Toggles: error, assert and exception are red,
// warning is yellow, and the plain log falls to white with any other number.
const char* RowColor(int32_t type) {
    switch (type) {
        case 0:
        case 1:
        case 4:
            return "FF5555";
        case 2:
            return "FFFF00";
        default:
            return "FFFFFF";
    }
}

}  // namespace

void LogOption::Describe(Fields& fields) {
    fields("toggleError", toggleError);
    fields("toggleAssert", toggleAssert);
    fields("toggleWarning", toggleWarning);
    fields("toggleLog", toggleLog);
    fields("toggleException", toggleException);
}

std::array<Handle<Toggle>, 5> LogOption::Toggles() const {
    // The position in this array is the type number given to LogManager's filters, so the order
    // must match its numbering.
    return {toggleError, toggleAssert, toggleWarning, toggleLog, toggleException};
}

void LogOption::OnEnabled() {
    const auto toggles = Toggles();
    for (int32_t type = 0; type < std::ssize(toggles); ++type) {
        // Set without notifying, as this only shows the stored filter and is no change by the
        // user.
        toggles.at(type)->SetIsOnWithoutNotify(LogManager::GetFilter(type));
        toggles.at(type)->onValueChanged.Add(this, [type](bool on) { LogManager::SetFilter(type, on); });
    }
}

void LogOption::OnDisabled() {
    for (const Handle<Toggle>& toggle : Toggles()) {
        // A toggle may already be gone when the option panel is torn down. Those that remain must
        // be unsubscribed, or the next OnEnabled would add a second listener.
        if (toggle) {
            toggle->onValueChanged.Remove(this);
        }
    }
}

void ControlInput::Describe(Fields& fields) {
    fields("Input", Input);
    fields("SendButton", SendButton);
}

void ControlInput::OnCreated() {
    Input->onEndEdit.Add(this, [this](const std::string& text) {
        // An edit can also end without Return, for instance by a tap elsewhere, and the text then
        // stays in the field unsent.
        if (!text.empty() && Input::WentDown(Key::Return)) {
            SendMessage();
        }
    });
    NativeButtonExtension::ToPubSubButton(*SendButton).Subscribe(this, [this](const Handle<Button>&) {
        SendMessage();
    });
}

void ControlInput::SendMessage() {
    const std::string text = Input->GetText();
    if (text.empty()) {
        return;
    }
    // The same adjustment that the localised texts get.
    const std::string adjusted = LocalizedTextCenter::ModifyText(text);
    CallIfSet(OnSendChat, adjusted);
    // Emptied once the line is sent, so a second trigger for the same line finds no text and
    // returns.
    Input->SetText("");
}

void ControlInput::InputSelect() {
    Input->Select();
}

void LogController::TextObject::ShowText() const {
    obj->Find("Text")->GetComponent<Text>()->SetText(text);
}

void LogController::TextObject::ShowStackTrace() const {
    obj->Find("Text")->GetComponent<Text>()->SetText(fmt::format("{}\n{}", text, stack_trace));
}

void LogController::TextObject::Swap() {
    is_show_stack = !is_show_stack;
    if (is_show_stack) {
        ShowStackTrace();
    } else {
        ShowText();
    }
}

void LogController::TextObject::Reset() {
    is_show_stack = false;
    ShowText();
}

Handle<LogController> LogController::Instance() {
    return RunState<Live>().instance;
}

bool LogController::IsEnabled() {
    return Prefs::HasKey(LOG_CONTROLLER_ENABLED);
}

std::string LogController::FormatRow(const LogManager::LogData& data) {
    // The arguments are numbered because the colour comes first in the result but last in the
    // list: a warning "x" logged at 12:00 becomes "<color=#FFFF00>12:00: x</color>".
    return fmt::format("<color=#{2}>{0}: {1}</color>", data.log_t, data.message, RowColor(data.type));
}

void LogController::Describe(Fields& fields) {
    fields("Window", Window);
    fields("Button", Button);
    fields("Option", Option);
    fields("ControlInput", controlInput);
    fields("Template", Template);
    fields("closeButton", closeButton);
    fields("minimizeButton", minimizeButton);
    fields("optionButton", optionButton);
}

void LogController::OnCreated() {
    Live& live = RunState<Live>();
    // A second controller removes itself and returns before it subscribes to anything, so the
    // first stays the live one.
    if (live.instance) {
        DestroyNode();
        return;
    }
    live.instance = this;
    // The tutorial never locks or hides what lies below a root of this name.
    if (GetNode().ParentNode() == nullptr) {
        GetNode().name = "UILog";
    }
    // The template is never shown itself; CreateTextObject copies it and activates the copy.
    Template->SetActive(false);
    Window->SetActive(false);
    Option->SetActive(false);
    controlInput->OnSendChat = [](const std::string& line) { CommandDispatcherStatic::Do(line); };
    Button->SetActive(IsEnabled());
    Button->GetComponent<qf::Button>()->OnClick().Add(this, [this] { DoOpen(); });
    closeButton->OnClick().Add(this, [this] { DoClose(); });
    minimizeButton->OnClick().Add(this, [this] { DoMinimize(); });
    optionButton->OnClick().Add(this, [this] { DoOption(); });
}

void LogController::OnDestroyed() {
    Live& live = RunState<Live>();
    // A duplicate that removed itself also comes through here and must not clear the handle of the
    // live controller.
    if (live.instance.Get() == this) {
        live.instance = nullptr;
    }
}

// Changes the button and the stored setting but leaves an open window open; DevConsole closes it
// with a separate call.
void LogController::DoEnabled(bool enabled) {
    Button->SetActive(enabled);
    if (enabled) {
        Prefs::SetInt(LOG_CONTROLLER_ENABLED, 1);
    } else {
        Prefs::DeleteKey(LOG_CONTROLLER_ENABLED);
    }
}

void LogController::UpdateTexts() const {
    for (const auto& label :
         GetNode().GetComponentsInChildren<Localization::LocalizedTextCore>(Inactive::Include)) {
        // Run one by one under RunLogged, so a label that fails does not keep the rest from being
        // updated. Inactive ones are included because the window and its options are often closed.
        RunLogged([&label] { label->LocalizeUpdate(); });
    }
}

bool LogController::IsShowWindow() const {
    return Window->ActiveSelf();
}

void LogController::DoOpen() {
    // The log button works as a switch. Returning here also avoids a second subscription and a
    // second copy of the rows.
    if (IsShowWindow()) {
        DoClose();
        return;
    }
    LogManager::OnLog().Add(listening, [this](const LogManager::LogData& data) { HandleLog(data); });
    AddLogs();
    Window->SetActive(true);
}

void LogController::DoClose() {
    if (!IsShowWindow()) {
        return;
    }
    for (const TextObject& row : Logs) {
        row.obj->Destroy();
    }
    Logs.clear();
    SelectedObject = nullptr;
    LogManager::OnLog().Remove(listening);
    // Rows still waiting for the end of the frame belong to the opening that is over.
    StopAllRoutines();
    Window->SetActive(false);
    Option->SetActive(false);
}

void LogController::DoMinimize() {
    if (!IsShowWindow()) {
        return;
    }
    Node& window = *Window;
    const Vec2 min = window.OffsetMin();
    const Vec2 max = window.OffsetMax();
    // Cycles through three layouts, changing the vertical offsets and keeping the horizontal ones.
    // The first call saves the original offsets and raises the bottom edge, the second stretches
    // to the bottom and lowers the top edge, and the third restores what was saved. Closing does
    // not reset the counter, so a reopened window continues from the layout it had.
    switch (ToggleCounter) {
        case 0:
            OriginalOffsetMinY = min.y;
            OriginalOffsetMaxY = max.y;
            window.SetOffsets({min.x, MINIMIZE_OFFSET}, {max.x, 0});
            ToggleCounter = 1;
            break;
        case 1:
            window.SetOffsets({min.x, 0}, {max.x, -MINIMIZE_OFFSET});
            ToggleCounter = 2;
            break;
        default:
            window.SetOffsets({min.x, OriginalOffsetMinY}, {max.x, OriginalOffsetMaxY});
            ToggleCounter = 0;
            break;
    }
}

void LogController::DoOption() {
    Option->SetActive(!Option->ActiveSelf());
}

int LogController::Expanded() const {
    // OnRowTap keeps at most one row expanded, so the first match is the only one; -1 means none.
    const auto found = std::ranges::find_if(Logs, [](const TextObject& row) { return row.is_show_stack; });
    return found == Logs.end() ? -1 : static_cast<int>(found - Logs.begin());
}

void LogController::HandleLog(const LogManager::LogData& data) {
    StartRoutine(AddRow(data));
}

void LogController::AddLogs() {
    for (const LogManager::LogData& data : LogManager::Logs()) {
        HandleLog(data);
    }
}

// Taken by value because the routine resumes at the end of the frame, when the entry that the
// caller referred to may no longer exist.
Routine LogController::AddRow(LogManager::LogData data) {
    // Never inside the log stream's callback.
    co_await EndOfFrame();
    const Color background = Logs.size() % 2 == 0 ? Color{0, 0, 1, 1} : Color{0, 0, 0, 1};
    Logs.push_back(CreateTextObject(FormatRow(data), data.stack_trace, background));
    // One row is added per call, so removing one is enough to return to the limit. The selection
    // is cleared first if it is the row being dropped, so it never names a destroyed row.
    if (std::ssize(Logs) > LINE_LIMIT) {
        if (SelectedObject == Logs.front().obj) {
            SelectedObject = nullptr;
        }
        Logs.front().obj->Destroy();
        Logs.pop_front();
    }
    // The newest entry is the one to see.
    if (const Handle<ScrollView> scroll = Template->Parent()->GetComponentInParent<ScrollView>()) {
        scroll->SetVerticalPosition(0);
    }
}

LogController::TextObject LogController::CreateTextObject(const std::string& text,
                                                          const std::string& stack_trace, Color background) {
    const Handle<Node> row = Instantiate(Template, Template->Parent());
    TextObject made{.obj = row, .text = text, .stack_trace = stack_trace};
    made.ShowText();
    const Handle<ButtonEx> button = row->GetComponent<ButtonEx>();
    // Both handlers keep the row's handle, not its index, since indices shift when the oldest row
    // is dropped.
    button->OnClick().Add(this, [this, row] { OnRowTap(row); });
    button->OnSpacialClick().Add(this, [this, row] { OnRowCopy(row); });
    if (const Handle<Image> image = row->GetComponent<Image>()) {
        // Only the colour channels are replaced; the opacity set in the template is kept.
        image->color = Color{background.r, background.g, background.b, image->color.a};
    }
    // Activated last, once the text, the handlers and the colour are in place.
    row->SetActive(true);
    return made;
}

void LogController::OnRowTap(const Handle<Node>& row) {
    const auto find = [this](const Handle<Node>& node) {
        return std::ranges::find_if(Logs, [&node](const TextObject& entry) { return entry.obj == node; });
    };
    // The expanded row is folded first, whichever row was tapped. Tapping A opens A, then tapping
    // B folds A and opens B, and tapping B again folds it and leaves nothing selected.
    if (SelectedObject) {
        if (const auto selected = find(SelectedObject); selected != Logs.end()) {
            selected->Reset();
        }
        if (SelectedObject == row) {
            SelectedObject = nullptr;
            return;
        }
    }
    if (const auto tapped = find(row); tapped != Logs.end()) {
        tapped->Swap();
        SelectedObject = row;
    }
}

void LogController::OnRowCopy(const Handle<Node>& row) const {
    const auto found =
        std::ranges::find_if(Logs, [&row](const TextObject& entry) { return entry.obj == row; });
    if (found != Logs.end()) {
        // Copies the row as formatted, with its colour tag and without the stack trace, even while
        // the trace is showing.
        Input::SetClipboard(found->text);
    }
}

}  // namespace Vusk
}  // namespace qf
