#include "content/renovation/FloorDesigns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace renovation {
namespace {

using platform::Color;

constexpr int kSide = 128;

// A pattern: the colour at (u, v) in 0..1 across one tile of floor.
using Pattern = std::function<Color(float u, float v)>;

Color Checker(float u, float v) {
    const bool dark = (static_cast<int>(u * 4) + static_cast<int>(v * 4)) % 2 == 1;
    const float fu = std::fmod(u * 4, 1.0f), fv = std::fmod(v * 4, 1.0f);
    // A thin grout line keeps the squares apart at icon size.
    if (fu < 0.05f || fv < 0.05f) return {0.55f, 0.47f, 0.40f, 1};
    return dark ? Color{0.80f, 0.38f, 0.24f, 1} : Color{0.98f, 0.92f, 0.80f, 1};
}

Color Planks(float u, float v) {
    const int row = static_cast<int>(v * 5);
    const float fv = std::fmod(v * 5, 1.0f);
    // Each row's joint sits half a plank along from the row below: a running bond.
    const float along = std::fmod(u * 2 + (row % 2) * 0.5f, 1.0f);
    if (fv < 0.07f || along < 0.025f) return {0.42f, 0.26f, 0.14f, 1};
    const float grain = 0.06f * std::sin((u * 40 + row * 7.0f) + 3 * std::sin(v * 25));
    const float tone = (row % 3) * 0.05f;
    return {0.86f - tone + grain, 0.62f - tone + grain, 0.36f - tone * 0.5f + grain, 1};
}

Color Mosaic(float u, float v) {
    // Diamonds: a checker turned by 45 degrees, with a white grout between them.
    const float a = (u + v) * 3, b = (u - v) * 3 + 3;
    const float fa = a - std::floor(a), fb = b - std::floor(b);
    if (fa < 0.08f || fb < 0.08f) return {0.96f, 0.97f, 1.0f, 1};
    const bool deep = (static_cast<int>(std::floor(a)) + static_cast<int>(std::floor(b))) % 2 == 0;
    return deep ? Color{0.16f, 0.42f, 0.80f, 1} : Color{0.45f, 0.78f, 0.95f, 1};
}

std::shared_ptr<platform::Texture2D> Paint(const std::string& name, const Pattern& pattern, bool framed) {
    auto texture = platform::Texture2D::Create(kSide, kSide, platform::TextureFormat::RGBA8, name);
    std::vector<Color> texels(static_cast<std::size_t>(kSide) * kSide);
    constexpr float kCorner = 0.16f, kEdge = 0.06f, kTexel = 1.0f / kSide;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kSide,
                        v = (static_cast<float>(y) + 0.5f) / kSide;
            Color c = pattern(u, v);
            if (framed) {
                // Distance outside a rounded square inset by its corner radius.
                const float dx = std::max(std::abs(u - 0.5f) - (0.5f - kCorner), 0.0f);
                const float dy = std::max(std::abs(v - 0.5f) - (0.5f - kCorner), 0.0f);
                const float d = std::sqrt(dx * dx + dy * dy) - kCorner; // < 0 inside
                const float edge = std::clamp((d + kEdge) / kTexel, 0.0f, 1.0f);
                c = platform::Lerp(c, Color{0.18f, 0.14f, 0.16f, 1}, edge);
                c.a = std::clamp(-d / kTexel + 0.5f, 0.0f, 1.0f);
            }
            texels[static_cast<std::size_t>(y) * kSide + x] = c;
        }
    }
    texture->SetPixels(texels);
    return texture;
}

FloorDesign Make(const std::string& name, const Pattern& pattern) {
    // A room's finished floor repeats the pattern once a tile.
    auto floor = Paint(name, pattern, false);
    floor->wrapMode = platform::WrapMode::Repeat;
    return {.icon = {.name = name + "Icon", .texture = Paint(name + "Icon", pattern, true)},
            .material =
                platform::Material::Create({.name = name, .color = Color::White(), .mainTexture = floor})};
}

} // namespace

const FloorDesign& FloorDesignOf(int index) {
    static const std::array<FloorDesign, kFloorDesignCount> designs{
        Make("CheckerFloor", Checker), Make("PlankFloor", Planks), Make("MosaicFloor", Mosaic)};
    return designs[static_cast<std::size_t>(index >= 0 && index < kFloorDesignCount ? index : 0)];
}

} // namespace renovation
