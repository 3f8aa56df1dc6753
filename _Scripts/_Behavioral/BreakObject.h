#pragma once
// BreakObject: the hit relay on the object that bears the character's animation controller.
// The hammer swing of the "Hit" clip calls "Break" once per swing, when the hammer lands; the
// relay passes the blow on to the destructible the character stands at.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class DestructableObject;

class BreakObject : public platform::Component {
public:
    /// The destructible the character is touching; the character sets it on entering one.
    platform::Ref<DestructableObject> destructableObject;

    /// Listens for the swing's "Break" event on this object's animator.
    void Awake() override;
    /// One blow: hits the destructible, if one is set.
    void Break();
};
