// The in-game lineup screen: drawing, side panel, loop and lineup edits.

#include "gamescreen/GameLineupScreen.h"

#include "data/League.h"
#include "game/Game.h"
#include "gamescreen/BullpenPanel.h"
#include "gamescreen/GameScreen.h"
#include "setup/ChooserScreens.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "playerscreen/PlayerScreen.h"
#include "team/TeamChoosers.h"
#include "ui/Comparators.h"
#include "ui/PlayerList.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

// Column id of the last sort. It is global, so it outlives the screen object, and Reverse Order
// sorts by it again.
int g_lineupSortColumn = 20;

namespace {

CString ShortForm(const CPlayer* p) { return p->FirstName().Left(1) + ". " + p->LastName(); }
// A zero letter becomes a blank, so the text built from it still has one character before the two
// spaces and the name.
CString HandLetter(char c) { return CString(c ? c : ' ', 1); }
CString PitcherForm(const CPlayer* p) { return HandLetter(p->m_throws) + "  " + ShortForm(p); }

// A lineup box's names run from 630 to a gap before the positions at 770:
// a long last name is cut short there.
constexpr int kBoxNameAt = 630, kBoxPositionAt = 770, kBoxNameWidth = kBoxPositionAt - 6 - kBoxNameAt;

struct LegendText {
    const char* text;
    int color;
    int x;
    int y;
};
// Two rows of three, at y 1 and y 15. Draw adds a third row at y 30, whose wording depends on the
// warm-up rule.
const LegendText kLegend[] = {
    {"WHITE : Available", 100, 310, 1},  {"GREEN : In Lineup", 9, 440, 1}, {"LIGHT RED : Unavailable", 13, 570, 1},
    {"YELLOW : Tired", 6, 310, 15},      {"RED : Injured", 2, 440, 15},    {"ORANGE : Day-to-Day", 12, 570, 15},
};

struct TabButton {
    const char* caption;
    int id;
};
// An id means the same in both tab rows (10 is Batting Stats in each), so Run can handle a tab
// without asking which list is shown.
const TabButton kPitcherTabs[5] = {
    {"Pitching Stats", 12}, {"Pitching Stats 2", 15}, {"Pitching Ratings", 13}, {"Batting Stats", 10}, {"General Info", 14}};
const TabButton kBatterTabs[5] = {
    {"Batting Stats", 10}, {"Batting Stats 2", 16}, {"Batting Ratings", 11}, {"Pitching Stats", 12}, {"General Info", 14}};
// Edges pair up by index with the tabs: the second tab runs from 110 to 230, where the third
// begins.
const int kTabLeft[5] = {10, 110, 230, 340, 460};
const int kTabRight[5] = {110, 230, 340, 460, 563};

// Turns a tab's command into the list's m_mode, which also picks the column headers and the sort
// comparators. The two numberings do not run in step: tab 15 gives mode 4, but tab 16 gives mode
// 2.
int DisplayModeOfTab(int id) {
    switch (id) {
    case 10: return 1;
    case 11: return 5;
    case 12: return 3;
    case 13: return 6;
    case 14: return 7;
    case 15: return 4;
    case 16: return 2;
    default: return 0;
    }
}

// Takes a zero-based entry, while the screen counts spots from 1, so callers pass spot - 1. An
// empty spot and an entry out of range both give null.
CPlayer* SpotPlayer(CTeam* team, int entry) {
    if (!team || entry < 0 || entry > 8) return nullptr;
    const int id = team->m_battingOrder[entry].m_playerId;
    return id ? team->FindPlayer(id) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------
// Free helpers

int LineupSpotY(int spot) { return (spot >= 1 && spot <= 9) ? 75 + 20 * (spot - 1) : 0; }

// A null team counts as 0, because the loop condition tests it before the roster is touched.
int CountWarmingPitchers(CTeam* team) {
    int n = 0;
    for (int i = 0; team && i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p && p->m_warmingUp) ++n;
    }
    return n;
}

// Clears the position along with the id, so the spot does not go on holding a position for nobody.
// All nine entries are scanned without stopping at the first match.
void RemovePlayerFromLineup(CTeam* team, int playerId) {
    for (int i = 0; i < 9; ++i) {
        if (team->m_battingOrder[i].m_playerId == playerId) {
            team->m_battingOrder[i].m_playerId = 0;
            team->m_battingOrder[i].m_position = 0;
        }
    }
}

// Keeps a position from being held twice: the man who had it stays in the order, but with position
// 0. Positions above 10 are left alone, so several spots may share one of those.
void ClearPositionInLineup(CTeam* team, int position) {
    if (position > 10) return;
    for (int i = 0; i < 9; ++i)
        if (team->m_battingOrder[i].m_position == position) team->m_battingOrder[i].m_position = 0;
}

// Needs both conditions: an empty spot, and no non-pitcher on the roster who is available or
// day-to-day. With nine filled spots the answer is false even if the bench is used up. The insert
// code asks this to decide whether a pitcher may take a real spot of the order.
bool LineupHasUnfillableSpot(CTeam* team) {
    bool emptySpot = false;
    for (int i = 0; i < 9; ++i)
        if (team->m_battingOrder[i].m_playerId == 0) emptySpot = true;
    if (!emptySpot) return false;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p && !p->m_isPitcher && (p->m_gameStatus == STATUS_AVAILABLE || p->m_gameStatus == STATUS_DAY_TO_DAY))
            return false;
    }
    return true;
}

