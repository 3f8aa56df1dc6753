/*
 * Drives buttons through simulated pointer input and checks who gets the events and when a click
 * counts. The fixture puts a button and a plain image side by side and counts the button's clicks.
 * Tests then press, move and release at fixed screen points, or ask UI::ClickPath to tap an
 * element by its path. Such a tap is only queued by the call, so the engine has to run more frames
 * before a click can be seen.
 */
#include <gtest/gtest.h>

#include "platform/input/PointerEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UI.h"
#include "tests/support/UIFixture.h"

using namespace platform;

namespace {

// Records the pointer events it receives as text. An event whose pressed object is not this one
// gets a suffix, so comparing the list also checks that field.
struct PointerLog : Component {
    std::vector<std::string> events;
    void OnPointerDown(PointerEvent& e) override { Note("down", e); }
    void OnDrag(PointerEvent& e) override { Note("drag", e); }
    void OnPointerUp(PointerEvent& e) override { Note("up", e); }
    void Note(const char* what, const PointerEvent& e) {
        events.push_back(std::string(what) + (e.pressed == &object() ? "" : " (not the pressed object)"));
    }
};

struct Counter : Component {
    int clicks = 0;
    void Count() { ++clicks; }
};

class ButtonTest : public uitest::UIFixture {
protected:
    // A 200×200 button left of the middle and a plain image right of it.
    void SetUp() override {
        UIFixture::SetUp();
        button = &MakeButton("Button", {-200, 0});
        image = &Element("Image", {200, 0}, {200, 200}).object();
        image->AddComponent<Image>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    Button& MakeButton(const char* name, Vector2 position) {
        SceneObject& o = Element(name, position, {200, 200}).object();
        o.AddComponent<Image>();
        return o.AddComponent<Button>();
    }
    // Element positions count from the middle of the screen at (540, 960), so x -200 becomes 340
    // and x 200 becomes 740. The third point lies below or above both 200-unit squares.
    static constexpr Vector2 kOnButton{340, 960}, kOnImage{740, 960}, kOnNothing{540, 300};
    Button* button = nullptr;
    SceneObject* image = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverItselfAfterAPressOnIt) {
    struct Case {
        const char* what;
        Vector2 press, release;
        int clicks;
    };
    for (const Case& c :
         {Case{"tap", kOnButton, kOnButton, 1}, Case{"slid off", kOnButton, kOnImage, 0},
          Case{"slid on", kOnImage, kOnButton, 0}, Case{"slid off and back", kOnButton, kOnButton, 1}}) {
        clicks = 0;
        Press(c.press);
        // This case has the same press and release points as the plain tap, so only this detour
        // makes it different.
        if (std::string(c.what) == "slid off and back") Move(kOnNothing);
        Move(c.release);
        Release();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST_F(ButtonTest, ANonInteractableButtonBlocksWithoutClicking) {
    // Made later at the same place, so it lies on top of the fixture's button.
    Button& cover = MakeButton("Cover", {-200, 0});
    int coverClicks = 0;
    cover.onClick.AddListener([&] { ++coverClicks; });
    const Color given{0.2f, 0.4f, 0.6f, 1};
    cover.GetComponent<Image>()->SetColor(given);

    cover.SetInteractable(false);
    Tap(kOnButton);
    EXPECT_EQ(clicks + coverClicks, 0) << "the button under the cover is not reached";
    EXPECT_EQ(cover.GetComponent<Image>()->tint(), cover.disabledColor());
    EXPECT_EQ(cover.GetComponent<Image>()->color(), given) << "the look is a tint; the colour stays";
    EXPECT_FALSE(cover.Click());

    cover.SetInteractable(true);
    Tap(kOnButton);
    EXPECT_EQ(coverClicks, 1);
    EXPECT_EQ(cover.GetComponent<Image>()->tint(), cover.normalColor());
}

TEST_F(ButtonTest, PointerEventsGoToThePressedObject) {
    auto& log = image->AddComponent<PointerLog>();
    Press(kOnImage);
    engine.Frame(); // held still: no drag
    Move(kOnImage + Vector2{10, 0});
    Move(kOnButton); // dragged off: the drag and the release still belong to the image
    Release();
    EXPECT_EQ(log.events, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ListenersRunInOrderAndOneFaultDoesNotStopTheRest) {
    std::vector<int> order;
    button->onClick.AddListener([] { throw std::runtime_error("broken listener"); });
    button->onClick.AddListener([&] { order.push_back(2); });
    auto& counter = SceneObject::Create("Counter").AddComponent<Counter>();
    button->onClick.AddListener(counter, &Counter::Count);
    Tap(kOnButton);
    // The fixture's own listener was added first, so it runs before the one that throws; the other
    // two come after it.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(order, std::vector<int>{2});
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_TRUE(Log::Contains("Canvas/Button (Button) onClick: broken listener", LogLevel::Error));

    Destroy(counter.object());
    engine.Frame();
    Tap(kOnButton); // the member listener's target is gone: skipped, no fault
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Log::Count(LogLevel::Error), 2) << "only the broken listener faulted, twice";

    // This removes the fixture's counting listener too, so the count stays at 2.
    button->onClick.RemoveAllListeners();
    Tap(kOnButton);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ClickPathTapsOnlyAVisibleInteractableButton) {
    EXPECT_FALSE(UI::ClickPath("Canvas/Missing"));
    EXPECT_FALSE(UI::ClickPath("Canvas/Image")) << "not a button";
    button->SetInteractable(false);
    EXPECT_FALSE(UI::ClickPath("Canvas/Button"));
    button->SetInteractable(true);
    button->object().SetActive(false);
    EXPECT_FALSE(UI::ClickPath("Canvas/Button"));
    button->object().SetActive(true);
    // The middle is 960 from the edge, so a shift of 1600 takes the whole button out of view.
    button->GetComponent<UIRect>()->SetAnchoredPosition({0, -1600});
    EXPECT_FALSE(UI::ClickPath("Canvas/Button")) << "off screen";
    button->GetComponent<UIRect>()->SetAnchoredPosition({-200, 0});
    MakeButton("Cover", {-200, 0});
    EXPECT_FALSE(UI::ClickPath("Canvas/Button")) << "covered by another button";
    // A refused ClickPath must not leave a tap queued, which a frame would bring to light.
    engine.Frame();
    EXPECT_EQ(clicks, 0);

    EXPECT_TRUE(UI::ClickPath("Canvas/Cover"));
    Destroy(*engine.scene()->FindPath("Canvas/Cover"));
    engine.Frame(); // the press
    engine.Frame(); // the release: the cover is gone, so the finger lifts over the button it did not press
    EXPECT_EQ(clicks, 0);

    // A path step can also be an index: #0 is the first child of the canvas, here the fixture's
    // button.
    EXPECT_TRUE(UI::ClickPath("Canvas/#0"));
    EXPECT_EQ(clicks, 0) << "the tap happens in the next frames, like a finger";
    engine.Frame();
    engine.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickPathLiftsAHeldPointerFirst) {
    auto& log = image->AddComponent<PointerLog>();
    Press(kOnImage);
    ASSERT_TRUE(UI::ClickPath("Canvas/Button"));
    // The queued tap needs a frame for the press and one for the release, and the held pointer has
    // to be lifted before them. The image gets its own "up", with no drag towards the button.
    for (int i = 0; i < 3; ++i)
        engine.Frame();
    EXPECT_EQ(log.events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(clicks, 1);
}
