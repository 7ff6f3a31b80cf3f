/*
 * Paints a whole ballpark seen from behind home plate, one ray per pixel. MakeParkStyle derives
 * the look from the park number, and GameBackdropStyle alters one such style for the game screen.
 * PaintPark has Scene work out once per pixel column where the ray enters and leaves the field and
 * which wall and stands lie there, then follows each pixel's ray through ground, wall and tiers.
 * Rays that hit nothing mark a sky mask, and scenery, scoreboard and light towers paint within it
 * in that order. A last pass adds the tower halos and limits brightness.
 */
#include "tools/pictures/Parks.h"

namespace pictures {

namespace {

const float kPi = 3.14159265f;

inline float Rad(float deg) { return deg * kPi / 180.0f; }

// The stands beyond a wall, as a profile of heights over the horizontal
// distance behind it: lower seats, a facade, upper seats, a second facade,
// top seats and the roof edge.
enum Segment { LowerSeats, Facade1, UpperSeats, Facade2, TopSeats, RoofEdge, SegmentCount };

// A side view of the stands as seven corner points: segment i runs from point i to point i + 1.
// Equal distances make a vertical face, rising distances a sloped tier, and two identical points a
// tier that is absent.
struct Profile {
    float d[SegmentCount + 1];
    float z[SegmentCount + 1];
    float depthLower;  // for the shade under an upper deck
    bool covered;      // an upper deck hangs over the lower seats
    bool berm;         // a grass bank, not seats
};

// What all pixels of one image column share, so PaintPark need not march across the field for each
// row. The t values count forward units, not feet along the ray; multiplying by hlen converts them
// to ground feet.
struct Column {
    float hx, hy, hlen;  // horizontal ray direction per unit of forward distance
    float tIn, tOut;     // where the ray enters and leaves the field (forward units)
    float degOut, rbOut; // angle and radius of the wall where it leaves
    float wallHeight;
    Profile profile;
    // False when the ray misses the field; Prepare then fills profile, wallHeight and degOut from
    // a neighbour if it finds one.
    bool entered;
};

Profile ProfileAt(const ParkStyle& s, float deg) {
    float a = std::fabs(deg);
    // 0 in the outfield, 1 in the grandstand along the lines and behind home.
    float g = s.dome ? 1.0f : SmoothStep(s.grandstandFrom - 8, s.grandstandFrom + 4, a);
    float bleachers = s.bleacherDepth;
    bool berm = bleachers <= 0 && g < 0.5f;
    float l1 = Lerp(berm ? 45.0f : bleachers, 75.0f, g);
    float s1 = Lerp(berm ? 0.16f : 0.42f, 0.45f, g);
    float f1 = Lerp(berm ? 0.0f : 5.0f, s.decks >= 2 ? 15.0f : 7.0f, g);
    // Upper tiers are scaled by g, so an open outfield has just the lower one. With grandstandFrom
    // 40, g climbs from 0 at 32 degrees to 1 at 44.
    float l2 = s.decks >= 2 ? 60.0f * g : 0.0f;
    float f2 = s.decks >= 3 ? 12.0f * g : (s.roof ? 9.0f * g : 2.0f * g);
    float l3 = s.decks >= 3 ? 45.0f * g : 0.0f;
    float roof = s.roof && s.decks >= 3 ? 9.0f * g : 0.0f;
    if (s.dome) {
        l1 = 70;
        f1 = 15;
        l2 = 70;
        f2 = 12;
        l3 = 40;
        roof = 6;
    }
    // The profile starts at the foul wall's height even behind a taller outfield wall; PaintPark
    // tests the wall first, so the rows it blocks stay hidden. With wall 4, one deck and 60-foot
    // bleachers at centre field, the seats climb to 4 + 0.42 * 60 = 29.2 and the facade ends at
    // 34.2.
    float wall = s.foulWallHeight;
    Profile p{};
    p.d[0] = 0;
    p.z[0] = wall;
    p.d[1] = l1;
    p.z[1] = wall + s1 * l1;
    p.d[2] = l1;
    p.z[2] = p.z[1] + f1;
    p.d[3] = l1 + l2;
    p.z[3] = p.z[2] + 0.62f * l2;
    p.d[4] = p.d[3];
    p.z[4] = p.z[3] + f2;
    p.d[5] = p.d[4] + l3;
    p.z[5] = p.z[4] + 0.66f * l3;
    p.d[6] = p.d[5];
    p.z[6] = p.z[5] + roof;
    p.depthLower = l1;
    p.covered = l2 > 20;
    p.berm = berm;
    return p;
}

// Blends the outfield height into the foul height between 42 and 46 degrees. A tall wall spans
// negative, left-hand angles: monsterDegrees 20, monsterHeight 30 and wallHeight 10 give 30 at -30
// degrees, 20 at -18.5 and 10 at +30.
float WallHeightAt(const ParkStyle& s, float deg) {
    float a = std::fabs(deg);
    if (a > 46) return s.foulWallHeight;
    float h = Lerp(s.wallHeight, s.foulWallHeight, SmoothStep(42, 46, a));
    if (s.monsterHeight > 0) {
        // The tall wall covers left field from the line to left-centre.
        float k = SmoothStep(s.monsterDegrees - 3, s.monsterDegrees, -deg) * (1 - SmoothStep(43, 46, a));
        h = std::max(h, Lerp(h, s.monsterHeight, k));
    }
    return h;
}

// The camera and its per-column results. It keeps a reference to the style, which must outlive it,
// and Prepare has to run before Project, which takes the image width from columns.size().
struct Scene {
    const ParkStyle& s;
    float cx, cy;        // camera position on the ground plane
    float fx, fy, rx, ry; // forward and right unit vectors
    float f, horizon, height;
    std::vector<Column> columns;

    explicit Scene(const ParkStyle& style) : s(style) {
        cx = s.camSide;
        cy = -s.camBack;
        // Home plate is the origin, +y points to centre field and +x to the right; a positive yaw
        // turns the view right. Both vectors have length 1 and are perpendicular, as Project's dot
        // products need.
        fx = std::sin(s.yaw);
        fy = std::cos(s.yaw);
        rx = std::cos(s.yaw);
        ry = -std::sin(s.yaw);
        f = s.focal;
        horizon = s.horizon;
        height = s.camHeight;
    }

