#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "data/ClubManager.h"
#include "data/Injury.h"
#include "data/League.h"
#include "data/MoveNews.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/Team.h"
#include "game/CarriedRunners.h"
#include "game/FieldingCheck.h"
#include "game/GameExport.h"
#include "game/InningTable.h"
#include "platform/files/File.h"
#include "platform/input/InputSource.h"
#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "records/RecordBook.h"
#include "scorebook/RecordTakers.h"
#include "ui/objects/ObjectArray.h"
#include "ui/toolkit/Button.h"

class CHomeRunPaces;

// Outcome codes of a plate appearance.
enum PlateAppearanceOutcome {
    OUTCOME_SINGLE = 1,
    OUTCOME_DOUBLE = 2,
    OUTCOME_TRIPLE = 3,
    OUTCOME_HOME_RUN = 4,
    OUTCOME_WALK = 5,
    OUTCOME_HIT_BY_PITCH = 6,
    OUTCOME_STRIKEOUT = 7,
    OUTCOME_COUNT_ONLY = 8,
    OUTCOME_INTERFERENCE = 9,
    OUTCOME_BALL_IN_PLAY = 10,
};

// Position codes of games and lineups.
enum GamePosition {
    POS_NONE = 0,
    POS_P = 1,
    POS_C = 2,
    POS_1B = 3,
    POS_2B = 4,
    POS_3B = 5,
    POS_SS = 6,
    POS_LF = 7,
    POS_CF = 8,
    POS_RF = 9,
    POS_DH = 10,
    POS_PH = 11,
    POS_PR = 12,
};

// In-game statuses of a player.
enum GameStatus {
    STATUS_AVAILABLE = 0,
    STATUS_IN_GAME = 1,
    STATUS_REMOVED = 2,
    STATUS_OUT_OF_GAME = 3,
    STATUS_TIRED = 4,
    STATUS_INJURED = 5,
    STATUS_DAY_TO_DAY = 6,
};

// The decisions of a plate appearance; the same numbers are the command ids of
// the game screen's menu buttons.
enum GameOption {
    OPT_PITCH = 17,
    OPT_PITCH_AROUND = 18,
    OPT_INTENTIONAL_WALK = 19,
    OPT_SWING_AWAY = 21,
    OPT_BUNT = 22,
    OPT_HIT_AND_RUN = 23,
    OPT_STEAL_SECOND = 25,
    OPT_STEAL_THIRD = 26,
    OPT_SQUEEZE = 27,
    OPT_DOUBLE_STEAL = 28,
    OPT_INFIELD_IN = 30,
    OPT_OUTFIELD_IN = 31,
    OPT_GUARD_LINES = 33,
    OPT_HOLD_RUNNER = 34,
    OPT_CORNERS_IN = 35,
    OPT_NORMAL_ALIGNMENT = 36,
};

constexpr int ALL_STAR_GAME = 5000;

// Pitchers the games sent into the field at a position they are rated 0 at,
// since the program started: all of them, and those sent while a
// non-pitcher rated there sat on the bench. The season figures read it.
struct CUnratedPitcherTally {
    int placed = 0;
    int withRatedBench = 0;
};
extern CUnratedPitcherTally g_unratedPitcherTally;

// Starts of computer-managed clubs' fielders at a position they are rated 0
// at while the organisation held a healthy player rated there who was not
// fielding at a position of his own that day, by player id, since the
// program started. The season figures read it.
struct CUnratedStarterTally {
    std::map<int, int> starts;
};
extern CUnratedStarterTally g_unratedStarterTally;

// One printed line of narration, kept for the replay of a play.
class CPlayByPlayLine : public CObject {
public:
    CPlayByPlayLine() = default;
    explicit CPlayByPlayLine(const CString& text) : m_text(text) {}
    CString m_text;
};

