/*
 * Runs a furnished room with cats: it loads the models, lets the player move furniture in edit
 * mode and reports the changed home through callbacks. `Setup` comes first, as it stores the
 * callbacks and builds the room renderer that most other methods use; `UpdateCurrentHomeData`
 * later swaps in another home. Each piece passes through `SetupFurniture`, which connects it to
 * the dragging. A drag moves only the node, and the room's own record of the piece changes when it
 * is placed or removed.
 */
#include "house/cat_house.h"

#include "core/loading/main_canvas.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "house/dragging.h"
#include "house/furniture_object.h"
#include "house/room_objects.h"

namespace qf {

QF_COMPONENT(CatHouse);

namespace {

// New models wait here, far from the room, until they are given their place.
constexpr Vec3 PARKED{10000, 10000, 10000};
// As bits, -129 is ~128: all are set but bit 7.
constexpr LayerMask EDIT_MODE_MASK = -129;  // every layer but the cats'
// Measured in the local units of the furniture's plane; a shorter move counts as none.
constexpr float SAME_PLACE = 0.00001F;

/// Counts the answers of loaders that run side by side, and calls on once all have come.
class LoadWait : public std::enable_shared_from_this<LoadWait> {
public:
    explicit LoadWait(std::function<void()> done) : done(std::move(done)) {}

    /// Each task keeps the wait alive until it has run.
    std::function<void()> Task() {
        ++open;
        // `shared_from_this` works only when a `shared_ptr` already owns the wait, so it has to be
        // created with `make_shared`.
        return [self = shared_from_this()] { self->Finish(); };
    }
    /// After the last task has been handed out.
    void Close() {
        // Keeps a loader that answers at once from ending the wait early: with three tasks handed
        // out one by one, the count could go 1, 0 after the first. When no task was handed out,
        // this call itself runs `done`.
        closed = true;
        Check();
    }

private:
    // Each task has to run exactly once. One that is dropped holds `done` back for good, and one
    // that runs twice takes away the count of another.
    void Finish() {
        --open;
        Check();
    }
    void Check() {
        if (closed && open == 0 && done) {
            // Emptied before the call, so that `done` cannot run a second time even if it leads
            // back here, and its captures are released afterwards.
            std::exchange(done, {})();
        }
    }

