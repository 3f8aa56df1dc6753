#pragma once
// CleaningBrush: on a cleaning tool (the mop's head, the plant). While the tool is shown it
// stamps its brush once a frame on the ground under it, into each surface of the cleaning
// manager that is running, so a wiped (or planted) track builds up as the character walks.
// A stamp beside a surface paints nothing, so the surfaces need no triggers.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Brush.h"

class OptimizedCleaningProgressManager;

class CleaningBrush : public platform::Component {
public:
    /// What a stamp lays down: the clean (or planted) look, and how wide the tool wipes.
    platform::Brush brush;

    /// Looks for the running manager again each time the tool is shown.
    void OnEnable() override;
    void Update() override;

private:
    platform::Ref<OptimizedCleaningProgressManager> manager_;
    /// Seconds until the next look for a manager while none is found.
    float lookAgainIn_ = 0;
};
