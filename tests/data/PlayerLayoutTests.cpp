/*
 * Pins the byte layout of the player record, which is also its layout in players.dat and
 * retired.dat, so that a change to the types that would make saved leagues unreadable fails here
 * first. Offsets written out by hand are compared with the types through the layoutcheck helpers,
 * with a separate table for the contract terms that the player holds three times. The remaining
 * tests look at the total size, the round trip of the bytes, the single stretch of memory that
 * forms the record, and the state of a new player. A field that is added or moved needs its table
 * entry changed along with it.
 */
#include <gtest/gtest.h>

#include "data/Player.h"
#include "tests/data/RecordLayoutCheck.h"

// Every field of the player record at its documented offset, with the first
// and last element of each array of lines or rows to pin the strides.
TEST(PlayerLayoutTest, FieldsAtTheirOffsets) {
    // A sum gives the start of a block plus the place inside it. The last rows prove the strides:
    // m_battingLog[199].m_playerOfGame is at 7040 + 199 * 14 + 13 = 9839, the byte just before
    // m_battingLogCount, and m_pitchingLog[129].m_started is at 9844 + 129 * 13 + 12 = 11533. A
    // row one byte too long would leave the first row right and move the last by 199 or 129 bytes.
    // Reserved fields are listed because they hold later fields in place: the two bytes at 11534
    // bring m_pitchingLogCount to 11536.
    layoutcheck::ExpectFieldsAtOffsets<CPlayer>({
        LAYOUT_FIELD(CPlayer, 0, m_seasonBatting.m_average),
        LAYOUT_FIELD(CPlayer, 100, m_seasonBatting.m_extraBaseHits),
        LAYOUT_FIELD(CPlayer, 104, m_referenceBatting.m_average),
        LAYOUT_FIELD(CPlayer, 104 + 74, m_referenceBatting.m_atBats),
        LAYOUT_FIELD(CPlayer, 208, m_battingVsLeft.m_average),
        LAYOUT_FIELD(CPlayer, 256 + 47, m_battingVsRight.m_hitByPitch),
        LAYOUT_FIELD(CPlayer, 304 + 24, m_referenceBattingVsLeft.m_atBats),
        LAYOUT_FIELD(CPlayer, 352 + 26, m_referenceBattingVsRight.m_hits),
        LAYOUT_FIELD(CPlayer, 400, m_seasonPitching.m_innings),
        LAYOUT_FIELD(CPlayer, 402, m_seasonPitching.m_starterInnings),
        LAYOUT_FIELD(CPlayer, 400 + 208, m_seasonPitching.m_era),
        LAYOUT_FIELD(CPlayer, 624 + 23, m_referencePitching.m_wins),
        LAYOUT_FIELD(CPlayer, 848, m_pitchingVsLeft.m_era),
        LAYOUT_FIELD(CPlayer, 912 + 8, m_pitchingVsRight.m_averageAgainst),
        LAYOUT_FIELD(CPlayer, 976 + 63, m_referencePitchingVsLeft.m_gamesStarted),
        LAYOUT_FIELD(CPlayer, 1040 + 32, m_referencePitchingVsRight.m_innings),
        LAYOUT_FIELD(CPlayer, 1104, m_seasonFielding[0].m_fieldingPct),
        LAYOUT_FIELD(CPlayer, 1104 + 9 * 40 + 32, m_seasonFielding[9].m_errors),
        LAYOUT_FIELD(CPlayer, 1504 + 30, m_referenceFielding[0].m_games),
        LAYOUT_FIELD(CPlayer, 1504 + 9 * 40 + 30, m_referenceFielding[9].m_games),
        LAYOUT_FIELD(CPlayer, 1904, m_lastName),
        LAYOUT_FIELD(CPlayer, 1919, m_firstName),
        LAYOUT_FIELD(CPlayer, 1934, m_reserved1934),
        LAYOUT_FIELD(CPlayer, 1937, m_nickname),
        LAYOUT_FIELD(CPlayer, 1952, m_bats),
        LAYOUT_FIELD(CPlayer, 1953, m_throws),
        LAYOUT_FIELD(CPlayer, 1954, m_age),
        LAYOUT_FIELD(CPlayer, 1956, m_position),
        LAYOUT_FIELD(CPlayer, 1958, m_id),
        LAYOUT_FIELD(CPlayer, 1960, m_uniformNumber),
        LAYOUT_FIELD(CPlayer, 1962, m_birthYear),
        LAYOUT_FIELD(CPlayer, 1964, m_birthDay),
        LAYOUT_FIELD(CPlayer, 1966, m_birthMonth),
        LAYOUT_FIELD(CPlayer, 1968, m_injuryProneness),
        LAYOUT_FIELD(CPlayer, 1970, m_injuryDays),
        LAYOUT_FIELD(CPlayer, 1972, m_injuryKind),
        LAYOUT_FIELD(CPlayer, 1974, m_dlDays),
        LAYOUT_FIELD(CPlayer, 1976, m_injuryPenalty),
        LAYOUT_FIELD(CPlayer, 1978, m_experience),
        LAYOUT_FIELD(CPlayer, 1980, m_seasonsUnsigned),
        LAYOUT_FIELD(CPlayer, 1982, m_isPitcher),
        LAYOUT_FIELD(CPlayer, 1983, m_isFreeAgent),
        LAYOUT_FIELD(CPlayer, 1984, m_dayToDay),
        LAYOUT_FIELD(CPlayer, 1985, m_peakRates),
        LAYOUT_FIELD(CPlayer, 1991, m_reserved1991),
        LAYOUT_FIELD(CPlayer, 1992, m_battingLevels),
        LAYOUT_FIELD(CPlayer, 1998, m_careerBatting),
        LAYOUT_FIELD(CPlayer, 2004, m_careerPitching),
        LAYOUT_FIELD(CPlayer, 2010, m_reserved2010),
        LAYOUT_FIELD(CPlayer, 2011, m_battingGrades[0]),
        LAYOUT_FIELD(CPlayer, 2017, m_battingGrades[1]),
        LAYOUT_FIELD(CPlayer, 2023, m_battingGrades[2]),
        LAYOUT_FIELD(CPlayer, 2029, m_realStealTries),
        LAYOUT_FIELD(CPlayer, 2030, m_realPercentages),
        LAYOUT_FIELD(CPlayer, 2031, m_speed),
        LAYOUT_FIELD(CPlayer, 2032, m_stealing),
        LAYOUT_FIELD(CPlayer, 2033, m_buntForHit),
        LAYOUT_FIELD(CPlayer, 2034, m_sacrificeBunt),
        LAYOUT_FIELD(CPlayer, 2035, m_realStealSuccess),
        LAYOUT_FIELD(CPlayer, 2036, m_walksAllCounted),
        LAYOUT_FIELD(CPlayer, 2037, m_pitchingLevels),
        LAYOUT_FIELD(CPlayer, 2043, m_clubGames),
        LAYOUT_FIELD(CPlayer, 2044, m_clubAtBats),
        LAYOUT_FIELD(CPlayer, 2046, m_clubStarts),
        LAYOUT_FIELD(CPlayer, 2047, m_clubPositionGames),
        LAYOUT_FIELD(CPlayer, 2058, m_clubInnings),
        LAYOUT_FIELD(CPlayer, 2060, m_leagueGames),
        LAYOUT_FIELD(CPlayer, 2061, m_leagueStarts),
        LAYOUT_FIELD(CPlayer, 2062, m_reserved2062),
        LAYOUT_FIELD(CPlayer, 2064, m_pitchingGrades),
        LAYOUT_FIELD(CPlayer, 2084, m_starterStamina),
        LAYOUT_FIELD(CPlayer, 2085, m_relieverStamina),
        LAYOUT_FIELD(CPlayer, 2086, m_groundballPct),
        LAYOUT_FIELD(CPlayer, 2087, m_holdRunners),
        LAYOUT_FIELD(CPlayer, 2088, m_reserved2088),
        LAYOUT_FIELD(CPlayer, 2091, m_pitcherRole),
        LAYOUT_FIELD(CPlayer, 2092, m_reserved2092),
        LAYOUT_FIELD(CPlayer, 2096, m_catcherArm),
        LAYOUT_FIELD(CPlayer, 2097, m_outfieldArm),
        LAYOUT_FIELD(CPlayer, 2098, m_positionRatings),
        LAYOUT_FIELD(CPlayer, 2108, m_passedBalls),
        LAYOUT_FIELD(CPlayer, 2109, m_reserved2109),
        LAYOUT_FIELD(CPlayer, 2112, m_positionFieldingPct[0]),
        LAYOUT_FIELD(CPlayer, 2112 + 9 * 8, m_positionFieldingPct[9]),
        LAYOUT_FIELD(CPlayer, 2192, m_battingRatings[0].m_average),
        LAYOUT_FIELD(CPlayer, 2240 + 24, m_battingRatings[1].m_atBats),
        LAYOUT_FIELD(CPlayer, 2288 + 47, m_battingRatings[2].m_hitByPitch),
        LAYOUT_FIELD(CPlayer, 2336 + 39, m_postseasonBatting.m_homeRuns),
        LAYOUT_FIELD(CPlayer, 2384, m_battingSplits[0].m_average),
        LAYOUT_FIELD(CPlayer, 2384 + 15 * 48 + 47, m_battingSplits[15].m_hitByPitch),
        LAYOUT_FIELD(CPlayer, 3152, m_pitchingRatings[0].m_era),
        LAYOUT_FIELD(CPlayer, 3216 + 38, m_pitchingRatings[1].m_atBatsAgainst),
        LAYOUT_FIELD(CPlayer, 3280 + 40, m_pitchingRatings[2].m_battersFaced),
        LAYOUT_FIELD(CPlayer, 3344 + 48, m_postseasonPitching.m_wins),
        LAYOUT_FIELD(CPlayer, 3408, m_pitchingSplits[0].m_era),
        LAYOUT_FIELD(CPlayer, 3408 + 12 * 64 + 63, m_pitchingSplits[12].m_gamesStarted),
        LAYOUT_FIELD(CPlayer, 4240 + 32, m_battingHistory[0].m_year),
        LAYOUT_FIELD(CPlayer, 4240 + 24 * 64 + 61, m_battingHistory[24].m_wonYearAward),
        LAYOUT_FIELD(CPlayer, 5840 + 14, m_pitchingHistory[0].m_year),
        LAYOUT_FIELD(CPlayer, 5840 + 24 * 48 + 29, m_pitchingHistory[24].m_teams),
        LAYOUT_FIELD(CPlayer, 7040, m_battingLog[0].m_battingSpot),
        LAYOUT_FIELD(CPlayer, 7040 + 199 * 14 + 13, m_battingLog[199].m_playerOfGame),
        LAYOUT_FIELD(CPlayer, 9840, m_battingLogCount),
        LAYOUT_FIELD(CPlayer, 9844, m_pitchingLog[0].m_innings),
        LAYOUT_FIELD(CPlayer, 9844 + 129 * 13 + 12, m_pitchingLog[129].m_started),
        LAYOUT_FIELD(CPlayer, 11534, m_reserved11534),
        LAYOUT_FIELD(CPlayer, 11536, m_pitchingLogCount),
        LAYOUT_FIELD(CPlayer, 11540, m_pitcherOfMonthAwards),
        LAYOUT_FIELD(CPlayer, 11542, m_batterOfMonthAwards),
        LAYOUT_FIELD(CPlayer, 11544, m_weekAwardsPitching),
        LAYOUT_FIELD(CPlayer, 11546, m_weekAwardsBatting),
        LAYOUT_FIELD(CPlayer, 11548, m_yearAwards),
        LAYOUT_FIELD(CPlayer, 11550, m_reserved11550),
        LAYOUT_FIELD(CPlayer, 11552, m_playerOfGameAwards),
        LAYOUT_FIELD(CPlayer, 11554, m_awardsSnapshot),
        LAYOUT_FIELD(CPlayer, 11568, m_value),
        LAYOUT_FIELD(CPlayer, 11568 + 11 * 2, m_valueRatings[11]),
        LAYOUT_FIELD(CPlayer, 11592, m_mostRunsInGame),
        LAYOUT_FIELD(CPlayer, 11593, m_mostHitsInGame),
        LAYOUT_FIELD(CPlayer, 11594, m_mostRbiInGame),
        LAYOUT_FIELD(CPlayer, 11595, m_mostHomeRunsInGame),
        LAYOUT_FIELD(CPlayer, 11596, m_mostWalksAllowedInGame),
        LAYOUT_FIELD(CPlayer, 11597, m_mostStrikeoutsInGame),
        LAYOUT_FIELD(CPlayer, 11598, m_careerLongestHittingStreak),
        LAYOUT_FIELD(CPlayer, 11599, m_mostHitsAllowedInGame),
        LAYOUT_FIELD(CPlayer, 11600, m_careerLongestLosingStreak),
        LAYOUT_FIELD(CPlayer, 11601, m_careerLongestWinningStreak),
        LAYOUT_FIELD(CPlayer, 11602, m_longestHomeRuns[0]),
        LAYOUT_FIELD(CPlayer, 11606, m_longestHomeRuns[2]),
        LAYOUT_FIELD(CPlayer, 11608, m_gameBestsSnapshot),
        LAYOUT_FIELD(CPlayer, 11624, m_hittingStreak),
        LAYOUT_FIELD(CPlayer, 11625, m_longestHittingStreak),
        LAYOUT_FIELD(CPlayer, 11626, m_longestRbiStreak),
        LAYOUT_FIELD(CPlayer, 11627, m_rbiStreak),
        LAYOUT_FIELD(CPlayer, 11628, m_longestHomeRunStreak),
        LAYOUT_FIELD(CPlayer, 11629, m_homeRunStreak),
        LAYOUT_FIELD(CPlayer, 11630, m_longestRunStreak),
        LAYOUT_FIELD(CPlayer, 11631, m_runStreak),
        LAYOUT_FIELD(CPlayer, 11632, m_longestWinningStreak),
        LAYOUT_FIELD(CPlayer, 11633, m_winningStreak),
        LAYOUT_FIELD(CPlayer, 11634, m_longestLosingStreak),
        LAYOUT_FIELD(CPlayer, 11635, m_losingStreak),
        LAYOUT_FIELD(CPlayer, 11636, m_longestHomeWinningStreak),
        LAYOUT_FIELD(CPlayer, 11637, m_homeWinningStreak),
        LAYOUT_FIELD(CPlayer, 11638, m_longestHomeLosingStreak),
        LAYOUT_FIELD(CPlayer, 11639, m_homeLosingStreak),
        LAYOUT_FIELD(CPlayer, 11640, m_longestAwayWinningStreak),
        LAYOUT_FIELD(CPlayer, 11641, m_awayWinningStreak),
        LAYOUT_FIELD(CPlayer, 11642, m_longestAwayLosingStreak),
        LAYOUT_FIELD(CPlayer, 11643, m_awayLosingStreak),
        LAYOUT_FIELD(CPlayer, 11644, m_consecutiveSaves),
        LAYOUT_FIELD(CPlayer, 11645, m_reserved11645),
        LAYOUT_FIELD(CPlayer, 11648 + 1, m_contract.m_bigLeague),
        LAYOUT_FIELD(CPlayer, 11664 + 4, m_extension.m_years),
        LAYOUT_FIELD(CPlayer, 11680 + 12, m_freeAgentOffer.m_team),
        LAYOUT_FIELD(CPlayer, 11696, m_realLifeRegular),
        LAYOUT_FIELD(CPlayer, 11697, m_reserved11697),
        LAYOUT_FIELD(CPlayer, 11699, m_retiring),
        LAYOUT_FIELD(CPlayer, 11700, m_retired),
        LAYOUT_FIELD(CPlayer, 11701, m_inHallOfFame),
        LAYOUT_FIELD(CPlayer, 11702, m_reserved11702),
        LAYOUT_FIELD(CPlayer, 11705, m_recentPitchCounts),
        LAYOUT_FIELD(CPlayer, 11710, m_reserved11710),
        LAYOUT_FIELD(CPlayer, 11715, m_gamePosition),
        LAYOUT_FIELD(CPlayer, 11716, m_reserved11716),
        LAYOUT_FIELD(CPlayer, 11717, m_gameStatus),
        LAYOUT_FIELD(CPlayer, 11718, m_reserved11718),
    }, CPlayer::RECORD_SIZE);
}

