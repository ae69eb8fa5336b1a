// The composed program fills the hooks one feature leaves for another: the sortie page hears the
// AP refill reply, and the sweep report asks the battle feature's guild-raid reminder rule.
#include <gtest/gtest.h>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Screens/WindowCreators.h"
#include "client/InstallFeatures.h"
#include "engine/Scene/Scene.h"
#include "gamecore/BattleSystem/Protocols/Structure/DropItemData.h"
#include "stages/FastPassReport.h"
#include "stages/FatigueProtocolHandle.h"
#include "team/TeamSelect.h"

namespace Velmo::Testing {
namespace {

TEST(FeatureHooksTest, TheSortiePageHearsTheAPRefillAndTheSweepReportAsksTheRaidRule) {
    InstallFeatures();
    ASSERT_TRUE(TeamSelect::SubscribeAddAPResponse);
    EXPECT_TRUE(FastPassReport::NeedShowGuildCrusadeBattleTip);
    int heard = 0;
    const auto unsubscribe = TeamSelect::SubscribeAddAPResponse([&heard] { ++heard; });
    FatigueProtocolHandle::AddAPResponse.Raise();
    EXPECT_EQ(heard, 1);
    unsubscribe();
    FatigueProtocolHandle::AddAPResponse.Raise();
    EXPECT_EQ(heard, 1);
    WindowCreators::Clear();
    ::Network::ClearProtocolHandles();
    GData::UninstallAll();
    GData::Reset();
}

// The world map stamps a story's first-clear item with the battle feature's stamp; a drop it cannot
// show is dismissed at once, so the map goes on.
TEST(FeatureHooksTest, TheMapsFirstClearStampIsTheBattleFeaturesAndLetsAnEmptyDropThrough) {
    InstallFeatures();
    ASSERT_TRUE(WindowCreators::ShowFirstPassItem);
    Engine::Scene scene;
    Engine::SceneObject& canvas = scene.createObject("MainCanvas");
    auto drop = std::make_shared<GameCore::BattleSystem::Protocols::Structure::DropItemData>();
    int closed = 0;
    WindowCreators::ShowFirstPassItem(canvas, drop, [&closed] { ++closed; });
    EXPECT_EQ(closed, 1);
    WindowCreators::Clear();
    ::Network::ClearProtocolHandles();
    GData::UninstallAll();
    GData::Reset();
}

}  // namespace
}  // namespace Velmo::Testing
