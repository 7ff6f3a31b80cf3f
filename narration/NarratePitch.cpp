// Name forms, stock lines, the pitch before the play, and strikeouts.

#include "game/Game.h"
#include "narration/NarrationSupport.h"
#include "narration/NarrationTexts.h"
#include "ui/helpers/Helpers.h"

using namespace narration;

// Gives one of three forms: nickname, full name, or first name alone. A player with a nickname
// gets it half the time; otherwise the full name comes up nine times in ten. Each call draws
// afresh, so two calls for the same player within one play can print different forms.
CString CGame::NarrationName(CPlayer* player) {
    // A player with a nickname is called by it on heads; the coin is drawn
    // only for him.
    CString nickname = player ? BoundedName(player->m_nickname) : CString();
    if (!nickname.IsEmpty() && CoinFlip()) return nickname;
    // Drawn before the null check, so a missing player still uses up one random number.
    // RandomInt(n) is used throughout as running from 1 to n, so only a 1 gives the first name
    // alone.
    bool fullName = RandomInt(10) > 1;
    if (!player) return CString();  // nobody there: the line goes without a name
    return fullName ? First(player) + " " + Last(player) : First(player);
}

void CGame::NarrateExclamation() { PrintPlayByPlayLine(kExclamations[RandomInt(5) - 1]); }

void CGame::NarrateSwing() {
    int line = 4;
    for (int coin = 0; coin < 4; ++coin) {
        if (CoinFlip()) {
            line = coin;
            break;
        }
    }
    // The even entries are templates that take the batter's name; the odd ones are printed as they
    // stand. Reordering kSwingLines means changing this test too.
    if (line == 0 || line == 2 || line == 4)
        PrintPlayByPlayLine(Fill(kSwingLines[line], NarrationName(m_batter)));
    else
        PrintPlayByPlayLine(kSwingLines[line]);
}

// Sets the scene in a fixed order: introduction, batter, outs, count, pitch, runners, balk. Both
// strikeout methods call it before telling the result, so it must print nothing about how the
// pitch ended.
void CGame::NarratePitchPreamble() {
    // The pitcher is introduced once: the starter opens the broadcast, a
    // reliever gets his own introduction.
    if (m_pitcher && !m_pitcher->m_introduced)
        NarrateIntroduction(m_pitchersUsed[m_fieldingSide].GetSize() < 2 ? 0 : 1);

    bool headsForBatter = CoinFlip();
    // With no outs, nobody on and no runs in for this side in this inning, the batter is announced
    // whatever the coin says. The same goes for a batter with no plate appearance yet in this
    // game.
    bool quietInning = m_outs == 0 && !m_runnerOnFirst && !m_runnerOnSecond && !m_runnerOnThird &&
                       m_inningRuns[m_inning][m_battingSide] == 0;
    bool firstTimeUp = m_batter && m_batter->m_gameBatting.m_plateAppearances == 0;
    if (headsForBatter || quietInning || firstTimeUp) NarrateBatterUp();

    CString outs = m_outs == 0 ? CString("no") : IntToText(m_outs);
    CString phrase;
    // One out needs the singular and has a single wording. None or several share the plural,
    // giving for example "There are no outs." or "There are 2 down."
    if (outs == "1")
        phrase = "is " + outs + " out.";
    else if (CoinFlip())
        phrase = "are " + outs + " outs.";
    else
        phrase = "are " + outs + " down.";
    // The outs are mentioned about half the time, but not in the first inning while the side's
    // batting spot is 1. The coin stands first, so it is tossed even when the line is then held
    // back.
    if (CoinFlip() && !(m_inning == 1 && m_battingSpot[m_battingSide] == 1)) PrintPlayByPlayLine("There " + phrase);

    CString count = RandomInt(2) == 2 ? IntToText(m_balls) + "-" + IntToText(m_strikes)
                                      : IntToText(m_balls) + " and " + IntToText(m_strikes);
    // Runs from 0 to 10. Values 8, 9 and 10 all reach the default branch, so the windup forms come
    // up 3 times in 11.
    int pitch = RandomInt(11) - 1;
    if (m_eventType == 39) pitch = 8;  // a balk is told with the windup
    CString countLine = "The count is " + count + " ...";
    switch (pitch) {
        case 0:
            PrintPlayByPlayLine(countLine);
            PrintPlayByPlayLine(m_balls == 3 && m_strikes == 2 ? "the payoff pitch ..." : "the pitch ...");
            break;
        case 1:
            PrintPlayByPlayLine(countLine);
            PrintPlayByPlayLine(NarrationName(m_pitcher) + " pitches ...");
            break;
        case 2:
            PrintPlayByPlayLine(countLine);
            PrintPlayByPlayLine(NarrationName(m_pitcher) + " delivers ...");
            break;
        // Cases 3 to 7 have the count inside the template, so countLine is not printed for them.
        // Case 7 passes the name before the count, and the argument order has to match its
        // template.
        case 3: PrintPlayByPlayLine(Fill(kPitchForms[0], count)); break;
        case 4: PrintPlayByPlayLine(Fill(kPitchForms[1], count, NarrationName(m_batter))); break;
        case 5: PrintPlayByPlayLine(Fill(kPitchForms[2], count, NarrationName(m_batter))); break;
        case 6: PrintPlayByPlayLine(Fill(kPitchForms[3], count, NarrationName(m_pitcher))); break;
        case 7: PrintPlayByPlayLine(Fill(kPitchForms[4], NarrationName(m_batter), count)); break;
        default: {
            PrintPlayByPlayLine(countLine);
            int windup = RandomInt(3);
            if (windup == 1) {
                // Any runner, on whichever base, switches the wording from the windup to the
                // stretch.
                bool basesEmpty = !m_runnerOnFirst && !m_runnerOnSecond && !m_runnerOnThird;
                PrintPlayByPlayLine(NarrationName(m_pitcher) + (basesEmpty ? " winds up ..." : " from the stretch ..."));
                PrintPlayByPlayLine("here it comes ...");
            } else if (windup == 2) {
                PrintPlayByPlayLine(NarrationName(m_pitcher) + " winds and deals ...");
            } else {
                PrintPlayByPlayLine(NarrationName(m_pitcher) + " kicks and fires ...");
            }
            break;
        }
    }

    // With two outs and a full count, a runner on first can leave with the pitch. If second is
    // occupied as well the line is plural; a runner on third alone does not change it, as he is
    // not forced.
    if (m_outs == 2 && m_balls == 3 && m_strikes == 2 && m_runnerOnFirst) {
        if (m_runnerOnSecond)
            PrintPlayByPlayLine("the runners are going ...");
        else
            PrintPlayByPlayLine(NarrationName(m_runnerOnFirst) + " is going ...");
    }
    if (m_eventType == 39)
        PrintPlayByPlayLine(CoinFlip() ? "but the ump calls a balk !" : "hey, the ump called a balk !");
}

