/*
 * Runs the main page of one team: five player lists by roster level, a row of buttons that open
 * the team's other screens, and the team's reports. Run turns clicks and keys into a command id in
 * g_pressedCommand, hands it to a sub-screen or to the list code, and then rebuilds, redraws and
 * saves as far as that command calls for. The sub-screens work on the same CTeam object, so the
 * lists here go stale when players move and have to be made again from it. The team is also
 * written on the way out, whether by Back or by a quit from a sub-screen.
 */
#include "team/TeamScreen.h"

#include <memory>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "reports/MinorLeagueReport.h"
#include "ui/OneSave.h"
#include "reports/ReportFile.h"
#include "reports/TeamBattingReport.h"
#include "reports/TeamFieldingReport.h"
#include "reports/TeamPitchingReport.h"
#include "reports/TeamReport.h"
#include "team/DepthChartScreen.h"
#include "team/LineupScreen.h"
#include "team/PitchingStaffScreen.h"
#include "team/TeamChoosers.h"
#include "team/TeamListScreen.h"
#include "ui/Comparators.h"
#include "team/TeamOptionsScreen.h"
#include "team/TeamScreenCommon.h"
#include "team/TeamSubScreens.h"
#include "ui/ParkBackground.h"
#include "ui/PlayerList.h"
#include "ui/PlayerListColumns.h"
#include "ui/ReportViewer.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

struct Place {
    int id;
    const char* caption;
    int left, top, right, bottom;
};
// The order counts: AddButtons puts in the first nine as the bottom row, then the view buttons,
// then the rest. An entry added to the bottom row needs the 9 in both of its loops raised as well.
const Place kCommands[] = {
    {1, "Pitching", 1, 570, 100, 600},         {2, "Lineups", 100, 570, 200, 600},
    {3, "Depth Charts", 200, 570, 300, 600},   {4, "Transactions", 300, 570, 400, 600},
    {5, "News/Reports", 400, 570, 500, 600},   {6, "Schedule", 500, 570, 570, 600},
    {300, "Front Office", 570, 570, 670, 600}, {7, "Setup", 670, 570, 750, 600},
    {ID_BACK, "Back", 750, 570, 800, 600},
    {15, "Active", 400, 60, 450, 80},          {16, "AAA", 450, 60, 500, 80},
    {17, "AA", 500, 60, 550, 80},              {18, "A", 550, 60, 600, 80},
    {19, "All", 600, 60, 653, 80},             {8, "Reverse Order", 100, 125, 370, 145},
};

// The last number of each entry is the list mode, the same five in the same order as kModes in
// HandlePlayerListViewCommand.
const ListViewButton kViews[] = {
    {10, "Batting Stats", 100, 90, 200, 120, 1},    {11, "Batting Ratings", 200, 90, 320, 120, 5},
    {12, "Pitching Stats", 320, 90, 430, 120, 3},   {13, "Pitching Ratings", 430, 90, 550, 120, 6},
    {14, "General Info", 550, 90, 653, 120, 7},
};
constexpr int kViewCount = sizeof(kViews) / sizeof(kViews[0]);
// The list kinds by roster level: active, AAA, AA, A, the whole organisation.
const int kListKinds[CTeamScreen::kLevels] = {0, 1, 2, 3, 5};

// Each report either names a news file or has a writer. ShowTeamReports calls write whenever
// newsStem is null, so an entry without a stem must have one.
struct TeamReport {
    const char* newsStem;  // null: a written report
    void (*write)(CTeam*);
    const char* titleAfterCity;  // null: the fixed title
    const char* fixedTitle;
};
// Indexed by the report number, 1 to 10; the empty entry 0 only fills the place.
const TeamReport kReports[11] = {
    {},
    {"news\\tnews", nullptr, " News", nullptr},
    {"news\\tinj", nullptr, " Injuries", nullptr},
    {"news\\ttrans", nullptr, " Transactions", nullptr},
    {"news\\tdev", nullptr, nullptr, "Player Development"},
    {nullptr, WriteTeamBattingReport, " Batting", nullptr},
    {nullptr, WriteTeamPitchingReport, " Pitching", nullptr},
    {nullptr, WriteTeamFieldingReport, " Fielding", nullptr},
    {nullptr, WriteTeamReport, " Report", nullptr},
    {"news\\this", nullptr, nullptr, "Team History"},
    {nullptr, WriteMinorLeagueReport, nullptr, "Minor Leagues"},
};

