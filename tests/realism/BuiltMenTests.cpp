// The men a new league is built with are soon replaced by the men its drafts
// bring in, who grow into the ratings the generator gave them and keep them:
// a built league whose big leaguers stand elsewhere drifts season by season
// until the drafted men hold every place. The built big leaguers have to
// stand where the draft's grown men stand: at their talent levels, with
// ratings that spread as widely.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/crt/Random.h"
#include "players/Development.h"
#include "players/PlayerGeneration.h"
#include "tests/fixtures/LeagueFixture.h"
#include "ui/helpers/Helpers.h"

namespace {

// Talent levels and ratings of a group of men: the six categories' levels
// and the ratings per 550 (the average as a rate) of the overall block.
struct Group {
    double levels[6] = {};
    double sum[6] = {}, squares[6] = {};
    // The sum of the average (or average against) times the walks.
    double averageByWalks = 0;
    int men = 0;
    void Add(const CPlayer& p) {
        const uint8_t* lv = p.m_isPitcher ? p.m_pitchingLevels : p.m_battingLevels;
        double r[6];
        if (p.m_isPitcher) {
            const CPitchingLine& q = p.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
            const double ratings[6] = {q.m_averageAgainst, double(q.m_doubles), double(q.m_triples),
                                       double(q.m_homeRuns), double(q.m_strikeouts), double(q.m_walks)};
            std::copy(ratings, ratings + 6, r);
        } else {
            const CBattingLine& b = p.m_battingRatings[CPlayer::RATINGS_OVERALL];
            const double ratings[6] = {b.m_average, double(b.m_doubles), double(b.m_triples),
                                       double(b.m_homeRuns), double(b.m_strikeouts), double(b.m_walks)};
            std::copy(ratings, ratings + 6, r);
        }
        for (int k = 0; k < 6; ++k) {
            levels[k] += lv[k];
            sum[k] += r[k];
            squares[k] += r[k] * r[k];
        }
        averageByWalks += r[0] * r[5];
        ++men;
    }
    double LevelSum() const {
        double total = 0;
        for (double level : levels) total += level / men;
        return total;
    }
    double Spread(int k) const {
        const double mean = sum[k] / men;
        return std::sqrt(std::max(0.0, squares[k] / men - mean * mean));
    }
    // The correlation of the men's walks with their average (a pitcher's
    // allowed with his average against), as Fisher's z: of n men drawn apart
    // it falls about 0 with a spread of 1 / sqrt(n - 3).
    double WalksWithAverage() const {
        const double covariance = averageByWalks / men - sum[0] / men * (sum[5] / men);
        return std::atanh(covariance / (Spread(0) * Spread(5)));
    }
};

const char* const kCategories[6] = {"average", "doubles", "triples", "home runs", "strikeouts", "walks"};

// Men as the rookie draft makes them, a youngster two times in five, with
// the ratings they grow into: the scalers leave the overall block and the
// talent levels as the generator drew them.
Group DraftedMen(bool pitchers, int count) {
    Group group;
    for (int i = 0; i < count; ++i) {
        const bool youngster = RandomInt(5) >= 4;
        // Starters, relievers and closers in the generator's own shares.
        const int d = RandomInt(120);
        const int code = pitchers ? (d <= 55 ? 11 : (d <= 105 ? 12 : 13)) : 2 + i % 8;
        CPlayer* p = GenerateFillInPlayer(3, code, 1, youngster);
        group.Add(*p);
        delete p;
    }
    g_generatedPlayer = nullptr;
    g_generateYoungster = 0;
    return group;
}

}  // namespace

// The default league's big leaguers as built, batters and pitchers, beside
// men as the rookie draft makes them.
class BuiltMen : public ::testing::Test {
protected:
    void SetUp() override {
        CBuiltLeague league{CLeaguePlan()};
        ASSERT_TRUE(league.Built());
        league.Load();
        for (int number = 1; number <= g_league->m_teamCount; ++number) {
            CTeam team;
            team.Load(number);
            for (uint16_t id : team.m_activeRoster) {
                if (id < 1 || id > g_allPlayers.GetSize()) continue;
                const CPlayer& p = *g_allPlayers[id - 1];
                built[p.m_isPitcher ? 1 : 0].Add(p);
                if (p.m_isPitcher) continue;
                const CBattingLine& b = p.m_battingRatings[CPlayer::RATINGS_OVERALL];
                builtMostDoubles = std::max<int>(builtMostDoubles, b.m_doubles);
                builtBestAverage = std::max(builtBestAverage, b.m_average);
            }
        }
        CrtSrand(2000);
        drafted[0] = DraftedMen(false, 4000);
        drafted[1] = DraftedMen(true, 4000);
    }
    Group built[2], drafted[2];  // batters, pitchers
    // The built big-league batters' most doubles and best average rated.
    int builtMostDoubles = 0;
    double builtBestAverage = 0;
};

