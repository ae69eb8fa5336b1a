// The one definition of every stage record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/StageSystem/Protocols/StageProtocols.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"

namespace GameCore::StageSystem {

VELMO_DEFINE_RECORDS(
    Protocols::M2C_LoadStage,
    Protocols::C2M_RestoreStageLimitTimes,
    Protocols::M2C_RestoreStageLimitTimes,
    Protocols::Structure::StageData)

}  // namespace GameCore::StageSystem
