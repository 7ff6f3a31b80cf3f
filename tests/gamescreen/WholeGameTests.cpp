#include <filesystem>

#include "gamescreen/BoxScoreViewer.h"
#include "gamescreen/ExhibitionGame.h"
#include "platform/files/WriteGuard.h"
#include "gamescreen/GameLineupScreen.h"
#include "setup/ChooserScreens.h"
#include "tests/gamescreen/GameScreenFixture.h"

namespace {

using WatchedGame = GameScreenTest;

// A whole exhibition game between two human-managed sides, watched: the
// options make both sides human, both starters and lineups are confirmed,
// the first plate appearance goes through every menu (with "Back to Pitch"),
// the game is simulated to the 8th, the box score is read there, and every
// later decision is taken with Enter.
TEST_F(WatchedGame, TwoHumanSidesFromTheOptionsToTheLastOut) {
    CrtSrand(5);
    std::filesystem::create_directories(league.PathOf("BOX"));
    int human[2];
    for (int side = 0; side < 2; ++side) {
        auto team = std::make_unique<CTeam>();
        team->Load(side == 0 ? 1 : 2);
        human[side] = team->m_isHuman;
    }
    // Options: every flag that is not human yet is clicked.
    for (int side = 0; side < 2; ++side)
        if (!human[side])
            for (int k = 0; k < 4; ++k) backend.Click(330, (side == 0 ? 135 : 255) + 20 * k);
    backend.Key(VK_RETURN);  // CONTINUE
    // Starting pitchers (home, then away), lineups (home, then away), then
    // PLAY BALL ! of the pregame show.
    backend.Key(VK_ESCAPE).Key(VK_ESCAPE).Key(VK_ESCAPE).Key(VK_ESCAPE).Key(VK_RETURN);
    // First plate appearance: Pitch Around, Infield In, then Back to Pitch
    // from the offence menu (bases empty: Swing Away, Bunt, then Back to Pitch).
    backend.Click(60, 237).Click(60, 287).Click(60, 267);
    // Asked again: Pitch, Normal, Swing Away, and the key prompt.
    backend.Key(VK_RETURN).Key(VK_RETURN).Key(VK_RETURN).Key(VK_RETURN);
    // Second plate appearance: Simulate, until the 8th.
    backend.Click(760, 37).Click(260 + 32 * 6 + 15, 335);
    // In the 8th: the box score, read and left; then Enter to the end.
    backend.Click(680, 12).Key(VK_ESCAPE);
    for (int i = 0; i < 600; ++i) backend.Key(VK_RETURN);

    CCallerSave day;  // the save of the day the game is played on
    auto game = std::make_unique<CGame>(2, 1, false, true, 0);
    ASSERT_TRUE(game->m_readyToPlay);
    for (int side = 0; side < 2; ++side) {
        EXPECT_EQ(game->m_humanOffense[side], 1);
        EXPECT_EQ(game->m_humanSubstitutions[side], 1);
    }
    game->PlayGame();
    EXPECT_EQ(game->m_quit, 0);
    ASSERT_EQ(game->m_gameOver, 1);
    EXPECT_GE(game->m_innings, 9);
    EXPECT_NE(game->m_runs[0], game->m_runs[1]);
    // The display came back in the 8th with the human managers.
    EXPECT_EQ(game->m_simulating, 0);
    EXPECT_EQ(game->m_humanDefense[0], 1);
    EXPECT_EQ(game->m_humanDefense[1], 1);
    EXPECT_FALSE(backend.ScriptDone());
    // The box score of the game, in the viewer.
    EXPECT_TRUE(std::filesystem::exists(league.PathOf("BOX/box0.txt")));
    backend.DropScript();
    backend.Key(VK_ESCAPE);
    game->WriteBoxScore(false);  // returns once Esc has left the viewer
    CBoxScoreViewer viewer(0, true, "");
    EXPECT_GT(viewer.m_textPage->LineCount(), 20);
    Screenshot("box_score_of_the_game");
    // The end of the shown game writes the box score again and opens the
    // viewer on it: Esc leaves it.
    backend.Key(VK_ESCAPE);
    game.reset();
}

TEST_F(WatchedGame, PitchingChangesThroughTheLineupScreen) {
    auto game = ShownGame();
    SetHuman(*game, 1, true);
    CTeam* home = game->m_teams[1];
    CPlayer* starter = game->m_sidePitchers[1];
    ASSERT_NE(starter, nullptr);
    auto reliever = [&]() -> CPlayer* {
        for (int i = 0; i < home->m_roster.GetSize(); ++i) {
            CPlayer* p = home->m_roster[i];
            if (p->m_isPitcher && p->m_gameStatus == STATUS_AVAILABLE) return p;
        }
        return nullptr;
    };
    CGameLineupScreen s(home, game.get(), 1);
    // With the designated hitter: straight in, no spot and no question.
    game->m_useDH = 1;
    CPlayer* first = reliever();
    ASSERT_NE(first, nullptr);
    s.InsertPlayer(10, first->m_id);
    EXPECT_EQ(game->m_sidePitchers[1], first);
    EXPECT_EQ(home->m_fielders[0], first);
    // A tired pitcher is refused there.
    CPlayer* tired = reliever();
    ASSERT_NE(tired, nullptr);
    tired->m_gameStatus = STATUS_TIRED;
    backend.Key(VK_RETURN);
    s.InsertPlayer(10, tired->m_id);
    EXPECT_EQ(game->m_sidePitchers[1], first);
    tired->m_gameStatus = STATUS_AVAILABLE;
}

TEST_F(WatchedGame, ScreenInTheTwelfthWithRunnersAndATiredPitcher) {
    auto game = ShownGame();
    CTeam* batting = game->m_teams[0];
    game->m_inning = 12;
    game->m_innings = 12;
    for (int i = 1; i <= 11; ++i) {
        game->m_inningRuns[i][0] = i % 3 == 0 ? 1 : 0;
        game->m_inningRuns[i][1] = i % 4 == 0 ? 1 : 0;
    }
    game->m_runs[0] = game->m_runs[1] = 3;
    game->m_runnerOnFirst = SpotPlayer(batting, 1);
    game->m_runnerOnThird = SpotPlayer(batting, 2);
    game->m_battingSpot[0] = 3;
    game->m_batter = SpotPlayer(batting, 3);
    game->m_balls = 2;
    game->m_strikes = 1;
    game->m_outs = 1;
    game->m_alignment = 30;
    CPlayer* pitcher = game->m_teams[1]->m_fielders[0];
    pitcher->m_pitchLimit = 100;
    pitcher->m_pitchCount = 101;
    SetHuman(*game, 0, true);
    SetHuman(*game, 1, true);
    game->m_decisionMenu = 2;
    game->DrawGameScreen();
    Screenshot("game_screen_twelfth");
    // The line score's window: innings 4 to 12; the away cell of the 12th is
    // empty before the away team scores.
    EXPECT_EQ(game->m_widgets.GetSize(), 6 + 6);
}

}  // namespace

