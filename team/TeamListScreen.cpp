/*
 * Gives the team's list screens their shared drawing, sorting, spot choice and command loop.
 * RunSpotEditing drives a screen: ReadListScreenPass turns input into a clicked player id or a
 * command in the global g_pressedCommand, and the loop passes these to the callbacks in
 * SpotEditing. HandleListCommand serves the commands that act on the list and calls back to sort
 * or redraw. Sorting depends on two more globals, g_sortDescending and g_lastSortColumn, and the
 * direction has to be set before the sort. Edits are made in the team in memory and are kept or
 * dropped only at the end, in AskToSaveTeam.
 */
#include "team/TeamListScreen.h"

#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "playerscreen/PlayerScreen.h"
#include "team/TeamScreenCommon.h"
#include "ui/Comparators.h"
#include "ui/PlayerList.h"
#include "ui/OneSave.h"
#include "ui/PlayerListColumns.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

struct LegendText {
    const char* text;
    int color;
    int x;
    int y;
};
// The row colours the player list gives by game status.
const LegendText kLegend[] = {
    {"WHITE : Available", 100, 310, 1}, {"GREEN : In Lineup", 9, 440, 1},  {"LIGHT RED : Unavailable", 13, 570, 1},
    {"YELLOW : Tired", 6, 310, 15},     {"RED : Injured", 2, 440, 15},     {"ORANGE : Day-to-Day", 12, 570, 15},
    {"LIGHT BLUE : Ejected", 7, 310, 30},
};

// Pitching Stats 2 leaves its ids to the screen; the pitching staff screen
// numbers them from 110 ("BF") on, after the two hand columns.
constexpr int kPitchingStats2Mode = 4;
constexpr int kPitchingStats2FirstId = 110;
constexpr int kPitchingStats2FirstColumn = 2;

}  // namespace

// Leaves the mouse hidden and the offscreen drawing open; the caller draws the rest of its screen
// and then ends both.
void DrawTeamListScreenTop(const CTeam* team) {
    HideMouse();
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    g_colorIndex = 1;
    FillRectangle(301, 0, 800, 50);
    g_colorIndex = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SelectFontIndex(1);
    SetTextAlignment(0);
    for (const LegendText& l : kLegend) {
        SetTextColorIndex(l.color);
        DrawTextAt(l.x, l.y, l.text);
    }
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(6);
    DrawShadowText(150, 10, TeamText(team->m_city, sizeof(team->m_city)));
    SetTextAlignment(0);
}

// The column offsets count from the list's left edge, so the headers follow the list wherever it
// is placed. The ids given here come back as commands and are what the comparator functions below
// look up.
void AddTeamListHeaders(CButtonArray& buttons, const CPlayerList& list) {
    auto add = [&](const PlayerListColumn& column, int id) {
        buttons.Add(new CButton(list.m_left + column.left, list.m_top, list.m_left + column.right, list.m_top + 20, id, 0,
                                column.caption));
    };
    const PlayerListColumn position = PlayerListPositionColumn(list.m_kind);
    add(position, list.m_kind == 7 ? 95 : 20);
    add(PlayerListNameColumn(), 21);
    int count = 0;
    const PlayerListColumn* columns = PlayerListColumns(list.m_mode, &count);
    for (int i = 0; i < count; ++i) {
        // A column without an id gets no header button, except in Pitching Stats 2, where it is
        // numbered by its place: column 2 becomes 110 and column 5 becomes 113.
        // PitchingStaffComparator undoes this sum, so the two must change together.
        if (columns[i].id != 0) add(columns[i], columns[i].id);
        else if (list.m_mode == kPitchingStats2Mode)
            add(columns[i], kPitchingStats2FirstId + i - kPitchingStats2FirstColumn);
    }
}

void RedrawTeamListHeaders(CButtonArray& buttons, const CPlayerList& list) {
    HideMouse();
    RedrawListHeaders(buttons, list);
    ShowMouse();
}

CPlayerArray::Comparator TeamScreenComparator(int id, bool reference) {
    // The team screen has no view with the ids of the second statistics views.
    if (id >= 110) return nullptr;
    return ColumnComparator(id, reference);
}

