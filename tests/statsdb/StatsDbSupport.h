#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/Player.h"
#include "replay/StatsDatabase.h"

// The hand-made database of 1961 kept with the tests: CRLF lines, a header
// line in each file, lines sorted by year.
inline CString FixtureDatabase() { return CString(TREBANE_SOURCE_DIR "/tests/fixtures/statsdb1961") + "\\"; }

// A line list as text, for messages.
inline std::string ListText(const CImportLineArray& lines) {
    std::string text;
    for (int i = 0; i < lines.GetSize(); ++i) text += lines[i]->m_text.str() + "\n";
    return text;
}

// Appends lines to a list as a load would.
inline void AddLines(CImportLineArray& list, std::initializer_list<const char*> lines) {
    for (const char* text : lines) {
        CImportLine* line = new CImportLine;
        line->m_text = text;
        list.Add(line);
    }
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}
