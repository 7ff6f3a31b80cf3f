// The pieces of the move to the next year: the day of a birthday, the hall
// of fame rules, the season reset with its renumbering and re-pairing, and
// the contracts at a season's end.

#include <algorithm>
#include <cstdio>
#include <set>

#include "draft/DraftState.h"
#include "season/SeasonEvents.h"
#include "season/SeasonReset.h"
#include "tests/support/CallerSave.h"
#include "tests/seasons/SeasonEventsTestSupport.h"

namespace {

using RolloverTest = SeasonEventsTest;

TEST(Birthday, DayOfTheYearWithoutLeapDays) {
    struct Case {
        int day, month, expected;
    } const cases[] = {{1, 1, 1}, {31, 1, 31}, {1, 2, 32}, {28, 2, 59}, {29, 2, 0}, {1, 3, 60},
                       {31, 12, 365}, {0, 5, 0}, {1, 13, 0}, {31, 4, 0}};
    for (const Case& c : cases) EXPECT_EQ(BirthdayDayOfYear(c.day, c.month), c.expected) << c.day << "/" << c.month;
}

TEST_F(RolloverTest, HallOfFameRulesCountTheHistoryRowsOnly) {
    LoadSmallLeague();
    int* rules = g_league->m_hallOfFameRules;  // hits, homers, hits with average, wins, saves, wins with ERA
    rules[0] = 3000, rules[1] = 500, rules[2] = 2500, rules[3] = 300, rules[4] = 300, rules[5] = 200;
    g_league->m_hallOfFameMinAverage = 0.300;
    g_league->m_hallOfFameMaxEra = 3.00;
    CPlayer batter;
    batter.m_isPitcher = 0;
    batter.m_battingHistory[0].m_year = 1990;
    batter.m_battingHistory[0].m_hits = 2500;
    batter.m_battingHistory[0].m_atBats = 8400;  // .2976
    batter.m_seasonBatting.m_hits = 600;         // this season does not count
    EXPECT_FALSE(IsHallOfFamer(batter));
    batter.m_battingHistory[0].m_atBats = 8300;  // .3012
    EXPECT_TRUE(IsHallOfFamer(batter));
    CPlayer pitcher;
    pitcher.m_isPitcher = 1;
    pitcher.m_pitchingHistory[0].m_year = 1990;
    pitcher.m_pitchingHistory[0].m_wins = 200;
    EXPECT_TRUE(IsHallOfFamer(pitcher)) << "no innings: an ERA of 0";
    pitcher.m_pitchingHistory[0].m_innings = 1000;
    pitcher.m_pitchingHistory[0].m_earnedRuns = 250;  // 2.25
    pitcher.m_battingHistory[0].m_hits = 3000;
    EXPECT_TRUE(IsHallOfFamer(pitcher));
    pitcher.m_pitchingHistory[0].m_earnedRuns = 255;  // 4.59 a game by whole innings... still below 3? no: 2.295
    pitcher.m_pitchingHistory[0].m_innings = 700;     // 3.28
    EXPECT_FALSE(IsHallOfFamer(pitcher)) << "a pitcher is never judged as a batter";
}

// The default league (and the template Create League copies, built alike)
// inducts the careers a real Hall does: of the men it is built with, only
// those past the real marks stand in it now (of the real men playing in
// 2000, four or five had such careers), not every veteran of a long past.
// Of the careers its men play in it, it takes those as rare as the real
// Hall's: the rows are careers of men who retired after twenty seasons of
// the league, where 550 to 620 home runs came once or twice in two
// offseasons (real careers of 1971-1991 reached 550 once in four), no
// starter came to 300 wins (real ones once in four offseasons) and none to
// 240 wins at an ERA of 3.00 (real ones once in five).
TEST_F(RolloverTest, ABuiltLeaguesHallTakesOnlyTheRarestCareers) {
    LoadLeague(CLeaguePlan());
    int veterans = 0, members = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        veterans += p.m_experience >= 10;
        members += IsHallOfFamer(p);
    }
    std::printf("%d men of 10+ seasons, %d with a Hall of Fame career\n", veterans, members);
    ASSERT_GT(veterans, 100);
    EXPECT_LE(members, 5);