// Paints over the legend in the top bar. The prompt stays there until the next full Draw puts the
// legend back.
void DrawLineupPrompt(const CString& text) {
    SetTextAlignment(0);
    SetTextColorIndex(0);
    SelectFontIndex(2);
    g_colorIndex = 100;
    FillRectangle(301, 0, 800, 50);
    DrawTextAt(310, 10, text);
}

void RunGameLineupScreen(CTeam* team, CGame* game, bool pitcherListMode) {
    CGameLineupScreen* screen = new CGameLineupScreen(team, game, pitcherListMode ? 1 : 0);
    screen->Run();
    delete screen;
}

void CGame::RunLineupScreen(CTeam* team, bool pitcherMode) { RunGameLineupScreen(team, this, pitcherMode); }

// ---------------------------------------------------------------------------
// Construction and drawing

CGameLineupScreen::CGameLineupScreen(CTeam* team, CGame* game, uint8_t pitcherListMode)
    : m_team(team), m_game(game), m_isHomeSide(team != game->m_teams[0] ? 1 : 0), m_pitcherListMode(pitcherListMode) {
    // The list has to exist before Draw, which reads its mode, kind and edges to build the buttons
    // and headers.
    m_focusedSpot = 1;
    RebuildPlayerList();
    Draw();
}

CGameLineupScreen::~CGameLineupScreen() {
    m_buttons.DeleteAll();
    delete m_playerList;
}

// Starts a fresh list for the current mode: kind 7 for pitchers, kind 8 otherwise. Mode 3 or 1
// matches the first tab of the row, and the reference stats are switched off, so changing lists
// drops the tab and the season chosen before.
void CGameLineupScreen::RebuildPlayerList() {
    delete m_playerList;
    m_playerList = new CPlayerList(10, 120, 610, 537, m_pitcherListMode ? 7 : 8, m_team, 0, 0);
    m_playerList->m_mode = m_pitcherListMode ? 3 : 1;
    m_playerList->m_showReference = 0;
    // Without the designated hitter today's starter bats too, so a lineup
    // card being set can take him back into a spot.
    CPlayer* starter = m_team->m_fielders[0];
    if (!m_pitcherListMode && m_game->m_lineupSetup && !m_game->m_useDH && starter) {
        bool listed = false;
        // The starter may already be among the rows; this scan keeps him from being listed twice.
        for (int i = 0; i < m_playerList->m_rows.GetSize(); ++i) listed = listed || m_playerList->m_rows[i] == starter;
        if (!listed) m_playerList->m_rows.InsertAt(0, starter);  // where a sort by position puts a P
    }
}

