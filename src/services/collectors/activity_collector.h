/// Reports usage events to the activity collector service. A post that fails is dropped.
#pragma once

#include <string>

#include "engine/io/json.h"

namespace qf::Vusk::ActivityCollector {

/// Only the first call counts. The other operations throw std::logic_error before it.
void Setup(std::string appName, std::string appVersion, std::string clientId);

void SetUsername(std::string username);

/// `payload` holds the members of the event's record, in order.
void SendUserActivity(const std::string& eventName, const Json::Object& payload = {});

}  // namespace qf::Vusk::ActivityCollector
