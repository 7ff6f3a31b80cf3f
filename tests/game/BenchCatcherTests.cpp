#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "team/Roster.h"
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
// himself, never for another man, early or late: the game may still need him
// behind the plate, and the bench holds nobody else who can go there. He is
// made the best man, hitter and runner on the bench, so only that rule keeps
// him back, on each road a substitute takes: the pinch runner, the pinch
// hitter, the pinch hitter chosen for his hand against the pitcher's, and
// the man who takes the place of a batter thrown out of the game.
TEST(BenchCatcher, TheLastCatcherOnTheBenchBatsAndRunsOnlyForTheCatcher) {
    enum Road { kRunner, kHitter, kPlatoonHitter, kEjected };
    const char* const roads[] = {"pinch runner", "pinch hitter", "platoon pinch hitter", "batter thrown out"};
    for (const int inning : {3, 6, 7, 9})
    for (const bool forTheCatcher : {false, true}) {
        for (const Road road : {kRunner, kHitter, kPlatoonHitter, kEjected}) {
            SCOPED_TRACE(testing::Message() << roads[road] << " for "
                                            << (forTheCatcher ? "the catcher" : "another fielder") << ", inning " << inning);
            GameSituation s;
            CGame& g = s.Game();
            g.m_inning = inning;
            const int side = g.m_battingSide;
            CTeam* team = g.BattingTeam();
            g.m_currentTeam = team;
            const std::vector<CPlayer*> catchers = BenchCatchers(g);
            ASSERT_EQ(catchers.size(), 1u);
            CPlayer* catcher = catchers[0];
            for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT, CPlayer::VALUE_RUNNING})
                catcher->m_valueRatings[v] = 9999;
            catcher->m_value = 9999;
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
            } else if (road == kEjected) {
                g.ReplaceFielderAtSpot(spot);
                chosen = team->m_battingOrder[spot].m_playerId;
                ASSERT_NE(chosen, replaced->m_id) << "a bench man takes his place";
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
// a far better hitter and a faster runner on the bench; with another catcher
// on the bench (two, for the catcher at bat, who is not batted for while the
// bench holds just one) the same man is replaced, so only the last catcher
// stays.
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
                if (!anotherCatcher) backup->m_gameStatus = STATUS_INJURED;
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

namespace {

// The fielding side's men for the catcher's place: nobody in the game can
// catch but the catcher and, when asked, one fielder; nobody on the bench but
// one catcher, with the status given.
struct CatcherPlace {
    CTeam* team = nullptr;
    int catcherSpot = -1, fielderSpot = -1, fielderCode = 0;
    CPlayer* catcher = nullptr;
    CPlayer* fielder = nullptr;
    CPlayer* backup = nullptr;
    CPlayer* hitter = nullptr;  // a bench man who cannot catch
};

CatcherPlace SetCatcherPlace(CGame& g, bool fielderCatches, int backupStatus) {
    CatcherPlace c;
    g.m_battingSide = 0;
    g.m_fieldingSide = 1;
    c.team = g.FieldingTeam();
    g.m_currentTeam = c.team;
    c.catcherSpot = SpotOfCode(c.team, true);
    c.catcher = c.team->FindPlayer(c.team->m_battingOrder[c.catcherSpot].m_playerId);
    for (int spot = 0; spot < 9; ++spot) {
        CPlayer* p = c.team->FindPlayer(c.team->m_battingOrder[spot].m_playerId);
        if (!p || spot == c.catcherSpot) continue;
        const int code = c.team->m_battingOrder[spot].m_position;
        const bool fielder = c.fielderSpot < 0 && code >= POS_1B && code <= POS_RF;
        if (fielder) {
            c.fielderSpot = spot;
            c.fielderCode = code;
            c.fielder = p;
        }
        p->m_positionRatings[POS_C] = fielder && fielderCatches ? 2 : 0;
    }
    for (int i = 0; i < c.team->m_roster.GetSize(); ++i) {
        CPlayer* p = c.team->m_roster[i];
        if (p->m_isPitcher || IsInBattingOrder(p->m_id, c.team) || p->m_gameStatus != STATUS_AVAILABLE) continue;
        if (p->m_positionRatings[POS_C] > 0 && !c.backup) {
            c.backup = p;
            continue;
        }
        p->m_positionRatings[POS_C] = 0;
        if (!c.hitter) c.hitter = p;
    }
    if (c.backup) c.backup->m_gameStatus = static_cast<uint8_t>(backupStatus);
    return c;
}

// Who ends behind the plate: the bench's catcher, the fielder, or, nobody on
// hand being able to, a man who cannot catch.
enum CatcherExpected { kBackup, kFielder, kNobodyWhoCatches };

struct CatcherCase {
    const char* name;
    int backupStatus;
    bool fielderCatches;
    CatcherExpected expected;
};

void ExpectCatcher(CGame& g, const CatcherPlace& place, CatcherExpected expected) {
    CPlayer* catcher = g.GetFielder(POS_C);
    ASSERT_NE(catcher, nullptr);
    EXPECT_EQ(catcher->m_positionRatings[POS_C] > 0, expected != kNobodyWhoCatches);
    if (expected == kBackup) {
        EXPECT_EQ(catcher, place.backup);
        EXPECT_EQ(place.team->m_battingOrder[place.catcherSpot].m_playerId, place.backup->m_id);
    }
    EXPECT_EQ(catcher == place.fielder, expected == kFielder);
    EXPECT_EQ(place.team->m_battingOrder[place.fielderSpot].m_position, expected == kFielder ? POS_C : place.fielderCode);
    EXPECT_EQ(g.FirstOpenPosition() == 0 || g.FirstOpenPosition() == POS_DH, true);
}

}  // namespace

// The catcher is hurt in the field. A catcher on the bench who can play, fit
// or day to day, takes his place; with none, the fielder in the game who can
// catch goes behind the plate and a bench man takes the fielder's place;
// only when nobody on hand can catch does a man who cannot go there.
TEST(BenchCatcher, AHurtCatchersPlaceGoesToAManWhoCanCatch) {
    const CatcherCase cases[] = {
        {"a fit catcher on the bench", STATUS_AVAILABLE, true, kBackup},
        {"a catcher on the bench day to day", STATUS_DAY_TO_DAY, true, kBackup},
        {"the bench's catcher hurt, a fielder who can catch", STATUS_INJURED, true, kFielder},
        {"the bench's catcher hurt, nobody who can catch", STATUS_INJURED, false, kNobodyWhoCatches},
    };
    for (const CatcherCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        const CatcherPlace place = SetCatcherPlace(g, c.fielderCatches, c.backupStatus);
        ASSERT_GE(place.catcherSpot, 0);
        ASSERT_GE(place.fielderSpot, 0);
        ASSERT_NE(place.backup, nullptr);
        place.catcher->m_gameStatus = STATUS_INJURED;
        g.m_injuredPlayer = place.catcher;
        g.ReplaceInjuredFielder();
        ExpectCatcher(g, place, c.expected);
        EXPECT_NE(place.team->m_battingOrder[place.catcherSpot].m_playerId, place.catcher->m_id);
    }
}

// The catcher has left the game for a pinch hitter who cannot catch, the
// bench's one catcher is day to day, and the defence is re-formed. A fielder
// in the game who can catch goes behind the plate; with none, the catcher
// who is day to day comes in for the pinch hitter rather than a man who
// cannot catch; hurt for longer, he cannot, and nobody on hand can catch.
TEST(BenchCatcher, ACatcherDayToDayCatchesRatherThanAManWhoCannot) {
    const CatcherCase cases[] = {
        {"a fielder who can catch", STATUS_DAY_TO_DAY, true, kFielder},
        {"nobody in the game who can catch", STATUS_DAY_TO_DAY, false, kBackup},
        {"the bench's catcher hurt", STATUS_INJURED, false, kNobodyWhoCatches},
    };
    for (const CatcherCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        const CatcherPlace place = SetCatcherPlace(g, c.fielderCatches, c.backupStatus);
        ASSERT_GE(place.catcherSpot, 0);
        ASSERT_GE(place.fielderSpot, 0);
        ASSERT_NE(place.backup, nullptr);
        ASSERT_NE(place.hitter, nullptr);
        g.PutPlayerInLineup(place.catcherSpot, place.hitter->m_id, POS_PH, place.team, 1);
        place.team->m_battingOrder[place.catcherSpot].m_position = 0;
        g.ReformDefense();
        ExpectCatcher(g, place, c.expected);
        if (c.expected == kBackup) {
            EXPECT_EQ(g.m_pendingDefensiveChanges[place.catcherSpot], 1);
        }
    }
}

// Before its game a computer club whose men up who can catch are all hurt
// calls up the fit catcher of its minors, who starts behind the plate. The
// minors' other men who can catch are hurt with those up, so that the one
// the club must call is known, whoever the league has made. The human's
// club is left as the user set it, and a club with a fit catcher up keeps
// its roster as it stands.
TEST(BenchCatcher, AComputerClubWithNoFitCatcherUpCallsOneUpBeforeItsGame) {
    struct Case {
        const char* name;
        bool catchersHurt, human, calledUp;
    };
    const Case cases[] = {
        {"the computer's catchers hurt", true, false, true},
        {"the human's catchers hurt", true, true, false},
        {"the computer's catchers fit", false, false, false},
    };
    constexpr int kHome = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int minorCatcher = 0;
        std::vector<uint16_t> activeBefore;
        GameSituation s([&] {
            CTeam team;
            team.Load(kHome);
            team.m_isHuman = c.human ? 1 : 0;
            for (uint16_t id : team.m_organization) {
                if (id == 0) continue;
                CPlayer* p = g_allPlayers[id - 1];
                if (p->m_isPitcher || p->m_positionRatings[POS_C] == 0) continue;
                const int level = team.GetPlayerLevel(id);
                const bool minor = level >= LEVEL_AAA && level <= LEVEL_A;
                if (minor && !minorCatcher && p->m_gameStatus != STATUS_INJURED) {
                    minorCatcher = id;
                } else if ((level == LEVEL_ACTIVE || minor) && c.catchersHurt) {
                    p->m_gameStatus = STATUS_INJURED;
                    p->m_injuryDays = 21;
                }
            }
            activeBefore.assign(std::begin(team.m_activeRoster), std::end(team.m_activeRoster));
            team.Save(kHome);
        });
        ASSERT_NE(minorCatcher, 0) << "the fixture's minors hold a fit catcher";
        CGame& g = s.Game();
        CTeam* team = g.m_teams[1];
        ASSERT_EQ(team->m_number, kHome);
        EXPECT_EQ(team->GetPlayerLevel(minorCatcher) == LEVEL_ACTIVE, c.calledUp);
        if (!c.calledUp) {
            EXPECT_TRUE(std::equal(activeBefore.begin(), activeBefore.end(), std::begin(team->m_activeRoster)));
            continue;
        }
        bool fitCatcherUp = false;
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const CPlayer* p = team->m_roster[i];
            fitCatcherUp = fitCatcherUp || (!p->m_isPitcher && p->m_positionRatings[POS_C] > 0 && p->m_gameStatus != STATUS_INJURED);
        }
        EXPECT_TRUE(fitCatcherUp);
        const int spot = SpotOfCode(team, true);
        ASSERT_GE(spot, 0);
        const CPlayer* starter = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
        ASSERT_NE(starter, nullptr);
        EXPECT_GT(starter->m_positionRatings[POS_C], 0) << "he starts behind the plate";
        EXPECT_NE(starter->m_gameStatus, STATUS_INJURED);
    }
}

