/*
 * Opens the shared report text file and supplies the padding and link openings its writers build
 * lines from.
 */
#include "reports/ReportFile.h"

#include "data/Globals.h"
#include "platform/files/File.h"

CString ReportFilePath() {
    return ShownFilePath("report.txt");
}

FILE* OpenReportFile() {
    return FileOpen(ReportFilePath(), "w+t");
}

CString PadLeft(const CString& text, int width) {
    CString padded = text;
    while (padded.GetLength() < width) padded = " " + padded;
    return padded;
}

void PadRight(CString& text, int width) {
    while (text.GetLength() < width) text += " ";
}

// The mark counts towards the width: at 11, "team3.htm" gets one blank and "team12.htm" none.
CString LinkOpening(const CString& target, int width) {
    CString opening = "\xA7" + target;
    PadRight(opening, width);
    return opening + "$";
}
