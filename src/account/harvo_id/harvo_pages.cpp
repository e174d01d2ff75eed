#include "account/harvo_id/harvo_pages.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"
#include "engine/canvas/toggle.h"

namespace qf::Vusk::Auth::Harvo {
namespace {

constexpr size_t OTP_LENGTH = 4;

bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char letter) { return std::isspace(letter) != 0; });
}

/// Trimmed and lower-cased once the editing ends.
void TidyEmail(TextField& field) {
    field.onEndEdit.Remove(Owner(&field));
    field.onEndEdit.Add(&field, [&field](const std::string& text) {
        const size_t first = text.find_first_not_of(" \t\r\n");
        std::string tidy = first == std::string::npos
                               ? ""
                               : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
        std::ranges::transform(tidy, tidy.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (tidy != text) {
            field.SetText(tidy);
        }
    });
}

/// At most four characters, upper-cased.
void LimitOtp(TextField& field) {
    field.characterLimit = OTP_LENGTH;
    field.validator = [](std::u32string_view text, size_t, char32_t character) -> char32_t {
        if (text.size() >= OTP_LENGTH) {
            return 0;
        }
        return character < 128 ? static_cast<char32_t>(std::toupper(static_cast<int>(character))) : character;
    };
}

void WireToggle(Toggle& toggle, TextField& field) {
    toggle.onValueChanged.Remove(Owner(&toggle));
    toggle.onValueChanged.Add(&toggle, [&field](bool isOn) { Helper::ToggleShowPassword(isOn, field); });
    Helper::ToggleShowPassword(toggle.IsOn(), field);
}

void OnChange(TextField& field, const Lifetime& owner, Action action) {
    field.onValueChanged.Remove(Owner(&owner));
    field.onValueChanged.Add(&owner, [action = std::move(action)](const std::string&) { action(); });
}

}  // namespace

QF_COMPONENT(LoginWithOTP);
QF_COMPONENT(LoginWithPassword);
QF_COMPONENT(RegisterID);
QF_COMPONENT(ResetID);
QF_COMPONENT(RegisterConfirm);
QF_COMPONENT(ResetIDConfirm);
QF_COMPONENT(ResultAlert);

// The page base

void HarvoPage::Open(const std::string&) {
    Panel().SetActive(true);
    StartRoutine(Helper::DeselectcurrntInputfield(&GetNode()));
}

void HarvoPage::Close() {
    Panel().SetActive(false);
}

Node& HarvoPage::Panel() const {
    return *GetNode().Child(0);
}

HARVOID& HarvoPage::Facade() const {
    return *GetComponentInParent<HARVOID>();
}

void HarvoPage::Cancel() {
    Close();
    Facade().Finish(HARVOID::LoginResult(HARVOID::StatusCancel, "", 0, ""));
}

void HarvoPage::ShowConnectionAlert() {
    Close();
    Facade().Internetresult->Open();
}

void HarvoPage::WireClose(ButtonManager& button) {
    button.AddListener([this] { Cancel(); });
}

void HarvoPage::MoveTo(HarvoPage& page, const std::string& text) {
    Close();
    page.Open(text);
}

// Login with an OTP

void LoginWithOTP::Describe(Fields& fields) {
    fields("EmailField", EmailField);
    fields("OTPField", OTPField);
    fields("EmailStatusText", EmailStatusText);
    fields("PasswordStatusText", PasswordStatusText);
    fields("XButton", XButton);
    fields("RegisterButton", RegisterButton);
    fields("LoginPasswordButton", LoginPasswordButton);
    fields("LoginButton", LoginButton);
    fields("RequestOTPButton", RequestOTPButton);
    fields("EmailText", EmailText);
    fields("OTPBtnText", OTPBtnText);
}

