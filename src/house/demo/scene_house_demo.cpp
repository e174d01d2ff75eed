/*
 * Carries the demo room from the change of scene to its end. The parameters travel in a shared
 * state to OnRecvState, which sets the header and the tutorials before the room. The room comes
 * either ready-made from the loading screen or from home 0 of the demo's UserData, and both paths
 * meet in one callback that sets up the CatHouse and then the main menu. After that the menu and
 * its windows take turns, sharing one header that is set anew at each turn. Changes to the room
 * flow back through SaveFurnitureRoomData.
 */
#include "house/demo/scene_house_demo.h"

#include "characters/character_builder.h"
#include "core/loading/resource_loader.h"
#include "core/state/analytics.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "data/store/user_data.h"
#include "devtools/log/log_controller.h"
#include "engine/io/prefs.h"
#include "house/codec/home_codec.h"
#include "house/demo/cat_house_demo_helper.h"
#include "house/house_loaders.h"
#include "house/ui/furniture_inventory.h"
#include "house/ui/select_cat_in_house.h"
#include "lobby/header/header_controller.h"
#include "lobby/header/ui_header.h"
#include "lobby/main_menu.h"
#include "lobby/settings/setting_window.h"
#include "services/collectors/activity_collector.h"
#include "ui/game/dialog_builder.h"
#include "ui/sound/bgm_player.h"
#include "ui/sound/sound_cache.h"

