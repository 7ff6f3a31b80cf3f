// The sortable columns of the lineup screen's player list, by display mode.

#include "gamescreen/GameLineupScreen.h"
#include "ui/Comparators.h"

// Expands to the two comparator entries of a column row. S2(HomeRuns) gives LessByHomeRuns and
// LessByReferenceHomeRuns. S1(Bats) gives LessByBats and a null second entry, which
// LineupColumnComparator takes as "no reference order" and answers with the plain one.
#define S2(name) LessBy##name, LessByReference##name
#define S1(name) LessBy##name, nullptr

namespace {

// Each row holds the label, the column id, the two edges of the column and its comparators. A
// column starts where the one before it ends (Avg 140 to 172, HR from 172), so a changed width
// moves every edge after it. Lookups go by id because labels repeat: K is 35 here, 58, 75 and 85
// in other tables.
const LineupColumn kBattingStats[] = {
    {"Avg", 30, 140, 172, S2(BattingAverage)}, {"HR", 28, 172, 202, S2(HomeRuns)},
    {"Rbi", 29, 202, 232, S2(Rbi)},            {"H", 25, 232, 262, S2(Hits)},
    {"2B", 26, 262, 292, S2(Doubles)},         {"3B", 27, 292, 322, S2(Triples)},
    {"AB", 24, 322, 352, S2(AtBats)},          {"R", 31, 352, 382, S2(Runs)},
    {"SB", 32, 382, 412, S2(StolenBases)},     {"CS", 33, 412, 442, S2(CaughtStealing)},
    {"BB", 34, 442, 472, S2(Walks)},           {"K", 35, 472, 512, S2(Strikeouts)},
    {"B", 22, 512, 535, S1(Bats)},             {"T", 23, 535, 558, S1(Throws)},
};

// Columns that also stand in the first batting table keep their ids and comparators (Avg 30, AB
// 24, B 22, T 23); only their edges differ.
const LineupColumn kBattingStats2[] = {
    {"B", 22, 140, 163, S1(Bats)},              {"T", 23, 163, 186, S1(Throws)},
    {"AB", 24, 186, 216, S2(AtBats)},           {"Avg", 30, 216, 256, S2(BattingAverage)},
    {"Obp", 130, 256, 296, S2(OnBasePct)},      {"Slg", 131, 296, 336, S2(SluggingPct)},
    {"L Avg", 132, 336, 381, S2(AverageVsLeft)}, {"L Slg", 133, 381, 426, S2(SluggingVsLeft)},
    {"R Avg", 134, 426, 471, S2(AverageVsRight)}, {"R Slg", 135, 471, 516, S2(SluggingVsRight)},
};

const LineupColumn kPitchingStats[] = {
    {"Era", 54, 140, 170, S2(Era)},
    {"W", 51, 170, 200, S2(Wins)},
    {"L", 52, 200, 230, S2(Losses)},
    {"S", 53, 230, 260, S2(Saves)},
    {"G", 50, 260, 290, S2(GamesPitched)},
    {"IP", 55, 290, 330, S2(InningsPitched)},
    {"HA", 56, 330, 360, S2(HitsAllowed)},
    {"BB", 57, 360, 390, S2(WalksAllowed)},
    {"K", 58, 390, 420, S2(PitchingStrikeouts)},
    {"L Avg", 59, 420, 465, S2(OpponentAverageVsLeft)},
    {"R Avg", 60, 465, 510, S2(OpponentAverageVsRight)},
    {"B", 22, 510, 533, S1(Bats)},
    {"T", 23, 533, 556, S1(Throws)},
};

const LineupColumn kPitchingStats2[] = {
    {"B", 22, 140, 163, S1(Bats)},
    {"T", 23, 163, 186, S1(Throws)},
    {"BF", 110, 186, 226, S2(BattersFaced)},
    {"2B", 111, 226, 256, S2(DoublesAllowed)},
    {"3B", 112, 256, 286, S2(TriplesAllowed)},
    {"HR", 113, 286, 316, S2(HomeRunsAllowed)},
    {"WP", 114, 316, 346, S2(WildPitches)},
    {"GS", 115, 346, 376, S2(Starts)},
    {"CG", 116, 376, 406, S2(CompleteGames)},
    {"Sho", 117, 406, 436, S2(Shutouts)},
    {"R/9", 118, 436, 476, S2(BaserunnersPerNine)},
    {"H/9", 119, 476, 516, S2(HitsPerNine)},
    {"BB/9", 120, 516, 559, S2(WalksPerNine)},
};

const LineupColumn kBattingRatings[] = {
    {"B", 22, 140, 163, S1(Bats)},
    {"T", 23, 163, 186, S1(Throws)},
    {"Avg", 70, 186, 216, S1(AverageRating)},
    {"2B", 71, 216, 246, S1(DoublesRating)},
    {"3B", 72, 246, 276, S1(TriplesRating)},
    {"HR", 73, 276, 306, S1(HomeRunRating)},
    {"BB", 74, 306, 336, S1(WalkRating)},
    {"K", 75, 336, 366, S1(StrikeoutRating)},
    {"L Avg", 76, 366, 411, S1(AverageRatingVsLeft)},
    {"L HR", 77, 411, 456, S1(HomeRunRatingVsLeft)},
    {"R Avg", 78, 456, 501, S1(AverageRatingVsRight)},
    {"R HR", 79, 501, 556, S1(HomeRunRatingVsRight)},
};

const LineupColumn kPitchingRatings[] = {
    {"B", 22, 140, 163, S1(Bats)},
    {"T", 23, 163, 186, S1(Throws)},
    {"Era", 80, 186, 216, S1(EraRating)},
    {"Avg", 81, 216, 246, S1(PitchingAverageRating)},
    {"2B", 82, 246, 276, S1(PitchingDoublesRating)},
    {"HR", 83, 276, 306, S1(PitchingHomeRunRating)},
    {"BB", 84, 306, 336, S1(PitchingWalkRating)},
    {"K", 85, 336, 366, S1(PitchingStrikeoutRating)},
    {"L Avg", 86, 366, 411, S1(PitchingAverageRatingVsLeft)},
    {"L K", 87, 411, 456, S1(PitchingStrikeoutRatingVsLeft)},
    {"R Avg", 88, 456, 501, S1(PitchingAverageRatingVsRight)},
    {"R K", 89, 501, 556, S1(PitchingStrikeoutRatingVsRight)},
};

// The label C appears twice, as id 101 for the catcher rating and id 107 for the center field
// rating, so only the id tells them apart. No row here has a reference order.
const LineupColumn kGeneralInfo[] = {
    {"B", 22, 140, 163, S1(Bats)},
    {"T", 23, 163, 186, S1(Throws)},
    {"Age", 90, 186, 216, S1(Age)},
    {"Sp", 91, 216, 246, S1(Speed)},
    {"Sta", 92, 246, 276, S1(StealingAbility)},
    {"BS", 93, 276, 306, S1(SacrificeBunt)},
    {"BH", 94, 306, 336, S1(BuntForHit)},
    {"Role", 95, 336, 369, S1(Role)},
    {"DR", 96, 369, 396, S1(RelieverDuration)},
    {"DS", 97, 396, 426, S1(StarterDuration)},
    {"P", 100, 426, 437, S1(PositionRatingP)},
    {"C", 101, 437, 448, S1(PositionRatingC)},
    {"1", 102, 448, 459, S1(PositionRating1B)},
    {"2", 103, 459, 470, S1(PositionRating2B)},
    {"3", 104, 470, 481, S1(PositionRating3B)},
    {"S", 105, 481, 492, S1(PositionRatingSS)},
    {"L", 106, 492, 503, S1(PositionRatingLF)},
    {"C", 107, 503, 514, S1(PositionRatingCF)},
    {"R", 108, 514, 525, S1(PositionRatingRF)},
};

// N is deduced from the array, so a row added to a table is counted without any other change.
// kBattingStats, for example, sets count to 14.
template <int N>
const LineupColumn* Table(const LineupColumn (&table)[N], int* count) {
    *count = N;
    return table;
}

}  // namespace

