/// Drives the "Lobby" scene, the hub between matches. Each flow opens one window and turns its callbacks
/// into requests; the flows are in files of their own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/character_builder.h"
#include "core/loading/loading_task.h"
#include "core/loading/scene_loader.h"
#include "core/state/game_state.h"
#include "data/store/match_advice.h"
#include "engine/camera_rig/virtual_camera.h"
#include "house/cat_house.h"
#include "inventory/inventory_window.h"
#include "lobby/header/ui_header.h"
#include "lobby/main_menu.h"
#include "lobby/team/setup_team_param.h"
#include "net/wire/records/shop.h"
#include "ui/game/scene_loading.h"
#include "ui/kit/buttons/button_manager.h"

namespace qf {

struct DelegateReceiver;
class GameTimer;
class CharacterBuilder;
class HeaderController;
class SceneFadeUp;
class UIGacha;
class UISetupTeam;
class UIDragCatInfo;
class ShowHideUI;
class UIAnnounce;
class RemoteShopIap;

/// The objects of the player's room, built behind the loading screen so that the lobby opens with its house.
struct LobbyHousePreload {
    /// Holds them across the change of scene.
    Handle<Node> PreloadParentObject;
    Handle<qf::CharacterBuilder> CharacterBuilder;
    CatHouseInitData InitData;
    /// The card of a carried cat, not yet on a canvas.
    Handle<Node> UIDragCatInfo;
    bool Loaded = false;
    /// The room to show; the player's current one when empty.
    std::optional<FurnitureRoomData> Room;
};

struct SceneLobbyState : ISceneState {
    enum class OpenedUI {
        MAIN,
        SINGLE_PLAYER,
        ARENA,
        UPGRADE,
        GACHA,
        MENU_TUTORIAL,
        FURNITURE,
        MISSION,
        MAX
    };

    /// The services that `Utility` does not hold; all outlive the scene.
    struct Param {
        DelegateReceiver* Receiver = nullptr;
        qf::GameTimer* GameTimer = nullptr;
        qf::HeaderController* HeaderController = nullptr;
        /// Its purchases are announced; none where nothing is sold.
        RemoteShopIap* RemoteIap = nullptr;
        /// The demo match, offered by the room tutorial's menu.
        Action OnDemoScene;
        Action OnHouseDemoScene;
        std::function<void(const std::string& key)> OnPlayTutorial;
        /// Shown once, before the story's or the arena's window.
        std::optional<std::vector<MatchSuggestType>> SuggestTypes;
        /// Without it, or before it has loaded, the lobby loads its room itself.
        std::shared_ptr<LobbyHousePreload> House;
    };

    /// What the lobby is opened with besides its services: the preloaded room and card, when there are.
    struct StateParam {
        qf::GameState* GameState = nullptr;
        Handle<qf::CharacterBuilder> CharacterBuilder;
        qf::HeaderController* HeaderController = nullptr;
        /// Holds the preloaded objects across the change of scene; none when nothing was preloaded.
        Handle<Node> PreloadParentObject;
        CatHouseInitData InitHouseData;
        RemoteShopIap* RemoteIap = nullptr;
        Handle<Node> UIDragCatInfo;
        Action OnDemoScene;
        Action OnHouseDemoScene;
        std::function<void(const std::string& key)> OnPlayTutorial;
        OpenedUI OpenUI = OpenedUI::MAIN;
        std::optional<std::vector<MatchSuggestType>> SuggestTypes;
    };

    explicit SceneLobbyState(StateParam param);

    qf::GameState* gameState = nullptr;
    Handle<qf::CharacterBuilder> characterBuilder;
    qf::HeaderController* headerController = nullptr;
    RemoteShopIap* remoteIap = nullptr;
    /// The card of a carried cat, not yet on a canvas.
    Handle<Node> dragCatInfo;
    Action onDemoScene;
    Action onHouseDemoScene;
    std::function<void(const std::string& key)> onPlayTutorial;
    Handle<Node> preloadParentObject;
    CatHouseInitData initHouseData;
    /// The window that `OpenUIReal` opens.
    OpenedUI openUI = OpenedUI::MAIN;
    std::optional<std::vector<MatchSuggestType>> suggestTypes;
};

class SceneLobby : public Component, public ISceneStateReceiver<SceneLobbyState> {
public:
    using OpenedUI = SceneLobbyState::OpenedUI;
    using Param = SceneLobbyState::Param;

