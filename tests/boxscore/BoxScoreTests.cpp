/*
 * Checks the text file a game writes as its box score, mostly against one ten-inning game. A
 * shared setup fills the players, batting spots, pitchers, inning runs and pending notes; the
 * first test compares the whole file with a text written by hand, and later tests alter a few
 * fields and look for the lines that should change. The notes live in globals outside the game, so
 * the order of adding, writing and clearing matters, and writing a finished game's score empties
 * them. Smaller tests cover note wrapping, inning names and padding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scorebook/BoxScore.h"
#include "tests/boxscore/ScorebookTestGame.h"

namespace {

// Batting line of a player: at-bats, runs, hits, RBI, walks, strikeouts.
void Bat(CPlayer* p, int ab, int r, int h, int rbi, int bb, int k, double average) {
    // The six counts go to the game line but the average goes to the season line, because the box
    // score prints both in one row.
    p->m_gameBatting.m_atBats = ab;
    p->m_gameBatting.m_runs = r;
    p->m_gameBatting.m_hits = h;
    p->m_gameBatting.m_rbi = rbi;
    p->m_gameBatting.m_walks = bb;
    p->m_gameBatting.m_strikeouts = k;
    p->m_seasonBatting.m_average = average;
}

// Pitching line of a player. Innings are split into whole innings and thirds: 2 and 2 print as
// 2.2, while 9 and 0 print as plain 9. The pitch counts sit on the player itself and the ERA on
// the season line.
void Pitch(CPlayer* p, int innings, int thirds, int h, int r, int er, int bb, int k, int pitches, int strikes,
           double era) {
    CPitchingLine& g = p->m_gamePitching;
    g.m_innings = innings;
    g.m_thirds = thirds;
    g.m_hits = h;
    g.m_runs = r;
    g.m_earnedRuns = er;
    g.m_walks = bb;
    g.m_strikeouts = k;
    p->m_pitchCount = pitches;
    p->m_strikesThrown = strikes;
    p->m_seasonPitching.m_era = era;
}

// Fills entry n, counted from 0, for one kind of extra-base hit. The entry keeps the pitcher's id
// and not a pointer, so the name in the box score has to be found through that id. How many such
// hits there were is a separate field that the caller sets.
void ExtraBaseHit(CPlayer* p, int table, int n, const CPlayer* pitcher, int inning, int runnersOn, int outs) {
    CExtraBaseHitEvent& e = p->m_gameExtraBaseHits[table][n];
    e.m_pitcherId = pitcher->m_id;
    e.m_inning = inning;
    e.m_runnersOn = runnersOn;
    e.m_outs = outs;
}

// The ten-inning game of the golden box score: Avon 3 at Bristol 4.
struct ExtraInningGame {
    explicit ExtraInningGame(CScorebookTestGame& t) {
        CGame& game = t.Game();
        g_league->m_month = 7;
        g_league->m_dayOfMonth = 4;
        g_league->m_year = 2001;
        // Players are made in number order, so player n is later found at g_allPlayers[n - 1]:
        // Adams at 0, Dunn at 3, Jones at 9. Changing the order would break the tests that look
        // them up that way.
        CPlayer* adams = t.Player(1, "Al", "Adams");
        CPlayer* baker = t.Player(2, "Bo", "Baker");
        CPlayer* cole = t.Player(3, "Cy", "Cole");
        CPlayer* dunn = t.Player(4, "Dee", "Dunn");
        CPlayer* evans = t.Player(5, "Ed", "Evans");
        CPlayer* ford = t.Player(6, "Fay", "Ford");
        CPlayer* green = t.Player(7, "Gus", "Green");
        CPlayer* hart = t.Player(8, "Hal", "Hart");
        irwin = t.Player(9, "Ike", "Irwin");
        CPlayer* jones = t.Player(10, "Jo", "Jones");
        CPlayer* king = t.Player(11, "Kim", "King");

        CPlayer* away[] = {adams, baker, cole, dunn, evans, ford};
        for (CPlayer* p : away) game.m_teams[0]->m_roster.Add(p);
        CPlayer* home[] = {green, hart, irwin, jones, king};
        for (CPlayer* p : home) game.m_teams[1]->m_roster.Add(p);

        game.m_spotHistory[0][0].Add(adams);
        game.m_spotHistory[0][1].Add(baker);
        // Baker and Cole share a spot. The later entry is the substitute, whose name is printed
        // one column further in.
        game.m_spotHistory[0][1].Add(cole);
        game.m_spotHistory[0][2].Add(dunn);
        game.m_spotHistory[1][0].Add(green);
        game.m_spotHistory[1][1].Add(hart);
        game.m_spotHistory[1][2].Add(irwin);
        // Pitchers go in a list of their own, in the order their rows print. They hold no batting
        // spot here, so they get a pitching row but no batting row.
        game.m_pitchersUsed[0].Add(evans);
        game.m_pitchersUsed[0].Add(ford);
        game.m_pitchersUsed[1].Add(jones);
        game.m_pitchersUsed[1].Add(king);

        // Positions are codes kept in the order played: 8 prints as CF, 11 as PH, and Irwin's 2
        // followed by 3 as "C ,1B".
        adams->m_positionsPlayed[0] = 8;
        baker->m_positionsPlayed[0] = 4;
        cole->m_positionsPlayed[0] = 11;
        dunn->m_positionsPlayed[0] = 3;
        green->m_positionsPlayed[0] = 6;
        hart->m_positionsPlayed[0] = 7;
        irwin->m_positionsPlayed[0] = 2;
        irwin->m_positionsPlayed[1] = 3;

        Bat(adams, 5, 1, 2, 0, 0, 1, 0.375);
        Bat(baker, 4, 1, 1, 2, 1, 0, 0.25);
        Bat(cole, 1, 0, 0, 0, 0, 1, 0.0);
        // An average of 1.0 keeps its digit before the point and prints as 1.000, one character
        // longer than a value such as .375.
        Bat(dunn, 4, 1, 3, 1, 0, 0, 1.0);
        Bat(green, 5, 2, 3, 1, 0, 0, 0.625);
        Bat(hart, 4, 1, 2, 2, 1, 1, 0.5);
        Bat(irwin, 4, 1, 3, 1, 0, 0, 0.125);

        adams->m_gameBatting.m_doubles = 1;
        adams->m_seasonBatting.m_doubles = 12;
        // Entry 0 holds inning 4, one runner on and no outs. With the season total set above it
        // prints as "(12, 4th inning off Jones, 1 on, 0 out.)".
        ExtraBaseHit(adams, CPlayer::EXTRA_BASE_DOUBLES, 0, jones, 4, 1, 0);
        adams->m_gameBatting.m_caughtStealing = 1;
        adams->m_seasonBatting.m_caughtStealing = 2;
        baker->m_gameBatting.m_homeRuns = 1;
        baker->m_seasonBatting.m_homeRuns = 7;
        ExtraBaseHit(baker, CPlayer::EXTRA_BASE_HOME_RUNS, 0, jones, 4, 1, 0);
        // A game count above one is printed before the season total: Baker's two runs batted in
        // give "2  (30)", Dunn's single one just "(41)".
        baker->m_seasonBatting.m_rbi = 30;
        dunn->m_seasonBatting.m_rbi = 41;
        dunn->m_gameBatting.m_sacrificeFlies = 1;
        dunn->m_seasonBatting.m_sacrificeFlies = 3;
        dunn->m_gameErrors = 1;
        // The season's errors are added up over the positions: 3 at index 3 and 1 at index 9 print
        // as (4).
        dunn->m_seasonFielding[3].m_errors = 3;
        dunn->m_seasonFielding[9].m_errors = 1;

        // Two doubles need entries 0 and 1. The count, the season total and both hits go into one
        // note, which makes it long enough to wrap in the expected text.
        green->m_gameBatting.m_doubles = 2;
        green->m_seasonBatting.m_doubles = 15;
        ExtraBaseHit(green, CPlayer::EXTRA_BASE_DOUBLES, 0, evans, 3, 1, 2);
        ExtraBaseHit(green, CPlayer::EXTRA_BASE_DOUBLES, 1, evans, 6, 0, 0);
        green->m_gameBatting.m_stolenBases = 1;
        green->m_seasonBatting.m_stolenBases = 9;
        green->m_seasonBatting.m_rbi = 22;
        hart->m_gameBatting.m_triples = 1;
        hart->m_seasonBatting.m_triples = 3;
        ExtraBaseHit(hart, CPlayer::EXTRA_BASE_TRIPLES, 0, ford, 9, 1, 1);
        hart->m_seasonBatting.m_rbi = 45;
        irwin->m_gameBatting.m_homeRuns = 1;
        irwin->m_seasonBatting.m_homeRuns = 20;
        ExtraBaseHit(irwin, CPlayer::EXTRA_BASE_HOME_RUNS, 0, ford, 10, 0, 1);
        irwin->m_seasonBatting.m_rbi = 60;

        Pitch(evans, 7, 0, 6, 2, 2, 2, 5, 102, 64, 3.5);
        Pitch(ford, 2, 2, 4, 2, 1, 0, 3, 34, 22, 0.75);
        // The winner's and the loser's rows end with a record, here 2-3. Evans and Jones have no
        // decision, so their rows end at the ERA.
        ford->m_seasonPitching.m_wins = 2;
        ford->m_seasonPitching.m_losses = 3;
        Pitch(jones, 9, 0, 5, 3, 3, 1, 7, 85, 55, 4.25);
        Pitch(king, 1, 0, 1, 0, 0, 0, 1, 17, 11, 2.25);
        king->m_seasonPitching.m_wins = 5;
        king->m_seasonPitching.m_losses = 1;

        game.m_innings = 10;
        const int awayRuns[10] = {1, 0, 0, 2, 0, 0, 0, 0, 0, 0};
        const int homeRuns[10] = {0, 0, 1, 0, 0, 1, 0, 0, 1, 1};
        // Innings are stored from index 1, hence the shift by one. Side 0 is the away team and
        // side 1 the home team.
        for (int i = 0; i < 10; ++i) {
            game.m_inningRuns[i + 1][0] = awayRuns[i];
            game.m_inningRuns[i + 1][1] = homeRuns[i];
        }
        // The totals are stored apart from the innings and have to agree with them by hand: 1 + 2
        // makes 3 for the away side, and four single runs make 4 for the home side.
        game.m_runs[0] = 3;
        game.m_runs[1] = 4;
        game.m_hits[0] = 6;
        game.m_hits[1] = 8;
        game.m_errors[0] = 1;
        game.m_errors[1] = 0;
        game.m_winningPitcher = king;
        game.m_losingPitcher = ford;
        game.m_savePitcher = nullptr;
        game.m_playerOfTheGame = irwin;
        game.m_attendance = 31250;
        game.m_park->m_capacity = 40000;

        // Notes are global, so whatever an earlier test left is dropped first. The two notes then
        // cover both forms: a completed line in the list, and the open line to which later notes
        // are still appended.
        ClearGameNotes();
        g_gameNotes.Add(new CGameNoteLine("1       Ike Irwin set a career high for hits in a game ! \n"));
        g_gameNoteLine = new CString("1       Gus Green stole a base. ");
    }
    CPlayer* irwin;
};

// Written by hand from the layout of the box score.
const char* const kGoldenBoxScore =
    "1   Game No. : 7.\n"
    "1   7/4/2001: \n"
    "1   Avon at Bristol\n"
    "\n"
    "~\n"
    "\n"
    "6                  1 2 3 4 5 6 7 8 9 10    R  H  E\n"
    "3  Avon            1 0 0 2 0 0 0 0 0 0     3  6  1 \n"
    "3  Bristol         0 0 1 0 0 1 0 0 1 1     4  8  0 \n"
    "\n"
    "~\n"
    "\n"
    "6  Avon               AB  R  H BI BB  K   AVG\n"
    "\xA7" "1.htm    $  A. Adams\xA7 CF         5  1  2  0  0  1  .375\n"
    "\xA7" "2.htm    $  B. Baker\xA7 2B         4  1  1  2  1  0  .250\n"
    "\xA7" "3.htm    $   C. Cole\xA7 PH         1  0  0  0  0  1  .000\n"
    "\xA7" "4.htm    $  D. Dunn\xA7 1B          4  1  3  1  0  0  1.000\n"
    "\n"
    "  Totals:            14  3  6  3  1  2 \n"
    "\n"
    "6  BATTING : \n"
    "6   Doubles : \n"
    "1       A. Adams (12, 4th inning off Jones, 1 on, 0 out.) \n"
    "\n"
    "6   Homeruns : \n"
    "1       B. Baker (7, 4th inning off Jones, 1 on, 0 out.) \n"
    "\n"
    "6   Runs Batted In : \n"
    "1        B. Baker 2  (30), D. Dunn (41) \n"
    "\n"
    "6   Caught Stealing : \n"
    "1        A. Adams (2) \n"
    "\n"
    "6   Sacrifice Flies: \n"
    "1        D. Dunn (3) \n"
    "\n"
    "\n"
    "6  FIELDING:\n"
    "6   Errors: \n"
    "1        D. Dunn (4) \n"
    "\n"
    "\n"
    "\n"
    "6  Bristol            AB  R  H BI BB  K   AVG\n"
    "\xA7" "7.htm    $  G. Green\xA7 SS         5  2  3  1  0  0  .625\n"
    "\xA7" "8.htm    $  H. Hart\xA7 LF          4  1  2  2  1  1  .500\n"
    "\xA7" "9.htm    $  I. Irwin\xA7 C ,1B      4  1  3  1  0  0  .125\n"
    "\n"
    "  Totals:            13  4  8  4  1  1 \n"
    "\n"
    "6  BATTING : \n"
    "6   Doubles : \n"
    "1       G. Green 2 (15, 3rd inning off Evans, 1 on, 2 out, 6th inning off Evans, \n"
    "1       0 on, 0 out.) \n"
    "6   Triples : \n"
    "1       H. Hart (3, 9th inning off Ford, 1 on, 1 out.) \n"
    "6   Homeruns : \n"
    "1       I. Irwin (20, 10th inning off Ford, 0 on, 1 out.) \n"
    "\n"
    "6   Runs Batted In : \n"
    "1        G. Green (22), H. Hart 2  (45), I. Irwin (60) \n"
    "\n"
    "6   Stolen Bases : \n"
    "1        G. Green (9) \n"
    "\n"
    "\n"
    "\n"
    "~\n"
    "\n"
    "6  PITCHING :\n"
    "\n"
    "6  Avon              IP  H  R ER BB  K  PI  PS   ERA RECORD\n"
    "\xA7" "5.htm    $  E. Evans\xA7           7  6  2  2  2  5 102  64  3.50\n"
    "\xA7" "6.htm    $  F. Ford\xA7 L        2.2  4  2  1  0  3  34  22  0.75  2-3\n"
    "\n"
    "6  Bristol           IP  H  R ER BB  K  PI  PS   ERA RECORD\n"
    "\xA7" "10.htm   $  J. Jones\xA7           9  5  3  3  1  7  85  55  4.25\n"
    "\xA7" "11.htm   $  K. King\xA7 W          1  1  0  0  0  1  17  11  2.25  5-1\n"
    "\n"
    "~\n"
    "\n"
    "1     Time : 2:38\n"
    "1     Attendance : 31250 (40000)\n"
    "\n"
    "~\n"
    "\n"
    "5    ****************************************************\n"
    "5     PLAYER OF THE GAME : Ike Irwin ! \n"
    "5    ****************************************************\n"
    "\n"
    "6  Game notes :\n"
    "1       Ike Irwin set a career high for hits in a game ! \n"
    "1       Gus Green stole a base. \n"
    "\n";

}  // namespace

TEST(BoxScore, ExtraInningGameMatchesTheLayoutByteForByte) {
    CScorebookTestGame t(7);
    ExtraInningGame setup(t);
    t.Game().m_gameOver = 1;
    // The argument picks the file: true writes the game's own number, here box7.txt, and false
    // writes the shared box0.txt. Since m_gameOver is already set, this write counts as the final
    // one.
    t.Game().WriteBoxScore(true);
    EXPECT_EQ(t.LeagueFile("box\\box7.txt"), kGoldenBoxScore);
    // The final box score took the notes with it.
    EXPECT_EQ(g_gameNotes.GetSize(), 0);
    EXPECT_EQ(g_gameNoteLine, nullptr);
    // The second list and line hold text while it is being wrapped for the file. They must be
    // empty too, or this game's text would run on into the next box score.
    EXPECT_EQ(g_boxScoreNotes.GetSize(), 0);
    EXPECT_EQ(g_boxScoreNoteLine, nullptr);
}

TEST(BoxScore, MidGameBoxScoreLeavesTheNotesForTheFinalOne) {
    CScorebookTestGame t(7);
    ExtraInningGame setup(t);
    t.Game().m_gameOver = 0;
    t.Game().WriteBoxScore(true);
    EXPECT_EQ(g_gameNotes.GetSize(), 1);
    ASSERT_NE(g_gameNoteLine, nullptr);
    // The open line survived the first write, so this text joins it directly after "Gus Green
    // stole a base. ".
    AddGameNote("Later note.");
    t.Game().m_gameOver = 1;
    t.Game().WriteBoxScore(true);
    std::string text = t.LeagueFile("box\\box7.txt");
    EXPECT_NE(text.find("1       Ike Irwin set a career high for hits in a game ! \n"), std::string::npos);
    EXPECT_NE(text.find("Gus Green stole a base. Later note."), std::string::npos);
    EXPECT_EQ(g_gameNotes.GetSize(), 0);
}

TEST(BoxScore, UncountedGameWritesTheSharedCopyAndAMissingFolderWritesNothing) {
    CScorebookTestGame t(7);
    ExtraInningGame setup(t);
    t.Game().WriteBoxScore(false);
    std::string shared = t.LeagueFile("box\\box0.txt");
    // A search from the back limited to position 0 can match only at the very start. The shared
    // copy still names game 7 although its file is numbered 0.
    EXPECT_EQ(shared.rfind("1   Game No. : 7.\n", 0), 0u);
    EXPECT_EQ(t.LeagueFile("box\\box7.txt"), "<missing>");

    // The folder name is a global, so it is put back right after the write. The earlier write made
    // just box0.txt, so a box7.txt found afterwards could come only from this call.
    CString saved = g_leagueFolder;
    g_leagueFolder = "NOSUCHLEAGUE";
    t.Game().WriteBoxScore(true);
    g_leagueFolder = saved;
    EXPECT_EQ(t.LeagueFile("box\\box7.txt"), "<missing>");
}

TEST(BoxScore, HomeTeamAheadShowsXForTheLastInningWithoutRuns) {
    CScorebookTestGame t(8);
    ExtraInningGame setup(t);
    CGame& game = t.Game();
    game.m_gameOver = 1;
    // The game is cut to nine innings, so index 9 becomes the last one, and a home side that leads
    // without runs there gets the X. The setup's run in the tenth is cleared as well, and the new
    // total is 1 + 1 + 12 = 14.
    game.m_innings = 9;
    game.m_inningRuns[10][1] = 0;
    game.m_inningRuns[9][1] = 0;
    game.m_inningRuns[8][1] = 12;
    game.m_runs[1] = 14;
    game.WriteBoxScore(true);
    std::string text = t.LeagueFile("box\\box8.txt");
    EXPECT_NE(text.find("6                  1 2 3 4 5 6 7 8 9    R  H  E\n"), std::string::npos);
    // The 12 takes two columns, so the X stands one column to the right of its heading.
    EXPECT_NE(text.find("3  Bristol         0 0 1 0 0 1 0 12 X   14  8  0 \n"), std::string::npos) << text;
}

// A box score looked at in the top of an inning shows no runs for the home
// team in it yet; from the bottom half on they are its runs, 0 included,
// even when the home team leads: "X" belongs only to a finished game.
TEST(BoxScore, MidGameHomeTeamShowsNothingForTheHalfItHasNotBatted) {
    CScorebookTestGame t(9);
    ExtraInningGame setup(t);
    CGame& game = t.Game();
    game.m_gameOver = 0;
    game.m_innings = 1;
    game.m_inningRuns[1][1] = 0;
    struct Case {
        int battingSide, awayRuns, homeRuns;
        char shown;
    };
    const Case cases[] = {
        {0, 2, 0, ' '},  // top of the first, the home team not yet up
        {1, 2, 0, '0'},  // bottom, trailing
        {1, 0, 0, '0'},  // bottom, tied
        {0, 0, 3, ' '},  // top half, leading from earlier innings, not yet up
        {1, 0, 3, '0'},  // bottom, leading with no runs in this inning yet
    };
    for (const Case& c : cases) {
        // The away runs go into both the inning and the total, the home runs into the total alone.
        // A home total of 3 beside a 0 for this inning thus stands for runs scored earlier.
        game.m_inningRuns[1][0] = c.awayRuns;
        game.m_runs[0] = c.awayRuns;
        game.m_runs[1] = c.homeRuns;
        game.m_battingSide = c.battingSide;
        game.WriteBoxScore(true);
        const std::string text = t.LeagueFile("box\\box9.txt");
        const size_t line = text.find("3  Bristol");
        // The first inning's figure stands 19 characters into the row: the leading 3 and two
        // blanks, the seven letters of Bristol and nine blanks. A missing row gives '?', which no
        // case expects, so the check fails instead of reading out of range.
        const char shown = line == std::string::npos ? '?' : text[line + 19];
        EXPECT_EQ(shown, c.shown) << "batting side " << c.battingSide << ", " << c.awayRuns << "-" << c.homeRuns;
    }
}

TEST(BoxScore, NotesWrapAfterEightyCharactersAndStopAtTwoBlanks) {
    struct Case {
        const char* note;
        std::vector<std::string> lines;  // completed lines (counted), then the open line
    };
    // A line opens with a 1 and seven blanks, and a blank follows each word, so even the empty
    // note adds one. Two blanks in a row end the note, which is why "(15," is lost. Words go in
    // whole until the line is longer than 80 characters: in the last case the prefix and the words
    // up to f make 8 + 66 = 74, the g word brings it to 83, and hh opens the next line.
    const Case cases[] = {
        {"a b ", {"1       a b "}},
        {"", {"1        "}},
        {"J.  (15,", {"1       J. "}},
        {"aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee ffffffffff gggggggg hh ii",
         {"1       aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee ffffffffff gggggggg \n",
          "1       hh ii "}},
    };
    for (const Case& c : cases) {
        // The cases share the global notes, so each starts with an empty list and no open line.
        // The pointer is cleared after the delete, because the next note would otherwise be
        // appended to freed memory.
        g_boxScoreNotes.DeleteAll();
        delete g_boxScoreNoteLine;
        g_boxScoreNoteLine = nullptr;
        AddBoxScoreNote(c.note);
        ASSERT_NE(g_boxScoreNoteLine, nullptr) << c.note;
        // The open line is not in the list yet, so one is added to the number of completed lines.
        EXPECT_EQ(static_cast<size_t>(g_boxScoreNotes.GetSize()) + 1, c.lines.size()) << c.note;
        EXPECT_EQ(std::string(*g_boxScoreNoteLine), c.lines.back()) << c.note;
    }
    g_boxScoreNotes.DeleteAll();
    delete g_boxScoreNoteLine;
    g_boxScoreNoteLine = nullptr;
}

TEST(BoxScore, InningNamesAndPadding) {
    // Zero and below give an empty name. The ending goes by the whole number and not by its last
    // digit, so 21 and 22 take th just as 4 and 11 do.
    const std::pair<int, const char*> names[] = {{0, ""}, {-2, ""}, {1, "1st inning"}, {2, "2nd inning"},
                                                 {3, "3rd inning"}, {4, "4th inning"}, {11, "11th inning"},
                                                 {21, "21th inning"}, {22, "22th inning"}};
    for (const auto& [inning, text] : names) EXPECT_STREQ(InningName(inning), text) << inning;
    CString text = "abc";
    BoxScorePadRight(text, 6);
    EXPECT_STREQ(text, "abc   ");
    // The text is already six characters long, so a width of 2 changes nothing: padding lengthens
    // a text but does not cut it.
    BoxScorePadRight(text, 2);
    EXPECT_STREQ(text, "abc   ");
}

TEST(BoxScore, PostseasonTakesThePostseasonLinesAndListsErrorsWithoutTotals) {
    CScorebookTestGame t(9);
    ExtraInningGame setup(t);
    CGame& game = t.Game();
    // While this is set, the figures beside the game's own come from the postseason lines. Dunn's
    // average prints as .500 and not as the 1.000 of his season line, and King's ERA, left unset
    // there, as 0.00.
    g_league->m_inPostseason = 1;
    CPlayer* adams = g_allPlayers[0];
    CPlayer* dunn = g_allPlayers[3];
    CPlayer* jones = g_allPlayers[9];
    CPlayer* king = g_allPlayers[10];
    adams->m_postseasonBatting.m_doubles = 1;
    dunn->m_postseasonBatting.m_average = 0.5;
    jones->m_postseasonPitching.m_era = 1.5;
    jones->m_postseasonPitching.m_saves = 3;
    king->m_postseasonPitching.m_wins = 1;
    // A hold is marked independently of the decision, so King, who is also the winner, gets both
    // marks: "W H". Jones as the save pitcher gets an S, and his record column shows his saves, "3
    // SV".
    king->m_inHoldSituation = 1;
    game.m_savePitcher = jones;
    game.m_gameOver = 1;
    game.WriteBoxScore(true);
    g_league->m_inPostseason = 0;
    const std::string text = t.LeagueFile("box\\box9.txt");
    // Dunn's entry under the errors has no bracketed total, although the setup gave him season
    // errors at two positions.
    const char* const expected[] = {
        "\xA7" "4.htm    $  D. Dunn\xA7 1B          4  1  3  1  0  0  .500\n",
        "1       A. Adams (1, 4th inning off Jones, 1 on, 0 out.) \n",
        "6   Errors: \n1        D. Dunn \n\n",
        "\xA7" "10.htm   $  J. Jones\xA7 S         9  5  3  3  1  7  85  55  1.50  3 SV\n",
        "\xA7" "11.htm   $  K. King\xA7 W H        1  1  0  0  0  1  17  11  0.00  1-0\n",
    };
    for (const char* line : expected) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
}

TEST(BoxScore, SixDoublesListFiveUnrecordedNoneAndAGameWithoutStarOrNotesEndsAfterTheRule) {
    CScorebookTestGame t(10);
    ExtraInningGame setup(t);
    CGame& game = t.Game();
    CPlayer* adams = g_allPlayers[0];
    CPlayer* jones = g_allPlayers[9];
    // Six doubles are counted but five entries are filled below, so the text says 6 while the
    // details stop with the 5th inning.
    adams->m_gameBatting.m_doubles = 6;
    adams->m_seasonBatting.m_doubles = 20;
    // Entries 0 to 4 get innings 1 to 5, which also replaces the 4th-inning double that the setup
    // put in entry 0.
    for (int n = 0; n < 5; ++n) ExtraBaseHit(adams, CPlayer::EXTRA_BASE_DOUBLES, n, jones, n + 1, 0, 0);
    // A double the play did not record is counted without an entry.
    CPlayer* cole = g_allPlayers[2];
    cole->m_gameBatting.m_doubles = 1;
    cole->m_seasonBatting.m_doubles = 4;
    game.m_playerOfTheGame = nullptr;
    ClearGameNotes();
    game.WriteBoxScore(true);
    const std::string text = t.LeagueFile("box\\box10.txt");
    // The wrapping limit shows in the second line: it is exactly 80 characters long after its last
    // 0, which still lets "on," in, and it closes at 84. Cole has no entry to list, so his bracket
    // ends right after the season total, as "(4.)".
    EXPECT_NE(text.find("6   Doubles : \n"
                        "1       A. Adams 6 (20, 1st inning off Jones, 0 on, 0 out, 2nd inning off Jones, \n"
                        "1       0 on, 0 out, 3rd inning off Jones, 0 on, 0 out, 4th inning off Jones, 0 on, \n"
                        "1       0 out, 5th inning off Jones, 0 on, 0 out.) C. Cole (4.) \n"
                        "\n"
                        "6   Homeruns : \n"),
              std::string::npos)
        << text;
    const std::string tail = "1     Attendance : 31250 (40000)\n\n~\n\n\n";
    // The subtraction below is unsigned: a text shorter than the tail would give a huge start
    // position and make substr throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}
