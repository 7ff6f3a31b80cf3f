#include "tools/pictures/Interface.h"

#include "tools/pictures/Field.h"
#include "tools/pictures/Lettering.h"

namespace pictures {

namespace {

// The house colours: deep navy with gold trim.
const Rgb kNavyTop = C255(66, 92, 156);
const Rgb kNavyMid = C255(32, 48, 100);
const Rgb kNavyLow = C255(16, 24, 58);
const Rgb kGold = C255(226, 184, 74);
const Rgb kGoldDark = C255(150, 108, 34);

void Gloss(Image& img, int y0, int y1, float strength) {
    // The upper half catches the light, fading to nothing at its bottom.
    for (int y = y0; y < y1; ++y) {
        float k = strength * (1.0f - static_cast<float>(y - y0) / std::max(1, y1 - y0));
        for (int x = 0; x < img.Width(); ++x) img.Blend(x, y, Grey(1.0f), k);
    }
}

void EndShade(Image& img, float amount) {
    // Darken toward the left and right ends of a long bar.
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            float t = std::fabs((x + 0.5f) / img.Width() * 2 - 1);
            img.At(x, y) = img.At(x, y) * (1.0f - amount * t * t * t);
        }
}

FieldStyle DiagramStyle(uint32_t seed, float centre) {
    FieldStyle s = MakeFieldStyle(seed);
    // The diagrams squeeze the outfield so the fence fits on the picture.
    const float scale[7] = {0.8f, 0.88f, 0.95f, 1.0f, 0.95f, 0.88f, 0.8f};
    for (int i = 0; i < 7; ++i) s.fence[i] = centre * scale[i];
    s.foulWidth = 34;
    s.backstop = 50;
    s.track = 9;
    s.skin = 80;
    s.pattern = 0;
    s.stripe = 12;
    s.grassA = C255(64, 140, 60);
    s.grassB = C255(50, 118, 50);
    s.dirt = C255(176, 124, 82);
    s.track_colour = C255(160, 112, 76);
    return s;
}

void Frame(Image& img) {
    Outline(img, 0, 0, img.Width(), img.Height(), C255(14, 18, 34), 1.0f);
    Bevel(img, 1, 1, img.Width() - 1, img.Height() - 1, 3, 0.35f, true);
}

}  // namespace

void PaintTextBar(Image& img) {
    const int w = img.Width(), h = img.Height();
    FillVertical(img, 0, 0, w, h, {{0, C255(74, 98, 160)}, {0.45f, kNavyMid}, {1, C255(14, 20, 50)}});
    Grain(img, 0, 0, w, h, 0.03f, 11, 0.2f, 1.0f);
    EndShade(img, 0.35f);
    for (int x = 0; x < w; ++x) {
        img.Blend(x, 0, Grey(1.0f), 0.3f);
        img.Blend(x, h - 1, kGold, 0.55f);
    }
    for (int y = 0; y < h; ++y) {
        img.Blend(0, y, kGold, 0.5f);
        img.Blend(w - 1, y, C255(10, 14, 30), 0.6f);
    }
}

void PaintTextPanel(Image& img) {
    const int w = img.Width(), h = img.Height();
    FillVertical(img, 0, 0, w, h, {{0, C255(50, 66, 110)}, {0.5f, C255(30, 42, 80)}, {1, C255(18, 26, 54)}});
    // Fine diagonal pinstripes, like a brushed plate.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (((x + y) % 6) == 0) img.At(x, y) = img.At(x, y) * 1.06f;
    Grain(img, 0, 0, w, h, 0.025f, 13);
    Outline(img, 0, 0, w, h, C255(10, 14, 30), 1.0f);
    Bevel(img, 1, 1, w - 1, h - 1, 2, 0.3f, true);
    Outline(img, 3, 3, w - 3, h - 3, kGold, 0.25f);
}

