/// The team that the set-up window shows and changes: cats, formation, instructions and match items.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "data/store/team_build_data.h"
#include "data/store/user_data.h"
#include "match_engine/const.h"
#include "match_engine/enums.h"

namespace qf {

/// Reads the current player's lists. What they lack is replaced: a cat by the default cat, a formation by the
/// first built-in one, an instruction or an item by an empty place.
struct LineUp {
    static constexpr std::size_t POSITIONS = Qen::Const::MAX_PLAYER;
    static constexpr std::size_t INSTRUCTIONS = 2;
    static constexpr std::size_t ITEMS = 3;

    /// These leave the player order alone, and the first also the items.
    void LoadPreset(uint32_t presetSlot);
    void LoadSlots(const SetupTeamData& slots);
    void LoadInGame(const wire::InGameTeam& team, const std::vector<uint32_t>& itemSlots);

    void PlaceCat(std::size_t position, uint32_t catSlot);
    void Swap(std::size_t first, std::size_t second);
    /// Also starts the player order anew.
    void SetFormation(uint32_t slot);

    /// The slots of the placed cats, without the default cat's.
    std::set<uint32_t> UsedCats() const;
    /// The slot of the free cat that suits the position best.
    uint32_t BestCatFor(std::size_t position) const;
    Role RoleAt(std::size_t position) const;
    int Power() const;
    bool HasTiredCat() const;
    SetupTeamData Slots() const;

    // By position. Only one of the two is filled: the player's own cats, or those of a running match.
    std::vector<UserData::CatData> playerList;
    std::vector<wire::InGameCat> inGamePlayer;
    UserData::UniqueData formation;
    std::array<std::optional<UserData::UniqueData>, INSTRUCTIONS> instructionList;
    std::array<std::optional<UserData::ItemData>, ITEMS> itemList;
    /// For each position, where its cat stood at first.
    std::vector<uint32_t> formationLayoutIndex{0, 1, 2, 3, 4, 5, 6};
};

Role RoleInFormation(uint32_t formation, std::size_t position);
/// With equipment and side bonuses.
int GetOpponentTeamPower(const wire::InGameTeam& team);

}  // namespace qf
