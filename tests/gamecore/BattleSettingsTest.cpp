// The battle rows of the game data: their hashed texts (which enter the type codes and the
// snapshot), the load checks and the group index, the list columns and the small lookups.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/Serialization/Reflections.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/BattleSystem/ElementCounterSetting.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/GameSettingContext.h"
#include "core/System/Stream.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::BattleSystem {
namespace {

using Velmo::Serialization::Reflections;
using Velmo::Serialization::TypeInfo;
using Velmo::Serialization::TypeOf;

// Builds "Name{member:Type,...}" from a written list, to compare with what the declarations give.
std::string Text(const std::string& name, const std::vector<std::pair<std::string, std::string>>& members) {
    std::string text = name + "{";
    // Each member is followed by a comma, the last one included, so Text("N", {{"A", "T"}}) gives
    // N{A:T,}. Without members the result would be N{}.
    for (const auto& [member, type] : members) text += member + ":" + type + ",";
    return text + "}";
}

// The expected members of SkillSetting, written out by hand instead of being taken from the class,
// so that an accidental change of the class shows as a difference. Order counts, because the list
// is joined into one string: 17 leading members, 4 times 9 for the effect slots and 12 at the end
// make 65.
std::vector<std::pair<std::string, std::string>> SkillMembers() {
    const std::string u = "System.UInt32", i = "System.Int32", s = "System.String", f = "System.Single";
    std::vector<std::pair<std::string, std::string>> m = {
        {"Id", u},
        {"GroupId", u},
        {"Level", i},
        {"Name", s},
        {"Icon", s},
        {"SkillPic", s},
        {"RecoverPic", s},
        {"Element", "GameCore.BattleSystem.SkillElementEnum"},
        {"SkillType", "GameCore.BattleSystem.SkillTypeEnum"},
        {"UpanishadsNamePic", s},
        {"TriggerHeroGroupId", s},
        {"TriggerCondition", "GameCore.BattleSystem.TriggerConditionEnum"},
        {"TriggerRate", f},
        {"TriggerRefer", "GameCore.BattleSystem.TriggerReferEnum"},
        {"TriggerTimes", i},
        {"TriggerParameter1", i},
        {"TriggerParameter2", i}};
    // The four effect slots have the same nine members, and one slot is complete before the next
    // begins. The slot letter stands before the digit, as in ParameterA1, and the five parameters
    // alternate between float and integer only up to the fourth: the fifth is an integer again.
    for (std::string x : {"A", "B", "C", "D"}) {
        m.push_back({"Effect" + x, "GameCore.BattleSystem.SkillEffectEnum"});
        m.push_back({"Target" + x, "GameCore.BattleSystem.SkillTargetEnum"});
        m.push_back({"TargetJudge" + x, "GameCore.BattleSystem.SkillTargetJudgeEnum"});
        m.push_back({"TargetParameter" + x, i});
        m.push_back({"Parameter" + x + "1", f});
        m.push_back({"Parameter" + x + "2", i});
        m.push_back({"Parameter" + x + "3", f});
        m.push_back({"Parameter" + x + "4", i});
        m.push_back({"Parameter" + x + "5", i});
    }
    // These members follow the four slots. AddEffect has a single slot with four parameters and
    // therefore carries no letter.
    for (auto p :
         std::vector<std::pair<std::string, std::string>>{{"AddEffect", "GameCore.BattleSystem.SkillAddEffectEnum"},
                                                          {"AddEffectParameter1", f},
                                                          {"AddEffectParameter2", i},
                                                          {"AddEffectParameter3", f},
                                                          {"AddEffectParameter4", i},
                                                          {"CostHP", f},
                                                          {"CostZOL", i},
                                                          {"UseTimes", i},
                                                          {"CooldownRound", i},
                                                          {"AddZOL", i},
                                                          {"LevelUpMaterialInfo", s},
                                                          {"Comment", s}})
        m.push_back(p);
    return m;
}

// Compares each row type and enumeration with its expected text, prints its code, then checks that
// the snapshot serializer knows the type. A new row type or enumeration has to be added to the
// table by hand to be covered.
TEST(BattleSettingsTest, PrintsTheHashedTextsOfTheRowsAndTheirEnumerations) {
    const std::string u = "System.UInt32", i = "System.Int32", s = "System.String", f = "System.Single";
    // Both element counter rows have these same members, so one list serves for the two and only
    // the type name sets their texts apart.
    const std::vector<std::pair<std::string, std::string>> counter = {{"Element", "GameCore.HeroSystem.Element"},
                                                                      {"Land", f},
                                                                      {"Water", f},
                                                                      {"Fire", f},
                                                                      {"Wind", f},
                                                                      {"Light", f},
                                                                      {"Dark", f},
                                                                      {"None", f},
                                                                      {"Deity", f}};
    // The text of an enumeration gives its underlying type and none of its values. Adding or
    // renumbering a value leaves the text alone, while changing the underlying type, say from Byte
    // to Int32, alters it.
    auto enumText = [](const std::string& name, const std::string& underlying) {
        return name + "{value__:" + underlying + ",}";
    };
    const std::pair<const TypeInfo*, std::string> expected[] = {
        {&SkillSetting::StaticType(), Text("GameCore.BattleSystem.SkillSetting", SkillMembers())},
        {&BuffSetting::StaticType(),
         Text("GameCore.BattleSystem.BuffSetting", {{"Id", u},
                                                    {"GroupId", u},
                                                    {"Priority", i},
                                                    {"Name", s},
                                                    {"Icon", s},
                                                    {"HitWord", s},
                                                    {"TriggerWord", s},
                                                    {"Type", "GameCore.BattleSystem.BuffType"},
                                                    {"CostRule", "GameCore.BattleSystem.CostTimingPoint"},
                                                    {"Show", "GameCore.Solution"},
                                                    {"Floor", i},
                                                    {"Effect", "GameCore.BattleSystem.BuffEffect"},
                                                    {"Parameter1", f},
                                                    {"Parameter2", i},
                                                    {"Parameter3", f},
                                                    {"Parameter4", i},
                                                    {"Parameter5", i},
                                                    {"Comment", s}})},
        {&ElementCounterSetting::StaticType(), Text("GameCore.BattleSystem.ElementCounterSetting", counter)},
        {&MonsterElementCounterSetting::StaticType(), Text("GameCore.BattleSystem.MonsterElementCounterSetting", counter)},
        {&BattleStyleSetting::StaticType(),
         Text("GameCore.BattleSystem.BattleStyleSetting", {{"Id", u},
                                                           {"Style", "GameCore.BattleSystem.StyleType"},
                                                           {"EffectPath", s},
                                                           {"Atk", f},
                                                           {"DamageDec", f},
                                                           {"Crit", f},
                                                           {"CritDamage", f},
                                                           {"NegativeBuffHit", f},
                                                           {"AntiNegativeBuff", f},
                                                           {"HPRecover", f},
                                                           {"InitiativeSkillDamage", f}})},
        {&TypeOf<SkillTypeEnum>(), enumText("GameCore.BattleSystem.SkillTypeEnum", "System.Byte")},
        {&TypeOf<SkillElementEnum>(), enumText("GameCore.BattleSystem.SkillElementEnum", "System.Int32")},
        {&TypeOf<SkillEffectEnum>(), enumText("GameCore.BattleSystem.SkillEffectEnum", "System.Byte")},
        {&TypeOf<SkillAddEffectEnum>(), enumText("GameCore.BattleSystem.SkillAddEffectEnum", "System.Byte")},
        {&TypeOf<SkillTargetEnum>(), enumText("GameCore.BattleSystem.SkillTargetEnum", "System.Int32")},
        {&TypeOf<SkillTargetJudgeEnum>(), enumText("GameCore.BattleSystem.SkillTargetJudgeEnum", "System.Int32")},
        {&TypeOf<TriggerConditionEnum>(), enumText("GameCore.BattleSystem.TriggerConditionEnum", "System.Byte")},
        {&TypeOf<TriggerReferEnum>(), enumText("GameCore.BattleSystem.TriggerReferEnum", "System.Byte")},
        {&TypeOf<StyleType>(), enumText("GameCore.BattleSystem.StyleType", "System.Byte")},
        {&TypeOf<BuffType>(), enumText("GameCore.BattleSystem.BuffType", "System.Byte")},
        {&TypeOf<CostTimingPoint>(), enumText("GameCore.BattleSystem.CostTimingPoint", "System.Byte")},
        {&TypeOf<BuffEffect>(), enumText("GameCore.BattleSystem.BuffEffect", "System.Int32")},
    };
    for (const auto& [type, text] : expected) {
        // The printed code is for reading in the test output and is not compared with anything;
        // the test passes or fails on the text from which the code is made.
        std::printf("0x%08X  %s\n", Reflections::HashTypeCode(*type), Reflections::HashedText(*type).c_str());
        EXPECT_EQ(Reflections::HashedText(*type), text);
    }
    // Every one of them is a known type of the game core's snapshot serializer.
    const auto& known = GameSettingContext::ClientOptions().SerializerOptions.Modules.back()->Types;
    // `known` is the type list of the last module in the options, so this relies on the game core
    // module standing last. Its entries are functions returning a TypeInfo, and the match is by
    // the address of that object: a second TypeInfo with the same name would not count.
    for (const auto& [type, text] : expected) {
        bool found = false;
        for (auto getter : known) found = found || &getter() == type;
        EXPECT_TRUE(found) << type->FullName;
    }
}

// The text is cut at both # and /, and the pieces are then taken two at a time. A pair with a
// piece that is not a number is dropped as a whole and reading goes on with the next: 101#x/102#3
// gives the pieces 101, x, 102, 3, so the first pair goes and {102, 3} stays. A single piece left
// at the end is ignored.
TEST(BattleSettingsTest, LevelUpMaterialsAreReadInPairs) {
    // The last two rows fix what counts as a number: blanks around it and a leading plus are
    // accepted, 4294967295 is the largest value that fits, 4294967296 loses its pair, -1 is
    // refused and -0 reads as 0.
    struct Case {
        const char* text;
        std::vector<LevelUpMaterial> materials;
    } cases[] = {
        {"101#5/102#3", {{101, 5}, {102, 3}}},
        {"101#5/102", {{101, 5}}},
        {"101#x/102#3", {{102, 3}}},
        {"", {}},
        {"101#5/", {{101, 5}}},
        {"101/5#102/3", {{101, 5}, {102, 3}}},  // both separators split alike
        {"101##5", {}},                         // the empty piece pairs with 101, 5 is left over
        {" 7 #+8/4294967295#1/4294967296#1", {{7, 8}, {4294967295u, 1}}},
        {"-1#2/-0#3", {{0, 3}}},
    };
    for (const Case& c : cases) {
        SkillSetting row;
        row.LevelUpMaterialInfo = std::string(c.text);
        EXPECT_EQ(row.LevelUpMaterials(), c.materials) << c.text;
    }
    // Here the column was never set, which is a different state from the empty text in the table;
    // both must give an empty list.
    SkillSetting absent;
    EXPECT_TRUE(absent.LevelUpMaterials().empty());
}

// The amounts come from the battle fixture data, so editing the tables there can break this test
// although no code has changed.
TEST(BattleSettingsTest, LevelUpMoneyByTheRowsLevelAndType) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    GameCore::Testing::LoadBattleData(context);
    struct Case {
        uint32_t skill;
        uint32_t money;
    } cases[] = {{100302, 500}, {100702, 2000}, {100101, 0}, {100402, 500}};
    for (const Case& c : cases) {
        const SkillSetting* row = context.Skill->Find(c.skill);
        // The assertion ends the test when the fixture lacks the skill, since the next line reads
        // through the pointer.
        ASSERT_NE(row, nullptr) << c.skill;
        EXPECT_EQ(row->LevelUpCostMoney(&context), c.money) << c.skill;
    }
    // A level without a price costs 0, and a call without a context also answers 0 instead of
    // failing. Skill 100101 in the table costs 0 as well, so a caller cannot tell from the amount
    // alone whether a price was found.
    SkillSetting beyond;
    beyond.Level = 9;
    EXPECT_EQ(beyond.LevelUpCostMoney(&context), 0u);
    EXPECT_EQ(beyond.LevelUpCostMoney(nullptr), 0u);
}

