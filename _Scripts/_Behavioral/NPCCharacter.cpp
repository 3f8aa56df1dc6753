/*
 * Start walks the figure to its spot once, facing along the way, and the tween's completion
 * callback turns it as the spot is turned and sends it to idle. Without a spot only a warning is
 * logged; without an animator it moves unanimated.
 */
#include "_Behavioral/NPCCharacter.h"

#include <glm/geometric.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kShortestWalk = 1.5f;
constexpr float kLongestWalk = 2.7f;
} // namespace

void NPCCharacter::Start() {
    platform::SceneObject* spot = movePoint.get();
    if (!spot) {
        platform::Log::Warning(Describe() + ": movePoint is not set; the bidder stays where it stands");
        return;
    }
    const platform::Vector3 to = spot->transform().position();
    platform::Vector3 heading = to - transform().position();
    // Dropping the height keeps the figure upright when its spot lies higher or lower.
    heading.y = 0;
    // A figure that walks sideways reads as sliding, not walking.
    if (glm::length(heading) > 0.01f) transform().SetRotation(platform::Math::LookRotation(heading));
    if (platform::Animator* a = animator.get()) a->SetTrigger("Walk");
    platform::Tween::Move(transform(), to, platform::Random::Range(kShortestWalk, kLongestWalk))
        .SetEase(platform::Ease::Linear)
        .OnComplete([this] {
            // Looked up afresh, since the spot may be gone by the time the walk ends.
            if (platform::SceneObject* at = movePoint.get())
                transform().SetRotation(at->transform().rotation());
            if (platform::Animator* a = animator.get()) a->SetTrigger("Idle");
        });
}