// Picks the command buttons from three facts: which list is shown, whether the card is being set
// before the game, and whether a human makes this side's substitutions. Branch order matters: the
// choice of the starting pitcher is tested first and so is offered whoever runs the side. The
// first button added gets the focus in Draw, and the ids are the commands Run acts on.
void CGameLineupScreen::AddButtons() {
    auto add = [this](int l, int t, int r, int b, int id, const char* caption) {
        m_buttons.Add(new CButton(l, t, r, b, id, 0, caption));
    };
    const bool human = m_game->m_humanSubstitutions[m_isHomeSide] != 0;
    const bool setup = m_game->m_lineupSetup != 0;
    if (m_pitcherListMode && setup) {
        add(1, 570, 400, 600, 1, "Choose Todays Starting Pitcher");
        add(401, 570, 800, 600, ID_BACK, "Continue");
    } else if (!human) {
        // Without human substitutions the side can only be looked at: the list switch and Back are
        // the only commands offered here.
        add(150, 525, 400, 550, 6, m_pitcherListMode ? "Show Batter List" : "Show Pitcher List");
        add(150, 570, 400, 600, ID_BACK, "Back");
    } else if (setup) {
        add(1, 570, 160, 600, 1, "Insert Player");
        add(161, 570, 320, 600, 2, "Remove Player");
        add(321, 570, 480, 600, 3, "Exchange Players");
        add(481, 570, 640, 600, 4, "Change Defense");
        add(641, 570, 800, 600, ID_BACK, "Continue");
    } else if (!m_pitcherListMode) {
        add(1, 570, 300, 600, 1, "Insert Player");
        add(301, 570, 600, 600, 4, "Change Defensive Position");
        add(601, 570, 800, 600, ID_BACK, "OK");
        add(150, 525, 400, 550, 6, "Show Pitcher List");
    } else if (m_game->m_warmupRule) {
        add(1, 570, 200, 600, 1, "Insert Pitcher");
        add(201, 570, 400, 600, 4, "Change Defensive Position");
        add(401, 570, 520, 600, 200, "Warm Up Pitcher");
        add(521, 570, 650, 600, 201, "Sit Pitcher Down");
        add(651, 570, 720, 600, 202, "Bullpen");
        add(721, 570, 800, 600, ID_BACK, "OK");
        add(150, 525, 400, 550, 6, "Show Batter List");
    } else {
        add(1, 570, 300, 600, 1, "Insert Pitcher");
        add(301, 570, 600, 600, 4, "Change Defensive Position");
        add(601, 570, 800, 600, ID_BACK, "OK");
        add(150, 525, 400, 550, 6, "Show Batter List");
    }
    const TabButton* tabs = m_pitcherListMode ? kPitcherTabs : kBatterTabs;
    for (int i = 0; i < 5; ++i) add(kTabLeft[i], 60, kTabRight[i], 90, tabs[i].id, tabs[i].caption);
    add(10, 95, 285, 115, 8, "Reverse Order");
    CString season;
    const int year = g_league ? g_league->m_year : 0;
    // The caption names what a press will switch to, not what is shown now. With m_year 1998 and
    // the reference stats off it reads "Display 1997 Stats"; after the press it reads "Display
    // 1998 Stats".
    if (m_playerList->m_showReference)
        season = "Display " + IntToText(year) + " Stats";
    else if (g_league && g_league->m_replayMode)
        season = "Display Real Life Stats";
    else
        season = "Display " + IntToText(year - 1) + " Stats";
    m_buttons.Add(new CButton(286, 95, 563, 115, 9, 0, season));
    AddColumnHeaders();
}

// The header ids are the column ids that Run hands to SortByColumn. Apart from the first two, the
// headers depend on the list's mode, so they must be rebuilt after a tab change, which Draw does.
void CGameLineupScreen::AddColumnHeaders() {
    auto add = [this](int l, int r, int id, const char* caption) {
        m_buttons.Add(new CButton(l, 120, r, 140, id, 0, caption));
    };
    if (m_playerList->m_kind == 7)
        add(10, 40, 95, "Role");
    else
        add(10, 40, 20, "Pos");
    add(40, 140, 21, "Name");
    int count = 0;
    const LineupColumn* columns = LineupColumns(m_playerList->m_mode, &count);
    for (int i = 0; i < count; ++i) add(columns[i].left, columns[i].right, columns[i].id, columns[i].caption);
}

// Repaints everything between BeginOffscreen and PresentBackBuffer and rebuilds the buttons, since
// their number and captions follow the current mode. The focus returns to the first button each
// time. The list is drawn after the buttons and covers some of them, so those are drawn once more
// before the side panel.
void CGameLineupScreen::Draw() {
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
    // Color 7 has two meanings: ready to pitch under the warm-up rule, ejected without it. The
    // legend has to follow the rule.
    if (m_game->m_warmupRule) {
        SetTextColorIndex(5);
        DrawTextAt(310, 30, "DARK GRAY : Warming up");
        SetTextColorIndex(7);
        DrawTextAt(500, 30, "LIGHT BLUE : Ready to pitch");
    } else {
        SetTextColorIndex(7);
        DrawTextAt(310, 30, "LIGHT BLUE : Ejected");
    }
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(6);
    DrawShadowText(150, 10, FieldString(m_team->m_city, sizeof(m_team->m_city)));

    m_buttons.DeleteAll();
    AddButtons();
    m_buttons[0]->ShowFocus();
    m_focusIndex = 0;
    ShowMouse();
    m_playerList->Draw();
    RedrawButtonsOverList();
    DrawSidePanel();
    PresentBackBuffer();
}

