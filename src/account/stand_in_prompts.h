/// The sign-in sheet, the purchase sheet and the toast that a phone's system would show.
#pragma once

#include "platform/desktop/prompts.h"

namespace qf {

/// They lie over everything that the game shows, and outlast a change of scene.
desktop::Prompts NewStandInPrompts();

}  // namespace qf
