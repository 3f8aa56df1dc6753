// Money icons fly from a panel into the money counter one after another and vanish there.
#include <gtest/gtest.h>

#include "_Behavioral/MoneyUi.h"
#include "_Behavioral/SendMoneyToCanvas.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tests/support/CharacterWorld.h"

TEST(SendMoneyToCanvas, IconsFlyToTheCounterOneAfterAnotherAndVanish) {
    charactertest::CharacterWorld world;
    world.Begin();
    auto& counter = platform::SceneObject::Create("Counter");
    counter.AddComponent<MoneyUi>();
    counter.transform().SetPosition({900, 1800, 0});
    auto& panel = platform::SceneObject::Create("Panel");
    panel.transform().SetLocalScale({0, 0, 0});
    auto& sender = panel.AddComponent<SendMoneyToCanvas>();
    for (int i = 0; i < 3; ++i)
        panel.AddChild("Icon").transform().SetPosition({500, 300, 0});

    sender.SendMoneys();
    world.Run(0.65); // grown; the first icon is on its way, the third not yet
    EXPECT_NEAR(panel.transform().localScale().x, 1, 1e-5f);
    EXPECT_TRUE(panel.transform().GetChild(2).object().activeSelf());
    world.Run(0.55);
    EXPECT_FALSE(panel.transform().GetChild(0).object().activeSelf()) << "arrived and gone";
    EXPECT_TRUE(panel.transform().GetChild(2).object().activeSelf()) << "0.2 s behind the first";
    world.Run(0.3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(panel.transform().GetChild(i).object().activeSelf()) << i;
}