void CGame::NarrateCalledThirdStrike() {
    // Tossed before the preamble makes its own draws; moving it would change the sequence of
    // random numbers.
    bool sendsStrike = CoinFlip();
    NarratePitchPreamble();

    // A value from 0 to 99 is matched against the first entry whose upTo is not below it. The
    // table must therefore be in ascending order of upTo, and its last entry must reach 99 or some
    // pitches would get no line.
    int place = RandomInt(100) - 1;
    for (const CalledStrikePlace& entry : kCalledStrikePlaces) {
        if (place <= entry.upTo) {
            PrintPlayByPlayLine(entry.corner && sendsStrike ? CString("he sends a strike ") + entry.line
                                                            : CString(entry.line));
            break;
        }
    }

    int form = RandomInt(6) - 1;
    // Form 3 is the one template told from the pitcher's side, so it gets his name instead of the
    // batter's.
    PrintPlayByPlayLine(Fill(kLookingStrikeouts[form], NarrationName(form == 3 ? m_pitcher : m_batter)));

    // The batter grumbles one time in ten, and without fail when he is ejected. The ejection is
    // already settled in m_batterEjected; this method only tells it.
    if (RandomInt(10) == 1 || m_batterEjected) {
        if (CoinFlip()) {
            PrintPlayByPlayLine("he did not like that call at all.");
        } else {
            PrintPlayByPlayLine("Oh, he yells some words at the ump ...");
            PrintPlayByPlayLine("But the man in blue just turns his back.");
        }
    }
    if (m_batterEjected) {
        PrintPlayByPlayLine("But " + NarrationName(m_batter) + " is really angry ...");
        PrintPlayByPlayLine("he gets into the face of the ump ...");
        if (RandomInt(10) == 1) {
            PrintPlayByPlayLine("He slams into him ...");
            PrintPlayByPlayLine("and gets ejected immediately !!!");
            NarrateExclamation();
        } else {
            PrintPlayByPlayLine("they exchange words ...");
            PrintPlayByPlayLine("and he gets ejected !");
            PrintPlayByPlayLine("Boy, he must have saying something real ugly !");
        }
    }
    NarrateStrikeoutTotals();
}

void CGame::NarrateSwingingThirdStrike() {
    NarratePitchPreamble();

    bool batterNamed = false;
    // Runs from 0 to 9: six in ten are a swing and miss, three in ten go through NarrateSwing, and
    // one in ten is a checked swing.
    int swing = RandomInt(10) - 1;
    if (swing <= 5) {
        CString subject = RandomInt(4) == 1 ? CString("he ") : NarrationName(m_batter) + " ";
        PrintPlayByPlayLine(Fill(kSwingAndMiss[RandomInt(4) - 1], subject));
    } else if (swing <= 8) {
        NarrateSwing();
        PrintPlayByPlayLine(CoinFlip() ? "nothing but air !" : "and missed !");
    } else {
        CString subject("he ");
        if (RandomInt(4) != 1) {
            subject = NarrationName(m_batter) + " ";
            batterNamed = true;
        }
        // Each entry is a pair of lines. Only the first takes the subject, which carries its own
        // trailing space.
        const char* const* lines = kCheckedSwings[RandomInt(3) - 1];
        PrintPlayByPlayLine(Fill(lines[0], subject));
        PrintPlayByPlayLine(lines[1]);
    }

    CString joiner = CoinFlip() ? CString("and ") : CString();
    int form = RandomInt(5);
    // After a checked swing that named the batter, "he" avoids repeating the name. Forms 4 and 5
    // replace this with the pitcher, because their templates are about him.
    CString who = batterNamed ? CString("he") : NarrationName(m_batter);
    if (form == 4)
        who = Last(m_pitcher);
    else if (form == 5)
        who = NarrationName(m_pitcher);
    PrintPlayByPlayLine(Fill(kSwingingStrikeouts[form - 1], joiner, who));
    NarrateStrikeoutTotals();
}