    bool Inside(float x, float y) const { return InsideField(s.field, x, y); }

    void Prepare(int width) {
        columns.resize(width);
        for (int u = 0; u < width; ++u) {
            Column& c = columns[u];
            // Sideways offset per forward unit at the pixel's centre. The ray is forward plus a
            // times right, so t equals the depth that Project reports.
            float a = (u + 0.5f - width * 0.5f) / f;
            c.hx = a * rx + fx;
            c.hy = a * ry + fy;
            c.hlen = std::hypot(c.hx, c.hy);
            // March out along the ray, remembering where it enters the field
            // and where it leaves it for the last time.
            float step = 3.0f / c.hlen, tIn = -1, tOut = -1;
            bool prev = Inside(cx, cy);
            if (prev) tIn = 0;
            float tNear = 0, nearest = 1e9f;
            for (float t = step; t < 1400.0f / c.hlen; t += step) {
                float px = cx + c.hx * t, py = cy + c.hy * t;
                // Negative inside the boundary. The bisection below asks InsideField instead, so
                // both tests have to agree on where the edge lies.
                float gap = std::hypot(px, py) - BoundaryDistance(s.field, DegreesOf(px, py));
                if (gap < nearest) {
                    nearest = gap;
                    tNear = t;
                }
                bool in = gap < 0;
                if (in != prev) {
                    float lo = t - step, hi = t;
                    // Eighteen halvings narrow the 3-foot bracket to about 0.00001 foot; lo stays
                    // on the side the ray came from.
                    for (int i = 0; i < 18; ++i) {
                        float mid = 0.5f * (lo + hi);
                        (Inside(cx + c.hx * mid, cy + c.hy * mid) == prev ? lo : hi) = mid;
                    }
                    // The first entry and the last exit are kept, and both points lie just inside
                    // the field: hi after entering, lo before leaving.
                    if (in && tIn < 0) tIn = hi;
                    if (!in) tOut = lo;
                    prev = in;
                }
            }
            // A ray that never crosses the field looks along our own stands:
            // where it passes closest to the field stands in for the wall.
            c.entered = tIn >= 0;
            if (tIn < 0) tIn = tOut = tNear;
            if (tOut < 0) tOut = 1400.0f / c.hlen;
            c.tIn = tIn;
            c.tOut = tOut;
            float ex = cx + c.hx * tOut, ey = cy + c.hy * tOut;
            c.degOut = DegreesOf(ex, ey);
            c.rbOut = std::hypot(ex, ey);
            c.wallHeight = WallHeightAt(s, c.degOut);
            c.profile = ProfileAt(s, c.degOut);
        }
        // Columns that miss the field borrow the stands of their nearest
        // neighbour that sees it, so the grandstand runs on unbroken.
        for (int u = 0; u < width; ++u) {
            // Borrowing reads only from columns that entered, so the order of this loop does not
            // matter; on a tie the left neighbour wins. tOut and rbOut stay the column's own, and
            // if no column entered, each keeps its own stands.
            if (columns[u].entered) continue;
            int best = -1;
            for (int k = 1; k < width && best < 0; ++k) {
                if (u - k >= 0 && columns[u - k].entered) best = u - k;
                else if (u + k < width && columns[u + k].entered) best = u + k;
            }
            if (best < 0) continue;
            columns[u].profile = columns[best].profile;
            columns[u].wallHeight = columns[best].wallHeight;
            columns[u].degOut = columns[best].degOut;
        }
    }

