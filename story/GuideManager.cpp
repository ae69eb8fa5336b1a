/*
 * Answers which tutorial step or group comes next, using two maps built from the guide table and
 * the progress record held by the base class. SetGroup fills the maps, so the step lookups give 0
 * until it has run with a table; NeedGuide also needs the record. Feature tutorials take a second
 * path: GetNeedDispersionGuide picks one that is due, and RunDispersionGuide opens its help window
 * and sends the request that records it. SendDispersionGuideLock covers that request from the send
 * until the reply or the timeout and turns further runs away meanwhile.
 */
#include "story/GuideManager.h"

#include <optional>

#include "app/GData.h"
#include "app/Screens/MainScreen.h"
#include "core/System/Errors.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "stages/StageManager.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Help/HelpWnd.h"

using GameCore::GuideSystem::DispersionGroup;
using GameCore::GuideSystem::GuideType;

void GuideManager::LoadGuideData(std::shared_ptr<GameCore::GuideSystem::GuideBase::GuideRecord> guideData) {
    // The base takes the record first, so DataLoaded turns true only once the base load has
    // returned.
    CharacterGuideManagerBase::LoadGuideData(std::move(guideData));
    IsLoad = true;
}

void GuideManager::SetGroup(const GameCore::GameSettingContext& settings) {
    // Rows are appended below, so without this clearing a second call would list the steps twice.
    MainGuideGroups.clear();
    DispersionGroups.clear();
    if (settings.Guide) {
        for (const auto& row : *settings.Guide) {
            if (!row) continue;
            // A row of any other type lands in neither map, so the lookups don't know its id.
            if (row->GuideType == GuideType::Dispersion)
                DispersionGroups[row->GroupId].push_back(row->Id);
            else if (row->GuideType == GuideType::Main)
                MainGuideGroups[row->GroupId].push_back(row->Id);
        }
    }
    GroupsRebuilt.Raise();
}

uint32_t GuideManager::FinalMainGroupId() const {
    // The map keeps its keys ascending, so the last entry has the largest id: groups 1, 2 and 7
    // give 7.
    return MainGuideGroups.empty() ? 0 : MainGuideGroups.rbegin()->first;
}

bool GuideManager::NeedGuide() const {
    if (!m_GuideData) throw Velmo::InvalidOperationException("The tutorial progress is not loaded.");
    // The stored step is compared with a group id, not a step id: with 7 as the largest group, 6
    // still needs the tutorial and 7 doesn't.
    return m_GuideData->MainGuideStep < FinalMainGroupId();
}

uint32_t GuideManager::MainGuideStep() const { return GuideStep(); }

uint32_t GuideManager::GetGroupStartID(uint32_t groupId) const {
    for (const auto* groups : {&MainGuideGroups, &DispersionGroups})
        if (auto it = groups->find(groupId); it != groups->end() && !it->second.empty()) return it->second.front();
    return 0;
}

uint32_t GuideManager::GetNextGuideID(uint32_t groupId, uint32_t nowId) const {
    auto it = MainGuideGroups.find(groupId);
    if (it == MainGuideGroups.end()) {
        it = DispersionGroups.find(groupId);
        if (it == DispersionGroups.end()) return 0;
    }
    const std::vector<uint32_t>& steps = it->second;
    // Writing i + 1 < size() stops before the last step and, unlike size() - 1, doesn't wrap on an
    // empty list. With steps 11, 12, 15, a nowId of 12 gives 15, and 15 falls through to 0.
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        if (steps[i] == nowId) return steps[i + 1];
    return 0;
}

uint32_t GuideManager::GetDispersionGuideGroupId(DispersionGroup group, bool preGuide) {
    const auto value = static_cast<uint32_t>(group);
    if (value < 10 || value > 14) return 0;
    // Each group has a pair of ids: 12 gives 100 + 2 * 2 = 104 with preGuide and 105 without. The
    // range check must come first, as a value below 10 would wrap in this unsigned subtraction.
    const uint32_t even = 100 + (value - 10) * 2;
    return preGuide ? even : even + 1;
}

