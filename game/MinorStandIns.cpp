#include "game/MinorStandIns.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "data/Player.h"
#include "data/Team.h"

// Stand-ins: see the header. They draw no random numbers, so the order of
// the minor-league game's own draws stays as its rules make them.

namespace {

uint16_t Word(int v) { return static_cast<uint16_t>(std::clamp(v, 0, 65535)); }
uint8_t Byte(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

void FinishBatting(CBattingLine& line) {
    line.m_plateAppearances = Word(line.m_atBats + line.m_walks + line.m_hitByPitch);
    line.m_totalBases = Word(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns);
    line.m_average = line.m_atBats ? double(line.m_hits) / line.m_atBats : 0;
    line.m_onBasePct =
        line.m_plateAppearances ? double(line.m_hits + line.m_walks + line.m_hitByPitch) / line.m_plateAppearances : 0;
    line.m_sluggingPct = line.m_atBats ? double(line.m_totalBases) / line.m_atBats : 0;
}

}  // namespace

CPlayer* GenerateFillInPlayer(int level, int group, int id) {
    CPlayer* p = new CPlayer;
    p->m_id = static_cast<int16_t>(id);
    p->m_age = static_cast<int16_t>(19 + 2 * (3 - std::clamp(level, 1, 3)));
    const int weaker = std::clamp(level, 1, 3);  // 1 AAA (best) .. 3 A
    CBattingLine& bat = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
    bat.m_atBats = 550;
    if (group >= 11) {
        p->m_position = 1;
        p->m_isPitcher = 1;
        p->m_pitcherRole = Byte(group - 10);
        p->m_throws = 'R';
        p->m_bats = 'R';
        p->m_speed = 1;
        p->m_stealing = 1;
        p->m_buntForHit = 1;
        p->m_sacrificeBunt = 2;
        p->m_starterStamina = Byte(group == 11 ? 3 : 0);
        p->m_relieverStamina = Byte(group == 11 ? 1 : 3);
        p->m_groundballPct = 48;
        p->m_holdRunners = 2;
        p->m_positionRatings[1] = 2;
        p->m_positionFieldingPct[1] = 0.955;
        CPitchingLine& pit = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
        pit.m_atBatsAgainst = 550;
        pit.m_hits = Word(150 + 6 * weaker);
        pit.m_doubles = 30;
        pit.m_triples = 4;
        pit.m_homeRuns = Byte(18 + weaker);
        pit.m_walks = Byte(62 + 3 * weaker);
        pit.m_strikeouts = Word(100 - 5 * weaker);
        pit.m_hitBatsmen = 6;
        pit.m_wildPitches = 7;
        pit.m_balks = 1;
        pit.m_battersFaced = Word(550 + pit.m_walks + pit.m_hitBatsmen);
        pit.m_innings = 135;
        pit.m_averageAgainst = pit.m_hits / 550.0;
        pit.m_onBasePctAgainst = double(pit.m_hits + pit.m_walks + pit.m_hitBatsmen) / pit.m_battersFaced;
        pit.m_sluggingAgainst = (pit.m_hits + pit.m_doubles + 2 * pit.m_triples + 3 * pit.m_homeRuns) / 550.0;
        pit.m_era = 5.0;
        p->m_pitchingRatings[CPlayer::RATINGS_VS_LEFT] = pit;
        p->m_pitchingRatings[CPlayer::RATINGS_VS_RIGHT] = pit;
        bat.m_hits = 70;
        bat.m_doubles = 6;
        bat.m_walks = 8;
        bat.m_strikeouts = 190;
        bat.m_hitByPitch = 1;
    } else {
        const int position = std::clamp(group, 2, 10);
        p->m_position = static_cast<int16_t>(position);
        p->m_throws = 'R';
        p->m_bats = 'R';
        p->m_speed = 3;
        p->m_stealing = 2;
        p->m_buntForHit = 2;
        p->m_sacrificeBunt = 2;
        const int rated = position == 10 ? 3 : position;
        p->m_positionRatings[rated] = 2;
        p->m_positionFieldingPct[rated] = 0.960;
        if (position == 2) {
            p->m_catcherArm = 2;
            p->m_passedBalls = 10;
        }
        if (position >= 7 && position <= 9) p->m_outfieldArm = 2;
        bat.m_hits = Word(135 - 4 * weaker);
        bat.m_doubles = 22;
        bat.m_triples = 3;
        bat.m_homeRuns = Byte(10 - weaker);
        bat.m_walks = 40;
        bat.m_strikeouts = 105;
        bat.m_hitByPitch = 4;
        bat.m_stolenBases = 6;
        bat.m_caughtStealing = 3;
    }
    FinishBatting(bat);
    p->m_battingRatings[CPlayer::RATINGS_VS_LEFT] = bat;
    p->m_battingRatings[CPlayer::RATINGS_VS_RIGHT] = bat;
    p->ComputeRatingGrades();
    p->ComputeRatingLevels();
    return p;
}

namespace {

void Reload(CTeam* team, int reload) {
    if (reload) team->LoadActiveRoster();
}

}  // namespace

void AutoPitchingStaff(CTeam* team, int reload) {
    Reload(team, reload);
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
        if (p->m_position == position) return p->m_id;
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
        for (int position = 2; position <= last; ++position) {
            const int id = PickRegular(team, position, starters);
            if (id) starters.push_back(id);
            team->m_depthCharts[s][position][0] = {static_cast<uint16_t>(id), 100, 0};
        }
        for (int position = 2; position <= last; ++position) {
            int backup = 0;
            for (int i = 0; i < team->m_roster.GetSize() && !backup; ++i) {
                CPlayer* p = team->m_roster[i];
                if (p->m_isPitcher || Taken(starters, p->m_id)) continue;
                if (position == 10 || p->m_positionRatings[position] > 0) backup = p->m_id;
            }
            if (!backup) continue;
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
        for (int position = 2; position <= last; ++position) {
            team->m_lineups[s][spot].m_playerId = team->m_depthCharts[s][position][0].m_playerId;
            team->m_lineups[s][spot].m_position = static_cast<uint16_t>(position);
            ++spot;
        }
        // Without the designated hitter the ninth spot is left for the pitcher.
        for (; spot < 9; ++spot) team->m_lineups[s][spot] = CLineupEntry{};
    }
}
