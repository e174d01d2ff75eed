// A room of the standard size over a handful of plain pieces, and a listener that writes down its calls.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "house/room/furniture_room.h"

namespace qf::test {

/// Test pieces by id: sizes are (width, depth, height) in cells.
inline std::map<uint32_t, FurnitureData> TestPieces() {
    // Builds one map entry, so the id used as key and the id inside the data cannot differ. Pieces
    // do not attract cats unless interact is passed as true.
    const auto piece = [](uint32_t id, FurnitureType type, std::vector<uint32_t> size,
                          bool interact = false) {
        return std::pair{
            id, FurnitureData{id, fmt::format("piece_{}", id), type, std::move(size), interact, {}, {}}};
    };
    using enum FurnitureType;
    // Ids must stay unique, since a map built from a list keeps one entry per key. Pieces 11 and
    // 12 are the interactable ones. Uneven footprints such as piece 4 (2 by 3) make a turn
    // visible, because a square one covers the same cells either way.
    return {piece(1, GROUND, {1, 1, 1}),         piece(2, GROUND, {2, 2, 2}),
            piece(3, GROUND, {3, 3, 3}),         piece(4, GROUND, {2, 3, 1}),
            piece(5, TABLE, {2, 2, 3}),          piece(6, TABLE_DECORATE, {1, 1, 1}),
            piece(7, TABLE_DECORATE, {2, 1, 1}), piece(8, CARPET, {4, 3, 1}),
            piece(9, WALL_DECORATE, {2, 1, 2}),  piece(10, GROUND, {1, 2, 3}),
            piece(11, GROUND, {1, 1, 1}, true),  piece(12, GROUND, {2, 1, 1}, true),
            piece(13, TABLE, {3, 3, 4}),         piece(14, WALL_DECORATE, {1, 1, 1}),
            piece(15, GROUND, {2, 2, 4})};
}

// Turns each listener call into one line of text, so a test can compare both the calls and their
// order with a plain list of strings. Changing a format here breaks the tests that expect the old
// text.
class CallLog : public FurnitureRoom::Listener {
public:
    std::vector<std::string> calls;

    // Hands over the lines and leaves the log empty, so the next Take returns just what happened
    // in between.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    // Only the three sizes are kept: three pieces, one cat and two parent links read "Init 3 1 2".
    void OnInitFurnitureRoom(const FurnitureRoom::Furnitures& entries, const FurnitureRoom::CatEntries& cats,
                             const FurnitureRoom::Parents& parents) override {
        calls.push_back(fmt::format("Init {} {} {}", entries.size(), cats.size(), parents.size()));
    }
    void OnAddCat(const RoomCatParam& cat, RoomPosition pos) override {
        calls.push_back(fmt::format("AddCat {} {},{}", cat.CatId, pos[0], pos[1]));
    }
    // The id of the placed piece comes first, then its furniture id: piece 6 placed as id 4 at {2,
    // 5} reads "Add 4 6 2,5". The facing is not logged, so a test has to look it up in the room.
    void OnAddFurniture(int32_t id, uint32_t furnitureId, RoomPosition pos, FurnitureFace,
                        const FurnitureData&) override {
        calls.push_back(fmt::format("Add {} {} {},{}", id, furnitureId, pos[0], pos[1]));
    }
    // Logs the parent's id last and no cell, as the call carries none.
    void OnAddFurnitureToParent(int32_t id, uint32_t furnitureId, FurnitureFace, const FurnitureData&,
                                int32_t parentId) override {
        calls.push_back(fmt::format("AddToParent {} {} {}", id, furnitureId, parentId));
    }
    void OnMoveCat(uint64_t catId, int32_t entered, RoomPosition pos) override {
        calls.push_back(fmt::format("MoveCat {} {} {},{}", catId, entered, pos[0], pos[1]));
    }
    void OnResetCatPositions(const FurnitureRoom::CatEntries& cats) override {
        calls.push_back(fmt::format("ResetCats {}", cats.size()));
    }
    void OnCatPlayFurnitureDone(uint64_t catId, RoomPosition pos) override {
        calls.push_back(fmt::format("PlayDone {} {},{}", catId, pos[0], pos[1]));
    }
    void OnSetCatToPosition(uint64_t catId, RoomPosition pos, int32_t furniture) override {
        calls.push_back(fmt::format("SetCat {} {},{} {}", catId, pos[0], pos[1], furniture));
    }
    void OnSwapFurnitureId(int32_t a, int32_t b) override {
        calls.push_back(fmt::format("Swap {} {}", a, b));
    }
    void OnCatOverlapEnterFurniture(int32_t id) override { calls.push_back(fmt::format("Enter {}", id)); }
    void OnCatOverlapExitFurniture(int32_t id) override { calls.push_back(fmt::format("Exit {}", id)); }
    void OnRemoveCat(uint64_t catId) override { calls.push_back(fmt::format("RemoveCat {}", catId)); }
    void OnRemoveFurniture(int32_t id) override { calls.push_back(fmt::format("Remove {}", id)); }
    void OnChangeTheme(uint32_t id) override { calls.push_back(fmt::format("Theme {}", id)); }
    void OnReset() override { calls.push_back("Reset"); }
    void OnResetFurniture() override { calls.push_back("ResetFurniture"); }
};

// Base for room tests: a room with its listener attached and an empty log. Tests place and move
// pieces through the helpers, which ask the room first, then compare log.Take() with the calls
// they expect.
class RoomTest : public testing::Test {
protected:
    RoomTest() {
        room.SetListener(&log);
        // Drops whatever attaching the listener has logged, so a test starts with its own calls.
        log.Take();
    }

    // Static, because it supplies the initializer of room.
    static FurnitureRoom::Param Param() {
        // The map is a temporary, so the lambda returns a copy of the piece. An id outside the
        // table throws std::out_of_range.
        return {20, 12, 4, [](uint32_t id) { return TestPieces().at(id); }};
    }
    static FurnitureData Piece(uint32_t id) { return TestPieces().at(id); }

    // The default EMPTY_ID asks about a new piece; pass the id of a placed one to ask about moving
    // it.
    bool CanPlace(uint32_t piece, uint32_t x, uint32_t y, FurnitureFace face = FurnitureFace::FRONT,
                  int32_t id = FurnitureRoom::EMPTY_ID) const {
        const FurnitureData data = Piece(piece);
        return room.CanPlaceFurniture(data.Type, x, y, face, data.Size, id);
    }
    /// Places a piece after testing it, as edit mode does; fails the test when it does not fit.
    void Place(uint32_t piece, uint32_t x, uint32_t y, FurnitureFace face = FurnitureFace::FRONT) {
        // A failed ASSERT leaves only this helper. The calling test continues without the piece,
        // so later failures may just follow from this one.
        ASSERT_TRUE(CanPlace(piece, x, y, face)) << "piece " << piece << " at " << x << "," << y;
        room.AddFurniture(x, y, face, Piece(piece));
    }
    // The id must belong to a piece already in the room, since the lookup result is dereferenced
    // at once. The check gets the same id, so that the room knows which piece is moving.
    void Move(int32_t id, uint32_t x, uint32_t y, FurnitureFace face = FurnitureFace::FRONT) {
        const FurnitureRoom::FurnitureEntity& entity = *room.GetFurniture(id);
        ASSERT_TRUE(room.CanPlaceFurniture(entity.Type, x, y, face, entity.Size, id));
        room.MoveFurniture(id, entity.Type, x, y, face);
    }

    FurnitureRoom room{Param()};
    CallLog log;
};

}  // namespace qf::test
