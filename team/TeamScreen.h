#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

class CDepthChartScreen;
class CLineupScreen;
class CPitchingStaffScreen;
class CPlayerList;
class CReportViewer;
class CTeam;
class CTeamOptionsScreen;

// The hub of one team: its record, the organisation by roster level in five
// sortable lists, and the way to every other screen of the team.
class CTeamScreen : public CObject {
public:
    static constexpr int kLevels = 5;

    explicit CTeamScreen(CTeam* team);
    ~CTeamScreen() override;
    CTeamScreen(const CTeamScreen&) = delete;
    CTeamScreen& operator=(const CTeamScreen&) = delete;

    void Draw();
    void Run();
    void SortByColumn(int id);
    void ShowTeamReports(int report);
    void ShowPlayer(int playerId);
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();
    // The five lists made again from the team's working list, in their first
    // view and order; draws nothing and keeps the level shown.
    void RebuildPlayerLists();

    // The texts of the top line and of the roster title.
    CString RecordLine() const;
    CString RosterTitle() const;
    CPlayerList* CurrentList() const { return m_rosterLists[m_rosterLevel]; }

    CButtonArray m_buttons;
    CTeam* m_team;
    CPlayerList* m_rosterLists[kLevels] = {};
    CPitchingStaffScreen* m_pitchingStaffScreen = nullptr;
    CLineupScreen* m_lineupScreen = nullptr;
    CDepthChartScreen* m_depthChartScreen = nullptr;
    CTeamOptionsScreen* m_teamOptionsScreen = nullptr;
    CReportViewer* m_reportViewer = nullptr;
    int m_focusIndex = 0;
    int m_rosterLevel = 0;

private:
    void AddButtons();
};

// The team screen on a loaded team, run and deleted; the team stays the
// caller's.
void RunTeamScreen(CTeam* team);
