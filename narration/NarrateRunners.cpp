// Runners sent home or to third, the batter-runner going on the throw, the
// batter thrown out stretching, and steals.

#include "game/Game.h"
#include "narration/ContactWords.h"
#include "narration/NarrationSupport.h"
#include "narration/NarrationTexts.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

using namespace narration;

namespace {

// Draws exactly one coin each time it is called. It picks between two plain literals; lines that
// splice in a player's name use a conditional on CoinFlip() instead, because they build a CString.
const char* HeadsOr(const char* heads, const char* tails) { return CoinFlip() ? heads : tails; }

}  // namespace

// Tells the sending of m_eventRunner in three steps: the send itself, the throw, then the verdict.
// Digit 3 picks the base (0 is home, anything else third), digit 2 equal to 1 means he tags up,
// and digit 0 is the result: 0 no play on him, 1 safe despite a throw, 2 out. With another result
// only the opening line is printed. The digits are read per event, so the same index means
// something else in the other methods here.
void CGame::NarrateSendRunner() {
    const bool scoring = m_eventDigits[3] == 0;
    const bool tagUp = m_eventDigits[2] == 1;
    const int result = m_eventDigits[0];
    CPlayer* thrower = GetFielder(m_ballFielder);
    CPlayer* relay = GetFielder(m_receivingFielder);
    // Fielders are looked up by scoring position: 2 is the catcher for a play at home, 5 the third
    // baseman.
    CPlayer* baseMan = GetFielder(scoring ? 2 : 5);
    const CString runner = Last(m_eventRunner);

    if (scoring && tagUp)
        PrintPlayByPlayLine(runner + " is tagging up ...");
    else if (scoring)
        PrintPlayByPlayLine(CoinFlip() ? runner + " is going home ..." : "they are sending " + runner + " home ...");
    else if (tagUp)
        PrintPlayByPlayLine(runner + " is tagging up at second ...");
    else
        PrintPlayByPlayLine(CoinFlip() ? runner + " is going for third ..." : "they are sending " + runner + " to third ...");

    // The coins inside this and the following lambdas are drawn when they are called, not here, so
    // a path that skips one uses up no draw for it.
    auto scores = [&]() { PrintPlayByPlayLine(runner + (CoinFlip() ? " scores ..." : " crosses the plate ...")); };
    auto throwLine = [&]() {
        if (scoring)
            PrintPlayByPlayLine(Last(thrower) + (CoinFlip() ? " throws home ..." : " is throwing home ..."));
        else
            PrintPlayByPlayLine(Last(thrower) + (CoinFlip() ? " throws to third ..." : " is throwing to third ..."));
    };
    auto takesIt = [&]() { PrintPlayByPlayLine(Last(baseMan) + (CoinFlip() ? " takes it ..." : " has it ...")); };
    // Stops short of the verdict, so that both the safe and the out branch can use it and add
    // their own call.
    auto slideAndTag = [&]() {
        PrintPlayByPlayLine(CoinFlip() ? CString("the slide ...") : runner + " slides ...");
        PrintPlayByPlayLine(CoinFlip() ? CString("the tag ...") : Last(baseMan) + " put the tag on ...");
        if (CoinFlip()) NarrateClosePlay();
    };

    // Nobody makes a play on the runner, so this leaves before any base man is mentioned. On tails
    // at home the single line already says that he scores, and scores() is not called on top of
    // it.
    if (result == 0) {
        if (scoring) {
            if (CoinFlip()) {
                PrintPlayByPlayLine(Last(thrower) + " just throws it back in ...");
                scores();
            } else {
                PrintPlayByPlayLine("he will score without a throw.");
            }
        } else {
            PrintPlayByPlayLine(Last(thrower) + " just throws it back in ...");
            PrintPlayByPlayLine(runner + (CoinFlip() ? " is safe at third ..." : " reaches third ..."));
        }
        return;
    }

    if (result == 1) {
        throwLine();
        // Position 0 means that the throw went straight through and there is no relay man to name.
        if (m_receivingFielder != 0) PrintPlayByPlayLine(Last(relay) + " with the relay ...");
        // RandomInt(3) runs from 1 to 3, so play is 0 to 2: 0 is a late or wild throw, 1 a runner
        // already past the base man, 2 a tag that comes too late.
        int play = RandomInt(3) - 1;
        // Form 3, the default branch of the switch, can come only from here, so the base man is
        // knocked down only on plays at home. The number is drawn before the injury is looked at,
        // so it is used up in either case.
        if (scoring) {
            // A collision at home that hurt the catcher always shakes the ball loose.
            if (RandomInt(100) == 1 || m_injuryOnPlay) play = 3;
        }
        switch (play) {
            case 0:
                PrintPlayByPlayLine(HeadsOr("but the throw is not in time ...", "the throw is off target ..."));
                if (scoring)
                    scores();
                else
                    PrintPlayByPlayLine(runner + (CoinFlip() ? " is safe ..." : " reaches third safely ..."));
                break;
            case 1:
                takesIt();
                if (scoring) {
                    PrintPlayByPlayLine("but too late, the runner is already by him ...");
                    scores();
                } else {
                    PrintPlayByPlayLine("but too late, he slid already by him ...");
                    PrintPlayByPlayLine(runner + (CoinFlip() ? " is safe at third ..." : " reaches third ..."));
                }
                break;
            // The outcome is held back until after the slide and the tag, so neither scores() nor
            // a "safe at third" line may come earlier here.
            case 2:
                takesIt();
                slideAndTag();
                PrintPlayByPlayLine(HeadsOr("SAFE !!!", "he is SAFE !!!"));
                // Two heads in a row are needed, which makes this rarer than the one-coin lines.
                // The second coin is drawn only after a first heads.
                if (CoinFlip() && CoinFlip()) PrintPlayByPlayLine(scoring ? "Good slide !" : "Good slide.");
                if (CoinFlip()) NarrateExclamation();
                break;
            default:
                PrintPlayByPlayLine("the throw is there in plenty of time ...");
                takesIt();
                if (CoinFlip()) PrintPlayByPlayLine(runner + " knocks him down ...");
                PrintPlayByPlayLine("and the ball is loose !!!");
                PrintPlayByPlayLine(HeadsOr("SAFE !!!", "he is SAFE !!!"));
                NarrateExclamation();
                break;
        }
        return;
    }

    // The out is told in the order of the play: throw, catch, slide and tag, call. The praise goes
    // to the fielder who started the throw, not to the relay man.
    if (result == 2) {
        throwLine();
        if (scoring && m_receivingFielder != 0) PrintPlayByPlayLine(Last(relay) + " with the relay ...");
        takesIt();
        slideAndTag();
        PrintPlayByPlayLine(CoinFlip() ? (scoring ? "OUT !!!" : "Out !!!") : "he is OUT !!!");
        if (CoinFlip()) PrintPlayByPlayLine("Good throw there by " + Full(thrower) + " !");
        if (CoinFlip()) NarrateExclamation();
    }
}

