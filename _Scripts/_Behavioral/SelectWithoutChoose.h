#pragma once
// SelectWithoutChoose: the pad of a room whose floor needs no wheel: stepping on it gives the
// room's slots the first design at once, and the pad goes away.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class MaterialHolder;

class SelectWithoutChoose : public platform::Component {
public:
    /// The design choice of the room's slots.
    platform::Ref<MaterialHolder> holder;

    /// The character's working collider ("Mower") steps on: design 0, then the pad hides.
    void OnTriggerEnter(platform::Collider& other) override;
};
