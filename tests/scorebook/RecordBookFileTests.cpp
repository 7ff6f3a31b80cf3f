/*
 * Pins down the layout of records.dat by saving a book and looking at the raw bytes, or by loading
 * it back. The fixture points the global folder names at a temporary folder, and these must be set
 * before Save or Load runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/Globals.h"
#include "records/RecordBook.h"
#include "scorebook/RecordCheck.h"
#include "tests/support/TempFolder.h"
#include "ui/helpers/Helpers.h"

namespace {

class RecordBookFile : public ::testing::Test {
protected:
    // Being a member, the folder exists before SetUp and is removed after TearDown.
    TempFolder folder;
    void SetUp() override {
        std::filesystem::create_directories("LG");
        g_appFolder = CString(folder.Path().c_str()) + "\\";
        g_leagueFolder = "LG";
    }
    void TearDown() override {
        g_appFolder = "";
        g_leagueFolder = "";
    }
    // A missing file gives an empty vector, so the size checks fail instead of reading stray
    // bytes.
    static std::vector<unsigned char> FileBytes() {
        std::ifstream in("LG/records.dat", std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(RecordBookFile, NewBookSavesAllZerosAtItsFullSize) {
    CRecordBook book;
    book.Save();
    std::vector<unsigned char> bytes = FileBytes();
    // An entry takes 96 bytes: 2 sub-leagues of 47 entries make 9024, and 40 teams of 35 entries
    // add 134400.
    ASSERT_EQ(bytes.size(), 143424u);
    for (unsigned char b : bytes) ASSERT_EQ(b, 0);
}

TEST_F(RecordBookFile, EntriesLieAtTheirOffsets) {
    CRecordBook book;
    book.m_leagueRecords[1][REC_GAME_PITCHER_WALKS].m_value = 0x11223344;
    book.m_teamRecords[0][REC_AT_BATS].m_year = 2001;
    book.m_teamRecords[39][REC_GAME_PITCHER_WALKS].m_holderId = 77;
    book.m_leagueRecords[0][REC_BATTING_AVERAGE].m_average = 0.5;
    book.Save();
    std::vector<unsigned char> bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 143424u);
    // The second sub-league starts at 47 * 96 = 4512. The value is stored low byte first, so 0x44
    // leads and 0x11 comes fourth.
    EXPECT_EQ(bytes[4512 + 34 * 96], 0x44);
    EXPECT_EQ(bytes[4512 + 34 * 96 + 3], 0x11);
    EXPECT_EQ(bytes[9024 + 2 * 96 + 84], 2001 & 0xFF);
    // This is the last entry of the last team, with the holder's id 88 bytes into it.
    EXPECT_EQ(bytes[143424 - 96 + 88], 77);
    EXPECT_EQ(bytes[8 + 7], 0x3F);  // 0.5 as an IEEE double, high byte
}

TEST_F(RecordBookFile, FullNameFieldHasNoTerminatorAndReadsBackBounded) {
    CRecordBook book;
    CRecordEntry& e = book.m_leagueRecords[0][REC_HITS];
    // Of the 52 letters 40 fit: A to Z and then a to n.
    CopyToField("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", e.m_holderName, 40);
    CopyToField("Twenty Characters Ci", e.m_teamName, 20);
    e.m_day = 7;
    e.m_month = 6;
    e.m_year = 2001;
    book.Save();
    CRecordBook back;
    back.Load();
    const CRecordEntry& b = back.m_leagueRecords[0][REC_HITS];
    EXPECT_EQ(FieldText(b.m_holderName, 40), CString("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn"));
    EXPECT_EQ(FieldText(b.m_teamName, 20), CString("Twenty Characters Ci"));
    EXPECT_EQ(b.m_day, 7);
    EXPECT_EQ(b.m_month, 6);
    EXPECT_EQ(b.m_year, 2001);
}

TEST_F(RecordBookFile, MissingFileLeavesTheBookAndShortFileFillsItsStart) {
    CRecordBook book;
    book.m_leagueRecords[0][0].m_value = 9;
    book.m_teamRecords[39][34].m_value = 5;
    book.Load();  // no file yet
    EXPECT_EQ(book.m_leagueRecords[0][0].m_value, 9);
    {
        std::ofstream out("LG/records.dat", std::ios::binary);
        // These 100 bytes cover the first entry and 4 bytes of the second; whatever lies beyond
        // keeps its value. The stream closes with its block, so the bytes are written before Load
        // reads them.
        std::vector<char> bytes(100, 0);
        bytes[0] = 3;
        out.write(bytes.data(), bytes.size());
    }
    book.Load();
    EXPECT_EQ(book.m_leagueRecords[0][0].m_value, 3);
    EXPECT_EQ(book.m_teamRecords[39][34].m_value, 5);
    book.Save();
    EXPECT_EQ(FileBytes().size(), 143424u);
}

TEST(RecordBookBlocks, TeamNumbersOutsideTheBookHaveNoBlock) {
    CRecordBook book;
    EXPECT_EQ(book.TeamBlock(0), nullptr);
    EXPECT_EQ(book.TeamBlock(41), nullptr);
    // Valid team numbers run from 1 to 40 and map to rows 0 to 39.
    EXPECT_EQ(book.TeamBlock(40), &book.m_teamRecords[39]);
    EXPECT_EQ(book.SubLeagueBlock(2), nullptr);
}
