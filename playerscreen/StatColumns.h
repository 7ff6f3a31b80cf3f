#pragma once

#include <functional>
#include <vector>

#include "data/League.h"
#include "playerscreen/PlayerScreenText.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Drawing.h"

// A column of a statistics table: its header, the x at which header and
// values end, and the text of a value taken from a line of type T.
template <class T>
struct StatColumn {
    const char* header;
    int x;
    std::function<CString(const T&)> value;
};

template <class T>
using StatColumns = std::vector<StatColumn<T>>;

inline CString Count(int n) { return IntToText(n); }

template <class T>
void DrawHeaders(const StatColumns<T>& columns, int y) {
    TextStyle(6, 1, TA_RIGHT);
    for (const auto& c : columns) ScreenText(c.x, y, c.header);
}

template <class T>
void DrawValues(const StatColumns<T>& columns, int y, const T& line) {
    TextStyle(100, 1, TA_RIGHT);
    for (const auto& c : columns) ScreenText(c.x, y, c.value(line));
}

inline void RowLabel(int x, int y, const CString& text) {
    TextStyle(6, 0, TA_LEFT);
    ScreenShadowText(x, y, text);
}

inline void StatsTitle(const char* title) {
    TextStyle(0, 1, TA_LEFT);
    ScreenText(320, 15, title);
}

// This season's label and the reference season's: "Real" in a replay league.
inline CString ThisYearLabel() { return IntToText(g_league ? g_league->m_year : 0); }
inline CString ReferenceLabel() {
    if (g_league && g_league->m_replayMode) return "Real";
    return IntToText((g_league ? g_league->m_year : 0) - 1);
}

// A pair of rows: this season at y, the reference season 15 pixels lower.
template <class T>
void DrawPair(const StatColumns<T>& columns, int labelX, int y, const T& current, const T& reference) {
    RowLabel(labelX, y, ThisYearLabel());
    RowLabel(labelX, y + 15, ReferenceLabel());
    DrawValues(columns, y, current);
    DrawValues(columns, y + 15, reference);
}
