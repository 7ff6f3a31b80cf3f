/*
 * Runs a screen's change between the begin and the end of a save unit on the league folder; two
 * forms add the league record, or the record and players, after the work but inside the unit.
 */
#include "ui/OneSave.h"

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "platform/files/SaveUnit.h"
#include "ui/SaveFailure.h"

bool RunAsOneSave(const std::function<void()>& work, const CSaveWay& way) {
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    work();
    if (way.say == SayFailure::Each) return EndSaveUnitOrSay(way.waitForDisk);
    if (EndSaveUnit(way.waitForDisk)) return true;
    // A failed end still returns true when the change is reported as landed.
    return SayFailedSaveOnce() == FailedSaveFate::Landed;
}

bool ChangeLeagueRecordAsOneSave(const std::function<void()>& work) {
    return RunAsOneSave([&] {
        work();
        if (g_league) g_league->Save();
    });
}

bool ChangeLeagueAsOneSave(const std::function<void()>& work) {
    return RunAsOneSave([&] {
        work();
        if (!g_league) return;
        g_league->Save();
        SaveAllPlayers();
        WritePlayerCount(g_allPlayers.GetSize());
    });
}
