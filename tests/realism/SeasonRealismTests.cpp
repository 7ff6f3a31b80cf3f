// A seeded regular season of the default league against the figures of a
// real major-league season of its year: the engine, the computer managers
// and the built league's ratings and totals have to meet here.
//
// The measure of three seeds beside the league's own reference season is run
// by hand (a Release build plays a season in a few seconds):
//   realism_tests --gtest_also_run_disabled_tests --gtest_filter='*ThreeSeeds*'
// and the spread of the clubs' wins over seeds drawn afresh (or those given):
//   [TREBANE_WINS_SEEDS="1 2 3"] realism_tests --gtest_also_run_disabled_tests --gtest_filter='*WinsSpread*'

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <vector>

#include "data/League.h"
#include "data/Team.h"
#include "game/GameServices.h"
#include "season/SeasonDriver.h"
#include "tests/season/SeasonFixture.h"

namespace {

struct BattingSums {
    double pa = 0, ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, hbp = 0, sf = 0, sb = 0, cs = 0;
    void Add(const CSeasonBatting& b) {
        pa += b.m_plateAppearances;
        ab += b.m_atBats;
        h += b.m_hits;
        d += b.m_doubles;
        t += b.m_triples;
        hr += b.m_homeRuns;
        bb += b.m_walks;
        k += b.m_strikeouts;
        hbp += b.m_hitByPitch;
        sf += b.m_sacrificeFlies;
        sb += b.m_stolenBases;
        cs += b.m_caughtStealing;
    }
    double Average() const { return ab > 0 ? h / ab : 0; }
    double OnBase() const { return ab + bb + hbp + sf > 0 ? (h + bb + hbp) / (ab + bb + hbp + sf) : 0; }
    double Slugging() const { return ab > 0 ? (h + d + 2 * t + 3 * hr) / ab : 0; }
    double PerPlateAppearance(double count) const { return ab + bb + hbp > 0 ? count / (ab + bb + hbp) : 0; }
};

struct SeasonFigures {
    int games = 0;
    double runsPerTeamGame = 0, homeRunsPerTeamGame = 0, stealsPerTeamGame = 0, errorsPerTeamGame = 0;
    double average = 0, onBase = 0, slugging = 0, strikeoutsPer9 = 0, walksPer9 = 0, era = 0;
    double strikeoutShare = 0, homeRunShare = 0;  // of plate appearances
    double completeGameShare = 0, winsSd = 0, pythagoreanR = 0;
    // How far a club's wins stand from those its runs scored and allowed
    // give: the standard deviation over the clubs, in wins of 162 games.
    double pythagoreanMiss = 0;
    int bestWins = 0, bestLosses = 0, worstWins = 0, worstLosses = 0;
    int batters200K = 0;
    double averageLeader = 0;
    // The bullpens: relief appearances a club game, the most games of any
    // reliever, the median of the clubs' busiest relievers' games, and the
    // relievers of 80 games or more.
    double reliefPerClubGame = 0;
    int busiestReliever = 0, clubsBusiestMedian = 0, relievers80 = 0;
};

// A reliever is a man of more games than twice his starts, counted with the
// organisation he ends the season with.
void MeasureBullpens(SeasonFigures& f, double teamGames) {
    double reliefs = 0;
    std::vector<int> clubsBusiest;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.Load(number);
        int busiest = 0;
        for (uint16_t id : team.m_organization) {
            if (id == 0 || id > g_allPlayers.GetSize()) continue;
            const CSeasonPitching& s = g_allPlayers[id - 1]->m_seasonPitching;
            reliefs += s.m_games - s.m_gamesStarted;
            if (s.m_games <= 2 * s.m_gamesStarted) continue;
            busiest = std::max<int>(busiest, s.m_games);
            if (s.m_games >= 80) ++f.relievers80;
        }
        clubsBusiest.push_back(busiest);
        f.busiestReliever = std::max(f.busiestReliever, busiest);
    }
    std::sort(clubsBusiest.begin(), clubsBusiest.end());
    f.clubsBusiestMedian = clubsBusiest.empty() ? 0 : clubsBusiest[clubsBusiest.size() / 2];
    f.reliefPerClubGame = reliefs / teamGames;
}

