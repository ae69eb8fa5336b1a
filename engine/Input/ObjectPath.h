// Finds interface objects by a path of names, as a player names what they touch: the first part
// names a window (any object in the scene, nearest to the roots first), the rest its descendants
// ("HeroWnd/Panel/LevelUpBtn"). A part also matches the name of a copy, which ends in "(Clone)".
// A path that names nothing is an error that says which part was missing and below what.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {

class Scene;
class SceneObject;

class ObjectPathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ObjectPath {

// The parts of a path; empty parts ("A//B", a leading or trailing "/") are refused.
std::vector<std::string_view> Split(std::string_view path);

// The name without the "(Clone)" that copies get.
std::string_view BaseName(std::string_view name);
bool Matches(const SceneObject& object, std::string_view part);

// The object named by `path` below `root` ("" is the root itself); throws ObjectPathError.
SceneObject& Below(const SceneObject& root, std::string_view path);

// The window named `name`, searched breadth-first from the scene's roots; an active one wins
// over an inactive one of the same name. Null when there is none.
SceneObject* FindWindow(const Scene& scene, std::string_view name);

// The object named by `path` from a window; throws ObjectPathError.
SceneObject& Resolve(const Scene& scene, std::string_view path);

}  // namespace ObjectPath

}  // namespace Velmo::Engine
