#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "players/Development.h"
#include "players/PlayerGeneration.h"
#include "players/TalentBounds.h"
#include "tests/players/PlayersTestSupport.h"

namespace {

class DevelopmentTest : public PlayerInLeagueTest {
protected:
    // A batter of talent 3 everywhere with every rating inside its band.
    void SetUp() override {
        PlayerInLeagueTest::SetUp();
        for (uint8_t& level : player.m_battingLevels) level = 3;
        for (CBattingLine& b : player.m_battingRatings) {
            b.m_atBats = 550;
            b.m_hits = 151;
            b.m_average = 151 / 550.0;
            b.m_doubles = 27;
            b.m_triples = 4;
            b.m_homeRuns = 20;
            b.m_walks = 60;
            b.m_strikeouts = 100;
        }
        player.m_position = 6;
        player.m_positionRatings[6] = 3;
        player.m_speed = 3;
        player.m_stealing = 3;
        player.m_injuryProneness = 1;
    }
    // The draws of a week of an established batter whose ratings lie in
    // their bands, up to the decline draws.
    static std::vector<int> CatchUpDraws() { return std::vector<int>(12, ANY); }
    // A rookie made of man at an age, with a talent level of a type and the
    // type's rating (hits per 550 at-bats for the average) in every block.
    static CPlayer RookieOf(const CPlayer& man, bool pitching, int type, uint8_t level, double from, int age) {
        CPlayer rookie = man;
        rookie.m_age = age;
        (pitching ? rookie.m_pitchingLevels : rookie.m_battingLevels)[TalentIndex(type)] = level;
        for (CBattingLine& b : rookie.m_battingRatings) {
            if (type == 1) b.m_hits = static_cast<uint16_t>(std::lround(from)), b.m_average = from / 550;
            if (type == 4) b.m_homeRuns = static_cast<uint8_t>(from);
            if (type == 5) b.m_walks = static_cast<uint8_t>(from);
            if (type == 6) b.m_strikeouts = static_cast<uint16_t>(from);
        }
        for (CPitchingLine& b : rookie.m_pitchingRatings) {
            if (type == 1) b.m_hits = static_cast<uint16_t>(std::lround(from)), b.m_averageAgainst = from / 550;
            if (type == 6) b.m_strikeouts = static_cast<uint16_t>(from);
        }
        return rookie;
    }
    // A man's overall rating of a type on that scale.
    static double Rated(const CPlayer& man, bool pitching, int type) {
        const CBattingLine& b = man.m_battingRatings[CPlayer::RATINGS_OVERALL];
        const CPitchingLine& q = man.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
        const double rated[2][7] = {{0, b.m_average * 550, double(b.m_doubles), double(b.m_triples), double(b.m_homeRuns),
                                     double(b.m_walks), double(b.m_strikeouts)},
                                    {0, q.m_averageAgainst * 550, double(q.m_doubles), double(q.m_triples),
                                     double(q.m_homeRuns), double(q.m_walks), double(q.m_strikeouts)}};
        return rated[pitching][type];
    }
    // The league's first pitcher; none in a league of none.
    static CPlayer* FirstPitcher() {
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            if (g_allPlayers[i]->m_isPitcher) return g_allPlayers[i];
        return nullptr;
    }
};

TEST_F(DevelopmentTest, ThirtyFiveYearOldDeclinesOnlyOnTwoSevens) {
    player.m_age = 35;
    std::vector<int> script = CatchUpDraws();
    script.insert(script.end(), {RawFor(7, 7), RawFor(7, 7)});  // declines
    script.push_back(ANY);                                       // improvement coin
    for (int type = 1; type <= 6; ++type) script.insert(script.end(), {ANY, TAILS});  // no type worsened
    script.push_back(RawFor(15, 1));                             // the decline event
    script.push_back(HEADS);                                     // speed is lowered
    script.push_back(RawFor(15, 5));                             // fielding at short
    script.insert(script.end(), {ANY, ANY, ANY, ANY});
    ScriptRandomValues(script);
    DevelopBatter(&player, team);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(player.m_speed, 2);
    EXPECT_EQ(player.m_injuryProneness, 2);
    EXPECT_EQ(NewsLines(), "1   Joe Smith speed drops to D ...\n");
}

TEST_F(DevelopmentTest, ThirtyFiveYearOldWithASevenAndASixDoesNotDecline) {
    player.m_age = 35;
    std::vector<int> script = CatchUpDraws();
    script.insert(script.end(), {RawFor(7, 7), RawFor(7, 6)});
    script.push_back(HEADS);                              // improvement branch
    script.push_back(TAILS);                              // its coin; older than 25 anyway
    for (int type = 1; type <= 6; ++type) script.push_back(ANY);
    script.insert(script.end(), {ANY, ANY, ANY, ANY, ANY, ANY});  // two range draws, speed, speed, talent x2
    ScriptRandomValues(script);
    DevelopBatter(&player, team);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(player.m_speed, 3);
    EXPECT_EQ(player.m_injuryProneness, 1);
}

TEST_F(DevelopmentTest, DecliningBatterWorsensHomeRunsAndThenWalksByThree) {
    player.m_age = 41;  // always declines
    // Ratings in the middle of wide bands so that every step passes.
    for (uint8_t& level : player.m_battingLevels) level = 3;
    std::vector<int> script = CatchUpDraws();
    script.insert(script.end(), {ANY, ANY});  // decline draws (41: always)
    script.push_back(HEADS);                  // coin: but he declines
    script.insert(script.end(), {ANY, TAILS, ANY, TAILS, ANY, TAILS});  // types 1..3 left alone
    script.push_back(RawFor(5, 1));           // type 4 worsened with 3
    script.push_back(RawFor(7, 6));           // its amount stays
    script.push_back(RawFor(2, 1));           // its own adjustment: 3 - 0
    script.push_back(RawFor(5, 1));           // type 5 worsened with 3
    script.insert(script.end(), {ANY, TAILS});  // type 6 left alone
    script.push_back(RawFor(15, 2));          // no decline event: the range draws follow
    script.insert(script.end(), {ANY, ANY, ANY, ANY, ANY, ANY});
    ScriptRandomValues(script);
    DevelopBatter(&player, team);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(player.m_battingRatings[1].m_homeRuns, 17);
    EXPECT_EQ(player.m_battingRatings[2].m_walks, 57);
    EXPECT_EQ(player.m_battingRatings[1].m_doubles, 27);
}

TEST_F(DevelopmentTest, RangeEventsNeedMoreThanTenGames) {
    player.m_positionRatings[2] = 3;
    player.m_seasonFielding[2].m_games = 11;
    player.m_positionRatings[6] = 2;
    player.m_seasonFielding[6].m_games = 10;
    player.m_positionRatings[7] = 2;
    player.m_positionRatings[8] = 1;
    player.m_positionFieldingPct[2] = 0.980;
    player.m_positionFieldingPct[6] = 0.960;
    player.m_positionFieldingPct[8] = 0.970;
    ScriptRandomValues({RawFor(15, 5), RawFor(15, 15), RawFor(15, 1)});
    LowerRangeRatings(&player, team);
    EXPECT_EQ(player.m_positionRatings[2], 2);
    EXPECT_EQ(player.m_positionRatings[6], 2);
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[2], 0.980 - 0.005);
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[6], 0.960 - 0.015);
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[8], 0.970);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    player.m_seasonFielding[6].m_games = 11;
    RaiseRangeRatings(&player, team);
    EXPECT_EQ(NewsLines(),
              "1   Joe Smith range at C  drops to D ...\n"
              "1   Joe Smith range at C  increases to C !\n"
              "1   Joe Smith range at SS increases to C !\n");
}

