// A grass tuft of the lawn's work: the first mower through it slows the character, throws the
// clippings, counts one unit of the level and goes; anything else passes through.
#include <gtest/gtest.h>

#include "Garden/Scripts/AreaDataHolder.h"
#include "_Behavioral/GrassMonetTurner.h"
#include "platform/render/ParticleSystem.h"
#include "tests/support/CharacterWorld.h"

namespace {

// Adds a lawn area, a clippings effect and one tuft to the character world. The tests call the
// tuft's trigger handler directly, so no physics step is involved.
struct TurnerWorld : charactertest::CharacterWorld {
    TurnerWorld() {
        area = &platform::SceneObject::Create("Area").AddComponent<AreaDataHolder>();
        area->grassPower = 5;
        auto& clippings = platform::SceneObject::Create("Clippings");
        // With no looping and no play on awake, the effect can be playing later only because
        // something started it.
        particles = &clippings.AddComponent<platform::ParticleSystem>(
            platform::ParticleSystemDef{.loop = false, .playOnAwake = false, .burstCount = 5});
        auto& tuft = platform::SceneObject::Create("Turner");
        tuft.AddComponent<platform::BoxCollider>({.isTrigger = true});
        turner = &tuft.AddComponent<GrassMonetTurner>();
        Begin();
        // These values are written after Begin, so they hold whatever start-up assigned. With the
        // area's grass power of 5 they give a cut speed of 6 + 0.1 - 5 = 1.1, which is below the
        // floor.
        character->grassParticle = particles;
        character->initialSpeed = 6;
        character->levelEndPercentageChecker = 4;
        stats->sawBladePower = 30;
    }
    AreaDataHolder* area = nullptr;
    platform::ParticleSystem* particles = nullptr;
    GrassMonetTurner* turner = nullptr;
};

} // namespace

TEST(GrassMonetTurner, AMowerCutsItOnceForOneUnitOfTheLevel) {
    TurnerWorld world;
    world.mowerBox->object().SetTag("Mower");
    world.turner->OnTriggerEnter(*world.mowerBox);

    EXPECT_FLOAT_EQ(world.character->characterSpeed, 4.0f) << "6 + 30 / 300 - 5, held at the floor of 4";
    EXPECT_EQ(world.stats->levelPassCounter, 1);
    EXPECT_FLOAT_EQ(world.hud->levelProgressBar->fillAmount(), 0.25f) << "one of the level's four units";
    EXPECT_TRUE(world.particles->isPlaying()) << "the clippings fly";
    EXPECT_FALSE(world.turner->object().activeSelf()) << "the tuft is gone";
    // TurnerWorld never sets this reference, so the tuft must have found the character by itself.
    EXPECT_EQ(world.turner->characterController.get(), world.character);
}

TEST(GrassMonetTurner, AnythingButAMowerPassesThrough) {
    TurnerWorld world;
    world.ownBox->object().SetTag("Player");
    world.turner->OnTriggerEnter(*world.ownBox);

    // A cut would have left 4 here, so 6 shows that the slowdown was skipped along with the count.
    EXPECT_FLOAT_EQ(world.character->characterSpeed, 6.0f);
    EXPECT_EQ(world.stats->levelPassCounter, 0);
    EXPECT_TRUE(world.turner->object().activeSelf());
}
