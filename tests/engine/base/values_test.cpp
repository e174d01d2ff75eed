#include <gtest/gtest.h>

#include "engine/base/composite_format.h"
#include "engine/base/data_tree.h"
#include "engine/base/math.h"

namespace qf {
namespace {

TEST(CompositeFormat, WritesNumbersDatesAndAlignment) {
    const DateTime evening{2031, 3, 4, 21, 5, 9};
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
    for (const char* malformed : {"{1}", "{", "}", "{x}", "{}", "{0,999999}"}) {
        EXPECT_THROW(CompositeFormat(malformed, {1}), std::runtime_error) << malformed;
    }
}

TEST(DataTree, RefusesADocumentThatContainsItself) {
    EXPECT_ANY_THROW(DataTree::Parse("&loop [*loop, *loop]"));
}

TEST(Math, RotationsAreLeftHandedAndSurviveEulerAngles) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * FORWARD_AXIS, RIGHT_AXIS), 1e-5);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 130, 250})), Vec3(20, 130, 250)), 1e-3);
    for (const Vec3& direction : {Vec3(1, 2, -3), UP_AXIS, -UP_AXIS, -FORWARD_AXIS}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * FORWARD_AXIS, Normalized(direction)), 1e-5);
    }
}

}  // namespace
}  // namespace qf