void PaintLogo(Image& img) {
    const int w = img.Width(), h = img.Height();
    // Layers painted over each other with coverage; what nothing covers stays
    // transparent (pure black, the key of the logo blit).
    std::vector<float> alpha(static_cast<size_t>(w) * h, 0.0f);
    auto over = [&](int x, int y, Rgb c, float a) {
        if (a <= 0) return;
        size_t i = static_cast<size_t>(y) * w + x;
        img.At(x, y) = alpha[i] > 0 ? Mix(img.At(x, y), c, a) : c;
        alpha[i] = alpha[i] + (1 - alpha[i]) * a;
    };
    const float bx = w * 0.5f, by = 78, br = 66;
    auto Ring = [&](float px, float py) {
        // A tilted ellipse, thick at the front left and thin at the back.
        float ex = (px - bx) / 128.0f, ey = (py - by - 4 - (px - bx) * -0.12f) / 34.0f;
        float d = std::hypot(ex, ey);
        float thick = 0.05f + 0.09f * Clamp01(0.5f + ey * 0.5f - ex * 0.4f);
        return Clamp01((thick - std::fabs(d - 1.0f)) * 60.0f);
    };
    auto RingColour = [&](float px) { return Mix(C255(250, 170, 40), C255(200, 36, 30), Clamp01((px - 20) / 260.0f)); };
    TextShape title("TREBANE", 0, 150, 46, 0.18f, 10.5f);
    const float titleLeft = (w - title.Width() - 46 * 0.18f) * 0.5f;
    TextShape titleAt("TREBANE", titleLeft, 150, 46, 0.18f, 10.5f);
    TextShape sub("BASEBALL", 0, 182, 17, 0.12f, 4.2f);
    const float subLeft = (w - sub.Width()) * 0.5f;
    TextShape subAt("BASEBALL", subLeft, 182, 17, 0.12f, 4.2f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // A ring circles the ball like the path of a pitch: its far half
            // behind the ball now, its near half after the ball below.
            float ring = Ring(px, py);
            if (ring > 0 && py < by + 6) over(x, y, RingColour(px), ring);
            // The ball: leather shaded from the top left, red stitches.
            float d = std::hypot(px - bx, py - by);
            float cover = Clamp01(br - d + 0.5f);
            if (cover > 0) {
                float nx = (px - bx) / br, ny = (py - by) / br;
                float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
                float lit = Clamp01(0.35f + 0.65f * (-0.45f * nx - 0.55f * ny + 0.7f * nz));
                Rgb c = Mix(C255(150, 146, 136), C255(252, 250, 244), lit);
                float shine = std::pow(Clamp01(-0.45f * nx - 0.55f * ny + 0.7f * nz), 30.0f);
                c = c + Grey(0.25f * shine);
                for (int side = -1; side <= 1; side += 2) {
                    // Seams: two arcs bulging in from either side.
                    float cx = bx + side * br * 1.28f;
                    float sd = std::fabs(std::hypot(px - cx, py - by) - br * 0.92f);
                    if (sd < 2.0f) c = Mix(c, C255(140, 120, 110), 0.5f);
                    float along = std::atan2(py - by, px - cx) * br;
                    float stitch = std::fabs(std::fmod(along + 1000.0f, 9.0f) - 4.5f);
                    if (sd > 2.5f && sd < 8.0f && stitch < 1.6f) c = C255(205, 30, 36) * (0.7f + 0.3f * lit);
                }
                over(x, y, c, cover);
                float rim = Clamp01(1.6f - std::fabs(d - br + 0.8f));
                over(x, y, C255(40, 36, 48), rim * 0.8f);
            }
            if (ring > 0 && py >= by + 6) over(x, y, RingColour(px), ring);
            // The name: navy outline and shadow, gold face.
            float shadow = titleAt.Coverage(px - 3, py - 3, 4.0f);
            over(x, y, C255(14, 18, 44), shadow * 0.9f);
            float edge = titleAt.Coverage(px, py, 3.5f);
            over(x, y, C255(18, 28, 78), edge);
            float face = titleAt.Coverage(px, py, 0.0f);
            if (face > 0) {
                float t = Clamp01((py - 106) / 44.0f);
                Rgb gold = GradientAt({{0, C255(255, 242, 170)}, {0.45f, C255(240, 196, 80)}, {0.55f, C255(206, 150, 40)}, {1, C255(246, 200, 90)}}, t);
                over(x, y, gold, face);
            }
            // The ribbon with "BASEBALL".
            float rib = RoundRectDistance(px, py, 58, 160, w - 58, 188, 4);
            if (rib < 0.5f) {
                float a = Clamp01(0.5f - rib);
                over(x, y, C255(90, 10, 16), a);
                if (rib < -1.5f) over(x, y, Mix(C255(220, 40, 40), C255(140, 16, 22), Clamp01((py - 160) / 28.0f)), 1.0f);
                float letters = subAt.Coverage(px, py, 0.0f);
                over(x, y, C255(250, 246, 236), letters);
            }
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alpha[static_cast<size_t>(y) * w + x] < 0.5f) img.SetTransparent(x, y);
}

