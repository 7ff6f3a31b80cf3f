/*
 * Describes the columns of a player list in one table for each of eleven display modes, and builds
 * cell texts, header buttons and sort orders from those tables. A table entry serves all three
 * uses, so a column is changed in one place. A header click passes its column id to
 * ClickPlayerListHeader, which sets the direction; SortPlayerListByColumn then finds the
 * comparator, sorts the rows, returns to the top and draws. The direction and the last sorted
 * column are globals shared by all lists, and the direction must be set before a sort.
 */
#include "ui/PlayerListColumns.h"

#include "data/League.h"
#include "ui/Comparators.h"
#include "ui/PlayerList.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

using L = ColumnLook;
using V = ColumnValue;

// SORT2 fills the last two fields of an entry, the comparators for the current and the reference
// season: SORT2(Hits) gives LessByHits and LessByReferenceHits. It suits values that exist for
// both seasons.
#define SORT2(name) LessBy##name, LessByReference##name
// For values with no reference version: the null makes ColumnComparator fall back to the ordinary
// order.
#define SORT1(name) LessBy##name, nullptr

// Each entry gives the caption, the column id, the header's left and right edge, the x of the cell
// text, then its look, value, index and comparators. The x values count from the list's left edge:
// the "Avg" header spans 130 to 162 and its text is placed at 158. One header's right edge is the
// next one's left, so widening a column means shifting those after it.
const PlayerListColumn kBattingStats[] = {
    {"Avg", 30, 130, 162, 158, L::Number, V::Average, 0, SORT2(BattingAverage)},
    {"HR", 28, 162, 192, 188, L::Number, V::HomeRuns, 0, SORT2(HomeRuns)},
    {"Rbi", 29, 192, 222, 218, L::Number, V::Rbi, 0, SORT2(Rbi)},
    {"H", 25, 222, 252, 248, L::Number, V::Hits, 0, SORT2(Hits)},
    {"2B", 26, 252, 282, 278, L::Number, V::Doubles, 0, SORT2(Doubles)},
    {"3B", 27, 282, 312, 308, L::Number, V::Triples, 0, SORT2(Triples)},
    {"AB", 24, 312, 342, 338, L::Number, V::AtBats, 0, SORT2(AtBats)},
    {"R", 31, 342, 372, 368, L::Number, V::Runs, 0, SORT2(Runs)},
    {"SB", 32, 372, 402, 398, L::Number, V::StolenBases, 0, SORT2(StolenBases)},
    {"CS", 33, 402, 432, 428, L::Number, V::CaughtStealing, 0, SORT2(CaughtStealing)},
    {"BB", 34, 432, 462, 458, L::Number, V::Walks, 0, SORT2(Walks)},
    {"K", 35, 462, 502, 488, L::Number, V::Strikeouts, 0, SORT2(Strikeouts)},
    {"B", 22, 502, 525, 520, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 525, 548, 543, L::Hand, V::Throws, 0, SORT1(Throws)},
};

// B, T, AB and Avg repeat ids from the first table, which is sound only because they carry the
// same comparators there: a lookup by id stops at the first entry found. The L and R columns read
// the separate lines against left-handed and right-handed pitchers, not the season totals.
const PlayerListColumn kBattingStats2[] = {
    {"B", 22, 130, 153, 147, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 153, 176, 170, L::Hand, V::Throws, 0, SORT1(Throws)},
    {"AB", 24, 176, 206, 200, L::Number, V::AtBats, 0, SORT2(AtBats)},
    {"Avg", 30, 206, 246, 240, L::Number, V::Average, 0, SORT2(BattingAverage)},
    {"Obp", 110, 246, 286, 280, L::Number, V::OnBasePct, 0, SORT2(OnBasePct)},
    {"Slg", 111, 286, 326, 320, L::Number, V::SluggingPct, 0, SORT2(SluggingPct)},
    {"L Avg", 112, 326, 371, 365, L::Number, V::AverageVsLeft, 0, SORT2(AverageVsLeft)},
    {"L Slg", 113, 371, 416, 410, L::Number, V::SluggingVsLeft, 0, SORT2(SluggingVsLeft)},
    {"R Avg", 114, 416, 461, 455, L::Number, V::AverageVsRight, 0, SORT2(AverageVsRight)},
    {"R Slg", 115, 461, 506, 500, L::Number, V::SluggingVsRight, 0, SORT2(SluggingVsRight)},
};

