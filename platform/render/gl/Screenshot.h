#pragma once
// Screenshot: the PNG file a run writes of its last frame (`--screenshot FILE`, the scenario's
// `screenshot FILE`).

#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

class Screenshot {
public:
    /// Writes `rgb` — 3 bytes a pixel, `width` × `height` pixels, rows bottom up as OpenGL
    /// reads them back — as a PNG at `file` with the top row first. False, after one error
    /// line naming the file, when the pixels do not match the size or the file can't be written.
    static bool WritePng(const std::filesystem::path& file, int width, int height,
                         std::span<const std::uint8_t> rgbBottomUp);
};

} // namespace platform
