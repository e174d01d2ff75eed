/*
 * Turns the story's opponents into arena clubs. StoryTeams builds one team per stage, and ClubTeam
 * dresses the copy it is handed with a kit, cats' names and looks. No random number is drawn: the
 * number `bot` picks everything by remainder, so the same club looks the same again while the
 * tables, the name pool and the challenger's cats and outfit stay unchanged.
 */
#include "server/features/arena_clubs.h"

#include <algorithm>

#include "data/formulas/team_builder.h"
#include "data/tables/enums.h"

namespace qf::server {

std::vector<wire::InGameTeam> StoryTeams(const Call& call) {
    std::vector<wire::InGameTeam> teams;
    for (const auto& [id, world] : call.database.GetWorldEntry()) {
        for (const table::StageData& stage : world.StageData) {
            teams.push_back(CombineData::CreateInGameTeam(stage.OpponentData));
        }
    }
    return teams;
}

std::string BotName(const Call& call, uint32_t bot) {
    const std::vector<std::string>& names = call.rules.catNames;
    // Numbers past the pool wrap round: with 10 names, bot 12 takes the name at index 2. Without a
    // pool, bot 12 is "Rival 13".
    return names.empty() ? "Rival " + std::to_string(bot + 1) : names.at(bot % names.size()) + " FC";
}

namespace {

/// The cats' names that a made-up club picks from: those of the pool that none of the challenger's own cats
/// bears, so that no rival shares a name with one of them; the whole pool when the challenger bears them all.
std::vector<std::string> ClubCatNames(const Call& call) {
    const std::vector<wire::Cat>& owned = call.account.inventory.cats;
    std::vector<std::string> names;
    for (const std::string& name : call.rules.catNames) {
        if (std::ranges::find(owned, name, &wire::Cat::name) == owned.end()) {
            names.push_back(name);
        }
    }
    return names.empty() ? call.rules.catNames : names;
}

}  // namespace

wire::InGameTeam ClubTeam(const Call& call, wire::InGameTeam team, uint32_t bot) {
    std::vector<uint32_t> kits;
    for (const auto& [id, unique] : call.database.GetTables().itemUniqueEntry) {
        if (unique.Type == UniqueType::OUTFIT) {
            kits.push_back(static_cast<uint32_t>(unique.Value));
        }
    }
    const auto own = static_cast<uint32_t>(call.database.GetValueFromUniqueId(call.account.outfit));
    // When the challenger's kit was the only one, the list is now empty and the team keeps the
    // outfit it came with.
    std::erase(kits, own);
    if (!kits.empty()) {
        team.outfit = kits[bot % kits.size()];
    }
    const std::vector<std::string> names = ClubCatNames(call);
    for (size_t i = 0; i < team.players.size(); ++i) {
        wire::InGameCat& player = team.players[i];
        const size_t turn = bot + i;
        if (!names.empty()) {
            // Neighbouring clubs start seven names apart: with 20 names, bot 3 starts at index 1
            // and its next player takes index 2. Names repeat within a team once it has more
            // players than there are names.
            player.name = names[(static_cast<size_t>(bot) * 7 + i) % names.size()];
        }
        for (const auto& [id, kind] : call.database.GetTables().catData) {
            // The first kind of the player's archetype that has looks decides; if there is none,
            // the player keeps its appearance.
            if (kind.Archetype != player.archetype || kind.Appearance.empty() || id == "grunt_enemy") {
                continue;
            }
            const table::CatAppearanceData& looks = kind.Appearance[turn % kind.Appearance.size()];
            const auto pick = [turn](const std::vector<uint32_t>& options) {
                return options.empty() ? 0 : static_cast<int32_t>(options[turn % options.size()]);
            };
            player.appearance = {static_cast<int32_t>(looks.Shape), pick(looks.Texture), pick(looks.Face)};
            break;
        }
    }
    return team;
}

}  // namespace qf::server