// The catcher leaves the game, hurt in the field or batted for by a man who
// cannot catch, and the bench holds no catcher (its one catcher is hurt). A
// fielder who can catch goes behind the plate, and the club keeps its
// designated hitter. With none, a designated hitter who can catch goes
// there: the club loses the designated hitter for the rest of the game, its
// pitcher bats in the place of the man who left, and a new pitcher takes
// that spot. The other club keeps its own. Only with nobody on hand who can
// catch does a man who cannot go behind the plate.
TEST(BenchCatcher, ADesignatedHitterWhoCanCatchGoesBehindThePlateAndThePitcherBats) {
    enum Road { kHurt, kBattedFor };
    enum Expected { kFielderCatches, kDHCatches, kNobodyCatches };
    struct Case {
        const char* name;
        Road road;
        bool fielderCatches, dhCatches;
        Expected expected;
    };
    const Case cases[] = {
        {"hurt, the designated hitter can catch", kHurt, false, true, kDHCatches},
        {"hurt, a fielder and the designated hitter can catch", kHurt, true, true, kFielderCatches},
        {"hurt, nobody can catch", kHurt, false, false, kNobodyCatches},
        {"batted for, the designated hitter can catch", kBattedFor, false, true, kDHCatches},
        {"batted for, nobody can catch", kBattedFor, false, false, kNobodyCatches},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s(SaveBothClubsWithTheDH);
        CGame& g = s.Game();
        ASSERT_TRUE(g.m_useDH);
        const CatcherPlace place = SetCatcherPlace(g, c.fielderCatches, STATUS_INJURED);
        ASSERT_GE(place.catcherSpot, 0);
        ASSERT_GE(place.fielderSpot, 0);
        ASSERT_NE(place.hitter, nullptr);
        CTeam* team = place.team;
        int dhSpot = -1;
        for (int spot = 0; spot < 9; ++spot)
            if (team->m_battingOrder[spot].m_position == POS_DH) dhSpot = spot;
        ASSERT_GE(dhSpot, 0);
        CPlayer* dh = team->FindPlayer(team->m_battingOrder[dhSpot].m_playerId);
        ASSERT_NE(dh, nullptr);
        dh->m_positionRatings[POS_C] = c.dhCatches ? 3 : 0;
        CPlayer* pitcher = team->m_fielders[0];
        ASSERT_NE(pitcher, nullptr);
        ASSERT_EQ(g.m_pitcherSpot[1], 100);
        const int pitcherBattingGames = pitcher->m_seasonBatting.m_games;

        if (c.road == kHurt) {
            place.catcher->m_gameStatus = STATUS_INJURED;
            g.m_injuredPlayer = place.catcher;
            g.ReplaceInjuredFielder();
        } else {
            g.PutPlayerInLineup(place.catcherSpot, place.hitter->m_id, POS_PH, team, 1);
            team->m_battingOrder[place.catcherSpot].m_position = 0;
            g.ReformDefense();
        }

        CPlayer* catcher = g.GetFielder(POS_C);
        ASSERT_NE(catcher, nullptr);
        EXPECT_EQ(catcher->m_positionRatings[POS_C] > 0, c.expected != kNobodyCatches);
        EXPECT_EQ(catcher == place.fielder, c.expected == kFielderCatches);
        EXPECT_EQ(catcher == dh, c.expected == kDHCatches);
        EXPECT_TRUE(g.UsesDH(0)) << "the other club keeps its designated hitter";
        EXPECT_TRUE(g.IsLineupComplete(team, true));
        g.m_currentTeam = team;
        EXPECT_EQ(g.FirstOpenPosition(), 0);
        if (c.expected != kDHCatches) {
            EXPECT_TRUE(g.UsesDH(1));
            EXPECT_EQ(team->m_battingOrder[dhSpot].m_position, POS_DH);
            EXPECT_EQ(g.m_pitcherSpot[1], 100);
            EXPECT_FALSE(IsInBattingOrder(pitcher->m_id, team));
            continue;
        }
        EXPECT_FALSE(g.UsesDH(1));
        EXPECT_EQ(team->m_battingOrder[dhSpot].m_playerId, dh->m_id);
        EXPECT_EQ(team->m_battingOrder[dhSpot].m_position, POS_C);
        EXPECT_EQ(team->m_battingOrder[place.catcherSpot].m_playerId, pitcher->m_id);
        EXPECT_EQ(team->m_battingOrder[place.catcherSpot].m_position, POS_P);
        EXPECT_EQ(g.m_pitcherSpot[1], place.catcherSpot);
        EXPECT_EQ(pitcher->m_seasonBatting.m_games, pitcherBattingGames + 1) << "he bats in this game";
        const CPlayer* left = c.road == kHurt ? place.catcher : place.hitter;
        EXPECT_NE(left->m_gameStatus, STATUS_IN_GAME) << "the man who left is out of the game";
        if (c.road == kBattedFor) {
            EXPECT_EQ(g.m_pendingDefensiveChanges[dhSpot], 1);
        }
        // Nobody can be the designated hitter again.
        g.PutPlayerInLineup(dhSpot, place.hitter->m_id, POS_DH, team, 1);
        EXPECT_EQ(team->m_battingOrder[dhSpot].m_playerId, dh->m_id);
        // A new pitcher bats where the pitcher did.
        g.ChangePitcher(1);
        CPlayer* reliever = team->m_fielders[0];
        ASSERT_NE(reliever, nullptr);
        EXPECT_NE(reliever, pitcher);
        EXPECT_EQ(team->m_battingOrder[place.catcherSpot].m_playerId, reliever->m_id);
        EXPECT_EQ(team->m_battingOrder[place.catcherSpot].m_position, POS_P);
        EXPECT_EQ(pitcher->m_gameStatus, STATUS_REMOVED);
    }
}

