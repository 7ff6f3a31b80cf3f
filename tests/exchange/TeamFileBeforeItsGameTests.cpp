// A user's club in two copies of an internet league: its team file written
// in its user's copy before the club's game of the day, and the game's file,
// reach the other copy in either order, or the other copy plays the game
// before the team file reaches it. A game moves fields the team file also
// carries (the club's next starter, the days its men on the disabled list
// have left): a file that comes after the game that its copy played after
// writing it leaves them as the game did, and a file of moves the other
// copy's game was played without brings its moves over that game, in both
// copies. Whatever came first, both copies end with one league.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ExchangeSeal.h"
#include "data/MoveNews.h"

#include "team/PitchingStaffScreen.h"
#include "team/TransactionsScreen.h"
#include "tests/exchange/InternetLeagueFixture.h"

namespace {

using namespace internet_league;

class TeamFileBeforeItsGame : public InternetLeague {
protected:
    // The club of copy 1's user; two men of it hurt, one on the disabled
    // list and one still on the active roster.
    static constexpr int kClub = 1;
    int m_onTheList = 0, m_hurt = 0;
    fs::path m_start;

    static std::unique_ptr<CTeam> Club() {
        auto team = std::make_unique<CTeam>();
        team->Load(kClub);
        team->LoadOrganization();
        return team;
    }
    // The skip-th batter of the club's active roster.
    static int Batter(int skip) {
        const std::unique_ptr<CTeam> club = Club();
        for (uint16_t id : club->m_activeRoster)
            if (id != 0 && !g_allPlayers[id - 1]->m_isPitcher && skip-- == 0) return id;
        return 0;
    }

    void SetUp() override {
        InternetLeague::SetUp();
        if (HasFatalFailure()) return;
        Open(0);
        m_onTheList = Batter(0);
        m_hurt = Batter(1);
        ASSERT_TRUE(m_onTheList && m_hurt);
        for (int c : {0, 1}) {
            Open(c);
            InCallerSave([this] {
                CTeam team;
                team.Load(kClub);
                team.m_isHuman = 1;
                team.Save(kClub);
                for (int id : {m_onTheList, m_hurt}) {
                    CPlayer* man = g_allPlayers[id - 1];
                    man->m_injuryDays = 30;
                    man->m_injuryKind = 1;
                    man->m_gameStatus = CPlayer::STATUS_INJURED;
                    man->Save(id);
                }
            });
        }
        // Copy 1's user puts the first on the disabled list; copy 0 takes it.
        Open(1);
        PutOnTheList(m_onTheList);
        ExportTeam(kClub);
        m_inbox[0].push_back(-kClub);
        Open(0);
        TakeFiles();
        ASSERT_EQ(ExpectCopiesTheSame("the man on the disabled list taken"), 0);
        ASSERT_GT(g_allPlayers[m_onTheList - 1]->m_dlDays, 0);
        InCallerSave([] { g_league->Save(); });
        m_start = Folder(0).parent_path() / "START.LG";
        SavePlayers(0);
        fs::copy(Folder(0), m_start, fs::copy_options::recursive);
    }

    // Both copies start again from the league as it stood after SetUp.
    void BothFromTheStart() {
        for (int c : {0, 1}) {
            Quit(c);
            fs::remove_all(Folder(c));
            fs::copy(m_start, Folder(c), fs::copy_options::recursive);
        }
        for (int c : {0, 1}) Start(c);
        for (std::deque<int>& inbox : m_inbox) inbox.clear();
    }

    void PutOnTheList(int id) {
        const std::unique_ptr<CTeam> club = Club();
        CTransactionsScreen screen(club.get());
        screen.PutOnDisabledList(id);
        EXPECT_TRUE(backend.ScriptDone());
    }
    // The staff screen's Next Starter twice (once would name the man the
    // game itself moves on to), then Back and Yes to save.
    void TurnTheNextStarter() {
        const std::unique_ptr<CTeam> club = Club();
        CPitchingStaffScreen screen(club.get());
        backend.Click(525, 585).Click(525, 585).Click(775, 585).Key(VK_RETURN);
        screen.Run();
        EXPECT_TRUE(backend.ScriptDone());
    }
    void Promote() {
        const std::unique_ptr<CTeam> club = Club();
        int man = 0;
        for (uint16_t id : club->m_aaRoster)
            if (id != 0 && man == 0) man = id;
        CTransactionsScreen screen(club.get());
        backend.Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RETURN);  // "Promote him to :" AAA
        screen.Promote(man);
        EXPECT_TRUE(backend.ScriptDone());
    }

