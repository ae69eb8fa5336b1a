// The one definition of every quest record's type description; a record missing here fails
// to link (undefined StaticType / GetType).
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

namespace GameCore::QuestSystem {

VELMO_DEFINE_RECORDS(
    Protocols::Structure::QuestData,
    Protocols::Structure::GetItem)

}  // namespace GameCore::QuestSystem
