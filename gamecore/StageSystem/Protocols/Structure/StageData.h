// One stage's record for one account: wins, the daily win count and the daily restores.
#pragma once

#include <cstdint>

#include "core/Network/Protocols/ProtocolBase.h"

namespace GameCore::StageSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

class StageData : public ProtocolBase {
public:
    Velmo::Guid AccountId;
    uint32_t StageId = 0;
    uint32_t WinTimes = 0;  // 0: not passed
    Velmo::DateTime UpdateTime;
    uint32_t DailyTimes = 0;
    Velmo::DateTime RefreshTime;  // from this instant the daily count starts again
    uint32_t DailyTimesRestoreAmount = 0;
    Velmo::DateTime DailyTimesRestoreTime;
    Velmo::DateTime RefreshRestoreTime;

    StageData() = default;
    StageData(Velmo::Guid accountId, uint32_t stageId) : AccountId(accountId), StageId(stageId) {}

    bool NeedRefresh(Velmo::DateTime nowTime) const { return nowTime >= RefreshTime; }
    // A limit of 0 means no limit; a count due for refresh is not over any limit.
    bool OverLimitTimes(uint32_t limitTimes, Velmo::DateTime nowTime) const {
        return limitTimes != 0 && !NeedRefresh(nowTime) && DailyTimes >= limitTimes;
    }
    // RefreshTime is the server's to move; only the count and UpdateTime change here.
    void AddDailyTimes(uint32_t times, Velmo::DateTime nowTime, bool isWin) {
        if (NeedRefresh(nowTime))
            DailyTimes = isWin ? times : 0;
        else if (isWin)
            DailyTimes += times;
        UpdateTime = nowTime;
    }
    bool NeedRefreshRestore(Velmo::DateTime nowTime) const { return nowTime >= RefreshRestoreTime; }

    VELMO_RECORD(StageData, "GameCore.StageSystem.Protocols.Structure.StageData", ProtocolBase, AccountId, StageId,
                 WinTimes, UpdateTime, DailyTimes, RefreshTime, DailyTimesRestoreAmount, DailyTimesRestoreTime,
                 RefreshRestoreTime)
};

}  // namespace GameCore::StageSystem::Protocols::Structure
