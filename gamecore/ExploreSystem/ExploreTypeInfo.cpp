// The one definition of every expedition record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"

namespace GameCore::ExploreSystem {

VELMO_DEFINE_RECORDS(
    ExploreSetting,
    Protocols::Structure::ExploreData,
    Protocols::M2C_LoadExplore,
    Protocols::C2M_StartExplore,
    Protocols::M2C_StartExplore,
    Protocols::C2M_CancelExplore,
    Protocols::M2C_CancelExplore,
    Protocols::C2M_FinishExplore,
    Protocols::M2C_FinishExplore)

}  // namespace GameCore::ExploreSystem
