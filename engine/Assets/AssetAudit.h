// What a registered asset leaves out that its code reads or shows: a field or handle no asset line
// set, a sprite an atlas lacks, a part shown that draws nothing, a tween that moves nothing. Each gap is written to the console once and kept, so that the composed client's
// tests and the play scripts can fail on it, as an editor's missing reference would stop them.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Velmo::Engine {
class SceneObject;
class SpriteAtlas;
}  // namespace Velmo::Engine

namespace Velmo::Engine::AssetAudit {

// Records `gap` (and writes "Asset gap: <gap>" as an error) unless it was recorded before.
void Report(std::string_view gap);
// Every gap recorded, in the order first seen.
std::vector<std::string> Reports();
// "<asset path>:<part path>" for a part of a registered asset's tree or copy (copies' "(Clone)"
// left out), the asset's path alone for its root; empty for an object of no registered asset.
std::string PartName(const SceneObject& object);
// Walks what `root` shows (its parts active in the hierarchy) as a player would look at it and
// reports each control a finger cannot use: a button or toggle that shows neither a picture nor a
// caption (a clear touch area of its own, a mask, is meant to be seen through), one whose
// rectangle has no area to touch, and one a list holds beyond its rectangle across the way it
// scrolls. Parts shown or copied in after `settledBy` (their scene's unscaled time) are left out,
// `root` itself too: they are walked once they have settled.
void CheckShown(const SceneObject& root, double settledBy = std::numeric_limits<double>::infinity());
// Whether `part` or what holds it up to `root` was shown or copied in after `settledBy`.
bool ShownSince(const SceneObject& part, const SceneObject& root, double settledBy);
// Forgets the gaps recorded so far (a test that provokes one on purpose).
void Clear();

// While one lives, the atlases this thread puts into asset fields (set by an asset line or copied
// with a part) belong to the asset `path` names; a nested build has its own. An atlas's reports
// name it alone, so two different atlases of one name in one asset are reported by check(), once
// per name: "two atlases share a name: <asset>: <atlas>".
class Building {
public:
    explicit Building(std::string path);
    ~Building();
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;
    void check() const;

private:
    std::string m_Path;
    std::vector<const SpriteAtlas*> m_Atlases;
    Building* m_Outer;
    friend void NoteAtlas(const SpriteAtlas* atlas);
};
// Notes an atlas put into an asset field for the asset being built on this thread, if any.
void NoteAtlas(const SpriteAtlas* atlas);

}  // namespace Velmo::Engine::AssetAudit
