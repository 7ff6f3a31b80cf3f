/*
 * Sets a game's fields by hand, then draws its screen or asks one of its questions, and compares
 * the buttons, answers or pixels with fixed values. Clicks and keys are queued on the backend
 * before the call that uses them, since that call runs until it has its answer. The rectangles
 * checked in the first test are the ones later clicks aim at, so a moved button breaks both. The
 * inning panel is also tested alone, without a game.
 */
#include "gamescreen/GameScreen.h"
#include "gamescreen/SimUntilScreen.h"
#include "tests/gamescreen/GameScreenFixture.h"
#include "ui/toolkit/Mouse.h"

namespace {

using GameScreen = GameScreenTest;

// The six buttons present whatever the menu. They come first in the widget array, so a menu's own
// buttons start at index 6, which is why the checks below pass 6 to Rects. The comparison is by
// order as well as by position.
const std::vector<ButtonRect> kFixed = {
    {11, 720, 1, 799, 24}, {7, 720, 25, 799, 49}, {5, 640, 1, 719, 24},
    {6, 640, 25, 719, 49}, {1, 1, 0, 120, 24},    {2, 1, 25, 120, 49},
};

TEST_F(GameScreen, ButtonSetsOfEachMenu) {
    auto game = ShownGame();
    CTeam* batting = game->m_teams[0];
    CPlayer* runner = SpotPlayer(batting, 5);
    // Side 1 is in the field here. Its human flags decide whether the offence menu offers id 38,
    // as the switch to false further down shows.
    SetHuman(*game, 1, true);

    // Menu 4 adds no buttons, so the focus falls back to index 0; a menu with its own buttons puts
    // it on the first of them, index 6.
    game->m_decisionMenu = 4;
    game->DrawGameScreen();
    EXPECT_EQ(Rects(game->m_widgets), kFixed);
    EXPECT_EQ(game->m_focusIndex, 0);
    EXPECT_TRUE(game->m_widgets[0]->IsFocused());

    game->m_decisionMenu = 3;
    game->DrawGameScreen();
    EXPECT_EQ(Rects(game->m_widgets, 6), (std::vector<ButtonRect>{{17, 1, 200, 120, 224}}));
    EXPECT_EQ(game->m_focusIndex, 6);
    EXPECT_EQ(game->m_widgets[6]->Caption(), CString("Continue"));

    // Pitcher options: "Hold Runner" only with a runner on first or second.
    game->m_decisionMenu = 0;
    game->DrawGameScreen();
    // Menu buttons are stacked 25 pixels apart from y 200 and are 24 high: 200, 225, 250. The
    // first id is 17, the same one "Continue" has in menu 3, so an id alone does not tell which
    // menu was answered.
    EXPECT_EQ(Rects(game->m_widgets, 6),
              (std::vector<ButtonRect>{{18 - 1, 1, 200, 120, 224}, {18, 1, 225, 120, 249}, {19, 1, 250, 120, 274}}));
    game->m_runnerOnSecond = runner;
    game->DrawGameScreen();
    // Six fixed buttons, three pitcher options and the added one, which takes the next step down
    // at 275.
    EXPECT_EQ(game->m_widgets.GetSize(), 10);
    EXPECT_EQ(Rects(game->m_widgets, 9)[0], (ButtonRect{34, 1, 275, 120, 299}));
    game->m_runnerOnSecond = nullptr;

    game->m_decisionMenu = 1;
    game->DrawGameScreen();
    // Five options end the 25-pixel steps at 300. The next step would be 325, and the extra five
    // pixels put id 38 at 330.
    EXPECT_EQ(Rects(game->m_widgets, 6),
              (std::vector<ButtonRect>{{36, 1, 200, 120, 224},
                                       {33, 1, 225, 120, 249},
                                       {35, 1, 250, 120, 274},
                                       {30, 1, 275, 120, 299},
                                       {31, 1, 300, 120, 324},
                                       {38, 1, 330, 120, 355}}));

    // Offence with two strikes: only "Swing Away", then "Back to Pitch" five
    // pixels lower for a human defence.
    game->m_decisionMenu = 2;
    game->m_strikes = 2;
    // The runner on first would normally bring the steal, id 25. With two strikes it stays away
    // all the same.
    game->m_runnerOnFirst = runner;
    game->DrawGameScreen();
    EXPECT_EQ(Rects(game->m_widgets, 6),
              (std::vector<ButtonRect>{{21, 1, 200, 120, 224}, {38, 1, 230, 120, 254}}));
    SetHuman(*game, 1, false);
    game->DrawGameScreen();
    EXPECT_EQ(Rects(game->m_widgets, 6), (std::vector<ButtonRect>{{21, 1, 200, 120, 224}}));
    SetHuman(*game, 1, true);

    // A runner on third with one out and one strike: the squeeze, and "Back
    // to Pitch" below it without overlap.
    game->m_strikes = 1;
    // Four options fill 200 to 275, so id 38 stands at 300 + 5 = 305. Its place follows from the
    // number of options above it.
    game->m_outs = 1;
    game->m_runnerOnFirst = nullptr;
    game->m_runnerOnThird = runner;
    game->DrawGameScreen();
    EXPECT_EQ(Rects(game->m_widgets, 6), (std::vector<ButtonRect>{{21, 1, 200, 120, 224},
                                                                   {22, 1, 225, 120, 249},
                                                                   {23, 1, 250, 120, 274},
                                                                   {27, 1, 275, 120, 299},
                                                                   {38, 1, 305, 120, 329}}));
    // Steals need their bases; a tried steal takes them all away.
    game->m_runnerOnThird = nullptr;
    game->m_runnerOnFirst = runner;
    game->DrawGameScreen();
    std::vector<int> ids;
    for (const ButtonRect& r : Rects(game->m_widgets, 6)) ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<int>{21, 22, 23, 25, 38}));
    // Both flags are set before one draw, so this checks their joint effect: ids 23 and 25 go,
    // while 21 and 22 stay.
    game->m_stealTried = 1;
    game->m_hitAndRunOn = 1;
    game->DrawGameScreen();
    ids.clear();
    for (const ButtonRect& r : Rects(game->m_widgets, 6)) ids.push_back(r.id);
    EXPECT_EQ(ids, (std::vector<int>{21, 22, 38}));
}

