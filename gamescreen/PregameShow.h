#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CGame;
class CTeam;
class CPlayer;

// PREGAME SHOW: both lineups and starting pitchers, each with his season
// line or, when he is hot or cold, the line of his streak.
class CPregameShowScreen : public CObject {
public:
    explicit CPregameShowScreen(CGame* game);
    ~CPregameShowScreen() override;
    void Draw();
    // True for PLAY BALL !; false when the user turned back (Back or Esc),
    // leaving the game unplayed.
    bool Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focusIndex = 0;
    CTeam* m_team = nullptr;
    CGame* m_game;

private:
    void DrawBatterBlock(int x, int y, int spot, CPlayer* player, int position);
    void DrawPitcherBlock(int x, int y, CPlayer* player);
};

// The command that starts the game.
constexpr int ID_PLAY_BALL = 100;

bool RunPregameShow(CGame* game);

// The streak search of one marked player: from the starting window (5 games
// for batters, 3 for pitchers) the window grows while the value holds or
// improves, until the second miss or the end of his log. Returns N.
int FindStreakLength(CPlayer* player, bool pitcher, bool hot);
