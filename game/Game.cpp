/*
 * Brings a game up to its first pitch and serves it while it is played. The constructor loads the
 * clubs, the park and the record book, copies the players as they stand, checks that a game can be
 * played, and then settles starting pitchers and lineups. Both starters must be known before
 * either lineup is made, because a lineup is chosen by the throwing hand of the opposing starter.
 * m_readyToPlay goes up only when all this is done, and the destructor gives the copies back only
 * to a game that got that far. The later functions work on the same teams and flags: they shuffle
 * the batting order, write the log, and pick the player of the game.
 */
#include "game/Game.h"

#include "game/GameServices.h"
#include "game/UnratedCatcherTrace.h"
#include "team/ClubManager.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"
#include "scorebook/GameNotes.h"
#include "scorebook/RecordCheck.h"
#include "scorebook/StatLines.h"
#include "team/DailyStatus.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"

// ---------------------------------------------------------------------------
// Construction

// The home park's picture behind a watched game; a picture that cannot be
// loaded leaves the background as it was.
void LoadGamePicture(CGame* game) {
    if (!game->m_park || !g_backgroundSurface) return;
    CString name = FieldText(game->m_park->m_gamePicture, sizeof(game->m_park->m_gamePicture));
    // The name comes from the park's data and becomes part of a path, so one that IsPlainName
    // turns down loads nothing.
    if (!IsPlainName(name)) return;
    LoadBitmapToSurface(g_backgroundSurface, 800, 600, g_appFolder + "Graphics\\" + name);
}

CString CGame::DateText() const {
    return IntToText(GameMonth()) + "/" + IntToText(GameDayOfMonth()) + "/" + IntToText(g_league->m_year);
}

