/*
 * Runs the team screens on the league that TradeTest provides and checks what they change in
 * teams, players and news. Input is scripted: a test queues clicks, keys and typed text on
 * backend, and the screen or message box that is then opened uses them up. The queue has to be
 * filled before the call, since the call returns only when its dialogs have been answered.
 * ScriptDone then shows that nothing queued was left over, which also proves that an expected
 * message appeared. Clicks are given as screen positions, so moving a button means changing the
 * scripts.
 */
#include <algorithm>

#include "data/Schedule.h"
#include "platform/input/Messages.h"
#include "team/ChoosePlayerScreen.h"
#include "team/FreeAgentScreen.h"
#include "team/FrontOfficeScreen.h"
#include "team/PositionGroups.h"
#include "team/TeamScheduleScreen.h"
#include "team/TransactionsScreen.h"
#include "team/UpcomingFreeAgentsScreen.h"
#include "tests/trades/TradeFixture.h"

namespace {

// The screens get only a raw pointer to this team, so the caller must keep the returned owner
// alive longer than the screen; declaring it first does that.
std::unique_ptr<CTeam> OpenedTeam(int n) {
    auto team = std::make_unique<CTeam>();
    team->Load(n);
    team->LoadOrganization();
    return team;
}

// An empty roster slot holds 0 and can stand before a used one, so the search goes through all
// slots. It returns 0 when every slot is empty.
int FirstId(const uint16_t* ids, int count) {
    for (int i = 0; i < count; ++i)
        if (ids[i]) return ids[i];
    return 0;
}

// Returns null when no button has the id, which a test uses to show that a button is absent.
const CButton* ButtonWithId(const CButtonArray& buttons, int id) {
    for (int i = 0; i < buttons.GetSize(); ++i)
        if (buttons[i]->CommandId() == id) return buttons[i];
    return nullptr;
}

}  // namespace

