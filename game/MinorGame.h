#pragma once

#include <vector>

#include "data/Park.h"
#include "data/Player.h"
#include "data/Team.h"
#include "game/CarriedRunners.h"
#include "game/FieldingCheck.h"
#include "platform/text/CObject.h"

struct CLeagueTotals;

// The silent minor-league game: one game at one level (1 AAA, 2 AA, 3 A)
// between two organisations, played after a counted major-league game. It
// builds a temporary team per side from the organisation's roster of that
// level, tops it up with generated fill-in players, plays it to the end
// without display, and credits only the real players' level lines, their
// pitch counts and their in-game statuses.
// The two organisations and the minor-league park as read from the league
// files: what a minor-league game takes from them, read once for the three
// levels of one major-league game. The organisations may be given as a game
// holds them instead: its clubs' levels may have been made again before it
// (a computer club's call-up) and are stored only after it.
struct CMinorLevelSetting {
    CMinorLevelSetting(int homeTeamNumber, int awayTeamNumber);
    CMinorLevelSetting(const CTeam& home, const CTeam& away);
    CTeam m_home;
    CTeam m_away;
    CPark m_park;
};

class CMinorGame : public CObject {
public:
    // Outcome codes of a plate appearance.
    enum {
        MINOR_SINGLE = 1,
        MINOR_DOUBLE = 2,
        MINOR_TRIPLE = 3,
        MINOR_HOME_RUN = 4,
        MINOR_WALK = 5,
        MINOR_HIT_BY_PITCH = 6,
        MINOR_STRIKEOUT = 7,
        MINOR_INTERFERENCE = 9,
        MINOR_BALL_IN_PLAY = 10,
    };
    // Options of a plate appearance.
    enum {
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
        ALIGN_INFIELD_IN = 30,
        ALIGN_OUTFIELD_IN = 31,
        ALIGN_GUARD_LINES = 33,
        OPT_HOLD_RUNNER = 34,
        ALIGN_CORNERS_IN = 35,
        ALIGN_NORMAL = 36,
    };
    // First id of the generated fill-in players of a game.
    enum { FIRST_FILL_IN_ID = 10000 };

    CMinorGame(int homeTeamNumber, int awayTeamNumber, int level);
    CMinorGame(const CMinorLevelSetting& setting, int level);
    ~CMinorGame() override;
    CMinorGame(const CMinorGame&) = delete;
    CMinorGame& operator=(const CMinorGame&) = delete;

    // ---- Object, level teams and teardown ---------------------------------
    void BuildTeams(const CTeam& homeOrganisation, const CTeam& awayOrganisation);
    CPlayer* GetFielder(int position) const;
    CFieldingCheck m_fieldingCheck;
    bool BasesLoaded() const;
    bool BasesEmpty() const;
    bool IsTied() const;
    bool LeadsByOneToThree(int side) const;
    bool Leads(int side) const;
    bool TrailsByOneToThree(int side) const;
    bool MarginOverSeven() const;
    bool IsCloseGame() const;
    bool RunnerInScoringPositionFirstOpen() const;
    int CountRunners() const;
    bool OnDeckBatterIsWeaker() const;
    int RunsAhead(int side) const;
    int RunsBehind(int side) const;
    void EmitPlayEvent(int code) { (void)code; }
    bool IsFillIn(const CPlayer* player) const;

    // ---- Play loop and plate appearance ------------------------------------
    void PlayGame();
    void NextBatter();
    int DrawPlateAppearanceOutcome();
    void SetDisplayCount(int outcome);
    void ResolvePlateAppearance(int outcome);

    // ---- Base running and strategy plays -----------------------------------
    void AdvanceRunnerFromFirst(int bases);
    void AdvanceRunnerFromSecond(int bases);
    void ScoreRunnerFromThird();
    void SendRunnerFromThird(int tagUp);
    void SendRunnerFromSecond(int tagUp);
    bool TryAdvanceOnThrowHome(int result);
    bool AttemptStealOfSecond();
    bool AttemptStealOfThird(int doubleSteal);
    bool PlayHitAndRun();
    bool PlayBunt(int kind);
    bool CheckWildPitchPassedBallBalk(int kind);
    bool CheckPickOff() { return false; }
    void BookRunsWithoutRbi();
    void OutForPitcher(int outs = 1);
    void ScoreRunner(CPlayer* runner);
    // Whether the run of a runner who scored is earned; hitBases is the hit
    // that batted him in (0 none).
    bool RunIsEarned(const CPlayer* runner, int hitBases) const;

