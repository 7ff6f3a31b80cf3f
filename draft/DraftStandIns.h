#pragma once

#include "data/Player.h"
#include "data/Team.h"
#include "platform/text/CString.h"
#include "team/ContractStandIns.h"
#include "team/RosterStandIns.h"

// What the draft and the signing period need of parts of the program that are
// built elsewhere (rosters and contracts, season events, reports, the team,
// player and negotiation screens). Each does the least the draft asks of it
// and is defined weak, so that the real definition elsewhere takes its place.

// Rosters and contracts.
bool OrganisationGroupFull(CTeam& team, int group);
int EvaluateContractOffer(const CPlayer& player, const CContractTerms& offer, bool extension);
void SubmitFreeAgentOffer(CPlayer& player, const CContractTerms& offer, int teamNumber);
void RunComputerTrades();

// League hub and season events.
void StartAllPlayersDraft();  // the league's all-players draft set-up
CString GetTeamName(int teamNumber);

// Screens of other areas, each constructed, run and deleted.
int ChooseTeam(const CString& title);
void RunTeamScreen(CTeam* team);
void RunNegotiateContractScreen(CTeam* team, CPlayer* player, int mode);
