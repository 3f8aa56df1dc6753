#pragma once
// The stations of the garden, shared by every stage: east of the lawn, from the gate toward
// the house, the upgrade station, the bank, the worker station and the butterfly station;
// the market by the gate, west of the path.
//
// Every station is a root object whose children are, in order:
//   0 Zone     the 2.2 × 2.2 trigger tagged "BaseElement" with the station's behaviour; the
//              bank's first child is its vault lid, the market's the crate bundles go into
//   1 Ring     the dwell ring: child 0 holds the ring images, child 2 of which is the fill
//   2 Pad      the painted pad, the ring's tiles and the fill disc on the ground
//   3 Sign     a board facing the camera with the station's picture
// They are made upgrade station first: the HUD's exit buttons talk to the first one found.

namespace platform {
class Scene;
}

/// Builds the five stations in `scene`.
void BuildStations(platform::Scene& scene);