void PaintListBack(Image& img, int kind) {
    // Every screen stretches the list to 417 rows (600 or 155 columns wide).
    // The owner's column headers stand on its first 20 rows, and under its
    // last 30 screens keep texts and buttons (a report button, the rotation
    // line, the Choose and Cancel buttons); the compact lists have their
    // titles' second line under the top. Those bands are transparent, so
    // what lies there stays seen when the list is drawn or scrolled. The
    // rows themselves (from 22, twelve of 31) lie on the plate between.
    const int w = img.Width(), h = img.Height();
    const float scale = h / 417.0f;
    const int top = static_cast<int>(std::lround(20 * scale)), bottom = static_cast<int>(std::lround(388 * scale));
    static const Rgb kTop[] = {C255(40, 56, 104), C255(30, 76, 70), C255(92, 42, 48)};
    static const Rgb kLow[] = {C255(12, 18, 46), C255(10, 34, 32), C255(40, 14, 20)};
    FillVertical(img, 0, top, w, bottom, {{0, kTop[kind]}, {1, kLow[kind]}});
    // Faint bands behind every other row.
    for (int y = top; y < bottom; ++y) {
        const int row = static_cast<int>(std::floor((y / scale - 22) / 31));
        if (y / scale < 22 || !(row & 1)) continue;
        for (int x = 0; x < w; ++x) img.At(x, y) = img.At(x, y) * 1.1f;
    }
    Grain(img, 0, top, w, bottom, 0.03f, 17 + kind);
    for (int x = 0; x < w; ++x) img.Blend(x, top, kGold, 0.5f);
    Outline(img, 0, top, w, bottom, C255(8, 10, 20), 1.0f);
    Bevel(img, 1, top + 1, w - 1, bottom - 1, 3, 0.28f, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (y < top || y >= bottom) img.SetTransparent(x, y);
}

void PaintRatingBall(Image& img, int level) {
    const int w = img.Width(), h = img.Height();
    static const Rgb kTint[] = {C255(214, 52, 44), C255(236, 196, 44), C255(70, 192, 84), C255(60, 146, 244)};
    const Rgb tint = kTint[std::clamp(level, 0, 3)];
    const float cx = w * 0.5f, cy = h * 0.5f, r = w * 0.46f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float d = std::hypot(px - cx, py - cy);
            if (d > r + 0.3f) {
                img.SetTransparent(x, y);
                continue;
            }
            float nx = (px - cx) / r, ny = (py - cy) / r;
            float nz = std::sqrt(std::max(0.0f, 1 - nx * nx - ny * ny));
            float lit = Clamp01(-0.45f * nx - 0.55f * ny + 0.7f * nz);
            Rgb c = Mix(tint * 0.35f, tint, 0.3f + 0.7f * lit);
            c = c + Grey(0.55f * std::pow(lit, 24.0f));
            for (int side = -1; side <= 1; side += 2) {
                float scx = cx + side * r * 1.3f;
                float sd = std::fabs(std::hypot(px - scx, py - cy) - r * 0.95f);
                float along = std::atan2(py - cy, px - scx) * r;
                float stitch = std::fabs(std::fmod(along + 1000.0f, 5.0f) - 2.5f);
                if (sd > 1.0f && sd < 3.6f && stitch < 1.0f) c = Mix(c, Grey(1.0f), 0.75f);
            }
            if (d > r - 1.5f) c = c * 0.55f;  // dark rim keeps the edge crisp on any background
            img.At(x, y) = c;
        }
}

