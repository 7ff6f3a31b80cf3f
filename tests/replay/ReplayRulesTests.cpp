#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "replay/Usage.h"
#include "tests/game/GameTestSupport.h"

// A replay league's computer manager works his pitchers as their real season
// did; a career league's manages as the game always has. The built league's
// game is turned into a replay here by its flag and the pitchers' real lines.

namespace {

// A starter's real season: starts, of them finished, games and innings a
// start.
void RealStarter(CPlayer* p, int starts, int complete, int games, double inningsPerStart) {
    p->m_pitcherRole = 1;
    p->m_realLifeRegular = 1;
    p->m_starterStamina = 5;
    p->m_referencePitching.m_gamesStarted = static_cast<uint8_t>(starts);
    p->m_referencePitching.m_completeGames = static_cast<uint8_t>(complete);
    p->m_referencePitching.m_games = static_cast<uint8_t>(games);
    p->m_referencePitching.m_inningsPerStart = inningsPerStart;
}

// Finishes of a dead-ball workhorse: 32 of 36 starts, 8.8 innings a start.
void Workhorse(CPlayer* p) { RealStarter(p, 36, 32, 40, 8.8); }

// The fielding side of a game in a season of 140, so many games into it and
// of such an ERA, its staff out of the game but for its rotation of five
// (this game's starter in the first slot, the next game's in the second)
// and one middle reliever, who is returned rested (null when it has none).
CPlayer* BullpenDownToOne(CGame& g, int clubGames, double era) {
    g_league->m_gamesPerSeason = 140;
    CTeam* team = g.m_teams[g.m_fieldingSide];
    team->m_gamesPlayed = static_cast<uint8_t>(clubGames);
    team->m_era = era;
    team->m_rotationSize = 5;
    team->m_nextStarter = 1;
    CPlayer* reliever = team->FindPlayer(team->m_pitchingStaff[8]);
    if (!reliever) return nullptr;
    for (int slot = 5; slot < 19; ++slot)
        if (slot != 8) team->m_pitchingStaff[slot] = 0;
    for (int i = 0; i < team->m_roster.GetSize(); ++i)
        if (team->m_roster[i]->m_isPitcher) team->m_roster[i]->m_gameStatus = CPlayer::STATUS_REMOVED;
    reliever->m_gameStatus = CPlayer::STATUS_AVAILABLE;
    return reliever;
}

// The first man of a side's bullpen who is not its pitcher now: a reliever
// who comes in for him.
CPlayer* FirstReliever(CGame& g, int side) {
    CPlayer* starter = g.m_currentPitchers[side];
    CTeam* team = g.m_teams[side];
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p->m_isPitcher && p != starter && CTeam::IsNotInRotation(team, p->m_id)) return p;
    }
    return nullptr;
}

// A reliever of so many real games, none of them starts, and so many
// innings, in the game for the side's pitcher.
void ReliefIn(CGame& g, int side, CPlayer* reliever, int games, int innings) {
    reliever->m_referencePitching.m_games = static_cast<uint8_t>(games);
    reliever->m_referencePitching.m_gamesStarted = 0;
    reliever->m_referencePitching.m_innings = static_cast<uint16_t>(innings);
    g.m_pitchersUsed[side].Add(reliever);
    g.m_currentPitchers[side] = reliever;
}

// A reliever of so many real at-bats (his real innings his reference's), in
// the game after an inning of a hit and no run, 17 of his 60 pitches thrown,
// who has pitched so many innings and come to bat so many times this season.
void RelieverAtBatSoFar(CPlayer* reliever, int realAtBats, int innings, int atBats) {
    reliever->m_clubGames = 0;
    reliever->m_referenceBatting.m_atBats = static_cast<uint16_t>(realAtBats);
    reliever->m_seasonPitching.m_innings = static_cast<uint16_t>(innings);
    reliever->m_seasonPitching.m_thirds = 0;
    reliever->m_seasonBatting.m_atBats = static_cast<uint16_t>(atBats);
    reliever->m_gamePitching.m_innings = 1;
    reliever->m_gamePitching.m_hits = 1;
    reliever->m_gamePitching.m_runs = 0;
    reliever->m_pitchLimit = 60;
    reliever->m_pitchCount = 17;
}

// The side's pitcher's turn at bat, the bases empty, in the inning given at
// the score and outs given.
void PitchersTurnAtBat(CGame& g, int side, int inning, int ownRuns, int theirRuns, int outs) {
    g.m_inning = inning;
    g.m_runs[side] = ownRuns;
    g.m_runs[1 - side] = theirRuns;
    g.m_outs = outs;
    g.m_lastOutcome = 7;
    g.m_runnerOnFirst = g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
    g.m_pitcherSpot[side] = g.m_battingSpot[side];
    g.BattingTeam()->m_battingOrder[g.m_battingSpot[side]].m_position = POS_P;
}

// A relief ace of 65 real games and 100 innings, none of them starts, who
// has pitched so many games of an inning each this season.
void AnAceOfSoManyGames(CPlayer* reliever, int games) {
    reliever->m_clubGames = 0;
    reliever->m_referencePitching.m_games = 65;
    reliever->m_referencePitching.m_gamesStarted = 0;
    reliever->m_referencePitching.m_innings = 100;
    reliever->m_seasonPitching.m_games = static_cast<uint8_t>(games);
    reliever->m_seasonPitching.m_innings = static_cast<uint16_t>(games);
}

}  // namespace

// The starter of the fielding side in the situations where the game's own
// manager takes him out, and in those where only tiring does; the hitters'
// side's starter when his turn to bat comes.
TEST(RealWorkload, AFinisherLeavesWhenHeTiresNotForTheInningOrTheScore) {
    struct Case {
        const char* name;
        bool batting;   // his side bats: a pinch hitter or not
        int inning, runsFor, runsAgainst, pitchesOverLimit, hits, runnersOn;
        bool careerChange, replayChange;
        // His season so far: of ten starts, the finished ones; -1 for none
        // yet (this his first start).
        int seasonComplete = -1;
    };
    const Case cases[] = {
        {"ninth inning, two runs up, three allowed", false, 9, 5, 3, -30, 6, 0, true, false},
        {"fifth inning, six runs allowed, behind", false, 5, 1, 6, -40, 9, 1, true, false},
        {"tenth inning, tied", false, 10, 2, 2, -20, 7, 0, true, false},
        {"fifth inning, nine pitches over his limit", false, 5, 1, 1, 9, 5, 0, true, true},
        {"his turn to bat in the eighth, a run down with men on", true, 8, 2, 3, -40, 6, 2, true, false},
        {"his turn to bat near his limit", true, 6, 4, 1, -5, 4, 0, true, true},
        // Left to finish while he has finished fewer than his real share of
        // his starts (32 of 36); at his share, the bullpen finishes the game
        // from the ninth inning on, however well he goes.
        {"ninth inning, two runs up, behind his share", false, 9, 5, 3, -30, 6, 0, true, false, 8},
        {"ninth inning, five runs up, at his share", false, 9, 7, 2, -60, 6, 0, false, true, 9},
        {"eighth inning, five runs up, at his share", false, 8, 7, 2, -60, 6, 0, false, false, 9},
    };
    for (const Case& c : cases)
        for (bool replay : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (replay ? ", replay league" : ", career league"));
            GameSituation s;
            CGame& g = s.Game();
            g_league->m_replayMode = replay ? 1 : 0;
            const int side = c.batting ? g.m_battingSide : g.m_fieldingSide;
            CPlayer* pitcher = g.m_currentPitchers[side];
            ASSERT_NE(pitcher, nullptr);
            Workhorse(pitcher);
            pitcher->m_seasonPitching.m_gamesStarted = c.seasonComplete < 0 ? 0 : 10;
            pitcher->m_seasonPitching.m_completeGames = static_cast<uint8_t>(std::max(c.seasonComplete, 0));
            pitcher->m_pitchingGrades[0] = 5;
            g.m_inning = c.inning;
            g.m_hookTendency[side] = 0;
            g.m_runs[side] = c.runsFor;
            g.m_runs[1 - side] = c.runsAgainst;
            g.m_lastOutcome = 1;  // the last batter reached
            g.m_outs = 1;
            CPlayer* onBase[3] = {nullptr, nullptr, nullptr};
            if (c.batting) {
                g.m_pitcherSpot[side] = g.m_battingSpot[side];
                g.BattingTeam()->m_battingOrder[g.m_battingSpot[side]].m_position = POS_P;
            }
            for (int k = 0; k < c.runnersOn; ++k) onBase[k] = s.Runner(k);
            g.m_runnerOnFirst = onBase[0];
            g.m_runnerOnSecond = onBase[1];
            g.m_runnerOnThird = onBase[2];
            pitcher->m_pitchLimit = 130;
            pitcher->m_pitchCount = static_cast<uint16_t>(130 + c.pitchesOverLimit);
            pitcher->m_gamePitching.m_hits = static_cast<uint16_t>(c.hits);
            pitcher->m_gamePitching.m_runs = static_cast<uint8_t>(c.runsAgainst);
            pitcher->m_gamePitching.m_innings = static_cast<uint16_t>(c.inning - 1);
            // Heads for every coin the game's own tests may flip.
            ScriptRandomValues(std::vector<int>(8, HEADS));
            const bool change = c.batting ? g.ShouldPinchHit(side) : g.ShouldChangePitcher(side);
            EXPECT_EQ(change, replay ? c.replayChange : c.careerChange);
            g.m_runnerOnFirst = g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
        }
}