// The list's panel covers its header strip and the lower edge of the list
// switch; both are drawn again over it so they stay readable and clickable.
void CGameLineupScreen::RedrawButtonsOverList() {
    HideMouse();
    for (int i = 0; i < m_buttons.GetSize(); ++i) {
        CButton* b = m_buttons[i];
        // Takes buttons that overlap the list's rectangle, built as 10, 120, 610, 537. The headers
        // at y 120 to 140 and the switch at 525 to 550 qualify; the tabs end at 90 and the bottom
        // row starts at 570, so those stay as they are.
        if (b->Bottom() >= m_playerList->m_top && b->Top() <= m_playerList->m_bottom && b->Left() < m_playerList->m_right) {
            b->Draw();
            if (i == m_focusIndex) b->ShowFocus();
        }
    }
    ShowMouse();
}

// Draws ten rows of 20 pixels: the caption, then the nine spots. The own club's box is drawn at
// top 55, which puts spot 1 at 75, the value LineupSpotY gives. Move one without the other and
// clicks and highlights miss their rows. A null team leaves an empty box.
void CGameLineupScreen::DrawLineupBox(CTeam* team, int top, const char* caption, int side) {
    g_colorIndex = 4;
    FillRectangle(605, top, 795, top + 200);
    g_colorIndex = 1;
    DrawFrame(605, top, 795, top + 200);
    for (int k = 1; k <= 9; ++k) DrawLine(605, top + 20 * k, 795, top + 20 * k);
    SelectFontIndex(1);
    SetTextAlignment(0);
    SetTextColorIndex(2);
    DrawTextAt(615, top, caption);
    for (int i = 1; i <= 9 && team; ++i) {
        const int y = top + 20 * i;
        SetTextColorIndex(2);
        DrawTextAt(610, y, IntToText(i) + ")");
        CPlayer* p = SpotPlayer(team, i - 1);
        if (!p) continue;
        // m_battingSpot is zero-based: a value of 3 colors the row labeled 4).
        SetTextColorIndex(m_game->m_battingSpot[side] == i - 1 ? 2 : 0);
        DrawTextAt(kBoxNameAt, y, FitText(HandLetter(p->m_bats) + "  " + p->FirstName().Left(1) + ". ", p->LastName(), "",
                                          kBoxNameWidth));
        DrawTextAt(kBoxPositionAt, y, PositionAbbrev(team->m_battingOrder[i - 1].m_position));
    }
}

void CGameLineupScreen::DrawSidePanel() {
    HideMouse();
    SelectFontIndex(1);
    SetTextAlignment(0);
    if (m_pitcherListMode && m_game->m_lineupSetup) {
        g_colorIndex = 4;
        FillRectangle(605, 60, 795, 100);
        g_colorIndex = 1;
        DrawFrame(605, 60, 795, 100);
        DrawLine(605, 80, 795, 80);
        SetTextColorIndex(2);
        DrawTextAt(620, 60, "Starting Pitcher");
        if (m_team->m_fielders[0]) {
            SetTextColorIndex(0);
            DrawTextAt(610, 80, "1)  " + PitcherForm(m_team->m_fielders[0]));
        }
        // This early return needs its own ShowMouse to match the HideMouse at the top.
        ShowMouse();
        return;
    }
    DrawLineupBox(m_team, 55, "Lineup", m_isHomeSide);
    CTeam* opponent = m_game->m_teams[1 - m_isHomeSide];
    SelectFontIndex(6);
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawShadowText(605, 270, "Opposing Pitcher :");
    CPlayer* opposingPitcher = opponent ? opponent->m_fielders[0] : nullptr;
    SetTextColorIndex(100);
    DrawShadowText(610, 290, opposingPitcher ? PitcherForm(opposingPitcher) : CString("-"));
    const int side = m_isHomeSide;
    // During play the space below depends on the side's role: the fielding club sees the order it
    // faces, the batting club sees its own runners. While the card is being set neither is drawn.
    if (!m_game->m_lineupSetup && side == m_game->m_fieldingSide) {
        DrawLineupBox(opponent, 355, "Opposing Lineup", 1 - side);
    } else if (!m_game->m_lineupSetup && side == m_game->m_battingSide) {
        SelectFontIndex(1);
        SetTextAlignment(0);
        const char* const labels[3] = {"1st BASE : ", "2nd BASE : ", "3rd BASE : "};
        CPlayer* const runners[3] = {m_game->m_runnerOnFirst, m_game->m_runnerOnSecond, m_game->m_runnerOnThird};
        for (int k = 0; k < 3; ++k) {
            SetTextColorIndex(6);
            DrawTextAt(615, 330 + 15 * k, labels[k]);
            if (runners[k]) {
                SetTextColorIndex(100);
                DrawTextAt(690, 330 + 15 * k, ShortForm(runners[k]));
            }
        }
    }
    ShowMouse();
}

// ---------------------------------------------------------------------------
// The loop

