#include "data/ClubMoves.h"

#include <algorithm>
#include <climits>
#include <iterator>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"

namespace {

bool InInternetLeague() { return g_league && g_league->m_internetLeague; }

template <class T, size_t N>
void CopyArray(const T (&from)[N], T (&to)[N]) {
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

int32_t Clamped(long long value) {
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

void NoteClubMove(CTeam& club) {
    if (InInternetLeague()) ++club.m_moveCount;
}

void NoteReleaseCharge(CTeam& club, long long charge) {
    if (InInternetLeague()) club.m_moveCharges = Clamped(club.m_moveCharges + charge);
}

void TakeClubMoves(const CTeam& sent, CTeam& club) {
    // The options screen.
    CopyArray(sent.m_city, club.m_city);
    CopyArray(sent.m_nickname, club.m_nickname);
    CopyArray(sent.m_manager, club.m_manager);
    CopyArray(sent.m_abbreviation, club.m_abbreviation);
    club.m_isHuman = sent.m_isHuman;
    CopyArray(sent.m_strategy, club.m_strategy);
    club.m_homePark = sent.m_homePark;
    // The lineups, the depth charts and the staff.
    for (int s = 0; s < 4; ++s) {
        for (int p = 0; p < 13; ++p) CopyArray(sent.m_depthCharts[s][p], club.m_depthCharts[s][p]);
        CopyArray(sent.m_lineups[s], club.m_lineups[s]);
    }
    CopyArray(sent.m_pitchingStaff, club.m_pitchingStaff);
    club.m_spotStarterChance = sent.m_spotStarterChance;
    club.m_rotationSize = sent.m_rotationSize;
    club.m_nextStarter = sent.m_nextStarter;
    // The front office: this year's market, loyalty, ticket price and cash,
    // and every figure of last year.
    club.m_market = sent.m_market;
    club.m_fanLoyalty = sent.m_fanLoyalty;
    club.m_ticketPrice = sent.m_ticketPrice;
    club.m_cash = sent.m_cash;
    club.m_lastYearAttendance = sent.m_lastYearAttendance;
    club.m_lastYearAttendanceRevenue = sent.m_lastYearAttendanceRevenue;
    club.m_lastYearBroadcasting = sent.m_lastYearBroadcasting;
    club.m_lastYearMerchandising = sent.m_lastYearMerchandising;
    club.m_lastYearPayroll = sent.m_lastYearPayroll;
    club.m_lastYearPlayoffRevenue = sent.m_lastYearPlayoffRevenue;
    // The transactions.
    CopyArray(sent.m_organization, club.m_organization);
    CopyArray(sent.m_activeRoster, club.m_activeRoster);
    CopyArray(sent.m_aaaRoster, club.m_aaaRoster);
    CopyArray(sent.m_aaRoster, club.m_aaRoster);
    CopyArray(sent.m_aRoster, club.m_aRoster);
    CopyArray(sent.m_disabledList, club.m_disabledList);
    club.m_playerExpenses = Clamped(static_cast<long long>(club.m_playerExpenses) + sent.m_moveCharges - club.m_moveCharges);
    club.m_moveCharges = sent.m_moveCharges;
    club.m_moveCount = sent.m_moveCount;
}

void TakeManMoves(const CPlayer& sent, CPlayer& man) {
    man.m_contract = sent.m_contract;
    man.m_extension = sent.m_extension;
    man.m_freeAgentOffer = sent.m_freeAgentOffer;
    man.m_isFreeAgent = sent.m_isFreeAgent;
    man.m_seasonsUnsigned = sent.m_seasonsUnsigned;
    man.m_dlDays = sent.m_dlDays;
    for (int row = 0; row < CPlayer::HISTORY_ROWS; ++row) {
        CopyArray(sent.m_battingHistory[row].m_teams, man.m_battingHistory[row].m_teams);
        CopyArray(sent.m_pitchingHistory[row].m_teams, man.m_pitchingHistory[row].m_teams);
    }
}

void ReleaseAsHisClubDid(CPlayer& man) {
    man.m_contract = CContractTerms();
    man.m_isFreeAgent = 1;
}
