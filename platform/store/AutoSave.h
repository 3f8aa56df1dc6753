#pragma once
// AutoSave: the automatic save of chosen scene objects, and generic records for other savers.
//
// A registered image is keyed by its object's scene path at the time it registers ("gameCanvas/Bar").
// Its record is written to the store's saves table by Save(), on request, and also when its object is
// destroyed (a scene switch, the game closing), so a fill raised after the last request still comes
// back next run. Records reach the file with the frame's commit, like every other write of the store.
// Registrations are weak: an object destroyed later simply drops out.
//
// Records that cannot be read (not JSON, a property of the wrong type) are skipped with one warning
// naming the key; the object keeps the values its scene gave it and the next save replaces the record.
// Image paths and the keys of Put share one table: generic savers pick keys no scene path takes.

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace platform {

class Image;

class AutoSave {
public:
    /// Keeps `image` (keyed by its object's scene path): restores its saved record now, if one exists,
    /// and includes it in every Save(). Registering an image again does nothing more; another object at
    /// the same path takes the key over, with a warning.
    static void Register(Image& image);
    /// Writes the record of every registered object still alive; the rows reach the file with the
    /// frame's commit. Records that did not change cost nothing.
    static void Save();
    /// Stores `record` under `key` in the saves table (written with the frame's commit).
    static void Put(std::string_view key, const nlohmann::json& record);
    /// The record stored under `key`; nullopt when there is none or it is not valid JSON (warned once
    /// per call).
    [[nodiscard]] static std::optional<nlohmann::json> Get(std::string_view key);
};

} // namespace platform
