// The battle hero built from the fixture rows: statistics in their written order, the ZOL gauge,
// skills per style, the replacement ultimate, cooldowns over both styles, style changes, the
// turn voice and a record that lists a skill group twice.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/support/LogCapture.h"

namespace GameCore::BattleSystem::Model {
namespace {

using HeroSystem::Protocols::Structure::NowBattleStyle;
using StageSystem::Protocols::Structure::StageData;
using Testing::Hero;
using Testing::Item;

// The battle's set-up order of a hero (the battle model's steps without the model).
std::unique_ptr<BattleHero> BattleSetUp(const GameSettingContext& context, HeroDataPtr record,
                                        std::vector<ItemDataPtr> badges = {}, std::vector<ItemDataPtr> crystals = {},
                                        std::vector<StageDataPtr> stages = {}) {
    // The order carries the result: badges, crystals and buffs must be in place before InitialHP,
    // so that HP starts at the finished maximum. The statistics test relies on it by expecting
    // 1960 for both MaxHP and HP. ZOL(0) comes last and gives every test that uses this helper an
    // empty gauge to start from.
    auto hero = std::make_unique<BattleHero>(context, std::move(record), stages, NowBattleStyle::StyleA);
    hero->InitializeStyleEffect();
    hero->InitialzeBuff();
    hero->InitializeBadge(badges);
    hero->InitializeCrystal(crystals);
    hero->ReCalculateBuff();
    hero->InitialHP();
    hero->ZOL(0);
    return hero;
}

// Builds a buff row by hand, outside the loaded tables, for effects a test wants on its own. Id
// and GroupId share one number, so rows with different ids also fall in different groups. AddBuff
// takes the raw pointer, so callers hold the returned shared_ptr in a local.
std::shared_ptr<BuffSetting> BuffRow(uint32_t id, BuffEffect effect, int32_t p2) {
    auto row = std::make_shared<BuffSetting>();
    row->Id = id;
    row->GroupId = id;
    row->Effect = effect;
    row->Floor = 1;
    row->Parameter2 = p2;
    return row;
}

TEST(BattleHeroTest, LevelOneStandsAtTheInitialValuesWhateverTheCurve) {
    auto context = Testing::LoadContext();
    // The constructor runs without the set-up steps, so no badge, crystal or buff can add to the
    // row's values. That makes 1200 HP, 300 attack and 110 speed the bases which the sums of the
    // next test start from.
    BattleHero hero(*context, Hero(1, 1), {}, NowBattleStyle::StyleA);
    hero.InitialHP();
    EXPECT_EQ(hero.MaxHP(), 1200);
    EXPECT_EQ(hero.Atk(), 300);
    EXPECT_EQ(hero.Speed(), 110);
    EXPECT_EQ(hero.ExtraHP(), 0);
    EXPECT_EQ(hero.HP(), 1200);
}

TEST(BattleHeroTest, StatisticsAddStyleBadgeCrystalFavorabilityAndExceedInOrder) {
    auto context = Testing::LoadContext();
    auto record = Hero(1, 1);
    // Favorability and exceed are read from the record itself, so both must be set before the hero
    // is built. Badges and crystals arrive separately, through the helper's lists.
    record->FavorabilityLevel = 5;
    record->ExceedTimes = 3;
    auto hero = BattleSetUp(*context, record, {Item(10, 7001, 0)}, {Item(11, 7101, 1)});
    // 1200 x (1 + 0.05 badge) + (150 badge + 50 crystal + 200 favorability + 300 exceed).
    EXPECT_EQ(hero->MaxHP(), 1960);
    // Traced: 1200 x 1.05 = 1260, and the flat parts 150 + 50 + 200 + 300 = 700 bring it to 1960.
    // The flat parts are added after the rate; scaling them as well would give 1995.
    EXPECT_EQ(hero->HP(), 1960);
    // 300 x (((0.12 style + 1) + 0.05) + 0.1 + 0.03) + 20 + 5 + 30.
    EXPECT_EQ(hero->Atk(), 445);
    // Attack before this line is 300 x 1.30 = 390 plus 55 flat, so 445. Speed takes flat additions
    // alone: 110 + 10 = 120.
    EXPECT_EQ(hero->Speed(), 110 + 5 + 3 + 2);
    EXPECT_EQ(hero->Hate(), 110);
    EXPECT_EQ(hero->Def(), 0.1f);
    // EXPECT_EQ compares floats exactly, so the brackets and the zero terms repeat the order in
    // which the hero adds its sources. Grouping the same numbers differently may change the last
    // bit and fail the test.
    EXPECT_EQ(hero->Crit(), ((((0.05f + 0.0f) + 0.0f) + 0.02f) + 0.02f) + 0.0f);
    // The NEGATIVE_BUFF_HIT exceed step raises resistance, not the hit rate.
    EXPECT_EQ(hero->AntiNegativeBuff(), 0.1f);
    EXPECT_EQ(hero->NegativeBuffHit(), 0.0f);
    EXPECT_EQ(hero->DamageRandomRate(), 0.05f + 0.02f);
    EXPECT_EQ(hero->BuffAtk(), 0.1f) << "the passive Valor buff of the style skills";
    ASSERT_EQ(hero->TriggerSkills().size(), 2u) << "Rally from favorability, then Counter of style A";
    EXPECT_EQ(hero->TriggerSkills()[0]->GroupId(), 1011u);
    EXPECT_EQ(hero->TriggerSkills()[1]->GroupId(), 1010u);
    ASSERT_NE(hero->BadgeInitiativeSkill(), nullptr);
    EXPECT_EQ(hero->BadgeInitiativeSkill()->GroupId(), 8001u);

    // Outside a battle the style rows' own values are left out.
    BattleHero shown(*context, record, {}, NowBattleStyle::StyleA);
    // This hero gets its badge and crystal but none of the style, buff or HP steps of BattleSetUp,
    // which is why its attack stays below the 445 above.
    shown.InitializeBadge(std::vector<ItemDataPtr>{Item(10, 7001, 0)});
    shown.InitializeCrystal(std::vector<ItemDataPtr>{Item(11, 7101, 1)});
    // 300 x 1.1999999 (the float sum of the rates) + 55 = 414.99997, truncated.
    EXPECT_EQ(shown.Atk(), 414);
}

TEST(BattleHeroTest, ZOLGaugeGainsCostsAndLosses) {
    auto context = Testing::LoadContext();
    auto hero = BattleSetUp(*context, Hero(1, 1));
    EXPECT_EQ(hero->MaxZOL(), 3000);
    // 2500 at a rate of 2.5 means that one bar is 1000, so the maximum of 3000 is three bars. The
    // ultimate costs one bar: 2500 falls to 1500, and 999 is refused for being one point short.
    hero->ZOL(2500);
    EXPECT_EQ(hero->ZOLRate(), 2.5f);
    ASSERT_NE(hero->Upanishads(), nullptr);
    EXPECT_TRUE(hero->CanUseSkill(hero->Upanishads().get()));
    hero->UseSkillCost(hero->Upanishads());
    EXPECT_EQ(hero->ZOL(), 1500);
    hero->ZOL(999);
    EXPECT_FALSE(hero->CanUseSkill(hero->Upanishads().get()));

    auto recoverAdd = BuffRow(90, BuffEffect::ZOL_RECOVER_ADD, 20);
    auto noPower = BuffRow(91, BuffEffect::DONT_ADD_POWER, 0);
    // AddBuff alone is not relied on here: ReCalculateBuff follows it before the gauge is
    // measured, as it does again for the second buff below.
    hero->AddBuff(Velmo::Guid(), recoverAdd.get(), 0, 0);
    hero->ReCalculateBuff();
    hero->ZOL(0);
    hero->AfterUseSkill(*hero->NormalATK());
    EXPECT_EQ(hero->ZOL(), 120) << "Slash adds 100, plus the recovery bonus";
    // 2950 + 120 would be 3070, so this case shows the gain being cut at the maximum of 3000.
    hero->ZOL(2950);
    hero->AfterUseSkill(*hero->NormalATK());
    EXPECT_EQ(hero->ZOL(), 3000);
    hero->ZOL(0);
    hero->AfterUseSkill(*hero->Upanishads());
    EXPECT_EQ(hero->ZOL(), 0) << "no AddZOL, no bonus either";
    // The recovery bonus is still on the hero at this point. The gauge staying at 0 therefore
    // shows that DONT_ADD_POWER stops both the skill's own 100 and the bonus of 20.
    hero->AddBuff(Velmo::Guid(), noPower.get(), 0, 0);
    hero->ReCalculateBuff();
    hero->AfterUseSkill(*hero->NormalATK());
    EXPECT_EQ(hero->ZOL(), 0);
}

TEST(BattleHeroTest, DecZOLRemovesTheFullAmountWhateverTheGaugeHeld) {
    auto context = Testing::LoadContext({{"parameter.xml", "<root><parameter id=\"1\" value=\"1000\" /></root>"}});
    auto hero = BattleSetUp(*context, Hero(1, 1));
    SkillEffectInfo effect;
    effect.Effect = SkillEffectEnum::DEC_ZOL;
    effect.Parameter1 = 1;
    effect.Parameter2 = 300;
    // The loss is the flat 300 plus 0.1 of 1000, so 400. It is not a share of the current gauge,
    // as a gauge of 100 gives the same 400.
    effect.Parameter3 = 0.1f;
    struct Case {
        int32_t gauge;
        int32_t left;
    } cases[] = {{1000, 600}, {100, 0}};
    // With 1000 in the gauge 400 leaves 600; with 100 the gauge stops at 0 instead of going to
    // -300. The return value is 400 in both cases, so callers must not read it as the amount that
    // really left the gauge.
    for (const Case& c : cases) {
        hero->ZOL(c.gauge);
        // Each case gets a new generator, and the seed 1 is the number handed to WordsDrawn below,
        // so a draw made in one case cannot hide or show up in the other.
        Velmo::Utilities::MersenneTwister seed(1);
        EXPECT_EQ(hero->DecZOL(&seed, &effect, 0), 400);
        EXPECT_EQ(hero->ZOL(), c.left);
        EXPECT_EQ(Testing::WordsDrawn(seed, 1), 0) << "a hit of 1 draws nothing";
    }
    // Without an effect there is nothing to take, and the call must return 0 before it touches the
    // generator, which is null here too.
    EXPECT_EQ(hero->DecZOL(nullptr, nullptr, 0), 0);
}

TEST(BattleHeroTest, ClearedStageGivesTheReplacementUltimate) {
    auto context = Testing::LoadContext();
    // Both records name the same stage and differ only in WinTimes, so the test separates a stage
    // that was won from one that merely has a record. Only the won stage turns ultimate 1007 into
    // 1013; having no record at all counts as not won.
    auto cleared = std::make_shared<StageData>(Velmo::Guid(), 10002);
    cleared->WinTimes = 1;
    auto notYet = std::make_shared<StageData>(Velmo::Guid(), 10002);
    struct Case {
        StageDataPtr stage;
        uint32_t ultimate;
    } cases[] = {{cleared, 1013}, {notYet, 1007}, {nullptr, 1007}};
    for (const Case& c : cases) {
        std::vector<StageDataPtr> stages;
        if (c.stage) stages.push_back(c.stage);
        BattleHero hero(*context, Hero(1, 1), stages, NowBattleStyle::StyleA);
        ASSERT_NE(hero.UpanishadsA, nullptr);
        EXPECT_EQ(hero.UpanishadsA->GroupId(), c.ultimate);
        EXPECT_EQ(hero.UpanishadsA->SkillXml->Level, 1) << "not owned: level 1";
        EXPECT_EQ(hero.UpanishadsB->GroupId(), 1008u) << "style B has no replacement";
    }
}

TEST(BattleHeroTest, OwnedSkillLevelsAndSharedStyleSkillsCoolDownTwice) {
    auto context = Testing::LoadContext();
    // The pairs are skill group and owned level. A skill row's id is the group times 100 plus the
    // level, so {1004, 2} must lead to row 100402 and {1007, 2} to row 100702.
    auto hero = BattleSetUp(*context, Hero(1, 1, 1, {{1004, 2}, {1007, 2}}));
    ASSERT_EQ(hero->InitiativeSkills().size(), 1u);
    EXPECT_EQ(hero->InitiativeSkills()[0]->Id(), 100402u) << "the owned level";
    EXPECT_EQ(hero->UpanishadsA->Id(), 100702u);

    SkillInfoPtr counterA = *hero->TriggerSkillAs.Find(1010);
    SkillInfoPtr counterB = *hero->TriggerSkillBs.Find(1010);
    // Both styles hold the same SkillInfo object, not two equal ones. RoundEnd goes over the
    // skills of both styles, so this object is lowered twice, from 5 to 3, while Blaze is lowered
    // once, from 5 to 4. Giving each style its own copy would change the count.
    ASSERT_EQ(counterA, counterB);
    counterA->CooldownRound(5);
    SkillInfoPtr blaze = hero->InitiativeSkills()[0];
    blaze->CooldownRound(5);
    hero->RoundEnd(nullptr);
    EXPECT_EQ(counterA->CooldownRound(), 3);
    EXPECT_EQ(blaze->CooldownRound(), 4);
}

TEST(BattleHeroTest, ASkillGroupListedTwiceInTheRecordKeepsItsFirstEntry) {
    auto context = Testing::LoadContext();
    struct Case {
        // The first two cases hold the same entries in opposite order: level 2 first gives row
        // 100402, level 1 first gives 100401. So position decides, not the higher level. The third
        // case mixes two doubled groups, so the repeats are not neighbours.
        std::vector<std::pair<uint32_t, int32_t>> skills;
        uint32_t blaze;
        uint32_t inferno;
        std::vector<uint32_t> doubled;
    } cases[] = {
        {{{1004, 2}, {1004, 1}}, 100402, 100701, {1004}},
        {{{1004, 1}, {1004, 2}}, 100401, 100701, {1004}},
        {{{1007, 2}, {1004, 1}, {1007, 1}, {1004, 2}}, 100401, 100702, {1007, 1004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skills.size());
        // The capture has to exist before the hero is built, because the warning about a doubled
        // group is logged during construction and set-up.
        Velmo::Testing::LogCapture log;
        const HeroDataPtr record = Hero(1, 1, 1, c.skills);
        auto hero = BattleSetUp(*context, record);
        ASSERT_EQ(hero->InitiativeSkills().size(), 1u);
        EXPECT_EQ(hero->InitiativeSkills()[0]->Id(), c.blaze);
        ASSERT_NE(hero->UpanishadsA, nullptr);
        EXPECT_EQ(hero->UpanishadsA->Id(), c.inferno);
        for (uint32_t group : c.doubled)
            EXPECT_EQ(log.Count("Hero " + record->UniqueId.ToString() + " (hero id 1) lists skill group " +
                                std::to_string(group) + " twice: the later entry is dropped"),
                      1u)
                << group;
    }
}

TEST(BattleHeroTest, StyleChanges) {
    auto context = Testing::LoadContext();
    auto hero = BattleSetUp(*context, Hero(1, 1), {Item(10, 7001, 0), Item(12, 7002, 5)});
    // Blessing (a MY_ALL passive of the style-A badge) is in force as the battle would give it.
    hero->AddBuff(Velmo::Guid(), static_cast<uint32_t>(2006), 0, 0);
    hero->ReCalculateBuff();
    ASSERT_TRUE(hero->HaveBuff(BuffEffect::CRIT_ADD));

    // 101 is the style already in force. The change is refused, RemoveBuffs stays unset rather
    // than empty, and the badge's buff survives.
    ChangeStyleInfo same = hero->ChangeStyle(101);
    EXPECT_FALSE(same.Success);
    EXPECT_FALSE(same.RemoveBuffs.has_value());
    EXPECT_TRUE(hero->HaveBuff(BuffEffect::CRIT_ADD));

    // An id of neither style still reports success and removes the badge's passive buff 2006.
    // Success alone therefore does not tell a caller that the style has changed.
    ChangeStyleInfo neither = hero->ChangeStyle(999);
    EXPECT_TRUE(neither.Success);
    EXPECT_EQ(neither.RemoveBuffs, std::vector<uint32_t>{2006});
    EXPECT_TRUE(hero->IsStyleA()) << "an id of neither style changes nothing but the buffs";
    EXPECT_FALSE(hero->HaveBuff(static_cast<uint32_t>(206)));

    // Normal attack, style type and badge effects must all switch together. The badge skill
    // becomes null because badge 7001, which supplied skill 8001 under style A, no longer counts
    // and badge 7002 brings none.
    ChangeStyleInfo toB = hero->ChangeStyle(102);
    EXPECT_TRUE(toB.Success);
    EXPECT_FALSE(hero->IsStyleA());
    EXPECT_EQ(hero->NowStyleType(), StyleType::GUARD);
    EXPECT_EQ(hero->NormalATK()->GroupId(), 1002u);
    EXPECT_EQ(hero->Hate(), 100 + 50) << "the style-B badge";
    EXPECT_EQ(hero->BadgeInitiativeSkill(), nullptr);
}

// The field skips units by the conditions their trigger skills hold: that answer must follow a
// replaced skill and the style in force, or a trigger would silently never fire.
TEST(BattleHeroTest, TriggerConditionsFollowReplacedSkillsAndTheStyle) {
    auto context = Testing::LoadContext();
    auto hero = BattleSetUp(*context, Hero(1, 1));
    SkillInfoPtr counter = *hero->TriggerSkillAs.Find(1010);
    ASSERT_EQ(counter, *hero->TriggerSkillBs.Find(1010));
    // The condition is read from the fixture, and the second one is chosen to differ from it, so
    // the test keeps its meaning if the row of group 1010 is given another condition.
    const TriggerConditionEnum held = counter->SkillXml->TriggerCondition;
    const TriggerConditionEnum other =
        held == TriggerConditionEnum::CRIT ? TriggerConditionEnum::DEATH : TriggerConditionEnum::CRIT;
    ASSERT_TRUE(hero->HasTriggerSkillOf(held));
    ASSERT_FALSE(hero->HasTriggerSkillOf(other));

    // The style-A copy of the group gets a row of another condition; style B keeps the old one.
    SkillSetting changedRow = *counter->SkillXml;
    // The edit is made on a copy of the row, so the loaded table and style B, which still points
    // to the old SkillInfo, keep the original condition.
    changedRow.TriggerCondition = other;
    hero->UpdateSkill(std::make_shared<SkillInfo>(&changedRow));
    EXPECT_TRUE(hero->HasTriggerSkillOf(other));
    EXPECT_FALSE(hero->HasTriggerSkillOf(held));

    // Style B was not touched by UpdateSkill, so the answers must swap back. An answer stored at
    // construction, or not renewed on a style change, would fail here.
    ASSERT_TRUE(hero->ChangeStyle(102).Success);
    EXPECT_TRUE(hero->HasTriggerSkillOf(held));
    EXPECT_FALSE(hero->HasTriggerSkillOf(other));
}

TEST(BattleHeroTest, TurnVoicePlaysTheFullBarOnce) {
    using HeroSystem::VoiceUse;
    auto context = Testing::LoadContext();
    auto hero = BattleSetUp(*context, Hero(1, 1));
    hero->CheckBattleActiveVoiceUse();
    EXPECT_EQ(hero->BattleActiveVoiceUse, VoiceUse::Battle_Active);
    // 1000 is exactly one bar, the cost of the ultimate. The first check that sees it picks the
    // full-bar voice; the second, at the same gauge, falls back to the normal one.
    hero->ZOL(1000);
    hero->CheckBattleActiveVoiceUse();
    EXPECT_EQ(hero->BattleActiveVoiceUse, VoiceUse::Upanishad_Can_Use);
    hero->CheckBattleActiveVoiceUse();
    EXPECT_EQ(hero->BattleActiveVoiceUse, VoiceUse::Battle_Active);
    SkillInfoPtr blaze = hero->InitiativeSkills()[0];
    // The check between the two cooldown values matters: it lets the hero see Blaze as not ready,
    // so that the next check sees it become ready. The gauge still holds its full bar, but that
    // voice has been played already.
    blaze->CooldownRound(1);
    hero->CheckBattleActiveVoiceUse();
    blaze->CooldownRound(0);
    hero->CheckBattleActiveVoiceUse();
    EXPECT_EQ(hero->BattleActiveVoiceUse, VoiceUse::Skill_Can_Use);
}

TEST(BattleHeroTest, MissingRecordOrRowGivesAnEmptyHero) {
    auto context = Testing::LoadContext();
    // Two ways to have no hero: no record at all, and a record whose hero id 4242 has no row. Both
    // must build without failing and give the same defaults, with 0 HP and therefore not alive.
    for (HeroDataPtr record : {HeroDataPtr(), Hero(1, 4242)}) {
        BattleHero hero(*context, record, {}, NowBattleStyle::StyleA);
        hero.InitialHP();
        EXPECT_EQ(hero.MaxHP(), 0);
        EXPECT_FALSE(hero.IsAlive());
        EXPECT_TRUE(hero.GetAllSkills().empty());
        EXPECT_EQ(hero.NormalATK(), nullptr);
        EXPECT_EQ(hero.NowStyleType(), StyleType::ATTACK);
        EXPECT_EQ(hero.Gender(), HeroSystem::Gender::Woman);
    }
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
