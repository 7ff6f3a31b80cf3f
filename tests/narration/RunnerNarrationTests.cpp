// Runners sent, the throw behind the play, stretch attempts, steals, bunts,
// wild pitches, passed balls, the runner hit by the ball and doubled off.

#include "narration/ContactWords.h"
#include "tests/narration/NarrationFixture.h"

using Texts = std::vector<std::string>;

namespace {

// Two draws: heads, then the full form of the batter's name. They yield kSwingLine, so the two are
// used as a pair and must change together.
Draws Swing() { return Draws().Heads().FullName(); }
const char* kSwingLine = "Bob Kent swings ...";

}  // namespace

// Outcome digit 1 tells the runner safe. The throw beats him, so the collision and the loose ball
// have to come before the call for the story to hold. The injury flag is up, yet no expected line
// mentions an injury.
TEST_F(NarrationTest, RunnerSafeAtHomeInACollisionShakesTheBallLoose) {
    game.m_eventType = 20;
    game.m_eventDigits[0] = 1;
    game.m_eventRunner = m_third.get();
    // Fielders are named by position number: 8 is Hart in center, who throws, and 6 is Dunn, who
    // gets the relay line. Moss, the catcher, takes the ball at home without being set here.
    game.m_ballFielder = 8;
    game.m_receivingFielder = 6;
    game.m_injuryOnPlay = 1;
    Script(Draws().Tails().Heads().Int(3, 1).Int(100, 50).Tails().Heads().Tails().Int(5, 3));
    game.NarrateSendRunner();
    EXPECT_EQ(Lines(), (Texts{"they are sending Vance home ...", "Hart throws home ...", "Dunn with the relay ...",
                              "the throw is there in plenty of time ...", "Moss has it ...", "Vance knocks him down ...",
                              "and the ball is loose !!!", "he is SAFE !!!", "My, oh my !"}));
    // The text alone would not show a draw that left no trace in the lines. A leftover draw means
    // the routine took another branch than the one scripted, so the check stands beside the text
    // comparison throughout.
    EXPECT_TRUE(DrawsUsedUp());
}

