#pragma once

#include <map>
#include <string>

#include "data/StatisticsLines.h"
#include "platform/text/CString.h"
#include "replay/Rating.h"

class CPlayer;

// A real player's statistics from the loaded database lines: the import
// year's season into the reference blocks (summed over his stints), the
// seasons before it into his history rows, split lines derived from the
// season, his fielding by position, and what follows from them (primary
// position, pitcher or not, experience, pitcher role). The player must be new
// (statistics zero); call fielding, batting, then pitching.

// What the import family reads beyond a player's season, for the import of
// a replay league's year.
struct CImportPlacing {
    // The club he is placed with, as the database codes it (team and league
    // code): his lines of the year with it fill his club season
    // (CPlayer::m_clubAtBats and the rest). A fielding line that names no
    // team counts with it. Empty: no club season.
    CString team, league;
    // His position is the one of his most games of the year (each batting
    // line's games at the position of its letter), not his last line's.
    bool positionOfMostGames = false;
};

// The import family: lines loaded by LoadStatsDatabase for the same year.
// History rows take the latest 25 of his earlier seasons.
void ParseFieldingLines(int year, const CString& id, CPlayer* player, const CImportPlacing& placing = {});
void ParseBattingLines(int year, const CString& id, CPlayer* player, const CImportPlacing& placing = {});
void ParsePitchingLines(int year, const CString& id, CPlayer* player, const CImportPlacing& placing = {});

// His pitching splits shared out of his season's line, where he has none
// (split lines an import already has are kept), and his real-life rates.
void DerivePitchingSplits(CPlayer* player);

// His pitching lines of the year with the club he is placed with, summed as
// his season's are (nothing when he has none there or no club).
CSeasonPitching ClubPitchingOfTheYear(int year, const CString& id, const CImportPlacing& placing);

// True when the loaded batting or pitching lines hold a line of the player
// in the year.
bool HasSeasonLine(int year, const CString& id);

// True when the loaded fielding lines hold a line of centre field of the
// player in the year: his general outfield letter is centre field's, not the
// whole outfield's that the import spreads over its spots.
bool HasCentreFieldLine(int year, const CString& id);

// The field position (2..9) his batting lines of the years before this one
// name: the nearest year's, its first line that names one; 0 when none does.
int FieldPositionOfYearsBefore(int year, const CString& id);

// Where a rookie of the league's year (g_league->m_year) played in his first
// seasons of the lines loaded for rookies: the field position (2..9) of his
// most games, the outfield's games together against each other position's and
// its spot the one of his most games of left, centre or right field; 0 when he
// fielded nowhere but the mound. A database that keeps one line for the whole
// outfield names no spot (outfieldSpotKnown false, position 8). games are his
// games there; dhGames those of his seasons whose batting line names him the
// designated hitter.
struct CRookiePosition {
    int position = 0;
    bool outfieldSpotKnown = false;
    long long games = 0, dhGames = 0;
};
CRookiePosition RookiePosition(const CString& id);

// The year's batting lines of the loaded database summed: what its major
// leagues hit that year; those of one league code ("A", "N") alone when
// league is given.
CLeagueSeason LeagueSeasonOfLines(int year, const char* league = nullptr);

// How a man's year of the loaded lines lies over the leagues: his at-bats
// and his innings (in outs) in each league code.
struct CYearInLeagues {
    std::map<std::string, long long> atBats, outs;
};
// Every man's of the year, by his ID in lower case.
std::map<std::string, CYearInLeagues> YearsInLeagues(int year);

// The runners each club's pitchers of the year let on base a game (hits but
// home runs, and walks, over their starts), over those of its league's
// clubs together, by team and league code.
std::map<std::pair<std::string, std::string>, double> ClubRunnersOverTheLeagues(int year);

// The rookie family: lines loaded by LoadStatsDatabaseForRookies for the
// league's year (g_league->m_year). His real career from that year on fills
// the history rows (the first 25 seasons) and sets his overall ratings and
// rating levels.
void ParseRookieFieldingLines(const CString& id, CPlayer* player);
void ParseRookieBattingLines(const CString& id, CPlayer* player);
// His starts over the career, which the history rows do not keep, are added
// to careerStarts where one is given.
void ParseRookiePitchingLines(const CString& id, CPlayer* player, int* careerStarts = nullptr);
