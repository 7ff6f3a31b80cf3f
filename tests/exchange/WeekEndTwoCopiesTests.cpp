// Two copies of an internet league at the ends that weigh every club and man
// together: a week's end (the computer's signings and releases, the player of
// the week) and a month's end (the players of the month). A copy that played
// a game of the next day ahead of such an end would weigh that game's clubs
// and men as the game left them, and the copies that end the day without it
// as they were: their draws and choices for the rest of the league part, and
// each copy then refuses the other's files for good. The game waits for the
// end instead, and both copies come out of it the same, whichever ends the
// day first.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/exchange/InternetLeagueFixture.h"
#include "team/PositionGroups.h"
#include "ui/OneSave.h"

namespace {

using namespace internet_league;

class LeagueWideEnd : public InternetLeague {
protected:
    fs::path m_keptFolders[2];

    // Both copies as they now stand are where every order starts from.
    void KeepCopies() {
        for (int c = 0; c < 2; ++c) {
            Quit(c);
            m_keptFolders[c] = Folder(c).parent_path() / ("KEPT" + std::to_string(c));
            fs::remove_all(m_keptFolders[c]);
            fs::copy(Folder(c), m_keptFolders[c], fs::copy_options::recursive);
        }
    }
    void RestoreCopies() {
        for (int c = 0; c < 2; ++c) {
            if (m_copies[c].league) Quit(c);
            fs::remove_all(Folder(c));
            fs::copy(m_keptFolders[c], Folder(c), fs::copy_options::recursive);
            Start(c);
            if (HasFatalFailure()) return;
        }
        m_copies[0].randomState = 20001;
        m_copies[1].randomState = 20002;
        for (int c = 0; c < 2; ++c) {
            m_written[c].clear();
            m_inbox[c].clear();
        }
        m_where.clear();
    }

    // Today's and tomorrow's games; the game of tomorrow whose clubs both
    // play today: the lowest-numbered such clubs, so that many clubs come
    // after them in the computer's passes, or the highest-numbered, so that
    // the first men of their sub-league are of other clubs.
    bool m_aheadOfLastClubs = false;
    struct CToday {
        int day = 0;
        CScheduleDay today, tomorrow;
        int aheadSlot = -1;
    };
    CToday ReadToday() const {
        CToday t;
        t.day = g_league->m_currentDay;
        t.today.Load(t.day);
        t.tomorrow.Load(t.day + 1);
        bool plays[256] = {};
        for (const CScheduledGame& game : t.today.m_games)
            if (game.m_gameId > 0) plays[game.m_homeTeam] = plays[game.m_visitorTeam] = true;
        int best = 1 << 30;
        for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
            const CScheduledGame& game = t.tomorrow.m_games[slot];
            if (game.m_gameId <= 0 || game.m_gameId == CScheduledGame::kAllStarGameId) continue;
            if (!plays[game.m_homeTeam] || !plays[game.m_visitorTeam]) continue;
            const int key = m_aheadOfLastClubs ? -std::min(game.m_homeTeam, game.m_visitorTeam)
                                               : std::max(game.m_homeTeam, game.m_visitorTeam);
            if (key < best) {
                best = key;
                t.aheadSlot = slot;
            }
        }
        return t;
    }

