/// The standard loaders of a house: furniture, its highlight and the room shells from the bundles, cats in
/// the home kit from the character builder, the overlay from the built-in templates. A piece or theme without
/// a model of its own shows the default one; one whose bundle could not be downloaded answers null, and the
/// house goes on.
#pragma once

#include "house/cat_house.h"

namespace qf {

class CharacterBuilder;
class ResourceLoader;

/// Loads end with `owner`; the builder must be initialised.
CatHouse::Loader MakeHouseLoader(const Owner& owner, const ResourceLoader& loader,
                                 const Handle<CharacterBuilder>& builder);

/// Loads the objects of a room before the house is set up: its furniture (parked out of sight), its cats and
/// its theme. A piece whose model could not be downloaded keeps its place with an empty object.
void LoadHouseInitData(const CatHouse::Loader& loader, const FurnitureRoomData& room, const Owner& owner,
                       std::function<void(CatHouse::InitData)> callback);

/// Builds a room's objects before the scene that shows it opens: initialises `builder`, then loads the room
/// (a room without cats shows the default cat) and keeps its objects under `parent`, which takes them across
/// the change of scene. Nothing arrives once `parent` is gone.
void PrepareLoadCatHouseData(FurnitureRoomData room, const Handle<Node>& parent,
                             const Handle<CharacterBuilder>& builder, const ResourceLoader& loader,
                             std::function<void(CatHouse::InitData)> callback);

/// The game data's definition; throws for an unknown id.
FurnitureData GetFurnitureDefinition(uint32_t id);

/// The cat that an empty room shows.
RoomCatParam GetDefaultRoomCat();

}  // namespace qf
