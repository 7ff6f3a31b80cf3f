#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/HeadlessScreen.h"
#include "ui/Comparators.h"
#include "ui/toolkit/Display.h"

// A built league on the headless display with team 1 loaded as the team
// screen's opener loads it, its organisation in the working list.
class TeamScreensTest : public HeadlessScreenTest {
protected:
    CBuiltLeague league{CBuiltLeague::SmallPlan()};
    std::unique_ptr<CTeam> team;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        PaintPanel(g_bmpEcke, 0x0010, 0xFFE0);
        PaintPanel(g_bmpEcke2, 0x0018, 0xFFE0);
        PaintPanel(g_bmpSback2, 0x18C6, 0x8410);
        PaintPanel(g_bmpList1, 0x2104, 0x8410);
        PaintPanel(g_bmpList2, 0x3186, 0x8410);
        PaintPanel(g_bmpDeptho, 0x2C45, 0xFFFF);
        league.Load();
        g_league->m_year = 2001;
        g_league->m_replayMode = 0;
        g_league->m_activeRosterLimit = 25;
        g_lastSortColumn = 20;
        g_sortDescending = 0;
        team = LoadTeam(1);
        team->LoadOrganization();
    }

    void TearDown() override {
        team.reset();
        HeadlessScreenTest::TearDown();
    }

    static std::unique_ptr<CTeam> LoadTeam(int n) {
        auto t = std::make_unique<CTeam>();
        t->Load(n);
        return t;
    }

    // The ids of the team's active players, pitchers or not.
    std::vector<int> Active(bool pitchers) const {
        std::vector<int> ids;
        for (uint16_t id : team->m_activeRoster) {
            if (id == 0) continue;
            if (g_allPlayers[id - 1]->m_isPitcher == pitchers) ids.push_back(id);
        }
        return ids;
    }

    static const CButton* Find(const CButtonArray& buttons, int id) {
        for (int i = 0; i < buttons.GetSize(); ++i)
            if (buttons[i]->CommandId() == id) return buttons[i];
        return nullptr;
    }

    // A click in the middle of a button.
    void ClickButton(const CButtonArray& buttons, int id) {
        const CButton* b = Find(buttons, id);
        ASSERT_NE(b, nullptr) << id;
        backend.Click((b->Left() + b->Right()) / 2, (b->Top() + b->Bottom()) / 2);
    }
};
