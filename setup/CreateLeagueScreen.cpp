#include "setup/CreateLeagueScreen.h"

#include <cstring>
#include <memory>

#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "data/Park.h"
#include "platform/crt/Convert.h"
#include "platform/input/InputSource.h"
#include "players/PlayerGeneration.h"
#include "setup/LeagueFolders.h"
#include "replay/Import.h"
#include "setup/HistoricTeams.h"
#include "setup/LeagueLoading.h"
#include "replay/StatsDatabase.h"
#include "season/ScheduleScreen.h"
#include "setup/StructureEditor.h"
#include "setup/TeamRenumbering.h"
#include "team/TeamScreenCommon.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

enum Command {
    kCareer = 1,
    kReplay = 2,
    kCustom = 3,
    kPlayers = 4,
    kRecordBook = 5,
    kStartingYear = 6,
    kContinue = 7,
    kLeagues = 10,
    kDivisions = 11,
    kTeamsLeague1 = 20,  // + division 1..3
    kTeamsLeague2 = 30,
    kHistoric = 40,
};

struct PanelButton {
    const char* caption;
    int left, top, right, bottom;
    int command;
};

const PanelButton kChoiceButtons[] = {
    {"Standard 2000 Career", 100, 260, 350, 310, kCareer},
    {"Standard 1999 Replay", 450, 260, 700, 310, kReplay},
    {"Custom League", 100, 340, 350, 390, kCustom},
    {"Historic League", 450, 340, 700, 390, kHistoric},
    {"Cancel", 350, 500, 450, 520, ID_BACK},
};

const char* const kPlayersChoices[] = {"Real Players", "Fictional Players", "NONE"};

// The real structure by years: leagues, divisions in each league and the
// teams of each division, league A first. In 1900 the National League was
// the one major league: its eight clubs are the whole league.
struct HistoricStructure {
    int firstYear, lastYear;
    int leagues;
    int divisions;
    int teamsA[3];
    int teamsN[3];
};

const HistoricStructure kHistoricStructures[] = {
    {1900, 1900, 1, 1, {8, 0, 0}, {0, 0, 0}},    {1901, 1960, 2, 1, {8, 0, 0}, {8, 0, 0}},
    {1961, 1961, 2, 1, {10, 0, 0}, {8, 0, 0}},   {1962, 1968, 2, 1, {10, 0, 0}, {10, 0, 0}},
    {1969, 1976, 2, 2, {6, 6, 0}, {6, 6, 0}},    {1977, 1992, 2, 2, {7, 7, 0}, {6, 6, 0}},
    {1993, 1993, 2, 2, {7, 7, 0}, {7, 7, 0}},    {1994, 1997, 2, 3, {5, 5, 4}, {5, 5, 4}},
    {1998, 1998, 2, 3, {5, 5, 4}, {5, 6, 5}},
};

// The database's league code of league l of a historic league: "A" and
// "N", or "N" alone for the one league of 1900.
const char* HistoricLeagueCode(int l, int leagueCount) { return leagueCount == 1 || l == 1 ? "N" : "A"; }

constexpr int kCustomOpeningDay = 91;  // April 1
constexpr int kCustomHomePark = CPark::kMinorLeaguePark;
constexpr int kCustomMarket = CTeam::kNewTeamMarket;
constexpr int kCustomFanLoyalty = CTeam::kNewTeamFanLoyalty;

void DrawValue(int x, int y, const CString& text) {
    SetTextAlignment(6);
    SetTextColorIndex(0);
    DrawTextAt(x, y, text);
}

void AddButton(CButtonArray& buttons, int left, int top, int right, int bottom, int command, const CString& caption) {
    buttons.Add(new CButton(left, top, right, bottom, command, 0, caption));
}


// The template's days carry the weekdays of the template's own year; the
// new league's days take those of its year, which the season reset reads
// the opening day's weekday from. The schedule itself is emptied.
void EraseScheduleOfYear(int year) {
    g_league->EraseSchedule();
    CScheduleDay day;
    for (int n = 1; n <= 365; ++n) {
        day = CScheduleDay();
        day.Load(n);
        day.SetYear(year);
        day.Save(n);
    }
}

