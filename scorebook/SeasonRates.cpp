/*
 * Works out the averages and other rates of a player's season from his counts, for the season
 * line, the lines against left and right and the splits. Both update functions write into the
 * player and need the counts to be current. Figures that build on others come after them: total
 * bases before slugging, slugging and on-base before OPS. Where a divisor is zero, the old value
 * is generally left standing.
 */
#include "scorebook/SeasonRates.h"

#include "data/League.h"
#include "data/Player.h"

namespace {

// Earned runs charged before the pitcher got anyone out: no innings to divide
// by, but far from a perfect mark. The highest ERA the columns show.
constexpr double kEraWithoutOuts = 99.99;

// Gives the slot of the month's split: month 4 gives 2 and month 9 gives 7. Earlier and later
// months are counted with the nearest of these, and without a league month 4 is used.
int MonthIndex() {
    int month = g_league ? g_league->m_month : 4;
    if (month < 4) month = 4;
    if (month > 9) month = 9;
    return 2 + month - 4;
}

// Each hit is already counted once, so a double adds one more base, a triple two and a homer
// three. One hit of each kind makes 4 + 1 + 2 + 3 = 10.
void LineTotalBases(CBattingLine& line) {
    line.m_totalBases = static_cast<decltype(line.m_totalBases)>(line.m_hits + line.m_doubles + 2 * line.m_triples +
                                                                 3 * line.m_homeRuns);
}

void HandLineRates(CBattingLine& line) {
    LineTotalBases(line);
    if (line.m_atBats != 0) {
        line.m_average = static_cast<double>(line.m_hits) / line.m_atBats;
        line.m_sluggingPct = static_cast<double>(line.m_totalBases) / line.m_atBats;
    }
    if (line.m_plateAppearances != 0)
        line.m_onBasePct = static_cast<double>(line.m_hits + line.m_walks + line.m_hitByPitch) / line.m_plateAppearances;
}

// Without a plate appearance the split is left whole, its total bases included.
void SplitRates(CBattingLine& line) {
    if (line.m_plateAppearances == 0) return;
    HandLineRates(line);
}

void PitchingAverages(CPitchingLine& line) {
    if (line.m_atBatsAgainst != 0) {
        line.m_averageAgainst = static_cast<double>(line.m_hits) / line.m_atBatsAgainst;
        line.m_sluggingAgainst =
            static_cast<double>(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns) /
            line.m_atBatsAgainst;
    }
    if (line.m_battersFaced != 0)
        line.m_onBasePctAgainst =
            static_cast<double>(line.m_hits + line.m_walks + line.m_hitBatsmen) / line.m_battersFaced;
}

void PitchingLineRates(CPitchingLine& line) {
    if (line.m_innings != 0 || line.m_thirds != 0) {
        // A third counts as 0.333, so 6 innings and 2 thirds are 6.666; 3 earned runs then give 27
        // / 6.666, an ERA of about 4.05. With no outs and no earned runs the old ERA stays.
        double ip = line.m_innings + line.m_thirds * 0.333;
        line.m_era = line.m_earnedRuns * 9 / ip;
    } else if (line.m_earnedRuns > 0) {
        line.m_era = kEraWithoutOuts;
    }
    PitchingAverages(line);
}

}  // namespace

