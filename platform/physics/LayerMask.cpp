/*
 * Builds a mask from names; an unknown name looks up as -1, which Of() turns into no bits.
 */
#include "platform/physics/LayerMask.h"

#include "platform/physics/Layers.h"

namespace platform {

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) noexcept {
    LayerMask mask;
    for (std::string_view name : names)
        mask = mask | Of(Layers::NameToLayer(name));
    return mask;
}

} // namespace platform
