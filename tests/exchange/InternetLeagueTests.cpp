// An internet league played as its participants play it: two copies of the
// default league, each playing its own games of the day and importing the
// other's, day after day. The copies must stay one league.

#include <gtest/gtest.h>

#include "tests/exchange/InternetLeagueFixture.h"

namespace {

using namespace internet_league;

// 4/3 to 5/3 of the default league's season.
constexpr int kDays = 31;
// Its free day of 4/25: every club rests.
constexpr int kAllStarDay = 115;
constexpr const char* kAllStarDate = "04/25";

// A month of the season, from its opening day: four week's ends, a new month
// and the all-star game, with days on which some clubs rest and the computer
// trading as the league's settings let it. Each day the copies share the
// day's games, each playing its own, and send each other the files they
// write. A copy takes the files that reach it in the order they arrive, and
// does what each refusal says: it imports the file named first, takes the
// file its sender wrote anew, or waits for its own day's end. On the day
// before each week's end one copy plays a game of the next day ahead of it
// (across the week's end it would wait), before or after the
// games of its clubs that day, and the other meets its file first or last:
// before or after its own day's end. Once one day a copy plays a game of its
// new day before the other has ended the day. After every day (both copies
// past it, and each holding every game the other held at its end) the copies
// hold the same league. Then one copy moves the league to the next season,
// with its free agency and draft; the other takes its folder, as the move
// says, and the two play the new season's first day as one league.
//
// The month runs in parts side by side, each from the league as the days
// before it leave it: copy 0 plays those days alone, as a league that
// exchanges nothing plays them, and copy 1 takes its folder, so that the
// part starts from one league. The month's last day and the move to the next
// season are a part of their own. The parts hold the month's 420 games, its
// four week's ends and its all-star game (played in each copy), and meet
// every kind of refusal a file that arrives out of turn meets.
struct MonthPart {
    int firstDay, days;  // of the month, from its opening day
    int games, weekEnds, allStarGames;
    std::vector<std::string> refusals;  // each met at least once
    bool thenNextSeason = false;
};
const char* const kNotImported = "This file counts a game not imported here :";
const char* const kBeforeADaysEnd = "This file was written before a day's end here :";
const char* const kLaterDay = "This file was written on a later day :";
const MonthPart kMonthParts[] = {
    {0, 5, 60, 0, 0, {}},
    {5, 5, 75, 1, 0, {kNotImported}},
    {10, 5, 75, 1, 0, {kNotImported}},
    {15, 5, 75, 0, 0, {kBeforeADaysEnd, kLaterDay}},
    {20, 5, 60, 1, 2, {}},
    {25, 3, 45, 1, 0, {}},
    {28, 3, 30, 0, 0, {}, true},
};

class MonthOfTwoCopies : public InternetLeague, public ::testing::WithParamInterface<int> {
protected:
    int m_aheadDays = 0;  // days before a week's end met so far
};

TEST_P(MonthOfTwoCopies, TwoCopiesPlayingTheirOwnGamesStayOneLeague) {
    const MonthPart& part = kMonthParts[GetParam()];
    Open(0);
    ASSERT_EQ(g_league->m_computerTradesOn, 1);
    const int first = g_league->m_currentDay;
    // The all-star game on the league's one free day of the month, moved
    // there as the schedule editor moves it.
    ASSERT_EQ(Slot(kAllStarDay, 0).m_gameId, 0);
    for (int c = 0; c < 2; ++c) {
        Open(c);
        CScheduleEditorScreen editor;
        backend.Type(kAllStarDate).Key(VK_RETURN);
        editor.EnterDate(true);
        backend.DropScript();  // the release of Enter, which the box did not wait for
        ASSERT_EQ(g_league->m_allStarDay, kAllStarDay);
        InCallerSave([&] { g_league->Save(); });
    }
    if (part.firstDay > 0)
        PlayAlone(part.firstDay, [&] {
            if (g_league->m_weekday == 6) ++m_aheadDays;
        });
    if (HasFatalFailure() || HasFailure()) return;
    m_allStarGames = 0;
    int weekEnds = 0, games = 0;
    for (int d = part.firstDay; d < part.firstDay + part.days; ++d) {
        Open(0);
        const int day = g_league->m_currentDay;
        ASSERT_EQ(day, first + d);
        if (g_league->m_weekday == 7) ++weekEnds;
        CDayPlan plan;
        // A game ahead waits for a week's end: it is played on the day before.
        if (g_league->m_weekday == 6) plan.aheadVariant = m_aheadDays++ % 4;
        plan.playTomorrowEarly = d == 15;
        PlayDay(plan);
        if (HasFatalFailure() || HasFailure()) return;
        games += plan.games;
    }
    EXPECT_EQ(games, part.games);
    EXPECT_EQ(weekEnds, part.weekEnds);
    EXPECT_EQ(m_allStarGames, part.allStarGames);
    // Every kind of refusal a file that arrives out of turn meets, in the
    // part whose days make it.
    for (const std::string& reason : part.refusals) EXPECT_GE(m_refused[reason], 1) << reason;
    if (!part.thenNextSeason) return;

    // The move to the next season, in copy 0, as the league screen runs it.
    Open(0);
    const int year = g_league->m_year;
    CSeasonDriver driver;
    backend.Key(VK_RETURN);  // "The other copies take this league folder after its"
    driver.ProceedToNextSeason();
    ASSERT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_league->m_year, year + 1);
    driver.RunFreeAgency();
    driver.RunRookieDraft();
    SavePlayers(0);
    TakeTheFolderOfCopy0("after the move to the next season");
    // A file of last season is refused as such.
    Open(1);
    const int lastSeasonGame = m_written[0].begin()->first;
    const std::string& old = m_written[0].begin()->second;
    const std::vector<unsigned char> bytes(old.begin(), old.end());
    EXPECT_STREQ(GameFileRefusal(bytes, lastSeasonGame, g_league->m_currentDay), "This file is of another season :");
    m_written[0].clear();
    m_written[1].clear();
    // The new season's first day, played as every day of the month.
    CDayPlan plan;
    PlayDay(plan);
    if (HasFailure()) return;
    EXPECT_GT(plan.games, 0);
}

