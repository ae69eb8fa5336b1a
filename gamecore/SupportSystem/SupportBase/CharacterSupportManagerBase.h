// The one support record of an account: the heroes it lends per element, its invitation code and
// its self-introduction.
#pragma once

#include <memory>
#include <string>

#include "gamecore/SupportSystem/Protocols/Structure/SupportData.h"

namespace GameCore::SupportSystem::SupportBase {

using SupportRecord = Protocols::Structure::SupportData;

class ICharacterSupportManagerBase {
public:
    virtual ~ICharacterSupportManagerBase() = default;
    virtual const std::shared_ptr<SupportRecord>& SupportData() const = 0;
    virtual void SetSupportData(std::shared_ptr<SupportRecord> value) = 0;
    virtual Velmo::Guid AccountId() const = 0;
    virtual std::string InviteId() const = 0;
    virtual void LoadSupportData(std::shared_ptr<SupportRecord> supportData) = 0;
};

class CharacterSupportManagerBase : public ICharacterSupportManagerBase {
public:
    const std::shared_ptr<SupportRecord>& SupportData() const final { return m_SupportData; }
    // The client replaces the record with the one of a successful update reply.
    void SetSupportData(std::shared_ptr<SupportRecord> value) final { m_SupportData = std::move(value); }

    // The empty id before the load.
    Velmo::Guid AccountId() const override { return m_SupportData ? m_SupportData->AccountId : Velmo::Guid(); }
    // "" before the load.
    std::string InviteId() const override { return m_SupportData ? Velmo::StrOrEmpty(m_SupportData->InviteId) : ""; }
    // Throws ArgumentNullException("supportData") for a missing record; the held one stays.
    void LoadSupportData(std::shared_ptr<SupportRecord> supportData) override;

private:
    std::shared_ptr<SupportRecord> m_SupportData;
};

}  // namespace GameCore::SupportSystem::SupportBase
