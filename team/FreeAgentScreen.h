#pragma once

#include "platform/text/CObject.h"
#include "ui/PlayerList.h"
#include "ui/toolkit/Button.h"

class CPlayer;
class CPlayerList;
class CTeam;

// The pool commands that the team's "Sign Free Agent" screen and the
// commissioner's free-agent editor share.

// The whole screen under its title: "Sign Player" ... "Free Agents Report"
// along the bottom (ids 1-6, Back), the list's view buttons and headers, the
// list; the focus on "Sign Player".
void DrawFreeAgentScreen(const CString& title, CButtonArray& buttons, CPlayerList& list, int& focus);
// A player picked from the list for a command, or null (none picked).
CPlayer* PickFreeAgent(CPlayerList& list);
// "Delete Player": the picked one, after a Yes, leaves the pool; false when
// nobody left it.
bool DeletePickedFreeAgent(CPlayerList& list);
// "Delete All": after a Yes, every player the list shows leaves the pool.
void DeleteShownFreeAgents(CPlayerList& list);
// "Create Player": a generated player joins the pool.
void CreateFreeAgent();
// "Free Agents Report": written and shown.
void ShowFreeAgentsReport();

// "Sign Free Agent": signs a player of the free-agent pool to the team, and
// keeps the pool (delete one or all, create one, the report).
class CFreeAgentScreen : public CObject {
public:
    explicit CFreeAgentScreen(CTeam* team);
    ~CFreeAgentScreen() override;
    CFreeAgentScreen(const CFreeAgentScreen&) = delete;
    CFreeAgentScreen& operator=(const CFreeAgentScreen&) = delete;

    void Draw();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();
    void ShowPlayer(int id);
    void RebuildList();
    void SortByColumn(int columnId);

    CButtonArray m_buttons;
    CTeam* m_team;  // the opener's
    CPlayerList* m_playerList = nullptr;
    int m_focus = 0;

private:
    void Sign();
    void DeleteOne();
    void DeleteAll();
    void Create();
};
