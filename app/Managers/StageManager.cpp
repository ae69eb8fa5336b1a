/*
 * The loaded flag follows the base load, never precedes it.
 */
#include "app/Managers/StageManager.h"

void StageManager::LoadStage(std::span<const GameCore::StageSystem::StageBase::StagePtr> stages) {
    CharacterStageManagerBase::LoadStage(stages);
    IsLoad = true;
}
