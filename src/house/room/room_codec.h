/// One furniture's cell and facing packed into the 16 bits that a home record carries:
/// x + 20 * y + 256 * facing. The kind does not enter it; a wall piece's (x, row) packs the same way.
#pragma once

#include <cstdint>

#include "house/room/room_data.h"

namespace qf::Utility {

uint32_t EncodePositionAndDirectionToSingleValue(FurnitureType type, RoomPosition position,
                                                 uint32_t direction);
RoomPosition DecodeValueToFurniturePosition(uint32_t value);
uint32_t DecodeValueToFurnitureDirection(uint32_t value);

}  // namespace qf::Utility