    struct Career {
        const char* what;
        int hits, atBats, homeRuns, wins, saves, innings, earnedRuns;
        bool inducted;
    } const careers[] = {
        {"a slugger of 585 home runs", 2310, 8620, 585, 0, 0, 0, 0, false},
        {"a slugger of 618 home runs", 2405, 8900, 618, 0, 0, 0, 0, false},
        {"a slugger of 641 home runs", 2480, 8830, 641, 0, 0, 0, 0, true},
        {"3,010 hits", 3010, 10130, 380, 0, 0, 0, 0, true},
        {"2,750 hits at .325", 2750, 8460, 210, 0, 0, 0, 0, true},
        {"2,750 hits at .315", 2750, 8730, 300, 0, 0, 0, 0, false},
        {"a starter of 262 wins at 3.71", 0, 0, 0, 262, 0, 3400, 1401, true},
        {"a starter of 247 wins at 3.62", 0, 0, 0, 247, 0, 3300, 1327, false},
        {"a starter of 244 wins at 2.96", 0, 0, 0, 244, 0, 3200, 1052, true},
        {"a starter of 226 wins at 3.20", 0, 0, 0, 226, 0, 3100, 1102, true},
        {"a starter of 238 wins at 3.40", 0, 0, 0, 238, 0, 3150, 1190, false},
        {"a closer of 470 saves", 0, 0, 0, 41, 470, 1100, 415, true},
        {"a closer of 430 saves", 0, 0, 0, 35, 430, 1050, 396, false},
    };
    for (const Career& c : careers) {
        // Twenty seasons alike, the odd counts in the first.
        constexpr int kSeasons = 20;
        auto season = [](int total, int k) { return total / kSeasons + (k < total % kSeasons); };
        CPlayer p;
        p.m_isPitcher = c.innings > 0;
        for (int k = 0; k < kSeasons; ++k) {
            CBattingHistoryRow& b = p.m_battingHistory[k];
            CPitchingHistoryRow& q = p.m_pitchingHistory[k];
            b.m_year = q.m_year = static_cast<uint16_t>(2001 + k);
            b.m_hits = static_cast<uint16_t>(season(c.hits, k));
            b.m_atBats = static_cast<uint16_t>(season(c.atBats, k));
            b.m_homeRuns = static_cast<uint8_t>(season(c.homeRuns, k));
            q.m_wins = static_cast<uint8_t>(season(c.wins, k));
            q.m_saves = static_cast<uint8_t>(season(c.saves, k));
            q.m_innings = static_cast<uint16_t>(season(c.innings, k));
            q.m_earnedRuns = static_cast<uint8_t>(season(c.earnedRuns, k));
        }
        EXPECT_EQ(IsHallOfFamer(p), c.inducted) << c.what;
    }
}

TEST_F(RolloverTest, RenumberingGivesEveryGameItsOwnIdAndDropsThePostseason) {
    LoadSmallLeague();
    Generate(20);
    const int allStarDay = g_league->m_allStarDay;
    ASSERT_GT(allStarDay, 0);
    // A regular game on the all-star day (an old schedule moved by hand) and
    // a postseason day.
    CScheduleDay day = Day(allStarDay);
    day.m_games[1] = CScheduledGame();
    day.m_games[1].m_gameId = 1;
    day.m_games[1].m_homeTeam = 1;
    day.m_games[1].m_visitorTeam = 2;
    InCallerSave([&] { day.Save(allStarDay); });
    CScheduleDay extra = Day(300);
    extra.m_extraGames = 1;
    extra.m_games[0].m_gameId = 999;
    extra.m_games[0].m_homeTeam = 1;
    extra.m_games[0].m_visitorTeam = 2;
    extra.m_games[0].m_played = 1;
    InCallerSave([&] { extra.Save(300); });

    InCallerSave([] { g_league->RenumberSchedule(); });

    std::set<int> ids;
    int games = 0;
    for (int n = 1; n <= 365; ++n) {
        const CScheduleDay d = Day(n);
        EXPECT_FALSE(d.m_extraGames);
        for (const CScheduledGame& g : d.m_games) {
            if (g.m_gameId == 0 || g.m_gameId == CScheduledGame::kAllStarGameId) continue;
            EXPECT_TRUE(ids.insert(g.m_gameId).second) << "id " << g.m_gameId << " twice";
            EXPECT_FALSE(g.m_played);
            ++games;
        }
    }
    EXPECT_EQ(games, 4 * 20 / 2 + 1);
    EXPECT_EQ(*ids.rbegin(), games) << "ids run from 1 without gaps";
    EXPECT_EQ(Day(allStarDay).m_games[0].m_gameId, CScheduledGame::kAllStarGameId);
}

