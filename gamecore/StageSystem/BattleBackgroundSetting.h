// Which layers a battle background has.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/Solution.h"

namespace GameCore::StageSystem {

// One row of battle_background.xml: an id and a switch for each layer. Every switch starts as
// Solution::NO, so a layer that loading does not set stays off.
class BattleBackgroundSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    Solution Back01 = Solution::NO;
    Solution Back02 = Solution::NO;
    Solution Mid = Solution::NO;
    Solution FrontLeft = Solution::NO;
    Solution FrontRight = Solution::NO;
    Solution Floor = Solution::NO;

    uint32_t Index() const override { return Id; }
    // The default 0 doubles as the sign that no id was read, so such a row is refused here.
    bool OnLoadFinished() override { return Id != 0; }

    // These tests compare with YES, so any other value of the field counts as an absent layer.
    bool HaveBack01() const { return Back01 == Solution::YES; }
    bool HaveBack02() const { return Back02 == Solution::YES; }
    bool HaveMid() const { return Mid == Solution::YES; }
    bool HaveFrontLeft() const { return FrontLeft == Solution::YES; }
    bool HaveFrontRight() const { return FrontRight == Solution::YES; }
    bool HaveFloor() const { return Floor == Solution::YES; }

    // The record and the XML mapping list the members separately; a new layer has to be added to
    // both.
    VELMO_RECORD(BattleBackgroundSetting, "GameCore.StageSystem.BattleBackgroundSetting",
                 ::Velmo::Serialization::Object, Id, Back01, Back02, Mid, FrontLeft, FrontRight, Floor)
    VELMO_SETTING(BattleBackgroundSetting, VELMO_FILES("battle_background.xml"), (Id, "id"), (Back01, "back01"),
                  (Back02, "back02"), (Mid, "mid"), (FrontLeft, "front_left"), (FrontRight, "front_right"),
                  (Floor, "floor"))
};

}  // namespace GameCore::StageSystem
