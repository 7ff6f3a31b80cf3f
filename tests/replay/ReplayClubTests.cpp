#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <initializer_list>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "replay/Usage.h"
#include "team/RosterLevels.h"
#include "tests/contracts/OrganisationFixture.h"

// A replay club's computer manager uses its men as their real season with
// the club did: who is up, who starts where, who bats first and who
// relieves. The men here are made as the import of a real year makes them:
// a season with the club they are placed with, rated where they played.

namespace {

class ReplayClub : public OrganisationTest {
protected:
    // A club of a replay league, nobody on it yet.
    void StartAReplayClub(bool withDh) {
        StartAfresh();
        m_league.m_activeRosterLimit = 25;
        m_league.m_replayMode = 1;
        m_team.m_useDh = withDh ? 1 : 0;
        m_named.clear();
    }

    // A batter of his position, of the value given, whose real season with
    // the club had so many at-bats in so many games and his games at each
    // position (10 the designated hitter, games at bat only); rated where he
    // fielded. His whole season is the same unless the test says otherwise.
    CPlayer* RealBatter(const char* name, int position, int value, int atBats, int games,
                        std::initializer_list<std::pair<int, int>> played) {
        CPlayer* p = Batter(position, value);
        if (position <= 9) p->m_positionRatings[position] = 0;
        p->m_clubAtBats = static_cast<uint16_t>(atBats);
        p->m_clubGames = static_cast<uint8_t>(games);
        p->m_referenceBatting.m_atBats = static_cast<uint16_t>(atBats);
        p->m_referenceBatting.m_plateAppearances = static_cast<uint16_t>(atBats);
        p->m_referenceBatting.m_games = static_cast<uint8_t>(games);
        p->m_realLifeRegular = atBats >= 300;
        for (const auto& [at, count] : played) {
            p->m_clubPositionGames[at] = static_cast<uint8_t>(count);
            if (at <= 9) {
                p->m_referenceFielding[at].m_games = static_cast<uint8_t>(count);
                p->m_positionRatings[at] = 3;
            }
        }
        m_named[name] = p;
        return p;
    }

    // A pitcher whose real season with the club had so many games, starts
    // and innings.
    CPlayer* RealPitcher(const char* name, int value, int games, int starts, int innings) {
        CPlayer* p = Pitcher(starts > games / 2 ? 1 : 2, value);
        p->m_clubGames = static_cast<uint8_t>(games);
        p->m_clubStarts = static_cast<uint8_t>(starts);
        p->m_clubInnings = static_cast<uint16_t>(innings);
        p->m_referencePitching.m_games = static_cast<uint8_t>(games);
        p->m_referencePitching.m_gamesStarted = static_cast<uint8_t>(starts);
        p->m_referencePitching.m_innings = static_cast<uint16_t>(innings);
        m_named[name] = p;
        return p;
    }

    // A staff of five starters and seven relievers, each of real innings.
    void RealStaff() {
        for (int i = 0; i < 5; ++i) RealPitcher("", 300 - i, 33, 32, 210 - 10 * i);
        for (int i = 0; i < 7; ++i) RealPitcher("", 250 - i, 50, 0, 80 - 5 * i);
    }

    CPlayer* Named(const std::string& name) { return m_named.at(name); }
    bool IsActive(const std::string& name) {
        for (uint16_t id : m_team.m_activeRoster)
            if (id == Named(name)->m_id) return true;
        return false;
    }
    const CDepthChartEntry* Chart(int situation, int position) { return m_team.m_depthCharts[situation][position]; }

