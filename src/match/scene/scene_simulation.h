/// Drives the scene in which one half is played and watched, from the intro to the windows after it.
#pragma once

#include <memory>
#include <optional>

#include "match/hud/highlight_window.h"
#include "match/hud/report_window.h"
#include "match/play/match_controller.h"
#include "match/scene/highlight_manager.h"
#include "match/scene/scene_simulation_state.h"
#include "ui/kit/countdown/countdown_timer.h"
#include "ui/observable/pub_sub.h"

namespace qf {

class CameraSwitch;
class KeepScreenOn;
class PlayerActionEffectPool;
class SceneFadeUp;
class UIHeader;
class UIScoreline;
class UISetting;
class UISetupTeam;
class UISimulationItemDisplay;
class UITransition;
struct MatchStart;
struct SetupTeamParam;

class SceneSimulation : public Component, public ISceneStateReceiver<SceneSimulationState> {
public:
    using Mode = SimulationMode;
    using Slots = std::vector<uint32_t>;

    /// What the server says at half-time.
    struct Halftime {
        SetupTeamData myTeam;
        /// In the order of `myTeam.Players`; may be empty.
        std::vector<uint32_t> myTeamEnergy;
        wire::InGameTeam oppTeam;
        uint32_t scoreTeam1 = 0;
        uint32_t scoreTeam2 = 0;
    };

    /// The countdowns, each of which a new start under its key replaces.
    enum CountdownKey { HALFEND_KEY = 0, CELEBRATE_KEY = 1, RESTART_KEY = 2, NEXT_HALF_AUTO = 3 };

    static constexpr const char* SIMULATION_SCENE = "Simulation";
    // Under "animations/Simulation/"
    static constexpr const char* START_TIMELINE_PATH = "StartGame";
    static constexpr const char* HALFTIME_TIMELINE_PATH = "HalftimeCountdown";
    static constexpr const char* PLAYER_USE_ITEM_PATH = "UseItemNotice";
    static constexpr const char* GOAL_TIMELINE_PATH = "Goal";
    static constexpr const char* OPPONENT_USE_ITEM_PATH = "UseItemNotice2";
    static constexpr const char* SIMULATION_MUSIC = "bgm/bgm_simulation";
    // In seconds of real time
    static constexpr int HALFEND_COUNTDOWN = 2;
    static constexpr int CELEBRATE_COUNTDOWN = 5;
    static constexpr int KICKOFF_WAIT = 1;
    static constexpr int NEXT_HALF_AUTO_TIMEOUT = 15;

    SceneSimulation();
    ~SceneSimulation() override;

    /// On top of the loaded scenes. `param` must have been through `SceneHelper::LoadSimulationScene`.
    static void LoadScene(SceneSimulationState::StateParam param);

    void Describe(Fields& fields) override;
    void OnRecvState(std::shared_ptr<SceneSimulationState> received) override;

    MatchController& GetMatchController() const { return *matchController; }
    SceneSimulationState& GetSceneState() const { return *state; }
    bool IsEndGame() const;

    /// Lines the teams up behind the curtain, and counts down. `celebrateTeam` is the engine's team that does
    /// not kick off.
    void Kickoff(int celebrateTeam, Action onTransitionIn = {}, Action onTransitionOut = {});
    /// Calls off a celebration's or a kick-off's wait.
    void CleanupCountdown() {
        countdown->CancelCountdown(RESTART_KEY);
        countdown->CancelCountdown(CELEBRATE_KEY);
    }

    void Pause(bool pause);
    void Skip();
    void SkipTo(uint32_t tick) { matchController->SkipTo(tick); }
    void SetSpeed(int value);
    void ShowSettingUI();
    void EnableCameraSwitch();

    void GoToManageTeam();
    /// Takes ids, not slots. Entry i of `playerOrder` is the position that the cat now at i comes from.
    void ChangePlan(uint32_t formation, const Slots& instructions, Slots playerOrder);

