// Bunts, the missed hit-and-run, wild pitches and passed balls, the runner hit
// by a ground ball and the runner doubled off.

#include "game/Game.h"
#include "narration/NarrationSupport.h"
#include "narration/NarrationTexts.h"
#include "ui/helpers/Helpers.h"

using namespace narration;

namespace {

// Tells play by play for bunts, pitches that get away, a runner struck by a grounder and a runner
// caught off his base. The result is read from m_eventDigits, while chance varies the wording and,
// on some bunts, how well the ball is placed. A bunt put in play sets m_battedBallType, calls
// NarrateBuntSetup, sets m_throwBase and then runs the charge and throw lines before giving the
// result. That order matters because the steps pass data through CGame members instead of
// arguments.
const char* HeadsOr(const char* heads, const char* tails) { return CoinFlip() ? heads : tails; }

}  // namespace

// Opens a bunt that is put in play. Kind 0 is a sacrifice, 1 a bunt for a hit and 2 a squeeze. The
// caller must set m_battedBallType first, because the zone depends on it: with fielder 5, type 1
// gives zone 1 and type 0 gives zone 2.
void CGame::NarrateBuntSetup(int kind) {
    NarratePitchPreamble();
    // RandomInt counts from one, so this gives form 0, 1 or 2. Form 3, the squeeze wording, can be
    // reached only through kind 2, so the other kinds never announce a runner coming home.
    int form = RandomInt(3) - 1;
    if (kind == 2) form = 3;
    switch (form) {
        case 0: PrintPlayByPlayLine(Last(m_batter) + " will lay one down ..."); break;
        case 1: PrintPlayByPlayLine(Last(m_batter) + " opens to bunt ..."); break;
        case 2:
            // The CString around the literal gives both arms of the conditional the same type.
            PrintPlayByPlayLine(kind == 0 ? CString("the sacrifice is on ...") : Last(m_batter) + " tries to bunt his way on ...");
            break;
        default:
            PrintPlayByPlayLine("the squeeze-play is on ...");
            PrintPlayByPlayLine(Last(m_runnerOnThird) + " is going home ...");
            PrintPlayByPlayLine(Last(m_batter) + " opens to bunt ...");
            break;
    }
    PrintPlayByPlayLine(HeadsOr("he bunts it ...", "he puts it in play ..."));

    // Where the bunt goes follows from who fields it; a well-placed bunt runs
    // down a line.
    if (m_ballFielder == 1 || m_ballFielder == 2)
        m_groundBallZone = 5;
    else if (m_ballFielder == 5)
        m_groundBallZone = m_battedBallType == 1 ? 1 : 2;
    else if (m_ballFielder == 3)
        m_groundBallZone = m_battedBallType == 1 ? 9 : 8;
    // The direction call takes no arguments, so zone and contact kind have to be stored before it.
    // A fielder other than 1, 2, 3 or 5 leaves m_groundBallZone at its earlier value.
    m_contactKind = 9;
    NarrateGroundBallDirection();
}

// Digit 2 decides the batter's fate: 0 is an out at first, anything else a bunt he beats out.
// Runner advances are told afterwards and apply to both results.
void CGame::NarrateSacrificeBunt() {
    if (m_eventDigits[2] == 0) {
        // On an out, one bunt in five is still told as well placed; a bunt that is beaten out has
        // type 1 every time.
        m_battedBallType = RandomInt(5) == 1 ? 1 : 0;
        NarrateBuntSetup(0);
        m_throwBase = 3;
        NarrateFielderCharges();
        NarrateThrowToFirst(0);
        NarrateCatchAtBase(1);
    } else {
        m_battedBallType = 1;
        NarrateBuntSetup(0);
        m_throwBase = 3;
        NarrateFielderCharges();
        NarrateThrowToFirst(0);
        NarrateClosePlay();
        PrintPlayByPlayLine(HeadsOr("SAFE !!", "He is SAFE !!"));
        PrintPlayByPlayLine(HeadsOr("Outstanding bunt !", "Excellent bunt !"));
    }
    // Digit 3 says who moves up: 0 the runner on first, 1 the runner on second, 2 both. With 2 the
    // lead runner is told first, so third is filled before second. Other values print no advance.
    const int runners = m_eventDigits[3];
    if (runners == 1 || runners == 2)
        PrintPlayByPlayLine(Last(m_runnerOnSecond) + (CoinFlip() ? " advances to third." : " gets to third on the play."));
    if (runners == 0 || runners == 2)
        PrintPlayByPlayLine(Last(m_runnerOnFirst) + (CoinFlip() ? " moves along to second." : " goes to second."));
}

