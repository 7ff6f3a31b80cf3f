#include "players/Development.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "data/League.h"
#include "data/Player.h"
#include "data/SharedDraws.h"
#include "data/Team.h"
#include "players/PlayerGeneration.h"
#include "players/TalentBounds.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

CString NewsName(const CPlayer* p) { return "1   " + p->FirstName() + " " + p->LastName(); }

using StepFunction = void (*)(int, double, CPlayer*, CTeam*);

// The odds of the rare moves of a hitter's speed or stealing in a week: one
// in kRunningRiseOdds that one of them rises, one in kRunningDropOdds that
// one drops, and for a man in decline one in kDeclineRunningDropOdds more
// that one drops.
constexpr int kRunningRiseOdds = 400;
constexpr int kRunningDropOdds = 500;
constexpr int kDeclineRunningDropOdds = 15;

// Whether a man of this age is in decline this week, on draw(n) of 1..n:
// from 35 on, the more likely the older he is.
template <class Draw>
bool Declines(int age, Draw&& draw) {
    return age >= 35 && draw(7) - 1 >= 41 - age && draw(7) - 1 >= 41 - age;
}

// Speed (on a coin) or stealing one step up or down within 1..5, as the
// rare moves take them; the news of them is Lower/RaiseSpeedOrStealing's.
void StepSpeedOrStealing(CPlayer& p, int step, bool speed) {
    uint8_t& rating = speed ? p.m_speed : p.m_stealing;
    if ((step < 0 && rating > 1) || (step > 0 && rating < 5)) rating = static_cast<uint8_t>(rating + step);
}

// A talent level outside 1..5 has no band: its bounds of 0 would move each
// rating a step a week to nothing (a pitcher no batter hits, whose estimated
// ERA falls below zero). A man made without levels, as real rookies were,
// takes those his ratings stand at.
void SetMissingTalentLevels(CPlayer* p, bool pitcher) {
    const uint8_t* levels = pitcher ? p->m_pitchingLevels : p->m_battingLevels;
    for (int i = 0; i < 6; ++i)
        if (levels[i] < 1 || levels[i] > 5) {
            p->ComputeRatingLevels();
            return;
        }
}

void Develop(CPlayer* p, CTeam* team, bool pitcher) {
    const StepFunction improve = pitcher ? ImprovePitcherRating : ImproveBatterRating;
    const StepFunction worsen = pitcher ? WorsenPitcherRating : WorsenBatterRating;
    const int age = p->m_age;
    SetMissingTalentLevels(p, pitcher);

    // 1. Base amount.
    int base = 1;
    if (age <= 25) base = RandomInt(14) < 10 ? 1 : 0;

    // 2. Catch-up of ratings short of their aim (the bottom of the talent
    // band, or the rate of a man's real career within it); a youngster who
    // is not good enough for his level, or good enough for the next one up,
    // waits.
    for (int type = 1; type <= 6; ++type) {
        if (CoinFlip() && age < 25) {
            int level = team->GetPlayerLevel(p->m_id);
            if (!QualifiesForLevel(level, *p)) break;
        }
        if (RandomInt(3) == 1 && age < 25) {
            int level = team->GetPlayerLevel(p->m_id);
            if (level > 2 && QualifiesForLevel(level - 1, *p)) break;
        }
        if (IsShortOfAim(p, type)) improve(type, base, p, team);
        MoveTalentLevelTowardAim(p, type, team);
    }

    // 3. Pull-back of ratings above the bands, or past a real career's aim
    // (which at his peak ages may stand past his band, as his best seasons
    // did).
    for (int type = 1; type <= 6; ++type)
        if (IsHeldAtAim(p, type) ? IsPastAim(p, type) : IsBetterThanTalent(p, type)) worsen(type, base, p, team);

    // 4. Decline with age.
    const bool declines = Declines(age, RandomInt);

    // 5. Improvement or worsening.
    if ((CoinFlip() && !declines) || (age < 25 && RandomInt(7) < 3)) {
        int level = team->GetPlayerLevel(p->m_id);
        if (level == 4 || CoinFlip() || age > 25 || QualifiesForLevel(level, *p)) {
            for (int type = 1; type <= 6; ++type)
                if (RandomInt(5) == 1 && !IsShortOfAim(p, type) && !IsHeldAtAim(p, type))
                    improve(type, 1, p, team);
        }
    } else {
        int amount = declines ? 2 : 1;
        for (int type = 1; type <= 6; ++type) {
            bool worsened = RandomInt(5) == 1 || (declines && CoinFlip()) ||
                            (p->m_gameStatus == CPlayer::STATUS_INJURED && RandomInt(10) == 1);
            if (!worsened) continue;
            if (!pitcher && declines && type == 4) ++amount;
            worsen(type, amount, p, team);
        }
    }

    // 6. Rare events.
    if (pitcher) {
        if (declines && RandomInt(10) == 1) {
            LowerPitcherDuration(p, team);
            if (CoinFlip()) LowerRangeRatings(p, team);
            p->m_injuryProneness = 2;
        }
        if (RandomInt(400) == 1) RaisePitcherDuration(p, team);
        else if (RandomInt(400) == 1) LowerPitcherDuration(p, team);
    } else {
        if (declines && RandomInt(kDeclineRunningDropOdds) == 1) {
            LowerSpeedOrStealing(p, team);
            LowerRangeRatings(p, team);
            p->m_injuryProneness = 2;
        } else if (RandomInt(300) == 1) {
            RaiseRangeRatings(p, team);
        } else if (RandomInt(300) == 1) {
            LowerRangeRatings(p, team);
        }
        if (RandomInt(kRunningRiseOdds) == 1) RaiseSpeedOrStealing(p, team);
        if (RandomInt(kRunningDropOdds) == 1) LowerSpeedOrStealing(p, team);
    }
    if (RandomInt(1000) == 1) RandomTalentDrops(p, team);
    else if (RandomInt(1000) == 1) RandomTalentRises(p, team);

    // 7. The week's ratings in the grades and values everybody reads.
    p->ComputeRatingGrades();
    p->ComputeValueRatings();
}

