#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/BullpenTestSupport.h"

// The replay's rules in a game's plays, each beside the career league's
// play it replaces: a replayed year's runners on a fumble and on a steal,
// its errors behind the play, and a replayed designated hitter who played
// his games through; and the replay club's manager in a game: his starter's
// pitch limit, his closer of two days running, his intentional walks and
// his double switch.

namespace {

CPlayer* StaffPitcher(CTeam* team, int slot) { return team->FindPlayer(team->m_pitchingStaff[slot]); }

}  // namespace

// An infielder's fumble puts the batter on first. A replayed year's runners
// move up only where he forces them, as the real year's did; a career
// league's take a base each, the runner on third home.
TEST(Resolution, OnAFumbleAReplayedYearsRunnersMoveUpOnlyWhereForced) {
    struct Case {
        const char* name;
        bool replay;
        const char* before;  // runners on first, second, third: 1 for one
        const char* after;   // where they stand after: the runner's number, b the batter, - none
        int runs;
        bool drawsBehind;  // whether the error may come behind the play
    };
    // A runner on third alone would score on the ground out: no throw can
    // get away behind him.
    const Case cases[] = {
        {"replay, second and third", true, "011", "b12", 0, true},
        {"replay, first and third", true, "101", "b02", 0, true},
        {"replay, bases loaded", true, "111", "b01", 1, true},
        {"replay, third alone", true, "001", "b-2", 0, false},
        {"career, second and third", false, "011", "b-1", 1, false},
        {"career, first and third", false, "101", "b0-", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        CPlayer** bases[3] = {&g.m_runnerOnFirst, &g.m_runnerOnSecond, &g.m_runnerOnThird};
        for (int base = 0; base < 3; ++base) *bases[base] = c.before[base] == '1' ? s.Runner(base) : nullptr;
        g.m_outs = 0;
        g.m_battedBallType = 0;
        g.m_outcomeChanged = 0;
        // An error, on the batter (a replay draws whether it comes behind
        // the play), and a fumble.
        ScriptRandomValues(c.drawsBehind ? std::vector<int>{LOWEST, HIGHEST, HIGHEST} : std::vector<int>{LOWEST, HIGHEST});
        ASSERT_TRUE(g.CheckFieldingError(POS_SS, false, 1));
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
        for (int base = 0; base < 3; ++base) {
            const char want = c.after[base];
            const CPlayer* expected = want == 'b' ? g.m_batter : want == '-' ? nullptr : s.Runner(want - '0');
            EXPECT_EQ(*bases[base], expected) << "base " << base + 1;
        }
        EXPECT_EQ(g.m_scoredRunners.GetSize(), c.runs);
        g.m_scoredRunners.RemoveAll();
    }
}

// A replayed year's error with runners on and fewer than two out comes
// behind an infielder's play as often as its errors a club game say: in a
// year of few errors (0.78 a club game, 800 of a thousand) the batter is out,
// the throw behind the runners gets away and each runner takes a base. A run
// the throw scores is unearned; the runner on third whom the ground out alone
// scores comes home on the out, earned and batted in, and with nobody left
// behind him there is no throw behind. The errors of a year of many (1.8), of
// two out, of the bases empty, a draw past the year's share, an outfielder's
// on a fly (the catch itself) and a career league's stay on the batter, who
// reaches first.
TEST(Resolution, AReplayedYearsErrorsComeBehindThePlayAsItsErrorsAGameSay) {
    struct Case {
        const char* name;
        bool replay;
        int errorsInAHundredGames;  // the year's errors a hundred club games
        int position;
        int outs;
        const char* before;  // runners on first, second, third: 1 for one
        std::vector<int> draws;
        const char* after;   // the runner's number, b the batter, - none
        int outsAfter, runs, earned;
    };
    const Case cases[] = {
        {"few errors, first", true, 78, POS_SS, 0, "100", {LOWEST, LOWEST}, "-0-", 1, 0, 0},
        {"few errors, second and third, one out", true, 78, POS_SS, 1, "011", {LOWEST, LOWEST}, "--1", 2, 1, 1},
        {"few errors, a pitcher's, second and third", true, 78, POS_P, 1, "011", {LOWEST, LOWEST}, "--1", 2, 1, 0},
        {"few errors, third alone, one out", true, 78, POS_SS, 1, "001", {LOWEST, HIGHEST}, "b-2", 1, 0, 0},
        {"few errors, a left fielder's, first", true, 78, POS_LF, 0, "100", {LOWEST, TAILS}, "b0-", 0, 0, 0},
        {"few errors, a draw past the share", true, 78, POS_SS, 0, "100", {LOWEST, HIGHEST, HIGHEST}, "b0-", 0, 0, 0},
        {"few errors, two out", true, 78, POS_SS, 2, "100", {LOWEST, HIGHEST}, "b0-", 2, 0, 0},
        {"few errors, bases empty", true, 78, POS_SS, 0, "000", {LOWEST, HIGHEST}, "b--", 0, 0, 0},
        {"many errors, first", true, 180, POS_SS, 0, "100", {LOWEST, HIGHEST}, "b0-", 0, 0, 0},
        {"career, first", false, 78, POS_SS, 0, "100", {LOWEST, HIGHEST}, "b0-", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s([&c] {
            g_league->m_replayMode = c.replay ? 1 : 0;
            // The year's lines: a hundred club games' starts and the
            // errors made in them.
            for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
                g_allPlayers[i]->m_referencePitching.m_gamesStarted = 0;
                for (CFieldingLine& line : g_allPlayers[i]->m_referenceFielding) line.m_errors = 0;
            }
            g_allPlayers[0]->m_referencePitching.m_gamesStarted = 100;
            g_allPlayers[0]->m_referenceFielding[POS_SS].m_errors = static_cast<uint8_t>(c.errorsInAHundredGames);
        });
        CGame& g = s.Game();
        CPlayer** bases[3] = {&g.m_runnerOnFirst, &g.m_runnerOnSecond, &g.m_runnerOnThird};
        for (int base = 0; base < 3; ++base) {
            *bases[base] = c.before[base] == '1' ? s.Runner(base) : nullptr;
            if (*bases[base]) (*bases[base])->m_pitcherOfRecord = g.m_pitcher;
        }
        g.m_outs = c.outs;
        g.m_battedBallType = 0;
        g.m_outcomeChanged = 0;
        const int errors = g.m_errors[g.m_fieldingSide];
        ScriptRandomValues(c.draws);
        ASSERT_TRUE(g.CheckFieldingError(c.position, c.position >= 7, c.position >= 7 ? 0 : 1));
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
        for (int base = 0; base < 3; ++base) {
            const char want = c.after[base];
            const CPlayer* expected = want == 'b' ? g.m_batter : want == '-' ? nullptr : s.Runner(want - '0');
            EXPECT_EQ(*bases[base], expected) << "base " << base + 1;
        }
        EXPECT_EQ(g.m_outs, c.outsAfter);
        EXPECT_EQ(g.m_errors[g.m_fieldingSide], errors + 1);
        g.BookRunsOfPlay(true);
        g.m_scoredRunners.RemoveAll();
        EXPECT_EQ(g.m_pitcher->m_gamePitching.m_runs, c.runs);
        EXPECT_EQ(g.m_pitcher->m_gamePitching.m_earnedRuns, c.earned);
        EXPECT_EQ(g.m_batter->m_gameBatting.m_rbi, c.earned);
    }
}

// A year's club, its lines of the year: the singles, walks, hit batters,
// steals, runners caught and sacrifices of its batters; the errors and the
// double plays of its fielders and the assists of its infield.
struct ClubLines {
    int singles, walks, hitByPitch, steals, caught, sacrifices;
    int errors, doublePlays, assists[7];  // assists by position, the mound to short
};

// The club's lines on the league's men, each of whose own lines of the year
// are cleared: the batting shared among nine men (a line's counts are
// bytes), the fielding on the first, his double plays at first, second and
// short.
void GiveTheLeagueAClubsLines(const ClubLines& club) {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        g_allPlayers[i]->m_referenceBatting = CSeasonBatting();
        g_allPlayers[i]->m_referencePitching.m_gamesStarted = 0;
        for (CFieldingLine& line : g_allPlayers[i]->m_referenceFielding) line = CFieldingLine();
    }
    auto share = [](int count, int man) { return static_cast<uint8_t>(count / 9 + (man == 0 ? count % 9 : 0)); };
    for (int man = 0; man < 9; ++man) {
        CSeasonBatting& b = g_allPlayers[man]->m_referenceBatting;
        b.m_singles = share(club.singles, man);
        b.m_hits = b.m_singles;
        b.m_walks = share(club.walks, man);
        b.m_hitByPitch = share(club.hitByPitch, man);
        b.m_stolenBases = share(club.steals, man);
        b.m_caughtStealing = share(club.caught, man);
        b.m_sacrificeHits = share(club.sacrifices, man);
    }
    CFieldingLine* lines = g_allPlayers[0]->m_referenceFielding;
    lines[POS_SS].m_errors = static_cast<uint8_t>(club.errors);
    for (int position : {POS_1B, POS_2B, POS_SS})
        lines[position].m_doublePlays = static_cast<uint8_t>(club.doublePlays / 3 + (position == POS_SS ? club.doublePlays % 3 : 0));
    for (int position = POS_P; position <= POS_SS; ++position)
        lines[position].m_assists = static_cast<uint16_t>(club.assists[position]);
}

