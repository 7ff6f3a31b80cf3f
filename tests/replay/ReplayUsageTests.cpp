#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/historic/DeadBallLeague.h"

// Seasons of replay leagues whose clubs used their men unevenly: the
// computer managers use them as their real season did. A club of three
// starters keeps three, each with his real share of the starts, and its
// spare arm stays spare; a starter finishes the share of his starts he
// really finished, with no step at half; a man of a few at-bats stays a
// part-timer beside the regular of his position, however well his few
// at-bats went; the relievers of a club whose relievers finished its games
// come in as early and pitch as long as theirs did; and no one errs, hits
// home runs or pitches beyond what his year saw.

namespace {

class ReplayUsage : public DeadBallLeagueTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // The seasons beyond the seed's own whose relief outings are counted.
    static constexpr unsigned kMoreSeasonsOfOutings = 2;
    // A club's bullpen, real or played: its games in relief, and the games
    // and outs of its men who made no start.
    struct Bullpen {
        long long reliefs = 0, games = 0, outs = 0;
        double InningsAnOuting() const { return games > 0 ? outs / 3.0 / games : 0; }
    };
    static Bullpen BullpenOf(const char* code, bool real) {
        Bullpen b;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            const int n = TeamOf(p);
            if (!p.m_isPitcher || n == 0 || Text(Team(n)->m_abbreviation, 5) != code) continue;
            const CSeasonPitching& s = real ? p.m_referencePitching : p.m_seasonPitching;
            b.reliefs += s.m_games - s.m_gamesStarted;
            if (s.m_gamesStarted == 0) b.games += s.m_games, b.outs += 3 * s.m_innings + s.m_thirds;
        }
        return b;
    }
    // A club's batter of so many real steals.
    static const CPlayer* ManOf(const char* code, int realSteals) {
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            const int n = TeamOf(p);
            if (!p.m_isPitcher && n != 0 && Text(Team(n)->m_abbreviation, 5) == code &&
                p.m_referenceBatting.m_stolenBases == realSteals)
                return &p;
        }
        return nullptr;
    }
    // The times a line reached first on its own: singles, walks and pitches
    // that hit him.
    static int TimesOnFirst(const CSeasonBatting& s) {
        return s.m_hits - s.m_doubles - s.m_triples - s.m_homeRuns + s.m_walks + s.m_hitByPitch;
    }
};

TEST_P(ReplayUsage, TheShapedClubsUseTheirMenAsTheirRealSeason) {
    // The seed makes the league's drawn ratings as well as its games.
    CreateShapedLeague(GetParam());
    ASSERT_FALSE(HasFailure());
    // Every man healthy all season, as the measures ask of a regular and of
    // the starters beside a spare arm.
    g_league->m_injuriesOn = 0;
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, GetParam()));
    ExpectUsedAsTheirSeason(FindUsageFaults());
    ExpectAsTheirYear();
    // New York's relievers finished the games its starters did not, four
    // innings an outing: they come in about as often, within a sixth, and
    // pitch as long, within a quarter; not an inning or two at the end of a
    // game its starter was taken out of in the ninth. Its man of no starts
    // relieves a dozen times or so a season, whose average chance moves by
    // half an inning either way: his outings are counted over this season
    // and two more of the league made again under the next seeds.
    const Bullpen real = BullpenOf("NY", true);
    Bullpen played = BullpenOf("NY", false);
    printf("NY relief games %lld (real %lld), innings an outing of no starts %.2f in %lld games (real %.2f in %lld)\n",
           played.reliefs, real.reliefs, played.InningsAnOuting(), played.games, real.InningsAnOuting(), real.games);
    EXPECT_NEAR(played.reliefs, real.reliefs, real.reliefs / 6.0);
    for (unsigned more = 1; more <= kMoreSeasonsOfOutings; ++more) {
        CreateShapedLeague(GetParam() + more, ("Shapes " + std::to_string(more + 1)).c_str());
        ASSERT_FALSE(HasFailure());
        g_league->m_injuriesOn = 0;
        ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, GetParam() + more));
        const Bullpen season = BullpenOf("NY", false);
        played.games += season.games;
        played.outs += season.outs;
    }
    printf("NY innings an outing of no starts over %u seasons %.2f in %lld games\n", kMoreSeasonsOfOutings + 1,
           played.InningsAnOuting(), played.games);
    EXPECT_NEAR(played.InningsAnOuting(), real.InningsAnOuting(), real.InningsAnOuting() / 4);
    // Philadelphia's runner of 65 steals and its first baseman of two steal
    // as often a time on first as their year: their real steals a time on
    // first at the times they reached it, within three times a count's
    // spread (its root) and two. The runner who tried most often was rated
    // no faster than one of half his steals, and stole about thirty.
    for (const int realSteals : {65, 2}) {
        const CPlayer* runner = ManOf("PHI", realSteals);
        ASSERT_NE(runner, nullptr) << realSteals;
        const double expected = 1.0 * realSteals * TimesOnFirst(runner->m_seasonBatting) /
                                TimesOnFirst(runner->m_referenceBatting);
        printf("PHI runner of %d real steals: %d steals, %d caught; his rate gives %.1f\n", realSteals,
               runner->m_seasonBatting.m_stolenBases, runner->m_seasonBatting.m_caughtStealing, expected);
        EXPECT_NEAR(runner->m_seasonBatting.m_stolenBases, expected, 3 * std::sqrt(expected) + 2) << realSteals;
    }
}