void News(CTeam* team, const CString& line) {
    if (team) team->AppendDevelopmentNews(line);
}

}  // namespace

void DevelopBatter(CPlayer* player, CTeam* team) { Develop(player, team, false); }

void GrowRunningThroughSeasons(CPlayer& p, int fromAge, int toAge, int weeksPerSeason, const std::function<int(int)>& draw) {
    const auto coin = [&draw] { return draw(2) == 1; };
    for (int age = fromAge; age < toAge; ++age) {
        for (int week = 0; week < weeksPerSeason; ++week) {
            if (Declines(age, draw) && draw(kDeclineRunningDropOdds) == 1) StepSpeedOrStealing(p, -1, coin());
            if (draw(kRunningRiseOdds) == 1) StepSpeedOrStealing(p, 1, coin());
            if (draw(kRunningDropOdds) == 1) StepSpeedOrStealing(p, -1, coin());
        }
    }
}

void DevelopPitcher(CPlayer* player, CTeam* team) { Develop(player, team, true); }

void LowerSpeedOrStealing(CPlayer* p, CTeam* team) {
    if (CoinFlip()) {
        if (p->m_speed > 1) {
            --p->m_speed;
            News(team, NewsName(p) + " speed drops to " + GradeLetter(p->m_speed) + " ...");
        }
    } else if (p->m_stealing > 1) {
        --p->m_stealing;
        News(team, NewsName(p) + " stealing ability drops to " + GradeLetter(p->m_stealing) + " ...");
    }
}

void RaiseSpeedOrStealing(CPlayer* p, CTeam* team) {
    if (CoinFlip()) {
        if (p->m_speed < 5) {
            ++p->m_speed;
            News(team, NewsName(p) + " speed increases to " + GradeLetter(p->m_speed) + " ...");
        }
    } else if (p->m_stealing < 5) {
        ++p->m_stealing;
        News(team, NewsName(p) + " stealing ability raises to " + GradeLetter(p->m_stealing) + " ...");
    }
}

void LowerPitcherDuration(CPlayer* p, CTeam* team) {
    uint8_t* duration = nullptr;
    if (p->m_starterStamina > 1) duration = &p->m_starterStamina;
    else if (p->m_relieverStamina > 1) duration = &p->m_relieverStamina;
    if (!duration) return;
    --*duration;
    News(team, NewsName(p) + " duration drops to " + GradeLetter(*duration) + " ...");
}

void RaisePitcherDuration(CPlayer* p, CTeam* team) {
    uint8_t& duration = p->m_pitcherRole == 1 ? p->m_starterStamina : p->m_relieverStamina;
    if (duration >= 5) return;
    ++duration;
    News(team, NewsName(p) + " duration raises to " + GradeLetter(duration) + " ...");
}

