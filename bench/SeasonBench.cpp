// Whole seasons of the default league without a display: the seconds of a
// regular season and of one simulated day, on the road the league screen
// takes (the schedule screen's simulation, the postseason, the next-season
// command, the free-agent rounds and the rookie draft).
//
//   season_bench [--dynasty] [seasons [seed]]      (defaults: 3 seasons, seed 2000)
//
// Builds the default league with its generated 162-game schedule in a fresh
// folder under /tmp that holds the staged program folder's injury table and
// name lists, reads it as start-up does and plays the seasons. Prints
// one line per season and the median and spread (min..max) of the seconds
// per regular season (wall clock and processor time) and per simulated day
// of the regular season, and the bytes written and the largest journal of
// each season (regular season and postseason), and the seconds of each move
// to the next season.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/Injury.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/crt/Random.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"
#include "platform/input/MouseDevice.h"
#include "scorebook/GameNotes.h"
#include "season/SeasonDriver.h"
#include "team/Roster.h"
#include "tools/leaguebuilder/LeagueBuilder.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Summary(const char* what, const std::vector<double>& values) {
    if (values.empty()) return;
    std::printf("%s: median %.4f  spread %.4f..%.4f  (n=%zu)\n", what, Median(values),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()),
                values.size());
}

// What this process has written so far: the bytes it handed to the system
// (wchar, and the bytes of the saves' calls it does not count) and the bytes
// that went, or are to go, to the disk (write_bytes less
// cancelled_write_bytes).
struct WrittenBytes {
    double handed = 0, toDisk = 0;
};

WrittenBytes ReadWrittenBytes() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    WrittenBytes written;
    while (io >> key >> value) {
        if (key == "wchar:") written.handed = static_cast<double>(value + BytesWrittenUncounted());
        if (key == "write_bytes:") written.toDisk += static_cast<double>(value);
        if (key == "cancelled_write_bytes:") written.toDisk -= static_cast<double>(value);
    }
    return written;
}

// The seconds this process has waited for a processor while ready to run:
// what is left of the wall clock beyond that and the processor time is
// waiting for the disk (or sleeping).
double ReadyWaitSeconds() {
    std::ifstream stat("/proc/self/schedstat");
    double running = 0, waiting = 0;
    stat >> running >> waiting;
    return waiting / 1e9;
}

bool OpenHeadlessDisplay(CHeadlessBackend& backend) {
    namespace fs = std::filesystem;
    fs::create_directories("graphics");
    const fs::path fonts = "/usr/share/fonts/truetype/liberation2";
    std::error_code ignored;
    fs::copy_file(fonts / "LiberationSerif-Regular.ttf", "graphics/timesm.ttf", ignored);
    fs::copy_file(fonts / "LiberationSans-Regular.ttf", "graphics/arialm.ttf", ignored);
    fs::copy_file(fonts / "LiberationMono-Regular.ttf", "graphics/courm.ttf", ignored);
    backend.Install();
    if (!InitDirectDraw(nullptr) || !InitMouse(nullptr, nullptr)) return false;
    InitGdiObjects();
    GetPrimaryDC();
    SetTransparentText();
    ResetColorIndex();
    return true;
}

// The league's figures of the regular season just played.
struct SeasonFigures {
    double games = 0, runs = 0, hits = 0, atBats = 0, homeRuns = 0, strikeouts = 0, walks = 0, steals = 0, errors = 0;
    double doubles = 0;
    // The doubles ratings (a 550 at-bat season's) of the regulars, their mean
    // and best, and the mean the pitchers of 100 innings allow.
    double doublesRated = 0, doublesRatedBest = 0, doublesAllowedRated = 0;
    double earnedRuns = 0, innings = 0;
    double sdBatAvg = 0, sdPitAvg = 0, sdPitEra = 0;
    double sdWins = 0;  // of the clubs' wins
    double ageBatters = 0, agePitchers = 0, ageLevel[3] = {};  // AAA, AA, A
    // What sets the running game: the runners' speed and stealing by their
    // plate appearances, the catchers' and outfielders' arms by their innings
    // there, the pitchers' hold on runners by the batters they faced.
    double speed = 0, stealing = 0, catcherArm = 0, outfieldArm = 0, hold = 0;
};

struct Moments {
    void Add(double x) {
        ++n;
        sum += x;
        squares += x * x;
    }
    double Mean() const { return n ? sum / n : 0; }
    double Deviation() const { return n > 1 ? std::sqrt(std::max(0.0, (squares - sum * sum / n) / (n - 1))) : 0; }
    int n = 0;
    double sum = 0, squares = 0;
};

struct Weighted {
    void Add(double x, double weight) {
        sum += weight * x;
        weights += weight;
    }
    double Mean() const { return weights > 0 ? sum / weights : 0; }
    double sum = 0, weights = 0;
};

