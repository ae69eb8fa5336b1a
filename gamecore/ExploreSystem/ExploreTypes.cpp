/*
 * Appends the explore system's types to the caller's module: the data record, the messages, the
 * reply enumerations, then Condition and the ExploreSetting row that uses it. The sequence matches
 * the type list beside it, and both have to change together.
 */
#include "gamecore/ExploreSystem/ExploreSetting.h"
#include "gamecore/ExploreSystem/Protocols/ExploreProtocols.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::ExploreSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<Protocols::Structure::ExploreData>();
    module.AddRecords<M2C_LoadExplore, C2M_StartExplore, M2C_StartExplore, C2M_CancelExplore, M2C_CancelExplore,
                      C2M_FinishExplore, M2C_FinishExplore>();
    module.Add<M2C_StartExplore::ResultType, M2C_CancelExplore::ResultType, M2C_FinishExplore::ResultType,
               M2C_FinishExplore::SuccessType>();
    module.Add<Condition>();
    module.AddRecords<ExploreSetting>();
}

}  // namespace GameCore::ExploreSystem
