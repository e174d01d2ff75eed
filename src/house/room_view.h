/// Keeps the scene objects of one room in step with its model: the scene component with the room's anchors,
/// the listener that loads, places, renumbers and destroys objects, and the renderer that owns both.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "house/room/furniture_room.h"

namespace qf {

class CatModel;
class FurnitureProperty;

/// The objects loaded beforehand for one room: one cat per cat of the data, one furniture per furniture.
struct CatHouseInitData {
    Handle<Node> ThemeObject;
    std::vector<Handle<Node>> CatModels;
    std::vector<Handle<Node>> FurnitureObjects;
    FurnitureRoomData RoomData;
};

/// The house's scene component: anchors for the theme, carpets, floor pieces, wall pieces and cats.
/// Floor frame: x along the wall, rows along -z; wall frame: rows along -y from the top.
class FurnitureRoomModel : public Component {
public:
    // wallScale / groundScale is 1.6666666 / 2 = 0.8333333, the same ratio as the default YScale /
    // XZScale of FurnitureRoomRenderer::Param, so check one pair when you change the other.
    float groundScale = 2;
    float wallScale = 1.6666666F;
    Handle<Node> roomParent;
    Handle<Node> carpetParent;
    Handle<Node> groundParent;
    Handle<Node> wallParent;
    Handle<Node> catParent;
    bool drawRoomGizmos = false;
    // These three defaults repeat Width, Depth and Height of FurnitureRoomRenderer::Param. They
    // are separate values: a change here leaves the renderer's defaults at 20, 12 and 4.
    uint32_t width = 20;
    uint32_t depth = 12;
    uint32_t height = 4;

    void Describe(Fields& fields) override;

    void SetFurniture(const Handle<Node>& object, FurnitureType type, RoomPosition cell, FurnitureFace face,
                      const std::vector<uint32_t>& size);
    void SetCat(const Handle<Node>& object, RoomPosition cell, bool keepWorldPosition);
    void SetCatToParent(const Handle<Node>& object, bool keepWorldPosition);
    void MoveCat(const Handle<Node>& object, RoomPosition cell);
    Vec3 CatCellWorldPosition(RoomPosition cell) const;
    void ChangeTheme(const Handle<Node>& theme);
    void ClearTheme();
    void ResetRoom();
    void SetFurnitureToPlaneParent(const Handle<Node>& object);
    Handle<Node> GetParentPlane(FurnitureType type) const;

private:
    void OnCreated() override;
    void Update() override;
};

class FurnitureRoomController final : public FurnitureRoom::Listener {
public:
    using OnObject = std::function<void(Handle<Node>)>;
    struct Param {
        Handle<FurnitureRoomModel> Model;
        CatHouseInitData InitData;
        // The controller has no field for this flag, so the value travels as an argument: here, in
        // InitFurnitureRoom and in SetupCat.
        bool IsCatAutoPlay = true;
        // The loaders return nothing and hand the object over through the OnObject callback, so
        // the answer may come during the call or long after it. Code that follows the call must
        // not count on the object being there.
        std::function<void(const RoomCatParam&, OnObject)> OnCreateCatModel;
        std::function<void(uint32_t furnitureId, const FurnitureData&, OnObject)> OnLoadFurniture;
        std::function<void(uint32_t themeId, std::function<void(Ref<TemplateAsset>)>)> OnLoadRoomTheme;
        std::function<void(uint64_t catId)> OnMoveCat;
        std::function<void(uint64_t catId, RoomPosition cell)> OnCatChangePosition;
        std::function<void(uint64_t catId)> OnDropCat;
        // An empty optional means that there is no cell to report for this cat, a case the caller
        // has to handle apart from the cell values.
        std::function<std::optional<RoomPosition>(uint64_t catId)> OnGetCatGroundPosition;
    };

    explicit FurnitureRoomController(Param param);
    ~FurnitureRoomController() override;

    void InitFurnitureRoom(const CatHouseInitData& initData, bool isCatAutoPlay);
    Handle<Node> GetFurniture(int32_t id) const;
    // Returns the live list, not a copy, so don't add, remove or renumber objects while looping
    // over it. ReplaceFurnitures takes its vector by value, so a reordered copy of this list can
    // be passed in.
    const std::vector<Handle<Node>>& GetFurnitures() const { return furnitures; }
    const std::map<uint64_t, Handle<Node>>& GetCats() const { return cats; }
    void SetCatWelcome();
    void EnableEditMode(bool enable);
    /// The objects in the model's order, numbered again.
    void ReplaceFurnitures(std::vector<Handle<Node>> objects);

