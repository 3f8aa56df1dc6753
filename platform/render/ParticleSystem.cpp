/*
 * Simulates billboard particles in world space. Play and Simulate ask Emit for new particles;
 * Simulate then ages, moves and fades them and drops the expired ones. A system that does not loop
 * stays playing but no longer emitting from the end of its duration until its last particle is
 * gone.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"

namespace platform {

namespace {
constexpr float kGravity = 9.81f;

const std::shared_ptr<Material>& ParticleMaterial() {
    static const auto material = Material::Create({.name = "Default-Particle", .shader = "Particles"});
    return material;
}

// Each system gets its own seed in creation order, so a run replays the same effects.
std::uint32_t NextSeed() {
    static std::uint32_t systems = 0;
    // An odd multiplier keeps the product nonzero until the counter wraps; xorshift started at
    // zero would give only zeros.
    return 0x9E3779B9u * ++systems;
}
} // namespace

ParticleSystem::ParticleSystem() : Renderer(RendererKind::Particles), random_(NextSeed()) {
    SetSharedMaterial(ParticleMaterial());
}

ParticleSystem::ParticleSystem(const ParticleSystemDef& def) : ParticleSystem() {
    static_cast<ParticleSystemDef&>(*this) = def;
}

float ParticleSystem::NextRandom() noexcept {
    // xorshift32: small, fast and the same everywhere.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The upper 24 bits fit a float exactly, so the result runs from 0 up to but not including 1.
    return static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    // Play on a playing system does not restart the clock or repeat the burst, though it does turn
    // emission back on.
    if (!playing_) {
        time_ = 0;
        emitCredit_ = 0;
        Emit(burstCount);
    }
    playing_ = true;
    emitting_ = true;
    if (!withChildren) return;
    for (ParticleSystem* child : object().GetComponentsInChildren<ParticleSystem>(true)) {
        // Passing false keeps each child from walking its own children again.
        if (child != this) child->Play(false);
    }
}

void ParticleSystem::Stop(bool withChildren) {
    playing_ = false;
    emitting_ = false;
    if (!withChildren) return;
    for (ParticleSystem* child : object().GetComponentsInChildren<ParticleSystem>(true)) {
        if (child != this) child->Stop(false);
    }
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    const Vector3 origin = t.position();
    const Quaternion rotation = t.rotation();
    // The clamp stays short of 90 degrees, where the tangent grows without bound.
    const float tanAngle = std::tan(std::clamp(shapeAngle, 0.0f, 89.0f) * Math::Deg2Rad);
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        // A point on the disc and a direction through the cone above it.
        const float turn = NextRandom() * 2.0f * 3.14159265f;
        // The square root spreads points evenly over the disc: the inner half of the radius holds
        // a quarter of the area and gets a quarter of the draws.
        const float reach = std::sqrt(NextRandom());
        const Vector3 spread{std::cos(turn) * reach, std::sin(turn) * reach, 0};
        const Vector3 start = spread * shapeRadius;
        // The tilt grows with distance from the centre: at shapeAngle 25 the rim leans 25 degrees,
        // halfway out about 13, the centre not at all.
        const Vector3 direction = glm::normalize(Vector3{spread.x * tanAngle, spread.y * tanAngle, 1});
        particles_.push_back({origin + rotation * start, rotation * direction * startSpeed, 0,
                              std::max(startLifetime, 1e-3f), startSize, startColor});
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0) return;
    if (emitting_) {
        time_ += deltaTime;
        if (!loop && time_ >= duration) {
            emitting_ = false;
        } else {
            // Fractions carry over: 10 per second at 60 frames adds about 0.17 a frame, so a
            // particle comes roughly every sixth frame. Credit is spent even when maxParticles
            // holds Emit back, so no backlog builds up.
            emitCredit_ += rateOverTime * deltaTime;
            const int due = static_cast<int>(emitCredit_);
            emitCredit_ -= static_cast<float>(due);
            Emit(due);
        }
    }
    const Vector3 pull{0, -kGravity * gravityModifier * deltaTime, 0};
    for (Particle& p : particles_) {
        p.age += deltaTime;
        p.velocity += pull;
        p.position += p.velocity * deltaTime;
        // Reads the current startColor, so changing its alpha also affects particles in flight.
        // The lifetime floor set in Emit keeps the division valid.
        p.color.a = startColor.a * std::max(0.0f, 1.0f - p.age / p.lifetime);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() {
    if (!isAlive()) return;
    Simulate(Time::deltaTime);
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return {transform().position(), {0, 0, 0}};
    Bounds box{particles_.front().position, {0, 0, 0}};
    for (const Particle& p : particles_)
        box.Encapsulate(p.position);
    box.extents += Vector3{startSize, startSize, startSize} * 0.5f;
    return box;
}

} // namespace platform
