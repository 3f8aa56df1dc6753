/*
 * Picks one virtual camera each LateUpdate and writes its view, or a mix with the view being left,
 * to the object's transform and the field-of-view callback. Choose makes the pick, BlendFor finds
 * the blend when the pick differs from live_, and Ease and Mix shape the steps between. A
 * blendDuration_ above zero is itself the sign that a blend is running, so setting it to zero ends
 * the blend.
 */
#include "platform/render/CameraRig.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

namespace {

float Ease(CameraBlendCurve curve, float t) {
    t = Math::Clamp01(t);
    switch (curve) {
    case CameraBlendCurve::Cut:
        return 1;
    case CameraBlendCurve::Linear:
        return t;
    case CameraBlendCurve::EaseInOut:
        // Starts and ends with zero speed; t = 0.25 gives 0.0625 × 2.5 = 0.156.
        return t * t * (3 - 2 * t);
    }
    return t;
}

VirtualCamera::View Mix(const VirtualCamera::View& a, const VirtualCamera::View& b, float w) {
    return {Math::Lerp(a.position, b.position, w), Math::Slerp(a.rotation, b.rotation, w),
            Math::Lerp(a.fieldOfView, b.fieldOfView, w)};
}

bool Matches(const std::string& name, const VirtualCamera* camera) {
    // An empty name matches even a null camera, so such a rule still applies when the camera being
    // left is gone.
    return name.empty() || (camera && camera->object().name() == name);
}

} // namespace

CameraRig::CameraRig(Definition definition)
    : animator(std::move(definition.animator)), layer(definition.layer), states(std::move(definition.states)),
      defaultBlend(definition.defaultBlend), blends(std::move(definition.blends)),
      applyFieldOfView(std::move(definition.applyFieldOfView)) {}

bool CameraRig::IsStateCamera(const VirtualCamera& camera) const {
    for (const StateCamera& s : states) {
        if (s.camera == &camera) return true;
    }
    return false;
}

VirtualCamera* CameraRig::Choose() const {
    if (const Animator* a = animator.get()) {
        const std::string& state = a->GetCurrentStateName(layer);
        for (const StateCamera& s : states) {
            VirtualCamera* camera = s.camera.get();
            // An entry whose camera is missing or disabled is passed over, so a later entry for
            // the same state, or else a plain camera, can take the view.
            if (s.state == state && camera && camera->isActiveAndEnabled()) return camera;
        }
    }
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::Enabled()) {
        // State cameras are left out here even when the rig has no animator.
        if (&camera->object().scene() != &object().scene() || IsStateCamera(*camera)) continue;
        // The list is in enabling order, so >= hands a tie to the camera enabled last.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

CameraBlend CameraRig::BlendFor(const VirtualCamera* from, const VirtualCamera& to) const {
    // The first match wins, so rules with specific names must come before those with empty ones.
    for (const CameraBlendRule& rule : blends) {
        if (Matches(rule.from, from) && Matches(rule.to, &to)) return rule.blend;
    }
    return defaultBlend;
}

void CameraRig::LateUpdate() {
    VirtualCamera* chosen = Choose();
    // A running blend is kept as it is and resumes if the same camera is chosen again.
    if (!chosen) return;
    if (chosen != live_.get()) {
        const CameraBlend blend = BlendFor(live_.get(), *chosen);
        // Tests hasOutput_ rather than live_, so a destroyed camera still blends from the last
        // view shown.
        if (!hasOutput_ || blend.duration <= 0 || blend.curve == CameraBlendCurve::Cut) {
            blendDuration_ = 0;
        } else {
            // Mid-blend (or the old camera gone): start from what is on screen, held still.
            from_ = isBlending() ? Ref<VirtualCamera>{} : live_;
            fromView_ = output_;
            blendElapsed_ = 0;
            blendDuration_ = blend.duration;
            curve_ = blend.curve;
        }
        // Must follow the blend set-up, which reads the old live_.
        live_ = chosen;
    } else if (isBlending()) {
        blendElapsed_ += Time::deltaTime;
        // Ending here lets this same frame show the exact target.
        if (blendElapsed_ >= blendDuration_) blendDuration_ = 0;
    }

    const VirtualCamera::View target = chosen->ComputeView();
    if (isBlending()) {
        // Once the camera being left is gone, fromView_ keeps its last value and the blend carries
        // on from there.
        if (const VirtualCamera* leaving = from_.get()) fromView_ = leaving->ComputeView();
        output_ = Mix(fromView_, target, Ease(curve_, blendElapsed_ / blendDuration_));
    } else {
        output_ = target;
    }
    hasOutput_ = true;
    transform().SetPosition(output_.position);
    transform().SetRotation(output_.rotation);
    if (applyFieldOfView) applyFieldOfView(output_.fieldOfView);
}

} // namespace platform