// One season, and two more of New York's bullpen: each seed takes about six
// minutes in the sanitizers' build; the measure below plays seven.
INSTANTIATE_TEST_SUITE_P(Seeds, ReplayUsage, ::testing::Values(1900u));

// The figures of a season, from the real lines of the open league's men
// (given) or from what they played.
struct Figures {
    double runsPerGame, average, era, walksPer9, homeRunsPer9, completeShare;
    std::vector<double> topInnings;  // the five most innings of one pitcher
    int partTimerAtBats, partTimerMost, mostErrors;
};

Figures FiguresOf(bool real) {
    long long runs = 0, atBats = 0, hits = 0, outs = 0, earned = 0, walks = 0, homeRuns = 0, starts = 0, complete = 0;
    std::vector<double> innings;
    Figures f{};
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        const CSeasonBatting& b = real ? p.m_referenceBatting : p.m_seasonBatting;
        const CSeasonPitching& s = real ? p.m_referencePitching : p.m_seasonPitching;
        runs += b.m_runs;
        atBats += b.m_atBats;
        hits += b.m_hits;
        outs += 3 * s.m_innings + s.m_thirds;
        earned += s.m_earnedRuns;
        walks += s.m_walks;
        homeRuns += s.m_homeRuns;
        starts += s.m_gamesStarted;
        complete += s.m_completeGames;
        if (p.m_isPitcher) innings.push_back(s.m_innings + s.m_thirds / 3.0);
        if (!p.m_isPitcher && p.m_referenceBatting.m_atBats < 50) {
            f.partTimerAtBats += b.m_atBats;
            f.partTimerMost = std::max<int>(f.partTimerMost, b.m_atBats);
        }
        for (int position = 1; position <= 9; ++position) {
            const CFieldingLine& line = real ? p.m_referenceFielding[position] : p.m_seasonFielding[position];
            f.mostErrors = std::max<int>(f.mostErrors, line.m_errors);
        }
    }
    f.runsPerGame = starts ? 1.0 * runs / starts : 0;
    f.average = atBats ? 1.0 * hits / atBats : 0;
    f.era = outs ? 27.0 * earned / outs : 0;
    f.walksPer9 = outs ? 27.0 * walks / outs : 0;
    f.homeRunsPer9 = outs ? 27.0 * homeRuns / outs : 0;
    f.completeShare = starts ? 1.0 * complete / starts : 0;
    std::sort(innings.rbegin(), innings.rend());
    innings.resize(std::min<size_t>(5, innings.size()));
    f.topInnings = innings;
    return f;
}

