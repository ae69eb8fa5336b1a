/*
 * Joins the account's won stage records to their rows in the stage table to find the one that
 * decides the draw pool.
 */
#include "gamecore/StageSystem/StageBase/CharacterStageManagerBase.h"

#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/StageSetting.h"

namespace GameCore::StageSystem::StageBase {

const StageSetting* CharacterStageManagerBase::GetStageDrawSetting() const {
    const StageSetting* best = nullptr;
    if (!Settings.Stage) return best;
    for (const StagePtr& stage : Stages.Values()) {
        if (stage->WinTimes == 0) continue;
        const StageSetting* row = Settings.Stage->Find(stage->StageId);
        if (!row || row->DrawGroupId == 0) continue;
        // The strict comparison keeps the earlier row on a tie: groups 3, 5, 5 give the first 5.
        if (!best || row->DrawGroupId > best->DrawGroupId) best = row;
    }
    return best;
}

}  // namespace GameCore::StageSystem::StageBase
