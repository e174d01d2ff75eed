#include "core/state/analytics.h"

#include "engine/base/log.h"
#include "services/collectors/activity_collector.h"
#include "services/firebase/firebase_at.h"

namespace qf::Utility {

void SendActivity(const std::string& eventName) {
    Log::Info("Send Activity: {}", eventName);
    Vusk::ActivityCollector::SendUserActivity(eventName);
}

void SendFirebaseLog(const std::string& eventName) {
    Vusk::FirebaseAT::LogEvent(eventName);
}

}  // namespace qf::Utility
