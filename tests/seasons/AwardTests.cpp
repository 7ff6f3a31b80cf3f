// The awards of the week, the month and the year: their scores, their pairs
// and their lines in the league news, history and team news.

#include <cstring>

#include "season/SeasonEvents.h"
#include "tests/support/CallerSave.h"
#include "tests/seasons/SeasonEventsTestSupport.h"
#include "ui/helpers/NameTables.h"

namespace {

using AwardTest = SeasonEventsTest;

// Both men belong to the first sub-league, which names one player a week, so their scores compete
// directly: the pitcher's 56 beats the batter's 43.68, and the batter gets no award. Members of
// different sub-leagues would not meet, and the test would no longer show that the two kinds of
// score are comparable.
TEST_F(AwardTest, PlayerOfTheWeekPutsPitchersAndBattersOnOneScale) {
    LoadSmallLeague();
    CPlayer* pitcher = Member(1, true);
    CPlayer* batter = Member(2, false);
    ASSERT_TRUE(pitcher && batter);
    CPitchingLine& pit = pitcher->m_pitchingSplits[CPlayer::SPLIT_LAST_WEEK];
    pit.m_gamesStarted = 2;
    pit.m_wins = 2;
    pit.m_shutouts = 1;
    pit.m_earnedRuns = 3;
    // 16 innings and one third, written 16.1 in the news. The ERA two lines down is set by hand
    // but agrees with the rest of the line: 3 earned runs x 9 / 16.33 = 1.65.
    pit.m_innings = 16;
    pit.m_thirds = 1;
    pit.m_era = 1.65;
    pit.m_strikeouts = 12;
    CBattingLine& bat = batter->m_battingSplits[CPlayer::SPLIT_LAST_WEEK];
    bat.m_atBats = 16;
    bat.m_hits = 8;
    bat.m_homeRuns = 2;
    bat.m_rbi = 6;
    bat.m_average = 0.5;
    bat.m_sluggingPct = 0.9;

    InCallerSave([] { g_league->SelectPlayersOfTheWeek(); });

    EXPECT_DOUBLE_EQ(pitcher->m_gameScore, 56);
    EXPECT_NEAR(batter->m_gameScore, 43.68, 1e-9);
    EXPECT_EQ(pitcher->m_weekAwardsPitching, 1);
    EXPECT_EQ(batter->m_weekAwardsBatting, 0);
    const std::string heading = "6 " + SubLeagueName(0) + "-Player of the Week : ";
    const std::vector<std::string> expected = {
        heading,
        "1    P  " + Name(pitcher) + " (" + Abbreviation(1) + ") !!",
        "1    He won 2 games, with one shutout, pitched 16.1 innings",
        "1    with an ERA of 1.65, fanning 12.",
        " ",
    };
    EXPECT_EQ(LinesFrom("NEWS/lnews.txt", heading, 5), expected);
    // Nobody of the other sub-league was eligible: no second heading.
    EXPECT_TRUE(LinesFrom("NEWS/lnews.txt", "6 " + SubLeagueName(1) + "-Player of the Week : ", 1).empty());

    // The winner's team kept its news day: a later line of the same day
    // comes without a second day heading.
    auto team = Team(1);
    // The team is read back after the selection, so this append works on the news state the award
    // saved. Without that state the file would get a second heading for the same day, and the
    // count below would come to 2.
    InCallerSave([&] { team->AppendNews("1    later that day"); });
    int headings = 0;
    for (const std::string& line : Lines("NEWS/tnews1.txt"))
        if (line.rfind("6 ", 0) == 0 && line.find(" :") != std::string::npos) ++headings;
    EXPECT_EQ(headings, 1);
}

TEST_F(AwardTest, WeeklyBatterLinesWithAndWithoutAHomeRun) {
    struct Case {
        int homeRuns;
        const char* line;
    } const cases[] = {{0, "1    He batted .438 in 16 AB,  with 5 RBI."}, {2, "1    He batted .438 in 16 AB, with 2 HR and 5 RBI."}};
    // A fresh league for each case keeps the award counter and the news file from carrying over:
    // the counter is expected to be 1 both times, and the heading searched for must belong to this
    // case. In both cases 7 hits in 16 at-bats give .4375, printed as .438. The line without a
    // home run has two blanks after the comma, and the comparison is exact.
    for (const Case& c : cases) {
        LoadSmallLeague();
        CPlayer* batter = Member(3, false);
        CBattingLine& bat = batter->m_battingSplits[CPlayer::SPLIT_LAST_WEEK];
        bat.m_atBats = 16;
        bat.m_hits = 7;
        bat.m_homeRuns = static_cast<uint8_t>(c.homeRuns);
        bat.m_rbi = 5;
        bat.m_average = 0.4375;
        bat.m_sluggingPct = 0.6;
        InCallerSave([] { g_league->SelectPlayersOfTheWeek(); });
        const std::string heading = "6 " + SubLeagueName(1) + "-Player of the Week : ";
        const auto lines = LinesFrom("NEWS/lnews.txt", heading, 3);
        // The heading, the winner's name and his batting line. The assertion has to stop the test
        // here, because the next check indexes the third line.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], c.line);
        EXPECT_EQ(batter->m_weekAwardsBatting, 1);
        m_league.reset();
    }
}

// The selection runs twice on the same league. The first run has a pitcher worth an award but a
// batter with an empty May, and must leave counters and news untouched; the second, once the
// batter has his numbers, gives both awards. Since the first run writes nothing, the counts of 1
// further down come from the second alone.
TEST_F(AwardTest, MonthlyAwardsComeAsAPairWithAZeroEraScoredAsOneTenth) {
    LoadSmallLeague();
    g_league->m_month = 6;  // entering June judges May
    CPlayer* pitcher = Member(1, true);
    CPlayer* batter = Member(2, false);
    CPitchingLine& pit = pitcher->m_pitchingSplits[CPlayer::SPLIT_MAY];
    pit.m_gamesStarted = 3;
    pit.m_wins = 3;
    pit.m_shutouts = 1;
    pit.m_era = 0;
    CBattingLine& bat = batter->m_battingSplits[CPlayer::SPLIT_MAY];

    // No eligible batter: neither award.
    InCallerSave([] { g_league->SelectPlayersOfTheMonth(); });
    EXPECT_EQ(pitcher->m_pitcherOfMonthAwards, 0);
    EXPECT_TRUE(Lines("NEWS/lnews.txt").empty());

    bat.m_plateAppearances = 65;
    bat.m_atBats = 60;
    bat.m_hits = 20;
    bat.m_homeRuns = 4;
    bat.m_rbi = 15;
    bat.m_average = 0.333;
    bat.m_sluggingPct = 0.6;
    InCallerSave([] { g_league->SelectPlayersOfTheMonth(); });
    EXPECT_DOUBLE_EQ(pitcher->m_gameScore, 1600 + 60 + 5);
    // The one tenth stands in for the ERA in the score only; the pitcher's own split must still
    // read 0 after the selection.
    EXPECT_EQ(pitcher->m_pitchingSplits[CPlayer::SPLIT_MAY].m_era, 0);
    EXPECT_EQ(pitcher->m_pitcherOfMonthAwards, 1);
    EXPECT_EQ(batter->m_batterOfMonthAwards, 1);
    const std::string sl = SubLeagueName(0);
    // The pair is one block of seven lines: heading, name and record of the pitcher, the same
    // three for the batter, then an empty line that closes it. The indexes below rely on this
    // order.
    const auto lines = LinesFrom("NEWS/lnews.txt", "6 " + sl + "-Pitcher of the Month : ", 7);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "1    " + Name(pitcher) + " (" + Abbreviation(1) + ") !!");
    // Only the two ends of this line are compared, its first 47 and its last 16 characters. A
    // change to the wording at either end has to change these lengths too.
    EXPECT_EQ(lines[2].substr(0, 47), "1    He had a record of 3-0 in 3 games started,");
    EXPECT_EQ(lines[2].substr(lines[2].size() - 16), " and 1 shutouts.");
    EXPECT_EQ(lines[3], "6 " + sl + "-Batter of the Month : ");
    EXPECT_EQ(lines[5], "1    He batted .333 in 60 AB, with 4 homers and 15 RBI.");
    EXPECT_EQ(lines[6], "");
    const auto team = LinesFrom("NEWS/tnews2.txt", "1    " + Name(batter) + " was named " + sl + "-Batter of the Month !!", 2);
    EXPECT_EQ(team.size(), 2u);
}

