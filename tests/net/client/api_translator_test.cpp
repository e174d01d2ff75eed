/*
 * Checks the translation between calls and packets in both directions, with the packets written
 * out as hex. Requests are built and their bytes compared; replies are dispatched to a
 * DelegateReceiver, and handlers added to its events show which fields arrived. The handlers are
 * tied to the fixture, which is a Lifetime, and must be added before the packet is dispatched.
 */
#include "net/client/api_translator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "net/client/delegate_receiver.h"
#include "tests/net/support/hex.h"

namespace qf::test {
namespace {

using namespace ApiTranslator;
using testing::ElementsAre;
using testing::MockFunction;

TEST(Requests, AreTheirIdAndFields) {
    // Fixed-width numbers go lowest byte first: 300 is 0x012C and appears as 2C01. Texts and lists
    // start with a byte for their length, so "c" is 0163 and an empty list is 00.
    const std::pair<PacketWriter, const char*> cases[] = {
        {CreatePing(), "C800"},
        {CreateDeleteAccount(), "1400"},
        {CreateLoginGuest(1, 0, 5, "", "c", "i", 255, 254), "0200 01 00 05000000 00 0163 0169 80FF 80FE"},
        {CreateLoginWithToken(1, {5, "t"}), "6400 01 05000000 0174"},
        {CreateChangeTeamBadge(1, 2, 3, 4, 5, 6, 7, 8), "EA03 0100 0200 0300 0400 0500 0600 0700 0800"},
        {CreateRemoveInventoryItem(3, 2), "B004 03 0200"},
        {CreateSetting({1, 2, 3, 4, 5, 6, 7}), "D007 01020304050607"},
        {CreateSettingV2(5, 2), "D107 05 02"},
        {CreateHomeGenClaim(300), "5A0A 2C01"},
        {CreateCatUpLevelPreview(4, {}), "550B 04 00"},
        {CreatePlaySinglePlayer(1, {2, 3}, 4, {5}, {6, 7}), "8913 01 02 0200 0300 0400 01 05 02 06 07"},
        {CreateEnd2ndHalf({}, {9}, 3, 1, "r"), "8C13 00 01 09 03 01 0172"},
        {CreateRequestPlayArenaRevenge(70000), "7917 70110100"},
    };
    for (const auto& [packet, hex] : cases) {
        // The expected text goes through bytes and back, so the spaces that separate its fields do
        // not matter.
        EXPECT_EQ(ToHex(packet.GetContent()), ToHex(FromHex(hex)));
    }
}

class Replies : public testing::Test, public Lifetime {
protected:
    void Dispatch(const std::string& hex) {
        const Bytes packet = FromHex(hex);
        PacketReader reader(packet);
        DispatchPacket(receiver, reader);
    }

    DelegateReceiver receiver;
};

TEST_F(Replies, ReachTheirEventsFieldByField) {
    using Numbers = const std::vector<uint32_t>&;
    MockFunction<void(uint64_t, uint32_t)> unique;
    MockFunction<void(uint32_t, uint32_t, uint32_t, uint32_t, Numbers)> preview;
    MockFunction<void(const std::string&, const wire::AccessToken&)> forward;
    receiver.OnUpdateInventoryUnique.Add(this, unique.AsStdFunction());
    receiver.OnCatUpLevelPreviewResult.Add(this, preview.AsStdFunction());
    receiver.OnForwardToFrontend.Add(this, forward.AsStdFunction());

    EXPECT_CALL(unique, Call(0x100000002, 7));
    EXPECT_CALL(preview, Call(1, 2, 3, 70000, ElementsAre(4, 5)));
    EXPECT_CALL(forward, Call("h", wire::AccessToken{5, "t"}));
    // The 64-bit number is packed: F1 carries the 1 above the lower 32 bits, and the four bytes
    // after it hold the 2, highest byte first.
    Dispatch("B804 F100000002 0700");
    Dispatch("550B 0100 02 0300 70110100 02 0400 0500");
    // The FFFF after the last field is left unread and does no harm to the reply.
    Dispatch("6400 0168 05000000 0174  FFFF");
}

TEST_F(Replies, OneThatIsCutShortThrowsAndRaisesNothing) {
    // Fields are read whether or not a handler exists, and all of them before the event is raised,
    // so a handler never sees half a reply.
    EXPECT_THROW(Dispatch("B004 01 0200 03"), std::out_of_range) << "even with nobody listening";
    receiver.OnUpdateInventoryItem.Add(this, [](auto...) { ADD_FAILURE(); });
    EXPECT_THROW(Dispatch("B004 01 0200 03"), std::out_of_range);
}

TEST_F(Replies, AHandlerThatThrowsStopsTheLaterOnes) {
    std::string calls;
    receiver.OnPong.Add(this, [&] { calls += "first "; });
    receiver.OnPong.AddOnce(this, [] { throw std::runtime_error("broken"); });
    receiver.OnPong.AddOnce(this, [&] { calls += "last"; });

    // Handlers run in the order they were added. The throwing one is used up by its single call,
    // while the one after it was not reached and still waits for the second packet.
    EXPECT_THROW(Dispatch("C900"), std::runtime_error);
    Dispatch("C900");
    EXPECT_EQ(calls, "first first last");
}

}  // namespace
}  // namespace qf::test
