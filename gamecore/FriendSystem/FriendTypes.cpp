/*
 * Appends the friend system's FriendInfo and SupportHero records to the given module, in that
 * order.
 */
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::FriendSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    module.AddRecords<Protocols::Structure::FriendInfo, Protocols::Structure::SupportHero>();
}

}  // namespace GameCore::FriendSystem
