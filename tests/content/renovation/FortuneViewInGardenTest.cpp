// The floor choice view built into the game scene, beside the layers the garden defines.

#include "../GardenSceneFixture.h"
#include "_Behavioral/GridManager.h"
#include "content/renovation/FortuneView.h"
#include "platform/core/Scene.h"
#include "platform/physics/Layers.h"

namespace {

class FortuneViewInGarden : public gardentest::GardenSceneFixture {};

// The view and the merge grid each keep a layer of their own, so the view builds in the scene
// the floor quest opens it in.
TEST_F(FortuneViewInGarden, BuildsBesideTheMergeGridOnALayerOfItsOwn) {
    ASSERT_GE(platform::Layers::NameToLayer(GridManager::kCellLayer), 0);
    renovation::FortuneView view;
    ASSERT_NO_THROW(view = renovation::BuildFortuneView(*platform::Scene::Active()));
    ASSERT_TRUE(view.root);
    EXPECT_NE(view.root->layer(), platform::Layers::NameToLayer(GridManager::kCellLayer));
    EXPECT_GE(view.root->layer(), 0);
}

} // namespace