// One major-league game in progress. Per-team arrays are indexed 0 for the
// away team and 1 for the home team. Players point into g_allPlayers; the two
// teams, the park and the record book belong to the game.
class CGame : public CObject {
public:
    CGame(int homeTeam, int awayTeam, bool simulate, bool notCounted, int gameNumber);
    ~CGame() override;
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // --- State queries -------------------------------------------------
    bool BasesLoaded() const { return m_runnerOnFirst && m_runnerOnSecond && m_runnerOnThird; }
    bool BasesEmpty() const { return !m_runnerOnFirst && !m_runnerOnSecond && !m_runnerOnThird; }
    int CountRunners() const { return (m_runnerOnFirst ? 1 : 0) + (m_runnerOnSecond ? 1 : 0) + (m_runnerOnThird ? 1 : 0); }
    bool RunnerInScoringPositionFirstOpen() const { return (m_runnerOnSecond || m_runnerOnThird) && !m_runnerOnFirst; }
    bool IsTied() const { return m_runs[0] == m_runs[1]; }
    int Margin(int side) const { return m_runs[side] - m_runs[1 - side]; }
    bool Leads(int side) const { return Margin(side) > 0; }
    bool LeadsByOneToThree(int side) const { return Margin(side) >= 1 && Margin(side) <= 3; }
    bool TrailsByOneToThree(int side) const { return Margin(side) <= -1 && Margin(side) >= -3; }
    bool TrailsByOneToSeven(int side) const { return Margin(side) <= -1 && Margin(side) >= -7; }
    bool MarginOverSeven() const { return Margin(0) > 7 || Margin(0) < -7; }
    bool IsCloseGame() const { return IsTied() || LeadsByOneToThree(1) || TrailsByOneToThree(1); }
    int RunsAhead(int side) const { return Leads(side) ? Margin(side) : 0; }
    int RunsBehind(int side) const { return Margin(side) < 0 ? -Margin(side) : 0; }
    bool OnDeckBatterIsWeaker();
    CPlayer* GetFielder(int position) const {
        if (position < 1 || position > 9 || !m_teams[m_fieldingSide]) return nullptr;
        return m_teams[m_fieldingSide]->m_fielders[position - 1];
    }
    CFieldingCheck m_fieldingCheck;

    // --- Game object services ------------------------------------------
    int ComputeDuration();
    void AnnounceInGameMilestones();
    void LoadManagerSettings();
    void ChoosePlayerOfTheGame();
    void WriteLogLine(const CString& text);

    // --- Lineups and substitution bookkeeping --------------------------
    void UpdateLeadState();
    bool IsBenchPlayerAvailable(int position);
    // Counts a pitcher given a field position he is rated 0 at.
    void TallyUnratedPitcher(const CPlayer* player, int code, CTeam* team);
    // Counts the starting fielders of a computer-managed side rated 0 at
    // their positions while a healthy player of the organisation is rated there.
    void TallyUnratedStarters(CTeam* team);
    int GetReliefSituation(int side);
    void CollectRelievers(int role);
    int CollectRestedPitchers();
    int PickReliever(int role, int batterHand);
    bool FindMatchupReliever();
    bool FindPlatoonPinchHitter();
    bool NextBatterBatsRight();
    void ChangePitcher(int side);
    // A replay club's double switch as its reliever comes in: true where he
    // took a fielder's spot and a man of the bench the pitcher's.
    bool DoubleSwitch(int side, CPlayer* newPitcher);
    void PutPlayerInLineup(int spot, int playerId, int code, CTeam* team, int side);
    // The side's pitcher, in the game and out of the batting order, takes
    // the spot: its man leaves the game and the pitcher bats there.
    void PutPitcherInBattingOrder(int spot, CTeam* team, int side);
    // The designated hitter of the spot goes into the field at the position
    // (catcher to right field): the side loses the designated hitter for the
    // rest of the game, and its pitcher bats in the spot left, whose man
    // leaves the game. The same for the computer's manager and the human's.
    // False, with nothing changed, when the side has no designated hitter
    // there or no other spot is named.
    bool DesignatedHitterTakesTheField(CTeam* team, int side, int dhSpot, int position, int spotLeft);
    void SetSpotPosition(int spot, int code, CTeam* team, int side);
    bool IsLineupComplete(CTeam* team, bool strict);
    void SetStartersStatus(CTeam* team);

    // --- Completion of the starting lineup ------------------------------
    void EnsureStartingPitcher(int side);
    int ChoosePlayerForPosition(int position);
    void FillInjuredStarters();
    int FirstOpenPosition();

    // --- Forced substitutions (game/Substitutions.cpp) -----------------
    void ReplaceInjuredRunner();
    void ReplaceRunnerOnFirst();
    void ReplaceFielderAtSpot(int spot);
    void ReplaceInjuredFielder();
    void ReplaceInjuredPitcher();

    // --- Attendance and money --------------------------------------------
    void ComputeAttendance();
    void UpdateTeamFinances();

