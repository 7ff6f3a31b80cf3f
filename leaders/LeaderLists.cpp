/*
 * Defines the leader lists of the batting, pitching and fielding pages and prints one player's
 * line of such a list. Maps tie a short label to a function that reads one figure from a player; a
 * list names its columns by these labels in a layout string, which is parsed once, when its page
 * is first asked for. A caller takes a page, finds a list by number, orders players with the
 * list's comparator and passes them to LeaderPlayerLine. The figures are read only at that last
 * step, so work lines and the fielding position must be set before it.
 */
#include "leaders/LeaderLists.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

// Shared by the fielding columns, which take just a player and so have no other way to learn the
// position. It keeps its value until SetLeaderFieldingPosition is called again.
int s_fieldingPosition = 1;

// Gives the season fielding line of the chosen position. For a position outside 1 to 9 it gives a
// value-initialized line instead of indexing the player's array out of range. That line is static,
// so the returned reference stays valid after the call.
const CFieldingLine& FieldingAt(const CPlayer& p) {
    static const CFieldingLine kNone{};
    if (s_fieldingPosition < 1 || s_fieldingPosition > 9) return kNone;
    return p.m_seasonFielding[s_fieldingPosition];
}

// What a label stands for. A non-null thirds does more than supply a second figure: Columns takes
// it as the sign of an innings column, whatever the layout says about decimals.
struct Source {
    LeaderValue value;
    LeaderValue thirds;  // set for innings
};
using SourceMap = std::map<std::string, Source>;

// Wraps an expression on p in a function without captures, so the figure is read from the player
// given at the time of the call and not when the map is built. Counts and rates alike come back as
// double, which lets one column type serve both; LeaderPlayerLine turns counts back into int.
#define LV(expr) [](const CPlayer& p) -> double { return static_cast<double>(expr); }

// Figures of the season batting line by label. The labels are keys for the layout strings and must
// match them exactly, including case. They are not the words on screen: the header text is
// separate, so the on-base list shows HP above a column whose key is HBP.
const SourceMap& SeasonBatting() {
    static const SourceMap m = {
        {"AVG", {LV(p.m_seasonBatting.m_average), nullptr}},
        {"OBP", {LV(p.m_seasonBatting.m_onBasePct), nullptr}},
        {"SLG", {LV(p.m_seasonBatting.m_sluggingPct), nullptr}},
        {"RC", {LV(p.m_seasonBatting.m_runsCreated), nullptr}},
        {"RC27", {LV(p.m_seasonBatting.m_runsCreatedPer27), nullptr}},
        {"ISO", {LV(p.m_seasonBatting.m_isolatedPower), nullptr}},
        {"TAVG", {LV(p.m_seasonBatting.m_totalAverage), nullptr}},
        {"OPS", {LV(p.m_seasonBatting.m_ops), nullptr}},
        {"SB%", {LV(p.m_seasonBatting.m_stolenBasePct), nullptr}},
        {"PA", {LV(p.m_seasonBatting.m_plateAppearances), nullptr}},
        {"AB", {LV(p.m_seasonBatting.m_atBats), nullptr}},
        {"H", {LV(p.m_seasonBatting.m_hits), nullptr}},
        {"K", {LV(p.m_seasonBatting.m_strikeouts), nullptr}},
        {"TB", {LV(p.m_seasonBatting.m_totalBases), nullptr}},
        {"2B", {LV(p.m_seasonBatting.m_doubles), nullptr}},
        {"3B", {LV(p.m_seasonBatting.m_triples), nullptr}},
        {"HR", {LV(p.m_seasonBatting.m_homeRuns), nullptr}},
        {"SB", {LV(p.m_seasonBatting.m_stolenBases), nullptr}},
        {"CS", {LV(p.m_seasonBatting.m_caughtStealing), nullptr}},
        {"RBI", {LV(p.m_seasonBatting.m_rbi), nullptr}},
        {"R", {LV(p.m_seasonBatting.m_runs), nullptr}},
        {"BB", {LV(p.m_seasonBatting.m_walks), nullptr}},
        {"IW", {LV(p.m_seasonBatting.m_intentionalWalks), nullptr}},
        {"HBP", {LV(p.m_seasonBatting.m_hitByPitch), nullptr}},
        {"SH", {LV(p.m_seasonBatting.m_sacrificeHits), nullptr}},
        {"SF", {LV(p.m_seasonBatting.m_sacrificeFlies), nullptr}},
        {"CI", {LV(p.m_seasonBatting.m_catcherInterference), nullptr}},
        {"GDP", {LV(p.m_seasonBatting.m_groundedIntoDoublePlays), nullptr}},
        {"G", {LV(p.m_seasonBatting.m_games), nullptr}},
        {"GS", {LV(p.m_seasonBatting.m_gamesStarted), nullptr}},
        {"GW", {LV(p.m_seasonBatting.m_gameWinningHits), nullptr}},
        {"EBH", {LV(p.m_seasonBatting.m_extraBaseHits), nullptr}},
    };
    return m;
}

// The same kind of labels, read from the work line m_batting. That line holds whatever was last
// summed into it, so it has to be filled for each player before his line is printed. There are
// fewer keys than for the season: G, EBH and RC, for instance, are absent, and a layout that names
// one of them fails when its page is built.
const SourceMap& WorkBatting() {
    static const SourceMap m = {
        {"AVG", {LV(p.m_batting.m_average), nullptr}},
        {"OBP", {LV(p.m_batting.m_onBasePct), nullptr}},
        {"SLG", {LV(p.m_batting.m_sluggingPct), nullptr}},
        {"AB", {LV(p.m_batting.m_atBats), nullptr}},
        {"H", {LV(p.m_batting.m_hits), nullptr}},
        {"K", {LV(p.m_batting.m_strikeouts), nullptr}},
        {"PA", {LV(p.m_batting.m_plateAppearances), nullptr}},
        {"TB", {LV(p.m_batting.m_totalBases), nullptr}},
        {"2B", {LV(p.m_batting.m_doubles), nullptr}},
        {"3B", {LV(p.m_batting.m_triples), nullptr}},
        {"HR", {LV(p.m_batting.m_homeRuns), nullptr}},
        {"R", {LV(p.m_batting.m_runs), nullptr}},
        {"RBI", {LV(p.m_batting.m_rbi), nullptr}},
        {"BB", {LV(p.m_batting.m_walks), nullptr}},
        {"SH", {LV(p.m_batting.m_sacrificeHits), nullptr}},
        {"SF", {LV(p.m_batting.m_sacrificeFlies), nullptr}},
        {"HBP", {LV(p.m_batting.m_hitByPitch), nullptr}},
    };
    return m;
}