TEST_F(DevelopmentTest, RangeRiseRaisesTheFieldingPercentageAsTheDropLowersIt) {
    for (uint8_t& range : player.m_positionRatings) range = 0;
    player.m_positionRatings[2] = 3;
    player.m_seasonFielding[2].m_games = 11;
    player.m_positionRatings[6] = 2;
    player.m_positionRatings[8] = 1;
    player.m_positionFieldingPct[2] = 0.980;
    player.m_positionFieldingPct[6] = 0.995;
    player.m_positionFieldingPct[8] = 0.970;
    ScriptRandomValues({RawFor(15, 5), RawFor(15, 15)});
    RaiseRangeRatings(&player, team);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(player.m_positionRatings[2], 4);
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[2], 0.980 + 0.005);
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[6], 1.0);  // no better than perfect
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[8], 0.970);
}

// A man rated nothing at a position holds no fielding percentage there (the
// league builder gives none), and the drop of range once took its draw off
// nothing: a centre fielder of the built league read -.014 there, and the
// league was refused at its next reading. A man who comes to play such a
// position takes the percentage a generated man holds there, and a drop
// leaves none as it is and takes none below nothing.
TEST_F(DevelopmentTest, APositionWithoutAPercentageGainsTheUsualOneAndNoneFallsBelowNothing) {
    for (uint8_t& range : player.m_positionRatings) range = 0;
    for (double& pct : player.m_positionFieldingPct) pct = 0;
    player.m_positionRatings[8] = 0;  // comes to play centre field
    player.m_seasonFielding[8].m_games = 11;
    player.m_positionRatings[7] = 3;  // rated there, no percentage
    player.m_positionRatings[9] = 3;
    player.m_positionFieldingPct[9] = 0.980;
    ScriptRandomValues({RawFor(15, 5), RawFor(15, 5)});
    RaiseRangeRatings(&player, team);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(player.m_positionRatings[8], 1);
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[8], DefaultFieldingPct(8));
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[7], DefaultFieldingPct(7));
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[9], 0.985);

    player.m_positionFieldingPct[7] = 0.004;
    player.m_positionFieldingPct[8] = 0;
    player.m_positionRatings[8] = 2;
    player.m_seasonFielding[8].m_games = 0;
    ScriptRandomValues({RawFor(15, 15), RawFor(15, 15), RawFor(15, 15)});
    LowerRangeRatings(&player, team);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[7], 0.0);
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[8], 0.0);
    EXPECT_DOUBLE_EQ(player.m_positionFieldingPct[9], 0.970);
}

