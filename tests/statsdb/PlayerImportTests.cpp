#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/League.h"
#include "platform/crt/Random.h"
#include "data/RecordChecks.h"
#include "data/Startup.h"
#include "setup/PlayerImport.h"
#include "tests/statsdb/StatsDbSupport.h"
#include "tests/support/HeadlessScreen.h"

namespace {

const char* const kFixture = TREBANE_SOURCE_DIR "/tests/fixtures/statsdb1961";

// An open league on June 1, 1961 with two players, its folder in the test's
// program folder.
class PlayerImport : public HeadlessScreenTest {
protected:
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        std::filesystem::create_directory("T.lg");
        g_leagueFolder = "T.lg";
        g_league = new CLeague;
        g_league->m_year = 1961;
        g_league->m_month = 6;
        g_league->m_dayOfMonth = 1;
        for (int id = 1; id <= 2; ++id) {
            CPlayer* p = new CPlayer;
            p->m_id = static_cast<int16_t>(id);
            std::strcpy(p->m_lastName, "Before");
            p->Save(id);
            g_allPlayers.Add(p);
        }
        WritePlayerCount(2);
        CrtSrand(3);
    }
    void TearDown() override {
        g_allPlayers.DeleteAll();
        delete g_league;
        g_league = nullptr;
        EmptyImportLines();
        HeadlessScreenTest::TearDown();
    }

    // Each answer typed into the next prompt, then Enter; then Enter for
    // each message. An answer's Enter is let go of only when something
    // follows it: the prompt closes on the key going down.
    void Answers(const std::vector<const char*>& answers, int messages = 0) {
        for (size_t i = 0; i < answers.size(); ++i) {
            backend.Type(answers[i]);
            if (i + 1 < answers.size() || messages > 0)
                backend.Key(VK_RETURN);
            else
                backend.KeyDown(VK_RETURN);
        }
        for (int m = 0; m < messages; ++m) backend.Key(VK_RETURN);
    }
};