    std::function<void()> done;
    int open = 0;
    bool closed = false;
};

}  // namespace

CatHouse::CatHouse() = default;

CatHouse::~CatHouse() = default;

void CatHouse::Describe(Fields& fields) {
    fields("roomModel", roomModel);
    fields("XZScale", XZScale);
    fields("YScale", YScale);
}

void CatHouse::Setup(Param param, std::function<void()> callback) {
    // Later calls change nothing, and their callback is not called.
    if (isInit) {
        return;
    }
    isInit = true;
    loader = std::move(param.Loader);
    onSelectObject = std::move(param.OnSelectObject);
    onDeselectObject = std::move(param.OnDeselectObject);
    onOpenEditMode = std::move(param.OnOpenEditMode);
    onUpdateHome = std::move(param.OnUpdateHome);
    onWarning = std::move(param.OnWarning);
    onGroundFurnitureFull = std::move(param.OnGroundFurnitureFull);
    onGetCatDefault = std::move(param.OnGetCatDefault);
    onGetFurnitureData = std::move(param.OnGetFurnitureData);
    mainCamera = Camera::Main();
    // A model that is already set wins; otherwise the children are searched, hidden ones included.
    if (!roomModel) {
        roomModel = GetComponentInChildren<FurnitureRoomModel>(Inactive::Include);
    }

    InitData& init = param.InitData;
    // Objects and data are paired by index and the shorter list sets the end: with 3 objects and 5
    // entries, the first 3 are set up. Nothing waits for their highlights, hence the empty
    // callback.
    for (size_t i = 0; i < init.FurnitureObjects.size() && i < init.RoomData.Furnitures.size(); ++i) {
        SetupFurniture(init.FurnitureObjects[i], onGetFurnitureData(init.RoomData.Furnitures[i].Id),
                       [](Handle<Node>) {});
    }

    // Runs when the overlay has answered, or straight from `Close` when there is no overlay
    // loader. It relies on `roomRenderer`, which is only created further down.
    auto wait = std::make_shared<LoadWait>(Guard([this, callback = std::move(callback)] {
        isReady = true;
        dragging = GetNode().GetOrAddComponent<Dragging>();
        dragging->enableDragging = true;
        dragging->onSelectedObject = [this](Handle<Node> object) {
            if (onSelectObject) {
                onSelectObject(object);
            }
        };
        dragging->onDeselectedObject = [this](Handle<Node> object) {
            if (onDeselectObject) {
                onDeselectObject(object);
            }
        };
        if (furnitureOverlay != nullptr) {
            furnitureOverlay->Setup({.OnCancel = Guard([this] { CancelObject(); }),
                                     .OnRemove = Guard([this] { RemoveObject(); }),
                                     .OnAccept = Guard([this] { PlaceObject(); }),
                                     .OnRotate = Guard([this] { RotateObject(); })});
            furnitureOverlay->SetPreset(FurnitureOverlayPreset::NONE);
            // These two have to return something even after the house has gone, so they ask an
            // `Owner` themselves and then answer with empty bounds or an empty list.
            furnitureOverlay->KeepClearOf(
                [this, house = Owner(this)] { return house.IsAlive() ? PlacedBounds() : Bounds{}; },
                [this, house = Owner(this)] {
                    return house.IsAlive() ? OtherBounds() : std::vector<Bounds>{};
                });
        }
        SpawnDefaultCat();
        if (callback) {
            callback();
        }
    }));
    if (loader.OnLoadFurnitureOverlay) {
        // The task is taken while the callback is being built, so it is counted before the loader
        // starts. An empty object also calls `done`, and the house then opens without an overlay.
        loader.OnLoadFurnitureOverlay(Guard([this, wait, done = wait->Task()](Handle<Node> object) {
            if (object) {
                overlayNode = Utility::MoveUIToMainCanvas(object);
                // Hidden children are searched too, and the first match is used. With no match the
                // overlay is null, which each use checks for.
                const std::vector<Handle<IFurnitureOverlay>> found =
                    overlayNode->GetComponentsInChildren<IFurnitureOverlay>(Inactive::Include);
                furnitureOverlay = found.empty() ? nullptr : found.front().Get();
            }
            done();
        }));
    }

    // The renderer gets its models through the house, so the furniture it asks for goes through
    // `CreateFurniture` and is as draggable as a spawned piece.
    roomRenderer = std::make_unique<FurnitureRoomRenderer>(FurnitureRoomRenderer::Param{
        .Width = 20,
        .Depth = 12,
        .Height = 4,
        .XZScale = XZScale,
        .YScale = YScale,
        .IsCatAutoPlay = param.IsCatAutoPlay,
        .roomModel = roomModel,
        .InitData = init,
        .OnCreateCat = [this](const RoomCatParam& cat, const OnObject& done) { CreateCat(cat, done); },
        .OnLoadFurniture = [this](uint32_t id, const FurnitureData& data,
                                  const OnObject& done) { CreateFurniture(id, data, done); },
        .OnLoadRoomTheme = loader.OnLoadTheme,
        .OnGetFurnitureData = onGetFurnitureData});
    // Has to come after the renderer is built: the waiting callback spawns the default cat in its
    // room, and an overlay loader that answers at once would otherwise get there first.
    wait->Close();
}

void CatHouse::UpdateCurrentHomeData(const FurnitureRoomData& roomData) {
    if (!isInit) {
        return;
    }
    // Makes `SpawnFurniture` refuse until the new home is in place.
    isReady = false;
    // Ends the `Lifetime` that guards the callbacks of an earlier call, so late answers for that
    // home do not complete it over this one.
    reload = std::make_unique<Lifetime>();
    auto init = std::make_shared<InitData>();
    init->RoomData = roomData;
    // Sized in advance, so that each answer can write to its own index in whatever order they
    // come: cat 2 may arrive before cat 0 and still lands in slot 2.
    init->CatModels.resize(roomData.Cats.size());
    init->FurnitureObjects.resize(roomData.Furnitures.size());
    auto wait = std::make_shared<LoadWait>(Guarded(*reload, [this, init] {
        isReady = true;
        roomRenderer->InitRoomData(*init, true);
        // Comes after the room has its data, because the default cat is added only when the room
        // counts no cats.
        SpawnDefaultCat();
    }));
    for (size_t i = 0; i < roomData.Furnitures.size(); ++i) {
        const uint32_t id = roomData.Furnitures[i].Id;
        CreateFurniture(id, onGetFurnitureData(id),
                        Guarded(*reload, [init, i, done = wait->Task()](Handle<Node> object) {
                            init->FurnitureObjects[i] = object;
                            done();
                        }));
    }
    for (size_t i = 0; i < roomData.Cats.size(); ++i) {
        CreateCat(roomData.Cats[i], Guarded(*reload, [init, i, done = wait->Task()](Handle<Node> object) {
                      init->CatModels[i] = object;
                      done();
                  }));
    }
    if (loader.OnLoadTheme) {
        loader.OnLoadTheme(roomData.Theme,
                           Guarded(*reload, [init, done = wait->Task()](const Ref<TemplateAsset>& source) {
                               // A theme that failed to load leaves `ThemeObject` unset but still
                               // counts as answered, or the whole home would wait for it.
                               if (source) {
                                   init->ThemeObject = Instantiate(source);
                                   init->ThemeObject->SetPosition(PARKED);
                               }
                               done();
                           }));
    }
    // A home without furniture or cats, and with no theme loader, has handed out no tasks and is
    // completed by this call.
    wait->Close();
}

// Needs `Setup` to have run, whereas `GetRoom` and `GetController` may be asked earlier and then
// return null.
FurnitureRoomData CatHouse::GetFurnitureRoomData() const {
    return roomRenderer->Room().GetFurnitureRoomData();
}

FurnitureRoom* CatHouse::GetRoom() const {
    return roomRenderer ? &roomRenderer->Room() : nullptr;
}

FurnitureRoomController* CatHouse::GetController() const {
    return roomRenderer ? &roomRenderer->Controller() : nullptr;
}

void CatHouse::OpenEditMode(bool isOpened) {
    isEditMode = isOpened;
    // Dragging does not exist until the wait in `Setup` is over.
    if (dragging) {
        dragging->EnableDragging(isOpened);
    }
    if (mainCamera) {
        // Closing edit mode shows all layers again; a mask that the camera had before is not
        // restored.
        mainCamera->cullingMask = isOpened ? EDIT_MODE_MASK : ALL_LAYERS;
    }
    roomRenderer->EnableEditMode(isOpened);
    if (onOpenEditMode) {
        onOpenEditMode(isOpened);
    }
}

// True means that the piece has been requested, not that it is there: the model may come later,
// and the player still has to place it.
bool CatHouse::SpawnFurniture(uint32_t id) {
    if (!isReady || !onGetFurnitureData) {
        return false;
    }
    FurnitureData data;
    try {
        data = onGetFurnitureData(id);
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
    // Asked before anything is loaded, so a full room costs no model.
    if (roomRenderer->Room().IsGroundFurnitureFull(data)) {
        if (onGroundFurnitureFull) {
            onGroundFurnitureFull();
        }
        return false;
    }
    // The piece is selected and shown but is not in the room's data yet. Its id stays at -1 until
    // `PlaceObject` adds it.
    CreateFurniture(id, data, Guard([this](Handle<Node> object) {
                        const Handle<FurnitureProperty> property = object->GetComponent<FurnitureProperty>();
                        FurnitureRoomUtils::SpawnFurnitureAtRoomCenter(
                            object, roomModel->GetParentPlane(property->GetFurnitureType()),
                            roomRenderer->Room(), XZScale, YScale, XZScale);
                        dragging->SelectSpawnObject(object);
                        if (furnitureOverlay != nullptr) {
                            furnitureOverlay->SetPreset(FurnitureOverlayPreset::SPAWN);
                            furnitureOverlay->SetRelativeWorldPosition(object->Position());
                        }
                        // Lifted before the refresh, which reads the node's position for the
                        // overlay and the check.
                        LiftFurniture(*property);
                        RefreshPlacement(*property);
                        if (onSelectObject) {
                            onSelectObject(object);
                        }
                    }));
    return true;
}

void CatHouse::SetTheme(uint32_t theme) {
    roomRenderer->SetRoomTheme(theme);
    ReportHome();
}

void CatHouse::ClearFurniture() {
    // A drag under way ends before the furniture it may be holding is cleared.
    if (dragging) {
        dragging->Cancel();
    }
    roomRenderer->Room().ClearFurniture();
    ReportHome();
}

bool CatHouse::SpawnCat(const RoomCatParam& param) {
    // The default cat makes way before the checks, so it takes up neither the count nor the space
    // that the new cat needs.
    RemoveDefaultCat();
    FurnitureRoom& room = roomRenderer->Room();
    if (room.IsRoomFull()) {
        if (onWarning) {
            onWarning("full_cat_in_room");
        }
        return false;
    }
    if (!room.HasEmptySpace()) {
        if (onWarning) {
            onWarning("not_found_space_in_room");
        }
        return false;
    }
    room.AddCat(param);
    ReportHome();
    return true;
}

void CatHouse::RemoveCat(uint64_t catId) {
    roomRenderer->Room().RemoveCat(catId);
    // Reported before the default cat moves in, so the report does not contain it.
    ReportHome();
    SpawnDefaultCat();
}

void CatHouse::SetCatWelcome() {
    roomRenderer->Controller().SetCatWelcome();
}

Subscription CatHouse::SubscribeGroundAvailable(const Owner& owner,
                                                std::function<void(const uint32_t&)> subscriber) {
    return roomRenderer->Room().SubscribeGroundAvailable(owner, std::move(subscriber));
}

void CatHouse::UnsubscriberGroundAvailable(const Owner& owner) {
    roomRenderer->Room().UnsubscribeGroundAvailable(owner);
}

void CatHouse::SpawnDefaultCat() {
    // The default cat only fills a room without cats, and the getter may still decline by
    // returning nothing.
    if (roomRenderer->Room().GetCatCount() > 0 || !onGetCatDefault) {
        return;
    }
    if (const std::optional<RoomCatParam> cat = onGetCatDefault()) {
        roomRenderer->Room().AddCat(*cat);
    }
}

void CatHouse::RemoveDefaultCat() {
    if (!onGetCatDefault) {
        return;
    }
    // The cat is identified by asking the getter again, so this removes the right one only if the
    // getter returns the same `CatId` as when it was added.
    if (const std::optional<RoomCatParam> cat = onGetCatDefault()) {
        roomRenderer->Room().RemoveCat(cat->CatId);
    }
}

void CatHouse::ReportHome() {
    if (onUpdateHome) {
        onUpdateHome(GetFurnitureRoomData());
    }
}

void CatHouse::CreateCat(const RoomCatParam& catParam, const OnObject& callback) {
    if (!loader.OnCreateCat) {
        // Answers even without a loader, since a `LoadWait` may be counting on this call.
        callback({});
        return;
    }
    loader.OnCreateCat(catParam.Appearance, callback);
}

void CatHouse::CreateFurniture(uint32_t id, const FurnitureData& data, const OnObject& callback) {
    // The id, data and callback are copied, because the loader may answer after the caller's
    // references have gone.
    auto made = Guard([this, id, data, callback](const Ref<TemplateAsset>& source) {
        Handle<Node> object;
        if (source) {
            object = Instantiate(source);
        } else {
            // Without its model the piece still keeps its place in the room, unseen.
            Log::Warning("No model for furniture {}", id);
            object = Node::Create(fmt::format("Furniture {}", id));
        }
        object->SetPosition(PARKED);
        SetupFurniture(object, data, callback);
    });
    if (loader.OnLoadFurniture) {
        loader.OnLoadFurniture(id, made);
    } else {
        // An empty source takes the same way as a failed load and ends with the bare node.
        made(Ref<TemplateAsset>{});
    }
}

void CatHouse::SetupFurniture(const Handle<Node>& object, const FurnitureData& data,
                              const OnObject& callback) {
    if (!object) {
        // The callback is owed in any case; a caller may be waiting for it.
        callback(object);
        return;
    }
    object->tag = "Furniture";
    const Handle<FurnitureProperty> property = object->GetOrAddComponent<FurnitureProperty>();
    // An id below 0 marks a piece that the room does not hold yet. `PlaceObject`, `RemoveObject`
    // and `DeselectFurnitureObject` all decide by it.
    property->Setup(
        {.Id = -1,
         .FurnitureId = 0,
         .Face = FurnitureFace::FRONT,
         .Data = data,
         .OnSelect = Guard([this](FurnitureProperty& selected) { SelectFurnitureObject(selected); }),
         .OnChangePosition = Guard([this](FurnitureProperty& moved, Vec3 point) {
             ChangeFurnitureObjectPosition(moved, point);
             // Snapping puts the piece down on its plane, so it has to be lifted again after each
             // move.
             LiftFurniture(moved);
         }),
         .OnDeselect = Guard([this](FurnitureProperty& left) { DeselectFurnitureObject(left); })});
    object->GetOrAddComponent<FurnitureTransition>();
    if (!loader.OnLoadFurnitureHighlight) {
        callback(object);
        return;
    }
    // A wall is measured along X and Y and the floor along X and Z, so the second side of the
    // highlight takes the matching scale.
    const bool wall = data.Type == FurnitureType::WALL_DECORATE;
    loader.OnLoadFurnitureHighlight(Guard([this, object, wall, callback](const Ref<TemplateAsset>& source) {
        // The object is checked again because it may have been destroyed while the highlight
        // loaded. The callback follows either way.
        if (source && object) {
            FurnitureRoomUtils::SetupHighlightPlane(object, Instantiate(source), XZScale,
                                                    wall ? YScale : XZScale);
        }
        callback(object);
    }));
}

Bounds CatHouse::PlacedBounds() const {
    const Handle<FurnitureProperty> property = DraggedFurniture();
    return property ? WorldBoundsOf(property->GetNode()) : Bounds{};
}

std::vector<Bounds> CatHouse::OtherBounds() const {
    std::vector<Bounds> boxes;
    const FurnitureRoomController* controller = GetController();
    if (controller == nullptr) {
        return boxes;
    }
    const Handle<FurnitureProperty> placed = DraggedFurniture();
    for (const Handle<Node>& piece : controller->GetFurnitures()) {
        // The dragged piece is left out because `PlacedBounds` reports it.
        if (!piece || !piece->IsActive() || (placed && piece.Get() == &placed->GetNode())) {
            continue;
        }
        // A rug hides nothing under the buttons.
        const Handle<FurnitureProperty> property = piece->GetComponent<FurnitureProperty>();
        // A node without the component is kept, as nothing marks it as a carpet.
        if (!property || property->GetFurnitureType() != FurnitureType::CARPET) {
            boxes.push_back(WorldBoundsOf(*piece));
        }
    }
    return boxes;
}

Handle<FurnitureProperty> CatHouse::DraggedFurniture() const {
    // Nothing dragged, no dragging yet and a dragged node without the component all give an empty
    // handle, so callers need one check.
    if (!dragging || !dragging->draggingObject) {
        return {};
    }
    return dragging->draggingObject->GetComponent<FurnitureProperty>();
}

Handle<Node> CatHouse::DecorationPlane() const {
    return roomModel->GetParentPlane(FurnitureType::TABLE_DECORATE);
}

void CatHouse::LiftFurniture(FurnitureProperty& property) const {
    // Above its resting place by the same amount however often it is lifted.
    Node& node = property.GetNode();
    Vec3 local = node.LocalPosition();
    // Wall pieces come forward along negative z, all others rise along y. The offset is local to
    // the parent, so the parent has to be right before the lift.
    if (property.GetFurnitureType() == FurnitureType::WALL_DECORATE) {
        local.z = -LIFT_OFFSET;
    } else {
        local.y = LIFT_OFFSET;
    }
    node.SetLocalPosition(local);
}

void CatHouse::ChangeFurnitureObjectPosition(FurnitureProperty& property, Vec3 position) {
    Node& node = property.GetNode();
    const FurnitureType type = property.GetFurnitureType();
    const Vec3 snapped = FurnitureRoomUtils::GetFurnitureSnapPosition(*roomModel, property, position, XZScale,
                                                                      YScale, XZScale);
    // Both points are compared in the plane's own space, without the axis of the lift: z for wall
    // pieces, y for the rest. A piece at (2, LIFT_OFFSET, 3) with its target at (2, 0, 3) has
    // therefore moved by 0.
    const Vec3 current = roomModel->GetParentPlane(type)->InverseTransformPoint(node.Position());
    const Vec3 target = roomModel->GetParentPlane(type)->InverseTransformPoint(snapped);
    const bool wall = type == FurnitureType::WALL_DECORATE;
    const float moved = wall ? glm::length(Vec2(current.x - target.x, current.y - target.y))
                             : glm::length(Vec2(current.x - target.x, current.z - target.z));
    const bool onPlane = node.Parent() == roomModel->GetParentPlane(type);
    // A piece that hangs under another parent goes on even without a move, so that it gets its
    // plane below. TABLE_DECORATE is exempt, as its parent may rightly be a table.
    if (moved < SAME_PLACE && (onPlane || type == FurnitureType::TABLE_DECORATE)) {
        return;
    }
    if (type == FurnitureType::TABLE_DECORATE) {
        const std::vector<uint32_t>& size = property.GetSize();
        // A size list that is too short counts as 0 for the missing side.
        const RoomPosition cell = FurnitureRoomUtils::ConvertLocalPositionToRoomGroundPosition(
            snapped, size.size() > 0 ? size[0] : 0, size.size() > 1 ? size[1] : 0, XZScale, XZScale,
            DecorationPlane());
        // Only a TABLE in that cell can carry the piece; anything else on the ground counts as no
        // table.
        const FurnitureRoom::FurnitureEntity* under = roomRenderer->Room().GetGroundFurniture(cell);
        const Handle<Node> table =
            under != nullptr && under->Type == FurnitureType::TABLE
                ? roomRenderer->Controller().GetFurniture(roomRenderer->Room().GetGroundFurnitureId(cell))
                : Handle<Node>{};
        const Handle<FurnitureProperty> tableProperty =
            table ? table->GetComponent<FurnitureProperty>() : Handle<FurnitureProperty>{};
        // On a table the piece sits exactly at `furnitureParent`, whatever the snapped point was.
        // Away from a table it goes back to the decoration plane, which also takes it off the
        // table it stood on.
        if (tableProperty && tableProperty->furnitureParent) {
            node.SetParent(tableProperty->furnitureParent);
            node.SetLocalPosition({});
        } else {
            node.SetParent(DecorationPlane());
            node.SetPosition(snapped);
        }
    } else {
        if (!onPlane) {
            node.SetParent(roomModel->GetParentPlane(type), Keep::World);
        }
        node.SetPosition(snapped);
    }
    RefreshPlacement(property);
}

void CatHouse::RefreshPlacement(FurnitureProperty& property) {
    Node& node = property.GetNode();
    // One verdict serves both the overlay and the highlight, so the two cannot disagree. It is
    // taken from where the node is now, so it has to follow any move, turn or change of parent.
    const bool available = FurnitureRoomUtils::IsPositionAvailable(
        roomRenderer->Room(), roomModel->GetParentPlane(property.GetFurnitureType()), property,
        node.Position(), XZScale, YScale, XZScale);
    if (furnitureOverlay != nullptr) {
        furnitureOverlay->SetRelativeWorldPosition(node.Position());
        furnitureOverlay->SetCanPlace(available);
    }
    if (const Handle<ObjectHighlight> highlight = node.GetComponent<ObjectHighlight>()) {
        highlight->SetHighlight(available);
    }
}

void CatHouse::CancelObject() {
    if (dragging) {
        dragging->Cancel();
    }
}

void CatHouse::PlaceObject() {
    const Handle<FurnitureProperty> property = DraggedFurniture();
    if (!property) {
        CancelObject();
        return;
    }
    Node& node = property->GetNode();
    const FurnitureType type = property->GetFurnitureType();
    const Handle<Node> plane = roomModel->GetParentPlane(type);
    // Brings the piece to its snapped place, apart from the lift, before the check and the cell
    // are taken from its position.
    ChangeFurnitureObjectPosition(*property, node.Position());
    if (!FurnitureRoomUtils::IsPositionAvailable(roomRenderer->Room(), plane, *property, node.Position(),
                                                 XZScale, YScale, XZScale)) {
        // A place that is taken ends the drag and leaves the room's data as it was.
        CancelObject();
        return;
    }
    const RoomPosition cell =
        FurnitureRoomUtils::GetObjectCell(*property, plane, node.Position(), XZScale, YScale, XZScale);
    FurnitureRoom& room = roomRenderer->Room();
    if (property->id < 0) {
        // Copied first, because the property goes with the node that is destroyed next.
        const FurnitureData data = property->data;
        const FurnitureFace face = property->direction;
        node.Destroy();
        room.AddFurniture(cell[0], cell[1], face, data);
    } else {
        room.MoveFurniture(property->id, type, cell[0], cell[1], property->direction);
        // Down from the lift onto its cell, or onto its table.
        if (const FurnitureRoom::FurnitureEntity* entity = room.GetFurniture(property->id)) {
            if (entity->ParentId == FurnitureRoom::EMPTY_ID) {
                roomModel->SetFurniture(&node, entity->Type, entity->Position, entity->Direction,
                                        entity->Size);
            } else {
                roomRenderer->Controller().MoveToPivot(
                    &node, roomRenderer->Controller().GetFurniture(entity->ParentId));
            }
        }
    }
    dragging->Accept();
    // Comes last, so that the reported home includes the new place.
    ReportHome();
}

void CatHouse::RemoveObject() {
    const Handle<FurnitureProperty> property = DraggedFurniture();
    if (!property) {
        return;
    }
    // A piece that was never placed has no entry in the room, so only its node has to go.
    if (property->id < 0) {
        property->GetNode().Destroy();
    } else {
        roomRenderer->Room().RemoveFurniture(property->id);
    }
    dragging->Remove();
    ReportHome();
}

void CatHouse::RotateObject() {
    const Handle<FurnitureProperty> property = DraggedFurniture();
    if (!property) {
        return;
    }
    // Turns through four faces and wraps around: face 3 gives (3 + 1) % 4 = 0.
    const auto next = static_cast<FurnitureFace>((static_cast<uint32_t>(property->direction) + 1) % 4);
    property->SetFaceTo(next);
    // Snapped again for the turned footprint, even where the centre stays.
    Node& node = property->GetNode();
    const Vec3 snapped = FurnitureRoomUtils::GetFurnitureSnapPosition(*roomModel, *property, node.Position(),
                                                                      XZScale, YScale, XZScale);
    // A decoration that stands on a table keeps its pivot, from which the snapped point would pull
    // it away.
    if (property->GetFurnitureType() != FurnitureType::TABLE_DECORATE || node.Parent() == DecorationPlane()) {
        node.SetPosition(snapped);
    }
    ChangeFurnitureObjectPosition(*property, node.Position());
    // Setting the snapped position has undone the lift.
    LiftFurniture(*property);
    // Needed even after the call above, which returns early when the centre stays: a footprint of
    // 2 by 1 covers other cells once turned, so the old verdict may no longer hold.
    RefreshPlacement(*property);
}

void CatHouse::SelectFurnitureObject(FurnitureProperty& property) {
    // Comes before the lift, which is measured from the parent: a decoration taken from a table
    // would otherwise be lifted relative to that table.
    roomModel->SetFurnitureToPlaneParent(&property.GetNode());
    LiftFurniture(property);
    if (furnitureOverlay != nullptr) {
        furnitureOverlay->SetPreset(FurnitureOverlayPreset::MOVE);
        furnitureOverlay->SetRelativeWorldPosition(property.GetNode().Position());
    }
}

void CatHouse::DeselectFurnitureObject(FurnitureProperty& property) {
    if (furnitureOverlay != nullptr) {
        furnitureOverlay->SetPreset(FurnitureOverlayPreset::NONE);
    }
    // A new piece exists only as this node until it is placed, so letting go of it discards it. A
    // piece with an id of 0 or more stays.
    if (property.id < 0) {
        property.GetNode().Destroy();
    }
}

}  // namespace qf
