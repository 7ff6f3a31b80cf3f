#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CPlayerList;
class CTeam;

// The pitching staff of one team: the active pitchers in a sortable list and
// the staff in six boxes at the right (spots 1..17).
class CPitchingStaffScreen : public CObject {
public:
    static constexpr int kSpots = 17;

    explicit CPitchingStaffScreen(CTeam* team);
    ~CPitchingStaffScreen() override;
    CPitchingStaffScreen(const CPitchingStaffScreen&) = delete;
    CPitchingStaffScreen& operator=(const CPitchingStaffScreen&) = delete;

    void Run();
    void Draw();
    void DrawStaffPanel();
    void SortByColumn(int id);
    void RebuildPlayerList();
    int ChooseSpot();
    int SpotAtMouse() const;
    int SpotPlayerId(int spot) const;
    void AssignSpot(int spot, int playerId);
    void ClearSpot(int spot);
    void ShowPlayer(int playerId);
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();
    void FocusNextSpot();
    void FocusPrevSpot();

    // The staff slot of a spot 1..17, or -1.
    static int SlotOfSpot(int spot);
    // The top of a spot's row in the panel, or 0.
    static int SpotTop(int spot);

    CButtonArray m_buttons;
    CTeam* m_team;
    CPlayerList* m_playerList = nullptr;
    int m_focus = 0;
    int m_spot = 1;
    int m_spare = 0;
};