    std::map<std::string, CPlayer*> m_named;
};

// The men of the most real play with the club are up all season, whoever is
// worth more by his ratings: its designated hitter, who fields nowhere; a
// rookie second baseman of 600 at-bats behind two men worth more who batted
// a few times for the club (their seasons were elsewhere); a catcher's
// backup, ahead of men of more at-bats who played where others have more
// games; a rookie starter of the club's real innings, worth least of its
// pitchers. The men of a few at-bats or innings wait in the minors.
TEST_F(ReplayClub, ItsMenOfTheMostRealPlayAreUp) {
    StartAReplayClub(true);
    RealBatter("catcher", 2, 300, 450, 130, {{2, 128}});
    RealBatter("first baseman", 3, 300, 520, 145, {{3, 143}});
    RealBatter("rookie", 4, 200, 600, 155, {{4, 153}})->m_experience = 0;
    RealBatter("third baseman", 5, 300, 500, 140, {{5, 138}});
    RealBatter("shortstop", 6, 300, 480, 140, {{6, 140}});
    RealBatter("left fielder", 7, 300, 500, 140, {{7, 138}});
    RealBatter("centre fielder", 8, 300, 540, 148, {{8, 146}});
    RealBatter("right fielder", 9, 300, 510, 142, {{9, 140}});
    RealBatter("designated hitter", 10, 100, 480, 130, {{10, 125}});
    RealBatter("backup catcher", 2, 200, 120, 45, {{2, 40}});
    for (const auto& [name, position] : {std::pair{"elsewhere at second", 4}, std::pair{"elsewhere at third", 5}}) {
        // A regular of another club, placed here by his first line.
        CPlayer* p = RealBatter(name, position, 450, 7, 3, {{position, 2}});
        p->m_referenceBatting.m_atBats = 450;
        p->m_realLifeRegular = 1;
    }
    for (int k = 0; k < 6; ++k)
        RealBatter(("part-timer " + std::to_string(k)).c_str(), 3 + k, 420, 170 - 10 * k, 60, {{3 + k, 25}});
    RealStaff();
    RealPitcher("rookie starter", 120, 30, 28, 180)->m_experience = 0;
    RealPitcher("pitcher elsewhere", 450, 3, 1, 6);
    m_team.RunComputerManager();

    for (const char* name : {"catcher", "first baseman", "rookie", "third baseman", "shortstop", "left fielder",
                             "centre fielder", "right fielder", "designated hitter", "backup catcher", "rookie starter"})
        EXPECT_TRUE(IsActive(name)) << name;
    for (const char* name : {"elsewhere at second", "elsewhere at third", "pitcher elsewhere"})
        EXPECT_FALSE(IsActive(name)) << name;
    EXPECT_EQ(Level(LEVEL_ACTIVE).size(), 25u);
    // The rookie plays second base and the designated hitter bats for the
    // pitcher in the games with him.
    for (int situation = 0; situation < 4; ++situation) {
        EXPECT_EQ(Chart(situation, 4)[0].m_playerId, Named("rookie")->m_id) << situation;
        if (situation == SITUATION_VS_RIGHT_DH || situation == SITUATION_VS_LEFT_DH) {
            EXPECT_EQ(Chart(situation, 10)[0].m_playerId, Named("designated hitter")->m_id) << situation;
        }
    }
}

// Each position goes to the man of the largest share of its real games with
// the club who is rated there, the largest shares first: a man of 61 games
// at second and 73 at third plays second, where nobody else on hand played
// more than a game (its regular is on another club), and third goes to its
// man of 51 games, beside one of 40; the man of one game at second, worth
// more than all of them, starts nowhere and spells at second a few games at
// most, his part of what the man of two positions leaves there. The others spell their starters by their shares: the
// catcher of 112 games is spelled by men of 25 and 20, one of whom plays
// first base most.
TEST_F(ReplayClub, EachPositionGoesToTheLargestShareOfItsRealGames) {
    StartAReplayClub(false);
    RealBatter("catcher", 2, 300, 406, 113, {{2, 112}});
    RealBatter("second catcher", 2, 250, 70, 28, {{2, 25}});
    RealBatter("first and catcher", 3, 260, 200, 60, {{3, 38}, {2, 20}});
    RealBatter("first baseman", 3, 300, 480, 130, {{3, 118}});
    RealBatter("second and third", 5, 300, 493, 138, {{4, 61}, {5, 73}});
    RealBatter("one game at second", 4, 460, 7, 3, {{4, 1}});
    RealBatter("third, short", 5, 280, 250, 80, {{5, 51}, {6, 18}, {4, 1}});
    RealBatter("third", 5, 270, 150, 60, {{5, 40}, {4, 1}});
    RealBatter("shortstop", 6, 290, 300, 90, {{6, 85}});
    RealBatter("left fielder", 7, 300, 500, 140, {{7, 138}});
    RealBatter("centre fielder", 8, 300, 540, 148, {{8, 146}});
    RealBatter("right fielder", 9, 300, 510, 142, {{9, 140}});
    RealBatter("outfielder", 9, 240, 120, 50, {{7, 10}, {9, 20}});
    RealStaff();
    m_team.RunComputerManager();

    const std::pair<int, const char*> starters[] = {
        {2, "catcher"}, {3, "first baseman"}, {4, "second and third"}, {5, "third, short"},
        {6, "shortstop"}, {7, "left fielder"}, {8, "centre fielder"}, {9, "right fielder"},
    };
    for (int situation = 0; situation < 4; ++situation)
        for (const auto& [position, name] : starters)
            EXPECT_EQ(Chart(situation, position)[0].m_playerId, Named(name)->m_id) << situation << ": " << name;
    // The spells at second base and at catcher, and what each takes.
    std::map<int, int> secondBase, catcher;
    for (int entry = 2; entry <= 4; ++entry) {
        if (Chart(0, 4)[entry].m_playerId) secondBase[Chart(0, 4)[entry].m_playerId] = Chart(0, 4)[entry].m_share;
        if (Chart(0, 2)[entry].m_playerId) catcher[Chart(0, 2)[entry].m_playerId] = Chart(0, 2)[entry].m_share;
    }
    EXPECT_LE(secondBase[Named("one game at second")->m_id], 8);
    EXPECT_GE(catcher[Named("second catcher")->m_id], 10);
    EXPECT_GE(catcher[Named("first and catcher")->m_id], 5);
}

// A replay club bats its men in the order of their real times at the plate
// a game with it, as its real order had them: the man of the most leads
// off, whatever his ratings make of him.
TEST_F(ReplayClub, ItsOrderIsItsMensRealTimesAtThePlateAGame) {
    StartAReplayClub(false);
    const char* const byTimesUp[] = {"4.5", "4.4", "4.3", "4.2", "4.1", "4.0", "3.9", "3.8"};
    for (int k = 0; k < 8; ++k) {
        // The fewer his times up a game, the better his ratings and the
        // earlier his position.
        CPlayer* p = RealBatter(byTimesUp[k], 9 - k, 300, 0, 140, {{9 - k, 140}});
        p->m_clubAtBats = p->m_referenceBatting.m_atBats = static_cast<uint16_t>(140 * (4.5 - 0.1 * k) + 0.5);
        p->m_referenceBatting.m_plateAppearances = p->m_referenceBatting.m_atBats;
        for (CBattingLine& block : p->m_battingRatings) {
            block.m_average = 0.200 + 0.012 * k;
            block.m_homeRuns = static_cast<uint16_t>(5 + 4 * k);
            block.m_walks = static_cast<uint16_t>(30 + 5 * k);
        }
        for (int v = 1; v < CPlayer::VALUE_RATINGS; ++v) p->m_valueRatings[v] = static_cast<uint16_t>(300 + 10 * k);
    }
    RealStaff();
    m_team.RunComputerManager();
    for (int situation : {SITUATION_VS_RIGHT, SITUATION_VS_LEFT})
        for (int spot = 0; spot < 8; ++spot)
            EXPECT_EQ(m_team.m_lineups[situation][spot].m_playerId, Named(byTimesUp[spot])->m_id)
                << "situation " << situation << ", spot " << spot + 1;
}

// A replay club's bullpen is its men of the most real relief with it: a
// starter worth more than all of them who relieved six times is no middle
// reliever, however well he pitches; its relievers are.
TEST_F(ReplayClub, ItsBullpenIsItsMenOfTheMostRealRelief) {
    StartAReplayClub(false);
    for (int position = 2; position <= 9; ++position) RealBatter("", position, 300, 500, 140, {{position, 138}});
    for (int i = 0; i < 5; ++i) RealPitcher("", 300 - i, 33, 32, 210 - 10 * i);
    RealPitcher("starter of a few reliefs", 400, 16, 10, 64);
    RealPitcher("closer", 200, 60, 0, 80)->m_pitcherRole = 3;
    for (const char* name : {"reliever a", "reliever b", "reliever c", "reliever d", "reliever e"})
        RealPitcher(name, 180, 50 - static_cast<int>(name[9] - 'a'), 0, 70);
    m_team.RunComputerManager();
    std::vector<int> relievers;
    for (const char* name : {"reliever a", "reliever b", "reliever c", "reliever d", "reliever e"})
        relievers.push_back(Named(name)->m_id);
    for (int slot = 8; slot <= 10; ++slot)
        EXPECT_EQ(std::count(relievers.begin(), relievers.end(), m_team.m_pitchingStaff[slot]), 1) << "slot " << slot;
}

// A club whose regular in left field is placed with another club (his
// first line's): his games go first to the men who are under their own real
// season, not all to the part-timer of 41 at-bats who spelled him. Nobody
// starts far beyond his real starts with the club: the part-timer about a
// score of games of 162 (the men on hand cannot cover left within their
// seasons, and each goes past his by the same part), the fourth outfielder
// of 90 real games not every game; the utility man rated in left, under his
// season, takes games there.
TEST_F(ReplayClub, ARegularPlacedElsewhereLeavesHisGamesToTheMenUnderTheirSeason) {
    StartAReplayClub(false);
    RealBatter("catcher", 2, 300, 450, 130, {{2, 128}});
    RealBatter("first baseman", 3, 300, 520, 145, {{3, 143}});
    RealBatter("second baseman", 4, 300, 540, 150, {{4, 148}});
    RealBatter("third baseman", 5, 300, 520, 145, {{5, 140}});
    RealBatter("shortstop", 6, 300, 480, 140, {{6, 140}});
    RealBatter("centre fielder", 8, 300, 540, 148, {{8, 146}});
    RealBatter("right fielder", 9, 300, 500, 140, {{9, 138}});
    RealBatter("part-timer in left", 7, 250, 41, 12, {{7, 12}});
    RealBatter("fourth outfielder", 9, 250, 300, 90, {{7, 40}, {9, 50}});
    RealBatter("utility man", 5, 250, 250, 80, {{5, 50}, {4, 10}})->m_positionRatings[7] = 2;
    std::vector<const CPlayer*> men;
    for (const auto& [name, p] : m_named) men.push_back(p);
    std::vector<CPositionShares> shares(men.size());
    RealPositionShares(men.data(), static_cast<int>(men.size()), false, shares.data());
    auto gamesOf = [&](const char* name, int position) {
        const auto at = std::find(men.begin(), men.end(), Named(name)) - men.begin();
        if (position) return 162 * shares[at].at[position];
        double all = 0;
        for (int k = 2; k <= 9; ++k) all += shares[at].at[k];
        return 162 * all;
    };
    EXPECT_LE(gamesOf("part-timer in left", 0), 28);
    EXPECT_LE(gamesOf("fourth outfielder", 0), 1.3 * 90);
    EXPECT_GT(gamesOf("utility man", 7), 5);
    // Left field is played every game all the same.
    double left = 0;
    for (const CPositionShares& s : shares) left += s.at[7];
    EXPECT_NEAR(left, 1, 1e-6);
}

// A club of the designated hitter whose regular there batted 540 times in
// 140 games, 130 of them at bat only, and whose bench men each came to bat
// only in 20 of their 60 games, their pinch hits (150 at-bats, 2.5 a game):
// the regular keeps his 130 games there, and the bench men's pinch hits are
// no games at it.
TEST_F(ReplayClub, ARegularDesignatedHitterKeepsHisGamesFromTheBenchsPinchHits) {
    StartAReplayClub(true);
    for (const char* name : {"catcher", "first baseman", "second baseman", "third baseman", "shortstop",
                             "left fielder", "centre fielder", "right fielder"}) {
        const int position = 2 + static_cast<int>(m_named.size());
        RealBatter(name, position, 300, 520, 145, {{position, 140}});
    }
    RealBatter("designated hitter", 10, 300, 540, 140, {{3, 10}, {10, 130}});
    for (const char* name : {"bench a", "bench b", "bench c", "bench d"})
        RealBatter(name, 4 + (name[6] - 'a'), 250, 150, 60, {{4 + (name[6] - 'a'), 40}, {10, 20}});
    std::vector<const CPlayer*> men;
    for (const auto& [name, p] : m_named) men.push_back(p);
    std::vector<CPositionShares> shares(men.size());
    RealPositionShares(men.data(), static_cast<int>(men.size()), true, shares.data());
    auto gamesAtDh = [&](const char* name) {
        return 162 * shares[std::find(men.begin(), men.end(), Named(name)) - men.begin()].at[10];
    };
    EXPECT_GE(gamesAtDh("designated hitter"), 130);
    for (const char* name : {"bench a", "bench b", "bench c", "bench d"}) EXPECT_LE(gamesAtDh(name), 3) << name;
}

// A replay club's bullpen is ahead of its year when its men have come in
// from it more often, for their starts, than their real seasons with it had
// them come in: four starters of two reliefs each and two spare arms
// of six games, two of them starts, relieved 16 times in 136 starts. Two
// outings' chance either way; never in a career league.
TEST_F(ReplayClub, ItsBullpenIsAheadOfItsYearWhenItsMenRelievedMoreOftenThanTheirRealSeasons) {
    struct Case {
        const char* what;
        bool replay;
        int starts, reliefs;
        bool ahead;
    };
    const Case cases[] = {
        {"30 reliefs in 80 starts", true, 80, 30, true},
        {"12 reliefs in 80 starts, one beyond the year's pace and two", true, 80, 12, true},
        {"11 reliefs in 80 starts", true, 80, 11, false},
        {"no game yet", true, 0, 0, false},
        {"30 reliefs in 80 starts of a career league", false, 80, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAReplayClub(false);
        for (int position = 2; position <= 9; ++position) RealBatter("", position, 300, 500, 140, {{position, 138}});
        const char* starters[] = {"starter a", "starter b", "starter c", "starter d"};
        for (const char* name : starters) RealPitcher(name, 300, 35, 33, 290);
        RealPitcher("spare a", 200, 6, 2, 30);
        RealPitcher("spare b", 200, 6, 2, 30);
        m_team.RunComputerManager();
        m_league.m_replayMode = c.replay ? 1 : 0;
        for (const char* name : starters) Named(name)->m_seasonPitching.m_gamesStarted = static_cast<uint8_t>(c.starts / 4);
        for (const char* name : starters) Named(name)->m_seasonPitching.m_games = static_cast<uint8_t>(c.starts / 4);
        Named("spare a")->m_seasonPitching.m_games = static_cast<uint8_t>(c.reliefs / 2);
        Named("spare b")->m_seasonPitching.m_games = static_cast<uint8_t>(c.reliefs - c.reliefs / 2);
        EXPECT_EQ(BullpenAheadOfItsYear(&m_team), c.ahead);
    }
}

// A man who pitched for two clubs of the year is placed with one, which
// has his year's work with its league's clubs: its bullpen's pace counts
// his reliefs and starts of the year, not only those he made with it, or
// the club he came to is held to the reliefs its real bullpen made without
// him (the 1987 National League's clubs lost a sixth of their relievers'
// games so, and its bullpens came in 5 % less often than real). What he
// pitched for the other league's clubs is not counted: the men who came
// from it with their starts held the 1987 National League's bullpens short
// of its real reliefs. Four starters of 33 starts and two reliefs each, a
// relief ace of 70 reliefs, 30 of them here; 80 starts played.
TEST_F(ReplayClub, ItsBullpenPaceCountsTheYearOfAManItGotInATradeWithItsLeague) {
    struct Case {
        const char* what;
        int aceGamesHere, aceStartsHere;  // of his year of 70 games
        int aceYearStarts;
        int aceLeagueGames, aceLeagueStarts;  // with its league's clubs; 0, not told apart
        int reliefs;                          // the club's so far
        bool ahead;
    };
    const Case cases[] = {
        {"40 reliefs, his 70 all here", 70, 0, 0, 70, 0, 40, false},
        {"40 reliefs, 30 of his 70 here", 30, 0, 0, 70, 0, 40, false},
        {"40 reliefs, 30 of his 70 here, his league not told apart", 30, 0, 0, 0, 0, 40, false},
        {"55 reliefs, 30 of his 70 here", 30, 0, 0, 70, 0, 55, true},
        {"42 reliefs, 30 of his 70 here, 10 starts of his year elsewhere", 30, 0, 10, 70, 10, 42, true},
        {"40 reliefs, 30 of his 70 here, 40 with the other league's clubs", 30, 0, 0, 30, 0, 40, true},
        {"24 reliefs, 30 of his 70 here, 40 with the other league's clubs", 30, 0, 0, 30, 0, 24, false},
        {"42 reliefs, 30 of his 70 here, 10 starts of his year with the other league's", 30, 0, 10, 60, 0, 42, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAReplayClub(false);
        for (int position = 2; position <= 9; ++position) RealBatter("", position, 300, 500, 140, {{position, 138}});
        const char* starters[] = {"starter a", "starter b", "starter c", "starter d"};
        for (const char* name : starters) RealPitcher(name, 300, 35, 33, 200);
        CPlayer* ace = RealPitcher("ace", 280, c.aceGamesHere, c.aceStartsHere, c.aceGamesHere * 3 / 2);
        ace->m_referencePitching.m_games = 70;
        ace->m_referencePitching.m_gamesStarted = static_cast<uint8_t>(c.aceYearStarts);
        ace->m_referencePitching.m_innings = 105 + 6 * c.aceYearStarts;
        ace->m_leagueGames = static_cast<uint8_t>(c.aceLeagueGames);
        ace->m_leagueStarts = static_cast<uint8_t>(c.aceLeagueStarts);
        m_team.RunComputerManager();
        for (const char* name : starters) {
            Named(name)->m_seasonPitching.m_gamesStarted = 20;
            Named(name)->m_seasonPitching.m_games = 20;
        }
        ace->m_seasonPitching.m_games = static_cast<uint8_t>(c.reliefs);
        EXPECT_EQ(BullpenAheadOfItsYear(&m_team), c.ahead);
    }
}

// A dead-ball staff's reliefs go to the men who made them: a starter of
// many reliefs between his starts, rested and not starting the next game,
// comes in while his reliefs stand short of his real ones at the pace of
// the club's games, before a spare arm who is ahead of his (the 1908
// replay's swingmen relieved 9 of 25 and 4 of 21 real times while its
// spare arms of eight games pitched twenty). Four starters of 33 starts,
// 28 of them finished, a starter of 20 starts and 20 reliefs, and a spare
// arm of 9 reliefs who has made 7 at midseason.
TEST_F(ReplayClub, ADeadBallStarterShortOfHisReliefsRelievesBeforeASpareArmAheadOfHis) {
    struct Case {
        const char* what;
        bool replay;
        int reliefs;  // the swingman's so far
        bool startsNext, swingmanGoes;
    };
    const Case cases[] = {
        {"3 of his 20 reliefs", true, 3, false, true},
        {"10 of his 20 reliefs, his share", true, 10, false, false},
        {"3 of his 20 reliefs, starting the next game", true, 3, true, false},
        {"3 of his 20 reliefs in a career league", false, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAReplayClub(false);
        for (int position = 2; position <= 9; ++position) RealBatter("", position, 300, 500, 140, {{position, 138}});
        const char* starters[] = {"starter a", "starter b", "starter c", "starter d"};
        for (const char* name : starters)
            RealPitcher(name, 300, 35, 33, 290)->m_referencePitching.m_completeGames = 28;
        CPlayer* swingman = RealPitcher("swingman", 280, 40, 20, 250);
        swingman->m_referencePitching.m_completeGames = 15;
        CPlayer* spare = RealPitcher("spare", 150, 10, 1, 40);
        m_team.RunComputerManager();
        m_league.m_replayMode = c.replay ? 1 : 0;
        m_team.m_gamesPlayed = 81;
        for (const char* name : starters) {
            Named(name)->m_seasonPitching.m_gamesStarted = 16;
            Named(name)->m_seasonPitching.m_games = 17;
        }
        swingman->m_seasonPitching.m_gamesStarted = 10;
        swingman->m_seasonPitching.m_games = static_cast<uint8_t>(10 + c.reliefs);
        swingman->m_seasonPitching.m_innings = 90;
        spare->m_seasonPitching.m_games = 8;
        spare->m_seasonPitching.m_gamesStarted = 1;
        spare->m_seasonPitching.m_innings = 20;
        const int size = m_team.m_rotationSize;
        int slot = -1;
        for (int k = 0; k < size; ++k)
            if (m_team.m_pitchingStaff[k] == swingman->m_id) slot = k;
        ASSERT_GE(slot, 0);
        m_team.m_nextStarter = static_cast<uint8_t>(c.startsNext ? (slot == 0 ? size : slot) : (slot + 1) % size + 1);
        ASSERT_EQ(m_team.m_pitchingStaff[m_team.m_nextStarter % size] == swingman->m_id, c.startsNext);
        // The men on hand for today's game.
        m_team.m_roster.RemoveAll();
        for (const char* name : {"starter a", "starter b", "starter c", "starter d", "swingman", "spare"})
            m_team.m_roster.Add(Named(name));
        CPlayerArray list;
        list.Add(spare);
        AddRelieversShortOfTheirReliefs(list, &m_team);
        std::vector<CPlayer*> men;
        for (int i = 0; i < list.GetSize(); ++i) men.push_back(list[i]);
        list.RemoveAll();
        m_team.m_roster.RemoveAll();
        EXPECT_EQ(men, c.swingmanGoes ? std::vector<CPlayer*>{swingman} : std::vector<CPlayer*>{spare});
    }
}

// A pitcher of the early years played the field or batted between his
// starts: his games with the club count those, but he relieved only in the
// games he pitched that were not his starts. A man of two clubs pitched
// his year's games for each in the share of his innings there. His
// club's bullpen is then ahead of its year by his real reliefs, not by his
// games in the outfield.
TEST_F(ReplayClub, APitcherWhoPlayedTheFieldRelievedOnlyInTheGamesHePitched) {
    struct Case {
        const char* what;
        int clubGames, clubStarts, clubInnings;  // with the club, at bat or pitching
        int games, starts, innings;              // pitched in all his year
        int pitched, relieved;
    };
    const Case cases[] = {
        {"35 games pitched and 35 in centre field", 70, 31, 282, 35, 31, 282, 35, 4},
        {"a pitcher who only pitched", 35, 31, 282, 35, 31, 282, 35, 4},
        {"half his year's innings here, 30 games at the plate", 30, 10, 100, 40, 20, 200, 20, 10},
        {"a few innings here of a long year elsewhere", 9, 1, 20, 40, 30, 250, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAReplayClub(false);
        CPlayer* p = RealPitcher("pitcher", 300, c.games, c.starts, c.innings);
        p->m_clubGames = static_cast<uint8_t>(c.clubGames);
        p->m_clubStarts = static_cast<uint8_t>(c.clubStarts);
        p->m_clubInnings = static_cast<uint16_t>(c.clubInnings);
        EXPECT_EQ(ClubGames(p), c.pitched);
        EXPECT_EQ(ClubReliefGames(p), c.relieved);
    }
    // Four starters of four reliefs each and 35 games in the outfield: 20
    // reliefs in 80 starts is four times their real pace.
    StartAReplayClub(false);
    for (int position = 2; position <= 9; ++position) RealBatter("", position, 300, 500, 140, {{position, 138}});
    const char* starters[] = {"starter a", "starter b", "starter c", "starter d"};
    for (const char* name : starters) RealPitcher(name, 300, 37, 33, 290)->m_clubGames = 72;
    m_team.RunComputerManager();
    for (const char* name : starters) {
        Named(name)->m_seasonPitching.m_gamesStarted = 20;
        Named(name)->m_seasonPitching.m_games = 25;
    }
    EXPECT_TRUE(BullpenAheadOfItsYear(&m_team));
}

// A pitcher who has had all his season may give (three starts beyond his
// real starts with the club, twice his real games and ten, 1.4 times his
// real innings and forty, an outing short) goes down when a fresh arm of
// the minors can take the work nobody's real season covers: the club's
// daily roster check sees it and its roster pass makes the change.
TEST_F(ReplayClub, AManWhoHasHadHisSeasonMakesWayForAFreshArm) {
    struct Case {
        const char* what;
        int games, starts, innings;
    };
    const Case cases[] = {
        {"a reliever at twice his real games and ten", 110, 0, 100},
        {"a starter three starts beyond his real ones", 35, 35, 200},
        {"a reliever at 1.4 times his real innings and forty", 60, 0, 143},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartAReplayClub(false);
        for (int position = 2; position <= 9; ++position) RealBatter("", position, 300, 500, 140, {{position, 138}});
        for (int k = 0; k < 6; ++k) RealBatter("", 2 + k, 250, 150 - 10 * k, 50, {{2 + k, 40}});
        for (int i = 0; i < 4; ++i) RealPitcher("", 300 - i, 33, 32, 210 - 10 * i);
        RealPitcher("starter", 296, 33, 32, 170);
        for (int i = 0; i < 5; ++i) RealPitcher("", 250 - i, 50, 0, 75 - 5 * i);
        RealPitcher("reliever", 260, 50, 0, 80);
        RealPitcher("fresh arm", 150, 12, 0, 20);
        m_team.RunComputerManager();
        ASSERT_TRUE(IsActive(c.starts ? "starter" : "reliever"));
        ASSERT_FALSE(IsActive("fresh arm"));
        EXPECT_FALSE(NeedsFreshArms(&m_team));

        CPlayer* spent = Named(c.starts ? "starter" : "reliever");
        spent->m_seasonPitching.m_games = static_cast<uint8_t>(c.games);
        spent->m_seasonPitching.m_gamesStarted = static_cast<uint8_t>(c.starts);
        spent->m_seasonPitching.m_innings = static_cast<uint16_t>(c.innings);
        EXPECT_TRUE(NeedsFreshArms(&m_team));
        m_team.ActivateHealedPlayers();
        EXPECT_FALSE(IsActive(c.starts ? "starter" : "reliever"));
        EXPECT_TRUE(IsActive("fresh arm"));
        EXPECT_FALSE(NeedsFreshArms(&m_team));
        EXPECT_EQ(Level(LEVEL_ACTIVE).size(), 25u);
    }
}

// A club's shortstops up have both had more at-bats than their years give
// them at the club's pace, and its third, of a few real games there, waits
// in the minors with room in his: the daily roster check calls him up and
// he starts at short, so that neither of the others bats far past his year
// for want of a man. While one shortstop up has room, or in a career
// league, the roster stands.
TEST_F(ReplayClub, APositionWhoseMenAreAllPastTheirYearsAtBatsCallsUpOneWhoIsNot) {
    const struct {
        const char* what;
        bool replay, bothPast, callsUp;
    } cases[] = {
        {"both past", true, true, true},
        {"one past", true, false, false},
        {"a career league", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartAReplayClub(false);
        for (int position = 2; position <= 9; ++position)
            if (position != 6) RealBatter("", position, 300, 500, 140, {{position, 138}});
        RealBatter("short a", 6, 280, 230, 86, {{6, 56}, {4, 24}});
        RealBatter("short b", 6, 270, 170, 89, {{6, 65}, {4, 18}});
        for (int k = 0; k < 6; ++k) RealBatter("", 2 + k % 2 * 5, 250, 200 - 10 * k, 60, {{2 + k % 2 * 5, 40}});
        RealBatter("third short", 6, 240, 90, 31, {{6, 31}});
        RealStaff();
        m_team.RunComputerManager();
        ASSERT_TRUE(IsActive("short a"));
        ASSERT_TRUE(IsActive("short b"));
        ASSERT_FALSE(IsActive("third short"));
        EXPECT_FALSE(NeedsFreshBats(&m_team));

        m_league.m_replayMode = c.replay ? 1 : 0;
        m_team.m_gamesPlayed = 140;
        Named("short a")->m_seasonBatting.m_atBats = c.bothPast ? 300 : 150;
        Named("short b")->m_seasonBatting.m_atBats = 230;
        EXPECT_EQ(NeedsFreshBats(&m_team), c.callsUp);
        m_team.ActivateHealedPlayers();
        EXPECT_EQ(IsActive("third short"), c.callsUp);
        EXPECT_FALSE(NeedsFreshBats(&m_team));
        EXPECT_EQ(Level(LEVEL_ACTIVE).size(), 25u);
        if (!c.callsUp) continue;
        // The day's lineup as a game sets it.
        m_team.LoadActiveRoster();
        for (int spot = 0; spot < 9; ++spot) {
            m_team.m_battingOrder[spot].m_playerId = m_team.m_lineups[0][spot].m_playerId;
            m_team.m_battingOrder[spot].m_position = static_cast<uint8_t>(m_team.m_lineups[0][spot].m_position);
        }
        ASSERT_TRUE(ChooseRealStarters(&m_team, false));
        bool atShort = false;
        for (const CBattingOrderEntry& entry : m_team.m_battingOrder)
            atShort = atShort || (entry.m_playerId == Named("third short")->m_id && entry.m_position == 6);
        EXPECT_TRUE(atShort);
    }
}

// Each source of the folders, by its path under the tree (game/Lineup.cpp),
// with its text.
std::vector<std::pair<std::string, std::string>> SourcesOf(std::initializer_list<const char*> folders) {
    const std::filesystem::path root = TREBANE_SOURCE_DIR;
    std::vector<std::pair<std::string, std::string>> sources;
    for (const char* folder : folders)
        for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            sources.emplace_back(std::string(folder) + "/" + entry.path().filename().string(), text.str());
        }
    return sources;
}

// Each source of the game's play and of the computer manager.
std::vector<std::pair<std::string, std::string>> GameAndManagerSources() { return SourcesOf({"game", "team"}); }

// The rules that use a man by his real season with his club live in one
// place: no other source of the game's play or of the computer manager reads
// the replay flag, a man's real lines with his club or the value his real
// season adjusts, nor defines its own test of a replay league. A rule
// written anywhere else would be missed by whoever reads those rules.
TEST(ReplayRules, NoOtherSourceOfTheGameOrTheManagerAppliesAReplayRule) {
    const char* const marks[] = {"m_replayMode", "m_realLifeRegular", "m_clubAtBats", "m_clubStarts",
                                 "m_clubInnings", "m_clubGames", "m_clubPositionGames", "HasClubSeason",
                                 "LessByAdjustedValue", "bool ReplayLeague()"};
    int read = 0;
    for (const auto& [path, text] : GameAndManagerSources()) {
        if (path == "team/ReplayRules.cpp" || path == "replay/Usage.h") continue;
        ++read;
        for (const char* mark : marks) EXPECT_EQ(text.find(mark), std::string::npos) << path << " uses " << mark;
    }
    EXPECT_GT(read, 50);
}

// The game and the computer manager ask a replay club's choices of its
// club's manager, and the one place that picks the replay's manager for a
// replay league is the only source of theirs that reaches into the replay.
// Nor do they ask whether the league is a replay and then apply a rule of
// their own: each such step is a choice the manager answers, the replay's in
// replay/, so that the replay's rules are read in one place.
TEST(ReplayRules, TheGameAndTheManagerAskTheReplayOnlyThroughTheClubManager) {
    int read = 0;
    for (const auto& [path, text] : GameAndManagerSources()) {
        ++read;
        if (path == "team/ClubManager.cpp") continue;
        EXPECT_EQ(text.find("#include \"replay/"), std::string::npos) << path;
        for (const char* question : {"PlaysTheRealSeason", "ReplayManager()", "ReplayLeague()"})
            EXPECT_EQ(text.find(question), std::string::npos) << path << " asks " << question;
    }
    EXPECT_GT(read, 50);
}

// Where a replay club's manager makes a batting order or a depth chart, or
// keeps his men in a game to the positions they played, his answer is the
// whole of it: the builders of the team management fill what he leaves open
// by rating, the game gives the first open position where he picks none,
// and neither they nor the manager's questions name a step of his rule (the
// men's shares of the club's games at each position, the starters chosen by
// them, the chances of the men who spell them, the order of real times up a
// game, the positions the men on hand leave uncovered), so that a reader
// finds each of those rules whole in the replay.
TEST(ReplayRules, NoSourceOfTheGameOrTheManagerTakesAStepOfHowAReplayClubPlacesItsMen) {
    const char* const steps[] = {"CPositionShares",    "RealPositionShares", "ChooseStartersByRealShares",
                                 "SpellingChances",    "OrderByRealTimesUp", "PositionsLeftUncovered",
                                 "FieldSpots"};
    int read = 0;
    for (const auto& [path, text] : SourcesOf({"game", "team", "data"})) {
        ++read;
        for (const char* step : steps) EXPECT_EQ(text.find(step), std::string::npos) << path << " takes " << step;
    }
    EXPECT_GT(read, 80);
}

// Where a game checks a replayed fielder for an error, it asks the club's
// manager for the league's judge of its fielders, and the replay's rule of
// how a replayed year's fielders err is whole in the replay: no source of
// the game, the team management or the manager's questions reads a man's
// line of the year, his games where it stands, the league's percentage of
// a spot, a spot's share of its year's chances, or the share of errors that
// come behind the play, nor asks whether the league judges by the year's
// lines; the replay's judge does all of it.
TEST(ReplayRules, NoSourceOfTheGameOrTheManagerTakesAStepOfHowAReplayedYearsFieldersErr) {
    const char* const steps[] = {"LineOfTheYear",      "GamesThisSeason",         "m_leaguePct",
                                 "m_errorsAChance",    "FumbleYearsErrorsAGame",  "BehindThePlayAnErrorFewer",
                                 "JudgesFieldingByTheYearsLines"};
    int read = 0;
    for (const auto& [path, text] : SourcesOf({"game", "team", "data"})) {
        ++read;
        for (const char* step : steps) EXPECT_EQ(text.find(step), std::string::npos) << path << " takes " << step;
    }
    EXPECT_GT(read, 80);
    int judges = 0;
    for (const auto& [path, text] : SourcesOf({"replay"}))
        if (text.find("LineOfTheYear") != std::string::npos && text.find("BehindThePlayAnErrorFewer") != std::string::npos)
            ++judges;
    EXPECT_EQ(judges, 1) << "the replay's judge of its fielders, in one place";
}

// Where the computer manager fills a rotation by its search, it asks the
// club's manager whether each man takes a turn, and the replay's rule of who
// takes a rotation's fifth turn (four starters rather than a man whose real
// season made no regular of him) is whole in the replay: no source of the
// game, the team management or the manager's questions asks whether a man
// counts as a regular beside the count of the turns taken, nor names that
// rule as its own.
TEST(ReplayRules, NoSourceOfTheGameOrTheManagerTakesAStepOfWhoTakesAReplayRotationsTurns) {
    const std::regex regularBesideTurns(R"(Regular\(.*\b(found|turns\w*)\b|\b(found|turns\w*)\b.*Regular\()");
    int read = 0;
    for (const auto& [path, text] : SourcesOf({"game", "team", "data"})) {
        ++read;
        std::istringstream lines(text);
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++number;
            EXPECT_FALSE(std::regex_search(line, regularBesideTurns)) << path << ":" << number << " " << line;
        }
        EXPECT_EQ(text.find("fifth turn"), std::string::npos) << path << " names the rule of the fifth turn";
    }
    EXPECT_GT(read, 80);
}

// Where the computer manager fills its closer's and setup men's slots, its
// middle relief, its rotation's first pass and a position's first pick, it
// asks the club's manager whom he picks first for a job; what makes a
// replayed man such a pick (his real season made a regular of him) is the
// replay's own: no source of the game, the team management or the manager's
// questions asks whether a man counts as a regular.
TEST(ReplayRules, NoSourceOfTheGameOrTheManagerAsksWhetherAReplayedManCountsAsARegular) {
    int read = 0;
    for (const auto& [path, text] : SourcesOf({"game", "team", "data"})) {
        ++read;
        EXPECT_EQ(text.find("CountsAsRegular"), std::string::npos) << path << " asks whether a man counts as a regular";
    }
    EXPECT_GT(read, 80);
}

// The replay is built beneath the areas that use it: League creation (setup)
// imports a real year and real players through it, the team management asks
// its manager and the rollover its rookies, and it reads the statistics
// database and keeps the real season's shape itself. None of its sources
// reaches back up into them, so that each reads its way down in one
// direction.
TEST(ReplayRules, TheReplayReachesIntoNoAreaThatUsesIt) {
    int read = 0;
    for (const auto& [path, text] : SourcesOf({"replay"})) {
        ++read;
        for (const char* above : {"setup/", "team/", "season/", "game/", "scorebook/"})
            EXPECT_EQ(text.find(std::string("#include \"") + above), std::string::npos) << path << " includes " << above;
    }
    EXPECT_GT(read, 10);
}

}  // namespace

