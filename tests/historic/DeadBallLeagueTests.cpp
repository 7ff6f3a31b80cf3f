#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/historic/DeadBallLeague.h"
#include "tests/support/CallerSave.h"

namespace {

// The dead-ball database as a user imports it: every club of 1900 with all
// its men, and its lines add up to a season near the real one of its year.
TEST_F(DeadBallLeagueTest, TheDeadBallDatabaseMakesTheLeagueOf1900) {
    const CDeadBallSeason given = CreateDeadBallLeague(kDeadBallYear);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(g_league->m_year, kDeadBallYear);
    EXPECT_EQ(g_league->m_replayMode, 1);
    ASSERT_EQ(g_league->m_teamCount, kDeadBallClubs);
    EXPECT_EQ(OrganisationSizes(), std::vector<int>(kDeadBallClubs, kDeadBallPlayersPerClub));
    ASSERT_EQ(g_allPlayers.GetSize(), kDeadBallClubs * kDeadBallPlayersPerClub);

    // Each club: six pitchers, one of them with a dozen innings; two men
    // lettered left or right field for one of the general outfield; a
    // shortstop of ten games.
    std::map<int, int> pitchers, smallSeasons, cornerOutfielders, tenGameShortstops;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        const int team = TeamOf(p);
        ASSERT_GT(team, 0) << i + 1;
        if (p.m_isPitcher) {
            ++pitchers[team];
            smallSeasons[team] += p.m_referencePitching.m_innings < 20;
        }
        cornerOutfielders[team] += !p.m_isPitcher && p.m_referenceFielding[8].m_games > 0 && p.m_position != 8;
        tenGameShortstops[team] += p.m_position == 6 && p.m_referenceBatting.m_games == 10;
    }
    for (int team = 1; team <= kDeadBallClubs; ++team) {
        SCOPED_TRACE(team);
        EXPECT_EQ(pitchers[team], 6);
        EXPECT_EQ(smallSeasons[team], 1);
        EXPECT_GE(cornerOutfielders[team], 3);
        EXPECT_EQ(tenGameShortstops[team], 1);
    }

    // The real National League of 1900 scored about 4.8 runs a club's game,
    // hit .279 with an ERA near 3.7, walked 2.9 and hit 0.3 home runs in
    // nine innings; starters finished 82-88 % of their games.
    EXPECT_EQ(given.teamGames, kDeadBallClubs * kDeadBallGames);
    EXPECT_NEAR(given.RunsPerGame(), 4.8, 0.15);
    EXPECT_NEAR(given.Average(), .279, .004);
    EXPECT_NEAR(given.Era(), 3.7, 0.1);
    EXPECT_NEAR(given.Per9(given.walks), 2.9, 0.1);
    EXPECT_NEAR(given.Per9(given.homeRuns), 0.3, 0.03);
    EXPECT_NEAR(given.CompleteGameShare(), 0.85, 0.03);
    EXPECT_LT(given.SmallSeasonShare(), 0.015);
    EXPECT_GT(given.mostErrors, 50);
}

}  // namespace

// Every man of the dead-ball league and of the README's example league of
// 1961 is rated where he plays: the outfielders whose batting lines name left
// or right field were rated nowhere in the outfield.
TEST_F(DeadBallLeagueTest, EveryFielderIsRatedAtHisOwnPosition) {
    struct Case {
        const char* what;
        int players;
        bool deadBall;
    } const cases[] = {
        {"the dead-ball league", kDeadBallClubs * kDeadBallPlayersPerClub, true},
        {"the example league", 18 * kExamplePlayersPerClub, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.deadBall)
            CreateDeadBallLeague(kDeadBallYear);
        else
            CreateExampleLeague(1961);
        ASSERT_EQ(g_allPlayers.GetSize(), c.players);
        int outfielders = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            const int position = p.m_position;
            if (position < 1 || position > 9) continue;
            EXPECT_GT(p.m_positionRatings[position], 0) << Text(p.m_firstName, 15) << " " << Text(p.m_lastName, 15);
            if (position < 7) continue;
            ++outfielders;
            for (int outfield = 7; outfield <= 9; ++outfield) EXPECT_GT(p.m_positionRatings[outfield], 0);
        }
        EXPECT_GT(outfielders, c.players / 10);
    }
}

