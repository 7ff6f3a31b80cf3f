/*
 * Pins the byte layout of nine statistics structures that are stored in the player record. The
 * first test fixes each structure's SIZE, then hands each type to two shared checks, one on how
 * its fields tile the record and one on a byte round trip. The nine tests after it take one
 * structure each and list its fields with their expected offsets in ascending order. The tests
 * share no state and can run in any order, but they describe the same layouts, so moving, widening
 * or adding a field means editing the offset list and, if the total changes, the size numbers as
 * well.
 */
#include <gtest/gtest.h>

#include "data/StatisticsLines.h"
#include "tests/data/RecordLayoutCheck.h"

// Sizes as stored in the player record.
TEST(StatisticsLinesLayoutTest, SizesAndEveryByteNamed) {
    // These are EXPECT and not ASSERT checks, so a wrong size is reported and the test carries on,
    // and one run shows all the sizes that have moved.
    EXPECT_EQ(CSeasonBatting::SIZE, 104);
    EXPECT_EQ(CSeasonPitching::SIZE, 224);
    EXPECT_EQ(CBattingLine::SIZE, 48);
    EXPECT_EQ(CPitchingLine::SIZE, 64);
    EXPECT_EQ(CFieldingLine::SIZE, 40);
    EXPECT_EQ(CBattingHistoryRow::SIZE, 64);
    EXPECT_EQ(CPitchingHistoryRow::SIZE, 48);
    // The two log rows are 14 and 13 bytes long, sizes that are no multiple of 4 or 8, because
    // they consist of single bytes with no filler at the end.
    EXPECT_EQ(CBattingLogRow::SIZE, 14);
    EXPECT_EQ(CPitchingLogRow::SIZE, 13);
    // The size is written as a number here and not taken from SIZE, so a changed constant does not
    // carry this check along with it. An intended size change has to be made in three places for
    // the type: its SIZE line above, this call and the round trip that follows.
    layoutcheck::ExpectLayoutTilesRecord<CSeasonBatting>(104);
    // The second argument runs from 1 to 9 over the nine types, so no two types are given the same
    // value.
    layoutcheck::ExpectBytesRoundTrip<CSeasonBatting>(104, 1);
    layoutcheck::ExpectLayoutTilesRecord<CSeasonPitching>(224);
    layoutcheck::ExpectBytesRoundTrip<CSeasonPitching>(224, 2);
    layoutcheck::ExpectLayoutTilesRecord<CBattingLine>(48);
    layoutcheck::ExpectBytesRoundTrip<CBattingLine>(48, 3);
    layoutcheck::ExpectLayoutTilesRecord<CPitchingLine>(64);
    layoutcheck::ExpectBytesRoundTrip<CPitchingLine>(64, 4);
    layoutcheck::ExpectLayoutTilesRecord<CFieldingLine>(40);
    layoutcheck::ExpectBytesRoundTrip<CFieldingLine>(40, 5);
    layoutcheck::ExpectLayoutTilesRecord<CBattingHistoryRow>(64);
    layoutcheck::ExpectBytesRoundTrip<CBattingHistoryRow>(64, 6);
    layoutcheck::ExpectLayoutTilesRecord<CPitchingHistoryRow>(48);
    layoutcheck::ExpectBytesRoundTrip<CPitchingHistoryRow>(48, 7);
    // In both log rows each byte is a field of its own, so the size equals the number of fields
    // listed in the offset tests: 14 here and 13 for the pitching row.
    layoutcheck::ExpectLayoutTilesRecord<CBattingLogRow>(14);
    layoutcheck::ExpectBytesRoundTrip<CBattingLogRow>(14, 8);
    layoutcheck::ExpectLayoutTilesRecord<CPitchingLogRow>(13);
    layoutcheck::ExpectBytesRoundTrip<CPitchingLogRow>(13, 9);
}

