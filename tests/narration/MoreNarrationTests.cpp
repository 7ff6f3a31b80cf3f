// Rarer paths: the liner off the pitcher, the squeeze out at home, the bunt
// fielder's choice at third, the batter thrown out stretching a single, and
// the interference call that ends a double play.

#include "narration/ContactWords.h"
#include "tests/narration/NarrationFixture.h"

using Texts = std::vector<std::string>;

namespace {

// Used only where the batter swings away; the squeeze and the bunt have opening words of their own
// and leave it out.
Draws Swing() { return Draws().Heads().FullName(); }
const char* kSwingLine = "Bob Kent swings ...";

}  // namespace

// The same 1 of 2000 as in the ground out, but no draw picks the man who gets the rebound: it is
// m_ballFielder, 4, so Bell. The second heads would normally hold "line drive" for a direction,
// yet it gets a line of its own.
TEST_F(NarrationTest, LinerOffThePitcherCreditsHisAssist) {
    game.m_eventType = 9;
    game.m_ballFielder = 4;
    game.m_battedBallType = 1;
    const int assists = game.m_pitcher->m_seasonFielding[1].m_assists;
    Script(Draws().Add(Preamble()).Add(Swing()).Int(2000, 1).Heads().Heads().Int(5, 1));
    game.NarrateFlyOut();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "line drive ...", "it hits Glade !!", "it loops to Bell ...",
                              "and he makes the catch !!! WOW !", "Holy Cow !!"}));
    EXPECT_EQ(game.m_pitcher->m_seasonFielding[1].m_assists, assists + 1);
    EXPECT_EQ(game.m_contactKind, 9);
    EXPECT_TRUE(DrawsUsedUp());
}

// The first coin comes before the preamble. On heads the bunt is well placed: the chance takes a
// further draw of five, and the out at home is a close call. On tails the six alone words the
// chance, and the out is easy.
TEST_F(NarrationTest, SqueezeOutAtHomeHasEitherTheCloseCallOrTheEasyOut) {
    game.m_eventType = 35;
    game.m_eventDigits[3] = 1;
    game.m_ballFielder = 1;
    game.m_runnerOnThird = m_third.get();
    Script(Draws().Heads()                 // a well-placed bunt
               .Add(Preamble()).Int(3, 2)  // drawn; the squeeze has its own words
               .Tails()
               .Heads()                    // "to the mound ..."
               .Tails().Tails().Int(6, 1).Int(5, 1)
               .Int(8, 3)
               .Heads()
               .Int(5, 2));
    game.NarrateSqueeze();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "the squeeze-play is on ...", "Vance is going home ...", "Kent opens to bunt ...",
                              "he puts it in play ...", "to the mound ...", "a difficult task for P  Glade ...",
                              "he has it ...", "he throws home ...", "Moss takes it ...", "the slide ...", "the tag ...",
                              "OHH, a very close play ...", "OUT !!"}));
    // Zone and throw base are filled in by the narration: 5 with the pitcher fielding gives "to
    // the mound", and 4 is the throw home.
    EXPECT_EQ(game.m_groundBallZone, 5);
    EXPECT_EQ(game.m_throwBase, 4);
    EXPECT_TRUE(DrawsUsedUp());

    Script(Draws().Tails().Add(Preamble()).Int(3, 2).Tails().Heads().Tails().Tails().Int(6, 3).Int(8, 3).Heads());
    game.NarrateSqueeze();
    Texts lines = Lines();
    // Has to hold before the lines are indexed up to 13. Both versions have 14 lines, but index 12
    // was the close call in the first round and is already "OUT !!" here.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[6], "no problem for P  Glade ...");
    EXPECT_EQ(lines[12], "OUT !!");
    EXPECT_EQ(lines[13], "It wasn`t even close.");
    EXPECT_TRUE(DrawsUsedUp());
}

