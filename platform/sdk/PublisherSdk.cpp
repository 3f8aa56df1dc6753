/*
 * Logs SDK calls and appends them as one JSON object per line to a file, all through one
 * process-wide state. Initialize only marks readiness as pending; a later OnFrame makes it ready
 * and calls the listener. Configure has to come before any event that should reach the file, since
 * without a path events are only logged.
 */
#include "platform/sdk/PublisherSdk.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <fstream>
#include <optional>
#include <string>

namespace platform {
namespace {

struct SdkState {
    std::function<void()> listener;
    std::filesystem::path file;
    bool ready = false;
    bool readyPending = false;
    std::optional<int> initialisedInFrame; // empty when initialised before the first frame
    std::optional<int> frame;
    bool writeFailed = false;
};

SdkState& State() {
    static SdkState state;
    return state;
}

const char* Name(LevelType type) {
    switch (type) {
    case LevelType::Regular:
        return "regular";
    }
    return "regular";
}

void Append(nlohmann::json event) {
    auto& state = State();
    if (state.file.empty()) return;
    // Events sent before the first OnFrame are stamped frame 0.
    event["frame"] = state.frame.value_or(0);
    std::ofstream out(state.file, std::ios::app);
    out << event.dump() << '\n';
    // Flushed before the stream is tested, because a buffered write may fail only on its way to
    // the file.
    out.flush();
    if (!out && !state.writeFailed) {
        // Once per data directory: analytics must never flood the log of a game that otherwise runs fine.
        Log::Error("PublisherSdk: cannot append to " + state.file.string());
        state.writeFailed = true;
    }
}

void Level(const char* what, const char* event, LevelType type, int level) {
    Log::Debug(std::string("sdk: level ") + what + " " + Name(type) + " " + std::to_string(level));
    Append({{"event", event}, {"type", Name(type)}, {"level", level}});
}

} // namespace

void PublisherSdk::SetReadyListener(std::function<void()> listener) {
    State().listener = std::move(listener);
}

void PublisherSdk::Initialize() {
    auto& state = State();
    Log::Debug("sdk: initialise");
    Append({{"event", "initialise"}});
    state.readyPending = true;
    state.initialisedInFrame = state.frame;
}

void PublisherSdk::LevelStarted(LevelType type, int level) { Level("started", "level_started", type, level); }

void PublisherSdk::LevelCompleted(LevelType type, int level) {
    Level("completed", "level_completed", type, level);
}

bool PublisherSdk::IsReady() noexcept { return State().ready; }

void PublisherSdk::Configure(std::filesystem::path dataDir) {
    auto& state = State();
    // An empty directory leaves the path empty, which turns the event file off.
    state.file = dataDir.empty() ? std::filesystem::path() : dataDir / "analytics.jsonl";
    state.writeFailed = false;
}

void PublisherSdk::OnFrame(int frameCount) {
    auto& state = State();
    state.frame = frameCount;
    // Readiness never arrives in the frame that asked for it: after Initialize in frame 7,
    // OnFrame(7) returns here and OnFrame(8) goes on. An empty initialisedInFrame equals no
    // number, so an earlier Initialize is answered by the first OnFrame.
    if (!state.readyPending || state.initialisedInFrame == frameCount) return;
    // Both flags change before the listener runs, so it sees IsReady() true and may call
    // Initialize again without its request being cleared.
    state.readyPending = false;
    state.ready = true;
    Log::Debug("sdk: ready");
    Append({{"event", "ready"}});
    // A copy: the listener may replace itself, or reset the SDK, while it runs.
    const auto listener = state.listener;
    if (!listener) return;
    try {
        listener();
    } catch (const std::exception& error) {
        Log::Error(std::string("PublisherSdk ready listener threw: ") + error.what());
    } catch (...) {
        Log::Error("PublisherSdk ready listener threw an exception");
    }
}

// Drops the listener and the file path too, so both must be set again.
void PublisherSdk::Reset() { State() = SdkState{}; }

} // namespace platform
