// The player's room behind the lobby's windows, with the cats living in it.
#include "characters/character_builder.h"
#include "core/loading/resource_loader.h"
#include "core/state/services.h"
#include "data/store/current_data.h"
#include "house/codec/home_codec.h"
#include "house/house_loaders.h"
#include "lobby/scene_lobby.h"
#include "net/client/network_helper.h"

namespace qf {

void SceneLobby::CreateCatHouse() {
    const ResourceLoader& loader = Utility::CurrentResourceLoader();
    characterBuilder = CharacterBuilder::New(loader);
    catHouse = Instantiate("Prefabs/House/CatHouse")->GetComponent<CatHouse>();
    characterBuilder->Initialize(Guard([this, &loader] {
        const CatHouse::Loader houseLoader = MakeHouseLoader(this, loader, characterBuilder);
        const FurnitureRoomData room =
            Utility::ConvertHomeDataToFurnitureRoomData(Utility::CurrentUserData().GetCurrentHomeData());
        LoadHouseInitData(houseLoader, room, this, Guard([this, houseLoader](CatHouse::InitData init) {
                              SetupCatHouse(houseLoader, std::move(init));
                          }));
    }));
}

void SceneLobby::SetupCatHouse(const CatHouse::Loader& houseLoader, CatHouse::InitData init) {
    const FurnitureRoomData room = init.RoomData;
    catHouse->Setup({.InitData = std::move(init),
                     .RoomData = room,
                     .Loader = houseLoader,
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
                     .OnGroundFurnitureFull = [this] { OnGroundFurnitureFull(); },
                     .OnGetCatDefault = [] { return std::optional(GetDefaultRoomCat()); },
                     .OnGetFurnitureData = GetFurnitureDefinition},
                    Guard([this] { catHouse->SetCatWelcome(); }));
}

}  // namespace qf