// The fielding side's bullpen down to one middle reliever, the rest of its
// staff out of this game but for one starter of the rotation, rested and not
// due to start the next game.
TEST(RealWorkload, TheComputerSendsInNoRelieverWhoseSeasonIsUsedUpWhileAStarterCanGo) {
    struct Case {
        const char* name;
        bool replay;
        int innings, earnedRuns;  // the reliever's season
        int restedGames;          // the rested starter's real games (36 starts)
        bool restedStartsNext;
        bool starterGoes;
        int clubGames = 70;  // of the 140
        // The reliever's real innings, in all his lines and (0: not known)
        // with the club he is on.
        int realInnings = 12, clubInnings = 0;
        // His real games (with the club where his innings with it are
        // known), and his games this season.
        int realGames = 40, games = 0;
    };
    const Case cases[] = {
        {"a reliever of a good season", true, 8, 2, 40, false, false},
        {"a reliever of a disastrous season", true, 12, 16, 40, false, true},
        {"a reliever past twice his real share", true, 30, 8, 40, false, true},
        {"a reliever's innings on a club of no games, as an all-star team", true, 30, 8, 40, false, false, 0},
        {"a disastrous season, the starter who never relieved", true, 12, 16, 36, false, false},
        {"a disastrous season, the starter due next", true, 12, 16, 40, true, false},
        {"a disastrous season in a career league", false, 12, 16, 40, false, false},
        // His share is of his innings with the club, not of those he
        // pitched for another, and he is held to a quarter past it and a
        // few, a man of many innings as much as a man of few.
        {"past a quarter over his share with the club, within his whole season's", true, 30, 8, 40, false, true, 70,
         60, 12},
        {"within a quarter over his share with the club", true, 12, 3, 40, false, false, 70, 60, 12},
        {"a man of many innings past a quarter over his share", true, 70, 23, 40, false, true, 70, 100, 100},
        {"a man of many innings within it", true, 66, 22, 40, false, false, 70, 100, 100},
        // A spare arm of four real games is sent in about as often as he
        // really was, however few innings each outing takes.
        {"a spare arm of four real games sent in six times by mid-season", true, 8, 2, 40, false, true, 70, 13, 13, 4, 6},
        {"a spare arm of four real games sent in four times by mid-season", true, 8, 2, 40, false, false, 70, 13, 13, 4, 4},
        {"a spare arm's games in a career league", false, 8, 2, 40, false, false, 70, 13, 13, 4, 6},
        // A relief ace of 81 real games, in a club of many arms, goes no
        // more than three games past his share of them: by mid-season 43
        // and a couple more, not a quarter past them (52).
        {"a relief ace of 81 real games sent in 45 times by mid-season", true, 50, 15, 40, false, true, 70, 90, 90, 81,
         45},
        {"a relief ace of 81 real games sent in 43 times by mid-season", true, 50, 15, 40, false, false, 70, 90, 90, 81,
         43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        CTeam* team = g.m_teams[g.m_fieldingSide];
        CPlayer* reliever = BullpenDownToOne(g, c.clubGames, 3.60);
        ASSERT_NE(reliever, nullptr);
        reliever->m_referencePitching.m_innings = static_cast<uint16_t>(c.realInnings);
        reliever->m_clubGames = static_cast<uint8_t>(c.clubInnings > 0 ? c.realGames : 0);
        reliever->m_referencePitching.m_games = static_cast<uint8_t>(c.realGames);
        reliever->m_seasonPitching.m_games = static_cast<uint8_t>(c.games);
        reliever->m_clubInnings = static_cast<uint16_t>(c.clubInnings);
        reliever->m_seasonPitching.m_innings = static_cast<uint16_t>(c.innings);
        reliever->m_seasonPitching.m_earnedRuns = static_cast<uint8_t>(c.earnedRuns);
        reliever->m_seasonPitching.m_era = c.earnedRuns * 9.0 / c.innings;
        CPlayer* rested = team->FindPlayer(team->m_pitchingStaff[c.restedStartsNext ? 1 : 2]);
        ASSERT_NE(rested, nullptr);
        RealStarter(rested, 36, 30, c.restedGames, 8.5);
        rested->m_gameStatus = CPlayer::STATUS_AVAILABLE;
        g.m_currentTeam = team;
        // A close game: the best of the candidates, no draw.
        g.m_runs[0] = g.m_runs[1] = 2;
        const int chosen = g.PickReliever(1, 2);
        EXPECT_EQ(chosen, c.starterGoes ? rested->m_id : reliever->m_id);
        // With the reliever in the game, a change can still be made when a
        // replay league's starter between his starts can go.
        reliever->m_gameStatus = CPlayer::STATUS_IN_GAME;
        g.m_currentTeam = team;
        EXPECT_EQ(g.IsBenchPlayerAvailable(POS_P), c.replay && c.restedGames > 36 && !c.restedStartsNext);
    }
}

// A reliever of 50 real games and 50 innings at mid-season, his games
// within his share: he has had his work once his innings pass a quarter over
// his share of them and a few, where twice them let a man of an inning a game
// pitch 60 to 75 % past his year; never in a career league.
TEST(RealWorkload, ARelieverHasHadHisWorkAQuarterPastHisShareOfHisInnings) {
    struct Case {
        int innings;
        bool had;
    };
    const Case cases[] = {{30, false}, {38, true}, {48, true}};
    for (const Case& c : cases)
        for (bool replay : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.innings << " innings" << (replay ? ", replay league" : ", career league"));
            GameSituation s;
            CGame& g = s.Game();
            g_league->m_replayMode = replay ? 1 : 0;
            g_league->m_gamesPerSeason = 162;
            CTeam* team = g.m_teams[g.m_fieldingSide];
            team->m_gamesPlayed = 81;
            CPlayer* reliever = FirstReliever(g, g.m_fieldingSide);
            ASSERT_NE(reliever, nullptr);
            reliever->m_clubGames = 0;
            reliever->m_referencePitching.m_games = 50;
            reliever->m_referencePitching.m_gamesStarted = 0;
            reliever->m_referencePitching.m_innings = 50;
            reliever->m_seasonPitching.m_games = 20;
            reliever->m_seasonPitching.m_innings = static_cast<uint16_t>(c.innings);
            reliever->m_seasonPitching.m_era = 0;
            EXPECT_EQ(HasHadHisWork(reliever, team), replay && c.had);
        }
}

// A busy reliever of 65 real games, none of them starts, on a replay club
// that sends its bullpen in more often than its real one did: he goes
// ahead of his real share of his games by a few at most, fewer as the
// season runs out, so that by its last game he has pitched his real games
// and no more, whatever the season's length (his year's 154 games or 162).
// His 65 are the year's most: when every rested man of his club is past
// his work, the work goes to another, however far past his own, and to him
// only when nobody else can go; when nobody can, he does not go either.
TEST(RealWorkload, ABusyRelieverEndsTheSeasonAtHisRealGamesAndTheYearsMostAtTheirs) {
    struct Case {
        const char* name;
        int season, clubGames;  // the league's games a club, and his club's so far
        int games;              // his games this season
        bool had;
    };
    const Case cases[] = {
        {"at mid-season, a few games ahead of his share", 162, 81, 35, false},
        {"three weeks from the end, three ahead of his share", 162, 141, 60, true},
        {"three weeks from the end, at his share", 162, 141, 57, false},
        {"before the last game, one short of his real games", 162, 161, 64, false},
        {"before the last game, at his real games", 162, 161, 65, true},
        {"before the last game of 154, at his real games", 154, 153, 65, true},
    };
    for (const Case& c : cases)
        for (bool replay : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (replay ? ", replay league" : ", career league"));
            GameSituation s;
            CGame& g = s.Game();
            g_league->m_replayMode = replay ? 1 : 0;
            g_league->m_gamesPerSeason = static_cast<int16_t>(c.season);
            CTeam* team = g.m_teams[g.m_fieldingSide];
            team->m_gamesPlayed = static_cast<uint8_t>(c.clubGames);
            CPlayer* reliever = FirstReliever(g, g.m_fieldingSide);
            ASSERT_NE(reliever, nullptr);
            // An inning an outing: his innings are well within theirs.
            AnAceOfSoManyGames(reliever, c.games);
            reliever->m_seasonPitching.m_era = 0;
            EXPECT_EQ(HasHadHisWork(reliever, team), replay && c.had);
        }

    // Before his club's last game of 162 the ace and a spare arm of five
    // real games are the rested men for a relief; nobody of the year pitched
    // in more than 60 games but the ace.
    struct Spent {
        const char* name;
        int aceGames, spareGames;  // this season
        bool both;                 // both rested, else the ace alone
        bool aceGoes;
    };
    const Spent spent[] = {
        {"the ace one short of his real games", 64, 12, true, true},
        {"the ace at the year's most, the spare arm past his work", 65, 12, true, false},
        {"the ace at the year's most, the spare arm past his season", 65, 20, true, false},
        {"the ace at the year's most, nobody else rested", 65, 12, false, true},
    };
    for (const Spent& c : spent) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = 1;
        g_league->m_gamesPerSeason = 162;
        CTeam* team = g.m_teams[g.m_fieldingSide];
        team->m_gamesPlayed = 161;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CSeasonPitching& real = g_allPlayers[i]->m_referencePitching;
            real.m_games = std::min<uint8_t>(real.m_games, 60);
        }
        CPlayer* ace = FirstReliever(g, g.m_fieldingSide);
        ASSERT_NE(ace, nullptr);
        CPlayer* spare = nullptr;
        for (int i = 0; i < team->m_roster.GetSize() && !spare; ++i) {
            CPlayer* p = team->m_roster[i];
            if (p->m_isPitcher && p != ace && p != g.m_currentPitchers[g.m_fieldingSide]) spare = p;
        }
        ASSERT_NE(spare, nullptr);
        auto real = [](CPlayer* p, int games, int innings, int played) {
            p->m_clubGames = 0;
            p->m_referencePitching.m_games = static_cast<uint8_t>(games);
            p->m_referencePitching.m_gamesStarted = 0;
            p->m_referencePitching.m_innings = static_cast<uint16_t>(innings);
            p->m_seasonPitching.m_games = static_cast<uint8_t>(played);
            p->m_seasonPitching.m_innings = static_cast<uint16_t>(played);
            p->m_seasonPitching.m_era = 0;
        };
        real(ace, 65, 100, c.aceGames);
        real(spare, 5, 10, c.spareGames);
        CPlayerArray list;
        list.Add(ace);
        if (c.both) list.Add(spare);
        KeepTheLeastWorked(list, team);
        ASSERT_EQ(list.GetSize(), 1);
        EXPECT_EQ(list[0], c.aceGoes ? ace : spare);
    }

    // Late in a long game the ace is the last of his club's staff not in
    // it or out of it, its starters spent: a replay club at the year's most
    // games has no pitcher to change to, so its manager leaves the one on
    // the mound, as no arm of the year pitched in more games of a season;
    // one game short of them, in the postseason, or in a career league, the
    // ace comes in.
    struct Last {
        const char* name;
        bool replay, postseason;
        int aceGames;  // this season
        bool aceComesIn;
    };
    const Last last[] = {
        {"the ace one short of the year's most", true, false, 64, true},
        {"the ace at the year's most", true, false, 65, false},
        {"the ace at the year's most, in the postseason", true, true, 65, true},
        {"the ace at 65 games in a career league", false, false, 65, true},
    };
    for (const Last& c : last) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        g_league->m_inPostseason = c.postseason ? 1 : 0;
        const int side = g.m_fieldingSide;
        CTeam* team = g.m_teams[side];
        CPlayer* ace = BullpenDownToOne(g, 130, 3.60);
        ASSERT_NE(ace, nullptr);
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CSeasonPitching& real = g_allPlayers[i]->m_referencePitching;
            real.m_games = std::min<uint8_t>(real.m_games, 60);
        }
        AnAceOfSoManyGames(ace, c.aceGames);
        CPlayer* mound = g.m_currentPitchers[side];
        ASSERT_NE(mound, nullptr);
        g.m_currentTeam = team;
        EXPECT_EQ(g.IsBenchPlayerAvailable(POS_P), c.aceComesIn);
        g.m_inning = 11;
        g.m_runs[0] = g.m_runs[1] = 8;
        g.ChangePitcher(side);
        EXPECT_EQ(g.m_currentPitchers[side], c.aceComesIn ? ace : mound);
        EXPECT_EQ(static_cast<int>(ace->m_seasonPitching.m_games), c.aceGames + (c.aceComesIn && !c.postseason));
    }
}

