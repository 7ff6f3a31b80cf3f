/*
 * Runs the computer clubs' dealings: contract extensions, free-agent signings, releases and the
 * search for catchers. The CLeague methods go through the clubs, loading each into a CTeam,
 * running a pass on it and saving it, while the CTeam passes return at once for a human club. A
 * signing pass collects the market into the club's m_scratchList, best first, picks a man the club
 * can pay, and then calls Sign, EndPass and RunComputerManager. Players are shared through
 * g_allPlayers, so a signing takes a man off the market for the clubs that come later.
 */
#include "team/GeneralManager.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <vector>

#include "data/Contracts.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/SharedDraws.h"
#include "data/Team.h"
#include "team/ClubManager.h"
#include "team/PositionGroups.h"
#include "team/Roster.h"
#include "team/RosterLevels.h"
#include "team/Trades.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

// The length is bounded by the field's size, so a name that fills its whole array without a
// closing zero is still read correctly.
CString Text(const char* field, size_t size) { return CString(field, static_cast<int>(strnlen(field, size))); }

CString Name(const CPlayer* p) { return p->FirstName() + " " + p->LastName(); }

CString Money(long long dollars) { return FormatThousands(static_cast<int>(dollars)); }

// A free agent the computer may sign in the season: none retired, none whose
// career is over, and no amateur (they come through the draft).
bool OnTheMarket(const CPlayer* p) {
    return p->m_isFreeAgent && !p->m_retired && p->m_injuryDays != CPlayer::INJURY_CAREER_OVER && p->m_experience > 0;
}

// Those free agents, best first, in the team's working list.
void CollectFreeAgents(CTeam* team) {
    team->m_scratchList.RemoveAll();
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (OnTheMarket(p)) team->m_scratchList.Add(p);
    }
    // The sort direction is a global that other sorts also set, so it is set before each sort.
    // Callers rely on best first: they take the first man who passes their tests.
    g_sortDescending = 1;
    team->m_scratchList.Sort(LessByValue);
}

// Joins the player to the club, takes him off the market and gives him the terms, then reports it
// in both the league's and the team's news. It does not check the money or rearrange the rosters;
// callers do the first before and the second after.
void Sign(CTeam* team, CPlayer* p, const CContractTerms& terms) {
    team->AddPlayer(p->m_id);
    p->m_isFreeAgent = 0;
    p->m_contract = terms;
    const CString position = PositionAbbrev(p->m_position);
    const CString salary = Money(terms.m_salary);
    const CString years = IntToText(terms.m_years);
    g_league->AppendTransactionNews("1   " + Text(team->m_city, sizeof(team->m_city)) + ": Free agent " + position + " " +
                                    Name(p) + " has been signed to a contract of");
    g_league->AppendTransactionNews("1     $" + salary + " per year, for " + years + " year.");
    team->AppendTransactionNews("1     Free agent " + position + " " + Name(p) + " has been signed to a contract of");
    team->AppendTransactionNews("1     $" + salary + " per year, for " + years + " year.");
    team->AppendTransactionNews("");
    g_league->AppendTransactionNews("");
}

// Empties the two working lists a pass fills. A chosen player has to be kept in a variable of his
// own before this is called.
void EndPass(CTeam* team) {
    team->m_scratchList.RemoveAll();
    team->m_roster.RemoveAll();
}

}  // namespace

long long ProratedSalary(long long salary, const CTeam* team) {
    const int games = g_league->m_gamesPerSeason;
    if (games <= 0) return salary;
    // Takes off the share of the games already played. A salary of 1,000,000 after 81 of 162 games
    // leaves 500,000; without a schedule the whole salary counts.
    return RoundHalfUp(salary - static_cast<double>(team->m_gamesPlayed) * salary / games);
}

