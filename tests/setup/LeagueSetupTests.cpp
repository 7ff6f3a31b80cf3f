#include <cstring>
#include <filesystem>
#include <map>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "data/Startup.h"
#include "gamescreen/GameScreen.h"
#include "data/Injury.h"
#include "season/SimulationOptionsScreen.h"
#include "setup/LeagueSetupScreen.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/KillAfterChanges.h"
#include "tests/support/CallerSave.h"

namespace {

const CButton* Find(const CButtonArray& buttons, int id) {
    for (int i = 0; i < buttons.GetSize(); ++i)
        if (buttons[i]->CommandId() == id) return buttons[i];
    return nullptr;
}

class LeagueSetup : public SeasonTest {
protected:
    void Press(const CLeagueSetupScreen& screen, int id) { Press(screen.m_buttons, id); }
    void Press(const CButtonArray& buttons, int id) {
        const CButton* b = Find(buttons, id);
        ASSERT_NE(b, nullptr) << id;
        backend.Click((b->Left() + b->Right()) / 2, (b->Top() + b->Bottom()) / 2);
    }
};

TEST_F(LeagueSetup, ReachedFromTheMainMenuAndLeftWithBack) {
    LoadSmallLeague();
    const int injuries = g_league->m_injuriesOn;
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);  // League Setup
    backend.Click(85, 170);                                           // Injuries :
    backend.Click(700, 590);                                          // Back
    backend.Key(VK_ESCAPE);                                           // Quit
    RunMainMenu();
    EXPECT_NE(g_league->m_injuriesOn, injuries);
    EXPECT_EQ(g_pressedCommand, ID_BACK);
}

TEST_F(LeagueSetup, GroupsFollowTheOptions) {
    LoadSmallLeague();
    g_league->m_internetLeague = 0;
    g_league->m_financesOn = 0;
    g_league->m_playoffRoundCount = 3;
    CLeagueSetupScreen screen;
    Screenshot("league_setup");
    EXPECT_EQ(Find(screen.m_buttons, 410), nullptr);
    EXPECT_EQ(Find(screen.m_buttons, 411), nullptr);
    EXPECT_EQ(Find(screen.m_buttons, 413), nullptr);
    ASSERT_NE(Find(screen.m_buttons, 201), nullptr);
    EXPECT_EQ(Find(screen.m_buttons, 201)->Left(), 545);
    EXPECT_EQ(Find(screen.m_buttons, 303)->Top(), 315);
    EXPECT_TRUE(screen.m_buttons[0]->IsFocused());
    // Internet mode and finances on: the password, markets and cash appear.
    Press(screen, 12);
    Press(screen, 11);
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_league->m_internetLeague, 1);
    EXPECT_EQ(g_league->m_financesOn, 1);
    EXPECT_NE(Find(screen.m_buttons, 410), nullptr);
    EXPECT_NE(Find(screen.m_buttons, 413), nullptr);
    EXPECT_EQ(screen.m_focusIndex, 0);
    Screenshot("league_setup_options");
}