const SourceMap& SeasonPitching() {
    static const SourceMap m = {
        {"ERA", {LV(p.m_seasonPitching.m_era), nullptr}},
        {"G", {LV(p.m_seasonPitching.m_games), nullptr}},
        {"GS", {LV(p.m_seasonPitching.m_gamesStarted), nullptr}},
        {"W", {LV(p.m_seasonPitching.m_wins), nullptr}},
        {"L", {LV(p.m_seasonPitching.m_losses), nullptr}},
        {"SV", {LV(p.m_seasonPitching.m_saves), nullptr}},
        {"IP", {LV(p.m_seasonPitching.m_innings), LV(p.m_seasonPitching.m_thirds)}},
        {"HA", {LV(p.m_seasonPitching.m_hits), nullptr}},
        {"R", {LV(p.m_seasonPitching.m_runs), nullptr}},
        {"ER", {LV(p.m_seasonPitching.m_earnedRuns), nullptr}},
        {"BB", {LV(p.m_seasonPitching.m_walks), nullptr}},
        {"K", {LV(p.m_seasonPitching.m_strikeouts), nullptr}},
        {"HP", {LV(p.m_seasonPitching.m_hitBatsmen), nullptr}},
        {"DA", {LV(p.m_seasonPitching.m_doubles), nullptr}},
        {"TA", {LV(p.m_seasonPitching.m_triples), nullptr}},
        {"HR", {LV(p.m_seasonPitching.m_homeRuns), nullptr}},
        {"BF", {LV(p.m_seasonPitching.m_battersFaced), nullptr}},
        {"AB", {LV(p.m_seasonPitching.m_atBatsAgainst), nullptr}},
        {"OAVG", {LV(p.m_seasonPitching.m_averageAgainst), nullptr}},
        {"OOBP", {LV(p.m_seasonPitching.m_onBasePctAgainst), nullptr}},
        {"OSLG", {LV(p.m_seasonPitching.m_sluggingAgainst), nullptr}},
        {"K/9", {LV(p.m_seasonPitching.m_strikeoutsPer9), nullptr}},
        {"HR/9", {LV(p.m_seasonPitching.m_homeRunsPer9), nullptr}},
        {"BB/9", {LV(p.m_seasonPitching.m_walksPer9), nullptr}},
        {"R/9", {LV(p.m_seasonPitching.m_baserunnersPer9), nullptr}},
        {"H/9", {LV(p.m_seasonPitching.m_hitsPer9), nullptr}},
        {"CERA", {LV(p.m_seasonPitching.m_componentEra), nullptr}},
        {"RS/G", {LV(p.m_seasonPitching.m_runSupportPerGame), nullptr}},
        {"RS", {LV(p.m_seasonPitching.m_runSupport), nullptr}},
        {"CG", {LV(p.m_seasonPitching.m_completeGames), nullptr}},
        {"CG%", {LV(p.m_seasonPitching.m_completeGamePct), nullptr}},
        {"SHO", {LV(p.m_seasonPitching.m_shutouts), nullptr}},
        {"QS", {LV(p.m_seasonPitching.m_qualityStarts), nullptr}},
        {"QS%", {LV(p.m_seasonPitching.m_qualityStartPct), nullptr}},
        {"HLD", {LV(p.m_seasonPitching.m_holds), nullptr}},
        {"RA", {LV(p.m_seasonPitching.m_reliefAppearances), nullptr}},
        {"SVO", {LV(p.m_seasonPitching.m_saveOpportunities), nullptr}},
        {"BSV", {LV(p.m_seasonPitching.m_blownSaves), nullptr}},
        {"SV%", {LV(p.m_seasonPitching.m_savePct * 100.0), nullptr}},
        {"GF", {LV(p.m_seasonPitching.m_gamesFinished), nullptr}},
        {"RL", {LV(p.m_seasonPitching.m_runnersLeft), nullptr}},
        {"RLS", {LV(p.m_seasonPitching.m_runnersLeftScored), nullptr}},
        {"RLS%", {LV(p.m_seasonPitching.m_runnersLeftScoredPct), nullptr}},
        {"IR", {LV(p.m_seasonPitching.m_inheritedRunners), nullptr}},
        {"IRS", {LV(p.m_seasonPitching.m_inheritedRunnersScored), nullptr}},
        {"IRS%", {LV(p.m_seasonPitching.m_inheritedRunnersScoredPct), nullptr}},
        {"SF", {LV(p.m_seasonPitching.m_sacrificeFlies), nullptr}},
        {"SH", {LV(p.m_seasonPitching.m_sacrificeHits), nullptr}},
        {"WP", {LV(p.m_seasonPitching.m_wildPitches), nullptr}},
        {"BK", {LV(p.m_seasonPitching.m_balks), nullptr}},
        {"SB", {LV(p.m_seasonPitching.m_stolenBasesAllowed), nullptr}},
        {"CS", {LV(p.m_seasonPitching.m_caughtStealing), nullptr}},
        {"DP", {LV(p.m_seasonPitching.m_doublePlaysInduced), nullptr}},
    };
    return m;
}

// Figures of the work line m_pitching. Two figures have two labels each: HA and H both give the
// hits, OAVG and AVG both the average against. The period lists use the pitching labels and the
// hand lists the batting ones, so neither of a pair can be dropped.
const SourceMap& WorkPitching() {
    static const SourceMap m = {
        {"ERA", {LV(p.m_pitching.m_era), nullptr}},
        {"G", {LV(p.m_pitching.m_games), nullptr}},
        {"GS", {LV(p.m_pitching.m_gamesStarted), nullptr}},
        {"W", {LV(p.m_pitching.m_wins), nullptr}},
        {"L", {LV(p.m_pitching.m_losses), nullptr}},
        {"SV", {LV(p.m_pitching.m_saves), nullptr}},
        {"IP", {LV(p.m_pitching.m_innings), LV(p.m_pitching.m_thirds)}},
        {"HA", {LV(p.m_pitching.m_hits), nullptr}},
        {"H", {LV(p.m_pitching.m_hits), nullptr}},
        {"R", {LV(p.m_pitching.m_runs), nullptr}},
        {"ER", {LV(p.m_pitching.m_earnedRuns), nullptr}},
        {"BB", {LV(p.m_pitching.m_walks), nullptr}},
        {"K", {LV(p.m_pitching.m_strikeouts), nullptr}},
        {"AB", {LV(p.m_pitching.m_atBatsAgainst), nullptr}},
        {"2B", {LV(p.m_pitching.m_doubles), nullptr}},
        {"3B", {LV(p.m_pitching.m_triples), nullptr}},
        {"HR", {LV(p.m_pitching.m_homeRuns), nullptr}},
        {"RBI", {LV(p.m_pitching.m_rbiAgainst), nullptr}},
        {"AVG", {LV(p.m_pitching.m_averageAgainst), nullptr}},
        {"OAVG", {LV(p.m_pitching.m_averageAgainst), nullptr}},
        {"OBP", {LV(p.m_pitching.m_onBasePctAgainst), nullptr}},
        {"SLG", {LV(p.m_pitching.m_sluggingAgainst), nullptr}},
        {"CG", {LV(p.m_pitching.m_completeGames), nullptr}},
        {"SHO", {LV(p.m_pitching.m_shutouts), nullptr}},
    };
    return m;
}

// Each function calls FieldingAt when it is run, so one map, built once, serves whichever position
// is set at the moment of printing. The points inside the label Def.In. do no harm, because
// Columns looks for the decimal point only in the part after the last blank. RTO% is scaled by 100
// like SV%.
const SourceMap& Fielding() {
    static const SourceMap m = {
        {"GS", {LV(FieldingAt(p).m_gamesStarted), nullptr}},
        {"G", {LV(FieldingAt(p).m_games), nullptr}},
        {"PCT", {LV(FieldingAt(p).m_fieldingPct), nullptr}},
        {"TC", {LV(FieldingAt(p).m_totalChances), nullptr}},
        {"PO", {LV(FieldingAt(p).m_putouts), nullptr}},
        {"A", {LV(FieldingAt(p).m_assists), nullptr}},
        {"E", {LV(FieldingAt(p).m_errors), nullptr}},
        {"DP", {LV(FieldingAt(p).m_doublePlays), nullptr}},
        {"Def.In.", {LV(FieldingAt(p).m_innings), LV(FieldingAt(p).m_thirds)}},
        {"RTO", {LV(FieldingAt(p).m_runnersThrownOut), nullptr}},
        {"RSA", {LV(FieldingAt(p).m_stealAttempts), nullptr}},
        {"RTO%", {LV(FieldingAt(p).m_caughtStealingPct * 100.0), nullptr}},
        {"PB", {LV(FieldingAt(p).m_passedBalls), nullptr}},
    };
    return m;
}