void UpdateSeasonBattingRates(CPlayer* player, bool home) {
    CSeasonBatting& s = player->m_seasonBatting;
    s.m_totalBases = static_cast<decltype(s.m_totalBases)>(s.m_hits + s.m_doubles + 2 * s.m_triples + 3 * s.m_homeRuns);
    LineTotalBases(player->m_battingVsLeft);
    LineTotalBases(player->m_battingVsRight);
    int ebh = s.m_doubles + s.m_triples + s.m_homeRuns;
    // The cap comes before the cast to the field's type: 260 is stored as 255.
    s.m_extraBaseHits = static_cast<decltype(s.m_extraBaseHits)>(ebh > 255 ? 255 : ebh);
    if (s.m_atBats != 0) {
        s.m_average = static_cast<double>(s.m_hits) / s.m_atBats;
        s.m_sluggingPct = static_cast<double>(s.m_totalBases) / s.m_atBats;
    }
    for (CBattingLine* line : {&player->m_battingVsLeft, &player->m_battingVsRight}) {
        if (line->m_atBats != 0) {
            line->m_average = static_cast<double>(line->m_hits) / line->m_atBats;
            line->m_sluggingPct = static_cast<double>(line->m_totalBases) / line->m_atBats;
        }
    }
    if (s.m_plateAppearances != 0)
        s.m_onBasePct = static_cast<double>(s.m_hits + s.m_walks + s.m_hitByPitch + s.m_catcherInterference +
                                         s.m_sacrificeFlies) /
                     s.m_plateAppearances;
    for (CBattingLine* line : {&player->m_battingVsLeft, &player->m_battingVsRight}) {
        if (line->m_plateAppearances != 0)
            line->m_onBasePct =
                static_cast<double>(line->m_hits + line->m_walks + line->m_hitByPitch) / line->m_plateAppearances;
    }
    SplitRates(player->m_battingSplits[11]);
    SplitRates(player->m_battingSplits[14]);
    // Home games go to slot 12 and away games to 13. The pitching splits use 11 and 12 for the
    // same choice, so the numbers cannot be carried over.
    SplitRates(player->m_battingSplits[home ? 12 : 13]);
    SplitRates(player->m_battingSplits[15]);
    SplitRates(player->m_battingSplits[MonthIndex()]);
    SplitRates(player->m_battingSplits[0]);
    SplitRates(player->m_postseasonBatting);

    if (s.m_plateAppearances != 0) {
        double divisor = s.m_atBats + s.m_walks + s.m_hitByPitch + s.m_sacrificeHits + s.m_sacrificeFlies;
        // A season of nothing but catcher's interference has no divisor: the
        // old value stands.
        if (divisor != 0) {
            // Runs created are times on base times bases gained, over the chances. For 500
            // at-bats, 150 hits, 250 total bases and 50 walks, with nothing else, a is 200, b is
            // 250 + 13 = 263 and the divisor 550, which gives about 95.6.
            double a = static_cast<double>(s.m_hits) + s.m_walks + s.m_hitByPitch - s.m_caughtStealing - s.m_groundedIntoDoublePlays;
            double b = s.m_totalBases + 0.26 * (s.m_walks - s.m_intentionalWalks + s.m_hitByPitch) +
                       0.52 * (s.m_sacrificeHits + s.m_sacrificeFlies + s.m_stolenBases);
            s.m_runsCreated = a * b / divisor;
        }
    }
    // More at-bats than hits means at least one out, so the division below is sound. It needs the
    // runs created from just above: 95.6 over 350 outs gives about 7.4 for 27 outs.
    if (s.m_atBats != 0 && s.m_atBats > s.m_hits) {
        double outs = static_cast<double>(s.m_atBats) - s.m_hits + s.m_groundedIntoDoublePlays + s.m_caughtStealing + s.m_sacrificeHits +
                      s.m_sacrificeFlies;
        s.m_runsCreatedPer27 = s.m_runsCreated / outs * 27;
    }
    s.m_isolatedPower = s.m_sluggingPct - s.m_average;
    // The same condition keeps this divisor, again made of outs, above zero.
    if (s.m_atBats != 0 && s.m_atBats > s.m_hits) {
        s.m_totalAverage = static_cast<double>(s.m_totalBases + s.m_walks + s.m_hitByPitch + s.m_stolenBases) /
                           (static_cast<double>(s.m_atBats) - s.m_hits + s.m_caughtStealing + s.m_groundedIntoDoublePlays);
    }
    // This is a percentage, unlike the averages, which are fractions: 9 steals in 12 tries give
    // 75.
    if (s.m_stolenBases + s.m_caughtStealing > 0)
        s.m_stolenBasePct = static_cast<double>(s.m_stolenBases) / (s.m_stolenBases + s.m_caughtStealing) * 100;
    // Runs on each call from the stored slugging and on-base figures, so it has to stay below
    // both.
    s.m_ops = s.m_sluggingPct + s.m_onBasePct;
}

void UpdateSeasonPitchingRates(CPlayer* player, bool home) {
    CSeasonPitching& s = player->m_seasonPitching;
    if (s.m_innings != 0 || s.m_thirds != 0) {
        double ip = s.m_innings + s.m_thirds * 0.333;
        s.m_era = s.m_earnedRuns * 9 / ip;
        s.m_hitsPer9 = s.m_hits * 9 / ip;
        s.m_homeRunsPer9 = s.m_homeRuns * 9 / ip;
        s.m_walksPer9 = s.m_walks * 9 / ip;
        s.m_strikeoutsPer9 = s.m_strikeouts * 9 / ip;
        s.m_baserunnersPer9 = (s.m_hits + s.m_hitBatsmen + s.m_walks) * 9 / ip;
    } else if (s.m_earnedRuns > 0) {
        // Only the ERA has a stand-by value; the figures per nine innings keep their old ones
        // until there is an out.
        s.m_era = kEraWithoutOuts;
    }
    if (s.m_atBatsAgainst != 0) {
        s.m_averageAgainst = static_cast<double>(s.m_hits) / s.m_atBatsAgainst;
        s.m_sluggingAgainst =
            static_cast<double>(s.m_hits + s.m_doubles + 2 * s.m_triples + 3 * s.m_homeRuns) / s.m_atBatsAgainst;
    }
    if (s.m_battersFaced != 0)
        s.m_onBasePctAgainst = static_cast<double>(s.m_hits + s.m_walks + s.m_hitBatsmen) / s.m_battersFaced;
    // The lines against left and right get only the averages against the pitcher; their ERA is not
    // touched.
    PitchingAverages(player->m_pitchingVsLeft);
    PitchingAverages(player->m_pitchingVsRight);
    // Outs made only on the bases leave no batter faced: the old value stands.
    if (s.m_innings != 0 && s.m_battersFaced != 0) {
        double h = s.m_hits, hr = s.m_homeRuns, bb = s.m_walks, hbp = s.m_hitBatsmen;
        // Estimates an ERA from the hits and walks allowed. With 180 hits, 20 of them homers, 50
        // walks, 850 batters and 200 innings, the inner sum is about 273.7; times 230 over 850,
        // times 9 over 200, it comes to 3.33, and less 0.56 to about 2.77. A pitcher without a
        // full inning keeps the old value.
        s.m_componentEra =
            ((((h - hr) * 1.255 + hr * 4) * 0.89 + (bb + hbp) * 0.475) * (h + bb + hbp) / s.m_battersFaced) * 9 /
                s.m_innings -
            0.56;
    }
    PitchingLineRates(player->m_pitchingSplits[home ? 11 : 12]);
    PitchingLineRates(player->m_pitchingSplits[0]);
    PitchingLineRates(player->m_pitchingSplits[MonthIndex()]);
    PitchingLineRates(player->m_postseasonPitching);
}
