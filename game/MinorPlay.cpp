/*
 * Runs the game loop and settles each plate appearance by chance. PlayGame repeats one cycle:
 * substitutions, the computer's three decisions, then a strategy play such as a steal, or else a
 * drawn outcome that ResolvePlateAppearance plays and books. NextBatter closes a plate appearance,
 * moves on in the order and turns the half inning. m_playHandled marks a play that used the turn
 * while the batter stays up, and m_scoredRunners collects runners who crossed the plate until
 * their runs are booked. Players' prepared lines are kept during the game to spare repeated work.
 */
#include <algorithm>
#include <cstdint>

#include "data/League.h"
#include "game/MinorGame.h"
#include "game/InningTable.h"
#include "ui/helpers/Helpers.h"

namespace {

// A rating line is never empty in a sound league; should one be all the
// same, the division yields 0 instead of failing, and a hitless line counts
// 30 hits per 550 as the major-league game does.
double Per(double count, double base) { return base > 0 ? count / base : 0.0; }
double HitsOrFloor(int hits) { return hits > 0 ? hits : 30; }

// The pitches over his limit that tire a minor-league pitcher further.
constexpr int MAX_TIRED_PITCHES = 30;

}  // namespace

void CMinorGame::EnsureBatter() {
    m_batter = SpotPlayer(BattingTeam(), m_battingSpot[m_battingSide]);
}

// Sizes the table to a power of two with at least two slots per player: 60 players give 128 slots
// and room for 64 lines. The power of two lets KeptLinesOf use a mask, and the reserve keeps lines
// already handed out as pointers from moving.
void CMinorGame::ClearKeptLines() {
    const size_t players = m_teams[0]->m_roster.GetSize() + m_teams[1]->m_roster.GetSize();
    size_t slots = 64;
    while (slots < 2 * players) slots *= 2;
    m_preparedSlots.assign(slots, -1);
    m_preparedLines.clear();
    m_preparedLines.reserve(slots / 2);
}

// Looks the player up by address with linear probing and adds an entry if he is new. A null result
// means nothing is kept for him, and the caller has to prepare him directly. As at most half the
// slots are filled, a probe always meets an empty one and ends.
CMinorGame::PreparedLines* CMinorGame::KeptLinesOf(const CPlayer* player) {
    // Plays driven one by one, without PlayGame, keep nothing.
    if (m_preparedSlots.empty()) return nullptr;
    const size_t mask = m_preparedSlots.size() - 1;
    size_t at = (reinterpret_cast<uintptr_t>(player) >> 4) & mask;
    for (; m_preparedSlots[at] >= 0; at = (at + 1) & mask) {
        PreparedLines& lines = m_preparedLines[m_preparedSlots[at]];
        if (lines.player == player) return &lines;
    }
    // Half full is full: the probes stay short and the kept lines never move.
    if (m_preparedLines.size() >= m_preparedSlots.size() / 2) return nullptr;
    m_preparedSlots[at] = static_cast<int>(m_preparedLines.size());
    m_preparedLines.emplace_back();
    m_preparedLines.back().player = player;
    return &m_preparedLines.back();
}

// Puts the player's lines against left-handed or other opponents into m_batting and m_pitching.
// The first use of each side computes and stores them, a later change of side copies them back,
// and asking for the side he already carries does nothing.
void CMinorGame::PrepareInPark(CPlayer* player, bool opponentLeft) {
    PreparedLines* lines = KeptLinesOf(player);
    if (!lines) {
        player->PrepareMatchupRatings(opponentLeft, false, m_park);
        return;
    }
    const int side = opponentLeft ? 1 : 0;
    if (lines->current == side) return;
    if (lines->kept[side]) {
        player->m_batting = lines->batting[side];
        player->m_pitching = lines->pitching[side];
    } else {
        player->PrepareMatchupRatings(opponentLeft, false, m_park);
        lines->batting[side] = player->m_batting;
        lines->pitching[side] = player->m_pitching;
        lines->kept[side] = true;
    }
    lines->current = side;
}

