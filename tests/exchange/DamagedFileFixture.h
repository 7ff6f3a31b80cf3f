#pragma once

// A league whose exchange files come to harm on their way: the game a copy
// plays and the file it writes, and the league put back as it was between
// the files tried.

#include <filesystem>
#include <fstream>
#include <string>

#include "data/ExchangeSeal.h"
#include "game/Game.h"
#include "scorebook/GameNotes.h"
#include "tests/exchange/ExchangeFixture.h"

constexpr int kDamagedGame = 7;

// Where the parts of a game file lie, and which of its men played.
struct GameFileLayout {
    static constexpr long long kTeam = CTeam::kSize, kMan = CPlayer::RECORD_SIZE, kLine = CGameExchangeLine::kSize;
    struct Side {
        long long teamAt = 0, countAt = 0, menAt = 0, linesAt = 0;
        int batter = -1, pitcher = -1;  // the first man who batted, who pitched
    };
    Side sides[2];
    long long resultAt = 0;

    explicit GameFileLayout(const std::string& file) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
        long long at = 0;
        for (Side& side : sides) {
            side.teamAt = at;
            side.countAt = at + kTeam;
            int32_t n = 0;
            CRecordDecoder(bytes + side.countAt, 4).Field(0, n);
            side.menAt = side.countAt + 4;
            side.linesAt = side.menAt + n * kMan;
            for (int i = 0; i < n; ++i) {
                CGameExchangeLine line;
                DecodeRecord(line, bytes + side.linesAt + i * kLine, CGameExchangeLine::kSize);
                if (side.batter < 0 && line.m_battingLine.m_plateAppearances > 0) side.batter = i;
                if (side.pitcher < 0 && line.m_pitchingLine.m_battersFaced > 0) side.pitcher = i;
            }
            at = side.linesAt + n * kLine;
        }
        resultAt = at;
    }
    long long Man(int side, int i) const { return sides[side].menAt + i * kMan; }
    long long Line(int side, int i) const { return sides[side].linesAt + i * kLine; }
};

class DamagedExchangeFile : public ExchangeTest {
protected:
    std::filesystem::path m_folder, m_kept;

    void SetUp() override {
        ExchangeTest::SetUp();
        PutGame(g_league->m_currentDay, 0, kDamagedGame, 2, 1);
        PutGame(g_league->m_currentDay, 1, kDamagedGame + 1, 4, 3);  // the day stays open
        InCallerSave([] { g_league->Save(); });
        m_folder = ResolvePath(g_appFolder + g_leagueFolder);
        m_kept = m_folder.parent_path() / "kept";
        std::filesystem::remove_all(m_kept);
        std::filesystem::copy(m_folder, m_kept, std::filesystem::copy_options::recursive);
    }
    void TearDown() override {
        ClearGameNotes();
        ExchangeTest::TearDown();
    }
    // The league as it was before anything was played or exported.
    void PutLeagueBack() {
        std::filesystem::remove_all(m_folder);
        std::filesystem::copy(m_kept, m_folder, std::filesystem::copy_options::recursive);
        g_league->Load();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Load(i + 1);
    }
    // The file of game 7 as the copy that played it writes it.
    std::string PlayedGameFile(unsigned seed = 11) {
        CrtSrand(seed);
        {
            CCallerSave day;  // the save of the day the game is played on
            CGame game(2, 1, true, false, kDamagedGame);
            EXPECT_TRUE(game.m_readyToPlay);
            game.PlayGame();
            EXPECT_TRUE(game.m_gameOver);
            backend.Key(VK_RETURN);  // "Export the results to a file ?": Yes
            backend.Key(VK_RETURN);  // "Results saved to"
        }
        ClearGameNotes();
        EXPECT_TRUE(backend.ScriptDone());
        return Read("EXPIMP\\GAME7.EXP");
    }
    static void WriteLeagueFile(const std::string& path, const std::string& bytes) {
        std::ofstream(ResolvePath(g_appFolder + g_leagueFolder + "\\" + path), std::ios::binary | std::ios::trunc)
            << bytes;
    }
};

// The file with its check cleared, as a copy wrote files before they
// carried one.
inline std::string Unsealed(std::string bytes) {
    std::fill(bytes.begin() + kExchangeSealAt, bytes.begin() + kExchangeSealAt + kExchangeSealBytes, '\0');
    return bytes;
}