// Holds batting streaks, pitching streaks and single-game highs together, so both streak pages
// draw on it. K/G, BB/G and HA/G are the most in one game, not averages per game. SV and ERA come
// from the season line to stand beside the saves streak. LWS and LLS already name other streak
// fields, which is why the career ones have longer keys.
const SourceMap& Streaks() {
    static const SourceMap m = {
        {"LHS", {LV(p.m_longestHittingStreak), nullptr}},
        {"CHS", {LV(p.m_hittingStreak), nullptr}},
        {"LRS", {LV(p.m_longestRunStreak), nullptr}},
        {"CRS", {LV(p.m_runStreak), nullptr}},
        {"LRBIS", {LV(p.m_longestRbiStreak), nullptr}},
        {"CRBIS", {LV(p.m_rbiStreak), nullptr}},
        {"LHRS", {LV(p.m_longestHomeRunStreak), nullptr}},
        {"CHRS", {LV(p.m_homeRunStreak), nullptr}},
        {"Hits", {LV(p.m_mostHitsInGame), nullptr}},
        {"HR", {LV(p.m_mostHomeRunsInGame), nullptr}},
        {"RBI", {LV(p.m_mostRbiInGame), nullptr}},
        {"Runs", {LV(p.m_mostRunsInGame), nullptr}},
        {"LWS", {LV(p.m_longestWinningStreak), nullptr}},
        {"CWS", {LV(p.m_winningStreak), nullptr}},
        {"LLS", {LV(p.m_longestLosingStreak), nullptr}},
        {"CLS", {LV(p.m_losingStreak), nullptr}},
        {"LHWS", {LV(p.m_longestHomeWinningStreak), nullptr}},
        {"CHWS", {LV(p.m_homeWinningStreak), nullptr}},
        {"LAWS", {LV(p.m_longestAwayWinningStreak), nullptr}},
        {"CAWS", {LV(p.m_awayWinningStreak), nullptr}},
        {"LHLS", {LV(p.m_longestHomeLosingStreak), nullptr}},
        {"CHLS", {LV(p.m_homeLosingStreak), nullptr}},
        {"LALS", {LV(p.m_longestAwayLosingStreak), nullptr}},
        {"CALS", {LV(p.m_awayLosingStreak), nullptr}},
        {"CSVO", {LV(p.m_consecutiveSaves), nullptr}},
        {"SV", {LV(p.m_seasonPitching.m_saves), nullptr}},
        {"ERA", {LV(p.m_seasonPitching.m_era), nullptr}},
        {"K/G", {LV(p.m_mostStrikeoutsInGame), nullptr}},
        {"BB/G", {LV(p.m_mostWalksAllowedInGame), nullptr}},
        {"HA/G", {LV(p.m_mostHitsAllowedInGame), nullptr}},
        // The career streaks beside the single-game highs.
        {"careerLWS", {LV(p.m_careerLongestWinningStreak), nullptr}},
        {"careerLLS", {LV(p.m_careerLongestLosingStreak), nullptr}},
    };
    return m;
}

#undef LV

// "AVG 5.3, AB 3, IP 5": each column as label, width and, after a point, the
// decimals of a rate. A label whose source gives thirds is an innings column.
std::vector<CLeaderColumn> Columns(const SourceMap& source, const char* layout) {
    // Walks through the layout item by item and keeps its order, which becomes the printing order.
    // For "AVG 5.3, AB 3" it yields a fixed column of width 5 with 3 decimals, then a count of
    // width 3. An empty layout yields no columns.
    std::vector<CLeaderColumn> columns;
    std::string text(layout);
    size_t start = 0;
    while (start < text.size()) {
        // The separator is a comma and one blank, exactly. Two items joined by a bare comma would
        // be read as a single one.
        size_t end = text.find(", ", start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        // Splits at the last blank, so the width is what follows it and all before it is the
        // label. Each item therefore needs its blank: without one, the whole item would serve as
        // both label and width.
        const size_t blank = item.rfind(' ');
        const std::string label = item.substr(0, blank);
        const std::string form = item.substr(blank + 1);
        // An unknown label makes at() throw std::out_of_range. This happens while the page is
        // being built, on the first request for it, so a misspelt label shows up as soon as the
        // page is opened and not as a wrong column.
        const Source& s = source.at(label);
        CLeaderColumn c;
        c.value = s.value;
        c.thirds = s.thirds;
        // atoi stops at the point, so "5.3" gives 5. This is the full width, with the point and
        // the decimals included.
        c.width = std::atoi(form.c_str());
        const size_t point = form.find('.');
        // Tested before the decimals, so an innings column stays one even if its width were
        // written with a point. An item that meets neither condition keeps the kind a new
        // CLeaderColumn has.
        if (s.thirds != nullptr) {
            c.kind = CLeaderColumn::kInnings;
        } else if (point != std::string::npos) {
            c.kind = CLeaderColumn::kFixed;
            // Reads the digits behind the point: for "5.3" the point is at 1 and the text from
            // index 2 is "3".
            c.decimals = std::atoi(form.c_str() + point + 1);
        }
        columns.push_back(c);
        // Skips the comma and the blank. After the last item end is the length of the text, so
        // start lies beyond it and the loop ends.
        start = end + 2;
    }
    return columns;
}

// Builds one list entry, parsing its layout on the spot. The header, the layout and nameWidth are
// independent texts and numbers that nothing checks against each other: whoever moves a column in
// one must move it in the others. The comparator too is given apart from the columns; by custom of
// these pages the figure the list is named after comes first in the layout.
CLeaderList List(int number, const char* title, const char* header, int (*comparator)(CPlayer*, CPlayer*), int nameWidth,
                 const SourceMap& source, const char* columns) {
    CLeaderList list;
    list.number = number;
    list.title = title;
    list.header = header;
    list.comparator = comparator;
    list.nameWidth = nameWidth;
    list.columns = Columns(source, columns);
    return list;
}

}  // namespace

// Call this before printing lines of a fielding list. The position is stored unchecked; with one
// outside 1 to 9 the fielding columns show the figures of the empty line from FieldingAt.
void SetLeaderFieldingPosition(int position) { s_fieldingPosition = position; }

// Searches by the list's own number, which is not its place in the page: BattingSplitLists has no
// number 10, so its number 11 stands at index 10. Numbers start again at 0 on each page and mean
// something only together with it. The result points into the page, which lives until the program
// ends when it comes from one of the functions below; an unknown number gives nullptr.
const CLeaderList* FindLeaderList(const CLeaderPage& page, int number) {
    for (const CLeaderList& list : page)
        if (list.number == number) return &list;
    return nullptr;
}

// Builds the line in three parts: the rank up to character 8, the name and team up to nameWidth,
// then the columns. With nameWidth 28 and the layout "AVG 5.3, AB 3", the average takes characters
// 28 to 32, a blank follows, and the at bats take 34 to 36. A name part longer than nameWidth is
// not cut and pushes the columns to the right.
CString LeaderPlayerLine(const CLeaderList& list, const CPlayer& player, int rank) {
    // The prefix counts towards the 8 characters. Rank 7 makes 6 characters and gets two blanks,
    // rank 12 makes 7 and gets one, and rank 100 fills all 8, so names start at the same place up
    // to rank 999. The word Pos in the headers stands above this rank, not above a fielding
    // position.
    CString line = "3  " + IntToText(rank) + ". ";
    while (line.GetLength() < 8) line += " ";
    // A player without a first name has no initial to show.
    if (player.m_firstName[0] != '\0') {
        line += CString(player.m_firstName, 1);
        line += ". ";
    }
    // The length is bounded by the size of the field, so a last name that fills it without a
    // terminating zero is still read correctly.
    line += CString(player.m_lastName, static_cast<int>(strnlen(player.m_lastName, sizeof player.m_lastName)));
    line += " ";
    // Takes a fixed three characters, so the abbreviation adds the same length for every team.
    line += CString(player.m_teamAbbreviation, 3);
    while (line.GetLength() < list.nameWidth) line += " ";
    for (const CLeaderColumn& c : list.columns) {
        // Read at this moment from the player, so the line shows the work line or the fielding
        // position as it stands now, which need not be what it was when the players were sorted.
        const double v = c.value(player);
        switch (c.kind) {
            // The cast drops any fraction instead of rounding. A rate must therefore have decimals
            // in its layout; without them an average of .312 would print as 0.
            case CLeaderColumn::kInteger: line += PadLeft(IntToText(static_cast<int>(v)), c.width); break;
            case CLeaderColumn::kFixed: line += PadLeft(FormatFixed(v, c.decimals), c.width); break;
            case CLeaderColumn::kInnings:
                // Two characters of the width go to the point and the thirds digit. For "IP 5",
                // 187 innings and 2 thirds give "187", "." and "2", that is 187.2. The last digit
                // counts thirds of an inning and is no decimal fraction. thirds is never null here
                // for lists made by List, because Columns chooses this kind only when it is set.
                line += PadLeft(IntToText(static_cast<int>(v)), c.width - 2);
                line += ".";
                line += PadLeft(IntToText(static_cast<int>(c.thirds(player))), 1);
                break;
        }
        // Follows each column, the last one included, and is not part of its width. A header has
        // to allow width plus one characters per column.
        line += " ";
    }
    line += "\n";
    return line;
}

// The lists of every page. Titles and headers are written exactly as here,
// their odd blanks included.

