// The account's own state, shared by client and server: the account record and the answers the
// rules read from it before and after it is loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gamecore/CharacterSystem/Protocols/Structure/AccountData.h"

namespace GameCore::CharacterSystem::CharacterBase {

using Protocols::Structure::AccountData;

class ICharacterBase {
public:
    virtual ~ICharacterBase() = default;
    virtual const std::shared_ptr<AccountData>& Data() const = 0;
    virtual void SetData(std::shared_ptr<AccountData> value) = 0;
    virtual Velmo::Guid AccountId() const = 0;
    virtual std::string Name() const = 0;
    virtual void SetName(const Velmo::String& value) = 0;
    virtual int32_t Level() const = 0;
    virtual int64_t Exp() const = 0;
    virtual Velmo::DateTime CreateRoleTime() const = 0;
    virtual void SetCreateRoleTime(Velmo::DateTime value) = 0;
    virtual std::string InviterId() const = 0;
};

class CharacterBase : public ICharacterBase {
public:
    const std::shared_ptr<AccountData>& Data() const override { return m_AccountData; }
    void SetData(std::shared_ptr<AccountData> value) override { m_AccountData = std::move(value); }

    Velmo::Guid AccountId() const override;
    std::string Name() const override;
    // An absent name is not stored.
    void SetName(const Velmo::String& value) override;
    int32_t Level() const override;
    int64_t Exp() const override;
    virtual int32_t LoginDays() const;
    virtual int32_t ContinuousLoginDays() const;
    virtual uint32_t DesignationId() const;
    Velmo::DateTime CreateRoleTime() const override;
    void SetCreateRoleTime(Velmo::DateTime value) override;
    std::string InviterId() const override;
    // Throws ArgumentNullException("accountData") for a missing record.
    virtual void LoadAccountData(std::shared_ptr<AccountData> accountData);

private:
    std::shared_ptr<AccountData> m_AccountData;
};

}  // namespace GameCore::CharacterSystem::CharacterBase
