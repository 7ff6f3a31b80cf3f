#pragma once

#include <cstdio>

#include "platform/text/CString.h"

// The one report file, report.txt of the program folder (ShownFilePath,
// data/Globals.h), so that showing a report writes nothing of the league's
// folder: every report writer replaces its whole content and closes it before it returns.
CString ReportFilePath();
// Opens the report file empty for writing; null when it cannot be opened
// (the writer then writes nothing and the old report stays).
FILE* OpenReportFile();

// The text right-justified in a column of the width: blanks in front until
// it is that long; a longer text is never cut.
CString PadLeft(const CString& text, int width);
// Left-justifies the text in place: blanks appended until it is that long.
void PadRight(CString& text, int width);

// The opening of a link line, "\xA7" and the target padded to the width,
// then "$" (the caller appends the text, the closing "\xA7" and what follows).
CString LinkOpening(const CString& target, int width);
