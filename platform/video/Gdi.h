#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/video/Surface.h"
#include "platform/video/WinTypes.h"

// Our stand-in for the GDI objects the system draws with: solid pens and
// brushes, and TrueType fonts rendered with FreeType at exact pixel heights.

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
};

// A solid pen one pixel wide, or the null pen that draws nothing.
class CPen : public CGdiObject {
public:
    explicit CPen(COLORREF color, bool null = false) : m_color(color), m_null(null) {}
    COLORREF Color() const { return m_color; }
    bool IsNull() const { return m_null; }

private:
    COLORREF m_color;
    bool m_null;
};

// A solid brush, or the null brush that fills nothing.
class CBrush : public CGdiObject {
public:
    explicit CBrush(COLORREF color, bool null = false) : m_color(color), m_null(null) {}
    COLORREF Color() const { return m_color; }
    bool IsNull() const { return m_null; }

private:
    COLORREF m_color;
    bool m_null;
};

// Font weights and the pitch-and-family bits the font mapper looks at.
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int DEFAULT_PITCH = 0;
constexpr int FIXED_PITCH = 1;
constexpr int VARIABLE_PITCH = 2;
constexpr int FF_DONTCARE = 0x00;
constexpr int FF_ROMAN = 0x10;
constexpr int FF_SWISS = 0x20;
constexpr int FF_MODERN = 0x30;
constexpr int FF_SCRIPT = 0x40;
constexpr int FF_DECORATIVE = 0x50;
constexpr int ANSI_CHARSET = 0;
constexpr int OUT_CHARACTER_PRECIS = 2;
constexpr int CLIP_DEFAULT_PRECIS = 0;
constexpr int DEFAULT_QUALITY = 0;

// The cell height (ascent + descent) in pixels that a font asked for with
// height 0 gets. 16 pixels gives Times a 14-pixel em, which reads well in the
// text pages' 15-pixel rows (the cell's internal leading is empty), and
// Courier an 8-pixel advance, so a report line of 85 columns fits the page.
constexpr int kDefaultFontCellHeight = 16;

class CFontFile;

// A font: one face at one pixel size, weight and slant. Text is Windows-1252
// bytes; each byte is turned into its Unicode character only to find the glyph.
class CFont : public CGdiObject {
public:
    ~CFont() override;
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    int Height() const { return m_ascent + m_descent; }  // the cell height
    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    bool IsBold() const { return m_bold; }
    bool IsItalic() const { return m_italic; }
    const std::string& FamilyName() const;

    // Width in pixels of the text as TextOut advances over it (no kerning).
    int TextWidth(const char* text, int length) const;
    // Draws the text with its baseline's left end at (x, baseline), blending
    // the glyphs' coverage into the surface; nothing else is touched.
    void DrawText(CSurface& surface, int x, int baseline, const char* text, int length, COLORREF color) const;

private:
    friend CFont* CreateFontA(int, int, int, int, int, unsigned, unsigned, unsigned, unsigned, unsigned, unsigned,
                              unsigned, unsigned, const char*);
    struct Impl;
    CFont(std::unique_ptr<Impl> impl, int ascent, int descent, bool bold, bool italic);
    std::unique_ptr<Impl> m_impl;
    int m_ascent;
    int m_descent;
    bool m_bold;
    bool m_italic;
};

// Registers a TrueType file with the font mapper (the path goes through the
// path resolver). Its family name and the names of the faces it is metrically
// compatible with ("Liberation Serif" answers for "Times New Roman") become
// known to CreateFontA. False when the file cannot be read as a font.
bool AddFontResourceA(const char* path);
// Forgets a registered file; fonts already created from it keep working.
bool RemoveFontResourceA(const char* path);
// Forgets every registered file (for tests and shut-down).
void RemoveAllFontResources();

// Creates a font the way the system asks for one. height > 0 is the cell
// height in pixels, height < 0 the em height, 0 the default
// (kDefaultFontCellHeight). The face is found by name among the registered
// files; when no name matches, by the family bits (roman: serif, swiss: sans,
// modern: monospaced), else the first registered file. Weights of 600 and
// more are drawn bold (emboldened when the file has no bold face), italic is
// slanted. Null when no font file is registered at all.
CFont* CreateFontA(int height, int width, int escapement, int orientation, int weight, unsigned italic,
                   unsigned underline, unsigned strikeOut, unsigned charSet, unsigned outPrecision,
                   unsigned clipPrecision, unsigned quality, unsigned pitchAndFamily, const char* face);

// The Unicode character of a Windows-1252 byte (undefined bytes give U+FFFD).
char32_t Cp1252ToUnicode(unsigned char byte);
