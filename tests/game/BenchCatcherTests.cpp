#include <gtest/gtest.h>

#include "tests/game/GameTestSupport.h"

namespace {

// The batting side's bench men rated at catcher.
std::vector<CPlayer*> BenchCatchers(CGame& g) {
    std::vector<CPlayer*> found;
    CTeam* team = g.BattingTeam();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p->m_isPitcher && p->m_positionRatings[POS_C] > 0 && p->m_gameStatus == STATUS_AVAILABLE &&
            !IsInBattingOrder(p->m_id, team))
            found.push_back(p);
    }
    return found;
}

int SpotOfCode(CTeam* team, bool catcher) {
    for (int spot = 0; spot < 9; ++spot) {
        const int code = team->m_battingOrder[spot].m_position;
        if (catcher ? code == POS_C : code >= 3 && code <= 9) return spot;
    }
    return -1;
}

}  // namespace

// The computer sends its bench's only catcher to bat or run for the catcher
// himself, never for another man: the game may still need him behind the
// plate, and the bench holds nobody else who can go there. He is made the
// best hitter and the fastest runner on the bench, so only that rule keeps
// him back.
TEST(BenchCatcher, TheLastCatcherOnTheBenchBatsAndRunsOnlyForTheCatcher) {
    for (const bool forTheCatcher : {false, true}) {
        for (const bool running : {false, true}) {
            SCOPED_TRACE(testing::Message() << (running ? "pinch runner" : "pinch hitter") << " for "
                                            << (forTheCatcher ? "the catcher" : "another fielder"));
            GameSituation s;
            CGame& g = s.Game();
            const int side = g.m_battingSide;
            CTeam* team = g.BattingTeam();
            g.m_currentTeam = team;
            const std::vector<CPlayer*> catchers = BenchCatchers(g);
            ASSERT_EQ(catchers.size(), 1u);
            CPlayer* catcher = catchers[0];
            for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT, CPlayer::VALUE_RUNNING})
                catcher->m_valueRatings[v] = 9999;
            catcher->m_speed = 5;
            const int spot = SpotOfCode(team, forTheCatcher);
            ASSERT_GE(spot, 0);
            CPlayer* replaced = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
            ASSERT_NE(replaced, nullptr);
            int chosen = 0;
            if (running) {
                replaced->m_speed = 1;
                g.m_runnerOnFirst = replaced;
                g.PinchRun(side);
                chosen = team->m_battingOrder[spot].m_playerId;
                if (chosen == replaced->m_id) chosen = 0;
            } else {
                g.m_battingSpot[side] = spot;
                chosen = g.PickPinchHitter();
            }
            if (forTheCatcher) EXPECT_EQ(chosen, catcher->m_id);
            else EXPECT_NE(chosen, catcher->m_id);
            g.m_runnerOnFirst = nullptr;
        }
    }
}
