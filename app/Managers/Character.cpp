#include "app/Managers/Character.h"

void Character::LoadAccountData(std::shared_ptr<GameCore::CharacterSystem::Protocols::Structure::AccountData> accountData) {
    CharacterBase::LoadAccountData(std::move(accountData));
    IsLoad = true;
}
