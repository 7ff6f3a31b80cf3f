/*
 * Checks random numbers, number conversion and the clock against fixed values. The seed, script
 * and clock source outlive a single call, so tests set them first.
 */
#include <gtest/gtest.h>

#include "platform/crt/Clock.h"
#include "platform/crt/Convert.h"
#include "platform/crt/Random.h"

TEST(CrtRandomTest, SeededSequenceRepeatsAndScriptComesFirst) {
    CrtSrand(1);
    int first[5];
    for (int& v : first) v = CrtRand();
    // The classic sequence of the C run-time for seed 1.
    EXPECT_EQ(first[0], 41);
    EXPECT_EQ(first[1], 18467);
    EXPECT_EQ(first[2], 6334);
    CrtSrand(1);
    // Scripted values use up none of the seeded sequence: after 7 and 32767 comes its first
    // number, 41.
    ScriptRandomValues({7, 32767});
    EXPECT_EQ(CrtRand(), 7);
    EXPECT_EQ(CrtRand(), 32767);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(CrtRand(), first[0]);
}

TEST(CrtConvertTest, FcvtDigitsAndPoint) {
    struct Case {
        double value;
        int decimals;
        const char* digits;
        // Where the point falls relative to the digits: 0.05 to 3 decimals is 0.050, hence "50"
        // and -1.
        int point;
    } cases[] = {
        {0.3, 3, "300", 0},    {0.05, 3, "50", -1},  {0.004, 3, "4", -2}, {3.456, 2, "346", 1},
        {0.0, 3, "000", 0},    {0.0004, 3, "000", 0}, {0.9999, 3, "1000", 1}, {0.3125, 3, "313", 0},
        {123.5, 0, "124", 3},  {-0.25, 3, "250", 0},
    };
    for (const auto& c : cases) {
        int point = 99;
        bool negative = false;
        EXPECT_EQ(FcvtDigits(c.value, c.decimals, &point, &negative), c.digits) << c.value;
        EXPECT_EQ(point, c.point) << c.value;
    }
}

TEST(CrtConvertTest, AtoiAtofInTheCLocale) {
    EXPECT_EQ(CrtAtoi("  42abc"), 42);
    EXPECT_EQ(CrtAtoi("-7"), -7);
    EXPECT_EQ(CrtAtoi("x"), 0);
    EXPECT_DOUBLE_EQ(CrtAtof("3.25,1"), 3.25);
    EXPECT_DOUBLE_EQ(CrtAtof(""), 0.0);
}

TEST(CrtClockTest, VirtualClockAdvancesOnlyWhenMoved) {
    CVirtualClock clock;
    SetClockSource(&clock);
    long start = CrtClock();
    clock.Advance(250);
    EXPECT_EQ(CrtClock() - start, 250);
    // The clock is a local, so the source must drop it before it is destroyed.
    SetClockSource(nullptr);
}
