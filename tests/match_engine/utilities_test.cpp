/*
 * Checks the match engine's numeric helpers: the random sequence, sines and cosines, sorting,
 * reordering, role codes and field geometry. Expected values are either written out or worked out
 * a second way, by the standard library or by a plain loop that tries one tick after another. Many
 * comparisons are exact to the last bit, so a change that merely rounds differently fails here.
 * Tests that draw their input seed a generator of their own, which makes a failure repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "match_engine/geometry.h"
#include "match_engine/list_sort.h"
#include "match_engine/player/player_utils.h"
#include "match_engine/random_generator.h"
#include "match_engine/slot_order.h"
#include "match_engine/trigonometry.h"

namespace qf {
namespace {

TEST(RandomGenerator, GivesTheKnownSequence) {
    // Compared as exact doubles, because the drawn input of the other tests, and random teams too,
    // follow from this sequence.
    RandomGenerator random(0);
    EXPECT_EQ(random.Random(), 0.7596266423352063);
    EXPECT_EQ(random.Random(), 0.6058550889138132);
    EXPECT_EQ(random.Random(), 0.8595817934256047);
}

TEST(Trigonometry, IsWithinOneUnitInTheLastPlace) {
    std::vector<double> angles;
    RandomGenerator random(1);
    for (int i = 0; i < 20000; ++i) {
        // Angles run from -360 to 360 radians. The quarter turns below span the same stretch, as
        // 229 * pi / 2 is about 359.7.
        angles.push_back(random.Random() * 720 - 360);
    }
    // The results are tiniest, and so hardest to get right, next to multiples of a right angle.
    for (int quarter = -229; quarter <= 229; ++quarter) {
        angles.push_back(static_cast<double>(quarter * std::numbers::pi_v<long double> / 2));
    }

    // A sine or cosine is at most 1 in size, so stepping towards 2.0 gives the next double above
    // it, and the gap between them is one unit in the last place. The reference is sharper than
    // the value only where long double is wider than double.
    const auto isClose = [](double value, long double exact) {
        return std::abs(value - exact) < std::nextafter(std::abs(value), 2.0) - std::abs(value);
    };
    for (const double angle : angles) {
        ASSERT_TRUE(isClose(Utils::Sin(angle), std::sin(static_cast<long double>(angle)))) << angle;
        ASSERT_TRUE(isClose(Utils::Cos(angle), std::cos(static_cast<long double>(angle)))) << angle;
    }
}

TEST(ListSort, LeavesTiesInAFixedOrder) {
    const auto sortTies = [](std::string letters, bool tieGoesAfter) {
        // The comparison ignores its arguments and gives one fixed answer, so all letters tie and
        // the result shows purely where the sort moves equal entries.
        Utils::Sort(letters, [=](char, char) { return tieGoesAfter; });
        return letters;
    };
    EXPECT_EQ(sortTies("ab", true), "ba");
    EXPECT_EQ(sortTies("abc", true), "cba");
    EXPECT_EQ(sortTies("abcd", true), "abcd");
    // Sixteen ties stay where they are and seventeen are shuffled, so these two lengths pin down a
    // change in how the sort proceeds.
    EXPECT_EQ(sortTies("abcdefghijklmnop", true), "abcdefghijklmnop");
    EXPECT_EQ(sortTies("abcdefghijklmnopq", true), "qonmlkjpigfedcbha");
    EXPECT_EQ(sortTies("ab", false), "ab");
    EXPECT_EQ(sortTies("abc", false), "abc");
    EXPECT_EQ(sortTies("abcd", false), "dcba");
}

TEST(ListSort, SortsAtEveryDepthLimit) {
    RandomGenerator random(2);
    for (int size = 2; size < 80; ++size) {
        // A small limit makes the sort run out of depth early, and the result has to be the same
        // either way.
        for (const int depthLimit : {0, 1, 12}) {
            std::vector<int> values(size);
            // Dividing by five makes duplicates common. Equal integers cannot be told apart, so
            // std::sort is a fair reference even though ties may move.
            std::generate(values.begin(), values.end(), [&] { return random.RandomPercent() / 5; });
            std::vector<int> expected = values;
            std::sort(expected.begin(), expected.end());

            // The comparison tells whether the first value belongs after the second, so
            // greater_equal sorts upwards. The last index is included, hence size - 1.
            Utils::ListSorter(values.data(), std::greater_equal<>()).Sort(0, size - 1, depthLimit);
            ASSERT_EQ(values, expected) << size << " values, depth " << depthLimit;
        }
    }
}

TEST(SlotOrder, ReordersOnlyWhenNobodyIsLost) {
    using Order = std::vector<uint32_t>;
    std::string entries = "ABC";
    // In turn: a place named twice, a place past the end, a single entry that is not place 0, and
    // more places than there are entries.
    for (const Order& faulty : {Order{0, 0, 1}, Order{0, 1, 3}, Order{2}, Order{0, 1, 2, 3}}) {
        EXPECT_THROW(Utils::SortEntryFromChangingOrder(entries, faulty), std::invalid_argument);
    }
    // An order shorter than the list rearranges just the front, so C stays. The result also shows
    // that the refused orders above left the string alone.
    Utils::SortEntryFromChangingOrder(entries, Order{1, 0});
    EXPECT_EQ(entries, "BAC");
    // Each number is the old place of the entry that moves in: from BAC, places 2, 0 and 1 give C,
    // B and A.
    Utils::SortEntryFromChangingOrder(entries, Order{2, 0, 1});
    EXPECT_EQ(entries, "CBA");
}

TEST(Roles, FollowTheirCodes) {
    // Codes are case-sensitive, and an unknown one gives NONE instead of throwing.
    EXPECT_EQ(Utils::GetRole("gk"), Role::NONE);
    EXPECT_EQ(Utils::GetRoleString(Role::NONE), "NONE");
    EXPECT_EQ(Utils::GetRoleString(Role::LCM), "LCM");
    EXPECT_EQ(Utils::GetPassSide("none"), FieldSide::NONE);

    // The goalkeeper belongs to no line and so shares NONE with an unknown code.
    const std::pair<const char*, LineUnit> lines[] = {
        {"GK", LineUnit::NONE}, {"LB", LineUnit::DEF}, {"RCB", LineUnit::DEF}, {"DM", LineUnit::MC},
        {"RCM", LineUnit::MC},  {"LW", LineUnit::FW},  {"ST", LineUnit::FW},   {"??", LineUnit::NONE},
    };
    for (const auto& [code, unit] : lines) {
        EXPECT_EQ(Utils::GetLineUnit(Utils::GetRole(code)), unit) << code;
    }
}

TEST(Geometry, MeasuresVectorsAndSegments) {
    // A vector of length zero has no direction and comes back as zero, not as NaN from a division
    // by zero.
    EXPECT_EQ(Unit({}), Vector3{});
    EXPECT_EQ(Unit({3, 4, 0}), (Vector3{0.6, 0.8, 0}));
    // The flag leaves height out: 9 + 16 = 25 with it, and 100 more without.
    EXPECT_EQ(Distance2({0, 0, 10}, {3, 4, 0}, true), 25);
    EXPECT_EQ(Distance2({0, 0, 10}, {3, 4, 0}), 125);

    const Vector3 a{0, 0};
    const Vector3 b{10, 0};
    // Touching at an end point counts as crossing, but two segments lying along the same line do
    // not, even where they overlap.
    EXPECT_TRUE(Utils::IsLineIntersectXY(a, b, {10, 0}, {10, 5}));
    EXPECT_FALSE(Utils::IsLineIntersectXY(a, b, {5, 1}, {5, 5}));
    EXPECT_FALSE(Utils::IsLineIntersectXY(a, b, {5, 0}, {15, 0}));
    EXPECT_EQ(Utils::MinDistanceFromLineToPoint(a, b, {5, 3}), 3);
    // Past an end the distance is to that end point, not to the endless line: from (-4, 3) to (0,
    // 0) it is 5.
    EXPECT_EQ(Utils::MinDistanceFromLineToPoint(a, b, {12, 0}), 2);
    EXPECT_EQ(Utils::MinDistanceFromLineToPoint(a, b, {-4, 3}), 5);
    EXPECT_TRUE(PlayerUtils::CanInterceptBall({5, 10}, a, b, 100));
    // A point past the end of the path is refused although it is just 1 away, and so is a path
    // without length.
    EXPECT_FALSE(PlayerUtils::CanInterceptBall({11, 0}, a, b, 100));
    EXPECT_FALSE(PlayerUtils::CanInterceptBall(a, a, a, 100));
}

/// The chase worked out tick by tick, as the fast search must match to the last bit.
Vector3 CutOffTickByTick(const Vector3& start, const Vector3& stride, const Vector3& chaser, double speed) {
    double firstDelay = 0;
    for (int tick = 1; tick <= 500; ++tick) {
        const Vector3 point = start + stride * tick;
        const double ticksNeeded = std::sqrt(Distance2(point, chaser)) / speed;
        // With speed 1, a chaser at (300, 20) meets a run from (10, 20) by (1, 0) at tick 145,
        // where both have 145 to cover. A NaN fails this test and the one below, so the loop runs
        // out and returns the start.
        if (ticksNeeded <= tick) {
            return point;
        }
        const double delay = ticksNeeded - tick;
        if (tick == 1) {
            firstDelay = delay;
        } else if (delay > firstDelay) {
            // The chaser is now further behind than after the first tick, so the search gives up;
            // the start stands for no catch.
            break;
        }
    }
    return start;
}

TEST(Geometry, FindsTheCutOffPointOfEveryChaseAsTickByTick) {
    RandomGenerator random(7);
    const auto between = [&](double low, double high) { return low + (high - low) * random.Random(); };
    int chases = 0;
    int caughtLate = 0;
    // A failed ASSERT leaves this lambda and not the test, which is why the loop below asks
    // HasFailure().
    const auto check = [&](const Vector3& start, const Vector3& stride, const Vector3& chaser, double speed) {
        const Vector3 expected = CutOffTickByTick(start, stride, chaser, speed);
        const Vector3 found = PlayerUtils::FindCutOffPoint(start, stride, chaser, speed);
        ++chases;
        // Counts catches more than 50 strides from the start; squares are compared to avoid a
        // root.
        caughtLate += expected != start && Distance2(expected, start) > Squared(50 * Length(stride));
        // Bit for bit, NaN included.
        ASSERT_EQ(std::memcmp(&expected, &found, sizeof(Vector3)), 0)
            << start.x << ' ' << start.y << " by " << stride.x << ' ' << stride.y << " from " << chaser.x
            << ' ' << chaser.y << " at " << speed;
    };

    for (int i = 0; i < 20000; ++i) {
        const Vector3 start{between(-280, 280), between(-420, 420), 0};
        const double heading = between(-3.2, 3.2);
        const double runSpeed = between(0.5, 3);
        const Vector3 stride = Vector3{std::cos(heading), std::sin(heading), 0} * runSpeed;
        // One chase in four may have a chaser slower than the runner; in the others the chaser is
        // slightly faster at least.
        const double speed = runSpeed * between(i % 4 == 0 ? 0.9 : 1.0001, 2);
        const Vector3 chaser{between(-280, 280), between(-420, 420), 0};
        check(start, stride, chaser, speed);

        // A chaser placed where the run is reached exactly at one tick, and one a few bits off it, make the
        // tick of the catch a matter of rounding.
        const int tick = static_cast<int>(between(2, 400));
        // At speed 2 and tick 100 the chaser stands 200 from where the runner will be, so it needs
        // 100 ticks, give or take the rounding.
        const double reach = speed * tick;
        const double side = between(-3.2, 3.2);
        const Vector3 exact = start + stride * tick + Vector3{std::cos(side), std::sin(side), 0} * reach;
        check(start, stride, exact, speed);
        const Vector3 nudged{std::nextafter(exact.x, exact.x + (i % 2 == 0 ? 1 : -1)), exact.y, 0};
        check(start, stride, nudged, speed);
        // Speeds here go no higher than 3 * 2 = 6, so stepping towards 10 always means the next
        // double up.
        check(start, stride, exact, std::nextafter(speed, i % 2 == 0 ? 0.0 : 10.0));
        if (HasFailure()) {
            return;
        }
    }

    const Vector3 start{10, 20, 0};
    const Vector3 stride{1, 0, 0};
    // With speed 0 the division gives infinity, or NaN where the run passes over the chaser, so no
    // tick counts as a catch. With -1 the ticks needed are negative, which counts as a catch at
    // the first tick.
    for (const double speed : {0.0, -1.0, 1.0, std::nextafter(1.0, 2.0), 1e-200, 1e200,
                               std::numeric_limits<double>::infinity(), std::nan("")}) {
        check(start, stride, {300, 20, 0}, speed);
        check(start, {}, {300, 20, 0}, speed);
        check(start, stride, start + stride, speed);
        check({std::nan(""), 0, 0}, stride, {300, 20, 0}, speed);
        // Squaring this stride overflows to infinity.
        check(start, {1e300, 1e300, 0}, {300, 20, 0}, speed);
    }
    // The search must meet runs long enough to skip most of them, or the check above proves little.
    EXPECT_GT(caughtLate, chases / 10);
}

TEST(Geometry, NumbersZonesAndAreasFromEachTeamsEnd) {
    EXPECT_EQ(PlayerUtils::FindCurrentZone({-280, 420}, false), 1u);
    // The numbers fit rows of three zones, each 140 deep, counted from y = 420. The centre is
    // three rows in and in the middle column: 3 * 3 + 2 = 11.
    EXPECT_EQ(PlayerUtils::FindCurrentZone({0, 0}, false), 11u);
    EXPECT_EQ(PlayerUtils::FindCurrentZone({280, -420}, false), 18u);
    EXPECT_EQ(PlayerUtils::FindCurrentZone({280, -420}, true), 1u);

    using enum FinalThirdArea;
    // A border belongs to the area on its right, except that the far edge at 280 still counts as
    // RIGHT.
    const std::pair<double, FinalThirdArea> areas[] = {
        {-281, NONE},     {-280, LEFT}, {-168, HALFLEFT}, {-112, CENTER},
        {112, HALFRIGHT}, {168, RIGHT}, {280, RIGHT},
    };
    for (const auto& [x, area] : areas) {
        EXPECT_EQ(PlayerUtils::GetCurrentFinalThird({x, 300}, 1, 1), area) << x;
        // Mirroring the point and both signs must name the same area, so left and right are as the
        // team sees them.
        EXPECT_EQ(PlayerUtils::GetCurrentFinalThird({-x, -300}, -1, -1), area) << x;
    }
    EXPECT_EQ(PlayerUtils::GetCurrentFinalThird({0, 280}, 1, 1), NONE);
    // The target x is the middle of the area: LEFT runs from -280 to -168 with its middle at -224,
    // mirrored here to 224, and HALFRIGHT from 112 to 168 has 140.
    EXPECT_EQ(PlayerUtils::FindFinalThirdTarget(LEFT, -1, -1), (Vector3{224, 420}));
    EXPECT_EQ(PlayerUtils::FindFinalThirdTarget(HALFRIGHT, 1, 1), (Vector3{140, -420}));
}

}  // namespace
}  // namespace qf