// The four kinds of hit are shares of all hits, so singles are what the others leave of 1. Walks
// and hit batsmen are counted per plate appearance but strikeouts per at-bat, the same bases
// DrawPlateAppearanceOutcome uses for the players.
CMinorGame::LeagueRates CMinorGame::RatesOf(const CLeagueTotals& league) {
    LeagueRates r;
    const double lH = league.m_hits;
    r.doubles = Per(league.m_doubles, lH);
    r.triples = Per(league.m_triples, lH);
    r.homeRuns = Per(league.m_homeRuns, lH);
    r.singles = 1 - r.doubles - r.triples - r.homeRuns;
    r.strikeouts = Per(league.m_strikeouts, league.m_atBats);
    r.walks = Per(league.m_walks, league.m_plateAppearances);
    r.hitByPitch = Per(league.m_hitByPitch, league.m_plateAppearances);
    return r;
}

void CMinorGame::PlayGame() {
    if (!m_teamsReady) return;
    m_leagueRates = RatesOf(g_league->m_leagueTotals);
    m_leagueRatesKept = true;
    // Whatever prepared the players before the first pitch, the game
    // prepares each of them itself the first time.
    ClearKeptLines();
    while (!m_gameOver) {
        m_scoredRunners.clear();
        m_bookedRuns = 0;
        // After a strategy play the same batter is still up, so substitutions are not weighed
        // again until his turn is over or the inning changes.
        if (!m_playHandled) {
            if (ShouldChangePitcher(m_fieldingSide)) {
                ChangePitcher(m_fieldingSide);
                m_matchupChoice = 0;
                m_chosenSubstitute = nullptr;
            }
            if (ShouldPinchHit(m_battingSide)) {
                PinchHit(m_battingSide);
                m_matchupChoice = 0;
                m_chosenSubstitute = nullptr;
            }
            if (ShouldPinchRun(m_battingSide)) PinchRun(m_battingSide);
        }
        // A side without a batter or a pitcher cannot go on; the game ends
        // where it stands rather than reading an empty place.
        if (!m_batter || !m_pitcher) {
            m_gameOver = 1;
            break;
        }
        m_playHandled = 0;
        MakeComputerDecision(1);
        MakeComputerDecision(2);
        MakeComputerDecision(3);

        if (m_pitcherOption != OPT_INTENTIONAL_WALK) {
            bool used = false;
            switch (m_offenseOption) {
                case OPT_HIT_AND_RUN: used = PlayHitAndRun(); break;
                case OPT_STEAL_SECOND: used = AttemptStealOfSecond(); break;
                case OPT_STEAL_THIRD: used = AttemptStealOfThird(0); break;
                case OPT_DOUBLE_STEAL: used = AttemptStealOfThird(1); break;
                default: break;
            }
            if (used) m_playHandled = 1;
        }
        // These events can happen just when the side swings away and no strategy play was used.
        // The short-circuit stops at the first that occurs, so a turn has one at most.
        if (m_pitcherOption != OPT_INTENTIONAL_WALK && m_offenseOption == OPT_SWING_AWAY && !m_playHandled) {
            if (CheckWildPitchPassedBallBalk(0) || CheckWildPitchPassedBallBalk(1) || CheckWildPitchPassedBallBalk(2) ||
                CheckPickOff())
                m_playHandled = 1;
        }
        UpdateLeadState();
        if (!m_playHandled) {
            ResolvePlateAppearance(DrawPlateAppearanceOutcome());
            UpdateLeadState();
            if (!m_playHandled) NextBatter();
        }
        // After a strategy play NextBatter is normally skipped, yet it holds the tests that end
        // the game and the inning. Keeping the spot makes it run without moving on in the order,
        // so the batter who was up leads off the next time.
        if (m_inning >= 9 && m_battingSide == 1 && Leads(1) && m_playHandled) m_keepBattingSpot = 1;
        // A strategy play that made the third out always hands the inning over.
        if (m_playHandled && m_outs >= 3) m_keepBattingSpot = 1;
        if (m_keepBattingSpot) NextBatter();
        UpdateLeadState();
        m_scoredRunners.clear();
        m_bookedRuns = 0;
    }
    CreditGameResultStats();
    m_leagueRatesKept = false;
}