// This list is stricter than the level-up materials: one bad piece makes the whole read throw, and
// no partial list is returned.
TEST(BattleSettingsTest, TriggerHerosAreNumbersOrTheReadFails) {
    SkillSetting row;
    row.Id = 42;
    EXPECT_TRUE(row.TriggerHeros().empty());
    // Empty text means no heroes. It needs its own case, because an empty piece within a longer
    // text is an error, as the loop below shows.
    row.TriggerHeroGroupId = std::string("");
    EXPECT_TRUE(row.TriggerHeros().empty());
    row.TriggerHeroGroupId = std::string("3001#3002");
    EXPECT_EQ(row.TriggerHeros(), (std::vector<uint32_t>{3001, 3002}));
    // The three kinds of bad text are a word, an empty piece in the middle and an empty piece
    // after a trailing separator.
    for (const char* bad : {"3001#x", "3001##3002", "3001#"}) {
        row.TriggerHeroGroupId = std::string(bad);
        EXPECT_THROW(row.TriggerHeros(), Velmo::FormatException) << bad;
    }
}

TEST(BattleSettingsTest, LoadCheckFilesRowsByGroupAndLevel) {
    // The index by group and level is static and shared by all contexts, so rows filed by an
    // earlier test would still answer here. It is cleared again at the end so that these rows do
    // not reach later tests.
    SkillSetting::StaticDataClear();
    auto make = [](uint32_t id, uint32_t group, int32_t level) {
        auto row = std::make_shared<SkillSetting>();
        row->Id = id;
        row->GroupId = group;
        row->Level = level;
        return row;
    };
    // `replacing` has the group and level of `first`, while each of the last three lacks one of
    // the numbers: the level, the group or the id.
    auto first = make(1, 70, 1), second = make(2, 70, 2), replacing = make(3, 70, 1), noLevel = make(4, 71, 0),
         noGroup = make(5, 0, 1), noId = make(0, 72, 1);
    // The return value says whether the row is kept, which is a separate matter from being filed
    // in the index. A row with group 0 or level 0 is kept but cannot be found by group and level;
    // only the row with id 0 is refused.
    for (auto& row : {first, second, replacing, noLevel, noGroup}) EXPECT_TRUE(row->OnLoadFinished());
    EXPECT_FALSE(noId->OnLoadFinished());
    // The row filed last wins: id 3 takes the place of id 1 under group 70, level 1. Level 2 of
    // the same group is untouched.
    EXPECT_EQ(SkillSetting::GetSetting(70, 1), replacing.get());
    EXPECT_EQ(SkillSetting::GetSetting(70, 2), second.get());
    EXPECT_EQ(SkillSetting::GetSetting(70, 3), nullptr);
    EXPECT_EQ(SkillSetting::GetSetting(71, 0), nullptr);
    EXPECT_EQ(SkillSetting::GetSetting(0, 1), nullptr);
    EXPECT_EQ(SkillSetting::GetSetting(72, 1), nullptr);
    SkillSetting::StaticDataClear();
    EXPECT_EQ(SkillSetting::GetSetting(70, 2), nullptr);
}

