#include "data/Organisations.h"

#include <algorithm>
#include <map>
#include <memory>

#include "data/League.h"
#include "data/Player.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Drawing.h"

namespace {

// The text width the message box gives a line, in its font.
constexpr int kBoxLineWidth = 290;

CString Fitted(const CString& head, const CString& part, const CString& tail) {
    SelectFontIndex(1);
    return FitText(head, part, tail, kBoxLineWidth);
}

}  // namespace

COrganisationClash FindOrganisationClash(const std::vector<const CTeam*>& incoming, bool withDropped,
                                         const std::vector<int>& released) {
    COrganisationClash clash;
    if (!g_league) return clash;
    auto isIncoming = [&](int number) {
        for (const CTeam* team : incoming)
            if (team->m_number == number) return true;
        return false;
    };
    // Who holds whom here: the teams that stay, and the replaced ones apart.
    std::map<int, int> heldHere, heldByReplaced;
    auto team = std::make_unique<CTeam>();
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        team->Load(n);
        std::map<int, int>& held = isIncoming(n) ? heldByReplaced : heldHere;
        for (uint16_t id : team->m_organization)
            if (id != 0) held.emplace(id, n);
    }
    std::map<int, int> heldAfter;
    for (const CTeam* in : incoming)
        for (uint16_t id : in->m_organization) {
            if (id == 0) continue;
            const auto here = heldHere.find(id);
            if (here != heldHere.end()) return {id, here->second, false};
            const auto [earlier, added] = heldAfter.emplace(id, in->m_number);
            if (!added && earlier->second != in->m_number) return {id, earlier->second, false};
        }
    if (withDropped)
        for (const auto& [id, number] : heldByReplaced)
            if (!heldAfter.count(id) && std::find(released.begin(), released.end(), id) == released.end())
                return {id, number, true};
    return clash;
}

CString ClashPlayerLine(const COrganisationClash& clash) {
    const CPlayer* player = clash.playerId <= g_allPlayers.GetSize() ? g_allPlayers[clash.playerId - 1] : nullptr;
    const CString name = player ? player->FirstName() + " " + player->LastName() : CString("");
    return Fitted("Player " + IntToText(clash.playerId) + " " + name + " of ", GetTeamName(clash.team), "");
}

CString ClashTeamLine(const COrganisationClash& clash, const CString& head, const CString& tail) {
    return Fitted(head, GetTeamName(clash.team), tail);
}