    // How the club's game and its team file, written in copy 1, meet:
    // copy 1 plays the game and copy 0 meets the game's file first or the
    // team file first, or copy 0 plays the game before the team file comes
    // and copy 1 takes the game's file.
    enum class Road { OwnerPlaysGameFileFirst, OwnerPlaysTeamFileFirst, OtherCopyPlays };
    void PlayAlong(Road road, int day, int slot, int gameId) {
        if (road == Road::OtherCopyPlays) {
            Open(0);
            Play(day, slot);
            m_inbox[0].push_back(-kClub);
            TakeFiles();
            m_inbox[1].push_back(gameId);
            Open(1);
            TakeFiles();
            return;
        }
        Play(day, slot);
        if (road == Road::OwnerPlaysGameFileFirst) {
            m_inbox[0].push_back(gameId);
            m_inbox[0].push_back(-kClub);
        } else {
            m_inbox[0].push_back(-kClub);
            m_inbox[0].push_back(gameId);
        }
        Open(0);
        TakeFiles();
    }

    // The slot of the club's game today, and its id.
    std::pair<int, int> ClubsGame(int day) {
        CScheduleDay today;
        today.Load(day);
        for (int s = 0; s < CScheduleDay::kSlots; ++s) {
            const CScheduledGame& game = today.m_games[s];
            if (game.m_gameId > 0 && game.m_gameId != CScheduledGame::kAllStarGameId && !game.m_played &&
                (game.m_homeTeam == kClub || game.m_visitorTeam == kClub))
                return {s, game.m_gameId};
        }
        return {-1, 0};
    }
};

// The user's move (or none) is made and the team file written in copy 1
// before the club's game; then either copy 1 plays the game and copy 0
// meets the game's file and the team file in either order, or copy 0 plays
// the game itself before it takes the team file and copy 1 takes the game's
// file. Both copies' league folders are then the same, record for record
// (the news memos aside, as every two-copy test sets them aside).
TEST_F(TeamFileBeforeItsGame, TheGameAndTheTeamFileLeaveOneLeagueInEveryOrder) {
    enum class Move { None, NextStarter, Promotion, OnTheList };
    const struct {
        const char* name;
        Move move;
        Road road;
    } rows[] = {
        {"no move, the game's file first", Move::None, Road::OwnerPlaysGameFileFirst},
        {"no move, the team file first", Move::None, Road::OwnerPlaysTeamFileFirst},
        {"no move, the other copy plays", Move::None, Road::OtherCopyPlays},
        {"the next starter turned, the game's file first", Move::NextStarter, Road::OwnerPlaysGameFileFirst},
        {"the next starter turned, the team file first", Move::NextStarter, Road::OwnerPlaysTeamFileFirst},
        {"the next starter turned, the other copy plays", Move::NextStarter, Road::OtherCopyPlays},
        {"a promotion, the game's file first", Move::Promotion, Road::OwnerPlaysGameFileFirst},
        {"a promotion, the team file first", Move::Promotion, Road::OwnerPlaysTeamFileFirst},
        {"a promotion, the other copy plays", Move::Promotion, Road::OtherCopyPlays},
        {"a man put on the list, the game's file first", Move::OnTheList, Road::OwnerPlaysGameFileFirst},
        {"a man put on the list, the team file first", Move::OnTheList, Road::OwnerPlaysTeamFileFirst},
        {"a man put on the list, the other copy plays", Move::OnTheList, Road::OtherCopyPlays},
    };
    int apart = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BothFromTheStart();
        if (HasFatalFailure()) return;
        Open(1);
        const int day = g_league->m_currentDay;
        const auto [slot, gameId] = ClubsGame(day);
        ASSERT_GE(slot, 0) << "club " << kClub << " rests on day " << day;
        const int nextStarter = Club()->m_nextStarter;
        switch (row.move) {
        case Move::None: break;
        case Move::NextStarter:
            TurnTheNextStarter();
            EXPECT_NE(Club()->m_nextStarter, nextStarter);
            break;
        case Move::Promotion: Promote(); break;
        case Move::OnTheList: PutOnTheList(m_hurt); break;
        }
        ExportTeam(kClub);
        if (HasFatalFailure()) return;
        PlayAlong(row.road, day, slot, gameId);
        if (HasFatalFailure()) return;
        apart += ExpectCopiesTheSame(row.name) != 0;
    }
    EXPECT_EQ(apart, 0) << "of " << std::size(rows) << " roads, left apart";
}

