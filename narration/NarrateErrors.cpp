// Errors, wild throws, the close-play line and plain runner advances.

#include "game/Game.h"
#include "narration/NarrationSupport.h"
#include "narration/NarrationTexts.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

using namespace narration;

namespace {

// Tells misplays: fumbles, dropped flies, wild throws and the error charge that ends them, plus
// two short lines that other plays use, the runner advance and the close play. m_eventDigits
// selects the branch, and m_ballFielder gives the man at fault. The fumble, the drop and the bad
// throw that is still caught or chased can quote his season total through NarrateErrorCharge. The
// remaining cases use NarratePlainErrorCharge, which quotes no numbers.
const char* HeadsOr(const char* heads, const char* tails) { return CoinFlip() ? heads : tails; }

}  // namespace

// Names the man at fault in one of four wordings. Forms 1 and 2 carry no total; form 3 and the
// default, reached by a draw of 4, quote his error count at the position he is playing now.
void CGame::NarrateErrorCharge(CPlayer* fielder) {
    // A postseason game never quotes the season's totals.
    int form = m_postseasonGame ? RandomInt(2) : RandomInt(4);
    // A null fielder becomes position 0, which fails the range test below, so his fielding table
    // is not read and the count is 0.
    int position = fielder ? fielder->m_gamePosition : 0;
    // A designated hitter or pinch player has no fielding line to count from.
    int errors = position >= 1 && position <= 9 ? fielder->m_seasonFielding[position].m_errors : 0;
    // The total is printed as stored, with nothing added for this play, so the wording is right
    // only if the error has already been counted.
    CString count = IntToText(errors);
    switch (form) {
        case 1: PrintPlayByPlayLine("Charge an error to " + NarrationName(fielder) + "."); break;
        case 2: PrintPlayByPlayLine("That is an error by " + Last(fielder) + "."); break;
        case 3:
            PrintPlayByPlayLine(NarrationName(fielder) + " commits his " + count + OrdinalSuffix(errors) + " error at " +
                                PositionAbbrev(position) + " this year.");
            break;
        default:
            PrintPlayByPlayLine("That is error no. " + count + " at " + PositionAbbrev(position) + " for " +
                                NarrationName(fielder) + ".");
            break;
    }
}

// Needs no position or season table, so it also suits plays where the count is of no interest.
void CGame::NarratePlainErrorCharge(CPlayer* fielder) {
    PrintPlayByPlayLine(CoinFlip() ? "Charge an error to " + Last(fielder) + "." : "That is an error by " + Last(fielder) + ".");
}

// Digit 0 equal to 1 is a fumble, which ends the play before a throw. Otherwise digit 3 is the
// base thrown to, and at first base digit 2 tells whether the throw was held.
void CGame::NarrateFieldingError() {
    CPlayer* fielder = GetFielder(m_ballFielder);
    NarratePitchPreamble();
    NarrateSwing();
    NarrateGroundBallContact();
    NarrateGroundBallDirection();
    if (m_eventDigits[0] == 1) {
        // The leading 4 is the number of texts in the chain and must change along with the list.
        PrintPlayByPlayLine(ChooseFromChain(WordChain{4, {kFumbles[0], kFumbles[1], kFumbles[2], kFumbles[3]}}));
        NarrateErrorCharge(fielder);
        return;
    }

    NarrateFielderCharges();
    NarrateThrowToFirst(0);
    const int base = m_eventDigits[3];
    // Digits 3 and 2 at 1 and 0 mean the first baseman keeps the ball, so the batter is safe but
    // gains no extra base. With digit 2 nonzero the ball gets away and the batter goes on to
    // second.
    if (base == 1 && m_eventDigits[2] == 0) {
        CPlayer* firstBaseman = GetFielder(3);
        if (CoinFlip()) {
            PrintPlayByPlayLine(HeadsOr("the throw is in the dirt ...", "it is in the dirt ..."));
            PrintPlayByPlayLine(Last(firstBaseman) + " digs it out ...");
        } else {
            PrintPlayByPlayLine("the throw is high ...");
            PrintPlayByPlayLine(Last(firstBaseman) + " leaps ...");
            PrintPlayByPlayLine("he has it ...");
            PrintPlayByPlayLine(Last(firstBaseman) + " steps on the base ...");
        }
        PrintPlayByPlayLine("SAFE !!");
        PrintPlayByPlayLine("Bad throw !");
        NarrateErrorCharge(fielder);
    } else if (base == 1) {
        PrintPlayByPlayLine(HeadsOr("the throw is WAY off target ...", "he throws it away ..."));
        // The man named is whoever was set to receive the throw, not a fixed first baseman.
        PrintPlayByPlayLine(Last(GetFielder(m_receivingFielder)) + " cannot reach it ...");
        PrintPlayByPlayLine("that will be extra bases !");
        PrintPlayByPlayLine(Last(m_batter) + (CoinFlip() ? " moves along to second ..." : " reaches second ..."));
        NarrateErrorCharge(fielder);
    } else if (base == 4) {
        PrintPlayByPlayLine(HeadsOr("the throw is WAY off target ...", "he throws it away ..."));
        PrintPlayByPlayLine(Last(GetFielder(2)) + " cannot reach it ...");
        PrintPlayByPlayLine("it rolls all the way to the backstop ...");
        PrintPlayByPlayLine("that will be extra bases !");
        NarrateErrorCharge(fielder);
    } else {
        PrintPlayByPlayLine(HeadsOr("the throw is WAY off target ...", "he throws it away ..."));
        NarratePlainErrorCharge(fielder);
    }
}

