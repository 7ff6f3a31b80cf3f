// Plays that end on a ground ball: the ground out, the force plays, the
// double-play try, the double play and the triple play.

#include "game/Game.h"
#include "narration/NarrationSupport.h"
#include "narration/NarrationTexts.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

using namespace narration;

namespace {

// Hands back one of the two pointers without copying, so the arguments must outlive the call; the
// callers pass string literals.
const char* HeadsOr(const char* heads, const char* tails) { return CoinFlip() ? heads : tails; }

}  // namespace

// Tells the play in stages and returns early wherever it ends before a throw to first: the ball
// off the pitcher, a tag on the batter, or an out at home. The throw stage reads m_throwBase,
// which is not set here.
void CGame::NarrateGroundOut() {
    NarratePitchPreamble();
    NarrateSwing();

    if (RandomInt(2000) == 1) {
        // The ball off the pitcher's body to an infielder. The deflection is
        // the pitcher's assist, credited only when the play is told.
        m_contactKind = 9;
        NarrateFlyBallContact();
        PrintPlayByPlayLine("it hits " + Last(m_pitcher) + " !!");
        // Gives position 4, 5 or 6. The first baseman is left out, since the next lines have this
        // man fire the ball to first.
        CPlayer* infielder = GetFielder(RandomInt(3) + 3);
        PrintPlayByPlayLine("it bounces to " + Last(infielder) + " ...");
        PrintPlayByPlayLine("he picks it up ...");
        PrintPlayByPlayLine("fires it to first ...");
        NarrateClosePlay();
        PrintPlayByPlayLine("He`s OUT !! What a strange play !");
        NarrateExclamation();
        CreditFielding(1, 1, 0, 0, 0);
        // The contact was told by NarrateFlyBallContact and the out is already called, so the
        // ground-ball stages must not run as well.
        return;
    }

    NarrateGroundBallContact();
    NarrateGroundBallDirection();
    NarrateFielderCharges();
    CPlayer* fielder = GetFielder(m_ballFielder);

    // The out is complete with the tag, so no throw or catch may follow it.
    if (m_tagsBatter) {
        PrintPlayByPlayLine("he tags " + Last(m_batter) + " for the out.");
        return;
    }
    // The out is made at home. On heads the catcher takes the force and NarrateCatchAtBase names
    // the runner from third as out; on tails the tag line names him itself. Both skip the throw to
    // first.
    if (m_eventDigits[3] == 2) {
        if (CoinFlip()) {
            PrintPlayByPlayLine(Last(GetFielder(2)) + " steps on home plate for the force out.");
            NarrateCatchAtBase(4);
        } else {
            PrintPlayByPlayLine("and he tags " + Last(m_runnerOnThird) + " for the out.");
        }
        return;
    }
    // The look at the runner needs someone to hold: a man on second with third empty, fewer than
    // two outs, and a soft ball to the third baseman or shortstop, who have that runner near them.
    if (m_contactKind < 8 && m_battedBallType == 0 && m_offenseOption != 23 && m_outs < 2 && m_runnerOnSecond &&
        !m_runnerOnThird && (m_ballFielder == 5 || m_ballFielder == 6)) {
        int held = RandomInt(3) - 1;
        // Of the three texts, the last alone has a place for the fielder's name, so the other two
        // go out without Fill.
        PrintPlayByPlayLine(held == 2 ? Fill(kRunnerHeld[2], First(fielder)) : CString(kRunnerHeld[held]));
    }
    // Comes after the look at the runner, so that the fielder holds him first and then throws.
    NarrateThrowToFirst(0);
    // A rare ending for a catcher's throw, 1 in 200. The batter is first told safe and then called
    // out, and the return keeps NarrateCatchAtBase from telling a second out at first.
    if (m_ballFielder == 2 && RandomInt(200) == 1) {
        PrintPlayByPlayLine("the throw hits " + Last(m_batter) + " in the back !!");
        PrintPlayByPlayLine("And he is safe !");
        PrintPlayByPlayLine("Hey, wait a minute ...");
        PrintPlayByPlayLine("He`s called out, ");
        PrintPlayByPlayLine("for running outside the base-line !! Unbelievable.");
        return;
    }
    NarrateCatchAtBase(1);
    if (m_battedBallType >= 1 && CoinFlip()) {
        // Half the hard balls earn a word of praise. The index decides the name form: 0 takes the
        // full name, 3 and 4 the narration name, while 1 and 2 have no name to fill. Reordering
        // kNicePlays means changing these tests too.
        int praise = RandomInt(5) - 1;
        if (praise == 0)
            PrintPlayByPlayLine(Fill(kNicePlays[0], Full(fielder)));
        else if (praise >= 3)
            PrintPlayByPlayLine(Fill(kNicePlays[praise], NarrationName(fielder)));
        else
            PrintPlayByPlayLine(kNicePlays[praise]);
    }
}

