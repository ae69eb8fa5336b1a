// The client hero store's own rules: which voice line may play, the tutorial draw checked against
// the generator's reference stream, and the local experience and exceed previews.
#include "heroes/HeroManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GData.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/GameSettingContext.h"
#include "gamecore/HeroSystem/DrawCardSetting.h"
#include "gamecore/HeroSystem/ExceedSetting.h"
#include "equipment/ItemManager.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/HeroSystem/DemandMaterialSetting.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "tests/app/GameDataRows.h"

namespace Velmo::Testing {
namespace {

using GameCore::ExpSetting;
using GameCore::HeroSystem::DrawCardSetting;
using GameCore::HeroSystem::ExceedSetting;
using GameCore::HeroSystem::HeroBookSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::RankType;
using GameCore::HeroSystem::VoiceSetting;
using GameCore::HeroSystem::VoiceUse;
using GameCore::HeroSystem::Protocols::Structure::DrawCardData;
using GameCore::HeroSystem::Protocols::Structure::HeroData;

// Replaces a grouped table of the context with these rows.
template <class Row>
void SetGroup(std::shared_ptr<Settings::SettingGroup<uint32_t, Row>>& group, std::vector<std::shared_ptr<Row>> rows) {
    group = std::make_shared<Settings::SettingGroup<uint32_t, Row>>();
    group->AddRange(rows);
}

class HeroManagerTest : public testing::Test {
protected:
    // Installs the hero store alone; a test that touches items has to install an item store before
    // it asks for one.
    HeroManagerTest() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Reset();
    }
    ~HeroManagerTest() override { GData::Reset(); }

    HeroManager& Heroes() { return GData::Get<HeroManager>(); }
    GameCore::GameSettingContext& Settings() { return GData::Settings(); }

    void AddHero(uint32_t id, uint32_t subGroup, RankType rank = RankType::R, uint32_t exceedGroup = 0) {
        auto row = std::make_shared<HeroSetting>();
        row->Id = id;
        row->SubGroupID = subGroup;
        row->Rank = rank;
        row->Exceed = exceedGroup;
        // Derived from the id so that a skill can be traced back to its hero: hero 103 gets 7103.
        row->ChangeUpanishadsA = 7000 + id;
        AddRow(Settings().Hero, row);
    }
    // The hero's two styles, an attack style (1) and a guard style (2), with their rows.
    HeroSetting* GiveTwoStyles(uint32_t heroId) {
        // Find hands out a const row, and the styles are written into the row already in the
        // table. AddHero must have run for this id first, since the result is used without a null
        // check.
        auto* row = const_cast<HeroSetting*>(Settings().Hero->Find(heroId));
        row->StyleA = 1;
        row->StyleB = 2;
        for (auto [id, style] : {std::pair{1u, GameCore::BattleSystem::StyleType::ATTACK},
                                 std::pair{2u, GameCore::BattleSystem::StyleType::GUARD}}) {
            auto s = std::make_shared<GameCore::BattleSystem::BattleStyleSetting>();
            s->Id = id;
            s->Style = style;
            AddRow(Settings().BattleStyle, s);
        }
        return row;
    }
    // The experience in a row is the price of reaching that level from the one below. The exceed
    // need is counted from step 0 instead: row 1 holds the points for the first step, row 2 those
    // for the second.
    void AddExp(uint32_t level, int64_t heroExp, int32_t exceedNeed) {
        auto row = std::make_shared<ExpSetting>();
        row->Level = level;
        row->HeroExp = heroExp;
        row->HeroExceedNeedTimes = exceedNeed;
        AddRow(Settings().Exp, row);
    }
    // The bounds are texts, as in the table. For lines bound to favorability the second parameter
    // is the lowest level and the third the highest; for dated lines the fourth and fifth are the
    // first and last day. For Exceed lines the second is the exceed count.
    static std::shared_ptr<VoiceSetting> Voice(VoiceUse use, const char* name, const char* p2 = "", const char* p3 = "",
                                               const char* p4 = "", const char* p5 = "") {
        auto row = std::make_shared<VoiceSetting>();
        row->HeroGroup = 1101;
        row->Use = use;
        row->Name = name;
        row->Parameter2 = p2;
        row->Parameter3 = p3;
        row->Parameter4 = p4;
        row->Parameter5 = p5;
        return row;
    }
    static std::shared_ptr<HeroData> Hero(uint32_t heroId, int32_t favorability = 1) {
        auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), heroId);
        hero->FavorabilityLevel = favorability;
        return hero;
    }
    static std::string Name(const VoiceSetting* row) { return row ? StrOrEmpty(row->Name) : "none"; }
};

