#pragma once
// Stand-in for the publisher's analytics SDK. The game registers a readiness listener, initialises the SDK
// and reports levels started and completed; the stand-in writes one debug line per call and appends one
// JSON line per call to `analytics.jsonl` in the data directory, so a run's analytics can be checked.
//
// Readiness, like the real SDK's, is not immediate: it is reported at the start of the frame after the
// one in which `Initialize` was called, which is when the listener runs.
//
// Sections: calls the game makes, engine hooks.

#include <filesystem>
#include <functional>

namespace platform {

/// The kind of level a notification is about; the game reports regular levels only.
enum class LevelType { Regular };

class PublisherSdk {
public:
    // --- calls the game makes --------------------------------------------------------------------

    /// Makes `listener` the function called when the SDK reports ready (an empty function removes it).
    static void SetReadyListener(std::function<void()> listener);
    /// Starts the SDK ("sdk: initialise"); ready ("sdk: ready") follows at the start of the next frame.
    static void Initialize();
    /// Reports that level `level` started ("sdk: level started regular N").
    static void LevelStarted(LevelType type, int level);
    /// Reports that level `level` was completed ("sdk: level completed regular N").
    static void LevelCompleted(LevelType type, int level);
    /// True once ready has been reported.
    [[nodiscard]] static bool IsReady() noexcept;

    // --- engine hooks ----------------------------------------------------------------------------

    /// Sets the data directory whose `analytics.jsonl` receives the events; an empty path writes no file.
    static void Configure(std::filesystem::path dataDir);
    /// Called by the engine at the start of every frame with the frame's number; delivers a pending ready.
    /// A listener that throws is caught and logged as an error naming "PublisherSdk ready listener".
    static void OnFrame(int frameCount);
    /// Forgets the listener, the readiness, the frame and the data directory (tests).
    static void Reset();
};

} // namespace platform
