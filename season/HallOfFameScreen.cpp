// The hall of fame and the retired players screens.

#include "season/HallOfFameScreen.h"
#include "season/LeagueHistoryScreen.h"

#include <iterator>

#include "data/League.h"
#include "platform/input/InputSource.h"
#include "playerscreen/PlayerScreen.h"
#include "ui/Comparators.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"
#include "ui/toolkit/PathMessage.h"

int g_retiredLastSortColumn = 20;

namespace {

constexpr int kPaletteWhite = 100;
constexpr int kPlaquesPerPage = 12;
constexpr int kViewBase = 100;
constexpr int kDeleteBase = 100000;

void FinishDraw(CButtonArray& buttons, int& focus) {
    focus = 0;
    if (buttons.GetSize() > 0) buttons[0]->ShowFocus();
    ShowMouse();
}

// The year after his last season of the kind shown; a member who never
// played that kind shows no year.
CString InductionYear(const CPlayer& p) {
    int year = 0;
    if (p.m_isPitcher) {
        for (const CPitchingHistoryRow& row : p.m_pitchingHistory)
            if (row.m_year > year) year = row.m_year;
    } else {
        for (const CBattingHistoryRow& row : p.m_battingHistory)
            if (row.m_year > year) year = row.m_year;
    }
    return year > 0 ? IntToText(year + 1) : CString("-");
}

CString CareerLine(const CPlayer& p) {
    if (p.m_isPitcher)
        return "W : " + IntToText(p.CareerWins()) + ", L : " + IntToText(p.CareerLosses()) + ", SV : " +
               IntToText(p.CareerSaves()) + ", ERA : " + FormatFixed(p.CareerEra(), 2);
    return "AVG : " + FormatFixed(p.CareerAverage(), 3) + ", Hits : " + IntToText(p.CareerHits()) + ", HR : " +
           IntToText(p.CareerHomeRuns());
}

void OpenPlayerScreen(CPlayer* player) {
    // The player belongs to g_retiredPlayers: the player screen knows him as
    // a retired record and writes nothing of him to players.dat.
    CPlayerScreen* screen = new CPlayerScreen(player, nullptr);
    screen->Run();
    delete screen;
}

}  // namespace

// ---------------------------------------------------------------------------
// Hall of fame

CHallOfFameScreen::CHallOfFameScreen() {
    ShowPleaseWait("READING PLAYERS");
    // A damaged file is read as nothing: the screen is empty and writes
    // nothing back over it.
    if (!ReadAllRetiredPlayers()) ShowPathMessage("This file is damaged :", "", LeagueFilePath("retired.dat"));
    CollectMembers();
    m_page = 0;
    Draw();
}

CHallOfFameScreen::~CHallOfFameScreen() {
    m_inducted.RemoveAll();
    // Every retired player as the screens left him (inducted by hand, or
    // taken out) is one save.
    RunAsOneSave(WriteAllRetiredPlayers);
    g_retiredPlayers.DeleteAll();
    m_buttons.DeleteAll();
}

void CHallOfFameScreen::CollectMembers() {
    m_inducted.RemoveAll();
    for (int i = 0; i < g_retiredPlayers.GetSize(); ++i)
        if (g_retiredPlayers[i]->m_inHallOfFame) m_inducted.Add(g_retiredPlayers[i]);
}

void CHallOfFameScreen::Draw() {
    DrawSeasonScreenFrame("TREBANE HALL OF FAME", 10);
    m_buttons.DeleteAll();
    m_buttons.Add(new CButton(1, 570, 200, 600, 1, 0, "Next Page"));
    m_buttons.Add(new CButton(200, 570, 400, 600, 2, 0, "Previous Page"));
    m_buttons.Add(new CButton(400, 570, 700, 600, 3, 0, "View all retired Players"));
    m_buttons.Add(new CButton(700, 570, 800, 600, ID_BACK, 0, "Back"));
    int x = 40;
    int y = 70;
    for (int i = kPlaquesPerPage * m_page; i < kPlaquesPerPage * (m_page + 1) && i < m_inducted.GetSize(); ++i) {
        const CPlayer& p = *m_inducted[i];
        BlitSurface(g_bmpHof, x, y, 230, 110, 0);
        SetTextAlignment(6);
        SetTextColorIndex(kPaletteWhite);
        SelectFontIndex(2);
        DrawTextAt(x + 115, y + 10, p.FirstName() + " " + p.LastName());
        SelectFontIndex(1);
        DrawTextAt(x + 115, y + 40, PositionName(p.m_position));
        SelectFontIndex(8);
        SetTextColorIndex(6);
        DrawTextAt(x + 115, y + 60, CareerLine(p));
        SetTextColorIndex(7);
        DrawTextAt(x + 115, y + 75, "Inducted : " + InductionYear(p));
        m_buttons.Add(new CButton(x + 180, y + 77, x + 224, y + 97, kViewBase + i, 0, "View"));
        m_buttons.Add(new CButton(x + 7, y + 77, x + 56, y + 97, kDeleteBase + i, 0, "Delete"));
        y += 120;
        if (y > 500) {
            y = 70;
            x += 250;
        }
    }
    PresentBackBuffer();
    FinishDraw(m_buttons, m_focusIndex);
}

