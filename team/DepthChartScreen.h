#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CPlayerList;
class CTeam;

// The four depth charts of one team: for the shown situation and position
// row, the starter, the defensive replacement and three utility players with
// their share of starts, or the five pinch hitters.
class CDepthChartScreen : public CObject {
public:
    explicit CDepthChartScreen(CTeam* team);
    ~CDepthChartScreen() override;
    CDepthChartScreen(const CDepthChartScreen&) = delete;
    CDepthChartScreen& operator=(const CDepthChartScreen&) = delete;

    void Draw();
    void DrawSidePanel();
    void Run();
    void SortByColumn(int id);
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();
    void ShowPlayer(int playerId);
    int SpotTop(int spot) const;
    int SpotAtMouse() const;
    int SpotPlayerId(int entry) const;
    void AssignSpot(int spot, int playerId);
    void ClearSpot(int spot);
    void FocusNextSpot();
    void FocusPrevSpot();
    int ChooseSpot();
    void DrawOverview();
    void RebuildPlayerList();

    CButtonArray m_buttons;
    CTeam* m_team;
    CPlayerList* m_playerList = nullptr;
    int m_focus = 0;
    int m_spot = 1;
    int m_situation = 0;
    int m_position = 2;
};
