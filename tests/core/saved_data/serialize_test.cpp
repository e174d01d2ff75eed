/*
 * Checks that records survive the trip through Encode and Decode, and that damaged text decodes to
 * nullopt. The damaged cases are made by unpacking a good record with FromStoredText, changing its
 * bytes and packing it again with ToStoredText.
 */
#include "core/saved_data/serialize.h"

#include <gmock/gmock.h>

#include "core/saved_data/string_set.h"
#include "engine/io/crypto.h"

namespace qf::Vusk::Serialize {
namespace {

using Strings = std::vector<std::string>;

struct Login {
    enum class Kind { Guest, Line };

    template <class Archive>
    void serialize(Archive& archive) {
        archive(kind, userId, remembered, password);
    }

    bool operator==(const Login&) const = default;

    Kind kind{};
    uint32_t userId = 0;
    bool remembered = false;
    std::string password;
};

TEST(SavedData, RecordsComeBackWhetherTheyCompressWellBadlyOrNotAtAll) {
    // An empty password, one long run of a single letter and random bytes cover the range from
    // highly compressible to incompressible.
    for (const std::string& password : {std::string(), std::string(100'000, 'a'), Crypto::RandomBytes(500)}) {
        const Login login{Login::Kind::Line, 4'000'000'000, true, password};
        EXPECT_EQ(Decode<Login>(Encode(login, true), true), login);
        EXPECT_EQ(Decode<Login>(Encode(login, false), false), login);
    }
    EXPECT_EQ(Decode<uint8_t>(Encode(uint8_t{7})), 7);
}

TEST(SavedData, GarbageReadsAsAbsent) {
    // The explicit lengths here and below keep the zero bytes, at which a plain C string would
    // end.
    std::string bomb("\0a", 2);
    for (int run = 0; run < 100'000; ++run) {
        bomb.append("\xE0\xFF\x00", 3);
    }
    const Strings names{"Miso", "Tofu"};
    // These are the unpacked bytes of a good record, so the last two cases damage the record
    // itself while its packing stays valid.
    const std::string bytes = *FromStoredText(Encode(names), true);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not Base64", "*!*!"},
        {"not compressed", Encode(names, false)},
        {"expands without bound", Crypto::ToBase64(bomb)},
        {"claims a huge length", ToStoredText(std::string(7, '\x7F') + '\0', true)},
        {"cut short", ToStoredText(bytes.substr(0, bytes.size() - 1), true)},
        {"followed by more", ToStoredText(bytes + "x", true)},
    };
    for (const auto& [what, text] : cases) {
        EXPECT_EQ(Decode<Strings>(text), std::nullopt) << what;
    }
    // The expansion is already refused while unpacking, before a record is read.
    EXPECT_EQ(FromStoredText(Crypto::ToBase64(bomb), true), std::nullopt);
}

TEST(SavedData, StringSetSavesEachItemOnce) {
    StringSet set;
    set.Add("a");
    set.Add("b");
    set.Add("a");
    EXPECT_EQ(Decode<Strings>(set.Save()), (Strings{"a", "b"}));
    set.Clear();
    // A cleared set saves as an empty list, which is different from nullopt.
    EXPECT_EQ(Decode<Strings>(set.Save()), Strings{});
}

}  // namespace
}  // namespace qf::Vusk::Serialize