double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    double mx = 0, my = 0;
    for (size_t i = 0; i < x.size(); ++i) mx += x[i] / n, my += y[i] / n;
    double sxy = 0, sxx = 0, syy = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
    }
    return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
}

// Results from the schedule, everything else from the player records.
SeasonFigures Measure(int firstDay, int lastDay) {
    SeasonFigures f;
    const int teams = g_league->m_teamCount;
    std::vector<double> wins(teams + 1, 0), losses(teams + 1, 0), scored(teams + 1, 0), allowed(teams + 1, 0);
    double runs = 0;
    for (int d = firstDay; d <= lastDay; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CScheduledGame& g : day.m_games) {
            if (g.m_gameId == 0 || !g.m_played) continue;
            if (g.m_homeTeam < 1 || g.m_homeTeam > teams || g.m_visitorTeam < 1 || g.m_visitorTeam > teams) continue;
            ++f.games;
            runs += g.m_homeRuns + g.m_visitorRuns;
            scored[g.m_homeTeam] += g.m_homeRuns;
            allowed[g.m_homeTeam] += g.m_visitorRuns;
            scored[g.m_visitorTeam] += g.m_visitorRuns;
            allowed[g.m_visitorTeam] += g.m_homeRuns;
            const bool homeWon = g.m_homeRuns > g.m_visitorRuns;
            ++wins[homeWon ? g.m_homeTeam : g.m_visitorTeam];
            ++losses[homeWon ? g.m_visitorTeam : g.m_homeTeam];
        }
    }
    const double teamGames = 2.0 * f.games;
    if (teamGames == 0) return f;

    BattingSums bat;
    double outs = 0, pitchedK = 0, pitchedBB = 0, earnedRuns = 0, starts = 0, complete = 0, errors = 0;
    const double qualifying = 3.1 * teamGames / teams;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers.GetAt(i);
        bat.Add(p.m_seasonBatting);
        if (p.m_seasonBatting.m_strikeouts >= 200) ++f.batters200K;
        if (p.m_seasonBatting.m_plateAppearances >= qualifying && p.m_seasonBatting.m_atBats > 0)
            f.averageLeader = std::max(f.averageLeader, double(p.m_seasonBatting.m_hits) / p.m_seasonBatting.m_atBats);
        const CSeasonPitching& s = p.m_seasonPitching;
        outs += 3.0 * s.m_innings + s.m_thirds;
        pitchedK += s.m_strikeouts;
        pitchedBB += s.m_walks;
        earnedRuns += s.m_earnedRuns;
        starts += s.m_gamesStarted;
        complete += s.m_completeGames;
        for (int position = 1; position <= 9; ++position) errors += p.m_seasonFielding[position].m_errors;
    }
    const double innings = outs / 3;
    f.runsPerTeamGame = runs / teamGames;
    f.homeRunsPerTeamGame = bat.hr / teamGames;
    f.stealsPerTeamGame = bat.sb / teamGames;
    f.errorsPerTeamGame = errors / teamGames;
    f.average = bat.Average();
    f.onBase = bat.OnBase();
    f.slugging = bat.Slugging();
    f.strikeoutShare = bat.PerPlateAppearance(bat.k);
    f.homeRunShare = bat.PerPlateAppearance(bat.hr);
    f.strikeoutsPer9 = innings > 0 ? pitchedK * 9 / innings : 0;
    f.walksPer9 = innings > 0 ? pitchedBB * 9 / innings : 0;
    f.era = innings > 0 ? earnedRuns * 9 / innings : 0;
    f.completeGameShare = starts > 0 ? complete / starts : 0;

    std::vector<double> actual, expected;
    double meanWins = 0;
    for (int t = 1; t <= teams; ++t) meanWins += wins[t] / teams;
    double variance = 0, missed = 0;
    int clubs = 0;
    f.worstWins = 1000;
    for (int t = 1; t <= teams; ++t) {
        variance += (wins[t] - meanWins) * (wins[t] - meanWins) / teams;
        if (wins[t] - losses[t] > f.bestWins - f.bestLosses) f.bestWins = int(wins[t]), f.bestLosses = int(losses[t]);
        if (wins[t] - losses[t] < f.worstWins - f.worstLosses) f.worstWins = int(wins[t]), f.worstLosses = int(losses[t]);
        if (wins[t] + losses[t] == 0) continue;
        actual.push_back(wins[t] / (wins[t] + losses[t]));
        const double rs = std::pow(scored[t], 1.83), ra = std::pow(allowed[t], 1.83);
        expected.push_back(rs + ra > 0 ? rs / (rs + ra) : 0.5);
        const double miss = 162 * (actual.back() - expected.back());
        missed += miss * miss;
        ++clubs;
    }
    f.pythagoreanMiss = clubs > 0 ? std::sqrt(missed / clubs) : 0;
    f.winsSd = std::sqrt(variance);
    f.pythagoreanR = Correlation(actual, expected);
    MeasureBullpens(f, teamGames);
    return f;
}