// Adds the milestones after the strikeout itself has been told. It expects the game and season
// totals not to include this strikeout yet, hence the + 1 below; calling it after they are updated
// would make every figure one too high.
void CGame::NarrateStrikeoutTotals() {
    if (!m_pitcher || !m_batter) return;
    const int today = m_pitcher->m_gamePitching.m_strikeouts + 1;
    const int season = m_pitcher->m_seasonPitching.m_strikeouts;
    const int batterToday = m_batter->m_gameBatting.m_strikeouts;

    // Unlike the totals above, the inning's count is compared without adding one, so it is taken
    // to include this strikeout already.
    if (m_inningStrikeouts == 3) PrintPlayByPlayLine(NarrationName(m_pitcher) + " strikes out the side !");

    bool tell = false;
    // Six to eight strikeouts are mentioned on a coin toss, nine or more every time, and from
    // eleven on an exclamation follows.
    if (today > 5) tell = CoinFlip();
    if (today > 8) tell = true;
    if (tell) {
        CString n = IntToText(today);
        switch (RandomInt(3)) {
            case 1: PrintPlayByPlayLine(Fill(kStrikeoutCounts[0], NarrationName(m_pitcher), n)); break;
            case 2: PrintPlayByPlayLine(Fill(kStrikeoutCounts[1], n, NarrationName(m_pitcher))); break;
            default: PrintPlayByPlayLine(Fill(kStrikeoutCounts[2], Full(m_pitcher), n)); break;
        }
        if (today > 10) NarrateExclamation();
    }

    if (!m_notCounted && m_recordBook && m_teams[m_fieldingSide]) {
        // A record he holds himself is not news; a team outside the book has
        // no team records to break.
        const int id = m_pitcher->m_id;
        CTeam* team = m_teams[m_fieldingSide];
        CTeamRecords* teamRecords = m_recordBook->TeamBlock(team->m_number);
        CLeagueRecords* leagueRecords = m_recordBook->SubLeagueBlock(team->m_subLeague);
        if (teamRecords) {
            const CRecordEntry& record = (*teamRecords)[REC_PITCHER_STRIKEOUTS];
            // Season marks stay silent until more than 20 strikeouts stood before this one, which
            // keeps low early records from being announced. The league line is tried only once the
            // team line has been printed.
            if (record.m_holderId != id && season > 20 && season + 1 >= record.m_value) {
                PrintPlayByPlayLine("He has set a new team record for K's in a season !!");
                if (leagueRecords && season + 1 >= (*leagueRecords)[REC_PITCHER_STRIKEOUTS].m_value)
                    PrintPlayByPlayLine("That's even a new league record !!!");
                NarrateExclamation();
            }
        }
        if (leagueRecords) {
            const CRecordEntry& rookie = (*leagueRecords)[REC_ROOKIE_STRIKEOUTS];
            // Taking this season's innings from the career total leaves the earlier ones, and at
            // most 25 of those still counts as a rookie. For example, 180 career innings with 160
            // this season leave 20, so he qualifies.
            if (rookie.m_holderId != id && season > 20 &&
                m_pitcher->CareerInnings() - m_pitcher->m_seasonPitching.m_innings <= 25 && season + 1 >= rookie.m_value) {
                PrintPlayByPlayLine("That's a new league rookie record for K's in a season !!!");
                NarrateExclamation();
            }
            const CRecordEntry& game = (*leagueRecords)[REC_GAME_PITCHER_STRIKEOUTS];
            // The game record needs at least seven strikeouts today, counting this one.
            if (game.m_holderId != id && today - 1 > 5 && today >= game.m_value) {
                PrintPlayByPlayLine("That's a new league record for K's in a game !!!");
                NarrateExclamation();
            }
        }
    }

    // The batter's count is also the one before this strikeout, so 2 means this is his third.
    // Counts below 2 or above 4 print nothing.
    if (batterToday == 2) {
        PrintPlayByPlayLine(Last(m_batter) + " has struck out three times ...");
        PrintPlayByPlayLine("that`s the hat-trick !");
    } else if (batterToday == 3) {
        PrintPlayByPlayLine(NarrationName(m_batter) + " has struck out four times ...");
        PrintPlayByPlayLine("that`s the golden sombrero !");
        if (CoinFlip()) NarrateExclamation();
    } else if (batterToday == 4) {
        PrintPlayByPlayLine(Last(m_batter) + " has struck out five times ...");
        PrintPlayByPlayLine("that`s the platinum sombrero ! Unbelieveable !!");
    }
}