    // The templates of the lobby's windows
    static constexpr auto UIMainMenuPath = "MainMenu";
    static constexpr auto UISingleplayerPath = "Singleplayer";
    static constexpr auto UIArenaPath = "Arena";
    static constexpr auto UIInventoryViewPath = "Inventory";
    static constexpr auto UIFusionPath = "Fusion";
    static constexpr auto UICatFusionPath = "CatFusion";
    static constexpr auto UIGachaPath = "Gacha";
    static constexpr auto UIGachaResultPath = "GachaResult";
    static constexpr auto UIUpgrade = "Upgrade";
    static constexpr auto UIMissionPath = "Mission";
    static constexpr auto UIBadgeEditor = "BadgeEditor";
    static constexpr auto UIFurnitureInv = "FurnitureInventory";
    static constexpr auto UIBuyRoom = "BuyRoom";
    static constexpr auto UIWorldMap = "WorldMap";
    static constexpr auto UISuggest = "MatchSuggest";
    static constexpr auto UIDragCatInfo = "DragCatInfo";
    static constexpr auto UILogoOverlay = "LogoOverlay";

    /// The services of the lobby that is open, which `Utility` does not hold: those of the `Param` that it
    /// was entered with.
    struct LobbyServices {
        DelegateReceiver* Receiver = nullptr;
        qf::GameTimer* GameTimer = nullptr;
    };
    static LobbyServices& Services();

    /// The only way into the lobby.
    static void LoadScene(Param param, OpenedUI openedUI);

    void OnRecvState(std::shared_ptr<SceneLobbyState> received) override;

    void OpenUI(OpenedUI openedUI);
    void OpenUIReal();
    /// Makes the current window and the header opaque or invisible.
    void ShowWindow(bool flag);
    /// Queues a text key on the banner across the top, which is made on first use.
    void CreateAnnounce(const std::string& announceText);
    /// The shop's check before a purchase: it goes ahead at once, and `onClose` runs when the next
    /// inventory-full dialog closes.
    void CheckInventoryActiveFeature(uint32_t feature, const Action& callback, Action onClose);

    /// Does nothing unless that tutorial is still pending.
    void PlayClientTutorial(const std::string& key) const;
    void CheckTutorialInstruction() const { PlayClientTutorial("tutorial_instruction"); }
    void CheckTutorialEnergy() const { PlayClientTutorial("tutorial_energy"); }

    void CreateMainMenu(UIMainMenu::Mode mode = UIMainMenu::Mode::NORMAL);
    /// Forgets the main menu, which has gone.
    void ClearMainMenu() { mainMenu = {}; }
    /// The main menu while it is the open window.
    const Handle<UIMainMenu>& GetMainMenu() const { return mainMenu; }
    /// Saves a picture of the room with the game's logo, and without the windows.
    void CaptureScreen();
    void ShowCaptureScreenUI(bool isShown);

    // Cats: scene_lobby_cats.cpp
    /// Leaves for the cat scene, at that cat or at the list; its way back reopens `back`.
    void LoadSceneCatDetail(std::optional<uint32_t> catSlot, OpenedUI back);
    /// Leaves for a new lobby with the services and actions of `param` and that window open; the loading
    /// screen builds the player's current room for it.
    static void LoadSceneLobbyWithOpenUI(Param param, OpenedUI openedUI);

    // Inventory, upgrades and fusion: scene_lobby_inventory.cpp
    /// The hub of training, cat fusion and equipment fusion.
    void CreateUpgradeView();
    void CreateCatFusion();
    /// Builds the three cats, then plays the cut-scene with the window and the header hidden.
    void PlayCatFusionAnimation(Action onFinish, wire::CatAppearance catAppearance1,
                                wire::CatAppearance catAppearance2, UserData::CatData catResultData);
    /// Hand the server's cat fusion answers to the open window, if there is one.
    void OnRecvCatFusionPreview(const std::vector<uint32_t>& statsMin, const std::vector<uint32_t>& statsMax);
    void OnRecvCatFusionResult(const wire::Cat& cat);
    void CreateInventoryView(Action onClose, UIInventory::Tab tab);
    /// With a stack, that stack fills the first slots and the way back is the inventory.
    void CreateFusionView(std::optional<uint32_t> selectedIndex);
    /// The server's answer when a list is full: says so, and runs the action that the last check kept.
    void OnFullInventoryDialog(uint32_t itemFull, uint32_t equipmentFull, uint32_t catFull);
    /// Hands the server's equipment fusion answer to the open fusion window; dropped without one.
    static void OnRecvFusionResult(uint32_t effect, uint32_t id, uint32_t rank);
    void ListenForFullInventory();

