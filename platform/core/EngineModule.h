#pragma once
// EngineModule: a facility that takes part in the frame (input, physics, rendering, sound).
// The engine calls each module's hooks in the order modules were added, at the frame phase the
// hook is named after; platform/app/Engine.h has the whole order. It sits in the core, not in
// the app, so that the modules implementing it never need to see the app that runs them.

namespace platform {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    /// Phase 1: read input and dispatch UI pointer events.
    virtual void ReadInput() {}
    /// Phase 3, once per fixed step after FixedUpdate and fixed-step routines: step the
    /// simulation and send its callbacks.
    virtual void FixedStep() {}
    /// Phase 8: draw the frame (window runs).
    virtual void Render() {}
    /// Phase 9, after end-of-frame routines and before deferred destruction.
    virtual void EndOfFrame() {}
    /// A new scene has just been built (its objects are awake, not yet started).
    virtual void SceneLoaded() {}
};

} // namespace platform