const CLeaderPage& BattingOverallLists() {
    // Every list on this page reads the season line, so it needs no preparation of the players
    // before printing.
    const SourceMap& s = SeasonBatting();
    // Built on the first call and kept, so the layouts are parsed once and pointers from
    // FindLeaderList stay valid. Widths belong to the list and not to the label: SF has 3
    // characters in the sacrifice flies list but 2 beside SH in the next one. nameWidth and the
    // first width together place the first figure; 28 and 5 for the average end at the character
    // where 29 and 4 would.
    static const CLeaderPage page = {
        List(0, "Batting Average :", "6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K", LessByBattingAverage, 28, s,
             "AVG 5.3, AB 3, H 3, 2B 2, 3B 2, HR 2, RBI 3, BB 3, K 3"),
        List(1, "At Bats :", "6  Pos  Player                AB   H 2B 3B HR RBI  BB   K   AVG", LessByAtBats, 29, s,
             "AB 3, H 3, 2B 2, 3B 2, HR 2, RBI 3, BB 3, K 3, AVG 5.3"),
        List(2, "Hits :", "6  Pos  Player                H  AB 2B 3B HR RBI  BB   K   AVG", LessByHits, 28, s,
             "H 3, AB 3, 2B 2, 3B 2, HR 2, RBI 3, BB 3, K 3, AVG 5.3"),
        List(3, "Doubles :", "6  Pos  Player               2B  AB   H 3B HR RBI  BB   K   AVG", LessByDoubles, 29, s,
             "2B 2, AB 3, H 3, 3B 2, HR 2, RBI 3, BB 3, K 3, AVG 5.3"),
        List(4, "Triples :", "6  Pos  Player               3B  AB   H 2B HR RBI  BB   K   AVG", LessByTriples, 29, s,
             "3B 2, AB 3, H 3, 2B 2, HR 2, RBI 3, BB 3, K 3, AVG 5.3"),
        List(5, "Homeruns :", "6  Pos  Player               HR  AB   H 2B 3B RBI  BB   K   AVG", LessByHomeRuns, 29, s,
             "HR 2, AB 3, H 3, 2B 2, 3B 2, RBI 3, BB 3, K 3, AVG 5.3"),
        List(6, "RBI :", "6  Pos  Player               RBI  AB   H 2B 3B HR  BB   K   AVG", LessByRbi, 29, s,
             "RBI 3, AB 3, H 3, 2B 2, 3B 2, HR 2, BB 3, K 3, AVG 5.3"),
        List(7, "Runs :", "6  Pos  Player                 R  AB   H 2B 3B HR  BB   K   AVG", LessByRuns, 29, s,
             "R 3, AB 3, H 3, 2B 2, 3B 2, HR 2, BB 3, K 3, AVG 5.3"),
        List(8, "Bases on Balls :", "6  Pos  Player                BB  AB  PA   K", LessByWalks, 29, s, "BB 3, AB 3, PA 3, K 3"),
        List(9, "Strikeouts :", "6  Pos  Player                 K  AB  PA  BB", LessByStrikeouts, 29, s, "K 3, AB 3, PA 3, BB 3"),
        List(10, "Games :", "6  Pos  Player                 G  GS", LessByGames, 29, s, "G 3, GS 3"),
        List(11, "Plate Appearences :", "6  Pos  Player                PA  AB   K  BB", LessByPlateAppearances, 29, s,
             "PA 3, AB 3, K 3, BB 3"),
        List(12, "HBP :", "6  Pos  Player               HBP  PA  AB   K  BB", LessByHitByPitch, 29, s, "HBP 3, PA 3, AB 3, K 3, BB 3"),
        List(13, "Sacrifice Flies :", "6  Pos  Player                SF  PA  AB RBI", LessBySacrificeFlies, 29, s,
             "SF 3, PA 3, AB 3, RBI 3"),
        List(14, "Sacrifice Hits :", "6  Pos  Player                SH SF  PA  AB", LessBySacrificeHits, 29, s, "SH 3, SF 2, PA 3, AB 3"),
        List(15, "Intentional Walks :", "6  Pos  Player                IW  PA  AB   K  BB", LessByIntentionalWalks, 29, s,
             "IW 3, PA 3, AB 3, K 3, BB 3"),
        List(16, "Grounded into Double Play :", "6  Pos  Player               GDP  PA  AB   K  BB", LessByGroundedIntoDoublePlays,
             29, s, "GDP 3, PA 3, AB 3, K 3, BB 3"),
        List(17, "Stolen Bases :", "6  Pos  Player                SB  CS    SB%", LessByStolenBases, 29, s, "SB 3, CS 3, SB% 6.2"),
        List(18, "Caught Stealing :", "6  Pos  Player                CS  SB    SB%", LessByCaughtStealing, 29, s, "CS 3, SB 3, SB% 6.2"),
        List(19, "Stealing Percentage :", "6  Pos  Player                  SB%  SB  CS", LessByStolenBasePct, 29, s, "SB% 6.2, SB 3, CS 3"),
    };
    return page;
}

// A second page over the same season map, with its own numbering: number 0 is Games Started here
// but Batting Average on the first page. Keep the page and the number together when a choice is
// stored or passed on.
const CLeaderPage& BattingOverall2Lists() {
    const SourceMap& s = SeasonBatting();
    // The rates for runs created carry one or two decimals depending on the list, while ISO has
    // one character less than the other three-decimal rates. The layout decides this for each
    // list, so a change in one leaves the others as they are.
    static const CLeaderPage page = {
        List(0, "Games Started :", "6  Pos  Player                GS   G", LessByGamesStarted, 29, s, "GS 3, G 3"),
        List(1, "Catcher's Interference :", "6  Pos  Player                CI", LessByCatcherInterference, 29, s, "CI 3"),
        List(2, "Extra Base Hits :", "6  Pos  Player               EBH  TB   AVG   OBP   SLG  PA  AB", LessByExtraBaseHits, 29, s,
             "EBH 3, TB 3, AVG 5.3, OBP 5.3, SLG 5.3, PA 3, AB 3"),
        List(3, "Total Bases :", "6  Pos  Player                TB EBH   AVG   OBP   SLG  PA  AB", LessByTotalBases, 29, s,
             "TB 3, EBH 3, AVG 5.3, OBP 5.3, SLG 5.3, PA 3, AB 3"),
        List(4, "On Base Percentage :", "6  Pos  Player                 OBP   AVG   H  BB  HP  PA", LessByOnBasePct, 29, s,
             "OBP 5.3, AVG 5.3, H 3, BB 3, HBP 3, PA 3"),
        List(5, "Slugging Percentage :", "6  Pos  Player                 SLG  TB EBH   AVG   OBP  PA  AB", LessBySluggingPct, 29, s,
             "SLG 5.3, TB 3, EBH 3, AVG 5.3, OBP 5.3, PA 3, AB 3"),
        List(6, "Runs Created :", "6  Pos  Player                  RC  RC27  TAVG  ISO   OPS", LessByRunsCreated, 29, s,
             "RC 5.1, RC27 5.2, TAVG 5.3, ISO 4.3, OPS 5.3"),
        List(7, "Runs Created / 27 Outs:", "6  Pos  Player                RC27    RC  TAVG  ISO   OPS", LessByRunsCreatedPer27Outs, 29,
             s, "RC27 5.1, RC 5.2, TAVG 5.3, ISO 4.3, OPS 5.3"),
        List(8, "Total Average :", "6  Pos  Player                TAVG    RC  RC27  ISO   OPS", LessByTotalAverage, 29, s,
             "TAVG 5.3, RC 5.1, RC27 5.2, ISO 4.3, OPS 5.3"),
        List(9, "Isolated Power :", "6  Pos  Player                ISO    RC  RC27   AVG   SLG", LessByIsolatedPower, 29, s,
             "ISO 4.3, RC 5.1, RC27 5.2, AVG 5.3, SLG 5.3"),
        List(10, "On-Base plus Slugging Percentage :", "6  Pos  Player                 OPS   OBP   SLG  PA",
             LessByOnBasePlusSlugging, 29, s, "OPS 5.3, OBP 5.3, SLG 5.3, PA 3"),
        List(11, "Game Winning Hits :", "6  Pos  Player                GW   G", LessByGameWinningHits, 29, s, "GW 3, G 3"),
    };
    return page;
}