    // ---- Hits and strikeouts ------------------------------------------------
    void PlaySingle();
    void PlayDouble();
    void PlayTriple();
    void PlayHomeRun();
    void PlayStrikeout();
    void ThrowOutStretchingBatter(int kind);
    bool CheckFieldingError(int fielder, int caught, int base);
    void HandOn(int outcome, int fielder, int zone, int fromOutfield, int deep);
    void ApplyGapRow(int gap, int& fielder, int& depth);
    void AllRunnersUpOne();
    void AllRunnersScoreFromSecondAndFirst();
    void OutAtBat(int outs = 1);
    void BatterReachesOnError();

    // ---- Statistics -----------------------------------------------------------
    // Counts of one batting event; intentional walks, catcher's interference
    // and double plays grounded into are accepted and ignored.
    struct BattingCounts {
        int plateAppearances = 0, atBats = 0, hits = 0, singles = 0, doubles = 0, triples = 0, homeRuns = 0;
        int rbi = 0, walks = 0, strikeouts = 0, hitByPitch = 0, sacrificeHits = 0, sacrificeFlies = 0;
        int intentionalWalks = 0, interference = 0, groundedIntoDoublePlays = 0;
    };
    struct PitchingCounts {
        int battersFaced = 0, atBatsAgainst = 0, outs = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0;
        int runs = 0, earnedRuns = 0, walks = 0, strikeouts = 0, hitBatsmen = 0, wildPitches = 0, balks = 0;
    };
    void CreditBattingStats(const BattingCounts& counts);
    void CreditPitchingStats(const PitchingCounts& counts, CPlayer* pitcher);
    void CreditRunsAndSteals(int runs, int stolenBases, int caughtStealing, CPlayer* player);
    void UpdateLeadState();
    void CreditGameResultStats();
    CBattingLine& LevelBatting(CPlayer* player) const;
    CPitchingLine& LevelPitching(CPlayer* player) const;

    // ---- Pitcher usage and lineup filling ----------------------------------
    bool SetPitchLimit(CPlayer* player);
    void SetStartingPitcher(int side);
    int ChoosePlayerForPosition(int position);
    int FirstOpenPosition();
    void FillInjuredStarters();
    void SetStartersStatus(CTeam* team);

    // ---- Lineup changes and substitutions ----------------------------------
    void PutPlayerInLineup(int spot, int id, int position, CTeam* team, int side);
    void SetSpotPosition(int spot, int position, CTeam* team, int side);
    bool IsLineupComplete(CTeam* team, int strict) const;
    bool IsBenchPlayerAvailable(int position);
    int SpotOfPosition(int position) const;
    bool LineupLacksDH() const;
    bool ShouldPinchHit(int side);
    void PinchHit(int side);
    int PickPinchHitter();
    bool FindPlatoonPinchHitter();
    bool ShouldPinchRun(int side);
    void PinchRun(int side);
    void ReformDefense();
    int PickBenchPlayerForPosition(int position);
    int PickDefensiveReplacement(int position);
    int FindPositionToUpgrade(CPlayer* player);
    void MakeLateDefensiveReplacements(int side);
    void ReplaceInjuredRunner();
    void ReplaceInjuredFielder();
    void ReplaceInjuredPitcher();

    // ---- Decisions and pitching changes ------------------------------------
    void MakeComputerDecision(int kind);
    void ChoosePitcherOption();
    void ChooseAlignment();
    void ChooseOffenseOption();
    bool ShouldChangePitcher(int side);
    void ChangePitcher(int side);
    int GetReliefSituation(int side);
    int PickReliever(int reliefClass, int hand);
    void CollectRelievers(int reliefClass);
    int CollectRestedPitchers();
    bool NextBatterBatsRight() const;
    bool FindMatchupReliever();