    // Screen position of a world point; false when it lies behind the camera.
    bool Project(float x, float y, float z, float& u, float& v, float& depth) const {
        float dx = x - cx, dy = y - cy;
        float side = dx * rx + dy * ry, ahead = dx * fx + dy * fy;
        // Rejects points less than one unit ahead, which could divide by almost zero; the outputs
        // are then left unset.
        if (ahead < 1) return false;
        u = columns.size() * 0.5f + f * side / ahead;
        // Rows count downward: with f 600, horizon 150 and height 80, ground 300 ahead lands on
        // 150 + 160 = 310.
        v = horizon - f * (z - height) / ahead;
        depth = ahead;
        return true;
    }
};

struct Light {
    Rgb field, stands, wall;
};

Light LightFor(const ParkStyle& s) {
    if (s.dome) return {C255(236, 236, 240) * 0.92f, Grey(0.78f), Grey(0.85f)};
    switch (s.time) {
        case TimeOfDay::Day: return {Grey(1.0f), Grey(0.95f), Grey(0.95f)};
        case TimeOfDay::Dusk: return {{0.92f, 0.84f, 0.76f}, {0.72f, 0.6f, 0.58f}, {0.8f, 0.7f, 0.66f}};
        default: return {{0.9f, 0.93f, 0.98f}, {0.5f, 0.5f, 0.56f}, {0.72f, 0.74f, 0.8f}};
    }
}

// Colours a point in a tier: along is the distance up across the rows, arc the distance sideways
// along them, and pixelsPerFoot tells how much detail can show.
Rgb Seats(const ParkStyle& s, int segment, float along, float arc, float pixelsPerFoot, float deg) {
    const float rowDepth = 2.9f, seatWidth = 1.9f;
    Rgb seatColour = segment == LowerSeats ? s.seats : s.upperSeats;
    float rowF = along / rowDepth;
    int row = static_cast<int>(std::floor(rowF));
    float seatF = arc / seatWidth;
    int seat = static_cast<int>(std::floor(seatF));
    // Crowds fill the seats near the infield first.
    float density = s.crowd * Lerp(0.75f, 1.0f, SmoothStep(20, 60, std::fabs(deg))) * (segment == TopSeats ? 0.85f : 1.0f);
    // Aisles every 22 seats, and a walkway across the lower deck.
    int section = static_cast<int>(std::floor(seatF / 22.0f));
    // Floor keeps this in 0..22 for the negative arcs left of centre as well; the aisle takes the
    // first seat width of each section.
    float inSection = seatF - section * 22.0f;
    Rgb c;
    if (inSection < 1.0f) {
        c = C255(150, 146, 138) * (1.0f - 0.25f * (rowF - row));
    } else if (segment == LowerSeats && row == 9) {
        c = C255(160, 156, 148);
    } else {
        c = CrowdSeat(row, seat, seatF - seat, rowF - row, s.seed * 31 + segment, density, seatColour);
    }
    // Far away a seat is less than a pixel: show the average of the block.
    float seatPixels = seatWidth * pixelsPerFoot;
    // Zero up to 0.8 pixels per seat and full at 2.8; at one pixel per foot a seat is 1.9 wide and
    // k is 0.55. Without the blend, distant seats would break up into speckle.
    float k = Clamp01((seatPixels - 0.8f) / 2.0f);
    Rgb average = CrowdAverage(seatColour, density);
    average = average * (0.92f + 0.16f * Hash01(seat, row, s.seed + 5));
    return Mix(average, c, k);
}

// PaintPark passes height01 as 0 at the top of the face and 1 at its foot, so the accent strip
// lies along the bottom edge and the daytime glass is palest at the top. Heights outside the suite
// and board bands fall through to the plain base or that strip.
Rgb FacadeAt(const ParkStyle& s, int segment, float height01, float arc, bool night) {
    Rgb base = s.facade;
    if (segment == RoofEdge) {
        Rgb c = s.roofColour;
        if (std::fmod(std::fabs(arc), 40.0f) < 1.5f) c = c * 0.7f;
        if (night && height01 > 0.35f && height01 < 0.65f && std::fmod(std::fabs(arc), 12.0f) < 3.0f) c = C255(255, 250, 220);
        return c;
    }
    if (segment == Facade1 && height01 > 0.25f && height01 < 0.8f) {
        // A row of suites: glass with frames, lit from inside at night.
        float cell = std::fmod(std::fabs(arc), 14.0f);
        if (cell < 1.2f) return base * 0.75f;
        int id = static_cast<int>(std::fabs(arc) / 14.0f);
        // A hash above 0.3 lights the window, so about seven in ten glow; it depends on the pane's
        // number, so the whole pane agrees.
        Rgb glass = night ? Mix(C255(90, 80, 50), C255(250, 220, 140), Hash01(id, 3, s.seed) > 0.3f ? 1.0f : 0.2f)
                          : Mix(C255(40, 60, 90), C255(120, 150, 180), 1.0f - height01);
        return glass;
    }
    if (segment == Facade2 && height01 > 0.2f && height01 < 0.85f) {
        // Advertising boards along the upper facade.
        int id = static_cast<int>(std::floor(arc / 36.0f));
        static const Rgb kAds[] = {C255(200, 40, 40), C255(240, 240, 235), C255(40, 80, 170), C255(240, 190, 40),
                                   C255(30, 120, 70)};
        Rgb ad = kAds[Hash3(id, 11, s.seed) % 5];
        // Runs 0..1 across a 36-foot board. The floor in id makes this hold for negative arcs too;
        // a cast would give the board at zero double width.
        float local = arc / 36.0f - id;
        if (local < 0.04f) return base * 0.6f;
        if (height01 > 0.45f && height01 < 0.62f && local > 0.15f && local < 0.85f) return Mix(ad, Grey(1.0f), 0.55f);
        return ad * 0.9f;
    }
    if (height01 > 0.88f) return s.accent;
    return base * (0.9f + 0.1f * height01);
}

Rgb WallAt(const ParkStyle& s, float arc, float z, float height, bool outfield) {
    Rgb c = s.wall;
    // 0 at the foot, 1 at the top; the max guards against a wall of no height. On a 10-foot wall
    // the coloured line takes the top 0.7 foot.
    float t = z / std::max(0.1f, height);
    if (t > 0.93f) return outfield ? C255(236, 200, 40) : s.wallTrim;  // the home-run line / top rail
    // Padding panels.
    float seam = std::fmod(std::fabs(arc), 10.0f);
    if (seam < 0.35f) c = c * 0.72f;
    if (s.wallAds || !outfield) {
        int id = static_cast<int>(std::floor(arc / 30.0f));
        uint32_t h = Hash3(id, outfield ? 1 : 2, s.seed);
        // About one 30-foot slot in three gets a board. The colour comes from higher bits of the
        // hash, since h % 3 is already fixed here.
        if (h % 3 == 0 && t > 0.2f && t < 0.8f) {
            static const Rgb kAds[] = {C255(230, 230, 225), C255(200, 40, 40), C255(40, 70, 160), C255(240, 190, 40),
                                       C255(240, 120, 30)};
            float local = arc / 30.0f - id;
            if (local > 0.08f && local < 0.92f) {
                Rgb ad = kAds[(h >> 8) % 5];
                if (t > 0.42f && t < 0.58f && local > 0.2f && local < 0.8f) ad = Mix(ad, Grey(0.2f), 0.6f);
                c = ad;
            }
        }
    }
    return c * (0.82f + 0.18f * t);
}

Rgb SkyAt(const ParkStyle& s, float u, float v, float horizonRow) {
    float t = Clamp01(v / std::max(1.0f, horizonRow + 40));  // 0 at the top, 1 near the horizon
    Rgb c;
    if (s.time == TimeOfDay::Day) {
        c = GradientAt({{0, C255(38, 84, 168)}, {0.7f, C255(84, 136, 200)}, {1, C255(150, 182, 214)}}, t);
        // Fair-weather clouds: puffy tops, greyer bellies, thinning overhead.
        float warp = Fbm(u * 0.01f, v * 0.02f, s.seed + 205, 3) * 40.0f;
        // Taking the seed modulo 97 varies the sky while keeping the coordinate small enough for a
        // float to hold its fraction. x is scaled less than y, so the clouds lie flat.
        float n = Fbm((u + warp) * 0.0065f + (s.seed % 97), (v + warp) * 0.016f, s.seed + 201, 5);
        float cover = SmoothStep(0.56f, 0.74f, n) * SmoothStep(0.05f, 0.45f, t);
        // The same noise taken eight rows lower: where it is thin there, this pixel is on the
        // underside of a cloud and turns grey.
        float belly = SmoothStep(0.6f, 0.85f, Fbm((u + warp) * 0.0065f + (s.seed % 97), (v + warp + 8) * 0.016f, s.seed + 201, 5));
        Rgb cloud = Mix(C255(236, 238, 244), C255(168, 176, 196), 1.0f - belly);
        c = Mix(c, cloud, cover * 0.9f);
    } else if (s.time == TimeOfDay::Dusk) {
        c = GradientAt({{0, C255(30, 30, 80)}, {0.45f, C255(96, 62, 120)}, {0.8f, C255(210, 110, 90)}, {1, C255(245, 160, 80)}}, t);
        float n = Fbm(u * 0.004f + (s.seed % 97), v * 0.03f, s.seed + 211, 5);
        float cover = SmoothStep(0.55f, 0.72f, n) * SmoothStep(0.1f, 0.5f, t);
        Rgb cloud = Mix(C255(250, 150, 110), C255(80, 50, 90), 1 - t);
        c = Mix(c, cloud, cover * 0.8f);
    } else {
        c = GradientAt({{0, C255(6, 8, 24)}, {0.7f, C255(16, 24, 56)}, {1, C255(40, 50, 86)}}, t);
        // Stars, fainter toward the city glow.
        int ix = static_cast<int>(u), iy = static_cast<int>(v);
        float h = Hash01(ix, iy, s.seed + 221);
        if (h > 0.9975f) c = Mix(c, Grey(0.95f), (1 - t) * Hash01(iy, ix, s.seed + 222));
        float haze = Fbm(u * 0.006f, v * 0.02f, s.seed + 223, 4);
        c = c + C255(30, 30, 40) * SmoothStep(0.55f, 0.8f, haze) * 0.5f;
    }
    return c;
}

Rgb DomeRoofAt(const ParkStyle& s, float u, float v, float width) {
    // Ribs run out from a crown high above the field; rings cross them.
    float dx = u - width * 0.5f, dy = v + 700.0f;
    float ang = std::atan2(dx, dy);
    float rad = std::hypot(dx, dy);
    // A rib every 5 degrees, one of them straight below the crown. Adding 100.5 keeps the argument
    // of fmod positive, since ang stays within 90 degrees either way.
    float rib = std::fabs(std::fmod(ang * 36.0f / kPi + 100.5f, 1.0f) - 0.5f);
    float ring = std::fabs(std::fmod(rad / 55.0f, 1.0f) - 0.5f);
    Rgb c = Mix(C255(150, 150, 146), C255(200, 198, 190), Clamp01((v) / 300.0f));
    c = c * (0.85f + 0.15f * ValueNoise(ang * 40, rad * 0.05f, s.seed + 5));
    if (rib < 0.05f) c = c * 0.62f;
    if (ring < 0.03f) c = c * 0.7f;
    if (ring > 0.46f && rib > 0.3f && rib < 0.38f) c = C255(255, 250, 225);
    return c * 0.8f;
}

// The mask holds one byte per pixel of img. Each write below is tested against it first, so shapes
// can run well below the horizon and the stands cut them off.
void PaintScenery(Image& img, const std::vector<uint8_t>& sky, const ParkStyle& s, float horizon) {
    const int w = img.Width();
    Dice dice(s.seed * 97 + 13);
    const bool night = s.time == TimeOfDay::Night;
    auto skyAt = [&](int x, int y) { return img.Inside(x, y) && sky[static_cast<size_t>(y) * w + x] == 1; };
    if (s.scenery == Scenery::City) {
        // Towers of a downtown behind the outfield, hazy by day, lit at night.
        int x = -dice.Pick(30);
        // x may start left of the image, so the first tower can be cut by its edge; each width is
        // at least 18, so the loop ends.
        while (x < w) {
            int bw = 18 + dice.Pick(50);
            int bh = 15 + dice.Pick(95);
            if (dice.Unit() < 0.35f) bh /= 3;
            int top = static_cast<int>(horizon) - bh;
            static const Rgb kBuildings[] = {C255(96, 104, 124), C255(128, 116, 98), C255(70, 90, 120),
                                             C255(140, 140, 146), C255(96, 82, 72)};
            Rgb body = night ? C255(20, 22, 38) : kBuildings[dice.Pick(5)];
            if (s.time == TimeOfDay::Dusk) body = Mix(C255(60, 40, 70), C255(120, 80, 90), dice.Unit());
            bool glass = dice.Unit() < 0.4f;
            int spire = dice.Unit() < 0.15f ? 10 + dice.Pick(25) : 0;
            for (int yy = top - spire; yy < static_cast<int>(horizon) + 80; ++yy)
                for (int xx = x; xx < x + bw; ++xx) {
                    if (!skyAt(xx, yy)) continue;
                    // Above the roof line just a three-pixel mast is drawn; a spire of 0 leaves no
                    // such rows.
                    if (yy < top && std::abs(xx - (x + bw / 2)) > 1) continue;
                    Rgb c = body * (xx < x + bw / 3 ? 1.08f : 0.94f);
                    int wx = (xx - x) % 5, wy = (yy - top) % 6;
                    if (yy >= top && wx >= 1 && wx <= 2 && wy >= 2 && wy <= 3) {
                        float lit = Hash01(xx / 5, yy / 6, s.seed + x);
                        if (night && lit > 0.55f) c = C255(240, 210, 130) * (0.7f + 0.3f * lit);
                        else if (!night) c = c * (glass ? 1.15f : 0.88f);
                    }
                    c = Mix(c, img.At(xx, yy), night ? 0.1f : 0.12f);
                    img.At(xx, yy) = c;
                }
            x += bw + dice.Pick(8);
        }
    } else {
        // Hills or mountains as ridges, the far one paler, then trees.
        int ridges = s.scenery == Scenery::Mountains ? 2 : 1;
        for (int r = 0; r < ridges; ++r) {
            const bool peaks = s.scenery == Scenery::Mountains;
            float amp = peaks ? 70.0f - r * 25 : 40.0f;
            Rgb far = peaks ? (r == 0 ? C255(120, 134, 164) : C255(84, 100, 128)) : C255(70, 110, 80);
            if (night) far = r == 0 ? C255(22, 26, 44) : C255(16, 20, 34);
            if (s.time == TimeOfDay::Dusk) far = r == 0 ? C255(110, 76, 110) : C255(80, 56, 86);
            for (int xx = 0; xx < w; ++xx) {
                float n = Fbm(xx * 0.004f + r * 10, 0.5f + r, s.seed + 301 + r, 4);
                // Folding puts the crests where the noise crosses the middle: 0.5 becomes 1, while
                // 0 and 1 both become 0.
                if (peaks) n = 1.0f - std::fabs(n * 2.0f - 1.0f);  // sharp crests
                int top = static_cast<int>(horizon - 8 - amp * n * 1.3f + r * 25);
                for (int yy = std::max(0, top); yy < static_cast<int>(horizon) + 100 && yy < img.Height(); ++yy) {
                    if (!skyAt(xx, yy)) continue;
                    float depth = Clamp01((yy - top) / 80.0f);
                    Rgb c = far * (1.0f - 0.25f * depth) * (0.96f + 0.08f * ValueNoise(xx * 0.03f, yy * 0.08f, s.seed + 7));
                    // Snow lies on the far mountain ridge alone, on crests above 0.72; at n = 1
                    // the cap is about 16 rows deep.
                    if (peaks && r == 0 && !night && n > 0.72f && yy < top + 4 + 14 * (n - 0.72f) * 3) c = Mix(c, C255(230, 232, 240), 0.65f);
                    // Outside night the far ridge lets through a quarter of what is behind it and
                    // the near one 0.15, so distance reads as paleness.
                    img.At(xx, yy) = Mix(c, img.At(xx, yy), night ? 0.1f : 0.25f - r * 0.1f);
                }
            }
        }
        if (s.scenery == Scenery::Trees || s.scenery == Scenery::Hills) {
            Rgb tree = night ? C255(12, 22, 18) : C255(40, 78, 44);
            if (s.time == TimeOfDay::Dusk) tree = C255(40, 44, 40);
            for (int xx = 0; xx < w; ++xx) {
                float n = Fbm(xx * 0.05f, 0.3f, s.seed + 401, 4);
                int top = static_cast<int>(horizon + 20 - 40 * n);
                for (int yy = std::max(0, top); yy < img.Height() && yy < horizon + 120; ++yy) {
                    if (!skyAt(xx, yy)) continue;
                    float leaf = Fbm(xx * 0.2f, yy * 0.2f, s.seed + 403, 3);
                    img.At(xx, yy) = tree * (0.75f + 0.5f * leaf);
                }
            }
        }
        if (s.scenery == Scenery::Water) {
            // A bay behind the outfield with a far shore.
            Rgb water = night ? C255(14, 20, 40) : C255(60, 100, 140);
            for (int yy = static_cast<int>(horizon) - 4; yy < img.Height() && yy < horizon + 150; ++yy)
                for (int xx = 0; xx < w; ++xx) {
                    if (!skyAt(xx, yy)) continue;
                    float ripple = ValueNoise(xx * 0.08f, yy * 0.6f, s.seed + 501);
                    Rgb c = water * (0.85f + 0.3f * ripple);
                    // The few rows above the horizon become the far shore; running after the
                    // ridges lets the bay cover their feet.
                    if (yy < horizon) c = night ? C255(30, 30, 46) : C255(90, 110, 120);
                    img.At(xx, yy) = c;
                }
        }
    }
}

void PaintScoreboard(Image& img, const std::vector<uint8_t>& sky, const Scene& sc, const ParkStyle& s) {
    float deg = s.scoreboardDegrees;
    float r = BoundaryDistance(s.field, deg) + (s.dome ? 40.0f : s.bleacherDepth + 25.0f);
    float px = std::sin(Rad(deg)) * r, py = std::cos(Rad(deg)) * r;
    // The board faces home plate: its corners lie across the radius.
    float ax = std::cos(Rad(deg)), ay = -std::sin(Rad(deg));
    float half = s.scoreboardWidth * 0.5f;
    float base = s.dome ? 150.0f : 18.0f, top = base + s.scoreboardHeight;
    float u0, v0, u1, v1, d0, d1, uT, vT, dT;
    if (!sc.Project(px - ax * half, py - ay * half, base, u0, v0, d0)) return;
    if (!sc.Project(px + ax * half, py + ay * half, base, u1, v1, d1)) return;
    if (!sc.Project(px - ax * half, py - ay * half, top, uT, vT, dT)) return;
    float uTr, vTr, dTr;
    // Project rejects by ground position alone; this corner stands above one already accepted, so
    // its result need not be checked.
    sc.Project(px + ax * half, py + ay * half, top, uTr, vTr, dTr);
    if (u0 > u1) {
        std::swap(u0, u1);
        std::swap(v0, v1);
        // The tops swap with the feet so each side edge keeps its own pair; uT and uTr are not
        // read again.
        std::swap(vT, vTr);
    }
    const bool night = s.time == TimeOfDay::Night || s.dome;
    int xs = static_cast<int>(std::floor(u0)), xe = static_cast<int>(std::ceil(u1));
    for (int x = std::max(0, xs); x < std::min(img.Width(), xe); ++x) {
        float k = (x + 0.5f - u0) / std::max(1.0f, u1 - u0);
        float yb = Lerp(v0, v1, k), yt = Lerp(vT, vTr, k);
        for (int y = std::max(0, static_cast<int>(yt)); y < std::min(img.Height(), static_cast<int>(yb) + 40); ++y) {
            if (sky[static_cast<size_t>(y) * img.Width() + x] != 1) continue;
            if (y > yb) {
                // Legs of the board.
                if (std::fmod(k * 6.0f, 1.0f) < 0.12f) img.At(x, y) = C255(70, 70, 76);
                continue;
            }
            float ky = (y + 0.5f - yt) / std::max(1.0f, yb - yt);
            Rgb c;
            if (k < 0.025f || k > 0.975f || ky < 0.06f || ky > 0.94f) {
                c = s.accent * 0.9f;
            } else if (ky < 0.2f) {
                c = s.accent * 0.55f;  // the name band
                if (ky > 0.1f && ky < 0.16f && k > 0.3f && k < 0.7f) c = Grey(0.9f);
            } else if (k > 0.06f && k < 0.5f && ky > 0.26f && ky < 0.88f) {
                // The video screen.
                c = Mix(C255(30, 70, 140), C255(60, 140, 90), ky) * (night ? 1.1f : 0.85f);
                c = c * (0.85f + 0.3f * ValueNoise(k * 30, ky * 20, s.seed + 601));
            } else {
                // Line score in dots.
                c = C255(22, 26, 24);
                // Sixty cells span the full width and 14 the height; a dot fills half a cell
                // across, and about 55 percent of the cells are lit. The k test also keeps gx from
                // being negative where it is used.
                float gx = (k - 0.54f) * 60.0f, gy = ky * 14.0f;
                if (k > 0.54f && k < 0.95f && std::fmod(gx, 1.0f) < 0.5f && std::fmod(gy, 1.0f) < 0.45f &&
                    Hash01(static_cast<int>(gx), static_cast<int>(gy), s.seed + 603) > 0.45f)
                    c = C255(250, 190, 60) * (night ? 1.0f : 0.8f);
            }
            img.At(x, y) = c;
        }
    }
}

void PaintTowers(Image& img, const std::vector<uint8_t>& sky, const Scene& sc, const ParkStyle& s,
                 std::vector<float>& glow) {
    // Paired left and right, so an even count stays balanced; MakeParkStyle picks 0, 4, 6 or 8.
    static const float kAngles[] = {-62, 62, -30, 30, -95, 95, -8, 8};
    const bool lit = s.time != TimeOfDay::Day;
    for (int i = 0; i < s.towers && i < 8; ++i) {
        float deg = kAngles[i];
        float r = BoundaryDistance(s.field, deg) + 95.0f;
        float x = std::sin(Rad(deg)) * r, y = std::cos(Rad(deg)) * r;
        float height = 150.0f + 15.0f * (i % 3);
        float ub, vb, db, ut, vt, dt;
        if (!sc.Project(x, y, 0, ub, vb, db) || !sc.Project(x, y, height, ut, vt, dt)) continue;
        // Pixels per foot at the tower's depth: f 600 at depth 500 gives 1.2, so the 36-foot bank
        // is about 43 pixels wide.
        float scale = sc.f / dt;
        float poleHalf = std::max(0.6f, 1.5f * scale);
        float bankHalfW = 18.0f * scale, bankH = 20.0f * scale;
        for (int yy = std::max(0, static_cast<int>(vt)); yy < std::min(img.Height(), static_cast<int>(vb)); ++yy)
            for (int xx = static_cast<int>(ut - poleHalf); xx <= static_cast<int>(ut + poleHalf); ++xx)
                if (img.Inside(xx, yy) && sky[static_cast<size_t>(yy) * img.Width() + xx] == 1) img.At(xx, yy) = C255(80, 82, 90);
        int bx0 = static_cast<int>(ut - bankHalfW), bx1 = static_cast<int>(ut + bankHalfW);
        int by0 = static_cast<int>(vt - bankH), by1 = static_cast<int>(vt);
        for (int yy = by0; yy <= by1; ++yy)
            for (int xx = bx0; xx <= bx1; ++xx) {
                if (!img.Inside(xx, yy) || sky[static_cast<size_t>(yy) * img.Width() + xx] != 1) continue;
                float gx = (xx - bx0) / std::max(1.0f, bankHalfW * 2) * 6.0f, gy = (yy - by0) / std::max(1.0f, bankH) * 4.0f;
                bool lamp = std::fmod(gx, 1.0f) > 0.2f && std::fmod(gy, 1.0f) > 0.2f;
                img.At(xx, yy) = lamp ? (lit ? C255(255, 252, 235) : C255(190, 194, 200)) : C255(60, 62, 70);
            }
        if (lit) {
            // A soft halo round the bank, added after the stands are drawn.
            float cxg = ut, cyg = vt - bankH * 0.5f, rad = std::max(30.0f, bankHalfW * 5.0f);
            for (int yy = static_cast<int>(cyg - rad); yy < cyg + rad; ++yy)
                for (int xx = static_cast<int>(cxg - rad); xx < cxg + rad; ++xx) {
                    if (!img.Inside(xx, yy)) continue;
                    float d = std::hypot(xx - cxg, (yy - cyg) * 1.3f) / rad;
                    // Halos go into glow, not into the picture, and ignore the mask, so light
                    // spills over the stands too. Overlapping halos add up here; PaintPark caps
                    // the sum.
                    if (d < 1) glow[static_cast<size_t>(yy) * img.Width() + xx] += (1 - d) * (1 - d) * 0.45f;
                }
        }
    }
}

}  // namespace

// Builds the style from the park number alone. The dice are read in sequence, so adding, removing
// or moving a draw changes the later choices of existing parks. The number must not be negative,
// as park % 7 indexes the table of times.
ParkStyle MakeParkStyle(int park) {
    ParkStyle s;
    s.seed = static_cast<uint32_t>(park) * 2246822519u + 7u;
    Dice dice(static_cast<uint32_t>(park) * 1013u + 77u);
    s.field = MakeFieldStyle(static_cast<uint32_t>(park) + 100u);
    // A fixed rhythm of times of day, so neighbours differ: day, night, day,
    // dusk, night, ...
    static const TimeOfDay kTimes[] = {TimeOfDay::Day, TimeOfDay::Night, TimeOfDay::Day, TimeOfDay::Dusk,
                                       TimeOfDay::Night, TimeOfDay::Day, TimeOfDay::Night};
    s.time = kTimes[park % 7];
    s.dome = park == 9 || park == 22 || park == 33;
    s.camHeight = dice.Range(70, 105);
    s.camBack = dice.Range(110, 150);
    s.camSide = dice.Range(-25, 25);
    // The second term turns the camera back toward the middle: standing 25 feet to the right turns
    // it 0.03 radian left.
    s.yaw = dice.Range(-0.06f, 0.06f) - s.camSide * 0.0012f;
    // The focal length below follows from this: row 599.5, the centre of the last of 600, must
    // meet the ground 18 feet short of home. Horizon 150, camHeight 90 and camBack 130 give 449.5
    // * 112 / 90, about 559.
    s.horizon = dice.Range(130, 175);
    // Bottom row looks at the ground just behind home plate.
    s.focal = (599.5f - s.horizon) * (s.camBack - 18.0f) / s.camHeight;
    // Keep the edges of the view inside the foul lines' spread, or the side
    // rays would run along the outside of the stands.
    while (std::atan(400.0f / s.focal) + std::fabs(s.yaw) > Rad(36.0f)) {
        // A lower camera needs a longer focal length to hold the bottom row in place, and that
        // narrows the view. The 400 is half the width of an 800-pixel image; with no yaw the loop
        // ends once focal reaches about 551.
        s.camHeight *= 0.97f;
        s.focal = (599.5f - s.horizon) * (s.camBack - 18.0f) / s.camHeight;
    }
    s.wallHeight = dice.Range(8, 14);
    if (dice.Unit() < 0.18f) {
        s.monsterDegrees = dice.Range(12, 25);
        s.monsterHeight = dice.Range(25, 37);
    }
    s.foulWallHeight = dice.Range(3.5f, 5.0f);
    s.decks = 1 + dice.Pick(3);
    if (s.decks == 1 && dice.Unit() < 0.5f) s.decks = 2;
    s.grandstandFrom = dice.Range(32, 50);
    // Zero is a signal, not a size: ProfileAt turns it into a grass bank.
    s.bleacherDepth = dice.Unit() < 0.2f ? 0.0f : dice.Range(35, 80);
    s.roof = dice.Unit() < 0.6f;
    s.wallAds = dice.Unit() < 0.5f;
    s.crowd = dice.Range(0.55f, 0.95f);
    static const Rgb kWalls[] = {C255(30, 84, 54), C255(26, 52, 104), C255(34, 70, 50), C255(120, 52, 40),
                                 C255(40, 44, 60), C255(24, 96, 70)};
    static const Rgb kSeats[] = {C255(40, 74, 150), C255(36, 110, 70), C255(170, 40, 40), C255(30, 120, 140),
                                 C255(50, 50, 110), C255(200, 110, 40), C255(120, 120, 128), C255(110, 40, 90)};
    static const Rgb kFacades[] = {C255(200, 200, 196), C255(60, 80, 120), C255(150, 70, 50), C255(180, 170, 150),
                                   C255(60, 100, 80), C255(90, 90, 100)};
    static const Rgb kAccents[] = {C255(20, 50, 120), C255(150, 20, 30), C255(20, 90, 50), C255(200, 120, 20),
                                   C255(90, 30, 100), C255(30, 30, 40)};
    s.wall = kWalls[dice.Pick(6)];
    s.wallTrim = C255(210, 200, 150);
    s.seats = kSeats[dice.Pick(8)];
    s.upperSeats = dice.Unit() < 0.6f ? s.seats : kSeats[dice.Pick(8)];
    s.facade = kFacades[dice.Pick(6)];
    s.roofColour = dice.Unit() < 0.5f ? C255(215, 215, 210) : C255(120, 126, 136);
    s.accent = kAccents[dice.Pick(6)];
    s.scenery = static_cast<Scenery>(dice.Pick(5));
    if (park % 3 == 0 && !s.dome) s.scenery = Scenery::City;
    s.scoreboardDegrees = dice.Unit() < 0.5f ? 0.0f : dice.Range(-30, 30);
    s.scoreboardWidth = dice.Range(80, 140);
    s.scoreboardHeight = dice.Range(40, 65);
    // A roof over three decks is the case in which ProfileAt builds a roof edge for an open park,
    // and FacadeAt puts night lamps on that edge, so towers are left out.
    s.towers = s.roof && s.decks == 3 ? 0 : 4 + 2 * dice.Pick(3);
    if (s.dome) {
        s.field.turf = true;
        s.field.grassA = C255(54, 132, 70);
        s.field.grassB = C255(46, 120, 64);
        s.decks = 3;
        s.towers = 0;
    } else if (park % 11 == 5) {
        s.field.turf = true;
    }
    if (!s.dome && s.time == TimeOfDay::Day && dice.Unit() < 0.6f) {
        s.field.shadow = true;
        s.field.shadowAngle = dice.Range(-0.6f, 0.6f) + (dice.Unit() < 0.5f ? 0 : kPi);
        // The sign follows the cosine of the angle, so a shadow turned about halfway round has its
        // offset turned with it: 30 becomes -30.
        s.field.shadowOffset = dice.Range(-20, 60) * (std::cos(s.field.shadowAngle) < 0 ? -1.0f : 1.0f);
    }
    return s;
}

ParkStyle GameBackdropStyle() {
    ParkStyle s = MakeParkStyle(2);
    s.time = TimeOfDay::Night;
    s.decks = 3;
    s.roof = true;
    s.towers = 0;
    s.crowd = 0.92f;
    s.seats = C255(40, 70, 140);
    s.upperSeats = C255(40, 70, 140);
    s.scenery = Scenery::City;
    s.camHeight = 60;
    s.camBack = 120;
    s.horizon = 120;
    // Recomputed because horizon, camBack and camHeight changed: 479.5 * 102 / 60 is about 815.
    // Half the view is then some 26 degrees, which stays under the 36-degree limit of
    // MakeParkStyle even with its largest yaw.
    s.focal = (599.5f - s.horizon) * (s.camBack - 18.0f) / s.camHeight;
    return s;
}

void PaintPark(Image& img, const ParkStyle& s) {
    const int w = img.Width(), h = img.Height();
    Scene sc(s);
    sc.Prepare(w);
    const Light light = LightFor(s);
    FieldStyle field = s.field;
    field.light = light.field;
    const bool night = s.time == TimeOfDay::Night;
    // 1 where nothing of the park was hit: sky, scenery, towers and the
    // scoreboard may paint there.
    std::vector<uint8_t> sky(static_cast<size_t>(w) * h, 0);
    std::vector<float> glow(static_cast<size_t>(w) * h, 0.0f);

    for (int v = 0; v < h; ++v) {
        // Rise of the ray per forward unit, negative below the horizon row. With b = -0.5 and a
        // camera 80 up, the ray meets the ground 160 ahead, and that counts only if it comes
        // before tOut.
        const float b = (s.horizon - (v + 0.5f)) / sc.f;
        for (int u = 0; u < w; ++u) {
            const Column& c = sc.columns[u];
            Rgb out;
            bool done = false;
            if (b < 0) {
                float tg = sc.height / -b;
                if (tg < c.tOut) {
                    float x = sc.cx + c.hx * tg, y = sc.cy + c.hy * tg;
                    float dist = tg * std::sqrt(c.hlen * c.hlen + b * b);
                    // dist / f is the size of a pixel in feet at that range; the root stretches it
                    // for shallow rays, whose pixels cover a longer strip of ground.
                    float fp = dist / sc.f * std::sqrt(std::max(1.0f, c.hlen / -b) * 0.6f);
                    if (tg >= c.tIn) {
                        out = ShadeGround(field, x, y, fp);
                    } else {
                        // Seats on our own side of the field, below the camera.
                        float beyond, along;
                        WallFrame(s.field, x, y, beyond, along);
                        // Seats uses the names differently: the distance from the wall goes in as
                        // its along, and the position along the wall as its arc.
                        out = Seats(s, LowerSeats, beyond, along, sc.f / dist, DegreesOf(x, y)) * light.stands * 0.8f;
                    }
                    done = true;
                }
            }
            if (!done) {
                float zWall = sc.height + b * c.tOut;
                float arc = Rad(c.degOut) * c.rbOut;
                bool outfield = std::fabs(c.degOut) < 45.0f;
                if (zWall < c.wallHeight) {
                    out = WallAt(s, arc, zWall, c.wallHeight, outfield) * light.wall;
                    done = true;
                } else {
                    // Climb the stands: the ray rises m feet per foot behind the wall.
                    const Profile& p = c.profile;
                    // b is the rise per forward unit; dividing by hlen makes it per foot of
                    // ground, the unit of the profile's distances.
                    float m = b / c.hlen;
                    float z0 = zWall;
                    // Front to back, and the first hit ends the climb, so nearer tiers hide
                    // farther ones. A ray that passes them all is sky.
                    for (int seg = 0; seg < SegmentCount && !done; ++seg) {
                        float d0 = p.d[seg], d1 = p.d[seg + 1], pz0 = p.z[seg], pz1 = p.z[seg + 1];
                        if (d1 - d0 < 1e-3f) {
                            float rz = z0 + m * d0;
                            // Half-open, so a missing tier or facade, with both heights equal,
                            // catches no ray.
                            if (rz >= pz0 && rz < pz1) {
                                float k = (rz - pz0) / std::max(0.01f, pz1 - pz0);
                                out = FacadeAt(s, seg, 1 - k, Rad(c.degOut) * (c.rbOut + d0), night || s.dome) * light.stands;
                                done = true;
                            }
                        } else {
                            float slope = (pz1 - pz0) / (d1 - d0);
                            if (std::fabs(m - slope) > 1e-6f) {
                                // Solves z0 + m * d = pz0 + slope * (d - d0). With z0 20, m -0.1
                                // and a first tier starting at 4 with slope 0.42, d is 16 / 0.52 =
                                // 30.8, where both are about 16.9 high.
                                float d = (pz0 - slope * d0 - z0) / (m - slope);
                                // The height test at d0 drops rays that come in beneath the tier's
                                // front edge and would meet it from below.
                                if (d >= d0 && d <= d1 && (z0 + m * d0) >= pz0 - 1e-3f) {
                                    float dist = (c.tOut * c.hlen + d) * std::sqrt(1 + m * m) / c.hlen * c.hlen;
                                    float ppf = sc.f / std::max(1.0f, dist);
                                    // Rows run parallel to the wall: measure across them
                                    // from where this tier starts.
                                    float ux = c.hx / c.hlen, uy = c.hy / c.hlen;
                                    float ex = sc.cx + c.hx * c.tOut, ey = sc.cy + c.hy * c.tOut;
                                    float hx = ex + ux * d, hy = ey + uy * d, sx = ex + ux * d0, sy = ey + uy * d0;
                                    float hdeg = DegreesOf(hx, hy);
                                    float beyond, arcPos, start, unused;
                                    WallFrame(s.field, hx, hy, beyond, arcPos);
                                    WallFrame(s.field, sx, sy, start, unused);
                                    // The ray may cross the wall at a slant, so d is not the
                                    // distance across the rows; the difference of the two wall
                                    // offsets is. The root then lays it on the slope: 10 feet at
                                    // slope 0.42 become nearly 11 of seating.
                                    float along = std::max(0.0f, beyond - start) * std::sqrt(1 + slope * slope);
                                    if (p.berm && seg == LowerSeats) {
                                        out = field.grassB * (0.9f + 0.2f * ValueNoise(d * 0.2f, c.degOut, s.seed)) * 0.9f;
                                    } else {
                                        out = Seats(s, seg, along, arcPos, ppf, hdeg);
                                        // Seats under an upper deck fade to 60 percent, beginning
                                        // two fifths of the way back.
                                        if (seg == LowerSeats && p.covered)
                                            out = out * Lerp(1.0f, 0.6f, SmoothStep(0.4f, 1.0f, (d - d0) / (d1 - d0)));
                                    }
                                    out = out * light.stands;
                                    done = true;
                                }
                            }
                        }
                    }
                }
            }
            if (!done) {
                // This mark lets the later painters draw here; they do not clear it, so each can
                // cover the one before.
                sky[static_cast<size_t>(v) * w + u] = 1;
                out = s.dome ? DomeRoofAt(s, u, v, w) : SkyAt(s, u, v, s.horizon);
            }
            img.At(u, v) = out;
        }
    }

    if (!s.dome) PaintScenery(img, sky, s, s.horizon);
    PaintScoreboard(img, sky, sc, s);
    if (!s.dome) PaintTowers(img, sky, sc, s, glow);

    // Finish: tower halos, a gentle vignette, and a ceiling on brightness so
    // that white and yellow captions stay readable anywhere on the picture.
    for (int v = 0; v < h; ++v)
        for (int u = 0; u < w; ++u) {
            Rgb c = img.At(u, v);
            float g = glow[static_cast<size_t>(v) * w + u];
            // The cap keeps overlapping halos from washing out the picture, and adding them ahead
            // of the knee below limits their brightness too.
            if (g > 0) c = c + C255(255, 240, 200) * std::min(g, 0.6f);
            float dx = (u - w * 0.5f) / (w * 0.5f), dy = (v - h * 0.5f) / (h * 0.5f);
            // Brightness falls to 0.82 in the corners and to about 0.89 at the middle of the side
            // edges.
            c = c * (1.0f - 0.18f * (dx * dx * 0.6f + dy * dy * 0.4f));
            float l = Luma(c);
            const float knee = 0.5f;
            // Above 0.5 just 35 percent of the excess is kept: luma 0.9 becomes 0.64, or 0.59
            // after the last factor. All three channels shrink by one ratio, so the hue holds.
            if (l > knee) c = c * ((knee + (l - knee) * 0.35f) / l);
            img.At(u, v) = c * 0.92f;
        }
}

}  // namespace pictures
