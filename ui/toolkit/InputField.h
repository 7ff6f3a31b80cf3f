#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"

// The one-line text field of the input box: the text typed so far with an
// underscore as its caret, on a white bar 225 pixels wide.
class CInputField : public CObject {
public:
    // Empty text; black text on a white fill from here on.
    CInputField(int x, int y);
    ~CInputField() override = default;

    void Draw();
    // The text on Enter; an empty text on Esc.
    CString Run();
    // Show one "*" a character instead of the text (passwords).
    void SetMasked(bool masked) { m_masked = masked; }
    // True when the last Run ended with Esc rather than Enter.
    bool Escaped() const { return m_escaped; }
    void AppendChar(char ch);
    void Backspace();

    const CString& Text() const { return m_text; }

private:
    int m_x;
    int m_y;
    CString m_text;
    bool m_masked = false;
    bool m_escaped = false;
};
