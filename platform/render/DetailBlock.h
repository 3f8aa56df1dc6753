#pragma once
// DetailBlock: a rectangle of detail densities read from or written to a terrain's detail
// layer, `width` cells along x by `height` cells along z.

#include <vector>

namespace platform {

struct DetailBlock {
    int width = 0;
    int height = 0;
    /// Row by row: cell (x, y) is values[y × width + x].
    std::vector<int> values;

    DetailBlock() = default;
    /// A block of `w` × `h` cells, all `fill`.
    DetailBlock(int w, int h, int fill = 0)
        : width(w), height(h), values(static_cast<std::size_t>(w) * h, fill) {}
    /// Cell (x, y); no range check.
    [[nodiscard]] int& at(int x, int y) noexcept { return values[static_cast<std::size_t>(y) * width + x]; }
    [[nodiscard]] int at(int x, int y) const noexcept {
        return values[static_cast<std::size_t>(y) * width + x];
    }
    [[nodiscard]] bool empty() const noexcept { return values.empty(); }
};

} // namespace platform
