#pragma once

#include "platform/text/CString.h"

class CScheduleDay;

// The line "6  " weekday, ", " month "/" day "/" year of a schedule day.
CString ScheduleDayHeading(const CScheduleDay& day);

// BOX SCORES, LAST n DAYS: links to the box score and game log pages of every
// game played on the recent days; also writes those pages into the site folder.
void WriteBoxScoresPage();
// UPCOMING SCHEDULE NEXT 10 DAYS: the games still to be played from today on.
void WriteUpcomingSchedulePage();
