// The statistics a unit's buffs give: summed again from the valid buffs at each recalculation, in
// collection order and single precision.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "gamecore/battle/Model/BuffAttribute.h"

namespace GameCore::BattleSystem::Model {
namespace {

using HeroSystem::Element;
using HeroSystem::Feature;

// Checks the sums a buff collection derives from its rows, comparing floats bit for bit so that a
// changed order or precision of the additions shows. The Attribute helper turns Row entries into
// settings, applies them as often as asked and recalculates once, so a test reads finished sums
// from Value. Expected values repeat the same float steps in the same order. The last test builds
// its collection by hand, because it looks at what happens between two recalculations.
struct Row {
    uint32_t id;
    BuffEffect effect;
    float p1 = 0;
    int32_t p2 = 0;
    float p3 = 0;
    int32_t p4 = 0;
    int32_t floor = 5;
    BuffType type = BuffType::POSITIVE;
};

// Every test row has its own group, so the rows add up instead of replacing each other.
class Attribute {
public:
    // Applies row i stacks[i] times, then recalculates.
    Attribute(std::vector<Row> rows, std::vector<int> stacks = {}) {
        for (size_t i = 0; i < rows.size(); ++i) {
            auto row = std::make_shared<BuffSetting>();
            row->Id = rows[i].id;
            row->GroupId = rows[i].id;
            row->Effect = rows[i].effect;
            row->Parameter1 = rows[i].p1;
            row->Parameter2 = rows[i].p2;
            row->Parameter3 = rows[i].p3;
            row->Parameter4 = rows[i].p4;
            row->Floor = rows[i].floor;
            row->Type = rows[i].type;
            m_Rows.push_back(row);
            // Rows without an entry in stacks are applied once. The default floor of 5 leaves room
            // for the repeats used here; a lower floor would cut them off.
            for (int n = 0; n < (i < stacks.size() ? stacks[i] : 1); ++n) Value.AddBuff({}, row.get(), 0, 0);
        }
        Value.ReCalculateBuff(0.5f);
    }
    BuffAttribute Value;

private:
    // Owns the rows, since the collection is given plain pointers to them.
    std::vector<std::shared_ptr<BuffSetting>> m_Rows;
};

// Copies the bit pattern, because == would treat 0.0f and -0.0f as equal and hide a different sign
// of zero.
uint32_t Bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// On failure the arguments are evaluated a second time for the message, so they must have no side
// effects.
#define EXPECT_FLOAT_BITS(actual, expected) EXPECT_EQ(Bits(actual), Bits(expected)) << (actual) << " vs " << (expected)

TEST(BuffAttributeTest, RatesAreSummedPerStackInCollectionOrder) {
    Attribute a({{1, BuffEffect::ATK_ADD, 0.1f}, {2, BuffEffect::ATK_ADD, 0.05f}}, {2, 1});
    EXPECT_FLOAT_BITS(a.Value.Atk, (0.0f + 0.1f * 2.0f) + 0.05f);

    // Stacks multiply the rate before it is added: two of 0.2 and three of -0.07 give 0.4 - 0.21,
    // about 0.19. The petrified defence and the damage reduction ignore the stack count, so 0.15
    // stays 0.15 at four stacks.
    struct Case {
        const char* name;
        std::vector<Row> rows;
        std::vector<int> stacks;
        float BuffAttribute::*stat;
        float expected;
    } cases[] = {
        {"attack down", {{1, BuffEffect::ATK_DEC, 0.3f}}, {3}, &BuffAttribute::Atk, 0.0f - 0.3f * 3.0f},
        {"defence",
         {{1, BuffEffect::DEF_ADD, 0.2f}, {2, BuffEffect::DEF_DEC, 0.07f}},
         {2, 3},
         &BuffAttribute::Def,
         (0.0f + 0.4f) - 0.07f * 3.0f},
        {"petrified defence is added once", {{1, BuffEffect::PETROCHEMICAL, 0.5f}}, {3}, &BuffAttribute::Def, 0.5f},
        {"crit",
         {{1, BuffEffect::CRIT_ADD, 0.1f}, {2, BuffEffect::CRIT_DEC, 0.03f}},
         {1, 2},
         &BuffAttribute::Crit,
         0.1f - 0.03f * 2.0f},
        {"crit damage", {{1, BuffEffect::CRIT_DAMAGE_ADD, 0.25f}}, {2}, &BuffAttribute::CritDamageRate, 0.5f},
        {"damage reduction once", {{1, BuffEffect::DAMAGE_DEC, 0.15f, 20}}, {4}, &BuffAttribute::DamageDecRate, 0.15f},
    };
    for (const Case& c : cases) {
        Attribute b(c.rows, c.stacks);
        EXPECT_FLOAT_BITS(b.Value.*c.stat, c.expected) << c.name;
    }
}

TEST(BuffAttributeTest, WholeNumberStatsAndFlags) {
    Attribute a({{1, BuffEffect::SPEED_ADD, 0, 5},
                 {2, BuffEffect::SPEED_DEC, 0, 2},
                 {3, BuffEffect::ZOL_RECOVER_ADD, 0, 10},
                 {4, BuffEffect::HATE_ADD, 0, 50},
                 {5, BuffEffect::DAMAGE_DEC, 0.1f, 20},
                 {6, BuffEffect::SLEEP},
                 {7, BuffEffect::WEAK_BODY}},
                {3, 2, 2, 3, 2, 1, 1});
    // Speed counts stacks: 5 x 3 less 2 x 2 is 11. Hate stays 50 at three stacks and DamageDec 20
    // at two, as these are not multiplied.
    EXPECT_EQ(a.Value.Speed, 15 - 4);
    EXPECT_EQ(a.Value.ZOLRecoverAdd, 20);
    EXPECT_EQ(a.Value.Hate, 50);
    EXPECT_EQ(a.Value.DamageDec, 20);
    EXPECT_TRUE(a.Value.Sleep);
    EXPECT_TRUE(a.Value.WeakBody);
    EXPECT_TRUE(a.Value.DontActive());
    EXPECT_FALSE(a.Value.Frozen);
    // Clear resets sums and flags but keeps the seven buffs, so a recalculation can build the sums
    // again.
    a.Value.Clear();
    EXPECT_EQ(a.Value.Speed, 0);
    EXPECT_FALSE(a.Value.Sleep);
    EXPECT_EQ(a.Value.Buffs().size(), 7u);
}

TEST(BuffAttributeTest, ElementDefenceRates) {
    // Frozen: wind -1, water +0.5; combustion: fire -1; ALL (99) 0.2 and the four elements (98) 0.1.
    Attribute a({{1, BuffEffect::FROZEN},
                 {2, BuffEffect::COMBUSTION},
                 {3, BuffEffect::ANTI_ELEMENT_ADD, 0.2f, 99},
                 {4, BuffEffect::ANTI_ELEMENT_ADD, 0.1f, 98}});
    // The rates that apply to an element are summed in row order. Water gets 0.5, 0.2 and 0.1,
    // about 0.8; light and NONE lie outside the four elements, so both take the 0.2 of ALL alone.
    struct Case {
        Element element;
        float expected;
    } cases[] = {
        {Element::WIND, ((0.0f + -1.0f) + 0.2f) + 0.1f},
        {Element::WATER, ((0.0f + 0.5f) + 0.2f) + 0.1f},
        {Element::FIRE, ((0.0f + -1.0f) + 0.2f) + 0.1f},
        {Element::LAND, (0.0f + 0.2f) + 0.1f},
        {Element::LIGHT, 0.0f + 0.2f},
        {Element::NONE, 0.0f + 0.2f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_BITS(a.Value.GetElementDefRate(c.element), c.expected) << static_cast<int>(c.element);
    EXPECT_TRUE(a.Value.Frozen);
    EXPECT_TRUE(a.Value.Combustion);

    // Petrified raises land by 0.5 and lowers fire by 1 whatever its Parameter1, here 0.3, which
    // goes to defence instead. The second row names element 1, land, and takes 0.25 off.
    Attribute petrified({{1, BuffEffect::PETROCHEMICAL, 0.3f}, {2, BuffEffect::ANTI_ELEMENT_DEC, 0.25f, 1}});
    EXPECT_FLOAT_BITS(petrified.Value.GetElementDefRate(Element::LAND), 0.5f - 0.25f);
    EXPECT_FLOAT_BITS(petrified.Value.GetElementDefRate(Element::FIRE), -1.0f);

    // The first row names element 5, light, and the second all of them. A decrease is kept as a
    // negative rate and added, so light ends near 0.2 and dark at -0.1.
    Attribute damage({{1, BuffEffect::ELEMENT_DAMAGE_ADD, 0.3f, 5}, {2, BuffEffect::ELEMENT_DAMAGE_DEC, 0.1f, 99}});
    EXPECT_FLOAT_BITS(damage.Value.GetElementDamageRate(Element::LIGHT), 0.3f + -0.1f);
    EXPECT_FLOAT_BITS(damage.Value.GetElementDamageRate(Element::DARK), -0.1f);
}

TEST(BuffAttributeTest, FeatureSkillTypeAndResistanceTables) {
    Attribute a({{1, BuffEffect::FEATURE_DAMAGE_ADD, 0.2f, static_cast<int32_t>(Feature::ARMOR)},
                 {2, BuffEffect::FEATURE_DAMAGE_ADD, 0.3f, static_cast<int32_t>(Feature::MALE)},
                 {3, BuffEffect::FEATURE_DEF_ADD, 0.4f, static_cast<int32_t>(Feature::ARMOR)},
                 {4, BuffEffect::FEATURE_DAMAGE_ADD, 0.9f, static_cast<int32_t>(Feature::NONE)},
                 {5, BuffEffect::UPANISHADS_DAMAGE_ADD, 0.1f},
                 {6, BuffEffect::UPANISHADS_DAMAGE_DEC, 0.05f},
                 {7, BuffEffect::ANTI_BUFF_ADD, 0.2f, static_cast<int32_t>(BuffEffect::POISON), 0.3f, 40},
                 {8, BuffEffect::ANTI_BUFF_DEC, 0.05f, static_cast<int32_t>(BuffEffect::POISON), 0.1f, 40},
                 {9, BuffEffect::ANTI_BUFF_ADD, 0.7f, static_cast<int32_t>(BuffEffect::NONE), 0.7f, 0},
                 {10, BuffEffect::CURSE, 0.25f}},
                {1, 1, 1, 1, 2, 1, 1, 1, 1, 2});
    // ARMOR stands twice and counts twice: 0.2 + 0.3 + 0.2 for damage and 0.4 + 0.4 for defence.
    // NONE adds nothing, since the row that names it is left out of the table.
    const Feature armorAndMale[] = {Feature::ARMOR, Feature::NONE, Feature::MALE, Feature::ARMOR};
    EXPECT_FLOAT_BITS(a.Value.GetFeatureDamageRate(armorAndMale), ((0.0f + 0.2f) + 0.3f) + 0.2f);
    EXPECT_FLOAT_BITS(a.Value.GetFeatureDefRate(armorAndMale), (0.0f + 0.4f) + 0.4f);
    EXPECT_EQ(a.Value.FeatureDamageRate.Find(Feature::NONE), nullptr);
    EXPECT_FLOAT_BITS(a.Value.GetSkillTypeDamageRate(SkillTypeEnum::UPANISHADS), (0.0f + 0.1f * 2.0f) + -0.05f);
    EXPECT_FLOAT_BITS(a.Value.GetSkillTypeDamageRate(SkillTypeEnum::INITIATIVE), 0.0f);
    // The NONE effect and group 0 of row 9 add nothing.
    EXPECT_EQ(a.Value.BuffEffectResistance.size(), 2u);
    EXPECT_EQ(a.Value.BuffGroupIdResistance.size(), 1u);

    BuffSetting poison;
    poison.Effect = BuffEffect::POISON;
    poison.GroupId = 40;
    // Resistance by effect and by group are summed apart and then added: 0.15 for POISON plus 0.2
    // for group 40.
    EXPECT_FLOAT_BITS(a.Value.GetBuffResistance(&poison), (0.0f + (0.2f + -0.05f)) + (0.3f + -0.1f));
    BuffSetting declaration;
    declaration.Effect = BuffEffect::DEATH_DECLARATION;
    // Two stacks of curse give -0.5, so a cursed unit resists a declaration less than one without
    // the curse.
    EXPECT_FLOAT_BITS(a.Value.GetBuffResistance(&declaration), -(0.25f * 2.0f));
    EXPECT_TRUE(a.Value.Curse);
    EXPECT_EQ(a.Value.GetBuffResistance(nullptr), 0.0f);
}

TEST(BuffAttributeTest, RecalculationDropsExpiredBuffsAndKeepsResidentOnesAtZeroStacks) {
    auto timed = std::make_shared<BuffSetting>();
    timed->Id = timed->GroupId = 1;
    timed->Effect = BuffEffect::ATK_ADD;
    timed->Parameter1 = 0.5f;
    auto resident = std::make_shared<BuffSetting>();
    resident->Id = resident->GroupId = 2;
    resident->Effect = BuffEffect::CRIT_ADD;
    resident->Type = BuffType::RESIDENT;
    resident->Parameter1 = 0.2f;
    auto flag = std::make_shared<BuffSetting>();
    flag->Id = flag->GroupId = 3;
    flag->Effect = BuffEffect::HIT;
    flag->Type = BuffType::RESIDENT;

    BuffAttribute a;
    a.AddBuff({}, timed.get(), 1, 0);
    a.AddBuff({}, resident.get(), 0, 0);
    a.AddBuff({}, flag.get(), 0, 0);
    a.ReCalculateBuff(1.0f);
    EXPECT_FLOAT_BITS(a.Atk, 0.5f);
    // Expires the timed buff; the next two calls take the single stack of the resident ones, named
    // by group.
    a.DecBuffRound();
    a.DecBuffFloor(2, 1);
    a.DecBuffFloor(3, 1);
    EXPECT_FLOAT_BITS(a.Atk, 0.5f);  // unchanged until the next recalculation
    // Drops the expired buff and sums the rest anew. A resident buff at zero stacks stays but
    // gives 0.2 x 0 to crit, while the Hit flag does not depend on stacks.
    a.ReCalculateBuff(0.25f);
    EXPECT_EQ(a.Atk, 0.0f);
    EXPECT_EQ(a.Crit, 0.0f);
    EXPECT_TRUE(a.Hit);
    ASSERT_EQ(a.Buffs().size(), 2u);
    EXPECT_EQ(a.Buffs()[0]->HPRateRecord, 0.25f);
    EXPECT_TRUE(a.GetRemoveBuffs().empty());
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
