/*
 * Draws a push button in its normal, pressed and focused looks and reports a press through
 * g_pressedCommand. The press methods show the pressed face, wait for the release, restore the
 * normal face and only then store the command id, so a screen loop sees the command after the
 * button is drawn up again.
 */
#include "ui/toolkit/Button.h"

#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"

namespace {
constexpr int kButtonColorKey = 1000;
}

CButton::CButton(int left, int top, int right, int bottom, int commandId, unsigned char style, const CString& caption)
    : m_left(left),
      m_top(top),
      m_right(right),
      m_bottom(bottom),
      m_commandId(commandId),
      m_width(right - left),
      m_height(bottom - top),
      m_caption(caption),
      m_style(style) {
    Draw();
}

void CButton::Draw() {
    const bool large = m_style != 0;
    BlitSurface(large ? g_bmpBuback1 : g_bmpBuback3, m_left, m_top, m_width - 1, m_height, kButtonColorKey);
    SelectFontIndex(large ? 2 : 1);
    g_colorIndex = 4;
    SetTextAlignment(6);
    SetTextColorIndex(100);
    // The x is the button's middle because the caption is drawn centred; the 15 or 10 pixels lift
    // it by about half a line of the chosen font.
    DrawShadowText(m_left + m_width / 2, m_top + m_height / 2 - (large ? 15 : 10), m_caption);
}

void CButton::DrawPressed() {
    const bool large = m_style != 0;
    BlitSurface(large ? g_bmpBuback2 : g_bmpBuback4, m_left, m_top, m_width - 1, m_height, kButtonColorKey);
    SelectFontIndex(large ? 2 : 1);
    SetTextAlignment(6);
    SetTextColorIndex(5);
    DrawShadowText(m_left + m_width / 2, m_top + m_height / 2 - (large ? 15 : 10), m_caption);
}

void CButton::ShowFocus() {
    m_focused = 1;
    g_colorIndex = 2;
    // The outer frame ends on the last column and row that Draw blits: a button from 100 to 300 is
    // blitted 199 wide, up to 298. HideFocus relies on this to paint the frame away.
    DrawFrame(m_left, m_top, m_right - 2, m_bottom - 1);
    DrawFrame(m_left + 1, m_top + 1, m_right - 3, m_bottom - 2);
}

void CButton::HideFocus() {
    m_focused = 0;
    Draw();
}

bool CButton::HitTest(int x, int y) const { return m_left <= x && x <= m_right && m_top <= y && y <= m_bottom; }

void CButton::PressByMouse() {
    // The pointer is hidden around each drawing and shown again while waiting for the release.
    HideMouse();
    DrawPressed();
    ShowMouse();
    WaitMouseRelease();
    HideMouse();
    Draw();
    ShowMouse();
    g_pressedCommand = m_commandId;
}

void CButton::PressByKey() {
    DrawPressed();
    ShowFocus();
    WaitKeyRelease();
    Draw();
    // Draw has just painted over the frame, so it is put back to keep the focus visible.
    ShowFocus();
    g_pressedCommand = m_commandId;
}