const CPlayer* PlayerOf(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

SeasonFigures TakeSeasonFigures() {
    SeasonFigures f;
    Moments batAvg, pitAvg, pitEra, batAge, pitAge, levelAge[3], wins, doublesRated, doublesAllowed;
    Weighted speed, stealing, catcherArm, outfieldArm, hold;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.Load(number);
        f.games += team.m_standings.m_gamesPlayed;
        wins.Add(team.m_standings.m_wins);
        f.runs += team.m_battingTotals.m_runs;
        f.hits += team.m_battingTotals.m_hits;
        f.atBats += team.m_battingTotals.m_atBats;
        f.homeRuns += team.m_battingTotals.m_homeRuns;
        f.doubles += team.m_battingTotals.m_doubles;
        f.strikeouts += team.m_battingTotals.m_strikeouts;
        f.walks += team.m_battingTotals.m_walks;
        f.steals += team.m_battingTotals.m_stolenBases;
        f.errors += team.m_fieldingTotals.m_errors;
        f.earnedRuns += team.m_pitchingTotals.m_earnedRuns;
        f.innings += team.m_pitchingTotals.m_innings + team.m_pitchingTotals.m_thirds / 3.0;
        const uint16_t* levels[3] = {team.m_aaaRoster, team.m_aaRoster, team.m_aRoster};
        for (int level = 0; level < 3; ++level)
            for (int i = 0; i < CTeam::kRosterSlots; ++i)
                if (const CPlayer* p = PlayerOf(levels[level][i])) levelAge[level].Add(p->m_age);
    }
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        if (!p->m_isPitcher && p->m_seasonBatting.m_plateAppearances >= 400) {
            const CBattingLine& r = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
            batAvg.Add(r.m_atBats ? static_cast<double>(r.m_hits) / r.m_atBats : r.m_average);
            batAge.Add(p->m_age);
            doublesRated.Add(r.m_doubles);
            f.doublesRatedBest = std::max<double>(f.doublesRatedBest, r.m_doubles);
        }
        if (!p->m_isPitcher) {
            speed.Add(p->m_speed, p->m_seasonBatting.m_plateAppearances);
            stealing.Add(p->m_stealing, p->m_seasonBatting.m_plateAppearances);
            catcherArm.Add(p->m_catcherArm, p->m_seasonFielding[2].m_innings);
            for (int position = 7; position <= 9; ++position)
                outfieldArm.Add(p->m_outfieldArm, p->m_seasonFielding[position].m_innings);
        } else {
            hold.Add(p->m_holdRunners, p->m_seasonPitching.m_battersFaced);
        }
        if (p->m_isPitcher && p->m_seasonPitching.m_innings >= 100) {
            const CPitchingLine& r = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
            pitAvg.Add(r.m_atBatsAgainst ? static_cast<double>(r.m_hits) / r.m_atBatsAgainst : r.m_averageAgainst);
            pitEra.Add(r.m_era);
            pitAge.Add(p->m_age);
            doublesAllowed.Add(r.m_doubles);
        }
    }
    f.sdBatAvg = batAvg.Deviation();
    f.sdPitAvg = pitAvg.Deviation();
    f.sdPitEra = pitEra.Deviation();
    f.sdWins = wins.Deviation();
    f.doublesRated = doublesRated.Mean();
    f.doublesAllowedRated = doublesAllowed.Mean();
    f.ageBatters = batAge.Mean();
    f.agePitchers = pitAge.Mean();
    for (int level = 0; level < 3; ++level) f.ageLevel[level] = levelAge[level].Mean();
    f.speed = speed.Mean();
    f.stealing = stealing.Mean();
    f.catcherArm = catcherArm.Mean();
    f.outfieldArm = outfieldArm.Mean();
    f.hold = hold.Mean();
    return f;
}

// The men the league was built with: those of a lower id.
int g_builtMen = 0;

// The pasts the builder drew for its men, as a fan reads them against real
// careers: the share of seasons of 300 at-bats or more under .200 (real
// regulars of 1975-1992: 0.7 %), of seasons of 150 innings or more under an
// ERA of 2.00 (real 0.3 %), and the careers of 1,000 innings or more under
// 2.00 (real since 1950: none).
struct PastCounts {
    double underTwoHundred = 0, underTwoEra = 0;  // percent
    int longCareers = 0, longUnderTwo = 0;
};

std::string PastFigures(PastCounts* counts = nullptr) {
    int regulars = 0, regularsUnder200 = 0, workhorses = 0, workhorsesUnder200 = 0, longCareers = 0, longUnder200 = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        for (const CBattingHistoryRow& row : p->m_battingHistory) {
            if (row.IsEmpty() || row.m_atBats < 300) continue;
            ++regulars;
            regularsUnder200 += row.m_hits < 0.2 * row.m_atBats;
        }
        double innings = 0, earned = 0;
        for (const CPitchingHistoryRow& row : p->m_pitchingHistory) {
            if (row.IsEmpty()) continue;
            const double rowInnings = row.m_innings + row.m_thirds / 3.0;
            innings += rowInnings;
            earned += row.m_earnedRuns;
            if (rowInnings < 150) continue;
            ++workhorses;
            workhorsesUnder200 += 9 * row.m_earnedRuns < 2.0 * rowInnings;
        }
        if (innings >= 1000) {
            ++longCareers;
            longUnder200 += 9 * earned < 2.0 * innings;
        }
    }
    const PastCounts found = {regulars ? 100.0 * regularsUnder200 / regulars : 0.0,
                              workhorses ? 100.0 * workhorsesUnder200 / workhorses : 0.0, longCareers, longUnder200};
    if (counts) *counts = found;
    char line[300];
    std::snprintf(line, sizeof line,
                  "past: %d seasons of 300+ AB, %.1f %% under .200; %d seasons of 150+ IP, %.1f %% under 2.00 ERA; "
                  "%d careers of 1000+ IP, %d under 2.00",
                  regulars, found.underTwoHundred, workhorses, found.underTwoEra, longCareers, longUnder200);
    return line;
}

