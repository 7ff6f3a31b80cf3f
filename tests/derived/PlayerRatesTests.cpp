// Rates, recent form, career totals and defensive ratings on hand-computed
// fixtures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "data/League.h"
#include "data/Player.h"

namespace {

// Plate appearances come to 500 + 60 + 5 + 2 + 3 + 1 = 571. The 5 intentional walks are already
// among the 60 walks and are not added again.
void SetSeason(CSeasonBatting& s) {
    s.m_atBats = 500;
    s.m_hits = 150;
    s.m_doubles = 30;
    s.m_triples = 5;
    s.m_homeRuns = 20;
    s.m_walks = 60;
    s.m_intentionalWalks = 5;
    s.m_hitByPitch = 5;
    s.m_sacrificeHits = 2;
    s.m_sacrificeFlies = 3;
    s.m_catcherInterference = 1;
    s.m_stolenBases = 20;
    s.m_caughtStealing = 5;
    s.m_groundedIntoDoublePlays = 10;
}

// Puts a league in g_league for the test and takes it away after.
struct LeagueScope {
    // Restoring in the destructor puts the old league back even when a test leaves early. The
    // league lives inside the scope object, so g_league must not be used through it afterwards.
    LeagueScope() : saved(g_league) { g_league = &league; }
    ~LeagueScope() { g_league = saved; }
    CLeague league;
    CLeague* saved;
};

// The opponent comes before the date, and the day before the month. All are plain ints, so a
// swapped pair would still compile.
CBattingLogRow LogRow(int atBats, int hits, int homeRuns, int rbi, int strikeouts, int opponent, int day, int month) {
    CBattingLogRow row;
    row.m_atBats = atBats;
    row.m_hits = hits;
    row.m_homeRuns = homeRuns;
    row.m_rbi = rbi;
    row.m_strikeouts = strikeouts;
    row.m_opponent = opponent;
    row.m_day = day;
    row.m_month = month;
    return row;
}

// Every row has one walk and two strikeouts, so those sums also count the rows taken in. Decision
// 1 is a win and 2 a loss; 0 and 3 add to neither.
CPitchingLogRow PitchRow(int innings, int thirds, int earnedRuns, int decision) {
    CPitchingLogRow row;
    row.m_innings = innings;
    row.m_thirds = thirds;
    row.m_earnedRuns = earnedRuns;
    row.m_walks = 1;
    row.m_strikeouts = 2;
    row.m_decision = decision;
    return row;
}

}  // namespace

TEST(BattingRates, SeasonAndSplitLines) {
    auto p = std::make_unique<CPlayer>();
    SetSeason(p->m_seasonBatting);
    // The current and the reference season get the same numbers, because one call must fill the
    // rates of both.
    SetSeason(p->m_referenceBatting);
    CBattingLine& left = p->m_battingVsLeft;
    left.m_atBats = 100;
    left.m_hits = 30;
    left.m_doubles = 5;
    left.m_triples = 1;
    left.m_homeRuns = 4;
    left.m_walks = 10;
    left.m_hitByPitch = 1;
    // Set by hand and deliberately not 100 + 10 + 1 = 111: for a split line the plate appearances
    // are taken as given, and the on-base percentage divides by 115.
    left.m_plateAppearances = 115;
    p->UpdateBattingRates();

    for (const CSeasonBatting* s : {&p->m_seasonBatting, &p->m_referenceBatting}) {
        EXPECT_EQ(s->m_plateAppearances, 571);
        // 150 hits + 30 doubles + 2 x 5 triples + 3 x 20 home runs.
        EXPECT_EQ(s->m_totalBases, 250);
        EXPECT_EQ(s->m_extraBaseHits, 55);
        EXPECT_DOUBLE_EQ(s->m_average, 0.3);
        EXPECT_DOUBLE_EQ(s->m_sluggingPct, 0.5);
        EXPECT_DOUBLE_EQ(s->m_onBasePct, 219.0 / 571);
        // (150 + 60 + 5 - 5 - 10) x (250 + 0.26 x 60 + 0.52 x 25) / 570
        EXPECT_NEAR(s->m_runsCreated, 200 * 278.6 / 570, 1e-9);
        // The 370 outs are 500 - 150 hitless at-bats, plus 10 double plays, 5 caught stealing, 2
        // sacrifice hits and 3 sacrifice flies.
        EXPECT_NEAR(s->m_runsCreatedPer27, 200 * 278.6 / 570 / 370 * 27, 1e-9);
        EXPECT_NEAR(s->m_isolatedPower, 0.2, 1e-12);
        // Bases gained are 250 + 60 walks + 5 hit by pitch + 20 steals = 335. Outs here leave out
        // the sacrifices: 350 + 5 + 10 = 365.
        EXPECT_DOUBLE_EQ(s->m_totalAverage, 335.0 / 365);
        // A percentage on a scale of 0 to 100, unlike the other rates: 20 of 25 attempts.
        EXPECT_DOUBLE_EQ(s->m_stolenBasePct, 80.0);
        EXPECT_DOUBLE_EQ(s->m_ops, 0.5 + 219.0 / 571);
    }
    EXPECT_EQ(left.m_totalBases, 49);
    EXPECT_DOUBLE_EQ(left.m_average, 0.3);
    EXPECT_DOUBLE_EQ(left.m_sluggingPct, 0.49);
    EXPECT_DOUBLE_EQ(left.m_onBasePct, 41.0 / 115);
}

