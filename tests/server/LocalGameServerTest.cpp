// The local game server's own set-up: the tables it answers from follow the account (the battle
// fixture's over the general ones for an account with a battle record), the records it hands out
// name the account and what it owns, and the client settings file it writes stays valid JSON
// whatever the data folder's path holds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Assets/AudioClip.h"
#include "engine/Assets/Prefab.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/SpriteAtlas.h"
#include "engine/Bundles/AssetBundle.h"
#include "gamecore/FriendSystem/Protocols/FriendProtocols.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "server/FixtureBundles.h"
#include "server/LocalAnswers.h"
#include "server/LocalGameServer.h"

namespace Velmo::Testing {
namespace {

// A placeholder the client cannot load as the type it asks for would fail its preload.
TEST(LocalGameServerTest, PlaceholderAssetsLoadAsTheTypeOfTheirExtension) {
    const std::vector<std::string> paths = {"HeroPic/101/101.png", "Voice/v100_greet.mp3", "HeroSD/101/101.spriteatlas",
                                            "Skill/Slash.prefab", "HeroSpinePic/101/ani"};
    Engine::AssetBundle::Entries entries;
    for (const std::string& path : paths) {
        const std::string bytes = PlaceholderAsset(path);
        entries[path] = std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    }
    auto bundle = Engine::AssetBundle::parse("fixture", Engine::AssetBundle::write(entries));
    const auto sprite = bundle->loadAsset<Engine::Sprite>(paths[0]);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->nativeSize(), Engine::Vector2(1.0f, 1.0f));
    const auto clip = bundle->loadAsset<Engine::AudioClip>(paths[1]);
    ASSERT_TRUE(clip);
    EXPECT_GT(clip->length(), 0.0f);
    const auto atlas = bundle->loadAsset<Engine::SpriteAtlas>(paths[2]);
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->getSprite("101"));
    const auto prefab = bundle->loadAsset<Engine::Prefab>(paths[3]);
    ASSERT_TRUE(prefab);
    EXPECT_EQ(prefab->root().childCount(), 0u);
    EXPECT_TRUE(bundle->contains(paths[4]));
    EXPECT_FALSE(bundle->loadAsset<Engine::Prefab>(paths[4])) << "no animated figure: the still picture shows";
    EXPECT_THROW(PlaceholderAsset("Skill/notes.txt"), std::invalid_argument);
}

TEST(LocalGameServerTest, AnswersFromTheTablesItServesForItsAccount) {
    struct Case {
        const char* name;
        LocalAccount account;
        bool battleTables;
    };
    const Case cases[] = {
        {"home", LocalAccount{}, false},
        {"held battle", FixtureBattleAccount(), true},
        {"world map", FixtureStageAccount(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalGameServer::Options options;
        options.Account = c.account;
        LocalGameServer server(options);
        const LocalAccount account = server.Account();
        ASSERT_TRUE(account.Tables);
        EXPECT_EQ(&LocalTablesOf(account), account.Tables.get());
        // Stage 10101 is the general fixture's only, 10004 the battle fixture's.
        EXPECT_EQ(account.Tables->Stage->Find(10101) != nullptr, !c.battleTables);
        EXPECT_EQ(account.Tables->Stage->Find(10004) != nullptr, c.battleTables);
        // Tables the battle fixture does not have come from the general ones.
        EXPECT_GT(account.Tables->ShopItem->Count(), 0);
    }
}

TEST(LocalGameServerTest, RecordsNameTheAccountAndWhatItOwns) {
    const Guid owner = FixtureHeroes().front()->AccountId;

    std::shared_ptr<GameCore::GuideSystem::Protocols::Structure::GuideData> guide;
    for (const auto& step : LoadPushes(LocalAccount{}))
        if (auto load = std::dynamic_pointer_cast<const GameCore::GuideSystem::Protocols::M2C_LoadGuide>(step.Message))
            guide = load->GuideData;
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->AccountId, owner);

    LocalAccount inviter;
    GameCore::FriendSystem::Protocols::C2M_GetInviteReward claim;
    claim.InviteRewardIds = {1, 4};
    const auto steps = (*LocalAnswers::All().Find(claim))(claim, inviter);
    ASSERT_EQ(steps.size(), 1u);
    const auto* claimed =
        dynamic_cast<const GameCore::FriendSystem::Protocols::M2C_GetInviteReward*>(steps[0].Message.get());
    ASSERT_TRUE(claimed);
    ASSERT_EQ(claimed->UpdateInviteRewardDatas.size(), 2u);
    for (const auto& record : claimed->UpdateInviteRewardDatas) EXPECT_EQ(record->AccountId, owner);

    // The raid accounts play on the battle tables with heroes of their own: their member record
    // shows one of them.
    for (const LocalAccount& raider : {FixtureCrusadeAccount(), FixtureCrusadeWeekAccount()}) {
        const auto guild = OwnGuildOf(raider);
        ASSERT_TRUE(guild);
        std::shared_ptr<GameCore::Guilds::Protocols::Structure::GuildCharacterData> self;
        for (const auto& member : guild->Members)
            if (member && member->Id == owner) self = member;
        ASSERT_TRUE(self);
        bool owned = false;
        for (const auto& hero : raider.Heroes) owned = owned || hero->HeroId == self->DeputyHeroId;
        EXPECT_TRUE(owned) << "hero " << self->DeputyHeroId;
    }
}

TEST(LocalGameServerTest, TheClientSettingsKeepAnyDataFolderPath) {
    LocalGameServer server;
    for (const std::string folder : {"/tmp/plain", "/tmp/a \"quoted\" name", "/tmp/back\\slash", "/tmp/日本"}) {
        SCOPED_TRACE(folder);
        for (const bool snapshot : {true, false}) {
            const nlohmann::json json = nlohmann::json::parse(server.ClientSettingsJson(folder, snapshot));
            EXPECT_EQ(json.at("DataFolder"), folder);
            EXPECT_EQ(json.at("ConnectionUrl"), server.ConnectionUrl());
            EXPECT_EQ(json.at("SettingUrl"), snapshot ? server.SnapshotUrl() : server.XmlFolderUrl());
            EXPECT_EQ(json.at("SettingSource"), snapshot ? "SerializedPackageFileWithUrl" : "WebPathOfXmlFiles");
        }
    }
}

}  // namespace
}  // namespace Velmo::Testing
