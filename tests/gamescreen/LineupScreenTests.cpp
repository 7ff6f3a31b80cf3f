#include <algorithm>
#include <iterator>

#include "gamescreen/GameLineupScreen.h"
#include "tests/gamescreen/GameScreenFixture.h"
#include "ui/Comparators.h"
#include "ui/PlayerList.h"

namespace {

class LineupScreen : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        game = ShownGame();
        SetHuman(*game, 0, true);
        SetHuman(*game, 1, true);
        g_lineupSortColumn = 20;
    }
    bool HasCommand(const CGameLineupScreen& s, int id) {
        for (int i = 0; i < s.m_buttons.GetSize(); ++i)
            if (s.m_buttons[i]->CommandId() == id) return true;
        return false;
    }
    const CButton* Command(const CGameLineupScreen& s, int id) {
        for (int i = 0; i < s.m_buttons.GetSize(); ++i)
            if (s.m_buttons[i]->CommandId() == id) return s.m_buttons[i];
        return nullptr;
    }
    CPlayer* Bench(CTeam* team, bool pitcher) {
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            if (p->m_isPitcher == pitcher && p->m_gameStatus == STATUS_AVAILABLE && !LineupHasPlayer(team, p->m_id) &&
                p != team->m_fielders[0])
                return p;
        }
        return nullptr;
    }
    std::unique_ptr<CGame> game;
};

TEST(LineupSpots, RowOfEachSpot) {
    const int expected[11] = {0, 75, 95, 115, 135, 155, 175, 195, 215, 235, 0};
    for (int spot = 0; spot <= 10; ++spot) EXPECT_EQ(LineupSpotY(spot), expected[spot]) << spot;
    EXPECT_EQ(LineupSpotY(-1), 0);
}

TEST_F(LineupScreen, ButtonsFollowTheWarmupRuleAndTheManager) {
    CTeam* home = game->m_teams[1];
    {
        game->m_warmupRule = 0;
        CGameLineupScreen s(home, game.get(), 1);
        EXPECT_FALSE(HasCommand(s, 200) || HasCommand(s, 201) || HasCommand(s, 202));
        EXPECT_EQ(Command(s, 1)->Caption(), CString("Insert Pitcher"));
        EXPECT_EQ(Command(s, 6)->Caption(), CString("Show Batter List"));
    }
    {
        game->m_warmupRule = 1;
        CGameLineupScreen s(home, game.get(), 1);
        Screenshot("lineup_pitchers_fielding_side");
        const CButton* warm = Command(s, 200);
        ASSERT_NE(warm, nullptr);
        EXPECT_EQ((ButtonRect{200, warm->Left(), warm->Top(), warm->Right(), warm->Bottom()}),
                  (ButtonRect{200, 401, 570, 520, 600}));
        EXPECT_TRUE(HasCommand(s, 201) && HasCommand(s, 202));
        // The reference-season button says what a press will show.
        g_league->m_replayMode = 0;
        s.Draw();
        EXPECT_EQ(Command(s, 9)->Caption(), "Display " + IntToText(g_league->m_year - 1) + " Stats");
        g_league->m_replayMode = 1;
        s.Draw();
        EXPECT_EQ(Command(s, 9)->Caption(), CString("Display Real Life Stats"));
        backend.Click(400, 105).Key(VK_ESCAPE);
        s.Run();
        EXPECT_EQ(Command(s, 9)->Caption(), "Display " + IntToText(g_league->m_year) + " Stats");
    }
    {
        SetHuman(*game, 0, false);
        CGameLineupScreen s(game->m_teams[0], game.get(), 0);
        Screenshot("lineup_batters_batting_side");
        EXPECT_EQ(Rects(s.m_buttons, 0).size() >= 2, true);
        EXPECT_EQ(Command(s, 6)->Caption(), CString("Show Pitcher List"));
        EXPECT_EQ(Command(s, ID_BACK)->Caption(), CString("Back"));
        EXPECT_FALSE(HasCommand(s, 1));
        // Switching lists goes back to the default view.
        s.m_playerList->m_mode = 5;
        backend.Click(275, 537).Key(VK_ESCAPE);
        s.Run();
        EXPECT_EQ(s.m_pitcherListMode, 1);
        EXPECT_EQ(s.m_playerList->m_mode, 3);
        EXPECT_EQ(s.m_playerList->m_kind, 7);
    }
}

