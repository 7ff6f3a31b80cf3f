/*
 * Checks the padding helpers for report columns and link openings, then the two pages drawn from
 * the schedule: recent box scores and upcoming games. The page tests store days and games, set the
 * current day and box score count on g_league, call a writer and read the report file back line by
 * line. Both writers fill the same report file, so its lines must be read before the next writer
 * runs.
 */
#include <gtest/gtest.h>

#include <climits>

#include <cstdio>

#include "data/Globals.h"
#include "data/Schedule.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/SaveUnit.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "data/Team.h"
#include "reports/SchedulePages.h"
#include "tests/reports/ReportsTestSupport.h"
#include "tests/support/CallerSave.h"

namespace {

// The width is a minimum: "7" at width 3 gains two blanks in front, while "1234" comes back whole.
// A width of zero or below adds nothing.
TEST(ColumnHelpers, PadLeftRightJustifiesAndNeverCuts) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"7", 3, "  7"}, {"1234", 3, "1234"}, {"", 2, "  "}, {"ab", 0, "ab"}, {"ab", -4, "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(PadLeft(c.text, c.width)), c.expected) << c.text << " " << c.width;
}

// PadRight changes the string it is given. "Smith" has 5 characters and gets 3 blanks to reach 8.
TEST(ColumnHelpers, PadRightLeftJustifiesInPlaceAndNeverCuts) {
    CString name = "Smith";
    PadRight(name, 8);
    EXPECT_EQ(std::string(name), "Smith   ");
    CString longName = "Abcdefghijkl";
    PadRight(longName, 10);
    EXPECT_EQ(std::string(longName), "Abcdefghijkl");
}

// The width counts the \xA7 byte and the target but not the dollar: 1 + 5 for "7.htm" leaves 4
// blanks up to 10, and "box12.htm" fills it exactly. The literals are split after \xA7 because a
// hex escape takes in the hex digits behind it, here the 7 or the b.
TEST(ColumnHelpers, LinkOpeningPadsTheTargetBeforeTheDollar) {
    EXPECT_EQ(std::string(LinkOpening("7.htm", 10)), "\xA7" "7.htm    $");
    EXPECT_EQ(std::string(LinkOpening("box12.htm", 10)), "\xA7" "box12.htm$");
    EXPECT_EQ(std::string(LinkOpening("box7.htm", 10)), "\xA7" "box7.htm $");
}

class SchedulePages : public ::testing::Test {
protected:
    ReportsLeague league;

    // Empties the day's game slots as well as setting its date, so it must come before SetGame for
    // the same day.
    void SetDay(int n, int weekday, int month, int dayOfMonth, int year) {
        CScheduleDay day;
        day.Load(n);
        for (auto& g : day.m_games) g = {};
        day.m_weekday = weekday;
        day.m_month = month;
        day.m_dayOfMonth = dayOfMonth;
        day.m_year = year;
        InCallerSave([&] { day.Save(n); });
    }
    // Loads the stored day first, so its date and other slots are kept. Teams and runs are cut to
    // 8 bits: 256 would become 0.
    void SetGame(int n, int slot, int id, int visitor, int home, int vRuns, int hRuns, bool played) {
        CScheduleDay day;
        day.Load(n);
        CScheduledGame& g = day.m_games[slot];
        g.m_gameId = id;
        g.m_visitorTeam = static_cast<uint8_t>(visitor);
        g.m_homeTeam = static_cast<uint8_t>(home);
        g.m_visitorRuns = static_cast<uint8_t>(vRuns);
        g.m_homeRuns = static_cast<uint8_t>(hRuns);
        g.m_played = played ? 1 : 0;
        InCallerSave([&] { day.Save(n); });
    }
    std::string Name(int team) { return std::string(GetTeamName(team)); }
};

// From current day 100 a count of 7 covers days 99 back to 92: eight headings, though the title
// says 7. The current day itself is not listed.
TEST_F(SchedulePages, BoxScoresListEightDaysNewestFirstWithBoxAndLogLinks) {
    g_league->m_currentDay = 100;
    g_league->m_htmlBoxScoreDays = 7;
    std::memset(g_league->m_htmlFolder, 0, sizeof g_league->m_htmlFolder);
    const std::string site = league.ProgramFolder() + "/site/";  // made below
    ASSERT_TRUE(CreateFolder((league.ProgramFolder() + "/site").c_str()));
    CopyToField(static_cast<const char*>(g_appFolder + "site\\"), g_league->m_htmlFolder, 40);
    // Day 99 becomes 7/4 and day 92 becomes 7/-3 (92 - 95); the headings print the stored numbers
    // as they are.
    for (int d = 92; d <= 99; ++d) SetDay(d, (d % 7) + 1, 7, d - 95, 2001);
    SetGame(99, 0, 7, 1, 2, 3, 4, true);
    SetGame(99, 1, 12, 3, 4, 10, 2, true);
    SetGame(99, 2, 13, 3, 4, 0, 0, false);
    {
        // Written as a game's day writes its box score.
        CCallerSave save;
        // The file is written and closed while save exists, and the block ends before
        // WriteBoxScoresPage reads the text.
        NoteSideFile(g_appFolder + g_leagueFolder + "\\box\\box7.txt", true);
        FILE* box = FileOpen(g_appFolder + g_leagueFolder + "\\box\\box7.txt", "w");
        ASSERT_NE(box, nullptr);
        fputs("3  Final <score>\n", box);
        fclose(box);
    }
    WriteBoxScoresPage();
    const auto lines = league.ReportLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "2  BOX SCORES, LAST 7 DAYS");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "~");
    EXPECT_EQ(lines[3], "");
    std::vector<std::string> headings;
    for (const auto& l : lines)
        if (l.rfind("6  ", 0) == 0) headings.push_back(l);
    ASSERT_EQ(headings.size(), 8u);
    EXPECT_EQ(headings[0], "6  " + std::string(WeekdayName(99 % 7 + 1)) + ", 7/4/2001");
    EXPECT_EQ(headings[7], "6  " + std::string(WeekdayName(92 % 7 + 1)) + ", 7/-3/2001");
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[4], "");
    // A played game gives a box line and then a log line, in slot order, with the visitor before
    // the @.
    EXPECT_EQ(lines[6], "\xA7" "box7.htm $   " + Name(1) + " 3 @ " + Name(2) + " 4\xA7");
    EXPECT_EQ(lines[7], "\xA7" "log7.htm $    (Game Log)\xA7");
    EXPECT_EQ(lines[8], "\xA7" "box12.htm$   " + Name(3) + " 10 @ " + Name(4) + " 2\xA7");
    EXPECT_EQ(lines[9], "\xA7" "log12.htm$    (Game Log)\xA7");
    EXPECT_EQ(lines[10], "");  // the unplayed game is not listed; the next day follows
    // Each listed game gets its two pages, also without a source file; text is escaped.
    const std::string page = FileText(site + "box7.htm");
    EXPECT_NE(page.find("Final &lt;score&gt;"), std::string::npos);
    EXPECT_TRUE(FileExists(static_cast<const char*>(g_appFolder + "site\\log12.htm")));
    EXPECT_FALSE(FileExists(static_cast<const char*>(g_appFolder + "site\\box13.htm")));
}

