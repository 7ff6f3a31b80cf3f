#pragma once

#include <limits>
#include <type_traits>

#include "data/Player.h"

// Adds a signed count to an unsigned counter of a statistics line. A count
// that would take a counter below zero or past its width stops at the bound,
// so a correction can never wrap a counter around.
template <class T>
inline void AddCount(T& field, int delta) {
    if constexpr (!std::is_signed_v<T>) {
        AddSaturating(field, delta);
    } else {
        long long value = static_cast<long long>(field) + delta;
        const long long high = static_cast<long long>(std::numeric_limits<T>::max());
        const long long low = static_cast<long long>(std::numeric_limits<T>::min());
        if (value < low) value = low;
        if (value > high) value = high;
        field = static_cast<T>(value);
    }
}

// A position's fielding rate as each play there sets it from the counts: the
// chances handled cleanly, of all its chances.
inline void SetFieldingPct(CFieldingLine& f) {
    if (f.m_totalChances != 0) f.m_fieldingPct = static_cast<double>(f.m_putouts + f.m_assists) / f.m_totalChances;
}

// A catcher's share of the runners he threw out, of the steals tried
// against him, set at each try once he has thrown one out.
inline void SetThrownOutShare(CFieldingLine& f) {
    if (f.m_runnersThrownOut > 0 && f.m_stealAttempts > 0)
        f.m_caughtStealingPct = static_cast<double>(f.m_runnersThrownOut) / f.m_stealAttempts;
}

// The thirteen counts that a batting credit adds to every batting line.
struct BattingLineCounts {
    int pa, ab, h, k, tb, doubles, triples, homeRuns, rbi, bb, hbp, sh, sf;
};

inline void AddBattingCounts(CBattingLine& line, const BattingLineCounts& c) {
    AddCount(line.m_plateAppearances, c.pa);
    AddCount(line.m_atBats, c.ab);
    AddCount(line.m_hits, c.h);
    AddCount(line.m_strikeouts, c.k);
    AddCount(line.m_totalBases, c.tb);
    AddCount(line.m_doubles, c.doubles);
    AddCount(line.m_triples, c.triples);
    AddCount(line.m_homeRuns, c.homeRuns);
    AddCount(line.m_rbi, c.rbi);
    AddCount(line.m_walks, c.bb);
    AddCount(line.m_hitByPitch, c.hbp);
    AddCount(line.m_sacrificeHits, c.sh);
    AddCount(line.m_sacrificeFlies, c.sf);
}

inline void AddRunCounts(CBattingLine& line, int runs, int stolenBases, int caughtStealing) {
    AddCount(line.m_runs, runs);
    AddCount(line.m_stolenBases, stolenBases);
    AddCount(line.m_caughtStealing, caughtStealing);
}

// The counts of one pitching credit.
struct PitchingCounts {
    int bf, ab, outs, h, singles, doubles, triples, homeRuns, runs, earnedRuns, bb, k, hbp, wildPitches, balks;
};

// Adds outs to a whole-innings and thirds pair, carrying three thirds into an
// inning. Negative outs are not used.
template <class W, class T>
inline void AddOuts(W& innings, T& thirds, int outs) {
    int total = static_cast<int>(thirds) + outs;
    while (total >= 3) {
        AddCount(innings, 1);
        total -= 3;
    }
    if (total < 0) total = 0;
    thirds = static_cast<T>(total);
}

inline void AddPitchingCounts(CPitchingLine& line, const PitchingCounts& c, bool withOuts) {
    AddCount(line.m_battersFaced, c.bf);
    AddCount(line.m_atBatsAgainst, c.ab);
    AddCount(line.m_hits, c.h);
    AddCount(line.m_doubles, c.doubles);
    AddCount(line.m_triples, c.triples);
    AddCount(line.m_homeRuns, c.homeRuns);
    AddCount(line.m_runs, c.runs);
    AddCount(line.m_earnedRuns, c.earnedRuns);
    AddCount(line.m_walks, c.bb);
    AddCount(line.m_strikeouts, c.k);
    AddCount(line.m_hitBatsmen, c.hbp);
    AddCount(line.m_wildPitches, c.wildPitches);
    AddCount(line.m_balks, c.balks);
    if (withOuts) AddOuts(line.m_innings, line.m_thirds, c.outs);
}
