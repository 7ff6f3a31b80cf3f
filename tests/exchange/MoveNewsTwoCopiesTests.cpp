// What the users of an internet league read of a club's moves: the lines a
// move writes on the league's transactions page and on its clubs' pages
// (transactions, and news for a release), with the days their headings
// stand under, in every copy as in the copy that made the move.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "team/NegotiateContractScreen.h"
#include "team/TradeProposal.h"
#include "team/Trades.h"
#include "team/TransactionsScreen.h"
#include "tests/exchange/InternetLeagueFixture.h"
#include "tests/support/FolderBytes.h"

namespace {

using namespace internet_league;

class MoveNewsOfTwoCopies : public InternetLeague {
protected:
    // The users' clubs: copy 1's and copy 0's; a club the computer runs.
    int m_one = 0, m_zero = 0, m_computer = 0;

    void SetUp() override {
        InternetLeague::SetUp();
        if (HasFatalFailure()) return;
        Open(0);
        m_one = 1;
        m_zero = 2;
        m_computer = 3;
        for (int c : {0, 1}) {
            Open(c);
            ASSERT_TRUE(g_league->m_financesOn);
            InCallerSave([this] {
                for (int number : {m_one, m_zero}) {
                    CTeam team;
                    team.Load(number);
                    team.m_isHuman = 1;
                    team.Save(number);
                }
            });
        }
        CTeam computer;
        computer.Load(m_computer);
        ASSERT_FALSE(computer.m_isHuman);
    }

    static int ManOf(const uint16_t (&list)[CTeam::kRosterSlots], int skip) {
        for (uint16_t id : list)
            if (id != 0 && skip-- == 0) return id;
        return 0;
    }
    static std::unique_ptr<CTeam> Club(int number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        team->LoadOrganization();
        return team;
    }
    static int FreeAgent(int skip) {
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            if (g_allPlayers[i]->m_isFreeAgent && !g_allPlayers[i]->m_retired && g_allPlayers[i]->m_experience > 0 &&
                skip-- == 0)
                return i + 1;
        return 0;
    }

    // The moves, made by the open copy's user from his club's screens; each
    // gives the clubs whose team files he sends.
    // A move of the transactions screen on a man of a level (the skip-th),
    // its boxes answered by keys.
    using LevelList = uint16_t (CTeam::*)[CTeam::kRosterSlots];
    std::vector<int> OnTransactions(int number, LevelList list, int skip, std::initializer_list<int> keys,
                                    void (CTransactionsScreen::*move)(int)) {
        const std::unique_ptr<CTeam> club = Club(number);
        const int man = ManOf((*club).*list, skip);
        EXPECT_TRUE(man);
        CTransactionsScreen screen(club.get());
        for (int key : keys) backend.Key(key);
        (screen.*move)(man);
        EXPECT_TRUE(backend.ScriptDone());
        return {number};
    }
    std::vector<int> Promote(int number) {
        // "Promote him to :" Active, AAA: AAA
        return OnTransactions(number, &CTeam::m_aaRoster, 0, {VK_RIGHT, VK_RIGHT, VK_RETURN}, &CTransactionsScreen::Promote);
    }
    std::vector<int> Demote(int number) {
        // "Demote him to :" AA, A: AA
        return OnTransactions(number, &CTeam::m_aaaRoster, 0, {VK_RIGHT, VK_RETURN}, &CTransactionsScreen::Demote);
    }
    std::vector<int> Release(int number) {
        // "release ... ?": Yes (Left from No); the charge: Yes
        return OnTransactions(number, &CTeam::m_aaaRoster, 1, {VK_LEFT, VK_RETURN, VK_LEFT, VK_RETURN},
                              &CTransactionsScreen::Release);
    }
    // A contract submitted from the negotiation screen: a free agent's, or
    // an extension of a man of the club.
    std::vector<int> Negotiate(int number, int man, bool extension, int years, int salary) {
        EXPECT_TRUE(man);
        const std::unique_ptr<CTeam> club = Club(number);
        CNegotiateContractScreen screen(club.get(), g_allPlayers[man - 1], extension);
        screen.m_offer.m_years = years;
        screen.m_offer.m_salary = salary;
        screen.Submit();
        backend.DropScript();
        return {number};
    }
    std::vector<int> Sign(int number, int skip) { return Negotiate(number, FreeAgent(skip), false, 2, 400000); }
    std::vector<int> Extend(int number) {
        return Negotiate(number, ManOf(Club(number)->m_activeRoster, 3), true, 3, 900000);
    }
    std::vector<int> Trade(int a, int b, int skip) {
        CTradeProposal proposal;
        proposal.m_teamA = a;
        proposal.m_teamB = b;
        proposal.m_givenByA[0] = ManOf(Club(a)->m_aaaRoster, 2 + skip);
        proposal.m_givenByB[0] = ManOf(Club(b)->m_aaaRoster, 2 + skip);
        EXPECT_TRUE(IsTradeStillPossible(proposal));
        ExecuteTrade(proposal);
        return {a, b};
    }

