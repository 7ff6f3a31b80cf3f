#pragma once

#include "platform/text/CObject.h"
#include "ui/PlayerList.h"
#include "ui/toolkit/Button.h"

class CTeam;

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
