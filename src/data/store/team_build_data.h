// The records in which a team travels from the lobby to the match, and to the half-time screen.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "net/wire/records.h"

namespace qf {

/// A match item that a team has brought along.
struct ItemUseData {
    std::string Name;  ///< Its image key.
    uint32_t Slot = 0;
    uint32_t ItemId = 0;
    int RawItemId = 0;  ///< Its number in the match engine.
    bool IsUsed = false;
};

struct TeamBuildData {
    Ref<Sprite> Badge;
    wire::InGameTeam InGameTeam;
    std::vector<ItemUseData> Items;
};

/// A line-up, as inventory slots.
struct SetupTeamData {
    std::vector<uint32_t> Players;
    uint32_t Formation = 0;
    std::vector<uint32_t> Instructions;
    std::vector<uint32_t> Items;
};

}  // namespace qf