// The defence goes for the lead runner. Digit 3 picks the play: 0 is the out at second, 1 and 2
// are outs at third. The batter's own safety is mentioned on a coin flip, since it does not change
// the result.
void CGame::NarrateBuntFieldersChoice() {
    m_battedBallType = 0;
    NarrateBuntSetup(0);
    m_throwBase = 3;
    NarrateFielderCharges();
    CPlayer* shortstop = GetFielder(6);
    const int units = m_eventDigits[3];
    if (units == 0) {
        PrintPlayByPlayLine(HeadsOr("he fires to second ...", "hard throw to second ..."));
        PrintPlayByPlayLine(Last(shortstop) + " is there ...");
        if (CoinFlip()) NarrateClosePlay();
        PrintPlayByPlayLine(HeadsOr("OUT ! Good play.", "He`s out ! Good throw."));
        PrintPlayByPlayLine(Last(m_batter) + (CoinFlip() ? " failed to bunt him along." : " failed to move him over to second."));
        if (CoinFlip()) PrintPlayByPlayLine("Nevertheless he`s safe at first.");
        return;
    }
    // An unexpected digit stops here, after the bunt and the charge have been told but with no out
    // announced.
    if (units != 1 && units != 2) return;
    PrintPlayByPlayLine(HeadsOr("he fires to third ...", "hard throw to third ..."));
    // With 1 the shortstop covers third and tags the runner. With 2 the runner on first moves up
    // as well, so the play at third is a force and no tag is told.
    if (units == 1) {
        PrintPlayByPlayLine(Last(shortstop) + " is there ...");
        PrintPlayByPlayLine("the tag ...");
    }
    if (CoinFlip()) NarrateClosePlay();
    PrintPlayByPlayLine(HeadsOr("IN time ! Good play.", "He`s out ! Good throw."));
    PrintPlayByPlayLine(CoinFlip() ? Last(m_batter) + " failed to bunt " + Last(m_runnerOnSecond) + " to third."
                                   : Last(m_batter) + " failed to move the lead-runner over to thrid.");
    if (CoinFlip()) PrintPlayByPlayLine("Nevertheless he`s safe at first.");
    if (units == 2) PrintPlayByPlayLine(Last(m_runnerOnFirst) + " goes over to second.");
}

// Here digit 3 separates hit from out, with 0 meaning safe, whereas the sacrifice uses digit 2 for
// that.
void CGame::NarrateBuntForHit() {
    if (m_eventDigits[3] == 0) {
        m_battedBallType = 1;
        NarrateBuntSetup(1);
        m_throwBase = 3;
        NarrateFielderCharges();
        NarrateThrowToFirst(0);
        NarrateClosePlay();
        PrintPlayByPlayLine(HeadsOr("SAFE !!", "He is SAFE !!"));
        PrintPlayByPlayLine(HeadsOr("Outstanding bunt !", "Excellent bunt !"));
    } else {
        // An out may come on a good or a poor bunt, so the placement is left to a coin flip.
        m_battedBallType = CoinFlip() ? 1 : 0;
        NarrateBuntSetup(1);
        m_throwBase = 3;
        NarrateFielderCharges();
        NarrateThrowToFirst(0);
        NarrateCatchAtBase(1);
    }
}