// The split lists: the title is a start that the split's caption and ":" complete.
const CLeaderPage& BattingSplitLists() {
    // All columns come from m_batting, so the figures of the wanted split must be in that line for
    // each player before sorting and printing. The page itself does not know which split it shows;
    // the same lists serve for all of them.
    const SourceMap& s = WorkBatting();
    // Numbers 0 to 9 and 11 mean the same figure as on the first batting page, and 10, which is
    // Games there, is left out because the work map has no games. From 12 on the two pages part:
    // 12 is On Base Percentage here and HBP there. The slugging list also goes without extra base
    // hits, for which the work map has no label.
    static const CLeaderPage page = {
        List(0, "Batting Average ", "6  Pos  Player                AVG  AB   H 2B 3B HR RBI  BB   K", LessByWorkBattingAverage, 28, s,
             "AVG 5.3, AB 3, H 3, 2B 2, 3B 2, HR 2, RBI 3, BB 3, K 3"),
        List(1, "At Bats ", "6  Pos  Player                AB   H 2B 3B HR RBI  BB   K   AVG", LessByWorkAtBats, 29, s,
             "AB 3, H 3, 2B 2, 3B 2, HR 2, RBI 3, BB 3, K 3, AVG 5.3"),
        List(2, "Hits ", "6  Pos  Player                H  AB 2B 3B HR RBI  BB   K   AVG", LessByWorkHits, 28, s,
             "H 3, AB 3, 2B 2, 3B 2, HR 2, RBI 3, BB 3, K 3, AVG 5.3"),
        List(3, "Doubles ", "6  Pos  Player               2B  AB   H 3B HR RBI  BB   K   AVG", LessByWorkDoubles, 29, s,
             "2B 2, AB 3, H 3, 3B 2, HR 2, RBI 3, BB 3, K 3, AVG 5.3"),
        List(4, "Triples ", "6  Pos  Player               3B  AB   H 2B HR RBI  BB   K   AVG", LessByWorkTriples, 29, s,
             "3B 2, AB 3, H 3, 2B 2, HR 2, RBI 3, BB 3, K 3, AVG 5.3"),
        List(5, "Homeruns ", "6  Pos  Player               HR  AB   H 2B 3B RBI  BB   K   AVG", LessByWorkHomeRuns, 29, s,
             "HR 2, AB 3, H 3, 2B 2, 3B 2, RBI 3, BB 3, K 3, AVG 5.3"),
        List(6, "RBI ", "6  Pos  Player               RBI  AB   H 2B 3B HR  BB   K   AVG", LessByWorkRbi, 29, s,
             "RBI 3, AB 3, H 3, 2B 2, 3B 2, HR 2, BB 3, K 3, AVG 5.3"),
        List(7, "Runs ", "6  Pos  Player                 R  AB   H 2B 3B HR  BB   K   AVG", LessByWorkRuns, 29, s,
             "R 3, AB 3, H 3, 2B 2, 3B 2, HR 2, BB 3, K 3, AVG 5.3"),
        List(8, "Bases on Balls ", "6  Pos  Player                BB  AB  PA   K", LessByWorkWalks, 29, s, "BB 3, AB 3, PA 3, K 3"),
        List(9, "Strikeouts ", "6  Pos  Player                 K  AB  PA  BB", LessByWorkStrikeouts, 29, s, "K 3, AB 3, PA 3, BB 3"),
        List(11, "Plate Appearences ", "6  Pos  Player                PA  AB   K  BB", LessByWorkPlateAppearances, 29, s,
             "PA 3, AB 3, K 3, BB 3"),
        List(12, "On Base Percentage ", "6  Pos  Player                 OBP   AVG   H  BB  HP  PA", LessByWorkOnBasePct, 29, s,
             "OBP 5.3, AVG 5.3, H 3, BB 3, HBP 3, PA 3"),
        List(13, "Slugging Percentage ", "6  Pos  Player                 SLG  TB   AVG   OBP  PA  AB", LessByWorkSluggingPct, 29, s,
             "SLG 5.3, TB 3, AVG 5.3, OBP 5.3, PA 3, AB 3"),
        List(14, "Sacrifice Flies ", "6  Pos  Player                SF  PA  AB RBI", LessByWorkSacrificeFlies, 29, s,
             "SF 3, PA 3, AB 3, RBI 3"),
        List(15, "Sacrifice Hits ", "6  Pos  Player                SH SF  PA  AB", LessByWorkSacrificeHits, 29, s,
             "SH 3, SF 2, PA 3, AB 3"),
    };
    return page;
}

// The first eight lists come in pairs, longest and current, that show the same two figures in
// swapped order, so that the one the list is about stands first. The four after them show a
// single-game high and nothing else.
const CLeaderPage& BattingStreakLists() {
    const SourceMap& s = Streaks();
    // The RBI streaks use a name part of 26 with a width of 5, the hitting streaks 28 with 3: both
    // sums are 31, so the first figure ends at the same character in these lists.
    static const CLeaderPage page = {
        List(0, "Longest Hitting Streak :", "6  Pos  Player              LHS CHS", LessByLongestHittingStreak, 28, s, "LHS 3, CHS 3"),
        List(1, "Current Hitting Streak :", "6  Pos  Player              CHS LHS", LessByCurrentHittingStreak, 28, s, "CHS 3, LHS 3"),
        List(2, "Longest Run Streak :", "6  Pos  Player              LRS CRS", LessByLongestRunStreak, 28, s, "LRS 3, CRS 3"),
        List(3, "Current Run Streak :", "6  Pos  Player              CRS LRS", LessByCurrentRunStreak, 28, s, "CRS 3, LRS 3"),
        List(4, "Longest RBI Streak :", "6  Pos  Player              LRBIS CRBIS", LessByLongestRbiStreak, 26, s, "LRBIS 5, CRBIS 5"),
        List(5, "Current RBI Streak :", "6  Pos  Player              CRBIS LRBIS", LessByCurrentRbiStreak, 26, s, "CRBIS 5, LRBIS 5"),
        List(6, "Longest HR Streak :", "6  Pos  Player              LHRS CHRS", LessByLongestHomeRunStreak, 28, s, "LHRS 4, CHRS 4"),
        List(7, "Current HR Streak :", "6  Pos  Player              CHRS LHRS", LessByCurrentHomeRunStreak, 28, s, "CHRS 4, LHRS 4"),
        List(8, "Most Hits in a Game :", "6  Pos  Player              Hits", LessByMostHitsInGame, 28, s, "Hits 4"),
        List(9, "Most HR in a Game :", "6  Pos  Player                HR", LessByMostHomeRunsInGame, 28, s, "HR 4"),
        List(10, "Most RBI in a Game :", "6  Pos  Player               RBI", LessByMostRbiInGame, 28, s, "RBI 4"),
        List(11, "Most Runs in a Game :", "6  Pos  Player              Runs", LessByMostRunsInGame, 28, s, "Runs 4"),
    };
    return page;
}