    // The open copy's user makes a move and sends its team files to the
    // other copy, which takes them.
    void MadeAndTaken(const std::function<std::vector<int>()>& move) {
        const int maker = m_open, taker = 1 - m_open;
        const std::vector<int> clubs = move();
        for (int club : clubs) ExportTeam(club);
        if (HasFatalFailure()) return;
        for (int club : clubs) m_inbox[taker].push_back(-club);
        Open(taker);
        TakeFiles();
        Open(maker);
    }

    // The open copy's user makes a move and exports its team files, which
    // wait for the other copy.
    void MadeAndSent(const std::function<std::vector<int>()>& move) {
        const std::vector<int> clubs = move();
        for (int club : clubs) ExportTeam(club);
        for (int club : clubs) m_inbox[1 - m_open].push_back(-club);
    }

    // What a user reads of the moves, as each copy holds it: every news file
    // (over days of games, the pages of the moves: the league's and every
    // club's transactions), the clubs' records with their news memos, and
    // the league's memos.
    std::vector<std::string> Differences(bool allNews) {
        std::vector<std::string> said = NewsPagesApart([allNews](const std::string& name) {
            return allNews || name == "ltrans.txt" || name.rfind("ttrans", 0) == 0 || name.rfind("tmoves", 0) == 0;
        });
        std::string teams[2] = {FileBytes(Folder(0) / "Teams.dat"), FileBytes(Folder(1) / "Teams.dat")};
        // Over days of games, the memos of the games' news aside: each copy
        // heads a game's news on the day it takes the game.
        for (std::string& bytes : teams)
            for (size_t at = 0; !allNews && at + kNewsMemosEnd <= bytes.size(); at += CTeam::kSize)
                std::fill(bytes.begin() + static_cast<long>(at) + kNewsMemosAt,
                          bytes.begin() + static_cast<long>(at) + kNewsMemosEnd, '\0');
        if (teams[0] != teams[1]) said.push_back("Teams.dat differs:" + RecordDifferences(teams[0], teams[1], CTeam::kSize));
        int32_t memos[2][3];
        for (int c : {0, 1}) {
            Open(c);
            memos[c][0] = g_league->m_lastNewsDay;
            memos[c][1] = g_league->m_lastInjuryNewsDay;
            memos[c][2] = g_league->m_lastTransactionNewsDay;
        }
        const char* memoNames[3] = {"news", "injury news", "transaction news"};
        for (int m = allNews ? 0 : 2; m < 3; ++m)
            if (memos[0][m] != memos[1][m])
                said.push_back(std::string("the league's last ") + memoNames[m] + " day differs: " +
                               std::to_string(memos[0][m]) + " and " + std::to_string(memos[1][m]));
        return said;
    }
};

// Each move of a user's club, made through its screens in copy 1, exported
// and taken by copy 0: the pages of the move (the league's and the clubs'
// transactions, the club's news of a release) and the news memos the same,
// byte for byte, in both copies. The copies start each move from one league.
TEST_F(MoveNewsOfTwoCopies, EverySingleMoveReadsTheSameInBothCopies) {
    const struct {
        const char* name;
        std::function<std::vector<int>()> move;
    } moves[] = {
        {"a promotion", [this] { return Promote(m_one); }},
        {"a demotion", [this] { return Demote(m_one); }},
        {"a release", [this] { return Release(m_one); }},
        {"a free agent signed", [this] { return Sign(m_one, 0); }},
        {"an extension", [this] { return Extend(m_one); }},
        {"a trade between the users' clubs", [this] { return Trade(m_one, m_zero, 0); }},
        {"a trade with a computer club", [this] { return Trade(m_one, m_computer, 0); }},
    };
    int apart = 0;
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        // Copy 1 takes copy 0's folder as its program leaves it, the league
        // record stored.
        Open(0);
        InCallerSave([] { g_league->Save(); });
        TakeTheFolderOfCopy0(std::string("before ") + m.name);
        if (HasFatalFailure()) return;
        Open(1);
        MadeAndTaken(m.move);
        if (HasFatalFailure()) return;
        const std::vector<std::string> said = Differences(true);
        apart += !said.empty();
        for (const std::string& s : said) ADD_FAILURE() << m.name << ": " << s;
    }
    EXPECT_EQ(apart, 0) << "of " << std::size(moves) << " moves, read apart";
}

