#include <vector>

#include "gamescreen/ExhibitionGame.h"
#include "platform/input/InputSource.h"
#include "tests/gamescreen/GameScreenFixture.h"

namespace {

using QuitRequest = GameScreenTest;

// The team chooser of the exhibition game took Esc for nothing; a closed
// window now leaves it, on its way to the program's quit path.
TEST_F(QuitRequest, ClosingTheWindowLeavesTheExhibitionTeamChooser) {
    backend.CloseWindowStep();
    EXPECT_THROW(RunExhibitionGame(), CQuitRequest);
}

// Closed during a watched game, the game is quit without a result and ended
// as usual, so what the quit path then saves is the league as it was.
TEST_F(QuitRequest, ClosingTheWindowDuringAGameQuitsItAndLeavesThePlayersAsTheyWere) {
    std::vector<std::vector<unsigned char>> before;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) before.push_back(g_allPlayers[i]->RecordBytes());
    // Away team 1, home team 2, the options as they stand, then the close.
    backend.Click(145, 150).Click(145, 171).Click(400, 527).CloseWindowStep();
    RunExhibitionGame();
    EXPECT_TRUE(QuitRequested());
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) EXPECT_TRUE(g_allPlayers[i]->RecordBytes() == before[i]) << i;
    // The next read outside the game ends the program.
    MSG msg;
    EXPECT_THROW(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE), CQuitRequest);
    EndQuitRequest();
}

// Closed while a human side's cards are being set before the game: their
// screens close, the game is quit before its first pitch, and the players are
// as they were.
TEST_F(QuitRequest, ClosingTheWindowDuringTheGamesSetUpQuitsItBeforeThePitch) {
    std::vector<std::vector<unsigned char>> before;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) before.push_back(g_allPlayers[i]->RecordBytes());
    // Away team 1, home team 2, the home side's substitutions to the human,
    // Continue; then the close on the starter's screen.
    backend.Click(145, 150).Click(145, 171).Click(330, 295).Click(400, 527).CloseWindowStep();
    RunExhibitionGame();
    EXPECT_TRUE(QuitRequested());
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) EXPECT_TRUE(g_allPlayers[i]->RecordBytes() == before[i]) << i;
    EndQuitRequest();
}

}  // namespace
