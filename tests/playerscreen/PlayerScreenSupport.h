/*
 * Gives the player screen tests a loaded league, a known player and a known date, plus queries on
 * what a screen drew. The set-up runs before each test; the test then changes the player or
 * league, builds a CPlayerScreen and looks at its buttons and at the texts in g_playerScreenTexts.
 * EXPECT_TEXT stops the calling function when nothing stands at the point, so it can only be used
 * in functions that return void.
 */
#pragma once

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "playerscreen/PlayerScreen.h"
#include "playerscreen/PlayerScreenText.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/HeadlessScreen.h"
#include "ui/toolkit/Drawing.h"

// A built league on the headless display, with its first player renamed
// John Smith, and ways to look at what the player screen drew.
class PlayerScreenTest : public HeadlessScreenTest {
protected:
    CBuiltLeague league{CBuiltLeague::SmallPlan()};
    CPlayer* player = nullptr;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        // Every panel gets its own fill colour, so a single pixel tells which picture was drawn
        // there.
        PaintPanel(g_bmpEcke, 0x0010, 0xFFE0);
        PaintPanel(g_bmpSback2, 0x18C6, 0x8410);
        PaintPanel(g_bmpRat1, 0xF800, 0xFFFF);
        PaintPanel(g_bmpRat2, 0xFFE0, 0xFFFF);
        PaintPanel(g_bmpRat3, 0x07E0, 0xFFFF);
        PaintPanel(g_bmpRat4, 0x001F, 0xFFFF);
        league.Load();
        // The date and the flags are fixed after loading, which would otherwise decide them.
        // Contract end years and the Editor switch without a password depend on these values.
        g_league->m_year = 2000;
        g_league->m_month = 6;
        g_league->m_dayOfMonth = 1;
        g_league->m_replayMode = 0;
        g_league->m_internetLeague = 0;
        std::memset(g_league->m_password, 0, sizeof g_league->m_password);
        // Points into the league's own list, so it is only valid after Load.
        player = g_allPlayers[0];
        SetName(player, "John", "Smith");
    }

    // The names must be shorter than the arrays: no length is checked, and the terminating zero
    // comes from the clearing.
    static void SetName(CPlayer* p, const char* first, const char* last) {
        std::memset(p->m_firstName, 0, sizeof p->m_firstName);
        std::memset(p->m_lastName, 0, sizeof p->m_lastName);
        std::memcpy(p->m_firstName, first, std::strlen(first));
        std::memcpy(p->m_lastName, last, std::strlen(last));
    }

    // Null means there is no such button, which tests use to check for absence. Look a button up
    // again after Run, since the set changes with the tab and the editor.
    static const CButton* Find(const CPlayerScreen& s, int command) {
        for (int i = 0; i < s.m_buttons.GetSize(); ++i)
            if (s.m_buttons[i]->CommandId() == command) return s.m_buttons[i];
        return nullptr;
    }

    // Pass 9 to skip the tab row and the Editor switch, or 8 on tabs that have no switch.
    static std::vector<int> Ids(const CPlayerScreen& s, int from = 0) {
        std::vector<int> ids;
        for (int i = from; i < s.m_buttons.GetSize(); ++i) ids.push_back(s.m_buttons[i]->CommandId());
        return ids;
    }

    // The first text drawn with these words, or null.
    static const CScreenText* Text(const char* words) {
        for (const CScreenText& t : g_playerScreenTexts)
            if (t.text == words) return &t;
        return nullptr;
    }

    // The text drawn at a point, or null.
    static const CScreenText* At(int x, int y) {
        // Compares the anchor exactly as drawn: for centred text x is the middle, for
        // right-aligned text the right end.
        for (const CScreenText& t : g_playerScreenTexts)
            if (t.x == x && t.y == y) return &t;
        return nullptr;
    }

    static std::string TextAt(int x, int y) {
        const CScreenText* t = At(x, y);
        // The marker keeps a missing text apart from a drawn blank, and a failed comparison prints
        // it.
        return t ? std::string(static_cast<const char*>(t->text)) : std::string("<none>");
    }

    // A file a screen writes to show it, in the program folder (ShownFilePath).
    std::vector<std::string> FileLines(const char* name) const {
        // Binary mode keeps any carriage return in the line. A file that is not there gives no
        // lines.
        std::ifstream in(league.ProgramFolder() + "/" + name, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) lines.push_back(line);
        return lines;
    }
};

// Expects a text at (x, y) with its words, palette colour, font and alignment.
#define EXPECT_TEXT(tx, ty, words, tcolor, tfont, talign)                                   \
    do {                                                                               \
        const CScreenText* t_ = At(tx, ty);                                              \
        ASSERT_NE(t_, nullptr) << "nothing at " << (tx) << "," << (ty) << ": " << words; \
        EXPECT_EQ(t_->text, CString(words)) << (tx) << "," << (ty);                      \
        EXPECT_EQ(t_->color, PaletteColor(tcolor)) << words;                            \
        EXPECT_EQ(t_->font, (tfont)) << words;                                            \
        EXPECT_EQ(t_->alignment, static_cast<unsigned>(talign)) << words;               \
    } while (0)