// A rate whose divisor is 0 keeps its old value instead of being cleared. The odd starting numbers
// make an overwritten field show at once.
TEST(BattingRates, GuardsKeepPreviousValues) {
    CPlayer p;
    CSeasonBatting& s = p.m_seasonBatting;
    s.m_average = 0.123;
    s.m_sluggingPct = 0.456;
    s.m_runsCreatedPer27 = 7.7;
    s.m_totalAverage = 0.8;
    s.m_stolenBasePct = 50;
    s.m_onBasePct = 0.2;
    p.UpdateBattingRates();  // nothing at all
    EXPECT_DOUBLE_EQ(s.m_average, 0.123);
    EXPECT_DOUBLE_EQ(s.m_sluggingPct, 0.456);
    EXPECT_DOUBLE_EQ(s.m_runsCreatedPer27, 7.7);
    EXPECT_DOUBLE_EQ(s.m_totalAverage, 0.8);
    EXPECT_DOUBLE_EQ(s.m_stolenBasePct, 50);
    // Isolated power and OPS are a plain difference and sum with nothing to divide, so they are
    // worked out on every call, even from kept values.
    EXPECT_DOUBLE_EQ(s.m_isolatedPower, 0.456 - 0.123);  // recomputed from what is there
    EXPECT_DOUBLE_EQ(s.m_ops, 0.456 + 0.2);

    // Every at-bat a hit: runs created per 27 outs and total average stay.
    s.m_atBats = 4;
    s.m_hits = 4;
    p.UpdateBattingRates();
    EXPECT_DOUBLE_EQ(s.m_average, 1.0);
    // Four hits in four at-bats leave no outs to divide by, while the average has its four at-bats
    // and is updated.
    EXPECT_DOUBLE_EQ(s.m_runsCreatedPer27, 7.7);
    EXPECT_DOUBLE_EQ(s.m_totalAverage, 0.8);

    // Reached only on catcher's interference: the runs-created divisor leaves
    // that out and would be 0; it is taken as 1.
    CPlayer ci;
    ci.m_seasonBatting.m_catcherInterference = 1;
    ci.m_seasonBatting.m_stolenBases = 1;
    ci.m_seasonBatting.m_caughtStealing = 1;
    ci.UpdateBattingRates();
    EXPECT_EQ(ci.m_seasonBatting.m_plateAppearances, 1);
    EXPECT_TRUE(std::isfinite(ci.m_seasonBatting.m_runsCreated));
    // The first factor is 0 hits - 1 caught stealing = -1, the second is 0.52 for the one steal,
    // and the divisor is 1. A negative result is let through.
    EXPECT_DOUBLE_EQ(ci.m_seasonBatting.m_runsCreated, -1 * (0.52 * 1));
}

