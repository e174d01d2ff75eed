// The collectible cats, their talents, and the speakers of the story.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/tables/enums.h"
#include "data/tables/keyed_table.h"
#include "engine/base/math.h"

namespace qf::table {

/// A body shape with the skins and faces it may wear.
struct CatAppearanceData {
    uint32_t Shape = 0;
    std::vector<uint32_t> Texture;
    std::vector<uint32_t> Face;
};

struct CatData {
    std::string Id;
    uint32_t Archetype = 0;
    std::vector<CatAppearanceData> Appearance;
};

/// An archetype's notable abilities, by name in alphabetical order.
using Talents = KeyedTable<std::string, TalentValue>;

/// From the number 0xRRGGBBAA.
inline Color ColorFromRgba(uint32_t rgba) {
    const auto byte = [rgba](int shift) { return static_cast<uint8_t>(rgba >> shift); };
    return Color::From({byte(24), byte(16), byte(8), byte(0)});
}

struct CharacterData {
    std::string Key;
    std::string Name;   ///< A text key.
    std::string Model;  ///< The key of the speaker's picture.
    std::set<std::string> Action;
    Color MessageColor;
    Color NameBGColor;
};

}  // namespace qf::table
