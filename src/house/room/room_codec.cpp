/*
 * Packs a cell and its facing into one integer and unpacks them again, numbering cells row by row.
 */
#include "house/room/room_codec.h"

#include "match_engine/const.h"

namespace qf::Utility {

uint32_t EncodePositionAndDirectionToSingleValue(FurnitureType, RoomPosition position, uint32_t direction) {
    return position[0] + Qen::Const::ROOM_WIDHT * position[1] + Qen::Const::DIRECTION_DIVIDER * direction;
}

RoomPosition DecodeValueToFurniturePosition(uint32_t value) {
    // The cell number must stay below 256, or this mask cuts it.
    const uint32_t cell = value & 0xFF;
    return {cell % Qen::Const::ROOM_WIDHT, cell / Qen::Const::ROOM_WIDHT};
}

uint32_t DecodeValueToFurnitureDirection(uint32_t value) {
    // For example, 0x205 holds direction 2 and cell 5.
    return value >> 8;
}

}  // namespace qf::Utility