// The fields fall into three runs by width: nine 8-byte values in bytes 0 to 71, five 2-byte
// counts in 72 to 81, then single bytes from 82. With the widest fields first, each run starts at
// a multiple of its own width and needs no filler before it.
TEST(StatisticsLinesLayoutTest, SeasonBattingFieldsAtTheirOffsets) {
    // A field's width is not written down but follows from the next offset. m_totalBases at 80 and
    // m_singles at 82 make the first two bytes wide, while m_singles at 82 and m_doubles at 83
    // leave one byte. The last entry, m_reserved101, has to span the three bytes from 101 up to
    // the size of 104.
    layoutcheck::ExpectFieldsAtOffsets<CSeasonBatting>({
        LAYOUT_FIELD(CSeasonBatting, 0, m_average),
        LAYOUT_FIELD(CSeasonBatting, 8, m_onBasePct),
        LAYOUT_FIELD(CSeasonBatting, 16, m_sluggingPct),
        LAYOUT_FIELD(CSeasonBatting, 24, m_runsCreated),
        LAYOUT_FIELD(CSeasonBatting, 32, m_runsCreatedPer27),
        LAYOUT_FIELD(CSeasonBatting, 40, m_isolatedPower),
        LAYOUT_FIELD(CSeasonBatting, 48, m_totalAverage),
        LAYOUT_FIELD(CSeasonBatting, 56, m_ops),
        LAYOUT_FIELD(CSeasonBatting, 64, m_stolenBasePct),
        LAYOUT_FIELD(CSeasonBatting, 72, m_plateAppearances),
        LAYOUT_FIELD(CSeasonBatting, 74, m_atBats),
        LAYOUT_FIELD(CSeasonBatting, 76, m_hits),
        LAYOUT_FIELD(CSeasonBatting, 78, m_strikeouts),
        LAYOUT_FIELD(CSeasonBatting, 80, m_totalBases),
        LAYOUT_FIELD(CSeasonBatting, 82, m_singles),
        LAYOUT_FIELD(CSeasonBatting, 83, m_doubles),
        LAYOUT_FIELD(CSeasonBatting, 84, m_triples),
        LAYOUT_FIELD(CSeasonBatting, 85, m_homeRuns),
        LAYOUT_FIELD(CSeasonBatting, 86, m_stolenBases),
        LAYOUT_FIELD(CSeasonBatting, 87, m_caughtStealing),
        LAYOUT_FIELD(CSeasonBatting, 88, m_rbi),
        LAYOUT_FIELD(CSeasonBatting, 89, m_runs),
        LAYOUT_FIELD(CSeasonBatting, 90, m_walks),
        LAYOUT_FIELD(CSeasonBatting, 91, m_intentionalWalks),
        LAYOUT_FIELD(CSeasonBatting, 92, m_hitByPitch),
        LAYOUT_FIELD(CSeasonBatting, 93, m_sacrificeHits),
        LAYOUT_FIELD(CSeasonBatting, 94, m_sacrificeFlies),
        LAYOUT_FIELD(CSeasonBatting, 95, m_catcherInterference),
        LAYOUT_FIELD(CSeasonBatting, 96, m_groundedIntoDoublePlays),
        LAYOUT_FIELD(CSeasonBatting, 97, m_games),
        LAYOUT_FIELD(CSeasonBatting, 98, m_gamesStarted),
        LAYOUT_FIELD(CSeasonBatting, 99, m_gameWinningHits),
        LAYOUT_FIELD(CSeasonBatting, 100, m_extraBaseHits),
        LAYOUT_FIELD(CSeasonBatting, 101, m_reserved101),
    }, CSeasonBatting::SIZE);
}

