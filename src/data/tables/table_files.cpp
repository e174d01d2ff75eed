/*
 * Loads the static game tables by running an ordered list of steps, each of which names YAML files
 * by key and pairs them with a reader that fills a shared Tables value. A step is called with what
 * earlier steps loaded, which is how the stage files get their names from the worlds. LoadTables
 * drives the steps one after another and asks a TextByKey for the text of each file. A missing
 * file or an exception from a reader ends the load as a TableError, while rows left out come back
 * as notes.
 */
#include "data/tables/table_files.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "data/tables/enum_text.h"
#include "data/tables/reading/readers.h"

namespace qf::table {
namespace {

const std::string PrefixPath = "database/";
const std::string ConfigPath = "configs/";
const std::string StagesFolderPath = "database/maps/";

using Reader = std::function<void(const Document&, Tables&)>;

TableFile File(std::string key, Reader reader) {
    return {std::move(key),
            [reader = std::move(reader)](const std::string& text, Tables& tables, SkippedRows& skipped) {
                reader(Document{YAML::Load(text), skipped}, tables);
            }};
}

// The file is fixed when the list is built, so the tables loaded so far play no part in it.
LoadStep Step(std::string key, Reader reader) {
    return [file = File(std::move(key), std::move(reader))](const Tables&) { return std::vector{file}; };
}

// Needs the worlds, so its step has to follow "maps"; before it the loop would find no worlds and
// name no files. A world whose Path is "w1" gives the key "database/maps/w1".
std::vector<TableFile> StageFiles(const Tables& loaded) {
    std::vector<TableFile> files;
    for (const auto& entry : loaded.worldEntry) {
        files.push_back(File(StagesFolderPath + entry.second.Path,
                             [id = entry.first](const Document& document, Tables& tables) {
                                 ReadStages(document, *tables.worldEntry.Find(id));
                             }));
    }
    return files;
}

LoadStep TextStep(std::function<Language()> getLanguage) {
    // The language is asked for when the step runs, not when the list is built. An unset function
    // gives a step with no files.
    return [getLanguage = std::move(getLanguage)](const Tables&) {
        return getLanguage ? std::vector{TextFile(getLanguage())} : std::vector<TableFile>{};
    };
}

}  // namespace

SkippedRows TableFile::Read(const std::string& text, Tables& tables) const {
    SkippedRows skipped;
    try {
        // The reader writes straight into the tables, so what it filled before an exception stays
        // there; the caller must drop the tables or accept a part-filled one.
        reader(text, tables, skipped);
    } catch (const std::exception& error) {
        throw TableError(key, error.what());
    }
    for (std::string& note : skipped) {
        note = key + ": " + note;
    }
    return skipped;
}

std::vector<LoadStep> LoadSteps(std::function<Language()> getLanguage) {
    return {
        Step(ConfigPath + "iap", ReadIAPData),
        Step(PrefixPath + "shop", ReadShopData),
        Step(PrefixPath + "shop-title-platform", ReadShopTitlePlatform),
        Step(PrefixPath + "maps", ReadWorlds),
        StageFiles,
        Step(PrefixPath + "equipments", ReadEquipment),
        Step(PrefixPath + "items", ReadItems),
        Step(PrefixPath + "gacha", ReadGacha),
        Step(PrefixPath + "default_player", ReadDefaultPlayer),
        Step(PrefixPath + "formation", ReadFormations),
        Step(PrefixPath + "team_instruction", ReadTeamInstructions),
        TextStep(std::move(getLanguage)),
        Step(PrefixPath + "cats", ReadCats),
        Step(PrefixPath + "mission", ReadMissions),
        Step(PrefixPath + "arena", ReadArena),
        Step(PrefixPath + "const", ReadConst),
        Step(PrefixPath + "formation_layout", ReadFormationLayouts),
        Step(PrefixPath + "currency", ReadCurrencies),
        Step(PrefixPath + "equipment-fusion", ReadEquipmentFusion),
        Step(PrefixPath + "items-unique", ReadUniques),
        Step(PrefixPath + "tutorial", ReadTutorials),
        Step(PrefixPath + "character", ReadCharacters),
        Step(PrefixPath + "furnitures", ReadFurniture),
        Step(PrefixPath + "home-gen", ReadHomeGenerators),
        Step(PrefixPath + "talent", ReadTalents),
        Step(PrefixPath + "items-furniture", ReadFurnitureItems),
    };
}

TableFile FallbackTextFile(Language language) {
    return File(fmt::format("localize/{0}/{0}", EnumName(language)), ReadText);
}

TableFile TextFile(Language language) {
    return File(PrefixPath + FallbackTextFile(language).key, ReadText);
}

Tables LoadTables(const TextByKey& textByKey, SkippedRows* skipped) {
    Tables tables;
    // Each step is called after the files of the one before it have been read, which StageFiles
    // relies on.
    for (const LoadStep& step : LoadSteps()) {
        for (const TableFile& file : step(tables)) {
            const std::optional<std::string> text = textByKey(file.key);
            if (!text) {
                throw TableError(file.key, "file not found");
            }
            const SkippedRows notes = file.Read(*text, tables);
            if (skipped) {
                skipped->insert(skipped->end(), notes.begin(), notes.end());
            }
        }
    }
    return tables;
}

TextByKey TextFromFolder(std::string folder) {
    return [folder = std::move(folder)](const std::string& key) -> std::optional<std::string> {
        // A world's row names its stage file, and must not lead out of the folder.
        if (key.find("..") != std::string::npos) {
            return std::nullopt;
        }
        const std::ifstream file(fmt::format("{}/{}.yaml", folder, key), std::ios::binary);
        if (!file) {
            return std::nullopt;
        }
        std::ostringstream text;
        // An empty file yields an empty text, not nullopt, so it counts as found and goes on to
        // the reader.
        text << file.rdbuf();
        return std::move(text).str();
    };
}

}  // namespace qf::table
