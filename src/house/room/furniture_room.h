/// The logical model of one furniture room: three occupancy grids (carpet, floor, wall), the placed pieces,
/// which decoration stands on which table, the ground budget and the cats with their cells. It never
/// touches the scene; it reports every change to one listener, the room view.
///
/// A piece is named by its index in the furniture list. Removing one shifts every later index down, and
/// moving a decoration onto a table with a larger index swaps the two, so that a decoration always comes
/// after its table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "house/room/room_data.h"
#include "ui/observable/pub_sub.h"

namespace qf {

class FurnitureRoom {
public:
    static constexpr int32_t EMPTY_ID = -1;
    static constexpr uint64_t EMPTY_CAT_ID = UINT64_MAX;
    static constexpr uint32_t GROUND_LIMIT = 40;
    static constexpr int MAX_CATS = 7;

    struct Param {
        uint32_t Width = 20;
        uint32_t Depth = 12;
        uint32_t Height = 4;
        /// Throws for an id that the game data does not know.
        std::function<FurnitureData(uint32_t id)> onGetFurnitureData;
    };

    struct FurnitureEntity {
        FurnitureEntity(uint32_t x, uint32_t y, FurnitureFace direction, FurnitureData data);

        uint32_t FurnitureId = 0;
        FurnitureType Type{};
        RoomPosition Position{};
        std::vector<uint32_t> Size;  ///< The definition's width, depth and height, unturned.
        bool CanInteract = false;
        FurnitureFace Direction = FurnitureFace::FRONT;
        int32_t ParentId = EMPTY_ID;  ///< The table it stands on.
        uint64_t CatIdUse = EMPTY_CAT_ID;
        FurnitureData Data;

        bool IsInverse() const { return IsInverseFace(Direction); }
        /// The footprint for its facing: columns and floor rows; the height (wall rows for a wall piece).
        uint32_t GetSizeX() const;
        uint32_t GetSizeY() const;
        uint32_t GetSizeZ() const;
    };

    struct CatEntry {
        RoomCatParam Cat;
        RoomPosition Position{};
    };

    using Furnitures = std::vector<FurnitureEntity>;
    using CatEntries = std::map<uint64_t, CatEntry>;
    using Parents = std::map<int32_t, int32_t>;  ///< Table index to the index of its decoration.

