// The league screen, its standings views and the league reports chooser.

#include "season/LeagueScreen.h"

#include <memory>

#include "data/League.h"
#include "data/Team.h"
#include "draft/DraftScreen.h"
#include "draft/FreeAgency.h"
#include "leaders/LeagueLeadersScreen.h"
#include "platform/input/InputSource.h"
#include "records/RecordBookScreen.h"
#include "reports/FinancialReports.h"
#include "reports/HtmlExportOptionsScreen.h"
#include "reports/HtmlSite.h"
#include "reports/LeagueTeamReports.h"
#include "reports/ReportFile.h"
#include "reports/Standings.h"
#include "season/Bracket.h"
#include "season/HallOfFameScreen.h"
#include "season/LeagueHistoryScreen.h"
#include "season/ScheduleScreen.h"
#include "team/TradeOffers.h"
#include "season/Standings.h"
#include "team/TeamScreen.h"
#include "ui/ParkBackground.h"
#include "ui/ReportViewer.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/CornerTitle.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// The draft's state is written when its screen is deleted, also when the
// program is closed on it.
void RunDraftScreen() {
    CDraftScreen* screen = new CDraftScreen;
    RunLeavingOnQuit([&] { screen->Run(); }, [&] { delete screen; });
    delete screen;
}

void RunFreeAgentRoundScreen() {
    auto screen = std::make_unique<CFreeAgentRoundScreen>();
    screen->Run();
}

// ID_HTML_CONTINUE when the user chose to export, else 0.
int RunHtmlExportOptionsScreen() {
    CHtmlExportOptionsScreen* screen = new CHtmlExportOptionsScreen;
    const int choice = screen->Run();
    delete screen;
    return choice;
}

const char kExpandedHeader[] =
    "Team                               Total       Pct.   Home    Away   X-Inn   1-Run  vsRHP  vsLHP  Last10 AVG  ERA  Magic";

void DrawHeading(int x, int y, const CString& text) {
    SelectFontIndex(2);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawTextAt(x, y, text);
}

void DrawRight(int x, int y, const CString& text) {
    SetTextAlignment(2);
    DrawShadowText(x, y, text);
}

void DrawExpandedRow(const CTeam* team, int y) {
    BlitSurface(g_bmpSback1, 25, y, 750, 20, 1);
    SelectFontIndex(1);
    SetTextColorIndex(kWhite);
    SetTextAlignment(0);
    DrawShadowText(35, y, FieldText(team->m_city, 50));
    const int values[][2] = {{299, team->m_homeWins},         {321, team->m_homeLosses},   {348, team->m_awayWins},
                             {370, team->m_awayLosses},       {397, team->m_extraInningWins}, {419, team->m_extraInningLosses},
                             {446, team->m_oneRunWins},       {468, team->m_oneRunLosses}, {495, team->m_winsVsRight},
                             {517, team->m_lossesVsRight},    {544, team->m_winsVsLeft},   {566, team->m_lossesVsLeft}};
    DrawRight(195, y, IntToText(team->m_wins));
    DrawRight(222, y, IntToText(team->m_losses));
    DrawRight(272, y, FormatFixed(team->m_winPct, 3));
    for (const auto& v : values) DrawRight(v[0], y, IntToText(v[1]));
    int lastWins = 0, lastLosses = 0;
    for (uint8_t result : team->m_lastResults) {
        if (result == 2) ++lastWins;
        if (result == 1) ++lastLosses;
    }
    DrawRight(593, y, IntToText(lastWins));
    DrawRight(615, y, IntToText(lastLosses));
    DrawRight(655, y, FormatFixed(team->m_battingTotals.m_average, 3));
    DrawRight(695, y, FormatFixed(team->m_pitchingTotals.m_era, 2));
    const int magic = team->m_magicNumber;
    DrawRight(732, y, magic == 1000 ? CString("-") : magic <= 0 ? CString("*") : IntToText(magic));
}

// A replay league plays its one season and has no move to the next: the
// league mode is the way on, said where a career league's "Proceed to Next
// Season" stands.
void DrawReplayOverNote() {
    SelectFontIndex(1);
    SetTextAlignment(6);
    SetTextColorIndex(kWhite);
    DrawTextAt(400, 522, kReplayOverFirstLine);
    DrawTextAt(400, 541, "To go on, set League Mode to CAREER in League Setup.");
}

bool InRow(int mouseX, int mouseY, int left, int right, int y) {
    return mouseX > left && mouseX < right && mouseY > y && mouseY < y + 20;
}

}  // namespace

CLeagueScreen::CLeagueScreen() { Draw(); }