// Here the order is the reverse of the batting block: ten 2-byte counts in bytes 0 to 19, 34
// single bytes in 20 to 53, and 21 8-byte values from 56 on. The two bytes of m_reserved54 bridge
// the gap, because 54 is not a multiple of 8 and 56 is.
TEST(StatisticsLinesLayoutTest, SeasonPitchingFieldsAtTheirOffsets) {
    // The reserved entries hold places and cannot be dropped. Without m_reserved22, for example,
    // m_wins would slide from 23 to 22 and the single bytes after it would move too, so stored
    // records would be read one byte off. The reserved spans at 72, 80, 184 and 200 are eight
    // bytes each and do the same among the wide values.
    layoutcheck::ExpectFieldsAtOffsets<CSeasonPitching>({
        LAYOUT_FIELD(CSeasonPitching, 0, m_innings),
        LAYOUT_FIELD(CSeasonPitching, 2, m_starterInnings),
        LAYOUT_FIELD(CSeasonPitching, 4, m_thirds),
        LAYOUT_FIELD(CSeasonPitching, 6, m_atBatsAgainst),
        LAYOUT_FIELD(CSeasonPitching, 8, m_totalBases),
        LAYOUT_FIELD(CSeasonPitching, 10, m_hits),
        LAYOUT_FIELD(CSeasonPitching, 12, m_strikeouts),
        LAYOUT_FIELD(CSeasonPitching, 14, m_battersFaced),
        LAYOUT_FIELD(CSeasonPitching, 16, m_runSupport),
        LAYOUT_FIELD(CSeasonPitching, 18, m_walks),
        LAYOUT_FIELD(CSeasonPitching, 20, m_games),
        LAYOUT_FIELD(CSeasonPitching, 21, m_gamesStarted),
        LAYOUT_FIELD(CSeasonPitching, 22, m_reserved22),
        LAYOUT_FIELD(CSeasonPitching, 23, m_wins),
        LAYOUT_FIELD(CSeasonPitching, 24, m_losses),
        LAYOUT_FIELD(CSeasonPitching, 25, m_saves),
        LAYOUT_FIELD(CSeasonPitching, 26, m_singles),
        LAYOUT_FIELD(CSeasonPitching, 27, m_doubles),
        LAYOUT_FIELD(CSeasonPitching, 28, m_sacrificeHits),
        LAYOUT_FIELD(CSeasonPitching, 29, m_sacrificeFlies),
        LAYOUT_FIELD(CSeasonPitching, 30, m_triples),
        LAYOUT_FIELD(CSeasonPitching, 31, m_homeRuns),
        LAYOUT_FIELD(CSeasonPitching, 32, m_runs),
        LAYOUT_FIELD(CSeasonPitching, 33, m_earnedRuns),
        LAYOUT_FIELD(CSeasonPitching, 34, m_balks),
        LAYOUT_FIELD(CSeasonPitching, 35, m_catcherInterference),
        LAYOUT_FIELD(CSeasonPitching, 36, m_intentionalWalks),
        LAYOUT_FIELD(CSeasonPitching, 37, m_wildPitches),
        LAYOUT_FIELD(CSeasonPitching, 38, m_hitBatsmen),
        LAYOUT_FIELD(CSeasonPitching, 39, m_gamesFinished),
        LAYOUT_FIELD(CSeasonPitching, 40, m_doublePlaysInduced),
        LAYOUT_FIELD(CSeasonPitching, 41, m_qualityStarts),
        LAYOUT_FIELD(CSeasonPitching, 42, m_runnersLeft),
        LAYOUT_FIELD(CSeasonPitching, 43, m_runnersLeftScored),
        LAYOUT_FIELD(CSeasonPitching, 44, m_saveOpportunities),
        LAYOUT_FIELD(CSeasonPitching, 45, m_blownSaves),
        LAYOUT_FIELD(CSeasonPitching, 46, m_inheritedRunners),
        LAYOUT_FIELD(CSeasonPitching, 47, m_inheritedRunnersScored),
        LAYOUT_FIELD(CSeasonPitching, 48, m_reliefAppearances),
        LAYOUT_FIELD(CSeasonPitching, 49, m_completeGames),
        LAYOUT_FIELD(CSeasonPitching, 50, m_shutouts),
        LAYOUT_FIELD(CSeasonPitching, 51, m_stolenBasesAllowed),
        LAYOUT_FIELD(CSeasonPitching, 52, m_caughtStealing),
        LAYOUT_FIELD(CSeasonPitching, 53, m_holds),
        LAYOUT_FIELD(CSeasonPitching, 54, m_reserved54),
        LAYOUT_FIELD(CSeasonPitching, 56, m_baserunnersPer9),
        LAYOUT_FIELD(CSeasonPitching, 64, m_averageAgainst),
        LAYOUT_FIELD(CSeasonPitching, 72, m_reserved72),
        LAYOUT_FIELD(CSeasonPitching, 80, m_reserved80),
        LAYOUT_FIELD(CSeasonPitching, 88, m_onBasePctAgainst),
        LAYOUT_FIELD(CSeasonPitching, 96, m_sluggingAgainst),
        LAYOUT_FIELD(CSeasonPitching, 104, m_hitsPer9),
        LAYOUT_FIELD(CSeasonPitching, 112, m_strikeoutsPer9),
        LAYOUT_FIELD(CSeasonPitching, 120, m_homeRunsPer9),
        LAYOUT_FIELD(CSeasonPitching, 128, m_walksPer9),
        LAYOUT_FIELD(CSeasonPitching, 136, m_completeGamePct),
        LAYOUT_FIELD(CSeasonPitching, 144, m_componentEra),
        LAYOUT_FIELD(CSeasonPitching, 152, m_qualityStartPct),
        LAYOUT_FIELD(CSeasonPitching, 160, m_runSupportPerGame),
        LAYOUT_FIELD(CSeasonPitching, 168, m_runnersLeftScoredPct),
        LAYOUT_FIELD(CSeasonPitching, 176, m_savePct),
        LAYOUT_FIELD(CSeasonPitching, 184, m_reserved184),
        LAYOUT_FIELD(CSeasonPitching, 192, m_inheritedRunnersScoredPct),
        LAYOUT_FIELD(CSeasonPitching, 200, m_reserved200),
        LAYOUT_FIELD(CSeasonPitching, 208, m_era),
        LAYOUT_FIELD(CSeasonPitching, 216, m_inningsPerStart),
    }, CSeasonPitching::SIZE);
}

