// What the battle window asks of a skill's cut-scene once it has ended: the defenders it struck,
// and putting the scene back and removing itself.
#pragma once

#include <memory>
#include <vector>

class DefenderInfo;

class ITimeLineEditor {
public:
    virtual ~ITimeLineEditor() = default;
    virtual const std::vector<std::shared_ptr<DefenderInfo>>& Defenders() const = 0;
    // Camera, background layers and spotlights back to their state before the cut-scene.
    virtual void Reset() = 0;
    // Destroys what the cut-scene made, then the cut-scene itself.
    virtual void Delete() = 0;
};
