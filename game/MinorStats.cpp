/*
 * Books what happens in a minor-league game on the players' lines and settles who wins, loses and
 * saves. The credit functions add an event's counts to the game line and the level's season line,
 * and for batting and pitching counts then work the season rates out anew. UpdateLeadState follows
 * the score during the game and leaves the two pitchers of record in m_winningPitcher and
 * m_losingPitcher. CreditGameResultStats reads them, so it must run after the last change of lead,
 * and only once, since it adds to the season lines.
 */
#include "game/MinorGame.h"

// The minor-league game keeps two lines per player: the current game's and
// the season line of its level (split lines 8, 9 and 10 for AAA, AA and A).
// Counters go through the data model's saturating add, so a byte-wide count
// never wraps over to 0.

namespace {

int SplitOfLevel(int level) { return CPlayer::SPLIT_MINOR_AAA + (level - 1); }

// Most counts of an event are 0, and adding 0 to a counter within its
// range leaves it as it is: those are passed over.
template <class T>
void AddCount(T& counter, int amount) {
    if (amount != 0) AddSaturating(counter, amount);
}

void AddBatting(CBattingLine& line, const CMinorGame::BattingCounts& c) {
    AddCount(line.m_plateAppearances, c.plateAppearances);
    AddCount(line.m_atBats, c.atBats);
    AddCount(line.m_hits, c.hits);
    AddCount(line.m_doubles, c.doubles);
    AddCount(line.m_triples, c.triples);
    AddCount(line.m_homeRuns, c.homeRuns);
    AddCount(line.m_rbi, c.rbi);
    AddCount(line.m_walks, c.walks);
    AddCount(line.m_strikeouts, c.strikeouts);
    AddCount(line.m_hitByPitch, c.hitByPitch);
    AddCount(line.m_sacrificeHits, c.sacrificeHits);
    AddCount(line.m_sacrificeFlies, c.sacrificeFlies);
    // Built from the event's own hits: a double adds 2, a home run 4.
    AddCount(line.m_totalBases, c.singles + 2 * c.doubles + 3 * c.triples + 4 * c.homeRuns);
}

void AddPitching(CPitchingLine& line, const CMinorGame::PitchingCounts& c) {
    AddCount(line.m_battersFaced, c.battersFaced);
    AddCount(line.m_atBatsAgainst, c.atBatsAgainst);
    AddCount(line.m_hits, c.hits);
    AddCount(line.m_doubles, c.doubles);
    AddCount(line.m_triples, c.triples);
    AddCount(line.m_homeRuns, c.homeRuns);
    AddCount(line.m_runs, c.runs);
    AddCount(line.m_earnedRuns, c.earnedRuns);
    AddCount(line.m_walks, c.walks);
    AddCount(line.m_strikeouts, c.strikeouts);
    AddCount(line.m_hitBatsmen, c.hitBatsmen);
    AddCount(line.m_wildPitches, c.wildPitches);
    AddCount(line.m_balks, c.balks);
    // The line keeps innings and thirds apart, so outs cannot go in as a plain counter.
    line.AddOuts(c.outs);
}

}  // namespace

// The reference points into the player's own splits, so what is added through it stays with him.
// The player must not be null.
CBattingLine& CMinorGame::LevelBatting(CPlayer* player) const {
    return player->m_battingSplits[SplitOfLevel(m_level)];
}

CPitchingLine& CMinorGame::LevelPitching(CPlayer* player) const {
    return player->m_pitchingSplits[SplitOfLevel(m_level)];
}

// Goes over all three levels, whichever one was played; a level without at-bats keeps the average
// and slugging it had.
void UpdateMinorBattingRates(CPlayer* player) {
    for (int level = 1; level <= 3; ++level) {
        CBattingLine& line = player->m_battingSplits[SplitOfLevel(level)];
        // Replaces the running sum with one made from the hit counts, where a hit is one base and
        // longer hits add the rest: 10 hits with 2 doubles, a triple and a home run give 10 + 2 +
        // 2 + 3 = 17.
        line.m_totalBases = static_cast<uint16_t>(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns);
        if (line.m_atBats > 0) {
            line.m_average = static_cast<double>(line.m_hits) / line.m_atBats;
            line.m_sluggingPct = static_cast<double>(line.m_totalBases) / line.m_atBats;
        }
        if (line.m_plateAppearances > 0)
            line.m_onBasePct = static_cast<double>(line.m_hits + line.m_walks + line.m_hitByPitch + line.m_sacrificeFlies) /
                               line.m_plateAppearances;
    }
}

void UpdateMinorPitchingRates(CPlayer* player, int level) {
    CPitchingLine& line = player->m_pitchingSplits[SplitOfLevel(level)];
    // Before the first out there is nothing to divide by, and the old value stays. Three earned
    // runs in 6 innings and 1 third give 27 / 6.333, about 4.26.
    if (line.m_innings > 0 || line.m_thirds > 0)
        line.m_era = line.m_earnedRuns * 9 / (line.m_innings + line.m_thirds * 0.333);
    if (line.m_atBatsAgainst > 0) {
        line.m_averageAgainst = static_cast<double>(line.m_hits) / line.m_atBatsAgainst;
        line.m_sluggingAgainst =
            static_cast<double>(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns) /
            line.m_atBatsAgainst;
    }
    if (line.m_battersFaced > 0)
        line.m_onBasePctAgainst =
            static_cast<double>(line.m_hits + line.m_walks + line.m_hitBatsmen) / line.m_battersFaced;
}

