/*
 * Runs the lobby scene: it carries the caller's parameters into the scene, sets the scene up and
 * opens the window asked for. LoadScene packs the parameters into a SceneLobbyState, which
 * OnRecvState stores before anything else reads it. The state's openUI field selects the window in
 * OpenUIReal, and it returns to MAIN once the main menu has been created. The windows reach the
 * lobby through callbacks, most of the main menu's being wrapped in Guard. The header must be set
 * up before any window opens, as the main menu writes its title and currencies there.
 */
#include "lobby/scene_lobby.h"

#include "account/bind/bind_account.h"
#include "account/policy/policy_dialog.h"
#include "core/loading/resource_loader.h"
#include "core/loading/scene_fade.h"
#include "core/state/analytics.h"
#include "core/state/game_state.h"
#include "core/state/lookups.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "devtools/log/log_controller.h"
#include "engine/base/run_state.h"
#include "engine/canvas/canvas_group.h"
#include "lobby/header/header_controller.h"
#include "ui/kit/transitions/show_hide_ui.h"
#include "ui/sound/bgm_player.h"
#include "ui/sound/sound_cache.h"

namespace qf {

QF_COMPONENT(SceneLobby);

SceneLobbyState::SceneLobbyState(StateParam param)
    : gameState(param.GameState),
      characterBuilder(std::move(param.CharacterBuilder)),
      headerController(param.HeaderController),
      remoteIap(param.RemoteIap),
      dragCatInfo(std::move(param.UIDragCatInfo)),
      onDemoScene(std::move(param.OnDemoScene)),
      onHouseDemoScene(std::move(param.OnHouseDemoScene)),
      onPlayTutorial(std::move(param.OnPlayTutorial)),
      preloadParentObject(std::move(param.PreloadParentObject)),
      initHouseData(std::move(param.InitHouseData)),
      openUI(param.OpenUI),
      suggestTypes(std::move(param.SuggestTypes)) {}

// The receiver and the timer live here and not in SceneLobbyState: LoadScene writes them, and
// ReentryParam reads them back.
SceneLobby::LobbyServices& SceneLobby::Services() {
    return RunState<LobbyServices>();
}

void SceneLobby::LoadScene(Param param, OpenedUI openedUI) {
    // Replaces both services at once, so nothing from an earlier visit to the lobby is left.
    Services() = {.Receiver = param.Receiver, .GameTimer = param.GameTimer};
    SceneLobbyState::StateParam stateParam{.GameState = &Utility::CurrentGameState(),
                                           .HeaderController = param.HeaderController,
                                           .RemoteIap = param.RemoteIap,
                                           .OnDemoScene = std::move(param.OnDemoScene),
                                           .OnHouseDemoScene = std::move(param.OnHouseDemoScene),
                                           .OnPlayTutorial = std::move(param.OnPlayTutorial),
                                           .OpenUI = openedUI,
                                           .SuggestTypes = std::move(param.SuggestTypes)};
    // Has to come before the next line, which moves stateParam into the scene's state.
    TakeHousePreload(param.House.get(), stateParam);
    SceneLoader::LoadScene("Lobby", std::make_shared<SceneLobbyState>(std::move(stateParam)));
}

// Builds the parameters for loading the lobby again from the present visit. The callbacks are
// copied, so this scene can go on using its own. House and SuggestTypes are left out, so a
// re-entry carries over neither the preload nor the suggestions. Valid only after OnRecvState has
// stored the state.
SceneLobby::Param SceneLobby::ReentryParam() const {
    return {.Receiver = Services().Receiver,
            .GameTimer = Services().GameTimer,
            .HeaderController = state->headerController,
            .RemoteIap = state->remoteIap,
            .OnDemoScene = state->onDemoScene,
            .OnHouseDemoScene = state->onHouseDemoScene,
            .OnPlayTutorial = state->onPlayTutorial};
}

void SceneLobby::OnCreated() {
    sceneFadeUp = Utility::NewSceneFadeUp();
}

void SceneLobby::OnRecvState(std::shared_ptr<SceneLobbyState> received) {
    // Everything below reads `state`, so it is stored first.
    state = std::move(received);
    SetupScene();
    CreateCatHouse();
    PlayMusic();
}

// Relies on OnCreated for the fade and on OnRecvState for the state. The replies and updates are
// subscribed to before OpenUIReal opens the first window.
void SceneLobby::SetupScene() {
    sceneFadeUp->StartFade();
    Utility::CheckAcceptPolicyRequest();
    Utility::SendActivity("enter_lobby");
    // Kept for the whole visit; OpenUIReal and the main menu's callback use it without a check, so
    // this must come before them.
    header = state->headerController->Setup({CurrencyType::None});
    // The overlay may arrive after the setup is done, which is why ShowCaptureScreenUI tests it.
    Utility::CurrentResourceLoader().LoadAndNewUI(UILogoOverlay, this, [this](const Handle<Node>& overlay) {
        logoOverlay = overlay->GetComponentInChildren<ShowHideUI>(Inactive::Include);
    });
    SubscribeHouseReplies();
    ListenForFullInventory();
    Subscribe();
    SubscribeShop();
    OpenUIReal();
    ShowDailyPromotion();
}

void SceneLobby::OnDestroyed() {
    // The main menu's own OnDestroy also leads here, so the menu may have been cleared before.
    ClearMainMenu();
}

void SceneLobby::PlayMusic() {
    // The second clip is requested only when the first has arrived, and the inner callback holds
    // the first, so playing starts with both at hand.
    SoundCache::GetSound("bgm/bgm_opening_1", this, [this](Ref<AudioClip> head) {
        SoundCache::GetSound("bgm/bgm_opening_2", this,
                             [head](Ref<AudioClip> body) { BGMPlayerHelper::PlayBGM(head, body); });
    });
}

// The choice is stored in the state because OpenUIReal takes no argument; SetupScene uses the same
// path for the window chosen in LoadScene.
void SceneLobby::OpenUI(OpenedUI openedUI) {
    state->openUI = openedUI;
    OpenUIReal();
}

// Single player and the arena go through OpenAfterSuggestions, while the other windows open at
// once. Any value without a branch, MAIN included, ends at the main menu.
void SceneLobby::OpenUIReal() {
    if (state->openUI == OpenedUI::SINGLE_PLAYER) {
        OpenAfterSuggestions(Guard([this] { CreateSinglePlayer(); }));
    } else if (state->openUI == OpenedUI::ARENA) {
        OpenAfterSuggestions(Guard([this] { TryCreateArena(); }));
    } else if (state->openUI == OpenedUI::MISSION) {
        CreateMissionView();
    } else if (state->openUI == OpenedUI::GACHA) {
        CreateGachaView(0);
    } else if (state->openUI == OpenedUI::UPGRADE) {
        CreateUpgradeView();
    } else if (state->openUI == OpenedUI::MENU_TUTORIAL) {
        // The only branch that hides the header. The main menu's callback still sets its title and
        // currencies but does not make it active again.
        header->SetActive(false);
        CreateMainMenu(UIMainMenu::Mode::ROOM_TUTORIAL);
    } else if (state->openUI == OpenedUI::FURNITURE) {
        CreateFurnitureInvView();
    } else {
        CreateMainMenu();
    }
}

// Changes only the alpha, so the windows and the header stay active, unlike in
// ShowCaptureScreenUI.
void SceneLobby::ShowWindow(bool flag) {
    WindowController::SetAlpha(flag);
    header->SetAlpha(flag);
}

// Does nothing unless the game state has this tutorial active, and the caller of LoadScene may
// have given no callback to play it.
void SceneLobby::PlayClientTutorial(const std::string& key) const {
    if (state->gameState->IsClientTutorialActive(key)) {
        CallIfSet(state->onPlayTutorial, key);
    }
}

void SceneLobby::CaptureScreen() {
    // Must come before the capture, or the windows would be in the picture. The callback undoes it
    // once the capture is done.
    ShowCaptureScreenUI(true);
    Utility::CaptureScreenWithDatetime(
        "cat_house.png", this, [this](const std::string&, const auto&) { ShowCaptureScreenUI(false); });
}

// `isShown` refers to the look used for the picture: true hides windows, header and log and shows
// the logo, false brings the normal view back.
void SceneLobby::ShowCaptureScreenUI(bool isShown) {
    WindowController::SetActive(!isShown);
    header->SetActive(!isShown);
    if (logoOverlay) {
        isShown ? logoOverlay->Show() : logoOverlay->Hide();
    }
    if (const Handle<Vusk::LogController> log = Vusk::LogController::Instance()) {
        // The log is made invisible and untouchable through a canvas group, so its node stays
        // active. The group is added the first time and reused afterwards.
        const Handle<CanvasGroup> group = log->GetNode().GetOrAddComponent<CanvasGroup>();
        group->alpha = isShown ? 0 : 1;
        group->interactable = !isShown;
        group->catchesTouches = !isShown;
    }
}

void SceneLobby::CreateMainMenu(UIMainMenu::Mode mode) {
    WindowController::CreateUI<UIMainMenu>(
        UIMainMenuPath, this, [this, mode](const Handle<UIMainMenu>& menu) {
            // Set before the check for a missing menu. After an entry with MENU_TUTORIAL, for
            // example, a later OpenUIReal opens the main menu in its default mode and not the
            // tutorial again.
            state->openUI = OpenedUI::MAIN;
            header->SetHeaderTitle(UIHeader::HeaderPage::Logo, "title_default", true);
            if (!menu) {
                return;
            }
            mainMenu = menu;
            header->ShowCurrency({CurrencyType::Silver, CurrencyType::Gold});
            // Callbacks that need no lobby fetch the current user data, database or loader when
            // they are called. ActivePromotion and ActiveBindAccout are read once, here, so a
            // later change must be passed to the menu separately.
            menu->Setup({
                .userData = Utility::CurrentUserData(),
                .Mode = mode,
                .OnSingleplayer = Guard([this] { CreateSinglePlayer(); }),
                .OnMultiplayer = Guard([this] { TryCreateArena(); }),
                .OnTeam = Guard([this] { CreateTeamPreset(0, [this] { CreateMainMenu(); }); }),
                .OnFurnitureInv = Guard([this] { CreateFurnitureInvView(); }),
                .OnSelectCatInHouse = Guard([this] { CreateSelectCatInHouseView(); }),
                .HomeGenData = Utility::CurrentUserData().GetHomeGenDataList(),
                .OnLookupHomeGenData =
                    [](uint32_t id) { return Utility::CurrentDatabase().GetHomeGenData(id); },
                .OnLoadHomeGenIcon =
                    [](uint32_t id, Owner owner, std::function<void(Ref<Sprite>)> done) {
                        Utility::CurrentResourceLoader().LoadGenerateItemIcon(id, std::move(owner),
                                                                              std::move(done));
                    },
                .OnSubscribeHomeGenData =
                    [](uint32_t id, Owner owner, std::function<void(const wire::HomeGenData&)> update) {
                        Utility::CurrentUserData().SubscribeHomeGenData(id, owner, std::move(update));
                    },
                .OnUnsubscribeHomeGenData =
                    [](uint32_t id, Owner owner) {
                        Utility::CurrentUserData().UnsubscribeHomeGenData(id, owner);
                    },
                .GetCollectItemQuantityById =
                    [](uint32_t itemId) { return Utility::CurrentUserData().GetItemQuantityById(itemId); },
                .CanQuickClaim = Utility::CanQuickCliamHomeGenReward,
                .OnShopFurniture = [] { Utility::SendShopRequest(Utility::ShopType::Furniture); },
                .OnCat = Guard([this] { LoadSceneCatDetail(std::nullopt, OpenedUI::MAIN); }),
                .OnMission = Guard([this] { CreateMissionView(); }),
                .OnShop = Utility::SendShopRequest,
                .OnFindStuff = Guard([this] {
                    // Set on this path from the menu; the GACHA branch of OpenUIReal opens the
                    // same view without it.
                    isAlreadyOpenGachaUI = true;
                    CreateGachaView(0);
                }),
                // The menu goes before the lobby.
                .IsNotifyOpenGacha = [this] { return IsNotifyOpenGacha(); },
                .OnPromotion = [] { Utility::SendShopPromotionRequest(0); },
                .ActivePromotion = Utility::CurrentGameState().IsActiveFeature(ActiveFeature::PROMOTION),
                .OnBadgeEditor = Guard([this] { CreateBadgeEditorView(); }),
                .OnBindAccount =
                    [menu] {
                        CreateBindAccountDialog(Utility::CurrentDialogBuilder(), [menu] {
                            // The dialog can outlast the menu, so the handle is tested before the
                            // bind entry is switched off.
                            if (menu) {
                                menu->ActiveBindAccount(false);
                            }
                        });
                    },
                .ActiveBindAccout = !Utility::CurrentUserData().BoundAccount(),
                .OnInventory = Guard(
                    [this] { CreateInventoryView([this] { CreateMainMenu(); }, UIInventory::Tab::Item); }),
                .OnUpgrade = Guard([this] { CreateUpgradeView(); }),
                .OnDemoScene = state->onDemoScene,
                .OnHouseDemoScene = state->onHouseDemoScene,
                .OnSelectRoom = Guard([this] { CreateSelectRoomView(); }),
                .OnCapture = Guard([this] { CaptureScreen(); }),
                .OnDestroy = Guard([this] { ClearMainMenu(); }),
            });
        });
}

}  // namespace qf
