// The battle's display helpers over the battle fixture: style pictures, hero rows and level caps,
// support heroes, skill icons and target names, a style's skill page, which defender entries a
// unit shows, unit placement and the first-clear rule.
#include "battle/BattleExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "battle/DefenderInfo.h"
#include "engine/Scene/Scene.h"
#include "gamecore/BattleSystem/Protocols/BattleEndProtocols.h"
#include "gamecore/BattleSystem/Protocols/Structure/AddExpHero.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "tests/gamecore/battle/BattleTestData.h"

using namespace GameCore::BattleSystem;
using namespace GameCore::BattleSystem::Model;
using namespace GameCore::BattleSystem::Model::Testing;
using GameCore::HeroSystem::Protocols::Structure::NowBattleStyle;
using Velmo::Engine::Image;
using Velmo::Engine::Sprite;
using Velmo::Engine::SpriteAtlas;

namespace {

// Heroes 1 and 5 (the stage's support) as in the battle fixture, and hero 7 whose style A has neither ultimate nor badge skill.
const char* HeroRows = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <hero id="1" name="Aren" base_group_id="1" sub_group_id="101" rank="SSR" element="火" style_a="101" skill_a="1001#1004#1007#1009#1010" style_b="102" skill_b="1002#1005#1008#1009#1010" initial_hp="1200" hp_coefficient="60" hp_growth_curve="1" initial_atk="300" atk_coefficient="15" atk_growth_curve="2" speed="110" />
  <hero id="5" name="Guide" base_group_id="5" sub_group_id="105" rank="N" element="光" style_a="101" skill_a="1001#1003#1007" style_b="104" skill_b="1001#1005#1008" initial_hp="800" hp_coefficient="40" hp_growth_curve="1" initial_atk="200" atk_coefficient="10" atk_growth_curve="2" speed="100" />
  <hero id="7" name="Pell" base_group_id="7" sub_group_id="107" rank="SR" element="水" style_a="104" skill_a="1001#1004#1005" style_b="103" skill_b="1002#1008" initial_hp="900" hp_coefficient="40" hp_growth_curve="1" initial_atk="200" atk_coefficient="10" atk_growth_curve="2" speed="100" />
</root>)";

// A monster without placement, one whose height does not parse, and one placed in full.
const char* MonsterRows = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <monster id="501" name="Slime" sub_group_id="5001" level="3" element="水" type="NORMAL" normal_skill="500101" hp="800" atk="120" speed="80" />
  <monster id="503" name="Wisp" sub_group_id="5003" level="4" element="光" position_x="-2.5" position_y="abc" scale_x="1.2" scale_y="" type="NORMAL" normal_skill="500101" hp="900" atk="140" speed="140" />
  <monster id="506" name="Totem" sub_group_id="5006" level="4" element="地" position_x="-3" position_y="1.5" scale_x="0.5" scale_y="2" type="NORMAL" normal_skill="500101" hp="900" atk="140" speed="60" />
</root>)";

// Heroes and monsters made here are built on this fixture's context. As locals of a test body they
// are destroyed before the fixture, so none of them outlives the rows it was made from.
class BattleExtensionsTest : public ::testing::Test {
protected:
    // The default member initialisers below run before this body, so the context is already loaded
    // when GData is reset. The second reset, in the destructor body, runs while the context still
    // exists.
    BattleExtensionsTest() { GData::Reset(); }
    ~BattleExtensionsTest() override { GData::Reset(); }

    // heroId serves both as the id of the hero record and as the id of its row in HeroRows. The
    // unit starts in style A without stage records, and badge setup runs only when badges are
    // given.
    std::unique_ptr<BattleHero> NewHero(uint32_t heroId, std::vector<ItemDataPtr> badges = {}) {
        auto hero = std::make_unique<BattleHero>(*context, Hero(heroId, heroId), std::span<const StageDataPtr>{},
                                                 NowBattleStyle::StyleA);
        if (!badges.empty()) hero->InitializeBadge(badges);
        return hero;
    }
    std::unique_ptr<BattleMonster> NewMonster(uint32_t monsterId) {
        return std::make_unique<BattleMonster>(*context, Monster(monsterId, monsterId));
    }
    // A null entry becomes "(none)", so a hole in a skill list shows up as a plain mismatch
    // instead of a crash.
    static std::vector<std::string> Names(const std::vector<SkillInfoPtr>& skills) {
        std::vector<std::string> names;
        for (const auto& skill : skills) names.push_back(skill ? skill->Name() : "(none)");
        return names;
    }

