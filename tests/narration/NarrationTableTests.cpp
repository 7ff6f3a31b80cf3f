// Every entry of the choice tables, drawn through the narration that says it,
// against the broadcast's own wording; and every routine under many random
// situations, missing players included.

#include <string>

#include "narration/ContactWords.h"
#include "platform/crt/Random.h"
#include "tests/narration/NarrationFixture.h"
#include "ui/helpers/Helpers.h"

using Texts = std::vector<std::string>;

// Each phrase costs a single draw, and draw k picks entry k - 1 of its table. A new phrase changes
// the n passed to Int as well as the loop bound, since the same raw number scales differently for
// another n.
TEST_F(NarrationTest, ClosePlaysFieldingWordsAndRoutineCatchesByDraw) {
    const char* closePlays[5] = {"close play ...", "OHH, a very close play ...", "here is a close call ...",
                                 "it'll be close ...", "REAL close call ..."};
    for (int k = 1; k <= 5; ++k) {
        Script(Draws().Int(5, k));
        game.NarrateClosePlay();
        EXPECT_EQ(Lines(), Texts{closePlays[k - 1]});
    }
    const char* fieldsIt[8] = {"he fields it ...", "he picks it up ...",        "he has it ...",        "he takes it ...",
                               "he gloves it ...", "he fields it cleanly ...", "he is up with it ...", "he takes it in ..."};
    for (int k = 1; k <= 8; ++k) {
        Script(Draws().Int(8, k));
        game.NarrateFielderCharges();
        EXPECT_EQ(Lines(), Texts{fieldsIt[k - 1]});
    }
    // Entries 4 and 7 read the same, so the text alone cannot tell those two draws apart.
    const char* catches[7] = {"he puts it away.", "and he makes the catch.", "he has it.", "and he grabs it.",
                              "and he has it.",   "he makes the catch.",     "and he grabs it."};
    for (int k = 1; k <= 7; ++k) {
        Script(Draws().Int(7, k));
        game.NarrateCatch();
        EXPECT_EQ(Lines(), Texts{catches[k - 1]});
        EXPECT_TRUE(DrawsUsedUp());
    }
}

// Fielder 5 is Ted Cole, the fifth name in the fixture's table, and zone 2 gives the direction "to
// third". His name is printed without a draw for its form, which is why no FullName appears in
// these scripts.
TEST_F(NarrationTest, ChanceLinesByDraw) {
    game.m_eventType = 8;
    game.m_groundBallZone = 2;
    game.m_ballFielder = 5;
    const char* routine[6] = {"routine chance for Ted Cole ...", "Ted Cole will have a play ...",
                              "no problem for Ted Cole ...",     "easy play for Ted Cole ...",
                              "Ted Cole has an easy chance ...", "Ted Cole should make the play ..."};
    for (int k = 1; k <= 6; ++k) {
        // Three coins come before the table draw. They stay the same through the loop, so a
        // changed line can come from k alone.
        Script(Draws().Heads().Heads().Tails().Int(6, k));
        game.NarrateGroundBallDirection();
        EXPECT_EQ(Lines(), (Texts{"to third ...", routine[k - 1]}));
        EXPECT_TRUE(DrawsUsedUp());
    }
    game.m_battedBallType = 1;
    const char* hard[5] = {"a difficult task for Ted Cole ...", "tough chance for Ted Cole ...",
                           "a difficult play for Ted Cole ...", "there is a tough play for Ted Cole ...",
                           "that`s trouble for Ted Cole ..."};
    for (int k = 1; k <= 5; ++k) {
        // With the batted ball type set to 1, the draw among the six routine lines is still made
        // but its text is not printed; a second draw among five picks the hard chance. Leaving out
        // Int(6, 1) would shift every later value by one.
        Script(Draws().Heads().Heads().Tails().Int(6, 1).Int(5, k));
        game.NarrateGroundBallDirection();
        EXPECT_EQ(Lines(), (Texts{"to third ...", hard[k - 1]}));
        EXPECT_TRUE(DrawsUsedUp());
    }
}

