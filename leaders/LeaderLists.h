#pragma once

#include <vector>

#include "data/Player.h"
#include "platform/text/CString.h"
#include "reports/ReportFile.h"

// The leader lists as data: each list's title, column header, comparator,
// name-field width and value columns. The writers of the leaders file turn
// one of them into lines.

using LeaderValue = double (*)(const CPlayer&);

struct CLeaderColumn {
    enum Kind { kInteger, kFixed, kInnings };
    Kind kind = kInteger;
    int width = 0;
    int decimals = 0;
    LeaderValue value = nullptr;
    LeaderValue thirds = nullptr;  // innings only
};

struct CLeaderList {
    int number = 0;
    CString title;
    CString header;
    int (*comparator)(CPlayer*, CPlayer*) = nullptr;
    int nameWidth = 0;  // the line is padded to this length before the values
    std::vector<CLeaderColumn> columns;
};

using CLeaderPage = std::vector<CLeaderList>;

const CLeaderPage& BattingOverallLists();
const CLeaderPage& BattingOverall2Lists();
const CLeaderPage& BattingSplitLists();
const CLeaderPage& BattingStreakLists();
const CLeaderPage& PitchingOverallLists();
const CLeaderPage& PitchingOverall2Lists();
const CLeaderPage& PitchingOverall3Lists();
const CLeaderPage& PitchingHandLists();
const CLeaderPage& PitchingPeriodLists();
const CLeaderPage& PitchingStreakLists();
const CLeaderPage& FieldingLists();

// The list of a page with that number, or null.
const CLeaderList* FindLeaderList(const CLeaderPage& page, int number);

// The position whose season fielding line the fielding value columns read.
void SetLeaderFieldingPosition(int position);

// One player line: rank field of 8, name field to the list's width, values.
CString LeaderPlayerLine(const CLeaderList& list, const CPlayer& player, int rank);