// A man in his prime gains at the field as often and as much as he loses:
// ten seasons of weeks leave his fielding percentage, over many men, where
// it stood. Only the drops of age may carry it down.
TEST_F(DevelopmentTest, APrimeMansFieldingPercentageWandersAboutTheOneHeWasMadeWith) {
    player.m_age = 29;
    player.m_positionFieldingPct[6] = 0.960;
    const CPlayer made = player;
    CrtSrand(11);
    constexpr int kMen = 2000;
    double moved = 0;
    for (int man = 0; man < kMen; ++man) {
        player = made;
        for (int week = 0; week < 260; ++week) DevelopBatter(&player, team);
        moved += player.m_positionFieldingPct[6] - 0.960;
    }
    // A drop of 8 thousandths every 600 weeks or so, unanswered, would move
    // it by some -0.0035; the men's own wandering moves the mean some 0.0002.
    EXPECT_NEAR(moved / kMen, 0.0, 0.0015);
}

TEST_F(DevelopmentTest, SpeedStealingAndDurationEvents) {
    player.m_speed = 1;
    ScriptRandomValues({HEADS});
    LowerSpeedOrStealing(&player, team);
    EXPECT_EQ(player.m_speed, 1);
    EXPECT_EQ(player.m_stealing, 3);
    ScriptRandomValues({TAILS});
    RaiseSpeedOrStealing(&player, team);
    EXPECT_EQ(player.m_stealing, 4);
    player.m_starterStamina = 1;
    player.m_relieverStamina = 3;
    LowerPitcherDuration(&player, team);
    EXPECT_EQ(player.m_relieverStamina, 2);
    player.m_pitcherRole = 1;
    RaisePitcherDuration(&player, team);
    EXPECT_EQ(player.m_starterStamina, 2);
    EXPECT_EQ(NewsLines(),
              "1   Joe Smith stealing ability raises to B ...\n"
              "1   Joe Smith duration drops to D ...\n"
              "1   Joe Smith duration raises to D ...\n");
}

// A man whose record carries no talent levels (a league made before men had
// them) is developed season after season: he takes levels, and his ratings
// stay within what a man of the weakest talent reaches, where bands of
// nothing would wear them down to nothing.
TEST_F(DevelopmentTest, AManWithoutTalentLevelsTakesThemAtHisDevelopmentAndKeepsHisRatings) {
    CPlayer* pitcher = FirstPitcher();
    ASSERT_NE(pitcher, nullptr);
    struct Case {
        const char* who;
        CPlayer* man;
        bool pitching;
    } const cases[] = {{"a batter", &player, false}, {"a pitcher", pitcher, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        uint8_t* levels = c.pitching ? c.man->m_pitchingLevels : c.man->m_battingLevels;
        std::fill(levels, levels + 6, 0);
        c.man->m_age = 27;
        CrtSrand(5);
        for (int season = 0; season < 4; ++season)
            for (int week = 0; week < 26; ++week) c.pitching ? DevelopPitcher(c.man, team) : DevelopBatter(c.man, team);
        c.man->ComputeRatingGrades();
        for (int t = 0; t < 6; ++t) EXPECT_TRUE(levels[t] >= 1 && levels[t] <= 5) << "level " << t << " is " << int(levels[t]);
        if (c.pitching) {
            const CPitchingLine& overall = c.man->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
            EXPECT_LE(overall.m_averageAgainst, PitcherRatingMax(1, 1) + 0.01);
            EXPECT_GE(overall.m_averageAgainst, PitcherRatingMin(1, 5) - 0.01);
        } else {
            const CBattingLine& overall = c.man->m_battingRatings[CPlayer::RATINGS_OVERALL];
            EXPECT_GE(overall.m_average, BatterRatingMin(1, 1) - 0.01);
            EXPECT_LE(overall.m_average, BatterRatingMax(1, 5) + 0.01);
        }
    }
}

// A real rookie of a league played on comes in rated by his first season,
// often a few weeks of it, with talent levels from his whole career. His
// development carries each rating to his career's rate within the band of
// his level, where it once stopped at the band's bottom: every home-run man
// of the top level stood at 32-34 a 550 at-bats however far his real career
// went, and the league lost its stars. A man of no known career (every man
// of a league not played on) still rises only to the bottom of his band.
TEST_F(DevelopmentTest, ARealRookieGrowsToHisCareersRatesWithinHisLevelsBand) {
    CPlayer* pitcher = FirstPitcher();
    ASSERT_NE(pitcher, nullptr);
    struct Case {
        const char* what;
        bool pitching;
        int type;  // of development
        uint8_t level;
        double from;  // hits per 550 at-bats for the average
        int career;   // -1 none known
        // Where the men's median must end: at the career, or a step short of
        // it as the weeks' drops take him below the aim he is held to.
        double lowest, highest;
        // The farthest past the career (above it, or below it where fewer
        // is better) that any of the men may end; none for no known career.
        // The few whose talent level moves hold to the career's rate moved
        // into their new band.
        double farthest;
    } const cases[] = {
        {"home runs of a slugger's career", false, 4, 5, 12, 42, 40, 43, 45},
        {"home runs of a level-5 man of no known career", false, 4, 5, 12, -1, 31, 36, -1},
        {"the average of a .335 career", false, 1, 4, 0.250 * 550, 184, 182, 185, 190},
        {"walks of a patient career", false, 5, 4, 40, 90, 88, 91, 98},
        {"strikeouts of a contact hitter's career", false, 6, 5, 100, 22, 21, 24, 19},
        {"an ace's strikeouts", true, 6, 5, 100, 190, 188, 191, 194},
        {"an ace's average against", true, 1, 5, 0.270 * 550, 102, 101, 104, 99},
    };
    const unsigned seed = static_cast<unsigned>(std::random_device{}());
    CrtSrand(seed);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
        CPlayer& man = c.pitching ? *pitcher : player;
        const CPlayer original = man;
        CPlayer rookie = RookieOf(man, c.pitching, c.type, c.level, c.from, 22);
        const int entry = TalentIndex(c.type);
        // The career of the one rate; the others know none.
        if (c.career >= 0) {
            double rates[6] = {-1, -1, -1, -1, -1, -1};
            rates[entry] = c.career;
            rookie.KeepCareerAims(c.pitching, rates);
        }
        // Nine seasons of weeks, from 22 to 31.
        constexpr int kMen = 60;
        std::vector<double> ends;
        for (int n = 0; n < kMen; ++n) {
            man = rookie;
            for (int season = 0; season < 9; ++season, ++man.m_age)
                for (int week = 0; week < 26; ++week) c.pitching ? DevelopPitcher(&man, team) : DevelopBatter(&man, team);
            ends.push_back(Rated(man, c.pitching, c.type));
        }
        man = original;
        std::sort(ends.begin(), ends.end());
        const double median = ends[ends.size() / 2];
        EXPECT_GE(median, c.lowest) << "from " << c.from << ", ends " << ends.front() << ".." << ends.back();
        EXPECT_LE(median, c.highest) << "from " << c.from << ", ends " << ends.front() << ".." << ends.back();
        if (c.career < 0) continue;
        const bool fewerIsBetter = c.pitching ? c.type != 6 : c.type == 6;
        if (fewerIsBetter) EXPECT_GE(ends.front(), c.farthest) << "from " << c.from << ", median " << median;
        else EXPECT_LE(ends.back(), c.farthest) << "from " << c.from << ", median " << median;
    }
}

