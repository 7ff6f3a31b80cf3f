#include "players/PastSeasons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/Player.h"
#include "ui/helpers/Helpers.h"

namespace {

uint8_t Byte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }
uint16_t Word(int value) { return static_cast<uint16_t>(std::clamp(value, 0, 65535)); }

// The seasons' own small generator: writing a past never moves the game's.
class CPastRandom {
public:
    explicit CPastRandom(unsigned seed) : m_state(seed * 2654435761u + 0x7F4A7C15u) {
        if (m_state == 0) m_state = 1;
    }
    int Range(int lo, int hi) {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return hi <= lo ? lo : lo + static_cast<int>(m_state % static_cast<uint32_t>(hi - lo + 1));
    }

private:
    uint32_t m_state;
};

// Playing time of an earlier season against that of his last: a first
// season of three or more was a part-time one, the others near his last.
int EarlierShare(CPastRandom& rng, bool firstOfLongCareer, int usual) {
    const int percent = firstOfLongCareer ? rng.Range(15, 50) : rng.Range(70, 110);
    return std::max(1, usual * percent / 100);
}

}  // namespace

void SeasonBattingFromRatings(CSeasonBatting& season, const CBattingLine& rating, int atBats, int games) {
    auto scale = [&](int count) { return static_cast<int>(std::lround(count * atBats / 550.0)); };
    season.m_atBats = Word(atBats);
    season.m_hits = Word(scale(rating.m_hits));
    season.m_doubles = Byte(scale(rating.m_doubles));
    season.m_triples = Byte(scale(rating.m_triples));
    season.m_homeRuns = Byte(scale(rating.m_homeRuns));
    season.m_walks = Byte(scale(rating.m_walks));
    season.m_strikeouts = Word(scale(rating.m_strikeouts));
    season.m_hitByPitch = Byte(scale(rating.m_hitByPitch));
    season.m_stolenBases = Byte(scale(rating.m_stolenBases));
    season.m_caughtStealing = Byte(scale(rating.m_caughtStealing));
    int extra = season.m_doubles + season.m_triples + season.m_homeRuns;
    if (extra > season.m_hits) season.m_hits = Word(extra);
    season.m_singles = Byte(season.m_hits - extra);
    season.m_extraBaseHits = Byte(extra);
    season.m_totalBases = Word(season.m_hits + season.m_doubles + 2 * season.m_triples + 3 * season.m_homeRuns);
    season.m_runs = Byte(static_cast<int>(season.m_hits * 0.38 + season.m_walks * 0.3 + season.m_homeRuns * 0.6));
    season.m_rbi = Byte(static_cast<int>(season.m_hits * 0.3 + season.m_homeRuns * 1.6));
    season.m_plateAppearances = Word(season.m_atBats + season.m_walks + season.m_hitByPitch);
    season.m_games = Byte(games);
    season.m_gamesStarted = Byte(std::min(games, atBats / 4));
    if (atBats > 0) {
        season.m_average = double(season.m_hits) / atBats;
        season.m_sluggingPct = double(season.m_totalBases) / atBats;
        season.m_isolatedPower = season.m_sluggingPct - season.m_average;
    }
    if (season.m_plateAppearances > 0)
        season.m_onBasePct = double(season.m_hits + season.m_walks + season.m_hitByPitch) / season.m_plateAppearances;
    season.m_ops = season.m_onBasePct + season.m_sluggingPct;
    if (season.m_stolenBases + season.m_caughtStealing > 0)
        season.m_stolenBasePct = 100.0 * season.m_stolenBases / (season.m_stolenBases + season.m_caughtStealing);
}

void SeasonPitchingFromRatings(CSeasonPitching& season, const CPitchingLine& overall, int innings) {
    const double perInning = 550.0 / std::max(1, static_cast<int>(overall.m_innings));
    auto scale = [&](int count) { return static_cast<int>(std::lround(count * innings * perInning / 550.0)); };
    season.m_innings = Word(innings);
    season.m_atBatsAgainst = Word(scale(550));
    season.m_hits = Word(scale(overall.m_hits));
    season.m_doubles = Byte(scale(overall.m_doubles));
    season.m_triples = Byte(scale(overall.m_triples));
    season.m_homeRuns = Byte(scale(overall.m_homeRuns));
    season.m_walks = Word(scale(overall.m_walks));
    season.m_strikeouts = Word(scale(overall.m_strikeouts));
    season.m_hitBatsmen = Byte(scale(overall.m_hitBatsmen));
    season.m_battersFaced = Word(season.m_atBatsAgainst + season.m_walks + season.m_hitBatsmen);
    season.m_earnedRuns = Byte(static_cast<int>(std::lround(overall.m_era * innings / 9)));
    season.m_era = innings > 0 ? season.m_earnedRuns * 9.0 / innings : 0;
    season.m_averageAgainst = season.m_atBatsAgainst ? double(season.m_hits) / season.m_atBatsAgainst : 0;
}

