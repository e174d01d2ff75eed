/// Takes the protocol's primitives from the bytes of one packet, in place.
///
/// A read past the end throws std::out_of_range and consumes nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace qf::Vusk {

class PacketReader {
public:
    /// The bytes are borrowed and must outlive the reader.
    explicit PacketReader(std::span<const uint8_t> packet) : buffer(packet) {}

    uint32_t ReadUint8() { return ReadUint(1); }
    uint32_t ReadUint16() { return ReadUint(2); }
    uint32_t ReadUint32() { return ReadUint(4); }
    uint64_t ReadVaryUlong();
    size_t ReadLength();

    /// Always valid UTF-8: a broken sequence becomes U+FFFD.
    std::string ReadString();

    /// A view into the packet.
    std::span<const uint8_t> ReadData(size_t size);

    size_t GetRemaining() const { return buffer.size() - current; }

private:
    uint32_t ReadUint(size_t size);
    uint8_t Peek() const;
    void CheckEnoughDataFor(size_t size) const;

    std::span<const uint8_t> buffer;
    size_t current = 0;
};

}  // namespace qf::Vusk
