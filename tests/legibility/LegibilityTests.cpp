#include "game/Game.h"
#include "gamescreen/GameLineupScreen.h"
#include "gamescreen/PregameShow.h"
#include "platform/crt/Random.h"
#include "platform/input/Messages.h"
#include "season/HallOfFameScreen.h"
#include "season/LeagueHistoryScreen.h"
#include "season/LeagueScreen.h"
#include "season/ScheduleGenerator.h"
#include "season/ScheduleScreen.h"
#include "setup/LeagueSetupScreen.h"
#include "team/ChoosePlayerScreen.h"
#include "team/FreeAgentScreen.h"
#include "team/LineupScreen.h"
#include "team/NegotiateContractScreen.h"
#include "team/PitchingStaffScreen.h"
#include "team/TeamScreen.h"
#include "team/TransactionsScreen.h"
#include "tests/legibility/LegibilityFixture.h"
#include "tests/support/CallerSave.h"
#include "ui/PlayerList.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Screen.h"

namespace {

// The alignments of the drawing layer.
constexpr unsigned kLeft = 0, kCentred = 6;
// Palette indices.
constexpr int kBlack = 0, kDarkBlue = 1, kYellow = 6, kCyan = 7, kWhite = 100;

// A name wider than any the name lists give: fifteen letters, the most the
// records hold.
constexpr const char* kLongLast = "Worthingtonmann";
constexpr const char* kLongFirst = "Maximilianusmor";

CString FieldText(const char* field, int size) { return CString(field, static_cast<int>(strnlen(field, size))); }

}  // namespace

// The list picture is drawn over the rectangle of the list: what the screen
// puts there before it (the report button, the rotation line, the bottom
// buttons, the titles of the compact lists) must show through it.
TEST_F(LegibilityTest, WhatLiesUnderAListPictureShowsThroughIt) {
    {
        CFreeAgentScreen screen(team.get());
        Look("sign_free_agent");
        CButton* report = FindButton(screen.m_buttons, 6);
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(ButtonShows(*report));
    }
    {
        CChoosePlayerScreen screen(team.get());
        Look("choose_player");
        for (int id : {1, ID_BACK}) {
            CButton* button = FindButton(screen.m_buttons, id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_TRUE(ButtonShows(*button));
        }
    }
    {
        team->m_rotationSize = 5;
        team->m_nextStarter = 3;
        CPitchingStaffScreen screen(team.get());
        Look("pitching_staff");
        EXPECT_TRUE(TextShows(150, 528, "Rotationsize :  5         Next Starter : 3", 1, kCentred, kBlack));
    }
    {
        CTransactionsScreen screen(team.get());
        Look("transactions");
        struct Title {
            int x;
            CString first, second;
            int colour;
        };
        const Title titles[] = {
            {87, "Active Roster", "(" + IntToText(team->CountActive()) + "/25)", kYellow},
            {247, "Minors AAA", FieldText(team->m_aaaAffiliate, 50), kCyan},
            {407, "Minors AA", FieldText(team->m_aaAffiliate, 50), kCyan},
            {567, "Minors A", FieldText(team->m_aAffiliate, 50), kCyan},
        };
        for (const Title& t : titles) {
            EXPECT_TRUE(TextShows(t.x, 125, t.first, 4, kCentred, t.colour));
            EXPECT_TRUE(TextShows(t.x, 140, t.second, 4, kCentred, t.colour));
        }
        EXPECT_TRUE(TextShows(720, 125, "Disabled List", 4, kCentred, 2));
    }
    {
        // Affiliates named as long as a town and a nickname make them: each
        // second line keeps over its own list, and the gaps between the
        // lists show the background.
        for (char* name : {team->m_aaaAffiliate, team->m_aaAffiliate, team->m_aAffiliate})
            CopyToField("Birch Hill Lumberjacks", name, 50);
        CTransactionsScreen screen(team.get());
        Look("transactions_long_affiliates");
        for (int gap : {165, 325, 485, 645}) {
            int inked = 0;
            for (int x = gap; x < gap + 5; ++x)
                for (int y = 149; y < 164; ++y) inked += Pixel(x, y) != g_backgroundSurface->GetPixel(x, y);
            EXPECT_EQ(inked, 0) << "a title runs into the gap at " << gap;
        }
    }
}

// The role or position letters of a list row keep a gap before the name.
TEST_F(LegibilityTest, RoleLettersKeepClearOfTheNames) {
    int relievers = 0;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p->m_isPitcher) continue;
        p->m_pitcherRole = static_cast<uint8_t>(relievers++ % 2 == 0 ? 2 : 3);
        p->m_gameStatus = 0;
        p->m_warm = p->m_warmingUp = 0;
    }
    CPitchingStaffScreen screen(team.get());
    Look("pitching_staff_roles");
    const CPlayerList& list = *screen.m_playerList;
    const uint16_t yellow = CSurface::FromColorRef(PaletteColor(kYellow));
    int checked = 0;
    for (int row = 0; row < 12 && row < list.m_rows.GetSize(); ++row) {
        const CPlayer& p = *list.m_rows[row];
        const int y = list.m_top + 25 + row * 31;
        const Ink name = InkOf(list.m_left + 30, y, PlayerListRowName(p, list.m_kind), 7, kLeft);
        ASSERT_TRUE(TextShows(list.m_left + 30, y, PlayerListRowName(p, list.m_kind), 7, kLeft, kWhite));
        // The role's rightmost ink, letters (yellow) or shadow (black: no
        // picture pixel is pure black), left of the name's first ink.
        int roleRight = -1;
        for (int py = y; py < y + 18; ++py)
            for (int px = list.m_left; px < name.left; ++px)
                if (Pixel(px, py) == yellow || Pixel(px, py) == 0) roleRight = std::max(roleRight, px);
        ASSERT_GE(roleRight, 0) << "row " << row << " shows no role";
        EXPECT_GE(name.left - roleRight, 3) << "row " << row << ": " << p.LastName();
        ++checked;
    }
    EXPECT_GE(checked, 8);
}

