// A team's money: payroll, what it can afford, its remaining budget, and the
// yearly turn of its fan loyalty and market size.

#include <algorithm>

#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/Team.h"
#include "team/NewClubFinances.h"
#include "team/PositionGroups.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

const CPlayer* PlayerOfId(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

long long BudgetIncome(const CTeam& t) {
    return static_cast<long long>(t.m_lastYearMerchandising) + t.m_lastYearBroadcasting + t.m_lastYearAttendanceRevenue +
           t.m_lastYearPlayoffRevenue + t.m_cash;
}

// The budget the computer commits salaries against: its cash counted as it
// would spend it (see CashToCommit) in place of all it holds.
long long CommitIncome(const CTeam& t) { return BudgetIncome(t) - t.m_cash + t.CashToCommit(); }

// What the organisation's contracts take of this season's or next season's
// budget, with the standing free-agent offers of this team while the
// signing period runs.
long long CommittedSalaries(const CTeam& t, bool nextSeason) {
    long long sum = 0;
    for (uint16_t id : t.m_organization) {
        const CPlayer* p = PlayerOfId(id);
        if (!p || !p->m_contract.m_bigLeague) continue;
        if (p->m_contract.m_years > 1)
            sum += p->m_contract.m_salary;
        else if (p->m_contract.m_years == 1)
            sum += nextSeason ? p->m_extension.m_salary : p->m_contract.m_salary;
    }
    if (g_league && g_league->m_freeAgencyOpen) {
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer* p = g_allPlayers[i];
            if (p->m_isFreeAgent && p->m_experience >= 1 && !p->m_retired && p->m_freeAgentOffer.m_team == t.m_number)
                sum += p->m_freeAgentOffer.m_salary;
        }
    }
    return sum;
}

int RevenueLevel(const CTeam& t) {
    static const long long kAbove[9] = {51000000, 48000000, 44000000, 41000000, 38000000,
                                        35000000, 31000000, 26000000, 21000000};
    const long long revenue =
        static_cast<long long>(t.m_lastYearMerchandising) + t.m_lastYearBroadcasting + t.m_lastYearAttendanceRevenue;
    for (int i = 0; i < 9; ++i)
        if (revenue > kAbove[i]) return 10 - i;
    return 1;
}

// Share of the seats a home crowd fills by fan loyalty 1..7.
const int kLoyaltyFill[CTeam::kFanLoyalties.high + 1] = {0, 20, 30, 45, 60, 70, 80, 90};

// The loyalty whose share of the seats a crowd that filled fill of them
// came beyond.
int LoyaltyOfFill(int fill) {
    for (int loyalty = CTeam::kFanLoyalties.high; loyalty > CTeam::kFanLoyalties.low; --loyalty)
        if (fill > kLoyaltyFill[loyalty]) return loyalty;
    return CTeam::kFanLoyalties.low;
}

CString Text(const char* field, size_t size) { return CString(field, static_cast<int>(strnlen(field, size))); }

}  // namespace

long long CTeam::GetPayroll() const {
    long long payroll = 0;
    for (uint16_t id : m_organization) {
        const CPlayer* p = PlayerOfId(id);
        if (p && p->m_contract.m_bigLeague) payroll += p->m_contract.m_salary;
    }
    return payroll;
}

long long CTeam::CashToCommit() const {
    if (m_isHuman) return m_cash;
    const long long revenue =
        static_cast<long long>(m_lastYearMerchandising) + m_lastYearBroadcasting + m_lastYearAttendanceRevenue;
    const long long reserve = std::max(0LL, revenue * 15 / 100);
    // The reserve comes in with the debt, a dollar of it for each dollar
    // owed until the whole reserve is kept: a club a little in debt spends a
    // little less than one a little out of it, not a reserve less.
    if (m_cash < 0) return std::max(2LL * m_cash, m_cash - reserve);
    return std::max(0LL, m_cash - reserve);
}

long long SalaryToOffer(const CTeam& team, long long asked) {
    if (team.m_isHuman) return asked;
    const long long revenue =
        static_cast<long long>(team.m_lastYearMerchandising) + team.m_lastYearBroadcasting + team.m_lastYearAttendanceRevenue;
    const long long spare = team.CashToCommit();
    if (revenue <= 0 || spare <= 0) return asked;
    const double raise = std::min(0.4, 0.5 * static_cast<double>(spare) / revenue);
    return RoundToHundred(asked * (1 + raise));
}

bool CTeam::CanAfford(long long newSalary, bool nextSeason) const {
    return BudgetIncome(*this) + 1000000 >= CommittedSalaries(*this, nextSeason) + newSalary;
}

bool CTeam::CanCommit(long long newSalary, bool nextSeason) const {
    return CommitIncome(*this) + 1000000 >= CommittedSalaries(*this, nextSeason) + newSalary;
}

