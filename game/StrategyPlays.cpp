// The plays a manager orders before the pitch (steals, the hit-and-run, bunts
// and the squeeze) and the mishaps before it (wild pitch, passed ball, balk).

#include <algorithm>

#include "game/Game.h"
#include "game/GameCredits.h"
#include "narration/PlayEvents.h"
#include "team/ClubManager.h"
#include "scorebook/StatLines.h"
#include "ui/helpers/Helpers.h"

namespace {

CFieldingLine* CatcherLine(CPlayer* catcher) { return catcher ? &catcher->m_seasonFielding[POS_C] : nullptr; }

// The catcher's thrown-out share, kept in step with his counts.
void RefreshThrownOutShare(CPlayer* catcher) {
    if (CFieldingLine* line = CatcherLine(catcher)) SetThrownOutShare(*line);
}

// A stolen base counted straight into the runner's lines (no split line sees
// it). The record book does: the other copies of an internet league count
// every stolen base of the game's lines against it.
void AddStolenBaseDirectly(CGame& game, CPlayer* runner) {
    if (!runner) return;
    if (!game.InPostseason())
        AddCount(runner->m_seasonBatting.m_stolenBases, 1);
    else
        AddCount(runner->m_postseasonBatting.m_stolenBases, 1);
    AddCount(runner->m_gameBatting.m_stolenBases, 1);
    game.CheckRunAndStealRecords(runner, 0, 1);
}

// The chance in a hundred that a catcher's throw lets a runner going to
// third through on an error.
constexpr int kThirdStealErrorPct = 5;

// The mark a replayed runner's throw is drawn under (RandomInt(100), from 1)
// once the catcher's error check, which gave errorPct in a hundred of his
// tries the base already, has passed: his real share of his tries (real, in
// a hundred) counts those too.
int SuccessPastTheError(int real, int errorPct) {
    if (errorPct >= 100) return 101;
    return 1 + RoundHalfUp(100.0 * (real - errorPct) / (100 - errorPct));
}

int RangeAt(CGame& game, int position) {
    CPlayer* fielder = game.GetFielder(position);
    return fielder ? fielder->GetPositionRating(position) : 0;
}

// The batter singles: PA, AB, H and 1B for him and against the pitcher.
void CreditBuntSingle(CGame& game) {
    game.CreditBattingStats(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    game.CreditPitchingStats(1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, game.m_pitcher);
}

// The mark RandomInt(1000) fumbles a bunt under, where the year's fielders
// fumble bunts at all (0 where they do not).
int FumbleMark(CGame& game, int fielder) {
    if (!game.m_fieldingCheck.RunnersHoldOnAFumble()) return 0;
    return 1000 - RoundHalfUp(1000 * game.m_fieldingCheck.ChancePct(game.GetFielder(fielder), fielder));
}

// A replayed year's fielder of a bunt errs on it as often as his line has
// him err on his chances: the ball stays in front of him, the batter is safe
// at first and the runners move up where he forces them. A bunt the game
// fields takes no other error check, so once a replay's batters laid down
// their real sacrifices its pitchers, who field more of them than anyone,
// erred a quarter under their lines. Every bunt fielded is a chance drawn
// here, so it errs on the share of chances his line missed, not on the
// error check's reading of his percentage, which errs more on the part of
// his chances that reach it: read so, a first baseman of .985 erred on a
// bunt three times as often as his line. The game's own league keeps its
// bunts clean and draws nothing for them.
bool FumbledBunt(CGame& game, int fielder) {
    if (!game.m_fieldingCheck.RunnersHoldOnAFumble()) return false;
    const int errs = FumbleMark(game, fielder);
    if (RandomInt(1000) > errs) return false;
    game.CreditFielding(fielder, 0, 0, 1, 0);
    game.EmitPlayEvent(251000);
    ++game.m_errors[game.m_fieldingSide];
    game.m_reachedOnError = 1;
    game.m_inningExtendedByError = game.m_outs == 2 ? 1 : 0;
    game.AdvanceRunnerFromFirst(1);
    game.m_runnerOnFirst = game.m_batter;
    game.CountErrorOut();
    CreditBatterReachedOnError(game);
    game.BookRunsOfPlay(false);
    return true;
}

// Who fields a sacrifice bunt, by the mark of RandomInt(100) under which
// he does (the catcher under 20, the pitcher under 60, ...).
struct BuntFielder {
    int below, position;
};
constexpr BuntFielder kSacrificeBuntFielders[] = {{20, POS_C}, {60, POS_P}, {85, POS_3B}, {101, POS_1B}};

int SacrificeBuntFielder(int mark) {
    for (const BuntFielder& b : kSacrificeBuntFielders)
        if (mark < b.below) return b.position;
    return POS_1B;
}

// A sacrifice bunt gets down (not fouled off) at RandomInt(100) of this
// mark or under.
int SacrificeBuntDownMark(int sacrifice) { return 30 + 8 * sacrifice; }

// The marks of RandomInt(100) a sacrifice bunt got down is played by: at
// or under the first the runners move up, and under the second as well the
// batter beats it out; over the first the lead runner is forced.
std::pair<int, int> SacrificeBuntMarks(CGame& game, int fielder, int sacrifice, int speed) {
    const bool cornersPlayedIn = game.m_alignment == OPT_CORNERS_IN || game.m_alignment == OPT_INFIELD_IN;
    int k = 5 * sacrifice + 75 - 3 * RangeAt(game, fielder);
    if (game.m_runnerOnFirst && game.m_runnerOnSecond) k -= 15;
    int q = 2 * speed;
    if (!cornersPlayedIn && (fielder == POS_1B || fielder == POS_3B)) {
        k += 10;
        q += 5;
    }
    return {k, q};
}

// The share of RandomInt(n)'s draws at or under a mark: RandomInt rounds a
// uniform draw over 0 to n - 1 and adds one.
double ShareAtOrUnder(int mark, int n) { return std::clamp((mark - 0.5) / (n - 1), 0.0, 1.0); }

}  // namespace

bool CGame::AttemptStealOfSecond() {
    if (m_runnerOnSecond || !m_runnerOnFirst || m_stealAttempted) return false;
    CPlayer* runner = m_runnerOnFirst;
    m_eventRunner = runner;
    if (!m_batter || m_batter->m_bats == 'R')
        m_receivingFielder = POS_2B;
    else if (m_batter->m_bats == 'L')
        m_receivingFielder = CoinFlip() ? POS_SS : POS_2B;
    else
        m_receivingFielder = (m_pitcher && m_pitcher->m_throws == 'L') ? POS_2B : POS_SS;
    if (RandomInt(100) < 70)
        m_stealPitch[1] = 1;
    else
        m_stealPitch[0] = 1;
    // The computer manager of a replay club sends a replayed runner with his
    // jump counted in (RealStealChance): he goes.
    const bool sentByHisYear = !m_humanOffense[m_battingSide] && ClubManager().RealStealChance(runner) >= 0;
    const int j = m_offenseOption == OPT_HIT_AND_RUN || sentByHisYear ? -100 : RandomInt(100) - 1;
    const int hold = m_pitcher ? m_pitcher->m_holdRunners : 0;
    if (j > 15 * runner->m_speed + 3 - 5 * hold) {
        m_stealAttempted = 1;
        m_balls += m_stealPitch[0];
        m_strikes += m_stealPitch[1];
        if (m_humanOffense[m_battingSide]) {
            EmitPlayEvent(280000);
            return true;
        }
        return false;
    }
    CPlayer* catcher = GetFielder(POS_C);
    CFieldingLine* line = CatcherLine(catcher);
    if (line && !InPostseason()) AddCount(line->m_stealAttempts, 1);
    const int e = catcher ? RoundHalfUp(m_fieldingCheck.Pct(catcher, POS_C) * 100) : 100;
    if (RandomInt(100) >= e - 4) {
        RefreshThrownOutShare(catcher);
        CreditRunsAndSteals(0, 1, 0, runner);
        CreditFielding(POS_C, 0, 0, 1, 0);
        EmitPlayEvent(281001);
        m_runnerOnSecond = runner;
        m_carriedRunners.Carry(runner);
        m_runnerOnFirst = nullptr;
        ++m_errors[m_fieldingSide];
        m_reachedOnError = 1;
        AdvanceRunnerFromSecond(1);
        BookRunsOfPlay(false);
        m_reachedOnError = 0;
        m_stealAttempted = 1;
        return true;
    }
    const int r = RandomInt(100);
    const int arm = catcher ? catcher->m_catcherArm : 0;
    const int real = ClubManager().RealStealSuccess(runner, arm);
    int k = real >= 0 ? SuccessPastTheError(real, std::clamp(105 - e, 0, 100)) : 10 * runner->m_stealing + 47 - 5 * arm;
    if (m_pitcherOption == OPT_HOLD_RUNNER) k -= 10;
    if (m_offenseOption == OPT_HIT_AND_RUN) k -= 15;
    if (r < k) {
        RefreshThrownOutShare(catcher);
        CreditRunsAndSteals(0, 1, 0, runner);
        EmitPlayEvent(281000);
        m_runnerOnSecond = runner;
        m_runnerOnFirst = nullptr;
        return true;
    }
    if (line && !InPostseason()) AddCount(line->m_runnersThrownOut, 1);
    RefreshThrownOutShare(catcher);
    CreditRunsAndSteals(0, 0, 1, runner);
    CreditFielding(POS_C, 1, 0, 0, 0);
    CreditFielding(m_receivingFielder, 0, 1, 0, 0);
    EmitPlayEvent(282000);
    ++m_outs;
    CreditPitcherOut(*this, 0, 0, 1);
    if (m_outs >= 3) m_batterStays = 1;
    m_runnerOnFirst = nullptr;
    return true;
}

bool CGame::AttemptStealOfThird(bool doubleSteal) {
    if (m_runnerOnThird || !m_runnerOnSecond || m_stealAttempted || (doubleSteal && !m_runnerOnFirst)) return false;
    CPlayer* runner = m_runnerOnSecond;
    m_eventRunner = runner;
    if (RandomInt(100) < 70)
        m_stealPitch[1] = 1;
    else
        m_stealPitch[0] = 1;
    const int j = m_offenseOption == OPT_HIT_AND_RUN ? -100 : RandomInt(150);
    if (j > 5 * runner->m_speed) {
        m_stealAttempted = 1;
        m_balls += m_stealPitch[0];
        m_strikes += m_stealPitch[1];
        if (m_humanOffense[m_battingSide]) {
            EmitPlayEvent(300000);
            return true;
        }
        return false;
    }
    CPlayer* catcher = GetFielder(POS_C);
    CFieldingLine* line = CatcherLine(catcher);
    if (line && !InPostseason()) AddCount(line->m_stealAttempts, 1);
    CPlayer* trailer = doubleSteal ? m_runnerOnFirst : nullptr;

    if (RandomInt(100) - 1 < kThirdStealErrorPct) {
        CreditRunsAndSteals(0, 1, 0, runner);
        RefreshThrownOutShare(catcher);
        CreditFielding(POS_C, 0, 0, 1, 0);
        runner->m_reachedOnError = 1;
        EmitPlayEvent(301001);
        m_runnerOnThird = runner;
        m_runnerOnSecond = nullptr;
        m_reachedOnError = 1;
        ++m_errors[m_fieldingSide];
        if (trailer) {
            m_runnerOnSecond = trailer;
            m_runnerOnFirst = nullptr;
            CreditRunsAndSteals(0, 1, 0, trailer);
        }
        m_scoredRunners.Add(m_runnerOnThird);
        m_runnerOnThird = nullptr;
        BookRunsOfPlay(false);
        m_reachedOnError = 0;
        m_stealAttempted = 1;
        m_balls += m_stealPitch[0];
        m_strikes += m_stealPitch[1];
        return true;
    }
    const int r = RandomInt(100);
    const int arm = catcher ? catcher->m_catcherArm : 0;
    const int real = ClubManager().RealStealSuccess(runner, arm);
    int k = real >= 0 ? SuccessPastTheError(real, kThirdStealErrorPct) : 10 * runner->m_stealing + 50 - 5 * arm;
    if (m_pitcherOption == OPT_HOLD_RUNNER) k -= 10;
    if (m_offenseOption == OPT_HIT_AND_RUN) k -= 15;
    if (r < k) {
        AddStolenBaseDirectly(*this, runner);
        RefreshThrownOutShare(catcher);
        EmitPlayEvent(doubleSteal ? 301010 : 301000);
        m_runnerOnThird = runner;
        m_runnerOnSecond = nullptr;
        if (trailer) {
            m_runnerOnSecond = trailer;
            m_runnerOnFirst = nullptr;
            AddStolenBaseDirectly(*this, trailer);
        }
        return true;
    }
    CreditRunsAndSteals(0, 0, 1, runner);
    if (line && !InPostseason()) AddCount(line->m_runnersThrownOut, 1);
    RefreshThrownOutShare(catcher);
    EmitPlayEvent(doubleSteal ? 302010 : 302000);
    CreditFielding(POS_C, 1, 0, 0, 0);
    CreditFielding(POS_3B, 0, 1, 0, 0);
    ++m_outs;
    CreditPitcherOut(*this, 0, 0, 1);
    if (trailer) {
        m_runnerOnSecond = trailer;
        m_runnerOnFirst = nullptr;
        AddStolenBaseDirectly(*this, trailer);
    } else {
        m_runnerOnSecond = nullptr;
    }
    if (m_outs >= 3) m_batterStays = 1;
    return true;
}

bool CGame::PlayHitAndRun() {
    m_stealAttempted = 0;
    CPlayer* batter = m_batter;
    const int avg = batter ? batter->m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_AVG] : 0;
    const int k = batter ? batter->m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_K] : 0;
    if (RandomInt(100) < 5 * avg + 5 * k + 10) return false;
    m_hitAndRunOn = 1;
    if (m_runnerOnThird) {
        m_eventRunner = m_runnerOnThird;
        CreditFielding(POS_C, 0, 1, 0, 0);
        CreditFielding(POS_P, 1, 0, 0, 0);
        EmitPlayEvent(360000);
        m_runnerOnThird = nullptr;
        ++m_outs;
        CreditPitcherOut(*this, 0, 0, 1);
        if (m_outs >= 3) m_batterStays = 1;
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
        return true;
    }
    if (m_runnerOnFirst && !m_runnerOnSecond) {
        AttemptStealOfSecond();
    } else if (m_runnerOnSecond && !m_runnerOnFirst) {
        AttemptStealOfThird(false);
    } else if (m_runnerOnFirst && m_runnerOnSecond) {
        AttemptStealOfThird(true);
    } else {
        return false;
    }
    return true;
}

