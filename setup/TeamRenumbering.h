#pragma once

#include <vector>

// When the structure editor numbers the teams afresh, everything the league
// keeps by team number follows the teams to their new numbers.
//
// newOfOld[n] is the new number of the team that was number n (index 0 is
// unused); 0 for a team that no longer exists. Numbers past the end of the
// map count as gone.
class CTeamNumberMap {
public:
    explicit CTeamNumberMap(std::vector<int> newOfOld) : m_newOfOld(std::move(newOfOld)) {}
    int operator()(int oldNumber) const;
    bool IsIdentity() const;
    // This map applied after an earlier one.
    CTeamNumberMap After(const CTeamNumberMap& earlier) const;
    int OldCount() const { return static_cast<int>(m_newOfOld.size()) - 1; }

private:
    std::vector<int> m_newOfOld;
};

class CTeam;

// The stored records: schedule days, trade offers, the draft order, the
// record book's team blocks, the playoff series and champion of the league
// record (in memory), the players' free-agent offers and the opponents of
// their game logs. A game or offer whose team is gone is taken off the books.
void RenumberTeamRecords(const CTeamNumberMap& map);

// A team's results against each other team, kept by their numbers.
void RenumberHeadToHead(CTeam& team, const CTeamNumberMap& map);

// The team news and history files (NEWS\tnewsN.txt and the like) move to
// the new numbers; the files of numbers no team holds any more are emptied.
// Outside a save unit: the files are rewritten whole.
void RenumberTeamFiles(const CTeamNumberMap& map, int newCount);

// Past the league's teams (and the all-star teams that follow them, when the
// flags say they are there), Teams.dat keeps no copy of a team that moved up
// or left, nor of a template's club: such records are zeroed, as a record
// the league never wrote reads, and the file keeps its length.
void ClearTeamRecordsPast(int teamCount, bool firstAllStars, bool secondAllStars);