// Two early returns, for rosters that fail the check and for a league without batting totals,
// leave m_readyToPlay at 0 and much of the play state below unset. By then the teams, the park and
// the record book exist, so the destructor has the same objects to free on every way out.
CGame::CGame(int homeTeam, int awayTeam, bool simulate, bool notCounted, int gameNumber) {
    m_gameNumber = gameNumber;
    m_notCounted = notCounted ? 1 : 0;
    m_monthIndex = MonthSplitIndex() - 2;

    // The all-star game: the two all-star teams after the league's own, at
    // home by a coin flip.
    if (gameNumber == ALL_STAR_GAME) {
        // Overrides whatever the caller passed, and has to come before the teams are loaded: the
        // flag decides there whether a catcher may be called up and whether the snapshots are
        // whole copies.
        m_notCounted = 1;
        // In a league of 30 clubs the all-star teams are numbers 31 and 32.
        int first = g_league->m_teamCount + 1;
        int second = g_league->m_teamCount + 2;
        if (CoinFlip()) {
            homeTeam = first;
            awayTeam = second;
        } else {
            homeTeam = second;
            awayTeam = first;
        }
    }

    // The game log is created for every game, whether or not the league keeps
    // logs. A log that cannot be created leaves the game without one, and the
    // save of its day, which cannot be stored whole, fails. It is written over
    // last season's log of the same number, and goes with the save of the
    // game's day.
    // Nothing is written to it before the first pitch, so it is made once
    // the game is set (or cannot be), and not for a game the user turned
    // back from.
    const CString logPath = g_appFolder + g_leagueFolder + "\\BOX\\log" + IntToText(gameNumber) + ".txt";
    auto openLog = [&] {
        NoteSideFile(logPath, true);
        if (!m_logFile.OpenRewrite(logPath)) SideFileWriteFailed(logPath);
    };

    m_simulating = simulate ? 1 : 0;
    m_battedBallType = 0;
    m_menu = 0;
    m_focusedButton = 0;
    m_inningRuns.Clear();
    m_inningHits.Clear();
    m_inningErrors.Clear();
    for (uint8_t& flag : m_savedHumanFlags) flag = 0;
    for (int side = 0; side < 2; ++side) m_runs[side] = m_hits[side] = m_errors[side] = 0;
    m_balls = m_strikes = m_outs = 0;
    m_attendance = 0;
    m_warmupRule = 0;
    m_gameOver = 0;
    m_readyToPlay = 0;
    m_restarted = 0;
    m_recordOnPlay = 0;
    m_recordAnnounced = 0;
    m_playRbi = 0;
    m_winningPitcher = m_losingPitcher = nullptr;
    m_savingPitcher = nullptr;
    m_chosenSubstitute = nullptr;

    // Side 0 is the visitors and side 1 the home club from here on. The park, the DH rule, the
    // first man at bat and the home and away splits all read the sides that way, so the order of
    // this pair must not change.
    const int numbers[2] = {awayTeam, homeTeam};
    for (int side = 0; side < 2; ++side) {
        CTeam* team = new CTeam;
        m_teams[side] = team;
        team->Load(numbers[side]);
        if (!m_notCounted) {
            // Collects the news of the call-up while it is made, so that it can be kept in
            // m_rosterNews, where the destructor later adds the moves made for injured men.
            CGatheredNews news;
            CallUpCatcherWhenNoneIsUp(team);
            for (CMoveNewsLine& line : news.Take()) m_rosterNews.push_back(std::move(line));
        }
        // Comes after the call-up, so that the copies are of the active roster that will play, and
        // before ResetRosterGameStatus, whose changes to pitch counts and status have to be undone
        // with the rest of an uncounted game.
        TakePlayerSnapshot(team);
        team->LoadActiveRoster();
        if (m_notCounted) ResetRosterGameStatus(team);
        // A club marked as human is managed by hand only in a watched game; in a simulated one all
        // four duties go to the computer.
        uint8_t human = (team->m_isHuman && !m_simulating) ? 1 : 0;
        m_humanOffense[side] = m_humanDefense[side] = m_humanSubstitutions[side] = m_humanBaseRunning[side] = human;
    }

    m_park = new CPark;
    m_park->Load(m_teams[1]->m_homePark);
    if (!m_simulating) LoadGamePicture(this);

    m_recordBook = new CRecordBook;
    m_recordBook->Load();
    m_recordTakers.SetTeams(m_teams[0], m_teams[1]);
    // Copies the values rather than pointing at them, since the book in memory can change when a
    // record falls during play, and the marks the game started from would be lost.
    for (int subLeague = 0; subLeague < 2; ++subLeague)
        for (int k = 0; k < 4; ++k)
            m_gameRecordsAtStart[subLeague][k] = (*m_recordBook->SubLeagueBlock(subLeague))[kSettledGameRecords[k]];

    // Needs the rosters as LoadActiveRoster filled them above. The user has already been told the
    // reason when this fails, so nothing more is shown here.
    if (!CheckRosters()) {
        openLog();
        return;
    }

    // Every rate of the plate appearance is measured against the league's
    // totals; a league without them cannot play.
    const auto& totals = g_league->m_leagueTotals;
    if (totals.m_atBats <= 0 || totals.m_plateAppearances <= 0 || totals.m_hits <= 0 || totals.m_average <= 0) {
        ShowMessage("The league has no batting totals.", "Recalculate them in the league setup.");
        openLog();
        return;
    }

    TakeTheYearsHomeRuns();
    m_pbpSpeed = 0;
    // The home club settles the DH for both sides. The flag also picks the stored lineups and says
    // whether the pitcher bats, so it must be set before SetUpLineup runs.
    m_useDH = PlaysWithDh(*m_teams[1]) ? 1 : 0;
    m_turnedBack = 0;
    // A user who turns back does not end the constructor: set-up runs on to its end, and
    // m_turnedBack then skips the pregame show and the making of the log.
    if (!m_simulating && !RunGameOptionsScreen(this)) m_turnedBack = 1;

    // Stays up until both lineups are made, so that code called in between can tell the set-up
    // from play.
    m_constructing = 1;
    m_playerOfTheGame = nullptr;
    m_simUntilPending = 0;
    for (int side = 0; side < 2; ++side) {
        m_pitcherBattedFor[side] = m_saveSituation[side] = m_injuryOccurred[side] = 0;
    }
    m_substituteChosen = 0;
    m_quit = 0;
    m_managerSettingsLoaded = 0;
    m_batsRight = m_singleNotCredited = m_batterStays = m_stealAttempted = m_tagsBatter = 0;
    m_pitchingChangePending = m_pbpPaneUsed = m_restartDecisions = m_hitAndRunOn = m_skipKeyPrompt = 0;
    m_redrawNeeded = m_runnersInScoringPosition = m_noRbi = m_pitcherCoversFirst = m_closeAndLate = 0;
    m_calledThirdStrike = m_batterEjected = m_playHandled = m_rbiRunScored = 0;
    m_reachedOnError = m_inningExtendedByError = m_outcomeChanged = m_injuryOnPlay = m_advanceOnThrow = 0;
    m_errorOutRunners.clear();
    m_errorOutRunsScored = 0;
    m_carriedRunners.Clear();
    m_runnerSpecialCase = 0;
    m_decidingGame = 0;
    // Notes of an earlier game that no box score took are dropped with the
    // open line, so nothing of one game reaches the next.
    ClearGameNotes();
    m_throwBase = 0;
    m_ballFielder = m_receivingFielder = m_ballDepth = m_groundBallZone = m_ballZone = m_contactKind = 0;
    m_simUntilInning = 0;
    m_runnerOnFirst = m_runnerOnSecond = m_runnerOnThird = nullptr;
    m_jumpedIn = 0;
    m_changedFielder = m_changedZone = m_changedOutcome = m_changedAirBall = m_changedFromDouble = 0;
    m_leadState = 2;
    m_pbpLineCount = 1;

    m_postseasonGame = (!m_notCounted && g_league->m_inPostseason) ? 1 : 0;
    m_inning = 1;
    m_innings = 1;
    m_inningStrikeouts = 0;
    m_runsOnPlay = 0;

    if (!m_simulating) ComputeCategoryRanks();

    m_battingSpot[0] = m_battingSpot[1] = 0;
    m_battingSide = 0;
    m_fieldingSide = 1;
    m_stealPitch[0] = m_stealPitch[1] = 0;

    if (g_league->m_inPostseason && !m_notCounted) {
        m_playoffRound = g_league->m_playoffRound;
        int round = m_playoffRound;
        int length = (round >= 1 && round <= 3) ? g_league->m_seriesLength[round - 1] : 0;
        // A best of seven needs 7 / 2 + 1 = 4 wins and a best of five 3. A round outside 1 to 3
        // has length 0 here, which gives 1 win needed and can never make a deciding game, as
        // m_seriesGame is at least 1.
        m_seriesWinsNeeded = length / 2 + 1;
        int away = m_teams[0]->m_number;
        for (int series = 0; series < 4 && round >= 1 && round <= 4; ++series) {
            // A series row holds its first team for rounds 1 to 4 at indexes 0 to 3 and its second
            // team at 4 to 7; round 2 reads 1 and 5. The wins are laid out the same way.
            int teamA = g_league->m_seriesTeams[series][round - 1];
            int teamB = g_league->m_seriesTeams[series][4 + round - 1];
            int winsA = g_league->m_seriesWins[series][round - 1];
            int winsB = g_league->m_seriesWins[series][4 + round - 1];
            // Only the visitors are looked up; the other team of the series they are found in is
            // taken to be the home club. The wins are turned round where needed, so that index 0
            // is the visitors' as in the other arrays of the game.
            if (teamA == away || teamB == away) {
                m_seriesWins[0] = teamA == away ? winsA : winsB;
                m_seriesWins[1] = teamA == away ? winsB : winsA;
                break;
            }
        }
        m_seriesGame = m_seriesWins[0] + m_seriesWins[1] + 1;
        // At three wins each the game is 3 + 3 + 1 = 7, the last of a best of seven, and decides
        // it. A fifth game at 3 to 1 does not count as deciding, though it may end the series.
        m_decidingGame = (m_seriesGame == length) ? 1 : 0;
    }

    for (int& change : m_pendingDefensiveChanges) change = 0;

    for (int side = 1; side >= 0; --side) {
        // This can leave the mound empty, when the staff slot names nobody on the roster or a
        // human club's due man is injured and not replaced on the screen; EnsureStartingPitcher
        // follows for that case. The null checks below pass over a side that still has no pitcher.
        ChooseStartingPitcher(side);
        EnsureStartingPitcher(side);
        CPlayer* starter = m_teams[side]->m_fielders[0];
        if (starter) m_pitchersUsed[side].Add(starter);
    }
    for (int side = 0; side < 2; ++side) {
        m_currentPitchers[side] = m_teams[side]->m_fielders[0];
        if (m_currentPitchers[side]) m_currentPitchers[side]->m_gameStatus = STATUS_IN_GAME;
    }

    for (int side = 1; side >= 0; --side) SetUpLineup(side);

    m_currentTeam = m_teams[0];
    m_batter = m_teams[0]->FindPlayer(m_teams[0]->m_battingOrder[0].m_playerId);
    m_pitcher = m_teams[1]->m_fielders[0];
    m_constructing = 0;
    m_readyToPlay = 1;

    if (!m_simulating) {
        ComputeHotColdStreaks();
        if (!m_turnedBack && !RunPregameShow(this)) m_turnedBack = 1;
    }
    if (!m_turnedBack) openLog();
    ComputeAttendance();
    m_gameOver = 0;
}

