#pragma once

#include <functional>

#include "data/Team.h"
#include "draft/DraftState.h"
#include "platform/text/CObject.h"
#include "ui/PlayerList.h"
#include "ui/toolkit/Button.h"

// The id of the last column sorted on the draft screen; kept for the run.
extern int g_draftSortColumn;

// True when no player of the team's working list has that primary position.
bool TeamLacksPosition(int position, const CTeam& team);
// The position group the team needs most, over its working list.
int DraftNeed(const CTeam& team);

// The draft screen: set-up (order and options), drafting (pool list and pick
// commands) and the choice of a custom order.
class CDraftScreen : public CObject {
public:
    CButtonArray m_buttons;
    CTeam* m_team = nullptr;
    CPlayerList* m_list = nullptr;
    int m_focus = 0;
    int m_phase = 1;
    int m_orderCount = 0;
    int m_filter = 0;
    CDraftState* m_state = nullptr;

    CDraftScreen();
    ~CDraftScreen() override;
    CDraftScreen(const CDraftScreen&) = delete;
    CDraftScreen& operator=(const CDraftScreen&) = delete;

    void Draw();
    void Run();

    // False, with a message, when draft.dat names no team of this league on the clock.
    bool MakePick(bool showMessage);
    void FinishRound();
    void FinishDraft();
    void HandPick();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();
    void ShowPlayer(int playerId);
    void RebuildList();
    void SortByColumn(int id);

private:
    int32_t m_savedOrder[CDraftState::kSlots] = {};  // the order before a custom choice began
    void DrawSetUp();
    void DrawCustomOrder();
    void DrawDrafting();
    void FinishDraw();
    void AddButton(int id, const CString& caption, int left, int top, int right, int bottom);
    void RecordPick(CTeam& team, CPlayer& player);
    void DoCommand(int command);
    // A change of the draft (a pick, a round, the rest of the draft) as one
    // save (RunAsOneSaveHolding, ui/OneSave.h); when it is undone, the
    // draft's place goes back to where the change found it, and the pool
    // with it, so that the screen's closing save writes nothing of it. False
    // when the save failed.
    bool ChangeDraftAsOneSave(const std::function<void()>& change);
    void PickForTeamOnClock(int onClock, bool showMessage);
};
