/*
 * Checks that the SDK calls leave the right trail: a debug log line for each, and a JSON line in
 * analytics.jsonl once a directory is configured. Initialize only asks for readiness; the next
 * OnFrame delivers it to the listener, and the frame number last passed in is stamped on the
 * events. The SDK and the log are static state, so every test resets both and works in its own
 * temporary directory.
 */
#include "platform/sdk/PublisherSdk.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

using platform::LevelType;
using platform::Log;
using platform::LogLevel;
using platform::PublisherSdk;
namespace fs = std::filesystem;

namespace {

class PublisherSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        PublisherSdk::Reset();
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // same string then holds the name of the directory it made.
        std::string pattern = (fs::temp_directory_path() / "mowhouse-sdk-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        PublisherSdk::Reset();
        // With an error code, remove_all reports a failed clean-up without throwing, so leftovers
        // in the temporary directory cannot fail a test.
        std::error_code error;
        fs::remove_all(dir, error);
    }

    static std::vector<std::string> SdkLines() {
        std::vector<std::string> lines;
        for (const auto& line : Log::Lines()) {
            // Other code may log as well, so only debug lines with the SDK's prefix are compared.
            if (line.level == LogLevel::Debug && line.text.starts_with("sdk: ")) lines.push_back(line.text);
        }
        return lines;
    }

    std::vector<nlohmann::json> Events() const {
        std::vector<nlohmann::json> events;
        std::ifstream in(dir / "analytics.jsonl");
        // A file that does not exist gives an empty list, while a line that is not valid JSON
        // throws and fails the test.
        for (std::string line; std::getline(in, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }

    fs::path dir;
};

} // namespace

TEST_F(PublisherSdkTest, EachCallWritesItsLine) {
    PublisherSdk::OnFrame(1);
    PublisherSdk::Initialize();
    PublisherSdk::OnFrame(2);
    PublisherSdk::LevelStarted(LevelType::Regular, 1);
    PublisherSdk::LevelCompleted(LevelType::Regular, 12);
    // The whole list is compared, which also shows that the OnFrame before Initialize wrote
    // nothing.
    EXPECT_EQ(SdkLines(),
              (std::vector<std::string>{"sdk: initialise", "sdk: ready", "sdk: level started regular 1",
                                        "sdk: level completed regular 12"}));
}

TEST_F(PublisherSdkTest, ReadyArrivesOnTheNextFrameOnce) {
    int calls = 0;
    PublisherSdk::SetReadyListener([&] { ++calls; });
    PublisherSdk::OnFrame(5);
    PublisherSdk::Initialize();
    // The listener must not run inside Initialize, so a caller can finish its own setup before
    // being called back.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(PublisherSdk::IsReady());
    PublisherSdk::OnFrame(6);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(PublisherSdk::IsReady());
    PublisherSdk::OnFrame(7);
    EXPECT_EQ(calls, 1);
}

TEST_F(PublisherSdkTest, InitialisedBeforeTheFirstFrameIsReadyInTheFirstFrame) {
    int calls = 0;
    PublisherSdk::SetReadyListener([&] { ++calls; });
    // No frame has been reported yet. Frame 0 must still count as the next one, so the SDK's
    // starting state may not be mistaken for frame 0 having passed.
    PublisherSdk::Initialize();
    EXPECT_EQ(calls, 0);
    PublisherSdk::OnFrame(0);
    EXPECT_EQ(calls, 1);
}

TEST_F(PublisherSdkTest, EventsAreAppendedAsJsonLines) {
    // This line stands for an earlier session. It must still come first afterwards, so the file is
    // appended to and not truncated.
    std::ofstream(dir / "analytics.jsonl") << R"({"event":"earlier run"})" << '\n';
    PublisherSdk::Configure(dir);
    PublisherSdk::OnFrame(3);
    PublisherSdk::Initialize();
    PublisherSdk::OnFrame(4);
    PublisherSdk::LevelStarted(LevelType::Regular, 2);
    PublisherSdk::OnFrame(90);
    PublisherSdk::LevelCompleted(LevelType::Regular, 2);

    const auto events = Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0]["event"], "earlier run");
    // Initialize takes no frame argument; the 3 comes from the OnFrame call before it. In the same
    // way the last event carries 90.
    EXPECT_EQ(events[1], (nlohmann::json{{"event", "initialise"}, {"frame", 3}}));
    EXPECT_EQ(events[2], (nlohmann::json{{"event", "ready"}, {"frame", 4}}));
    EXPECT_EQ(events[3],
              (nlohmann::json{{"event", "level_started"}, {"type", "regular"}, {"level", 2}, {"frame", 4}}));
    EXPECT_EQ(
        events[4],
        (nlohmann::json{{"event", "level_completed"}, {"type", "regular"}, {"level", 2}, {"frame", 90}}));
}

TEST_F(PublisherSdkTest, UnwritableFileIsOneErrorAndTheCallsGoOn) {
    // The directory is never created, so the file cannot be opened.
    PublisherSdk::Configure(dir / "missing");
    PublisherSdk::Initialize();
    PublisherSdk::LevelStarted(LevelType::Regular, 1);
    // Two events fail to reach the file but only one error is logged, and both calls still write
    // their debug lines.
    EXPECT_EQ(Log::Count(LogLevel::Error), 1);
    EXPECT_EQ(SdkLines().size(), 2u);
}

TEST_F(PublisherSdkTest, ThrowingListenerIsCaughtAndLogged) {
    PublisherSdk::SetReadyListener([] { throw std::runtime_error("scene missing"); });
    PublisherSdk::Initialize();
    EXPECT_NO_THROW(PublisherSdk::OnFrame(1));
    EXPECT_TRUE(Log::Contains("PublisherSdk ready listener", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("scene missing", LogLevel::Error));
    // Readiness does not depend on the listener succeeding: the exception is logged and the SDK
    // counts as ready all the same.
    EXPECT_TRUE(PublisherSdk::IsReady());
}
