#pragma once
// StandardModules: the facilities every run of the game has, added in frame order — input
// (phase 1), physics (phase 3), rendering and sound (phase 8) — and the glue between them that neither
// owns: primitives built by the render model get their colliders from the physics layer.

#include <memory>

#include "platform/render/RenderBackend.h"

namespace platform {

class AudioModule;
class Engine;
class InputSystem;
class PhysicsWorld;
class RenderModule;

struct StandardModules {
    InputSystem& input;
    PhysicsWorld& physics;
    RenderModule& render;
    AudioModule& audio;
};

/// Adds input, physics, rendering and sound to `engine`; rendering draws through `backend`, or
/// through the headless back end when it is null. A run that draws (a window) plays on the
/// audio device; a headless one is silent.
StandardModules AddStandardModules(Engine& engine, std::unique_ptr<RenderBackend> backend = nullptr);

} // namespace platform
