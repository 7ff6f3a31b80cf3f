#pragma once

#include <memory>
#include <string>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "game/Game.h"
#include "platform/files/File.h"
#include "scorebook/GameNotes.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"
#include "ui/helpers/Helpers.h"

// A game between teams 1 (away) and 2 (home) of a small built league, with
// both rosters, the spots and the pitchers emptied, so that a test can fill
// in exactly the players and lines it needs. The game lives inside the save
// its day opens in the program.
class CScorebookTestGame {
public:
    explicit CScorebookTestGame(int gameNumber) {
        m_league.Load();
        m_save = std::make_unique<CCallerSave>();
        g_league->m_writeGameLogs = 1;
        g_league->m_inPostseason = 0;
        m_game = new CGame(2, 1, true, false, gameNumber);
        for (int side = 0; side < 2; ++side) {
            m_game->m_teams[side]->m_roster.RemoveAll();
            for (auto& spot : m_game->m_spotHistory[side]) spot.RemoveAll();
            m_game->m_pitchersUsed[side].RemoveAll();
            for (CPlayer*& fielder : m_game->m_teams[side]->m_fielders) fielder = nullptr;
        }
        SetCity(0, "Avon");
        SetCity(1, "Bristol");
        m_game->m_inningRuns.Clear();
        m_game->m_inningHits.Clear();
        m_game->m_inningErrors.Clear();
    }
    ~CScorebookTestGame() {
        delete m_game;
        ClearGameNotes();
        m_save.reset();
    }

    // Player id n of the league, renamed, with every line cleared.
    CPlayer* Player(int id, const char* first, const char* last) {
        CPlayer* p = g_allPlayers[id - 1];
        CopyToField(first, p->m_firstName, CPlayer::NAME_SIZE);
        CopyToField(last, p->m_lastName, CPlayer::NAME_SIZE);
        p->ClearGameLines();
        p->m_seasonBatting = CSeasonBatting();
        p->m_seasonPitching = CSeasonPitching();
        p->m_postseasonBatting = CBattingLine();
        p->m_postseasonPitching = CPitchingLine();
        for (CFieldingLine& line : p->m_seasonFielding) line = CFieldingLine();
        for (CPitchingLine& line : p->m_pitchingSplits) line = CPitchingLine();
        for (CBattingHistoryRow& row : p->m_battingHistory) row.Clear();
        for (CPitchingHistoryRow& row : p->m_pitchingHistory) row.Clear();
        p->m_battingLogCount = p->m_pitchingLogCount = 0;
        p->ClearStreaks();
        p->m_careerLongestHittingStreak = p->m_careerLongestWinningStreak = p->m_careerLongestLosingStreak = 0;
        p->m_consecutiveSaves = 0;
        return p;
    }

    void SetCity(int side, const char* city) { CopyToField(city, m_game->m_teams[side]->m_city, 50); }

    std::string LeagueFile(const char* name) const {
        CString path = g_appFolder + g_leagueFolder + "\\" + name;
        std::string text;
        FILE* file = FileOpen(path, "r");
        if (!file) return "<missing>";
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0) text.append(buffer, n);
        fclose(file);
        return text;
    }

    CGame& Game() { return *m_game; }

private:
    CBuiltLeague m_league;
    std::unique_ptr<CCallerSave> m_save;
    CGame* m_game = nullptr;
};

// The game notes so far as one text, the line breaks and line starts taken
// out, so that a note wrapped over two lines reads whole.
inline std::string GameNotesText() {
    std::string text;
    for (int i = 0; i < g_gameNotes.GetSize(); ++i) text += static_cast<CGameNoteLine*>(g_gameNotes.GetAt(i))->m_text;
    if (g_gameNoteLine) text += *g_gameNoteLine;
    std::string joined;
    size_t at = 0;
    while (at < text.size()) {
        if (text.compare(at, 9, "\n1       ") == 0) {
            at += 9;
        } else if (text.compare(at, 8, "1       ") == 0 && at == 0) {
            at += 8;
        } else {
            joined += text[at++];
        }
    }
    return joined;
}