CLeagueScreen::~CLeagueScreen() { m_buttons.DeleteAll(); }

void CLeagueScreen::Draw() {
    BeginOffscreen();
    LoadParkBackground(0);
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = kWhite;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SelectFontIndex(1);
    SetTextAlignment(0);
    SetTextColorIndex(kWhite);
    DrawTextAt(580, 55, "(Click on a team to view the roster)");
    SelectFontIndex(2);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    // A long league name is drawn smaller rather than past the corner's border.
    const CString title = "LEAGUE " + FieldText(g_league->m_name, 25);
    if (TextWidthOf(title) <= kCornerTitleRoom)
        DrawTextAt(150, 0, title);
    else
        DrawCornerTitle(0, title);
    SelectFontIndex(6);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawTextAt(150, 30,
               WeekdayName(g_league->m_weekday) + ", " + IntToText(g_league->m_month) + "/" +
                   IntToText(g_league->m_dayOfMonth) + "/" + IntToText(g_league->m_year));

    m_buttons.DeleteAll();
    if (g_league->m_freeAgencyOpen)
        m_buttons.Add(new CButton(1, 570, 130, 600, 9, 0, "Free Agents Draft"));
    else if (g_league->m_rookieDraftPending)
        m_buttons.Add(new CButton(1, 570, 130, 600, 8, 0, "Rookie Draft"));
    else
        m_buttons.Add(new CButton(1, 570, 130, 600, 1, 0, "Schedule"));
    m_buttons.Add(new CButton(130, 570, 270, 600, 2, 0, "League Leaders"));
    m_buttons.Add(new CButton(270, 570, 400, 600, 3, 0, "News / Reports"));
    m_buttons.Add(new CButton(400, 570, 500, 600, 4, 0, "History"));
    m_buttons.Add(new CButton(500, 570, 600, 600, 5, 0, "Hall of Fame"));
    m_buttons.Add(new CButton(600, 570, 700, 600, 6, 0, "Record Book"));
    m_buttons.Add(new CButton(700, 570, 800, 600, ID_BACK, 0, "Back"));
    if (g_league->m_seasonOver && !g_league->m_replayMode)
        m_buttons.Add(new CButton(300, 525, 500, 560, 7, 0, "Proceed to Next Season"));
    m_buttons.Add(new CButton(350, 10, 450, 40, 10, 0, "Standard"));
    m_buttons.Add(new CButton(451, 10, 550, 40, 11, 0, "Expanded " + FieldText(g_league->m_subLeagues[0].m_abbreviation, 3)));
    if (g_league->m_subLeagueCount == 2)
        m_buttons.Add(
            new CButton(551, 10, 650, 40, 12, 0, "Expanded " + FieldText(g_league->m_subLeagues[1].m_abbreviation, 3)));
    m_buttons.Add(new CButton(651, 10, 750, 40, 13, 0, "Wildcard"));

    DrawStandings();
    if (g_league->m_seasonOver && g_league->m_replayMode) DrawReplayOverNote();
    PresentBackBuffer();
    m_focus = 0;
    m_buttons[0]->ShowFocus();
    ShowMouse();
}

void CLeagueScreen::DrawStandings() {
    // A screen that only shows writes nothing: the places, games behind and
    // magic numbers drawn are ranked in memory. The clubs' records keep them
    // as each day's end stores them.
    LayOutStandings(true, 0, 0);
}

int CLeagueScreen::TeamAtMouse() { return LayOutStandings(false, MouseX(), MouseY()); }

