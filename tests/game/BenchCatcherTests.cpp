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
// him back, on each road a substitute takes: the pinch runner, the pinch
// hitter, and the pinch hitter chosen for his hand against the pitcher's.
TEST(BenchCatcher, TheLastCatcherOnTheBenchBatsAndRunsOnlyForTheCatcher) {
    enum Road { kRunner, kHitter, kPlatoonHitter };
    const char* const roads[] = {"pinch runner", "pinch hitter", "platoon pinch hitter"};
    for (const bool forTheCatcher : {false, true}) {
        for (const Road road : {kRunner, kHitter, kPlatoonHitter}) {
            SCOPED_TRACE(testing::Message() << roads[road] << " for "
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
            if (road == kRunner) {
                replaced->m_speed = 1;
                g.m_runnerOnFirst = replaced;
                g.PinchRun(side);
                chosen = team->m_battingOrder[spot].m_playerId;
                if (chosen == replaced->m_id) chosen = 0;
            } else if (road == kHitter) {
                g.m_battingSpot[side] = spot;
                chosen = g.PickPinchHitter();
            } else {
                // A batter far weaker than the whole bench against this
                // pitcher: a platoon man is wanted.
                for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT}) replaced->m_valueRatings[v] = 1;
                g.m_battingSpot[side] = spot;
                g.m_batter = replaced;
                if (!g.m_pitcher) g.m_pitcher = g.FieldingTeam()->m_fielders[0];
                ASSERT_NE(g.m_pitcher, nullptr);
                ASSERT_TRUE(g.FindPlatoonPinchHitter()) << "the bench holds better hitters than him";
                chosen = g.m_chosenSubstitute ? g.m_chosenSubstitute->m_id : 0;
            }
            if (forTheCatcher) EXPECT_EQ(chosen, catcher->m_id);
            else EXPECT_NE(chosen, catcher->m_id);
            g.m_runnerOnFirst = nullptr;
        }
    }
}

// The man left to catch stays in the game: the catcher while the bench holds
// no other catcher is not batted for, and the bench's catcher who batted for
// him (the catcher's place still open) is not run for. Each late, tied, with
// a far better hitter and a faster runner on the bench; with a second catcher
// on the bench the same man is replaced, so only the last catcher stays.
TEST(BenchCatcher, TheManLeftToCatchStaysInTheGame) {
    enum Road { kBattedFor, kRunFor };
    for (const Road road : {kBattedFor, kRunFor}) {
        for (const bool anotherCatcher : {false, true}) {
            SCOPED_TRACE(testing::Message() << (road == kBattedFor ? "the catcher at bat" : "the catcher's pinch hitter on first")
                                            << (anotherCatcher ? ", another catcher on the bench" : ", none on the bench"));
            GameSituation s;
            CGame& g = s.Game();
            const int side = g.m_battingSide;
            CTeam* team = g.BattingTeam();
            g.m_currentTeam = team;
            g.m_inning = 9;
            ASSERT_TRUE(g.IsTied());
            const std::vector<CPlayer*> catchers = BenchCatchers(g);
            ASSERT_EQ(catchers.size(), 1u);
            CPlayer* backup = catchers[0];
            const int spot = SpotOfCode(team, true);
            ASSERT_GE(spot, 0);
            CPlayer* catcher = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
            ASSERT_NE(catcher, nullptr);
            // A bench man who hits and runs better than anyone, and can
            // catch only in the second case.
            CPlayer* other = nullptr;
            for (int i = 0; i < team->m_roster.GetSize() && !other; ++i) {
                CPlayer* p = team->m_roster[i];
                if (!p->m_isPitcher && p != backup && p->m_gameStatus == STATUS_AVAILABLE && !IsInBattingOrder(p->m_id, team))
                    other = p;
            }
            ASSERT_NE(other, nullptr);
            for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT, CPlayer::VALUE_RUNNING})
                other->m_valueRatings[v] = 9999;
            other->m_speed = 5;
            other->m_positionRatings[POS_C] = anotherCatcher ? 2 : 0;
            bool replaced = false;
            if (road == kBattedFor) {
                backup->m_gameStatus = STATUS_INJURED;
                for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT}) catcher->m_valueRatings[v] = 1;
                g.m_battingSpot[side] = spot;
                g.m_batter = catcher;
                if (!g.m_pitcher) g.m_pitcher = g.FieldingTeam()->m_fielders[0];
                ASSERT_NE(g.m_pitcher, nullptr);
                replaced = g.ShouldPinchHit(side);
            } else {
                g.PutPlayerInLineup(spot, backup->m_id, POS_PH, team, side);
                ASSERT_EQ(team->m_battingOrder[spot].m_playerId, backup->m_id);
                backup->m_speed = 1;
                g.m_runnerOnFirst = backup;
                replaced = g.ShouldPinchRun(side);
                g.m_runnerOnFirst = nullptr;
            }
            EXPECT_EQ(replaced, anotherCatcher);
        }
    }
}

