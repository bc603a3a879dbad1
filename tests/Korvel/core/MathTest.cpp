/*
 * Pins down the conventions of the maths code: the order in which matrices combine, the sense of
 * rotations, the handedness and depth range of the view, and the answers given for input outside a
 * function's domain. Geometric results are compared through Near, which allows for rounding. The
 * last test covers the random generator, which keeps its state between calls and is restarted by
 * SeedRandom.
 */
#include "Korvel/core/KMath.h"
#include "Korvel/core/KRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

const Vec3 kX(1, 0, 0), kY(0, 1, 0), kZ(0, 0, 1);

testing::AssertionResult Near(const Vec3& actual, const Vec3& expected)
{
    if (Length(actual - expected) < 1e-3f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << actual.x << ", " << actual.y << ", " << actual.z;
}

} // namespace

TEST(Matrix, AppliesItsLeftFactorFirst)
{
    // The point (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and then moved to (0, 2, 1).
    // A direction goes the same way without the move.
    const Matrix placed = Matrix::Scaling(2.0f) * Matrix::RotationZ(kPi / 2) * Matrix::Translation(kZ);
    EXPECT_TRUE(Near(placed.TransformPoint(kX), {0, 2, 1}));
    EXPECT_TRUE(Near(placed.TransformDirection(kX), {0, 2, 0}));
    EXPECT_TRUE(Near(placed.Inverse().TransformPoint({0, 2, 1}), kX));
}

TEST(Matrix, RotationsAgreeOnTheirSense)
{
    EXPECT_TRUE(Near(Matrix::RotationX(kPi / 2).TransformPoint(kY), kZ));
    EXPECT_TRUE(Near(Matrix::RotationY(kPi / 2).TransformPoint(kZ), kX));
    // The axis is five units long, to show that its length does not matter.
    EXPECT_TRUE(Near(Matrix::RotationAxis(kZ * 5.0f, kPi / 2).TransformPoint(kX), kY));
    // Roll takes x to y, pitch y to z, yaw z back to x.
    EXPECT_TRUE(Near(Matrix::RotationYawPitchRoll(kPi / 2, kPi / 2, kPi / 2).TransformPoint(kX), kX));
}

TEST(Matrix, TurningReachesEveryDirectionWithoutMirroring)
{
    const Vec3 slanted = Normalize(Vec3(1, -2, 3));
    for (const Vec3& from : {kX, kZ, slanted}) {
        EXPECT_EQ(Matrix::Turning(from, from), Matrix());
        // For exactly opposite directions the cross product is zero and gives no axis; the last
        // case comes within 1e-4 of that.
        for (const Vec3& to : {kY, -slanted, -from, Normalize(-from + kY * 1e-4f)}) {
            const Matrix turn = Matrix::Turning(from, to);
            EXPECT_TRUE(Near(turn.TransformDirection(from), to));
            // The third row equals the cross product of the first two only in a rotation; in a
            // mirroring matrix it would have the opposite sign.
            EXPECT_TRUE(Near(Cross(Vec3(turn[0]), Vec3(turn[1])), Vec3(turn[2])));
        }
    }
}

TEST(Matrix, ViewIsLeftHandedWithDepthFromZeroToOne)
{
    // The eye is at height 1 and looks along -x, so -y is to the right. The second point below
    // lies 100 ahead, 200 right and 100 up: with a 90 degree view and aspect 2 that is 200 / (100
    // * 2) = 1 and 100 / 100 = 1, at the far plane.
    const Matrix toScreen =
        Matrix::LookAt(kZ, kZ - kX, kZ) * Matrix::Perspective(kPi / 2, 2.0f, 1.0f, 100.0f);
    EXPECT_TRUE(Near(toScreen.Project({-1, 0, 1}), {0, 0, 0}));
    EXPECT_TRUE(Near(toScreen.Project({-100, -200, 101}), {1, 1, 1}));
}

TEST(Maths, HasAnAnswerWhereTheLibraryHasNone)
{
    EXPECT_EQ(Normalize(Vec3(0.0f)), Vec3(0.0f));
    EXPECT_EQ(SafeAcos(1.0000001f), 0.0f);
    EXPECT_EQ(SafeAcos(-3.0f), kPi);
    EXPECT_EQ(Truncate(-2.9), -2);
    // A plain cast of a value that int cannot hold is undefined in C++, so the result has to be
    // limited first.
    EXPECT_EQ(Truncate(1e30), INT_MAX);
    EXPECT_EQ(Truncate(-1e30), INT_MIN);
    EXPECT_EQ(Truncate(std::nan("")), 0);
}

TEST(Random, RepeatsWithItsSeedAndFillsItsRange)
{
    const auto draw = [](uint32_t seed) {
        SeedRandom(seed);
        // Enough draws for both ends of the range to turn up; the fixed seed makes that
        // repeatable.
        std::vector<int> draws(300000);
        std::ranges::generate(draws, Random);
        return draws;
    };
    const std::vector<int> draws = draw(7);
    EXPECT_TRUE(draws == draw(7));
    EXPECT_FALSE(draws == draw(8));
    EXPECT_EQ(std::ranges::min(draws), 0);
    EXPECT_EQ(std::ranges::max(draws), kRandomMax);
    EXPECT_EQ(RandomBelow(0), 0);
}
