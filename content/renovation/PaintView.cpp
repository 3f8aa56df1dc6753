#include "content/renovation/PaintView.h"

#include <string>

#include "_Behavioral/ColorMix.h"
#include "_Behavioral/FinalColorCalculator.h"
#include "_Behavioral/MaterialHolder.h"
#include "content/art/GeneratedSprites.h"
#include "content/hud/HudWidgets.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

using platform::SceneObject;
using platform::Vector2;

namespace renovation {
namespace {

// Above the joystick's canvas and the HUD, whose roots come earlier.
constexpr int kSortingOrder = 2;
// The pad opens the panel at 0.7 about its pivot on the screen's bottom edge, so its layout is
// drawn that much larger and higher: At and Size take where and how large a part shows once open
// (against the centre of the reference screen, as the HUD's parts are laid out).
constexpr float kLayout = 1 / 0.7f;
constexpr float kHalfReference = 960;

Vector2 At(float x, float y) { return {x * kLayout, (kHalfReference + y) * kLayout - kHalfReference}; }
Vector2 Size(float width, float height) { return {width * kLayout, height * kLayout}; }

platform::Button& PaintButton(SceneObject& panel, ColorMix& mix, int index) {
    const Paint& paint = kPaints[static_cast<std::size_t>(index)];
    const float x = -345.0f + 230.0f * static_cast<float>(index);
    platform::Button& button = hud::ButtonAt(panel, "Paint_" + std::to_string(index + 1), At(x, -560),
                                             Size(200, 200), hud::palette::kWhite);
    auto& swatch = platform::UIRect::CreateChild(button.object(), "Swatch", {.size = Size(160, 160)});
    auto& image = swatch.object().AddComponent<platform::Image>(
        {.color = platform::Color::White(), .sprite = art::Disc(), .raycastTarget = false});
    hud::Label(button.object(), "Name", std::string(paint.name), {0, -125 * kLayout}, Size(220, 40), 44,
               hud::palette::kInk);
    const int pour = index + 1;
    button.onClick.AddListener([target = platform::Ref<ColorMix>(mix), pour] {
        if (target) target->SelectColor(pour);
    });
    switch (index) {
    case 0:
        mix.firstImage = image;
        break;
    case 1:
        mix.secImage = image;
        break;
    case 2:
        mix.thirdImage = image;
        break;
    default:
        mix.fourthImage = image;
        break;
    }
    return button;
}

} // namespace

PaintView BuildPaintView(std::string_view name) {
    SceneObject& root = SceneObject::Create(std::string(name));
    root.AddComponent<platform::Canvas>(
        platform::CanvasDef{.match = platform::CanvasMatch::Expand, .sortingOrder = kSortingOrder});
    // Laid out against the bottom of the reference screen, so it keeps to the bottom of any.
    SceneObject& panel = hud::Band(root, "PaintPanel", hud::Edge::Bottom);

    // The plate catches taps, so one that misses a button never reaches the joystick under it.
    hud::Plate(panel, "Plate", At(0, -600), Size(1000, 560), hud::palette::kSheet, 60 * kLayout, true);
    hud::Label(panel, "Title", "MIX YOUR PAINT", At(0, -385), Size(900, 80), 90, hud::palette::kInk);

    auto& mix = panel.AddComponent<ColorMix>();
    mix.firstColor = kPaints[0].color;
    mix.secondColor = kPaints[1].color;
    mix.thirdColor = kPaints[2].color;
    mix.fourthColor = kPaints[3].color;
    auto& calculator = panel.AddComponent<FinalColorCalculator>();
    mix.finalColorCalculator = calculator;
    calculator.colorCanvas = panel;

    PaintView view;
    view.canvas = root;
    view.panel = panel;
    view.mix = mix;
    view.calculator = calculator;
    for (int i = 0; i < static_cast<int>(kPaints.size()); ++i)
        view.paintButtons[static_cast<std::size_t>(i)] = PaintButton(panel, mix, i);

    platform::Button& accept =
        hud::ButtonAt(panel, "AcceptButton", At(0, -790), Size(520, 130), hud::palette::kBuy);
    hud::Label(accept.object(), "Label", "PAINT THE WALLS", {0, 0}, Size(500, 110), 68);
    accept.onClick.AddListener([target = platform::Ref<FinalColorCalculator>(calculator)] {
        if (target) target->SelectMat();
    });
    view.acceptButton = accept;

    auto& holder = panel.AddChild("WallPaint").AddComponent<MaterialHolder>();
    calculator.materialHolder.emplace_back(holder);
    view.wallPaint = holder;

    panel.transform().SetLocalScale(platform::Vector3(0));
    return view;
}

} // namespace renovation
