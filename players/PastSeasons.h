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

// The clubs a made man may have played for before: the abbreviations of the
// league's clubs (his own among them). None keeps every past season with
// the club he is written with.
struct CPastClubs {
    const char* const* abbreviations = nullptr;
    int count = 0;
};

// Writes one history row per season of his experience, before the year
// given: the last of them his last season (the reference blocks) when he
// played in it, the others drawn as a career goes. His level rises to his
// late twenties and falls in his thirties around what his ratings say of
// him now, each season's line is drawn as a season's chances fall, a first
// season of a long career is a part-time one, and he moves between the
// clubs given now and then (the team text names his present club in the
// seasons he spent with it; may be empty). His last season, drawn from his
// ratings by whoever made him, is completed as a real one reads: the games
// a man of his at-bats plays, his fielding at his positions, its rate
// columns, and decisions and saves within his games. The draws come from
// the seed, never from the game's generator.
void WritePastSeasons(CPlayer& player, int year, const char* team, unsigned seed, const CPastClubs& clubs = {});
