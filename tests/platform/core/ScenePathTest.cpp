/*
 * Checks how a path of names and #numbers is walked down to an object, from the scene's roots or
 * from a transform. Numbers count from zero, empty segments are skipped, and a failed lookup gives
 * a null object with a message naming the segment that stopped it. FindPath and Transform::Find
 * answer such failures with a plain null pointer.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

#include "platform/core/SceneObject.h"
#include "platform/core/ScenePath.h"
#include "platform/core/Transform.h"

using namespace platform;

namespace {

// Two roots; the second holds "Panel" with three children, the middle one named with a space.
class ScenePathTest : public testsupport::SceneFixture {
protected:
    void SetUp() override {
        testsupport::SceneFixture::SetUp();
        // Creation order fixes the numbers used below: Camera is #0 and Canvas #1, and under Panel
        // the children Title, Buy Button and Close are #0 to #2.
        SceneObject::Create("Camera");
        auto& canvas = SceneObject::Create("Canvas");
        auto& panel = canvas.AddChild("Panel");
        panel.AddChild("Title");
        panel.AddChild("Buy Button").AddChild("Label");
        panel.AddChild("Close");
    }
};

} // namespace

TEST_F(ScenePathTest, NamesAndChildNumbersLeadToTheSameObjects) {
    const std::pair<const char*, const char*> cases[] = {
        {"Camera", "Camera"},
        {"#1", "Canvas"},
        {"Canvas/Panel/Buy Button/Label", "Canvas/Panel/Buy Button/Label"},
        {"#1/#0/#1/#0", "Canvas/Panel/Buy Button/Label"},
        {"Canvas//Panel/#2/", "Canvas/Panel/Close"},
        {"#01/Panel", "Canvas/Panel"},
    };
    for (auto [path, expected] : cases) {
        SceneObject* found = scene.FindPath(path);
        // Stops the test on null because the next line dereferences found.
        ASSERT_NE(found, nullptr) << path;
        EXPECT_EQ(found->Path(), expected) << path;
    }
}

TEST_F(ScenePathTest, APathThatNamesNothingSaysWhichSegmentFailed) {
    // 18446744073709551616 is 2 to the 64th and would wrap to 0 in 64 bits, which would pick
    // Camera. One less is the largest 64-bit number, where adding one would wrap. "#-1" is not
    // made of digits after the #, so it is looked up as a name.
    const std::pair<const char*, const char*> cases[] = {
        {"#99999999999999999999999",
         "'#99999999999999999999999' is past the last root of the scene (there are 2)"},
        {"#18446744073709551616/#0",
         "'#18446744073709551616' is past the last root of the scene (there are 2)"},
        {"Canvas/Panel/#3", "'#3' is past the last child of 'Canvas/Panel' (there are 3)"},
        {"Canvas/Panel/#18446744073709551615",
         "'#18446744073709551615' is past the last child of 'Canvas/Panel' (there are 3)"},
        {"Canvas/Panel/#-1", "no child of 'Canvas/Panel' named '#-1'"},
        {"Canvas/Menu/Title", "no child of 'Canvas' named 'Menu'"},
        {"Lights", "no root of the scene named 'Lights'"},
        {"/", "the path is empty"},
    };
    for (auto [path, failure] : cases) {
        const ScenePath::Lookup lookup = ScenePath::Resolve(scene, path);
        EXPECT_EQ(lookup.found, nullptr) << path;
        EXPECT_EQ(lookup.failure, failure) << path;
        EXPECT_EQ(scene.FindPath(path), nullptr) << path;
    }
}

TEST_F(ScenePathTest, TransformFindReadsPathsTheSameWayBelowItself) {
    // Paths given to Find start below this transform, so they leave out "Canvas".
    Transform& canvas = scene.FindPath("Canvas")->transform();
    EXPECT_EQ(canvas.Find("Panel/#1/Label"), &scene.FindPath("Canvas/Panel/Buy Button/Label")->transform());
    EXPECT_EQ(canvas.Find(""), &canvas) << "an empty path is the transform itself";
    EXPECT_EQ(canvas.Find("Panel/#99999999999999999999999"), nullptr);
    EXPECT_EQ(canvas.Find("#0/#3"), nullptr);
}
