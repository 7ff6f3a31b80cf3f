#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "data/Injury.h"
#include "data/League.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "game/GameServices.h"
#include "scorebook/GameNotes.h"
#include "season/ScheduleGenerator.h"
#include "setup/LeagueSetupScreen.h"
#include "season/SeasonDriver.h"
#include "replay/Rating.h"
#include "team/PositionGroups.h"
#include "team/Roster.h"
#include "tests/historic/DeadBallLeague.h"
#include "tests/historic/RealDatabaseYear.h"
#include "tests/historic/RealUsageChecks.h"

// Real seasons replayed from a real statistics database, man by man: the
// league made as a user makes it, its schedule generated, the whole season
// and its postseason simulated, the league read again as a start reads it;
// then what each man really did with the club the league placed him on set
// beside what he played, and the league's figures beside the real ones.

namespace {

// ---- The measure's settings, from the environment --------------------------

std::string Setting(const char* name, const std::string& otherwise = "") {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : otherwise;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    std::istringstream in(text);
    while (std::getline(in, word, ','))
        if (!word.empty()) words.push_back(word);
    return words;
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Ratio(long long a, long long b) { return b ? 1.0 * a / b : 0; }
double Change(double played, double real) { return real ? 100 * (played / real - 1) : 0; }

const char* const kPositionNames[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
const char* const kLevelNames[] = {"-", "MLB", "AAA", "AA", "A", "DL"};

// A league's figures: per game, per nine innings or per at-bat.
struct Rates {
    double runsPerGame, average, era, walksPer9, homeRunsPer9, completeShare, pitchersAtBats, errorsPerGame,
        intentionalPer9, stealsPerGame, caughtPerGame, pitchersAssistsPerGame, outfieldAssistsPerGame,
        doublePlaysPerGame;
};
Rates RatesOf(const RealSums& s) {
    return {Ratio(s.runs, s.starts),
            Ratio(s.hits, s.atBats),
            Ratio(27 * s.earnedRuns, s.outs),
            Ratio(27 * s.walks, s.outs),
            Ratio(27 * s.homeRunsAllowed, s.outs),
            Ratio(s.complete, s.starts),
            Ratio(s.pitchersAtBats, s.atBats),
            Ratio(s.errors, s.starts),
            Ratio(27 * s.intentionalWalks, s.outs),
            Ratio(s.stolenBases, s.starts),
            Ratio(s.caughtStealing, s.starts),
            Ratio(s.pitchersAssists, s.starts),
            Ratio(s.outfieldAssists, s.starts),
            Ratio(s.doublePlays, s.starts)};
}
// The pitchers' share of the at-bats shows where the starters' length moves
// the batting of a league without the designated hitter. The double plays
// are the fielders' credits, each man of a play counted, as the lines keep
// them.
const char* const kRateNames[] = {"runs a game",
                                  "AVG",
                                  "ERA",
                                  "walks per 9",
                                  "home runs per 9",
                                  "complete-game share",
                                  "pitchers' AB",
                                  "errors a game",
                                  "intentional BB per 9",
                                  "stolen bases a game",
                                  "caught stealing a game",
                                  "pitchers' assists a game",
                                  "outfield assists a game",
                                  "double-play credits a game"};
constexpr int kRates = 14;
double RateAt(const Rates& r, int k) {
    const double values[] = {r.runsPerGame,           r.average,         r.era,
                             r.walksPer9,             r.homeRunsPer9,    r.completeShare,
                             r.pitchersAtBats,        r.errorsPerGame,   r.intentionalPer9,
                             r.stealsPerGame,         r.caughtPerGame,   r.pitchersAssistsPerGame,
                             r.outfieldAssistsPerGame, r.doublePlaysPerGame};
    return values[k];
}
// Whether the measure holds a rate to the real one: within 10 %; the
// pitchers' share of the at-bats and the intentional walks (part of the
// walks) are shown only, and so are the runners caught stealing (no count
// of them in most leagues before 1920) and the fielders' assists and double
// plays, which the runs and errors hold. The complete-game share is checked
// with the men's usage (CheckUsage).
bool Checked(int k) { return k != 6 && k != 8 && k < 10; }
double Tolerance(int k) { return k == 5 ? kCompleteShareWithin : 10; }
// A club's relievers of 30 real innings or more pitch their innings and
// games, and their outings' length, within so many per cent of their real.
constexpr double kRelieversWithin = 15;

// One man of the league: the real lines of the club he was placed on, all
// his real lines of the year, and what he played.
struct Man {
    const RealMan* real = nullptr;
    const CPlayer* player = nullptr;
    std::string name;
    int placedClub = 0, endClub = 0, level = 0;  // team numbers; the level at the season's end
    RealStint club, total;
    int AtBats() const { return player->m_seasonBatting.m_atBats; }
    int Starts() const { return player->m_seasonPitching.m_gamesStarted; }
    double Innings() const { return player->m_seasonPitching.m_innings + player->m_seasonPitching.m_thirds / 3.0; }
    int HomeRuns() const { return player->m_seasonBatting.m_homeRuns; }
    // His times at the plate as the real lines count them: at-bats, walks
    // and hit-by-pitches.
    int TimesUp() const {
        const CSeasonBatting& b = player->m_seasonBatting;
        return b.m_atBats + b.m_walks + b.m_hitByPitch;
    }
    int RealTimesUp() const { return total.atBats + total.battingWalks + total.hitByPitch; }
    // His at-bats in the minors: the time he spent there.
    int MinorAtBats() const {
        int atBats = 0;
        for (int split = CPlayer::SPLIT_MINOR_AAA; split <= CPlayer::SPLIT_MINOR_A; ++split)
            atBats += player->m_battingSplits[split].m_atBats;
        return atBats;
    }
};

// A check of a season: its words, whether it held, the figure it judged
// and the real one it was set against (NaN where there is none).
struct CheckResult {
    std::string what;
    bool passed;
    double value, real;
};

// What one seed's season came to, kept for the year's summary: named
// figures (the real value beside them where there is one) and the checks.
struct SeasonRecord {
    std::vector<std::pair<std::string, double>> figures;
    std::map<std::string, double> real;
    std::vector<CheckResult> checks;
};

}  // namespace

class RealDatabaseMeasure : public DeadBallLeagueTest {
protected:
    struct Club {
        std::string code, league;
    };

    // The open league's clubs as the database names them: team n at n.
    static std::vector<Club> Clubs() {
        std::vector<Club> clubs(g_league->m_teamCount + 1);
        for (int n = 1; n <= g_league->m_teamCount; ++n) {
            const auto team = Team(n);
            const CSubLeague& sub = g_league->m_subLeagues[team->m_subLeague];
            clubs[n] = {std::string(Text(team->m_abbreviation, 5)),
                        std::string(Text(sub.m_abbreviation, sizeof sub.m_abbreviation))};
        }
        return clubs;
    }

    // Each player's team by id (0 none), from the organisations.
    static std::vector<int> TeamsOfPlayers() {
        std::vector<int> teams(g_allPlayers.GetSize() + 1);
        for (int n = 1; n <= g_league->m_teamCount; ++n) {
            const auto team = Team(n);
            for (uint16_t id : team->m_organization)
                if (id > 0 && id < teams.size()) teams[id] = n;
        }
        return teams;
    }

    static std::string Lower(const std::string& text) {
        std::string lower = text;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return lower;
    }
    // What a player and a man of the database share: birth date and names
    // as the player record holds them (15 letters, case aside).
    static std::string KeyOf(int year, int month, int day, const std::string& last, const std::string& first) {
        return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(day) + " " +
               Lower(last.substr(0, 15)) + "," + Lower(first.substr(0, 15));
    }

    // The database man of each player of the open league (by id; null where
    // none matched).
    static std::vector<const RealMan*> MatchMen(const RealDatabaseYear& year) {
        std::multimap<std::string, const RealMan*> byKey;
        for (const RealMan& m : year.Men())
            if (m.inMaster) byKey.emplace(KeyOf(m.birthYear, m.birthMonth, m.birthDay, m.lastName, m.firstName), &m);
        std::vector<const RealMan*> men(g_allPlayers.GetSize() + 1);
        std::set<const RealMan*> taken;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            const auto [from, to] =
                byKey.equal_range(KeyOf(p.m_birthYear, p.m_birthMonth, p.m_birthDay,
                                        std::string(Text(p.m_lastName, 15)), std::string(Text(p.m_firstName, 15))));
            for (auto it = from; it != to; ++it)
                if (taken.insert(it->second).second) {
                    men[i + 1] = it->second;
                    break;
                }
        }
        return men;
    }

    // A played-on season's leaders beside the real year's. For home runs,
    // steals and the average (of the men of 3.1 at-bats a game): each
    // sub-league's leader and the mean of its best five, played, then each
    // real league's (A, N); and for the real leagues' leaders the man as the
    // league played him, so that a star the league lost shows where. A line
    // "played on <seed> <year> leaders" and one "... real leaders as played".
    static void PrintLeaders(unsigned seed, int year, const RealDatabaseYear& real) {
        const std::vector<int> teams = TeamsOfPlayers();
        std::vector<int> subOfTeam(g_league->m_teamCount + 1, 0);
        for (int n = 1; n <= g_league->m_teamCount; ++n) subOfTeam[n] = Team(n)->m_subLeague;
        const int games = std::max<int>(g_league->m_gamesPerSeason, 1);
        struct Stat {
            const char* name;
            int (*played)(const CPlayer&);
            int (*realCount)(const RealStint&);
            bool average;
            // A pitcher's count: his line as played is not shown.
            bool pitching = false;
        };
        const Stat stats[] = {
            {"HR", [](const CPlayer& p) { return int(p.m_seasonBatting.m_homeRuns); },
             [](const RealStint& s) { return s.homeRuns; }, false},
            {"SB", [](const CPlayer& p) { return int(p.m_seasonBatting.m_stolenBases); },
             [](const RealStint& s) { return s.stolenBases; }, false},
            {"AVG", [](const CPlayer& p) { return int(p.m_seasonBatting.m_hits); }, [](const RealStint& s) { return s.hits; },
             true},
            {"W", [](const CPlayer& p) { return int(p.m_seasonPitching.m_wins); }, [](const RealStint& s) { return s.wins; },
             false, true},
            {"SO", [](const CPlayer& p) { return int(p.m_seasonPitching.m_strikeouts); },
             [](const RealStint& s) { return s.strikeouts; }, false, true},
            {"IP", [](const CPlayer& p) { return int(p.m_seasonPitching.m_innings); },
             [](const RealStint& s) { return s.outs / 3; }, false, true},
            {"GS", [](const CPlayer& p) { return int(p.m_seasonPitching.m_gamesStarted); },
             [](const RealStint& s) { return s.starts; }, false, true},
        };
        // The real leagues' games a club, for the average's line.
        std::map<std::string, std::set<std::string>> clubsOf;
        std::map<std::string, long long> startsOf;
        for (const RealMan& m : real.Men())
            for (const RealStint& s : m.clubs) {
                clubsOf[s.league].insert(s.team);
                startsOf[s.league] += s.starts;
            }
        auto best = [](std::vector<double> values, double* topFive) {
            std::sort(values.rbegin(), values.rend());
            double sum = 0;
            int n = 0;
            for (; n < 5 && n < static_cast<int>(values.size()); ++n) sum += values[n];
            *topFive = n ? sum / n : 0;
            return values.empty() ? 0.0 : values.front();
        };
        std::string line = "played on " + std::to_string(seed) + " " + std::to_string(year) + " leaders:";
        std::string asPlayed;
        const std::vector<const RealMan*> realOf = MatchMen(real);
        std::map<const RealMan*, int> playedOf;
        for (int id = 1; id < static_cast<int>(realOf.size()); ++id)
            if (realOf[id]) playedOf[realOf[id]] = id;
        for (const Stat& stat : stats) {
            char text[160];
            double played[2] = {}, playedTop[2] = {};
            for (int s = 0; s < 2; ++s) {
                std::vector<double> values;
                for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
                    const CPlayer& p = *g_allPlayers[i];
                    const int team = i + 1 < static_cast<int>(teams.size()) ? teams[i + 1] : 0;
                    if (p.m_retired || team == 0 || subOfTeam[team] != s) continue;
                    const CSeasonBatting& b = p.m_seasonBatting;
                    if (stat.average && b.m_atBats < 3.1 * games) continue;
                    values.push_back(stat.average ? Ratio(b.m_hits, b.m_atBats) : stat.played(p));
                }
                played[s] = best(values, &playedTop[s]);
            }
            double realBest[2] = {}, realTop[2] = {};
            const RealMan* realLeader[2] = {};
            const char* const leagues[2] = {"A", "N"};
            for (int l = 0; l < 2; ++l) {
                const double clubs = std::max<size_t>(clubsOf[leagues[l]].size(), 1);
                const double realGames = startsOf[leagues[l]] / clubs;
                std::vector<double> values;
                double most = -1;
                for (const RealMan& m : real.Men()) {
                    RealStint total;
                    for (const RealStint& s : m.clubs)
                        if (s.league == leagues[l]) total.Add(s);
                    if (stat.average && total.atBats < 3.1 * realGames) continue;
                    const double v = stat.average ? Ratio(total.hits, total.atBats) : stat.realCount(total);
                    values.push_back(v);
                    if (v > most) most = v, realLeader[l] = &m;
                }
                realBest[l] = best(values, &realTop[l]);
            }
            if (stat.average)
                snprintf(text, sizeof text, " %s %.3f %.3f (top5 %.3f) real %.3f %.3f (top5 %.3f);", stat.name, played[0],
                         played[1], (playedTop[0] + playedTop[1]) / 2, realBest[0], realBest[1],
                         (realTop[0] + realTop[1]) / 2);
            else
                snprintf(text, sizeof text, " %s %.0f %.0f (top5 %.1f) real %.0f %.0f (top5 %.1f);", stat.name, played[0],
                         played[1], (playedTop[0] + playedTop[1]) / 2, realBest[0], realBest[1],
                         (realTop[0] + realTop[1]) / 2);
            line += text;
            for (int l = 0; l < 2; ++l) {
                const RealMan* m = realLeader[l];
                if (!m) continue;
                const auto it = playedOf.find(m);
                if (it == playedOf.end()) {
                    snprintf(text, sizeof text, " %s %s %s: not in the league;", stat.name, leagues[l], m->Name().c_str());
                } else if (stat.pitching) {
                    // A pitcher's starts, innings and strikeouts, against
                    // his rating, talent level and aim (best seasons') of
                    // strikeouts a 550 at-bats against and his stamina.
                    const CPlayer& p = *g_allPlayers[it->second - 1];
                    const CSeasonPitching& q = p.m_seasonPitching;
                    snprintf(text, sizeof text,
                             " %s %s %s age %d: GS %d IP %d W %d SO %d, rated SO %d level %d peak %d stamina %d%s;",
                             stat.name, leagues[l], m->Name().c_str(), p.m_age, q.m_gamesStarted, q.m_innings, q.m_wins,
                             q.m_strikeouts, p.m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_strikeouts,
                             p.m_pitchingLevels[CPlayer::RATING_K], p.PeakRate(CPlayer::RATING_K), p.m_starterStamina,
                             p.m_retired ? " retired" : "");
                } else {
                    const CPlayer& p = *g_allPlayers[it->second - 1];
                    const CSeasonBatting& b = p.m_seasonBatting;
                    const CBattingLine& r = p.m_battingRatings[CPlayer::RATINGS_OVERALL];
                    snprintf(text, sizeof text,
                             " %s %s %s age %d: AB %d HR %d SB %d AVG %.3f, rated HR %d AVG %.3f speed %d steal %d "
                             "levels HR %d AVG %d%s;",
                             stat.name, leagues[l], m->Name().c_str(), p.m_age, b.m_atBats, b.m_homeRuns,
                             b.m_stolenBases, Ratio(b.m_hits, b.m_atBats), r.m_homeRuns, r.m_average, p.m_speed,
                             p.m_stealing, p.m_battingLevels[CPlayer::RATING_HR], p.m_battingLevels[0],
                             p.m_retired ? " retired" : "");
                }
                asPlayed += text;
            }
        }
        printf("%s\nplayed on %u %d real leaders as played:%s\n", line.c_str(), seed, year, asPlayed.c_str());
    }

    // The spread of a played-on season's home runs among its regulars (400
    // at-bats), a 550 at-bats, beside the real year's (its men of 400 at-bats
    // in both leagues): the mean of the best 5 and of the best 20 and the
    // median, played, rated (the batting rating's home runs, at the level the
    // league was made at) and real, and the best five over the median of
    // each. Then by where the regulars came from (the men the league was
    // founded with, the real rookies of later years, the men the game made):
    // how many, how many among the 20 who hit most a 550, their rated mean,
    // and their home runs played over rated (a rated 550 at-bats at the
    // year's rate of the regulars' whole).
    static void PrintHomeRunSpread(unsigned seed, int year, const RealDatabaseYear& real,
                                   const std::vector<std::string>& founding) {
        auto Over = [](double a, double b) { return b > 0 ? a / b : 0.0; };
        struct Regular {
            double played, rated;
            int origin;
            int atBats, homeRuns;
            // A real man's kept career and best seasons' home runs a 550
            // (-1 where none is kept), his age and talent level.
            int career, peak, age, level;
            // Where he fielded most this season (2..9); 10 at none.
            int position;
        };
        std::vector<Regular> men;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            const CSeasonBatting& b = p.m_seasonBatting;
            if (p.m_isPitcher || b.m_atBats < 400) continue;
            const std::string name = std::string(Text(p.m_firstName, sizeof p.m_firstName)) + " " +
                                     std::string(Text(p.m_lastName, sizeof p.m_lastName));
            const int origin = i < static_cast<int>(founding.size()) && founding[i] == name ? 0
                               : p.CareerAim(false, CPlayer::RATING_HR) >= 0                  ? 1
                                                                                             : 2;
            men.push_back({550.0 * b.m_homeRuns / b.m_atBats,
                           double(p.m_battingRatings[CPlayer::RATINGS_OVERALL].m_homeRuns), origin, b.m_atBats,
                           b.m_homeRuns, p.CareerAim(false, CPlayer::RATING_HR), p.PeakRate(CPlayer::RATING_HR),
                           p.m_age, p.m_battingLevels[CPlayer::RATING_HR], MostFieldedPosition(p.m_seasonFielding)});
        }
        std::vector<double> realRates;
        std::vector<double> playedAt[11], realAt[11];
        for (const Regular& m : men) playedAt[m.position].push_back(m.played);
        for (const RealMan& m : real.Men()) {
            const RealStint total = m.Total();
            if (total.atBats < 400) continue;
            realRates.push_back(550.0 * total.homeRuns / total.atBats);
            realAt[MostFieldedPosition(total.fieldingGames)].push_back(realRates.back());
        }
        struct Shape {
            double top5 = 0, top20 = 0, median = 0;
        };
        auto shape = [](std::vector<double> v) {
            Shape s;
            if (v.empty()) return s;
            std::sort(v.rbegin(), v.rend());
            auto mean = [&](size_t n) {
                n = std::min(n, v.size());
                return std::accumulate(v.begin(), v.begin() + n, 0.0) / n;
            };
            s.top5 = mean(5), s.top20 = mean(20), s.median = v[v.size() / 2];
            return s;
        };
        std::vector<double> played, rated;
        double hit = 0, ratedHit = 0;
        for (const Regular& m : men) {
            played.push_back(m.played), rated.push_back(m.rated);
            hit += m.homeRuns, ratedHit += m.rated * m.atBats / 550;
        }
        const double scale = ratedHit > 0 ? hit / ratedHit : 0;
        const Shape p = shape(played), r = shape(rated), q = shape(realRates);
        printf("played on %u %d home-run spread a 550: played %zu men top5 %.1f top20 %.1f median %.1f (x%.2f); rated "
               "top5 %.1f top20 %.1f median %.1f (x%.2f); real %zu men top5 %.1f top20 %.1f median %.1f (x%.2f); "
               "played over rated %.2f;",
               seed, year, men.size(), p.top5, p.top20, p.median, Over(p.top5, p.median), r.top5, r.top20, r.median,
               Over(r.top5, r.median), realRates.size(), q.top5, q.top20, q.median, Over(q.top5, q.median), scale);
        std::vector<double> sorted = played;
        std::sort(sorted.rbegin(), sorted.rend());
        const double twentieth = sorted.empty() ? 0 : sorted[std::min<size_t>(19, sorted.size() - 1)];
        const char* const origins[3] = {"founding", "real rookies", "made"};
        for (int o = 0; o < 3; ++o) {
            int count = 0, best = 0;
            double ratedSum = 0, hitSum = 0, expected = 0;
            for (const Regular& m : men) {
                if (m.origin != o) continue;
                ++count;
                best += m.played >= twentieth;
                ratedSum += m.rated;
                hitSum += m.homeRuns;
                expected += scale * m.rated * m.atBats / 550;
            }
            printf(" %s %d (best 20: %d) rated %.1f played over rated %.2f;", origins[o], count, best,
                   count ? ratedSum / count : 0.0, Over(hitSum, expected));
        }
        // Played over rated by the rated order: the best tenth, the next
        // fifth, the rest.
        std::vector<Regular> byRated = men;
        std::sort(byRated.begin(), byRated.end(), [](const Regular& a, const Regular& b) { return a.rated > b.rated; });
        const size_t bands[4] = {0, byRated.size() / 10, byRated.size() * 3 / 10, byRated.size()};
        printf(" by rated order:");
        for (int k = 0; k < 3; ++k) {
            double hitSum = 0, expected = 0, ratedSum = 0;
            for (size_t i = bands[k]; i < bands[k + 1]; ++i) {
                hitSum += byRated[i].homeRuns;
                expected += scale * byRated[i].rated * byRated[i].atBats / 550;
                ratedSum += byRated[i].rated;
            }
            printf(" rated %.1f %.2f;", Over(ratedSum, double(bands[k + 1] - bands[k])), Over(hitSum, expected));
        }
        // The real rookies among them by the rated order, the same bands:
        // rated, kept career and best seasons (of those who keep them), age
        // and level.
        printf(" real rookies by rated order:");
        for (int k = 0; k < 3; ++k) {
            double n = 0, ratedSum = 0, careers = 0, careerSum = 0, peaks = 0, peakSum = 0, ageSum = 0, levelSum = 0;
            for (size_t i = bands[k]; i < bands[k + 1]; ++i) {
                const Regular& m = byRated[i];
                if (m.origin != 1) continue;
                ++n, ratedSum += m.rated, ageSum += m.age, levelSum += m.level;
                if (m.career >= 0) ++careers, careerSum += m.career;
                if (m.peak >= 0) ++peaks, peakSum += m.peak;
            }
            printf(" %.0f men rated %.1f career %.1f best %.1f (%.0f) age %.1f level %.1f;", n, Over(ratedSum, n),
                   Over(careerSum, careers), Over(peakSum, peaks), peaks, Over(ageSum, n), Over(levelSum, n));
        }
        printf("\n");
        // The regulars by where they fielded most (the designated hitters and
        // men of no field position last): the median home runs a 550 and the
        // men, played beside the real year's.
        static const char* const kAt[11] = {"", "", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
        printf("played on %u %d regulars by position, median home runs a 550 played/real (men):", seed, year);
        for (int at = 2; at <= 10; ++at)
            printf(" %s %.1f/%.1f (%zu/%zu);", kAt[at], shape(playedAt[at]).median, shape(realAt[at]).median,
                   playedAt[at].size(), realAt[at].size());
        printf("\n");
    }

