// Reads the cat templates, their talents, the story's speakers and the localised text.
#include "data/tables/reading/by_hand.h"
#include "data/tables/reading/readers.h"
#include "data/tables/reading/typed.h"

namespace qf::table {

namespace {

// Each name serves twice: as the key read from the file and as the key under which the talent is
// stored.
constexpr std::array TALENT_NAMES{"dive_speed", "dribble", "finishing", "first_touch", "intercept",
                                  "marking",    "passing", "precision", "saving",      "shooting",
                                  "speed",      "stamina", "tackling",  "walk",        "walk_with_ball"};

struct TalentType {
    Talents notable;
};

struct TalentData {
    // Value-initialised, so it starts as TARGETMAN, the first enumerator, and not as NONE.
    Archetype archetype{};
    TalentType talent;
};

void Describe(RecordFields& fields, TalentType& row) {
    for (const char* name : TALENT_NAMES) {
        // Starts again from NONE for each name, so no value carries over from the talent before
        // it. Talents that end as NONE are not stored.
        TalentValue value = TalentValue::NONE;
        fields(name, value);
        if (value != TalentValue::NONE) {
            row.notable.TryAdd(name, value);
        }
    }
}

void Describe(RecordFields& fields, TalentData& row) {
    fields("archetype", row.archetype);
    fields.Required("talent", row.talent);
}

/// RRGGBB or RRGGBBAA; anything else counts as the number 0.
Color ParseColor(const std::string& text) {
    constexpr std::size_t RGB_DIGITS = 6;
    constexpr int HEXADECIMAL = 16;
    uint32_t number = 0;
    const char* last = text.data() + text.size();
    // Text that is hexadecimal only at its start must be reset: "12G" stops at the G with 0x12
    // already in `number`. Empty or overflowing text does reach the end, but from_chars then
    // leaves `number` at 0.
    if (std::from_chars(text.data(), last, number, HEXADECIMAL).ptr != last) {
        number = 0;
    }
    // Up to six digits get a full alpha byte: "FF8000" becomes 0xFF8000FF. Longer text is taken to
    // hold its alpha already. Unreadable text therefore gives 0x000000FF when short and 0 when
    // longer than six characters.
    return ColorFromRgba(text.size() <= RGB_DIGITS ? number << 8 | 0xFF : number);
}

}  // namespace

static void Describe(RecordFields& fields, CatAppearanceData& row) {
    fields("shape", row.Shape);
    fields("texture", row.Texture);
    fields("face", row.Face);
}

static void Describe(RecordFields& fields, CatData& row) {
    fields.Required("id", row.Id);
    fields("archetype", row.Archetype);
    fields("appearance", row.Appearance);
}

void ReadCats(const Document& document, Tables& tables) {
    ReadKeyed(document, Keys::LENIENT, &CatData::Id, tables.catData);
}

void ReadTalents(const Document& document, Tables& tables) {
    for (const YAML::Node& row : Elements(document.root)) {
        const auto data = ReadTyped<TalentData>(row, Keys::LENIENT);
        AddRow(tables.talentEntry, data.archetype, data.talent.notable, row);
    }
}

void ReadCharacters(const Document& document, Tables& tables) {
    // A missing key drops one speaker, because ForEachRow catches MissingValue. A repeated
    // speaker, or an action that is not a single value, goes through Reject and ends the file.
    ForEachRow(document, document.root, [&](const YAML::Node& row) {
        CharacterData speaker;
        speaker.Key = Require<std::string>(row, "character");
        speaker.Model = Require<std::string>(row, "model");
        speaker.Name = Require<std::string>(row, "name");
        speaker.MessageColor = ParseColor(Require<std::string>(row, "msg_color"));
        speaker.NameBGColor = ParseColor(Require<std::string>(row, "name_bgcolor"));
        if (const YAML::Node actions = Require(row, "action"); actions.IsSequence()) {
            const std::vector<std::string> names = Scalars<std::string>(actions);
            speaker.Action = {names.begin(), names.end()};
        } else {
            // The speaker stays, with no actions; the content check still hears of it.
            document.skipped.push_back(AtLine(actions, "\"action\" is not a list"));
        }
        AddRow(tables.character, speaker.Key, speaker, row);
    });
}

void ReadText(const Document& document, Tables& tables) {
    // A null or scalar root has no entries to walk and would otherwise pass as a table without
    // texts.
    if (!document.root.IsMap()) {
        Reject(document.root, "expected a mapping");
    }
    for (const auto& entry : document.root) {
        // A key without a value is kept as an empty text, whereas Child would treat it as absent.
        const std::string text = entry.second.IsNull() ? "" : Scalar<std::string>(entry.second);
        if (!tables.text.emplace(Scalar<std::string>(entry.first), text).second) {
            Reject(entry.first, "the key is repeated");
        }
    }
}

}  // namespace qf::table
