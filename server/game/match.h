/// The refereeing of a match in two halves, which the client plays and reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/game/call.h"

namespace qf::server {

/// The account's unfinished match. It is stored, so the player can come back to it.
struct Match {
    static constexpr auto NAME = "Match";
    enum Phase : uint32_t { NONE, FIRST_HALF, HALF_TIME, SECOND_HALF };

    uint32_t phase = NONE;
    uint32_t stage = 0;
    wire::Team lineUp{};
    /// As the half began, so that a resumed half plays the same.
    wire::InGameTeam team{};
    wire::InGameTeam opponent{};
    uint32_t seed = 0;
    /// By id, since slots shift as stacks run out.
    std::vector<uint32_t> itemIds;
    uint32_t goalsFor = 0;
    uint32_t goalsAgainst = 0;
    std::string report;

    static void Describe(auto& self, auto& fields) {
        using namespace wire;
        fields(U8(self.phase), U8(self.stage), self.lineUp, self.team, self.opponent, U32(self.seed),
               U32(self.itemIds), U8(self.goalsFor), U8(self.goalsAgainst), self.report);
    }
};

/// Refuses a line-up that the account cannot field.
wire::InGameTeam FieldTeam(const Call& call, const wire::Team& lineUp);

/// Moves on to the next half, with these cats and the items at these slots.
void StartHalf(Call& call, Match& match, const wire::Team& lineUp, const std::vector<uint32_t>& itemSlots);

/// Takes over the changes made during a half: position i now has the cat that began at `order[i]`.
void Rearrange(const Call& call, Match& match, const std::vector<uint32_t>& order, uint32_t formation,
               const std::vector<uint32_t>& instructions);

struct HalfReport {
    std::vector<uint32_t> usedItemSlots;
    /// By position.
    std::vector<uint32_t> usedEnergy;
    uint32_t goalsFor = 0;
    uint32_t goalsAgainst = 0;
    std::string report;
};

/// Takes the items and the energy that were used, and notes the score, which is trusted.
void EndHalf(Call& call, Match& match, const HalfReport& half);

/// Where the match's unused items are now.
std::vector<uint32_t> ItemSlots(const Call& call, const Match& match);

/// By position.
std::vector<uint32_t> Energies(const Call& call, const Match& match);

}  // namespace qf::server