    // Where a man fielded most of a season's games (2..9), 10 where he
    // fielded nowhere but the mound or not at all.
    static int MostFieldedPosition(const int (&games)[10]) {
        int position = 10;
        for (int at = 2; at <= 9; ++at)
            if (games[at] > (position == 10 ? 0 : games[position])) position = at;
        return position;
    }
    static int MostFieldedPosition(const CFieldingLine (&season)[10]) {
        int games[10];
        for (int at = 0; at < 10; ++at) games[at] = season[at].m_games;
        return MostFieldedPosition(games);
    }

    // The year's men whose lines lie mostly with a club other than the one
    // the import places them with (the club of the most of their year, at-bats
    // and three an inning pitched and the hits allowed, the earlier on a tie):
    // what the placement leaves of a real regular or starter.
    static void PrintPlacements(const RealDatabaseYear& year) {
        printf("  men placed with a club of under half of their real at-bats (300+) or starts (15+):\n");
        int shown = 0;
        for (const RealMan& m : year.Men()) {
            if (!m.inMaster || m.clubs.size() < 2) continue;
            auto work = [](const RealStint& s) { return s.atBats + s.outs + s.hitsAllowed; };
            const RealStint* most = &m.clubs.front();
            for (const RealStint& s : m.clubs)
                if (work(s) > work(*most)) most = &s;
            const RealStint& placed = *most;
            const RealStint total = m.Total();
            const bool batter = total.atBats >= 300 && 2 * placed.atBats < total.atBats;
            const bool starter = total.starts >= 15 && 2 * placed.starts < total.starts;
            if (!batter && !starter) continue;
            printf("    %-24s %s %s", m.Name().c_str(), placed.team.c_str(), placed.league.c_str());
            if (batter) printf("  AB %d of %d", placed.atBats, total.atBats);
            if (starter) printf("  GS %d of %d", placed.starts, total.starts);
            printf("  (lines:");
            for (const RealStint& s : m.clubs) printf(" %s AB %d GS %d", s.team.c_str(), s.atBats, s.starts);
            printf(")\n");
            ++shown;
        }
        printf("    %d men\n", shown);
    }

    // The real leagues' figures of the year.
    static void PrintRealYear(const RealDatabaseYear& year) {
        printf("== %d, the real year\n", year.Year());
        for (const char* league : {"A", "N", ""}) {
            const RealSums s = year.Sums(league);
            const Rates r = RatesOf(s);
            printf("  %-3s R/G %.2f  AVG %.3f  ERA %.2f  BB/9 %.2f  HR/9 %.3f  CG %.3f  E/G %.2f  (%lld starts)\n",
                   *league ? league : "all", r.runsPerGame, r.average, r.era, r.walksPer9, r.homeRunsPer9,
                   r.completeShare, r.errorsPerGame, s.starts);
        }
        PrintPlacements(year);
    }

    // The men of the open league, read again after the season.
    static std::vector<Man> MenOfTheLeague(const std::vector<const RealMan*>& realOf, const std::vector<int>& placed,
                                           const std::vector<Club>& clubs) {
        const std::vector<int> endTeams = TeamsOfPlayers();
        std::vector<std::unique_ptr<CTeam>> teams(clubs.size());
        for (size_t n = 1; n < clubs.size(); ++n) teams[n] = Team(static_cast<int>(n));
        std::vector<Man> men;
        for (int id = 1; id <= g_allPlayers.GetSize(); ++id) {
            Man m;
            m.player = g_allPlayers[id - 1];
            m.real = id < static_cast<int>(realOf.size()) ? realOf[id] : nullptr;
            m.name = NameOf(*m.player);
            m.placedClub = id < static_cast<int>(placed.size()) ? placed[id] : 0;
            m.endClub = endTeams[id];
            m.level = m.endClub ? teams[m.endClub]->GetPlayerLevel(id) : 0;
            if (m.real) {
                m.total = m.real->Total();
                if (m.placedClub)
                    if (const RealStint* s = m.real->With(clubs[m.placedClub].code, clubs[m.placedClub].league))
                        m.club = *s;
            }
            men.push_back(m);
        }
        return men;
    }

    // What the import made of the men, against their real lines: a man
    // rated 0 at a position of 20 or more real games with his club, a man
    // whose position is not that of his most real games (all his lines),
    // and a designated hitter of a league that plays without one. Lists
    // them when asked, else counts them.
    static void PrintImportLeads(const std::vector<Man>& men, const std::vector<Club>& clubs, bool list) {
        std::string unrated, elsewhere, hitters;
        int unratedCount = 0, elsewhereCount = 0, hittersCount = 0;
        for (const Man& m : men) {
            if (!m.real || m.player->m_isPitcher) continue;
            const CPlayer& p = *m.player;
            for (int position = 2; position <= 9; ++position)
                if (m.club.fieldingGames[position] >= 20 && p.m_positionRatings[position] == 0) {
                    ++unratedCount;
                    unrated += "\n      " + Describe(m, clubs) + " " + kPositionNames[position] + " " +
                               std::to_string(m.club.fieldingGames[position]) + " games";
                }
            int most = 0;
            for (int position = 2; position <= 9; ++position)
                if (m.total.fieldingGames[position] > m.total.fieldingGames[most]) most = position;
            if (most && p.m_position != most && m.total.fieldingGames[most] >= 20 &&
                (p.m_position > 9 || m.total.fieldingGames[p.m_position] < m.total.fieldingGames[most])) {
                ++elsewhereCount;
                elsewhere += "\n      " + Describe(m, clubs) + " is " + kPositionNames[p.m_position] + ", most games " +
                             kPositionNames[most] + " " + std::to_string(m.total.fieldingGames[most]);
            }
            const int club = m.placedClub;
            if (p.m_position == 10 && club && !Team(club)->m_useDh) {
                ++hittersCount;
                hitters += "\n      " + Describe(m, clubs) + ", real AB with club " + std::to_string(m.club.atBats);
            }
        }
        printf(
            "  import: %d men rated 0 at a position of 20+ real games with club, %d whose position is not that of "
            "their most real games, %d designated hitters of clubs without one\n",
            unratedCount, elsewhereCount, hittersCount);
        if (!list) return;
        if (!unrated.empty()) printf("    rated 0 where they played 20+ games:%s\n", unrated.c_str());
        if (!elsewhere.empty()) printf("    position not of their most real games:%s\n", elsewhere.c_str());
        if (!hitters.empty()) printf("    designated hitters without one:%s\n", hitters.c_str());
    }

    // What the ratings make of each league before a game is played: the
    // home runs, walks and hits of its batters (by their real at-bats with
    // the club) and of its pitchers (by their real outs), per 550 at-bats,
    // against the league's real ones; and the errors of its fielders' rated
    // percentages against their real errors at those positions.
    static void PrintRatedLeagues(const std::vector<Man>& men, const std::vector<Club>& clubs,
                                  const RealDatabaseYear& year) {
        for (const char* league : {"A", "N"}) {
            const RealSums real = year.Sums(league);
            if (real.atBats == 0) continue;
            double batAB = 0, batHR = 0, batBB = 0, batH = 0, pitOuts = 0, pitHR = 0, pitBB = 0, pitH = 0;
            for (const Man& m : men) {
                if (!m.placedClub || clubs[m.placedClub].league != league) continue;
                const CBattingLine& b = m.player->m_battingRatings[CPlayer::RATINGS_OVERALL];
                batAB += m.club.atBats;
                batHR += m.club.atBats * b.m_homeRuns;
                batBB += m.club.atBats * b.m_walks;
                batH += m.club.atBats * b.m_average * 550;
                if (!m.player->m_isPitcher) continue;
                const CPitchingLine& p = m.player->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
                pitOuts += m.club.outs;
                pitHR += m.club.outs * p.m_homeRuns;
                pitBB += m.club.outs * p.m_walks;
                pitH += m.club.outs * p.m_averageAgainst * 550;
            }
            printf("  rated %s per 550: HR real %.2f batters %.2f pitchers %.2f; H real %.1f batters %.1f pitchers %.1f; "
                   "BB batters %.1f pitchers %.1f\n",
                   league, 550.0 * real.homeRuns / real.atBats, batHR / batAB, pitHR / pitOuts,
                   550.0 * real.hits / real.atBats, batH / batAB, pitH / pitOuts, batBB / batAB, pitBB / pitOuts);
        }
    }

    // The errors at each position, real and played (the outfield as one).
    static void PrintErrorsByPosition(const RealDatabaseYear& year, const std::vector<Man>& men) {
        long long real[10] = {}, played[10] = {};
        for (const RealMan& m : year.Men())
            for (const RealStint& s : m.clubs)
                for (int p = 1; p <= 9; ++p) real[p < 7 ? p : 7] += s.errorsAt[p];
        for (const Man& m : men)
            for (int p = 1; p <= 9; ++p) played[p < 7 ? p : 7] += m.player->m_seasonFielding[p].m_errors;
        int realMost = 0, playedMost = 0;
        for (const RealMan& m : year.Men())
            for (int p = 1; p <= 9; ++p) realMost = std::max(realMost, m.Total().errorsAt[p]);
        for (const Man& m : men)
            for (int p = 1; p <= 9; ++p) playedMost = std::max<int>(playedMost, m.player->m_seasonFielding[p].m_errors);
        printf("  errors by position real/played:");
        for (int p = 1; p <= 7; ++p) printf(" %s %lld/%lld", p == 7 ? "OF" : kPositionNames[p], real[p], played[p]);
        printf("; most by one man at one position %d/%d\n", realMost, playedMost);
        // The chances played at each position and the rated percentage they
        // were played at, which show how the game's errors follow a rating.
        double chances[10] = {}, rated[10] = {};
        for (const Man& m : men)
            for (int p = 1; p <= 9; ++p) {
                const CFieldingLine& line = m.player->m_seasonFielding[p];
                const double c = line.m_putouts + line.m_assists + line.m_errors;
                chances[p < 7 ? p : 7] += c;
                rated[p < 7 ? p : 7] += c * m.player->m_positionFieldingPct[p];
            }
        printf("  chances by position played (rated pct):");
        for (int p = 1; p <= 7; ++p)
            printf(" %s %.0f (%.4f)", p == 7 ? "OF" : kPositionNames[p], chances[p], chances[p] > 0 ? rated[p] / chances[p] : 0.0);
        printf("\n");
    }

    // Each league's home runs per nine innings and at-bats per inning, and
    // the errors a club game at each position (the outfield as one), real
    // against played; kept as the season's figures beside the real ones.
    static void RecordLeagueShape(const RealDatabaseYear& year, const std::vector<Man>& men,
                                  const std::vector<Club>& clubs, SeasonRecord& record) {
        auto keep = [&](const std::string& name, double real, double played) {
            record.figures.push_back({name, played});
            record.real[name] = real;
            printf("    %-34s %8.3f %8.3f %+6.1f%%\n", name.c_str(), real, played, Change(played, real));
        };
        printf("  league shape (real / played):\n");
        for (const char* league : {"A", "N"}) {
            const RealSums real = year.Sums(league), played = PlayedSums(men, clubs, league);
            if (real.outs == 0) continue;
            keep(std::string("AB per inning ") + league, Ratio(3 * real.atBats, real.outs),
                 Ratio(3 * played.atBats, played.outs));
            keep(std::string("HR per 9 ") + league, Ratio(27 * real.homeRunsAllowed, real.outs),
                 Ratio(27 * played.homeRunsAllowed, played.outs));
            // The outs that were no batter's out at the plate (sacrifices,
            // runners put out on the bases, the second out of a double
            // play, less the batters safe on an error): fewer of them are
            // at-bats more in each inning. Each kind the year counted is
            // shown on its own (the caught stealing with the league's
            // figures above); what is left (runners put out on the bases
            // other than stealing, the double plays' second outs, less the
            // batters safe on an error) is shown for both alike, with the
            // kinds the year did not count in it.
            keep(std::string("outs of no at-bat a club game ") + league,
                 Ratio(real.outs - (real.atBats - real.hits), real.starts),
                 Ratio(played.outs - (played.atBats - played.hits), played.starts));
            const bool fliesKept = real.sacrificeFlies > 0, caughtKept = real.caughtStealing > 0;
            auto rest = [&](const RealSums& s) {
                return s.outs - (s.atBats - s.hits) - s.sacrificeHits - (fliesKept ? s.sacrificeFlies : 0) -
                       (caughtKept ? s.caughtStealing : 0);
            };
            keep(std::string("sacrifice hits a club game ") + league, Ratio(real.sacrificeHits, real.starts),
                 Ratio(played.sacrificeHits, played.starts));
            if (fliesKept)
                keep(std::string("sacrifice flies a club game ") + league, Ratio(real.sacrificeFlies, real.starts),
                     Ratio(played.sacrificeFlies, played.starts));
            keep(std::string("other outs of no at-bat a club game ") + league, Ratio(rest(real), real.starts),
                 Ratio(rest(played), played.starts));
            printf("    %-34s %8s %8.3f\n", (std::string("double plays grounded into a club game ") + league).c_str(), "-",
                   Ratio(played.doublePlaysGroundedInto, played.starts));
            // The runs not earned, by the errors that let them in.
            keep(std::string("unearned runs an error ") + league, Ratio(real.runs - real.earnedRuns, real.errors),
                 Ratio(played.runs - played.earnedRuns, played.errors));
        }
        long long real[8] = {}, played[8] = {};
        for (const RealMan& m : year.Men())
            for (const RealStint& s : m.clubs)
                for (int p = 1; p <= 9; ++p) real[p < 7 ? p : 7] += s.errorsAt[p];
        for (const Man& m : men)
            for (int p = 1; p <= 9; ++p) played[p < 7 ? p : 7] += m.player->m_seasonFielding[p].m_errors;
        const RealSums realAll = year.Sums(""), playedAll = PlayedSums(men, clubs, "");
        for (int p = 1; p <= 7; ++p)
            keep(std::string("errors a club game ") + (p == 7 ? "OF" : kPositionNames[p]), Ratio(real[p], realAll.starts),
                 Ratio(played[p], playedAll.starts));
    }

    // A club's batting counts of a season, for what its lines are worth in
    // runs.
    struct BattingParts {
        double games = 0, runs = 0, atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0;
        double hitByPitch = 0, steals = 0, caught = 0, sacrifices = 0, sacrificeFlies = 0;
    };

    // The runs a club's batting lines are worth (base runs: baserunners
    // times the share of them that score, and the home runs), the weight
    // of advancing them set so that its league's clubs together are worth
    // the runs they scored. A count the real year kept for none of its
    // clubs (the dead ball's caught stealing and sacrifice flies) is left
    // out of the played lines as well.
    static double LinesWorth(const BattingParts& b, double advance, bool caughtKept, bool fliesKept) {
        const double caught = caughtKept ? b.caught : 0, flies = fliesKept ? b.sacrificeFlies : 0;
        const double onBase = b.hits + b.walks + b.hitByPitch - b.homeRuns - caught;
        const double totalBases = b.hits + b.doubles + 2 * b.triples + 3 * b.homeRuns;
        const double advanced = advance * (1.4 * totalBases - 0.6 * b.hits - 3 * b.homeRuns +
                                           0.1 * (b.walks + b.hitByPitch) + 0.9 * (b.steals - caught));
        const double outs = b.atBats - b.hits + flies + b.sacrifices;
        return (advanced + outs > 0 ? onBase * advanced / (advanced + outs) : 0) + b.homeRuns;
    }

    // A club's pitching lines as the batting lines of the men it faced, for
    // what they are worth in runs allowed: its hits, walks and home runs
    // allowed, its outs, and a man on for each error. The databases keep no
    // doubles or triples allowed: its hits past the home runs are taken at
    // its league's batters' shares of them.
    static BattingParts AllowedParts(double games, double runs, double hits, double walks, double homeRuns,
                                     double outs, double errors, double doublesAHit, double triplesAHit) {
        BattingParts b;
        b.games = games, b.runs = runs, b.atBats = outs + hits, b.hits = hits, b.homeRuns = homeRuns;
        b.doubles = (hits - homeRuns) * doublesAHit, b.triples = (hits - homeRuns) * triplesAHit;
        // The men on by an error stand where the hit batsmen do, whom the
        // pitching lines do not keep.
        b.walks = walks, b.hitByPitch = errors;
        return b;
    }

    // The shares of a league's hits past its home runs that were doubles
    // and triples, from its clubs' batting.
    static std::pair<double, double> ExtraBaseShares(const std::vector<Club>& clubs,
                                                     const std::vector<BattingParts>& batting,
                                                     const std::string& league) {
        double hits = 0, doubles = 0, triples = 0;
        for (size_t n = 1; n < clubs.size(); ++n)
            if (clubs[n].league == league)
                hits += batting[n].hits - batting[n].homeRuns, doubles += batting[n].doubles,
                    triples += batting[n].triples;
        return {Ratio(doubles, hits), Ratio(triples, hits)};
    }