// A replayed year's fielders turn two as much less often than the game's
// chance as their lines turned fewer of the times a runner stood on first
// to be doubled than the lively-ball years' fielders (0.29 of them; never
// more often than the game's chance), and its ground balls go to the mound
// as much more often as its pitchers made more of the infield's assists
// than the 0.15 the game's share plays (never less often). 1908 Chicago's
// lines turned 0.203 and its pitchers made 0.203 of the assists: two is
// turned 0.70 as often, the mound takes 1.36 times the share. 1961 New York's turned 0.328 and
// its pitchers made 0.132: the game's own chance and share, never more
// double plays nor fewer balls to the mound. A career league plays the
// game's own, whatever its men's lines.
TEST(Resolution, AReplayedYearTurnsTwoAndGoesToTheMoundAsItsLinesDid) {
    const ClubLines chicago1908 = {996, 418, 40, 212, 0, 270, 206, 218, {0, 365, 0, 108, 459, 291, 572}};
    const ClubLines newYork1961 = {987, 543, 35, 28, 18, 57, 124, 500, {0, 219, 0, 112, 389, 422, 514}};
    struct Case {
        const char* name;
        bool replay;
        ClubLines lines;
        double turned, toTheMound;  // on the game's own
    } const cases[] = {
        {"1908 Chicago", true, chicago1908, 0.70, 1.36},
        {"1961 New York", true, newYork1961, 1.00, 1.00},
        {"a career league of 1908 Chicago's lines", false, chicago1908, 1.00, 1.00},
    };
    // The game's own, played in a career league of no lines: the double
    // plays of the ground balls to second and short, and the share of all
    // ground balls the pitcher takes.
    struct Played {
        double turned, toTheMound;
    };
    constexpr int kBalls = 12000;
    auto play = [](bool replay, const ClubLines* lines) {
        GameSituation s([&] {
            g_league->m_replayMode = replay ? 1 : 0;
            if (lines) GiveTheLeagueAClubsLines(*lines);
        });
        CGame& g = s.Game();
        g.m_batsRight = 1;
        g.m_batter->m_speed = 3;
        g.m_batter->m_bats = 'R';
        for (int position = POS_P; position <= POS_SS; ++position) {
            CPlayer* fielder = g.GetFielder(position);
            fielder->m_positionRatings[position] = 3;
            fielder->m_positionFieldingPct[position] = 1.0;
        }
        CrtSrand(5);
        int middle = 0, turned = 0, mound = 0;
        for (int k = 0; k < kBalls; ++k) {
            g.m_runnerOnFirst = s.Runner(0);
            g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
            g.m_outs = 0;
            g.m_outcomeChanged = 0;
            g.m_hitAndRunOn = 0;
            g.m_alignment = OPT_NORMAL_ALIGNMENT;
            g.PlayGroundBallForTest();
            g.m_scoredRunners.RemoveAll();
            if (g.m_ballFielder == POS_P) ++mound;
            if (g.m_ballFielder != POS_2B && g.m_ballFielder != POS_SS) continue;
            ++middle;
            if (g.m_outs == 2) ++turned;
        }
        return Played{static_cast<double>(turned) / middle, static_cast<double>(mound) / kBalls};
    };
    const Played own = play(false, nullptr);
    ASSERT_GT(own.turned, 0.3);
    ASSERT_NEAR(own.toTheMound, 0.115, 0.015);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Played p = play(c.replay, &c.lines);
        // Three spreads of each count's draw, of some 6,000 balls to second
        // and short and 12,000 in all.
        EXPECT_NEAR(p.turned / own.turned, c.turned, 0.06);
        EXPECT_NEAR(p.toTheMound / own.toTheMound, c.toTheMound, 0.12);
    }
}

