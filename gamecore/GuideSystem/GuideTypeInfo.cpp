// The one list of the messages, records, rows and enumerations of the guide system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/GameCoreModule.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "gamecore/GuideSystem/GuideSetting.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"

namespace GameCore::GuideSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, enum GuideType, enum ArrowType, enum DispersionGroup, Structure::GuideData,
                   M2C_LoadGuide, C2M_SetMainGuide, M2C_SetMainGuide, C2M_SetDispersionGuide, M2C_SetDispersionGuide,
                   C2M_GuideDrawCard, M2C_GuideDrawCard, C2M_GuideDrawConfirm, M2C_GuideDrawConfirm,
                   C2M_GuideFirstDialogFinish, enum M2C_SetMainGuide::ResultType, enum M2C_SetDispersionGuide::ResultType,
                   enum M2C_GuideDrawCard::ResultType, enum M2C_GuideDrawConfirm::ResultType, GuideSetting)

}  // namespace GameCore::GuideSystem