// Captions repeat those of the batting tables, "BB" and "K" among them, but the values are what
// the pitcher allowed or achieved. They therefore need ids of their own, 57 and 58 here against 34
// and 35 there, or a click would sort by the batting figure.
const PlayerListColumn kPitchingStats[] = {
    {"Era", 54, 130, 160, 157, L::Number, V::Era, 0, SORT2(Era)},
    {"W", 51, 160, 190, 187, L::Number, V::Wins, 0, SORT2(Wins)},
    {"L", 52, 190, 220, 217, L::Number, V::Losses, 0, SORT2(Losses)},
    {"S", 53, 220, 250, 247, L::Number, V::Saves, 0, SORT2(Saves)},
    {"G", 50, 250, 280, 277, L::Number, V::GamesPitched, 0, SORT2(GamesPitched)},
    {"IP", 55, 280, 320, 317, L::Number, V::InningsPitched, 0, SORT2(InningsPitched)},
    {"HA", 56, 320, 350, 347, L::Number, V::HitsAllowed, 0, SORT2(HitsAllowed)},
    {"BB", 57, 350, 380, 377, L::Number, V::WalksAllowed, 0, SORT2(WalksAllowed)},
    {"K", 58, 380, 410, 407, L::Number, V::PitchingStrikeouts, 0, SORT2(PitchingStrikeouts)},
    {"L Avg", 59, 410, 455, 452, L::Number, V::OpponentAverageVsLeft, 0, SORT2(OpponentAverageVsLeft)},
    {"R Avg", 60, 455, 500, 497, L::Number, V::OpponentAverageVsRight, 0, SORT2(OpponentAverageVsRight)},
    {"B", 22, 500, 523, 518, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 523, 546, 541, L::Hand, V::Throws, 0, SORT1(Throws)},
};

// An id of 0 means the column has no shared id. Its header gets the screen's own base plus the
// column's place in this table, counted from 0 with B and T included, so BF is base + 2. Inserting
// or moving an entry renumbers the headers after it, and a screen that handles those ids must
// change with it.
const PlayerListColumn kPitchingStats2[] = {
    {"B", 22, 130, 153, 147, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 153, 176, 170, L::Hand, V::Throws, 0, SORT1(Throws)},
    {"BF", 0, 176, 216, 210, L::Number, V::BattersFaced, 0, SORT2(BattersFaced)},
    {"2B", 0, 216, 246, 240, L::Number, V::DoublesAllowed, 0, SORT2(DoublesAllowed)},
    {"3B", 0, 246, 276, 270, L::Number, V::TriplesAllowed, 0, SORT2(TriplesAllowed)},
    {"HR", 0, 276, 306, 300, L::Number, V::HomeRunsAllowed, 0, SORT2(HomeRunsAllowed)},
    {"WP", 0, 306, 336, 330, L::Number, V::WildPitches, 0, SORT2(WildPitches)},
    {"GS", 0, 336, 366, 360, L::Number, V::Starts, 0, SORT2(Starts)},
    {"CG", 0, 366, 396, 390, L::Number, V::CompleteGames, 0, SORT2(CompleteGames)},
    {"Sho", 0, 396, 426, 420, L::Number, V::Shutouts, 0, SORT2(Shutouts)},
    {"R/9", 0, 426, 466, 460, L::Number, V::BaserunnersPerNine, 0, SORT2(BaserunnersPerNine)},
    {"H/9", 0, 466, 506, 500, L::Number, V::HitsPerNine, 0, SORT2(HitsPerNine)},
    {"BB/9", 0, 506, 549, 540, L::Number, V::WalksPerNine, 0, SORT2(WalksPerNine)},
};