void LoginWithOTP::Setup() {
    Helper::SetStatusText(*EmailStatusText, "");
    Helper::SetStatusText(*PasswordStatusText, "");
    LoginButton->Interatable(false);
    RequestOTPButton->Interatable(false);
    OTPBtnText->SetText(Dialogue::RequestOTP);
    OTPBtnIsReady = true;
    EmailText->GetNode().SetActive(false);
    TidyEmail(*EmailField);
    LimitOtp(*OTPField);
    OnChange(*EmailField, *this, [this] { Refresh(); });
    OnChange(*OTPField, *this, [this] { Refresh(); });
    WireClose(*XButton);
    RegisterButton->AddListener([this] { MoveTo(*Facade().RegisterMenu); });
    LoginPasswordButton->AddListener([this] { MoveTo(*Facade().LoginPasswordMenu); });
    RequestOTPButton->AddListener([this] { RequestOtp(); });
    LoginButton->AddListener([this] { Login(); });
    Refresh();
}

void LoginWithOTP::Refresh() {
    const bool hasEmail = !EmailField->GetText().empty();
    RequestOTPButton->Interatable(hasEmail && OTPBtnIsReady);
    LoginButton->Interatable(hasEmail && !OTPField->GetText().empty() && !HARVOID::LoginrequestId.empty());
}

void LoginWithOTP::RequestOtp() {
    Helper::SetStatusText(*EmailStatusText, "");
    Helper::SetStatusText(*PasswordStatusText, "");
    const std::string email = EmailField->GetText();
    Facade().Api().LoginWithOtp(this, email, [this, email](const API::OtpRequestResult& result) {
        if (!result.IsAnswered()) {
            ShowConnectionAlert();
        } else if (result.status == API::StatusOK) {
            EmailText->GetNode().SetActive(true);
            EmailText->SetText(Dialogue::OTPSentDesc, {email, result.requestId});
            HARVOID::LoginrequestId = result.requestId;
            StartRoutine(Facade().OTPBtnCountDown([this](int seconds) { ShowCooldown(seconds); },
                                                  HARVOID::OTP_COOLDOWN));
            Refresh();
        } else if (result.status == API::StatusEmailRequired) {
            Helper::SetStatusText(*EmailStatusText, Dialogue::EmailRequired);
        } else if (result.status == API::StatusEmailNotExists) {
            Helper::SetStatusText(*EmailStatusText, Dialogue::EmailNotExists);
        } else if (result.status == API::StatusAppIdRequired) {
            Log::Warning("App id is incorrect");
            Close();
            Facade().Finish(HARVOID::LoginResult(HARVOID::StatusAppIdRequired, "", 0, ""));
        }
    });
}

void LoginWithOTP::Login() {
    const std::string email = EmailField->GetText();
    Facade().Api().LoginWithOtpConfirm(
        this, HARVOID::LoginrequestId, OTPField->GetText(),
        [this, email](const API::LoginTokenResult& result) {
            if (!result.IsAnswered()) {
                ShowConnectionAlert();
                return;
            }
            if (result.status == API::StatusOK) {
                const HARVOID::LoginResult login(HARVOID::StatusOK, result.accessToken, result.expiresIn,
                                                 email);
                // Stored before the caller hears of it, so that a caller who logs out at once is obeyed.
                Helper::SaveLoginData(login);
                Helper::ClearInputField(*EmailField);
                Helper::ClearInputField(*OTPField);
                Close();
                Facade().Finish(login);
                return;
            }
            if (result.status == API::StatusIncorrectOtp) {
                Helper::SetStatusText(*PasswordStatusText, Dialogue::IncorrectOTP);
            } else if (result.status == API::StatusOtpRequired) {
                Helper::SetStatusText(*PasswordStatusText, Dialogue::OTPRequired);
            } else if (result.status == API::StatusOtpExpired) {
                Forget(Dialogue::ExpiredOTP);
            } else if (result.status == API::StatusRequestIdRequired) {
                Forget(Dialogue::Tryagain);
            }
            LoginButton->Interatable(false);
        });
}

