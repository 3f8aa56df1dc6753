/*
 * Runs a pour as a chain of tweens: SelectColor picks the paint and tilts the can, Pour starts the
 * stream and feeds the mixer, and the end of the level's rise stops the stream and rights the can.
 * The paint travels along the chain by value, while selectedColor only holds the latest choice.
 */
#include "_Behavioral/ColorMix.h"

#include <string>

#include "_Behavioral/FinalColorCalculator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace {
constexpr platform::Vector3 kTilted{-60, 0, 0};
constexpr float kTiltTime = 0.5f;
constexpr float kFillLevel = 0.8f;
constexpr float kFillTime = 0.7f;
} // namespace

// The order here must match Paints(): Start pairs the two arrays by index.
std::array<const platform::Ref<platform::Image>*, 4> ColorMix::Swatches() const {
    return {&firstImage, &secImage, &thirdImage, &fourthImage};
}

std::array<const platform::Color*, 4> ColorMix::Paints() const {
    return {&firstColor, &secondColor, &thirdColor, &fourthColor};
}

void ColorMix::Start() {
    const auto swatches = Swatches();
    const auto paints = Paints();
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        if (platform::Image* swatch = swatches[i]->get())
            swatch->SetColor(*paints[i]);
        else
            platform::Log::Error(Describe() + ": paint " + std::to_string(i + 1) +
                                 " has no swatch; its button shows no colour");
    }
    if (!finalColorCalculator) platform::Log::Error(Describe() + ": no paint mixer; pours change no colour");
}

void ColorMix::SelectColor(int i) {
    // Buttons count from 1 and the array from 0, so SelectColor(3) takes Paints()[2], the third
    // paint.
    if (i >= 1 && i <= 4) selectedColor = *Paints()[static_cast<std::size_t>(i - 1)];
    if (platform::ParticleSystem* stream = particle.get()) stream->startColor = selectedColor;
    platform::SceneObject* can = paintCan.get();
    // Each pour keeps the paint of its own press: a second press while the can still tilts
    // must not turn the first pour into the second paint.
    const platform::Color paint = selectedColor;
    if (!can) {
        // Without a can there is nothing to tilt; the paint still goes in.
        Pour(paint);
        return;
    }
    // The callback uses a bare `this`, so the tween is given this component as its owner.
    platform::Tween::Rotate(*can, kTilted, kTiltTime).SetOwner(*this).OnComplete([this, paint] {
        Pour(paint);
    });
}

void ColorMix::Pour(const platform::Color& paint) {
    if (platform::ParticleSystem* stream = particle.get()) stream->Play();
    if (FinalColorCalculator* mixer = finalColorCalculator.get()) mixer->CalculateColor(paint);
    platform::SceneObject* level = insidePaint.get();
    if (!level) return;
    // The target is a fixed height, not an increment, so repeated pours do not lift the level past
    // 0.8.
    platform::Tween::ScaleY(*level, kFillLevel, kFillTime).SetOwner(*this).OnComplete([this] {
        if (platform::ParticleSystem* stream = particle.get()) stream->Stop();
        if (platform::SceneObject* can = paintCan.get()) platform::Tween::Rotate(*can, {0, 0, 0}, kTiltTime);
    });
}