// A reliever in the game (its second pitcher), the score tied in the ninth
// with nobody on and no run given up: the game's own manager brings in his
// closer, and pinch-hits for him leading off an inning. A replay club's
// reliever who has not yet pitched his real innings a relief game stays in
// and bats, as the bullpens of his year did: their relievers came in about
// once a game for two innings, not twice for one. His real innings a relief
// game are his outings' mean, some of them cut short by runs or the game's
// end, so he stays a seventh beyond them: after two of two he stays, after
// two and a third he is changed as ever; a man of no real relief lasts as
// long as his outings.
TEST(RealWorkload, ARelieverPitchesHisRealOutingsLength) {
    struct Case {
        const char* name;
        int games, starts, innings;  // his real season
        double inningsPerStart;
        int todayOuts;  // his outs in this game
        bool replayStays;
    };
    const Case cases[] = {
        {"a reliever of two innings a game after one", 60, 0, 120, 0, 3, true},
        {"a reliever of two innings a game after two", 60, 0, 120, 0, 6, true},
        {"a reliever of two innings a game after two and a third", 60, 0, 120, 0, 7, false},
        {"a reliever of one inning a game after one", 70, 0, 70, 0, 3, false},
        // Ten reliefs beside thirty starts of 6.8 innings: 16 innings in
        // relief, 1.6 a game.
        {"a starter of 1.6 innings a relief after one", 40, 30, 220, 6.8, 3, true},
        {"a starter of 1.6 innings a relief after two", 40, 30, 220, 6.8, 6, false},
        // A man of no real relief, sent in as a staff's long man, lasts as
        // his outings did: 6.7 innings, and a seventh more.
        {"a starter of no relief after one", 30, 30, 200, 6.7, 3, true},
        {"a starter of no relief after seven", 30, 30, 200, 6.7, 21, true},
        {"a starter of no relief after eight", 30, 30, 200, 6.7, 24, false},
    };
    for (const Case& c : cases)
        for (bool batting : {false, true})
            for (bool replay : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.name << (batting ? ", his turn to bat" : ", the ninth, tied")
                                                << (replay ? ", replay league" : ", career league"));
                GameSituation s;
                CGame& g = s.Game();
                g_league->m_replayMode = replay ? 1 : 0;
                const int side = batting ? g.m_battingSide : g.m_fieldingSide;
                CPlayer* starter = g.m_currentPitchers[side];
                ASSERT_NE(starter, nullptr);
                // His club's bullpen: a reliever comes in for him.
                CPlayer* reliever = FirstReliever(g, side);
                ASSERT_NE(reliever, nullptr);
                reliever->m_referencePitching.m_games = static_cast<uint8_t>(c.games);
                reliever->m_referencePitching.m_gamesStarted = static_cast<uint8_t>(c.starts);
                reliever->m_referencePitching.m_innings = static_cast<uint16_t>(c.innings);
                reliever->m_referencePitching.m_inningsPerStart = c.inningsPerStart;
                // He came to bat in his reliefs, as the relievers of his year
                // did, and stands behind his at-bats this season.
                reliever->m_clubGames = 0;
                reliever->m_referenceBatting.m_atBats = static_cast<uint16_t>(c.innings / 4);
                reliever->m_seasonPitching.m_innings = 20;
                reliever->m_seasonBatting.m_atBats = 0;
                g.m_pitchersUsed[side].Add(reliever);
                g.m_currentPitchers[side] = reliever;
                reliever->m_gamePitching.m_innings = static_cast<uint16_t>(c.todayOuts / 3);
                reliever->m_gamePitching.m_thirds = static_cast<uint8_t>(c.todayOuts % 3);
                reliever->m_gamePitching.m_hits = 1;
                reliever->m_pitchLimit = 60;
                reliever->m_pitchCount = 12 + 5 * c.todayOuts / 3;
                g.m_inning = batting ? 6 : 9;
                g.m_runs[0] = g.m_runs[1] = 2;
                g.m_outs = 0;
                g.m_lastOutcome = 7;
                g.m_runnerOnFirst = g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
                if (batting) {
                    g.m_pitcherSpot[side] = g.m_battingSpot[side];
                    g.BattingTeam()->m_battingOrder[g.m_battingSpot[side]].m_position = POS_P;
                }
                ScriptRandomValues(std::vector<int>(8, HEADS));
                const bool change = batting ? g.ShouldPinchHit(side) : g.ShouldChangePitcher(side);
                EXPECT_EQ(change, !(replay && c.replayStays));
            }
}

// A replay club's reliever of two innings a game, after one, comes up to
// bat leading off the eighth or the ninth: he has an inning left to pitch,
// so his manager lets him bat unless the club needs the runs now (behind,
// or tied from the ninth on), as the bullpens of his year did; the game's
// own manager bats for him every time.
TEST(RealWorkload, BattingForARelieverWeighsTheInningsHeWouldStillPitch) {
    struct Case {
        const char* name;
        int inning, ownRuns, theirRuns;
        bool replayBatsForHim;
    };
    const Case cases[] = {
        {"the eighth, tied", 8, 2, 2, false},
        {"the eighth, ahead by one", 8, 3, 2, false},
        {"the eighth, behind by two", 8, 2, 4, true},
        {"the ninth, ahead by two", 9, 4, 2, false},
        {"the ninth, tied", 9, 2, 2, true},
        {"the ninth, behind by one", 9, 1, 2, true},
    };
    for (const Case& c : cases)
        for (bool replay : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (replay ? ", replay league" : ", career league"));
            GameSituation s;
            CGame& g = s.Game();
            g_league->m_replayMode = replay ? 1 : 0;
            const int side = g.m_battingSide;
            CPlayer* starter = g.m_currentPitchers[side];
            ASSERT_NE(starter, nullptr);
            CPlayer* reliever = FirstReliever(g, side);
            ASSERT_NE(reliever, nullptr);
            ReliefIn(g, side, reliever, 60, 120);
            // A man who came to bat in his reliefs, behind his at-bats: the
            // innings he would still pitch decide.
            RelieverAtBatSoFar(reliever, 40, 30, 0);
            PitchersTurnAtBat(g, side, c.inning, c.ownRuns, c.theirRuns, 0);
            ScriptRandomValues(std::vector<int>(8, HEADS));
            EXPECT_EQ(g.ShouldPinchHit(side), !replay || c.replayBatsForHim);
        }
}

// Where the pitcher bats, a replay club's manager bats for his reliever as
// often as the man's real season had him come to bat for his innings: a
// reliever of two real at-bats in 120 innings is batted for at his turn with
// innings of his outing left, where one who batted keeps his turn, and in a
// save both keep it. A starter's turn is left to the rules of his start. A
// career league's manager decides as ever.
TEST(RealWorkload, APitcherIsBattedForAsOftenAsHisRealSeasonHadHimBat) {
    struct Case {
        const char* name;
        bool starter;
        int realAtBats, atBats, inning, ownRuns, theirRuns, inningsToday;
        bool save, replayBatsForHim, careerBatsForHim;
    };
    // Real innings 120 and 40 pitched this season: a man of two real at-bats
    // is at his at-bats with one, a man of forty is behind his with five.
    const Case cases[] = {
        {"a reliever who seldom batted, the sixth, tied", false, 2, 1, 6, 2, 2, 1, false, true, true},
        {"a reliever who seldom batted, the fourth, ahead by one", false, 2, 1, 4, 3, 2, 1, false, true, false},
        {"a reliever who batted, the sixth, tied", false, 40, 5, 6, 2, 2, 1, false, false, true},
        {"a reliever who seldom batted, in a save", false, 2, 1, 8, 3, 2, 0, true, false, false},
        {"a starter at his at-bats, the seventh, behind by one", true, 30, 10, 7, 1, 2, 6, false, false, false},
    };
    for (const Case& c : cases)
        for (bool replay : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (replay ? ", replay league" : ", career league"));
            GameSituation s;
            CGame& g = s.Game();
            g_league->m_replayMode = replay ? 1 : 0;
            g_league->m_gamesPerSeason = 162;
            const int side = g.m_battingSide;
            CPlayer* pitcher = g.m_currentPitchers[side];
            ASSERT_NE(pitcher, nullptr);
            if (c.starter) {
                RealStarter(pitcher, 30, 0, 30, 4.0);
                pitcher->m_pitchLimit = 110;
                pitcher->m_pitchCount = 80;
            } else {
                pitcher = FirstReliever(g, side);
                ASSERT_NE(pitcher, nullptr);
                ReliefIn(g, side, pitcher, 60, 120);
                pitcher->m_pitchLimit = 60;
                pitcher->m_pitchCount = 17;
            }
            pitcher->m_gamePitching.m_innings = static_cast<uint16_t>(c.inningsToday);
            pitcher->m_clubGames = 0;
            pitcher->m_referencePitching.m_innings = 120;
            pitcher->m_referenceBatting.m_atBats = static_cast<uint16_t>(c.realAtBats);
            pitcher->m_seasonPitching.m_innings = 40;
            pitcher->m_seasonPitching.m_thirds = 0;
            pitcher->m_seasonBatting.m_atBats = static_cast<uint16_t>(c.atBats);
            pitcher->m_gamePitching.m_hits = 1;
            pitcher->m_gamePitching.m_runs = 0;
            g.m_saveSituation[side] = c.save ? 1 : 0;
            PitchersTurnAtBat(g, side, c.inning, c.ownRuns, c.theirRuns, 1);
            ScriptRandomValues(std::vector<int>(8, TAILS));
            EXPECT_EQ(g.ShouldPinchHit(side), replay ? c.replayBatsForHim : c.careerBatsForHim);
        }
}

