// The engine normalises every matchup by the league totals: the built league
// must give it totals that are the sum of its players' reference seasons, a
// reference season that reads like the major leagues of its year, and
// pitchers whose ratings centre on those same totals.

#include <gtest/gtest.h>

#include "data/League.h"
#include "data/Player.h"
#include "tests/fixtures/LeagueFixture.h"

namespace {

struct Rates {
    double average = 0, strikeouts = 0, walks = 0, homeRuns = 0;  // per at-bat
};

class DefaultLeague : public ::testing::Test {
protected:
    void SetUp() override {
        m_league = std::make_unique<CBuiltLeague>(CLeaguePlan());
        ASSERT_TRUE(m_league->Built());
        m_league->Load();
    }
    void TearDown() override { m_league.reset(); }

    // The big-league pitchers' rating blocks, weighted by the batters they
    // faced in the reference season.
    static Rates PitchersFaced() {
        Rates r;
        double weight = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            if (!p.m_isPitcher || p.m_isFreeAgent || !p.m_contract.m_bigLeague) continue;
            const CPitchingLine& line = p.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
            const double w = p.m_referencePitching.m_battersFaced;
            r.average += w * line.m_averageAgainst;
            r.strikeouts += w * line.m_strikeouts / 550.0;
            r.walks += w * line.m_walks / 550.0;
            r.homeRuns += w * line.m_homeRuns / 550.0;
            weight += w;
        }
        r.average /= weight;
        r.strikeouts /= weight;
        r.walks /= weight;
        r.homeRuns /= weight;
        return r;
    }

    std::unique_ptr<CBuiltLeague> m_league;
};

}  // namespace

TEST_F(DefaultLeague, TotalsAreTheReferenceSeasonAndReadLikeTheYear2000) {
    const CLeagueTotals built = g_league->m_leagueTotals;
    g_league->RecalculateTotals();
    const CLeagueTotals& t = g_league->m_leagueTotals;
    EXPECT_EQ(built.m_atBats, t.m_atBats);
    EXPECT_EQ(built.m_plateAppearances, t.m_plateAppearances);
    EXPECT_EQ(built.m_hits, t.m_hits);
    EXPECT_EQ(built.m_doubles, t.m_doubles);
    EXPECT_EQ(built.m_triples, t.m_triples);
    EXPECT_EQ(built.m_homeRuns, t.m_homeRuns);
    EXPECT_EQ(built.m_walks, t.m_walks);
    EXPECT_EQ(built.m_strikeouts, t.m_strikeouts);
    EXPECT_EQ(built.m_hitByPitch, t.m_hitByPitch);
    EXPECT_DOUBLE_EQ(built.m_average, t.m_average);

    // About as many at-bats as thirty clubs take in a season: the minor
    // leaguers' seasons are not counted as big-league ones.
    EXPECT_GT(t.m_atBats, 30 * 5300);
    EXPECT_LT(t.m_atBats, 30 * 6800);
    EXPECT_GT(t.m_average, 0.255);
    EXPECT_LT(t.m_average, 0.275);
    const double ab = t.m_atBats;
    EXPECT_GT(t.m_strikeouts / ab, 0.170);
    EXPECT_LT(t.m_strikeouts / ab, 0.200);
    EXPECT_GT(t.m_homeRuns / ab, 0.029);
    EXPECT_LT(t.m_homeRuns / ab, 0.037);
    EXPECT_GT(double(t.m_walks) / t.m_plateAppearances, 0.080);
    EXPECT_LT(double(t.m_walks) / t.m_plateAppearances, 0.100);
    EXPECT_GT(double(t.m_doubles) / t.m_hits, 0.18);
    EXPECT_LT(double(t.m_doubles) / t.m_hits, 0.22);
}

// An average pitcher holds the league to its own rates: otherwise every
// matchup's rate is off by the pitchers' departure (strikeouts once came out
// half as many again as the reference season's).
TEST_F(DefaultLeague, PitchersCentreOnTheLeagueTotals) {
    const CLeagueTotals& t = g_league->m_leagueTotals;
    const Rates pitchers = PitchersFaced();
    const double ab = t.m_atBats;
    EXPECT_NEAR(pitchers.average / t.m_average, 1.0, 0.03);
    EXPECT_NEAR(pitchers.strikeouts / (t.m_strikeouts / ab), 1.0, 0.06);
    EXPECT_NEAR(pitchers.walks / (t.m_walks / ab), 1.0, 0.06);
    EXPECT_NEAR(pitchers.homeRuns / (t.m_homeRuns / ab), 1.0, 0.08);
}
