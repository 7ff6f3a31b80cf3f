// A ball in the air: contact, direction, the fielder going after it, the catch,
// and the whole fly out.

#include "game/Game.h"
#include "narration/ContactWords.h"
#include "narration/NarrationSupport.h"
#include "narration/NarrationTexts.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

using namespace narration;

namespace {

// Tells a ball in the air from contact to catch, with NarrateFlyOut running the whole sequence.
// The usual path is contact, depth, the fielder's run and the catch, and some infield plays leave
// it early with an ending of their own. Contact words may be held in g_heldContactWords until the
// depth step joins them to the direction, so contact has to come first. m_battedBallType sets the
// difficulty: 0 is routine, 1 is harder and 2 calls for the hardest chase.
const char* HeadsOr(const char* heads, const char* tails) { return CoinFlip() ? heads : tails; }

}  // namespace

// Picks the contact words from m_contactKind, then either prints them or keeps them for the
// direction line. A kind outside 0 to 9 leaves the text empty.
void CGame::NarrateFlyBallContact() {
    CString words;
    // Kind 5 is the easy ball: one in four is called a pop-up, the rest an easy fly.
    if (m_contactKind == 5)
        words = RandomInt(4) == 4 ? kEasyPopUp : kEasyFly;
    else if (m_contactKind >= 0 && m_contactKind <= 9)
        words = ChooseFromChain(kFlyContact[m_contactKind]);

    if (CoinFlip() && !g_contactWordsAtOnce) {
        // Cuts the last three characters, where these texts carry their dots, so the direction can
        // run on in the same sentence. The length check turns a shorter text into an empty one.
        g_heldContactWords = words.GetLength() >= 3 ? words.Left(words.GetLength() - 3) : CString();
        g_contactWordsHeld = 1;
    } else {
        PrintPlayByPlayLine(words);
    }
}

// Fills the depth word into the direction text for the zone. Depth runs from 0 to 3 and zone from
// 1 to 9; a value out of range gives an empty text instead of a bad index.
void CGame::NarrateFlyBallDepth() {
    CString depth = m_ballDepth >= 0 && m_ballDepth <= 3 ? CString(kDepthWords[m_ballDepth]) : CString();
    CString direction;
    if (m_ballZone >= 1 && m_ballZone <= 9) direction = Fill(kFlyDirections[m_ballZone], depth);
    // This event with an infielder under the ball replaces the zone's wording, with one text for
    // the catcher and one for the rest of the infield.
    if (m_eventType == 9 && m_contactKind == 8 && m_ballFielder < 7)
        direction = m_ballFielder == 2 ? "behind the plate ..." : "on the infield ...";
    // Called even with an empty direction, so that held contact words are not left waiting.
    PrintHeldWordsWith(direction);
}

// Describes the run to the ball, easier or harder by m_battedBallType. The fielder is named once
// through ref, which turns into "he" where more lines about him follow.
void CGame::NarrateFielderGoesBack() {
    CPlayer* fielder = GetFielder(m_ballFielder);
    CString ref = CoinFlip() ? Full(fielder) : PositionAbbrev(m_ballFielder) + " " + Last(fielder);
    // Two coin flips in a row replace the first choice of name a quarter of the time.
    if (CoinFlip() && CoinFlip()) ref = NarrationName(fielder);

    if (m_battedBallType <= 0) {
        if (m_ballFielder >= 7) {
            int spot = RandomInt(5) - 1;
            if (m_ballDepth == 3) {
                // A deep ball limits the spot to 0 or 3, overriding the general draw. Spot 3 has
                // its own wording below, so the table is not read for it.
                spot = CoinFlip() ? 0 : 3;
                PrintPlayByPlayLine(ref + ChooseFromChain(WordChain{4, {kGoingBackDeep[0], kGoingBackDeep[1],
                                                                        kGoingBackDeep[2], kGoingBackDeep[3]}}));
                ref = "he";
                if (CoinFlip()) PrintPlayByPlayLine(HeadsOr("he has room ...", "plenty of room ..."));
            } else if (m_ballDepth == 1 || m_ballDepth == 2) {
                PrintPlayByPlayLine(ref + HeadsOr(" comes in ...", " drifts a bit forward ..."));
                ref = "he";
            }
            if (spot == 3)
                PrintPlayByPlayLine(ref + HeadsOr(" looks up ...", " settles under it ..."));
            else
                PrintPlayByPlayLine(Fill(kRoutineCatchSpots[spot], ref));
        } else if (m_contactKind == 8) {
            PrintPlayByPlayLine(ref + " is waiting for it ...");
        } else {
            PrintPlayByPlayLine(CoinFlip() ? ref + " is there ..." : "it`s right at " + ref + " ...");
        }
        return;
    }

    const WordChain racingBack{3, {kRacingBack[0], kRacingBack[1], kRacingBack[2]}};
    if (m_battedBallType == 1) {
        if (m_ballDepth == 3) {
            PrintPlayByPlayLine(ref + ChooseFromChain(racingBack));
            return;
        }
        PrintPlayByPlayLine(Fill(kRunningFor[RandomInt(6) - 1], ref));
        int other = 0;
        // Zones 3 and 8 lie between fielders 7 and 8, zones 5 and 9 between 8 and 9. The other man
        // is the neighbour: in zone 3, fielder 8 gives 7 and fielder 7 gives 8. Zero means nobody
        // else is near.
        if (m_ballZone == 3 || m_ballZone == 8) other = m_ballFielder == 8 ? 7 : 8;
        if (m_ballZone == 5 || m_ballZone == 9) other = m_ballFielder == 8 ? 9 : 8;
        if (other != 0 && RandomInt(5) == 1) {
            const char* also = kAlsoCalling[RandomInt(4) - 1];
            PrintPlayByPlayLine(Fill(also, NarrationName(GetFielder(other))));
            PrintPlayByPlayLine(CoinFlip() ? "but " + NarrationName(fielder) + " waves him off ..."
                                           : "but " + NarrationName(fielder) + " will get there first ...");
        }
        return;
    }

    PrintPlayByPlayLine(Fill(kHardChases[RandomInt(4) - 1], ref));
    ref = "he";
    if (m_ballDepth == 3)
        PrintPlayByPlayLine(ref + ChooseFromChain(racingBack));
    else
        PrintPlayByPlayLine(ref + (RandomInt(2) == 1 ? " is on the run ..." : " is running fast ..."));
}

