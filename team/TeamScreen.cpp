#include "team/TeamScreen.h"

#include "data/Globals.h"
#include "data/League.h"
#include "data/Team.h"
#include "platform/input/Messages.h"
#include "playerscreen/PlayerScreen.h"
#include "reports/MinorLeagueReport.h"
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
const Place kCommands[] = {
    {1, "Pitching", 1, 570, 100, 600},         {2, "Lineups", 100, 570, 200, 600},
    {3, "Depth Charts", 200, 570, 300, 600},   {4, "Transactions", 300, 570, 400, 600},
    {5, "News/Reports", 400, 570, 500, 600},   {6, "Schedule", 500, 570, 570, 600},
    {300, "Front Office", 570, 570, 670, 600}, {7, "Setup", 670, 570, 750, 600},
    {ID_BACK, "Back", 750, 570, 800, 600},     {10, "Batting Stats", 100, 90, 200, 120},
    {11, "Batting Ratings", 200, 90, 320, 120}, {12, "Pitching Stats", 320, 90, 430, 120},
    {13, "Pitching Ratings", 430, 90, 550, 120}, {14, "General Info", 550, 90, 653, 120},
    {15, "Active", 400, 60, 450, 80},          {16, "AAA", 450, 60, 500, 80},
    {17, "AA", 500, 60, 550, 80},              {18, "A", 550, 60, 600, 80},
    {19, "All", 600, 60, 653, 80},             {8, "Reverse Order", 100, 125, 370, 145},
};

// The view each of the buttons 10..14 shows.
const int kViewOfButton[5] = {1, 5, 3, 6, 7};
// The list kinds by roster level: active, AAA, AA, A, the whole organisation.
const int kListKinds[CTeamScreen::kLevels] = {0, 1, 2, 3, 5};

struct TeamReport {
    const char* newsStem;  // null: a written report
    void (*write)(CTeam*);
    const char* titleAfterCity;  // null: the fixed title
    const char* fixedTitle;
};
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

CString FieldText(const char* field, int width) {
    int n = 0;
    while (n < width && field[n] != '\0') ++n;
    return CString(field, n);
}

}  // namespace

void RunTeamScreen(CTeam* team) {
    CTeamScreen* screen = new CTeamScreen(team);
    screen->Run();
    delete screen;
}

CTeamScreen::CTeamScreen(CTeam* team) : m_team(team) {
    m_rosterLevel = 0;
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
        delete m_rosterLists[level];
        m_rosterLists[level] = new CPlayerList(100, 150, 700, 567, kListKinds[level], m_team, 0, 0);
    }
}

CString CTeamScreen::RecordLine() const {
    return FieldText(m_team->m_city, sizeof(m_team->m_city)) + " " +
           FieldText(m_team->m_nickname, sizeof(m_team->m_nickname)) + " Record : " + IntToText(m_team->m_wins) +
           "-" + IntToText(m_team->m_losses) + ", " + FormatFixed(m_team->m_winPct, 3) +
           " pct.   Position in Division : " + IntToText(m_team->m_divisionPosition);
}

CString CTeamScreen::RosterTitle() const {
    const CString rows = IntToText(CurrentList()->m_rows.GetSize());
    switch (m_rosterLevel) {
    case 0: {
        const int limit = g_league ? g_league->m_activeRosterLimit : 0;
        return "Active Roster (" + IntToText(m_team->CountActive()) + "/" + IntToText(limit) + ")";
    }
    case 1: return "AAA " + FieldText(m_team->m_aaaAffiliate, sizeof(m_team->m_aaaAffiliate)) + " Roster (" + rows + ")";
    case 2: return "AA " + FieldText(m_team->m_aaAffiliate, sizeof(m_team->m_aaAffiliate)) + " Roster (" + rows + ")";
    case 3: return "A " + FieldText(m_team->m_aAffiliate, sizeof(m_team->m_aAffiliate)) + " Roster (" + rows + ")";
    default: return "Full Roster (" + rows + ")";
    }
}

void CTeamScreen::AddButtons() {
    for (const Place& p : kCommands)
        m_buttons.Add(new CButton(p.left, p.top, p.right, p.bottom, p.id, 0, p.caption));
    m_buttons.Add(new CButton(370, 125, 653, 145, 9, 0, SeasonToggleCaption(*CurrentList())));
}

