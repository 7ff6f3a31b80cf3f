// The SCHEDULE screen: drawing one day and the screen's loop.

#include "season/ScheduleScreen.h"

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "exchange/GameImport.h"
#include "gamescreen/BoxScoreViewer.h"
#include "platform/input/InputSource.h"
#include "season/SimulationOptionsScreen.h"
#include "season/Standings.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// The Import button of game id g carries this + g: above ID_BACK and every
// other command, for any game id a league can have.
constexpr int kImportCommand = 100000;


CString DateText(int weekday, int month, int day, int year) {
    return WeekdayName(weekday) + ", " + IntToText(month) + "/" + IntToText(day) + "/" + IntToText(year);
}

// The caller owns the returned team and must delete it; DrawDay does so at the end of each card.
CTeam* LoadTeam(int number) {
    CTeam* team = new CTeam;
    team->Load(number);
    return team;
}

// Player ids start at 1 while g_allPlayers starts at 0, so id 1 is entry 0. Id 0 or one past the
// end gives nullptr, which callers must check; the player stays in g_allPlayers and is not the
// caller's to delete.
CPlayer* PlayerById(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

// The texts of a card end this far right of its left edge, before the
// buttons at 160: a long last name is cut short to fit.
constexpr int kCardTextEnd = 156;

// "W : J. Smith" for the side's pitcher of record, at most width pixels in
// the current font.
CString PitcherOfRecord(bool won, const CScheduledGame& game, int width) {
    // DrawDay calls this once per side with opposite values of won: for a visitor who loses 3 to 5
    // the upper line reads m_losingPitcher after "L : ", the lower one m_winningPitcher after "W :
    // ".
    const CPlayer* pitcher = PlayerById(won ? game.m_winningPitcher : game.m_losingPitcher);
    CString text = won ? "W : " : "L : ";
    // A game without a known pitcher of record keeps the bare label.
    if (!pitcher) return text;
    return FitText(text + FieldText(pitcher->m_firstName, CPlayer::NAME_SIZE).Left(1) + ". ",
                   FieldText(pitcher->m_lastName, CPlayer::NAME_SIZE), "", width);
}

// The name of a team on a card, at x + 10 for a nickname and x + 5 for a city.
void DrawCardName(int x, int y, const CTeam* team, const char* prefix) {
    const bool nickname = team->m_nickname[0] != 0;
    DrawTextAt(x + (nickname ? 10 : 5), y, CString(prefix) + TeamShortName(team));
}

// The probable starter: the pitcher at the next rotation place, when he is on
// the active roster.
void DrawProbableStarter(int x, int y, CTeam* team) {
    // m_nextStarter counts from 1, hence the place - 1 below. The range check must come before
    // that index; a place outside the staff draws nothing.
    const int place = team->m_nextStarter;
    if (place < 1 || place > CTeam::kStaffSlots) return;
    // FindPlayer searches the loaded roster, so the load has to come first. The pitcher is still
    // read after RemoveAll has emptied the list, so that call must not be exchanged for one that
    // also deletes the players.
    team->LoadActiveRoster();
    const CPlayer* pitcher = team->FindPlayer(team->m_pitchingStaff[place - 1]);
    team->m_roster.RemoveAll();
    if (!pitcher) return;
    const auto& season = pitcher->m_seasonPitching;
    SelectFontIndex(8);
    SetTextColorIndex(1);
    // A zero m_throws becomes a space, so that no null character gets into the text. The initial
    // and the record in brackets are fixed parts around the last name. The width is 156 - 10 = 146
    // because the text starts at x + 10, which leaves four pixels before the buttons at x + 160.
    const CString text = FitText(CString(pitcher->m_throws ? pitcher->m_throws : ' ') + " " +
                                     FieldText(pitcher->m_firstName, CPlayer::NAME_SIZE).Left(1) + ".",
                                 FieldText(pitcher->m_lastName, CPlayer::NAME_SIZE),
                                 " (" + IntToText(season.m_wins) + "-" + IntToText(season.m_losses) + ", " +
                                     FormatFixed(season.m_era, 2) + ")",
                                 kCardTextEnd - 10);
    DrawTextAt(x + 10, y, text);
}

}  // namespace

void SayNoGamesToPlay() { ShowMessage(kNoGamesFirstLine, kNoGamesSecondLine); }

