#pragma once

#include <array>
#include <vector>

#include "data/ClubManager.h"

// The replay rules: in a replay league the computer managers use each man by
// his real season with the club he is placed with, and the reference season
// is the real one. Every rule of that kind lives here. The computer manager
// and the game ask them of the replay's manager (Manager.h), which answers
// each question of a club's manager (data/ClubManager.h) by the rule of the
// same name; nothing else reads the replay flag or a man's lines with his
// club to decide how he is used. In a career league every answer here is no
// (or nothing), and the game manages as ever.

// Whether the open league is a replay league.
bool ReplayLeague();

// A man's shares of a replay club's games, by position 0..10 (0 and 1 unused).
struct CPositionShares {
    double at[11] = {};
};

// A man the computer manager counts among the regulars of his kind when it
// fills a roster or a staff: anybody in a career league, in a replay league
// only a man whose real season made a regular of him.
bool CountsAsRegular(const CPlayer* player);

// A pitcher who takes a turn of the rotation the computer manager's search
// fills when the club's men of real starts leave it to the search: four
// starters take a fifth turn each rather than give it to a man whose real
// season made no regular of him, so he takes one only while fewer than four
// are taken. Anybody the search reaches in a career league.
bool TakesARotationTurn(const CPlayer* pitcher, int turnsTaken);

// The order of value the computer manager sorts its lists by (0 overall, 1
// against right-handers, 2 against left-handers): in a replay league the
// value its real season adjusts.
PlayerLess ValueOrder(int purpose);

// A starter whose manager leaves him in this start until he tires, as his
// real manager did in his finished starts: while the starts he has finished
// this season fall short of his real season's share of them (this start
// counted among his starts), so that he finishes the share of his starts he
// really finished, whatever it was, and no share is a step.
bool LeftToFinish(const CPlayer* pitcher);

// A replay club's starter who has finished his real share of his starts
// (this one counted), a share of none included: his manager finishes this
// one with the bullpen (HasPitchedHisUnfinishedStart), so that he finishes
// no more of his starts than he really did either.
bool HasFinishedHisShare(const CPlayer* pitcher);

// The pitches the limit of a starter left to finish gains to last the whole
// game, beyond the innings his duration (his real innings a start) gives;
// and those the limit of one who has finished his share loses (a negative
// count) to last as long as his real starts he did not finish (and three
// quarters of an inning more, the knockouts that end some of them early
// cut his limit short as well), which his duration, his finished starts
// among them, overstates.
int PitchesForHisInnings(const CPlayer* pitcher);

// A replay club's starter who has finished his share (HasFinishedHisShare)
// and is in the ninth inning or later, or, at a club whose real first
// relievers finished its games, has pitched as long as his real starts he
// did not finish lasted (his innings a start less his finished starts'
// nine, over the rest): his manager goes to the bullpen. The relievers of
// those clubs came in early, when their starter was knocked out, and
// pitched the innings of their real outings; a starter taken out in the
// ninth would leave them an inning. False in a career league.
bool HasPitchedHisUnfinishedStart(const CPlayer* pitcher, const CTeam* team, int inning);

// The pitches a starter left to finish (LeftToFinish) at a club whose real
// first relievers finished its games gains on his limit in the inning
// given: a long inning's for each beyond the ninth, so that he finishes a
// game of extra innings as he would one of nine rather than leave it to a
// reliever for an inning or two. 0 otherwise, and in a career league.
int PitchesForExtraInnings(const CPlayer* pitcher, const CTeam* team, int inning);

// How much of his season's work a replay club's pitcher has had for the
// games his club has played: the larger of his innings against twice his
// real share of them (1.4 times them and thirty for a man of many, and a
// few more) and of his games against a quarter above his real share of
// them and two more, but no more than a few games ahead of that share,
// fewer as the season runs out, so that at its end he has pitched his real
// games; above 1 he has had it. 0 in a career league, or before his club's
// first game.
double ShareOfHisWorkHad(const CPlayer* pitcher, const CTeam* team);