// A replayed runner sent to steal second makes good on his real share of his
// tries against a replayed catcher, the throwing errors that gave him the
// base among them; his stealing grade, which the game's own league plays,
// stands for a band of shares and plays its low end (grade 4, of the runners
// of 70 to 85 %, makes good on 72 % at that arm).
TEST(Steal, AReplayedRunnerMakesGoodOnHisRealShareOfHisTries) {
    struct Case {
        bool replay;
        int realShare;  // 1 + the hundredths, as the import keeps it
        double made;
    } const cases[] = {
        {true, 1 + 83, .83},
        {true, 1 + 60, .60},
        {false, 1 + 83, .06 + .94 * .71},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.replay ? "replay league, " : "career league, ") << c.realShare - 1 << " %");
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        CPlayer* runner = s.Runner(0);
        runner->m_speed = 5;
        runner->m_stealing = 4;
        runner->m_realStealTries = 60;
        runner->m_realStealSuccess = static_cast<uint8_t>(c.realShare);
        g.m_pitcher->m_holdRunners = 0;
        CPlayer* catcher = g.GetFielder(POS_C);
        catcher->m_positionFieldingPct[POS_C] = 0.99;
        catcher->m_catcherArm = 3;
        CrtSrand(7);
        int stolen = 0, caught = 0;
        for (int k = 0; k < 4000; ++k) {
            g.m_runnerOnFirst = runner;
            g.m_runnerOnSecond = nullptr;
            g.m_outs = 0;
            g.m_balls = 0;
            g.m_strikes = 0;
            g.m_stealAttempted = 0;
            g.m_offenseOption = OPT_STEAL_SECOND;
            g.m_pitcherOption = OPT_PITCH;
            runner->m_gameBatting.m_stolenBases = 0;
            runner->m_gameBatting.m_caughtStealing = 0;
            g.AttemptStealOfSecond();
            stolen += runner->m_gameBatting.m_stolenBases;
            caught += runner->m_gameBatting.m_caughtStealing;
        }
        ASSERT_GT(stolen + caught, 3000);
        EXPECT_NEAR(static_cast<double>(stolen) / (stolen + caught), c.made, 0.02);
    }
}

// The designated hitter, tied in the ninth, with a far better hitter and a
// faster runner on the bench: any bench man can take his place, glove or
// none, so the game's own manager bats and runs for him, and so does a
// replay club whose designated hitter really left his games early; one whose
// designated hitter played his games through (4.3 times up a game) keeps him
// at bat and on base, as his real line did.
TEST(PinchHitting, AReplayedDesignatedHitterOfWholeGamesStaysInThem) {
    enum Road { kBattedFor, kRunFor };
    struct Case {
        const char* what;
        bool replay;
        int games, atBats, timesUp;
        bool replaced;
    } const cases[] = {
        {"career league", false, 150, 600, 650, true},
        {"replay, a designated hitter of whole games", true, 150, 600, 650, false},
        {"replay, a part-timer of 2.7 times up a game", true, 100, 250, 270, true},
    };
    for (const Road road : {kBattedFor, kRunFor})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (road == kBattedFor ? ", at bat" : ", on first"));
            GameSituation s(SaveBothClubsWithTheDH);
            CGame& g = s.Game();
            ASSERT_TRUE(g.m_useDH);
            g_league->m_replayMode = c.replay ? 1 : 0;
            const int side = g.m_battingSide;
            CTeam* team = g.BattingTeam();
            g.m_currentTeam = team;
            g.m_inning = 9;
            g.m_runs[0] = g.m_runs[1] = 2;
            const int dhSpot = SpotOfTheDH(team);
            ASSERT_GE(dhSpot, 0);
            CPlayer* dh = team->FindPlayer(team->m_battingOrder[dhSpot].m_playerId);
            ASSERT_NE(dh, nullptr);
            dh->m_clubGames = 0;
            dh->m_referenceBatting.m_games = static_cast<uint8_t>(c.games);
            dh->m_referenceBatting.m_atBats = static_cast<uint16_t>(c.atBats);
            dh->m_referenceBatting.m_plateAppearances = static_cast<uint16_t>(c.timesUp);
            for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT, CPlayer::VALUE_RUNNING})
                dh->m_valueRatings[v] = 1;
            dh->m_speed = 1;
            for (int i = 0; i < team->m_roster.GetSize(); ++i) {
                CPlayer* p = team->m_roster[i];
                if (p->m_isPitcher || IsInBattingOrder(p->m_id, team)) continue;
                for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT, CPlayer::VALUE_RUNNING})
                    p->m_valueRatings[v] = 9999;
                p->m_speed = 5;
            }
            if (road == kBattedFor) {
                g.m_battingSpot[side] = dhSpot;
                g.m_batter = dh;
                if (!g.m_pitcher) g.m_pitcher = g.FieldingTeam()->m_fielders[0];
                ASSERT_NE(g.m_pitcher, nullptr);
                EXPECT_EQ(g.ShouldPinchHit(side), c.replaced);
            } else {
                g.m_runnerOnFirst = dh;
                EXPECT_EQ(g.ShouldPinchRun(side), c.replaced);
            }
        }
}

