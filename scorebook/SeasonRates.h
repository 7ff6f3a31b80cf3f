#pragma once

class CPlayer;

// Recompute the rates of the lines a batting or pitching credit may have
// changed; home is true when the player's team is the home team in this game.
void UpdateSeasonBattingRates(CPlayer* player, bool home);
void UpdateSeasonPitchingRates(CPlayer* player, bool home);