const CLeaderPage& PitchingOverallLists() {
    const SourceMap& s = SeasonPitching();
    // The lists for doubles, triples and home runs use the keys DA, TA and HR, as this map has no
    // 2B or 3B; the work map is the one that has these. The three opponent lists at the end hold
    // the same seven figures and differ only in which rate comes first and in the comparator.
    static const CLeaderPage page = {
        List(0, "Earned Run Average :", "6  Pos  Player                ERA   G  W  L SV    IP  HA  ER  BB   K", LessByEra, 28, s,
             "ERA 5.2, G 3, W 2, L 2, SV 2, IP 5, HA 3, ER 3, BB 3, K 3"),
        List(1, "Games :", "6  Pos  Player                G GS    IP   ERA", LessByGamesPitched, 28, s, "G 3, GS 2, IP 5, ERA 5.2"),
        List(2, "Games Started:", "6  Pos  Player              GS   G    IP   ERA", LessByStarts, 28, s, "GS 2, G 3, IP 5, ERA 5.2"),
        List(3, "Wins :", "6  Pos  Player               W  L SV   ERA   G GS", LessByWins, 28, s,
             "W 2, L 2, SV 2, ERA 5.2, G 3, GS 2"),
        List(4, "Losses :", "6  Pos  Player               L  W SV   ERA   G GS", LessByLosses, 28, s,
             "L 2, W 2, SV 2, ERA 5.2, G 3, GS 2"),
        List(5, "Saves :", "6  Pos  Player              SV  W  L   ERA   G GS", LessBySaves, 28, s,
             "SV 2, W 2, L 2, ERA 5.2, G 3, GS 2"),
        List(6, " Innings Pitched:", "6  Pos  Player                 IP   G GS", LessByInningsPitched, 28, s, "IP 5, G 3, GS 2"),
        List(7, " Hits Against:", "6  Pos  Player               HA    IP  OAVG", LessByHitsAllowed, 28, s, "HA 3, IP 5, OAVG 5.3"),
        List(8, " Runs :", "6  Pos  Player                R  ER    IP   ERA", LessByRunsAllowed, 28, s, "R 3, ER 3, IP 5, ERA 5.2"),
        List(9, " Earned Runs :", "6  Pos  Player               ER   R    IP   ERA", LessByEarnedRuns, 28, s,
             "ER 3, R 3, IP 5, ERA 5.2"),
        List(10, " Bases on Balls :", "6  Pos  Player               BB   K    IP  BB/9", LessByWalksAllowed, 28, s,
             "BB 3, K 3, IP 5, BB/9 5.1"),
        List(11, " Hit Batsmen :", "6  Pos  Player               HP    IP", LessByHitBatsmen, 28, s, "HP 3, IP 5"),
        List(12, " Strikeouts :", "6  Pos  Player                K  BB    IP   K/9", LessByPitchingStrikeouts, 28, s,
             "K 3, BB 3, IP 5, K/9 5.1"),
        List(13, " Doubles Allowed :", "6  Pos  Player                DA TA HR   BF   ERA", LessByDoublesAllowed, 30, s,
             "DA 2, TA 2, HR 2, BF 4, ERA 5.2"),
        List(14, " Triples Allowed :", "6  Pos  Player                TA DA HR   BF   ERA", LessByTriplesAllowed, 30, s,
             "TA 2, DA 2, HR 2, BF 4, ERA 5.2"),
        List(15, " Homeruns Allowed :", "6  Pos  Player                HR TA DA   BF   ERA  HR/9", LessByHomeRunsAllowed, 30, s,
             "HR 2, TA 2, DA 2, BF 4, ERA 5.2, HR/9 5.1"),
        List(16, " Batters Faced :", "6  Pos  Player                BF   AB    IP", LessByBattersFaced, 28, s, "BF 4, AB 4, IP 5"),
        List(17, "Opponents AVG :", "6  Pos  Player                OAVG  OOBP  OSLG   BF  HA  BB   ERA", LessByOpponentAverage, 29,
             s, "OAVG 5.3, OOBP 5.3, OSLG 5.3, BF 4, HA 3, BB 3, ERA 5.2"),
        List(18, "Opponents OBP :", "6  Pos  Player                OOBP  OAVG  OSLG   BF  HA  BB   ERA", LessByOpponentOnBasePct,
             29, s, "OOBP 5.3, OAVG 5.3, OSLG 5.3, BF 4, HA 3, BB 3, ERA 5.2"),
        List(19, "Opponents SLG :", "6  Pos  Player                OSLG  OOBP  OAVG   BF  HA  BB   ERA", LessByOpponentSluggingPct,
             29, s, "OSLG 5.3, OOBP 5.3, OAVG 5.3, BF 4, HA 3, BB 3, ERA 5.2"),
    };
    return page;
}

// Goes on with the season line, for starters and relievers. The percentages here print with one
// decimal in 5 characters, room for 100.0. Of them only SV% is scaled in the map, so a new
// percentage column has to be checked for whether its field holds a fraction or a percentage.
const CLeaderPage& PitchingOverall2Lists() {
    const SourceMap& s = SeasonPitching();
    static const CLeaderPage page = {
        List(0, "Complete Games:", "6  Pos  Player                CG   CG% SHO GS", LessByCompleteGames, 30, s,
             "CG 2, CG% 5.1, SHO 3, GS 2"),
        List(1, "Complete Games % :", "6  Pos  Player                  CG% CG SHO GS", LessByCompleteGamePct, 30, s,
             "CG% 5.1, CG 2, SHO 3, GS 2"),
        List(2, "Shutouts :", "6  Pos  Player                SHO   CG% CG GS", LessByShutouts, 30, s, "SHO 3, CG% 5.1, CG 2, GS 2"),
        List(3, "Quality Starts:", "6  Pos  Player                QS   QS% SHO GS   ERA", LessByQualityStarts, 30, s,
             "QS 2, QS% 5.1, SHO 3, GS 2, ERA 5.2"),
        List(4, "Quality Starts % :", "6  Pos  Player                  QS% QS SHO GS   ERA", LessByQualityStartPct, 30, s,
             "QS% 5.1, QS 2, SHO 3, GS 2, ERA 5.2"),
        List(5, "Holds :", "6  Pos  Player               HLD  RA SVO SV   ERA", LessByHolds, 30, s,
             "HLD 2, RA 3, SVO 3, SV 2, ERA 5.2"),
        List(6, "Save Opportunities :", "6  Pos  Player               SVO SV   SV%   ERA", LessBySaveOpportunities, 30, s,
             "SVO 2, SV 2, SV% 5.1, ERA 5.2"),
        List(7, "Blown Saves :", "6  Pos  Player                BSV SVO SV   SV%   ERA", LessByBlownSaves, 30, s,
             "BSV 3, SVO 3, SV 2, SV% 5.1, ERA 5.2"),
        List(8, "Save % :", "6  Pos  Player                  SV% BSV SVO SV   ERA", LessBySavePct, 30, s,
             "SV% 5.1, BSV 3, SVO 3, SV 2, ERA 5.2"),
        List(9, "Games Finished :", "6  Pos  Player                  GF  RA   G", LessByGamesFinished, 30, s, "GF 3, RA 3, G 3"),
        List(10, "Relief Appearances :", "6  Pos  Player                  RA  GF   G", LessByReliefAppearances, 30, s,
             "RA 3, GF 3, G 3"),
        List(11, "Runners Left :", "6  Pos  Player                 RL RLS  RLS%", LessByRunnersLeft, 30, s, "RL 3, RLS 3, RLS% 5.1"),
        List(12, "Runners Left that scored:", "6  Pos  Player                RLS  RL  RLS%", LessByRunnersLeftScored, 30, s,
             "RLS 3, RL 3, RLS% 5.1"),
        List(13, "Runners Left Scored % :", "6  Pos  Player                 RLS% RLS  RL", LessByRunnersLeftScoredPct, 30, s,
             "RLS% 5.1, RLS 3, RL 3"),
        List(14, "Inherited Runners :", "6  Pos  Player                 IR IRS  IRS%", LessByInheritedRunners, 30, s,
             "IR 3, IRS 3, IRS% 5.1"),
        List(15, "Inherited Runners that scored:", "6  Pos  Player                IRS  IR  IRS%", LessByInheritedRunnersScored, 30,
             s, "IRS 3, IR 3, IRS% 5.1"),
        List(16, "Inherited Runners Scored % :", "6  Pos  Player                 IRS% IRS  IR", LessByInheritedRunnersScoredPct,
             30, s, "IRS% 5.1, IRS 3, IR 3"),
    };
    return page;
}