TEST(PitchingRates, RealLifeSeasonAndSplits) {
    CPlayer p;
    CSeasonPitching& s = p.m_referencePitching;
    s.m_innings = 100;
    s.m_thirds = 2;
    s.m_earnedRuns = 40;
    s.m_hits = 90;
    s.m_homeRuns = 10;
    s.m_walks = 30;
    s.m_strikeouts = 80;
    s.m_hitBatsmen = 3;
    s.m_atBatsAgainst = 380;
    s.m_battersFaced = 420;
    s.m_doubles = 15;
    s.m_triples = 2;
    CPitchingLine& left = p.m_referencePitchingVsLeft;
    left.m_hits = 20;
    left.m_atBatsAgainst = 100;
    left.m_battersFaced = 110;
    left.m_walks = 8;
    left.m_hitBatsmen = 1;
    left.m_doubles = 4;
    left.m_homeRuns = 2;
    // This split has no at-bats, so the number put here must still be there after the call.
    p.m_referencePitchingVsRight.m_averageAgainst = 0.321;
    p.UpdateRealLifePitchingRates();

    // Two thirds count as 0.666 rather than an exact 2/3. The expected rates must use the same
    // figure, as EXPECT_DOUBLE_EQ would notice the difference.
    const double ip = 100.666;
    EXPECT_DOUBLE_EQ(s.m_era, 360 / ip);
    EXPECT_DOUBLE_EQ(s.m_hitsPer9, 810 / ip);
    EXPECT_DOUBLE_EQ(s.m_homeRunsPer9, 90 / ip);
    EXPECT_DOUBLE_EQ(s.m_walksPer9, 270 / ip);
    EXPECT_DOUBLE_EQ(s.m_strikeoutsPer9, 720 / ip);
    // 90 hits + 30 walks + 3 hit batsmen = 123 runners, the same number that stands over batters
    // faced for the on-base percentage.
    EXPECT_DOUBLE_EQ(s.m_baserunnersPer9, 123 * 9 / ip);
    EXPECT_DOUBLE_EQ(s.m_averageAgainst, 90.0 / 380);
    EXPECT_DOUBLE_EQ(s.m_onBasePctAgainst, 123.0 / 420);
    // 90 hits + 15 doubles + 2 x 2 triples + 3 x 10 home runs = 139 total bases.
    EXPECT_DOUBLE_EQ(s.m_sluggingAgainst, 139.0 / 380);
    // ((80 x 1.255 + 40) x 0.89 + 33 x 0.475) x 123 / 420 x 9 / 100 - 0.56, whole innings only
    EXPECT_NEAR(s.m_componentEra, 3.1466313571, 1e-9);
    EXPECT_DOUBLE_EQ(left.m_averageAgainst, 0.2);
    EXPECT_DOUBLE_EQ(left.m_onBasePctAgainst, 29.0 / 110);
    EXPECT_DOUBLE_EQ(left.m_sluggingAgainst, 30.0 / 100);
    EXPECT_DOUBLE_EQ(p.m_referencePitchingVsRight.m_averageAgainst, 0.321);  // no at-bats: kept
}

TEST(PitchingRates, ThirdsAloneAndMissingBattersFaced) {
    CPlayer p;
    CSeasonPitching& s = p.m_referencePitching;
    s.m_thirds = 2;
    s.m_earnedRuns = 1;
    s.m_componentEra = 9.9;
    p.UpdateRealLifePitchingRates();
    // The plain ERA accepts an outing of thirds only, but the component estimate needs at least
    // one whole inning, hence the kept 9.9 below.
    EXPECT_DOUBLE_EQ(s.m_era, 9 / 0.666);
    EXPECT_DOUBLE_EQ(s.m_componentEra, 9.9);  // no whole innings: kept

    // Innings without batters faced (an imported season): the estimate
    // counts one batter rather than dividing by zero.
    CPlayer q;
    CSeasonPitching& t = q.m_referencePitching;
    t.m_innings = 10;
    t.m_hits = 5;
    t.m_walks = 1;
    q.UpdateRealLifePitchingRates();
    EXPECT_TRUE(std::isfinite(t.m_componentEra));
    // The 6 is 5 hits + 1 walk, divided by the one batter assumed, and 0.9 is 9 / 10 innings.
    EXPECT_NEAR(t.m_componentEra, (5 * 1.255 * 0.89 + 0.475) * 6 * 0.9 - 0.56, 1e-9);
}

