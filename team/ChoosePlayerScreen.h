#pragma once

#include "platform/text/CObject.h"
#include "ui/PlayerList.h"
#include "ui/toolkit/Button.h"

class CTeam;

// The whole organisation of a team in a sortable, filterable list; returns
// the player the user picks after "Choose Player", or 0.
class CChoosePlayerScreen : public CObject {
public:
    explicit CChoosePlayerScreen(CTeam* team);
    ~CChoosePlayerScreen() override;
    CChoosePlayerScreen(const CChoosePlayerScreen&) = delete;
    CChoosePlayerScreen& operator=(const CChoosePlayerScreen&) = delete;

    int Run();
    void Draw();
    void RebuildPlayerList();
    void ShowPlayer(int id);
    void SortByColumn(int columnId);

    CButtonArray m_buttons;
    CTeam* m_team;
    int m_focus = 0;
    int m_positionFilter = 0;
    CPlayerList* m_list = nullptr;
};