namespace {

using ExhibitionRoad = GameScreenTest;

// The main menu's road between two computer-managed sides: both teams
// chosen, the options left, the pregame show left, the first plate
// appearance watched, Continue's screen then asked to simulate, "End" on the
// panel, the game played out and its box score shown in the viewer.
TEST_F(ExhibitionRoad, ChooseTeamsThenSimulateToTheEnd) {
    std::filesystem::create_directories(league.PathOf("BOX"));
    for (int n = 1; n <= 2; ++n) {
        auto team = std::make_unique<CTeam>();
        team->Load(n);
        team->m_isHuman = 0;
        InCallerSave([&] { team->Save(n); });  // as the team's screen saves it
    }
    backend.Click(145, 150).Click(145, 171);  // away team 1, home team 2
    backend.Key(VK_RETURN).Key(VK_RETURN);   // options' CONTINUE, pregame's PLAY BALL !
    // First plate appearance: Continue, the broadcast's opening with the home
    // starter (it waits for a key), the key prompt after the play.
    backend.Key(VK_RETURN).Key(VK_RETURN).Key(VK_RETURN);
    backend.Click(760, 37).Click(530, 335);  // Continue's screen: Simulate, then End
    backend.Click(400, 575);                 // the box score viewer at the end: CONTINUE
    // Guarded as the program guards the league it opened: the game's log and
    // box score are written inside a save.
    static std::vector<std::string> outside;
    outside.clear();
    SetGuardedFolder(league.PathOf("").c_str());
    const WriteOutsideSaveReport previous =
        SetWriteOutsideSaveReport([](const std::string& path, const char*) { outside.push_back(path); });
    RunExhibitionGame();
    SetWriteOutsideSaveReport(previous);
    SetGuardedFolder(nullptr);
    EXPECT_TRUE(outside.empty()) << outside.size() << " writes outside a save, the first " << outside[0];
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(std::filesystem::exists(league.PathOf("BOX/log0.txt")));
    EXPECT_TRUE(std::filesystem::exists(league.PathOf("BOX/box0.txt")));
}

// Esc leaves the team chooser with no team; a click chooses one.
TEST_F(ExhibitionRoad, TheTeamChooserIsLeftWithEscAndChoosesByAClick) {
    ASSERT_GE(g_league->m_teamCount, 3);
    backend.Key(VK_ESCAPE);
    EXPECT_EQ(ChooseTeam("CHOOSE AWAY TEAM"), 0);
    backend.Click(445, 150);  // the second sub-league's first team
    EXPECT_EQ(ChooseTeam("CHOOSE AWAY TEAM"), 3);
}

}  // namespace
