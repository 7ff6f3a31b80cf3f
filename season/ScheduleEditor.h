#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

// The schedule editor of the league setup: pages through the days, adds a
// game or a series, deletes unplayed games, erases or generates the whole
// schedule, sets the opening and all-star days and the year's first weekday,
// and writes the schedule report.
class CScheduleEditorScreen : public CObject {
public:
    CScheduleEditorScreen();
    ~CScheduleEditorScreen() override;

    void Draw();
    void DrawScheduleDay();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    void ChooseGameTeams();
    void AddSeries();
    void DeleteScheduledGame(int slot);
    void CycleYearStartWeekday();
    void WriteScheduleReport();
    // The date entry of "Starting Date :" (allStar false) and "Allstar Date :".
    void EnterDate(bool allStar);

    CButtonArray m_buttons;
    int m_focus = 0;
    int m_displayedDay = 1;
    int m_yearStartWeekday = 1;
};

// DayOfYear and DaysInMonth belong to the team schedule calendar.
#include "team/TeamScheduleScreen.h"
