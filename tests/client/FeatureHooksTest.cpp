// The composed program fills the hooks one feature leaves for another: the sortie page hears the
// AP refill reply, the sweep report asks the battle feature's guild-raid reminder rule, and a
// treasure's crystal or badge row opens the equipment feature's popup.
#include <gtest/gtest.h>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Screens/WindowCreators.h"
#include "client/InstallFeatures.h"
#include "engine/Scene/Scene.h"
#include "gamecore/BattleSystem/Protocols/Structure/DropItemData.h"
#include "engine/UI/Canvas.h"
#include "stages/FastPassReport.h"
#include "stages/FatigueProtocolHandle.h"
#include "team/TeamSelect.h"
#include "equipment/BadgeInfoWnd.h"
#include "equipment/style/CrystalInfoWnd.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/SpecialItemSetting.h"
#include "tests/app/GameDataRows.h"
#include "tests/client/ScreenHubFixture.h"
#include "ui/Items/ItemInfoPopup.h"
#include "ui/Items/ItemInfoWnd.h"
#include "ui/Items/TreasureInfoWnd.h"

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

class TreasureRowsTest : public ScreenHubFixture {
protected:
    using ItemSetting = GameCore::ItemSystem::ItemSetting;
    using ItemType = GameCore::ItemSystem::ItemType;

    static void Item(uint32_t id, ItemType type, GameCore::ItemSystem::ItemFeature feature = {}, int32_t parameter1 = 0) {
        auto row = std::make_shared<ItemSetting>();
        row->Id = id;
        row->Name = "N" + std::to_string(id);
        row->ItemType = type;
        row->ItemFeature = feature;
        row->Parameter1 = parameter1;
        // Each row's icon, in the folder of the atlas its cells draw it from.
        row->FolderName = type == ItemType::Crystal ? "Crystal" : type == ItemType::Badge ? "Badge" : "Item";
        row->Icon = "i" + std::to_string(id);
        AddRow(GData::Settings().Item, row);
    }
};

// The box holds a crystal, a badge and a plain item; a long press on each row opens that row's
// own popup on the alert canvas.
TEST_F(TreasureRowsTest, ATreasuresCrystalAndBadgeRowsOpenTheirOwnPopups) {
    using GameCore::ItemSystem::ItemFeature;
    Item(70, ItemType::Crystal);
    Item(60, ItemType::Badge);
    Item(500, ItemType::Consumables);
    Item(600, ItemType::Special, ItemFeature::RepeatTeasure, 9);
    auto crystal = std::make_shared<GameCore::ItemSystem::CrystalSetting>();
    crystal->Id = 70;
    crystal->Name = "Ruby";
    AddRow(GData::Settings().Crystal, crystal);
    auto badge = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
    badge->Id = 60;
    AddRow(GData::Settings().Badge, badge);
    auto contents = std::make_shared<GameCore::ItemSystem::SpecialItemSetting>();
    contents->Id = 9;
    contents->ItemXids = Velmo::Array<uint32_t>(std::vector<uint32_t>{70, 60, 500});
    contents->ItemProbs = Velmo::Array<int32_t>(std::vector<int32_t>{10, 10, 10});
    AddRow(GData::Settings().SpecialItem, contents);

    ItemInfoPopup::Open(GData::Settings().Item->Find(600));
    auto* box = GData::AlertCanvas->getComponentInChildren<TreasureInfoWnd>();
    ASSERT_TRUE(box);
    const struct {
        uint32_t id;
        std::function<bool()> opened;
    } rows[] = {
        {70,
         [] {
             auto* popup = GData::AlertCanvas->getComponentInChildren<CrystalInfoWnd>();
             return popup && popup->m_Crystal && popup->m_Crystal->ItemId == 70 && popup->CrystalName &&
                    popup->CrystalName->text() == "Ruby";
         }},
        {60,
         [] {
             auto* popup = GData::AlertCanvas->getComponentInChildren<BadgeInfoWnd>();
             return popup && popup->m_Badge && popup->m_Badge->ItemId == 60;
         }},
        {500, [] { return GData::AlertCanvas->getComponentInChildren<ItemInfoWnd>() != nullptr; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        TreasureObj* cell = nullptr;
        for (const auto& visible : box->Scroller->visibleCells())
            if (auto* r = visible.cell->getComponent<TreasureObj>(); r && r->ItemXml && r->ItemXml->Id == row.id)
                cell = r;
        ASSERT_TRUE(cell);
        Engine::Pointer::down(cell->sceneObject());
        m_Clock.advance(0.6f);
        Engine::Pointer::up(cell->sceneObject());
        EXPECT_TRUE(row.opened());
    }
    EXPECT_EQ(GData::AlertCanvas->getComponentsInChildren<ItemInfoWnd>().size(), 1u);
}

}  // namespace
}  // namespace Velmo::Testing