// The sum is 3 x 8 bytes, 6 x 2 bytes and 12 single bytes, which is exactly 48, so the line ends
// with m_hitByPitch at 47 and has no filler at its end.
TEST(StatisticsLinesLayoutTest, BattingLineFieldsAtTheirOffsets) {
    // Names shared with CSeasonBatting do not keep their place or order. m_plateAppearances stands
    // after m_strikeouts here, at 30, but before m_atBats in the season block, at 72. Figures must
    // therefore be moved between the two field by field and not as a run of bytes.
    layoutcheck::ExpectFieldsAtOffsets<CBattingLine>({
        LAYOUT_FIELD(CBattingLine, 0, m_average),
        LAYOUT_FIELD(CBattingLine, 8, m_onBasePct),
        LAYOUT_FIELD(CBattingLine, 16, m_sluggingPct),
        LAYOUT_FIELD(CBattingLine, 24, m_atBats),
        LAYOUT_FIELD(CBattingLine, 26, m_hits),
        LAYOUT_FIELD(CBattingLine, 28, m_strikeouts),
        LAYOUT_FIELD(CBattingLine, 30, m_plateAppearances),
        LAYOUT_FIELD(CBattingLine, 32, m_reserved32),
        LAYOUT_FIELD(CBattingLine, 34, m_totalBases),
        LAYOUT_FIELD(CBattingLine, 36, m_games),
        LAYOUT_FIELD(CBattingLine, 37, m_doubles),
        LAYOUT_FIELD(CBattingLine, 38, m_triples),
        LAYOUT_FIELD(CBattingLine, 39, m_homeRuns),
        LAYOUT_FIELD(CBattingLine, 40, m_runs),
        LAYOUT_FIELD(CBattingLine, 41, m_rbi),
        LAYOUT_FIELD(CBattingLine, 42, m_stolenBases),
        LAYOUT_FIELD(CBattingLine, 43, m_caughtStealing),
        LAYOUT_FIELD(CBattingLine, 44, m_walks),
        LAYOUT_FIELD(CBattingLine, 45, m_sacrificeHits),
        LAYOUT_FIELD(CBattingLine, 46, m_sacrificeFlies),
        LAYOUT_FIELD(CBattingLine, 47, m_hitByPitch),
    }, CBattingLine::SIZE);
}

