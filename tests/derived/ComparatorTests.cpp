/*
 * Checks the comparators that sort players and teams, which read the direction from the global
 * g_sortDescending and, for fielding, the position from g_leaderPosition. A table pairs a
 * comparator with a setter for the field it must read, and one loop runs the rows with low, high
 * and equal values in both directions. Separate tests cover what a single field cannot show: the
 * pitcher guard, sums over history and season, text order, tie-breaks, thirds of innings and NaN.
 * Since the globals outlive a test, those that set them first create a SortState, which puts the
 * old values back. Sorting tests fill arrays with raw pointers while unique_ptr vectors or locals
 * own the objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ui/Comparators.h"

namespace {

using PlayerLess = int (*)(CPlayer*, CPlayer*);

// Two values of each kind of field, low and high, chosen so that reading the
// field at the wrong width or signedness puts them the other way round:
// 0x7F/0x80 flips when a byte is read as signed, 0x7FFF/0x8000 when a word is
// read as a byte or as signed, -1/1 when a signed field is read unsigned.
uint8_t U8(bool high) { return high ? 0x80 : 0x7F; }
// The low bytes are 0xFF and 0x00, so a read of one byte would see 255 against 0 and rank the low
// value above the high one.
uint16_t U16(bool high) { return high ? 0x8000 : 0x7FFF; }
// Read as unsigned 16 bits, -1 becomes 65535 and would beat 1.
int16_t S16(bool high) { return high ? 1 : -1; }
// Where plain char is signed, '\xE9' is -23 and sorts below 'R', which is 82. Read as an unsigned
// byte it would be 233 and land above it, so these values pin the signed comparison.
char S8(bool high) { return high ? 'R' : '\xE9'; }
// As an unsigned 32-bit number -1 would be 4294967295, far above 1, so an unsigned comparison
// reverses the pair.
int32_t S32(bool high) { return high ? 1 : -1; }
// Both values are exact in binary and both truncate to 0, so a comparator that went through an
// integer would report a tie and fail the -1 checks.
double Dbl(bool high) { return high ? 0.5 : 0.25; }

// One row of the table: a comparator together with the way to give its field a low or a high
// value. The tests need to know nothing else about the field, so covering another simple
// comparator takes only another row.
struct FieldCase {
    // Text of the comparator's name, used in the failure trace so that a failing row can be told
    // from the others in the loop.
    const char* name;
    // Returns -1 when the first player belongs before the second and 0 otherwise. The expectations
    // here use no positive result, so a 0 means either a tie or the opposite order, and only a
    // call with the arguments swapped tells them apart.
    PlayerLess less;
    // Writes only the one field under test. A comparator that reads a different field sees two
    // equal players, returns 0 and fails the checks that expect -1.
    void (*set)(CPlayer& p, bool high);
    // True for comparators that return 0 whenever the first player is not a pitcher. The table
    // test must then mark its players as pitchers, and the guard test picks its rows by this flag.
    bool pitchersOnly;
};
// The lambda captures nothing, so it converts to the plain function pointer in FieldCase. The
// lvalue argument is pasted into its body, which is why the rows write it in terms of p, the
// lambda's parameter. Kind must match the field's type: U8 values on a 16-bit field, for example,
// would no longer expose a signed read.
#define FIELD(fn, Kind, lvalue) FieldCase{#fn, fn, [](CPlayer& p, bool high) { lvalue = Kind(high); }, false}
// Same as FIELD but with pitchersOnly set. It belongs on a row only if the comparator has the
// guard: LessByReferenceEra has none and so uses FIELD, although it also compares an ERA.
#define PITCHER_FIELD(fn, Kind, lvalue) FieldCase{#fn, fn, [](CPlayer& p, bool high) { lvalue = Kind(high); }, true}

// Each comparator with the field its name stands for (fielding at position 6,
// which the test puts in g_leaderPosition; career totals through one history
// row).
const FieldCase kFieldCases[] = {
    FIELD(LessByPosition, S16, p.m_position),
    FIELD(LessByAge, S16, p.m_age),
    FIELD(LessByBats, S8, p.m_bats),
    FIELD(LessByThrows, S8, p.m_throws),
    FIELD(LessBySpeed, U8, p.m_speed),
    FIELD(LessByStealingAbility, U8, p.m_stealing),
    FIELD(LessByBuntForHit, U8, p.m_buntForHit),
    FIELD(LessBySacrificeBunt, U8, p.m_sacrificeBunt),
    FIELD(LessByRole, U8, p.m_pitcherRole),
    FIELD(LessByStarterDuration, U8, p.m_starterStamina),
    FIELD(LessByRelieverDuration, U8, p.m_relieverStamina),
    FIELD(LessByPositionRatingP, U8, p.m_positionRatings[1]),
    FIELD(LessByPositionRatingC, U8, p.m_positionRatings[2]),
    FIELD(LessByPositionRating1B, U8, p.m_positionRatings[3]),
    FIELD(LessByPositionRating2B, U8, p.m_positionRatings[4]),
    FIELD(LessByPositionRating3B, U8, p.m_positionRatings[5]),
    FIELD(LessByPositionRatingSS, U8, p.m_positionRatings[6]),
    FIELD(LessByPositionRatingLF, U8, p.m_positionRatings[7]),
    FIELD(LessByPositionRatingCF, U8, p.m_positionRatings[8]),
    FIELD(LessByPositionRatingRF, U8, p.m_positionRatings[9]),
    FIELD(LessByHitsTalent, U8, p.m_battingLevels[0]),
    FIELD(LessByDoublesTalent, U8, p.m_battingLevels[1]),
    FIELD(LessByTriplesTalent, U8, p.m_battingLevels[2]),
    FIELD(LessByHomeRunTalent, U8, p.m_battingLevels[3]),
    FIELD(LessByStrikeoutTalent, U8, p.m_battingLevels[4]),
    FIELD(LessByWalkTalent, U8, p.m_battingLevels[5]),
    FIELD(LessByPitchingHitsTalent, U8, p.m_pitchingLevels[0]),
    FIELD(LessByPitchingDoublesTalent, U8, p.m_pitchingLevels[1]),
    FIELD(LessByPitchingHomeRunTalent, U8, p.m_pitchingLevels[3]),
    FIELD(LessByPitchingStrikeoutTalent, U8, p.m_pitchingLevels[4]),
    FIELD(LessByPitchingWalkTalent, U8, p.m_pitchingLevels[5]),
    FIELD(LessByAverageRating, U8, p.m_battingGrades[1][0]),
    FIELD(LessByDoublesRating, U8, p.m_battingGrades[1][1]),
    FIELD(LessByTriplesRating, U8, p.m_battingGrades[1][2]),
    FIELD(LessByHomeRunRating, U8, p.m_battingGrades[1][3]),
    FIELD(LessByStrikeoutRating, U8, p.m_battingGrades[1][4]),
    FIELD(LessByWalkRating, U8, p.m_battingGrades[1][5]),
    FIELD(LessByAverageRatingVsLeft, U8, p.m_battingGrades[2][0]),
    FIELD(LessByHomeRunRatingVsLeft, U8, p.m_battingGrades[2][3]),
    FIELD(LessByAverageRatingVsRight, U8, p.m_battingGrades[0][0]),
    FIELD(LessByHomeRunRatingVsRight, U8, p.m_battingGrades[0][3]),
    FIELD(LessByEraRating, U8, p.m_pitchingGrades[0]),
    FIELD(LessByPitchingAverageRating, U8, p.m_pitchingGrades[1]),
    FIELD(LessByPitchingDoublesRating, U8, p.m_pitchingGrades[2]),
    FIELD(LessByPitchingHomeRunRating, U8, p.m_pitchingGrades[4]),
    FIELD(LessByPitchingStrikeoutRating, U8, p.m_pitchingGrades[5]),
    FIELD(LessByPitchingWalkRating, U8, p.m_pitchingGrades[6]),
    FIELD(LessByPitchingAverageRatingVsLeft, U8, p.m_pitchingGrades[14]),
    FIELD(LessByPitchingStrikeoutRatingVsLeft, U8, p.m_pitchingGrades[18]),
    FIELD(LessByPitchingAverageRatingVsRight, U8, p.m_pitchingGrades[7]),
    FIELD(LessByPitchingStrikeoutRatingVsRight, U8, p.m_pitchingGrades[11]),
    FIELD(LessByValue, U16, p.m_value),
    FIELD(LessByValueVsLeft, U16, p.m_valueRatings[1]),
    FIELD(LessByValueVsRight, U16, p.m_valueRatings[2]),
    FIELD(LessByBattingValueVsLeft, U16, p.m_valueRatings[4]),
    FIELD(LessByBattingValueVsRight, U16, p.m_valueRatings[5]),
    FIELD(LessByRunningValue, U16, p.m_valueRatings[6]),
    FIELD(LessByTalentValue, U16, p.m_valueRatings[7]),
    FIELD(LessByValuePlusTalent, U16, p.m_valueRatings[8]),
    FIELD(LessByAdjustedValue, U16, p.m_valueRatings[9]),
    FIELD(LessByAdjustedValueVsRight, U16, p.m_valueRatings[10]),
    FIELD(LessByAdjustedValueVsLeft, U16, p.m_valueRatings[11]),
    FIELD(LessBySalary, S32, p.m_contract.m_salary),
    FIELD(LessBySelectionScore, Dbl, p.m_gameScore),
    FIELD(LessByBattingAverage, Dbl, p.m_seasonBatting.m_average),
    FIELD(LessByOnBasePct, Dbl, p.m_seasonBatting.m_onBasePct),
    FIELD(LessBySluggingPct, Dbl, p.m_seasonBatting.m_sluggingPct),
    FIELD(LessByAtBats, U16, p.m_seasonBatting.m_atBats),
    FIELD(LessByHits, U16, p.m_seasonBatting.m_hits),
    FIELD(LessByDoubles, U8, p.m_seasonBatting.m_doubles),
    FIELD(LessByTriples, U8, p.m_seasonBatting.m_triples),
    FIELD(LessByHomeRuns, U8, p.m_seasonBatting.m_homeRuns),
    FIELD(LessByRbi, U8, p.m_seasonBatting.m_rbi),
    FIELD(LessByRuns, U8, p.m_seasonBatting.m_runs),
    FIELD(LessByWalks, U8, p.m_seasonBatting.m_walks),
    FIELD(LessByStrikeouts, U16, p.m_seasonBatting.m_strikeouts),
    FIELD(LessByStolenBases, U8, p.m_seasonBatting.m_stolenBases),
    FIELD(LessByCaughtStealing, U8, p.m_seasonBatting.m_caughtStealing),
    FIELD(LessByPlateAppearances, U16, p.m_seasonBatting.m_plateAppearances),
    FIELD(LessBySacrificeHits, U8, p.m_seasonBatting.m_sacrificeHits),
    FIELD(LessBySacrificeFlies, U8, p.m_seasonBatting.m_sacrificeFlies),
    FIELD(LessByHitByPitch, U8, p.m_seasonBatting.m_hitByPitch),
    FIELD(LessByGames, U8, p.m_seasonBatting.m_games),
    FIELD(LessByGamesStarted, U8, p.m_seasonBatting.m_gamesStarted),
    FIELD(LessByTotalBases, U16, p.m_seasonBatting.m_totalBases),
    FIELD(LessByIntentionalWalks, U8, p.m_seasonBatting.m_intentionalWalks),
    FIELD(LessByCatcherInterference, U8, p.m_seasonBatting.m_catcherInterference),
    FIELD(LessByGroundedIntoDoublePlays, U8, p.m_seasonBatting.m_groundedIntoDoublePlays),
    FIELD(LessByGameWinningHits, U8, p.m_seasonBatting.m_gameWinningHits),
    FIELD(LessByExtraBaseHits, U8, p.m_seasonBatting.m_extraBaseHits),
    FIELD(LessByRunsCreated, Dbl, p.m_seasonBatting.m_runsCreated),
    FIELD(LessByRunsCreatedPer27Outs, Dbl, p.m_seasonBatting.m_runsCreatedPer27),
    FIELD(LessByIsolatedPower, Dbl, p.m_seasonBatting.m_isolatedPower),
    FIELD(LessByTotalAverage, Dbl, p.m_seasonBatting.m_totalAverage),
    FIELD(LessByOnBasePlusSlugging, Dbl, p.m_seasonBatting.m_ops),
    FIELD(LessByStolenBasePct, Dbl, p.m_seasonBatting.m_stolenBasePct),
    FIELD(LessByReferenceBattingAverage, Dbl, p.m_referenceBatting.m_average),
    FIELD(LessByReferenceOnBasePct, Dbl, p.m_referenceBatting.m_onBasePct),
    FIELD(LessByReferenceSluggingPct, Dbl, p.m_referenceBatting.m_sluggingPct),
    FIELD(LessByReferenceAtBats, U16, p.m_referenceBatting.m_atBats),
    FIELD(LessByReferenceHits, U16, p.m_referenceBatting.m_hits),
    FIELD(LessByReferenceDoubles, U8, p.m_referenceBatting.m_doubles),
    FIELD(LessByReferenceTriples, U8, p.m_referenceBatting.m_triples),
    FIELD(LessByReferenceHomeRuns, U8, p.m_referenceBatting.m_homeRuns),
    FIELD(LessByReferenceRbi, U8, p.m_referenceBatting.m_rbi),
    FIELD(LessByReferenceRuns, U8, p.m_referenceBatting.m_runs),
    FIELD(LessByReferenceWalks, U8, p.m_referenceBatting.m_walks),
    FIELD(LessByReferenceStrikeouts, U16, p.m_referenceBatting.m_strikeouts),
    FIELD(LessByReferenceStolenBases, U8, p.m_referenceBatting.m_stolenBases),
    FIELD(LessByReferenceCaughtStealing, U8, p.m_referenceBatting.m_caughtStealing),
    FIELD(LessByWorkBattingAverage, Dbl, p.m_batting.m_average),
    FIELD(LessByWorkOnBasePct, Dbl, p.m_batting.m_onBasePct),
    FIELD(LessByWorkSluggingPct, Dbl, p.m_batting.m_sluggingPct),
    FIELD(LessByWorkAtBats, U16, p.m_batting.m_atBats),
    FIELD(LessByWorkHits, U16, p.m_batting.m_hits),
    FIELD(LessByWorkDoubles, U8, p.m_batting.m_doubles),
    FIELD(LessByWorkTriples, U8, p.m_batting.m_triples),
    FIELD(LessByWorkHomeRuns, U8, p.m_batting.m_homeRuns),
    FIELD(LessByWorkRbi, U8, p.m_batting.m_rbi),
    FIELD(LessByWorkRuns, U8, p.m_batting.m_runs),
    FIELD(LessByWorkWalks, U8, p.m_batting.m_walks),
    FIELD(LessByWorkStrikeouts, U16, p.m_batting.m_strikeouts),
    FIELD(LessByWorkPlateAppearances, U16, p.m_batting.m_plateAppearances),
    FIELD(LessByWorkSacrificeHits, U8, p.m_batting.m_sacrificeHits),
    FIELD(LessByWorkSacrificeFlies, U8, p.m_batting.m_sacrificeFlies),
    FIELD(LessByAverageVsLeft, Dbl, p.m_battingVsLeft.m_average),
    FIELD(LessBySluggingVsLeft, Dbl, p.m_battingVsLeft.m_sluggingPct),
    FIELD(LessByAverageVsRight, Dbl, p.m_battingVsRight.m_average),
    FIELD(LessBySluggingVsRight, Dbl, p.m_battingVsRight.m_sluggingPct),
    FIELD(LessByReferenceAverageVsLeft, Dbl, p.m_referenceBattingVsLeft.m_average),
    FIELD(LessByReferenceSluggingVsLeft, Dbl, p.m_referenceBattingVsLeft.m_sluggingPct),
    FIELD(LessByReferenceAverageVsRight, Dbl, p.m_referenceBattingVsRight.m_average),
    FIELD(LessByReferenceSluggingVsRight, Dbl, p.m_referenceBattingVsRight.m_sluggingPct),
    PITCHER_FIELD(LessByEra, Dbl, p.m_seasonPitching.m_era),
    FIELD(LessByInningsPitched, U16, p.m_seasonPitching.m_innings),
    FIELD(LessByHitsAllowed, U16, p.m_seasonPitching.m_hits),
    FIELD(LessByWalksAllowed, U16, p.m_seasonPitching.m_walks),
    FIELD(LessByPitchingStrikeouts, U16, p.m_seasonPitching.m_strikeouts),
    FIELD(LessByGamesPitched, U8, p.m_seasonPitching.m_games),
    FIELD(LessByStarts, U8, p.m_seasonPitching.m_gamesStarted),
    FIELD(LessByWins, U8, p.m_seasonPitching.m_wins),
    FIELD(LessByLosses, U8, p.m_seasonPitching.m_losses),
    FIELD(LessBySaves, U8, p.m_seasonPitching.m_saves),
    FIELD(LessByDoublesAllowed, U8, p.m_seasonPitching.m_doubles),
    FIELD(LessByTriplesAllowed, U8, p.m_seasonPitching.m_triples),
    FIELD(LessByHomeRunsAllowed, U8, p.m_seasonPitching.m_homeRuns),
    FIELD(LessByCompleteGames, U8, p.m_seasonPitching.m_completeGames),
    FIELD(LessByShutouts, U8, p.m_seasonPitching.m_shutouts),
    FIELD(LessByBattersFaced, U16, p.m_seasonPitching.m_battersFaced),
    FIELD(LessByWildPitches, U8, p.m_seasonPitching.m_wildPitches),
    FIELD(LessByBaserunnersPerNine, Dbl, p.m_seasonPitching.m_baserunnersPer9),
    FIELD(LessByHitsPerNine, Dbl, p.m_seasonPitching.m_hitsPer9),
    FIELD(LessByWalksPerNine, Dbl, p.m_seasonPitching.m_walksPer9),
    FIELD(LessByOpponentAtBats, U16, p.m_seasonPitching.m_atBatsAgainst),
    FIELD(LessByRunsAllowed, U8, p.m_seasonPitching.m_runs),
    FIELD(LessByEarnedRuns, U8, p.m_seasonPitching.m_earnedRuns),
    FIELD(LessByOpponentAverage, Dbl, p.m_seasonPitching.m_averageAgainst),
    FIELD(LessByOpponentOnBasePct, Dbl, p.m_seasonPitching.m_onBasePctAgainst),
    FIELD(LessByOpponentSluggingPct, Dbl, p.m_seasonPitching.m_sluggingAgainst),
    FIELD(LessByHitBatsmen, U8, p.m_seasonPitching.m_hitBatsmen),
    FIELD(LessBySacrificeHitsAllowed, U8, p.m_seasonPitching.m_sacrificeHits),
    FIELD(LessBySacrificeFliesAllowed, U8, p.m_seasonPitching.m_sacrificeFlies),
    FIELD(LessByBalks, U8, p.m_seasonPitching.m_balks),
    FIELD(LessByGamesFinished, U8, p.m_seasonPitching.m_gamesFinished),
    FIELD(LessByReliefAppearances, U8, p.m_seasonPitching.m_reliefAppearances),
    FIELD(LessByDoublePlaysInduced, U8, p.m_seasonPitching.m_doublePlaysInduced),
    FIELD(LessByQualityStarts, U8, p.m_seasonPitching.m_qualityStarts),
    FIELD(LessByQualityStartPct, Dbl, p.m_seasonPitching.m_qualityStartPct),
    FIELD(LessByCompleteGamePct, Dbl, p.m_seasonPitching.m_completeGamePct),
    FIELD(LessByRunnersLeft, U8, p.m_seasonPitching.m_runnersLeft),
    FIELD(LessByRunnersLeftScored, U8, p.m_seasonPitching.m_runnersLeftScored),
    FIELD(LessByRunnersLeftScoredPct, Dbl, p.m_seasonPitching.m_runnersLeftScoredPct),
    FIELD(LessByInheritedRunners, U8, p.m_seasonPitching.m_inheritedRunners),
    FIELD(LessByInheritedRunnersScored, U8, p.m_seasonPitching.m_inheritedRunnersScored),
    FIELD(LessByInheritedRunnersScoredPct, Dbl, p.m_seasonPitching.m_inheritedRunnersScoredPct),
    FIELD(LessBySaveOpportunities, U8, p.m_seasonPitching.m_saveOpportunities),
    FIELD(LessByBlownSaves, U8, p.m_seasonPitching.m_blownSaves),
    FIELD(LessBySavePct, Dbl, p.m_seasonPitching.m_savePct),
    FIELD(LessByHolds, U8, p.m_seasonPitching.m_holds),
    FIELD(LessByStolenBasesAllowed, U8, p.m_seasonPitching.m_stolenBasesAllowed),
    FIELD(LessByRunnersCaughtStealing, U8, p.m_seasonPitching.m_caughtStealing),
    FIELD(LessByStrikeoutsPerNine, Dbl, p.m_seasonPitching.m_strikeoutsPer9),
    FIELD(LessByHomeRunsPerNine, Dbl, p.m_seasonPitching.m_homeRunsPer9),
    FIELD(LessByComponentEra, Dbl, p.m_seasonPitching.m_componentEra),
    FIELD(LessByRunSupportPerGame, Dbl, p.m_seasonPitching.m_runSupportPerGame),
    FIELD(LessByReferenceEra, Dbl, p.m_referencePitching.m_era),
    FIELD(LessByReferenceInningsPitched, U16, p.m_referencePitching.m_innings),
    FIELD(LessByReferenceHitsAllowed, U16, p.m_referencePitching.m_hits),
    FIELD(LessByReferenceWalksAllowed, U16, p.m_referencePitching.m_walks),
    FIELD(LessByReferencePitchingStrikeouts, U16, p.m_referencePitching.m_strikeouts),
    FIELD(LessByReferenceGamesPitched, U8, p.m_referencePitching.m_games),
    FIELD(LessByReferenceStarts, U8, p.m_referencePitching.m_gamesStarted),
    FIELD(LessByReferenceWins, U8, p.m_referencePitching.m_wins),
    FIELD(LessByReferenceLosses, U8, p.m_referencePitching.m_losses),
    FIELD(LessByReferenceSaves, U8, p.m_referencePitching.m_saves),
    FIELD(LessByReferenceDoublesAllowed, U8, p.m_referencePitching.m_doubles),
    FIELD(LessByReferenceTriplesAllowed, U8, p.m_referencePitching.m_triples),
    FIELD(LessByReferenceHomeRunsAllowed, U8, p.m_referencePitching.m_homeRuns),
    FIELD(LessByReferenceCompleteGames, U8, p.m_referencePitching.m_completeGames),
    FIELD(LessByReferenceShutouts, U8, p.m_referencePitching.m_shutouts),
    FIELD(LessByReferenceBattersFaced, U16, p.m_referencePitching.m_battersFaced),
    FIELD(LessByReferenceWildPitches, U8, p.m_referencePitching.m_wildPitches),
    FIELD(LessByReferenceBaserunnersPerNine, Dbl, p.m_referencePitching.m_baserunnersPer9),
    FIELD(LessByReferenceHitsPerNine, Dbl, p.m_referencePitching.m_hitsPer9),
    FIELD(LessByReferenceWalksPerNine, Dbl, p.m_referencePitching.m_walksPer9),
    PITCHER_FIELD(LessByWorkEra, Dbl, p.m_pitching.m_era),
    FIELD(LessByWorkInningsPitched, U16, p.m_pitching.m_innings),
    FIELD(LessByWorkHitsAllowed, U16, p.m_pitching.m_hits),
    FIELD(LessByWorkWalksAllowed, U8, p.m_pitching.m_walks),
    FIELD(LessByWorkPitchingStrikeouts, U16, p.m_pitching.m_strikeouts),
    FIELD(LessByWorkGamesPitched, U8, p.m_pitching.m_games),
    FIELD(LessByWorkStarts, U8, p.m_pitching.m_gamesStarted),
    FIELD(LessByWorkWins, U8, p.m_pitching.m_wins),
    FIELD(LessByWorkLosses, U8, p.m_pitching.m_losses),
    FIELD(LessByWorkSaves, U8, p.m_pitching.m_saves),
    FIELD(LessByWorkDoublesAllowed, U8, p.m_pitching.m_doubles),
    FIELD(LessByWorkTriplesAllowed, U8, p.m_pitching.m_triples),
    FIELD(LessByWorkHomeRunsAllowed, U8, p.m_pitching.m_homeRuns),
    FIELD(LessByWorkCompleteGames, U8, p.m_pitching.m_completeGames),
    FIELD(LessByWorkShutouts, U8, p.m_pitching.m_shutouts),
    FIELD(LessByWorkOpponentAtBats, U16, p.m_pitching.m_atBatsAgainst),
    FIELD(LessByWorkRunsAllowed, U8, p.m_pitching.m_runs),
    FIELD(LessByWorkEarnedRuns, U8, p.m_pitching.m_earnedRuns),
    FIELD(LessByWorkOpponentAverage, Dbl, p.m_pitching.m_averageAgainst),
    FIELD(LessByWorkOpponentOnBasePct, Dbl, p.m_pitching.m_onBasePctAgainst),
    FIELD(LessByWorkOpponentSluggingPct, Dbl, p.m_pitching.m_sluggingAgainst),
    FIELD(LessByWorkRbiAllowed, U8, p.m_pitching.m_rbiAgainst),
    FIELD(LessByOpponentAverageVsLeft, Dbl, p.m_pitchingVsLeft.m_averageAgainst),
    FIELD(LessByOpponentAverageVsRight, Dbl, p.m_pitchingVsRight.m_averageAgainst),
    FIELD(LessByReferenceOpponentAverageVsLeft, Dbl, p.m_referencePitchingVsLeft.m_averageAgainst),
    FIELD(LessByReferenceOpponentAverageVsRight, Dbl, p.m_referencePitchingVsRight.m_averageAgainst),
    FIELD(LessByFieldingPct, Dbl, p.m_seasonFielding[6].m_fieldingPct),
    FIELD(LessByPutouts, U16, p.m_seasonFielding[6].m_putouts),
    FIELD(LessByAssists, U16, p.m_seasonFielding[6].m_assists),
    FIELD(LessByTotalChances, U16, p.m_seasonFielding[6].m_totalChances),
    FIELD(LessByErrors, U8, p.m_seasonFielding[6].m_errors),
    FIELD(LessByDoublePlaysTurned, U8, p.m_seasonFielding[6].m_doublePlays),
    FIELD(LessByDefensiveInnings, U16, p.m_seasonFielding[6].m_innings),
    FIELD(LessByRunnersThrownOut, U16, p.m_seasonFielding[6].m_runnersThrownOut),
    FIELD(LessByRunnersThrownOutPct, Dbl, p.m_seasonFielding[6].m_caughtStealingPct),
    FIELD(LessByPassedBalls, U8, p.m_seasonFielding[6].m_passedBalls),
    FIELD(LessByGamesAtPosition, U8, p.m_seasonFielding[6].m_games),
    FIELD(LessByGamesStartedAtPosition, U8, p.m_seasonFielding[6].m_gamesStarted),
    FIELD(LessByMostRunsInGame, U8, p.m_mostRunsInGame),
    FIELD(LessByMostHitsInGame, U8, p.m_mostHitsInGame),
    FIELD(LessByMostRbiInGame, U8, p.m_mostRbiInGame),
    FIELD(LessByMostHomeRunsInGame, U8, p.m_mostHomeRunsInGame),
    FIELD(LessByMostWalksAllowedInGame, U8, p.m_mostWalksAllowedInGame),
    FIELD(LessByMostStrikeoutsInGame, U8, p.m_mostStrikeoutsInGame),
    FIELD(LessByMostHitsAllowedInGame, U8, p.m_mostHitsAllowedInGame),
    FIELD(LessByCareerLongestWinningStreak, U8, p.m_careerLongestWinningStreak),
    FIELD(LessByCareerLongestLosingStreak, U8, p.m_careerLongestLosingStreak),
    FIELD(LessByCurrentHittingStreak, U8, p.m_hittingStreak),
    FIELD(LessByLongestHittingStreak, U8, p.m_longestHittingStreak),
    FIELD(LessByCurrentHomeRunStreak, U8, p.m_homeRunStreak),
    FIELD(LessByLongestHomeRunStreak, U8, p.m_longestHomeRunStreak),
    FIELD(LessByCurrentRunStreak, U8, p.m_runStreak),
    FIELD(LessByLongestRunStreak, U8, p.m_longestRunStreak),
    FIELD(LessByCurrentRbiStreak, U8, p.m_rbiStreak),
    FIELD(LessByLongestRbiStreak, U8, p.m_longestRbiStreak),
    FIELD(LessByCurrentWinningStreak, U8, p.m_winningStreak),
    FIELD(LessByLongestWinningStreak, U8, p.m_longestWinningStreak),
    FIELD(LessByCurrentLosingStreak, U8, p.m_losingStreak),
    FIELD(LessByLongestLosingStreak, U8, p.m_longestLosingStreak),
    FIELD(LessByCurrentHomeWinningStreak, U8, p.m_homeWinningStreak),
    FIELD(LessByLongestHomeWinningStreak, U8, p.m_longestHomeWinningStreak),
    FIELD(LessByCurrentHomeLosingStreak, U8, p.m_homeLosingStreak),
    FIELD(LessByLongestHomeLosingStreak, U8, p.m_longestHomeLosingStreak),
    FIELD(LessByCurrentAwayWinningStreak, U8, p.m_awayWinningStreak),
    FIELD(LessByLongestAwayWinningStreak, U8, p.m_longestAwayWinningStreak),
    FIELD(LessByCurrentAwayLosingStreak, U8, p.m_awayLosingStreak),
    FIELD(LessByLongestAwayLosingStreak, U8, p.m_longestAwayLosingStreak),
    FIELD(LessByConsecutiveSavesConverted, U8, p.m_consecutiveSaves),
    FIELD(LessByCareerHits, U16, p.m_battingHistory[3].m_hits),
    FIELD(LessByCareerDoubles, U8, p.m_battingHistory[3].m_doubles),
    FIELD(LessByCareerTriples, U8, p.m_battingHistory[3].m_triples),
    FIELD(LessByCareerHomeRuns, U8, p.m_battingHistory[3].m_homeRuns),
    FIELD(LessByCareerRuns, U8, p.m_battingHistory[3].m_runs),
    FIELD(LessByCareerRbi, U8, p.m_battingHistory[3].m_rbi),
    FIELD(LessByCareerStolenBases, U8, p.m_battingHistory[3].m_stolenBases),
    PITCHER_FIELD(LessByCareerWins, U8, p.m_pitchingHistory[3].m_wins),
    PITCHER_FIELD(LessByCareerLosses, U8, p.m_pitchingHistory[3].m_losses),
    PITCHER_FIELD(LessByCareerSaves, U8, p.m_pitchingHistory[3].m_saves),
    PITCHER_FIELD(LessByCareerInnings, U16, p.m_pitchingHistory[3].m_innings),
    PITCHER_FIELD(LessByCareerWalksAllowed, U8, p.m_pitchingHistory[3].m_walks),
    PITCHER_FIELD(LessByCareerPitchingStrikeouts, U16, p.m_pitchingHistory[3].m_strikeouts),
};

// Scope guard for the two sort globals. Declare it before the first change to them; the destructor
// then restores them on every way out of the test, so one test's direction or position cannot
// change the result of the next.
struct SortState {
    SortState() : descending(g_sortDescending), leader(g_leaderPosition) {}
    ~SortState() {
        g_sortDescending = descending;
        g_leaderPosition = leader;
    }
    // The values found at construction, held until the destructor writes them back.
    int descending, leader;
};

}  // namespace

// Runs each row through the same seven expectations' worth of cases: high against low, low against
// high, and low against an equal player, once descending and once for several ascending flags. For
// a U8 row the values are 128 and 127, so descending must put 128 first and ascending must put 127
// first.
TEST(ComparatorTable, EachComparatorReadsItsFieldInBothDirections) {
    SortState keep;
    // Has to agree with the index in the table's m_seasonFielding rows. With another position
    // those comparators would read a line the setter never wrote and find the players equal.
    g_leaderPosition = 6;
    for (const FieldCase& c : kFieldCases) {
        SCOPED_TRACE(c.name);
        // New players for every row, so a value written for an earlier row cannot act as a
        // tie-break or a second difference in this one.
        auto low = std::make_unique<CPlayer>();
        auto high = std::make_unique<CPlayer>();
        // A separate object with the same value as low. It makes the tie check compare two
        // distinct players rather than one player with itself.
        auto low2 = std::make_unique<CPlayer>();
        c.set(*low, false);
        c.set(*low2, false);
        c.set(*high, true);
        // Each of low and high is passed as the first argument at some point, and an unmarked
        // first player would make a guarded comparator return 0 where -1 is expected.
        if (c.pitchersOnly) low->m_isPitcher = high->m_isPitcher = low2->m_isPitcher = 1;

        // Exactly 1 selects descending order, so here the larger value goes first. The tie must
        // give 0 in this direction as well as in the other.
        g_sortDescending = 1;
        EXPECT_EQ(c.less(high.get(), low.get()), -1);
        EXPECT_EQ(c.less(low.get(), high.get()), 0);
        EXPECT_EQ(c.less(low.get(), low2.get()), 0);
        // Any flag other than 1 has to mean ascending. The values 2 and -1 are there because a
        // plain test for non-zero would treat them as descending and return 0 for low against
        // high.
        for (int ascending : {0, 2, -1}) {
            g_sortDescending = ascending;
            EXPECT_EQ(c.less(low.get(), high.get()), -1);
            EXPECT_EQ(c.less(high.get(), low.get()), 0);
            EXPECT_EQ(c.less(low.get(), low2.get()), 0);
        }
    }
}

// For guarded comparators, a first player who is not a pitcher must get 0 even when the value
// would put him ahead. Each direction gives the batter the value that would win, so that only the
// guard can explain the 0.
TEST(ComparatorTable, PitcherGuardLooksOnlyAtTheFirstPlayer) {
    SortState keep;
    for (const FieldCase& c : kFieldCases) {
        if (!c.pitchersOnly) continue;
        SCOPED_TRACE(c.name);
        auto batter = std::make_unique<CPlayer>();
        auto pitcher = std::make_unique<CPlayer>();
        pitcher->m_isPitcher = 1;
        // In descending order the higher value goes first, so the batter gets it and the pitcher
        // gets the lower one.
        c.set(*batter, true);
        c.set(*pitcher, false);
        g_sortDescending = 1;
        EXPECT_EQ(c.less(batter.get(), pitcher.get()), 0);  // would go first by value
        // With the pitcher first the guard does not apply, and the values give 0 by themselves:
        // the lower one does not go ahead in descending order.
        EXPECT_EQ(c.less(pitcher.get(), batter.get()), 0);
        g_sortDescending = 0;
        // Ascending order favours the lower value, so the two settings are swapped to keep the
        // batter the one who would win without the guard.
        c.set(*batter, false);
        c.set(*pitcher, true);
        EXPECT_EQ(c.less(batter.get(), pitcher.get()), 0);
        EXPECT_EQ(c.less(pitcher.get(), batter.get()), 0);
    }
}

// Career average and ERA are worked out from sums over the history rows plus the current season,
// so no single field holds them and they cannot be rows of the table.
TEST(ComparatorTable, CareerAverageAndEraComeFromHistoryAndSeason) {
    SortState keep;
    CPlayer a, b, none;
    // History 30 for 100 and season 20 for 100 add up to 50 for 200, or .250. From the history
    // alone it would be .300, level with b, and the first expectation would get 0 instead of -1.
    a.m_battingHistory[0].m_atBats = 100;
    a.m_battingHistory[0].m_hits = 30;
    a.m_seasonBatting.m_atBats = 100;
    a.m_seasonBatting.m_hits = 20;  // .250
    // Row 7 with the rows before it left empty: the sum must go over the rows and not stop at the
    // first one without at-bats. 60 / 200 gives .300, which beats .250 in descending order.
    b.m_battingHistory[7].m_atBats = 200;
    b.m_battingHistory[7].m_hits = 60;  // .300
    g_sortDescending = 1;
    EXPECT_EQ(LessByCareerAverage(&b, &a), -1);
    EXPECT_EQ(LessByCareerAverage(&a, &b), 0);
    g_sortDescending = 0;
    EXPECT_EQ(LessByCareerAverage(&none, &a), -1);  // no at-bats: 0

    // The career ERA has the pitcher guard, so both need the flag before their values are compared
    // at all.
    a.m_isPitcher = b.m_isPitcher = 1;
    // Earned runs times 9 divided by innings: 3 * 9 / 9 is 3.00.
    a.m_pitchingHistory[0].m_innings = 9;
    a.m_pitchingHistory[0].m_earnedRuns = 3;  // 3.00
    // Innings come from the history and earned runs from the season, so the two sources have to be
    // added before dividing: 2 * 9 / 9 is 2.00. The flag is still 0 here, and the lower ERA goes
    // first.
    b.m_pitchingHistory[0].m_innings = 9;
    b.m_seasonPitching.m_earnedRuns = 2;  // 2.00
    EXPECT_EQ(LessByCareerEra(&b, &a), -1);
    EXPECT_EQ(LessByCareerEra(&a, &b), 0);
    // From here a has the higher ERA and the order is descending, so by value alone a would go
    // ahead of b. Taking away the pitcher flag must turn that into 0.
    a.m_isPitcher = 0;
    g_sortDescending = 1;
    EXPECT_EQ(LessByCareerEra(&a, &b), 0);  // guard
    EXPECT_EQ(LessByCareerEra(&b, &a), 0);  // 2.00 is not greater than 3.00
}

// The order is by byte value, not by dictionary. 'Z' is 0x5A and 'd' is 0x64, so "Zeta" comes
// before "delta"; a string that is a prefix of another comes first, and equal strings are not
// less. In the last case 0xE9 must count as 233, above 'z' at 122; as a signed char it would be
// -23 and come first.
TEST(ComparatorSpecial, TextLessPutsCapitalsFirstAndComparesBytesUnsigned) {
    EXPECT_TRUE(TextLess("Zeta", "delta"));
    EXPECT_FALSE(TextLess("delta", "Zeta"));
    EXPECT_TRUE(TextLess("Adams", "Adamson"));
    EXPECT_TRUE(TextLess("", "A"));
    EXPECT_FALSE(TextLess("Adams", "Adams"));
    EXPECT_TRUE(TextLess("zz", "\xE9t\xE9"));  // bytes above 127 after every ASCII letter
}

namespace {
// Sorts a temporary array of pointers and returns each player as "position name", in sorted order.
// The vector keeps both ownership and its own order, so a test can call this again with another
// direction and start from the same input. The name is read with a limit of 15 bytes because a
// full field has no terminator.
std::vector<std::string> SortedNames(std::vector<std::unique_ptr<CPlayer>>& players, PlayerLess less) {
    CPlayerArray array;
    for (auto& p : players) array.Add(p.get());
    array.Sort(less);
    std::vector<std::string> out;
    for (int i = 0; i < array.GetSize(); ++i)
        out.push_back(std::to_string(array[i]->m_position) + " " + std::string(array[i]->m_lastName, strnlen(array[i]->m_lastName, 15)));
    return out;
}
// Builds a player with a position and a last name. The copy takes no terminator along, so a
// shorter name relies on the rest of the new player's field already being zero. A name longer than
// the field is cut to its size.
std::unique_ptr<CPlayer> Named(int position, const char* name) {
    auto p = std::make_unique<CPlayer>();
    p->m_position = static_cast<int16_t>(position);
    // A 15-letter name fills the field unterminated.
    std::memcpy(p->m_lastName, name, std::min(std::strlen(name), sizeof p->m_lastName));
    return p;
}
}  // namespace

// Last names sort by byte value, capitals before small letters, and descending gives the exact
// reverse.
TEST(ComparatorSpecial, LastNameCapitalsFirstAndFullFields) {
    SortState keep;
    std::vector<std::unique_ptr<CPlayer>> players;
    // The two long names have 15 letters and differ only in the last, 'o' against 'p'. They fill
    // the field, so the comparator has to look at the final byte to order them and must not count
    // on a terminator after it.
    for (const char* name : {"delta", "Zeta", "Abcdefghijklmnp", "adams", "Abcdefghijklmno"}) players.push_back(Named(3, name));
    g_sortDescending = 0;
    EXPECT_EQ(SortedNames(players, LessByLastName),
              (std::vector<std::string>{"3 Abcdefghijklmno", "3 Abcdefghijklmnp", "3 Zeta", "3 adams", "3 delta"}));
    g_sortDescending = 1;
    EXPECT_EQ(SortedNames(players, LessByLastName),
              (std::vector<std::string>{"3 delta", "3 adams", "3 Zeta", "3 Abcdefghijklmnp", "3 Abcdefghijklmno"}));
}

// Players at the same position are ordered by last name, and the direction applies to both keys.
// Descending therefore turns the names round too: Baker before Adams, not just position 2 before
// position 1. Compare LessByGamesBehind, whose tie-break keeps its direction.
TEST(ComparatorSpecial, PositionTiesFallToLastNameInTheSameDirection) {
    SortState keep;
    std::vector<std::unique_ptr<CPlayer>> players;
    players.push_back(Named(2, "Baker"));
    players.push_back(Named(1, "Young"));
    players.push_back(Named(2, "Adams"));
    players.push_back(Named(1, "Allen"));
    g_sortDescending = 0;
    EXPECT_EQ(SortedNames(players, LessByPosition), (std::vector<std::string>{"1 Allen", "1 Young", "2 Adams", "2 Baker"}));
    g_sortDescending = 1;
    EXPECT_EQ(SortedNames(players, LessByPosition), (std::vector<std::string>{"2 Baker", "2 Adams", "1 Young", "1 Allen"}));
}

// Shows the guard of LessByEra at work in single calls and in a real sort, and that
// LessByReferenceEra lacks it.
TEST(ComparatorSpecial, EraGuardKeepsANonPitcherFromMovingAhead) {
    SortState keep;
    auto p4 = Named(1, "Four");
    auto p2 = Named(1, "Two");
    auto batter = Named(7, "Batter");
    p4->m_isPitcher = p2->m_isPitcher = 1;
    p4->m_seasonPitching.m_era = 4.0;
    p2->m_seasonPitching.m_era = 2.0;
    // Lower than both pitchers' ERAs, so in ascending order the batter would come first if only
    // the value counted.
    batter->m_seasonPitching.m_era = 0.0;
    g_sortDescending = 0;
    EXPECT_EQ(LessByEra(batter.get(), p2.get()), 0);  // lower ERA, but no pitcher
    EXPECT_EQ(LessByReferenceEra(batter.get(), p2.get()), 0);  // equal reference ERAs
    // Now the reference ERAs differ, and 1.0 goes ahead of 2.0 although the first player is no
    // pitcher.
    batter->m_referencePitching.m_era = 1.0;
    p2->m_referencePitching.m_era = 2.0;
    EXPECT_EQ(LessByReferenceEra(batter.get(), p2.get()), -1);  // the reference ERA has no guard
    CPlayerArray array;
    array.Add(p4.get());
    array.Add(p2.get());
    array.Add(batter.get());
    // The batter gets 0 against either pitcher in both argument orders: the guard stops him when
    // he is first, and 2.0 or 4.0 is not below 0.0 when he is second. No comparison fixes his
    // place, so the order expected below also depends on the order of the Add calls and on how
    // Sort walks the array.
    array.Sort(LessByEra);
    EXPECT_EQ(array[0], p2.get());
    EXPECT_EQ(array[1], p4.get());
    EXPECT_EQ(array[2], batter.get());
}

// Pitching counts a third of an inning as 0.333 and fielding as 0.33, and the comparators must use
// the matching one. The small difference decides some orders, so the two must not be merged or
// replaced by an exact third.
TEST(ComparatorSpecial, InningsCountThirdsAsPointThreeThreeThreeAndFieldingAsPointThreeThree) {
    SortState keep;
    // Two thirds are twice the rounded value: 2 * 0.333 is 0.666, not 0.667.
    EXPECT_DOUBLE_EQ(PitchingInnings(10, 2), 10.666);
    EXPECT_DOUBLE_EQ(PitchingInnings(10, 1), 10.333);
    EXPECT_DOUBLE_EQ(FieldingInnings(10, 2), 10.66);
    EXPECT_DOUBLE_EQ(FieldingInnings(10, 1), 10.33);

    CPlayer a, b;
    // 100 thirds: 33.3 innings pitched but 33.0 in the field, level with 33 whole.
    a.m_seasonPitching.m_thirds = 100;
    b.m_seasonPitching.m_innings = 33;
    a.m_seasonFielding[4].m_thirds = 100;
    b.m_seasonFielding[4].m_innings = 33;
    // Selects the line in m_seasonFielding that the comparators read, the same index 4 that is
    // filled above.
    g_leaderPosition = 4;
    g_sortDescending = 1;
    // 100 * 0.333 is 33.3, which is more than 33, so a goes first.
    EXPECT_EQ(LessByInningsPitched(&a, &b), -1);
    // 100 * 0.33 is 33, a tie, and a tie shows as 0 with the arguments either way round. With
    // 0.333 this call would give -1.
    EXPECT_EQ(LessByDefensiveInnings(&a, &b), 0);
    EXPECT_EQ(LessByDefensiveInnings(&b, &a), 0);
    // The whole innings are now equal at 10, so only the thirds can decide: 10.66 against 10.33.
    a.m_seasonFielding[4].m_thirds = 2;
    a.m_seasonFielding[4].m_innings = 10;
    b.m_seasonFielding[4].m_thirds = 1;
    b.m_seasonFielding[4].m_innings = 10;
    EXPECT_EQ(LessByDefensiveInnings(&a, &b), -1);
    EXPECT_EQ(LessByDefensiveInnings(&b, &a), 0);
}

// The same two players compare differently as g_leaderPosition changes, because a fielding
// comparator looks at one position's line and does not add up the others.
TEST(ComparatorSpecial, FieldingReadsOnlyTheLeaderPosition) {
    SortState keep;
    CPlayer a, b;
    a.m_seasonFielding[5].m_putouts = 10;
    g_sortDescending = 1;
    g_leaderPosition = 5;
    EXPECT_EQ(LessByPutouts(&a, &b), -1);
    g_leaderPosition = 6;
    // The putouts were recorded at position 5. At 6 both players have none, so the result is a
    // tie.
    EXPECT_EQ(LessByPutouts(&a, &b), 0);
    // The designated hitter and anything outside 1..9 have no line: every
    // player reads as empty there.
    a.m_seasonFielding[9].m_putouts = 10;
    for (int position : {10, 0, -3, 11}) {
        g_leaderPosition = position;
        EXPECT_EQ(LessByPutouts(&a, &b), 0);
        EXPECT_EQ(LessByFieldingPct(&a, &b), 0);
    }
}

// Pins what happens when a value is not a number, where every ordered comparison is false.
// Ascending returns 0 only if the first value is greater than or equal to the second, and
// descending returns -1 only if it is greater.
TEST(ComparatorSpecial, DoublesFollowTheGreaterOrEqualRuleWithNaN) {
    SortState keep;
    CPlayer a, b;
    a.m_seasonBatting.m_average = std::nan("");
    b.m_seasonBatting.m_average = 0.3;
    // NaN >= 0.3 and 0.3 >= NaN are both false, so each player claims to go first. Rewriting the
    // ascending test as "first less than second" looks the same for ordinary numbers but would
    // return 0 here.
    g_sortDescending = 0;
    EXPECT_EQ(LessByBattingAverage(&a, &b), -1);
    EXPECT_EQ(LessByBattingAverage(&b, &a), -1);
    // Neither value is greater than the other, so both calls report 0, as for a tie.
    g_sortDescending = 1;
    EXPECT_EQ(LessByBattingAverage(&a, &b), 0);
    EXPECT_EQ(LessByBattingAverage(&b, &a), 0);
}

namespace {
// Builds a team with just the three fields these sorts look at.
std::unique_ptr<CTeam> Team(const char* city, double gamesBehind, double winPct) {
    auto t = std::make_unique<CTeam>();
    // Fills the rest of the field with zeros, but adds no terminator if the name is as long as the
    // field or longer. Cities reads the field as a C string, so a city passed here has to be
    // shorter than that.
    strncpy(t->m_city, city, sizeof t->m_city);
    t->m_gamesBehind = gamesBehind;
    t->m_winPct = winPct;
    return t;
}
// Lists the cities in the array's current order without sorting, so it is called after Sort to see
// the result.
std::vector<std::string> Cities(CTeamArray& array) {
    std::vector<std::string> out;
    for (int i = 0; i < array.GetSize(); ++i) out.push_back(array[i]->m_city);
    return out;
}
}  // namespace

// Teams level on games behind are ordered by winning percentage, higher first, whichever direction
// the sort has. The flag is checked after each of these sorts because the comparator must leave it
// as it found it.
TEST(ComparatorSpecial, GamesBehindTiesGoByFallingWinningPercentage) {
    SortState keep;
    std::vector<std::unique_ptr<CTeam>> teams;
    teams.push_back(Team("Dover", 5, 0.400));
    // Bath and Cork are both 2 games behind, with .500 and .550, so only the tie-break can put
    // Cork ahead. Bath is added first, which keeps the insertion order from giving the expected
    // result by itself.
    teams.push_back(Team("Bath", 2, 0.500));
    teams.push_back(Team("Ames", 0, 0.600));
    teams.push_back(Team("Cork", 2, 0.550));
    CTeamArray array;
    for (auto& t : teams) array.Add(t.get());
    g_sortDescending = 0;
    array.Sort(LessByGamesBehind);
    EXPECT_EQ(Cities(array), (std::vector<std::string>{"Ames", "Cork", "Bath", "Dover"}));
    EXPECT_EQ(g_sortDescending, 0);
    // Only the games behind turn round: Dover at 5 now leads and Ames at 0 is last, but Cork still
    // precedes Bath. The result is therefore not the reverse of the ascending list.
    g_sortDescending = 1;
    array.Sort(LessByGamesBehind);
    EXPECT_EQ(Cities(array), (std::vector<std::string>{"Dover", "Cork", "Bath", "Ames"}));
    EXPECT_EQ(g_sortDescending, 1);

    // The array keeps its order from the previous sort. That does not affect the results below,
    // since the four percentages differ and so do the four cities, which leaves no ties.
    g_sortDescending = 0;
    array.Sort(LessByTeamWinPct);
    EXPECT_EQ(Cities(array), (std::vector<std::string>{"Dover", "Bath", "Cork", "Ames"}));
    array.Sort(LessByTeamCity);
    EXPECT_EQ(Cities(array), (std::vector<std::string>{"Ames", "Bath", "Cork", "Dover"}));
    g_sortDescending = 1;
    array.Sort(LessByTeamCity);
    EXPECT_EQ(Cities(array), (std::vector<std::string>{"Dover", "Cork", "Bath", "Ames"}));
}
