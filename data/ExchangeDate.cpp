/*
 * Compares the day and year byte an exchange file carries with the league's own and builds the
 * refusal to show, or an empty one with a null reason when nothing differs. The season has to be
 * settled first, since WrittenDayReason compares day numbers alone and would take a day of another
 * year for one of this. Both read g_league unchecked, so a league must be loaded.
 */
#include "data/ExchangeDate.h"

#include <memory>

#include "data/League.h"
#include "data/Schedule.h"
#include "ui/helpers/Helpers.h"

const char* const kOfTheNextSeason = "This file is of the next season :";

CExchangeRefusal SeasonWrittenReason(const CExchangeDate& written) {
    const int year = g_league->m_year;
    if (written.day == 0 || written.year == (year & 0xFF)) return {};
    // The year nearest this copy's that ends in the file's byte.
    int whole = year - ((year - written.year) & 0xFF);
    // The masked difference only looks back, 0 to 255 years; beyond 128 the year ahead is nearer.
    // In 2001 (byte 209) a file's byte 210 gives 255, so 1746, then 2002: the next season.
    if (year - whole > 128) whole += 256;
    if (whole == year + 1)
        return {kOfTheNextSeason,
                {{"Its copy moved on to " + IntToText(whole) + " : this copy",
                  "takes that copy's league folder, then plays on."}}};
    return {"This file is of another season :",
            {{"It was written in " + IntToText(whole) + ", and this league", "plays " + IntToText(year) + "."}}};
}

CExchangeRefusal WrittenDayReason(const CExchangeDate& written, const CString& beforeFirst,
                                  const CString& beforeSecond) {
    const int today = g_league->m_currentDay;
    if (written.day == 0 || written.day == today) return {};
    // Its copy stood on the day it was written on, the day before ended.
    if (written.day > today)
        return {"This file was written on a later day :",
                {{"Its copy had ended " + DateOfDay(written.day - 1) + " : import it",
                  "when this copy has ended that day too !"}}};
    CString second = beforeSecond;
    second.Replace("%s", DateOfDay(today));
    return {"This file was written before a day's end here :", {{beforeFirst, second}}};
}

CString DateOf(const CScheduleDay& day) { return IntToText(day.m_month) + "/" + IntToText(day.m_dayOfMonth); }

CString DateOfDay(int dayNumber) {
    std::unique_ptr<CScheduleDay> day = std::make_unique<CScheduleDay>();
    day->Load(dayNumber);
    return DateOf(*day);
}