double CGame::SacrificeShareOfABunt() {
    CPlayer* batter = m_batter;
    const int sacrifice = batter ? batter->m_sacrificeBunt : 0;
    const int speed = batter ? batter->m_speed : 0;
    // Each fielder as often as the bunt finds him: the runners move up and
    // the batter is out, unless he beats it out or the fielder fumbles it.
    double moved = 0;
    int from = 1;
    for (const BuntFielder& b : kSacrificeBuntFielders) {
        const double found = ShareAtOrUnder(b.below - 1, 100) - ShareAtOrUnder(from - 1, 100);
        from = b.below;
        const auto [k, q] = SacrificeBuntMarks(*this, b.position, sacrifice, speed);
        const double beatenOut = ShareAtOrUnder(std::min(k, q - 1), 100);
        const double fumbled = ShareAtOrUnder(FumbleMark(*this, b.position), 1000);
        moved += found * (1 - fumbled) * std::max(0.0, ShareAtOrUnder(k, 100) - beatenOut);
    }
    return ShareAtOrUnder(SacrificeBuntDownMark(sacrifice), 100) * moved;
}

bool CGame::PlayBunt(int kind) {
    if (m_balls == 0 && m_strikes == 0) {
        m_balls = RandomInt(2) - 1;
        m_strikes = RandomInt(2) - 1;
        if (!m_simulating) DrawLineScore();
        if (m_pitcher) {
            AddCount(m_pitcher->m_strikesThrown, m_strikes);
            AddCount(m_pitcher->m_pitchCount, m_balls + m_strikes);
        }
    }
    CPlayer* batter = m_batter;
    const int sacrifice = batter ? batter->m_sacrificeBunt : 0;
    const int speed = batter ? batter->m_speed : 0;
    const bool cornersPlayedIn = m_alignment == OPT_CORNERS_IN || m_alignment == OPT_INFIELD_IN;
    auto fouled = [&]() {
        m_stealPitch[1] = 2;
        m_strikes = 2;
        EmitPlayEvent(410000);
        m_playHandled = 1;
        return true;
    };

    if (kind == 0) {
        const int f = RandomInt(100);
        const int fielder = SacrificeBuntFielder(f);
        const int r = RandomInt(100);
        const auto [k, q] = SacrificeBuntMarks(*this, fielder, sacrifice, speed);
        if (RandomInt(100) > SacrificeBuntDownMark(sacrifice)) return fouled();
        m_ballFielder = fielder;
        // A bunt the batter beats out is a hit and no chance of the fielder's.
        const bool beatenOut = r <= k && r < q;
        if (!beatenOut && FumbledBunt(*this, fielder)) return true;
        if (r <= k) {
            m_receivingFielder = fielder == POS_1B ? POS_2B : (CoinFlip() ? POS_1B : POS_2B);
            const int units = (m_runnerOnFirst && m_runnerOnSecond) ? 2 : (m_runnerOnSecond ? 1 : 0);
            const bool safe = beatenOut;
            EmitPlayEvent(320000 + (safe ? 10 : 0) + units);
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
            if (safe) {
                PlaceBatterOn(1);
                CreditBuntSingle(*this);
                ++m_hits[m_battingSide];
            } else {
                CreditFielding(fielder, 1, 0, 0, 0);
                CreditFielding(m_receivingFielder, 0, 1, 0, 0);
                ++m_outs;
                CreditBattingStats(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
                CreditPitcherOut(*this, 1, 0, 1);
            }
            BookRunsOfPlay(false);
            return true;
        }
        m_receivingFielder = POS_SS;
        TakeErrorOutPlace(m_runnerOnSecond ? m_runnerOnSecond : m_runnerOnFirst, batter);
        if (m_runnerOnFirst && m_runnerOnSecond) {
            EmitPlayEvent(330002);
            m_runnerOnSecond = m_runnerOnFirst;
        } else if (m_runnerOnSecond) {
            EmitPlayEvent(330001);
            m_runnerOnSecond = nullptr;
        } else {
            EmitPlayEvent(330000);
        }
        m_runnerOnFirst = batter;
        CreditFielding(fielder, 1, 0, 0, 0);
        CreditFielding(m_receivingFielder, 0, 1, 0, 0);
        ++m_outs;
        CreditBatterOut(*this);
        CreditPitcherOut(*this, 1, 1, 1);
        return true;
    }

    if (kind == 1) {
        const int f = RandomInt(100);
        const int fielder = f < 20 ? POS_C : f < 40 ? POS_P : f < 85 ? POS_3B : POS_1B;
        const int range = RangeAt(*this, fielder);
        const int r = RandomInt(100);
        int k = 5 * (batter ? batter->m_buntForHit : 0) + 10 - 3 * range;
        if (!cornersPlayedIn && (fielder == POS_1B || fielder == POS_3B)) k += 20;
        if (RandomInt(100) > 30 + 7 * sacrifice) return fouled();
        m_ballFielder = fielder;
        if (r > k && FumbledBunt(*this, fielder)) return true;
        m_receivingFielder = POS_2B;
        if (r <= k) {
            EmitPlayEvent(340000);
            CreditBuntSingle(*this);
            ++m_hits[m_battingSide];
            AdvanceRunnerFromFirst(1);
            PlaceBatterOn(1);
            BookRunsOfPlay(false);
            return true;
        }
        EmitPlayEvent(340001);
        CreditFielding(fielder, 1, 0, 0, 0);
        CreditFielding(POS_2B, 0, 1, 0, 0);
        CreditBatterOut(*this);
        CreditPitcherOut(*this, 1, 1, 1);
        ++m_outs;
        if (m_outs < 3) AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = nullptr;
        BookRunsOfPlay(false);
        return true;
    }

    // The squeeze.
    const int f = RandomInt(100);
    const int fielder = f < 20 ? POS_P : f < 65 ? POS_3B : POS_1B;
    const int range = RangeAt(*this, fielder);
    const int r = RandomInt(100);
    const int m = 30 - 5 * sacrifice;
    int k = 70 + 4 * sacrifice + 3 * (m_runnerOnThird ? m_runnerOnThird->m_speed : 0) - 3 * range;
    if (m_alignment == OPT_CORNERS_IN || (m_alignment == OPT_INFIELD_IN && (fielder == POS_1B || fielder == POS_3B)) ||
        fielder == POS_P)
        k -= 15;
    m_eventRunner = m_runnerOnThird;
    if (r <= m) {
        ++m_outs;
        m_ballFielder = POS_C;
        EmitPlayEvent(350002);
        CreditFielding(POS_C, 0, 1, 0, 0);
        CreditBatterOut(*this);
        CreditPitcherOut(*this, 1, 1, 1);
        m_runnerOnThird = nullptr;
        if (m_outs < 3) {
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
            m_playHandled = 1;
        }
        return true;
    }
    m_ballFielder = fielder;
    m_receivingFielder = POS_C;
    if (r <= k) {
        EmitPlayEvent(350000);
        CreditBuntSingle(*this);
        if (m_runnerOnThird) m_scoredRunners.Add(m_runnerOnThird);
        m_runnerOnThird = nullptr;
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
        PlaceBatterOn(1);
        ++m_hits[m_battingSide];
        BookRunsOfPlay(false);
        return true;
    }
    ++m_outs;
    EmitPlayEvent(350001);
    CreditFielding(fielder, 1, 0, 0, 0);
    CreditFielding(POS_C, 0, 1, 0, 0);
    CreditBatterOut(*this);
    CreditPitcherOut(*this, 1, 1, 1);
    m_runnerOnThird = nullptr;
    if (m_outs < 3) {
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
    }
    PlaceBatterOn(1);
    return true;
}

bool CGame::CheckWildPitchPassedBallBalk(int kind, bool pitcherPrepared) {
    if (BasesEmpty()) return false;
    CPlayer* pitcher = m_pitcher;
    if (!pitcher) return false;
    // Preparing the same pitcher against the same side again would give the
    // same ratings: nothing between two checks of a pitch changes them.
    if (!pitcherPrepared) pitcher->PrepareMatchupRatings(true, false, m_park, ClubManager().LiftsTheCloser());
    bool happened = false;
    bool passedBall = false;
    auto everyRunnerMovesUp = [&]() {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
    };
    auto freshCount = [&]() {
        SetDisplayCount(OUTCOME_COUNT_ONLY);
        if (m_balls == 3) m_balls = 2;
        if (!m_simulating) DrawLineScore();
    };
    auto ballGetsBy = [&]() {
        ++m_balls;
        AddCount(pitcher->m_strikesThrown, m_strikes);
        AddCount(pitcher->m_pitchCount, m_balls + m_strikes);
        m_stealPitch[0] = m_balls;
        m_stealPitch[1] = m_strikes;
        everyRunnerMovesUp();
    };
    if (kind == 0) {
        if (RandomInt(500) <= RoundHalfUp(pitcher->m_pitching.m_wildPitches / 0.7)) {
            freshCount();
            CreditPitchingStats(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, pitcher);
            EmitPlayEvent(370000);
            ballGetsBy();
            happened = true;
        }
    } else if (kind == 1) {
        CPlayer* catcher = GetFielder(POS_C);
        if (catcher && RandomInt(450) <= catcher->m_passedBalls) {
            freshCount();
            if (!InPostseason()) AddCount(catcher->m_seasonFielding[POS_C].m_passedBalls, 1);
            ++catcher->m_gamePassedBalls;
            EmitPlayEvent(380000);
            ballGetsBy();
            happened = passedBall = true;
        }
    } else if (kind == 2) {
        const int faced = pitcher->m_pitching.m_battersFaced;
        if (RandomInt(faced) <= pitcher->m_pitching.m_balks) {
            SetDisplayCount(OUTCOME_COUNT_ONLY);
            AddCount(pitcher->m_strikesThrown, m_strikes);
            AddCount(pitcher->m_pitchCount, m_balls + m_strikes);
            m_stealPitch[0] = m_balls;
            m_stealPitch[1] = m_strikes;
            if (!m_simulating) DrawLineScore();
            CreditPitchingStats(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, pitcher);
            EmitPlayEvent(390000);
            everyRunnerMovesUp();
            happened = true;
        }
    }
    // A run that scores on a passed ball is unearned, as on an error.
    const uint8_t onError = m_reachedOnError;
    if (passedBall) m_reachedOnError = 1;
    BookRunsOfPlay(false);
    m_reachedOnError = onError;
    return happened;
}
