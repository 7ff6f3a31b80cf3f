// The batter's introduction: who comes up, then either what he has done
// today with his record in the situation at hand, or, at his first plate
// appearance of the game, his numbers against today's opponent or at home or
// on the road, yesterday's game, his streaks and his place among the leaders.

#include "game/Game.h"
#include "narration/BroadcastSupport.h"

using namespace narration;

namespace {

constexpr const char* kOpenings[6] = {"Now up ...",           "At bat ...",          "Stepping into the box is ...",
                                      "Now at the plate ...", "Coming to the plate ...", "The batter is ..."};
// The batting-order position, short and long, for positions 1 to 12: a
// pinch runner comes up himself when the order goes round in his half inning.
constexpr const char* kPositionWords[12][2] = {
    {"P", "the pitcher"},      {"C", "the catcher"},        {"1B", "the first baseman"},
    {"2B", "the second baseman"}, {"3B", "the third baseman"}, {"SS", "the shortstop"},
    {"LF", "the leftfielder"}, {"CF", "the centerfielder"}, {"RF", "the rightfielder"},
    {"DH", "the designated hitter"}, {"PH", "the pinch hitter"}, {"PR", "the pinch runner"},
};
// The {} takes the number of at-bats. A hitless batter without walks can get any of the four; one
// with walks gets one of the first three.
constexpr const char* kHitlessStarts[4] = {"He`s hitless in {} at-bats", "He`s 0 for {}", "He has no hits in {} AB",
                                           "He hasn't gotten a hit in {} AB"};
// How often, for 1 to 5 times and for 6 or more.
constexpr const char* kStrikeoutTimes[6] = {"once.", "twice.", "three times !", "four times !!", "FIVE times ... WOW !",
                                            "VERY OFTEN !!"};
constexpr const char* kWalkTimes[6] = {"once.", "twice.", "three times !", "four times !!", "FIVE times ... WOW !",
                                       "OFTEN !!"};

// n must be at least 1, since 0 would read in front of the table; both callers make sure of that.
// From 6 upward the last entry serves: 8 is cut to 6 and picks index 5.
CString Times(const char* const* words, int n) { return words[(n > 6 ? 6 : n) - 1]; }

// ", with 2 HR and 5 RBI" pieces of the split lines.
CString HrRbi(const CBattingLine& line) {
    // Carries no blank in front and no closing mark, because the callers use it both inside a
    // sentence and at its end.
    return IntToText(line.m_homeRuns) + " HR and " + IntToText(line.m_rbi) + " RBI";
}
// Gives the average its customary three decimals.
CString Avg(double average) { return FormatFixed(average, 3); }

}  // namespace

