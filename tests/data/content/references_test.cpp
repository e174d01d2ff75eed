// Every id, text key and asset that the game's own tables name must exist.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "data/formulas/cat_classes.h"
#include "data/tables/enum_text.h"
#include "engine/assets/assets.h"
#include "tests/net/support/log_lines.h"
#include "tests/support/game_data/game_data.h"

namespace qf {
namespace {

using namespace testing;
using namespace table;

/// Walks the tables, and collects what they name outside themselves and the ids that lead nowhere.
class References {
public:
    // All the collecting happens here, and the tests then read the three public sets. AddRewards
    // also checks quantities on the way, so building this object can itself fail the running test.
    explicit References(const Tables& tables) : tables(tables) {
        AddWorlds();
        AddInventory();
        AddUniques();
        AddCats();
        AddHouse();
        AddShop();
        AddProgression();
    }

    // Sets, so a key that many rows share is looked up and reported once.
    std::set<std::string> texts;
    std::set<std::string> assets;
    std::set<std::string> danglingIds;

private:
    // type_identity_t takes the id out of template deduction: Key comes from the table alone, and
    // the id converts to it.
    template <class Key, class Row>
    void Need(const KeyedTable<Key, Row>& rows, std::type_identity_t<Key> id, std::string_view kind) {
        if (!rows.Contains(id)) {
            danglingIds.insert(fmt::format("{} {}", kind, id));
        }
    }

    // The name may be text or a number, as both are formatted into the key: folder "theme" and
    // value 3 give "theme/3".
    void AddAsset(std::string_view folder, const auto& name) {
        assets.insert(fmt::format("{}/{}", folder, name));
    }

    void AddRow(const auto& row, std::string_view folder) {
        texts.insert({row.Name(), row.Description()});
        AddAsset(folder, row.Image());
    }

    // Reward ids are stored as text. Items, equipment, uniques and furniture are looked up by
    // number, cats by the text itself. Text that is not a number becomes 0 and is then reported as
    // a dangling id, unless the table has a row 0. Other reward types have only their quantity
    // checked.
    void AddRewards(const std::vector<Reward>& rewards) {
        for (const Reward& reward : rewards) {
            const auto number = static_cast<uint32_t>(std::atoi(reward.Id.c_str()));
            if (reward.Type == RewardTypeRaw::ITEM) {
                Need(tables.itemEntry, number, "item");
            } else if (reward.Type == RewardTypeRaw::EQUIPMENT) {
                Need(tables.equipmentEntry, number, "equipment");
            } else if (reward.Type == RewardTypeRaw::UNIQUE) {
                Need(tables.itemUniqueEntry, number, "unique");
            } else if (reward.Type == RewardTypeRaw::FURNITURE) {
                Need(tables.itemFurnitureEntry, number, "furniture item");
            } else if (reward.Type == RewardTypeRaw::CAT) {
                Need(tables.catData, reward.Id, "cat");
            }
            EXPECT_GT(reward.Quantity, 0) << reward.Id;
        }
    }

    void AddPlayer(const PlayerData& player) {
        AddAsset("cats/characters/models", player.CatAppearance.shape);
        texts.insert(Utility::GetArhetypeText(static_cast<Archetype>(player.Archetype)));
        for (const PlayerEquipment& piece : player.Equipments) {
            Need(tables.equipmentEntry, piece.id, "equipment");
        }
    }

    void AddStage(const StageData& stage, const WorldEntry& world) {
        // These keys are built from the stage's id and stand in no table column, so renaming a
        // stage means renaming its three texts.
        texts.insert({"map_" + stage.Id, "map_description_" + stage.Id, "team_name_" + stage.Id});
        AddAsset("maps/stage", stage.Image);
        // A stage with stadium 0 uses the stadium of its world.
        AddAsset("stadiums", stage.Stadium != 0 ? stage.Stadium : world.Stadium);
        AddRewards(stage.FirstReward.Rewards);
        // Only the rewards listed for display are checked for repeated wins.
        AddRewards(stage.RepeatReward.DisplayRewards);
        Need(tables.formationEntry, stage.OpponentData.Formation, "formation");
        for (const uint32_t id : stage.OpponentData.Instruction) {
            Need(tables.teamInstructionEntry, id, "instruction");
        }
        for (const PlayerData& player : stage.OpponentData.Players) {
            AddPlayer(player);
        }
    }

    void AddWorlds() {
        for (const auto& [id, world] : tables.worldEntry) {
            texts.insert("world_" + id);
            // One Bg value names two pictures, so both folders need a file for it.
            AddAsset("maps/bg", world.Bg);
            AddAsset("maps/world", world.Bg);
            for (const StageData& stage : world.StageData) {
                AddStage(stage, world);
            }
        }
    }

