// The schedule editor.

#include "season/ScheduleEditor.h"

#include <cstdio>
#include <functional>

#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "setup/ChooserScreens.h"
#include "platform/crt/Convert.h"
#include "platform/files/File.h"
#include "platform/input/InputSource.h"
#include "season/ScheduleGenerator.h"
#include "season/Standings.h"
#include "ui/OneSave.h"
#include "ui/ReportViewer.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {


// Lets the user page through the days of the schedule, add or delete games, set the opening and
// all-star dates, shift the weekdays and write a report. Run polls for a command, hands it to the
// matching method and then calls Draw, which rebuilds the buttons and the displayed day from the
// saved records. The editing methods load a day, change its slots and save it again, so no edited
// day stays in memory between commands. Changes that also touch the league record go through
// SaveScheduleChange, which stores both together. Days are numbered 1 to 365, and a slot with game
// id 0 is free.
CString MonthDayText(int dayNumber) {
    CScheduleDay day;
    day.Load(dayNumber);
    return MonthName(day.m_month) + ", " + IntToText(day.m_dayOfMonth);
}

CTeam* LoadTeam(int number) {
    CTeam* team = new CTeam;
    team->Load(number);
    return team;
}

// Player ids start at 1 while the array starts at 0. An id outside the array, such as 0 for no
// pitcher, gives null, which PitcherLine shows as a bare "W : " or "L : ".
CPlayer* PlayerById(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

CString PitcherLine(bool won, const CScheduledGame& game) {
    const CPlayer* pitcher = PlayerById(won ? game.m_winningPitcher : game.m_losingPitcher);
    CString text = won ? "W : " : "L : ";
    if (!pitcher) return text;
    return text + FieldText(pitcher->m_firstName, CPlayer::NAME_SIZE).Left(1) + ". " +
           FieldText(pitcher->m_lastName, CPlayer::NAME_SIZE);
}

// "Nickname" at x + 10 or "City" at x + 5; the home side "@ Nickname" or "at City".
void DrawName(int x, int y, const CTeam* team, bool home) {
    const bool nickname = team->m_nickname[0] != 0;
    CString prefix = home ? (nickname ? "@ " : "at ") : "";
    DrawTextAt(x + (nickname ? 10 : 5), y, prefix + TeamShortName(team));
}

// A game needs two different teams of the league: a team playing itself
// would win and never lose. A chooser left with Esc gives no team.
bool TwoTeamsChosen(int home, int visitor) {
    // A home or visitor number of 0, as from a cancelled chooser, fails here without a message;
    // the message is kept for the same team chosen twice.
    const bool inLeague = home >= 1 && home <= g_league->m_teamCount && visitor >= 1 && visitor <= g_league->m_teamCount;
    if (inLeague && home == visitor) ShowMessage("Choose two different teams !", "");
    return inLeague && home != visitor;
}

// True when a game of a day after the given one has its result: the league's
// calendar may not go back before it (an internet league plays ahead).
bool ResultAfter(int dayNumber) { return !g_league->m_internetLeague && HasResultAfter(dayNumber); }

// The first free slot of the day takes the game, with the next game id.
void AddGame(CScheduleDay& day, int home, int visitor) {
    // Works on a day the caller has loaded and must save. Taking an id changes the league record
    // too, so calls belong inside SaveScheduleChange. When no slot is free the day stays as it was
    // and no id is used up.
    for (CScheduledGame& slot : day.m_games) {
        if (slot.m_gameId != 0) continue;
        slot.m_homeTeam = static_cast<uint8_t>(home);
        slot.m_visitorTeam = static_cast<uint8_t>(visitor);
        slot.m_gameId = TakeGameId(*g_league);
        return;
    }
}

// A change of the schedule's days, with the league record that goes with
// them (the next game id, the all-star day, today's weekday), as one save
// (RunAsOneSave, ui/OneSave.h): a program stopped halfway never leaves days
// of two schedules, nor days whose game ids the league gives out again.
bool SaveScheduleChange(const std::function<void()>& change) {
    return RunAsOneSave([&] {
        // The change runs first because it may alter the league record, which is then saved with
        // the days. The result tells the caller whether the save went through.
        change();
        g_league->Save();
    });
}

}  // namespace

