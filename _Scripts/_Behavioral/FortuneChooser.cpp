#include "_Behavioral/FortuneChooser.h"

#include "_Behavioral/FortuneWheelDataHolder.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

void FortuneChooser::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("FortuneWheel")) return;
    auto* data = other.object().GetComponent<FortuneWheelDataHolder>();
    if (!data) {
        // A segment that cannot say what it stands for would leave the previous choice in place
        // without anyone noticing; say so once per pass.
        platform::Log::Warning("FortuneChooser: " + other.object().Path() +
                               " is tagged FortuneWheel but has no FortuneWheelDataHolder");
        return;
    }
    selectedSegment = data->connectedSegment;
    selectedIndex = data->index;
}
