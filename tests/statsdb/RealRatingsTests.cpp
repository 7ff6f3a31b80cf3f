#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/Player.h"
#include "game/FieldingCheck.h"
#include "platform/crt/Random.h"
#include "replay/Rating.h"
#include "replay/RealLines.h"
#include "tests/statsdb/StatsDbSupport.h"
#include "ui/helpers/Helpers.h"

namespace {

using Player = std::unique_ptr<CPlayer>;

Player Batter(int atBats, int vsLeftAtBats, double vsLeft, double vsRight) {
    Player p = std::make_unique<CPlayer>();
    p->m_referenceBatting.m_atBats = static_cast<uint16_t>(atBats);
    p->m_referenceBattingVsLeft.m_atBats = static_cast<uint16_t>(vsLeftAtBats);
    p->m_referenceBattingVsRight.m_atBats = static_cast<uint16_t>(atBats - vsLeftAtBats);
    p->m_referenceBattingVsLeft.m_average = vsLeft;
    p->m_referenceBattingVsRight.m_average = vsRight;
    return p;
}

// A player read from one batting line and one pitching line of 1961.
Player FromLines(const char* batting, const char* pitching) {
    EmptyImportLines();
    if (*batting) AddLines(g_importBattingLines, {batting});
    if (*pitching) AddLines(g_importPitchingLines, {pitching});
    Player p = std::make_unique<CPlayer>();
    ParseBattingLines(1961, "x01", p.get());
    ParsePitchingLines(1961, "x01", p.get());
    EmptyImportLines();
    return p;
}

const CBattingLine& Bat(const Player& p, int block) { return p->m_battingRatings[block]; }
const CPitchingLine& Pitch(const Player& p, int block) { return p->m_pitchingRatings[block]; }

enum { ALL = CPlayer::RATINGS_OVERALL, LEFT = CPlayer::RATINGS_VS_LEFT, RIGHT = CPlayer::RATINGS_VS_RIGHT };

class RealRatings : public ::testing::Test {
protected:
    void SetUp() override { CrtSrand(11); }
};

TEST_F(RealRatings, BattingAveragesBySizeOfSeason) {
    struct Case {
        const char* what;
        int atBats, vsLeftAtBats;
        double vsLeft, vsRight;
        bool pitcher;
        double left, right, overall;  // expected; < 0 for a band checked below
    } const cases[] = {
        {"29 at-bats: steps", 29, 10, .250, .350, false, .240, .300, (2 * .300 + .240) / 3},
        {"29 at-bats, a pitcher", 29, 10, .100, .200, true, .080, .050, (2 * .050 + .080) / 3},
        {"90 at-bats, 60 against right", 90, 30, .320, .350, false, -1, .350, -1},
        {"a pitcher's .350", 100, 33, .350, .350, true, .270, .270, .350},
        {"over .450", 300, 100, .500, .460, false, .450, .450, .450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player p = Batter(c.atBats, c.vsLeftAtBats, c.vsLeft, c.vsRight);
        p->m_isPitcher = c.pitcher;
        DeriveRatingsFromStats(p.get());
        if (c.left >= 0) {
            EXPECT_NEAR(Bat(p, LEFT).m_average, c.left, 1e-12);
        }
        if (c.right >= 0) {
            EXPECT_NEAR(Bat(p, RIGHT).m_average, c.right, 1e-12);
        }
        if (c.overall >= 0) {
            EXPECT_NEAR(Bat(p, ALL).m_average, c.overall, 1e-12);
        }
    }
    // Fewer than 40 at-bats against left-handers: drawn again in a band.
    for (int seed = 1; seed <= 20; ++seed) {
        CrtSrand(seed);
        Player p = Batter(90, 30, .320, .350);
        DeriveRatingsFromStats(p.get());
        EXPECT_GE(Bat(p, LEFT).m_average, .281 - 1e-12);
        EXPECT_LE(Bat(p, LEFT).m_average, .300 + 1e-12);
    }
}

TEST_F(RealRatings, CountsPer550AtBatsWithCapsAndFloors) {
    // 600 at-bats (200 / 400), 6 HBP; 3 doubles in a 15 at-bat split would be no measure.
    Player p = Batter(600, 200, .250, .280);
    p->m_referenceBatting.m_hitByPitch = 6;
    p->m_referenceBattingVsLeft.m_doubles = 16;    // 44
    p->m_referenceBattingVsRight.m_doubles = 60;   // 82.5: over the cap of 50
    p->m_referenceBattingVsLeft.m_homeRuns = 0;    // 0: the floor, 1
    p->m_referenceBattingVsRight.m_homeRuns = 8;   // 11
    p->m_referenceBattingVsLeft.m_strikeouts = 50;  // 137.5 -> 138
    p->m_referenceBattingVsRight.m_strikeouts = 150;  // 206: over 160
    DeriveRatingsFromStats(p.get());
    EXPECT_EQ(Bat(p, LEFT).m_doubles, 44);
    EXPECT_EQ(Bat(p, RIGHT).m_doubles, 50);
    EXPECT_EQ(Bat(p, ALL).m_doubles, 48);
    EXPECT_EQ(Bat(p, LEFT).m_homeRuns, 1);
    EXPECT_EQ(Bat(p, RIGHT).m_homeRuns, 11);
    EXPECT_EQ(Bat(p, ALL).m_homeRuns, 8);
    EXPECT_EQ(Bat(p, LEFT).m_strikeouts, 138);
    EXPECT_EQ(Bat(p, RIGHT).m_strikeouts, 160);
    EXPECT_EQ(Bat(p, LEFT).m_triples, 1);
    for (int block : {ALL, LEFT, RIGHT}) EXPECT_EQ(Bat(p, block).m_hitByPitch, 6);
    for (int block : {LEFT, RIGHT}) EXPECT_EQ(Bat(p, block).m_walks, 30);

    Player small = Batter(60, 15, .250, .250);
    small->m_referenceBattingVsLeft.m_doubles = 3;
    DeriveRatingsFromStats(small.get());
    EXPECT_EQ(Bat(small, LEFT).m_doubles, 10);

    Player plunked = Batter(500, 167, .250, .250);
    plunked->m_referenceBatting.m_hitByPitch = 30;
    DeriveRatingsFromStats(plunked.get());
    for (int block : {ALL, LEFT, RIGHT}) EXPECT_EQ(Bat(plunked, block).m_hitByPitch, 30);
}

// Counts landing on an exact half per 550: triples and home runs are counts
// times 550, doubles and strikeouts rates times 550, and the two orders round
// apart (7 in 220 at-bats: 17.5 or 17.4999...).
TEST_F(RealRatings, ExactHalvesRoundByTheOrderOfEachRating) {
    struct Case {
        const char* what;
        uint8_t CBattingLine::*count;  // nullptr: the pitching home runs
        int value, expected;
    } const cases[] = {
        {"triples", &CBattingLine::m_triples, 7, 18},
        {"home runs", &CBattingLine::m_homeRuns, 23, 58},
        {"doubles", &CBattingLine::m_doubles, 7, 17},
        {"home runs allowed", nullptr, 7, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player p = Batter(660, 220, .250, .250);
        if (c.count) {
            p->m_referenceBattingVsLeft.*c.count = static_cast<uint8_t>(c.value);
            DeriveRatingsFromStats(p.get());
            EXPECT_EQ(Bat(p, LEFT).*c.count, c.expected);
        } else {
            p->m_isPitcher = 1;
            p->m_referencePitching.m_innings = 60;
            p->m_referencePitchingVsLeft.m_atBatsAgainst = 220;
            p->m_referencePitchingVsLeft.m_averageAgainst = .250;
            p->m_referencePitchingVsLeft.m_homeRuns = static_cast<uint8_t>(c.value);
            DeriveRatingsFromStats(p.get());
            EXPECT_EQ(Pitch(p, LEFT).m_homeRuns, c.expected);
        }
    }
}

TEST_F(RealRatings, WalksLeaveOutTheIntentionalOnesButNeverGoBelowNothing) {
    struct Case {
        const char* what;
        int walks, intentional, vsLeftWalks, vsRightWalks;
        int left, right;
    } const cases[] = {
        {"intentional walks equal to walks", 12, 12, 4, 8, 30, 30},
        {"more intentional walks than a split's walks", 60, 50, 5, 55, 30, 54},
        {"ordinary", 60, 6, 20, 40, 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player p = Batter(330, 110, .250, .250);
        p->m_referenceBatting.m_walks = static_cast<uint8_t>(c.walks);
        p->m_referenceBatting.m_intentionalWalks = static_cast<uint8_t>(c.intentional);
        p->m_referenceBattingVsLeft.m_walks = static_cast<uint8_t>(c.vsLeftWalks);
        p->m_referenceBattingVsRight.m_walks = static_cast<uint8_t>(c.vsRightWalks);
        DeriveRatingsFromStats(p.get());
        EXPECT_EQ(Bat(p, LEFT).m_walks, c.left);
        EXPECT_EQ(Bat(p, RIGHT).m_walks, c.right);
    }
}

TEST_F(RealRatings, PitchingBlocksBySizeOfSeason) {
    // Case A: 19 innings, a band.
    Player few = FromLines("", "1,x01,1961,NY,A,1,2,10,2,0,0,0,19.000,22,12,3,9,10");
    ASSERT_EQ(few->m_isPitcher, 1);
    DeriveRatingsFromStats(few.get());
    for (int block : {ALL, LEFT, RIGHT}) {
        EXPECT_GE(Pitch(few, block).m_averageAgainst, .281 - 1e-12);
        EXPECT_LE(Pitch(few, block).m_averageAgainst, .380 + 1e-12);
        EXPECT_EQ(Pitch(few, block).m_doubles, 30);
        EXPECT_EQ(Pitch(few, block).m_averageAgainst, Pitch(few, ALL).m_averageAgainst);
    }

    // Case B: 20 innings and more, from his splits, and an overall block
    // that his levels are read from.
    Player measured = FromLines("", "1,x01,1961,NY,A,14,12,32,30,8,2,0,200.000,195,88,19,66,120");
    DeriveRatingsFromStats(measured.get());
    const CPitchingLine& right = Pitch(measured, RIGHT);
    const CPitchingLine& left = Pitch(measured, LEFT);
    EXPECT_NEAR(right.m_averageAgainst, measured->m_referencePitchingVsRight.m_averageAgainst, 1e-12);
    EXPECT_EQ(right.m_doubles, 26);
    EXPECT_EQ(right.m_homeRuns, RoundHalfUp(measured->m_referencePitchingVsRight.m_homeRuns * 550.0 / measured->m_referencePitchingVsRight.m_atBatsAgainst));
    EXPECT_EQ(left.m_hitBatsmen, 4);
    EXPECT_EQ(left.m_wildPitches, 4);
    EXPECT_EQ(left.m_balks, 1);
    EXPECT_EQ(right.m_balks, 1);
    const CPitchingLine& overall = Pitch(measured, ALL);
    EXPECT_NEAR(overall.m_averageAgainst, (left.m_averageAgainst + 2 * right.m_averageAgainst) / 3, 1e-12);
    EXPECT_GT(overall.m_strikeouts, 0);
    EXPECT_GT(overall.m_walks, 0);
    EXPECT_EQ(overall.m_hitBatsmen, 4);
    measured->ComputeRatingLevels();
    for (uint8_t level : measured->m_pitchingLevels) {
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 5);
    }

    // Case C: a batter who never pitched.
    Player batter = Batter(400, 133, .250, .250);
    DeriveRatingsFromStats(batter.get());
    for (int block : {ALL, LEFT, RIGHT}) {
        EXPECT_DOUBLE_EQ(Pitch(batter, block).m_averageAgainst, .400);
        EXPECT_EQ(Pitch(batter, block).m_walks, 130);
        EXPECT_EQ(Pitch(batter, block).m_strikeouts, 20);
    }
}

// Pitchers rated while the import knows the year's league: a season too
// small to measure stands as far from its league as the fixed band from the
// late 1990s, and every pitcher's hits are made of his league's doubles and
// triples. Forty pitchers of each kind, one after the other.
TEST_F(RealRatings, PitchersOfAYearAllowItsLeaguesMixOfHits) {
    struct Case {
        const char* what;
        int year;
        const char* league;  // the year's batting: AB, H, 2B, 3B, HR, BB, SO of the whole league
        int homeRunsLow, homeRunsHigh;  // a small season's rating per 550 at-bats against
        double averageLow, averageHigh;
    } const cases[] = {
        // 1998: the band as it stands.
        {"late 1990s", 1998, "165000,43890,8600,880,5000,16500,31845", 21, 30, .281, .380},
        // 1900: .279 with .131 doubles, .056 triples and .023 home runs a hit;
        // the band's home runs fall to a fifth.
        {"dead ball", 1900, "10000,2790,365,156,64,800,700", 4, 6, .295, .399},
    };
    auto line = [](int year, const char* counts) {
        // AB, H, 2B, 3B, HR, BB, SO into their columns.
        int n[7] = {};
        sscanf(counts, "%d,%d,%d,%d,%d,%d,%d", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6]);
        char text[200];
        snprintf(text, sizeof text, "1,lg01,%d,ALL,N,140,%d,0,%d,0,%d,%d,%d,0,0,0,0,0,%d,0,0,%d,O", year, n[0], n[1], n[2],
                 n[3], n[4], n[5], n[6]);
        return std::string(text);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyImportLines();
        // Half the league in each of two lines, and a line of another year.
        const std::string year = line(c.year, c.league);
        AddLines(g_importBattingLines, {year.c_str(), year.c_str()});
        const std::string other = line(c.year - 1, "5000,2000,100,100,500,100,100");
        AddLines(g_importBattingLines, {other.c_str()});
        g_importLeagueSeason = LeagueSeasonOfLines(c.year);
        const CLeagueSeason& league = g_importLeagueSeason;
        ASSERT_TRUE(league.IsKnown());
        const double doublesPerHit = static_cast<double>(league.doubles) / league.hits;
        const double triplesPerHit = static_cast<double>(league.triples) / league.hits;
        EXPECT_EQ(league.atBats, 2LL * std::stoi(c.league)) << "the other year's line is no part of it";

        const char* small = "1,x01,%d,NY,A,1,2,10,2,0,0,0,12.000,16,9,1,6,3";
        const char* measured = "1,x01,%d,NY,A,14,12,32,30,8,2,0,250.000,260,88,6,66,80";
        for (const char* pitching : {small, measured}) {
            SCOPED_TRACE(pitching == small ? "12 innings" : "250 innings");
            double hits = 0, doubles = 0, triples = 0;
            for (int k = 0; k < 40; ++k) {
                char text[100];
                snprintf(text, sizeof text, pitching, c.year);
                Player p = std::make_unique<CPlayer>();
                AddLines(g_importPitchingLines, {text});
                ParsePitchingLines(c.year, "x01", p.get());
                g_importPitchingLines.DeleteAll();
                DeriveRatingsFromStats(p.get());
                for (int block : {LEFT, RIGHT}) {
                    const CPitchingLine& rating = Pitch(p, block);
                    hits += rating.m_averageAgainst * 550;
                    doubles += rating.m_doubles;
                    triples += rating.m_triples;
                    if (pitching != small) continue;
                    EXPECT_GE(rating.m_homeRuns, c.homeRunsLow);
                    EXPECT_LE(rating.m_homeRuns, c.homeRunsHigh);
                    EXPECT_GE(rating.m_averageAgainst, c.averageLow - 1e-9);
                    EXPECT_LE(rating.m_averageAgainst, c.averageHigh + 1e-9);
                }
            }
            // Doubles are the league's to the rounding of a count; triples
            // spread from two thirds to four thirds of the league's.
            EXPECT_NEAR(doubles / hits, doublesPerHit, 0.03 * doublesPerHit);
            EXPECT_NEAR(triples / hits, triplesPerHit, 0.1 * triplesPerHit);
        }
    }
    g_importLeagueSeason = CLeagueSeason();
    EmptyImportLines();
}

// A league whose lines keep no count of the runners caught takes the share
// of their tries the runners of the nearest year that counts them were
// caught on: that year's leagues that count them together, and both years
// where one before and one after are as near; in a database where no year
// counts them, the first counting league's (1912's American League, 43 %).
// A league that counts them takes none.
TEST_F(RealRatings, ALeagueOfNoCountOfTheCaughtTakesTheNearestCountingYearsShare) {
    struct Runners {
        int year;
        const char* league;
        long long steals, caught;
    };
    struct Case {
        const char* what;
        int year;
        const char* league;
        std::vector<Runners> database;
        double share;
    } const cases[] = {
        {"a later year", 1902, nullptr, {{1902, "N", 300, 0}, {1912, "A", 60, 40}, {1920, "A", 50, 50}}, .4},
        {"two as near", 1912, nullptr, {{1912, "N", 300, 0}, {1910, "A", 70, 30}, {1914, "A", 50, 50}}, .4},
        {"its other league", 1912, "N", {{1912, "N", 300, 0}, {1912, "A", 57, 43}, {1911, "A", 10, 90}}, .43},
        {"its leagues that count", 1931, "N", {{1931, "N", 300, 0}, {1931, "A", 60, 40}, {1931, "X", 40, 10}}, 1.0 / 3},
        {"its own count", 1912, "A", {{1912, "N", 300, 0}, {1912, "A", 57, 43}}, 0},
        {"no year counts", 1902, nullptr, {{1902, "N", 300, 0}, {1912, "A", 60, 0}}, .43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyImportLines();
        std::vector<std::string> lines;
        for (const Runners& r : c.database) {
            g_importRunners[{r.year, r.league}] = {r.steals, r.caught};
            char text[200];
            snprintf(text, sizeof text, "1,lg01,%d,ALL,%s,140,5000,0,1300,0,0,0,0,0,0,0,%lld,%lld,0,0,0,0,O", r.year, r.league,
                     r.steals, r.caught);
            lines.push_back(text);
        }
        for (const std::string& line : lines) AddLines(g_importBattingLines, {line.c_str()});
        EXPECT_NEAR(LeagueSeasonOfLines(c.year, c.league).eraCaughtShare, c.share, 1e-9);
    }
    EmptyImportLines();
}

TEST_F(RealRatings, PitchersDurationsAndRoles) {
    struct Case {
        const char* what;
        const char* pitching;
        int role, starter, reliever;
    } const cases[] = {
        {"200 innings in 30 starts of 32 games", "1,x01,1961,NY,A,14,12,32,30,8,2,0,200.000,195,88,19,66,120", 1, 4, 3},
        {"70 innings in 60 games", "1,x01,1961,NY,A,5,4,60,0,0,0,8,70.000,62,25,6,25,55", 2, 0, 3},
        {"innings without a game", "1,x01,1961,NY,A,0,0,0,0,0,0,0,4.333,5,2,1,3,2", 2, 0, 5},
        {"15 saves and many starts", "1,x01,1961,NY,A,8,6,40,25,3,0,15,150.000,140,60,14,50,100", 1, 2, 3},
        {"12 saves in relief", "1,x01,1961,NY,A,3,3,50,1,0,0,12,60.000,50,20,5,20,50", 3, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player p = FromLines("", c.pitching);
        DeriveRatingsFromStats(p.get());
        DeriveSecondaryRatingsFromStats(p.get(), 1);
        EXPECT_EQ(p->m_pitcherRole, c.role);
        EXPECT_EQ(p->m_starterStamina, c.starter);
        EXPECT_EQ(p->m_relieverStamina, c.reliever);
        EXPECT_EQ(p->m_position, 1);
        EXPECT_EQ(p->m_groundballPct, 57);
        EXPECT_EQ(p->m_mostHitsInGame, 2);
        EXPECT_EQ(p->m_gameBestsSnapshot[4], p->m_mostWalksAllowedInGame);
        EXPECT_GE(p->m_uniformNumber, 1);
    }
    Player starter = FromLines("", cases[0].pitching);
    DeriveSecondaryRatingsFromStats(starter.get(), 0);
    EXPECT_NEAR(starter->m_referencePitching.m_inningsPerStart, 6.6, 1e-12);
    EXPECT_EQ(starter->m_realLifeRegular, 1);
}

TEST_F(RealRatings, BattersRunningAndFielding) {
    struct Case {
        const char* what;
        int atBats, steals, caught;
        int speed, stealing;
    } const cases[] = {
        {"40 steals, 10 caught in 500 at-bats", 500, 40, 10, 5, 4},
        {"steals without an at-bat", 0, 6, 1, 5, 5},
        {"neither", 0, 0, 0, 1, 1},
        {"two steals", 500, 2, 0, 1, 1},
        {"half caught", 550, 13, 13, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player p = Batter(c.atBats, c.atBats / 3, .250, .250);
        p->m_referenceBatting.m_stolenBases = static_cast<uint8_t>(c.steals);
        p->m_referenceBatting.m_caughtStealing = static_cast<uint8_t>(c.caught);
        p->m_position = 6;
        p->m_referenceFielding[6].m_fieldingPct = .961;
        DeriveRatingsFromStats(p.get());
        DeriveSecondaryRatingsFromStats(p.get(), 1);
        EXPECT_EQ(p->m_speed, c.speed);
        EXPECT_EQ(p->m_stealing, c.stealing);
        EXPECT_DOUBLE_EQ(p->m_positionFieldingPct[6], .961);
        EXPECT_GE(p->m_positionRatings[6], 1);
        EXPECT_EQ(p->m_position, 6);
    }

    // Outfielders of the general outfield letter go left, center, right in turn.
    g_nextOutfieldPosition = 7;
    const int expected[] = {7, 8, 9, 7};
    for (int given : expected) {
        Player p = Batter(400, 133, .250, .250);
        p->m_position = 8;
        p->m_referenceFielding[8].m_fieldingPct = .985;
        DeriveSecondaryRatingsFromStats(p.get(), 1);
        EXPECT_EQ(p->m_position, given);
        EXPECT_DOUBLE_EQ(p->m_positionFieldingPct[given], .985);
        for (int position = 7; position <= 9; ++position) EXPECT_GE(p->m_positionRatings[position], 1);
    }
    // Not in the single import.
    Player single = Batter(400, 133, .250, .250);
    single->m_position = 8;
    DeriveSecondaryRatingsFromStats(single.get(), 0);
    EXPECT_EQ(single->m_position, 8);
    EXPECT_EQ(g_nextOutfieldPosition, 8);
}

// A runner keeps the share of his tries to steal that he made good on, taken
// with five tries at his league's share (700 of 1000 made good), by which a
// replay plays his steals; a year that kept no count of the caught leaves
// it unknown, and his stealing grade plays.
TEST_F(RealRatings, ARunnerKeepsTheShareOfHisTriesHeMadeGood) {
    struct Case {
        const char* what;
        int year, leagueCaught, steals, caught;
        int kept;  // 1 + the hundredths; 0 none
    } const cases[] = {
        {"109 steals, 22 caught", 1987, 300, 109, 22, 1 + 83},
        {"3 steals, none caught", 1987, 300, 3, 0, 1 + 81},
        {"2 steals, 6 caught", 1987, 300, 2, 6, 1 + 42},
        {"no tries", 1987, 300, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyImportLines();
        char text[200];
        snprintf(text, sizeof text, "1,lg01,%d,ALL,N,140,5000,0,1300,0,200,40,100,0,0,0,700,%d,400,0,0,800,O", c.year,
                 c.leagueCaught);
        AddLines(g_importBattingLines, {text});
        g_importLeagueSeason = LeagueSeasonOfLines(c.year);
        ASSERT_TRUE(g_importLeagueSeason.IsKnown());
        Player p = Batter(550, 150, .270, .270);
        p->m_referenceBatting.m_stolenBases = static_cast<uint8_t>(c.steals);
        p->m_referenceBatting.m_caughtStealing = static_cast<uint8_t>(c.caught);
        p->m_position = 7;
        DeriveRatingsFromStats(p.get());
        DeriveSecondaryRatingsFromStats(p.get(), 1);
        EXPECT_EQ(p->m_realStealSuccess, c.kept);
        EXPECT_EQ(RealStealSuccessPct(p.get()), c.kept - 1);
    }
    // A year that kept no count of the caught: a runner made good on the
    // share that runners of his pace made good on in the years that counted
    // them, about the nearest counted year's (none here: two in five caught).
    // The league stole 700 bases on 2,800 times on first, a quarter a time;
    // the runner reached first 96 times.
    struct Paced {
        const char* what;
        int steals, timesOnFirst;
        int kept;
    } const paced[] = {
        {"half the league's pace", 12, 96, 1 + 45},
        {"the league's pace", 24, 96, 1 + 55},
        {"twice its pace", 48, 96, 1 + 64},
        {"three times its pace", 72, 96, 1 + 69},
        {"steals without a time on first", 5, 0, 1 + 85},
        {"no steals", 0, 96, 0},
    };
    for (const Paced& c : paced) {
        SCOPED_TRACE(c.what);
        EmptyImportLines();
        AddLines(g_importBattingLines, {"1,lg01,1908,ALL,N,140,9000,0,2400,0,200,40,100,0,0,0,700,0,740,0,0,800,O"});
        g_importLeagueSeason = LeagueSeasonOfLines(1908);
        ASSERT_TRUE(g_importLeagueSeason.IsKnown());
        Player p = Batter(550, 150, .270, .270);
        p->m_referenceBatting.m_hits = static_cast<uint16_t>(c.timesOnFirst - 20 * (c.timesOnFirst > 0));
        p->m_referenceBatting.m_walks = static_cast<uint8_t>(20 * (c.timesOnFirst > 0));
        p->m_referenceBatting.m_stolenBases = static_cast<uint8_t>(c.steals);
        p->m_position = 7;
        DeriveRatingsFromStats(p.get());
        DeriveSecondaryRatingsFromStats(p.get(), 1);
        EXPECT_EQ(p->m_realStealSuccess, c.kept);
        // He tried as often as his steals at that share make.
        if (c.kept > 0 && c.timesOnFirst > 0) {
            EXPECT_NEAR(RealStealTriesATimeOnFirst(p.get()), c.steals / ((c.kept - 1) / 100.0) / c.timesOnFirst, .01);
        }
    }
    // A byte no import keeps, as a damaged file holds it, is no share.
    Player damaged = Batter(550, 150, .270, .270);
    damaged->m_realStealSuccess = 180;
    EXPECT_EQ(RealStealSuccessPct(damaged.get()), -1);
    g_importLeagueSeason = CLeagueSeason();
    EmptyImportLines();
}

// A fielding percentage measured on part of a season stands for that part
// only: over a season's chances at the position (the league's chances there
// in a game, over the most games one man played there) a man makes his own
// errors and, on the chances he did not have, his league's there (the three
// outfield spots and the general outfield as one). A whole season's chances
// are his own measure; a league not known leaves the line's own.
TEST_F(RealRatings, AFieldingPercentageStandsForItsShareOfASeason) {
    EmptyImportLines();
    // Shortstops of 1961: two regulars, a man of forty games at .885, one of
    // ten games with nine errors on fifty-two; outfielders of a general
    // outfield line and of their own spots.
    AddLines(g_importFieldingLines, {
        "1,reg01,SS,1961,BOS,A,150,260,450,28,90",  // 738 chances
        "1,reg02,SS,1961,NY,A,150,266,470,24,95",   // 760
        "1,x01,SS,1961,NY,A,40,70,107,23,20",       // 200 at .885
        "1,x01,2B,1961,NY,A,20,40,50,4,10",         // the league's only second baseman
        "1,x02,SS,1961,BOS,A,10,18,25,9,3",         // 52
        "1,x02,LF,1961,BOS,A,12,20,1,3,0",          // 24 in left
        "1,reg03,OF,1961,BOS,A,150,330,10,6,2",
        "1,reg04,CF,1961,NY,A,150,400,12,8,3",
        "1,reg05,RF,1961,NY,A,63,100,7,3,1",
        "1,x02,SS,1960,PHI,N,160,200,300,90,40",    // another year's
    });
    g_importLeagueSeason = LeagueSeasonOfLines(1961);
    const CLeagueSeason& league = g_importLeagueSeason;
    const double shortstops = 1 - 84 / 1750.0;
    const double outfield = 1 - 20 / 900.0;
    EXPECT_NEAR(league.FieldingPct(6), shortstops, 1e-12);
    EXPECT_NEAR(league.FieldingPct(7), outfield, 1e-12);
    EXPECT_EQ(league.FieldingPct(2), 0.0) << "no catcher's line";
    // Five chances a game at short, 2.4 in the outfield; 150 games.
    EXPECT_NEAR(league.SeasonChances(6), 750, 1e-9);
    EXPECT_NEAR(league.SeasonChances(9), 360, 1e-9);
    EXPECT_EQ(league.SeasonChances(2), 0.0);

    // The errors a rating makes over a season's chances there.
    auto seasonErrors = [&](double rating, int position) { return (1 - rating) * league.SeasonChances(position); };
    struct Case {
        const char* what;
        int position, chances, errors;
        double expectedErrors;  // over a season there; < 0: his own percentage
    } const cases[] = {
        {"a season at short", 6, 750, 40, -1},
        {"more than a season", 6, 900, 40, -1},
        {"forty games at short at .885", 6, 200, 23, 23 + 550 * (1 - shortstops)},
        {"ten games at short, nine errors", 6, 52, 9, 9 + 698 * (1 - shortstops)},
        {"no chance at short", 6, 0, 0, 750 * (1 - shortstops)},
        {"a few chances in center", 8, 30, 6, 6 + 330 * (1 - outfield)},
        {"a few at catcher, the league had none", 2, 30, 6, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFieldingLine line;
        line.m_totalChances = static_cast<uint16_t>(c.chances);
        line.m_errors = static_cast<uint8_t>(c.errors);
        line.m_fieldingPct = c.chances > 0 ? 1 - static_cast<double>(c.errors) / c.chances : 0;
        const double rating = FieldingPctRating(line, c.position);
        if (c.expectedErrors < 0)
            EXPECT_NEAR(rating, line.m_fieldingPct, 1e-12);
        else
            EXPECT_NEAR(seasonErrors(rating, c.position), c.expectedErrors, 1e-9);
    }
    // The man of forty games at .885 played every day at short: under fifty
    // errors, not the 86 of his measure.
    CFieldingLine forty;
    forty.m_totalChances = 200;
    forty.m_fieldingPct = .885;
    EXPECT_LT(seasonErrors(FieldingPctRating(forty, 6), 6), 50);
    EXPECT_GT(seasonErrors(.885, 6), 86);

    // The import of a man's lines rates each of his positions so.
    Player p = Batter(35, 12, .200, .200);
    ParseFieldingLines(1961, "x02", p.get());
    p->m_position = 6;
    DeriveSecondaryRatingsFromStats(p.get(), 1);
    EXPECT_NEAR(seasonErrors(p->m_positionFieldingPct[6], 6), 9 + 698 * (1 - shortstops), 1e-9) << "his own position";
    EXPECT_NEAR(seasonErrors(p->m_positionFieldingPct[7], 7), 3 + 336 * (1 - outfield), 1e-9);
    EXPECT_DOUBLE_EQ(p->m_positionFieldingPct[2], 0.93) << "no line: the default";
    Player second = Batter(150, 50, .230, .230);
    ParseFieldingLines(1961, "x01", second.get());
    EXPECT_NEAR(second->m_positionFieldingPct[4], 90 / 94.0, 1e-12) << "a season's chances at second";

    g_importLeagueSeason = CLeagueSeason();
    CFieldingLine few;
    few.m_totalChances = 52;
    few.m_fieldingPct = 43 / 52.0;
    EXPECT_DOUBLE_EQ(FieldingPctRating(few, 6), 43 / 52.0) << "no league known";
    EmptyImportLines();
}

// A batter's rates measured on part of a season count for their share of a
// season, his league's for the rest: a man of 67 at-bats and ten home runs
// does not hit eighty-two in 550, nor a man of three at-bats and a home run
// whatever the band draws for him; a regular's season is his own, and so is
// a part-timer's when his league is not known.
TEST_F(RealRatings, ABattersRatesStandForTheirShareOfASeason) {
    // The league of the year: 165,000 at-bats, .266, 5,000 home runs (16.7
    // in 550), its most games of one line 160 (a season: 496 at-bats).
    const char* league = "1,lg01,1998,ALL,N,160,165000,0,43890,0,8600,880,5000,0,0,0,0,0,16500,0,0,31845,O";
    const double leagueHomeRuns = 5000 * 550 / 165000.0;
    const double season = 3.1 * 160;
    struct Case {
        const char* what;
        const char* batting;  // his line: G, AB, R, H, TB, 2B, 3B, HR ...
        int atBats, homeRuns;
        bool leagueKnown;
    } const cases[] = {
        {"a regular of 560 at-bats and forty home runs", "1,x01,1998,NY,A,155,560,100,160,320,30,2,40,110,0,5,5,2,60,5,4,120,O", 560, 40, true},
        {"a man of 67 at-bats and ten home runs", "1,x01,1998,NY,A,27,67,18,25,58,6,0,9,23,0,1,0,0,5,0,1,12,O", 67, 9, true},
        {"the same man, his league not known", "1,x01,1998,NY,A,27,67,18,25,58,6,0,9,23,0,1,0,0,5,0,1,12,O", 67, 9, false},
        {"a man of three at-bats and a home run", "1,x01,1998,NY,A,2,3,1,2,5,0,0,1,1,0,0,0,0,0,0,0,1,O", 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyImportLines();
        AddLines(g_importBattingLines, {league, c.batting});
        g_importLeagueSeason = c.leagueKnown ? LeagueSeasonOfLines(1998) : CLeagueSeason();
        Player p = std::make_unique<CPlayer>();
        ParseBattingLines(1998, "x01", p.get());
        ASSERT_EQ(p->m_referenceBatting.m_atBats, c.atBats);
        DeriveRatingsFromStats(p.get());
        const double measured = c.homeRuns * 550.0 / c.atBats;
        const double share = std::min(1.0, c.atBats / season);
        const double expected = !c.leagueKnown ? std::min(measured, 90.0) : c.atBats < 30 ? leagueHomeRuns
                                                                                           : leagueHomeRuns + share * (measured - leagueHomeRuns);
        // The splits round apart; a small season's band adds its few at-bats' share.
        EXPECT_NEAR(Bat(p, ALL).m_homeRuns, expected, c.atBats < 30 ? 1.5 : 3) << "measured " << measured;
        if (c.leagueKnown && c.atBats == 67) {
            EXPECT_NEAR(Bat(p, ALL).m_average, .266 + share * (25.0 / 67 - .266), 0.02);
        }
    }
    g_importLeagueSeason = CLeagueSeason();
    EmptyImportLines();
}

// An outfielder whose batting line names left or right field plays there and
// can play the other outfield spots, as one of the general outfield can: he
// is rated at all three. His fielding percentage is his own spot's, or the
// general outfield's when the database keeps only that line.
TEST_F(RealRatings, EveryOutfielderIsRatedAtAllThreeOutfieldSpots) {
    struct Case {
        const char* what;
        int letter;             // the position the batting file gave
        uint8_t spread;         // the importer's flag
        int ownChances;         // at that position; the general outfield line has 300
        int position;           // where he plays
        double fieldingPct;     // there
    } const cases[] = {
        {"left field, general outfield line only", 7, 1, 0, 7, .950},
        {"right field, with his own line", 9, 1, 200, 9, .970},
        {"right field in the single import", 9, 0, 0, 9, .950},
        {"general outfield in the single import", 8, 0, 300, 8, .950},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_nextOutfieldPosition = 8;
        Player p = Batter(400, 133, .250, .250);
        p->m_position = static_cast<int16_t>(c.letter);
        CFieldingLine& outfield = p->m_referenceFielding[8];
        outfield.m_totalChances = 300;
        outfield.m_fieldingPct = .950;
        if (c.letter != 8 && c.ownChances > 0) {
            p->m_referenceFielding[c.letter].m_totalChances = static_cast<uint16_t>(c.ownChances);
            p->m_referenceFielding[c.letter].m_fieldingPct = .970;
        }
        DeriveSecondaryRatingsFromStats(p.get(), c.spread);
        EXPECT_EQ(p->m_position, c.position);
        EXPECT_DOUBLE_EQ(p->m_positionFieldingPct[c.position], c.fieldingPct);
        for (int position = 7; position <= 9; ++position) EXPECT_GE(p->m_positionRatings[position], 1) << position;
        EXPECT_GE(p->m_outfieldArm, 1);
        EXPECT_EQ(g_nextOutfieldPosition, 8) << "only the general outfield letter is spread";
    }
    // A left fielder of no fielding line in a year whose fielding is not
    // known keeps the default the fielding lines gave a man of none, and
    // does not field at nothing.
    ASSERT_LE(g_importLeagueSeason.FieldingPct(7), 0);
    Player none = Batter(400, 133, .250, .250);
    none->m_position = 7;
    for (int position = 1; position <= 9; ++position) none->m_positionFieldingPct[position] = 0.93;
    DeriveSecondaryRatingsFromStats(none.get(), 1);
    EXPECT_DOUBLE_EQ(none->m_positionFieldingPct[7], 0.93);
}

// A replayed man's outfield arm is his line's: the grade whose throws give
// his outfield assists a game, about 0.019 runners an outfield game a grade,
// a line of few games taken with twenty more at the middle grade's. Every
// man of an outfield line has one, an infielder or a pitcher who played
// there too; a man of none keeps his. Drawn at random 1 to 5, a dead-ball
// regular of 25 assists threw as often as one of 2.
TEST_F(RealRatings, AnOutfieldersArmIsTheOneHisAssistsAGameGive) {
    struct Case {
        const char* what;
        int position;  // his own
        bool pitcher;
        int games[3], assists[3];  // in left, centre and right field
        int arm;                   // expected
        double clubRunners = 1;    // the runners his club let on over the league's
    } const cases[] = {
        {"a dead-ball regular of 25 assists", 8, false, {0, 140, 0}, {0, 25, 0}, 5},
        {"a regular of 14 in 150 games", 9, false, {0, 0, 150}, {0, 0, 14}, 5},
        {"a regular of 8 in 150 games", 7, false, {150, 0, 0}, {8, 0, 0}, 3},
        {"a regular of 2 in 150 games", 8, false, {0, 150, 0}, {0, 2, 0}, 1},
        {"spread over the spots, 12 in 150", 7, false, {60, 40, 50}, {5, 3, 4}, 4},
        {"5 games and none: few games say little", 9, false, {0, 0, 5}, {0, 0, 0}, 2},
        {"an infielder of 30 games out there, 6 assists", 5, false, {30, 0, 0}, {6, 0, 0}, 5},
        {"a pitcher of 96 games in centre, 14 assists", 1, true, {0, 96, 0}, {0, 14, 0}, 5},
        {"an infielder of no outfield line keeps his", 4, false, {0, 0, 0}, {0, 0, 0}, 0},
        {"14 in 150 behind a staff that let on a quarter more runners", 9, false, {0, 0, 150}, {0, 0, 14}, 4, 1.25},
        {"8 in 150 behind one that let on a quarter fewer", 7, false, {150, 0, 0}, {8, 0, 0}, 4, .75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_nextOutfieldPosition = 8;
        Player p = Batter(500, 166, .250, .250);
        p->m_position = static_cast<int16_t>(c.position);
        p->m_isPitcher = c.pitcher;
        for (int spot = 0; spot < 3; ++spot) {
            if (c.games[spot] == 0) continue;
            CFieldingLine& line = p->m_referenceFielding[7 + spot];
            line.m_games = static_cast<uint16_t>(c.games[spot]);
            line.m_assists = static_cast<uint16_t>(c.assists[spot]);
            line.m_putouts = static_cast<uint16_t>(2 * c.games[spot]);
            line.m_totalChances = static_cast<uint16_t>(line.m_putouts + line.m_assists);
            line.m_fieldingPct = 1;
        }
        g_importLeagueSeason.clubRunners = c.clubRunners;
        DeriveRatingsFromStats(p.get());
        DeriveSecondaryRatingsFromStats(p.get(), 0);
        EXPECT_EQ(static_cast<int>(p->m_outfieldArm), c.arm);
    }
    g_importLeagueSeason = CLeagueSeason();
}

// The runners a club's pitchers let on base a game (hits but home runs, and
// walks, over their starts) against those of its league's clubs together:
// each league apart, a club of another year left out.
TEST_F(RealRatings, AClubsRunnersStandOverItsLeagues) {
    EmptyImportLines();
    // stint,playerID,yearID,teamID,lgID,W,L,G,GS,CG,SHO,SV,IP,H,ER,HR,BB,SO
    AddLines(g_importPitchingLines, {
                                        "1,a01,1961,AAA,A,10,10,30,30,10,1,0,250,300,90,20,80,100",
                                        "1,a02,1961,AAA,A,5,5,20,20,5,0,0,150,150,50,10,40,60",
                                        "1,b01,1961,BBB,A,10,10,50,50,10,1,0,400,300,90,30,50,100",
                                        "1,c01,1961,CCC,N,10,10,40,40,10,1,0,300,330,90,30,100,100",
                                        "1,d01,1960,DDD,A,10,10,40,40,10,1,0,300,900,90,0,900,100",
                                    });
    const auto over = ClubRunnersOverTheLeagues(1961);
    EmptyImportLines();
    // A's clubs: 540 runners in 50 starts and 320 in 50, 8.6 a game together.
    ASSERT_EQ(over.size(), 3u);
    EXPECT_NEAR(over.at({"AAA", "A"}), 10.8 / 8.6, 1e-12);
    EXPECT_NEAR(over.at({"BBB", "A"}), 6.4 / 8.6, 1e-12);
    EXPECT_NEAR(over.at({"CCC", "N"}), 1, 1e-12);
}

// A man is rated wherever he really played, not at his own position alone:
// at each position of a fielding line of his year a range, and the fielding
// percentage that line gives by the rules of his own position; a line of
// the whole outfield stands for its three spots. Nowhere else.
TEST_F(RealRatings, AManIsRatedAtEveryPositionOfAFieldingLineOfHisYear) {
    struct Case {
        const char* what;
        const char* batting;                       // his line (the position letter last)
        std::initializer_list<const char*> fielding;
        std::vector<int> rated;                    // positions 2..9 rated above 0
        int pctAt;                                  // a position other than his own...
        int chances, errors;                        // ...and what its line holds
    } const cases[] = {
        {"a second baseman of three infield positions", "1,x01,1961,NY,A,90,300,30,80,100,12,2,2,30,0,0,0,0,20,0,0,30,2",
         {"1,x01,2B,1961,NY,A,40,90,110,6,20", "1,x01,3B,1961,NY,A,30,25,60,5,5", "1,x01,SS,1961,NY,A,20,30,55,3,8"},
         {4, 5, 6}, 5, 90, 5},
        {"an infielder of a line of the whole outfield", "1,x01,1961,NY,A,90,300,30,80,100,12,2,2,30,0,0,0,0,20,0,0,30,S",
         {"1,x01,SS,1961,NY,A,70,120,200,12,30", "1,x01,OF,1961,NY,A,10,18,1,1,0"},
         {6, 7, 8, 9}, 9, 20, 1},
        {"an infielder of a game in left field", "1,x01,1961,NY,A,90,300,30,80,100,12,2,2,30,0,0,0,0,20,0,0,30,3",
         {"1,x01,3B,1961,NY,A,85,70,180,10,12", "1,x01,LF,1961,NY,A,3,4,0,0,0"},
         {5, 7}, 7, 4, 0},
        {"an outfielder who played first base", "1,x01,1961,NY,A,120,450,60,130,200,20,4,12,70,0,0,0,0,40,0,0,60,L",
         {"1,x01,LF,1961,NY,A,90,170,6,4,1", "1,x01,1B,1961,NY,A,25,220,15,3,20"},
         {3, 7, 8, 9}, 3, 238, 3},
        {"a designated hitter who played first base", "1,x01,1961,NY,A,120,450,60,130,200,20,4,12,70,0,0,0,0,40,0,0,60,D",
         {"1,x01,1B,1961,NY,A,20,170,12,2,15"}, {3}, 3, 184, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyImportLines();
        AddLines(g_importBattingLines, {c.batting});
        for (const char* line : c.fielding) AddLines(g_importFieldingLines, {line});
        g_importLeagueSeason = LeagueSeasonOfLines(1961);
        g_nextOutfieldPosition = 7;
        Player p = std::make_unique<CPlayer>();
        ParseFieldingLines(1961, "x01", p.get());
        ParseBattingLines(1961, "x01", p.get());
        DeriveRatingsFromStats(p.get());
        DeriveSecondaryRatingsFromStats(p.get(), 1);
        for (int position = 2; position <= 9; ++position) {
            const bool expected = std::find(c.rated.begin(), c.rated.end(), position) != c.rated.end();
            EXPECT_EQ(p->m_positionRatings[position] > 0, expected) << "position " << position;
        }
        CFieldingLine line;
        line.m_totalChances = static_cast<uint16_t>(c.chances);
        line.m_errors = static_cast<uint8_t>(c.errors);
        line.m_fieldingPct = 1 - static_cast<double>(c.errors) / c.chances;
        EXPECT_NEAR(p->m_positionFieldingPct[c.pctAt], FieldingPctRating(line, c.pctAt), 1e-12);
    }
    g_importLeagueSeason = CLeagueSeason();
    EmptyImportLines();
}

}  // namespace

// Two leagues of one year that hit apart, a league of many home runs beside
// one of few (as in 1902), and the game, which sets a batter against a
// pitcher over the rate of all the year's clubs. Two men of one league meet
// as their league hit, whichever league it is: a batter of five times his
// league's rate against a pitcher who allows three times it gives fifteen
// times it, to the rounding of the counts per 550 at-bats.
TEST_F(RealRatings, MenOfOneOfTwoLeaguesMeetAsTheirLeagueHit) {
    EmptyImportLines();
    // AB, H, 2B, 3B, HR, BB, SO of each league's batting.
    AddLines(g_importBattingLines, {"1,lga,1902,ALL,A,140,38000,0,10450,0,1400,500,260,0,0,0,0,0,2800,0,0,2800,O",
                                    "1,lgn,1902,ALL,N,140,38000,0,9850,0,1100,450,95,0,0,0,0,0,2600,0,0,3400,O"});
    const CLeagueRates all = RatesPerAtBat(LeagueSeasonOfLines(1902));
    ASSERT_NEAR(all.homeRuns, 355.0 / 76000, 1e-12);
    for (const char* code : {"A", "N"}) {
        SCOPED_TRACE(code);
        const CLeagueRates own = RatesPerAtBat(LeagueSeasonOfLines(1902, code));
        Player batter = std::make_unique<CPlayer>(), pitcher = std::make_unique<CPlayer>();
        pitcher->m_isPitcher = 1;
        for (CBattingLine& b : batter->m_battingRatings) b.m_average = own.hits * 1.2;
        for (CPitchingLine& p : pitcher->m_pitchingRatings) p.m_averageAgainst = own.hits * 1.1;
        // Each count: the batter at so many times his league's rate, the
        // pitcher at so many times it (counts of 20 and more); then, once
        // moved, what the two make when they meet, to half a count either
        // way as the counts were first set and as they were moved.
        auto set = [&](auto batting, auto pitching, double CLeagueRates::*rate, int batterTimes, int pitcherTimes) {
            for (CBattingLine& b : batter->m_battingRatings)
                b.*batting = static_cast<std::remove_reference_t<decltype(b.*batting)>>(
                    RoundHalfUp(own.*rate * batterTimes * 550));
            for (CPitchingLine& p : pitcher->m_pitchingRatings)
                p.*pitching = static_cast<std::remove_reference_t<decltype(p.*pitching)>>(
                    RoundHalfUp(own.*rate * pitcherTimes * 550));
        };
        struct Before {
            int batting, pitching;
        };
        std::vector<Before> before;
        auto keep = [&](auto batting, auto pitching) {
            before.push_back({Bat(batter, ALL).*batting, Pitch(pitcher, ALL).*pitching});
        };
        auto check = [&](const char* what, auto batting, auto pitching, double CLeagueRates::*rate, int times,
                         const Before& first) {
            for (int block : {ALL, LEFT, RIGHT}) {
                const double b = Bat(batter, block).*batting, p = Pitch(pitcher, block).*pitching;
                const double met = b * p / 550.0 / 550 / (all.*rate);
                const double expected = times * (own.*rate);
                const double rounding = 0.5 / first.batting + 0.5 / first.pitching + 0.5 / b + 0.5 / p;
                EXPECT_NEAR(met, expected, rounding * expected) << what;
            }
        };
        set(&CBattingLine::m_doubles, &CPitchingLine::m_doubles, &CLeagueRates::doubles, 5, 3);
        set(&CBattingLine::m_triples, &CPitchingLine::m_triples, &CLeagueRates::triples, 5, 3);
        set(&CBattingLine::m_homeRuns, &CPitchingLine::m_homeRuns, &CLeagueRates::homeRuns, 15, 9);
        set(&CBattingLine::m_walks, &CPitchingLine::m_walks, &CLeagueRates::walks, 5, 3);
        set(&CBattingLine::m_strikeouts, &CPitchingLine::m_strikeouts, &CLeagueRates::strikeouts, 5, 3);
        keep(&CBattingLine::m_doubles, &CPitchingLine::m_doubles);
        keep(&CBattingLine::m_triples, &CPitchingLine::m_triples);
        keep(&CBattingLine::m_homeRuns, &CPitchingLine::m_homeRuns);
        keep(&CBattingLine::m_walks, &CPitchingLine::m_walks);
        keep(&CBattingLine::m_strikeouts, &CPitchingLine::m_strikeouts);
        // A batter's pitching blocks are no league's, and stay as they are.
        const CPitchingLine standIn = batter->m_pitchingRatings[ALL];
        RateAmongAllClubs(batter.get(), own, own, all);
        RateAmongAllClubs(pitcher.get(), own, own, all);
        EXPECT_EQ(batter->m_pitchingRatings[ALL].m_homeRuns, standIn.m_homeRuns);
        EXPECT_EQ(batter->m_pitchingRatings[ALL].m_averageAgainst, standIn.m_averageAgainst);
        for (int block : {ALL, LEFT, RIGHT})
            EXPECT_NEAR(Bat(batter, block).m_average * Pitch(pitcher, block).m_averageAgainst / all.hits,
                        1.32 * own.hits, 1e-9);
        check("doubles", &CBattingLine::m_doubles, &CPitchingLine::m_doubles, &CLeagueRates::doubles, 15, before[0]);
        check("triples", &CBattingLine::m_triples, &CPitchingLine::m_triples, &CLeagueRates::triples, 15, before[1]);
        check("home runs", &CBattingLine::m_homeRuns, &CPitchingLine::m_homeRuns, &CLeagueRates::homeRuns, 135,
              before[2]);
        check("walks", &CBattingLine::m_walks, &CPitchingLine::m_walks, &CLeagueRates::walks, 15, before[3]);
        check("strikeouts", &CBattingLine::m_strikeouts, &CPitchingLine::m_strikeouts, &CLeagueRates::strikeouts, 15,
              before[4]);
    }
    // A year of one league: nothing moves.
    Player alone = std::make_unique<CPlayer>();
    for (CBattingLine& b : alone->m_battingRatings) {
        b.m_average = .280;
        b.m_homeRuns = 7;
    }
    RateAmongAllClubs(alone.get(), all, all, all);
    EXPECT_EQ(Bat(alone, ALL).m_average, .280);
    EXPECT_EQ(Bat(alone, ALL).m_homeRuns, 7);
    EmptyImportLines();
}

// The databases keep no splits against left- and right-handers: the import
// shares a season's counts out to them, a whole count to each side. A man's
// rate against either hand is his season's: his one home run of a season
// does not fall whole to the side of two thirds of his at-bats, to hit half
// again his rate there and none on the other side.
TEST_F(RealRatings, ASeasonSharedOutToItsSplitsKeepsItsRateOnBothSides) {
    struct Case {
        const char* batting;  // AB and HR of the line
        int atBats, homeRuns;
    } const cases[] = {
        {"1,x01,1961,NY,A,140,500,60,130,170,20,4,1,50,2,3,4,2,40,0,1,60,S", 500, 1},
        {"1,x01,1961,NY,A,140,500,60,130,170,20,4,2,50,2,3,4,2,40,0,1,60,S", 500, 2},
        {"1,x01,1961,NY,A,140,510,60,130,170,20,4,4,50,2,3,4,2,40,0,1,60,S", 510, 4},
        {"1,x01,1961,NY,A,120,450,60,130,170,20,4,1,50,2,3,4,2,40,0,1,60,S", 450, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.batting);
        Player p = FromLines(c.batting, "");
        DeriveRatingsFromStats(p.get());
        const int season = RoundHalfUp(c.homeRuns * 550.0 / c.atBats);
        EXPECT_EQ(Bat(p, LEFT).m_homeRuns, season);
        EXPECT_EQ(Bat(p, RIGHT).m_homeRuns, season);
    }
    // A pitcher of one home run in 200 innings: at his season's rate against
    // either hand, not none against left-handers.
    Player pitcher = FromLines("", "1,x01,1961,NY,A,14,12,32,30,8,2,0,200.000,195,88,1,66,120");
    DeriveRatingsFromStats(pitcher.get());
    const int season = RoundHalfUp(550.0 / pitcher->m_referencePitching.m_atBatsAgainst);
    EXPECT_EQ(Pitch(pitcher, LEFT).m_homeRuns, season);
    EXPECT_EQ(Pitch(pitcher, RIGHT).m_homeRuns, season);
}

// The floor of a batter who hit no home run, and the home runs of a pitcher's
// few at-bats, stand for the late 1990s' in the league of his year: in a
// league of a home run in 200 at-bats they are none, as his season says,
// not about a league's share; in a league of the late 1990s' rate they are
// the one and two of the late 1990s.
TEST_F(RealRatings, HomeRunsOfNoneOrFewAtBatsFollowTheLeagueOfTheYear) {
    struct Case {
        const char* what;
        const char* league;  // the year's batting of all clubs
        int none, pitcher;   // the batter's rating, the pitcher's of few at-bats
    } const cases[] = {
        {"dead ball", "1,lga,1961,ALL,A,140,76000,0,20000,0,2500,950,355,0,0,0,0,0,5400,0,0,6200,O", 0, 0},
        {"late 1990s", "1,lga,1961,ALL,A,140,76000,0,20000,0,2500,950,2303,0,0,0,0,0,5400,0,0,6200,O", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyImportLines();
        AddLines(g_importBattingLines, {c.league});
        g_importLeagueSeason = LeagueSeasonOfLines(1961);
        EmptyImportLines();
        AddLines(g_importBattingLines, {"1,x01,1961,NY,A,150,560,60,150,190,20,4,0,50,2,3,4,2,40,0,1,60,S"});
        Player batter = std::make_unique<CPlayer>();
        ParseBattingLines(1961, "x01", batter.get());
        DeriveRatingsFromStats(batter.get());
        for (int block : {ALL, LEFT, RIGHT}) EXPECT_EQ(Bat(batter, block).m_homeRuns, c.none);
        EmptyImportLines();
        AddLines(g_importBattingLines, {"1,x01,1961,NY,A,30,20,1,3,3,0,0,0,1,2,0,0,0,1,0,0,9,P"});
        AddLines(g_importPitchingLines, {"1,x01,1961,NY,A,14,12,32,30,8,2,0,200.000,195,88,19,66,120"});
        Player pitcher = std::make_unique<CPlayer>();
        ParseBattingLines(1961, "x01", pitcher.get());
        ParsePitchingLines(1961, "x01", pitcher.get());
        DeriveRatingsFromStats(pitcher.get());
        EXPECT_EQ(Bat(pitcher, ALL).m_homeRuns, c.pitcher);
    }
    g_importLeagueSeason = CLeagueSeason();
    EmptyImportLines();
}

// A pitching line keeps no at-bats against: the import takes a pitcher's from
// his outs and hits as the league's at-bats and half its sacrifices stand to
// its pitchers' outs and hits, and his average against from them. A league whose
// pitching lines are not loaded leaves his outs and hits to stand.
TEST_F(RealRatings, APitchersAtBatsAgainstStandToHisOutsAndHitsAsTheLeaguesDo) {
    // AB 75000 and SH 2500 at bat; 60000 outs and 20000 hits on the mound.
    const char* batting = "1,lga,1961,ALL,A,140,75000,0,20000,0,2500,950,800,0,2500,0,0,0,5400,0,0,6200,O";
    const char* pitching = "1,lgp,1961,ALL,A,80,80,800,160,50,10,40,20000.000,20000,8000,800,5400,6200";
    struct Case {
        const char* what;
        bool pitchingLoaded;
        int atBatsAgainst;  // of his 600 outs and 195 hits
    } const cases[] = {
        {"the league's lines", true, 758},  // 795 x 76250 / 80000
        {"no pitching lines", false, 795},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyImportLines();
        AddLines(g_importBattingLines, {batting});
        if (c.pitchingLoaded) AddLines(g_importPitchingLines, {pitching});
        g_importLeagueSeason = LeagueSeasonOfLines(1961);
        EmptyImportLines();
        AddLines(g_importPitchingLines, {"1,x01,1961,NY,A,14,12,32,30,8,2,0,200.000,195,88,19,66,120"});
        Player p = std::make_unique<CPlayer>();
        p->m_isPitcher = 1;
        ParsePitchingLines(1961, "x01", p.get());
        EXPECT_EQ(p->m_referencePitching.m_atBatsAgainst, c.atBatsAgainst);
        EXPECT_EQ(p->m_referencePitching.m_battersFaced, c.atBatsAgainst + 66);
        DeriveRatingsFromStats(p.get());
        EXPECT_NEAR(Pitch(p, ALL).m_averageAgainst, 195.0 / c.atBatsAgainst, 0.0005);
    }
    g_importLeagueSeason = CLeagueSeason();
    EmptyImportLines();
}

// The game's managers walk men intentionally on top of a pitcher's rating.
// A year that counts intentional walks gives his others; one whose lines
// count none (before 1955) gives them all, and his rating leaves out the
// share a league gave intentionally in the years that count them.
TEST_F(RealRatings, APitchersWalksLeaveOutTheIntentionalOnesHisYearDidNotCount) {
    const char* pitching = "1,x01,1961,NY,A,14,12,32,30,8,2,0,250.000,240,88,6,90,80";
    int walks[2][3] = {};
    for (int counted = 0; counted < 2; ++counted) {
        EmptyImportLines();
        // The year's batting of all clubs, with its intentional walks or none.
        AddLines(g_importBattingLines, {counted ? "1,lga,1961,ALL,A,140,76000,0,20000,0,2500,950,800,0,0,0,0,0,5400,400,0,6200,O"
                                                : "1,lga,1961,ALL,A,140,76000,0,20000,0,2500,950,800,0,0,0,0,0,5400,,0,6200,O"});
        g_importLeagueSeason = LeagueSeasonOfLines(1961);
        EmptyImportLines();
        AddLines(g_importPitchingLines, {pitching});
        Player p = std::make_unique<CPlayer>();
        p->m_isPitcher = 1;
        ParsePitchingLines(1961, "x01", p.get());
        DeriveRatingsFromStats(p.get());
        for (int block : {ALL, LEFT, RIGHT}) walks[counted][block] = Pitch(p, block).m_walks;
    }
    for (int block : {ALL, LEFT, RIGHT}) {
        ASSERT_GT(walks[1][block], 20);
        EXPECT_NEAR(walks[0][block], 0.91 * walks[1][block], 0.6) << block;
    }
    g_importLeagueSeason = CLeagueSeason();
    EmptyImportLines();
}

// The game errs in the infield and on the mound on 1029 - 1000 f of a
// thousand of the plays its check sees (1024 at second base), so the errors
// of two men of one position stand as those numbers do. A replayed man's
// percentage keeps his real errors' ratio to another's at every infield
// position: a .920 shortstop errs 8 times to a .970 one's 3 as he did, not
// 109 to 59; the catcher's and the outfield's, which err as their
// percentage says, and a percentage of 1 or none known stay as they are.
TEST_F(RealRatings, AReplayedInfieldersErrorsStandToAnothersAsHisRealOnesDo) {
    auto checked = [](double pct, int position) { return (position == 4 ? 1.024 : 1.029) - pct; };
    struct Case {
        int position;
        double worse, better;
    } const cases[] = {{1, .900, .960}, {3, .975, .992}, {4, .930, .982}, {5, .880, .955}, {6, .920, .970}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        const double worse = PlayedFieldingPct(c.worse, c.position);
        const double better = PlayedFieldingPct(c.better, c.position);
        EXPECT_LT(worse, c.worse);
        EXPECT_NEAR(checked(worse, c.position) / checked(better, c.position), (1 - c.worse) / (1 - c.better), 1e-9);
    }
    for (int position : {2, 7, 8, 9}) EXPECT_DOUBLE_EQ(PlayedFieldingPct(.950, position), .950) << position;
    for (int position = 1; position <= 9; ++position) {
        EXPECT_DOUBLE_EQ(PlayedFieldingPct(1.0, position), 1.0) << position;
        EXPECT_DOUBLE_EQ(PlayedFieldingPct(0.0, position), 0.0) << position;
    }
}
