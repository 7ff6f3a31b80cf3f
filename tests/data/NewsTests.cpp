#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "data/League.h"
#include "data/News.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/SaveUnit.h"
#include "tests/support/TempFolder.h"

namespace {

class NewsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        g_appFolder = CString(m_temp.Path().c_str()) + "\\";
        g_leagueFolder = "N.LG";
        std::filesystem::create_directories(m_temp.Path() + "/N.LG/NEWS");
        g_league = &m_league;
        m_league.m_currentDay = 5;
        m_league.m_weekday = 7;
        m_league.m_month = 3;
        m_league.m_dayOfMonth = 25;
        m_league.m_year = 2001;
    }
    void TearDown() override {
        g_league = nullptr;
        g_appFolder = "";
        g_leagueFolder = "";
    }
    std::string Read(const char* name) {
        std::ifstream in(m_temp.Path() + "/N.LG/NEWS/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TempFolder m_temp;
    CLeague m_league;
};

}  // namespace

TEST_F(NewsFolder, OneHeadingPerDayPerFile) {
    g_league->AppendNews("1 First");
    g_league->AppendNews("1 Second");
    g_league->AppendTransactionNews("1 Signed");
    EXPECT_EQ(Read("lnews.txt"), "~\n\n6 Sunday 3/25/2001 :\n1 First\n1 Second\n");
    // The transactions keep their own memo.
    EXPECT_EQ(Read("ltrans.txt"), "~\n\n6 Sunday 3/25/2001 :\n1 Signed\n");
    EXPECT_EQ(g_league->m_lastNewsDay, 5);
    EXPECT_EQ(g_league->m_lastTransactionNewsDay, 5);
    EXPECT_EQ(g_league->m_lastInjuryNewsDay, 0);

    m_league.m_currentDay = 6;
    m_league.m_weekday = 1;
    m_league.m_dayOfMonth = 26;
    g_league->AppendNews("1 Next");
    EXPECT_EQ(Read("lnews.txt"),
              "~\n\n6 Sunday 3/25/2001 :\n1 First\n1 Second\n~\n\n6 Monday 3/26/2001 :\n1 Next\n");
    g_league->AppendInjuryNews("1 Hurt");
    EXPECT_EQ(Read("linj.txt"), "~\n\n6 Monday 3/26/2001 :\n1 Hurt\n");
}

TEST_F(NewsFolder, PlainFilesGetNoHeading) {
    struct Case {
        void (*append)(const CString&);
        const char* file;
    };
    const Case cases[] = {
        {AppendNoHitterList, "lnohit.txt"},         {AppendThreeHomerGameList, "l3hr.txt"},
        {AppendSixHitGameList, "l6h.txt"},          {AppendFifteenStrikeoutList, "l15k.txt"},
        {AppendFiftyHomerSeasonList, "l50hr.txt"},  {AppendTwentyWinSeasonList, "l20w.txt"},
    };
    for (const Case& c : cases) {
        c.append("3 A line");
        c.append("3 Another");
        EXPECT_EQ(Read(c.file), "3 A line\n3 Another\n") << c.file;
    }
    g_league->AppendHistory("5 Champions");
    EXPECT_EQ(Read("lhistory.txt"), "5 Champions\n");
    EXPECT_EQ(g_league->m_lastNewsDay, 0);
}

TEST_F(NewsFolder, FailedOpenKeepsTheMemoForTheNextTry) {
    std::filesystem::remove_all(m_temp.Path() + "/N.LG/NEWS");
    g_league->AppendNews("1 Lost");
    EXPECT_EQ(g_league->m_lastNewsDay, 0);
    std::filesystem::create_directories(m_temp.Path() + "/N.LG/NEWS");
    g_league->AppendNews("1 Kept");
    EXPECT_EQ(Read("lnews.txt"), "~\n\n6 Sunday 3/25/2001 :\n1 Kept\n");
}