// The catcher has left the game for a man who cannot catch, and the defence
// is re-formed. With a catcher still on the bench he comes in behind the
// plate; with none, the fielder in the game who can catch goes there and his
// own place is filled, rather than a man who cannot catch being put behind
// the plate.
TEST(BenchCatcher, AFielderWhoCanCatchGoesBehindThePlateWhenTheBenchHasNoCatcher) {
    for (const bool benchCatcher : {true, false}) {
        SCOPED_TRACE(benchCatcher ? "a catcher on the bench" : "no catcher on the bench");
        GameSituation s;
        CGame& g = s.Game();
        g.m_battingSide = 0;
        g.m_fieldingSide = 1;
        CTeam* team = g.FieldingTeam();
        g.m_currentTeam = team;
        const int catcherSpot = SpotOfCode(team, true);
        ASSERT_GE(catcherSpot, 0);
        // Nobody in the game can catch but one fielder; nobody on the bench
        // but one catcher, who is gone in the second case.
        int fielderSpot = -1;
        for (int spot = 0; spot < 9; ++spot) {
            CPlayer* p = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
            if (!p || spot == catcherSpot) continue;
            const int code = team->m_battingOrder[spot].m_position;
            const bool fielder = fielderSpot < 0 && code >= POS_1B && code <= POS_RF;
            if (fielder) fielderSpot = spot;
            p->m_positionRatings[POS_C] = fielder ? 2 : 0;
        }
        ASSERT_GE(fielderSpot, 0);
        CPlayer* fielder = team->FindPlayer(team->m_battingOrder[fielderSpot].m_playerId);
        const int fielderCode = team->m_battingOrder[fielderSpot].m_position;
        CPlayer* hitter = nullptr;
        CPlayer* backup = nullptr;
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            if (p->m_isPitcher || IsInBattingOrder(p->m_id, team) || p->m_gameStatus != STATUS_AVAILABLE) continue;
            if (p->m_positionRatings[POS_C] > 0 && !backup) {
                backup = p;
            } else if (!hitter) {
                hitter = p;
                p->m_positionRatings[POS_C] = 0;
            } else {
                p->m_positionRatings[POS_C] = 0;
            }
        }
        ASSERT_NE(hitter, nullptr);
        ASSERT_NE(backup, nullptr);
        if (!benchCatcher) backup->m_gameStatus = STATUS_INJURED;
        g.PutPlayerInLineup(catcherSpot, hitter->m_id, POS_PH, team, 1);
        team->m_battingOrder[catcherSpot].m_position = 0;
        g.ReformDefense();
        CPlayer* catcher = g.GetFielder(POS_C);
        ASSERT_NE(catcher, nullptr);
        EXPECT_EQ(catcher, benchCatcher ? backup : fielder);
        EXPECT_GT(catcher->m_positionRatings[POS_C], 0);
        EXPECT_EQ(team->m_battingOrder[fielderSpot].m_position, benchCatcher ? fielderCode : POS_C);
        EXPECT_EQ(g.m_pendingDefensiveChanges[fielderSpot], benchCatcher ? 0 : 1);
        EXPECT_EQ(g.FirstOpenPosition() == 0 || g.FirstOpenPosition() == POS_DH, true);
    }
}
