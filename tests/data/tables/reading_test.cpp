/*
 * Feeds small pieces of YAML to the table reader and checks what ends up in the tables. Errors
 * have three grades: some fail the whole file with an exception that starts with its key, some
 * leave out one row and report it among the skipped rows or in the log, and some give way to a
 * default. The text constants and the functions that build a stage or a formation supply sound
 * rows, into which a test puts one flaw. Each test starts with tables that hold only the world
 * "w".
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/tables/const_tables.h"
#include "tests/net/support/log_lines.h"
#include "tests/support/game_data/game_data.h"

namespace qf::table {
namespace {

using namespace testing;

// Nineteen numbers are read; the word in twentieth place shows that the rest of the list is not
// looked at.
const std::string STATS = "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, ignored]";
// The equipment list holds a word next to a proper entry, and the level is 0, which the tests
// below rely on.
const std::string PLAYER =
    "{archetype: 2, rank: 3, level: 0, shape: 1, texture: 2, face: 3, equipments: [{id: 7}, x], stats: " +
    STATS + "}";
const std::string TEAM = "formation: 1, instruction: [], outfit: 26, players: []";
// Ends with a comma so that copies can be joined in a list. The number for easy_pass lies just
// over halfway between 1 and the next float, 1.00000012.
const std::string POSITION =
    "{role: ST, origin: [1, 2], attack_range_x: [1, 2], attack_range_y: [1, 2], def_range_x: [1, 2], "
    "def_range_y: [1, 2], final_third: [1], support_move: {easy_pass: 1.0000000596046448, easy_shoot: 0, "
    "stay_wider: 0, role_space: 0, final_third: 0, dist_multiply: 0}}, ";

// Builds one stage as a single line ending in a line break, so the n-th stage is on line n of the
// file, as the error messages count. The team goes inside the braces of the opponents and is given
// without its own.
std::string Stage(const std::string& id, const std::string& team = TEAM,
                  const std::string& position = "[1.5, 2]", const std::string& rewards = "") {
    return fmt::format(
        "- {{id: {}, image: i, difficulty: 1, cost: 1, first_reward: [{}], display_repeat_reward: [], "
        "position: {}, opponents: {{{}}}}}\n",
        id, rewards, position, team);
}

// Puts the given number of sound positions first and the extra text after them, so a test decides
// how many are read before the flaw.
std::string Formation(int id, const std::string& name, int soundPositions, const std::string& more = "") {
    std::string positions;
    for (int i = 0; i < soundPositions; ++i) {
        positions += POSITION;
    }
    return fmt::format(
        "- {{formation: {}, display_name: {}, in_possession: {{def_y: 1, optimal_dist: 2}}, out_possession: "
        "{{def_x_space: 3, def_start_y: 4, def_vertical_gap: 5}}, role_info: [{}]}}\n",
        id, name, positions + more);
}

class Reading : public Test {
protected:
    // The file "maps/w" fills a world that must already be known from the list of maps.
    Reading() { tables.worldEntry.TryAdd("w", {.Id = "w", .Path = "w"}); }

    SkippedRows Read(const std::string& name, const std::string& yaml) {
        return test::ReadTable("database/" + name, yaml, tables);
    }

    // Find gives a pointer, so this needs the world "w" to be in the tables still.
    const std::vector<StageData>& Stages() const { return tables.worldEntry.Find("w")->StageData; }

    Tables tables;
    test::LogLines warnings{LogType::Warning};
    test::LogLines errors{LogType::Error};
};

TEST_F(Reading, AMalformedFileFailsWithItsKey) {
    const Tables start = tables;
    // These flaws fail the file. Among them are an id used twice, a text without content, walk and
    // WALK naming the same attribute, and 21 values for a stat that holds 20.
    const std::pair<std::string, std::string> CASES[]{
        {"items", "- {id: 1"},
        {"items", ""},
        {"items", "[{id: 1, type: uplevel}, {id: 1, type: uplevel}]"},
        {"items-unique", "[{id: -1}]"},
        {"items-unique", "[{id: 1, type: hat}]"},
        {"items-unique", "[{id: {a: 1}}]"},
        {"items-furniture", "[{value: 1}, {value: 2}]"},
        {"equipments", "[{id: 1, params: none}]"},
        {"equipments", "[{id: 1, params: [{attribute: walk, value: [x]}]}]"},
        {"equipments", "[{id: 1, params: [{attribute: walk, value: [1]}, {attribute: WALK, value: [1]}]}]"},
        {"equipments",
         "[{id: 1, params: [{attribute: walk, value: [1,2,3,4,5,6,7,8,9,0,1,2,3,4,5,6,7,8,9,0,1]}]}]"},
        {"gacha", "[{id: a, title: t, cost: 5, rate: []}]"},
        {"gacha", "[{id: a, title: t, cost: {}, rate: [{chance: 1}]}]"},
        {"shop", "{}"},
        {"shop", "{iap: [{id: 1}]}"},
        {"maps", "[{bg: b}]"},
        {"maps/w", Stage("a", TEAM + ", badge: {background: 1}")},
        {"maps/w", Stage("a", "formation: 1, instruction: [x], outfit: 1, players: []")},
        {"default_player", "{archetype: 1}"},
        {"default_player",
         "{archetype: 2, rank: 3, level: 1, shape: 1, texture: 2, face: 3, equipments: [], stats: [1]}"},
        {"formation_layout", "[{Id: 1}]"},
        {"team_instruction", "[{id: 1, params: [{dribbling: 1}]}]"},
        {"team_instruction", "[{id: 1, params: [{role: [], attack_range_x: [1]}]}]"},
        {"team_instruction", "[{id: 1, params: [{role: [], passing_area: [1, 2]}]}]"},
        {"talent", "[{archetype: poacher}]"},
        {"talent", "[{archetype: poacher, talent: {walk: superb}}]"},
        {"mission", "{daily: {mission: [{id: a, extra: 1}]}}"},
        {"currency", "[{id: 1, type: gold}, {id: 2, type: 1}]"},
        {"furnitures", "[{id: 1}]"},
        {"localize/en/en", "{a: x, a: y}"},
    };
    for (const auto& [name, yaml] : CASES) {
        SCOPED_TRACE(yaml);
        // Each case starts afresh, or rows left by an earlier one could cause the failure.
        tables = start;
        // The matcher calls its subject without arguments, so the name and the text are bound
        // beforehand.
        const auto read =
            std::bind_front([this](const auto& file, const auto& text) { Read(file, text); }, name, yaml);
        EXPECT_THAT(read, ThrowsMessage<TableError>(StartsWith("database/" + name + ": ")));
    }
}

TEST_F(Reading, ABrokenStageIsLeftOutAndReported) {
    const SkippedRows skipped =
        Read("maps/w",
             Stage("a") + Stage("b", "formation: 1, instruction: [], players: []") + Stage("c", TEAM, "[5]"));

    // Stage b lacks its outfit and is dropped on its own, where a bad badge or instruction would
    // have failed the file.
    EXPECT_THAT(skipped, ElementsAre("database/maps/w: line 2: no usable \"outfit\""));
    // The test stops here if a stage is missing, as the lines below index into the list.
    ASSERT_THAT(Stages(), ElementsAre(Field(&StageData::Id, "a"), Field(&StageData::Id, "c")));
    EXPECT_THAT(Stages()[0].Positions, FieldsAre(1.5F, 2));
    EXPECT_EQ(Stages()[0].OpponentData.Badge, Qen::Const::DEFAULT_ALIEN_BADGE);
    // A position with one number is set to 0, 0 and the stage stays, with a warning and no skipped
    // row.
    EXPECT_THAT(Stages()[1].Positions, FieldsAre(0, 0));
    EXPECT_THAT(warnings.Take(), ElementsAre("map w state c position invalid"));
}

TEST_F(Reading, StageRewardsAndPlayersHaveDefaults) {
    const SkippedRows skipped =
        Read("maps/w",
             Stage("a", "formation: 1, instruction: [], outfit: 1, players: [{level: 1}, " + PLAYER + "]",
                   "[0, 0]",
                   "{type: silver, id: 9, quantity: 500}, {id: 3}, {type: SILVER, quantity: x}, "
                   "{type: cat, id: c, rank: 2, appearance: {face: 4}}"));
    Read("default_player", PLAYER);
    // What the game leaves out, the content check hears of: the reward without a type, the player
    // without stats and the piece of equipment that is only a word.
    EXPECT_THAT(skipped, ElementsAre(HasSubstr("\"type\""), HasSubstr("\"stats\""),
                                     HasSubstr("a piece of equipment that is not a mapping")));

    // The silver reward holds "silver" and not the id 9 it was given. The quantity x cannot be
    // read and becomes 1, and the cat's appearance has 0 for the parts it does not mention.
    EXPECT_THAT(Stages().at(0).FirstReward.Rewards,
                ElementsAre(FieldsAre(RewardTypeRaw::SILVER, "silver", 500, -1, std::nullopt),
                            FieldsAre(RewardTypeRaw::SILVER, "", 1, -1, std::nullopt),
                            FieldsAre(RewardTypeRaw::CAT, "c", 1, 2, wire::CatAppearance{0, 0, 4})));
    EXPECT_THAT(Stages()[0].OpponentData.Players,
                ElementsAre(FieldsAre(wire::CatAppearance{1, 2, 3}, SizeIs(19), ElementsAre(FieldsAre(7, 0)),
                                      3, 2, 0, "???")));
    // The same text read as the default player gets at least level 1 and a different name.
    EXPECT_EQ(tables.defaultPlayer.Level, 1U);
    EXPECT_EQ(tables.defaultPlayer.Name, "แมวไร้นาม");
}

TEST_F(Reading, GachaCostsMindTheCaseAndTypedRewardsDoNot) {
    Read("gacha", R"(
        - {id: a, title: t, cost: {tenroll: {type: gold, value: 9}, roll: {type: ticket_single, value: 1}},
           rate: [{group_rate: 1500, reward: [{type: silver}, {type: SILVER}, {type: 4}]}]}
        - {id: b, title: t, cost: {roll: {type: gold}, tenroll: {type: ticket_Single, value: 3}}, rate: []}
        - {id: c, cost: {}, rate: []})");

    // Box c, with neither a title nor any costs, is not kept.
    ASSERT_EQ(tables.gachaEntry.size(), 2U);
    const GachaEntry& box = *tables.gachaEntry.Find("a");
    // The single roll comes first although the file lists it second. The first letter of a
    // currency is raised before the comparison: gold is found, but ticket_single becomes
    // Ticket_single, which is no currency, so silver is charged and an error logged.
    EXPECT_THAT(box.Costs, ElementsAre(FieldsAre(CostData{CurrencyType::Silver, 1}, 1),
                                       FieldsAre(CostData{CurrencyType::Gold, 9}, 10)));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Ticket_single")));
    // Reward types take either case and also the number, so all three are silver.
    EXPECT_THAT(box.Rate.at(0).Reward, AllOf(SizeIs(3), Each(FieldsAre(RewardTypeRaw::SILVER, "", 0, 0, _))));
    // The single roll of b has no value and is left out; the ten-roll stands alone.
    EXPECT_THAT(tables.gachaEntry.Find("b")->Costs,
                ElementsAre(FieldsAre(CostData{CurrencyType::Ticket_Single, 3}, 10)));
}

TEST_F(Reading, AFormationEndsAtItsFirstBrokenPosition) {
    const std::string brokenThenSound = "{role: GK}, " + POSITION;
    // A word in a list of a position that lacks a key ends the formation and not the file.
    const std::string incompleteWithAWord =
        "{role: GK, origin: [x], support_move: {easy_pass: 1, easy_shoot: 0, stay_wider: 0, role_space: 0, "
        "final_third: 0, dist_multiply: 0}}";
    Read("formation",
         Formation(1, "first", 7) + Formation(1, "second", 7) + Formation(2, "short", 6, brokenThenSound) +
             Formation(3, "long", 7, brokenThenSound) + Formation(4, "worded", 7, incompleteWithAWord));

    // Seven positions are needed. Formation 2 has seven sound ones, but the seventh comes after
    // the broken one and is not reached.
    EXPECT_THAT(tables.formationEntry, ElementsAre(Key(1), Key(3), Key(4)));
    // A repeated id keeps the first row here, while the items table fails on it.
    EXPECT_EQ(tables.formationEntry.Find(1)->DisplayName, "first");
    // The sound position after the broken one is not added to the seven.
    EXPECT_THAT(tables.formationEntry.Find(3)->RoleInfo, SizeIs(7));
    // Just above the midpoint of two floats: rounding to a double first would give 1.
    EXPECT_EQ(tables.formationEntry.Find(1)->RoleInfo[0].SupportMove.EasyPass, 1.0000001F);
}

TEST_F(Reading, InstructionBlocksAreSummedByRole) {
    Read("team_instruction", R"(
        - id: 1
          team_params: {DefXSpace: 9, def_start_y: 4}
          params:
            - {role: [], attack_range_x: [-10, 20], passing_risk: 7, easy_pass: 0.5, final_third_area: [1, 1, 1, 1, 1]}
            - {role: [ST, ST], attack_range_x: [5, 5], passing_area: [1, 2, 3]}
        - id: 2)");

    const TeamInstructionParams& params = tables.teamInstructionEntry.Find(1)->Params;
    // DefXSpace is not a known spelling and is passed over, so its field stays 0.
    EXPECT_THAT(params.TeamInstruction, FieldsAre(0, 4, 0, 0, 0));
    // An empty list of roles means all 17 of them.
    EXPECT_THAT(params.RoleInstruction, SizeIs(17));
    const RoleInstructionParams& striker = params.RoleInstruction.at("ST");
    // ST is named twice and its block counts twice, on top of the block for every role: -10 + 5 +
    // 5 = 0 and 20 + 5 + 5 = 30.
    EXPECT_THAT(std::pair(striker.AttackRangeXMin, striker.AttackRangeXMax), Pair(0, 30));
    EXPECT_THAT(striker.PassingArea, ElementsAre(2, 4, 6));
    // Blocks in the file do not carry over passing risk, easy pass or the final third, so 7, 0.5
    // and the ones leave no trace.
    EXPECT_THAT(std::pair(striker.PassingRisk, striker.EasyPass), Pair(0, 0));
    EXPECT_THAT(striker.FinalThirdArea, Each(0));
    EXPECT_THAT(tables.teamInstructionEntry.Find(2)->Params.RoleInstruction, IsEmpty());
}

TEST_F(Reading, AWholeSetOfRoleParamsKeepsWhatABlockDrops) {
    // Four values instead of five bring a warning and leave the area at zero, which is why the sum
    // below equals the second set.
    RoleInstructionParams sum({.FinalThirdArea = std::vector<uint32_t>{1, 2, 3, 4}});
    EXPECT_THAT(warnings.Take(), ElementsAre(StartsWith("Final third area must")));

    // Adding a set directly takes in the three values that the reader drops from a block.
    sum.ModifyParams(RoleInstructionParams(
        {.FinalThirdArea = std::vector<uint32_t>{1, 2, 3, 4, 5}, .PassingRisk = 7, .EasyPass = 0.5F}));
    EXPECT_THAT(sum.FinalThirdArea, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(std::pair(sum.PassingRisk, sum.EasyPass), Pair(7, 0.5F));
}

TEST_F(Reading, ItemsKeepTheirFileOrderAndFallBackToDefaults) {
    Read("items",
         "[{id: 9, type: uplevel, value: x, unique: TRUE}, {id: x, type: uplevel}, {id: 2, type: hat, value: "
         "+4}]");
    Read("equipments", "[{id: 5, params: [{attribute: first_touch, value: [1, 3]}, {attribute: walk}]}]");

    // 9 stays before 2, so the table is not sorted by id. The row whose id is x is left out.
    ASSERT_THAT(tables.itemEntry, ElementsAre(Key(9), Key(2)));
    const auto fieldsOf = [](const ItemEntry* item) {
        return std::tuple(item->Type, item->Value, item->Unique);
    };
    // A value that is no number becomes -1, and TRUE counts as true.
    EXPECT_EQ(fieldsOf(tables.itemEntry.Find(9)), std::tuple(ItemType::UPLEVEL, -1, true));
    // The unknown type hat becomes SIMULATION with an error in the log; the same word in
    // items-unique fails the file.
    EXPECT_EQ(fieldsOf(tables.itemEntry.Find(2)), std::tuple(ItemType::SIMULATION, 4, false));
    EXPECT_THAT(errors.Take(), SizeIs(1));
    // Missing levels are filled up with zeros to 20, and walk is left out because it has no
    // values.
    EXPECT_THAT(tables.equipmentEntry.Find(5)->Stats,
                ElementsAre(Pair(CatStatType::FIRST_TOUCH, std::array<uint32_t, 20>{1, 3})));
    // The number in the image name has at least two digits.
    EXPECT_EQ(tables.equipmentEntry.Find(5)->Image(), "equipment_05");
}

TEST_F(Reading, SpeakersHaveColoursAndASetOfActions) {
    const SkippedRows skipped = Read("character", R"(
        - {character: a, model: m, name: n, action: [wave, wave], msg_color: FF0000, name_bgcolor: 00FF0080}
        - {character: b, model: m, name: n, action: wave, msg_color: red, name_bgcolor: deep red})");

    // Six hex digits give a colour with full alpha; with eight, the last two are the alpha, 80
    // being 128 of 255.
    EXPECT_THAT(*tables.character.Find("a"), FieldsAre("a", "n", "m", ElementsAre("wave"), Color{1, 0, 0, 1},
                                                       Color{0, 1, 0, 128 / 255.0F}));
    // Colours that cannot be read become black for the message and transparent for the name's
    // background.
    EXPECT_THAT(*tables.character.Find("b"), FieldsAre("b", "n", "m", IsEmpty(), Color::BLACK, Color::CLEAR));
    EXPECT_THAT(skipped, ElementsAre("database/character: line 3: \"action\" is not a list"));
}

TEST_F(Reading, SmallTablesAreReshapedOnLoad) {
    Read("talent", "[{archetype: box_to_box, talent: {shooting: high, walk: none, dribble: HIGH}}]");
    Read("furnitures", "[{id: 1, type: table_decorate, size: [1, 2, 1]}]");
    Read("const", "{home_unlock_gold: 50, home_unlock_silver: 1000}");
    Read("arena", "{reward: {a: []}, leaderboard_reward: {z: [], b: []}}");
    Read("shop", "{iap: [{id: 1, product_id: p}, {id: 2, product_id: p}]}");

    // A talent of none is dropped, and the rest is ordered by name and not as in the file.
    EXPECT_THAT(*tables.talentEntry.Find(Archetype::BOX_TO_BOX),
                ElementsAre(Key("dribble"), Key("shooting")));
    // Sizes are doubled on load: 1, 2, 1 becomes 2, 4, 2.
    EXPECT_THAT(tables.furnitureEntry.Find(1)->Size, ElementsAre(2, 4, 2));
    EXPECT_EQ(tables.furnitureEntry.Find(1)->Type, FurnitureType::TABLE_DECORATE);
    // Silver comes before gold, whatever the order in the file.
    EXPECT_THAT(tables.buyRoomCosts,
                ElementsAre(CostData{CurrencyType::Silver, 1000}, CostData{CurrencyType::Gold, 50}));
    // The rewards come from the leaderboard's list, in file order; "a" from the other list does
    // not appear.
    EXPECT_THAT(tables.arena.Reward, ElementsAre(Key("z"), Key("b")));
    // Two entries share a product id, and the first is kept.
    EXPECT_EQ(tables.shopIapEntry.Find("p")->Id, 1U);
}

}  // namespace
}  // namespace qf::table