long long ReleaseCharge(const CPlayer* p, const CTeam* team) {
    const int games = g_league->m_gamesPerSeason;
    const int left = games - team->m_gamesPlayed;
    // Each of these cases owes nothing, and the test on games also guards the division below. With
    // 40 of 162 games left, a salary of 8,100,000 costs 2,000,000.
    if (!p->m_contract.m_bigLeague || games <= 0 || left <= 0 || p->m_contract.m_salary <= 0) return 0;
    return RoundHalfUp(static_cast<double>(left) * p->m_contract.m_salary / games);
}

bool MayBeReleased(const CPlayer* p) {
    // The years matter only on a big-league contract; without one a player passes whatever his
    // m_years, as long as no extension is agreed.
    return !(p->m_contract.m_bigLeague && p->m_contract.m_years > 1) && p->m_extension.m_salary == 0;
}

void ReleaseToFreeAgents(CTeam* team, CPlayer* p) {
    // The charge is worked out from the contract before the player is removed. The sum is 64 bits
    // wide so that it can be held to the limit of the 32-bit field instead of wrapping round.
    const long long expenses = team->m_playerExpenses + ReleaseCharge(p, team);
    team->m_playerExpenses = static_cast<int32_t>(expenses > INT32_MAX ? INT32_MAX : expenses);
    // He leaves with nothing pending: no extension, no standing offer.
    p->m_extension.Clear();
    p->m_freeAgentOffer.Clear();
    team->RemovePlayer(p->m_id, true);
    p->m_isFreeAgent = 1;
    const CString position = PositionAbbrev(p->m_position);
    g_league->AppendTransactionNews("1   " + Text(team->m_city, sizeof(team->m_city)) + ": Released " + position + " " +
                                    Name(p) + ".");
    team->AppendTransactionNews("1     Released " + position + " " + Name(p) + ".");
    team->AppendTransactionNews("");
    g_league->AppendTransactionNews("");
}

void CTeam::OfferContractExtensions() {
    if (m_isHuman) return;
    LoadOrganization();
    // Best players (value and talent) are looked at first, whatever order
    // an earlier sort left.
    g_sortDescending = 1;
    m_roster.Sort(LessByValuePlusTalent);
    for (int i = 0; i < m_roster.GetSize(); ++i) {
        CPlayer* p = m_roster[i];
        const int g = PositionGroup(p);
        // Leaves only men in the last year of a big-league contract, with more than three years of
        // experience and nothing agreed yet.
        if (!p->m_contract.m_bigLeague || p->m_contract.m_years != 1 || p->m_extension.m_salary != 0 || p->m_experience <= 3)
            continue;
        if (!GroupLacksSignedPlayers(g, this, p->m_id) && GroupHasProspect(g, p->m_id)) continue;
        CContractTerms demand = GetContractDemand(*p, true);
        // The draw stands first, so one is used for every player who gets this far, whatever his
        // group. Swapping the two halves would change the sequence of draws for those after him.
        // One in three is dropped here, unless his group is 10 or lower and lacks signed players.
        if (RandomInt(3) == 3 && !(GroupLacksSignedPlayers(g, this, p->m_id) && g <= 10)) continue;
        if (GroupHasBetterPlayer(g, this, p) && demand.m_salary > 1000000) continue;
        if (!GroupLacksSignedPlayers(g, this, p->m_id) && p->m_age > 30 && g <= 11 && p->m_value < 310) continue;
        if (RandomInt(4) == 1) continue;
        // The club must be able to carry the full demand before the offer is worked out. The
        // offered salary replaces the demand only if it passes the same two limits; otherwise he
        // is signed at what he asked.
        if (!CanCommit(demand.m_salary, true) || !WithinMarketSalaryCap(this, demand.m_salary)) continue;
        if (const long long offered = SalaryToOffer(*this, demand.m_salary);
            CanCommit(offered, true) && WithinMarketSalaryCap(this, offered))
            demand.m_salary = static_cast<int32_t>(offered);
        // The new terms are stored beside the running contract, which stays as it is. A salary in
        // m_extension is also what keeps him from being offered another or released.
        p->m_extension = demand;
        const CString salary = Money(demand.m_salary);
        const CString years = IntToText(demand.m_years);
        AppendTransactionNews("1    " + Name(p) + " has been signed to a contract extension,");
        AppendTransactionNews("1     $" + salary + " per year, for " + years + " years.");
        g_league->AppendTransactionNews("1    " + Text(m_city, sizeof(m_city)) + " : " + Name(p) +
                                        " has been signed to a contract extension,");
        g_league->AppendTransactionNews("1       $" + salary + " per year, for " + years + " years.");
        AppendTransactionNews("");
        g_league->AppendTransactionNews("");
    }
    m_roster.RemoveAll();
}

