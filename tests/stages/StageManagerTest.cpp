// The stage store's answers for the shell: which picture the home screen shows for the account's
// progress, whether a feature is unlocked, and the draw banner it preloads with the records.
#include "stages/StageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/Assets/LoadTextureManager.h"
#include "app/GameMainObject.h"
#include "app/Platform/PlatformServices.h"
#include "engine/Scene/Scene.h"
#include "gamecore/StageSystem/AreaStageSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "platform/Http/ScriptedHttpClient.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using GameCore::ParameterDefine;
using GameCore::StageSystem::AreaStageSetting;
using GameCore::StageSystem::AreaStageType;
using GameCore::StageSystem::StageSetting;
using GameCore::StageSystem::StageType;

class StageManagerTest : public testing::Test {
protected:
    StageManagerTest() {
        GData::Install<StageManager>();
        GData::Reset();
    }
    ~StageManagerTest() override {
        PlatformServices::Install({});
        GData::Reset();
    }

    static void Area(uint32_t id, AreaStageType type) {
        auto row = std::make_shared<AreaStageSetting>();
        row->Id = id;
        row->Type = type;
        AddRow(GData::Settings().AreaStage, row);
    }
    static void Stage(uint32_t id, StageType type, uint32_t area, std::string background, uint32_t drawGroup = 0,
                      std::string banner = "") {
        auto row = std::make_shared<StageSetting>();
        row->Id = id;
        row->Type = type;
        row->AreaStage = area;
        row->MainWndBG = std::move(background);
        row->DrawGroupId = drawGroup;
        row->DrawBanner = std::move(banner);
        AddRow(GData::Settings().Stage, row);
    }
};

TEST_F(StageManagerTest, HomeBackgroundIsTheHighestClearedMainStageOfAMainAreaThatNamesOne) {
    Area(1, AreaStageType::MAIN);
    Area(2, AreaStageType::EVENT);
    Stage(10, StageType::MAIN, 1, "A");
    Stage(20, StageType::MAIN_STORY, 1, "B");
    Stage(30, StageType::MAIN, 1, "");       // names no picture
    Stage(40, StageType::EVENT, 1, "D");     // not a main stage
    Stage(50, StageType::MAIN, 2, "E");      // in an event area
    Stage(60, StageType::MAIN, 9, "F");      // its area has no row
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> wins;
        const char* picture;
    };
    const Case cases[] = {
        {"no records", {}, "100701"},
        {"one cleared", {{10, 1}}, "A"},
        {"highest id wins", {{20, 2}, {10, 1}}, "B"},
        {"played but not cleared", {{10, 1}, {20, 0}}, "A"},
        {"every other kind skipped", {{10, 1}, {30, 1}, {40, 1}, {50, 1}, {60, 1}}, "A"},
        {"record without a row", {{99, 1}}, "100701"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageManager stages(GData::Settings());
        stages.UpdateStage(StageRecords(c.wins));
        EXPECT_EQ(stages.GetMainWndBackground(), std::string("Assets/Bundles/DialogBackground/") + c.picture + ".png");
    }
}

TEST_F(StageManagerTest, AFeatureIsOpenWhenItsParameterIsZeroOrItsStageIsCleared) {
    SetParameters({{ParameterDefine::Open_Badge_Strengthen_Stage_Id, 10}, {ParameterDefine::Open_Explore_Stage_Id, 0},
                   {ParameterDefine::Open_Guild_Stage_Id, -1}});
    const std::tuple<ParameterDefine, uint32_t, bool> cases[] = {
        {ParameterDefine::Open_Badge_Strengthen_Stage_Id, 0, false},
        {ParameterDefine::Open_Badge_Strengthen_Stage_Id, 1, true},
        {ParameterDefine::Open_Explore_Stage_Id, 0, true},
        // A missing row reads as 0.
        {ParameterDefine::Open_President_Stage_Id, 0, true},
    };
    for (const auto& [define, wins, open] : cases) {
        SCOPED_TRACE(static_cast<int>(define));
        StageManager stages(GData::Settings());
        stages.UpdateStage(StageRecords({{10, wins}}).front());
        EXPECT_EQ(stages.SystemIsOpen(define), open);
    }
    // A stage id that cannot be one is a data error, not an open feature.
    EXPECT_THROW(GData::Get<StageManager>().SystemIsOpen(ParameterDefine::Open_Guild_Stage_Id), OverflowException);
}

TEST_F(StageManagerTest, TheLoadPreloadsTheDrawBannerOfTheHighestClearedPoolOrTheMainStoryOne) {
    auto http = std::make_shared<Platform::ScriptedHttpClient>();
    PlatformServices::Install({nullptr, nullptr, http, nullptr});
    Engine::Scene scene;
    Engine::SceneObject& root = scene.createObject("GameMain");
    auto& main = root.addComponent<GameMainObject>();
    auto& pictures = root.addComponent<LoadTextureManager>();
    pictures.m_TextureSource = LoadTextureManager::TextureSource::Url;
    pictures.m_Url = "http://pictures/";
    main.LoadTexture = &pictures;
    SetParameters({{ParameterDefine::Main_Story_Draw_Banner, 7}});
    Stage(10, StageType::MAIN, 1, "", 2, "Pool2");
    Stage(20, StageType::MAIN, 1, "", 5, "Pool5");
    Stage(30, StageType::MAIN, 1, "", 9, "Pool9");
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, uint32_t>> wins;
        const char* url;
    };
    const Case cases[] = {
        {"nothing cleared", {}, "http://pictures/DrawCard/7.png"},
        {"the highest cleared pool", {{10, 1}, {20, 1}, {30, 0}}, "http://pictures/DrawCard/Pool5.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = http->Sent().size();
        StageManager stages(GData::Settings());
        stages.LoadStage(StageRecords(c.wins));
        EXPECT_TRUE(stages.IsLoad);
        ASSERT_EQ(http->Sent().size(), before + 1);
        const std::string& url = http->Sent().back().Url;
        EXPECT_EQ(url.substr(0, url.find('?')), c.url);
    }
}

TEST_F(StageManagerTest, TheLoadWithoutAPictureLoaderStillLoads) {
    GData::Get<StageManager>().LoadStage(StageRecords({{10, 1}}));
    EXPECT_TRUE(GData::Get<StageManager>().IsLoad);
    EXPECT_TRUE(GData::Get<StageManager>().StageIsPass(10));
}

}  // namespace
}  // namespace Velmo::Testing
