#include "data/FieldingJudge.h"

#include <algorithm>

#include "data/League.h"
#include "data/Player.h"

void CCatcherReading::Learn() {
    long long chances = 0, games = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CFieldingLine& line = g_allPlayers[i]->m_referenceFielding[2];
        chances += line.m_totalChances;
        games += line.m_games;
    }
    if (games > 0) m_chancesAGame = static_cast<double>(chances) / games;
    long long attempts = 0, catcherGames = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CFieldingLine& played = g_allPlayers[i]->m_seasonFielding[2];
        attempts += played.m_stealAttempts;
        catcherGames += played.m_games;
    }
    if (catcherGames >= kCatcherGamesToLearn)
        m_checksAGame = static_cast<double>(attempts) / catcherGames + kCatcherBallsAGame;
}

double CCatcherReading::Played(double pct, double chancesAGame) const {
    if (m_checksAGame <= 0 || chancesAGame <= 0 || pct <= 0 || pct >= 1) return pct;
    return std::clamp(1.045 - (1 - pct) * chancesAGame / m_checksAGame, 0.0, 1.045);
}

// The game charges an error in the infield and on the mound on d of a
// thousand of the plays that reach its error check, d = 1029 - 1000 f at a
// percentage f (1024 - 1000 f at second base, 1.6 times it at first). Those
// plays are only part of a position's chances: the balls caught in the air,
// the throws taken and the pivots never reach it. So a position errs on
// r (1 + added - f) of its chances, r the share the check sees (times 1.6 at
// first), and a man of f = 1 - added r / (1 - r) alone errs as his
// percentage says: one below errs too seldom, and the gap grows with his
// errors, so that an era that fielded worse would err far less than it did.
// The shares are those the game's own seasons show: errors over chances over
// (1 + added - f), the same within a few hundredths in leagues of .920 and
// of .960 shortstops.
double PlayedFieldingPct(double pct, int position, bool sureHands) {
    static const double kShareChecked[7] = {0, .55, 0, .20, .45, .66, .52};
    if (position != 1 && (position < 3 || position > 6)) return pct;
    if (pct <= 0 || (pct >= 1 && !sureHands)) return pct;
    const double added = position == 4 ? .024 : .029;
    return std::clamp(1 + added - (1 - std::min(pct, 1.0)) / kShareChecked[position], 0.0, sureHands ? 1 + added : 1.0);
}

double ScaledFieldingPct(double pct, int position, double scale) {
    // A scale the league file does not hold as one (0 before the first move
    // that sets it, or damaged bytes) leaves the percentage as it stands.
    if (!(scale >= CLeague::kLeastErrorScale && scale <= CLeague::kMostErrorScale) || scale == 1) return pct;
    const double mark = position == 2 ? 1.045 : position == 4 ? 1.024 : position >= 7 ? 1.0 : 1.029;
    return mark - scale * (mark - pct);
}