// The league's own reference season: the "last season" lines the ratings
// stand for, summed as the league totals are.
BattingSums ReferenceSeason() {
    BattingSums sums;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers.GetAt(i);
        if (!p.m_retired) sums.Add(p.m_referenceBatting);
    }
    return sums;
}

void Print(const char* label, const SeasonFigures& f) {
    printf("%s: %d games\n", label, f.games);
    printf("  R/G %.2f  AVG %.3f  OBP %.3f  SLG %.3f  HR/G %.2f  K/9 %.2f  BB/9 %.2f  SB/G %.2f  E/G %.2f\n",
           f.runsPerTeamGame, f.average, f.onBase, f.slugging, f.homeRunsPerTeamGame, f.strikeoutsPer9, f.walksPer9,
           f.stealsPerTeamGame, f.errorsPerTeamGame);
    printf("  K %.1f%% HR %.2f%% of PA  CG %.1f%%  ERA %.2f  wins SD %.1f  Pythagorean r %.3f, miss %.2f wins\n",
           100 * f.strikeoutShare, 100 * f.homeRunShare, 100 * f.completeGameShare, f.era, f.winsSd, f.pythagoreanR,
           f.pythagoreanMiss);
    printf("  best %d-%d  worst %d-%d  AVG leader %.3f  batters with 200+ K %d\n", f.bestWins, f.bestLosses, f.worstWins,
           f.worstLosses, f.averageLeader, f.batters200K);
    printf("  relief games a club game %.2f  busiest reliever %d games, clubs' busiest median %d, relievers of 80+ %d\n",
           f.reliefPerClubGame, f.busiestReliever, f.clubsBusiestMedian, f.relievers80);
}

void PrintReference() {
    const BattingSums r = ReferenceSeason();
    const CLeagueTotals& t = g_league->m_leagueTotals;
    printf("reference season: AVG %.3f OBP %.3f SLG %.3f  K %.1f%% BB %.1f%% HR %.2f%% of PA\n", r.Average(), r.OnBase(),
           r.Slugging(), 100 * r.PerPlateAppearance(r.k), 100 * r.PerPlateAppearance(r.bb), 100 * r.PerPlateAppearance(r.hr));
    printf("league totals: AVG %.3f  AB %d  K/AB %.3f  BB/PA %.3f  HR/H %.3f  2B/H %.3f  3B/H %.3f  HBP/PA %.4f\n",
           t.m_average, t.m_atBats, double(t.m_strikeouts) / t.m_atBats, double(t.m_walks) / t.m_plateAppearances,
           double(t.m_homeRuns) / t.m_hits, double(t.m_doubles) / t.m_hits, double(t.m_triples) / t.m_hits,
           double(t.m_hitByPitch) / t.m_plateAppearances);
}

class SeasonRealism : public SeasonTest {
protected:
    // The default league as the program stages it, its regular season
    // played by the season driver with the game's generator seeded.
    // prepare: what is done to the league before its season is played.
    SeasonFigures PlaySeason(unsigned seed, bool minorLeagues = true, int games = 162, void (*prepare)() = nullptr) {
        CLeaguePlan plan;
        plan.scheduleGames = games;
        LoadLeague(plan);
        if (prepare) prepare();
        g_league->m_simMinors = minorLeagues ? 1 : 0;
        g_league->m_writeGameLogs = minorLeagues ? 1 : 0;
        const int first = g_league->m_currentDay;
        CrtSrand(seed);
        backend.SetIdleLimit(1000000);
        CSeasonDriver driver;
        EXPECT_TRUE(driver.PlayRegularSeason());
        return Measure(first, 365);
    }
};

}  // namespace

