/*
 * Turns registered font files into fonts of a chosen pixel height and draws their text onto 16-bit
 * surfaces. AddFontResourceA loads a file and records its family and style; CreateFontA picks the
 * nearest match, opens its own FreeType face on the shared bytes and sets the size. Each glyph is
 * rendered on first use and kept in the font, so measuring and drawing rely on the same advances.
 * Drawing mixes glyph coverage into the pixels through tables kept per colour. A file must be
 * registered before a font can be made from it.
 */
#include "platform/video/Gdi.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/files/File.h"
#include "platform/files/Path.h"

namespace {

// Started on first use. A failed start is remembered as null and not tried again, so callers test
// for null.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) made = nullptr;
        return made;
    }();
    return library;
}

// What we know of one registered font file.
struct FontFileData {
    std::string path;                   // as registered
    std::string family;                 // the family name in the file
    std::vector<std::string> aliases;   // the faces it stands in for
    int genericFamily = FF_DONTCARE;    // FF_ROMAN, FF_SWISS or FF_MODERN
    bool bold = false;                  // the file's own style
    bool italic = false;
    // Shared with each font made from the file. FreeType reads a memory face straight from this
    // buffer, so it has to outlive the face.
    std::shared_ptr<std::vector<unsigned char>> bytes;
};

std::vector<FontFileData>& Registered() {
    static std::vector<FontFileData> files;
    return files;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Metric-compatible families: the faces the screens were laid out for, and
// the generic family each belongs to.
struct FamilyAlias {
    const char* family;
    const char* alias;
    int generic;
};
constexpr FamilyAlias kFamilyAliases[] = {
    {"Liberation Serif", "Times New Roman", FF_ROMAN},
    {"Liberation Sans", "Arial", FF_SWISS},
    {"Liberation Mono", "Courier New", FF_MODERN},
};

std::shared_ptr<std::vector<unsigned char>> ReadWholeFile(const char* path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return nullptr;
    const long long length = file.GetLength();
    // Empty files and those above 64 MiB are refused; the limit also keeps the length within the
    // unsigned count that Read takes.
    if (length <= 0 || length > (64LL << 20)) return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>(static_cast<size_t>(length));
    if (file.Read(bytes->data(), static_cast<unsigned>(length)) != static_cast<unsigned>(length)) return nullptr;
    return bytes;
}

constexpr char32_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    // Only 0x80 to 0x9F need the table, 0x85 reading entry 5. Elsewhere the byte is already the
    // Unicode value, so 0xE9 gives U+00E9.
    if (byte >= 0x80 && byte < 0xA0) return kCp1252High[byte - 0x80];
    return byte;
}

bool AddFontResourceA(const char* path) {
    if (!path || !Library()) return false;
    auto bytes = ReadWholeFile(path);
    if (!bytes) return false;
    FT_Face face = nullptr;
    // This face only proves that the file is a font and supplies its names and style; it is closed
    // again below.
    if (FT_New_Memory_Face(Library(), bytes->data(), static_cast<FT_Long>(bytes->size()), 0, &face) != 0) return false;
    FontFileData data;
    data.path = path;
    data.family = face->family_name ? face->family_name : "";
    data.bytes = bytes;
    // A first guess from the fixed-width flag, replaced below when the family is a known one.
    data.genericFamily = FT_IS_FIXED_WIDTH(face) ? FF_MODERN : FF_DONTCARE;
    data.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    data.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    for (const FamilyAlias& a : kFamilyAliases) {
        if (SameNoCase(data.family, a.family) || SameNoCase(data.family, a.alias)) {
            // Both names are recorded, so a file of either family answers to both.
            data.aliases.push_back(a.alias);
            data.aliases.push_back(a.family);
            data.genericFamily = a.generic;
        }
    }
    FT_Done_Face(face);
    Registered().push_back(std::move(data));
    return true;
}

bool RemoveFontResourceA(const char* path) {
    auto& files = Registered();
    for (auto it = files.begin(); it != files.end(); ++it) {
        // The path must match the registered text exactly, and only the first match goes: a file
        // registered twice has to be removed twice.
        if (path && it->path == path) {
            files.erase(it);
            return true;
        }
    }
    return false;
}

void RemoveAllFontResources() { Registered().clear(); }

// ---------------------------------------------------------------------------

