#pragma once

class CPlayer;
class CPlayerArray;
class CTeam;

// In a replay league the computer manager works his pitchers as their real
// season did: the reference season is the real one there. In a career league
// every answer here is no (or nothing), and the game manages as ever.

// A regular starter who finished at least half of his real starts: his
// manager left him in until he tired.
bool FinishesHisStarts(const CPlayer* pitcher);

// The pitches a finisher's limit gains for the innings his real starts
// lasted beyond the longest the starter durations tell apart, up to a whole
// game.
int PitchesForHisInnings(const CPlayer* pitcher);

// A pitcher out of the rotation whom the computer no longer sends in first:
// he has pitched twice his real season's share of the innings for the games
// his club has played, or his season is a disaster (an ERA twice his club's
// over ten innings or more).
bool HasHadHisInnings(const CPlayer* pitcher, const CTeam* team);

// A starter of the rotation whom the computer may send in from the bullpen
// when nobody fresh is left there: he relieved in his real season, is
// rested, and does not start the club's next game.
bool MayRelieveBetweenStarts(const CPlayer* pitcher, const CTeam* team);

// The turns of a replay club's rotation: as many as its pitchers' real
// starts make of its busiest starter's, so that a dead-ball club whose real
// starters went out every fourth day has four of them, not five; but no
// fewer than four, for a finisher goes out again on his fourth day, not
// sooner. 0 (no bound) in a career league, or when none of them started.
int RealRotationTurns(const CPlayerArray& pitchers);