// Tells the catch itself. A routine ball gets one line; otherwise catchForm starts as a random 0
// to 7 and is narrowed by depth and difficulty before the switch prints it.
void CGame::NarrateCatch() {
    if (m_battedBallType == 0) {
        PrintPlayByPlayLine(kRoutineCatches[RandomInt(7) - 1]);
        return;
    }
    CPlayer* fielder = GetFielder(m_ballFielder);
    int catchForm = RandomInt(8) - 1;
    if (m_ballDepth == 3) {
        int wall = 3;
        // The first heads stops the loop, so wall is 0 half the time, 1 a quarter, and 2 or 3 an
        // eighth each.
        for (int coin = 0; coin < 3; ++coin) {
            if (CoinFlip()) {
                wall = coin;
                break;
            }
        }
        if (wall == 1)
            PrintPlayByPlayLine(Fill(kAtTheWall[1], NarrationName(fielder)));
        else if (wall == 2)
            PrintPlayByPlayLine(kAtTheWall[2]);
        else
            PrintPlayByPlayLine(Fill(kAtTheWall[wall], Last(fielder)));

        if (CoinFlip() && m_battedBallType == 2) {
            if (CoinFlip()) {
                PrintPlayByPlayLine("and he makes an over the shoulder catch !!");
                if (CoinFlip() && CoinFlip() && CoinFlip()) PrintPlayByPlayLine("Halvorick style !");
                int hustle = RandomInt(10) - 1;
                if (hustle < 2)
                    PrintPlayByPlayLine("Good hustle !");
                else if (hustle == 3)
                    PrintPlayByPlayLine("That will make the highlight reel !");
                // The over-the-shoulder catch is already complete here, so returning avoids
                // describing a second catch.
                return;
            }
            PrintPlayByPlayLine("he leaps ...");
            // After a leap the form is 0 half the time and 1 or 3 a quarter each, which keeps out
            // the running, sliding and diving texts.
            catchForm = CoinFlip() ? 0 : (CoinFlip() ? 1 : 3);
            // A home run taken away needs a fine fielder at a wall he can reach over.
            if (fielder && m_ballFielder >= 1 && m_ballFielder <= 9 && fielder->m_positionRatings[m_ballFielder] > 3 &&
                ParkWallHeight(m_park, m_ballZone) < 11 && RandomInt(20) == 1)
                catchForm = 10;
        }
    }
    // A quarter of the shallower balls bring a slide, followed by form 0 or 3 because form 4 would
    // mention the slide again. Form 10 is set only at depth 3 with type 2, so neither branch here
    // can overwrite it.
    if ((m_ballDepth == 1 || m_ballDepth == 2) && CoinFlip() && CoinFlip()) {
        PrintPlayByPlayLine("he slides ...");
        catchForm = CoinFlip() ? 0 : 3;
    } else if (m_battedBallType == 1) {
        catchForm = CoinFlip() ? 2 : 6;
    }

    switch (catchForm) {
        case 0: PrintPlayByPlayLine(HeadsOr("he makes a brilliant catch !", "and an amazing catch !!")); break;
        case 1: PrintPlayByPlayLine("ohh, what a catch by " + NarrationName(fielder) + " !!"); break;
        case 2: PrintPlayByPlayLine("he makes a nice running catch."); break;
        case 3: PrintPlayByPlayLine("and a spectacular catch !"); break;
        case 4: PrintPlayByPlayLine("and he makes a sliding catch !"); break;
        case 5:
            PrintPlayByPlayLine("he dives ...");
            PrintPlayByPlayLine("ohhh,baby, what a catch !!");
            break;
        case 6:
        case 7:
            PrintPlayByPlayLine(CoinFlip() ? "a nice catch by " + Last(fielder) + " !!" : CString("pretty catch !"));
            break;
        // Form 10 prints nothing in the switch; its lines come after the remark about the hit
        // taken away.
        default: break;
    }
    if (m_outcomeChanged) PrintPlayByPlayLine("Man, he took a hit away from " + Last(m_batter) + " !!");
    if (catchForm == 10) {
        PrintPlayByPlayLine(HeadsOr("WOW, HE HAS IT !", "WHAT A CATCH !!!"));
        PrintPlayByPlayLine("He robbed " + Last(m_batter) + " of a homer !!!");
        PrintPlayByPlayLine("That will make the highlight reel !");
        return;
    }
    // Draws 0 and 1 give the hustle line, two times in ten. Draw 3 gives the highlight line, but
    // only for the hardest balls.
    int hustle = RandomInt(10) - 1;
    if (hustle < 2)
        PrintPlayByPlayLine("Good hustle !");
    else if (hustle == 3 && m_battedBallType == 2)
        PrintPlayByPlayLine("That will make the highlight reel !");
}

