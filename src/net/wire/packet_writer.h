/// Appends the protocol's primitives to the bytes of one packet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qf::Vusk {

class PacketWriter {
public:
    PacketWriter() = default;
    explicit PacketWriter(size_t capacity) : buffer(capacity) {}

    /// Little-endian; a value that is too wide is cut to its low bits.
    void WriteUint8(uint32_t value) { WriteUint(value, 1); }
    void WriteUint16(uint32_t value) { WriteUint(value, 2); }
    void WriteUint32(uint32_t value) { WriteUint(value, 4); }

    /// Big-endian in the fewest bytes; the first byte has a leading one for each byte that follows.
    void WriteVaryUlong(uint64_t value);

    /// Both throw std::out_of_range above MAX_LENGTH, and then write nothing.
    void WriteLength(size_t count);
    void WriteString(std::string_view text);

    /// The bytes alone, with no length in front.
    void WriteData(std::span<const uint8_t> bytes);

    /// Starts again, in the same buffer.
    void Clear() { length = 0; }

    /// What was written; valid until the next write.
    std::span<const uint8_t> GetContent() const { return {buffer.data(), length}; }
    /// May be longer than the content.
    const std::vector<uint8_t>& GetBuffer() const { return buffer; }
    size_t GetLength() const { return length; }

private:
    void WriteUint(uint32_t value, size_t size);
    void CheckSize(size_t extra);

    std::vector<uint8_t> buffer;
    size_t length = 0;
};

}  // namespace qf::Vusk
