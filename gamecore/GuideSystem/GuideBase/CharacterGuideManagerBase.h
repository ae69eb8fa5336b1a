// The account's tutorial progress, shared by game server and client.
#pragma once

#include <cstdint>
#include <memory>

#include "gamecore/GuideSystem/Protocols/Structure/GuideData.h"

namespace GameCore::GuideSystem::GuideBase {

using GuideRecord = Protocols::Structure::GuideData;

class ICharacterGuideManagerBase {
public:
    virtual ~ICharacterGuideManagerBase() = default;
    virtual const std::shared_ptr<GuideRecord>& GuideData() const = 0;
    virtual void SetGuideData(std::shared_ptr<GuideRecord> value) = 0;
    virtual Velmo::Guid AccountId() const = 0;
    virtual uint32_t GuideStep() const = 0;
    virtual int64_t DispersionFlag() const = 0;
};

class CharacterGuideManagerBase : public ICharacterGuideManagerBase {
public:
    const std::shared_ptr<GuideRecord>& GuideData() const final { return m_GuideData; }
    void SetGuideData(std::shared_ptr<GuideRecord> value) final { m_GuideData = std::move(value); }

    // The record must be loaded: InvalidOperationException otherwise.
    Velmo::Guid AccountId() const override;
    uint32_t GuideStep() const override { return m_GuideData ? m_GuideData->MainGuideStep : 0; }
    int64_t DispersionFlag() const override { return m_GuideData ? m_GuideData->DispersionFlag : 0; }
    // Goes through UpdateGuideData, so an override of the update also runs on load.
    virtual void LoadGuideData(std::shared_ptr<GuideRecord> guideData) { UpdateGuideData(std::move(guideData)); }
    // ArgumentNullException("guideData") for a missing record; the held one stays.
    virtual void UpdateGuideData(std::shared_ptr<GuideRecord> guideData);

protected:
    std::shared_ptr<GuideRecord> m_GuideData;
};

}  // namespace GameCore::GuideSystem::GuideBase
