/*
 * Shows a FurnitureRoom in the scene and keeps the two in step. FurnitureRoomRenderer owns the
 * room and a FurnitureRoomController; the controller is the room's listener and turns its events
 * into changes to nodes, which FurnitureRoomModel parents and positions. Cats report back the
 * other way, through callbacks that the renderer routes into the room. The shared key is the
 * furniture id: it is the index in the controller's list and is copied into each piece's property,
 * so whatever reorders the list has to renumber. Loads may finish late, so their callbacks check
 * what they still apply to.
 */
#include "house/room_view.h"

#include <glm/gtc/quaternion.hpp>

#include "characters/character_animation.h"
#include "engine/animation/tweens.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/band_renderer.h"
#include "house/cat_model.h"
#include "house/furniture_object.h"
#include "house/room_objects.h"

namespace qf {

QF_COMPONENT(FurnitureRoomModel);

namespace {

constexpr int CAT_LAYER = 7;
constexpr float CAT_TWEEN_SECONDS = 0.25F;
constexpr int SHORTEST_PLAY = 3;
constexpr int LONGEST_PLAY_BOUND = 8;

void Destroy(const Handle<Node>& object) {
    if (object) {
        object->Destroy();
    }
}

Handle<FurnitureProperty> PropertyOf(const Handle<Node>& object) {
    return object ? object->GetComponent<FurnitureProperty>() : Handle<FurnitureProperty>{};
}

}  // namespace

// The scene component

void FurnitureRoomModel::Describe(Fields& fields) {
    fields("groundScale", groundScale);
    fields("wallScale", wallScale);
    fields("roomParent", roomParent);
    fields("carpetParent", carpetParent);
    fields("groundParent", groundParent);
    fields("wallParent", wallParent);
    fields("catParent", catParent);
    fields("drawRoomGizmos", drawRoomGizmos);
}

void FurnitureRoomModel::OnCreated() {
    // Goes through pointers so that the new node lands in the field itself. Afterwards the five
    // anchors exist, and the other methods use them without a check.
    for (Handle<Node>* anchor : {&roomParent, &carpetParent, &groundParent, &wallParent, &catParent}) {
        if (!*anchor) {
            *anchor = Node::Create("Anchor", &GetNode());
        }
    }
}

// The "Gizmos" child is itself the record that the lines have been drawn. While it exists nothing
// is rebuilt, so a new width, depth or scale shows only after the flag has been off for an Update.
void FurnitureRoomModel::Update() {
    const Handle<Node> existing = GetNode().Find("Gizmos");
    if (!drawRoomGizmos) {
        Destroy(existing);
        return;
    }
    if (existing) {
        return;
    }
    // Grid lines of the floor and the wall, for checking templates against the cells.
    const Handle<Node> gizmos = Node::Create("Gizmos", &GetNode());
    const auto line = [&](Vec3 from, Vec3 to) {
        const Handle<LineRenderer> renderer = Node::Create("Line", gizmos)->AddComponent<LineRenderer>();
        renderer->points = {from, to};
        renderer->width = 0.02F;
        renderer->color = {0.2F, 0.4F, 1, 1};
    };
    const Vec3 ground = groundParent->LocalPosition();
    const Vec3 wall = wallParent->LocalPosition();
    const float w = static_cast<float>(width) * groundScale;
    const float d = static_cast<float>(depth) * groundScale;
    // Inclusive, because n cells have n + 1 borders: 20 columns need 21 lines.
    for (uint32_t x = 0; x <= width; ++x) {
        const float at = static_cast<float>(x) * groundScale;
        line(ground + Vec3(at, 0.01F, 0), ground + Vec3(at, 0.01F, -d));
        // The upright wall lines end at height 0 of this node's frame, not at the last wall row.
        line(wall + Vec3(at, 0, -0.01F), Vec3(wall.x + at, 0, wall.z - 0.01F));
    }
    for (uint32_t y = 0; y <= depth; ++y) {
        const float at = -static_cast<float>(y) * groundScale;
        line(ground + Vec3(0, 0.01F, at), ground + Vec3(w, 0.01F, at));
    }
    for (uint32_t row = 0; row <= height; ++row) {
        const float at = -static_cast<float>(row) * wallScale;
        line(wall + Vec3(0, at, -0.01F), wall + Vec3(w, at, -0.01F));
    }
}

Handle<Node> FurnitureRoomModel::GetParentPlane(FurnitureType type) const {
    if (type == FurnitureType::CARPET) {
        return carpetParent;
    }
    if (type == FurnitureType::WALL_DECORATE) {
        return wallParent;
    }
    return groundParent;
}

void FurnitureRoomModel::SetFurniture(const Handle<Node>& object, FurnitureType type, RoomPosition cell,
                                      FurnitureFace face, const std::vector<uint32_t>& size) {
    if (!object) {
        return;
    }
    // The parent comes first, because the cell is turned into a local position and means nothing
    // under another plane.
    object->SetParent(GetParentPlane(type));
    FurnitureRoomUtils::SetFurniturePositionAndDirection(object, type, cell, face, size, groundScale,
                                                         wallScale, groundScale);
}

// The local position is written after the parent change, so the cat ends up on the cell with
// either value of keepWorldPosition. A cat counts as 1 x 1: cell [3, 2] at scale 1 puts it at
// (3.5, 0, -2.5).
void FurnitureRoomModel::SetCat(const Handle<Node>& object, RoomPosition cell, bool keepWorldPosition) {
    if (!object) {
        return;
    }
    object->SetParent(catParent, keepWorldPosition ? Keep::World : Keep::Local);
    object->SetLocalPosition(
        FurnitureRoomUtils::ConvertRoomGroundPositionToLocalPosition(cell, 1, 1, groundScale, groundScale));
}

// Changes only the parent, unlike SetCat. With keepWorldPosition a cat leaves a piece of furniture
// without a visible jump.
void FurnitureRoomModel::SetCatToParent(const Handle<Node>& object, bool keepWorldPosition) {
    if (object) {
        object->SetParent(catParent, keepWorldPosition ? Keep::World : Keep::Local);
    }
}

Vec3 FurnitureRoomModel::CatCellWorldPosition(RoomPosition cell) const {
    return catParent->TransformPoint(
        FurnitureRoomUtils::ConvertRoomGroundPositionToLocalPosition(cell, 1, 1, groundScale, groundScale));
}

// Hands the cat a world target and leaves the way there to its CatModel; a cat without that
// component stays where it is.
void FurnitureRoomModel::MoveCat(const Handle<Node>& object, RoomPosition cell) {
    if (!object) {
        return;
    }
    if (const Handle<CatModel> cat = object->GetComponent<CatModel>()) {
        cat->SetMoveTarget(CatCellWorldPosition(cell));
    }
}

// The old theme goes even when the new one is empty, which leaves the room without a theme.
void FurnitureRoomModel::ChangeTheme(const Handle<Node>& theme) {
    ClearTheme();
    if (theme) {
        theme->SetParent(roomParent);
        theme->SetLocalPosition({});
        // ClearTheme finds the theme as child 0 of roomParent, so it has to stay the first
        // sibling.
        theme->SetAsFirstSibling();
    }
}

// Takes whatever is child 0 for the theme; nothing else may be put in front of it.
void FurnitureRoomModel::ClearTheme() {
    if (roomParent->ChildCount() > 0) {
        roomParent->Child(0)->Destroy();
    }
}

void FurnitureRoomModel::ResetRoom() {
    // roomParent is not in this list: only its first child, the theme, is removed, and other
    // children of it stay.
    for (const Handle<Node>& parent : {groundParent, carpetParent, wallParent, catParent}) {
        parent->DestroyChildren();
    }
    ClearTheme();
}

// Puts a piece back under the plane of its type, for instance from a table's pivot, without moving
// it on screen.
void FurnitureRoomModel::SetFurnitureToPlaneParent(const Handle<Node>& object) {
    if (const Handle<FurnitureProperty> property = PropertyOf(object)) {
        object->SetParent(GetParentPlane(property->GetFurnitureType()), Keep::World);
    }
}

// The controller

FurnitureRoomController::FurnitureRoomController(Param param)
    : model(param.Model),
      onCreateCatModel(std::move(param.OnCreateCatModel)),
      onLoadFurniture(std::move(param.OnLoadFurniture)),
      onLoadRoomTheme(std::move(param.OnLoadRoomTheme)),
      onMoveCat(std::move(param.OnMoveCat)),
      onCatChangePosition(std::move(param.OnCatChangePosition)),
      onDropCat(std::move(param.OnDropCat)),
      onGetCatGroundPosition(std::move(param.OnGetCatGroundPosition)) {
    // Runs in the body, when the callbacks above are already stored, since the cats set up here
    // use them.
    InitFurnitureRoom(param.InitData, param.IsCatAutoPlay);
}

FurnitureRoomController::~FurnitureRoomController() = default;

void FurnitureRoomController::InitFurnitureRoom(const CatHouseInitData& initData, bool isCatAutoPlay) {
    // The reset has to come before anything is placed: it destroys the children of the planes,
    // which would include the new pieces.
    OnReset();
    for (size_t i = 0; i < initData.FurnitureObjects.size(); ++i) {
        const Handle<Node>& object = initData.FurnitureObjects[i];
        const Handle<FurnitureProperty> property = PropertyOf(object);
        // Objects and entries are paired by index. An object with no property or no entry cannot
        // be placed and is destroyed.
        if (!property || i >= initData.RoomData.Furnitures.size()) {
            Destroy(object);
            continue;
        }
        const FurnitureParam& entry = initData.RoomData.Furnitures[i];
        model->SetFurniture(object, property->GetFurnitureType(), entry.Position, entry.Direction,
                            property->GetSize());
        // The current size as id makes AddFurnitureList append, so ids stay dense when an object
        // is dropped: if the second of three is, the third gets id 1.
        AddFurnitureList(static_cast<int32_t>(furnitures.size()), object);
    }
    for (size_t i = 0; i < initData.CatModels.size() && i < initData.RoomData.Cats.size(); ++i) {
        SetupCat(initData.RoomData.Cats[i].CatId, initData.CatModels[i], isCatAutoPlay);
        // A provisional cell; OnInitFurnitureRoom or OnResetCatPositions puts cats on the cells of
        // their entries.
        model->SetCat(initData.CatModels[i], {0, 0}, false);
    }
    model->ChangeTheme(initData.ThemeObject);
}

Handle<Node> FurnitureRoomController::GetFurniture(int32_t id) const {
    // A bad id gives an empty handle, which callers such as MoveToPivot and SetCat accept and
    // ignore.
    return IsValid(id) ? furnitures[static_cast<size_t>(id)] : Handle<Node>{};
}

// Replaces the piece at an existing index or appends. A new piece must come with the next free
// index, as the id is stored as given: with 3 pieces in the list, id 3 lands at index 3.
void FurnitureRoomController::AddFurnitureList(int32_t id, const Handle<Node>& object) {
    if (const Handle<FurnitureProperty> property = PropertyOf(object)) {
        property->id = id;
    }
    if (id >= 0 && static_cast<size_t>(id) < furnitures.size()) {
        const Handle<Node> old = std::exchange(furnitures[static_cast<size_t>(id)], object);
        // Setting the same object again must not destroy it.
        if (old != object) {
            Destroy(old);
        }
    } else {
        furnitures.push_back(object);
    }
}

Handle<Node> FurnitureRoomController::CatOf(uint64_t catId) const {
    const auto found = cats.find(catId);
    return found != cats.end() ? found->second : Handle<Node>{};
}

void FurnitureRoomController::SetupCat(uint64_t catId, const Handle<Node>& object, bool isAutoPlay) {
    if (!object) {
        return;
    }
    if (const auto found = cats.find(catId); found != cats.end()) {
        // One cat id has one object: a different object under the same id takes the place of the
        // old one, which is destroyed.
        if (found->second != object) {
            Destroy(found->second);
        }
        found->second = object;
    } else {
        cats.emplace(catId, object);
    }
    if (const Handle<CharacterAnimatorSelector> selector =
            object->GetComponent<CharacterAnimatorSelector>()) {
        selector->SelectAnimator(CharacterAnimatorSelector::Type::IDLE);
    }
    object->SetLayerRecursively(CAT_LAYER);
    const Handle<CatModel> cat = object->GetOrAddComponent<CatModel>();
    cat->Setup({.CatId = catId,
                .IsAutoPlay = isAutoPlay,
                .OnCatMoveAdjacent =
                    [this, catId] {
                        // The callbacks are optional, so each is tested when the cat reports, not
                        // at setup.
                        if (onMoveCat) {
                            onMoveCat(catId);
                        }
                    },
                .OnCatChangePosition =
                    [this](uint64_t id, Vec3 local) {
                        const RoomPosition cell =
                            FurnitureRoomUtils::ConvertLocalPositionToRoomGroundPosition(
                                local, 2, 2, model->groundScale, model->groundScale);
                        if (onCatChangePosition) {
                            onCatChangePosition(id, cell);
                        }
                    },
                .OnDropCat =
                    [this](uint64_t id) {
                        if (onDropCat) {
                            onDropCat(id);
                        }
                    }});
    object->SetRotation(glm::angleAxis(glm::radians(180.0F), UP_AXIS));
}

// Takes the list over as it is and renumbers it. Objects that are missing from the new list are
// not destroyed here; the caller has to do that first. An empty handle keeps its index.
void FurnitureRoomController::ReplaceFurnitures(std::vector<Handle<Node>> objects) {
    furnitures = std::move(objects);
    for (size_t i = 0; i < furnitures.size(); ++i) {
        if (const Handle<FurnitureProperty> property = PropertyOf(furnitures[i])) {
            property->id = static_cast<int32_t>(i);
        }
    }
}

void FurnitureRoomController::SetCatWelcome() {
    for (const auto& [id, object] : cats) {
        if (const Handle<CatModel> cat = object ? object->GetComponent<CatModel>() : Handle<CatModel>{}) {
            cat->SetWelcomeAnimation();
        }
    }
}

void FurnitureRoomController::EnableEditMode(bool enable) {
    for (const auto& [id, object] : cats) {
        if (const Handle<CatModel> cat = object ? object->GetComponent<CatModel>() : Handle<CatModel>{}) {
            cat->SetReady(!enable);
        }
    }
    // Leaving edit mode only makes the cats ready again; the transitions of the pieces are reset
    // on entering it.
    if (!enable) {
        return;
    }
    for (const Handle<Node>& object : furnitures) {
        if (const Handle<FurnitureTransition> transition =
                object ? object->GetComponent<FurnitureTransition>() : Handle<FurnitureTransition>{}) {
            transition->ResetTransition();
        }
    }
}

// Puts an object on a table. The property's furnitureParent wins, and a descendant named "Pivot"
// is the fallback. With neither, the object keeps its parent and position and a warning is logged.
void FurnitureRoomController::MoveToPivot(const Handle<Node>& object, const Handle<Node>& table) const {
    if (!object || !table) {
        return;
    }
    const Handle<FurnitureProperty> property = PropertyOf(table);
    Handle<Node> pivot = property ? property->furnitureParent : Handle<Node>{};
    if (!pivot) {
        pivot = table->FindDeep("Pivot");
    }
    if (!pivot) {
        Log::Warning("Not found pivot in furniture {}", table->name);
        return;
    }
    object->SetParent(pivot);
    object->SetLocalPosition({});
}

void FurnitureRoomController::OnInitFurnitureRoom(const FurnitureRoom::Furnitures& entries,
                                                  const FurnitureRoom::CatEntries& catEntries,
                                                  const FurnitureRoom::Parents& furnitureParents) {
    // The view keeps only the objects of the entries that the model accepted, so that indices agree.
    for (size_t i = entries.size(); i < furnitures.size(); ++i) {
        Destroy(furnitures[i]);
    }
    if (furnitures.size() > entries.size()) {
        furnitures.resize(entries.size());
    }
    for (size_t i = 0; i < entries.size() && i < furnitures.size(); ++i) {
        const FurnitureRoom::FurnitureEntity& entity = entries[i];
        model->SetFurniture(furnitures[i], entity.Type, entity.Position, entity.Direction, entity.Size);
    }
    // Has to follow the loop above, because SetFurniture parents every piece to its plane and
    // would take decorations off their tables again.
    for (const auto& [table, decoration] : furnitureParents) {
        MoveToPivot(GetFurniture(decoration), GetFurniture(table));
    }
    for (const auto& [id, entry] : catEntries) {
        model->SetCat(CatOf(id), entry.Position, false);
    }
}

void FurnitureRoomController::OnAddCat(const RoomCatParam& catParam, RoomPosition pos) {
    const uint64_t id = catParam.CatId;
    // A cat that is shown or still loading is not asked for twice.
    if (CatOf(id) || pendingCreateCats.contains(id) || !onCreateCatModel) {
        return;
    }
    // Recorded before the request, because a callback that ran at once would otherwise find no
    // entry and destroy the new cat.
    pendingCreateCats.insert(id);
    onCreateCatModel(catParam, Guarded(life, [this, id, pos](const Handle<Node>& object) {
                         // The entry is gone if the cat was removed or the room reset during the
                         // load. If a cat is removed and added again while loading, two objects
                         // arrive: the first uses up the entry and the second is destroyed.
                         if (!pendingCreateCats.contains(id)) {
                             Destroy(object);
                             return;
                         }
                         // Erased even when the object is empty. SetupCat and SetCat then do
                         // nothing, and the cat can be asked for again.
                         pendingCreateCats.erase(id);
                         SetupCat(id, object, true);
                         model->SetCat(object, pos, false);
                     }));
}

void FurnitureRoomController::OnAddFurniture(int32_t id, uint32_t furnitureId, RoomPosition position,
                                             FurnitureFace direction, const FurnitureData& data) {
    if (!onLoadFurniture) {
        return;
    }
    // The callback holds its own copy of the data, as the load may finish after this call has
    // returned. An empty object adds nothing to the list.
    onLoadFurniture(furnitureId, data,
                    Guarded(life, [this, id, position, direction, data](const Handle<Node>& object) {
                        if (!object) {
                            return;
                        }
                        model->SetFurniture(object, data.Type, position, direction, data.Size);
                        AddFurnitureList(id, object);
                    }));
}

void FurnitureRoomController::OnAddFurnitureToParent(int32_t id, uint32_t furnitureId,
                                                     FurnitureFace direction, const FurnitureData& data,
                                                     int32_t parentId) {
    if (!onLoadFurniture) {
        return;
    }
    // The table is looked up now and held by handle, so a renumbering during the load cannot put
    // the piece on a different table.
    const Handle<Node> table = GetFurniture(parentId);
    onLoadFurniture(furnitureId, data,
                    Guarded(life, [this, id, direction, table](const Handle<Node>& object) {
                        if (!object) {
                            return;
                        }
                        // The pivot gives the position, so only the facing is left to set. If the
                        // table is gone by now, this does nothing and the piece is still added to
                        // the list.
                        MoveToPivot(object, table);
                        if (const Handle<FurnitureProperty> property = PropertyOf(object)) {
                            property->SetFaceTo(direction);
                        }
                        AddFurnitureList(id, object);
                    }));
}

void FurnitureRoomController::OnMoveFurnitureToParent(int32_t id, int32_t parentId) {
    MoveToPivot(GetFurniture(id), GetFurniture(parentId));
}

void FurnitureRoomController::OnMoveCat(uint64_t catId, int32_t furnitureEntryId, RoomPosition position) {
    const Handle<Node> cat = CatOf(catId);
    if (!cat) {
        return;
    }
    // A valid entry means that the cat goes to play there, and the position is not used. Otherwise
    // it walks to the cell.
    if (IsValid(furnitureEntryId)) {
        SetCatPlayFurniture(catId, cat, furnitures[static_cast<size_t>(furnitureEntryId)]);
    } else {
        model->MoveCat(cat, position);
    }
}

void FurnitureRoomController::OnResetCatPositions(const FurnitureRoom::CatEntries& entries) {
    for (const auto& [id, entry] : entries) {
        const Handle<Node> cat = CatOf(id);
        if (!cat) {
            continue;
        }
        // The cat is put straight onto its cell, with no walk. SetCat also takes it back under
        // catParent if it was sitting on a piece.
        if (const Handle<CatModel> behaviour = cat->GetComponent<CatModel>()) {
            behaviour->ResetAnimation();
        }
        model->SetCat(cat, entry.Position, false);
    }
}

// Frees the cat from the piece but leaves it where it is seen; the position is ignored, so nothing
// jumps.
void FurnitureRoomController::OnCatPlayFurnitureDone(uint64_t catId, RoomPosition /*position*/) {
    model->SetCatToParent(CatOf(catId), true);
}

void FurnitureRoomController::OnSetCatToPosition(uint64_t catId, RoomPosition position, int32_t furnitureId) {
    const Handle<Node> cat = CatOf(catId);
    if (!cat) {
        return;
    }
    if (IsValid(furnitureId)) {
        SetCatPlayFurniture(catId, cat, furnitures[static_cast<size_t>(furnitureId)]);
        return;
    }
    // A short slide to the cell, where OnMoveCat lets the cat walk.
    Tweens::MoveTo(cat, model->CatCellWorldPosition(position), CAT_TWEEN_SECONDS);
}

void FurnitureRoomController::OnSwapFurnitureId(int32_t id1, int32_t id2) {
    if (!IsValid(id1) || !IsValid(id2)) {
        return;
    }
    // The objects change places, then each property takes its new index, so that a piece still
    // reports the id it is listed under.
    std::swap(furnitures[static_cast<size_t>(id1)], furnitures[static_cast<size_t>(id2)]);
    if (const Handle<FurnitureProperty> first = PropertyOf(furnitures[static_cast<size_t>(id1)])) {
        first->id = id1;
    }
    if (const Handle<FurnitureProperty> second = PropertyOf(furnitures[static_cast<size_t>(id2)])) {
        second->id = id2;
    }
}

void FurnitureRoomController::OnCatOverlapEnterFurniture(int32_t id) {
    if (const Handle<Node> object = GetFurniture(id)) {
        if (const Handle<FurnitureTransition> transition = object->GetComponent<FurnitureTransition>()) {
            transition->ShowAvailablePopup(true);
        }
    }
}

void FurnitureRoomController::OnCatOverlapExitFurniture(int32_t id) {
    if (const Handle<Node> object = GetFurniture(id)) {
        if (const Handle<FurnitureTransition> transition = object->GetComponent<FurnitureTransition>()) {
            transition->ShowAvailablePopup(false);
        }
    }
}

// A cat without an object may still be loading. Erasing the pending entry cancels it: OnAddCat's
// callback destroys the object when it comes.
void FurnitureRoomController::OnRemoveCat(uint64_t catId) {
    if (const auto found = cats.find(catId); found != cats.end()) {
        Destroy(found->second);
        cats.erase(found);
    } else {
        pendingCreateCats.erase(catId);
    }
}

void FurnitureRoomController::OnRemoveFurniture(int32_t id) {
    if (!IsValid(id)) {
        return;
    }
    // The erase below moves the later pieces down by one, so their ids go first. Removing id 1 of
    // four turns ids 2 and 3 into 1 and 2.
    for (size_t later = static_cast<size_t>(id) + 1; later < furnitures.size(); ++later) {
        if (const Handle<FurnitureProperty> property = PropertyOf(furnitures[later])) {
            property->id = static_cast<int32_t>(later) - 1;
        }
    }
    // A copy, not a reference: after the erase the slot would hold the next piece.
    const Handle<Node> object = furnitures[static_cast<size_t>(id)];
    if (const Handle<FurnitureTransition> transition =
            object ? object->GetComponent<FurnitureTransition>() : Handle<FurnitureTransition>{}) {
        // A seated cat has to leave before the piece is destroyed, or it would go with it. It goes
        // under catParent and onto cell [0, 0].
        if (const Handle<Node> cat = transition->SeatedCat()) {
            model->SetCatToParent(cat, true);
            model->SetCat(cat, {0, 0}, false);
        }
    }
    // A decoration that the view carried along is destroyed with its own entry, not with its table.
    if (object) {
        for (const Handle<Node>& other : furnitures) {
            if (other && other != object && other->IsWithin(*object)) {
                // Keeping the world position leaves the decoration where it was seen.
                other->SetParent(model->groundParent, Keep::World);
            }
        }
    }
    furnitures.erase(furnitures.begin() + id);
    // Last, when the cat and the decorations are no longer under this node.
    Destroy(object);
}

void FurnitureRoomController::OnChangeTheme(uint32_t id) {
    if (!onLoadRoomTheme) {
        return;
    }
    onLoadRoomTheme(id, Guarded(life, [this](const Ref<TemplateAsset>& source) {
                        // A failed load keeps the present theme, since ChangeTheme would clear it.
                        if (source) {
                            model->ChangeTheme(Instantiate(source));
                        }
                    }));
}

// Empties the whole view. The listed objects are destroyed one by one, because pieces may sit
// under a pivot and cats under a piece; ResetRoom then clears what is left on the planes, and the
// theme.
void FurnitureRoomController::OnReset() {
    for (const Handle<Node>& object : furnitures) {
        Destroy(object);
    }
    for (const auto& [id, cat] : cats) {
        Destroy(cat);
    }
    furnitures.clear();
    cats.clear();
    // A cat still on its way belonged to the old room; it is destroyed when it arrives.
    pendingCreateCats.clear();
    model->ResetRoom();
}

// Clears only the pieces; the cat map, the pending cats and the theme are left alone.
void FurnitureRoomController::OnResetFurniture() {
    for (const Handle<Node>& object : furnitures) {
        Destroy(object);
    }
    furnitures.clear();
}

// Runs one play as a chain of callbacks: TransitionIn brings the cat to the piece,
// SetPlayFurniture plays for a random time, TransitionOut brings it back and OnExitIdle lets it go
// on. `cat` must not be empty; both callers check it. The piece or the cat may be destroyed
// between two steps, so each step tests its handles again.
void FurnitureRoomController::SetCatPlayFurniture(uint64_t catId, const Handle<Node>& cat,
                                                  const Handle<Node>& furniture) {
    const Handle<CatModel> behaviour = cat->GetComponent<CatModel>();
    const Handle<FurnitureProperty> property = PropertyOf(furniture);
    const Handle<FurnitureTransition> transition =
        furniture ? furniture->GetComponent<FurnitureTransition>() : Handle<FurnitureTransition>{};
    if (!behaviour || !property || !transition) {
        // A piece that cannot show a play lets the cat go on at once.
        if (onMoveCat) {
            onMoveCat(catId);
        }
        return;
    }
    // The sounds and the id are copied now, because the later steps run when the property may no
    // longer exist.
    const FurniturePlaySfx sounds = property->data.InteractSfx;
    const uint32_t furnitureId = property->GetFurnitureId();
    const Handle<FurnitureTransition> weak = transition;
    transition->TransitionIn(
        cat,
        [behaviour, weak, cat, furnitureId, sounds] {
            if (!behaviour) {
                return;
            }
            // Drawn when the cat has arrived, so the way in does not count as play time.
            const auto playTime = static_cast<float>(Random::Range(SHORTEST_PLAY, LONGEST_PLAY_BOUND));
            behaviour->SetPlayFurniture(furnitureId, playTime, [behaviour, weak, cat, sounds] {
                // The piece went away during the play. There is no way out to show, so the cat is
                // released at once instead of waiting for a callback that would not come.
                if (!weak) {
                    if (behaviour) {
                        behaviour->OnExitIdle();
                    }
                    return;
                }
                weak->TransitionOut(
                    cat,
                    [behaviour] {
                        if (behaviour) {
                            behaviour->OnExitIdle();
                        }
                    },
                    sounds.TransitionOutSfx);
            });
        },
        sounds.TransitionInSfx, sounds.PlaySfx);
}

// The renderer

FurnitureRoomRenderer::FurnitureRoomRenderer(Param param)
    : width(param.Width),
      depth(param.Depth),
      height(param.Height),
      xzScale(param.XZScale),
      yScale(param.YScale),
      onCreateCat(std::move(param.OnCreateCat)),
      onLoadFurniture(std::move(param.OnLoadFurniture)),
      onLoadRoomTheme(std::move(param.OnLoadRoomTheme)),
      onGetFurnitureData(std::move(param.OnGetFurnitureData)),
      roomModel(param.roomModel) {
    // The model needs its sizes and scales before InitRoomData, which builds the controller and
    // places pieces with them at once.
    roomModel->width = width;
    roomModel->depth = depth;
    roomModel->height = height;
    roomModel->groundScale = xzScale;
    roomModel->wallScale = yScale;
    InitRoomData(param.InitData, param.IsCatAutoPlay);
}

FurnitureRoomRenderer::~FurnitureRoomRenderer() {
    // The room holds a plain pointer to the controller, so it is cleared before either of them is
    // destroyed.
    if (room) {
        room->SetListener(nullptr);
    }
}

// Loads a room, the first time or again. The order matters: detach the old room, build the new
// one, let the controller place the objects, let the room accept or refuse the entries, drop the
// refused objects, and only then attach the listener.
void FurnitureRoomRenderer::InitRoomData(const CatHouseInitData& initData, bool isCatAutoPlay) {
    if (room) {
        room->SetListener(nullptr);
    }
    // Exists before the controller, whose cat callbacks call into it.
    room = std::make_unique<FurnitureRoom>(FurnitureRoom::Param{width, depth, height, onGetFurnitureData});
    if (!roomController) {
        // The callbacks capture the renderer and read `room` when they run, so after a second
        // InitRoomData they reach the new room although the controller is kept.
        roomController = std::make_unique<FurnitureRoomController>(FurnitureRoomController::Param{
            .Model = roomModel,
            .InitData = initData,
            .IsCatAutoPlay = isCatAutoPlay,
            .OnCreateCatModel = onCreateCat,
            .OnLoadFurniture = onLoadFurniture,
            .OnLoadRoomTheme = onLoadRoomTheme,
            .OnMoveCat = [this](uint64_t id) { room->MoveCat(id); },
            .OnCatChangePosition = [this](uint64_t id, RoomPosition cell) { room->SetCatPosition(id, cell); },
            .OnDropCat = [this](uint64_t id) { room->SetCatToCurrentPosition(id); },
            .OnGetCatGroundPosition = [this](uint64_t id) { return room->GetCatPosition(id); }});
    } else {
        roomController->InitFurnitureRoom(initData, true);
    }
    // Attached after loading, so that the theme laid above is not asked for again.
    FurnitureRoom::Listener* listener = roomController.get();
    // No listener is attached yet, so the room's events during this setup do not reach the
    // controller.
    room->SetupRoom(initData.RoomData, [] {});
    // Only the pieces the model accepted keep their objects, in the model's order.
    std::vector<Handle<Node>> kept;
    {
        const FurnitureRoomData accepted = room->GetFurnitureRoomData();
        const std::vector<Handle<Node>>& loaded = roomController->GetFurnitures();
        size_t next = 0;
        for (size_t i = 0; i < initData.RoomData.Furnitures.size() && i < loaded.size(); ++i) {
            // Walks both lists once and relies on the accepted entries keeping their order. With
            // A, B, C given and A, C accepted, A matches, B differs from C and is destroyed, then
            // C matches and becomes index 1.
            if (next < accepted.Furnitures.size() &&
                accepted.Furnitures[next] == initData.RoomData.Furnitures[i]) {
                kept.push_back(loaded[i]);
                ++next;
            } else if (loaded[i]) {
                loaded[i]->Destroy();
            }
        }
    }
    // ReplaceFurnitures destroys nothing, which is why the loop above had to destroy the refused
    // objects. From here on, ids are indices into the kept list.
    roomController->ReplaceFurnitures(std::move(kept));
    // Attached last, when the ids that the events carry match the controller's list.
    room->SetListener(listener);
}

void FurnitureRoomRenderer::EnableEditMode(bool enable) {
    // The room refreshes its cat positions on entering and on leaving edit mode alike, before the
    // view switches.
    room->RefreshCatPosition();
    roomController->EnableEditMode(enable);
}

}  // namespace qf
