#pragma once
// The help a player buys: the three workers, each with a look of their own (John in blue with
// a cap, Sara in red with a sun hat, Adam in green with a hard hat), and the butterflies of
// three colours. Workers mow the gardens on their own tour; butterflies trail the character,
// each colour hovering on a side of its own so that all three can be told apart.

#include "platform/core/Template.h"

/// Worker `kind` (0 John, 1 Sara, 2 Adam).
platform::Template WorkerFigure(int kind);
/// The worker the stats place again at a load, once per hired worker in the order John, Sara,
/// Adam: each one built takes the look of the first hired worker not yet back in the scene.
platform::Template ReturningWorker();
/// Butterfly `colour` (0 green, 1 gold, 2 pink).
platform::Template ButterflyFigure(int colour);
