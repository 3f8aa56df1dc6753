/*
 * Copies the texels of one texture into another, converting between formats where needed. Both
 * public calls hand equal sizes to CopySameSize. They part ways when the sizes differ: Blit
 * resamples the source, while CopyTexture refuses and leaves the destination as it was.
 */
#include "platform/render/Graphics.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Texture.h"

namespace platform {

void Graphics::CopySameSize(const Texture& source, Texture& destination) {
    // std::copy must not write into the range it reads, and a self-copy changes nothing, so it
    // ends here without raising the revision.
    if (&source == &destination) return;
    if (source.format() == destination.format()) {
        // Same layout: the bytes and their sums carry over as they are.
        std::copy(source.bytes_.begin(), source.bytes_.end(), destination.bytes_.begin());
        destination.sums_ = source.sums_;
        destination.blockMin_ = source.blockMin_;
        destination.blockDirty_ = source.blockDirty_;
        destination.RecountDifference();
        // The bytes were written directly and not through SetPixel, so the revision is raised
        // here, once for the whole copy.
        ++destination.revision_;
        return;
    }
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x)
            destination.SetPixel(x, y, source.GetPixel(x, y));
    }
}

void Graphics::Blit(const Texture& source, Texture& destination) {
    if (source.width() == destination.width() && source.height() == destination.height()) {
        CopySameSize(source, destination);
        return;
    }
    // With the half-texel offset below, samples fall on texel centres: a destination 4 wide reads
    // u = 0.125, 0.375, 0.625 and 0.875.
    const float sx = 1.0f / destination.width(), sy = 1.0f / destination.height();
    for (int y = 0; y < destination.height(); ++y) {
        for (int x = 0; x < destination.width(); ++x) {
            destination.SetPixel(x, y, source.GetPixelBilinear((x + 0.5f) * sx, (y + 0.5f) * sy));
        }
    }
}

bool Graphics::CopyTexture(const Texture& source, Texture& destination) {
    if (source.width() != destination.width() || source.height() != destination.height()) {
        Log::Error("CopyTexture: '" + source.name() + "' is " + std::to_string(source.width()) + "x" +
                   std::to_string(source.height()) + ", '" + destination.name() + "' is " +
                   std::to_string(destination.width()) + "x" + std::to_string(destination.height()) +
                   "; nothing copied");
        return false;
    }
    CopySameSize(source, destination);
    return true;
}

} // namespace platform
