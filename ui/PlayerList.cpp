/*
 * Gathers the players of one kind into rows of pointers, draws the twelve in view and turns clicks
 * and keys into a player id. The constructor fills and sorts the rows once, so a later roster
 * change needs a new list. Two numbers place everything after that: the first row in view and the
 * cursor's row on the screen, whose sum is the index of the chosen player. Scrolling changes the
 * first and repaints; the cursor keys change the second, or scroll at an edge. Draw paints no
 * cursor frame, so whoever repaints during a pick must put it back.
 */
#include "ui/PlayerList.h"

#include <algorithm>

#include "data/League.h"
#include "data/Team.h"
#include "ui/Comparators.h"
#include "ui/PlayerListColumns.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

constexpr int kVisibleRows = 12;
constexpr int kRowHeight = 31;

// The code a position filter compares: the pitcher role for pitchers with
// one (11 starter, 12 middle reliever, 13 closer), else the position.
int FilterCode(const CPlayer& player) {
    if (player.m_pitcherRole >= 1 && player.m_pitcherRole <= 3) return 10 + player.m_pitcherRole;
    return player.m_position;
}

}  // namespace

// The kind picks the source: 9 and 10 free agents, 11 the retired players, others the team's
// roster, which needs a team. A kind with no branch, such as 6, gives an empty list. Rows stay in
// source order until the sort at the end.
CPlayerList::CPlayerList(int left, int top, int right, int bottom, int kind, CTeam* team, unsigned char compact,
                         int filter)
    : m_left(left), m_top(top), m_right(right), m_bottom(bottom), m_kind(kind), m_filter(filter), m_compact(compact),
      m_team(team) {
    // Filter 0 lets everyone through; any other value must equal the filter code, so a closer is
    // found under 13 and not under his position.
    auto take = [this](CPlayer* player) {
        if (!player) return;
        if (m_filter != 0 && FilterCode(*player) != m_filter) return;
        m_rows.Add(player);
    };
    if (m_kind == 9) {
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers.GetAt(i);
            if (p && p->m_isFreeAgent && !p->m_retired && p->m_experience > 0) take(p);
        }
    } else if (m_kind == 10) {
        // Outside a draft this kind holds only free agents without experience; while one runs,
        // experienced free agents join them.
        const bool drafting = g_league && g_league->m_draftInProgress;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers.GetAt(i);
            if (p && !p->m_retired && p->m_isFreeAgent && (p->m_experience == 0 || drafting)) take(p);
        }
    } else if (m_kind == 11) {
        for (int i = 0; i < g_retiredPlayers.GetSize(); ++i) take(g_retiredPlayers.GetAt(i));
    } else if (m_team) {
        for (int i = 0; i < m_team->m_roster.GetSize(); ++i) {
            CPlayer* p = m_team->m_roster.GetAt(i);
            if (!p) continue;
            bool belongs = false;
            if (m_kind <= 4) belongs = IsOnRosterLevel(p->m_id);
            else if (m_kind == 5) belongs = true;
            else if (m_kind == 7) belongs = IsOnRosterLevel(p->m_id) && p->m_isPitcher;
            else if (m_kind == 8) belongs = IsOnRosterLevel(p->m_id) && !p->m_isPitcher;
            if (belongs) take(p);
        }
    }
    // The sort direction is a global that header clicks also set, so it is cleared here before the
    // first sort.
    g_sortDescending = 0;
    m_rows.Sort(LessByPosition);
}

CPlayerList::~CPlayerList() { m_rows.RemoveAll(); }

// The list's own kind chooses which id array is searched, and kinds 7 and 8 share the active
// roster with kind 0. Id 0 is refused first, so a zero entry in an array can never count as a
// match. The counts must not exceed the lengths of the team's arrays.
bool CPlayerList::IsOnRosterLevel(int playerId) const {
    if (!m_team || playerId == 0) return false;
    const unsigned short* ids = nullptr;
    int count = 0;
    switch (m_kind) {
        case 0: case 7: case 8: ids = m_team->m_activeRoster; count = 50; break;
        case 1: ids = m_team->m_aaaRoster; count = 50; break;
        case 2: ids = m_team->m_aaRoster; count = 50; break;
        case 3: ids = m_team->m_aRoster; count = 50; break;
        case 4: ids = m_team->m_disabledList; count = 20; break;
        default: return false;
    }
    for (int i = 0; i < count; ++i) {
        if (ids[i] == playerId) return true;
    }
    return false;
}

void CPlayerList::ScrollUp() {
    if (m_firstRow <= 0) return;
    --m_firstRow;
    Draw();
}

void CPlayerList::ScrollDown() {
    // With 13 players the first step is allowed, as 13 - 0 is more than 12; the next is not, as 13
    // - 1 is 12 and the last player is already in view.
    if (m_rows.GetSize() - m_firstRow <= kVisibleRows) return;
    ++m_firstRow;
    Draw();
}

