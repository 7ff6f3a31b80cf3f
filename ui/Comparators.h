#pragma once

// The comparators of every ranking: lists, leaders, standings, the computer
// managers, drafts and awards. Each takes two players (or two teams) and
// returns -1 when the first goes before the second, else 0; never +1, and
// equal values give 0. g_sortDescending chooses the direction: 1 puts the
// greater value first, any other value the smaller.
//
// They are not strict weak orders (the pitcher guard below answers 0 for a
// non-pitcher whatever the other player is): use them only with
// CObjectArray::Sort, never with std::sort.

#include "data/Player.h"
#include "data/Team.h"
#include "platform/text/CString.h"

// Sort state.
extern int g_sortDescending;  // 1 greater first; any other value smaller first
extern int g_leaderPosition;  // position 1..10 whose fielding line the fielding comparators read
extern int g_lastSortColumn;  // column id of the last column sort of a list screen

// True when a sorts before b byte by byte, case-sensitively: every capital
// letter comes before every small letter.
bool TextLess(const CString& a, const CString& b);

// Comparators with their own rules.
int LessByPosition(CPlayer* first, CPlayer* second);  // ties by last name, same direction
int LessByLastName(CPlayer* first, CPlayer* second);
int LessByTeamCity(CTeam* first, CTeam* second);
int LessByTeamWinPct(CTeam* first, CTeam* second);
// Ties: higher winning percentage first, then the lower team number, always.
int LessByGamesBehind(CTeam* first, CTeam* second);

// Inning totals as the comparators count them: thirds are 0.333 of an inning
// for pitching and 0.33 for fielding.
double PitchingInnings(int whole, int thirds);
double FieldingInnings(int whole, int thirds);

// The fielding line the fielding comparators read: the line of position
// g_leaderPosition of this season, or an empty line when it names none.
const CFieldingLine& LeaderFieldingLine(const CPlayer& player);

