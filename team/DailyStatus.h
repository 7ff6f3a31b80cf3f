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

// One day of a single player's life: his birthday, his injury and
// disabled-list countdown with the learning of positions, and a pitcher's
// five-day pitch window with the tiredness it decides.
void AgeOnBirthday(CPlayer* player);
void CountDownInjury(CPlayer* player);
void UpdatePitcherFatigue(CPlayer* player, bool pitchedToday);
