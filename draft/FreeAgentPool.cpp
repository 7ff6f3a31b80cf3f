// The free-agent pool, the signings log and the offerings report.
#include <cstdio>
#include <cstring>

#include "data/Globals.h"
#include "data/News.h"
#include "draft/DraftServices.h"
#include "draft/FreeAgency.h"
#include "platform/files/File.h"
#include "reports/ReportFile.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

// Holds pointers to the same CPlayer objects as g_allPlayers, so an offer or contract written
// through the pool lands on the league's own player.
CPlayerArray g_freeAgentPool;

namespace {
// Stops at the field's size, so a name that fills its array with no terminating zero isn't read
// past its end.
CString Bounded(const char* text, size_t size) { return CString(text, static_cast<int>(strnlen(text, size))); }
}  // namespace

bool IsFreeAgentPoolMember(const CPlayer& p) { return p.m_isFreeAgent && !p.m_retired && p.m_experience != 0; }

// Rebuilding also wipes the offer of each man who enters the pool, so offers must be turned into
// contracts before this is called. NextRound does it in that order.
void BuildFreeAgentPool() {
    g_freeAgentPool.RemoveAll();
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (!p || !IsFreeAgentPoolMember(*p)) continue;
        p->m_freeAgentOffer.Clear();
        g_freeAgentPool.Add(p);
    }
    g_sortDescending = 1;
    g_freeAgentPool.Sort(LessByValue);
}

CString FreeAgentSigningLine(const CTeam& team, const CPlayer& p) {
    // The noun follows the length of the contract: 1 gives "over 1 year.", 3 gives "over 3 years."
    return "1     " + Bounded(team.m_city, sizeof team.m_city) + " : " + PositionAbbrev(p.m_position) + " " +
           Bounded(p.m_firstName, sizeof p.m_firstName) + " " + Bounded(p.m_lastName, sizeof p.m_lastName) +
           ", for " + FormatThousands(p.m_contract.m_salary) + " per year, over " + IntToText(p.m_contract.m_years) +
           " " + (p.m_contract.m_years <= 1 ? "year" : "years") + ".";
}

void LogFreeAgentSigning(const CTeam& team, const CPlayer& player) {
    FILE* file = OpenLeagueFileToAdd(LeagueFilePath("NEWS\\agentlog.txt"));
    if (!file) return;  // the signing stands without its line
    fputs(FreeAgentSigningLine(team, player), file);
    fputs("\n", file);
    fclose(file);
}

// Borrows the pool's order for the listing: it is sorted by last name here and put back by value,
// descending, at the end, even when the file couldn't be opened.
void WriteOfferingsReport() {
    FILE* file = FileOpen(ShownFilePath("creport.txt"), "wt");
    g_sortDescending = 0;
    g_freeAgentPool.Sort(LessByLastName);
    if (file) {
        fputs("\n6   Offerings Report :\n\n6   Name                     Salary   Years    Offering Team\n\n", file);
        for (int i = 0; i < g_freeAgentPool.GetSize(); ++i) {
            const CPlayer& p = *g_freeAgentPool[i];
            if (p.m_freeAgentOffer.m_team <= 0) continue;
            // The name column is filled to 20 characters: "3   SS J Smith" has 14 and gets six
            // spaces. A longer one isn't cut and pushes its row's figures right. An empty first
            // name gives no initial.
            CString row = "3   " + PositionAbbrev(p.m_position) + " " + CString(p.m_firstName, p.m_firstName[0] ? 1 : 0) +
                          " " + Bounded(p.m_lastName, sizeof p.m_lastName);
            while (row.GetLength() < 20) row += " ";
            row += "$ " + PadLeft(FormatThousands(p.m_freeAgentOffer.m_salary), 15) + "    ";
            row += PadLeft(IntToText(p.m_freeAgentOffer.m_years), 2) + "    ";
            row += PadLeft(GetTeamName(p.m_freeAgentOffer.m_team), 15);
            fputs(row, file);
            fputs("\n", file);
        }
        fclose(file);
    }
    g_sortDescending = 1;
    g_freeAgentPool.Sort(LessByValue);
}
