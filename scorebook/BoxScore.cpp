// The box score of a major-league game: box\box<n>.txt in the league folder,
// a styled report text read back by the viewer and the HTML site export.

#include "scorebook/BoxScore.h"

#include <cstdio>

#include "data/Globals.h"
#include "data/League.h"
#include "game/Game.h"
#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"
#include "scorebook/GameNotes.h"
#include "scorebook/RecordCheck.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

// Lines already filled by AddBoxScoreNote, each ending in a newline. ExtraBaseParagraph empties
// the array before and after use, so the notes of one paragraph do not reach the next.
CObjectArray g_boxScoreNotes;
// The line still being filled, null when no note is open. It must be deleted and set back to null
// after it is written, as AddBoxScoreNote goes on with whatever line it finds.
CString* g_boxScoreNoteLine = nullptr;

namespace {

const char* const kNoteLineStart = "1       ";
// The link mark of the styled report text.
const char* const kLink = "\xA7";

// Wraps a line of text as a CObject so that g_boxScoreNotes can hold it. The array is read back
// with a static_cast to this type, so nothing else may be added to it.
class CBoxScoreNoteLine : public CObject {
public:
    explicit CBoxScoreNoteLine(const CString& text) : m_text(text) {}
    CString m_text;
};

// Pads on the left and never cuts: 7 in width 2 gets one blank in front, while 123 stays 123 and
// pushes the rest of the line along.
CString RightAligned(int value, int width) {
    CString text = IntToText(value);
    while (text.GetLength() < width) text = " " + text;
    return text;
}

CString City(const CTeam* team) { return team ? FieldText(team->m_city, sizeof(team->m_city)) : CString(); }

CString Initial(const CPlayer* p) {
    CString first = p->FirstName();
    return first.IsEmpty() ? CString() : first.Left(1);
}

// "J. Smith": the initial of the first name, a point, a blank, the last name.
CString ShortName(const CPlayer* p) { return Initial(p) + ". " + p->LastName(); }

CString LinkTarget(const CPlayer* p) {
    // For id 123 the mark and 123.htm make 8 characters, padded to 10 and closed with $. The
    // caller writes the shown name after it and a second mark to end the link.
    CString text = CString(kLink) + IntToText(p->m_id) + ".htm";
    BoxScorePadRight(text, 10);
    return text + "$";
}

// The batting order of the box score: spot by spot, each spot in the order
// its players entered it.
void CollectBattingOrder(const CGame& game, int side, CPlayerArray& order) {
    for (int spot = 0; spot < 9; ++spot)
        for (int i = 0; i < game.m_spotHistory[side][spot].GetSize(); ++i)
            if (game.m_spotHistory[side][spot][i]) order.Add(game.m_spotHistory[side][spot][i]);
}

// Writes one box score, section by section, into a file that the caller opens and closes. m_post
// is fixed at construction and decides whether running totals and averages come from the
// postseason or the season lines. The game is held by a reference that is not const, and Trailer
// has it compute its duration.
class CBoxScoreWriter {
public:
    CBoxScoreWriter(CGame& game, FILE* file) : m_game(game), m_file(file), m_post(g_league->m_inPostseason != 0) {}

    void Write();

private:
    void Line(const CString& text) {
        fputs(text, m_file);
        fputs("\n", m_file);
    }
    void Raw(const CString& text) { fputs(text, m_file); }

    void Heading();
    void LineScore();
    void BattingTable(int side);
    void ExtraBaseParagraph(const CPlayerArray& order, int kind);
    void NotesList(const CPlayerArray& order, int kind);
    void FieldingNotes(int side);
    void PitchingTable(int side);
    void Trailer();
    void GameNotes();

    int SeasonTotal(const CPlayer* p, int kind) const;

