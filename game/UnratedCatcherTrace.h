#pragma once

class CPlayer;
class CTeam;

// A trace of the games caught by men rated 0 at catcher, for the long runs
// that look for them: one line to the standard error for each such start or
// move behind the plate, with every man of the club's organisation who can
// catch (his level, game status and days hurt) and the free agents who can.
// Off unless TREBANE_TRACE_UNRATED_CATCHERS is set in the environment.
void TraceUnratedCatcher(const CTeam* team, const CPlayer* catcher, const char* how);