// A pitching line keeps no doubles or triples: each replayed pitcher is rated
// to allow more or fewer of his league's a hit as his earned runs tell. More
// men stand at the fewest than at the most, and on the whole the pitchers of
// the dead-ball league and of the example league of 1961 are rated, on their
// real hits allowed, to allow within a fiftieth of the doubles and triples a
// hit their league's batters hit.
TEST_F(DeadBallLeagueTest, ThePitchersAllowTheLeaguesDoublesAndTriplesAHit) {
    for (const bool deadBall : {true, false}) {
        SCOPED_TRACE(deadBall ? "the dead-ball league" : "the example league");
        if (deadBall)
            CreateDeadBallLeague(kDeadBallYear);
        else
            CreateExampleLeague(1961);
        ASSERT_FALSE(HasFailure());
        const ExtraBasesAHit rates = RatedExtraBases();
        ASSERT_GT(rates.hit, 0);
        ASSERT_GT(rates.allowed[0], 0);
        const double real = rates.hit, rated = rates.allowed[0];
        printf("doubles and triples a hit: hit %.4f, rated to be allowed %.4f\n", real, rated);
        EXPECT_NEAR(rated, real, real / 50);
    }
}

// Each club's shortstop of ten games, about nine errors on fifty chances, plays
// every day once the regular shortstop has left: his errors are those of a
// shortstop of his league, not of his ten games. Together the eight err on
// their chances within a sixth of the league's shortstops, and each man's
// errors stay within the spread of a count at the league's rate on his own
// chances.
TEST_F(DeadBallLeagueTest, AShortstopOfTenGamesPlayedEveryDayErrsAsHisLeague) {
    const CDeadBallSeason given = CreateDeadBallLeague(kDeadBallYear);
    ASSERT_FALSE(HasFailure());
    double leagueChances = 0, leagueErrors = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CFieldingLine& line = g_allPlayers[i]->m_referenceFielding[6];
        leagueChances += line.m_totalChances;
        leagueErrors += line.m_errors;
    }
    ASSERT_GT(leagueChances, 0);
    std::vector<int> tenGameShortstops;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        auto team = Team(n);
        team->LoadOrganization();
        std::vector<int> regulars;
        for (int k = 0; k < team->m_roster.GetSize(); ++k) {
            const CPlayer* p = team->m_roster[k];
            if (p == nullptr || p->m_position != 6) continue;
            if (p->m_referenceBatting.m_games == 10)
                tenGameShortstops.push_back(p->m_id);
            else
                regulars.push_back(p->m_id);
        }
        ASSERT_EQ(regulars.size(), 1u) << n;
        // The regular released as the transactions screen releases a man, in a
        // save.
        CCallerSave save;
        team->RemovePlayer(regulars[0], true);
        team->Save(n);
    }
    ASSERT_EQ(tenGameShortstops.size(), static_cast<size_t>(kDeadBallClubs));
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, kDeadBallYear));
    const double league = leagueErrors / leagueChances;
    int mostAtShort = 0;
    double chances = 0, errors = 0;
    for (int id : tenGameShortstops) {
        const CFieldingLine& atShort = g_allPlayers[id - 1]->m_seasonFielding[6];
        EXPECT_GT(atShort.m_games, kDeadBallGames / 2) << id;
        mostAtShort = std::max<int>(mostAtShort, atShort.m_errors);
        const double his = atShort.m_putouts + atShort.m_assists + atShort.m_errors;
        chances += his;
        errors += atShort.m_errors;
        // Each man's errors are a count on his own chances at the league's
        // rate: within four of its spreads of what that rate gives him.
        const double expected = his * league, spread = std::sqrt(expected * (1 - league));
        EXPECT_LE(atShort.m_errors, expected + 4 * spread) << id << ": " << atShort.m_errors << " errors on " << his << " chances";
    }
    ASSERT_GT(chances, 0);
    printf("ten-game shortstops err on %.4f of their chances, the league's %.4f; most %d, of the year %d\n",
           errors / chances, league, mostAtShort, given.mostErrors);
    EXPECT_NEAR(errors / chances, league, league / 6);
}

