/// The one entry point of the Harvo ID client: opens its pages, keeps a successful login, and answers later
/// requests from it while it is fresh.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "account/harvo_id/harvo_api.h"
#include "engine/canvas/text_field.h"
#include "engine/scene/component.h"
#include "ui/kit/buttons/button_manager.h"
#include "ui/kit/localization/localized_text.h"

namespace qf::Vusk::Auth::Harvo {

class LoginWithOTP;
class LoginWithPassword;
class RegisterID;
class RegisterConfirm;
class ResetID;
class ResetIDConfirm;
class ResultAlert;

class HARVOID : public Component {
public:
    static constexpr const char* StatusOK = "ok";
    static constexpr const char* StatusCancel = "cancel";
    static constexpr const char* StatusAppIdRequired = "appid required";
    static constexpr const char* USER_LOGIN = "userlogin";
    /// Seconds that every page waits before an OTP may be asked for again.
    static constexpr float OTP_COOLDOWN = 30;
    /// A stored login is reused only while it has more than this left.
    static constexpr int64_t REUSE_MARGIN_SECONDS = 25 * 3600;

    /// The stored login, and what a caller is told.
    struct LoginResult {
        LoginResult() = default;
        LoginResult(std::string status, std::string accessToken, int64_t validSeconds, std::string email);

        template <class Archive>
        void serialize(Archive& archive) {
            archive(accessToken, expiresIn, status, email);
        }

        std::string accessToken;
        /// When the token expires: 100-nanosecond ticks since the start of the year 1, in UTC.
        int64_t expiresIn = 0;
        std::string status;
        std::string email;
    };

    using Callback = std::function<void(const LoginResult&)>;

    /// Opens the pages on the OTP login page. With a fresh stored login, `callback` runs before this returns
    /// and no page stays on screen.
    static void Login(const std::string& appId, Callback callback);
    /// The same, on the registration page.
    static void Register(const std::string& appId, Callback callback);

    static bool IsLoggedIn();
    static std::optional<LoginResult> StoredLogin();
    static void Logout();

    static Handle<HARVOID> GetInstance() { return Instance; }

    /// Pending OTP requests of this run; they outlive the pages.
    static inline std::string LoginrequestId;
    static inline std::string RegisterrequestId;
    static inline std::string ResetrequestId;

    void Describe(Fields& fields) override;

    /// Calls `callback` with each whole second left, and last with 0.
    Routine OTPBtnCountDown(std::function<void(int seconds)> callback, float cdtime);
    /// Gives the request button its first label again; true, for the page's ready flag.
    bool CancelCooldownOTP(ButtonManager& button);

    /// Ends the pages with a result for the caller.
    void Finish(const LoginResult& result);
    /// Ends the pages without one.
    void End();

    const API& Api() const { return *api; }

    Handle<RegisterID> RegisterMenu;
    Handle<RegisterConfirm> RegisterConfirmMenu;
    Handle<LoginWithPassword> LoginPasswordMenu;
    Handle<LoginWithOTP> LoginWithOTPMenu;
    Handle<ResultAlert> Internetresult;
    Handle<ResultAlert> Successresult;
    Handle<ResultAlert> Registersuccessresult;
    Handle<ResetID> ResetIDMenu;
    Handle<ResetIDConfirm> ResetIDConfirmMenu;
    Handle<Node> Logo;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void Open(const std::string& appId, Callback callback, bool registers);
    void ShowAllPanels(bool isShown) const;

    static inline Handle<HARVOID> Instance;

    std::string app_id;
    std::optional<API> api;
    Callback LoginCallback;
    Handle<Node> rootContent;
};

/// What the pages share.
namespace Helper {

/// Shows the label's parent with `stat` as its text key, or hides it when `stat` is empty.
void SetStatusText(LocalizedText& label, const std::string& stat);
void ClearInputField(TextField& field);
void SaveLoginData(const HARVOID::LoginResult& result);
/// Once `dialog` is active, ends the editing of the selected field.
Routine DeselectcurrntInputfield(Handle<Node> dialog);
/// True masks the text.
void ToggleShowPassword(bool value, TextField& field);

}  // namespace Helper

}  // namespace qf::Vusk::Auth::Harvo
