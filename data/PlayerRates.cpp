// Rate statistics, recent form, career totals and defensive ratings: values a
// player's record gives without reading or writing any file.
#include <algorithm>

#include "data/League.h"
#include "data/Player.h"

namespace {

// Length of the batting and pitching history arrays. SumRows takes them by reference to exactly
// this size, so a history of another length won't compile until this number is changed with it.
constexpr int kHistoryRows = 25;
// Upper limit for the log scan in SumBattingVsTeam, however long a season the league sets.
constexpr int kBattingLogRows = 200;

// Innings with thirds as the rates of a season count them.
double SeasonInnings(int whole, int thirds) { return whole + thirds * 0.333; }

// Adds one counter, chosen by member pointer, over all the history rows, filled or not. One
// template serves both the batting and the pitching history.
template <class Row, class Field>
int SumRows(const Row (&rows)[kHistoryRows], Field field) {
    int total = 0;
    for (const Row& row : rows) total += row.*field;
    return total;
}

// Day of the year of a date in the league's calendar (no leap years).
int DayOfYear(int month, int dayOfMonth) {
    // Days before the first of each month. February 28 gives 31 + 28 = 59 and March 1 gives 59 + 1
    // = 60, so neighbouring dates differ by one across a month's end.
    static const int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Plus one, this gives -999, which matches neither a real day nor a second invalid date at
    // -1000.
    if (month < 1 || month > 12) return -1000;  // no real date: never the day before another
    return kDaysBefore[month - 1] + dayOfMonth;
}

// Refreshes the rates of one split from its counts. A rate whose divisor is zero keeps the value
// it had before.
void UpdateSplitLine(CBattingLine& line) {
    line.m_totalBases = line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns;
    if (line.m_atBats != 0) {
        line.m_average = static_cast<double>(line.m_hits) / line.m_atBats;
        line.m_sluggingPct = static_cast<double>(line.m_totalBases) / line.m_atBats;
    }
    if (line.m_plateAppearances != 0)
        line.m_onBasePct = static_cast<double>(line.m_hits + line.m_walks + line.m_hitByPitch) / line.m_plateAppearances;
}

// Derives a season's rates from its raw counts, which must be final beforehand. The order matters:
// isolated power and OPS read the average, slugging and on-base values set above them, and runs
// created per 27 reads runs created.
void UpdateSeasonBatting(CSeasonBatting& s, CBattingLine& vsLeft, CBattingLine& vsRight) {
    s.m_plateAppearances = s.m_atBats + s.m_walks + s.m_hitByPitch + s.m_catcherInterference + s.m_sacrificeFlies + s.m_sacrificeHits;
    // Hits already count each one as a base, so extra-base hits add just their surplus: 150 hits
    // with 30 doubles, 5 triples and 20 home runs make 150 + 30 + 10 + 60 = 250.
    s.m_totalBases = s.m_hits + s.m_doubles + 2 * s.m_triples + 3 * s.m_homeRuns;
    s.m_extraBaseHits = s.m_doubles + s.m_triples + s.m_homeRuns;
    UpdateSplitLine(vsLeft);
    UpdateSplitLine(vsRight);
    if (s.m_atBats != 0) {
        s.m_average = static_cast<double>(s.m_hits) / s.m_atBats;
        s.m_sluggingPct = static_cast<double>(s.m_totalBases) / s.m_atBats;
    }
    if (s.m_plateAppearances != 0) {
        s.m_onBasePct = static_cast<double>(s.m_hits + s.m_walks + s.m_hitByPitch + s.m_catcherInterference + s.m_sacrificeFlies) /
                        s.m_plateAppearances;
        // The divisor leaves out catcher's interference, so a season of
        // nothing else would divide by zero: it counts as one.
        int opportunities = s.m_atBats + s.m_walks + s.m_hitByPitch + s.m_sacrificeHits + s.m_sacrificeFlies;
        if (opportunities == 0) opportunities = 1;
        // Example: 200 net times on base, 250 total bases, 60 walks (5 intentional), 5 hit by
        // pitch, 10 sacrifices, 20 steals and 625 opportunities give 200 * (250 + 15.6 + 15.6) /
        // 625, about 90 runs.
        s.m_runsCreated = (s.m_hits + s.m_walks + s.m_hitByPitch - s.m_caughtStealing - s.m_groundedIntoDoublePlays) *
                          (s.m_totalBases + 0.26 * (s.m_walks - s.m_intentionalWalks + s.m_hitByPitch) +
                           0.52 * (s.m_sacrificeHits + s.m_sacrificeFlies + s.m_stolenBases)) /
                          opportunities;
    }
    // At least one at-bat without a hit keeps the divisor of outs above zero. A batter who is 3
    // for 3 with no other outs would otherwise divide by zero; his earlier value stays. With 90
    // runs created and 425 outs the result is about 5.7.
    if (s.m_atBats != 0 && s.m_hits < s.m_atBats) {
        s.m_runsCreatedPer27 = s.m_runsCreated /
                               (s.m_atBats - s.m_hits + s.m_groundedIntoDoublePlays + s.m_caughtStealing + s.m_sacrificeHits +
                                s.m_sacrificeFlies) *
                               27;
    }
    s.m_isolatedPower = s.m_sluggingPct - s.m_average;
    if (s.m_atBats != 0 && s.m_hits < s.m_atBats) {
        s.m_totalAverage = static_cast<double>(s.m_totalBases + s.m_walks + s.m_hitByPitch + s.m_stolenBases) /
                           (s.m_atBats - s.m_hits + s.m_caughtStealing + s.m_groundedIntoDoublePlays);
    }
    // This rate is on a scale of 100, unlike the fractions above: 30 steals in 40 tries give 75.
    if (s.m_stolenBases + s.m_caughtStealing != 0)
        s.m_stolenBasePct = static_cast<double>(s.m_stolenBases) / (s.m_stolenBases + s.m_caughtStealing) * 100;
    s.m_ops = s.m_sluggingPct + s.m_onBasePct;
}

// Pitching counterpart of UpdateSplitLine, run once for each batting side. Slugging against is
// worked out directly because total bases aren't stored here.
void UpdatePitchingSplit(CPitchingLine& line) {
    if (line.m_atBatsAgainst != 0) {
        line.m_averageAgainst = static_cast<double>(line.m_hits) / line.m_atBatsAgainst;
        line.m_sluggingAgainst =
            static_cast<double>(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns) / line.m_atBatsAgainst;
    }
    if (line.m_battersFaced != 0)
        line.m_onBasePctAgainst = static_cast<double>(line.m_hits + line.m_walks + line.m_hitBatsmen) / line.m_battersFaced;
}

}  // namespace

