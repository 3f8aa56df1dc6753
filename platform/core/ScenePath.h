#pragma once
// ScenePath: the one reading of a path through the scene ("Canvas/Upgrade Panel/#2"), shared
// by the scene search, Transform lookups and the scenario commands.
//
// Segments are separated by '/'; empty ones (a doubled or trailing slash) are skipped. A
// segment "#N", N decimal digits, is child N in order (at the top, root N in creation order);
// any other segment is a name, and the first child of that name wins. An index too large for
// any tree reads as one past every child, so "#99999999999999999999999" names nothing, the
// same as "#7" under an object with three children, instead of wrapping round or throwing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Scene;
class Transform;

class ScenePath {
public:
    struct Segment {
        /// The segment as written.
        std::string_view text;
        /// "#N": `index` is N (SIZE_MAX when N does not fit); otherwise `text` is a name.
        bool isIndex = false;
        std::size_t index = 0;
    };

    /// What a lookup found, or why it found nothing.
    struct Lookup {
        Transform* found = nullptr;
        /// Empty when found; else one sentence naming the segment that failed and where.
        std::string failure;
    };

    /// The segments of `path` in order, empty ones left out. The views point into `path`.
    [[nodiscard]] static std::vector<Segment> Split(std::string_view path);
    /// Follows `path` from the roots of `scene`; an empty path names nothing.
    [[nodiscard]] static Lookup Resolve(const Scene& scene, std::string_view path);
    /// Follows `path` down from `from`; an empty path is `from` itself.
    [[nodiscard]] static Lookup Resolve(const Transform& from, std::string_view path);
};

} // namespace platform
