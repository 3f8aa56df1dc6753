#include "platform/store/AutoSave.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageRecord.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Registration {
    std::string key;
    Ref<Image> image;
};

std::vector<Registration>& Registrations() {
    static std::vector<Registration> registrations;
    return registrations;
}

void SaveImage(const std::string& key, const Image& image) {
    Preferences::Current().SaveRecord(key, ImageRecord::Write(image).dump());
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (&t->object() == &ancestor) return true;
    }
    return false;
}

// Rides on a registered image's object, and on the root above it, so its record is written when either
// goes, whatever ends it: the loop's deferred destruction and the unloading of a scene both run OnDestroy
// before any Ref reads as null, and before the frame's commit. The root's copy is there because OnDestroy
// only reaches components that woke, and an image on a panel that never opened has not: its bar may
// still have been raised while the panel was shut.
class SaveWhenDestroyed : public Component {
public:
    void OnDestroy() override {
        for (const auto& r : Registrations()) {
            if (const Image* kept = r.image.get(); kept != nullptr && IsWithin(kept->object(), object()))
                SaveImage(r.key, *kept);
        }
    }
};

void WatchDestruction(SceneObject& object) {
    if (object.GetComponent<SaveWhenDestroyed>() == nullptr) object.AddComponent<SaveWhenDestroyed>();
}

} // namespace

void AutoSave::Register(Image& image) {
    auto& registrations = Registrations();
    std::erase_if(registrations, [](const Registration& r) { return !r.image; });
    std::string key = image.object().Path();
    const auto same = std::find_if(registrations.begin(), registrations.end(),
                                   [&](const Registration& r) { return r.key == key; });
    if (same != registrations.end()) {
        if (same->image == &image) return;
        Log::Warning("AutoSave: two objects are registered as " + key +
                     "; only the one registered last is saved");
        registrations.erase(same);
    }

    if (const auto record = Get(key)) {
        if (const auto why = ImageRecord::Read(*record, image)) {
            Log::Warning("AutoSave: the saved record of " + key + " is skipped: " + *why);
        }
    }
    Transform* root = &image.transform();
    while (root->parent() != nullptr)
        root = root->parent();
    WatchDestruction(image.object());
    WatchDestruction(root->object());
    registrations.push_back({std::move(key), Ref<Image>(image)});
}

void AutoSave::Save() {
    auto& registrations = Registrations();
    std::erase_if(registrations, [](const Registration& r) { return !r.image; });
    for (const auto& r : registrations)
        SaveImage(r.key, *r.image);
}

void AutoSave::Put(std::string_view key, const nlohmann::json& record) {
    // A string that is not UTF-8 is stored with replacement characters rather than throwing mid-frame.
    Preferences::Current().SaveRecord(key,
                                      record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::optional<nlohmann::json> AutoSave::Get(std::string_view key) {
    const auto text = Preferences::Current().LoadRecord(key);
    if (!text) return std::nullopt;
    auto record = nlohmann::json::parse(*text, nullptr, false);
    if (record.is_discarded()) {
        Log::Warning("AutoSave: the saved record of " + std::string(key) +
                     " is skipped: it is not valid JSON");
        return std::nullopt;
    }
    return record;
}

} // namespace platform
