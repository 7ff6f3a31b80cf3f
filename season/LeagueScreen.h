#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CLeagueCalendarScreen;

// The hub of a running league: its name and date, the standings in four
// views (or the bracket in the postseason), and the buttons to the
// schedule, leaders, reports, history, hall of fame, record book, the next
// season and the drafts. A click on a team's row opens its team screen.
class CLeagueScreen : public CObject {
public:
    CLeagueScreen();
    ~CLeagueScreen() override;

    void Draw();
    void DrawStandings();
    int TeamAtMouse();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CLeagueCalendarScreen* m_scheduleScreen = nullptr;
    int m_view = 0;
    int m_focus = 0;

private:
    // Lays the current view out; draws it, or (with a pointer position)
    // returns the team whose row lies under it.
    int LayOutStandings(bool draw, int mouseX, int mouseY);
};

// The main menu's "Continue League": the draft when one is in progress,
// else the league screen.
void EnterLeague();

// "News / Reports": the chooser and the report it names.
class CLeagueReportsScreen : public CObject {
public:
    CLeagueReportsScreen();
    ~CLeagueReportsScreen() override;
    void Draw();
    int Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focus = 0;
};

int ChooseLeagueReport();
void ShowLeagueReport(CLeagueScreen* screen, int choice);
