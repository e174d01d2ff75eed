/*
 * Pins down the encodings that records and frames are built from: fixed-width numbers, length
 * codes, variable-length numbers, texts and the frame header. Most tests compare the writer's
 * output with hand-written hex and feed the same hex to the reader, so the two cannot agree on a
 * shared mistake.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "net/wire/frame.h"
#include "net/wire/packet_reader.h"
#include "net/wire/packet_writer.h"
#include "tests/net/support/hex.h"

namespace qf::test {
namespace {

using Vusk::PacketReader;
using Vusk::PacketWriter;

TEST(PacketCodec, FixedWidthsAreLittleEndianAndCutToSize) {
    PacketWriter writer;
    // Higher bits are dropped without an error: 0x1FF leaves FF, and 0x71234 leaves 0x1234,
    // written as 34 12.
    writer.WriteUint8(0x1FF);
    writer.WriteUint16(0x71234);
    writer.WriteUint32(0x89ABCDEF);
    EXPECT_EQ(ToHex(writer.GetContent()), "FF 34 12 EF CD AB 89");

    PacketReader reader(writer.GetContent());
    EXPECT_EQ(reader.ReadUint8(), 0xFFu);
    EXPECT_EQ(reader.ReadUint16(), 0x1234u);
    EXPECT_EQ(reader.ReadUint32(), 0x89ABCDEFu);
}

// Up to 223 the length is its own byte. Above that, 224 is subtracted and the rest is spread over
// E0 plus the high byte, then the low byte: 480 leaves 256, hence E1 00, and 8415 leaves 0x1FFF,
// hence FF FF, the largest code.
TEST(PacketCodec, LengthCodesTakeOneOrTwoBytes) {
    const std::pair<size_t, const char*> cases[] = {
        {0, "00"}, {223, "DF"}, {224, "E0 00"}, {479, "E0 FF"}, {480, "E1 00"}, {8415, "FF FF"},
    };
    for (const auto& [length, hex] : cases) {
        PacketWriter writer;
        writer.WriteLength(length);
        EXPECT_EQ(ToHex(writer.GetContent()), hex);
        EXPECT_EQ(PacketReader(FromHex(hex)).ReadLength(), length);
    }
}

TEST(PacketCodec, OverlongTextIsRefusedAndWritesNothing) {
    PacketWriter writer;
    EXPECT_THAT([&] { writer.WriteString(std::string(8416, 'x')); },
                testing::ThrowsMessage<std::out_of_range>("length exceed 8415 bytes"));
    // The length is checked before anything is written, so a refused text leaves no stray prefix
    // in the packet.
    EXPECT_EQ(writer.GetLength(), 0u);
}

// The leading one bits of the first byte count the bytes that follow, and its remaining bits hold
// the top of the value, high byte first. 0x1234 gives 0x80 | 0x12, then 34. FF announces eight
// full bytes.
TEST(PacketCodec, VariableLengthNumbersTakeTheShortestForm) {
    const std::pair<uint64_t, const char*> cases[] = {
        {0, "00"},
        {0x7F, "7F"},
        {0x80, "80 80"},
        {0x1234, "92 34"},
        {0x3FFF, "BF FF"},
        {0x4000, "C0 40 00"},
        {0x1FFFFF, "DF FF FF"},
        {0x200000, "E0 20 00 00"},
        {0xFFFFFFF, "EF FF FF FF"},
        {0xFFFFFFFF, "F0 FF FF FF FF"},
        {0x7FFFFFFFF, "F7 FF FF FF FF"},
        {0x800000000, "F8 08 00 00 00 00"},
        {0x3FFFFFFFFFF, "FB FF FF FF FF FF"},
        {0x1FFFFFFFFFFFF, "FD FF FF FF FF FF FF"},
        {0x2000000000000, "FE 02 00 00 00 00 00 00"},
        {0xFFFFFFFFFFFFFF, "FE FF FF FF FF FF FF FF"},
        {0x102030405060708, "FF 01 02 03 04 05 06 07 08"},
        {UINT64_MAX, "FF FF FF FF FF FF FF FF FF"},
    };
    for (const auto& [value, hex] : cases) {
        PacketWriter writer;
        writer.WriteVaryUlong(value);
        EXPECT_EQ(ToHex(writer.GetContent()), hex);
        EXPECT_EQ(PacketReader(FromHex(hex)).ReadVaryUlong(), value);
    }
    EXPECT_EQ(PacketReader(FromHex("C0 00 05")).ReadVaryUlong(), 5u) << "a longer form is accepted";
}

TEST(PacketCodec, TextsCountBytesAndBrokenSequencesAreReplaced) {
    PacketWriter writer;
    writer.WriteString("แมว");
    EXPECT_EQ(ToHex(writer.GetContent()), "09 E0 B9 81 E0 B8 A1 E0 B8 A7");
    EXPECT_EQ(PacketReader(writer.GetContent()).ReadString(), "แมว");

    // The stray FF and the cut-off E0 B9 each become one replacement character. In the next line
    // C0 can never start a sequence, so both bytes are replaced singly.
    EXPECT_EQ(PacketReader(FromHex("05 61 FF 62 E0B9")).ReadString(), "a\uFFFDb\uFFFD");
    EXPECT_EQ(PacketReader(FromHex("02 C080")).ReadString(), "\uFFFD\uFFFD");
}

// E0 announces four bytes as a variable-length number, and E0 05 a text of 229 bytes, yet only
// three bytes exist. Reading all three afterwards shows that the failed reads, even the one that
// had decoded its length, left the position alone.
TEST(PacketCodec, AShortReadConsumesNothing) {
    const Bytes cut = FromHex("E0 05 61");
    PacketReader reader(cut);
    EXPECT_THROW(reader.ReadUint32(), std::out_of_range);
    EXPECT_THROW(reader.ReadVaryUlong(), std::out_of_range);
    EXPECT_THROW(reader.ReadString(), std::out_of_range);
    EXPECT_THROW(reader.ReadData(4), std::out_of_range);
    EXPECT_EQ(ToHex(reader.ReadData(3)), "E0 05 61");
    EXPECT_THROW(reader.ReadLength(), std::out_of_range);
}

TEST(PacketCodec, ClearReusesTheBuffer) {
    PacketWriter writer(0);
    writer.WriteUint32(1);
    writer.Clear();
    writer.WriteUint8(2);
    EXPECT_EQ(ToHex(writer.GetContent()), "02");
    // The buffer keeps the four bytes it grew to, while the content is only what was written since
    // Clear.
    EXPECT_EQ(writer.GetBuffer().size(), 4u);
}

TEST(Frame, LengthCountsThePayloadAlone) {
    EXPECT_EQ(ToHex(wire::MakeFrame(FromHex("C800"))), "00 00 C8 00");
    EXPECT_EQ(ToHex(wire::MakeFrame(FromHex("B004 03 0200"))), "03 00 B0 04 03 02 00");
    EXPECT_EQ(ToHex(wire::OpenFrame(FromHex("0100 B104 07")).value()), "B1 04 07");
    // The two length bytes bring this packet to one byte over the limit.
    EXPECT_THROW(wire::MakeFrame(Bytes(wire::MAX_FRAME_SIZE - 1)), std::invalid_argument);
}

TEST(Frame, HoldsExactlyOnePacket) {
    // The cases stop short of a full header, promise a byte that is absent, or carry bytes beyond
    // the announced payload, a whole second packet included.
    for (const char* hex :
         {"", "00", "0000", "0000 C8", "0100 C800", "0000 C800 00", "0000 C800 0000 C800"}) {
        EXPECT_FALSE(wire::OpenFrame(FromHex(hex))) << hex;
    }
}

}  // namespace
}  // namespace qf::test