// The season's leaders against the all-time marks of the real game (a
// leader past one is flagged with "!"), and its .400 seasons: batters
// qualify with 3.1 plate appearances and pitchers with an inning a game of
// their club's schedule.
struct Mark {
    const char* name;
    double allTime;
    bool lowest;
};
constexpr Mark kMarks[] = {{"avg", 0.424, false}, {"h", 262, false}, {"2b", 67, false}, {"3b", 36, false},
                           {"hr", 73, false},     {"rbi", 191, false}, {"r", 192, false},  {"sb", 130, false},
                           {"w", 41, false},      {"sv", 62, false},   {"k", 383, false},  {"era", 1.12, true}};
constexpr int kMarkCount = sizeof kMarks / sizeof kMarks[0];

bool PastTheMark(const Mark& m, double best) { return m.lowest ? best < m.allTime : best > m.allTime; }

struct Leaders {
    double best[kMarkCount] = {};
    int fourHundred = 0;
};

std::string LeaderFigures(int clubGames, Leaders* leaders = nullptr) {
    Leaders found;
    double* best = found.best;
    best[kMarkCount - 1] = 99;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        const CSeasonBatting& b = p->m_seasonBatting;
        const CSeasonPitching& q = p->m_seasonPitching;
        const double values[] = {b.m_plateAppearances >= 3.1 * clubGames && b.m_atBats ? double(b.m_hits) / b.m_atBats : 0,
                                 double(b.m_hits), double(b.m_doubles), double(b.m_triples), double(b.m_homeRuns),
                                 double(b.m_rbi), double(b.m_runs), double(b.m_stolenBases), double(q.m_wins),
                                 double(q.m_saves), double(q.m_strikeouts), 0};
        found.fourHundred += values[0] >= 0.4;
        for (int m = 0; m < kMarkCount - 1; ++m) best[m] = std::max(best[m], values[m]);
        const double innings = q.m_innings + q.m_thirds / 3.0;
        if (innings >= clubGames && innings > 0) best[kMarkCount - 1] = std::min(best[kMarkCount - 1], 9 * q.m_earnedRuns / innings);
    }
    // Who led the doubles and the average, at what rating and in how many
    // at-bats, and how many regulars are rated near the top of each: a
    // leader past a mark is a man rated there, or a season's luck.
    const CPlayer* doublesLeader = nullptr;
    const CPlayer* averageLeader = nullptr;
    const CPlayer* homeRunLeader = nullptr;
    int ratedDoubles44 = 0, ratedAverage340 = 0, ratedHomeRuns50 = 0;
    // The spread of the regulars' averages as played and as rated: the
    // played one is the rated one widened by a season's luck.
    Moments played, rated;
    std::vector<double> ratedAverages;
    double averageBands[5][2] = {}, powerBands[5][2] = {};  // played, rated
    int averageLevels[5] = {};
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        const CSeasonBatting& b = p->m_seasonBatting;
        if (b.m_doubles == best[2] && !doublesLeader) doublesLeader = p;
        if (b.m_homeRuns == best[4] && !homeRunLeader) homeRunLeader = p;
        if (b.m_plateAppearances >= 3.1 * clubGames && b.m_atBats && double(b.m_hits) / b.m_atBats == best[0] && !averageLeader)
            averageLeader = p;
        if (p->m_isPitcher || b.m_plateAppearances < 400) continue;
        const CBattingLine& r = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
        ratedDoubles44 += r.m_doubles >= 44;
        ratedAverage340 += r.m_average >= 0.340;
        ratedHomeRuns50 += r.m_homeRuns >= 50;
        if (b.m_atBats >= 400) {
            played.Add(double(b.m_hits) / b.m_atBats);
            rated.Add(r.m_average);
            ratedAverages.push_back(r.m_average);
            // Hits and home runs as played against the ratings, by bands of
            // the rating: whether the best rated play past their ratings.
            const int averageBand = std::clamp(int((r.m_average - 0.22) / 0.03), 0, 4);  // .25 .28 .31 .34
            averageBands[averageBand][0] += b.m_hits;
            averageBands[averageBand][1] += r.m_average * b.m_atBats;
            const int powerBand = std::clamp(int(r.m_homeRuns / 10), 0, 4);
            powerBands[powerBand][0] += b.m_homeRuns;
            powerBands[powerBand][1] += r.m_homeRuns * b.m_atBats / 550.0;
            const int level = p->m_battingLevels[CPlayer::RATING_AVG];
            if (level >= 1 && level <= 5) ++averageLevels[level - 1];
        }
    }
    std::string line = "leaders:";
    int past = 0;
    for (int m = 0; m < kMarkCount; ++m) {
        const bool beyond = PastTheMark(kMarks[m], best[m]);
        past += beyond;
        char part[60];
        std::snprintf(part, sizeof part, kMarks[m].allTime < 2 ? " %s %.3f%s" : " %s %.0f%s", kMarks[m].name, best[m],
                      beyond ? "!" : "");
        line += part;
    }
    line += "  past all-time " + std::to_string(past) + "  .400 seasons " + std::to_string(found.fourHundred);
    char ratedText[200];
    auto ratedOf = [](const CPlayer* p, bool average) {
        if (!p) return 0.0;
        const CBattingLine& r = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
        return average ? r.m_average : double(r.m_doubles);
    };
    std::snprintf(ratedText, sizeof ratedText,
                  "  2b leader rated %.0f in %d ab, avg leader rated %.3f in %d ab; regulars rated 44+ 2b %d, .340+ %d",
                  ratedOf(doublesLeader, false), doublesLeader ? int(doublesLeader->m_seasonBatting.m_atBats) : 0,
                  ratedOf(averageLeader, true), averageLeader ? int(averageLeader->m_seasonBatting.m_atBats) : 0,
                  ratedDoubles44, ratedAverage340);
    line += ratedText;
    // The home-run leader's rating, talent level, age and origin: a leader
    // past the record is a man rated there, or a season's luck.
    if (homeRunLeader) {
        std::snprintf(ratedText, sizeof ratedText,
                      "; hr leader rated %d (level %d, age %d, %s) in %d ab; regulars rated 50+ hr %d",
                      int(homeRunLeader->m_battingRatings[CPlayer::RATINGS_OVERALL].m_homeRuns),
                      int(homeRunLeader->m_battingLevels[CPlayer::RATING_HR]), int(homeRunLeader->m_age),
                      homeRunLeader->m_id <= g_builtMen ? "built" : "drafted", int(homeRunLeader->m_seasonBatting.m_atBats),
                      ratedHomeRuns50);
        line += ratedText;
    }
    std::snprintf(ratedText, sizeof ratedText, "; regulars' averages sd played %.4f rated %.4f (%d men)", played.Deviation(),
                  rated.Deviation(), played.n);
    line += ratedText;
    if (!ratedAverages.empty()) {
        std::sort(ratedAverages.begin(), ratedAverages.end());
        auto at = [&](double share) { return ratedAverages[std::min(ratedAverages.size() - 1, size_t(share * ratedAverages.size()))]; };
        std::snprintf(ratedText, sizeof ratedText, ", rated p10 %.3f p50 %.3f p90 %.3f p99 %.3f, levels %d %d %d %d %d", at(0.1),
                      at(0.5), at(0.9), at(0.99), averageLevels[0], averageLevels[1], averageLevels[2], averageLevels[3],
                      averageLevels[4]);
        line += ratedText;
    }
    line += "; played on rated, avg <.25 .25 .28 .31 .34+:";
    for (const auto& band : averageBands) {
        std::snprintf(ratedText, sizeof ratedText, " %.3f", band[1] > 0 ? band[0] / band[1] : 0.0);
        line += ratedText;
    }
    line += ", hr <10 10 20 30 40+:";
    for (const auto& band : powerBands) {
        std::snprintf(ratedText, sizeof ratedText, " %.3f", band[1] > 0 ? band[0] / band[1] : 0.0);
        line += ratedText;
    }
    if (leaders) *leaders = found;
    return line;
}