// A pitcher whom the computer no longer sends in while another can go: he
// has had his season's work (ShareOfHisWorkHad above 1), or his season is
// a disaster (an ERA twice his club's over ten innings or more). The limit
// holds at the choice of every reliever, so that a man of four real games
// is not sent in forty times.
bool HasHadHisWork(const CPlayer* pitcher, const CTeam* team);

// A replay club's pitcher who has pitched in as many games as the year's
// busiest arm, and in his own year's: no arm of the year went past that
// count of a season, so he is no pitcher on his club's bench for a change
// in it (the one on the mound stays while nobody else can come in). False
// in a career league.
bool HasPitchedTheYearsMostGames(const CPlayer* pitcher);

// How much of all his season may give a replay club's pitcher has had: the
// largest of his starts against his real starts with the club and three, his
// games against twice his real games and ten, and his innings against 1.4
// times his real innings and forty (an outing short of them). At 1 he has
// had his season (HasHadHisSeason): the club's work nobody's real season
// covers goes to another man. So has a man who has pitched in as many games
// as the year's busiest arm, whose count no arm of the year went past.
// 0 in a career league.
double ShareOfHisSeasonHad(const CPlayer* pitcher);
bool HasHadHisSeason(const CPlayer* pitcher);

// A replay club's active staff holds a healthy man who has had his season
// while a healthy pitcher of its minors has not: its roster pass calls the
// fresh arm up in his place. False in a career league, for a club of the
// user's, and in the postseason.
bool NeedsFreshArms(const CTeam* team);

// A replay club's batter who has had more at-bats than his real year's at
// the pace of the club's games: a fifth beyond them and thirty, and a
// game's more. Only a replay's managers ask.
bool PastHisYearsAtBats(const CPlayer* p, const CTeam* team);

// The positions 2..10 (10: at bat only, with a designated hitter) of a
// replay club where every healthy batter on its active roster who played
// there for it is past his year's at-bats, and one is: none in a career
// league, for a club of the user's, and in the postseason.
std::array<bool, 11> SpentPositions(const CTeam* team);

// A replay club's batters called up by the roster pass, by their real season
// with it: the man of the most real games at each position (two catchers),
// then the most real at-bats, so that its regulars and designated hitter are
// up all season and a man of a few at-bats only when its men of more are
// gone; at a spent position (SpentPositions, as the roster stood) the man of
// the most real games there with room in his year's at-bats comes up too, in
// place of the bench's man of the fewest. Nine batters, a designated hitter
// and bench in all; a position nobody up played takes the pass's own man
// (hands.BestFor). The men are left in order of their real share. False, and
// nobody called, in a career league.
bool CallUpBatters(const CTeam* team, CPlayerArray& men, int bench, const std::array<bool, 11>& spent,
                   CCallUpHands& hands);

// A replay club's pitchers called up by the roster pass, as many as given,
// by their share of its real innings, every man of its real starts of any
// number among them: each of those starts his share of its games. A man who
// has had his season waits in the minors while a fresh arm can come up for
// the work nobody's real season covers (OrderBySeasonLeft). False, and
// nobody called, in a career league.
bool CallUpPitchers(CPlayerArray& men, int arms, CCallUpHands& hands);

// A replay club has a spent position (SpentPositions) that a healthy
// batter of its minors who is not past his year's at-bats played for it:
// its roster pass calls him up.
bool NeedsFreshBats(const CTeam* team);

// A replay club's pitchers with those who have had their season
// (HasHadHisSeason) last, the list's order otherwise, so that the roster
// pass takes its men of their season left first. Nothing moves in a career
// league.
void OrderBySeasonLeft(CPlayerArray& list);

// Every pitcher of a replay club's active roster out of its rotation has
// had his work (HasHadHisWork): its starters' innings are nobody else's to
// take. False in a career league.
bool BullpenHasHadItsWork(const CTeam* team);

// A replay club's bullpen has come in more often this season than its real
// one did: its pitchers' games in relief, against their starts at the real
// games in relief a start of the same men's years (a man it got in a trade
// brings his reliefs for the other clubs of its league, as he pitches his
// year here, but not those for the other league's), are
// more than a couple of outings ahead; or its reliefs beyond the first of
// each start its starter did not finish are ahead of the real ones (its
// men's complete games of their years): a reliever who follows another is
// rare, and a club has none of those to spare. Its manager then keeps its
// reliever in (KeptInForHisBullpen), so that the club's men come in from
// its bullpen about as often as its real ones did. False in a career
// league.
bool BullpenAheadOfItsYear(const CTeam* team);