// Digit 3 gives the result: 2 is a missed bunt with the runner tagged, 0 is a run, and other
// values are an out at the plate.
void CGame::NarrateSqueeze() {
    CPlayer* catcher = GetFielder(2);
    const int units = m_eventDigits[3];
    if (units == 2) {
        // The bunt is missed: no set-up, and the pitch is told by these lines.
        PrintPlayByPlayLine(Last(m_runnerOnThird) + " is going for home ...");
        PrintPlayByPlayLine("the batter tries to lay one down ...");
        PrintPlayByPlayLine("but he misses it ...");
        PrintPlayByPlayLine(Last(catcher) + " tags the runner...");
        PrintPlayByPlayLine("OUT !!");
        PrintPlayByPlayLine("What a play !!");
        PrintPlayByPlayLine("The squeeze didn't work this time !");
        NarrateExclamation();
        return;
    }
    if (units == 0)
        m_battedBallType = 1;
    else
        m_battedBallType = CoinFlip() ? 1 : 0;
    NarrateBuntSetup(2);
    // The play is at the plate, so m_throwBase is 4 here, where the other bunts use 3. It is set
    // before the charge and throw lines are told.
    m_throwBase = 4;
    NarrateFielderCharges();
    NarrateThrowToFirst(0);
    PrintPlayByPlayLine(Last(catcher) + " takes it ...");
    PrintPlayByPlayLine("the slide ...");
    PrintPlayByPlayLine("the tag ...");
    if (units == 0) {
        NarrateClosePlay();
        PrintPlayByPlayLine("Safe !!");
        PrintPlayByPlayLine("What a play !!");
        NarrateExclamation();
        return;
    }
    // The placement drawn earlier shapes the out: type 1 earns the close-play line, type 0 the
    // remark that it wasn't close. Both tests must use the same stored value, or the two lines
    // could contradict each other.
    if (m_battedBallType == 1) NarrateClosePlay();
    PrintPlayByPlayLine("OUT !!");
    if (m_battedBallType == 0) PrintPlayByPlayLine("It wasn`t even close.");
}

// Both wordings leave the batter with two strikes. No pitch preamble is printed, as the lines sum
// up earlier attempts and don't follow one pitch.
void CGame::NarrateFouledBunts() {
    if (CoinFlip()) {
        PrintPlayByPlayLine(NarrationName(m_batter) + " wasn't able to put the ball in play.");
        PrintPlayByPlayLine("Two strikes on the batter ...");
    } else {
        PrintPlayByPlayLine(NarrationName(m_batter) + " fouled off two bunt attempts ...");
    }
}

// The batter's miss leaves the runner from third with nowhere to go, so the catcher, fielder 2,
// makes the out.
void CGame::NarrateHitAndRunMissed() {
    NarratePitchPreamble();
    PrintPlayByPlayLine(Last(m_batter) + " swings and misses !");
    PrintPlayByPlayLine(Last(m_runnerOnThird) + " is a dead duck ...");
    PrintPlayByPlayLine(Last(GetFielder(2)) + " tags him for the out ! Weird play.");
}

// Builds the call in three steps: where the pitch went, the catcher failing to get it, and the
// scoring.
void CGame::NarrateWildPitch() {
    CPlayer* catcher = GetFielder(2);
    NarratePitchPreamble();
    int pitch = RandomInt(5) - 1;
    // One time in a hundred the first draw is replaced by 5, which lands in the default case. The
    // five ordinary wordings share the other 99 percent, just under 20 percent apiece.
    if (RandomInt(100) == 1) pitch = 5;
    switch (pitch) {
        case 0: PrintPlayByPlayLine("it`s in the dirt ..."); break;
        case 1: PrintPlayByPlayLine("a 58 foot breaking ball ..."); break;
        case 2: PrintPlayByPlayLine("the pitch bounces in front of the plate ..."); break;
        case 3: PrintPlayByPlayLine(HeadsOr("it`s high by 3 feet ...", "it`s WAY too high ...")); break;
        case 4: PrintPlayByPlayLine("WAY outside ..."); break;
        default: PrintPlayByPlayLine("MAN, he throws it behind the batter ..."); break;
    }
    PrintPlayByPlayLine(Last(catcher) + (CoinFlip() ? " had no chance to get it ..." : " couldn`t get it ..."));
    PrintPlayByPlayLine(HeadsOr("it rolls to the backstop ...", "it bounces to the screen ..."));
    // A wild pitch is scored against the pitcher, so he is named here, while the passed ball names
    // the catcher.
    PrintPlayByPlayLine(CoinFlip() ? CString("score it a wild pitch.") : "a wild pitch by " + Last(m_pitcher) + ".");
}