// The game that came after a team file was written is seen whatever became
// of the men the file carries: a file none of whose men played the game
// (the club's men all gone from it between the file and the game, or the
// file's men cut down here to those who did not play) still leaves the
// game's next starter and the disabled list's days in both copies. A file
// written before files carried the club's games is judged by its men as
// before, and is taken.
TEST_F(TeamFileBeforeItsGame, TheGameAfterTheFileIsSeenWithoutItsMen) {
    const struct {
        const char* name;
        bool withoutThePlayers;  // the file's men who play the game taken out of it
        bool older;              // the file as written before it carried the club's games
        Road road;
    } rows[] = {
        {"none of the file's men play, the game's file first", true, false, Road::OwnerPlaysGameFileFirst},
        {"none of the file's men play, the other copy plays", true, false, Road::OtherCopyPlays},
        {"a file of the older layout, the game's file first", false, true, Road::OwnerPlaysGameFileFirst},
        {"a file of the older layout, the other copy plays", false, true, Road::OtherCopyPlays},
    };
    int apart = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        BothFromTheStart();
        if (HasFatalFailure()) return;
        Open(1);
        const int day = g_league->m_currentDay;
        const auto [slot, gameId] = ClubsGame(day);
        ASSERT_GE(slot, 0) << "club " << kClub << " rests on day " << day;
        ExportTeam(kClub);
        if (HasFatalFailure()) return;
        std::string& file = m_teamFiles[1][kClub];
        std::vector<unsigned char> bytes(file.begin(), file.end());
        const size_t men = IntAt(bytes.data() + CTeam::kSize, 4);
        size_t tailAt = CTeam::kSize + 4 + men * CPlayer::RECORD_SIZE;
        ASSERT_LE(tailAt + 4, bytes.size());
        if (row.withoutThePlayers) {
            // Every man of the active roster may play; the disabled list's
            // and the farms' men stay in the file.
            const std::unique_ptr<CTeam> club = Club();
            const std::set<int> active(std::begin(club->m_activeRoster), std::end(club->m_activeRoster));
            std::vector<unsigned char> kept(bytes.begin(), bytes.begin() + CTeam::kSize + 4);
            size_t count = 0;
            for (size_t i = 0; i < men; ++i) {
                const auto at = bytes.begin() + static_cast<long>(CTeam::kSize + 4 + i * CPlayer::RECORD_SIZE);
                auto man = std::make_unique<CPlayer>();
                man->ReadRecordBytes(&*at);
                if (active.count(man->m_id)) continue;
                kept.insert(kept.end(), at, at + CPlayer::RECORD_SIZE);
                ++count;
            }
            ASSERT_LT(count, men);
            kept.insert(kept.end(), bytes.begin() + static_cast<long>(tailAt), bytes.end());
            for (int k = 0; k < 4; ++k) kept[CTeam::kSize + static_cast<size_t>(k)] = static_cast<unsigned char>(count >> (8 * k));
            bytes = kept;
            tailAt = CTeam::kSize + 4 + count * CPlayer::RECORD_SIZE;
        }
        if (row.older && bytes[tailAt + 3] == 3) {
            // The club's games out, the lines with their days left.
            bytes.erase(bytes.begin() + static_cast<long>(tailAt + 4), bytes.begin() + static_cast<long>(tailAt + 6));
            bytes[tailAt + 3] = 2;
        }
        SealExchangeBytes(bytes);
        file.assign(bytes.begin(), bytes.end());
        PlayAlong(row.road, day, slot, gameId);
        if (HasFatalFailure()) return;
        apart += ExpectCopiesTheSame(row.name) != 0;
    }
    EXPECT_EQ(apart, 0) << "of " << std::size(rows) << " roads, left apart";
}

}  // namespace