// The catcher, far weaker at bat than the bench and the slowest runner, at
// bat in a game whose manager takes his regulars out after three times up
// (the All-Star game), or on first base late in a tied game. While the bench
// holds only one more catcher, who would be the last, he stays in, early or
// late; with two on the bench he is batted for and run for.
TEST(BenchCatcher, TheCatcherIsBattedForAndRunForOnlyWithTwoCatchersOnTheBench) {
    enum Road { kBattedFor, kRunFor };
    struct Case {
        Road road;
        int inning;
        bool secondCatcher, replaced;
    };
    const Case cases[] = {
        {kBattedFor, 3, false, false}, {kBattedFor, 6, false, false}, {kBattedFor, 7, false, false},
        {kBattedFor, 9, false, false}, {kBattedFor, 3, true, true},   {kBattedFor, 9, true, true},
        {kRunFor, 9, false, false},    {kRunFor, 11, false, false},   {kRunFor, 9, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.road == kBattedFor ? "batted for" : "run for") << ", inning " << c.inning
                                        << (c.secondCatcher ? ", two catchers on the bench" : ""));
        GameSituation s;
        CGame& g = s.Game();
        const int side = g.m_battingSide;
        CTeam* team = g.BattingTeam();
        g.m_currentTeam = team;
        g.m_inning = c.inning;
        const std::vector<CPlayer*> catchers = BenchCatchers(g);
        ASSERT_EQ(catchers.size(), 1u);
        if (c.secondCatcher) {
            for (int i = 0; i < team->m_roster.GetSize(); ++i) {
                CPlayer* p = team->m_roster[i];
                if (!p->m_isPitcher && p != catchers[0] && p->m_gameStatus == STATUS_AVAILABLE &&
                    !IsInBattingOrder(p->m_id, team)) {
                    p->m_positionRatings[POS_C] = 2;
                    break;
                }
            }
            ASSERT_EQ(BenchCatchers(g).size(), 2u);
        }
        const int spot = SpotOfCode(team, true);
        ASSERT_GE(spot, 0);
        CPlayer* catcher = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
        ASSERT_NE(catcher, nullptr);
        if (c.road == kBattedFor) {
            g.m_gameNumber = ALL_STAR_GAME;
            catcher->m_gameBatting.m_plateAppearances = 3;
            g.m_battingSpot[side] = spot;
            g.m_batter = catcher;
            EXPECT_EQ(g.ShouldPinchHit(side), c.replaced);
        } else {
            ASSERT_TRUE(g.IsTied());
            for (int i = 0; i < team->m_roster.GetSize(); ++i) team->m_roster[i]->m_speed = 5;
            catcher->m_speed = 1;
            g.m_runnerOnFirst = catcher;
            EXPECT_EQ(g.ShouldPinchRun(side), c.replaced);
            g.m_runnerOnFirst = nullptr;
        }
    }
}

