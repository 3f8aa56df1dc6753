// PNG screenshots: rows in the order a picture is read, and one line for a file that can't be written.

#include <vector>

#include "GlTestSupport.h"
#include "platform/core/Log.h"
#include "platform/render/gl/Screenshot.h"

using namespace platform;

namespace {

// Writes small RGB pictures through Screenshot::WritePng and checks the result and the log
// together: a written picture leaves no log line, while a refused or failed one returns false with
// an error naming its path. The log is shared between tests, so SetUp empties it first.
class ScreenshotPng : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
};

TEST_F(ScreenshotPng, TheBottomRowAsReadBackIsTheLastRowOfThePicture) {
    // 2 × 2, bottom up as OpenGL reads: red, green along the bottom; blue, white along the top.
    const std::vector<std::uint8_t> bottomUp = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    const auto file = gltest::TempFile("tiny.png");
    ASSERT_TRUE(Screenshot::WritePng(file, 2, 2, bottomUp));
    const gltest::Png png = gltest::LoadPng(file);
    // LoadPng gives a 0 × 0 image on failure, so these stop the test before At would index an
    // empty vector.
    ASSERT_EQ(png.width, 2);
    ASSERT_EQ(png.height, 2);
    EXPECT_EQ(png.At(0, 0), (Color{0, 0, 1, 1})) << "top left";
    EXPECT_EQ(png.At(1, 0), (Color{1, 1, 1, 1})) << "top right";
    EXPECT_EQ(png.At(0, 1), (Color{1, 0, 0, 1})) << "bottom left";
    EXPECT_EQ(png.At(1, 1), (Color{0, 1, 0, 1})) << "bottom right";
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ScreenshotPng, AFileThatCannotBeWrittenIsOneErrorLineNamingIt) {
    const std::vector<std::uint8_t> pixel = {1, 2, 3};
    const auto dir = gltest::TempFile("a-directory");
    std::filesystem::create_directories(dir);
    // One path has no parent folder, the other is itself a folder.
    for (const std::filesystem::path& file : {std::filesystem::path("/nonexistent-dir/shot.png"), dir}) {
        // Emptied for each path, or the second count would include the first path's line.
        Log::Clear();
        EXPECT_FALSE(Screenshot::WritePng(file, 1, 1, pixel)) << file;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1) << file;
        EXPECT_TRUE(Log::Contains(file.string(), LogLevel::Error)) << file;
    }
}

TEST_F(ScreenshotPng, PixelsThatDoNotFitTheSizeAreRefused) {
    // Three bytes are one pixel, where 2 × 2 in RGB needs 12.
    const std::vector<std::uint8_t> tooFew = {1, 2, 3};
    const auto file = gltest::TempFile("wrong.png");
    EXPECT_FALSE(Screenshot::WritePng(file, 2, 2, tooFew));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(Log::Contains(file.string(), LogLevel::Error));
}

} // namespace