// Runs the complete fly out. Special infield plays are tried first and return with their own
// ending; what remains goes through depth, run and catch.
void CGame::NarrateFlyOut() {
    NarratePitchPreamble();
    NarrateSwing();
    // For fielders 1 to 6 the contact words must be printed at once. The early returns below skip
    // NarrateFlyBallDepth, so held words would not be told in this play.
    g_contactWordsAtOnce = m_ballFielder <= 6 ? 1 : 0;
    CPlayer* fielder = GetFielder(m_ballFielder);

    if (m_ballFielder < 7 && m_battedBallType == 1 && RandomInt(2000) == 1) {
        // The liner off the pitcher that loops to a fielder: the deflection is
        // the pitcher's assist, credited only when the play is told.
        m_contactKind = 9;
        NarrateFlyBallContact();
        PrintPlayByPlayLine("it hits " + Last(m_pitcher) + " !!");
        PrintPlayByPlayLine("it loops to " + Last(fielder) + " ...");
        PrintPlayByPlayLine("and he makes the catch !!! WOW !");
        NarrateExclamation();
        // This changes the fielding record as well as the text, so telling the same play twice
        // would credit it twice.
        CreditFielding(1, 1, 0, 0, 0);
        return;
    }
    NarrateFlyBallContact();

    if (m_ballFielder == 1) {
        CPlayer* pitcher = GetFielder(1);
        PrintPlayByPlayLine("right at the pitcher ...");
        if (CoinFlip()) {
            PrintPlayByPlayLine("it's right at " + Last(pitcher) + " ...");
            PrintPlayByPlayLine("and he grabbed it ! WOW !");
        } else {
            PrintPlayByPlayLine(Last(pitcher) + " just got the glove up to catch it.");
        }
        PrintPlayByPlayLine("Nice reaction.");
        if (RandomInt(5) == 1) PrintPlayByPlayLine("These balls are really dangerous !");
        return;
    }
    // Infield liners end here. Zones whose spot text is empty skip that line, and the dive or
    // reach follows directly.
    if (m_ballFielder >= 2 && m_ballFielder <= 6 && m_battedBallType == 1) {
        if (m_ballZone >= 1 && m_ballZone <= 9 && kInfieldLinerSpots[m_ballZone][0] != '\0')
            PrintPlayByPlayLine(kInfieldLinerSpots[m_ballZone]);
        PrintPlayByPlayLine(CoinFlip() ? NarrationName(fielder) + " dives ..." : Last(fielder) + " reaches out ...");
        PrintPlayByPlayLine(HeadsOr("and he makes the catch, WOW !", "and he makes a terrific catch !!"));
        int praise = RandomInt(10) - 1;
        if (praise < 2)
            PrintPlayByPlayLine(HeadsOr("Good play !", "Good glovework !"));
        else if (praise == 3)
            PrintPlayByPlayLine("That will make the highlight reel !");
        return;
    }
    // Liners to these two have already returned, so this covers their other balls with contact
    // kind 9. Two coin flips let a quarter of them become a leaping catch; the rest go on to the
    // usual steps.
    if ((m_ballFielder == 6 || m_ballFielder == 4) && m_contactKind == 9 && CoinFlip() && CoinFlip()) {
        PrintPlayByPlayLine(m_ballFielder == 6 ? "over the shortstop ..." : "over the second baseman ...");
        PrintPlayByPlayLine(CoinFlip() ? NarrationName(fielder) + " leaps ..." : Last(fielder) + " jumps ...");
        PrintPlayByPlayLine(HeadsOr("and he has it !", "and he makes the catch !"));
        if (RandomInt(10) - 1 < 2) PrintPlayByPlayLine(HeadsOr("Good play !", "Good glovework !"));
        return;
    }
    // Depth comes first because it joins held contact words to the direction, then the run, then
    // the catch.
    NarrateFlyBallDepth();
    NarrateFielderGoesBack();
    NarrateCatch();
}
