// The past seasons of the default league's men against the careers of real
// major leaguers. The figures the limits stand around are those of every
// major-league season from 1975 to 1992 (1981 left out, a strike cut it
// short), summed over a man's clubs of each year:
//   seasons of 400+ at-bats (position players): median 146 games, 2.7 % of them 162 games;
//   men of three or more seasons of 200+ at-bats: median spread (standard
//     deviation) of their seasons' averages .021 (quartiles .016-.025);
//   men of three or more seasons of 50+ innings: median spread of their ERAs
//     0.75 (quartiles 0.58-0.96);
//   a season's average against the man's own mean, by his age: -.006 at 22,
//     +.0035 at 26-27, -.003 at 33, -.009 at 35, -.012 at 37;
//   men of six seasons or more: 11 % with one club only, a change of club
//     between 30 % of their successive seasons;
//   no pitcher's season of more wins and losses than games; starters
//     finishing a fifth of their starts then (a twentieth in 2000).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/crt/Random.h"
#include "platform/crt/SmallRandom.h"
#include "players/Development.h"
#include "players/PlayerGeneration.h"
#include "team/Roster.h"
#include "tests/fixtures/LeagueFixture.h"

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Spread(const std::vector<double>& values) {
    double mean = 0;
    for (double v : values) mean += v / values.size();
    double sum = 0;
    for (double v : values) sum += (v - mean) * (v - mean);
    return std::sqrt(sum / values.size());
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return values.empty() ? 0 : sum / values.size();
}

std::string ClubsOf(const char* text, int size) {
    return std::string(text, strnlen(text, size));
}

// The default league, as the program stages it, built once for the suite.
class DefaultLeaguePast : public testing::Test {
protected:
    static void SetUpTestSuite() {
        CLeaguePlan plan;
        s_league = std::make_unique<CBuiltLeague>(plan);
        ASSERT_TRUE(s_league->Built());
        s_league->Load();
    }
    static void TearDownTestSuite() { s_league.reset(); }

    static int Seasons(const CPlayer& p) {
        int rows = 0;
        while (rows < CPlayer::HISTORY_ROWS && p.m_battingHistory[rows].m_year != 0) ++rows;
        return rows;
    }
    static int AgeIn(const CPlayer& p, int year) { return p.m_age - (g_league->m_year - year); }

    static std::unique_ptr<CBuiltLeague> s_league;
};

std::unique_ptr<CBuiltLeague> DefaultLeaguePast::s_league;

}  // namespace

// A man's seasons differ as a real man's do, and his average rises to his
// late twenties and falls in his thirties.
TEST_F(DefaultLeaguePast, SeasonsVaryAndFollowTheMansAge) {
    std::vector<double> averageSpreads, eraSpreads;
    std::vector<double> young, prime, old;  // a season's average against his own mean
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        const int seasons = Seasons(p);
        if (p.m_isPitcher) {
            std::vector<double> eras;
            for (int r = 0; r < seasons; ++r) {
                const CPitchingHistoryRow& row = p.m_pitchingHistory[r];
                if (row.m_innings >= 50) eras.push_back(row.m_earnedRuns * 9.0 / row.m_innings);
            }
            if (eras.size() >= 3) eraSpreads.push_back(Spread(eras));
            continue;
        }
        std::vector<double> averages;
        std::vector<int> ages;
        for (int r = 0; r < seasons; ++r) {
            const CBattingHistoryRow& row = p.m_battingHistory[r];
            if (row.m_atBats < 200) continue;
            averages.push_back(double(row.m_hits) / row.m_atBats);
            ages.push_back(AgeIn(p, row.m_year));
        }
        if (averages.size() < 3) continue;
        averageSpreads.push_back(Spread(averages));
        const double mean = Mean(averages);
        for (size_t k = 0; k < averages.size(); ++k) {
            if (ages[k] <= 23) young.push_back(averages[k] - mean);
            if (ages[k] >= 26 && ages[k] <= 29) prime.push_back(averages[k] - mean);
            if (ages[k] >= 33) old.push_back(averages[k] - mean);
        }
    }
    std::printf("batters %zu: median spread of average %.4f; pitchers %zu: median spread of ERA %.3f\n",
                averageSpreads.size(), Median(averageSpreads), eraSpreads.size(), Median(eraSpreads));
    std::printf("average against his mean: 23 and under %+.4f (%zu), 26-29 %+.4f (%zu), 33 and over %+.4f (%zu)\n",
                Mean(young), young.size(), Mean(prime), prime.size(), Mean(old), old.size());
    ASSERT_GT(averageSpreads.size(), 100u);
    ASSERT_GT(eraSpreads.size(), 50u);
    EXPECT_GE(Median(averageSpreads), 0.014);
    EXPECT_LE(Median(averageSpreads), 0.030);
    EXPECT_GE(Median(eraSpreads), 0.50);
    EXPECT_LE(Median(eraSpreads), 1.10);
    ASSERT_GT(young.size(), 30u);
    ASSERT_GT(old.size(), 30u);
    EXPECT_GE(Mean(prime) - Mean(old), 0.004);
    EXPECT_GE(Mean(prime) - Mean(young), 0.002);
}