    // Only hero and monster rows are given here. The skill, badge and stage rows that the tests
    // name by id come from what LoadContext supplies.
    std::unique_ptr<GameCore::GameSettingContext> context =
        LoadContext({{"hero.xml", HeroRows}, {"monster.xml", MonsterRows}});
    Velmo::Engine::Scene scene;
};

// The style number picks a word that replaces {0} in the sprite name: 1 gives Attack and so
// "Style_Attack". Numbers outside 1 to 7 have no word and clear the picture.
TEST_F(BattleExtensionsTest, StylePictureNamesTheStyleWordAndClearsForNoStyle) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Each sprite measures 40 by 20, which lets the width check below prove that the image took
    // its size from the sprite.
    for (const char* word : {"Attack", "Crit", "Hammer", "Guard", "Support", "Curse", "Special"})
        sprites.push_back(std::make_shared<Sprite>(std::string("Style_") + word, Velmo::Engine::Vector2{40.0f, 20.0f}));
    auto atlas = std::make_shared<SpriteAtlas>("styles", std::move(sprites));
    struct Case {
        int style;
        const char* sprite;  // empty: cleared
    };
    const Case cases[] = {{1, "Style_Attack"},
                          {2, "Style_Crit"},
                          {3, "Style_Hammer"},
                          {4, "Style_Guard"},
                          {5, "Style_Support"},
                          {6, "Style_Curse"},
                          {7, "Style_Special"},
                          {0, ""},
                          {8, ""},
                          {99, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        Image& image = scene.createObject("Style").addComponent<Image>();
        // Starting from another sprite tells a cleared picture apart from one that was never set.
        image.sprite = std::make_shared<Sprite>("old");
        BattleStyleSetting row;
        // The cast lets the table pass 0, 8 and 99, which stand for no style with a picture.
        row.Style = static_cast<StyleType>(c.style);
        BattleExtensions::SetStylePic(&row, &image, atlas, "Style_{0}");
        EXPECT_EQ(image.spriteName(), c.sprite);
        if (*c.sprite) {
            EXPECT_EQ(image.transform().size().x, 40.0f);
        }
    }
    // No style row clears too; no image or no atlas leaves the picture alone.
    Image& image = scene.createObject("Style").addComponent<Image>();
    // Order matters here: the call without an atlas has to run while "old" is still set, because
    // after the clearing call there would be nothing left to keep. The call without an image only
    // has to return.
    image.sprite = std::make_shared<Sprite>("old");
    BattleExtensions::SetStylePic(nullptr, &image, nullptr, "Style_{0}");
    EXPECT_EQ(image.spriteName(), "old");
    BattleExtensions::SetStylePic(nullptr, nullptr, atlas, "Style_{0}");
    BattleExtensions::SetStylePic(nullptr, &image, atlas, "Style_{0}");
    EXPECT_EQ(image.spriteName(), "");
}

// Both helpers go from the record to its hero and from there to the hero row, and each link may be
// absent. Without a row GetSetting gives none and GetMaxLevel gives 1, never 0.
TEST_F(BattleExtensionsTest, HeroRowAndLevelCapOfAnExperienceRecord) {
    using Protocols::Structure::AddExpHero;
    // The second argument of Hero picks the row: 1 is rank SSR, 7 is rank SR, and 42 is in no row
    // of HeroRows. The last record gets no hero at all.
    AddExpHero ssr;
    ssr.Hero = Hero(1, 1);
    AddExpHero sr;
    sr.Hero = Hero(2, 7);
    AddExpHero noRow;
    noRow.Hero = Hero(3, 42);
    AddExpHero noHero;
    // This is an ASSERT because the next line dereferences the result.
    ASSERT_TRUE(BattleExtensions::GetSetting(*context, &ssr));
    EXPECT_EQ(BattleExtensions::GetSetting(*context, &ssr)->Id, 1u);
    EXPECT_FALSE(BattleExtensions::GetSetting(*context, &noRow));
    EXPECT_FALSE(BattleExtensions::GetSetting(*context, &noHero));
    EXPECT_FALSE(BattleExtensions::GetSetting(*context, nullptr));
    // Without parameter rows the caps are the rank's defaults.
    EXPECT_EQ(BattleExtensions::GetMaxLevel(*context, &ssr), 50);
    EXPECT_EQ(BattleExtensions::GetMaxLevel(*context, &sr), 40);
    EXPECT_EQ(BattleExtensions::GetMaxLevel(*context, &noRow), 1);
    EXPECT_EQ(BattleExtensions::GetMaxLevel(*context, nullptr), 1);
}

