#pragma once
// A HUD of the game's shape for the UI benchmarks, built in code on a screen canvas above the
// joystick's: the money and diamond counters (pill, icon, number), the level bar (back, fill,
// "LEVEL" label, percentage), the carried-money bar with its FULL mark, the upgrade sheet with
// four price buttons (image, price, level), and the butterfly button — 15 images, 13 texts,
// 5 buttons. A component counts the money up by 37 coins a frame and writes the counter each
// frame, the heaviest case for texts (a new string every frame).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace uibench {

struct MoneyCounter : platform::Component {
    platform::Text* text = nullptr;
    bool counting = true;
    int money = 0;
    void Update() override {
        if (!counting) return;
        money += 37;
        text->SetText(std::to_string(money));
    }
};

inline MoneyCounter& BuildSyntheticHud() {
    using namespace platform;
    SceneObject& canvas = SceneObject::Create("BenchHud");
    canvas.AddComponent<Canvas>(CanvasDef{.sortingOrder = 1});
    SceneObject& hud = UIRect::CreateChild(canvas, "Hud", {.fillParent = true}).object();
    const Color shade{0, 0, 0, 0.45f}, gold{1, 0.8f, 0.2f, 1}, green{0.3f, 0.8f, 0.3f, 1};
    auto image = [](SceneObject& parent, const char* name, UIRectDef def, Vector2 at, Color color) -> Image& {
        return UIRect::CreateChild(parent, name, def, at).object().AddComponent<Image>({.color = color});
    };
    auto text = [](SceneObject& parent, const char* name, const char* shown, Vector2 size,
                   int fontSize) -> Text& {
        return UIRect::CreateChild(parent, name, {.size = size})
            .object()
            .AddComponent<Text>({.text = shown, .fontSize = fontSize, .color = Color::White()});
    };
    const UIRectDef topLeft{.size = {380, 104}, .pivot = {0, 1}, .anchorMin = {0, 1}, .anchorMax = {0, 1}};
    const UIRectDef topRight{.size = {380, 104}, .pivot = {1, 1}, .anchorMin = {1, 1}, .anchorMax = {1, 1}};

    Image& money = image(hud, "Money", topLeft, {40, -40}, shade);
    image(money.object(), "Icon", {.size = {112, 112}}, {-150, 0}, gold);
    Text& moneyText = text(money.object(), "Value", "0", {280, 100}, 64);
    Image& gems = image(hud, "Diamonds", topRight, {-40, -40}, shade);
    image(gems.object(), "Icon", {.size = {104, 104}}, {-150, 0}, {0.4f, 0.8f, 1, 1});
    text(gems.object(), "Value", "12", {280, 100}, 64);

    Image& bar = image(hud, "LevelBar", {.size = {700, 60}, .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}},
                       {0, -220}, shade);
    UIRect::CreateChild(bar.object(), "Fill", {.fillParent = true})
        .object()
        .AddComponent<Image>({.color = green, .fillAmount = 0.57f});
    text(bar.object(), "Level", "LEVEL 1", {300, 60}, 40);
    text(bar.object(), "Percent", "%57", {200, 60}, 40);

    Image& carried = image(hud, "Carried", {.size = {500, 50}}, {0, 500}, shade);
    UIRect::CreateChild(carried.object(), "Fill", {.fillParent = true})
        .object()
        .AddComponent<Image>({.color = gold, .fillAmount = 0.4f});
    text(carried.object(), "Full", "FULL", {200, 50}, 36);

    Image& sheet = image(hud, "UpgradeSheet", {.size = {1000, 420}}, {0, -640}, {1, 1, 1, 0.9f});
    const char* prices[] = {"150", "300", "600", "900"};
    for (int i = 0; i < 4; ++i) {
        Image& face =
            image(sheet.object(), "Upgrade", {.size = {220, 300}}, {-375.0f + 250.0f * i, 0}, green);
        face.object().AddComponent<Button>();
        text(face.object(), "Price", prices[i], {200, 70}, 48);
        text(face.object(), "Level", "LEVEL 2", {200, 50}, 32);
    }
    Image& butterfly = image(hud, "Butterfly", {.size = {160, 160}}, {420, 300}, {1, 0.6f, 0.8f, 1});
    butterfly.object().AddComponent<Button>();
    image(butterfly.object(), "Badge", {.size = {60, 60}}, {50, 50}, gold);

    auto& counter = canvas.AddComponent<MoneyCounter>();
    counter.text = &moneyText;
    return counter;
}

} // namespace uibench
