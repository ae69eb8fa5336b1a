/*
 * Loads the support record through the base class, holding a second pointer so InviteId can still
 * be read after the move.
 */
#include "team/SupportManager.h"

#include "app/Preferences/PlayerPrefsManager.h"

void SupportManager::LoadSupportData(std::shared_ptr<GameCore::SupportSystem::SupportBase::SupportRecord> supportData) {
    const auto record = supportData;
    CharacterSupportManagerBase::LoadSupportData(std::move(supportData));
    if (record) PlayerPrefsManager::SetInviteId(Velmo::StrOrEmpty(record->InviteId));
    IsLoad = true;
}
