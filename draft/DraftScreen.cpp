/*
 * Draws the draft on screen and turns the user's clicks and keys into changes of one CDraftState,
 * m_state. m_phase chooses the picture and the meaning of a command: 1 is the set-up page with the
 * draft order, 2 the drafting page with the player list, 3 the choice of a custom order. Run polls
 * for input, reads the command a button left in g_pressedCommand, and either handles it itself
 * (phase 3 and Back) or passes it to DoCommand, which mostly ends in a full Draw. Draw throws away
 * all buttons and builds those of the phase anew, so a command can come only from a button of the
 * phase shown.
 */
#include "draft/DraftScreen.h"

#include <cstring>

#include "data/Globals.h"
#include "data/League.h"
#include "draft/DraftServices.h"
#include "draft/ScreenCommon.h"
#include "platform/crt/Convert.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "playerscreen/PlayerScreen.h"
#include "reports/PlayerPoolReport.h"
#include "team/TeamScreen.h"
#include "ui/Comparators.h"
#include "ui/PlayerListColumns.h"
#include "ui/OneSave.h"
#include "ui/ReportViewer.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

// The column id last given to SortByColumn, kept outside the screen so that Reverse Order can sort
// by it again, even in a draft screen opened later.
int g_draftSortColumn = 20;

namespace {
// strnlen stops at the field's size, so a name that fills its array with no closing zero is not
// read past its end.
CString Bounded(const char* text, size_t size) { return CString(text, static_cast<int>(strnlen(text, size))); }
// Clipped to kSlots because callers use the count to index m_order and to limit team numbers;
// without a league it is 0 and the loops over teams do nothing.
int Teams() {
    const int n = g_league ? g_league->m_teamCount : 0;
    return n > CDraftState::kSlots ? CDraftState::kSlots : n;
}
// The round to show: a finished draft stands one past its last round, and
// shows that last round.
int ShownRound(const CDraftState& s) { return s.m_rounds >= 1 && s.m_round > s.m_rounds ? s.m_rounds : s.m_round; }
}  // namespace

// The state must be loaded before Draw, which reads the order and the settings from it for the
// set-up page.
CDraftScreen::CDraftScreen() {
    m_state = new CDraftState;
    m_state->Load();
    m_phase = 1;
    m_list = new CPlayerList(100, 150, 700, 567, 10, nullptr, 0, 0);
    m_list->m_mode = 8;
    m_filter = 0;
    Draw();
}

CDraftScreen::~CDraftScreen() {
    // The draft's place goes with the picks: when their save failed, this
    // one tries them again together, and says a failure not said yet.
    RunAsOneSave([&] { m_state->Save(); }, {.say = SayFailure::Once});
    m_buttons.DeleteAll();
    delete m_list;
    // Freed only after the save above, which still works on it.
    delete m_state;
    // Usually null here: the code that allocates m_team sets it back to null after deleting it, so
    // nothing is freed twice.
    delete m_team;
}

// The array owns the button from here on; Draw and the destructor free it through DeleteAll. The
// id is the command DoCommand or Run will get.
void CDraftScreen::AddButton(int id, const CString& caption, int left, int top, int right, int bottom) {
    m_buttons.Add(new CButton(left, top, right, bottom, id, 0, caption));
}

void CDraftScreen::FinishDraw() {
    for (int i = 0; i < m_buttons.GetSize(); ++i) m_buttons[i]->Draw();
    // The first button added takes the focus, so the order of the AddButton calls decides what
    // Enter presses after a redraw: Continue Draft on the set-up page of a started draft, Number
    // of Rounds before the start.
    if (m_buttons.GetSize() > 0) m_buttons[0]->ShowFocus();
    m_focus = 0;
    if (m_phase == 2) {
        m_list->Draw();
        RedrawDraftAreaHeaders(m_buttons);
    }
    ShowMouse();
    PresentBackBuffer();
}

// Every redraw deletes the buttons, so no pointer to one may be kept across a call, and the focus
// goes back to the first.
void CDraftScreen::Draw() {
    DrawDraftAreaFrame();
    m_buttons.DeleteAll();
    if (m_phase == 1) DrawSetUp();
    else if (m_phase == 3) DrawCustomOrder();
    else DrawDrafting();
    FinishDraw();
}