// Promotion: from AAA always to the active roster, refused while it is full,
// with a contract of 100000 for one year for a player who had none.
TEST_F(TradeTest, PromotionFromAaaFillsTheActiveRosterUpToItsLimit) {
    auto team = OpenedTeam(1);
    const int id = FirstId(team->m_aaaRoster, CTeam::kRosterSlots);
    ASSERT_NE(id, 0);
    // Wipes the contract so that the terms found after the promotion can only come from the
    // promotion.
    P(id)->m_contract = CContractTerms{};
    const int active = team->CountActive();
    CTransactionsScreen screen(team.get());
    Screenshot("transactions");

    // Setting the limit to the present number of active players makes the roster exactly full,
    // whatever the test league holds.
    g_league->m_activeRosterLimit = static_cast<int16_t>(active);
    backend.Key(VK_RETURN);  // "Selected Roster is full !"
    screen.Promote(id);
    // Level 2 is AAA and level 1 the active roster, so the refused player has not moved.
    EXPECT_EQ(team->GetPlayerLevel(id), 2);

    g_league->m_activeRosterLimit = 40;  // September
    screen.Promote(id);
    EXPECT_EQ(team->GetPlayerLevel(id), 1);
    EXPECT_EQ(P(id)->m_contract.m_bigLeague, 1);
    EXPECT_EQ(P(id)->m_contract.m_salary, 100000);
    EXPECT_EQ(P(id)->m_contract.m_years, 1);
    const auto news = Lines("news\\ttrans1.txt");
    ASSERT_FALSE(news.empty());
    // The newest entry is the last line of the news file.
    EXPECT_EQ(news.back(), "1    " + std::string(P(id)->FirstName()) + " " + std::string(P(id)->LastName()) +
                               " was promoted from AAA " + std::string(team->m_aaaAffiliate) + " to the active roster.");
    // The key was queued for the refusal only; had no message come up, it would still be waiting.
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(TradeTest, DisabledListMoves) {
    auto team = OpenedTeam(1);
    const int healthy = FirstId(team->m_activeRoster, CTeam::kRosterSlots);
    CTransactionsScreen screen(team.get());
    // Set by hand because the player found may be injured in the test league, and the first
    // attempt needs a healthy one.
    P(healthy)->m_injuryDays = 0;
    backend.Key(VK_RETURN);  // " is not injured ! "
    screen.PutOnDisabledList(healthy);
    EXPECT_EQ(team->GetPlayerLevel(healthy), 1);

    P(healthy)->m_injuryDays = 20;
    screen.PutOnDisabledList(healthy);
    EXPECT_EQ(team->GetPlayerLevel(healthy), 5);
    // The move to the disabled list, level 5, starts a count of 15 days, and activation is refused
    // until it is down to 0.
    EXPECT_EQ(P(healthy)->m_dlDays, 15);
    backend.Key(VK_RETURN);  // "cannot be activated yet."
    screen.Activate(healthy);
    EXPECT_EQ(team->GetPlayerLevel(healthy), 5);

    P(healthy)->m_dlDays = 0;  // injury days left do not matter
    backend.Click(345, 337);  // the chooser's "AAA" (the second button)
    screen.Activate(healthy);
    EXPECT_EQ(team->GetPlayerLevel(healthy), 2);
    screen.Demote(FirstId(team->m_aRoster, CTeam::kRosterSlots));  // A: nothing, no message
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(TradeTest, TradeButtonShowsTheDeadlineAfterJuly) {
    g_league->m_month = 8;
    auto team = OpenedTeam(1);
    // Presses the trade button, closes the deadline message with Return and leaves the screen. It
    // is queued in full before Run, which handles all three.
    backend.Click(665, 585).Key(VK_RETURN).Click(750, 585);
    CTransactionsScreen screen(team.get());
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
}

// Signing: the yes/no question for a young player in a league with money
// (his contract flag cleared first), and "Delete All" takes the shown pool
// only, never the draft pool of amateurs.
TEST_F(TradeTest, FreeAgentSigningAndDeletingThePool) {
    g_league->m_financesOn = 1;
    // Free agents with experience form the pool the screen shows; those without any are the
    // amateurs, whom Delete All must not touch.
    std::vector<CPlayer*> pool, amateurs;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (!p->m_isFreeAgent || p->m_retired) continue;
        (p->m_experience > 0 ? pool : amateurs).push_back(p);
    }
    // Two are needed because one may be turned into an amateur below, and the pool must still have
    // a player to sign.
    ASSERT_GE(pool.size(), 2u);
    CPlayer* amateur = amateurs.empty() ? nullptr : amateurs[0];
    if (!amateur) {
        amateur = pool.back();
        // He has to leave the pool as well, or the last loop would expect him to be retired. This
        // is done before the screen is built, because its list is filled on construction.
        pool.pop_back();
        amateur->m_experience = 0;
    }
    auto team = OpenedTeam(1);
    CFreeAgentScreen screen(team.get());
    Screenshot("free_agents");
    ASSERT_GT(screen.m_playerList->m_rows.GetSize(), 0);
    // Taken from the screen's list and not from pool, whose order may differ: the script signs
    // whichever player stands in the first row.
    CPlayer* first = screen.m_playerList->m_rows[0];
    first->m_experience = 4;
    // Set to 1 beforehand so that the 0 found after the signing proves that the flag was cleared.
    first->m_contract.m_bigLeague = 1;

    backend.Click(50, 585).Key(VK_RETURN).Key(VK_RETURN);  // Sign Player, the first row, Yes
    backend.Click(250, 585).Key(VK_LEFT).Key(VK_RETURN);   // Delete All, Yes (Left from No)
    backend.Click(700, 585);                               // Back
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(first->m_isFreeAgent, 0);
    EXPECT_EQ(first->m_contract.m_bigLeague, 0) << "a minor-league contract";
    EXPECT_NE(team->GetPlayerLevel(first->m_id), 0) << "the opener writes the team";
    EXPECT_NE(std::find(std::begin(team->m_organization), std::end(team->m_organization), first->m_id),
              std::end(team->m_organization));
    // Everyone left in the pool is retired by Delete All; the signed player had left it before.
    for (CPlayer* p : pool)
        if (p != first) { EXPECT_EQ(p->m_retired, 1); }
    EXPECT_EQ(amateur->m_isFreeAgent, 1) << "the draft pool stays";
    EXPECT_EQ(amateur->m_retired, 0);
}

// "Import Player from DAD" on the team's own free-agent screen runs the
// one-player import: the player joins the pool the list shows.
TEST_F(TradeTest, ImportPlayerFromDadOnTheSignFreeAgentScreen) {
    auto team = OpenedTeam(1);
    CFreeAgentScreen screen(team.get());
    // The import appends to g_allPlayers, so the old size is also the index of the new player.
    const int before = g_allPlayers.GetSize();
    backend.Click(500, 585);
    // Each answer is ended with Return, so the four must stand in the order in which the prompts
    // ask for them.
    for (const char* answer : {TREBANE_SOURCE_DIR "/tests/fixtures/statsdb1961", "kellmar01", "1961", "1961"})
        backend.Type(answer).Key(VK_RETURN);
    backend.Click(700, 585);  // Back
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_allPlayers.GetSize(), before + 1);
    const CPlayer* imported = g_allPlayers[before];
    EXPECT_EQ(imported->LastName(), CString("Kellner"));
    EXPECT_EQ(imported->m_isFreeAgent, 1);
    // The screen was built before the import, so finding the player in its rows shows that the
    // list was filled again.
    bool listed = false;
    for (int i = 0; i < screen.m_playerList->m_rows.GetSize(); ++i) listed |= screen.m_playerList->m_rows[i] == imported;
    EXPECT_TRUE(listed);
}

