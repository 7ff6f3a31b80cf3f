/*
 * Runs the free-agent signing screen, where the user and the computer clubs bid for pool players
 * over five rounds. Run builds the pool, then turns clicks and keys into a number in
 * g_pressedCommand, which DoCommand carries out until Back is pressed. Bids wait in each player's
 * m_freeAgentOffer; NextRound turns them into contracts, saves the league and rebuilds the pool
 * and list. It refuses to run until m_computerOffersMade is set, and clears that flag for the
 * following round. The chosen club's number is kept in m_teamNumber, because m_team is reused for
 * other clubs while signings are booked.
 */
#include <cstdio>
#include <cstring>

#include "data/Globals.h"
#include "data/League.h"
#include "data/News.h"
#include "data/Player.h"
#include "draft/DraftServices.h"
#include "draft/FreeAgency.h"
#include "draft/ScreenCommon.h"
#include "team/TradeOffers.h"
#include "platform/files/File.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "playerscreen/PlayerScreen.h"
#include "reports/PlayerPoolReport.h"
#include "ui/Comparators.h"
#include "ui/OneSave.h"
#include "ui/PlayerListColumns.h"
#include "ui/ReportViewer.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

// The column last sorted by, which Reverse Order sorts again. It starts at 20, the id of the "Pos"
// header, and being global it outlives the screen.
int g_freeAgentSortColumn = 20;

namespace {
CString Bounded(const char* text, size_t size) { return CString(text, static_cast<int>(strnlen(text, size))); }
}  // namespace

CFreeAgentRoundScreen::CFreeAgentRoundScreen() {
    m_teamNumber = 1;
    m_team = new CTeam;
    m_team->Load(1);
    m_filter = 0;
    m_computerOffersMade = 0;
    m_list = new CPlayerList(100, 150, 700, 567, 9, nullptr, 0, 0);
    m_list->m_mode = 1;
    m_list->m_showReference = 1;
    // Comes last because drawing reads the team, the filter and the list set up above.
    Draw();
}

CFreeAgentRoundScreen::~CFreeAgentRoundScreen() {
    m_buttons.DeleteAll();
    delete m_list;
    delete m_team;
}

void CFreeAgentRoundScreen::AddButton(int id, const CString& caption, int left, int top, int right, int bottom) {
    m_buttons.Add(new CButton(left, top, right, bottom, id, 0, caption));
}

