/*
 * Runs the draft and free agency screens on scripted input and checks their buttons, pixels, lists
 * and files. The fixture saves a draft.dat and creates three free agents before a screen is
 * opened, since the screen reads both. A test queues clicks and keys on backend and then calls
 * Run, which works through them until one leaves the screen, so each script has to end with a way
 * out. m_phase selects what the draft screen offers: 1 is the set-up, 2 the drafting and 3 the
 * choice of a custom order; leaving 2 or 3 leads back to 1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "draft/DraftScreen.h"
#include "draft/FreeAgency.h"
#include "platform/input/InputSource.h"
#include "season/LeagueScreen.h"
#include "tests/draft/DraftTestSupport.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/CallerSave.h"

namespace {

class DraftScreens : public HeadlessScreenTest {
protected:
    DraftLeague league;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        PaintPanel(g_bmpEcke, 0x0010, 0xFFE0);
        PaintPanel(g_bmpEcke2, 0x18C6, 0x8410);
        PaintPanel(g_bmpSchedb1, 0xE71C, 0x8410);
        PaintPanel(g_bmpList1, 0xC618, 0x8410);
        league.SetCity(1, "Rivertown");
        league.SetCity(2, "Bolton");
        league.SetCity(3, "Capston");
        league.SetCity(4, "Dunmore");
        CDraftState s;
        // The teams pick in the order 4, 3, 2, 1, so slot and team number differ and a mix-up of
        // the two would show. Dunmore, team 4, is first on the clock.
        for (int k = 0; k < 4; ++k) s.m_order[k] = 4 - k;
        s.m_round = 1;
        s.m_pick = 1;
        s.m_rounds = 5;
        s.m_careerDraft = 1;
        s.m_rookieDraft = 1;
        InCallerSave([&] { s.Save(); });
        league.FreeAgent("Al", "Amateur", 6, 450);
        league.FreeAgent("Bo", "Backstop", 2, 400);
        league.FreeAgent("Cy", "Curve", 1, 500, 0, 1);
    }
    void TearDown() override {
        // Both pools are global, so what a screen left in them has to go before the next test.
        g_draftPool.RemoveAll();
        g_freeAgentPool.RemoveAll();
        HeadlessScreenTest::TearDown();
    }

    // Returns the first button with this command, or nullptr. It is a template so that it serves
    // the draft and the free agency screen alike. The button belongs to the screen, so look it up
    // again after a Draw that changes the phase.
    template <class Screen>
    static const CButton* Find(const Screen& s, int command) {
        for (int i = 0; i < s.m_buttons.GetSize(); ++i)
            if (s.m_buttons[i]->CommandId() == command) return s.m_buttons[i];
        return nullptr;
    }
};

TEST_F(DraftScreens, SetUpPhaseShowsTheOrderAndOptions) {
    CDraftScreen screen;
    struct Expected {
        int command;
        const char* caption;
        int left, top, right, bottom;
    } expected[] = {
        {6, "Number of Rounds", 320, 5, 500, 25}, {7, "Draft For", 320, 25, 410, 45},
        {8, "Draft Mode", 550, 25, 650, 45},      {1, "Continue Draft", 1, 570, 150, 600},
        {5, "Reset Draft", 600, 570, 700, 600},   {304, "Rivertown", 240, 102, 360, 123},
        {301, "Rivertown", 240, 192, 360, 213},
    };
    for (const Expected& e : expected) {
        const CButton* b = Find(screen, e.command);
        ASSERT_NE(b, nullptr) << e.caption;
        // Team buttons have the command 300 plus the team number. For these two the caption in the
        // table only labels a failure; the real caption of 304 is checked after the loop.
        if (e.command != 304 && e.command != 301) {
            EXPECT_EQ(b->Caption(), CString(e.caption));
        }
        EXPECT_EQ(b->Left(), e.left) << e.caption;
        EXPECT_EQ(b->Top(), e.top) << e.caption;
        EXPECT_EQ(b->Right(), e.right) << e.caption;
        EXPECT_EQ(b->Bottom(), e.bottom) << e.caption;
    }
    EXPECT_EQ(Find(screen, 304)->Caption(), CString("Dunmore"));
    EXPECT_TRUE(screen.m_buttons[0]->IsFocused());
    EXPECT_EQ(screen.m_buttons[0]->CommandId(), 6);
    Screenshot("draft_setup");

    // Setting m_phase alone changes nothing on the screen; Draw puts up the buttons of the new
    // phase.
    screen.m_phase = 2;
    screen.Draw();
    EXPECT_EQ(screen.m_buttons[0]->CommandId(), 201);
    EXPECT_EQ(Find(screen, 206)->Caption(), CString("Rookies Report"));
    EXPECT_NE(Find(screen, 500), nullptr);
    Screenshot("draft_drafting");

    screen.m_phase = 3;
    // One team is already chosen, Dunmore in slot 0, and the zeroes mark the slots still open. The
    // three teams left are listed 30 pixels apart from 102, which puts Capston, the third, at 162.
    screen.m_orderCount = 1;
    screen.m_state->m_order[0] = 4;
    for (int k = 1; k < 4; ++k) screen.m_state->m_order[k] = 0;
    screen.Draw();
    ASSERT_EQ(screen.m_buttons.GetSize(), 3);
    EXPECT_EQ(screen.m_buttons[2]->Caption(), CString("Capston"));
    EXPECT_EQ(screen.m_buttons[2]->Top(), 162);
    Screenshot("draft_custom_order");
}

TEST_F(DraftScreens, RoundsAnswerAndContinueThenBackTwice) {
    CDraftScreen screen;
    backend.Click(400, 15).Type("12").Key(VK_RETURN);  // Number of Rounds
    backend.Click(360, 35);                            // Draft For toggles to Replay
    backend.Click(60, 585);                            // Continue Draft
    // Two steps are needed to get out: the first returns from drafting to the set-up, the second
    // ends Run.
    backend.Key(VK_ESCAPE).Click(750, 585);  // Esc in phase 2, then Back
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(screen.m_state->m_rounds, 12);
    EXPECT_EQ(screen.m_state->m_careerDraft, 0);
    EXPECT_EQ(screen.m_phase, 1);

    // Run can be called again on the same screen. The last Esc leaves it, as it is in the set-up
    // phase this time.
    backend.Click(400, 15).Type("abc").Key(VK_RETURN).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_state->m_rounds, 0);  // not a number: no rounds
}

TEST_F(DraftScreens, CustomOrderTakesTheTeamsInTurn) {
    CDraftScreen screen;
    backend.Click(370, 585);  // Custom Draft Order
    // A chosen team drops out and those below move up, so the same spot means another team on the
    // next click.
    backend.Click(250, 170);  // Capston (third of four)
    backend.Click(250, 110);  // Rivertown (first of Rivertown, Bolton, Dunmore)
    backend.Click(250, 140);  // Dunmore (second of Bolton, Dunmore)
    backend.Key(VK_ESCAPE);   // cancels: the order before the choice comes back
    backend.Click(750, 585);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    // Team 4 is first again, as SetUp saved it, although Capston had already been put there.
    EXPECT_EQ(screen.m_state->m_order[0], 4);
    EXPECT_EQ(screen.m_phase, 1);

    // The last click at 110 takes Bolton, the only team left. With the fourth choice made the
    // screen returns to the set-up by itself, so a single Back is enough.
    backend.Click(370, 585).Click(250, 170).Click(250, 110).Click(250, 140).Click(250, 110).Click(750, 585);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    // Compares one slot more than there are teams, to see that the one after the last stays 0.
    EXPECT_EQ(std::vector<int>(screen.m_state->m_order, screen.m_state->m_order + 5),
              (std::vector<int>{3, 1, 4, 2, 0}));
    EXPECT_EQ(screen.m_phase, 1);
}

TEST_F(DraftScreens, FreeAgencyScreenRefusesToEndARoundBeforeTheComputerOffers) {
    g_league->m_freeAgencyOpen = 1;
    g_league->m_freeAgencyRound = 2;
    league.FreeAgent("Vic", "Veteran", 3, 600, 7);
    CFreeAgentRoundScreen screen;
    EXPECT_EQ(screen.m_buttons[0]->CommandId(), 1);
    EXPECT_TRUE(screen.m_buttons[0]->IsFocused());
    const CButton* team = Find(screen, 5);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->Left(), 420);
    Screenshot("free_agency");
    // Return closes the message that refuses the end of the round, then Back leaves; the round
    // stays at 2.
    backend.Click(280, 585).Key(VK_RETURN).Click(750, 585);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_freeAgencyRound, 2);
    EXPECT_EQ(g_freeAgentPool.GetSize(), 0);  // emptied on leaving
}

TEST_F(DraftScreens, HandPickSignsTheChosenPlayerForTheTeamOnTheClock) {
    // Gives the log a first line, so that the comparison of the whole file below also proves that
    // the pick answered with No wrote nothing.
    InCallerSave([&] { CDraftState::AppendLog("6  Round 1:"); });
    // Held by pointer so that the test can close the screen before it ends and then read the file;
    // the reference is not to be used after the reset.
    auto owned = std::make_unique<CDraftScreen>();
    CDraftScreen& screen = *owned;
    screen.m_phase = 2;
    screen.Draw();
    // Draft Player, the second row (C Backstop), then No; again, then Yes.
    backend.Click(60, 585).Key(VK_DOWN).Key(VK_RETURN).Key(VK_RIGHT).Key(VK_RETURN);
    // The list starts from its first row again, so one Down reaches Backstop as before. Yes is the
    // answer already selected, so Return alone accepts.
    backend.Click(60, 585).Key(VK_DOWN).Key(VK_RETURN).Key(VK_RETURN);
    backend.Click(750, 585).Click(750, 585);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    // SetUp creates Al, Bo and Cy in this order, so Bo is the last but one.
    const CPlayer* backstop = g_allPlayers[g_allPlayers.GetSize() - 2];
    EXPECT_EQ(backstop->m_isFreeAgent, 0);
    EXPECT_EQ(league.Lines("news\\draftlog.txt"),
              (std::vector<std::string>{"6  Round 1:", "1    Dunmore pick:  C  Bo Backstop"}));
    const auto history = league.Lines("news\\this4.txt");
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[history.size() - 2], "6 Draft Picks :");
    EXPECT_EQ(history.back(), "1    Round 1 pick:  C  Bo Backstop");
    EXPECT_EQ(screen.m_state->m_pick, 2);
    EXPECT_EQ(screen.m_state->m_started, 1);
    owned.reset();  // the state reaches draft.dat when the screen closes
    CDraftState saved;
    saved.Load();
    EXPECT_EQ(saved.m_pick, 2);
    EXPECT_EQ(saved.m_started, 1);
}

// The set-up screen of a finished 40-round draft shows round 40, as in its
// last round, not the 41st it stands at; and Up, Down and clicks meant for
// the pool list, which this screen hides, draw nothing and open nobody.
TEST_F(DraftScreens, AFinishedDraftShowsItsLastRoundAndKeepsTheListHidden) {
    // With the three from SetUp this makes 43 players, a long list, so that a list still reacting
    // to input would have rows to move through.
    for (int i = 0; i < 40; ++i) league.FreeAgent("Ed", ("Extra" + std::to_string(i)).c_str(), 6, 300);
    // Copies a rectangle of the screen row by row, right and bottom excluded, so two copies can be
    // compared only if they were taken with the same corners.
    auto pixels = [](int left, int top, int right, int bottom) {
        std::vector<uint16_t> shown;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) shown.push_back(g_primarySurface->GetPixel(x, y));
        return shown;
    };
    CDraftState s;
    s.Load();
    s.m_started = 1;
    s.m_rounds = 40;
    s.m_round = 40;
    s.m_pick = 3;
    InCallerSave([&] { s.Save(); });
    std::vector<uint16_t> lastRound;
    {
        // The block closes this screen before the finished state is saved. Closing writes the
        // screen's state to draft.dat, so a later close would put round 40 back over it.
        CDraftScreen inLastRound;
        lastRound = pixels(540, 0, 800, 25);
    }
    s.m_round = 41;
    s.m_pick = 1;
    s.m_finished = 1;
    InCallerSave([&] { s.Save(); });
    CDraftScreen screen;
    EXPECT_TRUE(pixels(540, 0, 800, 25) == lastRound) << "\"Current Round :  40\"";
    Screenshot("draft_setup_finished");

    // Everything above the bottom row of buttons, where Back shows pressed.
    const std::vector<uint16_t> frame = pixels(0, 0, 800, 568);
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_UP);
    backend.Click(680, 500);  // where the list's scroll strip lies
    backend.Click(150, 300);  // a row of the list, under no button
    backend.Click(750, 585);  // Back
    screen.Run();
    // A player screen would have taken some of the queued steps for itself.
    EXPECT_TRUE(backend.ScriptDone()) << "no player screen opened";
    EXPECT_EQ(screen.m_list->m_firstRow, 0);
    // Puts the pointer in a fixed corner, so that the place of the last click plays no part in the
    // comparison.
    PlacePointer(0, 0);
    EXPECT_TRUE(pixels(0, 0, 800, 568) == frame);
    Screenshot("draft_setup_after_keys");
}

TEST_F(DraftScreens, FilterRebuildsTheListAndReverseOrderSortsByPosition) {
    CDraftScreen screen;
    screen.m_phase = 2;
    screen.Draw();
    ASSERT_EQ(screen.m_list->m_rows.GetSize(), 3);
    // The list starts sorted by position, lowest first: the pitcher, the catcher, then the
    // shortstop.
    EXPECT_EQ(screen.m_list->m_rows[0]->m_position, 1);
    backend.Click(120, 135);  // Reverse Order: by Pos, highest first
    backend.Click(165, 70);   // filter C
    backend.Click(750, 585).Click(750, 585);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_draftSortColumn, 20);
    // The filter holds the position number, 2 for catchers, and so only Backstop is left of the
    // three rows.
    EXPECT_EQ(screen.m_filter, 2);
    ASSERT_EQ(screen.m_list->m_rows.GetSize(), 1);
    EXPECT_EQ(screen.m_list->m_rows[0]->m_position, 2);
    EXPECT_EQ(screen.m_list->m_mode, 8);
}

}  // namespace

namespace {

// Closed (the window, or a termination signal) on the draft, the program
// writes the draft's state as leaving the screen would.
TEST_F(DraftScreens, ClosingTheProgramOnTheDraftKeepsItsState) {
    // With this flag set EnterLeague opens the draft, so the clicks below land on its set-up
    // screen.
    g_league->m_draftInProgress = 1;
    backend.Click(410, 15).Type("9").Key(VK_RETURN);  // Number of Rounds
    backend.MoveTo(400, 300).CloseWindowStep();
    // The request to quit travels up as an exception through the open draft screen, and the rounds
    // typed in must reach draft.dat on the way.
    EXPECT_THROW(EnterLeague(), CQuitRequest);
    EXPECT_TRUE(QuitRequested());
    // Clears the request, which would otherwise still stand for the tests that follow.
    EndQuitRequest();
    EXPECT_TRUE(backend.ScriptDone());
    // A fresh object filled from the file, so the 9 can only come from disk; SetUp had saved 5.
    CDraftState stored;
    stored.Load();
    EXPECT_EQ(stored.m_rounds, 9);
}

}  // namespace
