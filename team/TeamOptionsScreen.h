#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

class CTeam;

// A team's names, manager, controller, home park and managerial tendencies,
// and the team exchange file.
class CTeamOptionsScreen : public CObject {
public:
    explicit CTeamOptionsScreen(CTeam* team);
    ~CTeamOptionsScreen() override;
    CTeamOptionsScreen(const CTeamOptionsScreen&) = delete;
    CTeamOptionsScreen& operator=(const CTeamOptionsScreen&) = delete;

    void Draw();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    // The label of a tendency: the hook (index 3) has its own words.
    static CString TendencyLabel(int index, int value);
    // One press on a tendency's button: up by one, past 2 back to -2.
    static signed char NextTendency(signed char value);

    CButtonArray m_buttons;
    CTeam* m_team;
    int m_focus = 0;
};
