#include <gtest/gtest.h>

#include <optional>

#include "tests/game/GameTestSupport.h"
#include "scorebook/GameNotes.h"
#include "tests/toolkit/ToolkitFixture.h"

// Games whose construction may stop with the system's message box: the box
// runs on the headless display, and a test scripts the key that closes it. A
// box the script does not expect ends the test with CScriptExhausted.
class GameConstruction : public ToolkitTest {
protected:
    CBuiltLeague league;
    std::optional<CCallerSave> save;  // the day's, around every game

    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(league.Built());
        league.Load();
        save.emplace();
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
    // A watched game shows its options and the pregame show while it is
    // built (both sides are the computer's): Enter goes on from each.
    backend.Key(VK_RETURN).Key(VK_RETURN);  // CONTINUE, PLAY BALL !
    for (int i = 0; i < 4; ++i) backend.Key(VK_ESCAPE);
    CGame game(2, 1, false, false, 1);
    ASSERT_TRUE(game.m_readyToPlay);
    game.m_pbpLineCount = 1;
    game.m_pbpPaneUsed = 0;
    // Pinch runners: codes the narration tells nothing of.
    game.EmitPlayEvent(530000);
    EXPECT_EQ(game.m_pbpPaneUsed, 1);
    for (int i = 1; i <= 12; ++i) game.PrintPlayByPlayLine("line " + IntToText(i));
    EXPECT_EQ(game.m_pbpLines.GetSize(), 12);
    EXPECT_EQ(game.m_pbpLineCount, 13);
    game.EmitPlayEvent(530001);  // same play: the lines stay
    EXPECT_EQ(game.m_pbpLines.GetSize(), 12);
    game.m_pbpPaneUsed = 0;
    game.EmitPlayEvent(530000);  // a new play clears them
    EXPECT_EQ(game.m_pbpLines.GetSize(), 0);
    // A simulated game never touches the pane or its lines.
    game.PrintPlayByPlayLine("kept");
    game.m_simulating = 1;
    game.m_pbpPaneUsed = 0;
    game.EmitPlayEvent(530000);
    EXPECT_EQ(game.m_pbpLines.GetSize(), 1);
    ClearGameNotes();
}

// A watched game between computer-run sides: a key closes every play, and the
// game is played to its end with the same books as a simulated one.
TEST_F(GameConstruction, AWatchedGameWaitsForAKeyAfterEveryPlay) {
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    CrtSrand(21);
    // Enter goes on from the options and the pregame show; Enter then
    // presses "Continue" (or the first option of a human side's menu) and
    // answers each key prompt.
    backend.Key(VK_RETURN).Key(VK_RETURN);  // CONTINUE, PLAY BALL !
    for (int i = 0; i < 4; ++i) backend.Key(VK_ESCAPE);
    {
        CGame game(2, 1, false, false, 1);
        ASSERT_TRUE(game.m_readyToPlay);
        for (int i = 0; i < 1200; ++i) backend.Key(VK_RETURN);
        game.PlayGame();
        EXPECT_TRUE(game.m_gameOver);
        EXPECT_FALSE(backend.ScriptDone());
        // The end of the game shows its box score in the viewer: Esc leaves it.
        backend.DropScript();
        backend.Key(VK_ESCAPE);
        int inningRuns = 0;
        for (int inning = 1; inning <= game.m_innings; ++inning) inningRuns += game.m_inningRuns[inning][1];
        EXPECT_EQ(inningRuns, game.m_runs[1]);
    }
    ClearGameNotes();
}

// A computer pitching change is announced with a key prompt only while the
// game is displayed; a stretch simulated ahead goes on without a wait.
TEST_F(GameConstruction, AnnouncedChangesWaitForAKeyOnlyWhenTheGameIsDisplayed) {
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    CGame game(2, 1, true, false, 1);
    ASSERT_TRUE(game.m_readyToPlay);
    struct Case {
        int simulating, simUntilPending;
        bool waits;
    };
    for (const Case& c : {Case{0, 0, true}, Case{1, 1, false}, Case{1, 0, false}}) {
        SCOPED_TRACE(c.simulating * 10 + c.simUntilPending);
        game.m_simulating = static_cast<uint8_t>(c.simulating);
        game.m_simUntilPending = static_cast<uint8_t>(c.simUntilPending);
        game.m_pitchingChangePending = 1;
        game.m_pbpPaneUsed = 0;
        if (c.waits) backend.Key(VK_RETURN);
        game.AnnounceSubstitutions();  // a wait without a key ends the test
        EXPECT_EQ(game.m_pitchingChangePending, 0);
        EXPECT_EQ(game.m_redrawNeeded, 1);
        EXPECT_TRUE(backend.ScriptDone());
        game.m_redrawNeeded = 0;
    }
    game.m_simulating = 1;
    game.m_simUntilPending = 0;
    ClearGameNotes();
}

