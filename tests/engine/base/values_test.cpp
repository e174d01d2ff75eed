/*
 * Checks text formatting under chosen locales, the parsing of a self-referring document, and
 * rotation math. The locale tests share a fixture that clears the environment variables first, so
 * the machine's own language cannot change a result.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/base/composite_format.h"
#include "engine/base/data_tree.h"
#include "engine/base/math.h"

namespace qf {
namespace {

/// Starts each test with no locale variables set, as in the C locale, and puts back what they were.
class LocaleFixture : public testing::Test {
protected:
    // From strongest to weakest: the first of these with a value that is not empty decides the
    // locale.
    static constexpr std::array<const char*, 3> VARIABLES{"LC_ALL", "LC_TIME", "LANG"};

    void SetUp() override {
        for (std::size_t at = 0; at < VARIABLES.size(); ++at) {
            if (const char* value = std::getenv(VARIABLES.at(at))) {
                saved.at(at) = value;
            }
            unsetenv(VARIABLES.at(at));
        }
    }
    void TearDown() override {
        for (std::size_t at = 0; at < VARIABLES.size(); ++at) {
            // An empty optional marks a variable that was not set, which must be unset again and
            // not become an empty string.
            Set(VARIABLES.at(at), saved.at(at) ? saved.at(at)->c_str() : nullptr);
        }
    }
    static void Set(const char* variable, const char* value) {
        if (value == nullptr) {
            unsetenv(variable);
        } else {
            setenv(variable, value, 1);
        }
    }

    std::array<std::optional<std::string>, 3> saved;
};

TEST_F(LocaleFixture, CompositeFormatWritesNumbersDatesAndAlignment) {
    const DateTime evening{2031, 3, 4, 21, 5, 9};
    // The rows cover edges: the largest 64-bit value must not pass through a signed or floating
    // type, the exact halves 2.5 and 0.125 round away from zero, and 0.1F prints as a float,
    // without the extra digits it has as a double. A width of 4 pads on the left and -4 on the
    // right.
    const std::vector<std::tuple<const char*, FormatArg, const char*>> cases{
        {"{{{0}}}", "a", "{a}"},
        {"{0,4}|{0,-4}|", 12, "  12|12  |"},
        {"{0:N0}", -1234567, "-1,234,567"},
        {"{0:N0}", std::uint64_t{18446744073709551615U}, "18,446,744,073,709,551,615"},
        {"{0:N0}", 2.5, "3"},
        {"{0:F2}", 0.125F, "0.13"},
        {"{0}", 0.1F, "0.1"},
        {"{0:00}:{0:D3}", 7, "07:007"},
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:yyyy''MM''dd'-'HH}", evening, "20310304-21"},
        {"{0:hh\\:mm\\:ss tt}", evening, "09:05:09 PM"},
    };
    for (const auto& [format, argument, expected] : cases) {
        EXPECT_EQ(CompositeFormat(format, {argument}), expected) << format;
    }
    // One argument is passed, so index 1 is out of range; the last format fails for its huge
    // width.
    for (const char* malformed : {"{1}", "{", "}", "{x}", "{}", "{0,999999}"}) {
        EXPECT_THROW(CompositeFormat(malformed, {1}), std::runtime_error) << malformed;
    }
}

TEST_F(LocaleFixture, TheDayPeriodIsTheSystemLocalesAndFallsBackToAmAndPm) {
    struct Case {
        const char* all;
        const char* time;
        const char* lang;
        const char* morning;
        const char* evening;
    };
    // "C" in LC_ALL beats a Japanese LC_TIME, while empty values are passed over in favour of
    // LANG. Encoding and modifier suffixes do not matter, and an unknown or path-like name gives
    // AM and PM.
    const std::vector<Case> cases{
        {nullptr, nullptr, nullptr, "09 AM", "09 PM"},
        {nullptr, nullptr, "ja_JP.UTF-8", "09 午前", "09 午後"},
        {nullptr, "th_TH.UTF-8", "en_US.UTF-8", "09 ก่อนเที่ยง", "09 หลังเที่ยง"},
        {"C", "ja_JP.UTF-8", nullptr, "09 AM", "09 PM"},
        {"", "", "en_GB.UTF-8@euro", "09 am", "09 pm"},
        {nullptr, "C.UTF-8", "ja_JP", "09 AM", "09 PM"},
        {nullptr, nullptr, "xx_QQ.UTF-8", "09 AM", "09 PM"},
        {nullptr, nullptr, "../../ja", "09 AM", "09 PM"},
    };
    const DateTime morning{2031, 3, 4, 9};
    const DateTime evening{2031, 3, 4, 21};
    for (const Case& given : cases) {
        Set("LC_ALL", given.all);
        Set("LC_TIME", given.time);
        Set("LANG", given.lang);
        // The pointer difference is the row's index, which works because the loop holds a
        // reference into the vector.
        EXPECT_EQ(FormatArg(morning).ToString("hh tt"), given.morning) << "case " << &given - cases.data();
        EXPECT_EQ(FormatArg(evening).ToString("hh tt"), given.evening) << "case " << &given - cases.data();
    }
    // The last row left LC_ALL and LC_TIME unset, so LANG decides here. A single "t" takes the
    // first character, not the first byte: 午 is three bytes long in UTF-8.
    Set("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(FormatArg(evening).ToString("t"), "午");
    Set("LANG", "en_US.UTF-8");
    EXPECT_EQ(FormatArg(evening).ToString("t"), "P");
}

TEST(DataTree, RefusesADocumentThatContainsItself) {
    // Each alias stands for the list around it, so expanding them would never end.
    EXPECT_ANY_THROW(DataTree::Parse("&loop [*loop, *loop]"));
}

TEST(Math, RotationsAreLeftHandedAndSurviveEulerAngles) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * FORWARD_AXIS, RIGHT_AXIS), 1e-5);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 130, 250})), Vec3(20, 130, 250)), 1e-3);
    // The directions include a vector that is not of unit length, a half turn, and straight up and
    // down, where the direction is parallel to the up axis and a cross product with it vanishes.
    for (const Vec3& direction : {Vec3(1, 2, -3), UP_AXIS, -UP_AXIS, -FORWARD_AXIS}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * FORWARD_AXIS, Normalized(direction)), 1e-5);
    }
}

}  // namespace
}  // namespace qf
