/*
 * Sets up an account from the constants and the starter rules: plain fields first, then
 * currencies, gifts, cats and a furnished home. The order matters, since the purses must exist
 * before anything is earned, and line-ups and rooms refer to inventory slots that are filled just
 * before. Goods pass through the usual wallet and inventory functions.
 */
#include "server/game/starter.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "data/tables/const_tables.h"
#include "match_engine/const.h"
#include "server/game/cats.h"
#include "server/game/inventory.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

using namespace Qen::Const;

/// Three for the player to choose from, and the arena's defence.
constexpr size_t TEAM_PRESETS = PRESET_SLOT_MAX + 1;

void GiveCats(Call& call) {
    for (const Rules::StarterCat& starter : call.rules.starter.cats) {
        wire::Cat cat = NewCat(call, starter.id, starter.rank);
        cat.name = starter.name;
        cat.appearance = starter.appearance;
        // Set after NewCat, so the side from the rules replaces the value it produced.
        cat.stats[static_cast<size_t>(CatStatType::SIDE_PROF)] = starter.side;
        Adopt(call, std::move(cat));
    }
    // This formation is one that everybody has, so it is named by an offset plus its id and needs
    // no inventory entry.
    wire::Team team{DEFAULT_ITEM_SLOT + FORMATION_DEFAULT.begin()->second, {}, {}};
    for (uint32_t slot = 0; slot < MAX_PLAYER; ++slot) {
        // With three cats, positions 0 to 2 get slots 0 to 2 and the remaining positions get
        // DEFAULT_SLOT, which keeps the line-up at the full length that FieldTeam demands.
        team.cats_slot.push_back(slot < call.account.inventory.cats.size() ? slot : DEFAULT_SLOT);
    }
    call.account.teams.assign(TEAM_PRESETS, team);
}

void FurnishHome(Call& call) {
    wire::HomeData home{DEFAULT_THEME_SLOT, {}, call.rules.starter.catsAtHome};
    // A reference to the list itself, so it shows what each Grant below adds.
    const std::vector<wire::Furniture>& owned = call.account.inventory.furnitures;
    for (const Rules::Prop& prop : call.rules.starter.room) {
        Grant(call, {{.Type = RewardTypeRaw::FURNITURE, .Id = std::to_string(prop.item), .Quantity = 1}});
        const auto slot = std::ranges::find(owned, prop.item, &wire::Furniture::id) - owned.begin();
        // Packs place and direction into one number. If the width were 10 and the divider 1000, x
        // 3, y 2 and facing 1 would give 3 + 20 + 1000 = 1023. x must stay below the width, or it
        // would read as the next row.
        home.prop.push_back(
            {static_cast<uint32_t>(slot), prop.x + ROOM_WIDHT * prop.y + DIRECTION_DIVIDER * prop.facing});
    }
    call.account.homes = {home};
}

}  // namespace

void FillNewAccount(Call& call) {
    Account& account = call.account;
    account.name = fmt::format("Paws FC {}", call.userId);
    account.outfit = OUTFIT_DEFAULT.front();
    account.badge = DEFAULT_PLAYER_BADGE;
    account.setting.music_volume = call.rules.starter.musicVolume;
    account.setting.sound_volume = call.rules.starter.soundVolume;
    account.setting.lang = DEFAULT_LANGUAGE;
    account.setting.speed = 1;
    account.map = FIRST_MAP;
    account.clearedStages = {0};
    account.energySince = call.now;
    const std::vector<table::Tutorial>& tutorials = call.database.GetTutorials();
    if (call.realm.options.tutorial) {
        const auto first = std::ranges::find_if(tutorials, [](const table::Tutorial& tutorial) {
            return tutorial.Condition.empty() && !tutorial.Action.empty();
        });
        account.tutorial = first != tutorials.end() ? first->Id : "";
    } else {
        // Past the tutorial, and past the lessons that the game shows on its screens.
        for (const table::Tutorial& tutorial : tutorials) {
            if (tutorial.Condition == CLIENT_TUTORIAL) {
                account.seenTutorials.push_back(tutorial.Id);
            }
        }
    }

    // Must come before the first Earn, because SetBalance uses at(), which throws for a purse that
    // has no entry.
    account.currency.resize(static_cast<size_t>(Purse::Count));
    // Filling up to the limit also ends the refilling state, so SetBalance resets the ticket's
    // clock and sends a countdown of 0.
    Earn(call, Purse::StoryTicket, call.rules.storyTicket.limit);
    Earn(call, Purse::StoryTicketLimit, call.rules.storyTicket.limit);
    Earn(call, Purse::ArenaTicket, call.rules.arenaTicket.limit);
    Earn(call, Purse::ArenaTicketLimit, call.rules.arenaTicket.limit);
    Earn(call, Purse::SweepTicket, call.rules.starter.sweepTickets);
    Grant(call, call.rules.starter.gifts);
    GiveCats(call);
    FurnishHome(call);
}

}  // namespace qf::server
