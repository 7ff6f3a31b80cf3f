// The play lines of the game log, one writer per play-event type. Each reads
// the detail digits and the game as the engine left it when it emitted the
// code (the runners have not moved yet).

#include "game/Game.h"
#include "scorebook/GameLog.h"
#include "scorebook/RecordCheck.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

// A null player gives empty text, so a line naming an empty base is still written, only without
// the name.
CString Last(const CPlayer* player) { return player ? player->LastName() : CString(); }

}  // namespace

// Digits of the code being logged.
#define THOUSANDS (m_eventDigits[0])
// These macros expand to a member of the current object, so they work only inside CGame methods.
#define HUNDREDS (m_eventDigits[1])
#define TENS (m_eventDigits[2])
#define UNITS (m_eventDigits[3])

// A free function has no current object, so the game is passed in. The phrase is empty when
// m_ballFielder is not 1..9, and the caller's sentence is written without it.
static CString FielderPhrase(const CGame& game) { return LogPositionName(game.m_ballFielder); }

// ---------------------------------------------------------------------------
// Outs on ground balls and fielder's choices

void CGame::LogGroundOut() {
    // With a 2 the out is made at the plate on the runner from third. He can still be read from
    // m_runnerOnThird because the bases have not been updated yet.
    if (UNITS == 2)
        WriteLogLine("1   Hits into fielders choice to the catcher, " + Last(m_runnerOnThird) + " out at home.");
    else
        WriteLogLine("1   Grounds out to " + FielderPhrase(*this) + ".");
}

// The man put out at second is the one who started the play on first, so he is looked up at his
// old base.
void CGame::LogFieldersChoiceAtSecond() {
    WriteLogLine("1   Grounds into fielders choice to " + FielderPhrase(*this) + ", " + Last(m_runnerOnFirst) +
                 " out at 2nd base.");
}

// Same pattern one base further: the out at third is the runner who began on second.
void CGame::LogFieldersChoiceAtThird() {
    WriteLogLine("1   Grounds into fielders choice to " + FielderPhrase(*this) + ", " + Last(m_runnerOnSecond) +
                 " out at 3rd base.");
}

// The out at home is the runner who began on third.
void CGame::LogFieldersChoiceAtHome() {
    WriteLogLine("1   Grounds into fielders choice to " + FielderPhrase(*this) + ", " + Last(m_runnerOnThird) +
                 " out at home.");
}

// Logs a try that brought only one out by handing over to the matching fielder's choice writer.
// TENS picks the base: 4 is third, 5 is home, and any other digit falls to second.
void CGame::LogDoublePlayTry() {
    if (TENS == 4)
        LogFieldersChoiceAtThird();
    else if (TENS == 5)
        LogFieldersChoiceAtHome();
    else
        LogFieldersChoiceAtSecond();
}

// A units digit of 0 means the runner from second; any other digit means the runner from first.
void CGame::LogRunnerHitByBall() {
    CPlayer* runner = UNITS == 0 ? m_runnerOnSecond : m_runnerOnFirst;
    WriteLogLine("1   " + Last(runner) + " called out for being hit with the batted ball !");
}

// ---------------------------------------------------------------------------
// Double and triple plays

void CGame::LogDoublePlay() {
    // Double plays are written in scorekeeping numbers, so the position goes in as a digit and not
    // as a phrase.
    const CString fielder = IntToText(m_ballFielder);
    switch (UNITS) {
        // The relay play: fielder 6 with receiving fielder 4 gives "6-4-3 .".
        case 0:
            WriteLogLine("1   Grounded into double play, " + fielder + "-" + IntToText(m_receivingFielder) + "-3 .");
            break;
        // The fielder makes the first out himself and throws to first, so 4 gives "U4-3 .". Both
        // digits share the text.
        case 1:
        case 2: WriteLogLine("1   Grounded into double play, U" + fielder + "-3 ."); break;
        // The first out is made at home and the catcher throws on to first: 5 gives "5-2-3 .".
        case 3: WriteLogLine("1   Grounded into double play, " + fielder + "-2-3 ."); break;
        // Any other digit leaves the log without a line.
        default: break;
    }
}

