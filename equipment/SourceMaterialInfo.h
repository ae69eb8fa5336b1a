// What the where-to-get-material window is opened with: the material, the screen that asks and
// the hero (and skill) it asks for, kept so that a battle entered from it can lead back.
#pragma once

#include <cstdint>

#include "core/System/Guid.h"
#include "gamecore/ItemSystem/ItemSetting.h"

struct SourceMaterialInfo {
    enum class SourceType : int32_t { NONE = 0, STRENGTHEN_BADGE = 1, HERO_SKILL = 2, HERO_RANKUP = 3 };

    SourceType SourceOpenType = SourceType::NONE;
    Velmo::Guid HeroUID;
    Velmo::Guid BadgeUID;
    const GameCore::ItemSystem::ItemSetting* ItemXml = nullptr;
    uint32_t SkillXID = 0;
    bool IsStyleA = false;
    uint32_t StageId = 0;
};