void CTeam::SignFreeAgentForNeed() {
    if (m_isHuman) return;
    bool signedOne = false;
    // The free agents are gathered again only after a signing: until then
    // a pass would find the same players in the same order.
    bool gathered = false;
    // The limit is drawn again at each test, so later passes grow less likely: the second follows
    // in four cases of five, and the third in three of five of those.
    for (int pass = 1; pass <= RandomInt(5); ++pass) {
        if (!gathered) CollectFreeAgents(this);
        gathered = true;
        const int need = MostUrgentNeed(this);
        if (need == 0) continue;
        for (int i = 0; i < m_scratchList.GetSize(); ++i) {
            CPlayer* p = m_scratchList[i];
            if (PositionGroup(p) != need) continue;
            const CContractTerms demand = GetContractDemand(*p, false);
            // Only the rest of this season's salary is weighed against the club's money, though
            // the contract is signed for the full yearly figure.
            if (!CanCommit(ProratedSalary(demand.m_salary, this), false)) continue;
            Sign(this, p, demand);
            signedOne = true;
            // The signed man is still in the list, so it has to be gathered again before the next
            // pass could meet him.
            gathered = false;
            break;
        }
    }
    EndPass(this);
    // The rosters are rearranged once, after all the signings of this call.
    if (signedOne) RunComputerManager();
}

