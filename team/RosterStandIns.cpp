/*
 * Puts a player in a position group and measures his overall value against a bar set by level and
 * role, reading nothing but that player.
 */
#include "team/RosterStandIns.h"

#include "data/Player.h"

int PositionGroup(const CPlayer* player) {
    if (player->m_isPitcher) {
        if (player->m_pitcherRole == 3) return 13;
        if (player->m_pitcherRole == 1) return 11;
        return 12;
    }
    return player->m_position;
}

bool QualifiesForLevel(int level, const CPlayer& player) {
    int pitcherBar = 0;
    int playerBar = 0;
    if (level == 1 || level == 4) return true;
    if (level == 2) {
        pitcherBar = 280;
        playerBar = 260;
    } else if (level == 3) {
        pitcherBar = 245;
        playerBar = 230;
    } else {
        return false;
    }
    const unsigned value = player.m_value;
    if (!player.m_isPitcher) return value > static_cast<unsigned>(playerBar);
    if (player.m_pitcherRole == 1) return value > static_cast<unsigned>(pitcherBar);
    // At level 2 a middle reliever needs more than 280 * 0.6 = 168, so 169 passes and 168 fails;
    // any other role keeps 0.0 and fails.
    const double factor = player.m_pitcherRole == 2 ? 0.6 : player.m_pitcherRole == 3 ? 0.7 : 0.0;
    if (factor == 0.0) return false;
    return value > pitcherBar * factor;
}
