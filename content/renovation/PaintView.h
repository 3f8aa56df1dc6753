#pragma once
// The paint view: the screen panel of the paint table, with a swatch button for each of the four
// paints, the accept button, and the paint mixing on it. Its tree (the paint pad and the mixing
// rely on it):
//
//   PaintCanvas                      a screen canvas above the joystick's and the HUD's
//     #0 PaintPanel                  ColorMix, FinalColorCalculator; scale 0 until the pad
//                                    grows it to 0.7, so it is laid out 1/0.7 larger
//        Plate, Title
//        Paint_1..Paint_4            buttons pouring paints 1 to 4, each with its Swatch and Name
//        AcceptButton                takes the colour shown
//        WallPaint                   the MaterialHolder of the level's wall slots
//
// PaintCanvas has no second child: the wall holder's fold of its grandparent's second child
// (an overlay other choice views have) has nothing to fold here.

#include <array>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class SceneObject;
} // namespace platform
class ColorMix;
class FinalColorCalculator;
class MaterialHolder;

namespace renovation {

/// One paint of the view.
struct Paint {
    std::string_view name;
    platform::Color color;
};

/// The chapter's four wall paints, in button order.
inline constexpr std::array<Paint, 4> kPaints{{
    {"SKY", {0.45f, 0.70f, 0.95f, 1}},
    {"SUNFLOWER", {1.0f, 0.85f, 0.30f, 1}},
    {"CORAL", {0.95f, 0.45f, 0.40f, 1}},
    {"MINT", {0.50f, 0.85f, 0.65f, 1}},
}};

struct PaintView {
    platform::Ref<platform::SceneObject> canvas;
    platform::Ref<platform::SceneObject> panel;
    platform::Ref<ColorMix> mix;
    platform::Ref<FinalColorCalculator> calculator;
    platform::Ref<MaterialHolder> wallPaint;
    std::array<platform::Ref<platform::Button>, 4> paintButtons;
    platform::Ref<platform::Button> acceptButton;
};

/// Builds the closed view as a root of the active scene, named `name`; the paints' colours are
/// set on its ColorMix, the table's parts are left for the caller to wire.
PaintView BuildPaintView(std::string_view name = "PaintCanvas");

} // namespace renovation
