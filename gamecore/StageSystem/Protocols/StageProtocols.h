// Stage messages: the account's stage records at login, and buying back a stage's daily wins.
#pragma once

#include <cstdint>
#include <memory>

#include "gamecore/CoinSystem/Protocols/Structure/CoinData.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"

namespace GameCore::StageSystem::Protocols {

using Velmo::Network::Protocols::ProtocolBase;

// CharacterStageManagerBase::LoadStage takes records of this kind: it skips null entries, and when
// a stage id occurs twice the later record wins.
class M2C_LoadStage : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<Structure::StageData>> Stages;
    VELMO_RECORD(M2C_LoadStage, "GameCore.StageSystem.Protocols.M2C_LoadStage", ProtocolBase, Stages)
};

// Carries the stage id alone; the updated record and coins come back in the reply of the same
// name.
class C2M_RestoreStageLimitTimes : public ProtocolBase {
public:
    uint32_t StageId = 0;
    VELMO_RECORD(C2M_RestoreStageLimitTimes, "GameCore.StageSystem.Protocols.C2M_RestoreStageLimitTimes", ProtocolBase,
                 StageId)
};

class M2C_RestoreStageLimitTimes : public ProtocolBase {
public:
    // Success is 0, which is also what Result{} starts as, so a failed restore has to set Result
    // explicitly.
    enum class ResultType : uint8_t {
        Success = 0,
        DataError = 1,
        RestoreLimitError = 2,
        DailyTimeNotRunOut = 3,
        StageDataError = 4,
        StageXmlError = 5,
        SaveDBError = 6,
        PointNotEnough = 7,
        NoTimesCanRestore = 8,
        ShopXmlError = 9,
    };
    VELMO_NESTED_ENUM(ResultType, "GameCore.StageSystem.Protocols.M2C_RestoreStageLimitTimes+ResultType")

    ResultType Result{};
    // Null until assigned. CharacterStageManagerBase::UpdateStage ignores a null record, so a
    // reply without one leaves the held stage as it was.
    std::shared_ptr<Structure::StageData> UpdateStage;
    std::shared_ptr<CoinSystem::Protocols::Structure::CoinData> CoinData;
    VELMO_RECORD(M2C_RestoreStageLimitTimes, "GameCore.StageSystem.Protocols.M2C_RestoreStageLimitTimes", ProtocolBase,
                 Result, UpdateStage, CoinData)
};

}  // namespace GameCore::StageSystem::Protocols