// Batters Faced appears here under number 0 and also on the first pitching page under 16, with the
// same comparator but another name width and fewer columns. A change to one does not reach the
// other.
const CLeaderPage& PitchingOverall3Lists() {
    const SourceMap& s = SeasonPitching();
    // The numbers skip 9, so the list numbered 10 stands at index 9 and must be looked up with
    // FindLeaderList. The figures per nine innings have 4 characters and one decimal, which is
    // just enough for 10.5.
    static const CLeaderPage page = {
        List(0, "Batters Faced:", "6  Pos  Player                  BF   AB", LessByBattersFaced, 30, s, "BF 4, AB 4"),
        List(1, "At Bats :", "6  Pos  Player                  AB   BF", LessByOpponentAtBats, 30, s, "AB 4, BF 4"),
        List(2, "Sacrifice Flies Allowed:", "6  Pos  Player                SF SH WP BK", LessBySacrificeFliesAllowed, 30, s,
             "SF 2, SH 2, WP 2, BK 2"),
        List(3, "Sacrifice Hits Allowed:", "6  Pos  Player                SH SF WP BK", LessBySacrificeHitsAllowed, 30, s,
             "SH 2, SF 2, WP 2, BK 2"),
        List(4, "Wild Pitches:", "6  Pos  Player                WP SH SF BK", LessByWildPitches, 30, s, "WP 2, SH 2, SF 2, BK 2"),
        List(5, "Balks:", "6  Pos  Player                BK WP SH SF", LessByBalks, 30, s, "BK 2, WP 2, SH 2, SF 2"),
        List(6, "Stolen Bases Allowed:", "6  Pos  Player                SB CS DP", LessByStolenBasesAllowed, 30, s, "SB 2, CS 2, DP 2"),
        List(7, "Caught Stealing:", "6  Pos  Player                CS SB DP", LessByRunnersCaughtStealing, 30, s, "CS 2, SB 2, DP 2"),
        List(8, "Double Plays Induced:", "6  Pos  Player                DP SB CS", LessByDoublePlaysInduced, 30, s, "DP 2, SB 2, CS 2"),
        List(10, "Runners per 9 Innings:", "6  Pos  Player                 R/9  H/9 HR/9 BB/9  K/9  CERA", LessByBaserunnersPerNine,
             30, s, "R/9 4.1, H/9 4.1, HR/9 4.1, BB/9 4.1, K/9 4.1, CERA 5.2"),
        List(11, "Hits per 9 Innings:", "6  Pos  Player                 H/9  R/9 HR/9 BB/9  K/9  CERA", LessByHitsPerNine, 30, s,
             "H/9 4.1, R/9 4.1, HR/9 4.1, BB/9 4.1, K/9 4.1, CERA 5.2"),
        List(12, "HR Allowed per 9 Innings:", "6  Pos  Player                HR/9  R/9  H/9 BB/9  K/9  CERA", LessByHomeRunsPerNine,
             30, s, "HR/9 4.1, R/9 4.1, H/9 4.1, BB/9 4.1, K/9 4.1, CERA 5.2"),
        List(13, "BB Allowed per 9 Innings:", "6  Pos  Player                BB/9  R/9  H/9 HR/9  K/9  CERA", LessByWalksPerNine, 30,
             s, "BB/9 4.1, R/9 4.1, H/9 4.1, HR/9 4.1, K/9 4.1, CERA 5.2"),
        List(14, "Strikeouts per 9 Innings:", "6  Pos  Player                 K/9  R/9  H/9 HR/9 BB/9  CERA",
             LessByStrikeoutsPerNine, 30, s, "K/9 4.1, R/9 4.1, H/9 4.1, HR/9 4.1, BB/9 4.1, CERA 5.2"),
        List(15, "Components ERA:", "6  Pos  Player                 CERA  R/9  H/9 HR/9 BB/9  K/9", LessByComponentEra, 30, s,
             "CERA 5.2, R/9 4.1, H/9 4.1, HR/9 4.1, BB/9 4.1, K/9 4.1"),
        List(16, "Run Support / Game :", "6  Pos  Player               RS/G  RS GS", LessByRunSupportPerGame, 30, s,
             "RS/G 3.1, RS 3, GS 2"),
    };
    return page;
}

// Shows what batters did against a pitcher, hence the batting labels AVG, H, 2B and 3B, which the
// work pitching map offers beside its own. The figures for the wanted side must already be in
// m_pitching for each pitcher.
const CLeaderPage& PitchingHandLists() {
    const SourceMap& s = WorkPitching();
    // At bats get 4 characters in the first three lists and 3 in the walks and strikeouts lists,
    // so a layout cannot be copied from one to another without adjusting its header.
    static const CLeaderPage page = {
        List(0, "Batting AVG Against:", "6  Pos  Player                  AVG   AB   H 2B 3B HR RBI  BB   K",
             LessByWorkOpponentAverage, 30, s, "AVG 5.3, AB 4, H 3, 2B 2, 3B 2, HR 2, RBI 3, BB 3, K 3"),
        List(1, "AB :", "6  Pos  Player                  AB   AVG   H 2B 3B HR RBI  BB   K", LessByWorkOpponentAtBats, 30, s,
             "AB 4, AVG 5.3, H 3, 2B 2, 3B 2, HR 2, RBI 3, BB 3, K 3"),
        List(2, "Hits Against:", "6  Pos  Player                  H   AVG   AB 2B 3B HR RBI  BB   K", LessByWorkHitsAllowed, 30, s,
             "H 3, AVG 5.3, AB 4, 2B 2, 3B 2, HR 2, RBI 3, BB 3, K 3"),
        List(3, "2B Against:", "6  Pos  Player                2B 3B HR   H   AVG", LessByWorkDoublesAllowed, 30, s,
             "2B 2, 3B 2, HR 2, H 3, AVG 5.3"),
        List(4, "3B Against:", "6  Pos  Player                3B 2B HR   H   AVG", LessByWorkTriplesAllowed, 30, s,
             "3B 2, 2B 2, HR 2, H 3, AVG 5.3"),
        List(5, "HR Against:", "6  Pos  Player                HR 3B 2B   H   AVG", LessByWorkHomeRunsAllowed, 30, s,
             "HR 2, 3B 2, 2B 2, H 3, AVG 5.3"),
        List(6, "RBI Against:", "6  Pos  Player                RBI 2B 3B HR   H   AVG", LessByWorkRbiAllowed, 30, s,
             "RBI 3, 2B 2, 3B 2, HR 2, H 3, AVG 5.3"),
        List(7, "Bases on Balls:", "6  Pos  Player                 BB   K  AB", LessByWorkWalksAllowed, 30, s, "BB 3, K 3, AB 3"),
        List(8, "Strikeouts :", "6  Pos  Player                  K  BB  AB", LessByWorkPitchingStrikeouts, 30, s, "K 3, BB 3, AB 3"),
        List(9, "On Base % :", "6  Pos  Player                  OBP   SLG   AVG", LessByWorkOpponentOnBasePct, 30, s,
             "OBP 5.3, SLG 5.3, AVG 5.3"),
        List(10, "Slugging % :", "6  Pos  Player                  SLG   OBP   AVG", LessByWorkOpponentSluggingPct, 30, s,
             "SLG 5.3, OBP 5.3, AVG 5.3"),
    };
    return page;
}

// Reads m_pitching like the hand lists. The two pages share that one line per player, so filling
// it for one replaces the figures of the other; sorting and printing have to be finished before it
// is filled again.
const CLeaderPage& PitchingPeriodLists() {
    const SourceMap& s = WorkPitching();
    // Numbers 0 to 10 match those of the first pitching page, then they differ: 11 is Strikeouts
    // here and Hit Batsmen there. The walks and strikeouts lists show no figures per nine innings,
    // since the work map has no such labels.
    static const CLeaderPage page = {
        List(0, "Earned Run Average :", "6  Pos  Player                ERA   G  W  L SV    IP  HA  ER  BB   K", LessByWorkEra, 28, s,
             "ERA 5.2, G 3, W 2, L 2, SV 2, IP 5, HA 3, ER 3, BB 3, K 3"),
        List(1, "Games :", "6  Pos  Player                G GS    IP   ERA", LessByWorkGamesPitched, 28, s,
             "G 3, GS 2, IP 5, ERA 5.2"),
        List(2, "Games Started:", "6  Pos  Player              GS   G    IP   ERA", LessByWorkStarts, 28, s, "GS 2, G 3, IP 5, ERA 5.2"),
        List(3, "Wins :", "6  Pos  Player               W  L SV   ERA   G GS", LessByWorkWins, 28, s,
             "W 2, L 2, SV 2, ERA 5.2, G 3, GS 2"),
        List(4, "Losses :", "6  Pos  Player               L  W SV   ERA   G GS", LessByWorkLosses, 28, s,
             "L 2, W 2, SV 2, ERA 5.2, G 3, GS 2"),
        List(5, "Saves :", "6  Pos  Player              SV  W  L   ERA   G GS", LessByWorkSaves, 28, s,
             "SV 2, W 2, L 2, ERA 5.2, G 3, GS 2"),
        List(6, " Innings Pitched:", "6  Pos  Player                 IP   G GS", LessByWorkInningsPitched, 28, s, "IP 5, G 3, GS 2"),
        List(7, " Hits Against:", "6  Pos  Player               HA    IP  OAVG", LessByWorkHitsAllowed, 28, s,
             "HA 3, IP 5, OAVG 5.3"),
        List(8, " Runs :", "6  Pos  Player                R  ER    IP   ERA", LessByWorkRunsAllowed, 28, s,
             "R 3, ER 3, IP 5, ERA 5.2"),
        List(9, " Earned Runs :", "6  Pos  Player               ER   R    IP   ERA", LessByWorkEarnedRuns, 28, s,
             "ER 3, R 3, IP 5, ERA 5.2"),
        List(10, " Bases on Balls :", "6  Pos  Player               BB   K    IP", LessByWorkWalksAllowed, 28, s, "BB 3, K 3, IP 5"),
        List(11, " Strikeouts :", "6  Pos  Player                K  BB    IP", LessByWorkPitchingStrikeouts, 28, s, "K 3, BB 3, IP 5"),
        List(12, " Complete Games :", "6  Pos  Player              CG SHO GS", LessByWorkCompleteGames, 28, s, "CG 2, SHO 3, GS 2"),
        List(13, " Shutouts :", "6  Pos  Player              SHO CG GS", LessByWorkShutouts, 28, s, "SHO 3, CG 2, GS 2"),
    };
    return page;
}