TEST_F(BuiltMen, BigLeaguersStandWhereTheDraftsGrownMenStand) {
    for (int g = 0; g < 2; ++g) {
        const char* name = g ? "pitchers" : "batters";
        ASSERT_GT(built[g].men, 0) << name;
        std::printf("%s: talent levels %.2f built, %.2f drafted; spreads built/drafted", name, built[g].LevelSum(),
                    drafted[g].LevelSum());
        for (int k = 0; k < 6; ++k) std::printf(" %.3g/%.3g", built[g].Spread(k), drafted[g].Spread(k));
        std::printf("\n");
        // The big leaguers are the best of the drafted men, so they stand at
        // their talent levels or above: a tenth of a level a man below is a
        // few per cent of the runs a league scores once the drafted men hold
        // every place (a club's dozen men leave the built mean a tenth or two
        // either way).
        EXPECT_GT(built[g].LevelSum(), drafted[g].LevelSum() - 0.2) << name;
        // And their ratings spread at least as widely as the draft's: men
        // drawn close around the league's rates make a league whose spread
        // and standings open up as they go. Triples are a runner's speed,
        // and a pitcher's are never developed.
        for (int k : {0, 1, 3, 4, 5}) EXPECT_GT(built[g].Spread(k) / drafted[g].Spread(k), 0.8) << name << " " << kCategories[k];
    }
}

// The game's managers choose their lineups by hits, doubles and home runs and
// never by walks, and the generator draws a drafted man's walks apart from
// his other ratings, so the drafted men who come to play walk as the men of
// their level do. Built big leaguers whose walks rose with their average put
// the league's best walkers in its lineups, and the league walked and scored
// less season by season as the drafted men took their places; its pitchers,
// whose control rose with the rest, walked more. Within the big leagues a
// built man's walks stand as apart from his average as a drafted man's.
TEST_F(BuiltMen, BigLeaguersWalkApartFromTheirAverageAsTheDraftsMenDo) {
    for (int g = 0; g < 2; ++g) {
        const char* name = g ? "pitchers" : "batters";
        ASSERT_GT(built[g].men, 100) << name;
        const double apart = std::sqrt(1.0 / (built[g].men - 3) + 1.0 / (drafted[g].men - 3));
        std::printf("%s: walks with average z %.3f built (%d men), %.3f drafted, spread %.3f\n", name, built[g].WalksWithAverage(),
                    built[g].men, drafted[g].WalksWithAverage(), apart);
        EXPECT_LT(std::fabs(built[g].WalksWithAverage() - drafted[g].WalksWithAverage()), 3 * apart) << name;
    }
}

