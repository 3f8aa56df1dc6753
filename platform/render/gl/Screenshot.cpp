/*
 * Turns a bottom-up RGB frame into a PNG file: the rows are flipped into a copy, stb_image_write
 * encodes that into memory through Append, and a stream writes the result. The file is opened only
 * once encoding has succeeded, so earlier failures leave an existing one untouched.
 */
#include "platform/render/gl/Screenshot.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include "stb_image_write.h"

namespace platform {

namespace {
// Copies the bytes into the vector behind `context`, since stb frees its own buffer after the
// callback.
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
} // namespace

bool Screenshot::WritePng(const std::filesystem::path& file, int width, int height,
                          std::span<const std::uint8_t> rgbBottomUp) {
    // A negative width counts as 0 here, so the cast cannot wrap to a huge stride. A 4x2 image
    // needs 12 * 2 = 24 bytes, rows unpadded.
    const std::size_t stride = static_cast<std::size_t>(width > 0 ? width : 0) * 3;
    if (width <= 0 || height <= 0 || rgbBottomUp.size() != stride * static_cast<std::size_t>(height)) {
        Log::Error("screenshot " + file.string() + " not written: " + std::to_string(rgbBottomUp.size()) +
                   " bytes for a " + std::to_string(width) + "x" + std::to_string(height) + " image");
        return false;
    }
    // PNG rows run from the top; OpenGL's from the bottom.
    std::vector<std::uint8_t> topDown(rgbBottomUp.size());
    for (int y = 0; y < height; ++y) {
        std::memcpy(topDown.data() + static_cast<std::size_t>(y) * stride,
                    rgbBottomUp.data() + static_cast<std::size_t>(height - 1 - y) * stride, stride);
    }
    std::vector<std::uint8_t> png;
    if (!stbi_write_png_to_func(Append, &png, width, height, 3, topDown.data(), static_cast<int>(stride))) {
        Log::Error("screenshot " + file.string() + " not written: the PNG could not be encoded");
        return false;
    }
    // Cleared so that a stale error is not reported as the reason below.
    errno = 0;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes buffered bytes, so a late failure such as a full disk still reaches the
    // check.
    if (out) out.close();
    if (!out) {
        const std::string why = errno ? std::strerror(errno) : "write failed";
        Log::Error("screenshot " + file.string() + " could not be written: " + why);
        return false;
    }
    return true;
}

} // namespace platform