CScheduleEditorScreen::CScheduleEditorScreen() {
    CScheduleDay first;
    first.Load(1);
    // Day 1 holds the weekday the year starts on; CycleYearStartWeekday steps on from this value.
    m_yearStartWeekday = first.m_weekday;
    m_displayedDay = g_league->m_currentDay;
    Draw();
}

CScheduleEditorScreen::~CScheduleEditorScreen() { m_buttons.DeleteAll(); }

void CScheduleEditorScreen::Draw() {
    BeginOffscreen();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = kWhite;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SelectFontIndex(2);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawTextAt(150, 10, "SCHEDULE");

    // The buttons are built anew on each draw, since the "Delete" buttons depend on the games of
    // the displayed day. The ids given here are the command numbers that Run switches on.
    m_buttons.DeleteAll();
    m_buttons.Add(new CButton(310, 5, 450, 25, 8, 0, "Starting Date :"));
    SelectFontIndex(1);
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawTextAt(460, 6, MonthDayText(g_league->m_openingDay));
    // The all-star game is played between two sub-leagues, so a league with just one gets no
    // button for it.
    if (g_league->m_subLeagueCount > 1) {
        m_buttons.Add(new CButton(550, 5, 690, 25, 9, 0, "Allstar Date :"));
        SelectFontIndex(1);
        SetTextAlignment(0);
        SetTextColorIndex(6);
        // An all-star day of 0 means that no date is set.
        DrawTextAt(700, 6, g_league->m_allStarDay ? MonthDayText(g_league->m_allStarDay) : CString("Not Scheduled"));
    }
    m_buttons.Add(new CButton(550, 28, 690, 48, 10, 0, "Year starts on :"));
    CScheduleDay first;
    first.Load(1);
    SelectFontIndex(1);
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawTextAt(700, 29, WeekdayName(first.m_weekday));
    struct Bottom {
        int id;
        const char* caption;
        int left, right;
    };
    static const Bottom kBottom[] = {{1, "Next Day", 1, 100},          {2, "Previous Day", 100, 200}, {3, "Add Game", 200, 280},
                                     {4, "Add Series", 280, 360},      {5, "Generate Schedule", 360, 500},
                                     {6, "Clear", 500, 600},           {7, "Report", 600, 700},      {ID_BACK, "Back", 700, 800}};
    for (const Bottom& b : kBottom) m_buttons.Add(new CButton(b.left, 570, b.right, 600, b.id, 0, b.caption));
    // Adds its "Delete" buttons behind the fixed ones, so index 0 remains the "Starting Date :"
    // button that takes the focus below.
    DrawScheduleDay();
    PresentBackBuffer();
    // The focus is an index into a list that was just rebuilt and may now be shorter, so it goes
    // back to the first button.
    m_focus = 0;
    m_buttons[0]->ShowFocus();
    ShowMouse();
}