const LineupColumn* LineupColumns(int mode, int* count) {
    switch (mode) {
    case 1: return Table(kBattingStats, count);
    case 2: return Table(kBattingStats2, count);
    case 3: return Table(kPitchingStats, count);
    case 4: return Table(kPitchingStats2, count);
    case 5: return Table(kBattingRatings, count);
    case 6: return Table(kPitchingRatings, count);
    case 7: return Table(kGeneralInfo, count);
    default: *count = 0; return nullptr;
    }
}

// Finds the order for a clicked column. The ids 20 and 21 stand in no table and are answered
// first, whatever the mode. Other ids are searched only in the table of the given mode, so an id
// from another mode gives nullptr, and callers must allow for that. Mode 1 with id 28 and
// reference set gives LessByReferenceHomeRuns.
CPlayerArray::Comparator LineupColumnComparator(int mode, int kind, int columnId, bool reference) {
    if (columnId == 21) return LessByLastName;
    if (columnId == 20) return LessByPosition;
    // With kind 7 the Role order is found even when mode names a table that has no Role column;
    // otherwise id 95 is found only in mode 7.
    if (columnId == 95 && kind == 7) return LessByRole;
    int count = 0;
    const LineupColumn* columns = LineupColumns(mode, &count);
    for (int i = 0; i < count; ++i) {
        if (columns[i].id != columnId) continue;
        // Without a reference comparator the plain one is used even when reference is set: mode 5
        // with id 73 gives LessByHomeRunRating either way.
        if (reference && columns[i].referenceSort) return columns[i].referenceSort;
        return columns[i].sort;
    }
    return nullptr;
}