// A title wider than the corner it is centred on reads in full, in a
// smaller size of its face, and keeps inside the corner's white border: the
// hall of fame's own, a team screen's of a long city, and the league's and
// its setup's of a league name as long as one can be.
TEST_F(LegibilityTest, WideTitlesReadInFullInsideTheirCorner) {
    CopyToField("Birch Hill Lumberjack Country", team->m_city, sizeof team->m_city);
    CopyToField("Grand Continental League1", g_league->m_name, sizeof g_league->m_name);
    const struct {
        const char* look;
        CString title;
        void (*draw)(CTeam*);
    } screens[] = {
        {"hall_of_fame", "TREBANE HALL OF FAME", [](CTeam*) { CHallOfFameScreen screen; }},
        {"team_long_city", "Birch Hill Lumberjack Country", [](CTeam* t) { CTeamScreen screen(t); }},
        {"league_long_name", "LEAGUE Grand Continental League1", [](CTeam*) { CLeagueScreen screen; }},
        {"setup_long_name", "Grand Continental League1 SETUP", [](CTeam*) { CLeagueSetupScreen screen; }},
    };
    const auto* titleFont = dynamic_cast<const CFont*>(g_gdiObjects[42]);
    ASSERT_NE(titleFont, nullptr);
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.look);
        screen.draw(team.get());
        Look(screen.look);
        // Nothing of the title on the border or the bar just beyond it (where
        // a team screen's own lines start, at 310): those columns are as the
        // frame without a title draws them.
        const CSurface shown = *g_primarySurface;
        BeginOffscreen();
        DrawSeasonScreenFrame("", 10);
        PresentBackBuffer();
        int over = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 298; x < 306; ++x) over += shown.GetPixel(x, y) != Pixel(x, y);
        EXPECT_EQ(over, 0) << "the title runs past the corner's border";
        *g_primarySurface = shown;
        // Some size of the title's face shows every letter of it, in yellow,
        // within the corner.
        bool found = false;
        for (int height = titleFont->Height(); height >= 12 && !found; --height) {
            std::unique_ptr<CFont> font(CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET,
                                                    OUT_CHARACTER_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                                    DEFAULT_PITCH | FF_DONTCARE, titleFont->FamilyName().c_str()));
            ASSERT_NE(font, nullptr);
            const Ink ink = InkOf(0, 0, screen.title, font.get(), kLeft);
            for (int y = 0; y + ink.top >= 0 && y + ink.bottom < 50 && !found; ++y)
                for (int x = 2 - ink.left; x + ink.right < 298 && !found; ++x)
                    found = HiddenPixels(ink, x, y, kYellow) == 0;
        }
        EXPECT_TRUE(found) << "no size of the face shows the whole title in the corner";
    }
}