// A regular misses games as a real one does, and a man of some years has
// played for more than one club.
TEST_F(DefaultLeaguePast, PlayingTimeAndClubsReadAsRealOnes) {
    std::vector<double> regularGames;
    int fullSeasons = 0, longCareers = 0, oneClub = 0, changes = 0, successive = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        const int seasons = Seasons(p);
        for (int r = 0; r < seasons && !p.m_isPitcher; ++r) {
            const CBattingHistoryRow& row = p.m_battingHistory[r];
            if (row.m_atBats < 400) continue;
            regularGames.push_back(row.m_games);
            fullSeasons += row.m_games >= 162;
        }
        if (seasons < 6) continue;
        ++longCareers;
        bool moved = false;
        for (int r = 1; r < seasons; ++r) {
            const std::string before = ClubsOf(p.m_battingHistory[r - 1].m_teams, CBattingHistoryRow::TEAMS_SIZE);
            const std::string after = ClubsOf(p.m_battingHistory[r].m_teams, CBattingHistoryRow::TEAMS_SIZE);
            ++successive;
            changes += before != after;
            moved = moved || before != after || after.find(' ') != std::string::npos;
        }
        oneClub += !moved;
    }
    const double fullShare = regularGames.empty() ? 0 : double(fullSeasons) / regularGames.size();
    std::printf("seasons of 400+ at-bats %zu: median %.1f games, %.1f %% of 162; careers of 6+ seasons %d: %.1f %% one club, "
                "%.1f %% of successive seasons a change\n",
                regularGames.size(), Median(regularGames), 100 * fullShare, longCareers, 100.0 * oneClub / std::max(1, longCareers),
                100.0 * changes / std::max(1, successive));
    ASSERT_GT(regularGames.size(), 200u);
    EXPECT_GE(Median(regularGames), 138);
    EXPECT_LE(Median(regularGames), 154);
    EXPECT_LE(fullShare, 0.10);
    ASSERT_GT(longCareers, 100);
    EXPECT_LE(oneClub, longCareers * 2 / 5);
    EXPECT_GE(changes, successive / 10);
    EXPECT_LE(changes, successive * 45 / 100);
}

// A man's time follows his level, as a club gives it: a bat that hit under
// .200 does not keep a regular's place (real seasons of 300+ at-bats, 1975-
// 1992: 0.7 % under .200), and an ERA under 2.00 over 150 innings is the
// league's best, not a fourth starter's (real: 0.3 % of such seasons; of the
// careers of 1,000+ innings since 1950, none under 2.00).
TEST_F(DefaultLeaguePast, PlayingTimeFollowsTheMansLevel) {
    int regulars = 0, regularsUnder200 = 0, workhorses = 0, workhorsesUnder200 = 0, longCareers = 0, longUnder200 = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        const int seasons = Seasons(p);
        double innings = 0, earned = 0;
        for (int r = 0; r < seasons; ++r) {
            const CBattingHistoryRow& b = p.m_battingHistory[r];
            if (b.m_atBats >= 300) {
                ++regulars;
                regularsUnder200 += b.m_hits < 0.2 * b.m_atBats;
            }
            const CPitchingHistoryRow& q = p.m_pitchingHistory[r];
            if (q.IsEmpty()) continue;
            const double rowInnings = q.m_innings + q.m_thirds / 3.0;
            innings += rowInnings;
            earned += q.m_earnedRuns;
            if (rowInnings >= 150) {
                ++workhorses;
                workhorsesUnder200 += 9 * q.m_earnedRuns < 2.0 * rowInnings;
            }
        }
        if (innings >= 1000) {
            ++longCareers;
            longUnder200 += 9 * earned < 2.0 * innings;
        }
    }
    std::printf("seasons of 300+ at-bats %d, %.1f %% under .200; of 150+ innings %d, %.1f %% under 2.00; careers of "
                "1000+ innings %d, %d under 2.00\n",
                regulars, 100.0 * regularsUnder200 / std::max(1, regulars), workhorses,
                100.0 * workhorsesUnder200 / std::max(1, workhorses), longCareers, longUnder200);
    ASSERT_GT(regulars, 1000);
    ASSERT_GT(workhorses, 200);
    EXPECT_LE(regularsUnder200, regulars * 2 / 100);
    EXPECT_LE(workhorsesUnder200, workhorses * 15 / 1000);
    EXPECT_EQ(longUnder200, 0);
}

