/*
 * Resolves slash-separated paths through the HUD tree and logs the first object missing on the
 * way. Below does the walk and records each missing path in reported_; IndexPath supplies the part
 * from the root to the starting object, so walks begun at different objects can share one record.
 */
#include "_Managers/HudBinding.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

HudBinding::HudBinding(platform::SceneObject* root, std::string owner, std::string rootName)
    : root_(root), owner_(std::move(owner)), rootName_(std::move(rootName)) {}

platform::SceneObject* HudBinding::Below(platform::SceneObject* from, std::string_view path,
                                         std::string_view field) {
    platform::SceneObject* start = from;
    if (!start || !root_) return nullptr;
    // Walk one segment at a time so the line names the first object that is missing.
    platform::Transform* current = &start->transform();
    std::string walked = IndexPath(*start);
    while (!path.empty()) {
        // For "#2/#1" the first pass takes "#2" and leaves "#1"; the second finds no slash, takes
        // the rest whole and empties the path, which ends the loop.
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        walked += '/';
        walked += part;
        platform::Transform* next = current->Find(part);
        if (!next) {
            // insert reports true only for a new entry, so several fields below the same missing
            // object give one line, naming the field that was looked up first.
            if (reported_.insert(walked).second) {
                platform::Log::Error(owner_ + ": the HUD tree has nothing at " + walked + " (wanted for " +
                                     std::string(field) + ")");
            }
            return nullptr;
        }
        current = next;
    }
    // An empty path skips the loop and yields the starting object itself.
    return &current->object();
}

// "gameCanvas/#2/#1" for an object below the root: the form the HUD's table is written in.
std::string HudBinding::IndexPath(const platform::SceneObject& object) const {
    std::string path;
    // Climbs from the object to the root and puts each index in front, so the result reads from
    // the top down. The root adds no index of its own.
    for (const platform::Transform* t = &object.transform(); t && &t->object() != root_; t = t->parent())
        path.insert(0, "/#" + std::to_string(t->GetSiblingIndex()));
    return rootName_ + path;
}

void HudBinding::ReportMissingElement(const platform::SceneObject& found, std::string_view field) {
    platform::Log::Error(owner_ + ": " + IndexPath(found) + " (" + found.Path() + ") is not the element " +
                         std::string(field) + " needs (a component is missing)");
}
