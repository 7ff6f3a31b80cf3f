#pragma once

#include "data/Team.h"

// The chance in a new club's money: points of the crowd above its loyalty's
// share of the seats (1..10), and dollars of broadcasting (1..100000) and
// merchandising (1..10000) revenue. The league builder draws them with its
// own generator; a club added to a running league takes the middle of each
// range and no draw of the game's generator.
struct CNewClubDraws {
    int fill = 5;
    int broadcasting = 50000;
    int merchandising = 5000;
};

// The ticket price a club new to a league, and every club of a new league,
// starts at.
constexpr int kFirstTicketPrice = 7;

// The share of the seats (a percentage) a home crowd fills by its fans'
// loyalty, held to the loyalty's range, before the draw of points more that
// each game, or a new club, adds.
int FansShareOfSeats(int loyalty);

// Broadcasting revenue with the bonus of a big market.
int WithMarketBonus(int broadcasting, int market);

// Last season's money of a club new to a league, whose organisation's
// contracts come to payroll: the crowd its loyalty draws to a park of
// parkCapacity seats at the usual ticket price, and the rest by the game's
// reckoning of a new league's finances (broadcasting covers three quarters
// of what the payroll asks beyond the gate, plus 2.95 million and a bonus
// for a big market; merchandising is a quarter of broadcasting; the cash is
// what last season left, at most 5 million). So a club earns what it pays
// plus up to a few million, and its budget holds its payroll, or the gate
// and the cash for a club without players. Its market is then the level its
// revenues stand for, which the yearly update keeps. revenuePayroll, when
// above the club's own payroll, is the payroll the revenues are sized for in
// its place; the cash is what they leave over the club's own.
void SetNewClubFinances(CTeam& team, int gamesPerSeason, int parkCapacity, long long payroll,
                        const CNewClubDraws& draws, long long revenuePayroll = -1);
