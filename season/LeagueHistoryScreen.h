#pragma once

#include "platform/text/CObject.h"
#include "ui/TextPage.h"
#include "ui/toolkit/Button.h"

// LEAGUE HISTORY: the league's history and its six lists of notable games
// and seasons, one file at a time in a scrolling page.
class CLeagueHistoryScreen : public CObject {
public:
    CLeagueHistoryScreen();
    ~CLeagueHistoryScreen() override;
    CLeagueHistoryScreen(const CLeagueHistoryScreen&) = delete;
    CLeagueHistoryScreen& operator=(const CLeagueHistoryScreen&) = delete;

    void Draw();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CTextPage* m_page = nullptr;
    int m_focusIndex = 0;
};

// The frame of the season's full screens, drawn to the back buffer: the
// background, the corner panels with their white lines and the title.
void DrawSeasonScreenFrame(const char* title, int titleY);

// The league screen's "History".
void RunLeagueHistoryScreen();
