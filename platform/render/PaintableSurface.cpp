/*
 * Counts on a timer how many texels of a canvas's texture are still off a target. Update leaves
 * the last result alone while the texture's revision is the one seen by the last count. Count
 * either reads a running number from the texture's difference watch or walks the texels itself,
 * and both ways end in the same two totals. Without a texture both totals become zero.
 */
#include "platform/render/PaintableSurface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/RenderTexture.h"

namespace platform {

void PaintableSurface::Start() { Count(); }

void PaintableSurface::Update() {
    sinceCount_ += Time::deltaTime;
    if (sinceCount_ < interval) return;
    // Time beyond the interval is dropped, not carried over: a frame of 0.25 s with an interval of
    // 0.1 s leads to one count at most.
    sinceCount_ = 0;
    const PaintCanvas* watched = canvas.get();
    if (!watched || !watched->texture() || (counted_ && watched->texture()->revision() == countedRevision_))
        return;
    Count();
}

void PaintableSurface::Count() {
    if (!canvas) canvas = GetComponent<PaintCanvas>();
    const PaintCanvas* watched = canvas.get();
    Texture* texture = watched ? watched->texture().get() : nullptr;
    keptByTexture_ = false;
    if (!texture) {
        if (!reported_)
            Log::Error("paintable surface on '" + object().Path() + "': no set-up paint canvas to count");
        reported_ = true;
        examined_ = different_ = 0;
        return;
    }
    // A step of 0 would keep the loops below from ever advancing.
    const int step = std::max(sampleStep, 1);
    const int channels = texture->channelCount();
    const Texture* targetTexels = targetTexture && targetTexture->width() == texture->width() &&
                                          targetTexture->height() == texture->height()
                                      ? targetTexture.get()
                                      : nullptr;
    // Work in bytes: a channel differs when it is more than this many steps of 255 away.
    const int limit = static_cast<int>(std::floor(std::clamp(tolerance, 0.0f, 1.0f) * 255.0f + 1e-3f));
    const std::array<std::uint8_t, 4> target{Texture::ToByte(targetColor.r), Texture::ToByte(targetColor.g),
                                             Texture::ToByte(targetColor.b), Texture::ToByte(targetColor.a)};
    // Recorded ahead of both ways of counting, since Update compares against it to skip unchanged
    // textures.
    countedRevision_ = texture->revision();
    counted_ = true;
    if (!targetTexels && step == 1) {
        const Texture::DifferenceWatch watch{target, limit};
        // The first counter of a canvas sets the watch; settings changed since, or another
        // counter's, are counted the slow way rather than taken from a count of something else.
        if (!texture->watchesDifference()) texture->WatchDifference(watch);
        if (texture->differenceWatch() == watch) {
            examined_ = static_cast<int>(texture->texelCount());
            different_ = static_cast<int>(texture->differingTexels());
            keptByTexture_ = true;
            return;
        }
    }
    // A step of 4 on a 512 x 512 texture examines 128 x 128 = 16384 texels.
    int examined = 0, different = 0;
    for (int y = 0; y < texture->height(); y += step) {
        for (int x = 0; x < texture->width(); x += step) {
            const std::size_t texel = static_cast<std::size_t>(y) * texture->width() + x;
            ++examined;
            for (int ch = 0; ch < channels; ++ch) {
                // A target texture with fewer channels repeats its last one for the rest.
                const int want =
                    targetTexels
                        ? targetTexels->ReadChannel(texel, std::min(ch, targetTexels->channelCount() - 1))
                        : target[static_cast<std::size_t>(ch)];
                // A tolerance of 0.1 gives a limit of 25, so a channel 25 steps off still matches
                // and one 26 off differs.
                if (std::abs(texture->ReadChannel(texel, ch) - want) > limit) {
                    ++different;
                    // One channel is enough; going on could count the same texel twice.
                    break;
                }
            }
        }
    }
    examined_ = examined;
    different_ = different;
}

} // namespace platform
