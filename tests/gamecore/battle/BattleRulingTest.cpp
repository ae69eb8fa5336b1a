// After an action: death with its exemption, fill-in, style and hero changes, the ruling; the
// monster and hero AI; what a decided battle earned.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "tests/gamecore/battle/BattleTestData.h"

namespace GameCore::BattleSystem::Model {
namespace {

using Testing::Data;
using Testing::Id;
using Testing::TestUnit;
using Ruling = BattleModel::RulingResult;

// Puts a model into the state that follows an action, mostly by writing HP, Round or Result
// directly, and checks what the death check, the fill-in, the changes, the AI, the ruling and the
// rewards make of it. GetDeadInfo has to run before GetFillInInfo, since it frees the slots that
// are then filled. Buffs added by hand are followed by ReCalculateBuff before they are relied on.
// FixtureWith adds rows before the last closing root tag, so the rows already in the fixture stay;
// a text without that tag makes insert throw.
std::string FixtureWith(const std::string& file, const std::string& rows) {
    std::string text = GameCore::Testing::ReadBattleDataFile(file);
    text.insert(text.rfind("</root>"), rows);
    return text;
}

TEST(BattleRulingTest, DeathExemptionBringsTheUnitBackWithItsShareOfMaximumHP) {
    // With a maximum of 10000, the returned HP is the rate's share plus the flat part: 0.3 gives
    // 3000, and 0.5 with 7 gives 5007. A rate of 0 or below would leave nobody alive, so the
    // result is raised to 1.
    struct Case {
        float rate;
        int32_t flat;
        int64_t hp;
    } cases[] = {{0.3f, 0, 3000}, {0, 0, 1}, {0.5f, 7, 5007}, {-1, 0, 1}};
    auto context = Testing::LoadContext();
    BattleModel model(*context, Data(1, {{1, 1}}, {{501}}), {});
    for (const Case& c : cases) {
        BuffSetting row;
        row.Id = 4001;
        row.GroupId = 4001;
        row.Type = BuffType::POSITIVE;
        row.Effect = BuffEffect::DEATH_EXEMPTION;
        // The buff is paid for when it succeeds, which is why the second death below finds no
        // exemption.
        row.CostRule = CostTimingPoint::TRIGGER_SUCCESS;
        row.Floor = 1;
        row.Parameter1 = c.rate;
        row.Parameter2 = c.flat;
        // The two units are not part of the model: HandleDeathExemption works on the units it is
        // handed.
        TestUnit attacker(Testing::NoTables(), 1);
        TestUnit unit(Testing::NoTables(), 2);
        unit.Set(10000);
        unit.AddBuff(Velmo::Guid(), &row, 0, 1);
        unit.ReCalculateBuff();
        unit.HP(0);
        // The kill is entered first, so that the later count of 0 shows it being taken back.
        attacker.AddKillEnemy(unit.UniqueId());
        DamageInfoPtr record = model.HandleDeathExemption(&attacker, &unit);
        ASSERT_NE(record, nullptr) << c.rate;
        EXPECT_EQ(record->Value, c.hp) << c.rate;
        EXPECT_EQ(unit.HP(), c.hp) << c.rate;
        EXPECT_EQ(record->Effect, DamageInfo::EffectEnum::DEATH_EXEMPTION);
        EXPECT_EQ(attacker.KillEnemyAmount(), 0) << "the kill no longer counts";
        unit.ReCalculateBuff();
        // The same unit dies a second time. Null tells the caller that the death stands.
        unit.HP(0);
        EXPECT_EQ(model.HandleDeathExemption(&attacker, &unit), nullptr) << "its one use is spent";
    }
}

TEST(BattleRulingTest, ExemptedHeroIsListedTwiceKeepsItsSlotAndGetsTheFollowUpBuff) {
    auto context = Testing::LoadContext();
    BattleModel model(*context, Data(4, {{1, 6}, {2, 1}}, {{504}}), {});
    model.WaveInitialize();
    model.TriggerSkillInfos.clear();
    BattleHero* sela = model.GetActivityHero(0);
    BattleMonster* wyrm = model.GetActivityMonster(1);
    // The row gives back 0.3 of maximum HP and names a follow-up buff, which the last check looks
    // for.
    sela->AddBuff(Velmo::Guid(), static_cast<uint32_t>(2122), 3, 1);  // Second Wind: 0.3, then Focus
    sela->ReCalculateBuff();
    sela->HP(0);
    // No attack is calculated in this test, so the kill is entered by hand for the exemption to
    // undo.
    wyrm->AddKillEnemy(sela->UniqueId());
    // Sela's own death skill would keep her in place until used; take it away to see the exemption.
    sela->GetSkill(context->Skill->Find(101801))->TriggerTimes(0);
    sela->GetSkill(context->Skill->Find(101801))->InitialTriggerTimes = 1;
    const DeadInfo dead = model.GetDeadInfo(wyrm);
    // She is in both lists although she lives on, so an entry in DeadUnits does not mean that the
    // unit has left the field.
    ASSERT_EQ(dead.DeadUnits.size(), 1u);
    EXPECT_EQ(dead.DeadUnits[0].UniqueId, sela->UniqueId());
    ASSERT_EQ(dead.DeathExemptionInfos.size(), 1u);
    // The expected value repeats the float product and the cut to a whole number, so that a
    // fraction cannot make the two sides differ.
    EXPECT_EQ(sela->HP(), static_cast<int64_t>(static_cast<float>(sela->MaxHP()) * 0.3f));
    EXPECT_EQ(model.GetActivityHero(0), sela);
    EXPECT_EQ(wyrm->KillEnemyAmount(), 0);
    EXPECT_TRUE(sela->HaveBuff(BuffEffect::ZOL_RECOVER)) << "the exemption's follow-up buff lands at once";
}

TEST(BattleRulingTest, OwnDeathSkillKeepsTheUnitUntilUsed) {
    auto context = Testing::LoadContext();
    // Three heroes take the field and the fourth waits in reserve to take over the freed slot.
    BattleModel model(*context, Data(6, {{1, 6}, {2, 1}, {3, 2}, {4, 3}}, {{504}}), {});
    model.WaveInitialize();
    model.TriggerSkillInfos.clear();
    BattleHero* sela = model.GetActivityHero(0);
    sela->HP(0);
    // The death check accepts a null attacker. It reports nobody yet, since a unit with a waiting
    // death skill is held back.
    EXPECT_TRUE(model.GetDeadInfo(nullptr).DeadUnits.empty());
    EXPECT_EQ(model.GetActivityHero(0), sela) << "her Martyr waits";
    // The queue was cleared above, so the skill found here was queued by her death.
    ASSERT_TRUE(model.HaveTriggerSkill());
    TriggerSkillInfoPtr martyr = model.GetNextTriggerSkill();
    EXPECT_TRUE(martyr->IsDeadSkill());
    ASSERT_EQ(model.CanUseSkillAndCost(sela, martyr->Skill), BattleModel::CheckSkillResult::SUCCESS)
        << "a dead unit's death skill";
    // Only the attacker is filled in; this death skill is calculated without a chosen target.
    UseSkillInfo info;
    info.Attacker = sela;
    model.TimeLineEnd(sela, martyr->Skill, model.CalculateUseSkill(martyr->Skill, info));
    // TimeLineEnd does the held-back death check and the fill-in in one call, so the slot already
    // holds hero 4.
    EXPECT_EQ(model.GetActivityHero(0)->UniqueId(), Id(4)) << "reported and replaced by the reserve";
}

TEST(BattleRulingTest, FreedSlotsFillFromTheReserveInMapOrder) {
    auto context = Testing::LoadContext();
    // Five units a side leave two in reserve on each, behind the three on the field.
    BattleModel model(*context, Data(2, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, {{501, 502, 503, 505, 501}}), {});
    model.WaveInitialize();
    model.TriggerSkillInfos.clear();
    model.GetActivityHero(0)->HP(0);
    model.GetActivityHero(1)->HP(0);
    model.GetActivityMonster(0)->HP(0);
    const DeadInfo dead = model.GetDeadInfo(nullptr);
    ASSERT_EQ(dead.DeadUnits.size(), 3u);
    EXPECT_EQ(dead.DeadUnits[0].UniqueId, Id(1)) << "heroes first";
    // Heroes are filled before monsters, slot by slot: reserves 4 and 5 go to slots 0 and 1.
    // Position 0 then appears again for the monster, so a position tells nothing without its unit.
    const std::vector<FillInInfo> fill = model.GetFillInInfo();
    ASSERT_EQ(fill.size(), 3u);
    EXPECT_EQ(fill[0].Position, 0);
    EXPECT_EQ(fill[0].Unit->UniqueId(), Id(4));
    EXPECT_EQ(fill[1].Position, 1);
    EXPECT_EQ(fill[1].Unit->UniqueId(), Id(5));
    EXPECT_EQ(fill[2].Position, 0);
    // The cast holds only because the third entry is the monster's; the entries before it are
    // heroes.
    EXPECT_EQ(static_cast<BattleMonster*>(fill[2].Unit)->MonsterId(), 505u) << "the fourth monster of the wave";
    // Both reserves are in play by now, so this death leaves slot 2 empty. The death check runs
    // again first, because it is what clears the slot.
    model.GetActivityHero(2)->HP(0);
    model.GetDeadInfo(nullptr);
    EXPECT_TRUE(model.GetFillInInfo().empty()) << "no hero is left to fill";
    EXPECT_EQ(model.GetActivityHero(2), nullptr);
}

TEST(BattleRulingTest, Rulings) {
    auto context = Testing::LoadContext(
        {{"crusade_stage.xml",
          "<root><crusade_stage id=\"1\" group_id=\"7\" week=\"1\" stage_id=\"10003\" /></root>"}});
    {
        BattleModel model(*context, Data(1, {{1, 1}}, {{501}, {502}}), {});
        model.WaveInitialize();
        EXPECT_EQ(model.Ruling(), Ruling::NONE);
        // Both sides are at 0 HP, and the ruling reads that directly, without a death check before
        // it. Since a second wave is left, the battle goes on and Result is not set.
        model.GetActivityMonster(1)->HP(0);
        model.GetActivityHero(0)->HP(0);
        EXPECT_EQ(model.Ruling(), Ruling::NEXT_WAVE) << "monsters are checked first";
        EXPECT_EQ(model.Result, Ruling::NONE);
    }
    {
        BattleModel model(*context, Data(1, {{1, 1}}, {{501}}), {});
        model.WaveInitialize();
        model.GetActivityHero(0)->HP(0);
        EXPECT_EQ(model.Ruling(), Ruling::MONSTER_WIN);
        // Each call rules anew: with the monster dead as well, the earlier loss turns into a win,
        // and Result follows.
        model.GetActivityMonster(1)->HP(0);
        EXPECT_EQ(model.Ruling(), Ruling::HERO_WIN);
        EXPECT_TRUE(model.IsWin());
    }
    {
        auto data = Data(1, {{1, 1}}, {{504}}, 7);
        data->Kind = Protocols::Structure::BattleKind::GUILD_CRUSADE;
        data->CrusadeWeek = 1;
        BattleModel model(*context, data, {});
        model.WaveInitialize();
        model.MaxRound = 15;
        // The limit is reached when Round equals MaxRound: 14 of 15 decides nothing, 15 ends the
        // raid.
        model.Round = 14;
        EXPECT_EQ(model.Ruling(), Ruling::NONE);
        model.Round = 15;
        EXPECT_EQ(model.Ruling(), Ruling::HERO_WIN) << "the round limit ends a raid";
        // The round goes back below the limit, so that the win can only come from the fallen hero.
        model.Round = 3;
        model.GetActivityHero(0)->HP(0);
        EXPECT_EQ(model.Ruling(), Ruling::HERO_WIN) << "a raid is never lost";
    }
}

TEST(BattleRulingTest, StyleChangeNeedsALivingAbleHero) {
    auto context = Testing::LoadContext();
    BattleModel model(*context, Data(1, {{1, 1}, {2, 2}}, {{501}}), {});
    model.WaveInitialize();
    model.TriggerSkillInfos.clear();
    BattleHero* aren = model.GetActivityHero(0);
    // The hero starts in style A, so the id of style B asks for a real change.
    const uint32_t other = aren->StyleB()->Id;
    // A change that is refused returns null: here for style id 0, then for a unit that is not a
    // hero.
    EXPECT_EQ(model.ChangeBattleStyle(aren, 0), nullptr);
    EXPECT_EQ(model.ChangeBattleStyle(model.GetActivityMonster(1), other), nullptr);
    aren->AddBuff(Velmo::Guid(), static_cast<uint32_t>(2104), 1, 0);  // frozen
    aren->ReCalculateBuff();
    EXPECT_EQ(model.ChangeBattleStyle(aren->UniqueId(), other), nullptr);
    EXPECT_TRUE(aren->IsStyleA());
    // The freeze is taken off and the buffs are recalculated before the same change is tried
    // again, which shows that the freeze was the only obstacle.
    const RemoveBuffInfo thaw{true, BuffEffect::ALL, 0, 0};
    aren->RemoveBuff(&thaw);
    aren->ReCalculateBuff();
    EXPECT_EQ(model.ChangeBattleStyle(aren->UniqueId(), other), aren);
    EXPECT_FALSE(aren->IsStyleA());
    aren->HP(0);
    // The hero is in style B now, so style A would be a real change and only the death can be what
    // refuses it.
    EXPECT_EQ(model.ChangeBattleStyle(aren, aren->StyleA()->Id), nullptr);
}

TEST(BattleRulingTest, HeroChangeNeedAndLineUp) {
    auto context = Testing::LoadContext();
    BattleModel model(*context, Data(1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {{501}}), {});
    model.WaveInitialize();
    model.TriggerSkillInfos.clear();
    const Velmo::Guid a = Id(1), b = Id(2), c = Id(3), d = Id(4), none;
    // The line-up is A, B, C, D. A changed map order needs a change even when the three on the
    // field stay, as in the third case. An id that belongs to no hero, such as 99, does not count,
    // nor do lists that only leave out heroes.
    struct Case {
        std::vector<Velmo::Guid> activity, all;
        bool need;
    } cases[] = {
        {{a, b, c}, {a, b, c, d}, false},      {{d, b, c}, {a, b, c, d}, true},
        {{a, b, c}, {d, b, c, a}, true},       {{a, none, c}, {a, b, c, d}, false},  // an empty id alone does not count
        {{a, b, Id(99)}, {a, b, c, d}, false}, {{a, b}, {a, b}, false},
    };
    for (const Case& k : cases) EXPECT_EQ(model.NeedChangeHero(k.activity, k.all), k.need);

    // Asking for the present line-up reports nothing.
    EXPECT_TRUE(model.ChangeHero(std::vector<Velmo::Guid>{a, b, c}, std::vector<Velmo::Guid>{a, b, c, d}).empty());
    const std::vector<ChangeActivityHeroInfo> infos =
        model.ChangeHero(std::vector<Velmo::Guid>{d, b, none}, std::vector<Velmo::Guid>{d, b, c, a});
    // Only slot 0 is reported, where D replaces A. B keeps its slot, and the emptied slot 2 gives
    // no entry, so a caller must read the field to learn about it.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].Position, 0);
    EXPECT_EQ(infos[0].Hero->UniqueId(), d);
    // D came in from the reserve and was not on the field before the change.
    EXPECT_FALSE(infos[0].InActivity);
    EXPECT_EQ(model.GetActivityHero(2), nullptr) << "an empty choice empties the slot";
    std::vector<Velmo::Guid> order;
    for (BattleHero* hero : model.AllHeros()) order.push_back(hero->UniqueId());
    EXPECT_EQ(order, (std::vector<Velmo::Guid>{d, b, c, a}));
}

TEST(BattleRulingTest, MonsterAI) {
    // The viper's special skill needs 3 points; a monster whose special skill has no row uses its
    // other skills instead of standing still.
    const std::string rows =
        "<monster id=\"506\" name=\"Mimic\" sub_group_id=\"5006\" level=\"1\" type=\"NORMAL\" "
        "normal_skill=\"500101\" special_skill=\"599999\" special_skill_point=\"0\" hp=\"500\" atk=\"50\" "
        "speed=\"50\" />";
    auto context = Testing::LoadContext({{"monster.xml", FixtureWith("monster.xml", rows)}});
    BattleModel model(*context, Data(1, {{1, 1}}, {{502, 506}}), {});
    model.WaveInitialize();
    BattleMonster* viper = model.GetActivityMonster(0);
    BattleMonster* mimic = model.GetActivityMonster(1);
    // The row asks for 0 points, so the points alone would allow the special skill at once. The AI
    // must also see that there is no such skill, and falls back to the normal attack.
    ASSERT_TRUE(mimic->CanUseSpecialSkill());
    EXPECT_EQ(model.MonsterAIJudge(mimic->UniqueId()), mimic->NormalATK());

    // The points are set directly to the viper's maximum, which makes the special skill ready.
    viper->Point(3);
    EXPECT_EQ(model.MonsterAIJudge(viper->UniqueId()), viper->SpecialSkill());
    viper->AddBuff(Velmo::Guid(), static_cast<uint32_t>(2108), 1, 0);  // sealed
    viper->ReCalculateBuff();
    // The points are still at 3, so it is the seal and not a lack of points that changes the
    // choice.
    EXPECT_EQ(model.MonsterAIJudge(viper->UniqueId()), viper->NormalATK()) << "a sealed monster only bites";
    // A hero's id gets no monster decision.
    EXPECT_EQ(model.MonsterAIJudge(model.GetActivityHero(0)->UniqueId()), nullptr);
}

TEST(BattleRulingTest, HeroAIAndTargets) {
    auto context = Testing::LoadContext();
    BattleModel model(*context, Data(1, {{1, 1}}, {{501, 502}}), {});
    model.WaveInitialize();
    BattleHero* aren = model.GetActivityHero(0);
    EXPECT_EQ(model.HeroAIJudge(aren->UniqueId()), aren->InitiativeSkills()[0]) << "no gauge for the ultimate";
    for (const SkillInfoPtr& skill : aren->InitiativeSkills()) skill->CooldownRound(2);
    // A hero may have no badge skill, so the pointer is tested. A badge skill left ready would be
    // a second way to act and blur the next check, which expects the normal attack as the last
    // resort.
    if (const SkillInfoPtr& badge = aren->BadgeInitiativeSkill()) badge->CooldownRound(2);
    EXPECT_EQ(model.HeroAIJudge(aren->UniqueId()), aren->NormalATK());
    // With the gauge full the ultimate is chosen over the normal attack, while the other skills
    // are still cooling down.
    aren->ZOL(aren->MaxZOL());
    EXPECT_EQ(model.HeroAIJudge(aren->UniqueId()), aren->Upanishads());

    BattleMonster* slime = model.GetActivityMonster(0);
    BattleMonster* viper = model.GetActivityMonster(1);
    // The call returns the hero who chose, not the monster chosen; the target is read from the
    // hero that CheckHeroTarget returns.
    EXPECT_EQ(model.HeroSelectTarget(aren->UniqueId(), viper->UniqueId()), aren);
    EXPECT_EQ(model.CheckHeroTarget(aren->UniqueId())->Target, viper->UniqueId());
    viper->HP(0);
    EXPECT_EQ(model.CheckHeroTarget(aren->UniqueId())->Target, slime->UniqueId()) << "the lowest living slot";
    slime->HP(0);
    // With both monsters dead the last target is kept, so the target returned can be a dead unit.
    EXPECT_EQ(model.CheckHeroTarget(aren->UniqueId())->Target, slime->UniqueId()) << "nobody lives: unchanged";
    EXPECT_EQ(model.HeroSelectTarget(Id(77), viper->UniqueId()), nullptr);
}

TEST(BattleRulingTest, MoneyExperienceAndDrops) {
    auto context = Testing::LoadContext();
    // A hero with the Gold Rush buff adds 100 to any money the battle earns.
    struct Case {
        Ruling result;
        uint32_t stolen;
        uint32_t money;
        uint32_t playerExp;
    } cases[] = {
        {Ruling::MONSTER_WIN, 30, 0, 0},
        {Ruling::HERO_WIN, 30, 100 + 30 + 100, 10},
        {Ruling::HERO_WIN, 0, 100 + 100, 10},
    };
    // Result and the stolen sum are written directly, with no battle played. A win pays 100 from
    // the stage, 30 stolen and 100 from the buff, 230 together; a loss pays nothing, not even the
    // stolen 30.
    for (const Case& c : cases) {
        BattleModel model(*context, Data(1, {{1, 1}}, {{501}}), {});
        model.GetActivityHero(0)->AddBuff(Velmo::Guid(), static_cast<uint32_t>(2116), 0, 0);
        model.GetActivityHero(0)->ReCalculateBuff();
        model.Result = c.result;
        model.StealTotalMoney = c.stolen;
        EXPECT_EQ(model.Money(), c.money);
        EXPECT_EQ(model.CharacterExp(), c.playerExp);
        EXPECT_EQ(model.HeroExp(), c.result == Ruling::HERO_WIN ? 50u : 0u);
    }
    // This stage row gives no money, so the same buff has nothing to add its 100 to.
    auto poor =
        Testing::LoadContext({{"stage.xml", "<root><stage id=\"10001\" name=\"Poor\" player_exp=\"0\" /></root>"}});
    BattleModel model(*poor, Data(1, {{1, 1}}, {{501}}), {});
    model.GetActivityHero(0)->AddBuff(Velmo::Guid(), static_cast<uint32_t>(2116), 0, 0);
    model.GetActivityHero(0)->ReCalculateBuff();
    model.Result = Ruling::HERO_WIN;
    EXPECT_EQ(model.Money(), 0u) << "bonuses add to money earned, not to nothing";
    EXPECT_EQ(model.CharacterExp(), 0u);

    BattleModel drops(*context, Data(1, {{1, 1}}, {{501}}), {});
    // The second number is 0 in each entry, yet item 9001 ends with an amount of 2: entries are
    // counted, and the merged list keeps the order in which the items first appear.
    drops.MonsterDropItems = {{9001, 0}, {9002, 0}, {9001, 0}};
    const std::vector<DropItemData> merged = drops.GetDropItems();
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].ItemId, 9001u);
    EXPECT_EQ(merged[0].Amount, 2u);
    EXPECT_EQ(merged[1].ItemId, 9002u);
    // Drops are already listed here, but the ruling is still open and so no award is given.
    EXPECT_TRUE(drops.GetAwards().empty()) << "nothing before a win";
}