// A replayed batter with a runner on first or second and fewer than two out
// makes as many sacrifices of these chances as his real season's
// sacrifices a time up say, at 22 such chances a hundred times up, in any
// inning and at any score: the bunt is ordered as much more often as the
// game's bunts are fouled off, beaten out, fumbled or force the lead runner,
// by his grade and speed against the fielders of the moment. A slugger of
// none swings away even tied in the ninth. A career league's batter is given
// the bunt only late in a close game. Once the bunt is ordered the runners
// wait for it, however fast: no steal sign takes its place; they go as
// often of their chances as beside a batter who never bunts. The bunt is
// his time up's to take once, before a pitch or a steal tried.
TEST(Sacrifice, AReplayedBatterMakesAsManySacrificesOfHisChancesAsHisRealSeasonDid) {
    struct Case {
        const char* name;
        bool replay;
        int sacrifices;  // of his real line, in 600 times up besides
        int grade, speed;
        bool twoOn;  // runners on first and second, else on second
        int inning, runs, opponentsRuns;
        double made;   // sacrifices a chance, replay; -1 unchecked
        double bunts;  // bunts ordered a chance, career; -1 unchecked
        bool runnersGo = false;  // the runners as fast and sure as there are
    } const cases[] = {
        {"replay, a regular of 30, the third, five down", true, 30, 5, 1, false, 3, 0, 5, 30 / 630.0 / .22, -1},
        {"replay, a regular of 30, two on", true, 30, 5, 1, true, 3, 0, 5, 30 / 630.0 / .22, -1},
        {"replay, a fast man of 8 a grade lower, two on", true, 8, 4, 5, true, 5, 1, 1, 8 / 608.0 / .22, -1},
        {"replay, a slugger of none, tied in the ninth", true, 0, 3, 1, false, 9, 2, 2, 0, 0},
        {"career, the third, five down", false, 30, 5, 1, false, 3, 0, 5, -1, 0},
        {"career, tied in the ninth", false, 30, 5, 1, false, 9, 2, 2, -1, 1},
        // The order stands: the runners wait for the bunt.
        {"replay, a regular of 30, a fast runner on second", true, 30, 5, 1, false, 3, 0, 5, 30 / 630.0 / .22, -1, true},
        {"replay, a regular of 30, fast runners on first and second", true, 30, 5, 1, true, 3, 0, 5, 30 / 630.0 / .22, -1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        const int side = g.m_battingSide;
        CTeam* team = g.BattingTeam();
        g.m_battingSpot[side] = 0;
        CPlayer* batter = team->FindPlayer(team->m_battingOrder[0].m_playerId);
        CPlayer* onDeck = team->FindPlayer(team->m_battingOrder[1].m_playerId);
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(onDeck, nullptr);
        ASSERT_FALSE(batter->m_isPitcher);
        g.m_batter = batter;
        batter->m_referenceBatting.m_atBats = 550;
        batter->m_referenceBatting.m_plateAppearances = 600;
        batter->m_referenceBatting.m_sacrificeHits = static_cast<uint8_t>(c.sacrifices);
        batter->m_sacrificeBunt = static_cast<uint8_t>(c.grade);
        batter->m_speed = static_cast<uint8_t>(c.speed);
        batter->m_buntForHit = 1;
        // The man on deck hits no worse, so the career manager's late bunt
        // is not held back for him.
        for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT}) {
            batter->m_valueRatings[v] = 1;
            onDeck->m_valueRatings[v] = 9999;
        }
        CPlayer* runner = s.Runner(3);
        CPlayer* trailer = s.Runner(2);
        ASSERT_NE(runner, nullptr);
        ASSERT_NE(trailer, nullptr);
        const uint8_t pace = c.runnersGo ? 5 : 1;
        runner->m_speed = runner->m_stealing = trailer->m_speed = trailer->m_stealing = pace;
        g.m_buntTendency[side] = 2;
        g.m_inning = c.inning;
        const int chances = 8000;
        // The chances played: the bunts ordered, the sacrifices they made
        // (in a replay) and the steal signs given.
        auto play = [&](int& bunts, int& made, int& steals) {
            CrtSrand(7);
            bunts = made = steals = 0;
            for (int k = 0; k < chances; ++k) {
                g.m_runs[side] = c.runs;
                g.m_runs[1 - side] = c.opponentsRuns;
                g.m_runnerOnThird = nullptr;
                g.m_runnerOnSecond = runner;
                g.m_runnerOnFirst = c.twoOn ? trailer : nullptr;
                g.m_outs = k % 2;
                g.m_balls = g.m_strikes = 0;
                g.m_buntDrawn = 0;
                g.m_stealAttempted = 0;
                g.m_alignment = OPT_NORMAL_ALIGNMENT;
                g.ChooseOffenseOption();
                if (g.m_offenseOption == OPT_STEAL_THIRD || g.m_offenseOption == OPT_DOUBLE_STEAL) ++steals;
                if (g.m_offenseOption != OPT_BUNT) continue;
                ++bunts;
                if (!c.replay) continue;
                batter->m_seasonBatting.m_sacrificeHits = 0;
                if (!g.PlayBunt(0)) ADD_FAILURE() << "a bunt not played";
                made += batter->m_seasonBatting.m_sacrificeHits;
            }
        };
        int bunts = 0, made = 0, steals = 0;
        play(bunts, made, steals);
        if (c.replay && c.made > 0) {
            // Once a time up: staying up after a steal tried, he bats. The
            // game's turn to the next batter keeps the draw for a batter
            // who stays up, and clears it for the next.
            for (int k = 0; k < 200; ++k) {
                g.m_runnerOnSecond = runner;
                g.m_runnerOnFirst = c.twoOn ? trailer : nullptr;
                g.m_outs = k % 2;
                g.m_buntDrawn = 1;
                g.m_batterStays = 1;
                g.NextBatter();
                ASSERT_EQ(g.m_batter, batter);
                g.ChooseOffenseOption();
                EXPECT_NE(g.m_offenseOption, OPT_BUNT);
            }
            g.m_batterStays = 0;
            g.NextBatter();
            EXPECT_EQ(g.m_buntDrawn, 0);
        }
        if (c.runnersGo) {
            // The runners go on as many of their chances as with a batter
            // who never bunts.
            int noBunts = 0, noMade = 0, stealsUnbunted = 0;
            batter->m_referenceBatting.m_sacrificeHits = 0;
            play(noBunts, noMade, stealsUnbunted);
            ASSERT_EQ(noBunts, 0);
            const double share = static_cast<double>(stealsUnbunted) / chances;
            ASSERT_GT(share, 0.05);
            EXPECT_NEAR(static_cast<double>(steals) / chances, share, 3 * std::sqrt(share * (1 - share) / chances))
                << steals << " steal signs beside " << bunts << " bunts ordered";
        }
        if (c.bunts >= 0) {
            EXPECT_NEAR(static_cast<double>(bunts) / chances, c.bunts, 0.025);
        }
        if (c.made >= 0) {
            const double spread = std::sqrt(c.made * (1 - c.made) / chances);
            EXPECT_NEAR(static_cast<double>(made) / chances, c.made, 3 * spread + 0.002)
                << made << " sacrifices of " << bunts << " bunts in " << chances << " chances";
        }
    }
}