// The first row fills slots A and C and the added effect, the second only slot B. Columns left out
// of the XML show the defaults, and the gaps show that effects stay in their own slots.
TEST(BattleSettingsTest, SkillRowDefaultsAndEffects) {
    GameSettingContext context(GameSettingContext::ClientOptions());
    // The attribute names must be spelt as the reader expects them and do not always match the
    // members: trigger_paramater_1 fills TriggerParameter1, and trigger_target fills TriggerRefer.
    const std::string skills =
        "<root>"
        "<skill_character id='900101' group_id='9001' level='1' skill_type='INITIATIVE'"
        " effect_a='ATTACK' target_a='ENEMY_ONE' target_judge_a='HP_LOWEST' target_parameter_a='2'"
        " parameter_a_1='1.5' parameter_a_2='10' parameter_a_3='0.1' parameter_a_4='2' parameter_a_5='1'"
        " effect_c='ADD_BUFF' target_c='SELF' parameter_c_1='1' parameter_c_2='700' parameter_c_4='3'"
        " add_effect='ATTACK_ADD_EFFECT' add_effect_parameter_1='0.2' add_effect_parameter_2='1'"
        " add_effect_parameter_3='0.3' add_effect_parameter_4='98' trigger_paramater_1='3' trigger_target='PARTY'/>"
        "<skill_character id='900102' group_id='9001' level='2' element='FIRE' trigger_rate='0.25'"
        " effect_b='ADD_BUFF' target_b='ENEMY_ALL' parameter_b_2='701'/>"
        "</root>";
    const std::string buffs = "<root><buff_character id='700' group_id='70' type='POSITIVE'/><buff_character id='701' "
                              "group_id='71' type='NEGATIVE'"
                              " effect='POISON' show='是' cost_rule='ATK_OR_DEF'/></root>";
    // The buff table goes in together with the skills because HaveNegativeBuff needs the types of
    // buffs 700 and 701, which the skill rows name only by number.
    Testing::LoadGameData(context, {{"skill_character.xml", skills}, {"buff_character.xml", buffs}});

    const SkillSetting* one = SkillSetting::GetSetting(9001, 1);
    ASSERT_NE(one, nullptr);
    // The row has no element and no trigger_rate, so these two lines check the defaults: the
    // hero's element and a rate of 1.
    EXPECT_EQ(one->Element, SkillElementEnum::HeroElement);
    EXPECT_EQ(one->TriggerRate, 1.0f);
    EXPECT_EQ(one->TriggerRefer, TriggerReferEnum::PARTY);
    EXPECT_EQ(one->TriggerParameter1, 3);
    EXPECT_EQ(one->MainTarget(), SkillTargetEnum::ENEMY_ONE);
    const SkillEffectInfo& a = one->EffectInfos()[0];
    EXPECT_EQ(a.Effect, SkillEffectEnum::ATTACK);
    EXPECT_EQ(a.TargetJudge, SkillTargetJudgeEnum::HP_LOWEST);
    EXPECT_EQ(a.TargetParameter, 2);
    EXPECT_EQ(a.Parameter1, 1.5f);
    EXPECT_EQ(a.Parameter2, 10);
    EXPECT_EQ(a.Parameter3, 0.1f);
    EXPECT_EQ(a.Parameter4, 2);
    EXPECT_EQ(a.Parameter5, 1);
    // The missing slot B stays at index 1 as NONE and the list is not closed up, so slot C is
    // still found at index 2.
    EXPECT_EQ(one->EffectInfos()[1].Effect, SkillEffectEnum::NONE);
    EXPECT_EQ(one->EffectInfos()[2].Parameter2, 700);
    EXPECT_EQ(one->EffectInfos()[2].Target, SkillTargetEnum::SELF);
    const SkillAddEffectInfo add = one->AddEffectInfo();
    EXPECT_EQ(add.Effect, SkillAddEffectEnum::ATTACK_ADD_EFFECT);
    EXPECT_EQ(add.Parameter4, 98);
    // Slot C adds buff 700, named by its second parameter. That buff is POSITIVE, so the answer is
    // false; the second row adds 701, which is NEGATIVE, and answers true.
    EXPECT_FALSE(one->HaveNegativeBuff(context));

    const SkillSetting* two = SkillSetting::GetSetting(9001, 2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Element, SkillElementEnum::FIRE);
    EXPECT_EQ(two->TriggerRate, 0.25f);
    // The main target is read from slot A alone. This row has a target only in slot B, so the
    // answer is NONE and not ENEMY_ALL.
    EXPECT_EQ(two->MainTarget(), SkillTargetEnum::NONE);
    EXPECT_TRUE(two->HaveNegativeBuff(context));

    const BuffSetting* poison = context.Buff->Find(701);
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->Show, Solution::YES);
    EXPECT_EQ(poison->CostRule, CostTimingPoint::ATK_OR_DEF);
    // Buff 700 has no show attribute and reads as NO, while 701 gives the word for yes.
    EXPECT_EQ(context.Buff->Find(700)->Show, Solution::NO);
    context.Clear();
}