// The sum is 4 x 8 bytes, 6 x 2 bytes and 20 single bytes, which is 64. The two bytes of
// m_reserved42 count among the six, and the one-byte fields begin with m_thirds at 44.
TEST(StatisticsLinesLayoutTest, PitchingLineFieldsAtTheirOffsets) {
    // Some counts are narrower than in CSeasonPitching. m_walks has one byte at 47 here but two
    // bytes at 18 there, and m_thirds has one byte at 44 against two at 4. A value that fits the
    // season block, such as 300 walks, may not fit this line.
    layoutcheck::ExpectFieldsAtOffsets<CPitchingLine>({
        LAYOUT_FIELD(CPitchingLine, 0, m_era),
        LAYOUT_FIELD(CPitchingLine, 8, m_averageAgainst),
        LAYOUT_FIELD(CPitchingLine, 16, m_sluggingAgainst),
        LAYOUT_FIELD(CPitchingLine, 24, m_onBasePctAgainst),
        LAYOUT_FIELD(CPitchingLine, 32, m_innings),
        LAYOUT_FIELD(CPitchingLine, 34, m_hits),
        LAYOUT_FIELD(CPitchingLine, 36, m_strikeouts),
        LAYOUT_FIELD(CPitchingLine, 38, m_atBatsAgainst),
        LAYOUT_FIELD(CPitchingLine, 40, m_battersFaced),
        LAYOUT_FIELD(CPitchingLine, 42, m_reserved42),
        LAYOUT_FIELD(CPitchingLine, 44, m_thirds),
        LAYOUT_FIELD(CPitchingLine, 45, m_runs),
        LAYOUT_FIELD(CPitchingLine, 46, m_earnedRuns),
        LAYOUT_FIELD(CPitchingLine, 47, m_walks),
        LAYOUT_FIELD(CPitchingLine, 48, m_wins),
        LAYOUT_FIELD(CPitchingLine, 49, m_losses),
        LAYOUT_FIELD(CPitchingLine, 50, m_saves),
        LAYOUT_FIELD(CPitchingLine, 51, m_balks),
        LAYOUT_FIELD(CPitchingLine, 52, m_wildPitches),
        LAYOUT_FIELD(CPitchingLine, 53, m_hitBatsmen),
        LAYOUT_FIELD(CPitchingLine, 54, m_doubles),
        LAYOUT_FIELD(CPitchingLine, 55, m_triples),
        LAYOUT_FIELD(CPitchingLine, 56, m_homeRuns),
        LAYOUT_FIELD(CPitchingLine, 57, m_completeGames),
        LAYOUT_FIELD(CPitchingLine, 58, m_shutouts),
        LAYOUT_FIELD(CPitchingLine, 59, m_rbiAgainst),
        LAYOUT_FIELD(CPitchingLine, 60, m_sacrificeHits),
        LAYOUT_FIELD(CPitchingLine, 61, m_sacrificeFlies),
        LAYOUT_FIELD(CPitchingLine, 62, m_games),
        LAYOUT_FIELD(CPitchingLine, 63, m_gamesStarted),
    }, CPitchingLine::SIZE);
}

// The sum is 2 x 8 bytes, 7 x 2 bytes, 5 single bytes and 5 reserved bytes, which is 40. The
// reserved bytes 35 to 39 bring the size up to a multiple of 8, so lines stored one after another
// keep their 8-byte values at multiples of 8.
TEST(StatisticsLinesLayoutTest, FieldingLineFieldsAtTheirOffsets) {
    // m_thirds takes two bytes here, from 24 to 25, as in the season pitching block and unlike the
    // single byte in CPitchingLine, so code that sets it on several of these types needs a
    // different cast for each width.
    layoutcheck::ExpectFieldsAtOffsets<CFieldingLine>({
        LAYOUT_FIELD(CFieldingLine, 0, m_fieldingPct),
        LAYOUT_FIELD(CFieldingLine, 8, m_caughtStealingPct),
        LAYOUT_FIELD(CFieldingLine, 16, m_totalChances),
        LAYOUT_FIELD(CFieldingLine, 18, m_putouts),
        LAYOUT_FIELD(CFieldingLine, 20, m_assists),
        LAYOUT_FIELD(CFieldingLine, 22, m_innings),
        LAYOUT_FIELD(CFieldingLine, 24, m_thirds),
        LAYOUT_FIELD(CFieldingLine, 26, m_stealAttempts),
        LAYOUT_FIELD(CFieldingLine, 28, m_runnersThrownOut),
        LAYOUT_FIELD(CFieldingLine, 30, m_games),
        LAYOUT_FIELD(CFieldingLine, 31, m_gamesStarted),
        LAYOUT_FIELD(CFieldingLine, 32, m_errors),
        LAYOUT_FIELD(CFieldingLine, 33, m_doublePlays),
        LAYOUT_FIELD(CFieldingLine, 34, m_passedBalls),
        LAYOUT_FIELD(CFieldingLine, 35, m_reserved35),
    }, CFieldingLine::SIZE);
}

