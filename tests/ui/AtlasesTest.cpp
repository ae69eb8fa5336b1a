// The atlases drawn from the game data: their names are collected once per load of the tables,
// not per sprite asked for; a name the loaded tables lack is reported, and asking before there are
// tables to tell is no gap.
#include "ui/Atlases/Atlases.h"

#include <gtest/gtest.h>

#include "engine/Assets/AssetAudit.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

class AtlasesTest : public KitTest {
protected:
    // The gaps earlier tests recorded stay recorded; this test answers for its own.
    ~AtlasesTest() override {
        Engine::AssetAudit::Clear();
        for (const std::string& gap : m_GapsBefore) Engine::AssetAudit::Report(gap);
    }

    // An atlas of the names `m_Names` holds, counting how often it collects them.
    Atlases::AtlasPtr Counting() {
        return Atlases::FromTables("HeroIconAtlas",
                                   [this](const GameCore::GameSettingContext&, std::vector<std::string>& names) {
                                       ++m_Collects;
                                       names.insert(names.end(), m_Names.begin(), m_Names.end());
                                   });
    }

    GameCore::GameSettingContext m_Settings{GameCore::GameSettingContext::ClientOptions()};
    std::vector<std::string> m_Names{"10001", "10002"};
    int m_Collects = 0;
    const std::vector<std::string> m_GapsBefore = Engine::AssetAudit::Reports();
};

TEST_F(AtlasesTest, NamesAreCollectedOncePerLoadOfTheTables) {
    m_Host.TextTable = &m_Settings;
    const auto atlas = Counting();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(atlas->getSprite("10001"), nullptr);
        EXPECT_NE(atlas->getSprite("10002"), nullptr);
    }
    EXPECT_EQ(m_Collects, 1);
    EXPECT_EQ(atlas->getSprite("10001"), atlas->getSprite("10001")) << "one sprite per name";

    // The tables load again with another row: the new name is held without a report.
    m_Names.push_back("10003");
    Atlases::TablesLoaded();
    EXPECT_NE(atlas->getSprite("10003"), nullptr);
    EXPECT_EQ(m_Collects, 2);
    EXPECT_EQ(Engine::AssetAudit::Reports(), m_GapsBefore);
}

TEST_F(AtlasesTest, ANameTheLoadedTablesLackIsReportedButNotBeforeTheyLoad) {
    const auto atlas = Counting();
    // No tables yet, then tables that give no name at all: nothing tells the name is missing.
    EXPECT_NE(atlas->getSprite("10009"), nullptr);
    m_Host.TextTable = &m_Settings;
    const std::vector<std::string> loaded = m_Names;
    m_Names.clear();
    EXPECT_NE(atlas->getSprite("10008"), nullptr);
    EXPECT_EQ(Engine::AssetAudit::Reports(), m_GapsBefore);

    m_Names = loaded;
    Atlases::TablesLoaded();
    EXPECT_EQ(atlas->getSprite("10007"), nullptr);
    EXPECT_EQ(Engine::AssetAudit::Reports(), std::vector<std::string>{"atlas 'HeroIconAtlas' has no sprite '10007'"});
    Engine::AssetAudit::Clear();
}

// Every atlas kind gives its placeholders the size of its art cells, so a picture sized to one
// keeps an area: the common cell unless the atlas gives its own where it is made.
TEST_F(AtlasesTest, PlaceholdersHaveTheSizeOfTheirAtlasCells) {
    m_Host.TextTable = &m_Settings;
    const Engine::Vector2 wide{240.0f, 90.0f};
    const auto looked = Counting();
    const auto lookedWide = Counting();
    lookedWide->setPlaceholderSize(wide);
    const struct {
        const char* kind;
        Atlases::AtlasPtr atlas;
        const char* sprite;
        Engine::Vector2 size;
    } cases[] = {
        {"named", Atlases::Named("RankAtlas", {"Rank_1"}), "Rank_1", Engine::Sprite::PlaceholderSize},
        {"named, own cell", Atlases::Named("BtnAtlas", {"btn_again"}, wide), "btn_again", wide},
        {"from the tables", looked, "10001", Engine::Sprite::PlaceholderSize},
        {"from the tables, own cell", lookedWide, "10002", wide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto sprite = c.atlas->getSprite(c.sprite);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->nativeSize(), c.size);
    }
    EXPECT_GT(Engine::Sprite::PlaceholderSize.x * Engine::Sprite::PlaceholderSize.y, 0.0f);
}

template <class Table, class Row>
void Add(Table& table, std::shared_ptr<Row> row) {
    if (!table) table = std::make_shared<typename Table::element_type>();
    std::vector<std::shared_ptr<Row>> rows;
    rows.push_back(std::move(row));
    table->AddRange(rows);
}