TEST_F(HeroManagerTest, VoiceLinesByUseFavorabilityAndDate) {
    SetGroup(Settings().Voice, {
                                   Voice(VoiceUse::Greet, "greet-upto5", "", "5"),
                                   Voice(VoiceUse::Date_Greet, "greet-0310", "", "", "2026/03/10", "2026/03/10"),
                                   Voice(VoiceUse::Click, "click-from3", "3"),
                                   Voice(VoiceUse::Click, "click-nobound", "0", "-1"),
                                   Voice(VoiceUse::Date_Click, "click-march", "x", "", "2026/03/01", "2026/03/31"),
                                   Voice(VoiceUse::Back_To_MainWnd, "back-upto5", "", "5"),
                                   Voice(VoiceUse::Exceed, "exceed-3", "3"),
                                   Voice(VoiceUse::Exceed, "exceed-03", "03"),
                                   Voice(VoiceUse::Birthday_Greet, "birthday"),
                               });
    HeroBookSetting book;
    book.Id = 1101;
    HeroBookSetting silent;
    silent.Id = 9999;
    // One minute before the end of the tenth and the first moment of the eleventh: a dated line
    // has to last through the whole of its final day and stop at midnight.
    const DateTime tenthLate(2026, 3, 10, 23, 59, 0, 0, DateTimeKind::Utc);
    const DateTime eleventh(2026, 3, 11, 0, 0, 0, 0, DateTimeKind::Utc);
    const DateTime april(2026, 4, 1, 8, 0, 0, 0, DateTimeKind::Utc);

    struct Case {
        int32_t favorability;
        DateTime now;
        std::vector<std::string> clicks;
        std::string back;
    };
    // Level 5 is still inside an upper bound of 5, while level 6 loses the return line. Level 2 in
    // April is below the bound of 3 and outside March, which leaves the line with 0 and -1, values
    // that set no limit. The "x" in the March line is no number and must not keep it from playing.
    const Case cases[] = {
        {5, tenthLate, {"click-from3", "click-nobound", "click-march"}, "back-upto5"},
        {6, eleventh, {"click-from3", "click-nobound", "click-march"}, "none"},
        {2, april, {"click-nobound"}, "back-upto5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.favorability);
        auto hero = Hero(1, c.favorability);
        std::vector<std::string> clicks;
        for (auto* row : Heroes().GetHeroClickVoices(hero, &book, c.now)) clicks.push_back(Name(row));
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(Name(Heroes().GetBackToMainWndVoice(hero, &book)), c.back);
    }
    // One candidate each: the greeting on the tenth is either line, on the eleventh the bounded one
    // alone, and level 6 leaves only the dated line on its day.
    EXPECT_EQ(Name(Heroes().GetGreetVoice(Hero(1, 5), &book, eleventh)), "greet-upto5");
    EXPECT_EQ(Name(Heroes().GetGreetVoice(Hero(1, 6), &book, tenthLate)), "greet-0310");
    EXPECT_EQ(Name(Heroes().GetGreetVoice(Hero(1, 6), &book, eleventh)), "none");

    // The row with "03" has the same use and would be the same number, yet the answer for 3 has to
    // be the row with "3". GetVoices filters by group and use alone and returns both.
    EXPECT_EQ(Name(Heroes().GetExceedVoice(1101, 3)), "exceed-3");
    EXPECT_EQ(Name(Heroes().GetExceedVoice(1101, 4)), "none");
    EXPECT_EQ(Heroes().GetVoices(1101, VoiceUse::Exceed).size(), 2u);
    EXPECT_TRUE(Heroes().GetVoices(9999, VoiceUse::Click).empty());
    EXPECT_FALSE(Heroes().GetShowHeroVoices(9999).has_value());
    // A book without lines, a missing hero and a missing book all end in an empty list or null,
    // not in a failure.
    EXPECT_TRUE(Heroes().GetHeroClickVoices(Hero(1), &silent, april).empty());
    EXPECT_EQ(Heroes().GetHeroClickVoice(Hero(1), &silent, april), nullptr);
    EXPECT_EQ(Heroes().GetGreetVoice(nullptr, &book, april), nullptr);
    EXPECT_EQ(Heroes().GetBackToMainWndVoice(Hero(1), nullptr), nullptr);
}

class GuideDrawTest : public HeroManagerTest {
protected:
    // Heroes 101 and 103 share sub group 1, so drawing one after the other counts as a repeat.
    // Exceed group 5 has a single step that costs one point, so the first repeat fills it and the
    // next one must be converted into item 5001, three at a time for rank R.
    GuideDrawTest() {
        AddHero(101, 1, RankType::R, 5);
        AddHero(102, 2, RankType::SR, 5);
        AddHero(103, 1, RankType::R, 5);
        auto step = std::make_shared<ExceedSetting>();
        step->GroupId = 5;
        step->ExceedTimes = 1;
        SetGroup(Settings().Exceed, {step});
        AddExp(1, 0, 1);
        SetParameters({{GameCore::ParameterDefine::R_RepeatHero_ItemID, 5001},
                       {GameCore::ParameterDefine::R_RepeatHero_ItemAmount, 3}});
        auto row = [](uint32_t group, uint32_t hero, int32_t weight) {
            auto r = std::make_shared<DrawCardSetting>();
            r->GroupId = group;
            r->HeroId = hero;
            r->Probability = weight;
            return r;
        };
        // Weights are shares of their group's sum, not percentages. Group 1 adds up to 100, so
        // remainders 0 to 9 pick hero 101, 10 to 39 hero 102 and 40 to 99 hero 103. Group 2 adds
        // up to 10 and holds hero 999, who has no hero row. Group 3 adds up to 0.
        SetGroup(Settings().DrawCard,
                 {row(1, 101, 10), row(1, 102, 30), row(1, 103, 60), row(2, 101, 1), row(2, 999, 9), row(3, 101, 0)});
    }
};

// Seed 5489 gives Next() = 1749605793, 1945173372, 272702111, 1961459714, 1357981140: remainders
// 93, 72, 11 by 100 pick rows 2, 2, 1; remainders 4, 0 by 10 pick the missing hero, then row 0.
TEST_F(GuideDrawTest, PicksFollowTheReferenceStream) {
    Utilities::MersenneTwister seed(5489);
    DrawCardData pool;
    pool.GroupId = 1;
    pool.Times = 3;
    pool.AddGroupId = 2;
    pool.AddTimes = 2;
    auto results = Heroes().GuideDraw(seed, &pool);
    // Three picks from the main group and two from the added one, but the pick of the missing hero
    // yields no result. It still uses up a number, which the check of the next seed value depends
    // on.
    ASSERT_EQ(results.size(), 4u);
    std::vector<uint32_t> ids;
    for (const auto& r : results) ids.push_back(r->HeroId);
    EXPECT_EQ(ids, (std::vector<uint32_t>{103, 103, 102, 101}));
    EXPECT_EQ(seed.Next(), 209466424);  // exactly one draw per pick

    const auto& first = *results[0];
    EXPECT_TRUE(first.IsNew);
    EXPECT_TRUE(first.Hero->GetFlag(HeroData::HeroFlag::GUIDE));
    ASSERT_FALSE(first.Hero->Skills.Items().empty());
    for (const auto& skill : first.Hero->Skills.Items()) EXPECT_EQ(skill->Level, 1);
    EXPECT_EQ(first.Hero->Skills.Items().back()->SkillId, 7103u);

    // The repeat shares the first record and adds its exceed point to it.
    const auto& repeat = *results[1];
    EXPECT_FALSE(repeat.IsNew);
    EXPECT_EQ(repeat.Hero, first.Hero);
    EXPECT_EQ(repeat.AddExceedAccumnlationTimes, 1);
    EXPECT_EQ(repeat.OldExceedTimes, 0);
    EXPECT_EQ(repeat.NowExceedTimes, 1);
    // The first result shows the raised count too, although it was drawn earlier, because both
    // results point at one record.
    EXPECT_EQ(first.Hero->ExceedTimes, 1);
    EXPECT_TRUE(results[2]->IsNew);

    // Same sub-group at its exceed maximum: a conversion item instead.
    const auto& converted = *results[3];
    // The drawn id was 101, but the result carries the record made for 103: the sub group decides
    // whether a hero is already owned, not the hero id.
    EXPECT_EQ(converted.Hero, first.Hero);
    EXPECT_EQ(converted.AddExceedAccumnlationTimes, 0);
    ASSERT_EQ(converted.TransformItems.Items().size(), 1u);
    EXPECT_EQ(converted.TransformItems.Items()[0]->ItemId, 5001u);
    EXPECT_EQ(converted.TransformItems.Items()[0]->Amount, 3u);
}

TEST_F(GuideDrawTest, WeightsOfZeroOrNoPoolDrawNothing) {
    Utilities::MersenneTwister seed(5489);
    DrawCardData pool;
    // Group 3 has a row but a total weight of 0, which cannot serve as a divisor, and group 42 has
    // no rows. Neither may take a number from the seed, so the next value below is still the first
    // of the stream.
    pool.GroupId = 3;
    pool.Times = 4;
    pool.AddGroupId = 42;
    pool.AddTimes = 4;
    EXPECT_TRUE(Heroes().GuideDraw(seed, &pool).empty());
    EXPECT_TRUE(Heroes().GuideDraw(seed, nullptr).empty());
    EXPECT_EQ(seed.Next(), 1749605793);
}

TEST_F(HeroManagerTest, ExperiencePreviewStopsAtTheCap) {
    AddHero(101, 1);
    SetParameters({{GameCore::ParameterDefine::R_Hero_Max_Level, 3}});
    AddExp(2, 100, 0);
    AddExp(3, 200, 0);
    struct Case {
        int32_t level;
        int64_t exp, add;
        int32_t wantLevel;
        int64_t wantExp;
    };
    // From level 1, 250 points pay 100 for level 2 and leave 150, short of the 200 for level 3.
    // With 400 points both levels are paid, and the 100 left over are dropped at the cap. A hero
    // already at the cap keeps the 5 points it had and gains nothing.
    const Case cases[] = {
        {1, 0, 50, 1, 50},   {1, 0, 250, 2, 150}, {1, 0, 400, 3, 0},  // the surplus above the cap is lost
        {1, 120, 10, 2, 30},  // stored experience beyond the next level levels up without spending
        {3, 5, 500, 3, 5},    // at the cap
        {1, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        auto hero = Hero(101);
        hero->Level = c.level;
        hero->Exp = c.exp;
        auto same = Heroes().AddHeroExp(hero, c.add);
        // The preview works on the record it is given and returns that same pointer, so a caller
        // that wants the old values must keep a copy.
        EXPECT_EQ(same, hero);
        EXPECT_EQ(hero->Level, c.wantLevel);
        EXPECT_EQ(hero->Exp, c.wantExp);
    }
    // Hero 4242 has no hero row; the record has to come back with its level unchanged.
    auto stranger = Hero(4242);
    EXPECT_EQ(Heroes().AddHeroExp(stranger, 100)->Level, 1);
}

TEST_F(HeroManagerTest, ExceedPreviewCarriesPointsAcrossSteps) {
    // The steps cost 2 and then 3 points, and the need of 0 in the third row ends them. No hero
    // row is added, so the limit comes from this table alone.
    AddExp(1, 0, 2);
    AddExp(2, 0, 3);
    AddExp(3, 0, 0);
    struct Case {
        int32_t times, acc, add;
        int32_t wantTimes, wantAcc;
    };
    // 4 points pay 2 for the first step and leave 2, one short of the second. 5 pay for both
    // exactly. A hero holding 5 who gets 1 more has 6: both steps are taken and the last point is
    // dropped, as are all 9 of a hero who starts at the final step.
    const Case cases[] = {
        {0, 0, 4, 1, 2}, {0, 0, 1, 0, 1},
        {0, 0, 5, 2, 0}, {0, 5, 1, 2, 0},  // points already past two steps count first
        {0, 0, 0, 0, 0}, {2, 0, 9, 2, 0},  // no further step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.add);
        auto hero = Hero(101);
        hero->ExceedTimes = c.times;
        hero->ExceedAccumulationTimes = c.acc;
        Heroes().AddHeroExceedAccumulationTime(hero, nullptr, c.add);
        EXPECT_EQ(hero->ExceedTimes, c.wantTimes);
        EXPECT_EQ(hero->ExceedAccumulationTimes, c.wantAcc);
    }
}

// At the level cap with rank-up and skills locked, the red dot is the equipment test's alone.
TEST_F(HeroManagerTest, PromptAtTheCapIsDecidedByFreeEquipment) {
    GData::Install<ItemManager>();
    using GameCore::ItemSystem::ItemType;
    using GameCore::ItemSystem::Protocols::Structure::ItemData;
    AddHero(101, 1);
    GiveTwoStyles(101);
    SetParameters({{GameCore::ParameterDefine::R_Hero_Max_Level, 1},
                   {GameCore::ParameterDefine::Open_Hero_Rank_Up_Stage_Id, 5},
                   {GameCore::ParameterDefine::Open_Skill_Level_Up_Stage_Id, 5}});
    auto item = [&](uint32_t id, ItemType type, GameCore::ItemSystem::ItemFeature feature, int32_t p1) {
        auto r = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        r->Id = id;
        r->ItemType = type;
        r->ItemFeature = feature;
        r->Parameter1 = p1;
        AddRow(Settings().Item, r);
    };
    item(301, ItemType::Consumables, GameCore::ItemSystem::ItemFeature::AddHeroExp, 100);
    item(401, ItemType::Badge, GameCore::ItemSystem::ItemFeature::NormalItem, 0);
    item(402, ItemType::Badge, GameCore::ItemSystem::ItemFeature::NormalItem, 0);
    item(501, ItemType::Crystal, GameCore::ItemSystem::ItemFeature::NormalItem, 0);
    for (auto [id, fit] : {std::pair{401u, GameCore::ItemSystem::StyleFit::CRIT},
                           std::pair{402u, GameCore::ItemSystem::StyleFit::GUARD}}) {
        auto b = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
        b->Id = id;
        b->StyleFit = fit;
        AddRow(Settings().Badge, b);
    }
    auto& items = GData::Get<ItemManager>();
    auto hero = Hero(101);
    // Returns the record so that the test can change it after it was stored; the badge put on the
    // hero below reaches the store through this shared pointer.
    auto own = [&](uint32_t id) {
        auto record = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), id, 1);
        items.UpdateItem(record);
        return record;
    };

    own(301);  // experience items count only below the cap
    hero->Level = 0;
    EXPECT_TRUE(Heroes().HeroPrompt(hero));
    hero->Level = 1;
    EXPECT_FALSE(Heroes().HeroPrompt(hero));
    own(401);  // a badge of a style the hero has not
    EXPECT_FALSE(Heroes().HeroPrompt(hero));
    auto guard = own(402);
    EXPECT_TRUE(Heroes().HeroPrompt(hero));
    // A badge that a hero already wears is no longer free, so the prompt it caused goes out again.
    guard->EquipHero = hero->UniqueId;
    guard->EquipPosition = 5;
    EXPECT_FALSE(Heroes().HeroPrompt(hero));
    own(501);
    EXPECT_TRUE(Heroes().HeroPrompt(hero));

    // No hero, or a hero without a row in the table, gives no prompt even though the free crystal
    // is still there.
    EXPECT_FALSE(Heroes().HeroPrompt(nullptr));
    EXPECT_FALSE(Heroes().HeroPrompt(Hero(4242)));
}

