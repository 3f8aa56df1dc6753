#include "platform/render/detail/BrushStamp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>
#include <type_traits>
#include <vector>

#include "platform/render/Brush.h"
#include "platform/render/Texture.h"

namespace platform::detail {

namespace {

// Written as selects so that they compile to min/max instructions, not jumps.
inline float Lesser(float a, float b) noexcept { return b < a ? b : a; }
inline float Greater(float a, float b) noexcept { return a < b ? b : a; }
inline float Unit(float value) noexcept { return Greater(Lesser(value, 1.0f), 0.0f); }

// The inner loop is instantiated per blend mode, target channel count and brush shape, so
// a texel costs a few multiplications and no branches on settings.

template <BlendMode Mode> float BlendColour(float d, float s, float a, float k) {
    if constexpr (Mode == BlendMode::AlphaBlend) return d + (s - d) * a;
    if constexpr (Mode == BlendMode::Additive) return d + s * a;
    if constexpr (Mode == BlendMode::Replace) return d + (s - d) * k;
    if constexpr (Mode == BlendMode::Maximum) return Greater(d, s * a);
}

template <BlendMode Mode> float BlendAlpha(float d, float brushAlpha, float a, float k) {
    if constexpr (Mode == BlendMode::AlphaBlend) return d + (1.0f - d) * a;
    if constexpr (Mode == BlendMode::Additive) return d + a;
    if constexpr (Mode == BlendMode::Replace) return d + (brushAlpha - d) * k;
    if constexpr (Mode == BlendMode::Maximum) return Greater(d, a);
}

// Round brush: coverage by distance from the centre, brush coordinates in [-0.5, 0.5]²; full
// out to `hardness` of the radius, falling linearly to 0 at the rim. The stamp clips each row to
// the disc, so the coverage is only asked inside it. A hard disc is its own shape, so its texels
// never take a root or a test of the hardness.
struct HardDisc {
    static constexpr float kCoreRadius = 0.5f;
    [[nodiscard]] float coreRadius() const noexcept { return kCoreRadius; }
    float Coverage(const Vector2&, Color&) const noexcept { return 1.0f; }
};
struct SoftDisc {
    float hardness;
    float softness; // 1 / (1 - hardness)
    explicit SoftDisc(float h) : hardness(h), softness(1.0f / (1.0f - h)) {}
    [[nodiscard]] float coreRadius() const noexcept { return 0.5f * hardness; }
    float Coverage(const Vector2& b, Color&) const noexcept {
        return Unit((1.0f - 2.0f * std::sqrt(glm::dot(b, b))) * softness);
    }
};
template <typename Shape>
constexpr bool kRound = std::is_same_v<Shape, HardDisc> || std::is_same_v<Shape, SoftDisc>;

// Texture brush: bilinear on the brush texture's bytes, clamped at its edges.
struct TextureShape {
    const Texture& texture;
    float Coverage(const Vector2& b, Color& tint) const {
        const int w = texture.width(), h = texture.height();
        const float fx = std::clamp((b.x + 0.5f) * w - 0.5f, 0.0f, float(w - 1));
        const float fy = std::clamp((b.y + 0.5f) * h - 0.5f, 0.0f, float(h - 1));
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
        const float tx = fx - x0, ty = fy - y0;
        const std::size_t i00 = static_cast<std::size_t>(y0) * w + x0,
                          i10 = static_cast<std::size_t>(y0) * w + x1;
        const std::size_t i01 = static_cast<std::size_t>(y1) * w + x0,
                          i11 = static_cast<std::size_t>(y1) * w + x1;
        auto sample = [&](int ch) {
            const float top = Texture::ToFloat(texture.ReadChannel(i00, ch)) * (1 - tx) +
                              Texture::ToFloat(texture.ReadChannel(i10, ch)) * tx;
            const float bottom = Texture::ToFloat(texture.ReadChannel(i01, ch)) * (1 - tx) +
                                 Texture::ToFloat(texture.ReadChannel(i11, ch)) * tx;
            return top * (1 - ty) + bottom * ty;
        };
        if (texture.channelCount() == 1) return sample(0);
        tint = {sample(0), sample(1), sample(2), 1};
        return sample(3);
    }
};

struct Footprint {
    int x0, y0, x1, y1;
    Vector2 centre;
    glm::mat2 toBrush;
};

// Where along a row the brush coordinate b(x) = start + step × (x − x0) stays in [-0.5, 0.5]
// on one axis: narrows [lo, hi] (texel offsets from x0).
// An empty span is hi below lo; lo never falls below 0, so hi = -1 says so for sure (lo − 1 does
// not once lo is past 2^24, where a float has no room for the 1).
void ClipToSlab(float start, float step, float& lo, float& hi) {
    if (std::abs(step) < 1e-12f) {
        if (std::abs(start) > 0.5f) hi = -1;
        return;
    }
    float a = (-0.5f - start) / step, b = (0.5f - start) / step;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

// Narrows [lo, hi] to where b(t) = start + step × t lies within the brush's disc of radius 0.5.
void ClipToDisc(const Vector2& start, const Vector2& step, float& lo, float& hi, float radius = 0.5f) {
    const float a = glm::dot(step, step), b = glm::dot(start, step),
                c = glm::dot(start, start) - radius * radius;
    const float reach = b * b - a * c;
    if (a < 1e-12f || reach < 0) {
        if (c > 0) hi = -1;
        return;
    }
    const float root = std::sqrt(reach);
    lo = std::max(lo, (-b - root) / a);
    hi = std::min(hi, (-b + root) / a);
}

// A byte without the early outs of Texture::ToByte: the stamp's inner loop stays branch free.
inline std::uint8_t Byte(float value) noexcept {
    return static_cast<std::uint8_t>(static_cast<int>(Unit(value) * 255.0f + 0.5f));
}

// Where a round brush covers fully, a mask texel's new byte depends on its old byte alone: a
// table turns the disc's core into lookups. It is kept while the brush's colour stays, since
// every painting mower stamps the same brush once a frame.
template <BlendMode Mode> const std::array<std::uint8_t, 256>& CoreTable(const Color& c) {
    thread_local Color made{-1, -1, -1, -1};
    thread_local std::array<std::uint8_t, 256> table{};
    if (c == made) return table;
    for (int d = 0; d < 256; ++d)
        table[d] = Byte(BlendColour<Mode>(Texture::ToFloat(static_cast<std::uint8_t>(d)), c.r, c.a, 1.0f));
    made = c;
    return table;
}

// One row of a colour stamp, texel by texel, the brush coordinate stepping along it.
template <BlendMode Mode, typename Shape>
void StampColourTexels(Texture& target, const Brush& brush, std::size_t texel, int count, Vector2 b,
                       const Vector2& stepX, const Shape& shape) {
    for (int x = 0; x < count; ++x, ++texel, b += stepX) {
        Color tint = Color::White();
        const float k = shape.Coverage(b, tint);
        const float a = brush.color.a * k;
        const float colour[3] = {brush.color.r * tint.r, brush.color.g * tint.g, brush.color.b * tint.b};
        for (int ch = 0; ch < 3; ++ch) {
            const float d = Texture::ToFloat(target.ReadChannel(texel, ch));
            target.WriteChannel(texel, ch, Byte(BlendColour<Mode>(d, colour[ch], a, k)));
        }
        const float d = Texture::ToFloat(target.ReadChannel(texel, 3));
        target.WriteChannel(texel, 3, Byte(BlendAlpha<Mode>(d, brush.color.a, a, k)));
    }
}

// Each row of the footprint is cut to the span the brush's square covers (a few divisions
// per row). On a mask it is blended into a row of bytes and handed to the texture in one write,
// which keeps its sums; texels the brush does not cover blend to what they were, so no texel
// needs a test. A round brush's mask row is three runs: the soft rim, the fully covered core,
// the rim again.
template <BlendMode Mode, int Channels, typename Shape>
void StampTexels(Texture& target, const Brush& brush, const Footprint& f, const Shape& shape) {
    const Vector2 stepX = f.toBrush[0];
    const int width = target.width();
    // Kept from stamp to stamp: every painting mower stamps once a frame.
    thread_local std::vector<std::uint8_t> row;
    const auto texels = target.texels();
    [[maybe_unused]] const std::array<std::uint8_t, 256>* core = nullptr;
    if constexpr (kRound<Shape> && Channels == 1) core = &CoreTable<Mode>(brush.color);
    for (int y = f.y0; y <= f.y1; ++y) {
        const Vector2 start = f.toBrush * (Vector2{f.x0 + 0.5f, y + 0.5f} - f.centre);
        float lo = 0, hi = static_cast<float>(f.x1 - f.x0);
        ClipToSlab(start.x, stepX.x, lo, hi);
        ClipToSlab(start.y, stepX.y, lo, hi);
        if constexpr (kRound<Shape>) ClipToDisc(start, stepX, lo, hi);
        // A row just outside the square, with a step along it that is almost but not quite 0
        // (a mapping's rounding), clips to offsets far beyond the row: nothing to convert.
        if (!(lo <= hi)) continue;
        const int from = f.x0 + static_cast<int>(std::ceil(lo)), to = f.x0 + static_cast<int>(std::floor(hi));
        if (from > to) continue;
        const Vector2 b = start + stepX * static_cast<float>(from - f.x0);
        if constexpr (Channels == 4) {
            // Colour surfaces take texel writes: a row built first and written in a second pass,
            // as a mask's is, measured slower for four channels.
            StampColourTexels<Mode>(target, brush, static_cast<std::size_t>(y) * width + from, to - from + 1,
                                    b, stepX, shape);
            continue;
        }
        const int n = to - from + 1;
        row.resize(static_cast<std::size_t>(n) * Channels);
        const std::uint8_t* old = texels.data() + (static_cast<std::size_t>(y) * width + from) * Channels;
        int coreFrom = n, coreTo = n - 1; // texel offsets in the row, none by default
        if constexpr (kRound<Shape>) {
            float clo = lo, chi = hi;
            ClipToDisc(start, stepX, clo, chi, shape.coreRadius());
            // One texel in from the edges, so rounding never lets a rim texel in.
            coreFrom = std::max(0, static_cast<int>(std::ceil(clo)) + 1 - (from - f.x0));
            coreTo = std::min(n - 1, static_cast<int>(std::floor(chi)) - 1 - (from - f.x0));
            if (coreFrom > coreTo) coreFrom = n, coreTo = n - 1;
        }
        const int rimTo = std::min(coreFrom, n), rimFrom = coreFrom == n ? n : coreTo + 1;
        std::uint8_t* out = row.data();
        // Byte stores may alias anything, so what the loops read is copied into locals first.
        const float red = brush.color.r, alpha = brush.color.a;
        const Shape texelShape = shape;
        {
            const auto blend = [=](int i) {
                Color tint = Color::White();
                const float k = texelShape.Coverage(b + stepX * static_cast<float>(i), tint);
                out[i] = Byte(BlendColour<Mode>(Texture::ToFloat(old[i]), red * tint.r, alpha * k, k));
            };
            for (int i = 0; i < rimTo; ++i)
                blend(i);
            if constexpr (kRound<Shape>) {
                const auto& full = *core;
                for (int i = coreFrom; i <= coreTo; ++i)
                    out[i] = full[old[i]];
            }
            for (int i = rimFrom; i < n; ++i)
                blend(i);
        }
        target.WriteRow(from, y, row);
    }
}

template <BlendMode Mode, typename Shape>
void StampWithShape(Texture& target, const Brush& brush, const Footprint& f, const Shape& shape) {
    if (target.channelCount() == 1) {
        StampTexels<Mode, 1>(target, brush, f, shape);
    } else {
        StampTexels<Mode, 4>(target, brush, f, shape);
    }
}

template <BlendMode Mode> void StampWithMode(Texture& target, const Brush& brush, const Footprint& f) {
    const float hardness = std::clamp(brush.hardness, 0.0f, 1.0f);
    if (brush.texture) {
        StampWithShape<Mode>(target, brush, f, TextureShape{*brush.texture});
    } else if (hardness >= 1.0f) {
        StampWithShape<Mode>(target, brush, f, HardDisc{});
    } else {
        StampWithShape<Mode>(target, brush, f, SoftDisc(hardness));
    }
}

} // namespace

bool StampBrush(Texture& target, const Brush& brush, const Vector2& uv, const glm::mat2& uvPerWorld) {
    if (!(brush.size > 0)) return false;
    const float w = static_cast<float>(target.width()), h = static_cast<float>(target.height());
    const float angle = brush.rotation * Math::Deg2Rad;
    const float c = std::cos(angle), s = std::sin(angle);
    const glm::mat2 turn{{c, s}, {-s, c}};
    const glm::mat2 toTexels = glm::mat2{{w, 0}, {0, h}} * uvPerWorld * turn * brush.size;
    if (std::abs(glm::determinant(toTexels)) < 1e-12f) return false;
    const Vector2 centre{uv.x * w, uv.y * h};

    // The texels under the stamp's turned and stretched square.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector2 corner :
         {Vector2{-0.5f, -0.5f}, Vector2{0.5f, -0.5f}, Vector2{-0.5f, 0.5f}, Vector2{0.5f, 0.5f}}) {
        const Vector2 p = centre + toTexels * corner;
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const Footprint f{std::max(0, static_cast<int>(std::floor(lo.x))),
                      std::max(0, static_cast<int>(std::floor(lo.y))),
                      std::min(target.width() - 1, static_cast<int>(std::ceil(hi.x))),
                      std::min(target.height() - 1, static_cast<int>(std::ceil(hi.y))),
                      centre,
                      glm::inverse(toTexels)};
    if (f.x0 > f.x1 || f.y0 > f.y1) return false;

    switch (brush.blend) {
    case BlendMode::AlphaBlend:
        StampWithMode<BlendMode::AlphaBlend>(target, brush, f);
        break;
    case BlendMode::Additive:
        StampWithMode<BlendMode::Additive>(target, brush, f);
        break;
    case BlendMode::Replace:
        StampWithMode<BlendMode::Replace>(target, brush, f);
        break;
    case BlendMode::Maximum:
        StampWithMode<BlendMode::Maximum>(target, brush, f);
        break;
    }
    return true;
}

} // namespace platform::detail
