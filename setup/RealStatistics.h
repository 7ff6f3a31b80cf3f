#pragma once

#include "platform/text/CString.h"
#include "setup/RealRatings.h"

class CPlayer;

// A real player's statistics from the loaded database lines: the import
// year's season into the reference blocks (summed over his stints), the
// seasons before it into his history rows, split lines derived from the
// season, his fielding by position, and what follows from them (primary
// position, pitcher or not, experience, pitcher role). The player must be new
// (statistics zero); call fielding, batting, then pitching.

// The import family: lines loaded by LoadStatsDatabase for the same year.
// History rows take the latest 25 of his earlier seasons.
void ParseFieldingLines(int year, const CString& id, CPlayer* player);
void ParseBattingLines(int year, const CString& id, CPlayer* player);
void ParsePitchingLines(int year, const CString& id, CPlayer* player);

// True when the loaded batting or pitching lines hold a line of the player
// in the year.
bool HasSeasonLine(int year, const CString& id);

// The year's batting lines of the loaded database summed: what its major
// leagues hit that year.
CLeagueSeason LeagueSeasonOfLines(int year);

// The rookie family: lines loaded by LoadStatsDatabaseForRookies for the
// league's year (g_league->m_year). His real career from that year on fills
// the history rows (the first 25 seasons) and sets his overall ratings and
// rating levels.
void ParseRookieFieldingLines(const CString& id, CPlayer* player);
void ParseRookieBattingLines(const CString& id, CPlayer* player);
void ParseRookiePitchingLines(const CString& id, CPlayer* player);
