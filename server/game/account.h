/// What the server keeps about one player, apart from the records that features keep for themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/wire/field.h"
#include "net/wire/records.h"

namespace qf::server {

/// A position in `Account::currency`, and the code of a currency in messages.
enum class Purse : uint32_t {
    Gold,
    Silver,
    StoryTicket,
    StoryTicketLimit,
    ArenaTicket,
    ArenaTicketLimit,
    SweepTicket,
    Fusion,
    Count
};

struct Account {
    static constexpr auto NAME = "Account";

    std::string name;
    std::vector<uint32_t> currency;
    wire::Inventory inventory{};
    uint32_t lastCatId = 0;
    /// The outfit and the badge's parts are ids of uniques.
    uint32_t outfit = 0;
    wire::UserBadge badge{};
    std::vector<wire::Team> teams;
    std::vector<wire::HomeData> homes;
    uint32_t activeHome = 0;
    wire::UserSetting setting{};
    std::string map;
    /// The cleared stages of each unlocked world, in the worlds' order.
    std::vector<uint32_t> clearedStages;
    std::vector<std::string> seenTutorials;
    /// When the wait for the next ticket or energy point began, in Unix seconds.
    uint64_t storyTicketSince = 0;
    uint64_t arenaTicketSince = 0;
    uint64_t energySince = 0;
    /// The tutorial being played and its step; empty once it is over, as for accounts older than it.
    std::string tutorial;
    uint32_t tutorialStep = 0;

    uint32_t Balance(Purse purse) const { return currency.at(static_cast<size_t>(purse)); }

    static void Describe(auto& self, auto& fields) {
        using namespace wire;
        fields(self.name, U32(self.currency), self.inventory, U16(self.lastCatId), U16(self.outfit),
               self.badge, self.teams, self.homes, U8(self.activeHome), self.setting, self.map,
               U8(self.clearedStages), self.seenTutorials, Vu64(self.storyTicketSince),
               Vu64(self.arenaTicketSince), Vu64(self.energySince), self.tutorial, U8(self.tutorialStep));
    }
};

}  // namespace qf::server
