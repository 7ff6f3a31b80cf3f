#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CPlayerList;
class CTeam;

// The commissioner's editor of the free-agent pool: sign a free agent to any
// team, delete one or all of them, create one, import one, and the free
// agents report. It works on the players of g_allPlayers and writes nothing
// when it closes.
class CFreeAgentPoolScreen : public CObject {
public:
    // Builds the list of the pool and draws.
    CFreeAgentPoolScreen();
    ~CFreeAgentPoolScreen() override;
    CFreeAgentPoolScreen(const CFreeAgentPoolScreen&) = delete;
    CFreeAgentPoolScreen& operator=(const CFreeAgentPoolScreen&) = delete;

    void Draw();
    // The list made anew from the pool, in position order; not drawn.
    void RebuildList();
    void SortByColumn(int columnId);
    void ShowPlayer(int playerId);
    // Until Back or Esc; leaves g_pressedCommand at 0.
    void Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CTeam* m_team = nullptr;  // the club of a signing, while it runs
    CPlayerList* m_list = nullptr;
    int m_focusIndex = 0;

private:
    void Sign();
};

// The column this editor last sorted by, for its Reverse Order; kept from one
// opening of the editor to the next.
extern int g_freeAgentPoolSortColumn;

// "Edit Free Agents" of the league setup.
void OpenFreeAgentPoolEditor();