void CDraftScreen::DrawSetUp() {
    const CDraftState& s = *m_state;
    // Once the draft has started, its settings are shown as plain text. Commands 6, 7 and 8 do not
    // test m_started in DoCommand; it is the absence of their buttons here that keeps the settings
    // fixed.
    if (s.m_started) {
        DraftAreaText(320, 5, "Number of Rounds :  " + IntToText(s.m_rounds), 1, 100, false, true);
        DraftAreaText(550, 5, "Current Round :  " + IntToText(ShownRound(s)), 1, 100, false, true);
        DraftAreaText(320, 25, s.m_careerDraft ? "Draft For :  Career League" : "Draft For :  Replay League", 1, 100,
                      false, true);
        DraftAreaText(550, 25, s.m_serpentine ? "Draft Mode :  Serpentine Draft" : "Draft Mode :  Straight Draft", 1,
                      100, false, true);
    } else {
        AddButton(6, "Number of Rounds", 320, 5, 500, 25);
        DraftAreaText(510, 5, IntToText(s.m_rounds), 1, 100, false, true);
        DraftAreaText(550, 5, "Current Round :  " + IntToText(ShownRound(s)), 1, 100, false, true);
        AddButton(7, "Draft For", 320, 25, 410, 45);
        DraftAreaText(420, 25, s.m_careerDraft ? "Career League" : "Replay League", 1, 100, false, true);
        AddButton(8, "Draft Mode", 550, 25, 650, 45);
        DraftAreaText(660, 25, s.m_serpentine ? "Serpentine Draft" : "Straight Draft", 1, 100, false, true);
    }
    DraftAreaText(150, 10, "DRAFT", 2, 6, true, true);
    AddButton(1, "Continue Draft", 1, 570, 150, 600);
    AddButton(2, "Random Draft Order", 150, 570, 300, 600);
    AddButton(3, "Custom Draft Order", 300, 570, 450, 600);
    AddButton(4, "Draft Log", 450, 570, 600, 600);
    AddButton(5, "Reset Draft", 600, 570, 700, 600);
    AddButton(ID_BACK, "Back", 700, 570, 800, 600);
    BlitSurface(g_bmpSchedb1, 200, 70, 380, 25, 0);
    DraftAreaText(400, 75, "DRAFT ORDER", 6, 2, true, false);
    // Columns of fifteen rows, 30 apart: pick 15 stands at y 520, clear of the buttons at 570, and
    // pick 16 starts the next column at x 400, y 100.
    int x = 200, y = 100;
    for (int i = 1; i <= Teams(); ++i) {
        CTeam team;
        // A damaged draft.dat may hold anything here; only teams of the league count.
        const int number = s.m_order[i - 1] >= 1 && s.m_order[i - 1] <= Teams() ? s.m_order[i - 1] : 0;
        if (number != 0) team.Load(number);
        BlitSurface(g_bmpSchedb1, x, y, 180, 25, 0);
        DraftAreaText(x + 5, y + 3, IntToText(i) + ")", 6, 2, false, false);
        // The offset of 300 keeps team numbers apart from the page's own commands: team 7 sends
        // 307, which opens its team screen. A slot without a valid team sends 300, which DoCommand
        // ignores.
        AddButton(number + 300, Bounded(team.m_city, sizeof team.m_city), x + 40, y + 2, x + 160, y + 23);
        y += 30;
        if (i == 15 || i == 30) {
            y = 100;
            x += 200;
        }
    }
}

// Shows the clubs not yet placed, so the list shrinks with each choice; m_orderCount is the number
// of slots filled, and the prompt names the next one.
void CDraftScreen::DrawCustomOrder() {
    DraftAreaText(150, 10, "Choose Pick " + IntToText(m_orderCount + 1) + " :", 2, 6, true, true);
    int x = 200, y = 100, shown = 0;
    for (int t = 1; t <= Teams(); ++t) {
        if (!m_state->IsTeamFree(t)) continue;
        CTeam team;
        team.Load(t);
        // The id is the bare team number, which overlaps the set-up commands (team 1 and Continue
        // Draft are both 1). Run therefore handles phase 3 before anything reaches DoCommand.
        AddButton(t, Bounded(team.m_city, sizeof team.m_city), x, y + 2, x + 160, y + 24);
        y += 30;
        if (++shown == 15) {
            y = 100;
            x += 200;
        }
    }
}