// The men the last move retired (retired.dat past the count it had before)
// and those of them it inducted, with the careers of note among them (3,000
// hits, 500 home runs, 2,500 hits at .300, 300 wins or saves, 200 wins at
// 3.00 or better, or near it), so that other thresholds can be read off.
// The inducted are counted by the league's first mark they passed, in the
// order of its rules (hits, home runs, hits at the average; wins, saves,
// wins at the ERA).
constexpr const char* kHallMarks[6] = {"hits", "home runs", "hits at the average", "wins", "saves", "wins at the ERA"};

std::string HallFigures(int retiredBefore, int& inductedSoFar, int* byMark = nullptr) {
    const int retiredNow = ReadRetiredCount();
    int inducted = 0;
    std::string notes;
    for (int n = retiredBefore + 1; n <= retiredNow; ++n) {
        CPlayer p;
        LoadRetiredPlayer(n, &p);
        inducted += p.m_inHallOfFame != 0;
        long long hits = 0, atBats = 0, homeRuns = 0, wins = 0, saves = 0, innings = 0, earned = 0;
        for (const CBattingHistoryRow& row : p.m_battingHistory) {
            hits += row.m_hits;
            atBats += row.m_atBats;
            homeRuns += row.m_homeRuns;
        }
        for (const CPitchingHistoryRow& row : p.m_pitchingHistory) {
            wins += row.m_wins;
            saves += row.m_saves;
            innings += row.m_innings;
            earned += row.m_earnedRuns;
        }
        if (p.m_inHallOfFame && byMark) {
            const int* rules = g_league->m_hallOfFameRules;
            const long long passed[6] = {hits >= rules[0], homeRuns >= rules[1], 1, wins >= rules[3], saves >= rules[4], 1};
            const int first = p.m_isPitcher ? 3 : 0;
            int mark = first;
            while (!passed[mark]) ++mark;
            ++byMark[mark];
        }
        const bool noted = p.m_isPitcher ? wins >= 150 || saves >= 150 : hits >= 1800 || homeRuns >= 300;
        if (!noted) continue;
        char part[120];
        if (p.m_isPitcher)
            std::snprintf(part, sizeof part, " [%sp w %lld sv %lld ip %lld era %.2f]", p.m_inHallOfFame ? "HOF " : "", wins,
                          saves, innings, innings ? 9.0 * earned / innings : 0.0);
        else
            std::snprintf(part, sizeof part, " [%sb h %lld hr %lld avg %.3f]", p.m_inHallOfFame ? "HOF " : "", hits, homeRuns,
                          atBats ? double(hits) / atBats : 0.0);
        notes += part;
    }
    inductedSoFar += inducted;
    return "hall: retired " + std::to_string(retiredNow - retiredBefore) + " inducted " + std::to_string(inducted) +
           " (in all " + std::to_string(inductedSoFar) + ")" + notes;
}

// The clubs' cash and organisations as they stand, their last season's
// revenues and their payrolls, and the big-league contracts on their minor
// rosters (men, and millions of salary a club; those of men the league was
// built with).
struct ClubCounts {
    int belowZero = 0, atMaximum = 0;
    double revenue = 0, payroll = 0, medianCash = 0;  // a club's, in millions
};