// Makes the whole set of buttons anew on each call, since the captions, column headers and filter
// mark depend on the current team, list mode and season choice.
void CFreeAgentRoundScreen::Draw() {
    DrawDraftAreaFrame();
    const bool open = g_league && g_league->m_freeAgencyOpen;
    DraftAreaText(320, 17, open ? "Round : " + IntToText(g_league->m_freeAgencyRound) + "/5" : CString("Finished !"), 5,
                  6, false, true);
    DraftAreaText(150, 10, "Sign Free Agents", 2, 6, true, true);
    m_buttons.DeleteAll();
    AddButton(1, "Make Offer", 1, 570, 100, 600);
    AddButton(6, "Computer Offers", 100, 570, 230, 600);
    AddButton(2, "Finish Round", 230, 570, 330, 600);
    AddButton(3, "Finish All Rounds", 330, 570, 460, 600);
    AddButton(7, "Display Offerings", 460, 570, 600, 600);
    AddButton(4, "Signings Log", 600, 570, 700, 600);
    AddButton(ID_BACK, "Back", 700, 570, 800, 600);
    AddButton(8, "Free Agents Report", 250, 540, 500, 565);
    DraftAreaText(570, 10, Bounded(m_team->m_city, sizeof m_team->m_city), 2, 6, false, true);
    AddButton(5, "Offering Team :", 420, 10, 550, 40);
    AddButton(10, "Batting Stats", 100, 90, 200, 120);
    AddButton(11, "Batting Ratings", 200, 90, 320, 120);
    AddButton(12, "Pitching Stats", 320, 90, 430, 120);
    AddButton(13, "Pitching Ratings", 430, 90, 550, 120);
    AddButton(14, "General Info", 550, 90, 653, 120);
    AddButton(208, "Reverse Order", 100, 125, 370, 145);
    const int year = g_league ? g_league->m_year : 0;
    // The caption names the season a click switches to, not the one on show. In 1998, with the
    // reference season showing, it reads "Display 1998 Stats"; otherwise it offers 1997, or real
    // life in replay mode.
    CString season;
    if (m_list->m_showReference) season = "Display " + IntToText(year) + " Stats";
    else if (g_league && g_league->m_replayMode) season = "Display Real Life Stats";
    else season = "Display " + IntToText(year - 1) + " Stats";
    AddButton(209, season, 370, 125, 653, 145);
    AddDraftAreaHeaders(m_buttons, m_list->m_mode, true);
    static const char* const kFilters[] = {"All", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // An id less 300 is the filter number handed to the list: "All" is 0, "C" is 2 and "CL" is 13.
    // No button has 301, so the ids can't be worked out from the index alone.
    static const int kFilterIds[] = {300, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312, 313};
    int x = 100;
    for (int i = 0; i < 13; ++i) {
        AddButton(kFilterIds[i], kFilters[i], x, 60, x + 40, 80);
        // The active filter gets two nested frames. For "2B", at i = 3, x is 229 and the inner
        // frame starts at 228.
        if (kFilterIds[i] - 300 == m_filter) {
            g_colorIndex = 9;
            DrawFrame(x - 1, 60, x + 39, 80);
            DrawFrame(x - 2, 59, x + 40, 81);
        }
        x += 43;
    }
    for (int i = 0; i < m_buttons.GetSize(); ++i) m_buttons[i]->Draw();
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
    // The list is drawn before the headers because its picture would hide them; only then is the
    // finished page shown.
    m_list->Draw();
    RedrawDraftAreaHeaders(m_buttons);
    PresentBackBuffer();
}

void CFreeAgentRoundScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CFreeAgentRoundScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CFreeAgentRoundScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CFreeAgentRoundScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CFreeAgentRoundScreen::ShowPlayer(int playerId) {
    // Player ids count from 1, so id 1 is g_allPlayers[0]; the test keeps the index within the
    // array.
    if (playerId < 1 || playerId > g_allPlayers.GetSize()) return;
    ShowPlayerScreen(g_allPlayers[playerId - 1], nullptr);
    Draw();
}

// The filter is given to the list's constructor, so a new filter needs a new list. The column mode
// is carried over, but the season choice returns to the reference season.
void CFreeAgentRoundScreen::RebuildList() {
    const int mode = m_list->m_mode;
    delete m_list;
    m_list = new CPlayerList(100, 150, 700, 567, 9, nullptr, 0, m_filter);
    m_list->m_mode = mode;
    m_list->m_showReference = 1;
}

// Callers set g_sortDescending first. An id with no comparator leaves the rows in their order, yet
// the list still returns to its top and the id is remembered.
void CFreeAgentRoundScreen::SortByColumn(int id) {
    CPlayerArray::Comparator less = DraftAreaComparator(id, m_list->m_showReference != 0);
    if (less) m_list->m_rows.Sort(less);
    m_list->m_firstRow = 0;
    m_list->Draw();
    RedrawDraftAreaHeaders(m_buttons);
    PresentBackBuffer();
    g_freeAgentSortColumn = id;
}

void CFreeAgentRoundScreen::NextRound() {
    // Without this check a round could close with only the user's bids in it.
    if (!m_computerOffersMade) {
        ShowMessage("Computer offers not made yet !", "");
        return;
    }
    ShowPleaseWait("NEXT ROUND");
    // A round is one save: the signings, the trades and rosters that follow
    // them, the players and the league's round.
    RunAsOneSave([&] {
        for (int i = 0; i < g_freeAgentPool.GetSize(); ++i) {
            CPlayer& p = *g_freeAgentPool[i];
            // Team 0 means that nobody has bid, so the man stays a free agent for the next round.
            if (p.m_freeAgentOffer.m_team == 0) continue;
            // The offer becomes the contract as it stands, with its salary and years. Its team
            // field names the bidder, which is needed to load the club; the contract's own copy of
            // that field is then set to 0.
            p.m_contract = p.m_freeAgentOffer;
            m_team->Load(p.m_freeAgentOffer.m_team);
            p.m_contract.m_team = 0;
            m_team->AddPlayer(p.m_id);
            p.m_isFreeAgent = 0;
            const CString city = Bounded(m_team->m_city, sizeof m_team->m_city);
            const CString who = PositionAbbrev(p.m_position) + " " + Bounded(p.m_firstName, sizeof p.m_firstName) + " " +
                                Bounded(p.m_lastName, sizeof p.m_lastName) + " has been signed to a contract of";
            const CString terms = "1     $" + FormatThousands(p.m_contract.m_salary) + " per year, for " +
                                  IntToText(p.m_contract.m_years) + " years.";
            g_league->AppendTransactionNews("1   " + city + ": Free agent " + who);
            g_league->AppendTransactionNews(terms);
            m_team->AppendTransactionNews("1     Free agent " + who);
            m_team->AppendTransactionNews(terms);
            // Must come before the next man's Load, which reuses m_team: a club that signs two men
            // in a round has to find the first already on its roster.
            m_team->Save(m_team->m_number);
            LogFreeAgentSigning(*m_team, p);
        }
        // Rounds run from 1 to 5. Closing round 5 makes this 6, which ends free agency and starts
        // the offseason trades.
        g_league->m_freeAgencyRound += 1;
        if (g_league->m_freeAgencyRound > 5) {
            g_league->m_freeAgencyOpen = 0;
            ShowPleaseWait("OFFSEASON TRADES");
            for (int i = 0; i < 300; ++i) RunComputerTrades();
        } else {
            // The round number has already moved on, so closing round 2 writes the heading "Round
            // 3", under which the next signings are logged.
            FILE* file = OpenLeagueFileToAdd(LeagueFilePath("NEWS\\agentlog.txt"));
            if (file) {
                fputs("\n6  Round " + IntToText(g_league->m_freeAgencyRound) + " :\n", file);
                fclose(file);
            }
        }
        // Raised only around the roster pass, and lowered before the league is saved so that the
        // flag isn't left set.
        g_league->m_bulkRosterPass = 1;
        g_league->ManageComputerTeams();
        g_league->m_bulkRosterPass = 0;
        // Players are saved after the trades and the roster pass, so that changes those make to
        // them are included.
        SaveAllPlayers();
        g_league->Save();
    });
    // With the contracts settled, the pool can be rebuilt: signed men drop out because
    // m_isFreeAgent is 0, and the rest lose their old offers. The list is made after it.
    BuildFreeAgentPool();
    RebuildList();
    // Brings back the club the user had chosen, since the signings left the last signing club in
    // m_team.
    m_team->Load(m_teamNumber);
    m_computerOffersMade = 0;
}

// The rounds left are one save.
void CFreeAgentRoundScreen::FinishAllRounds() {
    // Worked out before the loop because NextRound moves the round number. From round 3 it gives
    // 3, for rounds 3, 4 and 5.
    const int rounds = 6 - g_league->m_freeAgencyRound;
    RunAsOneSave([&] {
        for (int i = 0; i < rounds; ++i) {
            // Bids already made for the current round are kept. NextRound clears the flag, so the
            // rounds after it ask for new ones.
            if (!m_computerOffersMade) MakeComputerOffers();
            NextRound();
        }
    });
}

// Carries out one command and repaints the screen afterwards, unless the command did its own
// drawing or wasn't recognised.
void CFreeAgentRoundScreen::DoCommand(int command) {
    const bool open = g_league && g_league->m_freeAgencyOpen;
    bool redraw = true;
    switch (command) {
        case 1:
            if (open) {
                DrawPromptLine("Select a player from the list.");
                const int id = m_list->PickPlayer();
                if (id >= 1 && id <= g_allPlayers.GetSize()) RunNegotiateContractScreen(m_team, g_allPlayers[id - 1], false);
            }
            break;
        case 2:
            if (open) NextRound();
            else ShowMessage("Free agent signings are over !", "");
            break;
        case 3:
            if (open) FinishAllRounds();
            else ShowMessage("Free agent signings are over !", "");
            break;
        case 4: ShowReport(LeagueFilePath("NEWS\\agentlog.txt"), "Signings Log"); break;
        case 5: {
            const int t = ChooseTeam("Choose Team:");
            // A choice outside 1 to the team count leaves the offering team as it was.
            if (t >= 1 && g_league && t <= g_league->m_teamCount) {
                m_teamNumber = t;
                m_team->Load(t);
            }
            break;
        }
        case 6:
            if (m_computerOffersMade) ShowMessage("Computer has already offered !", "");
            else MakeComputerOffers();
            break;
        case 7:
            if (AskYesNo("Are you sure ?", "(This will allow you to 'cheat'.)", FirstFocus::Yes)) {
                WriteOfferingsReport();
                ShowReport(ShownFilePath("creport.txt"), "Best Offers");
            }
            break;
        case 8:
            WritePlayerPoolReport(0);
            ShowReport(ShownFilePath("report.txt"), "Free Agents");
            break;
        // These modes are the numbers AddDraftAreaHeaders switches on, so the Draw that follows
        // gives the list its matching headers.
        case 10: m_list->m_mode = 1; break;
        case 11: m_list->m_mode = 5; break;
        case 12: m_list->m_mode = 3; break;
        case 13: m_list->m_mode = 6; break;
        case 14: m_list->m_mode = 7; break;
        case 208:
            g_sortDescending = g_sortDescending == 1 ? 0 : 1;
            SortByColumn(g_freeAgentSortColumn);
            // SortByColumn has already painted the list and headers, so a full redraw isn't
            // needed.
            redraw = false;
            break;
        case 209: m_list->m_showReference = !m_list->m_showReference; break;
        default:
            if (command >= 20 && command <= 119) {
                // Position, name and the two hand columns (20 to 23) start ascending; the other
                // columns start descending.
                g_sortDescending = command <= 23 ? 0 : 1;
                SortByColumn(command);
                redraw = false;
            } else if (command >= 300 && command <= 319) {
                m_filter = command - 300;
                RebuildList();
            } else {
                redraw = false;
            }
            break;
    }
    // Run tests this same variable to decide whether to leave, so a value left over from a screen
    // or prompt opened above must not reach it.
    g_pressedCommand = 0;
    if (redraw) Draw();
}

void CFreeAgentRoundScreen::Run() {
    CWaitingScreen waiting("CFreeAgentRoundScreen");
    // Clears the members' offers too, so bids not settled by NextRound are gone when the screen is
    // left and opened again.
    BuildFreeAgentPool();
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) {
            CheckClick();
            // The list gets the click only when no button claimed it.
            if (g_pressedCommand == 0) {
                const int id = m_list->HandleClick();
                if (id != 0) ShowPlayer(id);
            }
        }
        switch (TakeKeyDown()) {
            case VK_RETURN: PressFocused(); break;
            case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
            case VK_LEFT: FocusPrev(); break;
            case VK_RIGHT: FocusNext(); break;
            case VK_UP: m_list->ScrollUp(); break;
            case VK_DOWN: m_list->ScrollDown(); break;
            default: break;
        }
        const int command = g_pressedCommand;
        if (command != 0 && command != ID_BACK) DoCommand(command);
    } while (g_pressedCommand != ID_BACK);
    // Back has been dealt with here; leaving it set would let a caller that reads the same
    // variable act on it again.
    g_pressedCommand = 0;
    g_freeAgentPool.RemoveAll();
}
