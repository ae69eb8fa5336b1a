// The one list of the messages, records, rows and enumerations of the support system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"

namespace GameCore::SupportSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, Structure::SupportData, Structure::SelectSupportHero, M2C_LoadSupport,
                   C2M_UpdateSupportHero, M2C_UpdateSupportHero, C2M_AutoEditSupport, M2C_AutoEditSupport,
                   enum M2C_UpdateSupportHero::ResultType, enum M2C_AutoEditSupport::ResultType)

}  // namespace GameCore::SupportSystem
