// The one definition of every Jiugongge record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/JiugonggeSystem/Protocols/Structure/JiugonggeQuest.h"

namespace GameCore::JiugonggeSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::JiugonggeQuest)

}  // namespace GameCore::JiugonggeSystem