void CGame::LogTriplePlay() {
    const CString fielder = IntToText(m_ballFielder);
    // 1 is the ground ball, 2 the unassisted liner, and 3 or more the fly ball with a relay to
    // first. A 0 matches none of them and writes nothing.
    if (UNITS == 1)
        WriteLogLine("1   Grounded into TRIPLE play, " + fielder + "-3-2 .");
    else if (UNITS == 2)
        WriteLogLine("1   Lines into TRIPLE play, U" + fielder + " !");
    else if (UNITS >= 3)
        WriteLogLine("1   Flies into TRIPLE play, " + fielder + "-" + IntToText(m_receivingFielder) + "-3 !");
}

// Two encodings meet here: for an outfielder the thousands digit tells the base of the second out,
// for an infielder the units digit tells the kind of play.
void CGame::LogLineDriveDoublePlay() {
    const CString fielder = IntToText(m_ballFielder);
    // Positions 7 to 9 are the outfielders.
    if (m_ballFielder >= 7) {
        // Indexed by the base of the second out, giving the number of the fielder who takes the
        // throw: fielder 8 with a thousands digit of 2 gives "8-4 !". Slot 0 is null and must not
        // be added to a string, hence the range test on the next line.
        static const char* const kBase[4] = {nullptr, "-3 !", "-4 !", "-5 !"};
        if (THOUSANDS >= 1 && THOUSANDS <= 3) WriteLogLine("1   Flies into double play, " + fielder + kBase[THOUSANDS]);
        // Leaves here even when nothing was written, so that an outfield catch does not reach the
        // units digit below.
        return;
    }
    // The unassisted plays at the corner bases. The fielder number is fixed by the base, 3 at
    // first and 5 at third, and m_ballFielder is not used; other thousands digits write nothing.
    if (UNITS == 0) {
        if (THOUSANDS == 1) WriteLogLine("1   Lines into double play, U3 !");
        if (THOUSANDS == 3) WriteLogLine("1   Lines into double play, U5 !");
    } else if (UNITS == 1) {
        WriteLogLine("1   Lines into double play at second base !");
    } else if (UNITS == 2) {
        // The catcher of the liner makes both outs, so his own number follows the U.
        WriteLogLine("1   Lines into double play, U" + fielder + " !");
    }
}

// ---------------------------------------------------------------------------
// Fly outs and hits

void CGame::LogFlyOut() {
    // The outfield test comes first, so a ball caught out there is a fly out even when
    // m_contactKind is 8. That value separates liners from pop-ups only for positions below 7.
    if (m_ballFielder >= 7)
        WriteLogLine("1   Flies out " + FlyBallDirectionText());
    else if (m_contactKind == 8)
        WriteLogLine("1   Lines out to " + FielderPhrase(*this) + ".");
    else
        WriteLogLine("1   Popped out to " + FielderPhrase(*this) + ".");
}

void CGame::LogSingle() {
    // The thousands digit selects the direction text: 1 the ground ball wording, 2 the fly ball
    // wording. An infield hit, 3, has no direction, and other digits write nothing.
    if (THOUSANDS == 1)
        WriteLogLine("1   SINGLES " + GroundBallDirectionText());
    else if (THOUSANDS == 2)
        WriteLogLine("1   SINGLES " + FlyBallDirectionText());
    else if (THOUSANDS == 3)
        WriteLogLine("1   Reaches on INFIELD-HIT.");
}

// The order of the tests matters: the line ball comes first, then m_contactKind 9, and only what
// is left can become a ground rule double.
void CGame::LogDouble() {
    if (THOUSANDS == 2) {
        // A ball down the line: the narration of the same double reads the zone.
        m_flyBallZone = HUNDREDS == 1 ? 1 : 7;
        // The zone set above belongs to the game, not to this method, so it stays changed after
        // the line is written.
        WriteLogLine("1   DOUBLES " + FlyBallDirectionText());
    } else if (m_contactKind == 9) {
        WriteLogLine("1   DOUBLES " + FlyBallDirectionText());
    } else if (m_battedBallType == 4) {
        // Reached only when the thousands digit is not 2 and m_contactKind is not 9.
        WriteLogLine("1   GROUND RULE DOUBLE " + FlyBallDirectionText());
    } else {
        WriteLogLine("1   DOUBLES " + FlyBallDirectionText());
    }
}

