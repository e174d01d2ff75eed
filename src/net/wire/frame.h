/// The frame that carries one packet in one WebSocket message: the payload's length, the id, the payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qf::wire {

/// The length field, which counts neither itself nor the id.
inline constexpr size_t PACKET_HEADER_SIZE = 2;
inline constexpr size_t MESSAGE_ID_SIZE = 2;
inline constexpr size_t MAX_FRAME_SIZE = PACKET_HEADER_SIZE + MESSAGE_ID_SIZE + UINT16_MAX;

/// Frames a packet (id and payload). Throws std::invalid_argument if the packet has no id or the
/// frame would be longer than `limit`.
std::vector<uint8_t> MakeFrame(std::span<const uint8_t> packet, size_t limit = MAX_FRAME_SIZE);

/// The packet inside a frame, as a view into it, or nothing unless it holds exactly one.
std::optional<std::span<const uint8_t>> OpenFrame(std::span<const uint8_t> frame);

}  // namespace qf::wire