TEST_F(TradeTest, ChoosePlayerFiltersTheOrganisation) {
    auto team = OpenedTeam(1);
    CChoosePlayerScreen screen(team.get());
    const int all = screen.m_list->m_rows.GetSize();
    int organisation = 0;
    // Unused places in the organisation hold 0 and are not counted.
    for (uint16_t id : team->m_organization) organisation += id != 0;
    EXPECT_EQ(all, organisation) << "every level and the disabled list";
    backend.Click(540, 70);  // SP
    backend.Click(300, 182);  // a row without "Choose Player": his profile
    // The first Esc closes the profile and the second leaves the screen, which returns 0 because
    // no player was chosen.
    backend.Key(VK_ESCAPE).Key(VK_ESCAPE);
    EXPECT_EQ(screen.Run(), 0);
    // The loop below would pass on an empty list without checking anything, so at least one row is
    // required.
    ASSERT_GT(screen.m_list->m_rows.GetSize(), 0);
    for (int i = 0; i < screen.m_list->m_rows.GetSize(); ++i) EXPECT_EQ(PositionGroup(screen.m_list->m_rows[i]), 11);
}

// Front office: steps wrap, typed figures are read as atoi reads them, Esc
// keeps the old value, and the computed figures follow the season.
TEST_F(TradeTest, FrontOfficeStepsAndTypedFigures) {
    g_league->m_gamesPerSeason = 162;
    auto team = OpenedTeam(1);
    // Market 10 and loyalty 7 are the highest steps, so one click takes each back to 1, while
    // ticket price 3 just goes up to 4.
    team->m_market = 10;
    team->m_fanLoyalty = 7;
    team->m_ticketPrice = 3;
    team->m_cash = 777;
    team->m_homeWins = team->m_homeLosses = 0;
    team->m_attendanceRevenue = 1234;
    team->m_lastYearAttendanceRevenue = 81 * 1000 + 41;  // 1000.506... a game
    CFrontOfficeScreen screen(team.get());
    Screenshot("front_office");
    EXPECT_EQ(RevenuePerHomeGame(*team), 1234) << "before the first home game";
    // A season of 162 games has 81 at home: 81041 / 81 is about 1000.506, which is rounded to
    // 1001.
    EXPECT_EQ(LastYearRevenuePerHomeGame(*team, 162), 1001);
    team->m_homeWins = 2;
    team->m_homeLosses = 1;
    // Two wins and one loss are three home games, and 1234 / 3 gives 411. With no home game played
    // the revenue is returned undivided, which avoids dividing by zero.
    EXPECT_EQ(RevenuePerHomeGame(*team), 411);

    backend.Click(300, 95).Click(300, 120).Click(350, 465);          // market, loyalty, ticket
    backend.Click(100, 415).Type("1.500.000").Key(VK_RETURN);         // cash: the first dot ends the number
    // Leading blanks are skipped and reading stops at the first character that is not a digit, so
    // this becomes -2500.
    backend.Click(500, 365).Type("  -2500x").Key(VK_RETURN);          // last year's payroll
    backend.Click(500, 185).Key(VK_ESCAPE);                           // attendance: Esc keeps it
    backend.Click(100, 185).Key(VK_RETURN);                           // "This cannot be edited !"
    backend.Click(700, 585);
    // Read before Run, so that the comparison afterwards shows that Esc left the figure alone.
    const int attendance = team->m_lastYearAttendance;
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(team->m_market, 1);
    EXPECT_EQ(team->m_fanLoyalty, 1);
    EXPECT_EQ(team->m_ticketPrice, 4);
    EXPECT_EQ(team->m_cash, 1);
    EXPECT_EQ(team->m_lastYearPayroll, -2500);
    EXPECT_EQ(team->m_lastYearAttendance, attendance);
}

