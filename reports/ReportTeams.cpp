/*
 * Supplies the link cells, column text and division loading that several reports share, so that
 * their rows line up alike.
 */
#include "reports/ReportTeams.h"

#include <cstring>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "reports/ReportFile.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

CString FieldText(const char* field, size_t size) {
    // A field filled to its last byte has no terminator, so the length is bounded by the size.
    return CString(field, static_cast<int>(strnlen(field, size)));
}

CString TeamLinkText(const CTeam& team, int linkWidth, int nameWidth) {
    CString link = LinkOpening("team" + IntToText(team.m_number) + ".htm", linkWidth) + "   " + FieldText(team.m_city) + "\xA7";
    PadRight(link, nameWidth);
    return link;
}

void LoadDivisionTeams(CTeamArray& teams, const CSubLeague& sub, int division) {
    teams.DeleteAll();
    for (int slot = 0; slot < 10; ++slot) {
        const int number = sub.m_divisionTeams[division][slot];
        if (number == 0) continue;
        // The array holds these objects by pointer. The next load or the caller's DeleteAll ends
        // their life, so no team pointer may be kept across either.
        CTeam* team = new CTeam;
        team->Load(number);
        teams.Add(team);
    }
    g_sortDescending = 0;
    teams.Sort(LessByGamesBehind);
}

CString PlayerCellText(const CPlayer& player, int width) {
    CString cell = LinkOpening(IntToText(player.m_id) + ".htm", 10) + "   " + FieldText(player.m_firstName).Left(1) + " " +
                   FieldText(player.m_lastName) + "\xA7";
    PadRight(cell, width);
    return cell;
}

CString ColumnText(const CString& value, int width) {
    return PadLeft(value, width) + " ";
}