TEST(RecentForm, BattingSumsTheLastRows) {
    CPlayer p;
    p.AppendBattingLogRow(LogRow(4, 1, 0, 1, 0, 3, 1, 5));
    p.AppendBattingLogRow(LogRow(5, 2, 1, 3, 1, 4, 2, 5));
    p.AppendBattingLogRow(LogRow(3, 3, 2, 4, 0, 3, 3, 5));
    p.m_batting.m_walks = 9;  // the line is cleared first
    // Asking for more rows than the log holds sums the three that are there.
    p.SumRecentBatting(5);
    EXPECT_EQ(p.m_batting.m_atBats, 12);
    EXPECT_EQ(p.m_batting.m_hits, 6);
    EXPECT_EQ(p.m_batting.m_homeRuns, 3);
    EXPECT_EQ(p.m_batting.m_rbi, 8);
    EXPECT_EQ(p.m_batting.m_walks, 0);
    EXPECT_DOUBLE_EQ(p.m_batting.m_average, 0.5);
    // The last two rows are the later ones, with 5 + 3 at-bats and 2 + 3 hits; the first game
    // drops out.
    p.SumRecentBatting(2);
    EXPECT_EQ(p.m_batting.m_atBats, 8);
    EXPECT_DOUBLE_EQ(p.m_batting.m_average, 5.0 / 8);
    p.SumRecentBatting(0);
    EXPECT_EQ(p.m_batting.m_atBats, 0);
    // With no at-bats the average ends at 0. This differs from the season rates, which keep their
    // earlier value.
    EXPECT_DOUBLE_EQ(p.m_batting.m_average, 0);
}

TEST(RecentForm, PitchingCarriesThirds) {
    CPlayer p;
    // Three games of an inning and two thirds, the first a win and the other two losses.
    for (int i = 0; i < 3; ++i) p.AppendPitchingLogRow(PitchRow(1, 2, 1, i == 0 ? 1 : 2));
    p.SumRecentPitching(3);
    EXPECT_EQ(p.m_pitching.m_innings, 5);  // 3 whole + 6 thirds
    EXPECT_EQ(p.m_pitching.m_thirds, 0);
    EXPECT_EQ(p.m_pitching.m_earnedRuns, 3);
    EXPECT_EQ(p.m_pitching.m_walks, 3);
    EXPECT_EQ(p.m_pitching.m_strikeouts, 6);
    EXPECT_EQ(p.m_pitching.m_wins, 1);
    EXPECT_EQ(p.m_pitching.m_losses, 2);
    EXPECT_DOUBLE_EQ(p.m_pitching.m_era, 27.0 / 5);

    CPlayer q;
    q.AppendPitchingLogRow(PitchRow(0, 1, 1, 0));
    q.AppendPitchingLogRow(PitchRow(0, 1, 0, 3));
    // Two games of one third each stay as 2 thirds, since only three make an inning.
    q.SumRecentPitching(10);
    EXPECT_EQ(q.m_pitching.m_innings, 0);
    EXPECT_EQ(q.m_pitching.m_thirds, 2);
    EXPECT_DOUBLE_EQ(q.m_pitching.m_era, 0);  // no whole inning: no ERA

    CPlayer r;
    r.AppendPitchingLogRow(PitchRow(2, 1, 2, 0));
    r.SumRecentPitching(1);
    // Here a single third counts as 0.3333, a finer figure than the 0.666 for two thirds in the
    // season rates.
    EXPECT_DOUBLE_EQ(r.m_pitching.m_era, 18 / (2 + 0.3333));
}

