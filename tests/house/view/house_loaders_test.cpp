// The house's standard loaders against the game's own content: what stands in for a piece or a room shell
// that has no model, and how the cats are dressed at home.
#include <gtest/gtest.h>

#include "characters/character_builder.h"
#include "characters/character_texture_controller.h"
#include "engine/render/model.h"
#include "house/cat_house.h"
#include "house/cat_model.h"
#include "house/dragging.h"
#include "house/house_loaders.h"
#include "house/room_view.h"
#include "tests/support/game_stage/game_stage.h"

namespace qf::test {
namespace {

using enum FurnitureFace;

// None of these three ids has a template in the game's content. The armchair has one, and serves
// as the piece that must not be replaced.
constexpr uint32_t UNKNOWN_THEME = 777;
constexpr uint32_t UNKNOWN_PIECE = 901;
constexpr uint32_t UNKNOWN_WALL_PIECE = 902;
constexpr uint32_t ARMCHAIR = 3;

FurnitureData Definition(uint32_t id) {
    const FurnitureType type =
        id == UNKNOWN_WALL_PIECE ? FurnitureType::WALL_DECORATE : FurnitureType::GROUND;
    return FurnitureData{id, fmt::format("piece_{}", id), type, {1, 1, 1}, false, {}, {}};
}

/// The models shown below `object`.
std::vector<Ref<ModelAsset>> ModelsOf(const Handle<Node>& object) {
    std::vector<Ref<ModelAsset>> models;
    // Models are gathered from the whole subtree, since a piece or a shell may carry its model on
    // a child.
    for (const Handle<Model>& model : object->GetComponentsInChildren<Model>()) {
        models.push_back(model->Source());
    }
    return models;
}

// Compares the asset itself and not its name. A key that finds no model gives false, so a negative
// answer means something only when the same key is found elsewhere, as the parcel box is on the
// first piece.
bool Shows(const Handle<Node>& object, const std::string& key) {
    const Ref<ModelAsset> wanted = Assets::Find<ModelAsset>(key);
    const std::vector<Ref<ModelAsset>> models = ModelsOf(object);
    return wanted != nullptr && std::find(models.begin(), models.end(), wanted) != models.end();
}

TEST(HouseLoaders, ARoomWithUnknownPiecesAndThemeIsStillBuiltWhole) {
    GameStage stage;
    stage.log.Allow("mixer not have");
    // The missing templates are allowed one by one, by their exact messages, so these lines do not
    // cover a miss of any other piece or theme.
    stage.log.Allow("resource furnitures/model/901(TemplateAsset) not found");
    stage.log.Allow("resource furnitures/model/902(TemplateAsset) not found");
    stage.log.Allow("resource theme/777(TemplateAsset) not found");
    const Handle<Node> scene = stage.Build(R"(
children:
  - {name: Main Camera, tag: MainCamera, position: [0, 10, -16], rotation: [30, 0, 0], Camera: {fieldOfView: 40, background: "#E4CDA8"}}
  - {name: House, use: Prefabs/House/CatHouse}
)");
    const Handle<CatHouse> house = scene->Find("House")->GetComponent<CatHouse>();
    // No character builder is handed over. The room has no cats and the default-cat callback below
    // returns none, so no cat is ever asked for.
    const CatHouse::Loader loader = MakeHouseLoader(Owner::Forever(), stage.game.resourceLoader, {});
    const FurnitureRoomData room{
        UNKNOWN_THEME,
        {},
        {{UNKNOWN_PIECE, {6, 4}, FRONT}, {ARMCHAIR, {10, 4}, FRONT}, {UNKNOWN_WALL_PIECE, {8, 1}, FRONT}}};

    // As the game builds a room: its objects first, then the house over them.
    std::optional<CatHouse::InitData> init;
    // The result comes through a callback, possibly frames later, so the optional stays empty
    // until then. The same loader and the same room go on to Setup, which must match what was
    // loaded here.
    LoadHouseInitData(loader, room, Owner::Forever(), [&](CatHouse::InitData loaded) { init = loaded; });
    stage.StepUntil([&] { return init.has_value(); });
    bool ready = false;
    house->Setup({.InitData = *init,
                  .RoomData = room,
                  .Loader = loader,
                  .OnUpdateHome = [](const FurnitureRoomData&) {},
                  .OnGetCatDefault = [] { return std::optional<RoomCatParam>{}; },
                  .OnGetFurnitureData = Definition},
                 [&] { ready = true; });
    stage.StepUntil([&] { return ready; });
    stage.Step(3);

    const std::vector<Handle<Node>>& pieces = house->GetController()->GetFurnitures();
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_TRUE(Shows(pieces[0], "furnitures/meshes/parcel_box"));
    EXPECT_TRUE(Shows(pieces[1], "furnitures/meshes/armchair"));
    // The armchair has its own model and must not be shown as a box as well.
    EXPECT_FALSE(Shows(pieces[1], "furnitures/meshes/parcel_box"));
    EXPECT_TRUE(Shows(pieces[2], "furnitures/meshes/parcel_box"));
    for (const Handle<Node>& piece : pieces) {
        EXPECT_TRUE(piece->Find("highlight")) << piece->name;
    }
    const Handle<Node> shell = house->GetRoomModel()->roomParent;
    ASSERT_GT(shell->ChildCount(), 0);
    EXPECT_TRUE(Shows(shell, "theme/models/sunny"));
    stage.Picture("room");

    // A theme chosen later, and a piece spawned later, fall back the same way.
    const Handle<Node> firstShell = shell->Child(0);
    // 777 + 1 is 778, which has a message of its own. The message for piece 901 is allowed further
    // up.
    stage.log.Allow("resource theme/778(TemplateAsset) not found");
    house->SetTheme(UNKNOWN_THEME + 1);
    house->OpenEditMode(true);
    ASSERT_TRUE(house->SpawnFurniture(UNKNOWN_PIECE));
    // SpawnFurniture only starts the load. The piece hangs on the dragging object once its
    // template has been answered.
    stage.StepUntil([&] { return static_cast<bool>(house->GetDragging()->draggingObject); });
    const Handle<Node> spawned = house->GetDragging()->draggingObject;
    EXPECT_TRUE(Shows(spawned, "furnitures/meshes/parcel_box"));
    ASSERT_TRUE(spawned->Find("highlight"));
    EXPECT_TRUE(spawned->Find("highlight")->IsActive());
    // Both shells show the sunny model, so the look alone cannot tell them apart. The wait lasts
    // until the first shell is destroyed and exactly one child is left; only then does the check
    // below speak of the new one.
    stage.StepUntil([&] { return !firstShell && shell->ChildCount() == 1; });
    EXPECT_TRUE(Shows(shell, "theme/models/sunny"));
    stage.Picture("spawned");
}

TEST(HouseLoaders, CatsWearTheHomeKitWhateverTheTeamPlaysIn) {
    GameStage stage;
    stage.log.Allow("mixer not have");
    constexpr uint32_t CANDY_STRIPES = 4002;
    // The player's own outfit is set to something other than zero, so the zero expected on the cat
    // cannot simply come from the user data.
    stage.game.userData.SetOutfitId(CANDY_STRIPES);
    // The outfit has to be one that the database knows. Otherwise the cat might be without it
    // merely because the id meant nothing.
    ASSERT_NE(stage.game.database.GetValueFromUniqueId(CANDY_STRIPES), 0);

    const Handle<CharacterBuilder> builder = CharacterBuilder::New(stage.game.resourceLoader);
    bool ready = false;
    builder->Initialize([&] { ready = true; });
    // The builder is waited for before it goes into the loader, so that the cat is asked for from
    // a builder that is ready.
    stage.StepUntil([&] { return ready; });
    const CatHouse::Loader loader = MakeHouseLoader(Owner::Forever(), stage.game.resourceLoader, builder);
    const wire::CatAppearance look = stage.game.database.GetDefaultPlayer().CatAppearance;
    Handle<Node> cat;
    loader.OnCreateCat(look, [&](const Handle<Node>& built) { cat = built; });
    stage.StepUntil([&] { return static_cast<bool>(cat); });

    // The outfit is read from the built cat itself, so this checks what is worn and not what was
    // asked for.
    const CharacterOutfitData& outfit = cat->GetComponent<CharacterTextureController>()->CharacterOutfit;
    EXPECT_EQ(outfit.OutfitId, 0);
    EXPECT_EQ(outfit.Number, 0);
    // The loader gives back a cat that already carries its CatModel, which the house needs to move
    // it.
    EXPECT_TRUE(cat->GetComponent<CatModel>());
}

TEST(HouseLoaders, ARoomWithoutCatsIsPreparedWithTheDefaultCatKeptUnderTheLoadingParent) {
    GameStage stage;
    stage.log.Allow("mixer not have");
    const Handle<Node> parent = Node::Create("LoadingParent");
    const Handle<CharacterBuilder> builder = CharacterBuilder::New(stage.game.resourceLoader);
    // Held by a shared pointer that the callback captures too, so the data lives for as long as
    // the loading may still write to it.
    const auto init = std::make_shared<CatHouse::InitData>();
    // The cat list is left empty on purpose: the preparation has to fill it in.
    init->RoomData = {1, {}, {{ARMCHAIR, {10, 4}, FRONT}}};
    bool done = false;
    PrepareLoadCatHouseData(*init, parent, builder, stage.game.resourceLoader.GetCharacterConfig(),
                            stage.game.database, stage.game.resourceLoader, [init, &done] { done = true; });
    stage.StepUntil([&] { return done; });

    ASSERT_EQ(init->RoomData.Cats.size(), 1U);
    // The default cat is written into the room data itself, so data and models agree: one entry
    // and one model. Its look is that of the default player.
    EXPECT_EQ(init->RoomData.Cats[0].CatId, DEFAULT_ROOM_CAT_ID);
    EXPECT_EQ(init->RoomData.Cats[0].Appearance.shape,
              stage.game.database.GetDefaultPlayer().CatAppearance.shape);
    ASSERT_EQ(init->CatModels.size(), 1U);
    ASSERT_EQ(init->FurnitureObjects.size(), 1U);
    // Cat, piece and theme must all hang under the parent that was passed in. The assertion comes
    // first because an empty handle has no parent to ask for.
    for (const Handle<Node>& object : {init->CatModels[0], init->FurnitureObjects[0], init->ThemeObject}) {
        ASSERT_TRUE(object);
        EXPECT_EQ(object->Parent(), parent) << object->name;
    }
    EXPECT_TRUE(init->CatModels[0]->GetComponent<CatModel>());
}

}  // namespace
}  // namespace qf::test