    // --- Play loop -------------------------------------------------------
    void PlayGame();
    void NextBatter();
    void UpdateBullpenWarmup();
    void SetDisplayCount(int outcome);

    // --- Plate appearance ------------------------------------------------
    int DrawPlateAppearanceOutcome();
    // A league played on from a real year: the year's home runs against the
    // level its men were rated at (1 where it plays none, or plays at that
    // level), the men's mean home-run rating by their last season's at-bats,
    // and what keeps the league's home runs whole (TakeTheYearsHomeRuns, at
    // the game's start); and the share of his home runs a batter's rating
    // keeps in such a year (HomeRunsOfTheYear).
    struct YearsHomeRuns {
        double year = 1, menMean = 0, whole = 1;
    };
    void TakeTheYearsHomeRuns();
    double HomeRunsOfTheYear(const CPlayer* batter) const;
    // The pace a time up's home run weight is multiplied by, of the club
    // manager's paces for this game (CClubManager::HomeRunPaces), learnt at
    // its first time up: 1 where there are none.
    double HomeRunPace(const CPlayer* batter, const CPlayer* pitcher);
    // The rates the clubs' lines met (CClubManager::LearnRatesMet), by
    // side, learnt at the game's first time up.
    const CRatesMet& RatesMetBy(int side);
    // The share of each club's times up that give its batters a chance to
    // be walked on purpose (CClubManager::IntentionalWalkChances), by side,
    // learnt at the first pitcher's option it asks for.
    double IntentionalWalkChancesOf(int side);
    void ResolvePlateAppearance(int outcome);
    // The mark at or under which RandomInt(100) + 1 sends the ball in play
    // on the ground, by the pitcher's ground balls and, with a runner on
    // third and fewer than two out, the batter's lifting it.
    int GroundBallMark() const;
    // The share of the hits and strikeouts a time up's draw would make that
    // it keeps, so that they stay the batter's an at-bat where a caught fly
    // may score a runner from third and be no at-bat; 1 elsewhere, and in a
    // league whose manager does not keep them so (KeepsHitsAnAtBat).
    double AtBatsKeptOfTheDraw(double hits, double strikeouts) const;
    int PlayBallInPlay();
    bool CheckFieldingError(int position, bool fieldingOnly, int throwTarget);
    bool ErrBehindThePlay(int position);
    bool GroundOutScoresRunnerFromThird(int fielder, bool hard) const;
    void BookRunsOfPlay(bool battedIn);
    // The scorer's half-inning rebuilt without its errors and passed balls:
    // its outs, the batter's reaching base on a misplay that should have put
    // him out, and a runner taking such a runner's place on the bases (a pinch
    // runner, or the batter on a fielder's choice that put the runner out).
    int RebuiltOuts() const;
    void CountErrorOut();
    void TakeErrorOutPlace(CPlayer* leaving, CPlayer* taking);

    // --- Manager strategy choices ---------------------------------------
    void MakeComputerDecision(int kind);
    void ChoosePitcherOption();
    void ChooseAlignment();
    void ChooseOffenseOption();
    bool SetPitchLimit(CPlayer* pitcher);
    void ComputeCategoryRanks();

    // --- Outs, force plays and multiple plays ---------------------------
    void PlayGroundOut();
    void PlayForceAtSecond(bool fewerThanTwoOuts);
    void PlayForceAtThird(bool fewerThanTwoOuts);
    void PlayForceAtHome(bool fewerThanTwoOuts);
    void PlayDoublePlay();
    void PlayTriplePlay();
    void PlayLineDriveDoublePlay(int base);
    void PlayLineDriveTriplePlay();
    void ThrowOutStretchingBatter(int kind);

    // --- Hits, base running, strategy plays, injuries, the computer
    // manager's substitutions and the end of the game --------------------
#include "game/EngineTwoMethods.inc"

    // --- Statistics credit ------------------------------------------------
    void CreditBattingStats(int pa, int ab, int h, int singles, int doubles, int triples, int homeRuns, int rbi,
                            int bb, int k, int hbp, int ibb, int ci, int gdp, int sh, int sf);
    void CreditPitchingStats(int bf, int ab, int outs, int h, int singles, int doubles, int triples, int homeRuns,
                             int runs, int earnedRuns, int bb, int k, int hbp, int wildPitches, int balks,
                             CPlayer* pitcher);
    void CreditRunsAndSteals(int runs, int stolenBases, int caughtStealing, CPlayer* runner);
    // The season and single-game records of runs and stolen bases, for the
    // counts the runner has just been credited.
    void CheckRunAndStealRecords(CPlayer* runner, int runs, int stolenBases);
    void CreditFielding(int position, int assists, int putouts, int errors, int doublePlays);
    void CreditGameResultStats();
    // The records of at-bats and hits in one game, once a game has gone past
    // nine innings: as the other copies of an internet league read the game
    // from its exchange file, a game of more than nine innings feeds only the
    // extra-inning records, with the whole game's counts.
    void SettleExtraInningRecords();