namespace {

struct Glyph {
    bool ready = false;
    int advance = 0;   // pixels
    int left = 0;      // bitmap offset from the pen position
    int top = 0;       // bitmap top above the baseline
    int width = 0;
    int rows = 0;
    std::vector<unsigned char> coverage;
};

// A colour laid over each channel value of a pixel at each coverage 0..255:
// the channel of the blended pixel as it is stored (5, 6 and 5 bits). Text
// is drawn in a few colours over and over, so each colour's table is worked
// out once and kept.
struct BlendTable {
    COLORREF color = 0;
    uint8_t red[256][32];
    uint8_t green[256][64];
    uint8_t blue[256][32];
};

// Adding 127 before dividing rounds a rising channel to the nearest value: under 0, over 200,
// coverage 64 gives 12927 / 255 = 50. Coverage 0 leaves the channel as it was.
uint8_t BlendChannel(int under, int over, int coverage) { return static_cast<uint8_t>(under + ((over - under) * coverage + 127) / 255); }

// The reference stays good until later calls on the same thread push the table out, so use it at
// once and don't store it.
const BlendTable& BlendFor(COLORREF color) {
    thread_local std::vector<std::unique_ptr<BlendTable>> tables;  // the latest used first
    for (size_t i = 0; i < tables.size(); ++i) {
        if (tables[i]->color != color) continue;
        // Moves entry i to the front and shifts the earlier ones back: A B C becomes C A B. Only
        // pointers move, the tables stay in place.
        std::rotate(tables.begin(), tables.begin() + static_cast<long>(i), tables.begin() + static_cast<long>(i) + 1);
        return *tables.front();
    }
    auto table = std::make_unique<BlendTable>();
    table->color = color;
    const int cr = ColorRefRed(color);
    const int cg = ColorRefGreen(color);
    const int cb = ColorRefBlue(color);
    for (int a = 0; a < 256; ++a) {
        for (int v = 0; v < 32; ++v) {
            // The mix is worked out on the wider channel values and only then cut to the five
            // stored bits, which loses less than mixing the stored levels.
            table->red[a][v] = BlendChannel(CSurface::Red(static_cast<uint16_t>(v << 11)), cr, a) >> 3;
            table->blue[a][v] = BlendChannel(CSurface::Blue(static_cast<uint16_t>(v)), cb, a) >> 3;
        }
        for (int v = 0; v < 64; ++v) table->green[a][v] = BlendChannel(CSurface::Green(static_cast<uint16_t>(v << 5)), cg, a) >> 2;
    }
    constexpr size_t kKept = 8;
    // The last table is the one unused for longest; dropping it before the insert keeps the list
    // at eight or fewer.
    if (tables.size() >= kKept) tables.pop_back();
    tables.insert(tables.begin(), std::move(table));
    return *tables.front();
}

}  // namespace

struct CFont::Impl {
    // Keeps the file's data alive after the file is unregistered. The destructor closes the face
    // before this member is let go.
    std::shared_ptr<std::vector<unsigned char>> bytes;
    std::string family;
    FT_Face face = nullptr;
    bool embolden = false;
    bool slant = false;
    FT_Pos emboldenStrength = 0;  // 26.6
    // One slot for each byte value, filled by const methods, hence mutable. Measuring text
    // therefore writes to the font, so two threads must not use one font at once.
    mutable std::array<Glyph, 256> glyphs;

    ~Impl() {
        if (face) FT_Done_Face(face);
    }

    const Glyph& GlyphOf(unsigned char byte) const {
        Glyph& g = glyphs[byte];
        if (g.ready) return g;
        // Set before the work starts, so a glyph that fails to load is not tried again; it stays
        // empty with advance 0.
        g.ready = true;
        const FT_UInt index = FT_Get_Char_Index(face, Cp1252ToUnicode(byte));
        // Embedded bitmaps are turned off because the slant and the bold below work on outlines
        // only.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL) != 0) return g;
        FT_GlyphSlot slot = face->glyph;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // Each point moves right by about 0.21 of its height: one 10 pixels up moves about 2
            // pixels, and the baseline stays put.
            if (slant) {
                // The slant of a synthesised italic: about 12 degrees.
                FT_Matrix shear = {0x10000L, 0x0366AL, 0, 0x10000L};
                FT_Outline_Transform(&slot->outline, &shear);
            }
            // Thickens sideways only, so the glyph grows no taller and still fits the cell.
            if (embolden) FT_Outline_EmboldenXY(&slot->outline, emboldenStrength, 0);
        }
        // Advances come in 64ths of a pixel, and adding 32 rounds to the nearest whole one: 590
        // becomes 622 >> 6 = 9.
        int advance = static_cast<int>((slot->advance.x + 32) >> 6);
        if (embolden) advance += static_cast<int>((emboldenStrength + 32) >> 6);
        // Stored before rendering, so a glyph that cannot be rendered still takes up its width.
        g.advance = advance;
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = static_cast<int>(bm.width);
        g.rows = static_cast<int>(bm.rows);
        g.coverage.resize(static_cast<size_t>(g.width) * g.rows);
        for (int r = 0; r < g.rows; ++r) {
            // FreeType's rows may be padded to the pitch. They are copied tightly packed, as
            // DrawText expects, and must be copied because the next glyph loaded reuses the slot.
            const unsigned char* line = bm.buffer + static_cast<long>(r) * bm.pitch;
            std::memcpy(g.coverage.data() + static_cast<size_t>(r) * g.width, line, static_cast<size_t>(g.width));
        }
        return g;
    }
};

