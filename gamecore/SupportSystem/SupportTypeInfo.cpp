// The one definition of every support record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"

namespace GameCore::SupportSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::SupportData,
    Protocols::Structure::SelectSupportHero,
    Protocols::M2C_LoadSupport,
    Protocols::C2M_UpdateSupportHero,
    Protocols::M2C_UpdateSupportHero,
    Protocols::C2M_AutoEditSupport,
    Protocols::M2C_AutoEditSupport)

}  // namespace GameCore::SupportSystem