// The player holds these terms at 11648, 11664 and 11680, and the player's table looks at only one
// field in each of them. The places of the other fields inside the terms are pinned here.
TEST(PlayerLayoutTest, ContractTermsFieldsAtTheirOffsets) {
    // The size is also the step between the three sets of terms in the player. At 20 bytes,
    // m_extension would move from 11664 to 11668 and m_freeAgentOffer from 11680 to 11688, and the
    // fields after them would shift too.
    EXPECT_EQ(CContractTerms::SIZE, 16);
    // Offsets count from the start of the terms, not of the player. The salary at 8 is therefore
    // byte 11656 of the player record for m_contract and byte 11672 for m_extension.
    layoutcheck::ExpectFieldsAtOffsets<CContractTerms>({
        LAYOUT_FIELD(CContractTerms, 0, m_reserved0),
        LAYOUT_FIELD(CContractTerms, 1, m_bigLeague),
        LAYOUT_FIELD(CContractTerms, 2, m_reserved2),
        LAYOUT_FIELD(CContractTerms, 4, m_years),
        LAYOUT_FIELD(CContractTerms, 8, m_salary),
        LAYOUT_FIELD(CContractTerms, 12, m_team),
    }, CContractTerms::SIZE);
    // The table gives where fields start, not where they end. This asks that they fill the 16
    // bytes, so the unused bytes at 0 and 2 need named fields as well.
    layoutcheck::ExpectLayoutTilesRecord<CContractTerms>(16);
}