    CGame& m_game;
    FILE* m_file;
    bool m_post;
};

void CBoxScoreWriter::Write() {
    Heading();
    LineScore();
    for (int side = 0; side < 2; ++side) BattingTable(side);
    Line("~");
    Line("");
    Line("6  PITCHING :");
    for (int side = 0; side < 2; ++side) PitchingTable(side);
    Line("");
    Line("~");
    Line("");
    Trailer();
    GameNotes();
    Line("");
}

void CBoxScoreWriter::Heading() {
    Line("1   Game No. : " + IntToText(m_game.m_gameNumber) + ".");
    Line("1   " + m_game.DateText() + ": ");
    Line("1   " + City(m_game.m_teams[0]) + " at " + City(m_game.m_teams[1]));
    Line("");
    Line("~");
    Line("");
}

void CBoxScoreWriter::LineScore() {
    // Each inning takes its number and a blank, so from inning 10 on a column is three characters
    // wide; the score rows add one more blank there to stay under it.
    CString heading = "6                  ";
    for (int i = 1; i <= m_game.m_innings; ++i) heading += IntToText(i) + " ";
    Line(heading + "   R  H  E");
    for (int side = 0; side < 2; ++side) {
        CString line = "3  " + City(m_game.m_teams[side]);
        BoxScorePadRight(line, 19);
        for (int i = 1; i <= m_game.m_innings; ++i) {
            const int runs = m_game.m_inningRuns[i][side];
            // During the game the home team has no runs yet in an inning it
            // has not batted. A finished game the home team won without
            // batting in its last half shows "X" there; a leading home team
            // at bat mid-game shows its runs so far.
            const bool lastInning = side == 1 && i == m_game.m_innings;
            const bool homeNotBatted = lastInning && !m_game.m_gameOver && m_game.m_battingSide == 0;
            if (homeNotBatted)
                line += " ";
            else if (lastInning && m_game.m_gameOver && m_game.Leads(1) && runs == 0)
                line += "X";
            else
                line += IntToText(runs);
            line += " ";
            if (i >= 10) line += " ";
        }
        line += "  ";
        line += RightAligned(m_game.m_runs[side], 2) + " ";
        line += RightAligned(m_game.m_hits[side], 2) + " ";
        line += RightAligned(m_game.m_errors[side], 2) + " ";
        Line(line);
    }
    Line("");
    Line("~");
    Line("");
}

// Kinds of the notes: 0 doubles, 1 triples, 2 home runs, 3 RBI, 4 stolen
// bases, 5 caught stealing, 6 sacrifice hits, 7 sacrifice flies.
int GameCount(const CPlayer* p, int kind) {
    // These kind numbers also index the headings in ExtraBaseParagraph and NotesList and are
    // matched in SeasonTotal, so a new kind has to be added in step with them. An unknown kind
    // counts 0, which the lists treat as nothing to print.
    const CBattingLine& g = p->m_gameBatting;
    switch (kind) {
        case 0: return g.m_doubles;
        case 1: return g.m_triples;
        case 2: return g.m_homeRuns;
        case 3: return g.m_rbi;
        case 4: return g.m_stolenBases;
        case 5: return g.m_caughtStealing;
        case 6: return g.m_sacrificeHits;
        case 7: return g.m_sacrificeFlies;
        default: return 0;
    }
}

// The player's total of a kind: of the postseason line during the
// postseason, else of the season; both already hold this game.
int CBoxScoreWriter::SeasonTotal(const CPlayer* p, int kind) const {
    if (m_post) {
        const CBattingLine& t = p->m_postseasonBatting;
        switch (kind) {
            case 0: return t.m_doubles;
            case 1: return t.m_triples;
            case 2: return t.m_homeRuns;
            case 3: return t.m_rbi;
            case 4: return t.m_stolenBases;
            case 5: return t.m_caughtStealing;
            case 6: return t.m_sacrificeHits;
            case 7: return t.m_sacrificeFlies;
            default: return 0;
        }
    }
    const CSeasonBatting& s = p->m_seasonBatting;
    switch (kind) {
        case 0: return s.m_doubles;
        case 1: return s.m_triples;
        case 2: return s.m_homeRuns;
        case 3: return s.m_rbi;
        case 4: return s.m_stolenBases;
        case 5: return s.m_caughtStealing;
        case 6: return s.m_sacrificeHits;
        case 7: return s.m_sacrificeFlies;
        default: return 0;
    }
}

// Writes one side's batting rows straight from the spot history and adds up the totals on the way,
// then hands the same players, collected in order, to the note paragraphs. The row loop walks the
// history itself because it needs i, the place within the spot, to set later entries in by one
// blank.
void CBoxScoreWriter::BattingTable(int side) {
    CString heading = "6  " + City(m_game.m_teams[side]);
    BoxScorePadRight(heading, 20);
    Line(heading + "  AB  R  H BI BB  K   AVG");

    CPlayerArray order;
    CollectBattingOrder(m_game, side, order);
    int totals[6] = {};
    for (int spot = 0; spot < 9; ++spot) {
        for (int i = 0; i < m_game.m_spotHistory[side][spot].GetSize(); ++i) {
            const CPlayer* p = m_game.m_spotHistory[side][spot][i];
            if (!p) continue;
            CString line = LinkTarget(p) + "  ";
            if (i > 0) line += " ";
            line += ShortName(p) + kLink + " ";
            // Each position adds its own comma and the cut below drops the last one; with no
            // position played, the cut takes the blank after the name.
            for (uint16_t position : p->m_positionsPlayed)
                if (position != 0) line += PositionAbbrev(position) + ",";
            line = line.Left(line.GetLength() - 1);
            BoxScorePadRight(line, 34);
            const CBattingLine& g = p->m_gameBatting;
            // The order must follow the AB R H BI BB K heading, and totals adds up by the same
            // index.
            const int counts[6] = {g.m_atBats, g.m_runs, g.m_hits, g.m_rbi, g.m_walks, g.m_strikeouts};
            for (int c = 0; c < 6; ++c) {
                line += IntToText(counts[c]) + "  ";
                totals[c] += counts[c];
            }
            line += FormatFixed(m_post ? p->m_postseasonBatting.m_average : p->m_seasonBatting.m_average, 3);
            Line(line);
        }
    }
    Line("");
    CString totalLine = "  Totals:";
    BoxScorePadRight(totalLine, 21);
    for (int total : totals) totalLine += RightAligned(total, 2) + " ";
    Line(totalLine);
    Line("");
    Line("6  BATTING : ");
    for (int kind = 0; kind < 3; ++kind) ExtraBaseParagraph(order, kind);
    for (int kind = 3; kind < 8; ++kind) NotesList(order, kind);
    FieldingNotes(side);
    Line("");
    Line("");
    order.RemoveAll();
}

// Builds a note for each player with hits of this kind, lets AddBoxScoreNote wrap the notes into
// lines, then writes the lines. Two doubles by a player with 14 on the season read: J. Smith 2
// (14, 3rd inning off Jones, 1 on, 2 out, 7th inning off Jones, 0 on, 1 out.)
void CBoxScoreWriter::ExtraBaseParagraph(const CPlayerArray& order, int kind) {
    static const char* const kHeadings[3] = {"6   Doubles : ", "6   Triples : ", "6   Homeruns : "};
    static const int kTables[3] = {CPlayer::EXTRA_BASE_DOUBLES, CPlayer::EXTRA_BASE_TRIPLES,
                                   CPlayer::EXTRA_BASE_HOME_RUNS};
    // Anything left from an earlier use is dropped first, or it would print under this heading.
    g_boxScoreNotes.DeleteAll();
    delete g_boxScoreNoteLine;
    g_boxScoreNoteLine = nullptr;
    bool any = false;
    for (int n = 0; n < order.GetSize(); ++n) {
        const CPlayer* p = order[n];
        const int count = GameCount(p, kind);
        if (count <= 0) continue;
        if (!any) Line(kHeadings[kind]);
        any = true;
        CString note = ShortName(p);
        if (count >= 2) note += " " + IntToText(count);
        note += " (" + IntToText(SeasonTotal(p, kind)) + ",";
        // The hits recorded for him, in order: at most five, and none that the
        // play left unrecorded (an entry without its inning).
        for (int e = 0; e < count && e < CPlayer::EXTRA_BASE_EVENTS; ++e) {
            const CExtraBaseHitEvent& event = p->m_gameExtraBaseHits[kTables[kind]][e];
            if (event.m_inning <= 0) break;
            CString pitcher;
            // Pitcher ids count from 1, so id 1 is entry 0 of g_allPlayers. An id out of range or
            // an empty entry leaves the name blank.
            if (event.m_pitcherId >= 1 && event.m_pitcherId <= g_allPlayers.GetSize() && g_allPlayers[event.m_pitcherId - 1])
                pitcher = g_allPlayers[event.m_pitcherId - 1]->LastName();
            note += " " + InningName(event.m_inning) + " off " + pitcher + ", " + IntToText(event.m_runnersOn) +
                    " on, " + IntToText(event.m_outs) + " out,";
        }
        // Takes off the comma after the last hit; with no recorded hits it takes the one after the
        // total, giving (14.).
        note = note.Left(note.GetLength() - 1) + ".)" + " ";
        AddBoxScoreNote(note);
    }
    // The stored lines already end in a newline, so they go out through Raw; the open line below
    // has none and goes through Line.
    for (int i = 0; i < g_boxScoreNotes.GetSize(); ++i)
        Raw(static_cast<CBoxScoreNoteLine*>(g_boxScoreNotes.GetAt(i))->m_text);
    g_boxScoreNotes.DeleteAll();
    if (g_boxScoreNoteLine) {
        Line(*g_boxScoreNoteLine);
        delete g_boxScoreNoteLine;
        g_boxScoreNoteLine = nullptr;
    }
    if (kind == 2 || !any) Line("");
}

// Writes the open line of a notes list with its last comma made a blank.
void CloseListLine(CString& line) { line.SetAt(line.GetLength() - 1, ' '); }

// Gathers the players into running lines. An entry is the name, the game count when it is 2 or
// more, and the running total in brackets, so a player's single steal that makes 12 reads J. Smith
// (12) and a comma.
void CBoxScoreWriter::NotesList(const CPlayerArray& order, int kind) {
    static const char* const kHeadings[8] = {nullptr, nullptr, nullptr, "6   Runs Batted In : ",
                                             "6   Stolen Bases : ", "6   Caught Stealing : ",
                                             "6   Sacrifice Hits: ", "6   Sacrifice Flies: "};
    CString line;
    bool any = false;
    bool open = false;
    for (int n = 0; n < order.GetSize(); ++n) {
        const CPlayer* p = order[n];
        const int count = GameCount(p, kind);
        if (count <= 0) continue;
        if (!any) {
            Line(kHeadings[kind]);
            line = kNoteLineStart;
            any = true;
        }
        line += " " + ShortName(p);
        if (count >= 2) line += " " + IntToText(count) + " ";
        line += " (" + IntToText(SeasonTotal(p, kind)) + "),";
        open = true;
        // The length is tested after a whole entry is added, so an entry is never split and a line
        // may pass 70 characters.
        if (line.GetLength() > 70) {
            CloseListLine(line);
            Line(line);
            line = kNoteLineStart;
            open = false;
        }
    }
    // open is false when the last entry has just filled a line, which keeps a bare line start from
    // being written.
    if (any && open) {
        CloseListLine(line);
        Line(line);
        Line("");
    }
}

// Goes through the team's m_roster, not the batting order, so a fielder who never had a spot in
// the order is found too. That list must hold the players of this game when the box score is
// written.
void CBoxScoreWriter::FieldingNotes(int side) {
    CTeam* team = m_game.m_teams[side];
    if (!team) return;
    CString line;
    bool any = false;
    bool open = false;
    for (int n = 0; n < team->m_roster.GetSize(); ++n) {
        const CPlayer* p = team->m_roster[n];
        if (!p || p->m_gameErrors <= 0) continue;
        if (!any) {
            Line("");
            Line("6  FIELDING:");
            Line("6   Errors: ");
            line = kNoteLineStart;
            any = true;
        }
        line += " " + ShortName(p);
        if (p->m_gameErrors >= 2) line += " " + IntToText(p->m_gameErrors) + " ";
        // The season's errors are summed over positions 1 to 9: 3 at one position and 2 at another
        // print as (5). In the postseason no total is shown.
        if (!m_post) {
            int errors = 0;
            for (int position = 1; position <= 9; ++position) errors += p->m_seasonFielding[position].m_errors;
            line += " (" + IntToText(errors) + ")";
        }
        line += ",";
        open = true;
        if (line.GetLength() > 70) {
            CloseListLine(line);
            Line(line);
            line = kNoteLineStart;
            open = false;
        }
    }
    if (any && open) {
        CloseListLine(line);
        Line(line);
        Line("");
    }
}

void CBoxScoreWriter::PitchingTable(int side) {
    Line("");
    CString heading = "6  " + City(m_game.m_teams[side]);
    BoxScorePadRight(heading, 20);
    Line(heading + " IP  H  R ER BB  K  PI  PS   ERA RECORD");
    for (int i = 0; i < m_game.m_pitchersUsed[side].GetSize(); ++i) {
        const CPlayer* p = m_game.m_pitchersUsed[side][i];
        if (!p) continue;
        // p is not null here, so a winner, loser or saver that is still null matches nobody.
        const bool winner = p == m_game.m_winningPitcher;
        const bool loser = p == m_game.m_losingPitcher;
        const bool saver = p == m_game.m_savePitcher;
        CString line = LinkTarget(p) + "  " + ShortName(p) + kLink;
        if (winner) line += " W";
        if (loser) line += " L";
        if (saver) line += " S";
        if (m_game.Leads(side) && p->m_inHoldSituation) line += " H";
        BoxScorePadRight(line, 31);
        const CPitchingLine& g = p->m_gamePitching;
        CString innings = IntToText(g.m_innings);
        // Full innings leave out the thirds, and a single digit gets two blanks so that 7 is as
        // wide as 6.1.
        if (g.m_thirds > 0) innings += "." + IntToText(g.m_thirds);
        if (innings.GetLength() == 1) innings = "  " + innings;
        line += innings + " ";
        const int counts[5] = {g.m_hits, g.m_runs, g.m_earnedRuns, g.m_walks, g.m_strikeouts};
        for (int count : counts) line += RightAligned(count, 2) + " ";
        line += RightAligned(p->m_pitchCount, 3) + " ";
        line += RightAligned(p->m_strikesThrown, 3) + " ";
        CString era = FormatFixed(m_post ? p->m_postseasonPitching.m_era : p->m_seasonPitching.m_era, 2);
        // Text that starts with the point gets its zero: .75 becomes 0.75, and one blank in front
        // then fills the five characters.
        if (!era.IsEmpty() && era.GetAt(0) == '.') era = "0" + era;
        while (era.GetLength() < 5) era = " " + era;
        line += era;
        const int wins = m_post ? p->m_postseasonPitching.m_wins : p->m_seasonPitching.m_wins;
        const int losses = m_post ? p->m_postseasonPitching.m_losses : p->m_seasonPitching.m_losses;
        const int saves = m_post ? p->m_postseasonPitching.m_saves : p->m_seasonPitching.m_saves;
        if (winner || loser) line += "  " + IntToText(wins) + "-" + IntToText(losses);
        if (saver) line += "  " + IntToText(saves) + " SV";
        Line(line);
    }
}

void CBoxScoreWriter::Trailer() {
    // Must run before m_durationMinutes is read. A game of 185 minutes then prints as 3:05, the
    // zero coming from the length test on rest.
    m_game.ComputeDuration();
    const int minutes = m_game.m_durationMinutes;
    CString rest = IntToText(minutes % 60);
    if (rest.GetLength() < 2) rest = "0" + rest;
    Line("1     Time : " + IntToText(minutes / 60) + ":" + rest);
    Line("1     Attendance : " + IntToText(m_game.m_attendance) + " (" +
         IntToText(m_game.m_park ? m_game.m_park->m_capacity : 0) + ")");
    Line("");
    Line("~");
    Line("");
    if (const CPlayer* star = m_game.m_playerOfTheGame) {
        const char* const stars = "5    ****************************************************";
        Line(stars);
        Line("5     PLAYER OF THE GAME : " + PlayerFullName(star) + " ! ");
        Line(stars);
        Line("");
    }
}

void CBoxScoreWriter::GameNotes() {
    // Game notes are kept the same way as the box score notes, finished lines in an array and one
    // open line, so either alone is enough to print the section.
    if (g_gameNotes.GetSize() == 0 && !g_gameNoteLine) return;
    Line("6  Game notes :");
    for (int i = 0; i < g_gameNotes.GetSize(); ++i) Raw(static_cast<CGameNoteLine*>(g_gameNotes.GetAt(i))->m_text);
    if (g_gameNoteLine) Line(*g_gameNoteLine);
    // The final box score takes the notes with it; one written while the game
    // goes on leaves them, so the final box score still carries every note.
    if (m_game.m_gameOver) ClearGameNotes();
}

}  // namespace