TEST(PitchLimit, TableRows) {
    struct Row {
        const char* name;
        int staffSlot;  // 0 rotation, 5 long relief
        int stamina;
        int counts[5];
        int expected;
        // In a replay league, a starter's real season: of his 36 starts the
        // finished ones, and his innings a start; and his season so far.
        bool replay = false;
        int complete = 0;
        double inningsPerStart = 0;
        int seasonStarts = 0, seasonComplete = 0;
        bool startsToday = false;  // he is his club's starter of the game
        bool bullpenSpent = false;  // every pitcher out of the rotation has had his innings
    };
    const Row rows[] = {
        {"reliever of duration 3", 5, 3, {0, 0, 0, 0, 0}, 46},
        {"reliever with 200 pitches in four days", 5, 3, {0, 50, 50, 50, 50}, 15},
        {"starter with a heavy day three days ago", 0, 2, {0, 0, 100, 0, 0}, 36},
        {"starter whose heavy day was yesterday", 0, 2, {0, 0, 0, 0, 100}, 15},
        {"rested starter of duration 5", 0, 5, {0, 0, 0, 0, 0}, 126},
        // A replay league's starter left to finish lasts the whole game, and
        // goes out again on his third or fourth day, his last start behind
        // him: the pitches of nine innings over his duration's, whatever it
        // is, and whatever his real innings a start.
        {"rested finisher of 8.8 innings a start", 0, 5, {0, 0, 0, 0, 0}, 169, true, 32, 8.8},
        {"finisher on his fourth day", 0, 5, {0, 140, 0, 0, 0}, 169, true, 32, 8.8},
        {"finisher on his third day", 0, 5, {0, 0, 140, 0, 0}, 169, true, 32, 8.8},
        {"finisher of 7 innings a start, of duration 3", 0, 3, {0, 0, 0, 0, 0}, 169, true, 32, 7.0},
        {"finisher who relieved two days ago", 0, 5, {0, 0, 0, 60, 0}, 159, true, 32, 8.8},
        // Left to finish while he has finished fewer than his real share of
        // his starts: no step at half of them.
        {"a third finished, behind his share", 0, 5, {0, 140, 0, 0, 0}, 169, true, 12, 8.8, 9, 2},
        {"a third finished, at his share", 0, 5, {0, 140, 0, 0, 0}, 96, true, 12, 8.8, 9, 3},
        {"half finished, behind his share", 0, 5, {0, 140, 0, 0, 0}, 169, true, 18, 8.8, 10, 4},
        {"half finished, at his share", 0, 5, {0, 140, 0, 0, 0}, 96, true, 18, 8.8, 10, 5},
        {"none finished", 0, 5, {0, 140, 0, 0, 0}, 96, true, 0, 8.8},
        {"career league's finisher on his fourth day", 0, 5, {0, 140, 0, 0, 0}, 96, false, 32, 8.8},
        // At his share, he lasts as long as his real starts he did not
        // finish (22 of 36 finished at 7.47 innings a start leave 5.07 for
        // the others) and three quarters of an inning more (the knockouts
        // among them cut his limit short too), at most an inning and a half
        // less than his duration: 10 of 36 at 7.0 leave 6.23, a third of an
        // inning short of his duration's 7.3 with the three quarters.
        {"at his share, his unfinished starts short", 0, 5, {0, 140, 0, 0, 0}, 59, true, 22, 7.47, 10, 7},
        {"at his share, his unfinished starts a little short", 0, 5, {0, 140, 0, 0, 0}, 88, true, 10, 7.0, 10, 3},
        // ...unless his bullpen has had its innings: then they are his.
        {"at his share, his unfinished starts short, the bullpen spent", 0, 5, {0, 140, 0, 0, 0}, 96, true, 22, 7.47, 10,
         7, false, true},
        // A replay club's man of real starts out of its rotation who starts
        // today is its starter; a career league's spot starter keeps the
        // limit of his relief.
        {"a man of real starts out of the rotation, starting today", 5, 3, {0, 0, 0, 0, 0}, 106, true, 0, 6.0, 0, 0, true},
        {"a career league's reliever starting today", 5, 3, {0, 0, 0, 0, 0}, 46, false, 0, 6.0, 0, 0, true},
    };
    GameSituation s;
    CGame& g = s.Game();
    CTeam* team = g.m_teams[1];
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPlayer* p = StaffPitcher(team, row.staffSlot);
        ASSERT_NE(p, nullptr);
        p->m_starterStamina = p->m_relieverStamina = static_cast<uint8_t>(row.stamina);
        for (int d = 0; d < 5; ++d) p->m_recentPitchCounts[d] = static_cast<uint8_t>(row.counts[d]);
        g_league->m_replayMode = row.replay ? 1 : 0;
        p->m_pitcherRole = 1;
        p->m_realLifeRegular = 1;
        p->m_referencePitching.m_games = 40;
        p->m_referencePitching.m_gamesStarted = 36;
        p->m_referencePitching.m_completeGames = static_cast<uint8_t>(row.complete);
        p->m_referencePitching.m_inningsPerStart = row.inningsPerStart;
        p->m_seasonPitching.m_gamesStarted = static_cast<uint8_t>(row.seasonStarts);
        p->m_seasonPitching.m_completeGames = static_cast<uint8_t>(row.seasonComplete);
        g.m_currentTeam = team;
        CPlayer* starter = team->m_fielders[0];
        if (row.startsToday) team->m_fielders[0] = p;
        team->m_gamesPlayed = 100;
        g_league->m_gamesPerSeason = 162;
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* other = team->m_roster[i];
            if (!other->m_isPitcher || !CTeam::IsNotInRotation(team, other->m_id)) continue;
            other->m_referencePitching.m_innings = 60;
            other->m_seasonPitching.m_innings = row.bullpenSpent ? 90 : 20;
        }
        ScriptRandomValues({LOWEST, LOWEST});
        g.SetPitchLimit(p);
        team->m_fielders[0] = starter;
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
        EXPECT_EQ(p->m_pitchLimit, row.expected);
    }
}