CPlayerArray::Comparator PitchingStaffComparator(int id, bool reference) {
    if (id >= 70 && id <= 79) return nullptr;  // no batting ratings here
    if (id >= kPitchingStats2FirstId) {
        int count = 0;
        const PlayerListColumn* columns = PlayerListColumns(kPitchingStats2Mode, &count);
        // Id 113 gives 113 - 110 + 2 = column 5; an id past the last column sorts nothing.
        const int index = id - kPitchingStats2FirstId + kPitchingStats2FirstColumn;
        if (index >= count) return nullptr;
        const PlayerListColumn& column = columns[index];
        // The reference comparator is used only when it is asked for and the column has one.
        return reference && column.referenceSort ? column.referenceSort : column.sort;
    }
    return ColumnComparator(id, reference);
}

CPlayerArray::Comparator LineupComparator(int id, bool reference) {
    // Ids 110 to 115 are Batting Stats 2; nothing above them.
    return ColumnComparator(id, reference);
}

void SortTeamList(CPlayerList& list, int id, CPlayerArray::Comparator less) {
    if (less) {
        list.m_rows.Sort(less);
        list.m_firstRow = 0;
        list.Draw();
    }
    // Reverse Order sorts again by this id, so it has to name the header pressed last.
    g_lastSortColumn = id;
}

// Ids 20 to 23 set 0, all higher ones 1; so Name (21) starts ascending and Role (95) descending.
void SetSortDirectionForColumn(int id) { g_sortDescending = id > 23 ? 1 : 0; }

void FlipSortDirection() { g_sortDescending = g_sortDescending == 0 ? 1 : 0; }

CString ShortPlayerName(const CPlayer* player) { return player->FirstName().Left(1) + ". " + player->LastName(); }

// An unset hand (0) becomes a blank, so the result is one character long in either case.
CString HandLetter(char hand) { return CString(hand ? hand : ' ', 1); }

int SpotAtPointer(const SpotTopFunction& top, int count) {
    const int x = MouseX();
    const int y = MouseY();
    for (int spot = 1; spot <= count; ++spot) {
        const int t = top(spot);
        // The edges do not count: a spot with its top at 100 takes y 101..119 and x 606..794.
        if (x > 605 && x < 795 && y > t && y < t + 20) return spot;
    }
    return 0;
}

// Draws only the two frames and does not fill, so the text inside the spot survives switching on
// and off.
void DrawSpotHighlight(int top, bool on) {
    HideMouse();
    g_colorIndex = on ? 2 : 1;
    DrawFrame(605, top, 795, top + 20);
    g_colorIndex = on ? 2 : 4;
    DrawFrame(606, top + 1, 794, top + 19);
    ShowMouse();
}

// The cursor must already be a valid spot, since its frame is wiped first. Wiping before drawing
// matters where spots are 20 apart: they share an edge line, and the other order would cut into
// the new highlight.
void MoveSpotHighlight(const SpotTopFunction& top, int count, int& cursor, int to) {
    if (to < 1 || to > count) return;
    DrawSpotHighlight(top(cursor), false);
    cursor = to;
    DrawSpotHighlight(top(cursor), true);
}

// The highlight is still on the screen when this returns, so the caller has to redraw;
// RunSpotEditing does so after each insert and clear.
int ChoosePanelSpot(const SpotTopFunction& top, int count, int& cursor) {
    cursor = 1;
    DrawSpotHighlight(top(cursor), true);
    auto move = [&](int to) { MoveSpotHighlight(top, count, cursor, to); };
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) {
            const int spot = SpotAtPointer(top, count);
            if (spot != 0) move(spot);
            // Waits for the button to come up, so that the same press is not read again as a click
            // by the loop that follows.
            WaitMouseRelease();
            return spot;
        }
        switch (TakeKeyDown()) {
        case VK_RETURN: return cursor;
        case VK_ESCAPE: return 0;
        case VK_UP: move(cursor - 1); break;
        case VK_DOWN: move(cursor + 1); break;
        default: break;
        }
    }
}

// The last number is the list mode, which is not the command id: command 11 sets mode 5.
const ListViewButton kBatterListViews[] = {
    {10, "Batting Stats", 10, 60, 110, 90, 1},  {16, "Batting Stats 2", 110, 60, 230, 90, 2},
    {11, "Batting Ratings", 230, 60, 340, 90, 5}, {12, "Pitching Stats", 340, 60, 460, 90, 3},
    {14, "General Info", 460, 60, 563, 90, 7},
};
// Counted here because other files see the array only as extern without a size, where sizeof
// cannot work.
const int kBatterListViewCount = sizeof(kBatterListViews) / sizeof(kBatterListViews[0]);

void AddListViewButtons(CButtonArray& buttons, const ListViewButton* views, int count) {
    for (int i = 0; i < count; ++i) {
        const ListViewButton& v = views[i];
        buttons.Add(new CButton(v.left, v.top, v.right, v.bottom, v.id, 0, v.caption));
    }
}

