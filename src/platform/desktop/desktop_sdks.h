/// The desktop's stand-ins for all outside SDKs and plug-ins, open for the application and tests to steer.
#pragma once

#include "platform/desktop/attribution_stand_in.h"
#include "platform/desktop/billing_stand_in.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/firebase_stand_ins.h"
#include "platform/desktop/native_stand_ins.h"
#include "platform/desktop/sign_in_stand_ins.h"
#include "platform/sdk/sdks.h"

namespace qf::desktop {

class DesktopSdks : public sdk::Sdks {
public:
    /// Makes a new set the SDKs of this run, until it ends. Call it after opening the window and the sound
    /// device.
    static DesktopSdks& Install(Session session);

    explicit DesktopSdks(Session session) : device(session) {}

    sdk::FirebaseApp& GetFirebaseApp() override { return firebase; }
    sdk::Analytics& GetAnalytics() override { return analytics; }
    sdk::Messaging& GetMessaging() override { return messaging; }
    sdk::DynamicLinks& GetDynamicLinks() override { return dynamicLinks; }
    sdk::Authentication& GetAuthentication() override { return authentication; }
    sdk::Line& GetLine() override { return line; }
    sdk::GoogleSignInNative& GetGoogleSignIn() override { return google; }
    sdk::Attribution& GetAttribution() override { return attribution; }
    sdk::Billing& GetBilling() override { return billing; }
    sdk::NativePlugin& GetNative() override { return native; }
    sdk::PermissionsPlugin& GetPermissions() override { return permissions; }
    sdk::NotificationPlugin& GetNotifications() override { return notifications; }
    sdk::Device& GetDevice() override { return device; }
    std::unique_ptr<sdk::HelpDesk> NewHelpDesk() override;

    Prompts prompts;
    FirebaseAppStandIn firebase;
    AnalyticsStandIn analytics;
    MessagingStandIn messaging;
    DynamicLinksStandIn dynamicLinks;
    AuthenticationStandIn authentication;
    LineStandIn line{prompts};
    GoogleSignInStandIn google{prompts};
    AttributionStandIn attribution;
    BillingStandIn billing{prompts};
    NativeStandIn native{prompts};
    PermissionsStandIn permissions;
    NotificationStandIn notifications;
    DesktopDevice device;
    /// Forced on the help-desk clients that are made from now on.
    sdk::Outcome helpDeskOutcome = sdk::Outcome::Succeeded;
};

}  // namespace qf::desktop
