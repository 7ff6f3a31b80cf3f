#pragma once

#include "data/Player.h"
#include "platform/text/CObject.h"
#include "platform/text/CString.h"

class CTeam;

// The name a row shows: initial, ". ", last name and a blank; on the
// disabled list also the days left in parentheses.
CString PlayerListRowName(const CPlayer& player, int kind);

// A scrolling list of players in up to 12 rows of 31 pixels: position and
// name, and unless compact one line of columns of the display mode. The
// rows point into g_allPlayers (g_retiredPlayers for the retired list); the
// list never owns a player.
class CPlayerList : public CObject {
public:
    CPlayerList(int left, int top, int right, int bottom, int kind, CTeam* team, unsigned char compact, int filter);
    ~CPlayerList() override;
    CPlayerList(const CPlayerList&) = delete;
    CPlayerList& operator=(const CPlayerList&) = delete;

    void Draw();
    // The id of the player under a left click, or 0; the scroll arrows scroll.
    int HandleClick();
    void ScrollUp();
    void ScrollDown();
    // Modal pick with keys and mouse: the chosen player's id, or 0.
    int PickPlayer();
    void CursorDown();
    void CursorUp();
    bool IsOnRosterLevel(int playerId) const;

    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    int m_firstRow = 0;
    int m_kind;
    int m_cursorRow = 0;
    int m_mode = 1;
    int m_filter;
    unsigned char m_compact;
    unsigned char m_showReference = 0;
    CTeam* m_team;
    CPlayerArray m_rows;
    // The names some screens know the scroll position and the season switch
    // by; the same two fields.
    int& m_topRow = m_firstRow;
    unsigned char& m_referenceSeason = m_showReference;

private:
    void DrawCursorFrame(int row, int color);
};