CFont::CFont(std::unique_ptr<Impl> impl, int ascent, int descent, bool bold, bool italic)
    : m_impl(std::move(impl)), m_ascent(ascent), m_descent(descent), m_bold(bold), m_italic(italic) {}

CFont::~CFont() = default;

const std::string& CFont::FamilyName() const { return m_impl->family; }

// Adds up the same whole-pixel advances that move the pen in DrawText, so the two agree. A length
// of 0 gives 0.
int CFont::TextWidth(const char* text, int length) const {
    int width = 0;
    for (int i = 0; i < length; ++i) width += m_impl->GlyphOf(static_cast<unsigned char>(text[i])).advance;
    return width;
}

void CFont::DrawText(CSurface& surface, int x, int baseline, const char* text, int length, COLORREF color) const {
    const BlendTable& blend = BlendFor(color);
    const uint16_t solid = CSurface::FromColorRef(color);
    const int width = surface.Width();
    const int height = surface.Height();
    uint16_t* pixels = surface.Pixels();
    int pen = x;
    for (int i = 0; i < length; ++i) {
        const Glyph& g = m_impl->GlyphOf(static_cast<unsigned char>(text[i]));
        const int gx = pen + g.left;
        const int gy = baseline - g.top;
        pen += g.advance;
        // The part of the glyph's box that lies on the surface.
        const int r0 = std::max(0, -gy);
        // For a glyph 12 rows high at gy = -3, r0 is 3 and the top three rows are skipped. A glyph
        // wholly off the surface gets an empty range, yet the pen has already moved past it.
        const int r1 = std::min(g.rows, height - gy);
        const int c0 = std::max(0, -gx);
        const int c1 = std::min(g.width, width - gx);
        for (int r = r0; r < r1; ++r) {
            const unsigned char* cov = g.coverage.data() + static_cast<size_t>(r) * g.width;
            // Relies on the surface's rows lying one after another, exactly width pixels each.
            uint16_t* row = pixels + static_cast<size_t>(gy + r) * width;
            for (int c = c0; c < c1; ++c) {
                const int a = cov[c];
                if (a == 0) continue;
                uint16_t& pixel = row[gx + c];
                // Full coverage takes the colour as the surface stores it, with no table lookup.
                if (a == 255) {
                    pixel = solid;
                    continue;
                }
                const uint16_t under = pixel;
                // Splits the old pixel into its 5, 6 and 5 bits, replaces each through the table
                // row for this coverage, and packs them again.
                pixel = static_cast<uint16_t>(blend.red[a][under >> 11] << 11 | blend.green[a][(under >> 5) & 0x3F] << 5 |
                                              blend.blue[a][under & 0x1F]);
            }
        }
    }
}

namespace {

// The file of the family asked for (by name, else by generic family) whose
// own style is nearest the weight and slant asked for: a family's bold file
// draws bold with the advances the screens were laid out for, where a
// synthesised bold widens every character.
const FontFileData* FindFontFile(const char* face, unsigned pitchAndFamily, bool bold, bool italic) {
    const auto& files = Registered();
    if (files.empty()) return nullptr;
    auto best = [&](auto&& inFamily) -> const FontFileData* {
        const FontFileData* found = nullptr;
        // Below the lowest score, so a family's file is taken even when neither weight nor slant
        // fits.
        int foundScore = -1;
        for (const auto& f : files) {
            if (!inFamily(f)) continue;
            // Weight counts more than slant: for bold italic, an upright bold file scores 2 and
            // beats a regular italic with 1. On a tie the file registered first wins.
            const int score = (f.bold == bold ? 2 : 0) + (f.italic == italic ? 1 : 0);
            if (score > foundScore) {
                // Points into the registry, so it holds only until a file is added or removed.
                found = &f;
                foundScore = score;
            }
        }
        return found;
    };
    const std::string wanted = face ? face : "";
    if (!wanted.empty()) {
        const FontFileData* named = best([&](const FontFileData& f) {
            if (SameNoCase(f.family, wanted)) return true;
            for (const auto& a : f.aliases)
                if (SameNoCase(a, wanted)) return true;
            return false;
        });
        if (named) return named;
    }
    // The high four bits carry the family and the low two the pitch: 0x22 is variable pitch with
    // FF_SWISS. Fixed pitch without a family counts as FF_MODERN.
    int generic = static_cast<int>(pitchAndFamily & 0xF0);
    if ((pitchAndFamily & 0x3) == FIXED_PITCH && generic == FF_DONTCARE) generic = FF_MODERN;
    if (generic == FF_DONTCARE || generic == FF_DECORATIVE || generic == FF_SCRIPT) generic = FF_ROMAN;
    if (const FontFileData* f = best([&](const FontFileData& f) { return f.genericFamily == generic; })) return f;
    // Nothing fits by name or family, so the first file serves whatever its style; CreateFontA
    // makes up for a missing bold or italic.
    return &files.front();
}

}  // namespace