// The home and away lists carry all four streaks of one kind, won or lost, with the pair the list
// is about in front. The saves list mixes a streak with season saves and the season ERA.
const CLeaderPage& PitchingStreakLists() {
    const SourceMap& s = Streaks();
    // From list 13 on the headers read LWS and LLS as in the first lists, but the layouts use
    // careerLWS and careerLLS. Writing the short keys there would still find a source and build
    // without an error, yet print the other streaks under the same heading.
    static const CLeaderPage page = {
        List(0, "Longest Winning Streak:", "6  Pos  Player                LWS CWS LLS CLS", LessByLongestWinningStreak, 30, s,
             "LWS 3, CWS 3, LLS 3, CLS 3"),
        List(1, "Current Winning Streak:", "6  Pos  Player                CWS LWS LLS CLS", LessByCurrentWinningStreak, 30, s,
             "CWS 3, LWS 3, LLS 3, CLS 3"),
        List(2, "Longest Losing Streak:", "6  Pos  Player                LLS CLS LWS CWS", LessByLongestLosingStreak, 30, s,
             "LLS 3, CLS 3, LWS 3, CWS 3"),
        List(3, "Current Losing Streak:", "6  Pos  Player                CLS LLS LWS CWS", LessByCurrentLosingStreak, 30, s,
             "CLS 3, LLS 3, LWS 3, CWS 3"),
        List(4, "Longest Home Winning Streak:", "6  Pos  Player                LHWS CHWS LAWS CAWS", LessByLongestHomeWinningStreak,
             30, s, "LHWS 4, CHWS 4, LAWS 4, CAWS 4"),
        List(5, "Current Home Winning Streak:", "6  Pos  Player                CHWS LHWS LAWS CAWS", LessByCurrentHomeWinningStreak,
             30, s, "CHWS 4, LHWS 4, LAWS 4, CAWS 4"),
        List(6, "Longest Away Winning Streak:", "6  Pos  Player                LAWS CAWS LHWS CHWS", LessByLongestAwayWinningStreak,
             30, s, "LAWS 4, CAWS 4, LHWS 4, CHWS 4"),
        List(7, "Current Away Winning Streak:", "6  Pos  Player                CAWS LAWS LHWS CHWS", LessByCurrentAwayWinningStreak,
             30, s, "CAWS 4, LAWS 4, LHWS 4, CHWS 4"),
        List(8, "Longest Home Losing Streak:", "6  Pos  Player                LHLS CHLS LALS CALS", LessByLongestHomeLosingStreak,
             30, s, "LHLS 4, CHLS 4, LALS 4, CALS 4"),
        List(9, "Current Home Losing Streak:", "6  Pos  Player                CHLS LHLS LALS CALS", LessByCurrentHomeLosingStreak,
             30, s, "CHLS 4, LHLS 4, LALS 4, CALS 4"),
        List(10, "Longest Away Losing Streak:", "6  Pos  Player                LALS CALS LHLS CHLS", LessByLongestAwayLosingStreak,
             30, s, "LALS 4, CALS 4, LHLS 4, CHLS 4"),
        List(11, "Current Away Losing Streak:", "6  Pos  Player                CALS LALS LHLS CHLS", LessByCurrentAwayLosingStreak,
             30, s, "CALS 4, LALS 4, LHLS 4, CHLS 4"),
        List(12, "Consecutive SVO converted:", "6  Pos  Player                CSVO SV  ERA", LessByConsecutiveSavesConverted, 30,
             s, "CSVO 4, SV 2, ERA 5.2"),
        List(13, "Most K's in a Game:", "6  Pos  Player                 K/G BB/G HA/G  LWS  LLS", LessByMostStrikeoutsInGame, 30, s,
             "K/G 4, BB/G 4, HA/G 4, careerLWS 4, careerLLS 4"),
        List(14, "Most BB's in a Game:", "6  Pos  Player                BB/G  K/G HA/G  LWS  LLS", LessByMostWalksAllowedInGame, 30,
             s, "BB/G 4, K/G 4, HA/G 4, careerLWS 4, careerLLS 4"),
        List(15, "Most Hits Allowed in a Game:", "6  Pos  Player                HA/G  K/G BB/G  LWS  LLS",
             LessByMostHitsAllowedInGame, 30, s, "HA/G 4, K/G 4, BB/G 4, careerLWS 4, careerLLS 4"),
        List(16, "Longest Winning Streak of Career:", "6  Pos  Player                 LWS  LLS BB/G  K/G HA/G",
             LessByCareerLongestWinningStreak, 30, s, "careerLWS 4, careerLLS 4, BB/G 4, K/G 4, HA/G 4"),
        List(17, "Longest Losing Streak of Career:", "6  Pos  Player                 LLS  LWS BB/G  K/G HA/G",
             LessByCareerLongestLosingStreak, 30, s, "careerLLS 4, careerLWS 4, BB/G 4, K/G 4, HA/G 4"),
    };
    return page;
}

// Fielding titles are completed by the position's name and ") :".
const CLeaderPage& FieldingLists() {
    const SourceMap& s = Fielding();
    // The page is built once and does not depend on the position: calling
    // SetLeaderFieldingPosition changes what the same columns show from the next printed line on.
    // Def.In. has 6 characters, so 1234 innings and 1 third fit as 1234.1. The lists on runners
    // thrown out and passed balls are offered for every position, and leaving them out where they
    // make no sense is up to the caller.
    static const CLeaderPage page = {
        List(0, "Games Started (", "6  Pos  Player                 GS   G   PCT   TC  PO   A  E", LessByGamesStartedAtPosition, 30, s,
             "GS 3, G 3, PCT 5.3, TC 4, PO 4, A 3, E 2"),
        List(1, "Games (", "6  Pos  Player                  G  GS   PCT   TC  PO   A  E", LessByGamesAtPosition, 30, s,
             "G 3, GS 3, PCT 5.3, TC 4, PO 4, A 3, E 2"),
        List(2, "Putouts (", "6  Pos  Player                  PO   A   TC  E   PCT  DP", LessByPutouts, 30, s,
             "PO 4, A 3, TC 4, E 2, PCT 5.3, DP 3"),
        List(3, "Assists (", "6  Pos  Player                  A   PO   TC  E   PCT  DP", LessByAssists, 30, s,
             "A 3, PO 4, TC 4, E 2, PCT 5.3, DP 3"),
        List(4, "Total Chances (", "6  Pos  Player                  TC   A   PO  E   PCT  DP", LessByTotalChances, 30, s,
             "TC 4, A 3, PO 4, E 2, PCT 5.3, DP 3"),
        List(5, " Double Plays (", "6  Pos  Player                 DP   TC   A   PO  E   PCT", LessByDoublePlaysTurned, 30, s,
             "DP 3, TC 4, A 3, PO 4, E 2, PCT 5.3"),
        List(6, "Errors (", "6  Pos  Player                 E   PCT   TC   A   PO", LessByErrors, 30, s,
             "E 2, PCT 5.3, TC 4, A 3, PO 4"),
        List(7, "Fielding Percentage (", "6  Pos  Player                  PCT   TC   PO   A  E", LessByFieldingPct, 30, s,
             "PCT 5.3, TC 4, PO 4, A 3, E 2"),
        List(8, "Defensive Innings (", "6  Pos  Player               Def.In.   G  GS   TC", LessByDefensiveInnings, 30, s,
             "Def.In. 6, G 3, GS 3, TC 4"),
        List(9, "Runners Thrown Out (", "6  Pos  Player                RTO RSA  RTO%", LessByRunnersThrownOut, 30, s,
             "RTO 3, RSA 3, RTO% 5.1"),
        List(10, "Runners Thrown Out % (", "6  Pos  Player                 RTO% RTO RSA", LessByRunnersThrownOutPct, 30, s,
             "RTO% 5.1, RTO 3, RSA 3"),
        List(11, "Passed Balls (", "6  Pos  Player                PB", LessByPassedBalls, 30, s, "PB 2"),
    };
    return page;
}
