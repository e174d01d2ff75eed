/// Lets the player spend only what they have, and tells them when it is not enough.
#pragma once

#include "data/tables/enums.h"
#include "engine/base/event.h"

namespace qf::Utility {

/// Runs `callback` at once when the player can pay. Otherwise a dialog says what is lacking, and `onClose`
/// runs when the player closes it.
void CheckCurrencyExchange(CurrencyType type, int cost, const Action& callback, Action onClose = {});

}  // namespace qf::Utility
