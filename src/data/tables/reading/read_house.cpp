// Reads the furniture and the home generators.
#include "data/tables/reading/readers.h"
#include "data/tables/reading/typed.h"
#include "match_engine/const.h"

namespace qf::table {

// Pairs the file's keys with the members. The strings belong to the file format, so a member can
// be renamed without touching them.
static void Describe(RecordFields& fields, FurniturePlaySfx& row) {
    fields("transition_in_sfx", row.TransitionInSfx);
    fields("play_sfx", row.PlaySfx);
    fields("transition_out_sfx", row.TransitionOutSfx);
}

static void Describe(RecordFields& fields, FurnitureData::HomeGenerate& row) {
    fields("id", row.id);
    fields("point", row.point);
}

static void Describe(RecordFields& fields, FurnitureData& row) {
    fields("id", row.Id);
    fields("name", row.Name);
    fields("type", row.Type);
    fields.Required("size", row.Size);
    fields("interact", row.Interact);
    fields("interact_sfx", row.InteractSfx);
    fields("gen", row.Gen);
    // Must come after "size" has been read, since it changes the values in place. The file holds
    // unscaled sizes: with a ROOM_SCALE of 4, a 2 would be stored as 8. Code that uses Size must
    // not scale it again.
    for (uint32_t& cells : row.Size) {
        cells *= Qen::Const::ROOM_SCALE;
    }
}

static void Describe(RecordFields& fields, HomeGenData& row) {
    fields("id", row.Id);
    fields("type", row.Type);
    fields("point_max", row.PointMax);
    fields("value_max", row.ValueMax);
}

void ReadFurniture(const Document& document, Tables& tables) {
    ReadKeyed(document, Keys::LENIENT, &FurnitureData::Id, tables.furnitureEntry);
}

void ReadHomeGenerators(const Document& document, Tables& tables) {
    ReadKeyed(document, Keys::LENIENT, &HomeGenData::Id, tables.homeGenEntry);
}

}  // namespace qf::table
