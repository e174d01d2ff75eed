/// Which build of the game this is.
#pragma once

namespace qf::BuildInfo {

/// The application's version, as shown to players and told to servers.
inline constexpr const char* VERSION = "1.0.76";

/// The version and the time of the build, on two lines.
inline constexpr const char* BuildReference = "1.0.76\n2023-11-13 13:44:53";

/// The name under which the collectors and the push server know this client.
inline constexpr const char* SERVICE_PLATFORM = "android";

}  // namespace qf::BuildInfo
