/// Turns credentials into a logged-in connection, and keeps the login for the next start and for reconnects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/login/user_login.h"
#include "net/client/game_network.h"

namespace qf {

class LoginHTTP;

class LoginController : public Lifetime {
public:
    // The kinds of login, as `UserLogin::type` stores them.
    static constexpr const char* LOGIN_GUEST = "gt";
    static constexpr const char* LOGIN_LINE = "ln";
    static constexpr const char* LOGIN_APPLE_ID = "ap";
    static constexpr const char* LOGIN_HARVO_ID = "g2";
    static constexpr const char* LOGIN_GOOGLE = "gg";

    // Preference keys, which `LoginKey` makes the channel's own.
    static constexpr const char* USER_LOGIN = "USER_LOGIN";
    static constexpr const char* LAST_LOGIN_TYPE = "LAST_LOGIN_TYPE";
    static constexpr const char* USER_GUEST_LOGIN = "USER_GUEST_LOGIN";

    static constexpr const char* HARVOID_APP_ID = "qen";
    static constexpr uint32_t NOT_FORCED = 255;

    /// Settings that a login forces on the account.
    struct Option {
        uint32_t Mute = NOT_FORCED;
        uint32_t Language = NOT_FORCED;
    };

    /// `network` and `recv` must last for the whole run.
    LoginController(GameNetwork& network, GameNetwork::EndPoint endPoint, int32_t serverChannel,
                    DelegateReceiver& recv);

    /// Ends in the receiver's `OnForwardToFrontend` or `OnErrorLogin`.
    void Login(LoginType type, const std::string& reference1, const std::string& reference2, Option option);
    /// Ends in the receiver's `OnNewUserData` or `OnErrorLogin`.
    void NewGuestAccount();
    void LoginWithCurrentUser();
    /// Goes back to the last frontend if there is one, without asking the login service again.
    void LoginWithCurrentServer();
    void LoginFrontend(const std::string& host, const wire::AccessToken& token);

    /// Whether a login is stored and readable.
    bool AlreadyLogin() const { return GetCurrentUserLogin().has_value(); }
    /// Whether one is stored, readable or not.
    bool IsLoggedin() const;

    std::optional<UserLogin> GetCurrentUserLogin() const;
    std::optional<UserGuestLogin> DoGetGuestUserLogin() const;
    /// Stores the given login, or else the one that was tried last.
    void DoSaveCurrentUserLogin(std::optional<UserLogin> overrideUserLogin = {});

    std::string LoginKey(const std::string& key) const;
    int32_t GetServerChannel() const { return serverChannel; }

    static uint32_t GetPlatformId() { return 0; }
    static std::string GetClientInfo();
    static std::string GetInstanceId();

private:
    struct UserFrontend {
        std::string host;
        wire::AccessToken access_token;
    };

    bool UsesHttp() const;

    GameNetwork& network;
    GameNetwork::EndPoint endPoint;
    int32_t serverChannel;
    DelegateReceiver& receiver;
    std::optional<UserFrontend> loginFrontendData;
    std::optional<UserLogin> currentLoginData;
    Handle<LoginHTTP> loginHTTP;
};

}  // namespace qf