    void AddInventory() {
        for (const auto& [id, item] : tables.itemEntry) {
            AddRow(item, "items");
        }
        // This walk checks the art and texts of each piece of equipment, while the fusion groups
        // below only list ids, which must lead back to this table.
        for (const auto& [id, equipment] : tables.equipmentEntry) {
            AddRow(equipment, "equipments");
        }
        for (const EquipmentFusionRateData& group : tables.equipmentFusionRate.Rate) {
            for (const uint32_t id : group.Equipments) {
                Need(tables.equipmentEntry, id, "equipment");
            }
        }
    }

    void AddUniques() {
        for (const auto& [id, unique] : tables.itemUniqueEntry) {
            AddRow(unique, "items");
            if (unique.Type == UniqueType::FORMATION) {
                // The same value is the key of two tables, and a formation needs its row in both.
                Need(tables.formationEntry, static_cast<uint32_t>(unique.Value), "formation");
                Need(tables.formationLayout, unique.Value, "layout");
            } else if (unique.Type == UniqueType::INSTRUCTION) {
                Need(tables.teamInstructionEntry, static_cast<uint32_t>(unique.Value), "instruction");
            } else if (unique.Type == UniqueType::THEME) {
                AddAsset("theme", unique.Value);
            } else if (unique.Type >= UniqueType::BACKGROUND) {
                AddAsset("badges/" + ToLowerAscii(EnumName(unique.Type)), unique.Image());
            }
        }
    }

    void AddCats() {
        // The default player is kept apart from catData, so the loop below would not reach it.
        AddPlayer(tables.defaultPlayer);
        for (const auto& [id, cat] : tables.catData) {
            texts.insert(Utility::GetArhetypeText(static_cast<Archetype>(cat.Archetype)));
            for (const CatAppearanceData& look : cat.Appearance) {
                AddAsset("cats/characters/models", look.Shape);
            }
        }
        for (const auto& [archetype, talents] : tables.talentEntry) {
            // The talent's name completes the text key, and its value is not checked here.
            for (const auto& [name, value] : talents) {
                texts.insert("stat_" + name);
            }
        }
        for (std::size_t stat = 0; stat < CAT_STAT_COUNT; ++stat) {
            texts.insert(Utility::GetCatStatName(static_cast<CatStatType>(stat)));
        }
    }

    void AddHouse() {
        for (const auto& [id, item] : tables.itemFurnitureEntry) {
            AddRow(item, "items");
            // The inventory item and the furniture piece have separate ids: the item's Value leads
            // to the piece.
            Need(tables.furnitureEntry, static_cast<uint32_t>(item.Value), "furniture");
        }
        for (const auto& [id, piece] : tables.furnitureEntry) {
            AddAsset("furnitures/model", id);
            const FurniturePlaySfx& sfx = piece.InteractSfx;
            for (const std::string& sound : {sfx.TransitionInSfx, sfx.PlaySfx, sfx.TransitionOutSfx}) {
                // An empty name means that this phase has no sound. Without the check the set
                // would hold the key "sounds/", which names no sound.
                if (!sound.empty()) {
                    AddAsset("sounds", sound);
                }
            }
            // A generator needs both a row in its table and an icon named by its id.
            for (const FurnitureData::HomeGenerate& gen : piece.Gen) {
                Need(tables.homeGenEntry, gen.id, "generator");
                AddAsset("home-gen/icons", gen.id);
            }
        }
    }

    void AddShop() {
        for (const auto& [id, box] : tables.gachaEntry) {
            texts.insert(box.Title);
            // The box picture takes its name from the row, the small icon from the box's id.
            AddAsset("gachas", box.Image());
            AddAsset("gacha-icons", id);
            for (const GachaRate& group : box.Rate) {
                AddRewards(group.Reward);
            }
        }
        for (const std::string& product : tables.iapData.consumable) {
            Need(tables.shopIapEntry, product, "product");
        }
        for (const auto& [product, row] : tables.shopIapEntry) {
            // The title is asked for by the row's numeric Id, not by the product name that keys
            // the table.
            texts.insert(test::GameDatabase().GetShopTitle(static_cast<int>(row.Id)));
        }
        for (const auto& [type, currency] : tables.currencyEntry) {
            texts.insert({test::GameDatabase().GetCurrencyNameKey(type),
                          test::GameDatabase().GetCurrencyUnitKey(type)});
        }
    }

