/*
 * Starts the outside services one after another in a routine, and connects two of their outputs:
 * campaign data from dynamic links goes to FirebaseAT and the activity collector, and the
 * messaging token goes to Adjust. Each awaited setup must finish before the next one begins.
 * Adjust has its own entry point and is not started by VuskSetup.
 */
#include "services/start_up.h"

#include "platform/deployment/plugin_info.h"
#include "platform/sdk/firebase.h"
#include "platform/sdk/sdks.h"
#include "services/adjust.h"
#include "services/collectors/activity_collector.h"
#include "services/firebase/firebase_at.h"
#include "services/firebase/firebase_dynamic_links.h"
#include "services/push/firebase_notification.h"
#include "services/sign_in/firebase_auth.h"
#include "services/sign_in/line_login.h"

namespace qf::Vusk {
namespace {

constexpr const char* NO_VALUE = "none";

struct FirebaseDynamicLinkData {
    std::string source;
    std::string medium;
    std::string campaign;
};

void ReportCampaign(const std::string&, const FirebaseDynamicLinks::Query& query) {
    // A link with only utm_source=mail gives "mail", "none", "none" and is still reported. A link
    // with none of the three names is dropped by the test below, as is one whose three values are
    // literally "none".
    const auto valueOf = [&](const char* name) { return query.contains(name) ? query.at(name) : NO_VALUE; };
    const FirebaseDynamicLinkData link{valueOf("utm_source"), valueOf("utm_medium"), valueOf("utm_campaign")};
    if (link.source == NO_VALUE && link.medium == NO_VALUE && link.campaign == NO_VALUE) {
        return;
    }
    const std::vector<FirebaseAT::ParamData> parameters{
        {"source", link.source}, {"medium", link.medium}, {"campaign", link.campaign}};
    FirebaseAT::LogEvent("campaign_details", parameters);
    FirebaseAT::LogEvent("app_open", parameters);
    ActivityCollector::SendUserActivity(
        "campaign_details", {{"source", link.source}, {"medium", link.medium}, {"campaign", link.campaign}});
}

void ForwardMessagingToken(const std::string& token) {
    Log::Info("Firebase messaging token received");
    Adjust::SetDeviceToken(token);
}

}  // namespace

Routine VuskSetup(Action onComplete) {
    // This reference is used again after several awaits, so the settings must stay in place until
    // the routine has passed its last use of them.
    const PluginInfo& settings = PluginInfo::Get();
    Log::Info("vusk firebase setup");
    // Subscribed before the first await, so that a token arriving during the setups is not missed.
    // The owner is Forever because the subscription has to outlast this routine.
    sdk::Current().GetMessaging().SubscribeToken(Owner::Forever(), ForwardMessagingToken);
    co_await FirebaseAT::Setup();
    FirebaseNotification::Setup({settings.PushNotificationAppID, settings.PushNotificationClientToken});
    co_await FirebaseAuth::Setup();
    Log::Info("Firebase Auth ready");
    co_await FirebaseDynamicLinks::Setup(ReportCampaign);
    LineLogin::Setup(settings.LineChannelID, settings.GameCodeName);
    // Even if every setup above finishes at once, `onComplete` does not run before the end of the
    // frame.
    co_await EndOfFrame();
    CallIfSet(onComplete);
}

void AdjustSetup() {
    const PluginInfo& settings = PluginInfo::Get();
    Adjust::Setup({settings.AdjustAppToken, settings.AdjustSecretKey}, Adjust::LogLevel::Verbose, nullptr,
                  Adjust::Environment::Production);
}

}  // namespace qf::Vusk
