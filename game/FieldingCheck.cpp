#include "game/FieldingCheck.h"

#include <algorithm>
#include <cmath>

#include "data/League.h"
#include "data/Player.h"
#include "team/ClubManager.h"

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
    m_replay = ClubManager().JudgesFieldingByTheYearsLines();
    // A historic league played on as a career league keeps real men, and
    // the rookies of its later years come rated from their real lines.
    m_historic = m_replay || (g_league && g_league->m_madeFromTotals.m_atBats > 0);
    if (!m_historic) return;
    long long chances[10] = {}, errors[10] = {}, games[10] = {}, clubGames = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        clubGames += g_allPlayers[i]->m_referencePitching.m_gamesStarted;
        for (int position = 1; position <= 9; ++position) {
            const CFieldingLine& line = g_allPlayers[i]->m_referenceFielding[position];
            const int spot = Spot(position);
            chances[spot] += line.m_totalChances;
            errors[spot] += line.m_errors;
            games[spot] += line.m_games;
        }
    }
    for (int spot = 1; spot <= 7; ++spot)
        if (chances[spot] > 0) m_leaguePct[spot] = static_cast<double>(chances[spot] - errors[spot]) / chances[spot];
    if (games[2] > 0) m_catcherChancesAGame = static_cast<double>(chances[2]) / games[2];
    // A club game has one starter: the year's errors a club game say how
    // many of its errors came behind the play.
    long long allErrors = 0;
    for (int spot = 1; spot <= 7; ++spot) allErrors += errors[spot];
    if (m_replay && clubGames > 0 && allErrors > 0) {
        const double errorsAGame = static_cast<double>(allErrors) / clubGames;
        const double behind = kBehindThePlayAnErrorFewer * (kFumbleYearsErrorsAGame - errorsAGame);
        m_behindThePlay = std::clamp(static_cast<int>(std::lround(behind)), 0, kMostBehindThePlay);
    }
    // The plays a game checks a catcher's hands on: the steals tried
    // against him, as many as the league's season has had so far in its
    // catchers' games (an era's own: the dead-ball years ran three times as
    // often as 1961), and the balls he fields in front of the plate, about
    // one in ten games in any year.
    long long attempts = 0, catcherGames = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CFieldingLine& played = g_allPlayers[i]->m_seasonFielding[2];
        attempts += played.m_stealAttempts;
        catcherGames += played.m_games;
    }
    if (catcherGames >= kCatcherGamesToLearn)
        m_catcherChecksAGame = static_cast<double>(attempts) / catcherGames + kCatcherBallsAGame;
    // The chances a club game the replayed season has brought each spot of
    // the infield and the mound so far, against the year's.
    if (!m_replay || clubGames <= 0) return;
    long long played[10] = {}, playedClubGames = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        playedClubGames += g_allPlayers[i]->m_seasonPitching.m_gamesStarted;
        for (int position = 1; position <= 6; ++position) {
            const CFieldingLine& line = g_allPlayers[i]->m_seasonFielding[position];
            played[position] += line.m_putouts + line.m_assists + line.m_errors;
        }
    }
    if (playedClubGames < kClubGamesToLearn) return;
    for (int position : {1, 3, 4, 5, 6})
        if (chances[position] > 0 && played[position] > 0)
            m_errorsAChance[position] = std::clamp(static_cast<double>(chances[position]) * playedClubGames /
                                                       (static_cast<double>(played[position]) * clubGames),
                                                   kLeastChancesShare, 1 / kLeastChancesShare);
}

bool CFieldingCheck::RunnersHoldOnAFumble() {
    if (!m_learnt) Learn();
    return m_replay;
}

int CFieldingCheck::BehindThePlayPerThousand() {
    if (!m_learnt) Learn();
    return m_behindThePlay;
}

double CFieldingCheck::Played(double pct, int position, double chancesAGame) const {
    if (position != 2) {
        const double share = m_errorsAChance[position];
        if (share != 1 && pct > 0 && pct < 1) pct = 1 - (1 - pct) * share;
        return PlayedFieldingPct(pct, position);
    }
    // The game errs behind the plate on 1045 - 1000 f of a thousand of the
    // plays it checks there (a throw on a steal, a ball in front of the
    // plate), and on none of a catcher's other chances, the strikeouts he
    // holds most of them. Read as it stands, a .985 catcher would throw away
    // some five steals in a hundred whatever his line, half his errors in a
    // year of few steals and a smaller share of his chances in one of few
    // strikeouts. He errs on the plays checked as often a game as his line
    // does (a sure hand reads above 1, below the check's floor of errors);
    // until the season has shown how many plays a game those are, as his
    // percentage says.
    if (m_catcherChecksAGame <= 0 || chancesAGame <= 0 || pct <= 0 || pct >= 1) return pct;
    return std::clamp(1.045 - (1 - pct) * chancesAGame / m_catcherChecksAGame, 0.0, 1.045);
}

double CFieldingCheck::Pct(const CPlayer* fielder, int position) {
    if (!fielder || position < 1 || position > 9) return 1.0;
    const double pct = fielder->m_positionFieldingPct[position];
    if (!m_learnt) Learn();
    if (!m_historic) return pct;
    // Played on, a real man's percentage is his own wherever he plays: his
    // line of the year has become the season he played. A man the game made
    // (a rookie of a year past the database) holds the game's own.
    if (!m_replay) {
        const double read = fielder->m_realPercentages ? Played(pct, position, m_catcherChancesAGame) : pct;
        return g_league ? ScaledFieldingPct(read, position, g_league->m_errorScale) : read;
    }
    const CFieldingLine* line = LineOfTheYear(*fielder, position);
    if (!line) {
        // A man the league made (an arm of the minors) has no line of the
        // year: his percentage is the game's own.
        bool real = false;
        for (int p = 1; p <= 9; ++p) real = real || fielder->m_referenceFielding[p].m_totalChances > 0;
        if (!real) return pct;
        return Played(pct, position, m_catcherChancesAGame);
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
    if (league > 0 && GamesThisSeason(*fielder, position, line) > line->m_games)
        return Played(league, position, m_catcherChancesAGame);
    const double chancesAGame = line->m_games > 0 ? static_cast<double>(line->m_totalChances) / line->m_games : 0;
    return Played(real, position, chancesAGame);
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

double ScaledFieldingPct(double pct, int position, double scale) {
    // A scale the league file does not hold as one (0 before the first move
    // that sets it, or damaged bytes) leaves the percentage as it stands.
    if (!(scale >= CLeague::kLeastErrorScale && scale <= CLeague::kMostErrorScale) || scale == 1) return pct;
    const double mark = position == 2 ? 1.045 : position == 4 ? 1.024 : position >= 7 ? 1.0 : 1.029;
    return mark - scale * (mark - pct);
}