void PaintButton(Image& img, bool large, bool pressed) {
    const int w = img.Width(), h = img.Height();
    if (!pressed) {
        FillVertical(img, 0, 0, w, h, {{0, kNavyTop}, {0.5f, kNavyMid}, {0.52f, C255(26, 40, 88)}, {1, kNavyLow}});
        Gloss(img, 0, h / 2, 0.16f);
    } else {
        // Pressed: lit steel, so the grey caption of a held button still reads.
        FillVertical(img, 0, 0, w, h, {{0, C255(124, 136, 164)}, {0.5f, C255(160, 172, 198)}, {1, C255(182, 192, 214)}});
    }
    Grain(img, 0, 0, w, h, 0.02f, pressed ? 23 : 29, 0.3f, 1.0f);
    const int bevel = large ? 4 : 3;
    Outline(img, 0, 0, w, h, C255(10, 12, 26), 1.0f);
    Bevel(img, 1, 1, w - 1, h - 1, bevel, pressed ? 0.55f : 0.5f, !pressed);
    // A gold hairline inside the bevel.
    Outline(img, bevel + 2, bevel + 2, w - bevel - 2, h - bevel - 2, pressed ? C255(90, 80, 50) : kGold, pressed ? 0.35f : 0.45f);
}

void PaintFieldPicture(Image& img) {
    // Home plate and the bases where the game screen puts its name tags.
    PaintFieldDiagram(img, DiagramStyle(41, 228), 300, 385, 2.278f, -1.133f);
    Frame(img);
}

void PaintDepthField(Image& img) {
    PaintFieldDiagram(img, DiagramStyle(43, 236), 320, 405, 1.889f, -1.111f);
    Frame(img);
}

void PaintTitleCorner(Image& img) {
    const int w = img.Width(), h = img.Height();
    FillVertical(img, 0, 0, w, h, {{0, C255(60, 84, 146)}, {0.5f, C255(28, 42, 92)}, {1, C255(12, 18, 48)}});
    Gloss(img, 0, h / 2, 0.14f);
    // A sweep of stitching in the corner, like the seam of a ball.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = std::fabs(std::hypot(x + 40.0f, y - h * 2.2f) - h * 2.6f);
            if (d < 1.0f) img.Blend(x, y, C255(200, 40, 40), 0.35f);
        }
    Grain(img, 0, 0, w, h, 0.02f, 31, 0.3f, 1.0f);
    for (int x = 0; x < w; ++x) {
        img.Blend(x, h - 2, kGold, 0.8f);
        img.Blend(x, h - 1, kGoldDark, 0.9f);
        img.Blend(x, 0, Grey(1.0f), 0.25f);
    }
    for (int y = 0; y < h; ++y) img.Blend(w - 1, y, C255(8, 10, 24), 0.7f);
}

