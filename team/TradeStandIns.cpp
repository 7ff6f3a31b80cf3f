// Stand-ins until the season events and the team screens land;
// see TradeStandIns.h.

#include "team/TradeStandIns.h"

#include <memory>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "team/Trades.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

#define TREBANE_STAND_IN __attribute__((weak))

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

namespace {
const CPlayer* PlayerOfId(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }
}  // namespace

TREBANE_STAND_IN long long CTeam::GetPayroll() const {
    long long payroll = 0;
    for (uint16_t id : m_organization)
        if (const CPlayer* p = PlayerOfId(id); p && p->m_contract.m_bigLeague) payroll += p->m_contract.m_salary;
    return payroll;
}

TREBANE_STAND_IN bool CTeam::CanAfford(long long newSalary, bool nextSeason) const {
    long long committed = 0;
    for (uint16_t id : m_organization) {
        const CPlayer* p = PlayerOfId(id);
        if (!p || !p->m_contract.m_bigLeague) continue;
        if (p->m_contract.m_years > 1) committed += p->m_contract.m_salary;
        else if (p->m_contract.m_years == 1) committed += nextSeason ? p->m_extension.m_salary : p->m_contract.m_salary;
    }
    const long long income = static_cast<long long>(m_lastYearMerchandising) + m_lastYearBroadcasting +
                             m_lastYearAttendanceRevenue + m_lastYearPlayoffRevenue + m_cash;
    return income + 1000000 >= committed + newSalary;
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
