#pragma once
// StackManager: a money bundle — a bale of cut grass, a gold bundle or a gem — on its way from
// the lawn to the character's back and on to the bank.
//
// Only the beginning is here: the two values a patch's measurement hands every bundle it
// spawns. Appearing at its spot, being picked up, carried in columns and sold come later with
// the carrying and selling behaviour; until then a bundle just stays where it was made.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Transform;
}

class StackManager : public platform::Component {
public:
    /// The parent of the bundle spots of the patch that spawned this bundle.
    platform::Ref<platform::Transform> transformPoints;
    /// Which spot under `transformPoints` the bundle goes to: 0 for a patch's first bundle,
    /// 1 for its second, and so on.
    int count = 0;
};