// Days 10 to 20 make eleven headings, the current day included. Only days 10 and 11 have games
// here; a day without any still gets its heading.
TEST_F(SchedulePages, UpcomingScheduleListsElevenDaysAndOnlyUnplayedGames) {
    g_league->m_currentDay = 10;
    for (int d = 10; d <= 20; ++d) SetDay(d, 1, 4, d, 2001);
    SetGame(10, 0, 50, 1, 2, 5, 1, true);
    SetGame(10, 1, 51, 3, 4, 0, 0, false);
    SetGame(11, 0, 5000, 0, 0, 0, 0, false);
    WriteUpcomingSchedulePage();
    const auto lines = league.ReportLines();
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "2  UPCOMING SCHEDULE NEXT 10 DAYS");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "6  Monday, 4/10/2001");
    // Game 50 in slot 0 is already played, so game 51 from slot 1 comes first under the heading.
    EXPECT_EQ(lines[6], "   " + Name(3) + " @ " + Name(4) + " ");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "6  Monday, 4/11/2001");
    EXPECT_EQ(lines[9], "   TREBANE ALLSTAR GAME");
    int headings = 0;
    for (const auto& l : lines) headings += l.rfind("6  ", 0) == 0;
    EXPECT_EQ(headings, 11);
}

TEST_F(SchedulePages, EachWriterReplacesTheReportAndAMissingFileKeepsTheOldOne) {
    g_league->m_currentDay = 10;
    WriteUpcomingSchedulePage();
    g_league->m_htmlBoxScoreDays = 0;
    WriteBoxScoresPage();
    auto lines = league.ReportLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "2  BOX SCORES, LAST 0 DAYS");
    for (const auto& l : lines) EXPECT_EQ(l.find("UPCOMING"), std::string::npos);
    // A report file that cannot be opened for writing: the writer leaves what is there.
    std::remove(ResolvePath(ReportFilePath()).c_str());
    // A folder under the report's own name makes opening it for writing fail. The file has to be
    // removed first, since the two cannot share a name.
    ASSERT_TRUE(CreateFolder(static_cast<const char*>(ReportFilePath())));
    WriteUpcomingSchedulePage();
    EXPECT_TRUE(IsFolder(static_cast<const char*>(ReportFilePath())));
}

TEST_F(SchedulePages, DaysOutsideTheScheduleShowAnEmptyHeading) {
    // Past the schedule's last day and before its first, a day reads as an empty record.
    g_league->m_currentDay = 364;
    WriteUpcomingSchedulePage();
    auto lines = league.ReportLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "6  , 0/0/0");
    g_league->m_currentDay = 3;
    g_league->m_htmlBoxScoreDays = 7;
    std::memset(g_league->m_htmlFolder, 0, sizeof g_league->m_htmlFolder);
    WriteBoxScoresPage();
    lines = league.ReportLines();
    int empty = 0;
    for (const auto& l : lines) empty += l == "6  , 0/0/0";
    // Eight days run from 2 back to -5, and only days 2 and 1 lie in the schedule.
    EXPECT_EQ(empty, 6);  // days 0 down to -5
    // However many days the league holds, the page goes back no further than
    // the schedule's 365: a count of two thousand million would write the
    // report file without end.
    for (const int days : {365, 366, 100000, INT_MAX}) {
        // Each count ends at 365, which gives 366 headings from day 2 back to -363. INT_MAX is
        // tried too because adding the extra day to it would overflow an int.
        g_league->m_htmlBoxScoreDays = days;
        WriteBoxScoresPage();
        lines = league.ReportLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "2  BOX SCORES, LAST 365 DAYS") << days;
        empty = 0;
        for (const auto& l : lines) empty += l == "6  , 0/0/0";
        EXPECT_EQ(empty, 364) << days;  // days 0 down to -363
    }
}

}  // namespace