std::string ClubFigures(ClubCounts* counts = nullptr) {
    int belowZero = 0, atMaximum = 0, atFloor = 0, organization = 0, rostered = 0, offRoster = 0, largest = 0;
    int minorContracts = 0, minorBuilt = 0;
    long long poorest = 0, richest = 0, payroll = 0, minorPay = 0, revenue = 0;
    std::string floorClubs;
    std::vector<double> cashes;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.Load(number);
        const long long cash = team.m_cash;
        cashes.push_back(cash / 1e6);
        if (number == 1 || cash < poorest) poorest = cash;
        if (number == 1 || cash > richest) richest = cash;
        belowZero += cash < 0;
        atMaximum += cash >= g_league->m_cashMaximum;
        if (cash <= -5000000) {
            ++atFloor;
            floorClubs += (floorClubs.empty() ? "" : ",") + std::to_string(number);
        }
        payroll += team.GetPayroll();
        revenue += static_cast<long long>(team.m_lastYearMerchandising) + team.m_lastYearBroadcasting + team.m_lastYearAttendanceRevenue;
        for (const uint16_t* list : {team.m_aaaRoster, team.m_aaRoster, team.m_aRoster})
            for (int i = 0; i < CTeam::kRosterSlots; ++i)
                if (const CPlayer* p = PlayerOf(list[i]); p && p->m_contract.m_bigLeague) {
                    ++minorContracts;
                    minorBuilt += p->m_id <= g_builtMen;
                    minorPay += p->m_contract.m_salary;
                }
        std::vector<uint16_t> onRoster;
        for (const uint16_t* list : {team.m_activeRoster, team.m_aaaRoster, team.m_aaRoster, team.m_aRoster})
            for (int i = 0; i < CTeam::kRosterSlots; ++i)
                if (list[i]) onRoster.push_back(list[i]);
        for (uint16_t id : team.m_disabledList)
            if (id) onRoster.push_back(id);
        rostered += static_cast<int>(onRoster.size());
        int members = 0;
        for (uint16_t id : team.m_organization) {
            if (!id) continue;
            ++members;
            offRoster += std::find(onRoster.begin(), onRoster.end(), id) == onRoster.end();
        }
        organization += members;
        largest = std::max(largest, members);
    }
    const double clubs = std::max(1, static_cast<int>(g_league->m_teamCount));
    if (counts) *counts = {belowZero, atMaximum, revenue / clubs / 1e6, payroll / clubs / 1e6, Median(cashes)};
    char line[500];
    std::snprintf(line, sizeof line,
                  "cash <0 %d at-max %d min %lld max %lld floor %d[%s]  org %d roster %d off %d maxorg %d  revenue %.2f M payroll %.2f M "
                  "minor-bl %.1f (built %.1f) %.2f M",
                  belowZero, atMaximum, poorest, richest, atFloor, floorClubs.c_str(), organization, rostered, offRoster, largest,
                  revenue / clubs / 1e6, payroll / clubs / 1e6, minorContracts / clubs, minorBuilt / clubs, minorPay / clubs / 1e6);
    return line;
}

// Reads a copy of the league folder as start-up does, in a child process so
// that the league in play is left alone: "clean", or the file refused.
std::string ReadCopyAsStartup() {
    std::fflush(stdout);
    int channel[2];
    if (::pipe(channel) != 0) return "no-pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no-fork";
    if (child == 0) {
        ::close(channel[0]);
        namespace fs = std::filesystem;
        std::error_code failed;
        fs::remove_all("CHECK.LG", failed);
        fs::copy(ResolvePath(static_cast<const char*>(g_appFolder + g_leagueFolder)), "CHECK.LG", fs::copy_options::recursive, failed);
        std::string verdict = "no-copy";
        if (!failed) {
            g_leagueFolder = "CHECK.LG";
            const CString refused = ReadLeagueData();
            verdict = refused.IsEmpty() ? "clean" : std::string("refused:") + static_cast<const char*>(refused);
        }
        fs::remove_all("CHECK.LG", failed);
        [[maybe_unused]] const ssize_t sent = ::write(channel[1], verdict.data(), verdict.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string verdict;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) verdict.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return verdict.empty() ? "no-answer" : verdict;
}

bool CopyProgramFiles() {
    namespace fs = std::filesystem;
    for (const char* name : {"injury.txt", "names.dat", "fnames.dat"}) {
        std::error_code failed;
        fs::copy_file(fs::path(TREBANE_PROGRAM_DIR) / name, name, fs::copy_options::overwrite_existing, failed);
        if (failed) {
            std::fprintf(stderr, "season_bench: no %s in the staged program folder %s\n", name, TREBANE_PROGRAM_DIR);
            return false;
        }
    }
    return true;
}

// The clubs' organisations against their rosters, and the games caught by
// men rated 0 at catcher this season: what a long run lets go astray.
void PrintRosterCounts(int season, const char* when) {
    int men = 0, onNoLevel = 0, largest = 0, disagreeing = 0;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.Load(number);
        int size = 0;
        for (uint16_t id : team.m_organization) {
            if (id == 0) continue;
            ++size;
            if (team.GetPlayerLevel(id) == LEVEL_NONE) ++onNoLevel;
        }
        men += size;
        largest = std::max(largest, size);
        if (!TeamRecordAgrees(team)) ++disagreeing;
    }
    int unratedCatchers = 0, unratedGames = 0, freeCatchers = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p->m_retired && p->m_isFreeAgent && p->m_experience > 0 && !p->m_isPitcher && p->m_positionRatings[2] > 0)
            ++freeCatchers;
        if (p->m_retired || p->m_positionRatings[2] != 0 || p->m_seasonFielding[2].m_games == 0) continue;
        ++unratedCatchers;
        unratedGames += p->m_seasonFielding[2].m_games;
    }
    // The men who can catch in each organisation: the fewest, and the clubs
    // with fewer than three.
    int fewestCatchers = 0, shortOfThree = 0;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.Load(number);
        int catchers = 0;
        for (uint16_t id : team.m_organization)
            if (const CPlayer* p = PlayerOf(id); p && !p->m_isPitcher && p->m_positionRatings[2] > 0) ++catchers;
        fewestCatchers = number == 1 ? catchers : std::min(fewestCatchers, catchers);
        shortOfThree += catchers < 3;
    }
    std::printf("season %d %s: organisations %d men (largest %d), %d on no roster, %d clubs disagreeing; "
                "%d games caught by %d men rated 0 at catcher; catchers: fewest %d in an organisation, %d clubs "
                "with fewer than 3, %d free agents\n",
                season, when, men, largest, onNoLevel, disagreeing, unratedGames, unratedCatchers, fewestCatchers,
                shortOfThree, freeCatchers);
}