    // ---- Balls in play and outs ----------------------------------------------
    void PlayBallInPlay();
    void PlayGroundOut();
    void PlayForceAtSecond(int fewerThanTwoOuts);
    void PlayForceAtThird(int fewerThanTwoOuts);
    void PlayForceAtHome();
    void PlayDoublePlay();
    void PlayTriplePlay();
    void PlayLineDriveDoublePlay(int base);
    void PlayLineDriveTriplePlay();

    // ---- Fields ------------------------------------------------------------------
    uint8_t m_batterBatsRight = 0;
    uint8_t m_batterOutStretching = 0;
    uint8_t m_keepBattingSpot = 0;
    uint8_t m_stealAttempted = 0;
    uint8_t m_settingLineups = 0;
    uint8_t m_gameOver = 0;
    uint8_t m_doublePlay = 0;
    std::vector<CPlayer*> m_scoredRunners;
    std::vector<CPlayer*> m_spotHistory[2][9];
    std::vector<CPlayer*> m_pitchersUsed[2];
    CPlayer* m_runnerOnFirst = nullptr;
    CPlayer* m_runnerOnSecond = nullptr;
    CPlayer* m_runnerOnThird = nullptr;
    CPlayer* m_batter = nullptr;
    int m_redirectFielder = 0;
    int m_redirectZone = 0;
    int m_redirectOutcome = 0;
    int m_redirectFromOutfield = 0;
    int m_redirectDeep = 0;
    CPark* m_park = nullptr;
    int m_lastOutcome = 0;
    int m_ballFielder = 0;
    int m_ballDepth = 0;
    int m_ballDirection = 0;
    int m_fieldZone = 0;
    int m_playDifficulty = 0;
    uint8_t m_pitcherMustLeave[2] = {};
    uint8_t m_closerCalled[2] = {};
    uint8_t m_matchupChoice = 0;
    uint8_t m_teamsReady = 0;
    CTeam* m_teams[2] = {};
    CTeam* m_currentTeam = nullptr;
    int m_outcome = 0;
    int m_balls = 0;
    int m_strikes = 0;
    int m_outs = 0;
    int m_battedBallType = 0;
    uint8_t m_playHandled = 0;
    CPlayer* m_winningPitcher = nullptr;
    CPlayer* m_losingPitcher = nullptr;
    CPlayer* m_eventRunner = nullptr;
    CPlayer* m_injuredPlayer = nullptr;
    CPlayer* m_currentPitchers[2] = {};
    CPlayer* m_chosenSubstitute = nullptr;
    int m_runs[2] = {};
    int m_battingSide = 0;
    int m_fieldingSide = 1;
    int m_pitcherOption = OPT_PITCH;
    int m_offenseOption = OPT_SWING_AWAY;
    int m_alignment = ALIGN_NORMAL;
    int m_battingSpot[2] = {};
    int m_managerSettings[6][2] = {};
    int m_inning = 1;
    int m_leadState = 2;
    uint8_t m_errorOnPlay = 0;
    uint8_t m_errorWithTwoOuts = 0;
    // The runners of the half-inning a catcher's wild throw on their steal
    // carried past the base they had earned.
    CCarriedRunners m_carriedRunners;
    CPlayer* m_pitcher = nullptr;
    int m_stealPitch[2] = {};  // balls, strikes
    int m_pitcherSpot[2] = {};
    uint8_t m_redirected = 0;
    uint8_t m_useDH = 0;
    int m_level = 1;
    // Scorers at the front of m_scoredRunners whose runs are already booked.
    size_t m_bookedRuns = 0;

