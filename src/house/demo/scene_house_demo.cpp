#include "house/demo/scene_house_demo.h"

#include "characters/character_builder.h"
#include "core/loading/resource_loader.h"
#include "core/state/analytics.h"
#include "core/state/game_state.h"
#include "core/state/services.h"
#include "core/state/window_controller.h"
#include "data/store/user_data.h"
#include "engine/io/prefs.h"
#include "house/codec/home_codec.h"
#include "house/demo/cat_house_demo_helper.h"
#include "house/house_loaders.h"
#include "house/ui/furniture_inventory.h"
#include "house/ui/select_cat_in_house.h"
#include "lobby/header/header_controller.h"
#include "lobby/header/ui_header.h"
#include "lobby/main_menu.h"
#include "ui/game/dialog_builder.h"
#include "ui/sound/bgm_player.h"
#include "ui/sound/sound_cache.h"

namespace qf {

QF_COMPONENT(SceneHouseDemo);

void SceneHouseDemo::LoadScene(SceneHouseDemoState::Param param) {
    const auto state = std::make_shared<SceneHouseDemoState>();
    state->param = std::move(param);
    SceneLoader::LoadScene("HouseDemo", state);
}

void SceneHouseDemo::OnRecvState(std::shared_ptr<SceneHouseDemoState> received) {
    state = std::move(received);
    header = state->param.Header->Setup({CurrencyType::None});
    header->SetHeaderTitle(UIHeader::HeaderPage::Back, "title_default");
    // The house tutorial plays on a first visit. A game without it counts the visit as its end at once.
    if (Prefs::GetString(CatHouseDemoHelper::TUTORIAL_KEY, CatRoomTutorial) == CatRoomTutorial) {
        Utility::SendActivity("tutorial_begin");
    }

    const ResourceLoader& loader = *state->param.ResourceLoader;
    characterBuilder = CharacterBuilder::New(loader);
    catHouse = Instantiate("Prefabs/House/CatHouse")->GetComponent<CatHouse>();
    characterBuilder->Initialize(Guard([this, &loader] {
        const CatHouse::Loader houseLoader = MakeHouseLoader(this, loader, characterBuilder);
        const FurnitureRoomData room =
            Utility::ConvertHomeDataToFurnitureRoomData(state->param.UserData->GetHomeData().at(0));
        LoadHouseInitData(houseLoader, room, this, Guard([this, houseLoader](CatHouse::InitData init) {
                              SetupCathouse(houseLoader, std::move(init));
                              CreateMainMenu();
                          }));
    }));
    PlayMusic();
}

void SceneHouseDemo::PlayMusic() {
    SoundCache::GetSound("bgm/bgm_opening_1", this, [this](Ref<AudioClip> head) {
        SoundCache::GetSound("bgm/bgm_opening_2", this,
                             [head](Ref<AudioClip> body) { BGMPlayerHelper::PlayBGM(head, body); });
    });
}

void SceneHouseDemo::SetupCathouse(const CatHouse::Loader& loader, CatHouse::InitData init) {
    if (!catHouse) {
        return;
    }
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
            if (Prefs::GetString(CatHouseDemoHelper::TUTORIAL_KEY, CatRoomTutorial) == CatRoomTutorial &&
                !state->param.Database->GetTutorialEntries().Contains(CatRoomTutorial)) {
                OnTutorialComplete(CatRoomTutorial);
            }
        }));
}

void SceneHouseDemo::CreateMainMenu() {
    WindowController::CreateUI<UIMainMenu>(UIMainMenuPath, this, [this](const Handle<UIMainMenu>& menu) {
        header->SetHeaderTitle(UIHeader::HeaderPage::Back, "title_default");
        header->SetBackAction([this] { CallIfSet(state->param.OnLobby); });
        menu->Setup({
            .userData = *state->param.UserData,
            .OnFurnitureInv = Guard([this] { CreateFurnitureInventory(); }),
            .OnSelectCatInHouse = Guard([this] { CreateSelectCatInHouse(); }),
        });
    });
}

void SceneHouseDemo::CreateFurnitureInventory() {
    if (!catHouse || !catHouse->IsReady()) {
        Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", "cat_house_is_not_ready");
        return;
    }
    WindowController::CreateUI<UIFurnitureInventory>(
        UIFurnitureInv, this,
        [this](const Handle<UIFurnitureInventory>& window) {
            header->SetHeaderTitle(UIHeader::HeaderPage::Back, "furniture_inv_title");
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

void SceneHouseDemo::CreateSelectCatInHouse() {
    WindowController::CreateUI<UISelectCatInHouse>(
        "SelectCatInHouseWindow", this,
        [this](const Handle<UISelectCatInHouse>& window) {
            header->SetHeaderTitle(UIHeader::HeaderPage::Back, "select_cat_to_room");
            header->ClearBackAction();
            window->Setup({.userData = state->param.UserData,
                           .resourceLoader = state->param.ResourceLoader,
                           .catHouse = catHouse});
        },
        [this] { CreateMainMenu(); });
}

void SceneHouseDemo::SaveFurnitureRoomData(const FurnitureRoomData& room) {
    const wire::HomeData home = Utility::ConvertFurnitureRoomDataToHomeData(room);
    state->param.UserData->UpdateHomeData(0, home);
    state->param.UserData->InvokeOnUpdateHomeData();
    CatHouseDemoHelper::SaveRoomDemoData(home);
}

void SceneHouseDemo::OnGroundFurnitureFull() {
    Utility::CurrentDialogBuilder().CreateNoticeDialog("notice", "not_enough_room_ground_space");
}

void SceneHouseDemo::OnTutorialComplete(const std::string& id) {
    if (id != CatRoomTutorial) {
        return;
    }
    Prefs::SetString(CatHouseDemoHelper::TUTORIAL_KEY, CatHouseDemoHelper::TUTORIAL_COMPLETE);
    Utility::SendActivity("tutorial_complete");
    if (catHouse && catHouse->IsReady()) {
        SaveFurnitureRoomData(catHouse->GetFurnitureRoomData());
    }
}

}  // namespace qf