TEST_F(LineupScreen, TwoWarmersAtMostAndRestingGivesBackTheCounter) {
    game->m_warmupRule = 1;
    CTeam* home = game->m_teams[1];
    for (int i = 0; i < home->m_roster.GetSize(); ++i) home->m_roster[i]->m_warmingUp = 0;
    CGameLineupScreen s(home, game.get(), 1);
    CPlayer* first = s.m_playerList->m_rows[0];
    CPlayer* second = s.m_playerList->m_rows[1];
    // Warm up the first two rows of the list; a third is refused.
    backend.Click(460, 585).Key(VK_RETURN);
    backend.Click(460, 585).Key(VK_DOWN).Key(VK_RETURN);
    backend.Click(460, 585).Key(VK_RETURN);
    // A cancelled pick does nothing.
    backend.Click(580, 585).Key(VK_ESCAPE);
    backend.Key(VK_ESCAPE);
    s.Run();
    EXPECT_EQ(first->m_warmingUp, 1);
    EXPECT_EQ(second->m_warmingUp, 1);
    EXPECT_EQ(CountWarmingPitchers(home), 2);

    // Resting: the counter goes down by one, never below 0.
    first->m_bullpenPitches = 0;
    first->m_warm = 1;
    backend.Click(580, 585).Key(VK_UP).Key(VK_RETURN).Key(VK_ESCAPE);
    s.Run();
    EXPECT_EQ(first->m_warmingUp, 0);
    EXPECT_EQ(first->m_warm, 0);
    EXPECT_EQ(first->m_bullpenPitches, 0);
    EXPECT_EQ(CountWarmingPitchers(home), 1);
}

TEST_F(LineupScreen, InsertRefusalsPinchRunnerAndPinchHitter) {
    CTeam* away = game->m_teams[0];
    ASSERT_EQ(game->m_battingSide, 0);
    CGameLineupScreen s(away, game.get(), 0);
    CPlayer* bench = Bench(away, false);
    ASSERT_NE(bench, nullptr);
    const CBattingOrderEntry before = away->m_battingOrder[4];
    struct Refusal {
        int status;
    } refusals[] = {{STATUS_INJURED}, {STATUS_REMOVED}, {STATUS_OUT_OF_GAME}, {STATUS_IN_GAME}};
    for (const Refusal& r : refusals) {
        bench->m_gameStatus = static_cast<uint8_t>(r.status);
        backend.Key(VK_RETURN);
        s.InsertPlayer(5, bench->m_id);
        EXPECT_EQ(away->m_battingOrder[4].m_playerId, before.m_playerId);
        EXPECT_TRUE(backend.ScriptDone());
    }
    bench->m_gameStatus = STATUS_AVAILABLE;

    // Into the spot of the runner on second: a pinch runner who takes second.
    CPlayer* runner = SpotPlayer(away, 4);
    game->m_runnerOnSecond = runner;
    backend.Key(VK_RETURN);  // Yes
    s.InsertPlayer(5, bench->m_id);
    EXPECT_EQ(away->m_battingOrder[4].m_playerId, bench->m_id);
    EXPECT_EQ(away->m_battingOrder[4].m_position, POS_PR);
    EXPECT_EQ(game->m_runnerOnSecond, bench);
    EXPECT_EQ(bench->m_gameStatus, STATUS_IN_GAME);
    EXPECT_EQ(runner->m_gameStatus, STATUS_REMOVED);

    // Into a batter's spot: a pinch hitter.
    CPlayer* hitter = Bench(away, false);
    ASSERT_NE(hitter, nullptr);
    backend.Key(VK_RETURN);
    s.InsertPlayer(7, hitter->m_id);
    EXPECT_EQ(away->m_battingOrder[6].m_position, POS_PH);

    // No to the question changes nothing.
    CPlayer* third = Bench(away, false);
    if (third) {
        backend.Key(VK_ESCAPE);
        s.InsertPlayer(8, third->m_id);
        EXPECT_NE(away->m_battingOrder[7].m_playerId, third->m_id);
    }
    // Out-of-range spots do nothing.
    s.InsertPlayer(0, hitter->m_id);
    s.InsertPlayer(11, hitter->m_id);
    s.ClearSpot(0);
    s.ClearSpot(10);
    s.ExchangeSpots(-1, 9);
}