TEST_F(RolloverTest, ANewSeasonRepairsTeamsWithinTheirDivisions) {
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    plan.teamCount = 8;
    plan.divisionsPerSubLeague = 2;
    LoadLeague(plan);
    Generate(20);
    CrtSrand(3);
    InCallerSave([] { g_league->ShuffleScheduleTeams(); });
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 2; ++d) {
            std::set<int> members, partners;
            for (uint8_t t : g_league->m_subLeagues[s].m_divisionTeams[d])
                if (t) members.insert(t), partners.insert(PairedTeam(t));
            EXPECT_EQ(members, partners) << "a permutation of the division";
        }
    EXPECT_EQ(PairedTeam(0), 0);
    EXPECT_EQ(PairedTeam(9), 0) << "the all-star teams have no partner";
    std::map<int, int> games;
    for (int n = 1; n <= 365; ++n)
        for (const CScheduledGame& g : Day(n).m_games)
            if (g.m_gameId != 0 && g.m_gameId != CScheduledGame::kAllStarGameId) ++games[g.m_homeTeam], ++games[g.m_visitorTeam];
    for (int t = 1; t <= 8; ++t) EXPECT_EQ(games[t], 20);
}

TEST_F(RolloverTest, SeasonResetHealsClearsAndRecomputesAges) {
    LoadSmallLeague();
    CPlayer* p = g_allPlayers[0];
    CPlayer* unknown = g_allPlayers[1];
    p->m_injuryDays = 30;
    p->m_seasonBatting.m_hits = 99;
    p->m_birthYear = static_cast<int16_t>(g_league->m_year - 30);
    p->m_birthMonth = 12;
    p->m_birthDay = 1;
    unknown->m_birthYear = 0;
    unknown->m_age = 33;
    p->m_playerOfGameAwards = 4;
    p->TakeRolloverSnapshots();
    p->m_playerOfGameAwards = 9;
    g_league->m_inPostseason = 1;
    g_league->m_currentDay = 250;

    InCallerSave([] { g_league->ResetSeason(false, false); });

    EXPECT_EQ(g_league->m_currentDay, g_league->m_openingDay);
    EXPECT_FALSE(g_league->m_inPostseason);
    EXPECT_EQ(p->m_injuryDays, 0);
    EXPECT_EQ(p->m_seasonBatting.m_hits, 0);
    EXPECT_EQ(p->m_age, 29) << "his birthday in December is still to come on opening day";
    EXPECT_EQ(unknown->m_age, 32) << "a year younger at every reset";
    EXPECT_EQ(p->m_playerOfGameAwards, 4) << "a season played again does not count twice";
}

