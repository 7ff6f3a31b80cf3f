#pragma once

#include "platform/text/CObject.h"
#include "ui/PlayerList.h"
#include "ui/toolkit/Button.h"

class CTeam;

// Moves between the active roster, the three minor levels and the disabled
// list, releases, and the ways to free-agent signing, trades and fictional
// minor leaguers. The team is the opener's, with the organisation in its
// working list.
class CTransactionsScreen : public CObject {
public:
    static constexpr int kLists = 5;

    explicit CTransactionsScreen(CTeam* team);
    ~CTransactionsScreen() override;
    CTransactionsScreen(const CTransactionsScreen&) = delete;
    CTransactionsScreen& operator=(const CTransactionsScreen&) = delete;

    void Draw();
    void Run();

    void Promote(int id);
    void Demote(int id);
    void PutOnDisabledList(int id);
    void Activate(int id);
    void Release(int id);

    // The team's level list behind screen list 0..4 (active, AAA, AA, A, DL).
    bool IsOnList(int id, int list) const;
    void AddToList(int id, int list);
    void RemoveFromList(int id, int list);
    void RebuildLists();
    void ShowPlayer(int id);

    CButtonArray m_buttons;
    CTeam* m_team;
    CPlayerList* m_lists[kLists] = {};
    int m_focus = 0;

private:
    int ClickedPlayer();
    void Refresh();
    void OpenTradeScreen();
    bool HasRoom(int list) const;
};

// The release charge of a player, in a wider type than the money fields: the
// rest of this season's salary by games left, and every further year.
long long ReleaseCharge(const CTeam& team, int gamesPerSeason, int salary, int yearsLeft);
