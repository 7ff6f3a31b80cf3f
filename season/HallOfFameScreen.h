#pragma once

#include "data/Player.h"
#include "platform/text/CObject.h"
#include "ui/PlayerList.h"
#include "ui/toolkit/Button.h"

// The column of the last sort on the retired players list; kept for the run.
extern int g_retiredLastSortColumn;

// TREBANE HALL OF FAME: the members' plaques, twelve to a page. The retired
// players are read into g_retiredPlayers while the screen lives and written
// back to retired.dat when it goes.
class CHallOfFameScreen : public CObject {
public:
    CHallOfFameScreen();
    ~CHallOfFameScreen() override;
    CHallOfFameScreen(const CHallOfFameScreen&) = delete;
    CHallOfFameScreen& operator=(const CHallOfFameScreen&) = delete;

    void Draw();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focusIndex = 0;
    int m_page = 0;
    CPlayerArray m_inducted;  // members of g_retiredPlayers, not owned

private:
    void CollectMembers();
    void ViewPlayer(CPlayer* player);
};

// Retired Players: every retired player, sortable and filtered, and the
// induction by hand.
class CRetiredPlayersScreen : public CObject {
public:
    CRetiredPlayersScreen();
    ~CRetiredPlayersScreen() override;
    CRetiredPlayersScreen(const CRetiredPlayersScreen&) = delete;
    CRetiredPlayersScreen& operator=(const CRetiredPlayersScreen&) = delete;

    void Draw();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();
    void CreateList();
    void SortByColumn(int id);
    void ViewPlayer(int id);

    CButtonArray m_buttons;
    int m_focusIndex = 0;
    CPlayerList* m_list = nullptr;
    int m_positionFilter = 0;
};

// The league screen's "Hall of Fame".
void RunHallOfFameScreen();
