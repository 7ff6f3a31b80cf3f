// Singles, doubles, triples and home runs, with the throw to second after a
// double and the distance of a home run.

#include "game/Game.h"
#include "narration/ContactWords.h"
#include "narration/NarrationSupport.h"
#include "narration/NarrationTexts.h"
#include "ui/helpers/Helpers.h"

using namespace narration;

namespace {

// The unnamed namespace keeps this helper local to the file, so the helper of the same name in the
// ground-play file does not clash with it.
const char* HeadsOr(const char* heads, const char* tails) { return CoinFlip() ? heads : tails; }

// Weighted like ChooseFromChain: with an even coin the first text comes up half the time and the
// other two a quarter each. Put the preferred wording first.
const char* Chain3(const char* a, const char* b, const char* c) {
    if (CoinFlip()) return a;
    return CoinFlip() ? b : c;
}

}  // namespace

// The texts begin with a blank because they are joined straight onto the last name.
void CGame::NarrateTrackLine(CPlayer* fielder) {
    PrintPlayByPlayLine(Last(fielder) + Chain3(" is at the track ...", " is near the wall ...", " is at the warning track ..."));
}

// Takes the place of the contact and direction stages for a grounder that is already known to be a
// hit. It builds the whole line itself and neither holds words nor tells of a fielder's chance.
void CGame::NarrateHardGrounder() {
    CString words;
    switch (RandomInt(5)) {
        case 1: words = "a sharp grounder "; break;
        case 2: words = HeadsOr("a ground-shot ", "a hard grounder "); break;
        case 3: words = HeadsOr("sharp grounder ", "a hot grounder "); break;
        case 4: words = "a hot smash "; break;
        default: words = HeadsOr("a liner ", "line-shot "); break;
    }
    CString direction;
    // The zones run from the third-base line at 1, through the middle at 5, to the first-base line
    // at 9. They mirror each other around 5, so 3 and 7 are the two holes and 2 and 8 the two
    // sides.
    switch (m_groundBallZone) {
        case 1: direction = HeadsOr("down the third-base line ...", "toward the bag at third ..."); break;
        case 2:
        case 4: direction = "to the left side ..."; break;
        case 3: direction = Chain3("between third and short...", "to the hole in left ...", "into the hole, left side ..."); break;
        case 5: direction = kMiddleDirections[RandomInt(4) - 1]; break;
        case 6:
        case 8: direction = "to the right side ..."; break;
        case 7:
            direction = Chain3("between first and second ...", "to the hole in right ...", "into the hole, right side ...");
            break;
        case 9: direction = HeadsOr("down the first-base line ...", "toward the bag at first ..."); break;
        default: break;
    }
    // The words end in a blank, so the direction follows without a separator.
    PrintPlayByPlayLine(words + direction);
}

