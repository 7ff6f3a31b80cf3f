/*
 * Drives the record-book screen by script: tests queue clicks and keys on a backend, run the
 * screen until Esc ends it, then look at buttons, pixels, the book in memory and records.dat. The
 * fields m_view, m_kind and m_team pick the page, and Draw rebuilds the buttons from them. Edits
 * change only m_recordBook; the file is written when the screen is destroyed, so tests that check
 * edits on disk delete the screen first. Input must be queued before Run, and a saved book must
 * exist before the screen is built.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Team.h"
#include "records/RecordBook.h"
#include "records/RecordBookReport.h"
#include "records/RecordBookScreen.h"
#include "tests/support/HeadlessScreen.h"
#include "ui/ReportViewer.h"
#include "ui/toolkit/Screen.h"

namespace {

struct ExpectedButton {
    int id;
    const char* caption;
    int left, top, right, bottom;
};

const ExpectedButton kCommon[] = {
    {1, "League Records", 1, 570, 200, 600},     {2, "Team Records", 200, 570, 400, 600},
    {3, "Clear Recordbook", 400, 570, 600, 600}, {500, "Report", 600, 570, 700, 600},
    {ID_BACK, "Back", 700, 570, 800, 600},
};

// Where panel n (from 1) of a page puts its edit button of row j.
ExpectedButton PanelButton(int base, int n, int j, bool dated) {
    // Row j picks the caption; a dated panel differs only in row 3, where the year becomes a date.
    static const char* const captions[] = {"Record :", "Player :", "Team :", "Year :"};
    // Panels fill columns of four from the top. Panel 6 has (6 - 1) / 4 = 1 and (6 - 1) % 4 = 1,
    // so it starts at x 205, y 190.
    const int x = 5 + 200 * ((n - 1) / 4);
    const int y = 80 + 110 * ((n - 1) % 4);
    // Each panel takes four ids in a row: with base 10, panel 13 starts at 10 + 4 * 12 = 58, and
    // with base 400, row 1 of panel 8 is 429. Tests below use such ids as plain numbers.
    return {base + 4 * (n - 1) + j, j == 3 && dated ? "Date :" : captions[j], x + 5, y + 20 + 20 * j, x + 75,
            y + 40 + 20 * j};
}

// The point in the middle of the button with this id.
struct Point {
    int x, y;
};

// Adds a league of two sub-leagues and 12 teams, with helpers that find buttons and compare drawn
// text. The league must outlive the screens: one that is local to a test body is gone before
// TearDown deletes the league.
class RecordBookScreen : public HeadlessScreenTest {
protected:
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        PaintPanel(g_bmpEcke, 0x0010, 0xFFE0);
        PaintPanel(g_bmpEcke2, 0x18C6, 0x8410);
        std::filesystem::create_directories("LG/news");
        g_leagueFolder = "LG";
        g_league = new CLeague;
        League(2, 12);
    }
    void TearDown() override {
        delete g_league;
        g_league = nullptr;
        g_leagueFolder = "";
        HeadlessScreenTest::TearDown();
    }
    void League(int subLeagues, int teams) {
        g_league->m_subLeagueCount = static_cast<int16_t>(subLeagues);
        g_league->m_teamCount = static_cast<int16_t>(teams);
        std::strcpy(g_league->m_subLeagues[0].m_name, "Eastern League");
        std::strcpy(g_league->m_subLeagues[1].m_name, "Western League");
        // One division a sub-league, the teams shared out in order.
        const int perSubLeague = teams / subLeagues;
        for (int n = 1; n <= teams; ++n) {
            // With 12 teams and 2 sub-leagues the share is 6, so team 7 gets index 6 / 6 = 1 and
            // slot 0. The teams must divide evenly: 13 would keep a share of 6 and send team 13 to
            // index 2.
            CSubLeague& sub = g_league->m_subLeagues[(n - 1) / perSubLeague];
            sub.m_divisionCount = 1;
            sub.m_teamNumbers[0][(n - 1) % perSubLeague] = static_cast<uint8_t>(n);
        }
        for (int n = 1; n <= teams; ++n) {
            CTeam team;
            std::string name = "Team " + std::to_string(n);
            CopyToField(name.c_str(), team.m_city, 50);
            team.m_number = static_cast<uint8_t>(n);
            team.Save(n);
        }
    }
    static std::vector<unsigned char> FileBytes() {
        std::ifstream in("LG/records.dat", std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
    }
    static void ExpectButton(const CButton* b, const ExpectedButton& e) {
        EXPECT_EQ(b->CommandId(), e.id);
        EXPECT_EQ(b->Caption(), CString(e.caption)) << e.id;
        EXPECT_EQ(b->Left(), e.left) << e.id;
        EXPECT_EQ(b->Top(), e.top) << e.id;
        EXPECT_EQ(b->Right(), e.right) << e.id;
        EXPECT_EQ(b->Bottom(), e.bottom) << e.id;
        EXPECT_EQ(b->Style(), 0) << e.id;
    }
    // Searches only the page now drawn, so an id of another page fails. The failure does not stop
    // the test, which goes on with the point 0, 0.
    static Point Center(const CRecordBookScreen& screen, int id) {
        for (int i = 0; i < screen.m_buttons.GetSize(); ++i) {
            const CButton* b = screen.m_buttons[i];
            if (b->CommandId() == id) return {(b->Left() + b->Right()) / 2, (b->Top() + b->Bottom()) / 2};
        }
        ADD_FAILURE() << "no button " << id;
        return {0, 0};
    }
    static std::vector<int> Ids(const CRecordBookScreen& screen) {
        std::vector<int> ids;
        for (int i = 0; i < screen.m_buttons.GetSize(); ++i) ids.push_back(screen.m_buttons[i]->CommandId());
        return ids;
    }
    // Text drawn by hand over a panel's background on the back buffer must
    // give the same pixels as the screen shows in the band right of the
    // panel's buttons.
    void ExpectPanelText(int n, int row, const char* text) {
        const int x = 5 + 200 * ((n - 1) / 4);
        const int y = 80 + 110 * ((n - 1) % 4);
        BeginOffscreen();
        BlitSurface(g_bmpSback1, x, y, 190, 105, 0);
        SelectFontIndex(1);
        SetTextColorIndex(100);
        DrawShadowText(x + 80, y + 20 + 20 * row, text);
        int white = 0;
        for (int py = y + 20 + 20 * row; py < y + 40 + 20 * row; ++py) {
            for (int px = x + 78; px < x + 189; ++px) {
                ASSERT_EQ(g_primarySurface->GetPixel(px, py), g_backBuffer->GetPixel(px, py))
                    << text << " at " << px << "," << py;
                white += g_primarySurface->GetPixel(px, py) != 0x18C6;  // off the panel face
            }
        }
        // Two blank strips would match as well, so a text that is not empty must also leave more
        // than 5 pixels that differ from the panel face.
        if (*text) {
            EXPECT_GT(white, 5) << text;
        }
        GetPrimaryDC();
    }
};

}  // namespace

TEST_F(RecordBookScreen, FirstPageIsTheFirstSubLeaguesBattingRecords) {
    CRecordBookScreen screen;
    EXPECT_EQ(screen.m_view, 0);
    EXPECT_EQ(screen.m_kind, 0);
    EXPECT_EQ(screen.m_team, 1);
    // The constructor has drawn the page already: 5 common buttons, 5 in the header (two
    // sub-leagues and three kinds) and 16 panels of 4 make 74.
    ASSERT_EQ(screen.m_buttons.GetSize(), 74);
    for (int i = 0; i < 5; ++i) ExpectButton(screen.m_buttons[i], kCommon[i]);
    ExpectButton(screen.m_buttons[5], {4, "Eastern League", 325, 3, 525, 23});
    ExpectButton(screen.m_buttons[6], {5, "Western League", 575, 3, 775, 23});
    ExpectButton(screen.m_buttons[7], {6, "Batting Records", 310, 26, 460, 46});
    ExpectButton(screen.m_buttons[8], {7, "Pitching Records", 470, 26, 620, 46});
    ExpectButton(screen.m_buttons[9], {8, "Single Game Records", 630, 26, 790, 46});
    for (int n = 1; n <= 16; ++n)
        for (int j = 0; j < 4; ++j) ExpectButton(screen.m_buttons[10 + 4 * (n - 1) + j], PanelButton(10, n, j, false));
    EXPECT_EQ(screen.m_focused, 0);
    EXPECT_TRUE(screen.m_buttons[0]->IsFocused());
    // The view's button and the kind's button carry the light yellow frame.
    const uint16_t lightYellow = CSurface::FromColorRef(PaletteColor(8));
    // Each point lies one pixel outside a button: 400, 2 is above the first sub-league's top edge
    // at 3, and 309, 36 is left of the batting button's edge at 310. The next two do the same for
    // buttons that are not chosen.
    EXPECT_EQ(Pixel(400, 2), lightYellow);
    EXPECT_EQ(Pixel(309, 36), lightYellow);
    EXPECT_NE(Pixel(600, 2), lightYellow);
    EXPECT_NE(Pixel(469, 36), lightYellow);
    // An empty book: zeros, empty names, the averages as rates of zero.
    ExpectPanelText(1, 0, ".000");
    ExpectPanelText(1, 1, "");
    ExpectPanelText(1, 3, "0");
    ExpectPanelText(13, 0, ".000");
    Screenshot("recordbook_subleague_batting");
}

TEST_F(RecordBookScreen, EveryPageHasItsPanelsIdsAndOwnHeader) {
    // Each row gives a page and what it must hold, such as 5 + 5 + 4 * 11 = 54 buttons for
    // sub-league pitching. A team page has 3 header buttons, and teams have no single-game panels,
    // so the last row expects none.
    struct Case {
        const char* name;
        int view, kind;
        int headerButtons;  // after the five common ones
        int base, panels;
        bool dated;
    } cases[] = {
        {"recordbook_subleague_pitching", 0, 1, 5, 100, 11, false},
        {"recordbook_subleague_single_game", 1, 2, 5, 200, 14, true},
        {"recordbook_team_batting", 2, 0, 3, 310, 13, false},
        {"recordbook_team_pitching", 2, 1, 3, 400, 8, false},
        {"recordbook_team_no_single_game", 2, 2, 3, 0, 0, false},
    };
    for (const Case& c : cases) {
        CRecordBookScreen screen;
        screen.m_view = c.view;
        screen.m_kind = c.kind;
        screen.m_team = 7;
        // Setting the fields shows nothing until Draw builds the page from them. The exact count
        // below also proves that the constructor's buttons are gone.
        screen.Draw();
        ASSERT_EQ(screen.m_buttons.GetSize(), 5 + c.headerButtons + 4 * c.panels) << c.name;
        if (c.view == 2) {
            ExpectButton(screen.m_buttons[5], {9, "Current Team :", 325, 3, 525, 23});
            ExpectButton(screen.m_buttons[6], {6, "Batting Records", 310, 26, 460, 46});
            ExpectButton(screen.m_buttons[7], {7, "Pitching Records", 470, 26, 620, 46});
        }
        for (int n = 1; n <= c.panels; ++n)
            for (int j = 0; j < 4; ++j)
                ExpectButton(screen.m_buttons[5 + c.headerButtons + 4 * (n - 1) + j], PanelButton(c.base, n, j, c.dated));
        EXPECT_TRUE(screen.m_buttons[0]->IsFocused()) << c.name;
        Screenshot(c.name);
    }
}

TEST_F(RecordBookScreen, PanelsShowTheBlockOfTheShownOwner) {
    {
        CRecordBook book;
        CRecordEntry& game = book.m_leagueRecords[1][REC_GAME_AT_BATS];
        game.m_value = 8;
        CopyToField("Sam Carver", game.m_holderName, 40);
        CopyToField("Rivertown", game.m_teamName, 20);
        game.m_day = 4;
        game.m_month = 7;
        game.m_year = 2001;
        // Index 6 is team 7: m_team counts from 1, the blocks from 0.
        CRecordEntry& ks = book.m_teamRecords[6][REC_GAME_PITCHER_STRIKEOUTS];
        ks.m_value = 19;
        ks.m_day = 30;
        ks.m_month = 9;
        ks.m_year = 1998;
        CopyToField("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopq", ks.m_holderName, 40);
        book.m_teamRecords[6][REC_ERA].m_average = 2.456;
        book.Save();
    }
    CRecordBookScreen screen;
    // Views 0 and 1 are the two sub-leagues and view 2 is the teams; kinds 0, 1 and 2 are batting,
    // pitching and single game.
    screen.m_view = 1;
    screen.m_kind = 2;
    screen.Draw();
    ExpectPanelText(1, 0, "8");
    ExpectPanelText(1, 1, "Sam Carver");
    ExpectPanelText(1, 2, "Rivertown");
    ExpectPanelText(1, 3, "7/4/2001");
    ExpectPanelText(2, 3, "0/0/0");
    Screenshot("recordbook_dated_record");

    screen.m_view = 0;
    screen.Draw();
    ExpectPanelText(1, 0, "0");

    screen.m_view = 2;
    screen.m_kind = 1;
    screen.m_team = 7;
    screen.Draw();
    ExpectPanelText(1, 0, "2.46");
    ExpectPanelText(8, 0, "19");
    // The entry has a day and month too, but a team's pitching page shows the year alone.
    ExpectPanelText(8, 3, "1998");
    Screenshot("recordbook_team7_pitching");
}

TEST_F(RecordBookScreen, OneSubLeagueOffersOnlyItsButton) {
    g_league->m_subLeagueCount = 1;
    CRecordBookScreen screen;
    std::vector<int> ids = Ids(screen);
    // Id 5 is missing while the ids after it stay as they are, so commands do not shift with the
    // number of sub-leagues.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 9), (std::vector<int>{1, 2, 3, 500, ID_BACK, 4, 6, 7, 8}));
}

// A book only looked at is not written: a league that had none keeps none.
TEST_F(RecordBookScreen, LeavingWithoutRecordsDatWritesNothing) {
    backend.Key(VK_ESCAPE);
    RunRecordBookScreen();
    EXPECT_FALSE(std::filesystem::exists("LG/records.dat"));
}

TEST_F(RecordBookScreen, LeavingWithoutChangesRewritesTheSameBytes) {
    {
        CRecordBook book;
        // The 47 counts differ, so a moved entry would show. The holder id in the book's last
        // entry has no button on a panel and must survive as well.
        for (int k = 0; k < 47; ++k) book.m_leagueRecords[0][k].m_value = k + 1;
        book.m_teamRecords[39][34].m_holderId = 1234;
        book.Save();
    }
    const std::vector<unsigned char> before = FileBytes();
    backend.Key(VK_ESCAPE);
    RunRecordBookScreen();
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(RecordBookScreen, FocusWrapsAndEnterPressesTheFocusedButton) {
    CRecordBookScreen screen;
    // Left from the first wraps to the last; Right from there back to the first.
    backend.Key(VK_LEFT);
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_focused, 73);
    EXPECT_TRUE(screen.m_buttons[73]->IsFocused());
    // Esc ends Run but not the screen, so the focus is still on button 73 and one step right wraps
    // to 0.
    backend.Key(VK_RIGHT).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_focused, 0);
    EXPECT_FALSE(screen.m_buttons[73]->IsFocused());
    // Up and Down do nothing here.
    backend.Key(VK_DOWN).Key(VK_UP).Key(VK_DOWN).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_focused, 0);
    // Eight steps right reach "Pitching Records"; Enter shows that page and
    // puts the focus back on "League Records".
    for (int i = 0; i < 8; ++i) backend.Key(VK_RIGHT);
    backend.Key(VK_RETURN).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_kind, 1);
    EXPECT_EQ(screen.m_focused, 0);
    EXPECT_TRUE(screen.m_buttons[0]->IsFocused());
    EXPECT_EQ(screen.m_buttons.GetSize(), 10 + 44);
}

TEST_F(RecordBookScreen, EditsReachTheShownBlockAndTheFileOnClosing) {
    // On the heap so that the test decides when the destructor saves the book.
    auto* screen = new CRecordBookScreen;
    // Second sub-league, "ROOKIE AVG" record (id 58).
    Point second = Center(*screen, 5);
    // Taken while the first sub-league is shown, but still right after the click on the second:
    // both batting pages place the panel alike.
    Point rookieAvg = Center(*screen, 58);
    backend.Click(second.x, second.y).Click(rookieAvg.x, rookieAvg.y).Type(".312").Key(VK_RETURN);
    // Its player and team: names longer than their fields are cut.
    Point player = Center(*screen, 59);
    Point team = Center(*screen, 60);
    Point year = Center(*screen, 61);
    backend.Click(player.x, player.y).Type("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopq").Key(VK_RETURN);
    backend.Click(team.x, team.y).Type("A Team Name Of Many Letters").Key(VK_RETURN);
    backend.Click(year.x, year.y).Type("1951xyz").Key(VK_RETURN);
    // "AT BATS" record typed with decimals keeps its whole part.
    Point atBats = Center(*screen, 14);
    backend.Click(atBats.x, atBats.y).Type("612.7").Key(VK_RETURN);
    backend.Key(VK_ESCAPE);
    screen->Run();
    EXPECT_EQ(screen->m_view, 1);
    Screenshot("recordbook_after_edits");
    EXPECT_TRUE(FileBytes().empty());  // nothing written before closing
    delete screen;

    CRecordBook book;
    book.Load();
    const CRecordEntry& e = book.m_leagueRecords[1][REC_ROOKIE_AVERAGE];
    EXPECT_DOUBLE_EQ(e.m_average, 0.312);
    EXPECT_EQ(e.m_value, 0);
    // The length is given because a name that fills all 40 bytes leaves no room for a terminating
    // zero.
    EXPECT_EQ(std::string(e.m_holderName, 40), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");
    EXPECT_EQ(std::string(e.m_teamName, 20), "A Team Name Of Many ");
    EXPECT_EQ(e.m_year, 1951);
    EXPECT_EQ(book.m_leagueRecords[1][REC_AT_BATS].m_value, 612);
    EXPECT_EQ(book.m_leagueRecords[0][REC_ROOKIE_AVERAGE].m_average, 0.0);
}

TEST_F(RecordBookScreen, DatesAreMonthDayYearAndEscKeepsTheDate) {
    // The answer is split at commas. 7,4,2001 gives three numbers; 4/13/1951 gives 4 and stops at
    // the slash, so day and year become 0; 12,25 has no third number, so the year becomes 0; Esc
    // leaves the saved year 1900.
    struct Case {
        const char* answer;  // null: Esc
        int month, day, year;
    } cases[] = {
        {"7,4,2001", 7, 4, 2001},
        {nullptr, 0, 0, 1900},
        {"4/13/1951", 4, 0, 0},
        {"12,25", 12, 25, 0},
    };
    for (const Case& c : cases) {
        {
            // Saved anew for each case, because the case before has changed the same file. The
            // holder id 55 is not part of the date and must come through the edit.
            CRecordBook book;
            book.m_leagueRecords[0][REC_GAME_AT_BATS].m_year = 1900;
            book.m_leagueRecords[0][REC_GAME_AT_BATS].m_holderId = 55;
            book.Save();
        }
        auto* screen = new CRecordBookScreen;
        Point single = Center(*screen, 8);
        backend.Click(single.x, single.y);
        // The date button is not on the page shown yet, so Center could not find it; its place is
        // worked out instead.
        const ExpectedButton date = PanelButton(200, 1, 3, true);
        backend.Click((date.left + date.right) / 2, (date.top + date.bottom) / 2);
        if (c.answer) backend.Type(c.answer).Key(VK_RETURN);
        else backend.Key(VK_ESCAPE);
        // This Esc closes the screen; the date question has used up the key before it.
        backend.Key(VK_ESCAPE);
        screen->Run();
        delete screen;
        CRecordBook book;
        book.Load();
        const CRecordEntry& e = book.m_leagueRecords[0][REC_GAME_AT_BATS];
        EXPECT_EQ(e.m_month, c.month) << (c.answer ? c.answer : "Esc");
        EXPECT_EQ(e.m_day, c.day) << (c.answer ? c.answer : "Esc");
        EXPECT_EQ(e.m_year, c.year) << (c.answer ? c.answer : "Esc");
        EXPECT_EQ(e.m_holderId, 55);
    }
}

TEST_F(RecordBookScreen, ChosenTeamIsEditedAndKeptAcrossViews) {
    auto* screen = new CRecordBookScreen;
    Point teams = Center(*screen, 2);
    // Run can be called again on the same screen, which keeps its view and team in between. That
    // lets the test look up buttons of the new page before it queues the next clicks.
    backend.Click(teams.x, teams.y).Key(VK_ESCAPE);
    screen->Run();
    // "Current Team :" opens the chooser; team 12 is the sixth button of
    // the second sub-league's column.
    Point current = Center(*screen, 9);
    backend.Click(current.x, current.y).Click(595, 256).Key(VK_ESCAPE);
    screen->Run();
    ASSERT_EQ(screen->m_team, 12);
    Screenshot("recordbook_team12_batting");
    // To a sub-league and back: the team stays.
    Point league = Center(*screen, 1);
    backend.Click(league.x, league.y).Key(VK_ESCAPE);
    screen->Run();
    EXPECT_EQ(screen->m_view, 0);
    teams = Center(*screen, 2);
    Point pitching = Center(*screen, 7);
    backend.Click(teams.x, teams.y).Click(pitching.x, pitching.y).Key(VK_ESCAPE);
    screen->Run();
    EXPECT_EQ(screen->m_view, 2);
    EXPECT_EQ(screen->m_team, 12);
    // "Player :" of "K's IN ONE GAME" (id 429).
    Point player = Center(*screen, 429);
    backend.Click(player.x, player.y).Type("Al Ford").Key(VK_RETURN).Key(VK_ESCAPE);
    screen->Run();
    delete screen;
    CRecordBook book;
    book.Load();
    // Team 12 has index 11. The same record of the first sub-league must stay empty, or the edit
    // went to the wrong block.
    EXPECT_EQ(std::string(book.m_teamRecords[11][REC_GAME_PITCHER_STRIKEOUTS].m_holderName), "Al Ford");
    EXPECT_EQ(std::string(book.m_leagueRecords[0][REC_GAME_PITCHER_STRIKEOUTS].m_holderName), "");
}

TEST_F(RecordBookScreen, ClearThenReportShowsTheSavedBookAndClosingWritesZeros) {
    {
        CRecordBook book;
        book.m_leagueRecords[0][REC_HOMERUNS].m_value = 61;
        CopyToField("Roger Mann", book.m_leagueRecords[0][REC_HOMERUNS].m_holderName, 40);
        book.Save();
    }
    auto* screen = new CRecordBookScreen;
    Point clear = Center(*screen, 3);
    Point report = Center(*screen, 500);
    // No (where the question opens) keeps the book; Yes replaces it.
    backend.Click(clear.x, clear.y).Key(VK_RETURN);
    // Enter took No and this Esc ends the run, so the book can be checked between the two answers.
    backend.Key(VK_ESCAPE);
    screen->Run();
    ASSERT_EQ(screen->m_recordBook->m_leagueRecords[0][REC_HOMERUNS].m_value, 61);
    backend.Click(clear.x, clear.y).Key(VK_LEFT).Key(VK_RETURN);
    // The viewer's OK is left with Esc, which must not close the screen.
    backend.Click(report.x, report.y).Key(VK_ESCAPE);
    backend.Key(VK_ESCAPE);
    screen->Run();
    EXPECT_EQ(screen->m_recordBook->m_leagueRecords[0][REC_HOMERUNS].m_value, 0);
    // The report shown lies in the program folder, not the league's.
    EXPECT_FALSE(std::filesystem::exists("LG/news/report.txt"));
    std::ifstream in("report.txt");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The cleared book is still only in memory, so the report reads 61 from the file. Year and
    // team were not set and print as 0 and nothing.
    EXPECT_NE(text.find("3   Homeruns        : 61, Roger Mann (0, )\n"), std::string::npos);
    delete screen;
    std::vector<unsigned char> bytes = FileBytes();
    ASSERT_EQ(bytes.size(), 143424u);
    for (unsigned char b : bytes) ASSERT_EQ(b, 0);
}

TEST_F(RecordBookScreen, TeamBeyondTheBooksBlocksShowsNoPanelsAndTakesNoEdits) {
    CRecordBookScreen screen;
    screen.m_view = 2;
    screen.m_team = 41;
    screen.Draw();
    // 5 common and 3 header buttons. The book has 40 team blocks, so team 41 has none to show or
    // edit.
    EXPECT_EQ(screen.m_buttons.GetSize(), 8);
}

TEST_F(RecordBookScreen, DamagedFileDrawsEveryPageAndReportsWithoutHarm) {
    // As 4-byte integers, 0xFF gives -1, 0x7F a huge positive number and 0x80 a large negative
    // one; as a double, 0xFF is not a number. So each fill is out of range in its own way.
    const unsigned char fills[] = {0xFF, 0x7F, 0x80};
    for (unsigned char fill : fills) {
        {
            std::vector<char> bytes(143424, static_cast<char>(fill));
            std::ofstream out("LG/records.dat", std::ios::binary);
            out.write(bytes.data(), bytes.size());
        }
        CRecordBookScreen screen;
        for (int view = 0; view <= 2; ++view) {
            for (int kind = 0; kind <= 2; ++kind) {
                screen.m_view = view;
                screen.m_kind = kind;
                screen.Draw();
            }
        }
        // The first Esc closes the viewer, the second the screen. The lookup uses the page drawn
        // last, which works because the report button is one of the five common ones.
        backend.Click(Center(screen, 500).x, Center(screen, 500).y).Key(VK_ESCAPE).Key(VK_ESCAPE);
        screen.Run();
        // The report shown lies in the program folder, not the league's.
        EXPECT_FALSE(std::filesystem::exists("LG/news/report.txt"));
        std::ifstream in("report.txt");
        std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find("6 RECORD BOOK :"), std::string::npos) << int(fill);
    }
}

TEST_F(RecordBookScreen, ReportInTheViewer) {
    {
        CRecordBook book;
        CRecordEntry& hr = book.m_leagueRecords[0][REC_HOMERUNS];
        hr.m_value = 54;
        hr.m_year = 2001;
        CopyToField("Sam Carver", hr.m_holderName, 40);
        CopyToField("Rivertown", hr.m_teamName, 20);
        book.m_leagueRecords[0][REC_BATTING_AVERAGE].m_average = 0.367;
        book.Save();
    }
    WriteRecordBookReport();
    CReportViewer viewer(ShownFilePath("report.txt"), "RECORDS");
    Screenshot("recordbook_report");
}

// Leaving the record book stores the book as one save: a disk that takes no
// more is said, and records.dat stays as it was, not cut through by what the
// disk took of it.
TEST_F(RecordBookScreen, ABookTheDiskDoesNotTakeIsSaidAndLeavesTheFileAsItWas) {
    {
        CRecordBook book;
        for (int k = 0; k < 47; ++k) book.m_leagueRecords[0][k].m_value = k + 1;
        book.Save();
    }
    const std::vector<unsigned char> before = FileBytes();
    auto* screen = new CRecordBookScreen;
    for (int k = 0; k < 47; ++k) screen->m_recordBook->m_leagueRecords[0][k].m_value = 100 + k;
    backend.Key(VK_RETURN);  // OK of the message
    ::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ ends the process by default; ignored, it lets a write past the limit fail with an
    // error that the save can see.
    rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit full = old;
    // Only the soft limit is lowered, so it can be raised again afterwards. 64 bytes is less than
    // a single 96-byte entry.
    full.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &full);
    delete screen;
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The script is used up only if a message took the Enter. The old limit is back by now, so
    // later writes are not held to 64 bytes.
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
    EXPECT_EQ(FileBytes(), before);
}