    // Copy 0 plays today's games of the clubs of the game ahead and tries
    // that game ahead of its day; copy 1 plays the rest. Copy 0 ends the day
    // first or last. The game ahead waits, and is played on its own day; at
    // an ordinary day's end (no end named) it is played ahead.
    void RunTheEnd(bool aheadEndsFirst, const std::string& end) {
        RestoreCopies();
        if (HasFatalFailure()) return;
        Open(0);
        const CToday t = ReadToday();
        ASSERT_GE(t.aheadSlot, 0);
        const CScheduledGame ahead = t.tomorrow.m_games[t.aheadSlot];
        int owner[CScheduleDay::kSlots];
        for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
            const CScheduledGame& game = t.today.m_games[slot];
            owner[slot] = game.m_gameId > 0 && !game.m_played ? 1 : -1;
            for (int club : {game.m_homeTeam, game.m_visitorTeam})
                if (owner[slot] == 1 && (club == ahead.m_homeTeam || club == ahead.m_visitorTeam)) owner[slot] = 0;
        }
        for (int c : {1, 0}) {
            Open(c);
            for (int slot = 0; slot < CScheduleDay::kSlots; ++slot)
                if (owner[slot] == c) Play(t.day, slot);
            if (HasFatalFailure()) return;
        }
        // Copy 0 tries the game of tomorrow, as the schedule screen plays it.
        {
            CLeagueCalendarScreen screen;
            screen.m_shownDay = t.day + 1;
            backend.Key(VK_RETURN).Key(VK_RETURN);  // the box; or "Export the results to a file ?" and "Results saved to"
            screen.PlayGame(t.aheadSlot, 1);
            ClearGameNotes();
            backend.DropScript();
        }
        const bool playedAhead = Slot(t.day + 1, t.aheadSlot).m_played != 0;
        if (end.empty()) {
            EXPECT_TRUE(playedAhead) << "the game of " << t.day + 1 << " waited for an ordinary day's end";
        } else {
            EXPECT_FALSE(playedAhead) << "the game of " << t.day + 1 << " was played ahead of " << end;
            EXPECT_TRUE(MessageBoxShows(end.c_str(), "play this game when that day has ended !"));
        }
        if (playedAhead) {
            m_where[ahead.m_gameId] = {t.day + 1, t.aheadSlot};
            m_written[0][ahead.m_gameId] = ExportOf(0, ahead.m_gameId);
        }
        // Each copy's files reach the other, the game ahead last: the other
        // ends the day without it.
        for (int c : {0, 1})
            for (int slot = 0; slot < CScheduleDay::kSlots; ++slot)
                if (owner[slot] == c) {
                    m_where[t.today.m_games[slot].m_gameId] = {t.day, slot};
                    m_inbox[1 - c].push_back(t.today.m_games[slot].m_gameId);
                }
        if (playedAhead) m_inbox[1].push_back(ahead.m_gameId);
        const int order[2] = {aheadEndsFirst ? 0 : 1, aheadEndsFirst ? 1 : 0};
        for (int c : order) {
            Open(c);
            TakeFiles();
            if (HasFatalFailure()) return;
            EXPECT_EQ(g_league->m_currentDay, t.day + 1) << "copy " << c << " did not end the day";
        }
        for (int c : {0, 1}) {
            Open(c);
            TakeFiles();
            if (HasFatalFailure()) return;
        }
        if (!playedAhead) {
            ExpectCopiesTheSame("after " + (end.empty() ? std::string("the day's end") : end));
            // The game on its own day, and its file taken by the other.
            Open(0);
            Play(t.day + 1, t.aheadSlot);
            if (HasFatalFailure()) return;
            m_inbox[1].push_back(ahead.m_gameId);
            Open(1);
            TakeFiles();
            if (HasFatalFailure()) return;
        }
        for (int c : {0, 1}) EXPECT_TRUE(m_inbox[c].empty()) << "copy " << c << " still waits";
        ExpectCopiesTheSame("with the game of the next day, after " + end);
    }

    // The calendar of copy 0 moved on to the day given, each day ended as
    // an internet league ends it, its games left unplayed; copy 1 takes its
    // folder, so that the two start from there alike.
    void EndDaysUntil(int month, int dayOfMonth) {
        Open(0);
        for (int turn = 0; g_league->m_month != month || g_league->m_dayOfMonth != dayOfMonth; ++turn) {
            ASSERT_LT(turn, 366);
            ASSERT_TRUE(RunAsOneSave([] {
                g_league->AdvanceDay();
                SaveAllPlayers();
            }));
        }
        Quit(0);
        Quit(1);
        fs::remove_all(Folder(1));
        fs::copy(Folder(0), Folder(1), fs::copy_options::recursive);
        Start(0);
        Start(1);
    }

    // Every club's games played, alike in both copies.
    void SetGamesPlayed(int number, int games) {
        CTeam team;
        team.Load(number);
        team.m_gamesPlayed = static_cast<uint8_t>(games);
        InCallerSave([&] { team.Save(number); });
    }
};

// Each end run in both orders, side by side: the copy that tried the game
// ahead ends it first, or last.
class LeagueWideEndOrders : public LeagueWideEnd, public ::testing::WithParamInterface<bool> {};

