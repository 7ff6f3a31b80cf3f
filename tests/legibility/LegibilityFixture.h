#pragma once

#include <cstring>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/video/DeviceContext.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/ShippedPictures.h"
#include "ui/toolkit/Button.h"

// A built league on the headless display over every interface picture the
// program ships with (and one park), so that what a screen draws is checked
// as the user sees it: a text must show all its solid pixels in its colour,
// a button must look as it does drawn alone.
class LegibilityTest : public HeadlessScreenTest {
protected:
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        ASSERT_TRUE(league.Built());
        ASSERT_TRUE(InstallShippedPictures(InterfacePictureFiles(), 7));
        league.Load();
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
        g_league->m_noticeInjuries = 0;
        g_league->m_year = 2000;
        g_league->m_replayMode = 0;
        g_league->m_activeRosterLimit = 25;
        team = std::make_unique<CTeam>();
        team->Load(1);
        team->LoadOrganization();
    }

    void TearDown() override {
        team.reset();
        HeadlessScreenTest::TearDown();
    }

    // Where a text lands: its nearly solid pixels (at least 90 percent
    // coverage, so little of what lies under them blends in), each with its
    // coverage in 32nds, and the box of everything it inks.
    struct Ink {
        struct Dot {
            int x, y, coverage;
        };
        std::vector<Dot> solid;
        int left = 1 << 20, top = 1 << 20, right = -(1 << 20), bottom = -(1 << 20);
        int Width() const { return right - left + 1; }
    };

    // The text drawn alone as the screens draw it (font n of the drawing
    // layer, alignment flags), on a scratch surface larger than the screen
    // so that what would fall off the screen is seen too.
    static Ink InkOf(int x, int y, const CString& text, int font, unsigned alignment) {
        return InkOf(x, y, text, g_gdiObjects[40 + font], alignment);
    }
    // The same in a font of its own.
    static Ink InkOf(int x, int y, const CString& text, const CGdiObject* font, unsigned alignment) {
        constexpr int kMargin = 400;
        CSurface scratch(800 + 2 * kMargin, 600 + 2 * kMargin);
        CDeviceContext dc(&scratch);
        dc.SelectObject(font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(ColorRef(255, 255, 255));
        dc.SetTextAlign(alignment);
        dc.TextOut(x + kMargin, y + kMargin, text, text.GetLength());
        Ink ink;
        for (int sy = 0; sy < scratch.Height(); ++sy)
            for (int sx = 0; sx < scratch.Width(); ++sx) {
                const uint16_t v = scratch.GetPixel(sx, sy);
                if (v == 0) continue;
                const int px = sx - kMargin, py = sy - kMargin;
                ink.left = std::min(ink.left, px);
                ink.right = std::max(ink.right, px);
                ink.top = std::min(ink.top, py);
                ink.bottom = std::max(ink.bottom, py);
                const int coverage = v >> 11;  // the red channel, 0..31
                if (coverage >= 28) ink.solid.push_back({px, py, coverage});
            }
        return ink;
    }

    // How many of the ink's solid pixels, moved by (dx, dy), do not show in
    // the colour (palette index): covered by a later drawing or cut off by
    // the screen's edges. A pixel shows when each channel is within what
    // its missing coverage lets the background add, and one step more.
    int HiddenPixels(const Ink& ink, int dx, int dy, int colour, std::string* first = nullptr) const {
        const uint16_t expected = CSurface::FromColorRef(PaletteColor(colour));
        const int er = expected >> 11, eg = (expected >> 5) & 0x3F, eb = expected & 0x1F;
        int hidden = 0;
        for (const Ink::Dot& d : ink.solid) {
            const int px = d.x + dx, py = d.y + dy;
            if (g_primarySurface->InBounds(px, py)) {
                const uint16_t v = Pixel(px, py);
                const int slack = 31 - d.coverage + 1;
                if (std::abs((v >> 11) - er) <= slack && std::abs(((v >> 5) & 0x3F) - eg) <= 2 * slack &&
                    std::abs((v & 0x1F) - eb) <= slack)
                    continue;
            }
            if (hidden++ == 0 && first) *first = " (first at " + std::to_string(px) + "," + std::to_string(py) + ")";
        }
        return hidden;
    }

    // Whether every solid pixel of the text shows on the screen in its
    // colour (palette index).
    ::testing::AssertionResult TextShows(int x, int y, const CString& text, int font, unsigned alignment,
                                         int colour) const {
        const Ink ink = InkOf(x, y, text, font, alignment);
        if (ink.solid.empty()) return ::testing::AssertionFailure() << "\"" << text << "\" has no solid pixels";
        std::string first;
        const int hidden = HiddenPixels(ink, 0, 0, colour, &first);
        if (hidden == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << text << "\": " << hidden << " of " << ink.solid.size()
                                             << " solid pixels hidden" << first;
    }

    // The left-aligned x from xFrom to xTo at which the whole text shows on
    // the line y, or nothing.
    std::optional<int> FindOnLine(int y, const CString& text, int font, int colour, int xFrom, int xTo) const {
        const Ink ink = InkOf(0, y, text, font, TA_LEFT);
        if (ink.solid.empty()) return std::nullopt;
        for (int x = xFrom; x <= xTo; ++x)
            if (HiddenPixels(ink, x, 0, colour) == 0) return x;
        return std::nullopt;
    }

    // Whether the text's ink lies inside the rectangle (right and bottom
    // edges excluded).
    static ::testing::AssertionResult TextInside(int x, int y, const CString& text, int font, unsigned alignment,
                                                 int left, int top, int right, int bottom) {
        const Ink ink = InkOf(x, y, text, font, alignment);
        if (ink.left >= left && ink.top >= top && ink.right < right && ink.bottom < bottom)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "\"" << text << "\" inks " << ink.left << "," << ink.top << " - "
                                             << ink.right << "," << ink.bottom << ", outside " << left << "," << top
                                             << " - " << right << "," << bottom;
    }

    // Whether a button still looks as it does drawn alone: it is drawn again
    // over itself and nothing inside its focus frame may change.
    ::testing::AssertionResult ButtonShows(CButton& button) const {
        const int left = button.Left() + 3, top = button.Top() + 3;
        const int right = button.Right() - 4, bottom = button.Bottom() - 3;
        std::vector<uint16_t> before;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) before.push_back(Pixel(x, y));
        CSurface saved = *g_primarySurface;
        button.Draw();
        int changed = 0;
        size_t i = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) changed += Pixel(x, y) != before[i++];
        *g_primarySurface = saved;
        if (changed == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "button \"" << button.Caption() << "\": " << changed
                                             << " pixels drawn over";
    }

    static CButton* FindButton(const CButtonArray& buttons, int id) {
        for (int i = 0; i < buttons.GetSize(); ++i)
            if (buttons[i]->CommandId() == id) return buttons[i];
        return nullptr;
    }

    // The screen as the user sees it, without the pointer over it.
    void Look(const std::string& name) {
        HideMouse();
        Screenshot("legibility_" + name);
    }

    static void Rename(CPlayer* p, const char* first, const char* last) {
        ASSERT_NE(p, nullptr);
        std::memset(p->m_firstName, 0, sizeof p->m_firstName);
        std::memset(p->m_lastName, 0, sizeof p->m_lastName);
        std::memcpy(p->m_firstName, first, std::min(std::strlen(first), sizeof p->m_firstName));
        std::memcpy(p->m_lastName, last, std::min(std::strlen(last), sizeof p->m_lastName));
    }

    CBuiltLeague league{CBuiltLeague::SmallPlan()};
    std::unique_ptr<CTeam> team;
};
