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
// A starter who has finished his share lasts at most so many innings less
// than his duration: his unfinished starts' innings leave out his long
// relief, which the database does not tell apart.
constexpr double kMostInningsShorter = 1.5;

// A day of so many pitches or fewer tires no starter.
constexpr int kLightDay = 50;
// The slots of a rotation.
constexpr size_t kRotationSlots = 5;

// A disaster: an ERA this many times his club's over at least so many innings.
constexpr double kDisasterEra = 2;
constexpr int kDisasterInnings = 10;
// A whole game's times at the plate for a man low in the order: a man of so
// many a game started his games.
constexpr double kWholeGameTimesUp = 3.8;

// A reliever has had his innings at twice his real share, and a few more so
// that one outing early in the season does not use up a small share; a man
// of many real innings at 1.4 times them and thirty, which is less, so that
// the innings of a bullpen short of its real men go round it.
constexpr double kShareOfRealInnings = 2;
constexpr int kSpareInnings = 3;
constexpr double kShareOfManyInnings = 1.4;
constexpr double kInningsBeyondMany = 30;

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
    const int stamina = std::clamp<int>(pitcher->m_starterStamina, 0, 5);
    if (LeftToFinish(pitcher)) return RoundHalfUp(kPitchesPerLongInning * (9 - kRatedInnings[stamina]));
    if (!HasFinishedHisShare(pitcher)) return 0;
    // His duration is his real innings a start, his finished starts among
    // them; the starts he did not finish were shorter, often much.
    const CSeasonPitching& real = pitcher->m_referencePitching;
    const int starts = real.m_gamesStarted, complete = real.m_completeGames;
    const double perStart = real.m_reserved216;
    if (complete == 0 || starts <= complete || perStart <= 0) return 0;
    const double unfinished = (starts * perStart - 9.0 * complete) / (starts - complete);
    return -RoundHalfUp(kPitchesPerLongInning * std::clamp(kRatedInnings[stamina] - unfinished, 0.0, kMostInningsShorter));
}

bool HasHadHisInnings(const CPlayer* pitcher, const CTeam* team) {
    if (!ReplayLeague() || !pitcher->m_isPitcher) return false;
    const CSeasonPitching& pitched = pitcher->m_seasonPitching;
    if (pitched.m_innings >= kDisasterInnings && team->m_era > 0 && pitched.m_era >= kDisasterEra * team->m_era) return true;
    // A club of no games yet, the all-star teams among them, gives no share.
    const int games = g_league->m_gamesPerSeason;
    if (games <= 0 || team->m_gamesPlayed == 0) return false;
    const double real = ClubInnings(pitcher);
    const double season = std::min(kShareOfRealInnings * real, kShareOfManyInnings * real + kInningsBeyondMany);
    return pitched.m_innings > season * team->m_gamesPlayed / games + kSpareInnings;
}

bool BullpenHasHadItsInnings(const CTeam* team) {
    if (!ReplayLeague()) return false;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        if (p->m_isPitcher && CTeam::IsNotInRotation(team, p->m_id) && !HasHadHisInnings(p, team)) return false;
    }
    return true;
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

int ClubAtBats(const CPlayer* p) {
    if (!ReplayLeague()) return 0;
    return p->HasClubSeason() ? p->m_clubAtBats : p->m_referenceBatting.m_atBats;
}

int ClubStarts(const CPlayer* p) {
    if (!ReplayLeague()) return 0;
    return p->HasClubSeason() ? p->m_clubStarts : p->m_referencePitching.m_gamesStarted;
}

int ClubInnings(const CPlayer* p) {
    if (!ReplayLeague()) return 0;
    return p->HasClubSeason() ? p->m_clubInnings : p->m_referencePitching.m_innings;
}

int ClubReliefGames(const CPlayer* p) {
    if (!ReplayLeague() || !p->m_isPitcher) return 0;
    if (!p->HasClubSeason()) return std::max(0, p->m_referencePitching.m_games - p->m_referencePitching.m_gamesStarted);
    return std::max(0, p->m_clubGames - p->m_clubStarts);
}

double RealTimesUpAGame(const CPlayer* p) {
    if (!ReplayLeague()) return 0;
    const CSeasonBatting& real = p->m_referenceBatting;
    const int games = p->HasClubSeason() ? p->m_clubGames : real.m_games;
    if (games <= 0 || real.m_atBats <= 0) return 0;
    // His walks and the rest with the club in the share of his season's.
    const double timesUpAnAtBat = std::max<double>(real.m_plateAppearances, real.m_atBats) / real.m_atBats;
    return ClubAtBats(p) * timesUpAnAtBat / games;
}

