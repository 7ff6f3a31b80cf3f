#pragma once

#include <cstdint>

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/TextPage.h"
#include "ui/toolkit/Button.h"

// The box score or the game log of one game, a page at a time, with the
// switch between the two files and the HTML export.
class CBoxScoreViewer : public CObject {
public:
    CBoxScoreViewer(int gameNumber, bool showBoxScore, const CString& caption);
    ~CBoxScoreViewer() override;
    CBoxScoreViewer(const CBoxScoreViewer&) = delete;
    CBoxScoreViewer& operator=(const CBoxScoreViewer&) = delete;
    void Draw();
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    // The path of the shown file of this game.
    CString FilePath() const;
    void LoadShownFile();

    CButtonArray m_buttons;
    int32_t m_focus = 0;
    CString m_caption;
    uint8_t m_showBoxScore;
    int32_t m_gameNumber;
    CTextPage* m_textPage;
};

// The box score writer's way in: box score n in the viewer.
void RunBoxScoreViewer(int gameNumber);