void CMinorGame::NextBatter() {
    m_errorOnPlay = 0;
    m_carriedRunners.KeepOnly(m_runnerOnFirst, m_runnerOnSecond, m_runnerOnThird);
    m_redirected = 0;
    m_doublePlay = 0;
    m_stealPitch[0] = m_stealPitch[1] = 0;
    m_stealAttempted = 0;
    if (!m_keepBattingSpot) ++m_battingSpot[m_battingSide];
    m_keepBattingSpot = 0;
    if (m_battingSpot[m_battingSide] >= 9) m_battingSpot[m_battingSide] = 0;

    // Three tests end the game from inning 9: side 1 leads while batting, side 1 makes its third
    // out while behind, or side 1 is about to bat with a lead. The last one has to follow the swap
    // and the inning count, since it looks at the half inning about to start. A tie goes on until
    // kLastInning is complete.
    if (m_inning >= 9 && m_battingSide == 1 && Leads(1)) m_gameOver = 1;

    if (m_outs >= 3) {
        m_playHandled = 0;
        if (m_inning >= 9 && m_battingSide == 1 && Diff(1) < 0) m_gameOver = 1;
        if (m_inning >= kLastInning && m_battingSide == 1) m_gameOver = 1;
        if (m_battingSide == 1) ++m_inning;
        std::swap(m_battingSide, m_fieldingSide);
        if (m_inning >= 9 && m_battingSide == 1 && Leads(1)) m_gameOver = 1;
        m_errorWithTwoOuts = 0;
        m_carriedRunners.Clear();
        m_lastOutcome = 10;
        m_outs = 0;
        m_runnerOnFirst = m_runnerOnSecond = m_runnerOnThird = nullptr;
        m_pitcher = FieldingTeam()->m_fielders[0];
        if (m_gameOver) return;
        CTeam* fielding = FieldingTeam();
        m_currentTeam = fielding;
        if (!IsLineupComplete(fielding, 1)) {
            for (int spot = 0; spot < 9; ++spot)
                if (fielding->m_battingOrder[spot].m_position == 11 || fielding->m_battingOrder[spot].m_position == 12)
                    fielding->m_battingOrder[spot].m_position = 0;
            if (!IsLineupComplete(fielding, 1)) ReformDefense();
            MakeLateDefensiveReplacements(m_fieldingSide);
        }
    }
    if (m_gameOver) return;
    m_currentTeam = BattingTeam();
    m_balls = m_strikes = 0;
    EnsureBatter();
    if (m_batter) m_batter->m_reachedOnError = 0;
    m_battedBallType = 0;
}

