#pragma once
// ComputeShader: named kernels run on the CPU over a grid of thread groups, as a GPU would
// run them, with textures and buffers bound per kernel and floats and ints per shader.
//
// Compute shaders are content: game code registers them by name at start-up and finds them
// by name afterwards. Every mistake at this boundary — an unknown kernel, a parameter name the
// kernel does not declare, a dispatch with a parameter unbound or a buffer released — is one
// error line naming the shader, the kernel and the name (once per distinct mistake), and the
// call does nothing. A float or int that was never set reads 0.
//
// Threads run one after another on the calling thread, group by group (x fastest, then y,
// then z) and within a group the same way; kernels must not rely on that order.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/render/ComputeKernelDef.h"

namespace platform {

class Texture;
class GraphicsBuffer;

class ComputeShader {
public:
    /// An unregistered shader; content normally uses Register.
    ComputeShader(std::string name, std::vector<ComputeKernelDef> kernels);
    /// Registers a shader under `name`, replacing one of the same name (holders of the old one
    /// keep it). Returns the new shader.
    static std::shared_ptr<ComputeShader> Register(std::string name, std::vector<ComputeKernelDef> kernels);
    /// The shader registered as `name`; null with an error line when there is none.
    [[nodiscard]] static std::shared_ptr<ComputeShader> Find(std::string_view name);

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    /// Index of kernel `name`; -1 with an error line when there is none.
    [[nodiscard]] int FindKernel(std::string_view name) const;
    /// True when kernel `name` exists (no error line either way).
    [[nodiscard]] bool HasKernel(std::string_view name) const noexcept;
    /// Threads per group of kernel `kernel`; (0, 0, 0) with an error line for a bad index.
    [[nodiscard]] UInt3 GetKernelThreadGroupSizes(int kernel) const;

    /// Binds `buffer` to parameter `name` of kernel `kernel`.
    void SetBuffer(int kernel, std::string_view name, std::shared_ptr<GraphicsBuffer> buffer);
    /// Binds `texture` to parameter `name` of kernel `kernel`.
    void SetTexture(int kernel, std::string_view name, std::shared_ptr<Texture> texture);
    /// Sets float `name` for every kernel that declares it.
    void SetFloat(std::string_view name, float value);
    /// Sets int `name` for every kernel that declares it.
    void SetInt(std::string_view name, int value);

    /// Runs kernel `kernel` over `groupsX` × `groupsY` × `groupsZ` thread groups; returns
    /// false (with an error line) when it could not run. Returns once every thread has run.
    bool Dispatch(int kernel, int groupsX, int groupsY, int groupsZ);

private:
    struct Kernel {
        ComputeKernelDef def;
        std::vector<std::shared_ptr<Texture>> textures;
        std::vector<std::shared_ptr<GraphicsBuffer>> buffers;
    };
    [[nodiscard]] const Kernel* KernelAt(int kernel, const char* operation) const;
    void Report(const std::string& message) const;
    [[nodiscard]] std::string Describe(const Kernel& kernel) const;

    std::string name_;
    std::vector<Kernel> kernels_;
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, int>> ints_;
    mutable std::set<std::string> reported_;
};

} // namespace platform
