#pragma once

#include <vector>

// The moves of a game file's clubs (data/ClubMoves.h): a game of a club may
// be played in one copy while another copy makes a move of the club (a
// release, a trade, a signing), and its file then carries the club and its
// men as they were without the move.

// Where a side of a game file lies: its club's record and its men's records.
struct CGameFileSidePlace {
    long long teamAt = 0;
    int players = 0;
    long long playersAt = 0;
};

// A club of the file with fewer moves than here was written without moves
// this copy holds: the file is made to carry the club and its men with them,
// its game's results as they were. The moves win over what the game's end
// did to the same fields, here as in the copies that take the team file of
// the moves after the game. (A club with more moves than here comes with its
// moves whole, or, where they took men into or out of its organisation, is
// refused until its team file is in: the organisations' own check.)
void KeepMovesHeldHere(std::vector<unsigned char>& bytes, const CGameFileSidePlace sides[2]);
