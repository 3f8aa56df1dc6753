#pragma once
// The power cubes of the merge grid: one template per kind, each with its three level visuals.
// A player tells the kinds apart by colour and the emblem on top (a blade, an arrow, a crate),
// and the levels by size, trim and the white studs on the front (one per level).

#include "_Behavioral/CubeFeature.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

/// A level-1 cube of `kind` whose origin is its rest point, one unit above its cell; the visuals
/// sit on the cell below it.
[[nodiscard]] platform::Template PowerCubeTemplate(CubeFeature kind);
/// The colour of `kind`'s cubes, which its buy button shares.
[[nodiscard]] platform::Color PowerCubeColor(CubeFeature kind);
