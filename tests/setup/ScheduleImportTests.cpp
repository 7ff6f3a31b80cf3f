#include <set>
#include <vector>

#include "season/ScheduleScreen.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"

namespace {

// The default league plays 2,430 games: every unplayed game of the shown day
// offers its import, with a command that no box-score or log button can have.
TEST_F(SeasonTest, InternetLeagueOffersTheImportOfEveryUnplayedGameWhateverItsId) {
    LoadSmallLeague();
    g_league->m_internetLeague = 1;
    const int ids[] = {1, 1999, 2431, 9999, 32000};
    CScheduleDay day;
    day.Load(g_league->m_currentDay);
    for (int slot = 0; slot < 5; ++slot) {
        CScheduledGame& game = day.m_games[slot];
        game = CScheduledGame();
        game.m_gameId = ids[slot];
        game.m_visitorTeam = static_cast<uint8_t>(1 + slot % 2);
        game.m_homeTeam = static_cast<uint8_t>(3 + slot % 2);
    }
    InCallerSave([&] { day.Save(g_league->m_currentDay); });
    CLeagueCalendarScreen screen;
    std::vector<int> imports;
    std::set<int> commands;
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i) {
        const CButton* b = screen.m_buttons[i];
        EXPECT_TRUE(commands.insert(b->CommandId()).second) << "two buttons share " << b->CommandId();
        if (b->Caption() == CString("Import")) imports.push_back(b->CommandId());
    }
    ASSERT_EQ(imports.size(), 5u);
    // Beyond the log button of the largest game id (16 bits) and beyond Back.
    for (int id : imports) EXPECT_GT(id, std::max(30000 + 32767, ID_BACK));
}

// A game another copy played ahead of its day comes in ahead of it as well:
// its import is offered on its own day. Import All stays with the day the
// league is on.
TEST_F(SeasonTest, InternetLeagueOffersTheImportOfAGameOfALaterDayOnItsDay) {
    LoadSmallLeague();
    g_league->m_internetLeague = 1;
    const int later = g_league->m_currentDay + 2;
    CScheduleDay day;
    day.Load(later);
    day.m_games[0] = CScheduledGame();
    day.m_games[0].m_gameId = 77;
    day.m_games[0].m_visitorTeam = 1;
    day.m_games[0].m_homeTeam = 3;
    InCallerSave([&] { day.Save(later); });
    CLeagueCalendarScreen screen;
    screen.m_shownDay = later;
    screen.Draw();
    std::vector<int> imports;
    for (int i = 0; i < screen.m_buttons.GetSize(); ++i) {
        const CButton* b = screen.m_buttons[i];
        if (b->Caption() == CString("Import")) imports.push_back(b->CommandId());
        EXPECT_NE(b->Caption(), CString("Import All"));
    }
    ASSERT_EQ(imports.size(), 1u);
    EXPECT_EQ(imports[0] % 100000, 77);
}

}  // namespace
