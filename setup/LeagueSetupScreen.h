#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

// The League Setup screen: the open league's modes and options, names,
// totals and Hall of Fame criteria, and the league-wide runs and editors.
// Every command changes g_league at once; the league is saved by the rest
// of the program.
class CLeagueSetupScreen : public CObject {
public:
    CLeagueSetupScreen();
    ~CLeagueSetupScreen() override;

    void Draw();
    // Until Back or Esc.
    void Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focusIndex = 0;

private:
    void RunCommand(int command);
    bool RunToggle(int command);
    bool RunLeagueCommand(int command);
    bool AskTotal(int command);
    bool AskName(int command);
    bool AskHallOfFame(int command);
};

// The main menu's "League Setup".
void OpenLeagueSetup();

// The real-life regular flag of every player from the league mode and his
// reference season: every man in a career league, in a replay the men whose
// real seasons made regulars of them (replay/Rating.h).
void SetRealStatsFlags();
