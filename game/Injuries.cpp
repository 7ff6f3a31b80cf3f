// Injuries in games: the roll for a player in one of the eight situations,
// the kind of injury from the injury table, and the injury report.

#include <cstring>

#include "data/Injury.h"
#include "game/Game.h"
#include "game/GameExport.h"
#include "game/InjuryText.h"
#include "scorebook/GameNotes.h"
#include "ui/helpers/Helpers.h"

namespace {

enum {
    SIT_HIT_BY_PITCH = 0,
    SIT_CATCH = 1,
    SIT_THROW = 2,
    SIT_LINE_DRIVE = 3,
    SIT_COLLISION = 4,
    SIT_RUNNING = 5,
    SIT_PITCHING = 6,
    SIT_STEALING = 7,
};

// How long injuries of each situation last: the test for a long injury
// (number of coins that must all come up heads; 0 for the pitching test), the
// +20 step, the season test's n and the short base.
struct DurationRule {
    int coins;
    bool plusTwenty;
    int seasonOneIn;
    int shortBase;
};
const DurationRule kDuration[8] = {
    {2, false, 8, 1}, {2, true, 7, 1}, {3, true, 10, 1}, {1, true, 10, 1},
    {1, true, 10, 1}, {2, false, 10, 2}, {0, true, 15, 3}, {2, true, 10, 3},
};

const char* const kEndings[8] = {
    " was injured being hit by a pitch.",
    " was injured while making a catch.",
    " was injured while throwing a ball.",
    " was injured when he was hit by a line drive.",
    " was injured in a collision at home plate.",
    " was injured while running the bases.",
    " was injured while pitching.",
    " was injured as he tried to steal a base.",
};

}  // namespace

CString InjuryDurationText(int days) {
    if (days == CPlayer::INJURY_OUT_FOR_SEASON) return "full season";
    if (days == CPlayer::INJURY_CAREER_OVER) return "career over";
    if (days < 7) return IntToText(days) + " days";
    const int weeks = days / 7;
    const int rest = days % 7;
    if (rest == 3 || rest == 4) return IntToText(weeks) + "-" + IntToText(weeks + 1) + " weeks";
    if (weeks == 1) return "one week";
    return IntToText(weeks) + " weeks";
}

bool CGame::RollInjury(CPlayer* player, int situation) {
    if (!player || m_notCounted || !g_league->m_injuriesOn) return false;
    if (situation < 0 || situation > 7) return false;
    if (player->m_isPitcher && situation != SIT_LINE_DRIVE && situation != SIT_PITCHING) return false;

    const int p = player->m_injuryProneness;
    const int hitByPitch = player->m_battingRatings[CPlayer::RATINGS_OVERALL].m_hitByPitch;
    int n, t;
    switch (situation) {
        case SIT_HIT_BY_PITCH: n = 1800, t = 50 * p + 10 - hitByPitch; break;
        case SIT_CATCH: n = 3200, t = 50 * p + 10 - hitByPitch; break;
        case SIT_THROW: n = 38000, t = 50 * p + 10; break;
        case SIT_LINE_DRIVE: n = 3200, t = 50 * p + 10; break;
        case SIT_COLLISION:
        case SIT_RUNNING: n = 6000, t = 50 * p + 10; break;
        case SIT_PITCHING:
            n = 32000;
            if (m_pitcher && m_pitcher->m_pitcherRole == 1) n = 35000;
            if (m_pitcher && m_pitcher->m_gameStatus == STATUS_TIRED) n = 18000;
            t = 30 * p + 10;
            break;
        default: n = 8500, t = 50 * p + 10 - 10 * player->m_speed; break;
    }
    if (RandomInt(n) >= t) return false;

    const DurationRule& rule = kDuration[situation];
    bool longInjury;
    if (rule.coins == 0) {
        longInjury = RandomInt(10) > 7;
    } else {
        longInjury = true;
        for (int i = 0; i < rule.coins && longInjury; ++i) longInjury = CoinFlip();
    }
    int days;
    if (longInjury) {
        days = RandomInt(30) + 10;
        if (RandomInt(3) == 1) days += 10;
        if (rule.plusTwenty && RandomInt(5) == 1) days += 20;
        if (RandomInt(rule.seasonOneIn) == 1) days = CPlayer::INJURY_OUT_FOR_SEASON;
        if (situation == SIT_PITCHING && RandomInt(60) == 1) days = CPlayer::INJURY_CAREER_OVER;
    } else {
        days = RandomInt(10) + rule.shortBase;
    }

    CInjuryType* kind = PickInjury(situation + 1, days);
    if (!kind) return false;

    const bool battingSide = situation == SIT_HIT_BY_PITCH || situation == SIT_RUNNING || situation == SIT_STEALING;
    const int side = battingSide ? m_battingSide : m_fieldingSide;
    player->m_injuryDays = static_cast<int16_t>(days);
    m_injuryOccurred[side] = 1;
    m_injuredPlayer = player;
    player->m_injuryKind = static_cast<int16_t>(kind->m_number);
    bool out;
    if (kind->m_penalty == 0)
        out = true;
    else if (days <= 7)
        out = false;
    else
        out = CoinFlip();
    if (out) {
        player->m_gameStatus = STATUS_INJURED;
    } else {
        // He plays on: he stays in the game, as its man at his place, and is
        // day to day from its end. Marked day to day now, he would read as a
        // fit man on the bench, whom the manager could send in again to bat
        // or run for another.
        if (player->m_gameStatus != STATUS_IN_GAME) player->m_gameStatus = STATUS_DAY_TO_DAY;
        player->m_dayToDay = 1;
        player->m_injuryPenalty = static_cast<int16_t>(kind->m_penalty);
    }
    ReportInjury(player, m_teams[side], situation, kind);
    return true;
}