// A replay club whose real first reliever finished the game (at most one
// more came in for each two starts its starters did not finish) and whose
// relievers have followed one another more often than its real ones did:
// its reliefs beyond the first of each start its starter did not finish
// are ahead of the real ones at its starts' pace. A club of the early years
// is so from its first reliever followed beyond its real ones. False in a
// career league.
bool FirstRelieverFinishes(const CTeam* team);

// The computer leaves a replay club's reliever in until he tires, whatever
// the runs, the inning or the score: his club's first reliever finishes
// (FirstRelieverFinishes), or its bullpen has come in more often than its
// real one; or its relievers only have followed one another more often than
// its real ones and he has not yet pitched his real innings a relief game
// (RealInningsARelief). False in a career league.
bool KeptInForHisBullpen(const CPlayer* pitcher, const CTeam* team);

// A replay club whose reliever kept in for its bullpen (KeptInForHisBullpen)
// bats for himself however often he has batted: its bullpen has come in
// more often than its real one, or its first reliever finishes
// (FirstRelieverFinishes). Where its relievers only have followed one
// another more often, he is kept for his outing, but a man who has come to
// bat as often as his real season did for his innings is batted for as
// ever (HasBattedAsOftenAsHisYear). False in a career league.
bool KeepsItsRelieverAtBat(const CTeam* team);

// The pitch limit a replay club's reliever who comes in is given when its
// first reliever finishes (FirstRelieverFinishes): the pitches of the
// innings left in a nine-inning game from this one on, at least one, and a
// batter's more. 0 otherwise, and in a career league.
int PitchesToFinishTheGame(const CTeam* team, int inning);

// A replay club's rested men for a relief, of whom the computer then takes
// the best: those who have not had their work (HasHadHisWork), and when all
// have, the one least beyond his, a man of the year's most games only when
// nobody else can go. Nothing changes in a career league.
void KeepTheLeastWorked(CPlayerArray& list, const CTeam* team);

// A replay club's pitcher's real innings a relief game: his real innings
// less his starts' at his real innings a start, over his games in relief (of
// his year where it was more than his season with the club); a man of no
// real relief, the long man of a staff short of arms, his innings a game.
// 0 in a career league. It is his outings' mean, those cut short by runs or
// the game's end among them: the rules below that hold a reliever to his
// outing (StaysForHisRelief, HasPitchedHisRelief, InningsLeftInHisRelief,
// PitchesForHisRelief, KeptInForHisBullpen) hold him to a seventh more, as
// the same cuts shorten his outings again.
double RealInningsARelief(const CPlayer* pitcher);

// A replay club's reliever in today's game who has not yet pitched his real
// innings a relief game (RealInningsARelief): his manager leaves him in for
// the next inning and his turn at bat as his real one did, and changes him
// only for the runs he gives up or his tiring, so that a club's relievers
// come in about as often as its real bullpen's outings were long. False in
// a career league.
bool StaysForHisRelief(const CPlayer* pitcher);

// A replay club's reliever in today's game who has pitched his real innings
// a relief game (StaysForHisRelief no longer) while its bullpen has not come
// in more often than its real one (BullpenAheadOfItsYear): his manager goes
// to the bullpen, as his real one did when he had gone his length. Nothing
// else takes a reliever out while he keeps the runs off and his pitches
// last, and where the designated hitter bats for the pitcher nobody bats for
// him either: the relievers of those leagues pitched past their outings.
// False in a career league, and at a club whose real first relievers
// finished its games.
bool HasPitchedHisRelief(const CPlayer* pitcher, const CTeam* team);

// The whole innings a replay club's reliever would still pitch today, his
// real innings a relief game less today's (half an out short counts as
// pitched): the runs his manager takes before he changes him go up by as
// many, and from the eighth on, when his club needs the runs, he is batted
// for only with at most one inning left to pitch, or in the ninth when the
// turn may be his club's last. 0 in a career league.
int InningsLeftInHisRelief(const CPlayer* pitcher);

