#include "game/Game.h"
#include "gamescreen/PregameShow.h"
#include "platform/crt/Random.h"
#include "platform/input/Messages.h"
#include "season/HallOfFameScreen.h"
#include "season/ScheduleGenerator.h"
#include "season/ScheduleScreen.h"
#include "team/ChoosePlayerScreen.h"
#include "team/FreeAgentScreen.h"
#include "team/NegotiateContractScreen.h"
#include "team/PitchingStaffScreen.h"
#include "team/TeamScreen.h"
#include "team/TransactionsScreen.h"
#include "tests/legibility/LegibilityFixture.h"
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
