/*
 * Checks that a state probe of a UI object reports the fields its components provide and leaves
 * out those it has no component for.
 */
#include <gtest/gtest.h>

#include "platform/app/StateDump.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/UIFixture.h"

using namespace platform;

using UIProbeTest = uitest::UIFixture;

TEST_F(UIProbeTest, ProbeLinesShowTextFillAndInteractable) {
    SceneObject& bar = Element("Bar", {0, -600}, {400, 40}).object();
    bar.AddComponent<Image>().SetFillAmount(0.57f);
    bar.AddComponent<Button>().SetInteractable(false);
    SceneObject& label = Element("Label", {0, 0}, {400, 40}, &bar).object();
    label.AddComponent<Text>(TextDef{.text = "%57"});

    const auto barLine = StateDump::Probe(bar, "Canvas/Bar");
    // The amount is stored as a float but compared with the double 0.57, so the probe must not
    // pass on the widened float's extra digits.
    EXPECT_EQ(barLine["fill"], 0.57);
    EXPECT_EQ(barLine["interactable"], false);
    EXPECT_FALSE(barLine.contains("text"));
    // The canvas centre (540, 960) plus the offset (0, -600).
    EXPECT_EQ(barLine["position"], nlohmann::json::parse("[540, 360, 0]"))
        << "world positions are canvas pixels";
    const auto labelLine = StateDump::Probe(label, "Canvas/Bar/Label");
    EXPECT_EQ(labelLine["text"], "%57");
    EXPECT_FALSE(labelLine.contains("fill"));
}