// Each new year's calendar: every day falls on its own weekday, and so does
// the league's date on opening day. January 1 was a Monday in 2001 and a
// Tuesday in 2002.
TEST_F(RolloverTest, EveryDayOfTheNewYearFallsOnItsOwnWeekday) {
    LoadSmallLeague();
    Generate(20);
    ASSERT_EQ(g_league->m_year, 2000);
    struct Year {
        int year, newYearsDay;  // 1 Monday .. 7 Sunday
    } const years[] = {{2001, 1}, {2002, 2}};
    for (const Year& y : years) {
        SCOPED_TRACE(y.year);
        g_league->ProceedToNextYear();
        ASSERT_EQ(g_league->m_year, y.year);
        int weekday = y.newYearsDay, month = 1, dayOfMonth = 1;
        for (int n = 1; n <= 365; ++n) {
            const CScheduleDay d = Day(n);
            ASSERT_EQ(d.m_month * 100 + d.m_dayOfMonth, month * 100 + dayOfMonth) << "day " << n;
            EXPECT_EQ(d.m_year, y.year);
            EXPECT_EQ(d.m_weekday, weekday) << month << "/" << dayOfMonth << "/" << y.year;
            weekday = weekday % 7 + 1;
            static const int kLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            if (++dayOfMonth > kLength[month]) dayOfMonth = 1, ++month;
        }
        const CScheduleDay opening = Day(g_league->m_openingDay);
        EXPECT_EQ(g_league->m_currentDay, g_league->m_openingDay);
        EXPECT_EQ(g_league->m_month, opening.m_month);
        EXPECT_EQ(g_league->m_dayOfMonth, opening.m_dayOfMonth);
        EXPECT_EQ(g_league->m_weekday, opening.m_weekday);
    }
}

TEST_F(RolloverTest, ExpiringContractsAtTheSeasonsEnd) {
    LoadSmallLeague();
    CPlayer* veteran = Member(1, false, 0);
    CPlayer* young = Member(1, false, 1);
    CPlayer* idle = Member(1, false, 2);
    CPlayer* extended = Member(1, false, 3);
    for (CPlayer* p : {veteran, young, idle, extended}) {
        p->m_contract = CContractTerms{};
        p->m_contract.m_bigLeague = 1;
        p->m_contract.m_years = 1;
        p->m_contract.m_salary = 900000;
        p->m_experience = 6;
        p->m_referenceBatting.m_plateAppearances = 300;
    }
    young->m_experience = 4;
    idle->m_referenceBatting.m_plateAppearances = 0;
    idle->m_referencePitching.m_battersFaced = 0;
    extended->m_extension.m_years = 3;
    extended->m_extension.m_salary = 2000000;
    extended->m_extension.m_bigLeague = 1;

    InCallerSave([] { g_league->ProcessFreeAgents(); });

    EXPECT_TRUE(g_league->m_freeAgencyOpen);
    EXPECT_TRUE(veteran->m_isFreeAgent);
    EXPECT_TRUE(IsNotOnTeam(*Team(1), veteran->m_id));
    EXPECT_EQ(young->m_contract.m_years, 1) << "renewed for a year";
    EXPECT_FALSE(young->m_isFreeAgent);
    // His contract is gone; the roster pass then gives an active player
    // without one the minimum for a year.
    EXPECT_NE(idle->m_contract.m_salary, 900000);
    EXPECT_FALSE(IsNotOnTeam(*Team(1), idle->m_id)) << "no contract, but still in the organisation";
    EXPECT_EQ(extended->m_contract.m_salary, 2000000);
    EXPECT_EQ(extended->m_contract.m_years, 3);
    EXPECT_FALSE(extended->m_isFreeAgent);
}

}  // namespace

