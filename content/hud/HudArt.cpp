/*
 * Paints the HUD's pictures texel by texel from shading functions and hands them out as sprites.
 * The shapes turn a signed distance, or a count of sample hits, into alpha, which gives soft
 * outlines. Finished sprites stay in function-local statics, keyed by size or band where the shape
 * has parameters, so the first request pays for the drawing and later ones copy the stored sprite.
 */
#include "content/hud/HudArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Texture2D.h"

namespace hud {
namespace {

using platform::Color;
using platform::Vector2;

// Boxes are drawn at a quarter of their canvas size: enough for soft corners on a phone,
// small enough that a dozen panels cost little to make.
constexpr float kBoxTexelsPerPixel = 0.25f;

// Builds a texture of w × h texels from `shade`, called with the texel's centre in texels
// (x right, y up).
platform::Sprite Paint(const std::string& name, int w, int h,
                       const std::function<Color(float, float)>& shade) {
    auto texture = platform::Texture2D::Create(w, h, platform::TextureFormat::RGBA8, name);
    std::vector<Color> texels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
                shade(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }
    texture->SetPixels(texels);
    return {.name = name, .texture = texture};
}

// Signed distance from a point to a rounded box centred at the origin (negative inside).
float BoxDistance(float px, float py, float halfW, float halfH, float r) {
    // Folds the point into one quadrant and measures it against the box shrunk by r, then takes r
    // off again. With half sizes 10 and r 4, the point (10, 0) gives 4 + 0 - 4 = 0, on the edge,
    // and the centre gives 0 - 6 - 4 = -10.
    const float qx = std::abs(px) - (halfW - r);
    const float qy = std::abs(py) - (halfH - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Alpha for a distance in texels, as a ramp one texel wide: -0.5 gives 1, the edge itself 0.5, and
// 0.5 gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Rounded boxes are asked for again and again with the same few sizes; one texture serves each.
platform::Sprite CachedBox(const std::string& kind, Vector2 size, float radius, float lip) {
    static std::map<std::string, platform::Sprite> made;
    const int w = std::max(4, static_cast<int>(std::lround(size.x * kBoxTexelsPerPixel)));
    const int h = std::max(4, static_cast<int>(std::lround(size.y * kBoxTexelsPerPixel)));
    // A radius beyond half the shorter side would break BoxDistance, so it is capped there. A 300
    // x 18 box becomes 75 x 5 texels, and its radius 9 becomes 2.25, under the cap of 2.5.
    const float r = std::min(radius * kBoxTexelsPerPixel, 0.5f * static_cast<float>(std::min(w, h)));
    // The name is also the cache key. It holds the radius rounded to whole texels and leaves the
    // lip out, so a face with another lip needs a `kind` of its own or it would get the picture
    // made first.
    const std::string name =
        kind + std::to_string(w) + "x" + std::to_string(h) + "r" + std::to_string(std::lround(r));
    if (auto it = made.find(name); it != made.end()) return it->second;
    const float lipHeight = lip * static_cast<float>(h);
    platform::Sprite sprite = Paint(name, w, h, [=](float x, float y) {
        const float d = BoxDistance(x - 0.5f * static_cast<float>(w), y - 0.5f * static_cast<float>(h),
                                    0.5f * static_cast<float>(w), 0.5f * static_cast<float>(h), r);
        // Rows count from the bottom, so the lip is the lowest part: a face 116 pixels high has 29
        // rows and a lip of 4.64, which darkens five of them.
        const float shade = y < lipHeight ? 0.78f : 1.0f;
        return Color{shade, shade, shade, Coverage(d)};
    });
    made.emplace(name, sprite);
    return sprite;
}

// Inside test of a polygon (even-odd), for the star.
bool InsidePolygon(const std::vector<Vector2>& poly, float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        // Flips once for each edge crossed to the right of the point. The first test passes only
        // if the edge's ends lie on different sides of y, which also keeps the division away from
        // zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Four samples a texel smooth the edges of shapes that have no distance function at hand.
float Supersampled(const std::function<bool(float, float)>& inside, float x, float y) {
    int hits = 0;
    for (float dy : {-0.25f, 0.25f})
        for (float dx : {-0.25f, 0.25f})
            hits += inside(x + dx, y + dy) ? 1 : 0;
    return static_cast<float>(hits) / 4.0f;
}

} // namespace

platform::Sprite RoundedBox(Vector2 size, float radius) { return CachedBox("Box", size, radius, 0); }

platform::Sprite ButtonFace(Vector2 size, float radius) { return CachedBox("Face", size, radius, 0.16f); }

platform::Sprite RingBand(float inner) {
    static std::map<long, platform::Sprite> made;
    const long key = std::lround(inner * 100);
    if (auto it = made.find(key); it != made.end()) return it->second;
    constexpr int side = 256;
    constexpr float c = side / 2.0f, outer = c - 2;
    const float hole = inner * outer;
    platform::Sprite sprite = Paint("Ring" + std::to_string(key), side, side, [=](float x, float y) {
        const float r = std::hypot(x - c, y - c);
        // The smaller coverage wins: one fades the ring out past `outer`, the other fades it out
        // inside `hole`. An inner of 0.5 puts the hole's edge at 63 texels of 126.
        return Color{1, 1, 1, std::min(Coverage(r - outer), Coverage(hole - r))};
    });
    made.emplace(key, sprite);
    return sprite;
}

platform::Sprite Star() {
    static const platform::Sprite star = [] {
        constexpr int side = 128;
        std::vector<Vector2> poly;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up and turns 36 degrees a step, with tips at even i and notches at
            // odd i.
            const float angle = 3.14159265f * (0.5f + static_cast<float>(i) / 5.0f);
            const float r = (i % 2 == 0 ? 0.48f : 0.2f) * side;
            poly.push_back({0.5f * side + r * std::cos(angle), 0.52f * side + r * std::sin(angle)});
        }
        return Paint("Star", side, side, [poly](float x, float y) {
            return Color{1, 1, 1,
                         Supersampled([&](float sx, float sy) { return InsidePolygon(poly, sx, sy); }, x, y)};
        });
    }();
    return star;
}

platform::Sprite Gem() {
    static const platform::Sprite gem = Paint("Gem", 96, 96, [](float x, float y) {
        const float dx = std::abs(x - 48) / 44, dy = std::abs(y - 48) / 44;
        const float inside = Coverage((dx + dy - 1) * 44);
        const float shade = y > 48 && x < 60 ? 1.0f : 0.8f;
        return Color{shade, shade, shade, inside};
    });
    return gem;
}

platform::Sprite HouseBadge() {
    static const platform::Sprite badge = [] {
        constexpr int side = 256;
        constexpr float c = side / 2.0f;
        const Color sun{1, 0.92f, 0.55f, 1}, roof{0.86f, 0.33f, 0.26f, 1}, wall{0.98f, 0.93f, 0.82f, 1},
            door{0.45f, 0.30f, 0.18f, 1}, lawn{0.36f, 0.62f, 0.27f, 1};
        return Paint("HouseBadge", side, side, [=](float x, float y) {
            const float disc = Coverage(std::hypot(x - c, y - c) - (c - 2));
            // Later tests paint over earlier ones, so the order is the depth: lawn, walls, roof,
            // door. The walls begin at 62, below the lawn's top at 70, and the roof overlaps them
            // from 136 to 140. Alpha is set last so that the disc cuts every layer.
            Color color = sun;
            if (y < 70) color = lawn;
            const bool walls = std::abs(x - c) < 62 && y > 62 && y < 140;
            const bool roofed = y >= 136 && y < 200 && std::abs(x - c) < 84 * (200 - y) / 64;
            const bool doorway = std::abs(x - c) < 16 && y > 62 && y < 112;
            if (walls) color = wall;
            if (roofed) color = roof;
            if (doorway) color = door;
            color.a = disc;
            return color;
        });
    }();
    return badge;
}

} // namespace hud