// Tests both clubs for too many players before it tests either for none, and stops at the first
// failure after showing it. The count is of the loaded active roster, which is why it is held
// against the active limit.
bool CGame::CheckRosters() {
    const int limit = g_league->m_activeRosterLimit;
    for (int side = 0; side < 2; ++side) {
        if (m_teams[side]->m_roster.GetSize() > limit) {
            ShowMessage(FieldText(m_teams[side]->m_city, sizeof(m_teams[side]->m_city)) +
                            " has too many players on the roster.",
                        "The maximum is " + IntToText(limit) + "! ");
            return false;
        }
    }
    for (int side = 0; side < 2; ++side) {
        if (m_teams[side]->m_roster.GetSize() == 0) {
            ShowMessage(FieldText(m_teams[side]->m_city, sizeof(m_teams[side]->m_city)) +
                            " has no players on the roster.",
                        "No game can be played without players! ");
            return false;
        }
    }
    return true;
}

// Puts the side's starter in m_fielders[0], which may end up null. A human club gets its due man,
// unless he is injured, and then the lineup screen. For the computer a real-share starter goes
// first, then by chance the man in staff slot 18 when the last turn of the rotation is due, then
// the due man himself.
void CGame::ChooseStartingPitcher(int side) {
    CTeam* team = m_teams[side];
    int n = team->m_nextStarter;
    // m_nextStarter counts from 1, so a value outside the five slots would index the staff
    // wrongly; it falls back on the first starter.
    if (n < 1 || n > 5) n = 1;
    CPlayer* starter = nullptr;
    if (m_humanSubstitutions[side]) {
        starter = team->FindPlayer(team->m_pitchingStaff[n - 1]);
        if (starter && starter->m_gameStatus == STATUS_INJURED) starter = nullptr;
        team->m_fielders[0] = starter;
        RunLineupScreen(team, true);
        return;
    }
    // A replay club's starters take their real shares of its starts.
    if (CPlayer* due = m_decidingGame ? nullptr : ClubManager().RealShareStarter(team))
        starter = due;
    else if (n == team->m_rotationSize && team->m_pitchingStaff[18] != 0 && RandomInt(100) <= team->m_spotStarterChance)
        starter = team->FindPlayer(team->m_pitchingStaff[18]);
    else
        starter = team->FindPlayer(team->m_pitchingStaff[n - 1]);
    // In a deciding game the first available of the top three starters displaces the man whose
    // turn it is. When the first slot is due anyway the search is skipped, and when none of the
    // three is available the due man stays.
    if (m_decidingGame && n > 1) {
        for (int slot = 1; slot <= 3; ++slot) {
            CPlayer* rested = team->FindPlayer(team->m_pitchingStaff[slot - 1]);
            if (rested && rested->m_gameStatus == STATUS_AVAILABLE) {
                starter = rested;
                // Moves the rotation to the man who really starts, because the destructor steps on
                // from this value after a counted game: if slot 2 starts here, slot 3 is due next.
                team->m_nextStarter = static_cast<uint8_t>(slot);
                break;
            }
        }
    }
    team->m_fielders[0] = starter;
}