// Tells a throw home that cannot get the lead runner while the batter-runner tries for second on
// it. The first runner's fate is settled early, and the suspense lies in the play at second, where
// digit 2 is the position of the man covering and digit 3 equal to 1 means safe. The batter-runner
// is named from m_runnerOnFirst, so he must still be recorded there when this is called.
void CGame::NarrateAdvanceOnThrow() {
    const CString runner = Last(m_eventRunner);
    const CString batterRunner = Last(m_runnerOnFirst);
    CPlayer* thrower = GetFielder(m_ballFielder);
    CPlayer* cutoff = GetFielder(m_receivingFielder);
    CPlayer* cover = GetFielder(m_eventDigits[2]);

    PrintPlayByPlayLine(CoinFlip() ? runner + " is going home ..." : "they are sending " + runner + " home ...");
    PrintPlayByPlayLine(Last(thrower) + (CoinFlip() ? " throws home ..." : " is throwing home ..."));
    PrintPlayByPlayLine(CoinFlip() ? CString("There`s no chance to get him.") : runner + " will score easily ...");
    PrintPlayByPlayLine(batterRunner + " is going for second ...");
    // Without a cut-off man there is nobody to name: the coin is still drawn.
    bool cutsIt = CoinFlip();
    if (cutoff) PrintPlayByPlayLine(Last(cutoff) + (cutsIt ? " cuts it off ..." : " takes it and turns ..."));
    // Tails draws a second coin, so the plain line comes up as often as the two others together.
    if (CoinFlip())
        PrintPlayByPlayLine("he throws to second ...");
    else
        PrintPlayByPlayLine(HeadsOr("the throw to second ...", "off-balance throw to second ..."));
    PrintPlayByPlayLine(Last(cover) + (CoinFlip() ? " takes it ..." : " has it ..."));
    PrintPlayByPlayLine(CoinFlip() ? CString("the slide ...") : batterRunner + " slides ...");
    PrintPlayByPlayLine(CoinFlip() ? CString("the tag ...") : Last(cover) + " put the tag on ...");
    if (CoinFlip()) NarrateClosePlay();
    // Only the value 1 is safe; any other value is told as an out.
    if (m_eventDigits[3] == 1) {
        PrintPlayByPlayLine(HeadsOr("SAFE !!!", "he is SAFE !!!"));
        if (CoinFlip()) PrintPlayByPlayLine("That was close ...");
    } else {
        PrintPlayByPlayLine(HeadsOr("OUT !!!", "he is OUT !!!"));
        PrintPlayByPlayLine("Great play !");
    }
}

