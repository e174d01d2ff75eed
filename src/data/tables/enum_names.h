// The names of the game data's enumerators, as files and text keys spell them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/enums.h"

namespace qf {

/// The names of an enumeration, in the order of its values from FIRST_ENUMERATOR on.
template <typename Enum>
inline constexpr std::nullptr_t ENUM_NAMES = nullptr;

// The number of the first name in ENUM_NAMES. An enumeration that doesn't start at 0 needs its own
// specialisation, or its names shift against its values.
template <typename Enum>
inline constexpr int FIRST_ENUMERATOR = 0;
template <>
inline constexpr int FIRST_ENUMERATOR<FurnitureType> = static_cast<int>(FurnitureType::GROUND);

// A name's position is its value, so this list and the enumeration must change together: "ja" at
// position 2 stands for value 2. A name inserted in the middle renumbers those after it.
template <>
inline constexpr auto ENUM_NAMES<Language> = std::to_array<std::string_view>({"en", "th", "ja"});

// These names are in mixed case, so an exact lookup of "TICKET_SINGLE" fails here, though it
// succeeds for RewardTypeRaw.
template <>
inline constexpr auto ENUM_NAMES<CurrencyType> = std::to_array<std::string_view>({"Silver", "Gold", "Ticket_Single", "Ticket_Multi", "Ticket_Sweep", "Fusion", "None"});

// "MAX" is listed like the other names, so EnumFromName accepts it and callers must be ready for
// that value.
template <>
inline constexpr auto ENUM_NAMES<ItemType> = std::to_array<std::string_view>({"SIMULATION", "CONSUMABLE", "ASCENSION", "UPLEVEL", "MAX"});

template <>
inline constexpr auto ENUM_NAMES<UniqueType> = std::to_array<std::string_view>({"FORMATION", "INSTRUCTION", "OUTFIT", "COLOR", "BACKGROUND", "FOREGROUND", "HEADER", "FOOTER", "THEME", "MAX"});

// "DRIBBLE" and "DRIBBLING" are separate stats, at positions 2 and 16.
template <>
inline constexpr auto ENUM_NAMES<CatStatType> = std::to_array<std::string_view>({"PASSING", "FIRST_TOUCH", "DRIBBLE", "FINISHING", "INTERCEPT", "MARKING", "TACKLING", "SAVING", "WALK", "WALK_WITH_BALL", "COMPOSURE", "SHOOT_PRECISION", "STAMINA", "RECOVERY", "DIVE_SPEED", "SIDE_PROF", "DRIBBLING", "SHOOT_DISTANCE", "PASS_RISK", "MAX"});

template <>
inline constexpr auto ENUM_NAMES<Archetype> = std::to_array<std::string_view>({"TARGETMAN", "POACHER", "COMPLETE_FORWARD", "PRESSING_FORWARD", "INSIDE_FORWARD", "SPEED_WINGER", "TECHNICAL_WINGER", "DEFENSE_WINGER", "BALANCE", "DEFENSE_MIDFIELD", "BOX_TO_BOX", "TECHNICAL", "FULLBACK", "WINGBACK", "PLAYMAKER", "NORMAL_DEFENSE", "BALL_PLAYING", "SHOT_STOPPER", "SWEEPER", "GRUNT", "GRUNT_ENEMY", "NONE", "MAX"});

template <>
inline constexpr auto ENUM_NAMES<CatClass> = std::to_array<std::string_view>({"ST", "WF", "CM", "WB", "CB", "GK", "GRUNT", "MAX"});

template <>
inline constexpr auto ENUM_NAMES<RewardTypeRaw> = std::to_array<std::string_view>({"ITEM", "EQUIPMENT", "CAT", "GOLD_FREE", "SILVER", "TICKET_SINGLE", "TICKET_MULTI", "FUSION", "UNIQUE", "FURNITURE"});

template <>
inline constexpr auto ENUM_NAMES<TalentValue> = std::to_array<std::string_view>({"NONE", "VERY_HIGH", "HIGH", "LOW"});

template <>
inline constexpr auto ENUM_NAMES<FurnitureType> = std::to_array<std::string_view>({"GROUND", "TABLE", "TABLE_DECORATE", "CARPET", "WALL_DECORATE"});

/// The enumerator's name, or its number when the enumeration has no such value.
template <typename Enum>
std::string EnumName(Enum value) {
    const int number = static_cast<int>(value);
    // The subtraction is unsigned, so a value below the first enumerator wraps to a huge index and
    // the single comparison below rejects both ends. For Language, 1 gives "th" and 3 gives "3".
    const auto index = static_cast<std::size_t>(number) - FIRST_ENUMERATOR<Enum>;
    return index < ENUM_NAMES<Enum>.size() ? std::string(ENUM_NAMES<Enum>[index]) : std::to_string(number);
}

enum class LetterCase { EXACT, ANY };

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

// Compares the names in order and counts up from the first enumerator, so "ja" gives value 2. "JA"
// matches only with LetterCase::ANY, which lowers both sides. The plain number that EnumName
// writes for an unnamed value isn't read back and gives nullopt, as does an empty name.
template <typename Enum>
std::optional<Enum> EnumFromName(std::string_view name, LetterCase letterCase = LetterCase::EXACT) {
    int number = FIRST_ENUMERATOR<Enum>;
    for (const std::string_view candidate : ENUM_NAMES<Enum>) {
        if (letterCase == LetterCase::ANY ? ToLowerAscii(candidate) == ToLowerAscii(name) : candidate == name) {
            return static_cast<Enum>(number);
        }
        ++number;
    }
    return std::nullopt;
}

}  // namespace qf