int CLeagueScreen::LayOutStandings(bool draw, int mouseX, int mouseY) {
    const CLeague& league = *g_league;
    if (m_view == 0 && league.m_inPostseason) {
        if (draw) {
            DrawPlayoffBracket(nullptr);
            return 0;
        }
        CBracketHit hit{mouseX, mouseY};
        return DrawPlayoffBracket(&hit);
    }
    const int subLeagues = league.m_subLeagueCount < 2 ? league.m_subLeagueCount : 2;
    int found = 0;
    if (m_view == 0) {
        for (int s = 0; s < subLeagues && !found; ++s) {
            const int x = s == 0 ? 25 : 425;
            const CSubLeague& sub = league.m_subLeagues[s];
            int y = 80;
            if (draw) DrawHeading(x + 175, y, FieldText(sub.m_name, 25));
            bool first = true;
            for (int d = sub.m_divisionCount - 1; d >= 0 && !found; --d) {
                if (d >= 4) continue;
                y += first ? 40 : 30;
                first = false;
                if (draw) DrawHeading(x + 175, y - 10, FieldText(sub.m_divisionNames[d], 25));
                LoadDivisionTeams(g_standingsView, s, d);
                ComputeStandingsView(draw);
                for (int i = 0; i < g_standingsView.GetSize(); ++i) {
                    y += 21;
                    if (draw)
                        DrawStandingsRow(g_standingsView[i], x, y);
                    else if (!found && InRow(mouseX, mouseY, x, x + 250, y))
                        found = g_standingsView[i]->m_number;
                }
                g_standingsView.DeleteAll();
            }
        }
        return found;
    }
    if (m_view == 3) {
        for (int s = 0; s < subLeagues && !found; ++s) {
            const int x = s == 0 ? 25 : 425;
            const CSubLeague& sub = league.m_subLeagues[s];
            if (draw) DrawHeading(x + 175, 80, FieldText(sub.m_name, 25) + " Wildcard");
            int y = 110;
            for (int number = sub.m_firstTeam; number <= sub.m_lastTeam && number > 0; ++number) {
                CTeam* team = new CTeam;
                team->Load(number);
                if (team->m_divisionPosition <= 1)
                    delete team;
                else
                    g_standingsView.Add(team);
            }
            ComputeStandingsView(false);
            for (int i = 0; i < g_standingsView.GetSize(); ++i) {
                y += 21;
                if (draw)
                    DrawStandingsRow(g_standingsView[i], x, y);
                else if (!found && InRow(mouseX, mouseY, x, x + 250, y))
                    found = g_standingsView[i]->m_number;
            }
            g_standingsView.DeleteAll();
        }
        return found;
    }
    // Expanded view of one sub-league.
    const int s = m_view == 2 ? 1 : 0;
    if (s >= subLeagues) return 0;
    const CSubLeague& sub = league.m_subLeagues[s];
    int y = 60;
    if (draw) DrawHeading(400, 60, FieldText(sub.m_name, 25));
    bool first = true;
    for (int d = sub.m_divisionCount - 1; d >= 0 && !found; --d) {
        if (d >= 4) continue;
        y += first ? 40 : 30;
        if (draw) DrawHeading(400, y - 10, FieldText(sub.m_divisionNames[d], 25));
        if (first) {
            if (draw) {
                SelectFontIndex(1);
                SetTextAlignment(0);
                SetTextColorIndex(6);
                DrawTextAt(30, y + 15, kExpandedHeader);
            }
            y += 15;
        }
        first = false;
        LoadDivisionTeams(g_standingsView, s, d);
        ComputeStandingsView(draw);
        for (int i = 0; i < g_standingsView.GetSize(); ++i) {
            y += 21;
            if (draw)
                DrawExpandedRow(g_standingsView[i], y);
            else if (!found && InRow(mouseX, mouseY, 25, 775, y))
                found = g_standingsView[i]->m_number;
        }
        g_standingsView.DeleteAll();
    }
    return found;
}

void CLeagueScreen::Run() {
    WaitMouseRelease();
    CWaitingScreen waiting("CLeagueScreen");
    do {
        g_pressedCommand = 0;
        PollMouse();
        int team = 0;
        if (g_mouseCursor.IsLeftDown()) {
            CheckClick();
            if (g_pressedCommand == 0) {
                team = TeamAtMouse();
                WaitMouseRelease();
            }
        }
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        const int command = g_pressedCommand;
        if (team != 0) {
            ShowTradeOffers(team);
            auto chosen = std::make_unique<CTeam>();
            chosen->Load(team);
            RunTeamScreen(chosen.get());
        } else if (command == 0 || command == ID_BACK) {
            continue;
        } else if (command == 1) {
            m_scheduleScreen = new CLeagueCalendarScreen;
            m_scheduleScreen->Run();
            delete m_scheduleScreen;
            m_scheduleScreen = nullptr;
        } else if (command == 2) {
            CLeagueLeadersScreen* leaders = new CLeagueLeadersScreen;
            leaders->Run();
            delete leaders;
        } else if (command == 3) {
            ShowLeagueReport(this, ChooseLeagueReport());
        } else if (command == 4) {
            RunLeagueHistoryScreen();
        } else if (command == 5) {
            RunHallOfFameScreen();
        } else if (command == 6) {
            RunRecordBookScreen();
        } else if (command == 7) {
            // The move closes the season for good, and the button stands
            // where a report's OK was just clicked: the focus rests on No.
            if (AskYesNo("Proceed to the next season ?", "(This season is closed for good)", FirstFocus::No)) {
                ShowPleaseWait("PROCEEDING TO NEXT YEAR");
                g_league->ProceedToNextYear();
            }
        } else if (command == 8) {
            RunDraftScreen();
        } else if (command == 9) {
            RunFreeAgentRoundScreen();
        } else if (command >= 10 && command <= 19) {
            m_view = command - 10;
        }
        g_pressedCommand = 0;
        Draw();
    } while (g_pressedCommand != ID_BACK);
}

void CLeagueScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CLeagueScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CLeagueScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CLeagueScreen::CheckClick() { CheckClickButtons(m_buttons); }

void EnterLeague() {
    if (!g_league) return;
    if (g_league->m_draftInProgress) {
        RunDraftScreen();
        return;
    }
    CLeagueScreen* screen = new CLeagueScreen;
    screen->Run();
    delete screen;
}

// ---------------------------------------------------------------------------
// League reports

CLeagueReportsScreen::CLeagueReportsScreen() { Draw(); }

CLeagueReportsScreen::~CLeagueReportsScreen() { m_buttons.DeleteAll(); }

void CLeagueReportsScreen::Draw() {
    HideMouse();
    // The box keeps a row at its bottom for its Back button.
    g_colorIndex = 1;
    FillRectangle(300, 170, 500, 210);
    g_colorIndex = 5;
    FillRectangle(300, 210, 500, 485);
    g_colorIndex = kWhite;
    DrawFrame(300, 170, 500, 485);
    SelectFontIndex(3);
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawShadowText(320, 180, "Choose a Report:");
    struct Item {
        int id;
        const char* caption;
        int left, top, right, bottom;
    };
    static const Item kItems[] = {
        {1, "League News", 325, 220, 475, 240},      {2, "Injury News", 325, 245, 475, 265},
        {3, "Trading News", 325, 270, 475, 290},     {4, "League Batting", 325, 295, 475, 315},
        {5, "League Pitching", 325, 320, 475, 340},  {6, "League Fielding", 325, 345, 475, 365},
        {7, "Standings Report", 325, 370, 475, 390}, {8, "Financial Report", 325, 395, 475, 415},
        {9, "MASTER HTML REPORT", 305, 425, 495, 445},
    };
    m_buttons.DeleteAll();
    for (const Item& item : kItems)
        m_buttons.Add(new CButton(item.left, item.top, item.right, item.bottom, item.id, 0, item.caption));
    // The focus on Back: Enter pressed once too often chooses nothing.
    m_buttons.Add(new CButton(360, 455, 440, 478, ID_BACK, 0, "Back"));
    m_focus = m_buttons.GetSize() - 1;
    m_buttons[m_focus]->ShowFocus();
    ShowMouse();
}

int CLeagueReportsScreen::Run() {
    WaitMouseRelease();
    CWaitingScreen waiting("CLeagueReportsScreen");
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        if (g_pressedCommand == ID_BACK) return 0;
        if (g_pressedCommand != 0) return g_pressedCommand;
    }
}

void CLeagueReportsScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CLeagueReportsScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CLeagueReportsScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CLeagueReportsScreen::CheckClick() { CheckClickButtons(m_buttons); }

int ChooseLeagueReport() {
    CLeagueReportsScreen* screen = new CLeagueReportsScreen;
    const int choice = screen->Run();
    delete screen;
    return choice;
}

void ShowLeagueReport(CLeagueScreen*, int choice) {
    struct Report {
        void (*write)();
        const char* file;
        const char* title;
    };
    static const Report kReports[9] = {
        {nullptr, nullptr, nullptr},
        {nullptr, "NEWS\\lnews.txt", "League News"},
        {nullptr, "NEWS\\linj.txt", "League Injuries"},
        {nullptr, "NEWS\\ltrans.txt", "Signings / Trades"},
        {WriteLeagueBattingReport, nullptr, "League Batting"},
        {WriteLeaguePitchingReport, nullptr, "League Pitching"},
        {WriteLeagueFieldingReport, nullptr, "League Fielding"},
        {WriteStandingsReport, nullptr, "League Standings"},
        {WriteLeagueFinancialReport, nullptr, "Team Finances"},
    };
    if (choice >= 1 && choice <= 8) {
        const Report& report = kReports[choice];
        // A written report is shown from the report file; the news from the
        // league's own files.
        if (report.write) report.write();
        CReportViewer* viewer =
            new CReportViewer(report.write ? ReportFilePath() : LeagueFilePath(report.file), report.title);
        viewer->Run();
        delete viewer;
    } else if (choice == 9) {
        if (RunHtmlExportOptionsScreen() == ID_HTML_CONTINUE) {
            if (ExportHtmlSite()) ShowMessage("Export complete !", "The index file is league.htm");
        }
    }
}