    void CreateUIHalftime(Halftime reply, bool autoNextHalf);
    void CreateUIResult(uint32_t scoreTeam1, uint32_t scoreTeam2, const wire::RewardResult& reward,
                        const std::string& report, bool skipReward = false);

    /// Every frame in which the match is shown moving, paused or replayed.
    Event<SoccerTime> OnUpdateSoccerTime;

private:
    using Sfx = SoundFxPlayerEx::SfxSoundType;

    void OnCreated() override;
    void OnBackground(bool inBackground) override;

    // Taking over: scene_simulation.cpp
    void AdoptWorld();
    void AdoptInterface();
    std::vector<Handle<Node>*> InterfaceLayers();
    void PrepareGlyphs();
    void SetupMatch();
    MatchController::Listener NewListener();
    void Begin();

    // The course of the half: scene_simulation_play.cpp
    void StartGame();
    void ShowHUD(bool active);
    void OnUpdateTime(SoccerTime time);
    void OnScored(uint32_t team1, uint32_t team2);
    void OnCelebrate(int celebrateTeam, const Handle<Node>& target);
    void ResetKickoffCamera();
    void OnHalfEnd(const MatchController::HalfResult& result);
    void EndHalf(const HalfResult& result);
    void PlaySfx(Sfx sound) const;
    void PlayActionSfx(PlayerAction action, bool isKnock) const;
    Handle<AudioSource> BallWalkLoop() const;

    // The player's controls: scene_simulation_controls.cpp
    void SetupControls();
    void SetupItems();
    void UseItem(int index);
    void AnnounceItem(int index);
    void SetupSetting(const Handle<UISetting>& window);
    void Giveup();
    SetupTeamParam NewSetupTeamParam() const;
    void ApplyPlan(const MatchStart& choice);

    // The windows after the half: scene_simulation_breaks.cpp
    void ListenToServer();
    void OnEndGame(uint32_t score1, uint32_t score2, const wire::RewardResult& reward,
                   const std::string& report);
    void OpenReport(Action onOpened = {});
    void OpenHighlights();
    std::vector<UIHighlight::Entry> HighlightEntries();
    void OpenHalftimeTeam(Action onBack);
    void LeaveBreak();
    void StartSecondHalf(const SetupTeamData& team);
    void StopAutoStart();
    void HideHeader() const;

    Handle<MatchController> matchController;
    Handle<UIScoreline> scoreline;
    Handle<CameraSwitch> cameraSwitch;
    Handle<UISimulationItemDisplay> itemDisplay;
    Handle<UITransition> kickoffFade;
    Handle<Node> kickoffCountdown;
    Handle<ButtonManager> manageTeamButton;
    Handle<ButtonManager> settingButton;
    Handle<ButtonManager> speedButton;
    Handle<Text> speedText;
    Handle<Node> hudCanvas;
    Handle<Node> kickoffFadeCanvas;
    Handle<Node> effectPool;

    std::shared_ptr<SceneSimulationState> state;
    Handle<SceneFadeUp> sceneFadeUp;
    Handle<CountdownTimer<CountdownKey>> countdown;
    Handle<KeepScreenOn> keepScreenOn;
    std::unique_ptr<PlayerActionEffectPool> playerActionEffectPool;
    HighlightManager highlightManager;
    int speed = 1;
    /// Set once the half's result or a give-up has gone out.
    bool requestEndGame = false;

    Handle<UIHeader> uiHeader;
    Handle<UISetting> uiSetting;
    Handle<UISetupTeam> uiSetupTeam;
    Handle<UIMatchReport> uiMatchReport;
    Handle<UIHighlight> uiHighlight;

    /// None at full time.
    std::optional<Halftime> halftime;
    /// The line-up for the second half, as it has been chosen so far.
    SetupTeamData selection;
    Vusk::PubSubValue<std::optional<WallTime>> nextHalfAutoPubSub;
    /// The statistics so far: the controller's after a half, the server's at full time.
    TeamReports reports{};
};

}  // namespace qf
