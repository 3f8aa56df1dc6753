#pragma once
// CharacterUpgrade: an upgrade station (upgrades, workers, butterflies, the bank).
//
// Only the beginning is here: the operation that hiring a worker asks of the station. The
// zone protocol, the station's flags and the placing of workers and butterflies come with
// the stations.

#include "platform/core/Component.h"

class CharacterUpgrade : public platform::Component {
public:
    /// Places worker `index` (0 John, 1 Sara, other Adam) or upgrades the one already placed.
    /// Does nothing until the stations are built.
    virtual void InstantiateWorker(int index) { (void)index; }
    /// Buys and places butterfly `temp` (0 green, 1 gold, 2 pink) when the diamonds cover it.
    /// Does nothing until the stations are built.
    virtual void InstantiateButterfly(float temp) { (void)temp; }
    /// The character leaves the station and gets its input back. Does nothing until the
    /// stations are built.
    virtual void ExitBehavior() {}
};