TEST_F(BattleExtensionsTest, ASupportHeroIsOneWithoutRecordOrOfAnotherAccount) {
    auto hero = NewHero(1);
    // The account id is copied out here because DBHero is cleared further down, while the last
    // checks still compare against it.
    const Velmo::Guid player = hero->DBHero->AccountId;
    EXPECT_FALSE(BattleExtensions::IsSupport(hero.get(), player));
    EXPECT_TRUE(BattleExtensions::IsSupport(hero.get(), Id(901)));
    hero->DBHero = nullptr;
    // The id passed is the one the hero's record held a moment ago, so it is the absence of the
    // record alone that makes the hero a support.
    EXPECT_TRUE(BattleExtensions::IsSupport(hero.get(), player));
    EXPECT_TRUE(BattleExtensions::IsSupport(nullptr, player));
}

TEST_F(BattleExtensionsTest, SkillIconAndTargetNames) {
    const SkillInfo slash(*context, 1001, 1);
    // No skill row has id 4242, so this is a valid object with nothing behind it; the icon and the
    // target name both come back empty.
    const SkillInfo noRow(*context, 4242, 1);
    EXPECT_EQ(BattleExtensions::Icon(&slash), "skill_slash");
    EXPECT_EQ(BattleExtensions::Icon(&noRow), "");
    EXPECT_EQ(BattleExtensions::Icon(nullptr), "");

    // Text id 4 + target; the fixture hub has no text rows, so the fallback shows the id.
    struct Case {
        int target;
        const char* text;
    };
    // Targets 1 to 5 have a name. For 0, 6 and -1 the sum would give text ids 4, 10 and 3, so the
    // range has to be checked before the text is looked up, or a text of something else would
    // show.
    const Case cases[] = {{0, ""},         {1, "string#5"}, {2, "string#6"}, {3, "string#7"},
                          {4, "string#8"}, {5, "string#9"}, {6, ""},         {-1, ""}};
    for (const Case& c : cases) {
        SkillEffectInfo effect;
        effect.Target = static_cast<SkillTargetEnum>(c.target);
        EXPECT_EQ(BattleExtensions::TargetName(&effect), c.text) << c.target;
    }

    const SkillInfo rain(*context, 1003, 1);   // first effect on all enemies
    const SkillInfo valor(*context, 1009, 1);  // on itself
    // A whole skill answers with the target of its first effect: rain aims at target 5, so 4 + 5 =
    // 9, and valor at target 1, so 4 + 1 = 5. The skill and its row must give the same text.
    EXPECT_EQ(BattleExtensions::TargetName(&rain), "string#9");
    EXPECT_EQ(BattleExtensions::TargetName(rain.SkillXml), "string#9");
    EXPECT_EQ(BattleExtensions::TargetName(&valor), "string#5");
    const SkillSetting noEffects;
    EXPECT_EQ(BattleExtensions::TargetName(&noEffects), "");
    EXPECT_EQ(BattleExtensions::TargetName(&noRow), "");
    // TargetName is overloaded on the pointer type, so a bare nullptr could not choose between the
    // overloads.
    EXPECT_EQ(BattleExtensions::TargetName(static_cast<const SkillSetting*>(nullptr)), "");
}

