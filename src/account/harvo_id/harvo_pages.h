/// The pages of the Harvo ID client: logins by OTP and by password, registration, password reset and the
/// alerts. They show the service's statuses as text keys under the fields.
#pragma once

#include <array>
#include <string>

#include "account/harvo_id/harvo_id.h"

namespace qf {
class Toggle;
}

namespace qf::Vusk::Auth::Harvo {

/// The text keys that the pages show.
namespace Dialogue {
inline constexpr const char* EmailRequired = "email_incorrect";
inline constexpr const char* PasswordRequired = "password_required";
inline constexpr const char* SimplePassword = "simple_password";
inline constexpr const char* ShortPassword = "short_password";
inline constexpr const char* EmailExists = "email_exists";
inline constexpr const char* EmailNotExists = "email_not_exists";
inline constexpr const char* IncorrectEmailorPassword = "incorrect_email_or_password";
inline constexpr const char* OTPRequired = "otp_required";
inline constexpr const char* IncorrectOTP = "otp_incorrect";
inline constexpr const char* ExpiredOTP = "expired_otp";
inline constexpr const char* Tryagain = "please_try_again";
inline constexpr const char* RegistrationSuccess = "registration_success";
inline constexpr const char* LoginSuccess = "login_success";
inline constexpr const char* InternetProblem = "internet_problem";
inline constexpr const char* PasswordNotthesame = "password_not_the_same";
inline constexpr const char* ResetSuccess = "reset_success";
inline constexpr const char* GotoLoginDesc = "go_to_login_desc";
inline constexpr const char* RequestOTP = "request_otp";
inline constexpr const char* RequestOTPAgain = "request_otp_again";
inline constexpr const char* RequestOTPCD = "request_otp_pcd";
inline constexpr const char* OTPSentDesc = "otp_sent_desc";
}  // namespace Dialogue

/// A page shows and hides its panel, the first child of its node.
class HarvoPage : public Component {
public:
    virtual void Setup() = 0;
    virtual void Open(const std::string& text = {});
    virtual void Close();

protected:
    HARVOID& Facade() const;
    /// The close button: the caller hears "cancel".
    void Cancel();
    /// No reply from the service.
    void ShowConnectionAlert();
    void WireClose(ButtonManager& button);
    void MoveTo(HarvoPage& page, const std::string& text = {});
    Node& Panel() const;
};

class LoginWithOTP : public HarvoPage {
public:
    void Describe(Fields& fields) override;
    void Setup() override;
    void Open(const std::string& text = {}) override;
    void Close() override;

private:
    void Refresh();
    void RequestOtp();
    void Login();
    void ShowCooldown(int seconds);
    void Forget(const char* otpStatus);

    Handle<TextField> EmailField;
    Handle<TextField> OTPField;
    Handle<LocalizedText> EmailStatusText;
    Handle<LocalizedText> PasswordStatusText;
    Handle<ButtonManager> XButton;
    Handle<ButtonManager> RegisterButton;
    Handle<ButtonManager> LoginPasswordButton;
    Handle<ButtonManager> LoginButton;
    Handle<ButtonManager> RequestOTPButton;
    Handle<LocalizedText> EmailText;
    Handle<LocalizedText> OTPBtnText;
    bool OTPBtnIsReady = true;
};

class LoginWithPassword : public HarvoPage {
public:
    void Describe(Fields& fields) override;
    void Setup() override;
    void Open(const std::string& text = {}) override;
    void Close() override;

private:
    void Login();

    Handle<TextField> EmailField;
    Handle<TextField> passwordField;
    Handle<ButtonManager> LoginButton;
    Handle<ButtonManager> LoginwithOTPBtn;
    Handle<ButtonManager> XButton;
    Handle<ButtonManager> RegisterButton;
    Handle<ButtonManager> ForgetPasswordButton;
    Handle<LocalizedText> EmailStatusText;
    Handle<LocalizedText> PasswordStatusText;
    Handle<Toggle> ShowPwToggle;
};

/// The e-mail entry of a registration or of a password reset.
class EmailEntryPage : public HarvoPage {
public:
    void Setup() override;
    void Open(const std::string& text = {}) override;
    void Close() override;

protected:
    virtual void Request() = 0;
    /// Opens the confirmation page, or shows what the service said.
    void Answer(const API::OtpRequestResult& result, std::string& pending, HarvoPage& confirmation,
                const char* refusal, const char* refusalKey);

    Handle<TextField> EmailField;
    Handle<ButtonManager> GetOTPButton;
    Handle<ButtonManager> BackButton;
    Handle<ButtonManager> XButton;
    Handle<LocalizedText> EmailStatusText;
};

class RegisterID : public EmailEntryPage {
public:
    void Describe(Fields& fields) override;

private:
    void Request() override;
};

class ResetID : public EmailEntryPage {
public:
    void Describe(Fields& fields) override;

private:
    void Request() override;
};

/// What differs between the confirmation of a registration and that of a password reset.
struct ConfirmFlow {
    std::string* pending;
    HarvoPage& (*emailPage)(HARVOID& facade);
    const char* successTitle;
    void (API::*confirm)(Owner owner, const std::string& request_id, const std::string& otp,
                         const std::string& password, API::Callback<API::NullResult> callback) const;
    void (API::*request)(Owner owner, const std::string& email,
                         API::Callback<API::OtpRequestResult> callback) const;
};

/// An OTP and a new password, for a registration or a password reset.
class ConfirmPage : public HarvoPage {
public:
    explicit ConfirmPage(const ConfirmFlow& flow) : flow(flow) {}

    void Describe(Fields& fields) override;
    void Setup() override;
    /// `text` is the address that the OTP went to.
    void Open(const std::string& text = {}) override;
    void Close() override;

private:
    void Remember();
    void Confirm();
    void Answer(const API::NullResult& result);
    void Rerequest();
    void StartCooldown();
    void ShowDescription();
    void ClearStatuses();
    std::string& Pending() const { return *flow.pending; }

    const ConfirmFlow& flow;
    Handle<TextField> OTPField;
    Handle<TextField> PasswordField;
    Handle<TextField> ConfirmPasswordField;
    Handle<ButtonManager> ConfirmButton;
    Handle<ButtonManager> BackButton;
    Handle<ButtonManager> XButton;
    std::array<Handle<LocalizedText>, 3> StatusText;
    Handle<LocalizedText> EmailText;
    Handle<Toggle> PasswordToggle;
    Handle<Toggle> PasswordConfirmToggle;
    Handle<ButtonManager> GetOTPButton;
    Handle<LocalizedText> OTPBtnText;
    std::string otpfieldtext;
    std::string passwordtext;
    std::string passwordconfirmtext;
    bool OTPBtnIsReady = true;
    /// The address that the OTP went to.
    std::string Email;
};

class RegisterConfirm : public ConfirmPage {
public:
    RegisterConfirm();
};

class ResetIDConfirm : public ConfirmPage {
public:
    ResetIDConfirm();
};

class ResultAlert : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup();
    /// Empty keys keep the template's texts.
    void Open(const std::string& title = {}, const std::string& desc = {});
    void Close();

private:
    Handle<ButtonManager> OKButton;
    Handle<ButtonManager> GotoLoginButton;
    Handle<ButtonManager> XButton;
    Handle<LocalizedText> Title;
    Handle<LocalizedText> Desc;
};

}  // namespace qf::Vusk::Auth::Harvo