TEST_F(PlayerImport, RealPlayersJoinTheFreeAgentPool) {
    struct Case {
        const char* what;
        std::vector<const char*> answers;
        const char* last;
        const char* first;
        char bats, throws;
        int age, position, atBats, experience;
    } const cases[] = {
        {"a lower-case ID, the folder without a backslash", {kFixture, "kellmar01", "1961", "1961"}, "Kellner", "Marty", 'R', 'R', 30, 2, 395, 6},
        {"a name in capitals, born before the league's date", {kFixture, "JESSUPA01", "1961", "1961"}, "Jessup", "Paul", 'L', 'R', 49, 10, 80, 25},
        {"both hands, an empty throwing hand", {kFixture, "zellefr01", "1961", "1961"}, "Zeller", "Fritz", 'S', 'R', 25, 5, 560, 3},
        {"no birth year", {kFixture, "nashvi01", "1961", "1961"}, "Nash", "Vic", 'R', 'R', 0, 2, 510, 1},
        {"a position letter the database spells otherwise", {kFixture, "callawe01", "1961", "1961"}, "Callahan", "Wes", 'R', 'R', 29, 6, 590, 8},
        {"a second year other than the first", {kFixture, "bransro01", "1990", "1961"}, "Branson", "Roy", 'L', 'L', 27, 3, 560, 5},
        {"a pitcher of 201 innings", {kFixture, "eckhaje01", "1961", "1961"}, "Eckhart", "Jed", 'R', 'R', 29, 1, 75, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = g_allPlayers.GetSize();
        Answers(c.answers);
        ImportPlayerFromDatabase();
        EXPECT_TRUE(backend.ScriptDone());
        ASSERT_EQ(g_allPlayers.GetSize(), before + 1);
        const CPlayer* p = g_allPlayers[before];
        EXPECT_EQ(p->m_id, before + 1);
        EXPECT_EQ(p->LastName(), CString(c.last));
        EXPECT_EQ(p->FirstName(), CString(c.first));
        EXPECT_EQ(p->m_bats, c.bats);
        EXPECT_EQ(p->m_throws, c.throws);
        EXPECT_EQ(p->m_age, c.age);
        EXPECT_EQ(p->m_position, c.position);
        EXPECT_EQ(p->m_referenceBatting.m_atBats, c.atBats);
        EXPECT_EQ(p->m_experience, c.experience);
        EXPECT_EQ(p->m_isFreeAgent, 1);
        EXPECT_EQ(p->m_contract.m_bigLeague, 1);
        EXPECT_EQ(p->m_contract.m_salary, 0);
        for (int position = 1; position <= 9; ++position) EXPECT_GT(p->m_positionFieldingPct[position], 0.0) << position;
        for (uint8_t level : p->m_battingLevels) EXPECT_GE(level, 1);
        for (uint8_t level : p->m_pitchingLevels) EXPECT_GE(level, 1);
        EXPECT_GT(p->m_value, 0);
        // The next reading of the league takes him.
        EXPECT_TRUE(IsSoundPlayerRecord(*p));
        // On file: the record, then the count that takes it in.
        EXPECT_EQ(ReadPlayerCount(), before + 1);
        CPlayer saved;
        saved.Load(before + 1);
        EXPECT_EQ(saved.LastName(), CString(c.last));
        EXPECT_EQ(g_importMasterLines.GetSize() + g_importBattingLines.GetSize() + g_importFieldingLines.GetSize(), 0);
    }
    // The pitcher's overall block is his splits' mix, not zero.
    const CPlayer* pitcher = g_allPlayers[g_allPlayers.GetSize() - 1];
    EXPECT_GT(pitcher->m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_averageAgainst, 0.2);
    EXPECT_GT(pitcher->m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_strikeouts, 0);

    // A third baseman of six games and ten chances fields as his league's
    // third basemen did, not as his ten chances without an error: over a
    // season at third (the league's 742 chances in 267 games there, over the
    // 148 of the most games there) he errs as they did on all but his ten.
    Answers({kFixture, "tolliwa01", "1961", "1961"});
    ImportPlayerFromDatabase();
    EXPECT_TRUE(backend.ScriptDone());
    const CPlayer* tolliver = g_allPlayers[g_allPlayers.GetSize() - 1];
    ASSERT_EQ(tolliver->m_position, 5);
    const double league = (75 + 180 + 10 + 5 + 3 + 7 + 130 + 300) / 742.0;
    const double season = 742.0 / 267 * 148;
    EXPECT_NEAR((1 - tolliver->m_positionFieldingPct[5]) * season, (season - 10) * (1 - league), 1e-9);
}

TEST_F(PlayerImport, WhatEndsTheImportLeavesTheLeagueAsItWas) {
    std::filesystem::create_directory("damaged");
    for (const char* name : {"master.csv", "batting.csv", "pitching.csv", "fielding.csv"})
        std::filesystem::copy_file(std::string(kFixture) + "/" + name, std::string("damaged/") + name);
    WriteFile("damaged/pitching.csv", "h\r\n1,x01,1961,NY,A,1,1,5,0,0,0,0,45\r\n");
    const std::string damaged = folder.Path() + "/damaged";
    struct Case {
        const char* what;
        std::vector<const char*> answers;
        int messages;
    } const cases[] = {
        {"no folder", {""}, 0},
        {"no database there", {"/no/such/folder/"}, 1},
        {"no year", {kFixture, "kellmar01", "abc"}, 1},
        {"an unknown ID", {kFixture, "nobody01", "1961"}, 1},
        {"the header's name is no ID", {kFixture, "PLAYERID", "1961"}, 1},
        {"no second year", {kFixture, "kellmar01", "1961", ""}, 1},
        {"a damaged file", {damaged.c_str(), "kellmar01", "1961"}, 1},
        // Without a line of the season his ratings would be made up.
        {"an ID only in the master file", {kFixture, "ghostjo01", "1961", "1961"}, 1},
        {"a year typed wrong", {kFixture, "kellmar01", "1961", "1691"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answers(c.answers, c.messages);
        ImportPlayerFromDatabase();
        EXPECT_TRUE(backend.ScriptDone());
        backend.DropScript();
        EXPECT_EQ(g_allPlayers.GetSize(), 2);
        EXPECT_EQ(ReadPlayerCount(), 2);
        EXPECT_EQ(g_importMasterLines.GetSize() + g_importBattingLines.GetSize() + g_importPitchingLines.GetSize() +
                      g_importFieldingLines.GetSize(),
                  0);
    }
}

// An import whose save is undone leaves no player behind in memory: once the
// cause is gone, the quit's save counts and writes the players the files held
// before the import, and no record past them.
TEST_F(PlayerImport, AnImportWhoseSaveIsUndoneLeavesNoPlayerForTheQuitToSave) {
    auto players = [] {
        std::ifstream in("T.lg/players.dat", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = players();
    std::filesystem::create_directory("T.lg/journal.dat");
    Answers({kFixture, "kellmar01", "1961", "1961"}, 1);  // and OK of the failure
    ImportPlayerFromDatabase();
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
    EXPECT_EQ(g_allPlayers.GetSize(), 2);
    std::filesystem::remove("T.lg/journal.dat");
    EXPECT_TRUE(WriteLeague());
    EXPECT_EQ(ReadPlayerCount(), 2);
    EXPECT_TRUE(players() == before) << "players.dat changed";
}

}  // namespace

namespace {

// A birth year typed or stored wrong gives no age a player record cannot
// hold.
TEST(PlayerImportIdentity, TheAgeStaysWithinWhatAPlayerRecordHolds) {
    const struct {
        const char* line;
        int year, age;
    } cases[] = {
        {"x01,Young,Ned,R,R,1,1,1990,", 1961, 0},
        {"x02,Old,Abe,R,R,1,1,1805,", 1961, 99},
        {"x03,Fair,Sam,R,R,1,1,1930,", 1961, 31},
    };
    for (const auto& c : cases) {
        CPlayer player;
        ReadMasterIdentity(&player, c.line, c.year);
        EXPECT_EQ(player.m_age, c.age) << c.line;
    }
}

}  // namespace
