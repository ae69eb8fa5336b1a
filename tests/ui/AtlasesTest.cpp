// The atlases drawn from the game data: their names are collected once per load of the tables,
// not per sprite asked for; a name the loaded tables lack is reported, and asking before there are
// tables to tell is no gap.
#include "ui/Atlases/Atlases.h"

#include <gtest/gtest.h>

#include "engine/Assets/AssetAudit.h"
#include "gamecore/GameSettingContext.h"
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

}  // namespace
}  // namespace Velmo::Testing