// Runs the same arithmetic on the current season and the reference season, each with its own pair
// of splits, so a formula changed in the helper changes both.
void CPlayer::UpdateBattingRates() {
    UpdateSeasonBatting(m_seasonBatting, m_battingVsLeft, m_battingVsRight);
    UpdateSeasonBatting(m_referenceBatting, m_referenceBattingVsLeft, m_referenceBattingVsRight);
}

// Works on the reference season and its splits alone; m_seasonPitching isn't touched. Groups with
// a zero divisor keep their earlier values.
void CPlayer::UpdateRealLifePitchingRates() {
    CSeasonPitching& p = m_referencePitching;
    // Thirds alone are enough here: 0 innings and 2 thirds count as 0.666 innings.
    if (p.m_innings != 0 || p.m_thirds != 0) {
        const double ip = SeasonInnings(p.m_innings, p.m_thirds);
        p.m_era = p.m_earnedRuns * 9 / ip;
        p.m_hitsPer9 = p.m_hits * 9 / ip;
        p.m_homeRunsPer9 = p.m_homeRuns * 9 / ip;
        p.m_walksPer9 = p.m_walks * 9 / ip;
        p.m_strikeoutsPer9 = p.m_strikeouts * 9 / ip;
        p.m_baserunnersPer9 = (p.m_hits + p.m_hitBatsmen + p.m_walks) * 9 / ip;
    }
    if (p.m_atBatsAgainst != 0) {
        p.m_averageAgainst = static_cast<double>(p.m_hits) / p.m_atBatsAgainst;
        p.m_sluggingAgainst = static_cast<double>(p.m_hits + p.m_doubles + 2 * p.m_triples + 3 * p.m_homeRuns) / p.m_atBatsAgainst;
    }
    if (p.m_battersFaced != 0)
        p.m_onBasePctAgainst = static_cast<double>(p.m_hits + p.m_walks + p.m_hitBatsmen) / p.m_battersFaced;
    UpdatePitchingSplit(m_referencePitchingVsLeft);
    UpdatePitchingSplit(m_referencePitchingVsRight);
    // The component estimate divides by whole innings, so it needs at least one, unlike the rates
    // above.
    if (p.m_innings != 0) {
        // Imported seasons may carry innings without batters faced: the
        // estimate then counts them as one rather than dividing by zero.
        const int battersFaced = p.m_battersFaced != 0 ? p.m_battersFaced : 1;
        // Example: 180 hits, 20 of them home runs, 65 walks and hit batsmen, 820 batters and 200
        // innings give about 3.22. EstimatedEra in PlayerRatings.cpp uses the same arithmetic with
        // a floor of zero, so keep the two in step.
        p.m_componentEra = (((p.m_hits - p.m_homeRuns) * 1.255 + 4 * p.m_homeRuns) * 0.89 + (p.m_walks + p.m_hitBatsmen) * 0.475) *
                               (p.m_hits + p.m_walks + p.m_hitBatsmen) / battersFaced * 9 / p.m_innings -
                           0.56;
    }
}