void WritePastSeasons(CPlayer& p, int year, const char* team, unsigned seed) {
    CPastRandom rng(seed);
    const bool pitcher = p.m_isPitcher != 0;
    const CSeasonBatting& lastBatting = p.m_referenceBatting;
    const CSeasonPitching& lastPitching = p.m_referencePitching;
    const bool playedLast = pitcher ? lastPitching.m_games > 0 : lastBatting.m_games > 0;
    // One row stays free for the season to come.
    const int seasons = std::clamp<int>(p.m_experience, 0, CPlayer::HISTORY_ROWS - 1);
    // The playing time of a usual season: his last one's, or for a man who
    // did not play in it (or was never given one) what his kind plays.
    const int starter = p.m_pitcherRole == 1;
    const int usualInnings = lastPitching.m_innings > 0 ? lastPitching.m_innings
                             : starter                  ? rng.Range(90, 200)
                                                        : rng.Range(35, 80);
    const int usualAtBats = lastBatting.m_atBats > 0 ? lastBatting.m_atBats : (pitcher ? 0 : rng.Range(150, 550));
    const int first = year - seasons - (playedLast ? 0 : 1);
    for (int k = 0; k < seasons; ++k) {
        const int season = first + k;
        const bool last = playedLast && k == seasons - 1;
        const bool partTime = k == 0 && seasons >= 3;
        CSeasonBatting batting;
        CSeasonPitching pitching;
        if (last) {
            batting = lastBatting;
            pitching = lastPitching;
        } else if (pitcher) {
            const int innings = EarlierShare(rng, partTime, usualInnings);
            SeasonPitchingFromRatings(pitching, p.m_pitchingRatings[CPlayer::RATINGS_OVERALL], innings);
            pitching.m_games = Byte(starter ? std::max(1, innings / 6) : std::max(1, innings * 2 / 3 + rng.Range(0, 15)));
            pitching.m_gamesStarted = Byte(starter ? pitching.m_games : 0);
            pitching.m_starterInnings = Word(starter ? innings : 0);
            const int decisions = starter ? pitching.m_games * 2 / 3 : pitching.m_games / 6;
            pitching.m_wins = Byte(rng.Range(decisions / 3, decisions * 2 / 3));
            pitching.m_losses = Byte(decisions - pitching.m_wins);
            pitching.m_saves = Byte(p.m_pitcherRole == 3 ? rng.Range(pitching.m_games / 5, pitching.m_games / 2) : 0);
            pitching.m_runs = Byte(pitching.m_earnedRuns + rng.Range(0, innings / 20 + 1));
            const int atBats = usualAtBats > 0 ? EarlierShare(rng, partTime, usualAtBats) : 0;
            SeasonBattingFromRatings(batting, p.m_battingRatings[CPlayer::RATINGS_OVERALL], atBats, pitching.m_games);
        } else {
            const int atBats = EarlierShare(rng, partTime, usualAtBats);
            SeasonBattingFromRatings(batting, p.m_battingRatings[CPlayer::RATINGS_OVERALL], atBats,
                                     std::min(162, atBats / 3 + 10));
        }
        CBattingHistoryRow& battingRow = p.CurrentBattingHistoryRow();
        CopyToField(team, battingRow.m_teams, CBattingHistoryRow::TEAMS_SIZE);
        battingRow.FillFromSeason(batting, pitching, pitcher, season);
        if (pitcher) {
            CPitchingHistoryRow& pitchingRow = p.CurrentPitchingHistoryRow();
            CopyToField(team, pitchingRow.m_teams, CPitchingHistoryRow::TEAMS_SIZE);
            pitchingRow.FillFromSeason(pitching, season);
        }
    }
}