TEST_F(AwardTest, PlayersOfTheYearByTheirScoresWithTheHistoryAndTheCareerMark) {
    LoadSmallLeague();
    // The season's games go into the team files before the selection, because the plate
    // appearances a batter needs follow from them: 3.1 x 162 = 502.2, rounded to 502, plus one
    // makes 503, exactly what the winner has.
    for (int t = 1; t <= 2; ++t) {
        auto team = Team(t);
        team->m_gamesPlayed = 162;
        InCallerSave([&] { team->Save(t); });
    }
    CPlayer* pitcher = Member(1, true);
    CPlayer* batter = Member(2, false);
    CPlayer* shortOfPlay = Member(2, false, 1);
    CSeasonPitching& pit = pitcher->m_seasonPitching;
    pit.m_gamesStarted = 21;
    pit.m_wins = 20;
    pit.m_losses = 8;
    pit.m_era = 3.0;
    pit.m_shutouts = 1;
    pit.m_innings = 200;
    pit.m_thirds = 2;
    pit.m_strikeouts = 180;
    pit.m_walks = 60;
    CSeasonBatting& bat = batter->m_seasonBatting;
    bat.m_plateAppearances = 503;
    bat.m_atBats = 450;
    bat.m_hits = 180;
    bat.m_homeRuns = 30;
    bat.m_rbi = 100;
    // Set by hand and not in step with the hits: 180 in 450 at-bats would be .400. The history
    // line expected below says .300, so it prints this field and does not work out the average
    // anew.
    bat.m_average = 0.3;
    bat.m_sluggingPct = 0.5;
    // 502 plate appearances after 162 games are one short, whatever he hit.
    shortOfPlay->m_seasonBatting = bat;
    shortOfPlay->m_seasonBatting.m_plateAppearances = 502;
    shortOfPlay->m_seasonBatting.m_hits = 250;

    InCallerSave([] { g_league->SelectPlayersOfTheYear(); });

    // 4 / 3 x 90 = 120, and 120 + 260 - 8 = 372. The 3 is his ERA and the 8 his losses.
    EXPECT_DOUBLE_EQ(pitcher->m_gameScore, 4.0 / 3.0 * 90 + 260 - 8);
    EXPECT_NEAR(batter->m_gameScore, 224, 1e-9);
    EXPECT_EQ(pitcher->m_yearAwards, 1);
    EXPECT_EQ(batter->m_yearAwards, 1);
    EXPECT_EQ(shortOfPlay->m_yearAwards, 0);
    // The mark goes in the row this season will fill, after his past seasons.
    EXPECT_EQ(pitcher->CurrentPitchingHistoryRow().m_wonYearAward, 1);
    EXPECT_EQ(batter->CurrentBattingHistoryRow().m_wonYearAward, 1);

    const std::string sl = SubLeagueName(0);
    const std::string record = "1    He had a record of 20-8 with an ERA of 3.00 and 1 shutouts.";
    const std::string starts = "1    In 21 games started, he pitched 200.2 innings, fanning 180 and walking 60 batters.";
    const std::vector<std::string> history = {
        " ",
        "6 " + sl + " Ace of the Year : ",
        "1    " + Name(pitcher) + " (" + Abbreviation(1) + ") !!",
        record,
        starts,
        "6 " + sl + " Slugger of the Year : ",
        "1    " + Name(batter) + " (" + Abbreviation(2) + ") !!",
        "1    He batted .300 in 450 AB, with 30 homers and 100 RBI.",
        "",
    };
    // The whole file is compared, so a stray line, a missing blank or the slugger placed before
    // the ace fails here. The block opens with a line of one blank and closes with an empty one;
    // the two are not interchangeable.
    EXPECT_EQ(Lines("NEWS/lhistory.txt"), history);
    // The record line reaches the league only; the starts line the team too.
    const auto team = Lines("NEWS/tnews1.txt");
    EXPECT_EQ(std::count(team.begin(), team.end(), record), 0);
    EXPECT_EQ(std::count(team.begin(), team.end(), starts), 1);
    EXPECT_EQ(std::count(team.begin(), team.end(), "1    " + Name(pitcher) + " was named " + sl + "-Pitcher of the year !"), 1);
}

}  // namespace
