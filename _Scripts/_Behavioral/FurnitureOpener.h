#pragma once
// FurnitureOpener: one furniture slot of a house. The furniture waits folded to nothing as the
// slot's first child while the second child marks the spot; when the character brings a box,
// the marker goes and the furniture springs out of the box to its full size.
//
// Once it stands, its parts of one colour are merged into one draw: a furnished house would
// otherwise cost a draw for every leg and cushion.

#include "platform/core/Component.h"

class FurnitureOpener : public platform::Component {
public:
    /// Seconds the furniture takes to spring to full size.
    static constexpr float kOpenTime = 0.7f;

    /// Hides the marker (child 1) and grows the furniture (child 0) to scale 1 with an elastic
    /// overshoot. A slot missing either child names itself in the log and does the rest.
    void OpenFurniture();
    /// The furniture has been opened (it may still be growing).
    [[nodiscard]] bool isOpened() const noexcept { return isOpened_; }

private:
    bool isOpened_ = false;
};
