/*
 * Checks how LoadInjuryTypes turns the comma-separated lines of injury.txt into the global table
 * g_injuryTypes. Each test writes its own text into a temporary program folder, loads it and
 * inspects the entries, so Write has to come before the load. The last test does the same with the
 * list from the assets folder and searches it by situation and length.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/Injury.h"
#include "data/League.h"
#include "tests/support/TempFolder.h"

namespace {

class InjuryFile : public ::testing::Test {
protected:
    // The folder name ends in a backslash because file names are appended straight to it.
    void SetUp() override { g_appFolder = CString(m_temp.Path().c_str()) + "\\"; }
    void TearDown() override {
        // The table is global, so entries left in it would carry over into the next test.
        g_injuryTypes.DeleteAll();
        g_appFolder = "";
    }
    void Write(const std::string& text) {
        // Opening replaces the earlier text, and the stream closes on return, so a load that
        // follows finds the whole file.
        std::ofstream out(m_temp.Path() + "/injury.txt", std::ios::binary);
        out << text;
    }
    TempFolder m_temp;
};

}  // namespace

TEST_F(InjuryFile, LinesBecomeNumberedKinds) {
    // The first line is a header and makes no entry. The fields are name, penalty, fewest days,
    // most days, then the situation keys.
    Write("Header\nSprained ankle,10,1,7,6,8,\nBroken arm,0,20,60,1,2,3,4,5,\n");
    LoadInjuryTypes();
    ASSERT_EQ(g_injuryTypes.GetSize(), 2);
    CInjuryType* ankle = g_injuryTypes[0];
    EXPECT_STREQ(ankle->m_name, "Sprained ankle");
    EXPECT_EQ(ankle->m_penalty, 10);
    EXPECT_EQ(ankle->m_minDays, 1);
    EXPECT_EQ(ankle->m_maxDays, 7);
    EXPECT_EQ(ankle->m_situations[0], 6);
    EXPECT_EQ(ankle->m_situations[1], 8);
    // Keys fill the array from the front and unused places stay 0: here 6 and 8 take places 0 and
    // 1.
    EXPECT_EQ(ankle->m_situations[2], 0);
    EXPECT_EQ(ankle->m_number, 1);
    EXPECT_EQ(g_injuryTypes[1]->m_situations[4], 5);
    EXPECT_EQ(g_injuryTypes[1]->m_number, 2);
}

TEST_F(InjuryFile, DocumentedCases) {
    struct Case {
        const char* text;
        int count;
        const char* firstName;
        int lastKeyOfFirst;  // m_situations[1]
    };
    const Case cases[] = {
        // A key without a comma after it is lost.
        {"H\nSprained ankle,10,1,7,6,8\n", 1, "Sprained ankle", 0},
        // An empty second line still makes one entry, all zero.
        {"H\n\n", 1, "", 0},
        // CRLF lines read like LF lines.
        {"H\r\nSprained ankle,10,1,7,6,8,\r\nSore arm,5,2,3,7,\r\n", 2, "Sprained ankle", 8},
        // The list ends at the first empty line.
        {"H\nA,1,1,1,1,2,\n\nB,1,1,1,1,\n", 1, "A", 2},
        // A file of only a header: the second read is empty, one empty entry.
        {"H\n", 1, "", 0},
    };
    for (const Case& c : cases) {
        Write(c.text);
        LoadInjuryTypes();
        ASSERT_EQ(g_injuryTypes.GetSize(), c.count) << c.text;
        EXPECT_STREQ(g_injuryTypes[0]->m_name, c.firstName) << c.text;
        EXPECT_EQ(g_injuryTypes[0]->m_situations[1], c.lastKeyOfFirst) << c.text;
    }
    // The table still holds the last case, a file of only a header, whose single entry must be
    // zero here too.
    EXPECT_EQ(g_injuryTypes[0]->m_penalty, 0);
    EXPECT_EQ(g_injuryTypes[0]->m_maxDays, 0);
}

// A damaged penalty stays a share of a player's effectiveness.
TEST_F(InjuryFile, PenaltiesAreHeldToAHundredPercent) {
    // The third value does not fit in 32 bits; it has to end at 100 and not wrap round to some
    // other number.
    Write("H\nA,250,1,7,1,\nB,-5,1,7,1,\nC,99999999999,1,7,1,\nD,40,1,7,1,\n");
    LoadInjuryTypes();
    ASSERT_EQ(g_injuryTypes.GetSize(), 4);
    const int expected[] = {100, 0, 100, 40};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g_injuryTypes[i]->m_penalty, expected[i]) << i;
}

TEST_F(InjuryFile, MissingFileEmptiesTheTable) {
    Write("H\nA,1,1,1,1,\n");
    LoadInjuryTypes();
    // Makes sure there is something in the table for the second load to empty.
    ASSERT_EQ(g_injuryTypes.GetSize(), 1);
    std::filesystem::remove(m_temp.Path() + "/injury.txt");
    LoadInjuryTypes();
    EXPECT_EQ(g_injuryTypes.GetSize(), 0);
}

TEST_F(InjuryFile, LongNameIsCutToItsField) {
    Write("H\n" + std::string(80, 'N') + ",1,1,1,1,\n");
    LoadInjuryTypes();
    ASSERT_EQ(g_injuryTypes.GetSize(), 1);
    // Built with an explicit length, so the comparison does not depend on a closing zero inside
    // the field.
    EXPECT_EQ(std::string(g_injuryTypes[0]->m_name, 50), std::string(50, 'N'));
}

// The list that comes with the program gives the game's injury roll a kind for
// every situation key and every length it can draw.
TEST_F(InjuryFile, ShippedListCoversEveryRoll) {
    const std::filesystem::path root = TREBANE_SOURCE_DIR;
    std::ifstream in(root / "assets" / "injury.txt", std::ios::binary);
    ASSERT_TRUE(in.good());
    Write(std::string(std::istreambuf_iterator<char>(in), {}));
    LoadInjuryTypes();
    ASSERT_GT(g_injuryTypes.GetSize(), 20);
    // Counts the kinds whose range of days includes the given length and that list the key. The
    // break counts a kind once even if it lists the key twice.
    auto candidates = [](int key, int days) {
        int n = 0;
        for (int i = 0; i < g_injuryTypes.GetSize(); ++i) {
            CInjuryType* t = g_injuryTypes[i];
            if (t->m_minDays > days || days > t->m_maxDays) continue;
            for (int s : t->m_situations)
                if (s == key) {
                    ++n;
                    break;
                }
        }
        return n;
    };
    for (int key = 1; key <= 8; ++key) {
        // Each key needs a kind for every length from 2 to 70 and for 255; 254 is asked of key 7
        // alone.
        for (int days = 2; days <= 70; ++days) EXPECT_GT(candidates(key, days), 0) << key << " " << days;
        EXPECT_GT(candidates(key, 255), 0) << key;
    }
    EXPECT_GT(candidates(7, 254), 0);
    for (int i = 0; i < g_injuryTypes.GetSize(); ++i) {
        CInjuryType* t = g_injuryTypes[i];
        EXPECT_EQ(t->m_number, i + 1);
        EXPECT_GT(t->m_name[0], ' ');
        EXPECT_LE(t->m_minDays, t->m_maxDays);
        EXPECT_TRUE(t->m_penalty >= 0 && t->m_penalty <= 30);
    }
}