// The lead runner, from second, is out at third, so the batter reaches first and Rios moves up to
// second.
TEST_F(NarrationTest, BuntForcingTheLeadRunnerAtThird) {
    game.m_eventType = 33;
    game.m_eventDigits[3] = 2;
    game.m_ballFielder = 5;
    game.m_runnerOnFirst = m_first.get();
    game.m_runnerOnSecond = m_second.get();
    // The approach is drawn from five: 2 gives "Ted Cole comes in", while the 5 in the slow-ball
    // test gave "coming in is Ted Cole".
    Script(Draws().Add(Preamble())
               .Int(3, 3).Heads()
               .Tails()
               .Heads().Tails().Int(6, 4)
               .Int(5, 2).FullName().Int(8, 1)
               .Tails().Tails().Tails().Tails().Heads());
    game.NarrateBuntFieldersChoice();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "the sacrifice is on ...", "he bunts it ...", "to the left side ...",
                              "easy play for Ted Cole ...", "Ted Cole comes in ...", "he fields it ...",
                              "hard throw to third ...", "He`s out ! Good throw.",
                              "Kent failed to move the lead-runner over to thrid.", "Nevertheless he`s safe at first.",
                              "Rios goes over to second."}));
    EXPECT_EQ(game.m_groundBallZone, 2);
    EXPECT_EQ(game.m_battedBallType, 0);
    EXPECT_TRUE(DrawsUsedUp());
}

// The story runs like a single that drops in, then carries on with the throw to second. "here is a
// flyball " and "to right field ..." have 18 characters each, so at 36 they share a line.
TEST_F(NarrationTest, BatterThrownOutStretchingASingle) {
    game.m_eventType = 21;
    game.m_eventDigits[0] = 2;
    game.m_ballFielder = 9;
    game.m_contactKind = 1;
    game.m_ballZone = 6;
    Script(Draws().Add(Preamble()).Add(Swing())
               .Tails().Heads()                 // "here is a flyball ...", held
               .Tails().Tails()                 // "RF Lane"
               .Int(5, 2)
               .Heads().Tails().Heads().Tails().Heads()
               .Heads().Tails()                 // no close play
               .Tails());
    game.NarrateStretchAttempt();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "here is a flyball to right field ...", "RF Lane is right there ...",
                              "it drops in ...", "Lane cuts it off nicely ...", "Kent is going for two ...",
                              "Lane picks it up ...", "long throw to second ...", "Kent slides ...", "the tag ...",
                              "He is  OUT !! Hell of throw !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// The slide first seems to save the batter, then the interference call puts Kent out as well, so
// the story still ends with two outs.
TEST_F(NarrationTest, DoublePlayUndoneByInterference) {
    game.m_eventType = 15;
    game.m_ballFielder = 6;
    game.m_receivingFielder = 4;
    game.m_throwBase = 2;
    game.m_groundBallZone = 4;
    game.m_runnerOnFirst = m_first.get();
    // The 1 of 300 brings the interference call. The 3 of four reads "maybe a double play", where
    // a 4 gave "they might get two here", and the closing 4 of five is "Unbelievable !".
    Script(Draws().Add(Preamble()).Add(Swing())
               .Coins({false, false, false, false}).Tails()   // "here's a tapper ...", printed
               .Tails()
               .Heads().Tails().Int(6, 6)
               .Int(4, 3)
               .Int(8, 5)
               .Int(15, 2)
               .Int(5, 2)
               .Heads()
               .Int(300, 1)
               .Int(5, 4));
    game.NarrateDoublePlay();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), kSwingLine, "here's a tapper ...", "to the left side ...",
                              "Stan Dunn should make the play ...", "maybe a double play ...", "he gloves it ...",
                              "and he flips the ball to second ...", "Rios is out at second.", "but that is all they get,",
                              "as Rios breaks it up with a good slide !", "Wait a minute ... the ump signals interference !!",
                              "So Kent is out ! Wow, rare call.", "Unbelievable !"}));
    EXPECT_TRUE(DrawsUsedUp());
}
