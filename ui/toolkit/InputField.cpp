#include "ui/toolkit/InputField.h"

#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

CInputField::CInputField(int x, int y) : m_x(x), m_y(y) {
    SetTextColorIndex(0);
    g_colorIndex = 100;
}

void CInputField::Draw() {
    FillRectangle(m_x, m_y, m_x + 225, m_y + 20);
    const CString shown = m_masked ? CString('*', m_text.GetLength()) : m_text;
    DrawTextAt(m_x + 5, m_y + 2, shown + "_");
}

CString CInputField::Run() {
    CWaitingScreen waiting("CInputField");
    m_escaped = false;
    do {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) || msg.message != WM_KEYDOWN) continue;
        switch (msg.wParam) {
        case VK_BACK: Backspace(); break;
        case VK_RETURN: return m_text;
        case VK_ESCAPE: m_escaped = true; return CString();
        default: break;
        }
        TranslateMessage(&msg);
        if (msg.wParam != VK_BACK) {
            // The key's character is the next message: put at the front by
            // the translation, or arriving after the key on its own. Anything
            // else there (the capital behind a Shift, say) is a key of its
            // own and stays for the next pass.
            MSG next;
            if (PeekMessageA(&next, nullptr, 0, 0, PM_NOREMOVE) && next.message == WM_CHAR) {
                PeekMessageA(&next, nullptr, 0, 0, PM_REMOVE);
                AppendChar(static_cast<char>(next.wParam));
            }
        }
    } while (g_pressedCommand != ID_BACK);
    m_escaped = true;
    return CString();
}

void CInputField::AppendChar(char ch) {
    m_text += ch;
    Draw();
}

void CInputField::Backspace() {
    if (m_text.IsEmpty()) return;
    m_text = m_text.Left(m_text.GetLength() - 1);
    Draw();
}