// The one-value comparators: X(name, who, value of player p). "who" is
// Anyone, or Pitchers for the comparators that answer 0 at once when the
// first player is not a pitcher. The type of the value decides how it is
// compared: position and age as signed 16-bit, the hands as signed
// characters, the salary as signed 32-bit, counts, ratings, grades, levels,
// values and streaks unsigned at their width, rates as doubles.
// clang-format off
#define TREBANE_PLAYER_COMPARATORS(X) \
    /* identity, ratings, values, contract */ \
    X(LessByAge,                      Anyone, p.m_age) \
    X(LessByBats,                     Anyone, static_cast<signed char>(p.m_bats)) \
    X(LessByThrows,                   Anyone, static_cast<signed char>(p.m_throws)) \
    X(LessBySpeed,                    Anyone, p.m_speed) \
    X(LessByStealingAbility,          Anyone, p.m_stealing) \
    X(LessByBuntForHit,               Anyone, p.m_buntForHit) \
    X(LessBySacrificeBunt,            Anyone, p.m_sacrificeBunt) \
    X(LessByRole,                     Anyone, p.m_pitcherRole) \
    X(LessByStarterDuration,          Anyone, p.m_starterStamina) \
    X(LessByRelieverDuration,         Anyone, p.m_relieverStamina) \
    X(LessByPositionRatingP,          Anyone, p.m_positionRatings[1]) \
    X(LessByPositionRatingC,          Anyone, p.m_positionRatings[2]) \
    X(LessByPositionRating1B,         Anyone, p.m_positionRatings[3]) \
    X(LessByPositionRating2B,         Anyone, p.m_positionRatings[4]) \
    X(LessByPositionRating3B,         Anyone, p.m_positionRatings[5]) \
    X(LessByPositionRatingSS,         Anyone, p.m_positionRatings[6]) \
    X(LessByPositionRatingLF,         Anyone, p.m_positionRatings[7]) \
    X(LessByPositionRatingCF,         Anyone, p.m_positionRatings[8]) \
    X(LessByPositionRatingRF,         Anyone, p.m_positionRatings[9]) \
    X(LessByHitsTalent,               Anyone, p.m_battingLevels[0]) \
    X(LessByDoublesTalent,            Anyone, p.m_battingLevels[1]) \
    X(LessByTriplesTalent,            Anyone, p.m_battingLevels[2]) \
    X(LessByHomeRunTalent,            Anyone, p.m_battingLevels[3]) \
    X(LessByStrikeoutTalent,          Anyone, p.m_battingLevels[4]) \
    X(LessByWalkTalent,               Anyone, p.m_battingLevels[5]) \
    X(LessByPitchingHitsTalent,       Anyone, p.m_pitchingLevels[0]) \
    X(LessByPitchingDoublesTalent,    Anyone, p.m_pitchingLevels[1]) \
    X(LessByPitchingHomeRunTalent,    Anyone, p.m_pitchingLevels[3]) \
    X(LessByPitchingStrikeoutTalent,  Anyone, p.m_pitchingLevels[4]) \
    X(LessByPitchingWalkTalent,       Anyone, p.m_pitchingLevels[5]) \
    X(LessByAverageRating,            Anyone, p.m_battingGrades[1][0]) \
    X(LessByDoublesRating,            Anyone, p.m_battingGrades[1][1]) \
    X(LessByTriplesRating,            Anyone, p.m_battingGrades[1][2]) \
    X(LessByHomeRunRating,            Anyone, p.m_battingGrades[1][3]) \
    X(LessByStrikeoutRating,          Anyone, p.m_battingGrades[1][4]) \
    X(LessByWalkRating,               Anyone, p.m_battingGrades[1][5]) \
    X(LessByAverageRatingVsLeft,      Anyone, p.m_battingGrades[2][0]) \
    X(LessByHomeRunRatingVsLeft,      Anyone, p.m_battingGrades[2][3]) \
    X(LessByAverageRatingVsRight,     Anyone, p.m_battingGrades[0][0]) \
    X(LessByHomeRunRatingVsRight,     Anyone, p.m_battingGrades[0][3]) \
    X(LessByEraRating,                Anyone, p.m_pitchingGrades[0]) \
    X(LessByPitchingAverageRating,    Anyone, p.m_pitchingGrades[1]) \
    X(LessByPitchingDoublesRating,    Anyone, p.m_pitchingGrades[2]) \
    X(LessByPitchingHomeRunRating,    Anyone, p.m_pitchingGrades[4]) \
    X(LessByPitchingStrikeoutRating,  Anyone, p.m_pitchingGrades[5]) \
    X(LessByPitchingWalkRating,       Anyone, p.m_pitchingGrades[6]) \
    X(LessByPitchingAverageRatingVsLeft,    Anyone, p.m_pitchingGrades[14]) \
    X(LessByPitchingStrikeoutRatingVsLeft,  Anyone, p.m_pitchingGrades[18]) \
    X(LessByPitchingAverageRatingVsRight,   Anyone, p.m_pitchingGrades[7]) \
    X(LessByPitchingStrikeoutRatingVsRight, Anyone, p.m_pitchingGrades[11]) \
    X(LessByValue,                    Anyone, p.m_value) \
    X(LessByValueVsLeft,              Anyone, p.m_valueRatings[1]) \
    X(LessByValueVsRight,             Anyone, p.m_valueRatings[2]) \
    X(LessByBattingValueVsLeft,       Anyone, p.m_valueRatings[4]) \
    X(LessByBattingValueVsRight,      Anyone, p.m_valueRatings[5]) \
    X(LessByRunningValue,             Anyone, p.m_valueRatings[6]) \
    X(LessByTalentValue,              Anyone, p.m_valueRatings[7]) \
    X(LessByValuePlusTalent,          Anyone, p.m_valueRatings[8]) \
    X(LessByAdjustedValue,            Anyone, p.m_valueRatings[9]) \
    X(LessByAdjustedValueVsRight,     Anyone, p.m_valueRatings[10]) \
    X(LessByAdjustedValueVsLeft,      Anyone, p.m_valueRatings[11]) \
    X(LessBySalary,                   Anyone, p.m_contract.m_salary) \
    X(LessBySelectionScore,           Anyone, p.m_gameScore) \
    /* batting, this season */ \
    X(LessByBattingAverage,           Anyone, p.m_seasonBatting.m_average) \
    X(LessByOnBasePct,                Anyone, p.m_seasonBatting.m_onBasePct) \
    X(LessBySluggingPct,              Anyone, p.m_seasonBatting.m_sluggingPct) \
    X(LessByAtBats,                   Anyone, p.m_seasonBatting.m_atBats) \
    X(LessByHits,                     Anyone, p.m_seasonBatting.m_hits) \
    X(LessByDoubles,                  Anyone, p.m_seasonBatting.m_doubles) \
    X(LessByTriples,                  Anyone, p.m_seasonBatting.m_triples) \
    X(LessByHomeRuns,                 Anyone, p.m_seasonBatting.m_homeRuns) \
    X(LessByRbi,                      Anyone, p.m_seasonBatting.m_rbi) \
    X(LessByRuns,                     Anyone, p.m_seasonBatting.m_runs) \
    X(LessByWalks,                    Anyone, p.m_seasonBatting.m_walks) \
    X(LessByStrikeouts,               Anyone, p.m_seasonBatting.m_strikeouts) \
    X(LessByStolenBases,              Anyone, p.m_seasonBatting.m_stolenBases) \
    X(LessByCaughtStealing,           Anyone, p.m_seasonBatting.m_caughtStealing) \
    X(LessByPlateAppearances,         Anyone, p.m_seasonBatting.m_plateAppearances) \
    X(LessBySacrificeHits,            Anyone, p.m_seasonBatting.m_sacrificeHits) \
    X(LessBySacrificeFlies,           Anyone, p.m_seasonBatting.m_sacrificeFlies) \
    X(LessByHitByPitch,               Anyone, p.m_seasonBatting.m_hitByPitch) \
    X(LessByGames,                    Anyone, p.m_seasonBatting.m_games) \
    X(LessByGamesStarted,             Anyone, p.m_seasonBatting.m_gamesStarted) \
    X(LessByTotalBases,               Anyone, p.m_seasonBatting.m_totalBases) \
    X(LessByIntentionalWalks,         Anyone, p.m_seasonBatting.m_intentionalWalks) \
    X(LessByCatcherInterference,      Anyone, p.m_seasonBatting.m_catcherInterference) \
    X(LessByGroundedIntoDoublePlays,  Anyone, p.m_seasonBatting.m_groundedIntoDoublePlays) \
    X(LessByGameWinningHits,          Anyone, p.m_seasonBatting.m_gameWinningHits) \
    X(LessByExtraBaseHits,            Anyone, p.m_seasonBatting.m_extraBaseHits) \
    X(LessByRunsCreated,              Anyone, p.m_seasonBatting.m_runsCreated) \
    X(LessByRunsCreatedPer27Outs,     Anyone, p.m_seasonBatting.m_runsCreatedPer27) \
    X(LessByIsolatedPower,            Anyone, p.m_seasonBatting.m_isolatedPower) \
    X(LessByTotalAverage,             Anyone, p.m_seasonBatting.m_totalAverage) \
    X(LessByOnBasePlusSlugging,       Anyone, p.m_seasonBatting.m_ops) \
    X(LessByStolenBasePct,            Anyone, p.m_seasonBatting.m_stolenBasePct) \
    /* batting, reference season */ \
    X(LessByReferenceBattingAverage,  Anyone, p.m_referenceBatting.m_average) \
    X(LessByReferenceOnBasePct,       Anyone, p.m_referenceBatting.m_onBasePct) \
    X(LessByReferenceSluggingPct,     Anyone, p.m_referenceBatting.m_sluggingPct) \
    X(LessByReferenceAtBats,          Anyone, p.m_referenceBatting.m_atBats) \
    X(LessByReferenceHits,            Anyone, p.m_referenceBatting.m_hits) \
    X(LessByReferenceDoubles,         Anyone, p.m_referenceBatting.m_doubles) \
    X(LessByReferenceTriples,         Anyone, p.m_referenceBatting.m_triples) \
    X(LessByReferenceHomeRuns,        Anyone, p.m_referenceBatting.m_homeRuns) \
    X(LessByReferenceRbi,             Anyone, p.m_referenceBatting.m_rbi) \
    X(LessByReferenceRuns,            Anyone, p.m_referenceBatting.m_runs) \
    X(LessByReferenceWalks,           Anyone, p.m_referenceBatting.m_walks) \
    X(LessByReferenceStrikeouts,      Anyone, p.m_referenceBatting.m_strikeouts) \
    X(LessByReferenceStolenBases,     Anyone, p.m_referenceBatting.m_stolenBases) \
    X(LessByReferenceCaughtStealing,  Anyone, p.m_referenceBatting.m_caughtStealing) \
    /* batting, the run-time work line */ \
    X(LessByWorkBattingAverage,       Anyone, p.m_batting.m_average) \
    X(LessByWorkOnBasePct,            Anyone, p.m_batting.m_onBasePct) \
    X(LessByWorkSluggingPct,          Anyone, p.m_batting.m_sluggingPct) \
    X(LessByWorkAtBats,               Anyone, p.m_batting.m_atBats) \
    X(LessByWorkHits,                 Anyone, p.m_batting.m_hits) \
    X(LessByWorkDoubles,              Anyone, p.m_batting.m_doubles) \
    X(LessByWorkTriples,              Anyone, p.m_batting.m_triples) \
    X(LessByWorkHomeRuns,             Anyone, p.m_batting.m_homeRuns) \
    X(LessByWorkRbi,                  Anyone, p.m_batting.m_rbi) \
    X(LessByWorkRuns,                 Anyone, p.m_batting.m_runs) \
    X(LessByWorkWalks,                Anyone, p.m_batting.m_walks) \
    X(LessByWorkStrikeouts,           Anyone, p.m_batting.m_strikeouts) \
    X(LessByWorkPlateAppearances,     Anyone, p.m_batting.m_plateAppearances) \
    X(LessByWorkSacrificeHits,        Anyone, p.m_batting.m_sacrificeHits) \
    X(LessByWorkSacrificeFlies,       Anyone, p.m_batting.m_sacrificeFlies) \
    /* batting splits */ \
    X(LessByAverageVsLeft,            Anyone, p.m_battingVsLeft.m_average) \
    X(LessBySluggingVsLeft,           Anyone, p.m_battingVsLeft.m_sluggingPct) \
    X(LessByAverageVsRight,           Anyone, p.m_battingVsRight.m_average) \
    X(LessBySluggingVsRight,          Anyone, p.m_battingVsRight.m_sluggingPct) \
    X(LessByReferenceAverageVsLeft,   Anyone, p.m_referenceBattingVsLeft.m_average) \
    X(LessByReferenceSluggingVsLeft,  Anyone, p.m_referenceBattingVsLeft.m_sluggingPct) \
    X(LessByReferenceAverageVsRight,  Anyone, p.m_referenceBattingVsRight.m_average) \
    X(LessByReferenceSluggingVsRight, Anyone, p.m_referenceBattingVsRight.m_sluggingPct) \
    /* pitching, this season */ \
    X(LessByEra,                      Pitchers, p.m_seasonPitching.m_era) \
    X(LessByInningsPitched,           Anyone, PitchingInnings(p.m_seasonPitching.m_innings, p.m_seasonPitching.m_thirds)) \
    X(LessByHitsAllowed,              Anyone, p.m_seasonPitching.m_hits) \
    X(LessByWalksAllowed,             Anyone, p.m_seasonPitching.m_walks) \
    X(LessByPitchingStrikeouts,       Anyone, p.m_seasonPitching.m_strikeouts) \
    X(LessByGamesPitched,             Anyone, p.m_seasonPitching.m_games) \
    X(LessByStarts,                   Anyone, p.m_seasonPitching.m_gamesStarted) \
    X(LessByWins,                     Anyone, p.m_seasonPitching.m_wins) \
    X(LessByLosses,                   Anyone, p.m_seasonPitching.m_losses) \
    X(LessBySaves,                    Anyone, p.m_seasonPitching.m_saves) \
    X(LessByDoublesAllowed,           Anyone, p.m_seasonPitching.m_doubles) \
    X(LessByTriplesAllowed,           Anyone, p.m_seasonPitching.m_triples) \
    X(LessByHomeRunsAllowed,          Anyone, p.m_seasonPitching.m_homeRuns) \
    X(LessByCompleteGames,            Anyone, p.m_seasonPitching.m_completeGames) \
    X(LessByShutouts,                 Anyone, p.m_seasonPitching.m_shutouts) \
    X(LessByBattersFaced,             Anyone, p.m_seasonPitching.m_battersFaced) \
    X(LessByWildPitches,              Anyone, p.m_seasonPitching.m_wildPitches) \
    X(LessByBaserunnersPerNine,       Anyone, p.m_seasonPitching.m_baserunnersPer9) \
    X(LessByHitsPerNine,              Anyone, p.m_seasonPitching.m_hitsPer9) \
    X(LessByWalksPerNine,             Anyone, p.m_seasonPitching.m_walksPer9) \
    X(LessByOpponentAtBats,           Anyone, p.m_seasonPitching.m_atBatsAgainst) \
    X(LessByRunsAllowed,              Anyone, p.m_seasonPitching.m_runs) \
    X(LessByEarnedRuns,               Anyone, p.m_seasonPitching.m_earnedRuns) \
    X(LessByOpponentAverage,          Anyone, p.m_seasonPitching.m_averageAgainst) \
    X(LessByOpponentOnBasePct,        Anyone, p.m_seasonPitching.m_onBasePctAgainst) \
    X(LessByOpponentSluggingPct,      Anyone, p.m_seasonPitching.m_sluggingAgainst) \
    X(LessByHitBatsmen,               Anyone, p.m_seasonPitching.m_hitBatsmen) \
    X(LessBySacrificeHitsAllowed,     Anyone, p.m_seasonPitching.m_sacrificeHits) \
    X(LessBySacrificeFliesAllowed,    Anyone, p.m_seasonPitching.m_sacrificeFlies) \
    X(LessByBalks,                    Anyone, p.m_seasonPitching.m_balks) \
    X(LessByGamesFinished,            Anyone, p.m_seasonPitching.m_gamesFinished) \
    X(LessByReliefAppearances,        Anyone, p.m_seasonPitching.m_reliefAppearances) \
    X(LessByDoublePlaysInduced,       Anyone, p.m_seasonPitching.m_doublePlaysInduced) \
    X(LessByQualityStarts,            Anyone, p.m_seasonPitching.m_qualityStarts) \
    X(LessByQualityStartPct,          Anyone, p.m_seasonPitching.m_qualityStartPct) \
    X(LessByCompleteGamePct,          Anyone, p.m_seasonPitching.m_completeGamePct) \
    X(LessByRunnersLeft,              Anyone, p.m_seasonPitching.m_runnersLeft) \
    X(LessByRunnersLeftScored,        Anyone, p.m_seasonPitching.m_runnersLeftScored) \
    X(LessByRunnersLeftScoredPct,     Anyone, p.m_seasonPitching.m_runnersLeftScoredPct) \
    X(LessByInheritedRunners,         Anyone, p.m_seasonPitching.m_inheritedRunners) \
    X(LessByInheritedRunnersScored,   Anyone, p.m_seasonPitching.m_inheritedRunnersScored) \
    X(LessByInheritedRunnersScoredPct, Anyone, p.m_seasonPitching.m_inheritedRunnersScoredPct) \
    X(LessBySaveOpportunities,        Anyone, p.m_seasonPitching.m_saveOpportunities) \
    X(LessByBlownSaves,               Anyone, p.m_seasonPitching.m_blownSaves) \
    X(LessBySavePct,                  Anyone, p.m_seasonPitching.m_savePct) \
    X(LessByHolds,                    Anyone, p.m_seasonPitching.m_holds) \
    X(LessByStolenBasesAllowed,       Anyone, p.m_seasonPitching.m_stolenBasesAllowed) \
    X(LessByRunnersCaughtStealing,    Anyone, p.m_seasonPitching.m_caughtStealing) \
    X(LessByStrikeoutsPerNine,        Anyone, p.m_seasonPitching.m_strikeoutsPer9) \
    X(LessByHomeRunsPerNine,          Anyone, p.m_seasonPitching.m_homeRunsPer9) \
    X(LessByComponentEra,             Anyone, p.m_seasonPitching.m_componentEra) \
    X(LessByRunSupportPerGame,        Anyone, p.m_seasonPitching.m_runSupportPerGame) \
    /* pitching, reference season */ \
    X(LessByReferenceEra,             Anyone, p.m_referencePitching.m_era) \
    X(LessByReferenceInningsPitched,  Anyone, PitchingInnings(p.m_referencePitching.m_innings, p.m_referencePitching.m_thirds)) \
    X(LessByReferenceHitsAllowed,     Anyone, p.m_referencePitching.m_hits) \
    X(LessByReferenceWalksAllowed,    Anyone, p.m_referencePitching.m_walks) \
    X(LessByReferencePitchingStrikeouts, Anyone, p.m_referencePitching.m_strikeouts) \
    X(LessByReferenceGamesPitched,    Anyone, p.m_referencePitching.m_games) \
    X(LessByReferenceStarts,          Anyone, p.m_referencePitching.m_gamesStarted) \
    X(LessByReferenceWins,            Anyone, p.m_referencePitching.m_wins) \
    X(LessByReferenceLosses,          Anyone, p.m_referencePitching.m_losses) \
    X(LessByReferenceSaves,           Anyone, p.m_referencePitching.m_saves) \
    X(LessByReferenceDoublesAllowed,  Anyone, p.m_referencePitching.m_doubles) \
    X(LessByReferenceTriplesAllowed,  Anyone, p.m_referencePitching.m_triples) \
    X(LessByReferenceHomeRunsAllowed, Anyone, p.m_referencePitching.m_homeRuns) \
    X(LessByReferenceCompleteGames,   Anyone, p.m_referencePitching.m_completeGames) \
    X(LessByReferenceShutouts,        Anyone, p.m_referencePitching.m_shutouts) \
    X(LessByReferenceBattersFaced,    Anyone, p.m_referencePitching.m_battersFaced) \
    X(LessByReferenceWildPitches,     Anyone, p.m_referencePitching.m_wildPitches) \
    X(LessByReferenceBaserunnersPerNine, Anyone, p.m_referencePitching.m_baserunnersPer9) \
    X(LessByReferenceHitsPerNine,     Anyone, p.m_referencePitching.m_hitsPer9) \
    X(LessByReferenceWalksPerNine,    Anyone, p.m_referencePitching.m_walksPer9) \
    /* pitching, the run-time work line */ \
    X(LessByWorkEra,                  Pitchers, p.m_pitching.m_era) \
    X(LessByWorkInningsPitched,       Anyone, PitchingInnings(p.m_pitching.m_innings, p.m_pitching.m_thirds)) \
    X(LessByWorkHitsAllowed,          Anyone, p.m_pitching.m_hits) \
    X(LessByWorkWalksAllowed,         Anyone, p.m_pitching.m_walks) \
    X(LessByWorkPitchingStrikeouts,   Anyone, p.m_pitching.m_strikeouts) \
    X(LessByWorkGamesPitched,         Anyone, p.m_pitching.m_games) \
    X(LessByWorkStarts,               Anyone, p.m_pitching.m_gamesStarted) \
    X(LessByWorkWins,                 Anyone, p.m_pitching.m_wins) \
    X(LessByWorkLosses,               Anyone, p.m_pitching.m_losses) \
    X(LessByWorkSaves,                Anyone, p.m_pitching.m_saves) \
    X(LessByWorkDoublesAllowed,       Anyone, p.m_pitching.m_doubles) \
    X(LessByWorkTriplesAllowed,       Anyone, p.m_pitching.m_triples) \
    X(LessByWorkHomeRunsAllowed,      Anyone, p.m_pitching.m_homeRuns) \
    X(LessByWorkCompleteGames,        Anyone, p.m_pitching.m_completeGames) \
    X(LessByWorkShutouts,             Anyone, p.m_pitching.m_shutouts) \
    X(LessByWorkOpponentAtBats,       Anyone, p.m_pitching.m_atBatsAgainst) \
    X(LessByWorkRunsAllowed,          Anyone, p.m_pitching.m_runs) \
    X(LessByWorkEarnedRuns,           Anyone, p.m_pitching.m_earnedRuns) \
    X(LessByWorkOpponentAverage,      Anyone, p.m_pitching.m_averageAgainst) \
    X(LessByWorkOpponentOnBasePct,    Anyone, p.m_pitching.m_onBasePctAgainst) \
    X(LessByWorkOpponentSluggingPct,  Anyone, p.m_pitching.m_sluggingAgainst) \
    X(LessByWorkRbiAllowed,           Anyone, p.m_pitching.m_rbiAgainst) \
    /* pitching splits */ \
    X(LessByOpponentAverageVsLeft,    Anyone, p.m_pitchingVsLeft.m_averageAgainst) \
    X(LessByOpponentAverageVsRight,   Anyone, p.m_pitchingVsRight.m_averageAgainst) \
    X(LessByReferenceOpponentAverageVsLeft,  Anyone, p.m_referencePitchingVsLeft.m_averageAgainst) \
    X(LessByReferenceOpponentAverageVsRight, Anyone, p.m_referencePitchingVsRight.m_averageAgainst) \
    /* fielding at position g_leaderPosition */ \
    X(LessByFieldingPct,              Anyone, LeaderFieldingLine(p).m_fieldingPct) \
    X(LessByPutouts,                  Anyone, LeaderFieldingLine(p).m_putouts) \
    X(LessByAssists,                  Anyone, LeaderFieldingLine(p).m_assists) \
    X(LessByTotalChances,             Anyone, LeaderFieldingLine(p).m_totalChances) \
    X(LessByErrors,                   Anyone, LeaderFieldingLine(p).m_errors) \
    X(LessByDoublePlaysTurned,        Anyone, LeaderFieldingLine(p).m_doublePlays) \
    X(LessByDefensiveInnings,         Anyone, FieldingInnings(LeaderFieldingLine(p).m_innings, LeaderFieldingLine(p).m_thirds)) \
    X(LessByRunnersThrownOut,         Anyone, LeaderFieldingLine(p).m_runnersThrownOut) \
    X(LessByRunnersThrownOutPct,      Anyone, LeaderFieldingLine(p).m_caughtStealingPct) \
    X(LessByPassedBalls,              Anyone, LeaderFieldingLine(p).m_passedBalls) \
    X(LessByGamesAtPosition,          Anyone, LeaderFieldingLine(p).m_games) \
    X(LessByGamesStartedAtPosition,   Anyone, LeaderFieldingLine(p).m_gamesStarted) \
    /* season bests and streaks */ \
    X(LessByMostRunsInGame,           Anyone, p.m_mostRunsInGame) \
    X(LessByMostHitsInGame,           Anyone, p.m_mostHitsInGame) \
    X(LessByMostRbiInGame,            Anyone, p.m_mostRbiInGame) \
    X(LessByMostHomeRunsInGame,       Anyone, p.m_mostHomeRunsInGame) \
    X(LessByMostWalksAllowedInGame,   Anyone, p.m_mostWalksAllowedInGame) \
    X(LessByMostStrikeoutsInGame,     Anyone, p.m_mostStrikeoutsInGame) \
    X(LessByMostHitsAllowedInGame,    Anyone, p.m_mostHitsAllowedInGame) \
    X(LessByCareerLongestWinningStreak, Anyone, p.m_careerLongestWinningStreak) \
    X(LessByCareerLongestLosingStreak,  Anyone, p.m_careerLongestLosingStreak) \
    X(LessByCurrentHittingStreak,     Anyone, p.m_hittingStreak) \
    X(LessByLongestHittingStreak,     Anyone, p.m_longestHittingStreak) \
    X(LessByCurrentHomeRunStreak,     Anyone, p.m_homeRunStreak) \
    X(LessByLongestHomeRunStreak,     Anyone, p.m_longestHomeRunStreak) \
    X(LessByCurrentRunStreak,         Anyone, p.m_runStreak) \
    X(LessByLongestRunStreak,         Anyone, p.m_longestRunStreak) \
    X(LessByCurrentRbiStreak,         Anyone, p.m_rbiStreak) \
    X(LessByLongestRbiStreak,         Anyone, p.m_longestRbiStreak) \
    X(LessByCurrentWinningStreak,     Anyone, p.m_winningStreak) \
    X(LessByLongestWinningStreak,     Anyone, p.m_longestWinningStreak) \
    X(LessByCurrentLosingStreak,      Anyone, p.m_losingStreak) \
    X(LessByLongestLosingStreak,      Anyone, p.m_longestLosingStreak) \
    X(LessByCurrentHomeWinningStreak, Anyone, p.m_homeWinningStreak) \
    X(LessByLongestHomeWinningStreak, Anyone, p.m_longestHomeWinningStreak) \
    X(LessByCurrentHomeLosingStreak,  Anyone, p.m_homeLosingStreak) \
    X(LessByLongestHomeLosingStreak,  Anyone, p.m_longestHomeLosingStreak) \
    X(LessByCurrentAwayWinningStreak, Anyone, p.m_awayWinningStreak) \
    X(LessByLongestAwayWinningStreak, Anyone, p.m_longestAwayWinningStreak) \
    X(LessByCurrentAwayLosingStreak,  Anyone, p.m_awayLosingStreak) \
    X(LessByLongestAwayLosingStreak,  Anyone, p.m_longestAwayLosingStreak) \
    X(LessByConsecutiveSavesConverted, Anyone, p.m_consecutiveSaves) \
    /* career totals, recomputed at every comparison */ \
    X(LessByCareerAverage,            Anyone, p.CareerAverage()) \
    X(LessByCareerHits,               Anyone, p.CareerHits()) \
    X(LessByCareerDoubles,            Anyone, p.CareerDoubles()) \
    X(LessByCareerTriples,            Anyone, p.CareerTriples()) \
    X(LessByCareerHomeRuns,           Anyone, p.CareerHomeRuns()) \
    X(LessByCareerRuns,               Anyone, p.CareerRuns()) \
    X(LessByCareerRbi,                Anyone, p.CareerRbi()) \
    X(LessByCareerStolenBases,        Anyone, p.CareerStolenBases()) \
    X(LessByCareerEra,                Pitchers, p.CareerEra()) \
    X(LessByCareerWins,               Pitchers, p.CareerWins()) \
    X(LessByCareerLosses,             Pitchers, p.CareerLosses()) \
    X(LessByCareerSaves,              Pitchers, p.CareerSaves()) \
    X(LessByCareerInnings,            Pitchers, p.CareerInnings()) \
    X(LessByCareerWalksAllowed,       Pitchers, p.CareerWalksAllowed()) \
    X(LessByCareerPitchingStrikeouts, Pitchers, p.CareerPitchingStrikeouts())
// clang-format on

#define TREBANE_DECLARE_PLAYER_COMPARATOR(name, who, value) int name(CPlayer* first, CPlayer* second);
TREBANE_PLAYER_COMPARATORS(TREBANE_DECLARE_PLAYER_COMPARATOR)
#undef TREBANE_DECLARE_PLAYER_COMPARATOR
