// The bytes here are written by hand: a round trip alone would accept any order and any width.
#include <gtest/gtest.h>

#include <string>

#include "net/wire/codec.h"
#include "net/wire/records.h"
#include "tests/net/support/hex.h"

namespace qf::wire {
namespace {

using test::FromHex;
using test::ToHex;

// Checks one record in both directions against the same bytes: what is written must equal them,
// and what is read from them must equal the record. Values in a record mostly differ from each
// other, so that two swapped fields change the bytes.
template <class Record>
void ExpectLayout(const Record& record, const std::string& hex) {
    SCOPED_TRACE(Record::NAME);
    const test::Bytes bytes = FromHex(hex);

    Vusk::PacketWriter writer;
    Write(writer, record);
    // Both sides go through ToHex, so the grouping blanks in the expected text don't matter and a
    // mismatch prints as readable hex.
    EXPECT_EQ(ToHex(writer.GetContent()), ToHex(bytes));

    Vusk::PacketReader reader(bytes);
    EXPECT_TRUE(Read<Record>(reader) == record);
    // Equality alone would not notice bytes left over at the end.
    EXPECT_EQ(reader.GetRemaining(), 0u);
}

const UserBadge BADGE{1, 2, 3, 4, 5, 6, 7, 8};
const std::string BADGE_HEX = " 0100 0200 0300 0400 0500 0600 0700 0800 ";

// 300 needs two bytes as a variable-length number: 0x12C becomes 0x80 | 0x01, then 0x2C. 0x109
// fills both bytes of a 16-bit element, so its order shows as 09 01. Each of the last two lists
// starts with its count, while the three bytes 03 04 C8 before them have none.
const Cat CAT{300, "a", 5, 6, 7, 100, 1, 2, {3, 4, 200}, {8, 0x109}, {{10, 11}}};
const std::string CAT_HEX =
    " 812C 0161 05000000 0600 07000000 64000000 01 02 0304C8 02 0800 0901 01 0A0000000B ";

// The player's hex is reused inside the team's, where a count of 01 precedes it: a nested record
// is laid out just as it is alone.
TEST(RecordLayout, CatsAndTeams) {
    ExpectLayout(CatAppearance{1, 2, 255}, "01 02 FF");
    ExpectLayout(CatEquipment{1, 2}, "01000000 02");
    ExpectLayout(CAT, CAT_HEX);
    ExpectLayout(CatReward{300, "a", 1, {2, 3, 4}}, "812C 0161 01 020304");
    ExpectLayout(Team{1, {2, 3}, {4, 5}}, "0100 02 02 03 02 0400 0500");

    const InGameCat player{"a", 1, 2, 3, 4, {5, 6, 7}, {8}, {{9, 10}}};
    const std::string playerHex = " 0161 01 0200 03 04 050607 01 0800 01 090000000A ";
    ExpectLayout(player, playerHex);
    ExpectLayout(InGameTeam{{player}, 11, 12, {13, 14}}, "01" + playerHex + "0B 0C 02 0D 0E");
}

// Every list in the inventory holds one entry, so each adds a count of 01 and then its entry.
// Their order on the wire is items, unique, equipments, cats, furnitures.
TEST(RecordLayout, Belongings) {
    ExpectLayout(Item{1, 2}, "01000000 02000000");
    ExpectLayout(Unique{1}, "01000000");
    ExpectLayout(Furniture{1, 2}, "01000000 02000000");
    ExpectLayout(Equipment{1, 2, 3}, "01000000 02 03000000");
    ExpectLayout(
        Inventory{.items = {{1, 2}},
                  .unique = {{3}},
                  .equipments = {{4, 5, 6}},
                  .cats = {CAT},
                  .furnitures = {{7, 8}}},
        "01 0100000002000000  01 03000000  01 040000000506000000  01" + CAT_HEX + "01 0700000008000000");
    ExpectLayout(
        RewardResult{1, 2, 3, 4, 5, 6, {{7, 8}}, {{9}}, {{10, 11}}, {{12, 13, 14}}, {{15, "", 1, {2, 3, 4}}}},
        "01000000 02000000 03000000 04000000 05000000 06000000  01 0700000008000000  01 09000000"
        "01 0A0000000B000000  01 0C0000000D0E000000  01 0F0001020304");
}

// The badge is embedded as its sixteen bytes with no count or length before it. The arena form of
// the player is the plain form with one more byte at the end.
TEST(RecordLayout, Players) {
    ExpectLayout(AccessToken{1, "ab"}, "01000000 026162");
    ExpectLayout(UserInfo{"a", 2, 3}, "0161 0200 03000000");
    ExpectLayout(UserSetting{1, 2, 3, 4, 5, 6, 7}, "01 02 03 04 05 06 07");
    ExpectLayout(BADGE, BADGE_HEX);
    ExpectLayout(PlayerInfo{1, 2, "a", BADGE}, "01000000 02000000 0161" + BADGE_HEX);
    ExpectLayout(PlayerInfoArena{1, 2, "a", BADGE, 3}, "01000000 02000000 0161" + BADGE_HEX + "03");
    ExpectLayout(ArenaHistory{1, "a", BADGE, 2, 3, 4, 5}, "01000000 0161" + BADGE_HEX + "02 03 04000000 05");
    ExpectLayout(MissionData{"a", 1, 2}, "0161 01000000 02000000");
    ExpectLayout(GameMission{{{"a", 1, 2}}, 3, 4, 5, 300},
                 "01 01610100000002000000 03000000 04000000 05 812C");
    ExpectLayout(InboxEntry{1, 2, "a", 3}, "01000000 02 0161 03000000");
    ExpectLayout(FireBaseParamData{"a", "b", 1}, "0161 0162 01");
}

TEST(RecordLayout, ShopAndGacha) {
    ExpectLayout(ShopNormalData{1, 2, 300, 3}, "0100 02 812C 03");
    ExpectLayout(ShopIAPData{1, "a", 2}, "0100 0161 02");
    ExpectLayout(ShopAttribute{1, 2, 300, 301}, "0100 02 812C 812D");
    ExpectLayout(ShopPromotion{{{1, 2, 3, 4}}, {{5, "a", 6}}, {{7, 8, 9, 10}}},
                 "01 0100020304  01 0500016106  01 070008090A");
    ExpectLayout(GachaActive{"a", 300}, "0161 812C");
    // Only the gold is set, so the reward shows its bare frame: six 32-bit numbers, then five list
    // counts of 00.
    ExpectLayout(GachaResultData{1, {.gold = 2}},
                 "01 02000000 00000000 00000000 00000000 00000000 00000000 00 00 00 00 00");
}

// HomeData and HomeParam are separate types with the same layout, and each is checked by itself.
TEST(RecordLayout, Homes) {
    ExpectLayout(HomeProp{1, 2}, "0100 0200");
    ExpectLayout(HomeData{1, {{2, 3}}, {4, 5}}, "0100 01 02000300 02 0400 0500");
    ExpectLayout(HomeParam{1, {{2, 3}}, {4, 5}}, "0100 01 02000300 02 0400 0500");
    ExpectLayout(HomeGenData{1, 2, 3, 4, 300, 5}, "0100 0200 0300 0400 812C 05");
}

// Runs over sizes 0 to 33 of the 34 bytes, so a cut falls inside each field and between fields.
// The full size is left out because it reads successfully.
TEST(RecordLayout, EveryCutOfARecordFails) {
    const test::Bytes bytes = FromHex(CAT_HEX);
    for (size_t size = 0; size < bytes.size(); ++size) {
        Vusk::PacketReader reader({bytes.data(), size});
        EXPECT_THROW(Read<Cat>(reader), std::out_of_range) << size;
    }
}

}  // namespace
}  // namespace qf::wire
