#include "stages/StageManager.h"

#include "app/Assets/LoadTextureManager.h"
#include "app/GData.h"
#include "core/Text/Format.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/StageSetting.h"

using GameCore::GameSettingContextExtensions;
using GameCore::ParameterDefine;
using GameCore::StageSystem::AreaStageType;
using GameCore::StageSystem::StageType;

void StageManager::LoadStage(std::span<const GameCore::StageSystem::StageBase::StagePtr> stages) {
    CharacterStageManagerBase::LoadStage(stages);
    const auto* drawSetting = GetStageDrawSetting();
    const std::string banner = drawSetting
                                   ? Velmo::StrOrEmpty(drawSetting->DrawBanner)
                                   : GameSettingContextExtensions::GetParameter<std::string>(Settings, ParameterDefine::Main_Story_Draw_Banner);
    if (LoadTextureManager* pictures = GData::LoadTexture())
        pictures->PreLoadImage(std::string(LoadTextureManager::DRAW_CARD_PATH) + banner + ".png");
    IsLoad = true;
}

bool StageManager::SystemIsOpen(ParameterDefine define) const {
    const uint32_t stageId = GameSettingContextExtensions::GetParameter<uint32_t>(Settings, define);
    return stageId == 0 || StageIsPass(stageId);
}

std::string StageManager::GetMainWndBackground() const {
    const GameCore::StageSystem::StageSetting* best = nullptr;
    if (Settings.Stage && Settings.AreaStage) {
        for (const auto& stage : Datas()) {
            if (!stage || stage->WinTimes == 0) continue;
            const auto* row = Settings.Stage->Find(stage->StageId);
            if (!row || (row->Type != StageType::MAIN && row->Type != StageType::MAIN_STORY)) continue;
            if (Velmo::StrOrEmpty(row->MainWndBG).empty()) continue;
            const auto* area = Settings.AreaStage->Find(row->AreaStage);
            if (!area || area->Type != AreaStageType::MAIN) continue;
            if (!best || row->Id > best->Id) best = row;
        }
    }
    const std::string picture = best ? *best->MainWndBG : std::string(DefaultMainWndBackground);
    return GData::AssetBundlePath + Velmo::Text::Format("DialogBackground/{0}.png", picture);
}
