// The sortie model and its candidates: the order of the candidates and the tutorial's NPC-only
// list, a candidate's relation and lent hero per element slot, the week-stage opening type and the
// battle request with the chosen support's style.
#include "team/SallyInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "equipment/ItemManager.h"
#include "app/Managers/Character.h"
#include "gamecore/Guilds/Protocols/Structure/GuildData.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StageSystem/StageSetting.h"
#include "social/GuildManager.h"
#include "tests/team/SallyFixture.h"
#include "ui/Guide/GuideWnd.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::Protocols::C2M_CreateBattle;
using GameCore::ItemSystem::ItemFeature;
using GameCore::StageSystem::StageType;
using Kind = SallyInfo::BattleKind;
using OpenType = SallyInfo::WeekStageOpenType;

// Checks the sortie model without a window: a test builds a SallyInfo from a battle kind, a stage
// or raid id, a raid week and an item, then reads its candidates or its battle request. The
// constructor supplies the rows and the stores supply what the player holds, so a result changes
// with either. SelectHero is set by hand, since the request stays empty until a support is chosen.
// UnknownItem gets no row.
constexpr uint32_t WeekStage = 5001, MainStage = 5002, PointItem = 2, Key = 710, UnknownItem = 799;

class SallyInfoTest : public SallyFixture {
protected:
    // These rows only describe stages and items. The player holds nothing yet, so a test that
    // needs a held item calls Hold.
    SallyInfoTest() {
        GData::Install<ItemManager>();
        Stage(WeekStage, StageType::WEEK);
        Stage(MainStage, StageType::MAIN);
        Item(PointItem, ItemFeature::FreePoint);
        Item(Key, ItemFeature::NormalItem);
    }
    static void Stage(uint32_t id, StageType type) {
        auto row = std::make_shared<GameCore::StageSystem::StageSetting>();
        row->Id = id;
        row->Type = type;
        // Every stage made here costs 6 AP, the number the cost check expects.
        row->CostAP = 6;
        AddRow(GData::Settings().Stage, row);
    }
    static void Item(uint32_t id, ItemFeature feature) {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->ItemFeature = feature;
        AddRow(GData::Settings().Item, row);
    }
    static void Hold(uint32_t itemId, uint32_t amount) {
        auto item = std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>();
        item->UniqueId = Guid::NewGuid();
        item->ItemId = itemId;
        item->Amount = amount;
        GData::Get<ItemManager>().LoadItem(std::vector{item}, {});
    }
    static std::vector<std::string> Names(const std::vector<SupportInfoPtr>& infos) {
        std::vector<std::string> names;
        for (const auto& info : infos) names.push_back(info->Name);
        return names;
    }
};

TEST_F(SallyInfoTest, WeekStageOpenTypeFollowsTheStageTheItemAndWhatIsHeld) {
    struct Case {
        const char* name;
        uint32_t stage;
        uint32_t item;
        int32_t held;  // -1: not held at all
        OpenType expected;
    };
    const Case cases[] = {
        {"points open a week stage", WeekStage, PointItem, -1, OpenType::POINT},
        {"a held key opens it", WeekStage, Key, 2, OpenType::ITEM},
        {"a key used up does not", WeekStage, Key, 0, OpenType::NONE},
        {"a key not held does not", WeekStage, Key, -1, OpenType::NONE},
        {"an item without a row does not", WeekStage, UnknownItem, -1, OpenType::NONE},
        {"no item chosen", WeekStage, 0, -1, OpenType::NONE},
        {"a stage that is no week stage", MainStage, PointItem, -1, OpenType::NONE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the item store before each case. Otherwise the two keys of the second case would
        // still be held in the case where the key is not held at all.
        GData::Get<ItemManager>().LoadItem({}, {});
        // Zero still loads a record, with an amount of 0, and only -1 loads none. That keeps a
        // used-up key apart from one never held, and it keeps a negative number out of the
        // unsigned cast.
        if (c.held >= 0) Hold(c.item, static_cast<uint32_t>(c.held));
        SallyInfo info(Kind::NORMAL, c.stage, 0, nullptr, c.item);
        // Read before a support is chosen: the opening type depends on the stage, the item and the
        // store alone.
        EXPECT_EQ(info.GetWeekStageOpenType(), c.expected);
        info.SelectHero = std::make_shared<SupportInfo>(Lender("Ann", "inv-ann"));
        const auto request = info.BuildBattleProtocol(3);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->WeekStageOpenType, c.expected);
    }
}