// The dead-ball league's infielders and pitchers, played through a season,
// err on their chances as often as their lines did at each position: the
// game's own errors beyond the percentage left the era a quarter short of
// its errors and its unearned runs. Within 15 % of what their lines' rate
// gives on the chances they had, or three spreads of that count where they
// are wider: the pitchers make some 140 errors a season, and their count
// moves from season to season as the draw of a count of its size does, by
// 0.08 of itself (120 seasons of this league), beyond the 15 %.
TEST_F(DeadBallLeagueTest, EachInfieldPositionErrsOnItsChancesAsItsLinesDid) {
    CreateDeadBallLeague(kDeadBallYear);
    ASSERT_FALSE(HasFailure());
    double givenChances[7] = {}, givenErrors[7] = {};
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        for (int position = 1; position <= 6; ++position) {
            const CFieldingLine& line = g_allPlayers[i]->m_referenceFielding[position];
            givenChances[position] += line.m_totalChances;
            givenErrors[position] += line.m_errors;
        }
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, kDeadBallYear));
    for (int position : {1, 3, 4, 5, 6}) {
        double chances = 0, errors = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CFieldingLine& line = g_allPlayers[i]->m_seasonFielding[position];
            chances += line.m_putouts + line.m_assists + line.m_errors;
            errors += line.m_errors;
        }
        ASSERT_GT(chances, 0) << position;
        ASSERT_GT(givenChances[position], 0) << position;
        const double given = givenErrors[position] / givenChances[position];
        // Within 15 in a hundred of the lines' rate, or where the season's
        // chances there are few, within three spreads of what chance alone
        // gives them: the mound's some 2,900 chances hold some 140 errors.
        const double expected = given * chances, spread = std::sqrt(expected * (1 - given));
        EXPECT_NEAR(errors, expected, std::max(.15 * expected, 3 * spread))
            << "position " << position << ": " << errors << " errors on " << chances << " chances, a rate of "
            << errors / chances << " against " << given;
    }
}

// The dead-ball league played through a season steals as many bases a game
// as its lines did, within a tenth, whether they count the runners caught or
// not. A year that kept no count of them left every runner of three steals
// a perfect thief, and the league stole a quarter beyond its lines; one
// that counted them, three for every four steals, rated its men by their
// few successes but ran them only as often as their steals, and stole a
// third short. Where counted, about as many are caught as were; where not,
// as many as the runners of a year of the database beside it that counts
// them were, or where none does, those of the first league that counted
// them (1912's American League, 43 % of their tries): rated as runners of
// four in five, they were caught on a quarter of their tries.
TEST_F(DeadBallLeagueTest, TheLeagueStealsAsItsLinesDidWhetherTheyCountTheCaughtOrNot) {
    struct Case {
        const char* what;
        bool caughtCounted, besideACountingYear;
    } const cases[] = {
        {"no count of the caught", false, false},
        {"the caught counted", true, false},
        {"a year beside counts", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDeadBallSeason counted;
        const CDeadBallSeason given = c.besideACountingYear
                                          ? CreateDeadBallLeagueBesideACountingYear(kDeadBallYear, c.what, &counted)
                                          : CreateDeadBallLeague(kDeadBallYear, c.what, false, c.caughtCounted);
        if (c.caughtCounted) counted = given;
        ASSERT_EQ(g_allPlayers.GetSize(), kDeadBallClubs * kDeadBallPlayersPerClub);
        ASSERT_GT(given.steals, 0);
        ASSERT_EQ(given.caught > 0, c.caughtCounted);
        ASSERT_EQ(counted.caught > 0, c.caughtCounted || c.besideACountingYear);
        ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, kDeadBallYear));
        const CDeadBallSeason played = Played();
        ASSERT_GT(played.teamGames, 0);
        const double givenRate = 1.0 * given.steals / given.teamGames;
        const double playedRate = 1.0 * played.steals / played.teamGames;
        const double playedShare = 1.0 * played.caught / (played.steals + played.caught);
        printf("%s: steals a club game %.3f, of the lines %.3f; caught %lld (%.3f of the tries), of the lines %lld\n",
               c.what, playedRate, givenRate, played.caught, playedShare, given.caught);
        EXPECT_NEAR(playedRate, givenRate, givenRate / 10);
        const double share = counted.caught > 0 ? 1.0 * counted.caught / (counted.steals + counted.caught) : .43;
        EXPECT_NEAR(playedShare, share, share / 5);
        ClearGameNotes();
    }
}