void CGameLineupScreen::Run() {
    // Each round clears the command, takes a click and a key, and acts on the command they leave.
    // Leaving is handled first, then column headers, then the switch, which ends in a full redraw
    // unless the case turns it off.
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) {
            CheckClick();
            // Buttons have first claim on a click, then the list, then the lineup box. A click
            // outside the box makes SpotAtMouse return 0, so entry -1 is asked for and gives id 0,
            // which opens nothing.
            if (g_pressedCommand == 0) {
                int id = m_playerList->HandleClick();
                if (id == 0) id = SpotPlayerId(SpotAtMouse() - 1);
                if (id != 0) {
                    // Waits out the press so the player's screen does not read the same click
                    // again.
                    WaitMouseRelease();
                    ShowPlayerCard(id);
                }
            }
        }
        // Up and down (and the mouse wheel) scroll the list, which holds more
        // players than it shows; left and right move the focus.
        const int key = TakeKeyDown();
        if (key == VK_UP || key == VK_DOWN) {
            if (key == VK_UP) m_playerList->ScrollUp();
            else m_playerList->ScrollDown();
            RedrawButtonsOverList();
            continue;
        }
        HandleButtonKey(key, m_buttons, m_focusIndex);
        const int command = g_pressedCommand;
        if (command == 0) continue;
        if (command == ID_BACK) {
            if (CheckBeforeClosing()) break;
            continue;
        }
        // Header ids lie in this range, above the tabs and below the bullpen commands. Ids 20 to
        // 23 clear the descending flag and higher ones set it, so a click on Name (21) and one on
        // Role (95) start in opposite directions. ID_BACK has been dealt with above, so it cannot
        // be taken for a column.
        if (command >= 20 && command <= 139) {
            g_sortDescending = command >= 24 ? 1 : 0;
            SortByColumn(command);
            g_pressedCommand = 0;
            continue;
        }
        bool redraw = true;
        switch (command) {
        case 1: InsertCommand(); break;
        case 2: {
            DrawLineupPrompt("Choose a spot to clear.");
            ClearSpot(ChooseSpot());
            break;
        }
        case 3: ExchangeCommand(); break;
        case 4: {
            DrawLineupPrompt("Choose a spot.");
            ChangeSpotPosition(ChooseSpot());
            break;
        }
        case 6:
            m_pitcherListMode = m_pitcherListMode ? 0 : 1;
            RebuildPlayerList();
            break;
        case 8:
            g_sortDescending = g_sortDescending == 0 ? 1 : 0;
            SortByColumn(g_lineupSortColumn);
            // SortByColumn has drawn the list itself, so the full redraw is not needed.
            redraw = false;
            break;
        case 9: m_playerList->m_showReference = m_playerList->m_showReference ? 0 : 1; break;
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        // The list object stays and only its mode changes; the redraw below then builds the
        // matching headers.
        case 16: m_playerList->m_mode = DisplayModeOfTab(command); break;
        case 200: WarmUpCommand(); break;
        case 201: RestCommand(); break;
        case 202: {
            // The panel paints over this screen, so the redraw after it closes is needed.
            CBullpenPanel* panel = new CBullpenPanel(m_team);
            panel->Run();
            delete panel;
            break;
        }
        default: redraw = false; break;
        }
        if (redraw) Draw();
        g_pressedCommand = 0;
    }
    // Clears the Back command so the caller's own loop does not find it still pending.
    g_pressedCommand = 0;
}

// Decides whether Back may close the screen. Choosing the starter needs a pitcher who is not
// injured; setting the card needs a complete lineup; during play both a complete lineup and a
// pitcher for the side are needed. The checks do not exclude each other, so a side failing two of
// them gets two messages in turn. Each refusal redraws the screen, so Run just goes on.
bool CGameLineupScreen::CheckBeforeClosing() {
    // The program is ending: the game will be quit before a pitch, so an
    // unfinished card does not hold the screen open.
    if (QuitRequested()) return true;
    bool ok = true;
    auto refuse = [&](const char* first, const char* second) {
        ShowMessage(first, second);
        g_pressedCommand = 0;
        Draw();
        ok = false;
    };
    const bool setup = m_game->m_lineupSetup != 0;
    if (!(setup && m_pitcherListMode) && !m_game->IsLineupComplete(m_team, false)) refuse("Lineup incomplete !", "");
    if (setup && m_pitcherListMode && !m_team->m_fielders[0]) refuse("No pitcher selected !", "");
    if (setup && m_pitcherListMode && m_team->m_fielders[0] && m_team->m_fielders[0]->m_gameStatus == STATUS_INJURED)
        refuse("Pitcher is injured !", "Select a different pitcher.");
    if (!setup && !m_game->m_sidePitchers[m_isHomeSide]) refuse("No pitcher selected !", "");
    return ok;
}

void CGameLineupScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CGameLineupScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CGameLineupScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CGameLineupScreen::CheckClick() { CheckClickButtons(m_buttons); }

// ---------------------------------------------------------------------------
// Commands

void CGameLineupScreen::InsertCommand() {
    DrawLineupPrompt("Select a player from the list.");
    const int id = m_playerList->PickPlayer();
    if (id == 0) return;
    if (m_pitcherListMode && m_game->m_lineupSetup) {
        // The starter goes straight into the pitcher's place among the fielders and replaces
        // whoever was there. If no player is found, null is stored and CheckBeforeClosing keeps
        // the screen open.
        m_team->m_fielders[0] = m_team->FindPlayer(id);
        return;
    }
    CPlayer* p = m_team->FindPlayer(id);
    int spot;
    if (m_game->UsesDH(m_isHomeSide) && p && p->m_isPitcher && !LineupHasUnfillableSpot(m_team)) {
        // Spot 10 is no row of the order. It tells InsertPlayer to change pitchers and leave the
        // nine batters as they are, since the designated hitter bats for him.
        spot = 10;
    } else {
        // A pitcher who must bat in a designated-hitter game (no other batter
        // is left) is given a real spot of the order.
        DrawLineupPrompt("Now choose a spot.");
        spot = ChooseSpot();
    }
    // A canceled choice arrives as spot 0, which InsertPlayer ignores.
    InsertPlayer(spot, id);
}

void CGameLineupScreen::ExchangeCommand() {
    DrawLineupPrompt("Choose first spot.");
    const int a = ChooseSpot();
    if (a == 0) return;
    // Redrawing the panel wipes the highlight left by the first choice. The mark drawn next is
    // inset two pixels, inside the two frames HighlightSpot uses, so moving the second choice
    // across it does not erase it.
    DrawSidePanel();
    const int y = LineupSpotY(a);
    HideMouse();
    g_colorIndex = 9;
    DrawFrame(607, y + 2, 793, y + 18);
    ShowMouse();
    DrawLineupPrompt("Choose second spot.");
    const int b = ChooseSpot();
    if (b == 0) return;
    ExchangeSpots(a - 1, b - 1);
}

void CGameLineupScreen::WarmUpCommand() {
    // The limit is checked before the pick, so with two men warming up the list is not even
    // offered.
    if (CountWarmingPitchers(m_team) >= 2) {
        ShowMessage("There are already two", "pitchers warming up !");
        return;
    }
    DrawLineupPrompt("Select a pitcher from the list.");
    const int id = m_playerList->PickPlayer();
    CPlayer* p = id ? m_team->FindPlayer(id) : nullptr;
    if (p) p->m_warmingUp = 1;
}

void CGameLineupScreen::RestCommand() {
    DrawLineupPrompt("Select a pitcher from the list.");
    const int id = m_playerList->PickPlayer();
    CPlayer* p = id ? m_team->FindPlayer(id) : nullptr;
    if (!p) return;
    p->m_warmingUp = 0;
    p->m_warm = 0;
    // Sitting down takes one off the bullpen count, never below zero. A man at 10, who reads TIRED
    // in the bullpen window while not warm, drops to 9 and would read COLD.
    if (p->m_bullpenPitches > 0) --p->m_bullpenPitches;
}

// The direction is not a parameter: callers set g_sortDescending first. A sorted list goes back to
// its first row. A column without a comparator leaves the rows alone but is still remembered for
// Reverse Order.
void CGameLineupScreen::SortByColumn(int columnId) {
    CPlayerArray::Comparator less =
        LineupColumnComparator(m_playerList->m_mode, m_playerList->m_kind, columnId, m_playerList->m_showReference != 0);
    if (less) {
        m_playerList->m_rows.Sort(less);
        m_playerList->m_firstRow = 0;
        m_playerList->Draw();
        RedrawButtonsOverList();
    }
    g_lineupSortColumn = columnId;
}

// ---------------------------------------------------------------------------
// Lineup edits

