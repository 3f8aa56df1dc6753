#pragma once
// DestructableObject: junk that the hammer breaks. Each blow pulses it and puffs its dust; the
// sixth breaks it into its pieces, which tumble for a second and then settle as triggers, so the
// character walks over them to pick them up as trash.
//
// The object is tagged "Destructable" and its box collider is the trigger the character hits
// from. Children by index: 0 the intact model, 1 the broken pieces (inactive until the break;
// each with a body and a collider), 2 a part hidden at the break, 3 the dust played on every hit.
// A missing child is named once in the log at the break and the rest still happens.

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

class DestructableObject : public platform::Component {
public:
    /// Blows taken so far.
    int hitCount = 0;
    /// The blow that breaks it.
    static constexpr int kBreakingHit = 6;

    /// One blow of the hammer (the hit relay calls it once per swing).
    void HitObject();

private:
    void Break();
    /// One second after the break: the pieces stay where they fell and can be walked through.
    platform::Routine SettlePieces();
};