// A dead-ball club's bullpen down to its spare arm of two real games, its
// starters of no real relief: once he has had his work, a rested starter
// who does not start the next game relieves before him, as the staffs of a
// few men of that era did, and the spare arm goes no further past his two
// games while the starter can go.
TEST(RealWorkload, ASpentSpareArmWaitsForARestedStarter) {
    struct Case {
        const char* name;
        bool replay;
        int spareGames;  // his games this season, at mid-season
        bool starterGoes;
    };
    const Case cases[] = {
        {"the spare arm past his work", true, 5, true},
        {"the spare arm within his work", true, 3, false},
        {"the spare arm past his work in a career league", false, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        CTeam* team = g.m_teams[g.m_fieldingSide];
        CPlayer* spare = BullpenDownToOne(g, 70, 3.00);
        ASSERT_NE(spare, nullptr);
        spare->m_referencePitching.m_games = 2;
        spare->m_referencePitching.m_gamesStarted = 2;
        spare->m_referencePitching.m_innings = 16;
        spare->m_seasonPitching.m_games = static_cast<uint8_t>(c.spareGames);
        spare->m_seasonPitching.m_innings = static_cast<uint16_t>(c.spareGames);
        spare->m_seasonPitching.m_era = 3.00;
        // A starter of 36 starts and no relief, rested, not due next.
        CPlayer* rested = team->FindPlayer(team->m_pitchingStaff[3]);
        ASSERT_NE(rested, nullptr);
        RealStarter(rested, 36, 30, 36, 8.5);
        rested->m_referencePitching.m_innings = 306;
        rested->m_seasonPitching.m_games = rested->m_seasonPitching.m_gamesStarted = 17;
        rested->m_seasonPitching.m_innings = 150;
        rested->m_seasonPitching.m_era = 2.50;
        rested->m_gameStatus = CPlayer::STATUS_AVAILABLE;
        g.m_currentTeam = team;
        g.m_runs[0] = g.m_runs[1] = 2;
        const int chosen = g.PickReliever(1, 2);
        EXPECT_EQ(chosen, c.starterGoes ? rested->m_id : spare->m_id);
    }
}

// A starter who relieved between his starts (ten of his 28 real games) and
// whose club's bullpen is spent: rested, he relieves; on his third day after
// a start he relieves too while his reliefs stand short of his real ones at
// the pace of the club's games (five by its 70th of 140), as the dead-ball
// staffs of a five-man rotation did, where their rotation left him rested
// only on the day before his next start and their reliefs went short by a
// sixth. Tired by a start the day before yesterday, at his reliefs' pace,
// or in a career league he does not.
TEST(RealWorkload, AStarterOfManyReliefsRelievesOnHisThirdDayWhileShortOfThem) {
    struct Case {
        const char* name;
        bool replay;
        bool rested;
        int daysSinceHisStart;  // 1 yesterday; none when rested
        int reliefs;            // this season's
        bool goes;
    };
    const Case cases[] = {
        {"rested, at his reliefs' pace", true, true, 0, 5, true},
        {"on his third day, short of his reliefs", true, false, 3, 3, true},
        {"on his third day, at his reliefs' pace", true, false, 3, 5, false},
        {"on his second day, short of his reliefs", true, false, 2, 3, false},
        {"on his third day, short of his reliefs, career league", false, false, 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        CTeam* team = g.m_teams[g.m_fieldingSide];
        CPlayer* spent = BullpenDownToOne(g, 70, 3.00);
        ASSERT_NE(spent, nullptr);
        spent->m_gameStatus = CPlayer::STATUS_REMOVED;
        CPlayer* swing = team->FindPlayer(team->m_pitchingStaff[3]);
        ASSERT_NE(swing, nullptr);
        RealStarter(swing, 18, 9, 28, 7.0);
        swing->m_referencePitching.m_innings = 170;
        swing->m_seasonPitching.m_gamesStarted = 9;
        swing->m_seasonPitching.m_games = static_cast<uint8_t>(9 + c.reliefs);
        swing->m_seasonPitching.m_innings = 75;
        swing->m_seasonPitching.m_era = 3.00;
        for (uint8_t& day : swing->m_recentPitchCounts) day = 0;
        if (!c.rested) swing->m_recentPitchCounts[5 - c.daysSinceHisStart] = 110;
        swing->m_gameStatus = c.rested ? CPlayer::STATUS_AVAILABLE : CPlayer::STATUS_TIRED;
        g.m_currentTeam = team;
        g.m_runs[0] = g.m_runs[1] = 2;
        EXPECT_EQ(g.PickReliever(1, 2) == swing->m_id, c.goes);
    }
}

namespace {

// A replay club's real year in its organisation, beside the two men of this
// game: four starters of 35 real starts, so many of them finished, and five
// reliefs, and so many relievers of 70 real games; their season so far 20
// starts each, so many of the 80 finished, and so many games in relief
// between its relievers (its starters where it has none). Its other men have
// no real line with it.
void ClubOfItsYear(CGame& g, int side, int realComplete, int relievers, int complete, int reliefGames) {
    CTeam* team = g.m_teams[side];
    std::vector<CPlayer*> staff;
    for (uint16_t id : team->m_organization) {
        CPlayer* p = id && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr;
        if (!p || !p->m_isPitcher) continue;
        p->m_clubGames = 0;
        if (p != g.m_currentPitchers[side] && p != FirstReliever(g, side)) staff.push_back(p);
    }
    ASSERT_GE(staff.size(), static_cast<size_t>(4 + relievers));
    for (int k = 0; k < 4 + relievers; ++k) {
        CPlayer* p = staff[k];
        const bool starter = k < 4;
        p->m_clubGames = p->m_referencePitching.m_games = starter ? 40 : 70;
        p->m_clubStarts = p->m_referencePitching.m_gamesStarted = starter ? 35 : 0;
        p->m_clubInnings = p->m_referencePitching.m_innings = starter ? 280 : 90;
        p->m_referencePitching.m_completeGames = static_cast<uint8_t>(starter ? realComplete : 0);
        CSeasonPitching& season = p->m_seasonPitching;
        season.m_gamesStarted = starter ? 20 : 0;
        season.m_completeGames = static_cast<uint8_t>(starter ? complete / 4 + (k < complete % 4) : 0);
        // The reliefs are the relievers', or the starters' where it has none.
        const int among = relievers > 0 ? relievers : 4, first = relievers > 0 ? 4 : 0;
        const int reliefs = starter == (relievers == 0) ? reliefGames / among + (k - first < reliefGames % among) : 0;
        season.m_games = static_cast<uint8_t>((starter ? 20 : 0) + reliefs);
    }
}

}  // namespace

// A club's reliever comes in for a starter taken out, tied, its bullpen
// down to two rested men of the same games: one of an inning a real relief
// and one of four, each in turn the one of the better ratings. A replay club
// whose real first reliever finished the game (a dead-ball club, its
// relievers one to a start its starter did not finish) sends in the man
// whose outings come closest to the innings left, which he will pitch: the
// man of four for the five left in the fifth and for the seven left in the
// third, which nobody's outings last, not the spare arm of an inning left
// to pitch the rest of the game; the man of one for the ninth. With two
// innings left, each man's outings within an inning of them, in extra
// innings, at a club whose relievers followed one another and in a career
// league, the outings do not choose the man.
TEST(RealWorkload, AReliefGoesToTheManWhoseOutingsFitTheInningsLeft) {
    enum Goes { kByRatings, kLongMan, kShortMan };
    struct Case {
        const char* name;
        bool replay;
        int reliefGames;  // each of the two men's real games, none of them starts
        int inning;
        Goes goes;
    };
    const Case cases[] = {
        // Four starters of 35 starts, 30 finished: 20 unfinished, 20 of
        // their reliefs and 8 of the two men's, of which 8 followed another.
        {"a dead-ball club in the fifth", true, 4, 5, kLongMan},
        {"a dead-ball club in the third", true, 4, 3, kLongMan},
        {"a dead-ball club in the eighth", true, 4, 8, kByRatings},
        {"a dead-ball club in the ninth", true, 4, 9, kShortMan},
        {"a dead-ball club in the tenth", true, 4, 10, kByRatings},
        // 40 of the two men's reliefs: 40 followed another.
        {"a club whose relievers followed one another, in the fifth", true, 20, 5, kByRatings},
        {"a club whose relievers followed one another, in the ninth", true, 20, 9, kByRatings},
        {"a dead-ball club in the fifth, career league", false, 4, 5, kByRatings},
        {"a dead-ball club in the ninth, career league", false, 4, 9, kByRatings},
    };
    for (const Case& c : cases) {
        int chosenLong[2] = {0, 0};
        for (int longSlot : {8, 9}) {
            SCOPED_TRACE(testing::Message() << c.name << ", the man of four in slot " << longSlot);
            GameSituation s;
            CGame& g = s.Game();
            g_league->m_replayMode = c.replay ? 1 : 0;
            const int side = g.m_fieldingSide;
            CTeam* team = g.m_teams[side];
            const uint16_t second = team->m_pitchingStaff[9];
            ASSERT_NE(BullpenDownToOne(g, 70, 3.00), nullptr);
            ASSERT_NO_FATAL_FAILURE(ClubOfItsYear(g, side, 30, 0, 60, 20));
            team->m_pitchingStaff[9] = second;
            CPlayer* men[2] = {team->FindPlayer(team->m_pitchingStaff[8]), team->FindPlayer(second)};
            ASSERT_NE(men[0], nullptr);
            ASSERT_NE(men[1], nullptr);
            for (int k = 0; k < 2; ++k) {
                CPlayer* p = men[k];
                const bool longMan = k == longSlot - 8;
                p->m_gameStatus = CPlayer::STATUS_AVAILABLE;
                p->m_pitcherRole = 2;
                p->m_seasonPitching = CSeasonPitching{};
                p->m_clubGames = p->m_referencePitching.m_games = static_cast<uint8_t>(c.reliefGames);
                p->m_clubStarts = p->m_referencePitching.m_gamesStarted = 0;
                p->m_referencePitching.m_completeGames = 0;
                p->m_clubInnings = p->m_referencePitching.m_innings =
                    static_cast<uint16_t>(c.reliefGames * (longMan ? 4 : 1));
            }
            g.m_currentTeam = team;
            g.m_inning = c.inning;
            g.m_runs[0] = g.m_runs[1] = 2;
            const int chosen = g.PickReliever(1, 2);
            ASSERT_TRUE(chosen == men[0]->m_id || chosen == men[1]->m_id);
            chosenLong[longSlot - 8] = chosen == men[longSlot - 8]->m_id;
        }
        SCOPED_TRACE(c.name);
        if (c.goes == kLongMan) {
            EXPECT_TRUE(chosenLong[0] && chosenLong[1]);
        } else if (c.goes == kShortMan) {
            EXPECT_TRUE(!chosenLong[0] && !chosenLong[1]);
        } else {
            // The same man, by his ratings, whichever his outings.
            EXPECT_NE(chosenLong[0], chosenLong[1]);
        }
    }
}

// A dead-ball club's relief ace sits in its closer's slot, which the game
// keeps for the ninth of a close game, as those years seldom had one. While
// his reliefs stand short of his real ones at the pace of the club's games
// he joins its middle relievers, and in the fifth, his outings of three
// innings closest to the five left, he goes ahead of the man of one. At his
// pace, at a club whose relievers followed one another, and in a career
// league he waits for his ninth.
TEST(RealWorkload, ADeadBallReliefAceShortOfHisReliefsComesInBeforeTheNinth) {
    struct Case {
        const char* name;
        bool replay;
        int realGames;  // each of the two men's, none of them starts
        int aceGames;   // the ace's this season, by the club's 70th of 140
        bool aceGoes;
    };
    const Case cases[] = {
        {"a dead-ball club's ace short of his reliefs", true, 4, 0, true},
        {"a dead-ball club's ace at his reliefs' pace", true, 4, 2, false},
        {"a club whose relievers followed one another", true, 20, 0, false},
        {"a dead-ball club's ace short of his reliefs, career league", false, 4, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        const int side = g.m_fieldingSide;
        CTeam* team = g.m_teams[side];
        const uint16_t aceId = team->m_pitchingStaff[9];
        CPlayer* middle = BullpenDownToOne(g, 70, 3.00);
        ASSERT_NE(middle, nullptr);
        ASSERT_NO_FATAL_FAILURE(ClubOfItsYear(g, side, 30, 0, 60, 20));
        team->m_pitchingStaff[16] = aceId;
        CPlayer* ace = team->FindPlayer(aceId);
        ASSERT_NE(ace, nullptr);
        for (CPlayer* p : {middle, ace}) {
            const bool isAce = p == ace;
            p->m_gameStatus = CPlayer::STATUS_AVAILABLE;
            p->m_pitcherRole = isAce ? 3 : 2;
            p->m_seasonPitching = CSeasonPitching{};
            p->m_seasonPitching.m_games = static_cast<uint8_t>(isAce ? c.aceGames : 0);
            p->m_clubGames = p->m_referencePitching.m_games = static_cast<uint8_t>(c.realGames);
            p->m_clubStarts = p->m_referencePitching.m_gamesStarted = 0;
            p->m_referencePitching.m_completeGames = 0;
            p->m_clubInnings = p->m_referencePitching.m_innings = static_cast<uint16_t>(c.realGames * (isAce ? 3 : 1));
        }
        g.m_currentTeam = team;
        g.m_inning = 5;
        g.m_runs[0] = g.m_runs[1] = 2;
        const int chosen = g.PickReliever(1, 2);
        EXPECT_EQ(chosen == ace->m_id, c.aceGoes);
        EXPECT_TRUE(chosen == ace->m_id || chosen == middle->m_id);
    }
}

namespace {

// The reliever in the game has pitched so many innings today (fifteen
// pitches each of a limit of 60) and given up so many runs on a hit more;
// the seventh, tied 2-2, nobody out and nobody on, the last batter's
// outcome given, and every coin the manager flips heads.
void InTheSeventhTied(CGame& g, CPlayer* reliever, int innings, int runs, int lastOutcome) {
    reliever->m_gamePitching.m_innings = static_cast<uint16_t>(innings);
    reliever->m_gamePitching.m_hits = static_cast<uint16_t>(1 + runs);
    reliever->m_gamePitching.m_runs = static_cast<uint8_t>(runs);
    reliever->m_pitchLimit = 60;
    reliever->m_pitchCount = static_cast<uint16_t>(15 * innings);
    g.m_inning = 7;
    g.m_runs[0] = g.m_runs[1] = 2;
    g.m_outs = 0;
    g.m_lastOutcome = lastOutcome;
    g.m_runnerOnFirst = g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
    ScriptRandomValues(std::vector<int>(8, HEADS));
}

}  // namespace

// A reliever in the game after an inning, in the seventh, tied, nobody on
// and no runs given up: nothing of the game's own manager takes him out
// while his pitches last, and in a league of the designated hitter nobody
// bats for him either, so that a replay's relievers of an inning an outing
// pitched two or three. A replay club at its bullpen's pace changes its man
// of an inning an outing, who has pitched his; it keeps its man of two, and
// a club whose bullpen has come in more often than its real one keeps both,
// as a career league does.
TEST(RealWorkload, ARelieverWhoHasPitchedHisOutingGoesOut) {
    struct Case {
        const char* name;
        bool replay;
        int reliefGames;            // its relievers' games of its 80 starts: 130 at its pace, 150 ahead
        double realInningsARelief;  // the reliever in the game
        bool changed;
    };
    const Case cases[] = {
        {"at its pace, a man of one inning after one", true, 130, 1.0, true},
        {"at its pace, a man of two innings after one", true, 130, 2.0, false},
        {"ahead of its pace, a man of one inning after one", true, 150, 1.0, false},
        {"a career league, a man of one inning after one", false, 130, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        const int side = g.m_fieldingSide;
        g.m_humanSubstitutions[side] = 0;
        CPlayer* reliever = FirstReliever(g, side);
        ASSERT_NE(reliever, nullptr);
        ASSERT_NO_FATAL_FAILURE(ClubOfItsYear(g, side, 5, 3, 4, c.reliefGames));
        ReliefIn(g, side, reliever, 60, static_cast<int>(60 * c.realInningsARelief));
        InTheSeventhTied(g, reliever, 1, 0, 7);
        EXPECT_EQ(g.ShouldChangePitcher(side), c.changed);
    }
}

// A reliever in the game after two innings, in the seventh, tied, the last
// batter on: the game's own manager may change him. A replay club whose
// bullpen has come in more often than its real one keeps him till he tires,
// for the runs too, so that its men come in about as often as its real
// ones (a club held to its relievers' outings passed its year's reliefs by
// a tenth where its starters were knocked out often: the 1961 Senators and
// Athletics). A club whose relievers only have followed one another more
// often than its real ones keeps him no longer than his real innings a
// relief game and a seventh (he is held so far beyond their mean in every
// outing), so that its men come in less often without pitching longer than
// their own outings. A club
// whose real first reliever finished the game (a dead-ball club, its
// relievers one to a start its starter did not finish) keeps him whatever
// his outings were once its relievers have followed one another more often
// than its real ones, and its reliever who comes in is given the pitches to
// finish the game.
TEST(RealWorkload, AClubAheadOfItsRealBullpenKeepsItsRelieverForHisOutingsOrAsItsYearDid) {
    struct Case {
        const char* name;
        bool replay;
        int realComplete, relievers;  // its real year: of 35 starts, finished; relievers of 70 games
        int complete, reliefGames;    // its season: of 80 starts, finished; the relievers' games
        double realInningsARelief;    // the reliever in the game
        int runs;                     // his runs given up today
        bool changed;
        bool finishes;  // the man who comes in for him in the sixth has the pitches of four innings
    };
    const Case cases[] = {
        // Four runs change a reliever with an inning left of his outing.
        {"a bullpen ahead of its pace, a reliever of three innings hit", true, 5, 3, 4, 150, 3.0, 4, false, false},
        {"a bullpen at its pace, a reliever of three innings hit", true, 5, 3, 4, 130, 3.0, 4, true, false},
        {"a bullpen ahead of its pace, a reliever of two innings after them", true, 5, 3, 4, 150, 2.0, 0, false, false},
        {"a bullpen ahead of its pace, a reliever of 1.7 innings after two", true, 5, 3, 4, 150, 1.7, 0, false, false},
        {"a bullpen ahead of its pace, a reliever of one inning", true, 5, 3, 4, 150, 1.0, 0, false, false},
        // 130 reliefs in 80 starts, 20 of them finished, are within its pace,
        // but 70 followed a reliever where its real ones make 63.
        {"relievers following one another ahead, a reliever of two innings", true, 5, 3, 20, 130, 2.0, 0, false, false},
        {"relievers following one another ahead, a reliever of one inning", true, 5, 3, 20, 130, 1.0, 0, true, false},
        {"relievers following one another ahead, a reliever of one inning hit", true, 5, 3, 20, 130, 1.0, 4, true, false},
        // 20 real reliefs in 140 starts, 20 of them unfinished: 13 in 80
        // starts are within its pace, but 5 followed a reliever; and one is
        // already one more than its real ones.
        {"a dead-ball club's relievers following one another", true, 30, 0, 72, 13, 1.0, 0, false, true},
        {"a dead-ball club's one reliever following another", true, 30, 0, 72, 9, 1.0, 0, false, true},
        {"a dead-ball club's relievers one to an unfinished start", true, 30, 0, 72, 8, 1.0, 0, true, false},
        {"a dead-ball club's relievers following one another, career league", false, 30, 0, 72, 13, 1.0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        const int side = g.m_fieldingSide;
        g.m_humanSubstitutions[side] = 0;
        CPlayer* reliever = FirstReliever(g, side);
        ASSERT_NE(reliever, nullptr);
        ASSERT_NO_FATAL_FAILURE(ClubOfItsYear(g, side, c.realComplete, c.relievers, c.complete, c.reliefGames));
        ReliefIn(g, side, reliever, 60, static_cast<int>(60 * c.realInningsARelief));
        InTheSeventhTied(g, reliever, 2, c.runs, 1);
        EXPECT_EQ(g.ShouldChangePitcher(side), c.changed);
        // Who comes in for him in the sixth.
        CTeam* team = g.m_teams[side];
        for (int i = 0; i < team->m_roster.GetSize(); ++i) team->m_roster[i]->m_pitchLimit = 40;
        g.m_inning = 6;
        g.m_substituteChosen = 0;
        g.ChangePitcher(side);
        CPlayer* next = g.m_currentPitchers[side];
        ASSERT_NE(next, reliever);
        EXPECT_EQ(next->m_pitchLimit, c.finishes ? 4 * 17 + 5 : 40);
    }
}

// Where the pitcher bats, a replay club's reliever with an inning of his
// outing left comes up in the sixth, tied. A club whose relievers only have
// followed one another more often than its real ones keeps him for his
// outing, but a man who has come to bat as often as his real season had him
// for his innings is batted for: a hold that let him bat on put him past
// his at-bats (the 1987 National League's relievers batted twice as often
// as theirs did). A club whose bullpen has come in more often than its real
// one, or whose first reliever finishes (a dead-ball club), lets him bat; so
// does any club for a man behind his at-bats, in a save or leading by
// eight. A career league's manager decides as ever.
TEST(RealWorkload, ARelieverKeptForHisOutingIsBattedForAtHisYearsAtBats) {
    struct Case {
        const char* name;
        int realComplete, relievers;  // its real year: of 35 starts, finished; relievers of 70 games
        int complete, reliefGames;    // its season: of 80 starts, finished; the relievers' games
        int realAtBats, atBats;       // the reliever's, for 120 real innings and 40 this season
        int ownRuns, theirRuns;
        bool save, replayBatsForHim, careerBatsForHim;
    };
    const Case cases[] = {
        {"relievers following one another ahead, at his at-bats", 5, 3, 20, 130, 2, 1, 2, 2, false, true, true},
        {"relievers following one another ahead, behind his at-bats", 5, 3, 20, 130, 40, 5, 2, 2, false, false, true},
        {"relievers following one another ahead, at his at-bats in a save", 5, 3, 20, 130, 2, 1, 3, 2, true, false, true},
        {"relievers following one another ahead, at his at-bats, leading by eight", 5, 3, 20, 130, 2, 1, 10, 2, false,
         false, false},
        {"a bullpen ahead of its pace, at his at-bats", 5, 3, 4, 150, 2, 1, 2, 2, false, false, true},
        {"a dead-ball club's relievers following one another, at his at-bats", 30, 0, 72, 13, 2, 1, 2, 2, false, false,
         true},
    };
    for (const Case& c : cases)
        for (bool replay : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (replay ? ", replay league" : ", career league"));
            GameSituation s;
            CGame& g = s.Game();
            g_league->m_replayMode = replay ? 1 : 0;
            const int side = g.m_battingSide;
            CPlayer* reliever = FirstReliever(g, side);
            ASSERT_NE(reliever, nullptr);
            ASSERT_NO_FATAL_FAILURE(ClubOfItsYear(g, side, c.realComplete, c.relievers, c.complete, c.reliefGames));
            ReliefIn(g, side, reliever, 60, 120);
            RelieverAtBatSoFar(reliever, c.realAtBats, 40, c.atBats);
            g.m_saveSituation[side] = c.save ? 1 : 0;
            PitchersTurnAtBat(g, side, 6, c.ownRuns, c.theirRuns, 1);
            ScriptRandomValues(std::vector<int>(8, TAILS));
            EXPECT_EQ(g.ShouldPinchHit(side), replay ? c.replayBatsForHim : c.careerBatsForHim);
        }
}

// Where the pitcher bats, a replay club's reliever comes in with one out,
// his club's pitcher's spot due up as given in its next turn. A man of his
// club's first three batters there, to pitch past the inning and at his
// real at-bats, takes the spot of the fielder who bats last, and one of the
// bench plays that man's position in the pitcher's spot: relievers kept in
// to bat at the pitcher's spot had the 1987 National League's relievers bat
// two-fifths above their real at-bats and their outings a tenth short. A
// man short of his at-bats, one of a short outing or a spot further off
// takes the pitcher's spot, as a career league's reliever always does.
TEST(RealWorkload, ARelieverDueToBatSoonComesInWithADoubleSwitch) {
    struct Case {
        const char* name;
        int due;                     // the pitcher's spot among his club's next batters, from 0
        int realInnings, realAtBats;  // the reliever's, in 60 real games
        int atBats;                  // his this season, in 40 innings
        bool switched;
    };
    const Case cases[] = {
        {"due first, an outing of two innings", 0, 120, 2, 1, true},
        {"due third, an outing of two innings", 2, 120, 2, 1, true},
        {"due fourth, an outing of two innings", 3, 120, 2, 1, false},
        {"due first, short of his at-bats", 0, 120, 40, 5, false},
        {"due first, an outing of a third of an inning", 0, 20, 0, 0, false},
    };
    for (const Case& c : cases)
        for (bool replay : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (replay ? ", replay league" : ", career league"));
            GameSituation s(PitchersBat);
            CGame& g = s.Game();
            g_league->m_replayMode = replay ? 1 : 0;
            const int side = g.m_fieldingSide;
            g.m_humanSubstitutions[side] = 0;
            CTeam* team = g.m_teams[side];
            const int pitcherSpot = g.m_pitcherSpot[side];
            ASSERT_GE(pitcherSpot, 0);
            ASSERT_LE(pitcherSpot, 8);
            ASSERT_EQ(team->m_battingOrder[pitcherSpot].m_position, POS_P);
            CPlayer* reliever = FirstReliever(g, side);
            ASSERT_NE(reliever, nullptr);
            reliever->m_referencePitching.m_games = 60;
            reliever->m_referencePitching.m_gamesStarted = 0;
            reliever->m_referencePitching.m_innings = static_cast<uint16_t>(c.realInnings);
            RelieverAtBatSoFar(reliever, c.realAtBats, 40, c.atBats);
            reliever->m_gamePitching = CPitchingLine();
            g.m_battingSpot[side] = (pitcherSpot - c.due + 9) % 9;
            g.m_inning = 6;
            g.m_outs = 1;
            // The fielder who bats last of the club's next turn.
            const int lastSpot = (g.m_battingSpot[side] + 8) % 9;
            const int lastCode = team->m_battingOrder[lastSpot].m_position;
            const int lastId = team->m_battingOrder[lastSpot].m_playerId;
            ASSERT_GE(lastCode, POS_1B);
            ASSERT_LE(lastCode, POS_RF);
            // He was a part-timer of his year, and the bench has a man of his
            // position.
            CPlayer* last = team->FindPlayer(lastId);
            ASSERT_NE(last, nullptr);
            last->m_clubGames = 0;
            last->m_referenceBatting.m_games = 100;
            last->m_referenceBatting.m_atBats = 200;
            last->m_referenceBatting.m_plateAppearances = 220;
            for (int i = 0; i < team->m_roster.GetSize(); ++i) {
                CPlayer* p = team->m_roster[i];
                bool inOrder = false;
                for (int spot = 0; spot < 9; ++spot) inOrder = inOrder || team->m_battingOrder[spot].m_playerId == p->m_id;
                if (!p->m_isPitcher && !inOrder && p->m_gameStatus == CPlayer::STATUS_AVAILABLE)
                    p->m_positionRatings[lastCode] = 3;
            }
            g.m_substituteChosen = 1;
            g.m_chosenSubstitute = reliever;
            g.ChangePitcher(side);
            ASSERT_EQ(g.m_currentPitchers[side], reliever);
            const bool switched = replay && c.switched;
            EXPECT_EQ(g.m_pitcherSpot[side], switched ? lastSpot : pitcherSpot);
            EXPECT_EQ(team->m_battingOrder[g.m_pitcherSpot[side]].m_playerId, reliever->m_id);
            EXPECT_EQ(team->m_battingOrder[g.m_pitcherSpot[side]].m_position, POS_P);
            if (switched) {
                CPlayer* sub = team->FindPlayer(team->m_battingOrder[pitcherSpot].m_playerId);
                ASSERT_NE(sub, nullptr);
                EXPECT_FALSE(sub->m_isPitcher);
                EXPECT_NE(sub->m_id, lastId);
                EXPECT_EQ(team->m_battingOrder[pitcherSpot].m_position, lastCode);
            } else {
                EXPECT_EQ(team->m_battingOrder[lastSpot].m_playerId, lastId);
            }
        }
}

// A pinch hitter who plays only first base, left in the field for the left
// fielder he batted for, with nobody on the bench who plays left. In a
// replay the first baseman, who also plays left, goes there and the pinch
// hitter takes first, both where their year had them; the game's own
// manager puts the pinch hitter in left as he is.
TEST(RealWorkload, AManLeftWithoutAPositionTradesPlacesWithAFielderWhoCanPlayIt) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay league" : "career league");
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = replay ? 1 : 0;
        g.m_battingSide = 0;
        g.m_fieldingSide = 1;
        CTeam* team = g.FieldingTeam();
        g.m_currentTeam = team;
        int leftSpot = -1, firstSpot = -1;
        for (int spot = 0; spot < 9; ++spot) {
            const int code = team->m_battingOrder[spot].m_position;
            if (code == POS_LF) leftSpot = spot;
            if (code == POS_1B) firstSpot = spot;
            CPlayer* p = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
            if (p && !p->m_isPitcher) p->m_positionRatings[POS_LF] = code == POS_LF || code == POS_1B ? 3 : 0;
        }
        ASSERT_GE(leftSpot, 0);
        ASSERT_GE(firstSpot, 0);
        CPlayer* firstBaseman = team->FindPlayer(team->m_battingOrder[firstSpot].m_playerId);
        CPlayer* hitter = nullptr;
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            bool inOrder = false;
            for (int spot = 0; spot < 9; ++spot) inOrder = inOrder || team->m_battingOrder[spot].m_playerId == p->m_id;
            if (p->m_isPitcher || inOrder) continue;
            for (int position = POS_C; position <= POS_RF; ++position) p->m_positionRatings[position] = 0;
            if (!hitter && p->m_gameStatus == CPlayer::STATUS_AVAILABLE) hitter = p;
        }
        ASSERT_NE(hitter, nullptr);
        hitter->m_positionRatings[POS_1B] = 3;
        g.PutPlayerInLineup(leftSpot, hitter->m_id, POS_PH, team, 1);
        team->m_battingOrder[leftSpot].m_position = 0;
        g.ReformDefense();
        EXPECT_EQ(g.GetFielder(POS_LF), replay ? firstBaseman : hitter);
        EXPECT_EQ(g.GetFielder(POS_1B), replay ? hitter : firstBaseman);
        EXPECT_EQ(g.m_pendingDefensiveChanges[firstSpot], replay ? 1 : 0);
    }
}

