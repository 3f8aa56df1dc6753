#pragma once
// HudOpening: the HUD's first texts on every load. The panels show prices and levels only
// after a purchase; this writes them from the store as the scene opens, enables the buttons
// the wallet covers, and brings back the butterfly button once diamonds were found. It also
// hands the three upgrade bars to the automatic save, which brings their fills back. On a later
// level it shows the start button, which opens the renovation cover and starts the level.

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

class HudOpening : public platform::Component {
public:
    void Start() override;

private:
    platform::Routine Open();
};
