#pragma once
// The renderers, cameras and lights that are enabled on active objects, in the order they
// were enabled; renderers that a StaticBatch draws are left out while it does. Each registers
// in OnEnable and leaves in OnDisable (which also runs when its object is deactivated or
// destroyed, and when a scene goes away), so a frame visits only what is drawn and no list
// ever holds a dead component.

#include <cstdint>
#include <vector>

namespace platform {

class Renderer;
class Camera;
class Light;

namespace detail {

class RenderRegistry {
public:
    static void Add(Renderer& renderer) {
        if (Insert(renderers_, &renderer)) ++rendererRevision_;
    }
    static void Remove(Renderer& renderer) {
        if (Erase(renderers_, &renderer)) ++rendererRevision_;
    }
    static void Add(Camera& camera) { Insert(cameras_, &camera); }
    static void Remove(Camera& camera) { Erase(cameras_, &camera); }
    static void Add(Light& light) { Insert(lights_, &light); }
    static void Remove(Light& light) { Erase(lights_, &light); }

    [[nodiscard]] static const std::vector<Renderer*>& renderers() noexcept { return renderers_; }
    /// Moves whenever a renderer joins or leaves: while it stands, every renderer listed at
    /// one reading is still the same live renderer at the next, whatever its address.
    [[nodiscard]] static std::uint64_t rendererRevision() noexcept { return rendererRevision_; }
    [[nodiscard]] static const std::vector<Camera*>& cameras() noexcept { return cameras_; }
    [[nodiscard]] static const std::vector<Light*>& lights() noexcept { return lights_; }

private:
    template <typename T> static bool Insert(std::vector<T*>& list, T* item);
    template <typename T> static bool Erase(std::vector<T*>& list, T* item);

    static inline std::vector<Renderer*> renderers_;
    static inline std::uint64_t rendererRevision_ = 0;
    static inline std::vector<Camera*> cameras_;
    static inline std::vector<Light*> lights_;
};

template <typename T> bool RenderRegistry::Insert(std::vector<T*>& list, T* item) {
    for (T* existing : list) {
        if (existing == item) return false;
    }
    list.push_back(item);
    return true;
}

template <typename T> bool RenderRegistry::Erase(std::vector<T*>& list, T* item) {
    // Keeps the order: draw order of equal-queue renderers follows it.
    return std::erase(list, item) > 0;
}

} // namespace detail
} // namespace platform
