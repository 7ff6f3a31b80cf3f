#pragma once

#include <cstdint>
#include <vector>

#include "records/RecordBook.h"

class CPlayer;
class CTeam;

// Who took which entries of the book in the game being played. A value
// equal to a record takes it; but the other copies of an internet league see
// the game only as its exchange file, player by player (the away team's
// organisation, then the home team's, each in organisation order), and give a
// record two men of the game reach alike to the later of them in the file.
// The game does the same, whichever of them got there first, so that every
// copy names the same holder.
class CRecordTakers {
public:
    void SetTeams(const CTeam* away, const CTeam* home);
    // The game's place among the games of its year (GameOrder), in an
    // internet league; 0 elsewhere. A record a later game of the day took
    // stays with it.
    void SetGameOrder(int32_t order) { m_gameOrder = order; }
    int32_t GameOrder() const { return m_gameOrder; }
    // Whether value v of the player of team takes entry.
    bool Takes(const CRecordEntry& entry, int v, const CPlayer* player, const CTeam* team) const;
    // The player of team took entry, which held before what it holds now.
    void Took(const CRecordEntry& entry, const CRecordEntry& before, const CPlayer* player, const CTeam* team);
    // A count given back within the play that credited it (a fly out's
    // at-bat that became a sacrifice fly): an entry the player took with it,
    // above the value he now has, holds again what it held before.
    void GiveBack(CRecordEntry& entry, const CPlayer* player, int valueNow);
    // The entry is back as it was before the game: no man of it took it.
    void Forget(const CRecordEntry& entry);

private:
    // Where the player stands in the exchange file: later is higher.
    int Place(const CPlayer* player, const CTeam* team) const;

    struct Taken {
        const CRecordEntry* entry;
        int place;        // -1: no man of this game holds it
        int placeBefore;
        bool givable;     // before holds what the last take replaced
        CRecordEntry before;
    };
    const CTeam* m_teams[2] = {nullptr, nullptr};
    std::vector<Taken> m_taken;
    int32_t m_gameOrder = 0;
};

// The single-game records that a game past nine innings settles at its end.
constexpr int kSettledGameRecords[4] = {REC_GAME_AT_BATS, REC_GAME_HITS, REC_GAME_AT_BATS_EXTRA, REC_GAME_HITS_EXTRA};

// What a record check works on: the game's book and its two flags, who took
// what in the game, and the game's date for the single-game records.
struct RecordBookUse {
    CRecordBook* book;
    unsigned char* recordBroken;     // set whenever the book changes
    unsigned char* recordAnnounced;  // set before an announcement that the check marks so
    CRecordTakers* takers;
    int month;
    int dayOfMonth;
};
