#pragma once
// What makes a worker figure a worker: its agent with the hired speed, a body that lets its
// mower meet the grass triggers, the model holder whose rig walks and idles, and the push
// mower ahead of it that cuts like the character's. The mower is not tagged "Mower": the
// grass turners and the bales answer only the character's.
//
// Children of the worker's root: 0 Model (0 Rig with the animator, then the figure's parts),
// 1 Mower.

namespace platform {
class SceneObject;
class Transform;
} // namespace platform

/// Adds the agent, the body, the rig and the mower to `root`; the figure's parts go on the
/// returned model holder.
platform::Transform& WorkerAgent(platform::SceneObject& root);
