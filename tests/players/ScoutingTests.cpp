/*
 * Checks the wording of scouting reports and the word wrap under them. A test sets ratings on one
 * shared player, runs one section function, and searches the text gathered in the globals
 * g_scoutingLines, which holds closed lines, and g_scoutingLine, the line still open. The globals
 * outlive a test, so they are reset before a section runs and again at the end. Many cases sit on
 * both sides of a threshold, such as 500 and 501, so a limit moved by one makes a test fail. The
 * last two tests go through the whole report writer and look at the file and at what stays in
 * memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/Globals.h"
#include "data/Player.h"
#include "players/Scouting.h"
#include "tests/players/PlayersTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

// A report body collected through the word wrap, as one text.
class ScoutingTest : public ::testing::Test {
protected:
    // Age 30 with 8 years of experience keeps the player out of the prospect rule, so a test gets
    // the texts for the present value unless it lowers one of the two.
    void SetUp() override {
        g_appFolder = CString(folder.Path().c_str()) + "\\";
        g_leagueFolder = "LG";
        std::filesystem::create_directories("LG");
        CopyToField("Joe", player.m_firstName, CPlayer::NAME_SIZE);
        CopyToField("Smith", player.m_lastName, CPlayer::NAME_SIZE);
        player.m_age = 30;
        player.m_experience = 8;
    }
    // The open line is a bare pointer owned through the global. It is deleted and then set to null
    // so that the next test, or a second delete, never meets a dangling pointer.
    void TearDown() override {
        g_scoutingLines.DeleteAll();
        delete g_scoutingLine;
        g_scoutingLine = nullptr;
        g_appFolder = "";
        g_leagueFolder = "";
    }
    // Gives a section an empty list and a fresh open line. The line starts with one blank, as
    // wrapped lines do, and Body() relies on that when it joins them.
    void Begin() {
        g_scoutingLines.DeleteAll();
        delete g_scoutingLine;
        g_scoutingLine = new CScoutingLine(" ");
    }
    // The body as one paragraph: each closed line loses its line end, and each
    // line after it the blank it starts with.
    std::string Body() {
        std::string all;
        // The loop runs one step past the closed lines on purpose: index GetSize() stands for the
        // open line, which is not in the list yet. Begin() must have run, because the open line is
        // read without a null test.
        for (int i = 0; i <= g_scoutingLines.GetSize(); ++i) {
            std::string line(i < g_scoutingLines.GetSize() ? g_scoutingLines[i]->m_text : g_scoutingLine->m_text);
            if (!line.empty() && line.back() == '\n') line.pop_back();
            // A closed line keeps the blank after its last word, so dropping the leading blank of
            // the next one leaves a single blank: " a next " and " after " join as " a next after
            // ". The first line keeps its blank, which is why whole-body comparisons start with
            // one.
            if (i > 0 && !line.empty()) line.erase(0, 1);
            all += line;
        }
        return all;
    }
    // Resets the lines, calls the section with the shared player and returns the joined text.
    // Because of the reset, several runs in one test do not add up, but changes to the player
    // carry over from run to run.
    template <class F>
    std::string Run(F section) {
        Begin();
        section(&player);
        return Body();
    }
    // Sets the present value and the future value together, so neither is left over from an
    // earlier case. Both are stored in 16 bits and must not be negative.
    void Values(int value, int future) {
        player.m_valueRatings[CPlayer::VALUE_OVERALL] = static_cast<uint16_t>(value);
        player.m_valueRatings[CPlayer::VALUE_TALENT] = static_cast<uint16_t>(future);
    }
    static bool Has(const std::string& body, const std::string& piece) { return body.find(piece) != std::string::npos; }
    // gtest builds a new fixture object for each test, so the folder and the player both start
    // afresh there.
    TempFolder folder;
    CPlayer player;
};

// The length is tested before a word is added, not after, so a line may well end up longer than
// 60. The opening blank, 58 letters and the blank added after the word make 60, which is not yet
// too long. "next" and its blank bring it to 65, and only the following word closes the line.
TEST_F(ScoutingTest, WordWrapClosesALineOnlyOnceItIsLongerThanSixty) {
    Begin();
    // 1 + 59 characters and a blank: 61 characters after the first text.
    AppendScoutingText(std::string(58, 'a').c_str());
    ASSERT_EQ(g_scoutingLine->m_text.GetLength(), 60);
    AppendScoutingText("next");  // a 60-character line takes one more word
    EXPECT_EQ(g_scoutingLines.GetSize(), 0);
    EXPECT_EQ(g_scoutingLine->m_text.GetLength(), 65);
    AppendScoutingText("after");  // a 65-character line is closed first
    ASSERT_EQ(g_scoutingLines.GetSize(), 1);
    EXPECT_EQ(std::string(g_scoutingLines[0]->m_text), " " + std::string(58, 'a') + " next \n");
    EXPECT_EQ(std::string(g_scoutingLine->m_text), " after ");
}

// Words count from 0, and a word is found only if a blank follows it. Text whose last word matters
// must therefore end in a blank; an index past the last word gives an empty string.
TEST_F(ScoutingTest, WordsAreThePiecesBetweenSingleBlanks) {
    EXPECT_EQ(std::string(ScoutingWord(0, "one two three ")), "one");
    EXPECT_EQ(std::string(ScoutingWord(2, "one two three ")), "three");
    EXPECT_EQ(std::string(ScoutingWord(3, "one two three ")), "");
    EXPECT_EQ(std::string(ScoutingWord(1, "one two")), "");  // no blank after it
}

// With no future value set, the wording follows the present value alone, and 500 and 501 fall on
// two sides of a limit. The second half turns the player into a prospect, whose main text comes
// from the future value.
TEST_F(ScoutingTest, StarterOutlookByValueAndByFutureValue) {
    player.m_isPitcher = 1;
    player.m_pitcherRole = 1;
    Values(500, 0);
    EXPECT_TRUE(Has(Run(ScoutStarter), " Joe Smith is great! He dominates hitters and could really contend for the Quorvath Award any given year. "));
    Values(501, 0);
    EXPECT_TRUE(Has(Run(ScoutStarter), "Joe Smith is really a star on the mound, by any means."));
    Values(205, 0);
    EXPECT_TRUE(Has(Run(ScoutStarter), "Joe Smith will not be in a big league park, at least not as a pitcher. He hasn't good stuff. Period."));
    // A prospect of 330 gets neither the current ability nor the pitching section.
    player.m_age = 22;
    // Experience is still 8, so the age of 22 alone makes him a prospect. The present value of 330
    // is one short: at 331 both the sentence on current ability and the pitching section appear,
    // while the future value of 345 stays the same.
    Values(330, 345);
    player.m_pitchingGrades[1] = 5;
    std::string body = Run(ScoutStarter);
    EXPECT_TRUE(Has(body, "Joe Smith has great talent. He will be a very good starter for years to come."));
    EXPECT_FALSE(Has(body, "Already he will"));
    EXPECT_FALSE(Has(body, "average in avoiding hits"));
    Values(331, 345);
    body = Run(ScoutStarter);
    EXPECT_TRUE(Has(body, "Already he will pitch rather good against big leaguers. Joe is average in avoiding hits."));
}

TEST_F(ScoutingTest, ProspectRuleLooksAtAgeAndExperience) {
    player.m_pitcherRole = 1;
    player.m_isPitcher = 1;
    // The two values are far apart so that the text tells which one was used: 501 reads as a star,
    // 100 as no big league starter. Age 24 with 2 years uses the present value; age 23, or only 1
    // year, is enough for the future value.
    Values(501, 100);
    player.m_age = 24;
    player.m_experience = 2;
    EXPECT_TRUE(Has(Run(ScoutStarter), "really a star on the mound"));
    player.m_age = 23;
    EXPECT_TRUE(Has(Run(ScoutStarter), "should not be a big league starter"));
    player.m_age = 24;
    player.m_experience = 1;
    EXPECT_TRUE(Has(Run(ScoutStarter), "should not be a big league starter"));
}

TEST_F(ScoutingTest, BullpenThresholdsByRole) {
    player.m_isPitcher = 1;
    // Rows aged 30 are judged by the present value, rows aged 20 by the future one. The limits
    // depend on the role: 313 already makes a star in role 2, while a closer needs 365 for the
    // dominating text. Role 0 gets the closer wording too.
    struct Case {
        int role, value, future, age;
        const char* piece;
    } const cases[] = {
        {2, 313, 0, 30, "Joe Smith is really a star on the mound, by any means. He will give you a great appearance almost every time he is out there. Truly a dominating reliever!"},
        {3, 364, 0, 30, "Joe Smith is great! He dominates hitters! A great closer."},
        {3, 365, 0, 30, "Truly a dominating closer!"},
        {3, 256, 0, 30, "Joe Smith is a good closer. He'll do a nice job most of the time."},
        {3, 255, 0, 30, "Joe Smith is an above average closer . He is capable"},
        {3, 0, 252, 20, "Joe Smith will be a great closer for many years to come."},
        {3, 0, 251, 20, "Joe Smith has tremendous talent, and he will probably a very good pitcher in the future."},
        {0, 0, 0, 30, "Joe Smith will not be in a big league park, at least not as a closer . He hasn't good stuff. Period."},
    };
    for (const Case& c : cases) {
        player.m_pitcherRole = static_cast<uint8_t>(c.role);
        player.m_age = static_cast<int16_t>(c.age);
        Values(c.value, c.future);
        EXPECT_TRUE(Has(Run(ScoutReliever), c.piece)) << c.role << " " << c.value << " " << c.future;
    }
    // A prospect gets no pitching section, whatever his value.
    player.m_pitcherRole = 2;
    player.m_age = 20;
    // 480 is far above the 331 that opens the pitching section for a young starter, and the grade
    // of 10 is there to bring out the word if the section were written.
    Values(480, 300);
    player.m_pitchingGrades[1] = 10;
    EXPECT_FALSE(Has(Run(ScoutReliever), "UNHITABLE"));
}

TEST_F(ScoutingTest, PitcherPlatoonHoldingRunnersAndBunting) {
    player.m_isPitcher = 1;
    // Index 1 holds the value against lefties, index 2 the one against righties. A gap of 10 on
    // 100 gives the mild sentence and 20 the strong one, in both directions. The last row has a 0
    // on one side and still gets the strong sentence.
    struct Case {
        int left, right;
        const char* piece;
    } const cases[] = {
        {110, 100, "Righties give him more trouble than lefties."},
        {120, 100, "He much more effective against lefties than righties."},
        {100, 120, "He much more effective against righties than lefties."},
        {100, 110, "Lefties give him more trouble than righties."},
        {50, 0, "He much more effective against lefties than righties."},
    };
    for (const Case& c : cases) {
        player.m_valueRatings[1] = static_cast<uint16_t>(c.left);
        player.m_valueRatings[2] = static_cast<uint16_t>(c.right);
        EXPECT_TRUE(Has(Run(ScoutPitcherStuff), c.piece)) << c.left << "/" << c.right;
    }
    // 107 to 100 is too close for a platoon sentence, and two zeros give none either.
    player.m_valueRatings[1] = 107;
    player.m_valueRatings[2] = 100;
    EXPECT_FALSE(Has(Run(ScoutPitcherStuff), "lefties"));
    player.m_valueRatings[1] = 0;
    player.m_valueRatings[2] = 0;
    EXPECT_FALSE(Has(Run(ScoutPitcherStuff), "lefties"));

    // These checks compare the whole body, so an extra sentence fails them as well. Bunting at 3
    // adds nothing, while 4 adds its own sentence.
    player.m_holdRunners = 3;
    player.m_positionRatings[1] = 0;
    player.m_sacrificeBunt = 3;
    EXPECT_EQ(Run(ScoutPitcherFielding), " He is average in holding runners, ");
    player.m_positionRatings[1] = 4;
    player.m_sacrificeBunt = 4;
    EXPECT_EQ(Run(ScoutPitcherFielding),
              " He is average in holding runners, and his defense around the mound is very good. Bunting is no problem for Joe. ");
}

// Follows the hitter's texts from the outlook to batting, running and defence. The position number
// picks the noun, here 6 for shortstop, and 490 and 491 lie on two sides of the top limit.
TEST_F(ScoutingTest, HitterOutlookSectionsAndDefence) {
    player.m_position = 6;
    Values(490, 0);
    EXPECT_TRUE(Has(Run(ScoutHitterBody), "Joe Smith is a star player. His offense is really amazing. He is the kind of shortstop you build your team around."));
    Values(491, 0);
    EXPECT_TRUE(Has(Run(ScoutHitterBody), "A Selmire Award candidate every year. He has the tools lgends are made of."));
    Values(195, 0);
    EXPECT_TRUE(Has(Run(ScoutHitterBody), "Joe Smith will not be in a big league park, at least not as a shortstop. He hasn't the ability. Period."));
    player.m_age = 21;
    // At 21 the outlook uses the future value, where 201 and 200 give different texts. The present
    // value decides on the rest: 330 leaves the batting section out, 331 lets it in.
    Values(330, 201);
    player.m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_HR] = 11;
    std::string body = Run(ScoutHitterBody);
    EXPECT_TRUE(Has(body, "Joe Smith will not make the roster on most teams."));
    EXPECT_FALSE(Has(body, "punishes"));
    Values(331, 200);
    body = Run(ScoutHitterBody);
    EXPECT_TRUE(Has(body, "Joe Smith should not be a big league shortstop. His stuff is simply not nearly good enough. He will stay in the minors. He will play rather good in the big leagues to date."));
    EXPECT_TRUE(Has(body, "He doesn't treat baseballs well. He punishes them! He will probably be in the top 10 in homers!"));
    player.m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_HR] = 12;
    EXPECT_TRUE(Has(Run(ScoutHitterBatting), "He is one of the most amazing sluggers!"));

    // A slow runner with a high stealing rating gets the mixed sentence, and the defence text
    // reads the rating at the player's own position, index 6.
    player.m_speed = 3;
    player.m_stealing = 5;
    player.m_positionRatings[6] = 5;
    body = Run(ScoutHitterRunningAndDefense);
    EXPECT_EQ(body, " He might not be a fast runner, but if he takes off it's quite hard to throw him out. Joe is a spectacular "
                    "shortstop. He has amazing range and will make many great plays and take away quite a few hits. ");
    // Speed 0 drops the running sentence although stealing is still 5. As a catcher he is judged
    // by his arm, and the shortstop rating left at index 6 no longer shows.
    player.m_speed = 0;
    player.m_position = 2;
    player.m_catcherArm = 4;
    EXPECT_EQ(Run(ScoutHitterRunningAndDefense), " Joe has a good gun and will throw out a lot of baserunners. ");
}

TEST_F(ScoutingTest, HitterPlatoonBounds) {
    // The hitter's limits are wider than the pitcher's: 110 to 100 gives a pitcher the mild
    // sentence but a hitter none. Here 115 brings the mild one and 125 the strong one.
    struct Case {
        int left, right;
        bool any;
        const char* piece;
    } const cases[] = {
        {115, 100, true, "Righties give him more trouble than lefties."},
        {125, 100, true, "He much more effective against lefties than righties."},
        {110, 100, false, ""},
    };
    for (const Case& c : cases) {
        player.m_valueRatings[1] = static_cast<uint16_t>(c.left);
        player.m_valueRatings[2] = static_cast<uint16_t>(c.right);
        std::string body = Run(ScoutHitterBatting);
        if (c.any) EXPECT_TRUE(Has(body, c.piece)) << c.left;
        else EXPECT_FALSE(Has(body, "lefties")) << c.left;
    }
}

TEST_F(ScoutingTest, ReportFileHasItsTitleAnEmptyLineAndWrappedBody) {
    player.m_position = 8;
    Values(300, 0);
    player.m_speed = 5;
    player.m_stealing = 5;
    player.m_positionRatings[8] = 3;
    WriteScoutingReport(&player);
    const std::string path = folder.Path() + "/scouting.txt";  // the program folder's
    std::string file = ReadWholeFile(path);
    const std::string title = "5Scouting Report on Joe Smith : \n\n";
    ASSERT_EQ(file.substr(0, title.size()), title);
    std::string body = file.substr(title.size());
    ASSERT_FALSE(body.empty());
    EXPECT_EQ(body.back(), ' ');
    // Walks the body line by line. A line that ends in a line end must be longer than 60
    // characters, not counting that end, since the wrap closes no shorter one. The last line has
    // no line end and may have any length, so the loop stops before the length test.
    size_t start = 0;
    for (;;) {
        size_t end = body.find('\n', start);
        std::string line = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        EXPECT_EQ(line[0], ' ');
        if (end == std::string::npos) break;
        EXPECT_GT(line.size(), 60u);
        EXPECT_EQ(line.back(), ' ');
        start = end + 1;
    }
    EXPECT_NE(body.find("Joe Smith is really an average all-around player."), std::string::npos);
    // The writer empties the list itself. A second report must give the same file, which shows
    // that the file is replaced, not extended, and that no text is left from the first run.
    EXPECT_EQ(g_scoutingLines.GetSize(), 0);
    WriteScoutingReport(&player);
    EXPECT_EQ(ReadWholeFile(path), file);
}

// SetUp() creates only LG, so no folder was made for this name. The writer must still free its
// lines and set the open line to null; the check comes before TearDown(), which would otherwise
// hide a leftover.
TEST_F(ScoutingTest, ReportThatCannotBeWrittenLeavesNothingBehind) {
    g_leagueFolder = "MISSING";
    WriteScoutingReport(&player);
    EXPECT_EQ(g_scoutingLines.GetSize(), 0);
    EXPECT_EQ(g_scoutingLine, nullptr);
}

}  // namespace
