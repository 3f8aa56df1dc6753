#include "_Behavioral/Dirt.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace {
constexpr float kSpeedGain = 2;
constexpr float kArrivedDistance = 0.75f;
} // namespace

void Dirt::MoveDirt(platform::SceneObject& movePoint) {
    target = &movePoint;
    if (auto* collider = GetComponent<platform::Collider>()) collider->SetEnabled(false);
    isTouched = true;
}

void Dirt::Update() {
    if (!isTouched) return;
    const platform::SceneObject* nozzle = target.get();
    if (!nozzle) return; // the vacuum went away mid-flight: the pile stays where it is
    // Steps by the physics step rather than the frame time, so the flight is quicker at higher
    // frame rates; kept, as the pull reads right at the phone's 60 frames.
    const float step = platform::Time::fixedDeltaTime;
    const platform::Vector3 to = nozzle->transform().position();
    platform::Vector3 at = transform().position();
    at += (to - at) * std::clamp(speed * step, 0.0f, 1.0f);
    transform().SetPosition(at);
    speed += kSpeedGain * step;
    if (glm::distance(at, to) < kArrivedDistance) object().SetActive(false);
}
