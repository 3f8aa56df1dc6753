#include "_Behavioral/OptimizedCleaningProgressManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "_Managers/UIManager.h"
#include "platform/core/Log.h"
#include "platform/render/PaintableSurface.h"

namespace {
constexpr float kReadDelay = 1.0f;
constexpr float kCheckInterval = 0.1f;
// The bar is full once about 96.2 % of the examined texels are clean.
constexpr float kProgressFactor = 1.04f;

// The counts are whole texels held in floats: a relative tolerance keeps a float's own rounding
// from counting as a change.
bool Differs(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) >= std::max(1e-6f * scale, 8 * std::numeric_limits<float>::min());
}
} // namespace

void OptimizedCleaningProgressManager::Start() { StartRoutine(ReadSurfaces()); }

platform::Routine OptimizedCleaningProgressManager::ReadSurfaces() {
    co_await platform::Wait(kReadDelay);
    for (std::size_t i = 0; i < cleaningSurfaces.size(); ++i) {
        CleaningSurface& surface = cleaningSurfaces[i];
        const platform::PaintableSurface* counter = surface.changeCounter.get();
        if (!counter) continue;
        surface.initialValue = static_cast<float>(counter->examinedCount());
        surface.lastKnownValue = static_cast<float>(counter->differentCount());
        totalInitialValue += surface.initialValue;
        totalCurrentValue += surface.lastKnownValue;
        StartRoutine(Monitor(i));
    }
    // Nothing to follow means a bar that never fills: a quest that never ends.
    if (totalInitialValue <= 0)
        platform::Log::Error(Describe() +
                             ": no cleaning surface has a change counter with texels to count; the "
                             "cleaning quest cannot end");
}

platform::Routine OptimizedCleaningProgressManager::Monitor(std::size_t surface) {
    // Stops with the object: the quest hides it when it ends.
    while (true) {
        Check(surface);
        co_await platform::Wait(kCheckInterval);
    }
}

void OptimizedCleaningProgressManager::Check(std::size_t index) {
    if (index >= cleaningSurfaces.size()) return;
    CleaningSurface& surface = cleaningSurfaces[index];
    const platform::PaintableSurface* counter = surface.changeCounter.get();
    if (!counter) return;
    const float dirty = static_cast<float>(counter->differentCount());
    if (!Differs(dirty, surface.lastKnownValue)) return;
    totalCurrentValue += dirty - surface.lastKnownValue;
    surface.lastKnownValue = dirty;
    if (UIManager* hud = UIManager::instance.get()) hud->RefleshProgressBar(Progress());
}

float OptimizedCleaningProgressManager::Progress() const noexcept {
    if (totalInitialValue <= 0) return 0;
    const float percent =
        (totalInitialValue - totalCurrentValue) / totalInitialValue * 100.0f * kProgressFactor;
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const float hundredths = std::nearbyint(percent);
    return std::min(hundredths * 0.01f, 1.0f);
}
