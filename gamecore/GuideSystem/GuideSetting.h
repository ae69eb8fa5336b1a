// A row of the tutorial table: one step, with its message, arrow and highlight frame.
#pragma once

#include <cstdint>

#include "core/Settings/SettingInfo.h"
#include "gamecore/GuideSystem/GuideEnumerations.h"
#include "gamecore/Solution.h"

namespace GameCore::GuideSystem {

class GuideSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t> {
public:
    uint32_t Id = 0;
    GuideSystem::GuideType GuideType = GuideSystem::GuideType::Main;
    uint32_t GroupId = 0;
    // The overlay operation a tap on the step invokes; empty: go to the next step.
    Velmo::String CallFunction;
    Velmo::String Text;
    float TextPosX = 0;
    float TextPosY = 0;
    GuideSystem::ArrowType ArrowType = GuideSystem::ArrowType::NoArrow;
    float ArrowPosX = 0;
    float ArrowPosY = 0;
    float SltPosX = 0;
    float SltPosY = 0;
    float SltWeight = 0;
    float SltHight = 0;
    Solution SltClick = Solution::NO;
    Solution SltMask = Solution::NO;
    uint32_t DialogId = 0;  // story scene played at this step, 0 none

    bool IsSltClick() const { return SltClick == Solution::YES; }
    bool IsSltMask() const { return SltMask == Solution::YES; }

    uint32_t Index() const override { return Id; }
    bool OnLoadFinished() override { return Id != 0; }

    VELMO_RECORD(GuideSetting, "GameCore.GuideSystem.GuideSetting", ::Velmo::Serialization::Object, Id, GuideType,
                 GroupId, CallFunction, Text, TextPosX, TextPosY, ArrowType, ArrowPosX, ArrowPosY, SltPosX, SltPosY,
                 SltWeight, SltHight, SltClick, SltMask, DialogId)
    VELMO_SETTING(GuideSetting, VELMO_FILES("guide.xml"), (Id, "id"), (GuideType, "guide_type"), (GroupId, "group_id"),
                  (CallFunction, "call_function"), (Text, "text"), (TextPosX, "text_pos_x"), (TextPosY, "text_pos_y"),
                  (ArrowType, "arrow_type"), (ArrowPosX, "arrow_pos_x"), (ArrowPosY, "arrow_pos_y"),
                  (SltPosX, "slt_pos_x"), (SltPosY, "slt_pos_y"), (SltWeight, "slt_w"), (SltHight, "slt_h"),
                  (SltClick, "slt_click"), (SltMask, "slt_mask"), (DialogId, "dialog_id"))
};

}  // namespace GameCore::GuideSystem
