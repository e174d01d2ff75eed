// What the lobby suggests after a match that the player did not win.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/wire/records.h"

namespace qf {

enum class MatchSuggestType {
    USE_CAT_DEFAULT,
    INCOMPATIBLE_ROLE,
    CAT_LOW_ENERGY,
    NEED_MORE_COMBAT_POWER,
    TRY_AGAIN_STORY
};

struct ResultMatchState {
    wire::InGameTeam MyTeam;
    wire::InGameTeam OpponentTeam;
};

namespace Utility {

/// Empty only when there is no match state.
std::vector<MatchSuggestType> GetMatchSuggest(const std::optional<ResultMatchState>& matchState);

/// Names the place that the advice leads to.
std::string GetSuggestLinkCode(MatchSuggestType type);

/// False only while the player is on the first map and has not reached that stage.
bool CheckStageClear(int stageCond);

}  // namespace Utility
}  // namespace qf
