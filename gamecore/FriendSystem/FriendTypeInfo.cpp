// The one definition of every friend record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/FriendSystem/Protocols/Structure/FriendInfo.h"

namespace GameCore::FriendSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::SupportHero,
    Protocols::Structure::FriendInfo)

}  // namespace GameCore::FriendSystem