// Works in order: choose the file, open a face, turn the height into an em size, then fix the cell
// and the synthetic styles. The caller owns the font. The parameters with commented-out names have
// no effect.
CFont* CreateFontA(int height, int /*width*/, int /*escapement*/, int /*orientation*/, int weight, unsigned italic,
                   unsigned /*underline*/, unsigned /*strikeOut*/, unsigned /*charSet*/, unsigned /*outPrecision*/,
                   unsigned /*clipPrecision*/, unsigned /*quality*/, unsigned pitchAndFamily, const char* face) {
    const bool bold = weight >= FW_SEMIBOLD;
    const FontFileData* file = FindFontFile(face, pitchAndFamily, bold, italic != 0);
    if (!file || !Library()) return nullptr;
    auto impl = std::make_unique<CFont::Impl>();
    impl->bytes = file->bytes;
    impl->family = file->family;
    if (FT_New_Memory_Face(Library(), impl->bytes->data(), static_cast<FT_Long>(impl->bytes->size()), 0,
                           &impl->face) != 0) {
        // Null tells the destructor that there is no face to close. Later early returns rely on
        // that destructor to close the open one.
        impl->face = nullptr;
        return nullptr;
    }
    FT_Face ft = impl->face;
    // GlyphOf looks characters up by Unicode value, so the face needs its Unicode map selected.
    FT_Select_Charmap(ft, FT_ENCODING_UNICODE);
    // The cell of a TrueType face is its Windows ascent plus descent.
    double unitsAscent = ft->ascender;
    double unitsDescent = -ft->descender;
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
        os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        unitsAscent = os2->usWinAscent;
        unitsDescent = os2->usWinDescent;
    }
    const double unitsPerEm = ft->units_per_EM > 0 ? ft->units_per_EM : 2048;
    const double cellUnits = std::max(1.0, unitsAscent + unitsDescent);
    double emPixels;
    if (height > 0) {
        // A cell covers more than the em, so the em comes out smaller: with 2000 units per em,
        // ascent 1800, descent 500 and height 20, it is 20 * 2000 / 2300, about 17.4 pixels.
        emPixels = height * unitsPerEm / cellUnits;
    } else if (height < 0) {
        emPixels = -static_cast<double>(height);
    } else {
        emPixels = kDefaultFontCellHeight * unitsPerEm / cellUnits;
    }
    // For a positive height the cell below still gets the full height asked for, even where this
    // limit stops the glyphs growing.
    emPixels = std::clamp(emPixels, 1.0, 400.0);
    // At 72 dots per inch a point equals a pixel, so the size passes straight through in 64ths.
    // Width 0 means the same as the height.
    if (FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(std::lround(emPixels * 64.0)), 72, 72) != 0) return nullptr;
    int ascent = static_cast<int>(std::lround(unitsAscent * emPixels / unitsPerEm));
    int descent = static_cast<int>(std::lround(unitsDescent * emPixels / unitsPerEm));
    // Rounding both parts could miss by one: 12.5 and 3.5 would give 13 + 4 = 17 for a height of
    // 16, so the descent takes what is left, 3.
    if (height > 0) descent = std::max(0, height - ascent);  // the cell is exactly what was asked for
    if (height == 0) descent = std::max(0, kDefaultFontCellHeight - ascent);
    // Only styles the file lacks are synthesised, so a real bold is not thickened twice.
    impl->embolden = bold && !(ft->style_flags & FT_STYLE_FLAG_BOLD);
    impl->slant = italic != 0 && !(ft->style_flags & FT_STYLE_FLAG_ITALIC);
    // A synthesised bold widens each stem by about a 20th of the em, at
    // least one pixel, as the screen's own bold faces do.
    impl->emboldenStrength = std::max<FT_Pos>(64, static_cast<FT_Pos>(std::lround(emPixels * 64.0 / 20.0)));
    // The font reports the weight and slant asked for, whether they are the file's own or
    // synthesised.
    return new CFont(std::move(impl), ascent, descent, bold, italic != 0);
}