// A drafted man grown through a career (his weeks of development from 25 to
// 35, the ages a big leaguer plays most) stands in his doubles where the
// built big leaguers stand, and a man of the top talent for the average and
// the doubles, like every built big leaguer, no better than the best real
// hitters stood against their leagues (.350, 41 doubles a 550 at-bats in a
// league of 29). A drafted man grows from the bottom of his talent's band:
// drawn as the built men were, he stood four doubles below them, and a league
// hit fewer doubles season by season as the drafts' men took the built men's
// places. And the top talent grew to 51 doubles a 550 at-bats, then to 46,
// and the builder made men of 60 and .380: a league of 30 clubs had men
// rated there every season, and its doubles leaders hit 68-72 in a season of
// 650-700 at-bats, past the real game's record of 67, once in sixteen
// seasons, and .400 once in forty. A man of the level below the top for the
// average grows no higher than .320 and no further up: real regulars' talent
// spreads about .019, and that level ran to .340, so that a fifth of a
// league's regulars stood spread over .300-.340 and its average leaders hit
// .36-.37 most seasons.
TEST_F(BuiltMen, ADraftedManGrownThroughACareerStandsWhereTheBuiltMenDoAndNoFurtherThanTheBestRealCareers) {
    constexpr int kTopDoubles = 41;
    constexpr double kTopAverage = 0.350;
    constexpr double kBelowTopAverage = 0.320;
    // The built big leaguers stand within the top (their average within the
    // hit and a half its split by the hand he bats with moves it).
    EXPECT_LE(builtMostDoubles, kTopDoubles);
    EXPECT_LE(builtBestAverage * 550, kTopAverage * 550 + 1.5);
    CTeam team;
    team.Load(1);
    Group grown;
    int pastDoubles = 0, pastAverage = 0, topMen = 0, belowTopMen = 0, pastBelowTop = 0;
    double mostDoubles = 0, bestAverage = 0, bestBelowTop = 0;
    const unsigned seed = static_cast<unsigned>(std::random_device{}());
    CrtSrand(seed);
    for (int i = 0; i < 1000; ++i) {
        const bool youngster = RandomInt(5) >= 4;
        CPlayer* p = GenerateFillInPlayer(3, 2 + i % 8, 1, youngster);
        g_generateYoungster = 0;
        // One man in ten of the top talent for the average and the doubles.
        const bool top = i % 10 == 0;
        if (top) p->m_battingLevels[CPlayer::RATING_AVG] = p->m_battingLevels[CPlayer::RATING_2B] = 5;
        // And one in ten of the level below it for the average.
        const bool belowTop = i % 10 == 5;
        if (belowTop) p->m_battingLevels[CPlayer::RATING_AVG] = 4;
        p->ComputeRatingGrades();
        for (int age = 25; age < 35; ++age) {
            p->m_age = static_cast<int16_t>(age);
            for (int week = 0; week < 28; ++week) DevelopBatter(p, &team);
        }
        const CBattingLine& b = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
        if (top) {
            ++topMen;
            pastDoubles += b.m_doubles > kTopDoubles;
            pastAverage += b.m_average * 550 > kTopAverage * 550 + 0.5;  // half a hit of the splits' rounding
            mostDoubles = std::max<double>(mostDoubles, b.m_doubles);
            bestAverage = std::max(bestAverage, b.m_average);
        } else {
            grown.Add(*p);
        }
        if (belowTop) {
            ++belowTopMen;
            pastBelowTop += b.m_average * 550 > kBelowTopAverage * 550 + 0.5 || p->m_battingLevels[CPlayer::RATING_AVG] > 4;
            bestBelowTop = std::max(bestBelowTop, b.m_average);
        }
        delete p;
    }
    g_generatedPlayer = nullptr;
    const double builtDoubles = built[0].sum[1] / built[0].men, grownDoubles = grown.sum[1] / grown.men;
    std::printf("seed %u: doubles of the built big leaguers %.1f, of the grown drafted men %.1f; of %d men of the top "
                "talent, %d past %d doubles (most %.0f) and %d past %.3f (best %.3f); of %d men of the level below "
                "the top for the average, %d past %.3f or the level (best %.3f)\n",
                seed, builtDoubles, grownDoubles, topMen, pastDoubles, kTopDoubles, mostDoubles, pastAverage, kTopAverage,
                bestAverage, belowTopMen, pastBelowTop, kBelowTopAverage, bestBelowTop);
    EXPECT_NEAR(grownDoubles, builtDoubles, 2.0) << "seed " << seed;
    EXPECT_EQ(pastDoubles, 0) << "seed " << seed << ": most " << mostDoubles;
    EXPECT_EQ(pastAverage, 0) << "seed " << seed << ": best " << bestAverage;
    EXPECT_EQ(pastBelowTop, 0) << "seed " << seed << ": best " << bestBelowTop;
}

// A drafted man's weeks from his first season to his decline leave his talent
// for the average near the level he was drawn at: his rare weeks of a sudden
// rise or drop move it toward the middle level, where most regulars' talent
// stands. Drawn either way, they carried half as many again to twice as many
// men past the middle level by 35 as were drawn there, and one man in ten
// down to the bottom level none was drawn at; a league's regulars' rated averages spread .028
// after twenty seasons (.024 as built), where a real league's spread about
// .019, and its leaders stood past the real ones.
TEST_F(BuiltMen, ADraftedManGrownThroughACareerKeepsHisTalentForTheAverageNearTheLevelHeWasDrawnAt) {
    constexpr int kMen = 2000;
    CTeam team;
    team.Load(1);
    const unsigned seed = static_cast<unsigned>(std::random_device{}());
    CrtSrand(seed);
    int drawnAbove = 0, grownAbove = 0, grownBottom = 0, drawnBottom = 0;
    for (int i = 0; i < kMen; ++i) {
        const bool youngster = RandomInt(5) >= 4;
        CPlayer* p = GenerateFillInPlayer(3, 2 + i % 8, 1, youngster);
        g_generateYoungster = 0;
        p->ComputeRatingGrades();
        drawnAbove += p->m_battingLevels[CPlayer::RATING_AVG] > 3;
        drawnBottom += p->m_battingLevels[CPlayer::RATING_AVG] == 1;
        for (int age = 21; age < 36; ++age) {
            p->m_age = static_cast<int16_t>(age);
            for (int week = 0; week < 28; ++week) DevelopBatter(p, &team);
        }
        grownAbove += p->m_battingLevels[CPlayer::RATING_AVG] > 3;
        grownBottom += p->m_battingLevels[CPlayer::RATING_AVG] == 1;
        delete p;
    }
    g_generatedPlayer = nullptr;
    std::printf("seed %u: of %d drafted men, %d drawn past the middle level for the average and %d grown there by 35; "
                "%d drawn at the bottom level and %d grown there\n",
                seed, kMen, drawnAbove, grownAbove, drawnBottom, grownBottom);
    ASSERT_GT(drawnAbove, 40) << "seed " << seed;
    // A few cross the middle level's top as they grow into their best years.
    EXPECT_LE(grownAbove, drawnAbove * 1.2) << "seed " << seed;
    // Growth and decline alone take one in twenty or so to the bottom.
    EXPECT_LE(grownBottom, kMen * 0.08) << "seed " << seed;
}
