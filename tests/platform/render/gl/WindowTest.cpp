// Opening the window: when it cannot be done, one line says why and the caller goes headless.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/app/Window.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

class WindowFallback : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
};

TEST_F(WindowFallback, NoDisplayIsOneWarningAndNoWindow) {
    const ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    auto window = Window::Open({.hidden = true});
    if (window)
        GTEST_SKIP() << "this machine shows windows without X or Wayland (" << window->description() << ")";
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().front().level, LogLevel::Warning);
    EXPECT_NE(Log::Lines().front().text.find("no display"), std::string::npos) << Log::Lines().front().text;
    EXPECT_NE(Log::Lines().front().text.find("running headless"), std::string::npos);
}

TEST_F(WindowFallback, ADriverWithoutOpenGlIsOneErrorAndNoWindow) {
    // SDL's dummy driver, asked for by name: a "display" that cannot make a GL context.
    const ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    EXPECT_EQ(Window::Open({.hidden = true}), nullptr);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines().front().level, LogLevel::Error);
    EXPECT_NE(Log::Lines().front().text.find("running headless"), std::string::npos)
        << Log::Lines().front().text;
}

} // namespace
