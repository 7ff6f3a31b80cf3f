// The stages of a ground ball: contact, direction and chance, the fielder
// getting to it, the throw, and the play at a base.

#include "game/Game.h"
#include "narration/ContactWords.h"
#include "narration/NarrationSupport.h"
#include "narration/NarrationTexts.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

using namespace narration;

namespace narration {

// Flips one coin for each word but the last, which takes whatever is left, so early words are
// favoured: with three words and an even coin the odds are 1/2, 1/4 and 1/4. The order of a chain
// is therefore its weighting. A chain of one word skips the loop and gives that word; an empty
// chain gives an empty string, which callers take as nothing to say.
CString ChooseFromChain(const WordChain& chain) {
    if (chain.count <= 0) return CString();
    for (int i = 0; i < chain.count - 1; ++i) {
        if (CoinFlip()) return chain.words[i];
    }
    return chain.words[chain.count - 1];
}

}  // namespace narration

// Second half of the join that NarrateGroundBallContact begins when it holds its words back.
void CGame::PrintHeldWordsWith(const CString& words) {
    bool held = g_contactWordsHeld && !g_heldContactWords.IsEmpty();
    if (words.IsEmpty()) {
        // Nothing to join: the held words go out as they were held.
        if (held) PrintPlayByPlayLine(g_heldContactWords);
        return;
    }
    // The two parts share a line while their lengths add up to 49 at most: 20 held characters and
    // 29 new ones are joined, 20 and 30 are not. No separator is added, because the held text
    // still ends in its blank.
    if (held && g_heldContactWords.GetLength() + words.GetLength() < 50) {
        PrintPlayByPlayLine(g_heldContactWords + words);
    } else if (held) {
        // On a line of its own the held text gets back the three dots that were cut off when it
        // was held.
        PrintPlayByPlayLine(g_heldContactWords + "...");
        PrintPlayByPlayLine(words);
    } else {
        PrintPlayByPlayLine(words);
    }
}

// Ends in one of three ways: words printed now, words held for PrintHeldWordsWith, or nothing. A
// contact kind outside 0 to 11 leaves the string empty and so takes the last way.
void CGame::NarrateGroundBallContact() {
    CString words;
    // Kind 11 has its own texts instead of a chain. When the fielder is not the pitcher, the slow
    // roller comes up four times in five, and the rest is split two to one between the odd
    // rollers: 2/15 and 1/15.
    if (m_contactKind == 11) {
        if (m_ballFielder == 1)
            words = kDribbler;
        else if (RandomInt(5) <= 4)
            words = kSlowRoller;
        else
            words = kOddRollers[RandomInt(3) == 3 ? 1 : 0];
    } else if (m_contactKind >= 0 && m_contactKind <= 10) {
        words = ChooseFromChain(kGroundContact[m_contactKind]);
    }
    // The length test keeps the count given to Left from going below zero; a shorter text is
    // printed at once instead.
    if (CoinFlip() && !g_contactWordsAtOnce && words.GetLength() >= 3) {
        // Held without the closing dots; the blank before them stays.
        g_heldContactWords = words.Left(words.GetLength() - 3);
        g_contactWordsHeld = 1;
    } else if (!words.IsEmpty()) {
        PrintPlayByPlayLine(words);
    }
}

// The zone decides the direction, the event type what follows it: types above 7 get a chance line,
// types 4 to 7 may get one, and lower types stop after the direction.
void CGame::NarrateGroundBallDirection() {
    CString direction;
    if (m_groundBallZone == 5) {
        if (m_ballFielder == 1)
            direction = ChooseFromChain(kMoundDirections);
        else if (m_ballFielder == 2)
            direction = kPlateDirection;
        else
            direction = kMiddleDirections[RandomInt(4) - 1];
    } else if (m_groundBallZone >= 1 && m_groundBallZone <= 9) {
        direction = ChooseFromChain(kGroundDirections[m_groundBallZone]);
    }
    // Runs for a zone outside 1 to 9 too, where the direction is empty, since held contact words
    // would otherwise stay unprinted.
    PrintHeldWordsWith(direction);

    CPlayer* fielder = GetFielder(m_ballFielder);
    CString name = CoinFlip() ? Full(fielder) : PositionAbbrev(m_ballFielder) + " " + Last(fielder);
    // Overrides the draw above a quarter of the time, which leaves 3/8 each for the full name and
    // for the position with the last name.
    if (CoinFlip() && CoinFlip()) name = NarrationName(fielder);

    if (m_eventType > 7) {
        // The later tests win. The index starts as 0 to 5, becomes 6 to 10 for a batted-ball type
        // above 0, and ends as 2 or 3 for the catcher whatever the type, so kChanceLines needs at
        // least eleven entries.
        int chance = RandomInt(6) - 1;
        if (m_battedBallType > 0) chance = RandomInt(5) + 5;
        if (m_ballFielder == 2) chance = RandomInt(2) + 1;
        PrintPlayByPlayLine(Fill(kChanceLines[chance], name) + " ...");
    }
    if (m_eventType >= 4 && m_eventType <= 7) {
        int chance = RandomInt(5) - 1;
        if (m_outcomeChanged || CoinFlip() || m_eventDigits[0] == 3) {
            // Adding 6 to a draw of 0 to 4 picks from entries 6 to 10, the same ones a hard ball
            // gets above.
            PrintPlayByPlayLine(Fill(kChanceLines[6 + chance], name) + " ...");
            if (m_eventType == 4 && m_eventDigits[0] != 3 && m_contactKind < 8 && CoinFlip() && CoinFlip()) {
                PrintPlayByPlayLine("he dives ...");
                PrintPlayByPlayLine(ChooseFromChain(WordChain{3, {kDiveMisses[0], kDiveMisses[1], kDiveMisses[2]}}));
            }
        }
    }
}