// Draws onto the surface Draw has prepared and appends to m_buttons, so it has to run after the
// list was cleared and before the back buffer is presented.
void CScheduleEditorScreen::DrawScheduleDay() {
    CScheduleDay day;
    day.Load(m_displayedDay);
    SelectFontIndex(1);
    SetTextAlignment(0);
    SetTextColorIndex(kWhite);
    DrawTextAt(305, 30,
               "Displayed date :  " + WeekdayName(day.m_weekday) + ", " + IntToText(day.m_month) + "/" +
                   IntToText(day.m_dayOfMonth) + "/" + IntToText(day.m_year));
    int x = 50;
    int y = 80;
    bool any = false;
    for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
        const CScheduledGame& game = day.m_games[slot];
        if (game.m_gameId <= 0) continue;
        any = true;
        BlitSurface(g_bmpSchedb1, x, y, 220, 65, 0);
        SetTextAlignment(0);
        // A played game shows runs and pitchers and offers no button; an unplayed one shows the
        // two sides and can be deleted.
        if (game.m_played) {
            CTeam* visitor = LoadTeam(game.m_visitorTeam);
            CTeam* home = LoadTeam(game.m_homeTeam);
            const bool visitorWon = game.m_visitorRuns > game.m_homeRuns;
            SelectFontIndex(9);
            // The winner's name is drawn in color 3 and the loser's in color 2, for either side.
            SetTextColorIndex(visitorWon ? 3 : 2);
            DrawName(x, y, visitor, false);
            SetTextColorIndex(1);
            DrawTextAt(x + 130, y, IntToText(game.m_visitorRuns));
            // The number of innings appears only when the game went past nine.
            if (game.m_innings > 9) DrawTextAt(x + 150, y, "(" + IntToText(game.m_innings) + ")");
            SetTextColorIndex(0);
            // The visitor's row names the winning pitcher if the visitor won, otherwise the losing
            // one; the home row takes the opposite. For a 5 to 3 visitor win the upper row starts
            // with "W : " and the lower with "L : ".
            DrawTextAt(x + 20, y + 13, PitcherLine(visitorWon, game));
            SetTextColorIndex(visitorWon ? 2 : 3);
            DrawName(x, y + 30, home, true);
            SetTextColorIndex(1);
            DrawTextAt(x + 130, y + 30, IntToText(game.m_homeRuns));
            SetTextColorIndex(0);
            DrawTextAt(x + 20, y + 43, PitcherLine(!visitorWon, game));
            delete visitor;
            delete home;
        } else {
            SelectFontIndex(1);
            SetTextColorIndex(0);
            // The all-star slot carries no team numbers, so the names come from the two
            // sub-leagues and no team is loaded.
            if (game.m_gameId == CScheduledGame::kAllStarGameId) {
                DrawTextAt(x + 10, y, FieldText(g_league->m_subLeagues[0].m_name, 25));
                DrawTextAt(x + 5, y + 30, "at " + FieldText(g_league->m_subLeagues[1].m_name, 25));
            } else {
                CTeam* visitor = LoadTeam(game.m_visitorTeam);
                CTeam* home = LoadTeam(game.m_homeTeam);
                // Teams run by a human stand out in color 2.
                SetTextColorIndex(visitor->m_isHuman ? 2 : 0);
                DrawName(x, y, visitor, false);
                SelectFontIndex(1);
                SetTextColorIndex(home->m_isHuman ? 2 : 0);
                DrawName(x, y + 30, home, true);
                delete visitor;
                delete home;
            }
            // The id carries the slot: slot 7 becomes command 1007, and Run subtracts 1000 again
            // before deleting. The offset keeps these ids clear of the fixed buttons.
            m_buttons.Add(new CButton(x + 160, y + 2, x + 215, y + 22, 1000 + slot, 0, "Delete"));
        }
        y += 70;
        // Six slots make a column. After slots 5 and 11 the next column starts at the top, so x
        // goes from 50 to 280 to 510.
        if (slot == 5 || slot == 11) {
            x += 230;
            y = 80;
        }
    }
    if (!any) {
        BlitSurface(g_bmpSchedb1, 300, 280, 200, 40, 0);
        SelectFontIndex(6);
        SetTextAlignment(0);
        SetTextColorIndex(0);
        DrawTextAt(310, 290, "NO SCHEDULED GAMES");
    }
}

