#pragma once
// FortuneWheelMesh: the fortune wheel that chooses a floor design. Its segments stand for the
// designs; a spin turns the wheel a random 3 to 6 times, slowing down, and the segment the
// pointer rests on when it stops is the choice: its icon pops, the wheel group folds away and
// the choice view's MaterialHolder takes the segment's design.
//
// The wheel lies in its local XY plane, segments counter-clockwise from local +x; a spin turns
// it about local z toward negative angles. It also builds its own visible parts (segment fans,
// icons, dividers, the pointer) from `segments`; the triggers and data holders that let the
// pointer see the segments are the content's to add.
//
// Timeline of a spin from the button: the panel shrinks (0.35 s) as the wheel group grows to
// 1.4 and rises 200 (0.4 s); the wheel turns for 5 s; the icon pops up (0.5 s) and back
// (0.5 s); 0.8 s after the pop the group shrinks (0.5 s), then the design is applied and the
// spin button comes back, 1.8 s after the wheel stopped.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Sprite.h"

class FloorChooser;
class FortuneChooser;

class FortuneWheelMesh : public platform::Component {
public:
    /// One segment's definition.
    struct Segment {
        /// Relative size: the segment's angle is value / totalValue × 360 degrees. Positive.
        float value = 1;
        platform::Color color = platform::Color::White();
        /// The icon drawn on it.
        platform::Sprite sprite;
    };

    /// The segments in angular order from 0 degrees.
    std::vector<Segment> segments;
    /// The sum of the segments' values, set by CreateWheel.
    float totalValue = 0;
    /// Wheel radius in local units.
    float radius = 5;
    /// Uniform local scale of each segment's icon.
    float spriteScaleFactor = 1;
    /// Local width of a divider bar.
    float dividerWidth = 0.1f;
    /// The pointer's chooser.
    platform::Ref<FortuneChooser> chooser;
    /// The choice panel; child 1 of its parent is the wheel group that grows, rises and leaves.
    platform::Ref<platform::SceneObject> chooseUI;
    /// The floor pad that opened the wheel, set by that pad; its `uiOpen` view's MaterialHolder
    /// takes the chosen design.
    platform::Ref<FloorChooser> floorChooser;
    /// The choice view to use when no pad opened the wheel (the view opened on its own).
    platform::Ref<platform::SceneObject> choiceView;
    /// Hidden while a spin from the button runs.
    platform::Ref<platform::SceneObject> spinButton;
    /// The pointer, once CreateArrow has built it.
    platform::Ref<platform::SceneObject> arrow;
    /// Running number for segment names; never reset, so a second build goes on counting.
    int a = 0;

    /// Folds the panel away, brings the wheel group forward and spins for 5 s, 3 to 6 turns.
    void Spin();
    /// Turns the wheel a uniform random number of turns in [minRotations, maxRotations]
    /// (fractions too) over `spinTime` seconds, easing out, and reacts to where it stops. The
    /// target is absolute, so a second spin starts where the first one stopped; a spin started
    /// while another turns takes over and only its own stop reacts. A stop with no segment seen
    /// since the wheel was set up says so in one line and takes the first design.
    void SpinWheel(float spinTime, float minRotations, float maxRotations);
    /// Builds every segment with its icon and divider from `segments`. No segments, or values
    /// that do not add up to more than 0, build nothing and say so in one line.
    void CreateWheel();
    /// Builds the pointer above the wheel, its tip at the rim.
    void CreateArrow();

    /// The U key spins too, without the panel's transition.
    void Update() override;

private:
    [[nodiscard]] platform::Transform* WheelGroup() const;
    void React(platform::SceneObject& segment);
    /// Folds the wheel group away after `delay` seconds, then applies the choice.
    void FoldAndApply(float delay = 0);
    void ApplyChoice();
    platform::SceneObject& CreateSegment(float start, float angle, const platform::Color& color, int number);
    void AddIcon(platform::SceneObject& segment, float start, float angle, const platform::Sprite& sprite);
    void AddDivider(float angle);

    platform::TweenHandle turning_;
    // Whether the wheel group was raised by Spin and still has to come back down.
    bool raised_ = false;
};