// Null stands both for an empty spot, whose id is 0, and for a man who is not on the loaded
// roster, so callers have to check.
static CPlayer* SpotPlayer(CTeam* team, int spot) {
    int id = team->m_battingOrder[spot].m_playerId;
    return id ? team->FindPlayer(id) : nullptr;
}

// Copies the stored lineup, lets the computer or the human alter it, and then hands out positions
// and credits. The credits come last because CreditStarterBatting reads the m_gamePosition set
// here, and a man swapped in earlier must get the start instead of the one he replaced.
void CGame::SetUpLineup(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    if (m_simulating) m_humanOffense[side] = m_humanDefense[side] = m_humanSubstitutions[side] = m_humanBaseRunning[side] = 0;

    CPlayer* opposingStarter = m_teams[1 - side]->m_fielders[0];
    bool againstRight = opposingStarter && opposingStarter->m_throws == 'R';
    // Lineups 0 and 1 are for a right-hander and 2 and 3 for a left-hander, the odd ones with the
    // DH: a left-hander with the DH gives 2 + 1 = 3. A missing opposing starter is treated as
    // left-handed. The depth charts use the same index.
    int situation = (againstRight ? 0 : 2) + (m_useDH ? 1 : 0);
    for (int spot = 0; spot < 9; ++spot) {
        team->m_battingOrder[spot].m_playerId = team->m_lineups[situation][spot].m_playerId;
        team->m_battingOrder[spot].m_position = static_cast<uint8_t>(team->m_lineups[situation][spot].m_position);
    }

    if (!m_humanSubstitutions[side]) {
        // In the postseason every club starts its regulars. In the season a
        // replay club's men start their real shares of its games, spread
        // over the season, in place of the regulars' spells by chance.
        bool spells = false;
        if (!InPostseason()) {
            const bool realStarters = ClubManager().ChooseRealStarters(team, m_useDH);
            spells = !realStarters;
        }
        if (spells) {
            for (int spot = 0; spot < 9; ++spot) {
                int regularId = team->m_battingOrder[spot].m_playerId;
                if (!regularId) continue;
                CPlayer* regular = team->FindPlayer(regularId);
                int position = team->m_battingOrder[spot].m_position;
                if (position < 0 || position > 12) continue;
                // Each backup has a draw of his own and the first to win takes the spot, so a
                // later man's chance shrinks. With shares of 20 and 50 the second gets in about
                // 0.8 x 50 = 40 times in 100.
                for (int entry = 2; entry <= 4; ++entry) {
                    const auto& chart = team->m_depthCharts[situation][position][entry];
                    if (!chart.m_playerId) continue;
                    bool takes = RandomInt(100) <= chart.m_share;
                    // A regular who is day to day gives each backup a second chance by coin flip:
                    // a share of 20 becomes about 20 + 80 / 2 = 60 in 100.
                    if (!takes && regular && regular->m_dayToDay && CoinFlip()) takes = true;
                    // A backup who is not on the active roster cannot take the spot.
                    if (takes && !IsInBattingOrder(chart.m_playerId, team) && team->FindPlayer(chart.m_playerId)) {
                        team->m_battingOrder[spot].m_playerId = chart.m_playerId;
                        // Indexes 2 to 4 are the third to fifth men in the order, and a backup put
                        // there sinks behind better hitters. The function counts spots from 1,
                        // hence the added one.
                        if (spot >= 2 && spot <= 4) MoveUpBattingOrder(spot + 1, team);
                        break;
                    }
                }
            }
        }
        FillInjuredStarters();
    } else {
        // 100 is no index of the nine spots and means that the pitcher does not bat. A human
        // club's pitcher is placed before the screen opens, so that he can be moved there; the
        // computer's is placed further down, once the injured men have been replaced.
        m_pitcherSpot[side] = m_useDH ? 100 : PlacePitcherInOrder(team, team->m_fielders[0]);
        for (int spot = 0; spot < 9; ++spot) {
            CPlayer* player = SpotPlayer(team, spot);
            if (player && player->m_gameStatus == STATUS_INJURED) {
                // Blanks the spots of injured men, so that the screen opens with them empty.
                team->m_battingOrder[spot].m_playerId = 0;
                team->m_battingOrder[spot].m_position = 0;
            }
        }
        RunLineupScreen(team, false);
        // The human may have moved the pitcher to another spot.
        if (!m_useDH) {
            for (int spot = 0; spot < 9; ++spot)
                if (team->m_battingOrder[spot].m_position == POS_P && team->m_fielders[0] &&
                    team->m_battingOrder[spot].m_playerId == team->m_fielders[0]->m_id)
                    m_pitcherSpot[side] = spot;
        }
    }

    for (int spot = 0; spot < 9; ++spot) {
        int position = team->m_battingOrder[spot].m_position;
        CPlayer* player = SpotPlayer(team, spot);
        // Slots run one behind positions: the catcher, position 2, goes to slot 1. Position 1 is
        // left out because the starting pitcher already holds slot 0.
        if (player && position >= 2 && position <= 10) team->m_fielders[position - 1] = player;
    }
    for (int position = 2; position <= 10; ++position) {
        CPlayer* fielder = team->m_fielders[position - 1];
        if (!fielder) continue;
        // Without the DH a man left in that slot is passed over, or he would be given a position
        // nobody plays in this game.
        if (position == POS_DH && !m_useDH) continue;
        fielder->m_gamePosition = static_cast<uint8_t>(position);
        fielder->m_positionsPlayed[1] = static_cast<uint16_t>(position);
    }
    CPlayer* starter = team->m_fielders[0];
    if (starter) {
        starter->m_gamePosition = POS_P;
        starter->m_positionsPlayed[1] = POS_P;
        CreditStarterAppearance(starter, side);
        if (m_warmupRule) starter->m_warm = 1;
    }

    // Every pitcher on the roster gets his limit now, as any of them may be brought in later.
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* player = team->m_roster[i];
        if (player && player->m_isPitcher) SetPitchLimit(player);
    }

    if (!m_humanSubstitutions[side]) {
        m_pitcherSpot[side] = m_useDH ? 100 : PlacePitcherInOrder(team, starter);
    }

    // Opens each spot's history with the man who starts in it, so it has to wait until the pitcher
    // has his place in the order.
    for (int spot = 0; spot < 9; ++spot) {
        CPlayer* player = SpotPlayer(team, spot);
        if (player) m_spotHistory[side][spot].Add(player);
    }
    SetStartersStatus(team);
    for (int spot = 0; spot < 9; ++spot) {
        CPlayer* player = SpotPlayer(team, spot);
        if (player) CreditStarterBatting(player, side);
    }
    TallyUnratedStarters(team);
}