CLeagueTemplate StandardTemplate(int variant) {
    return {variant == 1 ? "2000" : "1999",
            {"league.dat", "teams.dat", "schedule.dat", "players.dat", "park.dat", "records.dat"}};
}

}  // namespace

CCreateLeagueScreen::CCreateLeagueScreen() { Draw(); }

CCreateLeagueScreen::~CCreateLeagueScreen() { m_buttons.DeleteAll(); }

void CCreateLeagueScreen::Draw() {
    // The same frame and title as the team screens.
    DrawTeamScreenFrame("Create League");

    m_buttons.DeleteAll();
    if (!m_customShown) {
        for (const PanelButton& b : kChoiceButtons) AddButton(m_buttons, b.left, b.top, b.right, b.bottom, b.command, b.caption);
    } else {
        BlitSurface(g_bmpSchedb1, 100, 100, 295, 30, 0);
        AddButton(m_buttons, 105, 105, 350, 125, kLeagues, "Number of Leagues :");
        DrawValue(370, 106, IntToText(m_leagueCount));
        BlitSurface(g_bmpSchedb1, 405, 100, 295, 30, 0);
        AddButton(m_buttons, 410, 105, 655, 125, kDivisions, "Number of Divisions in a League :");
        DrawValue(675, 106, IntToText(m_divisionCount));
        for (int l = 0; l < m_leagueCount; ++l) {
            const int x = l == 0 ? 105 : 410;
            BlitSurface(g_bmpSchedb1, x - 5, 140, 295, 90, 0);
            for (int d = 1; d <= m_divisionCount; ++d) {
                const int y = 145 + 30 * (d - 1);
                AddButton(m_buttons, x, y, x + 245, y + 20, (l == 0 ? kTeamsLeague1 : kTeamsLeague2) + d,
                          "Number of Teams in Division " + IntToText(d) + " :");
                DrawValue(x + 270, y + 2, IntToText(m_teamsPerDivision[l][d - 1]));
            }
        }
        BlitSurface(g_bmpSchedb1, 100, 300, 295, 30, 0);
        AddButton(m_buttons, 105, 305, 280, 325, kPlayers, "Players :");
        DrawValue(340, 306, kPlayersChoices[m_playersChoice]);
        BlitSurface(g_bmpSchedb1, 405, 300, 295, 30, 0);
        AddButton(m_buttons, 410, 305, 580, 325, kRecordBook, "Record Book :");
        DrawValue(650, 306, m_blankRecordBook ? "Blank" : "Real Records");
        BlitSurface(g_bmpSchedb1, 100, 350, 295, 30, 0);
        AddButton(m_buttons, 105, 355, 280, 375, kStartingYear, "League Starting Year :");
        DrawValue(340, 356, IntToText(m_startingYear));
        AddButton(m_buttons, 320, 460, 480, 490, kContinue, "CONTINUE");
        AddButton(m_buttons, 350, 500, 450, 520, ID_BACK, "Cancel");
    }

    PresentBackBuffer();
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
}

void CCreateLeagueScreen::Run() {
    CWaitingScreen waiting("CCreateLeagueScreen");
    WaitMouseRelease();
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        if (g_pressedCommand != 0 && g_pressedCommand != ID_BACK) RunCommand(g_pressedCommand);
    } while (g_pressedCommand != ID_BACK);
}

void CCreateLeagueScreen::RunCommand(int command) {
    bool close = false;
    switch (command) {
    case kCareer:
    case kReplay:
        CreateStandardLeague(command);
        close = true;
        break;
    case kCustom: m_customShown = 1; break;
    case kPlayers: m_playersChoice = (m_playersChoice + 1) % 3; break;
    case kRecordBook: m_blankRecordBook = !m_blankRecordBook; break;
    case kStartingYear: InputWhole("Enter starting year :", "", m_startingYear); break;
    case kContinue:
        if (CheckCustomStructure()) {
            CreateCustomLeague();
            close = true;
        }
        break;
    case kLeagues: m_leagueCount = m_leagueCount % 2 + 1; break;
    case kDivisions: m_divisionCount = m_divisionCount % 3 + 1; break;
    case kTeamsLeague1 + 1:
    case kTeamsLeague1 + 2:
    case kTeamsLeague1 + 3:
    case kTeamsLeague2 + 1:
    case kTeamsLeague2 + 2:
    case kTeamsLeague2 + 3: {
        int teams = 0;
        if (InputWhole("Enter number of teams:", "", teams))
            m_teamsPerDivision[command / 10 - 2][command % 10 - 1] = teams > 10 ? 10 : teams;
        break;
    }
    case kHistoric: {
        // Esc makes no league and keeps the year shown.
        int year = 0;
        if (InputWhole("Enter Year :", "(1900 ... 1998)", year) && year >= 1900 && year <= 1998) {
            m_startingYear = year;
            CreateHistoricLeague();
        }
        close = true;
        break;
    }
    default: return;
    }
    if (close) {
        g_pressedCommand = ID_BACK;
        return;
    }
    g_pressedCommand = 0;
    Draw();
}

