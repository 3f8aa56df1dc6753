// The auction of house 0 as the player sees it from the game camera, drawn through the OpenGL
// back end into a hidden window: the stage with the bidders, the offer panel over the game, and
// the win panel with the next house's card.
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/LevelQuests.h"
#include "_Behavioral/Quests/AuctionQuest.h"
#include "_Managers/UIManager.h"
#include "_Statics/EventManager.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/ui/Button.h"
#include "tests/content/GlGameSceneFixture.h"
#include <string>

using namespace platform;

namespace {

class GlAuction : public gltest::GlGameSceneFixture {
protected:
    void SetUp() override {
        GlGameSceneFixture::SetUp();
        if (engine) Run(1.0f);
    }
    [[nodiscard]] static Button* Find(const std::string& path) {
        SceneObject* o = Scene::Active()->FindPath(path);
        return o ? o->GetComponent<Button>() : nullptr;
    }
};

} // namespace

TEST_F(GlAuction, TheStageTheOfferPanelAndTheWinPanelShowFromTheGameCamera) {
    if (!engine) return;
    SceneObject* cottage = Scene::Active()->FindPath("Cottage");
    ASSERT_NE(cottage, nullptr);
    auto* character = FindObjectOfType<CharacterController>();
    auto& quests = cottage->GetComponent<LevelQuests>()->quests;
    // The lawn is done by the time of the sale: its quest ends and takes the grass with it.
    quests.front()->EndQuest();
    character->FinishGrassQuest();
    auto* auction = dynamic_cast<AuctionQuest*>(quests.back().get());
    ASSERT_NE(auction, nullptr);
    // The character comes out of the house towards the sale point.
    character->transform().SetPosition(auction->salePoint->transform().position() + Vector3{3.5f, 0, -3.5f});
    auction->StartQuest();
    const gltest::Png stage = Shoot("stage.png", 5.0f);

    character->transform().SetPosition(auction->salePoint->transform().position());
    const gltest::Png offer = Shoot("offer.png", 1.0f);
    // The cream card fills the middle of the screen over the game.
    const Color card = offer.Mean(270, 400, 4);
    EXPECT_GT(card.r, 0.9f);
    EXPECT_GT(card.g, 0.85f);
    EXPECT_GT(gltest::Difference(card, stage.Mean(270, 400, 4)), 0.2f);

    for (int i : {0, 1}) {
        Find("AuctionOffers/OfferUi/Offer" + std::to_string(i) + "/Buttons/Next")->Click();
        Run(0.6f);
    }
    const gltest::Png last = Shoot("final-offer.png", 0.1f);
    Find("AuctionOffers/OfferUi/Offer2/Buttons/Accept")->Click();
    const gltest::Png coins = Shoot("coins.png", 0.9f);
    const gltest::Png win = Shoot("win.png", 6.0f);
    // The dim darkens the game around the plate.
    EXPECT_LT(win.Mean(30, 480, 3).g, stage.Mean(30, 480, 3).g * 0.6f);
    (void)last;
    (void)coins;
}