    // Story stages: scene_lobby_story.cpp
    void CreateSinglePlayer();
    void CreateWorldMap();
    /// Offers to sweep a cleared stage; `setButton` enables or disables the story window's sweep button.
    void Sweep(const Database::StageData& stageData, bool isClear, int stage,
               const std::function<void(bool)>& setButton);

    // The arena: scene_lobby_arena.cpp
    /// Opens the arena, or first the defence team when the arena is still closed.
    void TryCreateArena();
    void CreateArena();
    /// Waits for the opponent's team and opens the set-up window; `callback` sends the start request.
    void PlayArena(ILocalizedString stageName, std::function<void(const SetupTeamData&)> callback);
    void OnActiveFeature(ActiveFeature feature);

    // Missions, inbox and prizes: scene_lobby_rewards.cpp
    void CreateMissionView();
    void OnRecvMissionReward(const wire::RewardResult& result);
    void OnRecvInboxContent(uint32_t readMsgId, const std::vector<wire::InboxEntry>& content);
    void OnRecvInboxUnread(uint32_t unread);
    void OnInboxUnread(int count);
    void OnLeaderboardRewardData(uint32_t round, uint32_t rank, const std::string& reward);

    // Advice after a match: scene_lobby_suggest.cpp
    /// Runs `open` at once, or when the advice that the lobby was entered with has been closed.
    void OpenAfterSuggestions(Action open);
    void CreateSuggestUI(const std::vector<MatchSuggestType>& suggests, Action onBack);
    /// Unset when the advice leads nowhere.
    Action GetSuggestUILink(MatchSuggestType type);

    // Teams: scene_lobby_team.cpp
    /// `match` names the opponent, the cost and what a start does; the lobby adds its own callbacks.
    void CreateSetupTeam(SetupTeamParam match, Action onBack);
    void CreateStorySetupTeam(const std::string& worldId, int stage);
    void CreateTeamPreset(uint32_t presetSlot, Action onBack);
    static void CreateAutoRefillCatDialog(const std::vector<UserData::CatData>& cats);

    // The room behind the lobby: scene_lobby_house.cpp
    /// Empty until the room's objects have loaded.
    const Handle<CatHouse>& GetCatHouse() const { return catHouse; }
    /// The cats greet the player at most once in two minutes, and the next time survives a restart.
    static bool IsWelcomeTime();
    void SetCatWelcome();
    // Gacha: scene_lobby_gacha.cpp
    /// Opens the gacha window on tab `defaultIdx`.
    void CreateGachaView(int defaultIdx);
    /// For windows whose list is empty: sends the player to the gacha of the lobby that is open, if any.
    static void GotoGachaView();
    /// Plays "GachaAnim" + `gachaIdx` over the hidden window and header, with the music muted.
    void PlayGachaAnimation(Action onFinish, uint32_t gachaIdx);
    void CreateCatModelForGacha(const CharacterBuilder::CreateOption& option,
                                std::function<void(Handle<Node>)> callback);
    void CreateCharacterModel(const CharacterBuilder::CreateOption& option,
                              std::function<void(Handle<Node>)> callback);

    // Shop: scene_lobby_shop.cpp
    /// Opens the shop or the promotions whenever the server lists them.
    void SubscribeShop();
    /// Pops up the day's offer that came with the player's data, once.
    void ShowDailyPromotion();
    void OnShop(const std::vector<wire::ShopNormalData>& shopNormal,
                const std::vector<wire::ShopIAPData>& shopIAP,
                const std::vector<wire::ShopAttribute>& shopAttribute, uint32_t tab);
    void OnShopPromotion(const std::vector<wire::ShopNormalData>& shopNormal,
                         const std::vector<wire::ShopIAPData>& shopIAP,
                         const std::vector<wire::ShopAttribute>& shopAttribute, uint32_t tab);
    void OnBatch(const wire::RewardResult& result);
    void OnIapBuyResult(uint32_t shopId, bool result);
    /// Gold or silver changed: the menu's gacha hint may show again.
    void OnCurrencyChange(uint32_t amount);

