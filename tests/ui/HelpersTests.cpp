/*
 * Checks random numbers, rounding, number and text formatting, line reading, folder lookups and
 * delays against fixed expected results. Random draws and the clock are replaced by scripted
 * sources, so the outcomes can be computed by hand. Tables of cases run through one loop that
 * streams the inputs into the failure message. The file tests use names relative to the current
 * folder and ask for them in another case than they were created in.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/crt/Clock.h"
#include "platform/crt/Random.h"
#include "platform/files/File.h"
#include "tests/support/TempFolder.h"
#include "ui/helpers/Helpers.h"

namespace {
// Queues raw as the next random draw, so the result depends on raw and n alone.
int RandomIntFor(int raw, int n) {
    ScriptRandomValues({raw});
    return RandomInt(n);
}
}  // namespace

// The expected values fit 1 + raw * (n - 1) / 32767, with the product rounded. For n = 3, raw 8191
// gives 0.49995 and stays at 1, while 8192 gives 1.00003 / 2 = 0.50002 and moves on to 2.
TEST(RandomIntTest, BandEdges) {
    struct Case {
        int raw, n, expected;
    } cases[] = {
        {0, 2, 1},      {16383, 2, 1},  {16384, 2, 2},  {32767, 2, 2},  {8191, 3, 1},  {8192, 3, 2},
        {24575, 3, 2},  {24576, 3, 3},  {165, 100, 1},  {166, 100, 2},  {32767, 100, 100},
        {32601, 100, 99}, {32602, 100, 100}, {0, 1, 1}, {32767, 1, 1},  {0, 0, 1},    {32766, 0, 1},
        {32767, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RandomIntFor(c.raw, c.n), c.expected) << "raw " << c.raw << " n " << c.n;
    }
    // The two flips use up the queued values in order, so swapping the values or the checks breaks
    // the test.
    ScriptRandomValues({16383, 16384});
    EXPECT_TRUE(CoinFlip());
    EXPECT_FALSE(CoinFlip());
}

// Rounding gives the first and last result half a band. For n = 3 the raw values 0 to 8191 give 1,
// 8192 to 24575 give 2 and 24576 to 32767 give 3.
TEST(RandomIntTest, EndsAreHalfAsLikelyOverEveryRawValue) {
    int counts[5] = {};
    for (int r = 0; r <= CRT_RAND_MAX; ++r) ++counts[RandomIntFor(r, 3)];
    EXPECT_EQ(counts[1], 8192);
    EXPECT_EQ(counts[2], 16384);
    EXPECT_EQ(counts[3], 8192);

    int hundred[101] = {};
    for (int r = 0; r <= CRT_RAND_MAX; ++r) ++hundred[RandomIntFor(r, 100)];
    // An inner band is 32767 / 99, about 331 raw values wide, and the two end bands are about 166.
    for (int k = 2; k < 100; ++k) EXPECT_NEAR(hundred[k], 331, 1) << k;
    EXPECT_NEAR(hundred[1], 166, 1);
    EXPECT_NEAR(hundred[100], 166, 1);
}

// Negative fractions are cut toward zero unless a half rounds up, so -2.7 gives -2. The case just
// under 0.5 matters because adding 0.5 to it in double arithmetic already yields 1.0.
TEST(RoundingTest, HalfUpAndRanges) {
    struct Case {
        double x;
        int expected;
    } cases[] = {{2.5, 3},
                 {2.4999, 2},
                 {-1.5, -1},
                 {-2.7, -2},
                 {-0.5, 0},
                 {0.0, 0},
                 {7.0, 7},
                 {0.49999999999999994, 0},
                 {-2147483647.5, -2147483647},
                 {123456.5, 123457},
                 // A damaged rating or price: the result stops at the ends of int.
                 {2147483646.5, INT_MAX},
                 {2147483647.0, INT_MAX},
                 {1e300, INT_MAX},
                 {HUGE_VAL, INT_MAX},
                 {-2147483648.0, INT_MIN},
                 {-1e300, INT_MIN},
                 {-HUGE_VAL, INT_MIN},
                 {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(RoundHalfUp(c.x), c.expected) << c.x;
    EXPECT_EQ(RoundToHundred(1249.0), 1200);
    EXPECT_EQ(RoundToHundred(1250.0), 1300);
    // The limit is INT_MAX itself, which is no multiple of a hundred.
    EXPECT_EQ(RoundToHundred(1e300), INT_MAX);
    EXPECT_EQ(RoundToHundred(-1e300), INT_MIN);
    // The lower bound is exclusive and the upper one inclusive.
    EXPECT_FALSE(InRange(5, 5, 10));
    EXPECT_TRUE(InRange(10, 5, 10));
    EXPECT_TRUE(InRange(6, 5, 10));
    EXPECT_FALSE(InRange(11, 5, 10));
}

// Values that round below one lose their leading zero with one or three decimals but keep it with
// two. Rounding comes first, so 0.9996 shows as 1.000. The sign is not shown, and an exact half
// such as 0.3125 goes up.
TEST(FormatTest, FixedDecimals) {
    struct Case {
        double x;
        int decimals;
        const char* expected;
    } cases[] = {
        {0.3, 3, ".300"},  {0.05, 3, ".050"}, {0.004, 3, ".004"}, {0.5, 2, "0.50"}, {3.456, 2, "3.46"},
        {-0.25, 3, ".250"}, {0.25, 3, ".250"}, {0.0, 3, ".000"},  {0.0, 2, "0.00"}, {0.0004, 3, ".000"},
        {1.0, 3, "1.000"}, {4.5, 1, "4.5"},   {12.25, 2, "12.25"}, {0.3125, 3, ".313"}, {0.9996, 3, "1.000"},
        {0.04, 1, ".0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.x, c.decimals), c.expected) << c.x << " " << c.decimals;
}

// At most two points are set, counted from the right, so a ten-digit number keeps four digits in
// front.
TEST(FormatTest, ThousandsAndIntegers) {
    struct Case {
        int n;
        const char* expected;
    } cases[] = {{999, "999"},           {1234, "1.234"},         {123456, "123.456"},
                 {1234567, "1.234.567"}, {123456789, "123.456.789"}, {1234567890, "1234.567.890"},
                 {-1234, "-1.234"},      {-999, "-999"},          {0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(FormatThousands(c.n), c.expected) << c.n;
    EXPECT_EQ(IntToText(-45), "-45");
    EXPECT_EQ(IntToText(0), "0");
}

TEST(TextTest, SubTextCopyToFieldCsvField) {
    // Positions count from 1, a start of 0 acts like 1, and a start past the end gives an empty
    // text.
    EXPECT_EQ(SubText("Baseball", 1, 4), "Base");
    EXPECT_EQ(SubText("Baseball", 5, 20), "ball");
    EXPECT_EQ(SubText("Baseball", 10, 20), "");
    EXPECT_EQ(SubText("Baseball", 0, 2), "Ba");

    char field[15];
    // The filler makes any byte that the copy fails to write visible.
    std::memset(field, 'x', sizeof field);
    CopyToField("Ralph Boniface-", field, 15);  // 15 characters: no terminator
    EXPECT_EQ(std::string(field, 15), "Ralph Boniface-");
    CopyToField("Ted", field, 15);
    // The 12 zero bytes also wipe the rest of the longer name copied before.
    EXPECT_EQ(std::string(field, 15), std::string("Ted") + std::string(12, '\0'));
    CopyToField("Much longer than the field", field, 15);
    EXPECT_EQ(std::string(field, 15), "Much longer tha");

    // Fields count from 0 and need a closing comma, so the b in "a,b" is not found. Commas split
    // even inside quotes, and a quote at either end is dropped unless it is the whole field.
    struct Case {
        int n;
        const char* line;
        const char* expected;
    } cases[] = {
        {0, "a,b,", "a"},   {1, "a,b,", "b"},         {0, "a,b", "a"},      {1, "a,b", ""},
        {5, "a,b,", ""},    {0, "\"ruth\",x", "ruth"}, {0, "\",x", "\""},   {1, "a,\"b,c\",", "b"}, {2, "a,\"b,c\",", "c"},
        {2, "1,,3,", "3"},  {1, "1,,3,", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.n, c.line), c.expected) << c.line << " #" << c.n;
}

TEST(ReadTextLineTest, PiecesLastLineAndCrLf) {
    TempFolder temp;
    {
        std::ofstream out("lines.txt", std::ios::binary);
        out << std::string(250, 'a') << "\n" << "crlf\r\n" << "\r\n" << "end";
    }
    FILE* file = FileOpen("LINES.TXT", "rt");
    ASSERT_NE(file, nullptr);
    // The first read takes 199 characters and drops the last, leaving 198. The other 51 follow
    // with their line end, which is what the second read drops.
    EXPECT_EQ(ReadTextLine(file), CString(std::string(198, 'a')));
    EXPECT_EQ(ReadTextLine(file), CString(std::string(51, 'a')));
    EXPECT_EQ(ReadTextLine(file), "crlf");
    EXPECT_EQ(ReadTextLine(file), "");
    EXPECT_EQ(ReadTextLine(file), "en");  // no line end: the last real character goes
    // The end of the file looks the same as a blank line to the caller.
    EXPECT_EQ(ReadTextLine(file), "");
    std::fclose(file);
    EXPECT_EQ(ReadTextLine(nullptr), "");
}

TEST(FolderFileTest, ExistenceTestsKeepTheCurrentFolder) {
    TempFolder temp;
    std::filesystem::create_directory("Zod2000.lg");
    std::ofstream("Zod2000.lg/league.dat") << "x";
    // Taken before the lookups, so a lookup that moved to another folder and stayed there would
    // show.
    CString before = CurrentFolder();
    EXPECT_TRUE(FolderExists("ZOD2000.LG"));
    EXPECT_FALSE(FolderExists("none.lg"));
    EXPECT_EQ(CurrentFolder(), before);
    EXPECT_TRUE(FileExists("zod2000.lg\\LEAGUE.DAT"));
    EXPECT_FALSE(FileExists("zod2000.lg\\teams.dat"));
}

TEST(DelayTest, WaitsOnTheClock) {
    CVirtualClock clock;
    SetClockSource(&clock);
    Delay(0);
    EXPECT_EQ(clock.Ticks(), 0);
    Delay(500);
    EXPECT_EQ(clock.Ticks(), 500);
    // The clock is a local object, so it must be uninstalled before it goes out of scope.
    SetClockSource(nullptr);
}