void CScheduleEditorScreen::Run() {
    // Waits until the click that opened this screen is released, so that it does not also press a
    // button here.
    WaitMouseRelease();
    CWaitingScreen waiting("CScheduleEditorScreen");
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        const int command = g_pressedCommand;
        // In a do-while loop "continue" jumps to the condition at the end. No command therefore
        // polls again, and ID_BACK leaves the loop without another draw.
        if (command == 0 || command == ID_BACK) continue;
        switch (command) {
        case 1:
            // The displayed day stops at either end of the year and does not wrap around.
            if (m_displayedDay < 365) ++m_displayedDay;
            break;
        case 2:
            if (m_displayedDay > 1) --m_displayedDay;
            break;
        case 3: ChooseGameTeams(); break;
        case 4: AddSeries(); break;
        case 5: {
            CScheduleGenerator* generator = new CScheduleGenerator;
            generator->Run();
            delete generator;
            break;
        }
        case 6:
            if (AskYesNo("Are you sure ?", "(Every game of the schedule is erased)", FirstFocus::No)) {
                ShowPleaseWait("ERASING SCHEDULE");
                // Erasing runs as one save with the league record, so an interrupted run cannot
                // keep half of the old schedule.
                SaveScheduleChange([] { g_league->EraseSchedule(); });
            }
            break;
        case 7: WriteScheduleReport(); break;
        case 8: EnterDate(false); break;
        case 9: EnterDate(true); break;
        case 10: CycleYearStartWeekday(); break;
        default:
            // The range is wider than the slots of a day; DeleteScheduledGame checks the slot
            // itself.
            if (command >= 1000 && command < 3000) DeleteScheduledGame(command - 1000);
            break;
        }
        // Clears what a screen or dialog opened by the command may have left behind. An ID_BACK
        // remaining from there would close the editor as well.
        g_pressedCommand = 0;
        Draw();
    } while (g_pressedCommand != ID_BACK);
}

void CScheduleEditorScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CScheduleEditorScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CScheduleEditorScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CScheduleEditorScreen::CheckClick() { CheckClickButtons(m_buttons); }

// Serves both dates. A day number of 0 stands for an empty answer, which clears the all-star date
// but leaves the starting date alone.
void CScheduleEditorScreen::EnterDate(bool allStar) {
    // Esc keeps the date; Enter alone is no All-Star date, and no day to
    // edit.
    CString answer;
    if (!InputOrEscape("Enter date (MM/DD) :", allStar ? "Hit Enter for no date." : "Example : 04/03", answer)) return;
    int dayNumber = 0;
    if (!answer.IsEmpty()) {
        // Turning the slash into a comma lets CsvField split the answer: "04/03" becomes "04,03,"
        // and gives month 4 and day 3. The range check below then turns down an impossible month
        // or day.
        answer.Replace("/", ",");
        answer += ",";
        const int month = CrtAtoi(CsvField(0, answer));
        const int dayOfMonth = CrtAtoi(CsvField(1, answer));
        if (month < 1 || month > 12 || dayOfMonth < 1 || dayOfMonth > DaysInMonth(month)) {
            ShowMessage("Invalid date !", "");
            return;
        }
        dayNumber = DayOfYear(dayOfMonth, month);
    }
    if (!allStar) {
        if (dayNumber == 0) return;
        // Moving the starting date also moves the current day, so a date with results behind it is
        // refused.
        if (ResultAfter(dayNumber)) {
            ShowMessage("Games have been played after that day !", "");
            return;
        }
        CScheduleDay day;
        day.Load(dayNumber);
        // One record, but a save all the same (an undone one reads the
        // league record again).
        RunAsOneSave([&] {
            // The league keeps its own copy of the current day's weekday, month and day of month.
            // They are set together with the day number so that they agree with the loaded day.
            g_league->m_openingDay = static_cast<int16_t>(dayNumber);
            g_league->m_currentDay = static_cast<int16_t>(dayNumber);
            g_league->m_weekday = static_cast<int16_t>(day.m_weekday);
            g_league->m_month = static_cast<int16_t>(day.m_month);
            g_league->m_dayOfMonth = static_cast<int16_t>(day.m_dayOfMonth);
            g_league->Save();
        });
        return;
    }
    // The all-star game needs a day of its own that is still to come: on a
    // day with other games, or one already past, it would never be played
    // and the season would never end.
    if (dayNumber != 0) {
        CScheduleDay chosen;
        chosen.Load(dayNumber);
        bool otherGames = false;
        // The all-star game itself does not count as another game, so entering its present date
        // again is accepted.
        for (const CScheduledGame& slot : chosen.m_games)
            if (slot.m_gameId != 0 && slot.m_gameId != CScheduledGame::kAllStarGameId) otherGames = true;
        if (otherGames || dayNumber <= g_league->m_currentDay) {
            ShowMessage(otherGames ? "Games are scheduled on that day !" : "That day has passed !", "");
            return;
        }
    }
    SaveScheduleChange([dayNumber] {
        // The old all-star game is removed and its day saved before the new day is loaded. If both
        // are the same day, the load then finds the slot free and the game is not entered twice.
        if (g_league->m_allStarDay >= 1 && g_league->m_allStarDay <= 365) {
            CScheduleDay old;
            old.Load(g_league->m_allStarDay);
            for (CScheduledGame& slot : old.m_games) {
                if (slot.m_gameId != CScheduledGame::kAllStarGameId) continue;
                slot.m_gameId = 0;
                slot.m_homeTeam = slot.m_visitorTeam = 0;
            }
            old.Save(g_league->m_allStarDay);
        }
        g_league->m_allStarDay = dayNumber;
        // This leaves only the lambda. SaveScheduleChange still saves the league, so the cleared
        // date is stored.
        if (dayNumber == 0) return;
        CScheduleDay day;
        day.Load(dayNumber);
        for (CScheduledGame& slot : day.m_games) {
            if (slot.m_gameId != 0) continue;
            // Only the id is set; the team numbers stay 0, and DrawScheduleDay recognizes the game
            // by this id.
            slot.m_gameId = CScheduledGame::kAllStarGameId;
            break;
        }
        day.Save(dayNumber);
    });
}