// Neighbouring draws pin a bound from both sides: draw 20 is L 19 and still the plain outside
// corner, draw 21 is L 20 and the pitcher paints it. The same holds for 40 and 41, 50 and 51, 60
// and 61, 80 and 81, 86 and 87, and 93 and 94.
TEST_F(NarrationTest, CalledStrikePlacesAtTheirBounds) {
    game.m_notCounted = 1;
    struct Case {
        int draw;  // RandomInt(100), one more than the place L
        const char* line;
    } cases[] = {
        {1, "on the outside corner ..."},     {20, "on the outside corner ..."},  {21, "he paints the outside corner ..."},
        {40, "he paints the outside corner ..."}, {41, "on the inside corner ..."}, {50, "on the inside corner ..."},
        {51, "he paints the inside corner ..."}, {60, "he paints the inside corner ..."}, {61, "a low-inside strike ..."},
        {66, "a low-outside strike ..."},     {71, "a high-inside strike ..."},   {76, "a high-outside strike ..."},
        {80, "a high-outside strike ..."},    {81, "down the middle ..."},        {86, "down the middle ..."},
        {87, "right down the pipe ..."},      {93, "right down the pipe ..."},    {94, "right in there ..."},
        {100, "right in there ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // The opening coin is drawn ahead of the preamble although it shapes the line after it:
        // tails leaves out "he sends a strike". After the place come the strikeout wording, the
        // batter's name form, and a draw of 2 in 10 that brings no complaint.
        Script(Draws().Tails().Add(Preamble()).Int(100, c.draw).Int(6, 1).FullName().Int(10, 2));
        game.NarrateCalledThirdStrike();
        Texts lines = Lines();
        // Stops the test here if the count is wrong, because the checks below index into the list.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], c.line);
        EXPECT_EQ(lines[2], "Bob Kent goes down looking ...");
        EXPECT_TRUE(DrawsUsedUp());
    }
}

TEST_F(NarrationTest, CrushedHomeRunsByDraw) {
    game.m_eventType = 7;
    game.m_eventDigits[1] = 1;
    game.m_ballZone = 5;
    game.m_ballFielder = 8;
    // Row k - 1 holds what follows "swung on ..." for draw k. The texts are compared character for
    // character, backquotes and spelling included, so tidying them here alone breaks the test.
    const Texts crushed[10] = {
        {"THAT", "BALL", "IS", "GONE !!", "Man, he chrushed that pitch !"},
        {"and hammered ...", "to right-center ...", "he got all of that one ...", "this one won`t even come down !!"},
        {"and hammered ...", "to right-center ...", "oh Lordy, where will this one land ? Hawaii ?", "Back ...", "back ...",
         "back ...", "GONE !", "A monster-shot !"},
        {"and belted ...", "to right-center ...", "HIGH ...", "DEEP ...", "GONE !", "No doubt about that one !"},
        {"it`s ripped ...", "to right-center ...", "this will be a souvenir !!"},
        {"there`s a bomb ...", "to right-center ...", "WAY back ...", "GONE !!"},
        {"there it goes ...", "to right-center ...", "and ...", "he can ...", "TOUCH `EM ALL !!"},
        {"there is a drive ...", "to right-center ...", "oh man, lets watch this one ...", "going ...", "going ...",
         "GONE !!!"},
        {"OH OH, watch out !", "he belted it ...", "to right-center ...", "and it is way out of here !!"},
        {"he chrushes it ...", "to right-center ...", "A TOWERING SHOT !!", "WAY BACK ...", "kiss it good bye !"},
    };
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        // Tails then heads is the path to "swung on ...", after which one draw in ten picks the
        // row. The number of values depends on the row: k = 3 takes 8 (four for the preamble, two
        // coins, the row, the exclamation coin), k = 1 takes 9 and k = 8 takes 7.
        Draws draws = Draws().Add(Preamble()).Coins({false, true}).Int(10, k);
        // These four rows draw one more coin, and the table above lists the wording for tails.
        if (k == 1 || k == 2 || k == 5 || k == 6) draws.Tails();  // the variant's own coin
        if (k != 8) draws.Tails();                                 // no exclamation
        Script(draws);
        game.NarrateHomeRun();
        Texts lines = Lines();
        Texts expected{PreambleLine(), "swung on ..."};
        expected.insert(expected.end(), crushed[k - 1].begin(), crushed[k - 1].end());
        EXPECT_EQ(lines, expected);
        EXPECT_TRUE(DrawsUsedUp());
    }
}

