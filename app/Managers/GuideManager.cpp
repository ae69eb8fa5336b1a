/*
 * Sorts the tutorial rows of the game data into main and dispersion groups and compares the
 * account's progress with the last main group. SetGroup has to run before NeedGuide can give a
 * meaningful answer.
 */
#include "app/Managers/GuideManager.h"

#include "core/System/Errors.h"
#include "gamecore/GameSettingContext.h"

using GameCore::GuideSystem::DispersionGroup;
using GameCore::GuideSystem::GuideType;

void GuideManager::LoadGuideData(std::shared_ptr<GameCore::GuideSystem::GuideBase::GuideRecord> guideData) {
    CharacterGuideManagerBase::LoadGuideData(std::move(guideData));
    IsLoad = true;
}

void GuideManager::SetGroup(const GameCore::GameSettingContext& settings) {
    // Cleared first, so a repeated call does not append the same ids twice.
    MainGuideGroups.clear();
    DispersionGroups.clear();
    if (!settings.Guide) return;
    for (const auto& row : *settings.Guide) {
        if (!row) continue;
        if (row->GuideType == GuideType::Dispersion) DispersionGroups[row->GroupId].push_back(row->Id);
        else if (row->GuideType == GuideType::Main) MainGuideGroups[row->GroupId].push_back(row->Id);
    }
}

uint32_t GuideManager::FinalMainGroupId() const { return MainGuideGroups.empty() ? 0 : MainGuideGroups.rbegin()->first; }

bool GuideManager::NeedGuide() const {
    if (!m_GuideData) throw Velmo::InvalidOperationException("The tutorial progress is not loaded.");
    // Without main groups the final id is 0, so a step of 0 needs no guide.
    return m_GuideData->MainGuideStep < FinalMainGroupId();
}

uint32_t GuideManager::MainGuideStep() const { return GuideStep(); }

uint32_t GuideManager::GetDispersionGuideGroupId(DispersionGroup group, bool preGuide) {
    const auto value = static_cast<uint32_t>(group);
    if (value < 10 || value > 14) return 0;
    // Each group owns two consecutive ids: 12 gives 104 for the pre-guide and 105 otherwise.
    const uint32_t even = 100 + (value - 10) * 2;
    return preGuide ? even : even + 1;
}
