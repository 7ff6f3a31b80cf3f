#pragma once

// Draws that every copy of an internet league must make alike: the end of a
// day and the all-star game. Each copy plays its own games from the stream
// its program was started with; for this work it takes that stream aside and
// draws from a seed the copies share, and afterwards takes it up again where
// it was.
//
// Inside the work each part draws from its own stream of the shared seed (a
// club's daily update, a man's week of development, the week's awards, the
// trades): a copy that holds a game ahead of the others draws differently for
// the clubs and men of that game only, never for the rest of the league.

enum SharedDrawPart {
    DRAWS_DAILY_UPDATE = 1,
    DRAWS_CONTRACT_EXTENSIONS,
    DRAWS_ROSTER_MANAGER,
    DRAWS_MONTH_AWARDS,
    DRAWS_DEVELOPMENT,
    DRAWS_TRANSACTIONS,
    DRAWS_WEEK_AWARDS,
    DRAWS_SEASON_PHASE,
    DRAWS_TRADES,
    DRAWS_ALL_STAR_TEAMS,
    DRAWS_ALL_STAR_GAME,
};

class CSharedDraws {
public:
    // Takes the copy's own stream aside; the work draws from seed.
    explicit CSharedDraws(unsigned seed);
    // Takes the copy's own stream up again where it was.
    ~CSharedDraws();
    CSharedDraws(const CSharedDraws&) = delete;
    CSharedDraws& operator=(const CSharedDraws&) = delete;

private:
    unsigned m_ownStream;
    unsigned m_outerSeed;
    bool m_outerRunning;
};

// While shared draws run: the part of the work about to begin (who: the club's
// number, the man's id, or 0 for the whole league) draws from its own stream
// of the shared seed. Otherwise it does nothing, so that every other league
// draws as it always has.
void DrawSharedFor(int part, int who);

// Whether shared draws are running.
bool SharedDrawsRunning();

// The seed of one part of the work: the same in every copy for the same seed,
// part and who.
unsigned SharedSeed(unsigned seed, int part, int who);
