/*
 * Decodes numbers, lengths and texts from a borrowed span by moving one cursor, `current`,
 * forward. Bytes are taken through ReadData, which checks the whole size before the cursor moves,
 * so a failed read leaves it in place. The variable-length forms first peek at the leading byte to
 * learn their size.
 */
#include "net/wire/packet_reader.h"

#include <unicode/utf8.h>

#include <bit>
#include <stdexcept>
#include <string_view>

#include "net/wire/length_code.h"

namespace qf::Vusk {
namespace {

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

std::string DecodeUtf8(std::span<const uint8_t> bytes) {
    const auto* characters = reinterpret_cast<const char*>(bytes.data());
    std::string text;
    size_t copied = 0;
    for (size_t next = 0; next < bytes.size();) {
        const size_t start = next;
        UChar32 codePoint = 0;
        // The library's macro reads and steps `next` in one condition, as it is meant to.
        U8_NEXT(bytes, next, bytes.size(), codePoint);  // NOLINT(bugprone-inc-dec-in-conditions)
        // A negative code point marks an ill-formed sequence: the good run before it is copied in
        // one piece, and `copied` then skips the bad bytes.
        if (codePoint < 0) {
            text.append(characters + copied, start - copied).append(REPLACEMENT_CHARACTER);
            copied = next;
        }
    }
    text.append(characters + copied, bytes.size() - copied);
    return text;
}

}  // namespace

uint64_t PacketReader::ReadVaryUlong() {
    // 81 2C has one leading one, so one byte follows: 1 << 8 | 0x2C gives 300. After FF eight
    // follow, and the mask leaves nothing of the first.
    const int trailing = std::countl_one(Peek());
    const auto bytes = ReadData(1 + trailing);
    uint64_t value = bytes[0] & (0x7F >> trailing);
    for (const uint8_t byte : bytes.subspan(1)) {
        value = value << 8 | byte;
    }
    return value;
}

size_t PacketReader::ReadLength() {
    if (Peek() < LENGTH_STEP_1) {
        return ReadUint8();
    }
    const auto code = ReadData(2);
    // E1 05 gives (1 << 8 | 5) + 224 = 485.
    return ((code[0] & ~LENGTH_STEP_1) << 8 | code[1]) + LENGTH_STEP_1;
}

std::string PacketReader::ReadString() {
    // A text that is cut short must not consume its length either.
    PacketReader ahead = *this;
    const auto bytes = ahead.ReadData(ahead.ReadLength());
    current = ahead.current;
    return DecodeUtf8(bytes);
}

std::span<const uint8_t> PacketReader::ReadData(size_t size) {
    CheckEnoughDataFor(size);
    const auto bytes = buffer.subspan(current, size);
    current += size;
    return bytes;
}

uint32_t PacketReader::ReadUint(size_t size) {
    const auto bytes = ReadData(size);
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) {
        value |= uint32_t{bytes[i]} << (8 * i);
    }
    return value;
}

uint8_t PacketReader::Peek() const {
    CheckEnoughDataFor(1);
    return buffer[current];
}

void PacketReader::CheckEnoughDataFor(size_t size) const {
    // Compared with what remains, because adding `size` to the cursor could wrap.
    if (size > GetRemaining()) {
        throw std::out_of_range("read past the end of the packet");
    }
}

}  // namespace qf::Vusk
