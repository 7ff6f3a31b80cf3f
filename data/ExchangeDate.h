#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/text/CString.h"

class CScheduleDay;

// When an exchange file (a game's, a club's) was written: the day its copy
// of the league was on and the low byte of its year. Its records have been
// through the ends of that copy's days before that day, and no others. A file
// that does not say (day 0) was written before files carried it, and is
// taken as files always were.
struct CExchangeDate {
    int day = 0;
    int year = 0;  // its low byte
};

// A refusal of an exchange file: the first line of its message, whose second
// line names the file, and the boxes that follow it to say what differs.
struct CExchangeRefusal {
    const char* reason = nullptr;
    std::vector<std::pair<CString, CString>> details;
};

extern const char* const kOfTheNextSeason;

// A file of another season than this copy's: of the next season, from a copy
// that moved on to it (its draft and free agency come in by no file, and this
// copy takes that copy's league folder), or of another. No reason for a file
// of this season or one that does not say.
CExchangeRefusal SeasonWrittenReason(const CExchangeDate& written);

// A file of this season written on another day than this copy's: on a later
// day (it waits until this copy has ended the day before it), or before a
// day's end here, with the advice for that (beforeFirst, beforeSecond; the
// second line may name today's date where it holds "%s"). No reason for a
// file of today or one that does not say.
CExchangeRefusal WrittenDayReason(const CExchangeDate& written, const CString& beforeFirst,
                                  const CString& beforeSecond);

// "4/9": the date of a day of the schedule.
CString DateOf(const CScheduleDay& day);
CString DateOfDay(int dayNumber);
