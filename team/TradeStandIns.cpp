// Stand-ins until the contract, general-manager and team-screen parts land;
// see TradeStandIns.h.

#include "team/TradeStandIns.h"

#include <memory>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "team/RosterStandIns.h"
#include "team/Trades.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

#define TREBANE_STAND_IN __attribute__((weak))

namespace {

CPlayer* PlayerOfId(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

bool SignedBeyondThisSeason(const CPlayer& p) { return p.m_contract.m_years > 1 || p.m_extension.m_salary != 0; }

}  // namespace

TREBANE_STAND_IN bool GroupHasStar(int group, CTeam* team) {
    if (group > 10) return false;
    team->LoadActiveRoster();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        if (PositionGroup(p) == group && p->m_value > 380) return true;
    }
    return false;
}

TREBANE_STAND_IN bool GroupLacksSignedPlayers(int group, const CTeam* team, int excludedId) {
    int needed = 0;
    if (group == 11) needed = 6;
    else if (group == 12) needed = 5;
    else if (group == 13) needed = 1;
    else if (group == 2) needed = 3;
    else if (group >= 3 && group <= 10) needed = 1;
    else return false;
    const double weight = group == 12 ? 0.5 : group == 13 ? 0.7 : 1.0;
    int count = 0;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        const CPlayer* p = team->m_roster[i];
        if (p->m_id == excludedId || !SignedBeyondThisSeason(*p) || PositionGroup(p) != group) continue;
        if (RoundHalfUp(p->m_value * weight) > 325) ++count;
    }
    return count < needed;
}

TREBANE_STAND_IN bool OrganisationGroupFull(const CTeam& team, int group) {
    int limit = 0;
    if (group == 11 || group == 12) limit = 19;
    else if (group == 13) limit = 4;
    else if (group == 2) limit = 11;
    else if (group >= 3 && group <= 9) limit = 9;
    else return false;
    int count = 0;
    for (uint16_t id : team.m_organization) {
        const CPlayer* p = PlayerOfId(id);
        if (p && PositionGroup(p) == group) ++count;
    }
    return count >= limit;
}

TREBANE_STAND_IN int ChooseRosterLevel(const CString& title, bool active, bool aaa, bool aa, bool a) {
    CButtonArray buttons;
    int focus = 0;
    HideMouse();
    g_colorIndex = 1;
    FillRectangle(250, 270, 570, 310);
    g_colorIndex = 5;
    FillRectangle(250, 310, 570, 360);
    g_colorIndex = 100;
    DrawFrame(250, 270, 570, 360);
    SetTextColorIndex(6);
    SelectFontIndex(3);
    SetTextAlignment(0);
    DrawShadowText(260, 280, title);
    const bool offered[4] = {active, aaa, aa, a};
    static const char* const kCaptions[4] = {"Active", "AAA", "AA", "A"};
    int x = 260;
    for (int level = 1; level <= 4; ++level) {
        if (!offered[level - 1]) continue;
        buttons.Add(new CButton(x, 325, x + 50, 350, level, 0, kCaptions[level - 1]));
        x += 60;
    }
    if (buttons.GetSize() == 0) return 0;
    buttons[0]->ShowFocus();
    ShowMouse();
    CWaitingScreen waiting("CChooseLevelScreen");
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClickButtons(buttons);
        switch (TakeKeyDown()) {
        case VK_RETURN: PressFocusedButton(buttons, focus); break;
        case VK_LEFT:
        case VK_UP: FocusPrevButton(buttons, focus); break;
        case VK_RIGHT:
        case VK_DOWN: FocusNextButton(buttons, focus); break;
        default: break;
        }
        if (g_pressedCommand >= 1 && g_pressedCommand <= 4) {
            const int level = g_pressedCommand;
            g_pressedCommand = 0;
            buttons.DeleteAll();
            return level;
        }
    }
}

bool TeamCanAffordStandIn(const CTeam& team, long long salary, bool nextSeason) {
    long long committed = 0;
    for (uint16_t id : team.m_organization) {
        const CPlayer* p = PlayerOfId(id);
        if (!p || !p->m_contract.m_bigLeague) continue;
        if (p->m_contract.m_years > 1) committed += p->m_contract.m_salary;
        else if (p->m_contract.m_years == 1) committed += nextSeason ? p->m_extension.m_salary : p->m_contract.m_salary;
    }
    const long long income = static_cast<long long>(team.m_lastYearMerchandising) + team.m_lastYearBroadcasting +
                             team.m_lastYearAttendanceRevenue + team.m_lastYearPlayoffRevenue + team.m_cash;
    return income + 1000000 >= committed + salary;
}

void ComputeLeagueGroupStrengthsStandIn() {
    long long sums[15] = {};
    const int teams = g_league->m_teamCount;
    for (int t = 1; t <= teams; ++t) {
        auto team = std::make_unique<CTeam>();
        team->Load(t);
        ComputeTradeGroupStrengths(team.get());
        for (int g = 2; g <= 13; ++g) sums[g] += g_tradeGroupStrength[g];
    }
    for (int g = 0; g < 15; ++g) g_league->m_groupStrength[g] = teams > 0 ? RoundHalfUp(static_cast<double>(sums[g]) / teams) : 0;
}