// A real career's rate is its average, while its best seasons stood well
// past it: the real leaders of a year hit at their best seasons' rates in
// their peak years. A rookie whose best full seasons are known grows past his
// career's rate to theirs at his peak ages, past the band of his level where
// they stand there, and falls back after, his career's seasons averaging
// about his career's rate; he stood at his career's rate at every age, and
// the leaders of a league played on stood at their careers' averages.
TEST_F(DevelopmentTest, ARealRookieStandsAtHisBestSeasonsAtHisPeakAgesAndAtHisCareerOverIt) {
    CPlayer* pitcher = FirstPitcher();
    ASSERT_NE(pitcher, nullptr);
    struct Case {
        const char* what;
        bool pitching;
        int type;  // of development
        uint8_t level;
        double from;  // at 21; hits per 550 at-bats for the average
        int career, best;
    } const cases[] = {
        {"home runs of a slugger", false, 4, 4, 16, 30, 42},
        {"home runs of a top-level slugger", false, 4, 5, 20, 36, 48},
        {"an ace's strikeouts", true, 6, 4, 110, 140, 185},
        {"the average of a batting champion", false, 1, 4, 0.260 * 550, 170, 190},
    };
    const unsigned seed = static_cast<unsigned>(std::random_device{}());
    CrtSrand(seed);
    constexpr int kFirstAge = 21, kLastAge = 34;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
        CPlayer& man = c.pitching ? *pitcher : player;
        const CPlayer original = man;
        CPlayer rookie = RookieOf(man, c.pitching, c.type, c.level, c.from, kFirstAge);
        const int entry = TalentIndex(c.type);
        double career[6] = {-1, -1, -1, -1, -1, -1}, best[6] = {-1, -1, -1, -1, -1, -1};
        career[entry] = c.career;
        best[entry] = c.best;
        rookie.KeepCareerAims(c.pitching, career);
        rookie.KeepPeakRates(best);
        // Sixty men, each season's rating at its end by his age that season.
        constexpr int kMen = 60;
        std::vector<std::vector<double>> byAge(kLastAge - kFirstAge + 1);
        for (int n = 0; n < kMen; ++n) {
            man = rookie;
            for (; man.m_age <= kLastAge; ++man.m_age) {
                for (int week = 0; week < 26; ++week) c.pitching ? DevelopPitcher(&man, team) : DevelopBatter(&man, team);
                byAge[man.m_age - kFirstAge].push_back(Rated(man, c.pitching, c.type));
            }
        }
        man = original;
        std::string medians;
        double peak = 0, whole = 0;
        for (int age = kFirstAge; age <= kLastAge; ++age) {
            std::vector<double>& ends = byAge[age - kFirstAge];
            std::sort(ends.begin(), ends.end());
            const double median = ends[ends.size() / 2];
            medians += " " + std::to_string(age) + ":" + std::to_string(std::lround(median));
            whole += median / (kLastAge - kFirstAge + 1);
            if (age >= 27 && age <= 31) peak += median / 5;
        }
        EXPECT_NEAR(peak, c.best, 0.08 * (c.best - c.career) + 1) << "medians by age" << medians;
        EXPECT_NEAR(whole, c.career, (c.best - c.career) / 3.0) << "medians by age" << medians;
    }
}

