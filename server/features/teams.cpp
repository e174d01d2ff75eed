/*
 * Saves team presets and changes the outfit and badge that an account shows. The client names
 * inventory slots; for outfit and badge the handlers look up the ids and store those, then send
 * back what was stored.
 */
#include "match_engine/const.h"
#include "server/features/features.h"
#include "server/game/inventory.h"
#include "server/game/match.h"

namespace qf::server {
namespace {

void SavePreset(Call& call, const request::UpdateTeam& update) {
    FieldTeam(call, update.team);
    AtSlot(call.account.teams, update.slot) = update.team;
    call.Send(reply::UpdateTeam{update.slot, update.team});
    // Saving to the slot PRESET_SLOT_MAX is what enables the arena, and this runs on every save to
    // that slot, not just the first.
    if (update.slot == Qen::Const::PRESET_SLOT_MAX) {
        EnableArena(call);
    }
}

void ChangeOutfit(Call& call, const request::ChangeTeamOutfit& change) {
    call.account.outfit = UniqueAt(call, change.slot, UniqueType::OUTFIT).Id;
    call.Send(reply::UpdateUserOutfit{call.account.outfit});
}

void ChangeBadge(Call& call, const request::ChangeTeamBadge& change) {
    // DEFAULT_SLOT stands for no item of the player's own and is stored as 0. Any other slot is
    // looked up together with the type that the badge part needs.
    const auto idAt = [&call](uint32_t slot, UniqueType type) {
        return slot == Qen::Const::DEFAULT_SLOT ? 0 : UniqueAt(call, slot, type).Id;
    };
    // The whole badge is replaced, so the request must name all eight parts, including those that
    // stay the same.
    call.account.badge = {.background = idAt(change.background_slot, UniqueType::BACKGROUND),
                          .background_color = idAt(change.background_color_slot, UniqueType::COLOR),
                          .foreground = idAt(change.foreground_slot, UniqueType::FOREGROUND),
                          .foreground_color = idAt(change.foreground_color_slot, UniqueType::COLOR),
                          .header = idAt(change.header_slot, UniqueType::HEADER),
                          .header_color = idAt(change.header_color_slot, UniqueType::COLOR),
                          .footer = idAt(change.footer_slot, UniqueType::FOOTER),
                          .footer_color = idAt(change.footer_color_slot, UniqueType::COLOR)};
    call.Send(reply::UpdateUserBadge{call.account.badge});
}

}  // namespace

void AddTeams(Handlers& handlers) {
    handlers.Add(SavePreset);
    handlers.Add(ChangeOutfit);
    handlers.Add(ChangeBadge);
}

}  // namespace qf::server
