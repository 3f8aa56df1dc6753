/*
 * Turns a path into segments and follows them down the transform tree, one level per segment. Both
 * Resolve overloads share the same walk and differ in where the first segment is looked up: among
 * the scene's roots or among the children of a given transform. The first segment that matches
 * nothing ends the walk, and its failure text is written at that point.
 */
#include "platform/core/ScenePath.h"

#include <charconv>
#include <limits>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

// A lone "#" or a mixed "#2a" stays a name, while "#07" is index 7.
ScenePath::Segment Read(std::string_view text) {
    ScenePath::Segment segment{.text = text};
    if (text.size() < 2 || text[0] != '#') return segment;
    const std::string_view digits = text.substr(1);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return segment;
    segment.isIndex = true;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), segment.index);
    // On overflow from_chars leaves `index` untouched at 0, which would name the first child. The
    // maximum fails the bounds test in Step instead.
    if (error == std::errc::result_out_of_range) segment.index = std::numeric_limits<std::size_t>::max();
    return segment;
}

// One step down: the child of `children` that `segment` names, or null.
template <typename Children, typename ToTransform>
Transform* Step(const Children& children, ToTransform toTransform, const ScenePath::Segment& segment) {
    // `toTransform` lets one search serve both lists, as roots are held as objects and children as
    // transforms.
    if (segment.isIndex)
        return segment.index < children.size() ? &toTransform(children[segment.index]) : nullptr;
    for (const auto& child : children) {
        Transform& t = toTransform(child);
        if (t.object().name() == segment.text) return &t;
    }
    return nullptr;
}

// Built only when a step fails: `where` says whose children were searched.
std::string Failure(const ScenePath::Segment& segment, std::size_t count, const std::string& where) {
    const std::string text(segment.text);
    if (segment.isIndex)
        return "'" + text + "' is past the last " + where + " (there are " + std::to_string(count) + ")";
    return "no " + where + " named '" + text + "'";
}

// There is no going back: if two children are named "A" and only the second holds "B", "A/B"
// fails, because the first "A" has already been chosen. With no segments left from `first` on, the
// result is `from` itself.
ScenePath::Lookup Descend(const Transform& from, const std::vector<ScenePath::Segment>& segments,
                          std::size_t first) {
    const Transform* current = &from;
    for (std::size_t i = first; i < segments.size(); ++i) {
        const Transform* next = Step(
            current->children(), [](Transform* t) -> Transform& { return *t; }, segments[i]);
        if (!next) {
            return {.found = nullptr,
                    .failure = Failure(segments[i], current->children().size(),
                                       "child of '" + current->object().Path() + "'")};
        }
        current = next;
    }
    return {.found = const_cast<Transform*>(current), .failure = {}};
}

} // namespace

std::vector<ScenePath::Segment> ScenePath::Split(std::string_view path) {
    std::vector<Segment> segments;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // The test for npos is needed because npos + 1 wraps to 0, so the last segment would be
        // read again without end.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!part.empty()) segments.push_back(Read(part));
    }
    return segments;
}

ScenePath::Lookup ScenePath::Resolve(const Scene& scene, std::string_view path) {
    const std::vector<Segment> segments = Split(path);
    // A path of slashes alone, such as "//", also has no segments and ends here, which keeps
    // `segments[0]` below valid.
    if (segments.empty()) return {.found = nullptr, .failure = "the path is empty"};
    const Transform* root = Step(
        scene.roots(), [](SceneObject* o) -> Transform& { return o->transform(); }, segments[0]);
    if (!root)
        return {.found = nullptr, .failure = Failure(segments[0], scene.roots().size(), "root of the scene")};
    return Descend(*root, segments, 1);
}

ScenePath::Lookup ScenePath::Resolve(const Transform& from, std::string_view path) {
    return Descend(from, Split(path), 0);
}

} // namespace platform