void CTeamScreen::Draw() {
    HideMouse();
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SelectFontIndex(1);
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawShadowText(310, 5, RecordLine());
    SelectFontIndex(6);
    SetTextColorIndex(12);
    DrawShadowText(310, 25, "Controlled by : " + FieldText(m_team->m_manager, sizeof(m_team->m_manager)) + " " +
                                (m_team->m_isHuman ? "(Human)" : "(Computer)"));
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(6);
    DrawShadowText(150, 10, FieldText(m_team->m_city, sizeof(m_team->m_city)));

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

    m_buttons[0]->ShowFocus();
    m_focusIndex = 0;
    ShowMouse();
    CurrentList()->Draw();
    RedrawTeamListHeaders(m_buttons, *CurrentList());
    PresentBackBuffer();
}

void CTeamScreen::SortByColumn(int id) {
    CPlayerList& list = *CurrentList();
    SortTeamList(list, id, TeamScreenComparator(id, list.m_showReference != 0));
    RedrawTeamListHeaders(m_buttons, list);
}

void CTeamScreen::ShowTeamReports(int report) {
    if (report < 1 || report > 10) return;
    const TeamReport& r = kReports[report];
    const CString city = FieldText(m_team->m_city, sizeof(m_team->m_city));
    CString file;
    if (r.newsStem) {
        file = g_appFolder + g_leagueFolder + "\\" + r.newsStem + IntToText(m_team->m_number) + ".txt";
    } else {
        r.write(m_team);
        file = ReportFilePath();
    }
    const CString title = r.titleAfterCity ? city + r.titleAfterCity : CString(r.fixedTitle);
    m_reportViewer = new CReportViewer(file, title);
    m_reportViewer->Run();
    delete m_reportViewer;
    m_reportViewer = nullptr;
}

void CTeamScreen::ShowPlayer(int playerId) {
    CPlayer* player = m_team->FindPlayer(playerId);
    if (!player) return;
    CPlayerScreen* screen = new CPlayerScreen(player, m_team);
    screen->Run();
    delete screen;
    Draw();
}

void CTeamScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CTeamScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CTeamScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CTeamScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CTeamScreen::Run() {
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) {
            CheckClick();
            if (g_pressedCommand == 0) {
                const int id = CurrentList()->HandleClick();
                if (id != 0) ShowPlayer(id);
            }
        }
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
        const int number = m_team->m_number;
        switch (command) {
        case 0: break;
        case 1:
            m_pitchingStaffScreen = new CPitchingStaffScreen(m_team);
            m_pitchingStaffScreen->Run();
            delete m_pitchingStaffScreen;
            m_pitchingStaffScreen = nullptr;
            g_pressedCommand = 0;
            Draw();
            m_team->Save(number);
            break;
        case 2:
            m_lineupScreen = new CLineupScreen(m_team);
            m_lineupScreen->Run();
            delete m_lineupScreen;
            m_lineupScreen = nullptr;
            g_pressedCommand = 0;
            Draw();
            m_team->Save(number);
            break;
        case 3:
            m_depthChartScreen = new CDepthChartScreen(m_team);
            m_depthChartScreen->Run();
            delete m_depthChartScreen;
            m_depthChartScreen = nullptr;
            g_pressedCommand = 0;
            Draw();
            m_team->Save(number);
            break;
        case 4:
            RunTransactionsScreen(m_team);
            g_pressedCommand = 0;
            RebuildPlayerLists();
            Draw();
            m_team->Save(number);
            break;
        case 5:
            ShowTeamReports(ChooseTeamReport());
            g_pressedCommand = 0;
            RebuildPlayerLists();
            Draw();
            break;
        case 6:
            RunTeamScheduleScreen(m_team);
            g_pressedCommand = 0;
            Draw();
            break;
        case 7:
            m_teamOptionsScreen = new CTeamOptionsScreen(m_team);
            m_teamOptionsScreen->Run();
            delete m_teamOptionsScreen;
            m_teamOptionsScreen = nullptr;
            g_pressedCommand = 0;
            RebuildPlayerLists();
            Draw();
            m_team->Save(number);
            break;
        case 300:
            RunFrontOfficeScreen(m_team);
            g_pressedCommand = 0;
            RebuildPlayerLists();
            Draw();
            m_team->Save(number);
            break;
        case 8:
            FlipSortDirection();
            SortByColumn(g_lastSortColumn);
            g_pressedCommand = 0;
            break;
        case 9:
            TogglePlayerListSeason(*CurrentList());
            Draw();
            break;
        default:
            if (command >= 10 && command <= 14) {
                CurrentList()->m_mode = kViewOfButton[command - 10];
                g_pressedCommand = 0;
                Draw();
            } else if (command >= 15 && command <= 19) {
                m_rosterLevel = command - 15;
                Draw();
                g_pressedCommand = 0;
            } else if (command >= 20 && command <= 109) {
                SetSortDirectionForColumn(command);
                SortByColumn(command);
                g_pressedCommand = 0;
            }
            break;
        }
    }
    g_pressedCommand = 0;
}