void CHallOfFameScreen::ViewPlayer(CPlayer* player) {
    OpenPlayerScreen(player);
    Draw();
}

void CHallOfFameScreen::Run() {
    WaitMouseRelease();
    CWaitingScreen waiting("CHallOfFameScreen");
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        switch (TakeKeyDown()) {
        case VK_RETURN: PressFocused(); break;
        case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
        case VK_LEFT: FocusPrev(); break;
        case VK_RIGHT: FocusNext(); break;
        default: break;
        }
        const int command = g_pressedCommand;
        if (command == 1) {
            if (m_inducted.GetSize() > kPlaquesPerPage * (m_page + 1)) ++m_page;
            Draw();
        } else if (command == 2) {
            if (m_page > 0) --m_page;
            Draw();
        } else if (command == 3) {
            CRetiredPlayersScreen* retired = new CRetiredPlayersScreen;
            retired->Run();
            delete retired;
            CollectMembers();
            m_page = 0;
            Draw();
        } else if (command >= kViewBase && command < ID_BACK) {
            const int i = command - kViewBase;
            if (i < m_inducted.GetSize()) ViewPlayer(m_inducted[i]);
        } else if (command >= kDeleteBase) {
            const int i = command - kDeleteBase;
            // The question names the member the click took: a name is
            // easily missed by a row.
            if (i < m_inducted.GetSize() &&
                AskYesNo("Are you sure ?",
                         "(" + m_inducted[i]->FirstName() + " " + m_inducted[i]->LastName() + " leaves the Hall)",
                         FirstFocus::No)) {
                m_inducted[i]->m_inHallOfFame = 0;
                CollectMembers();
                m_page = 0;
            }
            // Esc on the question is its No: it leaves the question, not
            // the hall.
            g_pressedCommand = 0;
            Draw();
        }
    } while (g_pressedCommand != ID_BACK);
}

void CHallOfFameScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CHallOfFameScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CHallOfFameScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CHallOfFameScreen::CheckClick() { CheckClickButtons(m_buttons); }

void RunHallOfFameScreen() {
    // The retired players are written when the screen is deleted, also when
    // the program is closed on it.
    CHallOfFameScreen* screen = new CHallOfFameScreen;
    RunLeavingOnQuit([&] { screen->Run(); }, [&] { delete screen; });
    delete screen;
}

// ---------------------------------------------------------------------------
// Retired players

namespace {

struct CColumn {
    const char* caption;
    int id;
    int width;
};

const CColumn kBattingColumns[] = {{"Pos", 20, 30}, {"Name", 21, 100}, {"Avg", 30, 45}, {"HR", 28, 50},
                                   {"Rbi", 29, 50}, {"H", 31, 50},     {"2B", 32, 50},  {"3B", 33, 40},
                                   {"R", 34, 50},   {"SB", 35, 40},    {"B", 22, 23},   {"T", 23, 23}};
const CColumn kPitchingColumns[] = {{"Pos", 20, 30}, {"Name", 21, 100}, {"Era", 54, 50}, {"W", 51, 50},
                                    {"L", 52, 50},   {"S", 53, 50},     {"IP", 55, 60},  {"BB", 57, 50},
                                    {"K", 58, 50},   {"B", 22, 23},     {"T", 23, 23}};

const char* const kFilterCaptions[14] = {"All", nullptr, "C",  "1B", "2B", "3B", "SS",
                                         "LF",  "CF",    "RF", "DH", "SP", "MR", "CL"};

CPlayerArray::Comparator RetiredComparator(int id) {
    static const struct {
        int id;
        CPlayerArray::Comparator less;
    } kTable[] = {{20, LessByPosition},        {21, LessByLastName},        {22, LessByBats},
                  {23, LessByThrows},          {28, LessByCareerHomeRuns},  {29, LessByCareerRbi},
                  {30, LessByCareerAverage},   {31, LessByCareerHits},      {32, LessByCareerDoubles},
                  {33, LessByCareerTriples},   {34, LessByCareerRuns},      {35, LessByCareerStolenBases},
                  {51, LessByCareerWins},      {52, LessByCareerLosses},    {53, LessByCareerSaves},
                  {54, LessByCareerEra},       {55, LessByCareerInnings},   {57, LessByCareerWalksAllowed},
                  {58, LessByCareerPitchingStrikeouts}};
    for (const auto& entry : kTable)
        if (entry.id == id) return entry.less;
    return nullptr;
}

}  // namespace