// Every line holds together as a real one does: no more decisions and saves
// than games, complete games within starts, fielding over the games played
// and at the man's positions, rate columns from the line's own counts; and a
// starter of many innings has finished some of his games.
TEST_F(DefaultLeaguePast, EveryLineHoldsTogether) {
    int pitchingLines = 0, badDecisions = 0, badFinishes = 0, workhorses = 0, neverFinished = 0;
    int fielders = 0, unfielded = 0, badFielding = 0, badRates = 0;
    auto checkDecisions = [&](int games, int starts, int wins, int losses, int saves, int complete, int shutouts) {
        ++pitchingLines;
        badDecisions += wins + losses + saves > games;
        badFinishes += complete > starts || starts > games || shutouts > complete;
    };
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        const int seasons = Seasons(p);
        if (p.m_isPitcher) {
            int innings = 0, complete = 0;
            for (int r = 0; r < seasons; ++r) {
                const CPitchingHistoryRow& row = p.m_pitchingHistory[r];
                checkDecisions(row.m_games, row.m_games, row.m_wins, row.m_losses, row.m_saves, row.m_completeGames, row.m_shutouts);
                innings += row.m_innings;
                complete += row.m_completeGames;
            }
            if (p.m_pitcherRole == 1 && innings >= 800) {
                ++workhorses;
                neverFinished += complete == 0;
            }
            const CSeasonPitching& last = p.m_referencePitching;
            if (last.m_games == 0) continue;
            checkDecisions(last.m_games, last.m_gamesStarted, last.m_wins, last.m_losses, last.m_saves, last.m_completeGames,
                           last.m_shutouts);
            const double ip = last.m_innings + last.m_thirds / 3.0;
            const int totalBases = last.m_hits + last.m_doubles + 2 * last.m_triples + 3 * last.m_homeRuns;
            badRates += std::fabs(last.m_hitsPer9 - 9.0 * last.m_hits / ip) > 0.01 ||
                        std::fabs(last.m_onBasePctAgainst - double(last.m_hits + last.m_walks + last.m_hitBatsmen) / last.m_battersFaced) > 0.001 ||
                        std::fabs(last.m_sluggingAgainst - double(totalBases) / last.m_atBatsAgainst) > 0.001 ||
                        last.m_componentEra <= 0;
            const CFieldingLine& mound = p.m_referenceFielding[1];
            ++fielders;
            unfielded += mound.m_games != last.m_games;
            badFielding += mound.m_putouts + mound.m_assists + mound.m_errors != mound.m_totalChances;
            continue;
        }
        const CSeasonBatting& last = p.m_referenceBatting;
        if (last.m_games == 0) continue;
        ++fielders;
        int fielded = 0;
        for (int position = 1; position <= 9; ++position) {
            const CFieldingLine& line = p.m_referenceFielding[position];
            fielded += line.m_games;
            badFielding += line.m_games > 0 && p.m_positionRatings[position] == 0;
            badFielding += line.m_putouts + line.m_assists + line.m_errors != line.m_totalChances;
        }
        badFielding += fielded > last.m_games;
        // An everyday player at a position fields in nearly all his games.
        unfielded += p.m_position <= 9 && last.m_atBats >= 400 && fielded < last.m_games * 9 / 10;
    }
    std::printf("pitching lines %d, %d of more decisions and saves than games; starters of 800+ innings %d, %d never finished "
                "a game; last seasons %d, %d short of their fielding\n",
                pitchingLines, badDecisions, workhorses, neverFinished, fielders, unfielded);
    ASSERT_GT(pitchingLines, 1000);
    EXPECT_EQ(badDecisions, 0);
    EXPECT_EQ(badFinishes, 0);
    ASSERT_GT(workhorses, 20);
    EXPECT_LE(neverFinished, workhorses / 10);
    ASSERT_GT(fielders, 500);
    EXPECT_EQ(unfielded, 0);
    EXPECT_EQ(badFielding, 0);
    EXPECT_EQ(badRates, 0);
}

