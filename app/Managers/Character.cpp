/*
 * Marks the account loaded once the base load returns, and computes experience progress against
 * the hub's settings.
 */
#include "app/Managers/Character.h"

#include "app/GData.h"
#include "gamecore/CharacterSystem/CharacterBase/GameSettingContextExtensions.h"

void Character::LoadAccountData(std::shared_ptr<GameCore::CharacterSystem::Protocols::Structure::AccountData> accountData) {
    CharacterBase::LoadAccountData(std::move(accountData));
    IsLoad = true;
}

float Character::ExpRate() const {
    const int64_t need =
        GameCore::CharacterSystem::CharacterBase::GameSettingContextExtensions::GetNextLevelExp(*this, GData::Settings());
    // Also keeps the division from a zero divisor. With 50 Exp and 200 needed the result is 0.25.
    if (need < 1) return 1.0f;
    const float exp = static_cast<float>(Exp());
    const float next = static_cast<float>(need);
    return exp / next;
}
