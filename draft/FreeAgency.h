#pragma once

#include <cstdint>

#include "data/Player.h"
#include "data/Team.h"
#include "platform/text/CObject.h"
#include "ui/PlayerList.h"
#include "ui/toolkit/Button.h"

// The free agents who can be bid for, best first; pointers into
// g_allPlayers, never owned. Empty outside the free agency screen.
extern CPlayerArray g_freeAgentPool;
// Strength of each position group of the team last examined.
extern int32_t g_freeAgentGroupStrength[14];
// The id of the last column sorted on the free agency screen; kept for the run.
extern int g_freeAgentSortColumn;

bool IsFreeAgentPoolMember(const CPlayer& player);
void BuildFreeAgentPool();
void LogFreeAgentSigning(const CTeam& team, const CPlayer& player);
void WriteOfferingsReport();
// The signing line of the signings log, without its line end.
CString FreeAgentSigningLine(const CTeam& team, const CPlayer& player);

// Computer bidding.
int FreeAgentMarketCap(int market, int group);
// The salaries of the organisation's big-league contracts and of the club's
// offers standing in the pool.
long long CommittedWithOffers(const CTeam& team);
bool CanAffordFreeAgentSalary(int salary, CTeam& team);
// What a club may give a star this winter: the salary that came off its
// books at the move (last season's payroll over what its contracts and its
// standing offers hold now), no more of it than last season's revenue and
// its cash to commit pay. A club bidding within it pays no more than it paid
// and no more than it earns, and a club in debt pays less.
long long SalaryFreed(const CTeam& team);
void ComputeFreeAgentGroupStrengths(CTeam& team);
bool FreeAgentFitsBudget(int group, CTeam& team);
int RosterGroupNeed(CTeam& team);
int FreeAgentNeed(CTeam& team, bool firstPass);
bool FreeAgentGroupFull(CTeam& team, int group);
int CollectFreeAgentCandidates(int group, CTeam& team);
void MakeFreeAgentOffer(int group, CTeam& team);
// The club's offer to the best free agent of the group valued as a star who
// stands plainly above the man he would replace (ValueToDisplace) and asks
// no more than the market's cap and the salary the club freed. Whether it
// made one.
bool OfferToAStarPlainlyBetter(int group, CTeam& team);

// The free agency screen: offers in five rounds, the computer's offers, the
// end of a round, the logs and reports.
class CFreeAgentRoundScreen : public CObject {
public:
    CButtonArray m_buttons;
    CTeam* m_team = nullptr;
    CPlayerList* m_list = nullptr;
    int m_focus = 0;
    int m_teamNumber = 1;
    int m_filter = 0;
    uint8_t m_computerOffersMade = 0;

    CFreeAgentRoundScreen();
    ~CFreeAgentRoundScreen() override;
    CFreeAgentRoundScreen(const CFreeAgentRoundScreen&) = delete;
    CFreeAgentRoundScreen& operator=(const CFreeAgentRoundScreen&) = delete;

    void Draw();
    void Run();
    void MakeComputerOffers();
    void NextRound();
    void FinishAllRounds();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();
    void ShowPlayer(int playerId);
    void RebuildList();
    void SortByColumn(int id);

private:
    void AddButton(int id, const CString& caption, int left, int top, int right, int bottom);
    void DoCommand(int command);
};
