#pragma once
// HudBinding: finds the HUD's elements by their position in the interface tree, the way the
// HUD is laid out ("child 4 of the panel holder, its child 0, its child 0").
//
// Content can get the tree wrong. A path that leads nowhere, or to an object without the
// element wanted, is named in one error line, and the field stays empty so that the HUD's
// operations leave that element out. Where a whole branch is missing, only its first missing
// object is named: the elements below it would only repeat the same fault.

#include <set>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class HudBinding {
public:
    /// Binds below `root`; `owner` and `rootName` say who binds and from where in log lines.
    HudBinding(platform::SceneObject* root, std::string owner, std::string rootName);

    /// The object at `path` ("#2/#1/#0") below the root, or null.
    [[nodiscard]] platform::SceneObject* Object(std::string_view path, std::string_view field) {
        return Below(root_, path, field);
    }
    /// The object at `path` below `from`, or null; a null `from` (its branch was missing and
    /// named already) finds nothing quietly.
    [[nodiscard]] platform::SceneObject* Below(platform::SceneObject* from, std::string_view path,
                                               std::string_view field);

    /// The component T on the object at `path` below `from`, or null (named once when absent).
    template <typename T>
    [[nodiscard]] T* Element(platform::SceneObject* from, std::string_view path, std::string_view field) {
        platform::SceneObject* found = Below(from, path, field);
        if (!found) return nullptr;
        T* element = found->GetComponent<T>();
        if (!element) ReportMissingElement(*found, field);
        return element;
    }

private:
    [[nodiscard]] std::string IndexPath(const platform::SceneObject& object) const;
    void ReportMissingElement(const platform::SceneObject& found, std::string_view field);

    platform::SceneObject* root_;
    std::string owner_, rootName_;
    // Missing objects already named, by their path from the root.
    std::set<std::string, std::less<>> reported_;
};
