/*
 * Answers account questions from one shared AccountData record, with fixed defaults while none is
 * set. LoadAccountData or SetData supplies the record; until then getters return empty, zero or
 * minimum values and setters drop what they are given. Setters write into the shared record
 * itself, so its other holders see the change.
 */
#include "gamecore/CharacterSystem/CharacterBase/CharacterBase.h"

#include "core/System/Errors.h"

namespace GameCore::CharacterSystem::CharacterBase {

Velmo::Guid CharacterBase::AccountId() const { return m_AccountData ? m_AccountData->UniqueId : Velmo::Guid(); }

std::string CharacterBase::Name() const {
    return m_AccountData ? Velmo::StrOrEmpty(m_AccountData->Name) : std::string();
}

void CharacterBase::SetName(const Velmo::String& value) {
    if (m_AccountData && value) m_AccountData->Name = value;
}

// The default is 1, not 0, so GetNextLevelExp asks for level 2 when no record is set.
int32_t CharacterBase::Level() const { return m_AccountData ? m_AccountData->Level : 1; }

int64_t CharacterBase::Exp() const { return m_AccountData ? m_AccountData->Exp : 0; }

int32_t CharacterBase::LoginDays() const { return m_AccountData ? m_AccountData->LoginDays : 0; }

int32_t CharacterBase::ContinuousLoginDays() const { return m_AccountData ? m_AccountData->ContinuousLoginDays : 0; }

uint32_t CharacterBase::DesignationId() const { return m_AccountData ? m_AccountData->DesignationId : 0; }

Velmo::DateTime CharacterBase::CreateRoleTime() const {
    return m_AccountData ? m_AccountData->CreateRoleTime : Velmo::DateTime::MinValue();
}

void CharacterBase::SetCreateRoleTime(Velmo::DateTime value) {
    if (m_AccountData) m_AccountData->CreateRoleTime = value;
}

std::string CharacterBase::InviterId() const {
    return m_AccountData ? Velmo::StrOrEmpty(m_AccountData->InviterId) : std::string();
}

void CharacterBase::LoadAccountData(std::shared_ptr<AccountData> accountData) {
    // Checked before the assignment, so a failed call keeps the previous record. SetData, by
    // contrast, accepts null and brings the defaults back.
    if (!accountData) throw Velmo::ArgumentNullException("accountData");
    m_AccountData = std::move(accountData);
}

}  // namespace GameCore::CharacterSystem::CharacterBase
