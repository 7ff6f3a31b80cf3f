#pragma once

#include <utility>
#include <vector>

class CPlayer;
class CRecordBook;
class CTeam;
struct CRecordEntry;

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
    // Whether value v of the player of team takes entry.
    bool Takes(const CRecordEntry& entry, int v, const CPlayer* player, const CTeam* team) const;
    void Took(const CRecordEntry& entry, const CPlayer* player, const CTeam* team);

private:
    // Where the player stands in the exchange file: later is higher.
    int Place(const CPlayer* player, const CTeam* team) const;

    const CTeam* m_teams[2] = {nullptr, nullptr};
    std::vector<std::pair<const CRecordEntry*, int>> m_taken;
};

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
