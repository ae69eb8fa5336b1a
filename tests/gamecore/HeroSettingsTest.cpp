// The hero-system rows read from the fixture game data, the growth values, the monster drop roll
// and column parses, the level look-ups and the row look-ups of heroes and hero records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/ExpSettingDictionaryExtensions.h"
#include "gamecore/HeroSystem/DemandMaterialSetting.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/Elements.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "gamecore/HeroSystem/FavorabilityBuffSetting.h"
#include "gamecore/HeroSystem/FeatureSetting.h"
#include "gamecore/HeroSystem/GameSettingContextExtensions.h"
#include "gamecore/HeroSystem/HeroBookSetting.h"
#include "gamecore/HeroSystem/HeroGrowthCurveSetting.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/MonsterSetting.h"
#include "gamecore/HeroSystem/Protocols/GameSettingContextExtensionsToProtocol.h"
#include "gamecore/HeroSystem/SpineFaceSetting.h"
#include "gamecore/HeroSystem/VoiceSetting.h"
#include "tests/gamecore/GameDataFixture.h"

namespace GameCore::HeroSystem {
namespace {

using Velmo::Utilities::MersenneTwister;

// Gives each test its own settings context filled from the fixture game data. The hero sub-group
// index is static and lies outside that context, so it has to be emptied along with it.
class HeroSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run before the load, since loading adds rows to the static index and rows left
        // there would be listed beside the new ones.
        HeroSetting::StaticDataClear();
        Testing::LoadGameData(Settings);
    }
    void TearDown() override { Settings.Clear(); }

    GameSettingContext Settings{GameSettingContext::ClientOptions()};
};

TEST_F(HeroSettingsTest, HeroRows) {
    EXPECT_EQ(Settings.Hero->Count(), 5);  // the row with id 0 is dropped
    const HeroSetting* h = Settings.Hero->Find(1001);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->Name, "艾琳");
    EXPECT_EQ(h->Rank, RankType::N);
    EXPECT_EQ(h->Element, Element::FIRE);
    EXPECT_EQ(h->ShadowScaleX, 1.2f);
    EXPECT_EQ(h->InitialHP, 1000);
    EXPECT_EQ(h->HPCofficient, 12.5f);
    // The trait array has four fixed places; those without a trait hold NONE.
    EXPECT_EQ(h->Features(), (std::array<Feature, 4>{Feature::HUMANITY, Feature::FEMALE, Feature::NONE, Feature::NONE}));
    // Columns that are not in the file keep the constructor's values.
    EXPECT_EQ(h->Crit, 0.05f);
    EXPECT_EQ(h->CritDamage, 1.5f);
    EXPECT_EQ(h->Hate, 100);
    // SkillA and SkillB both contain 100102. GetAllSkills joins them in order, keeps the first of
    // each duplicate and ends with 100190, which is in neither list.
    EXPECT_EQ(h->SkillA(), (std::vector<uint32_t>{100101, 100102}));
    EXPECT_EQ(h->SkillB(), (std::vector<uint32_t>{100102, 100103}));
    EXPECT_EQ(h->GetAllSkills(), (std::vector<uint32_t>{100101, 100102, 100103, 100190}));
    // SkillA parses the column text on the call, while LoadedSkillA returns what the load check
    // parsed. Both must agree for a loaded row.
    EXPECT_TRUE(std::ranges::equal(h->LoadedSkillA(), h->SkillA()));
    EXPECT_TRUE(std::ranges::equal(h->LoadedSkillB(), h->SkillB()));
    EXPECT_EQ(Settings.Hero->Find(1002)->GetAllSkills(), (std::vector<uint32_t>{100101, 100103, 100191}));

    HeroSetting empty;
    EXPECT_TRUE(empty.SkillA().empty());
    // This row does not go through the table loader, so the error comes straight from parsing. The
    // '#' separates the numbers, and "x" is not one.
    HeroSetting bad;
    bad.Id = 7;
    bad.SkillBInfo = "1#x";
    EXPECT_THROW(bad.SkillB(), Velmo::FormatException);
    bad.SkillBInfo = "1##2";  // an empty piece is no number either
    EXPECT_THROW(bad.GetAllSkills(), Velmo::FormatException);
    // The load check keeps a bad column's error for the read, so loading itself goes on.
    EXPECT_TRUE(bad.OnLoadFinished());
    // Errors are kept per column: the unset SkillA column still reads as an empty list, while only
    // SkillB throws.
    EXPECT_TRUE(bad.LoadedSkillA().empty());
    EXPECT_THROW(bad.LoadedSkillB(), Velmo::FormatException);
}

