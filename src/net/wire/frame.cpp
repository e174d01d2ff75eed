/*
 * Puts a two-byte payload length in front of a packet and, on the way back, checks that length
 * against the bytes at hand before giving out a view.
 */
#include "net/wire/frame.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "net/wire/packet_reader.h"
#include "net/wire/packet_writer.h"

namespace qf::wire {

std::vector<uint8_t> MakeFrame(std::span<const uint8_t> packet, size_t limit) {
    const size_t size = PACKET_HEADER_SIZE + packet.size();
    if (packet.size() < MESSAGE_ID_SIZE || size > std::min(limit, MAX_FRAME_SIZE)) {
        throw std::invalid_argument(fmt::format("A packet of {} bytes cannot be framed", packet.size()));
    }
    // Sized exactly, so the whole buffer can be returned with no unused tail.
    Vusk::PacketWriter frame(size);
    frame.WriteUint16(static_cast<uint32_t>(packet.size() - MESSAGE_ID_SIZE));
    frame.WriteData(packet);
    return frame.GetBuffer();
}

std::optional<std::span<const uint8_t>> OpenFrame(std::span<const uint8_t> frame) {
    if (frame.size() < PACKET_HEADER_SIZE) {
        return std::nullopt;
    }
    Vusk::PacketReader reader(frame);
    // A length of 3 calls for 5 more bytes, id included; a surplus is refused like a shortfall.
    const size_t size = MESSAGE_ID_SIZE + reader.ReadUint16();
    if (size != reader.GetRemaining()) {
        return std::nullopt;
    }
    return reader.ReadData(size);
}

}  // namespace qf::wire
