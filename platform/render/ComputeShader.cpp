/*
 * Keeps compute shaders in a table by name, stores the values bound to their kernels, and runs a
 * kernel's body once per thread on the CPU. Textures and buffers sit in per-kernel slots that line
 * up with the declared names, while floats and ints are stored by name for the whole shader.
 * Dispatch checks the request and the bindings first, then packs the values into a KernelArgs in
 * declared order and calls the body for each thread id. Mistakes made on a shader object go
 * through Report, which logs each distinct message once for that object.
 */
#include "platform/render/ComputeShader.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"
#include "platform/render/GraphicsBuffer.h"
#include "platform/render/KernelArgs.h"
#include "platform/render/Texture.h"

namespace platform {

namespace {
// The usual per-dimension limit on thread groups of a dispatch.
constexpr int kMaxGroups = 65535;

// Built on first use, so shaders can be registered from static initialisers in any order. The
// transparent std::less<> lets Find search with a string_view without making a string.
std::map<std::string, std::shared_ptr<ComputeShader>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<ComputeShader>, std::less<>> shaders;
    return shaders;
}

// Gives the slot number shared by the declared names and the bound values, or -1. If a name is
// declared twice, the first position is used.
int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Overwrites the value already held under the name, or adds one, so each name has a single entry.
template <typename T>
void SetNamed(std::vector<std::pair<std::string, T>>& values, std::string_view name, T value) {
    for (auto& [n, v] : values) {
        if (n == name) {
            v = value;
            return;
        }
    }
    values.emplace_back(std::string(name), value);
}

template <typename T>
T GetNamed(const std::vector<std::pair<std::string, T>>& values, const std::string& name) {
    for (const auto& [n, v] : values) {
        if (n == name) return v;
    }
    return T{};
}
} // namespace

ComputeShader::ComputeShader(std::string name, std::vector<ComputeKernelDef> kernels)
    : name_(std::move(name)) {
    for (auto& def : kernels) {
        Kernel k{std::move(def), {}, {}};
        // Slots start null, which Dispatch treats as not bound. The sizes come from k.def because
        // def has already been moved from.
        k.textures.resize(k.def.textures.size());
        k.buffers.resize(k.def.buffers.size());
        kernels_.push_back(std::move(k));
    }
}

std::shared_ptr<ComputeShader> ComputeShader::Register(std::string name,
                                                       std::vector<ComputeKernelDef> kernels) {
    // The name is copied here because the next line moves it into the table as the key.
    auto shader = std::make_shared<ComputeShader>(name, std::move(kernels));
    Registry()[std::move(name)] = shader;
    return shader;
}

std::shared_ptr<ComputeShader> ComputeShader::Find(std::string_view name) {
    const auto& shaders = Registry();
    const auto found = shaders.find(name);
    if (found != shaders.end()) return found->second;
    // Logged directly, as there is no shader object to remember the message; every failed search
    // logs again.
    Log::Error("no compute shader named '" + std::string(name) + "'");
    return nullptr;
}

void ComputeShader::Report(const std::string& message) const {
    // The insert succeeds only for text not seen before. A message that contains a number, such as
    // a bad index, counts as new for each different number. The set is mutable so that const
    // look-ups can report too.
    if (reported_.insert(message).second) Log::Error(message);
}

std::string ComputeShader::Describe(const Kernel& kernel) const {
    return "compute shader '" + name_ + "' kernel '" + kernel.def.name + "'";
}

// When two kernels share a name, the lower index is returned and the other can be reached only by
// its index.
int ComputeShader::FindKernel(std::string_view name) const {
    for (std::size_t i = 0; i < kernels_.size(); ++i) {
        if (kernels_[i].def.name == name) return static_cast<int>(i);
    }
    Report("compute shader '" + name_ + "' has no kernel '" + std::string(name) + "'");
    return -1;
}

bool ComputeShader::HasKernel(std::string_view name) const noexcept {
    return std::any_of(kernels_.begin(), kernels_.end(), [&](const Kernel& k) { return k.def.name == name; });
}

// Shared index check for the calls that take a kernel number. The operation is part of the
// message, so the same bad index used in two different calls gives two error lines.
const ComputeShader::Kernel* ComputeShader::KernelAt(int kernel, const char* operation) const {
    if (kernel >= 0 && kernel < static_cast<int>(kernels_.size()))
        return &kernels_[static_cast<std::size_t>(kernel)];
    Report("compute shader '" + name_ + "': " + operation + " on kernel index " + std::to_string(kernel) +
           ", which does not exist");
    return nullptr;
}

UInt3 ComputeShader::GetKernelThreadGroupSizes(int kernel) const {
    const Kernel* k = KernelAt(kernel, "GetKernelThreadGroupSizes");
    return k ? k->def.threadGroupSize : UInt3{0, 0, 0};
}

void ComputeShader::SetBuffer(int kernel, std::string_view name, std::shared_ptr<GraphicsBuffer> buffer) {
    // KernelAt returns a const kernel, so it serves only as the check here; the kernel to change
    // is then taken from kernels_.
    if (!KernelAt(kernel, "SetBuffer")) return;
    Kernel& k = kernels_[static_cast<std::size_t>(kernel)];
    const int slot = IndexOf(k.def.buffers, name);
    if (slot < 0) {
        Report(Describe(k) + " has no buffer named '" + std::string(name) + "'");
        return;
    }
    // The slot shares ownership, so the buffer stays alive while bound. Passing null unbinds it,
    // and later dispatches of this kernel are refused.
    k.buffers[static_cast<std::size_t>(slot)] = std::move(buffer);
}