    // --- Play events and the play-by-play pane --------------------------
    void EmitPlayEvent(int code);
    void PrintPlayByPlayLine(CString text);
    void ClearPlayByPlayPane();
    void WriteGameLogEntry(int code);
    void NarratePlayEvent(int code);
    void LogHalfInningHeader(int kind);
    // The header of a new half inning waits for its first logged play, so it
    // names the pitcher who is on the mound then; a human's pitching change
    // made between half innings follows it.
    void WriteHalfInningHeaderIfPending();
#include "narration/NarrationMethods.inc"
#include "narration/NarrationTwoMethods.inc"

    // --- Screens of a watched game (gamescreen/) -------------------------
    void AskContinue();
    void AskPitcherOption();
    void AskAlignment();
    void AskOffenseOption();
    void DrawGameScreen();
    void DrawLineScore();
    void RunLineupScreen(CTeam* team, bool pitcherMode);

    // Small helpers of the engine.
    CTeam* BattingTeam() const { return m_teams[m_battingSide]; }
    CTeam* FieldingTeam() const { return m_teams[m_fieldingSide]; }
    bool InPostseason() const { return g_league->m_inPostseason != 0; }
    // The monthly split of the current month: March/April .. September/October.
    int MonthSplitIndex() const {
        int month = g_league->m_month;
        if (month < 4) month = 4;
        if (month > 9) month = 9;
        return 2 + month - 4;
    }
    void PromptAfterInjury(bool humanSide);
    // The two kinds of ball in play, for tests that script their draws.
    void PlayAirBallForTest() { PlayAirBall(0); }
    void PlayGroundBallForTest() { PlayGroundBall(); }

