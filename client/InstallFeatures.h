// The program's composition: every feature's stores, message handlers and windows. The headless
// client and the tests of the whole client install the same set.
#pragma once

#include "battle/BattleFeature.h"
#include "cutscene/LocalCutScenes.h"
#include "equipment/EquipmentFeature.h"
#include "gacha/GachaFeature.h"
#include "heroes/HeroesFeature.h"
#include "home/HomeFeature.h"
#include "social/SocialFeature.h"
#include "stages/StagesFeature.h"
#include "story/StoryFeature.h"
#include "team/TeamFeature.h"

inline void InstallFeatures() {
    HomeFeature::Install();
    StagesFeature::Install();
    TeamFeature::Install();
    EquipmentFeature::Install();
    GachaFeature::Install();
    HeroesFeature::Install();
    SocialFeature::Install();
    StoryFeature::Install();
    BattleFeature::Install();
    LocalCutScenes::Register();
}
