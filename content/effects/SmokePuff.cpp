#include "content/effects/SmokePuff.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ParticleSystem.h"

platform::Template SmokePuffTemplate() {
    return {.name = "SmokePuff", .build = [](platform::SceneObject& root) {
                const platform::ParticleSystemDef quiet{
                    .duration = 0.6f, .loop = false, .playOnAwake = false, .rateOverTime = 0};
                // The pool places the root with the caller's rotation (identity for every
                // caller), so the emitter that points up sits on a child; playing the root
                // plays it too.
                root.AddComponent<platform::ParticleSystem>(quiet);
                auto& puff = root.AddChild("Puff");
                puff.transform().SetLocalRotation(platform::Math::Euler(-90, 0, 0));
                platform::ParticleSystemDef burst = quiet;
                burst.startLifetime = 0.6f;
                burst.startSpeed = 1.2f;
                burst.startSize = 0.45f;
                burst.startColor = platform::Color::White();
                burst.burstCount = 14;
                burst.maxParticles = 14;
                burst.gravityModifier = -0.05f;
                burst.shapeAngle = 60;
                burst.shapeRadius = 0.35f;
                puff.AddComponent<platform::ParticleSystem>(burst);
            }};
}
