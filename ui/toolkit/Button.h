#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

// The command id that ends every screen loop: Esc produces it, and each
// screen's leaving button carries it.
constexpr int ID_BACK = 99999;

// The command of the current loop pass; 0 means none. Shared by every loop,
// so a screen that ran another screen's loop clears it before its own test.
extern int g_pressedCommand;

// A push button that carries a command id. Style non-zero: the large button;
// 0: the small one.
class CButton : public CObject {
public:
    // Stores the fields and draws the button at once on the current target.
    CButton(int left, int top, int right, int bottom, int commandId, unsigned char style, const CString& caption);
    ~CButton() override = default;

    void Draw();
    void DrawPressed();
    void ShowFocus();
    void HideFocus();
    // Edges included.
    bool HitTest(int x, int y) const;
    void PressByMouse();
    void PressByKey();

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Right() const { return m_right; }
    int Bottom() const { return m_bottom; }
    int CommandId() const { return m_commandId; }
    const CString& Caption() const { return m_caption; }
    bool IsFocused() const { return m_focused != 0; }
    unsigned char Style() const { return m_style; }

private:
    int m_left;
    int m_top;
    int m_right;
    int m_bottom;
    int m_commandId;
    int m_width;
    int m_height;
    CString m_caption;
    unsigned char m_focused = 0;
    unsigned char m_style;
};

class CButtonArray : public CTypedObjectArray<CButton> {};