void PaintTitleBar(Image& img) {
    const int w = img.Width(), h = img.Height();
    FillVertical(img, 0, 0, w, h, {{0, C255(52, 74, 132)}, {0.5f, C255(26, 38, 84)}, {1, C255(12, 18, 46)}});
    Gloss(img, 0, h / 2, 0.12f);
    // Pinstripes that fade out toward the left, where the title corner meets.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x % 8 == 0) img.Blend(x, y, Grey(1.0f), 0.05f * (static_cast<float>(x) / w));
    Grain(img, 0, 0, w, h, 0.02f, 37, 0.3f, 1.0f);
    for (int x = 0; x < w; ++x) {
        img.Blend(x, h - 2, kGold, 0.8f);
        img.Blend(x, h - 1, kGoldDark, 0.9f);
        img.Blend(x, 0, Grey(1.0f), 0.25f);
    }
}

void PaintCard(Image& img) {
    const int w = img.Width(), h = img.Height();
    FillVertical(img, 0, 0, w, h, {{0, C255(252, 249, 238)}, {0.6f, C255(238, 232, 214)}, {1, C255(222, 214, 192)}});
    Grain(img, 0, 0, w, h, 0.025f, 41, 0.5f, 0.5f);
    Outline(img, 0, 0, w, h, C255(40, 50, 90), 1.0f);
    Outline(img, 1, 1, w - 1, h - 1, C255(90, 100, 140), 0.8f);
    Bevel(img, 2, 2, w - 2, h - 2, 2, 0.25f, true);
}

void PaintTag(Image& img) {
    const int w = img.Width(), h = img.Height();
    FillVertical(img, 0, 0, w, h, {{0, C255(255, 246, 204)}, {0.55f, C255(246, 228, 164)}, {1, C255(228, 204, 132)}});
    Grain(img, 0, 0, w, h, 0.02f, 43, 0.5f, 0.5f);
    Outline(img, 0, 0, w, h, C255(96, 64, 24), 1.0f);
    Outline(img, 1, 1, w - 1, h - 1, C255(160, 120, 50), 0.7f);
    Bevel(img, 2, 2, w - 2, h - 2, 2, 0.3f, true);
}

void PaintScoreBar(Image& img) {
    const int w = img.Width(), h = img.Height();
    // Drawn at 405 x 50 on the screen from x 230: the columns of the line
    // score sit under its numbers (innings every 20 pixels, then R H E, B S O).
    const float sx = w / 405.0f, sy = h / 50.0f;
    FillVertical(img, 0, 0, w, h, {{0, C255(30, 58, 40)}, {1, C255(12, 30, 20)}});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float screenX = x / sx + 230, screenY = y / sy;
            Rgb& c = img.At(x, y);
            if (screenY < 16) c = Mix(c, C255(20, 24, 56), 0.7f);  // the heading row
            bool column = false;
            for (int i = 0; i <= 9; ++i)
                if (std::fabs(screenX - (333 + 20 * i)) < 0.6f) column = true;
            if (std::fabs(screenX - 533) < 0.6f || std::fabs(screenX - 583) < 0.6f) column = true;
            if (column && screenX > 320) c = c * 0.6f;
            if (std::fabs(screenY - 16.5f) < 0.6f || std::fabs(screenY - 32.5f) < 0.6f) c = c * 0.7f;
            // A dot-matrix shimmer.
            if ((x % 2 == 0) && (y % 2 == 0)) c = c * 1.08f;
        }
    Outline(img, 0, 0, w, h, C255(8, 12, 10), 1.0f);
    Bevel(img, 1, 1, w - 1, h - 1, 2, 0.3f, true);
    for (int x = 2; x < w - 2; ++x) img.Blend(x, h - 3, kGold, 0.35f);
}

