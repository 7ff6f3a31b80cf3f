#pragma once

#include <vector>

#include "data/League.h"
#include "data/Team.h"
#include "gamescreen/GameScreen.h"
#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

// The small modal choosers: a park, a team, a division or a league folder.
// Each has a Back button, where the focus starts, and Esc does the same: the
// chooser is left with nothing chosen, and the command that opened it changes
// nothing. Enter pressed once too often never takes a choice not made.
class CChooserScreen : public CObject {
public:
    ~CChooserScreen() override;

    // Until a button is pressed; its command id, or 0 for Back or Esc.
    int Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    // A heading in the choosers' style: centred, font 2, yellow, shadowed.
    static void DrawHeading(int x, int y, const CString& text);

    CButtonArray m_buttons;
    int m_focusIndex = 0;

protected:
    // The background, the title block and the title; the button list emptied.
    void BeginDraw(const CString& title);
    // Adds the Back button and presents the screen, the focus on Back.
    void EndDraw();
};

class CChooseParkScreen : public CChooserScreen {
public:
    CChooseParkScreen();
    void Draw();
};

class CChooseTeamScreen : public CChooserScreen {
public:
    explicit CChooseTeamScreen(const CString& title);
    ~CChooseTeamScreen() override;
    void Draw();

    CTeamArray m_teams;
    CString m_title;
};

class CChooseDivisionScreen : public CChooserScreen {
public:
    explicit CChooseDivisionScreen(const CString& title);
    void Draw();
    // 10 x sub-league index + division index; -1 when the league has no division.
    int Run();

    CString m_title;
};

class CChooseLeagueScreen : public CChooserScreen {
public:
    // Lists the league folders ("*.lg") of the program folder and draws.
    explicit CChooseLeagueScreen(const CString& title);
    ~CChooseLeagueScreen() override;
    void Draw();

    std::vector<CString> m_leagueFolders;
    CString m_title;
};

// The frame of the setup screens on the back buffer: the background, the
// title block with its white lines and the title centred at (150, titleY).
void DrawSetupFrame(const CString& title, int titleY);

// Appends the teams of a division's slots, in slot order, read from Teams.dat;
// the caller owns them.
void LoadDivisionTeams(const CSubLeague& sub, int division, CTeamArray& teams);

// The chosen park, 1..35; 0 when the user turned back.
int ChoosePark();
// The chosen team's number; 0 when the user turned back.
int ChooseTeam(const CString& title);
// 10 x sub-league index + division index, both from 0; -1 without divisions
// or when the user turned back.
int ChooseDivision(const CString& title);

// The columns of the team and division choosers and the structure editor: one
// per sub-league at x = 25 + 400 i under its name, the last division first; y
// grows by 40 before the first division drawn and by 30 before each later one.
template <class PerDivision>
void WalkDivisionColumns(PerDivision perDivision) {
    for (int i = 0; i < g_league->m_subLeagueCount && i < 2; ++i) {
        const CSubLeague& sub = g_league->m_subLeagues[i];
        const int x = 25 + 400 * i;
        int y = 80;
        CChooserScreen::DrawHeading(x + 175, 80, FieldString(sub.m_name, sizeof sub.m_name));
        const int divisions = sub.m_divisionCount < 4 ? sub.m_divisionCount : 4;
        for (int d = divisions - 1; d >= 0; --d) {
            y += d == divisions - 1 ? 40 : 30;
            perDivision(i, sub, d, x, y);
        }
    }
}
