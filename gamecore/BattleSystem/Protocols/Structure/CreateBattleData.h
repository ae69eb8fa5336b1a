// The server-made set-up of one battle: seed, kind, stage, the heroes with their badges and
// crystals, and the monster waves. The battle-end request sends it back unchanged.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Network/Protocols/ProtocolBase.h"
#include "gamecore/HeroSystem/Protocols/Structure/HeroData.h"
#include "gamecore/ItemSystem/Protocols/Structure/ItemData.h"

namespace GameCore::BattleSystem::Protocols::Structure {

using Velmo::Network::Protocols::ProtocolBase;

enum class BattleKind : uint8_t { NORMAL = 0, GUILD_CRUSADE = 1 };
VELMO_ENUM(BattleKind, "GameCore.BattleSystem.Protocols.Structure.BattleKind")

enum class WeekStageOpenType : uint8_t { NONE = 0, POINT = 1, ITEM = 2 };
VELMO_ENUM(WeekStageOpenType, "GameCore.BattleSystem.Protocols.Structure.WeekStageOpenType")

class CreateBattleHero : public ProtocolBase {
public:
    std::shared_ptr<HeroSystem::Protocols::Structure::HeroData> Hero =
        std::make_shared<HeroSystem::Protocols::Structure::HeroData>();
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> Badges;
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> Crystals;

    // False for a support hero lent by another player.
    bool IsMyHero(const Velmo::Guid& accountId) const { return Hero && Hero->AccountId == accountId; }

    VELMO_RECORD(CreateBattleHero, "GameCore.BattleSystem.Protocols.Structure.CreateBattleHero", ProtocolBase, Hero,
                 Badges, Crystals)
};

class CreateBattleMonster : public ProtocolBase {
public:
    Velmo::Guid UniqueId;
    uint32_t MonsterId = 0;

    CreateBattleMonster() = default;
    // A fresh unique id each time: the client builds its own tutorial battles with it.
    explicit CreateBattleMonster(uint32_t monsterId) : UniqueId(Velmo::Guid::NewGuid()), MonsterId(monsterId) {}

    VELMO_RECORD(CreateBattleMonster, "GameCore.BattleSystem.Protocols.Structure.CreateBattleMonster", ProtocolBase,
                 UniqueId, MonsterId)
};

class MonsterWave : public ProtocolBase {
public:
    Velmo::Array<std::shared_ptr<CreateBattleMonster>> Waves;

    MonsterWave() = default;
    explicit MonsterWave(Velmo::Array<std::shared_ptr<CreateBattleMonster>> waves) : Waves(std::move(waves)) {}

    VELMO_RECORD(MonsterWave, "GameCore.BattleSystem.Protocols.Structure.MonsterWave", ProtocolBase, Waves)
};

class CreateBattleData : public ProtocolBase {
public:
    int32_t Seed = 0;
    BattleKind Kind = BattleKind::NORMAL;
    // The stage id; in a guild raid the raid stage's group id.
    uint32_t Parameter = 0;
    Velmo::String FriendInvite;
    Velmo::Array<std::shared_ptr<CreateBattleHero>> Heros;
    Velmo::Array<std::shared_ptr<MonsterWave>> Monsters;
    Velmo::Array<std::shared_ptr<ItemSystem::Protocols::Structure::ItemData>> PlayerBadges;
    int32_t CrusadeWeek = 0;
    // What the guild had dealt to the raid boss before this battle.
    int64_t RecordDamage = 0;
    Structure::WeekStageOpenType WeekStageOpenType = Structure::WeekStageOpenType::NONE;

    VELMO_RECORD(CreateBattleData, "GameCore.BattleSystem.Protocols.Structure.CreateBattleData", ProtocolBase, Seed, Kind,
                 Parameter, FriendInvite, Heros, Monsters, PlayerBadges, CrusadeWeek, RecordDamage, WeekStageOpenType)
};

}  // namespace GameCore::BattleSystem::Protocols::Structure
