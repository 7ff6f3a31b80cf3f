// The all-star teams, and the close of a season: the record book's rate
// records and the recap in the league and team histories.

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "records/RecordBook.h"
#include "records/RecordBookReport.h"
#include "records/RecordBookScreen.h"
#include "season/SeasonEvents.h"
#include "tests/support/CallerSave.h"
#include "tests/seasons/SeasonEventsTestSupport.h"

namespace {

using SeasonCloseTest = SeasonEventsTest;

// One sub-league's team of 25 is checked slot by slot: twelve pitchers by role first, then the
// position players. The candidates are prepared so that a high score alone cannot move a man ahead
// of the pass that takes his position.
TEST_F(SeasonCloseTest, AllStarPassesFillTheirQuotasInOrder) {
    LoadSmallLeague();
    for (int t = 1; t <= 2; ++t) {
        auto team = Team(t);
        team->m_gamesPlayed = 120;
        InCallerSave([&] { team->Save(t); });
    }
    // The best score of all belongs to a catcher; he still waits for pass 4.
    CPlayer* catcher = nullptr;
    // Walks through team 1's position players until one plays position 2. The assertion on the
    // pointer ends the test when the team runs out of men, so the loop cannot go on forever.
    for (int k = 0; !catcher; ++k) {
        CPlayer* p = Member(1, false, k);
        ASSERT_NE(p, nullptr);
        if (p->m_position == 2) catcher = p;
    }
    catcher->m_seasonBatting.m_hits = 150;
    catcher->m_seasonBatting.m_homeRuns = 40;
    catcher->m_seasonBatting.m_rbi = 120;
    catcher->m_seasonBatting.m_average = 0.320;
    catcher->m_seasonBatting.m_sluggingPct = 0.600;
    // Relief innings against 0.33 x 120 = 39.6: 40 qualify, 39 do not.
    CPlayer* reliever = nullptr;
    CPlayer* shortReliever = nullptr;
    // Finds two pitchers of role 2 in one walk: the first match fills reliever, the second fills
    // shortReliever, and that ends the loop. A team with fewer than two of them fails at the
    // assertion.
    for (int k = 0; !shortReliever; ++k) {
        CPlayer* p = Member(2, true, k);
        ASSERT_NE(p, nullptr);
        if (p->m_pitcherRole != 2) continue;
        (reliever ? shortReliever : reliever) = p;
    }
    reliever->m_seasonPitching.m_innings = 40;
    reliever->m_seasonPitching.m_era = 4.0;
    reliever->m_seasonPitching.m_wins = 2;
    reliever->m_seasonPitching.m_losses = 1;
    // The whole line is copied before the innings are lowered, so the two relievers differ in
    // nothing but 40 against 39 innings, and the missing score can come only from the limit.
    shortReliever->m_seasonPitching = reliever->m_seasonPitching;
    shortReliever->m_seasonPitching.m_innings = 39;

    InCallerSave([] { g_league->PrepareAllStarGame(); });

    EXPECT_DOUBLE_EQ(reliever->m_gameScore, 40 + 10 - 5);
    EXPECT_LT(shortReliever->m_gameScore, 0) << "no score: ranked after every scored candidate";
    // The all-star teams are numbered after the regular ones, so the first sub-league's is the
    // team count plus one. Its organisation list holds player ids, with 0 for an empty slot; ids
    // start at 1, hence the minus one when indexing the player list.
    auto stars = Team(g_league->m_teamCount + 1);
    std::vector<CPlayer*> chosen;
    std::set<int> ids;
    for (uint16_t id : stars->m_organization)
        if (id != 0) {
            chosen.push_back(g_allPlayers[id - 1]);
            EXPECT_TRUE(ids.insert(id).second) << "player " << id << " chosen twice";
        }
    // Has to be an assertion: the checks below index as far as slot 12.
    ASSERT_EQ(chosen.size(), 25u);
    // Slots 0 to 4 take role 1, slots 5 to 9 role 2, slots 10 and 11 role 3. That puts the first
    // position player, the catcher, in slot 12 and the scored reliever at the head of the second
    // group, in slot 5.
    const int roles[12] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(chosen[i]->m_pitcherRole, roles[i]) << "slot " << i;
    EXPECT_EQ(chosen[12], catcher) << "the best catcher opens pass 4";
    EXPECT_EQ(std::count_if(chosen.begin(), chosen.end(), [](CPlayer* p) { return p->m_position == 3; }), 2)
        << "passes 5 and 12 take two different first basemen";
    EXPECT_EQ(chosen[5], reliever) << "the scored reliever before the unscored";
    // The lower and the upper bound meet in this small league, so the park can only be 1. With
    // more teams to draw from the two checks would span a range.
    EXPECT_GE(stars->m_homePark, 1);
    EXPECT_LE(stars->m_homePark, 1) << "a park from the first to the last team but one";
    EXPECT_EQ(std::string(stars->m_city), SubLeagueAbbreviation(0) + " Allstars");
    const auto news = LinesFrom("NEWS/lnews.txt", "6  These players were selected for the " + SubLeagueAbbreviation(0) + " TREBANE-Allstar Team :", 27);
    // A heading, 25 players and a closing empty line make 27. The players follow in slot order, so
    // the catcher of slot 12 stands at index 13.
    ASSERT_EQ(news.size(), 27u);
    EXPECT_EQ(news[13], "1     C  " + Name(catcher) + " from " + std::string(GetTeamName(1).c_str()));
    EXPECT_EQ(news[26], "");
}

TEST_F(SeasonCloseTest, RateRecordsTakeTiesForTheAverageButNotForTheEra) {
    LoadSmallLeague();
    CPlayer* batter = Member(1, false);
    CPlayer* shortBatter = Member(1, false, 1);
    CPlayer* pitcher = Member(1, true);
    {
        // The marks are saved without holder names. An entry that later has a name was therefore
        // taken by the update, and one whose name is still empty was left alone.
        CRecordBook book;
        (*book.TeamBlock(1))[REC_BATTING_AVERAGE].m_average = 0.300;
        (*book.TeamBlock(1))[REC_ERA].m_average = 3.00;
        (*book.SubLeagueBlock(0))[REC_BATTING_AVERAGE].m_average = 0.310;
        InCallerSave([&] { book.Save(); });
    }
    // No season behind him: a rookie.
    for (CBattingHistoryRow& row : batter->m_battingHistory) row = CBattingHistoryRow();
    // 3.1 x 162 = 502.2 rounds to 502, and one more makes 503, so he just qualifies. His teammate
    // with 502 would win easily at .400 if the limit were one lower.
    batter->m_seasonBatting.m_atBats = 503;
    batter->m_seasonBatting.m_average = 0.300;
    // 502 at-bats are one short of RoundHalfUp(3.1 x 162) + 1.
    shortBatter->m_seasonBatting.m_atBats = 502;
    shortBatter->m_seasonBatting.m_average = 0.400;
    pitcher->m_seasonPitching.m_innings = 162;
    pitcher->m_seasonPitching.m_era = 3.00;

    InCallerSave([] { g_league->UpdateSeasonRecordBook(); });

    // A new book is loaded from the file, so the checks see what the update saved and not what it
    // held in memory.
    CRecordBook book;
    book.Load();
    const CRecordEntry& average = (*book.TeamBlock(1))[REC_BATTING_AVERAGE];
    EXPECT_EQ(std::string(average.m_holderName), Name(batter));
    EXPECT_EQ(average.m_holderId, batter->m_id);
    EXPECT_EQ(average.m_year, g_league->m_year);
    EXPECT_EQ((*book.SubLeagueBlock(0))[REC_BATTING_AVERAGE].m_average, 0.310) << "the sub-league's stays higher";
    EXPECT_EQ(std::string((*book.TeamBlock(1))[REC_ERA].m_holderName), "") << "an equal ERA takes nothing";
    // A rookie of 503 at-bats sets the rookie record; the empty sub-league
    // entry follows his team's.
    EXPECT_EQ((*book.TeamBlock(1))[REC_ROOKIE_AVERAGE].m_holderId, batter->m_id);
    EXPECT_EQ((*book.SubLeagueBlock(0))[REC_ROOKIE_AVERAGE].m_holderId, batter->m_id);
}

// The end of the day of the regular season's last games: the postseason
// starts, and the book holds the season's average and ERA long before the
// move to the next season.
TEST_F(SeasonCloseTest, TheSeasonsRateRecordsAreInTheBookWhenItsLastGamesAreOver) {
    // Builds the evening after the last games by hand: day 200 has its games marked as played, the
    // standings agree with them, and a single playoff round is set up. AdvanceDay then has to move
    // into the postseason and, on the way, put the rates into the book.
    LoadSmallLeague();
    g_league->m_seriesLength[0] = 7;
    g_league->m_playoffRoundCount = 1;
    g_league->m_currentDay = 200;
    CScheduleDay day;
    day.Load(200);
    // Pairs neighbouring teams, 1 with 2 in slot 0, 3 with 4 in slot 1, so each team has one game
    // that day. The ids come from the league's own counter, which moves on with each game and
    // keeps them distinct.
    for (int t = 1, slot = 0; t < g_league->m_teamCount; t += 2, ++slot) {
        CScheduledGame& game = day.m_games[slot];
        game.m_gameId = g_league->m_nextGameId++;
        game.m_visitorTeam = static_cast<uint8_t>(t);
        game.m_homeTeam = static_cast<uint8_t>(t + 1);
        game.m_played = 1;
    }
    InCallerSave([&] { day.Save(200); });
    // One game each, no tie for a division's lead.
    for (int t = 1; t <= g_league->m_teamCount; ++t) {
        auto team = Team(t);
        // Odd teams stand at 1-0 and even ones at 0-1, as if the visitors had won their games of
        // day 200.
        team->m_wins = t % 2;
        team->m_losses = 1 - t % 2;
        team->m_gamesPlayed = 1;
        InCallerSave([&] { team->Save(t); });
    }
    CPlayer* batter = Member(1, false);
    CPlayer* pitcher = Member(1, true);
    batter->m_seasonBatting.m_atBats = 600;
    batter->m_seasonBatting.m_hits = 210;
    batter->m_seasonBatting.m_average = 0.350;
    pitcher->m_seasonPitching.m_innings = 200;
    pitcher->m_seasonPitching.m_era = 2.10;

    InCallerSave([] { g_league->AdvanceDay(); });

    // Without the step into the postseason the record checks below would prove nothing, so the
    // test stops here. The season itself is not over yet: the rates must be in the book while the
    // playoffs are still to be played.
    ASSERT_EQ(g_league->m_inPostseason, 1) << "the regular season is over";
    EXPECT_EQ(g_league->m_seasonOver, 0);
    CRecordBook book;
    book.Load();
    // The cases hold references into the loaded book, so the book has to outlive them. An average
    // and an ERA are each looked up twice, in the team's block and in the sub-league's, and must
    // name the same holder in both.
    struct Case {
        const char* record;
        const CRecordEntry& entry;
        const CPlayer* holder;
        double value;
    } const cases[] = {
        {"the team's average", (*book.TeamBlock(1))[REC_BATTING_AVERAGE], batter, 0.350},
        {"the sub-league's average", (*book.SubLeagueBlock(0))[REC_BATTING_AVERAGE], batter, 0.350},
        {"the team's ERA", (*book.TeamBlock(1))[REC_ERA], pitcher, 2.10},
        {"the sub-league's ERA", (*book.SubLeagueBlock(0))[REC_ERA], pitcher, 2.10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.entry.m_holderId, c.holder->m_id) << c.record;
        EXPECT_EQ(std::string(c.entry.m_holderName), Name(c.holder)) << c.record;
        EXPECT_DOUBLE_EQ(c.entry.m_average, c.value) << c.record;
        EXPECT_EQ(c.entry.m_year, g_league->m_year) << c.record;
    }
}

// Runs the recap for a league of two sub-leagues and for one with a single sub-league. The playoff
// section belongs to the first alone; the standings, the top five lists and the teams' final
// records must come in both.
TEST_F(SeasonCloseTest, RecapWritesStandingsPlayoffsAndTheTeamsFinalRecords) {
    struct Case {
        int subLeagues;
        bool playoffs;
    } const cases[] = {{2, true}, {1, false}};
    for (const Case& c : cases) {
        CLeaguePlan plan = CBuiltLeague::SmallPlan();
        plan.subLeagueCount = c.subLeagues;
        LoadLeague(plan);
        // The first division's leader and its second, 3 games behind.
        const CSubLeague& sub = g_league->m_subLeagues[0];
        const int leader = sub.m_divisionTeams[0][0];
        const int second = sub.m_divisionTeams[0][1];
        struct Line {
            int team, wins, losses, position;
            // The figures agree with each other over 162 games: 83 / 162 = .512, 80 / 162 = .494,
            // and the gap is ((83 - 80) + (82 - 79)) / 2 = 3 games.
            double pct, behind;
        } const lines[] = {{leader, 83, 79, 1, 0.512, 0}, {second, 80, 82, 2, 0.494, 3}};
        for (const Line& l : lines) {
            auto team = Team(l.team);
            team->m_wins = static_cast<uint8_t>(l.wins);
            team->m_losses = static_cast<uint8_t>(l.losses);
            team->m_winPct = l.pct;
            team->m_gamesBehind = l.behind;
            team->m_divisionPosition = static_cast<uint8_t>(l.position);
            team->m_battingTotals.m_average = 0.265;
            team->m_era = 4.12;
            InCallerSave([&] { team->Save(l.team); });
        }
        InCallerSave([] { g_league->WriteSeasonRecap(); });

        const auto history = Lines("NEWS/lhistory.txt");
        EXPECT_EQ(std::count(history.begin(), history.end(), "6  Playoffs :"), c.playoffs ? 1 : 0);
        int standings = 0;
        for (const std::string& line : history)
            if (line.rfind("6  ", 0) == 0 && line.find(" Standings :") != std::string::npos) ++standings;
        EXPECT_EQ(standings, c.subLeagues);
        std::string city = GetTeamName(second).c_str();
        // Pads the name to the 20 columns of the standings table. The maximum keeps a longer name
        // whole, where a plain resize to 20 would cut it and the row would not be found.
        city.resize(std::max<size_t>(city.size(), 20), ' ');
        EXPECT_EQ(std::count(history.begin(), history.end(), "3   " + city + " 80  82 .494     3  .265  4.12 "), 1);
        for (const char* heading : {"6  TOP 5 in BATTING AVG :", "6  TOP 5 in SAVES :"})
            EXPECT_EQ(std::count(history.begin(), history.end(), heading), 1);
        EXPECT_EQ(history.back(), "");
        // The recap ends by opening the next year's section, so the last two lines are that
        // heading and an empty line. Whatever is appended later comes under the coming year.
        EXPECT_EQ(history[history.size() - 2], "6 " + std::to_string(g_league->m_year + 1) + " RECAP :");

        const auto ofSecond = LinesFrom(("NEWS/this" + std::to_string(second) + ".txt").c_str(), "6  Final Record : ", 2);
        ASSERT_EQ(ofSecond.size(), 2u);
        // The team's own line writes the gap as 3.0, while the league's table above shows a bare
        // 3. The leader's line further down ends after his position, with no gap at all.
        EXPECT_EQ(ofSecond[1], "1       Wins : 80, Losses : 82, Pct. : .494, Position in Division : 2, 3.0 games behind leader.");
        const auto ofLeader = LinesFrom(("NEWS/this" + std::to_string(leader) + ".txt").c_str(), "6  Final Record : ", 2);
        ASSERT_EQ(ofLeader.size(), 2u);
        EXPECT_EQ(ofLeader[1], "1       Wins : 83, Losses : 79, Pct. : .512, Position in Division : 1.");
        // The league of this case has to go before the next plan is loaded. Pointers and
        // references into it, such as the sub-league taken above, must not be used past this
        // point.
        m_league.reset();
    }
}

}  // namespace

