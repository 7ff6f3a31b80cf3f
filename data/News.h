#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text/CString.h"

// The news files of the league folder are styled report text: each line
// starts with its style digit, which the caller puts in the text.
//
// The league's dated appenders are CLeague::AppendNews, AppendInjuryNews and
// AppendTransactionNews, the team's CTeam::AppendNews, AppendInjuryNews,
// AppendTransactionNews and AppendDevelopmentNews; the history files
// (CLeague::AppendHistory, CTeam::AppendHistory) and the lists below only add
// the line.

void AppendNoHitterList(const CString& text);          // news\lnohit.txt
void AppendThreeHomerGameList(const CString& text);    // news\l3hr.txt
void AppendSixHitGameList(const CString& text);        // news\l6h.txt
void AppendFifteenStrikeoutList(const CString& text);  // news\l15k.txt
void AppendFiftyHomerSeasonList(const CString& text);  // news\l50hr.txt
void AppendTwentyWinSeasonList(const CString& text);   // news\l20w.txt

// The three heading lines that open a league day in a dated news file: a rule
// line, an empty line and "6 <weekday> <month>/<day>/<year> :".
CString NewsDayHeading();
// The same heading of an earlier day of the season (or of today), as the
// league's calendar stood on it.
CString NewsDayHeadingOf(int day);

// The days of a month of the league's calendar.
int MonthLength(int month);

// Appends text as one line to the file of the league folder; with a memo,
// first writes the day heading when the memo is not the current league day.
// The memo changes only when the line was written, so a file that could not
// be opened does not cost the next day its heading.
void AppendNewsLine(const char* name, const CString& text, int32_t* memo);

// A news file of the league folder (a name within it) as it stands, with
// the lines a save has added so far; empty when it is missing.
std::string ReadNewsFile(const char* name);
// Where the lines of day stand in a dated news file: from after the day's
// heading to the next heading or the end. False when it holds no heading of
// the day.
bool DayLinesAt(const std::string& page, int day, size_t& begin, size_t& end);
// Writes a news file anew; inside a save, what it held comes back when the
// save is undone.
void RewriteNewsFile(const char* name, const std::string& page);

// Writes lines that belong to an earlier day of the season under that day's
// heading: after the lines the day holds already, or under a heading made
// for it among the days' headings; the memo, the day of the file's last
// heading, moves on to the day when no later day's heading follows. Lines of
// today (or of a day not known, 0) are added with AppendNewsLine.
void WriteNewsLinesOfDay(const char* name, int day, const std::vector<CString>& texts, int32_t* memo);

// Opens a file of the league folder (a full path, as LeagueFilePath gives) to
// add to it ("at"), or to write it anew from its start ("wt"). Inside a save
// unit the file goes with the unit: what it held comes back when the unit is
// not saved (see NoteSideFile and NoteRewrittenFiles). Null when it cannot be
// opened.
FILE* OpenLeagueFileToAdd(const char* path);
FILE* OpenLeagueFileAnew(const char* path);

// Empties files of the league folder (names within it, as LeagueFilePath
// takes them); inside a save unit what they held is kept first, with one
// wait for the disk for them all.
void EmptyLeagueFiles(const std::vector<CString>& names);