TEST_F(HeroSettingsTest, SubGroupIndexListsDroppedRowsAndClearEmptiesIt) {
    const auto* group = HeroSetting::GetSubGroupHeros(100);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[0]->Id, 1001u);
    EXPECT_EQ((*group)[1]->Id, 1002u);
    // The row with id 0 is refused by the table but was already entered in its sub-group. Code
    // that walks a sub-group can therefore meet rows that Find does not return.
    const auto* dropped = HeroSetting::GetSubGroupHeros(300);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ((*dropped)[0]->Id, 0u);
    EXPECT_EQ(Settings.Hero->Find(0), nullptr);

    // Clearing the context also empties the static index. Without that, the reload would list
    // heroes 1001 and 1002 twice and the group would hold four rows.
    Settings.Clear();
    EXPECT_TRUE(HeroSetting::SubGroupHeros().empty());
    Testing::LoadGameData(Settings);
    EXPECT_EQ(HeroSetting::GetSubGroupHeros(100)->size(), 2u);  // not doubled by the reload
}

TEST_F(HeroSettingsTest, GrowthValues) {
    const auto* curve = Settings.HeroGrowthCurve->Find(1);
    const auto* open = Settings.HeroGrowthCurve->Find(2);
    ASSERT_NE(curve, nullptr);
    ASSERT_NE(open, nullptr);
    // The interval of 0 is replaced while loading, so the growth sum needs no special case for an
    // open-ended segment and simply never reaches its end at normal levels.
    EXPECT_EQ(open->front()->LevelInterval, 10000);  // 0 at load means open-ended
    EXPECT_EQ(Settings.HeroGrowthCurve->Find(0), nullptr);
    // Growth counts level steps, so level 10 has 9 of them, and fractions are cut off per segment,
    // not at the end. For level 30 the parts are 147.5, 220 and 247.5: cut one by one they add 614
    // and give 1614, whereas cutting their sum of 615 would give 1615.
    const struct {
        const std::vector<std::shared_ptr<HeroGrowthCurveSetting>>* Curves;
        int64_t Initial;
        float Coefficient;
        int32_t Level;
        int64_t Expected;
    } cases[] = {
        {curve, 1000, 12.5f, 1, 1000},  // level 1: the initial value whatever the curve
        {curve, 1000, 12.5f, -3, 1000},
        {nullptr, 1000, 12.5f, 10, 1112},  // no curve: + trunc(9 * 12.5)
        {nullptr, 0, 0.7f, 11, 7},         // 10 * 0.7f rounds to 7 in float (6.99... in double)
        {open, 200, 3.5f, 10, 231},        // one open segment with no change: trunc(9 * 2c * 0.5)
        // Levels 2 to 11 rise 12.5, 13, .. 17 (sum 147.5 -> 147); levels 12 to 15 start from
        // 17 + 0.5 and rise by 1: 17.5 .. 20.5 (76).
        {curve, 1000, 12.5f, 15, 1223},
        {curve, 1000, 12.5f, 11, 1147},
        // Past the last segment the increase stays 27.5: 147 + 220 + trunc(9 * 27.5).
        {curve, 1000, 12.5f, 30, 1614},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        EXPECT_EQ(HeroGrowthCurveSetting::GetGrowthValue(c.Curves, c.Initial, c.Coefficient, c.Level), c.Expected);
    }
    const std::vector<std::shared_ptr<HeroGrowthCurveSetting>> none;
    // An empty list must behave like a null one and fall back to the flat increase: 9 * 12.5 is
    // 112.5, cut to 112.
    EXPECT_EQ(HeroGrowthCurveSetting::GetGrowthValue(&none, 1000, 12.5f, 10), 1112);
    // Rows out of level order, with a gap, read as the sorted curve.
    std::vector<std::shared_ptr<HeroGrowthCurveSetting>> shuffled(curve->rbegin(), curve->rend());
    // The null entry must be skipped, both when sorting and when summing.
    shuffled.insert(shuffled.begin() + 1, nullptr);
    // With a single row the reversed copy would equal the original and the comparison below would
    // prove nothing about order.
    ASSERT_GT(curve->size(), 1u);
    // The levels cover the end of the first segment, the middle of the second and the stretch
    // beyond the last one.
    for (int32_t level : {11, 15, 30})
        EXPECT_EQ(HeroGrowthCurveSetting::GetGrowthValue(&shuffled, 1000, 12.5f, level),
                  HeroGrowthCurveSetting::GetGrowthValue(curve, 1000, 12.5f, level))
            << level;
}