// Each table-backed atlas holds the names of its own column: a hero's sub group is not its base
// group, a monster picture is no hero picture, an item that gives no hero is no hero item.
TEST_F(AtlasesTest, EachTableBackedAtlasHoldsItsOwnColumn) {
    auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
    hero->Id = 1;
    hero->SubGroupID = 101;
    hero->BaseGroupID = 100;
    Add(m_Settings.Hero, hero);
    auto monster = std::make_shared<GameCore::HeroSystem::MonsterSetting>();
    monster->Id = 2;
    monster->SubGroupId = 201;
    Add(m_Settings.Monster, monster);
    auto buff = std::make_shared<GameCore::BattleSystem::BuffSetting>();
    buff->Id = 3;
    buff->Icon = "buff_poison";
    Add(m_Settings.Buff, buff);
    auto stage = std::make_shared<GameCore::StageSystem::StageSetting>();
    stage->Id = 4;
    stage->BackgroundId = 7;
    Add(m_Settings.Stage, stage);
    auto heroItem = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    heroItem->Id = 5;
    heroItem->Icon = "item_hero";
    heroItem->ItemFeature = GameCore::ItemSystem::ItemFeature::GetHero;
    Add(m_Settings.Item, heroItem);
    auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
    item->Id = 6;
    item->Icon = "item_plain";
    Add(m_Settings.Item, item);
    m_Host.TextTable = &m_Settings;
    Atlases::TablesLoaded();

    struct Case {
        Atlases::AtlasPtr Atlas;
        std::vector<std::string> Held, Lacked;
    };
    const Case cases[] = {
        {Atlases::HeroIcons("HeroIconAtlas"), {"101"}, {"100", "201"}},
        {Atlases::MonsterIcons("MonsterIconAtlas"), {"201"}, {"101"}},
        {Atlases::UnitIcons("UnitIconAtlas"), {"101", "201"}, {"100"}},
        {Atlases::HeroPictures("HeroAtlas"), {"100", "101"}, {"1", "201"}},
        {Atlases::BuffIcons("BuffIconAtlas"), {"buff_poison"}, {"item_plain"}},
        {Atlases::StageBackgrounds("StageBgAtlas"), {"7"}, {"4"}},
        {Atlases::HeroItemIcons("HeroItemAtlas"), {"item_hero"}, {"item_plain"}},
        {Atlases::AnyItemIcons("ItemAtlas"), {"item_hero", "item_plain"}, {"buff_poison"}},
    };
    std::vector<std::string> expected = m_GapsBefore;
    for (const Case& c : cases) {
        for (const std::string& name : c.Held)
            EXPECT_NE(c.Atlas->getSprite(name), nullptr) << c.Atlas->name() << " " << name;
        for (const std::string& name : c.Lacked) {
            EXPECT_EQ(c.Atlas->getSprite(name), nullptr) << c.Atlas->name() << " " << name;
            expected.push_back("atlas '" + c.Atlas->name() + "' has no sprite '" + name + "'");
        }
    }
    EXPECT_EQ(Engine::AssetAudit::Reports(), expected);
    Engine::AssetAudit::Clear();
}

void NoNames(const GameCore::GameSettingContext&, std::vector<std::string>&) {}

// One asset's cells ask for their atlases one by one; an atlas of the same name and contents is
// one object, so a report by its name means one atlas. Any other contents are another atlas.
TEST_F(AtlasesTest, AtlasesOfOneNameAndContentsAreOne) {
    const Engine::Vector2 wide{240.0f, 90.0f};
    const auto noNames = [](const GameCore::GameSettingContext&, std::vector<std::string>&) {};
    const struct {
        const char* kind;
        Atlases::AtlasPtr first, second;
        bool same;
    } cases[] = {
        {"named", Atlases::Named("RankAtlas", {"N", "R"}), Atlases::Named("RankAtlas", {"N", "R"}), true},
        {"named, other sprites", Atlases::Named("RankAtlas", {"N", "R"}), Atlases::Named("RankAtlas", {"1", "2"}), false},
        {"named, other name", Atlases::Named("RankAtlas", {"N"}), Atlases::Named("FrameAtlas", {"N"}), false},
        {"named, other cell", Atlases::Named("RankAtlas", {"N"}), Atlases::Named("RankAtlas", {"N"}, wide), false},
        {"from a table column", Atlases::HeroIcons("HeroIconAtlas"), Atlases::HeroIcons("HeroIconAtlas"), true},
        {"from two columns", Atlases::HeroIcons("HeroIconAtlas"),
         Atlases::FromTables("HeroIconAtlas", Atlases::Columns::HeroBooks), false},
        {"from tables, other extra names", Atlases::FromTables("CoinAtlas", NoNames, {"Money"}),
         Atlases::FromTables("CoinAtlas", NoNames, {"Point"}), false},
        {"item folder", Atlases::ItemIcons("ItemAtlas", "Item"), Atlases::ItemIcons("ItemAtlas", "Item"), true},
        {"other item folder", Atlases::ItemIcons("ItemAtlas", "Item"), Atlases::ItemIcons("ItemAtlas", "Badge"), false},
        {"item folder, other cell", Atlases::ItemIcons("ItemAtlas", "Item"),
         Atlases::ItemIcons("ItemAtlas", "Item", wide), false},
        {"a collector that is no plain function", Atlases::FromTables("CoinAtlas", noNames),
         Atlases::FromTables("CoinAtlas", noNames), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.first == c.second, c.same);
    }
}

// An atlas shared across loads of the tables holds the names of the tables loaded now: a row
// gone since is no picture any more.
TEST_F(AtlasesTest, ASharedAtlasFollowsTheTablesLoadedNow) {
    auto hero = std::make_shared<GameCore::HeroSystem::HeroSetting>();
    hero->Id = 1;
    hero->SubGroupID = 301;
    Add(m_Settings.Hero, hero);
    m_Host.TextTable = &m_Settings;
    Atlases::TablesLoaded();
    ASSERT_NE(Atlases::HeroIcons("HeroIconAtlas")->getSprite("301"), nullptr);

    GameCore::GameSettingContext reloaded{GameCore::GameSettingContext::ClientOptions()};
    hero->SubGroupID = 302;
    Add(reloaded.Hero, hero);
    m_Host.TextTable = &reloaded;
    Atlases::TablesLoaded();
    EXPECT_EQ(Atlases::HeroIcons("HeroIconAtlas")->getSprite("301"), nullptr);
    EXPECT_NE(Atlases::HeroIcons("HeroIconAtlas")->getSprite("302"), nullptr);
    m_Host.TextTable = &m_Settings;
    Engine::AssetAudit::Clear();
}

}  // namespace
}  // namespace Velmo::Testing
