/*
 * Plays story and arena matches from the server's messages. A start message is turned into a
 * Fixture, NewHalf fills in what both halves share, and StartFirstHalf or StartSecondHalf adds the
 * score and the callbacks before the simulation begins. When a half ends its result is sent back,
 * and later messages open the team management or start the second half with the score they carry.
 * Story and arena share this path; the PlayMode held in the callbacks picks the message to send
 * and the lobby window to return to.
 */
#include "app/game.h"
#include "core/state/lookups.h"
#include "core/state/window_controller.h"
#include "data/tables/const_tables.h"
#include "match/hud/giveup.h"
#include "net/client/network_helper.h"

namespace qf {
namespace {

constexpr const char* FIRST_HALF = "first_half";
constexpr const char* SECOND_HALF = "second_half";

void SendPlaySecondHalf(PlayMode mode, const SetupTeamData& team) {
    // The choice is between two function pointers, so the story and arena senders must keep the
    // same signature. The same holds for the other senders picked this way below.
    const auto send =
        mode == PlayMode::Story ? NetworkHelper::SendPlay2ndHalf : NetworkHelper::SendPlayArena2ndHalf;
    send(team.Players, team.Formation, team.Instructions, team.Items);
}

/// The first built-in formation stands in for one that the player does not have.
uint32_t FormationSlot(uint32_t id) {
    // Kept signed until it is tested: a missing formation gives a negative slot, and -1 cast
    // directly would become 4294967295.
    const int slot = Utility::GetSlotFromRawData(UniqueType::FORMATION, id);
    return slot >= 0 ? static_cast<uint32_t>(slot) : Qen::Const::DEFAULT_FORMATION_SLOT;
}

/// One that the player does not have is left out.
std::vector<uint32_t> InstructionSlots(const std::vector<uint32_t>& ids) {
    std::vector<uint32_t> slots;
    for (const uint32_t id : ids) {
        // Slot 0 is valid, hence the test for >= 0. If ids 7, 9 and 12 have the slots 0, -1 and 3,
        // the result is {0, 3}: the order is kept, but the list may be shorter than the input.
        if (const int slot = Utility::GetSlotFromRawData(UniqueType::INSTRUCTION, id); slot >= 0) {
            slots.push_back(static_cast<uint32_t>(slot));
        }
    }
    return slots;
}

}  // namespace

// Does more than build the fixture: for a known stage it also records the stage in gameState. Code
// that just needs the name should call StoryTitle, which changes nothing.
Game::Fixture Game::EnterStoryStage(uint32_t stage) {
    // A copy, so the name stays the same while SetCurrentPlayingMap changes gameState.
    const std::string map = gameState.CurrentMap;
    const Database::WorldEntry& world = database.GetWorld(map);
    // A stage that this version's data lacks is still played, under the story's general names, and is not
    // remembered as the stage to try again.
    if (stage >= world.StageData.size()) {
        Log::Error("there is no stage {} in world {}", stage, map);
        return {.mode = PlayMode::Story,
                .title = StoryTitle(stage),
                .description = LocalizedString("map_description_"),
                .opponent = database.GetText("team_name_"),
                .stadium = world.Stadium};
    }
    gameState.SetCurrentPlayingMap(map, static_cast<int>(stage));
    // The stage's Id completes the text keys: an Id of "1_2" leads to "map_1_2",
    // "map_description_1_2" and "team_name_1_2".
    const Database::StageData& data = world.StageData[stage];
    return {.mode = PlayMode::Story,
            .title = StoryTitle(stage),
            .description = LocalizedString("map_description_" + data.Id),
            .opponent = database.GetText("team_name_" + data.Id),
            .stadium = database.GetStadium(map, data)};
}

ILocalizedString Game::StoryTitle(uint32_t stage) const {
    const auto& stages = database.GetWorld(gameState.CurrentMap).StageData;
    // An index past the end gives the bare key "map_", so halftime of an unknown stage still gets
    // the same general title as its halves.
    return LocalizedString("map_" + (stage < stages.size() ? stages[stage].Id : ""));
}

Game::Fixture Game::ArenaFixture(const std::string& opponent) {
    return {.mode = PlayMode::Arena,
            .title = PlayerString(opponent),
            .description = LocalizedString("arena_description"),
            .opponent = opponent,
            .stadium = Qen::Const::ARENA_STADIUM};
}

SimulationParam Game::NewHalf(const Fixture& fixture, const wire::InGameTeam& team1,
                              const wire::InGameTeam& team2, uint32_t seed) {
    // Copied out because the callbacks outlive the fixture, which the callers pass as a temporary.
    // Capturing the fixture by reference would leave them with a dangling one.
    const PlayMode mode = fixture.mode;
    SimulationParam half;
    half.UserData = &userData;
    half.StageName = fixture.title;
    half.StageDescription = fixture.description;
    half.NameTeam2 = fixture.opponent;
    half.Stadium = fixture.stadium;
    half.MyTeam.InGameTeam = team1;
    half.Opponent.InGameTeam = team2;
    half.Seed = seed;
    // Giving up only sends the message. The match is left later, through the window that
    // EndGameGiveup opens.
    half.OnGiveup = [this, mode] {
        DoActionUntilConnectionEstablished(mode == PlayMode::Story ? NetworkHelper::SendGiveupSinglePlayer
                                                                   : NetworkHelper::SendGiveupArena);
    };
    half.OnBackLobby = [this, mode] { LeaveMatch(mode); };
    return half;
}

void Game::StartFirstHalf(const Fixture& fixture, const wire::InGameTeam& team1,
                          const wire::InGameTeam& team2, uint32_t seed, const Slots& items, uint32_t resume) {
    const PlayMode mode = fixture.mode;
    SimulationParam half = NewHalf(fixture, team1, team2, seed);
    half.Half = 1;
    half.MatchState = FIRST_HALF;
    half.OnEndHalf = [this, mode](const HalfResult& result) {
        // The result is copied into the inner lambda, since without a connection the send waits
        // until one is established and the caller's result may be gone by then.
        DoActionUntilConnectionEstablished([mode, result] { SendEndResult1stHalf(mode, result); });
    };
    // The arguments fill SetupTeamData by position, so they must arrive in its field order:
    // players, formation, instructions, items. The struct is built right away and kept by value
    // until the send can run.
    half.OnStartSecondHalf = [this, mode](const auto&... chosen) {
        DoActionUntilConnectionEstablished(
            [mode, team = SetupTeamData{chosen...}] { SendPlaySecondHalf(mode, team); });
    };
    StartSimulation(std::move(half), items, resume != 0);
}

// Opens the team management between the halves. Starting the match there just sends the chosen
// team; the second half itself begins when its start message arrives and reaches StartSecondHalf.
void Game::ManageTeam(PlayMode mode, ILocalizedString title, const Slots& team1,
                      const wire::InGameTeam& team2, uint32_t formation, const Slots& instructions,
                      const Slots& items, uint32_t score1, uint32_t score2, const Slots& energies) {
    GotoSceneManage(
        {.Title = std::move(title),
         .ManagePlayerData = SetupTeamData{team1, formation, instructions, items},
         .Team2 = team2,
         .Items = items,
         .ScoreTeam1 = score1,
         .ScoreTeam2 = score2,
         .MatchState = FIRST_HALF,
         .ReadOnlyMode = ReadOnlyMode::ManageScene,
         .OnStartMatch = [mode](const MatchStart& start) { SendPlaySecondHalf(mode, start.team); }},
        energies);
}

void Game::StartSecondHalf(const Fixture& fixture, const wire::InGameTeam& team1,
                           const wire::InGameTeam& team2, uint32_t seed, const Slots& items, uint32_t score1,
                           uint32_t score2, uint32_t resume, const std::string& report) {
    SimulationParam half = NewHalf(fixture, team1, team2, seed);
    half.Half = 2;
    half.MatchState = SECOND_HALF;
    // Score and report come with the message, not from a first half held in memory, so the second
    // half can also start in a session that never played the first.
    half.ScoreTeam1 = score1;
    half.ScoreTeam2 = score2;
    half.TeamReports = report;
    half.OnEndHalf = [this, mode = fixture.mode](const HalfResult& result) {
        // Needs this, unlike the send after the first half, because SendEndResult2ndHalf also
        // writes to gameState.
        DoActionUntilConnectionEstablished([this, mode, result] { SendEndResult2ndHalf(mode, result); });
    };
    StartSimulation(std::move(half), items, resume != 0);
}

void Game::OnRecvStart1stHalf(uint32_t stage, const wire::InGameTeam& team1, const wire::InGameTeam& team2,
                              uint32_t seed, const Slots& items, uint32_t resume) {
    StartFirstHalf(EnterStoryStage(stage), team1, team2, seed, items, resume);
}

void Game::OnRecvManageTeam(uint32_t stage, const Slots& team1, const wire::InGameTeam& team2,
                            uint32_t formation, const Slots& instruction, const Slots& items,
                            uint32_t scoreTeam1, uint32_t scoreTeam2, const Slots& team1Energy) {
    // Uses StoryTitle and not EnterStoryStage, so opening the management does not touch the stage
    // recorded as being played.
    ManageTeam(PlayMode::Story, StoryTitle(stage), team1, team2, formation, instruction, items, scoreTeam1,
               scoreTeam2, team1Energy);
}

void Game::OnRecvStart2ndHalf(uint32_t stage, const wire::InGameTeam& team1, const wire::InGameTeam& team2,
                              uint32_t seed, const Slots& items, uint32_t scoreTeam1, uint32_t scoreTeam2,
                              uint32_t resume, const std::string& report) {
    // Enters the stage again, so that it is recorded even when the match is picked up at its
    // second half.
    StartSecondHalf(EnterStoryStage(stage), team1, team2, seed, items, scoreTeam1, scoreTeam2, resume,
                    report);
}

void Game::OnEndGameGiveup() {
    EndGameGiveup(PlayMode::Story);
}

// The title is the opponent's name; ArenaFixture uses it both as the stage title and as the name
// of the second team.
void Game::OnStartArena1stHalf(const std::string& title, const wire::UserBadge& /*badge*/,
                               const wire::InGameTeam& team1, const wire::InGameTeam& team2, uint32_t seed,
                               const Slots& items, uint32_t resume) {
    StartFirstHalf(ArenaFixture(title), team1, team2, seed, items, resume);
}

void Game::OnManageArenaTeam(const std::string& title, const wire::UserBadge& /*badge*/, const Slots& team1,
                             const wire::InGameTeam& team2, uint32_t formation, const Slots& instruction,
                             const Slots& items, uint32_t scoreTeam1, uint32_t scoreTeam2,
                             const Slots& team1Energy) {
    ManageTeam(PlayMode::Arena, PlayerString(title), team1, team2, formation, instruction, items, scoreTeam1,
               scoreTeam2, team1Energy);
}

void Game::OnStartArena2ndHalf(const std::string& title, const wire::UserBadge& /*badge*/,
                               const wire::InGameTeam& team1, const wire::InGameTeam& team2, uint32_t seed,
                               const Slots& items, uint32_t scoreTeam1, uint32_t scoreTeam2, uint32_t resume,
                               const std::string& report) {
    StartSecondHalf(ArenaFixture(title), team1, team2, seed, items, scoreTeam1, scoreTeam2, resume, report);
}

void Game::OnEndGameArenaGiveup() {
    EndGameGiveup(PlayMode::Arena);
}

void Game::SendEndResult1stHalf(PlayMode mode, const HalfResult& result) {
    const auto send =
        mode == PlayMode::Story ? NetworkHelper::SendEnd1stHalf : NetworkHelper::SendEndArena1stHalf;
    // The simulation reports formation and instructions as ids, while the message takes slots.
    // These and the player order go out after the first half only.
    send(result.PlayerOrder, result.UsedItems, result.UsedEnergy, FormationSlot(result.Formation),
         InstructionSlots(result.Instructions), result.Score1, result.Score2, result.Report);
}

void Game::SendEndResult2ndHalf(PlayMode mode, const HalfResult& result) {
    // Only a win clears the remembered match. A draw counts with the defeats: 2 to 2 stores both
    // teams, just as 1 to 2 does.
    if (result.Score1 > result.Score2) {
        gameState.SetResultMatchState({});
    } else {
        gameState.SetResultMatchState(ResultMatchState{result.MyTeam, result.OpponentTeam});
    }
    const auto send =
        mode == PlayMode::Story ? NetworkHelper::SendEnd2ndHalf : NetworkHelper::SendEndArena2ndHalf;
    send(result.UsedItems, result.UsedEnergy, result.Score1, result.Score2, result.Report);
}

void Game::EndGameGiveup(PlayMode mode) {
    WindowController::CreateUI<UIGiveup>("Giveup", this, [this, mode](const Handle<UIGiveup>& window) {
        // The lobby opens when the window calls back, not when the message arrives.
        window->Setup([this, mode] { LeaveMatch(mode); });
    });
}

// An arena match returns to the arena window. A story match returns to the main menu if the
// tutorial has a lesson waiting, and to the story window otherwise, including when there is no
// tutorialRunner.
void Game::LeaveMatch(PlayMode mode) {
    using enum SceneLobby::OpenedUI;
    if (mode != PlayMode::Story) {
        GotoSceneLobby(ARENA);
        return;
    }
    // Every lesson of the tutorial begins at the main menu; a story stage still to clear is played from the
    // story window.
    GotoSceneLobby(tutorialRunner && tutorialRunner->LessonWaiting() ? MAIN : SINGLE_PLAYER);
}

}  // namespace qf
