#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "data/Team.h"
#include "game/Game.h"
#include "platform/crt/Random.h"
#include "scorebook/GameNotes.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"

namespace {

std::vector<unsigned char> DamagedFile(const char* name) {
    std::ifstream in(std::string(DAMAGED_FILES_DIR) + "/" + name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void ClearAllGameLines() {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i]) g_allPlayers[i]->ClearGameLines();
}

}  // namespace

// A team record whose lineup has empty spots and whose active roster lost
// players (a patched Teams.dat) still plays its games to the end.
TEST(DamagedEngine, ATeamWithEmptyLineupSpotsFinishesItsGames) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    CCallerSave day;  // the save the games' day opens in the program
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    const std::vector<unsigned char> bytes = DamagedFile("team_import-reformdefense-hang.exp");
    ASSERT_EQ(bytes.size(), static_cast<size_t>(CTeam::kSize));
    {
        CTeam team;
        DecodeRecord(team, bytes.data(), CTeam::kSize);
        ASSERT_EQ(team.m_number, 4);
        team.Save(4);
    }
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        ClearAllGameLines();
        CrtSrand(seed);
        CGame game(seed % 2 ? 4 : 3, seed % 2 ? 3 : 4, true, false, 1);
        if (!game.m_readyToPlay) continue;
        game.PlayGame();
        EXPECT_TRUE(game.m_gameOver);
    }
    ClearGameNotes();
}

// The lineup repair itself, as a damaged record once drove it: the fielding
// side's batting order holds spots without a man or a position (the clubs
// now set their lineups anew before a game, so no stored record reaches it).
// The repair fills them with the men on hand or gives them up, and ends;
// the game then plays to its end.
TEST(DamagedEngine, TheLineupRepairEndsOverSpotsWithoutAMan) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    CCallerSave day;  // the save the games' day opens in the program
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    const struct {
        const char* name;
        std::vector<int> emptied;  // spots of the batting order
    } cases[] = {{"one spot", {3}}, {"two spots", {2, 5}}, {"every spot but the pitcher's", {0, 1, 2, 3, 4, 5, 6, 7, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAllGameLines();
        CrtSrand(7);
        CGame game(4, 3, true, false, 1);
        ASSERT_TRUE(game.m_readyToPlay);
        CTeam* fielding = game.FieldingTeam();
        const int pitcherSpot = game.m_pitcherSpot[game.m_fieldingSide];
        for (int spot : c.emptied)
            if (spot != pitcherSpot) fielding->m_battingOrder[spot] = CBattingOrderEntry();
        game.ReformDefense();
        game.PlayGame();
        EXPECT_TRUE(game.m_gameOver);
    }
    ClearGameNotes();
}

// Players that are blank records (what a players.dat cut short used to load)
// cannot score; their game still ends, at the inning limit.
TEST(DamagedEngine, AGameBetweenSidesThatCannotScoreEndsAtTheInningLimit) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    CCallerSave day;  // the save the games' day opens in the program
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    // Start-up now refuses such a league; the players as it used to build them,
    // and written back as they are.
    CUncheckedRecordWrites damaged;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        delete g_allPlayers[i];
        g_allPlayers.SetAt(i, new CPlayer);
    }
    ClearAllGameLines();
    CrtSrand(5);
    CGame game(2, 1, true, false, 1);
    ASSERT_TRUE(game.m_readyToPlay);
    game.PlayGame();
    EXPECT_TRUE(game.m_gameOver);
    EXPECT_EQ(game.m_runs[0], 0);
    EXPECT_EQ(game.m_runs[1], 0);
    EXPECT_EQ(game.m_innings, kLastInning);
    ClearGameNotes();
}

// A ticket price far beyond any real one (one changed byte of a team file)
// meets the attendance at the end of a game: the revenue stops at the largest
// amount instead of wrapping.
TEST(DamagedEngine, AHugeTicketPriceKeepsTheRevenueInRange) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    CCallerSave day;  // the save the games' day opens in the program
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_financesOn = 1;
    // The damaged record is written and played with as it is.
    CUncheckedRecordWrites damaged;
    const std::vector<unsigned char> bytes = DamagedFile("team_import-ticket-price.exp");
    ASSERT_EQ(bytes.size(), static_cast<size_t>(CTeam::kSize));
    {
        CTeam team;
        DecodeRecord(team, bytes.data(), CTeam::kSize);
        ASSERT_EQ(team.m_number, 1);
        ASSERT_GT(team.m_ticketPrice, 1000000);
        team.Save(1);
    }
    // Two home games: the second adds to a revenue already at its largest.
    for (unsigned seed = 3; seed <= 4; ++seed) {
        ClearAllGameLines();
        CrtSrand(seed);
        CGame game(1, 2, true, false, 1);
        ASSERT_TRUE(game.m_readyToPlay);
        game.PlayGame();
        EXPECT_TRUE(game.m_gameOver);
    }
    CTeam team;
    team.Load(1);
    EXPECT_EQ(team.m_attendanceRevenue, INT32_MAX);
    ClearGameNotes();
}