// The shown day must be set before Draw, because DrawDay loads the day from it. It starts at the
// league's current day and then moves on its own as the user pages.
CLeagueCalendarScreen::CLeagueCalendarScreen() {
    m_shownDay = g_league->m_currentDay;
    m_interrupt = 0;
    Draw();
}

CLeagueCalendarScreen::~CLeagueCalendarScreen() { m_buttons.DeleteAll(); }

// Builds the whole screen anew, buttons included, so any pointer or index into m_buttons from
// before the call is stale. The frame is put together offscreen and presented once; the focus is
// shown after that, on the first button.
void CLeagueCalendarScreen::Draw() {
    BeginOffscreen();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 1000);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = kWhite;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SelectFontIndex(2);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawShadowText(150, 10, "SCHEDULE");
    DrawShadowText(530, 0,
                   "Current date :  " + DateText(g_league->m_weekday, g_league->m_month, g_league->m_dayOfMonth, g_league->m_year));

    m_buttons.DeleteAll();
    struct Bottom {
        const char* caption;
        int id, left, right;
    };
    const Bottom bottom[] = {{"Next Day", 1, 1, 120},    {"Previous Day", 2, 120, 240}, {"Sim Day", 3, 240, 320},
                             {"Sim Week", 4, 320, 400},  {"Sim Month", 5, 400, 480},
                             {g_league->m_inPostseason ? "Sim Postseason" : "Sim Season", 6, 480, 600},
                             {"Options", 7, 600, 700},   {"Back", ID_BACK, 700, 800}};
    // The bottom bar goes in before DrawDay adds the buttons of the cards, so its eight buttons
    // keep the indexes 0 to 7 on any day. Run relies on this when it puts the focus back after a
    // redraw.
    for (const Bottom& b : bottom) m_buttons.Add(new CButton(b.left, 570, b.right, 600, b.id, 0, b.caption));

    DrawDay();
    PresentBackBuffer();
    m_focusIndex = 0;
    m_buttons[0]->ShowFocus();
    ShowMouse();
}