TEST_F(GameConstruction, OneMilestoneMessageOffersToJumpIntoTheGame) {
    for (uint8_t& option : g_league->m_jumpInOptions) option = 1;
    CGame game(2, 1, true, false, 1);
    ASSERT_TRUE(game.m_readyToPlay);
    game.m_inning = 9;
    game.m_hits[0] = 0;
    backend.Key(VK_RETURN);
    game.AnnounceInGameMilestones();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(game.m_jumpedIn);
    EXPECT_TRUE(game.m_simUntilPending);
    EXPECT_EQ(game.m_simUntilInning, 9);
    game.AnnounceInGameMilestones();  // no second message: the script has no key for it
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    ClearGameNotes();
}

TEST_F(GameConstruction, TheThreeThousandthHitIsOfferedOnlyAtExactly2999) {
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_jumpInOptions[5] = 1;
    for (int career : {2998, 2999}) {
        SCOPED_TRACE(career);
        CGame game(2, 1, true, false, 1);
        CPlayer* batter = game.m_batter;
        for (CBattingHistoryRow& row : batter->m_battingHistory) row = CBattingHistoryRow();
        batter->m_battingHistory[0].m_hits = static_cast<uint16_t>(career - batter->m_seasonBatting.m_hits);
        batter->m_battingHistory[0].m_year = 1999;
        if (career == 2999) backend.Key(VK_RETURN);
        game.AnnounceInGameMilestones();
        EXPECT_EQ(game.m_jumpedIn != 0, career == 2999);
        EXPECT_TRUE(backend.ScriptDone());
    }
    ClearGameNotes();
}

// A simulated game is played behind the SIMULATE screen: its pinch hitters
// and runners must not paint the watched game's play-by-play pane over it.
TEST_F(GameConstruction, ASimulatedGamesSubstitutionsLeaveTheScreenAlone) {
    CGame game(2, 1, true, false, 1);
    ASSERT_TRUE(game.m_readyToPlay);
    CSurface* screen = CurrentTargetSurface();
    g_colorIndex = 1;
    FillRectangle(0, 0, 800, 600);
    const uint16_t before = screen->GetPixel(400, 500);
    const int side = game.m_battingSide;
    CTeam* team = game.m_teams[side];
    // A spot that the bench can fill, whatever earlier games left of it.
    game.m_currentTeam = team;
    int spot = -1;
    for (int s = 0; s < 9 && spot < 0; ++s)
        if (game.IsBenchPlayerAvailable(team->m_battingOrder[s].m_position)) spot = s;
    ASSERT_GE(spot, 0);
    game.m_battingSpot[side] = spot;
    game.PinchHit(side);
    EXPECT_EQ(team->m_battingOrder[spot].m_position, POS_PH);  // the substitution itself happened

    const int runnerSpot = (spot + 1) % 9;
    CPlayer* runner = team->FindPlayer(team->m_battingOrder[runnerSpot].m_playerId);
    ASSERT_NE(runner, nullptr);
    runner->m_speed = 0;
    game.m_runnerOnFirst = runner;
    game.PinchRun(side);
    EXPECT_EQ(team->m_battingOrder[runnerSpot].m_position, POS_PR);

    int changed = 0;
    for (int y = 390; y < 590; y += 3)
        for (int x = 255; x < 615; x += 3) changed += screen->GetPixel(x, y) != before;
    EXPECT_EQ(changed, 0);
    ClearGameNotes();
}

TEST_F(GameConstruction, PaneLinesAreDrawnInTheirRowsAndScrollFromTheEleventh) {
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    backend.Key(VK_RETURN).Key(VK_RETURN);  // CONTINUE, PLAY BALL !
    for (int i = 0; i < 4; ++i) backend.Key(VK_ESCAPE);
    CGame game(2, 1, false, false, 1);
    ASSERT_TRUE(game.m_readyToPlay);
    CSurface* screen = CurrentTargetSurface();
    game.ClearPlayByPlayPane();
    const uint16_t pane = screen->GetPixel(400, 500);
    auto rowInk = [&](int row) {
        int ink = 0;
        for (int y = 380 + 15 * row; y < 380 + 15 * row + 14; ++y)
            for (int x = 260; x < 420; ++x) ink += screen->GetPixel(x, y) != pane;
        return ink;
    };
    game.m_pbpLineCount = 1;
    game.PrintPlayByPlayLine("WWWWWWWWWW");
    EXPECT_GT(rowInk(1), 0);
    EXPECT_EQ(rowInk(2), 0);
    for (int i = 2; i <= 10; ++i) game.PrintPlayByPlayLine("WWWWWWWWWW");
    EXPECT_GT(rowInk(10), 0);
    EXPECT_EQ(rowInk(11), 0);
    game.PrintPlayByPlayLine("WWWWWWWWWW");  // the eleventh line fills row 11
    EXPECT_GT(rowInk(11), 0);
    EXPECT_EQ(game.m_pbpLineCount, 12);
    ClearGameNotes();
}
