#pragma once
// TriggerSwitch: keeps a component switched on only while a collider with a given tag is
// inside this object's trigger. The meadow uses it so that its grass thinning, which casts a
// ray and writes a log line every frame, runs only while a mower is over it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TriggerSwitch : public platform::Component {
public:
    /// The component switched; it starts off.
    platform::Ref<platform::Component> target;
    /// Colliders with this tag switch it on.
    std::string tag = "Mower";

    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    int inside_ = 0;
};