// A hard ball and an ordinary one are told apart from each other, and the hard branch returns
// before the ordinary pick-up line. A hard ball of contact kind 8 or more, or one to the catcher,
// still gets the ordinary telling.
void CGame::NarrateFielderCharges() {
    CPlayer* fielder = GetFielder(m_ballFielder);
    if (m_battedBallType != 0 && m_contactKind < 8 && m_ballFielder != 2) {
        // A hard ball at an infielder.
        int stop = RandomInt(4) - 1;
        // The pitcher is limited to the two stops without a dive.
        if (m_ballFielder == 1) stop = CoinFlip() ? 0 : 3;
        switch (stop) {
            case 0:
                PrintPlayByPlayLine("he knocks it down ...");
                PrintPlayByPlayLine("recovers ...");
                break;
            case 1:
                PrintPlayByPlayLine("he dives ...");
                PrintPlayByPlayLine(Last(fielder) + " really gloved it, ");
                PrintPlayByPlayLine(CoinFlip() ? "now he gets up ..." : "he is on his knees ...");
                break;
            case 2: {
                // The backhand depends on position and zone together: shortstop (6) in zones 1 to
                // 3, second baseman (4) in zone 5, third baseman (5) in zone 1. Other pairs get
                // the dive.
                bool backhand = (m_ballFielder == 6 && m_groundBallZone >= 1 && m_groundBallZone <= 3) ||
                                (m_ballFielder == 4 && m_groundBallZone == 5) ||
                                (m_ballFielder == 5 && m_groundBallZone == 1);
                if (backhand)
                    PrintPlayByPlayLine(CoinFlip() ? "backhanded stop ..." : "backhanded play ...");
                else
                    PrintPlayByPlayLine("he dives ...");
                PrintPlayByPlayLine(CoinFlip() ? "MAN, he knocked it down ..." : "hey, he really got a glove on it ...");
                PrintPlayByPlayLine(CoinFlip() ? "he gets up ..." : "he is on his knees ...");
                break;
            }
            default:
                PrintPlayByPlayLine(CoinFlip() ? "he blocks it ..." : "he knocks it down ...");
                PrintPlayByPlayLine("picks it up ...");
                break;
        }
        return;
    }
    if (m_contactKind > 7 && m_ballFielder != 1 && m_ballFielder != 2) {
        const char* comingIn = kComingIn[RandomInt(5) - 1];
        PrintPlayByPlayLine(Fill(comingIn, NarrationName(fielder)));
    }
    PrintPlayByPlayLine(kFieldsIt[RandomInt(8) - 1]);
}

// Tells the throw to whichever base m_throwBase names, not just first. Its values are not base
// numbers: 3 is first, 2 is second, 4 is home, and others print nothing. Callers need it set
// beforehand.
void CGame::NarrateThrowToFirst(int /*unused*/) {
    if (m_throwBase == 3) {
        int form = RandomInt(8) - 1;
        // Form 7 names the first baseman, so event types above 30, where the second baseman may be
        // covering, draw from 0 to 6. A batted-ball type above 0 then replaces either draw with 2
        // or 5.
        if (m_eventType > 30) form = RandomInt(7) - 1;
        if (m_battedBallType > 0) form = CoinFlip() ? 2 : 5;

        if (m_ballFielder == 3 && m_eventType >= 8 && m_eventType <= 29) {
            // The first baseman's own ball: no throw across, at most a flip.
            if (!m_pitcherCoversFirst)
                PrintPlayByPlayLine(CoinFlip() ? "he steps on the bag himself ..." : "he will take it to first himself ...");
            else
                PrintPlayByPlayLine(CoinFlip() ? "he throws to " + Last(m_pitcher) + " who covers first ..."
                                               : CString("he underhands it to the pitcher ..."));
            return;
        }
        if (m_ballFielder == 5 && RandomInt(5) == 1 && m_contactKind < 8)
            PrintPlayByPlayLine("long throw across the diamond ...");
        else if (m_ballFielder == 4 && RandomInt(4) == 1 && m_contactKind > 7)
            PrintPlayByPlayLine("snap throw to first ...");
        else if (form == 7)
            PrintPlayByPlayLine(Fill(kThrowsToFirst[7], NarrationName(GetFielder(3))));
        else
            PrintPlayByPlayLine(kThrowsToFirst[form]);
        if (m_eventType > 30 && m_receivingFielder != 3) PrintPlayByPlayLine(Last(GetFielder(4)) + " is covering there ...");
    } else if (m_throwBase == 2) {
        int form = m_ballFielder == 3 ? (CoinFlip() ? 0 : 3) : RandomInt(5) - 1;
        PrintPlayByPlayLine(kThrowsToSecond[form]);
    } else if (m_throwBase == 4) {
        PrintPlayByPlayLine(CoinFlip() ? "he throws home ..." : "he is going home with it ...");
    }
}

