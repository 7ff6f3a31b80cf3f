#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CPlayer;
class CPlayerList;
class CTeam;

// The four stored batting lineups of one team: the active non-pitchers in a
// sortable list and the lineup of the shown situation at the right.
class CLineupScreen : public CObject {
public:
    explicit CLineupScreen(CTeam* team);
    ~CLineupScreen() override;
    CLineupScreen(const CLineupScreen&) = delete;
    CLineupScreen& operator=(const CLineupScreen&) = delete;

    void Run();
    void Draw();
    void DrawLineupPanel();
    void SortByColumn(int id);
    void RebuildPlayerList();
    int ChooseSpot();
    int SpotAtMouse() const;
    int SpotPlayerId(int index) const;
    void InsertPlayer(int spot, int playerId);
    void ClearSpot(int spot);
    void ExchangeSpots(int first, int second);
    void ChangeSpotPosition(int spot);
    void ShowPlayer(int playerId);
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();
    void FocusNextSpot();
    void FocusPrevSpot();

    // The row top of spot 1..9, or 0.
    static int SpotTop(int spot);
    // The position code of an entry, and writing one: the code is the
    // entry's first byte, its second byte is left as it is.
    int SpotPosition(int index) const;
    void SetSpotPosition(int index, int code);

    CButtonArray m_buttons;
    CTeam* m_team;
    CPlayerList* m_playerList = nullptr;
    int m_focus = 0;
    int m_spot = 1;
    int m_situation = 0;
    unsigned char m_allowDh = 0;

private:
    // Steps 3 to 5 of an insert: the position chosen for the spot's player
    // is held by that spot alone.
    void AskPosition(int index, const CPlayer* player);
};