// The throw goes where m_throwBase says, so it has to be 2 by now for the text to match the out at
// second that closes the play.
void CGame::NarrateForceAtSecond() {
    NarratePitchPreamble();
    NarrateSwing();
    NarrateGroundBallContact();
    NarrateGroundBallDirection();
    NarrateFielderCharges();
    NarrateThrowToFirst(0);
    NarrateCatchAtBase(2);
}

// The fielder makes this out himself, so a fixed line replaces the throw stage and m_throwBase
// plays no part.
void CGame::NarrateForceAtThird() {
    NarratePitchPreamble();
    NarrateSwing();
    NarrateGroundBallContact();
    NarrateGroundBallDirection();
    NarrateFielderCharges();
    PrintPlayByPlayLine(HeadsOr("he simply steps on third-base ...", "he takes it to third ..."));
    NarrateCatchAtBase(3);
}

// The throw home is worded here instead of through NarrateThrowToFirst, so the text does not
// depend on m_throwBase.
void CGame::NarrateForceAtHome() {
    NarratePitchPreamble();
    NarrateSwing();
    NarrateGroundBallContact();
    NarrateGroundBallDirection();
    NarrateFielderCharges();
    PrintPlayByPlayLine(HeadsOr("he throws home for the force ...", "he throws home ..."));
    NarrateCatchAtBase(4);
}

// One out is made and the batter reaches first. The third event digit picks the way: 4 is an out
// at third, 5 an out at home, 0 an out at second with a late relay, and 1 an out at second with no
// relay told.
void CGame::NarrateDoublePlayTry() {
    NarratePitchPreamble();
    NarrateSwing();
    NarrateGroundBallContact();
    NarrateGroundBallDirection();
    // The remark about a possible double play stands between the direction and the fielding, while
    // the outcome is still open.
    PrintPlayByPlayLine(kDoublePlayChances[RandomInt(4) - 1]);
    NarrateFielderCharges();

    CPlayer* covering = GetFielder(m_receivingFielder);
    // Shared ending for the branches in which a throw to first is made but comes late.
    auto batterBeatsIt = [this]() {
        PrintPlayByPlayLine(HeadsOr("SAFE !!!", "he is SAFE !!!"));
        PrintPlayByPlayLine(Last(m_batter) + (CoinFlip() ? " just beat it out." : " just beats the throw."));
    };
    switch (m_eventDigits[2]) {
        case 4:
            PrintPlayByPlayLine(HeadsOr("he steps on third base for one ...", "he takes it to third himself for one ..."));
            PrintPlayByPlayLine(HeadsOr("long throw to first ...", "hard throw to first ..."));
            batterBeatsIt();
            break;
        case 5:
            PrintPlayByPlayLine("he throws home for out no. 1 ...");
            // Reports the runner from third as out before the catcher throws on, which keeps the
            // two halves of the play in order.
            NarrateCatchAtBase(4);
            PrintPlayByPlayLine(Last(GetFielder(2)) + " with the cannon to first ...");
            batterBeatsIt();
            break;
        case 0:
        case 1:
            NarrateThrowToFirst(0);
            PrintPlayByPlayLine(HeadsOr("for one ...", "for out no. 1 ..."));
            if (m_eventDigits[2] == 0) {
                if (CoinFlip())
                    PrintPlayByPlayLine(Last(covering) + " with the throw to first ...");
                else
                    PrintPlayByPlayLine(HeadsOr("over to first ...", "quick throw to first ..."));
                batterBeatsIt();
            } else if (RandomInt(3) == 3) {
                PrintPlayByPlayLine("but that is all they get,");
                if (CoinFlip())
                    PrintPlayByPlayLine("as " + Last(m_runnerOnFirst) + " breaks it up with a good slide !");
                else
                    PrintPlayByPlayLine(Last(m_runnerOnFirst) + " took " + PositionAbbrev(m_receivingFielder) + " " +
                                        Last(covering) + " out with a great slide !");
            } else {
                // The tests run from left to right, so a null batter is caught before his speed is
                // read. The lines about a fast runner need a speed of 4 or more, and even then
                // come up half the time.
                if (CoinFlip() || !m_batter || m_batter->m_speed < 4) {
                    PrintPlayByPlayLine("but " + Last(covering) + " cannot turn it,");
                } else {
                    PrintPlayByPlayLine(CoinFlip() ? "there is no chance to get " + Last(m_batter) + ","
                                                   : "but they have no play on " + Last(m_batter) + ",");
                    PrintPlayByPlayLine(HeadsOr("he was flying down the basepath ...", "he is was simply too fast ..."));
                }
                PrintPlayByPlayLine(HeadsOr("So they get just one.", "but they got one."));
            }
            break;
        default: break;
    }
}