TEST_F(DevelopmentTest, WeeklyPassDevelopsEveryOrganisationAndKeepsItSound) {
    g_league->m_replayMode = 0;
    CrtSrand(3);
    for (int week = 0; week < 20; ++week) RunWeeklyDevelopment(week % 2 == 1);
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        for (int t = 0; t < 6; ++t) {
            ASSERT_GE(p->m_battingLevels[t], p->m_isPitcher ? 0 : 1);
            ASSERT_LE(p->m_battingLevels[t], 5);
        }
        ASSERT_TRUE(p->m_speed >= 1 && p->m_speed <= 5) << i;
    }
    // A replay league does not develop.
    g_league->m_replayMode = 1;
    const int before = g_allPlayers[0]->m_battingRatings[1].m_hits;
    ScriptRandomValues({0, 0, 0, 0});
    RunWeeklyDevelopment(false);
    EXPECT_EQ(g_allPlayers[0]->m_battingRatings[1].m_hits, before);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 4);
}

// A league's totals of a season, set to play a real year's rates or not.
CLeagueTotals TotalsOfAYear(uint8_t playsRealYear) {
    CLeagueTotals totals;
    totals.m_atBats = 90000;
    totals.m_hits = 23000;
    totals.m_doubles = 3900;
    totals.m_triples = 700;
    totals.m_homeRuns = 2100;
    totals.m_walks = 8500;
    totals.m_strikeouts = 14000;
    totals.m_hitByPitch = 500;
    totals.m_plateAppearances = 99000;
    totals.m_average = 23000 / 90000.0;
    totals.m_playsRealYear = playsRealYear;
    return totals;
}

// A league played on from a real year plays the year's rates all season,
// however its men develop. Every pitcher here stands at the edge of the band
// of his talent for hits, so a season of development carries the staffs to
// fewer hits allowed; a batter of rate b against a pitcher of rate p hits
// b * p / l, and the league's men, each as often as he batted or pitched
// last season, must hit what they hit before the season against the totals.
// Totals that follow the league's men instead are left as they stand.
TEST_F(DevelopmentTest, ASeasonsDevelopmentLeavesALeaguePlayingTheRealYearsRates) {
    struct Case {
        const char* name;
        uint8_t playsRealYear;
    } const cases[] = {{"totals of a real year", 1}, {"totals that follow the men", 0}};
    g_league->m_replayMode = 0;
    // The men of the organisations played last season; the free agents, who
    // do not develop, did not.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        g_allPlayers[i]->m_referenceBatting.m_atBats = 0;
        g_allPlayers[i]->m_referencePitching.m_atBatsAgainst = 0;
    }
    std::vector<CPlayer*> organised;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        CTeam club;
        club.Load(n);
        club.LoadOrganization();
        for (int i = 0; i < club.m_roster.GetSize(); ++i) organised.push_back(club.m_roster[i]);
    }
    ASSERT_GT(organised.size(), 100u);
    for (CPlayer* p : organised) {
        p->m_referenceBatting.m_atBats = p->m_isPitcher ? 60 : 450;
        if (!p->m_isPitcher) continue;
        p->m_referencePitching.m_atBatsAgainst = 700;
        for (CPitchingLine& block : p->m_pitchingRatings) block.m_averageAgainst = .249;
        p->m_pitchingLevels[0] = 4;
        p->ComputeRatingGrades();
    }
    auto overall = [](const CPlayer* p) { return p->m_battingRatings[CPlayer::RATINGS_OVERALL]; };
    auto against = [](const CPlayer* p) { return p->m_pitchingRatings[CPlayer::RATINGS_OVERALL]; };
    // Hits and home runs an at-bat of every batter against every pitcher.
    auto played = [&](const CLeagueTotals& l) {
        double hits = 0, homeRuns = 0, weight = 0, pitchersHits = 0, pitchersWeight = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer* b = g_allPlayers[i];
            for (int j = 0; j < g_allPlayers.GetSize(); ++j) {
                const CPlayer* p = g_allPlayers[j];
                if (!p->m_isPitcher) continue;
                const double w = double(b->m_referenceBatting.m_atBats) * p->m_referencePitching.m_atBatsAgainst;
                hits += w * overall(b).m_average * against(p).m_averageAgainst / l.m_average;
                homeRuns += w * overall(b).m_homeRuns / 550.0 * against(p).m_homeRuns / 550.0 /
                            (double(l.m_homeRuns) / l.m_atBats);
                weight += w;
            }
            if (b->m_isPitcher) {
                pitchersHits += b->m_referencePitching.m_atBatsAgainst * against(b).m_averageAgainst;
                pitchersWeight += b->m_referencePitching.m_atBatsAgainst;
            }
        }
        return std::vector<double>{hits / weight, homeRuns / weight, pitchersHits / pitchersWeight};
    };
    std::vector<CPlayer> men;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) men.push_back(*g_allPlayers[i]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) *g_allPlayers[i] = men[i];
        CLeagueTotals& totals = g_league->m_leagueTotals;
        totals = TotalsOfAYear(c.playsRealYear);
        const CLeagueTotals start = totals;
        const std::vector<double> before = played(start);
        CrtSrand(11);
        for (int week = 0; week < 26; ++week) RunWeeklyDevelopment(false);
        const std::vector<double> after = played(g_league->m_leagueTotals);
        // The season moved the staffs: by 0.8 to 1.5 per cent over thirty
        // seeds of the development's draws, more than twice the room the
        // hits of a real year's totals are held to below.
        EXPECT_LT(after[2], before[2] * 0.995);
        if (c.playsRealYear) {
            EXPECT_NEAR(after[0], before[0], before[0] * 0.002);
            EXPECT_NEAR(after[1], before[1], before[1] * 0.005);
            EXPECT_EQ(g_league->m_leagueTotals.m_playsRealYear, 1);
        } else {
            EXPECT_EQ(std::memcmp(&g_league->m_leagueTotals, &start, sizeof start), 0);
        }
    }
}

