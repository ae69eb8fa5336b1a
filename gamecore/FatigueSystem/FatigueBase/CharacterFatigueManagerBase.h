// One account's AP and fast passes, shared by client and server: the current AP and fast-pass
// count computed from the held record and the server time.
#pragma once

#include <cstdint>
#include <memory>

#include "gamecore/FatigueSystem/Protocols/Structure/FatigueData.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::FatigueSystem::FatigueBase {

using FatigueRecord = Protocols::Structure::FatigueData;

class ICharacterFatigueManagerBase {
public:
    virtual ~ICharacterFatigueManagerBase() = default;
    virtual const std::shared_ptr<FatigueRecord>& Data() const = 0;
    virtual Velmo::Guid AccountId() const = 0;
    virtual void LoadFatigueData(std::shared_ptr<FatigueRecord> data) = 0;
    virtual void UpdateFatigueData(std::shared_ptr<FatigueRecord> data) = 0;
    virtual int32_t GetAP(Velmo::DateTime nowTime, int32_t maxAP) const = 0;
    virtual int32_t GetMaxAP(int32_t level) const = 0;
    virtual bool APIsFull(Velmo::DateTime nowTime, int32_t level) const = 0;
    virtual uint32_t GetFastPassTimes(Velmo::DateTime nowTime, uint32_t maxTimes) const = 0;
    virtual bool FastPassTimesIsFull(Velmo::DateTime nowTime) const = 0;
};

class CharacterFatigueManagerBase : public ICharacterFatigueManagerBase {
public:
    // Minutes per AP until the game data gives it.
    static constexpr float DefaultNeedTimePerRecoverOneAP = 3.0f;
    // The AP cap of a level without an experience row.
    static constexpr int32_t DefaultMaxAP = 20;

    explicit CharacterFatigueManagerBase(const GameSettingContext& settings) : Settings(&settings) {}

    const std::shared_ptr<FatigueRecord>& Data() const final { return FatigueData; }
    // The record's id (the account id); the empty id before the load.
    Velmo::Guid AccountId() const override { return FatigueData ? FatigueData->UniqueId : Velmo::Guid(); }
    // Reads the minutes per AP from the parameter table, then updates. A missing, zero or negative
    // parameter would divide by zero or count backwards: it is logged as a data error and the
    // value held so far stays.
    void LoadFatigueData(std::shared_ptr<FatigueRecord> data) override;
    // Replaces the held record; a missing record is ignored.
    void UpdateFatigueData(std::shared_ptr<FatigueRecord> data) override {
        if (data) FatigueData = std::move(data);
    }
    // maxAP, less one AP per started NeedTimePerRecoverOneAP minutes until APTime, plus ExtraAP;
    // never below 0. Without a record: 0.
    int32_t GetAP(Velmo::DateTime nowTime, int32_t maxAP) const override;
    // The AP cap of the level's experience row; DefaultMaxAP without one.
    int32_t GetMaxAP(int32_t level) const override;
    bool APIsFull(Velmo::DateTime nowTime, int32_t level) const override;
    // The held count while it is at least maxTimes or before the refill time; maxTimes after it.
    // Without a record: 0.
    uint32_t GetFastPassTimes(Velmo::DateTime nowTime, uint32_t maxTimes) const override;
    bool FastPassTimesIsFull(Velmo::DateTime nowTime) const override;

    float NeedTimePerRecoverOneAP = DefaultNeedTimePerRecoverOneAP;

protected:
    const GameSettingContext* Settings;

private:
    std::shared_ptr<FatigueRecord> FatigueData;
};

}  // namespace GameCore::FatigueSystem::FatigueBase