// Grades: the batting grades are [group][rating] with the groups against
// right-handed pitchers, overall, against left-handed pitchers and the
// ratings AVG, 2B, 3B, HR, K, BB; the index below is group x 6 + rating.
const PlayerListColumn kBattingRatings[] = {
    {"B", 22, 130, 153, 147, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 153, 176, 170, L::Hand, V::Throws, 0, SORT1(Throws)},
    {"Avg", 70, 176, 206, 200, L::RatingCell, V::BattingGrade, 6, SORT1(AverageRating)},
    {"2B", 71, 206, 236, 230, L::RatingCell, V::BattingGrade, 7, SORT1(DoublesRating)},
    {"3B", 72, 236, 266, 260, L::RatingCell, V::BattingGrade, 8, SORT1(TriplesRating)},
    {"HR", 73, 266, 296, 290, L::RatingCell, V::BattingGrade, 9, SORT1(HomeRunRating)},
    {"BB", 74, 296, 326, 320, L::RatingCell, V::BattingGrade, 11, SORT1(WalkRating)},
    {"K", 75, 326, 356, 350, L::RatingCell, V::BattingGrade, 10, SORT1(StrikeoutRating)},
    {"L Avg", 76, 356, 401, 395, L::RatingCell, V::BattingGrade, 12, SORT1(AverageRatingVsLeft)},
    {"L HR", 77, 401, 446, 440, L::RatingCell, V::BattingGrade, 15, SORT1(HomeRunRatingVsLeft)},
    {"R Avg", 78, 446, 491, 485, L::RatingCell, V::BattingGrade, 0, SORT1(AverageRatingVsRight)},
    {"R HR", 79, 491, 546, 530, L::RatingCell, V::BattingGrade, 3, SORT1(HomeRunRatingVsRight)},
};

// Pitching grades: ERA (0), overall AVG, 2B, 3B, HR, K, BB (1 to 6), against
// right-handed batters (7 to 12), a spare byte, against left-handed (14 to 19).
const PlayerListColumn kPitchingRatings[] = {
    {"B", 22, 130, 153, 147, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 153, 176, 170, L::Hand, V::Throws, 0, SORT1(Throws)},
    {"Era", 80, 176, 206, 200, L::RatingCell, V::PitchingGrade, 0, SORT1(EraRating)},
    {"Avg", 81, 206, 236, 230, L::RatingCell, V::PitchingGrade, 1, SORT1(PitchingAverageRating)},
    {"2B", 82, 236, 266, 260, L::RatingCell, V::PitchingGrade, 2, SORT1(PitchingDoublesRating)},
    {"HR", 83, 266, 296, 290, L::RatingCell, V::PitchingGrade, 4, SORT1(PitchingHomeRunRating)},
    {"BB", 84, 296, 326, 320, L::RatingCell, V::PitchingGrade, 6, SORT1(PitchingWalkRating)},
    {"K", 85, 326, 356, 350, L::RatingCell, V::PitchingGrade, 5, SORT1(PitchingStrikeoutRating)},
    {"L Avg", 86, 356, 401, 395, L::RatingCell, V::PitchingGrade, 14, SORT1(PitchingAverageRatingVsLeft)},
    {"L K", 87, 401, 446, 440, L::RatingCell, V::PitchingGrade, 18, SORT1(PitchingStrikeoutRatingVsLeft)},
    {"R Avg", 88, 446, 491, 485, L::RatingCell, V::PitchingGrade, 7, SORT1(PitchingAverageRatingVsRight)},
    {"R K", 89, 491, 546, 530, L::RatingCell, V::PitchingGrade, 11, SORT1(PitchingStrikeoutRatingVsRight)},
};

