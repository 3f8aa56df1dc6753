#pragma once
// The smoke puff shown where a floor piece or a piece of furniture lands: a soft white burst
// that rises and fades in 0.6 s. Pooled under "Smoke"; the caller plays its particle system.

#include "platform/core/Template.h"

/// The puff's template: one ParticleSystem on the root that waits to be played.
[[nodiscard]] platform::Template SmokePuffTemplate();