// A screen of the team, created on it, run and deleted; the pointer holds it
// meanwhile.
template <class Screen>
void RunOnTeam(Screen*& holder, CTeam* team) {
    // Deleted also when the program is closed on it.
    std::unique_ptr<Screen> screen(new Screen(team));
    // The pointer is on loan: the unique_ptr owns the screen, and the holder is set only while it
    // runs.
    holder = screen.get();
    // Declared after the screen and so destroyed before it: the holder is null again before the
    // screen is deleted, also when an exception leaves Run.
    struct Release {
        Screen*& holder;
        ~Release() { holder = nullptr; }
    } release{holder};
    screen->Run();
}

}  // namespace

void RunTeamScreen(CTeam* team) {
    auto screen = std::make_unique<CTeamScreen>(team);
    screen->Run();
}

CTeamScreen::CTeamScreen(CTeam* team) : m_team(team) {
    m_rosterLevel = 0;
    // The lists are made from the team's working list, so the organisation has to be loaded before
    // they are built.
    m_team->LoadOrganization();
    RebuildPlayerLists();
    LoadParkBackground(m_team->m_homePark);
    Draw();
}

CTeamScreen::~CTeamScreen() {
    m_buttons.DeleteAll();
    for (CPlayerList*& list : m_rosterLists) {
        delete list;
        list = nullptr;
    }
}

void CTeamScreen::RebuildPlayerLists() {
    for (int level = 0; level < kLevels; ++level) {
        // The first call finds null pointers here, which delete accepts. Later calls free the old
        // lists, so a CPlayerList pointer or reference taken before a rebuild must not be used
        // after it.
        delete m_rosterLists[level];
        m_rosterLists[level] = new CPlayerList(100, 150, 700, 567, kListKinds[level], m_team, 0, 0);
    }
}

CString CTeamScreen::RecordLine() const {
    return TeamText(m_team->m_city, sizeof(m_team->m_city)) + " " +
           TeamText(m_team->m_nickname, sizeof(m_team->m_nickname)) + " Record : " + IntToText(m_team->m_wins) +
           "-" + IntToText(m_team->m_losses) + ", " + FormatFixed(m_team->m_winPct, 3) +
           " pct.   Position in Division : " + IntToText(m_team->m_divisionPosition);
}

// The active roster shows the team's own count against the league limit, such as "Active Roster
// (25/26)", with a limit of 0 when no league is loaded. The other levels show the number of rows
// in their list.
CString CTeamScreen::RosterTitle() const {
    const CString rows = IntToText(CurrentList()->m_rows.GetSize());
    switch (m_rosterLevel) {
    case 0: {
        const int limit = g_league ? g_league->m_activeRosterLimit : 0;
        return "Active Roster (" + IntToText(m_team->CountActive()) + "/" + IntToText(limit) + ")";
    }
    case 1: return "AAA " + TeamText(m_team->m_aaaAffiliate, sizeof(m_team->m_aaaAffiliate)) + " Roster (" + rows + ")";
    case 2: return "AA " + TeamText(m_team->m_aaAffiliate, sizeof(m_team->m_aaAffiliate)) + " Roster (" + rows + ")";
    case 3: return "A " + TeamText(m_team->m_aAffiliate, sizeof(m_team->m_aAffiliate)) + " Roster (" + rows + ")";
    default: return "Full Roster (" + rows + ")";
    }
}