// Two different introductions share the opening and the name. A batter who has already come up
// today gets today's line and at most one situational record, and the method returns. On his first
// appearance he gets a longer run of season numbers, ending with his place among the leaders. That
// last part has early returns of its own, so anything added behind it would sometimes be skipped.
void CGame::NarrateBatterUp() {
    CPlayer* batter = m_batter;
    if (!batter) return;
    CTeam* batting = m_teams[m_battingSide];
    CTeam* fielding = m_teams[m_fieldingSide];
    CString city = City(batting);
    const CBattingLine& g = batter->m_gameBatting;

    // 1. Who comes up; the leadoff man of a quiet half inning is told so.
    CString opening = kOpenings[RandomInt(6) - 1];
    // The run test is needed because after a leadoff homer there are again no outs and no runners,
    // yet the next man does not lead off. The opening drawn above is then simply replaced.
    if (m_outs == 0 && CountRunners() == 0 && m_inningRuns[m_inning][m_battingSide] == 0)
        opening = CoinFlip() ? "Leading off for " + city + " ..." : "The leadoff batter for " + city + " ...";
    PrintPlayByPlayLine(opening);

    // 2. His position or number, then his name.
    CString nameLine;
    // Two heads choose the uniform number, one time in four with even coins. The second coin is
    // drawn only after heads on the first.
    if (CoinFlip() && CoinFlip()) {
        nameLine = "Number " + IntToText(batter->m_uniformNumber) + ",";
    } else {
        int spot = m_battingSpot[m_battingSide];
        // A missing team or a spot outside 0 to 9 gives position 0, which has no word, so the name
        // line starts out empty.
        int position = batting && spot >= 0 && spot < 10 ? batting->m_battingOrder[spot].m_position : 0;
        // 1 takes the short form, such as "SS", and 2 the long one, "the shortstop".
        int form = RandomInt(2);
        if (position >= 1 && position <= 12) nameLine = kPositionWords[position - 1][form - 1];
    }
    // A spot without a position word gives the name alone, without a blank
    // in front of it.
    if (!nameLine.IsEmpty()) nameLine += " ";
    CString nickname = NicknameOf(batter);
    // The draw is made just for players who have a nickname, and one in five uses it. The nickname
    // is told as it stands, without the full stop that is added to the full name.
    if (!nickname.IsEmpty() && RandomInt(5) == 1)
        nameLine += nickname;
    else
        nameLine += Full(batter) + ".";
    PrintPlayByPlayLine(nameLine);

    if (g.m_plateAppearances > 0) {
        // 3. Today's line: the first case that holds.
        int singles = g.m_hits - g.m_doubles - g.m_triples - g.m_homeRuns;
        // Stays empty when no case below fits, for instance after a hitless at-bat and a walk. No
        // line is told then.
        CString today;
        if (g.m_homeRuns >= 2) {
            const char* word = CoinFlip() ? " homeruns" : CoinFlip() ? " dingers" : " longballs";
            today = "He already has " + IntToText(g.m_homeRuns) + word;
            // A homer drives in at least the batter himself, so RBI are worth a word only beyond
            // that: 2 homers with 5 RBI add " with 5 RBI !!", while 2 with 2 add just " !".
            today += g.m_rbi > g.m_homeRuns ? " with " + IntToText(g.m_rbi) + " RBI !!" : CString(" !");
            // For exactly two homers, heads replaces the whole sentence, RBI included. The coin
            // comes first in the test, so it is drawn for three homers too.
            if (CoinFlip() && g.m_homeRuns == 2)
                today = CoinFlip() ? "He went deep twice already." : "He has homered already twice.";
        } else if (g.m_hits >= 4) {
            today = "He already has " + IntToText(g.m_hits) + (CoinFlip() ? " base-hits" : " hits");
            if (g.m_homeRuns > 0) today += " with " + IntToText(g.m_homeRuns) + " HR";
            if (g.m_rbi > 0) today += " and " + IntToText(g.m_rbi) + " RBI";
            today += " !!";
        } else if (g.m_doubles >= 2 && CoinFlip()) {
            // The coin is part of this case's condition. On tails a man with two doubles moves on
            // to the later cases and has his hits and at-bats told instead.
            today = "He already has " + IntToText(g.m_doubles) + (CoinFlip() ? " doubles" : " two-baggers");
            today += g.m_rbi >= 2 ? " with " + IntToText(g.m_rbi) + " RBI !" : CString("!");
            if (CoinFlip() && g.m_doubles == 2) today = "He already doubled twice !";
        } else if (g.m_atBats >= 2 && g.m_hits == 0 && g.m_walks == 0) {
            // 3 at-bats with 2 strikeouts can come out as "He`s 0 for 3, striking out twice."
            today = Fill(kHitlessStarts[RandomInt(4) - 1], IntToText(g.m_atBats));
            if (g.m_strikeouts > 0) {
                if (CoinFlip())
                    today += ", with " + IntToText(g.m_strikeouts) + (g.m_strikeouts == 1 ? " strikeout." : " strikeouts.");
                else
                    today += ", striking out " + Times(kStrikeoutTimes, g.m_strikeouts);
            } else {
                today += ".";
            }
        } else if (g.m_atBats >= 2 && g.m_hits == 0) {
            // The case before took the batters without a walk, so m_walks is at least 1 here, as
            // Times requires.
            today = Fill(kHitlessStarts[RandomInt(3) - 1], IntToText(g.m_atBats));
            if (CoinFlip())
                today += ", with " + IntToText(g.m_walks) + (g.m_walks == 1 ? " walk." : " BBs.");
            else
                today += ", walking " + Times(kWalkTimes, g.m_walks);
        } else if (g.m_plateAppearances == 1) {
            // Each test draws its coin only when it holds; the last text
            // chosen is the one told.
            if (g.m_strikeouts == 1)
                today = CoinFlip() ? "He struck out his first time up." : "He`s 0 for 1, striking out in his first AB.";
            // singles is what remains of his hits after doubles, triples and homers are taken off,
            // so an extra-base hit does not count here as well.
            if (singles == 1)
                today = CoinFlip() ? "He hit a single in his first trip to the plate." : "He`s 1 for 1 with a single.";
            if (g.m_doubles == 1)
                today = CoinFlip() ? "He has doubled in his first at-bat." : "He`s 1 for 1 with a double.";
            if (g.m_triples == 1)
                today = CoinFlip() ? "He hit a triple in his first at-bat !" : "He already has one triple !";
            if (g.m_homeRuns == 1) {
                if (CoinFlip())
                    today = "He hit a longball in his first at-bat !";
                else
                    today = CoinFlip() ? "He`s 1 for 1 with a homer !!" : "He already homered in this game !";
            }
            if (g.m_walks == 1)
                today = CoinFlip() ? "He walked in his first plate appearance." : "He has walked his first time up.";
        } else if (g.m_atBats > 0 && g.m_hits > 0) {
            // Collects the counts above zero, the first after " with " and the others after a
            // comma. A day of 2 for 3 with one double and 2 RBI gives " with 1 2B, 2 RBI", and the
            // sentence becomes "He is 2 for 3 with 1 2B, 2 RBI."
            CString extras;
            const struct {
                int count;
                const char* tag;
            } items[4] = {{g.m_doubles, " 2B"}, {g.m_triples, " 3B"}, {g.m_homeRuns, " HR"}, {g.m_rbi, " RBI"}};
            for (const auto& item : items) {
                if (item.count <= 0) continue;
                extras += extras.IsEmpty() ? CString(" with ") : CString(", ");
                extras += IntToText(item.count) + item.tag;
            }
            if (g.m_hits == g.m_atBats)
                today = (CoinFlip() ? "He is a perfect " : "He`s ") + IntToText(g.m_atBats) + " for " +
                        IntToText(g.m_atBats) + extras + "!";
            else
                today = (CoinFlip() ? "He is " : "He`s ") + IntToText(g.m_hits) + " for " + IntToText(g.m_atBats) +
                        extras + ".";
        }
        if (!today.IsEmpty()) PrintPlayByPlayLine(today);

        // 4. His record in the situation at hand.
        const CBattingLine& risp = batter->m_battingSplits[CPlayer::SPLIT_SCORING_POSITION];
        const CBattingLine& late = batter->m_battingSplits[CPlayer::SPLIT_CLOSE_LATE];
        // Scoring position goes first, and at most one of the two records is told. When he has
        // fewer than 3 at-bats with runners in scoring position, the close-and-late record still
        // gets its chance.
        if (m_runnersInScoringPosition && risp.m_atBats > 2) {
            if (CoinFlip()) {
                PrintPlayByPlayLine("With runners in scoring position he's " + IntToText(risp.m_hits) + " for " +
                                    IntToText(risp.m_atBats) + ",");
                PrintPlayByPlayLine("with " + HrRbi(risp) + " this season.");
            } else {
                PrintPlayByPlayLine("He's batting " + Avg(risp.m_average) + ", with " + HrRbi(risp) + ",");
                PrintPlayByPlayLine("with runners in scoring position.");
            }
        } else if (m_closeAndLate && late.m_atBats > 2) {
            if (CoinFlip())
                PrintPlayByPlayLine("In close/late situations he's " + IntToText(late.m_hits) + " for " +
                                    IntToText(late.m_atBats) + ", with " + HrRbi(late) + ".");
            else
                PrintPlayByPlayLine("He's batting " + Avg(late.m_average) + ", with " + HrRbi(late) +
                                    " in close/late situatios.");
        }
        // Everything below belongs to the first appearance, so a man who has batted today must not
        // run on into it.
        return;
    }

    // 5. His first plate appearance of the game.
    CString opponent = City(fielding);
    // This is a reference, not a copy: it shows m_batting as the latest Sum call left it. The
    // numbers against the opponent therefore have to be told before SumLastGameBatting is called
    // further down.
    const CBattingLine& sums = batter->m_batting;
    if (CoinFlip()) {
        batter->SumBattingVsTeam(fielding ? fielding->m_number : 0);
        // At least 5 at-bats are asked for here, against 3 for the splits elsewhere in this
        // method.
        if (sums.m_atBats > 4) {
            CString hForAb = IntToText(sums.m_hits) + " for " + IntToText(sums.m_atBats);
            if (CoinFlip()) {
                PrintPlayByPlayLine("Against " + opponent + " he has batted " + Avg(sums.m_average) + " this season,");
                PrintPlayByPlayLine(hForAb + ", with " + HrRbi(sums) + ".");
            } else {
                PrintPlayByPlayLine("His numbers against " + opponent + " this year :");
                PrintPlayByPlayLine(Avg(sums.m_average) + " AVG (" + hForAb + "), with " + HrRbi(sums) + ".");
            }
            double avg = sums.m_average;
            // A weak average draws a remark below .220, but two or more homers excuse it down to
            // .180: with 3 homers, .200 passes in silence and .170 does not.
            if (avg < 0.22 && (sums.m_homeRuns < 2 || avg < 0.18)) {
                switch (RandomInt(3)) {
                    case 1: PrintPlayByPlayLine("BAD numbers, folks !"); break;
                    case 2: PrintPlayByPlayLine("Looks like he was NOT very succesful !"); break;
                    default: PrintPlayByPlayLine(opponent + " pitchers gave him lots of trouble !"); break;
                }
            }
            // Praise starts above .370 for a man with a homer and above .430 for one without. 8
            // for 20 is .400, so without a homer nothing is said.
            if (avg > 0.37 && (sums.m_homeRuns > 0 || avg > 0.43)) {
                switch (RandomInt(3)) {
                    case 1: PrintPlayByPlayLine("He seems to love " + opponent + " pitchers !"); break;
                    case 2: PrintPlayByPlayLine("Boy, that are great numbers !"); break;
                    default: PrintPlayByPlayLine("That's very good hitting, folks !"); break;
                }
            }
        }
    } else if (!m_postseasonGame) {
        // Reached on tails and outside the postseason, so the home or road numbers stand in for
        // those against the opponent and are not added to them. Side 1 is the home side.
        bool home = m_battingSide == 1;
        const CBattingLine& split = batter->m_battingSplits[home ? CPlayer::SPLIT_HOME : CPlayer::SPLIT_AWAY];
        if (split.m_atBats > 2) {
            if (CoinFlip()) {
                PrintPlayByPlayLine((home ? "His numbers at home this season: " : "His numbers on the road this season: ") +
                                    IntToText(split.m_hits) + " for " + IntToText(split.m_atBats) + ",");
                PrintPlayByPlayLine("with " + HrRbi(split) + ".");
            } else {
                PrintPlayByPlayLine("He's batting " + Avg(split.m_average) + ", with " + HrRbi(split) +
                                    (home ? " at home." : " on the road."));
            }
        }
    }

    // Yesterday's game, when there was one.
    batter->SumLastGameBatting();
    // The test is on at-bats, so a game in which he only walked is passed over.
    if (sums.m_atBats > 0) {
        CString line = (CoinFlip() ? "In yesterdays game he was " : "Yesterday he was ") + IntToText(sums.m_hits) + " for " +
                       IntToText(sums.m_atBats) + ",";
        if (sums.m_homeRuns > 0) line += " " + IntToText(sums.m_homeRuns) + " HR,";
        if (sums.m_rbi > 0) line += " " + IntToText(sums.m_rbi) + " RBI,";
        // Strikeouts are mentioned only for a hitless game. This piece brings its own full stop,
        // while the others end in a comma.
        if (sums.m_hits == 0 && sums.m_strikeouts > 0) line += " " + IntToText(sums.m_strikeouts) + " K.";
        // Closes the sentence whichever piece came last: "2 for 4, 1 HR, 3 RBI," becomes "2 for 4,
        // 1 HR, 3 RBI." After the strikeouts it merely writes a full stop over a full stop. The
        // line has text by now, so the index is valid.
        line.SetAt(line.GetLength() - 1, '.');
        PrintPlayByPlayLine(line);
    }

    // Streaks, not counting today.
    CString f = First(batter);
    int hitting = batter->m_hittingStreak;
    // Each kind of streak has one limit for being told and a higher one for the exclamation: 7 and
    // 21 games for hits, 5 and 10 for RBI, 3 and 5 for homers. They are tested separately, so one
    // batter can get several lines.
    if (hitting > 6) {
        CString n = IntToText(hitting);
        PrintPlayByPlayLine(CoinFlip() ? f + " has a " + n + "-game hitting streak going !" : f + " is on a " + n + "-game hitting streak !");
        if (hitting > 20) NarrateExclamation();
    }
    int rbi = batter->m_rbiStreak;
    if (rbi > 4) {
        CString n = IntToText(rbi);
        PrintPlayByPlayLine(CoinFlip() ? f + " has a " + n + "-game RBI streak going !" : f + " has RBIs in " + n + " consecute games !");
        if (rbi > 9) NarrateExclamation();
    }
    int homers = batter->m_homeRunStreak;
    if (homers > 2) {
        CString n = IntToText(homers);
        PrintPlayByPlayLine(CoinFlip() ? f + " has homered in " + n + " consecutive games !!" : f + " is on a " + n + "-game homerun streak !");
        if (homers > 4) NarrateExclamation();
    }

    // Pinch hitting.
    const CBattingLine& pinch = batter->m_battingSplits[CPlayer::SPLIT_PINCH_HITTING];
    // The position test limits this record to a man who is pinch hitting today, whatever his split
    // holds from earlier games.
    if (batter->m_gamePosition == POS_PH && pinch.m_atBats > 2) {
        if (CoinFlip())
            PrintPlayByPlayLine("As a pinch hitter he's " + IntToText(pinch.m_hits) + " for " + IntToText(pinch.m_atBats) +
                                ", with " + HrRbi(pinch) + ".");
        else
            PrintPlayByPlayLine("He's batting " + Avg(pinch.m_average) + ", with " + HrRbi(pinch) + " as a pinchhitter.");
    }

    // His place among the sub-league's leaders.
    const CSeasonBatting& season = batter->m_seasonBatting;
    CString sl = SubLeagueName(batting);
    CString avg = Avg(season.m_average);
    int rA = batter->m_categoryRanks[0];
    int r2 = batter->m_categoryRanks[1];
    int rH = batter->m_categoryRanks[2];
    int rR = batter->m_categoryRanks[3];
    // The ranks stand for average, doubles, homers and RBI, in that order, and 0 means that he has
    // none. Each comparison adds 1 or 0, so k is the number of categories to tell, which later
    // decides the line that closes the list.
    int k = (rA != 0) + (r2 != 0) + (rH != 0) + (rR != 0);
    if (k == 0) return;
    // The triple crown is told over a season's worth of at-bats.
    if (rA == 1 && rH == 1 && rR == 1 && season.m_atBats > 70) {
        // Doubles are no part of the triple crown, so r2 is not tested, and the return leaves any
        // rank he has there unmentioned. The limit asks for at least 71 at-bats.
        PrintPlayByPlayLine(m_postseasonGame ? CString("He has won the triple crown,")
                                             : "He leads the " + sl + " in all triple crown categories,");
        PrintPlayByPlayLine("with " + avg + ", " + IntToText(season.m_homeRuns) + " homers and " + IntToText(season.m_rbi) +
                            " RBI !! Wow, he`s hot !");
        return;
    }
    // Left open after "with " because the average follows, closed by " !" when it stands alone and
    // by a comma when more categories come.
    CString opener;
    if (rA == 1)
        opener = m_postseasonGame ? "He is the " + sl + " batting champion with " : "He leads the " + sl + " in batting with ";
    else if (rA != 0)
        opener = "He is " + Ord(rA) + " in the " + sl + " in batting with ";
    if (rA != 0 && k == 1) {
        PrintPlayByPlayLine(opener + avg + " !");
        return;
    }
    // Counts the categories already printed. Once it is above 0, the following lines drop the
    // sub-league's name and end in "too".
    int told = 0;
    if (rA != 0) {
        PrintPlayByPlayLine(opener + avg + ",");
        ++told;
    }
    const struct {
        int rank;
        const char* word;
        int count;
    } categories[3] = {{r2, "doubles", season.m_doubles}, {rH, "homeruns", season.m_homeRuns}, {rR, "RBI", season.m_rbi}};
    // Third in average and first in homers give k = 2. The average line ends in a comma and makes
    // told 1; doubles and RBI have rank 0 and are skipped; the homer line raises told to 2, which
    // equals k and closes the list with " !".
    for (const auto& category : categories) {
        if (category.rank == 0) continue;
        CString c = IntToText(category.count);
        CString line;
        if (told > 0)
            line = "he`s " + Ord(category.rank) + " in " + category.word + " with " + c + ", too";
        else if (category.rank == 1)
            line = "He leads the " + sl + " in " + category.word + " with " + c;
        else
            line = "He is " + Ord(category.rank) + " in the " + sl + " in " + category.word + " with " + c;
        // Has to be raised before the comparison with k, or the last category would end in a
        // comma.
        ++told;
        line += told == k ? " !" : ",";
        PrintPlayByPlayLine(line);
    }
}