// The totals of a league played on were set at the move for its men as
// often as each played last season; its managers then play whom they
// choose. Here last season's at-bats went to the slap hitters and the
// hittable pitchers, this season's go to the sluggers and the aces: week by
// week the league's men, each as often as he has played this season, must
// hit what the real year hit. The postseason's week is none of the
// season's: its lines move nothing but the men.
TEST_F(DevelopmentTest, ALeaguePlayedOnPlaysTheRealYearWithTheMenItsManagersPlay) {
    g_league->m_replayMode = 0;
    std::vector<CPlayer*> batters, pitchers;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        CTeam club;
        club.Load(n);
        club.LoadOrganization();
        for (int i = 0; i < club.m_roster.GetSize(); ++i)
            (club.m_roster[i]->m_isPitcher ? pitchers : batters).push_back(club.m_roster[i]);
    }
    ASSERT_GT(batters.size(), 40u);
    ASSERT_GT(pitchers.size(), 40u);
    // Even men: the sluggers and the aces.
    auto star = [](size_t i) { return i % 2 == 0; };
    for (size_t i = 0; i < batters.size(); ++i) {
        CBattingLine& b = batters[i]->m_battingRatings[CPlayer::RATINGS_OVERALL];
        b.m_homeRuns = star(i) ? 40 : 6;
        b.m_average = star(i) ? .290 : .240;
    }
    for (size_t i = 0; i < pitchers.size(); ++i) {
        CPitchingLine& q = pitchers[i]->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
        q.m_homeRuns = star(i) ? 10 : 28;
        q.m_averageAgainst = star(i) ? .225 : .275;
    }
    // Hits and home runs an at-bat of the league's men against the totals,
    // each batter and pitcher weighted as given.
    auto played = [&](const CLeagueTotals& l, auto batted, auto pitched) {
        double hits = 0, homeRuns = 0, weight = 0;
        for (const CPlayer* b : batters)
            for (const CPlayer* p : pitchers) {
                const double w = double(batted(b)) * pitched(p);
                const CBattingLine& rb = b->m_battingRatings[CPlayer::RATINGS_OVERALL];
                const CPitchingLine& rp = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
                hits += w * rb.m_average * rp.m_averageAgainst / l.m_average;
                homeRuns += w * rb.m_homeRuns / 550.0 * rp.m_homeRuns / 550.0 / (double(l.m_homeRuns) / l.m_atBats);
                weight += w;
            }
        return std::vector<double>{hits / weight, homeRuns / weight};
    };
    auto lastSeason = [](const CPlayer* p) {
        return p->m_isPitcher ? p->m_referencePitching.m_atBatsAgainst : p->m_referenceBatting.m_atBats;
    };
    auto thisSeason = [](const CPlayer* p) {
        return p->m_isPitcher ? p->m_seasonPitching.m_atBatsAgainst : p->m_seasonBatting.m_atBats;
    };
    // A week's at-bats: star's and the others', added to the season's lines
    // in the season and to the week's alone in the postseason.
    auto playWeek = [&](int starBats, int otherBats, int starAgainst, int otherAgainst, bool postseason) {
        g_league->m_inPostseason = postseason;
        for (size_t i = 0; i < batters.size(); ++i) {
            const int atBats = star(i) ? starBats : otherBats;
            batters[i]->m_battingSplits[CPlayer::SPLIT_THIS_WEEK].m_atBats = static_cast<uint16_t>(atBats);
            if (!postseason) batters[i]->m_seasonBatting.m_atBats += atBats;
        }
        for (size_t i = 0; i < pitchers.size(); ++i) {
            const int against = star(i) ? starAgainst : otherAgainst;
            pitchers[i]->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK].m_atBatsAgainst = static_cast<uint16_t>(against);
            if (!postseason) pitchers[i]->m_seasonPitching.m_atBatsAgainst += against;
        }
        RunWeeklyDevelopment(false);
    };
    for (size_t i = 0; i < batters.size(); ++i) {
        batters[i]->m_referenceBatting.m_atBats = star(i) ? 60 : 450;
        batters[i]->m_seasonBatting.m_atBats = 0;
    }
    for (size_t i = 0; i < pitchers.size(); ++i) {
        pitchers[i]->m_referenceBatting.m_atBats = 0;
        pitchers[i]->m_referencePitching.m_atBatsAgainst = star(i) ? 100 : 700;
        pitchers[i]->m_seasonBatting.m_atBats = 0;
        pitchers[i]->m_seasonPitching.m_atBatsAgainst = 0;
    }
    CLeagueTotals& totals = g_league->m_leagueTotals;
    totals = TotalsOfAYear(1);
    const std::vector<double> year = played(totals, lastSeason, lastSeason);
    CrtSrand(5);
    struct Week {
        const char* name;
        int starBats, otherBats, starAgainst, otherAgainst;
        bool postseason;
    } const weeks[] = {
        {"the season's first week", 25, 4, 60, 10, false},
        {"its second", 20, 10, 50, 30, false},
        {"a week of the postseason", 30, 0, 80, 0, true},
    };
    for (const Week& w : weeks) {
        SCOPED_TRACE(w.name);
        playWeek(w.starBats, w.otherBats, w.starAgainst, w.otherAgainst, w.postseason);
        const std::vector<double> now = played(totals, thisSeason, thisSeason);
        EXPECT_NEAR(now[0], year[0], year[0] * 0.003);
        EXPECT_NEAR(now[1], year[1], year[1] * 0.005);
    }
    g_league->m_inPostseason = 0;
}