// The first event digit picks the kind of single: 1 goes through on the ground, 2 falls in from
// the air, 3 stays in the infield. The air and infield branches overwrite members such as
// m_contactKind and m_battedBallType, and the new values remain after the call.
void CGame::NarrateSingle() {
    NarratePitchPreamble();
    NarrateSwing();
    CPlayer* fielder = GetFielder(m_ballFielder);

    switch (m_eventDigits[0]) {
        case 1:
            // One time in four the hit is announced first and described afterwards. The return is
            // needed because the lines below would tell the same ball again.
            if (RandomInt(4) == 1) {
                PrintPlayByPlayLine(kBaseHits[RandomInt(4) - 1]);
                NarrateHardGrounder();
                PrintPlayByPlayLine(Fill(kPastTheFielder[RandomInt(5) - 1], Last(fielder)));
                return;
            }
            NarrateGroundBallContact();
            // May add a chance line and even a dive that misses, since its test for event types 4
            // to 7 covers balls that get through.
            NarrateGroundBallDirection();
            switch (RandomInt(3)) {
                case 1: PrintPlayByPlayLine("it goes through for a single."); break;
                case 2: PrintPlayByPlayLine("that is through for a hit."); break;
                default: {
                    // Zones below 5 lie on the left and those above it on the right, so zone 3
                    // gives left field and zone 7 right field.
                    CString field = m_groundBallZone == 5 ? "center field" : m_groundBallZone < 5 ? "left field" : "right field";
                    PrintPlayByPlayLine(CoinFlip() ? "it`s into " + field + " for a single."
                                                   : "it bounces into " + field + " for a base-hit.");
                    break;
                }
            }
            // The counterpart of the line about a hit taken away in NarrateCatchAtBase: there the
            // changed outcome was an out, here it is a hit.
            if (m_outcomeChanged)
                PrintPlayByPlayLine(HeadsOr("Maybe a better fielder would have made that play.",
                                            "A fielder with more range would have made that play !"));
            // A ball down the third-base line is cut off each time, one down the first-base line
            // half the time. The man named is the receiving fielder, not the one the ball went
            // past.
            if (m_groundBallZone == 1 || (m_groundBallZone == 9 && CoinFlip()))
                PrintPlayByPlayLine(Last(GetFielder(m_receivingFielder)) + " cut that one off nicely.");
            break;

        case 2: {
            // Splits 0 to 99 into five tellings: 15 in 100 for a ball that drops in, 15 for a
            // liner in front of the outfielder, 10 for one nobody reaches, 15 for a batter who
            // rounds first, and 45 for a line drive over the infield.
            int variant = RandomInt(100) - 1;
            if (variant < 15) {
                // Kind 9 comes up half the time, 6 and 7 a quarter each. The choice is read again
                // below, when the cut-off line is considered.
                m_contactKind = CoinFlip() ? 9 : (CoinFlip() ? 6 : 7);
                NarrateFlyBallContact();
                NarrateFlyBallDepth();
                NarrateFielderGoesBack();
                PrintPlayByPlayLine(HeadsOr("it drops in for a hit.", "it falls in for a single."));
                // Zone 1 qualifies with each of the three kinds, zones 7 and up only with kind 9.
                if (m_ballZone == 1 || (m_ballZone > 6 && m_contactKind == 9))
                    PrintPlayByPlayLine(Last(fielder) + " cuts it off nicely ...");
            } else if (variant < 30) {
                m_contactKind = 9;
                m_battedBallType = 2;
                NarrateFlyBallContact();
                NarrateFlyBallDepth();
                NarrateFielderGoesBack();
                // The outfielder goes after it one time in ten; otherwise he plays it in front of
                // him. In both cases the next line still calls the single.
                if (RandomInt(10) == 1) {
                    PrintPlayByPlayLine(CoinFlip() ? NarrationName(fielder) + " dives ..." : NarrationName(fielder) + " slides ...");
                    PrintPlayByPlayLine(HeadsOr("but he can't get it ...", "but that ball is out of his reach ..."));
                } else {
                    PrintPlayByPlayLine(CoinFlip() ? "but it drops in front of " + Full(fielder) + "."
                                                   : CString("but he has to play it on a hop."));
                }
                PrintPlayByPlayLine(HeadsOr("it's a single !", "that's a single !"));
            } else if (variant < 40) {
                m_contactKind = CoinFlip() ? 6 : 7;
                NarrateFlyBallContact();
                NarrateFlyBallDepth();
                PrintPlayByPlayLine(Chain3("it looks like a hit ...", "this one might fall in ...",
                                           "looks like nobody will get it ..."));
                PrintPlayByPlayLine("and it drops in for a single.");
            } else if (variant < 55) {
                m_contactKind = CoinFlip() ? 9 : 2;
                NarrateFlyBallContact();
                NarrateFlyBallDepth();
                PrintPlayByPlayLine(HeadsOr("it drops in ...", "it falls in ..."));
                // Unlike the first telling, the zone alone decides here, whether the kind drawn
                // was 9 or 2.
                if (m_ballZone == 1 || m_ballZone > 6) PrintPlayByPlayLine(NarrationName(fielder) + " cuts it off nicely ...");
                // The batter makes the turn and goes back, so the play remains a single.
                PrintPlayByPlayLine(Last(m_batter) + " is around first ...");
                PrintPlayByPlayLine("but he returns to the bag ...");
            } else {
                // A line drive over the infield: the line is its own direction.
                m_contactKind = 9;
                // Set before the contact call. The direction below goes out through
                // PrintPlayByPlayLine and not PrintHeldWordsWith, so held words would not be
                // joined to it.
                g_contactWordsAtOnce = 1;
                NarrateFlyBallContact();
                // Stays 0 when the zone matches no case, and the lines about a reaching infielder
                // depend on that.
                int infielder = 0;
                switch (m_ballZone) {
                    case 1: PrintPlayByPlayLine("over the bag at third ..."); infielder = 5; break;
                    // Between two positions either man may be the one who tries for the ball, so a
                    // coin picks him.
                    case 2: PrintPlayByPlayLine("between third and short ..."); infielder = CoinFlip() ? 5 : 6; break;
                    case 3:
                    case 8: PrintPlayByPlayLine("over the shortstop ..."); infielder = 6; break;
                    case 4: PrintPlayByPlayLine("up the middle ..."); infielder = CoinFlip() ? 4 : 6; break;
                    case 5:
                    case 9: PrintPlayByPlayLine("over the second baseman ..."); infielder = 4; break;
                    case 6: PrintPlayByPlayLine("between first and second ..."); infielder = CoinFlip() ? 4 : 3; break;
                    case 7: PrintPlayByPlayLine("over the bag at first ..."); infielder = 3; break;
                    default: break;
                }
                // May be null, but the name is not used then: the four leap zones each set an
                // infielder, and the dive branch tests for 0 itself.
                CPlayer* jumper = infielder ? GetFielder(infielder) : nullptr;
                // Zones 3 and 8 go over the shortstop, 5 and 9 over the second baseman. A ball
                // overhead calls for a leap; the dive branch excludes these same zones.
                bool leapZone = m_ballZone == 3 || m_ballZone == 5 || m_ballZone == 8 || m_ballZone == 9;
                if (RandomInt(3) == 1 && leapZone) {
                    PrintPlayByPlayLine(CoinFlip() ? NarrationName(jumper) + " leaps ..." : NarrationName(jumper) + " jumps ...");
                    PrintPlayByPlayLine(HeadsOr("but it is out of his reach ...", "he cannot get it ..."));
                } else if (CoinFlip() && infielder != 0 && m_ballZone != 3 && m_ballZone != 5 && m_ballZone < 8) {
                    PrintPlayByPlayLine(CoinFlip() ? NarrationName(jumper) + " dives ..." : Last(jumper) + " reaches out ...");
                    PrintPlayByPlayLine(HeadsOr("but it is out of his reach ...", "he cannot get it ..."));
                }
                // An optional line, since the hit is called below in any case.
                if (CoinFlip()) PrintPlayByPlayLine("it falls in ...");
                PrintPlayByPlayLine(CoinFlip() ? CString("it is a clean single.")
                                               : "a good hit for " + NarrationName(m_batter) + ".");
            }
            break;
        }

        case 3:
            // The ball off the pitcher is forced by a 9 in the fourth digit and otherwise turns up
            // once in 300. It mirrors the rare out in NarrateGroundOut, but here the infielder has
            // no play.
            if (RandomInt(300) == 1 || m_eventDigits[3] == 9) {
                m_contactKind = 9;
                NarrateFlyBallContact();
                PrintPlayByPlayLine("it hits " + Last(m_pitcher) + " !!");
                // Gives position 4, 5 or 6, so the first baseman is not picked.
                PrintPlayByPlayLine("it bounces to " + Last(GetFielder(RandomInt(3) + 3)) + " ...");
                PrintPlayByPlayLine("he picks it up ...");
                PrintPlayByPlayLine("but he has no play.");
                PrintPlayByPlayLine("An infield-hit for " + Last(m_batter) + " !");
                return;
            }
            // A nonzero type lets NarrateFielderCharges tell a hard stop when the contact kind is
            // below 8 and the catcher is not the fielder, and it narrows the throw to forms 2 and
            // 5. It has to be set before those calls.
            m_battedBallType = 1;
            NarrateGroundBallContact();
            NarrateGroundBallDirection();
            NarrateFielderCharges();
            // The value 3 stands for first base in NarrateThrowToFirst. Without it the throw text
            // would follow whatever base was set before.
            m_throwBase = 3;
            // Two times in three there is a throw. The safe call is worded here, because
            // NarrateCatchAtBase would report the batter out.
            if (RandomInt(3) <= 2) {
                NarrateThrowToFirst(0);
                NarrateClosePlay();
                PrintPlayByPlayLine(HeadsOr("SAFE !!!", "He is safe !!!"));
            } else {
                PrintPlayByPlayLine(HeadsOr("but there is no throw.", "but he will not risk a bad throw."));
            }
            PrintPlayByPlayLine(CoinFlip() ? "An infield-hit for " + Last(m_batter) + "." : CString("That is a single."));
            break;

        default: break;
    }
}

