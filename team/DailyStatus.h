#pragma once

class CPlayer;
class CTeam;

// Players of the team's working list whose game status is injured (5).
int CountInjured(const CTeam* team);
// Some other player of the working list has the same primary position.
bool HasOtherAtPosition(const CPlayer* player, const CTeam* team);

// Before its game a computer club with nobody up who can catch and play
// today, while a man of its minors can, makes its roster levels again, which
// brings him up: else a man who cannot catch would start behind the plate.
// A human club's levels are the user's: the computer manager leaves them.
void CallUpCatcherWhenNoneIsUp(CTeam* team);
// Whether it would: nobody up can catch and play, and a man of its minors
// can. The copies that take the game's file hold its levels made again.
bool CallsUpACatcherBeforeItsGame(const CTeam* team);

// One day of a single player's life: his birthday, his injury and
// disabled-list countdown with the learning of positions, and a pitcher's
// five-day pitch window with the tiredness it decides.
void AgeOnBirthday(CPlayer* player);
void CountDownInjury(CPlayer* player);
void UpdatePitcherFatigue(CPlayer* player, bool pitchedToday);

// A reliever his manager rests today, as real managers rest theirs: he
// pitched on each of the last two days or on three of the last five, or his
// outing of the last day was a long one (30 pitches or more), or that of the
// day before a very long one (45 or more). The pitch window's fatigue lets a
// man of an inning a day go on for a week and more; a manager does not.
bool WantsADayOff(const CPlayer* player);