// The nine position columns are 11 pixels wide and hold a single letter, after a gap from 416 to
// 430. Their captions are not unique: "C" stands for index 2, the catcher, and again for index 8,
// centre field, so only the id and index tell them apart. The indexes run from 1 to 9 and are used
// directly on the player's ratings, with no shift.
const PlayerListColumn kGeneralInfo[] = {
    {"B", 22, 130, 153, 147, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 153, 176, 170, L::Hand, V::Throws, 0, SORT1(Throws)},
    {"Age", 90, 176, 206, 200, L::Number, V::Age, 0, SORT1(Age)},
    {"Sp", 91, 206, 236, 230, L::Letter, V::Speed, 0, SORT1(Speed)},
    {"Sta", 92, 236, 266, 260, L::Letter, V::Stealing, 0, SORT1(StealingAbility)},
    {"BS", 93, 266, 296, 290, L::Letter, V::SacrificeBunt, 0, SORT1(SacrificeBunt)},
    {"BH", 94, 296, 326, 320, L::Letter, V::BuntForHit, 0, SORT1(BuntForHit)},
    {"Role", 95, 326, 359, 350, L::Letter, V::Role, 0, SORT1(Role)},
    {"DR", 96, 359, 386, 380, L::Letter, V::RelieverStamina, 0, SORT1(RelieverDuration)},
    {"DS", 97, 386, 416, 410, L::Letter, V::StarterStamina, 0, SORT1(StarterDuration)},
    {"P", 100, 430, 441, 440, L::PositionRating, V::PositionRating, 1, SORT1(PositionRatingP)},
    {"C", 101, 441, 452, 451, L::PositionRating, V::PositionRating, 2, SORT1(PositionRatingC)},
    {"1", 102, 452, 463, 462, L::PositionRating, V::PositionRating, 3, SORT1(PositionRating1B)},
    {"2", 103, 463, 474, 473, L::PositionRating, V::PositionRating, 4, SORT1(PositionRating2B)},
    {"3", 104, 474, 485, 484, L::PositionRating, V::PositionRating, 5, SORT1(PositionRating3B)},
    {"S", 105, 485, 496, 495, L::PositionRating, V::PositionRating, 6, SORT1(PositionRatingSS)},
    {"L", 106, 496, 507, 506, L::PositionRating, V::PositionRating, 7, SORT1(PositionRatingLF)},
    {"C", 107, 507, 518, 517, L::PositionRating, V::PositionRating, 8, SORT1(PositionRatingCF)},
    {"R", 108, 518, 529, 528, L::PositionRating, V::PositionRating, 9, SORT1(PositionRatingRF)},
};

// Talent levels in the order AVG, 2B, 3B, HR, K, BB.
const PlayerListColumn kBattingTalent[] = {
    {"B", 22, 130, 153, 140, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 153, 176, 170, L::Hand, V::Throws, 0, SORT1(Throws)},
    {"Hits", 0, 176, 236, 210, L::Quality, V::BattingLevel, 0, SORT1(HitsTalent)},
    {"Doubles", 0, 236, 296, 270, L::Quality, V::BattingLevel, 1, SORT1(DoublesTalent)},
    {"Triples", 0, 296, 356, 330, L::Quality, V::BattingLevel, 2, SORT1(TriplesTalent)},
    {"Homers", 0, 356, 416, 390, L::Quality, V::BattingLevel, 3, SORT1(HomeRunTalent)},
    {"Walks", 0, 416, 476, 450, L::Quality, V::BattingLevel, 5, SORT1(WalkTalent)},
    {"Strikeouts", 0, 476, 546, 510, L::Quality, V::BattingLevel, 4, SORT1(StrikeoutTalent)},
};

// Uses the same level order as the batting talent but has no triples column, so the indexes go 0,
// 1, 3, 5, 4. Walks stand before strikeouts on the screen although their level comes later in the
// array; the index must follow the array, not the place in the table.
const PlayerListColumn kPitchingTalent[] = {
    {"B", 22, 130, 153, 140, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 153, 176, 170, L::Hand, V::Throws, 0, SORT1(Throws)},
    {"Hits", 0, 176, 236, 210, L::Quality, V::PitchingLevel, 0, SORT1(PitchingHitsTalent)},
    {"Doubles", 0, 236, 296, 270, L::Quality, V::PitchingLevel, 1, SORT1(PitchingDoublesTalent)},
    {"Homers", 0, 296, 356, 330, L::Quality, V::PitchingLevel, 3, SORT1(PitchingHomeRunTalent)},
    {"Walks", 0, 356, 416, 390, L::Quality, V::PitchingLevel, 5, SORT1(PitchingWalkTalent)},
    {"Strikeouts", 0, 416, 486, 450, L::Quality, V::PitchingLevel, 4, SORT1(PitchingStrikeoutTalent)},
};