// During the regular season the book on record keeps finished seasons' rates
// only, but what it shows (the screen and its report, which share the
// marks) holds the season's men once they pass the line of the season played
// so far: 3.1 at-bats and an inning a game of their team's. With 40 of 162
// games played the lines are 124 at-bats and 40 innings. Nothing is shown
// before a team has played, and nothing of it is stored.
TEST_F(SeasonCloseTest, TheRateRecordsTheSeasonHasSetAreShownOnceItsShareOfTheLineIsMet) {
    // The players' numbers are set once and stay the same in both phases; just the games played
    // change, from 0 to 40. What is shown therefore turns on the games alone, and the file is
    // compared byte for byte after each phase.
    LoadSmallLeague();
    g_league->m_gamesPerSeason = 162;
    {
        CRecordBook book;
        auto old = [](CRecordEntry& e, double value, const char* holder) {
            e.m_average = value;
            CopyToField(holder, e.m_holderName, sizeof e.m_holderName);
            CopyToField("Old Town", e.m_teamName, sizeof e.m_teamName);
            e.m_year = 1990;
        };
        old((*book.TeamBlock(1))[REC_BATTING_AVERAGE], .350, "Team Hitter");
        old((*book.SubLeagueBlock(0))[REC_BATTING_AVERAGE], .360, "League Hitter");
        old((*book.TeamBlock(1))[REC_ERA], 2.50, "Team Arm");
        old((*book.SubLeagueBlock(0))[REC_ERA], 2.40, "League Arm");
        InCallerSave([&] { book.Save(); });
    }
    auto storedBytes = [this] {
        std::ifstream in(m_league->PathOf("records.dat"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string stored = storedBytes();
    CPlayer* batter = Member(1, false);
    CPlayer* shortBatter = Member(1, false, 1);
    CPlayer* pitcher = Member(1, true);
    CPlayer* shortPitcher = Member(1, true, 1);
    // 3.1 x 40 = 124 at-bats have to be passed, so 125 is shown and 124 is not. The innings need
    // only be reached: 40 count, 39 do not. The two men who fall short have the better rates, .450
    // and 0.50, and would displace the others if either limit slipped by one.
    batter->m_seasonBatting.m_atBats = 125;
    batter->m_seasonBatting.m_average = .384;
    shortBatter->m_seasonBatting.m_atBats = 124;
    shortBatter->m_seasonBatting.m_average = .450;
    pitcher->m_seasonPitching.m_innings = 40;
    pitcher->m_seasonPitching.m_era = 1.90;
    shortPitcher->m_seasonPitching.m_innings = 39;
    shortPitcher->m_seasonPitching.m_era = 0.50;
    const std::string year = std::to_string(g_league->m_year), city = TeamCity(*Team(1)).c_str();
    // The games are written to the team files, because the share of the season played is taken
    // from the teams and not from the players' own lines.
    auto setGames = [](int games) {
        for (int t = 1; t <= g_league->m_teamCount; ++t) {
            auto team = Team(t);
            team->m_gamesPlayed = static_cast<uint8_t>(games);
            InCallerSave([&] { team->Save(t); });
        }
    };
    // The report's lines of the batting average and the ERA, the first
    // sub-league's block first and team 1's after it.
    auto reported = [&] {
        InCallerSave([] { WriteRecordBookReport(); });
        std::ifstream in(std::string(m_league->ProgramFolder()) + "/report.txt");
        std::vector<std::string> lines;
        // Keeps the lines that begin with one of the two labels, in the order of the report. Their
        // positions are what later tells a sub-league's mark from a team's, as the lines
        // themselves do not say it.
        for (std::string line; std::getline(in, line);)
            if (line.rfind("3   Batting Average : ", 0) == 0 || line.rfind("3   ERA             : ", 0) == 0)
                lines.push_back(line);
        return lines;
    };
    struct Phase {
        const char* name;
        int games;
        std::vector<std::string> lines;  // sub-league average and ERA, team 1's average and ERA
    } const phases[] = {
        {"before the first game: the book as stored",
         0,
         {"3   Batting Average : .360, League Hitter (1990, Old Town)", "3   ERA             : 2.40, League Arm (1990, Old Town)",
          "3   Batting Average : .350, Team Hitter (1990, Old Town)", "3   ERA             : 2.50, Team Arm (1990, Old Town)"}},
        {"40 games in: the season's men past the line",
         40,
         {"3   Batting Average : .384, " + Name(batter) + " (" + year + ", " + city + ")",
          "3   ERA             : 1.90, " + Name(pitcher) + " (" + year + ", " + city + ")",
          "3   Batting Average : .384, " + Name(batter) + " (" + year + ", " + city + ")",
          "3   ERA             : 1.90, " + Name(pitcher) + " (" + year + ", " + city + ")"}},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        setGames(phase.games);
        const std::vector<std::string> lines = reported();
        ASSERT_GE(lines.size(), 6u) << "two sub-leagues' lines, then team 1's";
        // Indexes 0 and 1 are the first sub-league's average and ERA, 2 and 3 the second's, which
        // are skipped, and 4 and 5 are team 1's.
        const std::vector<std::string> shown = {lines[0], lines[1], lines[4], lines[5]};
        EXPECT_EQ(shown, phase.lines);
        // The screen reads and shows the same book, and leaves it as stored.
        InCallerSave([] { delete new CRecordBookScreen; });
        // Checked after both the report and the screen have run, so a save by either of them would
        // show up here, even in the phase where the season's men are on display.
        EXPECT_EQ(storedBytes(), stored);
    }
}
