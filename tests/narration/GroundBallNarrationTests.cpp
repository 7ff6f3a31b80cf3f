// Ground-ball pieces and the plays that end on a ground ball.

#include "narration/ContactWords.h"
#include "tests/narration/NarrationFixture.h"

using Texts = std::vector<std::string>;

namespace {

// Draws behind kSwingLine: heads, then whatever a full name takes. Whole-play tests put Preamble()
// and Swing() at the front of the script, and PreambleLine() and kSwingLine at the front of the
// expected lines, so the two sides must change together. The chained calls have to follow the
// order in which the narration draws.
Draws Swing() { return Draws().Heads().FullName(); }
const char* kSwingLine = "Bob Kent swings ...";

}  // namespace

// The contact call prints nothing here and leaves "high chopper " without dots but with its
// trailing space; the direction call appends its own words. 13 characters plus the 12 of "to third
// ..." make 25, under fifty, so a single line comes out.
TEST_F(NarrationTest, HeldContactWordsJoinTheDirectionUnderFiftyCharacters) {
    game.m_eventType = 8;
    game.m_contactKind = 10;
    game.m_groundBallZone = 2;
    game.m_ballFielder = 6;
    Script(Draws().Heads()                      // hold "high chopper "
               .Heads()                         // "to third ..."
               .Heads().Tails()                 // full name, not the name form
               .Int(6, 1));                     // routine chance
    game.NarrateGroundBallContact();
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(std::string(g_heldContactWords), "high chopper ");
    game.NarrateGroundBallDirection();
    EXPECT_EQ(Lines(), (Texts{"high chopper to third ...", "routine chance for Stan Dunn ..."}));
    EXPECT_TRUE(DrawsUsedUp());
    // The flag is still 1 after the joined line is out, so it does not mean that words are still
    // waiting to be printed.
    EXPECT_EQ(g_contactWordsHeld, 1);
}

