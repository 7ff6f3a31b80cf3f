/*
 * Pins the byte layout of the record book and what Load and Save do when the file is longer than
 * the book, absent or damaged. The layout test works on the types alone; the others run a book
 * over LG/records.dat and compare fields in memory with bytes on disk. The sizes hang together:
 * 143424 bytes are 1494 entries of 96.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/Globals.h"
#include "records/RecordBook.h"
#include "tests/data/LayoutCheck.h"
#include "tests/data/RecordLayoutCheck.h"
#include "tests/support/TempFolder.h"

namespace {

class RecordBookData : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override {
        // The tests open LG/records.dat by a relative path, so they count on the working directory
        // being the folder that g_appFolder names.
        std::filesystem::create_directories("LG");
        g_appFolder = CString(folder.Path().c_str()) + "\\";
        g_leagueFolder = "LG";
    }
    void TearDown() override {
        g_appFolder = "";
        g_leagueFolder = "";
    }
    static std::vector<unsigned char> FileBytes() {
        std::ifstream in("LG/records.dat", std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST(RecordBookLayout, EveryFieldOfAnEntryAtItsOffset) {
// Passes on the member's real size and a lambda that fills only that member with 0xA5. The offsets
// leave no gap: the 40-byte holder name at 16 ends at 56, where the team name starts.
#define ENTRY_FIELD_AT(member, offset)                                                                        \
    ExpectSentinelAt<CRecordEntry>(#member, RECORD_ENTRY_SIZE, offset, static_cast<int>(sizeof(CRecordEntry::member)), \
                                   [](CRecordEntry& r) { std::memset(&r.member, 0xA5, sizeof r.member); })
    ENTRY_FIELD_AT(m_value, 0);
    ENTRY_FIELD_AT(m_reserved1, 4);
    ENTRY_FIELD_AT(m_average, 8);
    ENTRY_FIELD_AT(m_holderName, 16);
    ENTRY_FIELD_AT(m_teamName, 56);
    ENTRY_FIELD_AT(m_day, 76);
    ENTRY_FIELD_AT(m_month, 80);
    ENTRY_FIELD_AT(m_year, 84);
    ENTRY_FIELD_AT(m_holderId, 88);
    ENTRY_FIELD_AT(m_gameOrder, 92);
#undef ENTRY_FIELD_AT
    layoutcheck::ExpectLayoutTilesRecord<CRecordEntry>(96);
    layoutcheck::ExpectLayoutTilesRecord<CRecordBook>(143424);
    // Reserved bytes and anything else a file holds come back unchanged.
    layoutcheck::ExpectBytesRoundTrip<CRecordBook>(143424, 17);
}

TEST_F(RecordBookData, LongerFileKeepsItsTailAndLoadsItsStart) {
    {
        std::vector<char> bytes(143424 + 50, 0);
        bytes[96 + 84] = 0x07;   // year of entry 1 of the first sub-league block
        bytes[143424] = 0x5A;    // beyond the book
        bytes[143424 + 49] = 0x5B;
        std::ofstream out("LG/records.dat", std::ios::binary);
        out.write(bytes.data(), bytes.size());
    }
    CRecordBook book;
    book.Load();
    EXPECT_EQ(book.m_leagueRecords[0][REC_ROOKIE_AVERAGE].m_year, 7);
    book.m_teamRecords[39][34].m_value = 3;
    book.Save();
    std::vector<unsigned char> bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 143424u + 50);
    EXPECT_EQ(bytes[143424 - 96], 3);  // entry 34 of team 40: the book's last 96 bytes
    EXPECT_EQ(bytes[143424], 0x5A);
    EXPECT_EQ(bytes[143424 + 49], 0x5B);
}

TEST_F(RecordBookData, SaveWithoutALeagueFolderCreatesNothing) {
    g_leagueFolder = "NOFOLDER";
    CRecordBook book;
    book.m_leagueRecords[0][0].m_value = 1;
    book.Save();
    // With no file to read, Load keeps the 1 that is in memory.
    book.Load();
    EXPECT_EQ(book.m_leagueRecords[0][0].m_value, 1);
    EXPECT_FALSE(std::filesystem::exists("NOFOLDER"));
}

// A record book with a value out of its range is not taken: the book in
// memory stays as it was.
TEST_F(RecordBookData, DamagedFileLeavesTheBookAsItWas) {
    struct Case {
        const char* damage;
        int at;
        std::vector<unsigned char> bytes;
    };
    // Each offset hits one field. 96 * 3 + 3 is the top byte of entry 3's count, so 0xFF makes it
    // negative; 9024 is 94 * 96, so 9024 + 76 is the day of entry 94; 0x10, 0x27 is 0x2710 low
    // byte first, or 10000; 143424 - 8 is the last entry's holder id, which becomes 0x8000, or
    // 32768.
    const Case cases[] = {
        {"a count below 0", 96 * 3 + 3, {0xFF}},
        {"an average of infinity", 8, {0, 0, 0, 0, 0, 0, 0xF0, 0x7F}},
        {"a day of 32", 9024 + 76, {32}},
        {"a year of 10000", 96 + 84, {0x10, 0x27}},
        {"a holder beyond the ids", 143424 - 8, {0, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        std::vector<char> bytes(143424, 0);
        std::copy(c.bytes.begin(), c.bytes.end(), bytes.begin() + c.at);
        // The temporary stream closes at the end of this statement, before Load runs.
        std::ofstream("LG/records.dat", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        CRecordBook book;
        // A value the file does not hold, so a partly taken file would show.
        book.m_leagueRecords[1][REC_HITS].m_value = 250;
        EXPECT_FALSE(book.Load());
        EXPECT_EQ(book.m_leagueRecords[1][REC_HITS].m_value, 250);
        for (const CRecordEntry& e : book.m_leagueRecords[0].m_entries) EXPECT_EQ(e.m_value, 0);
    }
}
