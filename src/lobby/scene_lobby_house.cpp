// The player's room behind the lobby's windows, with the cats living in it.
#include "characters/character_builder.h"
#include "core/loading/parallel_loader.h"
#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "data/store/current_data.h"
#include "engine/base/clock.h"
#include "engine/io/prefs.h"
#include "house/codec/home_codec.h"
#include "house/house_loaders.h"
#include "lobby/scene_lobby.h"
#include "match_engine/const.h"
#include "net/client/network_helper.h"

namespace qf {

namespace {

// The default cat is added to the returned room only; the player's stored home data is left as it
// was.
FurnitureRoomData CurrentRoom() {
    FurnitureRoomData room =
        Utility::ConvertHomeDataToFurnitureRoomData(Utility::CurrentUserData().GetCurrentHomeData());
    // An empty room shows the default cat.
    if (room.Cats.empty()) {
        room.Cats.push_back(GetDefaultRoomCat());
    }
    return room;
}

}  // namespace

// The house is built up while the loading screen shows. The task fills the shared preload, and the
// lobby later empties it in TakeHousePreload. The resource loader is captured by reference, so it
// has to outlive the loading.
void SceneHelper::LoadSceneLobby(const SceneLobby::Param& param, SceneLoading::Param loadParam,
                                 const ResourceLoader& resourceLoader) {
    const std::shared_ptr<LobbyHousePreload> preload = param.House;
    const LoadingTaskDelegate task = [preload, &resourceLoader](Handle<Component>, Action done) {
        const Handle<Node> parent = Node::Create("LoadingParent");
        // The parent and the builder are made before the lobby's scene is there, so they must
        // survive the change of scene. CreateCatHouse later moves both into the lobby's scene.
        parent->MakePersistent();
        preload->PreloadParentObject = parent;
        preload->CharacterBuilder = CharacterBuilder::New(resourceLoader);
        preload->CharacterBuilder->GetNode().MakePersistent();
        // Both are asked for at once; the loading screen waits for the slower.
        ParallelLoader loader;
        // A room named by the caller comes before the player's current one. The data is set first
        // because the next call works on this same InitData.
        preload->InitData = {.RoomData = preload->Room.value_or(CurrentRoom())};
        PrepareLoadCatHouseData(preload->InitData, parent, preload->CharacterBuilder,
                                resourceLoader.GetCharacterConfig(), Utility::CurrentDatabase(),
                                resourceLoader, loader.NewCallbackEmpty());
        // The card is kept off the main canvas for now and parked under the loading parent;
        // CreateDragCatInfo gives it its final place.
        resourceLoader.LoadAndNewUI(SceneLobby::UIDragCatInfo, parent.Get(),
                                    loader.NewCallbackProxy([preload, parent](const Handle<Node>& card) {
                                        card->SetParent(parent);
                                        preload->UIDragCatInfo = card;
                                    }),
                                    {.ignoreMoveToMainCanvas = true});
        // Wait comes after both callbacks were taken from the loader, so it covers the two loads.
        // Loaded is set before done, since done lets the loading go on and TakeHousePreload trusts
        // the preload only with that flag.
        loader.Wait([preload, done] {
            preload->Loaded = true;
            done();
        });
    };
    SceneLoading::LoadScene(std::move(loadParam), {LoadingTaskAction::New(task)});
}

void SceneLobby::TakeHousePreload(LobbyHousePreload* preload, SceneLobbyState::StateParam& param) {
    // A preload serves the one lobby it was made for; a lobby opened again builds its own house.
    if (preload != nullptr && std::exchange(preload->Loaded, false)) {
        // Each exchange leaves an empty value behind, so the lobby is the one holder of the
        // builder, the parent, the data and the card.
        param.CharacterBuilder = std::exchange(preload->CharacterBuilder, {});
        param.PreloadParentObject = std::exchange(preload->PreloadParentObject, {});
        param.InitHouseData = std::exchange(preload->InitData, {});
        param.UIDragCatInfo = std::exchange(preload->UIDragCatInfo, {});
        return;
    }
    // Room is not emptied above, so a lobby opened again with the same preload still shows the
    // room the caller named, though it loads everything itself.
    param.InitHouseData.RoomData = preload != nullptr && preload->Room ? *preload->Room : CurrentRoom();
}

// There are two ways to the same house. With a preload, the finished objects are adopted and the
// house is set up at once. Without one, the builder is initialized, then the room's data is
// loaded, and only then does SetupCatHouse run; until that time catHouse exists but has not been
// set up.
void SceneLobby::CreateCatHouse() {
    const ResourceLoader& loader = Utility::CurrentResourceLoader();
    catHouse = Instantiate("Prefabs/House/CatHouse")->GetComponent<CatHouse>();
    if (state->characterBuilder && state->preloadParentObject) {
        Scene& scene = *GetNode().GetScene();
        characterBuilder = state->characterBuilder;
        // Adopting ends the objects' life outside any scene: from here on they belong to the
        // lobby's scene.
        scene.Adopt(characterBuilder->GetNode());
        scene.Adopt(*state->preloadParentObject);
        SetupCatHouse(MakeHouseLoader(this, loader, characterBuilder),
                      std::exchange(state->initHouseData, {}));
        // The card still hangs under the loading parent, so it has to be moved out before the
        // parent is destroyed below.
        CreateDragCatInfo(std::exchange(state->dragCatInfo, {}));
        // The house and the card have taken every object they keep.
        state->preloadParentObject->Destroy();
        return;
    }
    CreateDragCatInfo({});
    characterBuilder = CharacterBuilder::New(loader);
    characterBuilder->Initialize(Guard([this, &loader] {
        const CatHouse::Loader houseLoader = MakeHouseLoader(*this, loader, characterBuilder);
        LoadHouseInitData(houseLoader, state->initHouseData.RoomData, this,
                          Guard([this, houseLoader](CatHouse::InitData init) {
                              SetupCatHouse(houseLoader, std::move(init));
                          }));
    }));
}

void SceneLobby::SetupCatHouse(const CatHouse::Loader& houseLoader, CatHouse::InitData init) {
    // The room is copied first because init is moved into the parameters, while the house wants
    // the room as a field of its own too.
    const FurnitureRoomData room = init.RoomData;
    catHouse->Setup({.InitData = std::move(init),
                     .RoomData = room,
                     .Loader = houseLoader,
                     // The cats start at once; a welcome that is due replaces their first idle when the room
                     // is ready. Held back until then, they found their way to the toys less often.
                     .IsCatAutoPlay = true,
                     .OnUpdateHome =
                         [](const FurnitureRoomData& changed) {
                             NetworkHelper::SendUpdateHome(
                                 static_cast<uint32_t>(Utility::CurrentUserData().GetCurrentHomeIndex()),
                                 Utility::ConvertFurnitureRoomDataToHomeParam(changed));
                         },
                     .OnWarning = [this](const std::string& key) { OnHouseWarning(key); },
                     .OnSelectObject = [this](Handle<Node> object) { OnSelectObject(std::move(object)); },
                     .OnDeselectObject = [this](Handle<Node> object) { OnDeselectObject(std::move(object)); },
                     .OnOpenEditMode = [this](bool isOpened) { OnOpenEditMode(isOpened); },
                     .OnGroundFurnitureFull = [this] { OnGroundFurnitureFull(); },
                     .OnGetCatDefault = [] { return std::optional(GetDefaultRoomCat()); },
                     .OnGetFurnitureData = GetFurnitureDefinition},
                    Guard([this] { SetCatWelcome(); }));
}

// The stored number is the earliest time of the next welcome. With 5000 stored, second 4999 is too
// early and 5000 is due. With nothing stored the default 0 makes the welcome due at once.
bool SceneLobby::IsWelcomeTime() {
    return Time::UnixSeconds() >= Prefs::GetInt(Qen::Const::LOBBY_WELCOME, 0);
}

// This runs when the house reports that it is ready. The next time is stored only after a welcome
// was given, so a visit that comes too early does not push it back.
void SceneLobby::SetCatWelcome() {
    if (!IsWelcomeTime() || !catHouse) {
        return;
    }
    catHouse->SetCatWelcome();
    Prefs::SetInt(Qen::Const::LOBBY_WELCOME,
                  static_cast<int>(Time::UnixSeconds() + Qen::Const::LOBBY_WELCOME_TIMEOUT));
}

}  // namespace qf
