#include "game/RealWorkload.h"

#include <algorithm>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "ui/helpers/Helpers.h"

namespace {

bool ReplayLeague() { return g_league && g_league->m_replayMode; }

// The innings per start above which every starter has the longest duration.
constexpr double kLongestRatedStart = 7.3;
// A finisher's limit has to last through the long games he finished, not the
// average one: so many pitches for each inning of his starts beyond the
// longest rated start.
constexpr double kPitchesPerLongInning = 25;

// A finisher goes out again on his fourth day: a rotation of finishers
// has at least so many turns.
constexpr int kFewestFinishersTurns = 4;

// A disaster: an ERA this many times his club's over at least so many innings.
constexpr double kDisasterEra = 2;
constexpr int kDisasterInnings = 10;
// A reliever has had his innings at twice his real share, and a few more so
// that one outing early in the season does not use up a small share.
constexpr double kShareOfRealInnings = 2;
constexpr int kSpareInnings = 3;

}  // namespace

bool FinishesHisStarts(const CPlayer* pitcher) {
    if (!ReplayLeague() || !pitcher->m_isPitcher || !pitcher->m_realLifeRegular || pitcher->m_pitcherRole != 1)
        return false;
    const CSeasonPitching& real = pitcher->m_referencePitching;
    return real.m_gamesStarted > 0 && 2 * real.m_completeGames >= real.m_gamesStarted;
}

int PitchesForHisInnings(const CPlayer* pitcher) {
    if (!FinishesHisStarts(pitcher)) return 0;
    const double innings = std::min(pitcher->m_referencePitching.m_reserved216, 9.0);
    return innings > kLongestRatedStart ? RoundHalfUp(kPitchesPerLongInning * (innings - kLongestRatedStart)) : 0;
}

bool HasHadHisInnings(const CPlayer* pitcher, const CTeam* team) {
    if (!ReplayLeague() || !pitcher->m_isPitcher) return false;
    const CSeasonPitching& season = pitcher->m_seasonPitching;
    if (season.m_innings >= kDisasterInnings && team->m_era > 0 && season.m_era >= kDisasterEra * team->m_era) return true;
    // A club of no games yet, the all-star teams among them, gives no share.
    const int games = g_league->m_gamesPerSeason;
    if (games <= 0 || team->m_gamesPlayed == 0) return false;
    const double share = kShareOfRealInnings * pitcher->m_referencePitching.m_innings * team->m_gamesPlayed / games;
    return season.m_innings > share + kSpareInnings;
}

bool MayRelieveBetweenStarts(const CPlayer* pitcher, const CTeam* team) {
    if (!ReplayLeague() || !pitcher->m_isPitcher || pitcher->m_gameStatus != CPlayer::STATUS_AVAILABLE) return false;
    const CSeasonPitching& real = pitcher->m_referencePitching;
    if (real.m_games <= real.m_gamesStarted) return false;
    const int size = team->m_rotationSize;
    if (size <= 0 || size > 5) return false;
    // The rotation's slot after this game's starter starts the next game.
    const int next = team->m_pitchingStaff[team->m_nextStarter % size];
    if (pitcher->m_id == next) return false;
    for (int slot = 0; slot < size; ++slot)
        if (team->m_pitchingStaff[slot] == pitcher->m_id) return true;
    return false;
}

int RealRotationTurns(const CPlayerArray& pitchers) {
    if (!ReplayLeague()) return 0;
    int starts = 0, most = 0;
    for (int i = 0; i < pitchers.GetSize(); ++i) {
        const int started = pitchers[i]->m_referencePitching.m_gamesStarted;
        starts += started;
        most = std::max(most, started);
    }
    return most > 0 ? std::max(kFewestFinishersTurns, RoundHalfUp(static_cast<double>(starts) / most)) : 0;
}