TEST_F(LineupScreen, SetupEditsAndTheClosingChecks) {
    CTeam* away = game->m_teams[0];
    game->m_lineupSetup = 1;
    CGameLineupScreen s(away, game.get(), 0);
    Screenshot("lineup_setup");
    const int spot1 = away->m_battingOrder[0].m_playerId;
    const int position1 = away->m_battingOrder[0].m_position;
    const int spot3 = away->m_battingOrder[2].m_playerId;
    // Exchange spots 1 and 3 with the keyboard on the spot picker.
    backend.Click(400, 585).Key(VK_RETURN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);
    // Remove spot 2: the id goes, the position stays.
    backend.Click(240, 585).Key(VK_DOWN).Key(VK_RETURN);
    // Esc cannot leave with an empty spot: the message is closed and the
    // screen waits on.
    backend.Key(VK_ESCAPE).Key(VK_RETURN);
    EXPECT_THROW(s.Run(), CScriptExhausted);
    EXPECT_EQ(away->m_battingOrder[0].m_playerId, spot3);
    EXPECT_EQ(away->m_battingOrder[2].m_playerId, spot1);
    EXPECT_EQ(away->m_battingOrder[2].m_position, position1);
    EXPECT_EQ(away->m_battingOrder[1].m_playerId, 0);
    EXPECT_NE(away->m_battingOrder[1].m_position, 0);

    // A player already in the order moves into the empty spot; his old spot
    // empties.
    const int mover = away->m_battingOrder[8].m_playerId;
    const int moverPosition = away->m_battingOrder[8].m_position;
    CPlayer* moved = away->FindPlayer(mover);
    moved->m_gameStatus = STATUS_AVAILABLE;
    // Before the first pitch the position chooser comes up: his old position,
    // then Yes.
    backend.Click(261 + 30 * (moverPosition - 1) + 10, 335).Key(VK_RETURN);
    s.InsertPlayer(2, mover);
    EXPECT_EQ(away->m_battingOrder[1].m_playerId, mover);
    EXPECT_EQ(away->m_battingOrder[1].m_position, moverPosition);
    EXPECT_EQ(away->m_battingOrder[8].m_playerId, 0);
}

TEST_F(LineupScreen, ReverseOrderBeforeAnyClickSortsByPosition) {
    CTeam* away = game->m_teams[0];
    CGameLineupScreen s(away, game.get(), 0);
    g_sortDescending = 0;
    backend.Click(100, 105).Key(VK_ESCAPE);
    s.Run();
    EXPECT_EQ(g_lineupSortColumn, 20);
    EXPECT_EQ(g_sortDescending, 1);
    for (int i = 1; i < s.m_playerList->m_rows.GetSize(); ++i)
        EXPECT_NE(LessByPosition(s.m_playerList->m_rows[i], s.m_playerList->m_rows[i - 1]), -1);
    // A column header: Avg sorts greatest first, every time.
    backend.Click(150, 130).Key(VK_ESCAPE);
    s.Run();
    EXPECT_EQ(g_lineupSortColumn, 30);
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(LineupScreen, SpotUnderThePointer) {
    CGameLineupScreen s(game->m_teams[0], game.get(), 0);
    struct Case {
        int x, y, spot;
    } cases[] = {{606, 76, 1}, {794, 254, 9}, {605, 80, 0}, {700, 75, 0}, {700, 95, 0}, {700, 96, 2}, {700, 300, 0}};
    for (const Case& c : cases) {
        PlacePointer(c.x, c.y);
        EXPECT_EQ(s.SpotAtMouse(), c.spot) << c.x << "," << c.y;
    }
    EXPECT_EQ(s.SpotPlayerId(-1), 0);
}

}  // namespace

namespace {

TEST_F(LineupScreen, OwnSpotsOpenCardsTheOpposingLineupDoesNot) {
    CTeam* home = game->m_teams[1];
    CGameLineupScreen s(home, game.get(), 0);
    // The home club is in the field: its own spot 1 opens a card (closed with
    // Esc); the opposing lineup below opens nothing; "OK" closes the screen.
    backend.Click(700, 85).Key(VK_ESCAPE).Click(700, 385).Click(700, 585);
    s.Run();
    EXPECT_EQ(g_pressedCommand, 0);
    EXPECT_TRUE(backend.ScriptDone());
}

}  // namespace