namespace qf {
namespace {

/// The room as the activity collector records it, its members in their order.
Json::Object RoomRecord(const FurnitureRoomData& room) {
    Json::Array cats;
    for (const RoomCatParam& cat : room.Cats) {
        cats.emplace_back(Json::Object{{"CatId", cat.CatId},
                                       {"Appearance", Json::Object{{"shape", cat.Appearance.shape},
                                                                   {"texture", cat.Appearance.texture},
                                                                   {"face", cat.Appearance.face}}}});
    }
    Json::Array furnitures;
    for (const FurnitureParam& furniture : room.Furnitures) {
        // Position is written as a pair and Direction as the number of its enum value, so
        // renumbering FurnitureFace would change what the records mean.
        furnitures.emplace_back(
            Json::Object{{"Id", furniture.Id},
                         {"Position", Json::Array{furniture.Position[0], furniture.Position[1]}},
                         {"Direction", static_cast<uint32_t>(furniture.Direction)}});
    }
    return {{"Theme", room.Theme}, {"Cats", std::move(cats)}, {"Furnitures", std::move(furnitures)}};
}

}  // namespace

QF_COMPONENT(SceneHouseDemo);

// The state is shared because it must outlive this call: the scene receives it later in
// OnRecvState and keeps it. The raw pointers in `param` are used for as long as the scene lives,
// so what they point to has to live that long too.
void SceneHouseDemo::LoadScene(SceneHouseDemoState::Param param) {
    const auto state = std::make_shared<SceneHouseDemoState>();
    state->param = std::move(param);
    SceneLoader::LoadScene("HouseDemo", state);
}

// The order counts. The header is needed by the menu, the tutorials must exist before
// SetupMenuHeader asks whether one is playing, and `characterBuilder` must be set before its
// Initialize is called.
void SceneHouseDemo::OnRecvState(std::shared_ptr<SceneHouseDemoState> received) {
    state = std::move(received);
    header = state->param.Header->Setup({CurrencyType::None});
    SetupHeader();
    SetupSimulateTutorial();

    const ResourceLoader& loader = *state->param.ResourceLoader;
    // Both handles are needed to take over the preloaded room. With just one of them the scene
    // builds a new builder and loads the room itself.
    const bool preloaded = state->param.CharacterBuilder && state->param.PreloadParentObject;
    if (preloaded) {
        AdoptPreloaded();
    } else {
        characterBuilder = CharacterBuilder::New(loader);
    }
    catHouse = Instantiate("Prefabs/House/CatHouse")->GetComponent<CatHouse>();
    characterBuilder->Initialize(Guard([this, &loader, preloaded] {
        const CatHouse::Loader houseLoader = MakeHouseLoader(*this, loader, characterBuilder);
        // The common end of both paths. A preloaded room calls it at once, while LoadHouseInitData
        // gets it as its callback. The menu is made after the house has been given its data,
        // whether or not the house already reports itself ready.
        auto ready = Guard([this, houseLoader](CatHouse::InitData init) {
            SetupCathouse(houseLoader, std::move(init));
            CreateMainMenu();
        });
        if (preloaded) {
            // The exchange leaves an empty InitData in the state, which stays with the scene and
            // would otherwise hold on to the room's objects.
            ready(std::exchange(state->param.InitHouseData, {}));
            return;
        }
        // Home 0 is the same one that SaveFurnitureRoomData writes, so the demo reads back its own
        // changes.
        const FurnitureRoomData room =
            Utility::ConvertHomeDataToFurnitureRoomData(state->param.UserData->GetHomeData().at(0));
        LoadHouseInitData(houseLoader, room, this, ready);
    }));
    PlayMusic();
}

// Moves the furniture, the cats, the theme and the builder into this scene one by one, then
// destroys the parent that carried them across. The parent has to go last, because what is still
// under it would go with it. Furniture handles must all be set, while a cat or the theme may be
// empty and is then passed over.
void SceneHouseDemo::AdoptPreloaded() {
    Scene& scene = *GetNode().GetScene();
    const CatHouse::InitData& init = state->param.InitHouseData;
    for (const Handle<Node>& object : init.FurnitureObjects) {
        scene.Adopt(*object);
    }
    for (const Handle<Node>& cat : init.CatModels) {
        if (cat) {
            scene.Adopt(*cat);
        }
    }
    if (init.ThemeObject) {
        scene.Adopt(*init.ThemeObject);
    }
    characterBuilder = state->param.CharacterBuilder;
    scene.Adopt(characterBuilder->GetNode());
    // The state's handle is emptied in the same step, so nothing here refers to the parent once it
    // is destroyed.
    std::exchange(state->param.PreloadParentObject, {})->Destroy();
}

// Makes two separate runners: one for the house tutorial, and one for the tutorial that
// OnGroundFurnitureFull starts. The preference falls back to CatRoomTutorial, so a device without
// the key counts as not having finished. Once the key holds "complete" the comparison fails and
// nothing is started.
void SceneHouseDemo::SetupSimulateTutorial() {
    tutorialRunner = NewTutorialRunner(simulateTutorial, /*dontCreateNovel=*/false);
    tutorialEventRunner = NewTutorialRunner(simulateTutorialEvent, /*dontCreateNovel=*/true);
    // The house tutorial plays on every visit until it has been completed once.
    if (Prefs::GetString(CatHouseDemoHelper::TUTORIAL_KEY, CatRoomTutorial) == CatRoomTutorial) {
        if (state->param.Database->GetTutorialEntries().Contains(CatRoomTutorial)) {
            simulateTutorial->PlayTutorialId(CatRoomTutorial);
        }
        // Sent even when the database has no such tutorial. In that case the callback in
        // SetupCathouse sends the matching "tutorial_complete".
        Utility::SendActivity("tutorial_begin");
    }
}

// Ties a runner and a simulator together in both directions: the simulator tells the runner which
// step to show, and the runner tells the simulator when a step's action is done. The runner is
// made first because the simulator's callback captures it. `simulate` must be a member of the
// scene, since the runner's callback keeps a reference to it after this method returns.
Handle<TutorialRunner> SceneHouseDemo::NewTutorialRunner(std::optional<SimulateTutorial>& simulate,
                                                         bool dontCreateNovel) {
    const Handle<TutorialRunner> runner =
        Instantiate(TutorialRunner::TemplateKey)->GetComponent<TutorialRunner>();
    const Database& database = *state->param.Database;
    // The house tutorial is the one that may create a novel, so the flag also decides which
    // completion method is called: false leads to OnTutorialComplete, true to
    // OnTutorialEventComplete.
    const bool first = !dontCreateNovel;
    simulate.emplace(SimulateTutorial::Param{
        .IgnoreNextTutorial = true,
        .TutorialEntries = [&database]() -> const SimulateTutorial::Entries& {
            return database.GetTutorialEntries();
        },
        .Tutorials = [&database]() -> const std::vector<Database::Tutorial>& {
            return database.GetTutorials();
        },
        .OnUpdateTutorial =
            [runner](const std::string& id, uint32_t step) {
                if (runner) {
                    runner->RunTutorial(id, step);
                }
            },
        .OnTutorialComplete = Guard([this, first](const std::string& id) {
            first ? OnTutorialComplete(id) : OnTutorialEventComplete(id);
        }),
    });
    runner->SetupTutorialRunner({.database = &database,
                                 .resourceLoader = state->param.ResourceLoader,
                                 .onActionComplete = Guard([&simulate] { simulate->TutorialComplete(); }),
                                 .dontCreateNovel = dontCreateNovel});
    return runner;
}

void SceneHouseDemo::OnDestroyed() {
    // The runners outlive scene loads; the house's end is theirs too.
    for (const Handle<TutorialRunner>& runner : {tutorialRunner, tutorialEventRunner}) {
        // The handles are empty if the scene ends before OnRecvState has made the runners.
        if (runner) {
            runner->Cleanup();
            runner->GetNode().Destroy();
        }
    }
}

// Asks for the second clip only after the first has arrived, so that both are at hand when PlayBGM
// is called. The inner callback keeps `head` alive until then.
void SceneHouseDemo::PlayMusic() {
    SoundCache::GetSound("bgm/bgm_opening_1", this, [this](Ref<AudioClip> head) {
        SoundCache::GetSound("bgm/bgm_opening_2", this, [head](Ref<AudioClip> body) {
            // Without its loop the music that plays goes on.
            if (body) {
                BGMPlayerHelper::PlayBGM(head, body);
            }
        });
    });
}

void SceneHouseDemo::SetupCathouse(const CatHouse::Loader& loader, CatHouse::InitData init) {
    if (!catHouse) {
        return;
    }
    // A copy taken before `init` is moved from. InitData is the first member to be initialized
    // below, so reading init.RoomData there would find it already moved.
    const FurnitureRoomData room = init.RoomData;
    catHouse->Setup(
        {.InitData = std::move(init),
         .RoomData = room,
         .Loader = loader,
         .IsCatAutoPlay = false,
         .OnUpdateHome = [this](const FurnitureRoomData& changed) { SaveFurnitureRoomData(changed); },
         .OnWarning =
             [](const std::string& key) {
                 Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", key);
             },
         .OnSelectObject = [](Handle<Node>) { WindowController::SetActive(false); },
         .OnDeselectObject = [](Handle<Node>) { WindowController::SetActive(true); },
         .OnGroundFurnitureFull = [this] { OnGroundFurnitureFull(); },
         .OnGetCatDefault = [] { return std::optional(GetDefaultRoomCat()); },
         .OnGetFurnitureData = GetFurnitureDefinition},
        Guard([this] {
            // A game without the house tutorial counts the first visit as its end.
            if (Prefs::GetString(CatHouseDemoHelper::TUTORIAL_KEY, CatRoomTutorial) == CatRoomTutorial &&
                !state->param.Database->GetTutorialEntries().Contains(CatRoomTutorial)) {
                // This stores "complete", so the condition above fails on the next visit and the
                // end is counted once.
                OnTutorialComplete(CatRoomTutorial);
            }
        }));
}

// A first state for the time while the room is being built. It sets no back action; that comes
// with SetupMenuHeader once the menu exists.
void SceneHouseDemo::SetupHeader() {
    header->SetHeaderTitle(UIHeader::HeaderPage::Back, "title_default", true);
    header->ActiveInboxNotice(false);
    header->SetSettingAction(Guard([this] { OpenSetting(); }));
}

void SceneHouseDemo::OpenSetting() {
    state->param.ResourceLoader->LoadAndNewUI("Setting", this, [this](const Handle<Node>& node) {
        const Handle<UISetting> window = node->GetComponent<UISetting>();
        // The demo has only the sound and the vibration: its player has no account to manage.
        UISetting::Param param = UISetting::ParamOf(*state->param.UserData);
        param.HideButton = true;
        window->Setup(param);
    });
}

// Runs after the house is set up and again from the closing callbacks of the furniture and cat
// windows. `mainMenu` is kept so that OnTutorialComplete can tell whether there is a menu whose
// header needs renewing.
void SceneHouseDemo::CreateMainMenu() {
    WindowController::CreateUI<UIMainMenu>(UIMainMenuPath, this, [this](const Handle<UIMainMenu>& menu) {
        mainMenu = menu;
        SetupMenuHeader();
        menu->Setup({
            .userData = *state->param.UserData,
            .Mode = UIMainMenu::Mode::ROOM_DEMO,
            .OnFurnitureInv = Guard([this] { CreateFurnitureInventory(); }),
            .OnSelectCatInHouse = Guard([this] { CreateSelectCatInHouse(); }),
            .OnHouseDemoScene = state->param.OnLobby,
            .OnCapture = Guard([this] { CaptureScreen(); }),
        });
    });
}

void SceneHouseDemo::SetupMenuHeader() {
    // While the house tutorial plays, the menu is the lobby's, without a way back; the tutorial leads there.
    if (simulateTutorial && simulateTutorial->Current()) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Logo, "title_default", true);
        header->ClearBackAction();
        return;
    }
    header->SetHeaderTitle(UIHeader::HeaderPage::Back, "title_default", true);
    // OnLobby is read from the state when the button is pressed, not when the action is set.
    header->SetBackAction([this] { CallIfSet(state->param.OnLobby); });
}