TEST(RecentForm, BattingAgainstOneTeamWithinTheSeasonsGames) {
    // SumBattingVsTeam reads the number of games from g_league, so a league has to be in place
    // before the call.
    LeagueScope scope;
    CPlayer p;
    p.AppendBattingLogRow(LogRow(4, 2, 1, 2, 0, 7, 1, 5));
    p.AppendBattingLogRow(LogRow(4, 0, 0, 0, 0, 8, 2, 5));
    p.AppendBattingLogRow(LogRow(3, 1, 0, 1, 0, 7, 3, 5));
    scope.league.m_gamesPerSeason = 162;
    p.SumBattingVsTeam(7);
    EXPECT_EQ(p.m_batting.m_atBats, 7);
    EXPECT_EQ(p.m_batting.m_hits, 3);
    EXPECT_EQ(p.m_batting.m_homeRuns, 1);
    EXPECT_EQ(p.m_batting.m_rbi, 3);
    EXPECT_DOUBLE_EQ(p.m_batting.m_average, 3.0 / 7);
    // The limit counts rows of the log, not games against the team: row 1 is against team 8 but
    // still uses up one of the two places, and row 2 is never reached.
    scope.league.m_gamesPerSeason = 2;  // looks at rows 0 and 1 only
    p.SumBattingVsTeam(7);
    EXPECT_EQ(p.m_batting.m_atBats, 4);
    scope.league.m_gamesPerSeason = 0;  // no rows: an empty line, no average
    p.SumBattingVsTeam(7);
    EXPECT_EQ(p.m_batting.m_atBats, 0);
    EXPECT_DOUBLE_EQ(p.m_batting.m_average, 0);
    scope.league.m_gamesPerSeason = 30000;  // never beyond the 200 rows of the log
    p.SumBattingVsTeam(7);
    EXPECT_EQ(p.m_batting.m_atBats, 7);
}

TEST(RecentForm, LastGameMeansTheDayBeforeAcrossMonthEnds) {
    // The current date is read from g_league. Three rows are appended because fewer make the
    // method give an empty line.
    LeagueScope scope;
    CPlayer p;
    p.AppendBattingLogRow(LogRow(4, 1, 0, 0, 1, 7, 28, 4));
    p.AppendBattingLogRow(LogRow(4, 1, 0, 0, 1, 7, 29, 4));
    p.AppendBattingLogRow(LogRow(5, 3, 1, 2, 2, 7, 30, 4));
    // 1 May follows 30 April, so the last row counts as yesterday's game although its day number
    // is higher.
    scope.league.m_month = 5;
    scope.league.m_dayOfMonth = 1;
    p.SumLastGameBatting();
    EXPECT_EQ(p.m_batting.m_atBats, 5);
    EXPECT_EQ(p.m_batting.m_hits, 3);
    EXPECT_EQ(p.m_batting.m_homeRuns, 1);
    EXPECT_EQ(p.m_batting.m_strikeouts, 2);
    EXPECT_EQ(p.m_batting.m_rbi, 2);
    EXPECT_DOUBLE_EQ(p.m_batting.m_average, 0);  // no average is set

    scope.league.m_month = 5;
    scope.league.m_dayOfMonth = 31;  // a month later: the day of the month + 1 alone is not enough
    p.SumLastGameBatting();
    // The line is emptied even when no game matches, so the 5 at-bats from the call before do not
    // linger.
    EXPECT_EQ(p.m_batting.m_atBats, 0);
    scope.league.m_month = 5;
    scope.league.m_dayOfMonth = 2;  // two days later
    p.SumLastGameBatting();
    EXPECT_EQ(p.m_batting.m_atBats, 0);

    CPlayer two;  // fewer than three games: nothing
    two.AppendBattingLogRow(LogRow(4, 1, 0, 0, 1, 7, 29, 4));
    two.AppendBattingLogRow(LogRow(4, 1, 0, 0, 1, 7, 30, 4));
    scope.league.m_month = 5;
    scope.league.m_dayOfMonth = 1;
    two.SumLastGameBatting();
    EXPECT_EQ(two.m_batting.m_atBats, 0);
}

