// Two copies of an internet league over the days around a week's end. The
// user of copy 1 runs a club of the league: on the first day he releases a
// man of its minors, on the second he trades a man of them to a computer club
// for one of that club's, each before his copy plays the day, and sends the
// team files of the move. They reach copy 0 before it plays the day, after
// it has played the day's games of the clubs of the move (which copy 1 then
// takes without the move), or after copy 1's files of those games (which it
// refuses until the team files are in). The third day ends the week, whose
// computer signings weigh every free agent, and the fourth follows it. In
// each order both copies hold the moves whole (the man released, his charge
// once, each man of the trade with his new club and his history) and, after
// every day's end, the same league, whose moves read the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/TeamFile.h"
#include "team/TradeProposal.h"
#include "team/Trades.h"
#include "team/TransactionsScreen.h"
#include "tests/exchange/InternetLeagueFixture.h"

namespace {

using namespace internet_league;

enum class Arrival { BeforeItsGames, AfterItsGamesOfTheClubs, AfterTheClubsGameFiles };

class MovesOfTwoCopies : public InternetLeague {
protected:
    int m_human = 0, m_computer = 0;        // the user's club, the trade's other club
    int m_released = 0, m_given = 0, m_taken = 0;

    static std::vector<int> ClubsPlaying(int day) {
        CScheduleDay record;
        record.Load(day);
        std::vector<int> clubs;
        for (const CScheduledGame& game : record.m_games)
            if (game.m_gameId > 0 && game.m_gameId != CScheduledGame::kAllStarGameId) {
                clubs.push_back(game.m_homeTeam);
                clubs.push_back(game.m_visitorTeam);
            }
        return clubs;
    }
    static int FirstOfTheMinors(const CTeam& team, int skip) {
        for (uint16_t id : team.m_aaaRoster)
            if (id != 0 && skip-- == 0) return id;
        return 0;
    }

    void SetUp() override {
        InternetLeague::SetUp();
        if (HasFatalFailure()) return;
        Open(0);
        const int first = g_league->m_currentDay;
        // A club that plays on both days of the moves, and a club of the
        // second day's games that the computer runs.
        const std::vector<int> onFirst = ClubsPlaying(first), onSecond = ClubsPlaying(first + 1);
        for (int club : onFirst)
            if (!m_human && std::count(onSecond.begin(), onSecond.end(), club)) m_human = club;
        for (int club : onSecond)
            if (!m_computer && club != m_human) m_computer = club;
        ASSERT_TRUE(m_human && m_computer);
        CTeam human, computer;
        human.Load(m_human);
        computer.Load(m_computer);
        ASSERT_FALSE(computer.m_isHuman);
        m_released = FirstOfTheMinors(human, 0);
        m_given = FirstOfTheMinors(human, 1);
        m_taken = FirstOfTheMinors(computer, 0);
        ASSERT_TRUE(m_released && m_given && m_taken);
        ASSERT_GT(g_allPlayers[m_released - 1]->m_contract.m_salary, 0);
        // The user's club, in every copy; the third day ends the week.
        for (int c : {0, 1}) {
            Open(c);
            ASSERT_TRUE(g_league->m_financesOn && g_league->m_computerTradesOn);
            g_league->m_weekday = 5;
            // As the league's and the club's screens save them.
            InCallerSave([this] {
                g_league->Save();
                CTeam team;
                team.Load(m_human);
                team.m_isHuman = 1;
                team.Save(m_human);
            });
        }
    }

    // The moves, made by the user of copy 1 from his club's screens: the
    // clubs whose team files he sends.
    std::vector<int> Release() {
        CTeam team;
        team.Load(m_human);
        team.LoadOrganization();
        CTransactionsScreen screen(&team);
        backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_LEFT).Key(VK_RETURN);  // "release ... ?": Yes (Left from No); the charge: Yes
        screen.Release(m_released);
        EXPECT_TRUE(backend.ScriptDone());
        return {m_human};
    }
    std::vector<int> Trade() {
        CTradeProposal proposal;
        proposal.m_teamA = m_human;
        proposal.m_teamB = m_computer;
        proposal.m_givenByA[0] = m_given;
        proposal.m_givenByB[0] = m_taken;
        EXPECT_TRUE(IsTradeStillPossible(proposal));
        ExecuteTrade(proposal);
        return {m_human, m_computer};
    }