// The designated hitter at bat, far weaker than the bench, in a game whose
// manager takes his regulars out after three times up (the All-Star game).
// When he can catch and the bench holds no catcher, he is the one who would
// go behind the plate if the catcher were hurt: he stays in. With a catcher
// on the bench, or when he cannot catch, he is batted for.
TEST(BenchCatcher, ADesignatedHitterWhoCanCatchStaysInWhileTheBenchHasNoCatcher) {
    struct Case {
        const char* name;
        bool dhCatches, benchCatcherFit, battedFor;
    };
    const Case cases[] = {
        {"he can catch, the bench's catcher hurt", true, false, false},
        {"he can catch, a catcher on the bench", true, true, true},
        {"he cannot catch, the bench's catcher hurt", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s(SaveBothClubsWithTheDH);
        CGame& g = s.Game();
        ASSERT_TRUE(g.m_useDH);
        const int side = g.m_battingSide;
        CTeam* team = g.BattingTeam();
        g.m_currentTeam = team;
        g.m_inning = 5;
        g.m_gameNumber = ALL_STAR_GAME;
        const std::vector<CPlayer*> catchers = BenchCatchers(g);
        ASSERT_EQ(catchers.size(), 1u);
        if (!c.benchCatcherFit) catchers[0]->m_gameStatus = STATUS_INJURED;
        int dhSpot = -1;
        for (int spot = 0; spot < 9; ++spot)
            if (team->m_battingOrder[spot].m_position == POS_DH) dhSpot = spot;
        ASSERT_GE(dhSpot, 0);
        CPlayer* dh = team->FindPlayer(team->m_battingOrder[dhSpot].m_playerId);
        ASSERT_NE(dh, nullptr);
        dh->m_positionRatings[POS_C] = c.dhCatches ? 3 : 0;
        dh->m_gameBatting.m_plateAppearances = 3;
        g.m_battingSpot[side] = dhSpot;
        g.m_batter = dh;
        EXPECT_EQ(g.ShouldPinchHit(side), c.battedFor);
    }
}