void CGame::LogTriple() {
    // As in LogDouble, a ball down the line overwrites the zone on the game: hundreds digit 1
    // gives zone 1, anything else zone 7. Other triples keep the zone the engine set.
    if (THOUSANDS == 2) m_flyBallZone = HUNDREDS == 1 ? 1 : 7;
    WriteLogLine("1   TRIPLES " + FlyBallDirectionText());
}

void CGame::LogHomeRun() {
    // Indexed by the runners on base without the batter, so two men on select "3-RUN HOMERUN".
    // This depends on the line being written before the bases are cleared; the count must stay
    // within 0..3.
    static const char* const kKind[4] = {"SOLO HOMERUN", "2-RUN HOMERUN", "3-RUN HOMERUN", "GRAND SLAM HOMERUN"};
    // Set on the game before the direction text is built, and left so afterwards.
    m_ballDepth = 3;
    // The CString at the front makes the rest a string concatenation; two plain literals or char
    // pointers cannot be added.
    WriteLogLine(CString("1   ") + kKind[CountRunners()] + " " + FlyBallDirectionText() + " (" +
                 IntToText(m_homeRunDistance) + "feet)");
}

// ---------------------------------------------------------------------------
// Runners

void CGame::LogRunnerAdvance() {
    // The thousands digit is the index, 1 to 3. Slot 0 is null, so the range test below must stay
    // in step with this table.
    static const char* const kWhere[4] = {nullptr, " to second.", " to third.", " scores."};
    if (THOUSANDS >= 1 && THOUSANDS <= 3) WriteLogLine("1   " + Last(m_eventRunner) + kWhere[THOUSANDS]);
}

// Writes the attempt first and its outcome after it. UNITS chooses the base, non-zero for third
// and 0 for home; TENS chooses between tagging up and running on; THOUSANDS gives the outcome.
void CGame::LogTagUpOrThrowHome() {
    const CString runner = Last(m_eventRunner);
    const CString fielder = Last(GetFielder(m_ballFielder));
    if (UNITS != 0) {
        WriteLogLine("1   " + runner + (TENS == 1 ? " tags up at second ..." : " tries to advance to third ..."));
        // 0 is no throw, 1 a throw that comes too late, 2 an out. With any other digit the attempt
        // line stands alone.
        if (THOUSANDS == 0) {
            WriteLogLine("1   He reaches third base safely without a throw.");
        } else if (THOUSANDS == 1) {
            WriteLogLine("1   " + fielder + " throws to third ...");
            WriteLogLine("1   SAVE at third base.");
        } else if (THOUSANDS == 2) {
            WriteLogLine("1   " + fielder + " throws to third ...");
            WriteLogLine("1   OUT at third base.");
        }
        // Keeps a play at third from also being told as a play at home.
        return;
    }
    // The same digits are read again, now for the runner heading home.
    WriteLogLine("1   " + runner + (TENS == 1 ? " tags up at third ..." : " tries to score ..."));
    if (THOUSANDS == 0) {
        WriteLogLine("1   He scores without a throw.");
    } else if (THOUSANDS == 1) {
        WriteLogLine("1   " + fielder + " throws home ...");
        WriteLogLine("1   " + runner + " scores !");
    } else if (THOUSANDS == 2) {
        WriteLogLine("1   " + fielder + " throws home ...");
        WriteLogLine("1   " + runner + " is out at home !");
    }
}

void CGame::LogAdvanceOnThrowHome() {
    WriteLogLine("1   " + Last(m_eventRunner) + " scores.");
    // The lead runner scores in either case; the digit settles only whether the man from first
    // made second on the throw.
    if (UNITS == 1)
        WriteLogLine("1   " + Last(m_runnerOnFirst) + " to second.");
    else
        WriteLogLine("1   " + Last(m_runnerOnFirst) + " thrown out at second.");
}