TEST(CareerTotals, HistoryRowsPlusThisSeason) {
    CPlayer p;
    CBattingHistoryRow& a = p.m_battingHistory[0];
    // The two filled rows lie far apart, with empty ones between. The sum must run past the empty
    // rows instead of stopping at the first.
    CBattingHistoryRow& b = p.m_battingHistory[24];
    a.m_atBats = 500, a.m_hits = 150, a.m_doubles = 30, a.m_triples = 4, a.m_homeRuns = 20;
    a.m_runs = 80, a.m_rbi = 90, a.m_walks = 50, a.m_strikeouts = 100, a.m_stolenBases = 10;
    b.m_atBats = 400, b.m_hits = 100, b.m_doubles = 20, b.m_triples = 1, b.m_homeRuns = 10;
    b.m_runs = 50, b.m_rbi = 40, b.m_walks = 30, b.m_strikeouts = 60, b.m_stolenBases = 5;
    CSeasonBatting& s = p.m_seasonBatting;
    s.m_atBats = 100, s.m_hits = 30, s.m_doubles = 5, s.m_triples = 2, s.m_homeRuns = 3;
    s.m_runs = 15, s.m_rbi = 12, s.m_walks = 8, s.m_strikeouts = 20, s.m_stolenBases = 4;
    // 500 + 400 from the two history rows + 100 this season; the other totals add up the same way.
    EXPECT_EQ(p.CareerAtBats(), 1000);
    EXPECT_EQ(p.CareerHits(), 280);
    EXPECT_EQ(p.CareerDoubles(), 55);
    EXPECT_EQ(p.CareerTriples(), 7);
    EXPECT_EQ(p.CareerHomeRuns(), 33);
    EXPECT_EQ(p.CareerRuns(), 145);
    EXPECT_EQ(p.CareerRbi(), 142);
    EXPECT_EQ(p.CareerWalks(), 88);
    EXPECT_EQ(p.CareerStrikeouts(), 180);
    EXPECT_EQ(p.CareerStolenBases(), 19);
    EXPECT_DOUBLE_EQ(p.CareerAverage(), 0.28);

    CPitchingHistoryRow& c = p.m_pitchingHistory[3];
    CPitchingHistoryRow& d = p.m_pitchingHistory[10];
    c.m_hits = 200, c.m_homeRuns = 20, c.m_strikeouts = 150, c.m_walks = 60, c.m_wins = 12, c.m_losses = 8, c.m_saves = 1,
    c.m_earnedRuns = 70, c.m_innings = 180;
    d.m_hits = 100, d.m_homeRuns = 9, d.m_strikeouts = 90, d.m_walks = 30, d.m_wins = 6, d.m_losses = 5, d.m_saves = 0,
    d.m_earnedRuns = 40, d.m_innings = 90;
    CSeasonPitching& t = p.m_seasonPitching;
    t.m_hits = 10, t.m_homeRuns = 1, t.m_strikeouts = 12, t.m_walks = 3, t.m_wins = 1, t.m_losses = 0, t.m_saves = 2,
    t.m_earnedRuns = 5, t.m_innings = 30, t.m_thirds = 2;
    EXPECT_EQ(p.CareerHitsAllowed(), 310);
    EXPECT_EQ(p.CareerHomeRunsAllowed(), 30);
    EXPECT_EQ(p.CareerPitchingStrikeouts(), 252);
    EXPECT_EQ(p.CareerWalksAllowed(), 93);
    EXPECT_EQ(p.CareerWins(), 19);
    EXPECT_EQ(p.CareerLosses(), 13);
    EXPECT_EQ(p.CareerSaves(), 3);
    EXPECT_EQ(p.CareerEarnedRuns(), 115);
    // 180 + 90 + 30.
    EXPECT_EQ(p.CareerInnings(), 300);  // this season's thirds are not counted
    EXPECT_DOUBLE_EQ(p.CareerEra(), 115 * 9.0 / 300);
    // No at-bats against him are kept over a career, so they are estimated as three outs per
    // inning plus the hits allowed: 300 x 3 + 310.
    EXPECT_EQ(p.CareerOpponentAtBats(), 900 + 310);

    CPlayer none;
    EXPECT_DOUBLE_EQ(none.CareerAverage(), 0);
    EXPECT_DOUBLE_EQ(none.CareerEra(), 0);
    none.m_pitchingHistory[0].m_earnedRuns = 5;
    // Two thirds make 0 whole career innings, and without one the ERA is 0 despite the 5 earned
    // runs.
    none.m_pitchingHistory[0].m_thirds = 2;  // under one inning
    EXPECT_DOUBLE_EQ(none.CareerEra(), 0);
}

