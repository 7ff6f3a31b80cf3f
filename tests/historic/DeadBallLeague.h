#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "data/Player.h"
#include "data/Schedule.h"
#include "platform/files/Folder.h"
#include "tests/historic/HistoricLeagueFixture.h"
#include "tools/exampledb/DeadBallDatabase.h"
#include "tools/exampledb/ExampleDatabase.h"

// The historic league of the invented dead-ball database of 1900, made as a
// user makes it (Create League, Historic League), and what it plays.
class DeadBallLeagueTest : public HistoricLeagueTest {
protected:
    // Writes the database into the program folder, unless it is there, and
    // makes a league of it named name, which is then open; what the
    // database's lines add up to. The league's ratings are partly drawn: the
    // numbers are seeded with seed first, so that they are the same whatever
    // ran before.
    // With shapes, the database of clubs of uneven real seasons
    // (WriteDeadBallDatabase's shapes), in a folder of its own; with
    // caughtCounted, the one whose lines count the runners caught stealing.
    CDeadBallSeason CreateDeadBallLeague(unsigned seed, const char* name = "Dead Ball", bool shapes = false,
                                         bool caughtCounted = false) {
        CrtSrand(seed);
        CDeadBallSeason given;
        const char* path = shapes ? "shapes1900" : caughtCounted ? "caught1900" : "deadball1900";
        if (!IsFolder(g_appFolder + path)) {
            EXPECT_TRUE(CreateFolder(g_appFolder + path));
        }
        EXPECT_TRUE(WriteDeadBallDatabase(m_league->ProgramFolder() + "/" + path, &given, shapes, caughtCounted));
        CreateHistoric(kDeadBallYear, name, path);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(g_leagueFolder, CString(name) + ".lg");
        return given;
    }

    // Makes the league of a database whose lines of 1900 keep no count of
    // the runners caught (those of CreateDeadBallLeague) and that holds a
    // year after it whose lines do: the batting lines of the database that
    // counts them, as of 1901. What the lines of 1900 add up to; counted,
    // what the counting year's do.
    CDeadBallSeason CreateDeadBallLeagueBesideACountingYear(unsigned seed, const char* name,
                                                            CDeadBallSeason* counted) {
        CrtSrand(seed);
        CDeadBallSeason given;
        const char* path = "beside1900";
        const std::string folder = m_league->ProgramFolder() + "/" + path, later = folder + "-1901";
        for (const std::string& f : {folder, later}) {
            if (!IsFolder(f.c_str())) {
                EXPECT_TRUE(CreateFolder(f.c_str()));
            }
        }
        EXPECT_TRUE(WriteDeadBallDatabase(folder, &given));
        EXPECT_TRUE(WriteDeadBallDatabase(later, counted, false, true));
        // Each batting line of the counting database is stint,playerID,yearID,...
        std::ifstream in(later + "/batting.csv");
        std::ofstream out(folder + "/batting.csv", std::ios::app);
        std::string line;
        std::getline(in, line);  // the header
        const std::string year = "," + std::to_string(kDeadBallYear) + ",";
        while (std::getline(in, line)) {
            const size_t at = line.find(year);
            EXPECT_NE(at, std::string::npos) << line;
            if (at != std::string::npos) line.replace(at, year.size(), "," + std::to_string(kDeadBallYear + 1) + ",");
            out << line << "\n";
        }
        out.close();
        CreateHistoric(kDeadBallYear, name, path);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(g_leagueFolder, CString(name) + ".lg");
        return given;
    }

    // Writes the README's example database of 1961 into the program folder
    // and makes its league, named name, which is then open; the numbers
    // seeded with seed first.
    void CreateExampleLeague(unsigned seed, const char* name = "Example 1961") {
        CrtSrand(seed);
        const char* path = "example1961";
        if (!IsFolder(g_appFolder + path)) {
            EXPECT_TRUE(CreateFolder(g_appFolder + path));
        }
        EXPECT_TRUE(WriteExampleDatabase(m_league->ProgramFolder() + "/" + path));
        CreateHistoric(1961, name, path);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(g_leagueFolder, CString(name) + ".lg");
    }

    // The most errors one man of the open league made at one position in
    // its database's year.
    static int MostErrorsOfTheYear() {
        int most = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            for (const CFieldingLine& line : g_allPlayers[i]->m_referenceFielding) most = std::max<int>(most, line.m_errors);
        return most;
    }

