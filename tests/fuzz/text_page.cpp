// A styled report text file, as the text page widget reads it; its rows as
// the page draws them.
#include "tests/fuzz/FuzzSupport.h"
#include "ui/TextPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();
    WriteFuzzFile("F.LG/page.txt", data, size);
    CTextPage page(30, 20, 55);
    page.ReadFile("F.LG/page.txt");
    for (int k = 0; k < page.LineCount(); ++k) {
        int font = 0;
        CTextPage::RowText(*page.m_lines[k], &font);
    }
    return 0;
}