namespace {

// A rating above zero at index 2 is enough, so men listed at another position count too. Null
// gives false, which lets callers pass an empty slot straight through.
bool CanCatch(const CPlayer* p) { return p && !p->m_isPitcher && p->m_positionRatings[2] > 0; }

// Player ids start at 1 and the array at 0. An id of 0 or one past the end gives null.
CPlayer* MemberOf(uint16_t id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

// The men of the organisation who can catch, and those of them fit to play.
struct CatcherDepth {
    int men = 0, healthy = 0;
};

CatcherDepth CountCatchers(const CTeam& team) {
    CatcherDepth depth;
    for (uint16_t id : team.m_organization) {
        const CPlayer* p = MemberOf(id);
        if (!CanCatch(p)) continue;
        ++depth.men;
        depth.healthy += IsHealthy(p, &team);
    }
    return depth;
}

// An organisation holds three men who can catch, two of them fit: two up and
// one to call up when either is hurt.
constexpr int kCatchersHeld = 3;
constexpr int kHealthyCatchersHeld = 2;

// A club that gives a catcher away keeps more than it needs itself after it.
constexpr int kCatchersToSpareOne = kCatchersHeld + 2;

// When free agency has no catcher: a trade with the computer club holding the
// most men who can catch, that many to spare, for its least valued fit
// catcher off its active roster; in return the man off the short club's
// active roster and disabled list who cannot catch and comes nearest him in
// value (the first of the organisation on a tie). Whether it was made.
bool TradeForCatcher(CTeam* team) {
    if (g_league->m_internetLeague) return false;
    int partnerNumber = 0, most = 0;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        if (number == team->m_number) continue;
        auto other = std::make_unique<CTeam>();
        other->Load(number);
        if (other->m_isHuman) continue;
        const CatcherDepth depth = CountCatchers(*other);
        // The partner needs at least five men who can catch and four fit ones, so after giving a
        // fit one it still has four and three. The strict comparison with most keeps the lowest
        // club number on a tie.
        if (depth.men >= kCatchersToSpareOne && depth.healthy > kCatchersHeld && depth.men > most) {
            partnerNumber = number;
            most = depth.men;
        }
    }
    if (partnerNumber == 0) return false;
    // The copies loaded during the search are gone by now, so the chosen club is loaded again.
    auto club = std::make_unique<CTeam>();
    CTeam& partner = *club;
    partner.Load(partnerNumber);
    CPlayer* catcher = nullptr;
    for (uint16_t id : partner.m_organization) {
        CPlayer* p = MemberOf(id);
        if (!CanCatch(p) || !IsHealthy(p, &partner) || p->m_injuryDays != 0 || partner.GetPlayerLevel(id) == LEVEL_ACTIVE)
            continue;
        if (!catcher || p->m_value < catcher->m_value) catcher = p;
    }
    if (!catcher) return false;
    CPlayer* given = nullptr;
    auto distance = [&](const CPlayer* p) { return std::abs(static_cast<int>(p->m_value) - static_cast<int>(catcher->m_value)); };
    for (uint16_t id : team->m_organization) {
        CPlayer* p = MemberOf(id);
        const int level = p ? team->GetPlayerLevel(id) : LEVEL_NONE;
        if (!p || CanCatch(p) || level == LEVEL_ACTIVE || level == LEVEL_DISABLED) continue;
        // With a catcher valued 250, a man at 240 is 10 away and one at 265 is 15 away, so the
        // first is given. The strict comparison keeps the earlier man on a tie.
        if (!given || distance(p) < distance(given)) given = p;
    }
    if (!given) return false;
    CTradeProposal proposal;
    proposal.m_teamA = team->m_number;
    proposal.m_teamB = partnerNumber;
    proposal.m_givenByA[0] = given->m_id;
    proposal.m_givenByB[0] = catcher->m_id;
    MoveTradedPlayers(*team, partner, proposal);
    // Only the partner is saved here. The caller holds the other club and has to save it.
    partner.Save(partnerNumber);
    return true;
}

}  // namespace

bool KeepCatchersToBeHad(CTeam* team) {
    if (team->m_isHuman || !g_league || g_league->m_inPostseason || !ClubManager().SignsACatcherWhenShort())
        return false;
    if (!g_league->m_financesOn || !g_league->m_computerTradesOn) return false;
    const CatcherDepth depth = CountCatchers(*team);
    if (depth.men >= kCatchersHeld && depth.healthy >= kHealthyCatchersHeld) return false;
    // Short of fit catchers it signs one whatever he costs, the one who asks
    // least when it can pay for none; short only of depth, one it can pay.
    const bool fitShort = depth.healthy < kHealthyCatchersHeld;
    CollectFreeAgents(team);
    CPlayer* chosen = nullptr;
    CContractTerms terms;
    for (int i = 0; i < team->m_scratchList.GetSize(); ++i) {
        CPlayer* p = team->m_scratchList[i];
        if (!CanCatch(p) || p->m_gameStatus == CPlayer::STATUS_INJURED || p->m_injuryDays != 0) continue;
        const CContractTerms demand = GetContractDemand(*p, false);
        const bool affordable = team->CanCommit(ProratedSalary(demand.m_salary, team), false);
        if (!affordable && !fitShort) continue;
        // Until an affordable man turns up, the cheapest one met so far is kept, and that only
        // when fit catchers are short. If two out of reach ask 900,000 and 600,000 and the next,
        // within reach, asks 700,000, he replaces them and the search ends; with nobody in reach
        // the 600,000 man is signed.
        if (affordable || !chosen || demand.m_salary < terms.m_salary) {
            chosen = p;
            terms = demand;
        }
        if (affordable) break;
    }
    EndPass(team);
    if (!chosen) return TradeForCatcher(team);
    Sign(team, chosen, terms);
    team->RunComputerManager();
    return true;
}

