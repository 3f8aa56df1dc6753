// The money loop is heard: a bundle taken onto the back plays the take clip, a payment at the
// bank or the market the coin clip; the silent audio back end says what played.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MoneyWorld.h"
#include "_Behavioral/Upgrades/MarketBehavior.h"
#include "_Managers/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioModule.h"

using moneytest::MoneyWorld;

namespace {

// The samples are only filler: the tests compare clips by name and never look at the sound itself.
platform::AudioClipPtr Clip(std::string name) {
    return platform::AudioClip::Make(std::move(name), std::vector<float>(4410, 0.1f));
}

struct SoundWorld : MoneyWorld {
    SoundWorld() {
        auto& manager = platform::SceneObject::Create("AudioManager").AddComponent<AudioManager>();
        manager.takeClip = Clip("Take");
        manager.coinClip = Clip("Coin");
        Run(0.2); // the ring is made and the 0.1 s window has opened
    }

    // Names in the order they were played, repeats included, so comparing the whole list also
    // catches a clip played twice or in the wrong order.
    [[nodiscard]] std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const platform::PlayRecord& r : audio.played())
            clips.push_back(r.clip);
        return clips;
    }

    // A member initialiser runs before the constructor's body, so the audio module is in the
    // engine before the AudioManager is created and the first frames run.
    platform::AudioModule& audio = engine.AddModule(std::make_unique<platform::AudioModule>());
};

} // namespace

// Each case acts in a new world and must leave exactly the clips listed. The bank and market cases
// begin with "Take" because their bundle has to be picked up first.
TEST(MoneySounds, TakingAndEachWayOfBeingPaidPlayTheirClip) {
    const struct {
        const char* what;
        std::function<void(SoundWorld&)> act;
        std::vector<std::string> heard;
    } cases[] = {
        {"a pick-up", [](SoundWorld& w) { w.PickMany(1); }, {"Take"}},
        {"the bank",
         [](SoundWorld& w) {
             w.PickMany(1);
             // Lets the bundle settle on the back before it is delivered; the 0.6 s after the
             // delivery is time for it to arrive and be paid.
             w.Run(1.1);
             w.character->SendMoneysToTheMarket(platform::SceneObject::Create("Bank"));
             w.Run(0.6);
         },
         {"Take", "Coin"}},
        {"the market",
         [](SoundWorld& w) {
             // Only its type matters: BuildStation reads from it which behaviour to put on the
             // zone.
             MarketBehavior* market = nullptr;
             w.BuildStation({0, 0, 0}, market).zone->AddChild("Crate");
             w.PickMany(1);
             w.Run(1.1);
             w.StandAt({0, 0, 0});
             w.Run(1.0);
         },
         {"Take", "Coin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SoundWorld world;
        c.act(world);
        EXPECT_EQ(world.Played(), c.heard);
    }
}

TEST(MoneySounds, AFullBackTakesNothingAndPlaysNothing) {
    SoundWorld world;
    // With a capacity of 0 the capacity + 1 rule still lets one bundle on, so the second is the
    // first to be refused.
    world.stats->carryingCapacity = 0;
    world.PickMany(1);
    // Gets past the 0.1 s window after the first clip, so that the silence that follows comes from
    // the refusal and not from two clips falling too close together.
    world.Run(0.2);
    StackManager& refused = world.Bundle();
    world.Pick(refused);
    EXPECT_EQ(world.Played(), std::vector<std::string>{"Take"}) << "the first fits (capacity + 1)";
}