// Outcome digit 2 tells the runner out. The receiving fielder is 4, Bell, but his name must not
// come up: the throw goes from Lane in right straight to Cole at third, unlike the throw home,
// where the receiving fielder was told as the relay.
TEST_F(NarrationTest, RunnerThrownOutAtThirdGetsNoRelayLine) {
    game.m_eventType = 20;
    game.m_eventDigits[0] = 2;
    game.m_eventDigits[2] = 1;
    game.m_eventDigits[3] = 1;
    game.m_eventRunner = m_second.get();
    game.m_ballFielder = 9;
    game.m_receivingFielder = 4;
    Script(Draws().Tails().Heads().Heads().Tails().Tails().Heads().Heads().Tails());
    game.NarrateSendRunner();
    EXPECT_EQ(Lines(), (Texts{"Park is tagging up at second ...", "Lane is throwing to third ...", "Cole takes it ...",
                              "the slide ...", "Cole put the tag on ...", "Out !!!", "Good throw there by Rick Lane !"}));
    EXPECT_TRUE(DrawsUsedUp());

    // A tag-up from third with no play on him.
    game.m_eventDigits[0] = 0;
    // Fields keep their values between two plays of one test. Digit 2 stays at 1 from the play
    // above, and both plays are told as a tag-up; the outcome digit is now 0, and no throw is
    // told.
    game.m_eventDigits[3] = 0;
    game.m_eventRunner = m_third.get();
    Script(Draws().Tails());
    game.NarrateSendRunner();
    // The list holds the second play alone, so the lines of the first must be gone by now. One
    // coin is enough for this short form.
    EXPECT_EQ(Lines(), (Texts{"Vance is tagging up ...", "he will score without a throw."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// Two runners move on one throw. Vance, the event's runner, goes home with no chance to get him,
// and the out is made on Rios, who is set as the runner on first; the batter is not named at all.
TEST_F(NarrationTest, BatterRunnerOutAtSecondOnTheThrowHome) {
    game.m_eventType = 24;
    game.m_eventDigits[2] = 4;
    game.m_eventDigits[3] = 2;
    game.m_eventRunner = m_third.get();
    game.m_runnerOnFirst = m_first.get();
    game.m_ballFielder = 7;
    // Here the receiving fielder, 6, is told as the man who cuts the throw off. The ball then goes
    // on to Bell at second, so the line order is throw home, cut-off, throw to second, tag.
    game.m_receivingFielder = 6;
    Script(Draws().Heads().Tails().Heads().Heads().Tails().Heads().Heads().Tails().Heads().Tails().Tails());
    game.NarrateAdvanceOnThrow();
    EXPECT_EQ(Lines(), (Texts{"Vance is going home ...", "Ford is throwing home ...", "There`s no chance to get him.",
                              "Rios is going for second ...", "Dunn cuts it off ...", "the throw to second ...",
                              "Bell takes it ...", "Rios slides ...", "the tag ...", "he is OUT !!!", "Great play !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// A hit told in three stages: the contact, the ball getting by the fielder, and the runner's try
// for third. The draws follow that order, so a draw added to an early stage shifts the meaning of
// those after it.
TEST_F(NarrationTest, StretchingToThirdOnABallToCenterIsToldInTheAir) {
    game.m_eventType = 21;
    game.m_eventDigits[0] = 3;
    game.m_ballFielder = 8;
    // Fielder 6 is told as the relay on this throw to third, while the tag-up play at third leaves
    // the receiving fielder out.
    game.m_receivingFielder = 6;
    game.m_battedBallType = 1;
    game.m_contactKind = 0;
    game.m_ballZone = 4;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Heads()                     // heads, but center field is told in the air
               .Heads().Tails()             // "hit in the air ...", printed
               .Heads().Tails().Int(6, 1)
               .Int(10, 5).Tails().Heads()
               .Tails()                     // the name form is rounding second
               .FullName()
               .Tails().Heads()
               .Tails()
               .Heads().Int(5, 4));
    game.NarrateStretchAttempt();
    // Kent appears under both name forms. The scripted full name is used where he rounds second,
    // and the slide has the last name alone. The closing Int(5, 4) gives "Unbelievable !"; 3 in
    // the same range gives "My, oh my !".
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "hit in the air ...", "to center field ...",
                              "Cy Hart is after it ...", "it gets by him ...", "it rolls to the wall ...",
                              "Bob Kent is rounding second ...", "he is heading for third ...", "Hart throws it to third ...",
                              "Dunn with the relay ...", "Kent slides ...", "the tag ...", "Out !!! Great play !",
                              "Unbelievable !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// The same caught stealing is told twice with different season figures for the catcher. Two
// attempts give the count line alone; three add the percentage.
TEST_F(NarrationTest, CaughtStealingQuotesThePercentageOnlyAboveTwoAttempts) {
    game.m_eventType = 28;
    game.m_eventDigits[0] = 2;
    game.m_eventRunner = m_first.get();
    game.m_runnerOnFirst = m_first.get();
    game.m_receivingFielder = 6;
    // With this entry at 1 the pitch is told as a ball. The other steals of second in these tests
    // leave it alone and expect a strike.
    game.m_stealPitch[0] = 1;
    // The fielding lines are indexed by position, so entry 2 of fielder 2 is Moss's line as a
    // catcher. It is a reference into the player, so the changes made below reach the next call.
    CFieldingLine& line = Fielder(2)->m_seasonFielding[2];
    line.m_stealAttempts = 2;
    line.m_runnersThrownOut = 1;
    // The percentage is stored as a fraction and set by hand to agree with the two counts: 1 of 2
    // is 0.5. At two attempts it is not told.
    line.m_caughtStealingPct = 0.5;
    Draws story = Draws().Add(Preamble()).Tails().Tails().Tails().Heads().Tails().Tails().Tails().Heads().Tails()
                      .Int(2, 1).Heads().Heads();
    Script(story);
    game.NarrateStealOfSecond();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "Rios is going for second ...", "the pitch is a ball ...",
                              "Carl Moss fires to second ...", "Stan Dunn takes it ...", "the slide ...", "the tag ...",
                              "OUT !!!", "Moss has thrown out 1 of 2 base stealers."}));
    EXPECT_TRUE(DrawsUsedUp());

    line.m_stealAttempts = 3;
    line.m_runnersThrownOut = 2;
    line.m_caughtStealingPct = 2.0 / 3.0;
    // The same draws serve both calls and are used up both times, so the percentage line costs no
    // draw.
    Script(story);
    game.NarrateStealOfSecond();
    Texts lines = Lines();
    // An assert, since the next lines index into the list. The first telling had nine lines, with
    // the count line at index 8; the percentage makes ten and sits at index 9.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], "Moss has thrown out 2 of 3 base stealers.");
    // 2.0 / 3.0 is 0.6667, told as a percentage with one decimal.
    EXPECT_EQ(lines[9], "That`s 66.7 %");
    EXPECT_TRUE(DrawsUsedUp());
}

// Three steals in a row on one game, where fields not set again carry over. Rios is placed on
// first at the start and is still there for the double steal at the end.
TEST_F(NarrationTest, StealCountsAndTheThrowThatGetsAway) {
    game.m_eventType = 28;
    game.m_eventDigits[0] = 1;
    game.m_eventRunner = m_first.get();
    game.m_runnerOnFirst = m_first.get();
    game.m_receivingFielder = 4;
    game.m_postseasonGame = 1;
    // The count is told as it stands, 1 giving "1st" and 12 below giving "no. 12". Nothing is
    // added to it, so the steal has to be credited before the narration runs.
    m_first->m_postseasonBatting.m_stolenBases = 1;
    Script(Draws().Add(Preamble()).Heads().Heads().Int(3, 3).Heads().Tails().Int(3, 1));
    game.NarrateStealOfSecond();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "Rios is going ...", "the pitch is a strike ...", "the throw down to second ...",
                              "but the throw is off target ...", "Al Rios steals it.",
                              "That`s his 1st steal of the postseason."}));
    EXPECT_TRUE(DrawsUsedUp());

    // The catcher's throw into center field: the error, no steal count.
    game.m_postseasonGame = 0;
    // Outcome digit 1 still stands from the steal before; this digit turns the play into a wild
    // throw and an extra base. The script has no Int(3, ...) draws, as the count line and its
    // choice of wording drop out.
    game.m_eventDigits[3] = 1;
    Script(Draws().Add(Preamble()).Heads().Heads().Heads().Tails());
    game.NarrateStealOfSecond();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "Rios is going ...", "the pitch is a strike ...", "the throw down to second ...",
                              "terrible throw !!", "It`s into center field ...", "and Rios goes over to third.",
                              "That is an error by Moss."}));
    EXPECT_TRUE(DrawsUsedUp());

    // A double steal of third on the hit-and-run; the runner is slow, so no quick-steal line.
    game.m_eventType = 30;
    // With this digit at 1 the telling ends with the second runner, Rios, taking second behind
    // Park. Digit 3 goes back to 0, or the throwing error of the last play would still be set.
    game.m_eventDigits[2] = 1;
    game.m_eventDigits[3] = 0;
    // Under this option the batter's missed swing takes the place of the ball-or-strike line.
    game.m_offenseOption = 23;
    game.m_eventRunner = m_second.get();
    game.m_runnerOnSecond = m_second.get();
    m_second->m_speed = 3;
    m_second->m_seasonBatting.m_stolenBases = 12;
    Script(Draws().Add(Preamble()).Tails().Int(3, 1).Int(3, 2));
    game.NarrateStealOfThird();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "Kent swings and misses ...", "Carl Moss fires to third ...",
                              "That`s steal no. 12 for Park.", "Rios takes second."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// No outcome digit and no event runner are set here. Rios is the man set on first, and the story
