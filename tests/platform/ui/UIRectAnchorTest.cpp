// Anchors: a HUD laid out at 1080×1920 holds on a tall phone and a tablet — a counter pinned to
// a corner stays in that corner, a bar across the top spans the width — while elements on the
// default anchor stay where they were placed before anchors existed.

#include <gtest/gtest.h>

#include "platform/tween/Tween.h"
#include "tests/support/UIFixture.h"

using namespace platform;

namespace {

class UIRectAnchorTest : public uitest::UIFixture {
protected:
    // The HUD's shape: a group filling the canvas, the counter pinned 40 canvas px in from its
    // top-left corner, a bar stretched across its top.
    void SetUp() override {
        UIFixture::SetUp();
        group = &UIRect::CreateChild(*canvasObject, "Hud", {.fillParent = true});
        counter = &UIRect::CreateChild(
            group->object(), "Money",
            {.size = {380, 104}, .pivot = {0, 1}, .anchorMin = {0, 1}, .anchorMax = {0, 1}}, {40, -40});
        bar = &UIRect::CreateChild(
            group->object(), "TopBar",
            {.size = {-80, 120}, .pivot = {0.5f, 1}, .anchorMin = {0, 1}, .anchorMax = {1, 1}}, {0, -200});
        centred = &UIRect::CreateChild(group->object(), "Panel", {.size = {600, 300}}, {0, -300});
    }
    static void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
        EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
        EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    }
    UIRect* group = nullptr;
    UIRect* counter = nullptr;
    UIRect* bar = nullptr;
    UIRect* centred = nullptr;
};

} // namespace

TEST_F(UIRectAnchorTest, PinnedAndStretchedElementsFollowEveryScreenShape) {
    struct Case {
        const char* what;
        Vector2 screen;
        CanvasMatch match;
    };
    for (const Case& c : {Case{"the reference shape", {540, 960}, CanvasMatch::Height},
                          Case{"a 9:19.5 phone", {540, 1170}, CanvasMatch::Height},
                          Case{"a 9:19.5 phone, whole reference shown", {540, 1170}, CanvasMatch::Expand},
                          Case{"a 3:4 tablet", {768, 1024}, CanvasMatch::Height},
                          Case{"a 3:4 tablet, whole reference shown", {768, 1024}, CanvasMatch::Expand},
                          Case{"a window turned sideways", {1920, 1080}, CanvasMatch::Width}}) {
        SceneObject& root = SceneObject::Create("Other");
        Canvas& other = root.AddComponent<Canvas>(CanvasDef{.match = c.match});
        input.SetScreenSize(c.screen.x, c.screen.y);
        group->transform().SetParent(&root.transform(), false);
        other.Refresh();
        const float k = other.scaleFactor();
        ExpectNear(counter->ScreenCorners()[1], Vector2{40, 40} * k,
                   std::string(c.what) + ": counter's top left");
        const auto barCorners = bar->ScreenCorners();
        ExpectNear(barCorners[1], Vector2{40, 200} * k, std::string(c.what) + ": bar's left end");
        ExpectNear(barCorners[2], Vector2{c.screen.x - 40 * k, 200 * k},
                   std::string(c.what) + ": bar's right end");
        ExpectNear(centred->ScreenCenter(), Vector2{c.screen.x / 2, c.screen.y / 2 + 300 * k},
                   std::string(c.what) + ": a centred panel");
        ExpectNear(counter->anchoredPosition(), {40, -40}, std::string(c.what) + ": anchored position kept");
        group->transform().SetParent(&canvasObject->transform(), false);
        Destroy(root);
        engine.Frame();
    }
}

TEST_F(UIRectAnchorTest, TheDefaultAnchorPlacesAsBefore) {
    // Without anchors an element's local position was its offset from the centred parent.
    EXPECT_EQ(centred->transform().localPosition(), (Vector3{0, -300, 0}));
    EXPECT_EQ(centred->CanvasCenter(), (Vector2{540, 660}));
    auto& plain = SceneObject::Create("Plain");
    auto& inside = UIRect::CreateChild(plain, "Inside", {}, {7, 9});
    EXPECT_EQ(inside.transform().localPosition(), (Vector3{7, 9, 0}))
        << "under an object without a rectangle";
    input.SetScreenSize(1080, 960);
    EXPECT_EQ(centred->transform().localPosition(), (Vector3{0, -300, 0}));
}

TEST_F(UIRectAnchorTest, WhatMovedAnElementIsKeptWhenTheScreenChanges) {
    // A sheet slid away by a tween keeps its slide; only the corner it hangs from moves.
    Tween::LocalMoveY(counter->transform(), counter->transform().localPosition().y - 600, 0.1f);
    for (int i = 0; i < 10; ++i)
        engine.Frame();
    ExpectNear(counter->anchoredPosition(), {40, -640}, "after the slide");
    input.SetScreenSize(540, 1170);
    ExpectNear(counter->anchoredPosition(), {40, -640}, "after the resize");
    ExpectNear(counter->CanvasCorners()[1], {40, canvas->size().y - 640}, "from the new top");

    counter->SetAnchors({1, 0}, {1, 0});
    ExpectNear(counter->anchoredPosition(), {40, -640}, "new anchors keep the anchored position");
    ExpectNear(counter->CanvasCorners()[1], {canvas->size().x + 40, -640}, "now from the bottom right");

    group->SetFillParent(false);
    group->SetSize({400, 400});
    EXPECT_NEAR(bar->size().x, 320, 0.01f) << "a stretched child follows its parent's new size";
}