// A league played on from a real year sets each move's totals by the season
// just played: its men stand at the level m whose m * m the season's rate
// times the totals' gives, and drawn against m * m / r they play the next
// year's r. A season's counts hold chance, a few hundredths of its home
// runs, which came of no level of its men: read as the level, a season of
// lucky home runs would make the next one as unlucky. Here the men play
// their ratings times a share each count's draws hold over them (the walks
// 1.05, then 1.09 from the fourth season on), and the second season hits 6 %
// more home runs by chance: no more than half of it comes back, it fades,
// and a share that has moved for good is followed within a few seasons.
TEST_F(DevelopmentTest, ASeasonsChanceDoesNotComeBackTurnedInTheNext) {
    RatedLevel level;
    level.battingWeight = level.pitchingWeight = 100000;
    const double batting[RatedLevel::kCounts] = {.262, .040, .007, .026, .093, .140};
    const double pitching[RatedLevel::kCounts] = {.255, .038, .006, .024, .090, .152};
    for (int k = 0; k < RatedLevel::kCounts; ++k) {
        level.batting[k] = batting[k] * 550 * level.battingWeight;
        level.pitching[k] = pitching[k] * 550 * level.pitchingWeight;
    }
    CLeagueTotals totals = TotalsOfAYear(1);
    totals.m_atBats = 10000000;
    totals.m_hits = 2600000, totals.m_doubles = 400000, totals.m_triples = 65000;
    totals.m_homeRuns = 250000, totals.m_walks = 930000, totals.m_strikeouts = 1450000;
    int32_t CLeagueTotals::*const counts[RatedLevel::kCounts] = {
        &CLeagueTotals::m_hits,     &CLeagueTotals::m_doubles, &CLeagueTotals::m_triples,
        &CLeagueTotals::m_homeRuns, &CLeagueTotals::m_walks,   &CLeagueTotals::m_strikeouts};
    constexpr int kHomeRuns = 3, kWalks = 4;
    struct Season {
        const char* name;
        double homeRunLuck, walksShare;
        // The most the next year's play stands off the year's rate (the
        // counts of the season round it by some parts in ten thousand).
        double mostHomeRunsOff, mostWalksOff;
    } const seasons[] = {
        {"the first season", 0, 1.05, 1e-3, 1e-3},
        {"a season of lucky home runs", .06, 1.05, .031, 1e-3},
        {"the next", 0, 1.05, .016, 1e-3},
        {"walks drawn more often", 0, 1.09, .009, .020},
        {"a season on", 0, 1.09, .005, .010},
        {"another", 0, 1.09, .003, .005},
    };
    uint16_t shares[RatedLevel::kCounts] = {};
    for (const Season& season : seasons) {
        SCOPED_TRACE(season.name);
        CLeagueTotals played = totals;
        played.m_atBats = 160000;
        double share[RatedLevel::kCounts];
        for (int k = 0; k < RatedLevel::kCounts; ++k) {
            const double l = double(totals.*counts[k]) / totals.m_atBats;
            share[k] = k == kWalks ? season.walksShare : 1;
            const double rate = share[k] * batting[k] * pitching[k] / l * (k == kHomeRuns ? 1 + season.homeRunLuck : 1);
            played.*counts[k] = static_cast<int32_t>(std::llround(rate * played.m_atBats));
        }
        const CLeagueTotals moved = TotalsOfTheMensSeason(totals, played, level, shares);
        for (int k = 0; k < RatedLevel::kCounts; ++k) {
            SCOPED_TRACE(k);
            // The level the move finds, and what men of it play next year
            // against the year's rate.
            const double l = double(totals.*counts[k]) / totals.m_atBats;
            const double level2 = l * (double(moved.*counts[k]) / moved.m_atBats);
            const double off = share[k] * batting[k] * pitching[k] / level2 - 1;
            const double most = k == kHomeRuns ? season.mostHomeRunsOff : k == kWalks ? season.mostWalksOff : 1e-3;
            EXPECT_LE(std::abs(off), most);
        }
        EXPECT_EQ(moved.m_atBats, played.m_atBats);
        EXPECT_EQ(moved.m_plateAppearances, moved.m_atBats + moved.m_walks + moved.m_hitByPitch);
    }
    // Shares that are no shares (damaged bytes) count as none: the season is
    // taken as it was played, and the shares kept are the season's own.
    {
        uint16_t damaged[RatedLevel::kCounts] = {1, 65535, 0, 1, 65535, 7};
        CLeagueTotals played = totals;
        played.m_atBats = 160000;
        played.m_homeRuns = played.m_homeRuns / 62;
        played.m_hits = played.m_hits / 62;
        const CLeagueTotals moved = TotalsOfTheMensSeason(totals, played, level, damaged);
        EXPECT_NEAR(moved.m_homeRuns, played.m_homeRuns, 1);
        EXPECT_NEAR(moved.m_hits, played.m_hits, 1);
        for (uint16_t share : damaged) {
            EXPECT_GE(share, 2500);
            EXPECT_LE(share, 40000);
        }
    }
    // Totals that follow the men take the season as it was played.
    const CLeagueTotals own = TotalsOfAYear(0);
    CLeagueTotals played = own;
    played.m_homeRuns += 300;
    const CLeagueTotals taken = TotalsOfTheMensSeason(own, played, level, shares);
    EXPECT_EQ(std::memcmp(&taken, &played, sizeof played), 0);
}

}  // namespace

