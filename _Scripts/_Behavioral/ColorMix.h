#pragma once
// ColorMix: the paint buttons of the paint view and the can that pours. A press tilts the can
// over the bucket (0.5 s), pours a stream of the paint while the bucket's paint level rises
// (0.7 s), hands the paint to the mixer, and sets the can upright again (0.5 s). Presses may
// overlap; each pour blends in on its own, with the paint of its own press (a second press
// while the can still tilts does not turn the first pour into the second paint).
//
// The four paints and their swatches are set by the scene; a paint without its swatch is named
// once in the log at start and can still be poured.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class ParticleSystem;
class SceneObject;
} // namespace platform
class FinalColorCalculator;

class ColorMix : public platform::Component {
public:
    /// The four paints, poured by SelectColor(1) to SelectColor(4).
    platform::Color firstColor{}, secondColor{}, thirdColor{}, fourthColor{};
    /// The four buttons' swatches, coloured with their paints at start.
    platform::Ref<platform::Image> firstImage, secImage, thirdImage, fourthImage;
    /// The paint of the running pour.
    platform::Color selectedColor = platform::Color::White();
    /// The can that tilts.
    platform::Ref<platform::SceneObject> paintCan;
    /// The paint level in the bucket; its y scale rises to 0.8 with a pour.
    platform::Ref<platform::SceneObject> insidePaint;
    /// The pouring stream.
    platform::Ref<platform::ParticleSystem> particle;
    /// The mixer that blends each pour.
    platform::Ref<FinalColorCalculator> finalColorCalculator;

    /// Colours each swatch with its paint.
    void Start() override;
    /// Pours paint `i` (1 to 4; any other keeps the paint poured last).
    void SelectColor(int i);

private:
    /// The can is over the bucket: the stream runs, `paint` goes into the mix, the level rises.
    void Pour(const platform::Color& paint);
    [[nodiscard]] std::array<const platform::Ref<platform::Image>*, 4> Swatches() const;
    [[nodiscard]] std::array<const platform::Color*, 4> Paints() const;
};
