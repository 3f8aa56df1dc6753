#pragma once
// ComputeKernelDef: one kernel of a compute shader, run on the CPU — its name, its thread
// group size, the names of the parameters it reads, and the body run once per thread.
//
// The body gets the resolved parameters in the order they are declared here (texture 0 is
// the first name in `textures`), so a thread does no name look-ups.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace platform {

using UInt3 = glm::uvec3;
class KernelArgs;

struct ComputeKernelDef {
    std::string name{};
    /// Threads per group on x, y, z; Dispatch gives the number of groups.
    UInt3 threadGroupSize{8, 8, 1};
    std::vector<std::string> textures{};
    std::vector<std::string> buffers{};
    std::vector<std::string> floats{};
    std::vector<std::string> ints{};
    /// Runs once per thread; `id` is the thread's id over the whole dispatch (group × size + thread).
    std::function<void(const KernelArgs& args, UInt3 id)> body{};
};

} // namespace platform
