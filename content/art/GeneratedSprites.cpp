/*
 * Rasterises white sprites whose alpha is a function of the distance from the centre. Draw samples
 * that function at each texel's middle and clamps it; Inside supplies the soft edge that Disc and
 * Ring build on. Disc is drawn once and then reused, while each call to Ring draws again.
 */
#include "content/art/GeneratedSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"

namespace art {
namespace {

constexpr int kSide = 128;

// Coverage from the distance to the centre in radii (0 centre, 1 rim), one texel of softness.
platform::Sprite Draw(const std::string& name, const std::function<float(float)>& coverage) {
    auto texture = platform::Texture2D::Create(kSide, kSide, platform::TextureFormat::RGBA8, name);
    std::vector<platform::Color> texels(static_cast<std::size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2 - 1;
            const float alpha = std::clamp(coverage(std::sqrt(dx * dx + dy * dy)), 0.0f, 1.0f);
            texels[static_cast<std::size_t>(y) * kSide + x] = {1, 1, 1, alpha};
        }
    }
    texture->SetPixels(texels);
    return {.name = name, .texture = texture};
}

constexpr float kTexel = 2.0f / kSide;

// Gives 0.5 on the edge itself and reaches 1 half a texel inside it; callers clamp.
float Inside(float r, float edge) { return (edge - r) / kTexel + 0.5f; }

} // namespace

platform::Sprite Disc() {
    static const platform::Sprite disc = Draw("Disc", [](float r) { return Inside(r, 1 - kTexel); });
    return disc;
}

platform::Sprite Ring(float thickness, float fill) {
    return Draw("Ring", [=](float r) {
        const float outer = Inside(r, 1 - kTexel);
        const float band = std::min(outer, (r - (1 - thickness)) / kTexel + 0.5f);
        // At the centre outer is 63.5, so it must be cut to 1 before fill scales it, which leaves
        // 0.18 by default.
        return std::max(std::clamp(band, 0.0f, 1.0f), std::clamp(outer, 0.0f, 1.0f) * fill);
    });
}

} // namespace art