    // One day of the league: the move of copy 1's user first, if any, and its
    // team files reaching copy 0 as arrival says; each copy plays its games
    // (the day's games of the move's clubs by copy 0 when the files come
    // after them, by copy 1 when they come after its files of them) and takes
    // the other's files; both end the day, and are compared.
    void PlayDay(Arrival arrival, const std::function<std::vector<int>()>& move) {
        Open(0);
        const int day = g_league->m_currentDay;
        SCOPED_TRACE("day " + std::to_string(day));
        std::vector<int> clubs;
        if (move) {
            Open(1);
            clubs = move();
            for (int club : clubs) ExportTeam(club);
            if (HasFatalFailure()) return;
        }
        CScheduleDay today;
        today.Load(day);
        int owner[CScheduleDay::kSlots];
        for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
            const CScheduledGame& game = today.m_games[slot];
            owner[slot] = -1;
            if (game.m_gameId <= 0 || game.m_gameId == CScheduledGame::kAllStarGameId || game.m_played) continue;
            m_where[game.m_gameId] = {day, slot};
            owner[slot] = (slot + day) % 2;
            const bool ofTheMove = std::count(clubs.begin(), clubs.end(), game.m_homeTeam) ||
                                   std::count(clubs.begin(), clubs.end(), game.m_visitorTeam);
            if (ofTheMove && arrival == Arrival::AfterItsGamesOfTheClubs) owner[slot] = 0;
            if (ofTheMove && arrival == Arrival::AfterTheClubsGameFiles) owner[slot] = 1;
        }
        auto sendTeamFiles = [&] {
            for (int club : clubs) m_inbox[0].push_back(-club);
        };
        auto playAndSend = [&](int c) {
            Open(c);
            for (int slot = 0; slot < CScheduleDay::kSlots; ++slot)
                if (owner[slot] == c) {
                    Play(day, slot);
                    m_inbox[1 - c].push_back(today.m_games[slot].m_gameId);
                }
        };
        if (arrival == Arrival::BeforeItsGames) {
            sendTeamFiles();
            Open(0);
            TakeFiles();
            if (HasFatalFailure()) return;
        }
        playAndSend(0);
        if (HasFatalFailure()) return;
        if (arrival == Arrival::AfterItsGamesOfTheClubs) sendTeamFiles();
        playAndSend(1);
        if (HasFatalFailure()) return;
        if (arrival == Arrival::AfterTheClubsGameFiles) sendTeamFiles();
        for (int c : {1, 0, 1, 0}) {
            Open(c);
            TakeFiles();
            if (HasFatalFailure()) return;
        }
        for (int c : {0, 1}) {
            Open(c);
            // A day without games (a free day of every club) ends by Sim Day.
            if (std::all_of(std::begin(owner), std::end(owner), [](int o) { return o < 0; })) SimulateOwnDay(day);
            EXPECT_EQ(g_league->m_currentDay, day + 1) << "copy " << c << " did not end the day";
            EXPECT_TRUE(m_inbox[c].empty()) << "copy " << c << " still waits for " << m_inbox[c].size() << " files";
        }
        ExpectCopiesTheSame("after day " + std::to_string(day));
    }

    void RunTheDays(Arrival arrival) {
        PlayDay(arrival, [this] { return Release(); });
        if (HasFatalFailure()) return;
        PlayDay(arrival, [this] { return Trade(); });
        if (HasFatalFailure()) return;
        for (int d = 0; d < 2 && !HasFatalFailure(); ++d) PlayDay(arrival, nullptr);
        for (int c : {0, 1}) {
            SCOPED_TRACE("copy " + std::to_string(c));
            Open(c);
            EXPECT_EQ(g_league->m_weekday, 2) << "the days did not end a week";
            // The man released is a free agent without a contract, unless a
            // club signed him at the week's end: in no organisation or one.
            const CPlayer* released = g_allPlayers[m_released - 1];
            int holders = 0, signedBy = 0;
            for (int number = 1; number <= g_league->m_teamCount; ++number) {
                CTeam team;
                team.Load(number);
                for (uint16_t id : team.m_organization) {
                    if (id == m_released) ++holders, signedBy = number;
                    if (id == m_given) {
                        EXPECT_EQ(number, m_computer);
                    }
                    if (id == m_taken) {
                        EXPECT_EQ(number, m_human);
                    }
                }
            }
            EXPECT_LE(holders, 1);
            EXPECT_NE(signedBy, m_human);
            if (holders == 0) {
                EXPECT_TRUE(released->m_isFreeAgent);
                EXPECT_EQ(released->m_contract.m_salary, 0);
            }
        }
        // The moves read the same in both copies: the league's transactions
        // page and every club's, with the days they stand under (where the
        // clubs' game files come first, the trade's clubs play each other on
        // its day, their game's file brings the trade whole and ends copy
        // 0's day, and the trade's team files then bring its lines alone).
        ExpectTransactionPagesTheSame();
    }
    void ExpectTransactionPagesTheSame() {
        for (const std::string& apart : NewsPagesApart([](const std::string& name) {
                 return name == "ltrans.txt" || name.rfind("ttrans", 0) == 0;
             }))
            ADD_FAILURE() << apart;
    }
};