// The fourth event digit picks how the first out is made: 1 by the fielder at second, 2 by the
// fielder at third, 3 by a throw home, 0 by a throw to second. The second out is then told at
// first, except in two rare tellings under 0 that return early.
void CGame::NarrateDoublePlay() {
    NarratePitchPreamble();
    NarrateSwing();
    NarrateGroundBallContact();

    CPlayer* fielder = GetFielder(m_ballFielder);
    CPlayer* covering = GetFielder(m_receivingFielder);
    CPlayer* catcher = GetFielder(2);
    auto outAtFirst = [this]() { PrintPlayByPlayLine(HeadsOr("out !!!", "for number two !")); };
    // Closing lines for the two plays in which the fielder takes the bag himself. A batted-ball
    // type above 0 makes both the praise and the exclamation certain; otherwise the exclamation is
    // a coin flip.
    auto finish = [this]() {
        PrintPlayByPlayLine(HeadsOr("And they turn the double play !!", "Double play !"));
        if (m_battedBallType > 0) PrintPlayByPlayLine(HeadsOr("What a play !!", "Man, what a terrific play !"));
        if (CoinFlip() || m_battedBallType > 0) NarrateExclamation();
    };

    switch (m_eventDigits[3]) {
        case 1:
            m_groundBallZone = 5;  // he takes the bag himself: the ball came up the middle
            // Reads the zone just set, so the assignment has to stay ahead of it. The fielding
            // stage reads it too: zone 5 is the one where a second baseman can make a backhand
            // play.
            NarrateGroundBallDirection();
            NarrateFielderCharges();
            PrintPlayByPlayLine(HeadsOr("this might be two ...", "maybe a double play ..."));
            PrintPlayByPlayLine(HeadsOr("he steps on second base for one ...", "he takes it to second himself for one ..."));
            PrintPlayByPlayLine(HeadsOr("over to first ...", "quick throw to first ..."));
            if (CoinFlip()) NarrateClosePlay();
            outAtFirst();
            finish();
            break;
        case 2:
            NarrateGroundBallDirection();
            PrintPlayByPlayLine(HeadsOr("this might be two ...", "maybe a double play ..."));
            NarrateFielderCharges();
            PrintPlayByPlayLine(HeadsOr("he steps on third base for one ...", "he takes it to third himself for one ..."));
            PrintPlayByPlayLine(HeadsOr("long throw to first ...", "hard throw to first ..."));
            if (CoinFlip()) NarrateClosePlay();
            outAtFirst();
            finish();
            break;
        case 3:
            NarrateGroundBallDirection();
            PrintPlayByPlayLine(HeadsOr("this might be two ...", "maybe a double play ..."));
            NarrateFielderCharges();
            PrintPlayByPlayLine(HeadsOr("he throws home for out no. 1 ...", "quick throw to home for one ..."));
            NarrateCatchAtBase(4);
            PrintPlayByPlayLine(CoinFlip() ? Last(catcher) + " with the cannon to first ..."
                                           : "hard throw to first by " + Last(catcher) + " ...");
            // Told each time here, while the other branches leave the close play to chance.
            NarrateClosePlay();
            outAtFirst();
            PrintPlayByPlayLine("My goodness ! Great play !");
            break;
        case 0:
            NarrateGroundBallDirection();
            PrintPlayByPlayLine(kDoublePlayChances[RandomInt(4) - 1]);
            NarrateFielderCharges();
            // A short telling in three names, one time in fifteen. The third name is the first
            // baseman, so a ball he fielded himself is kept out; it would start and end with the
            // same man.
            if (m_ballFielder != 3 && RandomInt(15) == 1) {
                PrintPlayByPlayLine(Last(fielder) + " ...");
                PrintPlayByPlayLine("to " + Last(covering) + " ...");
                PrintPlayByPlayLine("to " + Last(GetFielder(3)) + " ...");
                PrintPlayByPlayLine(HeadsOr("Double play ! Perfectly executed.", "A tailor made double-play ball ..."));
                return;
            }
            NarrateThrowToFirst(0);
            // Tells the first out. The count of outs is not spoken for base 2, which suits a play
            // that still has a second out to come.
            NarrateCatchAtBase(2);
            // The slide breaks up the relay, yet both outs stand: the runner was called out just
            // above, and the interference call retires the batter. The return leaves out the relay
            // to first.
            if (RandomInt(300) == 1) {
                PrintPlayByPlayLine("but that is all they get,");
                PrintPlayByPlayLine("as " + Last(m_runnerOnFirst) + " breaks it up with a good slide !");
                PrintPlayByPlayLine("Wait a minute ... the ump signals interference !!");
                PrintPlayByPlayLine("So " + Last(m_batter) + " is out ! Wow, rare call.");
                NarrateExclamation();
                return;
            }
            // The literal is wrapped in CString so that both arms of the conditional have the same
            // type.
            PrintPlayByPlayLine(CoinFlip() ? Last(covering) + " with the throw to first ..." : CString("over to first ..."));
            if (RandomInt(3) == 1) NarrateClosePlay();
            outAtFirst();
            // Around the horn means third to second to first, so the phrase is tied to the third
            // baseman.
            if (CoinFlip() && m_ballFielder == 5) {
                PrintPlayByPlayLine("They go around the horn !");
            } else {
                PrintPlayByPlayLine(HeadsOr("And they turn the double play !!", "Double play !"));
                if (m_battedBallType >= 1) PrintPlayByPlayLine("What a play !!");
            }
            break;
        default: break;
    }
}