// Here base is the real base number, 1 to 4, unlike m_throwBase. Each branch tells an out, so
// plays with a safe runner must word their ending themselves.
void CGame::NarrateCatchAtBase(int base) {
    if (base == 1) {
        CPlayer* firstBaseman = GetFielder(3);
        // One throw in twenty is bad, and a third of those are high: 1 in 60 high, 1 in 30 in the
        // dirt. The out stands either way.
        if (RandomInt(20) == 1 && m_ballFielder != 3) {
            if (RandomInt(3) == 3) {
                PrintPlayByPlayLine("the throw is high ...");
                PrintPlayByPlayLine(Last(firstBaseman) + " leaps ...");
                PrintPlayByPlayLine("he has it ...");
                PrintPlayByPlayLine(Last(firstBaseman) + " steps on the base ...");
            } else {
                PrintPlayByPlayLine(CoinFlip() ? "the throw is in the dirt ..." : "it is in the dirt ...");
                PrintPlayByPlayLine(Last(firstBaseman) + (CoinFlip() ? " scoops it nicely ..." : " digs it out ..."));
            }
        }
        if (m_battedBallType > 0) NarrateClosePlay();
        int ordinary = RandomInt(5) - 1;
        if (m_battedBallType != 0) {
            int call = RandomInt(5) - 1;
            // One time in twenty the even draw of 0 to 4 is replaced by 5, the disputed call in
            // the default branch.
            if (RandomInt(20) == 1) call = 5;
            switch (call) {
                case 0: PrintPlayByPlayLine("IN time !"); break;
                case 1:
                    PrintPlayByPlayLine(CoinFlip() ? "and " + Last(m_batter) + " is OUT !! A very close call !"
                                                   : CString("OUT !! That was really close !"));
                    break;
                case 2: PrintPlayByPlayLine("and " + NarrationName(m_batter) + " is out by half a step !"); break;
                case 3: PrintPlayByPlayLine("and they got him !!"); break;
                case 4: PrintPlayByPlayLine("IN TIME !"); break;
                default:
                    PrintPlayByPlayLine("OUT BY AN INCH !");
                    PrintPlayByPlayLine(Last(m_batter) + " really doesn`t like the call !");
                    break;
            }
            if (CoinFlip() && CoinFlip()) NarrateExclamation();
            if (m_outcomeChanged) PrintPlayByPlayLine("Man, he took a hit away from " + Last(m_batter) + " !!");
        } else {
            // The two tables run in parallel: one index picks the sentence and the way the batter
            // is named in it, so an entry added to one needs its partner in the other.
            CString who = kOutsAtFirstNameForm[ordinary] ? NarrationName(m_batter) : Last(m_batter);
            PrintPlayByPlayLine(Fill(kOutsAtFirst[ordinary], who));
        }
    } else if (base == 2) {
        // The man put out started one base back, so each branch names the runner from the base
        // before.
        PrintPlayByPlayLine(Last(m_runnerOnFirst) + (CoinFlip() ? " is out at second." : " is retired at second base"));
    } else if (base == 3) {
        PrintPlayByPlayLine(Last(m_runnerOnSecond) + (CoinFlip() ? " is out at third." : " is retired at third."));
    } else if (base == 4) {
        PrintPlayByPlayLine(Last(m_runnerOnThird) + " is out at home !!!");
    }

    if (base == 1 && CoinFlip()) {
        // The count is read as it stood before this out: 0 gives one down, 1 gives two down. If
        // m_outs had already been raised, the line would be one too high. With two outs nothing is
        // said.
        if (m_outs == 0)
            PrintPlayByPlayLine(CoinFlip() ? "One down." : "That`s out number one.");
        else if (m_outs == 1)
            PrintPlayByPlayLine(CoinFlip() ? "Two down." : "That`s out number two.");
    }
}
