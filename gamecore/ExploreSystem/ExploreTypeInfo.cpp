// The one list of the messages, records, rows and enumerations of the explore system, in known-type order:
// it defines each record's type description and appends the types to the game core's module.
#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::ExploreSystem {

using namespace Protocols;

VELMO_DEFINE_TYPES(AddSerializableTypes, Protocols::Structure::ExploreData, M2C_LoadExplore, C2M_StartExplore,
                   M2C_StartExplore, C2M_CancelExplore, M2C_CancelExplore, C2M_FinishExplore, M2C_FinishExplore,
                   enum M2C_StartExplore::ResultType, enum M2C_CancelExplore::ResultType,
                   enum M2C_FinishExplore::ResultType, enum M2C_FinishExplore::SuccessType, enum Condition,
                   ExploreSetting)

}  // namespace GameCore::ExploreSystem
