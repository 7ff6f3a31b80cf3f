/*
 * Shows one team's depth charts beside a list of its players and lets the user edit them. The
 * shown situation (0 to 3) and position row (2 to 11) together pick five chart entries, and an
 * edit goes straight into the team's own chart. Spots on the screen count from 1, entries in the
 * chart from 0. Run hands a set of callbacks to the spot-editing loop, which comes back here to
 * insert, clear, redraw and act on button ids. The player list must exist before a full draw, and
 * each full draw makes the buttons anew.
 */
#include "team/DepthChartScreen.h"

#include <cstdlib>

#include "data/Team.h"
#include "team/ComputerManager.h"
#include "playerscreen/PlayerScreen.h"
#include "team/TeamListScreen.h"
#include "ui/Comparators.h"
#include "ui/PlayerList.h"
#include "ui/PlayerListColumns.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

constexpr int kPinchHitters = 11;

struct Rect {
    int left, top, right, bottom;
};
// Captions, buttons and marks share one index, the situation number. DrawOverview takes 1 and 3 as
// the situations with a designated hitter, so the order matters.
const char* const kSituationCaptions[4] = {"vs. RHP", "vs. RHP+DH", "vs. LHP", "vs. LHP+DH"};
const Rect kSituationButtons[4] = {{605, 155, 699, 175}, {701, 155, 795, 175}, {605, 177, 699, 197}, {701, 177, 795, 197}};
const Rect kSituationMarks[4] = {{604, 154, 699, 176}, {699, 154, 796, 176}, {604, 176, 699, 197}, {699, 176, 796, 197}};

// Rows 2 (catcher) to 11 (pinch hitters): panel title, button and marks.
struct RowPlace {
    const char* title;
    const char* button;
    Rect place;
    Rect mark;
};
// The two empty entries keep the index equal to the chart's row number, so m_position can be used
// here without an offset.
const RowPlace kRows[12] = {
    {}, {},
    {"Catcher", "C", {605, 385, 640, 405}, {604, 384, 641, 406}},
    {"First Base", "1B", {643, 385, 678, 405}, {642, 384, 679, 406}},
    {"Second Base", "2B", {681, 385, 716, 405}, {680, 384, 717, 406}},
    {"Third Base", "3B", {719, 385, 754, 405}, {718, 384, 755, 406}},
    {"Shortstop", "SS", {757, 385, 792, 405}, {756, 384, 793, 406}},
    {"Leftfield", "LF", {605, 408, 640, 428}, {604, 407, 641, 429}},
    {"Centerfield", "CF", {643, 408, 678, 428}, {642, 407, 679, 429}},
    {"Rightfield", "RF", {681, 408, 716, 428}, {680, 407, 717, 429}},
    {"DH", "DH", {719, 408, 754, 428}, {718, 407, 755, 429}},
    {"Pinch Hitter", "PH", {757, 408, 792, 428}, {756, 407, 793, 429}},
};

// Tops of spots 1 to 5 for rows 2 to 10; index 0 is a filler. They must match the heights
// DrawSidePanel writes at: spot 4 is entry 3, drawn at 320 + 20 * (3 - 2) = 340.
const int kPositionSpotTops[6] = {0, 220, 270, 320, 340, 360};
// The same for the pinch hitters, who stand in one unbroken block: spot 5 is entry 4, at 220 + 20
// * 4 = 300.
const int kPinchSpotTops[6] = {0, 220, 240, 260, 280, 300};

// Where each position's names stand on the overview's field.
struct OverviewBlock {
    int row;
    int x, y;
};
// x and y place the first name of a block; DrawOverview puts further names below it. Row 11 has no
// block, so the pinch hitters do not appear there.
const OverviewBlock kOverview[] = {
    {2, 320, 480}, {3, 470, 320}, {5, 170, 320}, {6, 220, 220}, {4, 417, 220},
    {7, 130, 130}, {8, 320, 100}, {9, 510, 130}, {10, 600, 430},
};