    // Each club's runs a game over its league's clubs', and what its lines
    // are worth over theirs, real and played: the real clubs' runs hold the
    // order their hits came in, which no rating keeps, so the share of
    // their runs their lines account for bounds how closely a replay can
    // follow them. The same for the runs each club allowed, on the lines
    // its pitchers and fielders left.
    static void RecordRunsOnTheLinesWorth(const std::vector<Club>& clubs, const std::vector<BattingParts>& real,
                                          const std::vector<BattingParts>& played,
                                          const std::vector<BattingParts>& realPitched,
                                          const std::vector<BattingParts>& playedPitched,
                                          const std::vector<double>& realAllowed,
                                          const std::vector<double>& playedAllowed, SeasonRecord& record) {
        // Each club's runs and lines' worth a game over its league's, real
        // and played, batting and allowed.
        struct Over {
            size_t club;
            std::pair<double, double> real, played, realAllowed, playedAllowed;  // runs, worth
            std::pair<double, double> walks, hits, homeRuns;                    // allowed, real and played
        };
        std::vector<Over> over;
        for (const char* league : {"A", "N"}) {
            std::vector<size_t> of;
            bool caughtKept = false, fliesKept = false;
            for (size_t n = 1; n < clubs.size(); ++n)
                if (clubs[n].league == league && real[n].games > 0 && played[n].games > 0) {
                    of.push_back(n);
                    caughtKept = caughtKept || real[n].caught > 0;
                    fliesKept = fliesKept || real[n].sacrificeFlies > 0;
                }
            if (of.size() < 2) continue;
            // Each side's clubs a game over the league's mean, the weight of
            // advancing found by halving until the league's worth is its runs.
            auto overTheLeague = [&](const std::vector<BattingParts>& side) {
                double runs = 0, low = 0.2, high = 5;
                for (size_t n : of) runs += side[n].runs;
                for (int step = 0; step < 50; ++step) {
                    const double middle = (low + high) / 2;
                    double worth = 0;
                    for (size_t n : of) worth += LinesWorth(side[n], middle, caughtKept, fliesKept);
                    (worth < runs ? low : high) = middle;
                }
                std::vector<std::pair<double, double>> perGame;  // runs, worth
                double meanRuns = 0, meanWorth = 0;
                for (size_t n : of) {
                    perGame.push_back({side[n].runs / side[n].games,
                                       LinesWorth(side[n], low, caughtKept, fliesKept) / side[n].games});
                    meanRuns += perGame.back().first / of.size(), meanWorth += perGame.back().second / of.size();
                }
                for (auto& [r, w] : perGame) r -= meanRuns, w -= meanWorth;
                return perGame;
            };
            const auto realOver = overTheLeague(real), playedOver = overTheLeague(played);
            const auto realAllowedOver = overTheLeague(realPitched), playedAllowedOver = overTheLeague(playedPitched);
            // A count allowed a game over the league's clubs', real and
            // played.
            auto countOver = [&](double BattingParts::*count) {
                std::vector<std::pair<double, double>> perGame;
                std::pair<double, double> mean;
                for (size_t n : of) {
                    perGame.push_back({realPitched[n].*count / realPitched[n].games,
                                       playedPitched[n].*count / playedPitched[n].games});
                    mean.first += perGame.back().first / of.size(), mean.second += perGame.back().second / of.size();
                }
                for (auto& [r, p] : perGame) r -= mean.first, p -= mean.second;
                return perGame;
            };
            const auto walks = countOver(&BattingParts::walks), hits = countOver(&BattingParts::hits),
                       homeRuns = countOver(&BattingParts::homeRuns);
            for (size_t k = 0; k < of.size(); ++k)
                over.push_back({of[k], realOver[k], playedOver[k], realAllowedOver[k], playedAllowedOver[k], walks[k],
                                hits[k], homeRuns[k]});
        }
        // The allowed lines' worth misses what the pitching lines do not
        // keep (the doubles and triples among the hits, the steals), and so
        // spreads the clubs less or more than their runs: a good staff
        // allows fewer extra bases a hit as well. The real year's runs
        // allowed on its allowed lines' worth give the spread in runs, and
        // a replay's clubs allow runs on their lines the same way (1987:
        // 1.12 real, 1.13 played over five seeds).
        std::vector<double> worths, runs;
        for (const Over& o : over) worths.push_back(o.realAllowed.second), runs.push_back(o.realAllowed.first);
        const double inRuns = Slope(worths, runs);
        record.figures.push_back({"real runs allowed on the allowed lines' worth, the year's", inRuns});
        for (const Over& o : over) {
            const std::string club = clubs[o.club].code + " " + clubs[o.club].league;
            auto keep = [&](const std::string& name, double realValue, double playedValue) {
                record.figures.push_back({name + " " + club, playedValue});
                record.real[name + " " + club] = realValue;
            };
            keep("runs scored a game over the league's", o.real.first, o.played.first);
            keep("lines' worth a game over the league's", o.real.second, o.played.second);
            keep("played runs on the real lines' worth", o.real.second, o.played.first);
            keep("real runs on the real lines' worth", o.real.second, o.real.first);
            keep("real lines' worth on the real runs", o.real.first, o.real.second);
            // The same with the runs it allowed, its lines' worth in the
            // year's runs. Its real runs allowed hold the order of the hits
            // against it as its runs scored do, so a replay that played
            // each club exactly at its lines would read its lines' worth
            // against them.
            const double allowed = realAllowed[o.club], allowedWorth = inRuns * o.realAllowed.second;
            keep("allowed lines' worth a game over the league's", o.realAllowed.second, o.playedAllowed.second);
            keep("real runs allowed on the allowed lines' worth", allowedWorth, allowed);
            keep("allowed lines' worth on the real runs allowed", allowed, allowedWorth);
            keep("real run differential at the lines' worth", o.real.first - allowed, o.real.second - allowedWorth);
            // And as played: the runs a club scored and allowed against
            // what its real lines were worth, the figures a replay is
            // judged by; and its runs allowed against its real ones.
            keep("played runs allowed on the real", allowed, playedAllowed[o.club]);
            keep("played runs allowed on the real lines' worth", allowedWorth, playedAllowed[o.club]);
            // What the staff's lines are made of, each a game over its
            // league's clubs': a slope within the leagues shows which of
            // them the replay loses (a slope of both leagues' clubs
            // together holds the leagues' difference as well).
            keep("walks allowed a game over the league's", o.walks.first, o.walks.second);
            keep("hits allowed a game over the league's", o.hits.first, o.hits.second);
            keep("home runs allowed a game over the league's", o.homeRuns.first, o.homeRuns.second);
            keep("played run differential on the real lines' worth", o.real.second - allowedWorth,
                 o.played.first - playedAllowed[o.club]);
        }
    }

    // The exponent of the square rule that turns a club's runs scored and
    // allowed into its share of wins.
    static constexpr double kWinsExponent = 1.83;

    // Each club's run differential a game and wins a 162 games, real and
    // played, kept as the season's figures; their correlation over the
    // clubs is the season's check. The database keeps no runs allowed: a
    // club's are its earned runs and its league's unearned share of them.
    static void RecordClubStrength(const RealDatabaseYear& year, const std::vector<Club>& clubs,
                                   const std::vector<Man>& men, SeasonRecord& record) {
        std::map<std::string, double> runsPerEarned;
        for (const char* league : {"A", "N"}) {
            long long runs = 0, earned = 0;
            for (const RealMan& m : year.Men())
                for (const RealStint& s : m.clubs)
                    if (s.league == league) runs += s.runs, earned += s.earnedRuns;
            runsPerEarned[league] = earned ? 1.0 * runs / earned : 1;
        }
        std::vector<double> real, played;
        std::vector<BattingParts> realBatting(clubs.size()), playedBatting(clubs.size());
        // Each club's pitching and fielding lines, for the runs they are
        // worth (AllowedParts, taken once the leagues' batting is summed):
        // games, runs allowed, hits, walks, home runs, outs, errors.
        std::vector<std::array<double, 7>> realPitching(clubs.size()), playedPitching(clubs.size());
        std::vector<double> realAllowed(clubs.size());    // over the league's clubs, a game
        std::vector<double> playedAllowed(clubs.size());  // the same, played
        printf("  clubs' run differential a game and wins a 162 real/played:");
        for (size_t n = 1; n < clubs.size(); ++n) {
            long long scored = 0, earned = 0;
            for (const RealMan& m : year.Men())
                if (const RealStint* s = m.With(clubs[n].code, clubs[n].league)) scored += s->runs, earned += s->earnedRuns;
            const auto [won, lost] = year.WonLost(clubs[n].code, clubs[n].league);
            const auto team = Team(static_cast<int>(n));
            const int games = team->m_wins + team->m_losses;
            const double realDifference =
                Ratio(scored, won + lost) - runsPerEarned[clubs[n].league] * Ratio(earned, won + lost);
            const double playedDifference =
                Ratio(team->m_battingTotals.m_runs, games) - Ratio(team->m_pitchingTotals.m_runs, games);
            const double realWins = 162 * Ratio(won, won + lost), playedWins = 162 * Ratio(team->m_wins, games);
            real.push_back(realDifference);
            played.push_back(playedDifference);
            realAllowed[n] = Ratio(scored, won + lost) - realDifference;
            playedAllowed[n] = Ratio(team->m_pitchingTotals.m_runs, games);
            printf("%s %s %+.2f/%+.2f %.0f/%.0f", n % 5 == 1 ? "\n   " : "", clubs[n].code.c_str(), realDifference,
                   playedDifference, realWins, playedWins);
            const std::string club = clubs[n].code + " " + clubs[n].league;
            record.figures.push_back({"run differential a game " + club, playedDifference});
            record.real["run differential a game " + club] = realDifference;
            record.figures.push_back({"wins a 162 " + club, playedWins});
            record.real["wins a 162 " + club] = realWins;
            // What its real runs scored and allowed are worth in wins (the
            // square rule's exponent of 1.83): a club that won far more or
            // fewer than that did so by how its runs fell in its games.
            const double realScored = Ratio(scored, won + lost), allowedAGame = realAllowed[n];
            const double worth = realScored > 0 && allowedAGame > 0
                                     ? 162 / (1 + std::pow(allowedAGame / realScored, kWinsExponent))
                                     : realWins;
            record.figures.push_back({"real runs' worth in wins a 162 " + club, playedWins});
            record.real["real runs' worth in wins a 162 " + club] = worth;
            // What makes the difference: runs scored, earned runs and
            // hits allowed a game, errors a game (every man who ended the
            // season with the club, at every position), and the club's
            // hits, home runs, steals and walks at bat.
            long long realHits = 0, realErrors = 0, playedErrors = 0, realWalks = 0, realHomeRuns = 0;
            long long realBattingHits = 0, realBattingHomeRuns = 0, realSteals = 0, realBattingWalks = 0;
            BattingParts& realParts = realBatting[n];
            realParts.games = won + lost;
            for (const RealMan& m : year.Men())
                if (const RealStint* s = m.With(clubs[n].code, clubs[n].league)) {
                    realParts.runs += s->runs, realParts.atBats += s->atBats, realParts.hits += s->hits;
                    realParts.doubles += s->doubles, realParts.triples += s->triples;
                    realParts.homeRuns += s->homeRuns, realParts.walks += s->battingWalks;
                    realParts.hitByPitch += s->hitByPitch, realParts.steals += s->stolenBases;
                    realParts.caught += s->caughtStealing, realParts.sacrifices += s->sacrificeHits;
                    realParts.sacrificeFlies += s->sacrificeFlies;
                    realHits += s->hitsAllowed, realErrors += s->errors;
                    realWalks += s->walks, realHomeRuns += s->homeRunsAllowed;
                    realBattingHits += s->hits, realBattingHomeRuns += s->homeRuns, realSteals += s->stolenBases;
                    realBattingWalks += s->battingWalks;
                }
            for (const Man& m : men)
                if ((m.endClub ? m.endClub : m.placedClub) == static_cast<int>(n))
                    for (int p = 1; p <= 9; ++p) playedErrors += m.player->m_seasonFielding[p].m_errors;
            const struct {
                const char* name;
                double real, played;
            } parts[] = {
                {"runs scored a game ", Ratio(scored, won + lost), Ratio(team->m_battingTotals.m_runs, games)},
                {"runs allowed a game ", runsPerEarned[clubs[n].league] * Ratio(earned, won + lost),
                 Ratio(team->m_pitchingTotals.m_runs, games)},
                {"earned runs allowed a game ", Ratio(earned, won + lost), Ratio(team->m_pitchingTotals.m_earnedRuns, games)},
                {"hits allowed a game ", Ratio(realHits, won + lost), Ratio(team->m_pitchingTotals.m_hits, games)},
                {"club errors a game ", Ratio(realErrors, won + lost), Ratio(playedErrors, games)},
                {"walks allowed a game ", Ratio(realWalks, won + lost), Ratio(team->m_pitchingTotals.m_walks, games)},
                {"home runs allowed a game ", Ratio(realHomeRuns, won + lost),
                 Ratio(team->m_pitchingTotals.m_homeRuns, games)},
                {"hits a game ", Ratio(realBattingHits, won + lost), Ratio(team->m_battingTotals.m_hits, games)},
                {"home runs a game ", Ratio(realBattingHomeRuns, won + lost),
                 Ratio(team->m_battingTotals.m_homeRuns, games)},
                {"stolen bases a game ", Ratio(realSteals, won + lost), Ratio(team->m_battingTotals.m_stolenBases, games)},
                {"walks a game ", Ratio(realBattingWalks, won + lost), Ratio(team->m_battingTotals.m_walks, games)},
            };
            for (const auto& part : parts) {
                record.figures.push_back({part.name + club, part.played});
                record.real[part.name + club] = part.real;
            }
            long long realOuts = 0;
            for (const RealMan& m : year.Men())
                if (const RealStint* s = m.With(clubs[n].code, clubs[n].league)) realOuts += s->outs;
            const auto& pitched = team->m_pitchingTotals;
            realPitching[n] = {1.0 * (won + lost), runsPerEarned[clubs[n].league] * earned, 1.0 * realHits,
                               1.0 * realWalks,   1.0 * realHomeRuns,                      1.0 * realOuts,
                               1.0 * realErrors};
            playedPitching[n] = {1.0 * games,           1.0 * pitched.m_runs,    1.0 * pitched.m_hits,
                                 1.0 * pitched.m_walks, 1.0 * pitched.m_homeRuns, 3.0 * pitched.m_innings + pitched.m_thirds,
                                 1.0 * playedErrors};
            // What else a club allows that the databases do not keep (their
            // pitching lines hold no runs, doubles or triples allowed, their
            // fielding lines no steals or passed balls): the played side
            // alone, to weigh against the real run differential.
            long long steals = 0, passedBalls = 0;
            const auto& batted = team->m_battingTotals;
            BattingParts& playedParts = playedBatting[n];
            playedParts = {1.0 * games,        1.0 * batted.m_runs,        1.0 * batted.m_atBats,
                           1.0 * batted.m_hits, 1.0 * batted.m_doubles,     1.0 * batted.m_triples,
                           1.0 * batted.m_homeRuns, 1.0 * batted.m_walks,   1.0 * batted.m_hitByPitch,
                           1.0 * batted.m_stolenBases, 1.0 * batted.m_caughtStealing};
            for (const Man& m : men)
                if ((m.endClub ? m.endClub : m.placedClub) == static_cast<int>(n)) {
                    playedParts.sacrifices += m.player->m_seasonBatting.m_sacrificeHits;
                    playedParts.sacrificeFlies += m.player->m_seasonBatting.m_sacrificeFlies;
                    const CFieldingLine& caught = m.player->m_seasonFielding[2];
                    steals += caught.m_stealAttempts - caught.m_runnersThrownOut;
                    passedBalls += caught.m_passedBalls;
                }
            const auto& allowed = team->m_pitchingTotals;
            const std::pair<const char*, double> playedOnly[] = {
                {"unearned runs allowed a game ", Ratio(allowed.m_runs - allowed.m_earnedRuns, games)},
                {"doubles and triples allowed a game ", Ratio(allowed.m_doubles + allowed.m_triples, games)},
                {"steals allowed a game ", Ratio(steals, games)},
                {"passed balls a game ", Ratio(passedBalls, games)},
            };
            for (const auto& [name, played] : playedOnly) record.figures.push_back({name + club, played});
        }
        for (const char* league : {"A", "N"}) {
            for (std::vector<double>* allowed : {&realAllowed, &playedAllowed}) {
                double sum = 0;
                int count = 0;
                for (size_t n = 1; n < clubs.size(); ++n)
                    if (clubs[n].league == league) sum += (*allowed)[n], ++count;
                for (size_t n = 1; n < clubs.size(); ++n)
                    if (clubs[n].league == league) (*allowed)[n] -= sum / count;
            }
        }
        std::vector<BattingParts> realPitched(clubs.size()), playedPitched(clubs.size());
        for (size_t n = 1; n < clubs.size(); ++n) {
            const auto realShares = ExtraBaseShares(clubs, realBatting, clubs[n].league);
            const auto playedShares = ExtraBaseShares(clubs, playedBatting, clubs[n].league);
            auto parts = [](const std::array<double, 7>& l, std::pair<double, double> shares) {
                return AllowedParts(l[0], l[1], l[2], l[3], l[4], l[5], l[6], shares.first, shares.second);
            };
            realPitched[n] = parts(realPitching[n], realShares);
            playedPitched[n] = parts(playedPitching[n], playedShares);
        }
        RecordRunsOnTheLinesWorth(clubs, realBatting, playedBatting, realPitched, playedPitched, realAllowed,
                                  playedAllowed, record);
        const double r = Correlation(real, played);
        printf("\n  clubs' run differential a game, played against real: r = %.3f\n", r);
        record.checks.push_back({"clubs' run differential a game r >= 0.85", r >= 0.85, r, std::nan("")});
    }

    static double Correlation(const std::vector<double>& x, const std::vector<double>& y) {
        const size_t n = std::min(x.size(), y.size());
        if (n < 2) return 0;
        double mx = 0, my = 0;
        for (size_t k = 0; k < n; ++k) mx += x[k] / n, my += y[k] / n;
        double sxy = 0, sxx = 0, syy = 0;
        for (size_t k = 0; k < n; ++k) {
            sxy += (x[k] - mx) * (y[k] - my);
            sxx += (x[k] - mx) * (x[k] - mx);
            syy += (y[k] - my) * (y[k] - my);
        }
        return sxx > 0 && syy > 0 ? sxy / std::sqrt(sxx * syy) : 0;
    }

    // A position of his year's lines: his line there, or at an outfield spot
    // a line anywhere in the outfield. The outfield is one position here, as
    // the games at positions never played count it: the import rates every
    // outfielder at all three spots.
    static bool HasLineAt(const RealStint& total, int position) {
        if (total.fieldingGames[position] > 0) return true;
        return position >= 7 && total.fieldingGames[7] + total.fieldingGames[8] + total.fieldingGames[9] > 0;
    }

