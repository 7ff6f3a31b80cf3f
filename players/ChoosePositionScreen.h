#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

// The small popup that asks for the position of a player to be generated:
// P, C .. RF and Random (commands 1 to 10), and Back: Run gives 0 for Back
// or Esc, and nobody is made.
class CChoosePositionScreen : public CObject {
public:
    CChoosePositionScreen();
    ~CChoosePositionScreen() override;
    CChoosePositionScreen(const CChoosePositionScreen&) = delete;
    CChoosePositionScreen& operator=(const CChoosePositionScreen&) = delete;

    void Draw();
    int Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focus = 0;
};