// Fills m_batting from the newest log rows. That line is shared working space: the other batting
// sums and PrepareMatchupRatings overwrite it, so read the result before calling them.
void CPlayer::SumRecentBatting(int games) {
    m_batting.Clear();
    const int count = BattingLogCount();
    // Walks back from the newest row and stops at row 0: with 5 rows logged and 10 games asked
    // for, rows 4 to 0 are added. A count of zero or less adds nothing.
    for (int row = count - 1; row >= count - games && row >= 0; --row) {
        const CBattingLogRow& log = m_battingLog[row];
        m_batting.m_atBats += log.m_atBats;
        m_batting.m_hits += log.m_hits;
        m_batting.m_homeRuns += log.m_homeRuns;
        m_batting.m_rbi += log.m_rbi;
    }
    if (m_batting.m_atBats != 0) m_batting.m_average = static_cast<double>(m_batting.m_hits) / m_batting.m_atBats;
}

// Same walk as SumRecentBatting, but into m_pitching, which PrepareMatchupRatings also overwrites.
void CPlayer::SumRecentPitching(int games) {
    m_pitching.Clear();
    const int count = PitchingLogCount();
    int thirds = 0;
    for (int row = count - 1; row >= count - games && row >= 0; --row) {
        const CPitchingLogRow& log = m_pitchingLog[row];
        m_pitching.m_earnedRuns += log.m_earnedRuns;
        m_pitching.m_walks += log.m_walks;
        m_pitching.m_strikeouts += log.m_strikeouts;
        // Decision 1 is a win and 2 a loss; other values add to neither.
        if (log.m_decision == 1) ++m_pitching.m_wins;
        if (log.m_decision == 2) ++m_pitching.m_losses;
        m_pitching.m_innings += log.m_innings;
        thirds += log.m_thirds;
        // Carrying after each row keeps the remainder at 0 to 2, provided a row holds no more than
        // 2 thirds itself. Outings of 6 2/3 and 5 2/3 become 12 innings and 1 third.
        if (thirds > 2) {
            m_pitching.m_innings += 1;
            thirds -= 3;
        }
    }
    m_pitching.m_thirds = static_cast<uint8_t>(thirds);
    // Needs one whole inning; below that the ERA stays as Clear left it. Five earned runs in 12
    // 1/3 innings give 45 / 12.3333, about 3.65.
    if (m_pitching.m_innings != 0)
        m_pitching.m_era = m_pitching.m_earnedRuns * 9 / (m_pitching.m_innings + m_pitching.m_thirds * 0.3333);
}

