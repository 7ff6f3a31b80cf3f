// Balls in the air, errors, wild throws and runner advances.

#include "narration/ContactWords.h"
#include "tests/narration/NarrationFixture.h"

using Texts = std::vector<std::string>;

namespace {

// The draws that produce kSwingLine: one coin flip for the wording, then those for the batter's
// full name. The two are used together, the draws in the script and the line in the expected text.
Draws Swing() { return Draws().Heads().FullName(); }
const char* kSwingLine = "Bob Kent swings ...";

}  // namespace

// The contact call may hold its words back in globals, and the depth call then joins them to the
// direction or prints both apart. The limit is on the joined length: 21 + 28 = 49 stays on one
// line, 21 + 29 = 50 does not.
TEST_F(NarrationTest, HeldFlyContactJoinsUnderFiftyAndSplitsAtFifty) {
    game.m_contactKind = 7;
    // 21 + 28 characters: one line.
    game.m_ballZone = 1;
    // The last flip decides whether the words are held, and heads holds them. With tails they
    // would be printed at once and there would be nothing to join.
    Script(Draws().Tails().Tails().Heads());
    game.NarrateFlyBallContact();
    game.NarrateFlyBallDepth();
    EXPECT_EQ(Lines(), Texts{"it's a little looper down the left field line ..."});
    EXPECT_TRUE(DrawsUsedUp());

    // 21 + 29 characters: two lines.
    g_contactWordsHeld = 0;
    // Only the zone differs from the first round. The one extra letter in "right" tips the length
    // to 50, and the held words then get dots of their own.
    game.m_ballZone = 7;
    Script(Draws().Tails().Tails().Heads());
    game.NarrateFlyBallContact();
    game.NarrateFlyBallDepth();
    EXPECT_EQ(Lines(), (Texts{"it's a little looper ...", "down the right field line ..."}));

    // No direction words: the held words come out as held, without dots.
    g_contactWordsHeld = 0;
    game.m_ballZone = 0;
    Script(Draws().Tails().Tails().Heads());
    game.NarrateFlyBallContact();
    game.NarrateFlyBallDepth();
    EXPECT_EQ(Lines(), Texts{"it's a little looper "});

    // Nothing held and no direction: nothing at all.
    g_contactWordsHeld = 0;
    g_heldContactWords = "";
    // An empty script shows that this path asks for no random value.
    Script(Draws());
    game.NarrateFlyBallDepth();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(DrawsUsedUp());
}