namespace {

using DesignatedHitterInTheField = GameScreenTest;

// The human manager's designated hitter takes the field in the game: behind
// the plate for a catcher hurt and taken out (his spot left empty, as the
// game leaves it for the human), or at first base in place of the first
// baseman. The club loses the designated hitter for the rest of the game, as
// the computer's does: its pitcher bats in the empty spot or in the spot of
// the man who held the position, who leaves the game, and the lineup is
// complete. A fielder moved behind the plate keeps the designated hitter.
TEST_F(DesignatedHitterInTheField, TheHumansClubLosesTheDesignatedHitterAndItsPitcherBats) {
    struct Case {
        const char* name;
        bool designatedHitterMoves;  // else the first baseman goes behind the plate
        int position;
        bool catcherSpotEmpty;
    };
    const Case cases[] = {
        {"the designated hitter behind the plate, the catcher's spot empty", true, POS_C, true},
        {"the designated hitter at first base", true, POS_1B, false},
        {"the first baseman behind the plate, the catcher's spot empty", false, POS_C, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCallerSave day;
        for (int n = 1; n <= 2; ++n) {
            CTeam club;
            club.Load(n);
            club.m_useDh = 1;
            club.Save(n);
        }
        CGame game(2, 1, true, true, 0);
        ASSERT_TRUE(game.m_readyToPlay);
        game.m_simulating = 0;
        SetHuman(game, 1, true);
        ASSERT_TRUE(game.UsesDH(1));
        CTeam* home = game.m_teams[1];
        int spotOf[POS_DH + 1];
        std::fill(std::begin(spotOf), std::end(spotOf), -1);
        for (int spot = 0; spot < 9; ++spot) {
            const int code = home->m_battingOrder[spot].m_position;
            if (code >= 1 && code <= POS_DH) spotOf[code] = spot;
        }
        ASSERT_GE(spotOf[POS_C], 0);
        ASSERT_GE(spotOf[POS_1B], 0);
        ASSERT_GE(spotOf[POS_DH], 0);
        CPlayer* pitcher = home->m_fielders[0];
        ASSERT_NE(pitcher, nullptr);
        ASSERT_FALSE(LineupHasPlayer(home, pitcher->m_id));
        CPlayer* dh = SpotPlayer(home, spotOf[POS_DH]);
        CPlayer* firstBaseman = SpotPlayer(home, spotOf[POS_1B]);
        ASSERT_NE(dh, nullptr);
        ASSERT_NE(firstBaseman, nullptr);
        if (c.catcherSpotEmpty) {
            SpotPlayer(home, spotOf[POS_C])->m_gameStatus = STATUS_INJURED;
            home->m_battingOrder[spotOf[POS_C]].m_playerId = 0;
            home->m_battingOrder[spotOf[POS_C]].m_position = 0;
        }
        const int moverSpot = c.designatedHitterMoves ? spotOf[POS_DH] : spotOf[POS_1B];
        CPlayer* mover = c.designatedHitterMoves ? dh : firstBaseman;
        {
            CGameLineupScreen screen(home, &game, 0);
            // The position, then Yes.
            backend.Click(261 + 30 * (c.position - 1) + 10, 335).Key(VK_RETURN);
            screen.ChangeSpotPosition(moverSpot + 1);
        }
        backend.DropScript();
        EXPECT_EQ(home->m_battingOrder[moverSpot].m_playerId, mover->m_id);
        EXPECT_EQ(home->m_battingOrder[moverSpot].m_position, c.position);
        EXPECT_TRUE(game.UsesDH(0)) << "the other club keeps its designated hitter";
        if (!c.designatedHitterMoves) {
            EXPECT_TRUE(game.UsesDH(1));
            EXPECT_FALSE(LineupHasPlayer(home, pitcher->m_id));
            continue;
        }
        EXPECT_FALSE(game.UsesDH(1));
        const int spotLeft = c.catcherSpotEmpty ? spotOf[POS_C] : spotOf[POS_1B];
        EXPECT_EQ(home->m_battingOrder[spotLeft].m_playerId, pitcher->m_id);
        EXPECT_EQ(home->m_battingOrder[spotLeft].m_position, POS_P);
        EXPECT_EQ(game.m_pitcherSpot[1], spotLeft);
        EXPECT_TRUE(game.IsLineupComplete(home, true));
        if (!c.catcherSpotEmpty) {
            EXPECT_EQ(firstBaseman->m_gameStatus, STATUS_REMOVED) << "the first baseman left the game";
        }
    }
}

}  // namespace