// What a long run comes to, from the figures each season printed: the
// builder's pasts, the Hall of Fame's inductions a season and the most of
// one offseason, the seasons whose leaders passed a real all-time mark and
// the .400 seasons, the clubs at the cash maximum and below zero and their
// payroll against their revenue, and the league's shape in its seasons
// 16-20 (and its last five) against its first five.
struct DynastySeason {
    SeasonFigures figures;
    Leaders leaders;
    ClubCounts clubs;
    int inducted = 0;
    int byMark[6] = {};
};

void PrintDynastySummary(const PastCounts& past, const std::vector<DynastySeason>& seasons, unsigned seed) {
    const int n = static_cast<int>(seasons.size());
    if (n == 0) return;
    std::printf("dynasty summary, %d seasons of seed %u\n", n, seed);
    std::printf("summary past as built: %.1f %% of 300+ AB seasons under .200 (real 0.7 %%), %.1f %% of 150+ IP seasons "
                "under 2.00 (real 0.3 %%), %d of %d careers of 1000+ IP under 2.00 (real none)\n",
                past.underTwoHundred, past.underTwoEra, past.longUnderTwo, past.longCareers);

    int inducted = 0, most = 0, mostAt = 0;
    std::string each;
    for (int s = 0; s < n; ++s) {
        inducted += seasons[s].inducted;
        if (seasons[s].inducted > most) most = seasons[s].inducted, mostAt = s + 1;
        each += (s ? " " : "") + std::to_string(seasons[s].inducted);
    }
    std::printf("summary hall: %d inducted in %d offseasons, %.2f a season (real 1.3); most in one %d (offseason %d); "
                "each: %s\n", inducted, n, double(inducted) / n, most, mostAt, each.c_str());
    std::string marks;
    for (int mark = 0; mark < 6; ++mark) {
        int count = 0;
        for (const DynastySeason& season : seasons) count += season.byMark[mark];
        marks += (mark ? ", " : "") + std::string(kHallMarks[mark]) + " " + std::to_string(count);
    }
    std::printf("summary hall by the first mark passed: %s\n", marks.c_str());

    int fourHundred = 0;
    std::string fourHundredSeasons;
    std::string line = "summary leaders: seasons past each all-time mark:";
    for (int m = 0; m < kMarkCount; ++m) {
        int past = 0;
        std::string values;
        std::vector<double> bests;
        for (const DynastySeason& season : seasons) {
            bests.push_back(season.leaders.best[m]);
            if (!PastTheMark(kMarks[m], season.leaders.best[m])) continue;
            ++past;
            char value[16];
            std::snprintf(value, sizeof value, kMarks[m].allTime < 2 ? "%.3f" : "%.0f", season.leaders.best[m]);
            values += (values.empty() ? "" : ",") + std::string(value);
        }
        char part[160];
        std::snprintf(part, sizeof part, kMarks[m].allTime < 2 ? " %s %d [median %.3f, %.3f..%.3f%s%s]" : " %s %d [median %.0f, %.0f..%.0f%s%s]",
                      kMarks[m].name, past, Median(bests), *std::min_element(bests.begin(), bests.end()),
                      *std::max_element(bests.begin(), bests.end()), values.empty() ? "" : "; ", values.c_str());
        line += part;
    }
    for (int s = 0; s < n; ++s) {
        fourHundred += seasons[s].leaders.fourHundred;
        if (seasons[s].leaders.fourHundred) {
            char part[32];
            std::snprintf(part, sizeof part, "%s%d (%.3f)", fourHundredSeasons.empty() ? "" : ", ", s + 1,
                          seasons[s].leaders.best[0]);
            fourHundredSeasons += part;
        }
    }
    std::printf("%s\nsummary .400 seasons: %d in %d seasons%s%s\n", line.c_str(), fourHundred, n,
                fourHundredSeasons.empty() ? "" : ", in seasons ", fourHundredSeasons.c_str());

    const int clubs = std::max(1, static_cast<int>(g_league->m_teamCount));
    int mostAtMaximum = 0, mostBelowZero = 0, mostEither = 0, overAQuarter = 0, mostEitherAt = 0;
    std::vector<double> payrollShare, medianCash;
    for (int s = 0; s < n; ++s) {
        const ClubCounts& c = seasons[s].clubs;
        medianCash.push_back(c.medianCash);
        mostAtMaximum = std::max(mostAtMaximum, c.atMaximum);
        mostBelowZero = std::max(mostBelowZero, c.belowZero);
        if (c.atMaximum + c.belowZero > mostEither) mostEither = c.atMaximum + c.belowZero, mostEitherAt = s + 1;
        overAQuarter += 4 * (c.atMaximum + c.belowZero) > clubs;
        if (c.revenue > 0) payrollShare.push_back(c.payroll / c.revenue);
    }
    std::printf("summary clubs: most at the cash maximum in a season %d, most below zero %d, most at either %d of %d "
                "(%.0f %%, season %d); seasons with more than a quarter at either %d of %d; payroll on revenue median "
                "%.3f (%.3f..%.3f); the median club's cash %.1f M after season 1, %.1f M after season %d, at most %.1f M\n",
                mostAtMaximum, mostBelowZero, mostEither, clubs, 100.0 * mostEither / clubs, mostEitherAt, overAQuarter, n,
                Median(payrollShare), payrollShare.empty() ? 0.0 : *std::min_element(payrollShare.begin(), payrollShare.end()),
                payrollShare.empty() ? 0.0 : *std::max_element(payrollShare.begin(), payrollShare.end()), medianCash.front(),
                medianCash.back(), n, *std::max_element(medianCash.begin(), medianCash.end()));

    // The league's shape: a window's mean of each figure against seasons 1-5.
    struct Figure {
        const char* name;
        double (*of)(const SeasonFigures&);
        bool years;  // a difference in years, not a percentage
    };
    static const Figure kFigures[] = {
        {"runs", [](const SeasonFigures& f) { return f.runs / std::max(1.0, f.games); }, false},
        {"avg", [](const SeasonFigures& f) { return f.atBats ? f.hits / f.atBats : 0; }, false},
        {"hr", [](const SeasonFigures& f) { return f.homeRuns / std::max(1.0, f.games); }, false},
        {"2b", [](const SeasonFigures& f) { return f.doubles / std::max(1.0, f.games); }, false},
        {"era", [](const SeasonFigures& f) { return f.innings ? 9 * f.earnedRuns / f.innings : 0; }, false},
        {"k", [](const SeasonFigures& f) { return f.strikeouts / std::max(1.0, f.games); }, false},
        {"bb", [](const SeasonFigures& f) { return f.walks / std::max(1.0, f.games); }, false},
        {"sb", [](const SeasonFigures& f) { return f.steals / std::max(1.0, f.games); }, false},
        {"e", [](const SeasonFigures& f) { return f.errors / std::max(1.0, f.games); }, false},
        {"sdBatAvg", [](const SeasonFigures& f) { return f.sdBatAvg; }, false},
        {"sdPitAvg", [](const SeasonFigures& f) { return f.sdPitAvg; }, false},
        {"sdPitEra", [](const SeasonFigures& f) { return f.sdPitEra; }, false},
        {"sdWins", [](const SeasonFigures& f) { return f.sdWins; }, false},
        {"ageBat", [](const SeasonFigures& f) { return f.ageBatters; }, true},
        {"agePit", [](const SeasonFigures& f) { return f.agePitchers; }, true},
    };
    auto windowMean = [&](const Figure& figure, int first) {
        double sum = 0;
        for (int s = first; s < first + 5; ++s) sum += figure.of(seasons[s - 1].figures);
        return sum / 5;
    };
    std::vector<int> windows;
    if (n >= 20) windows.push_back(16);
    if (n >= 10 && n - 4 != 16) windows.push_back(n - 4);
    for (int first : windows) {
        std::string shape;
        for (const Figure& figure : kFigures) {
            const double early = windowMean(figure, 1), late = windowMean(figure, first);
            char part[48];
            if (figure.years)
                std::snprintf(part, sizeof part, " %s %+.2f y", figure.name, late - early);
            else
                std::snprintf(part, sizeof part, " %s %+.1f %%", figure.name, early ? 100 * (late / early - 1) : 0.0);
            shape += part;
        }
        std::printf("summary shape seasons %d-%d against 1-5:%s\n", first, first + 4, shape.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool dynasty = argc > 1 && std::string(argv[1]) == "--dynasty";
    if (dynasty) {
        --argc;
        ++argv;
    }
    const int seasons = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 2000u;

    // TMPDIR may put the league folder in memory: a long dynasty then waits
    // on no disk, and plays the same.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/trebane-season-bench-XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    if (!made) return 1;
    const std::string folder = made;
    std::filesystem::current_path(folder);
    g_appFolder = CString(folder.c_str()) + "\\";
    if (!CopyProgramFiles()) return 1;
    if (dynasty) std::printf("league folder %s\n", folder.c_str());

    CHeadlessBackend backend;
    if (!OpenHeadlessDisplay(backend)) {
        std::fprintf(stderr, "season_bench: no headless display\n");
        return 1;
    }
    CLeaguePlan plan;  // the default league, ZOD2000.LG, as the program stages it
    plan.scheduleGames = 162;
    if (!BuildLeague(plan)) return 1;
    g_leagueFolder = plan.folder;
    ReadLeague();
    g_builtMen = g_allPlayers.GetSize();
    PastCounts pastAsBuilt;
    if (dynasty) std::printf("league as built: %s\n%s\n", ClubFigures().c_str(), PastFigures(&pastAsBuilt).c_str());
    int inducted = 0;
    std::vector<DynastySeason> dynastySeasons;
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_noticeInjuries = 0;
    g_league->m_noticeTradeOffers = 0;
    CrtSrand(seed);

    std::vector<double> perSeason, perDay, cpuPerSeason, writtenPerSeason, toDiskPerSeason, journalPeaks,
        readyPerSeason, movePerSeason, moveCpuPerSeason;
    CSeasonDriver driver;
    for (int s = 1; s <= seasons; ++s) {
        const int players = g_allPlayers.GetSize();
        TakeJournalSizes();
        const WrittenBytes writtenBefore = ReadWrittenBytes();
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const double readyStart = ReadyWaitSeconds();
        const bool regular = driver.PlayRegularSeason();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const double ready = ReadyWaitSeconds() - readyStart;
        const int days = driver.m_daysSimulated;
        const SeasonFigures figures = dynasty ? TakeSeasonFigures() : SeasonFigures();
        DynastySeason season;
        season.figures = figures;
        const std::string leaders = dynasty ? LeaderFigures(162, &season.leaders) : std::string();
        ClearGameNotes();
        const bool post = regular && driver.PlayPostseason();
        // The season's writes and largest journal: the regular season and
        // the postseason, as Sim Season makes them.
        const WrittenBytes writtenAfter = ReadWrittenBytes();
        const double written = (writtenAfter.handed - writtenBefore.handed) / 1e6;
        const double toDisk = (writtenAfter.toDisk - writtenBefore.toDisk) / 1e6;
        const double journal = static_cast<double>(TakeJournalSizes().journal) / 1e6;
        std::printf("season %d (%d): regular season %.3f s (%.3f s of processor time) over %d days (%.4f s a day), champion %d, %d players%s\n",
                    s, g_league->m_year, seconds, cpu, days, days ? seconds / days : 0.0, g_league->m_championTeam,
                    players, post ? "" : "  [did not finish]");
        std::printf("season %d: %.1f MB written (%.1f MB of it to the disk), largest journal %.2f MB, %.3f s waiting for a processor\n",
                    s, written, toDisk, journal, ready);
        readyPerSeason.push_back(ready);
        writtenPerSeason.push_back(written);
        toDiskPerSeason.push_back(toDisk);
        journalPeaks.push_back(journal);
        PrintRosterCounts(s, "after the postseason");
        std::fflush(stdout);
        perSeason.push_back(seconds);
        cpuPerSeason.push_back(cpu);
        if (days > 0) perDay.push_back(seconds / days);
        if (!post) break;
        const std::string afterSeason = dynasty ? ReadCopyAsStartup() : std::string();
        if (s < seasons || dynasty) {
            const auto moveStart = std::chrono::steady_clock::now();
            const std::clock_t moveCpuStart = std::clock();
            const int retiredBefore = dynasty ? ReadRetiredCount() : 0;
            driver.ProceedToNextSeason();
            const int inductedBefore = inducted;
            if (dynasty) std::printf("season %d %s\n", s, HallFigures(retiredBefore, inducted, season.byMark).c_str());
            season.inducted = inducted - inductedBefore;
            movePerSeason.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - moveStart).count());
            moveCpuPerSeason.push_back(static_cast<double>(std::clock() - moveCpuStart) / CLOCKS_PER_SEC);
            std::printf("season %d: the move to the next season %.3f s (%.3f s of processor time)\n", s,
                        movePerSeason.back(), moveCpuPerSeason.back());
            driver.RunFreeAgency();
            driver.RunRookieDraft();
            PrintRosterCounts(s, "after the draft");
        }
        if (dynasty) {
            const SeasonFigures& f = figures;
            const double games = std::max(1.0, f.games);
            std::printf("league %d (%d): rg %.3f avg %.4f hr %.3f 2b %.3f (rated %.1f best %.0f allowed %.1f) era %.3f k %.3f bb %.3f sb %.3f e %.3f  "
                        "spd %.3f stl %.3f carm %.3f oarm %.3f hold %.3f  sdBatAvg %.4f sdPitAvg %.4f sdPitEra %.3f sdWins %.2f  age reg %.2f/%.2f AAA %.2f AA %.2f A %.2f  %s  read %s/%s\n",
                        s, g_league->m_year - 1, f.runs / games, f.atBats ? f.hits / f.atBats : 0, f.homeRuns / games,
                        f.doubles / games, f.doublesRated, f.doublesRatedBest, f.doublesAllowedRated,
                        f.innings ? 9 * f.earnedRuns / f.innings : 0, f.strikeouts / games, f.walks / games, f.steals / games,
                        f.errors / games, f.speed, f.stealing, f.catcherArm, f.outfieldArm, f.hold, f.sdBatAvg, f.sdPitAvg, f.sdPitEra, f.sdWins, f.ageBatters, f.agePitchers, f.ageLevel[0],
                        f.ageLevel[1], f.ageLevel[2], ClubFigures(&season.clubs).c_str(), afterSeason.c_str(), ReadCopyAsStartup().c_str());
            std::printf("season %d %s\n", s, leaders.c_str());
            dynastySeasons.push_back(season);
            std::fflush(stdout);
        }
    }
    if (dynasty) PrintDynastySummary(pastAsBuilt, dynastySeasons, seed);
    Summary("seconds per regular season", perSeason);
    Summary("seconds per simulated day", perDay);
    Summary("processor seconds per regular season", cpuPerSeason);
    Summary("seconds waiting for a processor per regular season", readyPerSeason);
    Summary("seconds per move to the next season", movePerSeason);
    Summary("processor seconds per move to the next season", moveCpuPerSeason);
    Summary("MB written per season", writtenPerSeason);
    Summary("MB to the disk per season", toDiskPerSeason);
    Summary("largest journal per season (MB)", journalPeaks);

    {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) std::printf("peak resident memory: %.1f MB\n", std::atof(line.c_str() + 6) / 1024.0);
    }
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    delete g_league;
    g_league = nullptr;
    std::error_code ignored;
    std::filesystem::current_path("/tmp");
    if (!dynasty) std::filesystem::remove_all(folder, ignored);
    return 0;
}