// The top 20 pixels hold the title and a line is ruled every 20 pixels below it. From 200 to 320
// that gives the title and five name lines.
void PanelBox(int top, int bottom, const CString& title) {
    g_colorIndex = 4;
    FillRectangle(605, top, 795, bottom);
    g_colorIndex = 1;
    DrawFrame(605, top, 795, bottom);
    for (int y = top + 20; y < bottom; y += 20) DrawLine(605, y, 795, y);
    SetTextColorIndex(2);
    DrawTextAt(615, top, title);
}

CString Percent(int share) { return "(" + IntToText(share) + "%)"; }

}  // namespace

// The situation and position are set and the list is built before Draw, which reads all three.
CDepthChartScreen::CDepthChartScreen(CTeam* team) : m_team(team) {
    m_situation = 0;
    m_position = 2;
    m_spot = 1;
    RebuildPlayerList();
    Draw();
}

// The buttons made in Draw and the player list belong to the screen and are freed here; the team
// is not.
CDepthChartScreen::~CDepthChartScreen() {
    m_buttons.DeleteAll();
    delete m_playerList;
}

// Frees the old list before making the new one; the first call finds the null pointer set in the
// class. Nothing is drawn here, so the caller has to show the new list.
void CDepthChartScreen::RebuildPlayerList() {
    delete m_playerList;
    m_playerList = new CPlayerList(10, 120, 610, 537, 8, m_team, 0, 0);
    m_playerList->m_mode = 1;
}

// Can be called again at any time: the old buttons are deleted first, then all are added from the
// current situation, position and list. The focus goes back to the first button, since the old
// index belonged to the deleted ones.
void CDepthChartScreen::Draw() {
    DrawTeamListScreenTop(m_team);
    m_buttons.DeleteAll();
    auto add = [this](const Rect& r, int id, const CString& caption) {
        m_buttons.Add(new CButton(r.left, r.top, r.right, r.bottom, id, 0, caption));
    };
    add({1, 570, 150, 600}, 1, "Insert Player");
    add({151, 570, 300, 600}, 2, "Remove Player");
    add({301, 570, 450, 600}, 3, "Auto Depth");
    add({451, 570, 600, 600}, 400, "Overview");
    add({601, 570, 800, 600}, ID_BACK, "Back");
    AddListViewButtons(m_buttons, kBatterListViews, kBatterListViewCount);
    add({10, 95, 285, 115}, 8, "Reverse Order");
    add({286, 95, 563, 115}, 9, SeasonToggleCaption(*m_playerList));
    AddTeamListHeaders(m_buttons, *m_playerList);
    // Run turns these ids back into state by subtracting 200 or 300: the 3B button has id 305 and
    // selects row 5.
    for (int s = 0; s < 4; ++s) add(kSituationButtons[s], 200 + s, kSituationCaptions[s]);
    for (int row = 2; row <= kPinchHitters; ++row) add(kRows[row].place, 300 + row, kRows[row].button);
    g_colorIndex = 9;
    const Rect& situation = kSituationMarks[m_situation];
    DrawFrame(situation.left, situation.top, situation.right, situation.bottom);
    if (m_position >= 2 && m_position <= kPinchHitters) {
        const Rect& row = kRows[m_position].mark;
        DrawFrame(row.left, row.top, row.right, row.bottom);
    }
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
    m_playerList->Draw();
    RedrawTeamListHeaders(m_buttons, *m_playerList);
    DrawSidePanel();
    PresentBackBuffer();
}

void CDepthChartScreen::DrawSidePanel() {
    HideMouse();
    SelectFontIndex(1);
    SetTextAlignment(0);
    // Writes one chart entry. An id of 0 marks an empty spot, and an id the team cannot find is
    // treated the same way: the line stays blank.
    auto line = [this](int entry, int y, bool share) {
        const CDepthChartEntry& e = m_team->m_depthCharts[m_situation][m_position][entry];
        const CPlayer* p = e.m_playerId ? m_team->FindPlayer(e.m_playerId) : nullptr;
        if (!p) return;
        SetTextColorIndex(0);
        DrawTextAt(610, y, ShortPlayerName(p));
        if (share) DrawTextAt(740, y, Percent(e.m_share));
    };
    // Pinch hitters are five equal lines without shares. The other rows split their five entries
    // into starter, defensive replacement and three utility players, and only the last three show
    // a share.
    if (m_position == kPinchHitters) {
        PanelBox(200, 320, kRows[kPinchHitters].title);
        for (int entry = 0; entry < 5; ++entry) line(entry, 220 + 20 * entry, false);
    } else if (m_position >= 2 && m_position < kPinchHitters) {
        PanelBox(200, 240, CString(kRows[m_position].title) + " " + kSituationCaptions[m_situation]);
        line(0, 220, false);
        PanelBox(250, 290, "Defensive Replacement");
        line(1, 270, false);
        PanelBox(300, 380, "Utility Players");
        for (int entry = 2; entry < 5; ++entry) line(entry, 320 + 20 * (entry - 2), true);
    }
    ShowMouse();
}

