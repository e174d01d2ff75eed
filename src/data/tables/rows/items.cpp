/*
 * Builds text and picture keys by putting the row's id after a fixed prefix.
 */
#include "data/tables/rows/items.h"

#include <fmt/format.h>

namespace qf::table {

std::string ItemKeys::Name() const {
    return fmt::format("item_name_{}", Id);
}

std::string ItemKeys::Description() const {
    return fmt::format("item_desc_{}", Id);
}

std::string ItemKeys::Image() const {
    return fmt::format("item_{}", Id);
}

std::string EquipmentEntry::Name() const {
    return fmt::format("equipment_name_{}", Id);
}

std::string EquipmentEntry::Description() const {
    return fmt::format("equipment_desc_{}", Id);
}

// Pads the id to two digits, unlike ItemKeys::Image: 7 gives equipment_07, 12 gives equipment_12.
std::string EquipmentEntry::Image() const {
    return fmt::format("equipment_{:02}", Id);
}

}  // namespace qf::table
