/// Drives the "ManageTeam" scene: the set-up window at half-time, or before a resumed match, while the match
/// scene is not loaded.
#pragma once

#include <memory>

#include "core/loading/scene_loader.h"
#include "lobby/team/setup_team_param.h"

namespace qf {

class HeaderController;
class SceneFadeUp;

struct SceneManageTeamState2 : ISceneState {
    struct StateParam {
        /// Outlives the scene.
        qf::HeaderController* HeaderController = nullptr;
        ILocalizedString Title{};
        std::optional<SetupTeamData> ManagePlayerData{};
        std::optional<wire::InGameTeam> ResumePlayerData{};
        wire::InGameTeam Team2{};
        std::vector<uint32_t> Items{};
        uint32_t ScoreTeam1 = 0;
        uint32_t ScoreTeam2 = 0;
        /// A text key.
        std::string MatchState{};
        qf::ReadOnlyMode ReadOnlyMode = qf::ReadOnlyMode::ManageScene;
        bool Resume = false;
        StartMatchAction OnStartMatch{};
        std::function<uint32_t(uint32_t catSlot)> GetCatEnergyBySlot{};
    };

    StateParam param;
};

class SceneManageTeam : public Component, public ISceneStateReceiver<SceneManageTeamState2> {
public:
    static void LoadScene(SceneManageTeamState2::StateParam param);

    void OnRecvState(std::shared_ptr<SceneManageTeamState2> state) override;

private:
    void OnCreated() override;

    Handle<SceneFadeUp> sceneFadeUp;
};

}  // namespace qf
