#include "content/audio/GameSounds.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/ObjectPooler.h"
#include "_Managers/AudioManager.h"
#include "content/audio/GeneratedSounds.h"
#include "content/audio/MowerHum.h"
#include "content/effects/SmokePuff.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace {
// Floor pieces and furniture land at most a few at a time; five puffs cover a quick run of them.
constexpr int kSmokePuffs = 5;
} // namespace

void BuildGameSounds(platform::Scene& scene) {
    const GeneratedSounds& sounds = GeneratedSounds::Get();
    auto& audio = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    audio.woodClip = sounds.wood;
    audio.takeClip = sounds.take;
    audio.furnitureClip = sounds.furniture;
    audio.wallClip = sounds.wall;
    audio.doorClip = sounds.door;
    audio.winClip = sounds.win;
    audio.coinClip = sounds.coins;

    auto& poolerObject = scene.CreateObject("ObjectPooler");
    auto& pooler = poolerObject.AddComponent<ObjectPooler>();
    pooler.pools.push_back({.tag = "Smoke",
                            .prefab = SmokePuffTemplate(),
                            .size = kSmokePuffs,
                            .currentParent = &poolerObject.transform()});

    if (auto* character = scene.FindObjectOfType<CharacterController>()) {
        auto& holder = character->object().AddChild("MowerHum");
        auto& hum = holder.AddComponent<MowerHum>();
        hum.character = character;
        // Quieter than the effects and less important: a pick-up click is never cut for it.
        hum.source = &holder.AddComponent<platform::AudioSource>(
            {.clip = sounds.mowerHum, .playOnAwake = false, .loop = true, .volume = 0, .priority = 200});
    }
}