void LoginWithOTP::Forget(const char* otpStatus) {
    HARVOID::LoginrequestId.clear();
    Helper::ClearInputField(*EmailField);
    Helper::ClearInputField(*OTPField);
    Helper::SetStatusText(*EmailStatusText, "");
    Helper::SetStatusText(*PasswordStatusText, otpStatus);
}

void LoginWithOTP::ShowCooldown(int seconds) {
    if (seconds > 0) {
        OTPBtnText->SetText(Dialogue::RequestOTPCD, {std::to_string(seconds)});
        RequestOTPButton->Interatable(false);
        OTPBtnIsReady = false;
    } else {
        OTPBtnText->SetText(Dialogue::RequestOTPAgain);
        OTPBtnIsReady = true;
        RequestOTPButton->Interatable(!EmailField->GetText().empty());
    }
}

void LoginWithOTP::Open(const std::string& text) {
    HarvoPage::Open(text);
    if (!text.empty()) {
        Helper::SetStatusText(*PasswordStatusText, text);
    }
}

void LoginWithOTP::Close() {
    HarvoPage::Close();
    Helper::SetStatusText(*EmailStatusText, "");
    Helper::SetStatusText(*PasswordStatusText, "");
    if (HARVOID::LoginrequestId.empty()) {
        EmailField->SetText("");
        OTPField->SetText("");
    }
}

// Login with a password

void LoginWithPassword::Describe(Fields& fields) {
    fields("EmailField", EmailField);
    fields("passwordField", passwordField);
    fields("LoginButton", LoginButton);
    fields("LoginwithOTPBtn", LoginwithOTPBtn);
    fields("XButton", XButton);
    fields("RegisterButton", RegisterButton);
    fields("ForgetPasswordButton", ForgetPasswordButton);
    fields("EmailStatusText", EmailStatusText);
    fields("PasswordStatusText", PasswordStatusText);
    fields("ShowPwToggle", ShowPwToggle);
}

void LoginWithPassword::Setup() {
    Helper::SetStatusText(*EmailStatusText, "");
    Helper::SetStatusText(*PasswordStatusText, "");
    LoginButton->Interatable(false);
    const auto refresh = [this] {
        LoginButton->Interatable(!EmailField->GetText().empty() && !passwordField->GetText().empty());
    };
    TidyEmail(*EmailField);
    OnChange(*EmailField, *this, refresh);
    OnChange(*passwordField, *this, refresh);
    WireToggle(*ShowPwToggle, *passwordField);
    WireClose(*XButton);
    RegisterButton->AddListener([this] { MoveTo(*Facade().RegisterMenu); });
    ForgetPasswordButton->AddListener([this] { MoveTo(*Facade().ResetIDMenu); });
    LoginwithOTPBtn->AddListener([this] { MoveTo(*Facade().LoginWithOTPMenu); });
    LoginButton->AddListener([this] { Login(); });
}

void LoginWithPassword::Login() {
    const std::string email = EmailField->GetText();
    Facade().Api().LoginWithPassword(
        this, email, passwordField->GetText(), [this, email](const API::LoginTokenResult& result) {
            if (!result.IsAnswered()) {
                ShowConnectionAlert();
                return;
            }
            Helper::SetStatusText(*EmailStatusText, "");
            Helper::SetStatusText(*PasswordStatusText, "");
            if (result.status == API::StatusOK) {
                const HARVOID::LoginResult login(HARVOID::StatusOK, result.accessToken, result.expiresIn,
                                                 email);
                Helper::SaveLoginData(login);
                Close();
                Facade().Finish(login);
                return;
            }
            if (result.status == API::StatusEmailNotExists || result.status == API::StatusIncorrectPassword) {
                Helper::SetStatusText(*PasswordStatusText, Dialogue::IncorrectEmailorPassword);
            } else if (result.status == API::StatusEmailRequired) {
                Helper::SetStatusText(*EmailStatusText, Dialogue::EmailRequired);
            } else if (result.status == API::StatusPasswordRequired) {
                Helper::SetStatusText(*PasswordStatusText, Dialogue::PasswordRequired);
            } else if (result.status == API::StatusAppIdRequired) {
                Log::Warning("App id is incorrect");
                Close();
                Facade().Finish(HARVOID::LoginResult(HARVOID::StatusAppIdRequired, "", 0, ""));
                return;
            }
            LoginButton->Interatable(false);
        });
}

