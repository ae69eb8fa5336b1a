// A row of the stage table: one battle of the world map with its monster waves and camera
// settings, costs, rewards, daily win limit and support NPCs. The load check parses the waves and
// files the row under its area in its context's index, which the context's clear step empties.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Settings/SettingInfo.h"
#include "gamecore/Solution.h"
#include "gamecore/StageSystem/StageEnums.h"

namespace GameCore {
class GameSettingContext;
}

namespace GameCore::StageSystem {

// A hero the stage lends to the player's team.
struct SupportNPC {
    uint32_t HeroId = 0;
    int32_t Level = 0;
    int32_t SkillLevel = 0;
    int32_t UpanishadsLevel = 0;
    bool operator==(const SupportNPC&) const = default;
};

class StageSetting : public Velmo::Settings::IIndexableSettingEntry<uint32_t>,
                     public std::enable_shared_from_this<StageSetting> {
public:
    uint32_t Id = 0;
    Velmo::String Chapter;
    StageType Type = StageType::NONE;
    Velmo::String Name;
    uint32_t AreaStage = 0;
    uint32_t BeforeStage = 0;
    uint32_t NextStage = 0;
    Solution PassNoShow = Solution::NO;
    int32_t CostAP = 0;
    int32_t Level = 0;
    uint32_t BackgroundId = 0;
    Solution CycleBackground = Solution::NO;
    float FrontRightX = 0;
    float FrontRightY = 0;
    float FrontLeftX = 0;
    float FrontLeftY = 0;
    Velmo::String BGM;
    Velmo::String BossBGM;
    Velmo::String MonsterInfo;
    uint32_t StartDialog = 0;
    uint32_t EndDialog = 0;
    uint32_t FirstPassItemId = 0;
    uint32_t FirstPassItemAmount = 0;
    uint32_t Money = 0;
    uint32_t HeroExp = 0;
    uint32_t PlayerExp = 0;
    Velmo::String SupportNPCInfo;
    Velmo::String MainWndBG;
    Velmo::String StoryPic;
    uint32_t DrawGroupId = 0;
    uint32_t DrawAddGroupId = 0;
    Velmo::String DrawBanner;
    uint32_t TimesLimit = 0;  // wins per day; 0: no limit
    Solution FastPass = Solution::NO;
    uint32_t FastPassItem1 = 0;
    uint32_t FastPassItemAmount1 = 0;
    uint32_t FastPassItem2 = 0;
    uint32_t FastPassItemAmount2 = 0;
    Solution NotUpdateStage = Solution::NO;

    // Filled by the load check from MonsterInfo: the monster ids of each wave that has monsters,
    // and the camera of every non-empty wave text (so the camera lists may be the longer ones).
    std::vector<std::vector<uint32_t>> Monsters;
    std::vector<float> CameraDistances;
    std::vector<float> CameraLookAtXs;
    std::vector<float> CameraLookAtYs;

    uint32_t Index() const override { return Id; }
    // Files the row under its area, then parses the waves; a monster field that is not an
    // unsigned number throws Velmo::FormatException naming the row. Drops a row with Id 0.
    bool OnLoadFinished() override;

    bool IsPassNoShow() const { return PassNoShow == Solution::YES; }
    bool IsCycleBackground() const { return CycleBackground == Solution::YES; }
    bool CanFastPass() const { return FastPass == Solution::YES; }
    bool IsNotUpdateStage() const { return NotUpdateStage == Solution::YES; }

    // The support column read afresh: entries "hero#level#skill level#ultimate level" separated
    // by "/"; empty entries and entries of fewer than four fields are skipped. A field that is
    // not an unsigned number throws Velmo::FormatException naming the row.
    std::vector<SupportNPC> SupportNPCs() const;
    // The first monster of the first wave; 0 without one.
    uint32_t GetCrusadeBoss() const;

    using AreaIndex = std::unordered_map<uint32_t, std::vector<std::shared_ptr<const StageSetting>>>;
    // Area id -> its stages in load order: the context's, or those in use
    // (GameSettingContext::IndexesInUse).
    static const AreaIndex& StagesOfAreaStage(const GameSettingContext& context);
    static const AreaIndex& StagesOfAreaStage();
    // The stages of an area, or null.
    static const std::vector<std::shared_ptr<const StageSetting>>* GetAreaStages(const GameSettingContext& context,
                                                                                 uint32_t areaStageId);
    static const std::vector<std::shared_ptr<const StageSetting>>* GetAreaStages(uint32_t areaStageId);
    // Empties the index in use.
    static void StaticDataClear();

    VELMO_RECORD(StageSetting, "GameCore.StageSystem.StageSetting", ::Velmo::Serialization::Object, Id, Chapter, Type,
                 Name, AreaStage, BeforeStage, NextStage, PassNoShow, CostAP, Level, BackgroundId, CycleBackground,
                 FrontRightX, FrontRightY, FrontLeftX, FrontLeftY, BGM, BossBGM, MonsterInfo, StartDialog, EndDialog,
                 FirstPassItemId, FirstPassItemAmount, Money, HeroExp, PlayerExp, SupportNPCInfo, MainWndBG, StoryPic,
                 DrawGroupId, DrawAddGroupId, DrawBanner, TimesLimit, FastPass, FastPassItem1, FastPassItemAmount1,
                 FastPassItem2, FastPassItemAmount2, NotUpdateStage)
    VELMO_SETTING(StageSetting, VELMO_FILES("stage.xml"), (Id, "id"), (Chapter, "chapter"), (Type, "type"),
                  (Name, "name"), (AreaStage, "area_stage"), (BeforeStage, "before_stage"), (NextStage, "next_stage"),
                  (PassNoShow, "pass_no_show"), (CostAP, "cost_ap"), (Level, "level"), (BackgroundId, "background"),
                  (CycleBackground, "cycle_background"), (FrontRightX, "front_right_x"), (FrontRightY, "front_right_y"),
                  (FrontLeftX, "front_left_x"), (FrontLeftY, "front_left_y"), (BGM, "bgm"), (BossBGM, "boss_bgm"),
                  (MonsterInfo, "monster"), (StartDialog, "start_dialog"), (EndDialog, "end_dialog"),
                  (FirstPassItemId, "first_pass_item_id"), (FirstPassItemAmount, "first_pass_item_amount"),
                  (Money, "money"), (HeroExp, "hero_exp"), (PlayerExp, "player_exp"), (SupportNPCInfo, "support_npc"),
                  (MainWndBG, "mainwnd_background"), (StoryPic, "story_pic"), (DrawGroupId, "draw_group_id"),
                  (DrawAddGroupId, "draw_add_group_id"), (DrawBanner, "draw_banner"), (TimesLimit, "times_limit"),
                  (FastPass, "fast_pass"), (FastPassItem1, "fast_pass_item1"),
                  (FastPassItemAmount1, "fast_pass_item_amount1"), (FastPassItem2, "fast_pass_item2"),
                  (FastPassItemAmount2, "fast_pass_item_amount2"), (NotUpdateStage, "not_update_stage"))

private:
    void ParseMonsters();
};

}  // namespace GameCore::StageSystem
