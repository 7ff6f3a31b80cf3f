// Singles, extra-base hits, home runs and their distance.

#include "narration/ContactWords.h"
#include "tests/narration/NarrationFixture.h"

using Texts = std::vector<std::string>;

namespace {

// Full-name draws follow the heads, giving "Bob Kent". The scripts below continue straight after
// it with the draws of the particular hit.
Draws Swing() { return Draws().Heads().FullName(); }
const char* kSwingLine = "Bob Kent swings ...";

}  // namespace

// m_outcomeChanged is set, yet the story stops at "out of the reach of Cole": neither a landing
// line nor the remark about a better fielder follows, unlike in the next test.
TEST_F(NarrationTest, HardGrounderSingleEndsAfterTheFieldersLine) {
    game.m_eventType = 4;
    game.m_eventDigits[0] = 1;
    game.m_eventDigits[2] = 5;
    game.m_ballFielder = 5;
    game.m_groundBallZone = 1;
    game.m_outcomeChanged = 1;
    Script(Draws().Add(Preamble()).Add(Swing()).Int(4, 1).Int(4, 3).Int(5, 4).Tails().Int(5, 5));
    game.NarrateSingle();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "there`s a single ...", "a hot smash toward the bag at third ...",
                              "that one was out of the reach of Cole ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// The held "grounded weakly " has 16 characters and "down the third-base line ..." 28, so at 44
// they still share a line. With m_outcomeChanged set, the chance line needs no coin of its own,
// while an ordinary hit tells it on heads.
TEST_F(NarrationTest, GroundSingleThroughTheLeftSideCutOff) {
    game.m_eventType = 4;
    game.m_eventDigits[0] = 1;
    game.m_ballFielder = 5;
    game.m_receivingFielder = 7;
    game.m_groundBallZone = 1;
    // The wording of a kind depends on the path: 9 is a weak grounder here, while the liner tests
    // expect the narration to leave 9 behind after "line drive".
    game.m_contactKind = 9;
    game.m_outcomeChanged = 1;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Int(4, 2)
               .Heads().Heads()       // "grounded weakly ...", held
               .Heads()               // "down the third-base line ..."
               .Heads().Tails()
               .Int(5, 1)             // drawn; the changed outcome tells the line
               .Int(3, 3).Tails()
               .Heads());
    game.NarrateSingle();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "grounded weakly down the third-base line ...",
                              "a difficult task for Ted Cole ...", "it bounces into left field for a base-hit.",
                              "Maybe a better fielder would have made that play.", "Ford cut that one off nicely."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// The draw of 300 comes up 2 and the ball still hits the pitcher: with 9 in the last digit the
// story does not depend on that roll. The ground out, by contrast, tells it on a 1 of 2000.
TEST_F(NarrationTest, InfieldHitOffThePitcherIsAlwaysToldSo) {
    game.m_eventType = 4;
    game.m_eventDigits[0] = 3;
    game.m_eventDigits[3] = 9;
    // The draw of three picks the infielder who gets the rebound: 3 is Dunn here, 2 was Cole in
    // the ground-out test.
    Script(Draws().Add(Preamble()).Add(Swing()).Int(300, 2).Heads().Tails().Int(3, 3));
    game.NarrateSingle();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "line drive ...", "it hits Glade !!", "it bounces to Dunn ...",
                              "he picks it up ...", "but he has no play.", "An infield-hit for Kent !"}));
    EXPECT_EQ(game.m_contactKind, 9);
    EXPECT_TRUE(DrawsUsedUp());
}

// The first digit is 2 for a ball in the air, where the ground singles above use 1 and the infield
// hit 3.
TEST_F(NarrationTest, DroppedInSingleOfAHardChanceLeavesTheTypeAtTwo) {
    game.m_eventType = 4;
    game.m_eventDigits[0] = 2;
    game.m_ballFielder = 8;
    game.m_ballZone = 4;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Int(100, 16)
               .Heads().Heads()           // "line drive ...", held
               .Heads().Tails()           // "Cy Hart"
               .Int(4, 2).Int(2, 2)
               .Int(10, 2).Tails()
               .Heads());
    game.NarrateSingle();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "line drive to center field ...", "a long run for Cy Hart ...",
                              "he is running fast ...", "but he has to play it on a hop.", "it's a single !"}));
    // The test sets neither the type nor the kind; both are checked after the story because the
    // narration works on the game's own fields.
    EXPECT_EQ(game.m_battedBallType, 2);
    EXPECT_EQ(game.m_contactKind, 9);
    EXPECT_TRUE(DrawsUsedUp());
}