void CGame::LogThrownOutStretching() {
    const CString batter = Last(m_batter);
    const CString fielder = FielderPhrase(*this);
    // The thousands digit is the base where the batter was put out; outside 1..3 nothing is
    // written.
    if (THOUSANDS == 1)
        WriteLogLine("1   " + batter + " thrown out at first by " + fielder + " !");
    else if (THOUSANDS == 2)
        WriteLogLine("1   " + batter + " thrown out at second by " + fielder +
                     " while trying to stretch a single into a double.");
    else if (THOUSANDS == 3)
        WriteLogLine("1   " + batter + " thrown out at third by " + fielder +
                     " while trying to stretch a double into a triple.");
}

void CGame::LogStealOfSecond() {
    // A thousands digit of 0 logs nothing, whatever the other digits say.
    if (THOUSANDS == 0) return;
    const CString runner = Last(m_eventRunner);
    // The catcher's error is tested before the outcome, because it needs two lines: the steal and
    // the extra base.
    if (UNITS == 1) {
        WriteLogLine("1   " + runner + " steals second.");
        WriteLogLine("1   Throwing error by the catcher, runner to third.");
    } else if (THOUSANDS == 1) {
        WriteLogLine("1   " + runner + " steals second.");
    } else if (THOUSANDS == 2) {
        WriteLogLine("1   " + runner + " caught stealing at second.");
    }
}

void CGame::LogStealOfThird() {
    if (THOUSANDS == 0) return;
    const CString runner = Last(m_eventRunner);
    if (UNITS == 1) {
        WriteLogLine("1   " + runner + " steals third.");
        WriteLogLine("1   Throwing error by the catcher, runner scores.");
    } else if (THOUSANDS == 1) {
        WriteLogLine("1   " + runner + " steals third.");
    } else if (THOUSANDS == 2) {
        WriteLogLine("1   " + runner + " caught stealing at third.");
    }
    // On a double steal the trailing runner gets his own line, after the one for the lead runner.
    if (TENS == 1) WriteLogLine("1   " + Last(m_runnerOnFirst) + " steals second.");
}

void CGame::LogPickOff() {
    // 1 is the runner on first, 3 the runner on second, 5 the runner on second with the throw from
    // the catcher. Other digits write nothing.
    if (THOUSANDS == 1)
        WriteLogLine("1   " + Last(m_runnerOnFirst) + " picked off at first base.");
    else if (THOUSANDS == 3)
        WriteLogLine("1   " + Last(m_runnerOnSecond) + " picked off at second base.");
    else if (THOUSANDS == 5)
        WriteLogLine("1   " + Last(m_runnerOnSecond) + " picked off at second base by the catcher.");
}

// ---------------------------------------------------------------------------
// Errors

void CGame::LogReachOnError() {
    const CString fielder = FielderPhrase(*this);
    // A thousands digit of 1 is a fielding error. Otherwise it was a throw, and the units digit
    // tells whether the batter stopped at first, 1, or went on to second.
    if (THOUSANDS == 1)
        WriteLogLine("1   Reaches on a fielding error by " + fielder + ".");
    else if (UNITS == 1)
        WriteLogLine("1   Reaches on a throwing error by " + fielder + ".");
    else
        WriteLogLine("1   Reaches second base on a throwing error by " + fielder + ".");
}

void CGame::LogReachOnErrorExtraBase() {
    // Any non-zero thousands digit puts the batter on second.
    if (THOUSANDS != 0)
        WriteLogLine("1   Reaches second base on an error by " + FielderPhrase(*this) + ".");
    else
        WriteLogLine("1   Reaches base on an error by " + FielderPhrase(*this) + ".");
}

void CGame::LogThrowingErrorOnAdvance() {
    // 4 is the throw home and 1 the throw behind the runners; every other digit is reported as the
    // throw to third.
    if (UNITS == 4)
        WriteLogLine("1   Throwing error to home by " + FielderPhrase(*this) + ".");
    else if (UNITS == 1)
        WriteLogLine("1   Throwing error behind the runners by " + FielderPhrase(*this) + ".");
    else
        WriteLogLine("1   Throwing error to third by " + FielderPhrase(*this) + ".");
}

// ---------------------------------------------------------------------------
// Bunts and strategy plays

