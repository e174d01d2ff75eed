// Reads the worlds, their stages and the default player.
#include <algorithm>

#include "data/tables/const_tables.h"
#include "data/tables/reading/by_hand.h"
#include "data/tables/reading/readers.h"
#include "data/tables/reading/typed.h"

namespace qf::table {

namespace {

/// The reward types whose word is also their id.
constexpr std::array<std::string_view, 2> CURRENCY_REWARDS{"silver", "gold_free"};

// Quantity and rank fall back to 1 and -1 here, not to the zeros that Reward's own initialisers
// give. For a currency the type word replaces any "id" key: a row with only the type "silver"
// becomes Id "silver", Quantity 1, Rank -1.
Reward ReadReward(const YAML::Node& row) {
    const auto type = Require<std::string>(row, "type");
    const bool isCurrency = std::ranges::find(CURRENCY_REWARDS, type) != CURRENCY_REWARDS.end();
    Reward reward{
        .Type = EnumOrZero<RewardTypeRaw>(ToUpperAscii(type)),
        .Id = isCurrency ? type : Optional<std::string>(row, "id", ""),
        .Quantity = Optional(row, "quantity", 1),
        .Rank = Optional(row, "rank", -1),
    };
    // Appearance is engaged only when the key is present, so callers can tell no look from one
    // whose numbers are all 0.
    if (const std::optional<YAML::Node> look = Child(row, "appearance")) {
        wire::CatAppearance& appearance = reward.Appearance.emplace();
        appearance.shape = static_cast<int32_t>(Optional(*look, "shape", 0u));
        appearance.texture = static_cast<int32_t>(Optional(*look, "texture", 0u));
        appearance.face = static_cast<int32_t>(Optional(*look, "face", 0u));
    }
    return reward;
}

std::vector<Reward> ReadRewards(const Document& document, const YAML::Node& rows) {
    std::vector<Reward> rewards;
    ForEachRow(document, rows, [&](const YAML::Node& row) { rewards.push_back(ReadReward(row)); });
    return rewards;
}

CatStats ReadStats(const YAML::Node& sequence) {
    const std::vector<YAML::Node> elements = Elements(sequence);
    // Must come before the copy below, which takes exactly CAT_STAT_COUNT elements and would read
    // past the end of a shorter list. Extra elements are ignored.
    if (elements.size() < CAT_STAT_COUNT) {
        Reject(sequence, "too few stats");
    }
    CatStats stats(CAT_STAT_COUNT);
    std::transform(elements.begin(), elements.begin() + CAT_STAT_COUNT, stats.begin(), Scalar<uint32_t>);
    return stats;
}

/// The game goes on without what is not a piece of equipment; the content check does not.
std::vector<PlayerEquipment> ReadWornEquipment(const Document& document, const YAML::Node& sequence) {
    std::vector<PlayerEquipment> worn;
    if (!sequence.IsSequence()) {
        document.skipped.push_back(AtLine(sequence, "\"equipments\" is not a list"));
        return worn;
    }
    for (const YAML::Node& piece : sequence) {
        if (!piece.IsMap()) {
            // Only this entry is dropped; the pieces after it are still read.
            document.skipped.push_back(AtLine(piece, "a piece of equipment that is not a mapping"));
            continue;
        }
        // An absent id or rank keeps the new record's initial value, and other keys are ignored.
        // The first call appends the piece, which is why the second can reach it through back().
        RecordFields fields(piece, Keys::LENIENT);
        fields("id", worn.emplace_back().id);
        fields("rank", worn.back().rank);
    }
    return worn;
}

// Reads an opponent or the default player; defaultName is what a row without a "name" gets. Every
// other key is required, so a row that lacks "equipments" is rejected, though one whose equipment
// is not a list is merely noted.
PlayerData ReadPlayer(const Document& document, const YAML::Node& row, std::string_view defaultName) {
    const YAML::Node stats = Require(row, "stats");
    PlayerData player;
    player.Archetype = Require<uint32_t>(row, "archetype");
    player.Rank = Require<uint32_t>(row, "rank");
    player.Level = Require<uint32_t>(row, "level");
    player.CatAppearance.shape = static_cast<int32_t>(Require<uint32_t>(row, "shape"));
    player.CatAppearance.texture = static_cast<int32_t>(Require<uint32_t>(row, "texture"));
    player.CatAppearance.face = static_cast<int32_t>(Require<uint32_t>(row, "face"));
    player.Equipments = ReadWornEquipment(document, Require(row, "equipments"));
    player.Stats = ReadStats(stats);
    player.Name = Optional(row, "name", std::string(defaultName));
    return player;
}

// A badge is all or nothing: once the mapping exists, each of its eight keys must be there.
// ReadOpponents covers the case of no badge at all.
wire::UserBadge ReadBadge(const YAML::Node& mapping) {
    wire::UserBadge badge{};
    RecordFields fields(mapping, Keys::LENIENT);
    fields.Required("background", badge.background);
    fields.Required("background_color", badge.background_color);
    fields.Required("foreground", badge.foreground);
    fields.Required("foreground_color", badge.foreground_color);
    fields.Required("header", badge.header);
    fields.Required("header_color", badge.header_color);
    fields.Required("footer", badge.footer);
    fields.Required("footer_color", badge.footer_color);
    return badge;
}

OpponentData ReadOpponents(const Document& document, const YAML::Node& mapping) {
    OpponentData team;
    team.Formation = Require<uint32_t>(mapping, "formation");
    const YAML::Node instructions = Require(mapping, "instruction");
    team.Outfit = Require<uint32_t>(mapping, "outfit");
    const YAML::Node players = Require(mapping, "players");

    const std::optional<YAML::Node> badge = Child(mapping, "badge");
    team.Badge = badge ? ReadBadge(*badge) : Qen::Const::DEFAULT_ALIEN_BADGE;
    team.Instruction = Scalars<uint32_t>(instructions);
    ForEachRow(document, players, [&](const YAML::Node& row) {
        team.Players.push_back(ReadPlayer(document, row, Qen::Const::DEFAULT_NPC_CAT_NAME));
    });
    return team;
}

// Yields nothing instead of rejecting, so that a bad pair costs a stage only its position.
// Elements after the second are ignored: [12, 30, 5] gives x 12 and y 30, while [12] gives
// nothing.
std::optional<MapPosition> ReadPosition(const YAML::Node& pair) {
    if (!pair.IsSequence() || pair.size() < 2) {
        return std::nullopt;
    }
    const std::optional<float> x = TryScalar<float>(pair[0]);
    const std::optional<float> y = TryScalar<float>(pair[1]);
    return x && y ? std::optional(MapPosition{*x, *y}) : std::nullopt;
}

StageData ReadStage(const Document& document, const YAML::Node& row, const std::string& worldId) {
    StageData stage{
        .Id = Require<std::string>(row, "id"),
        .Image = Require<std::string>(row, "image"),
        .Difficulty = Require<int>(row, "difficulty"),
        .Cost = Require<int>(row, "cost"),
        .Stadium = Optional(row, "stadium", 0u),
    };
    // These lookups come before any reward or opponent row is parsed, so a missing section is
    // rejected before work is spent on the others.
    const YAML::Node firstRewards = Require(row, "first_reward");
    const YAML::Node repeatRewards = Require(row, "display_repeat_reward");
    const YAML::Node opponents = Require(row, "opponents");
    // The key must exist, but an unreadable value leaves Positions at its initial 0, 0 and logs
    // the warning below.
    const std::optional<MapPosition> position = ReadPosition(Require(row, "position"));

    stage.FirstReward.Rewards = ReadRewards(document, firstRewards);
    stage.RepeatReward.DisplayRewards = ReadRewards(document, repeatRewards);
    stage.OpponentData = ReadOpponents(document, opponents);
    if (position) {
        stage.Positions = *position;
    } else {
        Log::Warning("map {} state {} position invalid", worldId, stage.Id);
    }
    return stage;
}

}  // namespace

// ReadInto reaches this overload by argument-dependent lookup in qf::table, the namespace of
// WorldEntry. That lookup does not see into an unnamed namespace, so this function has to stand
// outside the one above and is static instead. StageData has no key here because ReadStages fills
// it.
static void Describe(RecordFields& fields, WorldEntry& row) {
    fields.Required("id", row.Id);
    fields("bg", row.Bg);
    fields("path", row.Path);
    fields("stadium", row.Stadium);
    fields("width", row.Width);
    fields("height", row.Height);
}

void ReadWorlds(const Document& document, Tables& tables) {
    ReadKeyed(document, Keys::LENIENT, &WorldEntry::Id, tables.worldEntry);
}

void ReadStages(const Document& document, WorldEntry& world) {
    ForEachRow(document, document.root,
               [&](const YAML::Node& row) { world.StageData.push_back(ReadStage(document, row, world.Id)); });
}

void ReadDefaultPlayer(const Document& document, Tables& tables) {
    tables.defaultPlayer = ReadPlayer(document, document.root, Qen::Const::DEFAULT_CAT_NAME);
    // Raises a level of 0 to 1 and leaves higher ones alone. Opponents read through ReadPlayer get
    // no such floor.
    tables.defaultPlayer.Level = std::max(tables.defaultPlayer.Level, 1u);
}

}  // namespace qf::table