void LowerRangeRatings(CPlayer* p, CTeam* team) {
    for (int pos = 1; pos <= 9; ++pos) {
        if (p->m_positionRatings[pos] > 1 && p->m_seasonFielding[pos].m_games > 10) {
            --p->m_positionRatings[pos];
            News(team, NewsName(p) + " range at " + PositionAbbrev(pos) + " drops to " +
                           GradeLetter(p->m_positionRatings[pos]) + " ...");
        }
    }
    // A percentage not known (none) stays so, and none falls below it.
    for (int pos = 1; pos <= 9; ++pos) {
        if (p->m_positionRatings[pos] <= 1) continue;
        const double fall = RandomInt(15) / 1000.0;
        double& pct = p->m_positionFieldingPct[pos];
        if (pct > 0) pct = std::max(0.0, pct - fall);
    }
}

// The fielding percentage rises as LowerRangeRatings lowers it, a draw of
// 1..15 thousandths at each position he plays, up to a perfect 1: a man's
// percentage wanders about the one he was made with and falls only with age.
// A man made without a percentage at a position (the league builder gives
// none where it rates him nothing) who comes to play it takes the one a
// generated man holds there: with none, every chance there was his error.
void RaiseRangeRatings(CPlayer* p, CTeam* team) {
    for (int pos = 1; pos <= 9; ++pos) {
        if (p->m_positionRatings[pos] < 5 && p->m_seasonFielding[pos].m_games > 10) {
            ++p->m_positionRatings[pos];
            if (p->m_positionFieldingPct[pos] <= 0) p->m_positionFieldingPct[pos] = DefaultFieldingPct(pos);
            News(team, NewsName(p) + " range at " + PositionAbbrev(pos) + " increases to " +
                           GradeLetter(p->m_positionRatings[pos]) + " !");
        }
    }
    for (int pos = 1; pos <= 9; ++pos) {
        if (p->m_positionRatings[pos] <= 1) continue;
        const double rise = RandomInt(15) / 1000.0;
        double& pct = p->m_positionFieldingPct[pos];
        pct = pct > 0 ? std::min(1.0, pct + rise) : DefaultFieldingPct(pos);
    }
}

RatedLevel& RatedLevel::Add(const CPlayer& p) {
    return Add(p, p.m_referenceBatting.m_atBats, p.m_isPitcher ? p.m_referencePitching.m_atBatsAgainst : 0);
}

RatedLevel& RatedLevel::Add(const CPlayer& p, int atBats, int atBatsAgainst) {
    const CBattingLine& b = p.m_battingRatings[CPlayer::RATINGS_OVERALL];
    const double batted[kCounts] = {b.m_average * 550, double(b.m_doubles), double(b.m_triples),
                                    double(b.m_homeRuns), double(b.m_walks), double(b.m_strikeouts)};
    const CPitchingLine& q = p.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
    const double pitched[kCounts] = {q.m_averageAgainst * 550, double(q.m_doubles), double(q.m_triples),
                                     double(q.m_homeRuns), double(q.m_walks), double(q.m_strikeouts)};
    for (int k = 0; k < kCounts; ++k) {
        batting[k] += atBats * batted[k];
        pitching[k] += atBatsAgainst * pitched[k];
    }
    battingWeight += atBats;
    pitchingWeight += atBatsAgainst;
    return *this;
}

CLeagueTotals TotalsKeptThroughWeek(const CLeagueTotals& totals, const RatedLevel& before, const RatedLevel& after) {
    if (!totals.m_playsRealYear || totals.m_atBats <= 0) return totals;
    // A week moves a rate by a few parts in ten thousand: counts of so many
    // at-bats keep it, where a league's few hundred triples would round it
    // away week after week.
    constexpr int32_t kKeptAtBats = 10000000;
    const int32_t atBats = std::max(totals.m_atBats, kKeptAtBats);
    auto kept = [&](int32_t count, int k) {
        // The men's mean rates: the move changes the men themselves, a week
        // only their ratings.
        double factor = 1;
        if (k >= 0) {
            if (before.batting[k] > 0 && after.batting[k] > 0)
                factor *= after.batting[k] / before.batting[k] * (before.battingWeight / after.battingWeight);
            if (before.pitching[k] > 0 && after.pitching[k] > 0)
                factor *= after.pitching[k] / before.pitching[k] * (before.pitchingWeight / after.pitchingWeight);
        }
        return static_cast<int32_t>(std::llround(static_cast<double>(count) / totals.m_atBats * factor * atBats));
    };
    CLeagueTotals t = totals;
    t.m_atBats = atBats;
    t.m_hits = kept(totals.m_hits, 0);
    t.m_doubles = kept(totals.m_doubles, 1);
    t.m_triples = kept(totals.m_triples, 2);
    t.m_homeRuns = kept(totals.m_homeRuns, 3);
    t.m_walks = kept(totals.m_walks, 4);
    t.m_strikeouts = kept(totals.m_strikeouts, 5);
    t.m_hitByPitch = kept(totals.m_hitByPitch, -1);
    t.m_plateAppearances = t.m_atBats + t.m_walks + t.m_hitByPitch;
    t.m_average = static_cast<double>(t.m_hits) / t.m_atBats;
    return t;
}

