// The conversation of the live game screen: the four decision menus, the
// screen's input loop and its fixed commands.

#include "data/Globals.h"
#include "game/Game.h"
#include "gamescreen/GameLineupScreen.h"
#include "setup/ChooserScreens.h"
#include "gamescreen/SimUntilScreen.h"
#include "narration/PlayEvents.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "playerscreen/PlayerScreen.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

// Stays 0, with nothing drawn, when the computer manages the defense. Otherwise it holds what
// RunGameScreen returned, which may also be 11 for a quit or 17 for a simulation, so it is not
// always a pitching option.
void CGame::AskPitcherOption() {
    m_pitcherOption = 0;
    if (!m_humanDefense[m_fieldingSide]) return;
    m_decisionMenu = 0;
    DrawGameScreen();
    m_pitcherOption = RunGameScreen();
}

// Here 0 can mean two things: the computer has the defense, or the user chose Back to Pitch;
// m_backToPitch is set in the second case.
void CGame::AskAlignment() {
    m_alignment = 0;
    if (!m_humanDefense[m_fieldingSide]) return;
    m_decisionMenu = 1;
    DrawGameScreen();
    m_alignment = RunGameScreen();
}

// Asks the batting side, so it goes by m_humanOffense where the two methods above look at the
// fielding side.
void CGame::AskOffenseOption() {
    m_offenseOption = 0;
    if (!m_humanOffense[m_battingSide]) return;
    m_decisionMenu = 2;
    DrawGameScreen();
    m_offenseOption = RunGameScreen();
}

// Has no test for a human manager and drops the result; a quit or simulation begun here is known
// only from m_quit or m_simUntilPending.
void CGame::AskContinue() {
    m_decisionMenu = 3;
    DrawGameScreen();
    RunGameScreen();
}

// Waits for a command on the screen just drawn. Rosters, box score and replay are dealt with
// inside the loop, each followed by a redraw; only a decision, a quit or a simulation returns to
// the caller.
int CGame::RunGameScreen() {
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) {
            CheckClick();
            // A click beside the buttons may be on a player. The release is awaited before his
            // card opens, so that the same press does not carry over into it.
            if (g_pressedCommand == 0) {
                CPlayer* player = PlayerAtMouse();
                WaitMouseRelease();
                if (player) ShowPlayerCard(player);
            }
        }
        switch (TakeKeyDown()) {
        case VK_RETURN: PressFocused(); break;
        case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
        case VK_LEFT:
        case VK_UP: FocusPrev(); break;
        case VK_RIGHT:
        case VK_DOWN: FocusNext(); break;
        default: break;
        }
        // The program is ending: the game is quit as by its own Quit, without
        // a result, and deleting it leaves the league as it was.
        if (QuitRequested()) {
            m_quit = 1;
            m_gameOver = 0;
            return 11;
        }
        const int command = g_pressedCommand;
        if (command == 0) continue;
        switch (command) {
        case 1:
        case 2: {
            const bool offence = command == 1;
            CGameLineupScreen* screen =
                new CGameLineupScreen(m_teams[offence ? m_battingSide : m_fieldingSide], this, offence ? 0 : 1);
            screen->Run();
            delete screen;
            g_pressedCommand = 0;
            DrawGameScreen();
            continue;
        }
        case 5: {
            // The log stays closed while the box score is written and is opened again below, so
            // that the game can go on writing to it.
            m_logFile.Close();
            // The All-Star game is archived even when it is marked as not counted.
            const bool archive = !m_notCounted || m_gameNumber == ALL_STAR_GAME;
            WriteBoxScore(archive);
            CString logPath = g_appFolder + g_leagueFolder + "\\BOX\\log" + IntToText(m_gameNumber) + ".txt";
            // Opened for appending: what follows goes after the lines written so far.
            m_logFile.Open(logPath, CFile::modeWrite | CFile::modeNoTruncate | CFile::typeText);
            g_pressedCommand = 0;
            DrawGameScreen();
            continue;
        }
        case 6:
            ReplayPlayByPlay();
            g_pressedCommand = 0;
            DrawGameScreen();
            continue;
        case 7:
            // From the ninth inning on no inning is asked for: the target is 0 and the saved flags
            // are left as they were.
            if (m_inning >= 9) {
                m_simUntilInning = 0;
            } else {
                CSimUntilScreen* screen = new CSimUntilScreen(m_inning);
                m_simUntilInning = screen->Run();
                delete screen;
                // Kept in the order the play loop restores them: per side,
                // offence, defence, substitutions, base running.
                for (int side = 0; side < 2; ++side) {
                    // Four places per side: the home side's base running goes to 1 * 4 + 3 = 7.
                    m_savedHumanFlags[side * 4 + 0] = m_humanOffense[side];
                    m_savedHumanFlags[side * 4 + 1] = m_humanDefense[side];
                    m_savedHumanFlags[side * 4 + 2] = m_humanSubstitutions[side];
                    m_savedHumanFlags[side * 4 + 3] = m_humanBaseRunning[side];
                }
            }
            m_simUntilPending = 1;
            return 17;
        case 11:
            // Refused before any flag is set, so the game goes on at the same menu.
            if (g_league && g_league->m_internetLeague) {
                ShowMessage("An online league game", "cannot be quit !");
                g_pressedCommand = 0;
                DrawGameScreen();
                continue;
            }
            // Clearing m_gameOver along with the quit keeps the game from passing as finished.
            m_quit = 1;
            m_gameOver = 0;
            return 11;
        // The return value 0 is no option; the flag carries the request to go back.
        case 38: m_backToPitch = 1; return 0;
        default: break;
        }
        // Leftover commands up to 10 are ignored and the loop goes on, so a menu option needs an
        // id above 10 to reach the caller.
        if (command > 10) return command;
    }
}