// Zone 0 has no direction line, so held words would have nothing to join. That is why the coin for
// holding is drawn but has no effect, and "it`s lined ..." stands alone.
TEST_F(NarrationTest, LineDriveOverTheInfieldIsToldAtOnce) {
    game.m_eventType = 4;
    game.m_eventDigits[0] = 2;
    game.m_ballZone = 0;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Int(100, 100)
               .Tails().Heads()           // "it`s lined ..."
               .Heads()                   // drawn, but told at once
               .Int(3, 1)                 // no leap: not its zone
               .Heads()                   // no dive without an infielder
               .Heads().Tails().FullName());
    game.NarrateSingle();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "it`s lined ...", "it falls in ...", "a good hit for Bob Kent."}));
    // NarrateSingle leaves this global at 1, the same flag the ground-ball test sets by hand to
    // rule out holding.
    EXPECT_EQ(g_contactWordsAtOnce, 1);
    EXPECT_TRUE(DrawsUsedUp());
}

// Once the ball bounces over the wall the story is complete: no line about Kent going for two
// follows, as it does for the double below.
TEST_F(NarrationTest, GroundRuleDoubleStopsAfterItsLines) {
    game.m_eventType = 5;
    game.m_eventDigits[0] = 1;
    game.m_battedBallType = 4;
    game.m_contactKind = 3;
    game.m_ballFielder = 7;
    game.m_ballZone = 2;
    // Depth 3 is what reads as "deep"; the home run test expects the narration to set the same
    // value for "to deep right field".
    game.m_ballDepth = 3;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Tails().Tails()           // "this one`s pretty well hit ...", printed
               .Tails().Tails()           // "LF Ford"
               .Int(4, 3).Heads()
               .Tails());
    game.NarrateDouble();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "this one`s pretty well hit ...", "to deep left field...",
                              "that`s trouble for LF Ford ...", "he is going back ...", "it is over his head ...",
                              "and it bounces over the wall ...", "man, a ground-rule double !!"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// For doubles the first digit reads differently from singles: 1 was the fly ball above, and 2 is
