/*
 * Guards the load of the support record: the null test comes before the move, so a throw leaves
 * the manager exactly as it was.
 */
#include "gamecore/SupportSystem/SupportBase/CharacterSupportManagerBase.h"

#include "core/System/Errors.h"

namespace GameCore::SupportSystem::SupportBase {

void CharacterSupportManagerBase::LoadSupportData(std::shared_ptr<SupportRecord> supportData) {
    if (!supportData) throw Velmo::ArgumentNullException("supportData");
    m_SupportData = std::move(supportData);
}

}  // namespace GameCore::SupportSystem::SupportBase