TEST_F(MovesOfTwoCopies, TheMovesComeInWholeWhenTheirTeamFilesComeBeforeTheDaysGames) {
    RunTheDays(Arrival::BeforeItsGames);
}

TEST_F(MovesOfTwoCopies, TheMovesComeInWholeWhenTheOtherCopyPlayedTheClubsGamesBeforeTheirTeamFilesCame) {
    RunTheDays(Arrival::AfterItsGamesOfTheClubs);
}

TEST_F(MovesOfTwoCopies, TheMovesComeInWholeWhenTheClubsGameFilesComeBeforeTheirTeamFiles) {
    RunTheDays(Arrival::AfterTheClubsGameFiles);
}

// A trade made on a day without games, its team files sent, and the other
// copy's Sim Day made before they come: that copy ended the day without the
// moves. The trade's copy writes the files anew when it ends the day (an
// ordinary one, which weighs no club against another); the files as first
// sent are refused naming them, those come in, and the copies hold one
// league, over the next day's games of the clubs as well, and the trade
// reads the same in both, under its own day's heading.
TEST_F(MovesOfTwoCopies, ATradeOnADayWithoutGamesComesInAfterTheOtherCopysSimDay) {
    Open(0);
    const int day = g_league->m_currentDay;
    for (int c : {0, 1}) {
        Open(c);
        CScheduleDay record;
        record.Load(day);
        for (CScheduledGame& game : record.m_games) game = CScheduledGame();
        InCallerSave([&] { record.Save(day); });
    }
    Open(1);
    const std::vector<int> clubs = Trade();
    for (int club : clubs) ExportTeam(club);
    if (HasFatalFailure()) return;
    const std::map<int, std::string> sent = m_teamFiles[1];
    for (int c : {0, 1}) {
        Open(c);
        SimulateOwnDay(day);
        ASSERT_EQ(g_league->m_currentDay, day + 1);
    }
    // What copy 1 holds in its exchange folder after its day's end.
    for (int club : clubs)
        m_teamFiles[1][club] = FileBytes(Folder(1) / "EXPIMP" / ("TEAM" + std::to_string(club) + ".EXP"));
    Open(0);
    for (int club : clubs) {
        const std::vector<unsigned char> bytes(sent.at(club).begin(), sent.at(club).end());
        CTeamFileTail tail;
        ASSERT_TRUE(ReadTeamFileTail(bytes, tail));
        const CExchangeRefusal refusal = TeamFileDateRefusal(tail);
        ASSERT_STREQ(refusal.reason, "This file was written before a day's end here :");
        ASSERT_FALSE(refusal.details.empty());
        EXPECT_EQ(std::string(refusal.details[0].second), "import the one it wrote on " + std::string(DateOfDay(day + 1)) + " !");
    }
    for (int club : clubs) m_inbox[0].push_back(-club);
    TakeFiles();
    if (HasFatalFailure()) return;
    for (int c : {0, 1}) {
        Open(c);
        CTeam human, computer;
        human.Load(m_human);
        computer.Load(m_computer);
        EXPECT_NE(std::find(std::begin(human.m_organization), std::end(human.m_organization), m_taken),
                  std::end(human.m_organization)) << "copy " << c;
        EXPECT_NE(std::find(std::begin(computer.m_organization), std::end(computer.m_organization), m_given),
                  std::end(computer.m_organization)) << "copy " << c;
    }
    // The next day's games, the clubs of the trade among them; the copies
    // are compared after its end.
    PlayDay(Arrival::BeforeItsGames, nullptr);
    ExpectTransactionPagesTheSame();
}

}  // namespace