// A first digit of 2 is a ball along a foul line; other values are a ball hit to the outfield.
// Except after a ground-rule double, both ways end with the batter on his way to second, and
// NarrateThrowToSecond has the texts for what happens there.
void CGame::NarrateDouble() {
    NarratePitchPreamble();
    NarrateSwing();
    CPlayer* fielder = GetFielder(m_ballFielder);

    if (m_eventDigits[0] == 2) {
        const bool thirdBaseLine = m_eventDigits[1] == 1;
        // The man guarding that line: third baseman (5) or first baseman (3).
        CPlayer* corner = GetFielder(thirdBaseLine ? 5 : 3);
        // One time in three the ball goes over the bag in the air, otherwise it stays on the
        // ground. The first digit is the same for both, so this draw decides which contact texts
        // are used.
        if (RandomInt(3) == 1) {
            m_contactKind = 9;
            g_contactWordsAtOnce = 1;
            NarrateFlyBallContact();
            PrintPlayByPlayLine(thirdBaseLine ? "over the bag at third ..." : "over the bag at first ...");
            PrintPlayByPlayLine(CoinFlip() ? NarrationName(corner) + " dives ..." : Last(corner) + " reaches out ...");
            PrintPlayByPlayLine(HeadsOr("but it is out of his reach ...", "he cannot get it ..."));
        } else {
            // Makes NarrateGroundBallContact print its words at once. The line's direction is
            // printed here directly, so there is no call to PrintHeldWordsWith to bring held words
            // out.
            g_contactWordsAtOnce = 1;
            NarrateGroundBallContact();
            PrintPlayByPlayLine(thirdBaseLine ? "down the third-base line ..." : "down the first-base line ...");
            if (CoinFlip())
                PrintPlayByPlayLine(NarrationName(corner) + " cannot reach it ...");
            else
                PrintPlayByPlayLine((thirdBaseLine ? "it is out of the reach of " : "it`s out of the reach of ") +
                                    Last(corner) + " ...");
        }
        // One time in four the outfielder cuts the ball off; otherwise it rolls into the corner.
        if (CoinFlip() && CoinFlip()) {
            PrintPlayByPlayLine(Last(fielder) + " cuts it off nicely ...");
            PrintPlayByPlayLine(Last(m_batter) + " is around first ...");
        } else {
            PrintPlayByPlayLine(HeadsOr("it is down into the corner ...", "it rolls all the way into the corner ..."));
        }
    } else {
        NarrateFlyBallContact();
        NarrateFlyBallDepth();
        NarrateFielderGoesBack();
        // Kind 9 is told as a ball that falls in or gets past the fielder. The other kinds go on
        // to the ground-rule double or to a ball at the wall.
        if (m_contactKind == 9) {
            // Zone 1 and zones above 6 can have the ball cut off, and then one time in five.
            // Otherwise it goes to the wall.
            if ((m_ballZone == 1 || m_ballZone > 6) && RandomInt(5) == 1) {
                PrintPlayByPlayLine(HeadsOr("it drops in ...", "it falls in ..."));
                PrintPlayByPlayLine(Last(fielder) + (CoinFlip() ? " cuts it off nicely ..." : " gets behind it ..."));
            } else {
                // Three heads in a row, so about one dive in eight.
                if (CoinFlip() && CoinFlip() && CoinFlip()) PrintPlayByPlayLine("he dives ...");
                PrintPlayByPlayLine(HeadsOr("but he has no play ...", "he does not get it ..."));
                PrintPlayByPlayLine(Chain3("it rolls to the wall ...", "it bounces to the wall ...",
                                           "it goes all the way to the wall ..."));
            }
        } else if (m_battedBallType == 4) {
            // A ground-rule double: the batter is awarded second, nothing more to tell.
            PrintPlayByPlayLine("it is over his head ...");
            PrintPlayByPlayLine("and it bounces over the wall ...");
            PrintPlayByPlayLine("man, a ground-rule double !!");
            if (CoinFlip()) NarrateExclamation();
            return;
        } else {
            // Draws 0 to 9. The values 0 and 1, two in ten, send the ball off the wall; the rest
            // send it over or past the fielder.
            int reach = RandomInt(10) - 1;
            if (reach < 2) {
                // Two times in three the fielder gets to the track first. The leap also needs
                // reach to be 0 and a coin, so with an even coin it comes up 1/10 times 2/3 times
                // 1/2, or one in thirty.
                int atWall = RandomInt(3);
                if (atWall == 2 || atWall == 3) {
                    NarrateTrackLine(fielder);
                    if (CoinFlip() && reach == 0) PrintPlayByPlayLine("he leaps ...");
                }
                PrintPlayByPlayLine(kOffTheWall[RandomInt(4) - 1]);
            } else {
                // Depth 3 is the deepest wording used here, the ball over his head; other depths
                // have it get by him or drop out of reach.
                if (m_ballDepth == 3)
                    PrintPlayByPlayLine("it is over his head ...");
                else
                    PrintPlayByPlayLine(Chain3("he cannot reach it ...", "it gets by him ...", "he cannot get to it in time ..."));
                PrintPlayByPlayLine(HeadsOr("it rolls to the wall ...", "it bounces to the wall ..."));
            }
        }
    }
    // Leaves the batter between first and second, so the result at the base is still to be told.
    PrintPlayByPlayLine(CoinFlip() ? Last(m_batter) + " is heading for second ..."
                                   : NarrationName(m_batter) + " is going for two ...");
}

