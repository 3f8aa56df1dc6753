#pragma once
// The floor choice view: a fortune wheel of six segments, two for each of the three floor
// designs, with its pointer, the panel showing the designs, and a SPIN button.
//
// The view stands far below the garden, out of reach of the game camera, and is drawn over the
// game by a camera of its own while it shows. Its tree (the floor zone relies on it):
//
//   FortuneView                      scale 0.01: the view's units are the panel's "pixels"
//     #0 ChooseUI                    the panel; grows from 0 when the view opens
//        #0 FloorChoice              the MaterialHolder the wheel hands its result to
//     #1 WheelGroup                  grows from 0 with the panel; rises while the wheel spins
//        Shade, Rim, Wheel (FortuneWheelMesh: Segment_0..5, dividers, Hub), Arrow (FortuneChooser)
//     FortuneCamera
//   FortuneCanvas/SpinHolder         the SPIN button and its hint, scaled with the wheel group
//
// Everything starts closed; OpenFortuneView opens it the way the floor zone will.

#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace platform {
class Scene;
}
class FortuneChooser;
class FortuneWheelMesh;
class MaterialHolder;

namespace renovation {

/// Where the view stands unless told: below the far plane of the game camera.
inline constexpr platform::Vector3 kFortuneViewOrigin{0, -1000, 0};

struct FortuneView {
    platform::Ref<platform::SceneObject> root;
    platform::Ref<platform::SceneObject> chooseUI;
    platform::Ref<MaterialHolder> floorChoice;
    platform::Ref<platform::SceneObject> wheelGroup;
    platform::Ref<FortuneWheelMesh> wheel;
    platform::Ref<FortuneChooser> chooser;
    platform::Ref<platform::SceneObject> spinButton;
};

/// Builds the closed view at `at` in `scene`.
FortuneView BuildFortuneView(platform::Scene& scene, platform::Vector3 at = kFortuneViewOrigin);

/// The scene's view: the one already built (levels share it, as two views in one place would
/// see each other's segments), else a new one at the usual place.
FortuneView SceneFortuneView(platform::Scene& scene);

/// A further design choice in the view's panel for one set of slots, closed, beside the
/// view's own: the wheel hands its result to whichever choice its pad opened.
MaterialHolder& AddFloorChoice(const FortuneView& view, const std::string& name);

/// Opens the view as the floor zone does: shows the choice, grows the panel and the wheel group
/// (0.5 s) and takes the character's input until a design is chosen.
void OpenFortuneView(const FortuneView& view);

} // namespace renovation
