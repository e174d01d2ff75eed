/*
 * Reads the table of cat appearances from YAML and answers queries about it. `Initialize` loads
 * the text, parses it into a separate `Config` and swaps that in as a whole; until then queries
 * see the previous table, which is empty at first. Lookups by model search the list in file order,
 * and an absent value reads as 0.
 */
#include "characters/config/character_config.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/base/data_tree.h"

namespace qf {
namespace {

// A missing key or a null map gives a shared null node, so lookups can be chained without checks
// between them. Otherwise the reference points into `map`, which must outlive it.
const DataTree& Member(const DataTree& map, std::string_view key) {
    static const DataTree NOTHING;
    const DataTree* value = map.IsNull() ? nullptr : map.Find(key);
    return value != nullptr ? *value : NOTHING;
}

int IntOf(const DataTree& value) {
    return value.IsNull() ? 0 : static_cast<int>(value.AsInt());
}

float FloatOf(const DataTree& value) {
    return value.IsNull() ? 0 : value.AsFloat();
}

CharacterConfig::Character ReadCharacter(const DataTree& entry) {
    CharacterConfig::Character character;
    character.Model = IntOf(Member(entry, "model"));
    character.EmojiHeight = FloatOf(Member(entry, "emoji-height"));
    character.OutfitUV = IntOf(Member(entry, "outfit-uv"));
    // A count, not an id: 4 skins means that ids 0 to 3 exist. The faces below work the same way.
    character.Skins = IntOf(Member(entry, "skins"));
    character.Face = IntOf(Member(entry, "face"));
    character.Material = IntOf(Member(entry, "material"));
    for (const auto& [mesh, material] : Member(entry, "material-ex").Entries()) {
        character.MaterialEx[mesh] = IntOf(material);
    }
    return character;
}

}  // namespace

CharacterConfig::Config CharacterConfig::Config::Parse(std::string_view yaml) {
    const DataTree document = DataTree::Parse(yaml);
    Config config;
    for (const DataTree& entry : Member(document, "characters").Items()) {
        config.Characters.push_back(ReadCharacter(entry));
    }
    config.EmotionalFaces = IntOf(Member(document, "emotional-faces"));

    const DataTree& numbers = Member(document, "numbers");
    config.Numbers = {IntOf(Member(numbers, "count")), IntOf(Member(numbers, "colors"))};

    const DataTree& outfits = Member(document, "outfits");
    // The length of this list is also the number of outfits: four colours make outfits 0 to 3
    // valid, so a new outfit needs an entry here.
    for (const DataTree& color : Member(outfits, "color-number").Items()) {
        config.Outfits.ColorNumber.push_back(IntOf(color));
    }
    for (const DataTree& offset : Member(outfits, "offset-number").Items()) {
        config.Outfits.OffsetNumber.emplace_back(FloatOf(Member(offset, "x")), FloatOf(Member(offset, "y")));
    }
    return config;
}

void CharacterConfig::Initialize(Action callback, DatabaseUtility::OnFailure onFailure) {
    // Works in two stages: the call parses the text without touching this object, and the action
    // it returns stores the table and then tells the caller. If parsing throws, no action exists
    // and the old table stays.
    const auto parse = [this, callback = std::move(callback)](const std::string& text) -> Action {
        return [this, callback, parsed = Config::Parse(text)] {
            config = parsed;
            CallIfSet(callback);
        };
    };
    // A text that does not parse is reported under the file's key, as the tables are.
    DatabaseUtility::OnFailure onParseFailure;
    // Left empty when there is no handler, because a wrapper would call an empty function. It
    // copies `onFailure`, which is moved away at the end.
    if (onFailure) {
        onParseFailure = [onFailure](const std::string& message) {
            onFailure(std::string(ConfigFile) + ": " + message);
        };
    }
    const auto parseOnWorker = [this, parse, onParseFailure](std::string text) {
        DatabaseUtility::ReadData(this, std::bind_front(parse, std::move(text)), onParseFailure);
    };
    DatabaseUtility::LoadFile(ConfigFile, this, parseOnWorker, std::move(onFailure));
}

// Logs nothing, unlike `GetCharacterIndex`, so it suits a caller that only wants to test an id.
bool CharacterConfig::IsHaveModel(int id) const {
    return std::ranges::count(config.Characters, id, &Character::Model) > 0;
}

std::vector<int> CharacterConfig::ModelList() const {
    std::vector<int> models;
    for (const Character& character : config.Characters) {
        models.push_back(character.Model);
    }
    return models;
}

// The position in the file, not the model id: with models 3 and 7 listed, model 7 gives 1. If a
// model is listed twice, the first entry counts.
int CharacterConfig::GetCharacterIndex(int model) const {
    const auto found = std::ranges::find(config.Characters, model, &Character::Model);
    if (found == config.Characters.end()) {
        Log::Warning("cat model {} not found", model);
        return -1;
    }
    return static_cast<int>(found - config.Characters.begin());
}

// The reference points into the current table, which a later `Initialize` replaces, so it should
// not be kept.
const CharacterConfig::Character& CharacterConfig::EntryOf(int model) const {
    static const Character UNKNOWN;
    const int index = GetCharacterIndex(model);
    return index >= 0 ? config.Characters[index] : UNKNOWN;
}

Vec2 CharacterConfig::GetOutfitOffset(int uv) const {
    const std::vector<Vec2>& offsets = config.Outfits.OffsetNumber;
    return uv >= 0 && uv < std::ssize(offsets) ? offsets[uv] : Vec2();
}

}  // namespace qf