void CScheduleEditorScreen::ChooseGameTeams() {
    const int visitor = ChooseTeam("Visiting Team :");
    // Leaving the first chooser ends the command at once, while a missing home team is caught by
    // TwoTeamsChosen.
    if (visitor == 0) return;
    const int home = ChooseTeam("Home Team :");
    if (!TwoTeamsChosen(home, visitor)) return;
    // The day is loaded inside the change, so the game goes into the records as they stand at the
    // time of saving.
    SaveScheduleChange([&] {
        CScheduleDay day;
        day.Load(m_displayedDay);
        AddGame(day, home, visitor);
        day.Save(m_displayedDay);
    });
}

void CScheduleEditorScreen::AddSeries() {
    const int visitor = ChooseTeam("Visiting Team :");
    if (visitor == 0) return;
    const int home = ChooseTeam("Home Team :");
    if (!TwoTeamsChosen(home, visitor)) return;
    int games = 0;
    if (!InputWhole("Enter number of games:", GetTeamName(visitor) + " @ " + GetTeamName(home), games)) return;
    // The series ends with the schedule's last day, whatever number was typed.
    SaveScheduleChange([&] {
        // Places one game a day on consecutive days, starting with the displayed one. Five games
        // from day 364 give just two, on days 364 and 365. A count of 0 or less adds none.
        for (int k = 1; k <= games && m_displayedDay + k - 1 <= 365; ++k) {
            const int n = m_displayedDay + k - 1;
            CScheduleDay day;
            day.Load(n);
            AddGame(day, home, visitor);
            day.Save(n);
        }
    });
}

void CScheduleEditorScreen::DeleteScheduledGame(int slot) {
    // Needed because Run passes on any command from 1000 to 2999, which would otherwise index past
    // the day's slots.
    if (slot < 0 || slot >= CScheduleDay::kSlots) return;
    CScheduleDay day;
    day.Load(m_displayedDay);
    CScheduledGame& game = day.m_games[slot];
    // Only unplayed games offer the button; a played one keeps its result.
    if (game.m_gameId != 0 && !game.m_played) {
        // An id of 0 frees the slot for AddGame. The team numbers are cleared with it because the
        // report counts teams without looking at the id.
        game.m_gameId = 0;
        game.m_homeTeam = game.m_visitorTeam = 0;
    }
    RunAsOneSave([&] { day.Save(m_displayedDay); });
}

