/*
 * Shows the settings of one game as captioned buttons with their values beside or below them, and
 * writes each change straight into the CGame. The constructor draws the screen; Run then polls
 * mouse and keys, applies the pressed command and draws everything anew, so the values shown are
 * read back from the game. Draw gives out the command numbers that Run and FlagOf decode, so the
 * three have to agree. Changes made before turning back stay in the game, since only the return
 * value tells CONTINUE from Back.
 */
#include "gamescreen/GameOptionsScreen.h"

#include "game/Game.h"
#include "gamescreen/GameScreen.h"
#include "setup/ChooserScreens.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// The title block shared by the screens of a watched game.
void DrawTitleBlock(const char* title) {
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = 0;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(6);
    DrawShadowText(150, 10, title);
}

// Commands 1 to 4 are the away side's flags and 5 to 8 the home side's, in the order of
// kFlagCaptions. Command 7 gives side 1 and (7 - 1) % 4 = 2, so the home substitutions flag. There
// is no range check: callers pass 1 to 8 only.
uint8_t* FlagOf(CGame* game, int command) {
    const int side = command <= 4 ? 0 : 1;
    switch ((command - 1) % 4) {
    case 0: return &game->m_humanOffense[side];
    case 1: return &game->m_humanDefense[side];
    case 2: return &game->m_humanSubstitutions[side];
    default: return &game->m_humanBaseRunning[side];
    }
}

}  // namespace

void DrawGameTitleBlock(const char* title) { DrawTitleBlock(title); }

CGameOptionsScreen::CGameOptionsScreen(CGame* game) : m_game(game) { Draw(); }

CGameOptionsScreen::~CGameOptionsScreen() { m_buttons.DeleteAll(); }

void CGameOptionsScreen::Draw() {
    BeginOffscreen();
    g_colorIndex = 0;
    DrawTitleBlock("GAME OPTIONS");
    // Draw runs again after each change, so the buttons of the previous drawing go first;
    // otherwise the array would hold every button twice.
    m_buttons.DeleteAll();

    auto value = [](int x, int y, const CString& text) {
        SelectFontIndex(9);
        SetTextColorIndex(1);
        SetTextAlignment(0);
        DrawTextAt(x, y, text);
    };
    static const char* const kFlagCaptions[4] = {"Offense :", "Defense :", "Substitutions :", "Base Running :"};
    for (int side = 0; side < 2; ++side) {
        CTeam* team = m_game->m_teams[side];
        const int top = side == 0 ? 100 : 220;
        BlitSurface(g_bmpSchedb1, 250, top, 300, 110, 1000);
        SelectFontIndex(6);
        SetTextColorIndex(1);
        SetTextAlignment(0);
        DrawTextAt(260, top, side == 0 ? "AWAY : " : "HOME : ");
        SetTextColorIndex(0);
        DrawTextAt(350, top, FieldString(team->m_city, sizeof(team->m_city)));
        // A flag under human control shows the manager's name, or "Human" when the team has none
        // stored.
        CString manager = FieldString(team->m_manager, sizeof(team->m_manager));
        for (int k = 0; k < 4; ++k) {
            // The inverse of FlagOf: side 1 and k = 2 give command 7, drawn at y = 220 + 25 + 40 =
            // 285.
            const int command = side * 4 + k + 1;
            const int y = top + 25 + 20 * k;
            m_buttons.Add(new CButton(260, y, 400, y + 20, command, 0, kFlagCaptions[k]));
            const uint8_t flag = *FlagOf(m_game, command);
            value(410, y, flag == 0 ? CString("Computer") : (manager.IsEmpty() ? CString("Human") : manager));
        }
    }
    BlitSurface(g_bmpSchedb1, 250, 340, 300, 50, 1000);
    m_buttons.Add(new CButton(260, 345, 400, 365, 9, 0, "Park :"));
    // The park's name stands under its button, not beside it, and stays blank when the game has no
    // park.
    value(270, 365, m_game->m_park ? FieldString(m_game->m_park->m_name, sizeof(m_game->m_park->m_name)) : CString());
    BlitSurface(g_bmpSchedb1, 250, 400, 300, 55, 1000);
    m_buttons.Add(new CButton(260, 405, 400, 425, 10, 0, "Use DH :"));
    value(410, 405, m_game->m_useDH ? "Yes" : "No");
    m_buttons.Add(new CButton(260, 430, 400, 450, 12, 0, "Warmup Rule :"));
    value(410, 430, m_game->m_warmupRule ? "Yes" : "No");
    BlitSurface(g_bmpSchedb1, 250, 465, 300, 30, 1000);
    m_buttons.Add(new CButton(260, 470, 400, 490, 11, 0, "PbP Speed :"));
    value(410, 470, m_game->m_pbpSpeed == 0 ? "Normal" : (m_game->m_pbpSpeed == -1 ? "Fast" : "Slow"));
    m_buttons.Add(new CButton(320, 510, 480, 545, ID_GAME_CONTINUE, 0, "CONTINUE"));
    // The way back from the game before it begins, as Esc: nothing of it is
    // played or written.
    m_buttons.Add(new CButton(700, 570, 800, 600, ID_BACK, 0, "Back"));

    // Enter goes on to the game, as CONTINUE.
    m_focusIndex = m_buttons.GetSize() - 2;
    // The focus index counts on CONTINUE being added next to last and Back last: of 14 buttons it
    // is index 12. A button added after them would move Enter to another command. Each redraw also
    // brings the focus back here.
    m_buttons[m_focusIndex]->ShowFocus();
    ShowMouse();
    PresentBackBuffer();
}

bool CGameOptionsScreen::Run() {
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focusIndex);
        const int command = g_pressedCommand;
        if (command == 0) continue;
        if (command == ID_BACK || command == ID_GAME_CONTINUE) {
            g_pressedCommand = 0;
            return command == ID_GAME_CONTINUE;
        }
        if ((command >= 1 && command <= 8) || command == 10 || command == 12) {
            // Any nonzero value counts as on and becomes 0, so a press always turns the flag over.
            uint8_t* flag = command == 10 ? &m_game->m_useDH : (command == 12 ? &m_game->m_warmupRule : FlagOf(m_game, command));
            *flag = *flag == 0 ? 1 : 0;
        } else if (command == 9) {
            const int park = ChoosePark();
            // A result below 1 is no choice and leaves the present park loaded.
            if (m_game->m_park && park >= 1) m_game->m_park->Load(park);
        } else if (command == 11) {
            // The speed goes round 0, 1, -1 and back to 0, which Draw names Normal, Slow, Fast.
            m_game->m_pbpSpeed += 1;
            if (m_game->m_pbpSpeed == 2) m_game->m_pbpSpeed = -1;
        } else {
            // An unknown command changes nothing, so the redraw is skipped; the top of the loop
            // clears it.
            continue;
        }
        g_pressedCommand = 0;
        Draw();
    }
}

void CGameOptionsScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CGameOptionsScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CGameOptionsScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CGameOptionsScreen::CheckClick() { CheckClickButtons(m_buttons); }

bool RunGameOptionsScreen(CGame* game) {
    CGameOptionsScreen* screen = new CGameOptionsScreen(game);
    const bool goOn = screen->Run();
    delete screen;
    return goOn;
}
