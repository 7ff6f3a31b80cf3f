#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CPlayer;
class CTeam;

// "Free Agents after this Season": the players of the team's working list in
// the last year of their contract, with four years or more and no pending
// extension; each opens his player screen.
class CUpcomingFreeAgentsScreen : public CObject {
public:
    explicit CUpcomingFreeAgentsScreen(CTeam* team);
    ~CUpcomingFreeAgentsScreen() override;
    CUpcomingFreeAgentsScreen(const CUpcomingFreeAgentsScreen&) = delete;
    CUpcomingFreeAgentsScreen& operator=(const CUpcomingFreeAgentsScreen&) = delete;

    void Draw();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CTeam* m_team;  // the opener's
    int m_focus = 0;
};

bool IsUpcomingFreeAgent(const CPlayer& player);