// Inside a save, a day's lines wait in memory and reach their files in a
// few calls when the save ends, not one call a line; whatever opens a news
// file meanwhile finds every line in it, and a file emptied for a new season
// keeps none of the lines added before.
TEST_F(NewsFolder, ASavesLinesReachTheirFilesAtItsEndOrWhenTheFileIsOpened) {
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    g_league->AppendNews("1 First");
    g_league->AppendTransactionNews("1 Signed");
    EXPECT_EQ(Read("lnews.txt"), "") << "a line written at once";
    EXPECT_EQ(Read("ltrans.txt"), "") << "a line written at once";

    // The news screen reads the file, spelt its own way.
    const std::string day = "~\n\n6 Sunday 3/25/2001 :\n";
    FILE* shown = FileOpen(LeagueFilePath("news\\LNEWS.TXT"), "rt");
    ASSERT_NE(shown, nullptr);
    char text[256] = {};
    EXPECT_EQ(std::fread(text, 1, sizeof text - 1, shown), day.size() + 8);
    std::fclose(shown);
    EXPECT_EQ(std::string(text), day + "1 First\n");

    // A new season empties the file: the lines before go with it.
    g_league->AppendNews("1 Second");
    EmptyLeagueFiles({"news\\lnews.txt"});
    g_league->AppendNews("1 Third");
    ASSERT_TRUE(EndSaveUnit());
    EXPECT_EQ(Read("lnews.txt"), "1 Third\n");
    EXPECT_EQ(Read("ltrans.txt"), day + "1 Signed\n");
}