// Today ends a week. The clubs of the game ahead stand at 48 games, every
// other club at 49 or, resting today, 50: today's games make every club 50
// games old but those two, whose 50th game is the one ahead, the first after
// which the computer releases men. A copy holding that game would run its
// releases for those two clubs and the others not, and the draws of every
// club after them would part.
TEST_P(LeagueWideEndOrders, AGameOfTheNextDayWaitsForTheWeeksEndAndBothCopiesEndItAlike) {
    for (int c = 0; c < 2; ++c) {
        Open(c);
        ASSERT_TRUE(g_league->m_financesOn && g_league->m_computerTradesOn);
        g_league->m_weekday = 7;
        InCallerSave([&] { g_league->Save(); });
        const CToday t = ReadToday();
        ASSERT_GE(t.aheadSlot, 0);
        const CScheduledGame& ahead = t.tomorrow.m_games[t.aheadSlot];
        bool plays[256] = {};
        for (const CScheduledGame& game : t.today.m_games)
            if (game.m_gameId > 0) plays[game.m_homeTeam] = plays[game.m_visitorTeam] = true;
        for (int number = 1; number <= g_league->m_teamCount; ++number)
            SetGamesPlayed(number, number == ahead.m_homeTeam || number == ahead.m_visitorTeam ? 48 : plays[number] ? 49 : 50);
    }
    Open(0);
    const std::string end = "The week ends with " + std::to_string(g_league->m_month) + "/" +
                            std::to_string(g_league->m_dayOfMonth) + " :";
    KeepCopies();
    const bool aheadEndsFirst = GetParam();
    SCOPED_TRACE(aheadEndsFirst ? "the copy that tried the game ahead ends the week first"
                                : "the copy that tried the game ahead ends the week last");
    RunTheEnd(aheadEndsFirst, end);
}

// Today ends a month, and not a week: the players of the month are chosen
// from the month's lines, which a game played ahead would join in its copy.
// Every man has the same line of May, enough to be chosen, so that the
// first of his sub-league is chosen where no game adds to them: in a copy
// holding the game ahead, a man of that game would be.
TEST_P(LeagueWideEndOrders, AGameOfTheNextDayWaitsForTheMonthsEndAndBothCopiesEndItAlike) {
    EndDaysUntil(5, 31);
    if (HasFatalFailure()) return;
    for (int c = 0; c < 2; ++c) {
        Open(c);
        ASSERT_NE(g_league->m_weekday, 7);
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CBattingLine& bat = g_allPlayers[i]->m_battingSplits[CPlayer::SPLIT_MAY];
            bat = CBattingLine();
            bat.m_games = 18;
            bat.m_plateAppearances = 70;
            bat.m_atBats = 60;
            bat.m_hits = 15;
            bat.m_doubles = 3;
            bat.m_homeRuns = 2;
            bat.m_totalBases = 24;
            bat.m_rbi = 8;
            bat.m_runs = 8;
            bat.m_walks = 10;
            bat.m_average = 0.25;
            bat.m_sluggingPct = 0.4;
            bat.m_onBasePct = 25.0 / 70;
            CPitchingLine& pit = g_allPlayers[i]->m_pitchingSplits[CPlayer::SPLIT_MAY];
            pit = CPitchingLine();
            pit.m_games = pit.m_gamesStarted = 3;
            pit.m_innings = 18;
            pit.m_earnedRuns = pit.m_runs = 8;
            pit.m_era = 4.0;
            pit.m_wins = pit.m_losses = 1;
        }
        SavePlayers(c);
    }
    m_aheadOfLastClubs = true;
    const std::string end = "The month ends with 5/31 :";
    KeepCopies();
    const bool aheadEndsFirst = GetParam();
    SCOPED_TRACE(aheadEndsFirst ? "the copy that tried the game ahead ends the month first"
                                : "the copy that tried the game ahead ends the month last");
    RunTheEnd(aheadEndsFirst, end);
}