TEST_F(TradeTest, UpcomingFreeAgentsAreInTheLastYearWithFourYears) {
    auto team = OpenedTeam(1);
    // Puts everyone out of the last contract year, so that only the players changed below can
    // qualify.
    for (int i = 0; i < team->m_roster.GetSize(); ++i) team->m_roster[i]->m_contract.m_years = 3;
    struct Case {
        int years, experience, extension;
        bool listed;
    };
    // The first row meets every condition and each other row breaks one: too little experience, an
    // extension already agreed, or a second contract year.
    const Case cases[] = {{1, 4, 0, true}, {1, 3, 0, false}, {1, 4, 500000, false}, {2, 9, 0, false}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        CPlayer* p = team->m_roster[static_cast<int>(i)];
        p->m_contract.m_years = cases[i].years;
        p->m_experience = static_cast<int16_t>(cases[i].experience);
        p->m_extension.m_salary = cases[i].extension;
        EXPECT_EQ(IsUpcomingFreeAgent(*p), cases[i].listed) << i;
    }
    CUpcomingFreeAgentsScreen popup(team.get());
    // One button belongs to the listed player, whose command id is his own id plus 100; the other
    // is there without any player.
    ASSERT_EQ(popup.m_buttons.GetSize(), 2);
    EXPECT_EQ(popup.m_buttons[0]->CommandId(), team->m_roster[0]->m_id + 100);
    // Thirty of them: three columns of nine.
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        team->m_roster[i]->m_contract.m_years = 1;
        team->m_roster[i]->m_experience = 5;
        team->m_roster[i]->m_extension.m_salary = 0;
    }
    ASSERT_GE(team->m_roster.GetSize(), 30);
    popup.Draw();
    // Nine rows in three columns show 27 players, and one more button makes 28. Players beyond
    // that get none, and the buttons of the first drawing are replaced, not added to.
    EXPECT_EQ(popup.m_buttons.GetSize(), 28);
    Screenshot("upcoming_free_agents");
}

TEST(TeamCalendar, DaysAndColumns) {
    struct Case {
        int day, month, expected;
    };
    // 1 March is 31 + 28 + 1 = 60. A date that does not exist, such as day 0, 31 April or month
    // 13, falls back to day 1.
    const Case cases[] = {{1, 1, 1}, {1, 3, 60}, {31, 12, 365}, {0, 5, 1}, {31, 4, 1}, {1, 13, 1}};
    for (const Case& c : cases) EXPECT_EQ(DayOfYear(c.day, c.month), c.expected) << c.day << "/" << c.month;
    // The calendar has no leap years, so February always has 28 days and the year 365.
    EXPECT_EQ(DaysInMonth(2), 28);
    EXPECT_EQ(DaysInMonth(11), 30);
    EXPECT_EQ(DaysInMonth(0), 0);
    // Weekday 7 is Sunday and takes the first column; the others follow at steps of 100 pixels, up
    // to Saturday, 6, at 650.
    EXPECT_EQ(WeekdayColumnX(7), 50);
    EXPECT_EQ(WeekdayColumnX(1), 150);
    EXPECT_EQ(WeekdayColumnX(6), 650);
}

TEST_F(TradeTest, CalendarShowsResultsAndBoxScoreButtons) {
    // May: day 121 is the first; put a weekday on each day and three games.
    for (int d = 1; d <= 31; ++d) {
        CScheduleDay day;
        // For d = 1 this is 5 % 7 + 1 = 6, a Saturday, and for d = 2 it is 7, a Sunday.
        day.m_weekday = (d + 4) % 7 + 1;  // 1 May a Saturday
        if (d == 2) {
            day.m_games[0] = CScheduledGame{};
            day.m_games[0].m_gameId = 17;
            day.m_games[0].m_homeTeam = 1;
            day.m_games[0].m_visitorTeam = 2;
            day.m_games[0].m_homeRuns = 4;
            day.m_games[0].m_visitorRuns = 4;
            day.m_games[0].m_innings = 12;
            day.m_games[0].m_played = 1;
        }
        if (d == 3) {
            // The played mark is not set here, which is what sets this game apart from the one on
            // 2 May.
            day.m_games[0].m_gameId = 18;
            day.m_games[0].m_homeTeam = 3;
            day.m_games[0].m_visitorTeam = 1;
        }
        // The days are stored under their number in the year, and before the screen is built,
        // since it draws the month from them.
        InCallerSave([&] { day.Save(DayOfYear(d, 5)); });
    }
    auto team = OpenedTeam(1);
    CTeamScheduleScreen screen(team.get());
    Screenshot("team_schedule");
    EXPECT_EQ(screen.m_month, 5);
    // A box score button has the command id 1000 plus the game id, so game 17 gives 1017.
    const CButton* box = ButtonWithId(screen.m_buttons, 1017);
    ASSERT_NE(box, nullptr);
    // The Sunday column starts at 50 and the button stands 5 pixels inside it.
    EXPECT_EQ(box->Left(), 55) << "2 May, a Sunday, in the first column of the second row";
    EXPECT_EQ(box->Top(), 220);
    EXPECT_EQ(ButtonWithId(screen.m_buttons, 1018), nullptr) << "a game not yet played has no button";
    backend.Click(450, 585).Click(450, 585);  // Show Previous Month, twice
    backend.Click(700, 585);
    screen.Run();
    // Two steps back from May lead to March.
    EXPECT_EQ(screen.m_month, 3);
}