TEST_F(SeasonRealism, ASeasonOfTheDefaultLeagueReadsLikeItsYear) {
    // Without the minor-league games, which take more than half the time
    // and reach the major leagues only through the random sequence, and
    // without game logs.
    const SeasonFigures f = PlaySeason(2000, false);
    Print("season 2000", f);
    ASSERT_GE(f.games, 30 * 162 / 2);  // and any tie-breaker
    EXPECT_GE(f.runsPerTeamGame, 4.5);
    EXPECT_LE(f.runsPerTeamGame, 5.4);
    EXPECT_GE(f.average, 0.255);
    EXPECT_LE(f.average, 0.280);
    EXPECT_GE(f.onBase, 0.325);
    EXPECT_LE(f.onBase, 0.355);
    EXPECT_GE(f.slugging, 0.400);
    EXPECT_LE(f.slugging, 0.450);
    EXPECT_GE(f.homeRunsPerTeamGame, 0.9);
    EXPECT_LE(f.homeRunsPerTeamGame, 1.3);
    EXPECT_GE(f.strikeoutsPer9, 5.8);
    EXPECT_LE(f.strikeoutsPer9, 7.3);
    EXPECT_GE(f.walksPer9, 3.0);
    EXPECT_LE(f.walksPer9, 4.0);
    EXPECT_GE(f.stealsPerTeamGame, 0.4);
    EXPECT_LE(f.stealsPerTeamGame, 0.8);
    EXPECT_GE(f.errorsPerTeamGame, 0.5);
    EXPECT_LE(f.errorsPerTeamGame, 0.8);
    EXPECT_GE(f.completeGameShare, 0.02);
    EXPECT_LE(f.completeGameShare, 0.09);
    // The clubs' wins spread as the real seasons 1961-1992 read it (8 to 15
    // wins of 162, median 11, a third of them past 12), with the room one
    // season's luck takes either side of the league's own.
    EXPECT_GE(f.winsSd, 7);
    EXPECT_LE(f.winsSd, 15);
    // Wins follow runs as in the real game: a club's wins stand from those
    // of its runs by a spread of about four a season (2.8 to 5.0 in the real
    // seasons 1961-1992 but the strike year). The correlation of the two
    // (printed) reads the same miss against the clubs' spread and falls
    // under .85 in one season of five where the clubs stand close.
    EXPECT_LE(f.pythagoreanMiss, 5.0);
    // The clubs of the designated-hitter era send in two and a half to three
    // relievers a game, their busiest reliever in some 60 to 80 games a
    // season, and a handful of the league's in 80 or more; the busiest of a
    // season reaches 75 to 90, and hardly any reliever of fifty years has
    // passed 94.
    EXPECT_GE(f.reliefPerClubGame, 2.2);
    EXPECT_LE(f.reliefPerClubGame, 3.2);
    EXPECT_LT(f.busiestReliever, 95);
    EXPECT_GE(f.clubsBusiestMedian, 60);
    EXPECT_LE(f.clubsBusiestMedian, 80);
    EXPECT_LE(f.relievers80, 10);
}

// Steals a club's game as a count of steals, and the spread of its log.
struct StealCount {
    explicit StealCount(const SeasonFigures& f) : perGame(f.stealsPerTeamGame), steals(f.stealsPerTeamGame * 2 * f.games) {}
    double perGame, steals;
};
double SpreadOfLogRatio(const StealCount& a, const StealCount& b) { return std::sqrt(1 / a.steals + 1 / b.steals); }

// The fast men (speed 4 and 5) a step slower and the good base stealers
// (stealing 4 and 5) a step worse, as a league is when its drafts have left
// it short of them.
void SlowTheFastMen() {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (p->m_isPitcher) continue;
        if (p->m_speed >= 4) --p->m_speed;
        if (p->m_stealing >= 4) --p->m_stealing;
    }
}

