#pragma once

#include <functional>

#include "data/League.h"

class CPlayer;
class CTeam;

// One week of development of a player of the team's organisation.
void DevelopBatter(CPlayer* player, CTeam* team);
void DevelopPitcher(CPlayer* player, CTeam* team);

// A hitter's speed and stealing moved as the weeks of development move them
// through the seasons he plays from the age fromAge to the age toAge (the
// rare rises and drops, and the drops of a man in decline), on draws the
// caller makes: draw(n) is a number 1..n. What a league made of grown men
// gives them, so that they run as the men its drafts bring in will.
void GrowRunningThroughSeasons(CPlayer& player, int fromAge, int toAge, int weeksPerSeason,
                               const std::function<int(int)>& draw);

// The rare events, each with its line in the team's development news.
void LowerSpeedOrStealing(CPlayer* player, CTeam* team);
void RaiseSpeedOrStealing(CPlayer* player, CTeam* team);
void LowerPitcherDuration(CPlayer* player, CTeam* team);
void RaisePitcherDuration(CPlayer* player, CTeam* team);
void LowerRangeRatings(CPlayer* player, CTeam* team);
void RaiseRangeRatings(CPlayer* player, CTeam* team);

// The weekly pass of a career league over every organisation: each player
// develops, and unless a multi-day simulation runs (which writes every player
// when it ends) each team's players are written. Does nothing in a replay league.
void RunWeeklyDevelopment(bool multiDaySim);

// The rated hits, doubles, triples, home runs, walks and strikeouts per 550
// at-bats of a league's men, the batters' summed over their last season's
// at-bats and the pitchers' over the at-bats against them, or over the
// at-bats given.
struct RatedLevel {
    static constexpr int kCounts = 6;
    double batting[kCounts] = {};
    double pitching[kCounts] = {};
    // The at-bats and at-bats against the sums are weighted by.
    double battingWeight = 0;
    double pitchingWeight = 0;
    RatedLevel& Add(const CPlayer& p);
    RatedLevel& Add(const CPlayer& p, int atBats, int atBatsAgainst);
};

// Totals that play a real year's rates (m_playsRealYear), moved as a week's
// development, or a move's retirements and rookies, moved the men's mean
// rates from `before` to `after`: a batter of rate b against a pitcher of
// rate p hits b * p / l, so each rate of the totals moves by the product of
// the batters' and the pitchers' moves, and the men play the year's rates
// still. Other totals follow the men as they are.
CLeagueTotals TotalsKeptThroughWeek(const CLeagueTotals& totals, const RatedLevel& before, const RatedLevel& after);

// The season a league whose totals play a real year's rates has played, as
// its men play by their ratings: each rate their ratings give against the
// totals (b * p / l, the men `level` as often as they played), times the
// share of it its seasons have played (`shares`, in ten-thousandths, each
// season's own weighing half; set here, the season's own where none is yet).
// The season's own counts scatter about it by chance, and a year's totals
// set from them would carry that chance into the next with its sign turned.
// The season's `played` lines as they stand where they or the men tell no
// rate, and for other totals.
CLeagueTotals TotalsOfTheMensSeason(const CLeagueTotals& totals, const CLeagueTotals& played, const RatedLevel& level,
                                    uint16_t shares[RatedLevel::kCounts]);