// Hides everything that is not the room, asks for the picture and puts the rest back in the
// capture's callback. Restoring it straight after the request could bring the windows into the
// picture.
void SceneHouseDemo::CaptureScreen() {
    const Handle<Vusk::LogController> log = Vusk::LogController::Instance();
    // Hiding the log button also forgets the choice to show it, so it is put back as it was.
    const bool logShown = log && Vusk::LogController::IsEnabled();
    WindowController::SetActive(false);
    header->SetActive(false);
    if (log) {
        log->DoEnabled(false);
    }
    Utility::CaptureScreenWithDatetime(
        "cat_house.png", this, [this, logShown](const std::string&, const auto&) {
            WindowController::SetActive(true);
            header->SetActive(true);
            // The log controller is looked up again because it may have gone while the picture was
            // taken. A button that was hidden before stays hidden, as `logShown` is then false.
            if (const Handle<Vusk::LogController> shown = Vusk::LogController::Instance();
                shown && logShown) {
                shown->DoEnabled(true);
            }
            Vusk::ActivityCollector::SendUserActivity("capture_screen",
                                                      catHouse && catHouse->IsReady()
                                                          ? RoomRecord(catHouse->GetFurnitureRoomData())
                                                          : Json::Object{});
        });
}

// The inventory works on the house itself, so it opens only once the house is ready; before that
// the player gets a notice.
void SceneHouseDemo::CreateFurnitureInventory() {
    if (!catHouse || !catHouse->IsReady()) {
        Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", "cat_house_is_not_ready");
        return;
    }
    WindowController::CreateUI<UIFurnitureInventory>(
        UIFurnitureInv, this,
        [this](const Handle<UIFurnitureInventory>& window) {
            header->SetHeaderTitle(UIHeader::HeaderPage::Both, "furniture_inv_title");
            // Takes away the menu's way to the lobby while this window is open. CreateMainMenu,
            // run on closing, sets it again through SetupMenuHeader.
            header->ClearBackAction();
            window->Setup({
                .userData = state->param.UserData,
                .database = state->param.Database,
                .resourceLoader = state->param.ResourceLoader,
                .catHouse = catHouse,
                .onClearFurniture = UIFurnitureInventory::ConfirmClear(catHouse),
            });
        },
        [this] { CreateMainMenu(); });
}

