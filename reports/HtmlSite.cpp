/*
 * Exports the league as a folder of HTML pages. ExportHtmlSite settles the folder first, then runs
 * one report writer at a time and has CSiteWriter turn the report file into a page before the next
 * writer starts. The news and history pages skip the writers and come straight from text files in
 * the league folder. The include flags of the league record choose the optional page groups. The
 * first page that fails stops the later conversions, and the user hears of it once, at the end.
 */
#include "reports/HtmlSite.h"

#include <cstring>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/files/Folder.h"
#include "records/RecordBookReport.h"
#include "reports/FinancialReports.h"
#include "reports/LeadersPage.h"
#include "reports/LeagueTeamReports.h"
#include "reports/MinorLeagueReport.h"
#include "reports/PlayerPage.h"
#include "reports/PlayerPoolReport.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "reports/SchedulePages.h"
#include "reports/Standings.h"
#include "reports/TeamBattingReport.h"
#include "reports/TeamFieldingReport.h"
#include "reports/TeamPitchingReport.h"
#include "reports/TeamReport.h"
#include "ui/HtmlConversion.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

namespace {

// Elements of the include flags, by the option that sets them.
enum {
    // These are positions in m_htmlInclude, which is part of the league record, so renumbering one
    // makes it read another option's flag. 7 to 11 are not used here.
    kLeaders = 0,
    kLeagueNews = 1,
    kRecordBook = 2,
    kHistory = 3,
    kLeagueReports = 4,
    kTeamNews = 5,
    kPlayerPages = 6,
    kBattingReport = 12,
    kPitchingReport = 13,
    kFieldingReport = 14,
    kTeamReports = 15,
    kTeamHistory = 16,
};

bool Included(int element) {
    return g_league->m_htmlInclude[element] != 0;
}

// Remembers the first failure, so the export can call it page after page without testing each
// result.
class CSiteWriter {
public:
    explicit CSiteWriter(const CString& folder) : m_folder(folder) {}

    // The report file just written becomes the page. After a page that could
    // not be written the rest are not tried: the folder has gone or is full.
    void Page(const CString& name) {
        // Once m_written is false it stays false. The reports behind later pages are still
        // produced, only their conversion is skipped.
        if (m_written) m_written = ConvertTextToHtml(ReportFilePath(), m_folder + name);
    }
    // A news file of the league folder becomes the page.
    void NewsPage(const CString& file, const CString& name) {
        if (m_written) m_written = ConvertTextToHtml(g_appFolder + g_leagueFolder + "\\NEWS\\" + file, m_folder + name);
    }
    bool Written() const { return m_written; }

private:
    // Must end in a separator, because page names are appended to it directly.
    CString m_folder;
    bool m_written = true;
};

// A folder named without a root lies in the program folder.
CString SiteFolderPath(const CString& folder) {
    // The test for an empty text comes first so that folder[0] is not read when there is no
    // character.
    const char first = folder.IsEmpty() ? '\0' : folder[0];
    return first == '/' || first == '\\' ? folder : g_appFolder + folder;
}

// Creates the folder and every missing folder above it.
bool MakeFolders(const CString& path) {
    if (IsFolder(path)) return true;
    // Starting at 1 keeps a leading separator from yielding an empty folder name. For \A\B the
    // loop makes \A, and the return after it makes \A\B.
    for (int cut = 1; cut < path.GetLength(); ++cut) {
        if (path[cut] != '\\' && path[cut] != '/') continue;
        const CString above = path.Left(cut);
        // Parents come before children, and the first one that cannot be made ends the attempt.
        // Folders made up to then remain.
        if (!IsFolder(above) && !CreateFolder(above)) return false;
    }
    return IsFolder(path) || CreateFolder(path);
}

// Works on a copy of the field, so asking for the folder does not change the league record.
CString FolderWithBackslash() {
    CString folder = FieldText(g_league->m_htmlFolder);
    if (folder.IsEmpty() || folder.Right(1) != "\\") folder += "\\";
    return folder;
}

}  // namespace

CString HtmlSiteFolder() { return SiteFolderPath(FolderWithBackslash()); }

