/// Starts the game in the current world, whether a window or a test runs it.
#pragma once

#include "platform/deployment/deployment.h"
#include "platform/desktop/desktop_sdks.h"

namespace qf {

/// Opens the logo scene, from which all else follows. The built-in content must be mounted.
desktop::DesktopSdks& Launch(Deployment deployment, desktop::Session session);

}  // namespace qf
