#pragma once
// KernelArgs: what a kernel body sees of the bound parameters during one dispatch, indexed in
// the order its ComputeKernelDef declares them. Valid only while that dispatch runs.

#include <vector>

#include "platform/render/ComputeKernelDef.h"

namespace platform {

class Texture;
class GraphicsBuffer;

class KernelArgs {
public:
    [[nodiscard]] Texture& texture(int index) const noexcept {
        return *textures_[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] GraphicsBuffer& buffer(int index) const noexcept {
        return *buffers_[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] float floatValue(int index) const noexcept {
        return floats_[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] int intValue(int index) const noexcept { return ints_[static_cast<std::size_t>(index)]; }
    /// Threads in the whole dispatch on x, y, z.
    [[nodiscard]] UInt3 threadCount() const noexcept { return threads_; }

private:
    friend class ComputeShader;
    std::vector<Texture*> textures_;
    std::vector<GraphicsBuffer*> buffers_;
    std::vector<float> floats_;
    std::vector<int> ints_;
    UInt3 threads_{0, 0, 0};
};

} // namespace platform
