/*
 * Turns a string into thick slanted strokes and answers how much of a pixel they cover.
 * MakeLetters builds a table of centre-line polylines in a unit box, with Bowl supplying the round
 * parts, and Letter looks shapes up in it. The TextShape constructor scales, slants and places
 * those lines as pixel segments once; Coverage then measures the distance from a pixel to the
 * nearest segment, so outlines of different widths can share one shape.
 */
#include "tools/pictures/Lettering.h"

#include <map>

namespace pictures {

namespace {

using Line = std::vector<std::pair<float, float>>;

// A half-ellipse bowl on the right, from (x0, top) round to (x0, bottom).
Line Bowl(float x0, float top, float bottom, float reach) {
    // Thirteen points from -90 to +90 degrees; y points down, so the first lands on (x0, top), the
    // seventh reaches x0 + reach at mid-height and the last lands on (x0, bottom).
    Line l;
    float cy = (top + bottom) * 0.5f, ry = (bottom - top) * 0.5f;
    for (int i = 0; i <= 12; ++i) {
        float a = -1.5707963f + 3.1415926f * i / 12.0f;
        l.push_back({x0 + reach * std::cos(a), cy + ry * std::sin(a)});
    }
    return l;
}

std::map<char, LetterShape> MakeLetters() {
    std::map<char, LetterShape> m;
    m['T'] = {{{{0, 0}, {1, 0}}, {{0.5f, 0}, {0.5f, 1}}}, 1.0f};
    m['E'] = {{{{0.9f, 0}, {0, 0}, {0, 1}, {0.9f, 1}}, {{0, 0.5f}, {0.7f, 0.5f}}}, 0.9f};
    m['L'] = {{{{0, 0}, {0, 1}, {0.85f, 1}}}, 0.85f};
    m['A'] = {{{{0, 1}, {0.5f, 0}, {1, 1}}, {{0.24f, 0.64f}, {0.76f, 0.64f}}}, 1.05f};
    m['N'] = {{{{0, 1}, {0, 0}, {0.9f, 1}, {0.9f, 0}}}, 1.0f};
    {
        LetterShape r;
        Line top = {{0, 1}, {0, 0}, {0.5f, 0}};
        Line bowl = Bowl(0.5f, 0, 0.52f, 0.42f);
        top.insert(top.end(), bowl.begin(), bowl.end());
        top.push_back({0, 0.52f});
        r.strokes = {top, {{0.42f, 0.52f}, {0.95f, 1}}};
        r.advance = 1.0f;
        m['R'] = r;
    }
    {
        LetterShape b;
        Line upper = {{0, 0}, {0.45f, 0}};
        Line ub = Bowl(0.45f, 0, 0.5f, 0.4f);
        upper.insert(upper.end(), ub.begin(), ub.end());
        upper.push_back({0, 0.5f});
        Line lower = {{0, 0.5f}, {0.5f, 0.5f}};
        Line lb = Bowl(0.5f, 0.5f, 1.0f, 0.45f);
        lower.insert(lower.end(), lb.begin(), lb.end());
        lower.push_back({0, 1});
        b.strokes = {{{0, 0}, {0, 1}}, upper, lower};
        b.advance = 0.98f;
        m['B'] = b;
    }
    m['S'] = {{{{0.92f, 0.14f}, {0.72f, 0.0f}, {0.3f, 0.0f}, {0.06f, 0.14f}, {0.06f, 0.34f}, {0.26f, 0.47f}, {0.7f, 0.53f},
                {0.94f, 0.66f}, {0.94f, 0.86f}, {0.7f, 1.0f}, {0.26f, 1.0f}, {0.04f, 0.87f}}},
              1.0f};
    m[' '] = {{}, 0.5f};
    return m;
}

}  // namespace

const LetterShape& Letter(char c) {
    // Built on the first call and kept until the program ends, so returned references stay valid.
    // A character without an entry gets the space: no strokes, advance 0.5.
    static const std::map<char, LetterShape> letters = MakeLetters();
    auto it = letters.find(c);
    return it != letters.end() ? it->second : letters.at(' ');
}

TextShape::TextShape(const std::string& text, float left, float baseline, float height, float slant, float stroke)
    : m_stroke(stroke) {
    // Letters are drawn a little narrower than tall, with the stroke's own
    // width between them.
    const float scaleX = height * 0.62f;
    float x = left + stroke * 0.5f;
    // Centre lines are inset by half a stroke so the ink fits the asked height: height 100 with
    // stroke 20 puts them from 90 to 10 above the baseline, and the ink from 100 to 0.
    const float top = baseline - height + stroke * 0.5f, inner = height - stroke;
    for (char ch : text) {
        const LetterShape& l = Letter(ch);
        for (const auto& line : l.strokes)
            for (size_t i = 1; i < line.size(); ++i) {
                auto p = [&](std::pair<float, float> q) {
                    float yy = top + q.second * inner;
                    // The shift is zero on the baseline and grows upward, so a positive slant
                    // leans the tops to the right.
                    return std::pair<float, float>{x + q.first * scaleX + (baseline - yy) * slant, yy};
                };
                auto a = p(line[i - 1]), b = p(line[i]);
                m_segments.push_back({a.first, a.second, b.first, b.second});
            }
        x += l.advance * scaleX + stroke * 1.15f;
    }
    m_width = x - left;
    m_left = left - stroke * 2;
    m_right = x + height * slant + stroke * 2;
    m_top = baseline - height - stroke * 2;
    m_bottom = baseline + stroke * 2;
}

float TextShape::Coverage(float px, float py, float extra) const {
    if (px < m_left - extra || px > m_right + extra || py < m_top - extra || py > m_bottom + extra) return 0;
    float best = 1e9f;
    for (const Seg& s : m_segments) best = std::min(best, SegmentDistance(px, py, s.ax, s.ay, s.bx, s.by));
    // The edge is a ramp one pixel wide: with stroke 20 and extra 3, a distance of 12.5 gives 1,
    // 13 gives 0.5 and 13.5 gives 0. Without segments best stays huge and the result is 0.
    return Clamp01(m_stroke * 0.5f + extra - best + 0.5f);
}

}  // namespace pictures