// Split 0 is counted in every game. A postseason start adds to the postseason line and stops
// there, leaving the season, month and home or away figures alone. An uncounted game is credited
// too, and loses it again when the destructor restores the snapshots.
void CGame::CreditStarterAppearance(CPlayer* pitcher, int side) {
    AddCount(pitcher->m_pitchingSplits[0].m_games, 1);
    AddCount(pitcher->m_pitchingSplits[0].m_gamesStarted, 1);
    if (InPostseason()) {
        AddCount(pitcher->m_postseasonPitching.m_games, 1);
        AddCount(pitcher->m_postseasonPitching.m_gamesStarted, 1);
        return;
    }
    AddCount(pitcher->m_gamePitching.m_games, 1);
    AddCount(pitcher->m_gamePitching.m_gamesStarted, 1);
    AddCount(pitcher->m_seasonPitching.m_games, 1);
    AddCount(pitcher->m_seasonPitching.m_gamesStarted, 1);
    AddCount(pitcher->m_seasonFielding[POS_P].m_games, 1);
    AddCount(pitcher->m_seasonFielding[POS_P].m_gamesStarted, 1);
    CPitchingLine& month = pitcher->m_pitchingSplits[MonthSplitIndex()];
    AddCount(month.m_games, 1);
    AddCount(month.m_gamesStarted, 1);
    // Pitchers keep home games in split 11 and away games in 12; batters use 12 and 13, so the two
    // sets of indexes must not be mixed.
    CPitchingLine& place = pitcher->m_pitchingSplits[side == 1 ? 11 : 12];
    AddCount(place.m_games, 1);
    AddCount(place.m_gamesStarted, 1);
}