    // The games of the open league's schedule, those of them played, and
    // those on the days of tie-breakers and postseason games.
    struct ScheduleCount {
        int games = 0, played = 0, extra = 0;
    };
    static ScheduleCount CountSchedule() {
        ScheduleCount count;
        for (int d = 1; d <= 365; ++d) {
            CScheduleDay day;
            day.Load(d);
            for (const CScheduledGame& g : day.m_games) {
                if (g.m_gameId <= 0) continue;
                ++count.games;
                count.played += g.m_played != 0;
                count.extra += day.m_extraGames != 0;
            }
        }
        return count;
    }

    // The starts men made in the field at a position they are rated 0 for,
    // and all starts in the field, of the open league's season (catcher to
    // right field).
    struct FieldingStarts {
        long long unrated = 0, all = 0;
    };
    static FieldingStarts CountFieldingStarts() {
        FieldingStarts count;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            for (int position = 2; position <= 9; ++position) {
                const int starts = p.m_seasonFielding[position].m_gamesStarted;
                count.all += starts;
                if (p.m_positionRatings[position] == 0) count.unrated += starts;
            }
        }
        return count;
    }

    // Each club's most innings of the open league's season go to a pitcher
    // of at least 20 real innings.
    static void ExpectNoSpareArmLeadsHisClub() {
        for (int n = 1; n <= g_league->m_teamCount; ++n) {
            const CPlayer* leader = nullptr;
            int most = -1;
            const auto team = Team(n);
            for (uint16_t id : team->m_organization) {
                const CPlayer* p = id ? g_allPlayers[id - 1] : nullptr;
                if (!p || !p->m_isPitcher) continue;
                const int outs = 3 * p->m_seasonPitching.m_innings + p->m_seasonPitching.m_thirds;
                if (outs > most) most = outs, leader = p;
            }
            ASSERT_NE(leader, nullptr) << "club " << n;
            EXPECT_GE(leader->m_referencePitching.m_innings, 20) << "club " << n << ": player " << leader->m_id;
        }
    }

    // What a fan of the year sees of the season just played: the men in the
    // field start where they are rated (a club of these leagues always has a
    // rated man for each position; a man rated 0 may still come in during a
    // game), the pitchers of a few real innings pitch few, and none of them
    // is his club's workhorse.
    static void ExpectAsTheirYear() {
        const FieldingStarts fielding = CountFieldingStarts();
        printf("starts in the field where unrated %lld of %lld\n", fielding.unrated, fielding.all);
        EXPECT_EQ(fielding.unrated, 0);
        EXPECT_LE(Played().SmallSeasonShare(), 0.03);
        ExpectNoSpareArmLeadsHisClub();
    }

    // Writes the dead-ball database with its clubs of uneven real seasons
    // (WriteDeadBallDatabase's shapes) and makes its league, as
    // CreateDeadBallLeague does.
    CDeadBallSeason CreateShapedLeague(unsigned seed, const char* name = "Shapes") {
        return CreateDeadBallLeague(seed, name, true);
    }

    static std::string NameOf(const CPlayer& p) {
        return std::string(Text(p.m_firstName, 15)) + " " + std::string(Text(p.m_lastName, 15));
    }
    static double Innings(const CSeasonPitching& s) { return s.m_innings + s.m_thirds / 3.0; }

    // The doubles and triples a hit the league's batters really hit, and
    // those its pitchers are rated to allow on their real hits: of all its
    // pitchers at [0], of club n's at [n].
    struct ExtraBasesAHit {
        double hit = 0;
        std::vector<double> allowed;
    };
    static ExtraBasesAHit RatedExtraBases() {
        double hits = 0, extraBasesHit = 0;
        std::vector<double> allowed(g_league->m_teamCount + 1), extraBasesAllowed(allowed.size());
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            hits += p.m_referenceBatting.m_hits;
            extraBasesHit += p.m_referenceBatting.m_doubles + p.m_referenceBatting.m_triples;
            const CPitchingLine& rated = p.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
            const double hitsAllowed = p.m_referencePitching.m_hits;
            if (!p.m_isPitcher || hitsAllowed <= 0 || rated.m_averageAgainst <= 0) continue;
            // The block's counts are of 550 at-bats against.
            const double extraBases = hitsAllowed * (rated.m_doubles + rated.m_triples) / (rated.m_averageAgainst * 550);
            const int club = TeamOf(p);
            allowed[0] += hitsAllowed, extraBasesAllowed[0] += extraBases;
            if (club > 0 && club < static_cast<int>(allowed.size()))
                allowed[club] += hitsAllowed, extraBasesAllowed[club] += extraBases;
        }
        ExtraBasesAHit result;
        result.hit = hits > 0 ? extraBasesHit / hits : 0;
        for (size_t n = 0; n < allowed.size(); ++n)
            result.allowed.push_back(allowed[n] > 0 ? extraBasesAllowed[n] / allowed[n] : 0);
        return result;
    }

    // How the open league's season used its men against their real season,
    // as a fan of the year would judge it: each kind of fault, with the men
    // who made it.
    struct UsageFaults {
        std::vector<std::string> starts;          // a starter of 20+ real starts beyond a fifth of them
        std::vector<std::string> innings;         // ... or of his real innings
        std::vector<std::string> spareStarts;     // a spare arm of under 20 real innings with 10+ starts
        std::vector<std::string> overworked;      // innings above 1.4 times the real ones and 40
        std::vector<std::string> partTimers;      // under 50 real at-bats, 300 or more at-bats
        std::vector<std::string> regulars;        // 400+ real at-bats, starts in the field beyond 15 % of his real games there
        std::vector<std::string> regularAtBats;   // ... at-bats beyond 15 % of his real ones
        std::vector<std::string> homeRuns;        // above the year's real leader by more than 15 %
        std::vector<std::string> homeRunsBeyondChance;  // ... beyond what his own rate gives, or the hitters' together
        std::vector<std::string> errors;          // above the year's most at a position by a fifth
        std::vector<std::string> completeGames;   // 15+ real starts, finished share 0.15 or more apart
    };
    static UsageFaults FindUsageFaults() {
        UsageFaults f;
        int leaderHomeRuns = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            leaderHomeRuns = std::max<int>(leaderHomeRuns, g_allPlayers[i]->m_referenceBatting.m_homeRuns);
        const int mostErrors = MostErrorsOfTheYear();
        // The men of half the leader's home runs or more, together: what they
        // hit against what their real rates give on their at-bats.
        struct {
            int played = 0;
            double expected = 0;
        } sluggers;
        char line[200];
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            if (TeamOf(p) == 0) continue;
            const CSeasonPitching& real = p.m_referencePitching;
            const CSeasonPitching& played = p.m_seasonPitching;
            if (p.m_isPitcher) {
                const double realInnings = Innings(real), playedInnings = Innings(played);
                snprintf(line, sizeof line, "%s (club %d): %d starts, %d complete, %.1f innings; real %d, %d, %.1f",
                         NameOf(p).c_str(), TeamOf(p), played.m_gamesStarted, played.m_completeGames, playedInnings,
                         real.m_gamesStarted, real.m_completeGames, realInnings);
                if (real.m_gamesStarted >= 20) {
                    if (std::abs(played.m_gamesStarted - real.m_gamesStarted) > real.m_gamesStarted / 5.0) f.starts.push_back(line);
                    if (std::abs(playedInnings - realInnings) > realInnings / 5) f.innings.push_back(line);
                }
                if (realInnings < 20 && played.m_gamesStarted >= 10) f.spareStarts.push_back(line);
                if (playedInnings > 1.4 * realInnings + 40) f.overworked.push_back(line);
                if (real.m_gamesStarted >= 15 && played.m_gamesStarted > 0 &&
                    std::abs(1.0 * played.m_completeGames / played.m_gamesStarted -
                             1.0 * real.m_completeGames / real.m_gamesStarted) >= 0.15)
                    f.completeGames.push_back(line);
            }
            const CSeasonBatting& bat = p.m_seasonBatting;
            const CSeasonBatting& realBat = p.m_referenceBatting;
            snprintf(line, sizeof line, "%s (club %d): %d games, %d at-bats, %d home runs; real %d, %d, %d", NameOf(p).c_str(),
                     TeamOf(p), bat.m_games, bat.m_atBats, bat.m_homeRuns, realBat.m_games, realBat.m_atBats,
                     realBat.m_homeRuns);
            if (!p.m_isPitcher && realBat.m_atBats < 50 && bat.m_atBats >= 300) f.partTimers.push_back(line);
            if (!p.m_isPitcher && realBat.m_atBats >= 400) {
                // His starts in the field against his real games there.
                int started = 0, fielded = 0;
                for (int position = 2; position <= 9; ++position) {
                    started += p.m_seasonFielding[position].m_gamesStarted;
                    fielded += p.m_referenceFielding[position].m_games;
                }
                if (std::abs(started - fielded) > 0.15 * fielded)
                    f.regulars.push_back(line + (" (" + std::to_string(started) + " starts in the field, real games there " +
                                                 std::to_string(fielded) + ")"));
                if (std::abs(bat.m_atBats - realBat.m_atBats) > 0.15 * realBat.m_atBats) f.regularAtBats.push_back(line);
            }
            // A season's top man is the luckiest of a few dozen men of
            // about the leader's rate, so passing the real leader says
            // little; a man is out of his year when his own rate on his
            // at-bats gives his count less than once in 100,000 seasons.
            const double expected = realBat.m_atBats > 0 ? 1.0 * realBat.m_homeRuns * bat.m_atBats / realBat.m_atBats : 0;
            if (bat.m_homeRuns > 1.15 * leaderHomeRuns) {
                f.homeRuns.push_back(line);
                if (PoissonTailAtLeast(expected, bat.m_homeRuns) < 1e-5) f.homeRunsBeyondChance.push_back(line);
            }
            if (!p.m_isPitcher && 2 * realBat.m_homeRuns >= leaderHomeRuns) {
                sluggers.played += bat.m_homeRuns;
                sluggers.expected += expected;
            }
            for (int position = 1; position <= 9; ++position)
                if (p.m_seasonFielding[position].m_errors > 1.2 * mostErrors) {
                    snprintf(line, sizeof line, "%s (club %d): %d errors at %d, the year's most %d", NameOf(p).c_str(),
                             TeamOf(p), p.m_seasonFielding[position].m_errors, position, mostErrors);
                    f.errors.push_back(line);
                }
        }
        if (sluggers.played > 1.1 * sluggers.expected + 2 * std::sqrt(sluggers.expected)) {
            snprintf(line, sizeof line, "the men of half the real leader's home runs or more: %d, their rates give %.1f",
                     sluggers.played, sluggers.expected);
            f.homeRunsBeyondChance.push_back(line);
        }
        return f;
    }

    // The chance that a count of mean `mean` reaches `n` or more.
    static double PoissonTailAtLeast(double mean, int n) {
        if (n <= 0) return 1;
        if (mean <= 0) return 0;
        double term = std::exp(-mean), below = 0;
        for (int k = 0; k < n; ++k) {
            below += term;
            term *= mean / (k + 1);
        }
        return std::max(0.0, 1 - below);
    }

    // Each kind of fault of the season just played, none expected. A
    // regular's at-bats follow his place in the batting order as well as his
    // games, and a leader's home runs chance as well as his rate: his games
    // are asked for, and home runs beyond what chance gives his rate, or
    // the sluggers' together beyond theirs.
    static void ExpectUsedAsTheirSeason(const UsageFaults& f) {
        const std::pair<const char*, const std::vector<std::string>*> kinds[] = {
            {"starts of a starter", &f.starts},        {"innings of a starter", &f.innings},
            {"starts of a spare arm", &f.spareStarts}, {"innings beyond his season's", &f.overworked},
            {"at-bats of a part-timer", &f.partTimers}, {"games of a regular", &f.regulars},
            {"home runs", &f.homeRunsBeyondChance},     {"errors", &f.errors},
            {"complete games", &f.completeGames},
        };
        for (const auto& [what, faults] : kinds) {
            std::string all;
            for (const std::string& fault : *faults) all += "\n  " + fault;
            EXPECT_TRUE(faults->empty()) << what << ":" << all;
        }
    }

    // The open league's regular season in the database's terms: runs from
    // the schedule's results, the rest from the players' season lines.
    static CDeadBallSeason Played() {
        CDeadBallSeason played;
        for (int d = 1; d <= 365; ++d) {
            CScheduleDay day;
            day.Load(d);
            for (const CScheduledGame& g : day.m_games)
                if (g.m_gameId > 0 && g.m_played) played.runs += g.m_homeRuns + g.m_visitorRuns;
        }
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            played.atBats += p.m_seasonBatting.m_atBats;
            played.hits += p.m_seasonBatting.m_hits;
            played.steals += p.m_seasonBatting.m_stolenBases;
            played.caught += p.m_seasonBatting.m_caughtStealing;
            const CSeasonPitching& s = p.m_seasonPitching;
            const int outs = 3 * s.m_innings + s.m_thirds;
            played.teamGames += s.m_gamesStarted;
            played.outs += outs;
            played.earnedRuns += s.m_earnedRuns;
            played.walks += s.m_walks;
            played.homeRuns += s.m_homeRuns;
            played.completeGames += s.m_completeGames;
            played.reliefs += std::max(0, s.m_games - s.m_gamesStarted);
            if (p.m_isPitcher && p.m_referencePitching.m_innings < 20) played.smallSeasonOuts += outs;
            if (p.m_isPitcher && p.m_referencePitching.m_innings >= 200) played.workhorseOuts += outs;
            for (int position = 1; position <= 9; ++position)
                played.mostErrors = std::max<int>(played.mostErrors, p.m_seasonFielding[position].m_errors);
        }
        return played;
    }
};
