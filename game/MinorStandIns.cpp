/*
 * Fills a team's pitching staff, depth charts and batting orders from its roster by fixed rules,
 * writing player ids straight into the CTeam. An id of 0 stands for an empty place.
 * AutoBattingOrders copies the starters that AutoDepthCharts stored, so the depth charts have to
 * be filled first; the pitching staff depends on neither. Each of the three can reload the active
 * roster before it begins.
 */
#include "game/MinorStandIns.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "data/Player.h"
#include "data/Team.h"

// Stand-ins: see the header. They draw no random numbers, so the order of
// the minor-league game's own draws stays as its rules make them.

namespace {

void Reload(CTeam* team, int reload) {
    if (reload) team->LoadActiveRoster();
}

}  // namespace

void AutoPitchingStaff(CTeam* team, int reload) {
    Reload(team, reload);
    // Slots that find no pitcher below must read 0 and not keep an old id.
    std::fill(std::begin(team->m_pitchingStaff), std::end(team->m_pitchingStaff), 0);
    std::vector<CPlayer*> starters, relievers, closers;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p->m_isPitcher) continue;
        if (p->m_pitcherRole == 1)
            starters.push_back(p);
        else if (p->m_pitcherRole == 3)
            closers.push_back(p);
        else
            relievers.push_back(p);
    }
    int rotation = 0;
    // The first five starters in roster order take slots 0 to 4. Later ones are put at the front
    // of the relievers, so a seventh starter stands ahead of the sixth.
    for (CPlayer* p : starters) {
        if (rotation < 5)
            team->m_pitchingStaff[rotation++] = static_cast<uint16_t>(p->m_id);
        else
            relievers.insert(relievers.begin(), p);  // extra starters work long relief
    }
    if (!closers.empty()) team->m_pitchingStaff[16] = static_cast<uint16_t>(closers[0]->m_id);
    if (closers.size() > 1) team->m_pitchingStaff[17] = static_cast<uint16_t>(closers[1]->m_id);
    // Long relief 5..7, middle relief 8..11, setup 12..15, in list order.
    static const int order[] = {8, 9, 10, 11, 12, 13, 14, 15, 5, 6, 7};
    // Five relievers fill slots 8 to 12 and leave the others at 0.
    size_t next = 0;
    for (int slot : order) {
        if (next >= relievers.size()) break;
        team->m_pitchingStaff[slot] = static_cast<uint16_t>(relievers[next++]->m_id);
    }
    team->m_rotationSize = static_cast<uint8_t>(rotation);
    team->m_nextStarter = 1;
}

namespace {

bool Dh(int situation) { return situation == SITUATION_VS_RIGHT_DH || situation == SITUATION_VS_LEFT_DH; }

bool Taken(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The regular at a position: a player of that primary position, else the best
// rated there, else anyone left who is not a pitcher.
int PickRegular(CTeam* team, int position, const std::vector<int>& taken) {
    int best = 0, bestRating = 0;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p->m_isPitcher || Taken(taken, p->m_id)) continue;
        // The first primary match wins at once, even over a better-rated player seen earlier in
        // the loop.
        if (p->m_position == position) return p->m_id;
        // Position 10 has no fielding rating, so everyone counts as 1 and the first free
        // non-pitcher is kept. The strict comparison below also gives ties to the earlier player
        // and passes over a rating of 0.
        const int rating = position <= 9 ? p->m_positionRatings[position] : 1;
        if (rating > bestRating) {
            bestRating = rating;
            best = p->m_id;
        }
    }
    if (best) return best;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p->m_isPitcher && !Taken(taken, p->m_id)) return p->m_id;
    }
    return 0;
}

}  // namespace

void AutoDepthCharts(CTeam* team, int reload) {
    Reload(team, reload);
    for (int s = 0; s < 4; ++s) {
        for (auto& row : team->m_depthCharts[s])
            for (auto& entry : row) entry = CDepthChartEntry{};
        std::vector<int> starters;
        const int last = Dh(s) ? 10 : 9;
        // All starters are chosen before any backup, so a regular at one position is never listed
        // as a backup at another.
        for (int position = 2; position <= last; ++position) {
            const int id = PickRegular(team, position, starters);
            if (id) starters.push_back(id);
            team->m_depthCharts[s][position][0] = {static_cast<uint16_t>(id), 100, 0};
        }
        for (int position = 2; position <= last; ++position) {
            int backup = 0;
            for (int i = 0; i < team->m_roster.GetSize() && !backup; ++i) {
                CPlayer* p = team->m_roster[i];
                // Backups are not added to the taken list, so one bench player may cover several
                // positions.
                if (p->m_isPitcher || Taken(starters, p->m_id)) continue;
                if (position == 10 || p->m_positionRatings[position] > 0) backup = p->m_id;
            }
            if (!backup) continue;
            // The designated hitter's row gets no entry at index 1, only the one at index 2.
            if (position <= 9) team->m_depthCharts[s][position][1] = {static_cast<uint16_t>(backup), 0, 0};
            team->m_depthCharts[s][position][2] = {static_cast<uint16_t>(backup), 10, 0};
        }
    }
}

void AutoBattingOrders(CTeam* team, int reload) {
    Reload(team, reload);
    for (int s = 0; s < 4; ++s) {
        int spot = 0;
        const int last = Dh(s) ? 10 : 9;
        // Players bat in position order: 2 to 10 fills all nine spots, while 2 to 9 fills spots 0
        // to 7 and leaves spot 8 to be cleared.
        for (int position = 2; position <= last; ++position) {
            team->m_lineups[s][spot].m_playerId = team->m_depthCharts[s][position][0].m_playerId;
            team->m_lineups[s][spot].m_position = static_cast<uint16_t>(position);
            ++spot;
        }
        // Without the designated hitter the ninth spot is left for the pitcher.
        for (; spot < 9; ++spot) team->m_lineups[s][spot] = CLineupEntry{};
    }
}