// The closer of a save situation who pitched yesterday goes in again; after
// two days running his club's setup man goes in his place. A replay club
// uses its men by their real seasons, and its closer goes.
TEST(BullpenRest, TheCloserOfTwoDaysRunningRestsInACareerLeague) {
    struct Case {
        const char* what;
        bool replay, twoDays, closerGoes;
    } cases[] = {
        {"career league, closer pitched yesterday", false, false, true},
        {"career league, closer pitched the last two days", false, true, false},
        {"replay league, closer pitched the last two days", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        CTeam* team = FreshBullpen(g);
        CPlayer* closer = team->FindPlayer(team->m_pitchingStaff[16]);
        ASSERT_NE(closer, nullptr);
        if (c.twoDays)
            SetWindow(closer, {0, 0, 0, 14, 16});
        else
            SetWindow(closer, {0, 0, 0, 0, 16});
        const int chosen = g.PickReliever(3, 2);
        ASSERT_NE(chosen, 0);
        EXPECT_EQ(chosen == closer->m_id, c.closerGoes);
        if (!c.closerGoes) {
            EXPECT_TRUE(chosen == team->m_pitchingStaff[12] || chosen == team->m_pitchingStaff[13]) << chosen;
        }
    }
}


// A pitcher of a replayed year that kept no count of intentional walks is
// rated on every walk his line holds, the intentional ones among them: his
// manager walks nobody intentionally on top while he pitches. Any other
// pitcher's manager walks men as ever, in a replay or a career league.
TEST(ManagerChoices, NoIntentionalWalkWithAPitcherRatedOnEveryWalkOfHisYear) {
    struct Case {
        const char* what;
        uint8_t replay, walksAllCounted;
        bool walks;
    } const cases[] = {
        {"a career league's pitcher", 0, 0, true},
        {"a replay's pitcher of a year that counted none", 1, 1, false},
        {"the same man played on in a career league", 0, 1, false},
        {"a replay's pitcher of a year that counted them", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSituation s([&] {
            g_league->m_replayMode = c.replay;
            for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_walksAllCounted = c.walksAllCounted;
        });
        CGame& g = s.Game();
        g.m_inning = 9;
        g.m_walkTendency[1] = 2;
        bool walked = false;
        for (int spot = 2; spot <= 5; ++spot) {
            g.m_battingSpot[0] = spot;
            g.m_runnerOnSecond = s.Runner(1);
            for (unsigned seed = 1; seed <= 20; ++seed) {
                CrtSrand(seed);
                g.ChoosePitcherOption();
                walked = walked || g.m_pitcherOption == OPT_INTENTIONAL_WALK;
            }
        }
        EXPECT_EQ(walked, c.walks);
    }
}


// A replayed batter with first base open and a runner on second is walked on
// purpose on as many of these chances as his real intentional walks a time
// up say, in any inning and at any score, and only before the first pitch.
// The chances come at 9.4 a hundred times up and 1.8 more for each steal of
// his club a time up (the steals leave runners on second with first open).
// A man who drew none of a year that counted them is pitched to even tied in
// the ninth. Where his club's lines hold none (a year that kept no count),
// and in a career league, the game's managers walk men late in a close game
// as ever.
TEST(ManagerChoices, AReplayedBatterIsWalkedOnPurposeAsOftenAsHisRealSeason) {
    struct Case {
        const char* what;
        bool replay;
        int intentional;   // of his real line, in 600 times up
        int steals;        // of each man of his club, in 600 times up
        bool clubCounted;  // his club's lines hold intentional walks
        int inning, runs, opponentsRuns, balls;
        double walked;  // a chance; -1, the game's own rule
    } const cases[] = {
        {"replay, a slugger of 20, the third, five up", true, 20, 0, true, 3, 5, 0, 0, 20 / 600.0 / .094},
        {"replay, a regular of 6, tied in the ninth", true, 6, 0, true, 9, 2, 2, 0, 6 / 600.0 / .094},
        {"replay, a slugger of 20 of a club of 15 steals", true, 20, 15, true, 3, 5, 0, 0,
         20 / 600.0 / (.094 + 1.8 * 15 / 600)},
        {"replay, a slugger of 20, ball one", true, 20, 0, true, 9, 2, 2, 1, 0},
        {"replay, a man of none, tied in the ninth", true, 0, 0, true, 9, 2, 2, 0, 0},
        {"replay of a year that kept no count, tied in the ninth", true, 0, 0, false, 9, 2, 2, 0, -1},
        {"career, tied in the ninth", false, 20, 0, true, 9, 2, 2, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            g_allPlayers[i]->m_referenceBatting.m_intentionalWalks = 0;
            g_allPlayers[i]->m_walksAllCounted = 0;
        }
        const int side = g.m_battingSide;
        CTeam* team = g.BattingTeam();
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CSeasonBatting& real = team->m_roster[i]->m_referenceBatting;
            real.m_atBats = 540;
            real.m_walks = 60;
            real.m_plateAppearances = 600;
            real.m_stolenBases = static_cast<uint8_t>(c.steals);
        }
        // The man on deck hits worse: the career manager's late walk is open.
        const auto [batter, onDeck] = s.UpBeforeAWeakerMan(3);
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(onDeck, nullptr);
        batter->m_referenceBatting.m_intentionalWalks = static_cast<uint8_t>(c.intentional);
        if (c.clubCounted && c.intentional == 0) onDeck->m_referenceBatting.m_intentionalWalks = 5;
        g.m_walkTendency[g.m_fieldingSide] = 2;
        g.m_pitchAroundTendency[g.m_fieldingSide] = 0;
        g.m_inning = c.inning;
        g.m_runs[side] = c.runs;
        g.m_runs[1 - side] = c.opponentsRuns;
        CPlayer* runner = s.Runner(1);
        ASSERT_NE(runner, nullptr);
        CrtSrand(7);
        int walks = 0;
        const int chances = 8000;
        for (int k = 0; k < chances; ++k) {
            g.m_runnerOnFirst = g.m_runnerOnThird = nullptr;
            g.m_runnerOnSecond = runner;
            g.m_outs = k % 3;
            g.m_balls = c.balls;
            g.m_strikes = 0;
            g.ChoosePitcherOption();
            walks += g.m_pitcherOption == OPT_INTENTIONAL_WALK;
        }
        const double share = static_cast<double>(walks) / chances;
        if (c.walked >= 0) {
            const double spread = std::sqrt(c.walked * (1 - c.walked) / chances);
            EXPECT_NEAR(share, c.walked, 3 * spread + 0.002) << walks << " walks in " << chances << " chances";
        } else {
            // The game's own rule: late in a close game, most such chances.
            EXPECT_GT(share, 0.4) << walks << " walks in " << chances << " chances";
        }
    }
}


// The pinch hitter who batted for the pitcher in the eighth hits better than
// the fielder of the first spot and plays his position: the game's own
// manager keeps him in that fielder's place and the new pitcher bats where
// the fielder did (the double switch). So does a replay club whose fielder
// really left his games early; one whose fielder played his games through
// (4.3 times up a game) keeps him, and the pinch hitter leaves with the
// pitcher's spot.
TEST(Defence, DoubleSwitchPutsTheNewPitchersSpotWhereTheWeakerHitterBatted) {
    struct Case {
        const char* what;
        bool replay;
        int games, atBats, timesUp;
        bool switched;
    } const cases[] = {
        {"career league", false, 150, 600, 650, true},
        {"replay, a fielder of whole games", true, 150, 600, 650, false},
        {"replay, a part-timer of 2.7 times up a game", true, 100, 250, 270, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSituation s(PitchersBat);
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        g.m_battingSide = 0;
        g.m_fieldingSide = 1;
        g.m_inning = 8;
        CTeam* team = g.FieldingTeam();
        // The pitcher bats ninth.
        g.m_useDH = 0;
        const int pitcherSpot = 8;
        g.m_pitcherSpot[1] = pitcherSpot;
        CPlayer* bench = nullptr;
        for (int i = 0; i < team->m_roster.GetSize() && !bench; ++i) {
            CPlayer* p = team->m_roster[i];
            if (!p->m_isPitcher && !IsInBattingOrder(p->m_id, team)) bench = p;
        }
        ASSERT_NE(bench, nullptr);
        const int target = pitcherSpot == 0 ? 1 : 0;
        const int position = team->m_battingOrder[target].m_position;
        ASSERT_GE(position, 2);
        for (int spot = 0; spot < 9; ++spot) {
            CPlayer* p = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
            if (p) p->m_valueRatings[CPlayer::VALUE_BATTING] = spot == target ? 100 : 1000;
        }
        CPlayer* fielder = team->FindPlayer(team->m_battingOrder[target].m_playerId);
        ASSERT_NE(fielder, nullptr);
        fielder->m_clubGames = 0;
        fielder->m_referenceBatting.m_games = static_cast<uint8_t>(c.games);
        fielder->m_referenceBatting.m_atBats = static_cast<uint16_t>(c.atBats);
        fielder->m_referenceBatting.m_plateAppearances = static_cast<uint16_t>(c.timesUp);
        // The pinch hitter who batted for the pitcher is still in the game.
        team->m_battingOrder[pitcherSpot].m_playerId = bench->m_id;
        team->m_battingOrder[pitcherSpot].m_position = 0;
        bench->m_valueRatings[CPlayer::VALUE_BATTING] = 900;
        bench->m_positionRatings[position] = 4;
        g.ReformDefense();
        EXPECT_EQ(team->m_battingOrder[pitcherSpot].m_position, c.switched ? position : 0);
        EXPECT_EQ(team->m_battingOrder[target].m_position, c.switched ? 0 : position);
        EXPECT_EQ(g.GetFielder(position), c.switched ? bench : fielder);
        EXPECT_EQ(g.m_pitcherSpot[1], c.switched ? target : pitcherSpot);
    }
}

// A replayed year's fielder of a sacrifice bunt errs on it as often a chance
// as his line: every bunt he fields (none the batter beats out) is a chance
// drawn for an error, so it errs on the share of chances his line missed,
// not on the error check's reading of his percentage, which errs more often
// on the fewer plays that reach it (a first baseman's some three times, a
// catcher's by the steals a game the league's catchers have seen). Each
// position's errors on its bunts stand within four spreads of what its
// line's rate gives on those chances.
TEST(Sacrifice, AReplayedBuntsFielderErrsOnItAsOftenAChanceAsHisLine) {
    struct Case {
        int position;
        double pct;
    } const cases[] = {{POS_P, .930}, {POS_C, .985}, {POS_1B, .985}, {POS_3B, .870}};
    GameSituation s;
    CGame& g = s.Game();
    g_league->m_replayMode = 1;
    CFieldingLine seasonLines[10];
    for (const Case& c : cases) {
        CPlayer* fielder = g.GetFielder(c.position);
        ASSERT_NE(fielder, nullptr) << c.position;
        CFieldingLine& line = fielder->m_referenceFielding[c.position];
        line.m_games = 150;
        line.m_totalChances = c.position == POS_C ? 1050 : 600;
        line.m_errors = static_cast<uint8_t>(RoundHalfUp(line.m_totalChances * (1 - c.pct)));
        line.m_fieldingPct = c.pct;
        fielder->m_positionFieldingPct[c.position] = c.pct;
        // A season far enough along that the check reads the catcher by the
        // steals tried against the league's catchers, within his line's games.
        if (c.position == POS_C) {
            fielder->m_seasonFielding[POS_C].m_games = 120;
            fielder->m_seasonFielding[POS_C].m_stealAttempts = 84;
        }
        ASSERT_LT(fielder->m_seasonFielding[c.position].m_games, line.m_games) << c.position;
        seasonLines[c.position] = fielder->m_seasonFielding[c.position];
    }
    CPlayer* batter = g.m_batter;
    batter->m_sacrificeBunt = 9;  // every bunt stays fair
    batter->m_speed = 0;
    CrtSrand(5);
    int chances[10] = {}, errors[10] = {};
    for (int k = 0; k < 12000; ++k) {
        for (const Case& c : cases) g.GetFielder(c.position)->m_seasonFielding[c.position] = seasonLines[c.position];
        g.m_runnerOnFirst = s.Runner(0);
        g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
        g.m_outs = 0;
        g.m_balls = 1;
        g.m_strikes = 0;
        g.m_ballFielder = 0;
        ASSERT_TRUE(g.PlayBunt(0));
        const int position = g.m_ballFielder;
        ASSERT_GT(position, 0);
        const CFieldingLine& now = g.GetFielder(position)->m_seasonFielding[position];
        const CFieldingLine& before = seasonLines[position];
        const int error = now.m_errors - before.m_errors;
        chances[position] += now.m_assists - before.m_assists + now.m_putouts - before.m_putouts + error;
        errors[position] += error;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << " of " << c.pct);
        ASSERT_GT(chances[c.position], 1000);
        const double expected = chances[c.position] * (1 - c.pct), spread = std::sqrt(expected * c.pct);
        EXPECT_NEAR(errors[c.position], expected, 4 * spread)
            << errors[c.position] << " errors on " << chances[c.position] << " chances";
    }
}
