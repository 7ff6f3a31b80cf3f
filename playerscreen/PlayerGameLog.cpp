// The game-by-game logs: the player's log rows as a styled report in
// glog.txt of the program folder, which the screen's text pane then shows.

#include <cstdio>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/files/File.h"
#include "playerscreen/PlayerScreen.h"
#include "playerscreen/PlayerScreenText.h"
#include "ui/helpers/Helpers.h"

namespace {

// Adds a leading zero to one-digit numbers, so 7 gives "07" and 12 stays "12", which keeps the
// dates in the log equally wide.
CString TwoDigits(int n) {
    CString text = IntToText(n);
    if (text.GetLength() == 1) text = "0" + text;
    return text;
}

// A blank in front of a one-digit number.
CString Width2(int n) {
    CString text = IntToText(n);
    if (text.GetLength() == 1) text = " " + text;
    return text;
}

// Text that is already wide enough comes back whole; nothing is cut.
CString PaddedRight(const CString& text, int width) {
    CString padded = text;
    while (padded.GetLength() < width) padded += " ";
    return padded;
}

// Loads the whole team record just to read its abbreviation, once for each log row. The text is
// bounded by the array's size and copied before the team is deleted.
CString OpponentAbbreviation(int team) {
    CTeam* opponent = new CTeam();
    opponent->Load(team);
    const CString abbreviation = BoundedText(opponent->m_abbreviation, sizeof(opponent->m_abbreviation));
    delete opponent;
    return abbreviation;
}

// "3  ", month/day/year, a blank, the opponent padded to three, two blanks.
CString DatePart(int month, int day, int opponent) {
    // A log row holds only month and day, so the year is the league's current one, or 0 without a
    // league.
    const int year = g_league ? g_league->m_year : 0;
    return "3  " + TwoDigits(month) + "/" + TwoDigits(day) + "/" + IntToText(year) + " " +
           PaddedRight(OpponentAbbreviation(opponent), 3) + "  ";
}

// Starts glog.txt afresh, so a batting log replaces a pitching log and the other way round. A null
// return means nothing was opened; otherwise the caller must finish with CloseLog.
FILE* OpenLog(const CPlayer* player, const char* kind) {
    FILE* file = FileOpen(ShownFilePath("glog.txt"), "wt");
    if (!file) return nullptr;
    // The casts are needed because fprintf takes variable arguments and must be handed plain
    // character pointers, not CString objects.
    fprintf(file, "6  Game-by-Game %s of %s %s :\n", kind, static_cast<const char*>(player->FirstName()),
            static_cast<const char*>(player->LastName()));
    fputs("\n", file);
    return file;
}

// Writes the footer and closes the file, so it is called once, after the last row.
void CloseLog(FILE* file) {
    fputs("\n", file);
    fputs("  * = Player of the Game\n", file);
    fputs("\n", file);
    fclose(file);
}

// Holds the stored row count between 0 and the size of the log array, so the loops below cannot
// read outside it.
int Clamp(int count, int capacity) { return count < 0 ? 0 : count > capacity ? capacity : count; }

}  // namespace

void WriteBattingGameLog(const CPlayer* player) {
    if (!player) return;
    FILE* file = OpenLog(player, "batting");
    if (!file) return;
    fputs("6  DATE       OPP  # AB  R  H BI BB  K HR  PoG\n", file);
    const int count = Clamp(player->m_battingLogCount, CPlayer::BATTING_LOG_ROWS);
    for (int i = 0; i < count; ++i) {
        const CBattingLogRow& row = player->m_battingLog[i];
        CString line = DatePart(row.m_month, row.m_day, row.m_opponent);
        // The order must match the column heading written above: batting spot, at bats, runs,
        // hits, runs batted in, walks, strikeouts, home runs.
        const int fields[] = {row.m_battingSpot, row.m_atBats, row.m_runs,    row.m_hits,
                              row.m_rbi,         row.m_walks,  row.m_strikeouts, row.m_homeRuns};
        for (int value : fields) line += IntToText(value) + "  ";
        if (row.m_playerOfGame) line += " *";
        fprintf(file, "%s\n", static_cast<const char*>(line));
    }
    CloseLog(file);
}

// Takes the same steps as the batting log. With no player or no file it returns without writing a
// row.
void WritePitchingGameLog(const CPlayer* player) {
    if (!player) return;
    FILE* file = OpenLog(player, "pitching");
    if (!file) return;
    fputs("6  DATE       OPP Start  IP HA  R ER BB  K  Dec. PoG\n", file);
    const int count = Clamp(player->m_pitchingLogCount, CPlayer::PITCHING_LOG_ROWS);
    for (int i = 0; i < count; ++i) {
        const CPitchingLogRow& row = player->m_pitchingLog[i];
        CString line = DatePart(row.m_month, row.m_day, row.m_opponent);
        line += row.m_started ? "YES  " : " NO  ";
        CString innings = IntToText(row.m_innings);
        // Six innings and two thirds read "6.2", while seven full innings read just "7" and are
        // then padded on the left to three characters.
        if (row.m_thirds > 0) innings += "." + IntToText(row.m_thirds);
        while (innings.GetLength() < 3) innings = " " + innings;
        line += innings + " ";
        line += Width2(row.m_hits) + " " + Width2(row.m_runs) + " " + Width2(row.m_earnedRuns) + " " +
                Width2(row.m_walks) + " " + Width2(row.m_strikeouts) + "  ";
        // Indexed by the stored decision. The blank first entry serves 0 and also any value above
        // 3, and all entries are six wide so the last column stays in line.
        static const char* const kDecisions[] = {"      ", " WIN  ", "LOSS  ", "SAVE  "};
        line += row.m_decision <= 3 ? kDecisions[row.m_decision] : kDecisions[0];
        if (row.m_playerOfGame) line += "*";
        fprintf(file, "%s\n", static_cast<const char*>(line));
    }
    CloseLog(file);
}