    void AddProgression() {
        // Daily and weekly missions have the same shape, so one loop covers both. Missions with
        // the same condition type share one text.
        for (const MissionStruct& period : {tables.missionEntry.Daily, tables.missionEntry.Weekly}) {
            for (const MissionDetail& mission : period.Mission) {
                texts.insert("mission_" + mission.Cond.Type);
            }
            for (const MissionReward& tier : period.Reward) {
                AddRewards(tier.Reward);
            }
        }
        for (const auto& [band, rewards] : tables.arena.Reward) {
            texts.insert("arena_reward_" + band);
            AddRewards(rewards);
        }
        for (const auto& [key, speaker] : tables.character) {
            // The speaker's name is itself a text key and takes no prefix.
            texts.insert(speaker.Name);
            AddAsset("model", speaker.Model);
        }
        for (const Tutorial& tutorial : tables.tutorialList) {
            for (const TutorialAction& action : tutorial.Action) {
                // Message and speaker are both optional in a tutorial step, so empty ones are
                // passed over and not reported as missing.
                if (!action.Message.empty()) {
                    texts.insert(action.Message);
                }
                if (!action.Character.empty()) {
                    Need(tables.character, action.Character, "speaker");
                }
            }
        }
    }

    const Tables& tables;
};

TEST(GameTables, LoadWithoutASkippedRowOrAComplaint) {
    // Both recorders are created before the load, so that they hear what it logs.
    test::LogLines warnings(LogType::Warning);
    test::LogLines errors(LogType::Error);
    SkippedRows skipped;
    // The tables themselves are dropped: only the skipped rows and the log lines matter here.
    LoadTables(TextFromFolder(test::BundledFolder()), &skipped);
    EXPECT_THAT(skipped, IsEmpty());
    EXPECT_THAT(warnings.Take(), IsEmpty());
    EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST(GameTables, EveryIdResolves) {
    EXPECT_THAT(References(test::GameDatabase().GetTables()).danglingIds, IsEmpty());
}

TEST(GameTables, EveryTextExistsInEveryLanguage) {
    const References references(test::GameDatabase().GetTables());
    for (const Language language : {Language::en, Language::th, Language::ja}) {
        const TableFile file = TextFile(language);
        // A fresh object for each language, so that a key read from one file cannot hide its
        // absence from another.
        Tables read;
        file.Read(TextFromFolder(test::BundledFolder())(file.key).value(), read);
        // Starts with every key that is needed and removes those the file has, so a failure lists
        // exactly the missing ones.
        std::set<std::string> missing = references.texts;
        std::erase_if(missing, [&](const std::string& key) { return read.text.contains(key); });
        EXPECT_THAT(missing, IsEmpty()) << file.key;
    }
}

TEST(GameTables, EveryAssetExists) {
    const FolderSource bundled(test::BundledFolder());
    std::string missing;
    for (const std::string& key : References(test::GameDatabase().GetTables()).assets) {
        // Gathers the missing keys into one string, so that a single failure names them all.
        missing += bundled.Has(key) ? "" : key + " ";
    }
    EXPECT_EQ(missing, "");
}

/// The shop rows and the tutorial's picture pages name their art through a text, so that each language can
/// have its own: every such text, in every language, must name art of its own, never the family's stand-in.
TEST(GameTables, EveryPictureThatATextNamesExists) {
    const FolderSource bundled(test::BundledFolder());
    const Tables& tables = test::GameDatabase().GetTables();
    for (const Language language : {Language::en, Language::th, Language::ja}) {
        const TableFile file = TextFile(language);
        Tables read;
        file.Read(TextFromFolder(test::BundledFolder())(file.key).value(), read);
        std::set<std::string> wanted;
        for (const auto& [key, text] : read.text) {
            if (key.starts_with("shop_image_")) {
                // The text's value is the picture's name: a "shop_image_" text that reads "box"
                // asks for "shops/box".
                wanted.insert("shops/" + text);
            }
        }
        for (const Tutorial& tutorial : tables.tutorialList) {
            for (const TutorialAction& action : tutorial.Action) {
                if (action.Type == "image" && !action.Bg.empty()) {
                    // Stops the test here with the key's name, as the at() below would throw on a
                    // missing one.
                    ASSERT_TRUE(read.text.contains(action.Bg)) << action.Bg << " in " << file.key;
                    wanted.insert("tutorial/" + read.text.at(action.Bg));
                }
            }
        }
        // Guards against an empty pass: if no tutorial page were recognised as a picture, nothing
        // would be missing.
        ASSERT_THAT(wanted, Contains(StartsWith("tutorial/")));
        std::set<std::string> missing;
        for (const std::string& key : wanted) {
            // A file named "default" does exist in such a folder, so its presence alone would not
            // show that the text names the wrong picture.
            if (!bundled.Has(key) || key.ends_with("/default")) {
                missing.insert(key);
            }
        }
        EXPECT_THAT(missing, IsEmpty()) << file.key;
    }
}

}  // namespace
}  // namespace qf