int ReadListScreenPass(CButtonArray& buttons, int& focus, CPlayerList& list,
                       const std::function<int()>& spotPlayerAtMouse) {
    g_pressedCommand = 0;
    PollMouse();
    int id = 0;
    if (MouseButtonDown()) {
        CheckClickButtons(buttons);
        // A button wins over the list, and the list over the panel; an empty spotPlayerAtMouse
        // means that the screen has no panel to ask.
        if (g_pressedCommand == 0) {
            id = list.HandleClick();
            if (id == 0 && spotPlayerAtMouse) id = spotPlayerAtMouse();
        }
    }
    HandleButtonKey(TakeKeyDown(), buttons, focus);
    return id;
}

bool HandleListCommand(int command, CPlayerList& list, const ListViewButton* views, int viewCount, int lastColumn,
                       const std::function<void(int)>& sortByColumn, const std::function<void()>& draw) {
    if (command == 8) {
        FlipSortDirection();
        // Sorts without SetSortDirectionForColumn, which would put back the column's starting
        // direction and undo the flip.
        sortByColumn(g_lastSortColumn);
        return true;
    }
    if (command == 9) {
        TogglePlayerListSeason(list);
        draw();
        return true;
    }
    if (command >= 20 && command <= lastColumn) {
        SetSortDirectionForColumn(command);
        sortByColumn(command);
        return true;
    }
    for (int i = 0; i < viewCount; ++i) {
        if (views[i].id != command) continue;
        // The mode has to be set before the redraw, as the headers are built from it.
        list.m_mode = views[i].mode;
        draw();
        return true;
    }
    return false;
}

bool InsertFromList(CPlayerList& list, const std::function<int()>& chooseSpot,
                    const std::function<void(int spot, int playerId)>& assign) {
    DrawPromptLine("Select a player from the list.");
    const int id = list.PickPlayer();
    if (id == 0) return false;
    DrawPromptLine("Now choose a spot.");
    // The spot is 0 when the user gave up choosing, so assign must accept 0; the same goes for the
    // clear callback in RunSpotEditing.
    assign(chooseSpot(), id);
    return true;
}

void RunSpotEditing(CTeam* team, CButtonArray& buttons, int& focus, CPlayerList& list, const SpotEditing& screen) {
    // Declared outside the loop because both ways out, the quit handler and Back, need it for
    // their question.
    bool changed = false;
    RunLeavingOnQuit([&] {
        for (;;) {
            const int clicked = ReadListScreenPass(buttons, focus, list, screen.spotPlayerAtMouse);
            if (clicked != 0) screen.showPlayer(clicked);
            // Read after showPlayer has run, so that callback must leave no command behind: a
            // leftover ID_BACK would end this loop too. The copy is needed because the spot
            // chooser clears the global.
            const int command = g_pressedCommand;
            if (command == ID_BACK) break;
            switch (command) {
            case 0: break;
            case 1:
                if (InsertFromList(list, screen.chooseSpot, screen.insert)) changed = true;
                // Redrawn even when nobody was picked, to remove the prompt line.
                screen.draw();
                break;
            case 2:
                DrawPromptLine("Choose a spot to clear.");
                screen.clear(screen.chooseSpot());
                changed = true;
                screen.draw();
                break;
            default:
                // No redraw follows here; the screen's handler has to draw what it changed.
                if (screen.command(command)) changed = true;
                break;
            }
        }
    }, [&] { AskToSaveTeam(team, changed); });
    AskToSaveTeam(team, changed);
}

bool RunPlayerScreenFor(CTeam* team, int playerId) {
    CPlayer* player = team->FindPlayer(playerId);
    if (!player) return false;
    CPlayerScreen* screen = new CPlayerScreen(player, team);
    screen->Run();
    delete screen;
    return true;
}

void AskToSaveTeam(CTeam* team, bool changed) {
    // On Back the global still holds ID_BACK. It is cleared before the question so that it cannot
    // count as an answer, and again below so that the answer does not reach the screen underneath.
    g_pressedCommand = 0;
    if (changed) {
        // The edits are already in the team, so the change passed along is empty and only the save
        // is wanted. No reloads the record by its number, which drops them.
        if (AskYesNo("Save changes ?", "", FirstFocus::Yes)) ChangeTeamAsOneSave(team, [] {});
        else team->Load(team->m_number);
    }
    g_pressedCommand = 0;
}