void CGame::CreditStarterBatting(CPlayer* player, int side) {
    AddCount(player->m_battingSplits[0].m_games, 1);
    if (InPostseason()) {
        AddCount(player->m_postseasonBatting.m_games, 1);
        return;
    }
    AddCount(player->m_seasonBatting.m_games, 1);
    AddCount(player->m_seasonBatting.m_gamesStarted, 1);
    AddCount(player->m_battingSplits[MonthSplitIndex()].m_games, 1);
    AddCount(player->m_battingSplits[side == 1 ? 12 : 13].m_games, 1);
    int position = player->m_gamePosition;
    // Leaves out the pitcher, whose game in the field CreditStarterAppearance has already counted,
    // and the DH, who has none.
    if (position >= 2 && position <= 9) {
        AddCount(player->m_seasonFielding[position].m_games, 1);
        AddCount(player->m_seasonFielding[position].m_gamesStarted, 1);
        if (position == POS_C) TraceUnratedCatcher(m_teams[side], player, "start");
    }
}

// ---------------------------------------------------------------------------
// Queries and small services

bool CGame::OnDeckBatterIsWeaker() {
    CTeam* team = BattingTeam();
    int spot = m_battingSpot[m_battingSide];
    CPlayer* current = SpotPlayer(team, spot);
    // After the ninth man the order starts again: (8 + 1) % 9 = 0.
    CPlayer* next = SpotPlayer(team, (spot + 1) % 9);
    if (!current || !next) return false;
    // Value entries: 1 against left-handed opponents, 2 against right-handed.
    int entry = (m_pitcher && m_pitcher->m_throws == 'R') ? 2 : 1;
    // Equal values do not count as weaker, and with no pitcher on the mound the left-handed entry
    // is compared.
    return next->m_valueRatings[entry] < current->m_valueRatings[entry];
}