// The three checks belong together: the size fixes where the record ends, the tiling accounts for
// the bytes up to there, and the round trip shows that their values survive.
TEST(PlayerLayoutTest, RecordSizeEveryByteNamedAndBytesRoundTrip) {
    // Written as a number so that a change of the constant cannot pass unnoticed. The constant is
    // the step between records in the files: record 2 starts at 2 * 11736 = 23472, and with a size
    // one byte larger it would be looked for at 23474, in the middle of old data.
    EXPECT_EQ(CPlayer::RECORD_SIZE, 11736);
    // The last entry of the player's table starts at 11718, which leaves 18 bytes to the end of
    // the record. They have to belong to a named field too, and a new field has to take its room
    // from reserved bytes instead of lengthening the record.
    layoutcheck::ExpectLayoutTilesRecord<CPlayer>(CPlayer::RECORD_SIZE);
    // Bytes decoded into a player and encoded again have to come out the same, reserved ones
    // included; otherwise loading and saving a player would quietly change parts of his record
    // that the program gives no meaning to.
    layoutcheck::ExpectBytesRoundTrip<CPlayer>(CPlayer::RECORD_SIZE, 11);
}

// Each field of the record sits in the object where the record has it, so
// the record is the object's own bytes, saved as they stand, not encoded
// field by field at every save.
TEST(PlayerLayoutTest, TheRecordIsOneStretchOfTheObject) {
    CPlayer player;
    const CRecordStretchLister* stretches = RecordStretches(player);
    // Stops the test here when there is no list, since the lines below follow the pointer.
    ASSERT_NE(stretches, nullptr);
    // One entry means that no saved field is out of order and that no run-time member stands
    // between two saved ones; either would split the record into several stretches. New run-time
    // members therefore belong outside the saved part. It is an assertion because element 0 is
    // read next.
    ASSERT_EQ(stretches->stretches.size(), 1u);
    // Together with the size below, this makes the one stretch run from byte 0 to the end of the
    // record, so that no field at either end is left to be handled on its own.
    EXPECT_EQ(stretches->stretches[0].record, 0);
    EXPECT_EQ(stretches->stretches[0].size, CPlayer::RECORD_SIZE);
}

