// Shared pieces of the battle tests: a game-data context loaded from the battle fixture (with
// some files replaced when a test needs other rows), hero and monster records for it, a unit
// whose base statistics a test sets directly, and a count of the words a battle's generator has
// used since it was seeded.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "gamecore/BattleSystem/Protocols/Structure/CreateBattleData.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/battle/Model/BadgeAttribute.h"
#include "gamecore/battle/Model/BattleUnit.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/support/GeneratorWords.h"

namespace GameCore::BattleSystem::Model::Testing {

using HeroSystem::Protocols::Structure::HeroData;
using HeroSystem::Protocols::Structure::HeroSkill;
using ItemSystem::Protocols::Structure::ItemData;
using Protocols::Structure::CreateBattleHero;
using Protocols::Structure::CreateBattleMonster;

// A fresh context of the battle fixture.
inline std::unique_ptr<GameSettingContext> LoadContext(const std::map<std::string, std::string>& replaced = {}) {
    auto context = std::make_unique<GameSettingContext>(GameSettingContext::ClientOptions());
    GameCore::Testing::LoadBattleData(*context, replaced);
    return context;
}

inline Velmo::Guid Id(uint32_t n) {
    std::array<uint8_t, 16> bytes{};
    bytes[0] = static_cast<uint8_t>(n);
    bytes[1] = static_cast<uint8_t>(n >> 8);
    bytes[15] = 0xAB;
    return Velmo::Guid(bytes);
}

inline std::shared_ptr<HeroData> Hero(uint32_t uniqueId, uint32_t heroId, int32_t level = 1,
                                      std::vector<std::pair<uint32_t, int32_t>> skills = {}) {
    auto hero = std::make_shared<HeroData>(Id(uniqueId), Id(900), heroId);
    hero->Level = level;
    for (auto [group, skillLevel] : skills) hero->Skills.push_back(std::make_shared<HeroSkill>(group, skillLevel));
    return hero;
}

inline std::shared_ptr<ItemData> Item(uint32_t uniqueId, uint32_t itemId, int32_t position) {
    auto item = std::make_shared<ItemData>(Id(uniqueId), Id(900), itemId, 1);
    item->EquipPosition = position;
    return item;
}

inline std::shared_ptr<CreateBattleMonster> Monster(uint32_t uniqueId, uint32_t monsterId) {
    auto monster = std::make_shared<CreateBattleMonster>();
    monster->UniqueId = Id(uniqueId);
    monster->MonsterId = monsterId;
    return monster;
}

// A hero of a test battle: its unique id number, its hero row and its badges.
struct HeroEntry {
    uint32_t uniqueId;
    uint32_t heroId;
    std::vector<ItemDataPtr> badges = {};
};

inline std::shared_ptr<Protocols::Structure::CreateBattleData>
Data(int32_t seed, std::vector<HeroEntry> heroes, std::vector<std::vector<uint32_t>> waves, uint32_t stage = 10001) {
    auto data = std::make_shared<Protocols::Structure::CreateBattleData>();
    data->Seed = seed;
    data->Parameter = stage;
    for (const HeroEntry& entry : heroes) {
        auto hero = std::make_shared<Protocols::Structure::CreateBattleHero>();
        hero->Hero = Hero(entry.uniqueId, entry.heroId);
        for (const ItemDataPtr& badge : entry.badges) hero->Badges.push_back(badge);
        data->Heros.push_back(hero);
    }
    uint32_t next = 100;
    for (const std::vector<uint32_t>& wave : waves) {
        auto entry = std::make_shared<Protocols::Structure::MonsterWave>();
        for (uint32_t monsterId : wave) entry->Waves.push_back(Monster(next++, monsterId));
        data->Monsters.push_back(entry);
    }
    return data;
}

// A context without tables, for rules that must not look anything up.
inline const GameSettingContext& NoTables() {
    static const GameSettingContext none(GameSettingContext::ClientOptions());
    return none;
}

// A unit whose base statistics are set by the test; neither hero nor monster.
class TestUnit : public BattleUnit {
public:
    explicit TestUnit(const GameSettingContext& context = NoTables(), uint32_t uniqueId = 1) : BattleUnit(context) {
        m_UniqueId = Testing::Id(uniqueId);
    }
    void Set(int64_t maxHP, int32_t atk = 0, float def = 0) {
        m_MaxHP = maxHP;
        m_Atk = atk;
        m_Def = def;
        InitialHP();
    }
    void SetElement(HeroSystem::Element element) { m_Element = element; }
    void SetCrit(float crit, float critDamage) {
        m_Crit = crit;
        m_CritDamage = critDamage;
    }
    void SetDamageRandomRate(float rate) { m_DamageRandomRate = rate; }
    void SetAntiNegativeBuff(float rate) { m_AntiNegativeBuff = rate; }
    void SetHate(int32_t hate) { m_Hate = hate; }
    void SetSpeed(int32_t speed) { m_Speed = speed; }
    void SetFeatures(std::vector<HeroSystem::Feature> features) { m_FeatureAttribute.Features = std::move(features); }
    void AddTriggerSkill(SkillInfoPtr skill) {
        const uint32_t group = skill->GroupId();
        m_TriggerSkills.Set(group, std::move(skill));
    }
    void SetMaxHPBonus(float rate, int64_t add) {
        m_Rate = rate;
        m_Add = add;
    }

protected:
    float MaxHPRate() const override { return m_Rate; }
    int64_t MaxHPAdd() const override { return m_Add; }

private:
    float m_Rate = 0;
    int64_t m_Add = 0;
};

using Velmo::Testing::WordsDrawn;

// Draws of Probability (each one NextDouble, two words).
inline int DrawsMade(const Velmo::Utilities::MersenneTwister& used, int32_t seed) {
    const int words = WordsDrawn(used, seed);
    return words < 0 ? -1 : words / 2;
}

}  // namespace GameCore::BattleSystem::Model::Testing
