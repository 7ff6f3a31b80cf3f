#pragma once

#include <memory>
#include <string>
#include <vector>

#include "narration/BroadcastSupport.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/narration/NarrationFixture.h"

using Texts = std::vector<std::string>;

// The lines kept for the replay of the play.
Texts StoredLines(CGame& game);

// The narration game with the score, the innings, the series and the
// pitchers used put back to a plain state before each test.
class BroadcastTest : public NarrationTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string CityOf(int side) { return static_cast<const char*>(narration::City(game.m_teams[side])); }
    // A player of a side's working list (found by his id there).
    CPlayer* RosterPlayer(int side, int index) { return game.m_teams[side]->m_roster[index]; }
    // Puts the game's starter of a side into its list of pitchers used.
    void OnlyPitcher(int side, CPlayer* pitcher);

    // A headless backend for the waits of a test; the virtual clock of the
    // suite comes back with its end.
    // While the narration waits for the key it keeps the lines printed so
    // far, which the narration deletes once the key has come.
    class CCapturingBackend : public CHeadlessBackend {
    public:
        void Pump(ReadKind kind) override;
        CGame* game = nullptr;
        Texts seen;
        int waits = 0;
    };
    class ScopedBackend {
    public:
        ScopedBackend(CGame* game = nullptr);
        ~ScopedBackend();
        CCapturingBackend& operator*() { return m_backend; }
        CCapturingBackend* operator->() { return &m_backend; }

    private:
        CCapturingBackend m_backend;
    };

private:
    CPlayerArray m_savedPitchersUsed[2];
};