// Digit 1 is a grounder with outs at second, first and home. Digit 2 is a caught fly finished by
// one man, and digits 3 and 4 are a caught fly followed by throws to second and first.
void CGame::NarrateTriplePlay() {
    CPlayer* covering = GetFielder(m_receivingFielder);
    if (m_eventDigits[3] == 1) {
        CPlayer* catcher = GetFielder(2);
        NarratePitchPreamble();
        NarrateSwing();
        NarrateGroundBallContact();
        NarrateGroundBallDirection();
        PrintPlayByPlayLine(HeadsOr("this might be two ...", "maybe a double play ..."));
        NarrateFielderCharges();
        NarrateThrowToFirst(0);
        NarrateCatchAtBase(2);
        PrintPlayByPlayLine(CoinFlip() ? Last(covering) + " with the throw to first ..." : CString("over to first ..."));
        PrintPlayByPlayLine(HeadsOr("out !!!", "for number two !"));
        // The third out is the runner from third, who leaves late and is thrown out by the first
        // baseman after the out there.
        PrintPlayByPlayLine(Last(m_runnerOnThird) + " hesitated going home ...");
        PrintPlayByPlayLine("now he`s going ...");
        PrintPlayByPlayLine(Last(GetFielder(3)) + " turns and fires it home ...");
        PrintPlayByPlayLine(Last(catcher) + (CoinFlip() ? " takes it ..." : " has it ..."));
        PrintPlayByPlayLine(CoinFlip() ? CString("the slide ...") : Last(m_runnerOnThird) + " slides ...");
        PrintPlayByPlayLine(CoinFlip() ? CString("the tag ...") : Last(catcher) + " put the tag on ...");
        if (CoinFlip()) NarrateClosePlay();
        PrintPlayByPlayLine("OUT !!! I don`t believe it !!");
        PrintPlayByPlayLine("TRIPLE PLAY !! Unbelievable !!");
    } else if (m_eventDigits[3] == 2) {
        // The catch supplies the first out, which is why the next one is counted as number two.
        NarrateFlyOut();
        PrintPlayByPlayLine("The runners are WAY too far off the bases ...");
        if (CoinFlip()) PrintPlayByPlayLine("could be a triple play ...");
        PrintPlayByPlayLine("he steps on second for number two ...");
        PrintPlayByPlayLine("now he goes after " + Last(m_runnerOnFirst) + " ...");
        PrintPlayByPlayLine("and he tags him !!!");
        PrintPlayByPlayLine("TRIPLE PLAY !! Unbelievable !!");
        // The catch, the step on second and the tag belong to the same man, so the ball's fielder
        // is named for the whole play.
        PrintPlayByPlayLine("An unassisted triple play by " + Last(GetFielder(m_ballFielder)) + " !! WOW.");
        PrintPlayByPlayLine("What a play !?");
        PrintPlayByPlayLine("That will definately make the highlight reel !");
    } else if (m_eventDigits[3] == 3 || m_eventDigits[3] == 4) {
        NarrateFlyOut();
        PrintPlayByPlayLine("The runners are WAY too far off the bases ...");
        if (CoinFlip()) PrintPlayByPlayLine("could be a triple play ...");
        PrintPlayByPlayLine("he throws to second for number two ...");
        // The relay comes from m_receivingFielder, the man who took the throw at second.
        PrintPlayByPlayLine(Last(covering) + " fires it to first ...");
        PrintPlayByPlayLine("IN TIME !!");
        PrintPlayByPlayLine("TRIPLE PLAY !! Unbelievable !!");
    }
}
