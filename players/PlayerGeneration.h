#pragma once

#include <cstdint>
#include <functional>

#include "data/Player.h"

class CTeam;

// The player being built; every rating maker writes into him.
extern CPlayer* g_generatedPlayer;
// True moves some rating draws into their weaker bands.
extern uint8_t g_generateYoungster;

// ---- Position players ---------------------------------------------------
void MakeCatcher();
void MakeFirstBaseman();
void MakeSecondBaseman();
void MakeThirdBaseman();
void MakeShortstop();
void MakeLeftFielder();
void MakeCenterFielder();
void MakeRightFielder();

void MakeAverageRating(int offset);
void MakeDoublesRating(int offset);
void MakeTriplesRating(int offset);
void MakeHomeRunRating(int offset);
void MakeWalkRating(int offset);
void MakeStrikeoutRating(int offset);

void MakeFieldingPct(int position, double value);
// The fielding percentage a generated man holds at a position (1..9) that is
// not his own.
double DefaultFieldingPct(int position);
// The speed, stealing and fielding percentage at his position that the
// generator gives a man of the position (2..9; any other as a first
// baseman), on draws the caller makes: draw(n) is a number 1..n.
struct CRunningAndFielding {
    int speed = 1, stealing = 1;
    double fieldingPct = 0;
};
CRunningAndFielding DrawRunningAndFielding(int position, const std::function<int(int)>& draw);
// The arm (a catcher's, an outfielder's) the generator gives a man of the
// position on a draw d of 1..100; 0 at a position without one.
int ArmAt(int position, int d);
void MakeRunningRatings();
void MakeBattingSplits();
// The pitching blocks of a man who does not pitch: batters hit him hard and
// he walks many, so every grade reads him as one who cannot.
void RatePositionPlayerPitching(CPlayer& p);

// ---- Pitchers, the dispatcher and the scalers ----------------------------
void MakePlayerAtPosition(int code);
void MakePitcher(int role);
// The hold-runners rating of a pitcher who throws with the hand given ('L'
// or any other for the right), on a draw d of 1..100: left-handers, who
// face first base, hold runners better.
int HoldRunnersOn(int d, char throws);
void MakePitchingSplits();
void ScaleYoungsterRatings();
void ScaleRatingsByQuality(int tier);

// ---- Entry points ---------------------------------------------------------
CPlayer* GenerateRandomPlayer();
void GenerateRookies();
// A man made for one minor game, rated as a young man only where asked:
// never from whatever the program made before him.
CPlayer* GenerateFillInPlayer(int tier, int code, int id, bool youngster = false);
// The player made and stored as one save, or null when that save failed
// (and was said).
CPlayer* GeneratePlayerAtPosition(bool youngster, int code);
CPlayer* GenerateChosenPlayer(bool youngster);
void GenerateLeaguePlayer(int id);
void GenerateLeaguePlayers(int teams);
CPlayer* GenerateTeamPlayer(int code, int tier);
void GenerateMissingTeamPlayers(CTeam* team);
int FirstFreePlayerId();
int DaysInBirthMonth(int month);

// The Choose Position popup: 1 P .. 9 RF, 10 Random.
int ChoosePosition();
