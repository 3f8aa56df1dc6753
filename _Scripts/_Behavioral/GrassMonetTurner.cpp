#include "_Behavioral/GrassMonetTurner.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

void GrassMonetTurner::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Mower")) return;
    // Without the stats there is no character to slow or credit; the tuft stays for later.
    if (!PlayerStats::instance || !PlayerStats::instance->character) return;
    characterController = PlayerStats::instance->character;
    characterController->DecreaseSpeedWhileCutting();
    if (characterController->grassParticle) characterController->grassParticle->Play();
    characterController->IncreaseLevelProgress();
    object().SetActive(false);
}
