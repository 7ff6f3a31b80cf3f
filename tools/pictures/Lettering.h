#pragma once

// Bold athletic lettering for the logo, drawn from strokes (no font files
// are needed at build time).

#include <string>
#include <vector>

#include "tools/pictures/Paint.h"

namespace pictures {

struct LetterShape {
    std::vector<std::vector<std::pair<float, float>>> strokes;  // polylines in a unit box, y down
    float advance;
};

// Shape of an upper-case letter; unknown letters are blank.
const LetterShape& Letter(char c);

// Coverage 0..1 of the text at pixel (px, py): letters of the given height
// standing on baseline, starting at left, slanted by slant (x per y), with
// strokes of the given width grown by extra pixels (for outlines).
class TextShape {
public:
    TextShape(const std::string& text, float left, float baseline, float height, float slant, float stroke);
    float Coverage(float px, float py, float extra) const;
    float Width() const { return m_width; }

private:
    struct Seg {
        float ax, ay, bx, by;
    };
    std::vector<Seg> m_segments;
    float m_stroke;
    float m_width;
    float m_top, m_bottom, m_left, m_right;
};

}  // namespace pictures
