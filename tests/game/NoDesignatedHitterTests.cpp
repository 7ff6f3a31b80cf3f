#include <gtest/gtest.h>

#include <set>

#include "game/GameServices.h"
#include "tests/game/GameTestSupport.h"
#include "tests/support/CallerSave.h"

// Games at a park of the league without the designated hitter (teams 3 and 4
// of the built league): the pitcher takes the ninth spot the stored lineup
// keeps for him, bats there and is pinch-hit for like any batter.
TEST(NoDesignatedHitter, PitchersBatNinthAndArePinchHitFor) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    int pitcherPlateAppearances = 0;
    int pinchHitForPitcher = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->ClearGameLines();
        CrtSrand(seed);
        CCallerSave save;  // the day's, or the exhibition's
        CGame game(4, 3, true, true, 0);
        ASSERT_TRUE(game.m_readyToPlay);
        ASSERT_EQ(game.m_useDH, 0);
        for (int side = 0; side < 2; ++side) {
            CTeam* team = game.m_teams[side];
            EXPECT_EQ(game.m_pitcherSpot[side], 8);
            ASSERT_NE(team->m_fielders[0], nullptr);
            EXPECT_EQ(team->m_battingOrder[8].m_playerId, team->m_fielders[0]->m_id);
            EXPECT_EQ(team->m_battingOrder[8].m_position, POS_P);
            std::set<int> batters, positions;
            for (int spot = 0; spot < 9; ++spot) {
                batters.insert(team->m_battingOrder[spot].m_playerId);
                positions.insert(team->m_battingOrder[spot].m_position);
            }
            EXPECT_EQ(batters.size(), 9u);
            EXPECT_EQ(positions, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        }
        game.PlayGame();
        ASSERT_TRUE(game.m_gameOver);
        for (int side = 0; side < 2; ++side) {
            // Nine innings make at least 27 batters, so every spot comes up.
            int ninthSpot = 0;
            for (int i = 0; i < game.m_spotHistory[side][8].GetSize(); ++i) {
                CPlayer* p = game.m_spotHistory[side][8][i];
                ninthSpot += p->m_gameBatting.m_plateAppearances;
                if (p->m_isPitcher) pitcherPlateAppearances += p->m_gameBatting.m_plateAppearances;
                else pinchHitForPitcher += 1;
            }
            EXPECT_GE(ninthSpot, 3);
        }
        ClearGameNotes();
    }
    EXPECT_GT(pitcherPlateAppearances, 0);
    EXPECT_GT(pinchHitForPitcher, 0);
}

// A lineup stored for the designated hitter, used where none bats, gives its
// DH's spot to the pitcher; an open spot is preferred to the DH's.
TEST(NoDesignatedHitter, ThePitcherTakesTheOpenSpotElseTheDesignatedHitters) {
    struct Case {
        int positions[9];
        int spot;
    };
    const Case cases[] = {
        {{8, 4, 9, 3, 7, 5, 2, 6, 1}, 8},
        {{8, 4, 9, 3, 7, 5, 0, 2, 6}, 6},
        {{8, 4, 9, 3, 10, 7, 5, 2, 6}, 4},
        {{8, 4, 0, 3, 10, 7, 5, 2, 6}, 2},
        {{8, 4, 9, 3, 7, 5, 2, 6, 6}, 8},
    };
    CTeam team;
    CPlayer pitcher;
    pitcher.m_id = 500;
    for (const Case& c : cases) {
        for (int spot = 0; spot < 9; ++spot)
            team.m_battingOrder[spot] = {static_cast<uint16_t>(spot + 1), static_cast<uint8_t>(c.positions[spot]), 0};
        EXPECT_EQ(PlacePitcherInOrder(&team, &pitcher), c.spot);
        EXPECT_EQ(team.m_battingOrder[c.spot].m_playerId, 500);
        EXPECT_EQ(team.m_battingOrder[c.spot].m_position, POS_P);
    }
}