// However the program comes to a news file inside a save (its length, its
// bytes, a copy of it, or a page written over it), it finds the lines the
// save has added to it so far, as it would had each gone to the disk at once.
TEST_F(NewsFolder, EveryWayToAFileInsideASaveFindsTheLinesAddedToIt) {
    const std::string day = "~\n\n6 Sunday 3/25/2001 :\n", lines = day + "1 First\n";
    const CString path = LeagueFilePath("news\\LNEWS.TXT");
    struct Case {
        const char* way;
        std::string (*look)(const CString& path);
        std::string wanted;
    };
    const Case cases[] = {
        {"its length",
         [](const CString& p) { return std::to_string(FileLength(p)); }, std::to_string(lines.size())},
        {"its bytes",
         [](const CString& p) {
             CFile file;
             std::string bytes(256, '\0');
             if (!file.Open(p, CFile::modeRead | CFile::typeBinary)) return std::string("not opened");
             bytes.resize(file.Read(bytes.data(), static_cast<unsigned>(bytes.size())));
             return std::to_string(file.GetLength()) + " " + bytes;
         },
         std::to_string(lines.size()) + " " + lines},
        {"a copy of it",
         [](const CString& p) {
             const CString copy = g_appFolder + "copy.txt";
             if (!CopyFileTo(p, copy, false)) return std::string("not copied");
             std::string bytes(256, '\0');
             FILE* file = FileOpen(copy, "rb");
             if (!file) return std::string("no copy");
             bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
             std::fclose(file);
             return bytes;
         },
         lines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        std::filesystem::remove(m_temp.Path() + "/N.LG/NEWS/lnews.txt");
        m_league.m_lastNewsDay = 0;
        BeginSaveUnit(g_appFolder + g_leagueFolder);
        g_league->AppendNews("1 First");
        EXPECT_EQ(c.look(path), c.wanted);
        g_league->AppendNews("1 Second");
        ASSERT_TRUE(EndSaveUnit());
        EXPECT_EQ(Read("lnews.txt"), lines + "1 Second\n");
    }

    // A page written over the file keeps none of the lines added before it.
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    g_league->AppendNews("1 Third");
    FILE* page = FileOpenRewrite(path);
    ASSERT_NE(page, nullptr);
    std::fputs("5 Anew\n", page);
    EXPECT_TRUE(FileCloseRewrite(page));
    g_league->AppendNews("1 Fourth");
    ASSERT_TRUE(EndSaveUnit());
    EXPECT_EQ(Read("lnews.txt"), "5 Anew\n1 Fourth\n");
}

// A line of an earlier day (a move whose lines reach this copy after it
// ended that day) stands under that day's heading, among the days as they
// stand, in the file's order of days: after the lines the day holds, or
// under a heading of its own before the first later day's. The calendar
// counts back across a month's end; inside a save the line of today the
// save added first stays after the earlier days.
TEST_F(NewsFolder, ALineOfAnEarlierDayStandsUnderThatDaysHeading) {
    const std::string friday = "~\n\n6 Friday 3/29/2001 :\n1 A\n", sunday = "~\n\n6 Sunday 3/31/2001 :\n1 B\n";
    struct Case {
        int day;
        const char* lines;
        int memo;  // the league's transactions memo after
    };
    const Case cases[] = {
        {3, "~\n\n6 Friday 3/29/2001 :\n1 A\n1 New\n1 Two\n~\n\n6 Sunday 3/31/2001 :\n1 B\n", 5},
        {4, "~\n\n6 Friday 3/29/2001 :\n1 A\n~\n\n6 Saturday 3/30/2001 :\n1 New\n1 Two\n~\n\n6 Sunday 3/31/2001 :\n1 B\n", 5},
        {5, "~\n\n6 Friday 3/29/2001 :\n1 A\n~\n\n6 Sunday 3/31/2001 :\n1 B\n1 New\n1 Two\n", 5},
        {6, "~\n\n6 Friday 3/29/2001 :\n1 A\n~\n\n6 Sunday 3/31/2001 :\n1 B\n~\n\n6 Monday 4/1/2001 :\n1 New\n1 Two\n", 6},
        {7, "~\n\n6 Friday 3/29/2001 :\n1 A\n~\n\n6 Sunday 3/31/2001 :\n1 B\n~\n\n6 Tuesday 4/2/2001 :\n1 New\n1 Two\n", 7},
        {0, "~\n\n6 Friday 3/29/2001 :\n1 A\n~\n\n6 Sunday 3/31/2001 :\n1 B\n~\n\n6 Tuesday 4/2/2001 :\n1 New\n1 Two\n", 7},
    };
    m_league.m_currentDay = 7;
    m_league.m_weekday = 2;
    m_league.m_month = 4;
    m_league.m_dayOfMonth = 2;
    for (const Case& c : cases) {
        std::ofstream(m_temp.Path() + "/N.LG/NEWS/ltrans.txt", std::ios::binary | std::ios::trunc) << friday + sunday;
        m_league.m_lastTransactionNewsDay = 5;
        WriteNewsLinesOfDay("NEWS\\ltrans.txt", c.day, {"1 New", "1 Two"}, &m_league.m_lastTransactionNewsDay);
        EXPECT_EQ(Read("ltrans.txt"), c.lines) << "day " << c.day;
        EXPECT_EQ(m_league.m_lastTransactionNewsDay, c.memo) << "day " << c.day;
    }
    // A page with none of the days.
    std::filesystem::remove(m_temp.Path() + "/N.LG/NEWS/ltrans.txt");
    m_league.m_lastTransactionNewsDay = 0;
    WriteNewsLinesOfDay("NEWS\\ltrans.txt", 3, {"1 New"}, &m_league.m_lastTransactionNewsDay);
    EXPECT_EQ(Read("ltrans.txt"), "~\n\n6 Friday 3/29/2001 :\n1 New\n");
    EXPECT_EQ(m_league.m_lastTransactionNewsDay, 3);

    std::ofstream(m_temp.Path() + "/N.LG/NEWS/ltrans.txt", std::ios::binary | std::ios::trunc) << friday;
    m_league.m_lastTransactionNewsDay = 3;
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    g_league->AppendTransactionNews("1 Today");
    WriteNewsLinesOfDay("NEWS\\ltrans.txt", 5, {"1 Late"}, &m_league.m_lastTransactionNewsDay);
    g_league->AppendTransactionNews("1 Later");
    ASSERT_TRUE(EndSaveUnit());
    EXPECT_EQ(Read("ltrans.txt"), friday + "~\n\n6 Sunday 3/31/2001 :\n1 Late\n~\n\n6 Tuesday 4/2/2001 :\n1 Today\n1 Later\n");
    EXPECT_EQ(m_league.m_lastTransactionNewsDay, 7);
}