// An id of 0 matches any empty spot, so callers have to rule out 0 before they ask.
bool IsInBattingOrder(int playerId, CTeam* team) {
    for (int spot = 0; spot < 9; ++spot)
        if (team->m_battingOrder[spot].m_playerId == playerId) return true;
    return false;
}

bool LineupHasPlayer(CTeam* team, int playerId) { return IsInBattingOrder(playerId, team); }

// The man at the given spot trades places with the one behind him for as long as that one has the
// higher batting value. With 40 at spot 5, followed by 60 and 30, he drops to spot 6 and stops
// there. Equal values, an empty spot or a man not on the roster also stop him.
void MoveUpBattingOrder(int spot, CTeam* team) {
    // spot is 1-based; the placed player sinks at most to spot 7.
    for (int upper = spot; upper <= 6 && upper >= 1; ++upper) {
        auto& first = team->m_battingOrder[upper - 1];
        auto& second = team->m_battingOrder[upper];
        if (!first.m_playerId || !second.m_playerId) return;
        CPlayer* a = team->FindPlayer(first.m_playerId);
        CPlayer* b = team->FindPlayer(second.m_playerId);
        if (!a || !b) return;
        // The first batting-only value is entry 3 of the value numbers.
        if (b->m_valueRatings[3] <= a->m_valueRatings[3]) return;
        // Whole entries change places, so each man takes his fielding position with him.
        auto swap = first;
        first = second;
        second = swap;
    }
}

// Makes everyone on the roster available and rested, whatever his status was, injured men
// included. It overwrites the players themselves, so it may run only after their snapshots were
// taken.
void ResetRosterGameStatus(CTeam* team) {
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* player = team->m_roster[i];
        if (!player) continue;
        for (int day = 0; day < 5; ++day) player->m_recentPitchCounts[day] = 0;
        player->m_gameStatus = STATUS_AVAILABLE;
    }
}

void CGame::WriteLogLine(const CString& text) {
    // A game whose log could not be created, or was not opened, drops its lines here and plays on.
    if (!m_logFile.IsOpen()) return;
    m_logFile.WriteString(text);
    m_logFile.WriteString("\n");
}

int CGame::ComputeDuration() {
    double minutes = 0;
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < m_pitchersUsed[side].GetSize(); ++i) {
            CPlayer* pitcher = m_pitchersUsed[side][i];
            // Each pitcher adds his pitches over 1.7 plus one minute, and each hit of the game one
            // more. Two pitchers with 119 and 136 pitches and 15 hits make 71 + 81 + 15 = 167
            // minutes.
            if (pitcher) minutes += pitcher->m_pitchCount / 1.7 + 1;
        }
    }
    minutes += m_hits[0] + m_hits[1];
    m_durationMinutes = RoundHalfUp(minutes);
    return m_durationMinutes;
}

void CGame::LoadManagerSettings() {
    static const int hitAndRun[5] = {1, 3, 4, 6, 10};
    for (int side = 0; side < 2; ++side) {
        // The settings are read as signed bytes because they can lie below zero: a stored 254 is
        // -2.
        const int8_t* strategy = reinterpret_cast<const int8_t*>(m_teams[side]->m_strategy);
        m_stealTendency[side] = strategy[0];
        int h = strategy[1];
        // Only this setting is clamped, because it becomes an index: -2 to 2 turn into 0 to 4, and
        // a neutral 0 gives a chance of 4. The others are kept as stored.
        if (h < -2) h = -2;
        if (h > 2) h = 2;
        m_hitAndRunChance[side] = hitAndRun[h + 2];
        m_buntTendency[side] = strategy[2];
        m_hookTendency[side] = strategy[3];
        m_pitchAroundTendency[side] = strategy[4];
        m_walkTendency[side] = strategy[5];
    }
}