CLeagueTotals TotalsOfTheMensSeason(const CLeagueTotals& totals, const CLeagueTotals& played, const RatedLevel& level,
                                    uint16_t shares[RatedLevel::kCounts]) {
    if (!totals.m_playsRealYear || totals.m_atBats <= 0 || played.m_atBats <= 0 || level.battingWeight <= 0 ||
        level.pitchingWeight <= 0)
        return played;
    int32_t CLeagueTotals::*const counts[RatedLevel::kCounts] = {
        &CLeagueTotals::m_hits,     &CLeagueTotals::m_doubles, &CLeagueTotals::m_triples,
        &CLeagueTotals::m_homeRuns, &CLeagueTotals::m_walks,   &CLeagueTotals::m_strikeouts};
    CLeagueTotals season = played;
    for (int k = 0; k < RatedLevel::kCounts; ++k) {
        const double l = static_cast<double>(totals.*counts[k]) / totals.m_atBats;
        const double b = level.batting[k] / level.battingWeight / 550, p = level.pitching[k] / level.pitchingWeight / 550;
        const double own = static_cast<double>(played.*counts[k]) / played.m_atBats;
        if (l <= 0 || b <= 0 || p <= 0 || own <= 0) continue;
        const double rated = b * p / l;
        // A share out of bounds (damaged bytes) counts as none; one kept
        // stays within them.
        constexpr long long kLeast = 2500, kMost = 40000;
        const bool kept = shares[k] >= kLeast && shares[k] <= kMost;
        const double share = kept ? (shares[k] / 10000.0 + own / rated) / 2 : own / rated;
        shares[k] = static_cast<uint16_t>(std::clamp<long long>(std::llround(share * 10000), kLeast, kMost));
        season.*counts[k] = static_cast<int32_t>(std::llround(rated * share * played.m_atBats));
    }
    season.m_plateAppearances = season.m_atBats + season.m_walks + season.m_hitByPitch;
    season.m_average = static_cast<double>(season.m_hits) / season.m_atBats;
    return season;
}

void RunWeeklyDevelopment(bool multiDaySim) {
    if (!g_league || g_league->m_replayMode != 0) return;
    // The men's level, each as often as he played: by last season's lines,
    // and by the season's so far before this week and after it. The week's
    // lines of the postseason are none of the season's.
    const bool season = !g_league->m_inPostseason;
    RatedLevel before, after, beforeInSeason, afterInSeason;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        CTeam* team = new CTeam;
        team->Load(n);
        team->LoadOrganization();
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            const int atBats = p->m_seasonBatting.m_atBats;
            const int atBatsAgainst = p->m_isPitcher ? p->m_seasonPitching.m_atBatsAgainst : 0;
            const int weekAtBats = season ? p->m_battingSplits[CPlayer::SPLIT_THIS_WEEK].m_atBats : 0;
            const int weekAgainst =
                season && p->m_isPitcher ? p->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK].m_atBatsAgainst : 0;
            before.Add(*p);
            beforeInSeason.Add(*p, std::max(0, atBats - weekAtBats), std::max(0, atBatsAgainst - weekAgainst));
            // In an internet league each man's week is his own: a copy whose
            // man holds a game the others do not yet hold draws alike for
            // every other man.
            DrawSharedFor(DRAWS_DEVELOPMENT, p->m_id);
            if (p->m_isPitcher) DevelopPitcher(p, team);
            else DevelopBatter(p, team);
            after.Add(*p);
            afterInSeason.Add(*p, atBats, atBatsAgainst);
        }
        if (!multiDaySim) team->SaveRosterPlayers();
        delete team;
    }
    // Totals set to play a real year's rates keep them: the men stand
    // wherever the week has moved them, and they are drawn against totals
    // moved as far. The men who play are those the managers play: the
    // totals were set by last season's, and once the season has lines its
    // own weigh each man, so that a league whose managers give a slugger
    // the at-bats a real year gave a bench man plays the year still.
    auto played = [](const RatedLevel& inSeason, const RatedLevel& lastSeason) {
        return inSeason.battingWeight > 0 && inSeason.pitchingWeight > 0 ? inSeason : lastSeason;
    };
    g_league->m_leagueTotals = TotalsKeptThroughWeek(g_league->m_leagueTotals, played(beforeInSeason, before),
                                                     played(afterInSeason, after));
}