void CScheduleEditorScreen::CycleYearStartWeekday() {
    ShowPleaseWait("UPDATING");
    ++m_yearStartWeekday;
    // Weekdays run from 1 to 7. After 7 comes 1, and a value out of range also starts again at 1.
    if (m_yearStartWeekday > 7 || m_yearStartWeekday < 1) m_yearStartWeekday = 1;
    const bool saved = SaveScheduleChange([this] {
        int weekday = m_yearStartWeekday;
        for (int n = 1; n <= 365; ++n) {
            CScheduleDay day;
            day.Load(n);
            day.m_weekday = weekday;
            day.Save(n);
            // The league's copy of today's weekday must change along with the day record, or the
            // two would disagree.
            if (n == g_league->m_currentDay) g_league->m_weekday = static_cast<int16_t>(weekday);
            // Steps to the next weekday with a wrap: 3 gives 4, and 7 gives 1.
            weekday = weekday % 7 + 1;
        }
    });
    // A cycle that was not saved leaves the next one to start from the
    // weekday the files hold.
    if (!saved) {
        CScheduleDay first;
        first.Load(1);
        m_yearStartWeekday = first.m_weekday;
    }
}

void CScheduleEditorScreen::WriteScheduleReport() {
    // Counts games per team and per pair over the whole year, writes the result to a text file and
    // opens it in the viewer.
    const int teams = g_league->m_teamCount;
    // Slots store team numbers in one byte, so 256 entries cover each possible index.
    int games[256] = {}, home[256] = {}, away[256] = {};
    // Static because a table of this size, 65536 counters, is large for the stack. It keeps its
    // values between calls, so it is set to zero before counting.
    static int met[256][256];
    for (auto& row : met)
        for (int& v : row) v = 0;
    int total = 0;
    for (int n = 1; n <= 365; ++n) {
        CScheduleDay day;
        day.Load(n);
        for (const CScheduledGame& g : day.m_games) {
            // Free slots and the all-star game have team number 0, so they add to index 0. The
            // loops that print start at team 1 and never show it.
            ++games[g.m_homeTeam];
            ++games[g.m_visitorTeam];
            ++home[g.m_homeTeam];
            ++away[g.m_visitorTeam];
            // Each game is entered in both directions: team 3 hosting team 7 raises met[3][7] and
            // met[7][3], so either team's list shows it.
            ++met[g.m_homeTeam][g.m_visitorTeam];
            ++met[g.m_visitorTeam][g.m_homeTeam];
            // The total checks the id because free slots pass through this loop too.
            if (g.m_gameId > 0) ++total;
        }
    }
    const CString path = ShownFilePath("schedule.txt");
    FILE* file = FileOpen(path, "wt");
    // If the file cannot be opened the command ends here, with no report shown.
    if (!file) return;
    auto line = [file](const CString& text) {
        fputs(text, file);
        fputs("\n", file);
    };
    line("");
    line("6 SCHEDULE REPORT");
    line("");
    line("");
    line("6  Number of total games :");
    line("1     " + IntToText(total));
    line("");
    line("6  Number of scheduled games by team :");
    line("");
    for (int t = 1; t <= teams && t < 256; ++t)
        line("1     " + GetTeamName(t) + " : " + IntToText(games[t]) + " (Home : " + IntToText(home[t]) + ", Away :" +
             IntToText(away[t]) + ") ");
    line("");
    line("");
    for (int t = 1; t <= teams && t < 256; ++t) {
        line("6  " + GetTeamName(t) + " games by opponents:");
        // Opponents a team never meets are left out of its list.
        for (int o = 1; o <= teams && o < 256; ++o)
            if (met[t][o] > 0) line("1     " + GetTeamName(o) + " : " + IntToText(met[t][o]) + " ");
        line("");
    }
    // The file is closed before the viewer gets its path, so that buffered text has been written
    // out by then.
    fclose(file);
    CReportViewer* viewer = new CReportViewer(path, "Schedule Report");
    viewer->Run();
    delete viewer;
}