int CCreateLeagueScreen::ShownTeamCount() const {
    int total = 0;
    for (int l = 0; l < m_leagueCount; ++l)
        for (int d = 0; d < m_divisionCount; ++d) total += m_teamsPerDivision[l][d];
    return total;
}

bool CCreateLeagueScreen::CheckCustomStructure() {
    bool passed = true;
    for (int l = 0; l < m_leagueCount; ++l) {
        int sum = 0;
        for (int d = 0; d < m_divisionCount; ++d) sum += m_teamsPerDivision[l][d];
        if (sum % 2 != 0) {
            ShowMessage("Each league has to have", "an even number of teams !");
            passed = false;
            break;
        }
    }
    if (ShownTeamCount() > 40) {
        ShowMessage(" Too many teams !", "Max. 40 teams are allowed.");
        passed = false;
    }
    if (!passed) return false;
    // A negative count would be added into the checks but make no teams, and
    // a league of no teams has nothing to play: neither is built.
    for (int l = 0; l < m_leagueCount; ++l)
        for (int d = 0; d < m_divisionCount; ++d)
            if (m_teamsPerDivision[l][d] < 0) {
                ShowMessage("A division cannot have", "a negative number of teams !");
                return false;
            }
    if (ShownTeamCount() == 0) {
        ShowMessage("The league has no teams !", "");
        return false;
    }
    return true;
}

void CCreateLeagueScreen::CreateStandardLeague(int variant) {
    const CString name = AskLeagueName([this] { Draw(); });
    if (name.IsEmpty()) return;
    const CLeagueTemplate source = StandardTemplate(variant);
    if (!CheckTemplate(source)) return;
    const CString folder = name + ".lg";
    // Asked before anything is made (a name taken is refused first): the
    // league is made whole, its name and draft with it, in one change.
    if (!IsLeagueFolderFree(folder, "Could not create folder")) return;
    const bool draft = AskYesNo("Start league with a draft ?", "", FirstFocus::Yes);
    ShowPleaseWait("CREATING LEAGUE");
    MakeLeagueAndSwitch(folder, source, "Could not create folder", [&] {
        return CNewLeagueBuild::SaveAsOne([&] {
            CNewLeagueBuild::ReadPlayers();
            CopyToField(name, g_league->m_name, kLeagueNameWidth);
            if (draft) g_league->StartAllPlayersDraft();
            CNewLeagueBuild::SaveLeagueAndPlayers();
        });
    });
}

void CCreateLeagueScreen::CreateCustomLeague() {
    const CString name = AskLeagueName([this] { Draw(); });
    if (name.IsEmpty()) return;
    const bool realPlayers = m_playersChoice == 0;
    CLeagueTemplate source{"2000", {"league.dat", "schedule.dat"}};
    if (realPlayers) source.files.push_back("players.dat");
    source.files.push_back("park.dat");
    source.files.push_back("teams.dat");
    if (!m_blankRecordBook) source.files.push_back("records.dat");
    if (!CheckTemplate(source)) return;
    const CString folder = name + ".lg";
    // The new league is built whole in its folder, players, draft and pool
    // included, before it is moved in and the switch reads it as start-up
    // reads any league: a stop at any moment leaves it whole or not at all.
    const bool made = MakeLeagueAndSwitch(folder, source, "Could not create folder", [&] {
        ShowPleaseWait("CREATING LEAGUE");
        return CNewLeagueBuild::SaveAsOne([&] {
            g_league->m_financesOn = 0;
            g_league->m_allStarDay = 0;
            CopyToField(name, g_league->m_name, kLeagueNameWidth);
            BuildLeagueStructure(ShownTeamCount(), false);
            EraseScheduleOfYear(g_league->m_year);
            if (m_playersChoice == 1) {
                ShowPleaseWait("GENERATING PLAYERS");
                GenerateLeaguePlayers(g_league->m_teamCount);
            }
            g_league->Save();
            // Every player, the template's or one generated, starts in the
            // pool of the draft of all players. Without players the file
            // holds the count 0.
            CNewLeagueBuild::ReadPlayers();
            if (m_playersChoice != 2) {
                for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_isFreeAgent = 1;
                g_league->StartAllPlayersDraft();
            }
            CNewLeagueBuild::SaveLeagueAndPlayers();
        });
    });
    if (!made) return;
    SayNoGamesToPlay();
}

