/*
 * Holds the guarded parts of the tutorial progress manager: reading the account id and replacing
 * the held record.
 */
#include "gamecore/GuideSystem/GuideBase/CharacterGuideManagerBase.h"

#include "core/System/Errors.h"

namespace GameCore::GuideSystem::GuideBase {

Velmo::Guid CharacterGuideManagerBase::AccountId() const {
    // The other getters fall back to 0 without a record; an account id has no such neutral value.
    if (!m_GuideData) throw Velmo::InvalidOperationException("the guide record is not loaded");
    return m_GuideData->AccountId;
}

void CharacterGuideManagerBase::UpdateGuideData(std::shared_ptr<GuideRecord> guideData) {
    // Checked before the move, so a failed call changes nothing.
    if (!guideData) throw Velmo::ArgumentNullException("guideData");
    m_GuideData = std::move(guideData);
}

}  // namespace GameCore::GuideSystem::GuideBase