// A league's steals come from its few fastest men, and the drafts bring in
// men drawn each on his own, so that one league is left a few fast men short
// and steals a tenth less than the next, unless its managers send the men it
// has more often. The league as built, kept at the steals its men were rated
// to make, is played beside the same league with its fast men slowed, once
// kept at the steals of its men as built and once not.
TEST_F(SeasonRealism, ALeagueLeftShortOfFastMenSendsTheOthersMoreOften) {
    const StealCount built(PlaySeason(2000, false, 162, [] { KeepLeagueSteals(*g_league); }));
    // The steals its men were rated to make as built, which it kept to: its
    // rated steals follow the men as they bat through the season.
    const double ratedAsBuilt = g_league->m_ratedStealsKept;
    ClearGameNotes();
    m_league.reset();
    const StealCount slowed(PlaySeason(2000, false, 162, SlowTheFastMen));
    EXPECT_EQ(g_league->m_ratedSteals, 0);
    ClearGameNotes();
    m_league.reset();
    // Rated before its season, as the men built were.
    static double ratedSlowed = 0;
    const StealCount kept(PlaySeason(2000, false, 162, [] {
        KeepLeagueSteals(*g_league);
        SlowTheFastMen();
        KeepLeagueSteals(*g_league);
        ratedSlowed = g_league->m_ratedSteals;
    }));
    // The men as slowed are rated to steal a fifth less.
    EXPECT_LT(ratedSlowed, 0.85 * ratedAsBuilt);
    EXPECT_EQ(g_league->m_ratedStealsKept, ratedAsBuilt);
    printf("steals a club's game: %.3f as built, %.3f slowed, %.3f slowed and kept\n", built.perGame, slowed.perGame,
           kept.perGame);
    ASSERT_GT(built.steals, 1000);
    ASSERT_GT(slowed.steals, 0);
    ASSERT_GT(kept.steals, 0);
    // Slowed, the league steals less by more than four spreads of the counts;
    // kept, it steals more than slowed alone by as much, and stands nearer
    // the league as built by as much.
    const double lost = std::log(built.perGame / slowed.perGame);
    EXPECT_GT(lost, 4 * SpreadOfLogRatio(built, slowed));
    EXPECT_GT(std::log(kept.perGame / slowed.perGame), 4 * SpreadOfLogRatio(kept, slowed));
    EXPECT_LT(std::fabs(std::log(built.perGame / kept.perGame)), lost - 4 * SpreadOfLogRatio(built, kept));
}

TEST_F(SeasonRealism, DISABLED_ThreeSeedsBesideTheReferenceSeason) {
    for (unsigned seed : {2000u, 2001u, 2002u}) {
        const SeasonFigures f = PlaySeason(seed);
        if (seed == 2000u) PrintReference();
        char label[32];
        snprintf(label, sizeof label, "season %u", seed);
        Print(label, f);
        ClearGameNotes();
        m_league.reset();
    }
}

// The clubs' wins spread (standard deviation, 162 games) of the first season
// on twenty seeds drawn afresh, each printed, with their median and range;
// the real seasons 1961-1992 read 8.1 to 15.2, median 10.8.
TEST_F(SeasonRealism, DISABLED_WinsSpreadOverDrawnSeeds) {
    std::vector<unsigned> seeds;
    if (const char* given = std::getenv("TREBANE_WINS_SEEDS")) {
        std::istringstream in(given);
        for (unsigned seed; in >> seed;) seeds.push_back(seed);
    } else {
        std::random_device device;
        for (int i = 0; i < 20; ++i) seeds.push_back(device() % 2000000000u);
    }
    std::vector<double> spreads;
    for (unsigned seed : seeds) {
        const SeasonFigures f = PlaySeason(seed, false);
        printf("seed %u: wins SD %.2f  R/G %.3f  AVG %.4f  best %d-%d  worst %d-%d  miss %.2f\n", seed, f.winsSd,
               f.runsPerTeamGame, f.average, f.bestWins, f.bestLosses, f.worstWins, f.worstLosses, f.pythagoreanMiss);
        fflush(stdout);
        spreads.push_back(f.winsSd);
        ClearGameNotes();
        m_league.reset();
    }
    ASSERT_FALSE(spreads.empty());
    std::sort(spreads.begin(), spreads.end());
    const size_t n = spreads.size();
    const double median = n % 2 ? spreads[n / 2] : (spreads[n / 2 - 1] + spreads[n / 2]) / 2;
    printf("wins SD over %zu seeds: median %.2f, %.2f..%.2f\n", n, median, spreads.front(), spreads.back());
}
