#include <gtest/gtest.h>

#include "tests/game/GameTestSupport.h"
#include "scorebook/GameNotes.h"
#include "tests/toolkit/ToolkitFixture.h"

// Games whose construction may stop with the system's message box: the box
// runs on the headless display, and a test scripts the key that closes it. A
// box the script does not expect ends the test with CScriptExhausted.
class GameConstruction : public ToolkitTest {
protected:
    CBuiltLeague league;

    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(league.Built());
        league.Load();
    }
    static int ActiveCount(int team) {
        CTeam t;
        t.Load(team);
        return t.CountActive();
    }
};

TEST_F(GameConstruction, AllStarGamePlaysTheTwoAllStarTeamsAtHomeByACoin) {
    const int n = g_league->m_teamCount;
    for (int raw : {HEADS, TAILS}) {
        if (ActiveCount(n + 1) == 0 || ActiveCount(n + 2) == 0) backend.Key(VK_RETURN);
        ScriptRandomValues({raw});
        CGame game(1, 2, true, false, ALL_STAR_GAME);
        ClearRandomScript();
        EXPECT_TRUE(game.m_notCounted);
        EXPECT_EQ(game.m_teams[1]->m_number, raw == HEADS ? n + 1 : n + 2);
        EXPECT_EQ(game.m_teams[0]->m_number, raw == HEADS ? n + 2 : n + 1);
        EXPECT_TRUE(backend.ScriptDone());
    }
}

TEST_F(GameConstruction, RosterAtTheLimitPlaysOneOverStopsWithOneMessage) {
    int most = std::max(ActiveCount(1), ActiveCount(2));
    g_league->m_activeRosterLimit = static_cast<int16_t>(most);
    {
        CGame game(2, 1, true, false, 1);
        EXPECT_TRUE(game.m_readyToPlay);
    }
    g_league->m_activeRosterLimit = static_cast<int16_t>(most - 1);
    backend.Key(VK_RETURN);  // one box only: the away team's
    CGame game(2, 1, true, false, 1);
    EXPECT_FALSE(game.m_readyToPlay);
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(GameConstruction, LeagueWithoutBattingTotalsDoesNotPlay) {
    g_league->m_leagueTotals.m_atBats = 0;
    backend.Key(VK_RETURN);
    CGame game(2, 1, true, false, 1);
    EXPECT_FALSE(game.m_readyToPlay);
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(GameConstruction, PlayByPlayPaneKeepsTheLinesOfOnePlay) {
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    // A watched game shows its options, the lineup screens of human sides and
    // the pregame show while it is built: Esc leaves each.
    for (int i = 0; i < 6; ++i) backend.Key(VK_ESCAPE);
    CGame game(2, 1, false, false, 1);
    ASSERT_TRUE(game.m_readyToPlay);
    game.m_pbpLineCount = 1;
    game.m_pbpPaneUsed = 0;
    game.EmitPlayEvent(90000);
    EXPECT_EQ(game.m_pbpPaneUsed, 1);
    for (int i = 1; i <= 12; ++i) game.PrintPlayByPlayLine("line " + IntToText(i));
    EXPECT_EQ(game.m_pbpLines.GetSize(), 12);
    EXPECT_EQ(game.m_pbpLineCount, 13);
    game.EmitPlayEvent(610000);  // same play: the lines stay
    EXPECT_EQ(game.m_pbpLines.GetSize(), 12);
    game.m_pbpPaneUsed = 0;
    game.EmitPlayEvent(90000);  // a new play clears them
    EXPECT_EQ(game.m_pbpLines.GetSize(), 0);
    // A simulated game never touches the pane or its lines.
    game.PrintPlayByPlayLine("kept");
    game.m_simulating = 1;
    game.m_pbpPaneUsed = 0;
    game.EmitPlayEvent(90000);
    EXPECT_EQ(game.m_pbpLines.GetSize(), 1);
    ClearGameNotes();
}