void CGame::LogBunt() {
    WriteLogLine(TENS == 0 ? "1   SAC BUNT." : "1   BUNT SINGLE.");
    // The units digit tells who moved up: 0 the man from first, 1 the man from second, 2 both.
    // With 2 both tests hold and the lead runner is written first.
    if (UNITS == 1 || UNITS == 2) WriteLogLine("1   " + Last(m_runnerOnSecond) + " advances to third.");
    if (UNITS == 0 || UNITS == 2) WriteLogLine("1   " + Last(m_runnerOnFirst) + " advances to second.");
}

void CGame::LogBuntFieldersChoice() {
    // 0 is the out at second; every other digit is the out at third.
    if (UNITS == 0)
        WriteLogLine("1   Bunted into fielders choice, " + Last(m_runnerOnFirst) + " out at second.");
    else
        WriteLogLine("1   Bunted into fielders choice, " + Last(m_runnerOnSecond) + " out at third.");
    // With men on first and second the lead runner is out at third, and this second line places
    // the other one.
    if (UNITS == 2) WriteLogLine("1   " + Last(m_runnerOnFirst) + " save at second.");
}

void CGame::LogBuntForHit() {
    // 0 is a hit and 1 an out; other digits write nothing.
    if (UNITS == 0)
        WriteLogLine("1   BUNT SINGLE.");
    else if (UNITS == 1)
        WriteLogLine("1   Grounded out to " + FielderPhrase(*this) + " via a bunt.");
}

void CGame::LogSqueeze() {
    static const char* const kLines[3] = {"1   SQUEEZE BUNT, runner SAFE at home !", "1   SQUEEZE BUNT, runner out at home !",
                                          "1   SQUEEZE BUNT MISSED, runner out at home !"};
    // Both ends are checked because the digit is used directly as an index into the three lines.
    if (UNITS >= 0 && UNITS <= 2) WriteLogLine(kLines[UNITS]);
}

void CGame::LogMissedHitAndRun() { WriteLogLine("1   HIT&RUN missed, runner out at home !"); }
void CGame::LogWildPitch() { WriteLogLine("1   Wild pitch."); }
void CGame::LogPassedBall() { WriteLogLine("1   Passed ball."); }

// ---------------------------------------------------------------------------
// Plate-appearance results without a ball in play

void CGame::LogStrikeout() {
    WriteLogLine(m_calledThirdStrike ? "1   Strikes out looking." : "1   Strikes out swinging.");
    // The ejection has its own flag and is tested after either kind of strikeout.
    if (m_batterEjected) WriteLogLine("1   He gets ejected for argueing the call.");
}

void CGame::LogWalk() {
    // Plain walks have no digit of their own to match: 0 and unlisted digits end in the default.
    switch (UNITS) {
        case 1: WriteLogLine("1   Intentional walk."); break;
        case 3: WriteLogLine("1   Catchers interference."); break;
        case 2: WriteLogLine("1   Hit by pitch."); break;
        default: WriteLogLine("1   Base on balls."); break;
    }
}

// ---------------------------------------------------------------------------
// Substitutions and injuries

void CGame::LogPitchingChange() {
    // m_pitcher must already be the new man when this runs. Without a pitcher the line is written
    // with no name.
    WriteLogLine("1   New pitcher : " + (m_pitcher ? PlayerFullName(m_pitcher) : CString()) + ".");
}

void CGame::LogDefensiveChange() {
    CTeam* team = m_decisionTeam;
    // The units digit is an index into the batting order, 0 to 8, so a 9 is turned away before it
    // is used.
    if (!team || UNITS > 8) return;
    const CBattingOrderEntry& entry = team->m_battingOrder[UNITS];
    CPlayer* player = team->FindPlayer(entry.m_playerId);
    // A new pitcher is left out here because LogPitchingChange writes his line.
    if (!player || entry.m_position == 1) return;
    WriteLogLine("1   New " + PositionAbbrev(entry.m_position) + " : " + PlayerFullName(player) + ".");
}

void CGame::LogPinchHitter() {}

void CGame::LogInjury() {
    // Without an injured player there is nobody to name, and no line is written.
    if (!m_injuredPlayer) return;
    WriteLogLine("1   " + PlayerFullName(m_injuredPlayer) + " was injured.");
}