TEST(CareerTotals, InningsCarryThirdsFromRowToRow) {
    CPlayer p;
    for (int i : {2, 5, 9}) p.m_pitchingHistory[i].m_thirds = 1;
    p.m_pitchingHistory[5].m_innings = 10;
    // 10 whole innings plus 1 + 1 + 1 thirds from three separate rows.
    EXPECT_EQ(p.CareerInnings(), 11);  // the third row completes an inning

    CPlayer q;
    q.m_pitchingHistory[0].m_thirds = 2;
    q.m_pitchingHistory[1].m_thirds = 2;
    q.m_seasonPitching.m_innings = 7;
    q.m_seasonPitching.m_thirds = 2;
    // The two rows hold 4 thirds, which is one inning with a third over. This season adds its 7
    // whole innings, and its own 2 thirds are ignored.
    EXPECT_EQ(q.CareerInnings(), 8);  // one inning at the second row, the last third dropped
}

// A rating of his own at the asked position is used first, even when the fallback would be higher.
// Otherwise his primary rating less 1 carries over within certain groups, such as shortstop to
// third base or left field to centre, and elsewhere the answer is mostly 0.
TEST(PositionRating, FallbackLadder) {
    const struct {
        int primary;
        int primaryRating;
        int asked;
        int ownRating;
        int expected;
    } kCases[] = {
        {6, 4, 5, 0, 3},   // shortstop at third base
        {6, 4, 6, 0, 4},   // his own position
        {6, 4, 5, 2, 2},   // a rating of his own comes first
        {3, 4, 4, 0, 0},   // first baseman at second base
        {1, 3, 7, 0, 0},   // pitcher in the outfield
        {2, 3, 3, 0, 2},   // catcher at first base
        {1, 3, 3, 0, 0},   // pitcher at first base
        {4, 3, 3, 0, 1},   // second baseman at first base
        {10, 0, 3, 0, 1},  // designated hitter at first base
        {7, 3, 8, 0, 2},   // left fielder in centre
        {7, 3, 10, 0, 2},  // left fielder as designated hitter
        {6, 4, 7, 0, 0},   // shortstop in left field
        {8, 2, 4, 0, 0},   // centre fielder at second base
        {2, 5, 10, 0, 0},  // catcher as designated hitter
    };
    for (const auto& c : kCases) {
        CPlayer p;
        p.m_position = static_cast<int16_t>(c.primary);
        // Position 10, the designated hitter, has no entry in the ratings array, so writing one
        // would go past its end.
        if (c.primary <= 9) p.m_positionRatings[c.primary] = static_cast<uint8_t>(c.primaryRating);
        if (c.asked <= 9) p.m_positionRatings[c.asked] = static_cast<uint8_t>(c.ownRating);
        // Has to come last: when the asked position is his own, the line above has just
        // overwritten the primary rating with ownRating, which is 0 in that case.
        if (c.asked == c.primary) p.m_positionRatings[c.asked] = static_cast<uint8_t>(c.primaryRating);
        EXPECT_EQ(p.GetPositionRating(c.asked), c.expected) << c.primary << " at " << c.asked;
    }
    // The designated hitter's slot has no rating of its own: the byte after
    // the ratings is never read as one.
    CPlayer dh;
    dh.m_position = 10;
    // A nonzero value, so reading it as a rating would give 5 instead of the expected 0.
    dh.m_passedBalls = 5;
    EXPECT_EQ(dh.GetPositionRating(10), 0);
}