// stops after the pitch. The preamble holds all the draws, so neither of the two lines after it is
// a random choice.
TEST_F(NarrationTest, NoJumpTellsOnlyThePitch) {
    game.m_eventType = 28;
    game.m_runnerOnFirst = m_first.get();
    Script(Draws().Add(Preamble()));
    game.NarrateStealOfSecond();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "Rios will not get a good jump here.", "the pitch is a strike ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// The batter is out at first and the runner moves up. The first scripted draw comes before the
// preamble, so something is chosen before any line is printed; moving that draw behind the
// preamble would upset the script.
TEST_F(NarrationTest, SacrificeBuntPlacesTheBallByItsFielder) {
    game.m_eventType = 32;
    game.m_ballFielder = 3;
    // The first baseman, 3, leaves his base to field the bunt, so the throw goes to Bell, 4, who
    // covers first.
    game.m_receivingFielder = 4;
    game.m_runnerOnFirst = m_first.get();
    Script(Draws().Int(5, 2)
               .Add(Preamble())
               .Int(3, 1).Heads()
               .Tails()                          // "to the right side ..."
               .Heads().Tails().Int(6, 3)
               .Int(5, 3).FullName().Int(8, 2)
               .Int(8, 4).Int(7, 1)
               .Int(20, 2).Int(5, 4).FullName().Heads().Tails()
               .Heads());
    game.NarrateSacrificeBunt();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "Kent will lay one down ...", "he bunts it ...", "to the right side ...",
                              "no problem for Fred Ames ...", "Fred Ames charges it ...", "he picks it up ...",
                              "the throw to first ...", "Bell is covering there ...", "retiring Bob Kent.",
                              "That`s out number two.", "Rios moves along to second."}));
    // The routine also writes the contact fields. The test sets none of these four beforehand, so
    // the values checked here are what the call leaves in the game for code that reads them later.
    EXPECT_EQ(game.m_groundBallZone, 8);
    EXPECT_EQ(game.m_contactKind, 9);
    EXPECT_EQ(game.m_throwBase, 3);
    EXPECT_EQ(game.m_battedBallType, 0);
    EXPECT_TRUE(DrawsUsedUp());
}

