#include "narration/PlayEvents.h"
#include "platform/input/Messages.h"
#include "tests/narration2/BroadcastFixture.h"

namespace {

TEST_F(BroadcastTest, IntentionalWalkIsTwoLinesWithoutThePitch) {
    Script(Draws().Int(3, 3));
    game.m_eventDigits[3] = 1;
    game.NarrateWalk();
    EXPECT_EQ(Lines(), (Texts{"Looks like as if Kent won\xB4t get a chance to swing ...", "Intentional walk."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(BroadcastTest, HitBatsmanNeverCountsThePitchersWalks) {
    Fielder(1)->m_gamePitching.m_walks = 9;
    Script(Draws().Add(Preamble()).Tails());
    game.m_eventDigits[3] = 2;
    game.NarrateWalk();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "it got a piece of him !!", "Kent trots down to first."}));
    EXPECT_TRUE(DrawsUsedUp());
    Fielder(1)->m_gamePitching.m_walks = 0;
}

TEST_F(BroadcastTest, CatchersInterference) {
    Script(Draws().Add(Preamble()).Tails().Heads());  // second swing line
    game.m_eventDigits[3] = 3;
    game.NarrateWalk();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "swung on ...", "Fouled off ...", "wait a minute, the ump signals ...",
                              "Catchers interference. WOW, that is a rare play."}));
    EXPECT_TRUE(DrawsUsedUp());
}

// Ball four from one out: the pitch, the optional call, the walk line, then
// the pitcher's walks of the game when they pile up.
struct WalkCountCase {
    int before;             // walks in his line before this one
    std::vector<bool> coin; // the coin drawn when he has walked more than 4
    bool told;
    bool exclamation;
    const char* line;
};

TEST_F(BroadcastTest, PitchersWalkCountByThreshold) {
    const WalkCountCase cases[] = {
        {4, {}, false, false, nullptr},
        {5, {true}, true, false, "Tom Glade has walked 6 today."},
        {6, {false}, false, false, nullptr},
        {7, {false}, true, false, "Tom Glade has walked 8 today."},
        {8, {true}, true, false, "Tom Glade has walked 9 today."},
        {9, {false}, true, true, "Tom Glade has walked 10 today."},
    };
    game.m_eventDigits[3] = 0;
    for (const WalkCountCase& c : cases) {
        Fielder(1)->m_gamePitching.m_walks = static_cast<uint8_t>(c.before);
        Draws d = Preamble();
        d.Int(15, 1).Int(100, 55).Int(3, 1);  // "way inside ...", no lead-in
        d.Tails();                              // no "That is ball four."
        d.Int(6, 6);                            // "Kent trots down to first."
        for (bool heads : c.coin) d.Coin(heads);
        if (c.told) d.Int(3, 1);
        if (c.exclamation) d.Int(5, 2);
        Script(d);
        game.NarrateWalk();
        Texts expected = {PreambleLine(), "way inside ...", "Kent trots down to first."};
        if (c.line) expected.push_back(c.line);
        if (c.exclamation) expected.push_back("WOW !");
        EXPECT_EQ(Lines(), expected) << c.before;
        EXPECT_TRUE(DrawsUsedUp()) << c.before;
    }
    Fielder(1)->m_gamePitching.m_walks = 0;
}

TEST_F(BroadcastTest, BallFourPitchesAndCalls) {
    game.m_eventDigits[3] = 0;
    // A near miss by the pitcher, the call, the walk.
    Script(Draws().Add(Preamble()).Int(15, 9).Int(100, 31).Int(2, 2).Heads().Int(6, 3));
    game.NarrateWalk();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "Glade missed outside ...", "That is ball four.", "Glade walks the batter."}));
    EXPECT_TRUE(DrawsUsedUp());
    // A checked swing with a lead-in location table behind it.
    Script(Draws().Add(Preamble()).Int(15, 15).Int(4, 4).Int(3, 2).Tails().Int(6, 1));
    game.NarrateWalk();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "Bob checks his swing ...", "he checked in time.", "Glade lost him."}));
    EXPECT_TRUE(DrawsUsedUp());
    // A pitch off the outside corner with its lead-in.
    Script(Draws().Add(Preamble()).Int(15, 3).Int(100, 1).Int(3, 3).Tails().Int(6, 5).FullName());
    game.NarrateWalk();
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "the pitch is off the outside corner ...", "Bob Kent takes the walk."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(BroadcastTest, LeadoffWalkAlwaysGetsALeadoffLine) {
    game.m_eventDigits[3] = 0;
    game.m_outs = 0;
    game.m_inningRuns[game.m_inning][0] = 0;
    game.m_batter->m_gameBatting.m_plateAppearances = 1;
    game.m_teams[0]->m_battingOrder[4].m_position = 4;
    Draws d;
    d.Tails();                                    // the batter's coin; the quiet inning calls him anyway
    d.Int(6, 1).Heads().Tails().Int(2, 1);        // leading off, the short position word
    d.Tails().Tails();                            // "are no down.", not told
    d.Int(2, 2).Int(11, 4);                       // "The 1-1 pitch ..."
    d.Int(15, 1).Int(100, 95).Int(3, 2);          // "it`s too high ..."
    d.Tails().Int(6, 2);                          // the ordinary draw, replaced
    d.Tails().FullName();                         // "A leadoff-walk for Bob Kent."
    Script(d);
    game.NarrateWalk();
    EXPECT_EQ(Lines(), (Texts{"Leading off for " + CityOf(0) + " ...", "2B Bob Kent.", PreambleLine(), "it`s too high ...",
                              "A leadoff-walk for Bob Kent."}));
    EXPECT_TRUE(DrawsUsedUp());
}

