/*
 * Runs the Harvo ID login and registration pages as a single instance, and keeps the resulting
 * login in the preferences. Open creates or reuses the instance, sets up its pages and shows the
 * first one, or answers at once from a stored login that is still valid. Finish and End close the
 * instance and hand the result to the caller's callback. The Helper functions serve the pages:
 * status texts, input fields and saving the login.
 */
#include "account/harvo_id/harvo_id.h"

#include <cmath>

#include "account/harvo_id/harvo_pages.h"
#include "core/saved_data/serialize.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/canvas/selectable.h"
#include "engine/io/prefs.h"
#include "engine/scene/template.h"

namespace qf::Vusk::Auth::Harvo {
namespace {

constexpr const char* TEMPLATE = "Prefabs/HARVOID";
// A tick is 100 nanoseconds.
constexpr int64_t TICKS_PER_SECOND = 10'000'000;

int64_t UtcTicks() {
    return DateTime::From(Time::Utc()).Ticks();
}

}  // namespace

QF_COMPONENT(HARVOID);

// Turns a duration into a point in time: 3600 valid seconds become the current UTC ticks plus
// 36,000,000,000. A stored login can therefore be judged later without knowing when it was made.
HARVOID::LoginResult::LoginResult(std::string status, std::string accessToken, int64_t validSeconds,
                                  std::string email)
    : accessToken(std::move(accessToken)),
      expiresIn(UtcTicks() + validSeconds * TICKS_PER_SECOND),
      status(std::move(status)),
      email(std::move(email)) {}

void HARVOID::Describe(Fields& fields) {
    fields("RegisterMenu", RegisterMenu);
    fields("RegisterConfirmMenu", RegisterConfirmMenu);
    fields("LoginPasswordMenu", LoginPasswordMenu);
    fields("LoginWithOTPMenu", LoginWithOTPMenu);
    fields("Internetresult", Internetresult);
    fields("Successresult", Successresult);
    fields("Registersuccessresult", Registersuccessresult);
    fields("ResetIDMenu", ResetIDMenu);
    fields("ResetIDConfirmMenu", ResetIDConfirmMenu);
    fields("Logo", Logo);
}

void HARVOID::OnCreated() {
    // A second instance removes itself and leaves the first in place.
    if (Instance && Instance.Get() != this) {
        DestroyNode();
        return;
    }
    Instance = this;
}

void HARVOID::OnDestroyed() {
    // A duplicate that OnCreated turned away is destroyed as well and must not clear the instance
    // that stays.
    if (Instance.Get() == this) {
        Instance = {};
    }
}

void HARVOID::Login(const std::string& appId, Callback callback) {
    Open(appId, std::move(callback), false);
}

void HARVOID::Register(const std::string& appId, Callback callback) {
    Open(appId, std::move(callback), true);
}

void HARVOID::Open(const std::string& appId, Callback callback, bool registers) {
    Handle<HARVOID> facade = Instance;
    if (!facade) {
        facade = Instantiate(TEMPLATE)->GetComponent<HARVOID>();
        if (!facade) {
            Log::Error("The template {} has no Harvo ID pages", TEMPLATE);
            return;
        }
        Instance = facade;
    }
    // Looked up before ShowAllPanels, which does nothing without it.
    facade->rootContent = facade->GetNode().Find("Content/RootContent");
    // The pages are active while their Setup runs and are hidden again afterwards, so that only
    // the page opened below shows.
    facade->ShowAllPanels(true);
    facade->app_id = appId;
    facade->api.emplace(appId);
    // On a reused instance this replaces the earlier caller's callback.
    facade->LoginCallback = std::move(callback);

    facade->RegisterMenu->Setup();
    facade->RegisterConfirmMenu->Setup();
    facade->LoginWithOTPMenu->Setup();
    facade->LoginPasswordMenu->Setup();
    facade->Internetresult->Setup();
    facade->Successresult->Setup();
    facade->Registersuccessresult->Setup();
    facade->ResetIDMenu->Setup();
    facade->ResetIDConfirmMenu->Setup();
    facade->ShowAllPanels(false);

    if (registers) {
        facade->RegisterMenu->Open();
    } else {
        facade->LoginWithOTPMenu->Open();
    }
    if (facade->Logo) {
        const Screen& screen = Screen::Current();
        // Shown on upright or square screens: at 1080 by 1920 it is visible, at 1920 by 1080 it is
        // hidden.
        facade->Logo->SetActive(screen.size.x <= screen.size.y);
    }

    if (const std::optional<LoginResult> stored = StoredLogin(); stored && IsLoggedIn()) {
        // Copied first because End clears the callback, and called last so that it runs when this
        // instance is already given up.
        const Callback answer = facade->LoginCallback;
        facade->End();
        CallIfSet(answer, *stored);
    }
}

void HARVOID::ShowAllPanels(bool isShown) const {
    if (!rootContent) {
        return;
    }
    // Switches the first child of each page and not the page's own node; a page without children
    // is passed over.
    for (const Handle<Node>& page : rootContent->Children()) {
        if (page->ChildCount() > 0) {
            page->Child(0)->SetActive(isShown);
        }
    }
}

std::optional<HARVOID::LoginResult> HARVOID::StoredLogin() {
    if (!Prefs::HasKey(USER_LOGIN)) {
        return std::nullopt;
    }
    return Serialize::Decode<LoginResult>(Prefs::GetString(USER_LOGIN));
}

bool HARVOID::IsLoggedIn() {
    const std::optional<LoginResult> stored = StoredLogin();
    // A login counts as expired a margin before its real end, so that a token about to run out is
    // not handed on.
    return stored && UtcTicks() < stored->expiresIn - REUSE_MARGIN_SECONDS * TICKS_PER_SECOND;
}

void HARVOID::Logout() {
    if (Prefs::HasKey(USER_LOGIN)) {
        Prefs::DeleteKey(USER_LOGIN);
    }
}

// Counts down by frame time and reports whole seconds, cut off and not rounded. From 2 seconds
// with frames of 0.5 it reports 1, 1, 0, 0 and then the closing 0. The callback is taken by value
// because the routine outlives the call that started it.
Routine HARVOID::OTPBtnCountDown(std::function<void(int seconds)> callback, float cdtime) {
    float left = cdtime;
    while (left > 0) {
        left -= Time::Delta();
        callback(static_cast<int>(std::trunc(left)));
        co_await NextFrame();
    }
    // Ends on exactly 0 even when a long frame took `left` below zero or `cdtime` was not
    // positive.
    callback(0);
}

// Only puts the label's text back, also on an inactive label; it does not stop a running
// countdown.
bool HARVOID::CancelCooldownOTP(ButtonManager& button) {
    if (const Handle<LocalizedText> label = button.GetComponentInChildren<LocalizedText>(Inactive::Include)) {
        label->SetText(Dialogue::RequestOTP);
    }
    return true;
}

void HARVOID::Finish(const LoginResult& result) {
    const Callback answer = LoginCallback;
    End();
    CallIfSet(answer, result);
}

void HARVOID::End() {
    LoginCallback = nullptr;
    // Given up at once and not left to OnDestroyed, so an Open from the callback creates a new
    // instance instead of reusing this one.
    if (Instance.Get() == this) {
        Instance = {};
    }
    DestroyNode();
}

namespace Helper {

// An empty status hides the label's parent, and the label keeps its old text until the next
// status.
void SetStatusText(LocalizedText& label, const std::string& stat) {
    if (const Handle<Node> parent = label.GetNode().Parent()) {
        parent->SetActive(!stat.empty());
    }
    if (!stat.empty()) {
        label.SetText(stat);
    }
}

void ClearInputField(TextField& field) {
    field.Select();
    field.SetText("");
}

void SaveLoginData(const HARVOID::LoginResult& result) {
    HARVOID::Logout();
    Prefs::SetSecret(HARVOID::USER_LOGIN, Serialize::Encode(result));
}

// Waits until the dialog is active, or gone, and then ends the editing of whichever text field is
// selected. Other selected controls are left alone.
Routine DeselectcurrntInputfield(Handle<Node> dialog) {
    while (dialog && !dialog->IsActive()) {
        co_await NextFrame();
    }
    const Handle<Selectable> selected = Selectable::Selected();
    if (auto* field = dynamic_cast<TextField*>(selected.Get())) {
        field->EndEditing();
        Selectable::SetSelected({});
    }
}

// True masks the text and false shows it.
void ToggleShowPassword(bool value, TextField& field) {
    field.content = value ? TextField::Content::Password : TextField::Content::Any;
    // Sets the same text again so that the field takes up the new content type, without its
    // listeners taking this for typing.
    field.SetTextWithoutNotify(field.GetText());
}

}  // namespace Helper

}  // namespace qf::Vusk::Auth::Harvo
