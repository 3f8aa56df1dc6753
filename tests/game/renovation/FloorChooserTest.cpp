// The choice pads: a floor pad opens its room's choice view and stops the character, a wall pad
// opens the paint view with its close-up, the automatic pad chooses the first design; each is
// used once and answers only to the character's working collider.
#include <gtest/gtest.h>

#include "FloorWorld.h"
#include "_Behavioral/FloorChooser.h"
#include "_Behavioral/FortuneWheelMesh.h"
#include "_Behavioral/MaterialHolder.h"
#include "_Behavioral/SelectWithoutChoose.h"
#include "platform/core/Log.h"

using floortest::FloorWorld;

namespace {

// The view's tree as the pads expect it: View / Panel / Choice (MaterialHolder), View / Wheel.
struct ChoiceView {
    // Builds the view closed, with both groups at scale zero and the choice inactive, so a test
    // can see it open. A pad is handed only the choice and the wheel; the panel, which is the
    // choice's parent, has to be scaled up as well.
    ChoiceView() {
        auto& view = platform::SceneObject::Create("View");
        panel = &view.AddChild("Panel");
        wheelGroup = &view.AddChild("WheelGroup");
        wheel = &wheelGroup->AddComponent<FortuneWheelMesh>();
        choice = &panel->AddChild("Choice");
        holder = &choice->AddComponent<MaterialHolder>();
        for (auto* part : {panel, wheelGroup})
            part->transform().SetLocalScale(platform::Vector3(0));
        choice->SetActive(false);
    }
    platform::SceneObject* panel = nullptr;
    platform::SceneObject* wheelGroup = nullptr;
    platform::SceneObject* choice = nullptr;
    FortuneWheelMesh* wheel = nullptr;
    MaterialHolder* holder = nullptr;
};

// The pad itself carries no behaviour. It is the parent that a used floor or wall pad hides,
// together with the zone below it.
platform::SceneObject& PadAt(const platform::Vector3& at) {
    auto& pad = platform::SceneObject::Create("Pad");
    pad.transform().SetPosition(at);
    return pad;
}

// Puts the trigger and the behaviour under test on a child of the pad. The box is 1 wide and deep
// around the pad's position, so a character at the origin is well clear of a pad at x = 4.
template <typename T> T& ZoneOn(platform::SceneObject& pad) {
    auto& zone = pad.AddChild("Zone");
    zone.AddComponent<platform::BoxCollider>({.size = {1, 2, 1}, .isTrigger = true});
    return zone.AddComponent<T>();
}

} // namespace

TEST(FloorChooser, AFloorPadOpensItsRoomsChoiceAndStopsTheCharacterOnce) {
    FloorWorld world;
    const ChoiceView view;
    auto& pad = PadAt({4, 0, 0});
    auto& chooser = ZoneOn<FloorChooser>(pad);
    chooser.uiOpen = *view.choice;
    chooser.fortuneWheel = *view.wheel;

    world.ownBox->SetEnabled(false); // the feet alone do nothing
    world.StandAt({4, 0, 0});
    world.Run(0.1);
    EXPECT_FALSE(view.choice->activeSelf());
    // Stepping off first makes the next visit a fresh entry, this time with the character's own
    // box switched on.
    world.StandAt({0, 0, 0});
    world.Run(0.1);

    world.ownBox->SetEnabled(true);
    world.StandAt({4, 0, 0});
    // Gives the view time to grow from zero to its full scale before it is measured.
    world.Run(0.6);
    EXPECT_TRUE(view.choice->activeSelf());
    EXPECT_FLOAT_EQ(view.panel->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(view.wheelGroup->transform().localScale().x, 1);
    EXPECT_FALSE(world.character->inputOpen);
    EXPECT_FALSE(pad.activeSelf()) << "the pad is used once";
    EXPECT_EQ(view.wheel->floorChooser.get(), &chooser) << "the wheel's result goes to this room";
}

TEST(FloorChooser, AWallPadOpensThePaintViewWithItsCloseUp) {
    FloorWorld world;
    auto& pad = PadAt({4, 0, 0});
    auto& chooser = ZoneOn<FloorChooser>(pad);
    chooser.isWall = true;
    auto& canvas = platform::SceneObject::Create("PaintCanvas");
    canvas.transform().SetLocalScale(platform::Vector3(0));
    auto& camera = platform::SceneObject::Create("PaintCam");
    camera.SetActive(false);
    chooser.paintCanvas = canvas;
    chooser.paintCam = camera;

    world.StandAt({4, 0, 0});
    world.Run(0.8);
    // The paint view opens to 0.7, unlike the choice view, which opens to 1.
    EXPECT_FLOAT_EQ(canvas.transform().localScale().x, 0.7f);
    EXPECT_TRUE(camera.activeSelf());
    EXPECT_FALSE(world.modelHolder->activeSelf()) << "the model is out of the close-up";
    EXPECT_FALSE(world.character->inputOpen);
    EXPECT_FALSE(pad.activeSelf());
}

TEST(FloorChooser, TheAutomaticPadChoosesTheFirstDesignAndGoes) {
    FloorWorld world;
    const ChoiceView view;
    view.holder->material1 = world.design;
    auto& slots = platform::SceneObject::Create("Slots");
    slots.SetActive(false);
    view.holder->relatedObjects = slots;
    auto& pad = PadAt({4, 0, 0});
    auto& automatic = ZoneOn<SelectWithoutChoose>(pad);
    automatic.holder = *view.holder;

    world.StandAt({4, 0, 0});
    world.Run(0.1);
    // Designs are numbered from 0, so material1 is design 0. It is the only one filled in here,
    // and no view is opened to pick it.
    EXPECT_EQ(view.holder->selectedDesign(), 0);
    EXPECT_TRUE(slots.activeSelf());
    // With no view to close, the character must stay free to walk on.
    EXPECT_TRUE(world.character->inputOpen);
    // Only the zone that holds the behaviour is checked as gone here, whereas the floor and wall
    // tests check the parent pad.
    EXPECT_FALSE(automatic.object().activeSelf());
}

TEST(FloorChooser, APadWithoutItsViewSaysSoAndLeavesTheCharacterFree) {
    struct Case {
        bool isWall;
        const char* line;
    };
    // isWall decides which view the pad looks for, and so which message is expected. Both messages
    // begin with the path of the zone under its pad.
    for (const Case& c : {Case{false, "Pad/Zone: the floor pad has no choice view to open"},
                          Case{true, "Pad/Zone: the paint pad has no paint view to open"}}) {
        // Each case gets its own world, and exactly one error is expected in each.
        FloorWorld world;
        auto& pad = PadAt({4, 0, 0});
        ZoneOn<FloorChooser>(pad).isWall = c.isWall;
        world.StandAt({4, 0, 0});
        // The character stands on the pad for the whole 0.2 s, so a message repeated each frame
        // would break the count of one.
        world.Run(0.2);
        EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1) << c.line;
        EXPECT_TRUE(platform::Log::Contains(c.line, platform::LogLevel::Error)) << c.line;
        EXPECT_TRUE(world.character->inputOpen) << "nothing would give the input back";
        // A pad that opened nothing is not used up: it stays visible, and the model is not hidden
        // for a close-up that never comes.
        EXPECT_TRUE(pad.activeSelf()) << c.line;
        EXPECT_TRUE(world.modelHolder->activeSelf()) << c.line;
    }
}
