#pragma once
// OptimizedCleaningProgressManager: follows how much of a cleaning quest's dirt is gone and fills
// the level progress bar with it. It never looks at texels: every surface's change counter
// reports how many texels it examines and how many are still dirty, and the manager only adds
// up the changes.
//
// One second after it starts (the cleaning quest shows its object) it reads every surface that
// has a counter and starts one monitor per surface; each checks at once and then every 0.1 s
// for as long as the object is active, and reports the whole progress when its count moved:
// (examined − dirty) / examined × 104, rounded to a whole number (halves to even), in
// hundredths. The factor lets the bar fill when about 96 % is clean: the last specks under a
// brush's soft rim would otherwise keep a quest open.
//
// The bar ends a quest only on exactly 1.00, and a check may jump past it (0.99 to 1.01): a
// value past 1.00 is reported as 1.00, so the quest always ends. The quest hides the manager's
// object when it ends, which stops the monitors before they could move the next quest's bar.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class PaintableSurface;
}

class OptimizedCleaningProgressManager : public platform::Component {
public:
    /// One watched surface.
    struct CleaningSurface {
        /// The surface's change counter; a surface without one does not count.
        platform::Ref<platform::PaintableSurface> changeCounter;
        /// The examined texel count read at start (kept for the designers; nothing reads it).
        float initialValue = 0;
        /// The dirty texel count last seen.
        float lastKnownValue = 0;
    };

    /// The surfaces to clean (content).
    std::vector<CleaningSurface> cleaningSurfaces;
    /// Sum of the texels the counters examine.
    float totalInitialValue = 0;
    /// Sum of the dirty texels the counters last reported.
    float totalCurrentValue = 0;

    /// Reads the surfaces 1 s later and starts their monitors.
    void Start() override;

    /// The progress the totals stand for, as the bar is given it: 0..1 in hundredths, never
    /// above 1; 0 while nothing is examined.
    [[nodiscard]] float Progress() const noexcept;

private:
    platform::Routine ReadSurfaces();
    platform::Routine Monitor(std::size_t surface);
    /// One check of surface `surface`; reports the progress when its dirty count moved.
    void Check(std::size_t surface);
};
