/*
 * Turns real playing time into a depth chart and a batting order. MakeRealDepthChart works out
 * each man's shares, chooses the starters into at, lets hands fill the gaps and set the backups,
 * and last writes the men who spell a starter into the chart. BatInRealOrder is separate: it sorts
 * starters already chosen and copies them into the lineup.
 */
#include "replay/DepthCharts.h"

#include <algorithm>
#include <vector>

#include "data/ClubManager.h"
#include "data/Player.h"
#include "data/Team.h"
#include "replay/Usage.h"

namespace {

// Matches by player id over positions 2 to 10; a position nobody holds is passed over.
bool StartsAnywhere(const CPlayer* p, CPlayer* const at[11]) {
    for (int position = 2; position <= 10; ++position)
        if (at[position] && at[position]->m_id == p->m_id) return true;
    return false;
}

}  // namespace

void MakeRealDepthChart(CPlayer* const men[], int count, bool withDh, CPlayer* at[11], CDepthChartEntry chart[13][5],
                        CDepthChartHands& hands) {
    std::vector<CPositionShares> real(count);
    const std::vector<const CPlayer*> seen(men, men + count);
    RealPositionShares(seen.data(), count, withDh, real.data());
    ChooseStartersByRealShares(men, count, real.data(), withDh, false, nullptr, at);
    if (!hands.FillOpenPositions()) return;
    // Must come before the spells below, which then have the last word on the slots they fill.
    hands.SetBackupsByRating();
    std::vector<char> starts(count);
    // Read only after the open positions are filled, so that at is complete and no starter is also
    // listed to spell another.
    for (int i = 0; i < count; ++i) starts[i] = StartsAnywhere(men[i], at) ? 1 : 0;
    for (int position = 2; position <= (withDh ? 10 : 9); ++position) {
        std::vector<int> order;
        for (int i = 0; i < count; ++i)
            if (!starts[i] && real[i].at[position] > 0 && (position == 10 || men[i]->m_positionRatings[position] > 0))
                order.push_back(i);
        // Stable, so men with equal shares stay in the order of value they came in.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return real[a].at[position] > real[b].at[position]; });
        const int spells = std::min<int>(static_cast<int>(order.size()), 3);
        double shares[3] = {};
        int chances[3] = {};
        for (int k = 0; k < spells; ++k) shares[k] = real[order[k]].at[position];
        SpellingChances(shares, spells, chances);
        // Spells go in slots 2, 3 and 4, the last of the five, so the limit of three also keeps
        // the writes inside the chart. With fewer spells the remaining slots keep what they held.
        for (int k = 0; k < spells; ++k) {
            chart[position][2 + k].m_playerId = static_cast<uint16_t>(men[order[k]]->m_id);
            chart[position][2 + k].m_share = static_cast<uint8_t>(chances[k]);
        }
    }
}

void BatInRealOrder(CPlayerArray& starters, CLineupEntry entries[9]) {
    std::vector<CPlayer*> order(starters.GetSize());
    for (int i = 0; i < starters.GetSize(); ++i) order[i] = starters[i];
    OrderByRealTimesUp(order);
    // With fewer than nine starters the later entries are left as they were.
    for (size_t spot = 0; spot < order.size() && spot < 9; ++spot)
        entries[spot] = {static_cast<uint16_t>(order[spot]->m_id), order[spot]->m_gamePosition};
}
