#pragma once

// What a game calls outside the CGame class: the park picture behind a watched
// game (game/Game.cpp), the game options screen and the pregame show
// (gamescreen/), and the sort of players by value (game/Ranks.cpp).

class CGame;
class CLeague;
class CPlayer;
class CPlayerArray;
class CTeam;

void LoadGamePicture(CGame* game);
// Each false when the user turned back rather than go on to the game.
bool RunGameOptionsScreen(CGame* game);
bool RunPregameShow(CGame* game);

// Sorts a list best first by one entry of the players' value numbers
// (0 overall, 1 against left-handers, 2 against right-handers, 4 and 5 the
// batting values against left- and right-handed pitchers, 6 running).
void SortPlayersByValue(CPlayerArray& list, int valueEntry);

// Takes the bench's last man who can catch off a list of bench players the
// computer chooses from to bat or run for a man who is not the catcher: the
// game may yet need him behind the plate, and nobody else on hand can go
// there. With another catcher on the bench both stay on the list; a replay
// league's list is left as its real seasons shape it.
void KeepTheLastBenchCatcher(CPlayerArray& list, CTeam* team);
// The bench's one man who can catch, fit or day to day, when it holds exactly
// one; else none, and none in a replay league.
CPlayer* LastBenchCatcher(CTeam* team);

// Puts the pitcher into the batting order of a game without the designated
// hitter and returns his spot 0..8: the lowest spot left open for him (no
// position, or the pitcher's row of a stored lineup), else the designated
// hitter's spot of a lineup made for the DH, else the ninth.
int PlacePitcherInOrder(CTeam* team, CPlayer* pitcher);

// The steals a stolen base's chances give the league's men, a runner on
// first on one look at a sign of his manager's, each hitter as often as he
// batted, against the pitchers' mean hold and the catchers' mean arm as
// often as they pitched and caught (in the season once it has batted a
// tenth of the last one's at-bats, else in the last season); each man's sign
// weighed by his own running (RunningPastHisGrades) and by `weighing`, the
// league's, as play weighs it: a sign past every look goes on every look.
double RatedStealsOfMen(double weighing = 1);
// Sets the league's rated steals for the season it moves to, and after its
// first season the steals it keeps to.
void KeepLeagueSteals(CLeague& league);
// In the season, once it has batted enough to tell, sets them again as its
// men bat in it, so that its managers' sign makes the steals it keeps to
// with the men their lineups play, not with the men who batted last season.
// A league that keeps none yet (its first season) and a replay stay as they
// are.
void KeepLeagueStealsAsItsMenBat(CLeague& league);
// A league played on from a real year (its totals play one) steals as the
// real years did: at a move that brought in a year's real rookies, whose real
// lines steal yearRate a time on first base, the steals it keeps to move by
// that rate over the one they stood for (m_realStealRate), which the year's
// becomes. A league of no real year, or a move of none, keeps them as they are.
// Where its fastest real men would go on every look at the sign that
// steals so, the rest are sent the more: its rated steals are set to the
// kept ones over the weighing at which its men make them.
void FollowRealYearSteals(CLeague& league, double yearRate);
// The computer manager's chance out of 1000 of giving the steal sign, the
// chance of his own weighed by the league's rated steals against its first
// (KeptSignWeighing): straight, or in a league played on from a real year,
// as so many more or fewer looks (1 - (1 - chance)^weighing), where the
// fastest real men, sent on most of their looks already, go on few more.
int KeptStealSign(int chance);
// That weighing: the kept steals over the rated, within a half and twice
// (a quarter and four times as looks); 1 where either is no rating (damaged
// bytes) and in a replay.
double KeptSignWeighing();
// How much more or less often than his speed and stealing grades send him a
// real man of a league played on goes: his real tries a time on first
// (CClubManager::RealStealTries) over the grades' at the middle hold and arm,
// within a quarter and four times; 1 for a man of no real running. The
// grades stop at five, below the real runners who went on half their times
// on first, and the league's steals keep to its level all the same
// (RatedStealsOfMen weighs each man so).
double RunningPastHisGrades(const CPlayer* runner);
