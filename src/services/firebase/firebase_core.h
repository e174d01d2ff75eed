/// Runs Firebase's dependency check, once a run, and remembers whether Firebase can be used.
#pragma once

#include "engine/scene/routine.h"

namespace qf::Vusk::FirebaseCore {

/// Ends at once when a check has been started before, even one that is still running.
Routine Setup();

bool IsReady();

}  // namespace qf::Vusk::FirebaseCore