// Career totals belong to no single season, so none of these entries has a reference comparator,
// and the season switch changes neither their text nor their order. Only B and T have shared ids;
// the other headers depend on the screen's own id base.
const PlayerListColumn kCareerBatting[] = {
    {"Avg", 0, 130, 175, 165, L::Number, V::CareerAverage, 0, SORT1(CareerAverage)},
    {"HR", 0, 175, 225, 215, L::Number, V::CareerHomeRuns, 0, SORT1(CareerHomeRuns)},
    {"Rbi", 0, 225, 275, 265, L::Number, V::CareerRbi, 0, SORT1(CareerRbi)},
    {"H", 0, 275, 325, 315, L::Number, V::CareerHits, 0, SORT1(CareerHits)},
    {"2B", 0, 325, 375, 365, L::Number, V::CareerDoubles, 0, SORT1(CareerDoubles)},
    {"3B", 0, 375, 415, 405, L::Number, V::CareerTriples, 0, SORT1(CareerTriples)},
    {"R", 0, 415, 465, 455, L::Number, V::CareerRuns, 0, SORT1(CareerRuns)},
    {"SB", 0, 465, 505, 495, L::Number, V::CareerStolenBases, 0, SORT1(CareerStolenBases)},
    {"B", 22, 505, 528, 523, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 528, 551, 546, L::Hand, V::Throws, 0, SORT1(Throws)},
};

// Set up like the career batting table, with wider cells for the larger totals. Losses and
// strikeouts reuse the captions "L" and "K", and their meaning comes from the value field alone.
const PlayerListColumn kCareerPitching[] = {
    {"Era", 0, 130, 180, 167, L::Number, V::CareerEra, 0, SORT1(CareerEra)},
    {"W", 0, 180, 230, 217, L::Number, V::CareerWins, 0, SORT1(CareerWins)},
    {"L", 0, 230, 280, 267, L::Number, V::CareerLosses, 0, SORT1(CareerLosses)},
    {"S", 0, 280, 330, 317, L::Number, V::CareerSaves, 0, SORT1(CareerSaves)},
    {"IP", 0, 330, 390, 377, L::Number, V::CareerInnings, 0, SORT1(CareerInnings)},
    {"BB", 0, 390, 440, 427, L::Number, V::CareerWalksAllowed, 0, SORT1(CareerWalksAllowed)},
    {"K", 0, 440, 490, 477, L::Number, V::CareerPitchingStrikeouts, 0, SORT1(CareerPitchingStrikeouts)},
    {"B", 22, 490, 513, 506, L::Hand, V::Bats, 0, SORT1(Bats)},
    {"T", 23, 513, 536, 529, L::Hand, V::Throws, 0, SORT1(Throws)},
};

#undef SORT1
#undef SORT2

// The tables differ in length, so each pointer travels with its count; the entries themselves are
// not copied.
struct ModeColumns {
    const PlayerListColumn* columns;
    int count;
};

// Takes the count from the array's type, so a new entry in a table is counted without a second
// edit: kBattingStats2 with its ten entries gives 10.
template <size_t N>
constexpr ModeColumns Columns(const PlayerListColumn (&table)[N]) {
    return {table, static_cast<int>(N)};
}

// The order here defines the mode numbers: mode 1 is the first entry, mode 11 the last.
// CPlayerList::Draw tests modes 3, 4, 6 and 9 by number to show pitcher roles, so a table put in
// between would break that test. One added at the end also needs the upper limit in
// PlayerListColumns raised.
const ModeColumns kModes[] = {
    Columns(kBattingStats),   Columns(kBattingStats2), Columns(kPitchingStats),  Columns(kPitchingStats2),
    Columns(kBattingRatings), Columns(kPitchingRatings), Columns(kGeneralInfo),  Columns(kBattingTalent),
    Columns(kPitchingTalent), Columns(kCareerBatting), Columns(kCareerPitching),
};

}  // namespace

// The mode counts from 1. One outside 1 to 11 sets the count to 0 and returns null, so a caller
// that loops up to the count never touches the pointer. The result points into a fixed table and
// must not be freed.
const PlayerListColumn* PlayerListColumns(int mode, int* count) {
    if (mode < 1 || mode > 11) {
        *count = 0;
        return nullptr;
    }
    *count = kModes[mode - 1].count;
    return kModes[mode - 1].columns;
}

