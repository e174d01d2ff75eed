/// The standard loaders of a house: furniture, its highlight and the room shells from the bundles, cats in
/// the home kit from the character builder, the overlay from the built-in templates. A piece or theme without
/// a model of its own shows the default one; one whose bundle could not be downloaded answers null, and the
/// house goes on.
#pragma once

#include "house/cat_house.h"

namespace qf {

class CharacterBuilder;
class CharacterConfig;
class Database;
class ResourceLoader;

/// Loads end with `owner`; the builder must be initialised.
CatHouse::Loader MakeHouseLoader(const Owner& owner, const ResourceLoader& loader,
                                 const Handle<CharacterBuilder>& builder);

/// Loads the objects of a room before the house is set up: its furniture (parked out of sight), its cats and
/// its theme. A piece whose model could not be downloaded keeps its place with an empty object.
void LoadHouseInitData(const CatHouse::Loader& loader, const FurnitureRoomData& room, const Owner& owner,
                       std::function<void(CatHouse::InitData)> callback);

/// Builds the objects of the room `initData.RoomData` into `initData` before the scene that shows it opens:
/// initialises `characterBuilder`, then loads the room and keeps its objects under `loadingParent`, which
/// takes them across the change of scene. A room without cats gets the game data's default cat, in its room
/// data too. `callback` runs once all are in; nothing arrives once `loadingParent` is gone, and `callback`
/// must keep `initData` alive.
void PrepareLoadCatHouseData(CatHouse::InitData& initData, const Handle<Node>& loadingParent,
                             const Handle<CharacterBuilder>& characterBuilder, const CharacterConfig& config,
                             const Database& database, const ResourceLoader& resourceLoader, Action callback);

/// The game data's definition; throws for an unknown id.
FurnitureData GetFurnitureDefinition(uint32_t id);

/// The cat that an empty room shows.
RoomCatParam GetDefaultRoomCat();

}  // namespace qf
