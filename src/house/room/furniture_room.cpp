/*
 * Keeps the model of a room: which piece or cat holds which cell, and which steps and placements
 * are allowed. A piece's id is its index in `furnitures`, and the three grids store that id per
 * cell, so changes must keep list, grids and table links in step. A decoration on a table has no
 * cells of its own; `parentOfFurniture` maps the table's id to the decoration's, and the table's
 * id is kept the lower. AddFurniture and MoveFurniture do not test the place, so CanPlaceFurniture
 * comes first. Changes are reported to a single listener.
 */
#include "house/room/furniture_room.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "house/room/room_geometry.h"

namespace qf {

namespace {

bool Inside(uint32_t start, uint32_t size, uint32_t limit) {
    // Widened, so that a negative cell (a huge unsigned value) cannot wrap round into the room.
    return static_cast<uint64_t>(start) + size <= limit;
}

template <class T>
T TakeRandom(std::vector<T>& from) {
    const size_t index = static_cast<size_t>(Random::Range(0, static_cast<int>(from.size())));
    T taken = from[index];
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

}  // namespace

FurnitureRoom::FurnitureEntity::FurnitureEntity(uint32_t x, uint32_t y, FurnitureFace direction,
                                                FurnitureData data)
    : FurnitureId(data.Id),
      Type(data.Type),
      Position{x, y},
      Size(data.Size),
      CanInteract(data.Interact),
      Direction(direction),
      Data(std::move(data)) {
    // Later code indexes Size up to 2 without looking at its length; a definition with fewer
    // numbers gets zeros here.
    Size.resize(3, 0);
}

uint32_t FurnitureRoom::FurnitureEntity::GetSizeX() const {
    return FurnitureRoomUtils::GetSizeFromDirection(Type, Direction, Size)[0];
}

// The footprint comes back as X, Z, Y, so the depth on the floor is at index 2 and the height at
// index 1.
uint32_t FurnitureRoom::FurnitureEntity::GetSizeY() const {
    return FurnitureRoomUtils::GetSizeFromDirection(Type, Direction, Size)[2];
}

uint32_t FurnitureRoom::FurnitureEntity::GetSizeZ() const {
    return FurnitureRoomUtils::GetSizeFromDirection(Type, Direction, Size)[1];
}

FurnitureRoom::FurnitureRoom(Param param)
    : width(param.Width),
      depth(param.Depth),
      height(param.Height),
      carpetGrid(static_cast<size_t>(width) * depth, EMPTY_ID),
      groundGrid(static_cast<size_t>(width) * depth, EMPTY_ID),
      wallGrid(static_cast<size_t>(width) * height, EMPTY_ID),
      onLoadFurnitureData(std::move(param.onGetFurnitureData)),
      groundUsed(0) {
    ResetRoom();
}

void FurnitureRoom::ResetRoom() {
    std::ranges::fill(carpetGrid, EMPTY_ID);
    std::ranges::fill(groundGrid, EMPTY_ID);
    std::ranges::fill(wallGrid, EMPTY_ID);
    furnitures.clear();
    parentOfFurniture.clear();
    if (listener != nullptr) {
        listener->OnReset();
    }
}

// A new listener gets the whole current state at once, so it can be attached after SetupRoom,
// which adds pieces and cats without reporting them. The pointer is only stored, so the listener
// must stay alive until it is replaced or set to null.
void FurnitureRoom::SetListener(Listener* observer) {
    listener = observer;
    if (listener != nullptr) {
        listener->OnInitFurnitureRoom(furnitures, catEntries, parentOfFurniture);
    }
}

// Meant for a room without furniture: the budget goes to 0 but the grids are not cleared. Pieces
// go in by their saved order, so a table has to come before its decoration, which looks for it on
// the ground grid. A piece that does not fit is logged and left out. Cats come last, because their
// free cells are known only once the furniture stands.
void FurnitureRoom::SetupRoom(const FurnitureRoomData& data, const std::function<void()>& callback) {
    groundUsed.SetValue(0);
    SetTheme(data.Theme);
    for (const FurnitureParam& param : data.Furnitures) {
        const FurnitureData definition = onLoadFurnitureData(param.Id);
        const auto [x, y] = param.Position;
        if (param.Direction >= FurnitureFace::MAX ||
            !CanPlaceFurniture(definition.Type, x, y, param.Direction, definition.Size, EMPTY_ID, false)) {
            Log::Warning("Cannot place furniture {} at ({}, {})", param.Id, x, y);
            continue;
        }
        AddFurniture(x, y, param.Direction, definition, true);
    }
    std::vector<RoomPosition> empty = GetEmptyPosition();
    for (const RoomCatParam& cat : data.Cats) {
        if (catEntries.contains(cat.CatId)) {
            Log::Warning("Cat {} is in the room twice", cat.CatId);
            continue;
        }
        if (empty.empty()) {
            Log::Warning("No room left for cat {}", cat.CatId);
            continue;
        }
        catEntries.emplace(cat.CatId, CatEntry{cat, TakeRandom(empty)});
    }
    if (callback) {
        callback();
    }
}

void FurnitureRoom::SetTheme(uint32_t themeId) {
    theme = themeId;
    if (listener != nullptr) {
        listener->OnChangeTheme(themeId);
    }
}

// Writes the furniture in id order. As a table's id is below that of its decoration, SetupRoom
// meets the table first when it reads the data back.
FurnitureRoomData FurnitureRoom::GetFurnitureRoomData() const {
    FurnitureRoomData data{theme, {}, {}};
    for (const auto& [id, entry] : catEntries) {
        data.Cats.push_back(entry.Cat);
    }
    for (const FurnitureEntity& entity : furnitures) {
        data.Furnitures.push_back({entity.FurnitureId, entity.Position, entity.Direction});
    }
    return data;
}

Subscription FurnitureRoom::SubscribeGroundAvailable(const Owner& owner,
                                                     Vusk::Subscriber<uint32_t> subscriber) {
    return groundUsed.Subscribe(owner, std::move(subscriber));
}

void FurnitureRoom::UnsubscribeGroundAvailable(const Owner& owner) {
    groundUsed.Unsubscribe(owner);
}

// `id` is the piece being moved, whose own cells do not block it, or EMPTY_ID for one that is not
// in the room yet.
bool FurnitureRoom::CanPlaceFurniture(FurnitureType type, uint32_t startX, uint32_t startY,
                                      FurnitureFace face, const std::vector<uint32_t>& size,
                                      int32_t id) const {
    return CanPlaceFurniture(type, startX, startY, face, size, id, true);
}

// With `wallRules` false, as when a saved room is loaded, ground pieces and wall pieces are not
// tested against each other, and a decoration needs only its corner on a table that carries
// nothing.
bool FurnitureRoom::CanPlaceFurniture(FurnitureType type, uint32_t startX, uint32_t startY,
                                      FurnitureFace face, const std::vector<uint32_t>& size, int32_t id,
                                      bool wallRules) const {
    const RoomSize footprint = FurnitureRoomUtils::GetSizeFromDirection(type, face, size);
    const uint32_t sizeX = footprint[0];
    const uint32_t sizeZ = footprint[1];
    const uint32_t sizeY = footprint[2];
    const auto freeOrSelf = [id](int32_t value) { return value == EMPTY_ID || value == id; };

    // Carpets are tested against other carpets alone, so they can lie under ground furniture.
    if (type == FurnitureType::CARPET) {
        if (!Inside(startX, sizeX, width) || !Inside(startY, sizeY, depth)) {
            return false;
        }
        for (uint32_t x = startX; x < startX + sizeX; ++x) {
            for (uint32_t y = startY; y < startY + sizeY; ++y) {
                if (!freeOrSelf(carpetGrid[y * width + x])) {
                    return false;
                }
            }
        }
        return true;
    }

    if (type == FurnitureType::WALL_DECORATE) {
        if (!Inside(startX, sizeX, width) || !Inside(startY, sizeZ, height)) {
            return false;
        }
        for (uint32_t x = startX; x < startX + sizeX; ++x) {
            for (uint32_t row = startY; row < startY + sizeZ; ++row) {
                if (!freeOrSelf(wallGrid[row * width + x])) {
                    return false;
                }
            }
            // Only a ground piece in the floor row y = 0 counts. In a room 10 high, a wall piece 3
            // high at row 6 reaches 9. Above a ground piece of height 3 the sum is 12, not more
            // than 10 + 2, and it may hang; above one of height 4 the sum is 13 and it may not.
            const int32_t below = Floor(x, 0);
            if (wallRules && below != EMPTY_ID &&
                static_cast<uint64_t>(height) + 2 <
                    static_cast<uint64_t>(startY) + sizeZ + furnitures[static_cast<size_t>(below)].Size[2]) {
                return false;
            }
        }
        return true;
    }

    if (!Inside(startX, sizeX, width) || !Inside(startY, sizeY, depth)) {
        return false;
    }
    const int32_t base = Floor(startX, startY);
    if (!wallRules && type == FurnitureType::TABLE_DECORATE && base != EMPTY_ID && base != id &&
        furnitures[static_cast<size_t>(base)].Type == FurnitureType::TABLE &&
        !parentOfFurniture.contains(base)) {
        // A saved decoration stands on its table by its corner cell alone.
        return true;
    }
    for (uint32_t x = startX; x < startX + sizeX; ++x) {
        for (uint32_t y = startY; y < startY + sizeY; ++y) {
            const int32_t value = Floor(x, y);
            if (freeOrSelf(value)) {
                continue;
            }
            const auto carried = parentOfFurniture.find(base);
            // The order of the tests matters: `value` is a real id here, so an empty corner fails
            // the first one before `base` is used as an index. The table must also carry nothing,
            // or carry this same piece.
            const bool onTable = value == base && type == FurnitureType::TABLE_DECORATE &&
                                 furnitures[static_cast<size_t>(base)].Type == FurnitureType::TABLE &&
                                 (carried == parentOfFurniture.end() || carried->second == id);
            if (!onTable) {
                return false;
            }
        }
    }
    if (wallRules && type != FurnitureType::TABLE_DECORATE) {
        // Capping at the room's height keeps the unsigned start row below from wrapping. Only
        // pieces of height 3 or more in the floor row y = 0 are tested: in a room 10 high, a piece
        // 4 high needs rows 7, 8 and 9 free, while row 6 may be covered.
        const uint32_t h = std::min(height, sizeZ);
        if (h >= 3 && startY == 0) {
            for (uint32_t x = startX; x < startX + sizeX; ++x) {
                for (uint32_t row = height - h + 1; row < height; ++row) {
                    if (wallGrid[row * width + x] != EMPTY_ID) {
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

// Tells whether the budget has no room left for this piece, by the same prices as Cost. The length
// of Size is checked because this is the raw definition; only an entity's copy is padded.
bool FurnitureRoom::IsGroundFurnitureFull(const FurnitureData& data) const {
    const uint32_t used = groundUsed.GetValue();
    if (IsFlatFurniture(data.Type)) {
        return used >= GROUND_LIMIT;
    }
    const uint32_t s0 = data.Size.size() > 0 ? data.Size[0] : 0;
    const uint32_t s1 = data.Size.size() > 1 ? data.Size[1] : 0;
    // The first test guards the subtraction, which is unsigned and would wrap if more than the
    // limit were in use.
    return used > GROUND_LIMIT || GROUND_LIMIT - used < s0 * s1 / 4;
}

// Charged when a piece is added and given back when it is removed, so it rests on the type and the
// unturned size, which a move does not change. A piece of 2 by 4 costs 2; one of 1 by 3 costs 0,
// because the division drops the remainder.
uint32_t FurnitureRoom::Cost(const FurnitureEntity& entity) {
    return IsFlatFurniture(entity.Type) ? 1 : entity.Size[0] * entity.Size[1] / 4;
}

std::vector<int32_t>& FurnitureRoom::GridOf(FurnitureType type) {
    return type == FurnitureType::CARPET          ? carpetGrid
           : type == FurnitureType::WALL_DECORATE ? wallGrid
                                                  : groundGrid;
}

// Writes `value` into the cells the entity covers at its present position and direction, so a
// piece has to be released before either changes. Cells beyond the room are skipped.
void FurnitureRoom::Mark(const FurnitureEntity& entity, int32_t value) {
    const bool wall = entity.Type == FurnitureType::WALL_DECORATE;
    const uint32_t rows = wall ? entity.GetSizeZ() : entity.GetSizeY();
    const uint32_t limit = wall ? height : depth;
    std::vector<int32_t>& grid = GridOf(entity.Type);
    const auto [x0, y0] = entity.Position;
    for (uint32_t x = x0; x < x0 + entity.GetSizeX() && x < width; ++x) {
        for (uint32_t y = y0; y < y0 + rows && y < limit; ++y) {
            grid[y * width + x] = value;
        }
    }
}

// A decoration on a table never marked the grid. Clearing its footprint would wipe the table's
// cells, so only the link goes.
void FurnitureRoom::Release(FurnitureEntity& entity) {
    if (entity.ParentId == EMPTY_ID) {
        Mark(entity, EMPTY_ID);
        return;
    }
    parentOfFurniture.erase(entity.ParentId);
    entity.ParentId = EMPTY_ID;
}

void FurnitureRoom::AddFurniture(uint32_t x, uint32_t y, FurnitureFace direction, const FurnitureData& data,
                                 bool ignoreListener) {
    if (IsGroundFurnitureFull(data)) {
        return;
    }
    const auto id = static_cast<int32_t>(furnitures.size());
    FurnitureEntity entity(x, y, direction, data);
    // The flat test stands first because a wall piece's y is a row of the wall, not a cell that
    // can be looked up on the floor.
    if (IsFlatFurniture(entity.Type) || Floor(x, y) == EMPTY_ID ||
        entity.Type != FurnitureType::TABLE_DECORATE) {
        Mark(entity, id);
    } else {
        entity.ParentId = Floor(x, y);
        parentOfFurniture[entity.ParentId] = id;
    }
    groundUsed.SetValue(groundUsed.GetValue() + Cost(entity));
    furnitures.push_back(std::move(entity));

    if (ignoreListener || listener == nullptr) {
        return;
    }
    const FurnitureEntity& added = furnitures.back();
    if (added.Type != FurnitureType::TABLE_DECORATE || added.ParentId == EMPTY_ID) {
        listener->OnAddFurniture(id, added.FurnitureId, added.Position, added.Direction, added.Data);
    } else {
        listener->OnAddFurnitureToParent(id, added.FurnitureId, added.Direction, added.Data, added.ParentId);
    }
}

// Lifts the piece from its old place and puts it down at the new one. The listener hears only of a
// swap of ids, not of the move itself; an id outside the list is ignored.
void FurnitureRoom::MoveFurniture(int32_t id, FurnitureType type, uint32_t posX, uint32_t posY,
                                  FurnitureFace direction) {
    if (id < 0 || static_cast<size_t>(id) >= furnitures.size()) {
        return;
    }
    FurnitureEntity& moved = furnitures[static_cast<size_t>(id)];
    Release(moved);
    moved.Position = {posX, posY};
    moved.Direction = direction;

    if (IsFlatFurniture(type)) {
        Mark(moved, id);
        return;
    }
    const int32_t a = Floor(posX, posY);
    const bool ontoTable = a != EMPTY_ID && moved.Type == FurnitureType::TABLE_DECORATE &&
                           furnitures[static_cast<size_t>(a)].Type == FurnitureType::TABLE;
    if (!ontoTable) {
        Mark(moved, id);
        // The decoration on a table goes along, centred on the table as the view shows it.
        if (const auto carried = parentOfFurniture.find(id); carried != parentOfFurniture.end()) {
            FurnitureEntity& decoration = furnitures[static_cast<size_t>(carried->second)];
            // A table 4 wide with a piece 2 wide gives 1, so a table at x = 2 puts the piece at x
            // = 3. A piece as wide as the table, or wider, starts at the table's corner.
            const auto inset = [](uint32_t table, uint32_t piece) {
                return table > piece ? (table - piece) / 2 : 0;
            };
            decoration.Position = {posX + inset(moved.GetSizeX(), decoration.GetSizeX()),
                                   posY + inset(moved.GetSizeY(), decoration.GetSizeY())};
        }
        return;
    }
    // Keeps the table's id below the decoration's, which RemoveFurniture and the saved order rely
    // on. Decoration 2 set on table 5 makes the table 2 and the decoration 5; the table's cells
    // are rewritten to 2 and the link maps 2 to 5. After the swap `moved` refers to the table.
    if (id < a) {
        std::swap(furnitures[static_cast<size_t>(id)], furnitures[static_cast<size_t>(a)]);
        if (listener != nullptr) {
            listener->OnSwapFurnitureId(id, a);
        }
        Mark(furnitures[static_cast<size_t>(id)], id);
        furnitures[static_cast<size_t>(a)].ParentId = id;
        parentOfFurniture[id] = a;
    } else {
        moved.ParentId = a;
        parentOfFurniture[a] = id;
    }
}

// Takes the piece out and closes the gap in the ids, so an id held elsewhere is out of date if it
// was above this one. Cat entries are not touched.
void FurnitureRoom::RemoveFurniture(int32_t id) {
    if (id < 0 || static_cast<size_t>(id) >= furnitures.size()) {
        return;
    }
    {
        const FurnitureEntity& entity = furnitures[static_cast<size_t>(id)];
        const uint32_t cost = std::min(Cost(entity), groundUsed.GetValue());
        groundUsed.SetValue(groundUsed.GetValue() - cost);
        if (IsFlatFurniture(entity.Type)) {
            Log::Info("Remove furniture wall decorate or carpet (ground used left: {})",
                      groundUsed.GetValue());
        }
    }
    if (const auto carried = parentOfFurniture.find(id); carried != parentOfFurniture.end()) {
        // The decoration goes first, with its own cost and its own message to the listener. Its id
        // is the higher one, so erasing it leaves `id` still pointing at the table.
        RemoveFurniture(carried->second);
    }
    Release(furnitures[static_cast<size_t>(id)]);

    // After the removal of 2, id 3 becomes 2 and id 1 stays. EMPTY_ID has to lie below all ids, or
    // the shift would change it.
    const auto shift = [id](int32_t& value) {
        if (value > id) {
            --value;
        }
    };
    for (std::vector<int32_t>* grid : {&carpetGrid, &groundGrid, &wallGrid}) {
        std::ranges::for_each(*grid, shift);
    }
    Parents links;
    for (const auto& [key, value] : parentOfFurniture) {
        int32_t table = key;
        int32_t decoration = value;
        shift(table);
        shift(decoration);
        links.emplace(table, decoration);
    }
    parentOfFurniture = std::move(links);
    for (FurnitureEntity& entity : furnitures) {
        shift(entity.ParentId);
    }
    furnitures.erase(furnitures.begin() + id);
    if (listener != nullptr) {
        listener->OnRemoveFurniture(id);
    }
}

void FurnitureRoom::ClearFurniture() {
    std::ranges::fill(carpetGrid, EMPTY_ID);
    std::ranges::fill(groundGrid, EMPTY_ID);
    std::ranges::fill(wallGrid, EMPTY_ID);
    furnitures.clear();
    parentOfFurniture.clear();
    groundUsed.SetValue(0);
    if (listener != nullptr) {
        listener->OnResetFurniture();
    }
}

// The signed 64-bit arguments let a neighbour at -1 be seen as off the floor instead of wrapping
// to a large cell number.
bool FurnitureRoom::OnFloor(int64_t x, int64_t y) const {
    return x >= 0 && y >= 0 && x < width && y < depth;
}

int32_t FurnitureRoom::GetGroundFurnitureId(RoomPosition pos) const {
    return OnFloor(pos[0], pos[1]) ? Floor(pos[0], pos[1]) : EMPTY_ID;
}

const FurnitureRoom::FurnitureEntity* FurnitureRoom::GetGroundFurniture(RoomPosition pos) const {
    return GetFurniture(GetGroundFurnitureId(pos));
}

const FurnitureRoom::FurnitureEntity* FurnitureRoom::GetFurniture(int32_t id) const {
    return id >= 0 && static_cast<size_t>(id) < furnitures.size() ? &furnitures[static_cast<size_t>(id)]
                                                                  : nullptr;
}

bool FurnitureRoom::HasCatAt(RoomPosition pos) const {
    return std::ranges::any_of(catEntries, [&](const auto& cat) { return cat.second.Position == pos; });
}

std::vector<RoomPosition> FurnitureRoom::GetEmptyPosition() const {
    std::vector<RoomPosition> cells;
    for (uint32_t x = 0; x < width; ++x) {
        for (uint32_t y = 0; y < depth; ++y) {
            if (Floor(x, y) == EMPTY_ID && !HasCatAt({x, y})) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

bool FurnitureRoom::HasEmptySpace() const {
    return !GetEmptyPosition().empty();
}

bool FurnitureRoom::AddCat(const RoomCatParam& catParam) {
    if (IsRoomFull() || catEntries.contains(catParam.CatId)) {
        return false;
    }
    std::vector<RoomPosition> empty = GetEmptyPosition();
    if (empty.empty()) {
        return false;
    }
    const RoomPosition cell = TakeRandom(empty);
    catEntries.emplace(catParam.CatId, CatEntry{catParam, cell});
    if (listener != nullptr) {
        listener->OnAddCat(catParam, cell);
    }
    return true;
}

void FurnitureRoom::RemoveCat(uint64_t catId) {
    const auto found = catEntries.find(catId);
    if (found == catEntries.end()) {
        return;
    }
    const int32_t under = GetGroundFurnitureId(found->second.Position);
    if (under != EMPTY_ID) {
        // Frees the piece for other cats, which CanMove and SetCatPosition keep off while it has a
        // user.
        furnitures[static_cast<size_t>(under)].CatIdUse = EMPTY_CAT_ID;
    }
    catEntries.erase(found);
    if (listener != nullptr) {
        listener->OnRemoveCat(catId);
    }
}

std::optional<RoomPosition> FurnitureRoom::GetCatPosition(uint64_t catId) const {
    const auto found = catEntries.find(catId);
    if (found == catEntries.end()) {
        return std::nullopt;
    }
    return found->second.Position;
}

bool FurnitureRoom::CanMove(RoomPosition current, RoomPosition next) const {
    if (!OnFloor(next[0], next[1]) || current == next) {
        return false;
    }
    const int32_t target = Floor(next[0], next[1]);
    // A diagonal step must not cut a corner: from (2, 2) to (3, 3) the cells (2, 3) and (3, 2)
    // have to be free as well. A piece can be entered by a straight step only.
    if (current[0] != next[0] && current[1] != next[1]) {
        return target == EMPTY_ID && GetGroundFurnitureId({current[0], next[1]}) == EMPTY_ID &&
               GetGroundFurnitureId({next[0], current[1]}) == EMPTY_ID;
    }
    if (target == EMPTY_ID) {
        return true;
    }
    const FurnitureEntity& entity = furnitures[static_cast<size_t>(target)];
    if (!entity.CanInteract || entity.CatIdUse != EMPTY_CAT_ID) {
        return false;
    }
    // The cat must come from the side the piece faces. A step from (2, 3) to (2, 2) needs FRONT,
    // and MoveCat lets a cat leave a FRONT piece towards y + 1, back where it came from.
    FurnitureFace facing = FurnitureFace::FRONT;
    if (next[1] > current[1]) {
        facing = FurnitureFace::BACK;
    } else if (next[0] < current[0]) {
        facing = FurnitureFace::RIGHT;
    } else if (next[0] > current[0]) {
        facing = FurnitureFace::LEFT;
    }
    return entity.Direction == facing;
}

void FurnitureRoom::MoveCat(uint64_t catId) {
    const auto found = catEntries.find(catId);
    if (found == catEntries.end()) {
        return;
    }
    CatEntry& cat = found->second;
    const auto [cx, cy] = cat.Position;
    const int32_t under = GetGroundFurnitureId(cat.Position);
    if (under != EMPTY_ID) {
        FurnitureEntity& played = furnitures[static_cast<size_t>(under)];
        played.CatIdUse = EMPTY_CAT_ID;
        int64_t nx = cx;
        int64_t ny = cy;
        switch (played.Direction) {
            case FurnitureFace::FRONT:
                ++ny;
                break;
            case FurnitureFace::LEFT:
                --nx;
                break;
            case FurnitureFace::BACK:
                --ny;
                break;
            case FurnitureFace::RIGHT:
                ++nx;
                break;
            case FurnitureFace::MAX:
                break;
        }
        if (OnFloor(nx, ny)) {
            cat.Position = {static_cast<uint32_t>(nx), static_cast<uint32_t>(ny)};
        }
        if (listener != nullptr) {
            listener->OnCatPlayFurnitureDone(catId, cat.Position);
        }
        return;
    }
    std::vector<RoomPosition> candidates;
    for (int64_t x = int64_t{cx} - 1; x <= int64_t{cx} + 1; ++x) {
        for (int64_t y = int64_t{cy} - 1; y <= int64_t{cy} + 1; ++y) {
            if (!OnFloor(x, y)) {
                continue;
            }
            const RoomPosition next{static_cast<uint32_t>(x), static_cast<uint32_t>(y)};
            // CanMove also drops the cat's own cell from the block of nine. Other cats are tested
            // here because CanMove looks only at furniture.
            if (CanMove(cat.Position, next) && !HasCatAt(next)) {
                candidates.push_back(next);
            }
        }
    }
    if (candidates.empty()) {
        return;
    }
    cat.Position = TakeRandom(candidates);
    const int32_t entered = Floor(cat.Position[0], cat.Position[1]);
    if (entered != EMPTY_ID) {
        furnitures[static_cast<size_t>(entered)].CatIdUse = catId;
    }
    if (listener != nullptr) {
        listener->OnMoveCat(catId, entered, cat.Position);
    }
}

// Gives the cell where a cat would leave the piece, or nothing if it is off the floor. A FRONT
// piece at y = 3 with depth 2 gives y = 5, which needs a room deeper than 5. LEFT and BACK compare
// before they subtract, because the cells are unsigned.
std::optional<RoomPosition> FurnitureRoom::GetExitPosition(const FurnitureEntity& entity) const {
    const uint32_t sizeX = entity.GetSizeX();
    const uint32_t sizeY = entity.GetSizeY();
    const auto [x, y] = entity.Position;
    switch (entity.Direction) {
        case FurnitureFace::FRONT:
            if (static_cast<uint64_t>(y) + sizeY >= depth) {
                return std::nullopt;
            }
            return RoomPosition{x, y + sizeY};
        case FurnitureFace::LEFT:
            if (x < sizeX) {
                return std::nullopt;
            }
            return RoomPosition{x - sizeX, y};
        case FurnitureFace::BACK:
            if (y < sizeY) {
                return std::nullopt;
            }
            return RoomPosition{x, y - sizeY};
        case FurnitureFace::RIGHT:
            if (static_cast<uint64_t>(x) + sizeX >= width) {
                return std::nullopt;
            }
            return RoomPosition{x + sizeX, y};
        case FurnitureFace::MAX:
            break;
    }
    return std::nullopt;
}

// Handles a cat put down at `pos`, on the floor or on a piece. When the target is refused,
// Position stays as it was, and SetCatToCurrentPosition can send that cell to the listener.
void FurnitureRoom::SetCatPosition(uint64_t id, RoomPosition pos) {
    const auto found = catEntries.find(id);
    if (!OnFloor(pos[0], pos[1]) || found == catEntries.end() || found->second.Position == pos) {
        return;
    }
    CatEntry& cat = found->second;
    const int32_t a = GetGroundFurnitureId(cat.Position);
    const int32_t b = Floor(pos[0], pos[1]);
    if (a != EMPTY_ID && furnitures[static_cast<size_t>(a)].CatIdUse == id) {
        if (b == a) {
            return;
        }
        if (furnitures[static_cast<size_t>(a)].CanInteract && listener != nullptr) {
            listener->OnCatOverlapExitFurniture(a);
        }
        furnitures[static_cast<size_t>(a)].CatIdUse = EMPTY_CAT_ID;
    }
    if (b != EMPTY_ID) {
        FurnitureEntity& target = furnitures[static_cast<size_t>(b)];
        // A cat can be set on a piece only if there is a way off it, so a piece whose exit is off
        // the floor or under other furniture is refused.
        const std::optional<RoomPosition> exit = GetExitPosition(target);
        if (!target.CanInteract || target.CatIdUse != EMPTY_CAT_ID || !exit ||
            Floor((*exit)[0], (*exit)[1]) != EMPTY_ID) {
            return;
        }
        target.CatIdUse = id;
        // The cat takes the piece's own position, whichever of its cells was hit.
        cat.Position = target.Position;
        if (listener != nullptr) {
            listener->OnCatOverlapEnterFurniture(b);
        }
        return;
    }
    if (HasCatAt(pos)) {
        return;
    }
    cat.Position = pos;
}

void FurnitureRoom::SetCatToCurrentPosition(uint64_t id) {
    const auto found = catEntries.find(id);
    if (found == catEntries.end() || listener == nullptr) {
        return;
    }
    listener->OnSetCatToPosition(id, found->second.Position, GetGroundFurnitureId(found->second.Position));
}

void FurnitureRoom::RefreshCatPosition() {
    for (FurnitureEntity& entity : furnitures) {
        entity.CatIdUse = EMPTY_CAT_ID;
    }
    // The cats still hold their old cells while this list is made, so none of those is in it. With
    // three cats and two free cells, two cats move and the third keeps a cell that cannot have
    // been given away.
    std::vector<RoomPosition> empty = GetEmptyPosition();
    for (auto& [id, cat] : catEntries) {
        // With no cell left the cat keeps its own.
        if (!empty.empty()) {
            cat.Position = TakeRandom(empty);
        }
    }
    if (listener != nullptr) {
        listener->OnResetCatPositions(catEntries);
    }
}

}  // namespace qf