void CMinorGame::CreditBattingStats(const BattingCounts& counts) {
    if (!m_batter) return;
    AddBatting(m_batter->m_gameBatting, counts);
    AddBatting(LevelBatting(m_batter), counts);
    UpdateMinorBattingRates(m_batter);
}

// The pitcher is handed in, not taken from m_pitcher, so a run can be charged to a man who has
// left the mound.
void CMinorGame::CreditPitchingStats(const PitchingCounts& counts, CPlayer* pitcher) {
    if (!pitcher) return;
    AddPitching(pitcher->m_gamePitching, counts);
    AddPitching(LevelPitching(pitcher), counts);
    UpdateMinorPitchingRates(pitcher, m_level);
}

// No rates are refreshed, as none of them uses runs or steals.
void CMinorGame::CreditRunsAndSteals(int runs, int stolenBases, int caughtStealing, CPlayer* player) {
    if (!player) return;
    for (CBattingLine* line : {&player->m_gameBatting, &LevelBatting(player)}) {
        AddSaturating(line->m_runs, runs);
        AddSaturating(line->m_stolenBases, stolenBases);
        AddSaturating(line->m_caughtStealing, caughtStealing);
    }
}

// The state is 0 or 1 for the side that leads and 2 for a tie. While it stays the same nothing is
// touched, so padding a lead does not change the pitchers of record.
void CMinorGame::UpdateLeadState() {
    const int state = IsTied() ? 2 : (m_runs[0] > m_runs[1] ? 0 : 1);
    if (state == m_leadState) return;
    CPlayer* candidate = nullptr;
    if (state != 2) {
        // Counts back from the last scorer to the one who broke the tie: with 5 scorers and a lead
        // of 2, index 3 is the fourth man, and the pitcher who put him on takes the loss.
        const int lead = m_runs[m_battingSide] - m_runs[m_fieldingSide];
        const int index = static_cast<int>(m_scoredRunners.size()) - lead;
        if (lead > 0 && index >= 0 && index < static_cast<int>(m_scoredRunners.size()))
            candidate = m_scoredRunners[index]->m_pitcherOfRecord;
        // Without the scorer in the list the pitcher now on the mound, who
        // was in the game when the lead was lost, takes the loss.
        if (!candidate) candidate = m_pitcher;
    }
    // Any change of state, a tie included, ends the save or hold chance of the man on the mound.
    if (m_pitcher) {
        m_pitcher->m_inSaveSituation = 0;
        m_pitcher->m_inHoldSituation = 0;
    }
    if (state == 2) {
        m_winningPitcher = nullptr;
        m_losingPitcher = nullptr;
    } else {
        m_winningPitcher = m_currentPitchers[state == 0 ? 0 : 1];
        m_losingPitcher = candidate;
    }
    m_leadState = state;
}

void CMinorGame::CreditGameResultStats() {
    for (int side = 0; side < 2; ++side) {
        const auto& used = m_pitchersUsed[side];
        // A starter short of five full innings passes the win to the second man used. Thirds do
        // not help: 4 innings and 2 thirds still read as 4. A lone pitcher keeps the win.
        if (m_winningPitcher && m_winningPitcher->m_gamePitching.m_innings < 5 && !used.empty() &&
            used[0] == m_winningPitcher && used.size() > 1) {
            m_winningPitcher = used[1];
            break;  // the new winning pitcher is not tested again
        }
    }
    if (m_winningPitcher) AddSaturating(LevelPitching(m_winningPitcher).m_wins, 1);
    if (m_losingPitcher) AddSaturating(LevelPitching(m_losingPitcher).m_losses, 1);

    for (int side = 0; side < 2; ++side) {
        CPlayer* pitcher = m_teams[side]->m_fielders[0];
        const auto& used = m_pitchersUsed[side];
        if (!pitcher) continue;
        if (used.size() == 1) {
            AddSaturating(LevelPitching(pitcher).m_completeGames, 1);
            if (pitcher->m_gamePitching.m_runs == 0) AddSaturating(LevelPitching(pitcher).m_shutouts, 1);
        } else if (used.size() > 1 && Leads(side)) {
            CPlayer* last = used.back();
            const CPitchingLine& line = last->m_gamePitching;
            // The long save asks no earlier save situation: 3 innings, 1 earned run and 3 hits are
            // enough, a fourth hit is too many.
            if (last != m_winningPitcher && line.m_innings >= 3 && line.m_earnedRuns < 2 && line.m_hits <= line.m_innings)
                last->m_inSaveSituation = 1;
        }
        // Read after the long save is marked, so a man marked just above can be credited here.
        if (pitcher->m_inSaveSituation && Leads(side) && pitcher != m_winningPitcher)
            AddSaturating(LevelPitching(pitcher).m_saves, 1);
    }
}