    // The windows around the room, and what the house reports: scene_lobby_house_ui.cpp
    void CreateFurnitureInvView();
    /// The generators' claims come back as rewards.
    void SubscribeHouseReplies();
    void OnHomeGenResult(const wire::RewardResult& result);
    void CreateSelectCatInHouseView();
    /// The room buttons, with the next room to buy; and the purchase itself.
    void CreateSelectRoomView();
    void CreateBuyRoomView();
    static void BuyRoom(CurrencyType currency);
    /// Shows that home in the room.
    void UpdateCurrentHomeData(const wire::HomeData& home);
    void OnHouseWarning(const std::string& key);
    /// A picked furniture or cat hides the window; letting it go shows it again.
    void OnSelectObject(Handle<Node> object);
    void OnDeselectObject(Handle<Node> object);
    void OnGroundFurnitureFull();
    /// Edit mode takes the wider view of the room, and a new piece carried in it the room's own view.
    void OnOpenEditMode(bool isOpened);

    static constexpr int CAMERA_ACTIVE_PRIORITY = 100;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    /// The fade, the header, the lobby's replies and subscriptions, and the first window.
    void SetupScene();
    /// Gives the room's own view to a new piece that is carried in edit mode, or hands the view back.
    void FramePlacing(bool placing);
    void OnGachaResult(const std::vector<wire::GachaResultData>& results);
    void CreateGachaResult(const std::vector<wire::GachaResultData>& results);
    void OpenGacha(uint32_t index, CurrencyType type, int cost, const Handle<BlockingButton>& button);
    bool IsNotifyOpenGacha() const;
    /// `CheckInventoryActiveFeature`, for the shop's windows.
    std::function<void(uint32_t, Action, Action)> FeatureCheck();
    void PlayMusic();
    void CreateCatHouse();
    /// Puts the card of a carried cat on the canvas: the one built behind the loading screen, or a new one.
    void CreateDragCatInfo(const Handle<Node>& preloaded);
    // The badge editor: scene_lobby_badge.cpp
    void CreateBadgeEditorView();
    void SetupCatHouse(const CatHouse::Loader& houseLoader, CatHouse::InitData init);
    /// The replies that the lobby hears for as long as it is open.
    void Subscribe();
    void OpenTeamWindow(SetupTeamParam param, std::function<void(Handle<UISetupTeam>)> setUpHeader,
                        Action onClose);
    /// The preloaded room and card go to the lobby's state; without them, the room that the lobby builds.
    static void TakeHousePreload(LobbyHousePreload* preload, SceneLobbyState::StateParam& param);
    /// A lobby like this one, to enter again: its services and actions, without a preloaded room.
    Param ReentryParam() const;

    std::shared_ptr<SceneLobbyState> state;
    Handle<SceneFadeUp> sceneFadeUp;
    Handle<UIHeader> header;
    Handle<UIMainMenu> mainMenu;
    /// The game's logo, shown on pictures of the room.
    Handle<ShowHideUI> logoOverlay;
    Handle<UIAnnounce> announce;
    /// Run once when the next inventory-full dialog closes.
    Action onCloseFullInvDialog;
    /// The gacha of the last draw from the gacha window; drawing again uses it too.
    std::string currentOpenGachaId;
    /// The tab that the gacha window showed last, kept beyond the window.
    int lastGachaTab = 0;
    /// Until silver or gold changes, the menu's gacha hint stays off once the gacha has been opened.
    bool isAlreadyOpenGachaUI = false;
    Handle<UIGacha> gachaWindow;
    Handle<CatHouse> catHouse;
    /// The wider view of the room, over the furniture drawer.
    Handle<VirtualCamera> zoomoutCamera;
    /// The room's own view, taken over the wider one while a new piece is carried and the drawer is away.
    Handle<VirtualCamera> placingCamera;
    /// The card of a cat that the player carries.
    Handle<qf::UIDragCatInfo> dragCatInfo;
    Handle<CharacterBuilder> characterBuilder;
};

namespace SceneHelper {

/// Opens the loading screen, which builds the room of `param.House` (the player's current one when it names
/// none) and the card of a carried cat into it, and then runs `loadParam.Callback`: usually
/// `SceneLobby::LoadScene` with `param`, whose lobby opens with them.
void LoadSceneLobby(const SceneLobby::Param& param, SceneLoading::Param loadParam,
                    const ResourceLoader& resourceLoader);

}  // namespace SceneHelper

}  // namespace qf