void CGameLineupScreen::InsertPlayer(int spot, int playerId) {
    // Spots 1 to 9 are rows of the order, 10 is the pitcher outside it, and 0 means the choice was
    // canceled.
    if (spot <= 0 || spot > 10) return;
    CPlayer* p = m_team->FindPlayer(playerId);
    if (!p) return;
    const int side = m_isHomeSide;
    if (spot == 10) {
        if (LineupHasUnfillableSpot(m_team)) return;
        // A change outside the order takes only an available man; day-to-day is refused here,
        // though the checks for a real spot let it through.
        if (p->m_gameStatus != STATUS_AVAILABLE) {
            ShowMessage("This player is not available!", "");
            return;
        }
        // ChangePitcher is given only the side, so the chosen man is handed over through these
        // fields, which must be set before the call.
        m_game->m_useChosenReliever = 1;
        m_game->m_chosenSubstitute = p;
        m_game->ChangePitcher(side);
        return;
    }
    switch (p->m_gameStatus) {
    case STATUS_INJURED: ShowMessage("This player is injured !", ""); return;
    case STATUS_REMOVED:
    case STATUS_OUT_OF_GAME: ShowMessage("This player is not available !", ""); return;
    case STATUS_IN_GAME: ShowMessage("This player is already playing !", ""); return;
    default: break;
    }
    // What stands in the spot now decides a pinch runner; read it before the
    // newcomer leaves any spot of his own.
    RemovePlayerFromLineup(m_team, playerId);
    CPlayer* current = SpotPlayer(m_team, spot - 1);
    // A pitcher counts as a batter only when no other man can fill an empty spot. Otherwise his
    // position is fixed as pitcher and no position is asked for.
    const bool canBat = p->m_isPitcher ? LineupHasUnfillableSpot(m_team) : true;
    int position;
    if (!canBat) {
        position = POS_P;
    } else if (side == m_game->m_battingSide && !m_game->m_lineupSetup) {
        const bool onBase = current && (current == m_game->m_runnerOnFirst || current == m_game->m_runnerOnSecond ||
                                        current == m_game->m_runnerOnThird);
        // The batting side is not asked for a position either. The newcomer runs if a runner is
        // injured or the man in the spot is on base, and hits in any other case.
        position = (m_game->m_runnerInjured || onBase) ? POS_PR : POS_PH;
    } else {
        position = ChoosePlayerPosition(ShortForm(p), true, m_game->UsesDH(side));
        if (position == 0) return;  // turned back: nobody is inserted
    }
    if (!AskYesNo("Insert " + p->FirstName() + " " + p->LastName() + " to spot #" + IntToText(spot) + " ?", "", FirstFocus::Yes)) return;
    // Has to come before the new entry is written, or it would wipe the position just given.
    ClearPositionInLineup(m_team, position);
    // Before the game the card is simply written. During play the change goes through the game
    // instead, and a pitcher's zero-based spot is noted before ChangePitcher is called.
    if (m_game->m_lineupSetup) {
        m_team->m_battingOrder[spot - 1].m_position = static_cast<uint8_t>(position);
        m_team->m_battingOrder[spot - 1].m_playerId = static_cast<uint16_t>(playerId);
    } else if (position == POS_P) {
        m_game->m_useChosenReliever = 1;
        m_game->m_chosenSubstitute = p;
        m_game->m_pitcherSpot[side] = spot - 1;
        m_game->ChangePitcher(side);
    } else {
        m_game->PutPlayerInLineup(spot - 1, playerId, position, m_team, side);
    }
}

// Removes only the player id; the position stays in the entry. SpotPlayer then finds nobody, so
// the row is drawn empty and counts as an empty spot. A canceled choice, 0, does nothing.
void CGameLineupScreen::ClearSpot(int spot) {
    if (spot < 1 || spot > 9) return;
    m_team->m_battingOrder[spot - 1].m_playerId = 0;
}

// Swaps whole entries, so each man takes his position along to his new spot. Indexes are
// zero-based, hence the a - 1 and b - 1 in ExchangeCommand.
void CGameLineupScreen::ExchangeSpots(int first, int second) {
    if (first < 0 || first > 8 || second < 0 || second > 8) return;
    CBattingOrderEntry swap = m_team->m_battingOrder[first];
    m_team->m_battingOrder[first] = m_team->m_battingOrder[second];
    m_team->m_battingOrder[second] = swap;
}

