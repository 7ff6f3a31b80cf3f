#pragma once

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

// Text of a fixed-length name field: its bytes up to the first zero, never
// more than the field's width.
CString FieldText(const char* field, int width);
CString PlayerFullName(const CPlayer* player);

// Runs one record check for player of team, with the call's count x and the
// value v after the call. The gates (rookie, inning, a compared team entry)
// are decided by the caller and passed as gatesPass.
void RunRecordCheck(const RecordBookUse& use, const RecordCheck& check, CPlayer* player, CTeam* team, int x, int v,
                    bool gatesPass);

// The batters' rookie rule: fewer than 130 at-bats in past seasons.
bool IsRookieBatter(CPlayer* player);
// The pitchers' rookie rule: 25 or fewer whole innings in past seasons.
bool IsRookiePitcher(CPlayer* player);