namespace {

TEST_F(RolloverTest, TheMoveToTheNextYearRetiresAgesAndOrdersTheRookieDraft) {
    LoadSmallLeague();
    CPlayer* veteran = Member(2, false, 0);
    veteran->m_age = 43;  // 44 at his birthday, which falls in the off-season
    veteran->m_birthMonth = 1;
    veteran->m_birthDay = 1;
    CPlayer* unsignedAgent = nullptr;
    for (int i = 0; i < g_allPlayers.GetSize() && !unsignedAgent; ++i)
        if (g_allPlayers[i]->m_isFreeAgent) unsignedAgent = g_allPlayers[i];
    ASSERT_NE(unsignedAgent, nullptr);
    unsignedAgent->m_seasonsUnsigned = 3;  // a fourth season end without a team
    const int veteranId = veteran->m_id;
    const std::string veteranName = Name(veteran);
    const int agentId = unsignedAgent->m_id;
    // Team 3 had the worst season and picks first.
    const double pcts[5] = {0, 0.600, 0.550, 0.400, 0.500};
    for (int t = 1; t <= 4; ++t) {
        auto team = Team(t);
        team->m_winPct = pcts[t];
        InCallerSave([&] { team->Save(t); });
    }
    const int year = g_league->m_year;

    g_league->ProceedToNextYear();

    EXPECT_EQ(g_league->m_year, year + 1);
    EXPECT_TRUE(g_league->m_rookieDraftPending);
    // A retired man's slot may go to a rookie made at the move: then it
    // holds a man of no experience under another name.
    const CPlayer* inSlot = g_allPlayers[veteranId - 1];
    EXPECT_TRUE(inSlot->m_retired || (inSlot->m_experience == 0 && Name(inSlot) != veteranName));
    EXPECT_TRUE(g_allPlayers[agentId - 1]->m_retired);
    EXPECT_TRUE(IsNotOnTeam(*Team(2), veteranId));
    EXPECT_GE(ReadRetiredCount(), 2);
    const auto news = Lines("NEWS/lnews.txt");
    EXPECT_EQ(std::count(news.begin(), news.end(), "1    " + Abbreviation(2) + ": " + veteranName + " retires ..."), 1);
    CDraftState draft;
    draft.Load();
    EXPECT_EQ(draft.m_rounds, 5);
    EXPECT_EQ(draft.m_order[0], 3);
    EXPECT_EQ(draft.m_order[1], 4);
    EXPECT_EQ(draft.m_order[3], 1);
    const auto history = Lines("NEWS/this1.txt");
    EXPECT_EQ(std::count(history.begin(), history.end(), "6 Year " + std::to_string(year + 1) + " Recap :"), 1);
}


// A free agent still valued as a star is wanted: the move retires him by his
// age, not for seasons without a club nor for a season he sat unsigned; a man
// of less value goes for those as before.
TEST_F(RolloverTest, AnUnsignedManStillValuedAsAStarIsRetiredOnlyByHisAge) {
    LoadSmallLeague();
    struct Case {
        const char* name;
        int value, seasonsUnsigned, age;
        bool retired;
    };
    const Case cases[] = {
        {"a fourth season without a club", 300, 3, 28, true},
        {"a star after a fourth season without a club", 450, 3, 28, false},
        {"a man of 35 who sat the season unsigned", 300, 0, 35, true},
        {"a star of 35 who sat the season unsigned", 450, 0, 35, false},
        {"a star at 44", 450, 0, 44, true},
    };
    std::vector<CPlayer*> agents;
    for (int i = 0; i < g_allPlayers.GetSize() && agents.size() < std::size(cases); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (p->m_isFreeAgent && !p->m_retired) agents.push_back(p);
    }
    ASSERT_EQ(agents.size(), std::size(cases));
    std::vector<std::string> names;
    std::vector<int> ids;
    for (size_t k = 0; k < agents.size(); ++k) {
        CPlayer* p = agents[k];
        p->m_value = static_cast<uint16_t>(cases[k].value);
        p->m_seasonsUnsigned = static_cast<int16_t>(cases[k].seasonsUnsigned);
        p->m_age = static_cast<int16_t>(cases[k].age);
        p->m_injuryDays = 0;
        p->m_seasonBatting = CSeasonBatting{};
        p->m_seasonPitching = CSeasonPitching{};
        // Seasons played before, none this one.
        p->m_battingHistory[0].m_year = p->m_pitchingHistory[0].m_year = static_cast<uint16_t>(g_league->m_year - 1);
        p->m_battingHistory[0].m_atBats = 500;
        p->m_pitchingHistory[0].m_innings = 150;
        names.push_back(Name(p));
        ids.push_back(p->m_id);
    }

    g_league->ProceedToNextYear();

    for (size_t k = 0; k < agents.size(); ++k) {
        SCOPED_TRACE(cases[k].name);
        // A retired man's slot may go to a rookie made at the move.
        const CPlayer* inSlot = g_allPlayers[ids[k] - 1];
        const bool stillHim = Name(inSlot) == names[k] && !inSlot->m_retired;
        EXPECT_EQ(!stillHim, cases[k].retired);
    }
}

}  // namespace
