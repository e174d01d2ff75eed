/// Brings up the outside services, once, right after the logo.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace qf::Vusk {

/// Sets up Firebase, push registration, dynamic links and LINE, and then calls `onComplete`. A service that
/// is not available stays off and holds nothing up. The activity collector must be set up already.
Routine VuskSetup(Action onComplete);

/// Starts Adjust with the deployment's token and secret.
void AdjustSetup();

}  // namespace qf::Vusk