void LoginWithPassword::Open(const std::string& text) {
    HarvoPage::Open(text);
    if (!text.empty()) {
        Helper::SetStatusText(*PasswordStatusText, text);
    }
}

void LoginWithPassword::Close() {
    HarvoPage::Close();
    EmailField->SetText("");
    passwordField->SetText("");
    Helper::SetStatusText(*EmailStatusText, "");
    Helper::SetStatusText(*PasswordStatusText, "");
}

// The e-mail entry pages

void EmailEntryPage::Setup() {
    EmailField->SetText("");
    Helper::SetStatusText(*EmailStatusText, "");
    GetOTPButton->Interatable(false);
    TidyEmail(*EmailField);
    OnChange(*EmailField, *this, [this] { GetOTPButton->Interatable(!EmailField->GetText().empty()); });
    BackButton->AddListener([this] { MoveTo(*Facade().LoginWithOTPMenu); });
    WireClose(*XButton);
    GetOTPButton->AddListener([this] { Request(); });
}

void EmailEntryPage::Answer(const API::OtpRequestResult& result, std::string& pending,
                            HarvoPage& confirmation, const char* refusal, const char* refusalKey) {
    if (!result.IsAnswered()) {
        ShowConnectionAlert();
    } else if (result.status == API::StatusOK) {
        pending = result.requestId;
        const std::string email = EmailField->GetText();
        Close();
        confirmation.Open(email);
    } else if (result.status == API::StatusEmailRequired) {
        Helper::SetStatusText(*EmailStatusText, Dialogue::EmailRequired);
    } else if (result.status == refusal) {
        Helper::SetStatusText(*EmailStatusText, refusalKey);
    }
}

void EmailEntryPage::Open(const std::string& text) {
    HarvoPage::Open(text);
    if (!text.empty()) {
        Helper::SetStatusText(*EmailStatusText, text);
    }
}

void EmailEntryPage::Close() {
    HarvoPage::Close();
    EmailField->SetText("");
    Helper::SetStatusText(*EmailStatusText, "");
}

void RegisterID::Describe(Fields& fields) {
    fields("EmailField", EmailField);
    fields("GetOTPButton", GetOTPButton);
    fields("BackButton", BackButton);
    fields("XButton", XButton);
    fields("EmailStatusText", EmailStatusText);
}

void RegisterID::Request() {
    Facade().Api().Register(this, EmailField->GetText(), [this](const API::OtpRequestResult& result) {
        if (result.IsAnswered()) {
            Helper::SetStatusText(*EmailStatusText, "");
        }
        Answer(result, HARVOID::RegisterrequestId, *Facade().RegisterConfirmMenu, API::StatusEmailExists,
               Dialogue::EmailExists);
    });
}

void ResetID::Describe(Fields& fields) {
    fields("EmailField", EmailField);
    fields("GetotpButton", GetOTPButton);
    fields("BackButton", BackButton);
    fields("XButton", XButton);
    fields("StatusText", EmailStatusText);
}

void ResetID::Request() {
    Facade().Api().ResetPasswordWithOtp(
        this, EmailField->GetText(), [this](const API::OtpRequestResult& result) {
            Answer(result, HARVOID::ResetrequestId, *Facade().ResetIDConfirmMenu, API::StatusEmailNotExists,
                   Dialogue::EmailNotExists);
        });
}

// The confirmation pages