// Follows the same three steps as the wild pitch, but the wording puts the blame on the catcher's
// handling.
void CGame::NarratePassedBall() {
    CPlayer* catcher = GetFielder(2);
    NarratePitchPreamble();
    switch (RandomInt(4) - 1) {
        case 0: PrintPlayByPlayLine("it`s in the dirt ..."); break;
        case 1: PrintPlayByPlayLine("the pitch bounces in front of the plate ..."); break;
        case 2: PrintPlayByPlayLine("it`s low ..."); break;
        default: PrintPlayByPlayLine("the pitch hits the dirt ..."); break;
    }
    PrintPlayByPlayLine(Last(catcher) + (CoinFlip() ? " can`t handle it ..." : " couldn`t come up with it ..."));
    PrintPlayByPlayLine(HeadsOr("it rolls to the backstop ...", "it bounces to the screen ..."));
    PrintPlayByPlayLine(CoinFlip() ? CString("score it a passed ball .") : "a passed ball by " + Last(catcher) + ".");
}

// Digit 3 picks the runner: 0 is the one on second, anything else the one on first. The swing,
// contact and direction are told first, so the listener has a ball on the ground before it strikes
// him.
void CGame::NarrateRunnerHitByBall() {
    CPlayer* runner = m_eventDigits[3] == 0 ? m_runnerOnSecond : m_runnerOnFirst;
    NarratePitchPreamble();
    NarrateSwing();
    NarrateGroundBallContact();
    NarrateGroundBallDirection();
    PrintPlayByPlayLine(CoinFlip() ? CString("and it hits the runner !!") : "and it hits " + Last(runner) + " !!");
    // The line before may leave the runner unnamed, so both wordings here give his full name.
    PrintPlayByPlayLine(CoinFlip() ? Full(runner) + " is OUT ! Rare play !" : "So " + Full(runner) + " is ruled out !");
    NarrateExclamation();
}

// Tells the whole fly out first, then the second out. Digit 0 is the runner's base and digit 3
// tells how an infielder finishes the play.
void CGame::NarrateRunnerDoubledOff() {
    const CString fielder = Last(GetFielder(m_ballFielder));
    const int base = m_eventDigits[0];
    NarrateFlyOut();
    // Fielders below 7 can end the play themselves. Digit 3 is 0 for a tag or a step on first or
    // third, 1 for a throw to second and 2 for a step on second.
    if (m_ballFielder < 7) {
        switch (m_eventDigits[3]) {
            case 0:
                if (base == 1) {
                    PrintPlayByPlayLine(Last(m_runnerOnFirst) + " is too far off the base ...");
                    PrintPlayByPlayLine(CoinFlip() ? "and " + fielder + " tags him out !!"
                                                   : "and " + fielder + " just steps on the base for the out !");
                } else if (base == 3) {
                    PrintPlayByPlayLine(Last(m_runnerOnThird) + " is too far off the base ...");
                    PrintPlayByPlayLine("and " + fielder + " just steps on the base for the out !");
                }
                break;
            case 1:
                PrintPlayByPlayLine(Last(m_runnerOnSecond) + " is too far off the base ...");
                PrintPlayByPlayLine("and " + fielder + (CoinFlip() ? " throws to second ..." : " just flips it to second ..."));
                break;
            case 2:
                PrintPlayByPlayLine(Last(m_runnerOnSecond) + " is too far off the base ...");
                PrintPlayByPlayLine("and " + fielder + (CoinFlip() ? " steps on second ..." : " simply steps on second base..."));
                break;
            default: break;
        }
    } else if (base >= 1 && base <= 3) {
        // Both tables are indexed by base - 1, so the range check above has to stay. For base 2,
        // row 1 has the runner on his way to third and the throw going to second.
        static const char* const kOnHisWay[3] = {" was already on his way to second ...",
                                                 " was already on his way to third base ...",
                                                 " was already on his way home ..."};
        static const char* const kThrows[3][2] = {{" throws to first ...", " fires it to first ..."},
                                                  {" throws to second ...", " fires it to second ..."},
                                                  {" throws to third ...", " fires it to third ..."}};
        CPlayer* runner = base == 1 ? m_runnerOnFirst : base == 2 ? m_runnerOnSecond : m_runnerOnThird;
        PrintPlayByPlayLine(Last(runner) + (CoinFlip() ? " is too far off the base ..." : kOnHisWay[base - 1]));
        PrintPlayByPlayLine("and " + fielder + (CoinFlip() ? kThrows[base - 1][0] : kThrows[base - 1][1]));
    }
    PrintPlayByPlayLine("Double play !");
}