// The player's words stay inside the white box that carries them.
TEST_F(LegibilityTest, ContractWordsStayInTheirBox) {
    CPlayer* p = g_allPlayers[g_allPlayers.GetSize() - 1];
    p->m_isFreeAgent = 1;
    p->m_experience = 9;
    p->m_age = 31;
    p->m_value = 900;
    CNegotiateContractScreen screen(team.get(), p, false);
    Look("negotiate_contract");
    ASSERT_GT(screen.m_words.GetLength(), 30);
    const std::optional<int> words = FindOnLine(445, screen.m_words, 1, kBlack, 0, 799);
    ASSERT_TRUE(words) << "the words are not shown";
    EXPECT_TRUE(TextInside(*words, 445, screen.m_words, 1, kLeft, 200, 420, 600, 470));
    const std::optional<int> heading = FindOnLine(425, "Player commentary :", 5, kDarkBlue, 0, 799);
    ASSERT_TRUE(heading);
    EXPECT_TRUE(TextInside(*heading, 425, "Player commentary :", 5, kLeft, 200, 420, 600, 470));
}

// Fifteen-letter names: the probable starter's line ends before the card's
// buttons, and a pregame batter's name before his position.
TEST_F(LegibilityTest, LongNamesKeepClearOfButtonsAndPositions) {
    CrtSrand(5);
    {
        CScheduleGenerator generator(false);
        generator.m_numberOfGames = 20;
        generator.m_typicalSeriesLength = 3;
        generator.m_allStarBreak = 0;
        generator.GenerateSchedule();
    }
    // Every probable starter gets the long name.
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        CTeam t;
        t.Load(n);
        t.LoadOrganization();
        const int slot = t.m_nextStarter >= 1 ? t.m_nextStarter - 1 : 0;
        if (CPlayer* p = t.FindPlayer(t.m_pitchingStaff[slot])) {
            Rename(p, kLongFirst, kLongLast);
            p->m_seasonPitching.m_wins = 12;
            p->m_seasonPitching.m_losses = 10;
            p->m_seasonPitching.m_era = 3.45;
        }
    }
    {
        CLeagueCalendarScreen screen;
        Look("schedule_long_names");
        const CString record = " (12-10, 3.45)";
        int cards = 0;
        for (int i = 0; i < screen.m_buttons.GetSize(); ++i) {
            CButton& play = *screen.m_buttons[i];
            if (play.CommandId() < 1000 || play.CommandId() >= 3000) continue;
            // The card's left edge and its two starters' lines.
            const int x = play.Left() - 160, y = play.Top() - 2;
            EXPECT_TRUE(ButtonShows(play));
            for (int line : {y + 15, y + 45}) {
                const std::optional<int> at = FindOnLine(line, record, 8, kDarkBlue, x + 10, x + 220);
                ASSERT_TRUE(at) << "card at " << x << "," << y << ": the starter's record is hidden";
                EXPECT_TRUE(TextInside(*at, line, record, 8, kLeft, x, line, x + 158, line + 20))
                    << "card at " << x << "," << y;
            }
            ++cards;
        }
        EXPECT_GE(cards, 1);
    }
    {
        CCallerSave day;  // the save of the day the game is played on
        CGame game(2, 1, true, true, 0);
        ASSERT_TRUE(game.m_readyToPlay);
        game.m_simulating = 0;
        for (int side = 0; side < 2; ++side)
            for (int spot = 0; spot < 9; ++spot)
                if (CPlayer* p = game.m_teams[side]->FindPlayer(game.m_teams[side]->m_battingOrder[spot].m_playerId)) {
                    Rename(p, kLongFirst, kLongLast);
                    p->m_hotCold = 0;
                }
        CPregameShowScreen show(&game);
        Look("pregame_long_names");
        const uint16_t white = CSurface::FromColorRef(PaletteColor(kWhite));
        for (int side = 0; side < 2; ++side) {
            const int x = side == 0 ? 75 : 450;
            for (int spot = 0; spot < 9; ++spot) {
                const int y = 85 + 42 * spot;
                const int position = game.m_teams[side]->m_battingOrder[spot].m_position;
                EXPECT_TRUE(TextShows(x + 220, y + 2, PositionAbbrev(position), 5, kLeft, kCyan));
                int nameRight = -1;
                for (int py = y + 2; py < y + 20; ++py)
                    for (int px = x + 30; px < x + 270; ++px)
                        if (Pixel(px, py) == white) nameRight = std::max(nameRight, px);
                ASSERT_GT(nameRight, x + 100) << "spot " << spot << ": no name";
                EXPECT_LT(nameRight, x + 216) << "side " << side << " spot " << spot << ": the name runs into the position";
            }
        }
        // The lineup boxes of the game's lineup screen and of the team's:
        // the names stop before a clear strip left of the positions at 770.
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) Rename(g_allPlayers[i], kLongFirst, kLongLast);
        const uint16_t panel = CSurface::FromColorRef(PaletteColor(4));
        auto clearBeforePositions = [&](int firstRowTop, const char* screen) {
            for (int spot = 1; spot <= 9; ++spot) {
                const int top = firstRowTop + 20 * (spot - 1);
                int inked = 0;
                for (int y = top + 1; y < top + 19; ++y)  // inside the row's lines
                    for (int x = 765; x < 770; ++x) inked += Pixel(x, y) != panel;
                EXPECT_EQ(inked, 0) << screen << " spot " << spot << ": the name runs into the position";
            }
        };
        {
            CGameLineupScreen lineup(game.m_teams[0], &game, 0);
            Look("game_lineup_long_names");
            clearBeforePositions(75, "game lineup");
        }
        {
            CLineupScreen lineup(team.get());
            Look("team_lineup_long_names");
            clearBeforePositions(270, "team lineup");
            // The list's names end before its first column: right of it no
            // shadow but the hand letters' (the numbers have none).
            const CPlayerList& list = *lineup.m_playerList;
            for (int row = 0; row < 12 && row < list.m_rows.GetSize(); ++row) {
                const int y = list.m_top + 25 + row * 31;
                int shadow = 0;
                for (int py = y; py < y + 20; ++py)
                    for (int px = list.m_left + 131; px < list.m_left + 500; ++px) shadow += Pixel(px, py) == 0;
                EXPECT_EQ(shadow, 0) << "row " << row << ": the name runs into the columns";
            }
        }
    }
}

