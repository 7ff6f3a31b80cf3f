#pragma once

class CPlayer;
class CTeam;

// Players of the team's working list whose game status is injured (5).
int CountInjured(const CTeam* team);
// Some other player of the working list has the same primary position.
bool HasOtherAtPosition(const CPlayer* player, const CTeam* team);

// One day of a single player's life: his birthday, his injury and
// disabled-list countdown with the learning of positions, and a pitcher's
// five-day pitch window with the tiredness it decides.
void AgeOnBirthday(CPlayer* player);
void CountDownInjury(CPlayer* player);
void UpdatePitcherFatigue(CPlayer* player, bool pitchedToday);