// Has to run after the winning pitcher is settled, or his extra point is missed. The visitors'
// current pitcher is chosen if nobody scores above 0, and on a tie the man met first stays,
// visitors before home.
void CGame::ChoosePlayerOfTheGame() {
    CPlayer* best = m_currentPitchers[0];
    double bestScore = 0;
    for (int side = 0; side < 2; ++side) {
        CTeam* team = m_teams[side];
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* player = team->m_roster[i];
            if (!player) continue;
            double score;
            if (player->m_isPitcher) {
                const CPitchingLine& line = player->m_gamePitching;
                // Seven innings with 2 runs, 5 hits and 8 strikeouts score 7 - 2.4 - 1 + 0.8 =
                // 4.4, and 7.4 for the winning pitcher of the leading side. What a pitcher does at
                // bat is not counted.
                score = line.m_innings - 1.2 * line.m_runs - 0.2 * line.m_hits + 0.1 * line.m_strikeouts;
            } else {
                const CBattingLine& line = player->m_gameBatting;
                // Three hits, 2 runs, 4 RBI and a home run score 3 + 1 + 4 + 0.7 = 8.7, before the
                // 2 points for the leading side.
                score = line.m_hits + 0.5 * line.m_runs + line.m_rbi + 0.7 * line.m_homeRuns;
            }
            if (Leads(side)) score += 2;
            if (player->m_isPitcher && player == m_winningPitcher) score += 1;
            player->m_gameScore = score;
            if (score > bestScore) {
                bestScore = score;
                best = player;
            }
        }
    }
    m_playerOfTheGame = best;
    if (best) AddCount(best->m_playerOfGameAwards, 1);
}

void CGame::AnnounceInGameMilestones() {
    // Works only in a game simulated straight through, and at most once: the first milestone shown
    // sets m_jumpedIn, which shuts out later calls.
    if (!m_simulating || m_simUntilPending || m_jumpedIn) return;
    const uint8_t* options = g_league->m_jumpInOptions;
    CPlayer* batter = m_batter;
    CPlayer* pitcher = m_pitcher;
    CString line1, line2;
    bool shown = false;
    auto show = [&](const CString& a, const char* b) {
        // From here on the destructor treats the game as a watched one and brings the park
        // background back when it ends.
        m_simUntilPending = 1;
        m_jumpedIn = 1;
        m_simUntilInning = m_inning;
        line1 = a;
        line2 = b;
        shown = true;
    };
    // Options in their stored order: 8 hitless innings, 3 home runs, 5 hits,
    // 18 strikeouts, 9 RBI, the 3000th hit, the 500th home run.
    if (options[0] && m_inning == 9 && m_hits[m_battingSide] == 0 && pitcher)
        show(PlayerFullName(pitcher), "has a no-hitter going !");
    if (!shown && options[3] && pitcher && pitcher->m_gamePitching.m_strikeouts > 17)
        show(PlayerFullName(pitcher), "has already 18 K's !");
    if (!shown && options[1] && batter && batter->m_gameBatting.m_homeRuns >= 3)
        show(PlayerFullName(batter), "has already 3 homers !");
    if (!shown && options[2] && batter && batter->m_gameBatting.m_hits >= 5)
        show(PlayerFullName(batter), "has already 5 hits !");
    if (!shown && options[4] && batter && batter->m_gameBatting.m_rbi >= 9)
        show(PlayerFullName(batter), "has already 9 RBI !");
    if (!shown && batter && (options[5] || options[6])) {
        CString initial = FieldText(batter->m_firstName, 1) + ". " +
                          FieldText(batter->m_lastName, sizeof(batter->m_lastName)) + " has the";
        // Tests for exactly one short of the mark, so the message comes before the plate
        // appearance that can reach it.
        if (options[5] && batter->CareerHits() == 2999) show(initial, "chance for his 3000th hit!");
        if (!shown && options[6] && batter->CareerHomeRuns() == 499) show(initial, "chance for his 500th HR!");
    }
    if (shown) ShowMessage(line1, line2);
    if (m_jumpedIn) {
        // A player's record number is his index plus one, the same count from 1 by which
        // TakePlayerSnapshot finds players from their ids.
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* player = g_allPlayers[i];
            if (player) player->Save(i + 1);
        }
    }
}