std::vector<CPlayer*> RealRotation(const CPlayerArray& pitchers) {
    std::vector<CPlayer*> rotation;
    if (!ReplayLeague()) return rotation;
    for (int i = 0; i < pitchers.GetSize(); ++i) {
        CPlayer* p = pitchers[i];
        if (p->m_isPitcher && p->m_gameStatus != CPlayer::STATUS_INJURED && ClubStarts(p) > 0) rotation.push_back(p);
    }
    std::stable_sort(rotation.begin(), rotation.end(),
                     [](const CPlayer* a, const CPlayer* b) { return ClubStarts(a) > ClubStarts(b); });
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
    return games > 0 && 4 * ClubStarts(p) > games && CanGoOnHisThirdDay(p);
}

// How far behind his real share of the starts he is: his real starts with
// the club over his starts this season and a half (the divisors that share
// seats in proportion), so that the man of the most real starts goes first.
double StartsDue(const CPlayer* p) { return ClubStarts(p) / (p->m_seasonPitching.m_gamesStarted + 0.5); }

// The starts of others his share may take on: a few beyond his real
// season's, for which he was rested. An ace of a club whose men of starts
// left it does not start every fourth day for them.
constexpr int kStartsBeyondHisSeason = 3;
bool HasStartsLeft(const CPlayer* p) {
    return p->m_seasonPitching.m_gamesStarted < p->m_referencePitching.m_gamesStarted + kStartsBeyondHisSeason;
}

}  // namespace

CPlayer* RealShareStarter(CTeam* team) {
    if (!ReplayLeague()) return nullptr;
    CPlayer* chosen = nullptr;
    auto consider = [&](CPlayer* p, bool can) {
        if (p && p->m_isPitcher && ClubStarts(p) > 0 && can && (!chosen || StartsDue(p) > StartsDue(chosen))) chosen = p;
    };
    const CPlayerArray& roster = team->m_roster;
    for (int i = 0; i < roster.GetSize(); ++i) consider(roster[i], RestedToStart(roster[i]) && HasStartsLeft(roster[i]));
    if (chosen) return chosen;
    // A starter who can go on his third day can start before a spare arm.
    const int size = std::min<int>(team->m_rotationSize, kRotationSlots);
    for (int slot = 0; slot < size; ++slot) {
        CPlayer* p = team->m_pitchingStaff[slot] ? team->FindPlayer(team->m_pitchingStaff[slot]) : nullptr;
        if (p) consider(p, CanGoOnHisThirdDay(p) && HasStartsLeft(p));
    }
    if (chosen) return chosen;
    // Then the men of real starts rested, their real season's starts made.
    for (int i = 0; i < roster.GetSize(); ++i) consider(roster[i], RestedToStart(roster[i]));
    if (chosen) return chosen;
    // Then any rested pitcher, by his value to the club.
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p->m_isPitcher && RestedToStart(p) && (!chosen || p->m_valueRatings[0] > chosen->m_valueRatings[0])) chosen = p;
    }
    return chosen;
}

void RealPositionWeights(const CPlayer* batter, double weights[11]) {
    for (int position = 0; position <= 10; ++position) weights[position] = 0;
    if (!ReplayLeague()) return;
    // A game he came into late, to run, to bat once or to field an inning,
    // is no start: his games count as starts by his times at the plate a
    // game against a whole game's. A regular's games are his starts; a
    // defensive replacement's, a few of them.
    const double starts = std::min(1.0, RealTimesUpAGame(batter) / kWholeGameTimesUp);
    if (batter->HasClubSeason()) {
        const uint8_t* games = batter->m_clubPositionGames;
        for (int position = 2; position <= 9; ++position) weights[position] = starts * games[position];
        for (int spot = 7; spot <= 9; ++spot) weights[spot] += starts * games[0] / 3.0;
        weights[10] = starts * games[10];
        return;
    }
    // His whole season: where the database kept one line for the whole
    // outfield, with no line of left or right field, its games go a third
    // to each spot.
    const CFieldingLine* lines = batter->m_referenceFielding;
    int fielded = 0;
    for (int position = 1; position <= 9; ++position) fielded += lines[position].m_games;
    for (int position = 2; position <= 6; ++position) weights[position] = starts * lines[position].m_games;
    if (lines[7].m_games + lines[9].m_games > 0)
        for (int spot = 7; spot <= 9; ++spot) weights[spot] = starts * lines[spot].m_games;
    else
        for (int spot = 7; spot <= 9; ++spot) weights[spot] = starts * lines[8].m_games / 3.0;
    weights[10] = starts * std::max(0, batter->m_referenceBatting.m_games - fielded);
}