namespace {

CString Fixed3(double x) { return FormatFixed(x, 3); }
// The digit after the point counts thirds of an inning and is not a decimal fraction: 57 innings
// and 2 thirds read "57.2".
CString Innings(int whole, int thirds) { return IntToText(whole) + "." + IntToText(thirds); }

}  // namespace

// Chooses the current or the reference records once, before the switch, so the season cases need
// no test of their own. Hands, grades, talent, age, abilities and career totals do not use that
// choice and read the same in both settings. The index matters only to the cases that read an
// array, and it must fit that array, as nothing here checks it.
CString PlayerListColumnText(CPlayer& player, const PlayerListColumn& column, bool reference) {
    const CSeasonBatting& bat = reference ? player.m_referenceBatting : player.m_seasonBatting;
    const CBattingLine& batLeft = reference ? player.m_referenceBattingVsLeft : player.m_battingVsLeft;
    const CBattingLine& batRight = reference ? player.m_referenceBattingVsRight : player.m_battingVsRight;
    const CSeasonPitching& pit = reference ? player.m_referencePitching : player.m_seasonPitching;
    const CPitchingLine& pitLeft = reference ? player.m_referencePitchingVsLeft : player.m_pitchingVsLeft;
    const CPitchingLine& pitRight = reference ? player.m_referencePitchingVsRight : player.m_pitchingVsRight;
    const int i = column.index;
    switch (column.value) {
        case V::Bats: return CString(player.m_bats);
        case V::Throws: return CString(player.m_throws);
        case V::Average: return Fixed3(bat.m_average);
        case V::HomeRuns: return IntToText(bat.m_homeRuns);
        case V::Rbi: return IntToText(bat.m_rbi);
        case V::Hits: return IntToText(bat.m_hits);
        case V::Doubles: return IntToText(bat.m_doubles);
        case V::Triples: return IntToText(bat.m_triples);
        case V::AtBats: return IntToText(bat.m_atBats);
        case V::Runs: return IntToText(bat.m_runs);
        case V::StolenBases: return IntToText(bat.m_stolenBases);
        case V::CaughtStealing: return IntToText(bat.m_caughtStealing);
        case V::Walks: return IntToText(bat.m_walks);
        case V::Strikeouts: return IntToText(bat.m_strikeouts);
        case V::OnBasePct: return Fixed3(bat.m_onBasePct);
        case V::SluggingPct: return Fixed3(bat.m_sluggingPct);
        case V::AverageVsLeft: return Fixed3(batLeft.m_average);
        case V::SluggingVsLeft: return Fixed3(batLeft.m_sluggingPct);
        case V::AverageVsRight: return Fixed3(batRight.m_average);
        case V::SluggingVsRight: return Fixed3(batRight.m_sluggingPct);
        // ERA shows two decimals, averages and percentages three, and the rates per nine innings
        // one.
        case V::Era: return FormatFixed(pit.m_era, 2);
        case V::Wins: return IntToText(pit.m_wins);
        case V::Losses: return IntToText(pit.m_losses);
        case V::Saves: return IntToText(pit.m_saves);
        case V::GamesPitched: return IntToText(pit.m_games);
        case V::InningsPitched: return Innings(pit.m_innings, pit.m_thirds);
        case V::HitsAllowed: return IntToText(pit.m_hits);
        case V::WalksAllowed: return IntToText(pit.m_walks);
        case V::PitchingStrikeouts: return IntToText(pit.m_strikeouts);
        case V::OpponentAverageVsLeft: return Fixed3(pitLeft.m_averageAgainst);
        case V::OpponentAverageVsRight: return Fixed3(pitRight.m_averageAgainst);
        case V::BattersFaced: return IntToText(pit.m_battersFaced);
        case V::DoublesAllowed: return IntToText(pit.m_doubles);
        case V::TriplesAllowed: return IntToText(pit.m_triples);
        case V::HomeRunsAllowed: return IntToText(pit.m_homeRuns);
        case V::WildPitches: return IntToText(pit.m_wildPitches);
        case V::Starts: return IntToText(pit.m_gamesStarted);
        case V::CompleteGames: return IntToText(pit.m_completeGames);
        case V::Shutouts: return IntToText(pit.m_shutouts);
        case V::BaserunnersPerNine: return FormatFixed(pit.m_baserunnersPer9, 1);
        case V::HitsPerNine: return FormatFixed(pit.m_hitsPer9, 1);
        case V::WalksPerNine: return FormatFixed(pit.m_walksPer9, 1);
        // Splits the flat index back into group and rating: 15 gives group 2 and rating 3, home
        // runs against left-handed pitchers, while 9 gives group 1, the overall home run grade.
        // PlayerListGrade makes the same split and must be changed together with this one.
        case V::BattingGrade: return IntToText(player.m_battingGrades[i / 6][i % 6]);
        case V::PitchingGrade: return IntToText(player.m_pitchingGrades[i]);
        case V::BattingLevel: return QualityWord(player.m_battingLevels[i]);
        case V::PitchingLevel: return QualityWord(player.m_pitchingLevels[i]);
        case V::Age: return IntToText(player.m_age);
        case V::Speed: return GradeLetter(player.m_speed);
        case V::Stealing: return GradeLetter(player.m_stealing);
        case V::SacrificeBunt: return GradeLetter(player.m_sacrificeBunt);
        case V::BuntForHit: return GradeLetter(player.m_buntForHit);
        case V::Role: return PitcherRoleAbbrev(player.m_pitcherRole);
        case V::RelieverStamina: return GradeLetter(player.m_relieverStamina);
        case V::StarterStamina: return GradeLetter(player.m_starterStamina);
        case V::PositionRating: return GradeLetter(player.m_positionRatings[i]);
        // From here on the figures come from the player's own career methods and not from a stored
        // season record.
        case V::CareerAverage: return Fixed3(player.CareerAverage());
        case V::CareerHomeRuns: return IntToText(player.CareerHomeRuns());
        case V::CareerRbi: return IntToText(player.CareerRbi());
        case V::CareerHits: return IntToText(player.CareerHits());
        case V::CareerDoubles: return IntToText(player.CareerDoubles());
        case V::CareerTriples: return IntToText(player.CareerTriples());
        case V::CareerRuns: return IntToText(player.CareerRuns());
        case V::CareerStolenBases: return IntToText(player.CareerStolenBases());
        case V::CareerEra: return FormatFixed(player.CareerEra(), 2);
        case V::CareerWins: return IntToText(player.CareerWins());
        case V::CareerLosses: return IntToText(player.CareerLosses());
        case V::CareerSaves: return IntToText(player.CareerSaves());
        // Unlike the season's innings, this is written as one number, without a digit for thirds.
        case V::CareerInnings: return IntToText(player.CareerInnings());
        case V::CareerWalksAllowed: return IntToText(player.CareerWalksAllowed());
        case V::CareerPitchingStrikeouts: return IntToText(player.CareerPitchingStrikeouts());
    }
    // A value without a case gives an empty cell.
    return CString();
}

