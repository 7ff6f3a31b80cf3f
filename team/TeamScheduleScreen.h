#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CTeam;

// One month of a team's season as a calendar page: the opponent of each
// game, the result of each played one and its box score.
class CTeamScheduleScreen : public CObject {
public:
    explicit CTeamScheduleScreen(CTeam* team);
    ~CTeamScheduleScreen() override;
    CTeamScheduleScreen(const CTeamScheduleScreen&) = delete;
    CTeamScheduleScreen& operator=(const CTeamScheduleScreen&) = delete;

    void Draw();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CTeam* m_team;  // the opener's
    int m_focus = 0;
    int m_month = 1;
};

// The days of a month of the 365-day year (0 for no month), and the day of
// the year (1 January is 1) of a date; 1 for a date that does not exist.
int DaysInMonth(int month);
int DayOfYear(int dayOfMonth, int month);

// The left edge of a weekday's column (1 Monday .. 7 Sunday): Sunday 50,
// Monday 150 .. Saturday 650.
int WeekdayColumnX(int weekday);