CInjuryType* CGame::PickInjury(int key, int days) {
    m_injuryCandidates.RemoveAll();
    for (int i = 0; i < g_injuryTypes.GetSize(); ++i) {
        CInjuryType* kind = g_injuryTypes[i];
        if (kind->m_minDays > days || days > kind->m_maxDays) continue;
        for (int s : kind->m_situations) {
            if (s == key) {
                m_injuryCandidates.Add(kind);
                break;
            }
        }
    }
    const int count = m_injuryCandidates.GetSize();
    if (count == 0) return nullptr;
    return static_cast<CInjuryType*>(m_injuryCandidates.GetAt(RandomInt(count) - 1));
}

void CGame::ReportInjury(CPlayer* player, CTeam* team, int situation, CInjuryType* kind) {
    player->m_injuredInGame = 1;
    player->m_gameInjurySituation = static_cast<int16_t>(situation);
    const CString name = player->FirstName() + " " + player->LastName();
    const CString ending = kEndings[situation];
    const CString abbreviation(team->m_abbreviation, static_cast<int>(strnlen(team->m_abbreviation, 5)));
    const CString kindName(kind->m_name, static_cast<int>(strnlen(kind->m_name, 50)));
    team->AppendInjuryNews("1   " + name + ending);
    g_league->AppendInjuryNews("1   " + abbreviation + ": " + name + ending);
    AddGameNote(name + ending);
    team->AppendInjuryNews("1   Diagnosis : " + kindName + ".");
    g_league->AppendInjuryNews("1              Diagnosis : " + kindName + ".");

    const CString duration = InjuryDurationText(player->m_injuryDays);
    // The copies that import the game write these words as they stand here:
    // by then his days have been counted down, and a coin of theirs would
    // fall otherwise.
    player->m_reportedInjuryDays = player->m_injuryDays;
    CString outlook;
    if (player->m_dayToDay) {
        outlook = "He is day-to-day, but full recovery will take " + duration + ".";
        player->m_injuryOutlook = CGameExchangeLine::OUTLOOK_DAY_TO_DAY;
    } else if (player->m_injuryDays == CPlayer::INJURY_OUT_FOR_SEASON) {
        outlook = "He is definately out for the season !";
        player->m_injuryOutlook = CGameExchangeLine::OUTLOOK_OUT_FOR_SEASON;
    } else if (player->m_injuryDays == CPlayer::INJURY_CAREER_OVER) {
        outlook = "This is a career ending injury for him !!!";
        player->m_injuryOutlook = CGameExchangeLine::OUTLOOK_CAREER_OVER;
    } else if (CoinFlip()) {
        outlook = "He is out for about " + duration + ".";
        player->m_injuryOutlook = CGameExchangeLine::OUTLOOK_OUT_FOR_ABOUT;
    } else {
        outlook = "He will be OK in about " + duration + ".";
        player->m_injuryOutlook = CGameExchangeLine::OUTLOOK_OK_IN_ABOUT;
    }
    team->AppendInjuryNews("1   " + outlook);
    g_league->AppendInjuryNews("1              " + outlook);
    team->AppendInjuryNews(" ");
    g_league->AppendInjuryNews(" ");
}