// Only the caption, id, edges and comparator of this entry are used for the header; Draw paints
// the cell itself, so the look and value are mere fill. Kind 7, the pitchers of the active roster,
// gets the caption "Role", but the id is 20 in both forms.
PlayerListColumn PlayerListPositionColumn(int kind) {
    if (kind == 7) return {"Role", 20, 0, 30, 0, L::Letter, V::Role, 0, LessByRole, nullptr};
    return {"Pos", 20, 0, 30, 0, L::Letter, V::Role, 0, LessByPosition, nullptr};
}

// The edges match the rows: Draw starts the name at 30, and the first column of each mode begins
// at 130. The value field is not read for this column.
PlayerListColumn PlayerListNameColumn() { return {"Name", 21, 30, 130, 0, L::Letter, V::Role, 0, LessByLastName, nullptr}; }

// Ids 20 and 21 are answered first because the position and name columns stand outside the mode
// tables. For an id that occurs in several tables the first entry wins, so all its entries must
// sort alike. An id found nowhere, such as one built from a screen's own base, gives null.
CPlayerArray::Comparator ColumnComparator(int columnId, bool reference) {
    if (columnId == 20) return LessByPosition;
    if (columnId == 21) return LessByLastName;
    // Every other shared id stands in one of the mode tables with the same
    // meaning on every list screen.
    for (const ModeColumns& mode : kModes) {
        for (int i = 0; i < mode.count; ++i) {
            const PlayerListColumn& column = mode.columns[i];
            if (column.id != columnId) continue;
            // A column without a reference comparator keeps its ordinary one, so B and T still
            // sort while the reference season is on show.
            return reference && column.referenceSort ? column.referenceSort : column.sort;
        }
    }
    return nullptr;
}

