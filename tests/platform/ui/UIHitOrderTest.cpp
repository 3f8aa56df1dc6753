// What a tap reaches when the HUD lies over the joystick's full-screen touch area: the topmost
// element under the finger takes the press, so a button's tap never moves the character, and
// the rest of the screen still steers.

#include <gtest/gtest.h>

#include "platform/input/Joystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"
#include "tests/support/UIFixture.h"

using namespace platform;

namespace {

class UIHitOrderTest : public uitest::UIFixture {
protected:
    // The joystick on a canvas of its own, made after the HUD's, as a scene may well build them.
    void SetUp() override {
        UIFixture::SetUp();
        canvas->SetSortingOrder(1);
        button = &Element("Upgrade", {0, -400}, {300, 150}).object().AddComponent<Button>();
        button->object().AddComponent<Image>();
        button->onClick.AddListener([this] { ++clicks; });
        UIRect::CreateChild(button->object(), "Caption", {.size = {300, 150}})
            .object()
            .AddComponent<Image>(ImageDef{.raycastTarget = false});

        SceneObject& playCanvas = SceneObject::Create("PlayCanvas");
        playCanvas.AddComponent<Canvas>();
        auto& area = UIRect::CreateChild(playCanvas, "Joystick", {.fillParent = true});
        auto& ring = UIRect::CreateChild(area.object(), "Ring", {.size = {400, 400}}, {0, -400});
        stick = &area.object().AddComponent<Joystick>(JoystickDef{.background = &ring});
    }
    Button* button = nullptr;
    Joystick* stick = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(UIHitOrderTest, AButtonOverTheTouchAreaTakesTheTapAndTheStickStaysStill) {
    const Vector2 onButton{540 + 100, 960 - 400};
    EXPECT_EQ(&UI::PointerReceiver(*UI::Raycast(canvas->CanvasToScreen(onButton))), &button->object());
    Press(onButton);
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0})) << "the press went to the button";
    Move({540 + 100, 960 - 300}); // dragging off the button does not hand the finger to the stick
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));
    Move(onButton);
    Release();
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0})) << "a disabled button still covers the stick";
}

TEST_F(UIHitOrderTest, BesideTheButtonsAndWithTheHudBelowTheStickSteers) {
    Press({540 + 100, 960 - 250}); // above the button, inside the ring's reach
    EXPECT_GT(stick->Vertical(), 0.5f) << "the rest of the screen is the touch area";
    Release();
    EXPECT_EQ(stick->Direction(), (Vector2{0, 0}));

    canvas->SetSortingOrder(-1); // now the stick's canvas is on top and takes everything
    Press({540 + 100, 960 - 400});
    EXPECT_GT(stick->Horizontal(), 0.1f);
    Release();
    EXPECT_EQ(clicks, 0);
}
