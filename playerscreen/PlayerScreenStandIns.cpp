#include "playerscreen/PlayerScreenStandIns.h"

#include <cstdio>

#include "data/Globals.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/files/File.h"
#include "ui/toolkit/MessageBox.h"

void NegotiateExtensionStandIn(CTeam* team, CPlayer* player) {
    if (!team || !player) return;
    ShowMessage("Contract talks are not open yet.", player->FirstName() + " " + player->LastName());
}

void WriteScoutingReportStandIn(const CPlayer* player) {
    if (!player) return;
    const CString path = g_appFolder + g_leagueFolder + "\\" + "scouting.txt";
    FILE* file = FileOpen(path, "wt");
    if (!file) return;
    fprintf(file, "6  Scouting report of %s %s :\n", static_cast<const char*>(player->FirstName()),
            static_cast<const char*>(player->LastName()));
    fprintf(file, "\n3  No scout has seen him yet.\n");
    fclose(file);
}