// The pitches of a replay club's reliever's real innings a relief game and
// a batter's more: his limit in relief is at least as many (0 in a career
// league), so that the man of three innings an outing is not tired after one.
int PitchesForHisRelief(const CPlayer* pitcher);

// A replay club's pitcher whose at-bats this season stand at his real ones
// with the club for the innings he has pitched (his real at-bats an inning
// pitched): his manager bats for him in relief at his turn, whatever the
// innings of his outing left, as the managers of the leagues without the
// designated hitter batted for their relievers (the 1987 National League's
// men of no starts came to bat a tenth of a time a relief, 1961's a fifth
// to a quarter, where the outing's length alone kept them batting three
// times as often). A man whose real season had him bat keeps his turns as
// it did. False in a career league, and for a man of no real innings.
bool HasBattedAsOftenAsHisYear(const CPlayer* pitcher);

// A starter of the rotation whom the computer may send in from the bullpen
// when nobody fresh is left there: he relieved in his real season, is
// rested (or on his third day after a start while his reliefs stand short
// of his real ones with the club at the pace of its games), has not had his
// work, and does not start the club's next game.
bool MayRelieveBetweenStarts(const CPlayer* pitcher, const CTeam* team);

// A replay club's rested men for a relief (list) who are all past their
// share of work (ShareOfHisWorkHad above 1; a bad season alone is not
// enough): the rested starters of its rotation who have not
// had theirs and do not start its next game join them, so that a staff of
// a few men of many starts relieves between its starts, as those of the
// dead-ball years did, before its spare arms of two real games go past
// twice them and ten. Nothing changes in a career league.
void AddRestedStartersForASpentBullpen(CPlayerArray& list, const CTeam* team);

// A replay club whose real first relievers finished its games (a dead-ball
// staff) has its men for a relief (list) joined by every rested man of its
// bullpen, whatever his slot, and every starter who may relieve between his
// starts (MayRelieveBetweenStarts), whose reliefs stand short of his real
// ones with the club at the pace of its games: its relief ace, whom the game
// keeps for the ninth of a close game, which those years seldom had, comes
// in as his year had him, and so do its starters of many reliefs. While any
// man of the list is short of his reliefs, those who are not wait: a spare
// arm ahead of his few games does not take the reliefs of a starter behind
// his many. Nothing changes in a career league.
void AddRelieversShortOfTheirReliefs(CPlayerArray& list, const CTeam* team);

// A replay club whose real first relievers finished its games, with so many
// innings left of a nine-inning game (inningsLeft, 1 in the ninth), sends in
// a man whose real outing fits them, as he will pitch the rest of it: of the
// list of its relievers, with three innings or more left joined by its
// rested starters who relieved between their starts
// (MayRelieveBetweenStarts), it keeps those whose real innings a relief
// game (RealInningsARelief) come within an inning of the closest to the
// innings left. A spare arm of an inning an outing is not left to pitch the
// last six of a game his club's starter was knocked out of because its long
// men's outings were of four, nor its man of four sent in for the ninth
// beside him. Nothing changes in extra innings, nor in a career league.
void KeepTheRelieversWhoseOutingsFit(CPlayerArray& list, CTeam* team, int inningsLeft);

// A replay league's real season of a man with the club he is placed with:
// his lines with it where the import told them apart
// (CPlayer::HasClubSeason), else his whole real season. 0 in a career
// league.
int ClubAtBats(const CPlayer* player);
int ClubStarts(const CPlayer* player);
int ClubInnings(const CPlayer* player);
// His real games pitched with the club, starts among them.
int ClubGames(const CPlayer* player);
// His real games in relief with the club: his games pitched but not started.
int ClubReliefGames(const CPlayer* player);
// His real times at the plate a game with the club (his at-bats with it,
// and his walks and hit-by-pitches in their share of his season's): where
// he batted in its order.
double RealTimesUpAGame(const CPlayer* player);
// A replay club's man whose real line says he played his games through: he
// came to the plate a whole game's times a game with the club. The manager
// takes him out of the field only when he must. False in a career league.
bool PlayedHisGamesThrough(const CPlayer* player);