TEST_F(GameScreen, PlayerUnderThePointer) {
    auto game = ShownGame();
    CTeam* batting = game->m_teams[0];
    CTeam* fielding = game->m_teams[1];
    // The table below copies these pointers when it is initialised, so the batter and the runner
    // must be set before it. They come from different spots to keep the expected answers distinct.
    game->m_batter = SpotPlayer(batting, 0);
    game->m_runnerOnFirst = SpotPlayer(batting, 3);
    struct Case {
        int x, y;
        CPlayer* expected;
    } cases[] = {
        {11, 411, SpotPlayer(batting, 0)},      {249, 589, SpotPlayer(batting, 8)},
        {10, 420, nullptr},                      // the area's edges do not count
        {320, 490, game->m_batter},             {590, 490, game->m_batter},
        {455, 530, fielding->m_fielders[POS_C - 1]},
        {430, 90, fielding->m_fielders[POS_CF - 1]},
        {300, 90, nullptr},                      // beside the centre fielder's area
        {450, 360, game->m_pitcher},
        {650, 340, game->m_runnerOnFirst},
        {450, 240, nullptr},                     // second base is empty
        {780, 300, nullptr},
    };
    for (const Case& c : cases) {
        PlacePointer(c.x, c.y);
        EXPECT_EQ(game->PlayerAtMouse(), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(GameScreen, AnswersOfTheDecisionMenus) {
    auto game = ShownGame();
    SetHuman(*game, 1, true);
    SetHuman(*game, 0, false);

    // y 237 lies within 225 to 249, the second pitcher option.
    backend.Click(60, 237);  // "Pitch Around"
    game->AskPitcherOption();
    EXPECT_EQ(game->m_pitcherOption, 18);
    EXPECT_EQ(game->m_decisionMenu, 0);

    // y 340 lies within 330 to 355. The answer is reported in m_backToPitch, and the alignment
    // itself stays 0.
    backend.Click(60, 340);  // "Back to Pitch"
    game->AskAlignment();
    EXPECT_EQ(game->m_alignment, 0);
    EXPECT_EQ(game->m_backToPitch, 1);
    game->m_backToPitch = 0;

    // The focus starts on the first option, id 36 at index 6; one step down is id 33.
    backend.Key(VK_DOWN).Key(VK_RETURN);  // from "Normal" to "Guard Lines"
    game->AskAlignment();
    EXPECT_EQ(game->m_alignment, 33);

    // The computer's offence: no menu and no input.
    game->m_offenseOption = 21;
    game->AskOffenseOption();
    EXPECT_EQ(game->m_offenseOption, 0);

    backend.Key(VK_ESCAPE);
    game->AskPitcherOption();
    EXPECT_EQ(game->m_pitcherOption, ID_BACK);
}

TEST_F(GameScreen, SimulateQuitAndTheInternetLeague) {
    auto game = ShownGame();
    SetHuman(*game, 1, true);
    SetHuman(*game, 0, true);

    // From the 9th inning on, straight to the end of the game.
    game->m_inning = 9;
    // The click falls in fixed button 7. In the 9th no panel opens, so one click is enough, and
    // inning 0 stands for the end of the game.
    backend.Click(760, 37);
    game->AskPitcherOption();
    EXPECT_EQ(game->m_simUntilPending, 1);
    EXPECT_EQ(game->m_simUntilInning, 0);
    // Both sides were human before the call, yet nothing is saved to be given back.
    for (uint8_t flag : game->m_savedHumanFlags) EXPECT_EQ(flag, 0);

    // Earlier, the "Sim until :" panel: the 6th inning.
    game->m_simUntilPending = 0;
    game->m_inning = 3;
    // One flag is cleared to show that the flags are saved one by one: it turns up as the 0 at
    // index 3 of the expected row.
    game->m_humanBaseRunning[0] = 0;
    // The panel's buttons are 32 pixels apart and start with the inning after the current one. In
    // the 3rd they read 4th, 5th, 6th, so two steps on, at x 334, is the 6th.
    backend.Click(760, 37).Click(270 + 32 * 2, 335);
    game->AskPitcherOption();
    EXPECT_EQ(game->m_pitcherOption, 17);
    EXPECT_EQ(game->m_simUntilInning, 6);
    EXPECT_EQ(game->m_simUntilPending, 1);
    const uint8_t expected[8] = {1, 1, 1, 0, 1, 1, 1, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(game->m_savedHumanFlags[i], expected[i]) << i;

    // Quit is refused in an internet league, then taken elsewhere.
    g_league->m_internetLeague = 1;
    // Enter closes the refusal, and the menu is then still waiting, so Esc is needed to end the
    // call. Without it the script would run out.
    backend.Click(760, 12).Key(VK_RETURN).Key(VK_ESCAPE);
    game->AskPitcherOption();
    EXPECT_EQ(game->m_quit, 0);
    EXPECT_EQ(game->m_pitcherOption, ID_BACK);
    g_league->m_internetLeague = 0;
    backend.Click(760, 12);
    game->AskPitcherOption();
    EXPECT_EQ(game->m_pitcherOption, 11);
    EXPECT_EQ(game->m_quit, 1);
    EXPECT_EQ(game->m_gameOver, 0);
}

TEST_F(GameScreen, ReplayShowsTheLastElevenLinesThenWaits) {
    auto game = ShownGame();
    // Three lines more than the eleven that fit.
    for (int i = 0; i < 14; ++i) game->m_pbpLines.Add(new CPlayByPlayLine("Line " + IntToText(i)));
    game->m_decisionMenu = 4;
    game->DrawGameScreen();
    backend.Key(VK_SPACE);
    const long before = backend.VirtualClock().Ticks();
    game->ReplayPlayByPlay();
    EXPECT_EQ(game->m_pbpLineCount, 1);
    // The time is the backend's virtual clock: 14 lines at 600 ticks each make 8400. Space is
    // queued from the start, so this also shows that a waiting key does not cut the pauses short.
    EXPECT_GE(backend.VirtualClock().Ticks() - before, 14 * 600);
    EXPECT_TRUE(backend.ScriptDone());
    Screenshot("game_replay");
}


// The panel needs only an inning number, so the league and the pictures are not loaded.
class SimUntil : public HeadlessScreenTest {};

TEST_F(SimUntil, InningButtonsEndAndEscIgnored) {
    {
        // Built for the current inning, the panel has one button for each later inning up to the
        // 9th, plus the end button: 10 - 8 = 2 here, 10 - 1 = 9 below.
        CSimUntilScreen panel(8);
        ASSERT_EQ(panel.m_buttons.GetSize(), 2);
        EXPECT_EQ(panel.m_buttons[0]->Caption(), CString("9th"));
        const CButton* end = panel.m_buttons[1];
        EXPECT_EQ((ButtonRect{end->CommandId(), end->Left(), end->Top(), end->Right(), end->Bottom()}),
                  (ButtonRect{10, 292, 325, 327, 345}));
        // Had Esc closed the panel, the click would not be reached; x 300 is inside the end
        // button, whose result is 0.
        backend.Key(VK_ESCAPE).Click(300, 335);
        EXPECT_EQ(panel.Run(), 0);
    }
    {
        CSimUntilScreen panel(1);
        ASSERT_EQ(panel.m_buttons.GetSize(), 9);
        EXPECT_EQ(panel.m_buttons[0]->Caption(), CString("2nd"));
        EXPECT_EQ(panel.m_buttons[1]->Caption(), CString("3rd"));
        const CButton* end = panel.m_buttons[8];
        EXPECT_EQ((ButtonRect{end->CommandId(), end->Left(), end->Top(), end->Right(), end->Bottom()}),
                  (ButtonRect{10, 516, 325, 551, 345}));
        Screenshot("sim_until");
        // From "2nd" one step right to "3rd"; the result is the inning number itself, not the
        // button's index or id.
        backend.Key(VK_RIGHT).Key(VK_RETURN);
        EXPECT_EQ(panel.Run(), 3);
    }
}

}  // namespace

namespace {

TEST_F(GameScreen, AFieldersTagOpensHisCardAndTheMenuComesBack) {
    auto game = ShownGame();
    SetHuman(*game, 1, true);
    // The catcher's tag, the card closed with Esc, then "Pitch".
    backend.Click(455, 530).Key(VK_ESCAPE).Click(60, 212);
    game->AskPitcherOption();
    EXPECT_EQ(game->m_pitcherOption, 17);
    EXPECT_EQ(game->m_decisionMenu, 0);
    // Six fixed and three options: the menu was rebuilt, not added a second time.
    EXPECT_EQ(game->m_widgets.GetSize(), 9);
    EXPECT_EQ(game->m_focusIndex, 6);
}

}  // namespace

namespace {

// Pixels of the line score cell of a column (right-aligned at x) and a row.
int YellowPixels(int x, int y) {
    int n = 0;
    for (int py = y; py < y + 14; ++py)
        for (int px = x - 16; px < x; ++px) {
            // Pixels are 16-bit with five bits of red, six of green and five of blue. 0xFFE0 gives
            // 31, 63, 0 and counts as yellow; white, 0xFFFF, fails on its blue of 31.
            const uint16_t p = g_primarySurface->GetPixel(px, py);
            n += ((p >> 11) & 31) > 22 && ((p >> 5) & 63) > 44 && (p & 31) < 10;
        }
    return n;
}
int BrightPixels(int x, int y) {
    int n = 0;
    for (int py = y; py < y + 14; ++py)
        for (int px = x - 16; px < x; ++px) {
            const uint16_t p = g_primarySurface->GetPixel(px, py);
            // Blue is not tested, so white and strong yellow both count. A result of 0 therefore
            // means that neither is in the cell.
            n += ((p >> 11) & 31) > 24 && ((p >> 5) & 63) > 48;
        }
    return n;
}

TEST_F(GameScreen, LineScoreCellsOfTheCurrentInning) {
    auto game = ShownGame();
    game->m_decisionMenu = 4;
    // Nine columns are 20 pixels apart: the 4th inning ends at x 350 and the 12th at 350 + 8 * 20
    // = 510. The away row starts at y 17, the home row at 33.
    game->m_inning = 12;
    game->m_battingSide = 0;
    game->m_fieldingSide = 1;
    // Innings 4 to 12: the 12th is the last column (x 510).
    game->DrawGameScreen();
    EXPECT_EQ(BrightPixels(510, 17), 0);  // the away team has not scored
    EXPECT_EQ(BrightPixels(510, 33), 0);
    EXPECT_GT(BrightPixels(350, 17), 0);  // the 4th inning's cell
    // Indexed by the inning number itself, then by side, 0 being the away team.
    game->m_inningRuns[12][0] = 1;
    game->DrawGameScreen();
    EXPECT_GT(YellowPixels(510, 17), 0);  // its run, in yellow
    EXPECT_EQ(BrightPixels(510, 33), 0);  // the home cell waits for its turn
    game->m_battingSide = 1;
    game->m_fieldingSide = 0;
    game->DrawGameScreen();
    // Yellow marks the side at bat, so the away run loses it once the sides change, though its
    // value is the same.
    EXPECT_EQ(YellowPixels(510, 17), 0);  // now white
    EXPECT_GT(BrightPixels(510, 17), 0);
    EXPECT_EQ(BrightPixels(510, 33), 0);  // no home run yet
    game->m_inningRuns[12][1] = 2;
    game->DrawGameScreen();
    EXPECT_GT(YellowPixels(510, 33), 0);
}

}  // namespace
