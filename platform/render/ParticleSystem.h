#pragma once
// ParticleSystem: a small CPU simulation of billboard particles — emitted from a cone along
// the object's forward axis, moved by their velocity and gravity, fading out over their life.
//
// Play starts emitting (and this object's child systems, unless asked not to); Stop ends the
// emission at once and lets the particles in flight live out their life. A system that does
// not loop stops emitting after `duration` seconds and stops playing when its last particle
// died. Emission draws on the system's own random sequence, never the game's, so effects do
// not change what the game's random numbers give. Simulation runs in Update, with the frame's
// delta time; a system that is neither playing nor alive costs nothing but the call.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

struct ParticleSystemDef {
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    /// World units per second along the emission direction.
    float startSpeed = 5;
    /// Width of a billboard in world units.
    float startSize = 0.2f;
    Color startColor = Color::White();
    /// Particles per second while emitting.
    float rateOverTime = 10;
    /// Particles emitted at once when Play starts.
    int burstCount = 0;
    int maxParticles = 1000;
    /// Multiplies the downward pull of 9.81 world units per second².
    float gravityModifier = 0;
    /// Half-angle of the emission cone in degrees, and the radius of the disc particles start on.
    float shapeAngle = 25;
    float shapeRadius = 0.1f;
};

struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    Color color{};
};

class ParticleSystem : public Renderer, public ParticleSystemDef {
public:
    /// What AddComponent<ParticleSystem>({...}) takes.
    using Definition = ParticleSystemDef;

    /// Starts with the engine's shared "Particles" material.
    ParticleSystem();
    /// A system with the settings of `def`.
    explicit ParticleSystem(const ParticleSystemDef& def);

    /// Starts emitting (from time 0 and with the burst, when it was not playing).
    void Play(bool withChildren = true);
    /// Stops emitting at once; particles in flight live out their life.
    void Stop(bool withChildren = true);
    /// Removes every particle in flight.
    void Clear();
    /// Emits `count` particles now (up to `maxParticles`), playing or not.
    void Emit(int count);

    /// From Play until Stop, or until a system that does not loop has finished.
    [[nodiscard]] bool isPlaying() const noexcept { return playing_; }
    [[nodiscard]] bool isEmitting() const noexcept { return emitting_; }
    /// Playing, or particles still in flight.
    [[nodiscard]] bool isAlive() const noexcept { return playing_ || !particles_.empty(); }
    [[nodiscard]] int particleCount() const noexcept { return static_cast<int>(particles_.size()); }
    /// The particles in flight (world space); valid until the next simulation step.
    [[nodiscard]] std::span<const Particle> particles() const noexcept { return particles_; }
    /// Seconds since Play.
    [[nodiscard]] float time() const noexcept { return time_; }

    /// Advances the simulation by `deltaTime` seconds.
    void Simulate(float deltaTime);

    /// Plays when `playOnAwake`.
    void Awake() override;
    /// Simulates the frame while playing or alive.
    void Update() override;

    [[nodiscard]] Bounds bounds() const override;
    [[nodiscard]] int drawCallCount() const override {
        return !particles_.empty() && sharedMaterial() ? 1 : 0;
    }

private:
    [[nodiscard]] float NextRandom() noexcept;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    float emitCredit_ = 0;
    std::uint32_t random_;
};

} // namespace platform