// the grounder down the line.
TEST_F(NarrationTest, DoubleDownTheFirstBaseLineAndTheThrowToSecond) {
    game.m_eventType = 5;
    game.m_eventDigits[0] = 2;
    game.m_eventDigits[1] = 2;
    game.m_ballFielder = 9;
    game.m_contactKind = 6;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Int(3, 2)
               .Heads().Heads()           // "sharp grounder ...", printed at once
               .Tails()
               .Tails().Tails()
               .Tails().FullName());
    game.NarrateDouble();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "sharp grounder ...", "down the first-base line ...",
                              "it`s out of the reach of Ames ...", "it rolls all the way into the corner ...",
                              "Bob Kent is going for two ..."}));
    EXPECT_TRUE(DrawsUsedUp());

    // The throw is a separate call on the same game, so Lane is still the fielder from the double.
    // The 5 of five picks "REAL close call ...", and the runner is safe.
    game.m_eventType = 42;
    Script(Draws().Int(10, 1).Heads().Tails().FullName().Heads().Heads().Int(5, 5).Tails());
    game.NarrateThrowToSecond();
    EXPECT_EQ(Lines(), (Texts{"Lane throws to second ...", "Bob Kent with a head-first slide ...", "the tag ...",
                              "REAL close call ...", "He is SAFE !!"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// No fielder is set here, yet Ames misses the ball and Lane throws it in: the narration works out
// both for a ball down the first-base line.
TEST_F(NarrationTest, TripleDownTheRightFieldLineMayHaveTheRelay) {
    game.m_eventType = 6;
    game.m_eventDigits[0] = 2;
    game.m_eventDigits[1] = 2;
    game.m_contactKind = 4;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Tails()                    // contact printed at once
               .Heads().FullName()
               .Heads().Heads().Heads().Heads()
               .Heads()                    // the relay
               .Tails()
               .Int(5, 3));
    game.NarrateTriple();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "hit hard on the ground ...", "down the first-base line ...",
                              "Fred Ames cannot reach it ...", "it is down into the corner ...", "Kent is around second ...",
                              "he is going for three ...", "Lane throws it to third ...", "Bell with the relay ...",
                              "Kent slides ...", "the tag ...", "here is a close call ...", "SAFE !!! Triple !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// The remark about pitchers comes from m_isPitcher. Kind 2 reads "hit hard" for this drive but "he
// hits it on the ground" in the ground-ball tests.
TEST_F(NarrationTest, OrdinaryHomeRunOfAPitcher) {
    game.m_eventType = 7;
    game.m_eventDigits[0] = 6;
    game.m_eventDigits[2] = 9;
    game.m_contactKind = 2;
    game.m_ballFielder = 9;
    game.m_ballZone = 6;
    game.m_batter->m_isPitcher = 1;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Heads().Tails()          // "hit hard ...", printed
               .Heads()                  // type 1
               .Heads().Tails()          // "Rick Lane"
               .Tails().Tails()          // " races back ..."
               .Int(60000, 3)
               .Int(10, 5)
               .Tails());
    game.NarrateHomeRun();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "hit hard ...", "to deep right field ...", "Rick Lane races back ...",
                              "it`s going ...", "going ...", "gone ...", "Hey, pitchers aren`t supposed to do this !"}));
    // Neither depth nor type is set by the test; NarrateHomeRun fills them in while telling the
    // story.
    EXPECT_EQ(game.m_ballDepth, 3);
    EXPECT_EQ(game.m_battedBallType, 1);
    EXPECT_TRUE(DrawsUsedUp());
}

// The batter is a pitcher again, but variant 8 ends at "GONE !!!": no remark about pitchers, no
// exclamation, and no draw after the 8 of ten.
TEST_F(NarrationTest, CrushedHomeRunVariantEightHasNoExclamation) {
    game.m_eventType = 7;
    game.m_eventDigits[1] = 1;
    game.m_ballZone = 4;
    game.m_batter->m_isPitcher = 1;
    Script(Draws().Add(Preamble()).Add(Swing()).Int(10, 8));
    game.NarrateHomeRun();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "there is a drive ...", "to center field ...",
                              "oh man, lets watch this one ...", "going ...", "going ...", "GONE !!!"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// Up to 400 feet the coin decides whether the distance is told. At 401 it is still drawn, but
// tails no longer silences the line. 431 adds an exclamation, and 451 puts the "loooong way" line
// before it.
TEST_F(NarrationTest, HomeRunDistanceAtItsBounds) {
    struct Case {
        int distance;
        Draws draws;
        std::vector<std::string> lines;
    } cases[] = {
        {400, Draws().Tails(), {}},
        {400, Draws().Heads().Int(5, 3), {"This one is measured at 400 feet."}},
        {401, Draws().Tails().Int(5, 2), {"That one travelled 401 feet."}},
        {431, Draws().Tails().Int(5, 4).Int(5, 1), {"How far did it go ? 431 feet !", "Holy Cow !!"}},
        {451, Draws().Tails().Int(5, 5).Tails().Heads().Int(5, 2),
         {"The distance on that one is 451 feet.", "MAN, that is a loooong way !", "WOW !"}},
    };
    for (auto& c : cases) {
        // Adds the distance to the failure messages of this pass. The checks are EXPECT, so a
        // failing case does not keep the later ones from running.
        SCOPED_TRACE(c.distance);
        game.m_homeRunDistance = c.distance;
        Script(c.draws);
        game.NarrateHomeRunDistance();
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_TRUE(DrawsUsedUp());
    }
}