// Follows the same course as the inventory: the back action is cleared for the window, and
// remaking the menu restores it.
void SceneHouseDemo::CreateSelectCatInHouse() {
    WindowController::CreateUI<UISelectCatInHouse>(
        "SelectCatInHouseWindow", this,
        [this](const Handle<UISelectCatInHouse>& window) {
            header->SetHeaderTitle(UIHeader::HeaderPage::Both, "select_cat_to_room");
            header->ClearBackAction();
            window->Setup({.userData = state->param.UserData,
                           .resourceLoader = state->param.ResourceLoader,
                           .catHouse = catHouse});
        },
        [this] { CreateMainMenu(); });
}

// Converts the room once and uses the result twice. The player state is updated before its
// listeners are called, so they read the new home, and the same home is then kept on the device.
void SceneHouseDemo::SaveFurnitureRoomData(const FurnitureRoomData& room) {
    const wire::HomeData home = Utility::ConvertFurnitureRoomDataToHomeData(room);
    state->param.UserData->UpdateHomeData(0, home);
    state->param.UserData->InvokeOnUpdateHomeData();
    CatHouseDemoHelper::SaveRoomDemoData(home);
}

// While FullTutorial is active, a full floor plays that tutorial in place of the notice.
// OnTutorialEventComplete removes it, so from then on a full floor brings up the notice.
void SceneHouseDemo::OnGroundFurnitureFull() {
    if (state->param.GameState->IsClientTutorialActive(FullTutorial) && simulateTutorialEvent) {
        simulateTutorialEvent->PlayTutorialId(FullTutorial);
        return;
    }
    Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", "not_enough_room_ground_space");
}

// Changes the header only if the menu is already there; otherwise CreateMainMenu sets it later.
void SceneHouseDemo::OnTutorialComplete(const std::string& id) {
    if (id != CatRoomTutorial) {
        return;
    }
    Prefs::SetString(CatHouseDemoHelper::TUTORIAL_KEY, CatHouseDemoHelper::TUTORIAL_COMPLETE);
    if (mainMenu) {
        SetupMenuHeader();
    }
    Utility::SendActivity("tutorial_complete");
    // Once the tutorial is complete the demo loads the saved room instead of the starter room, so
    // the present room is written even if the player changed nothing.
    if (catHouse && catHouse->IsReady()) {
        SaveFurnitureRoomData(catHouse->GetFurnitureRoomData());
    }
}

// An id that is no longer active is ignored, so a repeated report does nothing. The preference is
// written under FullTutorial's key because that is the one tutorial this scene plays on the event
// simulator.
void SceneHouseDemo::OnTutorialEventComplete(const std::string& id) {
    GameState& demoState = *state->param.GameState;
    if (!demoState.IsClientTutorialActive(id)) {
        return;
    }
    demoState.RemoveClientTutorial(id);
    Prefs::SetInt(FullTutorial, 1);
}

}  // namespace qf
