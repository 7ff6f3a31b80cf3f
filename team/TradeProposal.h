#pragma once

#include <cstdint>

#include "data/RecordCodec.h"
#include "platform/text/CObject.h"

// One trade: team A proposes and gives the players of its first side, team B
// gives those of the second and alone decides. The same 60-byte record is the
// user's own proposal, a computer proposal between computer teams and a
// stored offer to a human team in Trade.dat.
class CTradeProposal : public CObject {
public:
    static constexpr int kSize = 60;
    static constexpr int kSideSlots = 5;

    int32_t m_givenByA[5] = {};  // ids team A gives; 0 an empty slot
    int32_t m_givenByB[5] = {};  // ids team B gives
    int32_t m_day = 0;           // the day of the season the offer was made
    int32_t m_reserved = 0;
    int32_t m_teamA = 0;  // the proposing team
    int32_t m_teamB = 0;  // the receiving team, which decides
    uint8_t m_closed = 0;  // 1 once answered or expired
    uint8_t m_padding[3] = {};

    CTradeProposal() = default;
    ~CTradeProposal() override = default;

    // Record n of Trade.dat; the file is created when missing and never
    // truncated. A load from a missing file leaves the proposal as it was.
    void Save(int n) const;
    void Load(int n);

    // True when the id is not on side 1 (m_givenByA), or on side B for any
    // other side value.
    bool IsNotOnSide(int id, int side) const;
    // The id stands on either side.
    bool Names(int id) const;
    int CountSide(int side) const;

    template <class V>
    void Layout(V& v) {
        v.Array(0, 4, m_givenByA);
        v.Array(20, 4, m_givenByB);
        v.Field(40, m_day);
        v.Field(44, m_reserved);
        v.Field(48, m_teamA);
        v.Field(52, m_teamB);
        v.Field(56, m_closed);
        v.Raw(57, m_padding, 3);
    }
};

// The record count at offset 0 of Trade.dat: 0 for a missing or short file.
// A count beyond the records the file holds is held to them, so that a
// damaged count never sends a walk over the file through records that are
// not there.
int ReadTradeOfferCount();
void WriteTradeOfferCount(int count);

// False when the id stands in an open stored offer.
bool IsFreeOfTradeOffers(int id);

// While one lives, the offer count and the players named by open offers are
// read from Trade.dat once, when first asked for, and kept: the computer's
// trade search asks about every candidate of every proposal. Every write to
// the file through the functions here drops what is kept.
class CHeldTradeOffers {
public:
    CHeldTradeOffers();
    ~CHeldTradeOffers();
    CHeldTradeOffers(const CHeldTradeOffers&) = delete;
    CHeldTradeOffers& operator=(const CHeldTradeOffers&) = delete;
};

// Closes the offers older than a week, and every offer from August on, at
// the end of a day. Returns the record count.
int ExpireTradeOffers();

// Appends the proposal as the file's new last record.
void AppendTradeOffer(const CTradeProposal& proposal);
