/*
 * Computes the colour of a ballpark at a point given in feet. A FieldStyle holds the dimensions
 * and colours; the distance functions turn a point into its relation to the wall, ShadeGround
 * layers the ground inside it, and CrowdSeat colours the stands behind it. PaintFieldDiagram joins
 * these by mapping each pixel back to the field. Shapes are signed distances, negative inside,
 * turned into coverage over one pixel's footprint; u and w are the axes along the first-base and
 * third-base lines.
 */
#include "tools/pictures/Field.h"

namespace pictures {

namespace {

const float kPi = 3.14159265f;
const float kRoot2 = 1.41421356f;

// Coverage of a shape whose signed distance is d, for a pixel fp feet wide.
inline float Cover(float d, float fp) { return Clamp01(0.5f - d / fp); }

// A thin painted line of half-width hw at distance d.
inline float LineCover(float d, float hw, float fp) {
    float w = std::max(fp, 1e-3f);
    // A line thinner than a pixel is dimmed, not dropped: with hw 0.22 and fp 2 the centre gets
    // 0.61 * 0.57, about 0.35.
    return Clamp01((hw + 0.5f * w - std::fabs(d)) / w) * std::min(1.0f, 2 * hw / w + 0.35f);
}

// A soft square wave in -1..1 that fades to 0 when the bands get thinner
// than a few pixels.
float Band(float t, float width, float fp) {
    // One light and dark pair spans width, so a width of 15 gives two bands of 7.5 feet.
    float s = std::sin(2 * kPi * t / width);
    float k = std::max(1.0f, width / (fp * 3.0f));
    // Full strength up to a footprint of 0.2 widths and nothing from 0.7: for 15-foot bands, 3 and
    // 10.5 feet.
    float amp = Clamp01(1.4f - fp / width * 2.0f);
    return std::clamp(s * k, -1.0f, 1.0f) * amp;
}

}  // namespace

// The draws come from one seeded sequence, so adding or moving one changes the parks that existing
// seeds give. Skin, turf, light and shadow keep their defaults for the caller to change.
FieldStyle MakeFieldStyle(uint32_t seed) {
    Dice dice(seed * 7919u + 3u);
    FieldStyle s;
    s.seed = seed;
    float line = dice.Range(318, 345), power = dice.Range(355, 385), centre = dice.Range(395, 420);
    float asym = dice.Range(-12, 12);
    s.fence[0] = line + asym;
    s.fence[1] = power + asym * 0.6f;
    s.fence[2] = dice.Range(375, 395);
    s.fence[3] = centre;
    s.fence[4] = dice.Range(375, 395);
    s.fence[5] = power - asym * 0.6f;
    s.fence[6] = line - asym;
    s.foulWidth = dice.Range(32, 58);
    s.backstop = dice.Range(52, 66);
    s.track = dice.Range(12, 16);
    static const Rgb kGrass[] = {C255(58, 128, 52), C255(52, 120, 58), C255(66, 132, 48),
                                 C255(48, 116, 50), C255(60, 124, 62)};
    Rgb g = kGrass[dice.Pick(5)];
    float contrast = dice.Range(0.07f, 0.13f);
    s.grassA = g * (1 + contrast);
    s.grassB = g * (1 - contrast);
    static const Rgb kDirt[] = {C255(168, 112, 72), C255(176, 124, 84), C255(154, 100, 66),
                                C255(184, 134, 92), C255(160, 96, 60)};
    s.dirt = kDirt[dice.Pick(5)];
    s.track_colour = s.dirt * 0.9f;
    s.pattern = dice.Pick(4);
    s.stripe = dice.Range(12, 20);
    return s;
}

// The arguments of atan2 are swapped so that 0 lies along +y: (1, 0) gives 90 and (-1, 1) gives
// -45.
float DegreesOf(float x, float y) { return std::atan2(x, y) * (180.0f / kPi); }

float FenceDistance(const FieldStyle& s, float degrees) {
    float t = (std::clamp(degrees, -45.0f, 45.0f) + 45.0f) / 15.0f;
    // At exactly 45 degrees t is 6; the cap at 5 keeps i + 1 inside the seven entries, and f
    // becomes 1.
    int i = std::min(5, static_cast<int>(t));
    float f = t - i;
    // Easing flattens the slope at each post, so the wall has no corner there.
    f = f * f * (3 - 2 * f);
    return Lerp(s.fence[i], s.fence[i + 1], f);
}

// Takes the nearest wall along the ray from home plate. With the defaults, 90 degrees meets the
// side wall at 45 / sin 45 = 63.6 feet and 180 degrees meets the backstop at 60.
float BoundaryDistance(const FieldStyle& s, float degrees) {
    float a = std::fabs(degrees);
    if (a <= 45.0f) return FenceDistance(s, degrees);
    // Past the foul pole the fence bends in to meet the wall along the line.
    float r = FenceDistance(s, degrees) * (1.0f + (a - 45.0f) * 0.004f);
    float off = std::sin((a - 45.0f) * kPi / 180.0f);
    // Near the pole the ray runs almost parallel to the side wall; the test avoids dividing by
    // almost zero and leaves the fence distance in force.
    if (off > 1e-4f) r = std::min(r, s.foulWidth / off);
    float back = -std::cos(degrees * kPi / 180.0f);
    if (back > 1e-4f) r = std::min(r, s.backstop / back);
    return r;
}

// Measures the overshoot past the fence, side wall and backstop; the largest one names the wall
// the point is behind. With the defaults, (0, -70) is 4.5 feet past the side line but 10 past the
// backstop, so beyond is 10 and along 3000. Inside the field beyond is negative.
void WallFrame(const FieldStyle& s, float x, float y, float& beyond, float& along) {
    float r = std::hypot(x, y), deg = DegreesOf(x, y), a = std::fabs(deg);
    float ext = FenceDistance(s, deg) * (1.0f + std::max(0.0f, a - 45.0f) * 0.004f);
    beyond = r - ext;
    along = deg * kPi / 180.0f * r;
    if (a > 45.0f) {
        float delta = (a - 45.0f) * kPi / 180.0f;
        float perp = r * std::sin(delta) - s.foulWidth;
        if (perp > beyond) {
            beyond = perp;
            // The offsets 1000 and 3000 keep seat numbers near the field from repeating between
            // fence, side and back stands; the sign separates left from right.
            along = (deg < 0 ? -1.0f : 1.0f) * (1000.0f - r * std::cos(delta));
        }
        float back = -y - s.backstop;
        if (back > beyond) {
            beyond = back;
            along = 3000.0f + x;
        }
    }
}

static Rgb MowedGrass(const FieldStyle& s, float x, float y, float fp, bool fair) {
    float u = (x + y) / kRoot2, w = (y - x) / kRoot2;
    float band = 0;
    if (s.turf) {
        band = 0.3f * Band(y, 15.0f, fp);
    } else if (fair || s.pattern == 3) {
        switch (s.pattern) {
            case 0: band = Band(x + 0.5f * s.stripe, s.stripe, fp); break;
            // The product changes sign when either axis crosses a band, which makes the squares.
            case 1: band = Band(u, s.stripe, fp) * Band(w, s.stripe, fp); break;
            case 2: band = Band(u + 3, s.stripe, fp); break;
            default: band = Band(std::hypot(x, y), s.stripe, fp); break;
        }
    } else {
        // Foul ground gets weaker bands parallel to the first-base line. Since x - y is root 2
        // times the distance from that line, a stripe of 15 repeats every 10.6 feet.
        band = Band(x - y, s.stripe, fp) * 0.6f;
    }
    Rgb c = Mix(s.grassB, s.grassA, 0.5f + 0.5f * band);
    float blotch = Fbm(x * 0.02f, y * 0.02f, s.seed + 31, 3) - 0.5f;
    // Fine grain fades out as a pixel grows to 1.2 feet, where it would only flicker.
    float fine = (ValueNoise(x * 1.7f, y * 1.7f, s.seed + 37) - 0.5f) * Clamp01(1.2f - fp);
    c = c * (1.0f + blotch * (s.turf ? 0.05f : 0.16f) + fine * (s.turf ? 0.04f : 0.14f));
    return c;
}

static Rgb Dirt(const FieldStyle& s, Rgb base, float x, float y, float fp) {
    float n = Fbm(x * 0.08f, y * 0.08f, s.seed + 53, 3) - 0.5f;
    float fine = (Hash01(static_cast<int>(x * 3), static_cast<int>(y * 3), s.seed + 59) - 0.5f) * Clamp01(1.0f - fp * 2);
    return base * (1.0f + n * 0.14f + fine * 0.12f);
}

// Layers are painted from the bottom up, so the order matters: grass, track, skin, infield grass,
// chalk, bases, then shadow and light over everything.
Rgb ShadeGround(const FieldStyle& s, float x, float y, float fp) {
    // Cover and Band divide by the footprint, so it must stay above zero.
    fp = std::max(fp, 0.02f);
    const float r = std::hypot(x, y);
    const float deg = DegreesOf(x, y);
    const float rb = BoundaryDistance(s, deg);
    const float u = (x + y) / kRoot2, w = (y - x) / kRoot2;
    const bool fair = u > 0 && w > 0;

    Rgb c = MowedGrass(s, x, y, fp, fair);
    Rgb infieldGrass = Mix(s.grassA, s.grassB, 0.35f) * 1.02f;

    // Warning track along every wall.
    c = Mix(c, Dirt(s, s.track_colour, x, y, fp), Cover((rb - r) - s.track, fp));

    // The skinned infield: the arc 95 feet around the mound, inside the lines,
    // then the grass square inside the base paths with its cut-outs.
    const float moundU = 42.78f, moundW = 42.78f;
    // 42.78 on both axes is x 0, y 60.5, the spot where the rubber is drawn below.
    float dMound = std::hypot(u - moundU, w - moundW);
    // Here max intersects shapes and min joins them. The dirt reaches 3 feet outside the foul
    // lines.
    float skin = std::max(dMound - s.skin, std::max(-u - 3.0f, -w - 3.0f));
    skin = std::min(skin, std::hypot(u, w) - 13.0f);  // the circle round home plate
    if (!s.turf) {
        c = Mix(c, Dirt(s, s.dirt, x, y, fp), Cover(skin, fp));
    } else {
        // Turf parks keep dirt only round the bases, home plate and mound.
        float cut = std::min({std::hypot(u, w) - 13.0f, std::hypot(u - 90, w) - 9.0f, std::hypot(u - 90, w - 90) - 9.0f,
                              std::hypot(u, w - 90) - 9.0f});
        c = Mix(c, Dirt(s, s.dirt, x, y, fp), Cover(cut, fp));
    }
    float square = std::max(std::fabs(u - 45.0f) - 41.5f, std::fabs(w - 45.0f) - 41.5f);
    float cuts = std::min({std::hypot(u, w) - 14.0f, std::hypot(u - 90, w) - 13.0f, std::hypot(u - 90, w - 90) - 13.0f,
                           std::hypot(u, w - 90) - 13.0f, dMound - 9.0f});
    // Taking the max with -cuts removes the circles from the square. At u 20, w 70 the result is
    // about -15, grass; at u 45, w 45 the mound circle makes it positive and the dirt stays.
    float grassIn = std::max(square, -cuts);
    if (!s.turf) c = Mix(c, MowedGrass(s, x, y, fp, true) * 0.5f + infieldGrass * 0.5f, Cover(grassIn, fp));
    // The mound rises a little: lighter toward the plate.
    if (dMound < 9.5f) c = c * (1.0f + 0.06f * Clamp01(1 - dMound / 9.0f) * (moundU + moundW - u - w > 0 ? 1 : -0.6f));

    // Chalk: the foul lines, the batter's and catcher's boxes.
    const Rgb chalk = C255(236, 236, 228);
    // Stops the chalk at the wall; the tests on u and w keep the lines from running on behind the
    // plate.
    if (r < rb) {
        if (u > 0) c = Mix(c, chalk, LineCover(w, 0.22f, fp));
        if (w > 0) c = Mix(c, chalk, LineCover(u, 0.22f, fp));
    }
    for (int side = -1; side <= 1; side += 2) {
        float bx0 = side < 0 ? -5.2f : 1.2f, bx1 = side < 0 ? -1.2f : 5.2f;
        // The absolute value turns a filled rectangle into distance from its edge, so only the
        // outline is chalked.
        float dBox = std::fabs(std::max(std::max(bx0 - x, x - bx1), std::max(-3.0f - y, y - 3.0f)));
        c = Mix(c, chalk, LineCover(dBox, 0.18f, fp) * 0.9f);
        // On-deck circles.
        float dDeck = std::hypot(x - side * 30.0f, y + 18.0f) - 2.6f;
        c = Mix(c, Dirt(s, s.dirt, x, y, fp) * 0.95f, Cover(dDeck, fp));
    }
    float dCatcher = std::fabs(std::max(std::max(-1.2f - x, x - 1.2f), std::max(-8.0f - y, y + 2.8f)));
    c = Mix(c, chalk, LineCover(dCatcher, 0.15f, fp) * 0.7f);

    // Home plate, the three bases and the rubber.
    const Rgb white = C255(245, 245, 240);
    float plate = std::max(std::fabs(x) - 0.71f, std::max(-0.7f - y, y - 0.71f + std::fabs(x) * 0.0f));
    // Cuts off the two rear corners at 45 degrees, leaving the plate's point toward the catcher.
    plate = std::max(plate, (std::fabs(x) - y) - 0.71f);
    c = Mix(c, white, Cover(plate, fp));
    // Base centres in (u, w), set 1 foot inside the 90-foot square so that the bases lie in fair
    // ground.
    const float bases[3][2] = {{89, 1}, {89, 89}, {1, 89}};
    for (auto& b : bases) {
        float d = std::max(std::fabs(u - b[0]), std::fabs(w - b[1])) - 0.9f;
        // The dark rim is 0.4 feet wider than the base and must go down before the white.
        c = Mix(c, c * 0.6f, Cover(d - 0.4f, fp) * 0.5f);
        c = Mix(c, white, Cover(d, fp));
    }
    float rubber = std::max(std::fabs(x) - 1.0f, std::fabs(y - 60.5f) - 0.25f);
    c = Mix(c, white, Cover(rubber, fp));

    if (s.shadow) {
        // Signed distance from the shadow's edge; the negative side is darkened to 0.62. With
        // angle 0 and offset 20, that is the ground where x is below 20.
        float e = x * std::cos(s.shadowAngle) + y * std::sin(s.shadowAngle) - s.shadowOffset;
        float k = SmoothStep(-3.0f - fp, 3.0f + fp, e);
        c = c * Lerp(0.62f, 1.0f, k);
    }
    return c * s.light;
}

// Colours one point of a seat; fracX and fracY run from 0 to 1, with fracY 0 at the head.
// Everything about the fan comes from the hash, so the same row, seat and seed give the same
// person at each pixel.
Rgb CrowdSeat(int row, int seat, float fracX, float fracY, uint32_t seed, float density, Rgb seatColour) {
    // Shirts, hats and jerseys; the home colours appear more than the rest.
    static const Rgb kShirts[] = {C255(230, 230, 225), C255(200, 40, 40), C255(40, 70, 170), C255(240, 200, 60),
                                  C255(40, 40, 50),    C255(70, 140, 70), C255(230, 120, 40), C255(150, 150, 160),
                                  C255(120, 40, 110),  C255(60, 150, 200), C255(215, 215, 215), C255(170, 30, 30)};
    static const Rgb kSkin[] = {C255(232, 190, 160), C255(198, 145, 110), C255(140, 95, 65), C255(95, 62, 42)};
    uint32_t h = Hash3(row, seat, seed);
    float gap = fracY > 0.86f ? 0.55f : 1.0f;  // the step between rows
    // The low 16 bits give a value from 0 to just under 1, so density 1 fills every seat and
    // density 0 none.
    if ((h & 0xFFFF) / 65536.0f >= density) {
        // Empty seat: back and seat pan.
        return seatColour * (fracY < 0.45f ? 0.78f : 1.0f) * gap;
    }
    Rgb shirt = kShirts[(h >> 16) % 12];
    Rgb skin = kSkin[(h >> 20) % 4];
    // A fan: a round head over rounded shoulders, lit from above.
    float lean = (((h >> 24) & 15) / 15.0f - 0.5f) * 0.25f;
    float hx = (fracX - 0.5f - lean) / 0.17f, hy = (fracY - 0.2f) / 0.15f;
    if (hx * hx + hy * hy < 1.0f) {
        bool cap = ((h >> 28) & 3) == 0 && hy < -0.1f;
        return (cap ? shirt * 0.8f : skin) * (1.0f - 0.2f * std::max(0.0f, hy));
    }
    float sx = (fracX - 0.5f - lean * 0.5f) / 0.44f, sy = (fracY - 0.62f) / 0.32f;
    // The 0.6 stretches the ellipse downward to about 1.03, so the body reaches the seat's lower
    // edge.
    if (sx * sx + sy * sy * 0.6f < 1.0f && fracY > 0.34f) return shirt * (1.05f - 0.35f * Clamp01(fracY - 0.34f)) * gap;
    return seatColour * 0.7f * gap;
}

Rgb CrowdAverage(Rgb seatColour, float density) {
    Rgb fans = C255(150, 120, 115);
    return Mix(seatColour * 0.85f, fans, density) * 0.88f;
}

// Works backward from each pixel to the field, so ux and uy must not be zero. A negative uy puts
// the outfield above home plate: with home at (300, 385) and steps 2.278 and -1.133, first base
// falls near (505, 283).
void PaintFieldDiagram(Image& img, const FieldStyle& s, float homeX, float homeY, float ux, float uy) {
    // Image = home + u * (ux, uy) + w * (-ux, uy), with u toward first base and
    // w toward third base; x = (u - w) / sqrt 2, y = (u + w) / sqrt 2.
    const float fpx = 1.0f / std::max(0.01f, std::min(std::fabs(ux), std::fabs(uy)) * kRoot2);
    Rgb seat = C255(40, 70, 140);
    for (int py = 0; py < img.Height(); ++py)
        for (int px = 0; px < img.Width(); ++px) {
            float dx = (px + 0.5f - homeX) / ux, dy = (py + 0.5f - homeY) / uy;
            // Inverts the mapping above: dx is u - w and dy is u + w.
            float u = (dx + dy) * 0.5f, w = (dy - dx) * 0.5f;
            float x = (u - w) / kRoot2, y = (u + w) / kRoot2;
            float r = std::hypot(x, y), deg = DegreesOf(x, y), rb = BoundaryDistance(s, deg);
            Rgb c;
            if (r < rb) {
                c = ShadeGround(s, x, y, fpx * 1.2f);
            } else {
                // Seen from above the stands are rows of fans; the wall is a
                // padded band with a yellow line on top.
                float d = r - rb;
                if (d < 2.5f) {
                    c = C255(30, 80, 60) * (d < 0.9f ? 1.25f : 1.0f);
                    if (d > 2.0f) c = C255(230, 200, 50);
                } else {
                    float beyond, along;
                    WallFrame(s, x, y, beyond, along);
                    // Rounding at the wall could leave a tiny negative value, which would spoil
                    // the row fraction.
                    beyond = std::max(0.0f, beyond);
                    // Rows are 3 feet deep and seats 2 feet wide: 10 feet beyond the wall is row
                    // 3, a third of the way in.
                    int row = static_cast<int>(beyond / 3.0f);
                    float fracY = beyond / 3.0f - row;
                    float arc = along / 2.0f;
                    // Along is negative on the left side; floor keeps the fraction within 0 to 1
                    // there, where a plain cast would not.
                    int seatNo = static_cast<int>(std::floor(arc));
                    // Aisles fall every 18 seats. The odd-block test keeps one side of each mark,
                    // so an aisle is 1.2 seats wide: 18 to 19.2, then 34.8 to 36.
                    bool aisle = (static_cast<int>(std::floor(arc / 18.0f)) & 1) && std::fabs(arc - std::round(arc / 18.0f) * 18.0f) < 1.2f;
                    // The row fraction is flipped so that heads point away from the field.
                    c = aisle ? C255(120, 118, 112) : CrowdSeat(row, seatNo, arc - seatNo, 1 - fracY, s.seed + 91, 0.75f, seat);
                    c = Mix(c, CrowdAverage(seat, 0.75f), 0.45f) * (0.9f - std::min(0.3f, d / 200.0f));
                }
                // ShadeGround has already applied the light to the ground, so only the wall and
                // stands need it here.
                c = c * s.light;
            }
            img.At(px, py) = c;
        }
}

}  // namespace pictures