// Three days of both users' moves, each user's sent as he makes them and
// taken by the other copy before it moves, then the day's games played and
// exchanged: at the end both copies hold every move's lines, in one order,
// on the league's transactions page and every club's (a computer club's
// with the lines of the roster passes it makes around its games, in the
// copy that plays them), and the same transaction news memos.
TEST_F(MoveNewsOfTwoCopies, DaysOfBothUsersMovesReadTheSameInBothCopies) {
    const std::function<std::vector<int>()> days[3][2] = {
        {[this] { return Promote(m_one); }, [this] { return Release(m_zero); }},
        {[this] { return Sign(m_one, 1); }, [this] { return Trade(m_zero, m_computer, 1); }},
        {[this] { return Trade(m_one, m_zero, 2); }, [this] { return Demote(m_zero); }},
    };
    for (const auto& day : days) {
        Open(1);
        SCOPED_TRACE("day " + std::to_string(g_league->m_currentDay));
        MadeAndTaken(day[0]);
        if (HasFatalFailure()) return;
        Open(0);
        MadeAndTaken(day[1]);
        if (HasFatalFailure()) return;
        Open(1);
        MadeAndTaken([this] { return Extend(m_one); });
        if (HasFatalFailure()) return;
        CDayPlan plan;
        PlayDay(plan);
        if (HasFatalFailure()) return;
    }
    for (const std::string& s : Differences(false)) ADD_FAILURE() << s;
}

// Three days on which both users move before either copy takes the other's
// files (each copy's page holds its own move first): after both have taken
// them, and played and exchanged the day's games, the league's transactions
// page and every club's hold the moves in one order in both copies.
TEST_F(MoveNewsOfTwoCopies, BothUsersMovesOfOneDayReadInOneOrderInBothCopies) {
    int other = 0;  // a second club the computer runs
    for (int number = m_computer + 1; !other; ++number) {
        CTeam club;
        club.Load(number);
        if (!club.m_isHuman) other = number;
    }
    const std::function<std::vector<int>()> days[3][2] = {
        {[this] { return Promote(m_one); }, [this] { return Release(m_zero); }},
        {[this] { return Trade(m_one, m_computer, 1); }, [this] { return Sign(m_zero, 1); }},
        {[this] { return Release(m_one); }, [this, other] { return Trade(m_zero, other, 1); }},
    };
    for (const auto& day : days) {
        Open(1);
        SCOPED_TRACE("day " + std::to_string(g_league->m_currentDay));
        MadeAndSent(day[0]);
        if (HasFatalFailure()) return;
        Open(0);
        MadeAndSent(day[1]);
        if (HasFatalFailure()) return;
        for (int c : {0, 1}) {
            Open(c);
            TakeFiles();
            if (HasFatalFailure()) return;
        }
        CDayPlan plan;
        PlayDay(plan);
        if (HasFatalFailure()) return;
    }
    for (const std::string& s : Differences(false)) ADD_FAILURE() << s;
}