    // The games played at a position the man never played that year (the
    // outfield spots as one), a share of each position's games; and the men
    // rated at a position where they have no line of the year.
    static void RecordPositionsPlayed(const std::vector<Man>& men, const std::vector<Club>& clubs,
                                      SeasonRecord& record) {
        long long all[8] = {}, never[8] = {}, neverStarts[8] = {};
        std::map<std::string, int> strangers;  // the men of the most such games
        int ratedWithout = 0;
        std::string rated;
        for (const Man& m : men) {
            if (!m.real) continue;
            const bool outfield = m.total.fieldingGames[7] + m.total.fieldingGames[8] + m.total.fieldingGames[9] > 0;
            for (int position = 2; position <= 9; ++position) {
                const int games = m.player->m_seasonFielding[position].m_games;
                const int group = position < 7 ? position : 7;
                all[group] += games;
                const bool played = position < 7 ? m.total.fieldingGames[position] > 0 : outfield;
                if (!played && games > 0) {
                    never[group] += games;
                    neverStarts[group] += m.player->m_seasonFielding[position].m_gamesStarted;
                    strangers[Describe(m, clubs) + " " + kPositionNames[position]] += games;
                }
            }
            if (m.player->m_isPitcher) continue;
            bool anyLine = false;
            for (int position = 2; position <= 9; ++position) anyLine = anyLine || m.total.fieldingGames[position] > 0;
            for (int position = 2; position <= 9; ++position)
                if (m.player->m_positionRatings[position] > 0 && !HasLineAt(m.total, position) &&
                    (anyLine || position != m.player->m_position)) {
                    ++ratedWithout;
                    if (ratedWithout <= 8) rated += " " + Describe(m, clubs) + " " + kPositionNames[position] + ";";
                }
        }
        double worst = 0;
        long long neverAll = 0;
        printf("  games (starts among them) at positions never played that year / games there:");
        for (int group = 2; group <= 7; ++group) {
            const double share = 100 * Ratio(never[group], all[group]);
            worst = std::max(worst, share);
            neverAll += never[group];
            printf(" %s %lld (%lld)/%lld", group == 7 ? "OF" : kPositionNames[group], never[group], neverStarts[group],
                   all[group]);
            record.figures.push_back(
                {std::string("% games never played there ") + (group == 7 ? "OF" : kPositionNames[group]), share});
        }
        std::vector<std::pair<int, std::string>> most;
        for (const auto& [who, games] : strangers) most.push_back({games, who});
        std::stable_sort(most.begin(), most.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        printf("\n    most:");
        for (size_t k = 0; k < most.size() && k < 6; ++k) printf(" %s %d;", most[k].second.c_str(), most[k].first);
        printf("\n    men rated where they have no line of the year: %d%s\n", ratedWithout, rated.c_str());
        record.figures.push_back({"games at positions never played", static_cast<double>(neverAll)});
        record.figures.push_back({"men rated where they have no line", static_cast<double>(ratedWithout)});
        record.checks.push_back({"games at never-played positions <= 1 % of each position's", worst <= 1, worst,
                                 std::nan("")});
        record.checks.push_back({"nobody rated where he has no line", ratedWithout == 0,
                                 static_cast<double>(ratedWithout), std::nan("")});
    }

    // Each league's bullpen, real against played: its relief appearances a
    // club game and the innings of an outing of its men who never started,
    // the men past the year's most games, the busiest real relievers and the
    // saves leaders; kept as the season's figures beside the real ones.
    static void RecordBullpens(const RealDatabaseYear& year, const std::vector<Man>& men,
                               const std::vector<Club>& clubs, SeasonRecord& record) {
        auto keep = [&](const std::string& name, double real, double played) {
            record.figures.push_back({name, played});
            record.real[name] = real;
            printf("    %-34s %8.3f %8.3f %+6.1f%%\n", name.c_str(), real, played, Change(played, real));
        };
        printf("  bullpens (real / played):\n");
        for (const char* league : {"A", "N"}) {
            long long realReliefs = 0, realStarts = 0, realPureGames = 0, realPureOuts = 0;
            for (const RealMan& m : year.Men())
                for (const RealStint& s : m.clubs)
                    if (s.league == league) {
                        realReliefs += s.pitchingGames - s.starts;
                        realStarts += s.starts;
                        if (s.starts == 0) {
                            realPureGames += s.pitchingGames;
                            realPureOuts += s.outs;
                        }
                    }
            if (realStarts == 0) continue;
            long long reliefs = 0, starts = 0, pureGames = 0, pureOuts = 0;
            for (const Man& m : men) {
                const int club = m.endClub ? m.endClub : m.placedClub;
                if (!club || clubs[club].league != league) continue;
                const CSeasonPitching& p = m.player->m_seasonPitching;
                reliefs += p.m_games - p.m_gamesStarted;
                starts += p.m_gamesStarted;
                if (p.m_gamesStarted == 0) {
                    pureGames += p.m_games;
                    pureOuts += 3 * p.m_innings + p.m_thirds;
                }
            }
            keep(std::string("relief appearances a club game ") + league, Ratio(realReliefs, realStarts),
                 Ratio(reliefs, starts));
            keep(std::string("innings an outing of no starts ") + league, Ratio(realPureOuts, 3 * realPureGames),
                 Ratio(pureOuts, 3 * pureGames));
            // The same of the men the game rates as pitchers: a fielder who
            // pitched a game or two of his year in relief pitches none here.
            long long realPitchersGames = 0, realPitchersOuts = 0;
            for (const Man& m : men)
                if (m.real && m.player->m_isPitcher)
                    for (const RealStint& s : m.real->clubs)
                        if (s.league == league && s.starts == 0) {
                            realPitchersGames += s.pitchingGames;
                            realPitchersOuts += s.outs;
                        }
            keep(std::string("innings an outing of no starts, pitchers ") + league,
                 Ratio(realPitchersOuts, 3 * realPitchersGames), Ratio(pureOuts, 3 * pureGames));
            // The starters' length: the men of no real relief with their
            // clubs (their outings there were all starts), real and played.
            long long realStarterOuts = 0, realStarterStarts = 0, starterOuts = 0, starterOutings = 0;
            for (const Man& m : men) {
                if (!m.real || !m.placedClub || clubs[m.placedClub].league != league) continue;
                if (m.club.starts < 10 || m.club.pitchingGames != m.club.starts) continue;
                realStarterOuts += m.club.outs, realStarterStarts += m.club.starts;
                const CSeasonPitching& p = m.player->m_seasonPitching;
                starterOuts += 3 * p.m_innings + p.m_thirds, starterOutings += p.m_games;
            }
            keep(std::string("innings an outing of men of starts only ") + league,
                 Ratio(realStarterOuts, 3 * realStarterStarts), Ratio(starterOuts, 3 * starterOutings));
            // Who of the staff came to bat: the men of starts mostly at a
            // start, the men of no starts at a relief. Where the pitcher
            // bats, a reliever batted for less often than his real one
            // stays for the next inning, and his club's bullpen comes in
            // less often.
            long long realStarterAtBats = 0, realStarterGames = 0, starterAtBats = 0, starterGames = 0;
            long long realRelieverAtBats = 0, realRelieverGames = 0, relieverAtBats = 0, relieverGames = 0;
            for (const Man& m : men) {
                if (!m.real || !m.player->m_isPitcher || !m.placedClub || clubs[m.placedClub].league != league) continue;
                if (m.club.pitchingGames == 0) continue;
                const CSeasonPitching& p = m.player->m_seasonPitching;
                const int atBats = m.player->m_seasonBatting.m_atBats;
                if (2 * m.club.starts >= m.club.pitchingGames) {
                    realStarterAtBats += m.club.atBats, realStarterGames += m.club.pitchingGames;
                    starterAtBats += atBats, starterGames += p.m_games;
                } else if (m.club.starts == 0) {
                    realRelieverAtBats += m.club.atBats, realRelieverGames += m.club.pitchingGames;
                    relieverAtBats += atBats, relieverGames += p.m_games;
                }
            }
            keep(std::string("at-bats a game of men of starts mostly ") + league,
                 Ratio(realStarterAtBats, realStarterGames), Ratio(starterAtBats, starterGames));
            keep(std::string("at-bats a game of men of no starts ") + league,
                 Ratio(realRelieverAtBats, realRelieverGames), Ratio(relieverAtBats, relieverGames));
        }
        int realMostGames = 0, realMostSaves = 0;
        for (const RealMan& m : year.Men()) {
            realMostGames = std::max(realMostGames, m.Total().pitchingGames);
            realMostSaves = std::max(realMostSaves, m.Total().saves);
        }
        int past = 0, mostSaves = 0;
        for (const Man& m : men) {
            past += m.player->m_seasonPitching.m_games > realMostGames;
            mostSaves = std::max<int>(mostSaves, m.player->m_seasonPitching.m_saves);
        }
        keep("pitchers past the year's most games", 0, past);
        keep("most saves", realMostSaves, mostSaves);
        // The year's busiest relievers and saves leaders: where they pitched.
        std::vector<const Man*> relievers;
        for (const Man& m : men)
            if (m.real && m.total.pitchingGames > 2 * m.total.starts) relievers.push_back(&m);
        auto show = [&](const char* what, auto key, auto shown) {
            std::stable_sort(relievers.begin(), relievers.end(),
                             [&](const Man* a, const Man* b) { return key(*a) > key(*b); });
            printf("    %s (real in all / played):", what);
            for (size_t k = 0; k < relievers.size() && k < 6; ++k)
                printf("%s %s %s, %s", k % 3 ? ";" : "\n     ", Describe(*relievers[k], clubs).c_str(),
                       shown(*relievers[k]).c_str(), kLevelNames[relievers[k]->level]);
            printf("\n");
        };
        show("busiest relievers", [](const Man& m) { return m.total.pitchingGames; }, [](const Man& m) {
            const CSeasonPitching& p = m.player->m_seasonPitching;
            char text[80];
            snprintf(text, sizeof text, "G %d/%d IP %.0f/%.0f", m.total.pitchingGames, p.m_games, m.total.Innings(),
                     m.Innings());
            return std::string(text);
        });
        show("saves leaders", [](const Man& m) { return m.total.saves; }, [](const Man& m) {
            char text[80];
            snprintf(text, sizeof text, "SV %d/%d G %d/%d", m.total.saves, m.player->m_seasonPitching.m_saves,
                     m.total.pitchingGames, m.player->m_seasonPitching.m_games);
            return std::string(text);
        });
    }

    // The year's sluggers, real against played: the home-run leader and the
    // men at 50 or more, the mean of the best five; each man's home runs
    // against his own line for his time (his real home runs an at-bat of
    // the year at his played at-bats), over the men of the real top twenty
    // and over every batter; the men far past their own line (beyond it by
    // three times the chance's spread and two); and the leaders played, each
    // with his own line. Kept as the season's figures beside the real ones.
    static void RecordSluggers(const RealDatabaseYear& year, const std::vector<Man>& men,
                               const std::vector<Club>& clubs, SeasonRecord& record) {
        auto keep = [&](const std::string& name, double real, double played) {
            record.figures.push_back({name, played});
            record.real[name] = real;
            printf("    %-40s %8.3f %8.3f %+6.1f%%\n", name.c_str(), real, played, Change(played, real));
        };
        printf("  sluggers (real / played):\n");
        auto topFive = [](std::vector<int> v) {
            std::sort(v.rbegin(), v.rend());
            double sum = 0;
            for (size_t k = 0; k < v.size() && k < 5; ++k) sum += v[k] / 5.0;
            return sum;
        };
        std::vector<int> realCounts, playedCounts;
        for (const RealMan& m : year.Men()) realCounts.push_back(m.Total().homeRuns);
        for (const Man& m : men) playedCounts.push_back(m.HomeRuns());
        const int realMost = realCounts.empty() ? 0 : *std::max_element(realCounts.begin(), realCounts.end());
        const int playedMost = playedCounts.empty() ? 0 : *std::max_element(playedCounts.begin(), playedCounts.end());
        auto atLeast = [](const std::vector<int>& v, int n) {
            return static_cast<double>(std::count_if(v.begin(), v.end(), [n](int c) { return c >= n; }));
        };
        keep("home-run leader", realMost, playedMost);
        keep("men at 50+ home runs", atLeast(realCounts, 50), atLeast(playedCounts, 50));
        keep("men past the real year's leader", 0, atLeast(playedCounts, realMost + 1));
        keep("men at 40+ home runs", atLeast(realCounts, 40), atLeast(playedCounts, 40));
        keep("men at 30+ home runs", atLeast(realCounts, 30), atLeast(playedCounts, 30));
        // The year's leaders read as the year's: the leader within a tenth
        // (and two) of the real one, and no more men at 50 or more than
        // really were and one.
        const bool leaderHolds = playedMost <= 1.1 * realMost + 2;
        const bool fiftiesHold = atLeast(playedCounts, 50) <= atLeast(realCounts, 50) + 1;
        record.checks.push_back({"home-run leader within a tenth and two of the real", leaderHolds,
                                 static_cast<double>(playedMost), static_cast<double>(realMost)});
        record.checks.push_back({"men at 50+ home runs at most the real and one", fiftiesHold,
                                 atLeast(playedCounts, 50), atLeast(realCounts, 50)});
        printf("  %-62s %d, real %d%-24s %s\n", "home-run leader within a tenth and two of the real", playedMost,
               realMost, "", leaderHolds ? "PASS" : "FAIL");
        printf("  %-62s %.0f, real %.0f%-24s %s\n", "men at 50+ home runs at most the real and one",
               atLeast(playedCounts, 50), atLeast(realCounts, 50), "", fiftiesHold ? "PASS" : "FAIL");
        keep("home runs of the best five", topFive(realCounts), topFive(playedCounts));
        // Each man's own line for his time: his real rate of the year at his
        // played at-bats.
        auto ownLine = [](const Man& m) { return m.total.atBats > 0 ? Ratio(m.total.homeRuns, m.total.atBats) * m.AtBats() : 0.0; };
        std::vector<const Man*> batters;
        for (const Man& m : men)
            if (m.real && !m.player->m_isPitcher && m.total.atBats > 0) batters.push_back(&m);
        std::stable_sort(batters.begin(), batters.end(),
                         [](const Man* a, const Man* b) { return a->total.homeRuns > b->total.homeRuns; });
        double topPlayed = 0, topOwn = 0, topAtBats = 0, topRealAtBats = 0, allPlayed = 0, allOwn = 0;
        double topTimesUp = 0, topRealTimesUp = 0, topWalks = 0, topRealWalks = 0;
        // Where the top 20's times at the plate come from: their games, and
        // their plate appearances a game with the sacrifices among them.
        double topGames = 0, topRealGames = 0, topSacrifices = 0, topRealSacrifices = 0;
        double topAppearances = 0, topRealAppearances = 0;
        // And his real at-bats at his club's games: a league played to
        // another schedule than its real one (the 1961 National League at
        // 162 games, a dead-ball club's rain-outs never made up) gives its
        // regulars more or fewer games to bat in.
        std::vector<double> clubGames(clubs.size(), 1.0);
        for (size_t n = 1; n < clubs.size(); ++n) {
            long long starts = 0;
            for (const RealMan& r : year.Men())
                if (const RealStint* s = r.With(clubs[n].code, clubs[n].league)) starts += s->starts;
            const auto team = Team(static_cast<int>(n));
            if (starts > 0) clubGames[n] = static_cast<double>(team->m_wins + team->m_losses) / starts;
        }
        double topRealAtBatsAtClubGames = 0;
        printf("  real top 20 (games real / played, of them started; times up a game real / played; at-bats real at "
               "the club's games / played):\n");
        for (size_t k = 0; k < batters.size() && k < 20; ++k) {
            const Man& m = *batters[k];
            const CSeasonBatting& b = m.player->m_seasonBatting;
            const bool placed = m.placedClub > 0 && static_cast<size_t>(m.placedClub) < clubs.size();
            printf("    %-24s G %3d / %3d (%3d)  PA/G %.2f / %.2f  AB %4.0f / %3d\n", m.name.c_str(), m.total.games,
                   b.m_games, b.m_gamesStarted, Ratio(m.RealTimesUp(), m.total.games), Ratio(m.TimesUp(), b.m_games),
                   m.total.atBats * (placed ? clubGames[m.placedClub] : 1.0), b.m_atBats);
        }
        for (size_t k = 0; k < batters.size(); ++k) {
            const Man& m = *batters[k];
            allPlayed += m.HomeRuns(), allOwn += ownLine(m);
            if (k < 20) {
                topPlayed += m.HomeRuns(), topOwn += ownLine(m), topAtBats += m.AtBats(), topRealAtBats += m.total.atBats;
                topTimesUp += m.TimesUp(), topRealTimesUp += m.RealTimesUp();
                topWalks += m.player->m_seasonBatting.m_walks, topRealWalks += m.total.battingWalks;
                const CSeasonBatting& b = m.player->m_seasonBatting;
                const bool placed = m.placedClub > 0 && static_cast<size_t>(m.placedClub) < clubs.size();
                topRealAtBatsAtClubGames += m.total.atBats * (placed ? clubGames[m.placedClub] : 1.0);
                topGames += b.m_games, topRealGames += m.total.games;
                topSacrifices += b.m_sacrificeHits, topRealSacrifices += m.total.sacrificeHits;
                topAppearances += m.TimesUp() + b.m_sacrificeHits + b.m_sacrificeFlies;
                topRealAppearances += m.RealTimesUp() + m.total.sacrificeHits + m.total.sacrificeFlies;
            }
        }
        keep("real top 20's home runs on their own line", 1, topOwn > 0 ? topPlayed / topOwn : 0);
        keep("real top 20's at-bats on their real", 1, topRealAtBats > 0 ? topAtBats / topRealAtBats : 0);
        keep("real top 20's times up on their real", 1, topRealTimesUp > 0 ? topTimesUp / topRealTimesUp : 0);
        keep("real top 20's walks on their real", 1, topRealWalks > 0 ? topWalks / topRealWalks : 0);
        keep("real top 20's at-bats on their real at their clubs' games", 1,
             topRealAtBatsAtClubGames > 0 ? topAtBats / topRealAtBatsAtClubGames : 0);
        keep("real top 20's games on their real", 1, Ratio(topGames, topRealGames));
        keep("real top 20's sacrifice hits on their real", 1, Ratio(topSacrifices, topRealSacrifices));
        keep("real top 20's appearances a game on their real", 1,
             topGames > 0 && topRealAppearances > 0 ? (topAppearances / topGames) / (topRealAppearances / topRealGames) : 0);
        // The at-bats the regulars take past theirs are the bench's: the men
        // of a few real at-bats with their clubs (under 250, pitchers left
        // out), at their clubs' games. Told apart as well: the men whose
        // year was all with their club, and those of another club too, who
        // may bat the rest of their year here for the men placed elsewhere
        // (on their year's at-bats). The games those men leave open that the
        // men of two clubs do not take fall to the men of one.
        double benchAtBats = 0, benchRealAtBats = 0;
        double oneClubAtBats = 0, oneClubRealAtBats = 0, twoClubsAtBats = 0, twoClubsYearsAtBats = 0;
        for (const Man& m : men) {
            if (!m.real || m.player->m_isPitcher || m.club.atBats <= 0 || m.club.atBats >= 250) continue;
            const bool placed = m.placedClub > 0 && static_cast<size_t>(m.placedClub) < clubs.size();
            if (!placed) continue;
            const double games = clubGames[m.placedClub];
            benchAtBats += m.AtBats(), benchRealAtBats += m.club.atBats * games;
            if (m.total.atBats > m.club.atBats)
                twoClubsAtBats += m.AtBats(), twoClubsYearsAtBats += m.total.atBats * games;
            else
                oneClubAtBats += m.AtBats(), oneClubRealAtBats += m.club.atBats * games;
        }
        keep("bench's at-bats on their real at their clubs' games", 1, Ratio(benchAtBats, benchRealAtBats));
        keep("bench of one club's at-bats on their real at their clubs' games", 1,
             Ratio(oneClubAtBats, oneClubRealAtBats));
        keep("bench of two clubs' at-bats on their year's at their clubs' games", 1,
             Ratio(twoClubsAtBats, twoClubsYearsAtBats));
        keep("batters' home runs on their own line", 1, allOwn > 0 ? allPlayed / allOwn : 0);
        int farPast = 0;
        std::string past;
        for (const Man* m : batters) {
            const double own = ownLine(*m);
            if (m->HomeRuns() > own + 3 * std::sqrt(own) + 2) {
                ++farPast;
                char text[160];
                snprintf(text, sizeof text, " %s %d (own line %.1f, real %d in %d AB, played AB %d);",
                         Describe(*m, clubs).c_str(), m->HomeRuns(), own, m->total.homeRuns, m->total.atBats, m->AtBats());
                past += text;
            }
        }
        keep("men far past their own home-run line", 0, farPast);
        if (!past.empty()) printf("      far past:%s\n", past.c_str());
        std::vector<const Man*> leaders;
        for (const Man& m : men) leaders.push_back(&m);
        std::stable_sort(leaders.begin(), leaders.end(),
                         [](const Man* a, const Man* b) { return a->HomeRuns() > b->HomeRuns(); });
        printf("      played leaders (HR / AB / times up played, real of the year, own line):");
        for (size_t k = 0; k < leaders.size() && k < 8; ++k) {
            const Man& m = *leaders[k];
            printf("%s %s %d/%d/%d, %d/%d/%d, %.1f", k % 4 ? ";" : "\n       ", Describe(m, clubs).c_str(),
                   m.HomeRuns(), m.AtBats(), m.TimesUp(), m.real ? m.total.homeRuns : -1,
                   m.real ? m.total.atBats : -1, m.real ? m.RealTimesUp() : -1, m.real ? ownLine(m) : 0.0);
        }
        printf("\n");
    }

    // Each kind of man's played rates on those his rating block gives (the
    // played times over the block's rate: no opposition weighed) and on his
    // real line with the club: batters' hits an at-bat, walks a time up and
    // strikeouts an at-bat; pitchers' hits an at-bat against, walks and
    // strikeouts a batter faced, and their hits, walks and strikeouts an
    // out on the real ones. Regulars are the men of 300 real at-bats with
    // the club, the bench those of 20 to 299 who are no pitchers; starters
    // the pitchers of starts in half their games, relievers those of three
    // starts at most, closers those the import made closers.
    static void RecordRoles(const std::vector<Man>& men, SeasonRecord& record) {
        auto keep = [&](const std::string& name, double played) {
            record.figures.push_back({name, played});
            record.real[name] = 1;
            printf("    %-52s %8.3f\n", name.c_str(), played);
        };
        printf("  played on rated and on real, by kind of man:\n");
        struct Sums {
            double atBats = 0, hits = 0, timesUp = 0, walks = 0, strikeouts = 0;
            double ratedHits = 0, ratedWalks = 0, ratedStrikeouts = 0;
            double realAtBats = 0, realHits = 0, realTimesUp = 0, realWalks = 0, sacrificeFlies = 0, realSacrificeFlies = 0;
        };
        std::map<std::string, Sums> batters;
        for (const Man& m : men) {
            if (!m.real || !m.placedClub || m.player->m_isPitcher || m.club.atBats < 20) continue;
            Sums& s = batters[m.club.atBats >= 300 ? "regulars" : "bench"];
            const CSeasonBatting& b = m.player->m_seasonBatting;
            const CBattingLine& r = m.player->m_battingRatings[CPlayer::RATINGS_OVERALL];
            const double timesUp = b.m_atBats + b.m_walks + b.m_hitByPitch;
            const double ratedTimesUp = r.m_atBats + r.m_walks + r.m_hitByPitch;
            s.atBats += b.m_atBats, s.hits += b.m_hits, s.timesUp += timesUp, s.walks += b.m_walks;
            s.strikeouts += b.m_strikeouts, s.sacrificeFlies += b.m_sacrificeFlies;
            s.ratedHits += b.m_atBats * r.m_average;
            if (ratedTimesUp > 0) s.ratedWalks += timesUp * r.m_walks / ratedTimesUp;
            if (r.m_atBats > 0) s.ratedStrikeouts += b.m_atBats * double(r.m_strikeouts) / r.m_atBats;
            s.realAtBats += m.club.atBats, s.realHits += m.club.hits, s.realWalks += m.club.battingWalks;
            s.realTimesUp += m.club.atBats + m.club.battingWalks + m.club.hitByPitch;
            s.realSacrificeFlies += m.club.sacrificeFlies;
        }
        for (const auto& [kind, s] : batters) {
            if (s.atBats <= 0 || s.ratedHits <= 0) continue;
            keep(kind + "' hits an at-bat on rated", s.hits / s.ratedHits);
            keep(kind + "' walks a time up on rated", s.ratedWalks > 0 ? s.walks / s.ratedWalks : 0);
            keep(kind + "' strikeouts an at-bat on rated", s.ratedStrikeouts > 0 ? s.strikeouts / s.ratedStrikeouts : 0);
            keep(kind + "' hits an at-bat on real", (s.hits / s.atBats) / (s.realHits / s.realAtBats));
            keep(kind + "' walks a time up on real", (s.walks / s.timesUp) / (s.realWalks / s.realTimesUp));
            if (s.realSacrificeFlies > 0)
                keep(kind + "' sacrifice flies an at-bat on real",
                     (s.sacrificeFlies / s.atBats) / (s.realSacrificeFlies / s.realAtBats));
        }
        struct PitchingSums {
            double atBats = 0, faced = 0, hits = 0, walks = 0, strikeouts = 0, outs = 0;
            double ratedHits = 0, ratedWalks = 0, ratedStrikeouts = 0;
            double realOuts = 0, realHits = 0, realWalks = 0, realStrikeouts = 0;
        };
        std::map<std::string, PitchingSums> pitchers;
        for (const Man& m : men) {
            if (!m.real || !m.placedClub || m.club.outs < 30) continue;
            const char* kind = m.player->m_pitcherRole == 3                  ? "closers"
                               : 2 * m.club.starts >= m.club.pitchingGames ? "starters"
                               : m.club.starts <= 3                        ? "relievers"
                                                                           : nullptr;
            if (!kind) continue;
            PitchingSums& s = pitchers[kind];
            const CSeasonPitching& p = m.player->m_seasonPitching;
            const CPitchingLine& r = m.player->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
            const double ratedFaced = r.m_atBatsAgainst + r.m_walks + r.m_hitBatsmen;
            s.atBats += p.m_atBatsAgainst, s.faced += p.m_battersFaced, s.hits += p.m_hits, s.walks += p.m_walks;
            s.strikeouts += p.m_strikeouts, s.outs += 3.0 * p.m_innings + p.m_thirds;
            s.ratedHits += p.m_atBatsAgainst * r.m_averageAgainst;
            if (ratedFaced > 0) {
                s.ratedWalks += p.m_battersFaced * r.m_walks / ratedFaced;
                s.ratedStrikeouts += p.m_battersFaced * r.m_strikeouts / ratedFaced;
            }
            s.realOuts += m.club.outs, s.realHits += m.club.hitsAllowed, s.realWalks += m.club.walks;
            s.realStrikeouts += m.club.strikeouts;
        }
        for (const auto& [kind, s] : pitchers) {
            if (s.outs <= 0 || s.ratedHits <= 0 || s.realOuts <= 0) continue;
            keep(kind + "' hits an at-bat against on rated", s.hits / s.ratedHits);
            keep(kind + "' walks a batter faced on rated", s.ratedWalks > 0 ? s.walks / s.ratedWalks : 0);
            keep(kind + "' strikeouts a batter faced on rated", s.ratedStrikeouts > 0 ? s.strikeouts / s.ratedStrikeouts : 0);
            keep(kind + "' hits an out on real", (s.hits / s.outs) / (s.realHits / s.realOuts));
            keep(kind + "' walks an out on real", s.realWalks > 0 ? (s.walks / s.outs) / (s.realWalks / s.realOuts) : 0);
            keep(kind + "' strikeouts an out on real",
                 s.realStrikeouts > 0 ? (s.strikeouts / s.outs) / (s.realStrikeouts / s.realOuts) : 0);
            keep(kind + "' at-bats against an out", s.atBats / s.outs);
        }
    }

    // The relievers of the year, real with the club against played: the men
    // of 30 real innings or more with it and no more than three starts, their
    // innings together on their real ones, those past 1.5 times them, their
    // innings an outing; and each club's relief ace (its reliever of the
    // most real innings) the same, with the aces furthest past theirs.
    static void RecordRelievers(const std::vector<Man>& men, const std::vector<Club>& clubs, SeasonRecord& record) {
        auto keep = [&](const std::string& name, double real, double played) {
            record.figures.push_back({name, played});
            record.real[name] = real;
            printf("    %-40s %8.3f %8.3f %+6.1f%%\n", name.c_str(), real, played, Change(played, real));
        };
        printf("  relievers of 30+ real innings with club, 3 starts at most (real / played):\n");
        double realInnings = 0, playedInnings = 0, realGames = 0, playedGames = 0;
        int past = 0, count = 0;
        std::string pastList;
        std::map<int, const Man*> ace;
        for (const Man& m : men) {
            if (!m.real || !m.placedClub || m.club.outs < 90 || m.club.starts > 3) continue;
            ++count;
            realInnings += m.club.Innings(), playedInnings += m.Innings();
            realGames += m.club.pitchingGames, playedGames += m.player->m_seasonPitching.m_games;
            if (m.Innings() > 1.5 * m.club.Innings()) {
                ++past;
                char text[160];
                snprintf(text, sizeof text, " %s G %d/%d GS %d/%d IP %.0f/%.0f;", Describe(m, clubs).c_str(),
                         m.club.pitchingGames, m.player->m_seasonPitching.m_games, m.club.starts, m.Starts(),
                         m.club.Innings(), m.Innings());
                pastList += text;
            }
            const Man*& best = ace[m.placedClub];
            if (!best || m.club.outs > best->club.outs) best = &m;
        }
        if (count == 0) return;
        keep("relievers' innings on their real", 1, Ratio(playedInnings, realInnings));
        keep("relievers' games on their real", 1, Ratio(playedGames, realGames));
        keep("relievers past 1.5 x their innings", 0, past);
        if (!pastList.empty()) printf("      past 1.5 x (G, GS, IP real with club / played):%s\n", pastList.c_str());
        keep("relievers' innings an outing", realInnings / realGames, playedGames > 0 ? playedInnings / playedGames : 0);
        std::vector<const Man*> aces;
        double aceReal = 0, acePlayed = 0;
        for (const auto& [club, m] : ace) aces.push_back(m), aceReal += m->club.Innings(), acePlayed += m->Innings();
        keep("relief aces' innings on their real", 1, acePlayed / aceReal);
        // The closers' (men of ten saves and more) hits a nine on their
        // real ones with their clubs.
        double closerOuts = 0, closerHits = 0, closerRealOuts = 0, closerRealHits = 0;
        for (const Man& m : men) {
            if (!m.real || !m.placedClub || m.club.outs < 90 || m.player->m_pitcherRole != 3) continue;
            const CSeasonPitching& s = m.player->m_seasonPitching;
            closerOuts += 3.0 * s.m_innings + s.m_thirds, closerHits += s.m_hits;
            closerRealOuts += m.club.outs, closerRealHits += m.club.hitsAllowed;
        }
        if (closerOuts > 0 && closerRealHits > 0)
            keep("closers' hits a nine on their real", 1, (closerHits / closerOuts) / (closerRealHits / closerRealOuts));
        // The same by league: the designated hitter's league keeps its
        // relievers in where the other bats for them.
        for (const char* league : {"A", "N"}) {
            double leagueReal = 0, leaguePlayed = 0, leagueRealGames = 0, leaguePlayedGames = 0;
            for (const Man& m : men) {
                if (!m.real || !m.placedClub || m.club.outs < 90 || m.club.starts > 3) continue;
                if (clubs[m.placedClub].league != league) continue;
                leagueReal += m.club.Innings(), leaguePlayed += m.Innings();
                leagueRealGames += m.club.pitchingGames, leaguePlayedGames += m.player->m_seasonPitching.m_games;
            }
            if (leagueRealGames == 0) continue;
            keep(std::string("relievers' innings on their real ") + league, 1, Ratio(leaguePlayed, leagueReal));
            keep(std::string("relievers' games on their real ") + league, 1, Ratio(leaguePlayedGames, leagueRealGames));
            keep(std::string("relievers' innings an outing ") + league, leagueReal / leagueRealGames,
                 leaguePlayedGames > 0 ? leaguePlayed / leaguePlayedGames : 0);
        }
        // The checks of a reliever's season: his innings and games, and his
        // outing's length, as his club's real relievers' together.
        const double inningsChange = Change(playedInnings, realInnings), gamesChange = Change(playedGames, realGames),
                     outingChange = Change(playedGames > 0 ? playedInnings / playedGames : 0, realInnings / realGames);
        auto check = [&](const std::string& what, double change) {
            record.checks.push_back({what, std::abs(change) <= kRelieversWithin, change, std::nan("")});
            printf("  %-62s %+.1f %%%-27s %s\n", what.c_str(), change, "",
                   std::abs(change) <= kRelieversWithin ? "PASS" : "FAIL");
        };
        check("relievers' innings within 15 % of their real", inningsChange);
        check("relievers' games within 15 % of their real", gamesChange);
        check("relievers' innings an outing within 15 % of the real", outingChange);
        // The relievers of the most real innings with their clubs.
        std::vector<const Man*> busiest;
        for (const Man& m : men)
            if (m.real && m.placedClub && m.club.outs >= 90 && m.club.starts <= 3) busiest.push_back(&m);
        std::stable_sort(busiest.begin(), busiest.end(),
                         [](const Man* a, const Man* b) { return a->club.outs > b->club.outs; });
        printf("      relievers of the most real innings (G, IP real with club / played):");
        for (size_t k = 0; k < busiest.size() && k < 9; ++k)
            printf("%s %s G %d/%d IP %.0f/%.0f", k % 3 ? ";" : "\n       ", Describe(*busiest[k], clubs).c_str(),
                   busiest[k]->club.pitchingGames, busiest[k]->player->m_seasonPitching.m_games,
                   busiest[k]->club.Innings(), busiest[k]->Innings());
        printf("\n");
        std::stable_sort(aces.begin(), aces.end(), [](const Man* a, const Man* b) {
            return a->Innings() / a->club.Innings() > b->Innings() / b->club.Innings();
        });
        printf("      aces furthest past their innings (G, IP real with club / played):");
        for (size_t k = 0; k < aces.size() && k < 6; ++k)
            printf("%s %s G %d/%d IP %.0f/%.0f", k % 3 ? ";" : "\n       ", Describe(*aces[k], clubs).c_str(),
                   aces[k]->club.pitchingGames, aces[k]->player->m_seasonPitching.m_games, aces[k]->club.Innings(),
                   aces[k]->Innings());
        printf("\n");
    }

    static std::string ClubName(const std::vector<Club>& clubs, int n) { return n > 0 ? clubs[n].code : "-"; }
    static std::string Describe(const Man& m, const std::vector<Club>& clubs) {
        return m.name + " " + ClubName(clubs, m.placedClub) +
               (m.endClub != m.placedClub ? ">" + ClubName(clubs, m.endClub) : "");
    }

    // The played figures of the men of one sub-league's clubs ("A", "N"),
    // or of all for an empty code; a man counts with his club at the end,
    // else the one he was placed with.
    static RealSums PlayedSums(const std::vector<Man>& men, const std::vector<Club>& clubs, const std::string& league) {
        RealSums s;
        for (const Man& m : men) {
            const int club = m.endClub ? m.endClub : m.placedClub;
            if (!league.empty() && (club == 0 || clubs[club].league != league)) continue;
            const CSeasonBatting& b = m.player->m_seasonBatting;
            const CSeasonPitching& p = m.player->m_seasonPitching;
            s.runs += b.m_runs;
            s.atBats += b.m_atBats;
            s.hits += b.m_hits;
            s.homeRuns += b.m_homeRuns;
            if (m.player->m_isPitcher) s.pitchersAtBats += b.m_atBats;
            s.starts += p.m_gamesStarted;
            s.complete += p.m_completeGames;
            s.outs += 3 * p.m_innings + p.m_thirds;
            s.earnedRuns += p.m_earnedRuns;
            s.walks += p.m_walks;
            s.homeRunsAllowed += p.m_homeRuns;
            for (int position = 1; position <= 9; ++position) {
                const CFieldingLine& line = m.player->m_seasonFielding[position];
                s.errors += line.m_errors;
                s.doublePlays += line.m_doublePlays;
                if (position == 1) s.pitchersAssists += line.m_assists;
                if (position >= 7) s.outfieldAssists += line.m_assists;
            }
            s.intentionalWalks += p.m_intentionalWalks;
            s.stolenBases += b.m_stolenBases;
            s.caughtStealing += b.m_caughtStealing;
            s.sacrificeHits += b.m_sacrificeHits;
            s.sacrificeFlies += b.m_sacrificeFlies;
            s.doublePlaysGroundedInto += b.m_groundedIntoDoublePlays;
        }
        return s;
    }

    // One seed's season: its figures printed, its checks made.
    SeasonRecord MeasureSeason(const RealDatabaseYear& year, const std::vector<Man>& men,
                               const std::vector<Club>& clubs) {
        SeasonRecord record;
        // The leagues' figures.
        printf("  %-27s %22s %22s %22s\n", "real / played", "AL", "NL", "all");
        Rates played[3], real[3];
        const char* const leagues[] = {"A", "N", ""};
        for (int l = 0; l < 3; ++l) {
            played[l] = RatesOf(PlayedSums(men, clubs, leagues[l]));
            real[l] = RatesOf(year.Sums(leagues[l]));
        }
        for (int k = 0; k < kRates; ++k) {
            printf("  %-27s", kRateNames[k]);
            for (int l = 0; l < 3; ++l) {
                const double r = RateAt(real[l], k), p = RateAt(played[l], k);
                printf("   %6.3f %6.3f %+6.1f%%%s", r, p, Change(p, r),
                       Checked(k) && std::abs(Change(p, r)) > Tolerance(k) ? "*" : " ");
            }
            printf("\n");
            for (int l = 0; l < 3; ++l) {
                const std::string name = std::string(kRateNames[k]) + (l == 0 ? " AL" : l == 1 ? " NL" : "");
                record.figures.push_back({name, RateAt(played[l], k)});
                record.real[name] = RateAt(real[l], k);
            }
        }

        // The clubs' wins and losses, real and played.
        printf("  won-lost real/played:");
        for (size_t n = 1; n < clubs.size(); ++n) {
            const auto [won, lost] = year.WonLost(clubs[n].code, clubs[n].league);
            const auto team = Team(static_cast<int>(n));
            printf("%s %s %d-%d/%d-%d", n % 7 == 1 ? "\n   " : "", clubs[n].code.c_str(), won, lost, team->m_wins,
                   team->m_losses);
        }
        printf("\n");
        RecordClubStrength(year, clubs, men, record);
        RecordPositionsPlayed(men, clubs, record);

        // The year's real leaders, over all of each man's lines.
        const RealMan *realInnings = nullptr, *realStarts = nullptr, *realHomeRuns = nullptr;
        for (const RealMan& m : year.Men()) {
            const RealStint t = m.Total();
            if (!realInnings || t.outs > realInnings->Total().outs) realInnings = &m;
            if (!realStarts || t.starts > realStarts->Total().starts) realStarts = &m;
            if (!realHomeRuns || t.homeRuns > realHomeRuns->Total().homeRuns) realHomeRuns = &m;
        }
        const double realTopInnings = realInnings->Total().Innings();
        const int realTopStarts = realStarts->Total().starts, realTopHomeRuns = realHomeRuns->Total().homeRuns;

        auto sorted = [&](auto key) {
            std::vector<const Man*> order;
            for (const Man& m : men) order.push_back(&m);
            std::stable_sort(order.begin(), order.end(), [&](const Man* a, const Man* b) { return key(*a) > key(*b); });
            return order;
        };
        const std::vector<const Man*> byInnings = sorted([](const Man& m) { return m.Innings(); });
        printf("  innings leaders (real with club / real in all / played; starts real with club / played):\n");
        for (int k = 0; k < 5 && k < static_cast<int>(byInnings.size()); ++k) {
            const Man& m = *byInnings[k];
            printf("    %-28s IP %5.1f / %5.1f / %5.1f   GS %2d / %2d   CG %2d / %2d\n", Describe(m, clubs).c_str(),
                   m.club.Innings(), m.total.Innings(), m.Innings(), m.club.starts, m.Starts(), m.club.complete,
                   m.player->m_seasonPitching.m_completeGames);
        }
        printf("    real top: %s %.1f\n", realInnings->Name().c_str(), realTopInnings);
        const Man& startsLeader = *sorted([](const Man& m) { return m.Starts(); }).front();
        printf("  starts leader: real %s %d; played %s %d (real with club %d)\n", realStarts->Name().c_str(),
               realTopStarts, Describe(startsLeader, clubs).c_str(), startsLeader.Starts(), startsLeader.club.starts);
        const Man& homeRunLeader = *sorted([](const Man& m) { return m.HomeRuns(); }).front();
        printf("  home-run leader: real %s %d; played %s %d (real with club %d)\n", realHomeRuns->Name().c_str(),
               realTopHomeRuns, Describe(homeRunLeader, clubs).c_str(), homeRunLeader.HomeRuns(),
               homeRunLeader.club.homeRuns);

        const RealMan* realWins = nullptr;
        for (const RealMan& m : year.Men())
            if (!realWins || m.Total().wins > realWins->Total().wins) realWins = &m;
        const Man& winsLeader = *sorted([](const Man& m) { return m.player->m_seasonPitching.m_wins; }).front();
        printf("  wins leader: real %s %d; played %s %d (real with club %d)\n", realWins->Name().c_str(),
               realWins->Total().wins, Describe(winsLeader, clubs).c_str(), winsLeader.player->m_seasonPitching.m_wins,
               winsLeader.club.wins);
        int moved = 0;
        for (const Man& m : men) moved += m.endClub && m.placedClub && m.endClub != m.placedClub;
        printf("  men with another club at the end than the one they were placed with: %d\n", moved);

        // The part-timers, the designated hitters and the regulars.
        const std::vector<const Man*> byAtBats = sorted([](const Man& m) { return m.AtBats(); });
        printf("  busiest men of under 50 real at-bats with club (real with club / in all / played):\n");
        int shown = 0, partTimerMost = 0;
        for (const Man* m : byAtBats) {
            if (m->club.atBats >= 50 || !m->real) continue;
            if (shown == 0) partTimerMost = m->AtBats();
            if (shown++ < 3)
                printf("    %-28s AB %3d / %3d / %3d  %s, minors AB %d\n", Describe(*m, clubs).c_str(), m->club.atBats,
                       m->total.atBats, m->AtBats(), kLevelNames[m->level], m->MinorAtBats());
        }
        int partTimers = 0;
        for (const Man& m : men) partTimers += m.real && m.club.atBats < 50 && m.AtBats() >= 300;

        printf("  designated hitters of 300+ real at-bats with club (real with club / played, level):\n");
        int hitters = 0, hittersShort = 0;
        double lowestShare = 1e9;
        for (const Man* m : byAtBats) {
            if (m->club.letter != 'D' || m->club.atBats < 300) continue;
            ++hitters;
            const double share = 1.0 * m->AtBats() / m->club.atBats;
            lowestShare = std::min(lowestShare, share);
            hittersShort += share < 0.6;
            printf("    %-28s AB %3d / %3d  %s, minors AB %d%s\n", Describe(*m, clubs).c_str(), m->club.atBats,
                   m->AtBats(), kLevelNames[m->level], m->MinorAtBats(), share < 0.6 ? "  short" : "");
        }
        if (hitters == 0) printf("    none\n");

        printf("  regulars of 400+ real at-bats with club off the active roster at the end:\n");
        int regulars = 0, regularsWithin = 0, regularsDown = 0, regularsOff = 0;
        std::string outside;
        for (const Man* m : byAtBats) {
            if (m->club.atBats < 400) continue;
            ++regulars;
            const bool within = std::abs(m->AtBats() - m->club.atBats) <= 0.15 * m->club.atBats;
            regularsWithin += within;
            if (!within)
                outside += "\n      " + Describe(*m, clubs) + " " + std::to_string(m->club.atBats) + "/" +
                           std::to_string(m->AtBats()) +
                           (m->MinorAtBats() ? ", minors " + std::to_string(m->MinorAtBats()) : "");
            const bool minors = m->level >= 2 && m->level <= 4;
            regularsDown += minors && 2 * m->AtBats() < m->club.atBats;
            if (m->level != 1) {
                ++regularsOff;
                printf("    %-28s AB %3d / %3d  %s, minors AB %d\n", Describe(*m, clubs).c_str(), m->club.atBats,
                       m->AtBats(), kLevelNames[m->level], m->MinorAtBats());
            }
        }
        if (regularsOff == 0) printf("    none\n");
        printf("    regulars beyond 15 %% of their real at-bats with club (real/played):%s\n",
               outside.empty() ? " none" : outside.c_str());

        // The pitchers.
        int starters = 0, startersWithin = 0, spareArms = 0, overworked = 0, overworkedWithClub = 0, homeRunsAbove = 0;
        std::string startersOutside, spare, over;
        for (const Man& m : men) {
            if (!m.real) continue;
            if (m.club.starts >= 15) {
                ++starters;
                const bool within = std::abs(m.Starts() - m.club.starts) <= m.club.starts / 5.0;
                startersWithin += within;
                if (!within)
                    startersOutside += "\n      " + Describe(m, clubs) + " " + std::to_string(m.club.starts) + "/" +
                                       std::to_string(m.Starts());
            }
            // A spare arm of his year: a man of a few innings with the club
            // and two hundred with another is no spare arm.
            if (m.total.Innings() < 20 && m.Starts() >= 10) {
                ++spareArms;
                spare += "\n      " + Describe(m, clubs) + " IP " + std::to_string(m.total.outs / 3) + ", GS " +
                         std::to_string(m.Starts());
            }
            // A man split between clubs is held to his real innings of the
            // whole year: the club he is placed with had only a part of them.
            const bool split = m.real->clubs.size() > 1;
            const double realInnings = split ? m.total.Innings() : m.club.Innings();
            overworkedWithClub += m.Innings() > 1.4 * m.club.Innings() + 40;
            if (m.Innings() > 1.4 * realInnings + 40) {
                ++overworked;
                over += "\n      " + Describe(m, clubs) + " IP " + std::to_string(m.club.outs / 3) +
                        (split ? " (in all " + std::to_string(m.total.outs / 3) + ")" : "") + "/" +
                        std::to_string(static_cast<int>(m.Innings()));
            }
            homeRunsAbove += m.HomeRuns() > 1.15 * realTopHomeRuns;
        }
        // Games and starts beyond a man's real ones of the year, and the
        // busiest pitchers against their real games.
        std::vector<std::pair<int, std::string>> busiest;
        for (const Man& m : men) {
            if (!m.real || !m.player->m_isPitcher) continue;
            const int realGames = m.total.pitchingGames;
            const int games = m.player->m_seasonPitching.m_games;
            busiest.push_back({games - realGames, Describe(m, clubs) + " G " + std::to_string(m.club.pitchingGames) +
                                                      (realGames != m.club.pitchingGames
                                                           ? " (in all " + std::to_string(realGames) + ")"
                                                           : "") +
                                                      "/" + std::to_string(games) + ", GS " +
                                                      std::to_string(m.club.starts) + "/" + std::to_string(m.Starts())});
        }
        std::stable_sort(busiest.begin(), busiest.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        printf("    pitchers most beyond their real games (real with club/played):");
        for (size_t k = 0; k < busiest.size() && k < 5; ++k) printf("\n      %s", busiest[k].second.c_str());
        printf("\n    batters most beyond their real at-bats of the year (with club, in all/played):");
        const std::vector<const Man*> beyondAtBats =
            sorted([](const Man& m) { return m.real ? m.AtBats() - m.total.atBats : -1000000; });
        for (size_t k = 0; k < beyondAtBats.size() && k < 5; ++k) {
            const Man* m = beyondAtBats[k];
            printf("\n      %s %d, %d/%d", Describe(*m, clubs).c_str(), m->club.atBats, m->total.atBats, m->AtBats());
        }
        printf("\n");
        // The usage checks, from the men their lines name; for a club of a
        // pitcher past his year, every man who pitched for it.
        std::vector<UsageLine> lines;
        for (const Man& m : men)
            if (m.real)
                lines.push_back({Describe(m, clubs), m.endClub ? m.endClub : m.placedClub, m.player->m_isPitcher != 0,
                                 m.total.pitchingGames, m.total.starts, m.total.atBats,
                                 m.player->m_seasonPitching.m_games, m.Starts(), m.AtBats()});
        int realMostGames = 0;
        for (const RealMan& m : year.Men()) realMostGames = std::max(realMostGames, m.Total().pitchingGames);
        const RealSums realSums = year.Sums(""), playedSums = PlayedSums(men, clubs, "");
        const UsageChecks usage =
            CheckUsage(lines, realMostGames, realSums.complete, realSums.starts, playedSums.complete, playedSums.starts);
        printf("%s", UsageLines(usage).c_str());
        std::set<int> spent;
        for (const UsageCheck* c : {&usage.gamesTwice, &usage.gamesAboveMost, &usage.startsBeyond})
            spent.insert(c->clubs.begin(), c->clubs.end());
        spent.erase(0);
        for (int n : spent) PrintClubPitchers(men, clubs, n);
        printf("    starters of 15+ real starts with club beyond a fifth of them (real/played):%s\n",
               startersOutside.empty() ? " none" : startersOutside.c_str());
        if (!spare.empty()) printf("    spare arms with 10+ starts:%s\n", spare.c_str());
        if (!over.empty())
            printf("    pitchers beyond 1.4 times their real innings (in all where split) and 40 (with club/played):%s\n",
                   over.c_str());

        // The checks.
        char text[200];
        const double none = std::nan("");
        auto add = [&](const std::string& what, bool passed, double value, double realValue, const char* format,
                       auto... values) {
            snprintf(text, sizeof text, format, values...);
            record.checks.push_back({what, passed, value, realValue});
            printf("  %-62s %-34s %s\n", what.c_str(), text, passed ? "PASS" : "FAIL");
        };
        printf("  checks:\n");
        add("no batter of under 50 real AB with 300+ AB", partTimers == 0, partTimers, none, "%d; most %d", partTimers,
            partTimerMost);
        const double starterShare = starters ? 1.0 * startersWithin / starters : 1;
        add("80 % of 15+ real starts within a fifth of them", starterShare >= 0.8, 100 * starterShare, none,
            "%d of %d (%.0f %%)", startersWithin, starters, 100 * starterShare);
        add("innings leader <= 1.15 x the real year's", byInnings.front()->Innings() <= 1.15 * realTopInnings,
            byInnings.front()->Innings(), realTopInnings, "%.1f, real %.1f", byInnings.front()->Innings(),
            realTopInnings);
        add("starts leader <= the real year's + 3", startsLeader.Starts() <= realTopStarts + 3, startsLeader.Starts(),
            realTopStarts, "%d, real %d", startsLeader.Starts(), realTopStarts);
        const double regularShare = regulars ? 1.0 * regularsWithin / regulars : 1;
        add("75 % of 400+ real AB within 15 % of them", regularShare >= 0.75, 100 * regularShare, none,
            "%d of %d (%.0f %%)", regularsWithin, regulars, 100 * regularShare);
        add("every DH of 300+ real AB bats 60 % of them", hittersShort == 0, hittersShort, none,
            hitters ? "%d short of %d; lowest %.2f" : "%d of %d", hittersShort, hitters, hitters ? lowestShare : 0.0);
        add("no 400+ real AB in the minors with under half", regularsDown == 0, regularsDown, none, "%d", regularsDown);
        add("no spare arm (< 20 real IP of the year) with 10+ starts", spareArms == 0, spareArms, none, "%d", spareArms);
        add("no pitcher above 1.4 x his real IP (in all) + 40", overworked == 0, overworked, none,
            "%d; with club's IP alone %d", overworked, overworkedWithClub);
        for (const UsageCheck& c : usage) {
            if (&c == &usage.completeShare)
                add(c.what, c.Holds(), usage.completePlayed, usage.completeReal, "%.3f, real %.3f",
                    usage.completePlayed, usage.completeReal);
            else
                add(c.what, c.Holds(), c.men.size(), none, "%zu", c.men.size());
        }
        add("nobody above 1.15 x the real home-run leader", homeRunsAbove == 0, homeRunsAbove, none,
            "%d; most %d, real %d", homeRunsAbove, homeRunLeader.HomeRuns(), realTopHomeRuns);
        for (int k : {0, 1, 2, 3, 4, 7, 9}) {
            const double change = Change(RateAt(played[2], k), RateAt(real[2], k));
            const int within = static_cast<int>(Tolerance(k));
            add(std::string(kRateNames[k]) + " within " + std::to_string(within) + " % of the real",
                std::abs(change) <= within, RateAt(played[2], k), RateAt(real[2], k), "%.3f, real %.3f (%+.1f %%)",
                RateAt(played[2], k), RateAt(real[2], k), change);
        }
        // Each league's home runs and steals: one league far over and the
        // other under would pass as a whole.
        for (const auto& [k, within] : {std::pair{4, 5}, std::pair{9, 10}})
            for (int l = 0; l < 2; ++l) {
                const double p = RateAt(played[l], k), r = RateAt(real[l], k);
                if (r == 0) continue;
                add(std::string(kRateNames[k]) + (l == 0 ? " AL" : " NL") + " within " + std::to_string(within) +
                        " % of the real",
                    std::abs(Change(p, r)) <= within, p, r, "%.3f, real %.3f (%+.1f %%)", p, r, Change(p, r));
            }

        const std::pair<std::string, double> more[] = {
            {"most home runs", homeRunLeader.HomeRuns()},
            {"most wins", winsLeader.player->m_seasonPitching.m_wins},
            {"most AB under 50 real", partTimerMost},
            {"regulars off the active roster", regularsOff},
            {"pitchers above 1.4 x IP with club + 40", overworkedWithClub},
            {"men who changed clubs", moved},
        };
        for (const auto& figure : more) record.figures.push_back(figure);
        // The designated hitters are the same in every seed of a year.
        if (hitters) record.figures.push_back({"lowest DH share", lowestShare});
        record.real["most home runs"] = realTopHomeRuns;
        record.real["most wins"] = realWins->Total().wins;
        return record;
    }

    // Every man who pitched for a club, or was placed with it as a pitcher:
    // real with the club (in all where split) against played, so that a
    // club that could not hold its men to their year shows who took its
    // games and how many men it had.
    static void PrintClubPitchers(const std::vector<Man>& men, const std::vector<Club>& clubs, int n) {
        std::vector<const Man*> staff;
        for (const Man& m : men)
            if ((m.endClub == n || m.placedClub == n) && (m.player->m_isPitcher || m.player->m_seasonPitching.m_games))
                staff.push_back(&m);
        std::stable_sort(staff.begin(), staff.end(), [](const Man* a, const Man* b) {
            return a->player->m_seasonPitching.m_games > b->player->m_seasonPitching.m_games;
        });
        // What its men's years could cover: their real starts of the year
        // and three each, their games twice and ten, against its games.
        int realMen = 0, playedMen = 0, coverStarts = 0, coverGames = 0, starts = 0, games = 0;
        for (const Man* m : staff) {
            realMen += m->club.pitchingGames > 0;
            playedMen += m->player->m_seasonPitching.m_games > 0;
            coverStarts += m->total.starts + kStartsPastTheYear;
            coverGames += static_cast<int>(kShareOfTheYearsGames * m->total.pitchingGames) + kGamesPastTheYear;
            starts += m->player->m_seasonPitching.m_gamesStarted;
            games += m->player->m_seasonPitching.m_games;
        }
        const auto team = Team(n);
        printf("    club %s: %d men pitched for it, %d really, in %d games; its men's years and their margins "
               "cover %d starts (%d made) and %d games pitched (%d); G, GS, IP real with club (in all) / played, "
               "level:\n",
               clubs[n].code.c_str(), playedMen, realMen, team->m_wins + team->m_losses, coverStarts, starts,
               coverGames, games);
        for (const Man* m : staff) {
            const CSeasonPitching& p = m->player->m_seasonPitching;
            printf("      %-28s G %3d (%3d)/%3d GS %2d (%2d)/%2d IP %5.1f (%5.1f)/%5.1f %s\n", Describe(*m, clubs).c_str(),
                   m->club.pitchingGames, m->total.pitchingGames, p.m_games, m->club.starts, m->total.starts,
                   p.m_gamesStarted, m->club.Innings(), m->total.Innings(), m->Innings(), kLevelNames[m->level]);
        }
    }

    // Each club's staff: its real average against and walks a 550 at-bats
    // against (its men's real lines with it), its men's ratings over their
    // real innings with it and over the innings they pitched, and its played
    // average against. Where the ratings over the real innings follow the
    // real lines and those over the played innings do not, the innings went
    // otherwise than the real ones; where both follow them and the played
    // average does not, the game lost what the ratings hold.
    static void RecordStaffRatings(const std::vector<Man>& men, const std::vector<Club>& clubs, SeasonRecord& record) {
        for (size_t n = 1; n < clubs.size(); ++n) {
            double realOuts = 0, realHits = 0, realWalks = 0, outs = 0, atBats = 0, hits = 0;
            double rated[2] = {}, ratedWalks[2] = {}, weight[2] = {};
            for (const Man& m : men) {
                const CPlayer& p = *m.player;
                const CPitchingLine& r = p.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
                if (m.placedClub == static_cast<int>(n) && m.club.outs > 0) {
                    realOuts += m.club.outs, realHits += m.club.hitsAllowed, realWalks += m.club.walks;
                    rated[0] += m.club.outs * r.m_averageAgainst, ratedWalks[0] += m.club.outs * r.m_walks;
                    weight[0] += m.club.outs;
                }
                const CSeasonPitching& s = p.m_seasonPitching;
                const double pitched = 3.0 * s.m_innings + s.m_thirds;
                if (m.endClub == static_cast<int>(n) && pitched > 0) {
                    outs += pitched, atBats += s.m_atBatsAgainst, hits += s.m_hits;
                    rated[1] += pitched * r.m_averageAgainst, ratedWalks[1] += pitched * r.m_walks;
                    weight[1] += pitched;
                }
            }
            if (realOuts <= 0 || weight[1] <= 0 || atBats <= 0) continue;
            const std::string club = " " + clubs[n].code + " " + clubs[n].league;
            const double realAverage = realHits / (realOuts + realHits);
            const double realWalksA550 = 550 * realWalks / (realOuts + realHits);
            auto keep = [&](const std::string& name, double real, double played) {
                record.figures.push_back({name + club, played});
                record.real[name + club] = real;
            };
            keep("staff's rated AVG over its real innings", realAverage, rated[0] / weight[0]);
            keep("staff's rated AVG over its played innings", realAverage, rated[1] / weight[1]);
            keep("staff's played AVG against", realAverage, hits / atBats);
            keep("staff's rated walks over its real innings", realWalksA550, ratedWalks[0] / weight[0]);
            keep("staff's rated walks over its played innings", realWalksA550, ratedWalks[1] / weight[1]);
        }
    }

    // Each club's batters as its staff above, each figure over its league's
    // clubs' mean (the ratings take the two leagues nearer each other than
    // their lines): their real average and walks a 550 at-bats with it (the
    // lines of the men placed with it), their ratings over those real
    // at-bats and over the at-bats they batted, and their played average.
    // Where the ratings over the played at-bats stray from those over the
    // real ones, the at-bats went otherwise than the real ones (a man of two
    // clubs batting his whole year with the club he is placed with, its men
    // covering those of a man placed elsewhere).
    static void RecordBattingRatings(const std::vector<Man>& men, const std::vector<Club>& clubs,
                                     SeasonRecord& record) {
        static const char* const kNames[] = {
            "batters' rated AVG over their real at-bats",   "batters' rated AVG over their played at-bats",
            "batters' played AVG",                          "batters' rated walks over their real at-bats",
            "batters' rated walks over their played at-bats"};
        constexpr int kFigures = static_cast<int>(std::size(kNames));
        // Each club's figures, real and played (0 where it has none).
        std::vector<std::array<double, kFigures>> real(clubs.size()), played(clubs.size());
        std::vector<bool> kept(clubs.size(), false);
        for (size_t n = 1; n < clubs.size(); ++n) {
            double realAtBats = 0, realHits = 0, realWalks = 0, atBats = 0, hits = 0;
            double rated[2] = {}, ratedWalks[2] = {}, weight[2] = {};
            for (const Man& m : men) {
                const CPlayer& p = *m.player;
                const CBattingLine& r = p.m_battingRatings[CPlayer::RATINGS_OVERALL];
                const double walksA550 = r.m_atBats > 0 ? 550.0 * r.m_walks / r.m_atBats : 0;
                if (m.placedClub == static_cast<int>(n) && m.club.atBats > 0) {
                    realAtBats += m.club.atBats, realHits += m.club.hits, realWalks += m.club.battingWalks;
                    rated[0] += m.club.atBats * r.m_average, ratedWalks[0] += m.club.atBats * walksA550;
                    weight[0] += m.club.atBats;
                }
                const CSeasonBatting& s = p.m_seasonBatting;
                if (m.endClub == static_cast<int>(n) && s.m_atBats > 0) {
                    atBats += s.m_atBats, hits += s.m_hits;
                    rated[1] += s.m_atBats * r.m_average, ratedWalks[1] += s.m_atBats * walksA550;
                    weight[1] += s.m_atBats;
                }
            }
            if (realAtBats <= 0 || weight[0] <= 0 || weight[1] <= 0) continue;
            kept[n] = true;
            const double realAverage = realHits / realAtBats, realWalksA550 = 550 * realWalks / realAtBats;
            real[n] = {realAverage, realAverage, realAverage, realWalksA550, realWalksA550};
            played[n] = {rated[0] / weight[0], rated[1] / weight[1], hits / atBats, ratedWalks[0] / weight[0],
                         ratedWalks[1] / weight[1]};
        }
        for (size_t n = 1; n < clubs.size(); ++n) {
            if (!kept[n]) continue;
            std::array<double, kFigures> realMean{}, playedMean{};
            int count = 0;
            for (size_t k = 1; k < clubs.size(); ++k)
                if (kept[k] && clubs[k].league == clubs[n].league) {
                    ++count;
                    for (int f = 0; f < kFigures; ++f) realMean[f] += real[k][f], playedMean[f] += played[k][f];
                }
            const std::string club = " " + clubs[n].code + " " + clubs[n].league;
            for (int f = 0; f < kFigures; ++f) {
                const std::string name = std::string(kNames[f]) + " over the league's" + club;
                record.figures.push_back({name, played[n][f] - playedMean[f] / count});
                record.real[name] = real[n][f] - realMean[f] / count;
            }
        }
    }

    // What the clubs' batters hit against the staffs they met: a man's
    // rating is his real line, made against his league's staffs but his own
    // club's, and a batter of a club of weak pitching met the league's better
    // staffs. Played against those same staffs, rated as their lines, he would
    // meet them a second time should the game draw his time up over the
    // league's level rather than over his opponents'. Kept for each club: its
    // batters' played average over their rated one (at their played at-bats;
    // the league's mean taken out, which the two leagues' one level moves),
    // against the league's staffs but its own over the league's (rated, at
    // their played innings). A slope of 1 over the clubs is the opposition
    // counted twice, 0 once.
    static void RecordOpposition(const std::vector<Man>& men, const std::vector<Club>& clubs, SeasonRecord& record) {
        for (const char* league : {"A", "N"}) {
            struct Side {
                size_t club;
                double outs = 0, ratedAllowed = 0, atBats = 0, hits = 0, rated = 0;
            };
            std::vector<Side> sides;
            double outs = 0, ratedAllowed = 0;
            for (size_t n = 1; n < clubs.size(); ++n) {
                if (clubs[n].league != league) continue;
                Side side{n};
                for (const Man& m : men) {
                    if (m.endClub != static_cast<int>(n)) continue;
                    const CPlayer& p = *m.player;
                    const double pitched = 3.0 * p.m_seasonPitching.m_innings + p.m_seasonPitching.m_thirds;
                    side.outs += pitched;
                    side.ratedAllowed += pitched * p.m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_averageAgainst;
                    if (p.m_isPitcher) continue;
                    side.atBats += p.m_seasonBatting.m_atBats, side.hits += p.m_seasonBatting.m_hits;
                    side.rated += p.m_seasonBatting.m_atBats * p.m_battingRatings[CPlayer::RATINGS_OVERALL].m_average;
                }
                if (side.outs <= 0 || side.rated <= 0) continue;
                outs += side.outs, ratedAllowed += side.ratedAllowed;
                sides.push_back(side);
            }
            if (sides.size() < 2 || ratedAllowed <= 0) continue;
            const double level = ratedAllowed / outs;
            std::vector<double> met, hit;
            double meanHit = 0;
            for (const Side& side : sides) {
                met.push_back((ratedAllowed - side.ratedAllowed) / (outs - side.outs) / level - 1);
                hit.push_back(side.hits / side.rated - 1);
                meanHit += hit.back() / sides.size();
            }
            for (size_t k = 0; k < sides.size(); ++k) {
                const std::string name = "batters' average on their rated, on the staffs met " +
                                         clubs[sides[k].club].code + " " + league;
                record.figures.push_back({name, hit[k] - meanHit});
                record.real[name] = met[k];
            }
            printf("  %s: the clubs' batters' average on their rated against the staffs they met over the league's:"
                   " slope %.2f, r %.3f\n", league, Slope(met, hit), Correlation(met, hit));
        }
    }

    // Each club's staff, real with the club against played: hits, walks,
    // home runs and strikeouts a nine, hits an at-bat against (the real ones
    // as the ratings count them, hits over outs and hits), and the staff's
    // overall ratings (average against, walks, home runs and strikeouts per
    // 550) weighted by the men's real innings with the club and by their
    // played innings; then its batters' average, real, rated (weighted by
    // their real at-bats with the club, then by their played ones) and
    // played. The real strikeouts are the men's of the whole year. "men"
    // lists the pitchers of 20+ real innings with the club whose rated
    // average is 8 points or more from their real one there.
    static void PrintStaffs(const std::vector<Man>& men, const std::vector<Club>& clubs, const std::string& wanted) {
        printf("  staffs: real / played a nine, AVG real / played, rated over real innings / over played; batters\n");
        for (size_t n = 1; n < clubs.size(); ++n) {
            double realOuts = 0, realH = 0, realBB = 0, realHR = 0, realSO = 0;
            double outs = 0, h = 0, bb = 0, hr = 0, so = 0, ab = 0;
            double rated[2][4] = {}, weight[2] = {};
            double batReal = 0, batRealAB = 0, batH = 0, batAB = 0, batRated = 0, batRatedReal = 0;
            for (const Man& m : men) {
                const CPlayer& p = *m.player;
                const CSeasonPitching& s = p.m_seasonPitching;
                const CPitchingLine& r = p.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
                const double line[4] = {1000 * r.m_averageAgainst, 1.0 * r.m_walks, 1.0 * r.m_homeRuns,
                                        1.0 * r.m_strikeouts};
                const double playedOuts = 3.0 * s.m_innings + s.m_thirds;
                const double yearOuts = 3.0 * p.m_referencePitching.m_innings + p.m_referencePitching.m_thirds;
                if (m.placedClub == static_cast<int>(n) && m.club.outs > 0) {
                    realOuts += m.club.outs, realH += m.club.hitsAllowed, realBB += m.club.walks;
                    realHR += m.club.homeRunsAllowed;
                    if (yearOuts > 0) realSO += p.m_referencePitching.m_strikeouts * m.club.outs / yearOuts;
                    for (int k = 0; k < 4; ++k) rated[0][k] += m.club.outs * line[k];
                    weight[0] += m.club.outs;
                    const double realAverage = 1000.0 * m.club.hitsAllowed / (m.club.outs + m.club.hitsAllowed);
                    if (wanted == "men" && m.club.outs >= 60 && std::fabs(line[0] - realAverage) >= 8)
                        printf("      %-4s %-24s IP %5.1f real AVG %3.0f rated %3.0f\n", clubs[n].code.c_str(),
                               m.name.c_str(), m.club.outs / 3.0, realAverage, line[0]);
                }
                if (m.endClub == static_cast<int>(n) && playedOuts > 0) {
                    outs += playedOuts, h += s.m_hits, bb += s.m_walks, hr += s.m_homeRuns, so += s.m_strikeouts;
                    ab += s.m_atBatsAgainst;
                    for (int k = 0; k < 4; ++k) rated[1][k] += playedOuts * line[k];
                    weight[1] += playedOuts;
                }
                if (p.m_isPitcher) continue;
                if (m.placedClub == static_cast<int>(n)) {
                    batReal += m.club.hits, batRealAB += m.club.atBats;
                    batRatedReal += m.club.atBats * p.m_battingRatings[CPlayer::RATINGS_OVERALL].m_average;
                }
                if (m.endClub == static_cast<int>(n)) {
                    batH += p.m_seasonBatting.m_hits, batAB += p.m_seasonBatting.m_atBats;
                    batRated += p.m_seasonBatting.m_atBats * p.m_battingRatings[CPlayer::RATINGS_OVERALL].m_average;
                }
            }
            auto per9 = [](double count, double o) { return o > 0 ? 27 * count / o : 0; };
            auto of = [](double count, double base) { return base > 0 ? count / base : 0; };
            printf("    %-4s %s IP %4.0f/%4.0f H %4.2f/%4.2f BB %4.2f/%4.2f HR %4.2f/%4.2f SO %4.2f/%4.2f AVG %.3f/%.3f"
                   " rated AVG %3.0f/%3.0f BB %3.0f/%3.0f HR %4.1f/%4.1f SO %3.0f/%3.0f; batters AVG %.3f/%.3f/%.3f/%.3f\n",
                   clubs[n].code.c_str(), clubs[n].league.c_str(), realOuts / 3, outs / 3, per9(realH, realOuts),
                   per9(h, outs), per9(realBB, realOuts), per9(bb, outs), per9(realHR, realOuts), per9(hr, outs),
                   per9(realSO, realOuts), per9(so, outs), of(realH, realOuts + realH), of(h, ab),
                   of(rated[0][0], weight[0]), of(rated[1][0], weight[1]), of(rated[0][1], weight[0]),
                   of(rated[1][1], weight[1]), of(rated[0][2], weight[0]), of(rated[1][2], weight[1]),
                   of(rated[0][3], weight[0]), of(rated[1][3], weight[1]), of(batReal, batRealAB),
                   of(batRatedReal, batRealAB), of(batRated, batAB), of(batH, batAB));
        }
    }

    // The usage of each man of the clubs asked for: real with his club
    // against played.
    static void PrintClubUsage(const std::vector<Man>& men, const std::vector<Club>& clubs, const std::string& wanted) {
        const std::vector<std::string> codes = Words(wanted);
        for (size_t n = 1; n < clubs.size(); ++n) {
            if (wanted != "all" && std::find(codes.begin(), codes.end(), clubs[n].code) == codes.end()) continue;
            printf("  club %s (%s): real with club / played\n", clubs[n].code.c_str(), clubs[n].league.c_str());
            std::vector<const Man*> members;
            for (const Man& m : men)
                if (m.placedClub == static_cast<int>(n) || m.endClub == static_cast<int>(n)) members.push_back(&m);
            std::stable_sort(members.begin(), members.end(), [](const Man* a, const Man* b) {
                return a->club.atBats + 4 * a->club.outs / 3 > b->club.atBats + 4 * b->club.outs / 3;
            });
            for (const Man* m : members) {
                const CPlayer& p = *m->player;
                printf("    %-24s %-2s %-3s %s G %3d/%3d AB %3d/%3d", Describe(*m, clubs).c_str(),
                       kPositionNames[p.m_position], kLevelNames[m->level],
                       m->club.letter ? std::string(1, m->club.letter).c_str() : "-", m->club.games,
                       p.m_seasonBatting.m_games, m->club.atBats, p.m_seasonBatting.m_atBats);
                if (m->club.outs || p.m_seasonPitching.m_innings || m->club.starts || p.m_seasonPitching.m_gamesStarted)
                    printf(" GS %2d/%2d IP %5.1f/%5.1f", m->club.starts, p.m_seasonPitching.m_gamesStarted,
                           m->club.Innings(), m->Innings());
                for (int position = 2; position <= 9; ++position) {
                    const int realGames = m->club.fieldingGames[position],
                              playedGames = p.m_seasonFielding[position].m_games;
                    if (realGames || playedGames) printf(" %s %d/%d", kPositionNames[position], realGames, playedGames);
                }
                if (m->MinorAtBats()) printf(" minors AB %d", m->MinorAtBats());
                printf("\n");
            }
        }
    }

    // Every seed's record of the year kept in the results folder, or those
    // of this run.
    static std::vector<SeasonRecord> RecordsOfYear(int year, const std::vector<SeasonRecord>& ofThisRun) {
        const std::string folder = Setting("TREBANE_RESULTS");
        if (folder.empty()) return ofThisRun;
        std::vector<SeasonRecord> records;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().rfind(std::to_string(year) + "-", 0) == 0)
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            std::ifstream in(path);
            SeasonRecord r;
            for (std::string line; std::getline(in, line);) {
                std::vector<std::string> fields;
                std::istringstream words(line);
                for (std::string field; std::getline(words, field, '\t');) fields.push_back(field);
                if (fields.size() < 3) continue;
                const double v = std::atof(fields[2].c_str());
                if (fields[0] == "figure") r.figures.push_back({fields[1], v});
                if (fields[0] == "real") r.real[fields[1]] = v;
                if (fields[0] == "check" && fields.size() == 5)
                    r.checks.push_back({fields[1], v != 0, std::atof(fields[3].c_str()), std::atof(fields[4].c_str())});
            }
            records.push_back(r);
        }
        return records;
    }
    static void KeepRecord(int year, unsigned seed, const SeasonRecord& r) {
        const std::string folder = Setting("TREBANE_RESULTS");
        if (folder.empty()) return;
        std::filesystem::create_directories(folder);
        std::ofstream out(folder + "/" + std::to_string(year) + "-" + std::to_string(seed) + ".tsv");
        for (const auto& [name, v] : r.figures) out << "figure\t" << name << "\t" << v << "\n";
        for (const auto& [name, v] : r.real) out << "real\t" << name << "\t" << v << "\n";
        for (const CheckResult& c : r.checks)
            out << "check\t" << c.what << "\t" << c.passed << "\t" << c.value << "\t" << c.real << "\n";
    }