namespace {

// The spot of a side's man at a position, or -1.
int SpotAt(CTeam* team, int position) {
    for (int spot = 0; spot < 9; ++spot)
        if (team->m_battingOrder[spot].m_position == position && team->m_battingOrder[spot].m_playerId != 0) return spot;
    return -1;
}

// A side's bench of just the given men, each rated only at the positions
// given and on hand; the rest of its bench men out of the game.
void BenchOf(CTeam* team, const std::vector<std::pair<CPlayer*, std::vector<int>>>& men) {
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p->m_isPitcher && !IsInBattingOrder(p->m_id, team)) p->m_gameStatus = CPlayer::STATUS_REMOVED;
    }
    for (const auto& [man, positions] : men) {
        for (int position = POS_C; position <= POS_RF; ++position) man->m_positionRatings[position] = 0;
        for (int position : positions) man->m_positionRatings[position] = 3;
        man->m_gameStatus = CPlayer::STATUS_AVAILABLE;
    }
}

// The fielding side, the computer's, of a game of a replay league or a
// career one, in the sixth.
CTeam* FieldingInTheSixth(CGame& g, bool replay) {
    g_league->m_replayMode = replay ? 1 : 0;
    g.m_battingSide = 0;
    g.m_fieldingSide = 1;
    g.m_inning = 6;
    g.m_currentTeam = g.FieldingTeam();
    return g.m_currentTeam;
}

