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
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focusIndex = 0;
    CGame* m_game;
};

// Builds, runs and deletes the options screen of a game.
void RunGameOptionsScreen(CGame* game);