// The hero list asks the red dot of every card it shows: the first test that holds answers, and
// the equipment test (which builds the hero's battle model) runs only when the others fail. The tab
// marks still ask all four.
TEST_F(HeroManagerTest, PromptStopsAtTheFirstTestThatHolds) {
    using GameCore::BattleSystem::SkillSetting;
    using GameCore::ItemSystem::ItemFeature;
    using GameCore::ItemSystem::ItemType;
    using GameCore::ItemSystem::ItemBase::ItemSequence;
    using GameCore::ItemSystem::Protocols::Structure::ItemData;
    // The badge lookup serves as the sign that the equipment test ran. The counter is mutable
    // because the overridden method is const, and the call is passed on so the results stay real.
    struct CountingItems final : ItemManager {
        using ItemManager::ItemManager;
        mutable int EquipLookups = 0;
        ItemSequence GetHeroEquipBadge(const Guid& heroUid) const override {
            ++EquipLookups;
            return ItemManager::GetHeroEquipBadge(heroUid);
        }
    };
    GData::Install<CountingItems>();
    // Static data of SkillSetting outlives the store and the tables, so it is cleared before this
    // test's row is made and again at the end.
    SkillSetting::StaticDataClear();
    AddHero(101, 1);
    HeroSetting* row = GiveTwoStyles(101);
    row->RankUpMaterialId = 90;
    // The level cap is the one parameter set. The stage ids that held back rank-up and skills in
    // the test above are absent, so all four tests can answer here.
    SetParameters({{GameCore::ParameterDefine::R_Hero_Max_Level, 1}});
    for (auto [id, type, feature] : {std::tuple{301u, ItemType::Consumables, ItemFeature::AddHeroExp},
                                     std::tuple{601u, ItemType::Consumables, ItemFeature::NormalItem},
                                     std::tuple{602u, ItemType::Consumables, ItemFeature::NormalItem},
                                     std::tuple{501u, ItemType::Crystal, ItemFeature::NormalItem}}) {
        auto r = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        r->Id = id;
        r->ItemType = type;
        r->ItemFeature = feature;
        r->Parameter1 = 100;
        AddRow(Settings().Item, r);
    }
    auto demand = std::make_shared<GameCore::HeroSystem::DemandMaterialSetting>();
    demand->Id = 90;
    demand->NeedItemA = 601;
    demand->Item_A_Amount = 1;
    AddRow(Settings().DemandMaterial, demand);
    auto skill = std::make_shared<SkillSetting>();
    skill->Id = 2001;
    skill->GroupId = 20;
    skill->Level = 1;
    skill->SkillType = GameCore::BattleSystem::SkillTypeEnum::NORMAL;
    // The material is given as text, item id before amount: one piece of item 602. The row is
    // built in memory, so OnLoadFinished is called by hand, after the fields are set.
    skill->LevelUpMaterialInfo = std::string("602/1");
    skill->OnLoadFinished();
    AddRow(Settings().Skill, skill);

    struct Case {
        const char* test;
        int32_t level;
        uint32_t owned;
        std::vector<bool> marks;  // level, rank-up, skill, equipment
    };
    // Each case owns one piece of one item that satisfies one test. Level 0 is below the cap of 1,
    // so the experience item counts there; the other cases sit at the cap, where the level test
    // cannot hold.
    const Case cases[] = {
        {"experience item", 0, 301, {true, false, false, false}},
        {"rank-up", 1, 601, {false, true, false, false}},
        {"skill", 1, 602, {false, false, true, false}},
        {"equipment", 1, 501, {false, false, false, true}},
    };
    auto& items = dynamic_cast<CountingItems&>(GData::Get<ItemManager>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.test);
        const std::vector<std::shared_ptr<ItemData>> owned{
            std::make_shared<ItemData>(Guid::NewGuid(), Guid(), c.owned, 1)};
        // Loads the stock anew for each case. If the item of the case before were still owned, its
        // mark would light up as well.
        items.LoadItem(std::span(owned), {});
        auto hero = Hero(101);
        hero->Level = c.level;
        // Group 20 at level 1 is the skill row above, which is how the hero's skill finds its
        // material.
        hero->Skills.push_back(std::make_shared<GameCore::HeroSystem::Protocols::Structure::HeroSkill>(20, 1));
        items.EquipLookups = 0;
        EXPECT_TRUE(Heroes().HeroPrompt(hero));
        // One lookup in the equipment case, none where an earlier test has answered. This has to
        // be checked before HeroPrompts, which asks all four tests and would add to the count.
        EXPECT_EQ(items.EquipLookups, c.marks[3] ? 1 : 0);
        const HeroManager::PromptMarks marks = Heroes().HeroPrompts(hero);
        EXPECT_EQ((std::vector<bool>{marks.Level, marks.Rankup, marks.Skill, marks.Equip}), c.marks);
    }
    SkillSetting::StaticDataClear();
}

}  // namespace
}  // namespace Velmo::Testing
