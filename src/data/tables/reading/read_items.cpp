// Reads the four tables of what a player can own.
#include <algorithm>

#include "data/tables/reading/by_hand.h"
#include "data/tables/reading/readers.h"
#include "data/tables/reading/typed.h"

namespace qf::table {

namespace {

// Reads one attribute's values, one per rank. A missing key throws MissingValue, which costs the
// equipment this bonus alone; the two calls of Reject end the whole file.
void ReadBonus(const YAML::Node& row, EquipmentEntry& equipment) {
    const auto attribute = Require<std::string>(row, "attribute");
    const std::vector<uint32_t> values = Scalars<uint32_t>(Require(row, "value"));
    // Keeps the copy at the end within the ranks. A shorter list is accepted and fills the first
    // ranks, leaving the others as try_emplace initialised them.
    if (values.size() > EquipmentEntry::RANKS) {
        Reject(row, "more values than ranks");
    }
    // Enumerator names are matched with their case, so "first_touch" has to become "FIRST_TOUCH".
    // An unknown name is logged and counts as PASSING, the first enumerator.
    const auto [bonus, isNew] = equipment.Stats.try_emplace(EnumOrZero<CatStatType>(ToUpperAscii(attribute)));
    if (!isNew) {
        Reject(row, "the attribute is repeated");
    }
    std::ranges::copy(values, bonus->second.begin());
}

}  // namespace

static void Describe(RecordFields& fields, UniqueEntry& row) {
    fields("id", row.Id);
    fields("type", row.Type);
    fields("value", row.Value);
    fields("unique", row.Unique);
}

static void Describe(RecordFields& fields, ItemFurnitureEntry& row) {
    fields("id", row.Id);
    fields("value", row.Value);
}

void ReadItems(const Document& document, Tables& tables) {
    ForEachRow(document, document.root, [&](const YAML::Node& row) {
        ItemEntry item;
        item.Id = Require<uint32_t>(row, "id");
        item.Type = EnumOrZero<ItemType>(ToUpperAscii(Require<std::string>(row, "type")));
        // The fallback's type also picks the parser: -1 reads an int and false reads a flag.
        item.Value = Optional(row, "value", -1);
        item.Unique = Optional(row, "unique", false);
        item.Params = Optional<std::string>(row, "params", "");
        AddRow(tables.itemEntry, item.Id, item, row);
    });
}

void ReadEquipment(const Document& document, Tables& tables) {
    ForEachRow(document, document.root, [&](const YAML::Node& row) {
        EquipmentEntry equipment{.Id = Require<uint32_t>(row, "id")};
        // Two levels of rows: without "params" the equipment itself is left out, while an
        // incomplete entry inside the list is noted and the equipment stays.
        ForEachRow(document, Require(row, "params"),
                   [&](const YAML::Node& bonus) { ReadBonus(bonus, equipment); });
        AddRow(tables.equipmentEntry, equipment.Id, equipment, row);
    });
}

void ReadUniques(const Document& document, Tables& tables) {
    ReadKeyed(document, Keys::LENIENT, &UniqueEntry::Id, tables.itemUniqueEntry);
}

void ReadFurnitureItems(const Document& document, Tables& tables) {
    ReadKeyed(document, Keys::LENIENT, &ItemFurnitureEntry::Id, tables.itemFurnitureEntry);
}

}  // namespace qf::table