void CDepthChartScreen::SortByColumn(int id) {
    SortTeamList(*m_playerList, id, LineupComparator(id, m_playerList->m_showReference != 0));
    RedrawTeamListHeaders(m_buttons, *m_playerList);
}

void CDepthChartScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CDepthChartScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CDepthChartScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CDepthChartScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CDepthChartScreen::ShowPlayer(int playerId) {
    if (RunPlayerScreenFor(m_team, playerId)) Draw();
}

// The one source of spot positions for the pointer test, the highlight and the choice of a spot.
// The layout depends on the row: spot 3 is at 320 for a catcher but at 260 for pinch hitters. A
// spot outside 1 to 5 gives 0.
int CDepthChartScreen::SpotTop(int spot) const {
    if (spot < 1 || spot > 5) return 0;
    return m_position >= kPinchHitters ? kPinchSpotTops[spot] : kPositionSpotTops[spot];
}

int CDepthChartScreen::SpotAtMouse() const {
    return SpotAtPointer([this](int spot) { return SpotTop(spot); }, 5);
}

// Takes an entry, not a spot. Run passes the spot under the mouse less one, so a spot of 0 arrives
// as -1 and gives 0, no player.
int CDepthChartScreen::SpotPlayerId(int entry) const {
    if (entry < 0 || entry > 4) return 0;
    return m_team->m_depthCharts[m_situation][m_position][entry].m_playerId;
}

// Writes the player into the chart at once, before any share is asked for, so leaving the question
// with Esc does not undo the insertion.
void CDepthChartScreen::AssignSpot(int spot, int playerId) {
    if (spot < 1 || spot > 5) return;
    CDepthChartEntry& entry = m_team->m_depthCharts[m_situation][m_position][spot - 1];
    entry.m_playerId = static_cast<uint16_t>(playerId);
    // Only the utility spots 3 to 5 of rows 2 to 10 have a share to ask for. Elsewhere the stored
    // share is left as it is.
    if (m_position < 2 || m_position > 10 || spot < 3) return;
    // Stored as typed: its low eight bits. Esc keeps the share the spot had.
    int share = 0;
    if (InputWhole("Enter starting percentage:", "(0-100)", share)) entry.m_share = static_cast<uint8_t>(share);
}

// Clears the share with the player. Otherwise a man inserted here later, with Esc at the
// percentage question, would take over the share of the one removed.
void CDepthChartScreen::ClearSpot(int spot) {
    if (spot < 1 || spot > 5) return;
    CDepthChartEntry& entry = m_team->m_depthCharts[m_situation][m_position][spot - 1];
    entry.m_playerId = 0;
    entry.m_share = 0;
}

void CDepthChartScreen::FocusNextSpot() {
    MoveSpotHighlight([this](int spot) { return SpotTop(spot); }, 5, m_spot, m_spot + 1);
}

void CDepthChartScreen::FocusPrevSpot() {
    MoveSpotHighlight([this](int spot) { return SpotTop(spot); }, 5, m_spot, m_spot - 1);
}

int CDepthChartScreen::ChooseSpot() {
    return ChoosePanelSpot([this](int spot) { return SpotTop(spot); }, 5, m_spot);
}