// Weights are on a scale of 300000. Each is the batter's rate times the pitcher's over the
// league's: a .300 hitter against a pitcher allowing .250 in a .250 league gives .300, or 90000.
// The first draw settles hit batsmen and walks, which are rates per plate appearance. If neither
// comes up, a second draw on the full scale settles hits and strikeouts, which are rates per
// at-bat.
int CMinorGame::DrawPlateAppearanceOutcome() {
    m_doublePlay = 0;
    CPlayer* batter = m_batter;
    CPlayer* pitcher = m_pitcher;
    if (!batter || !pitcher) return MINOR_BALL_IN_PLAY;
    batter->m_pitcherOfRecord = pitcher;

    PrepareInPark(batter, pitcher->m_throws == 'L');
    bool pitcherVersusLeft;
    if (batter->m_bats == 'L' || (batter->m_bats == 'S' && pitcher->m_throws == 'R')) {
        pitcherVersusLeft = true;
        m_batterBatsRight = 0;
    } else {
        pitcherVersusLeft = false;
        m_batterBatsRight = 1;
    }
    PrepareInPark(pitcher, pitcherVersusLeft);

    const CBattingLine& b = batter->m_batting;
    const CPitchingLine& p = pitcher->m_pitching;
    const CLeagueTotals& league = g_league->m_leagueTotals;

    double bAvg = b.m_average;
    double pAvg = p.m_averageAgainst;
    if (batter->m_dayToDay) bAvg -= 0.0015 * batter->m_injuryPenalty;
    if (pitcher->m_dayToDay) pAvg += 0.0015 * pitcher->m_injuryPenalty;

    const double bH = HitsOrFloor(b.m_hits);
    const double pH = HitsOrFloor(p.m_hits);
    const double b1 = bH - b.m_doubles - b.m_triples - b.m_homeRuns;
    const double p1 = pH - p.m_doubles - p.m_triples - p.m_homeRuns;
    const LeagueRates rates = m_leagueRatesKept ? m_leagueRates : RatesOf(league);

    int hit = RoundHalfUp(Per(bAvg * pAvg, league.m_average) * 300000);
    int w1 = RoundHalfUp(Per(Per(p1, pH) * Per(b1, bH), rates.singles) * 300000);
    int w2 = RoundHalfUp(Per(Per(p.m_doubles, pH) * Per(b.m_doubles, bH), rates.doubles) * 300000);
    int w3 = RoundHalfUp(Per(Per(p.m_triples, pH) * Per(b.m_triples, bH), rates.triples) * 300000);
    int wHR = RoundHalfUp(Per(Per(p.m_homeRuns, pH) * Per(b.m_homeRuns, bH), rates.homeRuns) * 300000);
    int k = RoundHalfUp(Per(Per(p.m_strikeouts, p.m_atBatsAgainst) * Per(b.m_strikeouts, b.m_atBats), rates.strikeouts) *
                        300000);
    int bb = RoundHalfUp(Per(Per(p.m_walks, p.m_battersFaced) * Per(b.m_walks, b.m_plateAppearances), rates.walks) *
                         300000);
    int hbp = RoundHalfUp(Per(Per(p.m_hitBatsmen, p.m_battersFaced) * Per(b.m_hitByPitch, b.m_plateAppearances),
                              rates.hitByPitch) *
                          300000);

    if (RandomInt(58666) < 10) return MINOR_INTERFERENCE;

    if (m_pitcherOption == OPT_PITCH_AROUND) {
        bb = RoundHalfUp(bb * 1.3);
        hit = RoundHalfUp(hit * 0.95);
    }
    if (m_pitcherOption == OPT_HOLD_RUNNER) {
        bb = RoundHalfUp(bb * 1.2);
        hit = RoundHalfUp(hit * 0.9);
    }
    if (HitAndRun()) bb = 0;
    // A limit of 0 means he never tires. Past the limit, walks and hits grow by a fortieth for
    // each pitch: 20 over turns a weight of 24000 into 36000, and the cap of 30 holds the rise to
    // three quarters.
    if (pitcher->m_pitchLimit != 0 && pitcher->m_pitchCount > pitcher->m_pitchLimit) {
        pitcher->m_gameStatus = CPlayer::STATUS_TIRED;
        const int over = std::min(pitcher->m_pitchCount - pitcher->m_pitchLimit, MAX_TIRED_PITCHES);
        bb += RoundHalfUp(bb * over / 40.0);
        hit += RoundHalfUp(hit * over / 40.0);
    }

    int outcome;
    int drawnKind = 0;
    const int r1 = RandomInt(300000);
    if (r1 <= hbp) {
        outcome = MINOR_HIT_BY_PITCH;
    } else if (r1 <= hbp + bb) {
        outcome = MINOR_WALK;
    } else {
        if (HitAndRun()) {
            // w1 comes first because it needs w2 and wHR before they are halved. With 60000 and
            // 30000 it gains 45000 and they keep 30000 and 15000, so the mix of hits changes but
            // not their number.
            w1 = w1 + RoundHalfUp(w2 / 2.0) + RoundHalfUp(wHR / 2.0);
            wHR = RoundHalfUp(wHR / 2.0);
            w2 = RoundHalfUp(w2 / 2.0);
        }
        if (m_stealPitch[0] == 2) hit = RoundHalfUp(hit * 0.6);
        const int r2 = RandomInt(300000);
        if (HitAndRun()) k = 0;
        if (r2 <= hit) {
            const int total = w1 + w2 + w3 + wHR;
            const int n = RandomInt(std::max(total, 1));
            if (n <= w1)
                outcome = MINOR_SINGLE;
            else if (n <= w1 + w2)
                outcome = MINOR_DOUBLE;
            else if (n <= w1 + w2 + w3)
                outcome = MINOR_TRIPLE;
            else
                outcome = MINOR_HOME_RUN;
            drawnKind = outcome;
        } else if (r2 <= hit + k) {
            outcome = MINOR_STRIKEOUT;
        } else {
            outcome = MINOR_BALL_IN_PLAY;
        }
    }
    if (m_pitcherOption == OPT_INTENTIONAL_WALK) outcome = MINOR_WALK;
    // With the score tied, a double or triple by side 1 from inning 9 on goes down as a single
    // when a man is on second or third, since his run ends the game. A home run stays as drawn.
    if (m_inning >= 9 && m_battingSide == 1 && IsTied() && (drawnKind == MINOR_DOUBLE || drawnKind == MINOR_TRIPLE) &&
        (m_runnerOnSecond || m_runnerOnThird))
        outcome = MINOR_SINGLE;
    return outcome;
}

