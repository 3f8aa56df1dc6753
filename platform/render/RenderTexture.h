#pragma once
// RenderTexture: a texture that the engine draws, paints or computes into — a painting
// canvas's mask, a camera's target, a kernel's scratch copy.
//
// `active()` is the current render target (null: the screen); it does not keep its texture
// alive. Temporaries come from a small pool: GetTemporary hands out a released one of the same
// description when there is one (its texels are whatever was left in it), ReleaseTemporary
// gives it back.

#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace platform {

struct RenderTextureDescriptor {
    int width = 256;
    int height = 256;
    /// Bits of the depth buffer a back end attaches (0, 16, 24); the CPU model keeps none.
    int depthBits = 0;
    TextureFormat format = TextureFormat::RGBA8;
    /// Kernels may write to it. Recorded for back ends; the CPU model lets kernels write any texture.
    bool enableRandomWrite = false;
    friend bool operator==(const RenderTextureDescriptor&, const RenderTextureDescriptor&) = default;
};

class RenderTexture final : public Texture {
public:
    /// See Create.
    RenderTexture(const RenderTextureDescriptor& descriptor, std::string name = "RenderTexture");
    /// A new render texture, every texel zero.
    [[nodiscard]] static std::shared_ptr<RenderTexture> Create(const RenderTextureDescriptor& descriptor,
                                                               std::string name = "RenderTexture");

    [[nodiscard]] const RenderTextureDescriptor& descriptor() const noexcept { return descriptor_; }
    [[nodiscard]] int depthBits() const noexcept { return descriptor_.depthBits; }
    [[nodiscard]] bool enableRandomWrite() const noexcept { return descriptor_.enableRandomWrite; }
    /// True while it is a temporary handed out and not yet released.
    [[nodiscard]] bool isTemporary() const noexcept { return temporary_; }

    /// The current render target; null means the screen (or a target that was destroyed).
    [[nodiscard]] static std::shared_ptr<RenderTexture> active() noexcept;
    /// Makes `target` the current render target (null: the screen).
    static void SetActive(const std::shared_ptr<RenderTexture>& target) noexcept;

    /// A temporary of this description, from the pool when one is free.
    [[nodiscard]] static std::shared_ptr<RenderTexture>
    GetTemporary(const RenderTextureDescriptor& descriptor);
    [[nodiscard]] static std::shared_ptr<RenderTexture>
    GetTemporary(int width, int height, int depthBits = 0, TextureFormat format = TextureFormat::RGBA8);
    /// Gives a temporary back to the pool. A texture that is not a handed-out temporary is
    /// refused with an error line.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// Temporaries handed out and not released (tests and leak checks).
    [[nodiscard]] static int temporariesInUse() noexcept;
    /// Drops the pooled temporaries that are free.
    static void ClearTemporaryPool() noexcept;

private:
    RenderTextureDescriptor descriptor_;
    bool temporary_ = false;
};

} // namespace platform
