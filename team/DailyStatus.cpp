#include "team/DailyStatus.h"

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "team/ClubManager.h"
#include "team/GeneralManager.h"
#include "team/RosterLevels.h"
#include "team/Roster.h"
#include "ui/helpers/Helpers.h"

namespace {

// Pitch limits by stamina rating 0..5. A reliever rated 0 gets more than
// those rated 1 to 3: the ratings of relievers were laid out that way.
const int kStarterLimits[6] = {120, 160, 180, 200, 220, 240};
const int kRelieverLimits[6] = {80, 55, 65, 75, 90, 110};

constexpr int kCareerOver = 254;

}  // namespace

int CountInjured(const CTeam* team) {
    int n = 0;
    for (int i = 0; i < team->m_roster.GetSize(); ++i)
        if (team->m_roster[i]->m_gameStatus == CPlayer::STATUS_INJURED) ++n;
    return n;
}

bool HasOtherAtPosition(const CPlayer* player, const CTeam* team) {
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* other = team->m_roster[i];
        if (other != player && other->m_position == player->m_position) return true;
    }
    return false;
}

namespace {

// A healthy man up who can catch. After a game the working list holds the
// whole organisation, whose minors cannot play in the postseason: only the
// active roster counts.
bool HasHealthyCatcherUp(const CTeam* team) {
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        if (!p->m_isPitcher && p->m_positionRatings[2] > 0 && IsHealthy(p, team) &&
            team->GetPlayerLevel(p->m_id) == LEVEL_ACTIVE)
            return true;
    }
    return false;
}

// A day-to-day man hurt for longer than this goes to the disabled list.
constexpr int kDayToDayListDays = 10;

// The man can catch and may play (healed, or day to day for no longer than a
// day-to-day man stays up), and nobody else of the organisation who can
// catch is fit: the club keeps him up, or else a man who cannot catch would.
bool IsTheLastCatcherWhoCanPlay(const CPlayer* player, const CTeam* team) {
    if (player->m_isPitcher || player->m_positionRatings[2] == 0) return false;
    if (player->m_gameStatus == CPlayer::STATUS_INJURED || player->m_injuryDays > kDayToDayListDays) return false;
    for (uint16_t id : team->m_organization) {
        const CPlayer* p = id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr;
        if (p && p != player && !p->m_isPitcher && p->m_positionRatings[2] > 0 && IsHealthy(p, team)) return false;
    }
    return true;
}

}  // namespace

bool CallsUpACatcherBeforeItsGame(const CTeam* team) {
    bool minorCatcher = false;
    for (uint16_t id : team->m_organization) {
        const CPlayer* p = id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr;
        if (!p || p->m_isPitcher || p->m_positionRatings[2] == 0 || !IsHealthy(p, team)) continue;
        const int level = team->GetPlayerLevel(id);
        if (level == LEVEL_ACTIVE) return false;
        if (level == LEVEL_AAA || level == LEVEL_AA || level == LEVEL_A || level == LEVEL_NONE) minorCatcher = true;
    }
    return minorCatcher;
}

void CallUpCatcherWhenNoneIsUp(CTeam* team) {
    if (CallsUpACatcherBeforeItsGame(team)) team->RunComputerManager();
}

void AgeOnBirthday(CPlayer* player) {
    if (g_league->m_month == player->m_birthMonth && g_league->m_dayOfMonth == player->m_birthDay) ++player->m_age;
}

void CountDownInjury(CPlayer* player) {
    if (player->m_injuryDays >= 0 && player->m_injuryDays <= 253) {
        --player->m_injuryDays;
        if (player->m_injuryDays < 1) {
            player->m_injuryDays = 0;
            if (player->m_gameStatus > CPlayer::STATUS_TIRED) player->m_gameStatus = CPlayer::STATUS_AVAILABLE;
            player->m_dayToDay = 0;
            player->m_injuryPenalty = 0;
        }
    }
    if (player->m_dlDays >= 1) --player->m_dlDays;
    // The ratings first: they sit together, the fielding lines of the nine
    // positions each apart, and most positions are rated already.
    for (int position = 1; position <= 9; ++position) {
        if (player->m_positionRatings[position] == 0 && player->m_seasonFielding[position].m_gamesStarted > 25) {
            // A damaged primary rating of 0 derives -1: he learns nothing then.
            const int learned = player->GetPositionRating(position);
            player->m_positionRatings[position] = static_cast<uint8_t>(learned > 0 ? learned : 0);
        }
    }
}