void RealPositionShares(const CPlayer* const men[], int count, bool withDh, CPositionShares out[]) {
    const int last = withDh ? 10 : 9;
    auto shares = [out](int i) -> double* { return out[i].at; };
    for (int i = 0; i < count; ++i) {
        RealPositionWeights(men[i], shares(i));
        for (int position = last + 1; position <= 10; ++position) shares(i)[position] = 0;
    }
    // Each position's games shared by the weights of the men on hand, then
    // each man held to every game at most, in turns until both hold: the
    // share a man leaves goes to the others at the position by theirs.
    constexpr int kTurns = 40;
    for (int turn = 0; turn < kTurns; ++turn) {
        for (int position = 2; position <= last; ++position) {
            double all = 0;
            for (int i = 0; i < count; ++i) all += shares(i)[position];
            if (all > 0)
                for (int i = 0; i < count; ++i) shares(i)[position] /= all;
        }
        for (int i = 0; i < count; ++i) {
            double all = 0;
            for (int position = 2; position <= last; ++position) all += shares(i)[position];
            if (all > 1)
                for (int position = 2; position <= last; ++position) shares(i)[position] /= all;
        }
    }
}

void SpellingChances(const double shares[], int count, int chances[]) {
    // Each in his turn takes the games the men before him did not.
    double taken = 0;
    for (int k = 0; k < count; ++k) {
        chances[k] = taken < 1 ? std::clamp(RoundHalfUp(100 * shares[k] / (1 - taken)), 0, 100) : 0;
        taken += shares[k];
    }
}

namespace {

// His starts this season at a position 2..9, or as the designated hitter
// (10): the starts at bat not in the field.
int StartsAt(const CPlayer* p, int position) {
    if (position <= 9) return p->m_seasonFielding[position].m_gamesStarted;
    int fielded = 0;
    for (int k = 1; k <= 9; ++k) fielded += p->m_seasonFielding[k].m_gamesStarted;
    return std::max(0, p->m_seasonBatting.m_gamesStarted - fielded);
}

}  // namespace

bool ChooseRealStarters(CTeam* team, bool withDh) {
    if (!ReplayLeague()) return false;
    std::vector<CPlayer*> men;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p && !p->m_isPitcher && p->m_gameStatus != CPlayer::STATUS_INJURED) men.push_back(p);
    }
    const int count = static_cast<int>(men.size());
    std::vector<CPositionShares> shares(count);
    RealPositionShares(men.data(), count, withDh, shares.data());
    const int last = withDh ? 10 : 9;
    const double games = team->m_gamesPlayed + 1.0;
    struct Claim {
        double due, share;
        int man, position;
    };
    std::vector<Claim> claims;
    for (int i = 0; i < count; ++i)
        for (int position = 2; position <= last; ++position) {
            const double share = shares[i].at[position];
            if (share > 0 && (position == 10 || men[i]->m_positionRatings[position] > 0))
                claims.push_back({share * games - StartsAt(men[i], position), share, i, position});
        }
    std::stable_sort(claims.begin(), claims.end(), [](const Claim& a, const Claim& b) {
        return a.due != b.due ? a.due > b.due : a.share > b.share;
    });
    CPlayer* at[11] = {};
    std::vector<char> placed(count, 0);
    for (const Claim& c : claims)
        if (!at[c.position] && !placed[c.man]) at[c.position] = men[c.man], placed[c.man] = 1;
    auto isFree = [&](const CPlayer* p) {
        const auto found = std::find(men.begin(), men.end(), p);
        return found != men.end() && !placed[found - men.begin()];
    };
    auto take = [&](int position, CPlayer* p) {
        at[position] = p;
        placed[std::find(men.begin(), men.end(), p) - men.begin()] = 1;
    };
    // The spots of the order, and the positions nobody on hand played.
    CBattingOrderEntry* order = team->m_battingOrder;
    for (int spot = 0; spot < 9; ++spot) {
        const int position = order[spot].m_position;
        if (position < 2 || position > last || at[position]) continue;
        CPlayer* regular = order[spot].m_playerId ? team->FindPlayer(order[spot].m_playerId) : nullptr;
        if (regular && isFree(regular)) {
            take(position, regular);
            continue;
        }
        for (CPlayer* p : men)
            if (isFree(p) && (position == 10 || p->m_positionRatings[position] > 0)) {
                take(position, p);
                break;
            }
        if (at[position]) continue;
        for (CPlayer* p : men)
            if (isFree(p)) {
                take(position, p);
                break;
            }
    }
    // The day's men in the order of their real at-bats a game; the spot
    // left for the pitcher stays last.
    std::vector<CBattingOrderEntry> batting;
    for (int spot = 0; spot < 9; ++spot) {
        const int position = order[spot].m_position;
        if (position >= 2 && position <= last && at[position])
            batting.push_back({static_cast<uint16_t>(at[position]->m_id), static_cast<uint8_t>(position), 0});
    }
    std::stable_sort(batting.begin(), batting.end(), [&](const CBattingOrderEntry& a, const CBattingOrderEntry& b) {
        return RealTimesUpAGame(at[a.m_position]) > RealTimesUpAGame(at[b.m_position]);
    });
    for (int spot = 0; spot < 9; ++spot)
        order[spot] = spot < static_cast<int>(batting.size()) ? batting[spot] : CBattingOrderEntry{};
    return true;
}