TEST(BattleRulingTest, TreasuresOpenIntoTheEntryOfTheirFirstItem) {
    auto context = Testing::LoadContext();
    Velmo::Utilities::MersenneTwister seed(5);
    // The Frost Chest holds every listed item: Herb and Fang.
    const std::vector<DropItemData> treasures = {{9002, 1}, {9004, 2}, {9001, 1}, {4242, 1}};
    const std::vector<DropItemData> opened = BattleModel::OpenTreasure(*context, &seed, treasures);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].ItemId, 9002u) << "the plain Fang came first";
    EXPECT_EQ(opened[1].ItemId, 9001u);
    // The amounts are rolled, so only lower limits are checked: one plain Fang, and for Herb the
    // plain one plus at least one from the chests.
    EXPECT_GE(opened[0].Amount, 1u);
    EXPECT_GE(opened[1].Amount, 2u) << "a Herb from the chests and the plain one";
}

TEST(BattleRulingTest, FirstClearRewardOnlyOnceAndRolledOnEveryRead) {
    // A box of one random item, Herb or Fang.
    const std::string box = "<item id=\"9005\" folder=\"Item\" icon=\"box\" name=\"Box\" type=\"特殊\" rank=\"1\" "
                            "feature=\"重複型隨機寶箱\" parameter1=\"1\" />";
    auto context =
        Testing::LoadContext({{"stage.xml", "<root><stage id=\"10001\" name=\"Chest\" first_pass_item_id=\"9005\" "
                                            "first_pass_item_amount=\"1\" /></root>"},
                              {"item.xml", FixtureWith("item.xml", box)}});
    // The same number seeds the battle and the count of draws; with two different numbers the
    // comparison would mean nothing.
    constexpr int32_t kSeed = 8;
    BattleModel model(*context, Data(kSeed, {{1, 1}}, {{501}}), {});
    model.Result = Ruling::HERO_WIN;
    const int before = Testing::WordsDrawn(*model.BattleSeed(), kSeed);
    // Reading the reward draws from the battle's own generator, so a second read can differ and
    // also shifts later rolls. A caller that needs one answer has to keep the first.
    EXPECT_FALSE(model.FirstPassAwards().empty());
    const int once = Testing::WordsDrawn(*model.BattleSeed(), kSeed);
    EXPECT_GT(once, before);
    model.FirstPassAwards();
    const int twice = Testing::WordsDrawn(*model.BattleSeed(), kSeed);
    EXPECT_EQ(twice - once, once - before) << "each read rolls anew";

    // A record of this stage with two wins marks it as already cleared.
    auto cleared = std::make_shared<StageSystem::Protocols::Structure::StageData>(Id(900), 10001);
    cleared->WinTimes = 2;
    BattleModel again(*context, Data(kSeed, {{1, 1}}, {{501}}), {cleared});
    again.Result = Ruling::HERO_WIN;
    EXPECT_TRUE(again.FirstPassAwards().empty());
    // Not one word is drawn: the reward is refused before any roll, and building the model uses
    // none either.
    EXPECT_EQ(Testing::WordsDrawn(*again.BattleSeed(), kSeed), 0);
}

