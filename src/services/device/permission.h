/// Asks the player for run-time permissions.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "platform/sdk/native_plugins.h"

namespace qf::Vusk {

namespace Permission {

enum class AndroidPermission {
    ACCESS_COARSE_LOCATION,
    ACCESS_FINE_LOCATION,
    ADD_VOICEMAIL,
    BODY_SENSORS,
    CALL_PHONE,
    CAMERA,
    GET_ACCOUNTS,
    PROCESS_OUTGOING_CALLS,
    READ_CALENDAR,
    READ_CALL_LOG,
    READ_CONTACTS,
    READ_EXTERNAL_STORAGE,
    READ_PHONE_STATE,
    READ_SMS,
    RECEIVE_MMS,
    RECEIVE_SMS,
    RECEIVE_WAP_PUSH,
    RECORD_AUDIO,
    SEND_SMS,
    USE_SIP,
    WRITE_CALENDAR,
    WRITE_CALL_LOG,
    WRITE_CONTACTS,
    WRITE_EXTERNAL_STORAGE,
};

/// The system's name for it, such as "android.permission.CAMERA".
std::string ToString(AndroidPermission permission);

}  // namespace Permission

/// Listens for the plug-in's answer, and exists only while a request is pending.
class AndroidPermission : public Component, public sdk::PermissionListener {
public:
    using Callback = std::function<void(const std::string& answer)>;

    static constexpr const char* NAME = "VUSK_ANDROID_PERMISSION_REQUEST";
    static constexpr const char* ALLOW = "allow";
    static constexpr const char* DENY = "deny";

    /// Answers at once when the permission is granted already. A request that is still pending is never
    /// answered.
    static void RequestPermission(Permission::AndroidPermission permission, Owner owner, Callback action);

    void OnAllow(const std::string&) override { Answer(ALLOW); }
    void OnDeny(const std::string&) override { Answer(DENY); }

private:
    void Answer(const char* answer);

    Callback action;
};

}  // namespace qf::Vusk
