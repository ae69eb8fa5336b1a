// One quest of one account, and one obtained reward.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::QuestSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class QuestData : public ProtocolBase {
public:
    enum class Status : uint32_t { RECEIVE = 0, COMPLETE = 1, FINISH = 2 };
    VELMO_NESTED_ENUM(Status, "GameCore.QuestSystem.Protocols.Structure.QuestData+Status")
    enum class DailyActiveStep : int32_t { FIRST_STEP = 1, SECOND_STEP = 2, THIRD_STEP = 3 };
    VELMO_NESTED_ENUM(DailyActiveStep, "GameCore.QuestSystem.Protocols.Structure.QuestData+DailyActiveStep")

    Velmo::Guid AccountId;
    uint32_t QuestId = 0;
    uint32_t _Step = 0;
    int32_t FinCount = 0;
    Velmo::DateTime UpdateTime;
    int64_t DailyActiveRecord = 0;
    Velmo::DateTime RefreshTime;

    Status Step() const { return static_cast<Status>(_Step); }
    void SetStep(Status value) { _Step = static_cast<uint32_t>(value); }

    bool CheckStatus(Status status) const { return Step() == status; }
    // The record has been reset by the server from RefreshTime on; a zero time never comes.
    bool NeedRefresh(Velmo::DateTime nowTime) const {
        return RefreshTime != Velmo::DateTime() && nowTime >= RefreshTime;
    }
    // Step n of the daily activity rewards is bit 2 to the power n.
    void SetDailyActive(DailyActiveStep step) { DailyActiveRecord |= DailyActiveBit(step); }
    bool CheckDailyActiveIsGet(DailyActiveStep step) const { return (DailyActiveRecord & DailyActiveBit(step)) != 0; }

    VELMO_RECORD(QuestData, "GameCore.QuestSystem.Protocols.Structure.QuestData", ProtocolBase, AccountId, QuestId,
                 _Step, FinCount, UpdateTime, DailyActiveRecord, RefreshTime)

private:
    static int64_t DailyActiveBit(DailyActiveStep step) {
        // Steps outside 0..62 have no bit of their own.
        const auto n = static_cast<int32_t>(step);
        return n >= 0 && n < 63 ? int64_t{1} << n : 0;
    }
};

class GetItem : public ProtocolBase {
public:
    uint32_t ItemId = 0;
    uint32_t Amount = 0;
    VELMO_RECORD(GetItem, "GameCore.QuestSystem.Protocols.Structure.GetItem", ProtocolBase, ItemId, Amount)
};

}  // namespace GameCore::QuestSystem::Protocols::Structure