// The batter is safe at second in each version; the draw decides how close it was. One in ten is a
// slide and a tag, four in ten a throw that does not get him, and half a throw back to the infield
// with the batter standing.
void CGame::NarrateThrowToSecond() {
    CPlayer* fielder = GetFielder(m_ballFielder);
    int play = RandomInt(10) - 1;
    // Shared by the two versions that have a real throw to second; the third words its own return
    // of the ball.
    auto throwLine = [&]() {
        PrintPlayByPlayLine(Last(fielder) + (CoinFlip() ? " throws to second ..." : " with a long throw to second ..."));
    };
    if (play == 0) {
        throwLine();
        PrintPlayByPlayLine(CoinFlip() ? Last(m_batter) + " slides ..." : NarrationName(m_batter) + " with a head-first slide ...");
        PrintPlayByPlayLine("the tag ...");
        // A quarter of the slides get the extra lines about a close play before the call.
        if (CoinFlip() && CoinFlip()) NarrateClosePlay();
        PrintPlayByPlayLine(HeadsOr("Safe !!", "He is SAFE !!"));
    } else if (play <= 4) {
        throwLine();
        PrintPlayByPlayLine(HeadsOr("but the throw is off target ...", "but there is no chance to get him ..."));
        PrintPlayByPlayLine(Last(m_batter) + (CoinFlip() ? " slides safely into second." : " will be safe at second."));
    } else {
        PrintPlayByPlayLine(CoinFlip() ? Last(fielder) + " just throws it into the infield ..."
                                       : Full(fielder) + " just brings it back in ...");
        PrintPlayByPlayLine(Last(m_batter) + (CoinFlip() ? " coasts into second standing up." : " is in there standing up."));
    }
}