// The column headers stand on the list's top edge: they stay on the team
// screen whichever season the list shows and while it scrolls.
TEST_F(LegibilityTest, TeamScreenHeadersStayThroughTheSeasonToggleAndScrolling) {
    CTeamScreen screen(team.get());
    Look("team_screen");
    ASSERT_GT(screen.CurrentList()->m_rows.GetSize(), 14);
    for (int pass = 0; pass < 2; ++pass) {
        CButton* toggle = FindButton(screen.m_buttons, 9);
        ASSERT_NE(toggle, nullptr);
        backend.Click((toggle->Left() + toggle->Right()) / 2, (toggle->Top() + toggle->Bottom()) / 2);
        backend.Key(pass == 0 ? VK_DOWN : VK_UP).Key(pass == 0 ? VK_DOWN : VK_UP);
        EXPECT_THROW(screen.Run(), CScriptExhausted);
        EXPECT_EQ(screen.CurrentList()->m_firstRow, pass == 0 ? 2 : 0);
        Look(pass == 0 ? "team_screen_last_season_scrolled" : "team_screen_this_season");
        int headers = 0;
        for (int i = 0; i < screen.m_buttons.GetSize(); ++i) {
            CButton& b = *screen.m_buttons[i];
            if (b.Top() != 150 || b.Bottom() != 170) continue;
            EXPECT_TRUE(ButtonShows(b)) << "pass " << pass;
            ++headers;
        }
        EXPECT_GE(headers, 10) << "pass " << pass;
    }
}