// The last days of July end ordinary days, and not a week or a month, and
// on each the computer tries to trade for every club four times over. A game
// of the next day played ahead of such an end is its clubs' injuries in the
// copy that played it, and not yet in the others: the computer gives a
// fielder away only while two healthy men of his position stay, and the
// trades of every club after a changed one draw otherwise. The copies must
// come out of the day alike all the same, whichever ends it first. The clubs
// of the games played ahead keep three healthy men of each fielding position,
// the rest hurt for weeks, and all of them as prone to injury as a man is, so
// that those games hurt some of them where it counts.
TEST_P(LeagueWideEndOrders, AGameOfTheNextDayPlayedAheadOfAnOrdinaryDaysEndLeavesTheCopiesAlike) {
    EndDaysUntil(7, 27);
    if (HasFatalFailure()) return;
    for (int d = 0;; ++d) {
        ASSERT_LT(d, 3) << "no ordinary day's end in the last days of July";
        Open(0);
        int kind = 0, m = 0, dm = 0;
        if (g_league->LeagueWideEndBefore(g_league->m_currentDay + 1, kind, m, dm) == 0) break;
        for (int c = 0; c < 2; ++c) {
            Open(c);
            ASSERT_TRUE(RunAsOneSave([] {
                g_league->AdvanceDay();
                SaveAllPlayers();
            }));
        }
    }
    for (int c = 0; c < 2; ++c) {
        Open(c);
        ASSERT_TRUE(g_league->m_financesOn && g_league->m_computerTradesOn);
        g_league->m_injuriesOn = 1;
        InCallerSave([&] { g_league->Save(); });
        for (bool lastClubs : {false, true}) {
            m_aheadOfLastClubs = lastClubs;
            const CToday t = ReadToday();
            ASSERT_GE(t.aheadSlot, 0);
            for (int number : {t.tomorrow.m_games[t.aheadSlot].m_homeTeam, t.tomorrow.m_games[t.aheadSlot].m_visitorTeam}) {
                CTeam team;
                team.Load(number);
                int healthy[14] = {};
                for (uint16_t id : team.m_organization) {
                    if (id == 0) continue;
                    CPlayer* p = g_allPlayers[id - 1];
                    p->m_injuryProneness = 2;
                    const int group = PositionGroup(p);
                    if (group < 2 || group > 9 || p->m_gameStatus == CPlayer::STATUS_INJURED || ++healthy[group] <= 3) continue;
                    p->m_injuryDays = 60;
                    p->m_injuryKind = 1;
                    p->m_gameStatus = CPlayer::STATUS_INJURED;
                }
            }
        }
        SavePlayers(c);
    }
    Open(0);
    const std::string day = std::to_string(g_league->m_month) + "/" + std::to_string(g_league->m_dayOfMonth);
    KeepCopies();
    const bool aheadEndsFirst = GetParam();
    for (bool lastClubs : {false, true}) {
        SCOPED_TRACE(day + (lastClubs ? ", the game ahead of the last clubs" : ", the game ahead of the first clubs") +
                     (aheadEndsFirst ? ", the copy that played ahead ends the day first"
                                     : ", the copy that played ahead ends the day last"));
        m_aheadOfLastClubs = lastClubs;
        RunTheEnd(aheadEndsFirst, "");
        if (HasFatalFailure()) return;
        // The roster passes around the game ahead wrote their lines under
        // the day it was played on, and so did the copy that took its file
        // after that day's end.
        for (const std::string& apart : NewsPagesApart([](const std::string& name) {
                 return name == "ltrans.txt" || name.rfind("ttrans", 0) == 0;
             }))
            ADD_FAILURE() << apart;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, LeagueWideEndOrders, ::testing::Bool());

}  // namespace