// Runs the usual fly-ball lines up to the catch, then breaks off. Contact must come before depth,
// because the contact words may be held back and are joined to the direction there.
void CGame::NarrateDroppedBall() {
    CPlayer* fielder = GetFielder(m_ballFielder);
    NarratePitchPreamble();
    NarrateSwing();
    NarrateFlyBallContact();
    NarrateFlyBallDepth();
    NarrateFielderGoesBack();
    // Digit 0 at 0 is a ball that was in the glove and dropped. Other values let it roll to the
    // wall, with the runners moving up.
    if (m_eventDigits[0] == 0) {
        PrintPlayByPlayLine(HeadsOr("and he DROPS it !! OOPS ...", "hey, he cannot handle it ..."));
        NarrateErrorCharge(fielder);
        return;
    }
    PrintPlayByPlayLine(HeadsOr("it gets by him !!", "he missed it !!"));
    PrintPlayByPlayLine("The ball rolls to the wall ...");
    PrintPlayByPlayLine(Last(fielder) + " finally picks it up and throws it in ...");
    PrintPlayByPlayLine("but the runners have already advanced !");
    NarratePlainErrorCharge(fielder);
}

// Begins with the runner already moving, so no pitch or swing is told. Digit 3 is 4 for a throw
// home and 1 for a throw behind the runner; other values are told as a throw to third.
void CGame::NarrateThrowingError() {
    CPlayer* fielder = GetFielder(m_ballFielder);
    CString runner = Last(m_eventRunner);
    if (m_eventDigits[3] == 4) {
        PrintPlayByPlayLine(CoinFlip() ? runner + " is going home ..." : "they are sending " + runner + " home ...");
        PrintPlayByPlayLine(Last(fielder) + (CoinFlip() ? " throws home ..." : " is throwing home ..."));
        PrintPlayByPlayLine(HeadsOr("terrible throw !!", "wild throw !!"));
        PrintPlayByPlayLine("It goes all the way to the backstop ...");
        PrintPlayByPlayLine("and the runners will advance !");
    } else if (m_eventDigits[3] == 1) {
        PrintPlayByPlayLine("the throw behind " + runner + " gets away !!");
        PrintPlayByPlayLine("and the runners will advance ...");
    } else {
        PrintPlayByPlayLine(CoinFlip() ? runner + " is going for third ..." : "they are sending " + runner + " to third ...");
        PrintPlayByPlayLine(Last(fielder) + (CoinFlip() ? " throws to third ..." : " is throwing to third ..."));
        PrintPlayByPlayLine(HeadsOr("terrible throw !!", "wild throw !!"));
        PrintPlayByPlayLine("It bounces into the dogout ...");
        PrintPlayByPlayLine("and the runners will advance ...");
    }
    NarratePlainErrorCharge(fielder);
}

// Digit 0 is the base, used less one as the table index. A value outside 1 to 3 prints nothing.
void CGame::NarrateRunnerAdvance() {
    int base = m_eventDigits[0];
    if (base >= 1 && base <= 3) PrintPlayByPlayLine(Fill(kRunnerAdvances[base - 1], NarrationName(m_eventRunner)));
}

// The draw of 1 to 5 becomes index 0 to 4, so the table needs at least five entries.
void CGame::NarrateClosePlay() { PrintPlayByPlayLine(kClosePlays[RandomInt(5) - 1]); }
