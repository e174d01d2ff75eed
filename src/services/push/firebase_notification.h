/// The game's front of push notifications.
#pragma once

#include <functional>
#include <string>

#include "services/push/remote_notification.h"

namespace qf::Vusk {

struct FirebaseNotificationArgs {
    std::string appid;
    std::string client_token;
    std::string web_key;
    std::string web_url;
};

namespace FirebaseNotification {

/// `remote` hears of every notification, in place of an earlier listener.
void Setup(const FirebaseNotificationArgs& args,
           std::function<void(const RemoteNotification::Payload&)> remote = {});

/// After each login, with "user@" and the user id.
void RemoteNotifyLogin(std::string user);

}  // namespace FirebaseNotification
}  // namespace qf::Vusk