namespace {

// The small league's calendar set so that an end weighing the whole league
// lies between today and a game two days on, or none does (an end of the
// postseason weighs none): the game waits, the box naming that end, and the
// league folder stays as it was; or it is played ahead of its day.
class GameOfALaterDay : public ExchangeTest {};

TEST_F(GameOfALaterDay, WaitsForEveryEndThatWeighsTheWholeLeagueBeforeItsDay) {
    const int today = g_league->m_currentDay, gameDay = today + 2;
    ASSERT_LE(gameDay, 365);
    PutGame(gameDay, 0, 7, 2, 1);
    const struct {
        const char* name;
        int weekday, month, dayOfMonth, allStarDay;
        const char* said;  // nullptr: played
        bool postseason = false;
    } cases[] = {
        {"today ends a week", 7, 6, 4, 0, "The week ends with 6/4 :"},
        {"tomorrow ends a week", 6, 6, 4, 0, "The week ends with 6/5 :"},
        {"today ends a month", 3, 4, 30, 0, "The month ends with 4/30 :"},
        {"tomorrow ends February", 3, 2, 27, 0, "The month ends with 2/28 :"},
        {"the all-star teams are made tomorrow", 3, 6, 4, gameDay, "The all-star teams are made after 6/5 :"},
        {"the all-star teams were made today, before the game's day", 3, 6, 4, today + 1,
         "The all-star teams are made after 6/4 :"},
        {"no such end before the game's day", 5, 6, 4, 0, nullptr},
        // Its days develop the men one by one, and make no awards, signings
        // or all-star teams.
        {"today ends a week of the postseason", 7, 10, 4, 0, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutGame(gameDay, 0, 7, 2, 1);
        g_league->m_inPostseason = c.postseason ? 1 : 0;
        g_league->m_weekday = static_cast<decltype(g_league->m_weekday)>(c.weekday);
        g_league->m_month = static_cast<decltype(g_league->m_month)>(c.month);
        g_league->m_dayOfMonth = static_cast<decltype(g_league->m_dayOfMonth)>(c.dayOfMonth);
        g_league->m_allStarDay = c.allStarDay;
        InCallerSave([] { g_league->Save(); });
        const auto before = LeagueFiles();
        CLeagueCalendarScreen screen;
        screen.m_shownDay = gameDay;
        // The box that says it waits; or "Export the results to a file ?": Yes, and "Results saved to".
        backend.Key(VK_RETURN).Key(VK_RETURN);
        screen.PlayGame(0, 1);
        ClearGameNotes();
        if (c.said)
            backend.DropScript();
        else
            EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(Slot(gameDay, 0).m_played, c.said ? 0 : 1);
        if (!c.said) continue;
        EXPECT_TRUE(MessageBoxShows(c.said, "play this game when that day has ended !"));
        EXPECT_TRUE(LeagueFiles() == before);
    }
}

// An internet league's computer trades of each day's end wait for the next
// end that weighs the whole league, and run there for every day since the
// last such end, each with the date its own end led to (the last days of July
// trade four times over); an ordinary end runs none.
TEST_F(GameOfALaterDay, TheComputersTradesOfEachDayWaitForTheNextEndThatWeighsTheWholeLeague) {
    using Dates = std::vector<std::pair<int, int>>;
    const struct {
        const char* name;
        int weekday, month, dayOfMonth, allStarDayAfter, openedDaysAgo;
        Dates held;
    } cases[] = {
        {"an ordinary day", 5, 6, 12, 0, 100, {}},
        {"a week's end", 7, 6, 14, 0, 100, {{6, 9}, {6, 10}, {6, 11}, {6, 12}, {6, 13}, {6, 14}, {6, 15}}},
        {"a week's end after a month's end", 7, 6, 4, 0, 100, {{6, 2}, {6, 3}, {6, 4}, {6, 5}}},
        {"July's end after a week's end", 3, 7, 31, 0, 100, {{7, 30}, {7, 31}, {8, 1}}},
        {"the all-star eve", 3, 7, 10, 1, 100, {{7, 9}, {7, 10}, {7, 11}}},
        {"the first week's end", 7, 4, 5, 0, 2, {{4, 4}, {4, 5}, {4, 6}}},
    };
    const int today = g_league->m_currentDay;
    ASSERT_GE(today, 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_league->m_weekday = static_cast<decltype(g_league->m_weekday)>(c.weekday);
        g_league->m_month = static_cast<decltype(g_league->m_month)>(c.month);
        g_league->m_dayOfMonth = static_cast<decltype(g_league->m_dayOfMonth)>(c.dayOfMonth);
        g_league->m_allStarDay = c.allStarDayAfter ? today + c.allStarDayAfter : 0;
        g_league->m_openingDay = static_cast<decltype(g_league->m_openingDay)>(today - c.openedDaysAgo);
        EXPECT_EQ(g_league->TradeDaysHeldForThisEnd(), c.held);
    }
}

// The computer's trades held for July's end run each on its own day's date:
// the last days of July try a trade for every club four times over, where
// August's first, past the deadline, makes none. The end of 7/31, the week
// having ended with 7/28, holds the trades of 7/30 and 7/31; the league's
// transaction news tells of the trades made there.
TEST_F(GameOfALaterDay, TheTradesHeldForJulysEndRunOnTheirOwnDaysDates) {
    g_league->m_computerTradesOn = 1;
    g_league->m_weekday = 3;
    g_league->m_month = 7;
    g_league->m_dayOfMonth = 31;
    g_league->m_allStarDay = 0;
    g_league->m_openingDay = static_cast<decltype(g_league->m_openingDay)>(g_league->m_currentDay - 100);
    ASSERT_EQ(g_league->TradeDaysHeldForThisEnd(), (std::vector<std::pair<int, int>>{{7, 30}, {7, 31}, {8, 1}}));
    auto trades = [] {
        int n = 0;
        for (const std::string& line : Lines("NEWS\\ltrans.txt")) n += line.find("Trade between") != std::string::npos;
        return n;
    };
    const int before = trades();
    ASSERT_TRUE(RunAsOneSave([] {
        g_league->AdvanceDay();
        SaveAllPlayers();
    }));
    EXPECT_EQ(g_league->m_month, 8);
    EXPECT_GT(trades() - before, 0) << "no trade of the last days of July";
}

}  // namespace

namespace {

// The days of the default league from its opening, both copies playing their
// own games of each day and taking the other's files; a game of the next day
// played ahead on the day before every week's end and month's end, in the
// four ways of meeting it in turn, and tried at every end that weighs the
// league together (the week's, the month's, the eve of the all-star game),
// where it waits. The all-star game is moved to the league's free day of
// 4/25, as the schedule editor moves it. After every day's end the copies'
// records are compared; the tally of differing records is given day by day,
// and at the end that of the news of the records the days set.
class DaysOfTwoCopies : public InternetLeague {
protected:
    static constexpr int kAllStarDay = 115;