void CTeam::SignBestFreeAgent() {
    if (m_isHuman) return;
    CollectFreeAgents(this);
    // In one call of three only men with pitcher role 2 or 3 are considered, and for them the test
    // for a full group is left out.
    const bool relieverOnly = RandomInt(3) == 3;
    // Nothing changes the organisation until the signing: each group is
    // judged once.
    int full[14], star[14], displace[14];
    // Minus one marks a group not judged yet. The answers hold for this call only, because a
    // signing would change them; a group number outside 0 to 13 is judged afresh each time.
    for (int g = 0; g < 14; ++g) full[g] = star[g] = displace[g] = -1;
    CPlayer* chosen = nullptr;
    CContractTerms terms;
    for (int i = 0; i < m_scratchList.GetSize() && !chosen; ++i) {
        CPlayer* p = m_scratchList[i];
        const int g = PositionGroup(p);
        const bool known = g >= 0 && g < 14;
        if (relieverOnly) {
            if (p->m_pitcherRole != 2 && p->m_pitcherRole != 3) continue;
        } else {
            const bool isFull = known ? (full[g] < 0 ? (full[g] = OrganisationGroupFull(*this, g)) : full[g]) != 0
                                      : OrganisationGroupFull(*this, g);
            if (isFull) continue;
        }
        // A club with a star of his group looks no further for it, unless
        // he stands plainly above the man he would replace.
        const bool hasStar = known ? (star[g] < 0 ? (star[g] = GroupHasStar(g, this)) : star[g]) != 0 : GroupHasStar(g, this);
        if (hasStar) {
            const int needed =
                known ? (displace[g] < 0 ? (displace[g] = ValueToDisplace(*this, g)) : displace[g]) : ValueToDisplace(*this, g);
            if (p->m_value < needed) continue;
        }
        const CContractTerms demand = GetContractDemand(*p, false);
        // The two limits use different figures: the money check takes the part of the salary still
        // to pay this season, the market cap the full yearly salary.
        if (!CanCommit(ProratedSalary(demand.m_salary, this), false) || !WithinMarketSalaryCap(this, demand.m_salary))
            continue;
        chosen = p;
        terms = demand;
    }
    EndPass(this);
    if (!chosen) return;
    Sign(this, chosen, terms);
    RunComputerManager();
}

void CTeam::ReleasePlayers() {
    if (m_isHuman) return;
    if (m_gamesPlayed < 50 || CoinFlip()) return;
    int members = 0;
    // Empty slots in the organisation hold 0 and are not counted. With 40 men or fewer nobody is
    // released.
    for (uint16_t id : m_organization) members += id != 0;
    if (members <= 40) return;
    LoadOrganization();
    m_scratchList.RemoveAll();
    for (int i = 0; i < m_roster.GetSize(); ++i) {
        CPlayer* p = m_roster[i];
        if (p->m_age < 30 || p->m_gameStatus >= CPlayer::STATUS_INJURED) continue;
        const int level = GetPlayerLevel(p->m_id);
        // This relies on the level constants running in order from LEVEL_AAA to LEVEL_A; everyone
        // outside that range is left alone.
        if (level < LEVEL_AAA || level > LEVEL_A) continue;
        // A man from a full group goes on to the next tests in any case, one from a group with
        // room only on a draw of 1 in 4.
        if (RandomInt(4) != 1 && !OrganisationGroupFull(*this, PositionGroup(p))) continue;
        if (p->m_seasonBatting.m_games != 0 || p->m_seasonPitching.m_games != 0) continue;
        if (!MayBeReleased(p)) continue;
        m_scratchList.Add(p);
    }
    if (m_scratchList.GetSize() > 0) {
        // Ascending this time, so the first entry is the least valued man. He is the only one
        // released in this call.
        g_sortDescending = 0;
        m_scratchList.Sort(LessByValue);
        ReleaseToFreeAgents(this, m_scratchList[0]);
        EndPass(this);
        RunComputerManager();
    }
    EndPass(this);
}