// A league goes out to its participants as copies of its folder, made as
// soon as the setup is left: the internet mode is in league.dat the moment
// it is switched on, with nothing else of the league written.
TEST_F(LeagueSetup, TheInternetModeIsInTheLeagueFileAsSoonAsItIsSwitchedOn) {
    LoadSmallLeague();
    g_league->m_internetLeague = 0;
    InCallerSave([&] { g_league->Save(); });
    auto players = [&] {
        std::ifstream in(m_league->PathOf("players.dat"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = players();
    CLeagueSetupScreen screen;
    Press(screen, 12);
    backend.Key(VK_ESCAPE);
    screen.Run();
    ASSERT_EQ(g_league->m_internetLeague, 1);
    CLeague stored;
    stored.Load();
    EXPECT_EQ(stored.m_internetLeague, 1);
    EXPECT_TRUE(players() == before);
}

TEST_F(LeagueSetup, PromptsSetTotalsNamesAndCriteriaAndEscKeepsTheOldValue) {
    LoadSmallLeague();
    g_league->m_financesOn = 1;
    CLeagueTotals& totals = g_league->m_leagueTotals;
    totals.m_hits = 1500;
    totals.m_walks = 500;
    totals.m_hitByPitch = 50;
    const double average = totals.m_average;
    CLeagueSetupScreen screen;
    Press(screen, 20);
    backend.Type("6000").Key(VK_RETURN);
    Press(screen, 21);
    backend.Key(VK_ESCAPE);  // the hits stay
    Press(screen, 101);
    backend.Type("A Sub-League Name Too Long For It").Key(VK_RETURN);
    Press(screen, 102);
    backend.Type("ABCD").Key(VK_RETURN);
    Press(screen, 310);
    backend.Key(VK_ESCAPE);
    Press(screen, 403);
    backend.Type("0.305").Key(VK_RETURN);
    Press(screen, 400);
    backend.Type("3000").Key(VK_RETURN);
    Press(screen, 413);
    backend.Type("-5").Key(VK_RETURN);
    Press(screen, 413);
    backend.Type("3000000").Key(VK_RETURN);
    const CString award = FieldString(g_league->m_batterAwardName, 50);
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(totals.m_atBats, 6000);
    EXPECT_EQ(totals.m_hits, 1500);
    EXPECT_DOUBLE_EQ(totals.m_average, 0.25);
    EXPECT_NE(totals.m_average, average);
    EXPECT_EQ(totals.m_plateAppearances, 6550);
    EXPECT_EQ(FieldString(g_league->m_subLeagues[0].m_name, 25), CString("A Sub-League Name Too Lon"));
    EXPECT_EQ(FieldString(g_league->m_subLeagues[0].m_abbreviation, 3), CString("ABC"));
    EXPECT_EQ(FieldString(g_league->m_batterAwardName, 50), award);
    EXPECT_DOUBLE_EQ(g_league->m_hallOfFameMinAverage, 0.305);
    EXPECT_EQ(g_league->m_hallOfFameRules[0], 3000);
    EXPECT_EQ(g_league->m_cashMaximum, 3000000);
    EXPECT_EQ(Find(screen.m_buttons, 403)->Caption(), CString(".305"));
    Screenshot("league_setup_edited");
}

TEST_F(LeagueSetup, ATotalTypedKeepsTheAverageAndPlateAppearancesInStep) {
    LoadSmallLeague();
    struct Case {
        int command;
        const char* typed;
        int atBats;       // before
        double average;   // after
        int plate;        // after
    };
    // Hits 1500, BB 500, HBP 50 throughout; the average starts at .300.
    const Case cases[] = {
        {20, "6000", 5000, 0.25, 6550},  // AB: the average and PA follow
        {20, "0", 5000, 0.300, 550},     // AB 0: the average stays, PA = BB + HBP
        {21, "1500", 0, 0.300, 9},       // hits without at-bats: the average stays
        {21, "1500", 6000, 0.25, 9},     // hits: the average follows, PA does not
        {25, "500", 6000, 0.300, 6550},  // BB: PA follows
        {26, "abc", 6000, 0.300, 6500},  // not a number: 0 HBP
        {22, "250", 6000, 0.300, 9},     // doubles: nothing derived
    };
    for (const Case& c : cases) {
        CLeagueTotals& totals = g_league->m_leagueTotals;
        totals.m_atBats = c.atBats;
        totals.m_hits = 1500;
        totals.m_walks = 500;
        totals.m_hitByPitch = 50;
        totals.m_average = 0.300;
        totals.m_plateAppearances = 9;
        CLeagueSetupScreen screen;
        Press(screen, c.command);
        backend.Type(c.typed).Key(VK_RETURN).Key(VK_ESCAPE);
        screen.Run();
        EXPECT_DOUBLE_EQ(totals.m_average, c.average) << c.command << " " << c.typed;
        EXPECT_EQ(totals.m_plateAppearances, c.plate) << c.command << " " << c.typed;
    }
    EXPECT_EQ(g_league->m_leagueTotals.m_doubles, 250);
}

TEST_F(LeagueSetup, DesignatedHitterReachesOnlyTheSubLeaguesTeamsAndTheModeSetsTheRegulars) {
    LoadSmallLeague();
    const CSubLeague& first = g_league->m_subLeagues[0];
    const int before = first.m_useDh;
    std::vector<int> own;
    for (int t = 1; t <= g_league->m_teamCount; ++t) own.push_back(Team(t)->m_useDh);
    CLeagueSetupScreen screen;
    Press(screen, 110);
    backend.Key(VK_ESCAPE);
    screen.Run();
    for (int t = 1; t <= g_league->m_teamCount; ++t) {
        const bool inFirst = t >= first.m_firstTeam && t <= first.m_lastTeam;
        EXPECT_EQ(Team(t)->m_useDh, inFirst ? first.m_useDh : own[t - 1]) << t;
    }
    EXPECT_NE(first.m_useDh, before);
    // Replay mode: a batter of exactly 300 plate appearances is no regular, a
    // starter of exactly 10 starts is.
    g_league->m_replayMode = 0;
    CPlayer* batter = g_allPlayers[0];
    CPlayer* starter = g_allPlayers[1];
    batter->m_pitcherRole = 0;
    batter->m_referenceBatting.m_plateAppearances = 300;
    starter->m_pitcherRole = 1;
    starter->m_referenceBatting.m_plateAppearances = 0;
    starter->m_referencePitching.m_gamesStarted = 10;
    g_league->m_replayMode = 1;
    SetRealStatsFlags();
    EXPECT_EQ(batter->m_realLifeRegular, 0);
    EXPECT_EQ(starter->m_realLifeRegular, 1);
    g_league->m_replayMode = 0;
    SetRealStatsFlags();
    EXPECT_EQ(batter->m_realLifeRegular, 1);
}

// An internet league plays games of days still to come; out of the mode the
// days are played in turn and a result ahead of the calendar is damage. The
// mode therefore stays on while a later day holds a result, and League Setup
// says why: the league it leaves is written and loads again. Once the league
// has reached that day the mode goes off.
TEST_F(LeagueSetup, TheInternetModeStaysOnWhileALaterDayHoldsAResult) {
    LoadSmallLeague();
    Generate(20);
    g_league->m_internetLeague = 1;
    const int today = g_league->m_currentDay;
    int later = 0;
    for (int d = today + 2; d <= 365 && later == 0; ++d) {
        const int id = Day(d).m_games[0].m_gameId;
        if (id != 0 && id != CScheduledGame::kAllStarGameId) later = d;
    }
    ASSERT_GT(later, 0);
    {
        CLeagueCalendarScreen schedule;
        schedule.m_shownDay = later;
        backend.Key(VK_RIGHT).Key(VK_RETURN);  // "Export the results to a file ?": No
        schedule.PlayGame(0, 1);
    }
    ClearGameNotes();
    ASSERT_TRUE(backend.ScriptDone());
    ASSERT_EQ(Day(later).m_games[0].m_played, 1);
    ASSERT_EQ(g_league->m_currentDay, today);
    {
        CLeagueSetupScreen screen;
        Press(screen, 12);
        EXPECT_THROW(screen.Run(), CScriptExhausted);
        EXPECT_TRUE(MessageBoxShows("Games have been played after today !", "(Switch off when that day is reached)"));
        Screenshot("league_setup_internet_mode_stays_on");
        EXPECT_EQ(g_league->m_internetLeague, 1);
    }
    ASSERT_TRUE(WriteLeague());
    ASSERT_STREQ(ReadLeagueData(), "");
    ASSERT_EQ(g_league->m_internetLeague, 1);

    g_league->m_currentDay = static_cast<int16_t>(later);
    CLeagueSetupScreen screen;
    Press(screen, 12);
    backend.KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_internetLeague, 0);
}

// The calendar set to a day of the league's own week, with no all-star
// game near it.
void PutCalendar(int weekday, int month, int dayOfMonth) {
    g_league->m_weekday = static_cast<decltype(g_league->m_weekday)>(weekday);
    g_league->m_month = static_cast<decltype(g_league->m_month)>(month);
    g_league->m_dayOfMonth = static_cast<decltype(g_league->m_dayOfMonth)>(dayOfMonth);
    g_league->m_allStarDay = 0;
    g_league->m_openingDay = 1;
    if (g_league->m_currentDay < 10) g_league->m_currentDay = 10;
    InCallerSave([&] { g_league->Save(); });
}

// An internet league's days hold their computer trades for the week's end.
// Switched on on a Wednesday, Monday's and Tuesday's ran at their own ends:
// the week's end runs those of Wednesday to Sunday, and the next week's end
// the whole of its week.
TEST_F(LeagueSetup, SwitchedOnInMidWeekTheWeeksEndRunsTheTradesOfTheDaysSinceOnly) {
    LoadSmallLeague();
    g_league->m_internetLeague = 0;
    PutCalendar(3, 6, 11);
    CLeagueSetupScreen screen;
    Press(screen, 12);
    backend.Key(VK_ESCAPE);
    screen.Run();
    ASSERT_EQ(g_league->m_internetLeague, 1);
    g_league->Load();  // as the copies made of its folder open it
    using Dates = std::vector<std::pair<int, int>>;
    for (int day = 0; day < 4; ++day) {
        EXPECT_TRUE(g_league->TradeDaysHeldForThisEnd().empty());
        InCallerSave([&] { g_league->AdvanceDay(); });
    }
    ASSERT_EQ(g_league->m_weekday, 7);
    EXPECT_EQ(g_league->TradeDaysHeldForThisEnd(), (Dates{{6, 12}, {6, 13}, {6, 14}, {6, 15}, {6, 16}}));
    for (int day = 0; day < 7; ++day) InCallerSave([&] { g_league->AdvanceDay(); });
    ASSERT_EQ(g_league->m_weekday, 7);
    EXPECT_EQ(g_league->TradeDaysHeldForThisEnd(),
              (Dates{{6, 17}, {6, 18}, {6, 19}, {6, 20}, {6, 21}, {6, 22}, {6, 23}}));
}

// Switched off in mid-week, the days that held their trades for the week's
// end (the last of July, when every club tries to trade) run them as the
// mode goes off; the league's clubs then are those the trades leave.
TEST_F(LeagueSetup, SwitchedOffInMidWeekTheHeldDaysRunTheirTrades) {
    LoadSmallLeague();
    g_league->m_internetLeague = 1;
    g_league->m_computerTradesOn = 1;
    std::memset(g_league->m_password, 0, sizeof g_league->m_password);
    PutCalendar(3, 7, 30);
    ASSERT_EQ(g_league->TradeDaysHeldBack(false), (std::vector<std::pair<int, int>>{{7, 29}, {7, 30}}));
    auto teams = [&] {
        std::ifstream in(m_league->PathOf("Teams.dat"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = teams();
    CLeagueSetupScreen screen;
    Press(screen, 12);
    backend.Key(VK_ESCAPE);
    screen.Run();
    ASSERT_EQ(g_league->m_internetLeague, 0);
    EXPECT_NE(teams(), before) << "no trade ran";
}

}  // namespace

// The focus rests on "Reset League": after a week played, the key that only
// opened the screen and one Enter leave the league as it was; the reset and
// the draft start are each asked first, and a yes does them.
TEST_F(LeagueSetup, TheResetsAskFirstAndOneEnterLeavesTheLeagueAsItWas) {
    LoadSmallLeague();
    Generate(20);
    SimulateAWeek();
    const std::string folder = m_league->PathOf("");
    const auto before = FolderBytes(folder);
    const int today = g_league->m_currentDay;
    {
        CLeagueSetupScreen screen;
        ASSERT_TRUE(screen.m_buttons[0]->IsFocused());
        ASSERT_EQ(screen.m_buttons[0]->CommandId(), 1);
        backend.Key(VK_RETURN).Key(VK_ESCAPE);  // the question, answered No by Esc
        Press(screen, 3);
        backend.Key(VK_RETURN);  // No, where the question opens
        backend.Key(VK_ESCAPE);
        screen.Run();
    }
    EXPECT_EQ(g_league->m_currentDay, today);
    EXPECT_TRUE(FolderBytes(folder) == before);

    CLeagueSetupScreen screen;
    backend.Key(VK_RETURN).Key(VK_LEFT).Key(VK_RETURN);  // Yes (Left from No)
    backend.Key(VK_ESCAPE);
    screen.Run();
    EXPECT_LT(g_league->m_currentDay, today);
}

namespace {

void StartAgain() {
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    ASSERT_TRUE(ReadLeague());
}

}  // namespace

// Every setting of the league is one save of its own: a program killed right
// after the change finds it on restart, exactly as the change left the league.
TEST_F(LeagueSetup, EachSettingIsKeptByAKillRightAfterItsChange) {
    LoadSmallLeague();
    g_league->m_financesOn = 1;
    InCallerSave([&] { g_league->Save(); });
    const std::string folder = m_league->PathOf("");
    std::filesystem::create_directories(folder + "NEWS");
    const auto base = FolderBytes(folder);
    auto leagueRecord = [&] { return FolderBytes(folder).at("league.dat"); };

    // Each change: the screen's button and the answer of its box, if any.
    const struct {
        const char* screen;
        int id;
        const char* typed;
    } changes[] = {
        {"setup", 13, nullptr},      {"setup", 14, nullptr},       {"setup", 20, "6000"},
        {"setup", 101, "New Name"},  {"setup", 403, "0.305"},      {"simulation", 2, nullptr},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.id));
        auto change = [&] {
            for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
            auto press = [&](const CButtonArray& buttons) {
                Press(buttons, c.id);
                if (c.typed) backend.Type(c.typed).Key(VK_RETURN);
                backend.KeyDown(VK_ESCAPE);
            };
            if (std::string(c.screen) == "setup") {
                CLeagueSetupScreen screen;
                press(screen.m_buttons);
                screen.Run();
            } else {
                CSimulationOptionsScreen screen;
                press(screen.m_buttons);
                screen.Run();
            }
        };
        // The change as it lands when nothing stops the program, and the
        // changes it makes to the folder; then a kill right after them.
        PutFolderBack(folder, base);
        StartAgain();
        const int total = RunInChildKilledAfter(folder, -1, change);
        ASSERT_GE(total, 0);
        const std::string changed = leagueRecord();
        ASSERT_NE(changed, base.at("league.dat"));
        PutFolderBack(folder, base);
        StartAgain();
        ASSERT_GE(RunInChildKilledAfter(folder, total, change), 0);
        backend.DropScript();
        StartAgain();
        EXPECT_TRUE(leagueRecord() == changed);
    }
    PutFolderBack(folder, base);
    StartAgain();
}