void CDraftScreen::DrawDrafting() {
    const CDraftState& s = *m_state;
    {
        CTeam team;
        const int slot = s.TeamOnClock();
        // TeamOnClock gives 0 when the order names no usable team; no record is read then.
        if (slot != 0) team.Load(slot);
        DraftAreaText(550, 15,
                      "Round : " + IntToText(ShownRound(s)) + "/" + IntToText(s.m_rounds) + ", Pick : " + IntToText(s.m_pick) +
                          ", Team :" + Bounded(team.m_city, sizeof team.m_city),
                      5, 6, true, true);
    }
    DraftAreaText(150, 10, s.m_rookieDraft ? "Draft Rookie" : "Draft Player", 2, 6, true, true);
    AddButton(201, "Draft Player", 1, 570, 120, 600);
    AddButton(202, "Computer Pick", 120, 570, 230, 600);
    AddButton(203, "Let Computer Finish Draft", 230, 570, 410, 600);
    AddButton(205, "Computer Finish Round", 410, 570, 590, 600);
    AddButton(204, "Draft Log", 590, 570, 700, 600);
    AddButton(206, s.m_rookieDraft ? "Rookies Report" : "Free Agents Report", 250, 540, 500, 565);
    AddButton(ID_BACK, "Back", 700, 570, 800, 600);
    AddButton(10, "Batting Talent", 100, 90, 200, 120);
    AddButton(11, "Batting Ratings", 200, 90, 320, 120);
    AddButton(12, "Pitching Talent", 320, 90, 430, 120);
    AddButton(13, "Pitching Ratings", 430, 90, 550, 120);
    AddButton(14, "General Info", 550, 90, 653, 120);
    AddButton(208, "Reverse Order", 100, 125, 370, 145);
    const int year = g_league ? g_league->m_year : 0;
    // The caption names what a press will bring, not what is shown. In league year 1998 it offers
    // 1998 while the reference stats are up; otherwise it offers real life stats in a replay
    // league, or 1997 in any other.
    CString season;
    if (m_list->m_showReference) season = "Display " + IntToText(year) + " Stats";
    else if (g_league && g_league->m_replayMode) season = "Display Real Life Stats";
    else season = "Display " + IntToText(year - 1) + " Stats";
    AddButton(209, season, 370, 125, 653, 145);
    AddDraftAreaHeaders(m_buttons, m_list->m_mode, false);
    static const char* const kFilters[] = {"All", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // Each id is 500 plus the filter value the list takes, so 502 filters by 2 and 500 shows all.
    // The two arrays run in step, and the loop below counts on 13 entries in each.
    static const int kFilterIds[] = {500, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512, 513};
    int x = 100;
    for (int i = 0; i < 13; ++i) {
        AddButton(kFilterIds[i], kFilters[i], x, 60, x + 40, 80);
        // The filter in force gets a double frame, the second one pixel outside the first.
        if (kFilterIds[i] - 500 == m_filter) {
            g_colorIndex = 9;
            ::DrawFrame(x - 1, 60, x + 39, 80);
            ::DrawFrame(x - 2, 59, x + 40, 81);
        }
        x += 43;
    }
}

void CDraftScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CDraftScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CDraftScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CDraftScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CDraftScreen::ShowPlayer(int playerId) {
    // Player ids count from 1 and the array from 0, so id 1 is element 0; an id outside the array
    // is dropped.
    if (playerId < 1 || playerId > g_allPlayers.GetSize()) return;
    ShowPlayerScreen(g_allPlayers[playerId - 1], nullptr);
    Draw();
}

// Makes the list anew under the current filter. Only the column set (m_mode) is carried over; the
// scroll position and the choice of stats start as the constructor sets them. After a change to
// the pool, BuildDraftPool has to run before this.
void CDraftScreen::RebuildList() {
    const int mode = m_list->m_mode;
    delete m_list;
    m_list = new CPlayerList(100, 150, 700, 567, 10, nullptr, 0, m_filter);
    m_list->m_mode = mode;
}

// Sorts by the stats on show, goes back to the top row and draws only the list and its headers, so
// callers skip the full redraw. Both calls in DoCommand set g_sortDescending first. An id without
// a comparator leaves the rows in their order but is still remembered.
void CDraftScreen::SortByColumn(int id) {
    CPlayerArray::Comparator less = DraftAreaComparator(id, m_list->m_showReference != 0);
    if (less) m_list->m_rows.Sort(less);
    m_list->m_firstRow = 0;
    m_list->Draw();
    RedrawDraftAreaHeaders(m_buttons);
    PresentBackBuffer();
    g_draftSortColumn = id;
}

void CDraftScreen::DoCommand(int command) {
    CDraftState& s = *m_state;
    bool redraw = true;
    switch (command) {
        case 1:
            if (s.m_finished) ShowMessage("The draft is over !", "");
            else m_phase = 2;
            break;
        case 2:
            if (s.m_started) ShowMessage("Draft has already started !", "");
            else s.RandomizeOrder();
            break;
        case 3:
            if (s.m_started) {
                ShowMessage("Draft has already started !", "");
            } else {
                m_orderCount = 0;
                // The old order is kept so that Back can restore it, then cleared to 0, which
                // stands for no team, so that every club is open to choice.
                std::memcpy(m_savedOrder, s.m_order, sizeof m_savedOrder);
                std::memset(s.m_order, 0, sizeof s.m_order);
                m_phase = 3;
            }
            break;
        case 4:
        case 204: ShowReport(LeagueFilePath("NEWS\\draftlog.txt"), "Draft Log"); break;
        case 5:
            if (s.m_rookieDraft) {
                ShowMessage("Not allowed in rookie-draft!", "");
            } else if (AskYesNo("Reset the draft ?", "(Every pick made so far is undone)", FirstFocus::No)) {
                ShowPleaseWait("RESETTING");
                // Every club emptied, every player in the pool and the new
                // draft are one save.
                ChangeLeagueAsOneSave([] { g_league->StartAllPlayersDraft(); });
                // The outcome of the save is not tested: the state is read from its file again
                // either way, then the pool and the list are rebuilt in that order.
                s.Load();
                BuildDraftPool();
                RebuildList();
            }
            break;
        case 6: InputWhole("Enter number of rounds:", "", s.m_rounds); break;
        // This and the draft mode change only in memory here; the next pick's save or the
        // destructor writes them.
        case 7: s.m_careerDraft = !s.m_careerDraft; break;
        case 8: s.m_serpentine = !s.m_serpentine; break;
        case 10: m_list->m_mode = 8; break;
        case 11: m_list->m_mode = 5; break;
        case 12: m_list->m_mode = 9; break;
        case 13: m_list->m_mode = 6; break;
        case 14: m_list->m_mode = 7; break;
        // HandPick tests for a finished draft and rebuilds the list itself, unlike the computer
        // picks below, which need both done here.
        case 201: HandPick(); break;
        case 202:
            if (!s.m_finished) MakePick(true);
            RebuildList();
            break;
        case 203:
            if (!s.m_finished && AskYesNo("Are you sure ?", "(The computer makes every pick left)", FirstFocus::No)) {
                ShowPleaseWait("DRAFTING");
                FinishDraft();
                // Back to the set-up page even when a failed pick stopped FinishDraft early;
                // Continue Draft then takes up the rest.
                m_phase = 1;
            }
            RebuildList();
            break;
        case 205:
            if (!s.m_finished) {
                ShowPleaseWait("DRAFTING");
                FinishRound();
            }
            RebuildList();
            break;
        case 206:
            WritePlayerPoolReport(s.m_rookieDraft ? 1 : 0);
            ShowReport(ShownFilePath("report.txt"), "Free Agents");
            break;
        case 208:
            g_sortDescending = g_sortDescending == 1 ? 0 : 1;
            SortByColumn(g_draftSortColumn);
            redraw = false;
            break;
        // The full redraw that follows also renews the button's caption, which depends on this
        // flag.
        case 209: m_list->m_showReference = !m_list->m_showReference; break;
        default:
            if (command >= 20 && command <= 119) {
                // Columns 20 to 23 start ascending, the others descending: 21 sets 0, 24 sets 1.
                // Reverse Order flips this afterwards.
                g_sortDescending = command <= 23 ? 0 : 1;
                SortByColumn(command);
                redraw = false;
            } else if (command >= 301 && command <= 399) {
                // The club is loaded for the team screen only and freed after it; nothing is saved
                // here.
                m_team = new CTeam;
                m_team->Load(command - 300);
                RunTeamScreen(m_team);
                delete m_team;
                m_team = nullptr;
            } else if (command >= 500 && command <= 519) {
                m_filter = command - 500;
                RebuildList();
            } else {
                redraw = false;
            }
            break;
    }
    // Cleared before the redraw, so that a command left by a screen or box opened above cannot end
    // Run's loop or be carried out again.
    g_pressedCommand = 0;
    if (redraw) Draw();
}

void CDraftScreen::Run() {
    CWaitingScreen waiting("CDraftScreen");
    BuildDraftPool();
    do {
        g_pressedCommand = 0;
        PollMouse();
        // The pool list is shown only while drafting: in the other phases
        // it neither scrolls (it would draw itself over the order) nor
        // answers clicks on rows the user cannot see.
        const bool listShown = m_phase == 2;
        if (MouseButtonDown()) {
            CheckClick();
            // A button takes precedence over a list row: the list sees the click only if no button
            // set a command.
            if (g_pressedCommand == 0 && listShown) {
                const int id = m_list->HandleClick();
                if (id != 0) ShowPlayer(id);
            }
        }
        // Keys are read after the mouse, so Escape replaces a command clicked in the same pass.
        switch (TakeKeyDown()) {
            case VK_RETURN: PressFocused(); break;
            case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
            case VK_LEFT: FocusPrev(); break;
            case VK_RIGHT: FocusNext(); break;
            case VK_UP:
                if (listShown) m_list->ScrollUp();
                break;
            case VK_DOWN:
                if (listShown) m_list->ScrollDown();
                break;
            default: break;
        }
        const int command = g_pressedCommand;
        // In this loop continue jumps to the test at the bottom, which ends the loop only on
        // ID_BACK; with no command it simply polls again.
        if (command == 0) continue;
        if (m_phase == 3) {
            // Only a free team of this league may fill the next slot; Back
            // cancels the choice and gives the order back as it was.
            if (command == ID_BACK) {
                std::memcpy(m_state->m_order, m_savedOrder, sizeof m_savedOrder);
                m_phase = 1;
                // Without this the loop's test would see Back and close the screen instead of
                // returning to the set-up page. Run thus does not end in phase 3, and a
                // half-filled order is not left for the destructor to save.
                g_pressedCommand = 0;
                Draw();
                continue;
            }
            if (command >= 1 && command <= Teams() && m_state->IsTeamFree(command)) {
                m_state->m_order[m_orderCount] = command;
                // The last slot filled ends the choice: with 30 teams the count goes from 29 to 30
                // and the set-up page returns with the new order.
                if (++m_orderCount == Teams()) m_phase = 1;
            }
            g_pressedCommand = 0;
            Draw();
            continue;
        }
        if (command == ID_BACK) {
            if (m_phase == 2) {
                m_phase = 1;
                // From the drafting page Back goes up one level only, so it is cleared; on the
                // set-up page it stays set and the loop ends.
                g_pressedCommand = 0;
                Draw();
            }
            continue;
        }
        DoCommand(command);
    } while (g_pressedCommand != ID_BACK);
    // Back is used up here; left set, it would be read as a fresh command by whatever looks at
    // g_pressedCommand next.
    g_pressedCommand = 0;
}