// For this pop-up the fielder chooses the place words, not the zone: the zone stays 6 in both
// rounds, yet the catcher gives "behind the plate" and the third baseman "on the infield".
TEST_F(NarrationTest, PopUpToTheCatcherIsBehindThePlate) {
    game.m_eventType = 9;
    game.m_contactKind = 8;
    game.m_ballFielder = 2;
    game.m_ballZone = 6;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Heads()                     // drawn, but an infield ball never holds
               .Heads().Tails()             // "Carl Moss"
               .Int(7, 2));
    game.NarrateFlyOut();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "popped up ...", "behind the plate ...",
                              "Carl Moss is waiting for it ...", "and he makes the catch."}));
    EXPECT_TRUE(DrawsUsedUp());

    // Event, contact kind and zone carry over from the first round. The first tails stands where
    // that round had heads, and the contact words are printed at once either way.
    game.m_ballFielder = 5;
    Script(Draws().Add(Preamble()).Add(Swing()).Tails().Tails().Heads().Tails().Int(7, 3));
    game.NarrateFlyOut();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "popped up ...", "on the infield ...",
                              "3B Cole is waiting for it ...", "he has it."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(NarrationTest, RoutineDeepFlyToCenter) {
    game.m_eventType = 9;
    game.m_contactKind = 1;
    game.m_ballFielder = 8;
    game.m_ballDepth = 3;
    game.m_ballZone = 4;
    // The script must list every draw in the order the code makes it, even one whose result is not
    // used. Leaving out the Int(5, 5) would hand each later choice the value meant for the one
    // before it.
    Script(Draws().Add(Preamble()).Add(Swing())
               .Heads().Heads()             // "fly ball ..." held
               .Tails().Tails()             // "CF Hart", no name form
               .Int(5, 5)                   // drawn, then the deep ball decides
               .Tails()
               .Tails().Tails().Heads()     // " steps back ..."
               .Heads().Heads()             // "he has room ..."
               .Tails()                     // " settles under it ..."
               .Int(7, 1));
    game.NarrateFlyOut();
    // The held "fly ball " has 9 characters and the direction 24, together 33, so they share a
    // line.
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "fly ball to deep center field ...", "CF Hart steps back ...",
                              "he has room ...", "he settles under it ...", "he puts it away."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(NarrationTest, HomeRunTakenAwayAtALowWall) {
    ASSERT_NE(game.m_park, nullptr);
    // The wall height is changed in the park itself, so the old value is kept and written back at
    // the end. After this point the test uses only EXPECT checks, which do not leave the test on
    // failure, so the write-back is still reached.
    const int16_t wall = game.m_park->m_wallHeights[3];
    game.m_park->m_wallHeights[3] = 8;
    game.m_ballFielder = 8;
    game.m_ballDepth = 3;
    game.m_ballZone = 4;
    game.m_battedBallType = 2;
    Fielder(8)->m_positionRatings[8] = 5;
    Script(Draws().Int(8, 1)
               .Heads()              // at the track
               .Heads()              // a leaping try
               .Tails()              // "he leaps ..."
               .Heads()
               .Int(20, 1)           // over the wall he takes it back
               .Tails());
    game.NarrateCatch();
    EXPECT_EQ(Lines(), (Texts{"Hart is at the track ...", "he leaps ...", "WHAT A CATCH !!!", "He robbed Kent of a homer !!!",
                              "That will make the highlight reel !"}));
    EXPECT_TRUE(DrawsUsedUp());

    // The over-the-shoulder catch never takes a hit away in words.
    game.m_outcomeChanged = 1;
    // Park, depth and zone are unchanged, but the closing remark now comes from a draw of 10
    // instead of 20 and says nothing of a lost homer.
    Script(Draws().Int(8, 1).Tails().Heads().FullName().Heads().Heads().Tails().Int(10, 1));
    game.NarrateCatch();
    EXPECT_EQ(Lines(), (Texts{"Cy Hart is near the wall ...", "and he makes an over the shoulder catch !!", "Good hustle !"}));
    EXPECT_TRUE(DrawsUsedUp());
    game.m_park->m_wallHeights[3] = wall;
}

// The ball belongs to the left fielder, Lou Ford; the center fielder only joins the chase, so the
// last line has to return to Ford. The script has one name draw for each of the three names
// printed.
TEST_F(NarrationTest, RunningCatchWithASecondOutfielder) {
    game.m_ballFielder = 7;
    game.m_ballZone = 8;
    game.m_battedBallType = 1;
    Script(Draws().Heads().Heads().Heads().FullName()   // the name form of the left fielder
               .Int(6, 6)
               .Int(5, 1).Int(4, 2).FullName()
               .Tails().FullName());
    game.NarrateFielderGoesBack();
    EXPECT_EQ(Lines(), (Texts{"here comes Lou Ford ...", "Cy Hart is also going for it ...",
                              "but Lou Ford will get there first ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(NarrationTest, ErrorChargeLines) {
    CPlayer* third = Fielder(5);
    // The line quotes the total as it stands and adds nothing, so the count must already include
    // the error being charged. It is kept per position, here entry 5 for third base.
    third->m_seasonFielding[5].m_errors = 2;
    Script(Draws().Int(4, 3).FullName());
    game.NarrateErrorCharge(third);
    EXPECT_EQ(Lines(), Texts{"Ted Cole commits his 2nd error at 3B this year."});
    // Eleven ends in 1 but takes "th", which a rule looking at the last digit alone would get
    // wrong.
    third->m_seasonFielding[5].m_errors = 11;
    Script(Draws().Int(4, 3).FullName());
    game.NarrateErrorCharge(third);
    EXPECT_EQ(Lines(), Texts{"Ted Cole commits his 11th error at 3B this year."});
    // The catcher's abbreviation ends in a blank, so the blank doubles.
    Fielder(2)->m_seasonFielding[2].m_errors = 1;
    Script(Draws().Int(4, 4).FullName());
    game.NarrateErrorCharge(Fielder(2));
    EXPECT_EQ(Lines(), Texts{"That is error no. 1 at C  for Carl Moss."});
    EXPECT_TRUE(DrawsUsedUp());

    // The postseason never quotes season totals.
    game.m_postseasonGame = 1;
    // Outside the postseason the draw is one of four, and wordings 3 and 4 quote totals. In the
    // postseason it is one of two, which leaves out exactly those. Wording 2 uses the last name
    // alone, so no name draw follows it.
    Script(Draws().Int(2, 2));
    game.NarrateErrorCharge(third);
    EXPECT_EQ(Lines(), Texts{"That is an error by Cole."});
    Script(Draws().Int(2, 1).FullName());
    game.NarrateErrorCharge(third);
    EXPECT_EQ(Lines(), Texts{"Charge an error to Ted Cole."});
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(NarrationTest, ThrowingErrorToFirstThatStaysAtFirst) {
    game.m_eventType = 25;
    game.m_eventDigits[0] = 2;
    // This digit names the base thrown to: 1 gives "throws to first", and 3 in the next test gives
    // "to third".
    game.m_eventDigits[3] = 1;
    game.m_ballFielder = 6;
    game.m_groundBallZone = 4;
    game.m_contactKind = 0;
    // Tails on the second flip prints the groundball words at once, so "to short ..." comes as a
    // line of its own.
    Script(Draws().Add(Preamble()).Add(Swing())
               .Heads().Tails()          // "here`s a groundball ...", printed
               .Heads()                  // "to short ..."
               .Heads().Tails().Int(6, 5)
               .Int(8, 4)
               .Int(8, 5)
               .Tails()                  // the throw is high
               .Int(4, 2));
    game.NarrateFieldingError();
    // The first baseman holds the high throw and touches the base, yet the runner is safe and the
    // error goes to the shortstop who threw. The final Int(4, 2) picks the wording with the last
    // name only.
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "here`s a groundball ...", "to short ...",
                              "Stan Dunn has an easy chance ...", "he takes it ...", "throws to first ...",
                              "the throw is high ...", "Ames leaps ...", "he has it ...", "Ames steps on the base ...",
                              "SAFE !!", "Bad throw !", "That is an error by Dunn."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(NarrationTest, WildThrowDroppedBallAndRunnerAdvances) {
    // The fixture keeps ownership of the runner; the game only borrows the pointer.
    game.m_eventRunner = m_second.get();
    game.m_ballFielder = 9;
    game.m_eventDigits[3] = 3;
    Script(Draws().Tails().Heads().Tails().Heads());
    game.NarrateThrowingError();
    EXPECT_EQ(Lines(), (Texts{"they are sending Park to third ...", "Lane throws to third ...", "wild throw !!",
                              "It bounces into the dogout ...", "and the runners will advance ...",
                              "Charge an error to Lane."}));
    EXPECT_TRUE(DrawsUsedUp());

    game.m_eventDigits[3] = 0;
    game.m_eventDigits[0] = 0;
    // With both digits 0 there is no advance to tell, so no line is printed and nothing is drawn.
    Script(Draws());
    game.NarrateRunnerAdvance();
    EXPECT_TRUE(Lines().empty());
    // A 3 here brings the runner home, and the single name draw is for "Ed Park".
    game.m_eventDigits[0] = 3;
    Script(Draws().FullName());
    game.NarrateRunnerAdvance();
    EXPECT_EQ(Lines(), Texts{"Ed Park scores."});
    EXPECT_TRUE(DrawsUsedUp());

    // The ball gets by the outfielder: the plain charge, with his last name.
    game.m_eventType = 26;
    game.m_eventDigits[0] = 1;
    game.m_contactKind = 0;
    game.m_ballZone = 6;
    // The contact words are printed, not held, so the direction stands on its own line, unlike the
    // joined deep fly above. The closing charge is settled by a coin flip here, not by the draw of
    // four that NarrateErrorCharge makes.
    Script(Draws().Add(Preamble()).Add(Swing())
               .Heads().Tails()           // "hit in the air ...", printed
               .Tails().Heads().Tails()   // "RF Lane"
               .Int(5, 1)                 // " is there ..."
               .Heads().Heads());         // gets by him; the plain charge

    game.NarrateDroppedBall();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "hit in the air ...", "to right field ...", "RF Lane is there ...",
                              "it gets by him !!", "The ball rolls to the wall ...",
                              "Lane finally picks it up and throws it in ...", "but the runners have already advanced !",
                              "Charge an error to Lane."}));
    EXPECT_TRUE(DrawsUsedUp());
}