void CGameLineupScreen::ChangeSpotPosition(int spot) {
    CPlayer* p = (spot >= 1 && spot <= 9) ? SpotPlayer(m_team, spot - 1) : nullptr;
    if (!p) return;
    const int position = ChoosePlayerPosition(ShortForm(p), false, m_game->UsesDH(m_isHomeSide));
    if (position == 0) return;
    if (m_game->m_lineupSetup) {
        // The previous holder loses the position before it is given out again. If spot 4 takes the
        // position held in spot 7, spot 7 is left with position 0 and does not receive spot 4's
        // old one.
        ClearPositionInLineup(m_team, position);
        m_team->m_battingOrder[spot - 1].m_position = static_cast<uint8_t>(position);
        return;
    }
    if (!AskYesNo("Insert " + p->FirstName() + " " + p->LastName() + " at " + PositionAbbrev(position) + " ?", "", FirstFocus::Yes))
        return;
    // The designated hitter who takes the field is lost, as the computer's
    // is: the pitcher bats in the empty spot, else in that of the man who
    // held the position or of a man without one, who leaves the game.
    if (m_team->m_battingOrder[spot - 1].m_position == POS_DH) {
        // Three passes in order of preference, each running only while nothing is found. With no
        // empty spot and the wanted position held in entry 6, the result is 6; if all three fail,
        // -1 is passed on. When the game reports the change as done, the ordinary position change
        // below must not run as well.
        int spotLeft = -1;
        for (int other = 0; other < 9 && spotLeft < 0; ++other)
            if (m_team->m_battingOrder[other].m_playerId == 0) spotLeft = other;
        for (int other = 0; other < 9 && spotLeft < 0; ++other)
            if (m_team->m_battingOrder[other].m_position == position) spotLeft = other;
        for (int other = 0; other < 9 && spotLeft < 0; ++other)
            if (m_team->m_battingOrder[other].m_position == 0 && other != spot - 1) spotLeft = other;
        if (m_game->DesignatedHitterTakesTheField(m_team, m_isHomeSide, spot - 1, position, spotLeft)) return;
    }
    m_game->SetSpotPosition(spot - 1, position, m_team, m_isHomeSide);
}

// ---------------------------------------------------------------------------
// The spot picker

void CGameLineupScreen::HighlightSpot(int spot, bool on) {
    const int y = LineupSpotY(spot);
    if (!y) return;
    HideMouse();
    // Switching off repaints the colors DrawLineupBox used: 1 for the grid line and 4 for the fill
    // just inside it.
    g_colorIndex = on ? 2 : 1;
    DrawFrame(605, y, 795, y + 20);
    g_colorIndex = on ? 2 : 4;
    DrawFrame(606, y + 1, 794, y + 19);
    ShowMouse();
}

// Runs its own input loop and returns a spot from 1 to 9, or 0 for Escape or a click outside the
// rows. The arrow keys move the highlight and Return takes the highlighted spot.
int CGameLineupScreen::ChooseSpot() {
    HighlightSpot(1, true);
    m_focusedSpot = 1;
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) {
            HideMouse();
            const int s = SpotAtMouse();
            if (s != 0) {
                HighlightSpot(m_focusedSpot, false);
                m_focusedSpot = s;
                HighlightSpot(s, true);
            }
            ShowMouse();
            // Without this wait, the second choice of an exchange could take the same press as its
            // answer.
            WaitMouseRelease();
            return s;
        }
        switch (TakeKeyDown()) {
        case VK_RETURN: return m_focusedSpot;
        case VK_ESCAPE: return 0;
        case VK_UP: FocusPrevSpot(); break;
        case VK_DOWN: FocusNextSpot(); break;
        default: break;
        }
    }
}

// Stops at spot 9 without wrapping. The old highlight must go off before the new one comes on,
// because neighbors share an edge: spot 3 ends at y 135, where spot 4 begins, and clearing
// afterwards would erase the new top line.
void CGameLineupScreen::FocusNextSpot() {
    if (m_focusedSpot >= 9) return;
    HighlightSpot(m_focusedSpot, false);
    ++m_focusedSpot;
    HighlightSpot(m_focusedSpot, true);
}

void CGameLineupScreen::FocusPrevSpot() {
    if (m_focusedSpot <= 1) return;
    HighlightSpot(m_focusedSpot, false);
    --m_focusedSpot;
    HighlightSpot(m_focusedSpot, true);
}

int CGameLineupScreen::SpotAtMouse() {
    const int x = MouseX();
    const int y = MouseY();
    for (int i = 1; i <= 9; ++i) {
        const int top = LineupSpotY(i);
        // The bounds are strict, so the lines between rows belong to no spot: spot 1 takes y 76 to
        // 94, spot 2 starts at 96, and a click on 95 gives 0.
        if (605 < x && x < 795 && top < y && y < top + 20) return i;
    }
    return 0;
}

// Returns 0 for an empty spot and for an entry out of range, so the caller can pass SpotAtMouse()
// - 1 unchecked.
int CGameLineupScreen::SpotPlayerId(int entry) {
    if (entry < 0 || entry > 8) return 0;
    return m_team->m_battingOrder[entry].m_playerId;
}

void CGameLineupScreen::ShowPlayerCard(int playerId) {
    CPlayer* p = m_team->FindPlayer(playerId);
    if (!p) return;
    ShowPlayerScreen(p, nullptr);
    // The player's screen has painted over this one, so everything is drawn again, and the focus
    // moves back to the first button.
    Draw();
}