    // The clubs over the seeds: each club's mean run differential a game
    // against its real one, and its median wins a 162 games off its real
    // record and off what its real runs are worth; then each figure a club has real and played (runs scored and allowed,
    // hits, walks, errors, ...), the clubs' means over the seeds against
    // real: the slope of played on real and their correlation, to tell
    // which part of a club's game comes out flatter than its year.
    static void PrintClubsOverSeeds(const std::vector<SeasonRecord>& records) {
        const std::string difference = "run differential a game ", wins = "wins a 162 ";
        std::vector<double> real, mean;
        std::vector<std::pair<double, std::string>> off;
        std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> parts;
        std::set<std::string> clubs;
        for (const auto& [name, realValue] : records.front().real)
            if (name.rfind(wins, 0) == 0) clubs.insert(name.substr(wins.size()));
        for (const auto& [name, realValue] : records.front().real) {
            std::vector<double> values;
            for (const SeasonRecord& r : records)
                for (const auto& [figure, v] : r.figures)
                    if (figure == name) values.push_back(v);
            if (values.empty()) continue;
            double sum = 0;
            for (double v : values) sum += v;
            if (name.rfind(difference, 0) == 0) {
                real.push_back(realValue);
                mean.push_back(sum / values.size());
            }
            if (name.rfind(wins, 0) == 0) off.push_back({Median(values) - realValue, name.substr(wins.size())});
            // A club's figure ends in its code and league.
            const size_t league = name.rfind(' '), code = league == std::string::npos ? league : name.rfind(' ', league - 1);
            if (code != std::string::npos && code > 0 && clubs.count(name.substr(code + 1))) {
                auto& [realOfPart, meanOfPart] = parts[name.substr(0, code)];
                realOfPart.push_back(realValue);
                meanOfPart.push_back(sum / values.size());
            }
        }
        if (real.empty()) return;
        std::stable_sort(off.begin(), off.end(),
                         [](const auto& a, const auto& b) { return std::abs(a.first) > std::abs(b.first); });
        int beyond = 0;
        for (const auto& [by, club] : off) beyond += std::abs(by) > 15;
        printf("  clubs' mean run differential a game over the seeds against real: r = %.3f (%zu clubs)\n",
               Correlation(real, mean), real.size());
        printf("  clubs more than 15 wins a 162 games off their real (median of the seeds): %d; furthest:", beyond);
        for (size_t k = 0; k < off.size() && k < 5; ++k) printf(" %s %+.1f;", off[k].second.c_str(), off[k].first);
        // The same against the wins each club's real runs are worth, with
        // how far its real record stood from them.
        const std::string atWorth = "real runs' worth in wins a 162 ";
        std::vector<std::pair<double, std::string>> offWorth;
        for (const auto& [by, club] : off) {
            const auto real = records.front().real.find(atWorth + club);
            const auto record = records.front().real.find(wins + club);
            if (real == records.front().real.end() || record == records.front().real.end()) continue;
            offWorth.push_back({by + record->second - real->second, club});
        }
        std::stable_sort(offWorth.begin(), offWorth.end(),
                         [](const auto& a, const auto& b) { return std::abs(a.first) > std::abs(b.first); });
        int beyondWorth = 0;
        for (const auto& [by, club] : offWorth) beyondWorth += std::abs(by) > 15;
        printf("\n  clubs more than 15 wins a 162 games off what their real runs are worth: %d; furthest (the real record"
               " off its runs' worth):", beyondWorth);
        for (size_t k = 0; k < offWorth.size() && k < 5; ++k) {
            const std::string& club = offWorth[k].second;
            printf(" %s %+.1f (%+.1f);", club.c_str(), offWorth[k].first,
                   records.front().real.at(wins + club) - records.front().real.at(atWorth + club));
        }
        printf("\n  clubs' means over the seeds against real: slope of played on real, r, real and played spread\n");
        for (const auto& [part, figures] : parts) {
            const auto& [x, y] = figures;
            if (x.size() < 2) continue;
            printf("    %-34s slope %5.2f  r %6.3f  sd %.3f / %.3f\n", part.c_str(), Slope(x, y), Correlation(x, y),
                   Spread(x), Spread(y));
        }
    }

