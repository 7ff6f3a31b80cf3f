/*
 * Feeds play codes to a game and compares the text file it writes with lines set down by hand. A
 * code carries a play type and a few digits; the names, zones, fielders and score come from fields
 * of the game, so each test sets those first and then calls EmitPlayEvent. The file is read back
 * through LogText after the last event. One test scripts a short game with its headings, one turns
 * the log off, one runs a table of single codes, and the last checks the direction and position
 * words directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "narration/PlayEvents.h"
#include "scorebook/GameLog.h"
#include "tests/boxscore/ScorebookTestGame.h"

namespace {

// Spots count from 0 here. The order entry holds an id and a position, so the player himself is
// put on the roster as well. The cast is there because the roster takes pointers to players that
// may be changed.
void SetOrder(CTeam* team, int spot, const CPlayer* p, int position) {
    team->m_battingOrder[spot].m_playerId = p->m_id;
    team->m_battingOrder[spot].m_position = static_cast<uint8_t>(position);
    team->m_roster.Add(const_cast<CPlayer*>(p));
}

// The spot is stored for the side now at bat, so m_battingSide must be right before the call.
// Clearing m_logHeaderWritten brings out the batter's heading, such as "5  CF Al Adams :", ahead
// of his next line.
void NewBatter(CGame& game, CPlayer* batter, int spot) {
    game.m_batter = batter;
    game.m_battingSpot[game.m_battingSide] = spot;
    batter->m_logHeaderWritten = 0;
}

// The log is closed first so that buffered text reaches the file, which means this comes after the
// last event of a test. The number must be the one the test game was built with: 42 reads
// log42.txt in the box folder.
std::string LogText(CScorebookTestGame& t, int number) {
    t.Game().m_logFile.Close();
    return t.LeagueFile(("box\\log" + std::to_string(number) + ".txt").c_str());
}

// Written by hand from the layout of the game log.
const char* const kGoldenLog =
    "~\n"
    "5  Batting : Avon, top of 1st.\n"
    "1    Pitching : Jo Jones\n"
    "\n"
    "5  CF Al Adams :\n"
    "1   SINGLES to left.\n"
    "\n"
    "5  C  Bo Baker :\n"
    "1   Grounds into fielders choice to the shortstop, Adams out at 2nd base.\n"
    "\n"
    "5  DH Cy Cole :\n"
    "1   2-RUN HOMERUN to deep right-center. (415feet)\n"
    "1   Baker scores.\n"
    "\n"
    "5  PH Dee Dunn :\n"
    "1   Strikes out looking.\n"
    "1   He gets ejected for argueing the call.\n"
    "\n"
    "5  P  Fay Ford :\n"
    "1   New pitcher : Kim King.\n"
    "1   Flies out to deep left field.\n"
    "\n"
    "5  Inning over ... 2 runs, 2 hits, one error.\n"
    "5  Score : Avon 2, Bristol 0\n"
    "~\n"
    "5  Batting : Bristol, bottom of 1st.\n"
    "1    Pitching : Ed Evans\n"
    "\n"
    "5  SS Gus Green :\n"
    "1   DOUBLES down the left field line.\n"
    "\n"
    "5  LF Hal Hart :\n"
    "1   Green steals third.\n"
    "1   Irwin steals second.\n"
    "1   New C  : Bo Baker.\n"
    "1   Hal Hart was injured.\n"
    "1   Intentional walk.\n"
    "\n"
    "5  Inning over ... no runs, one hit, no errors.\n"
    "5  Score : Bristol 0, Avon 0\n"
    "~\n"
    "5  Batting : Bristol, bottom of 11th.\n"
    "1    Pitching : Ed Evans\n"
    "\n"
    "~\n"
    "5  Game over. Score : Bristol 3, Avon 2\n"
    "~\n";

}  // namespace

// The whole file is compared as one string, so spacing, blank lines and spelling all count. The
// runs, hits and outs are set by hand along the way, since the codes are emitted without any game
// being played.
TEST(GameLog, ScriptedStreamOfPlayCodesMatchesTheLayout) {
    CScorebookTestGame t(42);
    CGame& game = t.Game();
    CTeam* avon = game.m_teams[0];
    CTeam* bristol = game.m_teams[1];
    CPlayer* adams = t.Player(1, "Al", "Adams");
    CPlayer* baker = t.Player(2, "Bo", "Baker");
    CPlayer* cole = t.Player(3, "Cy", "Cole");
    CPlayer* dunn = t.Player(4, "Dee", "Dunn");
    CPlayer* evans = t.Player(5, "Ed", "Evans");
    CPlayer* ford = t.Player(6, "Fay", "Ford");
    CPlayer* green = t.Player(7, "Gus", "Green");
    CPlayer* hart = t.Player(8, "Hal", "Hart");
    CPlayer* irwin = t.Player(9, "Ike", "Irwin");
    CPlayer* jones = t.Player(10, "Jo", "Jones");
    CPlayer* king = t.Player(11, "Kim", "King");
    SetOrder(avon, 0, adams, 8);
    SetOrder(avon, 1, baker, 2);
    // Position 10 is headed DH and position 11, given to the next man, PH.
    SetOrder(avon, 2, cole, 10);
    SetOrder(avon, 3, dunn, 11);
    SetOrder(avon, 4, ford, 1);
    SetOrder(bristol, 0, green, 6);
    SetOrder(bristol, 1, hart, 7);

    game.m_battingSide = 0;
    game.m_fieldingSide = 1;
    game.m_inning = 1;
    game.m_pitcher = jones;
    // The half-inning header does not write the "~" above it, so the first one is written here.
    // Later halves get theirs from the event that closes the half before.
    game.WriteLogLine("~");
    game.LogHalfInningHeader(0);

    NewBatter(game, adams, 0);
    // The prompt leaves no line of its own; the single below is the first play under Adams'
    // heading.
    game.EmitPlayEvent(PLAY_KEY_PROMPT);
    // With first digit 1 the single takes its direction from the ground ball zone, and zone 2
    // reads "to left."
    game.m_groundBallZone = 2;
    game.EmitPlayEvent(PlayEventCode(PLAY_SINGLE, 1));

    NewBatter(game, baker, 1);
    game.m_runnerOnFirst = adams;
    // A balk writes nothing, so the next line under Baker's heading is the force play. That line
    // names the man out from m_runnerOnFirst and the fielder from m_ballFielder, where 6 is the
    // shortstop.
    game.EmitPlayEvent(PlayEventCode(PLAY_BALK));
    game.m_ballFielder = 6;
    game.EmitPlayEvent(PlayEventCode(PLAY_FORCE_AT_SECOND));

    NewBatter(game, cole, 2);
    game.m_runnerOnFirst = baker;
    game.m_flyBallZone = 5;
    // The depth starts at 1 to show that the home run event itself raises it to 3, which is where
    // "deep" comes from. Baker on first and the batter make it a 2-run homer.
    game.m_ballDepth = 1;
    game.m_homeRunDistance = 415;
    game.EmitPlayEvent(PlayEventCode(PLAY_HOME_RUN, 5, 1, 9));
    EXPECT_EQ(game.m_ballDepth, 3);
    game.m_eventRunner = baker;
    // Digit 3 means the runner scores, while digit 1 would send him to second. His name comes from
    // m_eventRunner, so that is set first.
    game.EmitPlayEvent(PlayEventCode(PLAY_RUNNER_ADVANCE, 3));

    NewBatter(game, dunn, 3);
    game.m_runnerOnFirst = nullptr;
    // The called strike gives "looking" instead of "swinging", and the ejection adds a second line
    // after the strikeout.
    game.m_calledThirdStrike = 1;
    game.m_batterEjected = 1;
    game.EmitPlayEvent(PlayEventCode(PLAY_STRIKEOUT));

    NewBatter(game, ford, 4);
    // The line names whoever m_pitcher points to when the event is sent, so the new man must be in
    // place before it. It falls under Ford's heading because his turn has already begun.
    game.m_pitcher = king;
    game.EmitPlayEvent(PlayEventCode(PLAY_PITCHING_CHANGE));
    game.m_ballFielder = 7;
    game.m_flyBallZone = 2;
    game.m_ballDepth = 3;
    game.EmitPlayEvent(PlayEventCode(PLAY_FLY_OUT));

    game.m_outs = 3;
    game.m_inningRuns[1][0] = 2;
    game.m_inningHits[1][0] = 2;
    // Errors are read for the side in the field, runs and hits for the side at bat. This one
    // belongs to Bristol and so appears in Avon's half as "one error".
    game.m_inningErrors[1][1] = 1;
    game.m_runs[0] = 2;
    game.EmitPlayEvent(PlayEventCode(PLAY_END_OF_HALF_INNING));

    // Side 1 at bat makes the heading read "bottom". Both sides and the pitcher change before the
    // header is written, since it prints all of them.
    game.m_battingSide = 1;
    game.m_fieldingSide = 0;
    game.m_pitcher = evans;
    game.m_outs = 0;
    game.LogHalfInningHeader(0);

    NewBatter(game, green, 0);
    // The zone starts at 4, center field, and the second digit 1 of the double moves it to 1, the
    // left field line. The event changes the game's own field, as the check after it shows.
    game.m_flyBallZone = 4;
    game.EmitPlayEvent(PlayEventCode(PLAY_DOUBLE, 2, 1));
    EXPECT_EQ(game.m_flyBallZone, 1);

    NewBatter(game, hart, 1);
    game.m_runnerOnSecond = green;
    game.m_runnerOnFirst = irwin;
    game.m_eventRunner = green;
    // The third digit 1 makes it a double steal: after Green takes third, the man in
    // m_runnerOnFirst is written as stealing second.
    game.EmitPlayEvent(PlayEventCode(PLAY_STEAL_THIRD, 1, 0, 1));
    game.m_decisionTeam = avon;
    // The last digit of a defensive change is a spot in the order of m_decisionTeam, counted from
    // 0. Spot 3 is filled directly, not through SetOrder, because Baker is already on the roster
    // from spot 1.
    avon->m_battingOrder[3].m_playerId = baker->m_id;
    avon->m_battingOrder[3].m_position = 2;
    game.EmitPlayEvent(PlayEventCode(PLAY_DEFENSIVE_CHANGE, 0, 0, 0, 3));
    game.EmitPlayEvent(PlayEventCode(PLAY_DEFENSIVE_CHANGE, 0, 0, 0, 4));  // the pitcher's entry: no line
    game.m_injuredPlayer = hart;
    game.EmitPlayEvent(PlayEventCode(PLAY_INJURY));
    game.EmitPlayEvent(PlayEventCode(PLAY_WALK, 0, 0, 0, 1));
    // Neither this code nor the next writes a line, so the intentional walk stays the last entry
    // before the inning closes.
    game.EmitPlayEvent(PlayEventCode(PLAY_PINCH_HITTER));
    game.EmitPlayEvent(PlayEventCode(PLAY_HIT_RESULT, 0, 0, 0, 1));

    game.m_runs[0] = 0;
    game.m_inningRuns[1][0] = 0;
    // Bristol is side 1, so its hit goes in the second column. The error booked for Bristol in the
    // top half is still there, yet the line reads "no errors" because Avon is now in the field.
    game.m_inningHits[1][1] = 1;
    game.EmitPlayEvent(PlayEventCode(PLAY_END_OF_HALF_INNING));
    // Inning 11 checks the ending of the number: "11th", not "11st".
    game.m_inning = 11;
    game.LogHalfInningHeader(0);

    // Bristol both leads and is at bat here, so its place at the front of the final score fits
    // either order.
    game.m_runs[0] = 2;
    game.m_runs[1] = 3;
    game.EmitPlayEvent(PlayEventCode(PLAY_GAME_OVER));

    EXPECT_EQ(LogText(t, 42), kGoldenLog);
}

TEST(GameLog, OptionOffLeavesAnEmptyFile) {
    CScorebookTestGame t(43);
    // The other tests leave this setting alone and do get their lines, so the test game starts
    // with it on. Once it is off, neither the play nor the final score reaches the file.
    g_league->m_writeGameLogs = 0;
    CGame& game = t.Game();
    game.m_batter = t.Player(1, "Al", "Adams");
    game.EmitPlayEvent(PlayEventCode(PLAY_SINGLE, 1));
    game.EmitPlayEvent(PlayEventCode(PLAY_GAME_OVER));
    EXPECT_EQ(LogText(t, 43), "");
}

// Each case: how the game stands, the code, and the lines it writes.
struct PlayLineCase {
    // Runs just before the code is sent and sets the fields that the line is made from.
    std::function<void(CGame&)> setup;
    int code;
    // An empty list means that the code must write nothing at all.
    std::vector<std::string> lines;
};

// All cases share one game and one log file. A line "#" goes in front of each case, and the file
// is cut apart at those marks afterwards.
TEST(GameLog, PlayLinesByTypeAndDigits) {
    CScorebookTestGame t(44);
    CGame& game = t.Game();
    CPlayer* batter = t.Player(1, "Al", "Adams");
    CPlayer* first = t.Player(2, "Bo", "Baker");
    CPlayer* second = t.Player(3, "Cy", "Cole");
    CPlayer* third = t.Player(4, "Dee", "Dunn");
    CPlayer* rightfielder = t.Player(5, "Ed", "Evans");
    game.m_fieldingSide = 1;
    // Fielders are stored one below their position number, so entry 8 is the right fielder,
    // position 9. The throws from right field name Evans through it.
    game.m_teams[1]->m_fielders[8] = rightfielder;

    // Loads the bases and makes the man on third the runner of the event. Lines built from
    // m_eventRunner therefore say Dunn even where the play starts at another base, as in "Dunn to
    // second."
    auto runners = [=](CGame& g) {
        g.m_runnerOnFirst = first;
        g.m_runnerOnSecond = second;
        g.m_runnerOnThird = third;
        g.m_eventRunner = third;
    };
    // Returns a setup for a given pair of fielders; 0 stands where the play needs no second one.
    // The inner function must copy its values, because it runs long after this call has returned.
    // With 6 and 4 a plain double play reads 6-4-3.
    auto fielders = [=](int ball, int receiving) {
        return [=](CGame& g) {
            runners(g);
            g.m_ballFielder = ball;
            g.m_receivingFielder = receiving;
        };
    };
    // The digits select the wording. In PLAY_SEND_RUNNER the first is 0 for no throw, 1 for safe
    // and 2 for out, the third is 1 when the runner tags up, and the last is 1 for third base and
    // 0 for home. So 2, 0, 1, 1 gives a runner who tags up at second and is out at third. Several
    // types also have a digit that must stay silent, such as 4 for the double play.
    const PlayLineCase cases[] = {
        {fielders(6, 4), PlayEventCode(PLAY_DOUBLE_PLAY), {"1   Grounded into double play, 6-4-3 ."}},
        {fielders(4, 6), PlayEventCode(PLAY_DOUBLE_PLAY, 0, 0, 0, 2), {"1   Grounded into double play, U4-3 ."}},
        {fielders(5, 2), PlayEventCode(PLAY_DOUBLE_PLAY, 0, 0, 0, 3), {"1   Grounded into double play, 5-2-3 ."}},
        {fielders(5, 2), PlayEventCode(PLAY_DOUBLE_PLAY, 0, 0, 0, 4), {}},
        {fielders(5, 4), PlayEventCode(PLAY_TRIPLE_PLAY, 0, 0, 0, 1), {"1   Grounded into TRIPLE play, 5-3-2 ."}},
        {fielders(6, 4), PlayEventCode(PLAY_TRIPLE_PLAY, 0, 0, 0, 2), {"1   Lines into TRIPLE play, U6 !"}},
        {fielders(8, 6), PlayEventCode(PLAY_TRIPLE_PLAY, 0, 0, 0, 3), {"1   Flies into TRIPLE play, 8-6-3 !"}},
        {fielders(8, 6), PlayEventCode(PLAY_TRIPLE_PLAY), {}},
        {fielders(9, 0), PlayEventCode(PLAY_DOUBLED_OFF, 2), {"1   Flies into double play, 9-4 !"}},
        {fielders(6, 0), PlayEventCode(PLAY_DOUBLED_OFF, 3), {"1   Lines into double play, U5 !"}},
        {fielders(6, 0), PlayEventCode(PLAY_DOUBLED_OFF, 2), {}},
        {fielders(6, 0), PlayEventCode(PLAY_DOUBLED_OFF, 0, 0, 0, 1), {"1   Lines into double play at second base !"}},
        {fielders(6, 0), PlayEventCode(PLAY_DOUBLED_OFF, 0, 0, 0, 2), {"1   Lines into double play, U6 !"}},
        {fielders(2, 0), PlayEventCode(PLAY_GROUND_OUT, 0, 0, 0, 2),
         {"1   Hits into fielders choice to the catcher, Dunn out at home."}},
        {fielders(3, 0), PlayEventCode(PLAY_GROUND_OUT), {"1   Grounds out to the first baseman."}},
        {fielders(4, 0), PlayEventCode(PLAY_DOUBLE_PLAY_TRY, 0, 0, 4),
         {"1   Grounds into fielders choice to the second baseman, Cole out at 3rd base."}},
        {fielders(4, 0), PlayEventCode(PLAY_DOUBLE_PLAY_TRY, 0, 0, 5),
         {"1   Grounds into fielders choice to the second baseman, Dunn out at home."}},
        {fielders(4, 0), PlayEventCode(PLAY_RUNNER_HIT_BY_BALL), {"1   Cole called out for being hit with the batted ball !"}},
        {[=](CGame& g) {
             fielders(4, 0)(g);
             // Contact kind 8 turns the fly out into a line out and 9 into a pop-up. Both name the
             // fielder; an ordinary fly gives the direction instead.
             g.m_contactKind = 8;
         },
         PlayEventCode(PLAY_FLY_OUT), {"1   Lines out to the second baseman."}},
        {[=](CGame& g) {
             fielders(4, 0)(g);
             g.m_contactKind = 9;
         },
         PlayEventCode(PLAY_FLY_OUT), {"1   Popped out to the second baseman."}},
        {[=](CGame& g) {
             fielders(7, 0)(g);
             g.m_flyBallZone = 3;
             g.m_ballDepth = 0;
         },
         PlayEventCode(PLAY_FLY_OUT), {"1   Flies out to left-center."}},
        {[=](CGame& g) {
             fielders(7, 0)(g);
             // Zone 12 has no words, so the line ends after the verb and its space.
             g.m_flyBallZone = 12;
         },
         PlayEventCode(PLAY_SINGLE, 2), {"1   SINGLES "}},
        {fielders(6, 0), PlayEventCode(PLAY_SINGLE, 3), {"1   Reaches on INFIELD-HIT."}},
        {[=](CGame& g) {
             fielders(8, 0)(g);
             // Batted ball type 4 appears in this double and the next. With contact kind 9 it is
             // an ordinary double, with 0 a ground rule double.
             g.m_contactKind = 9;
             g.m_battedBallType = 4;
             g.m_flyBallZone = 9;
         },
         PlayEventCode(PLAY_DOUBLE), {"1   DOUBLES to the gap in right-center."}},
        {[=](CGame& g) {
             fielders(8, 0)(g);
             g.m_contactKind = 0;
             g.m_battedBallType = 4;
             g.m_flyBallZone = 6;
             g.m_ballDepth = 2;
         },
         PlayEventCode(PLAY_DOUBLE), {"1   GROUND RULE DOUBLE to shallow right field."}},
        {fielders(9, 0), PlayEventCode(PLAY_TRIPLE, 2, 3), {"1   TRIPLES down the right field line."}},
        {[=](CGame& g) {
             fielders(8, 0)(g);
             g.m_flyBallZone = 4;
             // The distance is printed as it stands. Three men on base make the grand slam, and
             // "deep" appears although the loop has set the depth to 0.
             g.m_homeRunDistance = 460;
         },
         PlayEventCode(PLAY_HOME_RUN), {"1   GRAND SLAM HOMERUN to deep center field. (460feet)"}},
        {runners, PlayEventCode(PLAY_RUNNER_ADVANCE, 1), {"1   Dunn to second."}},
        {runners, PlayEventCode(PLAY_RUNNER_ADVANCE, 4), {}},
        {fielders(9, 0), PlayEventCode(PLAY_SEND_RUNNER, 2, 0, 1, 1),
         {"1   Dunn tags up at second ...", "1   Evans throws to third ...", "1   OUT at third base."}},
        {fielders(9, 0), PlayEventCode(PLAY_SEND_RUNNER, 1, 0, 1, 1),
         {"1   Dunn tags up at second ...", "1   Evans throws to third ...", "1   SAVE at third base."}},
        {fielders(9, 0), PlayEventCode(PLAY_SEND_RUNNER, 0, 0, 0, 1),
         {"1   Dunn tries to advance to third ...", "1   He reaches third base safely without a throw."}},
        {fielders(9, 0), PlayEventCode(PLAY_SEND_RUNNER, 1, 0, 0, 0),
         {"1   Dunn tries to score ...", "1   Evans throws home ...", "1   Dunn scores !"}},
        {fielders(9, 0), PlayEventCode(PLAY_SEND_RUNNER, 2, 0, 1, 0),
         {"1   Dunn tags up at third ...", "1   Evans throws home ...", "1   Dunn is out at home !"}},
        {fielders(9, 0), PlayEventCode(PLAY_SEND_RUNNER, 0, 0, 1, 0),
         {"1   Dunn tags up at third ...", "1   He scores without a throw."}},
        {runners, PlayEventCode(PLAY_ADVANCE_ON_THROW, 0, 0, 0, 1), {"1   Dunn scores.", "1   Baker to second."}},
        {runners, PlayEventCode(PLAY_ADVANCE_ON_THROW), {"1   Dunn scores.", "1   Baker thrown out at second."}},
        {fielders(7, 0), PlayEventCode(PLAY_THROWN_OUT_STRETCHING, 1),
         {"1   Adams thrown out at first by the leftfielder !"}},
        {fielders(8, 0), PlayEventCode(PLAY_THROWN_OUT_STRETCHING, 2),
         {"1   Adams thrown out at second by the centerfielder while trying to stretch a single into a double."}},
        {fielders(9, 0), PlayEventCode(PLAY_THROWN_OUT_STRETCHING, 3),
         {"1   Adams thrown out at third by the rightfielder while trying to stretch a double into a triple."}},
        {runners, PlayEventCode(PLAY_STEAL_SECOND), {}},
        {runners, PlayEventCode(PLAY_STEAL_SECOND, 2, 0, 0, 1),
         {"1   Dunn steals second.", "1   Throwing error by the catcher, runner to third."}},
        {runners, PlayEventCode(PLAY_STEAL_SECOND, 2), {"1   Dunn caught stealing at second."}},
        {runners, PlayEventCode(PLAY_STEAL_THIRD, 2), {"1   Dunn caught stealing at third."}},
        {runners, PlayEventCode(PLAY_STEAL_THIRD, 1, 0, 0, 1),
         {"1   Dunn steals third.", "1   Throwing error by the catcher, runner scores."}},
        {runners, PlayEventCode(40, 1), {"1   Baker picked off at first base."}},
        {runners, PlayEventCode(40, 5), {"1   Cole picked off at second base by the catcher."}},
        {fielders(5, 0), PlayEventCode(PLAY_ERROR, 1), {"1   Reaches on a fielding error by the third baseman."}},
        {fielders(5, 0), PlayEventCode(PLAY_ERROR, 2, 0, 0, 1), {"1   Reaches on a throwing error by the third baseman."}},
        {fielders(5, 0), PlayEventCode(PLAY_ERROR, 2, 0, 0, 2),
         {"1   Reaches second base on a throwing error by the third baseman."}},
        {fielders(6, 0), PlayEventCode(PLAY_DROPPED_BALL, 1), {"1   Reaches second base on an error by the shortstop."}},
        {fielders(6, 0), PlayEventCode(PLAY_DROPPED_BALL), {"1   Reaches base on an error by the shortstop."}},
        {fielders(8, 0), PlayEventCode(PLAY_THROWING_ERROR, 0, 0, 0, 4), {"1   Throwing error to home by the centerfielder."}},
        {fielders(8, 0), PlayEventCode(PLAY_THROWING_ERROR), {"1   Throwing error to third by the centerfielder."}},
        {runners, PlayEventCode(PLAY_SACRIFICE_BUNT, 0, 0, 0, 2),
         {"1   SAC BUNT.", "1   Cole advances to third.", "1   Baker advances to second."}},
        {runners, PlayEventCode(PLAY_SACRIFICE_BUNT, 0, 0, 1, 1), {"1   BUNT SINGLE.", "1   Cole advances to third."}},
        {runners, PlayEventCode(PLAY_BUNT_FIELDERS_CHOICE, 0, 0, 0, 2),
         {"1   Bunted into fielders choice, Cole out at third.", "1   Baker save at second."}},
        {runners, PlayEventCode(PLAY_BUNT_FIELDERS_CHOICE), {"1   Bunted into fielders choice, Baker out at second."}},
        {fielders(1, 0), PlayEventCode(PLAY_BUNT_FOR_HIT, 0, 0, 0, 1), {"1   Grounded out to the pitcher via a bunt."}},
        {fielders(1, 0), PlayEventCode(PLAY_BUNT_FOR_HIT, 0, 0, 0, 3), {}},
        {runners, PlayEventCode(PLAY_SQUEEZE, 0, 0, 0, 2), {"1   SQUEEZE BUNT MISSED, runner out at home !"}},
        {runners, PlayEventCode(PLAY_SQUEEZE, 0, 0, 0, 3), {}},
        {runners, PlayEventCode(PLAY_HIT_AND_RUN_MISSED), {"1   HIT&RUN missed, runner out at home !"}},
        {runners, PlayEventCode(PLAY_WILD_PITCH), {"1   Wild pitch."}},
        {runners, PlayEventCode(PLAY_PASSED_BALL), {"1   Passed ball."}},
        {runners, PlayEventCode(PLAY_WALK, 0, 0, 0, 2), {"1   Hit by pitch."}},
        {runners, PlayEventCode(PLAY_WALK, 0, 0, 0, 3), {"1   Catchers interference."}},
        {runners, PlayEventCode(PLAY_WALK), {"1   Base on balls."}},
        {[](CGame& g) { g.m_calledThirdStrike = 0; }, PlayEventCode(PLAY_STRIKEOUT, 0, 0, 0, 1),
         {"1   Strikes out swinging."}},
        {[](CGame& g) { g.m_injuredPlayer = nullptr; }, PlayEventCode(PLAY_INJURY), {}},
        {runners, PlayEventCode(PLAY_FIGHT), {}},
        {runners, 990000, {}},
    };
    game.m_batter = batter;
    game.m_battingSide = 0;
    for (const PlayLineCase& c : cases) {
        game.WriteLogLine("#");
        // Marks the heading as already written, so that a case holds nothing but the lines of its
        // play.
        batter->m_logHeaderWritten = 1;
        // A value left by one case would change the next: the pop-up's contact kind 9 would turn
        // the fly to left-center after it into "Popped out". The fly ball zone is not reset, so a
        // case that prints a direction sets it or carries it in a digit.
        game.m_contactKind = game.m_battedBallType = game.m_ballDepth = 0;
        game.m_batterEjected = 0;
        c.setup(game);
        game.EmitPlayEvent(c.code);
    }
    std::istringstream in(LogText(t, 44));
    std::vector<std::vector<std::string>> written;
    for (std::string line; std::getline(in, line);) {
        // Each mark opens a new group, even when no line follows it, so silent cases keep their
        // place. Text before the first mark is dropped.
        if (line == "#")
            written.emplace_back();
        else if (!written.empty())
            written.back().push_back(line);
    }
    // This check must stop the test, because the loop below uses the number of groups to index the
    // cases.
    ASSERT_EQ(written.size(), std::size(cases));
    for (size_t i = 0; i < written.size(); ++i) EXPECT_EQ(written[i], cases[i].lines) << "case " << i;
}

TEST(GameLog, DirectionAndPositionWords) {
    const char* const positions[] = {"", "the pitcher", "the catcher", "the first baseman", "the second baseman",
                                     "the third baseman", "the shortstop", "the leftfielder", "the centerfielder",
                                     "the rightfielder", ""};
    // Positions 0 and 10 lie just outside the nine fielders and must give an empty string; a null
    // pointer would not compare equal to it.
    for (int p = 0; p <= 10; ++p) EXPECT_STREQ(LogPositionName(p), positions[p]) << p;

    CScorebookTestGame t(45);
    CGame& game = t.Game();
    // Indexed by zone, with 0 and 10 outside the field. Zones 1, 2 and 9 end in a full stop and
    // the other zones with words do not, exactly as the texts are returned.
    const char* const ground[] = {"", "down the third-base line.", "to left.", "to left", "to left", "to center",
                                  "to right", "to right", "to right", "down the first-base line.", ""};
    for (int zone = 0; zone <= 10; ++zone) {
        game.m_groundBallZone = zone;
        EXPECT_STREQ(game.GroundBallDirectionText(), ground[zone]) << zone;
    }
    const std::tuple<int, int, const char*> fly[] = {
        {1, 3, "down the left field line."}, {2, 3, "to deep left field."}, {2, 0, "to left field."},
        {4, 1, "to short center field."},    {5, 7, "toright-center."},     {7, 2, "down the right field line."},
        {8, 2, "to the gap in left-center."}, {0, 2, ""}};
    // Each entry is zone, depth and text. Depth 0 gives plain "to left field.", 1 gives "short"
    // and 3 gives "deep", while the entries for the foul lines and the gap carry a depth that does
    // not show in the words.
    for (const auto& [zone, depth, text] : fly) {
        game.m_flyBallZone = zone;
        game.m_ballDepth = depth;
        EXPECT_STREQ(game.FlyBallDirectionText(), text) << zone << "/" << depth;
    }
}
