// What only the finished game decides: the pitchers' decisions, complete
// games, shutouts, no-hitters, saves, holds and quality starts, the streaks,
// one row per player in the season's game-by-game logs and, last, the
// pitchers' season record checks.

#include "data/League.h"
#include "data/News.h"
#include "game/Game.h"
#include "scorebook/GameNotes.h"
#include "scorebook/PitcherRecords.h"
#include "scorebook/RecordCheck.h"
#include "scorebook/StatLines.h"
#include "ui/helpers/Helpers.h"

namespace {

constexpr int kThisWeek = CPlayer::SPLIT_THIS_WEEK;

// Looks the pitcher up by pointer among those each side used, 0 before 1. One found on neither
// list counts as side 1, the home side.
int SideOfPitcher(const CGame& game, const CPlayer* pitcher) {
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < game.m_pitchersUsed[side].GetSize(); ++i)
            if (game.m_pitchersUsed[side][i] == pitcher) return side;
    return 1;
}

// Side 1 is the home team and side 0 the visitors.
int HomeAwaySplit(int side) { return side == 1 ? CPlayer::SPLIT_PITCHING_HOME : CPlayer::SPLIT_PITCHING_AWAY; }

// sizeof gives the length of the field only while m_city is an array; with a pointer it would give
// the pointer's size.
CString TeamCity(const CTeam* team) { return team ? FieldText(team->m_city, sizeof(team->m_city)) : CString(); }
CString TeamAbbreviation(const CTeam* team) {
    return team ? FieldText(team->m_abbreviation, sizeof(team->m_abbreviation)) : CString();
}

// Keeps a running maximum. Call it after the current streak has been updated, or the new length is
// missed.
void Raise(uint8_t& longest, uint8_t current) {
    if (current > longest) longest = current;
}

// Each ratio is guarded by its own divisor; with a divisor of 0 the old value stays.
void RecomputePitcherPercentages(CSeasonPitching& s) {
    if (s.m_gamesStarted > 0) {
        s.m_qualityStartPct = s.m_qualityStarts * 100.0 / s.m_gamesStarted;
        s.m_completeGamePct = s.m_completeGames * 100.0 / s.m_gamesStarted;
    }
    // The save ratio is a fraction and the others are percentages: 3 saves in 4 chances give 0.75,
    // 3 quality starts in 4 give 75.0. The cast keeps the division from being done in integers.
    if (s.m_saveOpportunities > 0) s.m_savePct = static_cast<double>(s.m_saves) / s.m_saveOpportunities;
    if (s.m_inheritedRunners > 0) s.m_inheritedRunnersScoredPct = s.m_inheritedRunnersScored * 100.0 / s.m_inheritedRunners;
    if (s.m_runnersLeft > 0) s.m_runnersLeftScoredPct = s.m_runnersLeftScored * 100.0 / s.m_runnersLeft;
}

}  // namespace

