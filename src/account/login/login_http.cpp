#include "account/login/login_http.h"

#include "engine/io/http.h"
#include "net/client/delegate_receiver.h"
#include "services/persistent_object.h"

namespace qf {
namespace {

constexpr int STATUS_OK = 200;

/// Every login names the same things around its credentials, in this order.
Json::Object LoginBody(uint32_t version, uint32_t platform, const Json::Object& credentials,
                       const std::string& client, const std::string& instanceId, uint32_t forceMute,
                       uint32_t forceLang) {
    Json::Object body{{"version", version}, {"platform", platform}};
    body.insert(body.end(), credentials.begin(), credentials.end());
    body.push_back({"client", client});
    body.push_back({"instance_id", instanceId});
    body.push_back({"force_mute", forceMute});
    body.push_back({"force_lang", forceLang});
    return body;
}

}  // namespace

Handle<LoginHTTP> LoginHTTP::NewLoginHTTP(DelegateReceiver& receiver) {
    const Handle<LoginHTTP> client = NewPersistentObject<LoginHTTP>("LoginHTTP");
    client->Setup(receiver);
    return client;
}

void LoginHTTP::SendNewUser(uint32_t version) {
    Request("api/guest/create", {{"version", version}}, [this](const Json& reply) {
        const auto userId = reply["user_id"].Integer<uint32_t>();
        const std::string password = reply["password"].Text().value_or("");
        if (!userId || password.empty()) {
            RejectReply();
            return;
        }
        receiver->OnNewUserData.Invoke(*userId, password);
    });
}

void LoginHTTP::SendLoginGuest(uint32_t version, uint32_t platform, uint32_t user_id,
                               const std::string& password, const std::string& client,
                               const std::string& instance_id, uint32_t force_mute, uint32_t force_lang) {
    SendLogin("api/guest/login", LoginBody(version, platform, {{"user_id", user_id}, {"password", password}},
                                           client, instance_id, force_mute, force_lang));
}

void LoginHTTP::SendLoginLINE(uint32_t version, uint32_t platform, const std::string& line_id,
                              const std::string& access_token, const std::string& client,
                              const std::string& instance_id, uint32_t force_mute, uint32_t force_lang) {
    SendLogin("api/line/login",
              LoginBody(version, platform, {{"line_id", line_id}, {"access_token", access_token}}, client,
                        instance_id, force_mute, force_lang));
}

void LoginHTTP::SendLoginAppleID(uint32_t version, uint32_t platform, const std::string& token,
                                 const std::string& client, const std::string& instance_id,
                                 uint32_t force_mute, uint32_t force_lang) {
    SendLogin("api/appleid/login",
              LoginBody(version, platform, {{"token", token}}, client, instance_id, force_mute, force_lang));
}

void LoginHTTP::SendLoginHarvoID(uint32_t version, uint32_t platform, const std::string& email,
                                 const std::string& access_token, const std::string& client,
                                 const std::string& instance_id, uint32_t force_mute, uint32_t force_lang,
                                 const std::string& app_id) {
    Json::Object body = LoginBody(version, platform, {{"email", email}, {"access_token", access_token}},
                                  client, instance_id, force_mute, force_lang);
    body.push_back({"app_id", app_id});
    SendLogin("api/harvoid/login", body);
}

void LoginHTTP::SendLoginGoogle(uint32_t version, uint32_t platform, const std::string& google_id,
                                const std::string& access_token, const std::string& client,
                                const std::string& instance_id, uint32_t force_mute, uint32_t force_lang) {
    SendLogin("api/google/login",
              LoginBody(version, platform, {{"google_id", google_id}, {"access_token", access_token}}, client,
                        instance_id, force_mute, force_lang));
}

void LoginHTTP::SendLogin(const std::string& api, const Json::Object& body) {
    Log::Info("login connect to {}", endPoint);
    Request(api, body, [this](const Json& reply) {
        const std::string host = reply["host"].Text().value_or("");
        const auto userId = reply["token"]["user_id"].Integer<uint32_t>();
        const std::string token = reply["token"]["token"].Text().value_or("");
        if (host.empty() || !userId || token.empty()) {
            RejectReply();
            return;
        }
        receiver->OnForwardToFrontend.Invoke(host, {.user_id = *userId, .token = token});
    });
}

void LoginHTTP::Request(const std::string& api, const Json::Object& body,
                        std::function<void(const Json&)> onComplete) {
    const auto onResponse = [this, onComplete = std::move(onComplete)](const HttpResponse& response) {
        const std::string status = std::to_string(response.status);
        if (!response.Succeeded()) {
            receiver->OnErrorLogin.Invoke(status, response.error);
        } else if (response.status != STATUS_OK) {
            receiver->OnErrorLogin.Invoke("http" + status, response.body);
        } else {
            onComplete(Json::Parse(response.body));
        }
    };
    Http::Send(HttpRequest::PostJson(endPoint + "/" + api, body), this, onResponse);
}

void LoginHTTP::RejectReply() const {
    // The reply itself is not passed on: what it does hold may be a secret.
    receiver->OnErrorLogin.Invoke(INVALID_REPLY, "");
}

}  // namespace qf
