/*
 * Checks which element a screen point hits, which object then receives the press, and the order in
 * which graphics are drawn. Hit testing and drawing follow the same hierarchy order: later
 * siblings lie over earlier ones, and children over their parent. Most tests add or change an
 * element at the middle of the screen and look at what is hit there, with the fixture's two
 * overlapping images as the fallback.
 */
#include <gtest/gtest.h>

#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UI.h"
#include "tests/support/UIFixture.h"

using namespace platform;

namespace {

class UIRaycastTest : public uitest::UIFixture {
protected:
    // Two full-size images at the middle of the screen; `top` is drawn over `bottom`.
    void SetUp() override {
        // Has to run first, since elements are placed on the canvas that the base sets up.
        UIFixture::SetUp();
        bottom = &Element("Bottom", {0, 0}, {400, 400}).object();
        bottom->AddComponent<Image>();
        top = &Element("Top", {0, 0}, {400, 400}).object();
        top->AddComponent<Image>();
    }
    // Raycast takes screen pixels, while the tests think in canvas pixels.
    SceneObject* HitAtMiddle() const { return UI::Raycast(canvas->CanvasToScreen(kMiddle)); }
    SceneObject* bottom = nullptr;
    SceneObject* top = nullptr;
};

} // namespace

TEST_F(UIRaycastTest, LaterInTheHierarchyIsOnTop) {
    EXPECT_EQ(HitAtMiddle(), top);
    auto& child = Element("Child", {0, 0}, {10, 10}, bottom);
    child.object().AddComponent<Image>();
    EXPECT_EQ(HitAtMiddle(), top) << "a child of the lower image stays below the later sibling";
    // The whole lower branch now comes after `top`, so its child, drawn last, is hit.
    top->transform().SetAsFirstSibling();
    EXPECT_EQ(HitAtMiddle(), &child.object()) << "a child is drawn over its parent";
}

TEST_F(UIRaycastTest, WhatDoesNotCatchThePointerIsSkipped) {
    const std::pair<const char*, std::function<void(SceneObject&)>> cases[] = {
        {"inactive", [](SceneObject& o) { o.SetActive(false); }},
        {"parent inactive", [](SceneObject& o) { o.transform().parent()->object().SetActive(false); }},
        {"not a raycast target", [](SceneObject& o) { o.GetComponent<Image>()->SetRaycastTarget(false); }},
        {"image disabled", [](SceneObject& o) { o.GetComponent<Image>()->SetEnabled(false); }},
        {"scaled to zero",
         [](SceneObject& o) {
             o.transform().SetLocalScale({0, 0, 0});
         }},
        {"moved away",
         [](SceneObject& o) {
             // Its centre drops to canvas y 360, so it spans 160 to 560 and no longer reaches the
             // middle at 960.
             o.GetComponent<UIRect>()->SetAnchoredPosition({0, -600});
         }},
    };
    // Each holder is created after `top` and so lies over it, but has no graphic of its own to
    // catch the pointer.
    for (const auto& [what, change] : cases) {
        SceneObject& holder = Element(what, {0, 0}, {400, 400}).object();
        SceneObject& element = Element("Element", {0, 0}, {400, 400}, &holder).object();
        element.AddComponent<Image>();
        // Shows that the element is hit before the change; otherwise the check after it could pass
        // for the wrong reason.
        ASSERT_EQ(HitAtMiddle(), &element) << what;
        change(element);
        EXPECT_EQ(HitAtMiddle(), top) << what;
        Destroy(holder);
        // The holder is cleared away between cases, so an element from one case cannot cover the
        // next.
        engine.Frame();
    }
}

TEST_F(UIRaycastTest, LabelsLetThePointerThroughUnlessAsked) {
    auto& label = Element("Label", {0, 0}, {400, 400}).object().AddComponent<Text>(TextDef{.text = "Hi"});
    EXPECT_EQ(HitAtMiddle(), top);
    // Text ignores the pointer by default, unlike an image, and being a later sibling it wins once
    // it is made a target.
    label.SetRaycastTarget(true);
    EXPECT_EQ(HitAtMiddle(), &label.object());
}

TEST_F(UIRaycastTest, HitsFollowScaleAndEdges) {
    // 400 canvas pixels wide around the middle: x from 340 to 740; scaled by 0.5 from 440 to 640.
    for (auto [scale, x, hit] : {std::tuple{1.0f, 345.0f, true},
                                 {1.0f, 335.0f, false},
                                 {0.5f, 445.0f, true},
                                 {0.5f, 435.0f, false},
                                 {2.0f, 150.0f, true}}) {
        // At scale 2 the half width is 400, so the image reaches from 140 to 940 and x = 150 hits.
        top->transform().SetLocalScale({scale, scale, 1});
        bottom->SetActive(false);
        EXPECT_EQ(UI::Raycast(canvas->CanvasToScreen({x, 960})) == top, hit) << scale << " at " << x;
    }
}

TEST_F(UIRaycastTest, APressGoesToTheNearestButtonOrJoystickAbove) {
    SceneObject& button = Element("Button", {0, 0}, {300, 300}).object();
    button.AddComponent<Button>();
    SceneObject& icon = Element("Icon", {0, 0}, {100, 100}, &button).object();
    icon.AddComponent<Image>();
    // The ray hits the icon, and the search for a receiver climbs from there to the button.
    EXPECT_EQ(&UI::PointerReceiver(*HitAtMiddle()), &button);
    button.GetComponent<Button>()->SetEnabled(false);
    // With no enabled receiver above it, the object that was hit is returned itself.
    EXPECT_EQ(&UI::PointerReceiver(*HitAtMiddle()), &icon) << "a disabled button receives nothing";

    // Made last, so it lies over the button and both images.
    auto& stick = Element("Stick", {0, 0}, {600, 600});
    stick.object().AddComponent<Joystick>();
    EXPECT_EQ(HitAtMiddle(), &stick.object())
        << "a joystick's touch area catches the pointer without an image";
}

TEST_F(UIRaycastTest, DrawListIsBackToFront) {
    auto& label = Element("Label", {0, 0}, {10, 10}, bottom).object().AddComponent<Text>();
    const auto list = UI::DrawList();
    // The label is listed even though it has no text and does not catch the pointer: drawing order
    // does not depend on being a raycast target.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], bottom->GetComponent<Image>());
    EXPECT_EQ(list[1], &label);
    EXPECT_EQ(list[2], top->GetComponent<Image>());
}
