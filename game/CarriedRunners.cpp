#include "game/CarriedRunners.h"

#include <algorithm>

#include "data/Player.h"

void CCarriedRunners::Carry(const CPlayer* runner) {
    if (!runner || runner->m_reachedOnError) return;
    for (Runner& carried : m_runners)
        if (carried.runner == runner) {
            ++carried.bases;
            return;
        }
    m_runners.push_back({runner, 1, 0});
}

void CCarriedRunners::NoteBases(const CPlayer* first, const CPlayer* second, const CPlayer* third) {
    for (Runner& carried : m_runners)
        carried.baseAtPlay = carried.runner == third    ? 3
                             : carried.runner == second ? 2
                             : carried.runner == first  ? 1
                                                        : 0;
}

// Rebuilt a base back, a carried runner scores on the hit that would have
// brought him home from there: the batter's bases and one more on a single
// or a double, from anywhere on a triple or a home run. Any other way home
// (an out, a walk, a wild pitch, a later misplay) leaves his run unearned.
bool CCarriedRunners::RunIsUnearned(const CPlayer* runner, int hitBases) const {
    auto at = std::find_if(m_runners.begin(), m_runners.end(),
                           [runner](const Runner& carried) { return carried.runner == runner; });
    if (at == m_runners.end()) return false;
    if (hitBases < 1 || hitBases > 4 || at->baseAtPlay == 0) return true;
    const int rebuiltBase = at->baseAtPlay - at->bases;
    const int reach = hitBases >= 3 ? 4 : hitBases + 1;
    return rebuiltBase < 1 || rebuiltBase + reach < 4;
}

void CCarriedRunners::Drop(const CPlayer* runner) {
    std::erase_if(m_runners, [runner](const Runner& carried) { return carried.runner == runner; });
}

void CCarriedRunners::KeepOnly(const CPlayer* first, const CPlayer* second, const CPlayer* third) {
    std::erase_if(m_runners, [=](const Runner& carried) {
        return carried.runner != first && carried.runner != second && carried.runner != third;
    });
}

void CCarriedRunners::HandOver(CPlayer* leaving, CPlayer* taking) {
    taking->m_pitcherOfRecord = leaving->m_pitcherOfRecord;
    taking->m_reachedOnError = leaving->m_reachedOnError;
    for (Runner& carried : m_runners)
        if (carried.runner == leaving) carried.runner = taking;
}
