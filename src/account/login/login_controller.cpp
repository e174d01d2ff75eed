#include "account/login/login_controller.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "account/login/login_http.h"
#include "core/saved_data/serialize.h"
#include "engine/io/prefs.h"
#include "net/client/network_helper.h"
#include "platform/sdk/device.h"
#include "platform/sdk/sdks.h"
#include "services/build_info.h"
#include "services/device/native.h"

namespace qf {
namespace {

constexpr uint32_t VERSION = GameNetwork::PROTOCOL_VERSION;

/// In the order of `LoginType`.
constexpr std::array<std::string_view, 5> TYPE_CODES{
    LoginController::LOGIN_GUEST, LoginController::LOGIN_LINE, LoginController::LOGIN_APPLE_ID,
    LoginController::LOGIN_HARVO_ID, LoginController::LOGIN_GOOGLE};

/// The socket's senders in the shape of `LoginHTTP`, so that one function serves both roads.
struct SocketRoad {
    static constexpr auto SendLoginGuest = NetworkHelper::SendLoginGuest;
    static constexpr auto SendLoginLINE = NetworkHelper::SendLoginLINE;
    static constexpr auto SendLoginAppleID = NetworkHelper::SendLoginAppleID;
    static constexpr auto SendLoginHarvoID = NetworkHelper::SendLoginHarvoID;
    static constexpr auto SendLoginGoogle = NetworkHelper::SendLoginGoogle;
};

template <class Road>
void SendLogin(Road&& road, LoginType type, const UserLogin& login, LoginController::Option option) {
    const uint32_t platform = LoginController::GetPlatformId();
    const std::string client = LoginController::GetClientInfo();
    const std::string device = LoginController::GetInstanceId();
    const auto& [mute, language] = option;
    const std::string& name = login.username;
    const std::string& secret = login.password;

    switch (type) {
        case LoginType::Guest:
            road.SendLoginGuest(VERSION, platform, ParseGuestId(name).value(), secret, client, device, mute,
                                language);
            break;
        case LoginType::Line:
            road.SendLoginLINE(VERSION, platform, name, secret, client, device, mute, language);
            break;
        case LoginType::Apple:
            road.SendLoginAppleID(VERSION, platform, name, client, device, mute, language);
            break;
        case LoginType::HarvoID:
            road.SendLoginHarvoID(VERSION, platform, name, secret, client, device, mute, language,
                                  LoginController::HARVOID_APP_ID);
            break;
        case LoginType::Google:
            road.SendLoginGoogle(VERSION, platform, name, secret, client, device, mute, language);
            break;
    }
}

template <class Record>
std::optional<Record> ReadStored(const std::string& key) {
    const std::string stored = Prefs::GetString(key);
    return stored.empty() ? std::nullopt : Vusk::Serialize::Decode<Record>(stored);
}

}  // namespace

LoginController::LoginController(GameNetwork& network, GameNetwork::EndPoint endPoint, int32_t serverChannel,
                                 DelegateReceiver& recv)
    : network(network),
      endPoint(std::move(endPoint)),
      serverChannel(serverChannel),
      receiver(recv),
      loginHTTP(LoginHTTP::NewLoginHTTP(recv)) {
    loginHTTP->SetTarget(this->endPoint.Host);
}

void LoginController::Login(LoginType type, const std::string& reference1, const std::string& reference2,
                            Option option) {
    loginFrontendData.reset();
    const auto kind = static_cast<size_t>(type);
    if (kind >= TYPE_CODES.size()) {
        return;
    }
    if (type == LoginType::Guest && !ParseGuestId(reference1)) {
        // Only a damaged stored login has such an id. Calling it refused leads back to the login scene.
        receiver.OnErrorLogin.Invoke("401", "");
        return;
    }

    const UserLogin login{std::string(TYPE_CODES[kind]), reference1, reference2};
    if (UsesHttp()) {
        currentLoginData = login;
        SendLogin(*loginHTTP, type, login, option);
        return;
    }
    network.ConnectToLogin(endPoint, Guard([this, type, login, option](bool opened) {
                               if (opened) {
                                   currentLoginData = login;
                                   SendLogin(SocketRoad{}, type, login, option);
                               }
                           }));
}

void LoginController::NewGuestAccount() {
    loginFrontendData.reset();
    if (UsesHttp()) {
        loginHTTP->SendNewUser(VERSION);
        return;
    }
    network.ConnectToLogin(endPoint, [](bool opened) {
        Log::Info("===> ConnectToLogin {}", opened ? "True" : "False");
        NetworkHelper::SendNewUser(VERSION);
    });
}

void LoginController::LoginWithCurrentUser() {
    const std::optional<UserLogin> stored = GetCurrentUserLogin();
    if (!stored) {
        return;
    }
    const auto code = std::ranges::find(TYPE_CODES, stored->type);
    if (code == TYPE_CODES.end()) {
        return;
    }
    const auto type = static_cast<LoginType>(code - TYPE_CODES.begin());
    Login(type, stored->username, type == LoginType::Apple ? "" : stored->password, Option{});
}

void LoginController::LoginWithCurrentServer() {
    if (!AlreadyLogin()) {
        return;
    }
    if (const std::optional<UserFrontend> frontend = loginFrontendData) {
        LoginFrontend(frontend->host, frontend->access_token);
    } else {
        LoginWithCurrentUser();
    }
}

void LoginController::LoginFrontend(const std::string& host, const wire::AccessToken& token) {
    loginFrontendData = UserFrontend{host, token};
    network.ConnectToFrontend({host}, token);
}

bool LoginController::IsLoggedin() const {
    return Prefs::HasKey(LoginKey(USER_LOGIN));
}

std::optional<UserLogin> LoginController::GetCurrentUserLogin() const {
    return ReadStored<UserLogin>(LoginKey(USER_LOGIN));
}

std::optional<UserGuestLogin> LoginController::DoGetGuestUserLogin() const {
    return ReadStored<UserGuestLogin>(LoginKey(USER_GUEST_LOGIN));
}

void LoginController::DoSaveCurrentUserLogin(std::optional<UserLogin> overrideUserLogin) {
    if (overrideUserLogin) {
        currentLoginData = std::move(overrideUserLogin);
    }
    if (!currentLoginData) {
        return;
    }
    UserLogin& login = *currentLoginData;
    login.server_select = serverChannel;
    Prefs::SetSecret(LoginKey(USER_LOGIN), Vusk::Serialize::Encode(login));
    Prefs::SetString(LoginKey(LAST_LOGIN_TYPE), login.type);
    if (login.type == LOGIN_GUEST) {
        const UserGuestLogin guest{login.username, login.password};
        Prefs::SetSecret(LoginKey(USER_GUEST_LOGIN), Vusk::Serialize::Encode(guest));
    } else {
        Prefs::DeleteKey(LoginKey(USER_GUEST_LOGIN));
    }
}

std::string LoginController::LoginKey(const std::string& key) const {
    return key + "_" + std::to_string(serverChannel);
}

std::string LoginController::GetClientInfo() {
    return std::string(BuildInfo::VERSION) + "/" + sdk::Current().GetDevice().Facts().operatingSystem;
}

std::string LoginController::GetInstanceId() {
    return Vusk::Native::GetAndroidId();
}

bool LoginController::UsesHttp() const {
    return endPoint.Host.starts_with("http://") || endPoint.Host.starts_with("https://");
}

}  // namespace qf
