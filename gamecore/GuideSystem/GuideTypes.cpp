/*
 * Registers the guide system's enumerations, records, messages and table row with the type module
 * it is given, in known-type order.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "gamecore/GuideSystem/GuideSetting.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"

namespace GameCore::GuideSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.Add<GuideType, ArrowType, DispersionGroup>();
    module.AddRecords<Structure::GuideData, M2C_LoadGuide, C2M_SetMainGuide, M2C_SetMainGuide, C2M_SetDispersionGuide,
                      M2C_SetDispersionGuide, C2M_GuideDrawCard, M2C_GuideDrawCard, C2M_GuideDrawConfirm,
                      M2C_GuideDrawConfirm, C2M_GuideFirstDialogFinish>();
    // The result enumerations come after all the messages, although each is nested in one of them.
    // A type inserted earlier moves every later one along.
    module.Add<M2C_SetMainGuide::ResultType, M2C_SetDispersionGuide::ResultType, M2C_GuideDrawCard::ResultType,
               M2C_GuideDrawConfirm::ResultType>();
    // The table row is last.
    module.AddRecords<GuideSetting>();
}

}  // namespace GameCore::GuideSystem
