/*
 * Turns a slash-separated path of names into one scene object. Split cuts the path into parts,
 * Resolve gives the first to FindWindow, which searches the whole scene, and Walk then goes down
 * one child level for each remaining part. Below skips the search and starts Walk at a given root.
 * Nothing is cached, so a lookup reads the hierarchy as it stands.
 */
#include "engine/Input/ObjectPath.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"

#include <deque>

namespace Velmo::Engine::ObjectPath {

namespace {

constexpr std::string_view CloneSuffix = "(Clone)";

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// The child of `parent` that a part names: an exact name first, then a copy's name.
SceneObject* ChildNamed(const SceneObject& parent, std::string_view part) {
    // Two passes let an exact name win over an earlier copy: with children "Row(Clone)" and "Row",
    // the part "Row" gives the second.
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i).name() == part) return &parent.child(i);
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (Matches(parent.child(i), part)) return &parent.child(i);
    return nullptr;
}

// Commits to the first matching child at each level and never backtracks, so a same-named sibling
// holding the rest of the path is not tried. With no parts left from `first` on, it returns
// `start`.
SceneObject& Walk(SceneObject& start, const std::vector<std::string_view>& parts, std::size_t first,
                  std::string_view whole) {
    SceneObject* current = &start;
    for (std::size_t i = first; i < parts.size(); ++i) {
        SceneObject* next = ChildNamed(*current, parts[i]);
        if (!next)
            throw ObjectPathError("no object " + Quoted(parts[i]) + " below " + Quoted(current->name()) + " (in " +
                                  Quoted(whole) + ")");
        current = next;
    }
    return *current;
}

}  // namespace

// The parts are views into the characters of `path`, which must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    if (path.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // For "A/" the last part starts at the path's end, where substr still gives an empty view,
        // so the trailing slash is caught here.
        if (part.empty()) throw ObjectPathError("empty part in the path " + Quoted(path));
        parts.push_back(part);
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

std::string_view BaseName(std::string_view name) {
    // Strictly longer, so an object named just "(Clone)" keeps its name. One suffix goes per call:
    // "Row(Clone)(Clone)" becomes "Row(Clone)".
    if (name.size() > CloneSuffix.size() && name.ends_with(CloneSuffix)) name.remove_suffix(CloneSuffix.size());
    return name;
}

bool Matches(const SceneObject& object, std::string_view part) {
    return object.name() == part || BaseName(object.name()) == part;
}

SceneObject& Below(const SceneObject& root, std::string_view path) {
    const std::vector<std::string_view> parts = Split(path);
    return Walk(const_cast<SceneObject&>(root), parts, 0, path);
}

SceneObject* FindWindow(const Scene& scene, std::string_view name) {
    std::deque<SceneObject*> queue;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) queue.push_back(&scene.root(i));
    SceneObject* inactive = nullptr;
    while (!queue.empty()) {
        SceneObject* o = queue.front();
        queue.pop_front();
        if (Matches(*o, name)) {
            if (o->activeInHierarchy()) return o;
            // Only a fallback: the search goes on, since an active match may lie deeper.
            if (!inactive) inactive = o;
        }
        for (std::size_t i = 0; i < o->childCount(); ++i) queue.push_back(&o->child(i));
    }
    return inactive;
}

SceneObject& Resolve(const Scene& scene, std::string_view path) {
    const std::vector<std::string_view> parts = Split(path);
    // Split returns no parts for an empty path, so parts[0] below needs this check.
    if (parts.empty()) throw ObjectPathError("an empty path names no object");
    SceneObject* window = FindWindow(scene, parts[0]);
    if (!window) throw ObjectPathError("no window " + Quoted(parts[0]) + " is open (in " + Quoted(path) + ")");
    return Walk(*window, parts, 1, path);
}

}  // namespace Velmo::Engine::ObjectPath
