// The client's tutorial model over the shared tutorial progress: its loaded flag, the tutorial
// groups of the guide table, the answers the screen router asks for, and the help-window feature
// tutorials with their one request. The tutorial draw's seed, generator and draw count are kept in
// GuideDrawState, where the draw screens read them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/Stores/IGuideStore.h"
#include "gamecore/GuideSystem/GuideBase/CharacterGuideManagerBase.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "platform/EventSource.h"
#include "ui/Kit/Request.h"

namespace GameCore {
class GameSettingContext;
}

class GuideManager : public GameCore::GuideSystem::GuideBase::CharacterGuideManagerBase, public IGuideStore {
public:
    using Action = std::function<void()>;

    bool DataLoaded() const override { return IsLoad; }
    void ResetDataLoaded() override { IsLoad = false; }

    bool IsLoad = false;
    // Group id -> its step ids in the guide table's row order.
    std::map<uint32_t, std::vector<uint32_t>> MainGuideGroups;
    std::map<uint32_t, std::vector<uint32_t>> DispersionGroups;
    // A help-window tutorial's record request is in flight.
    bool SendDispersionGuideLock = false;

    // The base load, then IsLoad.
    void LoadGuideData(std::shared_ptr<GameCore::GuideSystem::GuideBase::GuideRecord> guideData) override;
    // Rebuilds both group maps from the guide table (an absent table gives empty maps), then tells
    // GroupsRebuilt.
    void SetGroup(const GameCore::GameSettingContext& settings) override;
    // The groups were rebuilt: the tutorial overlay reads its step from the table anew.
    static inline Velmo::Platform::EventSource<> GroupsRebuilt;

    // The largest main group id, 0 without one.
    uint32_t FinalMainGroupId() const;
    // The stored main step is below FinalMainGroupId; needs the progress record
    // (InvalidOperationException without it).
    bool NeedGuide() const override;
    // The stored main step; the overlay of a returning account starts at this plus 1.
    uint32_t MainGuideStep() const override;
    // The first step of the main group, else of the dispersion group of that id; 0 when neither
    // has steps.
    uint32_t GetGroupStartID(uint32_t groupId) const;
    // The step after nowId in the group (main groups first); 0 when the group is unknown, nowId is
    // not in it or is its last step.
    uint32_t GetNextGuideID(uint32_t groupId, uint32_t nowId) const;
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

    // The help-window tutorial of a feature: with the tutorial overlay up, a record request in
    // flight or the group done, only runs closeAction; otherwise opens the help window (which runs
    // closeAction when closed) and records the group behind the connecting mask.
    void RunDispersionGuide(GameCore::GuideSystem::DispersionGroup dispersionGroup, Action closeAction);
    // The record request, 10 s to SendDispersionGuideTimeount; its mask lifts when the reply
    // arrives or the time runs out.
    void SendDispersionGuide(GameCore::GuideSystem::DispersionGroup groudId);
    // Clears the lock once the mask is gone.
    void SendDispersionGuideTimeount();
    // The reply's step: the request ends (its mask lifts) and the lock clears.
    void DispersionGuideReplied();

private:
    Kit::Request m_SendDispersionGuide;
    // Outlived by callbacks that wait for the mask.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};