// The missed squeeze needs a single draw, the closing exclamation; its other lines have a fixed
// wording. The runner is the man set on third, as no event runner is given here.
TEST_F(NarrationTest, MissedSqueezeAndFouledBunts) {
    game.m_eventType = 35;
    game.m_eventDigits[3] = 2;
    game.m_runnerOnThird = m_third.get();
    Script(Draws().Int(5, 4));
    game.NarrateSqueeze();
    // The comparison is exact, character by character. Some texts use a back quote and others an
    // apostrophe, as "didn't" does here, so both must be kept as they are.
    EXPECT_EQ(Lines(), (Texts{"Vance is going for home ...", "the batter tries to lay one down ...", "but he misses it ...",
                              "Moss tags the runner...", "OUT !!", "What a play !!", "The squeeze didn't work this time !",
                              "Unbelievable !"}));
    EXPECT_TRUE(DrawsUsedUp());

    // One coin picks the wording: tails gives the one-line form and heads the two-line form. The
    // second draw picks the full name in both.
    Script(Draws().Tails().FullName());
    game.NarrateFouledBunts();
    EXPECT_EQ(Lines(), Texts{"Bob Kent fouled off two bunt attempts ..."});
    Script(Draws().Heads().FullName());
    game.NarrateFouledBunts();
    EXPECT_EQ(Lines(), (Texts{"Bob Kent wasn't able to put the ball in play.", "Two strikes on the batter ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// Both misplays run preamble, where the pitch went, the catcher missing it, where the ball rolled,
// and the scoring. The first number after the preamble picks the pitch: 2 of 5 is behind the
// batter, and 3 of 4 for the passed ball is low.
TEST_F(NarrationTest, WildPitchAndPassedBall) {
    Script(Draws().Add(Preamble()).Int(5, 2).Int(100, 1).Tails().Heads().Heads());
    game.NarrateWildPitch();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "MAN, he throws it behind the batter ...", "Moss couldn`t get it ...",
                              "it rolls to the backstop ...", "score it a wild pitch."}));
    EXPECT_TRUE(DrawsUsedUp());

    Script(Draws().Add(Preamble()).Int(4, 3).Heads().Tails().Heads());
    game.NarratePassedBall();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "it`s low ...", "Moss can`t handle it ...", "it bounces to the screen ...",
                              "score it a passed ball ."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// Two ways to lose a runner on a batted ball. In the first, Rios and Park are both on base and the
// ball must hit Rios, the man on first.
TEST_F(NarrationTest, RunnerHitByTheBallAndDoubledOffThird) {
    game.m_eventType = 19;
    game.m_eventDigits[3] = 1;
    game.m_runnerOnFirst = m_first.get();
    game.m_runnerOnSecond = m_second.get();
    game.m_contactKind = 3;
    // For the grounder the direction comes from this zone, told as the right side. The second play
    // is a liner with m_ballZone set to 1, told as over the bag at third, so this 6 must not show
    // there.
    game.m_groundBallZone = 6;
    game.m_ballFielder = 4;
    Script(Draws().Add(Preamble()).Add(Swing()).Heads().Tails().Tails().Heads().Tails().Int(6, 1).Tails().Tails()
               .Int(5, 1));
    game.NarrateRunnerHitByBall();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "grounded ...", "to the right side ...",
                              "routine chance for Sam Bell ...", "and it hits Rios !!", "So Al Rios is ruled out !",
                              "Holy Cow !!"}));
    EXPECT_TRUE(DrawsUsedUp());

    game.m_eventType = 29;
    // Outcome digit 3 goes with the runner on third. First and second are still occupied from the
    // play above, yet Vance alone is doubled off.
    game.m_eventDigits[0] = 3;
    game.m_eventDigits[3] = 0;
    game.m_ballFielder = 5;
    game.m_battedBallType = 1;
    game.m_ballZone = 1;
    game.m_contactKind = 9;
    game.m_runnerOnThird = m_third.get();
    Script(Draws().Add(Preamble()).Add(Swing()).Int(2000, 2).Heads().Heads().Tails().Heads().Int(10, 3));
    game.NarrateRunnerDoubledOff();
    // Cole makes both outs himself: he catches the liner and steps on his own base, so no throw
    // and no second fielder are told.
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "line drive ...", "over the bag at third ...",
                              "Cole reaches out ...", "and he makes the catch, WOW !", "Vance is too far off the base ...",
                              "and Cole just steps on the base for the out !", "Double play !"}));
    EXPECT_TRUE(DrawsUsedUp());
}