// Shows all the positions of the current situation on one full-screen picture and stays until a
// mouse click. It covers the whole screen, so the caller must call Draw afterwards.
void CDepthChartScreen::DrawOverview() {
    HideMouse();
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpDeptho, 80, 50, 640, 480, 0);
    BlitSurface(g_bmpSback2, 300, 30, 200, 20, 0);
    SelectFontIndex(1);
    SetTextAlignment(6);
    SetTextColorIndex(100);
    DrawShadowText(400, 30, CString("Depth Chart ") + kSituationCaptions[m_situation]);
    const bool dh = m_situation == 1 || m_situation == 3;
    for (const OverviewBlock& block : kOverview) {
        if (block.row == 10 && !dh) continue;
        if (block.row == 10) {
            SelectFontIndex(1);
            SetTextAlignment(6);
            SetTextColorIndex(100);
            DrawShadowText(680, 410, "Designated Hitter :");
        }
        // Moves down only when a name is drawn, so empty entries leave no gap: a catcher row with
        // just entries 0 and 2 filled shows them at 480 and 505.
        int y = block.y;
        for (int entry = 0; entry < 5; ++entry) {
            const CDepthChartEntry& e = m_team->m_depthCharts[m_situation][block.row][entry];
            const CPlayer* p = e.m_playerId ? m_team->FindPlayer(e.m_playerId) : nullptr;
            if (!p) continue;
            CString text = ShortPlayerName(p) + " ";
            // The starter, entry 0, gets no mark; entry 1 is the defensive replacement and the
            // rest carry their share.
            if (entry == 1) text += "(Def)";
            else if (entry >= 2) text += Percent(e.m_share);
            BlitSurface(g_bmpSback2, block.x, y, 160, 20, 0);
            SelectFontIndex(1);
            SetTextAlignment(6);
            SetTextColorIndex(6);
            DrawShadowText(block.x + 80, y, text);
            y += 25;
        }
    }
    SelectFontIndex(1);
    SetTextAlignment(6);
    SetTextColorIndex(100);
    DrawShadowText(670, 575, "(Click Mouse To Get Back)");
    SetTextAlignment(0);
    PresentBackBuffer();
    ShowMouse();
    do PollMouse();
    while (!MouseButtonDown());
    // Waits for the release too, so that the click which closes the picture is not still held down
    // when the depth chart screen returns.
    WaitMouseRelease();
}

void CDepthChartScreen::Run() {
    SpotEditing editing;
    // The callbacks hold this screen's pointer and read its members when called, so they follow
    // each change of situation, position or list.
    editing.spotPlayerAtMouse = [this] { return SpotPlayerId(SpotAtMouse() - 1); };
    editing.chooseSpot = [this] { return ChooseSpot(); };
    editing.insert = [this](int spot, int id) { AssignSpot(spot, id); };
    editing.clear = [this](int spot) { ClearSpot(spot); };
    editing.showPlayer = [this](int id) { ShowPlayer(id); };
    editing.draw = [this] { Draw(); };
    editing.command = [this](int command) {
        switch (command) {
        case 3:
            AutoDepthCharts(m_team, 1);
            // The organisation is loaded before the list is rebuilt, so that the new list is made
            // from the team as it stands after the automatic charts.
            m_team->LoadOrganization();
            RebuildPlayerList();
            DrawSidePanel();
            return true;
        case 400:
            DrawOverview();
            Draw();
            return false;
        default:
            if (command >= 200 && command <= 203) {
                // Only the selection changes; the chart is untouched. Draw then moves the frame to
                // the new button and fills the side panel from the newly chosen entries.
                m_situation = command - 200;
                Draw();
            } else if (command >= 302 && command <= 311) {
                // Only the position buttons' own ids: 312 and above would
                // reach past the chart's rows into the pinch runners and beyond.
                m_position = command - 300;
                Draw();
            } else {
                // Whatever is not a chart command goes to the list: its views, order, season
                // toggle and column sorting.
                HandleListCommand(command, *m_playerList, kBatterListViews, kBatterListViewCount, 139,
                                  [this](int id) { SortByColumn(id); }, [this] { Draw(); });
            }
            return false;
        }
    };
    RunSpotEditing(m_team, m_buttons, m_focus, *m_playerList, editing);
}
