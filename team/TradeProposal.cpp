/*
 * Stores trade offers in fixed 60-byte records and answers which players stand in open ones.
 * Record 0 holds only the count, in its first four bytes, and offer n begins at byte n * 60. While
 * a CHeldTradeOffers lives, questions go to a copy built on first use; otherwise they read the
 * file. Save and WriteTradeOfferCount drop that copy before they write, so the next question sees
 * the new state.
 */
#include "team/TradeProposal.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"

namespace {

CString TradeFilePath() { return LeagueFilePath("Trade.dat"); }

// With what the open save unit wrote to it: offers made earlier in the unit
// count.
long long TradeFileLength() { return UnitFileLength(TradeFilePath()); }

// What a CHeldTradeOffers keeps: the offer count and, sorted, the ids that
// stand in open offers.
struct HeldOffers {
    int depth = 0;
    bool read = false;
    int count = 0;
    std::vector<int32_t> named;
};
// Shared by nested holders through depth: an inner one that ends leaves the copy to the outer one.
HeldOffers g_held;

void DropHeldOffers() {
    g_held.read = false;
    g_held.named.clear();
}

int ReadTradeOfferCountFromFile() {
    const long long length = TradeFileLength();
    if (length < 4) return 0;
    unsigned char bytes[4] = {};
    ReadRecordBytes(TradeFilePath(), 0, bytes, 4);
    // The top byte is made unsigned before its shift, since as an int it could run into the sign
    // bit.
    const int32_t count = static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
    if (count <= 0) return 0;
    // Records that begin inside the file; a last one cut short reads its
    // missing bytes as zero.
    const long long held = (length - 1) / CTradeProposal::kSize;
    // A length of 121 gives 120 / 60 = 2 records; exactly 120 gives 119 / 60 = 1, because record 2
    // would only begin at the end.
    return count > held ? static_cast<int>(held) : count;
}

// Each open offer of the file, in the file's order.
template <class F>
void ForEachOpenOffer(int count, F&& f) {
    if (count == 0) return;
    // One record more than the count, for the header: 3 offers take 4 * 60 = 240 bytes.
    std::vector<unsigned char> bytes(static_cast<size_t>(count + 1) * CTradeProposal::kSize, 0);
    ReadRecordBytes(TradeFilePath(), 0, bytes.data(), static_cast<int>(bytes.size()));
    for (int n = 1; n <= count; ++n) {
        CTradeProposal offer;
        DecodeRecord(offer, bytes.data() + static_cast<size_t>(n) * CTradeProposal::kSize, CTradeProposal::kSize);
        // A false from f ends the walk early.
        if (!offer.m_closed && !f(offer)) return;
    }
}

const HeldOffers& Held() {
    if (!g_held.read) {
        g_held.count = ReadTradeOfferCountFromFile();
        g_held.named.clear();
        ForEachOpenOffer(g_held.count, [](const CTradeProposal& offer) {
            for (int i = 0; i < CTradeProposal::kSideSlots; ++i) {
                // The zeros of empty slots go in too. Names treats id 0 the same way, so both
                // paths of IsFreeOfTradeOffers agree.
                g_held.named.push_back(offer.m_givenByA[i]);
                g_held.named.push_back(offer.m_givenByB[i]);
            }
            return true;
        });
        std::sort(g_held.named.begin(), g_held.named.end());
        g_held.read = true;
    }
    return g_held;
}

}  // namespace

CHeldTradeOffers::CHeldTradeOffers() { ++g_held.depth; }

CHeldTradeOffers::~CHeldTradeOffers() {
    if (--g_held.depth == 0) DropHeldOffers();
}

void CTradeProposal::Save(int n) const {
    DropHeldOffers();
    SaveRecordAt(TradeFilePath(), static_cast<long long>(n) * kSize, *this, kSize);
}

void CTradeProposal::Load(int n) {
    LoadRecordAt(TradeFilePath(), static_cast<long long>(n) * kSize, *this, kSize);
}

bool CTradeProposal::IsNotOnSide(int id, int side) const {
    const int32_t* ids = side == 1 ? m_givenByA : m_givenByB;
    for (int i = 0; i < kSideSlots; ++i)
        if (ids[i] == id) return false;
    return true;
}

bool CTradeProposal::Names(int id) const { return !IsNotOnSide(id, 1) || !IsNotOnSide(id, 2); }

int CTradeProposal::CountSide(int side) const {
    const int32_t* ids = side == 1 ? m_givenByA : m_givenByB;
    int count = 0;
    for (int i = 0; i < kSideSlots; ++i)
        if (ids[i] != 0) ++count;
    return count;
}

int ReadTradeOfferCount() { return g_held.depth > 0 ? Held().count : ReadTradeOfferCountFromFile(); }

void WriteTradeOfferCount(int count) {
    const uint32_t value = static_cast<uint32_t>(count);
    const unsigned char bytes[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                    static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
    DropHeldOffers();
    WriteRecordBytes(TradeFilePath(), 0, bytes, 4);
}

bool IsFreeOfTradeOffers(int id) {
    if (g_held.depth > 0) {
        const std::vector<int32_t>& named = Held().named;
        return !std::binary_search(named.begin(), named.end(), id);
    }
    // Asked for every candidate of every computer proposal: the file is read
    // in one go rather than record by record.
    bool free = true;
    // The assignment both keeps the answer and, once false, stops the walk at the first offer that
    // names the id.
    ForEachOpenOffer(ReadTradeOfferCount(), [&](const CTradeProposal& offer) { return free = !offer.Names(id); });
    return free;
}

int ExpireTradeOffers() {
    int count = 0;
    for (int n = 1; n <= (count = ReadTradeOfferCount()); ++n) {
        CTradeProposal offer;
        offer.Load(n);
        // An offer of day 10 is still open on day 17 and closes on day 18, as 10 + 7 < 18. A
        // closed offer is never opened again here.
        if ((!offer.m_closed && offer.m_day + 7 < g_league->m_currentDay) || g_league->m_month >= 8) offer.m_closed = 1;
        offer.Save(n);
    }
    return count;
}

void AppendTradeOffer(const CTradeProposal& proposal) {
    // Built on the limited count: with 50 stored but only 3 records present, the offer becomes
    // record 4 and the stored count 4.
    const int n = ReadTradeOfferCount() + 1;
    WriteTradeOfferCount(n);
    proposal.Save(n);
}