    // A figure kept for each club (its name, then the club), the clubs'
    // real values and their means over the seeds.
    static std::pair<std::vector<double>, std::vector<double>> ClubsOverSeeds(const std::vector<SeasonRecord>& records,
                                                                               const std::string& figure) {
        std::vector<double> real, mean;
        for (const auto& [name, realValue] : records.front().real) {
            if (name.rfind(figure + " ", 0) != 0) continue;
            double sum = 0;
            int count = 0;
            for (const SeasonRecord& r : records)
                for (const auto& [played, v] : r.figures)
                    if (played == name) sum += v, ++count;
            if (count == 0) continue;
            real.push_back(realValue);
            mean.push_back(sum / count);
        }
        return {real, mean};
    }

    // What a replayed year is judged by: each club plays at what its real
    // lines were worth (its runs scored and allowed on them, slope 0.90 to
    // 1.10 over the seeds' means), and the league scores its real runs
    // (within 3 % in every seed).
    static void PrintTargets(const std::vector<SeasonRecord>& records) {
        printf("  targets: the clubs' means over the seeds against real, slope (0.90 to 1.10) and r\n");
        for (const char* figure : {"played runs on the real lines' worth", "played runs allowed on the real lines' worth",
                                   "played run differential on the real lines' worth"}) {
            const auto [x, y] = ClubsOverSeeds(records, figure);
            if (x.size() < 2) continue;
            const double slope = Slope(x, y);
            printf("    %-50s slope %5.2f  r %6.3f  %s\n", figure, slope, Correlation(x, y),
                   slope >= 0.90 && slope <= 1.10 ? "PASS" : "FAIL");
        }
        std::vector<double> change;
        double real = 0;
        for (const SeasonRecord& r : records)
            for (const CheckResult& c : r.checks)
                if (c.what.rfind("runs a game within", 0) == 0 && c.real > 0) {
                    change.push_back(Change(c.value, c.real));
                    real = c.real;
                }
        if (change.empty()) return;
        const auto [low, high] = std::minmax_element(change.begin(), change.end());
        const bool within = *low >= -3 && *high <= 3;
        printf("    %-50s real %.3f, %+.1f %% (%+.1f to %+.1f)  %s\n", "league's runs a game, every seed within 3 %",
               real, Median(change), *low, *high, within ? "PASS" : "FAIL");
    }

