// The enumerations of the game data. Their numbers are stored in files and sent to the server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qf {

/// th is the default; a value's name is also the name of its text file.
enum class Language { en, th, ja };

/// The default language for a number that names none.
constexpr Language KnownLanguage(Language language) {
    return language >= Language::en && language <= Language::ja ? language : Language::th;
}

enum class CurrencyType { Silver, Gold, Ticket_Single, Ticket_Multi, Ticket_Sweep, Fusion, None };

enum class ItemType { SIMULATION, CONSUMABLE, ASCENSION, UPLEVEL, MAX };

enum class UniqueType {
    FORMATION,
    INSTRUCTION,
    OUTFIT,
    COLOR,
    BACKGROUND,
    FOREGROUND,
    HEADER,
    FOOTER,
    THEME,
    MAX
};

/// A position in a cat's stat array.
enum class CatStatType {
    PASSING,
    FIRST_TOUCH,
    DRIBBLE,
    FINISHING,
    INTERCEPT,
    MARKING,
    TACKLING,
    SAVING,
    WALK,
    WALK_WITH_BALL,
    COMPOSURE,
    SHOOT_PRECISION,
    STAMINA,
    RECOVERY,
    DIVE_SPEED,
    SIDE_PROF,
    DRIBBLING,
    SHOOT_DISTANCE,
    PASS_RISK,
    MAX
};

enum class Archetype {
    TARGETMAN,
    POACHER,
    COMPLETE_FORWARD,
    PRESSING_FORWARD,
    INSIDE_FORWARD,
    SPEED_WINGER,
    TECHNICAL_WINGER,
    DEFENSE_WINGER,
    BALANCE,
    DEFENSE_MIDFIELD,
    BOX_TO_BOX,
    TECHNICAL,
    FULLBACK,
    WINGBACK,
    PLAYMAKER,
    NORMAL_DEFENSE,
    BALL_PLAYING,
    SHOT_STOPPER,
    SWEEPER,
    GRUNT,
    GRUNT_ENEMY,
    NONE,
    MAX
};

enum class CatClass { ST, WF, CM, WB, CB, GK, GRUNT, MAX };

/// The role family shown on a cat and on a formation position.
enum class RoleBadge { NONE, GK, CB, WB, CM, WM, ST };

enum class Rarity { Normal, Rare, SuperRare, UltraRare };

enum class RewardTypeRaw {
    ITEM,
    EQUIPMENT,
    CAT,
    GOLD_FREE,
    SILVER,
    TICKET_SINGLE,
    TICKET_MULTI,
    FUSION,
    UNIQUE,
    FURNITURE
};

enum class TalentValue { NONE, VERY_HIGH, HIGH, LOW };

enum class FurnitureType { GROUND = 1, TABLE, TABLE_DECORATE, CARPET, WALL_DECORATE };

inline constexpr std::size_t CAT_STAT_COUNT = static_cast<std::size_t>(CatStatType::MAX);

/// A cat's abilities, indexed by CatStatType.
using CatStats = std::vector<uint32_t>;

/// Throws when the array is too short to have the stat.
inline uint32_t StatOf(const CatStats& stats, CatStatType stat) {
    return stats.at(static_cast<std::size_t>(stat));
}

}  // namespace qf