void PaintPregameBar(Image& img, int kind) {
    const int w = img.Width(), h = img.Height();
    if (kind == 0) {
        FillVertical(img, 0, 0, w, h, {{0, C255(60, 80, 132)}, {0.5f, C255(30, 44, 90)}, {1, C255(18, 26, 58)}});
    } else if (kind == 1) {
        // Hot: embers, dark enough for the white lines.
        FillVertical(img, 0, 0, w, h, {{0, C255(170, 54, 24)}, {0.5f, C255(120, 26, 14)}, {1, C255(80, 14, 10)}});
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float flame = Fbm(x * 0.05f, y * 0.12f - x * 0.01f, 47, 4);
                float k = SmoothStep(0.55f, 0.8f, flame) * (static_cast<float>(x) / w) * 0.5f;
                img.Blend(x, y, C255(230, 120, 30), k);
            }
    } else {
        // Cold: blue on top for the white name, ice below for the black line.
        FillVertical(img, 0, 0, w, h,
                     {{0, C255(60, 100, 160)}, {0.4f, C255(46, 84, 140)}, {0.52f, C255(170, 204, 230)}, {1, C255(214, 232, 246)}});
        for (int y = h / 2; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (Hash01(x, y, 53) > 0.985f) img.Blend(x, y, Grey(1.0f), 0.5f);
    }
    Grain(img, 0, 0, w, h, 0.02f, 59 + kind, 0.3f, 1.0f);
    Outline(img, 0, 0, w, h, C255(10, 12, 24), 1.0f);
    Bevel(img, 1, 1, w - 1, h - 1, 2, 0.3f, true);
}

void PaintHallPlaque(Image& img) {
    const int w = img.Width(), h = img.Height();
    // Walnut with a bronze frame; the texts stand on it without shadows.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float grain = Fbm(x * 0.01f, y * 0.25f + Fbm(x * 0.02f, y * 0.05f, 61, 2) * 3.0f, 63, 4);
            Rgb wood = Mix(C255(40, 24, 16), C255(78, 48, 30), grain);
            img.At(x, y) = wood;
        }
    const int frame = 5;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            if (edge < frame) {
                float t = static_cast<float>(edge) / frame;
                bool lightSide = x < w - 1 - x ? (y <= x || y < h / 2) : y < h / 2 && y < w - 1 - x;
                Rgb bronze = Mix(kGoldDark, kGold, lightSide ? 0.8f - 0.4f * t : 0.3f * t);
                img.At(x, y) = bronze;
            }
        }
    Outline(img, 0, 0, w, h, C255(30, 18, 8), 1.0f);
    Outline(img, frame, frame, w - frame, h - frame, C255(20, 12, 6), 0.8f);
    // Rivets in the corners.
    const float rivets[4][2] = {{10, 10}, {w - 10.0f, 10}, {10, h - 10.0f}, {w - 10.0f, h - 10.0f}};
    for (auto& r : rivets)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float d = std::hypot(x + 0.5f - r[0], y + 0.5f - r[1]);
                if (d < 2.6f) img.At(x, y) = Mix(kGold, Grey(1.0f), Clamp01(1.2f - d * 0.5f) * 0.6f);
            }
}

void PaintMousePointer(Image& img) {
    // '#' outline, 'o' face, '.' transparent; the hot spot is the top-left pixel.
    static const char* kArrow[16] = {
        "#...............", "##..............", "#o#.............", "#oo#............",
        "#ooo#...........", "#oooo#..........", "#ooooo#.........", "#oooooo#........",
        "#ooooooo#.......", "#oooooooo#......", "#ooooo#####.....", "#oo#oo#.........",
        "#o#.#oo#........", "##..#oo#........", "#....#oo#.......", ".....####.......",
    };
    for (int y = 0; y < img.Height() && y < 16; ++y)
        for (int x = 0; x < img.Width() && x < 16; ++x) {
            char ch = kArrow[y][x];
            if (ch == '#') img.At(x, y) = C255(24, 28, 52);
            else if (ch == 'o') img.At(x, y) = Mix(Grey(1.0f), C255(196, 204, 224), y / 15.0f + x * 0.02f);
            else img.SetTransparent(x, y);
        }
}

}  // namespace pictures
