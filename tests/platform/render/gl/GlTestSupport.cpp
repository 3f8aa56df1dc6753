#include "GlTestSupport.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "stb_image.h"

namespace gltest {

namespace {
// Tenths of a second a window test waits for a resetting display to come back.
constexpr int kDisplayRetries = 30;
} // namespace

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

void WindowFixture::SetUp() {
    platform::Log::SetEcho(false);
    platform::Log::Clear();
    if (!HasDisplay()) GTEST_SKIP() << "no display; ctest runs the window tests under xvfb-run (GlUnderXvfb)";
}

void WindowFixture::TearDown() { window.reset(); }

bool WindowFixture::Open(platform::WindowDef def) {
    window = platform::Window::Open(def);
    // A virtual X server started without -noreset (a plain xvfb-run) resets each time its last
    // client leaves, and the window of the test after finds no display until it is back: try
    // again for a moment before calling it a failure.
    for (int tries = 0; !window && tries < kDisplayRetries; ++tries) {
        const auto& lines = platform::Log::Lines();
        if (lines.empty() || lines.back().text.find("no display") == std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window = platform::Window::Open(def);
    }
    EXPECT_NE(window, nullptr) << "a display is set, so a window should open; the log says: "
                               << (platform::Log::Lines().empty() ? std::string("nothing")
                                                                  : platform::Log::Lines().back().text);
    return window != nullptr;
}

platform::Color Png::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i] / 255.0f, rgb[i + 1] / 255.0f, rgb[i + 2] / 255.0f, 1};
}

platform::Color Png::Mean(int x, int y, int radius) const {
    platform::Color sum{0, 0, 0, 0};
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const int px = x + dx, py = y + dy;
            if (px < 0 || py < 0 || px >= width || py >= height) continue;
            const platform::Color c = At(px, py);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
            ++n;
        }
    }
    return n ? platform::Color{sum.r / n, sum.g / n, sum.b / n, 1} : sum;
}

std::size_t Png::ColourCount() const {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        colours.insert(static_cast<std::uint32_t>(rgb[i]) << 16 |
                       static_cast<std::uint32_t>(rgb[i + 1]) << 8 | rgb[i + 2]);
    }
    return colours.size();
}

Png LoadPng(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &png.width, &png.height, &channels, 3);
    if (!data) return {};
    png.rgb.assign(data, data + static_cast<std::size_t>(png.width) * png.height * 3);
    stbi_image_free(data);
    return png;
}

std::filesystem::path TempFile(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder per process: with a display, ctest runs a window test on its own and again inside
    // the Xvfb run of all of them, and the two must not write the same file.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "mowhouse-gl-tests" /
                                std::to_string(::getpid()) /
                                (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(dir);
    std::filesystem::remove_all(dir / name);
    return dir / name;
}

float Difference(const platform::Color& a, const platform::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace gltest
