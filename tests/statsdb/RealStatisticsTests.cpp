#include <cstring>
#include <memory>

#include "data/League.h"
#include "replay/RealLines.h"
#include "tests/statsdb/StatsDbSupport.h"
#include "platform/crt/Random.h"
#include "ui/helpers/Helpers.h"

namespace {

CString Teams(const char* field) { return CString(field, static_cast<int>(strnlen(field, 15))); }

// The fixture loaded for 1961, and players parsed from it as the importers
// parse them.
class RealStatistics : public ::testing::Test {
protected:
    void SetUp() override {
        CStatsDatabaseFault fault;
        ASSERT_TRUE(ReadStatsDatabase(FixtureDatabase(), 1961, false, &fault)) << fault.file << " " << fault.line;
    }
    void TearDown() override { EmptyImportLines(); }

    static std::unique_ptr<CPlayer> Parse(const char* id, int year = 1961) {
        auto p = std::make_unique<CPlayer>();
        ParseFieldingLines(year, id, p.get());
        ParseBattingLines(year, id, p.get());
        ParsePitchingLines(year, id, p.get());
        return p;
    }
};

TEST_F(RealStatistics, BattersFromTheAwkwardLines) {
    struct Case {
        const char* id;
        int position, atBats, games, experience;
    } const cases[] = {
        {"fenwimi01", 5, 500, 140, 2},   // two teams: summed, the second line's "3"
        {"callawe01", 6, 590, 152, 8},   // "*S/1"
        {"dorseha01", 4, 540, 145, 3},   // "/*2"
        {"orrja01", 10, 0, 25, 1},       // empty position, steals without at-bats
        {"yorkbe01", 4, 340, 100, 4},    // quoted year and position
        {"KELLMAR01", 2, 395, 118, 6},   // lower-case line of the year, upper-case history
        {"Kellmar01", 2, 395, 118, 6},
        {"lindqge01", 7, 450, 130, 1},   // a team of no league: his statistics all the same
        {"ghostjo01", 0, 0, 0, 0},       // only in the master file
        {"", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto p = Parse(c.id);
        EXPECT_EQ(p->m_position, c.position);
        EXPECT_EQ(p->m_isPitcher, 0);
        EXPECT_EQ(p->m_referenceBatting.m_atBats, c.atBats);
        EXPECT_EQ(p->m_referenceBatting.m_games, c.games);
        EXPECT_EQ(p->m_experience, c.experience);
        EXPECT_EQ(p->m_referenceBattingVsLeft.m_atBats + p->m_referenceBattingVsRight.m_atBats, c.atBats);
    }
    auto orr = Parse("orrja01");
    EXPECT_EQ(orr->m_referenceBatting.m_stolenBases, 6);
    EXPECT_EQ(orr->m_referenceBattingVsLeft.m_atBats, 0);
}

TEST_F(RealStatistics, HistoryRowsByYearWithTheirTeams) {
    auto fenwick = Parse("fenwimi01");
    const CBattingHistoryRow* rows = fenwick->m_battingHistory;
    EXPECT_EQ(rows[0].m_year, 1958);
    EXPECT_EQ(rows[0].m_atBats, 330);
    EXPECT_EQ(rows[0].m_hits, 88);
    EXPECT_NEAR(rows[0].m_average, 88.0 / 330, 1e-12);
    EXPECT_NEAR(rows[0].m_onBasePct, (88.0 + 28) / (330 + 28), 1e-12);
    EXPECT_EQ(Teams(rows[0].m_teams), CString(" KC DET"));
    EXPECT_EQ(rows[1].m_year, 1960);
    EXPECT_EQ(Teams(rows[1].m_teams), CString(" DET"));
    EXPECT_EQ(rows[2].m_year, 0);

    // 27 earlier seasons in the window: the latest 25 are kept, oldest first.
    auto jessup = Parse("jessupa01");
    EXPECT_EQ(jessup->m_battingHistory[0].m_year, 1936);
    EXPECT_EQ(jessup->m_battingHistory[24].m_year, 1960);
    EXPECT_EQ(jessup->m_battingHistory[24].m_atBats, 90);
    EXPECT_EQ(jessup->m_experience, 25);
    EXPECT_EQ(jessup->m_referenceBatting.m_atBats, 80);
}

TEST_F(RealStatistics, PitchersInningsAndRoles) {
    struct Case {
        const char* id;
        int innings, thirds, games, role, experience, battingAtBats;
    } const cases[] = {
        {"mossde01", 201, 0, 33, 1, 9, 63},    // 100.333 and 100.666 for two teams
        {"eckhaje01", 201, 0, 33, 1, 4, 75},   // 201.000; batted too
        {"hartlbo01", 95, 2, 62, 3, 2, 0},     // pitching lines only
        {"pruitst01", 4, 1, 0, 2, 0, 0},       // innings without a game
        {"daltomi01", 150, 0, 40, 3, 5, 40},   // 15 saves: a closer whatever his starts
        {"upshaer01", 70, 0, 60, 2, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto p = Parse(c.id);
        const CSeasonPitching& s = p->m_referencePitching;
        EXPECT_EQ(p->m_isPitcher, 1);
        EXPECT_EQ(p->m_position, 1);
        EXPECT_EQ(s.m_innings, c.innings);
        EXPECT_EQ(s.m_thirds, c.thirds);
        EXPECT_EQ(s.m_games, c.games);
        EXPECT_EQ(p->m_pitcherRole, c.role);
        EXPECT_EQ(p->m_experience, c.experience);
        EXPECT_EQ(p->m_referenceBatting.m_atBats, c.battingAtBats);
        EXPECT_EQ(s.m_atBatsAgainst, 3 * c.innings + c.thirds + s.m_hits);
        EXPECT_EQ(s.m_battersFaced, s.m_atBatsAgainst + s.m_walks);
        EXPECT_EQ(p->m_referencePitchingVsLeft.m_atBatsAgainst + p->m_referencePitchingVsRight.m_atBatsAgainst, s.m_atBatsAgainst);
    }
    // 200.666 in a history line: 200 innings and two thirds.
    auto quinn = Parse("quinnra01");
    const CPitchingHistoryRow& last = quinn->m_pitchingHistory[6];
    EXPECT_EQ(last.m_year, 1960);
    EXPECT_EQ(last.m_innings, 200);
    EXPECT_EQ(last.m_thirds, 2);
    EXPECT_NEAR(last.m_era, 86 * 9 / (200 + 2 * 0.333333), 1e-9);
    EXPECT_EQ(Teams(last.m_teams), CString(" PHI"));
    EXPECT_EQ(last.m_homeRuns, 22);
}

TEST_F(RealStatistics, FieldingByPosition) {
    // 25 games at third with 10 PO, 5 A and 2 E: .882, taken as .900.
    auto ingram = Parse("ingraca01");
    EXPECT_EQ(ingram->m_referenceFielding[5].m_totalChances, 17);
    EXPECT_NEAR(ingram->m_referenceFielding[5].m_fieldingPct, 15.0 / 17, 1e-12);
    EXPECT_DOUBLE_EQ(ingram->m_positionFieldingPct[5], 0.9);
    EXPECT_NEAR(ingram->m_positionFieldingPct[3], 640.0 / 645, 1e-12);
    EXPECT_DOUBLE_EQ(ingram->m_positionFieldingPct[2], 0.93);  // no line at catcher
    // Two stints at one position are summed.
    auto moss = Parse("mossde01");
    EXPECT_EQ(moss->m_referenceFielding[1].m_games, 33);
    EXPECT_NEAR(moss->m_referenceFielding[1].m_fieldingPct, 36.0 / 37, 1e-12);
    // "OF" is center field; a code of no position goes to entry 0.
    auto gallo = Parse("gallola01");
    EXPECT_EQ(gallo->m_referenceFielding[8].m_games, 146);
    EXPECT_EQ(gallo->m_position, 8);
    auto voss = Parse("vossxx01");
    EXPECT_EQ(voss->m_referenceFielding[0].m_games, 2);
    // Only the import year's fielding is read.
    auto abbott = Parse("abbotcl01");
    EXPECT_EQ(abbott->m_referenceFielding[9].m_games, 148);
}

TEST_F(RealStatistics, SplitsTakeAThirdAgainstLeftHanders) {
    struct Case {
        int atBats, vsRight, vsLeft;
    } const cases[] = {{30, 20, 10}, {31, 21, 10}, {32, 21, 11}, {1, 1, 0}, {2, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atBats);
        EmptyImportLines();
        const CString line = "1,x01,1961,NY,A,10," + IntToText(c.atBats) + ",1,9,12,3,0,0,4,0,0,0,0,6,0,0,5,C";
        AddLines(g_importBattingLines, {line});
        auto p = Parse("x01");
        EXPECT_EQ(p->m_referenceBattingVsRight.m_atBats, c.vsRight);
        EXPECT_EQ(p->m_referenceBattingVsLeft.m_atBats, c.vsLeft);
        if (c.atBats >= 30) {
            EXPECT_EQ(p->m_referenceBattingVsRight.m_hits + p->m_referenceBattingVsLeft.m_hits, 9);
        }
    }
    // 150 at-bats at the plate and 250 against him: a pitcher.
    EmptyImportLines();
    AddLines(g_importBattingLines, {"1,y01,1961,NY,A,30,150,10,30,30,0,0,0,5,0,0,0,0,5,0,0,40,P"});
    AddLines(g_importPitchingLines, {"1,y01,1961,NY,A,5,5,30,10,1,0,0,60.000,70,30,5,20,40"});
    auto p = Parse("y01");
    EXPECT_EQ(p->m_referencePitching.m_atBatsAgainst, 250);
    EXPECT_EQ(p->m_isPitcher, 1);
    EXPECT_EQ(p->m_position, 1);
    // As many at-bats against as at the plate: still a batter.
    EmptyImportLines();
    AddLines(g_importBattingLines, {"1,z01,1961,NY,A,30,250,10,30,30,0,0,0,5,0,0,0,0,5,0,0,40,3"});
    AddLines(g_importPitchingLines, {"1,z01,1961,NY,A,5,5,30,10,1,0,0,60.000,70,30,5,20,40"});
    auto z = Parse("z01");
    EXPECT_EQ(z->m_isPitcher, 0);
    EXPECT_EQ(z->m_position, 5);
}

// A pitcher traded across the leagues: his year's work with the clubs of
// the league of the club he is placed with is kept apart from his year's,
// his lines with the other league's clubs left out (a line naming no league
// counts with it, as it does with his club); a man placed with no club has
// none told apart.
TEST_F(RealStatistics, APitchersLeagueWorkIsHisYearsLinesWithItsClubs) {
    struct Case {
        const char* team;
        const char* league;
        int clubGames, leagueGames, leagueStarts;
    } const cases[] = {
        {"CIN", "N", 32, 42, 3},
        {"PHI", "N", 12, 42, 3},
        {"NY", "A", 22, 22, 6},
        {"", "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.team << " " << c.league);
        EmptyImportLines();
        AddLines(g_importPitchingLines, {"1,t01,1961,NY,A,3,4,20,5,0,0,0,60.000,60,25,6,20,40",
                                         "2,t01,1961,CIN,N,2,2,30,0,0,0,5,45.000,40,15,4,15,35",
                                         "3,t01,1961,PHI,N,1,1,10,2,0,0,0,20.000,20,9,2,8,12",
                                         "4,t01,1961,,,0,0,2,1,0,0,0,5.000,5,2,0,2,3"});
        auto p = std::make_unique<CPlayer>();
        CImportPlacing placing;
        placing.team = c.team;
        placing.league = c.league;
        ParsePitchingLines(1961, "t01", p.get(), placing);
        EXPECT_EQ(p->m_referencePitching.m_games, 62);
        EXPECT_EQ(p->m_clubGames, c.clubGames);
        EXPECT_EQ(p->m_leagueGames, c.leagueGames);
        EXPECT_EQ(p->m_leagueStarts, c.leagueStarts);
    }
}

TEST_F(RealStatistics, NumbersStopAtTheirFieldsWidth) {
    EmptyImportLines();
    // An 1880s workhorse: more walks than a byte holds, in two stints.
    AddLines(g_importPitchingLines, {"1,w01,1884,BOS,N,30,20,50,50,50,5,0,500.000,450,150,10,200,300",
                                     "2,w01,1884,PRO,N,30,20,50,50,50,5,0,300.333,99999,150,10,200,99999999999"});
    AddLines(g_importBattingLines, {"1,w01,1884,BOS,N,300,70000,-4,50,50,0,0,0,5,0,0,0,0,300,400,0,5,P"});
    auto p = Parse("w01", 1884);
    const CSeasonPitching& s = p->m_referencePitching;
    EXPECT_EQ(s.m_walks, 400);   // 16 bits: room enough
    EXPECT_EQ(s.m_games, 100);
    EXPECT_EQ(s.m_completeGames, 100);
    EXPECT_EQ(s.m_earnedRuns, 255);
    EXPECT_EQ(s.m_hits, 65535);
    EXPECT_EQ(s.m_strikeouts, 65535);
    EXPECT_EQ(s.m_innings, 800);
    EXPECT_EQ(s.m_thirds, 1);
    EXPECT_EQ(s.m_atBatsAgainst, 65535);
    const CSeasonBatting& b = p->m_referenceBatting;
    EXPECT_EQ(b.m_games, 255);
    EXPECT_EQ(b.m_atBats, 65535);
    EXPECT_EQ(b.m_runs, 0);       // a negative count is none
    EXPECT_EQ(b.m_walks, 255);
    EXPECT_EQ(b.m_intentionalWalks, 255);
}

// The rookie family: his whole career from the league's year on goes into the
// history rows, and his overall ratings come from it.
TEST_F(RealStatistics, RookiesCarryTheirCareerFromTheFirstSeason) {
    CStatsDatabaseFault fault;
    ASSERT_TRUE(ReadStatsDatabase(FixtureDatabase(), 1961, true, &fault));
    CLeague league;
    league.m_year = 1961;
    CLeague* saved = g_league;
    g_league = &league;
    CrtSrand(5);
    auto p = std::make_unique<CPlayer>();
    ParseRookieFieldingLines("rourkte01", p.get());
    ParseRookieBattingLines("rourkte01", p.get());
    ParseRookiePitchingLines("rourkte01", p.get());
    g_league = saved;

    EXPECT_EQ(p->m_battingHistory[0].m_year, 1961);
    EXPECT_EQ(p->m_battingHistory[2].m_year, 1963);
    EXPECT_EQ(p->m_battingHistory[3].m_year, 0);
    EXPECT_EQ(p->m_referenceBatting.m_atBats, 420);
    EXPECT_EQ(p->m_position, 4);
    EXPECT_EQ(p->m_experience, 0);
    const double careerAverage = (118.0 + 170 + 175) / (420 + 580 + 600);
    const CBattingLine& overall = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
    EXPECT_GT(overall.m_average, careerAverage);
    EXPECT_LE(overall.m_average, careerAverage + 0.0101);
    EXPECT_EQ(overall.m_triples, static_cast<int>(15.0 / 1600 * 550));
    for (uint8_t level : p->m_pitchingLevels) EXPECT_EQ(level, 1);
    for (uint8_t level : p->m_battingLevels) EXPECT_GE(level, 1);
    // No fielding raise for a small sample in the rookie import.
    EXPECT_NEAR(p->m_positionFieldingPct[4], 630.0 / 645, 1e-12);
}

}  // namespace
