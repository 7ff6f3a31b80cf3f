#pragma once

#include "data/Player.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

class CPlayerList;

// How a column's value looks.
enum class ColumnLook {
    Number,       // white, right-aligned, no shadow
    Hand,         // bats or throws letter: yellow with shadow, right-aligned
    RatingCell,   // grade coloured by its value, shadow, right-aligned
    Letter,       // white, right-aligned
    PositionRating,  // grade letter, light green and yellow in turn
    Quality,      // talent word, white, centred
};

// What a column shows.
enum class ColumnValue {
    Bats, Throws,
    Average, HomeRuns, Rbi, Hits, Doubles, Triples, AtBats, Runs, StolenBases, CaughtStealing, Walks, Strikeouts,
    OnBasePct, SluggingPct, AverageVsLeft, SluggingVsLeft, AverageVsRight, SluggingVsRight,
    Era, Wins, Losses, Saves, GamesPitched, InningsPitched, HitsAllowed, WalksAllowed, PitchingStrikeouts,
    OpponentAverageVsLeft, OpponentAverageVsRight,
    BattersFaced, DoublesAllowed, TriplesAllowed, HomeRunsAllowed, WildPitches, Starts, CompleteGames, Shutouts,
    BaserunnersPerNine, HitsPerNine, WalksPerNine,
    BattingGrade, PitchingGrade, BattingLevel, PitchingLevel,
    Age, Speed, Stealing, SacrificeBunt, BuntForHit, Role, RelieverStamina, StarterStamina, PositionRating,
    CareerAverage, CareerHomeRuns, CareerRbi, CareerHits, CareerDoubles, CareerTriples, CareerRuns,
    CareerStolenBases, CareerEra, CareerWins, CareerLosses, CareerSaves, CareerInnings, CareerWalksAllowed,
    CareerPitchingStrikeouts,
};

// One column of a display mode: its header (caption, command id, span from
// the list's left edge), where its value is drawn and how it sorts. An id of
// 0 means the owning screen assigns one of its own (109 and above).
struct PlayerListColumn {
    const char* caption;
    int id;
    int left, right;
    int at;
    ColumnLook look;
    ColumnValue value;
    int index;  // the grade, level or position the value reads
    CPlayerArray::Comparator sort;
    CPlayerArray::Comparator referenceSort;  // null: the same in both seasons
};

// The columns of a display mode after "Pos" and "Name"; count gets their
// number (0 for an unknown mode).
const PlayerListColumn* PlayerListColumns(int mode, int* count);
// The two columns every mode starts with; "Pos" is "Role" on a list of the
// active roster's pitchers.
PlayerListColumn PlayerListPositionColumn(int kind);
PlayerListColumn PlayerListNameColumn();

// The text of a column's value for a player, this season or the reference one.
CString PlayerListColumnText(CPlayer& player, const PlayerListColumn& column, bool reference);

// The grade a rating cell column shows.
int PlayerListGrade(const CPlayer& player, const PlayerListColumn& column);

// The comparator of a header id shared by the list screens, or null when the
// id names no column there.
CPlayerArray::Comparator ColumnComparator(int columnId, bool reference);

// The header buttons of the list's display mode on its top edge, 20 pixels
// high, small style, each carrying its column id: "Pos" (or "Role") and
// "Name", then the mode's columns. Columns whose id the screen assigns get
// ownIdBase + their index in the mode, or no button when ownIdBase is 0.
void AddPlayerListHeaders(CButtonArray& buttons, const CPlayerList& list, int ownIdBase = 0);

// The owning screen's side of a column sort: a header click sets the
// direction from the id (Pos, Name, B and T ascending, the rest greatest
// first) and sorts; Reverse Order flips the direction and sorts again by the
// last column. Both show the list from its first row and record the id.
void SortPlayerListByColumn(CPlayerList& list, int columnId);
void ClickPlayerListHeader(CPlayerList& list, int columnId);
void ReversePlayerListOrder(CPlayerList& list);
// The season toggle flips the list's season and does not sort.
void TogglePlayerListSeason(CPlayerList& list);
// The caption of the season toggle: the season a click will show.
CString SeasonToggleCaption(const CPlayerList& list);
