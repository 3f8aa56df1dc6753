/*
 * Lays out a row of three buy buttons from one table, on a canvas separate from the rest of the
 * interface. Each table row pairs a button with the GridManager method its click calls and the
 * GridManager field that receives its price label, so a single loop wires them all. The price
 * texts get no wording here. The panel is handed to the grid and then hidden, so it starts out of
 * sight.
 */
#include "content/merge/MergePanel.h"

#include "_Behavioral/GridManager.h"
#include "content/merge/PowerCubes.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

using platform::Color;
using platform::Vector2;

namespace {

// Low on the screen, where the thumb is, above the joystick's usual ring.
constexpr Vector2 kPanelAt{0, -700};
constexpr Vector2 kPanelSize{1000, 300};
constexpr Vector2 kButtonSize{300, 250};
// With buttons 300 wide this leaves gaps of 25, and the row spans 2 × 325 + 300 = 950 of the
// panel's 1000.
constexpr float kButtonPitch = 325;

struct BuyButton {
    const char* name;
    const char* title;
    CubeFeature kind;
    // Pointers to members, so the table can stay constexpr and belongs to no grid until
    // BuildMergePanel applies it to one.
    void (GridManager::*buy)();
    platform::Ref<platform::Text> GridManager::*label;
};

constexpr BuyButton kButtons[] = {
    {"BuyMow", "POWER", CubeFeature::MowPower, &GridManager::IncreaseMow, &GridManager::mowText},
    {"BuySpeed", "SPEED", CubeFeature::Speed, &GridManager::IncreaseSpeed, &GridManager::speedText},
    {"BuyCapacity", "CAPACITY", CubeFeature::CarryingCapacity, &GridManager::IncreaseCapacity,
     &GridManager::carryText},
};

} // namespace

void BuildMergePanel(platform::Scene& scene, GridManager& grid) {
    auto& canvas = scene.CreateObject("MergeCanvas");
    canvas.AddComponent<platform::Canvas>();
    auto& panel = platform::UIRect::CreateChild(canvas, "MergePanel", {.size = kPanelSize}, kPanelAt);
    // Between the buttons the thumb still lands on the joystick.
    panel.object().AddComponent<platform::Image>(
        {.color = {0.10f, 0.12f, 0.18f, 0.72f}, .raycastTarget = false});
    // The bound and the "- 1" that centres the row (x = -325, 0, 325) both assume three table
    // rows; change them together with kButtons.
    for (int i = 0; i < 3; ++i) {
        const BuyButton& b = kButtons[i];
        auto& button = platform::UIRect::CreateChild(panel.object(), b.name, {.size = kButtonSize},
                                                     {(static_cast<float>(i) - 1) * kButtonPitch, 0});
        button.object().AddComponent<platform::Image>({.color = PowerCubeColor(b.kind)});
        button.object().AddComponent<platform::Button>().onClick.AddListener(grid, b.buy);
        auto& title = platform::UIRect::CreateChild(button.object(), "Title", {.size = {280, 70}}, {0, 70});
        title.object().AddComponent<platform::Text>(
            {.text = b.title, .fontSize = 46, .color = Color::White()});
        auto& price = platform::UIRect::CreateChild(button.object(), "Price", {.size = {280, 90}}, {0, -50});
        grid.*b.label =
            &price.object().AddComponent<platform::Text>({.fontSize = 64, .color = Color::White()});
    }
    grid.mergePanel = panel.object();
    panel.object().SetActive(false);
}
