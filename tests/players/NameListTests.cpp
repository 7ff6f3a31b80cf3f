/*
 * Checks how the weighted name lists are read from text files and how a name is drawn from them.
 * The tests write small list files, load them into the global arrays and compare entries, weight
 * totals and picks with values worked out by hand. The lists and their totals are globals shared
 * with the program, so the fixture empties them after each test. The last test follows the names
 * into the stored players of a built league.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/Globals.h"
#include "data/Player.h"
#include "players/NameLists.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/players/PlayersTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

class NameListTest : public ::testing::Test {
protected:
    void SetUp() override { g_appFolder = CString(folder.Path().c_str()) + "\\"; }
    void TearDown() override {
        g_lastNames.DeleteAll();
        g_firstNames.DeleteAll();
        ClearRandomScript();
        g_appFolder = "";
    }
    // The length is bounded because a name of 15 characters has no terminator, and a plain
    // conversion would read on past the field.
    static std::string Name(int i) { return std::string(g_lastNames[i]->m_name, strnlen(g_lastNames[i]->m_name, 15)); }
    TempFolder folder;
};

TEST_F(NameListTest, LinesGiveNamesInCapitalAndLowerCaseWithTheirWeights) {
    WriteWholeFile("names.dat",
                   "SMITH 12\r\n"
                   "ABCDEFGHIJKLMNOPQR 3\r\n"
                   "O'NEIL 7\r\n"
                   "DE LA CRUZ 4\r\n"
                   "\r\n"
                   "# word\r\n"
                   "KELLY  9 extra\r\n"
                   "#\r\n"
                   "AFTER 100\r\n");
    LoadLastNames();
    ASSERT_EQ(g_lastNames.GetSize(), 7);
    struct Row {
        const char* name;
        // A name ends at its first blank, so DE LA CRUZ gives "De", and "LA" read as a number
        // gives 0. A blank line still makes an entry, and so does "# word": only a "#" alone ends
        // the list, which keeps AFTER out.
        int weight;
    } const expected[] = {{"Smith", 12}, {"Abcdefghijklmno", 3}, {"O'neil", 7}, {"De", 0}, {"", 0}, {"#", 0}, {"Kelly", 9}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Name(i), expected[i].name) << i;
        EXPECT_EQ(g_lastNames[i]->m_weight, expected[i].weight) << i;
    }
    // A full 15-character name fills its field without a terminator.
    EXPECT_EQ(g_lastNames[1]->m_name[14], 'o');
    EXPECT_EQ(g_lastNameWeightTotal, 12 + 3 + 7 + 9);
}

TEST_F(NameListTest, MissingFileLeavesAnEmptyListAndEmptyNames) {
    WriteWholeFile("names.dat", "SMITH 5\n#\n");
    LoadLastNames();
    LoadFirstNames();  // no fnames.dat
    EXPECT_EQ(g_firstNames.GetSize(), 0);
    EXPECT_EQ(g_firstNameWeightTotal, 0);
    // A list of one weighted name must give it for whatever is drawn, so these picks need no
    // script.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(std::string(PickFirstName()), "");
        EXPECT_EQ(std::string(PickLastName()), "Smith");
    }
}

TEST_F(NameListTest, FileWithoutEndLineEndsAtTheEndOfTheFile) {
    WriteWholeFile("fnames.dat", "JOHN 3\nMIKE 4");
    LoadFirstNames();
    ASSERT_EQ(g_firstNames.GetSize(), 2);
    EXPECT_EQ(g_firstNameWeightTotal, 7);
}

TEST_F(NameListTest, PickWalksTheWeightsAndNeverGivesAWeightOfZero) {
    WriteWholeFile("names.dat", "FIRST 1\nNEVER 0\nLAST 1\n#\n");
    LoadLastNames();
    ASSERT_EQ(g_lastNameWeightTotal, 2);
    // Of the total of 2, a draw of 1 stops at FIRST. A draw of 2 passes NEVER, which adds nothing
    // to the running sum, and stops at LAST.
    ScriptRandomValues({RawFor(2, 1), RawFor(2, 2)});
    EXPECT_EQ(std::string(PickLastName()), "First");
    EXPECT_EQ(std::string(PickLastName()), "Last");
    CrtSrand(5);
    for (int i = 0; i < 200; ++i) EXPECT_NE(std::string(PickLastName()), "Never");
}

TEST_F(NameListTest, AListOfZeroWeightsGivesNoName) {
    WriteWholeFile("names.dat", "ZERO 0\nNULL 0\n#\n");
    LoadLastNames();
    // The lowest, a middle and the highest raw value.
    for (int raw : {0, 16383, 32767}) {
        ScriptRandomValues({raw});
        EXPECT_EQ(std::string(PickLastName()), "") << raw;
    }
}

TEST_F(NameListTest, ShippedListsAreWellFormed) {
    for (const char* file : {"names.dat", "fnames.dat"}) {
        std::string text = ReadWholeFile(std::string(TREBANE_ASSETS) + "/" + file);
        WriteWholeFile(file, text);
    }
    LoadLastNames();
    LoadFirstNames();
    EXPECT_GE(g_lastNames.GetSize(), 200);
    EXPECT_GE(g_firstNames.GetSize(), 150);
    for (CNameEntryArray* list : {&g_lastNames, &g_firstNames})
        for (int i = 0; i < list->GetSize(); ++i) {
            // A misread line would show up here, as it loads with a weight of 0.
            EXPECT_GT((*list)[i]->m_weight, 0);
            EXPECT_NE((*list)[i]->m_name[0], '\0');
        }
}

TEST_F(NameListTest, LeagueBuilderNamesItsPlayersFromTheLists) {
    WriteWholeFile("names.dat", "ZELLER 1\n#\n");
    WriteWholeFile("fnames.dat", "AL 1\n#\n");
    // With one name in each list the outcome does not depend on the draws.
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    ASSERT_TRUE(BuildLeague(plan));
    EXPECT_EQ(g_lastNames.GetSize(), 0);  // freed after the build
    g_leagueFolder = plan.folder;
    for (int id : {1, 50, ReadPlayerCount()}) {
        CPlayer p;
        p.Load(id);
        EXPECT_EQ(std::string(p.FirstName()), "Al") << id;
        EXPECT_EQ(std::string(p.LastName()), "Zeller") << id;
    }
    g_leagueFolder = "";
}

}  // namespace