int CPlayerList::HandleClick() {
    const int strip = m_compact ? 20 : 40;
    int x = MouseX();
    int y = MouseY();
    const bool inStrip = m_right - strip < x && x < m_right;
    if (inStrip && m_bottom - 90 < y && y < m_bottom - 30) {
        PlaySoundStub(g_appFolder + "start.wav");
        // PickPlayer calls in again for as long as the button is held, so this wait sets the pace
        // of repeated scrolling.
        Delay(80);
        ScrollDown();
    }
    if (inStrip && m_top + 15 < y && y < m_top + 75) {
        PlaySoundStub(g_appFolder + "start.wav");
        Delay(80);
        ScrollUp();
    }
    // The pointer may have moved during the wait, so the row test reads it again.
    x = MouseX();
    y = MouseY();
    for (int r = 0; r < kVisibleRows; ++r) {
        // Both limits are exclusive: row 0 takes 21 to 44 below the top, row 1 takes 52 to 75, and
        // a click between them picks nobody. The last test keeps a click below a short list from
        // reading past the rows.
        if (m_left + 20 < x && x < m_right - strip && m_top + 20 + kRowHeight * r < y &&
            y < m_top + 45 + kRowHeight * r && m_firstRow + r < m_rows.GetSize()) {
            return m_rows.GetAt(m_firstRow + r)->m_id;
        }
    }
    return 0;
}

// The row counts from the top of the view, not from the start of the list. Callers pass colour 0
// to take a frame off and 2 to show it.
void CPlayerList::DrawCursorFrame(int row, int color) {
    g_colorIndex = color;
    DrawFrame(m_left + 1, m_top + 22 + kRowHeight * row, m_left + 550, m_top + 46 + kRowHeight * row);
}

void CPlayerList::CursorDown() {
    HideMouse();
    const int old = m_cursorRow;
    // On the bottom row the cursor stays put and the list moves under it; ScrollDown does nothing
    // once the last player is in view.
    if (m_cursorRow == kVisibleRows - 1) {
        ScrollDown();
    } else if (m_firstRow + m_cursorRow + 1 < m_rows.GetSize()) {
        ++m_cursorRow;
    }
    // The old frame is cleared first: when the cursor did not move both calls hit the same row,
    // and the reverse order would leave it without a frame.
    DrawCursorFrame(old, 0);
    DrawCursorFrame(m_cursorRow, 2);
    Delay(50);
    ShowMouse();
}

void CPlayerList::CursorUp() {
    HideMouse();
    if (m_firstRow == 0 && m_cursorRow == 0) {
        ShowMouse();
        return;
    }
    const int old = m_cursorRow;
    if (m_cursorRow == 0) ScrollUp();
    else --m_cursorRow;
    DrawCursorFrame(old, 0);
    DrawCursorFrame(m_cursorRow, 2);
    Delay(50);
    ShowMouse();
}

namespace {

// Name colours by in-game status 0 to 6.
const int kStatusColors[] = {100, 9, 13, 7, 6, 2, 12};

// Only statuses 0, 4 and 6 give way to the bullpen colours, and warm wins over warming up: status
// 4 is colour 6, 5 while warming up, 7 once warm. A status above 6 has no table entry and takes
// 100.
int NameColor(const CPlayer& player) {
    const int status = player.m_gameStatus;
    int color = status <= 6 ? kStatusColors[status] : 100;
    if (status == 0 || status == 4 || status == 6) {
        if (player.m_warm) color = 7;
        else if (player.m_warmingUp) color = 5;
    }
    return color;
}

// The scan stops at the field's size, so a name that fills the field without a terminator is still
// read correctly.
CString FieldText(const char* field, int size) {
    int length = 0;
    while (length < size && field[length] != '\0') ++length;
    return CString(field, length);
}

int RatingCellColor(int grade) {
    if (grade <= 2) return 2;
    if (grade <= 5) return 6;
    if (grade <= 8) return 9;
    return 10;
}

// A grade drawn in the colour of its value.
void DrawRatingCell(int x, int y, int grade) {
    SetTextColorIndex(RatingCellColor(grade));
    DrawShadowText(x, y, IntToText(grade));
}

// The role or position cell starts 7 pixels into the list; one too wide for
// the 23 pixels before the name ("MR") moves left, so that it and its
// shadow end two clear columns before the name's first letter.
constexpr int kNameWidth = 96;

// A cell up to 18 pixels wide starts at 7, since 30 - 3 - 2 - 18 is 7; one of 20 pixels starts at
// 5.
int CellLeft(int listLeft, const CString& cell) {
    constexpr int kNameAt = 30, kCellAt = 7, kShadow = 2, kGap = 3;
    return listLeft + std::min(kCellAt, kNameAt - kGap - kShadow - TextWidthOf(cell));
}

}  // namespace

