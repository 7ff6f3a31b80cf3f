/*
 * Prints the record book as a text report, table by table. Constant tables pair each caption with
 * the index of a record entry and the way to format it; WriteTable walks such a table over one
 * block of entries, and RecordLine turns each row into a line of text. WriteRecordBookReport loads
 * a book of its own, enters the season's rate marks into it, and only then opens the file and
 * writes the sub-league blocks followed by the team blocks. The book is not saved here, so the
 * marks stay out of records.dat.
 */
#include "records/RecordBookReport.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "data/Globals.h"
#include "data/League.h"
#include "platform/files/File.h"
#include "records/RecordBook.h"
#include "records/SeasonRateRecords.h"
#include "data/Team.h"
#include "ui/helpers/Helpers.h"

namespace {

// One row of a table. The entry is an index into the block the table is printed from, so a row may
// only name an index that block has.
struct ReportLine {
    const char* caption;
    int entry;
    int decimals;  // 0 a count, else a rate with that many decimals
    // Set for the single-game records, which print month and day before the year.
    bool dated;
};

// The order of the rows is the order of the printed lines. The two averages have 3 decimals and so
// print m_average; the other rows print m_value.
const ReportLine kSubLeagueBatting[] = {
    {"3   Batting Average : ", REC_BATTING_AVERAGE, 3, false},
    {"3   Homeruns        : ", REC_HOMERUNS, 0, false},
    {"3   Runs Batted In  : ", REC_RBI, 0, false},
    {"3   At Bats         : ", REC_AT_BATS, 0, false},
    {"3   Hits            : ", REC_HITS, 0, false},
    {"3   Doubles         : ", REC_DOUBLES, 0, false},
    {"3   Triples         : ", REC_TRIPLES, 0, false},
    {"3   Runs            : ", REC_RUNS, 0, false},
    {"3   Bases On Balls  : ", REC_WALKS, 0, false},
    {"3   Strikeouts      : ", REC_STRIKEOUTS, 0, false},
    {"3   Stolen Bases    : ", REC_STOLEN_BASES, 0, false},
    {"3   Hitting Streak  : ", REC_HITTING_STREAK, 0, false},
    {"3   Rookie AVG      : ", REC_ROOKIE_AVERAGE, 3, false},
    {"3   Rookie Hits     : ", REC_ROOKIE_HITS, 0, false},
    {"3   Rookie Homeruns : ", REC_ROOKIE_HOMERUNS, 0, false},
    {"3   Rookie RBI      : ", REC_ROOKIE_RBI, 0, false},
};

// The last two rows are single-game records, at indexes 34 and 33, and so the only dated ones
// here.
const ReportLine kSubLeaguePitching[] = {
    {"3   ERA             : ", REC_ERA, 2, false},
    {"3   Games           : ", REC_GAMES, 0, false},
    {"3   Games Started   : ", REC_GAMES_STARTED, 0, false},
    {"3   Wins            : ", REC_WINS, 0, false},
    {"3   Losses          : ", REC_LOSSES, 0, false},
    {"3   Saves           : ", REC_SAVES, 0, false},
    {"3   Bases On Balls  : ", REC_PITCHER_WALKS, 0, false},
    {"3   Strikeouts      : ", REC_PITCHER_STRIKEOUTS, 0, false},
    {"3   Rookie Wins     : ", REC_ROOKIE_WINS, 0, false},
    {"3   Rookie Saves    : ", REC_ROOKIE_SAVES, 0, false},
    {"3   Rookie K's      : ", REC_ROOKIE_STRIKEOUTS, 0, false},
    {"3   BB's in one Game: ", REC_GAME_PITCHER_WALKS, 0, true},
    {"3   K's in one Game : ", REC_GAME_PITCHER_STRIKEOUTS, 0, true},
};

// These rows use indexes 35 to 46, which only a sub-league block has; a team block ends at 34, so
// this table must not be printed from one.
const ReportLine kSubLeagueGame[] = {
    {"3   At Bats X-Innings : ", REC_GAME_AT_BATS_EXTRA, 0, true},
    {"3   At Bats 9 Innings : ", REC_GAME_AT_BATS, 0, true},
    {"3   Hits X-Innings    : ", REC_GAME_HITS_EXTRA, 0, true},
    {"3   Hits 9 Innings    : ", REC_GAME_HITS, 0, true},
    {"3   Doubles           : ", REC_GAME_DOUBLES, 0, true},
    {"3   Triples           : ", REC_GAME_TRIPLES, 0, true},
    {"3   Homeruns          : ", REC_GAME_HOMERUNS, 0, true},
    {"3   RBI               : ", REC_GAME_RBI, 0, true},
    {"3   Runs              : ", REC_GAME_RUNS, 0, true},
    {"3   Stolen Bases      : ", REC_GAME_STOLEN_BASES, 0, true},
    {"3   Bases On Balls    : ", REC_GAME_WALKS, 0, true},
    {"3   Strikeouts        : ", REC_GAME_STRIKEOUTS, 0, true},
};

// The sub-league batting lines up to the hitting streak, then the one rookie
// record a team keeps.
const ReportLine kTeamBatting[] = {
    {"3   Batting Average : ", REC_BATTING_AVERAGE, 3, false},
    {"3   Homeruns        : ", REC_HOMERUNS, 0, false},
    {"3   Runs Batted In  : ", REC_RBI, 0, false},
    {"3   At Bats         : ", REC_AT_BATS, 0, false},
    {"3   Hits            : ", REC_HITS, 0, false},
    {"3   Doubles         : ", REC_DOUBLES, 0, false},
    {"3   Triples         : ", REC_TRIPLES, 0, false},
    {"3   Runs            : ", REC_RUNS, 0, false},
    {"3   Bases On Balls  : ", REC_WALKS, 0, false},
    {"3   Strikeouts      : ", REC_STRIKEOUTS, 0, false},
    {"3   Stolen Bases    : ", REC_STOLEN_BASES, 0, false},
    {"3   Hitting Streak  : ", REC_HITTING_STREAK, 0, false},
    {"3   Rookie Homeruns : ", REC_ROOKIE_HOMERUNS, 0, false},
};

// The highest index here is 33, for the strikeouts in one game, which is still inside a team block
// of 35 entries.
const ReportLine kTeamPitching[] = {
    {"3   ERA             : ", REC_ERA, 2, false},
    {"3   Games           : ", REC_GAMES, 0, false},
    {"3   Wins            : ", REC_WINS, 0, false},
    {"3   Losses          : ", REC_LOSSES, 0, false},
    {"3   Saves           : ", REC_SAVES, 0, false},
    {"3   Bases On Balls  : ", REC_PITCHER_WALKS, 0, false},
    {"3   Strikeouts      : ", REC_PITCHER_STRIKEOUTS, 0, false},
    {"3   K's in one Game : ", REC_GAME_PITCHER_STRIKEOUTS, 0, true},
};

// A name that fills its field has no zero byte at the end, so the length is capped at the width;
// read as a plain C string it could run on into the next field.
CString FieldText(const char* field, int width) { return CString(field, static_cast<int>(strnlen(field, width))); }

// A count of 40 from 2003 prints as the caption and then "40, holder (2003, team)"; a dated row
// from April 10 ends in "(4/10/2003, team)" instead.
CString RecordLine(const ReportLine& line, const CRecordEntry& entry) {
    CString text = line.caption;
    // The decimals pick the field as well as the format: a rate is read from m_average, a count
    // from m_value.
    text += line.decimals > 0 ? FormatFixed(entry.m_average, line.decimals) : IntToText(entry.m_value);
    text += ", ";
    text += FieldText(entry.m_holderName, sizeof entry.m_holderName);
    text += " (";
    if (line.dated) text += IntToText(entry.m_month) + "/" + IntToText(entry.m_day) + "/";
    text += IntToText(entry.m_year);
    text += ", ";
    text += FieldText(entry.m_teamName, sizeof entry.m_teamName);
    text += ")\n";
    return text;
}

// N is deduced from the array, so a table can gain or lose rows without a count to update. The
// block arrives as a bare pointer and its length is not checked, so it must reach the highest
// index the rows name.
template <int N>
void WriteTable(FILE* file, const CString& heading, const ReportLine (&lines)[N], const CRecordEntry* block) {
    fputs("6  " + heading + "\n", file);
    for (const ReportLine& line : lines) fputs(RecordLine(line, block[line.entry]), file);
}

}  // namespace