TEST(BattleSettingsTest, ElementCounterColumns) {
    using HeroSystem::Element;
    // Each column gets a different value, so an element that reads the wrong column cannot pass by
    // chance. Elements without a column of their own, such as MONEY and ALL, and numbers outside
    // the enumeration take the None column, here 7.
    ElementCounterSetting row;
    row.Land = 1;
    row.Water = 2;
    row.Fire = 3;
    row.Wind = 4;
    row.Light = 5;
    row.Dark = 6;
    row.None = 7;
    row.Deity = 8;
    struct Case {
        Element element;
        float rate;
    } cases[] = {{Element::LAND, 1},  {Element::WATER, 2},
                 {Element::FIRE, 3},  {Element::WIND, 4},
                 {Element::LIGHT, 5}, {Element::DARK, 6},
                 {Element::DEITY, 8}, {Element::NONE, 7},
                 {Element::MONEY, 7}, {Element::LAND_WATER_FIRE_WIND, 7},
                 {Element::ALL, 7},   {static_cast<Element>(42), 7}};
    for (const Case& c : cases) EXPECT_EQ(row.GetElementCounter(c.element), c.rate) << static_cast<int>(c.element);
}

// Buff and style rows need a nonzero Id to be kept. The two counter rows have no Id member, so
// even an untouched one is kept.
TEST(BattleSettingsTest, KeepRules) {
    BuffSetting buff;
    BattleStyleSetting style;
    ElementCounterSetting counter;
    MonsterElementCounterSetting monsterCounter;
    EXPECT_FALSE(buff.OnLoadFinished());
    EXPECT_FALSE(style.OnLoadFinished());
    EXPECT_TRUE(counter.OnLoadFinished());
    EXPECT_TRUE(monsterCounter.OnLoadFinished());
    buff.Id = 1;
    style.Id = 1;
    EXPECT_TRUE(buff.OnLoadFinished());
    EXPECT_TRUE(style.OnLoadFinished());
    EXPECT_EQ(Velmo::Settings::GetDefines<MonsterElementCounterSetting>().size(), 1u);
    EXPECT_EQ(Velmo::Settings::GetDefines<MonsterElementCounterSetting>()[0].NodeName, "monster_element_counter");
}

