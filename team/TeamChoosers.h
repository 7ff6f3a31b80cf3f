#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

// The team screens' small choosers, drawn over the screen that opens them.
// Each constructor draws its box; the opener runs it, deletes it and redraws
// its own screen.

// "Position for <name> :" with C to RF, and P and DH when offered.
class CPlayerPositionScreen : public CObject {
public:
    CPlayerPositionScreen(const CString& playerName, bool allowPitcher, bool allowDh);
    ~CPlayerPositionScreen() override;
    CPlayerPositionScreen(const CPlayerPositionScreen&) = delete;
    CPlayerPositionScreen& operator=(const CPlayerPositionScreen&) = delete;

    void Draw();
    // The position code pressed, or 0 for Back or Esc.
    int Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CString m_playerName;
    unsigned char m_allowPitcher;
    unsigned char m_allowDh;
    int m_focusIndex = 0;
};

// "Choose a Report:" with the team's ten news files and reports.
class CTeamReportsScreen : public CObject {
public:
    CTeamReportsScreen();
    ~CTeamReportsScreen() override;
    CTeamReportsScreen(const CTeamReportsScreen&) = delete;
    CTeamReportsScreen& operator=(const CTeamReportsScreen&) = delete;

    void Draw();
    // The report id pressed, or 0 for Back or Esc.
    int Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focusIndex = 0;
};

// A caller's question with one button per allowed roster level.
class CChooseLevelScreen : public CObject {
public:
    CChooseLevelScreen(const CString& title, bool allowActive, bool allowAaa, bool allowAa, bool allowA);
    ~CChooseLevelScreen() override;
    CChooseLevelScreen(const CChooseLevelScreen&) = delete;
    CChooseLevelScreen& operator=(const CChooseLevelScreen&) = delete;

    void Draw();
    // The level pressed, 1 Active .. 4 A, or 0 for Back or Esc.
    int Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CString m_title;
    unsigned char m_allowActive;
    unsigned char m_allowAaa;
    unsigned char m_allowAa;
    unsigned char m_allowA;
    int m_focusIndex = 0;
};

// The openers: create the chooser, run it, delete it.
int ChoosePlayerPosition(const CString& playerName, bool allowPitcher, bool allowDh);
int ChooseTeamReport();
int ChooseRosterLevel(const CString& title, bool allowActive, bool allowAaa, bool allowAa, bool allowA);