TEST_F(SallyInfoTest, TheRequestCarriesTeamSupportAndKindFields) {
    // Stored before the battle hero is built, because the style is read at that point. The value 1
    // leads to a hero that is not style A, and to StyleB in the sent request.
    PlayerPrefsManager::SetTeamSupportStyle(1);
    auto friendInfo = Lender("Ann", "inv-ann");
    // The third argument is the raid week. A stage sortie gets 4 here and must still send 0, while
    // the raid below gets 3 and sends it.
    SallyInfo stage(Kind::NORMAL, WeekStage, 4, nullptr, PointItem);
    EXPECT_FALSE(stage.BuildBattleProtocol(1)) << "no request before a support is chosen";
    stage.SelectHero = std::make_shared<SupportInfo>(friendInfo);
    // Slot 0 yields a hero although Ann filled only the any-element slot; the last test shows that
    // slot 3 gives nothing for such a lender.
    stage.SelectHero->SelectElement(0);
    ASSERT_TRUE(stage.SelectHero->Hero);
    EXPECT_FALSE(stage.SelectHero->Hero->IsStyleA()) << "the stored support style builds the battle hero";
    Kit::Request sortie;
    ASSERT_TRUE(stage.SendBattleProtocol(5, sortie, nullptr));
    // Lets the request leave the queue before the sent messages are counted.
    m_Clock.frames(3);
    const auto sent = Sent<C2M_CreateBattle>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Kind, Kind::NORMAL);
    EXPECT_EQ(sent[0]->Parameter, WeekStage);
    EXPECT_EQ(sent[0]->Team, 5);
    EXPECT_EQ(Velmo::StrOrEmpty(sent[0]->FriendInviteId), "inv-ann");
    ASSERT_TRUE(sent[0]->Support && sent[0]->Support->Hero);
    EXPECT_EQ(sent[0]->Support->Hero->NowStyle, GameCore::HeroSystem::Protocols::Structure::NowBattleStyle::StyleB);
    EXPECT_EQ(sent[0]->WeekStageOpenType, OpenType::POINT);
    EXPECT_EQ(sent[0]->CrusadeWeek, 0) << "a stage battle leaves the raid week out";

    SallyInfo raid(Kind::GUILD_CRUSADE, 77, 3, nullptr, PointItem);
    // Shares the support already chosen, hero included, so the two requests differ only by kind,
    // id, week and team.
    raid.SelectHero = stage.SelectHero;
    const auto request = raid.BuildBattleProtocol(2);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->CrusadeWeek, 3);
    // The same points item opened the week stage above; a raid reports no opening type whatever
    // item is passed.
    EXPECT_EQ(request->WeekStageOpenType, OpenType::NONE);
}

TEST_F(SallyInfoTest, AMissingStageGivesNoCostNoElementsAndNoNPCs) {
    // No stage row has this id, so the model has to answer without one: zero cost and empty lists.
    SallyInfo info(Kind::NORMAL, 9999, 0, nullptr, 0);
    EXPECT_EQ(info.CostAP(), 0);
    EXPECT_TRUE(info.SupprotNPCs.empty());
    EXPECT_TRUE(info.GetSallyData().Elements.empty());
    // The contrast to the zero above: with a row present, the cost is the 6 set by Stage.
    EXPECT_EQ(SallyInfo(Kind::NORMAL, WeekStage, 0, nullptr, 0).CostAP(), 6);
}

TEST_F(SallyInfoTest, CandidatesAreFriendsThenPassersAndOnlyNPCsInTheTutorial) {
    // Friendship and list are crossed on purpose here: Bo is in the friend store but arrives in
    // the second list, Ann arrives in the first without a friendship. The relations checked below
    // can therefore come only from the store, not from the list a lender was in.
    BeFriends("inv-bo");
    GData::Get<FriendManager>().UpdateBattleSupport(std::vector{Lender("Ann", "inv-ann")},
                                                    std::vector{Lender("Bo", "inv-bo"), Lender("Cy", "inv-cy")});
    SallyInfo info(Kind::NORMAL, WeekStage, 0, nullptr, 0);
    // Filled by hand, as the stage row names no supports of its own.
    info.SupprotNPCs = {std::make_shared<SupportInfo>(GameCore::StageSystem::SupportNPC{HeroRow, 10, 1, 1})};
    const auto infos = info.GetSupportInfos();
    EXPECT_EQ(Names(infos), (std::vector<std::string>{"string#224", "Ann", "Bo", "Cy"}));
    ASSERT_EQ(infos.size(), 4u);
    using Relation = SupportInfo::RelationType;
    EXPECT_EQ(infos[0]->Relation, Relation::System);
    EXPECT_EQ(infos[1]->Relation, Relation::Stranger) << "offering support does not make a friend";
    EXPECT_EQ(infos[2]->Relation, Relation::Friend) << "a passer-by the store holds as a friend";
    EXPECT_EQ(infos[3]->Relation, Relation::Stranger);

    SallyInfo raid(Kind::GUILD_CRUSADE, 77, 1, nullptr, 0);
    EXPECT_TRUE(raid.GetSupportInfos().empty()) << "a raid never lists friends";

    // Only the guide instance changes between the two calls. The store still holds Ann, Bo and Cy,
    // so their absence is the tutorial's doing.
    auto& guide = m_Scene.createObject("Guide").addComponent<GuideWnd>();
    GuideWnd::Instance = &guide;
    EXPECT_EQ(Names(info.GetSupportInfos()), (std::vector<std::string>{"string#224"}));
    // The instance is shared by the whole test process and belongs to this test's scene, so it is
    // cleared before the scene goes.
    GuideWnd::Instance = nullptr;
}

