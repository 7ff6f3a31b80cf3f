#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CGame;

// GAME OPTIONS: who manages what for each side, the park, the designated
// hitter, the warm-up rule and the play-by-play speed of one watched game.
class CGameOptionsScreen : public CObject {
public:
    explicit CGameOptionsScreen(CGame* game);
    ~CGameOptionsScreen() override;
    void Draw();
    // True for CONTINUE; false when the user turned back (Back or Esc),
    // leaving the game unplayed.
    bool Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focusIndex = 0;
    CGame* m_game;
};

// The command that goes on to the game.
constexpr int ID_GAME_CONTINUE = 100;

// Builds, runs and deletes the options screen of a game; false when the user
// turned back.
bool RunGameOptionsScreen(CGame* game);
