#pragma once
// FinalColorCalculator: the paint mix of the paint table, and its acceptance.
//
// The first pour gives the paint itself; every later pour moves the mix 40 % of the way from
// the mix of the last completed pour toward the new paint. The preview material shows the mix,
// blending to each new one over 0.7 s; accepting takes the colour shown at that moment, so a
// tap during a blend paints what the player sees. The mix is never reset: each paint table has
// its own calculator.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Material;
class SceneObject;
} // namespace platform
class MaterialHolder;
class WallQuest;

class FinalColorCalculator : public platform::Component {
public:
    /// The preview material showing the mix (the paint in the bucket).
    std::shared_ptr<platform::Material> material;
    /// The paint just poured.
    platform::Color colorA{};
    /// The mix as of the last completed pour; white until the first.
    platform::Color colorB = platform::Color::White();
    /// The mix after the pour being processed.
    platform::Color finalColor{};
    /// The colour shown now, moved by the blend.
    platform::Color referenceColor{};
    /// No paint has been poured yet.
    bool isFirstCalculate = true;
    /// The wall slot sets that take the accepted colour.
    std::vector<platform::Ref<MaterialHolder>> materialHolder;
    /// The paint view and the table, shrunk away on accept.
    platform::Ref<platform::SceneObject> colorCanvas;
    platform::Ref<platform::SceneObject> paintTable;
    /// The close-up camera of the table, hidden on accept.
    platform::Ref<platform::SceneObject> virtualCam;
    /// The running wall quest, whose loader opens on accept.
    platform::Ref<WallQuest> wallQuest;

    /// Share of the previous mix kept by a pour.
    static constexpr float kKeptShare = 0.6f;
    /// Seconds the preview takes to blend to a new mix.
    static constexpr float kBlendTime = 0.7f;

    void Start() override;
    /// Blends `color` into the mix and starts the preview's blend toward the result.
    void CalculateColor(const platform::Color& color);
    /// Accepts the colour shown: paints every wall slot set, folds the view and the table away,
    /// brings the character back and opens the wall loader. Only the first accept counts.
    void SelectMat();
    /// An accept has been taken.
    [[nodiscard]] bool isAccepted() const noexcept { return isAccepted_; }

    /// `previous` moved 40 % of the way toward `poured`, channel by channel, alpha included.
    [[nodiscard]] static platform::Color Blend(const platform::Color& poured,
                                               const platform::Color& previous) noexcept;

private:
    void ShowMix(const platform::Color& color);
    bool isAccepted_ = false;
};
