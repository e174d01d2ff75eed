/*
 * Carries the state of an interrupted match into its own scene and opens the set-up window there.
 * LoadScene packs the parameters into a shared state, the scene loader delivers it to OnRecvState,
 * and that translates it into the window's parameters. The player's decision returns through the
 * callback carried in the state.
 */
#include "lobby/team/scene_manage_team.h"

#include <fmt/format.h>

#include "core/loading/scene_fade.h"
#include "core/state/window_controller.h"
#include "lobby/header/header_controller.h"
#include "lobby/team/setup_team.h"

namespace qf {

QF_COMPONENT(SceneManageTeam);

void SceneManageTeam::LoadScene(SceneManageTeamState2::StateParam param) {
    const auto state = std::make_shared<SceneManageTeamState2>();
    state->param = std::move(param);
    SceneLoader::LoadScene("ManageTeam", state);
}

void SceneManageTeam::OnCreated() {
    sceneFadeUp = Utility::NewSceneFadeUp();
}

void SceneManageTeam::OnRecvState(std::shared_ptr<SceneManageTeamState2> state) {
    sceneFadeUp->StartFade();
    state->param.HeaderController->Setup({});
    // Captures the shared pointer by value, so the state lives until the window has been created,
    // even if that happens after this method returns.
    WindowController::CreateUI<UISetupTeam>("SetupTeam", this, [state](const Handle<UISetupTeam>& window) {
        const SceneManageTeamState2::StateParam& match = state->param;
        // The start mode is never Play here, so the window shows no cost and gives no warning
        // about tired cats. Scores of 2 and 1 are shown as "2-1".
        window->Setup({
            .SlotTeamPlayerData = match.ManagePlayerData,
            .InGameTeamData = match.ResumePlayerData,
            .OpponentTeam = match.Team2,
            .Items = match.Items,
            .StageName = match.Title,
            .StartMode = match.Resume ? StartMode::Resume : StartMode::Start2nd,
            .ReadOnlyMode = match.ReadOnlyMode,
            .Score = fmt::format("{}-{}", match.ScoreTeam1, match.ScoreTeam2),
            .MatchState = match.MatchState,
            .OnStartMatch = match.OnStartMatch,
            .GetCatEnergyFromSlot = match.GetCatEnergyBySlot,
        });
    });
}

}  // namespace qf
