// The battle model on the fixture: set-up, the action order's own quicksort, wave placement and
// round numbering, the use check and costs, the records of a skill use, and the generator's draws
// counted through scripted turns against the rules' call order.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Utilities/MersenneTwister.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "tests/gamecore/battle/BattleTestData.h"

namespace GameCore::BattleSystem::Model {
namespace {

using Protocols::Structure::CreateBattleData;
using Protocols::Structure::MonsterWave;
using Testing::Data;
using Testing::Hero;
using Testing::Id;
using Testing::Item;
using Testing::Monster;
using Testing::TestUnit;
using Check = BattleModel::CheckSkillResult;

// Drops the speeds and keeps the units, so a sorted list can be compared by identity. Units of
// equal speed would otherwise look alike.
std::vector<BattleUnit*> Order(const std::vector<InitialActionInfo>& list) {
    std::vector<BattleUnit*> units;
    for (const InitialActionInfo& info : list) units.push_back(info.Unit);
    return units;
}

TEST(BattleModelTest, ActionOrderKeepsItsQuicksortsOrderOfEqualSpeeds) {
    // Owns the units while the cases hold plain pointers to them. The vector may move its
    // unique_ptrs as it grows, but the units themselves stay where they are.
    std::vector<std::unique_ptr<TestUnit>> owned;
    auto unit = [&] {
        owned.push_back(std::make_unique<TestUnit>(Testing::NoTables(), static_cast<uint32_t>(owned.size() + 1)));
        return owned.back().get();
    };
    BattleUnit* h0 = unit();
    BattleUnit* h1 = unit();
    BattleUnit* h2 = unit();
    BattleUnit* m0 = unit();
    BattleUnit* m1 = unit();
    BattleUnit* m2 = unit();
    // Faster units come first, but units of equal speed do not keep their places: two equal units
    // swap, and six equal ones come out with the halves exchanged. In the mixed case 120 leads, 90
    // ends, and the three at 100 appear as m1, h2, h0, the reverse of their input order. A stable
    // sort would fail on these cases, and std::sort promises no order for equals, so neither can
    // replace the quicksort without changing who acts first.
    struct Case {
        std::vector<InitialActionInfo> list;
        std::vector<BattleUnit*> sorted;
    } cases[] = {
        {{{h0, 100}, {h1, 100}, {h2, 100}, {m0, 100}, {m1, 100}, {m2, 100}}, {m0, m1, m2, h0, h1, h2}},
        {{{h0, 100}, {h1, 100}}, {h1, h0}},
        {{{h0, 100}, {h1, 100}, {m0, 100}}, {m0, h1, h0}},
        {{{h0, 100}, {h1, 120}, {h2, 100}, {m0, 90}, {m1, 100}}, {h1, m1, h2, h0, m0}},
        {{{h0, 50}}, {h0}},
        {{}, {}},
    };
    for (Case& c : cases) {
        // Sorts the list in place, which is why the loop takes the cases by non-const reference.
        // The lists of one and of no entries must pass through unchanged.
        BattleModel::SortActionOrder(c.list);
        EXPECT_EQ(Order(c.list), c.sorted) << "list of " << c.sorted.size();
    }
}

TEST(BattleModelTest, SetUpFillsTheFieldAndDrawsNothing) {
    auto context = Testing::LoadContext();
    // The data names the seed, then the heroes as unique id and hero id with optional badges, then
    // the monster ids of each wave. Four heroes are given for three field slots, so the last one
    // has to wait.
    BattleModel model(*context, Data(42, {{1, 1, {Item(50, 7001, 0)}}, {2, 2}, {3, 3}, {4, 4}}, {{501}}), {});
    ASSERT_FALSE(model.SettingIsNull());
    EXPECT_EQ(model.StageName(), "Meadow");
    // Draws are counted from the seed onwards, so one draw made during set-up would shift every
    // later result of the battle.
    EXPECT_EQ(Testing::WordsDrawn(*model.BattleSeed(), 42), 0);
    EXPECT_EQ(model.AllHeros().size(), 4u);
    EXPECT_EQ(model.GetActivityHero(0)->UniqueId(), Id(1));
    EXPECT_EQ(model.GetActivityHero(2)->UniqueId(), Id(3));
    EXPECT_EQ(model.GetBattleUnit(Id(4)), nullptr) << "in reserve";
    EXPECT_EQ(model.GetActivityHero(3), nullptr);
    // The first hero holds this place before anyone has attacked, so it can be read from the
    // start.
    EXPECT_EQ(model.FinalAttackHero()->UniqueId(), Id(1));
    for (BattleHero* hero : model.AllHeros()) EXPECT_EQ(hero->ZOL(), 0);
    // The badge's Blessing reaches every living field hero, not the reserve.
    EXPECT_TRUE(model.GetActivityHero(1)->HaveBuff(BuffEffect::CRIT_ADD));
    EXPECT_TRUE(model.GetActivityHero(2)->HaveBuff(BuffEffect::CRIT_ADD));
    EXPECT_FALSE(model.AllHeros()[3]->HaveBuff(BuffEffect::CRIT_ADD));
    EXPECT_EQ(model.MonsterWaves.size(), 1u);
    EXPECT_EQ(model.MonsterWaves[0].Monsters[0]->HP(), 800) << "waiting monsters stand at full HP";

    // With fewer heroes than slots the remaining slot answers null, so code that walks the slots
    // has to check each one.
    BattleModel two(*context, Data(1, {{1, 1}, {2, 2}}, {{501}}), {});
    EXPECT_EQ(two.GetActivityHero(2), nullptr);
    // A battle without data still builds. It has no generator, so BattleSeed must be tested for
    // null before it is used, and starting a wave gives an empty action order.
    BattleModel empty(*context, nullptr, {});
    EXPECT_TRUE(empty.SettingIsNull());
    EXPECT_EQ(empty.BattleSeed(), nullptr);
    EXPECT_TRUE(empty.WaveInitialize().empty());
}

TEST(BattleModelTest, GuildRaidStartsTheBossWithTheGuildsDamage) {
    auto context = Testing::LoadContext(
        {{"crusade_stage.xml",
          "<root><crusade_stage id=\"1\" group_id=\"7\" week=\"1\" stage_id=\"10003\" /></root>"}});
    // The boss row has 12000 HP. 3000 recorded damage leaves 9000, 20000 would go below zero and
    // stops at 0, and no damage leaves the full 12000.
    struct Case {
        int64_t recorded;
        int64_t bossHP;
    } cases[] = {{3000, 9000}, {20000, 0}, {0, 12000}};
    for (const Case& c : cases) {
        // The last argument is the raid group, matching group_id 7 in the table above. The stage
        // comes from that row's stage_id 10003, which gives the name and the limit of 30 rounds.
        auto data = Data(1, {{1, 1}}, {{504, 501}}, 7);
        data->Kind = Protocols::Structure::BattleKind::GUILD_CRUSADE;
        // The table has a row for week 1 only, so week 3 exercises the fallback to the last week
        // there is.
        data->CrusadeWeek = 3;
        data->RecordDamage = c.recorded;
        BattleModel model(*context, data, {});
        ASSERT_NE(model.CrusadeStageXml, nullptr) << "a later week repeats the last";
        EXPECT_EQ(model.StageName(), "Frozen Lake");
        EXPECT_EQ(model.Parameter(), 7u) << "the raid group";
        EXPECT_EQ(model.MaxRound, 30);
        EXPECT_EQ(model.InitialBossHP, c.bossHP);
        // Only the first monster of the wave starts with the guild's damage; the slime beside it
        // keeps its 800 HP in all three cases.
        EXPECT_EQ(model.MonsterWaves[0].Monsters[0]->HP(), c.bossHP);
        EXPECT_EQ(model.MonsterWaves[0].Monsters[1]->HP(), 800);
    }
    // No row has group 8, and unlike a week that is too late, an unknown group has no fallback:
    // the setting stays null and Parameter gives 0.
    auto unknown = Data(1, {{1, 1}}, {{504}}, 8);
    unknown->Kind = Protocols::Structure::BattleKind::GUILD_CRUSADE;
    BattleModel model(*context, unknown, {});
    EXPECT_TRUE(model.SettingIsNull());
    EXPECT_EQ(model.Parameter(), 0u);
}

TEST(BattleModelTest, WavePlacementAndRoundNumbers) {
    auto context = Testing::LoadContext();
    BattleModel model(*context, Data(7, {{1, 3}}, {{501}, {501, 502, 503, 504, 505}}), {});
    // A lone monster is put in the middle slot, 1, and not in slot 0. Tests with one monster in
    // the wave therefore fetch it with GetActivityMonster(1). The order has two entries, one hero
    // and one monster.
    std::vector<InitialActionInfo> order = model.WaveInitialize();
    EXPECT_EQ(model.GetActivityMonster(0), nullptr);
    ASSERT_NE(model.GetActivityMonster(1), nullptr);
    EXPECT_EQ(model.GetActivityMonster(1)->Id(), 501u);
    EXPECT_EQ(model.GetActivityMonster(2), nullptr);
    EXPECT_EQ(order.size(), 2u);
    // Rounds move in pairs of RoundEnd and RoundInitialize. Two pairs take the battle from round 1
    // to round 3.
    model.RoundEnd();
    model.RoundInitialize();
    model.RoundEnd();
    model.RoundInitialize();
    EXPECT_EQ(model.Round, 3);
    // WaveEnd moves both counters itself: the round goes on to 4 instead of starting again at 1,
    // and NowWave is already 2 before WaveInitialize puts the new monsters on the field.
    model.WaveEnd();
    EXPECT_EQ(model.Round, 4) << "the next wave's first round";
    EXPECT_EQ(model.NowWave, 2);
    model.WaveInitialize();
    // Three slots are filled in the order of the data, 501 to 503. Monsters() still counts all
    // five, so its size is not the number of monsters on the field.
    for (int32_t slot = 0; slot < 3; ++slot)
        EXPECT_EQ(model.GetActivityMonster(slot)->Id(), 501u + static_cast<uint32_t>(slot));
    EXPECT_EQ(model.Monsters().size(), 5u) << "the fourth and fifth wait";
}

TEST(BattleModelTest, UseCheckInItsOrder) {
    auto context = Testing::LoadContext();
    BattleModel model(*context, Data(3, {{1, 1}}, {{501}}), {});
    model.WaveInitialize();
    BattleHero* hero = model.GetActivityHero(0);
    SkillInfoPtr blaze = hero->InitiativeSkills()[0];
    // Each step sets up one more reason to refuse and expects the one that is tested first. A
    // SkillInfo without a row counts as no skill, just like a null pointer.
    EXPECT_EQ(model.CanUseSkill(nullptr, blaze), Check::ATTACKER_NULL);
    EXPECT_EQ(model.CanUseSkill(hero, nullptr), Check::SKILL_NULL);
    EXPECT_EQ(model.CanUseSkill(hero, std::make_shared<SkillInfo>(static_cast<const SkillSetting*>(nullptr))),
              Check::SKILL_NULL);
    // The gauge is still empty after set-up, so the ultimate fails on its cost alone.
    EXPECT_EQ(model.CanUseSkill(hero, hero->Upanishads()), Check::COST_NOT_ENOUGH);

    hero->AddBuff(Velmo::Guid(), static_cast<uint32_t>(2104), 1, 0);  // frozen
    hero->ReCalculateBuff();
    EXPECT_EQ(model.CanUseSkill(hero, blaze), Check::DONT_ACTIVE);
    // The hero is still frozen, yet the answer changes to COOLDOWN_ROUND. The cooldown is
    // therefore tested before the freeze.
    blaze->CooldownRound(1);
    EXPECT_EQ(model.CanUseSkill(hero, blaze), Check::COOLDOWN_ROUND);
    blaze->CooldownRound(0);
    // HP is kept along with the gauge because a use can cost either. With 1000 ZOL the ultimate is
    // affordable, so only the freeze refuses it, and a refused use must take nothing.
    const int64_t hp = hero->HP();
    hero->ZOL(1000);
    EXPECT_EQ(model.CanUseSkillAndCost(hero, hero->Upanishads()), Check::DONT_ACTIVE);
    EXPECT_EQ(hero->ZOL(), 1000) << "a spent turn costs nothing";
    EXPECT_EQ(hero->HP(), hp);
    // The freeze has to go before the seal is tested, since otherwise the normal attack below
    // could not succeed.
    const RemoveBuffInfo thaw{true, BuffEffect::ALL, 0, 0};
    hero->RemoveBuff(&thaw);
    hero->AddBuff(Velmo::Guid(), static_cast<uint32_t>(2108), 1, 0);  // sealed
    hero->ReCalculateBuff();
    EXPECT_EQ(model.CanUseSkill(hero, blaze), Check::DONT_USE_SKILL);
    EXPECT_EQ(model.CanUseSkill(hero, hero->NormalATK()), Check::SUCCESS) << "the normal attack stays";
    // This goes through the overload that looks the attacker up by unique id, which must reach the
    // same answer as the one taking the unit.
    EXPECT_EQ(model.CanUseSkillAndCost(hero->UniqueId(), hero->Upanishads()), Check::DONT_USE_SKILL);

    hero->HP(0);
    EXPECT_EQ(model.CanUseSkill(hero, hero->NormalATK()), Check::ATTACKER_DEAD);
    // The same dead hero was just refused with ATTACKER_DEAD. For the death skill that check is
    // passed over, and the refusal that remains is the seal, which is still on him.
    auto deathSkill = std::make_shared<SkillInfo>(context->Skill->Find(500501));
    EXPECT_EQ(model.CanUseSkill(hero, deathSkill), Check::DONT_USE_SKILL)
        << "a dead unit's death skill passes the life check";
}

// Returns the whole fixture file with extra rows placed before its last closing root tag, so the
// regular skills stay available beside the new one. A file without that tag makes insert throw
// std::out_of_range, as rfind then returns npos.
std::string FixtureWith(const std::string& file, const std::string& rows) {
    std::string text = GameCore::Testing::ReadBattleDataFile(file);
    text.insert(text.rfind("</root>"), rows);
    return text;
}

TEST(BattleModelTest, RecordsOfOneUse) {
    // Two attacks make two records; two heals on one unit fold into one.
    const std::string rows =
        "<skill_character id=\"199901\" group_id=\"1999\" level=\"1\" skill_type=\"INITIATIVE\" effect_a=\"ATTACK\" "
        "target_a=\"ENEMY_ONE\" parameter_a_1=\"0.1\" effect_b=\"ATTACK\" target_b=\"ENEMY_ONE\" parameter_b_1=\"0.1\" "
        "effect_c=\"RECOVER_HP\" target_c=\"SELF\" parameter_c_2=\"10\" effect_d=\"RECOVER_HP\" target_d=\"MY_ONE\" "
        "parameter_d_2=\"15\" />";
    auto context = Testing::LoadContext({{"skill_character.xml", FixtureWith("skill_character.xml", rows)}});
    BattleModel model(*context, Data(5, {{1, 1}, {2, 2}}, {{504, 501}}), {});
    model.WaveInitialize();
    BattleHero* hero = model.GetActivityHero(0);
    BattleUnit* wyrm = model.GetActivityMonster(0);
    // HP is lowered so that both heals have room: 10 + 15 = 25 takes 100 to 125. At full HP the HP
    // check could not show them.
    hero->HP(100);
    auto skill = std::make_shared<SkillInfo>(context->Skill->Find(199901));
    UseSkillResultPtr result = model.CalculateUseSkill(skill, hero->UniqueId(), wyrm->UniqueId());
    // Four effects give three records: one for each attack, though both hit the same unit, and one
    // shared by the two heals. Code that reads the records cannot match them to effects by index.
    ASSERT_EQ(result->DamageInfos.size(), 3u);
    using E = DamageInfo::EffectEnum;
    EXPECT_EQ(result->DamageInfos[0]->Effect, E::ATTACK);
    EXPECT_EQ(result->DamageInfos[1]->Effect, E::ATTACK);
    EXPECT_EQ(result->DamageInfos[0]->Defender, wyrm);
    EXPECT_EQ(result->DamageInfos[1]->Defender, wyrm);
    EXPECT_FALSE(result->DamageInfos[0]->IsMyParty);
    EXPECT_EQ(result->DamageInfos[2]->Effect, E::RECOVER_HP);
    EXPECT_EQ(result->DamageInfos[2]->Defender, hero) << "the SELF effect fixed the own-side target";
    EXPECT_EQ(result->DamageInfos[2]->Value, 25);
    EXPECT_TRUE(result->DamageInfos[2]->IsMyParty);
    EXPECT_EQ(hero->HP(), 125);
    EXPECT_EQ(model.FinalAttackHero(), hero);
}

TEST(BattleModelTest, SkillRunningItselfBySureChanceStopsNesting) {
    const std::string rows =
        "<skill_character id=\"199801\" group_id=\"1998\" level=\"1\" skill_type=\"INITIATIVE\" "
        "effect_a=\"PROBILITY_TRIGGER_SKILL\" target_a=\"SELF\" parameter_a_1=\"1\" parameter_a_4=\"199801\" />";
    auto context = Testing::LoadContext({{"skill_character.xml", FixtureWith("skill_character.xml", rows)}});
    constexpr int32_t kSeed = 12;
    BattleModel model(*context, Data(kSeed, {{1, 1}}, {{501}}), {});
    model.WaveInitialize();
    BattleHero* hero = model.GetActivityHero(0);
    // The count is taken as a difference, so draws made while the wave starts would not disturb
    // the result.
    const int before = Testing::DrawsMade(*model.BattleSeed(), kSeed);
    UseSkillResultPtr result = model.CalculateUseSkill(std::make_shared<SkillInfo>(context->Skill->Find(199801)),
                                                       hero->UniqueId(), Velmo::Guid());
    EXPECT_TRUE(result->DamageInfos.empty());
    // The skill's rate is 1, yet each pass still makes a draw, so the number of draws shows how
    // deep the skill went into itself before it was stopped. The limit keeps the recursion finite,
    // and changing it changes this 32.
    EXPECT_EQ(Testing::DrawsMade(*model.BattleSeed(), kSeed) - before, 32);
}

TEST(BattleModelTest, HitHeroGainsGaugeByItsShareOfMaximumHP) {
    auto context = Testing::LoadContext();
    BattleModel model(*context, Data(8, {{1, 3}}, {{504}}), {});
    model.WaveInitialize();
    BattleHero* hero = model.GetActivityHero(0);
    BattleMonster* wyrm = model.GetActivityMonster(1);
    // An empty Guid means that no target was selected, so the skill looks for its own. With one
    // hero on the field it can only find him.
    UseSkillResultPtr result = model.CalculateUseSkill(wyrm->NormalATK(), wyrm->UniqueId(), Velmo::Guid());
    ASSERT_EQ(result->DamageInfos.size(), 1u);
    const DamageInfo& hit = *result->DamageInfos[0];
    ASSERT_EQ(hit.Defender, hero);
    ASSERT_FALSE(hit.IsMiss);
    EXPECT_GT(hit.Value, 0);
    // The record holds the full damage even when it is more than the HP left, so HP is compared
    // with a floor of 0.
    EXPECT_EQ(hero->HP(), std::max<int64_t>(hero->MaxHP() - hit.Value, 0));
    // A hit worth a tenth of maximum HP gives 50 points. The multiplication comes before the
    // integer division; dividing first would give 0 for a hit smaller than maximum HP.
    EXPECT_EQ(hero->ZOL(), std::min<int64_t>(hit.Value * 500 / hero->MaxHP(), hero->MaxZOL()));
}

TEST(BattleModelTest, DrawsOfScriptedTurnsFollowTheCallOrder) {
    constexpr int32_t kSeed = 20240611;
    auto context = Testing::LoadContext();
    // Aren (Counter: AFTER_BE_ATTACKED, rate 0.3) and Mira (Rally: every third round) against a
    // viper and a slime.
    BattleModel model(*context, Data(kSeed, {{1, 1}, {2, 2}}, {{502, 501}}), {});
    // Running total of the draws the rules call for. It is raised just before each comparison, so
    // a failure points to the first step that drew too much or too little.
    int expected = 0;
    auto drawn = [&] { return Testing::DrawsMade(*model.BattleSeed(), kSeed); };

    // No trigger skill of round 1 passes its check: nothing is drawn.
    model.WaveInitialize();
    EXPECT_EQ(drawn(), expected);
    ASSERT_FALSE(model.HaveTriggerSkill());

    // Aren's Blaze on the selected viper: the selection needs no draw (nobody ridicules); the
    // attack draws its spread and its crit (5 %); the burn (70 %, a negative buff) draws its hit.
    BattleHero* aren = model.GetActivityHero(0);
    BattleMonster* viper = model.GetActivityMonster(0);
    SkillInfoPtr blaze = aren->InitiativeSkills()[0];
    ASSERT_EQ(model.CanUseSkillAndCost(aren, blaze), Check::SUCCESS);
    // Checking and paying draw nothing, so asking whether a skill can be used does not alter the
    // outcome of the battle.
    EXPECT_EQ(drawn(), expected);
    UseSkillResultPtr result = model.CalculateUseSkill(blaze, aren->UniqueId(), viper->UniqueId());
    expected += 3;
    EXPECT_EQ(drawn(), expected);
    ASSERT_EQ(result->DamageInfos.size(), 2u);
    // Kept for the second model at the end, which must reach the same damage and crit from the
    // same seed.
    const int64_t blazeDamage = result->DamageInfos[0]->Value;
    const bool blazeCrit = result->DamageInfos[0]->IsCrit;
    // No triggers answer the use, the hit or the new buff; the viper lives, nothing drops.
    model.TimeLineEnd(aren, blaze, result);
    EXPECT_EQ(drawn(), expected);
    // The cooldown is looked at only after TimeLineEnd, the call that closes a use;
    // CalculateUseSkill by itself is not the whole turn.
    EXPECT_EQ(blaze->CooldownRound(), 2);

    // The viper's bite without a selection: one weighted draw by hate between the two heroes,
    // then spread and crit (10 %); when it bit Aren his Counter passes its check and draws.
    result = model.CalculateUseSkill(viper->NormalATK(), viper->UniqueId(), Velmo::Guid());
    expected += 3;
    EXPECT_EQ(drawn(), expected);
    ASSERT_EQ(result->DamageInfos.size(), 1u);
    // Whom the viper bites depends on the weighted draw, so the test reads it from the record and
    // accepts both outcomes. Only a bite on Aren adds the draw for his Counter.
    const bool bitAren = result->DamageInfos[0]->Defender == aren;
    model.TimeLineEnd(viper, viper->NormalATK(), result);
    if (bitAren) ++expected;
    EXPECT_EQ(drawn(), expected);
    // With a rate of 0.3 Counter may be drawn for and still not fire. An empty queue is therefore
    // fine, but a filled one must hold Counter and must follow a bite on Aren.
    if (model.HaveTriggerSkill()) {
        EXPECT_TRUE(bitAren);
        EXPECT_EQ(model.TriggerSkillInfos.front()->Skill->GroupId(), 1010u);
    }

    // Round end: ticks draw nothing; round 2 raises no trigger that passes.
    model.TriggerSkillInfos.clear();
    model.RoundEnd();
    model.RoundInitialize();
    EXPECT_EQ(drawn(), expected);
    // Round 3: Mira's Rally passes its check and draws its rate (1, so it always fires).
    model.RoundEnd();
    model.RoundInitialize();
    ++expected;
    EXPECT_EQ(drawn(), expected);
    ASSERT_TRUE(model.HaveTriggerSkill());
    EXPECT_EQ(model.GetNextTriggerSkill()->Skill->GroupId(), 1011u);

    // The same turns on a second model draw the same numbers.
    BattleModel again(*context, Data(kSeed, {{1, 1}, {2, 2}}, {{502, 501}}), {});
    again.WaveInitialize();
    BattleHero* aren2 = again.GetActivityHero(0);
    SkillInfoPtr blaze2 = aren2->InitiativeSkills()[0];
    // The answer is not needed, but the call stays so that the second model goes through the same
    // steps as the first.
    again.CanUseSkillAndCost(aren2, blaze2);
    UseSkillResultPtr replay =
        again.CalculateUseSkill(blaze2, aren2->UniqueId(), again.GetActivityMonster(0)->UniqueId());
    EXPECT_EQ(replay->DamageInfos[0]->Value, blazeDamage);
    EXPECT_EQ(replay->DamageInfos[0]->IsCrit, blazeCrit);
}

TEST(BattleModelTest, MissedTargetGetsNoNegativeBuffAndRobbedMonsterNoDraw) {
    constexpr int32_t kSeed = 31;
    auto context = Testing::LoadContext();
    BattleModel model(*context, Data(kSeed, {{1, 1}, {4, 4}}, {{505, 502}}), {});
    model.WaveInitialize();
    BattleHero* aren = model.GetActivityHero(0);
    BattleHero* vey = model.GetActivityHero(1);
    BattleMonster* bandit = model.GetActivityMonster(0);
    aren->AddBuff(Velmo::Guid(), static_cast<uint32_t>(2107), 2, 0);  // blind
    aren->ReCalculateBuff();
    int drawn = Testing::DrawsMade(*model.BattleSeed(), kSeed);
    UseSkillResultPtr result = model.CalculateUseSkill(aren->InitiativeSkills()[0], aren->UniqueId(), bandit->UniqueId());
    // When Blaze hit in the scripted turns it left two records, attack and burn. The single record
    // here shows that a negative buff depends on the hit before it.
    ASSERT_EQ(result->DamageInfos.size(), 1u) << "the burn after the miss makes no record";
    EXPECT_TRUE(result->DamageInfos[0]->IsMiss);
    EXPECT_EQ(Testing::DrawsMade(*model.BattleSeed(), kSeed), drawn) << "a miss draws nothing";

    SkillInfoPtr pickpocket = vey->InitiativeSkills()[0];
    ASSERT_EQ(pickpocket->GroupId(), 1015u);
    model.CalculateUseSkill(pickpocket, vey->UniqueId(), bandit->UniqueId());
    EXPECT_TRUE(bandit->IsStealItem);
    EXPECT_TRUE(bandit->IsStealMoney);
    // Counted again after the first theft, whose own draws are of no interest here. From this
    // point the flags on the bandit must answer both steal effects before any chance is rolled,
    // while still leaving one record each.
    drawn = Testing::DrawsMade(*model.BattleSeed(), kSeed);
    result = model.CalculateUseSkill(pickpocket, vey->UniqueId(), bandit->UniqueId());
    ASSERT_EQ(result->DamageInfos.size(), 2u);
    EXPECT_EQ(result->DamageInfos[0]->StealResult, DamageInfo::StealResultEnum::IsSteal);
    EXPECT_EQ(result->DamageInfos[1]->StealResult, DamageInfo::StealResultEnum::IsSteal);
    EXPECT_EQ(Testing::DrawsMade(*model.BattleSeed(), kSeed), drawn);

    // Money from a hero is never stolen.
    UseSkillInfo info;
    info.Attacker = bandit;
    SkillEffectInfo steal;
    steal.Effect = SkillEffectEnum::STEAL_MONEY;
    // A rate of 1 rules out bad luck, so the refusal can only come from the target being a hero.
    // StealMoney is called directly because the case needs a monster as the thief.
    steal.Parameter1 = 1;
    model.StealMoney(info, steal, aren);
    ASSERT_EQ(info.Result->DamageInfos.size(), 1u);
    EXPECT_EQ(info.Result->DamageInfos[0]->StealResult, DamageInfo::StealResultEnum::DontSteal);
    // The defender is a hero and the flag is still false, so IsMyParty does not simply mark
    // heroes.
    EXPECT_FALSE(info.Result->DamageInfos[0]->IsMyParty);
}

TEST(BattleModelTest, KillingBlowRollsTheDropsAndRules) {
    auto context = Testing::LoadContext();
    constexpr int32_t kSeed = 99;
    BattleModel model(*context, Data(kSeed, {{1, 1}}, {{501}, {502}}), {});
    model.WaveInitialize();
    BattleHero* aren = model.GetActivityHero(0);
    BattleMonster* slime = model.GetActivityMonster(1);
    // With 1 HP left the slime dies whatever spread the attack draws, so the test does not depend
    // on the seed for the kill.
    slime->HP(1);
    const int before = Testing::DrawsMade(*model.BattleSeed(), kSeed);
    UseSkillResultPtr result = model.CalculateUseSkill(aren->NormalATK(), aren->UniqueId(), slime->UniqueId());
    ASSERT_TRUE(result->DamageInfos[0]->IsDead);
    const int afterUse = Testing::DrawsMade(*model.BattleSeed(), kSeed);
    EXPECT_EQ(afterUse - before, 2) << "spread and crit";
    // The drop roll belongs to this call and not to the damage, which has drawn its two numbers
    // already. Once it returns, the slot is empty and the kill is counted.
    model.TimeLineEnd(aren, aren->NormalATK(), result);
    // The slime drops once (one roll of its table); its death raises no skill that draws.
    EXPECT_EQ(Testing::DrawsMade(*model.BattleSeed(), kSeed) - afterUse, 1);
    EXPECT_EQ(model.GetActivityMonster(1), nullptr);
    EXPECT_EQ(aren->KillEnemyAmount(), 1);
    // Clearing the field does not settle anything by itself: Result stays NONE until Ruling is
    // called. The answer is NEXT_WAVE because the data holds a second wave with a viper.
    EXPECT_EQ(model.Result, BattleModel::RulingResult::NONE);
    EXPECT_EQ(model.Ruling(), BattleModel::RulingResult::NEXT_WAVE);
}

}  // namespace
}  // namespace GameCore::BattleSystem::Model
