/// Owns the long-lived services, answers the server's pushes, and moves the player between scenes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/login/login_controller.h"
#include "characters/config/character_config.h"
#include "core/loading/bundle_bootstrap.h"
#include "core/loading/loading_task.h"
#include "core/state/game_state.h"
#include "core/state/game_timer.h"
#include "core/state/ui_factory.h"
#include "data/loading/database_loader.h"
#include "data/store/user_data.h"
#include "devtools/console/dev_console.h"
#include "lobby/header/header_controller.h"
#include "lobby/scene_lobby.h"
#include "lobby/team/scene_manage_team.h"
#include "match/scene/scene_simulation_state.h"
#include "net/client/game_network.h"
#include "shop/iap/remote.h"
#include "shop/purchases/remote_shop_iap.h"
#include "tutorial/runner/simulate_tutorial.h"
#include "tutorial/runner/tutorial_runner.h"
#include "ui/game/dialog_builder.h"

namespace qf {

/// Lives for the whole run. Each duty is in a file of its own, named below.
class Game : public Component {
public:
    enum ServerChannel { LOCAL, TRUNK, BETA, RELEASE };

    // Called once each, in this order.
    void Initialize();
    void SetupSoundSystem();
    void StartGame();

    bool IsServerRel() const { return serverChannel >= BETA; }
    /// Takes effect at the next start.
    static void setServerChannel(int channel);
    /// Deletes every preference, and quits.
    static void ClearAllData();

    void GotoSceneLobby(SceneLobby::OpenedUI ui);
    /// The cat house that works without the server, with a player state of its own.
    void GoToHouseDemo();

    // The demo match, which needs no server
    void GoToDemoFirstHalf(SimulationMode mode, uint32_t tick, uint32_t score1, uint32_t score2,
                           std::string report);
    void GoToDemoHalftime();
    void GoToDemoSecondHalf();

    GameNetwork& GetNetwork() { return network.value(); }

private:
    using Slots = std::vector<uint32_t>;

    /// What confirming an error does, as the server numbers it; any other value does nothing.
    enum ReconnectTo : uint32_t { CURRENT_SERVER, CURRENT_USER };

    // Start-up: game.cpp

    void Update() override;
    void OnQuit() override;

    void InitAddressableBundle();
    GameNetwork::GameEvent NewNetworkListener();
    void SetupUtility(UserData& player);
    void LoadBundles(Action onLoaded);
    void LoadGameData(Action onLoaded);
    void OfferRetry(Action retry);
    void FindClientTutorials();
    void OnStartUpLoaded();
    void SetupDevConsole();

    // The tutorial: game_tutorial.cpp

    void SetupTutorial();
    void SetupTutorialEvent();
    void OnRecvTutorial(const std::string& id, uint32_t step);
    void OnRecvClientTutorial(const std::vector<std::string>& ids);
    void OnRecvUnlockedMap(const std::vector<std::string>& unlockedMap);
    /// Values of `ActiveFeature`.
    void OnRecvEnableFeature(uint32_t value);
    void OnRecvDisableFeature(uint32_t value);
    /// The scene that the tutorial's current step needs, or the lobby.
    void GoToTutorialCurrentScene();
    /// Stops what both runners are playing.
    void CleanupTutorials();

    // Which reply goes where: game_receiver.cpp

    /// Once: the handlers of `Game` come before any that a service or a screen adds later.
    void SetupReceiver();
    template <class Handler, class... Args>
    void Route(Event<Args...>& event, Handler handler);

    // Errors and the login: game_login.cpp

    void OnRecvError(const std::string& code, const std::string& content, uint32_t reconnectTo);
    void OnRecvErrorLogin(const std::string& code, const std::string& content);
    void SetupError(const std::string& code, const std::string& content, uint32_t reconnectTo,
                    Action callback = {});
    void NewErrorDialog(const std::string& code, const std::string& content, Action callback);
    void ExpectDisconnection();
    void ClearUIState();
    /// Shows that the player's settings and login are not being kept, in a scene that the dialog can stay in.
    void TellThatSavesFail();
    void LoadSceneLogin();
    void SendToLogin();
    void OnRecvReconnect();
    void OnRecvDialogCode(const std::string& code);
    void ForwardToFrontend(const std::string& host, const wire::AccessToken& token);
    void NewUserData(uint32_t userId, const std::string& password);
    void CaptureGuestScreen();
    void OnRecvDeleteAccountComplete();
    void DoActionUntilConnectionEstablished(Action callback);

    // The player's state: game_player.cpp

