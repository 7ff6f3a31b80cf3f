/*
 * Checks single leader lines as text, then the leaders file in two special situations: when it
 * cannot be opened, and when a page covers periods of the season. The line tests fill a bare
 * CPlayer, look a list up on its page and compare the built line by its characters or its column
 * positions. The file tests put a LeadersLeague in place before the writer-only screen, set group,
 * page and list, call WriteLeadersFile and then look at the file, the text pane or m_split.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "leaders/LeaderLists.h"
#include "leaders/LeagueLeadersScreen.h"
#include "tests/leaders/LeadersTestSupport.h"

namespace {

// The values start at column valuesFrom, counted from 0. Note that resize also cuts: a lead longer
// than valuesFrom would lose its end, so this form suits only names that fit before the values.
std::string Row(std::string lead, size_t valuesFrom, const std::string& values) {
    lead.resize(valuesFrom, ' ');
    return lead + values;
}

// The names are copied without their end marks, and the zeroed rest of each array ends them, so a
// name must be shorter than its array. The abbreviation is five bytes, blank-padded and without an
// end mark; a shorter literal would be read past its end.
CPlayer* Named(CPlayer* p, const char* first, const char* last, const char* abbreviation) {
    std::memset(p->m_firstName, 0, sizeof p->m_firstName);
    std::memset(p->m_lastName, 0, sizeof p->m_lastName);
    std::memcpy(p->m_firstName, first, std::strlen(first));
    std::memcpy(p->m_lastName, last, std::strlen(last));
    std::memcpy(p->m_teamAbbreviation, abbreviation, 5);
    return p;
}

TEST(LeaderLine, RankFieldAndNumberForms) {
    CPlayer p;
    Named(&p, "Jo", "Ray", "AB   ");
    p.m_seasonPitching.m_era = 0.5;
    p.m_seasonPitching.m_saves = 4;
    p.m_seasonPitching.m_saveOpportunities = 4;
    // A save percentage is held as a fraction and printed times 100: 1.0 here becomes 100.0 in the
    // expected lines.
    p.m_seasonPitching.m_savePct = 1.0;
    p.m_seasonPitching.m_walks = 3;
    p.m_seasonPitching.m_walksPer9 = 0.8;
    p.m_seasonPitching.m_innings = 7;
    p.m_seasonPitching.m_thirds = 2;
    p.m_seasonPitching.m_averageAgainst = 0.25;
    // This one is held in percent already, so 100.0 prints as 100.00 without scaling.
    p.m_seasonBatting.m_stolenBasePct = 100.0;
    struct Case {
        const CLeaderPage* page;
        int list, rank;
        std::string expected;
    } cases[] = {
        // Ranks of one, two and three digits fill the 8-character field.
        {&PitchingOverall2Lists(), 8, 7, Row("3  7.   J. Ray AB ", 30, "100.0   0   4  4  0.50 \n")},
        {&PitchingOverall2Lists(), 8, 10, Row("3  10.  J. Ray AB ", 30, "100.0   0   4  4  0.50 \n")},
        {&PitchingOverall2Lists(), 8, 100, Row("3  100. J. Ray AB ", 30, "100.0   0   4  4  0.50 \n")},
        // Walks per nine below one keep no digit before the point; IP in two parts.
        {&PitchingOverallLists(), 10, 1, Row("3  1.   J. Ray AB ", 28, "  3   0   7.2    .8 \n")},
        {&PitchingOverallLists(), 7, 1, Row("3  1.   J. Ray AB ", 28, "  0   7.2  .250 \n")},
        {&BattingOverallLists(), 19, 1, Row("3  1.   J. Ray AB ", 29, "100.00   0   0 \n")},
    };
    for (const Case& c : cases) {
        const CLeaderList* list = FindLeaderList(*c.page, c.list);
        // A null list would be dereferenced on the next line, so the test has to stop here.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(std::string(LeaderPlayerLine(*list, p, c.rank)), c.expected) << c.list << " " << c.rank;
    }
    // Pages without a list of that number.
    EXPECT_EQ(FindLeaderList(PitchingOverall3Lists(), 9), nullptr);
    EXPECT_EQ(FindLeaderList(BattingSplitLists(), 10), nullptr);
    EXPECT_EQ(FindLeaderList(BattingStreakLists(), 12), nullptr);
}

TEST(LeaderLine, EveryHeaderLabelEndsOverItsValues) {
    // With a short name every value column ends under the last letter of its
    // label, except where the layout says otherwise.
    CPlayer p;
    // The name must stay short, because a long one pushes the values to the right and every
    // comparison below would fail.
    Named(&p, "A", "B", "CDE  ");
    const CLeaderPage* pages[] = {&BattingOverallLists(), &BattingOverall2Lists(), &BattingSplitLists(), &PitchingOverallLists(),
                                  &PitchingOverall2Lists(), &PitchingOverall3Lists(), &PitchingHandLists(),
                                  &PitchingPeriodLists(), &PitchingStreakLists(), &FieldingLists()};
    for (const CLeaderPage* page : pages) {
        for (const CLeaderList& list : *page) {
            const std::string line = std::string(LeaderPlayerLine(list, p, 1));
            const std::string header = std::string(list.header);
            const size_t lastLabel = header.size() - 1;
            // A line ends in a value, a blank and the line end. The batting average line is 64
            // characters long with its line end, so its last value stands at 61, the same place as
            // the K that closes its 62-character header.
            const size_t lastValue = line.size() - 3;  // before the closing blank and the line end
            const bool labelsRight = (page == &PitchingOverall2Lists() && (list.number == 9 || list.number == 10)) ||
                                     (page == &BattingStreakLists() && (list.number == 4 || list.number == 5));
            // And where the values stand one place right of their labels.
            const bool valuesRight = (page == &FieldingLists() && list.number <= 1) ||
                                     (page == &PitchingStreakLists() && list.number == 12);
            if (labelsRight) EXPECT_GT(lastLabel, lastValue) << std::string(list.title);
            else if (valuesRight) EXPECT_EQ(lastLabel + 1, lastValue) << std::string(list.title);
            else EXPECT_EQ(lastLabel, lastValue) << std::string(list.title);
        }
    }
}

// The leaders file, which lies in the program folder, cannot be written (a
// folder of its name): nothing is written, the pane stays empty, and the
// league's NEWS folder, gone as well, is not made again.
TEST(LeadersFileFailure, AnUnwritableLeadersFileWritesNothingAndLeavesThePaneEmpty) {
    LeadersLeague league;
    std::filesystem::remove_all(league.m_built.PathOf("NEWS"));
    std::filesystem::create_directory(league.m_built.ProgramFolder() + "/ll.txt");
    CLeagueLeadersScreen screen{CLeagueLeadersScreen::WriterOnly{}};
    // Pairs of group and page: group 0 is batting, 1 pitching and 2 fielding. Pages with one
    // section and pages with several are both tried.
    const int groups[][2] = {{0, 0}, {0, 3}, {0, 7}, {1, 0}, {1, 3}, {1, 4}, {1, 6}, {2, 0}};
    for (const auto& g : groups) {
        screen.m_group = g[0];
        screen.m_page = g[1];
        screen.m_position = g[0] == 2 ? 1 : 0;
        screen.WriteLeadersFile();
        // Checked after each call, so that a failure names the page that put lines into the pane.
        EXPECT_EQ(screen.m_textPane->LineCount(), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(league.m_built.PathOf("NEWS")));
}

TEST(LeadersFilePitching, PeriodPageWritesAsManySplitsAsTheMonthGives) {
    LeadersLeague league;
    CLeagueLeadersScreen screen{CLeagueLeadersScreen::WriterOnly{}};
    screen.m_group = 1;
    screen.m_page = 4;
    screen.m_list = 6;
    struct Case {
        int month, splits;
        const char* last;
    } cases[] = {{3, 2, " Last Week "}, {4, 3, " March/April "}, {8, 7, " August "}, {10, 8, " September/October "}, {12, 8, " September/October "}};
    // The expected counts follow the month minus 1, held at 8: August gives 8 - 1 = 7, while
    // October would give 9 and December 11, and both stay at 8.
    for (const Case& c : cases) {
        g_league->m_month = static_cast<int16_t>(c.month);
        screen.WriteLeadersFile();
        const std::string file = league.LeadersFile();
        int rules = 0;
        // A rule stands between two splits and not after the last one, so n splits show n - 1 of
        // these characters.
        for (char ch : file) rules += ch == '~';
        EXPECT_EQ(rules, c.splits - 1) << c.month;
        EXPECT_NE(file.find(std::string("6 Combined League Leaders ") + c.last + " Innings Pitched:"), std::string::npos) << c.month;
        // The writer steps m_split itself and leaves it on the last split written, counted from 0.
        EXPECT_EQ(screen.m_split, c.splits - 1);
    }
    // Home and road: the games basis is the team's home or road games.
    league.SetTeam(1, "RIV", 30, 12, 18);
    league.SetTeam(2, "BO", 30, 15, 15);
    league.SetTeam(3, "CAP", 30, 15, 15);
    league.SetTeam(4, "DUN", 30, 15, 15);
    CPlayer* p = league.Player(1, 0, "Ron", "Road");
    p->m_pitchingSplits[11].m_innings = 12;
    p->m_pitchingSplits[12].m_innings = 17;
    p->m_pitchingSplits[11].m_era = 2.0;
    p->m_pitchingSplits[12].m_era = 3.0;
    p->m_isPitcher = 1;
    screen.m_page = 5;
    screen.m_list = 0;
    screen.WriteLeadersFile();
    const auto lines = league.Lines();
    // The home section has three heading lines and one player, then comes the rule, then the road
    // section with its three heading lines and nobody ranked.
    ASSERT_EQ(lines.size(), 4u + 1u + 3u);
    EXPECT_EQ(lines[0], "6 Combined League Leaders  at Home Earned Run Average :");
    EXPECT_EQ(lines[3].substr(0, 20), "3  1.   R. Road RIV ");
    EXPECT_EQ(lines[5], "6 Combined League Leaders  on the Road Earned Run Average :");
}

}  // namespace