CRetiredPlayersScreen::CRetiredPlayersScreen() {
    m_positionFilter = 0;
    CreateList();
    Draw();
}

CRetiredPlayersScreen::~CRetiredPlayersScreen() {
    m_buttons.DeleteAll();
    delete m_list;
}

void CRetiredPlayersScreen::CreateList() {
    const int mode = m_list ? m_list->m_mode : 10;
    delete m_list;
    m_list = new CPlayerList(100, 150, 700, 567, 11, nullptr, 0, m_positionFilter);
    m_list->m_mode = mode;
    m_list->m_showReference = 0;
}

void CRetiredPlayersScreen::Draw() {
    DrawSeasonScreenFrame("Retired Players", 10);
    m_buttons.DeleteAll();
    m_buttons.Add(new CButton(100, 560, 300, 590, 1, 0, "Induct Player to HoF"));
    m_buttons.Add(new CButton(500, 560, 700, 590, ID_BACK, 0, "Back"));
    m_buttons.Add(new CButton(100, 90, 375, 120, 10, 0, "Career Batting Stats"));
    m_buttons.Add(new CButton(375, 90, 653, 120, 11, 0, "Career Pitching Stats"));
    m_buttons.Add(new CButton(100, 125, 653, 145, 8, 0, "Reverse Order"));
    m_list->Draw();
    // The list's picture covers its top edge: the headers go over it.
    int x = 100;
    const bool pitching = m_list->m_mode == 11;
    const CColumn* columns = pitching ? kPitchingColumns : kBattingColumns;
    const int count = pitching ? static_cast<int>(std::size(kPitchingColumns)) : static_cast<int>(std::size(kBattingColumns));
    for (int i = 0; i < count; ++i) {
        m_buttons.Add(new CButton(x, 150, x + columns[i].width, 170, columns[i].id, 0, columns[i].caption));
        x += columns[i].width;
    }
    for (int filter = 0; filter <= 13; ++filter) {
        if (!kFilterCaptions[filter]) continue;
        const int left = 100 + 43 * (filter == 0 ? 0 : filter - 1);
        m_buttons.Add(new CButton(left, 60, left + 40, 80, 300 + filter, 0, kFilterCaptions[filter]));
        if (filter == m_positionFilter) {
            g_colorIndex = 9;
            DrawFrame(left - 1, 59, left + 41, 81);
            DrawFrame(left - 2, 58, left + 42, 82);
        }
    }
    for (int i = 0; i < m_buttons.GetSize(); ++i) m_buttons[i]->Draw();
    PresentBackBuffer();
    FinishDraw(m_buttons, m_focusIndex);
}

void CRetiredPlayersScreen::SortByColumn(int id) {
    if (CPlayerArray::Comparator less = RetiredComparator(id)) m_list->m_rows.Sort(less);
    m_list->m_firstRow = 0;
    m_list->Draw();
    g_retiredLastSortColumn = id;
}

void CRetiredPlayersScreen::ViewPlayer(int id) {
    if (id < 1 || id > g_retiredPlayers.GetSize()) return;
    OpenPlayerScreen(g_retiredPlayers[id - 1]);
    Draw();
}

void CRetiredPlayersScreen::Run() {
    WaitMouseRelease();
    CWaitingScreen waiting("CRetiredPlayersScreen");
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) {
            CheckClick();
            if (g_pressedCommand == 0) {
                const int id = m_list->HandleClick();
                if (id != 0) ViewPlayer(id);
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
        if (command == 1) {
            DrawPromptLine("Select a player from the list.");
            const int id = m_list->PickPlayer();
            if (id >= 1 && id <= g_retiredPlayers.GetSize()) {
                CPlayer* p = g_retiredPlayers[id - 1];
                p->m_inHallOfFame = 1;
                CreateList();
                ShowMessage(p->FirstName() + " " + p->LastName(), "has been inducted to the HoF !");
            }
            Draw();
        } else if (command == 8) {
            g_sortDescending = g_sortDescending == 1 ? 0 : 1;
            SortByColumn(g_retiredLastSortColumn);
        } else if (command == 10 || command == 11) {
            m_list->m_mode = command;
            Draw();
        } else if (command >= 20 && command <= 109) {
            g_sortDescending = command < 24 ? 0 : 1;
            SortByColumn(command);
        } else if (command >= 300 && command <= 319) {
            m_positionFilter = command - 300;
            CreateList();
            Draw();
        }
    } while (g_pressedCommand != ID_BACK);
    g_pressedCommand = 0;
}

void CRetiredPlayersScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CRetiredPlayersScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CRetiredPlayersScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CRetiredPlayersScreen::CheckClick() { CheckClickButtons(m_buttons); }