namespace {

// A man's errors at a position of the season just played, and those his line
// of the year gives him there.
struct ErrorsOnHisLine {
    std::string who;
    int position = 0;
    int errors = 0;
    double expected = 0;
};

}  // namespace

// The README's example league of 1961 played through a season of 162 games
// under a few seeds: each man errs at each position about as his line of the
// year gives him on what he played there (a count his line makes less likely
// than once in a million seasons fails), and the men of each position
// together within a tenth of their lines and what chance adds. Men of part of a season in the field, measured at .885 to
// .910 on the chances of it, made forty and more when they played every day.
// The season's most by one man is printed beside the database's most: a
// replayed season's extreme stands above its year's in most seeds, as each
// man's errors are drawn about his own (seeds 1961 to 1980 read 31 to 45, the
// database's 39).
class ExampleLeagueSeason : public DeadBallLeagueTest, public ::testing::WithParamInterface<unsigned> {
protected:
    static constexpr int kCatcher = 2;

    // Each man's errors at each position he has a line of the year for: his
    // line's rate for as many of his games as it holds, and the rate of the
    // year's men there beyond them; a catcher's a game (the game's catchers
    // take fewer chances than the lines hold, and err as often a game as
    // their lines did), the others' a chance.
    static std::vector<ErrorsOnHisLine> ErrorsOnTheirLines() {
        auto chances = [](const CFieldingLine& line) { return line.m_putouts + line.m_assists + line.m_errors; };
        auto measure = [&](const CFieldingLine& line, int position) {
            return position == kCatcher ? static_cast<double>(line.m_games) : static_cast<double>(chances(line));
        };
        double yearErrors[10] = {}, yearMeasure[10] = {};
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            for (int position = 1; position <= 9; ++position) {
                const CFieldingLine& line = g_allPlayers[i]->m_referenceFielding[position];
                yearErrors[position] += line.m_errors;
                yearMeasure[position] += measure(line, position);
            }
        std::vector<ErrorsOnHisLine> men;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            for (int position = 1; position <= 9; ++position) {
                const CFieldingLine& line = p.m_referenceFielding[position];
                const CFieldingLine& played = p.m_seasonFielding[position];
                if (measure(line, position) <= 0 || played.m_games == 0 || yearMeasure[position] <= 0) continue;
                const double own = line.m_errors / measure(line, position);
                const double year = yearErrors[position] / yearMeasure[position];
                const double within = std::min(1.0, static_cast<double>(line.m_games) / played.m_games);
                char who[160];
                snprintf(who, sizeof who, "%s (club %d) at %d: %d games, %d chances; his line %d games, %d chances, %d errors",
                         NameOf(p).c_str(), TeamOf(p), position, played.m_games, chances(played),
                         line.m_games, chances(line), line.m_errors);
                men.push_back({who, position, played.m_errors, measure(played, position) * (within * own + (1 - within) * year)});
            }
        }
        return men;
    }
};

TEST_P(ExampleLeagueSeason, EachManErrsAsHisLineOfTheYear) {
    // The seed makes the league's drawn ratings as well as its games.
    CreateExampleLeague(GetParam());
    ASSERT_FALSE(HasFailure());
    const int given = MostErrorsOfTheYear();
    ASSERT_GT(given, 0);
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(162, GetParam()));
    printf("seed %u: most errors by one man at one position %d, of the database %d\n", GetParam(), Played().mostErrors,
           given);
    const std::vector<ErrorsOnHisLine> men = ErrorsOnTheirLines();
    ASSERT_GT(men.size(), 300u);
    double errors[10] = {}, expected[10] = {};
    for (const ErrorsOnHisLine& man : men) {
        errors[man.position] += man.errors;
        expected[man.position] += man.expected;
        EXPECT_GE(PoissonTailAtLeast(man.expected, man.errors), 1e-6)
            << man.who << ": " << man.errors << " errors, his line gives " << man.expected;
    }
    for (int position = 1; position <= 9; ++position)
        EXPECT_NEAR(errors[position], expected[position], expected[position] / 10 + 3 * std::sqrt(expected[position]))
            << "position " << position;
    ExpectAsTheirYear();
}

