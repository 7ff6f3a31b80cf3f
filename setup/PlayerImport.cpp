#include "setup/PlayerImport.h"

#include "data/League.h"
#include "data/Player.h"
#include "data/Globals.h"
#include "platform/crt/Convert.h"
#include "replay/Import.h"
#include "replay/Rating.h"
#include "replay/RealLines.h"
#include "replay/StatsDatabase.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

namespace {

// "SMITH" and "smith" are stored as "Smith"; only the first letter of the
// whole text is a capital.
void StoreName(const CString& text, char (&field)[CPlayer::NAME_SIZE]) {
    CString name = text;
    name.MakeLower();
    if (!name.IsEmpty()) {
        CString first = name.Left(1);
        first.MakeUpper();
        name.SetAt(0, first[0]);
    }
    CopyToField(name, field, CPlayer::NAME_SIZE);
}

// A hand of the master file: empty reads as right, both as a switch hitter.
char Hand(const CString& column, bool batting) {
    CString text = column;
    text.MakeUpper();
    const char hand = text.IsEmpty() ? 'R' : text[0];
    if (batting && hand == 'B') return 'S';
    if (hand == 'L' || hand == 'R' || (batting && hand == 'S')) return hand;
    return 'R';
}

int16_t ToInt16(int value) { return static_cast<int16_t>(value < -32768 ? -32768 : value > 32767 ? 32767 : value); }

// The import year as typed: a year of the calendar, 0 for anything else.
int ReadYear(const CString& answer) {
    const int year = CrtAtoi(answer);
    return year >= 1 && year <= 9999 ? year : 0;
}

int AskYear() { return ReadYear(InputBox("Enter import year :", "Example: 1962")); }

void GiveUp(const char* message, const char* second = "") {
    EmptyImportLines();
    ShowMessage(message, second);
}

}  // namespace

CString DatabaseFolder(const CString& typed) {
    CString folder = typed;
    const char last = folder.IsEmpty() ? '\0' : folder[folder.GetLength() - 1];
    if (last != '\\' && last != '/') folder += "\\";
    return folder;
}

void ReadMasterIdentity(CPlayer* p, const CString& masterLine, int year) {
    const std::vector<CString> f = ImportFields(masterLine);
    auto column = [&f](int n) { return n < static_cast<int>(f.size()) ? f[n] : CString(); };
    StoreName(column(1), p->m_lastName);
    StoreName(column(2), p->m_firstName);
    p->m_bats = Hand(column(3), true);
    p->m_throws = Hand(column(4), false);
    p->m_birthMonth = ToInt16(ImportInt(column(5)));
    p->m_birthDay = ToInt16(ImportInt(column(6)));
    p->m_birthYear = ToInt16(ImportInt(column(7)));
    // Without a birth year there is no age to correct for the birthday.
    if (p->m_birthYear > 1800) {
        int age = year - p->m_birthYear;
        const int month = g_league ? g_league->m_month : 1;
        const int day = g_league ? g_league->m_dayOfMonth : 1;
        if (p->m_birthMonth > month || (p->m_birthMonth == month && p->m_birthDay > day)) --age;
        // A player record holds ages 0 to 99: a year typed wrong must not
        // make the league unreadable.
        p->m_age = static_cast<int16_t>(age < 0 ? 0 : (age > 99 ? 99 : age));
    }
}

void ImportPlayerFromDatabase() {
    const CString answer = InputBox("Enter path of database :", "Example : C:\\STATS");
    if (answer.IsEmpty()) return;
    const CString folder = DatabaseFolder(answer);
    if (!FileExists(folder + "master.csv")) {
        ShowPathMessage("Could not open database !", "", folder + "master.csv");
        return;
    }
    CString id = InputBox("Enter Player ID :", "");
    id.MakeUpper();
    const int loadYear = AskYear();
    if (loadYear == 0) return GiveUp("Invalid Year !");

    ShowPleaseWait("LOADING DATABASE");
    if (!LoadStatsDatabase(folder, loadYear)) return;

    ShowPleaseWait("SCANNING FOR ID");
    // Line 0 names the columns.
    CString masterLine;
    for (int i = 1; i < g_importMasterLines.GetSize() && masterLine.IsEmpty(); ++i) {
        CString lineId = ImportField(g_importMasterLines[i]->m_text, 0);
        lineId.MakeUpper();
        if (TextEquals(lineId, id)) masterLine = g_importMasterLines[i]->m_text;
    }
    if (masterLine.IsEmpty()) return GiveUp("ID not found !");

    const int year = AskYear();
    if (year == 0) return GiveUp("Invalid Year !");
    // The lines loaded are those of the first year's window: a different
    // season needs its own.
    if (year != loadYear) {
        ShowPleaseWait("LOADING DATABASE");
        if (!LoadStatsDatabase(folder, year)) return;
    }
    if (g_allPlayers.GetSize() >= MAX_PLAYER_ID) return GiveUp("No room for another player !");
    // Without a season to rate him by, his ratings would be made up.
    if (!HasSeasonLine(year, id)) return GiveUp("The database has no line", "for this player in that year !");

    CPlayer* p = new CPlayer;
    const int playerId = g_allPlayers.GetSize() + 1;
    p->m_id = static_cast<int16_t>(playerId);
    p->m_isFreeAgent = 1;
    ReadMasterIdentity(p, masterLine, year);
    ShowPleaseWait(p->FirstName() + " " + p->LastName());

    // The league of the loaded year stands in for what his season is too
    // small to measure, his fielding included.
    g_importLeagueSeason = LeagueSeasonOfLines(year);
    // A replay league's men play the position of their most games.
    CImportPlacing placing;
    placing.positionOfMostGames = g_league && g_league->m_replayMode;
    ParseFieldingLines(year, id, p, placing);
    ParseBattingLines(year, id, p, placing);
    ParsePitchingLines(year, id, p, placing);
    SettlePosition(*p);
    DeriveRatingsFromStats(p);
    DeriveSecondaryRatingsFromStats(p, 0);
    g_importLeagueSeason = CLeagueSeason();
    p->ComputeRatingGrades();
    p->ComputeRatingLevels();
    p->ComputeValueRatings();
    p->m_contract.m_bigLeague = 1;
    for (int position = 1; position <= 9; ++position)
        if (p->m_positionFieldingPct[position] == 0.0) p->m_positionFieldingPct[position] = 0.93;
    // He played the season he was imported with: a free agent, not an
    // amateur of the draft pool, so the free agents' list shows him.
    if (p->m_experience < 1) p->m_experience = 1;

    // The record and the count that takes it in are saved together; a save
    // that fails is said, and tried again with the next one.
    g_allPlayers.Add(p);
    RunAsOneSave([&] {
        p->Save(playerId);
        WritePlayerCount(g_allPlayers.GetSize());
    });
    EmptyImportLines();
}