void ComputeShader::SetTexture(int kernel, std::string_view name, std::shared_ptr<Texture> texture) {
    if (!KernelAt(kernel, "SetTexture")) return;
    Kernel& k = kernels_[static_cast<std::size_t>(kernel)];
    const int slot = IndexOf(k.def.textures, name);
    if (slot < 0) {
        Report(Describe(k) + " has no texture named '" + std::string(name) + "'");
        return;
    }
    // Binding affects this kernel alone; another kernel that declares the same texture name needs
    // its own call.
    k.textures[static_cast<std::size_t>(slot)] = std::move(texture);
}

void ComputeShader::SetFloat(std::string_view name, float value) {
    // One kernel declaring the name is enough, since the value is shared by the whole shader. A
    // misspelt name is reported instead of being stored where no kernel would read it.
    const bool declared = std::any_of(kernels_.begin(), kernels_.end(),
                                      [&](const Kernel& k) { return IndexOf(k.def.floats, name) >= 0; });
    if (!declared) {
        Report("compute shader '" + name_ + "' has no float named '" + std::string(name) + "'");
        return;
    }
    SetNamed(floats_, name, value);
}

void ComputeShader::SetInt(std::string_view name, int value) {
    const bool declared = std::any_of(kernels_.begin(), kernels_.end(),
                                      [&](const Kernel& k) { return IndexOf(k.def.ints, name) >= 0; });
    if (!declared) {
        Report("compute shader '" + name_ + "' has no int named '" + std::string(name) + "'");
        return;
    }
    SetNamed(ints_, name, value);
}

// Every check comes before the first call of the body, so a false result means that no thread ran.
bool ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    const Kernel* k = KernelAt(kernel, "Dispatch");
    if (!k) return false;
    const std::string who = Describe(*k);
    // Must come before the conversion to unsigned below, where -1 would become a huge count. Zero
    // is allowed: with everything bound, the loops run no thread and the result is true.
    for (int g : {groupsX, groupsY, groupsZ}) {
        if (g < 0 || g > kMaxGroups) {
            Report(who + ": dispatch of " + std::to_string(groupsX) + "x" + std::to_string(groupsY) + "x" +
                   std::to_string(groupsZ) + " groups is outside 0.." + std::to_string(kMaxGroups));
            return false;
        }
    }
    if (!k->def.body) {
        Report(who + " has no body to run");
        return false;
    }
    KernelArgs args;
    for (std::size_t i = 0; i < k->textures.size(); ++i) {
        if (!k->textures[i]) {
            Report(who + ": texture '" + k->def.textures[i] + "' is not bound; nothing dispatched");
            return false;
        }
        // KernelArgs gets the plain pointer while the kernel's slot keeps the texture alive, so a
        // body must not rebind its own kernel's slots during the run.
        args.textures_.push_back(k->textures[i].get());
    }
    for (std::size_t i = 0; i < k->buffers.size(); ++i) {
        const auto& buffer = k->buffers[i];
        // Tested at each dispatch because a buffer can be released after it was bound.
        if (!buffer || !buffer->isValid()) {
            Report(who + ": buffer '" + k->def.buffers[i] + "' is " + (buffer ? "released" : "not bound") +
                   "; nothing dispatched");
            return false;
        }
        args.buffers_.push_back(buffer.get());
    }
    // Values are read once, before the loops, so a SetFloat or SetInt made during the run takes
    // effect at the next dispatch.
    for (const auto& name : k->def.floats)
        args.floats_.push_back(GetNamed(floats_, name));
    for (const auto& name : k->def.ints)
        args.ints_.push_back(GetNamed(ints_, name));

    const UInt3 size = k->def.threadGroupSize;
    const UInt3 groups{static_cast<unsigned>(groupsX), static_cast<unsigned>(groupsY),
                       static_cast<unsigned>(groupsZ)};
    // Multiplied axis by axis: 3 × 2 × 1 groups of 8 × 8 × 1 threads make 24 × 16 × 1.
    args.threads_ = groups * size;
    const auto& body = k->def.body;
    for (unsigned gz = 0; gz < groups.z; ++gz) {
        for (unsigned gy = 0; gy < groups.y; ++gy) {
            for (unsigned gx = 0; gx < groups.x; ++gx) {
                // First thread id of the group. With size (8, 8, 1), group (2, 1, 0) starts at
                // (16, 8, 0), and its thread (3, 5, 0) runs with id (19, 13, 0), so ids never
                // overlap between groups.
                const UInt3 base = UInt3{gx, gy, gz} * size;
                for (unsigned tz = 0; tz < size.z; ++tz) {
                    for (unsigned ty = 0; ty < size.y; ++ty) {
                        for (unsigned tx = 0; tx < size.x; ++tx)
                            body(args, base + UInt3{tx, ty, tz});
                    }
                }
            }
        }
    }
    return true;
}

} // namespace platform
