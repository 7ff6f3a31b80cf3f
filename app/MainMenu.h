#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

// The first screen after start-up and the root of every chain of screens.
class CMainMenuScreen : public CObject {
public:
    // An empty button array, then the screen drawn.
    CMainMenuScreen();
    ~CMainMenuScreen() override;

    void Draw();
    // Until Quit or Esc.
    void Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    const CButtonArray& Buttons() const { return m_buttons; }
    int Focus() const { return m_focus; }

private:
    void RunCommand(int command);

    CButtonArray m_buttons;
    int m_focus = 0;
};

// Creates the main menu, runs it until the user quits, deletes it.
void RunMainMenu();