// A promotion made in copy 1, whose club then plays the day's game there:
// the game's file reaches copy 0 before the team file, and brings the move
// without its lines. The team file's lines then come under the day's
// heading as in copy 1, though the game file's club had its page's last
// heading on that day.
TEST_F(MoveNewsOfTwoCopies, AMoveWhoseClubsGameFileComesFirstReadsTheSameInBothCopies) {
    Open(1);
    const int day = g_league->m_currentDay;
    CScheduleDay today;
    today.Load(day);
    int slot = -1;
    for (int s = 0; s < CScheduleDay::kSlots && slot < 0; ++s) {
        const CScheduledGame& game = today.m_games[s];
        if (game.m_gameId > 0 && game.m_gameId != CScheduledGame::kAllStarGameId && !game.m_played &&
            (game.m_homeTeam == m_one || game.m_visitorTeam == m_one))
            slot = s;
    }
    ASSERT_GE(slot, 0) << "club " << m_one << " rests on day " << day;
    Promote(m_one);
    ExportTeam(m_one);
    Play(day, slot);
    if (HasFatalFailure()) return;
    m_inbox[0].push_back(today.m_games[slot].m_gameId);
    m_inbox[0].push_back(-m_one);
    Open(0);
    TakeFiles();
    if (HasFatalFailure()) return;
    for (const std::string& s : NewsPagesApart([](const std::string& name) {
             return name == "ltrans.txt" || name.rfind("ttrans", 0) == 0 || name.rfind("tmoves", 0) == 0;
         }))
        ADD_FAILURE() << s;
    int32_t memos[2] = {};
    for (int c : {0, 1}) {
        Open(c);
        CTeam club;
        club.Load(m_one);
        memos[c] = club.m_lastTransactionNewsDay;
    }
    EXPECT_EQ(memos[0], memos[1]) << "the day of the club's last transactions heading";
}

// A move's lines stand under its day, a day number of its season: the
// season's pages are emptied at the move to the next, and a day's heading
// names its year. A move made in one copy before the other moved on to the
// next season cannot stand under any day of the new one: its team file is
// refused as of the season before, and the copy that moved on keeps its
// pages, its journals and its league as they were. (The copy's year is
// moved on here as the move to the next season moves it, its pages emptied
// as that move empties them.)
TEST_F(MoveNewsOfTwoCopies, AMoveOfTheSeasonBeforeIsRefusedByACopyThatMovedOn) {
    Open(1);
    Promote(m_one);
    ExportTeam(m_one);
    if (HasFatalFailure()) return;
    Open(0);
    const int year = g_league->m_year;
    InCallerSave([] {
        ++g_league->m_year;
        g_league->Save();
    });
    for (const auto& entry : fs::directory_iterator(Folder(0) / "NEWS")) {
        const std::string page = entry.path().filename().string();
        if (page == "ltrans.txt" || page.rfind("ttrans", 0) == 0) std::ofstream(entry.path(), std::ios::trunc);
    }
    const std::string name = "TEAM" + std::to_string(m_one) + ".EXP";
    std::ofstream(Folder(0) / "EXPIMP" / name, std::ios::binary | std::ios::trunc) << m_teamFiles[1].at(m_one);
    const auto before = FolderBytes(Folder(0).string());
    CTeam club;
    club.Load(m_one);
    backend.Key(VK_RETURN).Key(VK_RETURN);  // "This file is of another season :", and the years
    EXPECT_TRUE(club.Import());
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(MessageBoxShows(("It was written in " + std::to_string(year) + ", and this league").c_str(),
                                ("plays " + std::to_string(year + 1) + ".").c_str()));
    SavePlayers(0);
    EXPECT_TRUE(FolderBytes(Folder(0).string()) == before);
}

}  // namespace
