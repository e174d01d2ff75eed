/*
 * Sets up remote notifications and attaches the caller's listener to their event. The listener
 * hangs on one lifetime kept in the run state, which is renewed first so that an earlier listener
 * falls away.
 */
#include "services/push/firebase_notification.h"

#include "engine/base/run_state.h"

namespace qf::Vusk::FirebaseNotification {
namespace {

struct Forwarder : Lifetime {};

}  // namespace

void Setup(const FirebaseNotificationArgs& args,
           std::function<void(const RemoteNotification::Payload&)> remote) {
    RemoteNotification::Setup(args.appid, args.client_token);
    Forwarder& forwarder = RunState<Forwarder>();
    forwarder.Renew();
    RemoteNotification::OnRemoteNotificationEventReceived().Add(forwarder, std::move(remote));
}

void RemoteNotifyLogin(std::string user) {
    RemoteNotification::Login(std::move(user));
}

}  // namespace qf::Vusk::FirebaseNotification