INSTANTIATE_TEST_SUITE_P(Seeds, ExampleLeagueSeason, ::testing::Values(1961u, 1962u, 1963u));

namespace {

// The figures of a season that the dead-ball database is measured by.
struct Figure {
    const char* name;
    double (*of)(const CDeadBallSeason&);
};
const Figure kFigures[] = {
    {"R/G", [](const CDeadBallSeason& f) { return f.RunsPerGame(); }},
    {"AVG", [](const CDeadBallSeason& f) { return f.Average(); }},
    {"ERA", [](const CDeadBallSeason& f) { return f.Era(); }},
    {"BB/9", [](const CDeadBallSeason& f) { return f.Per9(f.walks); }},
    {"HR/9", [](const CDeadBallSeason& f) { return f.Per9(f.homeRuns); }},
    {"CG", [](const CDeadBallSeason& f) { return f.CompleteGameShare(); }},
    {"<20 IP", [](const CDeadBallSeason& f) { return f.SmallSeasonShare(); }},
    {"200+ IP", [](const CDeadBallSeason& f) { return f.WorkhorseShare(); }},
    {"most E", [](const CDeadBallSeason& f) { return static_cast<double>(f.mostErrors); }},
};

void PrintFigures(const char* label, const CDeadBallSeason& f) {
    printf("%-10s", label);
    for (const Figure& figure : kFigures) printf("  %s %.3f", figure.name, figure.of(f));
    printf("\n");
}

}  // namespace

// A season of the dead-ball league beside its database: every game of the
// schedule is played, and a tie for the pennant with a tie-breaker, each
// game with its two starters; and no man makes more errors at one position
// than a fifth above the most of the year. The other figures are printed;
// the measure below sets them beside the database under several seeds.
TEST_F(DeadBallLeagueTest, TheDeadBallSeasonPlaysItsScheduleWithinItsYearsErrors) {
    const CDeadBallSeason given = CreateDeadBallLeague(kDeadBallYear);
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, kDeadBallYear));
    const CDeadBallSeason played = Played();
    PrintFigures("given", given);
    PrintFigures("played", played);
    const ScheduleCount schedule = CountSchedule();
    EXPECT_EQ(2LL * (schedule.games - schedule.extra), given.teamGames) << "the season's own games";
    EXPECT_EQ(schedule.played, schedule.games);
    EXPECT_EQ(played.teamGames, 2LL * schedule.games);
    EXPECT_LE(played.mostErrors, 1.2 * given.mostErrors);
    ExpectAsTheirYear();
}

// The dead-ball season replayed under several seeds beside its database, run
// by hand in a Release build (a season takes a second or two there):
//   historic_tests --gtest_also_run_disabled_tests --gtest_filter='*SeveralSeeds*'
TEST_F(DeadBallLeagueTest, DISABLED_TheDeadBallSeasonUnderSeveralSeeds) {
    constexpr int kSeeds = 10;
    std::vector<std::vector<double>> ratios(std::size(kFigures));
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        // Each season from a league made afresh.
        const std::string name = "Seed " + std::to_string(seed);
        const CDeadBallSeason given = CreateDeadBallLeague(seed, name.c_str());
        ASSERT_FALSE(HasFailure());
        if (seed == 1) PrintFigures("given", given);
        ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, seed));
        const CDeadBallSeason played = Played();
        PrintFigures(("seed " + std::to_string(seed)).c_str(), played);
        for (size_t k = 0; k < std::size(kFigures); ++k)
            ratios[k].push_back(kFigures[k].of(played) / kFigures[k].of(given));
        ClearGameNotes();
    }
    printf("played / given over %d seeds: median (lowest to highest)\n", kSeeds);
    for (size_t k = 0; k < std::size(kFigures); ++k) {
        std::vector<double>& r = ratios[k];
        std::sort(r.begin(), r.end());
        printf("  %-7s %+6.1f%%  (%+.1f%% to %+.1f%%)\n", kFigures[k].name, 100 * ((r[kSeeds / 2 - 1] + r[kSeeds / 2]) / 2 - 1),
               100 * (r.front() - 1), 100 * (r.back() - 1));
    }
}