long long CTeam::RemainingBudget(bool nextSeason) const {
    const long long left = BudgetIncome(*this) - CommittedSalaries(*this, nextSeason);
    return left < 0 ? 0 : left;
}

bool CTeam::MarketShouldGrow() const { return RevenueLevel(*this) > m_market; }
bool CTeam::MarketShouldShrink() const { return RevenueLevel(*this) < m_market; }

void CTeam::UpdateFanLoyaltyAndMarket() {
    if (!g_league->m_financesOn) return;
    CPark park;
    park.Load(m_homePark);
    const int homeGames = g_league->m_gamesPerSeason / 2;
    // A park without seats or a season without games says nothing of the
    // fans: their loyalty stays as it was.
    if (homeGames > 0 && park.m_capacity > 0) {
        const int average = RoundHalfUp(static_cast<double>(m_lastYearAttendance) / homeGames);
        const int level = LoyaltyOfFill(RoundHalfUp(average * 100.0 / park.m_capacity));
        if (level != m_fanLoyalty && CoinFlip()) {
            const bool rose = level > m_fanLoyalty;
            m_fanLoyalty = static_cast<uint8_t>(level);
            const CString word = RatingWord(level);
            const CString line = rose ? "Fan loyalty increases to " + word + " !!" : "Fan loyalty drops to " + word + " ...";
            AppendNews("1     " + line);
            AppendHistory("1     " + line);
            g_league->AppendNews("1     " + Text(m_abbreviation, sizeof(m_abbreviation)) + ": " + line);
        }
    }
    // The market grows one level, then may fall one; a level outside the
    // markets ends the update.
    struct Change {
        int step;
        bool (CTeam::*should)() const;
        const char* team;
        const char* league;
    };
    const Change changes[2] = {{1, &CTeam::MarketShouldGrow, " !!", " !!"}, {-1, &CTeam::MarketShouldShrink, ".", " !!"}};
    for (const Change& c : changes) {
        if (RandomInt(5) != 1 || !(this->*c.should)()) continue;
        const int market = m_market + c.step;
        if (!kMarkets.Holds(market)) return;
        m_market = static_cast<uint8_t>(market);
        const CString line = CString(c.step > 0 ? "Team market grows to " : "Team market falls to ") + SizeWord(market);
        AppendNews("1     " + line + c.team);
        AppendHistory("1     " + line + c.team);
        AppendHistory("\n");
        g_league->AppendNews("1     " + Text(m_city, sizeof(m_city)) + " : " + line + c.league);
    }
}

int FansShareOfSeats(int loyalty) {
    return kLoyaltyFill[std::clamp<int>(loyalty, CTeam::kFanLoyalties.low, CTeam::kFanLoyalties.high)];
}

int WithMarketBonus(int broadcasting, int market) {
    if (market > 9) return RoundHalfUp(broadcasting * 1.2);
    if (market > 6) return RoundHalfUp(broadcasting * 1.1);
    if (market > 5) return RoundHalfUp(broadcasting * 1.05);
    return broadcasting;
}

void SetNewClubFinances(CTeam& team, int gamesPerSeason, int parkCapacity, long long payroll,
                        const CNewClubDraws& draws, long long revenuePayroll) {
    revenuePayroll = std::max(revenuePayroll, payroll);
    const int homeGames = gamesPerSeason / 2;
    const int fill = FansShareOfSeats(team.m_fanLoyalty) + draws.fill;
    team.m_ticketPrice = kFirstTicketPrice;
    team.m_lastYearAttendance = RoundHalfUp(parkCapacity * fill / 100.0) * homeGames;
    team.m_lastYearAttendanceRevenue = team.m_lastYearAttendance * team.m_ticketPrice;
    team.m_lastYearPayroll = static_cast<int32_t>(payroll);
    int broadcasting =
        RoundHalfUp((static_cast<double>(revenuePayroll) - team.m_lastYearAttendanceRevenue) * 0.75) + draws.broadcasting + 2950000;
    broadcasting = WithMarketBonus(broadcasting, team.m_market);
    // A club never earns less than nothing from broadcasting, nor less in
    // all than it pays its players.
    broadcasting = std::max(broadcasting, 0);
    int merchandising = RoundHalfUp(broadcasting * 0.25) + draws.merchandising - 5000;
    long long left = static_cast<long long>(merchandising) + broadcasting + team.m_lastYearAttendanceRevenue - payroll;
    if (left < 0) {
        broadcasting += static_cast<int>(-left);
        left = 0;
    }
    team.m_lastYearBroadcasting = broadcasting;
    team.m_lastYearMerchandising = merchandising;
    team.m_cash = static_cast<int32_t>(std::min<long long>(left, 5000000));
    while (team.m_market < CTeam::kMarkets.high && team.MarketShouldGrow()) ++team.m_market;
    while (team.m_market > CTeam::kMarkets.low && team.MarketShouldShrink()) --team.m_market;
}