    // The least-squares slope of y on x; 0 when x does not vary.
    static double Slope(const std::vector<double>& x, const std::vector<double>& y) {
        const size_t n = std::min(x.size(), y.size());
        if (n < 2) return 0;
        double mx = 0, my = 0;
        for (size_t k = 0; k < n; ++k) mx += x[k] / n, my += y[k] / n;
        double sxy = 0, sxx = 0;
        for (size_t k = 0; k < n; ++k) sxy += (x[k] - mx) * (y[k] - my), sxx += (x[k] - mx) * (x[k] - mx);
        return sxx > 0 ? sxy / sxx : 0;
    }

    static double Spread(const std::vector<double>& x) {
        if (x.empty()) return 0;
        double m = 0, sum = 0;
        for (double v : x) m += v / x.size();
        for (double v : x) sum += (v - m) * (v - m);
        return std::sqrt(sum / x.size());
    }

    static void PrintSummary(int year, const std::vector<SeasonRecord>& records) {
        if (records.empty()) return;
        printf("== %d over %zu seeds: real, then the median (lowest to highest) played\n", year, records.size());
        for (size_t k = 0; k < records.front().figures.size(); ++k) {
            const std::string& name = records.front().figures[k].first;
            std::vector<double> values;
            for (const SeasonRecord& r : records)
                if (k < r.figures.size()) values.push_back(r.figures[k].second);
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            const auto real = records.front().real.find(name);
            char realText[20] = "";
            if (real != records.front().real.end()) snprintf(realText, sizeof realText, "%.3f", real->second);
            printf("  %-38s %8s  %8.3f (%.3f to %.3f)\n", name.c_str(), realText, Median(values), *low, *high);
        }
        PrintClubsOverSeeds(records);
        PrintTargets(records);
        printf("  each check: its real figure, the median (lowest to highest) played, the seeds that pass\n");
        for (size_t k = 0; k < records.front().checks.size(); ++k) {
            const CheckResult& first = records.front().checks[k];
            int passed = 0;
            std::vector<double> values;
            for (const SeasonRecord& r : records)
                if (k < r.checks.size()) {
                    passed += r.checks[k].passed;
                    values.push_back(r.checks[k].value);
                }
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            char realText[20] = "";
            if (!std::isnan(first.real)) snprintf(realText, sizeof realText, "%.3f", first.real);
            printf("    %-66s %8s  %8.3f (%.3f to %.3f)  %d of %zu\n", first.what.c_str(), realText, Median(values),
                   *low, *high, passed, records.size());
        }
    }
};

// Real seasons replayed from the statistics database in TREBANE_STATSDB: for
// each year (TREBANE_YEARS, default 1961 and 1987) and seed (1 to
// TREBANE_SEEDS, default 5; TREBANE_SEED alone runs one), the league made
// as Create League's Historic League makes it (its parks, and the
// computer's trades as it sets them), a schedule of the games a club and
// the all-star break that Generate Schedule offers for the league
// (TREBANE_GAMES, when set, for the number of games), the season and
// postseason simulated, the league read again;
// then real against played, and each check of the season. TREBANE_CLUBS
// ("all", or club codes such as "WAS,MIN") prints those clubs' men, real
// against played. TREBANE_STAFFS (any value; "men" adds the pitchers
// rated away from their line with the club) prints each club's staff and
// batters, real, rated and played. TREBANE_RESULTS names a folder, empty
// at first, that keeps each seed's figures, so that seeds run in parallel
// processes add up to one summary: a run with TREBANE_SEEDS=0 only prints
// it.
// In the Release build, from the top of the tree, each command on one line:
//   TREBANE_STATSDB=/work/realdata/statsdb-1931-1992 build/rel/tests/historic/historic_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*RealDatabase*'
// Ten seasons on four cores, then their summary:
//   for y in 1961 1987; do for s in 1 2 3 4 5; do echo $y $s; done; done | xargs -P 4 -n 2 sh -c
//       'TREBANE_STATSDB=... TREBANE_RESULTS=/tmp/measure TREBANE_YEARS=$0 TREBANE_SEED=$1
//       build/rel/tests/historic/historic_tests --gtest_also_run_disabled_tests
//       --gtest_filter="*RealDatabase*" > /tmp/measure-$0-$1.txt'
//   TREBANE_STATSDB=... TREBANE_RESULTS=/tmp/measure TREBANE_SEEDS=0 build/rel/tests/historic/historic_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*RealDatabase*'
TEST_F(RealDatabaseMeasure, DISABLED_RealSeasonsReplayedManByMan) {
    const std::string database = Setting("TREBANE_STATSDB");
    if (database.empty()) GTEST_SKIP() << "TREBANE_STATSDB names no statistics database";
    std::vector<int> years;
    for (const std::string& word : Words(Setting("TREBANE_YEARS", "1961,1987")))
        years.push_back(std::atoi(word.c_str()));
    std::vector<unsigned> seeds;
    if (!Setting("TREBANE_SEED").empty()) {
        seeds.push_back(static_cast<unsigned>(std::atoi(Setting("TREBANE_SEED").c_str())));
    } else {
        const int count = std::atoi(Setting("TREBANE_SEEDS", "5").c_str());
        for (int s = 1; s <= count; ++s) seeds.push_back(static_cast<unsigned>(s));
    }
    const std::string clubsWanted = Setting("TREBANE_CLUBS");

    for (int year : years) {
        RealDatabaseYear real;
        std::string error;
        ASSERT_TRUE(real.Read(database, year, &error)) << error;
        PrintRealYear(real);
        std::vector<SeasonRecord> records;
        for (unsigned seed : seeds) {
            const std::string name = "Real " + std::to_string(year) + " " + std::to_string(seed);
            const double start = ProcessorSeconds();
            CrtSrand(seed);
            CreateHistoric(year, name.c_str(), database.c_str());
            ASSERT_TRUE(backend.ScriptDone());
            ASSERT_EQ(g_leagueFolder, CString(name.c_str()) + ".lg");
            const double made = ProcessorSeconds();
            const std::vector<Club> clubs = Clubs();
            const std::vector<int> placed = TeamsOfPlayers();
            const std::vector<const RealMan*> realOf = MatchMen(real);
            int unmatched = 0;
            for (int id = 1; id <= g_allPlayers.GetSize(); ++id) unmatched += realOf[id] == nullptr;

            // What Generate Schedule offers the league as made.
            const CScheduleGenerator offer(false);
            const int games = std::atoi(Setting("TREBANE_GAMES", std::to_string(offer.m_numberOfGames)).c_str());
            ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonAsMade(games, offer.m_allStarBreak != 0, seed));
            CSeasonDriver driver;
            ASSERT_TRUE(driver.PlayPostseason());
            ASSERT_TRUE(g_league->m_seasonOver);
            const double played = ProcessorSeconds();
            // The league as a start reads it.
            ClearGameNotes();
            g_allPlayers.DeleteAll();
            g_injuryTypes.DeleteAll();
            const CString damaged = ReadLeagueData();
            EXPECT_TRUE(damaged.IsEmpty()) << damaged.str();
            ASSERT_NE(g_league, nullptr);

            printf(
                "== %d seed %u: %d players (%d not matched to the database), %zu clubs; made in %.1f s, season and "
                "postseason in %.1f s of processor time; %s, champion %s\n",
                year, seed, g_allPlayers.GetSize(), unmatched, clubs.size() - 1, made - start, played - made,
                damaged.IsEmpty() ? "read again clean" : "REFUSED when read again",
                ClubName(clubs, g_league->m_championTeam).c_str());
            const std::vector<Man> men = MenOfTheLeague(realOf, placed, clubs);
            PrintImportLeads(men, clubs, seed == seeds.front());
            PrintRatedLeagues(men, clubs, real);
            PrintErrorsByPosition(real, men);
            SeasonRecord record = MeasureSeason(real, men, clubs);
            RecordLeagueShape(real, men, clubs, record);
            RecordBullpens(real, men, clubs, record);
            RecordSluggers(real, men, clubs, record);
            RecordRelievers(men, clubs, record);
            RecordRoles(men, record);
            RecordOpposition(men, clubs, record);
            RecordStaffRatings(men, clubs, record);
            RecordBattingRatings(men, clubs, record);
            record.figures.push_back({"processor seconds to make the league", made - start});
            record.figures.push_back({"processor seconds a season", played - made});
            record.checks.push_back(
                {"the league reads again clean", damaged.IsEmpty(), damaged.IsEmpty() ? 1.0 : 0.0, std::nan("")});
            if (!clubsWanted.empty()) PrintClubUsage(men, clubs, clubsWanted);
            if (const char* staffs = getenv("TREBANE_STAFFS")) PrintStaffs(men, clubs, staffs);
            KeepRecord(year, seed, record);
            records.push_back(record);
            fflush(stdout);
        }
        PrintSummary(year, RecordsOfYear(year, records));
    }
}

