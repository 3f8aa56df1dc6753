#pragma once
// ParkedSheet: a panel sheet that waits below the screen until its station slides it up.
// While it lies wholly off the screen its images and texts are switched off, so the dozens of
// elements of the upgrade, worker and butterfly sheets cost no draw calls while nobody can see
// them; they are switched on again in the frame the sheet comes into view, before it is drawn.
// Buttons stay enabled: the HUD keeps setting their state and prices while they are away.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Graphic;
}

class ParkedSheet : public platform::Component {
public:
    /// Off or on, by where the sheet is after this frame's tweens.
    void LateUpdate() override;

private:
    void Show(bool shown);

    std::vector<platform::Ref<platform::Graphic>> graphics_;
    std::uint64_t lastChange_ = 0;
    bool collected_ = false;
    bool shown_ = true;
};