void ConfirmPage::Describe(Fields& fields) {
    fields("OTPField", OTPField);
    fields("PasswordField", PasswordField);
    fields("ConfirmPasswordField", ConfirmPasswordField);
    fields("ConfirmButton", ConfirmButton);
    fields("BackButton", BackButton);
    fields("XButton", XButton);
    fields("StatusText0", StatusText[0]);
    fields("StatusText1", StatusText[1]);
    fields("StatusText2", StatusText[2]);
    fields("EmailText", EmailText);
    fields("PasswordToggle", PasswordToggle);
    fields("PasswordConfirmToggle", PasswordConfirmToggle);
    fields("GetOTPButton", GetOTPButton);
    fields("OTPBtnText", OTPBtnText);
}

void ConfirmPage::Setup() {
    OTPField->SetText("");
    PasswordField->SetText("");
    ConfirmPasswordField->SetText("");
    ClearStatuses();
    ConfirmButton->Interatable(false);
    OTPBtnText->SetText(Dialogue::RequestOTP);
    OTPBtnIsReady = true;
    LimitOtp(*OTPField);
    for (TextField* field : {OTPField.Get(), PasswordField.Get(), ConfirmPasswordField.Get()}) {
        OnChange(*field, *this, [this] { Remember(); });
    }
    WireToggle(*PasswordToggle, *PasswordField);
    WireToggle(*PasswordConfirmToggle, *ConfirmPasswordField);
    WireClose(*XButton);
    ConfirmButton->AddListener([this] { Confirm(); });
    GetOTPButton->AddListener([this] { Rerequest(); });
    BackButton->AddListener([this] {
        StopAllRoutines();
        OTPBtnIsReady = Facade().CancelCooldownOTP(*GetOTPButton);
        MoveTo(*Facade().LoginWithOTPMenu);
    });
}

void ConfirmPage::Remember() {
    otpfieldtext = OTPField->GetText();
    passwordtext = PasswordField->GetText();
    passwordconfirmtext = ConfirmPasswordField->GetText();
    ConfirmButton->Interatable(!IsBlank(otpfieldtext) && !IsBlank(passwordtext) &&
                               !IsBlank(passwordconfirmtext));
}

void ConfirmPage::ClearStatuses() {
    for (const Handle<LocalizedText>& label : StatusText) {
        Helper::SetStatusText(*label, "");
    }
}

void ConfirmPage::Open(const std::string& text) {
    StartCooldown();
    HarvoPage::Open(text);
    Email = text;
    ShowDescription();
}

void ConfirmPage::ShowDescription() {
    EmailText->SetText(Dialogue::OTPSentDesc, {Email, Pending()});
}

void ConfirmPage::StartCooldown() {
    StartRoutine(Facade().OTPBtnCountDown(
        [this](int seconds) {
            if (seconds > 0) {
                OTPBtnText->SetText(Dialogue::RequestOTPCD, {std::to_string(seconds)});
                GetOTPButton->Interatable(false);
                OTPBtnIsReady = false;
            } else {
                OTPBtnText->SetText(Dialogue::RequestOTPAgain);
                GetOTPButton->Interatable(true);
                OTPBtnIsReady = true;
            }
        },
        HARVOID::OTP_COOLDOWN));
}

void ConfirmPage::Confirm() {
    ClearStatuses();
    if (passwordtext != passwordconfirmtext) {
        Helper::SetStatusText(*StatusText[2], Dialogue::PasswordNotthesame);
        ConfirmButton->Interatable(false);
        return;
    }
    (Facade().Api().*flow.confirm)(this, Pending(), otpfieldtext, passwordtext,
                                   [this](const API::NullResult& result) { Answer(result); });
}