// This row matches CBattingLine in bytes 0 to 29 and 34 to 44. It differs at 30, where the line
// has m_plateAppearances, at 32, where m_year replaces a reserved field, and from 45 on, so
// treating one as the other gives wrong values only in those places.
TEST(StatisticsLinesLayoutTest, BattingHistoryRowFieldsAtTheirOffsets) {
    // m_teams runs from 46 up to m_wonYearAward at 61, which is 15 bytes, or 14 characters and a
    // terminating zero. A longer text would run into the award flag. m_reserved62 fills the last
    // two bytes up to 64.
    layoutcheck::ExpectFieldsAtOffsets<CBattingHistoryRow>({
        LAYOUT_FIELD(CBattingHistoryRow, 0, m_average),
        LAYOUT_FIELD(CBattingHistoryRow, 8, m_onBasePct),
        LAYOUT_FIELD(CBattingHistoryRow, 16, m_sluggingPct),
        LAYOUT_FIELD(CBattingHistoryRow, 24, m_atBats),
        LAYOUT_FIELD(CBattingHistoryRow, 26, m_hits),
        LAYOUT_FIELD(CBattingHistoryRow, 28, m_strikeouts),
        LAYOUT_FIELD(CBattingHistoryRow, 30, m_reserved30),
        LAYOUT_FIELD(CBattingHistoryRow, 32, m_year),
        LAYOUT_FIELD(CBattingHistoryRow, 34, m_totalBases),
        LAYOUT_FIELD(CBattingHistoryRow, 36, m_games),
        LAYOUT_FIELD(CBattingHistoryRow, 37, m_doubles),
        LAYOUT_FIELD(CBattingHistoryRow, 38, m_triples),
        LAYOUT_FIELD(CBattingHistoryRow, 39, m_homeRuns),
        LAYOUT_FIELD(CBattingHistoryRow, 40, m_runs),
        LAYOUT_FIELD(CBattingHistoryRow, 41, m_rbi),
        LAYOUT_FIELD(CBattingHistoryRow, 42, m_stolenBases),
        LAYOUT_FIELD(CBattingHistoryRow, 43, m_caughtStealing),
        LAYOUT_FIELD(CBattingHistoryRow, 44, m_walks),
        LAYOUT_FIELD(CBattingHistoryRow, 45, m_reserved45),
        LAYOUT_FIELD(CBattingHistoryRow, 46, m_teams),
        LAYOUT_FIELD(CBattingHistoryRow, 61, m_wonYearAward),
        LAYOUT_FIELD(CBattingHistoryRow, 62, m_reserved62),
    }, CBattingHistoryRow::SIZE);
}

// The sum is one 8-byte value, 4 x 2 bytes, 13 single bytes in 16 to 28, 15 bytes of m_teams and 4
// reserved bytes, which is 48. As in the batting row, the tail brings the size to a multiple of 8.
TEST(StatisticsLinesLayoutTest, PitchingHistoryRowFieldsAtTheirOffsets) {
    // The award flag stands before the team text here, at 27, with a reserved byte between them,
    // while the batting row has it directly after the text. m_teams can start at the odd offset 29
    // because single characters have no alignment need.
    layoutcheck::ExpectFieldsAtOffsets<CPitchingHistoryRow>({
        LAYOUT_FIELD(CPitchingHistoryRow, 0, m_era),
        LAYOUT_FIELD(CPitchingHistoryRow, 8, m_innings),
        LAYOUT_FIELD(CPitchingHistoryRow, 10, m_hits),
        LAYOUT_FIELD(CPitchingHistoryRow, 12, m_strikeouts),
        LAYOUT_FIELD(CPitchingHistoryRow, 14, m_year),
        LAYOUT_FIELD(CPitchingHistoryRow, 16, m_thirds),
        LAYOUT_FIELD(CPitchingHistoryRow, 17, m_reserved17),
        LAYOUT_FIELD(CPitchingHistoryRow, 18, m_earnedRuns),
        LAYOUT_FIELD(CPitchingHistoryRow, 19, m_walks),
        LAYOUT_FIELD(CPitchingHistoryRow, 20, m_wins),
        LAYOUT_FIELD(CPitchingHistoryRow, 21, m_losses),
        LAYOUT_FIELD(CPitchingHistoryRow, 22, m_saves),
        LAYOUT_FIELD(CPitchingHistoryRow, 23, m_completeGames),
        LAYOUT_FIELD(CPitchingHistoryRow, 24, m_shutouts),
        LAYOUT_FIELD(CPitchingHistoryRow, 25, m_games),
        LAYOUT_FIELD(CPitchingHistoryRow, 26, m_homeRuns),
        LAYOUT_FIELD(CPitchingHistoryRow, 27, m_wonYearAward),
        LAYOUT_FIELD(CPitchingHistoryRow, 28, m_reserved28),
        LAYOUT_FIELD(CPitchingHistoryRow, 29, m_teams),
        LAYOUT_FIELD(CPitchingHistoryRow, 44, m_reserved44),
    }, CPitchingHistoryRow::SIZE);
}

