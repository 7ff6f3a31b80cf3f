#pragma once

#include <cstdint>

#include "team/TradeProposal.h"

class CTeam;
class CPlayer;

// Team B's verdict on a proposal: one reason per slot (0..4 A's side, 5..9
// B's side; 1 not needed, 2 will not trade, 3 cannot trade), the code (0
// accepted, 1 refused, 2 refused: B cannot afford the contracts) and the
// accepted flag.
struct CTradeVerdict {
    int32_t m_reasons[10] = {};
    int32_t m_code = 0;
    int32_t m_accepted = 0;
};

// The strength per position group (2..13) of the team last measured.
extern int32_t g_tradeGroupStrength[14];

// Team B's verdict; loads both teams itself and writes nothing.
CTradeVerdict EvaluateTrade(const CTradeProposal& proposal);

// Moves the players of both sides, writes the trade into the league's and
// both teams' transaction news, lets the computer manager rearrange computer
// teams and saves both teams. Nothing happens for a proposal that names a
// team 0, the same team twice, an empty side, a player who is not a member
// of the organisation that gives him, or one player twice.
void ExecuteTrade(const CTradeProposal& proposal);

// The moves and the news of a trade between two loaded teams, the proposal
// already checked; the computer manager rearranges computer teams. The
// caller saves both.
void MoveTradedPlayers(CTeam& a, CTeam& b, const CTradeProposal& proposal);

// Whether ExecuteTrade would carry the proposal out as the rosters stand.
bool IsTradeStillPossible(const CTradeProposal& proposal);

// Measures on the team's working list (the caller loads the organisation).
int TeamTradeValue(CTeam* team);
int TeamTradeValueAfter(CTeam* team, const CTradeProposal& proposal);
bool TradeBringsProspect(const CTradeProposal& proposal);
bool CanAffordTradedContracts(const CTeam* team, const CTradeProposal& proposal);
bool TradeLeavesGroupShort(int group, CTeam* team, const CTradeProposal& proposal);
void ComputeTradeGroupStrengths(CTeam* team);

// The computer teams' own trades (the end of the day, the close of free
// agency).
void RunComputerTrades();
// The computer's trades of the day's end that led to month/dayOfMonth, run
// later, as an internet league runs them.
void RunComputerTrades(int month, int dayOfMonth);
bool TradeListHasPosition(int group, int list);
bool IsInTradeProposal(int id, const CTradeProposal& proposal);
int PickTradeTarget(int group, CTeam* team, int value);
int PickThrowIn(CTeam* giver, CTeam* receiver, const CTradeProposal& proposal);
