// The demo match: fixed teams, no server, and a score that survives a restart between its halves.
#include "app/game.h"
#include "core/state/lookups.h"
#include "engine/io/prefs.h"
#include "engine/scene/world.h"
#include "match/demo/demo_simulation_const.h"
#include "match/scene/scene_simulation.h"

namespace qf {
namespace {

namespace Demo = DemoSimulationConst;

// Written together when the first half ends. Halftime reads the two scores back and the second
// half reads all three, so a renamed key loses the result of a half already stored under the old
// name.
constexpr const char* SCORE_1_KEY = "demo_score_1";
constexpr const char* SCORE_2_KEY = "demo_score_2";
constexpr const char* REPORT_KEY = "demo_match_report";
constexpr const char* TITLE = "demo_map";
constexpr uint32_t HALFTIME_ENERGY = 10;

// A negative stored value becomes 0 before the cast. Without the clamp, -1 would turn into a score
// of 4294967295.
uint32_t StoredScore(const char* key) {
    return static_cast<uint32_t>(std::max(Prefs::GetInt(key), 0));
}

// Halftime reached from the first half and halftime entered through GoToDemoHalftime both build
// their team here, so they offer the same line-up. Items keeps its default value.
SetupTeamData HalftimeTeam() {
    const wire::InGameTeam& team = Demo::TEAM1.InGameTeam;
    return {.Players = {0, 1, 2, 3, 4, 5, 6},
            .Formation =
                static_cast<uint32_t>(Utility::GetSlotFromRawData(UniqueType::FORMATION, team.formation)),
            .Instructions = team.instruction};
}

// Gives MAX_PLAYER entries of 10 each. The energy used in the first half is not read, so a
// halftime opened later shows the same values.
std::vector<uint32_t> HalftimeEnergy() {
    return std::vector<uint32_t>(Qen::Const::MAX_PLAYER, HALFTIME_ENERGY);
}

}  // namespace

void Game::GoToDemoFirstHalf(SimulationMode mode, uint32_t tick, uint32_t score1, uint32_t score2,
                             std::string report) {
    SimulationParam half = NewDemoHalf(Demo::TEAM1, Demo::DEMO_SEED_1ST);
    half.MatchState = "first_half";
    half.Mode = mode;
    half.Tick = tick;
    half.ScoreTeam1 = score1;
    half.ScoreTeam2 = score2;
    half.TeamReports = std::move(report);
    half.OnEndHalf = [this](const HalfResult& result) { OnDemoFirstHalfEnded(result); };
    // The team chosen at halftime arrives as arguments and is dropped: the second half is played
    // with the fixed TEAM1_2ND.
    half.OnStartSecondHalf = [this](const auto&...) { GoToDemoSecondHalf(); };
    StartSimulation(std::move(half), {}, false);
}

void Game::OnDemoFirstHalfEnded(const HalfResult& result) {
    // Stored before halftime is announced, because GoToDemoSecondHalf takes no arguments and reads
    // the scores and the report from Prefs.
    Prefs::SetInt(SCORE_1_KEY, static_cast<int>(result.Score1));
    Prefs::SetInt(SCORE_2_KEY, static_cast<int>(result.Score2));
    Prefs::SetString(REPORT_KEY, result.Report);
    Prefs::Save();

    const SetupTeamData team = HalftimeTeam();
    // Halftime is announced by invoking the receiver's event locally, with DEMO_STAGE where a
    // stage index would stand. The arguments follow the order of Game::OnRecvManageTeam.
    network->GetReceiver().OnManageTeam.Invoke(Qen::Const::DEMO_STAGE, team.Players, Demo::TEAM2.InGameTeam,
                                               team.Formation, team.Instructions, team.Items, result.Score1,
                                               result.Score2, HalftimeEnergy());
}

void Game::GoToDemoHalftime() {
    // Has to come before HalftimeTeam: GetSlotFromRawData takes no user data, and SetupUtility,
    // called in here, is what hands the demo user's data over.
    BecomeDemoUser();
    GotoSceneManage({.Title = LocalizedString(TITLE),
                     .ManagePlayerData = HalftimeTeam(),
                     .Team2 = Demo::TEAM2.InGameTeam,
                     .ScoreTeam1 = StoredScore(SCORE_1_KEY),
                     .ScoreTeam2 = StoredScore(SCORE_2_KEY),
                     .MatchState = "first_half",
                     .OnStartMatch = [this](const MatchStart&) { GoToDemoSecondHalf(); }},
                    HalftimeEnergy());
}

void Game::GoToDemoSecondHalf() {
    SimulationParam half = NewDemoHalf(Demo::TEAM1_2ND, Demo::DEMO_SEED_2ND);
    half.Half = 2;
    half.MatchState = "second_half";
    half.ScoreTeam1 = StoredScore(SCORE_1_KEY);
    half.ScoreTeam2 = StoredScore(SCORE_2_KEY);
    half.TeamReports = Prefs::GetString(REPORT_KEY);
    half.OnEndHalf = [](const HalfResult& result) {
        // If the simulation scene is no longer there when the half ends, no result window is made.
        if (const auto scene = World::Current().FindComponent<SceneSimulation>()) {
            scene->CreateUIResult(result.Score1, result.Score2, {}, result.Report, /*skipReward=*/true);
        }
    };
    half.OnBackLobby = [this] {
        // BecomeDemoUser pointed the shared lookups at the demo user; they go back to the real
        // player before the lobby opens.
        SetupUtility(userData);
        GotoSceneLobby(SceneLobby::OpenedUI::MAIN);
    };
    StartSimulation(std::move(half), {0}, false);
}

void Game::BecomeDemoUser() {
    // The demo data is built once and kept. The id, name and badge are copied on each call, so a
    // change to the real player's profile shows in the next demo half.
    if (!demoUser) {
        demoUser = Demo::GetDemoUserData(database, {});
    }
    demoUser->SetUserId(userData.GetUserId());
    demoUser->SetDisplayName(userData.GetDisplayName());
    demoUser->SetBadge(userData.GetBadge());
    demoUser->SetGameSpeed(1);
    SetupUtility(*demoUser);
}

SimulationParam Game::NewDemoHalf(const TeamBuildData& team, uint32_t seed) {
    BecomeDemoUser();
    SimulationParam half;
    // A plain pointer into demoUser, which Game keeps owning: the object must stay alive while the
    // half runs. BecomeDemoUser above guarantees that it exists by now.
    half.UserData = demoUser.get();
    half.IsDemoMatch = true;
    half.Seed = seed;
    half.Stadium = Demo::STADIUM;
    half.MyTeam = team;
    half.Opponent = Demo::TEAM2;
    half.StageName = LocalizedString(TITLE);
    half.StageDescription = LocalizedString("demo_map_description");
    half.NameTeam2 = database.GetText("demo_team");
    return half;
}

}  // namespace qf
