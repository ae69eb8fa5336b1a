// One hero of a draw pool group, with its weight, display order and whether it is featured or can
// be taken with guarantee points.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/Solution.h"

namespace GameCore::HeroSystem {

class DrawCardSetting : public Velmo::Settings::IGroupingSettingEntry<uint32_t> {
public:
    uint32_t HeroId = 0;
    uint32_t GroupId = 0;
    int32_t Probability = 0;
    int32_t Order = 99999;
    Solution MainPush = Solution::NO;
    Solution Exchange = Solution::NO;

    uint32_t GroupKey() const override { return GroupId; }
    bool OnLoadFinished() override { return GroupId != 0; }

    bool IsMainPush() const { return MainPush == Solution::YES; }
    bool CanExchange() const { return Exchange == Solution::YES; }

    VELMO_RECORD(DrawCardSetting, "GameCore.HeroSystem.DrawCardSetting", ::Velmo::Serialization::Object, HeroId,
                 GroupId, Probability, Order, MainPush, Exchange)
    VELMO_SETTING(DrawCardSetting, VELMO_FILES("draw_card.xml"), (HeroId, "hero_xid"), (GroupId, "group"),
                  (Probability, "probability"), (Order, "order"), (MainPush, "main"), (Exchange, "guaranteed_exchange"))
};

}  // namespace GameCore::HeroSystem