// A historic league played on as a career league, as the README says: the
// year replayed, League Mode switched to CAREER in League Setup, then each
// move to the next season with the real rookies of the year assigned to
// their clubs, for TREBANE_SEASONS seasons (default 20) from TREBANE_YEARS'
// first year (default 1961), the seed TREBANE_SEED (default 1). The folder is
// read as a start reads it after every season and after every move. A line
// a season: the league's average and runs a game played and real, the men
// of 50 home runs, the mean value of the regular pitchers (100 innings) and
// of the starters among them, and of the regular batters (400 at-bats), the
// men who changed clubs in the season and at the move, the organisations
// (and their men on no roster) and payrolls, the men the move let go to
// free agency and those its free agency signed; a line of each
// season's leaders beside the real year's (PrintLeaders); and a line of the
// spread of its regulars' home runs beside the real year's, by where they
// came from and by their rated order, and by where they fielded
// (PrintHomeRunSpread). In
// the Release build, three seeds in parallel:
//   for s in 1 2 3; do echo $s; done | xargs -P 3 -n 1 sh -c
//       'TREBANE_STATSDB=/work/realdata/statsdb-1931-1992 TREBANE_SEED=$0
//       build/rel/tests/historic/historic_tests --gtest_also_run_disabled_tests
//       --gtest_filter="*AHistoricLeaguePlayedOn*" > /tmp/played-on-$0.txt'
TEST_F(RealDatabaseMeasure, DISABLED_AHistoricLeaguePlayedOn) {
    const std::string database = Setting("TREBANE_STATSDB");
    if (database.empty()) GTEST_SKIP() << "TREBANE_STATSDB names no statistics database";
    const int first = std::atoi(Words(Setting("TREBANE_YEARS", "1961")).front().c_str());
    const int seasons = std::atoi(Setting("TREBANE_SEASONS", "20").c_str());
    const unsigned seed = static_cast<unsigned>(std::atoi(Setting("TREBANE_SEED", "1").c_str()));

    const std::string name = "Played On " + std::to_string(seed);
    CrtSrand(seed);
    CreateHistoric(first, name.c_str(), database.c_str());
    ASSERT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString(name.c_str()) + ".lg");
    const CScheduleGenerator offer(false);
    Generate(offer.m_numberOfGames, 3, offer.m_allStarBreak != 0);
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_noticeInjuries = 0;
    g_league->m_noticeTradeOffers = 0;
    backend.SetIdleLimit(1000000);
    CrtSrand(seed);
    // The names of the men the league was founded with, by their slots.
    std::vector<std::string> founding;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        founding.push_back(std::string(Text(g_allPlayers[i]->m_firstName, sizeof g_allPlayers[i]->m_firstName)) + " " +
                           std::string(Text(g_allPlayers[i]->m_lastName, sizeof g_allPlayers[i]->m_lastName)));

    // The league as a start reads it; the words of a refusal.
    auto readAgain = [] {
        ClearGameNotes();
        g_allPlayers.DeleteAll();
        g_injuryTypes.DeleteAll();
        return ReadLeagueData();
    };
    auto moved = [](const std::vector<int>& before, const std::vector<int>& after) {
        int count = 0;
        for (size_t id = 1; id < before.size() && id < after.size(); ++id)
            count += before[id] != 0 && after[id] != 0 && before[id] != after[id];
        return count;
    };
    // Men of a club before the move and of none after it, not retired: gone
    // to free agency; men of no club before and of one after, not rookies of
    // the move: signed from it.
    auto leftAndSigned = [](const std::vector<int>& before, const std::vector<int>& after) {
        std::pair<int, int> counts;
        for (size_t id = 1; id < before.size() && id < after.size(); ++id) {
            const CPlayer* p = g_allPlayers[static_cast<int>(id) - 1];
            if (!p || p->m_retired) continue;
            counts.first += before[id] != 0 && after[id] == 0;
            counts.second += before[id] == 0 && after[id] != 0;
        }
        return counts;
    };
    // The mean organisation of a club, its payroll in millions and the men
    // of the organisations on none of their rosters.
    auto organisations = [] {
        double men = 0, payroll = 0;
        int onNoRoster = 0;
        for (int n = 1; n <= g_league->m_teamCount; ++n) {
            const auto team = Team(n);
            for (uint16_t id : team->m_organization) {
                men += id != 0;
                onNoRoster += id != 0 && team->GetPlayerLevel(id) == LEVEL_NONE;
            }
            team->LoadOrganization();
            payroll += team->GetPayroll() / 1e6;
        }
        return std::make_tuple(men / g_league->m_teamCount, payroll / g_league->m_teamCount, onNoRoster);
    };
    // The men named in TREBANE_TRACK ("First Last" or "Last", commas
    // between), a line each where they stand: club and level, or a free
    // agent and his seasons unsigned, or retired; age, value and talent; the
    // season's at-bats and home runs, or innings and strikeouts.
    const std::vector<std::string> tracked = Words(Setting("TREBANE_TRACK"));
    auto track = [&](int year, const char* when) {
        if (tracked.empty()) return;
        const std::vector<int> teams = TeamsOfPlayers();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            const std::string last(Text(p.m_lastName, sizeof p.m_lastName));
            const std::string full = std::string(Text(p.m_firstName, sizeof p.m_firstName)) + " " + last;
            if (std::none_of(tracked.begin(), tracked.end(), [&](const std::string& w) { return w == last || w == full; }))
                continue;
            const int club = teams[p.m_id];
            std::string where = p.m_retired ? "retired" : "free agent " + std::to_string(p.m_seasonsUnsigned);
            if (club != 0) where = std::string(Text(Team(club)->m_abbreviation, 5)) + " " + kLevelNames[Team(club)->GetPlayerLevel(p.m_id)];
            const CSeasonBatting& b = p.m_seasonBatting;
            const CSeasonPitching& q = p.m_seasonPitching;
            printf("track %u %d %s: %s (%d) %s value %d talent %d, %d AB %d HR, %d IP %d SO\n", seed, year, when,
                   full.c_str(), p.m_age, where.c_str(), p.m_value, p.m_valueRatings[CPlayer::VALUE_TALENT], b.m_atBats,
                   b.m_homeRuns, q.m_innings, q.m_strikeouts);
        }
    };
    // The stars (valued above a star's line) at a season's end: how many
    // stand unsigned then; after the move, how many of them it retired (and
    // of those, free agents) and how many of every star its free agency left
    // unsigned. A retired man's slot may go to a rookie of the move: a star
    // is known again by his name.
    struct Star {
        int id;
        std::string name;
        bool freeAgent;
    };
    std::vector<Star> stars;
    // Of the stars unsigned at a season's end, those a club could have used
    // (he stands plainly above the man he would put out of its lineup or
    // staff) and could have paid his asking for the season.
    int unsignedWanted = 0;
    auto nameOf = [](const CPlayer& p) -> std::string {
        return std::string(Text(p.m_firstName, sizeof p.m_firstName)) + " " +
               std::string(Text(p.m_lastName, sizeof p.m_lastName));
    };
    auto starsAtEnd = [&] {
        stars.clear();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            if (!p.m_retired && p.m_value > kStarValue) stars.push_back(Star{p.m_id, nameOf(p), p.m_isFreeAgent != 0});
        }
        unsignedWanted = 0;
        std::vector<std::unique_ptr<CTeam>> clubs;
        for (int t = 1; t <= g_league->m_teamCount; ++t) clubs.push_back(Team(t));
        for (const Star& star : stars) {
            if (!star.freeAgent) continue;
            const CPlayer& p = *g_allPlayers[star.id - 1];
            const int group = PositionGroup(&p);
            const int asked = GetContractDemand(p, false).m_salary;
            unsignedWanted += std::any_of(clubs.begin(), clubs.end(), [&](const std::unique_ptr<CTeam>& club) {
                if (club->m_isHuman || (group == 10 && !PlaysWithDh(*club))) return false;
                return p.m_value >= ValueToDisplace(*club, group) && club->CanCommit(asked, false) &&
                       WithinMarketSalaryCap(club.get(), asked);
            });
        }
    };
    auto printStarsAfterMove = [&](int year) {
        int retired = 0, retiredFreeAgents = 0, unsignedNow = 0;
        for (const Star& star : stars) {
            const CPlayer* p = star.id <= g_allPlayers.GetSize() ? g_allPlayers[star.id - 1] : nullptr;
            if (!p || nameOf(*p) != star.name || p->m_retired) {
                ++retired;
                retiredFreeAgents += star.freeAgent;
            }
        }
        std::string names;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            if (p.m_retired || !p.m_isFreeAgent || p.m_value <= kStarValue) continue;
            ++unsignedNow;
            names += " " + nameOf(p) + " (" + std::to_string(p.m_age) + ", " + std::to_string(p.m_value) + ")";
        }
        const int unsignedAtEnd =
            static_cast<int>(std::count_if(stars.begin(), stars.end(), [](const Star& s) { return s.freeAgent; }));
        printf("played on %u %d stars: %zu, unsigned at the season's end %d (%d a club could use and pay); the move "
               "retired %d (%d free agents); unsigned after free agency %d:%s\n",
               seed, year, stars.size(), unsignedAtEnd, unsignedWanted, retired, retiredFreeAgents, unsignedNow,
               names.c_str());
    };
    int refused = 0;
    std::vector<int> atMove, beforeFreeAgency;
    for (int s = 1; s <= seasons; ++s) {
        const int year = g_league->m_year;
        const std::vector<int> atStart = TeamsOfPlayers();
        CSeasonDriver driver;
        ASSERT_TRUE(driver.PlayRegularSeason());
        ASSERT_TRUE(driver.PlayPostseason());
        RealSums played;
        int fifty = 0, mostHomeRuns = 0;
        std::vector<double> pitcherValues, batterValues;
        // A replayed year gives its relievers their real innings, a hundred
        // and more for a few of each club, whom a career league's managers
        // never use so much: the starters' value compares season with season.
        double starterValue = 0;
        int starters = 0;
        // The regular pitchers' and batters' rated hits, home runs, walks
        // and strikeouts per 550 at-bats.
        double pitcherRated[4] = {}, batterRated[4] = {};
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            const CSeasonBatting& b = p.m_seasonBatting;
            played.runs += b.m_runs;
            played.atBats += b.m_atBats;
            played.hits += b.m_hits;
            played.homeRuns += b.m_homeRuns;
            played.walks += b.m_walks;
            played.intentionalWalks += b.m_intentionalWalks;
            played.stolenBases += b.m_stolenBases;
            for (int position = 1; position <= 9; ++position) played.errors += p.m_seasonFielding[position].m_errors;
            played.starts += p.m_seasonPitching.m_gamesStarted;
            fifty += b.m_homeRuns >= 50;
            mostHomeRuns = std::max<int>(mostHomeRuns, b.m_homeRuns);
            if (p.m_isPitcher && p.m_seasonPitching.m_innings >= 100) {
                pitcherValues.push_back(p.m_valueRatings[0]);
                if (p.m_pitcherRole == 1) starterValue += p.m_valueRatings[0], ++starters;
                const CPitchingLine& r = p.m_pitchingRatings[0];
                const double rated[4] = {r.m_averageAgainst * 550, double(r.m_homeRuns), double(r.m_walks),
                                         double(r.m_strikeouts)};
                for (int k = 0; k < 4; ++k) pitcherRated[k] += rated[k];
            }
            if (!p.m_isPitcher && b.m_atBats >= 400) {
                batterValues.push_back(p.m_valueRatings[0]);
                const CBattingLine& r = p.m_battingRatings[0];
                const double rated[4] = {r.m_average * 550, double(r.m_homeRuns), double(r.m_walks),
                                         double(r.m_strikeouts)};
                for (int k = 0; k < 4; ++k) batterRated[k] += rated[k];
            }
        }
        for (double& v : pitcherRated) v /= std::max<size_t>(pitcherValues.size(), 1);
        for (double& v : batterRated) v /= std::max<size_t>(batterValues.size(), 1);
        // TREBANE_WATCH: last names whose jobs a season prints (club,
        // level, position, speed and stealing, value, at-bats, steals; his
        // games, times caught, tries a time on first played and as his real
        // season had them, his batting value, talent, rated average and its
        // level), and the man of his club and position who batted most, whom
        // his club played ahead of him or behind him (value, at-bats, steals).
        for (const std::string& watched : Words(Setting("TREBANE_WATCH"))) {
            const std::vector<int> clubs = TeamsOfPlayers();
            for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
                const CPlayer& p = *g_allPlayers[i];
                if (Lower(p.LastName().str()) != Lower(watched)) continue;
                const int club = clubs[p.m_id];
                const int level = club ? Team(club)->GetPlayerLevel(p.m_id) : -1;
                const CSeasonBatting& b = p.m_seasonBatting;
                const int onFirst = b.m_hits - b.m_doubles - b.m_triples - b.m_homeRuns + b.m_walks + b.m_hitByPitch;
                // The man of his club and position who batted most, beside him.
                const CPlayer* most = nullptr;
                for (int j = 0; club && j < g_allPlayers.GetSize(); ++j) {
                    const CPlayer& o = *g_allPlayers[j];
                    if (&o == &p || clubs[o.m_id] != club || o.m_position != p.m_position) continue;
                    if (!most || o.m_seasonBatting.m_atBats > most->m_seasonBatting.m_atBats) most = &o;
                }
                printf("watch %u %d: %s %s club %d level %d pos %d rating %d speed %d steal %d value %d age %d AB %d SB %d "
                       "G %d CS %d tries/1st %.2f realTries %.2f bat %d talent %d avg %.3f lvAVG %d | %s value %d AB %d "
                       "SB %d\n",
                       seed, year, p.FirstName().str().c_str(), p.LastName().str().c_str(), club, level, p.m_position,
                       p.m_position >= 1 && p.m_position <= 9 ? p.m_positionRatings[p.m_position] : 0, p.m_speed,
                       p.m_stealing, p.m_value, p.m_age, b.m_atBats, b.m_stolenBases, b.m_games, b.m_caughtStealing,
                       onFirst > 0 ? double(b.m_stolenBases + b.m_caughtStealing) / onFirst : 0.0,
                       RealStealTriesATimeOnFirst(&p), p.m_valueRatings[3], p.m_valueRatings[7],
                       p.m_battingRatings[0].m_average, p.m_battingLevels[0],
                       most ? most->LastName().str().c_str() : "-", most ? most->m_value : 0,
                       most ? most->m_seasonBatting.m_atBats : 0, most ? most->m_seasonBatting.m_stolenBases : 0);
            }
        }
        // The running of the season: the league's weighing of its managers'
        // steal sign (its kept steals over its men's rated ones) and the
        // three men who stole most, with their tries a time on first played
        // and as their real running had them, and their weighing past their
        // grades.
        {
            std::vector<const CPlayer*> runners;
            for (int i = 0; i < g_allPlayers.GetSize(); ++i)
                if (g_allPlayers[i] && !g_allPlayers[i]->m_isPitcher) runners.push_back(g_allPlayers[i]);
            const size_t shown = std::min<size_t>(3, runners.size());
            std::partial_sort(runners.begin(), runners.begin() + shown, runners.end(), [](const CPlayer* a, const CPlayer* b) {
                return a->m_seasonBatting.m_stolenBases > b->m_seasonBatting.m_stolenBases;
            });
            printf("played on %u %d running: sign weighed %.2f (rated %.4f kept %.4f);", seed, year,
                   g_league->m_ratedSteals > 0 ? g_league->m_ratedStealsKept / g_league->m_ratedSteals : 0.0,
                   g_league->m_ratedSteals, g_league->m_ratedStealsKept);
            for (size_t k = 0; k < shown; ++k) {
                const CPlayer& p = *runners[k];
                const CSeasonBatting& b = p.m_seasonBatting;
                const int onFirst = b.m_hits - b.m_doubles - b.m_triples - b.m_homeRuns + b.m_walks + b.m_hitByPitch;
                printf(" %s %s SB %d CS %d AB %d tries/1st %.2f real %.2f speed %d steal %d past grades %.2f;",
                       p.FirstName().str().c_str(), p.LastName().str().c_str(), b.m_stolenBases, b.m_caughtStealing,
                       b.m_atBats, onFirst > 0 ? double(b.m_stolenBases + b.m_caughtStealing) / onFirst : 0.0,
                       RealStealTriesATimeOnFirst(&p), p.m_speed, p.m_stealing, RunningPastHisGrades(&p));
            }
            printf("\n");
        }
        const int movedInSeason = moved(atStart, TeamsOfPlayers());
        const int movedAtMove = moved(atMove, atStart);
        const CString afterSeason = readAgain();
        refused += !afterSeason.IsEmpty();
        ASSERT_NE(g_league, nullptr);
        track(year, "end");
        starsAtEnd();

        RealDatabaseYear real;
        std::string error;
        const bool known = real.Read(database, year, &error);
        // From 1973 the American League has the designated hitter; the league
        // played on has none, as the National League.
        const RealSums r = known ? real.Sums(year >= 1973 ? "N" : "") : RealSums();
        if (known) PrintLeaders(seed, year, real);
        if (known) PrintHomeRunSpread(seed, year, real, founding);
        const double avg = Ratio(played.hits, played.atBats), realAvg = Ratio(r.hits, r.atBats);
        const double runs = Ratio(played.runs, played.starts), realRuns = Ratio(r.runs, r.starts);
        double pitcherValue = 0, batterValue = 0;
        for (double v : pitcherValues) pitcherValue += v / pitcherValues.size();
        for (double v : batterValues) batterValue += v / batterValues.size();
        const auto [leftAtMove, signedAtMove] = leftAndSigned(atMove, atStart);
        // The men the move let go, and those its free agency signed, wherever
        // they had been before.
        const int freed = leftAndSigned(atMove, beforeFreeAgency).first;
        const int signedInFreeAgency = leftAndSigned(beforeFreeAgency, atStart).second;
        const auto [organisation, payroll, onNoRoster] = organisations();
        auto perGame = [&](long long count, long long realCount) {
            const double game = Ratio(count, played.starts), realGame = Ratio(realCount, r.starts);
            char text[64];
            snprintf(text, sizeof text, "%.2f real %.2f (%+.1f %%)", game, realGame, Change(game, realGame));
            return std::string(text);
        };
        printf("played on %u %d: HR/G %s BB/G %s SB/G %s E/G %s; rated per 550, pitchers H %.1f HR %.1f BB %.1f "
               "SO %.1f, batters H %.1f HR %.1f BB %.1f SO %.1f; totals AVG %.3f HR %.1f BB %.1f SO %.1f; IBB/G %s\n",
               seed, year, perGame(played.homeRuns, r.homeRuns).c_str(), perGame(played.walks, r.walks).c_str(),
               perGame(played.stolenBases, r.stolenBases).c_str(), perGame(played.errors, r.errors).c_str(),
               pitcherRated[0], pitcherRated[1], pitcherRated[2], pitcherRated[3], batterRated[0], batterRated[1],
               batterRated[2], batterRated[3], g_league->m_leagueTotals.m_average,
               550.0 * g_league->m_leagueTotals.m_homeRuns / std::max(g_league->m_leagueTotals.m_atBats, 1),
               550.0 * g_league->m_leagueTotals.m_walks / std::max(g_league->m_leagueTotals.m_atBats, 1),
               550.0 * g_league->m_leagueTotals.m_strikeouts / std::max(g_league->m_leagueTotals.m_atBats, 1),
               perGame(played.intentionalWalks, r.intentionalWalks).c_str());
        printf("played on %u %d: AVG %.3f real %.3f (%+.1f %%) R/G %.2f real %.2f (%+.1f %%) 50-HR men %d (most %d) "
               "pitchers' value %.0f (%d starters %.0f) batters' value %.0f moved in season %d at the move %d left "
               "for free agency %d signed %d organisation %.1f payroll %.1f M (%d men on no roster) freed at the move "
               "%d signed in free agency %d; read after the season %s",
               seed, year, avg, realAvg, Change(avg, realAvg), runs, realRuns, Change(runs, realRuns), fifty,
               mostHomeRuns, pitcherValue, starters, starterValue / std::max(starters, 1), batterValue, movedInSeason,
               movedAtMove, leftAtMove, signedAtMove, organisation, payroll, onNoRoster, freed, signedInFreeAgency,
               afterSeason.IsEmpty() ? "clean" : ("REFUSED " + std::string(afterSeason.str())).c_str());
        if (s == 1) {
            // League Setup, "League Mode :" to CAREER, Yes, Back.
            backend.Click(85, 75).Click(350, 360).Click(700, 590);
            OpenLeagueSetup();
            ASSERT_TRUE(backend.ScriptDone());
            ASSERT_EQ(g_league->m_replayMode, 0);
        }
        if (s == seasons) {
            printf("\n");
            break;
        }
        // "Import real rookies ?" yes, assign them yes, the database.
        backend.Key(VK_RETURN).Key(VK_RETURN).Type(database.c_str()).KeyDown(VK_RETURN);
        atMove = TeamsOfPlayers();
        driver.ProceedToNextSeason();
        // The men of before the move alone: its rookies come by the draft.
        beforeFreeAgency = TeamsOfPlayers();
        beforeFreeAgency.resize(atMove.size());
        driver.RunFreeAgency();
        driver.RunRookieDraft();
        EXPECT_TRUE(backend.ScriptDone());
        const CString afterMove = readAgain();
        refused += !afterMove.IsEmpty();
        ASSERT_NE(g_league, nullptr);
        track(g_league->m_year, "start");
        printf(", after the move %s\n", afterMove.IsEmpty() ? "clean" : ("REFUSED " + std::string(afterMove.str())).c_str());
        printStarsAfterMove(year);
        fflush(stdout);
    }
    printf("played on %u: %d readings refused\n", seed, refused);
    EXPECT_EQ(refused, 0);
}
