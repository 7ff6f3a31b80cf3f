#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "scorebook/GameNotes.h"
#include "tests/game/GameTestSupport.h"
#include "tests/toolkit/ToolkitFixture.h"

// Games watched on the headless display: the exhibition game of the main
// menu (home, away, not simulated, not counted, game 0) and the end of a
// counted game of an internet league.
class WatchedGame : public ToolkitTest {
protected:
    CBuiltLeague league;
    std::optional<CCallerSave> save;  // the exhibition's own, or the day's

    void SetUp() override {
        ToolkitTest::SetUp();
        ASSERT_TRUE(league.Built());
        league.Load();
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
        save.emplace();
    }
    std::string Read(const char* name) {
        std::ifstream in(league.PathOf(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(WatchedGame, AnExhibitionGameLeavesTheLeagueAsItWas) {
    g_league->m_injuriesOn = 1;
    const std::string players = Read("players.dat");
    const std::string teams = Read("Teams.dat");
    std::vector<std::vector<unsigned char>> before;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) before.push_back(g_allPlayers[i]->RecordBytes());
    CrtSrand(31);
    // Enter goes on from the options and the pregame show (both sides are the
    // computer's); the Escs after them fall to the game, as before.
    backend.Key(VK_RETURN).Key(VK_RETURN);  // CONTINUE, PLAY BALL !
    for (int i = 0; i < 4; ++i) backend.Key(VK_ESCAPE);
    CGame* game = new CGame(2, 1, false, true, 0);
    ASSERT_TRUE(game->m_readyToPlay);
    for (int i = 0; i < 3000; ++i) backend.Key(VK_RETURN);
    game->PlayGame();
    EXPECT_TRUE(game->m_gameOver);
    EXPECT_FALSE(backend.ScriptDone());
    backend.DropScript();
    backend.Key(VK_ESCAPE);  // closes the box score shown at the end
    delete game;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) EXPECT_TRUE(g_allPlayers[i]->RecordBytes() == before[i]) << i;
    EXPECT_EQ(Read("players.dat"), players);
    EXPECT_EQ(Read("Teams.dat"), teams);
    ClearGameNotes();
}

TEST_F(WatchedGame, AnExportThatCannotBeWrittenSaysSoAndWritesNothing) {
    std::filesystem::remove_all(league.PathOf("EXPIMP"));
    CrtSrand(32);
    {
        CGame game(2, 1, true, false, 3);
        ASSERT_TRUE(game.m_readyToPlay);
        game.PlayGame();
        backend.Key(VK_RETURN);
        game.ExportResults();
        EXPECT_TRUE(backend.ScriptDone());  // the message was shown and closed
    }
    EXPECT_FALSE(std::filesystem::exists(league.PathOf("EXPIMP")));
    ClearGameNotes();
}
