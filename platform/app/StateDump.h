#pragma once
// StateDump: the JSON lines a run prints about itself, for scenario files and tests.
//
//   {"scene": INDEX, "frame": N, "time": SECONDS, "prefs": {KEY: VALUE, ...}}
//   {"probe": PATH, "active": ..., "position": [x, y, z], "rotation": [x, y, z],
//    "scale": [x, y, z], "children": N, ...}

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class SceneObject;
class PreferenceStore;

class StateDump {
public:
    /// The dump line's object: loaded scene, frame count, game time and every preference entry
    /// (ints as integers, floats as numbers, strings as strings).
    [[nodiscard]] static nlohmann::json Dump(const PreferenceStore& store);
    /// The probe line's object for `object` (world position, Euler rotation, local scale),
    /// plus "text", "fill" and "interactable" for the UI elements it holds.
    [[nodiscard]] static nlohmann::json Probe(const SceneObject& object, const std::string& path);
    /// A float as the shortest decimal that reads back as the same float (0.1f prints 0.1).
    [[nodiscard]] static double ShortFloat(float value);
};

} // namespace platform