void CTeamScreen::AddButtons() {
    // The bottom row and Back, then the views, the levels and Reverse Order.
    for (int i = 0; i < 9; ++i) {
        const Place& p = kCommands[i];
        m_buttons.Add(new CButton(p.left, p.top, p.right, p.bottom, p.id, 0, p.caption));
    }
    AddListViewButtons(m_buttons, kViews, kViewCount);
    for (int i = 9; i < static_cast<int>(sizeof(kCommands) / sizeof(kCommands[0])); ++i) {
        const Place& p = kCommands[i];
        m_buttons.Add(new CButton(p.left, p.top, p.right, p.bottom, p.id, 0, p.caption));
    }
    // The caption depends on the list now shown, so it is made anew with the buttons at each Draw.
    m_buttons.Add(new CButton(370, 125, 653, 145, 9, 0, SeasonToggleCaption(*CurrentList())));
}

void CTeamScreen::Draw() {
    DrawTeamScreenFrame(TeamText(m_team->m_city, sizeof(m_team->m_city)));
    SelectFontIndex(1);
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawShadowText(310, 5, RecordLine());
    SelectFontIndex(6);
    SetTextColorIndex(12);
    DrawShadowText(310, 25, "Controlled by : " + TeamText(m_team->m_manager, sizeof(m_team->m_manager)) + " " +
                                (m_team->m_isHuman ? "(Human)" : "(Computer)"));
    m_buttons.DeleteAll();
    AddButtons();
    g_colorIndex = 4;
    FillRectangle(100, 59, 400, 80);
    SelectFontIndex(1);
    SetTextColorIndex(2);
    SetTextAlignment(6);
    DrawTextAt(250, 60, RosterTitle());
    SetTextAlignment(0);
    AddTeamListHeaders(m_buttons, *CurrentList());

    // The buttons are all new, so the focus goes back to the first one, Pitching; an old index
    // might lie past the end of the new array.
    m_buttons[0]->ShowFocus();
    m_focusIndex = 0;
    ShowMouse();
    CurrentList()->Draw();
    RedrawTeamListHeaders(m_buttons, *CurrentList());
    PresentBackBuffer();
}

// Sorts the shown list only. The comparator depends on the column and on whether the list shows
// its reference figures. The buttons stay as they are, and only the headers are redrawn.
void CTeamScreen::SortByColumn(int id) {
    CPlayerList& list = *CurrentList();
    SortTeamList(list, id, TeamScreenComparator(id, list.m_showReference != 0));
    RedrawTeamListHeaders(m_buttons, list);
}

void CTeamScreen::ShowTeamReports(int report) {
    // Any other number shows nothing, and this also keeps the empty entry 0 from being used, which
    // has neither a stem nor a writer.
    if (report < 1 || report > 10) return;
    const TeamReport& r = kReports[report];
    const CString city = TeamText(m_team->m_city, sizeof(m_team->m_city));
    CString file;
    if (r.newsStem) {
        // The team number completes the stem: report 2 for team 7 is news\tinj7.txt in the
        // league's folder.
        file = g_appFolder + g_leagueFolder + "\\" + r.newsStem + IntToText(m_team->m_number) + ".txt";
    } else {
        r.write(m_team);
        // The writers leave the working list as they used it (some with the
        // active roster alone); the lists made again after the report must
        // hold the whole organisation.
        m_team->LoadOrganization();
        file = ReportFilePath();
    }
    const CString title = r.titleAfterCity ? city + r.titleAfterCity : CString(r.fixedTitle);
    m_reportViewer = new CReportViewer(file, title);
    m_reportViewer->Run();
    delete m_reportViewer;
    m_reportViewer = nullptr;
}

// The page is drawn again only when the player screen returns true.
void CTeamScreen::ShowPlayer(int playerId) {
    if (RunPlayerScreenFor(m_team, playerId)) Draw();
}

void CTeamScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CTeamScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CTeamScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CTeamScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CTeamScreen::Run() {
    // The record number as the screen was opened: an imported team file
    // is written back where it was read, whatever number it carries.
    int number = m_team->m_number;
    // Closed on a sub-screen, the team is written as leaving it would write it.
    RunLeavingOnQuit([&] {
        for (;;) {
            g_pressedCommand = 0;
            PollMouse();
            if (MouseButtonDown()) {
                CheckClick();
                // The list gets the click only if no button took it, so that one click never does
                // two things.
                if (g_pressedCommand == 0) {
                    const int id = CurrentList()->HandleClick();
                    if (id != 0) ShowPlayer(id);
                }
            }
            // Left and right move the button focus while up and down scroll the list, so this
            // screen reads the keys itself and does not leave them to HandleButtonKey.
            switch (TakeKeyDown()) {
            case VK_RETURN: PressFocused(); break;
            case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
            case VK_LEFT: FocusPrev(); break;
            case VK_RIGHT: FocusNext(); break;
            case VK_UP: CurrentList()->ScrollUp(); break;
            case VK_DOWN: CurrentList()->ScrollDown(); break;
            default: break;
            }
            const int command = g_pressedCommand;
            if (command == ID_BACK) break;
            // Runs on each pass but the one that leaves, idle passes included, and before the
            // command is carried out. A quit from within a sub-screen therefore saves under the
            // number the team had before that screen opened.
            number = m_team->m_number;
            // After a sub-screen: the lists made again where it may have moved
            // players, the full redraw, and the team written where it may have
            // changed it. A write that fails reads the team again, and the
            // screen shows it: leaving would otherwise write the team as the
            // failed save held it, a change said undone among it.
            auto after = [&](bool rebuild, bool save) {
                g_pressedCommand = 0;
                if (rebuild) RebuildPlayerLists();
                Draw();
                // The change passed in is empty because the sub-screen has already made its
                // changes on m_team; the call only records and writes them. After a failure the
                // whole team has been read again, so the lists are rebuilt here even when rebuild
                // is false.
                if (save && !ChangeTeamAsOneSave(m_team, [] {})) {
                    RebuildPlayerLists();
                    Draw();
                }
            };
            switch (command) {
            case 0: break;
            case 1:
                RunOnTeam(m_pitchingStaffScreen, m_team);
                after(false, true);
                break;
            case 2:
                RunOnTeam(m_lineupScreen, m_team);
                after(false, true);
                break;
            case 3:
                RunOnTeam(m_depthChartScreen, m_team);
                after(false, true);
                break;
            case 4:
                RunTransactionsScreen(m_team);
                after(true, true);
                break;
            case 5:
                ShowTeamReports(ChooseTeamReport());
                // A report changes nothing to save, but its writer may have used the working list,
                // which ShowTeamReports then loads again; the lists have to follow it.
                after(true, false);
                break;
            case 6:
                RunTeamScheduleScreen(m_team);
                after(false, false);
                break;
            case 7:
                RunOnTeam(m_teamOptionsScreen, m_team);
                // Team options can import a whole team, so the lists are rebuilt as well as the
                // team saved.
                after(true, true);
                break;
            case 300:
                RunFrontOfficeScreen(m_team);
                after(true, true);
                break;
            default:
                if (command >= 15 && command <= 19) {
                    // Ids 15 to 19 become levels 0 to 4, the index into m_rosterLists: 16 gives 1,
                    // the AAA list.
                    m_rosterLevel = command - 15;
                    Draw();
                } else {
                    // What is left belongs to the list: views, order, season and column headers.
                    // The two callbacks let the shared handler sort and redraw through this
                    // screen.
                    HandleListCommand(command, *CurrentList(), kViews, kViewCount, 109,
                                      [this](int id) { SortByColumn(id); }, [this] { Draw(); });
                }
                g_pressedCommand = 0;
                break;
            }
        }
    }, [&] { RunAsOneSave([&] { m_team->Save(number); }); });
    // Cleared so that the caller's loop does not take this screen's Back for its own.
    g_pressedCommand = 0;
}