CString PlayerListRowName(const CPlayer& player, int kind) {
    CString first = FieldText(player.m_firstName, CPlayer::NAME_SIZE);
    CString name = first.Left(1) + ". " + FieldText(player.m_lastName, CPlayer::NAME_SIZE) + " ";
    if (kind == 4) name += "(" + IntToText(player.m_dlDays) + ")";
    return name;
}

void CPlayerList::Draw() {
    HideMouse();
    SetTextAlignment(0);
    CSurface* background = g_bmpList1;
    if (m_kind == 1 || m_kind == 2 || m_kind == 3 || m_kind == 11) background = g_bmpList2;
    else if (m_kind == 4) background = g_bmpList3;
    BlitSurface(background, m_left, m_top, m_right - m_left, m_bottom - m_top, 0);
    int columnCount = 0;
    const PlayerListColumn* columns = PlayerListColumns(m_mode, &columnCount);
    const int end = m_firstRow + kVisibleRows < m_rows.GetSize() ? m_firstRow + kVisibleRows : m_rows.GetSize();
    for (int i = m_firstRow; i < end; ++i) {
        CPlayer& player = *m_rows.GetAt(i);
        const int y = m_top + 25 + (i - m_firstRow) * kRowHeight;
        SetTextAlignment(0);
        SelectFontIndex(7);
        SetTextColorIndex(6);
        // These modes are the pitching statistics, grades and talent tables; the mode numbers
        // follow the order of the column tables.
        const bool roles = m_mode == 3 || m_mode == 4 || m_mode == 6 || m_mode == 9;
        const CString cell = roles ? PitcherRoleAbbrev(player.m_pitcherRole) : PositionAbbrev(player.m_position);
        DrawShadowText(CellLeft(m_left, cell), y, cell);
        SetTextColorIndex(NameColor(player));
        // Beside columns the name (with its shadow) ends before the first of
        // them at 130, a long last name cut short; a compact list has room.
        const CString name = PlayerListRowName(player, m_kind);
        DrawShadowText(m_left + 30, y, m_compact ? name : FitText("", name, "", kNameWidth));
        if (m_compact) continue;
        // Restarts for each player, so the position ratings alternate between 9 and 6 in the same
        // columns on every row.
        int ratingTurn = 0;
        for (int c = 0; c < columnCount; ++c) {
            const PlayerListColumn& column = columns[c];
            const int x = m_left + column.at;
            const CString text = PlayerListColumnText(player, column, m_showReference != 0);
            SetTextAlignment(column.look == ColumnLook::Quality ? 6 : 2);
            switch (column.look) {
                case ColumnLook::Hand:
                    SetTextColorIndex(6);
                    DrawShadowText(x, y, text);
                    break;
                case ColumnLook::RatingCell:
                    DrawRatingCell(x, y, PlayerListGrade(player, column));
                    break;
                case ColumnLook::PositionRating:
                    SetTextColorIndex(ratingTurn++ % 2 == 0 ? 9 : 6);
                    DrawTextAt(x, y, text);
                    break;
                default:
                    SetTextColorIndex(100);
                    DrawTextAt(x, y, text);
                    break;
            }
        }
    }
    ShowMouse();
}

// Blocks until a choice is made. An empty list, Escape, the back command, or a click below or
// right of the list gives 0.
int CPlayerList::PickPlayer() {
    if (m_rows.GetSize() == 0) return 0;
    DrawCursorFrame(m_cursorRow, 2);
    for (;;) {
        // Cleared on each turn, so a command left from before the pick cannot end it.
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) {
            const int id = HandleClick();
            if (id != 0 || MouseY() > m_bottom || MouseX() > m_right) {
                // The frame goes to the row picked, so it shows who was chosen.
                for (int r = 0; id != 0 && r < kVisibleRows && m_firstRow + r < m_rows.GetSize(); ++r) {
                    if (m_rows.GetAt(m_firstRow + r)->m_id != id || r == m_cursorRow) continue;
                    HideMouse();
                    DrawCursorFrame(m_cursorRow, 0);
                    m_cursorRow = r;
                    DrawCursorFrame(m_cursorRow, 2);
                    ShowMouse();
                    break;
                }
                // The press must be over before the caller reads the mouse, or it could count as a
                // click there too.
                WaitMouseRelease();
                return id;
            }
        }
        const int key = TakeKeyDown();
        if (key != 0) {
            if (key == VK_RETURN) {
                const int row = m_firstRow + m_cursorRow;
                return row < m_rows.GetSize() ? m_rows.GetAt(row)->m_id : 0;
            }
            if (key == VK_ESCAPE) g_pressedCommand = ID_BACK;
            else if (key == VK_UP) CursorUp();
            else if (key == VK_DOWN) CursorDown();
        }
        if (g_pressedCommand == ID_BACK) {
            g_pressedCommand = 0;
            return 0;
        }
    }
}