struct InjuryCase {
    int digit;
    bool heads;
    bool hope;
    Texts lines;
};

TEST_F(BroadcastTest, InjuryLinesByTheSituationDigit) {
    game.m_injuredPlayer = Fielder(5);
    const InjuryCase cases[] = {
        {6, true, false, {"Looks like if (Cole is in pain ...", "the trainer is talking to him ...", "and they have to take him out !"}},
        {4, true, true, {"Cole is still laying on the ground ...", "the trainer is coming on ...", "and they have to take him out !",
                         "Let`s hope he`s not seriously hurt."}},
        {4, false, false, {"Cole signals that he is not OK ...", "the trainer is coming on ...", "and they have to take him out !"}},
        {5, true, false, {"Looks like if (Cole is really in pain ...", "the trainer is talking to him ...", "and they have to take him out !"}},
        {0, false, true, {"It seems like Cole has been hurt ...", "the trainer is talking to him ...", "and they have to take him out !",
                          "Let`s hope he`s not seriously hurt."}},
    };
    for (const InjuryCase& c : cases) {
        Script(Draws().Coin(c.heads).Coin(c.hope));
        int type = 0;
        int digits[4] = {};
        SplitPlayEventCode(c.digit == 5 ? 700015 : 700000 + c.digit, type, digits);
        for (int i = 0; i < 4; ++i) game.m_eventDigits[i] = digits[i];
        game.NarrateInjury();
        EXPECT_EQ(Lines(), c.lines) << c.digit;
        EXPECT_TRUE(DrawsUsedUp()) << c.digit;
    }
}

TEST_F(BroadcastTest, PitchingAndDefensiveChanges) {
    Fielder(1)->m_throws = 'L';
    Script(Draws());
    game.NarratePitchingChange();
    EXPECT_EQ(Lines(), (Texts{"There is a pitching change for " + CityOf(1) + " :", "The new pitcher is LHP Tom Glade."}));

    CTeam* team = game.m_teams[1];
    game.m_decisionTeam = team;
    CBattingOrderEntry saved = team->m_battingOrder[3];
    CPlayer* newcomer = RosterPlayer(1, 0);
    team->m_battingOrder[3].m_playerId = static_cast<uint16_t>(newcomer->m_id);
    team->m_battingOrder[3].m_position = POS_C;
    game.m_eventDigits[3] = 3;
    Script(Draws());
    game.NarrateDefensiveChange();
    std::string name = std::string(static_cast<const char*>(narration::Full(newcomer)));
    EXPECT_EQ(Lines(), (Texts{"There is a new C  : " + name}));
    // A new pitcher is told by the pitching change alone.
    team->m_battingOrder[3].m_position = POS_P;
    Script(Draws());
    game.NarrateDefensiveChange();
    EXPECT_TRUE(Lines().empty());
    // An id the team does not have.
    team->m_battingOrder[3].m_position = POS_C;
    team->m_battingOrder[3].m_playerId = 0;
    game.NarrateDefensiveChange();
    EXPECT_TRUE(Lines().empty());
    team->m_battingOrder[3] = saved;
}

TEST_F(BroadcastTest, PinchHitterStopsForTheUserAndClearsThePane) {
    ScopedBackend backend;
    CTeam* team = game.m_teams[0];
    game.m_decisionTeam = team;
    CBattingOrderEntry saved = team->m_battingOrder[2];
    team->m_battingOrder[2].m_playerId = 0;
    game.m_eventDigits[3] = 2;
    game.m_pbpLineCount = 6;
    // No player in the spot: nothing told, and no wait (the empty script would run out).
    Script(Draws());
    EXPECT_NO_THROW(game.NarratePinchHitter());
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(game.m_pbpLineCount, 1);

    team->m_battingOrder[2].m_playerId = static_cast<uint16_t>(RosterPlayer(0, 1)->m_id);
    game.m_pbpLineCount = 6;
    game.PrintPlayByPlayLine("an earlier line");
    backend->Key(VK_RETURN);
    game.NarratePinchHitter();
    EXPECT_TRUE(backend->ScriptDone());
    EXPECT_EQ(game.m_pbpLines.GetSize(), 0);
    EXPECT_EQ(game.m_pbpLineCount, 1);
    team->m_battingOrder[2] = saved;
}

TEST_F(BroadcastTest, FightIsThirteenLines) {
    Script(Draws().Tails().FullName().Heads().Tails().FullName().Int(5, 1).Int(5, 5));
    game.NarrateFight();
    EXPECT_EQ(Lines(), (Texts{"Wow, now he goes after Tom Glade ...", "let's get ready to rumble ...",
                              "Bob Kent trys to punch the pitcher ...", "both benches empty ...", "Holy Cow !!",
                              "and they really get into each other ...", "a punch here, a knock there ...",
                              "two minutes later ...", "the dust slowly begins to settle ...", "that's it ...",
                              "and the ump doesn't hesitate ...", "he ejects both the batter and the pitcher.", "Oh Man !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(BroadcastTest, StrikeoutPicksTheCallByTheFlag) {
    // The swinging call of a dropped third strike reads the digit itself;
    // here only the choice is checked: the called strike draws its coin first.
    game.m_calledThirdStrike = 1;
    Script(Draws().Heads().Add(Preamble()).Int(100, 1).Int(6, 3).FullName().Int(10, 5));
    game.NarratePlayEvent(0);
    EXPECT_EQ(Lines(), (Texts{PreambleLine(), "he sends a strike on the outside corner ...", "and Bob Kent is rung up ..."}));
}

}  // namespace