void CGame::ShowPlayerCard(CPlayer* player) {
    ShowPlayerScreen(player, nullptr);
    DrawGameScreen();
}

// Shows the stored lines again one after another at the game's speed, then waits for a key or
// click. The caller redraws the screen afterwards, as the text is drawn over it.
void CGame::ReplayPlayByPlay() {
    SetTextAlignment(0);
    SelectFontIndex(7);
    SetTextColorIndex(100);
    ClearPlayByPlayPane();
    const int count = m_pbpLines.GetSize();
    auto lineText = [this](int index) {
        return static_cast<CPlayByPlayLine*>(m_pbpLines.GetObjectAt(index))->m_text;
    };
    for (int j = 1; j <= count; ++j) {
        // Follows the line being shown, counted from 1, while lineText counts from 0.
        m_pbpLineCount = j;
        SetTextAlignment(0);
        SelectFontIndex(7);
        SetTextColorIndex(100);
        // The pane holds eleven lines. From the eleventh on it is cleared and the last eleven are
        // drawn: at j = 12, k runs over indexes 1 to 11, so the oldest line drops out and the
        // newest stands at the bottom.
        if (j >= 11) {
            ClearPlayByPlayPane();
            SetTextAlignment(0);
            SelectFontIndex(7);
            SetTextColorIndex(100);
            for (int k = 1; k <= 11; ++k) DrawShadowText(260, 380 + 15 * k, lineText(j - 12 + k));
        } else {
            DrawShadowText(260, 380 + 15 * j, lineText(j - 1));
        }
        // Speeds -1, 0 and 1 give waits of 200, 600 and 1000.
        Delay(600 + 400 * m_pbpSpeed);
    }
    m_pbpLineCount = 1;
    NarratePlayEvent(PLAY_KEY_PROMPT);
    WaitForKeyOrClick();
}

// These four work on the buttons of the last DrawGameScreen, which also resets m_focusIndex; a
// press reaches RunGameScreen through g_pressedCommand.
void CGame::FocusNext() { FocusNextButton(m_widgets, m_focusIndex); }
void CGame::FocusPrev() { FocusPrevButton(m_widgets, m_focusIndex); }
void CGame::PressFocused() { PressFocusedButton(m_widgets, m_focusIndex); }
void CGame::CheckClick() { CheckClickButtons(m_widgets); }