// Makes up the count before the last pitch, which ResolvePlateAppearance adds afterwards: a
// strikeout from 2-2 costs 4 + 1 = 5 pitches. What m_stealPitch holds is added on top, within the
// limits of 3 balls and 2 strikes.
void CMinorGame::SetDisplayCount(int outcome) {
    const int a = RandomInt(100);
    if (outcome == MINOR_STRIKEOUT) {
        m_balls = a < 25 ? 0 : (a < 60 ? 1 : (a < 85 ? 2 : 3));
        m_strikes = 2;
    } else if (outcome == MINOR_WALK) {
        m_balls = 3;
        m_strikes = a < 10 ? 0 : (a < 60 ? 1 : 2);
    } else {
        if (a < 60) {
            m_balls = RandomInt(4) - 1;
            m_strikes = RandomInt(3) - 1;
        } else {
            m_balls = RandomInt(3) - 1;
            m_strikes = RandomInt(2) - 1;
        }
        const bool slugger =
            m_batter && m_batter->m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_HR] >= 9 && IsCloseGame();
        if (m_balls == 3 && m_strikes == 0 && !slugger) m_balls = 2;
    }
    m_balls = std::min(m_balls + m_stealPitch[0], 3);
    m_strikes = std::min(m_strikes + m_stealPitch[1], 2);
}