namespace {

// The stage parameter that unlocks each feature tutorial that can come due.
std::optional<GameCore::ParameterDefine> UnlockParameter(DispersionGroup group) {
    using P = GameCore::ParameterDefine;
    switch (group) {
    case DispersionGroup::Quest_Shop_Jiugongge: return P::Open_Quest_Shop_Jiugongge_Stage_Id;
    case DispersionGroup::Badge_Strengthen: return P::Open_Badge_Strengthen_Stage_Id;
    case DispersionGroup::Hero_Rank_Up: return P::Open_Hero_Rank_Up_Stage_Id;
    case DispersionGroup::Skill_Level_Up: return P::Open_Skill_Level_Up_Stage_Id;
    default: return std::nullopt;
    }
}

}  // namespace

bool GuideManager::NeedDispersionGuide(DispersionGroup group) const {
    if (m_GuideData && m_GuideData->CheckDispersion(group)) return false;
    const auto parameter = UnlockParameter(group);
    // The optional is tested before it is dereferenced; a group without a parameter is not due,
    // and the stage store isn't asked.
    return parameter && GData::Get<StageManager>().SystemIsOpen(*parameter);
}

DispersionGroup GuideManager::GetNeedDispersionGuide() const {
    for (DispersionGroup group : {DispersionGroup::Quest_Shop_Jiugongge, DispersionGroup::Badge_Strengthen,
                                  DispersionGroup::Hero_Rank_Up, DispersionGroup::Skill_Level_Up})
        if (NeedDispersionGuide(group)) return group;
    return DispersionGroup::None;
}

uint32_t GuideManager::NeedDispersionGuideGroupId() const {
    return GetDispersionGuideGroupId(GetNeedDispersionGuide(), false);
}

void GuideManager::RunDispersionGuide(DispersionGroup dispersionGroup, Action closeAction) {
    if (GuideWnd::Instance || SendDispersionGuideLock || (m_GuideData && m_GuideData->CheckDispersion(dispersionGroup))) {
        if (closeAction) closeAction();
        return;
    }
    // Set before the window opens, so a run started from inside OpenHelpWnd is already refused.
    SendDispersionGuideLock = true;
    HelpWndInfo info;
    info.DispersionGroup = dispersionGroup;
    info.CloaseAction = std::move(closeAction);
    MainScreen::OpenHelpWnd(info);
    SendDispersionGuide(dispersionGroup);
}

void GuideManager::SendDispersionGuide(DispersionGroup groudId) {
    auto send = std::make_shared<GameCore::GuideSystem::Protocols::C2M_SetDispersionGuide>();
    send->GroupId = groudId;
    // The callback holds a weak reference only: once the manager and its m_Alive are gone, lock()
    // gives null and the captured this isn't touched.
    std::weak_ptr<int> alive = m_Alive;
    const bool sent = m_SendDispersionGuide.Send<GameCore::GuideSystem::Protocols::M2C_SetDispersionGuide>(
        std::move(send),
        {.Mask = Kit::MaskPicture::Connecting, .Blur = false, .WhenCovered = true, .OnTimeout = [this, alive] {
             if (alive.lock()) SendDispersionGuideTimeount();
         }});
    // Refused only while one is in flight; that request's end clears the lock.
    (void)sent;
}

void GuideManager::SendDispersionGuideTimeount() {
    std::weak_ptr<int> alive = m_Alive;
    Kit::AfterMask([this, alive] {
        if (alive.lock()) SendDispersionGuideLock = false;
    });
}

void GuideManager::DispersionGuideReplied() {
    // The request ends before the lock clears, so a run let in by the open lock finds the request
    // free to send again.
    m_SendDispersionGuide.Finish();
    SendDispersionGuideLock = false;
}