void CPlayer::SumBattingVsTeam(int team) {
    m_batting.Clear();
    const int gamesPerSeason = g_league ? g_league->m_gamesPerSeason : 0;
    // Without a league the count is 0 and the result is an empty line. The range follows the
    // season length, not BattingLogCount, and the opponent number alone picks the rows.
    const int rows = std::clamp(gamesPerSeason, 0, kBattingLogRows);
    for (int row = 0; row < rows; ++row) {
        const CBattingLogRow& log = m_battingLog[row];
        if (log.m_opponent != team) continue;
        m_batting.m_atBats += log.m_atBats;
        m_batting.m_hits += log.m_hits;
        m_batting.m_homeRuns += log.m_homeRuns;
        m_batting.m_rbi += log.m_rbi;
    }
    if (m_batting.m_atBats != 0) m_batting.m_average = static_cast<double>(m_batting.m_hits) / m_batting.m_atBats;
}

void CPlayer::SumLastGameBatting() {
    m_batting.Clear();
    if (!g_league) return;
    const int count = BattingLogCount();
    // With fewer than three logged games the line stays cleared, even if the latest was yesterday.
    if (count < 3) return;
    const CBattingLogRow& log = m_battingLog[count - 1];
    // Yesterday by the full date, so a game on the last day of a month
    // counts on the first of the next.
    if (DayOfYear(log.m_month, log.m_day) + 1 != DayOfYear(g_league->m_month, g_league->m_dayOfMonth)) return;
    // Copies counts only; the average isn't computed here.
    m_batting.m_atBats = log.m_atBats;
    m_batting.m_hits = log.m_hits;
    m_batting.m_homeRuns = log.m_homeRuns;
    m_batting.m_strikeouts = log.m_strikeouts;
    m_batting.m_rbi = log.m_rbi;
}

// The career totals add the current season to the history rows, so a season present in both would
// count twice.
int CPlayer::CareerAtBats() const { return SumRows(m_battingHistory, &CBattingHistoryRow::m_atBats) + m_seasonBatting.m_atBats; }
int CPlayer::CareerHits() const { return SumRows(m_battingHistory, &CBattingHistoryRow::m_hits) + m_seasonBatting.m_hits; }
int CPlayer::CareerDoubles() const { return SumRows(m_battingHistory, &CBattingHistoryRow::m_doubles) + m_seasonBatting.m_doubles; }
int CPlayer::CareerTriples() const { return SumRows(m_battingHistory, &CBattingHistoryRow::m_triples) + m_seasonBatting.m_triples; }
int CPlayer::CareerHomeRuns() const {
    return SumRows(m_battingHistory, &CBattingHistoryRow::m_homeRuns) + m_seasonBatting.m_homeRuns;
}
int CPlayer::CareerRuns() const { return SumRows(m_battingHistory, &CBattingHistoryRow::m_runs) + m_seasonBatting.m_runs; }
int CPlayer::CareerRbi() const { return SumRows(m_battingHistory, &CBattingHistoryRow::m_rbi) + m_seasonBatting.m_rbi; }
int CPlayer::CareerWalks() const { return SumRows(m_battingHistory, &CBattingHistoryRow::m_walks) + m_seasonBatting.m_walks; }
int CPlayer::CareerStrikeouts() const {
    return SumRows(m_battingHistory, &CBattingHistoryRow::m_strikeouts) + m_seasonBatting.m_strikeouts;
}
int CPlayer::CareerStolenBases() const {
    return SumRows(m_battingHistory, &CBattingHistoryRow::m_stolenBases) + m_seasonBatting.m_stolenBases;
}
int CPlayer::CareerHitsAllowed() const {
    return SumRows(m_pitchingHistory, &CPitchingHistoryRow::m_hits) + m_seasonPitching.m_hits;
}
int CPlayer::CareerHomeRunsAllowed() const {
    return SumRows(m_pitchingHistory, &CPitchingHistoryRow::m_homeRuns) + m_seasonPitching.m_homeRuns;
}
int CPlayer::CareerPitchingStrikeouts() const {
    return SumRows(m_pitchingHistory, &CPitchingHistoryRow::m_strikeouts) + m_seasonPitching.m_strikeouts;
}
int CPlayer::CareerWalksAllowed() const {
    return SumRows(m_pitchingHistory, &CPitchingHistoryRow::m_walks) + m_seasonPitching.m_walks;
}
int CPlayer::CareerWins() const { return SumRows(m_pitchingHistory, &CPitchingHistoryRow::m_wins) + m_seasonPitching.m_wins; }
int CPlayer::CareerLosses() const {
    return SumRows(m_pitchingHistory, &CPitchingHistoryRow::m_losses) + m_seasonPitching.m_losses;
}
int CPlayer::CareerSaves() const { return SumRows(m_pitchingHistory, &CPitchingHistoryRow::m_saves) + m_seasonPitching.m_saves; }
int CPlayer::CareerEarnedRuns() const {
    return SumRows(m_pitchingHistory, &CPitchingHistoryRow::m_earnedRuns) + m_seasonPitching.m_earnedRuns;
}

