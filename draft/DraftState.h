#pragma once

#include <cstdint>

#include "data/Player.h"
#include "data/RecordCodec.h"
#include "platform/text/CObject.h"
#include "platform/text/CString.h"

// The whole progress of the league's one draft, stored as draft.dat (300 bytes).
class CDraftState : public CObject {
public:
    static constexpr int kSize = 300;
    static constexpr int kSlots = 70;

    int32_t m_order[kSlots];  // slot k (from 1) at index k - 1: team number, 0 empty
    int32_t m_round;
    int32_t m_pick;
    int32_t m_rounds;
    uint8_t m_serpentine;
    uint8_t m_started;
    uint8_t m_reverse;
    uint8_t m_finished;
    uint8_t m_careerDraft;
    uint8_t m_rookieDraft;
    uint8_t m_reserved298[2];

    CDraftState();
    ~CDraftState() override;

    void Load();
    void Save();
    static void AppendLog(const CString& text);
    bool IsTeamFree(int team) const;
    void RandomizeOrder();
    void AdvancePick();
    // The team number in the slot on the clock, or 0 when a damaged record
    // names no slot 1..N or no team 1..N there.
    int TeamOnClock() const;

    // The draft's own position-group checks and choice (computer picks).
    bool PoolHasGroup(int group) const;
    CPlayer* BestForNeed(int group);
    // Sorts g_draftPool best first by the ranking of this draft.
    void SortPool() const;

    template <class V>
    void Layout(V& v) {
        v.Array(0, 4, m_order);
        v.Field(280, m_round);
        v.Field(284, m_pick);
        v.Field(288, m_rounds);
        v.Field(292, m_serpentine);
        v.Field(293, m_started);
        v.Field(294, m_reverse);
        v.Field(295, m_finished);
        v.Field(296, m_careerDraft);
        v.Field(297, m_rookieDraft);
        v.Raw(298, m_reserved298, 2);
    }
};

// Players who may be drafted; pointers into g_allPlayers, never owned.
extern CPlayerArray g_draftPool;

void BuildDraftPool();
bool IsDraftPoolEmpty();
// The draft's eligibility rule (retired players not excluded).
bool IsDraftEligible(const CPlayer& player);