// The first bench men of a side (not pitchers, not in its batting order).
std::vector<CPlayer*> BenchMen(CTeam* team, size_t count) {
    std::vector<CPlayer*> found;
    for (int i = 0; i < team->m_roster.GetSize() && found.size() < count; ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p->m_isPitcher && !IsInBattingOrder(p->m_id, team)) found.push_back(p);
    }
    return found;
}

}  // namespace

// Late in a game the shortstop is on first or at bat, and the bench holds the
// club's one man who plays second or short, its best hitter and runner, and
// a man who plays only first. A replay club sends nobody for its shortstop
// once its second baseman has been batted for by a man who plays only first:
// either bench man would leave second or short to a man who never played
// there. With its second baseman still in the field it sends its best man,
// who then plays short; the game's own manager sends him either way.
TEST(RealWorkload, ABenchManTheFieldStillNeedsIsNotSentToBatOrRunForAnother) {
    enum Road { kRunner, kHitter, kPlatoonHitter };
    const char* const roads[] = {"pinch runner", "pinch hitter", "platoon pinch hitter"};
    for (const Road road : {kRunner, kHitter, kPlatoonHitter})
    for (const bool replay : {false, true})
    for (const bool secondBattedFor : {false, true}) {
        SCOPED_TRACE(testing::Message() << roads[road] << (replay ? ", replay league" : ", career league")
                                        << (secondBattedFor ? ", second baseman batted for" : ", second baseman in"));
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = replay ? 1 : 0;
        g.m_inning = 8;
        const int side = g.m_battingSide;
        CTeam* team = g.BattingTeam();
        g.m_currentTeam = team;
        team->m_gamesPlayed = 0;
        const int shortSpot = SpotAt(team, POS_SS), secondSpot = SpotAt(team, POS_2B);
        ASSERT_GE(shortSpot, 0);
        ASSERT_GE(secondSpot, 0);
        CPlayer* shortstop = team->FindPlayer(team->m_battingOrder[shortSpot].m_playerId);
        const std::vector<CPlayer*> bench = BenchMen(team, 3);
        ASSERT_EQ(bench.size(), 3u);
        CPlayer* infielder = bench[0];
        CPlayer* firstBaseman = bench[1];
        CPlayer* earlierHitter = bench[2];
        BenchOf(team, {{infielder, {POS_2B, POS_SS}}, {firstBaseman, {POS_1B}}, {earlierHitter, {POS_1B}}});
        for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT, CPlayer::VALUE_RUNNING})
            infielder->m_valueRatings[v] = 9999, firstBaseman->m_valueRatings[v] = 5000;
        infielder->m_value = 9999;
        infielder->m_speed = 5;
        firstBaseman->m_speed = 4;
        if (secondBattedFor) g.PutPlayerInLineup(secondSpot, earlierHitter->m_id, POS_PH, team, side);
        else earlierHitter->m_gameStatus = CPlayer::STATUS_REMOVED;
        int chosen = 0;
        if (road == kRunner) {
            shortstop->m_speed = 1;
            g.m_runnerOnFirst = shortstop;
            g.PinchRun(side);
            chosen = team->m_battingOrder[shortSpot].m_playerId;
            if (chosen == shortstop->m_id) chosen = 0;
            g.m_runnerOnFirst = nullptr;
        } else if (road == kHitter) {
            g.m_battingSpot[side] = shortSpot;
            chosen = g.PickPinchHitter();
        } else {
            for (int v : {CPlayer::VALUE_BATTING_VS_LEFT, CPlayer::VALUE_BATTING_VS_RIGHT}) shortstop->m_valueRatings[v] = 1;
            g.m_battingSpot[side] = shortSpot;
            g.m_batter = shortstop;
            if (!g.m_pitcher) g.m_pitcher = g.FieldingTeam()->m_fielders[0];
            ASSERT_NE(g.m_pitcher, nullptr);
            chosen = g.FindPlatoonPinchHitter() && g.m_chosenSubstitute ? g.m_chosenSubstitute->m_id : 0;
        }
        EXPECT_EQ(chosen, replay && secondBattedFor ? 0 : infielder->m_id);
    }
}

// Third base and center field are open in the sixth: one man left without a
// position plays center, the other nowhere, and the bench holds a third
// baseman. A replay club puts the first in center, whichever of the two bats
// first, and the third baseman in for the other; the game's own manager fills
// the open positions in their order, so that the man who plays center may
// make way for the third baseman and the other stand in center.
TEST(RealWorkload, MenLeftWithoutAPositionTakeOnesTheyPlayedAndTheBenchFillsTheRest) {
    for (const bool replay : {false, true})
    for (const bool centerFielderFirst : {false, true}) {
        SCOPED_TRACE(testing::Message() << (replay ? "replay league" : "career league")
                                        << (centerFielderFirst ? ", the center fielder bats first" : ", the other bats first"));
        GameSituation s;
        CGame& g = s.Game();
        CTeam* team = FieldingInTheSixth(g, replay);
        const int thirdSpot = SpotAt(team, POS_3B), centerSpot = SpotAt(team, POS_CF);
        ASSERT_GE(thirdSpot, 0);
        ASSERT_GE(centerSpot, 0);
        const std::vector<CPlayer*> bench = BenchMen(team, 3);
        ASSERT_EQ(bench.size(), 3u);
        CPlayer* centerFielder = bench[0];
        CPlayer* nowhere = bench[1];
        CPlayer* thirdBaseman = bench[2];
        BenchOf(team, {{centerFielder, {POS_CF}}, {nowhere, {}}, {thirdBaseman, {POS_3B}}});
        const int first = std::min(thirdSpot, centerSpot), second = std::max(thirdSpot, centerSpot);
        g.PutPlayerInLineup(first, (centerFielderFirst ? centerFielder : nowhere)->m_id, POS_PH, team, 1);
        g.PutPlayerInLineup(second, (centerFielderFirst ? nowhere : centerFielder)->m_id, POS_PH, team, 1);
        team->m_battingOrder[first].m_position = 0;
        team->m_battingOrder[second].m_position = 0;
        g.ReformDefense();
        const bool mended = replay || !centerFielderFirst;
        EXPECT_EQ(g.GetFielder(POS_CF), mended ? centerFielder : nowhere);
        EXPECT_EQ(g.GetFielder(POS_3B), thirdBaseman);
    }
}

