/*
 * Checks the text report of the record book line by line. A test shapes the league with League,
 * may save a CRecordBook, then calls WriteRecordBookReport and reads report.txt back as lines. The
 * indices come from fixed block sizes: 2 lines of title, 48 for a sub-league and 26 for a team, so
 * one added line shifts those after it. The records come from the saved file, so a book must be
 * saved before the report is written.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Team.h"
#include "records/RecordBook.h"
#include "records/RecordBookReport.h"
#include "tests/support/TempFolder.h"
#include "ui/helpers/Helpers.h"

namespace {

class RecordBookReport : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override {
        std::filesystem::create_directories("LG/news");
        g_appFolder = CString(folder.Path().c_str()) + "\\";
        g_leagueFolder = "LG";
        g_league = new CLeague;
    }
    void TearDown() override {
        delete g_league;
        g_league = nullptr;
        g_appFolder = "";
        g_leagueFolder = "";
    }
    // Both names are set even for one sub-league, and team files are saved only for numbers 1 to
    // 40, whatever count is asked for.
    void League(int subLeagues, int teams) {
        g_league->m_subLeagueCount = static_cast<int16_t>(subLeagues);
        g_league->m_teamCount = static_cast<int16_t>(teams);
        std::strcpy(g_league->m_subLeagues[0].m_name, "Eastern League");
        std::strcpy(g_league->m_subLeagues[1].m_name, "Western League");
        for (int n = 1; n <= teams && n <= 40; ++n) {
            CTeam team;
            std::string name = "Team " + std::to_string(n);
            CopyToField(name.c_str(), team.m_city, 50);
            team.m_number = static_cast<uint8_t>(n);
            team.Save(n);
        }
    }
    // getline drops the newline, and a newline at the very end adds no empty line, so the size is
    // the number of printed lines.
    static std::vector<std::string> ReportLines() {
        std::ifstream in("report.txt", std::ios::binary);  // the program folder's
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Leaves m_average alone, so rates are set separately. The year comes before month and day
    // because season records need no full date.
    static void Set(CRecordEntry& e, int value, const char* name, const char* team, int year, int month = 0,
                    int day = 0) {
        e.m_value = value;
        CopyToField(name, e.m_holderName, 40);
        CopyToField(team, e.m_teamName, 20);
        e.m_year = year;
        e.m_month = month;
        e.m_day = day;
    }
};

}  // namespace

// 258 is 2 + 48 + 8 * 26. A sub-league's 48 lines are a blank, a tilde and a header, 16 batting
// lines, a blank and a header, 13 pitching lines, a blank and a header, and 12 single-game lines.
// A team's 26 are the same opening 3, 13 batting lines, a blank and a header, and 8 pitching
// lines.
TEST_F(RecordBookReport, OneSubLeagueAndEightTeamsMakeTheWholeFrame) {
    League(1, 8);
    WriteRecordBookReport();
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 258u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "6 RECORD BOOK :");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "~");
    EXPECT_EQ(lines[4], "6  Eastern League Batting Single Season Records :");
    EXPECT_EQ(lines[4 + 17], "");
    EXPECT_EQ(lines[4 + 18], "6  Eastern League Pitching Single Season Records :");
    EXPECT_EQ(lines[4 + 18 + 14], "");
    EXPECT_EQ(lines[4 + 18 + 15], "6  Eastern League Batting Single Game Records :");
    // The first team follows the sub-league's 48 lines.
    EXPECT_EQ(lines[50], "");
    EXPECT_EQ(lines[51], "~");
    EXPECT_EQ(lines[52], "6  Team 1 Batting Single Season Records :");
    EXPECT_EQ(lines[52 + 14], "");
    EXPECT_EQ(lines[52 + 15], "6  Team 1 Pitching Single Season Records :");
    EXPECT_EQ(lines[257], "3   K's in one Game : 0,  (0/0/0, )");
    // Team 8's block starts at 50 + 7 * 26 = 232 and its header is the third line, 234.
    EXPECT_EQ(lines[257 - 23], "6  Team 8 Batting Single Season Records :");
}

TEST_F(RecordBookReport, EmptyEntriesPrintTheirEmptyForms) {
    League(1, 1);
    WriteRecordBookReport();
    std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 50u);
    // An empty name still takes its place between the comma and the bracket, which leaves two
    // spaces.
    const std::vector<std::string> subLeagueBatting = {
        "3   Batting Average : .000,  (0, )", "3   Homeruns        : 0,  (0, )",
        "3   Runs Batted In  : 0,  (0, )",    "3   At Bats         : 0,  (0, )",
        "3   Hits            : 0,  (0, )",    "3   Doubles         : 0,  (0, )",
        "3   Triples         : 0,  (0, )",    "3   Runs            : 0,  (0, )",
        "3   Bases On Balls  : 0,  (0, )",    "3   Strikeouts      : 0,  (0, )",
        "3   Stolen Bases    : 0,  (0, )",    "3   Hitting Streak  : 0,  (0, )",
        "3   Rookie AVG      : .000,  (0, )", "3   Rookie Hits     : 0,  (0, )",
        "3   Rookie Homeruns : 0,  (0, )",    "3   Rookie RBI      : 0,  (0, )",
    };
    for (size_t i = 0; i < subLeagueBatting.size(); ++i) EXPECT_EQ(lines[5 + i], subLeagueBatting[i]);
    EXPECT_EQ(lines[23], "3   ERA             : 0.00,  (0, )");
    // This line stands in the pitching season table but carries a full date, since it is a
    // one-game record.
    EXPECT_EQ(lines[34], "3   BB's in one Game: 0,  (0/0/0, )");
    EXPECT_EQ(lines[38], "3   At Bats X-Innings : 0,  (0/0/0, )");
    EXPECT_EQ(lines[49], "3   Strikeouts        : 0,  (0/0/0, )");
}

TEST_F(RecordBookReport, RecordsPrintValueHolderDateAndTeam) {
    League(2, 2);
    {
        CRecordBook book;
        Set(book.m_leagueRecords[1][REC_GAME_RBI], 6, "Sam Carver", "Rivertown", 2001, 6, 7);
        Set(book.m_leagueRecords[1][REC_HOMERUNS], 54, "Sam Carver", "Rivertown", 2001);
        // 43 letters for a field of 40: the printed name ends at n.
        Set(book.m_leagueRecords[0][REC_HITS], 250, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopq", "Rivertown", 1999);
        book.m_leagueRecords[0][REC_BATTING_AVERAGE].m_average = 0.367;
        book.m_teamRecords[1][REC_ERA].m_average = 2.45;
        Set(book.m_teamRecords[1][REC_GAME_PITCHER_STRIKEOUTS], 19, "Al Ford", "Old Town", 1998, 9, 30);
        book.Save();
    }
    WriteRecordBookReport();
    std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(lines.size(), 2u + 48 * 2 + 26 * 2);
    EXPECT_EQ(lines[5], "3   Batting Average : .367,  (0, )");
    EXPECT_EQ(lines[9], "3   Hits            : 250, ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn (1999, Rivertown)");
    // The second sub-league's section follows the first.
    EXPECT_EQ(lines[52], "6  Western League Batting Single Season Records :");
    EXPECT_EQ(lines[54], "3   Homeruns        : 54, Sam Carver (2001, Rivertown)");
    // The single-game header comes 33 lines after the batting header (37 - 4 in the first
    // section), and RBI is the eighth line under it.
    EXPECT_EQ(lines[52 + 33 + 8], "3   RBI               : 6, Sam Carver (6/7/2001, Rivertown)");
    // Team 2's pitching table closes the report.
    EXPECT_EQ(lines[lines.size() - 9], "6  Team 2 Pitching Single Season Records :");
    EXPECT_EQ(lines[lines.size() - 8], "3   ERA             : 2.45,  (0, )");
    EXPECT_EQ(lines.back(), "3   K's in one Game : 19, Al Ford (9/30/1998, Old Town)");
}

TEST_F(RecordBookReport, ReadsTheSavedFileAndNeverWritesIt) {
    League(1, 1);
    // With no file to read, the report still comes out in full, with empty entries.
    WriteRecordBookReport();  // no records.dat
    EXPECT_FALSE(std::filesystem::exists("LG/records.dat"));
    EXPECT_EQ(ReportLines().size(), 2u + 48 + 26);
}

TEST_F(RecordBookReport, TeamsBeyondTheBooksBlocksAreLeftOut) {
    League(2, 40);
    // 43 teams still give only 40 blocks: 2 + 96 + 1040 = 1138 lines.
    g_league->m_teamCount = 43;
    WriteRecordBookReport();
    std::vector<std::string> lines = ReportLines();
    EXPECT_EQ(lines.size(), 2u + 48 * 2 + 26 * 40);
    EXPECT_EQ(lines[lines.size() - 24], "6  Team 40 Batting Single Season Records :");
}

TEST_F(RecordBookReport, NoReportFolderWritesNothing) {
    League(1, 1);
    // SetUp made this folder; the call must not make it again.
    std::filesystem::remove_all("LG/news");
    WriteRecordBookReport();
    EXPECT_FALSE(std::filesystem::exists("LG/news"));
}
