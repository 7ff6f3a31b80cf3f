/*
 * Holds what the team screens share: the page frame, reading of fixed-size text fields, the
 * buttons and commands of a player list, and saving a changed team. A list screen adds its buttons
 * with AddPlayerListViewButtons and passes pressed ids to HandlePlayerListViewCommand, whose
 * result tells how much is left to redraw. Sort column and direction are globals, so they carry
 * over from one list screen to the next.
 */
#include "team/TeamScreenCommon.h"

#include <cstring>

#include "data/ClubMoves.h"
#include "data/MoveNews.h"
#include "data/Team.h"
#include "ui/OneSave.h"
#include "ui/toolkit/CornerTitle.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"

// Leaves the mouse hidden and drawing directed off screen; the caller adds its own content and
// ends with PresentBackBuffer and ShowMouse.
void DrawTeamScreenFrame(const CString& title) {
    HideMouse();
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SetTextColorIndex(6);
    DrawCornerTitle(10, title);
}

// Stops at the field's size, as a full field may have no closing zero: five letters in a five-byte
// field give all five.
CString TeamText(const char* field, int size) { return CString(field, static_cast<int>(strnlen(field, size))); }

void WaitForLeftClick() {
    WaitMouseRelease();
    do {
        PollMouse();
    } while (!g_mouseCursor.IsLeftDown());
    WaitMouseRelease();
}

// Levels count from 1 here, with 5 the disabled list, unlike m_rosterLevel in CTeamScreen, which
// counts from 0. The result is the team's own list, so writing to it changes the team.
uint16_t* TeamLevelList(CTeam* team, int level) {
    switch (level) {
    case 1: return team->m_activeRoster;
    case 2: return team->m_aaaRoster;
    case 3: return team->m_aaRoster;
    case 4: return team->m_aRoster;
    case 5: return team->m_disabledList;
    default: return nullptr;
    }
}

#include "ui/Comparators.h"
#include "ui/PlayerList.h"
#include "ui/PlayerListColumns.h"
#include "ui/toolkit/Button.h"

void AddPlayerListViewButtons(CButtonArray& buttons, const CPlayerList& list) {
    struct View {
        int id;
        const char* caption;
        int left, right;
    };
    static const View kViews[] = {{10, "Batting Stats", 100, 200},   {11, "Batting Ratings", 200, 320},
                                  {12, "Pitching Stats", 320, 430},  {13, "Pitching Ratings", 430, 550},
                                  {14, "General Info", 550, 653}};
    for (const View& v : kViews) buttons.Add(new CButton(v.left, 90, v.right, 120, v.id, 0, v.caption));
    buttons.Add(new CButton(100, 125, 370, 145, 8, 0, "Reverse Order"));
    buttons.Add(new CButton(370, 125, 653, 145, 9, 0, SeasonToggleCaption(list)));
    AddPlayerListHeaders(buttons, list);
}

// Headers are known by their top edge alone, so no other button may share the list's top.
void RedrawListHeaders(CButtonArray& buttons, const CPlayerList& list) {
    for (int i = 0; i < buttons.GetSize(); ++i)
        if (buttons[i]->Top() == list.m_top) buttons[i]->Draw();
}

namespace {
// Only the depth chart screen sorts by these; here they are recorded as the
// last column and nothing is sorted.
bool DepthChartOnlyColumn(int id) { return id >= 110 && id <= 115; }

void SortOrRecord(CPlayerList& list, CButtonArray& buttons, int id, bool fromHeader) {
    if (DepthChartOnlyColumn(id)) {
        g_lastSortColumn = id;
        return;
    }
    if (fromHeader) ClickPlayerListHeader(list, id);
    else SortPlayerListByColumn(list, id);
    RedrawListHeaders(buttons, list);
}
}  // namespace

// Returns 0 for a command that is not the list's, 1 when the list is sorted and its headers are
// redrawn, and 2 when mode or season changed and nothing has been drawn yet.
int HandlePlayerListViewCommand(int command, CPlayerList& list, CButtonArray& buttons) {
    static const int kModes[] = {1, 5, 3, 6, 7};
    if (command >= 10 && command <= 14) {
        list.m_mode = kModes[command - 10];
        return 2;
    }
    if (command == 9) {
        TogglePlayerListSeason(list);
        return 2;
    }
    if (command == 8) {
        g_sortDescending = g_sortDescending == 0 ? 1 : 0;
        // The last column may be one of 110 to 115, left by the depth chart; header clicks below
        // end at 109, so only this path can meet them.
        SortOrRecord(list, buttons, g_lastSortColumn, false);
        return 1;
    }
    if (command >= 20 && command <= 109) {
        SortOrRecord(list, buttons, command, true);
        return 1;
    }
    return 0;
}

#include "platform/input/Messages.h"
#include "ui/toolkit/Screen.h"

void HandleListScreenKey(int virtualKey, CPlayerList& list, CButtonArray& buttons, int& focus) {
    if (virtualKey == VK_UP) list.ScrollUp();
    else if (virtualKey == VK_DOWN) list.ScrollDown();
    else HandleButtonKey(virtualKey, buttons, focus);
}

// The news object is made before the change and kept after the save, so it spans the whole move.
// If the save fails, the team is read back from its record and the change is gone from memory too;
// the caller must then rebuild whatever it made from the team.
bool ChangeTeamAsOneSave(CTeam* team, const std::function<void()>& change) {
    const bool saved = RunAsOneSave([&] {
        CClubMoveNews news;
        change();
        NoteClubMove(*team);
        team->Save(team->m_number);
        news.Keep(*team);
    });
    if (!saved) team->Load(team->m_number);
    return saved;
}