// A pinch hitter who plays only first base, left in the field for the left
// fielder he batted for, and nobody on the bench who plays left: the first
// baseman plays first and right, the right fielder right and left, and no
// fielder can play left in the pinch hitter's place. In a replay the right
// fielder goes to left, the first baseman to right and the pinch hitter to
// first, all where their year had them; the game's own manager puts the
// pinch hitter in left as he is.
TEST(RealWorkload, FieldersMoveRoundForAManLeftWithoutAPositionWhenNoneCanTradePlacesWithHim) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay league" : "career league");
        GameSituation s;
        CGame& g = s.Game();
        CTeam* team = FieldingInTheSixth(g, replay);
        const int leftSpot = SpotAt(team, POS_LF), firstSpot = SpotAt(team, POS_1B), rightSpot = SpotAt(team, POS_RF);
        ASSERT_GE(leftSpot, 0);
        ASSERT_GE(firstSpot, 0);
        ASSERT_GE(rightSpot, 0);
        for (int spot = 0; spot < 9; ++spot) {
            CPlayer* p = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
            if (!p || p->m_isPitcher) continue;
            for (int position : {POS_1B, POS_LF, POS_RF}) p->m_positionRatings[position] = 0;
        }
        CPlayer* firstBaseman = team->FindPlayer(team->m_battingOrder[firstSpot].m_playerId);
        CPlayer* rightFielder = team->FindPlayer(team->m_battingOrder[rightSpot].m_playerId);
        firstBaseman->m_positionRatings[POS_1B] = firstBaseman->m_positionRatings[POS_RF] = 3;
        rightFielder->m_positionRatings[POS_RF] = rightFielder->m_positionRatings[POS_LF] = 3;
        const std::vector<CPlayer*> bench = BenchMen(team, 1);
        ASSERT_EQ(bench.size(), 1u);
        CPlayer* hitter = bench[0];
        BenchOf(team, {{hitter, {POS_1B}}});
        g.PutPlayerInLineup(leftSpot, hitter->m_id, POS_PH, team, 1);
        team->m_battingOrder[leftSpot].m_position = 0;
        g.ReformDefense();
        EXPECT_EQ(g.GetFielder(POS_LF), replay ? rightFielder : hitter);
        EXPECT_EQ(g.GetFielder(POS_RF), replay ? firstBaseman : rightFielder);
        EXPECT_EQ(g.GetFielder(POS_1B), replay ? hitter : firstBaseman);
    }
}

// A replay league's (or a career league's) times up between the situation's
// batter and pitcher, neither hurt nor tired, the pitcher a starter who
// pitches as he chooses and the batter swinging away, in a league of 162
// games whose rates a 550 at-bats are 143 hits (25 doubles, 4 triples, 15
// home runs), 50 walks and 90 strikeouts, where no man has real time with
// his club.
namespace {

void PlainTimesUp(CGame& g, bool replay) {
    g_league->m_replayMode = replay ? 1 : 0;
    // The rates the clubs' lines met (LearnRatesMet) stand at one.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        p->m_clubGames = 1, p->m_clubAtBats = 0, p->m_clubInnings = 0;
    }
    g_league->m_gamesPerSeason = 162;
    g.m_pitcherOption = OPT_PITCH;
    g.m_offenseOption = OPT_SWING_AWAY;
    if (g.m_batter) g.m_batter->m_dayToDay = 0;
    if (CPlayer* pitcher = g.m_pitcher) {
        pitcher->m_dayToDay = 0;
        pitcher->m_pitcherRole = 1;
        pitcher->m_pitchLimit = 0;
    }
    CLeagueTotals& league = g_league->m_leagueTotals;
    league.m_atBats = 550, league.m_hits = 143, league.m_average = 143 / 550.0;
    league.m_doubles = 25, league.m_triples = 4, league.m_homeRuns = 15;
    league.m_walks = 50, league.m_strikeouts = 90, league.m_hitByPitch = 5;
    league.m_plateAppearances = 605;
}

// A batter, and a pitcher of so many home runs a 550 at-bats against, at
// the league's rates of PlainTimesUp.
void BatsAtTheLeaguesRates(CPlayer* batter) {
    for (CBattingLine& block : batter->m_battingRatings) {
        block.m_average = .260;
        block.m_doubles = 25, block.m_triples = 4, block.m_homeRuns = 15;
        block.m_walks = 50, block.m_strikeouts = 90, block.m_hitByPitch = 5;
    }
}
void PitchesAtTheLeaguesRates(CPlayer* pitcher, int homeRuns = 15) {
    for (CPitchingLine& block : pitcher->m_pitchingRatings) {
        block.m_averageAgainst = .260;
        block.m_doubles = 25, block.m_triples = 4, block.m_homeRuns = homeRuns;
        block.m_walks = 50, block.m_strikeouts = 90, block.m_hitBatsmen = 5;
    }
}

}  // namespace

// A replayed batter of .260 and 90 strikeouts a 550 at-bats against a
// pitcher of the league's rates (PlainTimesUp), many times up with a runner
// on third and fewer than two out. A fly ball caught there scores the
// runner and is a sacrifice fly, no at-bat: drawn at his line's rates over
// the times up that are not walks, his hits and strikeouts came out 10 in a
// hundred over his line on the at-bats left, a slugger's, who lifts more
// balls there, 17. Played out, his hits and strikeouts an at-bat are those
// he makes with the bases empty against the same pitcher and fielders.
TEST(RealLines, ABatterHitsHisLineAnAtBatWithARunnerOnThird) {
    struct Played {
        double hits, strikeouts;
        int sacrificeFlies;
    };
    const auto play = [](int homeRuns, bool runnerOnThird, int outs) {
        GameSituation s;
        CGame& g = s.Game();
        PlainTimesUp(g, true);
        CPlayer* batter = g.m_batter;
        CPlayer* pitcher = g.m_pitcher;
        CPlayer* runner = s.Runner(2);
        BatsAtTheLeaguesRates(batter);
        for (CBattingLine& block : batter->m_battingRatings) block.m_homeRuns = static_cast<uint8_t>(homeRuns);
        batter->m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_HR] = homeRuns > 30 ? 5 : 2;
        PitchesAtTheLeaguesRates(pitcher);
        // No screen and no record book for the fixture's made-up times up.
        g.m_simulating = 1;
        g.m_notCounted = 1;
        CrtSrand(41);
        int atBats = 0, hits = 0, strikeouts = 0, sacrificeFlies = 0;
        while (atBats < 16000) {
            // The play loop starts each time up with no one scored yet.
            g.m_scoredRunners.RemoveAll();
            g.m_batter = batter;
            g.m_pitcher = pitcher;
            g.m_inning = 3;
            g.m_outs = outs;
            g.m_runnerOnFirst = g.m_runnerOnSecond = nullptr;
            g.m_runnerOnThird = runnerOnThird ? runner : nullptr;
            g.m_balls = g.m_strikes = 0;
            g.m_pitcherOption = OPT_PITCH;
            g.m_offenseOption = OPT_SWING_AWAY;
            pitcher->m_pitchCount = 0;
            const CSeasonBatting before = batter->m_seasonBatting;
            const int drawn = g.DrawPlateAppearanceOutcome();
            g.ResolvePlateAppearance(drawn);
            const CSeasonBatting& after = batter->m_seasonBatting;
            atBats += after.m_atBats - before.m_atBats;
            hits += after.m_hits - before.m_hits;
            strikeouts += after.m_strikeouts - before.m_strikeouts;
            // The season's counts of walks and sacrifice flies stop at 255:
            // the times up drawn in play that are no at-bat are the flies.
            if (drawn != OUTCOME_WALK && drawn != OUTCOME_HIT_BY_PITCH && drawn != OUTCOME_INTERFERENCE)
                sacrificeFlies += (after.m_plateAppearances - before.m_plateAppearances) - (after.m_atBats - before.m_atBats);
            g.NextBatter();
        }
        return Played{double(hits) / atBats, double(strikeouts) / atBats, sacrificeFlies};
    };
    struct Case {
        const char* name;
        int homeRuns;  // a 550 at-bats: a slugger lifts more balls with a runner on third
        int outs;
    } const cases[] = {
        {"none out", 10, 0},
        {"one out, a slugger", 45, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Played third = play(c.homeRuns, true, c.outs), empty = play(c.homeRuns, false, c.outs);
        EXPECT_GT(third.sacrificeFlies, 1200) << "the fixture plays its sacrifice flies";
        // Three spreads of the difference of two draws of 16,000 at-bats:
        // .012 of 90 in 550, .015 of .260.
        EXPECT_NEAR(third.strikeouts, empty.strikeouts, 0.012) << third.sacrificeFlies << " sacrifice flies";
        EXPECT_NEAR(third.hits, empty.hits, 0.015) << third.sacrificeFlies << " sacrifice flies";
    }
}

// A slugger of 61 real home runs in 590 at-bats, rated about his line, batting
// against a pitcher of the league's own rates over a season of 162 club
// games: in a replay league his season keeps to his own line for his time
// (his real rate at the at-bats he has had), where the chance drawn again on
// a rating that holds his real season's luck took one season or another ten
// and more past it (twenty seasons of 600 at-bats: a season's spread is
// about seven home runs; on his line, about two, the furthest of twenty
// seasons within eight and their mean within two). Given 700 at-bats, a hundred past his year's
// (the time of his club's other men), he hits his year's 61 and the few the
// league's rate gives those hundred, 64, and not 72: his at-bats past his
// real ones at his club's pace count at the league's rate. A career
// league's man plays his rating as ever. A new seed each run.
TEST(RealHomeRuns, ASluggersSeasonKeepsToHisOwnLine) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    struct Case {
        bool replay;
        int atBats;
        double line;    // the home runs his season keeps to
        double within;  // the seasons' mean off it at most
    };
    // His time: 590 real at-bats and a game's five; past it the league's
    // 15 home runs in 550 at-bats.
    const double rate = 61.0 / 590;
    // Held at the league's rate for a hundred at-bats, his pace lags a
    // little more behind his line.
    const Case cases[] = {{false, 600, 0, 0},
                          {true, 600, rate * 595 + 15.0 / 550 * 5, 2},
                          {true, 700, rate * 595 + 15.0 / 550 * 105, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.replay ? "replay league, " : "career league, ") << c.atBats << " AB");
        GameSituation s;
        CGame& g = s.Game();
        PlainTimesUp(g, c.replay);
        CPlayer* batter = g.m_batter;
        CPlayer* pitcher = g.m_pitcher;
        CTeam* club = g.BattingTeam();
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(pitcher, nullptr);
        ASSERT_NE(club, nullptr);
        for (CBattingLine& block : batter->m_battingRatings) {
            block.m_average = .275;
            block.m_doubles = 25, block.m_triples = 2, block.m_homeRuns = 57;
            block.m_walks = 70, block.m_strikeouts = 100, block.m_hitByPitch = 5;
        }
        PitchesAtTheLeaguesRates(pitcher);
        batter->m_referenceBatting.m_atBats = 590;
        batter->m_referenceBatting.m_homeRuns = 61;
        CrtSrand(seed);
        double furthest = 0, sum = 0;
        constexpr int kSeasons = 20;
        for (int season = 0; season < kSeasons; ++season) {
            CSeasonBatting& played = batter->m_seasonBatting;
            played.m_atBats = 0, played.m_homeRuns = 0;
            club->m_gamesPlayed = 0;
            while (played.m_atBats < c.atBats) {
                const int outcome = g.DrawPlateAppearanceOutcome();
                if (outcome == OUTCOME_WALK || outcome == OUTCOME_HIT_BY_PITCH || outcome == OUTCOME_INTERFERENCE)
                    continue;
                ++played.m_atBats;
                played.m_homeRuns += outcome == OUTCOME_HOME_RUN;
                // His club's games go by at his at-bats' pace over its season.
                club->m_gamesPlayed = static_cast<uint8_t>(std::min(161, 162 * played.m_atBats / c.atBats));
            }
            const double off = played.m_homeRuns - c.line;
            furthest = std::max(furthest, std::fabs(off));
            sum += off;
        }
        if (c.replay) {
            EXPECT_LE(std::fabs(sum / kSeasons), c.within) << "the seasons' mean off his own line";
            EXPECT_LE(furthest, 10) << "the season furthest off his own line";
        } else {
            EXPECT_EQ(HomeRunPace(batter, club), 1);
        }
        std::printf("%s, %d AB: home runs a season %.1f, his line %.1f, furthest off it %.1f\n",
                    c.replay ? "replay" : "career", c.atBats, c.line + sum / kSeasons, c.line, furthest);
    }
}

