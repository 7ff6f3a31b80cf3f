#pragma once

// How a replayed season used each man against his real year, as the
// measure of real seasons judges it: the men each check finds past a limit
// are the men its lines name, and the check holds when there are none, so
// that the table of checks and the lines above it cannot tell two stories.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// One man's year, real (all his lines of the year) against played.
struct UsageLine {
    std::string who;  // his name and club as the lines show them
    int club = 0;     // his club at the end, as the measure numbers them
    bool pitcher = false;
    int realGames = 0, realStarts = 0, realAtBats = 0;  // pitching games, starts, at-bats
    int games = 0, starts = 0, atBats = 0;
};

// The limits of the checks.
constexpr int kStartsPastTheYear = 3;
constexpr double kShareOfTheYearsGames = 2;
constexpr int kGamesPastTheYear = 10;
constexpr double kShareOfTheYearsAtBats = 1.25;
constexpr int kAtBatsPastTheYear = 50;
constexpr int kAtBatsPastAFewReal = 200;  // for a man of fewer than kFewRealAtBats
constexpr int kFewRealAtBats = 100;
constexpr double kCompleteShareWithin = 10;  // per cent of the real share

// The most at-bats a man may have against his real ones of the year.
inline double MostAtBatsFor(int realAtBats) {
    return kShareOfTheYearsAtBats * realAtBats + (realAtBats < kFewRealAtBats ? kAtBatsPastAFewReal : kAtBatsPastTheYear);
}

// One check of the usage: its words and the men past its limit, each with
// his real and played figure.
struct UsageCheck {
    std::string what;
    std::vector<std::string> men;
    std::vector<int> clubs;  // of each man
    bool Holds() const { return men.empty(); }
};

struct UsageChecks {
    UsageCheck gamesTwice{"no pitcher in more than 2 x his real games of the year + 10", {}, {}};
    UsageCheck gamesAboveMost{"no pitcher above the year's real most games", {}, {}};
    UsageCheck startsBeyond{"nobody more than 3 starts beyond his real ones of the year", {}, {}};
    UsageCheck atBatsBeyond{"no man above 1.25 x his real AB of the year + 50 (200 under 100)", {}, {}};
    UsageCheck completeShare{"complete-game share within 10 % of the real", {}, {}};
    double completePlayed = 0, completeReal = 0;  // the shares
    const UsageCheck* begin() const { return &gamesTwice; }
    const UsageCheck* end() const { return &completeShare + 1; }
};

// The checks of a season's men, the year's real most games of one pitcher,
// and the league's complete games and starts, real and played.
inline UsageChecks CheckUsage(const std::vector<UsageLine>& men, int realMostGames, long long realComplete,
                              long long realStarts, long long complete, long long starts) {
    UsageChecks checks;
    auto past = [](UsageCheck& check, const UsageLine& m, const char* what, int real, int played) {
        check.men.push_back(m.who + " " + what + " " + std::to_string(real) + "/" + std::to_string(played));
        check.clubs.push_back(m.club);
    };
    for (const UsageLine& m : men) {
        if (m.pitcher && m.games > kShareOfTheYearsGames * m.realGames + kGamesPastTheYear)
            past(checks.gamesTwice, m, "G", m.realGames, m.games);
        if (m.pitcher && m.games > realMostGames) past(checks.gamesAboveMost, m, "G", m.realGames, m.games);
        if (m.starts > m.realStarts + kStartsPastTheYear) past(checks.startsBeyond, m, "GS", m.realStarts, m.starts);
        if (m.atBats > MostAtBatsFor(m.realAtBats)) past(checks.atBatsBeyond, m, "AB", m.realAtBats, m.atBats);
    }
    checks.completeReal = realStarts ? 1.0 * realComplete / realStarts : 0;
    checks.completePlayed = starts ? 1.0 * complete / starts : 0;
    const double change = checks.completeReal ? 100 * (checks.completePlayed / checks.completeReal - 1) : 0;
    if (std::abs(change) > kCompleteShareWithin) {
        char text[80];
        snprintf(text, sizeof text, "complete games %lld of %lld starts, real %lld of %lld (%+.1f %%)", complete,
                 starts, realComplete, realStarts, change);
        checks.completeShare.men.push_back(text);
        checks.completeShare.clubs.push_back(0);
    }
    return checks;
}

// The lines of each check: the men past its limit, or none.
inline std::string UsageLines(const UsageChecks& checks) {
    std::string text;
    for (const UsageCheck& c : checks) {
        text += "    past: " + c.what + " (real/played):";
        if (c.men.empty()) text += " none";
        for (const std::string& m : c.men) text += "\n      " + m;
        text += "\n";
    }
    return text;
}
