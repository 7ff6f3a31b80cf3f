#pragma once

// The news of a club's move in an internet league
//
// A move made through a club's screens (a call-up, a release, a signing, a
// trade) writes its lines in the copy that makes it: the club's news and
// transactions pages, the league's. The other copies take the move from the
// club's team file, and write the same lines from it, in the same order and
// under the same day's heading, so that what a user reads of a move is the
// same in every copy. A line cannot be told again from what the move left
// (a man called up and sent back down leaves no trace in the rosters, a
// trade's computer club makes moves of its own), so the lines travel: the
// copy that makes a move keeps them in a journal of the club's moves
// (NEWS\tmovesN.txt), each with the club's count of moves it made, and the
// club's team file carries the journal's lines of the season; a copy writes
// those of the moves it has not taken yet, and keeps them in its own journal
// of the club. A league played alone keeps no journal.

#include <cstdint>
#include <vector>

#include "platform/text/CString.h"

class CTeam;

// The longest line and the most lines a team file carries.
constexpr int kLongestMoveNewsLine = 255;
constexpr int kMostMoveNewsLines = 4096;

struct CMoveNewsLine {
    int32_t move = 0;  // the club's count of moves once the move was made
    uint8_t page = 0;  // which news file (the league's, or the club's)
    uint8_t club = 0;  // the club of a club's page; 0 for the league's
    CString text;
};

// Gathers the news lines written while it lives (the outermost one, in an
// internet league), for a move of a club made through its screens.
class CClubMoveNews {
public:
    CClubMoveNews();
    ~CClubMoveNews();
    CClubMoveNews(const CClubMoveNews&) = delete;
    CClubMoveNews& operator=(const CClubMoveNews&) = delete;
    // The lines gathered so far go into the journal of club, counted with
    // its moves as they stand (the move counted already); gathering ends.
    void Keep(const CTeam& club);

private:
    bool m_gathering = false;
    std::vector<CMoveNewsLine> m_lines;
};

// Told of each news line written (data/News.cpp): gathered when a move's
// lines are being gathered.
void NoteNewsLine(const char* name, const CString& text);

// The lines of this season's moves of the club, as its journal holds them,
// the latest kMostMoveNewsLines.
std::vector<CMoveNewsLine> SeasonMoveNews(int club);

// Whether line is one a move writes: a page of the league's or of a club's
// (and a club for a club's page alone), a text of one line no longer than
// kLongestMoveNewsLine, and a move counted.
bool IsMoveNewsLine(const CMoveNewsLine& line);

// The last of the club's moves of the season whose lines this copy holds
// (its journal's), or 0. A game file may bring a move without its lines:
// its club's count here is no measure of them.
int LastMoveWithNews(int club);

// Writes the lines of the moves of a club's file that this copy has not
// taken (counted past heldMoves, LastMoveWithNews here before the file),
// each on its page: the league's, or that of one of clubs (the clubs taken
// together; a line of another club's page is no part of these moves), and
// keeps them in the journal of the file's club.
void WriteTakenMoveNews(int fileClub, const std::vector<CMoveNewsLine>& lines, int heldMoves,
                        const std::vector<CTeam*>& clubs);
