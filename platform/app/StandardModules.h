#pragma once
// StandardModules: the facilities every run of the game has, added in frame order — input
// (phase 1), physics (phase 3), rendering (phase 8) — and the glue between them that neither
// owns: primitives built by the render model get their colliders from the physics layer.

#include <memory>

#include "platform/render/RenderBackend.h"

namespace platform {

class Engine;
class InputSystem;
class PhysicsWorld;
class RenderModule;

struct StandardModules {
    InputSystem& input;
    PhysicsWorld& physics;
    RenderModule& render;
};

/// Adds input, physics and rendering to `engine`; rendering draws through `backend`, or
/// through the headless back end when it is null.
StandardModules AddStandardModules(Engine& engine, std::unique_ptr<RenderBackend> backend = nullptr);

} // namespace platform