    void OnRecvUserData(uint32_t userId, const wire::UserInfo& info, const std::vector<uint32_t>& currency,
                        const wire::Inventory& inventory, uint32_t outfit, const wire::UserBadge& badge,
                        const std::vector<wire::Team>& teams, const wire::GameMission& daily,
                        const wire::GameMission& weekly, const std::vector<wire::ShopPromotion>& promotions);
    void SetGameUserAndServerId(uint32_t userId);
    void CheckTrackDailyLogin();
    void OnRecvUpdateUserCurrency(uint32_t key, uint32_t value);
    void OnRecvUpdateUserOutfit(uint32_t id);
    void OnRecvUpdateUserBadge(const wire::UserBadge& badge);
    /// Seconds until the next ticket.
    void OnRecvUpdateTicketSingleRegenTime(uint32_t time);
    /// The seconds that one ticket takes.
    void OnRecvUpdateRegenTicketSingleMax(uint32_t time);
    void OnRecvUpdateTicketMultiRegenTime(uint32_t time);
    void OnRecvUpdateRegenTicketMultiMax(uint32_t time);
    void OnRecvUpdateTeamPreset(uint32_t slot, const wire::Team& team);
    void OnRecvSetting(const wire::UserSetting& setting);
    /// True once, at the first settings of the guest account that this device has just made.
    bool TakeNewGuestsFirstSetting();
    void OnRecvBindAccountData(const std::vector<uint32_t>& flags);
    void OnShopResult(const wire::RewardResult& result);
    void OnShopUpdateAttribute(const wire::ShopAttribute& attribute);
    void OnRecvGachaActiveList(const std::vector<wire::GachaActive>& gachaActives);
    void OnRecvInboxUnread(uint32_t unread);
    void OnRecvNewMission(uint32_t type, const wire::GameMission& mission);
    void OnRecvMissionProgressUpdate(uint32_t type, const std::string& id, uint32_t progress);
    void OnRecvMissionProgressRewardUpdate(uint32_t type, uint32_t point, uint32_t receivedReward);
    UserData::MissionData& MissionsOf(uint32_t type);
    void PublishMissions();
    void OnRecvHomeData(uint32_t activeSlot, const std::vector<wire::HomeData>& homes);
    void OnRecvUpdateHomedata(uint32_t index, const wire::HomeData& home);
    void OnRecvHomeGenData(const std::vector<wire::HomeGenData>& generators);
    void OnRecvUpdateHomeGenPoint(uint32_t id, uint32_t point, uint32_t receivedReward);
    void OnRecvUpdateHomeGenPointPerRound(uint32_t id, uint32_t pointPerRound);
    void OnRecvUpdateHomeGenValue(uint32_t id, uint32_t value);
    void OnRecvUpdateHomeGenTime(uint32_t id, uint64_t remain);

    // The player's lists: game_inventory.cpp

    void OnRecvUpdateInventoryItem(uint32_t slot, uint32_t id, uint32_t quantity);
    void OnRecvRemoveInventoryItem(uint32_t slot);
    void OnRecvUpdateInventoryUnique(uint64_t slot, uint32_t id);
    void OnRecvUpdateInventoryEquipment(uint32_t slot, uint32_t id, uint32_t rank, uint32_t quantity);
    void OnRecvRemoveInventoryEquipment(uint32_t slot);
    void OnRecvUpdateInventoryFurniture(uint32_t slot, uint32_t id, uint32_t quantity);
    void OnRecvRemoveInventoryFurniture(uint32_t slot);
    void OnRecvUpdateInventoryCat(uint32_t slot, const wire::Cat& cat);
    void OnRecvRemoveInventoryCat(uint32_t slot);
    void OnRecvUpdateCatEnergy(uint32_t slot, uint32_t energy);
    void OnRecvUpdateCatName(uint32_t slot, const std::string& name);

    // Changes of scene: game_scenes.cpp

    void OnRecvSceneLobby();
    void OnUpdateMap(const std::string& map, uint32_t currentStage);
    /// The loading screen's fades for `openScene`: the first scene after a start with a stored login fades in
    /// from the loading screen that is on show already.
    SceneLoading::Param BehindCover(Action openScene);
    void LoadBehindCover(Action openScene, LoadingTasks tasks);
    void StartSimulation(SimulationParam half, const Slots& items, bool resume);
    void GotoSceneSimulation(SimulationParam half, const Slots& items);
    void GotoSceneManage(SceneManageTeamState2::StateParam param, Slots energies = {});

    // A match across its halves: game_match.cpp

    /// The replies of the story and of the arena differ only in how they name the match.
    struct Fixture {
        PlayMode mode = PlayMode::Story;
        ILocalizedString title;
        ILocalizedString description;
        std::string opponent;
        uint32_t stadium = 0;
    };