    void OnInitFurnitureRoom(const FurnitureRoom::Furnitures& entries,
                             const FurnitureRoom::CatEntries& catEntries,
                             const FurnitureRoom::Parents& furnitureParents) override;
    void OnAddCat(const RoomCatParam& catParam, RoomPosition pos) override;
    // `id` names the placed object and is a position in `furnitures`; `furnitureId` names the kind
    // of furniture and is what OnLoadFurniture receives. Two objects of one kind share the second
    // but not the first. One integer type converts to the other, so swapped arguments can still
    // build.
    void OnAddFurniture(int32_t id, uint32_t furnitureId, RoomPosition position, FurnitureFace direction,
                        const FurnitureData& data) override;
    // No cell is passed, because a decoration's place follows from the object it stands on;
    // MoveToPivot does that placing.
    void OnAddFurnitureToParent(int32_t id, uint32_t furnitureId, FurnitureFace direction,
                                const FurnitureData& data, int32_t parentId) override;
    void OnMoveFurnitureToParent(int32_t id, int32_t parentId) override;
    void OnMoveCat(uint64_t catId, int32_t furnitureEntryId, RoomPosition position) override;
    void OnResetCatPositions(const FurnitureRoom::CatEntries& entries) override;
    void OnCatPlayFurnitureDone(uint64_t catId, RoomPosition position) override;
    void OnSetCatToPosition(uint64_t catId, RoomPosition position, int32_t furnitureId) override;
    void OnSwapFurnitureId(int32_t id1, int32_t id2) override;
    void OnCatOverlapEnterFurniture(int32_t id) override;
    void OnCatOverlapExitFurniture(int32_t id) override;
    void OnRemoveCat(uint64_t catId) override;
    void OnRemoveFurniture(int32_t id) override;
    void OnChangeTheme(uint32_t id) override;
    void OnReset() override;
    void OnResetFurniture() override;

    /// Puts a decoration on its table's "Pivot".
    void MoveToPivot(const Handle<Node>& object, const Handle<Node>& table) const;

private:
    // Accepts ids that are positions in the list: with three objects 0, 1 and 2 pass, while -1 and
    // 3 fail. The handle at a valid position isn't looked at and can still be empty.
    bool IsValid(int32_t id) const { return id >= 0 && static_cast<size_t>(id) < furnitures.size(); }
    void AddFurnitureList(int32_t id, const Handle<Node>& object);
    void SetupCat(uint64_t catId, const Handle<Node>& object, bool isAutoPlay);
    void SetCatPlayFurniture(uint64_t catId, const Handle<Node>& cat, const Handle<Node>& furniture);
    Handle<Node> CatOf(uint64_t catId) const;

    Handle<FurnitureRoomModel> model;
    std::function<void(const RoomCatParam&, OnObject)> onCreateCatModel;
    std::function<void(uint32_t, const FurnitureData&, OnObject)> onLoadFurniture;
    std::function<void(uint32_t, std::function<void(Ref<TemplateAsset>)>)> onLoadRoomTheme;
    std::function<void(uint64_t)> onMoveCat;
    std::function<void(uint64_t, RoomPosition)> onCatChangePosition;
    std::function<void(uint64_t)> onDropCat;
    std::function<std::optional<RoomPosition>(uint64_t)> onGetCatGroundPosition;
    std::map<uint64_t, Handle<Node>> cats;
    // Ids only, with no handle, since OnCreateCatModel can't return the object at the call. As a
    // set it holds an id once, however often it is added.
    std::set<uint64_t> pendingCreateCats;
    // Members are destroyed in reverse order, so `life`, declared last, ends before the lists and
    // callbacks above it. Keep it last, or a late answer could find them already gone.
    std::vector<Handle<Node>> furnitures;
    /// Late answers of the loaders end with the controller.
    Lifetime life;
};

class FurnitureRoomRenderer {
public:
    struct Param {
        uint32_t Width = 20;
        uint32_t Depth = 12;
        uint32_t Height = 4;
        float XZScale = 1;
        float YScale = 0.8333333F;
        bool IsCatAutoPlay = true;
        Handle<FurnitureRoomModel> roomModel;
        CatHouseInitData InitData;
        std::function<void(const RoomCatParam&, FurnitureRoomController::OnObject)> OnCreateCat;
        std::function<void(uint32_t, const FurnitureData&, FurnitureRoomController::OnObject)>
            OnLoadFurniture;
        std::function<void(uint32_t, std::function<void(Ref<TemplateAsset>)>)> OnLoadRoomTheme;
        std::function<FurnitureData(uint32_t)> OnGetFurnitureData;
    };

    explicit FurnitureRoomRenderer(Param param);
    ~FurnitureRoomRenderer();

    void InitRoomData(const CatHouseInitData& initData, bool isCatAutoPlay);
    void SetRoomTheme(uint32_t themeId) { room->SetTheme(themeId); }
    void EnableEditMode(bool enable);

    // Room and controller belong to the renderer, so these references are good only while it
    // lives.
    FurnitureRoom& Room() { return *room; }
    FurnitureRoomController& Controller() { return *roomController; }

private:
    uint32_t width;
    uint32_t depth;
    uint32_t height;
    float xzScale;
    float yScale;
    std::function<void(const RoomCatParam&, FurnitureRoomController::OnObject)> onCreateCat;
    std::function<void(uint32_t, const FurnitureData&, FurnitureRoomController::OnObject)> onLoadFurniture;
    std::function<void(uint32_t, std::function<void(Ref<TemplateAsset>)>)> onLoadRoomTheme;
    std::function<FurnitureData(uint32_t)> onGetFurnitureData;
    std::unique_ptr<FurnitureRoom> room;
    Handle<FurnitureRoomModel> roomModel;
    // Declared after `room`, so by member order the controller is destroyed before the model it
    // listens to.
    std::unique_ptr<FurnitureRoomController> roomController;
};

}  // namespace qf