TEST_F(BattleExtensionsTest, StyleSkillPageListsInitiativesThenBadgeSkillThenUltimate) {
    // Badge 7001 in the style A position brings an initiative skill to style A only.
    auto badged = NewHero(1, {Item(10, 7001, 0)});
    auto plain = NewHero(7);
    struct Case {
        const BattleHero* hero;
        bool styleA;
        std::vector<std::string> names;
    };
    // Hero 1's style A row lists 1001#1004#1007#1009#1010, yet only Blaze (1004) and Inferno
    // (1007) reach the page, with the badge's skill between them. Style B of the same hero gets
    // nothing from the badge. Without a hero the page is empty.
    const Case cases[] = {
        {badged.get(), true, {"Blaze", "Badge Strike", "Inferno"}},
        {badged.get(), false, {"Mend", "Aegis"}},
        {plain.get(), true, {"Blaze", "Mend"}},
        {plain.get(), false, {"Aegis"}},
        {nullptr, true, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(BattleExtensions::GetShowSkill(c.hero, c.styleA)), c.names)
            << (c.hero ? c.hero->Name() : "none") << c.styleA;
}

// Two conditions have to hold together: the entry's defender is the unit asked about, and the
// effect is either an attack, for both parties, or an added buff whose IsMyParty is false.
TEST_F(BattleExtensionsTest, ADefenderEntryShowsOnItsUnitForAnAttackOrAnEnemyBuff) {
    using Effect = DamageInfo::EffectEnum;
    auto defender = NewMonster(501);
    const Velmo::Guid unit = defender->UniqueId();
    struct Case {
        Effect effect;
        bool myParty;
        Velmo::Guid on;
        bool shown;
    };
    const Case cases[] = {
        {Effect::ATTACK, false, unit, true},      {Effect::ATTACK, true, unit, true},
        {Effect::ADD_BUFF, false, unit, true},    {Effect::ADD_BUFF, true, unit, false},
        {Effect::RECOVER_HP, false, unit, false}, {Effect::ATTACK, false, Id(6), false},
    };
    // The monster stays owned by the test, so the pointer stored in Defender remains valid through
    // the loop. The last row is an attack that would show, but on another unit's id.
    for (const Case& c : cases) {
        auto damage = std::make_shared<DamageInfo>();
        damage->Defender = defender.get();
        damage->Effect = c.effect;
        damage->IsMyParty = c.myParty;
        const DefenderInfo info(nullptr, damage);
        EXPECT_EQ(BattleExtensions::NeedShow(&info, c.on), c.shown) << static_cast<int>(c.effect) << " " << c.myParty;
    }
    EXPECT_FALSE(BattleExtensions::NeedShow(nullptr, unit));
}

// Position needs both coordinates, while scale falls back axis by axis. Monster 503 has x -2.5 but
// y "abc" and so has no position at all, yet it keeps its scale x of 1.2 and gets 1 for the empty
// y.
TEST_F(BattleExtensionsTest, PlacementScaleAndCameraPoint) {
    auto none = NewMonster(501);
    auto half = NewMonster(503);
    auto full = NewMonster(506);
    EXPECT_FALSE(BattleExtensions::Position(none.get()));
    EXPECT_FALSE(BattleExtensions::Position(half.get()));
    ASSERT_TRUE(BattleExtensions::Position(full.get()));
    EXPECT_EQ(*BattleExtensions::Position(full.get()), Velmo::Engine::Vector2(-3.0f, 1.5f));
    EXPECT_EQ(BattleExtensions::Scale(full.get()), Velmo::Engine::Vector3(0.5f, 2.0f, 1.0f));
    EXPECT_EQ(BattleExtensions::Scale(half.get()), Velmo::Engine::Vector3(1.2f, 1.0f, 1.0f));
    // A hero has no placement in its row and is drawn at scale 1. The temporary hero lives until
    // the full expression ends, so the pointer is valid while Scale reads it.
    EXPECT_EQ(BattleExtensions::Scale(NewHero(1).get()), Velmo::Engine::Vector3(1.0f, 1.0f, 1.0f));

    // Stage 10001 looks at (0.5, 1) in its first wave and names no point for its second.
    BattleModel model{*context, Data(7, {{1, 1}}, {{501}, {501}}), {}};
    EXPECT_EQ(BattleExtensions::LookAt(model), Velmo::Engine::Vector3(0.5f, 1.0f, 0.0f));
    // Waves count from 1, so 2 is the second and last wave of this battle. With no point named the
    // camera goes to the origin and does not stay at the first wave's point.
    model.NowWave = 2;
    EXPECT_EQ(BattleExtensions::LookAt(model), Velmo::Engine::Vector3(0.0f, 0.0f, 0.0f));
}

// WinTimes already includes the battle that just ended, so a first clear reads 1. A 2 means the
// stage was cleared before, and a 0 is no clear even when the result says WIN.
TEST(BattleExtensionsFirstPassTest, OnlyAWinThatClearsTheStageForTheFirstTime) {
    using Protocols::M2C_BattleEnd;
    using Result = M2C_BattleEnd::ResultType;
    struct Case {
        Result result;
        int winTimes;  // -1: no stage record
        bool first;
    };
    const Case cases[] = {
        {Result::WIN, 1, true},   {Result::WIN, 2, false},  {Result::WIN, 0, false},
        {Result::WIN, -1, false}, {Result::LOSE, 1, false}, {Result::DATA_ERROR, 1, false},
    };
    for (const Case& c : cases) {
        M2C_BattleEnd end;
        end.Result = c.result;
        // The sentinel has to be tested before the cast, since -1 as uint32_t would become
        // 4294967295. Skipping the block leaves UpdateStage null, which is the case without a
        // stage record.
        if (c.winTimes >= 0) {
            end.UpdateStage = std::make_shared<GameCore::StageSystem::Protocols::Structure::StageData>();
            end.UpdateStage->WinTimes = static_cast<uint32_t>(c.winTimes);
        }
        EXPECT_EQ(BattleExtensions::FirstPass(&end), c.first) << static_cast<int>(c.result) << " " << c.winTimes;
    }
    EXPECT_FALSE(BattleExtensions::FirstPass(nullptr));
}

}  // namespace