void UpdatePitcherFatigue(CPlayer* player, bool pitchedToday) {
    if (!player->m_isPitcher) return;
    uint8_t* window = player->m_recentPitchCounts;
    for (int i = 0; i < 4; ++i) window[i] = window[i + 1];
    // A day of more than 255 pitches stays a full day in the byte window
    // rather than wrapping round to a light one.
    int today = pitchedToday ? player->m_pitchCount : 0;
    window[4] = static_cast<uint8_t>(today > 255 ? 255 : today);

    const int load = window[1] + window[2] + window[3] + window[4];
    const bool starter = player->m_pitcherRole == 1;
    const int stamina = starter ? player->m_starterStamina : player->m_relieverStamina;
    // A rating beyond the scale (an edited or imported record) counts as the
    // top of it: a limit left from another day or role would be no limit.
    const int rating = stamina < 0 ? 0 : stamina > 5 ? 5 : stamina;
    player->m_pitchLimit = static_cast<uint16_t>(starter ? kStarterLimits[rating] : kRelieverLimits[rating]);

    uint8_t& status = player->m_gameStatus;
    if (load >= player->m_pitchLimit) {
        if (status <= CPlayer::STATUS_REMOVED || status == CPlayer::STATUS_TIRED) status = CPlayer::STATUS_TIRED;
    } else if (status == CPlayer::STATUS_TIRED) {
        status = CPlayer::STATUS_AVAILABLE;
    }
    if (starter && status < CPlayer::STATUS_INJURED && (window[2] > 50 || window[3] > 50 || window[4] > 50))
        status = CPlayer::STATUS_TIRED;
    if (player->m_dayToDay) status = CPlayer::STATUS_DAY_TO_DAY;
}

bool WantsADayOff(const CPlayer* player) {
    // The window's last entry is the last day the club lived through, the
    // one before it the day before that.
    const uint8_t* window = player->m_recentPitchCounts;
    int daysPitched = 0;
    for (int i = 0; i < 5; ++i)
        if (window[i] > 0) ++daysPitched;
    return (window[4] > 0 && window[3] > 0) || daysPitched >= 3 || window[4] >= 30 || window[3] >= 45;
}

void CTeam::DailyUpdate(bool playedToday) {
    if (m_roster.GetSize() == 0) return;
    for (int i = 0; i < m_roster.GetSize(); ++i) {
        UpdatePitcherFatigue(m_roster[i], playedToday);
        CountDownInjury(m_roster[i]);
    }
    CPlayer* ace = FindPlayer(m_pitchingStaff[0]);
    if (!ace) return;
    const uint8_t* window = ace->m_recentPitchCounts;
    if (window[1] + window[2] + window[3] + window[4] == 0 && m_nextStarter >= 4) {
        if (g_league->m_inPostseason || CoinFlip()) m_nextStarter = 1;
    }
}

void CTeam::AutoHandleInjuries() {
    if (m_isHuman) return;
    bool hadWork = false;
    for (int i = 0; i < m_roster.GetSize(); ++i) {
        CPlayer* player = m_roster[i];
        if (player->m_gameStatus < CPlayer::STATUS_INJURED || player->m_dlDays != 0 ||
            GetPlayerLevel(player->m_id) == LEVEL_DISABLED)
            continue;
        hadWork = true;
        if (player->m_injuryDays == kCareerOver) {
            RemovePlayer(player->m_id, true);
            player->m_isFreeAgent = 1;
            continue;
        }
        const bool manyInjured = CountInjured(this) >= 3 && player->m_injuryDays >= 2;
        bool toList = false;
        if (player->m_gameStatus == CPlayer::STATUS_INJURED)
            toList = !HasOtherAtPosition(player, this) || player->m_injuryDays > 7 || manyInjured;
        else if (player->m_gameStatus == CPlayer::STATUS_DAY_TO_DAY)
            toList = player->m_injuryDays > kDayToDayListDays || (manyInjured && !IsTheLastCatcherWhoCanPlay(player, this));
        if (toList) PutOnDisabledList(player->m_id);
    }
    // In the postseason the rosters stand, unless a club has no healthy man
    // left up who can catch: then the pass calls one up.
    if (!hadWork || (g_league->m_inPostseason && HasHealthyCatcherUp(this))) return;
    if (!g_multiDaySim) SaveRosterPlayers();
    RunComputerManager();
}

void CTeam::ActivateHealedPlayers() {
    if (m_isHuman) return;
    LoadDisabledList();
    bool activated = false;
    for (int i = 0; i < m_roster.GetSize(); ++i) {
        CPlayer* player = m_roster[i];
        // The last catcher who can play comes off the list before his days
        // on it are up.
        const bool healed = player->m_injuryDays == 0 && player->m_dlDays == 0;
        if (!healed && !IsTheLastCatcherWhoCanPlay(player, this)) continue;
        player->m_dlDays = 0;
        RemoveFromDisabledList(player->m_id);
        AppendTransactionNews(CString("1    ") + player->FirstName() + " " + player->LastName() +
                              " was activated from the DL.");
        activated = true;
    }
    // A replay club whose staff holds a man who has had his season calls a
    // fresh arm up from its minors in his place, and a batter past his
    // year's at-bats makes way for one of his positions who is not.
    if (activated || ClubManager().NeedsFreshArms(this) || ClubManager().NeedsFreshBats(this)) RunComputerManager();
    KeepCatchersToBeHad(this);
}
