#pragma once

#include "data/FieldText.h"
#include "platform/text/CString.h"
#include "scorebook/RecordTakers.h"

class CPlayer;
class CRecordBook;
class CTeam;

// The shape of one record check: which entry, in which blocks, behind which
// gates, and the pieces of its announcement.
enum RecordCheckForm {
    CHECK_TEAM_AND_SUB_LEAGUE,        // the team's entry first, then the sub-league's
    CHECK_TEAM_AND_SUB_LEAGUE_GATED,  // as above, the sub-league entry only from the threshold up
    CHECK_SUB_LEAGUE,                 // the sub-league's entry alone
};

struct RecordCheck {
    int entry;
    RecordCheckForm form;
    int threshold;
    bool dated;
    bool setsAnnouncedFlag;
    const char* kindPhrase;        // " sets a new season " and the like
    const char* subLeaguePiece;    // after the sub-league abbreviation
    const char* teamLeaguePiece;   // after the team's city in the league news
    const char* teamNewsPiece;     // the team news line's whole middle piece
};

CString PlayerFullName(const CPlayer* player);

// Whether a record taken is news for the league's and the team's news: a
// value that beats a record the book held, one that had itself reached least,
// the least value the record is told of from. A tie takes the entry but sets
// nothing new; the first value an empty entry of a new book takes, and every
// value that passes one below least, fill the book (the first batter of a new
// league to strike out twice in a game passes a 1 of an earlier game) and are
// no feat a fan would note. The book takes each as before, and the game's
// notes and narration tell of it as before.
inline bool RecordIsNews(int held, int v, int least) { return held > 0 && held >= least && v > held; }

// Runs one record check for player of team, with the call's count x and the
// value v after the call. The gates (rookie, inning, a compared team entry)
// are decided by the caller and passed as gatesPass.
void RunRecordCheck(const RecordBookUse& use, const RecordCheck& check, CPlayer* player, CTeam* team, int x, int v,
                    bool gatesPass);

// The batters' rookie rule: fewer than 130 at-bats in past seasons.
bool IsRookieBatter(CPlayer* player);
// The pitchers' rookie rule: 25 or fewer whole innings in past seasons.
bool IsRookiePitcher(CPlayer* player);

// The pitchers' season checks of a game, in the order they run for each
// pitcher it used, in the game and in the copies that import its file alike.
enum PitcherSeasonCheck {
    PS_GAMES, PS_GAMES_STARTED, PS_WINS, PS_ROOKIE_WINS, PS_LOSSES, PS_SAVES, PS_ROOKIE_SAVES, PITCHER_SEASON_CHECKS
};

// What the game made of one of its pitchers.
struct CPitcherOfGame {
    bool pitched = false;  // counted a game
    bool started = false;
    bool won = false;
    bool lost = false;
    bool saved = false;
};

// Whether a pitcher's season check runs for him (a rookie check still asks
// whether he is one). Each compares a season figure that the game added to:
// the games of every pitcher it counted, the starts of its starter alone, the
// decisions of its pitchers of record. A game of the postseason adds to the
// postseason lines and checks none of them.
bool PitcherSeasonCheckRuns(PitcherSeasonCheck check, const CPitcherOfGame& pitcher);
