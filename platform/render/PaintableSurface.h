#pragma once
// PaintableSurface: a change counter on a paint canvas — how many texels it examines and how
// many of those still differ from the target look (a dirty wall being wiped clean).
//
// It counts when it starts and then every `interval` seconds of game time, and only when the
// canvas's texture changed since the last count; between counts it reports the last one.
// A texel differs when any of its channels is more than `tolerance` away from the target's
// (the target colour, or the texel of `targetTexture` where the target texture has the
// canvas's size). Every `sampleStep`-th texel in x and in y is examined.
//
// With a target colour and every texel examined (sampleStep 1), the canvas's texture keeps the
// count itself as the brush paints (Texture::WatchDifference), so a count costs the same
// whatever the texture's size; a target texture, a sample step or a second counter on the same
// canvas with other settings falls back to looking at the texels.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class PaintCanvas;
class Texture;

struct PaintableSurfaceDef {
    Color targetColor = Color::White();
    /// Texel-by-texel target; used instead of `targetColor` when it has the canvas's size.
    std::shared_ptr<Texture> targetTexture{};
    float tolerance = 0.1f;
    int sampleStep = 1;
    /// Seconds between counts.
    float interval = 0.1f;
};

class PaintableSurface : public Component, public PaintableSurfaceDef {
public:
    /// What AddComponent<PaintableSurface>({...}) takes.
    using Definition = PaintableSurfaceDef;

    /// A counter with the default settings, or with `def`.
    PaintableSurface() = default;
    explicit PaintableSurface(const PaintableSurfaceDef& def) : PaintableSurfaceDef(def) {}

    /// The canvas watched; this object's when not set before the first count.
    Ref<PaintCanvas> canvas;

    /// Texels examined by a count (0 before the first).
    [[nodiscard]] int examinedCount() const noexcept { return examined_; }
    /// Examined texels that still differ from the target, as of the last count.
    [[nodiscard]] int differentCount() const noexcept { return different_; }
    /// Counts now, whatever the schedule.
    void Count();
    /// The last count was read from the texture's own running count, not from its texels.
    [[nodiscard]] bool countKeptByTexture() const noexcept { return keptByTexture_; }

    /// Counts once (Start), then on the schedule (Update).
    void Start() override;
    void Update() override;

private:
    float sinceCount_ = 0;
    std::uint64_t countedRevision_ = 0;
    bool counted_ = false;
    bool reported_ = false;
    bool keptByTexture_ = false;
    int examined_ = 0;
    int different_ = 0;
};

} // namespace platform