TEST_F(HeroSettingsTest, OtherHeroRows) {
    // Lines up a row with its columns filled in against row 200, which leaves them out and so
    // shows the defaults.
    const HeroBookSetting* book = Settings.HeroBook->Find(100);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->Filter, Filter::FIRE);
    EXPECT_EQ(book->Gender, Gender::Woman);
    EXPECT_EQ(book->OpenCondition, OpenCondition::ByAppointMap);
    EXPECT_EQ(book->Parameter1, 10101u);
    EXPECT_EQ(book->BodyX, -12.5f);
    EXPECT_TRUE(book->HaveSpine());
    EXPECT_TRUE(book->HaveSetinWord());
    EXPECT_FALSE(book->HaveDefaultFace());
    const HeroBookSetting* plain = Settings.HeroBook->Find(200);
    EXPECT_EQ(plain->HeroType, HeroType::Enemy);
    EXPECT_FALSE(plain->HaveSpine());  // every yes/no column defaults to NO
    EXPECT_EQ(plain->PreLoadVoice, Solution::NO);
    EXPECT_EQ(Settings.HeroBook->Count(), 5);

    const auto* steps = Settings.Exceed->Find(1);
    // Exceed, FavorabilityBuff, Voice and DrawCard rows are grouped: Find returns the list of rows
    // for a key, not a single row. The size is asserted first because the following lines index
    // into that list.
    ASSERT_EQ(steps->size(), 3u);
    EXPECT_EQ((*steps)[0]->Effect2, ExceedEffect::ATTACK);
    EXPECT_EQ((*steps)[0]->StyleEffect, ExceedStyleEffect::CRIT);
    EXPECT_EQ((*steps)[2]->StyleEffect, ExceedStyleEffect::INITIATIVE_SKILL_DAMAGE);
    EXPECT_EQ(Settings.ExceedItem->Find(1)->size(), 2u);
    EXPECT_EQ(Settings.ExceedItem->Count(), 2);

    const auto* buffs = Settings.FavorabilityBuff->Find(100);
    ASSERT_EQ(buffs->size(), 2u);
    EXPECT_EQ((*buffs)[0]->EffectInt, FavorabilityBuffEffect::HP);
    EXPECT_EQ((*buffs)[1]->EffectFloat, FavorabilityBuffEffect::ANIT_NEGATIVE_BUFF);

    EXPECT_EQ(Settings.Feature->Count(), 2);  // a row without a trait is dropped
    EXPECT_EQ(Settings.Feature->Find(Feature::ARMOR)->Parameter, 0.1f);
    EXPECT_EQ(Settings.Feature->Find(Feature::HUMANITY)->Effect, FeatureEffect::NONE);

    const auto* voices = Settings.Voice->Find(100);
    ASSERT_EQ(voices->size(), 2u);
    EXPECT_TRUE((*voices)[0]->IsShow());
    EXPECT_FALSE((*voices)[1]->IsShow());
    EXPECT_EQ((*voices)[1]->Use, VoiceUse::Date_Greet);
    EXPECT_EQ(Settings.SpineFace->Find(1)->Type, SpineFaceType::SpecialFace);
    EXPECT_EQ(Settings.SpineFace->Find(2)->Type, SpineFaceType::WaitFace);

    const DemandMaterialSetting* cost = Settings.DemandMaterial->Find(1);
    // Always four places, as with the hero traits; unused ones are default entries with id and
    // amount 0.
    EXPECT_EQ(cost->Materials(), (std::array<HeroMaterialInfo, 4>{HeroMaterialInfo{5001, 3}, HeroMaterialInfo{5002, 1},
                                                                  HeroMaterialInfo{}, HeroMaterialInfo{}}));
    EXPECT_EQ(Settings.DemandMaterial->Count(), 2);

    const auto* pool = Settings.DrawCard->Find(1);
    ASSERT_EQ(pool->size(), 2u);
    EXPECT_TRUE((*pool)[0]->IsMainPush());
    EXPECT_FALSE((*pool)[0]->CanExchange());
    // The large default puts a row without an order behind rows with ordinary order numbers when
    // sorted ascending.
    EXPECT_EQ((*pool)[1]->Order, 99999);  // no order attribute
    EXPECT_TRUE((*pool)[1]->CanExchange());
}