// Counted as the test above holds them, the contact words take 25 characters and the direction 28.
// That makes 53, so each gets its own line and the contact words appear with their dots.
TEST_F(NarrationTest, HeldContactWordsOfFiftyOrMoreSplitIntoTwoLines) {
    game.m_eventType = 8;
    game.m_contactKind = 2;
    game.m_groundBallZone = 7;
    // The draw of six picks the wording of an ordinary chance. Across the narration tests 1 is
    // "routine chance for", 2 "will have a play", 3 "no problem for", 4 "easy play for" and 6
    // "should make the play".
    Script(Draws().Tails().Heads()  // "he hits it on the ground ...", held
               .Heads()             // "between first and second ..."
               .Tails().Heads().Tails()
               .Int(6, 4));
    game.NarrateGroundBallContact();
    game.NarrateGroundBallDirection();
    EXPECT_EQ(Lines(), (Texts{"he hits it on the ground ...", "between first and second ...", "easy play for SS Dunn ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// With g_contactWordsAtOnce set, the contact call prints its own line and leaves
// g_contactWordsHeld at 0, with no direction call needed to bring the words out.
TEST_F(NarrationTest, ContactWordsAtOnceAreNeverHeld) {
    g_contactWordsAtOnce = 1;
    game.m_contactKind = 11;
    game.m_ballFielder = 1;
    Script(Draws().Heads());
    game.NarrateGroundBallContact();
    EXPECT_EQ(Lines(), Texts{"a dribbler ..."});
    EXPECT_EQ(g_contactWordsHeld, 0);
    EXPECT_TRUE(DrawsUsedUp());

    // The contact kind is still 11, but the fielder changes both words and draws: fielder 1 took
    // one coin, fielder 6 takes a five, a three and a coin.
    game.m_ballFielder = 6;
    Script(Draws().Int(5, 5).Int(3, 3).Tails());
    game.NarrateGroundBallContact();
    EXPECT_EQ(Lines(), Texts{"a brocken-bat grounder ..."});
    EXPECT_TRUE(DrawsUsedUp());
}

// Zone 5 is worded by who fields the ball: "in front of the plate" for the catcher here, "to the
// mound" for the pitcher in the squeeze test, "straight up the middle" for the second baseman in a
// double play.
TEST_F(NarrationTest, ChanceLinesOfTheCatcherAndOfHardBalls) {
    game.m_eventType = 8;
    game.m_groundBallZone = 5;
    game.m_ballFielder = 2;
    // The catcher: every draw is made, the last one decides.
    game.m_battedBallType = 1;
    // Elsewhere a 6 of six reads "should make the play" and a 5 of five "that`s trouble for".
    // Neither shows up here, because the draw of two settles it as "no problem for".
    Script(Draws().Tails().Tails().Int(6, 6).Int(5, 5).Int(2, 1));
    game.NarrateGroundBallDirection();
    EXPECT_EQ(Lines(), (Texts{"in front of the plate ...", "no problem for C  Moss ..."}));
    EXPECT_TRUE(DrawsUsedUp());

    // A hard ball at the third baseman: one of the hard chances.
    game.m_ballFielder = 5;
    game.m_groundBallZone = 1;
    // m_battedBallType is still 1 from the catcher's round. Int(6, 1) alone would read "routine
    // chance for"; on a hard ball the five drawn after it decides, and its 5 means trouble.
    Script(Draws().Tails().Heads().Heads().Heads().Int(10, 2).Int(6, 1).Int(5, 5));
    game.NarrateGroundBallDirection();
    EXPECT_EQ(Lines(), (Texts{"toward the bag at third ...", "that`s trouble for Ted Cole ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// Here the direction call goes on past the chance line, to a dive and to its result, while in the
// type 8 tests above it stops at the chance.
TEST_F(NarrationTest, ChanceOfAHitAndTheDive) {
    game.m_eventType = 4;
    game.m_eventDigits[0] = 1;
    game.m_groundBallZone = 3;
    game.m_contactKind = 2;
    Script(Draws().Tails().Tails()       // "into the hole, left side ..."
               .Heads().Tails()          // full name
               .Int(5, 2).Heads()        // tough chance, told on heads
               .Heads().Heads()          // he dives
               .Tails().Heads());        // "but he has no play ..."
    game.NarrateGroundBallDirection();
    EXPECT_EQ(Lines(), (Texts{"into the hole, left side ...", "tough chance for Stan Dunn ...", "he dives ...",
                              "but he has no play ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(NarrationTest, FielderGetsToTheBall) {
    // A hard ball at the shortstop in the hole: a backhand.
    game.m_battedBallType = 1;
    game.m_contactKind = 5;
    game.m_groundBallZone = 3;
    Script(Draws().Int(4, 3).Tails().Heads().Tails());
    // The pitcher's round below takes only the draw of four and one coin, so the draws after the
    // four depend on the fielder.
    game.NarrateFielderCharges();
    EXPECT_EQ(Lines(), (Texts{"backhanded play ...", "MAN, he knocked it down ...", "he is on his knees ..."}));
    EXPECT_TRUE(DrawsUsedUp());

    // The pitcher's hard ball: heads is a knock-down, the draw of four made all the same.
    game.m_ballFielder = 1;
    Script(Draws().Int(4, 2).Heads());
    game.NarrateFielderCharges();
    EXPECT_EQ(Lines(), (Texts{"he knocks it down ...", "recovers ..."}));
    EXPECT_TRUE(DrawsUsedUp());

    // A slow ball: the fielder comes in, then fields it.
    game.m_battedBallType = 0;
    game.m_contactKind = 8;
    game.m_ballFielder = 5;
    // The 5 of five words the approach and the 7 of eight the pick-up. Other plays take the
    // pick-up from the same eight: 1 "he fields it", 2 "he picks it up", 3 "he has it", 5 "he
    // gloves it", 6 "he fields it cleanly".
    Script(Draws().Int(5, 5).FullName().Int(8, 7));
    game.NarrateFielderCharges();
    EXPECT_EQ(Lines(), (Texts{"coming in is Ted Cole ...", "he is up with it ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(NarrationTest, ThrowLines) {
    game.m_eventType = 8;
    // Base values in this call are not plain base numbers: 3 gives the throw to first, 2 the throw
    // to second and 4 the throw home.
    game.m_throwBase = 3;
    // The first baseman's own ball: no throw across.
    game.m_ballFielder = 3;
    game.m_pitcherCoversFirst = 1;
    Script(Draws().Int(8, 3).Heads());
    game.NarrateThrowToFirst(0);
    EXPECT_EQ(Lines(), Texts{"he throws to Glade who covers first ..."});
    EXPECT_TRUE(DrawsUsedUp());

    // m_pitcherCoversFirst is still 1, yet Ames gets the throw: with the shortstop fielding, the
    // first baseman is free to take it.
    game.m_ballFielder = 6;
    Script(Draws().Int(8, 8).FullName());
    game.NarrateThrowToFirst(0);
    EXPECT_EQ(Lines(), Texts{"over to Fred Ames ..."});
    EXPECT_TRUE(DrawsUsedUp());

    // A bunt fielded with the first baseman off the bag: the second baseman covers.
    game.m_eventType = 32;
    game.m_receivingFielder = 4;
    game.m_ballFielder = 5;
    Script(Draws().Int(8, 1).Int(7, 2).Int(5, 3));
    game.NarrateThrowToFirst(0);
    EXPECT_EQ(Lines(), (Texts{"and he throws to first ...", "Bell is covering there ..."}));
    EXPECT_TRUE(DrawsUsedUp());

    game.m_throwBase = 2;
    game.m_ballFielder = 3;
    Script(Draws().Tails());
    game.NarrateThrowToFirst(0);
    EXPECT_EQ(Lines(), Texts{"throws to second ..."});
    game.m_throwBase = 4;
    Script(Draws().Tails());
    game.NarrateThrowToFirst(0);
    EXPECT_EQ(Lines(), Texts{"he is going home with it ..."});
    // A base value outside 2 to 4 prints nothing, and the script holds no draw for it.
    game.m_throwBase = 5;
    Script(Draws());
    game.NarrateThrowToFirst(0);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(DrawsUsedUp());
}

// m_outs counts the outs before this play, so the line names one more: 1 gives "out number two"
// and 0 gives "One down."
TEST_F(NarrationTest, PlayAtFirst) {
    // An ordinary out with one out before it.
    Script(Draws().Int(20, 2).Int(5, 3).Heads().Tails());
    game.NarrateCatchAtBase(1);
    EXPECT_EQ(Lines(), (Texts{"and Kent is out by a couple of steps.", "That`s out number two."}));
    EXPECT_TRUE(DrawsUsedUp());

    // With two outs the coin is drawn but nothing is said.
    game.m_outs = 2;
    Script(Draws().Int(20, 2).Int(5, 1).Heads());
    game.NarrateCatchAtBase(1);
    EXPECT_EQ(Lines(), Texts{"and Kent is out at first."});
    EXPECT_TRUE(DrawsUsedUp());

    // A hard ball: bad throw dug out, the close play and a call by an inch.
    game.m_outs = 0;
    game.m_battedBallType = 1;
    game.m_outcomeChanged = 1;
    // The 1 of twenty brings the bad throw; the 2 in the rounds above left it ordinary.
    // m_outcomeChanged adds the line about the hit taken away, which has no draw of its own in
    // this script.
    Script(Draws().Int(20, 1).Int(3, 1).Heads().Tails()
               .Int(5, 4)               // close play
               .Int(5, 2).Int(5, 1).Int(20, 1)
               .Tails()                 // no exclamation
               .Heads().Heads());
    game.NarrateCatchAtBase(1);
    EXPECT_EQ(Lines(), (Texts{"the throw is in the dirt ...", "Ames digs it out ...", "it'll be close ...",
                              "OUT BY AN INCH !", "Kent really doesn`t like the call !",
                              "Man, he took a hit away from Kent !!", "One down."}));
    EXPECT_TRUE(DrawsUsedUp());

    // get() hands over a raw pointer, so the runner still belongs to the fixture's m_first and
    // must outlive its use by the game.
    game.m_runnerOnFirst = m_first.get();
    game.m_runnerOnThird = m_third.get();
    // One coin covers both calls. It goes to the out at second, where heads reads "is out at
    // second." in the triple play; the out at home draws nothing. Neither base adds an out count.
    Script(Draws().Tails());
    game.NarrateCatchAtBase(2);
    game.NarrateCatchAtBase(4);
    EXPECT_EQ(Lines(), (Texts{"Rios is retired at second base", "Vance is out at home !!!"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// A 1 of 2000 replaces the normal ground out with a ball off the pitcher. Narrating it also
// changes records: the pitcher gains an assist and m_contactKind becomes 9.
TEST_F(NarrationTest, GroundOutOddPlayCreditsThePitcherAnAssist) {
    game.m_eventType = 8;
    // Read before the call, so the check is on the gain of one and not on the fixture's starting
    // figure.
    int assists = game.m_pitcher->m_seasonFielding[1].m_assists;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Int(2000, 1)
               .Heads().Tails()   // "line drive ...", printed
               .Int(3, 2)         // the third baseman
               .Int(5, 1)
               .Int(5, 2));
    game.NarrateGroundOut();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "line drive ...", "it hits Glade !!", "it bounces to Cole ...",
                              "he picks it up ...", "fires it to first ...", "close play ...",
                              "He`s OUT !! What a strange play !", "WOW !"}));
    EXPECT_TRUE(DrawsUsedUp());
    EXPECT_EQ(game.m_contactKind, 9);
    EXPECT_EQ(game.m_pitcher->m_seasonFielding[1].m_assists, assists + 1);
}

TEST_F(NarrationTest, GroundOutTagAndCatchersForce) {
    game.m_eventType = 8;
    game.m_contactKind = 4;
    game.m_ballFielder = 3;
    game.m_groundBallZone = 8;
    game.m_tagsBatter = 1;
    // Kept in a variable because both rounds tell the same story up to the tag. The 2 of 2000
    // keeps the odd play out.
    Draws story = Draws().Add(Preamble()).Add(Swing()).Int(2000, 2)
                      .Tails()              // contact printed
                      .Heads()              // "to first ..."
                      .Heads().Tails().Int(6, 2)
                      .Int(8, 1);           // fields it
    Script(story);
    game.NarrateGroundOut();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "hit hard on the ground ...", "to first ...",
                              "Fred Ames will have a play ...", "he fields it ...", "he tags Kent for the out."}));
    EXPECT_TRUE(DrawsUsedUp());

    game.m_tagsBatter = 0;
    game.m_eventDigits[3] = 2;
    game.m_runnerOnThird = m_third.get();
    // Draws(story) makes a copy, so the extra coin for the tag on Vance is not added to story
    // itself.
    Script(Draws(story).Tails());
    game.NarrateGroundOut();
    Texts lines = Lines();
    // back() on an empty vector is undefined behaviour, so the test has to stop here when nothing
    // was printed.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "and he tags Vance for the out.");
    EXPECT_TRUE(DrawsUsedUp());
}

// Bell fields the ball and steps on second himself, so no receiving fielder or throw base is set
// up.
TEST_F(NarrationTest, DoublePlayStepOnSecondComesUpTheMiddle) {
    game.m_eventType = 15;
    game.m_eventDigits[3] = 1;
    game.m_ballFielder = 4;
    game.m_groundBallZone = 7;
    game.m_contactKind = 1;
    game.m_runnerOnFirst = m_first.get();
    Script(Draws().Add(Preamble()).Add(Swing())
               .Heads().Tails()      // "it`s a ground ball ..." printed
               .Int(4, 2)            // "straight up the middle ..."
               .Heads().Tails().Int(6, 1)
               .Int(8, 6)
               .Heads().Tails().Tails()
               .Tails()              // no close play
               .Heads()
               .Tails()              // "Double play !"
               .Tails());            // no exclamation
    game.NarrateDoublePlay();
    // The narration overwrites zone 7 with 5. Otherwise the ball would be told as "between first
    // and second", which does not fit a man who steps on the bag.
    EXPECT_EQ(game.m_groundBallZone, 5);
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "it`s a ground ball ...", "straight up the middle ...",
                              "routine chance for Sam Bell ...", "he fields it cleanly ...", "this might be two ...",
                              "he takes it to second himself for one ...", "quick throw to first ...", "out !!!",
                              "Double play !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// The first two digits repeat m_ballFielder and m_receivingFielder, 6 to 4. Only the lead runner
// is out; the slide explains why no throw reaches first.
TEST_F(NarrationTest, DoublePlayTryEndsWithTheBatterSafe) {
    game.m_eventType = 17;
    game.m_eventDigits[0] = 6;
    game.m_eventDigits[1] = 4;
    game.m_eventDigits[2] = 1;
    game.m_eventDigits[3] = 3;
    game.m_ballFielder = 6;
    game.m_receivingFielder = 4;
    game.m_throwBase = 2;
    game.m_contactKind = 4;
    game.m_groundBallZone = 4;
    game.m_runnerOnFirst = m_first.get();
    Script(Draws().Add(Preamble()).Add(Swing())
               .Tails()                 // contact printed
               .Heads()                 // "to short ..."
               .Heads().Tails().Int(6, 4)
               .Int(4, 4)               // "they might get two here ..."
               .Int(8, 2)
               .Int(5, 5)               // "over to second ..."
               .Tails()                 // "for out no. 1 ..."
               .Int(3, 3).Tails());     // the slide took the covering man out
    game.NarrateDoublePlayTry();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "hit hard on the ground ...", "to short ...",
                              "easy play for Stan Dunn ...", "they might get two here ...", "he picks it up ...",
                              "over to second ...", "for out no. 1 ...", "but that is all they get,",
                              "Rios took 2B Bell out with a great slide !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// The outs fall in order at second, first and home: Rios, the batter, then Vance, who hesitated.
// The runner on second is set up but never named.
TEST_F(NarrationTest, TriplePlayOnAGroundBallNamesTheRunnerOnThirdFirstBasemanAndCatcher) {
    game.m_eventType = 14;
    game.m_eventDigits[3] = 1;
    game.m_ballFielder = 5;
    game.m_receivingFielder = 4;
    game.m_throwBase = 2;
    game.m_contactKind = 7;
    game.m_groundBallZone = 2;
    game.m_runnerOnFirst = m_first.get();
    game.m_runnerOnSecond = m_second.get();
    game.m_runnerOnThird = m_third.get();
    Script(Draws().Add(Preamble()).Add(Swing())
               .Tails()                         // "hot smash on the ground ..."
               .Tails()                         // "to the left side ..."
               .Heads().Tails().Int(6, 3)
               .Tails()                         // "maybe a double play ..."
               .Int(8, 3)
               .Int(5, 1)
               .Heads()                         // out at second
               .Tails().Heads()
               .Heads().Tails().Heads()
               .Tails()                         // no close play
    );
    game.NarrateTriplePlay();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "hot smash on the ground ...", "to the left side ...",
                              "no problem for Ted Cole ...", "maybe a double play ...", "he has it ...",
                              "the throw to second ...", "Rios is out at second.", "over to first ...", "out !!!",
                              "Vance hesitated going home ...", "now he`s going ...", "Ames turns and fires it home ...",
                              "Moss takes it ...", "Vance slides ...", "the tag ...", "OUT !!! I don`t believe it !!",
                              "TRIPLE PLAY !! Unbelievable !!"}));
    EXPECT_TRUE(DrawsUsedUp());
}
