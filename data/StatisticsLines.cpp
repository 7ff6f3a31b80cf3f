/*
 * Turns a finished season's blocks into the rows of a player's history. Counts are copied, then
 * total bases and rates are worked out from the row's own counts. Fields not assigned here keep
 * what the row held, and so does a rate whose test fails.
 */
#include "data/StatisticsLines.h"

void CBattingHistoryRow::FillFromSeason(const CSeasonBatting& batting, const CSeasonPitching& pitching, bool isPitcher,
                                        int year) {
    m_games = isPitcher ? pitching.m_games : batting.m_games;
    m_atBats = batting.m_atBats;
    m_hits = batting.m_hits;
    m_doubles = batting.m_doubles;
    m_triples = batting.m_triples;
    m_homeRuns = batting.m_homeRuns;
    m_runs = batting.m_runs;
    m_rbi = batting.m_rbi;
    m_stolenBases = batting.m_stolenBases;
    m_caughtStealing = batting.m_caughtStealing;
    m_walks = batting.m_walks;
    m_strikeouts = batting.m_strikeouts;
    // Total bases are counted again from the hits rather than copied.
    int totalBases = m_hits + m_doubles + 2 * m_triples + 3 * m_homeRuns;
    // A hit already counts one base, so a double adds 1, a triple 2 and a home run 3: 150 hits
    // with 30, 5 and 20 of them make 150 + 30 + 10 + 60 = 250. The sum can pass 16 bits, hence the
    // stop.
    m_totalBases = static_cast<uint16_t>(totalBases > 0xFFFF ? 0xFFFF : totalBases);
    m_year = static_cast<uint16_t>(year);
    if (m_atBats > 0) {
        m_average = static_cast<double>(m_hits) / m_atBats;
        m_sluggingPct = static_cast<double>(m_totalBases) / m_atBats;
    }
    // The row's on-base percentage leaves out hit-by-pitch and sacrifice flies.
    if (m_atBats + m_walks > 0) m_onBasePct = static_cast<double>(m_hits + m_walks) / (m_atBats + m_walks);
}

void CPitchingHistoryRow::FillFromSeason(const CSeasonPitching& pitching, int year) {
    m_games = pitching.m_games;
    m_innings = pitching.m_innings;
    m_thirds = static_cast<uint8_t>(pitching.m_thirds);
    m_hits = pitching.m_hits;
    m_wins = pitching.m_wins;
    m_losses = pitching.m_losses;
    m_saves = pitching.m_saves;
    m_earnedRuns = pitching.m_earnedRuns;
    m_completeGames = pitching.m_completeGames;
    m_shutouts = pitching.m_shutouts;
    m_strikeouts = pitching.m_strikeouts;
    // The row's walks are a byte; a season's walks beyond 255 stop there.
    m_walks = static_cast<uint8_t>(pitching.m_walks > 255 ? 255 : pitching.m_walks);
    m_year = static_cast<uint16_t>(year);
    // Needs at least one whole inning. 80 earned runs in 200 innings and 1 third give 720 /
    // 200.33333, about 3.59.
    if (m_innings > 0) m_era = m_earnedRuns * 9.0 / InningsValue(m_innings, m_thirds, 0.33333);
}
