#include "game/RealWorkload.h"

#include <algorithm>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "ui/helpers/Helpers.h"

namespace {

bool ReplayLeague() { return g_league && g_league->m_replayMode; }

// The innings a start lasts at most at each starter duration, by the bands
// his real innings a start rate him in: the limit of a duration's pitches.
constexpr double kRatedInnings[6] = {4.5, 5.0, 5.5, 6.5, 7.3, 7.3};
// A starter left to finish has to last a whole game, not his average start:
// so many pitches for each inning of it beyond his duration's.
constexpr double kPitchesPerLongInning = 25;

// A day of so many pitches or fewer tires no starter.
constexpr int kLightDay = 50;
// The slots of a rotation.
constexpr size_t kRotationSlots = 5;

// A disaster: an ERA this many times his club's over at least so many innings.
constexpr double kDisasterEra = 2;
constexpr int kDisasterInnings = 10;
// A reliever has had his innings at twice his real share, and a few more so
// that one outing early in the season does not use up a small share.
constexpr double kShareOfRealInnings = 2;
constexpr int kSpareInnings = 3;

}  // namespace

bool LeftToFinish(const CPlayer* pitcher) {
    if (!ReplayLeague() || !pitcher->m_isPitcher) return false;
    const CSeasonPitching& real = pitcher->m_referencePitching;
    const CSeasonPitching& season = pitcher->m_seasonPitching;
    if (real.m_gamesStarted == 0 || real.m_completeGames == 0) return false;
    // His finished starts against his real share of his starts, this one
    // counted: complete / starts < real complete / real starts.
    const int starts = std::max<int>(season.m_gamesStarted, 1);
    return season.m_completeGames * real.m_gamesStarted < real.m_completeGames * starts;
}

bool HasFinishedHisShare(const CPlayer* pitcher) {
    if (!ReplayLeague() || !pitcher->m_isPitcher || pitcher->m_referencePitching.m_gamesStarted == 0) return false;
    return !LeftToFinish(pitcher);
}

int PitchesForHisInnings(const CPlayer* pitcher) {
    if (!LeftToFinish(pitcher)) return 0;
    const int stamina = std::clamp<int>(pitcher->m_starterStamina, 0, 5);
    return RoundHalfUp(kPitchesPerLongInning * (9 - kRatedInnings[stamina]));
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

std::vector<CPlayer*> RealRotation(const CPlayerArray& pitchers) {
    std::vector<CPlayer*> rotation;
    if (!ReplayLeague()) return rotation;
    for (int i = 0; i < pitchers.GetSize(); ++i) {
        CPlayer* p = pitchers[i];
        if (p->m_isPitcher && p->m_gameStatus != CPlayer::STATUS_INJURED && p->m_referencePitching.m_gamesStarted > 0)
            rotation.push_back(p);
    }
    std::stable_sort(rotation.begin(), rotation.end(), [](const CPlayer* a, const CPlayer* b) {
        return a->m_referencePitching.m_gamesStarted > b->m_referencePitching.m_gamesStarted;
    });
    if (rotation.size() > kRotationSlots) rotation.resize(kRotationSlots);
    return rotation;
}

namespace {

// Tired only by a start three days back: he can go on his third day.
bool CanGoOnHisThirdDay(const CPlayer* p) {
    const uint8_t* window = p->m_recentPitchCounts;
    return p->m_gameStatus == CPlayer::STATUS_TIRED && !p->m_dayToDay && window[3] <= kLightDay && window[4] <= kLightDay;
}

// Rested to start: neither hurt nor tired, nor in today's game already. A
// man who started more than a quarter of his club's real games went out
// again on his third day, as the aces of the dead-ball years did.
bool RestedToStart(const CPlayer* p) {
    if (p->m_gameStatus == CPlayer::STATUS_AVAILABLE) return true;
    const int games = g_league->m_gamesPerSeason;
    return games > 0 && 4 * p->m_referencePitching.m_gamesStarted > games && CanGoOnHisThirdDay(p);
}

// How far behind his real share of the starts he is: his real starts over
// his starts this season and a half (the divisors that share seats in
// proportion), so that the man of the most real starts goes first.
double StartsDue(const CPlayer* p) {
    return p->m_referencePitching.m_gamesStarted / (p->m_seasonPitching.m_gamesStarted + 0.5);
}

}  // namespace

CPlayer* RealShareStarter(CTeam* team) {
    if (!ReplayLeague()) return nullptr;
    const int size = std::min<int>(team->m_rotationSize, kRotationSlots);
    CPlayer* chosen = nullptr;
    auto consider = [&](CPlayer* p) {
        if (p && p->m_isPitcher && RestedToStart(p) && (!chosen || StartsDue(p) > StartsDue(chosen))) chosen = p;
    };
    auto rotation = [&](int slot) { return team->m_pitchingStaff[slot] ? team->FindPlayer(team->m_pitchingStaff[slot]) : nullptr; };
    for (int slot = 0; slot < size; ++slot) consider(rotation(slot));
    if (chosen) return chosen;
    // A starter who can go on his third day can start before a spare arm.
    for (int slot = 0; slot < size; ++slot) {
        CPlayer* p = rotation(slot);
        if (p && p->m_isPitcher && CanGoOnHisThirdDay(p) && (!chosen || StartsDue(p) > StartsDue(chosen))) chosen = p;
    }
    if (chosen) return chosen;
    // The spare arms: men of real starts first, then any rested pitcher by
    // his value to the club.
    for (int i = 0; i < team->m_roster.GetSize(); ++i)
        if (team->m_roster[i]->m_referencePitching.m_gamesStarted > 0) consider(team->m_roster[i]);
    if (chosen) return chosen;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p->m_isPitcher && RestedToStart(p) && (!chosen || p->m_valueRatings[0] > chosen->m_valueRatings[0])) chosen = p;
    }
    return chosen;
}

int RealGamesAt(const CPlayer* batter, int position, bool* pooled) {
    if (pooled) *pooled = false;
    if (!ReplayLeague() || position < 2 || position > 9) return 0;
    const CFieldingLine* lines = batter->m_referenceFielding;
    if (position < 7) return lines[position].m_games;
    // Left and right field have lines of their own only in a database that
    // tells the spots apart; the general outfield's go with centre field's.
    if (lines[7].m_games + lines[9].m_games > 0) return lines[position].m_games;
    if (pooled) *pooled = lines[8].m_games > 0;
    return lines[8].m_games;
}

void RealSpellingShares(const CPlayer* starter, const CPlayer* const spell[], int count, int position, int chances[]) {
    for (int k = 0; k < count; ++k) chances[k] = 0;
    const int games = g_league ? g_league->m_gamesPerSeason : 0;
    if (!ReplayLeague() || games <= 0 || count <= 0) return;
    // What the starter leaves, and the real games of those who spell him.
    const double left = 1 - std::min(1.0, starter ? RealGamesAt(starter, position) / static_cast<double>(games) : 0.0);
    double weights[3] = {}, all = 0;
    for (int k = 0; k < count && k < 3; ++k) {
        bool pooled = false;
        weights[k] = RealGamesAt(spell[k], position, &pooled) / (pooled ? 3.0 : 1.0);
        all += weights[k];
    }
    // Each share of the games, then the chance of each in his turn: of the
    // games the men before him did not take.
    double taken = 0;
    for (int k = 0; k < count && k < 3 && all > 0; ++k) {
        const double share = std::min(weights[k] / games, left * weights[k] / all);
        chances[k] = taken < 1 ? std::min(100, RoundHalfUp(100 * share / (1 - taken))) : 0;
        taken += share;
    }
}
