/// Reports what the player does to the outside services.
#pragma once

#include <string>

namespace qf::Utility {

void SendActivity(const std::string& eventName);
void SendFirebaseLog(const std::string& eventName);

}  // namespace qf::Utility
