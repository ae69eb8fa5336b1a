// The client's tutorial model over the shared tutorial progress: its loaded flag, the tutorial
// groups of the guide table and the answers the screen router asks for.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/Stores/IGuideStore.h"
#include "gamecore/GuideSystem/GuideBase/CharacterGuideManagerBase.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"

namespace GameCore {
class GameSettingContext;
}

class GuideManager : public GameCore::GuideSystem::GuideBase::CharacterGuideManagerBase, public IGuideStore {
public:
    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    bool IsLoad = false;
    // Group id -> its step ids in the guide table's row order.
    std::map<uint32_t, std::vector<uint32_t>> MainGuideGroups;
    std::map<uint32_t, std::vector<uint32_t>> DispersionGroups;

    // The base load, then IsLoad.
    void LoadGuideData(std::shared_ptr<GameCore::GuideSystem::GuideBase::GuideRecord> guideData) override;
    // Rebuilds both group maps from the guide table (an absent table gives empty maps).
    void SetGroup(const GameCore::GameSettingContext& settings);

    // The largest main group id, 0 without one.
    uint32_t FinalMainGroupId() const;
    // The stored main step is below FinalMainGroupId; needs the progress record
    // (InvalidOperationException without it).
    bool NeedGuide() const override;
    // The stored main step; the overlay of a returning account starts at this plus 1.
    uint32_t MainGuideStep() const override;
    // Groups 10 to 14 give 100 to 108 (even) with preGuide and 101 to 109 (odd) without; any
    // other group gives 0.
    static uint32_t GetDispersionGuideGroupId(GameCore::GuideSystem::DispersionGroup group, bool preGuide);
    // Not done yet (no progress record counts as nothing done) and unlocked by the stage its
    // feature's parameter names (the hub's stage store). Only groups 10, 11, 13 and 14 come due.
    bool NeedDispersionGuide(GameCore::GuideSystem::DispersionGroup group) const;
    // The first due group of 10, 11, 13, 14; None when none is due.
    GameCore::GuideSystem::DispersionGroup GetNeedDispersionGuide() const;
    // The group id of that tutorial, without its pre-guide; 0 when none is due.
    uint32_t NeedDispersionGuideGroupId() const override;
};
