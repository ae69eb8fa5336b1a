/*
 * Keeps expedition records in a map under their own UniqueId. The list update passes each entry to
 * the single update, so null entries are skipped there.
 */
#include "gamecore/ExploreSystem/ExploreBase/CharacterExploreManagerBase.h"

namespace GameCore::ExploreSystem::ExploreBase {

void CharacterExploreManagerBase::UpdateExplore(std::span<const std::shared_ptr<ExploreData>> explores) {
    for (const auto& explore : explores) UpdateExplore(explore);
}

void CharacterExploreManagerBase::UpdateExplore(std::shared_ptr<ExploreData> explore) {
    if (!explore) return;
    // Read before the move: argument evaluation order is not fixed, so reading it inside the call
    // could use an emptied pointer.
    const Velmo::Guid id = explore->UniqueId;
    m_Explores.Set(id, std::move(explore));
}

std::shared_ptr<ExploreData> CharacterExploreManagerBase::GetExplore(Velmo::Guid uniqueId) const {
    const auto* held = m_Explores.Find(uniqueId);
    return held ? *held : nullptr;
}

}  // namespace GameCore::ExploreSystem::ExploreBase