// A replay club's rotation: its healthy pitchers of real starts with it,
// those of the most first, at most five. Every man of real starts takes his
// real share of the club's starts all the same (see RealShareStarter).
// Empty in a career league.
std::vector<CPlayer*> RealRotation(const CPlayerArray& pitchers);

// The starter of a replay club's game: of its men of real starts with it
// rested to start, the one whose starts this season are fewest for his real
// starts with the club (his real starts over his starts and a half), so that
// each starts his real share of the starts its men on hand made, spread
// over the season: a club of three starters keeps three, a man of fifteen
// starts beside five regular starters makes his fifteen, and the starts of
// a man now on another club go to these by theirs. Only when none of them
// can does a man of the rotation on his third day start, then any rested
// pitcher; nullptr when nobody is rested, or in a career league.
CPlayer* RealShareStarter(CTeam* team);

// The weight of each position for a batter in a replay club's lineups: his
// real games there with the club (a line of the whole outfield's games a
// third at each spot), 2..9, and at 10 his games with it at bat only, as a
// designated hitter where it had one (none for a pitcher). All 0 in a
// career league.
void RealPositionWeights(const CPlayer* batter, double weights[11]);

// A replay club's pitcher who really played the field with it (his weight
// at a position he is rated at): on the days he does not start on the
// mound, he is one of its men for the lineup at the positions he played, as
// the pitchers of the early years were. His games at bat alone were a pinch
// hitter's: he is never its designated hitter. False in a career league.
bool FieldsBetweenHisStarts(const CPlayer* pitcher);

// The share of a replay club's games at each position (2..9, and 10 the
// designated hitter when withDh) that each of its men on hand starts: each
// position's games go to the men who really played there, by their real
// games there with the club, the share of a man who is not on hand (on
// another club, in the minors, hurt) to the others by theirs; and nobody
// starts more than a tenth beyond his real starts with the club and ten
// (a pitcher no more than his real games in the field), nor more than
// every game, so a man of two positions leaves the one he
// cannot cover to the others there, and a part-timer the games of a regular
// who is not on hand. What the men of a position cannot take within that
// goes to the men rated there who are under theirs, by what they have left.
// shares[i] for men[i].
void RealPositionShares(const CPlayer* const men[], int count, bool withDh, CPositionShares shares[]);

// The starters of a replay club at each position (2..9, and 10 the
// designated hitter when withDh) from its men given, their shares as
// RealPositionShares gives them: each position goes to the man furthest
// behind his share of its games, the furthest behind of all placed first,
// ties to the larger share, then the more real games there, his own
// position, the better rating; each man at one position, and only where he
// is rated (any man may bat as the designated hitter). Before any game of
// the season's (seasonSoFar false: the regulars of the depth charts) a man
// is as far behind as his share; during it (true) his share of the club's
// games with this one against his starts there. A designated hitter's spot
// nobody's real games reach goes to the free man of the most real at-bats
// with the club. The one choice of a replay club's starters: the roster
// pass's depth charts and each game's lineup are both made by it.
void ChooseStartersByRealShares(CPlayer* const men[], int count, const CPositionShares shares[], bool withDh,
                                bool seasonSoFar, const CTeam* team, CPlayer* at[11]);

// Today's starters of a replay club's game, in place of its batting order's
// regulars (team->m_battingOrder, as its lineup gives it): in the regular
// season ChooseStartersByRealShares for the games played, so that the men of
// a position start their shares of its games spread over the season and a
// man of two positions plays each as often as he really did; a position
// none of them played keeps its regular when he is free, else the first
// free man rated there, else any free man. Its pitchers who really played
// the field are among its men but on the day they start on the mound
// (FieldsBetweenHisStarts), each only where he played. Then the nine bat in the order
// of their times up a game left (OrderByTimesUpLeft). The game asks it in
// the regular season only: in the postseason every club starts its
// regulars, the lineup as the roster pass chose it. False, and nothing
// changed, in a career league: its regulars are spelled by the chances of
// its depth charts.
bool ChooseRealStarters(CTeam* team, bool withDh);

