#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

// The eleven yes/no switches of unattended simulation, drawn over the
// schedule screen; each button flips one switch of the league record.
class CSimulationOptionsScreen : public CObject {
public:
    CSimulationOptionsScreen();
    ~CSimulationOptionsScreen() override;

    void Draw();
    int Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focus = 0;
};
