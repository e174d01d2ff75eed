/*
 * Chooses advice from the player's story position, number of cats and last line-up. Before the end
 * of the tutorial the only advice is to try the stage again. After that the list runs from missing
 * or misplaced cats through team power to tired cats, and each type maps to a link code.
 */
#include "data/store/match_advice.h"

#include <algorithm>

#include "core/rules/tiredness.h"
#include "data/formulas/cat_classes.h"
#include "data/store/current_data.h"
#include "match_engine/const.h"

namespace qf::Utility {
namespace {

using namespace Qen::Const;
using enum MatchSuggestType;

bool HasCatOutOfRole(const wire::InGameTeam& team) {
    const std::vector<Database::RoleInfo>& positions =
        CurrentDatabase().GetFormation(team.formation).RoleInfo;
    // Cats and positions are paired by index, and whatever the longer list has beyond the shorter
    // is ignored.
    for (std::size_t i = 0; i < std::min(positions.size(), team.players.size()); ++i) {
        const auto archetype = static_cast<Archetype>(team.players[i].archetype);
        if (ConvertArchetypeToRoleBadge(archetype) != GetRoleBadgeFromRoleString(positions[i].Role)) {
            return true;
        }
    }
    return false;
}

bool HasTiredCat(const wire::InGameTeam& team) {
    return std::ranges::any_of(team.players, [](const wire::InGameCat& cat) { return IsTired(cat.energy); });
}

}  // namespace

std::vector<MatchSuggestType> GetMatchSuggest(const std::optional<ResultMatchState>& matchState) {
    if (!matchState) {
        return {};
    }
    if (!CheckStageClear(TUTORIAL_END_STAGE)) {
        return {TRY_AGAIN_STORY};
    }
    std::vector<MatchSuggestType> advice;
    // Too few cats hides the advice about roles, so at most one of the two is given. Both lead to
    // the same link.
    if (std::ssize(CurrentUserData().GetCatData()) < MAX_PLAYER) {
        advice.push_back(USE_CAT_DEFAULT);
    } else if (HasCatOutOfRole(matchState->MyTeam)) {
        advice.push_back(INCOMPATIBLE_ROLE);
    }
    // Even the stronger team gets this advice, since a single suggestion is too few.
    advice.push_back(NEED_MORE_COMBAT_POWER);
    if (HasTiredCat(matchState->MyTeam)) {
        advice.push_back(CAT_LOW_ENERGY);
    }
    return advice;
}

std::string GetSuggestLinkCode(MatchSuggestType type) {
    switch (type) {
        case USE_CAT_DEFAULT:
        case INCOMPATIBLE_ROLE:
            return "go_to_gacha";
        case CAT_LOW_ENERGY:
            return "go_to_energy_shop";
        case TRY_AGAIN_STORY:
            return "try_again";
        default:
            return "go_to_up_power";
    }
}

bool CheckStageClear(int stageCond) {
    const std::optional<StoryPosition> position = CurrentStoryPosition();
    // Without a story position, or on a later map, every stage counts as cleared.
    return !position || position->map != FIRST_MAP || position->stage >= stageCond;
}

}  // namespace qf::Utility
