/*
 * Brings what grows with time up to date and answers the requests about it. PassTime is the shared
 * step for tickets, home gens and cat energy, while the handlers send ticket countdowns or spend
 * an item to raise one cat's energy.
 */
#include "match_engine/const.h"
#include "server/features/features.h"
#include "server/game/cats.h"
#include "server/game/inventory.h"
#include "server/game/match.h"
#include "server/game/wallet.h"

namespace qf::server {
namespace {

/// An idle client pings, which is how its cats' energy reaches it.
void Ping(Call& call, const request::Ping&) {
    call.Send(reply::Pong{});
}

void AskStoryTicket(Call& call, const request::UpdateRegenTicketSingle&) {
    SendTicketCountdown(call, Purse::StoryTicket);
}

void AskArenaTicket(Call& call, const request::UpdateRegenTicketMulti&) {
    SendTicketCountdown(call, Purse::ArenaTicket);
}

void UseEnergyItem(Call& call, const request::UseItemEnergy& use) {
    const wire::Inventory& inventory = call.account.inventory;
    const table::ItemEntry item =
        call.database.MapIdToItemEntry(AtSlot(inventory.items, use.inv_item_slot).id);
    Require(item.Params == Qen::Const::ITEM_CAT_ENERGY);
    // Both checks come before TakeItem, so an item of another kind, or a cat already at
    // CAT_MAX_ENERGY, does not use the item up.
    Require(AtSlot(inventory.cats, use.cat_slot).energy < Qen::Const::CAT_MAX_ENERGY, "energy_not_needed");
    TakeItem(call, use.inv_item_slot, 1);
    ChangeEnergy(call, use.cat_slot, item.Value);
}

}  // namespace

void PassTime(Call& call) {
    RegenerateTickets(call);
    GrowHomeGens(call);
    if (call.Record<Match>().phase == Match::NONE && !InArenaMatch(call)) {
        RegenerateEnergy(call);
    } else {
        // Cats do not rest during a story or arena match. Moving the start of the rest up to now
        // keeps the time played from counting as rest afterwards.
        call.account.energySince = call.now;
    }
}

void AddRegeneration(Handlers& handlers) {
    handlers.Add(Ping);
    handlers.Add(AskStoryTicket);
    handlers.Add(AskArenaTicket);
    handlers.Add(UseEnergyItem);
}

}  // namespace qf::server
