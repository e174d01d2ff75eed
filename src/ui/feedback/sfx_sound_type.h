// The sound effects that the game plays by kind.
#pragma once

namespace qf::SoundFxPlayerEx {

enum class SfxSoundType {
    BallDefense,
    BallDribble,
    BallFall,
    BallGoal,
    BallKick,
    BallMiss,
    BallTackle,
    BallWalk,
    CatHappy1,
    CatHappy2,
    CatLobby1,
    CatLobby2,
    CatLobby3,
    CatSleep1,
    CatSleep2,
    EndGame,
    FadeIn,
    FadeOut,
    HalfGame,
    MatchLose,
    MatchTeam,
    MatchWin,
    SaveScreen,
    StartGame,
    TackleSuccess,
    GainExp,
    GainLevel,
};

}  // namespace qf::SoundFxPlayerEx
