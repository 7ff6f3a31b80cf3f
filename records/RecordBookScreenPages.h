#pragma once

// The pages of the record book screen: which entry each panel shows, under
// which caption, and the command ids of its four edit buttons.

struct RecordPanel {
    const char* caption;
    int entry;     // index in the book's block
    int decimals;  // 0 a count, else a rate with that many decimals
};

struct RecordPage {
    const RecordPanel* panels;
    int count;
    int base;         // id of the first panel's first button
    bool dated;       // single-game page: the fourth row is the date
    bool teamBlock;   // the chosen team's block, else the shown sub-league's
};

extern const RecordPage kSubLeagueBattingPage;
extern const RecordPage kSubLeaguePitchingPage;
extern const RecordPage kSubLeagueGamePage;
extern const RecordPage kTeamBattingPage;
extern const RecordPage kTeamPitchingPage;

// The page whose panel buttons carry the command id, or null.
const RecordPage* PageOfCommand(int command);
