// The one list of the messages, records, rows and enumerations of the time control system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/TimeControlSystem/Protocols/Structure/TimeControlData.h"
#include "gamecore/TimeControlSystem/Protocols/TimeControlProtocols.h"

namespace GameCore::TimeControlSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, enum Structure::TimeControlType, Structure::TimeControlData,
                   M2C_LoadTimeControl, M2C_UpdateTimeControl)

}  // namespace GameCore::TimeControlSystem
