// What the battle window asks of a skill's cut-scene, found on a copy of the skill's preloaded
// asset: to be bound to the window and played, to be skipped, and once it has ended the defenders
// it struck, putting the scene back and removing itself.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BattleLoadUnit;
class BattleWnd;
class DefenderInfo;
class HeroControl;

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
    virtual ~ITimeLineEditor() = default;
    // Binds the cut-scene to the window's stage and plays it; EndAction follows once it has ended.
    // One that cannot be played ends at once.
    virtual void PlayInBattle(BattleWnd& wnd, PlayArgs args) {
        (void)wnd;
        if (args.EndAction) args.EndAction(*this);
    }
    virtual const std::vector<std::shared_ptr<DefenderInfo>>& Defenders() const = 0;
    // Ends the cut-scene at its next check; a cut-scene that cannot be skipped ignores it.
    virtual void Skip() {}
    // Camera, background layers and spotlights back to their state before the cut-scene.
    virtual void Reset() = 0;
    // Destroys what the cut-scene made, then the cut-scene itself.
    virtual void Delete() = 0;
};
