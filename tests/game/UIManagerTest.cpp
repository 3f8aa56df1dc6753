/*
 * Puts two UIManager components in one scene and checks that the first stays behind
 * UIManager::instance while the second is destroyed along with its object within a frame.
 */
#include "_Managers/UIManager.h"
#include "GameTestSupport.h"

namespace {

class UIManagerTest : public GameTest {};

} // namespace

TEST_F(UIManagerTest, ANewcomerDestroysItsOwnObjectWhileTheFirstLives) {
    engine.scenes().Add("Huds", [](platform::Scene& scene) {
        scene.CreateObject("HUD").AddComponent<UIManager>();
        scene.CreateObject("HUD2").AddComponent<UIManager>();
    });
    engine.Start(0);
    // Held as a Ref because it tests false once its component is gone; a raw pointer would dangle
    // after the frame.
    const platform::Ref<UIManager> second = engine.scene()->FindPath("HUD2")->GetComponent<UIManager>();
    EXPECT_EQ(UIManager::instance.get(), engine.scene()->FindPath("HUD")->GetComponent<UIManager>());
    engine.Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(engine.scene()->FindPath("HUD2"), nullptr);
    EXPECT_TRUE(UIManager::instance);
}