INSTANTIATE_TEST_SUITE_P(Parts, MonthOfTwoCopies, ::testing::Range(0, static_cast<int>(std::size(kMonthParts))));

}  // namespace

// One copy simulates a week, exporting every game; the other takes each
// day's files as they come, by Import All, which ends its day with the day's
// last file. After the week's end the copies hold one league. A file of the week's first day sent again days later is
// refused as a game held already, and changes nothing.
TEST_F(InternetLeague, AWeekSimulatedInOneCopyAndImportedDayByDayInTheOtherIsOneLeague) {
    Open(0);
    const int first = g_league->m_currentDay;
    {
        // Each day's answers, then a move of the mouse: the simulation takes
        // a key pressed between two days as the user's wish to stop it.
        for (int day = first; day < first + 7; ++day) {
            for (const CScheduledGame& game : [&] { CScheduleDay d; d.Load(day); return d; }().m_games)
                if (game.m_gameId > 0 && game.m_gameId != CScheduledGame::kAllStarGameId)
                    backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
            backend.MoveTo(400, 300);
        }
        CLeagueCalendarScreen screen;
        screen.SimulateWeek();
        ClearGameNotes();
        backend.DropScript();
    }
    const int last = g_league->m_currentDay;
    ASSERT_GT(last, first);
    int weekEnds = 0;
    for (int day = first; day < last; ++day) {
        Open(1);
        ASSERT_EQ(g_league->m_currentDay, day);
        if (g_league->m_weekday == 7) ++weekEnds;
        int games = 0;
        for (const CScheduledGame& game : [&] { CScheduleDay d; d.Load(day); return d; }().m_games)
            if (game.m_gameId > 0 && game.m_gameId != CScheduledGame::kAllStarGameId) {
                std::ofstream(ResolvePath(GameExchangeFilePath(game.m_gameId)), std::ios::binary | std::ios::trunc)
                    << ExportOf(0, game.m_gameId);
                ++games;
            }
        if (games == 0) {
            SimulateOwnDay(day);  // a day every club rests: Sim Day ends it
        } else {
            backend.Key(VK_RETURN);  // "All found games have been imported !"
            ImportAllGameResults(day);
            ASSERT_TRUE(backend.ScriptDone()) << "a file was refused on day " << day;
        }
        ASSERT_EQ(g_league->m_currentDay, day + 1);
    }
    EXPECT_EQ(weekEnds, 1);
    ExpectCopiesTheSame("after the week");

    // A late file: the week's first game, sent again.
    Open(1);
    int late = 0;
    for (const CScheduledGame& game : [&] { CScheduleDay d; d.Load(first); return d; }().m_games)
        if (late == 0 && game.m_gameId > 0) late = game.m_gameId;
    ASSERT_GT(late, 0);
    const std::string file = ExportOf(0, late);
    std::ofstream(ResolvePath(GameExchangeFilePath(late)), std::ios::binary | std::ios::trunc) << file;
    const std::vector<unsigned char> bytes(file.begin(), file.end());
    EXPECT_STREQ(GameFileRefusal(bytes, late, first), "This game has been played here already :");
    SavePlayers(1);
    std::map<std::string, std::string> before;
    for (const Compared& compared : kCompared) before[compared.name] = FileBytes(Folder(1) / compared.name);
    backend.Key(VK_RETURN);
    ImportGameResult(late, true, first);
    EXPECT_TRUE(backend.ScriptDone());
    SavePlayers(1);
    for (const Compared& compared : kCompared)
        EXPECT_TRUE(FileBytes(Folder(1) / compared.name) == before[compared.name]) << compared.name;
}
