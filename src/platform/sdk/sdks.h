/// The outside SDKs and plug-ins of this run. A platform provides them all at start-up.
#pragma once

#include <memory>

namespace qf::sdk {

class Analytics;
class Attribution;
class Authentication;
class Billing;
class Device;
class DynamicLinks;
class FirebaseApp;
class GoogleSignInNative;
class HelpDesk;
class Line;
class Messaging;
class NativePlugin;
class NotificationPlugin;
class PermissionsPlugin;

/// The references live until the end of the run.
class Sdks {
public:
    virtual ~Sdks() = default;

    virtual FirebaseApp& GetFirebaseApp() = 0;
    virtual Analytics& GetAnalytics() = 0;
    virtual Messaging& GetMessaging() = 0;
    virtual DynamicLinks& GetDynamicLinks() = 0;
    virtual Authentication& GetAuthentication() = 0;
    virtual Line& GetLine() = 0;
    virtual GoogleSignInNative& GetGoogleSignIn() = 0;
    virtual Attribution& GetAttribution() = 0;
    virtual Billing& GetBilling() = 0;
    virtual NativePlugin& GetNative() = 0;
    virtual PermissionsPlugin& GetPermissions() = 0;
    virtual NotificationPlugin& GetNotifications() = 0;
    virtual Device& GetDevice() = 0;

    /// A new help-desk client, not yet initialised.
    virtual std::unique_ptr<HelpDesk> NewHelpDesk() = 0;
};

void Install(std::unique_ptr<Sdks> sdks);

/// Throws before `Install`.
Sdks& Current();

}  // namespace qf::sdk