void WriteRecordBookReport() {
    auto book = std::make_unique<CRecordBook>();
    // With a missing or damaged file the new book stays at its defaults, and the report is still
    // printed, with zeros and empty names where no season mark is entered.
    book->Load();
    // The rate records the season's games so far have set, as the screen
    // shows them; records.dat keeps them from the season's end.
    if (g_league) EnterSeasonRateMarks(*book, SeasonRateMarksSoFar(), g_league->m_year);

    // Opened only once the book is ready. The mode empties an existing report, and a failed open
    // ends the function with nothing written.
    FILE* file = FileOpen(ShownFilePath("report.txt"), "w+t");
    if (!file) return;

    fputs("\n", file);
    fputs("6 RECORD BOOK :\n", file);

    // The book keeps two sub-league blocks; a league record claiming more
    // sub-leagues has nothing more to print.
    int subLeagues = g_league ? g_league->m_subLeagueCount : 0;
    if (subLeagues > 2) subLeagues = 2;
    for (int s = 0; s < subLeagues; ++s) {
        const char* rawName = g_league->m_subLeagues[s].m_name;
        const CString name = FieldText(rawName, sizeof g_league->m_subLeagues[s].m_name);
        // All three tables of a sub-league print from this one block of 47 entries.
        const CRecordEntry* block = book->m_leagueRecords[s].m_entries;
        fputs("\n", file);
        fputs("~\n", file);
        WriteTable(file, name + " Batting Single Season Records :", kSubLeagueBatting, block);
        fputs("\n", file);
        WriteTable(file, name + " Pitching Single Season Records :", kSubLeaguePitching, block);
        fputs("\n", file);
        WriteTable(file, name + " Batting Single Game Records :", kSubLeagueGame, block);
    }

    // Without a league both counts are 0, and the report holds only its heading.
    const int teams = g_league ? g_league->m_teamCount : 0;
    for (int t = 1; t <= teams; ++t) {
        // A team numbered beyond the book's forty blocks keeps no records.
        const CTeamRecords* block = book->TeamBlock(t);
        // Stopping is enough because t only rises: with 45 teams, 41 gives null and so would 42 to
        // 45.
        if (!block) break;
        const CString name = GetTeamName(t);
        fputs("\n", file);
        fputs("~\n", file);
        WriteTable(file, name + " Batting Single Season Records :", kTeamBatting, block->m_entries);
        fputs("\n", file);
        WriteTable(file, name + " Pitching Single Season Records :", kTeamPitching, block->m_entries);
    }
    // The only way out once the file is open; an early return added above would have to close it
    // too.
    fclose(file);
}
