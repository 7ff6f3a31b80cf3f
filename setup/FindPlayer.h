#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

// Find Player: a name, or a part of it, is looked up among the free agents
// and the organisations of all teams; up to 27 matches appear as buttons on a
// panel over the screen, and a match opens the player's screen.
class CFindPlayerScreen : public CObject {
public:
    static constexpr int kMaxMatches = 27;

    // Asks for the text and draws.
    CFindPlayerScreen();
    ~CFindPlayerScreen() override;

    void Draw();
    void Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CString m_searchText;
    int m_focusIndex = 0;

private:
    // Adds the match button at the next place; false once the panel is full.
    bool AddMatch(const class CPlayer& player, const CString& abbreviation);
};
