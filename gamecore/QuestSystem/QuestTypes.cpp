#include "gamecore/GameCoreModule.h"
#include "gamecore/QuestSystem/Protocols/Structure/QuestData.h"

namespace GameCore::QuestSystem {

void AddSerializableTypes(Velmo::Serialization::TypeModule& module) {
    using namespace Protocols;
    module.Add<Structure::QuestData::Status, Structure::QuestData::DailyActiveStep>();
    module.AddRecords<Structure::QuestData, Structure::GetItem>();
}

}  // namespace GameCore::QuestSystem