    // --- Fields -----------------------------------------------------------
    CButtonArray m_widgets;
    CObjectArray m_pbpLines;
    CObjectArray m_injuryCandidates;
    uint8_t m_simulating = 0;
    uint8_t m_batsRight = 0;
    uint8_t m_singleNotCredited = 0;
    uint8_t m_batterStays = 0;
    uint8_t m_stealAttempted = 0;
    uint8_t m_constructing = 0;
    uint8_t m_tagsBatter = 0;
    uint8_t m_pitchingChangePending = 0;
    uint8_t m_halfHeaderPending = 0;
    uint8_t m_pitchingChangeToLog[2] = {};
    uint8_t m_warmupRule = 0;
    uint8_t m_pbpPaneUsed = 0;
    uint8_t m_simUntilPending = 0;
    uint8_t m_restartDecisions = 0;
    uint8_t m_gameOver = 0;
    uint8_t m_managerSettingsLoaded = 0;
    uint8_t m_hitAndRunOn = 0;
    uint8_t m_skipKeyPrompt = 0;
    uint8_t m_redrawNeeded = 0;
    uint8_t m_runnersInScoringPosition = 0;
    uint8_t m_noRbi = 0;
    uint8_t m_pitcherCoversFirst = 0;
    uint8_t m_closeAndLate = 0;
    uint8_t m_calledThirdStrike = 0;
    uint8_t m_batterEjected = 0;
    CPlayerArray m_scoredRunners;
    CPlayerArray m_spotHistory[2][10];
    CPlayerArray m_pitchersUsed[2];
    CPlayer* m_runnerOnFirst = nullptr;
    CPlayer* m_runnerOnSecond = nullptr;
    CPlayer* m_runnerOnThird = nullptr;
    CPlayer* m_batter = nullptr;
    int m_changedFielder = 0;
    int m_changedZone = 0;
    int m_changedOutcome = 0;
    int m_changedAirBall = 0;
    int m_changedFromDouble = 0;
    CRecordBook* m_recordBook = nullptr;
    CStdioFile m_logFile;
    CPark* m_park = nullptr;
    YearsHomeRuns m_yearsHomeRuns;
    std::shared_ptr<const CHomeRunPaces> m_homeRunPaces;
    bool m_homeRunPacesLearnt = false;
    CRatesMet m_ratesMet[2];
    bool m_ratesMetLearnt = false;
    double m_walkChances[2] = {};
    bool m_walkChancesLearnt = false;
    int m_lastOutcome = 0;
    int m_previousOutcome = 0;
    int m_gameNumber = 0;
    int m_innings = 0;
    int m_simUntilInning = 0;
    int m_pbpLineCount = 1;
    int m_menu = 0;
    int m_focusedButton = 0;
    int m_ballFielder = 0;
    int m_receivingFielder = 0;
    int m_ballDepth = 0;
    int m_groundBallZone = 0;
    int m_ballZone = 0;
    int m_contactKind = 0;
    int m_eventType = 0;
    int m_eventDigits[4] = {};
    int m_throwBase = 0;
    uint8_t m_humanOffense[2] = {};
    uint8_t m_humanDefense[2] = {};
    uint8_t m_humanSubstitutions[2] = {};
    uint8_t m_humanBaseRunning[2] = {};
    uint8_t m_pitcherBattedFor[2] = {};
    uint8_t m_saveSituation[2] = {};
    uint8_t m_injuryOccurred[2] = {};
    uint8_t m_substituteChosen = 0;
    uint8_t m_savedHumanFlags[8] = {};
    uint8_t m_readyToPlay = 0;
    // The user turned back at the game options or the pregame show: the
    // game is left before its first pitch, as one quit there, and nothing
    // of it is written.
    uint8_t m_turnedBack = 0;
    uint8_t m_sellOut = 0;
    uint8_t m_recordBroken = 0;
    uint8_t m_recordAnnounced = 0;
    CTeam* m_teams[2] = {nullptr, nullptr};
    CTeam* m_currentTeam = nullptr;
    int m_outcome = 0;
    int m_balls = 0;
    int m_strikes = 0;
    int m_pendingDefensiveChanges[9] = {};
    int m_outs = 0;
    int m_pbpSpeed = 0;
    int m_battedBallType = 0;
    uint8_t m_quit = 0;
    // A request to end the program waits for the game: its state is saved
    // only at its end.
    CQuitHold m_quitHold;
    uint8_t m_playHandled = 0;
    uint8_t m_rbiRunScored = 0;
    uint8_t m_decidingGame = 0;
    uint8_t m_restarted = 0;
    CPlayer* m_winningPitcher = nullptr;
    CPlayer* m_losingPitcher = nullptr;
    CPlayer* m_eventRunner = nullptr;
    CPlayer* m_injuredPlayer = nullptr;
    CPlayer* m_currentPitchers[2] = {nullptr, nullptr};
    CPlayer* m_chosenSubstitute = nullptr;
    int m_runs[2] = {};
    int m_hits[2] = {};
    int m_errors[2] = {};
    int m_battingSide = 0;
    int m_fieldingSide = 1;
    int m_pitcherOption = 0;
    int m_offenseOption = 0;
    int m_alignment = 0;
    int m_battingSpot[2] = {};
    int m_seriesWins[2] = {};
    int m_stealTendency[2] = {};
    int m_hitAndRunChance[2] = {};
    int m_buntTendency[2] = {};
    int m_hookTendency[2] = {};
    int m_pitchAroundTendency[2] = {};
    int m_walkTendency[2] = {};
    int m_inning = 1;
    int m_inningStrikeouts = 0;
    int m_runsOnPlay = 0;
    int m_playRbi = 0;
    int m_leadState = 2;
    uint8_t m_reachedOnError = 0;
    uint8_t m_inningExtendedByError = 0;
    // The runners of the half-inning whom a misplay put on base instead of
    // out, while they are on base, and how many of them have scored: the
    // rebuilt inning counts an out for each. One put out later on the bases
    // is dropped, as his out is counted once already.
    std::vector<CPlayer*> m_errorOutRunners;
    int m_errorOutRunsScored = 0;
    // The runners of the half-inning a misplay carried past the base they
    // had earned.
    CCarriedRunners m_carriedRunners;
    uint8_t m_notCounted = 0;
    uint8_t m_jumpedIn = 0;
    CPlayer* m_pitcher = nullptr;
    CPlayer* m_playerOfTheGame = nullptr;
    CPlayer* m_savingPitcher = nullptr;
    int m_seriesGame = 0;
    int m_seriesWinsNeeded = 0;
    int m_playoffRound = 0;
    int m_durationMinutes = 0;
    int m_attendance = 0;
    CInningTable m_inningRuns;
    CInningTable m_inningHits;
    CInningTable m_inningErrors;
    int m_stealPitch[2] = {};  // [0] ball, [1] strike
    // Whether the batter's time up has had its bunt drawn: a replayed
    // batter's sacrifice is drawn once a time up, kept while he stays up
    // through a steal or a wild pitch.
    uint8_t m_buntDrawn = 0;
    // Whether the batter's time up has had its walk on purpose drawn, in a
    // league played on from a real year: kept while he stays up through a
    // steal or a wild pitch, as the bunt.
    uint8_t m_yearWalkDrawn = 0;
    int m_pitcherSpot[2] = {};
    uint8_t m_outcomeChanged = 0;
    uint8_t m_injuryOnPlay = 0;
    uint8_t m_useDH = 0;
    // A side whose designated hitter went into the field has lost him for
    // the rest of the game: its pitcher bats.
    uint8_t m_dhLost[2] = {};
    bool UsesDH(int side) const { return m_useDH && !m_dhLost[side]; }
    int SideOf(const CTeam* team) const { return team == m_teams[1] ? 1 : 0; }
    uint8_t m_advanceOnThrow = 0;
    uint8_t m_postseasonGame = 0;
    uint8_t m_recordOnPlay = 0;
    int m_homeRunDistance = 0;
    uint8_t m_runnerSpecialCase = 0;
    uint8_t m_hitAndRunTried = 0;  // a hit-and-run was tried and missed in this plate appearance
    int m_monthIndex = 0;
    // The date of the game's own day, which its box score, the players' game
    // logs, the records it sets and the lists of great games carry: the
    // league's date, unless the game was played ahead of its day (an internet
    // league's game played from a later day of the schedule), which sets the
    // date of that day here.
    int m_ownMonth = 0;
    int m_ownDayOfMonth = 0;
    int GameMonth() const { return m_ownMonth ? m_ownMonth : g_league->m_month; }
    int GameDayOfMonth() const { return m_ownMonth ? m_ownDayOfMonth : g_league->m_dayOfMonth; }
    CString DateText() const;
    CRecordTakers m_recordTakers;
    // The single-game records of at-bats and hits of both sub-leagues as the
    // game began, in the order of kSettledGameRecords.
    CRecordEntry m_gameRecordsAtStart[2][4];
    RecordBookUse RecordUse() {
        return {m_recordBook, &m_recordBroken, &m_recordAnnounced, &m_recordTakers, GameMonth(), GameDayOfMonth()};
    }

