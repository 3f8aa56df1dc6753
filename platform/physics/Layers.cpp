/*
 * Keeps one process-wide table of layer names, filled through Define and searched by name. An
 * empty string marks a free index, and a name once set is not changed or removed, so an index
 * looked up stays valid.
 */
#include "platform/physics/Layers.h"

#include <array>

#include "platform/core/Log.h"

namespace platform {

namespace {
std::array<std::string, Layers::kCount>& Names() {
    // Built on the first call, so layers can be defined even from another file's static
    // initialisers.
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        return n;
    }();
    return names;
}
} // namespace

bool Layers::Define(int index, std::string_view name) {
    if (index < 0 || index >= kCount) {
        Log::Error("physics layer '" + std::string(name) + "': index " + std::to_string(index) +
                   " is outside 0.." + std::to_string(kCount - 1));
        return false;
    }
    if (name.empty()) {
        Log::Error("physics layer " + std::to_string(index) + ": a layer needs a name");
        return false;
    }
    auto& names = Names();
    // Must come before the taken check, or repeating a definition would be refused.
    if (names[static_cast<std::size_t>(index)] == name) return true;
    if (!names[static_cast<std::size_t>(index)].empty()) {
        Log::Error("physics layer " + std::to_string(index) + " is already called '" +
                   names[static_cast<std::size_t>(index)] + "'; '" + std::string(name) + "' not defined");
        return false;
    }
    // The slot at `index` is empty by now, so a match can only be another layer.
    if (const int other = NameToLayer(name); other >= 0) {
        Log::Error("physics layer '" + std::string(name) + "' is already layer " + std::to_string(other));
        return false;
    }
    names[static_cast<std::size_t>(index)] = std::string(name);
    return true;
}

int Layers::NameToLayer(std::string_view name) noexcept {
    // Free slots hold empty strings, so without this an empty name would match the first unnamed
    // layer.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

bool Layers::Collide(int, int) noexcept { return true; }

} // namespace platform
