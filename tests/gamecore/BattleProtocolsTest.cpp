/*
 * Checks the battle messages and the structures they carry: their default values, their trip
 * through the serializer and the text from which their type codes are hashed. The round-trip tests
 * send a message through one shared serializer that knows the game core module, then compare the
 * object read back with the one sent. The hash tests compare the complete text of a type, so a
 * renamed, moved or retyped member fails there. Much of the rest pins the difference between
 * absent, empty and default values, which the receiver can tell apart.
 */
#include "gamecore/BattleSystem/Protocols/BattleProtocols.h"

#include <gtest/gtest.h>

#include "core/Serialization/ObjectSerializer.h"
#include "core/Serialization/Reflections.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/InviteFriendInfo.h"
#include "gamecore/GameCoreModule.h"

namespace GameCore::BattleSystem::Protocols {
namespace {

using Structure::BattleOrder;
using Structure::OrderUnit;
using Velmo::Serialization::ObjectSerializer;
using Velmo::Serialization::ObjectSerializerOptions;
using Velmo::Serialization::Reflections;

// The serializer is built on the first call and then shared by the tests of this file. The options
// take the module by address, and without it the battle types would not be registered here.
ObjectSerializer& Serializer() {
    static ObjectSerializer serializer = [] {
        ObjectSerializerOptions o;
        o.Modules.push_back(&GameCoreModule());
        return ObjectSerializer(o);
    }();
    return serializer;
}

// Returns a new object built from the bytes alone, so nothing is shared with `value`. The result
// is a pointer that can be null, which is why the longer tests assert it before looking inside.
template <class T>
std::shared_ptr<T> RoundTrip(const T& value) {
    return Serializer().Deserialize<T>(Serializer().Serialize(value));
}

TEST(BattleOrderTest, Defaults) {
    const OrderUnit unit;
    EXPECT_EQ(unit.UnitType, OrderUnit::UnitTypeEnum::HERO);
    EXPECT_EQ(unit.Position, 0);
    const BattleOrder order;
    EXPECT_EQ(order.Order, BattleOrder::OrderType::USE_SKILL);
    EXPECT_EQ(order.Unit, nullptr);
    EXPECT_EQ(order.SelectTarget, nullptr);
    // An array can be null or merely empty, and the serializer writes the two differently. A new
    // order must start with the empty one.
    EXPECT_FALSE(order.ActivtiyHeros.IsNull());
    EXPECT_TRUE(order.ActivtiyHeros.empty());
}

// The index is a signed 32-bit number but Position is one byte, so the value is taken modulo 256:
// 257 is 0x101 and leaves 1, while -1 has all bits set and leaves 255. An index above 255
// therefore aliases a lower position.
TEST(BattleOrderTest, OrderUnitKeepsTheLowEightBitsOfTheIndex) {
    struct Case {
        int32_t index;
        uint8_t position;
    };
    const Case cases[] = {{2, 2}, {255, 255}, {256, 0}, {257, 1}, {-1, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(OrderUnit(OrderUnit::UnitTypeEnum::MONSTER, c.index).Position, c.position) << c.index;
}

// The type code enters the protocol hash and the saved record: nested names with "+", the
// misspelt member as it is.
TEST(BattleOrderTest, HashedText) {
    // The text lists members in a fixed order as name:type, with a comma after the last one too,
    // and writes an array as its element type followed by []. A nested structure appears by name
    // only, without its own members.
    EXPECT_EQ(Reflections::HashedText(BattleOrder::StaticType()),
              "GameCore.BattleSystem.Protocols.Structure.BattleOrder{"
              "Order:GameCore.BattleSystem.Protocols.Structure.BattleOrder+OrderType,"
              "Unit:GameCore.BattleSystem.Protocols.Structure.OrderUnit,"
              "Parameter:System.UInt32,"
              "SelectTarget:GameCore.BattleSystem.Protocols.Structure.OrderUnit,"
              "ActivtiyHeros:GameCore.BattleSystem.Protocols.Structure.OrderUnit[],"
              "AllHeros:GameCore.BattleSystem.Protocols.Structure.OrderUnit[],}");
    EXPECT_EQ(Reflections::HashedText(OrderUnit::StaticType()),
              "GameCore.BattleSystem.Protocols.Structure.OrderUnit{"
              "UnitType:GameCore.BattleSystem.Protocols.Structure.OrderUnit+UnitTypeEnum,Position:System.Byte,}");
}

TEST(BattleProtocolsTest, BattleEndWithoutOrdersSendsAnEmptyArray) {
    C2M_BattleEnd end;
    end.Data = std::make_shared<Structure::CreateBattleData>();
    auto back = RoundTrip(end);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->Orders.IsNull());
    EXPECT_TRUE(back->Orders.empty());

    // Absent and empty differ on the wire.
    C2M_BattleEnd absent = end;
    // The copy shares the Data pointer with `end`, so Orders is the only thing that differs and
    // the bytes can differ for no other reason.
    absent.Orders = decltype(absent.Orders)::Null();
    EXPECT_NE(Serializer().Serialize(absent), Serializer().Serialize(end));
    EXPECT_TRUE(RoundTrip(absent)->Orders.IsNull());
}

TEST(BattleProtocolsTest, BattleEndRoundTripKeepsOrdersAndSetUp) {
    C2M_BattleEnd end;
    end.Data = std::make_shared<Structure::CreateBattleData>();
    end.Data->Seed = -12345;
    end.Data->Kind = Structure::BattleKind::GUILD_CRUSADE;
    end.Data->Parameter = 7;
    // A value beyond 32 bits: if the field were cut to 32 bits anywhere on the way, it would come
    // back as 0.
    end.Data->RecordDamage = 1LL << 40;
    end.Data->WeekStageOpenType = Structure::WeekStageOpenType::ITEM;
    end.Data->Heros.push_back(std::make_shared<Structure::CreateBattleHero>());
    end.Data->Monsters.push_back(
        std::make_shared<Structure::MonsterWave>(Velmo::Array<std::shared_ptr<Structure::CreateBattleMonster>>{
            std::make_shared<Structure::CreateBattleMonster>(501)}));
    using Type = BattleOrder::OrderType;
    using Unit = OrderUnit::UnitTypeEnum;
    // This order has a type and nothing else, so its Unit is null and must come back null rather
    // than as a default unit.
    end.Orders.push_back(std::make_shared<BattleOrder>(Type::WAVE_INITIALIZE));
    end.Orders.push_back(std::make_shared<BattleOrder>(Type::USE_SKILL, std::make_shared<OrderUnit>(Unit::HERO, 1),
                                                       9001u, std::make_shared<OrderUnit>(Unit::MONSTER, 2)));
    // The first array becomes ActivtiyHeros and the second AllHeros. They have two and one
    // entries, so mixing them up would show in the sizes.
    end.Orders.push_back(std::make_shared<BattleOrder>(
        Type::CHANGE_HERO,
        Velmo::Array<std::shared_ptr<OrderUnit>>{std::make_shared<OrderUnit>(Unit::HERO, 4),
                                                 std::make_shared<OrderUnit>(Unit::HERO, 0)},
        Velmo::Array<std::shared_ptr<OrderUnit>>{std::make_shared<OrderUnit>(Unit::HERO, 4)}));

    auto back = RoundTrip(end);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Data->Seed, -12345);
    EXPECT_EQ(back->Data->Kind, Structure::BattleKind::GUILD_CRUSADE);
    EXPECT_EQ(back->Data->RecordDamage, 1LL << 40);
    EXPECT_EQ(back->Data->WeekStageOpenType, Structure::WeekStageOpenType::ITEM);
    EXPECT_TRUE(back->Data->FriendInvite == std::nullopt);
    ASSERT_EQ(back->Data->Heros.size(), 1u);
    // The hero was sent as constructed, and its constructor already creates the inner Hero, so a
    // null here would mean it was lost on the way.
    EXPECT_NE(back->Data->Heros[0]->Hero, nullptr);
    EXPECT_EQ(back->Data->Monsters[0]->Waves[0]->MonsterId, 501u);
    // The id constructor draws a new UniqueId for each monster. Comparing with the sent one proves
    // that the id was read from the bytes and not drawn again.
    EXPECT_EQ(back->Data->Monsters[0]->Waves[0]->UniqueId, end.Data->Monsters[0]->Waves[0]->UniqueId);
    ASSERT_EQ(back->Orders.size(), 3u);
    EXPECT_EQ(back->Orders[0]->Order, Type::WAVE_INITIALIZE);
    EXPECT_EQ(back->Orders[0]->Unit, nullptr);
    EXPECT_EQ(back->Orders[1]->Unit->Position, 1);
    EXPECT_EQ(back->Orders[1]->Parameter, 9001u);
    EXPECT_EQ(back->Orders[1]->SelectTarget->UnitType, Unit::MONSTER);
    EXPECT_EQ(back->Orders[1]->SelectTarget->Position, 2);
    ASSERT_EQ(back->Orders[2]->ActivtiyHeros.size(), 2u);
    EXPECT_EQ(back->Orders[2]->ActivtiyHeros[0]->Position, 4);
    EXPECT_EQ(back->Orders[2]->ActivtiyHeros[1]->Position, 0);
    EXPECT_EQ(back->Orders[2]->AllHeros.size(), 1u);
}

// Two monsters of the same MonsterId are told apart by UniqueId, so the constructor taking an id
// must draw a fresh one each time. The default constructor leaves it empty.
TEST(BattleProtocolsTest, MonstersBuiltFromAnIdGetFreshUniqueIds) {
    const Structure::CreateBattleMonster a(301), b(301);
    EXPECT_EQ(a.MonsterId, 301u);
    EXPECT_FALSE(a.UniqueId.IsEmpty());
    EXPECT_NE(a.UniqueId, b.UniqueId);
    EXPECT_TRUE(Structure::CreateBattleMonster().UniqueId.IsEmpty());
}

TEST(BattleProtocolsTest, IsMyHero) {
    const Velmo::Guid me = Velmo::Guid::NewGuid();
    Structure::CreateBattleHero hero;
    hero.Hero->AccountId = me;
    EXPECT_TRUE(hero.IsMyHero(me));
    EXPECT_FALSE(hero.IsMyHero(Velmo::Guid::NewGuid()));  // a friend's support hero
    // An entry without a hero belongs to nobody, so the null pointer has to be tested before the
    // account is compared.
    hero.Hero = nullptr;
    EXPECT_FALSE(hero.IsMyHero(me));
}

// A field that the sender does not set goes out with its default, so these values matter.
// M2C_CreateBattle starts at 0, which is not its success value, and needs an explicit result;
// M2C_BattleEnd and M2C_FastPass start out as WIN and SUCCESS.
TEST(BattleProtocolsTest, ReplyDefaults) {
    EXPECT_EQ(static_cast<int>(M2C_CreateBattle().Result), 0);  // not SUCCESS, which is 1
    EXPECT_EQ(static_cast<int>(CreateBattleResultType::SUCCESS), 1);
    EXPECT_EQ(M2C_SaveStageStory().ErrorType, M2C_SaveStageStory::Error::Success);
    EXPECT_EQ(C2M_FastPass().Times, 1u);
    EXPECT_EQ(C2M_CreateBattle().FriendInviteId, std::string());
    const Structure::InviteFriendInfo invite;
    EXPECT_EQ(invite.Level, 1);
    EXPECT_EQ(invite.Name, std::string());
    EXPECT_EQ(M2C_BattleEnd().Result, M2C_BattleEnd::ResultType::WIN);
    EXPECT_EQ(M2C_FastPass().Result, M2C_FastPass::ResultType::SUCCESS);
}

// The result of a battle travels whole inside the raid messages between game and world servers;
// its member names, misspellings included, are part of every one of these codes.
TEST(BattleProtocolsTest, BattleEndHashedText) {
    // M2C_BattleEnd appears here by name only. A change to its members leaves this text as it is,
    // which is why its own text is compared separately below.
    EXPECT_EQ(Reflections::HashedText(M2W_UpdateCrusadePoint::StaticType()),
              "GameCore.BattleSystem.Protocols.M2W_UpdateCrusadePoint{AccountId:System.Guid,GuildId:System.Guid,"
              "BattleEndData:GameCore.BattleSystem.Protocols.M2C_BattleEnd,}");
    EXPECT_EQ(
        Reflections::HashedText(M2C_BattleEnd::StaticType()),
        "GameCore.BattleSystem.Protocols.M2C_BattleEnd{Result:GameCore.BattleSystem.Protocols.M2C_BattleEnd+ResultType,"
        "Kind:GameCore.BattleSystem.Protocols.Structure.BattleKind,"
        "InviteFriend:GameCore.BattleSystem.Protocols.Structure.InviteFriendInfo,Parameter:System.UInt32,"
        "TotalMoney:System.UInt32,StageMoney:System.UInt32,OldLevel:System.Int32,OldCharacterExp:System.Int64,"
        "AddCharacterExp:System.UInt32,DropItemDatas:GameCore.BattleSystem.Protocols.Structure.DropItemData[],"
        "UpdateItems:GameCore.ItemSystem.Protocols.Structure.ItemData[],"
        "DeleteItems:GameCore.ItemSystem.Protocols.Structure.ItemData[],"
        "UpdateHeros:GameCore.BattleSystem.Protocols.Structure.AddExpHero[],"
        "UpdateQuests:GameCore.QuestSystem.Protocols.Structure.QuestData[],"
        "UpdateStage:GameCore.StageSystem.Protocols.Structure.StageData,"
        "UpdateAccount:GameCore.CharacterSystem.Protocols.Structure.AccountData,"
        "UpdateCointData:GameCore.CoinSystem.Protocols.Structure.CoinData,"
        "UpdateFatigueData:GameCore.FatigueSystem.Protocols.Structure.FatigueData,"
        "GetFirstPassItems:GameCore.BattleSystem.Protocols.Structure.DropItemData[],"
        "CrusadeData:GameCore.BattleSystem.Protocols.Structure.CrusadeBattleEndData,"
        "GuildCharacter:GameCore.Guilds.Protocols.Structure.GuildCharacterData,"
        "WeekStageOpenType:GameCore.BattleSystem.Protocols.Structure.WeekStageOpenType,}");
}

}  // namespace
}  // namespace GameCore::BattleSystem::Protocols