// A pitcher's home runs allowed keep to his own line for his time, as a
// batter's do: a reliever short of a qualifier's innings is rated at the
// best qualifier's rates (15 home runs a 550 at-bats against here, where his
// line gave 5 in 800), and one whose rating stands off his line drew his
// rating's chance again, so that each staff's home runs allowed followed
// its real ones with a slope of 0.73 within its league (1987, twenty
// seeds). Two pitchers of one club share the times up against a batter of
// no line of his own, 300 at-bats against each, 400 seasons, every other
// man's season empty: in a replay each ends near his line's home runs for
// those at-bats, the league's moved between them (each game, of 38 times
// up, takes the league's level as it stands at its start); in a career
// league each at his rating's. A new seed each run.
TEST(RealHomeRuns, APitchersHomeRunsAllowedKeepToHisOwnLine) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    struct Man {
        int rated;         // home runs a 550 at-bats against
        int realHomeRuns;  // allowed in 800 at-bats against
    };
    struct Case {
        bool replay;
        Man men[2];
    };
    const Case cases[] = {{false, {{15, 10}, {15, 33}}}, {true, {{15, 10}, {15, 33}}}, {true, {{10, 22}, {20, 22}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.replay ? "replay league" : "career league") << ", rated "
                                        << c.men[0].rated << " and " << c.men[1].rated << ", lines "
                                        << c.men[0].realHomeRuns << " and " << c.men[1].realHomeRuns << " in 800");
        GameSituation s;
        CGame& g = s.Game();
        PlainTimesUp(g, c.replay);
        CPlayer* batter = g.m_batter;
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(g.m_pitcher, nullptr);
        BatsAtTheLeaguesRates(batter);
        batter->m_referenceBatting = {};
        // The game's pitcher and another of his club's organisation.
        CPlayer* men[2] = {g.m_pitcher, nullptr};
        for (const uint16_t id : g.FieldingTeam()->m_organization)
            if (CPlayer* p = id ? g_allPlayers[id - 1] : nullptr; p && p->m_isPitcher && p != men[0] && !men[1])
                men[1] = p;
        ASSERT_NE(men[1], nullptr);
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_seasonPitching = {};
        for (int man = 0; man < 2; ++man) {
            CPlayer* p = men[man];
            p->m_dayToDay = 0, p->m_pitcherRole = 1, p->m_pitchLimit = 0;
            PitchesAtTheLeaguesRates(p, c.men[man].rated);
            p->m_referencePitching.m_atBatsAgainst = 800;
            p->m_referencePitching.m_homeRuns = static_cast<uint8_t>(c.men[man].realHomeRuns);
        }
        CrtSrand(seed);
        constexpr int kSeasons = 400, kAtBats = 300, kTimesUpAGame = 38;
        double sums[2] = {};
        for (int season = 0; season < kSeasons; ++season) {
            men[0]->m_seasonPitching = men[1]->m_seasonPitching = {};
            for (int man = 0, timesUp = 0;
                 men[0]->m_seasonPitching.m_atBatsAgainst < kAtBats || men[1]->m_seasonPitching.m_atBatsAgainst < kAtBats;
                 man = 1 - man, ++timesUp) {
                if (timesUp % kTimesUpAGame == 0) g.m_homeRunPacesLearnt = false;
                g.m_pitcher = men[man];
                const int outcome = g.DrawPlateAppearanceOutcome();
                CSeasonPitching& played = men[man]->m_seasonPitching;
                if (outcome == OUTCOME_WALK || outcome == OUTCOME_HIT_BY_PITCH || outcome == OUTCOME_INTERFERENCE)
                    continue;
                ++played.m_atBatsAgainst;
                played.m_homeRuns += outcome == OUTCOME_HOME_RUN;
            }
            for (int man = 0; man < 2; ++man) sums[man] += men[man]->m_seasonPitching.m_homeRuns;
        }
        for (int man = 0; man < 2; ++man) {
            const Man& m = c.men[man];
            const double allowed = sums[man] / kSeasons;
            const double line = c.replay ? 300.0 * m.realHomeRuns / 800 : 300.0 * m.rated / 550;
            EXPECT_NEAR(allowed, line, 1.5) << "man " << man;
            std::printf("%s, rated %d, line %d in 800: home runs allowed in %d at-bats against %.1f (%.1f)\n",
                        c.replay ? "replay" : "career", m.rated, m.realHomeRuns, kAtBats, allowed, line);
        }
        if (!c.replay) {
            CHomeRunsAllowedLevels levels;
            EXPECT_EQ(HomeRunsAllowedPace(men[0], nullptr, levels), 1);
        }
    }
}

namespace {

// A park that moves no rate.
void NeutralPark(CGame& g) {
    if (g.m_park)
        for (int16_t& factor : g.m_park->m_factors) factor = 100;
}

// The hits an at-bat of the game's batter against its pitcher over so many
// at-bats.
double AverageOver(CGame& g, int atBats) {
    int hits = 0;
    for (int made = 0; made < atBats;) {
        const int outcome = g.DrawPlateAppearanceOutcome();
        if (outcome == OUTCOME_WALK || outcome == OUTCOME_HIT_BY_PITCH || outcome == OUTCOME_INTERFERENCE) continue;
        ++made;
        hits += outcome >= OUTCOME_SINGLE && outcome <= OUTCOME_HOME_RUN;
    }
    return static_cast<double>(hits) / atBats;
}

}  // namespace

// A closer's rates are lifted when he pitches in a career league (his
// rating is his talent; his role makes him better): a tenth fewer hits.
// A replayed closer's rating is his real season's line, made in the role:
// lifted again, the year's closers allowed 6 to 8 in a hundred fewer hits
// a nine than their lines (1961, 1987), and the clubs that led late most
// gained the most. A closer of the league's rates against a batter of the
// league's, 40,000 at-bats in a neutral park: a replay's at his line
// (.260), a career league's at the lifted .234. A new seed each run; a
// spread of the rate is .0022.
TEST(RealCloser, AReplayedCloserPitchesAtHisLineACareerOneLiftedInHisRole) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    struct Case {
        bool replay;
        double average;  // hits an at-bat against him
    };
    for (const Case& c : {Case{true, .260}, Case{false, .234}}) {
        SCOPED_TRACE(c.replay ? "replay league" : "career league");
        GameSituation s;
        CGame& g = s.Game();
        PlainTimesUp(g, c.replay);
        CPlayer* batter = g.m_batter;
        CPlayer* pitcher = g.m_pitcher;
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(pitcher, nullptr);
        NeutralPark(g);
        BatsAtTheLeaguesRates(batter);
        PitchesAtTheLeaguesRates(pitcher);
        batter->m_referenceBatting = {};
        pitcher->m_referencePitching = {};
        pitcher->m_pitcherRole = 3;
        CrtSrand(seed);
        const double average = AverageOver(g, 40000);
        EXPECT_NEAR(average, c.average, .008);
        std::printf("%s closer: hits an at-bat %.4f (%.3f)\n", c.replay ? "replay" : "career", average, c.average);
    }
}

// A replayed man's rating is his real line, made against his sub-league's
// other clubs and never against his own: a club of a strong staff batted
// against staffs weaker than the league's, a club of a strong lineup
// pitched to weaker batters. Played against the league at their lines, the
// first met the weaker staffs again and scored more than its lines were
// worth, the second allowed fewer (1961, five seeds: the clubs' run
// differential on their real lines' worth at a slope of 1.26). Every club
// of the game's sub-league (two in the test league) has five pitchers of
// 200 real innings and nine batters of 500 real at-bats with it at the
// league's rates, but for the batting club's staff or the pitching club's
// lineup in a row; the game's batter and pitcher at the league's .260,
// 200,000 at-bats. A batter of .260 against the other club's .260 staff,
// where his own allowed .160 (the sub-league's staffs .213 by their at-bats
// against), hits .213 against a .260 pitcher; a pitcher of .260 against
// the other club's .260 lineup, where his own hit .360 (the sub-league's
// .310), allows .310 to a .260 batter. A career league's men play their
// ratings. A new seed each run; a spread of the rate is .001.
TEST(RealLinesMet, ABatterHitsHisLineOverTheStaffsHisClubMetAPitcherOverTheBattersHisMet) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    struct Case {
        bool replay;
        double ownStaff;    // the batting club's staff's average against
        double ownLineup;   // the pitching club's batters' average
        const char* what;
    };
    const Case cases[] = {{false, .160, .360, "career league"},
                          {true, .260, .260, "no club apart"},
                          {true, .160, .260, "the batter's club's staff strong"},
                          {true, .260, .360, "the pitcher's club's lineup strong"}};
    constexpr int kArms = 5, kBats = 9, kInnings = 200, kAtBats = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSituation s;
        CGame& g = s.Game();
        PlainTimesUp(g, c.replay);
        CPlayer* batter = g.m_batter;
        CPlayer* pitcher = g.m_pitcher;
        ASSERT_NE(batter, nullptr);
        ASSERT_NE(pitcher, nullptr);
        NeutralPark(g);
        const int batting = g.BattingTeam()->m_number, pitching = g.FieldingTeam()->m_number;
        const CSubLeague* sub = nullptr;
        for (int k = 0; k < g_league->m_subLeagueCount && k < 2; ++k)
            if (batting >= g_league->m_subLeagues[k].m_firstTeam && batting <= g_league->m_subLeagues[k].m_lastTeam)
                sub = &g_league->m_subLeagues[k];
        ASSERT_NE(sub, nullptr);
        ASSERT_TRUE(pitching >= sub->m_firstTeam && pitching <= sub->m_lastTeam);
        const int clubs = sub->m_lastTeam - sub->m_firstTeam + 1;
        // Every man of the sub-league's organisations: five arms and nine
        // bats of each club with real time there, the rest without.
        CTeam team;
        for (int n = sub->m_firstTeam; n <= sub->m_lastTeam; ++n) {
            team.Load(n);
            int arms = 0, bats = 0;
            for (const uint16_t id : team.m_organization) {
                CPlayer* p = id ? g_allPlayers[id - 1] : nullptr;
                if (!p) continue;
                p->m_clubGames = 1, p->m_clubAtBats = 0, p->m_clubInnings = 0;
                BatsAtTheLeaguesRates(p);
                PitchesAtTheLeaguesRates(p);
                if (p->m_isPitcher && arms < kArms) {
                    ++arms, p->m_clubInnings = kInnings;
                    if (n == batting)
                        for (CPitchingLine& block : p->m_pitchingRatings) block.m_averageAgainst = c.ownStaff;
                } else if (!p->m_isPitcher && bats < kBats) {
                    ++bats, p->m_clubAtBats = kAtBats;
                    if (n == pitching)
                        for (CBattingLine& block : p->m_battingRatings) block.m_average = c.ownLineup;
                }
            }
            ASSERT_EQ(arms, kArms) << "club " << n;
            ASSERT_EQ(bats, kBats) << "club " << n;
        }
        // The game's batter and pitcher at the league's rates, whatever
        // their clubs'.
        BatsAtTheLeaguesRates(batter);
        PitchesAtTheLeaguesRates(pitcher);
        batter->m_referenceBatting = {};
        pitcher->m_referencePitching = {};
        // The sub-league's staffs by their at-bats against (three outs a
        // time up out of the hits) and lineups by their at-bats, the club
        // apart and the rest at .260.
        const auto mean = [&](double apart, double apartWeight, double restWeight) {
            return (apart * apartWeight + .260 * (clubs - 1) * restWeight) / (apartWeight + (clubs - 1) * restWeight);
        };
        const double staffs = mean(c.ownStaff, 3.0 * kInnings / (1 - c.ownStaff), 3.0 * kInnings / (1 - .260));
        const double lineups = mean(c.ownLineup, kAtBats, kAtBats);
        const double expected = c.replay ? .260 * (staffs / .260) * (lineups / .260) : .260;
        CrtSrand(seed);
        const double average = AverageOver(g, 200000);
        EXPECT_NEAR(average, expected, .004);
        std::printf("%s, %d clubs: hits an at-bat %.4f (%.4f)\n", c.what, clubs, average, expected);
    }
}
