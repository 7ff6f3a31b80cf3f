#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

// The "Sim until :" panel over the game screen: one button per inning from
// the next one to the 9th, and "End".
class CSimUntilScreen : public CObject {
public:
    explicit CSimUntilScreen(int inning);
    ~CSimUntilScreen() override;
    void Draw();
    // The chosen inning, or 0 for "End".
    int Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focusIndex = 0;
    int m_inning;
};