    static int MonthDays(int month) {
        static const int kLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return month >= 1 && month <= 12 ? kLength[month] : 31;
    }

    // Copy 0 tries tomorrow's first game at an end that weighs the league
    // together: it waits, and nothing is played.
    void ExpectTheGameAheadWaits(int& refused) {
        Open(0);
        const int day = g_league->m_currentDay;
        CScheduleDay tomorrow;
        tomorrow.Load(day + 1);
        for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
            const CScheduledGame& game = tomorrow.m_games[slot];
            if (game.m_gameId <= 0 || game.m_gameId == CScheduledGame::kAllStarGameId || game.m_played) continue;
            const std::string before = FileBytes(Folder(0) / "schedule.dat") + FileBytes(Folder(0) / "Teams.dat");
            CLeagueCalendarScreen screen;
            screen.m_shownDay = day + 1;
            backend.Key(VK_RETURN);
            screen.PlayGame(slot, 1);
            ClearGameNotes();
            EXPECT_TRUE(backend.ScriptDone());
            EXPECT_EQ(Slot(day + 1, slot).m_played, 0) << "a game of day " << day + 1 << " was played ahead of " << day;
            EXPECT_TRUE(before == FileBytes(Folder(0) / "schedule.dat") + FileBytes(Folder(0) / "Teams.dat"));
            ++refused;
            return;
        }
    }

    // Today, in the open copy, ends something that weighs the league
    // together; or it is the day before one, on which a game of the next
    // day is played ahead.
    bool LeagueWideEndToday() const {
        return g_league->m_weekday == 7 || g_league->m_dayOfMonth == MonthDays(g_league->m_month) ||
               g_league->m_currentDay + 1 == kAllStarDay;
    }
    bool DayWithAGameAhead() const {
        return !LeagueWideEndToday() &&
               (g_league->m_weekday == 6 || g_league->m_dayOfMonth + 1 == MonthDays(g_league->m_month));
    }

    int m_weekEnds = 0, m_aheadDays = 0;  // of the days run, as RunDays met them

