#pragma once

#include <memory>

#include "data/Team.h"
#include "setup/TeamRenumbering.h"
#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

// The league structure editor: teams deleted, added and exchanged, divisions
// added and deleted. Every change of teams numbers all teams afresh and
// carries every stored team number along (see TeamRenumbering.h).
class CLeagueStructureScreen : public CObject {
public:
    static constexpr int kMaxTeams = 40;

    // Loads the working teams and draws.
    CLeagueStructureScreen();
    ~CLeagueStructureScreen() override;

    void Draw();
    void Run();

    void DeleteTeam(int team);
    void AddTeam(int subLeague, int division);
    void ExchangeTeams(int team1, int team2);
    void AddDivision();
    void DeleteDivision(int subLeague, int division);
    // Numbers the working teams 1..N in sub-league, division and city order,
    // writes them to Teams.dat with the league record, and moves every other
    // stored team number along.
    void RenumberTeams();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CTeamArray m_divisionTeams[2][3];
    int m_focusIndex = 0;

private:
    void LoadWorkingTeams();
    void DeleteWorkingTeams();
    // The working team numbered n; null when there is none.
    CTeam* FindWorkingTeam(int number, int* subLeague = nullptr, int* division = nullptr, int* index = nullptr);
    int WorkingTeamCount() const;
    void RunCommand(int command);
    // One command's writes are saved all or nothing: the released players,
    // the teams, the league record and everything renumbered. The team news
    // files follow once that save is complete.
    void BeginChange();
    // False when the change's save failed (and was said): nothing more of
    // the change is to be said.
    bool EndChange();

    std::unique_ptr<CTeamNumberMap> m_pendingFiles;
    int m_pendingTeamCount = 0;
    int m_changeDepth = 0;
};

// The grid of sub-leagues, divisions and teams with their standings, read
// afresh from Teams.dat.
void DrawStructureGrid();

// The playoff plan from the number of divisions (the smaller count of the
// two sub-leagues decides); the series and the current round are cleared.
void SetPlayoffRoundNames();

// The playoff plan of a league of subLeagueCount sub-leagues (1 or 2) with
// that many divisions in each: rounds, series lengths and the names of the
// rounds in use. The playoff block is cleared first; names of rounds not in
// use keep what they held.
void SetPlayoffPlan(int subLeagueCount, int divisions);