// A season of a hitter's running moved at once moves it as the season's
// weeks of development move it: rare rises of a young man rated low, rare
// drops of a man rated high, and the drops of a man in decline. Many men
// each way, whose mean moves must agree within their spread.
TEST_F(DevelopmentTest, RunningGrownThroughASeasonMovesAsItsWeeksDo) {
    struct Case {
        const char* name;
        int age, weeks, rating;
    } const cases[] = {
        {"a young man rated 1 rises", 25, 150, 1},
        {"a man in his prime rated 5 drops", 30, 150, 5},
        {"a man of 39 rated 5 drops in decline", 39, 28, 5},
    };
    constexpr int kMen = 1600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer base = player;
        base.m_age = static_cast<int16_t>(c.age);
        base.m_speed = static_cast<uint8_t>(c.rating);
        base.m_stealing = static_cast<uint8_t>(c.rating);
        CrtSrand(77);
        double developedSpeed = 0, developedStealing = 0, grownSpeed = 0, grownStealing = 0;
        for (int i = 0; i < kMen; ++i) {
            CPlayer man = base;
            for (int week = 0; week < c.weeks; ++week) DevelopBatter(&man, team);
            developedSpeed += man.m_speed - c.rating;
            developedStealing += man.m_stealing - c.rating;
            CPlayer grown = base;
            GrowRunningThroughSeasons(grown, c.age, c.age + 1, c.weeks, [](int n) { return RandomInt(n); });
            grownSpeed += grown.m_speed - c.rating;
            grownStealing += grown.m_stealing - c.rating;
        }
        // The moves, a man's mean of each: a few tenths of a step.
        const double expected[2] = {developedSpeed / kMen, developedStealing / kMen};
        const double grown[2] = {grownSpeed / kMen, grownStealing / kMen};
        for (int k = 0; k < 2; ++k) {
            EXPECT_NE(expected[k], 0.0);
            EXPECT_EQ(expected[k] > 0, c.rating == 1);
            // Two means of 1600 men each, whose moves are counts of rare
            // events (a young man's rises about one in ten): five of their
            // spreads apart at most. Of 400 men each the bound stood under
            // three spreads, and a change to the weeks' other draws alone
            // could cross it.
            EXPECT_NEAR(grown[k], expected[k], 0.04 + 0.25 * std::fabs(expected[k]));
        }
    }
}
