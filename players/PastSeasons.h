#pragma once

class CBattingLine;
class CPitchingLine;
class CPlayer;
class CSeasonBatting;
class CSeasonPitching;

// The seasons a made player has behind him. A league made from nothing
// gives its men years of experience; what they did in those years is read
// from their history rows (career totals, who counts as a rookie), so the
// rows are written with them, each season drawn from his ratings.

// A season's batting from a rating line (per 550 at-bats) over the given
// at-bats and games.
void SeasonBattingFromRatings(CSeasonBatting& season, const CBattingLine& rating, int atBats, int games);

// A season's pitching from a rating line (per 550 at-bats against) over the
// given whole innings: the counts against him, earned runs by the line's
// ERA, and his average against. Games, decisions and runs are the caller's.
void SeasonPitchingFromRatings(CSeasonPitching& season, const CPitchingLine& rating, int innings);

// Writes one history row per season of his experience, before the year
// given: the last of them his last season (the reference blocks) when he
// played in it, the others drawn from his ratings around the playing time
// of that season, a first season of a long career a part-time one. The
// team text names the club of those seasons (may be empty). The draws come
// from the seed, never from the game's generator.
void WritePastSeasons(CPlayer& player, int year, const char* team, unsigned seed);
