/*
 * Adds the messages and stage record first, then the result enumeration, and leaves the table rows
 * to AddSettingTypes; these calls fix the order of registration.
 */
#include "gamecore/StageSystem/StageTypes.h"

#include "gamecore/GameCoreModule.h"
#include "gamecore/StageSystem/Protocols/StageProtocols.h"

namespace GameCore::StageSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<Structure::StageData, M2C_LoadStage, C2M_RestoreStageLimitTimes, M2C_RestoreStageLimitTimes>();
    module.Add<M2C_RestoreStageLimitTimes::ResultType>();
    AddSettingTypes(module);
}

}  // namespace GameCore::StageSystem
