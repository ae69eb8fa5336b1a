// The one definition of every time-control record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"
#include "gamecore/TimeControlSystem/Protocols/TimeControlProtocols.h"

namespace GameCore::TimeControlSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::TimeControlData,
    Protocols::M2C_LoadTimeControl,
    Protocols::M2C_UpdateTimeControl)

}  // namespace GameCore::TimeControlSystem
