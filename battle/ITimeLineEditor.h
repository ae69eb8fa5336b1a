// What the battle window asks of a skill's cut-scene: to be played from a copy of the skill's
// preloaded asset, to be skipped, and once it has ended the defenders it struck, putting the scene
// back and removing itself. Whoever provides cut-scenes fills `Play`; while it is empty every
// skill goes on without one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BattleLoadUnit;
class BattleWnd;
class DefenderInfo;
class HeroControl;

namespace Velmo::Engine {
class Prefab;
}

class ITimeLineEditor {
public:
    // What the battle window hands a cut-scene.
    struct PlayArgs {
        HeroControl* Attacker = nullptr;
        std::vector<std::shared_ptr<DefenderInfo>> Defenders;
        std::string HeroGroupId;
        std::string SkillNamePic;
        std::shared_ptr<BattleLoadUnit> LoadUnit;
        // Called once when the cut-scene has ended; it then waits for Reset and Delete.
        std::function<void(ITimeLineEditor&)> EndAction;
    };
    // Copies the asset under the battle window, binds it and plays it; none when the copy carries
    // no cut-scene (the copy is then gone).
    using Player = std::function<ITimeLineEditor*(BattleWnd& wnd, const Velmo::Engine::Prefab& asset, PlayArgs args)>;
    static inline Player Play;

    virtual ~ITimeLineEditor() = default;
    virtual const std::vector<std::shared_ptr<DefenderInfo>>& Defenders() const = 0;
    // Ends the cut-scene at its next check; a cut-scene that cannot be skipped ignores it.
    virtual void Skip() {}
    // Camera, background layers and spotlights back to their state before the cut-scene.
    virtual void Reset() = 0;
    // Destroys what the cut-scene made, then the cut-scene itself.
    virtual void Delete() = 0;
};
