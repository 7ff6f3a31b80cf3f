/*
 * Checks how trade offers are kept in Trade.dat: a 60-byte record, the count in the file's first
 * four bytes, and offer n at byte 60 * n. The tests store offers through AppendTradeOffer inside
 * InCallerSave, then look at the raw bytes, at a reloaded proposal, or at the answers of
 * ReadTradeOfferCount and IsFreeOfTradeOffers. Expiry is driven by setting the date in g_league,
 * and the last test compares answers with and without a live CHeldTradeOffers.
 */
#include "data/News.h"
#include "tests/data/RecordLayoutCheck.h"
#include "tests/trades/TradeFixture.h"

namespace {

using layoutcheck::FieldCase;

// Fills only the first slot of each side. The other slots and m_closed keep their constructed
// values, and the tests count on such an offer being open.
CTradeProposal Offer(int day, int teamA, int teamB, int givenA, int givenB) {
    CTradeProposal p;
    p.m_day = day;
    p.m_teamA = teamA;
    p.m_teamB = teamB;
    p.m_givenByA[0] = givenA;
    p.m_givenByB[0] = givenB;
    return p;
}

// Reads record n, counted from 1, back from the file, so a check sees what was written and not the
// object that was appended.
CTradeProposal Stored(int n) {
    CTradeProposal p;
    p.Load(n);
    return p;
}

}  // namespace

// Each side has five four-byte ids, at 0 to 19 and 20 to 39. m_closed is the single byte 56 and
// m_padding fills 57 to 59; a shifted field would misread files already saved.
TEST(TradeProposalRecord, SixtyBytesWithEveryFieldAtItsOffset) {
    EXPECT_EQ(CTradeProposal::kSize, 60);
    layoutcheck::ExpectLayoutTilesRecord<CTradeProposal>(60);
    layoutcheck::ExpectFieldsAtOffsets<CTradeProposal>(
        {
            LAYOUT_FIELD(CTradeProposal, 0, m_givenByA[0]),
            LAYOUT_FIELD(CTradeProposal, 16, m_givenByA[4]),
            LAYOUT_FIELD(CTradeProposal, 20, m_givenByB[0]),
            LAYOUT_FIELD(CTradeProposal, 36, m_givenByB[4]),
            LAYOUT_FIELD(CTradeProposal, 40, m_day),
            LAYOUT_FIELD(CTradeProposal, 44, m_reserved),
            LAYOUT_FIELD(CTradeProposal, 48, m_teamA),
            LAYOUT_FIELD(CTradeProposal, 52, m_teamB),
            LAYOUT_FIELD(CTradeProposal, 56, m_closed),
            LAYOUT_FIELD(CTradeProposal, 57, m_padding),
        },
        60);
    layoutcheck::ExpectBytesRoundTrip<CTradeProposal>(60, 22);
}

TEST_F(TradeTest, MissingFileCountsAsEmpty) {
    ASSERT_FALSE(FileExists(LeagueFilePath("Trade.dat")));
    EXPECT_EQ(ReadTradeOfferCount(), 0);
    EXPECT_TRUE(IsFreeOfTradeOffers(1));
    EXPECT_EQ(InCallerSave(ExpireTradeOffers), 0);
    CTradeProposal untouched = Offer(5, 1, 2, 3, 4);
    untouched.Load(1);
    EXPECT_EQ(untouched.m_teamB, 2) << "a load from a missing file leaves the proposal";
}

TEST_F(TradeTest, AfterTheSeasonResetTheFirstOfferIsRecordOne) {
    // The new-season reset leaves an empty file under the lower-case name,
    // inside the save of the move to the next season.
    InCallerSave([] { EmptyLeagueFiles({"trade.dat"}); });
    ASSERT_TRUE(IsFile(LeagueFilePath("trade.dat")));
    EXPECT_EQ(ReadTradeOfferCount(), 0);
    InCallerSave([&] { AppendTradeOffer(Offer(100, 1, 2, 7, 40)); });
    // The reset wrote trade.dat and this reads Trade.dat, so both spellings must reach one file.
    // Its 120 bytes are 60 for the leading block with the count and 60 for the offer.
    const std::string bytes = File("Trade.dat");
    ASSERT_EQ(bytes.size(), 120u);
    // The explicit length 4 keeps the zero bytes; without it the string would end after the first
    // byte.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\0\0\0", 4));
    EXPECT_EQ(bytes[60], 7) << "record 1 at offset 60";
    EXPECT_EQ(bytes[60 + 48], 1);
    EXPECT_EQ(bytes[60 + 52], 2);
    EXPECT_EQ(ReadTradeOfferCount(), 1);
    EXPECT_FALSE(IsFreeOfTradeOffers(7));
    EXPECT_FALSE(IsFreeOfTradeOffers(40));
    EXPECT_TRUE(IsFreeOfTradeOffers(8));
}

