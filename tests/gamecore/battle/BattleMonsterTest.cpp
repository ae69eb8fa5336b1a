// The battle monster built from the fixture rows: special-skill points, placement texts, steals,
// point removal and waves, and a wave that lists a monster twice.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/support/LogCapture.h"

namespace GameCore::BattleSystem::Model {
namespace {

using Testing::Monster;
using Velmo::Utilities::MersenneTwister;

// Builds battle monsters straight from fixture rows, without a battle model, and reads back what
// the rows, the buffs and a few calls make of them. Each test loads its own context and then
// changes one monster step by step, so its checks depend on the calls above them. Random use is
// measured by handing the helpers a generator together with the number it was seeded with, which
// shows how many draws a call took. The wave tests do the same for a list of entries, comparing
// the Monsters list and the dictionary built from it.
TEST(BattleMonsterTest, BuiltFromItsRow) {
    auto context = Testing::LoadContext();
    BattleMonster viper(*context, Monster(1, 502));
    // Buffs are recalculated before InitialHP and before the checks. The 0.3 of the starting buff
    // is expected in BuffDef, while Def itself stays 0.
    viper.ReCalculateBuff();
    viper.InitialHP();
    EXPECT_EQ(viper.MaxHP(), 1500);
    EXPECT_EQ(viper.Atk(), 180);
    EXPECT_EQ(viper.Def(), 0.0f);
    EXPECT_EQ(viper.Hate(), 100);
    EXPECT_EQ(viper.Level(), 5);
    EXPECT_EQ(viper.MaxPoint(), 3);
    EXPECT_EQ(viper.BuffDef(), 0.3f) << "its starting Thick Hide buff";
    EXPECT_EQ(viper.NormalATK()->Id(), 500101u);
    EXPECT_EQ(viper.SpecialSkill()->Id(), 500301u);
    EXPECT_EQ(viper.InitiativeSkills.size(), 2u);
    ASSERT_EQ(viper.TriggerSkills().size(), 1u);
    EXPECT_EQ(viper.TriggerSkills()[0]->Id(), 500501u);
    // The five are the normal attack, the special skill, two initiative skills and one trigger
    // skill.
    EXPECT_EQ(viper.GetAllSkills().size(), 5u);

    // An id that yields no special skill must still construct: level falls back to 1, hate to 100,
    // and InitialHP leaves the monster dead.
    BattleMonster unknown(*context, Monster(2, 4242));
    unknown.InitialHP();
    EXPECT_FALSE(unknown.IsAlive());
    EXPECT_EQ(unknown.Level(), 1);
    EXPECT_EQ(unknown.Hate(), 100);
    EXPECT_EQ(unknown.SpecialSkill(), nullptr);
}

TEST(BattleMonsterTest, SpecialSkillAfterThreeUsesAndPaidBackToZero) {
    auto context = Testing::LoadContext();
    BattleMonster viper(*context, Monster(1, 502));
    for (int i = 0; i < 3; ++i) {
        // Checked before each use, at 0, 1 and 2 points; only the third use reaches the 3 that the
        // skill needs.
        EXPECT_FALSE(viper.CanUseSpecialSkill());
        viper.AfterUseSkill(*viper.NormalATK());
    }
    EXPECT_EQ(viper.Point(), 3);
    EXPECT_TRUE(viper.CanUseSpecialSkill());
    viper.AfterUseSkill(*viper.NormalATK());
    EXPECT_EQ(viper.Point(), 3) << "kept within the maximum";
    // Paying is a step apart from AfterUseSkill: UseSkillCost takes the 3 points, and the call
    // after it would show a point if the special skill earned one.
    viper.UseSkillCost(viper.SpecialSkill());
    EXPECT_EQ(viper.Point(), 0);
    viper.AfterUseSkill(*viper.SpecialSkill());
    EXPECT_EQ(viper.Point(), 0) << "the special skill earns nothing";

    auto noPower = std::make_shared<BuffSetting>();
    noPower->Id = 90;
    noPower->GroupId = 90;
    noPower->Floor = 1;
    noPower->Effect = BuffEffect::DONT_ADD_POWER;
    viper.AddBuff(Velmo::Guid(), noPower.get(), 0, 0);
    // The added buff is recalculated before the next use. A normal attack would lift the points
    // from 0 to 1, as in the loop above, so staying at 0 shows the buff at work.
    viper.ReCalculateBuff();
    viper.AfterUseSkill(*viper.NormalATK());
    EXPECT_EQ(viper.Point(), 0);
}

TEST(BattleMonsterTest, PlacementTexts) {
    auto context = Testing::LoadContext();
    BattleMonster wisp(*context, Monster(1, 503));
    EXPECT_EQ(wisp.PositionX(), -2.5f);
    // Text that is not a number leaves the position without a value instead of reading 0, which
    // would be a real place. An empty scale has a neutral value to fall back on and reads 1.
    EXPECT_FALSE(wisp.PositionY().has_value()) << "abc";
    EXPECT_EQ(wisp.ScaleX(), 1.2f);
    EXPECT_EQ(wisp.ScaleY(), 1.0f) << "empty";
    BattleMonster wyrm(*context, Monster(2, 504));
    EXPECT_EQ(wyrm.ShadowScaleX(), 2.0f);
    // The body of this monster is scaled by 1.2, so reading 1 shows that the shadow does not take
    // over the body's scale.
    EXPECT_EQ(wisp.ShadowScaleX(), 1.0f) << "no shadow scale reads 1";
    EXPECT_EQ(wyrm.MonsterType(), HeroSystem::MonsterTypeEnum::BOSS);
}

TEST(BattleMonsterTest, StealsOnceEach) {
    auto context = Testing::LoadContext();
    BattleMonster bandit(*context, Monster(1, 505));
    // Money is stolen without a generator here: 7 levels times 10 gives 70. The second try pays 0
    // and leaves the seed untouched.
    EXPECT_EQ(bandit.StealMoney(nullptr, 1.0f, 0, 10), 70u) << "10 per level, level 7";
    MersenneTwister seed(5);
    EXPECT_EQ(bandit.StealMoney(&seed, 1.0f, 0, 10), 0u);
    EXPECT_EQ(Testing::WordsDrawn(seed, 5), 0);

    // A sure hit rolls the drop table once more than its drop amount (one entry of two).
    const std::optional<MonsterDropItem> item = bandit.StealItem(&seed, 1.0f, 0);
    EXPECT_EQ(Testing::DrawsMade(seed, 5), 2);
    EXPECT_TRUE(bandit.IsStealItem);
    // Copying the generator keeps its state, so the two next numbers agree only if the second
    // steal drew nothing.
    MersenneTwister after = seed;
    EXPECT_FALSE(bandit.StealItem(&seed, 1.0f, 0).has_value());
    EXPECT_EQ(seed.NextUInt32(), after.NextUInt32()) << "no draw the second time";
    (void)item;

    BattleMonster wisp(*context, Monster(2, 503));
    MersenneTwister miss(5);
    // A chance below nothing draws once and fails, and uses the item up all the same.
    EXPECT_FALSE(wisp.StealItem(&miss, -1.0f, 0).has_value());
    EXPECT_EQ(Testing::DrawsMade(miss, 5), 1);
    // The chance is now certain and the steal still fails with the count at one draw: the attempt
    // is used up, not just the item.
    EXPECT_FALSE(wisp.StealItem(&miss, 1.0f, 0).has_value());
    EXPECT_EQ(Testing::DrawsMade(miss, 5), 1);
}

TEST(BattleMonsterTest, DecPointReportsTheFullAmount) {
    auto context = Testing::LoadContext();
    BattleMonster viper(*context, Monster(1, 502));
    // One attack gives one point, less than the 2 that are then asked for.
    viper.AfterUseSkill(*viper.NormalATK());
    SkillEffectInfo effect;
    effect.Parameter1 = 1;
    effect.Parameter4 = 2;
    // The return value is the amount asked for, not the amount lost: 2 is reported while the
    // points go from 1 to 0. A negative amount reports 0.
    EXPECT_EQ(viper.DecPoint(nullptr, effect, 0), 2);
    EXPECT_EQ(viper.Point(), 0);
    effect.Parameter4 = -3;
    EXPECT_EQ(viper.DecPoint(nullptr, effect, 0), 0);
}

TEST(BattleMonsterTest, WavesKeepTheirEntriesInOrder) {
    auto context = Testing::LoadContext();
    std::vector<CreateBattleMonsterPtr> one = {Monster(1, 501)};
    MonsterWaveInfo single(*context, one);
    ASSERT_EQ(single.Monsters.size(), 1u);
    EXPECT_EQ(single.ToDictionary().size(), 1u);
    // Building the wave leaves its monsters at 0 HP; MonsterInitialize has to run before they
    // count as alive.
    EXPECT_EQ(single.Monsters[0]->HP(), 0);
    single.MonsterInitialize();
    EXPECT_EQ(single.Monsters[0]->HP(), single.Monsters[0]->MaxHP());

    // The ids are out of order on purpose: a dictionary sorted by id would give 1, 2, 3 and fail.
    std::vector<CreateBattleMonsterPtr> three = {Monster(3, 503), Monster(1, 501), Monster(2, 502)};
    MonsterWaveInfo wave(*context, three);
    std::vector<Velmo::Guid> ids;
    for (const auto& [id, monster] : wave.ToDictionary()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<Velmo::Guid>{Testing::Id(3), Testing::Id(1), Testing::Id(2)}));
}

TEST(BattleMonsterTest, AMonsterListedTwiceInAWaveKeepsItsFirstEntry) {
    auto context = Testing::LoadContext();
    // The capture exists before the wave is built, since the messages are written during
    // construction.
    Velmo::Testing::LogCapture log;
    // Doubles are told by the unique id, the first number, not by the monster id. Entries three
    // and four repeat unique id 1 with other monsters, so 501 and 503 stay.
    std::vector<CreateBattleMonsterPtr> twice = {Monster(1, 501), Monster(2, 503), Monster(1, 502), Monster(1, 504)};
    MonsterWaveInfo wave(*context, twice);
    std::vector<uint32_t> monsters;
    for (const auto& monster : wave.Monsters) monsters.push_back(monster->MonsterId());
    EXPECT_EQ(monsters, (std::vector<uint32_t>{501, 503}));
    std::vector<Velmo::Guid> ids;
    for (const auto& [id, monster] : wave.ToDictionary()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<Velmo::Guid>{Testing::Id(1), Testing::Id(2)}));
    const std::string dropped = "The wave lists monster " + Testing::Id(1).ToString() + " (monster id ";
    // Each dropped entry gets its own message, naming the monster id that was dropped and not the
    // one kept.
    EXPECT_EQ(log.Count(dropped + "502) twice: the later entry is dropped"), 1u);
    EXPECT_EQ(log.Count(dropped + "504) twice: the later entry is dropped"), 1u);
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