void PrintFigures(const char* label, const Figures& f) {
    printf("%-8s R/G %.2f  AVG %.3f  ERA %.2f  BB/9 %.2f  HR/9 %.3f  CG %.3f  top IP", label, f.runsPerGame, f.average,
           f.era, f.walksPer9, f.homeRunsPer9, f.completeShare);
    for (double innings : f.topInnings) printf(" %.0f", innings);
    printf("  part-timers' AB %d (most %d)  most E %d\n", f.partTimerAtBats, f.partTimerMost, f.mostErrors);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

// The shaped dead-ball league and the README's example league under several
// seeds, their figures given and played, and each season's faults of usage,
// run by hand in a Release build:
//   historic_tests --gtest_also_run_disabled_tests --gtest_filter='*UsageUnderSeveralSeeds*'
TEST_F(DeadBallLeagueTest, DISABLED_UsageUnderSeveralSeeds) {
    constexpr unsigned kSeeds = 7;
    struct League {
        const char* name;
        int games;
        bool shapes;
    };
    const League leagues[] = {{"shapes", kDeadBallGames, true}, {"example", 162, false}};
    for (const League& league : leagues) {
        std::vector<std::vector<double>> figures(10);
        for (unsigned seed = 1; seed <= kSeeds; ++seed) {
            const std::string name = std::string(league.name) + " " + std::to_string(seed);
            if (league.shapes)
                CreateShapedLeague(seed, name.c_str());
            else
                CreateExampleLeague(seed, name.c_str());
            ASSERT_FALSE(HasFailure());
            if (seed == 1) PrintFigures((std::string(league.name)).c_str(), FiguresOf(true));
            ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(league.games, seed));
            const Figures played = FiguresOf(false);
            PrintFigures(("seed " + std::to_string(seed)).c_str(), played);
            const double values[] = {played.runsPerGame, played.average, played.era, played.walksPer9,
                                     played.homeRunsPer9, played.completeShare, played.topInnings[0],
                                     static_cast<double>(played.partTimerAtBats), static_cast<double>(played.partTimerMost),
                                     static_cast<double>(played.mostErrors)};
            for (size_t k = 0; k < std::size(values); ++k) figures[k].push_back(values[k]);
            // Each position's errors against those the men's ratings make on
            // the chances they had.
            printf("    errors / rated errors by position:");
            for (int position = 2; position <= 9; ++position) {
                double errors = 0, rated = 0;
                for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
                    const CPlayer& p = *g_allPlayers[i];
                    const CFieldingLine& line = p.m_seasonFielding[position];
                    errors += line.m_errors;
                    rated += (1 - p.m_positionFieldingPct[position]) * line.m_totalChances;
                }
                printf(" %d: %.2f", position, rated > 0 ? errors / rated : 0);
            }
            printf("\n    chances a game played / real by position:");
            for (int position = 2; position <= 9; ++position) {
                double chances = 0, games = 0, realChances = 0, realGames = 0;
                for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
                    const CPlayer& p = *g_allPlayers[i];
                    chances += p.m_seasonFielding[position].m_totalChances;
                    games += p.m_seasonFielding[position].m_games;
                    realChances += p.m_referenceFielding[position].m_totalChances;
                    realGames += p.m_referenceFielding[position].m_games;
                }
                printf(" %d: %.2f/%.2f", position, games > 0 ? chances / games : 0, realGames > 0 ? realChances / realGames : 0);
            }
            printf("\n");
            const UsageFaults faults = FindUsageFaults();
            const std::pair<const char*, const std::vector<std::string>*> kinds[] = {
                {"starts", &faults.starts},          {"innings", &faults.innings},
                {"spare starts", &faults.spareStarts}, {"overworked", &faults.overworked},
                {"part-timers", &faults.partTimers}, {"regulars' games", &faults.regulars},
                {"regulars' at-bats", &faults.regularAtBats}, {"home runs", &faults.homeRuns},
                {"home runs beyond chance", &faults.homeRunsBeyondChance}, {"errors", &faults.errors},
                {"complete games", &faults.completeGames}};
            printf("    faults:");
            for (const auto& [what, list] : kinds) printf(" %s %zu;", what, list->size());
            printf("\n");
            for (const auto& [what, list] : kinds)
                for (const std::string& fault : *list) printf("      %s: %s\n", what, fault.c_str());
            ClearGameNotes();
        }
        const char* names[] = {"R/G", "AVG", "ERA", "BB/9", "HR/9", "CG", "most IP", "part-timers' AB", "their most AB", "most E"};
        printf("%s over %u seeds: median (lowest to highest)\n", league.name, kSeeds);
        for (size_t k = 0; k < figures.size(); ++k) {
            const auto [low, high] = std::minmax_element(figures[k].begin(), figures[k].end());
            printf("  %-16s %.3f (%.3f to %.3f)\n", names[k], Median(figures[k]), *low, *high);
        }
    }
}
