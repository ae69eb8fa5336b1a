// What badges, crystals, exceed, favorability, features and styles give a hero in battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamecore/battle/Model/BadgeAttribute.h"
#include "gamecore/battle/Model/BattleStyleInfo.h"
#include "gamecore/battle/Model/CrystalAttributte.h"
#include "gamecore/battle/Model/ExceedAttribute.h"
#include "gamecore/battle/Model/FavorabilityBuffAttribute.h"
#include "gamecore/battle/Model/FeatureAttribute.h"
#include "tests/gamecore/battle/BattleTestData.h"

namespace GameCore::BattleSystem::Model {
namespace {

using HeroSystem::Feature;
using HeroSystem::Protocols::Structure::NowBattleStyle;
using Testing::Item;

// Totals are kept per style, and the getters answer for the style currently shown. Both badges
// here leave style A empty, so each total is zero until SetStyle(false) turns the same object to
// style B, with no second Initialize.
TEST(EquipmentAttributesTest, BadgesCountForTheirPositionsStyleOnly) {
    auto context = Testing::LoadContext();
    BadgeAttribute badges;
    // The last argument of Item is the position: 7001 sits at 5, as GetBadge(5) confirms below,
    // and 7003 at 3. The second badge is there to show that an item at a non-badge position
    // changes no total.
    badges.Initialize(*context, std::vector<ItemDataPtr>{Item(1, 7001, 5), Item(2, 7003, 3)});
    EXPECT_EQ(badges.MaxHP(), 0) << "style A shows A, where nothing sits";
    EXPECT_EQ(badges.Atk(), 0);
    badges.SetStyle(false);
    EXPECT_EQ(badges.MaxHP(), 150) << "position 3 is no badge position";
    EXPECT_EQ(badges.Hate(), 10);
    EXPECT_EQ(badges.AtkRate(), 0.1f);
    ASSERT_NE(badges.InitiativeSkill(), nullptr);
    EXPECT_EQ(badges.InitiativeSkill()->Id(), 800101u);
    // This overload names the style itself, so true asks for style A even while style B is shown.
    EXPECT_EQ(badges.GetInitiativeSkill(true), nullptr);
    ASSERT_EQ(badges.BuffSkills().size(), 1u);
    EXPECT_EQ(badges.BuffSkills()[0]->Id, 800201u);
    EXPECT_EQ(badges.GetBadge(5)->ItemId, 7001u);
    EXPECT_EQ(badges.GetBadge(0), nullptr);

    // CooldownRound sets the value when given an argument and reads it when given none.
    badges.GetInitiativeSkill(false)->CooldownRound(2);
    // The change is added to the remaining rounds and stops at zero: 2 - 1 leaves 1, then 1 - 5
    // gives 0 and not -4.
    badges.SkillCooldownRoundChange(-1);
    EXPECT_EQ(badges.GetInitiativeSkill(false)->CooldownRound(), 1);
    badges.SkillCooldownRoundChange(-5);
    EXPECT_EQ(badges.GetInitiativeSkill(false)->CooldownRound(), 0);
}

// Both skill1 and skill3 name an active skill, and a badge keeps one. The later column wins, and
// the total of one skill shows that the earlier one is dropped rather than kept beside it.
TEST(EquipmentAttributesTest, LaterActiveSkillOfABadgeReplacesTheEarlier) {
    std::string badge = "<root><badge id=\"7001\" skill1=\"800101\" skill3=\"100401\" /></root>";
    auto context = Testing::LoadContext({{"badge.xml", badge}});
    BadgeAttribute badges;
    // Position 0 counts for style A, so the skill can be read without calling SetStyle first.
    badges.Initialize(*context, std::vector<ItemDataPtr>{Item(1, 7001, 0)});
    ASSERT_NE(badges.InitiativeSkill(), nullptr);
    EXPECT_EQ(badges.InitiativeSkill()->Id(), 100401u);
    EXPECT_EQ(badges.GetAllSkills().size(), 1u);
}

TEST(EquipmentAttributesTest, CrystalsByPosition) {
    auto context = Testing::LoadContext();
    CrystalAttributte crystals;
    crystals.Initialize(*context, std::vector<ItemDataPtr>{Item(1, 7101, 1), Item(2, 7101, 4), Item(3, 7102, 5),
                                                           Item(4, 7103, 0), Item(5, 7102, 9)});
    EXPECT_EQ(crystals.MaxHP(), 100);
    EXPECT_EQ(crystals.Speed(), 4);
    EXPECT_EQ(crystals.DamageRandomRate(), 0.02f + 0.02f);
    // Only the shown style changes here; the skill lists checked below are separate members for A
    // and B.
    crystals.SetStyle(false);
    EXPECT_EQ(crystals.MaxHP(), 80) << "positions 5 and 0 add nothing";
    EXPECT_EQ(crystals.Crit(), 0.0f);
    // The skills of positions 5 and 0 go to style B.
    ASSERT_EQ(crystals.BuffSkillBs.size(), 2u);
    EXPECT_EQ(crystals.TriggerSkillBs.size(), 1u);
    EXPECT_TRUE(crystals.BuffSkillAs.empty());
}

// The expected numbers are totals for the given count, not the gain of one step. Going from 1 to 2
// raises HP from 100 to 250 and leaves attack at 10. A negative count gives the same as zero.
TEST(EquipmentAttributesTest, ExceedStepsUpToTheCount) {
    auto context = Testing::LoadContext();
    struct Case {
        int32_t times;
        int64_t hp;
        int32_t atk;
    } cases[] = {{0, 0, 0}, {1, 100, 10}, {2, 250, 10}, {3, 300, 30}, {-1, 0, 0}};
    for (const Case& c : cases) {
        // A fresh object for each case keeps one case's sums out of the next.
        ExceedAttribute exceed;
        exceed.Initialize(*context, 1, c.times);
        EXPECT_EQ(exceed.HP, c.hp) << c.times;
        EXPECT_EQ(exceed.Atk, c.atk) << c.times;
    }
    ExceedAttribute none;
    // An id without exceed rows gives nothing, even with a count of 5.
    none.Initialize(*context, 77, 5);
    EXPECT_EQ(none.HP, 0);
}

TEST(EquipmentAttributesTest, FavorabilitySkillWithoutARowStillGivesItsRate) {
    // Each row carries two independent effects, an integer pair and a float pair. The first row's
    // skill 4242 cannot be found, yet its crit rate must still count. The level 2 row would alter
    // the HP of 30 if it were read at level 1.
    std::string rows =
        "<root><favorability_buff group_id=\"101\" favorability_level=\"1\" effect_int=\"技能獲得\" "
        "parameter_int=\"4242\" "
        "effect_float=\"爆擊率變動\" parameter_float=\"0.02\" />"
        "<favorability_buff group_id=\"101\" favorability_level=\"1\" effect_int=\"HP變動值\" parameter_int=\"30\" "
        "effect_float=\"HP變動倍率\" parameter_float=\"0.1\" />"
        "<favorability_buff group_id=\"101\" favorability_level=\"2\" effect_int=\"HP變動值\" parameter_int=\"70\" "
        "/></root>";
    auto context = Testing::LoadContext({{"favorability_buff.xml", rows}});
    FavorabilityBuffAttribute favorability;
    favorability.Initialize(*context, 101, 1);
    EXPECT_TRUE(favorability.Skills.empty());
    EXPECT_EQ(favorability.GetBuff(HeroSystem::FavorabilityBuffEffect::CRIT), 0.02f);
    EXPECT_EQ(favorability.GetBuff(HeroSystem::FavorabilityBuffEffect::HP), 30.0f) << "level 2 not reached";
    EXPECT_EQ(favorability.GetBuff(HeroSystem::FavorabilityBuffEffect::HP_RATE), 0.1f);
    // An effect that no row mentions reads as zero.
    EXPECT_EQ(favorability.GetBuff(HeroSystem::FavorabilityBuffEffect::ATK), 0.0f);
}

TEST(EquipmentAttributesTest, FeaturesReadOnlyTheirOwnRows) {
    auto context = Testing::LoadContext();
    FeatureAttribute features;
    // NONE comes first so that the test fails if an empty slot ends the reading before ARMOR is
    // reached.
    const Feature list[] = {Feature::NONE, Feature::ARMOR};
    features.Initialize(*context, list);
    EXPECT_EQ(features.DamageDecRate, 0.1f);
    EXPECT_TRUE(features.HaveFeature(Feature::ARMOR));
    EXPECT_FALSE(features.HaveFeature(Feature::PROTOSS));
}

TEST(EquipmentAttributesTest, StyleBonusesFromExceedAndTheRows) {
    auto context = Testing::LoadContext();
    BattleStyleInfo style;
    // The ids 101 and 103 are the rows for styles A and B; the last two arguments are the exceed
    // id and count, as in ExceedAttribute above.
    style.Initialize(*context, NowBattleStyle::StyleA, 101, 103, 1, 3);
    EXPECT_TRUE(style.IsStyleA());
    EXPECT_EQ(style.Atk(), 0.02f);
    EXPECT_EQ(style.AntiNegativeBuff(), 0.1f) << "the hit-rate step raises resistance";
    EXPECT_EQ(style.NegativeBuffHit(), 0.0f);
    EXPECT_EQ(style.Crit(), 0.0f) << "the crit step belongs to style B";
    EXPECT_EQ(style.StyleBCrit, 0.05f);
    // This adds the style rows' bonuses on top of what Initialize took from exceed, so it has to
    // come second: Atk goes from 0.02 to 0.02 + 0.1.
    style.InitializeStyleEffect();
    // The expectation is written as a float sum because EXPECT_EQ compares exactly, and a rounded
    // literal might differ in the last bit.
    EXPECT_EQ(style.Atk(), 0.02f + 0.1f);
    EXPECT_EQ(style.StyleBCrit, 0.05f + 0.1f);
    EXPECT_EQ(style.StyleBCritDamage, 0.2f);

    // A true answer says that the id differs from the current one, not that the change will
    // succeed: 999 passes the check, yet ChangeStyle leaves 101 in place.
    EXPECT_TRUE(style.CheckChangeStyle(999));
    style.ChangeStyle(999);
    EXPECT_EQ(style.Id(), 101u);
    EXPECT_FALSE(style.CheckChangeStyle(101));
    // After the switch, Crit reads the style B fields that were filled earlier, without another
    // Initialize.
    style.ChangeStyle(103);
    EXPECT_EQ(style.Style(), StyleType::CRIT);
    EXPECT_EQ(style.Crit(), 0.05f + 0.1f);

    BattleStyleInfo noA;
    // Style A is asked for, but its id has no row, so the object reports id 0 and the ATTACK
    // default.
    noA.Initialize(*context, NowBattleStyle::StyleA, 4242, 103, 0, 0);
    EXPECT_FALSE(noA.IsStyleA());
    EXPECT_EQ(noA.Id(), 0u);
    EXPECT_EQ(noA.Style(), StyleType::ATTACK);
    BattleStyleInfo noB;
    noB.Initialize(*context, NowBattleStyle::StyleB, 101, 4242, 0, 0);
    // NowStyle is null at this point, so this call also covers adding effects with no current
    // style.
    noB.InitializeStyleEffect();
    EXPECT_EQ(noB.NowStyle, nullptr);
    EXPECT_FALSE(noB.IsStyleA());
    EXPECT_EQ(noB.Atk(), 0.0f) << "the style-B fields";
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
