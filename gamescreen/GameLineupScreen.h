#pragma once

#include <cstdint>

#include "data/Player.h"
#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

class CGame;
class CTeam;
class CPlayerList;

// The column last sorted on the lineup screen; kept from one screen to the next.
extern int g_lineupSortColumn;

// The in-game lineup and bullpen screen of one club: its pitchers or
// non-pitchers on the left, the batting order and what goes with it on the
// right, and every edit of the order during the set-up and the game.
class CGameLineupScreen : public CObject {
public:
    CGameLineupScreen(CTeam* team, CGame* game, uint8_t pitcherListMode);
    ~CGameLineupScreen() override;
    CGameLineupScreen(const CGameLineupScreen&) = delete;
    CGameLineupScreen& operator=(const CGameLineupScreen&) = delete;

    void Draw();
    void DrawSidePanel();
    void RebuildPlayerList();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    void InsertPlayer(int spot, int playerId);
    void ClearSpot(int spot);
    void ExchangeSpots(int first, int second);
    void ChangeSpotPosition(int spot);
    int ChooseSpot();
    void FocusNextSpot();
    void FocusPrevSpot();
    int SpotAtMouse();
    int SpotPlayerId(int entry);
    void ShowPlayerCard(int playerId);
    void SortByColumn(int columnId);

    // The closing checks; true when the screen may close.
    bool CheckBeforeClosing();

    CButtonArray m_buttons;
    CTeam* m_team;
    CGame* m_game;
    int m_isHomeSide;
    CPlayerList* m_playerList = nullptr;
    uint8_t m_pitcherListMode;
    int m_focusIndex = 0;
    int m_focusedSpot = 1;

private:
    void AddButtons();
    void AddColumnHeaders();
    void RedrawButtonsOverList();
    void DrawLineupBox(CTeam* team, int top, const char* caption, int side);
    void HighlightSpot(int spot, bool on);
    void InsertCommand();
    void WarmUpCommand();
    void RestCommand();
    void ExchangeCommand();
};

// One instruction line in the header band, over the legend.
void DrawLineupPrompt(const CString& text);
// The y of a batting-order spot's row in the side panel; 0 for no spot.
int LineupSpotY(int spot);
int CountWarmingPitchers(CTeam* team);
void RemovePlayerFromLineup(CTeam* team, int playerId);
void ClearPositionInLineup(CTeam* team, int position);
bool LineupHasUnfillableSpot(CTeam* team);

// One column header of the lineup screen's list: caption, id, x range and
// the comparators of this season and of the reference season (null: the same).
struct LineupColumn {
    const char* caption;
    int id;
    int left;
    int right;
    CPlayerArray::Comparator sort;
    CPlayerArray::Comparator referenceSort;
};
// The columns after "Pos"/"Role" and "Name" of a display mode 1..7.
const LineupColumn* LineupColumns(int mode, int* count);
// The comparator of a column id of the display mode (including the first
// two), or null when the mode has no such column.
CPlayerArray::Comparator LineupColumnComparator(int mode, int kind, int columnId, bool reference);

// Builds, runs and deletes the lineup screen of a club.
void RunGameLineupScreen(CTeam* team, CGame* game, bool pitcherListMode);