// With 14 one-byte fields the row needs no alignment, so rows can follow each other every 14 bytes
// without gaps.
TEST(StatisticsLinesLayoutTest, BattingLogRowFieldsAtTheirOffsets) {
    // The order does not group related figures: m_opponent at 8 separates m_walks from m_doubles
    // and m_triples. Sorting the fields into a tidier order would keep the size at 14, so the size
    // check would still pass, and it is this list that would fail.
    layoutcheck::ExpectFieldsAtOffsets<CBattingLogRow>({
        LAYOUT_FIELD(CBattingLogRow, 0, m_battingSpot),
        LAYOUT_FIELD(CBattingLogRow, 1, m_atBats),
        LAYOUT_FIELD(CBattingLogRow, 2, m_runs),
        LAYOUT_FIELD(CBattingLogRow, 3, m_hits),
        LAYOUT_FIELD(CBattingLogRow, 4, m_rbi),
        LAYOUT_FIELD(CBattingLogRow, 5, m_homeRuns),
        LAYOUT_FIELD(CBattingLogRow, 6, m_strikeouts),
        LAYOUT_FIELD(CBattingLogRow, 7, m_walks),
        LAYOUT_FIELD(CBattingLogRow, 8, m_opponent),
        LAYOUT_FIELD(CBattingLogRow, 9, m_doubles),
        LAYOUT_FIELD(CBattingLogRow, 10, m_triples),
        LAYOUT_FIELD(CBattingLogRow, 11, m_day),
        LAYOUT_FIELD(CBattingLogRow, 12, m_month),
        LAYOUT_FIELD(CBattingLogRow, 13, m_playerOfGame),
    }, CBattingLogRow::SIZE);
}

// Fields that share a name with the batting log row sit elsewhere: m_day is at 8 and not 11,
// m_month at 9 and not 12, m_opponent at 10 and not 8, m_playerOfGame at 11 and not 13. Code that
// works by offset cannot serve both rows.
TEST(StatisticsLinesLayoutTest, PitchingLogRowFieldsAtTheirOffsets) {
    // m_innings has one byte here and two in the other pitching types. Part innings stay in their
    // own byte, so 6 and two thirds innings are held as 6 at offset 0 and 2 at offset 1.
    layoutcheck::ExpectFieldsAtOffsets<CPitchingLogRow>({
        LAYOUT_FIELD(CPitchingLogRow, 0, m_innings),
        LAYOUT_FIELD(CPitchingLogRow, 1, m_thirds),
        LAYOUT_FIELD(CPitchingLogRow, 2, m_hits),
        LAYOUT_FIELD(CPitchingLogRow, 3, m_runs),
        LAYOUT_FIELD(CPitchingLogRow, 4, m_earnedRuns),
        LAYOUT_FIELD(CPitchingLogRow, 5, m_walks),
        LAYOUT_FIELD(CPitchingLogRow, 6, m_strikeouts),
        LAYOUT_FIELD(CPitchingLogRow, 7, m_decision),
        LAYOUT_FIELD(CPitchingLogRow, 8, m_day),
        LAYOUT_FIELD(CPitchingLogRow, 9, m_month),
        LAYOUT_FIELD(CPitchingLogRow, 10, m_opponent),
        LAYOUT_FIELD(CPitchingLogRow, 11, m_playerOfGame),
        LAYOUT_FIELD(CPitchingLogRow, 12, m_started),
    }, CPitchingLogRow::SIZE);
}
