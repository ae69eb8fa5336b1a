// Questions about one stage or area-stage row: daily clears left, what it drops, which enemy
// elements it holds, whether it is a main stage, and where its marker sits on the map.
#pragma once

#include <cstdint>
#include <vector>

#include "core/System/DateTime.h"
#include "engine/Math/Vector3.h"
#include "gamecore/HeroSystem/Element.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/Protocols/Structure/StageData.h"
#include "gamecore/StageSystem/StageSetting.h"

struct StageExtensions {
    using StageSetting = GameCore::StageSystem::StageSetting;
    using StageData = GameCore::StageSystem::Protocols::Structure::StageData;

    // A stage never played has its clears; else it has them until the daily limit is reached.
    static bool HaveTimes(const StageSetting& xml, const StageData* stage);
    static bool HaveTimes(const StageSetting& xml, const StageData* stage, Velmo::DateTime now);
    // The account's record of the stage decides.
    static bool HaveTimes(const StageSetting& xml);
    // 0 for an unlimited stage; the full limit once the record's refresh time has come.
    static uint32_t GetRemainingTimes(const StageSetting& xml, const StageData* data);
    static uint32_t GetRemainingTimes(const StageSetting& xml, const StageData* data, Velmo::DateTime now);
    // Distinct non-zero drops, wave by wave and monster by monster, first occurrence kept.
    static std::vector<uint32_t> GetDropItem(const StageSetting& setting);
    // Distinct elements of the stage's monsters, walked the same way.
    static std::vector<GameCore::HeroSystem::Element> GetMonsterElement(const StageSetting& setting);
    static bool IsMainStage(const StageSetting& setting);
    static Velmo::Engine::Vector3 GetPosition(const GameCore::StageSystem::AreaStageSetting& setting);
};
