// The cloud curtain as its builder makes it: clouds that draw, a mask over the whole screen that
// takes its touches until the opening clip hides it, and a wind named by a path nothing registers
// reported to the asset audit rather than played as a stand-in.
#include "app/Screens/CloudAni.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Image.h"
#include "tests/engine/LiveTree.h"

namespace Velmo::Testing {
namespace {

class CloudAniTest : public testing::Test {
protected:
    CloudAniTest() {
        GData::Reset();
        m_Cloud = &CloudAni::Build(m_Scene.createObject("DayCloud"), m_Look);
    }
    // The gaps earlier tests recorded stay recorded; this test answers for its own.
    ~CloudAniTest() override {
        GData::Reset();
        Engine::AssetAudit::Clear();
        for (const std::string& gap : m_GapsBefore) Engine::AssetAudit::Report(gap);
    }

    const std::vector<std::string> m_GapsBefore = Engine::AssetAudit::Reports();
    // Two banks over a clear mask, as the map's curtain has them.
    const CloudAni::Look m_Look{.clouds = {{"Clouds/Left", "cloud_left_day"}, {"Clouds/Right", "cloud_right_day"}},
                                .maskColor = Engine::Color(0.0f, 0.0f, 0.0f, 0.0f)};
    Engine::Scene m_Scene;
    CloudAni* m_Cloud = nullptr;
};

TEST_F(CloudAniTest, TheCurtainDrawsItsCloudsAndItsMaskCoversTheScreen) {
    ASSERT_TRUE(m_Cloud->Animator);
    ASSERT_TRUE(m_Cloud->Mask);
    EXPECT_EQ(m_Cloud->sceneObject().transform().rectMode(), Engine::Transform::RectMode::Fill)
        << "a copy covers what it is copied under";
    const auto& mask = At<Engine::Image>(*m_Cloud, "Mask");
    ASSERT_NE(mask.sprite, nullptr);
    EXPECT_EQ(mask.sprite->name(), "common_mask");
    EXPECT_EQ(mask.color.a, 0.0f) << "the look's clear mask";
    EXPECT_TRUE(mask.raycastTarget) << "the screen behind the closed curtain takes no touch";
    EXPECT_EQ(ObjectAt(*m_Cloud, "Mask").transform().rectMode(), Engine::Transform::RectMode::Fill);
    for (const auto& [part, sprite] : m_Look.clouds) {
        const auto& cloud = At<Engine::Image>(*m_Cloud, part);
        ASSERT_NE(cloud.sprite, nullptr) << part;
        EXPECT_EQ(cloud.sprite->name(), sprite);
        EXPECT_FALSE(cloud.raycastTarget) << part << " leaves the touch to the mask";
    }
    m_Cloud->CloseMask();
    EXPECT_FALSE(m_Cloud->Mask->activeSelf());
}

// Home's curtain is one picture on the curtain itself.
TEST_F(CloudAniTest, ACloudOnTheCurtainItselfDrawsThere) {
    CloudAni& cloud = CloudAni::Build(m_Scene.createObject("NightCloud"), {.clouds = {{"", "main_cloud_night"}}});
    const auto* picture = cloud.sceneObject().getComponent<Engine::Image>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite->name(), "main_cloud_night");
    EXPECT_FALSE(picture->raycastTarget);
}

TEST_F(CloudAniTest, AWindNothingRegistersIsReportedAndNotPlayed) {
    Engine::AnimationEvent gust = Engine::AnimationEvent::Key(0.1f, "PlaySound", "Sound/CloudWnid");
    m_Cloud->onAnimationEvent(gust);
    EXPECT_FALSE(m_Cloud->PlayWind);
    const auto reports = Engine::AssetAudit::Reports();
    ASSERT_EQ(reports.size(), m_GapsBefore.size() + 1);
    EXPECT_NE(reports.back().find("clip nothing registers: 'Sound/CloudWnid'"), std::string::npos) << reports.back();

    // The registered wind is no gap.
    gust.stringParameter = CloudAni::WindClip;
    m_Cloud->onAnimationEvent(gust);
    EXPECT_EQ(Engine::AssetAudit::Reports(), reports);
}

}  // namespace
}  // namespace Velmo::Testing