// Tells a hit on which the batter is thrown out. Digit 0 is the base where it happens: 1 first, 2
// second, 3 third. The pitch and the swing are told before the digit is looked at, so with any
// other value the narration ends after the swing.
void CGame::NarrateStretchAttempt() {
    NarratePitchPreamble();
    NarrateSwing();
    CPlayer* fielder = GetFielder(m_ballFielder);
    const CString name = Last(fielder);
    // Contact, depth and the fielder's move make up the opening of every air-ball path below, and
    // their order is the order in which the listener hears them.
    auto threeFlyPieces = [this]() {
        NarrateFlyBallContact();
        NarrateFlyBallDepth();
        NarrateFielderGoesBack();
    };

    if (m_eventDigits[0] == 1) {
        threeFlyPieces();
        PrintPlayByPlayLine(HeadsOr("it drops in ...", "it falls in ..."));
        PrintPlayByPlayLine("hey, " + name + " fires it to first ...");
        PrintPlayByPlayLine("OUT !!!! Impossible ... what a play !!");
        return;
    }
    if (m_eventDigits[0] == 2) {
        threeFlyPieces();
        PrintPlayByPlayLine(HeadsOr("it drops in ...", "it falls in ..."));
        PrintPlayByPlayLine(name + " cuts it off nicely ...");
        PrintPlayByPlayLine(CoinFlip() ? NarrationName(m_batter) + " is heading for second ..."
                                       : Last(m_batter) + " is going for two ...");
        PrintPlayByPlayLine(name + (CoinFlip() ? " picks it up ..." : " fields it ..."));
        PrintPlayByPlayLine(HeadsOr("he throws to second ...", "long throw to second ..."));
        PrintPlayByPlayLine(CoinFlip() ? Last(m_batter) + " slides ..." : NarrationName(m_batter) + " with a head-first slide ...");
        PrintPlayByPlayLine("the tag ...");
        // Close-play talk needs two heads here, while the play at third further down needs only
        // one.
        if (CoinFlip() && CoinFlip()) NarrateClosePlay();
        PrintPlayByPlayLine(CoinFlip() ? "Out !! " + name + " nailed him !" : CString("He is  OUT !! Hell of throw !"));
        return;
    }
    if (m_eventDigits[0] != 3) return;

    // The ground path has words for the two foul lines only, so a ball to center field, position
    // 8, has to take the air path. The coin stands first and is drawn for him as well.
    const bool alongTheGround = CoinFlip() && m_ballFielder != 8;
    if (alongTheGround) {
        g_contactWordsAtOnce = 1;  // this path tells its own direction
        NarrateGroundBallContact();
        // The infielder must match the line named next: left field (7) goes with the third baseman
        // (5), any other fielder with the first baseman (3). Both tests have to change together.
        CPlayer* corner = GetFielder(m_ballFielder == 7 ? 5 : 3);
        PrintPlayByPlayLine(m_ballFielder == 7 ? "down the third-base line ..." : "down the first-base line ...");
        PrintPlayByPlayLine(CoinFlip() ? NarrationName(corner) + " cannot reach it ..."
                                       : "it is out of the reach of " + Last(corner) + " ...");
        PrintPlayByPlayLine(HeadsOr("it is down into the corner ...", "it rolls all the way into the corner ..."));
        PrintPlayByPlayLine(CoinFlip() ? NarrationName(m_batter) + " is around second ..."
                                       : Last(m_batter) + " is rounding second ...");
    } else {
        threeFlyPieces();
        // In kFlyContact kind 9 has the line-drive words, so the ball gets through to the wall and
        // the talk of the track and the leap is passed over.
        if (m_contactKind == 9) {
            PrintPlayByPlayLine(HeadsOr("but he has no play ...", "he does not get it ..."));
            PrintPlayByPlayLine(HeadsOr("it rolls to the wall ...", "it bounces to the wall ..."));
        } else {
            // RandomInt(10) - 1 gives 0 to 9. Only 0 and 1 send the fielder to the wall, and only
            // 0 lets him leap. A draw of 2 makes reach 1: he is at the track but stays down. A
            // draw of 5 makes reach 4, and the ball gets past him and on to the wall.
            int reach = RandomInt(10) - 1;
            if (reach < 2) {
                if (CoinFlip())
                    PrintPlayByPlayLine(name + " is at the track ...");
                else
                    PrintPlayByPlayLine(name + (CoinFlip() ? " is near the wall ..." : " is at the warning track ..."));
                if (CoinFlip() && reach == 0) PrintPlayByPlayLine("he leaps ...");
                PrintPlayByPlayLine(HeadsOr("it is off the wall ...", "man, it hits the wall ..."));
            } else {
                if (m_ballDepth == 3)
                    PrintPlayByPlayLine("it is over his head ...");
                else
                    PrintPlayByPlayLine(HeadsOr("he cannot reach it ...", "it gets by him ..."));
                PrintPlayByPlayLine(HeadsOr("it rolls to the wall ...", "it bounces to the wall ..."));
            }
        }
        PrintPlayByPlayLine(CoinFlip() ? Last(m_batter) + " is around second ..."
                                       : NarrationName(m_batter) + " is rounding second ...");
    }
    // The ground and air paths join here. From now on name is the outfielder who ran the ball
    // down, not the corner infielder who missed it.
    PrintPlayByPlayLine(HeadsOr("he is going for three ...", "he is heading for third ..."));
    PrintPlayByPlayLine(name + (CoinFlip() ? " throws it to third ..." : " gets it and throws it in ..."));
    if (m_receivingFielder != 0) PrintPlayByPlayLine(Last(GetFielder(m_receivingFielder)) + " with the relay ...");
    PrintPlayByPlayLine(Last(m_batter) + " slides ...");
    PrintPlayByPlayLine("the tag ...");
    if (CoinFlip()) NarrateClosePlay();
    PrintPlayByPlayLine("Out !!! Great play !");
    // The path is tested before the coin, so a ground ball draws none here.
    if (!alongTheGround && CoinFlip()) NarrateExclamation();
}

