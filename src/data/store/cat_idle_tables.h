// The idle animations of the cats in the house, and the sounds that go with each kind.
#pragma once

#include <array>
#include <set>

#include "ui/feedback/sfx_sound_type.h"

namespace qf {

enum class PlayerIdle {
    IDLE_1,
    IDLE_2,
    WAITING_1,
    WAITING_2,
    WAITING_3,
    WAITING_4,
    WAITING_5,
    WAITING_6,
    IDLE_BALL_1,
    IDLE_BALL_2,
    IDLE_BALL_3,
    IDLE_BALL_4
};

namespace Qen::Const {

using CatSfx = SoundFxPlayerEx::SfxSoundType;

inline const std::set CAT_LOBBY_IDLE{PlayerIdle::IDLE_1, PlayerIdle::IDLE_2};
inline constexpr std::array CAT_LOBBY_SFX{CatSfx::CatLobby1, CatSfx::CatLobby2, CatSfx::CatLobby3};

inline const std::set CAT_SLEEP_IDLE{PlayerIdle::WAITING_4, PlayerIdle::WAITING_5, PlayerIdle::WAITING_6};
inline constexpr std::array CAT_SLEEP_SFX{CatSfx::CatSleep1, CatSfx::CatSleep2};

inline const std::set CAT_HAPPY_IDLE{PlayerIdle::WAITING_1, PlayerIdle::WAITING_2, PlayerIdle::WAITING_3};
inline constexpr std::array CAT_HAPPY_SFX{CatSfx::CatHappy1, CatSfx::CatHappy2};

inline constexpr std::array CAT_WELCOME_SFX = CAT_LOBBY_SFX;

}  // namespace Qen::Const
}  // namespace qf