    void OnRecvStart1stHalf(uint32_t stage, const wire::InGameTeam& team1, const wire::InGameTeam& team2,
                            uint32_t seed, const Slots& items, uint32_t resume);
    void OnRecvManageTeam(uint32_t stage, const Slots& team1, const wire::InGameTeam& team2,
                          uint32_t formation, const Slots& instruction, const Slots& items,
                          uint32_t scoreTeam1, uint32_t scoreTeam2, const Slots& team1Energy);
    void OnRecvStart2ndHalf(uint32_t stage, const wire::InGameTeam& team1, const wire::InGameTeam& team2,
                            uint32_t seed, const Slots& items, uint32_t scoreTeam1, uint32_t scoreTeam2,
                            uint32_t resume, const std::string& report);
    void OnEndGameGiveup();
    /// The arena names the match by the opponent's name; its badge is not shown.
    void OnStartArena1stHalf(const std::string& title, const wire::UserBadge& badge,
                             const wire::InGameTeam& team1, const wire::InGameTeam& team2, uint32_t seed,
                             const Slots& items, uint32_t resume);
    void OnManageArenaTeam(const std::string& title, const wire::UserBadge& badge, const Slots& team1,
                           const wire::InGameTeam& team2, uint32_t formation, const Slots& instruction,
                           const Slots& items, uint32_t scoreTeam1, uint32_t scoreTeam2,
                           const Slots& team1Energy);
    void OnStartArena2ndHalf(const std::string& title, const wire::UserBadge& badge,
                             const wire::InGameTeam& team1, const wire::InGameTeam& team2, uint32_t seed,
                             const Slots& items, uint32_t scoreTeam1, uint32_t scoreTeam2, uint32_t resume,
                             const std::string& report);
    void OnEndGameArenaGiveup();

    Fixture EnterStoryStage(uint32_t stage);
    ILocalizedString StoryTitle(uint32_t stage) const;
    static Fixture ArenaFixture(const std::string& opponent);

    SimulationParam NewHalf(const Fixture& fixture, const wire::InGameTeam& team1,
                            const wire::InGameTeam& team2, uint32_t seed);
    void StartFirstHalf(const Fixture& fixture, const wire::InGameTeam& team1, const wire::InGameTeam& team2,
                        uint32_t seed, const Slots& items, uint32_t resume);
    void ManageTeam(PlayMode mode, ILocalizedString title, const Slots& team1, const wire::InGameTeam& team2,
                    uint32_t formation, const Slots& instructions, const Slots& items, uint32_t score1,
                    uint32_t score2, const Slots& energies);
    void StartSecondHalf(const Fixture& fixture, const wire::InGameTeam& team1, const wire::InGameTeam& team2,
                         uint32_t seed, const Slots& items, uint32_t score1, uint32_t score2, uint32_t resume,
                         const std::string& report);
    static void SendEndResult1stHalf(PlayMode mode, const HalfResult& result);
    void SendEndResult2ndHalf(PlayMode mode, const HalfResult& result);
    void EndGameGiveup(PlayMode mode);
    void LeaveMatch(PlayMode mode);

    // The demo match: game_demo.cpp

    void BecomeDemoUser();
    SimulationParam NewDemoHalf(const TeamBuildData& team, uint32_t seed);
    void OnDemoFirstHalfEnded(const HalfResult& result);

    /// The preference, the channel's own, with the id of a guest account made here that has not had its
    /// first settings yet.
    static constexpr const char* NEW_GUEST = "NEW_GUEST";

    ServerChannel serverChannel = RELEASE;
    /// From a start with a stored login until the next scene: the loading screen is on show already.
    bool noFadeupAfterInitGame = false;
    /// How many screenshots of a new guest's credentials have failed.
    int attemptCapture = 0;

    UserData userData;
    /// Made once, since a scene that is on its way out still refers to it.
    std::shared_ptr<UserData> demoUser;
    std::shared_ptr<UserData> houseDemoUser;
    GameState gameState;
    CharacterConfig characterConfig;
    Database database;
    DatabaseLoader databaseLoader{database, [this] { return userData.GetLanguage(); }};
    /// The store provider, made by the purchase set-up; declared before the facade that listens to it.
    std::unique_ptr<Vusk::IAP::IIAPProvider> iapProvider;
    Vusk::IAP::Remote iap;

    // Made by `Initialize`
    std::optional<AddressableBundleInternal> addressableBundle;
    std::optional<ResourceLoader> resourceLoader;
    std::optional<UIFactory> uiFactory;
    std::optional<GameNetwork> network;
    std::optional<LoginController> loginController;
    std::optional<DevConsole> devConsole;
    std::optional<DialogBuilder> dialogBuilder;
    std::optional<RemoteShopIap> shopIap;
    /// Plays the steps that the server names.
    Handle<TutorialRunner> tutorialRunner;
    /// Plays the tutorials that the client starts by itself, through `simulateTutorial`.
    Handle<TutorialRunner> tutorialEventRunner;
    std::optional<SimulateTutorial> simulateTutorial;
    /// The house demo's own state, made anew for each visit.
    std::shared_ptr<GameState> houseDemoState;

    // Made by `StartGame`
    std::optional<GameTimer> gameTimer;
    std::optional<HeaderController> headerController;
};

}  // namespace qf
