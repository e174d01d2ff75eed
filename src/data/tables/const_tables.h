// The small fixed tables of Qen::Const: fusion costs, and what every player has without owning it.
#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "match_engine/const.h"
#include "match_engine/vector3.h"
#include "net/wire/records.h"

namespace qf::Qen::Const {

inline const Vector3 ONE_THIRD_POS{0, -ONE_THIRD_Y, 0};
inline const Vector3 FINAL_THIRD_POS{0, -FINAL_THIRD_Y, 0};

/// By the rank that the fusion reaches.
inline const std::map<int, int> FUSION_COST{
    {2, 750},  {3, 1500},  {4, 2250},  {5, 3000},  {6, 3750},  {7, 4500},  {8, 5250},
    {9, 6000}, {10, 6750}, {11, 7500}, {12, 8250}, {13, 9000}, {14, 9750}, {15, 10500},
};

/// From the formation's id to its unique's.
inline const std::map<uint32_t, uint32_t> FORMATION_DEFAULT{{1, 3101}, {2, 3102}, {3, 3103}};
inline constexpr uint32_t DEFAULT_FORMATION_SLOT = DEFAULT_ITEM_SLOT + 3101;
inline constexpr std::array<uint32_t, 2> OUTFIT_DEFAULT{4000, 4001};
/// From the theme's id to its unique's.
inline const std::map<uint32_t, uint32_t> DEFAULT_THEME{{1, 9001}};

inline constexpr wire::UserBadge DEFAULT_ALIEN_BADGE{
    .background = 6101, .background_color = 6001, .foreground = 6202, .foreground_color = 6002};
inline constexpr wire::UserBadge DEFAULT_PLAYER_BADGE{
    .background = 6103, .background_color = 6001, .foreground = 6203, .foreground_color = 6002};

}  // namespace qf::Qen::Const