TEST(BattleRulingTest, RaidDamageAndMoney) {
    auto context = Testing::LoadContext(
        {{"crusade_stage.xml", "<root><crusade_stage id=\"1\" group_id=\"7\" week=\"1\" "
                               "stage_id=\"10003\" hurt_change_value=\"0.1\" change_money=\"50\" /></root>"}});
    auto data = Data(1, {{1, 1}}, {{504}}, 7);
    data->Kind = Protocols::Structure::BattleKind::GUILD_CRUSADE;
    data->CrusadeWeek = 1;
    BattleModel model(*context, data, {});
    model.WaveInitialize();
    BattleMonster* boss = model.GetActivityMonster(1);
    // The starting HP is written after the wave is initialized and matched by the boss, so the
    // damage begins at 0.
    model.InitialBossHP = 7000;
    boss->HP(7000);
    EXPECT_EQ(model.CrusadeAccumulationDamage(), 0);
    EXPECT_EQ(model.Money(), 0u) << "an untouched boss earns no raid money";
    // The damage is what is missing from the starting HP: 7000 less 5200 is 1800.
    boss->HP(5200);
    EXPECT_EQ(model.CrusadeAccumulationDamage(), 1800);
    EXPECT_GT(model.Money(), 0u) << "raid money whatever the ruling";
    // No ruling was made, so awards stay empty even though the raid money is already paid.
    EXPECT_TRUE(model.GetAwards().empty());
    const Structure::BattleEndReslutData result = model.GetBattleEndReslutData();
    // An undecided battle is reported as LOSE; the raid damage and the list of heroes are filled
    // in all the same.
    EXPECT_EQ(result.Result, Structure::BattleEndResultType::LOSE);
    EXPECT_EQ(result.AccumulationDamage, 1800);
    EXPECT_EQ(result.UpdateHeros, (std::vector<Velmo::Guid>{Id(1)}));
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