void ConfirmPage::Answer(const API::NullResult& result) {
    if (!result.IsAnswered()) {
        ShowConnectionAlert();
        return;
    }
    if (result.status == API::StatusOK) {
        Pending().clear();
        Close();
        Facade().Registersuccessresult->Open(flow.successTitle, Dialogue::GotoLoginDesc);
        return;
    }
    if (result.status == API::StatusIncorrectOtp) {
        Helper::SetStatusText(*StatusText[0], Dialogue::IncorrectOTP);
    } else if (result.status == API::StatusOtpRequired) {
        Helper::SetStatusText(*StatusText[0], Dialogue::OTPRequired);
    } else if (result.status == API::StatusOtpExpired || result.status == API::StatusRequestIdRequired) {
        Pending().clear();
        StopAllRoutines();
        OTPBtnIsReady = Facade().CancelCooldownOTP(*GetOTPButton);
        MoveTo(flow.emailPage(Facade()),
               result.status == API::StatusOtpExpired ? Dialogue::ExpiredOTP : Dialogue::Tryagain);
        return;
    } else if (result.status == API::StatusPasswordRequired) {
        Helper::SetStatusText(*StatusText[1], Dialogue::PasswordRequired);
    } else if (result.status == API::StatusSimplePassword) {
        Helper::SetStatusText(*StatusText[1], Dialogue::SimplePassword);
    } else if (result.status == API::StatusShortPassword) {
        Helper::SetStatusText(*StatusText[1], Dialogue::ShortPassword);
    }
    ConfirmButton->Interatable(false);
}

void ConfirmPage::Rerequest() {
    (Facade().Api().*flow.request)(this, Email, [this](const API::OtpRequestResult& result) {
        if (!result.IsAnswered()) {
            ShowConnectionAlert();
        } else if (result.status == API::StatusOK) {
            Pending() = result.requestId;
            StartCooldown();
            ShowDescription();
        }
    });
}

void ConfirmPage::Close() {
    HarvoPage::Close();
    OTPField->SetText("");
    PasswordField->SetText("");
    ConfirmPasswordField->SetText("");
    ClearStatuses();
}

const ConfirmFlow REGISTRATION{
    .pending = &HARVOID::RegisterrequestId,
    .emailPage = [](HARVOID& facade) -> HarvoPage& { return *facade.RegisterMenu; },
    .successTitle = Dialogue::RegistrationSuccess,
    .confirm = &API::RegisterConfirm,
    .request = &API::Register,
};

const ConfirmFlow RESET{
    .pending = &HARVOID::ResetrequestId,
    .emailPage = [](HARVOID& facade) -> HarvoPage& { return *facade.ResetIDMenu; },
    .successTitle = Dialogue::ResetSuccess,
    .confirm = &API::ResetPasswordWithOtpConfirm,
    .request = &API::ResetPasswordWithOtp,
};

RegisterConfirm::RegisterConfirm() : ConfirmPage(REGISTRATION) {}

ResetIDConfirm::ResetIDConfirm() : ConfirmPage(RESET) {}

// The alerts

void ResultAlert::Describe(Fields& fields) {
    fields("OKButton", OKButton);
    fields("GotoLoginButton", GotoLoginButton);
    fields("XButton", XButton);
    fields("Title", Title);
    fields("Desc", Desc);
}

void ResultAlert::Setup() {
    for (ButtonManager* button : {OKButton.Get(), XButton.Get()}) {
        if (button != nullptr) {
            button->AddListener([this] {
                Close();
                GetComponentInParent<HARVOID>()->End();
            });
        }
    }
    if (GotoLoginButton) {
        GotoLoginButton->AddListener([this] {
            Close();
            GetComponentInParent<HARVOID>()->LoginWithOTPMenu->Open();
        });
    }
}

void ResultAlert::Open(const std::string& title, const std::string& desc) {
    GetNode().Child(0)->SetActive(true);
    if (!title.empty()) {
        Title->SetText(title);
    }
    if (!desc.empty()) {
        Desc->SetText(desc);
    }
}

void ResultAlert::Close() {
    GetNode().Child(0)->SetActive(false);
}

}  // namespace qf::Vusk::Auth::Harvo