// Draws a card for each game of m_shownDay and appends its buttons to m_buttons, so Draw must have
// emptied and refilled that array first. A button's id carries both the action and its target: Run
// takes the action from the range and subtracts the base to get the slot or game id.
void CLeagueCalendarScreen::DrawDay() {
    CScheduleDay* day = new CScheduleDay;
    day->Load(m_shownDay);
    SelectFontIndex(1);
    SetTextAlignment(6);
    SetTextColorIndex(kWhite);
    DrawShadowText(530, 30, "Displayed date :  " + DateText(day->m_weekday, day->m_month, day->m_dayOfMonth, day->m_year));
    const bool currentDay = day->m_dayNumber == g_league->m_currentDay;
    int x = 50;
    int y = 80;
    bool anyGame = false;
    for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
        const CScheduledGame& game = day->m_games[slot];
        // Id 0 marks a free slot, the same test by which AddGameToDay finds room for a game.
        if (game.m_gameId <= 0) continue;
        anyGame = true;
        BlitSurface(g_bmpSchedb1, x, y, 220, 65, 0);
        SetTextAlignment(0);
        if (game.m_played) {
            CTeam* visitor = LoadTeam(game.m_visitorTeam);
            CTeam* home = LoadTeam(game.m_homeTeam);
            const bool visitorWon = game.m_visitorRuns > game.m_homeRuns;
            SelectFontIndex(9);
            // The winner's name is drawn in colour 3 and the loser's in colour 2; the home side
            // below uses the reverse test.
            SetTextColorIndex(visitorWon ? 3 : 2);
            DrawCardName(x, y, visitor, "");
            SetTextColorIndex(1);
            DrawTextAt(x + 130, y, IntToText(game.m_visitorRuns));
            // Innings are shown only for a game that went past nine, so eleven innings add "(11)"
            // after the visitor's runs.
            if (game.m_innings > 9) DrawTextAt(x + 150, y, "(" + IntToText(game.m_innings) + ")");
            SetTextColorIndex(0);
            DrawTextAt(x + 20, y + 13, PitcherOfRecord(visitorWon, game, kCardTextEnd - 20));
            SetTextColorIndex(visitorWon ? 2 : 3);
            DrawCardName(x, y + 30, home, "at ");
            SetTextColorIndex(1);
            DrawTextAt(x + 130, y + 30, IntToText(game.m_homeRuns));
            SetTextColorIndex(0);
            DrawTextAt(x + 20, y + 43, PitcherOfRecord(!visitorWon, game, kCardTextEnd - 20));
            // Log and Box carry the game id, not the slot: game 120 gives 30120 and 8120. Run
            // reads Box commands from 8000 to 14999 and Log commands from 30000 to 39999, so a new
            // command must stay out of these ranges.
            m_buttons.Add(new CButton(x + 160, y + 23, x + 215, y + 42, 30000 + game.m_gameId, 0, "Log"));
            m_buttons.Add(new CButton(x + 160, y + 43, x + 215, y + 62, 8000 + game.m_gameId, 0, "Box"));
            delete visitor;
            delete home;
        } else if (game.m_gameId == CScheduledGame::kAllStarGameId) {
            // WriteSeason sets only the id of an all-star game, not its teams, so the card names
            // the two sub-leagues instead, the second as host. It writes such a game only for a
            // league of exactly two sub-leagues, which makes both entries valid here.
            SelectFontIndex(1);
            SetTextColorIndex(0);
            DrawTextAt(x + 10, y, FieldText(g_league->m_subLeagues[0].m_name, 25));
            DrawTextAt(x + 5, y + 30, "at " + FieldText(g_league->m_subLeagues[1].m_name, 25));
            if (currentDay) {
                // Play and Sim carry the slot within the day, not the game id: slot 2 gives 1002
                // and 3002, and Run passes 2 to PlayGame.
                m_buttons.Add(new CButton(x + 160, y + 2, x + 215, y + 22, 1000 + slot, 0, "Play"));
                m_buttons.Add(new CButton(x + 160, y + 23, x + 215, y + 42, 3000 + slot, 0, "Sim"));
            }
        } else {
            CTeam* visitor = LoadTeam(game.m_visitorTeam);
            CTeam* home = LoadTeam(game.m_homeTeam);
            SelectFontIndex(1);
            SetTextColorIndex(visitor->m_isHuman ? 2 : 0);
            DrawCardName(x, y, visitor, "");
            SelectFontIndex(1);
            SetTextColorIndex(home->m_isHuman ? 2 : 0);
            DrawCardName(x, y + 30, home, "at ");
            // m_nextStarter is the team's place in the rotation as it stands now, so a starter is
            // named only on the current day.
            if (m_shownDay == g_league->m_currentDay) {
                DrawProbableStarter(x, y + 15, visitor);
                DrawProbableStarter(x, y + 45, home);
            }
            // An internet league may play or simulate a game on a day other than the current one;
            // other leagues get these buttons on the current day only.
            if (currentDay || g_league->m_internetLeague) {
                m_buttons.Add(new CButton(x + 160, y + 2, x + 215, y + 22, 1000 + slot, 0, "Play"));
                m_buttons.Add(new CButton(x + 160, y + 23, x + 215, y + 42, 3000 + slot, 0, "Sim"));
                // Import ids lie above every other command of the screen, so
                // that no game id of the league can make them collide. A game
                // another copy played ahead of its day comes in ahead of it
                // as well: a later file of its clubs may count it.
                if (g_league->m_internetLeague && m_shownDay >= g_league->m_currentDay)
                    m_buttons.Add(new CButton(x + 160, y + 43, x + 215, y + 62, kImportCommand + game.m_gameId, 0, "Import"));
            }
            delete visitor;
            delete home;
        }
        y += 70;
        // Six cards make a column. With the slots filled from 0 on, slot 0 is at 50, 80, slot 5 at
        // 50, 430, slot 6 at 280, 80 and slot 12 at 510, 80.
        if (slot == 5 || slot == 11) {
            x += 230;
            y = 80;
        }
    }
    if (!anyGame) {
        BlitSurface(g_bmpSchedb1, 300, 280, 200, 40, 0);
        SelectFontIndex(6);
        SetTextAlignment(0);
        SetTextColorIndex(0);
        DrawTextAt(310, 290, "NO SCHEDULED GAMES");
    } else if (m_shownDay == g_league->m_currentDay && g_league->m_internetLeague) {
        m_buttons.Add(new CButton(1, 540, 120, 565, 8, 0, "Import All"));
    }
    delete day;
}