    /// The room view. Each call comes after the model's state for that change is complete.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnInitFurnitureRoom(const Furnitures& /*entries*/, const CatEntries& /*catEntries*/,
                                         const Parents& /*furnitureParents*/) {}
        virtual void OnAddCat(const RoomCatParam& /*catParam*/, RoomPosition /*pos*/) {}
        virtual void OnAddFurniture(int32_t /*id*/, uint32_t /*furnitureId*/, RoomPosition /*position*/,
                                    FurnitureFace /*direction*/, const FurnitureData& /*data*/) {}
        virtual void OnAddFurnitureToParent(int32_t /*id*/, uint32_t /*furnitureId*/,
                                            FurnitureFace /*direction*/, const FurnitureData& /*data*/,
                                            int32_t /*parentId*/) {}
        /// The model never raises this; the view uses it when it carries a decoration onto a table.
        virtual void OnMoveFurnitureToParent(int32_t /*id*/, int32_t /*parentId*/) {}
        virtual void OnMoveCat(uint64_t /*catId*/, int32_t /*furnitureEntryId*/, RoomPosition /*position*/) {}
        virtual void OnResetCatPositions(const CatEntries& /*entries*/) {}
        virtual void OnCatPlayFurnitureDone(uint64_t /*catId*/, RoomPosition /*position*/) {}
        virtual void OnSetCatToPosition(uint64_t /*catId*/, RoomPosition /*position*/,
                                        int32_t /*furnitureId*/) {}
        virtual void OnSwapFurnitureId(int32_t /*id1*/, int32_t /*id2*/) {}
        virtual void OnCatOverlapEnterFurniture(int32_t /*id*/) {}
        virtual void OnCatOverlapExitFurniture(int32_t /*id*/) {}
        virtual void OnRemoveCat(uint64_t /*catId*/) {}
        virtual void OnRemoveFurniture(int32_t /*id*/) {}
        virtual void OnChangeTheme(uint32_t /*id*/) {}
        virtual void OnReset() {}
        virtual void OnResetFurniture() {}
    };

    explicit FurnitureRoom(Param param);

    void ResetRoom();
    /// Not owned; none detaches. Attaching hands the listener the current content.
    void SetListener(Listener* observer);
    /// Loads a saved room into a fresh model. What edit mode accepted loads whole: bounds and overlap are
    /// checked, the wall-height rules are not.
    void SetupRoom(const FurnitureRoomData& data, const std::function<void()>& callback = {});
    void SetTheme(uint32_t themeId);
    uint32_t GetTheme() const { return theme; }
    FurnitureRoomData GetFurnitureRoomData() const;

    Subscription SubscribeGroundAvailable(const Owner& owner, Vusk::Subscriber<uint32_t> subscriber);
    void UnsubscribeGroundAvailable(const Owner& owner);
    uint32_t GetGroundUsed() const { return groundUsed.GetValue(); }

    // Furniture. `id` is the index of the piece being moved, or EMPTY_ID for a new one.
    bool CanPlaceFurniture(FurnitureType type, uint32_t startX, uint32_t startY, FurnitureFace face,
                           const std::vector<uint32_t>& size, int32_t id) const;
    bool IsGroundFurnitureFull(const FurnitureData& data) const;
    /// No placement test inside; the caller tests first. Adds nothing when the budget is full.
    void AddFurniture(uint32_t x, uint32_t y, FurnitureFace direction, const FurnitureData& data,
                      bool ignoreListener = false);
    /// No placement test inside. A table carries its decoration along.
    void MoveFurniture(int32_t id, FurnitureType type, uint32_t posX, uint32_t posY, FurnitureFace direction);
    /// With the decoration standing on it.
    void RemoveFurniture(int32_t id);
    void ClearFurniture();
    const FurnitureEntity* GetGroundFurniture(RoomPosition pos) const;
    int32_t GetGroundFurnitureId(RoomPosition pos) const;
    const FurnitureEntity* GetFurniture(int32_t id) const;
    const Furnitures& GetFurnitures() const { return furnitures; }
    const Parents& GetParents() const { return parentOfFurniture; }

    // Cats.
    bool IsRoomFull() const { return catEntries.size() > 6; }
    bool HasEmptySpace() const;
    int32_t GetCatCount() const { return static_cast<int32_t>(catEntries.size()); }
    /// False for a full room, a cat already in, or no empty cell left.
    bool AddCat(const RoomCatParam& catParam);
    void RemoveCat(uint64_t catId);
    std::optional<RoomPosition> GetCatPosition(uint64_t catId) const;
    const CatEntries& GetCats() const { return catEntries; }
    /// One behaviour step, taken when the cat's walk or play ends.
    void MoveCat(uint64_t catId);
    /// The player dropped the cat on a cell.
    void SetCatPosition(uint64_t id, RoomPosition pos);
    void SetCatToCurrentPosition(uint64_t id);
    /// Frees every piece and scatters the cats over the empty cells.
    void RefreshCatPosition();

    /// Floor cells with no floor piece and no cat, x-major.
    std::vector<RoomPosition> GetEmptyPosition() const;
    bool CanMove(RoomPosition current, RoomPosition next) const;
    /// The cell by which a cat dropped onto the piece would leave it; none when it would leave the floor.
    std::optional<RoomPosition> GetExitPosition(const FurnitureEntity& entity) const;

    uint32_t Width() const { return width; }
    uint32_t Depth() const { return depth; }
    uint32_t Height() const { return height; }

private:
    bool CanPlaceFurniture(FurnitureType type, uint32_t startX, uint32_t startY, FurnitureFace face,
                           const std::vector<uint32_t>& size, int32_t id, bool wallRules) const;
    bool OnFloor(int64_t x, int64_t y) const;
    int32_t& Floor(uint32_t x, uint32_t y) { return groundGrid[y * width + x]; }
    int32_t Floor(uint32_t x, uint32_t y) const { return groundGrid[y * width + x]; }
    std::vector<int32_t>& GridOf(FurnitureType type);
    void Mark(const FurnitureEntity& entity, int32_t value);
    void Release(FurnitureEntity& entity);
    static uint32_t Cost(const FurnitureEntity& entity);
    bool HasCatAt(RoomPosition pos) const;

    uint32_t width;
    uint32_t depth;
    uint32_t height;
    uint32_t theme = 0;
    std::vector<int32_t> carpetGrid;
    std::vector<int32_t> groundGrid;
    std::vector<int32_t> wallGrid;
    std::function<FurnitureData(uint32_t)> onLoadFurnitureData;
    Listener* listener = nullptr;
    Vusk::PubSubValue<uint32_t> groundUsed;
    CatEntries catEntries;
    Furnitures furnitures;
    Parents parentOfFurniture;
};

}  // namespace qf
