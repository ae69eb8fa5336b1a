/*
 * Adds the support system's types to the module it is given, in the same order as the list in
 * SupportTypeInfo.cpp: data structures, then messages, then the two nested result enumerations.
 */
#include "gamecore/GameCoreModule.h"
#include "gamecore/SupportSystem/Protocols/SupportProtocols.h"

namespace GameCore::SupportSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.AddRecords<Structure::SupportData, Structure::SelectSupportHero>();
    module.AddRecords<M2C_LoadSupport, C2M_UpdateSupportHero, M2C_UpdateSupportHero, C2M_AutoEditSupport,
                      M2C_AutoEditSupport>();
    module.Add<M2C_UpdateSupportHero::ResultType, M2C_AutoEditSupport::ResultType>();
}

}  // namespace GameCore::SupportSystem