// A first digit of 2 is a grounder down a line, with its own ending and return. Other values are a
// ball in the air to m_ballFielder.
void CGame::NarrateTriple() {
    NarratePitchPreamble();
    NarrateSwing();
    CPlayer* fielder = GetFielder(m_ballFielder);

    if (m_eventDigits[0] == 2) {
        const bool thirdBaseLine = m_eventDigits[1] == 1;
        CPlayer* corner = GetFielder(thirdBaseLine ? 5 : 3);
        // The ball in the corner belongs to the left fielder (7) or right fielder (9) by the line
        // it followed, not to m_ballFielder.
        CPlayer* outfielder = GetFielder(thirdBaseLine ? 7 : 9);
        // Same arrangement as for a double down the line: the direction is printed directly, so
        // the contact words must not be held.
        g_contactWordsAtOnce = 1;
        NarrateGroundBallContact();
        PrintPlayByPlayLine(thirdBaseLine ? "down the third-base line ..." : "down the first-base line ...");
        PrintPlayByPlayLine(CoinFlip() ? NarrationName(corner) + " cannot reach it ..."
                                       : "it is out of the reach of " + Last(corner) + " ...");
        PrintPlayByPlayLine(HeadsOr("it is down into the corner ...", "it rolls all the way into the corner ..."));
        PrintPlayByPlayLine(CoinFlip() ? Last(m_batter) + " is around second ..."
                                       : NarrationName(m_batter) + " is rounding second ...");
        PrintPlayByPlayLine(HeadsOr("he is going for three ...", "he is heading for third ..."));
        PrintPlayByPlayLine(Last(outfielder) + (CoinFlip() ? " throws it to third ..." : " gets it and throws it in ..."));
        // The relay goes through the second baseman and is told for a ball from position 9, the
        // far side from third. The pointer is tested before the position is read.
        if (outfielder && outfielder->m_gamePosition == 9 && CoinFlip())
            PrintPlayByPlayLine(Last(GetFielder(4)) + " with the relay ...");
        // Both endings have the batter safe: either the throw is late, or there is a slide, a tag
        // and a close play.
        if (CoinFlip()) {
            PrintPlayByPlayLine(HeadsOr("too late ...", "it will be late ..."));
            PrintPlayByPlayLine("and " + Last(m_batter) + " has a triple !!!");
        } else {
            PrintPlayByPlayLine(Last(m_batter) + " slides ...");
            PrintPlayByPlayLine("the tag ...");
            NarrateClosePlay();
            PrintPlayByPlayLine("SAFE !!! Triple !");
        }
        return;
    }

    NarrateFlyBallContact();
    NarrateFlyBallDepth();
    NarrateFielderGoesBack();
    // As with a double, kind 9 gets past the fielder and other kinds may reach the wall in the
    // air.
    if (m_contactKind == 9) {
        PrintPlayByPlayLine(HeadsOr("but he has no play ...", "he does not get it ..."));
        PrintPlayByPlayLine(HeadsOr("it rolls to the wall ...", "it bounces to the wall ..."));
    } else {
        int reach = RandomInt(10) - 1;
        // Two in ten hit the wall. The leap needs reach to be 0 as well as a coin, about one in
        // twenty.
        if (reach < 2) {
            NarrateTrackLine(fielder);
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
    PrintPlayByPlayLine(CoinFlip() ? NarrationName(m_batter) + " is around second ..."
                                   : Last(m_batter) + " is rounding second ...");
    PrintPlayByPlayLine(HeadsOr("he is going for three ...", "he is heading for third ..."));
    PrintPlayByPlayLine(Last(fielder) + (CoinFlip() ? " throws it to third ..." : " gets it and throws it in ..."));
    // The cut-off man follows the zone: the shortstop for zone 8, the second baseman for the other
    // zones above 4. Zones up to 4 have no relay.
    if (m_ballZone > 4 && CoinFlip()) PrintPlayByPlayLine(Last(GetFielder(m_ballZone == 8 ? 6 : 4)) + " with the relay ...");
    if (CoinFlip()) {
        PrintPlayByPlayLine(HeadsOr("too late ...", "it will be late ..."));
        PrintPlayByPlayLine("and " + Last(m_batter) + " has a triple !!!");
    } else {
        PrintPlayByPlayLine(Last(m_batter) + " slides ...");
        PrintPlayByPlayLine("the tag ...");
        // Optional here, while the grounder version above tells it after each tag.
        if (CoinFlip()) NarrateClosePlay();
        PrintPlayByPlayLine("SAFE !!! Triple !");
    }
    if (CoinFlip()) NarrateExclamation();
}

// Three tellings, tested in this order: a fourth digit of 1 is a homer inside the park, a second
// digit of 0 is an ordinary one over the wall, and the rest are crushed balls told from a table.
// The distance has its own method.
void CGame::NarrateHomeRun() {
    NarratePitchPreamble();
    NarrateSwing();
    CPlayer* fielder = GetFielder(m_ballFielder);
    // Common start for homers with a fielder in pursuit. The depth is forced to 3 before the depth
    // is told, and the batted-ball type is drawn as 1 or 2 before the fielder goes back; both
    // members keep these values afterwards.
    auto ballInTheAir = [this]() {
        NarrateFlyBallContact();
        m_ballDepth = 3;
        NarrateFlyBallDepth();
        m_battedBallType = CoinFlip() ? 1 : 2;
        NarrateFielderGoesBack();
    };

    if (m_eventDigits[3] == 1) {
        ballInTheAir();
        PrintPlayByPlayLine("he dives ...");
        PrintPlayByPlayLine("but he has no play ...");
        PrintPlayByPlayLine(Last(m_batter) + " is on his way to third ...");
        PrintPlayByPlayLine("the ball takes a tricky hop at the wall ...");
        PrintPlayByPlayLine(Last(m_batter) + " is around third ...");
        PrintPlayByPlayLine(Last(fielder) + " finally gets it and throws home ...");
        PrintPlayByPlayLine("but it is late !!! Inside-the-park-homer !!");
        NarrateExclamation();
        // The inside-the-park text ends at the plate and must not run on into the lines about a
        // ball leaving the field.
        return;
    }

    if (m_eventDigits[1] == 0) {
        ballInTheAir();
        // A freak ending about once in 60000. It returns before the ordinary endings and before
        // the exclamation.
        if (RandomInt(60000) == 1) {
            PrintPlayByPlayLine(Last(fielder) + " is near the wall ...");
            PrintPlayByPlayLine("OH MY GOD,");
            PrintPlayByPlayLine("it hit his head and bounced over the wall !!!");
            PrintPlayByPlayLine("I don`t believe what I just saw !");
            PrintPlayByPlayLine("A 'Tamblin'-Play !! WOW.");
            return;
        }
        // Ten equally likely endings, with a draw of 10 falling to default. By now the fielder is
        // already going back, which is why several of them begin with what he does.
        switch (RandomInt(10)) {
            case 1:
                PrintPlayByPlayLine("but he is just a spectator.");
                PrintPlayByPlayLine("GONE !!! It`s a homer !!");
                break;
            case 2:
                PrintPlayByPlayLine("but he will not catch this one !");
                PrintPlayByPlayLine("It is a homerun !!");
                break;
            case 3:
                NarrateTrackLine(fielder);
                // He leaps only at a wall lower than 11: a height of 10 allows the line, 11 does
                // not. Even then a coin decides.
                if (CoinFlip() && ParkWallHeight(m_park, m_ballZone) < 11) PrintPlayByPlayLine("he leaps ...");
                PrintPlayByPlayLine("but it is over the wall !!");
                PrintPlayByPlayLine("HOMERUN !!");
                break;
            case 4:
                NarrateTrackLine(fielder);
                PrintPlayByPlayLine("but it`s in the stands !");
                break;
            case 5:
                PrintPlayByPlayLine("it`s going ...");
                PrintPlayByPlayLine("going ...");
                PrintPlayByPlayLine("gone ...");
                break;
            case 6:
                NarrateTrackLine(fielder);
                PrintPlayByPlayLine(HeadsOr("but he just watches it go !", "but he just turns and watches it go !"));
                break;
            case 7:
                NarrateTrackLine(fielder);
                PrintPlayByPlayLine("but it clears the wall !");
                break;
            case 8:
                PrintPlayByPlayLine("it is back ...");
                PrintPlayByPlayLine("back ...");
                PrintPlayByPlayLine("back ...");
                PrintPlayByPlayLine("outta here !!");
                break;
            case 9:
                PrintPlayByPlayLine("hey, it will leave the yard ...");
                PrintPlayByPlayLine("it`s back ...");
                PrintPlayByPlayLine("back ...");
                PrintPlayByPlayLine(HeadsOr("outta here !!", "GONE !!"));
                break;
            default:
                PrintPlayByPlayLine("this one is long enough ...");
                PrintPlayByPlayLine("IT IS GONE !!");
                break;
        }
        if (CoinFlip()) NarrateExclamation();
        // Tests the pointer first, so with no batter set the line is left out.
        if (m_batter && m_batter->m_isPitcher) PrintPlayByPlayLine("Hey, pitchers aren`t supposed to do this !");
        return;
    }

    // Crushed: no contact words and nobody going back, only the direction.
    const int variant = RandomInt(10);
    // Each row is a script printed in order. A null ends a row that is shorter than the array, and
    // an entry that is just an at sign marks the place where the depth is told. A longer text that
    // begins with that sign is printed as it stands.
    for (const char* line : kCrushedHomeRuns[variant - 1]) {
        if (!line) break;
        if (line[0] == '@' && line[1] == '\0')
            NarrateFlyBallDepth();
        else
            PrintPlayByPlayLine(line);
    }
    // The follow-up belongs to the row just printed, since both use the same number. Moving a row
    // in kCrushedHomeRuns means moving its case here as well; rows without a case get no extra
    // line.
    switch (variant) {
        case 1:
            if (CoinFlip()) PrintPlayByPlayLine("The outfielder " + Last(fielder) + " didn`t even move.");
            break;
        case 2:
            if (CoinFlip()) PrintPlayByPlayLine("What a shot !");
            break;
        case 5:
            if (CoinFlip()) PrintPlayByPlayLine("He really got all of that pitch.");
            break;
        case 6: PrintPlayByPlayLine(HeadsOr("outta here !!", "GONE !!")); break;
        default: break;
    }
    // Variant 8 never gets the exclamation; the others get it on a coin flip.
    if (variant != 8 && CoinFlip()) NarrateExclamation();
}

// The limits build on each other. Up to 400 the distance is mentioned half the time, above 400
// each time, above 430 with an exclamation, and above 450 with a remark before it. So 420 gives
// one line, 440 adds the exclamation and 460 adds both.
void CGame::NarrateHomeRunDistance() {
    const int distance = m_homeRunDistance;
    // Returning here drops the remark and the exclamation too, but these need more than 430, which
    // gets past this test without the coin.
    if (!(CoinFlip() || distance > 400)) return;
    PrintPlayByPlayLine(Fill(kHomeRunDistances[RandomInt(5) - 1], IntToText(distance)));
    if (distance > 450) PrintPlayByPlayLine(Chain3("A tape-measure shot !!", "MAN, that is a loooong way !", "THAT IS FAR !"));
    if (distance > 430) NarrateExclamation();
}