TEST_F(HeroSettingsTest, HeroRowLookups) {
    using Ext = GameSettingContextExtensions;
    // Parameter 11 is 25 in the fixture; the other caps fall back.
    const struct {
        // None, N and the undefined rank 9 all read parameter 11, hence 25. The higher ranks have
        // their own parameters, which the fixture lacks, so they show the built-in fallbacks 30 to
        // 60.
        RankType Rank;
        int32_t MaxLevel;
    } caps[] = {
        {RankType::None, 25},
        {RankType::N, 25},
        {RankType::R, 30},
        {RankType::SR, 40},
        {RankType::SSR, 50},
        {RankType::UR, 60},
        {static_cast<RankType>(9), 25},
    };
    HeroSetting row;
    for (const auto& c : caps) {
        row.Rank = c.Rank;
        EXPECT_EQ(Ext::GetMaxLevel(row, Settings), c.MaxLevel) << static_cast<int>(c.Rank);
    }

    GameSettingContext parameters(GameSettingContext::ClientOptions());
    // Replaces only the parameter file. Most values repeat the last digits of their ids, so a
    // result tells which parameter was read: SR takes its repeat item from 905 and the amount from
    // 906, None from 901 and 902.
    Testing::LoadGameData(parameters,
                          {{"parameter.xml", R"(<root><parameter id="11" value="21" /><parameter id="13" value="45" />
        <parameter id="901" value="1" /><parameter id="902" value="2" /><parameter id="905" value="5" /><parameter id="906" value="6" />
        <parameter id="910" value="-1" /></root>)"}});
    row.Rank = RankType::SR;
    EXPECT_EQ(Ext::GetMaxLevel(row, parameters), 45);
    EXPECT_EQ(Ext::GetRepeateItemId(row, parameters), 5u);
    EXPECT_EQ(Ext::GetRepeateItemAmount(row, parameters), 6u);
    row.Rank = RankType::None;
    EXPECT_EQ(Ext::GetMaxLevel(row, parameters), 21);
    EXPECT_EQ(Ext::GetRepeateItemId(row, parameters), 1u);
    EXPECT_EQ(Ext::GetRepeateItemAmount(row, parameters), 2u);
    row.Rank = RankType::R;
    EXPECT_EQ(Ext::GetRepeateItemId(row, parameters), 0u);  // no parameter row
    row.Rank = RankType::UR;
    // The amount for UR is stored as -1. The result is unsigned, so the conversion throws instead
    // of wrapping to a huge amount; a missing parameter, by contrast, quietly gives 0.
    EXPECT_THROW(Ext::GetRepeateItemAmount(row, parameters), Velmo::OverflowException);

    EXPECT_EQ(Ext::GetMaxExceedTimes(*Settings.Hero->Find(1001), Settings), 3u);
    EXPECT_EQ(Ext::GetMaxExceedTimes(*Settings.Hero->Find(2001), Settings), 0u);  // group 9 does not exist
}

TEST_F(HeroSettingsTest, HeroRecordLookups) {
    using Ext = Protocols::GameSettingContextExtensionsToProtocol;
    // A hero record carries only the hero id, so each look-up goes through the hero table first.
    // Hero 1002 has a row and 4242 has none.
    Protocols::Structure::HeroData known(Velmo::Guid(), Velmo::Guid(), 1002), unknown(Velmo::Guid(), Velmo::Guid(), 4242);
    EXPECT_EQ(Ext::GetSetting(known, Settings), Settings.Hero->Find(1002));
    EXPECT_EQ(Ext::GetBaseGroupId(known, Settings), 10u);
    EXPECT_EQ(Ext::GetSubGroupID(known, Settings), 100u);
    EXPECT_EQ(Ext::GetName(known, Settings), "艾琳");
    EXPECT_EQ(Ext::GetHeroElement(known, Settings), Element::FIRE);
    EXPECT_EQ(Ext::GetHeroBookSetting(known, Settings), Settings.HeroBook->Find(100));
    // The selector runs only when the row exists; otherwise the last argument is returned. Using
    // -1 keeps "no row" apart from a real cost of 0.
    EXPECT_EQ(Ext::GetSettingTo<int32_t>(
                  known, Settings, [](const HeroSetting& h) { return h.Cost; }, -1),
              7);

    // A missing row must not throw. Pointers come back null, ids 0, the name empty and the element
    // NONE, so callers that need to tell these from real values have to check GetSetting.
    EXPECT_EQ(Ext::GetSetting(unknown, Settings), nullptr);
    EXPECT_EQ(Ext::GetBaseGroupId(unknown, Settings), 0u);
    EXPECT_EQ(Ext::GetSubGroupID(unknown, Settings), 0u);
    EXPECT_EQ(Ext::GetName(unknown, Settings), "");
    EXPECT_EQ(Ext::GetHeroElement(unknown, Settings), Element::NONE);
    EXPECT_EQ(Ext::GetHeroBookSetting(unknown, Settings), nullptr);
    EXPECT_EQ(Ext::GetSettingTo<int32_t>(
                  unknown, Settings, [](const HeroSetting& h) { return h.Cost; }, -1),
              -1);
}

TEST_F(HeroSettingsTest, MonsterColumns) {
    const MonsterSetting* slime = Settings.Monster->Find(3001);
    const MonsterSetting* boss = Settings.Monster->Find(3002);
    const MonsterSetting* shadow = Settings.Monster->Find(3003);
    // Stops the test here if a row is missing, because the lines below dereference all three
    // pointers.
    ASSERT_TRUE(slime && boss && shadow);
    EXPECT_EQ(slime->MonsterType, MonsterTypeEnum::NORMAL);
    EXPECT_EQ(boss->MonsterType, MonsterTypeEnum::BOSS);
    EXPECT_EQ(slime->Buff(), (std::vector<uint32_t>{1001, 1002}));
    EXPECT_TRUE(slime->TriggerSkill().empty());
    EXPECT_EQ(slime->InitiativeSkill(), (std::vector<uint32_t>{500002}));
    EXPECT_EQ(slime->DropItems(), (std::vector<MonsterDropItem>{{5001, 3000}, {5002, 3000}}));
    EXPECT_EQ(slime->Features()[0], Feature::ANIMAL_WARCRAFT);

    // Positions are optional and an unusable text means "no position given". Scales have no such
    // state and fall back to 1, which leaves the size unchanged.
    EXPECT_EQ(boss->PositionX(), 1.5f);
    EXPECT_EQ(boss->PositionY(), std::nullopt);  // empty text
    EXPECT_EQ(boss->ScaleX(), 2.0f);
    EXPECT_EQ(boss->ScaleY(), 1.0f);  // not a number
    EXPECT_EQ(shadow->PositionX(), std::nullopt);
    EXPECT_EQ(shadow->ScaleX(), 1.0f);
    EXPECT_TRUE(shadow->DropItems().empty());

    // A '/' separates entries and a '#' separates item id from weight. Parsing is lenient: "x#y"
    // becomes {0, 0} rather than being skipped, "7#8#9" ignores the third piece, and a negative id
    // becomes 0.
    const struct {
        const char* Column;
        std::vector<MonsterDropItem> Expected;
    } drops[] = {
        {"5001#3000//5002/x#y/7#8#9", {{5001, 3000}, {0, 0}, {7, 8}}},  // empty part and part without '#' skipped
        {"/", {}},
        {"-1#50", {{0, 50}}},
    };
    for (const auto& d : drops) {
        MonsterSetting m;
        m.DropItemInfo = d.Column;
        EXPECT_EQ(m.DropItems(), d.Expected) << d.Column;
    }
    MonsterSetting bad;
    bad.Id = 9;
    // Unlike the drop column, the buff and trigger columns are strict: a minus sign is an error. A
    // leading space before a number is accepted, as " 5" shows.
    bad.BuffInfo = "1#-2";
    bad.TriggerSkillInfo = "4# 5";
    EXPECT_THROW(bad.Buff(), Velmo::FormatException);
    // The load succeeds although the buff column is bad. The trigger column stays readable, and
    // the kept error appears only when LoadedBuff is called.
    EXPECT_TRUE(bad.OnLoadFinished());
    EXPECT_TRUE(std::ranges::equal(bad.LoadedTriggerSkill(), std::vector<uint32_t>{4, 5}));
    try {
        (void)bad.LoadedBuff();
        ADD_FAILURE() << "no error";
    } catch (const Velmo::FormatException& e) {
        // The message names the row, the column with its full text and the failing piece, so a
        // data error can be found without a debugger.
        EXPECT_STREQ(e.what(), "Monster 9 buff '1#-2': '-2' is not an unsigned number.");
    }
}

// One roll the way the rule reads: the next value modulo the bound picks a bucket of the
// cumulative weights; past the entries there is nothing.
int32_t ExpectedBucket(MersenneTwister& twin, const std::vector<int32_t>& weights) {
    int32_t total = 0;
    for (int32_t w : weights) total += w;
    // With weights 3000 and 3000 the bound stays 10000: 0 to 2999 picks the first entry, 3000 to
    // 5999 the second, and 6000 to 9999 nothing. A total of 12000 becomes the bound itself, which
    // leaves no empty range.
    const int32_t bound = total < 10000 ? 10000 : total;
    const int32_t r = twin.Next() % bound;
    int32_t running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        // The comparison must be strict. With "<=" the value 3000 would fall into the first
        // bucket, giving it 3001 values and the second one fewer.
        if (r < running) return static_cast<int32_t>(i);
    }
    return -1;
}

TEST_F(HeroSettingsTest, DropRoll) {
    const MonsterSetting& slime = *Settings.Monster->Find(3001);  // 2 rolls of 3000 and 3000 out of 10000

    // Two generators with the same seed produce the same sequence. One feeds the code under test
    // and the other the reference rule, so they stay in step only if both draw equally often.
    MersenneTwister seed(20240601), twin(20240601);
    int dropped = 0, rolls = 0;
    for (int monster = 0; monster < 200; ++monster) {
        // The second argument is added to the row's own DropAmount. Misses add no entry, so the
        // result can be shorter than the number of rolls.
        const std::vector<MonsterDropItem> drop = slime.GetDropItem(seed, 1);  // 2 + 1 rolls
        std::vector<MonsterDropItem> expected;
        for (int roll = 0; roll < 3; ++roll, ++rolls) {
            int32_t bucket = ExpectedBucket(twin, {3000, 3000});
            if (bucket >= 0) expected.push_back(slime.DropItems()[static_cast<size_t>(bucket)]);
        }
        ASSERT_EQ(drop, expected) << monster;
        dropped += static_cast<int>(drop.size());
    }
    // Of 10000 values 6000 hit an entry, so about 0.6 of the 600 rolls should drop something. The
    // seed is fixed, so the measured share does not vary between runs.
    EXPECT_NEAR(static_cast<double>(dropped) / rolls, 0.6, 0.06);  // 40% of rolls drop nothing
    EXPECT_EQ(seed.Next(), twin.Next());                           // exactly one draw per roll

    // Weights above the divider: every roll drops and the bound is the total.
    const MonsterSetting& boss = *Settings.Monster->Find(3002);  // one entry of 12000
    MersenneTwister bossSeed(7), bossTwin(7);
    // All rolls hit, so the list size equals the roll count: one from the row plus four added.
    EXPECT_EQ(boss.GetDropItem(bossSeed, 4).size(), 5u);
    // Moves the twin on by the five expected draws; the next values then match only if the roll
    // used exactly that many.
    for (int i = 0; i < 5; ++i) bossTwin.Next();
    EXPECT_EQ(bossSeed.Next(), bossTwin.Next());

    // No rolls, or no weights: nothing drops and nothing is drawn.
    const struct {
        const char* Column;
        uint32_t DropAmount;
        uint32_t Add;
    } silent[] = {
        {"5001#3000", 0, 0},
        {"", 3, 2},
        {"5001#0/5002#0", 2, 0},
        {"5001#-5", 1, 0},
    };
    for (const auto& c : silent) {
        MonsterSetting m;
        m.DropItemInfo = c.Column;
        m.DropAmount = c.DropAmount;
        MersenneTwister quiet(99), reference(99);
        EXPECT_TRUE(m.GetDropItem(quiet, c.Add).empty()) << c.Column;
        EXPECT_EQ(quiet.Next(), reference.Next()) << c.Column;
    }
}

TEST_F(HeroSettingsTest, LevelLookups) {
    using Ext = ExpSettingDictionaryExtensions;
    // The selector decides which experience column a look-up reads, so the same functions serve
    // player and hero levels.
    const Ext::FieldSelector player = [](const ExpSetting& e) { return e.PlayerExp; };
    const Ext::FieldSelector hero = [](const ExpSetting& e) { return e.HeroExp; };
    auto levels = [](const std::vector<const ExpSetting*>& rows) {
        std::vector<uint32_t> out;
        for (const ExpSetting* r : rows) out.push_back(r->Level);
        return out;
    };
    // Level 4 has no player experience and drops out; level 5's hero experience is 0.
    EXPECT_EQ(levels(Ext::EffectiveRange(*Settings.Exp, player)), (std::vector<uint32_t>{1, 2, 3, 5}));
    EXPECT_EQ(levels(Ext::EffectiveRange(*Settings.Exp, hero)), (std::vector<uint32_t>{1, 2, 3, 4}));

    const ExpSetting* next = nullptr;
    // FindLevel picks the last level whose threshold is reached and sets next to the following one
    // in the effective range. For 350 that is level 3, with level 5 as next because level 4 has no
    // player experience.
    EXPECT_EQ(Ext::FindLevel(*Settings.Exp, 350u, player, next)->Level, 3u);
    EXPECT_EQ(next->Level, 5u);
    EXPECT_EQ(Ext::FindLevel(*Settings.Exp, 600u, player, next)->Level, 5u);
    // At the top level next is reset to null; the pointer left from the previous call must not
    // survive.
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(Ext::FindLevel(*Settings.Exp, 99u, player)->Level, 1u);

    // Below every threshold: the highest level of the range.
    Ext::Map map;
    // Leaving out level 1 makes 50 smaller than the lowest threshold in the map, a case the
    // fixture table does not offer.
    for (uint32_t level : {2u, 3u}) {
        auto row = std::make_shared<ExpSetting>(*Settings.Exp->Find(level));
        map.Set(level, row);
    }
    EXPECT_EQ(Ext::FindLevel(map, 50, player, next)->Level, 3u);
    EXPECT_EQ(next, nullptr);
    // With no rows there is no highest level to fall back on, so the result is null and must be
    // checked.
    EXPECT_EQ(Ext::FindLevel(Ext::Map(), 50, player), nullptr);

    const struct {
        uint32_t Level;
        int64_t Exp;
        int64_t Take;
        uint32_t Level2;
        int64_t Exp2;
    } reverse[] = {
        {3, 120, 20, 3, 100},  // inside the level
        {3, 20, 70, 2, 50},    // 20 from level 3, then 50 of level 2's 100
        {3, 20, 500, 1, 0},    // down to level 1 with nothing left below: experience 0
        {2, 10, 0, 2, 10},
    };
    for (const auto& r : reverse) {
        // Level and experience are changed in place by the call, so each case works on its own
        // copies.
        uint32_t level = r.Level;
        int64_t exp = r.Exp;
        Ext::ReverseLevelAndExp(*Settings.Exp, player, level, exp, r.Take);
        EXPECT_EQ(level, r.Level2) << r.Take;
        EXPECT_EQ(exp, r.Exp2) << r.Take;
    }
}

TEST(ElementsTest, GetAllInAscendingOrder) {
    // The argument tells whether NONE is left out: false gives all eleven values, true the same
    // list without its first. The combined values come after MONEY, so the order follows the
    // numbers and code that takes positions from this list depends on it.
    const std::vector<Element> all = Elements::GetAll(false);
    ASSERT_EQ(all.size(), 11u);
    EXPECT_EQ(all.front(), Element::NONE);
    EXPECT_EQ(all[8], Element::MONEY);
    EXPECT_EQ(all[9], Element::LAND_WATER_FIRE_WIND);
    EXPECT_EQ(all.back(), Element::ALL);
    EXPECT_EQ(Elements::GetAll(true), std::vector<Element>(all.begin() + 1, all.end()));
}

}  // namespace
}  // namespace GameCore::HeroSystem
