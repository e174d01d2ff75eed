/*
 * Hooks the packet tracer onto a receiver and compares the log line it writes for each reply with
 * the expected text. Two tests fire the receiver's delegates directly with chosen values, and the
 * last sends raw bytes through the translator for every 16-bit id. Take() hands over the lines
 * logged since the previous call, so each check starts fresh.
 */
#include "devtools/trace/packet_debug.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "net/client/api_translator.h"
#include "net/client/delegate_receiver.h"
#include "tests/net/support/log_lines.h"

namespace qf::test {
namespace {

using testing::ElementsAre;

class PacketTrace : public testing::Test {
protected:
    // Runs once the receiver and the log collector exist, and before a test fires a delegate.
    PacketTrace() { PacketDebug::Hook(receiver); }

    DelegateReceiver receiver;
    LogLines log{LogType::Log};
};

TEST_F(PacketTrace, SpellsOutEveryKindOfField) {
    receiver.OnPing.Invoke();
    // Text is printed as it stands: the braces are not taken for a format placeholder, and an
    // empty text leaves just the comma.
    receiver.OnDialog.Invoke("", "{hello}");
    // 4294967296 is 2^32, one more than 32 bits can hold, so a narrowed field would print 0.
    receiver.OnUpdateInventoryUnique.Invoke(4294967296, 7);
    receiver.OnUnlockedMap.Invoke({"a", "b"});
    receiver.OnBatch.Invoke({});
    const wire::InGameCat cat{"Tom", 1, 2, 3, 4, {5, 6, 7}, {8, 9}, {{10, 11}, {12, 13}}};
    receiver.OnManageTeam.Invoke(99999, {0, 3}, {{cat}, 2, 4, {7, 9}}, 3, {7}, {}, 1, 0, {80, 75});

    EXPECT_THAT(log.Take(),
                ElementsAre("RecvPing()", "RecvDialog(, {hello})", "RecvUpdateInventoryUnique(4294967296, 7)",
                            "RecvUnlockedMap([a, b])",
                            "RecvBatch(RewardResult(0, 0, 0, 0, 0, 0, [], [], [], [], []))",
                            "RecvManageTeam(99999, [0, 3], InGameTeam([InGameCat(Tom, 1, 2, 3, 4, "
                            "CatAppearance(5, 6, 7), [8, 9], [CatEquipment(10, 11), CatEquipment(12, 13)])], "
                            "2, 4, [7, 9]), 3, [7], [], 1, 0, [80, 75])"));
}

// The mask is four asterisks whatever the length: 15 characters and a single one look the same,
// also inside a nested AccessToken.
TEST_F(PacketTrace, MasksSecretsAndTheirLength) {
    receiver.OnNewUserData.Invoke(5, "a long password");
    receiver.OnForwardToFrontend.Invoke("wss://front", {5, "x"});
    EXPECT_THAT(log.Take(), ElementsAre("RecvNewUserData(5, ****)",
                                        "RecvForwardToFrontend(wss://front, AccessToken(5, ****))"));
}

TEST_F(PacketTrace, EveryReplyIdGivesOneLineOfItsOwnAndNoOtherIdAny) {
    // First and last id of each run, both included. The runs add up to 97 ids.
    const std::pair<int, int> idRanges[] = {
        {1, 4},       {10, 12},     {20, 20},     {100, 100},   {120, 122},   {130, 130},   {200, 201},
        {300, 302},   {500, 501},   {1000, 1006}, {1100, 1100}, {1200, 1210}, {1300, 1300}, {1500, 1501},
        {1600, 1604}, {1800, 1802}, {2000, 2000}, {2100, 2104}, {2200, 2201}, {2300, 2303}, {2400, 2401},
        {2500, 2500}, {2600, 2601}, {2650, 2655}, {2700, 2700}, {2800, 2800}, {2900, 2902}, {3000, 3000},
        {5000, 5007}, {6000, 6007}, {9000, 9001},
    };
    // Zeros make a valid payload for any reply.
    std::vector<uint8_t> packet(200);
    std::set<std::string> distinct;
    // An int, because a 16-bit counter would wrap after 65535 and never end the loop.
    for (int id = 0; id <= UINT16_MAX; ++id) {
        // The id goes low byte first: 9000 is 0x2328, so the packet starts with 0x28, 0x23.
        packet[0] = static_cast<uint8_t>(id);
        packet[1] = static_cast<uint8_t>(id >> 8);
        Vusk::PacketReader reader(packet);
        ApiTranslator::DispatchPacket(receiver, reader);

        const bool known = std::ranges::any_of(
            idRanges, [id](auto range) { return range.first <= id && id <= range.second; });
        const auto lines = log.Take();
        // An id outside the runs must stay silent, and the id is printed on failure.
        ASSERT_EQ(lines.size(), known ? 1u : 0u) << id;
        distinct.insert(lines.begin(), lines.end());
    }
    // As many different lines as known ids, so no two replies are traced under the same text.
    EXPECT_EQ(distinct.size(), 97u);
}

}  // namespace
}  // namespace qf::test