// The file tests lean on this: a load that finds no record leaves the player as made, and they
// expect such a player to encode to zeros only.
TEST(PlayerLayoutTest, NewPlayerIsAllZero) {
    CPlayer player;
    // One comparison covers the whole saved part, reserved bytes included, which end up in the
    // file with the rest. The fields outside the record do not show in it.
    EXPECT_EQ(EncodeRecord(player, CPlayer::RECORD_SIZE), std::vector<unsigned char>(CPlayer::RECORD_SIZE, 0));
    // From here on the fields are run-time ones that the record does not contain, so the
    // comparison above says nothing about them. Load does not set them either, so a value left
    // over at construction would stay after a player is read from the file.
    EXPECT_EQ(player.m_gameBatting.m_atBats, 0);
    EXPECT_EQ(player.m_pitching.m_era, 0.0);
    EXPECT_EQ(player.m_pitchCount, 0);
    EXPECT_EQ(player.m_gameScore, 0.0);
    // An element away from [0][0] shows that the clearing goes beyond the start of the array.
    EXPECT_EQ(player.m_gameExtraBaseHits[2][4].m_inning, 0);
    // A stray address could not be told from a real player, so the pointer has to be null from the
    // start.
    EXPECT_EQ(player.m_pitcherOfRecord, nullptr);
}