// A replay club's men in the order of their real times at the plate a game
// with it: the top of a real order came to the plate more often than its
// bottom. Nothing moves in a career league.
void OrderByRealTimesUp(std::vector<CPlayer*>& men);

// A replay club's batter's real times up a game, less his times up this
// season beyond them at his games so far over ten games: a regular who
// played his games through stands higher in a real order's times up than
// he batted (he came to the plate no more than a man of the middle of the
// order, and in part-games when he did not), and batted first every day
// he came up a tenth more often than his year (Cepeda and Mays of 1961
// 700 and more times, real 633 and 655). 0 in a career league.
double TimesUpAGameLeft(const CPlayer* player);

// The day's men of a replay club in the order of their times up a game
// left (TimesUpAGameLeft), so that each comes to the plate about as often
// a game as his year had him. Nothing moves in a career league.
void OrderByTimesUpLeft(std::vector<CPlayer*>& men);

// A replay club's men in the order of their real share of its season with
// it, at-bats for batters and innings for pitchers, the list's order among
// equals. Nothing moves in a career league.
void OrderByRealShare(CPlayerArray& list, bool pitchers);

// A replay club's pitchers in the order of their real games in relief with
// it, the list's order among equals, so that its bullpen is its men of the
// most real relief. Nothing moves in a career league.
void OrderByRealRelief(CPlayerArray& list);

// The chances in a hundred, each in its turn, that the men who spell a
// replay club's starter at a position (in their order) take his place in a
// game, so that each starts his share of the games (shares as
// RealPositionShares gives them).
void SpellingChances(const double shares[], int count, int chances[]);

// How much of his real games with a replay club a batter has had for the
// games it has played: his games against his real share of them, a quarter
// above it and two more but no more than a few games ahead of it, fewer as
// the season runs out, as a reliever's; above 1 he has had them, so that a
// regular resting on his day off does not bat off the bench in games his
// real season did not have. 0 in a career league, or before his club's
// first game.
double ShareOfHisGamesHad(const CPlayer* batter, const CTeam* team);

// A replay club's men on its bench for a pinch-hitter, of whom the computer
// then takes the best: those who have not had their games
// (ShareOfHisGamesHad); when all have, the one least beyond his to bat for
// the pitcher, and nobody for another man, so that a man of a dozen real
// at-bats bats about as often as he did. Nothing changes in a career league.
void KeepTheLeastUsedHitters(CPlayerArray& list, const CTeam* team, bool forThePitcher);

// The weight a replay club's batter's home runs are given at this time up,
// against the one his rating gives: his home runs so far against his own
// line for his time (his real home runs an at-bat at his at-bats so far),
// the weight falling as he stands ahead of it and rising as he stands
// behind, by the share of fifty at-bats of his line (at least one home
// run) he stands off it; from none to twice. (Over a hundred at-bats the
// 1961 replay's men of 54 and 46 real home runs ended four and five past
// them in one seed or another.) His rating holds his real
// season whole, its luck among it, and a season played on it draws the
// chance again: the men of the most real home runs went far past their
// lines in one seed or another, and the year's leaders past the year's.
// His time is his at-bats, but those past his real at-bats of the year at
// the pace of his club's games (team, and a game's more) count at the
// league's home runs an at-bat against his: the at-bats a replay gives a
// regular beyond his year's are those its other men had, and a slugger
// batting in them at his own rate went past his year's home runs by as many
// (the leaders of 1961 and 1987 four and five past the year's, the men at
// 50 a few more). Without a club his at-bats count whole. 1 in a career
// league and in the postseason.
double HomeRunPace(const CPlayer* batter, const CTeam* team);