bool ExportHtmlSite() {
    // The backslash goes into the field where there is room for it. A folder
    // of the field's full width is kept whole all the same: cut, it would
    // name the folder above and the pages would land there, beside it.
    const CString folder = FolderWithBackslash();
    // For a field of N characters, a folder of N with its backslash is still stored, and one of N
    // + 1 leaves the field as it was.
    if (folder.GetLength() <= static_cast<int>(sizeof g_league->m_htmlFolder))
        CopyToField(folder, g_league->m_htmlFolder, static_cast<int>(sizeof g_league->m_htmlFolder));
    // HtmlSiteFolder adds the backslash again when the field had no room for it, so the path ends
    // in one either way.
    const CString path = HtmlSiteFolder();
    // Tested before MakeFolders, so a refused path leaves no new folder behind.
    if (RefusedInLeagueFolder(path)) return false;
    // The closing backslash is cut off so that the last name is the one MakeFolders creates in its
    // final step.
    if (!MakeFolders(path.Left(path.GetLength() - 1))) {
        ShowPathMessage("Couldn't create folder !", "", path);
        return false;
    }
    ShowPleaseWait("GENERATING REPORTS");
    CSiteWriter site(path);

    if (Included(kPlayerPages)) {
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            // Empty slots and retired players get no page.
            if (!p || p->m_retired) continue;
            WritePlayerPage(p);
            site.Page(IntToText(p->m_id) + ".htm");
        }
    }
    // The index page depends on no option.
    WriteLeagueHomePage();
    site.Page("league.htm");
    if (Included(kLeagueReports)) {
        WriteLeagueFinancialReport();
        site.Page("lfin.htm");
        WriteLeagueBattingReport();
        site.Page("leagueb.htm");
        WriteLeaguePitchingReport();
        site.Page("leaguep.htm");
        WriteLeagueFieldingReport();
        site.Page("leaguef.htm");
        WriteStandingsReport();
        site.Page("standr.htm");
        WriteUpcomingSchedulePage();
        site.Page("next10.htm");
        WritePlayerPoolReport(0);
        site.Page("agents.htm");
        WritePlayerPoolReport(1);
        site.Page("rookies.htm");
    }
    // This group is switched by its number of days, not by an include flag.
    if (g_league->m_htmlBoxScoreDays > 0) {
        WriteBoxScoresPage();
        site.Page("box.htm");
    }
    if (Included(kLeagueNews)) {
        site.NewsPage("lnews.txt", "lnews.htm");
        site.NewsPage("linj.txt", "linj.htm");
        site.NewsPage("ltrans.txt", "ltrans.htm");
    }
    if (Included(kHistory)) {
        site.NewsPage("lhistory.txt", "lhistory.htm");
        for (const char* name : {"lnohit", "l3hr", "l6h", "l15k", "l50hr", "l20w"})
            site.NewsPage(CString(name) + ".txt", CString(name) + ".htm");
    }
    if (Included(kRecordBook)) {
        WriteRecordBookReport();
        site.Page("records.htm");
    }
    if (Included(kLeaders)) {
        // At most two sub-leagues are written, as lead0.htm and lead1.htm.
        for (int k = 0; k < g_league->m_subLeagueCount && k < 2; ++k) {
            WriteLeadersPage(k);
            site.Page("lead" + IntToText(k) + ".htm");
        }
    }
    // Team numbers start at 1 and go into the file names. The team object lives for one pass and
    // is deleted at its end.
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        CTeam* team = new CTeam;
        team->Load(n);
        const CString number = IntToText(n);
        WriteTeamPage(team);
        site.Page("team" + number + ".htm");
        if (Included(kBattingReport)) {
            WriteTeamBattingReport(team);
            site.Page("team" + number + "b.htm");
        }
        if (Included(kFieldingReport)) {
            WriteTeamFieldingReport(team);
            site.Page("team" + number + "f.htm");
        }
        if (Included(kPitchingReport)) {
            WriteTeamPitchingReport(team);
            site.Page("team" + number + "p.htm");
        }
        if (Included(kTeamReports)) {
            // This report leaves the team's working list holding the whole organisation, and that
            // is the state the financial report after it receives.
            WriteMinorLeagueReport(team);
            site.Page("team" + number + "m.htm");
            WriteTeamFinancialReport(team);
            site.Page("team" + number + "fi.htm");
        }
        if (Included(kTeamNews)) {
            site.NewsPage("tnews" + number + ".txt", "tnews" + number + ".htm");
            site.NewsPage("tdev" + number + ".txt", "tdev" + number + ".htm");
            site.NewsPage("tinj" + number + ".txt", "tinj" + number + ".htm");
            site.NewsPage("ttrans" + number + ".txt", "ttrans" + number + ".htm");
        }
        if (Included(kTeamHistory)) site.NewsPage("this" + number + ".txt", "this" + number + ".htm");
        delete team;
    }
    // Pages converted before the failure stay in the folder.
    if (!site.Written()) {
        ShowPathMessage("Couldn't write the pages into", "", path);
        return false;
    }
    return true;
}
