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

#include <array>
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
    int32_t day = 0;   // the day of the move, under whose heading it stands; 0 not known
    CString text;
};

// Gathers the lines written on the dated news pages while it lives (the
// outermost one, in an internet league; none elsewhere), uncounted.
class CGatheredNews {
public:
    CGatheredNews();
    ~CGatheredNews();
    CGatheredNews(const CGatheredNews&) = delete;
    CGatheredNews& operator=(const CGatheredNews&) = delete;
    // The lines gathered so far; gathering ends.
    std::vector<CMoveNewsLine> Take();

private:
    bool m_gathering = false;
    std::vector<CMoveNewsLine> m_lines;
};

// Gathers the news lines written while it lives, for a move of a club made
// through its screens.
class CClubMoveNews {
public:
    // The lines gathered so far go into the journal of club, counted with
    // its moves as they stand (the move counted already); gathering ends.
    void Keep(const CTeam& club);

private:
    CGatheredNews m_news;
};

// Told of each news line written (data/News.cpp), with the day under whose
// heading it stands: gathered when a move's lines are being gathered.
void NoteNewsLine(const char* name, const CString& text, int day);

// The lines of this season's moves of the club, as its journal holds them,
// the latest kMostMoveNewsLines.
std::vector<CMoveNewsLine> SeasonMoveNews(int club);

// Whether line is one written on a dated news page: a page of the league's
// or of a club's (and a club for a club's page alone), a text of one line no
// longer than kLongestMoveNewsLine.
bool IsNewsPageLine(const CMoveNewsLine& line);
// Whether line is one a move writes: a news page's, and a move counted.
bool IsMoveNewsLine(const CMoveNewsLine& line);

// A number of width bytes (at most 4) as the exchange files carry it, least
// significant first: put after bytes, or read at at.
void PutInt(std::vector<unsigned char>& bytes, uint32_t value, int width);
uint32_t IntAt(const unsigned char* at, int width);

// Lines as a file carries them: their count (int32), then each line's move
// (int32), page, club, with days its day (uint16), length (uint16) and text.
void PutNewsLines(std::vector<unsigned char>& bytes, const std::vector<CMoveNewsLine>& lines, bool withDays = false);
// The lines from the bytes [at, end), which they fill exactly: at most
// kMostMoveNewsLines, each a move's line (counted) or a news page's line of
// no move (not counted). False when they are not laid out as PutNewsLines
// lays them, or a line is none of those.
bool ReadNewsLines(const unsigned char* at, const unsigned char* end, bool counted, std::vector<CMoveNewsLine>& lines,
                   bool withDays = false);

// Writes lines, each on its page: the league's, or that of one of clubs (a
// line of another club's page is passed by), under the memos of the league
// and of clubs, a line of an earlier day under that day's heading; the lines
// written.
std::vector<CMoveNewsLine> WriteNewsLines(const std::vector<CMoveNewsLine>& lines, const std::vector<CTeam*>& clubs);

// A club of a game's file: its number, and its count of moves as the file
// was written and here.
struct CGameClubMoves {
    int club = 0, sent = 0, here = 0;
};

// The lines of a game's roster passes that WriteNewsLines wrote here (each
// page and day's lines one run, the last of its day) go before the lines of
// the moves of its clubs this copy holds and the game was played without,
// on the same page and day: the game was played before them, and its copy
// wrote its lines before it took them.
void PutBeforeTheMovesItLacked(const std::vector<CMoveNewsLine>& written, const std::array<CGameClubMoves, 2>& clubs);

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