int CPlayer::CareerInnings() const {
    // Thirds carry from row to row; this season's thirds and a last remainder
    // are not counted.
    int total = 0;
    int thirds = 0;
    for (const CPitchingHistoryRow& row : m_pitchingHistory) {
        thirds += row.m_thirds;
        total += row.m_innings;
        // One subtraction is enough while each row holds at most 2 thirds, as the carried
        // remainder is then never above 2.
        if (thirds > 2) {
            total += 1;
            thirds -= 3;
        }
    }
    return total + m_seasonPitching.m_innings;
}

double CPlayer::CareerAverage() const {
    const int atBats = CareerAtBats();
    return atBats < 1 ? 0.0 : static_cast<double>(CareerHits()) / atBats;
}

// Rests on whole innings from CareerInnings, so a career of less than one inning returns 0.0.
double CPlayer::CareerEra() const {
    const int innings = CareerInnings();
    return innings < 1 ? 0.0 : CareerEarnedRuns() * 9.0 / innings;
}

// An estimate from three outs an inning plus hits: 200 innings and 180 hits give 780 at-bats.
int CPlayer::CareerOpponentAtBats() const { return 3 * CareerInnings() + CareerHitsAllowed(); }

// Returns the player's own rating where he has one, otherwise a fallback judged from his primary
// position. The checks run in order and the first match decides.
int CPlayer::GetPositionRating(int position) const {
    // Positions are rated 1 to 9; a designated hitter has no rating of his own.
    const int own = (position >= 1 && position <= 9) ? m_positionRatings[position] : 0;
    if (own > 0) return own;
    const int primary = m_position;
    if (position >= 4 && primary >= 1 && primary <= 3) return 0;
    // First base takes anyone from positions above it at a token 1, and a catcher at 2; a pitcher
    // falls through to 0.
    if (position == 3 && primary > 3) return 1;
    if (position == 3 && primary == 2) return 2;
    const bool primaryOutfield = primary >= 7 && primary <= 9;
    const bool primaryMiddle = primary >= 4 && primary <= 6;
    // Moving within the outfield costs one point: a left fielder rated 7, unrated in centre, gets
    // 6 there. The next line treats positions 4 to 6 alike.
    if (position > 6 && primaryOutfield) return m_positionRatings[primary] - 1;
    if (position >= 4 && position <= 6 && primaryMiddle) return m_positionRatings[primary] - 1;
    return 0;
}