// Turns the finished game into credits, in an order that matters: the winner is settled first,
// saves come before the log rows and holds that read m_savePitcher, and the record checks see the
// final season lines. The counts are added to, so it must run once per game.
void CGame::CreditGameResultStats() {
    SettleExtraInningRecords();
    const bool post = InPostseason();
    const bool news = GameWritesNews(*this);
    // Side 1 is taken as the winner whenever side 0 does not lead.
    const int winningSide = Leads(0) ? 0 : 1;

    // 1. A starter who leaves before five whole innings cannot win: the win
    // goes to his team's second pitcher.
    if (m_gameNumber != ALL_STAR_GAME) {
        for (int side = 0; side < 2; ++side) {
            // Entry 0 is the starter. Only whole innings count, so 4 2/3 innings are a 4 here and
            // lose him the win, while exactly 5 keep it. If nobody relieved him there is no one to
            // pass it to and he stays the winner.
            if (m_winningPitcher && m_pitchersUsed[side].GetSize() > 1 && m_pitchersUsed[side][0] == m_winningPitcher &&
                m_winningPitcher->m_gamePitching.m_innings < 5)
                m_winningPitcher = m_pitchersUsed[side][1];
        }
    }

    // 2. The month split of today.
    const int month = MonthSplitIndex();

    // 3. Decisions.
    auto creditDecision = [&](CPlayer* p, bool win) {
        // A game may leave a decision without a pitcher; then nothing is credited.
        if (!p) return;
        int side = SideOfPitcher(*this, p);
        // Picks the win or the loss counter of whatever line it is given, so the same calls serve
        // both decisions.
        auto add = [win](uint8_t& wins, uint8_t& losses) { win ? AddCount(wins, 1) : AddCount(losses, 1); };
        if (post)
            add(p->m_postseasonPitching.m_wins, p->m_postseasonPitching.m_losses);
        else
            add(p->m_seasonPitching.m_wins, p->m_seasonPitching.m_losses);
        add(p->m_gamePitching.m_wins, p->m_gamePitching.m_losses);
        // For decisions the month split is kept to the regular season; the week, the home or away
        // split and the game line take postseason decisions too.
        if (!post) add(p->m_pitchingSplits[month].m_wins, p->m_pitchingSplits[month].m_losses);
        add(p->m_pitchingSplits[kThisWeek].m_wins, p->m_pitchingSplits[kThisWeek].m_losses);
        CPitchingLine& place = p->m_pitchingSplits[HomeAwaySplit(side)];
        add(place.m_wins, place.m_losses);
    };
    creditDecision(m_winningPitcher, true);
    creditDecision(m_losingPitcher, false);

    // 4. Decision streaks.
    if (CPlayer* p = m_winningPitcher) {
        const bool home = SideOfPitcher(*this, p) == 1;
        AddCount(p->m_winningStreak, 1);
        // The career mark is raised on every new high, but a note is written only from six wins
        // on: a rise from 5 to 6 is reported, one from 4 to 5 is not.
        if (p->m_winningStreak > p->m_careerLongestWinningStreak) {
            p->m_careerLongestWinningStreak = p->m_winningStreak;
            if (p->m_winningStreak > 5)
                AddGameNote(PlayerFullName(p) + " extends his winning streak to a career high " +
                            IntToText(p->m_winningStreak) + " consecutive decisions !");
        }
        // A win ends the overall losing streak and the one for this venue. After a home win the
        // away losing streak stays as it was.
        p->m_losingStreak = 0;
        (home ? p->m_homeLosingStreak : p->m_awayLosingStreak) = 0;
        Raise(p->m_longestWinningStreak, p->m_winningStreak);
        if (home) {
            AddCount(p->m_homeWinningStreak, 1);
            Raise(p->m_longestHomeWinningStreak, p->m_homeWinningStreak);
        } else {
            AddCount(p->m_awayWinningStreak, 1);
            Raise(p->m_longestAwayWinningStreak, p->m_awayWinningStreak);
        }
    }
    // The mirror image for the loser, with the note starting at five straight losses.
    if (CPlayer* p = m_losingPitcher) {
        const bool home = SideOfPitcher(*this, p) == 1;
        AddCount(p->m_losingStreak, 1);
        if (p->m_losingStreak > p->m_careerLongestLosingStreak) {
            p->m_careerLongestLosingStreak = p->m_losingStreak;
            if (p->m_losingStreak > 4)
                AddGameNote(PlayerFullName(p) + "'s losing streak reaches a career high " +
                            IntToText(p->m_losingStreak) + " consecutive decisions.");
        }
        // A loss clears the overall winning streak and only the winning streak of the place where
        // it happened.
        p->m_winningStreak = 0;
        (home ? p->m_homeWinningStreak : p->m_awayWinningStreak) = 0;
        Raise(p->m_longestLosingStreak, p->m_losingStreak);
        if (home) {
            AddCount(p->m_homeLosingStreak, 1);
            Raise(p->m_longestHomeLosingStreak, p->m_homeLosingStreak);
        } else {
            AddCount(p->m_awayLosingStreak, 1);
            Raise(p->m_longestAwayLosingStreak, p->m_awayLosingStreak);
        }
    }

    for (int side = 0; side < 2; ++side) {
        CTeam* team = m_teams[side];
        CTeam* opponent = m_teams[1 - side];
        // Without a team there is nothing to credit on this side; the other side is still handled.
        if (!team) continue;
        const bool won = side == winningSide;
        const int place = HomeAwaySplit(side);
        const CString abbreviation = TeamAbbreviation(team);
        const CString otherCity = TeamCity(opponent);
        // The news switch is tested inside these two helpers, so the calls below need no check.
        // Game notes do not pass through it and are written either way.
        auto teamNews = [&](const CString& text) {
            if (news) team->AppendNews(text);
        };
        auto leagueNews = [&](const CString& text) {
            if (news) g_league->AppendNews(text);
        };

        // 5. Complete game.
        if (m_pitchersUsed[side].GetSize() == 1 && m_pitchersUsed[side][0]) {
            // A side that used exactly one pitcher had him for the whole game.
            CPlayer* p = m_pitchersUsed[side][0];
            CPitchingLine& g = p->m_gamePitching;
            // Judged by all runs, not by earned runs, so one unearned run costs the shutout.
            const bool shutout = g.m_runs == 0;
            AddCount(p->m_pitchingSplits[month].m_completeGames, 1);
            AddCount(p->m_pitchingSplits[kThisWeek].m_completeGames, 1);
            AddCount(g.m_completeGames, 1);
            if (!post) {
                AddCount(p->m_pitchingSplits[place].m_completeGames, 1);
                if (shutout) {
                    AddCount(g.m_shutouts, 1);
                    AddCount(p->m_pitchingSplits[place].m_shutouts, 1);
                }
                AddCount(p->m_seasonPitching.m_completeGames, 1);
                // Recomputed at once because the complete game above changed the numerator.
                if (p->m_seasonPitching.m_gamesStarted > 0)
                    p->m_seasonPitching.m_completeGamePct =
                        p->m_seasonPitching.m_completeGames * 100.0 / p->m_seasonPitching.m_gamesStarted;
            } else {
                AddCount(p->m_postseasonPitching.m_completeGames, 1);
            }
            if (shutout) {
                AddCount(post ? p->m_postseasonPitching.m_shutouts : p->m_seasonPitching.m_shutouts, 1);
                AddCount(p->m_pitchingSplits[month].m_shutouts, 1);
                AddCount(p->m_pitchingSplits[kThisWeek].m_shutouts, 1);
            }

            const CString name = PlayerFullName(p);
            const int hits = g.m_hits;
            // Nine full innings are 9 * 3 + 0 = 27 outs.
            const int outs = g.m_innings * 3 + g.m_thirds;
            // Perfect: every batter he faced was put out, however long the
            // game went.
            const bool perfect = hits == 0 && shutout && g.m_walks == 0 && g.m_hitBatsmen == 0 && outs >= 27 &&
                                 g.m_battersFaced == outs;
            // Hitless but somebody reached base. One error in nine innings gives 28 batters for 27
            // outs, which is not perfect but passes here through the batters faced. Runs are not
            // looked at, so a hitless game with a run scored still qualifies.
            const bool noHitter = hits == 0 && !perfect && (g.m_walks > 0 || g.m_hitBatsmen > 0 || g.m_battersFaced > 27);
            const CString date = "1 " + DateText() + ", ";
            const CString listLine = date + name + " (" + abbreviation + "), " + IntToText(g.m_strikeouts) + " K, " +
                                     IntToText(g.m_walks) + " BB";
            // A hitless game fails the lower limit and goes on to the two branches below.
            if (shutout && hits >= 1 && hits <= 5) {
                CString text = name + " pitches a " + IntToText(hits) + "-hit shutout against " + otherCity + " !!";
                teamNews("1    " + text);
                // The team hears of shutouts up to five hits, the league only of one- and
                // two-hitters.
                if (hits <= 2) leagueNews("1    " + abbreviation + ": " + text);
            } else if (noHitter) {
                CString text = name + " pitches a NO-HITTER against " + otherCity + " !!";
                teamNews("1    " + text);
                leagueNews("1    " + abbreviation + ": " + text);
                if (news) AppendNoHitterList(listLine);
            } else if (perfect) {
                CString text = name + " pitches a PERFECT GAME against " + otherCity + " !!";
                teamNews("1    " + text);
                leagueNews("1    " + abbreviation + ": " + text);
                if (news) AppendNoHitterList(listLine + " (PERFECT GAME !)");
            }
        }

        // 6. Games finished and the long save.
        const int used = m_pitchersUsed[side].GetSize();
        // With a single pitcher the game counts as complete, not as finished by a reliever.
        if (!post && used >= 2) {
            CPlayer* last = m_pitchersUsed[side][used - 1];
            if (last) {
                AddCount(last->m_seasonPitching.m_gamesFinished, 1);
                const CPitchingLine& g = last->m_gamePitching;
                // The long save only sets the flag; step 7 turns it into a save, so this must come
                // first. Three innings with one earned run and three hits qualify, a fourth hit
                // does not. A game that already has a save pitcher or whose last man is the winner
                // is left alone.
                if (won && !m_savePitcher && last != m_winningPitcher && g.m_innings >= 3 && g.m_earnedRuns < 2 &&
                    g.m_hits <= g.m_innings)
                    last->m_inSaveSituation = 1;
            }
        }

        // 7. Save.
        CPlayer* mound = team->m_fielders[0];
        // The man on the mound at the end gets the save only with his team ahead, and never
        // together with the win.
        if (mound && mound->m_inSaveSituation && won && mound != m_winningPitcher) {
            AddCount(post ? mound->m_postseasonPitching.m_saves : mound->m_seasonPitching.m_saves, 1);
            AddCount(mound->m_gamePitching.m_saves, 1);
            // Recorded on the game because step 11 reads it for the log row and for the holds.
            m_savePitcher = mound;
            AddCount(mound->m_pitchingSplits[month].m_saves, 1);
            AddCount(mound->m_pitchingSplits[kThisWeek].m_saves, 1);
            AddCount(mound->m_pitchingSplits[place].m_saves, 1);
            AddCount(mound->m_consecutiveSaves, 1);
        }

        // 8. Quality start.
        if (used > 0 && m_pitchersUsed[side][0]) {
            CPlayer* starter = m_pitchersUsed[side][0];
            CSeasonPitching& s = starter->m_seasonPitching;
            // Whole innings again: 5 2/3 are stored as 5 and miss the mark, 6 innings with 3
            // earned runs make it.
            if (!post && starter->m_gamePitching.m_innings >= 6 && starter->m_gamePitching.m_earnedRuns <= 3)
                AddCount(s.m_qualityStarts, 1);
            if (s.m_gamesStarted > 0) s.m_qualityStartPct = s.m_qualityStarts * 100.0 / s.m_gamesStarted;
        }

        // 9 and 10. Batting streaks of every player of the roster.
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            if (!p) continue;
            const CBattingLine& b = p->m_gameBatting;
            const CString name = PlayerFullName(p);
            // A player with neither an at-bat nor a hit matches no branch, so a game of walks
            // alone leaves the hitting streak untouched.
            if (b.m_atBats > 0 && b.m_hits == 0) {
                // The old length is reported before it is cleared below; only streaks of 20 games
                // or more are worth a line.
                if (p->m_hittingStreak > 19) {
                    CString text = name + "'s hitting streak was snapped at " + IntToText(p->m_hittingStreak) + " games !";
                    AddGameNote(text);
                    teamNews("1    " + text);
                }
                p->m_hittingStreak = 0;
            } else if (b.m_hits > 0) {
                AddCount(p->m_hittingStreak, 1);
                const int streak = p->m_hittingStreak;
                // Checked after the increment, so today's game is part of the streak.
                CheckRecord(kHittingStreakCheck, p, team, streak);
                Raise(p->m_longestHittingStreak, p->m_hittingStreak);
                // The two messages exclude each other. With a career best of 25, a streak of 18
                // takes the second branch and reaches the league news; a streak of 26 takes the
                // first, which tells only the notes and the team.
                if (streak > p->m_careerLongestHittingStreak) {
                    p->m_careerLongestHittingStreak = p->m_hittingStreak;
                    if (streak > 5) {
                        CString text = name + " extends his hitting streak to a career high " + IntToText(streak) + " games !";
                        AddGameNote(text);
                        teamNews("1    " + text);
                    }
                } else if (streak > 15) {
                    CString text = name + " extends his hitting streak to " + IntToText(streak) + " games !";
                    leagueNews("1    " + abbreviation + ": " + text);
                    AddGameNote(text);
                    teamNews("1    " + text);
                }
            }

            // Run and RBI streaks end on any plate appearance without one, so a walk is enough to
            // break them.
            if (b.m_plateAppearances > 0 && b.m_runs == 0) p->m_runStreak = 0;
            if (b.m_runs > 0) AddCount(p->m_runStreak, 1);
            Raise(p->m_longestRunStreak, p->m_runStreak);
            if (b.m_plateAppearances > 0 && b.m_rbi == 0) p->m_rbiStreak = 0;
            if (b.m_rbi > 0) AddCount(p->m_rbiStreak, 1);
            Raise(p->m_longestRbiStreak, p->m_rbiStreak);
            // The home run streak needs an at-bat to end: a player who only walked keeps it.
            if (b.m_atBats > 0 && b.m_homeRuns == 0) p->m_homeRunStreak = 0;
            if (b.m_homeRuns > 0) AddCount(p->m_homeRunStreak, 1);
            Raise(p->m_longestHomeRunStreak, p->m_homeRunStreak);
            if (p->m_homeRunStreak > 5) {
                CString text = name + " has homered in " + IntToText(p->m_homeRunStreak) + " straight games !";
                AddGameNote(text);
                teamNews("1     " + text);
                leagueNews("1     " + abbreviation + ": " + text);
            }
        }

        // 11. Pitchers: percentages, the game's log row, holds.
        for (int i = 0; i < used; ++i) {
            CPlayer* p = m_pitchersUsed[side][i];
            if (!p) continue;
            // Comes after the complete games, saves and quality starts have been added, so the
            // ratios include this game.
            RecomputePitcherPercentages(p->m_seasonPitching);
            const CPitchingLine& g = p->m_gamePitching;
            // Rows start the season all zero: a new row holds only what is written here.
            CPitchingLogRow row;
            if (i == 0) row.m_started = 1;
            row.TakeCounts(g);
            // A row holds one decision, tested in the order win, loss, save. A pitcher with none
            // of them leaves the field at its starting value.
            if (p == m_winningPitcher)
                row.m_decision = CPitchingLogRow::DECISION_WIN;
            else if (p == m_losingPitcher)
                row.m_decision = CPitchingLogRow::DECISION_LOSS;
            else if (p == m_savePitcher)
                row.m_decision = CPitchingLogRow::DECISION_SAVE;
            if (p == m_playerOfTheGame) row.m_playerOfGame = 1;
            // 0 stands in the row when there is no opposing team.
            row.m_opponent = opponent ? opponent->m_number : 0;
            row.m_day = static_cast<uint8_t>(GameDayOfMonth());
            row.m_month = static_cast<uint8_t>(GameMonth());
            p->AppendPitchingLogRow(row);

            // Clearing the flag first keeps the winner and the save pitcher from also getting a
            // hold on the next line.
            if (p == m_savePitcher || p == m_winningPitcher) p->m_inHoldSituation = 0;
            if (won && p->m_inHoldSituation) AddCount(p->m_seasonPitching.m_holds, 1);
        }

        // 12. Batting log rows, spot by spot.
        for (int spot = 0; spot < 9; ++spot) {
            // A spot may have been held by several men in turn, and each of them gets a row.
            for (int i = 0; i < m_spotHistory[side][spot].GetSize(); ++i) {
                CPlayer* p = m_spotHistory[side][spot][i];
                if (!p) continue;
                const CBattingLine& b = p->m_gameBatting;
                CBattingLogRow row;
                row.m_opponent = opponent ? opponent->m_number : 0;
                // The loop counts spots from 0, the log from 1, so the leadoff man is stored as 1.
                row.m_battingSpot = static_cast<uint8_t>(spot + 1);
                row.TakeCounts(b);
                if (p == m_playerOfTheGame) row.m_playerOfGame = 1;
                row.m_day = static_cast<uint8_t>(GameDayOfMonth());
                row.m_month = static_cast<uint8_t>(GameMonth());
                p->AppendBattingLogRow(row);
            }
        }
    }

    // 13. The pitchers' season records, on the lines as this game left them.
    CheckPitcherSeasonRecords();
}