TEST_F(TradeTest, OffersExpireAfterAWeekAndAllCloseInAugust) {
    InCallerSave([&] { AppendTradeOffer(Offer(100, 1, 2, 7, 40)); });
    InCallerSave([&] { AppendTradeOffer(Offer(104, 3, 2, 9, 41)); });
    CTradeProposal closed = Offer(90, 1, 2, 11, 42);
    closed.m_closed = 1;
    InCallerSave([&] { AppendTradeOffer(closed); });
    EXPECT_FALSE(IsFreeOfTradeOffers(7));
    EXPECT_TRUE(IsFreeOfTradeOffers(11)) << "only in a closed record";

    g_league->m_currentDay = 107;
    // The 3 matches the number of records, the closed one included, although this call closes
    // nothing.
    EXPECT_EQ(InCallerSave(ExpireTradeOffers), 3);
    EXPECT_EQ(Stored(1).m_closed, 0) << "day 100 + 7 is not before day 107";
    g_league->m_currentDay = 108;
    InCallerSave(ExpireTradeOffers);
    EXPECT_EQ(Stored(1).m_closed, 1);
    EXPECT_EQ(Stored(2).m_closed, 0);
    EXPECT_EQ(Stored(3).m_closed, 1);
    EXPECT_TRUE(IsFreeOfTradeOffers(7));

    g_league->m_currentDay = 109;
    // Offer 2 would last until day 111 (104 + 7), so on day 109 only the month can close it.
    g_league->m_month = 8;
    InCallerSave(ExpireTradeOffers);
    EXPECT_EQ(Stored(2).m_closed, 1) << "after July no offer stays open";
    EXPECT_EQ(Stored(2).m_givenByA[0], 9) << "records are kept";
}

TEST_F(TradeTest, DamagedCountIsHeldToTheRecordsInTheFile) {
    InCallerSave([&] { AppendTradeOffer(Offer(100, 1, 2, 7, 40)); });
    // The stored count is far beyond the single record present, so the reader must limit it by the
    // file's size; the negative count below must come out as 0.
    InCallerSave([] { WriteTradeOfferCount(2000000000); });
    EXPECT_EQ(ReadTradeOfferCount(), 1);
    InCallerSave([] { WriteTradeOfferCount(-5); });
    EXPECT_EQ(ReadTradeOfferCount(), 0);
}

TEST_F(TradeTest, HeldOffersAnswerAsTheFileDoesAndSeeEveryWrite) {
    InCallerSave([&] { AppendTradeOffer(Offer(100, 1, 2, 7, 40)); });
    CTradeProposal closed = Offer(90, 1, 2, 11, 42);
    closed.m_closed = 1;
    InCallerSave([&] { AppendTradeOffer(closed); });
    // 7 and 40 stand in the open offer, 11 and 42 only in the closed one. 8 and 99, at indexes 2
    // and 6, stand in none until the write below.
    const int ids[] = {0, 7, 8, 11, 40, 42, 99};
    auto answers = [&] {
        std::vector<bool> free;
        for (int id : ids) free.push_back(IsFreeOfTradeOffers(id));
        return free;
    };
    // Taken before anything is held, as the reference for the held answers.
    const std::vector<bool> fromFile = answers();
    std::vector<bool> afterWrite;
    {
        const CHeldTradeOffers held;
        EXPECT_EQ(answers(), fromFile);
        EXPECT_EQ(ReadTradeOfferCount(), 2);
        InCallerSave([&] { AppendTradeOffer(Offer(101, 3, 1, 8, 99)); });
        EXPECT_EQ(ReadTradeOfferCount(), 3) << "a write drops what was held";
        afterWrite = answers();
        EXPECT_FALSE(afterWrite[2]) << "8 stands in the new offer";
        EXPECT_FALSE(afterWrite[6]) << "99 stands in the new offer";
    }
    // The holder is gone here, so these answers must match those it gave after the write.
    EXPECT_EQ(answers(), afterWrite);
    EXPECT_EQ(ReadTradeOfferCount(), 3);
}