void CMinorGame::ResolvePlateAppearance(int outcome) {
    m_outcome = outcome;
    m_carriedRunners.NoteBases(m_runnerOnFirst, m_runnerOnSecond, m_runnerOnThird);
    if (m_offenseOption == OPT_BUNT) {
        const bool twoOuts = m_outs >= 2;
        if (!m_runnerOnThird && (m_runnerOnFirst || m_runnerOnSecond) && !twoOuts) {
            PlayBunt(0);
            return;
        }
        if (m_runnerOnFirst && m_runnerOnThird && !BasesLoaded() && !twoOuts) {
            PlayBunt(0);
            return;
        }
        if (BasesEmpty() || twoOuts) {
            PlayBunt(1);
            return;
        }
        // Reached with fewer than two outs and men on third alone, on second and third, or on all
        // bases. No bunt is laid down then; a fresh outcome is drawn and played like a swing.
        outcome = DrawPlateAppearanceOutcome();
        m_outcome = outcome;
    }
    SetDisplayCount(outcome);
    if (m_offenseOption == OPT_SQUEEZE) {
        PlayBunt(2);
        return;
    }
    if (m_pitcherOption == OPT_INTENTIONAL_WALK) m_balls = 3;
    AddSaturating(m_pitcher->m_pitchCount, m_balls + m_strikes);

    switch (outcome) {
        case MINOR_SINGLE: PlaySingle(); break;
        case MINOR_DOUBLE: PlayDouble(); break;
        case MINOR_TRIPLE: PlayTriple(); break;
        case MINOR_HOME_RUN: PlayHomeRun(); break;
        case MINOR_BALL_IN_PLAY: PlayBallInPlay(); break;
        default: break;
    }
    // The method just run may have passed the ball on, for example a grounder that got through for
    // a single. The stored outcome is then played instead, and it replaces the drawn one in the
    // booking that follows.
    if (m_redirected) {
        outcome = m_redirectOutcome;
        switch (outcome) {
            case MINOR_SINGLE: PlaySingle(); break;
            case MINOR_DOUBLE: PlayDouble(); break;
            default: PlayBallInPlay(); break;
        }
        m_outcome = outcome;
    }
    m_lastOutcome = outcome;
    AddSaturating(m_pitcher->m_pitchCount, 1);

    if (outcome == MINOR_WALK || outcome == MINOR_HIT_BY_PITCH || outcome == MINOR_INTERFERENCE) {
        // First has to be free before the batter takes it. Nothing else here moves the other
        // runners, so with the bases loaded this call has to push them all along.
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = m_batter;
        BattingCounts batting;
        PitchingCounts pitching;
        batting.plateAppearances = 1;
        pitching.battersFaced = 1;
        if (outcome == MINOR_WALK) {
            batting.walks = 1;
            pitching.walks = 1;
        } else if (outcome == MINOR_HIT_BY_PITCH) {
            batting.hitByPitch = 1;
            pitching.hitBatsmen = 1;
        } else {
            m_batter->m_reachedOnError = 1;
            m_errorOnPlay = 1;
            batting.interference = 1;
        }
        CreditBattingStats(batting);
        CreditPitchingStats(pitching, m_pitcher);
    }

    // The runs of the play, in the order they crossed the plate.
    for (size_t i = m_bookedRuns; i < m_scoredRunners.size(); ++i) {
        CPlayer* runner = m_scoredRunners[i];
        ++m_runs[m_battingSide];
        CreditRunsAndSteals(1, 0, 0, runner);
        BattingCounts rbi;
        rbi.rbi = 1;
        CreditBattingStats(rbi);
        PitchingCounts charged;
        charged.runs = 1;
        if (RunIsEarned(runner, outcome >= MINOR_SINGLE && outcome <= MINOR_HOME_RUN ? outcome : 0))
            charged.earnedRuns = 1;
        m_carriedRunners.Drop(runner);
        // The run is charged to the pitcher the runner batted against, as
        // DrawPlateAppearanceOutcome noted him, even if a reliever has come in since. Without such
        // a note the present pitcher takes it.
        CreditPitchingStats(charged, runner->m_pitcherOfRecord ? runner->m_pitcherOfRecord : m_pitcher);
        if ((m_errorOnPlay && !m_errorWithTwoOuts) || m_doublePlay) {
            rbi.rbi = -1;
            CreditBattingStats(rbi);
        }
    }
    m_bookedRuns = m_scoredRunners.size();

    if (outcome == MINOR_STRIKEOUT) PlayStrikeout();
    // A batter put out while stretching his hit is left out of this booking. The flag is cleared
    // right after it, so that it cannot cost the next batter his hit.
    if (outcome >= MINOR_SINGLE && outcome <= MINOR_HOME_RUN && !m_batterOutStretching) {
        BattingCounts batting;
        PitchingCounts pitching;
        batting.plateAppearances = batting.atBats = batting.hits = 1;
        pitching.battersFaced = pitching.atBatsAgainst = pitching.hits = 1;
        if (outcome == MINOR_SINGLE) batting.singles = 1;
        if (outcome == MINOR_DOUBLE) batting.doubles = pitching.doubles = 1;
        if (outcome == MINOR_TRIPLE) batting.triples = pitching.triples = 1;
        if (outcome == MINOR_HOME_RUN) batting.homeRuns = pitching.homeRuns = 1;
        CreditBattingStats(batting);
        CreditPitchingStats(pitching, m_pitcher);
    }
    m_batterOutStretching = 0;
}