// Saves the whole context into memory, so that two contexts can be compared byte by byte.
std::vector<uint8_t> Snapshot(GameSettingContext& context) {
    Velmo::MemoryStream out;
    context.SaveToSerializeStream(out);
    return out.ToArray();
}

TEST(BattleSettingsTest, SnapshotOfTheBattleFixtureRoundTrips) {
    GameSettingContext fromXml(GameSettingContext::ClientOptions());
    GameCore::Testing::LoadBattleData(fromXml);
    std::vector<uint8_t> bytes = Snapshot(fromXml);
    // `fromXml` is still alive and its rows are in the static index. Without this call the lookup
    // further down could find them even if loading the snapshot filed nothing.
    SkillSetting::StaticDataClear();

    GameSettingContext fromSnapshot(GameSettingContext::ClientOptions());
    Velmo::MemoryStream in(bytes);
    fromSnapshot.LoadFromSerializeStream(in);
    // Saving the loaded context again must give the same bytes, which also needs a stable order of
    // tables and rows. A column missing from both saves would go unnoticed here, so single values
    // are checked below as well.
    EXPECT_EQ(Snapshot(fromSnapshot), bytes);

    // The load check ran again on the snapshot's rows: the index and the effects are back.
    const SkillSetting* blaze = SkillSetting::GetSetting(1004, 2);
    ASSERT_NE(blaze, nullptr);
    // The index must hand out the very row owned by the new context, not a copy: skill 100402 is
    // the one filed under group 1004, level 2.
    EXPECT_EQ(blaze, fromSnapshot.Skill->Find(100402));
    EXPECT_EQ(blaze->EffectInfos()[1].Effect, SkillEffectEnum::ADD_BUFF);
    EXPECT_EQ(blaze->EffectInfos()[1].Parameter2, 2101);
    EXPECT_EQ(blaze->Element, SkillElementEnum::FIRE);
    EXPECT_EQ(fromSnapshot.Skill->Count(), fromXml.Skill->Count());
    const BuffSetting* purity = fromSnapshot.Buff->Find(2113);
    ASSERT_NE(purity, nullptr);
    EXPECT_EQ(purity->CostRule, CostTimingPoint::TRIGGER_SUCCESS);
    // For this buff the integer column holds a BuffEffect value as a plain number, hence the cast
    // before comparing.
    EXPECT_EQ(purity->Parameter2, static_cast<int32_t>(BuffEffect::NEGATIVE));
    // The monster table and the general table have the same columns and are both looked up by
    // element, so one value from each shows that both were restored.
    EXPECT_EQ(fromSnapshot.MonsterElementCounter->Find(HeroSystem::Element::FIRE)->Water, 0.3f);
    EXPECT_EQ(fromSnapshot.ElementCounter->Find(HeroSystem::Element::DEITY)->Deity, 0.25f);
    EXPECT_EQ(fromSnapshot.BattleStyle->Find(106)->Style, StyleType::HAMMER);
}

}  // namespace
}  // namespace GameCore::BattleSystem
