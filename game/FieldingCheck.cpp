#include "game/FieldingCheck.h"

#include <algorithm>

#include "data/League.h"
#include "data/Player.h"
#include "replay/Usage.h"

namespace {

// The line of his year that stands for a position: his own there; at an
// outfield spot without one, the line of the whole outfield, which the
// databases keep as centre field's.
const CFieldingLine* LineOfTheYear(const CPlayer& p, int position) {
    const CFieldingLine* lines = p.m_referenceFielding;
    if (lines[position].m_totalChances > 0) return &lines[position];
    if (position >= 7 && lines[8].m_totalChances > 0) return &lines[8];
    return nullptr;
}

// The three outfield spots count as one.
int Spot(int position) { return position < 7 ? position : 7; }

// His games of this season (today's among them) where his line of the year
// stands: at its own position, or at every outfield spot for the line of
// the whole outfield.
int GamesThisSeason(const CPlayer& p, int position, const CFieldingLine* line) {
    if (line == &p.m_referenceFielding[position]) return p.m_seasonFielding[position].m_games;
    return p.m_seasonFielding[7].m_games + p.m_seasonFielding[8].m_games + p.m_seasonFielding[9].m_games;
}

}  // namespace

void CFieldingCheck::Learn() {
    m_learnt = true;
    m_replay = ReplayLeague();
    if (!m_replay) return;
    long long chances[10] = {}, errors[10] = {};
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        for (int position = 1; position <= 9; ++position) {
            const CFieldingLine& line = g_allPlayers[i]->m_referenceFielding[position];
            const int spot = Spot(position);
            chances[spot] += line.m_totalChances;
            errors[spot] += line.m_errors;
        }
    for (int spot = 1; spot <= 7; ++spot)
        if (chances[spot] > 0) m_leaguePct[spot] = static_cast<double>(chances[spot] - errors[spot]) / chances[spot];
}

double CFieldingCheck::Pct(const CPlayer* fielder, int position) {
    if (!fielder || position < 1 || position > 9) return 1.0;
    const double pct = fielder->m_positionFieldingPct[position];
    if (!m_learnt) Learn();
    if (!m_replay) return pct;
    const CFieldingLine* line = LineOfTheYear(*fielder, position);
    if (!line) {
        // A man the league made (an arm of the minors) has no line of the
        // year: his percentage is the game's own.
        bool real = false;
        for (int p = 1; p <= 9; ++p) real = real || fielder->m_referenceFielding[p].m_totalChances > 0;
        if (!real) return pct;
        return PlayedFieldingPct(pct, position);
    }
    // A percentage that is not his line's was set otherwise (in the editor,
    // or by a league made before the real one was kept, which stored the
    // reading itself): it is read as it stands. A line of errors alone
    // (.000) is kept as the percentage not known, and read from the line.
    const double real = line->m_fieldingPct;
    if (pct != real && real > 0) return pct;
    // His line stands for the games it was measured in: in as many games
    // there this season he errs as it says, on whatever chances the game
    // brings him (a second baseman of the dead-ball years has more of them
    // in play than his line counts, with the same hands); in games beyond
    // them, as his league.
    const double league = m_leaguePct[Spot(position)];
    const double measured = league > 0 && GamesThisSeason(*fielder, position, line) > line->m_games ? league : real;
    return PlayedFieldingPct(measured, position);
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
double PlayedFieldingPct(double pct, int position) {
    static const double kShareChecked[7] = {0, .55, 0, .20, .45, .66, .52};
    if (position != 1 && (position < 3 || position > 6)) return pct;
    if (pct <= 0 || pct >= 1) return pct;
    const double added = position == 4 ? .024 : .029;
    return std::clamp(1 + added - (1 - pct) / kShareChecked[position], 0.0, 1.0);
}
