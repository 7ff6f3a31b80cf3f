#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/CObject.h"
#include "replay/Import.h"
#include "ui/toolkit/Button.h"

// The Create League dialog: the four kinds of new league, and the structure
// of a custom league. Its creation routines read the settings it holds.
class CCreateLeagueScreen : public CObject {
public:
    // The defaults, then the choice panel drawn.
    CCreateLeagueScreen();
    ~CCreateLeagueScreen() override;

    void Draw();
    // Until a creation ran, Cancel or Esc.
    void Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    // Variant 1 the career league from create\2000, any other the replay
    // league from create\1999.
    void CreateStandardLeague(int variant);
    void CreateCustomLeague();
    // The real league of m_startingYear (1900..1998) with its clubs and,
    // from the user's statistics database, its players.
    void CreateHistoricLeague();
    // The year's real structure into the league, division and team counts;
    // a year outside 1900..1998 leaves every team count at 0.
    void SetHistoricStructure();
    // Team records 1..the league's team count with the year's clubs.
    void CreateHistoricTeams();
    // The clubs of the structure set by SetHistoricStructure, as the
    // database names them.
    std::vector<CImportClub> HistoricClubs() const;

    const CButtonArray& Buttons() const { return m_buttons; }

    int32_t m_customShown = 0;
    int32_t m_playersChoice = 0;  // 0 real, 1 fictional, 2 none
    int32_t m_divisionCount = 2;
    int32_t m_leagueCount = 2;
    int32_t m_teamsPerDivision[2][3] = {{4, 4, 4}, {4, 4, 4}};
    int32_t m_startingYear = 2000;
    uint8_t m_blankRecordBook = 0;

private:
    void RunCommand(int command);
    // The checks of CONTINUE; true when the structure can be built.
    bool CheckCustomStructure();
    // Number of teams of the shown leagues and divisions.
    int ShownTeamCount() const;
    // The new league's record, teams, sub-leagues and postseason from the
    // structure fields; historic leagues take the year's clubs, the league
    // codes "A" and "N" and the designated hitter's history.
    void BuildLeagueStructure(int teamCount, bool historic);
    // Team records 1..teamCount: the custom league's generic teams, or the
    // year's clubs.
    void SaveNewTeams(int teamCount, bool historic);

    CButtonArray m_buttons;
    int m_focus = 0;
};

// The main menu's "Create League".
void OpenCreateLeague();
