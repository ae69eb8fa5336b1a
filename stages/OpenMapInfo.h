// How the world map is opened: the plain map, the stage list of a stage's area, or that stage's
// sortie window, with the degree and area type to show. Defined here in full, so that the screens
// that open the map need nothing else of the map's library.
#pragma once

#include <cstdint>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/StageSetting.h"

struct OpenMapInfo {
    enum class OpenType : uint8_t { OpenMap = 0, OpenStage = 1, OpenSally = 2 };

    OpenType Type = OpenType::OpenMap;
    GameCore::StageSystem::AreaStageDegree Degree = GameCore::StageSystem::AreaStageDegree::NORMAL;
    GameCore::StageSystem::AreaStageType AreaStageType = GameCore::StageSystem::AreaStageType::MAIN;
    uint32_t StageId = 0;
    const GameCore::StageSystem::AreaStageSetting* AreaStageXml = nullptr;
    const GameCore::StageSystem::StageSetting* StageXml = nullptr;

    // The plain map at the saved degree, on the main type.
    OpenMapInfo() { Initialize(); }
    // The map at the stage's area: its type, and its degree (NORMAL for an event area). Missing
    // rows leave the plain map's values.
    OpenMapInfo(OpenType type, uint32_t stageId) : Type(type), StageId(stageId) {
        using GameCore::StageSystem::AreaStageDegree;
        Initialize();
        const auto& stages = GData::Settings().Stage;
        StageXml = stages ? stages->Find(stageId) : nullptr;
        if (!StageXml) return;
        const auto& areas = GData::Settings().AreaStage;
        AreaStageXml = areas ? areas->Find(StageXml->AreaStage) : nullptr;
        if (!AreaStageXml) return;
        AreaStageType = AreaStageXml->Type;
        Degree = AreaStageXml->Type == GameCore::StageSystem::AreaStageType::EVENT ? AreaStageDegree::NORMAL
                                                                                   : AreaStageXml->Degree;
    }

    uint32_t AreaStageId() const { return AreaStageXml ? AreaStageXml->Id : 0; }
    GameCore::StageSystem::StageType StageType() const {
        return StageXml ? StageXml->Type : GameCore::StageSystem::StageType::NONE;
    }

private:
    void Initialize() {
        AreaStageType = GameCore::StageSystem::AreaStageType::MAIN;
        // Without a preference store (a tool, a test of another screen) the saved degree reads as its default.
        const int32_t saved = PlatformServices::Current().Preferences ? PlayerPrefsManager::MapDegree()
                                                                      : PlayerPrefsManager::MapDegreeNormal;
        Degree = static_cast<GameCore::StageSystem::AreaStageDegree>(saved);
    }
};