// Adds the text word by word to the open line, starting one if there is none, so several notes can
// share a line. The last line stays open in g_boxScoreNoteLine, and the caller has to write it and
// free it.
void AddBoxScoreNote(const CString& text) {
    const CString words = text + " ";
    if (!g_boxScoreNoteLine) g_boxScoreNoteLine = new CString(kNoteLineStart);
    for (int position = 0, n = 0;; ++n) {
        CString word = NextWord(words, position);
        if (n > 0 && word.IsEmpty()) break;
        // The length is checked before a word is added, so a line can pass 80 characters but no
        // word is split. The full line moves into the array and a new one begins.
        if (g_boxScoreNoteLine->GetLength() > 80) {
            *g_boxScoreNoteLine += "\n";
            g_boxScoreNotes.Add(new CBoxScoreNoteLine(*g_boxScoreNoteLine));
            *g_boxScoreNoteLine = kNoteLineStart;
        }
        *g_boxScoreNoteLine += word + " ";
        if (word.IsEmpty()) break;
    }
}

CString InningName(int inning) {
    if (inning <= 0) return CString();
    static const char* const kFirst[4] = {nullptr, "1st inning", "2nd inning", "3rd inning"};
    if (inning <= 3) return kFirst[inning];
    return IntToText(inning) + "th inning";
}

void BoxScorePadRight(CString& text, int width) {
    while (text.GetLength() < width) text += " ";
}

void CGame::WriteBoxScore(bool archive) {
    // Number 0 is the file for a game that is not archived, so each such game overwrites the one
    // before.
    const int number = archive ? m_gameNumber : 0;
    CString path = g_appFolder + g_leagueFolder + "\\BOX\\box" + IntToText(number) + ".txt";
    // Written over last season's box score of the same number; it goes with
    // the save of the game's day.
    NoteSideFile(path, true);
    FILE* file = FileOpenRewrite(path);
    if (!file) {
        // The day cannot be stored whole without it.
        SideFileWriteFailed(path);
        return;
    }
    CBoxScoreWriter(*this, file).Write();
    // The file has to be closed before the viewer below reads it.
    FileCloseRewrite(file);
    if (!m_simulating || m_simUntilPending) {
        // A game that is not counted is shown as number 0, the one used when archive is false; the
        // all-star game keeps its own number.
        bool shared = m_notCounted && m_gameNumber != ALL_STAR_GAME;
        RunBoxScoreViewer(shared ? 0 : m_gameNumber);
    }
}
