/// Posts logins to the login service, and raises its replies as the events that a socket login raises.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/io/json.h"
#include "engine/scene/component.h"

namespace qf {

struct DelegateReceiver;

class LoginHTTP : public Component {
public:
    /// The error code for a 200 reply that lacks a value which the client needs.
    static constexpr const char* INVALID_REPLY = "invalid_reply";

    /// The client lasts for the whole run, and so must `receiver`.
    static Handle<LoginHTTP> NewLoginHTTP(DelegateReceiver& receiver);

    void Setup(DelegateReceiver& events) { receiver = &events; }
    void SetTarget(std::string host) { endPoint = std::move(host); }

    void SendNewUser(uint32_t version);
    void SendLoginGuest(uint32_t version, uint32_t platform, uint32_t user_id, const std::string& password,
                        const std::string& client, const std::string& instance_id, uint32_t force_mute,
                        uint32_t force_lang);
    void SendLoginLINE(uint32_t version, uint32_t platform, const std::string& line_id,
                       const std::string& access_token, const std::string& client,
                       const std::string& instance_id, uint32_t force_mute, uint32_t force_lang);
    void SendLoginAppleID(uint32_t version, uint32_t platform, const std::string& token,
                          const std::string& client, const std::string& instance_id, uint32_t force_mute,
                          uint32_t force_lang);
    void SendLoginHarvoID(uint32_t version, uint32_t platform, const std::string& email,
                          const std::string& access_token, const std::string& client,
                          const std::string& instance_id, uint32_t force_mute, uint32_t force_lang,
                          const std::string& app_id);
    void SendLoginGoogle(uint32_t version, uint32_t platform, const std::string& google_id,
                         const std::string& access_token, const std::string& client,
                         const std::string& instance_id, uint32_t force_mute, uint32_t force_lang);

private:
    void SendLogin(const std::string& api, const Json::Object& body);
    /// Any answer but a 200 is raised as a login error.
    void Request(const std::string& api, const Json::Object& body,
                 std::function<void(const Json&)> onComplete);
    void RejectReply() const;

    DelegateReceiver* receiver = nullptr;
    std::string endPoint;
};

}  // namespace qf
