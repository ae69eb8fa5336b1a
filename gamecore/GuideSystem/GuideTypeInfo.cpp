// The one definition of every tutorial record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/GuideSystem/GuideSetting.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"

namespace GameCore::GuideSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::GuideData,
    Protocols::M2C_LoadGuide,
    Protocols::C2M_SetMainGuide,
    Protocols::M2C_SetMainGuide,
    Protocols::C2M_SetDispersionGuide,
    Protocols::M2C_SetDispersionGuide,
    Protocols::C2M_GuideDrawCard,
    Protocols::M2C_GuideDrawCard,
    Protocols::C2M_GuideDrawConfirm,
    Protocols::M2C_GuideDrawConfirm,
    Protocols::C2M_GuideFirstDialogFinish,
    GuideSetting)

}  // namespace GameCore::GuideSystem