TEST_F(SallyInfoTest, ARaidListsTheGuildsOtherMembersAfterTheNPCs) {
    using GameCore::Guilds::Protocols::Structure::GuildCharacterData;
    // The player's account is loaded with the id that the member "Me" gets below; the raid list
    // recognises the player by it.
    auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
    account->UniqueId = Guid::NewGuid();
    GData::Character().LoadAccountData(account);
    auto member = [](const std::string& name, Guid id) {
        auto data = std::make_shared<GuildCharacterData>();
        data->Id = id;
        data->Name = name;
        data->InviteId = "inv-" + name;
        return data;
    };
    GData::Install<GuildManager>();
    auto& guild = GData::Get<GuildManager>();
    // Built before the guild has any data and asked again once it has. The candidates therefore
    // have to be collected on each call, not when the model is made.
    SallyInfo raid(Kind::GUILD_CRUSADE, 77, 1, nullptr, 0);
    EXPECT_TRUE(raid.GetSupportInfos().empty()) << "no guild, no members";

    guild.GuildData = std::make_shared<GameCore::Guilds::Protocols::Structure::GuildData>();
    guild.GuildData->Members = {member("Dee", Guid::NewGuid()), member("Me", account->UniqueId),
                                member("Eve", Guid::NewGuid())};
    // A lender is on offer, so a list without Ann shows that a raid passes over the friend store,
    // not that the store was empty.
    GData::Get<FriendManager>().UpdateBattleSupport(std::vector{Lender("Ann", "inv-ann")}, {});
    raid.SupprotNPCs = {std::make_shared<SupportInfo>(GameCore::StageSystem::SupportNPC{HeroRow, 10, 1, 1})};
    const auto infos = raid.GetSupportInfos();
    EXPECT_EQ(Names(infos), (std::vector<std::string>{"string#224", "Dee", "Eve"}))
        << "never the player, never friends";
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[1]->Relation, SupportInfo::RelationType::Guild);
    EXPECT_EQ(infos[1]->InviteId, "inv-Dee");
    // Leaving the player out is the candidate list's work: the guild still counts all three
    // members.
    EXPECT_EQ(guild.GetGuildMembers(true).size(), 3u);
}

TEST_F(SallyInfoTest, ABuiltInSupportKeepsItsHeroInEverySlotAFriendOnlyWhereItLends) {
    SupportInfo npc(GameCore::StageSystem::SupportNPC{HeroRow, 10, 1, 1});
    SupportInfo lender(Lender("Ann", "inv-ann", /*fire=*/false));
    SupportInfo fireLender(Lender("Bo", "inv-bo", /*fire=*/true));
    // Three is the fire slot: of the two lenders, only the one whose fire slot was filled has a
    // hero there.
    const int32_t fire = 3;
    for (SupportInfo* info : {&npc, &lender, &fireLender}) info->SelectElement(fire);
    EXPECT_TRUE(npc.Hero && npc.SupportHeroInfo);
    EXPECT_EQ(npc.HP(), npc.Hero->MaxHP()) << "built at full HP";
    EXPECT_FALSE(lender.Hero || lender.SupportHeroInfo);
    EXPECT_TRUE(fireLender.Hero && fireLender.SupportHeroInfo);
    // With no hero in the slot, the value falls back to zero and no missing hero is read.
    EXPECT_EQ(lender.ATK(), 0);
}

}  // namespace
}  // namespace Velmo::Testing