void CLeague::OfferContractExtensions() {
    if (!m_financesOn) return;
    for (int number = 1; number <= m_teamCount; ++number) {
        // The draws are set up for this club's number before its pass uses RandomInt, so this has
        // to come before the call below.
        DrawSharedFor(DRAWS_CONTRACT_EXTENSIONS, number);
        CTeam* team = new CTeam;
        team->Load(number);
        team->OfferContractExtensions();
        team->Save(number);
        delete team;
    }
}

namespace {

// Loads the club afresh for each pass, so it sees what earlier passes saved. Without the Save the
// pass's changes to the club would be lost with the object.
void RunTeamPass(int number, void (CTeam::*pass)()) {
    CTeam* team = new CTeam;
    team->Load(number);
    (team->*pass)();
    team->Save(number);
    delete team;
}

}  // namespace

void CLeague::SignWaitingStars() {
    const int teams = m_teamCount;
    std::vector<CPlayer*> stars;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (CPlayer* p = g_allPlayers[i]; OnTheMarket(p) && p->m_value > kStarValue) stars.push_back(p);
    if (stars.empty() || teams < 1) return;
    // The best star chooses first. The stable sort keeps men of equal value in the order of
    // g_allPlayers.
    std::stable_sort(stars.begin(), stars.end(), [](const CPlayer* a, const CPlayer* b) { return a->m_value > b->m_value; });
    std::vector<std::unique_ptr<CTeam>> clubs;
    // All clubs stay loaded for the whole run, so a club that has signed one star is judged with
    // him in it when the next comes up.
    for (int number = 1; number <= teams; ++number) {
        clubs.push_back(std::make_unique<CTeam>());
        clubs.back()->Load(number);
    }
    // A drawn club is asked first, and the others in turn after it.
    const int first = RandomInt(teams) - 1;
    for (CPlayer* p : stars) {
        const int g = PositionGroup(p);
        const CContractTerms demand = GetContractDemand(*p, false);
        for (int k = 0; k < teams; ++k) {
            // The remainder wraps round the end of the list. With 30 clubs and first at 28, the
            // clubs asked are numbers 29, 30, 1, 2 and so on.
            CTeam& club = *clubs[(first + k) % teams];
            if (club.m_isHuman || (g == 10 && !PlaysWithDh(club))) continue;
            if (!club.CanCommit(ProratedSalary(demand.m_salary, &club), false) || !WithinMarketSalaryCap(&club, demand.m_salary))
                continue;
            // He joins only where his group has room and he is worth at least what it takes to
            // displace a man there. If every club fails a test, he stays on the market.
            if (OrganisationGroupFull(club, g) || p->m_value < ValueToDisplace(club, g)) continue;
            Sign(&club, p, demand);
            club.RunComputerManager();
            club.Save(club.m_number);
            break;
        }
    }
}

void CLeague::RunComputerTransactions() {
    const int teams = m_teamCount;
    if (!m_financesOn || !m_computerTradesOn || teams < 1) return;
    // The coin decides whether club 1 or the last club picks first, so low numbers do not get
    // first choice of the market every time.
    const bool ascending = CoinFlip();
    for (int k = 0; k < teams; ++k) RunTeamPass(ascending ? k + 1 : teams - k, &CTeam::SignFreeAgentForNeed);
    // One pass is certain; the limit is drawn again before each further one. A draw that lands on
    // a human club uses up its pass without a signing.
    for (int pass = 1; pass <= RandomInt(3); ++pass) RunTeamPass(RandomInt(teams), &CTeam::SignBestFreeAgent);
    SignWaitingStars();
    // Releases come last, so the men let go here are not on the market for the signings above in
    // the same run.
    for (int number = 1; number <= teams; ++number) RunTeamPass(number, &CTeam::ReleasePlayers);
}
