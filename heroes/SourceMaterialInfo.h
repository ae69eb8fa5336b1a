// The arguments of the where-to-get-material window, and what it needs to return to the panel
// that opened it.
#pragma once

#include <cstdint>

#include "core/System/Guid.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"

struct SourceMaterialInfo {
    enum class SourceType : int32_t { NONE = 0, STRENGTHEN_BADGE = 1, HERO_SKILL = 2, HERO_RANKUP = 3 };
    SourceType SourceOpenType = SourceType::NONE;
    Velmo::Guid HeroUID;
    const GameCore::ItemSystem::ItemSourceSetting* ItemXml = nullptr;
    uint32_t SkillXID = 0;
    bool IsStyleA = true;
    uint32_t StageId = 0;
};