void CCreateLeagueScreen::SaveNewTeams(int teamCount, bool historic) {
    for (int n = 1; n <= teamCount; ++n) {
        auto team = std::make_unique<CTeam>();
        team->m_number = static_cast<uint8_t>(n);
        const CString city = historic ? HistoricTeamCity(n, m_startingYear) : "Team " + IntToText(n);
        CopyToField(city, team->m_city, sizeof team->m_city);
        CopyToField(historic ? CityAbbreviation(city) : "T" + IntToText(n), team->m_abbreviation, 3);
        team->m_homePark = kCustomHomePark;
        team->m_nextStarter = 1;
        team->m_rotationSize = CTeam::kRotationSlots;
        // A zero market or fan loyalty lies outside what a team record may
        // hold, and the league would be refused as damaged when it is read.
        team->m_market = kCustomMarket;
        team->m_fanLoyalty = kCustomFanLoyalty;
        team->Save(n);
    }
}

void CCreateLeagueScreen::BuildLeagueStructure(int teamCount, bool historic) {
    CLeague& league = *g_league;
    league.m_subLeagueCount = static_cast<int16_t>(m_leagueCount);
    league.m_activeRosterLimit = 25;
    league.m_currentDay = kCustomOpeningDay;
    league.m_openingDay = kCustomOpeningDay;
    league.m_nextGameId = 1;
    league.m_month = 4;
    league.m_dayOfMonth = 1;
    // The year is typed unchecked; the record holds four digits.
    const int year = m_startingYear < 1 ? 1 : (m_startingYear > 9999 ? 9999 : m_startingYear);
    league.m_year = static_cast<int16_t>(year);
    league.m_weekday = static_cast<int16_t>(Weekday(year, 4, 1));
    league.m_replayMode = 0;
    for (CSubLeague& sub : league.m_subLeagues)
        for (int d = 0; d < 3; ++d) memset(sub.m_teamNumbers[d], 0, sizeof sub.m_teamNumbers[d]);
    league.m_teamCount = static_cast<int16_t>(teamCount);

    if (historic)
        CreateHistoricTeams();
    else
        SaveNewTeams(teamCount, false);
    // The template's clubs past the new league's own, whose organisations
    // name players the new league does not have, are not kept; a new league
    // has no all-star teams yet.
    ClearTeamRecordsPast(teamCount, false, false);

    int next = 1;
    for (int l = 0; l < m_leagueCount; ++l) {
        CSubLeague& sub = league.m_subLeagues[l];
        CopyToField("League " + IntToText(l + 1), sub.m_name, sizeof sub.m_name);
        CopyToField(historic ? CString(HistoricLeagueCode(l, m_leagueCount)) : "L" + IntToText(l + 1), sub.m_abbreviation,
                    sizeof sub.m_abbreviation);
        for (int d = 0; d < 3; ++d) CopyToField("Division " + IntToText(d + 1), sub.m_divisionNames[d], 25);
        sub.m_firstTeam = static_cast<uint8_t>(next);
        for (int d = 0; d < m_divisionCount; ++d)
            for (int slot = 0; slot < m_teamsPerDivision[l][d]; ++slot) sub.m_teamNumbers[d][slot] = static_cast<uint8_t>(next++);
        sub.m_lastTeam = static_cast<uint8_t>(next - 1);
        sub.m_divisionCount = static_cast<uint8_t>(m_divisionCount);
    }
    // League A took the designated hitter in 1973.
    if (historic && m_startingYear < 1973) league.m_subLeagues[0].m_useDh = 0;
    league.Save();

    for (int l = 0; l < m_leagueCount; ++l) {
        const CSubLeague& sub = league.m_subLeagues[l];
        for (int n = sub.m_firstTeam; n <= sub.m_lastTeam; ++n) {
            auto team = std::make_unique<CTeam>();
            team->Load(n);
            team->m_subLeague = static_cast<uint8_t>(l);
            TakeTheDhRuleOf(*team, sub);
            team->Save(n);
        }
    }

    SetPlayoffPlan(m_leagueCount, m_divisionCount);
}

