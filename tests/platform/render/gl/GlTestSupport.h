#pragma once
// What the window tests share: a hidden window with its GL context (the test skips without a
// display; ctest runs these again under xvfb-run as GlUnderXvfb), and PNG files read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Window.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

namespace gltest {

/// True when a window can be shown: an X or Wayland display is set.
bool HasDisplay();

/// Skips its tests when there is no display to open a window on.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Opens the window; false (with a test failure) when it cannot be opened.
    bool Open(platform::WindowDef def = {.hidden = true});

    std::unique_ptr<platform::Window> window;
};

struct Png {
    int width = 0;
    int height = 0;
    /// RGB, rows from the top.
    std::vector<std::uint8_t> rgb;
    [[nodiscard]] platform::Color At(int x, int y) const;
    /// Mean colour of the square of `radius` around (x, y).
    [[nodiscard]] platform::Color Mean(int x, int y, int radius) const;
    /// Distinct colours in the image.
    [[nodiscard]] std::size_t ColourCount() const;
};

/// Reads a PNG; an empty image when it cannot.
Png LoadPng(const std::filesystem::path& file);

/// A fresh path under the test's temporary directory.
std::filesystem::path TempFile(const std::string& name);

/// Sum of the channel differences of two colours (0..3).
float Difference(const platform::Color& a, const platform::Color& b);

} // namespace gltest
