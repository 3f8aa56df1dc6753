#include "content/props/ReturningHelpers.h"

#include "_Behavioral/PlayerStats.h"

void ReturningHelpers::Start() {
    // Started on the stats, so the placement stops with them.
    if (PlayerStats* stats = PlayerStats::instance.get())
        stats->StartRoutine(stats->ArrangeButterflysOnStart());
}