// Uses the direction as it stands, so a caller sets it first. The column is remembered even when
// no comparator is found; in that case the rows, the scroll position and the picture stay as they
// were, and the screen has to handle the id itself.
void SortPlayerListByColumn(CPlayerList& list, int columnId) {
    g_lastSortColumn = columnId;
    CPlayerArray::Comparator less = ColumnComparator(columnId, list.m_showReference != 0);
    if (!less) return;
    list.m_rows.Sort(less);
    // After a sort the old scroll position would show an arbitrary stretch, so the view returns to
    // the first row. The cursor row is left alone.
    list.m_firstRow = 0;
    list.Draw();
}

// Ids 20 to 23, which are position, name and the two hands, start in ascending order; those above
// start descending. So 21 sets the flag to 0 and 28, home runs, sets it to 1. A second click on
// the same header gives the same order again; only ReversePlayerListOrder flips it.
void ClickPlayerListHeader(CPlayerList& list, int columnId) {
    g_sortDescending = columnId > 23 ? 1 : 0;
    SortPlayerListByColumn(list, columnId);
}

// Flips the direction and sorts again by the remembered column. That column is shared by all
// lists, so it is the one sorted last anywhere, not necessarily on this list.
void ReversePlayerListOrder(CPlayerList& list) {
    g_sortDescending = g_sortDescending == 0 ? 1 : 0;
    SortPlayerListByColumn(list, g_lastSortColumn);
}

// Changes the flag only. The rows keep their order and the screen its old figures until the caller
// sorts or draws the list again.
void TogglePlayerListSeason(CPlayerList& list) { list.m_showReference = list.m_showReference ? 0 : 1; }

// Gives the grade as a number, which Draw needs to choose the cell's colour as well as to print
// it. A column that holds no grade gives 0.
int PlayerListGrade(const CPlayer& player, const PlayerListColumn& column) {
    const int i = column.index;
    if (column.value == V::BattingGrade) return player.m_battingGrades[i / 6][i % 6];
    if (column.value == V::PitchingGrade) return player.m_pitchingGrades[i];
    return 0;
}

// The caption names the season a click would bring, not the one on show. In a league at 2001 it
// offers 2001 while the reference season is displayed and 2000 otherwise; in replay mode the
// reference figures are called real life instead of a year.
CString SeasonToggleCaption(const CPlayerList& list) {
    const int year = g_league ? g_league->m_year : 0;
    if (list.m_showReference) return "Display " + IntToText(year) + " Stats";
    if (g_league && g_league->m_replayMode) return "Display Real Life Stats";
    return "Display " + IntToText(year - 1) + " Stats";
}

// Reads the list's mode, kind and corner at the moment of the call, so a change of mode needs the
// headers built anew. Position and name come first whatever the mode.
void AddPlayerListHeaders(CButtonArray& buttons, const CPlayerList& list, int ownIdBase) {
    auto add = [&](const PlayerListColumn& column, int id) {
        // The buttons fill the top 20 pixels of the list, just above the band where HandleClick
        // accepts the first row.
        buttons.Add(new CButton(list.m_left + column.left, list.m_top, list.m_left + column.right, list.m_top + 20, id, 0,
                                column.caption));
    };
    const PlayerListColumn position = PlayerListPositionColumn(list.m_kind);
    const PlayerListColumn name = PlayerListNameColumn();
    add(position, position.id);
    add(name, name.id);
    int count = 0;
    const PlayerListColumn* columns = PlayerListColumns(list.m_mode, &count);
    for (int i = 0; i < count; ++i) {
        // A base of 500 gives BF, the third column of its table, the id 502. With a base of 0 the
        // columns without a shared id get no button, so their figures are shown but cannot be
        // clicked for sorting.
        if (columns[i].id != 0) add(columns[i], columns[i].id);
        else if (ownIdBase > 0) add(columns[i], ownIdBase + i);
    }
}
