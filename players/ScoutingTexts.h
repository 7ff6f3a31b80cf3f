#pragma once

// The text tables of the scouting report (ScoutingTexts.cpp).

// A row chosen by the first threshold that a value exceeds; -1 catches all.
struct CThresholdText {
    int above;
    const char* text;
};

// A bullpen row: the base threshold, and what it makes for a middle reliever
// and a closer (-1: the row that catches all).
struct CReliefText {
    int base;
    int middle;
    int closer;
    const char* text;
};

// A row chosen by a grade from lo to hi.
struct CGradeText {
    int lo;
    int hi;
    const char* text;
};

extern const CThresholdText kStarterOutlook[27];
extern const CThresholdText kStarterProspectOutlook[20];
extern const CReliefText kRelieverOutlook[27];
extern const CReliefText kRelieverProspectOutlook[20];
extern const CGradeText kPitcherHits[11];
extern const CGradeText kPitcherHomeRuns[5];
extern const CGradeText kPitcherControl[5];
extern const CGradeText kPitcherStrikeouts[5];
extern const char* const kHoldRunners[6];
extern const char* const kPitcherFielding[6];
extern const CThresholdText kHitterOutlook[27];
extern const CThresholdText kHitterProspectOutlook[20];
extern const CGradeText kHitterAverage[11];
extern const CGradeText kHitterPower[7];
extern const CGradeText kHitterWalks[5];
extern const CGradeText kHitterStrikeouts[5];
extern const char* const kRunning[5][5];
extern const char* const kRangeSentence[6];
extern const char* const kArmSentence[6];