void CGame::NarrateStealOfSecond() { NarrateSteal(false); }

void CGame::NarrateStealOfThird() { NarrateSteal(true); }

// Shared body of both steal events; third picks the words, the runner and the base man. Digit 0 is
// the result: 0 no attempt, 1 safe, 2 out. Digit 3 equal to 1 is a wild throw, and digit 2 equal
// to 1 a double steal, which counts only for a steal of third. The checks run in the order no
// attempt, wild throw, safe, out, and the first that fits ends the story.
void CGame::NarrateSteal(bool third) {
    NarratePitchPreamble();
    // With this option the batter's swing and miss tells what became of the pitch, so pitchLine is
    // left out wherever it would be said.
    const bool hitAndRun = m_offenseOption == 23;
    const char* pitchLine = m_stealPitch[0] == 1 ? "the pitch is a ball ..." : "the pitch is a strike ...";
    if (m_eventDigits[0] == 0) {
        // Nobody runs, so the name comes from the base the runner holds: second for a steal of
        // third, first for a steal of second.
        PrintPlayByPlayLine(Last(third ? m_runnerOnSecond : m_runnerOnFirst) + " will not get a good jump here.");
        if (!hitAndRun) PrintPlayByPlayLine(pitchLine);
        return;
    }

    CPlayer* runner = m_eventRunner;
    CPlayer* catcher = GetFielder(2);
    // Third is covered by the third baseman, but the man who covers second varies from play to
    // play and is taken from m_receivingFielder.
    CPlayer* baseMan = third ? GetFielder(5) : GetFielder(m_receivingFielder);
    const bool doubleSteal = third && m_eventDigits[2] == 1;

    if (hitAndRun)
        PrintPlayByPlayLine(Last(m_batter) + " swings and misses ...");
    else if (doubleSteal)
        PrintPlayByPlayLine("the runners are going ...");
    else
        PrintPlayByPlayLine(Last(runner) + (CoinFlip() ? " is going ..." : third ? " is going for third ..." : " is going for second ..."));
    if (!hitAndRun) PrintPlayByPlayLine(pitchLine);
    if (CoinFlip())
        PrintPlayByPlayLine(third ? "the throw down to third ..." : "the throw down to second ...");
    else
        PrintPlayByPlayLine(Full(catcher) + (third ? " fires to third ..." : " fires to second ..."));

    // Has to be tested before the result, because after a wild throw there is no tag to tell and
    // the runner takes one base more than he tried for.
    if (m_eventDigits[3] == 1) {
        PrintPlayByPlayLine(HeadsOr("terrible throw !!", "wild throw !!"));
        if (third) {
            PrintPlayByPlayLine("It`s into left field ...");
            PrintPlayByPlayLine("and " + Last(runner) + " will score.");
        } else {
            PrintPlayByPlayLine("It`s into center field ...");
            PrintPlayByPlayLine("and " + Last(runner) + " goes over to third.");
        }
        NarratePlainErrorCharge(catcher);
        return;
    }

    const char* safeLine = third ? " slides safely into third ..." : " slides safely into second ...";
    // Used for both the safe and the out call, so it ends before the verdict. The throw on a hop
    // needs three heads in a row.
    auto takesThrow = [&]() {
        if (CoinFlip() && CoinFlip() && CoinFlip())
            PrintPlayByPlayLine(Last(baseMan) + " takes it on a hop ...");
        else
            PrintPlayByPlayLine(Full(baseMan) + (CoinFlip() ? " takes it ..." : " has it ..."));
        PrintPlayByPlayLine(CoinFlip() ? Full(runner) + " slides ..." : CString("the slide ..."));
        PrintPlayByPlayLine(CoinFlip() ? Full(baseMan) + " puts on the tag ..." : CString("the tag ..."));
        if (CoinFlip()) NarrateClosePlay();
    };
    // The man behind the lead runner is read from m_runnerOnFirst, so the bases must not have been
    // moved up yet when this is called. The text is printed only for a double steal.
    CString trailing = doubleSteal ? Last(m_runnerOnFirst) + " takes second." : CString();

    if (m_eventDigits[0] == 1) {
        int play = RandomInt(3) - 1;
        if (play == 0) {
            // The null test comes first because m_speed is read through the pointer. A runner
            // going for second needs only a speed above 3; one going for third needs heads as
            // well, and that coin is drawn only if he is fast enough.
            bool quick = runner && runner->m_speed > 3 && (!third || CoinFlip());
            if (quick) {
                PrintPlayByPlayLine(HeadsOr("but too late ...", "it`s late ..."));
                PrintPlayByPlayLine(Full(runner) + (CoinFlip() ? safeLine : " steals it easily ..."));
            }
        } else if (play == 1) {
            takesThrow();
            PrintPlayByPlayLine(HeadsOr("SAFE !!!", "he is SAFE !!!"));
            if (CoinFlip() && CoinFlip()) PrintPlayByPlayLine("Good slide.");
        } else {
            PrintPlayByPlayLine(HeadsOr("but the throw is off target ...", "it`s too high ..."));
            PrintPlayByPlayLine(Full(runner) + (CoinFlip() ? safeLine : " steals it."));
        }

        int steals = 0;
        // Nothing is added to the total although it is announced as the number of this very steal,
        // so the record must already include it.
        if (runner) steals = m_postseasonGame ? runner->m_postseasonBatting.m_stolenBases : runner->m_seasonBatting.m_stolenBases;
        int form = RandomInt(3) - 1;
        // The postseason has a single wording, entry 3, which replaces the drawn form; forms 0 to
        // 2 speak of the year.
        if (m_postseasonGame) form = 3;
        CString n = IntToText(steals);
        switch (form) {
            // The arguments must fit the marks of each entry: 0 takes the bare number, 1 the
            // number and then the name, 2 and 3 the number with its ordinal ending. With 12
            // steals, form 0 reads "He has stolen 12 bases this year."
            case 0: PrintPlayByPlayLine(Fill(kStealCounts[0], n)); break;
            case 1: PrintPlayByPlayLine(Fill(kStealCounts[1], n, Last(runner))); break;
            default: PrintPlayByPlayLine(Fill(kStealCounts[form], n + OrdinalSuffix(steals))); break;
        }
        if (doubleSteal) PrintPlayByPlayLine(trailing);
        return;
    }

    if (m_eventDigits[0] == 2) {
        takesThrow();
        PrintPlayByPlayLine(HeadsOr("OUT !!!", "he is OUT !!!"));
        if (CoinFlip() && CoinFlip()) PrintPlayByPlayLine("Good throw.");
        // Only the lead runner is out, so the man behind him still gets his base.
        if (doubleSteal) PrintPlayByPlayLine(trailing);

        int caught = 0, attempts = 0;
        double rate = 0.0;
        if (catcher) {
            // The fielding lines are indexed by position, and 2 is the same catcher's position as
            // in GetFielder(2). Without a catcher the zeros above stand.
            const CFieldingLine& line = catcher->m_seasonFielding[2];
            caught = line.m_runnersThrownOut;
            attempts = line.m_stealAttempts;
            rate = line.m_caughtStealingPct;
        }
        if (RandomInt(2) == 1) {
            CString record = IntToText(caught) + " of " + IntToText(attempts);
            PrintPlayByPlayLine(Last(catcher) + (CoinFlip() ? " has thrown out " : " gunned down ") + record + " base stealers.");
            // The rate is stored as a fraction and not worked out here, so it must be kept in step
            // with the two counts. For 3 caught in 8 attempts a stored 0.375 becomes 37.5. With
            // two attempts or fewer no percentage is given.
            if (CoinFlip() && attempts > 2) PrintPlayByPlayLine("That`s " + FormatFixed(rate * 100.0, 1) + " %");
        } else {
            PrintPlayByPlayLine(CoinFlip() ? Last(catcher) + " has thrown out " + IntToText(caught) + " base stealers this season."
                                           : Last(catcher) + " gunned down " + IntToText(caught) + " base stealers this year.");
        }
    }
}