// The shape of the league the men make, against the league the game itself
// makes and keeps: a league plays on with the rookies its drafts bring in,
// developed, aged and retired season after season, and a league built
// otherwise drifts toward those for twenty years. The steady state below was
// read from the default league after twelve seasons of play in three seeds
// (the three within a year of age and a tenth of each spread): the clubs'
// rosters by level, their ages, and the spread of the rated average of the
// active roster's hitters and of its pitchers' average against.
namespace {

const CPlayer* PlayerOf(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

// The men of one roster level of every club, hitters or pitchers.
std::vector<const CPlayer*> MenAt(int level, bool pitchers) {
    std::vector<const CPlayer*> men;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.Load(number);
        const uint16_t* lists[] = {nullptr, team.m_activeRoster, team.m_aaaRoster, team.m_aaRoster, team.m_aRoster};
        for (int i = 0; i < CTeam::kRosterSlots; ++i)
            if (const CPlayer* p = PlayerOf(lists[level][i]); p && (p->m_isPitcher != 0) == pitchers) men.push_back(p);
    }
    return men;
}

double RatedAverage(const CPlayer& p) {
    if (p.m_isPitcher) {
        const CPitchingLine& r = p.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
        return r.m_atBatsAgainst ? static_cast<double>(r.m_hits) / r.m_atBatsAgainst : r.m_averageAgainst;
    }
    const CBattingLine& r = p.m_battingRatings[CPlayer::RATINGS_OVERALL];
    return r.m_atBats ? static_cast<double>(r.m_hits) / r.m_atBats : r.m_average;
}

}  // namespace

TEST_F(DefaultLeaguePast, AgesAndSpreadsAreThoseTheYearsKeep) {
    struct Case {
        int level;
        bool pitchers;
        double age;  // mean age in the steady state
    };
    const Case cases[] = {
        {LEVEL_ACTIVE, false, 29.7}, {LEVEL_ACTIVE, true, 29.9}, {LEVEL_AAA, false, 29.4}, {LEVEL_AAA, true, 28.6},
        {LEVEL_AA, false, 28.2},     {LEVEL_AA, true, 25.8},     {LEVEL_A, false, 26.3},   {LEVEL_A, true, 24.6},
    };
    for (const Case& c : cases) {
        std::vector<double> ages;
        for (const CPlayer* p : MenAt(c.level, c.pitchers)) ages.push_back(p->m_age);
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.pitchers ? " pitchers" : " hitters"));
        ASSERT_GT(ages.size(), 100u);
        EXPECT_NEAR(Mean(ages), c.age, 1.0);
    }
    // The big leaguers' spread: the years widen a narrow one as stars and
    // failures come up from the drafts (the pitchers' as the drafted big
    // leaguers of the default league stand after nine seasons).
    struct SpreadCase {
        bool pitchers;
        double spread;
    };
    for (const SpreadCase& c : {SpreadCase{false, 0.036}, SpreadCase{true, 0.031}}) {
        std::vector<double> averages;
        for (const CPlayer* p : MenAt(LEVEL_ACTIVE, c.pitchers)) averages.push_back(RatedAverage(*p));
        SCOPED_TRACE(c.pitchers ? "pitchers" : "hitters");
        EXPECT_NEAR(Spread(averages), c.spread, 0.15 * c.spread);
    }
}

