/*
 * Encodes numbers, lengths and texts at the end of the content in a byte vector. `length` marks
 * where that content stops; the vector itself may be longer, from its initial capacity or an
 * earlier use. Room is made with CheckSize before bytes are stored and `length` advances.
 */
#include "net/wire/packet_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "net/wire/length_code.h"

namespace qf::Vusk {
namespace {

constexpr size_t LONGEST_LENGTH_CODE = 2;
constexpr size_t VALUE_BITS_PER_BYTE = 7;

/// How many bytes follow the prefix byte in the shortest form of a variable-length number.
size_t CountTrailingBytes(uint64_t value) {
    size_t trailing = 0;
    // Each further byte adds seven value bits: 300 needs one, as 300 >> 7 is 2 but 300 >> 14 is 0.
    // At eight, the trailing bytes hold the full 64 bits.
    while (trailing < sizeof value && (value >> (VALUE_BITS_PER_BYTE * (trailing + 1))) != 0) {
        ++trailing;
    }
    return trailing;
}

}  // namespace

void PacketWriter::WriteVaryUlong(uint64_t value) {
    const size_t trailing = CountTrailingBytes(value);
    const uint64_t leadingOnes = 0xFF00u >> trailing;
    // For 300 the first byte is 0x80 | 1, then 2C follows. Shifting by 64 would be undefined,
    // hence the separate case.
    const uint64_t highBits = trailing < sizeof value ? value >> (8 * trailing) : 0;

    CheckSize(1 + trailing);
    buffer[length++] = static_cast<uint8_t>(leadingOnes | highBits);
    for (size_t left = trailing; left > 0; --left) {
        buffer[length++] = static_cast<uint8_t>(value >> (8 * (left - 1)));
    }
}

void PacketWriter::WriteLength(size_t count) {
    if (count > MAX_LENGTH) {
        throw std::out_of_range(fmt::format("length exceed {} bytes", MAX_LENGTH));
    }
    if (count < LENGTH_STEP_1) {
        WriteUint8(static_cast<uint32_t>(count));
        return;
    }
    // A count of 485 leaves 261 and becomes E1 05.
    const size_t excess = count - LENGTH_STEP_1;
    CheckSize(LONGEST_LENGTH_CODE);
    buffer[length++] = static_cast<uint8_t>(LENGTH_STEP_1 | (excess >> 8));
    buffer[length++] = static_cast<uint8_t>(excess);
}

void PacketWriter::WriteString(std::string_view text) {
    CheckSize(LONGEST_LENGTH_CODE + text.size());
    WriteLength(text.size());
    WriteData({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void PacketWriter::WriteData(std::span<const uint8_t> bytes) {
    CheckSize(bytes.size());
    std::copy(bytes.begin(), bytes.end(), buffer.data() + length);
    length += bytes.size();
}

void PacketWriter::WriteUint(uint32_t value, size_t size) {
    CheckSize(size);
    for (size_t i = 0; i < size; ++i) {
        buffer[length++] = static_cast<uint8_t>(value >> (8 * i));
    }
}

void PacketWriter::CheckSize(size_t extra) {
    // Grows only, and keeps the bytes already written.
    if (buffer.size() < length + extra) {
        buffer.resize(length + extra);
    }
}

}  // namespace qf::Vusk
