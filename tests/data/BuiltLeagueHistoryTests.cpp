#include <gtest/gtest.h>

#include <algorithm>

#include "data/League.h"
#include "data/Player.h"
#include "scorebook/RecordCheck.h"
#include "tests/fixtures/LeagueFixture.h"

namespace {

int Rows(const CPlayer& p, bool pitching) {
    int rows = 0;
    for (int r = 0; r < CPlayer::HISTORY_ROWS; ++r)
        rows += (pitching ? p.m_pitchingHistory[r].m_year : p.m_battingHistory[r].m_year) != 0;
    return rows;
}

}  // namespace

// A built league's men carry the seasons their experience says they played:
// one history row a season, oldest first and without a gap, the last the
// season shown as theirs when they played in it. The rookie rules read those
// rows, so a man of several seasons in the majors is no rookie.
TEST(BuiltLeagueHistory, EveryManCarriesTheSeasonsOfHisExperience) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    const int year = g_league->m_year;
    int veterans = 0, rookieVeterans = 0, withRows = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        SCOPED_TRACE(testing::Message() << "player " << p->m_id);
        const int seasons = std::min<int>(p->m_experience, CPlayer::HISTORY_ROWS - 1);
        ASSERT_EQ(Rows(*p, false), seasons);
        EXPECT_EQ(Rows(*p, true), p->m_isPitcher ? seasons : 0);
        if (seasons == 0) continue;
        ++withRows;
        const bool playedLast = p->m_isPitcher ? p->m_referencePitching.m_games > 0 : p->m_referenceBatting.m_games > 0;
        const CBattingHistoryRow& last = p->m_battingHistory[seasons - 1];
        EXPECT_EQ(last.m_year, year - (playedLast ? 1 : 2));
        for (int r = 0; r < seasons; ++r) {
            EXPECT_EQ(p->m_battingHistory[r].m_year, last.m_year - (seasons - 1 - r));
            EXPECT_GT(p->m_battingHistory[r].m_games, 0);
            EXPECT_LE(p->m_battingHistory[r].m_hits, p->m_battingHistory[r].m_atBats);
            if (p->m_isPitcher) {
                EXPECT_EQ(p->m_pitchingHistory[r].m_year, p->m_battingHistory[r].m_year);
                EXPECT_GT(p->m_pitchingHistory[r].m_innings, 0);
            }
        }
        if (playedLast) {
            EXPECT_EQ(last.m_atBats, p->m_referenceBatting.m_atBats);
            EXPECT_EQ(last.m_hits, p->m_referenceBatting.m_hits);
            if (p->m_isPitcher) {
                EXPECT_EQ(p->m_pitchingHistory[seasons - 1].m_innings, p->m_referencePitching.m_innings);
            }
        }
        // A man of two seasons or more, whose last was a full one, has passed
        // the rookie marks: 130 at-bats, 25 innings.
        const bool fullLast = p->m_isPitcher ? p->m_referencePitching.m_innings > 25 : p->m_referenceBatting.m_atBats >= 130;
        if (seasons >= 2 && fullLast) {
            ++veterans;
            const bool rookie = p->m_isPitcher ? IsRookiePitcher(p) : IsRookieBatter(p);
            rookieVeterans += rookie;
            EXPECT_FALSE(rookie);
        }
    }
    EXPECT_GT(veterans, g_allPlayers.GetSize() / 4);
    EXPECT_EQ(rookieVeterans, 0);
    EXPECT_GT(withRows, 0);
}
