// The record checks of an imported game: the imported season totals and the
// game's own counts against the team and sub-league records of the local
// record book.

#include <memory>

#include "data/League.h"
#include "data/Team.h"
#include "exchange/GameImport.h"
#include "records/RecordBook.h"
#include "scorebook/ExchangedRecordChecks.h"

namespace {

using LineChecks = void (*)(const CExchangedRecordChecks&, CTeam* const[2], const CExchangedSideLines[2], int innings);

// Teams and book around the checks: both teams read with fresh news memos,
// the book read once, the checks of every line, the teams and the book
// written back.
void RunImportedChecks(int awayTeam, int homeTeam, int innings, LineChecks check) {
    auto away = std::make_unique<CTeam>(), home = std::make_unique<CTeam>();
    away->Load(awayTeam);
    home->Load(homeTeam);
    CTeam* const teams[2] = {away.get(), home.get()};
    for (CTeam* team : teams) {
        team->m_lastNewsDay = g_league->m_currentDay - 1;
        team->m_lastInjuryNewsDay = g_league->m_currentDay - 1;
    }
    auto book = std::make_unique<CRecordBook>();
    book->Load();
    CExchangedSideLines lines[2];
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < g_importedGameLines[side].GetSize(); ++i)
            lines[side].push_back(static_cast<const CGameExchangeLine*>(g_importedGameLines[side].GetAt(i)));
    check({book.get(), ImportedGameOrder(), ImportedGameMonth(), ImportedGameDayOfMonth(),
           ImportedToldEntries(book->m_asTheDayFoundThem)},
          teams, lines, innings);
    for (CTeam* team : teams) team->Save(team->m_number);
    book->Save();
}

}  // namespace

void CheckImportedBattingRecords(CExchangeTrailer trailer, int awayTeam, int homeTeam) {
    RunImportedChecks(awayTeam, homeTeam, trailer.m_inningsPlayed, CheckExchangedBattingLines);
}

void CheckImportedPitchingRecords(CExchangeTrailer trailer, int awayTeam, int homeTeam) {
    RunImportedChecks(awayTeam, homeTeam, trailer.m_inningsPlayed,
                      [](const CExchangedRecordChecks& checks, CTeam* const teams[2], const CExchangedSideLines lines[2],
                         int) { CheckExchangedPitchingLines(checks, teams, lines); });
    g_importedGameLines[0].DeleteAll();
    g_importedGameLines[1].DeleteAll();
}