    // Names by which other parts of the program know some of these fields.
    uint8_t& m_ready = m_readyToPlay;
    uint8_t& m_batterBatsRight = m_batsRight;
    uint8_t& m_sellout = m_sellOut;
    uint8_t& m_stealTried = m_stealAttempted;
    uint8_t& m_backToPitch = m_restartDecisions;
    uint8_t& m_lineupSetup = m_constructing;
    uint8_t& m_runnerInjured = m_injuryOnPlay;
    uint8_t& m_useChosenReliever = m_substituteChosen;
    uint8_t& m_lastGameOfSeries = m_decidingGame;
    int& m_decisionMenu = m_menu;
    int& m_focusIndex = m_focusedButton;
    int& m_seriesGameNumber = m_seriesGame;
    int& m_flyBallZone = m_ballZone;
    int& m_ballFlight = m_contactKind;
    CTeam*& m_decisionTeam = m_currentTeam;
    CPlayer*& m_savePitcher = m_savingPitcher;
    CPlayer* (&m_sidePitchers)[2] = m_currentPitchers;

#include "scorebook/ScorebookMethods.inc"
#include "gamescreen/GameScreenMethods.inc"

private:
    void ChooseStartingPitcher(int side);
    void SetUpLineup(int side);
    void CreditStarterAppearance(CPlayer* pitcher, int side);
    void CreditStarterBatting(CPlayer* player, int side);
    void PlayAirBall(int v);
    void PlayGroundBall();
    void AfterInjuryReplacement();
    bool CheckRosters();
};

// Free services of the game object.
bool IsInBattingOrder(int playerId, CTeam* team);
bool LineupHasPlayer(CTeam* team, int playerId);
void MoveUpBattingOrder(int spot, CTeam* team);
void ResetRosterGameStatus(CTeam* team);
int FirstHeavyPitchingDay(CPlayer* pitcher);
void WaitForKeyOrClick();
