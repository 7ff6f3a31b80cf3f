#pragma once

#include "platform/text/CString.h"

class CPlayer;

// The free-agent pool editor's "Import Player from DAD": asks for the
// database folder, the player's ID and the season, and appends that real
// player to g_allPlayers as a free agent with the season's statistics and
// ratings. Modal; says itself why nothing was imported.
void ImportPlayerFromDatabase();

// A player's names, hands, birth date and age in the import year from his
// master line (fields read with a comma appended). Names are stored with a
// capital first letter and the rest in lower case; an empty hand reads as
// "R" and both hands ("B") as a switch hitter "S". Without a birth year the
// age stays 0.
void ReadMasterIdentity(CPlayer* player, const CString& masterLine, int year);

// The database folder as the user typed it, ending with a separator.
CString DatabaseFolder(const CString& typed);