void CCreateLeagueScreen::SetHistoricStructure() {
    for (auto& league : m_teamsPerDivision)
        for (int32_t& teams : league) teams = 0;
    for (const HistoricStructure& row : kHistoricStructures) {
        if (m_startingYear < row.firstYear || m_startingYear > row.lastYear) continue;
        m_leagueCount = row.leagues;
        m_divisionCount = row.divisions;
        for (int d = 0; d < 3; ++d) {
            m_teamsPerDivision[0][d] = row.teamsA[d];
            m_teamsPerDivision[1][d] = row.teamsN[d];
        }
        return;
    }
}

std::vector<CImportClub> CCreateLeagueScreen::HistoricClubs() const {
    std::vector<CImportClub> clubs;
    int n = 0;
    for (int l = 0; l < m_leagueCount; ++l)
        for (int d = 0; d < m_divisionCount; ++d)
            for (int t = 0; t < m_teamsPerDivision[l][d]; ++t) {
                const CString city = HistoricTeamCity(++n, m_startingYear);
                clubs.push_back({n, CityAbbreviation(city), HistoricLeagueCode(l, m_leagueCount), city});
            }
    return clubs;
}

void CCreateLeagueScreen::CreateHistoricTeams() {
    SaveNewTeams(g_league->m_teamCount, true);
    MakeHistoricHomeParkNeutral(kCustomHomePark);
}

void CCreateLeagueScreen::CreateHistoricLeague() {
    const CString name = AskLeagueName([this] { Draw(); });
    if (name.IsEmpty()) return;
    const CLeagueTemplate source{"2000", {"league.dat", "schedule.dat", "park.dat", "teams.dat"}};
    if (!CheckTemplate(source)) return;
    const int year = m_startingYear;
    // The database is read before anything of the league is made: one that
    // cannot be read leaves no league behind, and its name free. Without a
    // database (no path given) the league is still made, with its clubs and
    // no players.
    bool unreadable = false;
    const CString database = AskStatsDatabaseFolder(&unreadable);
    if (unreadable) return;
    const bool loaded = !database.IsEmpty();
    if (loaded) {
        ShowPleaseWait("LOADING DATABASE");
        if (!LoadStatsDatabase(database, year)) return;
        // A club without the players for a game would stop the first day
        // it plays: such a league is not made.
        SetHistoricStructure();
        if (!CheckHistoricClubs(year, HistoricClubs())) {
            ClearImportLines();
            return;
        }
    }
    const CString folder = name + ".lg";
    // The clubs and their players are built together in the folder made
    // aside, and moved in with the switch: never clubs without the players.
    const bool made = MakeLeagueAndSwitch(folder, source, "Could not create folder !", [&] {
        ShowPleaseWait("CREATING LEAGUE");
        return CNewLeagueBuild::SaveAsOne([&] {
            g_league->m_financesOn = 0;
            g_league->m_allStarDay = 0;
            CopyToField(name, g_league->m_name, kLeagueNameWidth);
            SetHistoricStructure();
            BuildLeagueStructure(ShownTeamCount(), true);
            EraseScheduleOfYear(g_league->m_year);
            g_league->Save();
            if (loaded) ImportHistoricPlayers(year);
            g_league->RecalculateTotals();
            CNewLeagueBuild::SaveLeagueAndPlayers();
        });
    });
    if (!made) {
        ClearImportLines();
        return;
    }
    SayNoGamesToPlay();
}

void CCreateLeagueScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CCreateLeagueScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CCreateLeagueScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CCreateLeagueScreen::CheckClick() { CheckClickButtons(m_buttons); }

void OpenCreateLeague() {
    auto screen = std::make_unique<CCreateLeagueScreen>();
    screen->Run();
}
