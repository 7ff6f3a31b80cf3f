#include "data/Park.h"
#include "gamescreen/GameOptionsScreen.h"
#include "gamescreen/PregameShow.h"
#include "tests/gamescreen/GameScreenFixture.h"

namespace {

using GameOptions = GameScreenTest;

TEST_F(GameOptions, FlagsSpeedAndPark) {
    auto game = ShownGame();
    SetHuman(*game, 0, false);
    SetHuman(*game, 1, true);
    std::strcpy(game->m_teams[1]->m_manager, "Jo Doyle");
    {
        CGameOptionsScreen screen(game.get());
        Screenshot("game_options");
        ASSERT_EQ(screen.m_buttons.GetSize(), 14);
        EXPECT_EQ(screen.m_buttons[12]->CommandId(), ID_GAME_CONTINUE);
        EXPECT_EQ(screen.m_buttons[13]->CommandId(), ID_BACK);
        // Away offence and home base running toggled, DH and warm-up on,
        // then CONTINUE, where the focus rests after each change.
        backend.Click(330, 135).Click(330, 315).Click(330, 415).Click(330, 440);
        backend.Key(VK_RETURN);
        EXPECT_TRUE(screen.Run());
    }
    EXPECT_EQ(game->m_humanOffense[0], 1);
    EXPECT_EQ(game->m_humanDefense[0], 0);
    EXPECT_EQ(game->m_humanBaseRunning[1], 0);
    EXPECT_EQ(game->m_humanSubstitutions[1], 1);
    EXPECT_EQ(game->m_warmupRule, 1);
    EXPECT_EQ(g_pressedCommand, 0);

    // Normal, Slow, Fast, Normal.
    const int expected[3] = {1, -1, 0};
    for (int step : expected) {
        CGameOptionsScreen screen(game.get());
        backend.Click(330, 480).Click(400, 527);
        screen.Run();
        EXPECT_EQ(game->m_pbpSpeed, step);
    }

    // The park chooser: park 7 is the seventh button of the first column.
    CPark seventh;
    seventh.Load(7);
    {
        CGameOptionsScreen screen(game.get());
        backend.Click(330, 355).Click(100, 270);
        backend.Key(VK_ESCAPE);
        EXPECT_FALSE(screen.Run());
    }
    EXPECT_STREQ(game->m_park->m_name, seventh.m_name);
}

// A player of the hot and cold tests, with a batting log of hits in four
// at-bats each game, oldest first.
void SetBattingLog(CPlayer& p, std::initializer_list<int> hits, int atBats = 4) {
    p.m_battingLogCount = 0;
    for (int h : hits) {
        CBattingLogRow row;
        row.m_atBats = static_cast<uint8_t>(atBats);
        row.m_hits = static_cast<uint8_t>(h);
        p.AppendBattingLogRow(row);
    }
}

TEST(HotCold, StreakLengthOfABatter) {
    struct Case {
        std::initializer_list<int> hits;
        bool hot;
        int streak;
    } cases[] = {
        // Last five 2-for-4; the 6th game back lowers the average (a miss),
        // the 7th brings it back to the best: the streak goes on to 7, and
        // the 8th is the second miss.
        {{0, 0, 4, 0, 2, 2, 2, 2, 2}, true, 7},
        // The 7th game back lowers it again: the second miss stops at 5.
        {{4, 4, 0, 0, 2, 2, 2, 2, 2}, true, 5},
        // Never a miss: the whole log, never more.
        {{2, 2, 2, 2, 2, 2, 2, 2, 2}, true, 9},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1}, false, 9},
        // A cold batter misses when the average rises.
        {{0, 0, 4, 4, 0, 0, 0, 0, 0}, false, 5},
    };
    for (const Case& c : cases) {
        auto p = std::make_unique<CPlayer>();
        SetBattingLog(*p, c.hits);
        EXPECT_EQ(FindStreakLength(p.get(), false, c.hot), c.streak);
        EXPECT_EQ(p->m_streakGames, c.streak);
        EXPECT_EQ(p->m_batting.m_atBats, 4 * c.streak);
    }
}

class HotColdGame : public GameScreenTest {
protected:
    CPlayer* Batter(CGame& game, int side, int spot) { return SpotPlayer(game.m_teams[side], spot); }
};

TEST_F(HotColdGame, ThresholdsAndLogLengths) {
    auto game = ShownGame();
    CTeam* away = game->m_teams[0];
    for (int spot = 0; spot < 9; ++spot) {
        CPlayer* p = SpotPlayer(away, spot);
        if (!p) continue;
        p->m_hotCold = 0;
        p->m_battingLogCount = 0;
    }
    // Rated .250: 1.2 x .250 is .300, which is not hot; 3-for-8 a game is.
    struct Case {
        int spot;
        int games;
        int hits;  // per 10 at-bats
        int mark;
    } cases[] = {
        {0, 8, 3, 0}, {1, 8, 4, 1}, {2, 7, 4, 0}, {3, 8, 1, 2}, {4, 8, 2, 0},
    };
    for (const Case& c : cases) {
        CPlayer* p = SpotPlayer(away, c.spot);
        ASSERT_NE(p, nullptr);
        ASSERT_FALSE(p->m_isPitcher);
        p->m_battingRatings[CPlayer::RATINGS_OVERALL].m_average = 0.25;
        p->m_battingLogCount = 0;
        for (int g = 0; g < c.games; ++g) {
            CBattingLogRow row;
            row.m_atBats = 10;
            row.m_hits = static_cast<uint8_t>(c.hits);
            p->AppendBattingLogRow(row);
        }
    }
    // The home starter: 2-1 with a 3.50 ERA over his last three is not hot;
    // the same with 3.00 is.
    CPlayer* starter = game->m_teams[1]->m_fielders[0];
    ASSERT_NE(starter, nullptr);
    starter->m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_era = 5.0;
    auto pitch = [&](std::initializer_list<int> earned, std::initializer_list<int> decisions) {
        starter->m_pitchingLogCount = 0;
        starter->m_hotCold = 0;
        auto d = decisions.begin();
        for (int er : earned) {
            CPitchingLogRow row;
            row.m_innings = 6;
            row.m_earnedRuns = static_cast<uint8_t>(er);
            row.m_decision = static_cast<uint8_t>(*d++);
            starter->AppendPitchingLogRow(row);
        }
    };
    pitch({5, 5, 2, 2, 3}, {2, 2, 1, 1, 2});
    game->ComputeHotColdStreaks();
    for (const Case& c : cases) EXPECT_EQ(SpotPlayer(away, c.spot)->m_hotCold, c.mark) << c.spot;
    EXPECT_EQ(starter->m_hotCold, 0);
    EXPECT_EQ(SpotPlayer(away, 1)->m_streakGames, 8);

    pitch({5, 5, 2, 2, 2}, {2, 2, 1, 1, 2});
    game->ComputeHotColdStreaks();
    EXPECT_EQ(starter->m_hotCold, 1);
    EXPECT_EQ(starter->m_streakGames, 3);
    EXPECT_EQ(starter->m_pitching.m_innings, 18);

    CPregameShowScreen show(game.get());
    Screenshot("pregame_show");
    ASSERT_EQ(show.m_buttons.GetSize(), 2);
    backend.Click(400, 570);
    EXPECT_TRUE(show.Run());
    EXPECT_EQ(g_pressedCommand, 0);
}

}  // namespace
