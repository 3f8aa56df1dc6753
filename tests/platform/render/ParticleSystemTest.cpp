/*
 * Steps particle systems through simulated time and checks how many particles live, where they are
 * and whether the system still counts as playing. Most tests create a system that waits for Play,
 * then call Advance, which feeds Simulate fixed steps of 0.02 s, so counts follow from rate, burst
 * and lifetime.
 */
#include "RenderFixture.h"

#include "platform/core/Random.h"
#include "platform/render/ParticleSystem.h"

using namespace platform;
using platform::test::RenderFixture;

namespace {
void Advance(ParticleSystem& system, float seconds) {
    // The margin absorbs rounding in the summed steps: 0.2 s has to be ten steps, and a sum just
    // under 0.2 would otherwise add an eleventh.
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
        system.Simulate(0.02f);
}
} // namespace

using ParticleSystemPlay = RenderFixture;

TEST_F(ParticleSystemPlay, PlayEmitsAndStopLetsParticlesLiveOut) {
    auto& system = SceneObject::Create("Smoke").AddComponent<ParticleSystem>(ParticleSystemDef{
        .playOnAwake = false, .startLifetime = 0.5f, .startColor = {1, 0, 0, 1}, .rateOverTime = 50});
    EXPECT_FALSE(system.isPlaying());
    Advance(system, 0.2f);
    EXPECT_EQ(system.particleCount(), 0);

    system.Play();
    EXPECT_TRUE(system.isPlaying());
    Advance(system, 0.4f);
    // 50 a second for 0.4 s makes 20, and none has reached its lifetime of 0.5 s yet.
    EXPECT_NEAR(system.particleCount(), 20, 1);
    EXPECT_EQ(system.particles()[0].color.r, 1);

    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    EXPECT_TRUE(system.isAlive());
    const int flying = system.particleCount();
    // The oldest particles turn 0.5 s old in this stretch, so the number falls once nothing
    // replaces them.
    Advance(system, 0.1f);
    EXPECT_LT(system.particleCount(), flying) << "no new ones";
    Advance(system, 0.5f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isAlive());
}

TEST_F(ParticleSystemPlay, ParticlesMoveAlongTheObjectsForward) {
    auto& object = SceneObject::Create("Stream");
    object.transform().SetEulerAngles({-90, 0, 0}); // forward turned to point up
    // No rate and no spread: exactly the three burst particles fly straight up, 2 * 0.1 = 0.2.
    auto& system = object.AddComponent<ParticleSystem>(ParticleSystemDef{.playOnAwake = false,
                                                                         .startSpeed = 2,
                                                                         .rateOverTime = 0,
                                                                         .burstCount = 3,
                                                                         .shapeAngle = 0,
                                                                         .shapeRadius = 0});
    system.Play();
    Advance(system, 0.1f);
    ASSERT_EQ(system.particleCount(), 3);
    EXPECT_NEAR(system.particles()[0].position.y, 0.2f, 1e-4);
}

TEST_F(ParticleSystemPlay, SystemThatDoesNotLoopEndsAfterItsDuration) {
    auto& system = SceneObject::Create("Puff").AddComponent<ParticleSystem>(
        ParticleSystemDef{.duration = 0.3f, .loop = false, .startLifetime = 0.25f, .burstCount = 5});
    EXPECT_TRUE(system.isPlaying()) << "plays on wake";
    // A burst from the start is gone after 0.25 s, so those still flying come from the default
    // rate. The last are born by 0.3 s and gone by 0.55 s. Unlike after Stop, isPlaying holds
    // until then.
    Advance(system, 0.4f);
    EXPECT_FALSE(system.isEmitting());
    EXPECT_TRUE(system.isPlaying()) << "its last particles still fly";
    Advance(system, 0.2f);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(ParticleSystemPlay, PlayReachesChildSystems) {
    auto& parent = SceneObject::Create("Effect");
    auto& outer = parent.AddComponent<ParticleSystem>(ParticleSystemDef{.playOnAwake = false});
    auto& inner =
        parent.AddChild("Sparks").AddComponent<ParticleSystem>(ParticleSystemDef{.playOnAwake = false});
    outer.Play();
    EXPECT_TRUE(inner.isPlaying());
    outer.Stop();
    EXPECT_FALSE(inner.isPlaying());
    // Passing false starts the system itself and leaves its children stopped.
    outer.Play(false);
    EXPECT_FALSE(inner.isPlaying());
}

TEST_F(ParticleSystemPlay, EmissionLeavesTheGamesRandomNumbersAlone) {
    Random::InitState(11);
    const std::uint32_t expected = Random::Next();
    // Seeding again must come before the system is added, because it plays on wake. One number
    // drawn from the shared generator would shift the next.
    Random::InitState(11);
    auto& system =
        SceneObject::Create("Leaves").AddComponent<ParticleSystem>(ParticleSystemDef{.burstCount = 50});
    Advance(system, 0.5f);
    EXPECT_EQ(Random::Next(), expected);
}
