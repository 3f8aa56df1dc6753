#pragma once
// The renderers, cameras and lights that are enabled on active objects, in the order they
// were enabled; renderers that a StaticBatch draws are left out while it does. Each registers
// in OnEnable and leaves in OnDisable (which also runs when its object is deactivated or
// destroyed, and when a scene goes away), so a frame visits only what is drawn and no list
// ever holds a dead component.

#include <vector>

namespace platform {

class Renderer;
class Camera;
class Light;

namespace detail {

class RenderRegistry {
public:
    static void Add(Renderer& renderer) { Insert(renderers_, &renderer); }
    static void Remove(Renderer& renderer) { Erase(renderers_, &renderer); }
    static void Add(Camera& camera) { Insert(cameras_, &camera); }
    static void Remove(Camera& camera) { Erase(cameras_, &camera); }
    static void Add(Light& light) { Insert(lights_, &light); }
    static void Remove(Light& light) { Erase(lights_, &light); }

    [[nodiscard]] static const std::vector<Renderer*>& renderers() noexcept { return renderers_; }
    [[nodiscard]] static const std::vector<Camera*>& cameras() noexcept { return cameras_; }
    [[nodiscard]] static const std::vector<Light*>& lights() noexcept { return lights_; }

private:
    template <typename T> static void Insert(std::vector<T*>& list, T* item);
    template <typename T> static void Erase(std::vector<T*>& list, T* item);

    static inline std::vector<Renderer*> renderers_;
    static inline std::vector<Camera*> cameras_;
    static inline std::vector<Light*> lights_;
};

template <typename T> void RenderRegistry::Insert(std::vector<T*>& list, T* item) {
    for (T* existing : list) {
        if (existing == item) return;
    }
    list.push_back(item);
}

template <typename T> void RenderRegistry::Erase(std::vector<T*>& list, T* item) {
    // Keeps the order: draw order of equal-queue renderers follows it.
    std::erase(list, item);
}

} // namespace detail
} // namespace platform