// Each pass takes at most one command, carries it out and redraws the screen. The order of the
// branches matters: the two checks for a finished season and for a schedule without games left
// stand before the simulation commands 3 to 6 and so keep them from running.
void CLeagueCalendarScreen::Run() {
    WaitMouseRelease();
    CWaitingScreen waiting("CLeagueCalendarScreen");
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focusIndex);
        // The command is copied because g_pressedCommand is shared by all screens, and a screen
        // opened below may change it before this one is done.
        const int command = g_pressedCommand;
        // In a do loop, continue goes to the condition at the bottom: 0 polls again without a
        // redraw, ID_BACK ends the loop.
        if (command == 0 || command == ID_BACK) continue;
        if (command == 1) {
            // The shown day stays within 1 to 365, the days a schedule holds; at either end the
            // button only redraws the same day.
            if (m_shownDay < 365) ++m_shownDay;
        } else if (command == 2) {
            if (m_shownDay > 1) --m_shownDay;
        } else if (command >= 3 && command <= 6 && g_league->m_seasonOver) {
            // A season that is over has no day left to simulate: the way on
            // is the next season, or for a replayed one the league mode.
            if (g_league->m_replayMode)
                ShowMessage(kReplayOverFirstLine, kReplayOverSecondLine);
            else
                ShowMessage(kSeasonOverFirstLine, kSeasonOverSecondLine);
        } else if (command >= 3 && command <= 6 && !g_league->m_seasonOver && !AnyGameLeftToPlay()) {
            // A league whose schedule has not been made would only run the
            // calendar through empty days.
            SayNoGamesToPlay();
        } else if (command == 3) {
            if (m_shownDay == g_league->m_currentDay) {
                DrawSimulationProgress();
                SimulateDay();
                m_shownDay = g_league->m_currentDay;  // a day played through moves on with the date
            } else {
                ShowMessage("This is not the current", "day, it can't be simmed.");
            }
        } else if (command == 4) {
            if (!g_league->m_seasonOver) SimulateWeek();
        } else if (command == 5) {
            if (!g_league->m_seasonOver) SimulateMonth();
        } else if (command == 6) {
            if (!g_league->m_seasonOver) {
                // The postseason has no playoffs to stop before, so the question is asked only in
                // the regular season; Yes passes true.
                if (g_league->m_inPostseason)
                    SimulateToEnd(false);
                else
                    SimulateToEnd(AskYesNo("Stop before playoffs ?", "", FirstFocus::Yes));
            }
        } else if (command == 7) {
            CSimulationOptionsScreen* options = new CSimulationOptionsScreen;
            options->Run();
            delete options;
        } else if (command == 8) {
            ImportAllGameResults(m_shownDay);
        } else if (command >= 1000 && command < 3000) {
            PlayGame(command - 1000, 0);
        } else if (command >= 3000 && command < 5000) {
            PlayGame(command - 3000, 1);
        } else if (command > kImportCommand) {
            // Game 57 arrives as 100057. The test is greater than, not equal, since the base alone
            // would mean game id 0, a free slot.
            ImportGameResult(command - kImportCommand, true, m_shownDay);
        } else if (command >= 8000 && command < 15000) {
            CBoxScoreViewer* viewer = new CBoxScoreViewer(command - 8000, true, "BOX SCORES");
            viewer->Run();
            delete viewer;
        } else if (command >= 30000 && command < 40000) {
            // The Log button is drawn whether or not logs are written, so the setting is checked
            // here, when it is pressed.
            if (g_league->m_writeGameLogs) {
                CBoxScoreViewer* viewer = new CBoxScoreViewer(command - 30000, false, "GAME LOG");
                viewer->Run();
                delete viewer;
            } else {
                ShowMessage("Game Logs are disabled !", "Check the Sim-Options.");
            }
        }
        // The redraw gives the focus to the first button; it stays where it was.
        const int focus = m_focusIndex;
        Draw();
        // The new day may have fewer buttons: a focus of 12 on a card's button has no counterpart
        // on a day with only the eight of the bar, and then stays on the first. Otherwise the
        // first button must lose its focus mark before the old place gets it, or two would show
        // it.
        if (focus > 0 && focus < m_buttons.GetSize()) {
            m_buttons[0]->HideFocus();
            m_focusIndex = focus;
            m_buttons[focus]->ShowFocus();
        }
        // A screen that ran inside this pass may have left ID_BACK behind, as a loop that ends on
        // it does; without the reset this screen would close along with it.
        g_pressedCommand = 0;
    } while (g_pressedCommand != ID_BACK);
}

// These four hand the screen's own buttons and focus index to the shared helpers, the same pair
// that Run gives to HandleButtonKey, so keys and clicks act on one state.
void CLeagueCalendarScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CLeagueCalendarScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CLeagueCalendarScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CLeagueCalendarScreen::CheckClick() { CheckClickButtons(m_buttons); }