// Speed and stealing make a league's steals, the fielding percentage its
// errors: the built men hold them as the game's generator makes men of their
// position, whom the drafts bring in year after year.
TEST_F(DefaultLeaguePast, MenRunAndFieldAsTheGameMakesThem) {
    std::vector<double> builtStealing[10], builtSpeed[10], builtPct[10];
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        const int position = p->m_isPitcher ? 1 : (p->m_position >= 2 && p->m_position <= 9 ? p->m_position : 3);
        builtPct[position].push_back(p->m_positionFieldingPct[position]);
        if (position == 1) continue;
        builtStealing[position].push_back(p->m_stealing);
        builtSpeed[position].push_back(p->m_speed);
    }
    CrtSrand(78);
    for (int position = 1; position <= 9; ++position) {
        std::vector<double> stealing, speed, pct;
        for (int k = 0; k < 1500; ++k) {
            CPlayer made;
            g_generatedPlayer = &made;
            g_generateYoungster = 0;
            MakePlayerAtPosition(position);
            stealing.push_back(made.m_stealing);
            speed.push_back(made.m_speed);
            pct.push_back(made.m_positionFieldingPct[position]);
        }
        g_generatedPlayer = nullptr;
        SCOPED_TRACE(testing::Message() << "position " << position);
        ASSERT_GT(builtPct[position].size(), 60u);
        EXPECT_NEAR(Mean(builtPct[position]), Mean(pct), 0.003);
        if (position == 1) continue;
        EXPECT_NEAR(Mean(builtStealing[position]), Mean(stealing), 0.35);
        EXPECT_NEAR(Mean(builtSpeed[position]), Mean(speed), 0.35);
    }
}

// A club's regulars take most of its plate appearances and make most of its
// steals: all positions together, the league's regulars run as the men the
// drafts bring in run at their positions and ages. A league whose regulars
// stand a fifth of a step slower, as the default league's once did by the
// chance of their draws, steals more season by season as the drafted men
// take their places. The generator's men are grown as development grows
// them, through the seasons since a drafted man's first at 21, 28 weeks a
// season; the built regulars stand within the standard error of regulars
// drawn man by man at the same positions and ages.
TEST_F(DefaultLeaguePast, RegularsRunAsTheDraftedMenOfTheirPositionsAndAges) {
    struct Regular {
        int position, age, speed, stealing;
    };
    std::vector<Regular> regulars;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.Load(number);
        for (int position = 2; position <= 10; ++position)
            if (const CPlayer* p = PlayerOf(team.m_depthCharts[SITUATION_VS_RIGHT_DH][position][0].m_playerId))
                regulars.push_back({position, p->m_age, p->m_speed, p->m_stealing});
    }
    ASSERT_GT(regulars.size(), 200u);
    struct Case {
        const char* rating;
        int Regular::*built;
        uint8_t CPlayer::*made;
    };
    const Case cases[] = {{"speed", &Regular::speed, &CPlayer::m_speed}, {"stealing", &Regular::stealing, &CPlayer::m_stealing}};
    CrtSrand(78);
    CSmallRandom growth(78, 0);
    const auto draw = [&growth](int n) { return growth.Range(1, n); };
    constexpr int kMadePerRegular = 40;
    double built[2] = {}, made[2] = {}, variance[2] = {};
    for (const Regular& r : regulars) {
        double sum[2] = {}, squares[2] = {};
        for (int k = 0; k < kMadePerRegular; ++k) {
            CPlayer man;
            g_generatedPlayer = &man;
            g_generateYoungster = 0;
            MakePlayerAtPosition(r.position == 10 ? 3 : r.position);  // the designated hitter is made a first baseman
            GrowRunningThroughSeasons(man, 21, r.age, 28, draw);
            for (int c = 0; c < 2; ++c) {
                const double rating = man.*cases[c].made;
                sum[c] += rating;
                squares[c] += rating * rating;
            }
        }
        for (int c = 0; c < 2; ++c) {
            const double mean = sum[c] / kMadePerRegular;
            built[c] += r.*cases[c].built;
            made[c] += mean;
            variance[c] += squares[c] / kMadePerRegular - mean * mean;
        }
    }
    g_generatedPlayer = nullptr;
    const double n = static_cast<double>(regulars.size());
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(cases[c].rating);
        EXPECT_NEAR(built[c] / n, made[c] / n, std::sqrt(variance[c]) / n);
    }
}
