#pragma once

// A club's moves in an internet league: what the club's own screens change
// (its rosters and organisation, its men's contracts, its lineups, staff,
// names, strategy and front office), kept apart from what its games change
// (its standings, totals and the year's books). A move is made in one copy
// and reaches the others by the club's team file; a game of the club may be
// played in another copy before that file comes, and its file then carries
// the club without the move. Each copy takes the moves of a team file over
// the club as its games have left it, and the games of a file over the club
// as its moves have left it, so that the two come out the same in every copy
// whichever comes first.

#include <cstddef>
#include <vector>

class CPlayer;
class CTeam;

// A field of a club's record that its own screens set, where it lies in the
// club's object, with what a screen may leave in it when it changes it
// (null: whatever the record's own checks let the field hold).
struct CClubScreenField {
    const char* name;
    size_t at;  // from the start of a CTeam
    size_t size;
    bool (*leaves)(const CTeam& club);
};

// Every field the club's screens set: the options screen's names, control,
// park and tendencies; the staff, lineup and depth chart screens; the front
// office's market, loyalty, ticket price, cash and last year's figures; the
// transactions' rosters and organisation. A team file carries these; the
// import takes them and no other field from it.
const std::vector<CClubScreenField>& ClubScreenFields();

// Whether sent, the record of a team file of the club held here as here,
// changes only what the club's screens may change, judged field by field
// over the record's layout: each field its screens set as a screen may
// leave it; each its games change (its standings, totals and this year's
// books) as here, unless the club has a game of the day (played in one copy
// and not yet in the other); the fields each copy keeps for itself (its news
// memos, the count and charges of the moves, which the import reckons) as
// they come; every other field as here.
bool ChangesOnlyWhatItsScreensMay(const CTeam& sent, const CTeam& here, bool playsToday);

// Whether the charges of sent's moves (the same club as a team file has it)
// beyond those held here are what releases of the men it let go can charge:
// none when it let nobody go, and at most the rest of their contracts.
bool ChargesOnlyItsReleases(const CTeam& sent, const CTeam& here);

// Whether sent, a man of a team file, differs from the man here only in
// what his club's moves change (TakeManMoves) and as they leave it: his
// past seasons and the clubs they name stay as here (a trade names his new
// club in the season being played alone), and a man of the club's
// organisation is no free agent and holds no offer but the one he held;
// his days on the disabled list are as here, a move's fifteen, or none;
// his contract and extension as a negotiation leaves them; his seasons
// unsigned as here, or none.
bool ChangesOnlyWhatMovesMay(const CPlayer& sent, const CPlayer& here);

// A move of the club made here, by its screens: counted, so that a file of
// the club written without it shows it (its count is lower) and one written
// after it asks for its team file first (its count is higher). Only in an
// internet league: a league played alone keeps its records as they were.
void NoteClubMove(CTeam& club);

// What a release through the club's screens charged to its player expenses
// (the rest of the man's salary): a game of the club played in another copy
// before the release came adds its own expenses to the club's without it.
// Counted in an internet league only, in every copy that takes the move.
void NoteReleaseCharge(CTeam& club, long long charge);

// The club takes the moves of sent (the same club as a team file or this
// copy has it): every field its screens set (ClubScreenFields) and its count
// of moves, and the charges of sent's moves that it lacks added to its
// player expenses.
void TakeClubMoves(const CTeam& sent, CTeam& club);

// The man takes what his club's moves changed of sent (the same man): his
// contract, extension and free-agent offer, whether he is a free agent, his
// seasons unsigned, his days on the disabled list and the clubs his seasons
// name.
void TakeManMoves(const CPlayer& sent, CPlayer& man);

// A man his club's screens let go, where the copy that let him go sent no
// record of him: released as a release leaves him, a free agent without a
// contract.
void ReleaseAsHisClubDid(CPlayer& man);
