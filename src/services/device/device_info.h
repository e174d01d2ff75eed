/// Descriptions of this device for the people who read help requests and error reports.
#pragma once

#include <string>

namespace qf::DeviceInfo {

/// Goes along with the player's requests to the help desk.
std::string GetInfo(const std::string& userId);

/// Goes along with each report to the exception collector.
std::string GetErrorReportInfo();

}  // namespace qf::DeviceInfo
