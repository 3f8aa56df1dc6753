/*
 * Finds the cleaning manager, at most once per interval while there is none, then stamps the brush
 * under the tool into the canvas of each of its surfaces. Once found, the manager is kept until
 * the tool is enabled again.
 */
#include "content/props/CleaningBrush.h"

#include "_Behavioral/OptimizedCleaningProgressManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/PaintableSurface.h"

namespace {
// A search of the scene is not free; a tool shown outside its quest looks now and then.
constexpr float kLookInterval = 0.5f;
} // namespace

void CleaningBrush::OnEnable() {
    manager_ = nullptr;
    // Zero makes the first Update search at once instead of waiting out the interval.
    lookAgainIn_ = 0;
}

void CleaningBrush::Update() {
    if (!manager_) {
        lookAgainIn_ -= platform::Time::deltaTime;
        if (lookAgainIn_ > 0) return;
        lookAgainIn_ = kLookInterval;
        manager_ = platform::FindObjectOfType<OptimizedCleaningProgressManager>();
        if (!manager_) return;
    }
    const platform::Vector3 tool = transform().position();
    for (const auto& surface : manager_->cleaningSurfaces) {
        platform::PaintableSurface* counter = surface.changeCounter.get();
        platform::PaintCanvas* canvas = counter ? counter->canvas.get() : nullptr;
        if (!canvas) continue;
        // Taking the canvas's own height means the tool's height above the ground doesn't matter.
        const float ground = canvas->transform().position().y;
        (void)canvas->Paint(brush, {tool.x, ground, tool.z});
    }
}