    // The fill-in players this game generated and owns.
    CPlayerArray m_fillIns;

private:
    void SetUpSide(int side);
    CTeam* BattingTeam() const { return m_teams[m_battingSide]; }
    CTeam* FieldingTeam() const { return m_teams[m_fieldingSide]; }
    int Diff(int side) const { return m_runs[side] - m_runs[1 - side]; }
    bool HitAndRun() const { return m_offenseOption == OPT_HIT_AND_RUN; }
    bool LastBatterReached() const { return m_lastOutcome >= 1 && m_lastOutcome <= 6; }
    int SituationFor(const CPlayer* opposingPitcher) const;
    CPlayer* SpotPlayer(CTeam* team, int spot) const;
    // The team's player of that id, as CTeam::FindPlayer finds him. A side's
    // roster stays as it is from the end of BuildTeams to the end of the
    // game, so its ids are read once into plain memory for the many
    // look-ups of every plate appearance.
    CPlayer* FindOnSide(const CTeam* team, int id) const;
    void IndexRosters();
    struct IdSlot {
        int id = 0;
        CPlayer* player = nullptr;
    };
    // Open addressing on the id; an empty slot has no player.
    std::vector<IdSlot> m_idTables[2];
    size_t m_indexedRosterSize[2] = {};
    // The fill-ins by address, sorted, for IsFillIn.
    std::vector<const CPlayer*> m_sortedFillIns;
    // Prepares the player's matchup ratings in this game's park against the
    // side given. Preparing settles the rating blocks, whatever they held
    // before, at values that depend on nothing it writes; it then sets the
    // matchup lines from the settled blocks, the side, the park, his hands
    // and his role. Nothing in a minor-league game changes those, and only
    // the preparations made here write his matchup lines while it is played.
    // So once the game has prepared a player against a side, the lines it
    // gave are the lines of every later preparation against that side: a
    // player already holding them is left as he is, and one holding the
    // other side's gets the kept lines back.
    void PrepareInPark(CPlayer* player, bool opponentLeft);
    // The league's shares of each kind of hit and its strikeout, walk and
    // hit-by-pitch rates, which every plate appearance weighs against. No
    // minor-league game changes the league totals, so PlayGame works them
    // out once for the whole game.
    struct LeagueRates {
        double doubles = 0, triples = 0, homeRuns = 0, singles = 0;
        double strikeouts = 0, walks = 0, hitByPitch = 0;
    };
    static LeagueRates RatesOf(const CLeagueTotals& league);
    LeagueRates m_leagueRates;
    bool m_leagueRatesKept = false;
    struct PreparedLines {
        const CPlayer* player = nullptr;
        int current = -1;  // the side he holds now: 0 right, 1 left
        bool kept[2] = {};
        CBattingLine batting[2];
        CPitchingLine pitching[2];
    };
    // The kept lines of the players the game has prepared, found through
    // open addressing on the player's address (an empty slot holds -1). The
    // table is made for both rosters; a player beyond it is simply prepared
    // every time.
    PreparedLines* KeptLinesOf(const CPlayer* player);
    void ClearKeptLines();
    std::vector<PreparedLines> m_preparedLines;
    std::vector<int> m_preparedSlots;
    int SpotOfPlayer(CTeam* team, const CPlayer* player) const;
    void EnsureBatter();
};

// True when one of the team's nine batting-order entries holds the id.
bool MinorIsInBattingOrder(int id, const CTeam* team);
bool MinorLineupHasPlayer(const CTeam* team, int id);
// Rested: no pitch on each of the last four days.
bool MinorPitcherIsRested(const CPlayer* player);
// The first of three, two and one day back with more than 20 pitches; 0 none.
int MinorFirstHeavyPitchingDay(const CPlayer* player);
void UpdateMinorBattingRates(CPlayer* player);
void UpdateMinorPitchingRates(CPlayer* player, int level);

// The end of a major-league game calls this: when the league plays its minor
// leagues, the game counted, it is not the postseason and the game was played
// to its end, the three levels of the two organisations play one game each
// (AAA, AA, A in turn). The busy banner shows unless the major game was
// simulated. farmLines, when given, gets each man's lines of the games he
// played in them (what they changed of his split of their level).
// The organisations are the stored ones, or the game's clubs as it holds
// them: a man its club called up for it plays in it, not on a farm.
class CFarmGameLine;
void PlayMinorLeagueGames(int homeTeamNumber, int awayTeamNumber, bool gameCounts, bool gameOver, bool simulated,
                          std::vector<CFarmGameLine>* farmLines = nullptr);
void PlayMinorLeagueGames(const CTeam& home, const CTeam& away, bool gameCounts, bool gameOver, bool simulated,
                          std::vector<CFarmGameLine>* farmLines = nullptr);