    // The days from the opening's firstDay on: the days before it played by
    // copy 0 alone, as a league that exchanges nothing plays them, and
    // taken by copy 1; the games ahead met there counted as if played.
    void RunDays(int firstDay, int days, int firstToPlay) {
        m_firstToPlay = firstToPlay;
        for (int c = 0; c < 2; ++c) {
            Open(c);
            CScheduleEditorScreen editor;
            backend.Type("04/25").Key(VK_RETURN);
            editor.EnterDate(true);
            backend.DropScript();
            ASSERT_EQ(g_league->m_allStarDay, kAllStarDay);
            InCallerSave([&] { g_league->Save(); });
        }
        Open(0);
        const int opening = g_league->m_currentDay;
        int aheadBefore = 0;
        if (firstDay > 0)
            PlayAlone(firstDay, [&] { aheadBefore += DayWithAGameAhead(); });
        if (HasFailure()) return;
        int weekEnds = 0, monthEnds = 0, aheadDays = 0, refused = 0;
        std::string tally;
        for (int d = firstDay; d < firstDay + days; ++d) {
            Open(0);
            ASSERT_EQ(g_league->m_currentDay, opening + d);
            const int weekday = g_league->m_weekday, month = g_league->m_month, dayOfMonth = g_league->m_dayOfMonth;
            const bool weekEnd = weekday == 7, monthEnd = dayOfMonth == MonthDays(month);
            weekEnds += weekEnd;
            monthEnds += monthEnd;
            CDayPlan plan;
            if (LeagueWideEndToday()) {
                ExpectTheGameAheadWaits(refused);
            } else if (DayWithAGameAhead()) {
                plan.aheadVariant = (aheadBefore + aheadDays++) % 4;
            }
            plan.playTomorrowEarly = d == 15;
            PlayDay(plan);
            if (HasFatalFailure()) return;
            tally += " " + std::to_string(month) + "/" + std::to_string(dayOfMonth) + ":" + std::to_string(plan.differing);
            if (HasFailure()) break;
        }
        m_weekEnds = weekEnds;
        m_aheadDays = aheadDays;
        std::printf("[ tally    ] copy %d first; differing records after each day's end:%s\n", firstToPlay, tally.c_str());
        std::printf("[ tally    ] %d week's ends, %d month's ends, %d days with a game ahead, %d games tried ahead and waiting, "
                    "%d all-star games\n",
                    weekEnds, monthEnds, aheadDays, refused, m_allStarGames);
        EXPECT_GE(aheadDays, days / 7);
        EXPECT_GE(refused, weekEnds);
        // The news of a record says the same in both copies, whichever order
        // each meets the day's games in.
        const std::vector<std::string> news[2] = {RecordNews(0), RecordNews(1)};
        std::vector<std::string> apart[2];
        for (int c : {0, 1})
            std::set_difference(news[c].begin(), news[c].end(), news[1 - c].begin(), news[1 - c].end(),
                                std::back_inserter(apart[c]));
        std::printf("[ tally    ] %zu and %zu lines of news of a record, %zu and %zu in one copy only\n", news[0].size(),
                    news[1].size(), apart[0].size(), apart[1].size());
        for (int c : {0, 1})
            EXPECT_TRUE(apart[c].empty()) << "copy " << c << " alone: " << apart[c].front();
    }
};

// Ten days from the opening, the copy that plays second in the month's run
// of the internet league's tests playing first: a week's end, a game ahead
// on the day before it and one tried at it. (Some four minutes of processor
// time a fortnight in the sanitizer build: the long runs below are measures.)
// The days run in parts side by side, each from the league its earlier days
// leave; the week's end and the day before it are a part's.
struct DaysPart {
    int firstDay, days;  // from the opening day
    int weekEnds, aheadDays;
};
const DaysPart kTenDaysParts[] = {{0, 4, 0, 0}, {4, 3, 1, 1}, {7, 3, 0, 0}};

class TenDaysOfTwoCopies : public DaysOfTwoCopies, public ::testing::WithParamInterface<int> {};

TEST_P(TenDaysOfTwoCopies, TenDaysInTheOtherArrivalOrderLeaveNoRecordDiffering) {
    const DaysPart& part = kTenDaysParts[GetParam()];
    RunDays(part.firstDay, part.days, 0);
    if (HasFatalFailure()) return;
    EXPECT_EQ(m_weekEnds, part.weekEnds);
    EXPECT_EQ(m_aheadDays, part.aheadDays);
}

INSTANTIATE_TEST_SUITE_P(Parts, TenDaysOfTwoCopies, ::testing::Range(0, static_cast<int>(std::size(kTenDaysParts))));

// Sixty days in each arrival order: eight week's ends, two month's ends and
// the all-star game. Run as a measure (--gtest_also_run_disabled_tests), in
// the optimised build: the sanitizer build takes a quarter of an hour of
// processor time for them.
// Ten days from the opening in each arrival order, whole: the measure of the
// news of records either copy alone writes. Run as the sixty below.
TEST_F(DaysOfTwoCopies, DISABLED_TenDaysInEitherArrivalOrderLeaveNoRecordDiffering) {
    RunDays(0, 10, 1);
}
TEST_F(DaysOfTwoCopies, DISABLED_TenDaysInTheOtherArrivalOrderLeaveNoRecordDiffering) {
    RunDays(0, 10, 0);
}
TEST_F(DaysOfTwoCopies, DISABLED_SixtyDaysInEitherArrivalOrderLeaveNoRecordDiffering) {
    RunDays(0, 60, 1);
}
TEST_F(DaysOfTwoCopies, DISABLED_SixtyDaysInTheOtherArrivalOrderLeaveNoRecordDiffering) {
    RunDays(0, 60, 0);
}

}  // namespace
