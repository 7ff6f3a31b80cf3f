#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CTeam;

// "Front Office": the team's market, fans, this and last season's money and
// the ticket price; steps and typed values change the team in memory.
class CFrontOfficeScreen : public CObject {
public:
    explicit CFrontOfficeScreen(CTeam* team);
    ~CFrontOfficeScreen() override;
    CFrontOfficeScreen(const CFrontOfficeScreen&) = delete;
    CFrontOfficeScreen& operator=(const CFrontOfficeScreen&) = delete;

    void Draw();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CTeam* m_team;  // the opener's
    int m_focus = 0;

private:
    void DoCommand(int command);
};

// The revenue per home game this season (the whole gate revenue before the
// first home game) and last season (half this season's schedule).
long long RevenuePerHomeGame(const CTeam& team);
long long LastYearRevenuePerHomeGame(const CTeam& team, int gamesPerSeason);