// Every routine, with random context fields, random digits and sometimes no
// player at a base or position: nothing may crash, and a play is always told.
// (Reading through a missing player prints the line without the name.)
TEST_F(NarrationTest, EveryRoutineTellsSomethingInAnySituation) {
    using Routine = void (*)(CGame&);
// A lambda without captures converts to a plain function pointer, so the table can hold member
// calls as simple Routine values.
#define ROUTINE(name) [](CGame& g) { g.name(); }
    struct Entry {
        int type;
        Routine routine;
    } routines[] = {
        {0, ROUTINE(NarrateCalledThirdStrike)}, {0, ROUTINE(NarrateSwingingThirdStrike)}, {39, ROUTINE(NarratePitchPreamble)},
        {8, ROUTINE(NarrateGroundOut)},         {16, ROUTINE(NarrateForceAtSecond)},      {18, ROUTINE(NarrateForceAtThird)},
        {22, ROUTINE(NarrateForceAtHome)},      {17, ROUTINE(NarrateDoublePlayTry)},      {15, ROUTINE(NarrateDoublePlay)},
        {14, ROUTINE(NarrateTriplePlay)},       {9, ROUTINE(NarrateFlyOut)},              {25, ROUTINE(NarrateFieldingError)},
        {26, ROUTINE(NarrateDroppedBall)},      {27, ROUTINE(NarrateThrowingError)},      {4, ROUTINE(NarrateSingle)},
        {5, ROUTINE(NarrateDouble)},            {42, ROUTINE(NarrateThrowToSecond)},      {6, ROUTINE(NarrateTriple)},
        {7, ROUTINE(NarrateHomeRun)},           {20, ROUTINE(NarrateSendRunner)},         {24, ROUTINE(NarrateAdvanceOnThrow)},
        {21, ROUTINE(NarrateStretchAttempt)},   {28, ROUTINE(NarrateStealOfSecond)},      {30, ROUTINE(NarrateStealOfThird)},
        {32, ROUTINE(NarrateSacrificeBunt)},    {33, ROUTINE(NarrateBuntFieldersChoice)}, {34, ROUTINE(NarrateBuntForHit)},
        {35, ROUTINE(NarrateSqueeze)},          {41, ROUTINE(NarrateFouledBunts)},        {36, ROUTINE(NarrateHitAndRunMissed)},
        {37, ROUTINE(NarrateWildPitch)},        {38, ROUTINE(NarratePassedBall)},         {19, ROUTINE(NarrateRunnerHitByBall)},
        {29, ROUTINE(NarrateRunnerDoubledOff)},
    };
#undef ROUTINE
    // From here on the numbers must come from the seeded generator, not from a script.
    ClearRandomScript();
    for (unsigned seed = 1; seed <= 60; ++seed) {
        // Seeded once for the whole row of routines, so each situation depends on what the
        // routines before it drew. Adding or moving an entry changes the situations of those after
        // it, and repeating a failure takes the whole pass for that seed. The 34 entries and 60
        // seeds make 2040 calls.
        CrtSrand(seed);
        for (const Entry& entry : routines) {
            game.m_pbpLines.DeleteAll();
            g_contactWordsHeld = 0;
            g_contactWordsAtOnce = 0;
            game.m_eventType = entry.type;
            // RandomInt counts from 1, so taking 1 off gives digits 0 to 9. The same shift below
            // lets the fielder and base numbers be 0.
            for (int& digit : game.m_eventDigits) digit = RandomInt(10) - 1;
            if (entry.type == 14) game.m_eventDigits[3] = RandomInt(4);  // the only triple plays there are
            game.m_ballFielder = RandomInt(10) - 1;
            game.m_receivingFielder = RandomInt(10) - 1;
            game.m_ballDepth = RandomInt(4) - 1;
            game.m_groundBallZone = RandomInt(10) - 1;
            game.m_ballZone = RandomInt(10) - 1;
            game.m_contactKind = RandomInt(12) - 1;
            game.m_throwBase = RandomInt(6) - 1;
            game.m_battedBallType = RandomInt(5) - 1;
            game.m_outs = RandomInt(3) - 1;
            game.m_balls = RandomInt(4) - 1;
            game.m_strikes = RandomInt(3) - 1;
            game.m_outcomeChanged = CoinFlip();
            // The end values of RandomInt get half the share of the others, by the scaling
            // Draws::Int relies on: 1 of 5 comes from raw numbers 0 to 4095, so this is true about
            // one time in eight, not one in five.
            game.m_tagsBatter = RandomInt(5) == 1;
            game.m_batterEjected = RandomInt(5) == 1;
            game.m_postseasonGame = CoinFlip();
            game.m_offenseOption = CoinFlip() ? 23 : 21;
            game.m_runnerOnFirst = CoinFlip() ? m_first.get() : nullptr;
            game.m_runnerOnSecond = CoinFlip() ? m_second.get() : nullptr;
            game.m_runnerOnThird = CoinFlip() ? m_third.get() : nullptr;
            // Drawn apart from the bases, so the event runner may be set while second base is
            // empty, or missing while it is occupied.
            game.m_eventRunner = CoinFlip() ? m_second.get() : nullptr;
            game.m_homeRunDistance = 350 + RandomInt(150);
            entry.routine(game);
            EXPECT_FALSE(game.m_pbpLines.IsEmpty()) << "type " << entry.type << " seed " << seed;
        }
        // These three may rightly print nothing, as the strikeout totals do for a low count, so
        // they are run without a check on the lines. They see the situation left by the last
        // entry.
        game.m_pbpLines.DeleteAll();
        game.NarrateRunnerAdvance();
        game.NarrateHomeRunDistance();
        game.NarrateStrikeoutTotals();
    }
}