// The same of a replayed pitcher's home runs allowed at his at-bats
// against, all of them at his own line's rate: his rating, held to the best
// qualifier's rates where his innings were few, and the chance drawn again
// on it took the staffs' home runs allowed nearer each other than their
// lines (within the leagues of 1987, a slope of 0.73 on the real over
// twenty seeds). His pace is raised by the level of the sub-league of team
// (the batter's), so that the paces move home runs between the league's
// pitchers and not out of it. 1 in a career league and in the postseason.
//
// Taken alone the pitchers' paces would take the league's home runs down:
// a pitcher rated over his line meets his weights at a pace under one, and
// a pace's home runs are a share of the hits (a pace of 2 gives less than
// twice a pace of 1's). A sub-league's level is what its home runs fall
// short by: its pitchers' at-bats against so far at the shares of the hits
// their ratings give against its batters (each at his own pace), without
// the pitchers' paces now and with them, begun at one over a day's at-bats
// of its clubs. It is taken from the league as it stands (its clubs'
// organisations and the men's lines of the season), once a game, when the
// game's first time up of its batters asks for it: so a league plays on
// alike however it was saved and opened again, and whatever else the
// running program played before. A game's levels, learnt as they are asked:
class CHomeRunsAllowedLevels {
public:
    // The level of the sub-league of team: the league's first where there
    // is none, or the team is in neither of the first two.
    double Of(const CTeam* team);

private:
    double m_level[2] = {1, 1};
    bool m_learnt[2] = {false, false};
};
double HomeRunsAllowedPace(const CPlayer* pitcher, const CTeam* team, CHomeRunsAllowedLevels& levels);

// The rates the real lines of a replay's two clubs of a game (teams) met,
// into met (CRatesMet, data/ClubManager.h): each club's batters met the
// staffs of its sub-league's other clubs, and its pitchers their batters,
// never their own. Each side's rates are its sub-league's men's ratings
// weighed by their real time with the clubs they are placed with (a
// batter's at-bats, a pitcher's at-bats against), the club's own men left
// out, over the same of all its men. The men's ratings are their lines,
// and the game plays a batter's against a pitcher's over the league's: the
// strong staff's club, whose batters' lines were made against the weaker
// staffs, met them again at its lines and scored more than they were worth,
// the strong lineup's club allowed fewer (1961, five seeds: the clubs' run
// differential on their real lines' worth at a slope of 1.26). Taken from
// the league's clubs' organisations as they stand, once a game. All ones in
// a career league, and for a club in no sub-league.
void LearnRatesMet(const CTeam* const teams[2], CRatesMet met[2]);

// The chance in a thousand that a replay club's computer manager sends its
// runner on first to steal second, at a pitch where he may go, all of his
// jump counted in: as often as his real tries a time he reached first
// (RealStealTriesATimeOnFirst) say, a time on first lasting a few such
// pitches. -1 in a career league and for a man not rated from a real line:
// the manager's usual choice and the runner's jump stand.
int RealStealChance(const CPlayer* runner);

// The chance in a hundred that a replay club's runner makes a steal good
// against a catcher of the given arm, before the pitcher's hold and the hit
// and run take theirs: his real share of his tries (RealStealSuccessPct)
// against the arm of a replayed catcher, five in a hundred less or more for
// each step of the arm above or below it. -1 in a career league and for a
// man of no such share: his stealing grade plays.
int RealStealSuccess(const CPlayer* runner, int arm);

// The sacrifices in a thousand of a replayed batter's chances to make one (a
// runner on first or second, third open, fewer than two out): his real
// sacrifices a time up over the share of his times up that give him the
// chance. The game orders the bunt as often as its bunts, against the
// fielders of the moment, make that many. -1 in a career league and for a
// man of few real times up: the manager's usual choice stands.
int RealSacrificesAChance(const CPlayer* batter);

// The share of a replay club's times up that give its men a chance to be
// walked on purpose (first base open, a runner on second or third): a base
// of them as the replayed years play, more as its men really stole. 0 in a
// career league and for a club whose men's lines hold no intentional walk (a
// year that kept no count).
double IntentionalWalkChancesATimeUp(const CTeam* club);

// The intentional walks in a thousand of a replayed batter's chances to draw
// one, taken on the first pitch: his real intentional walks a time up over
// his club's chances a time up (IntentionalWalkChancesATimeUp, which the
// game learns once). -1 in a career league and where the club's chances are
// none: the manager's usual choice stands.
int RealIntentionalWalksAChance(const CPlayer* batter, double clubChances);
