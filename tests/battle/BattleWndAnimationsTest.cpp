// The battle window's presentation of a skill's results and of deaths, fill-ins and round ends:
// what each view is asked to show, the pacing in frames and seconds, the curtain of an ultimate
// skill, the final totals and the camera's focus on a unit and back.
#include "battle/BattleWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Platform/PlatformServices.h"
#include "battle/DamageValue.h"
#include "battle/DefenderInfo.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Math/Quaternion.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/battle/Model/BattleHero.h"
#include "gamecore/battle/Model/BattleMonster.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/battle/BattleWndParts.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/ui/TestUIHost.h"

namespace {

using namespace Velmo::Engine;
using namespace GameCore::BattleSystem::Model;
using namespace GameCore::BattleSystem::Model::Testing;
using GameCore::BattleSystem::SkillTypeEnum;
using Effect = DamageInfo::EffectEnum;

// The sprite names hold an action and a frame number, so "wa_01" and "wa_02" are two frames of
// "wa". The tests compare RecordActionName with "wa", "h" and "r-", and each of these has a frame
// here.
std::shared_ptr<SpriteAtlas> Atlas() {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* name : {"wa_01", "wa_02", "wb_01", "h_01", "r-_01"})
        sprites.push_back(std::make_shared<Sprite>(name));
    return std::make_shared<SpriteAtlas>("sd", std::move(sprites));
}

// Stands in for a cut-scene. A test fills List with the defenders the window should read, and
// Calls keeps the order of Reset and Delete so that the order itself can be checked.
class FakeTimeLine final : public ITimeLineEditor {
public:
    std::vector<std::shared_ptr<DefenderInfo>> List;
    std::vector<std::string> Calls;
    const std::vector<std::shared_ptr<DefenderInfo>>& Defenders() const override { return List; }
    void Reset() override { Calls.push_back("Reset"); }
    void Delete() override { Calls.push_back("Delete"); }
};

// Puts three heroes and the monsters of the first wave on a real window, then lets each test start
// one of its routines and step it with the scripted clock. The constructor's order matters: the
// number template and LoadInfo must exist before View uses them, and the wave must be set up
// before units are read from the model.
class BattleWndAnimationsTest : public Velmo::Testing::KitTest {
protected:
    BattleWndAnimationsTest() {
        // Only the preferences slot is filled, with a store in memory, so nothing is written to
        // the machine that runs the tests.
        PlatformServices::Install({nullptr, std::make_shared<Velmo::Platform::MemoryPreferences>(), nullptr, nullptr});
        // The plates' atlases read the icon names of the tables the host has loaded.
        m_Host.TextTable = context.get();
        // The window's own number template, copied from its registered asset into a hidden holder.
        SceneObject& templates = m_Scene.createObject("Templates");
        templates.setActive(false);
        m_NumberTemplate = &m_Scene.instantiate(
            *AssetCatalogue::instance().load<Prefab>(BattleWnd::Path)->component<BattleWnd>()->DamageValueTemplate,
            &templates);
        // Has to come before GetActivityHero and GetActivityMonster below, which supply the units
        // for the slots.
        model.WaveInitialize();

        // The registered window, of which only the routines under test run: the start sequence
        // stays off.
        wnd = &m_Scene.instantiate(*AssetCatalogue::instance().load<Prefab>(BattleWnd::Path)->component<BattleWnd>(),
                                   nullptr);
        wnd->setEnabled(false);
        SceneObject& root = wnd->sceneObject();
        // Only the window component is disabled. Its object is switched on, because the tests
        // start routines on it and read the active flags of its children.
        root.setActive(true);
        wnd->DamageValueTemplate = m_NumberTemplate;
        wnd->ShadyTweenP->to = Vector3::zero();
        // At 0.1 s a frame each slide of the curtain takes about two frames, far inside the 20
        // frames the curtain test allows.
        wnd->ShadyTweenP->duration = 0.2f;
        wnd->ShadyTweenP->setEnabled(false);
        wnd->LoadInfo = std::make_shared<BattleLoadInfo>();
        wnd->Distance = 1000.0f;
        // The rest point lies off the origin, so a camera that returned to zero instead of to
        // LookAt would fail the tests. With a distance of 1000 the camera rests at (10, 20,
        // -1000).
        wnd->LookAt = {10.0f, 20.0f, 0.0f};
        wnd->SetCamera(wnd->Distance, wnd->LookAt);

        auto prefab = AssetCatalogue::instance().load<Prefab>(HeroControl::Path);
        for (int i = 0; i < 3; ++i) {
            // Heroes stand unflipped on the right and monsters flipped on the left. Only the
            // monsters get a plate of their own, copied under the window.
            HeroControl& hero = View(*prefab, false, BattleWnd::RightPosition[static_cast<size_t>(i)]);
            wnd->BattleHeroInfos[static_cast<size_t>(i)].Initialize(&hero);
            wnd->BattleHeroInfos[static_cast<size_t>(i)].SetUnit(model.GetActivityHero(i));
            HeroControl& monster = View(*prefab, true, BattleWnd::LeftPosition[static_cast<size_t>(i)]);
            MonsterInfoObj& plate =
                *BattleWndParts::Copy(m_Scene, "Templates/MonsterInfoObj", &root).getComponent<MonsterInfoObj>();
            wnd->BattleMonsterInfos[static_cast<size_t>(i)].Initialize(&monster, &plate);
            // The slot takes whatever the model returns for it, so a test checks or guards a unit
            // that may be null.
            wnd->BattleMonsterInfos[static_cast<size_t>(i)].SetUnit(model.GetActivityMonster(i));
        }
        // Runs one frame on the finished field, so the frame counts in the tests start after the
        // set-up.
        m_Clock.frames(1);
    }
    // The services are installed globally, so they are replaced by an empty set and the next test
    // does not inherit these preferences.
    ~BattleWndAnimationsTest() override { PlatformServices::Install({}); }

    // Makes a live view under a "Field" object of its own. It reads m_NumberTemplate and
    // wnd->LoadInfo, so it may be called only after the constructor has set both.
    HeroControl& View(const Prefab& prefab, bool flip, Vector3 point) {
        HeroControl& view = m_Scene.instantiate(*prefab.component<HeroControl>(), &m_Scene.createObject("Field"));
        view.sceneObject().setActive(true);
        view.DamageValueTemplate = m_NumberTemplate;
        view.Initialize(flip, point, wnd->LoadInfo.get());
        // The figure is built from the small test atlas and hung under the view's Rotation node,
        // so actions can be played and read back by name.
        view.SD = SpriteHero::Create(view.Rotation->transform(), {}, Vector3::one(), Atlas());
        return view;
    }
    // The accessors do not check the index or the control pointer; i must be 0 to 2, the slots the
    // constructor fills.
    HeroControl& HeroView(size_t i) const { return *wnd->BattleHeroInfos[i].Control; }
    HeroControl& MonsterView(size_t i) const { return *wnd->BattleMonsterInfos[i].Control; }
    BattleUnit* Hero(size_t i) const { return wnd->BattleHeroInfos[i].Unit; }
    BattleUnit* Monster(size_t i) const { return wnd->BattleMonsterInfos[i].Unit; }

    // The numbers shown on a view, oldest first.
    static std::vector<DamageValue*> Numbers(const HeroControl& view) {
        std::vector<DamageValue*> out;
        // Walks the children in sibling order and skips those without a DamageValue, such as other
        // effects on the same node.
        for (size_t i = 0; i < view.PositionY->childCount(); ++i)
            if (auto* number = view.PositionY->child(i).getComponent<DamageValue>()) out.push_back(number);
        return out;
    }
    static std::vector<float> Delays(const HeroControl& view) {
        std::vector<float> out;
        // A number without Info is listed as -1, which no real delay equals, so it shows up in the
        // comparison instead of being lost.
        for (DamageValue* number : Numbers(view)) out.push_back(number->Info ? number->Info->DelayTime : -1.0f);
        return out;
    }
    // Sets just the three fields given and leaves the rest at their defaults. A null defender is
    // allowed; the exemption test uses it for an unknown unit.
    static DamageInfoPtr Record(BattleUnit* defender, Effect effect, int64_t value = 0) {
        auto info = std::make_shared<DamageInfo>();
        info->Defender = defender;
        info->Effect = effect;
        info->Value = value;
        return info;
    }
    // Pairs a record with the view that should show it. TotalHit, IsMiss and Buffs are set
    // afterwards by the tests that need them.
    std::shared_ptr<DefenderInfo> Defender(HeroControl& view, BattleUnit* unit, Effect effect, int64_t value = 0) {
        return std::make_shared<DefenderInfo>(&view, Record(unit, effect, value));
    }
    // A started routine runs at once up to its first wait, so a routine with nothing to wait for
    // has already ended when the handle is returned.
    RoutineHandle Start(Routine routine) { return wnd->startRoutine(std::move(routine)); }
    // Frames until the routine has ended, or -1.
    int FramesToEnd(const RoutineHandle& handle, int limit = 100) {
        // The check comes before the step, so a routine that ended at its start gives 0 and one
        // that ends on the fifth frame gives 5. The limit keeps a routine that never ends from
        // hanging the test.
        for (int i = 0; i <= limit; ++i) {
            if (!handle.isRunning()) return i;
            m_Clock.frames(1);
        }
        return -1;
    }

    // Declared before the model, which is built from it; members are initialised in this order.
    std::unique_ptr<GameCore::GameSettingContext> context = LoadContext();
    // Four heroes for three places: the first three fill the slots and AllHeros()[3] stays in
    // reserve for the fill-in tests.
    BattleModel model{*context, Data(1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, {{501, 502}}), {}};
    // This pointer and wnd refer to objects that live in the scene; the fixture does not own them.
    SceneObject* m_NumberTemplate = nullptr;
    BattleWnd* wnd = nullptr;
};

TEST_F(BattleWndAnimationsTest, ClosingTheInterfaceHidesTheMenuAndFadesOnlyTheUninvolved) {
    ASSERT_NE(Monster(1), nullptr);
    const std::vector<std::shared_ptr<DefenderInfo>> defenders{Defender(MonsterView(1), Monster(1), Effect::ATTACK, 100)};
    // Hero 0 attacks monster 1, so these two stay visible while hero 1, who takes no part, fades.
    // The attacker still loses its info plate, because that belongs to the interface and not to
    // the figure.
    wnd->CloseInterface(Hero(0)->UniqueId(), defenders);
    EXPECT_FALSE(wnd->MenuBtn->activeSelf());
    EXPECT_FALSE(HeroView(0).Fading()) << "the attacker";
    EXPECT_FALSE(MonsterView(1).Fading()) << "the defender";
    EXPECT_TRUE(HeroView(1).Fading());
    EXPECT_FALSE(HeroView(0).OtherInfo->sceneObject().activeSelf());

    wnd->ShowInterface();
    EXPECT_TRUE(wnd->MenuBtn->activeSelf());
    EXPECT_TRUE(HeroView(0).OtherInfo->sceneObject().activeSelf());
}

TEST_F(BattleWndAnimationsTest, MonsterHPJumpsOnlyForAMonsterOnTheField) {
    ASSERT_NE(Monster(1), nullptr);
    MonsterInfoObj& plate = *wnd->BattleMonsterInfos[1].InfoObj;
    // Read before the jump, so the check compares a change of exactly 30 and does not depend on
    // the monster's HP in the tables.
    const int64_t before = plate.OldHP;
    wnd->MonsterJumpHP(Monster(1)->UniqueId(), 30);
    EXPECT_EQ(plate.OldHP, before - 30);
    // A hero's id, an id nobody has and an empty id must all leave every plate alone.
    for (const Velmo::Guid& other : {Hero(0)->UniqueId(), Id(777), Velmo::Guid()}) {
        wnd->MonsterJumpHP(other, 30);
        for (auto& record : wnd->BattleMonsterInfos)
            if (record.InfoObj && record.Unit) {
                // Monster 1 keeps the 30 it lost above and the other plates still match their
                // unit's HP. The check repeats after each id, so a second 30 taken by mistake
                // would show at once.
                EXPECT_EQ(record.InfoObj->OldHP, record.Unit == Monster(1) ? before - 30 : record.Unit->HP());
            }
    }
}

TEST_F(BattleWndAnimationsTest, WithoutACutSceneTheCameraRestsAndNoTotalIsShown) {
    // The camera is turned and moved off its rest position and hero 0 is put in its hurt pose, so
    // that each reset below has something to undo.
    wnd->MainCamera->transform().setLocalRotation(Quaternion::euler(10.0f, 20.0f, 0.0f));
    wnd->SetCamera(700.0f, {300.0f, 0.0f, 0.0f});
    HeroView(0).SetHurt();
    // With neither a cut-scene nor an ultimate there is no curtain and no total, so the routine
    // finishes inside Start.
    Routine r = wnd->ShadyAndTotalDamageAnimation(nullptr, SkillTypeEnum::NORMAL);
    RoutineHandle handle = Start(std::move(r));
    EXPECT_FALSE(handle.isRunning()) << "nothing to wait for";
    EXPECT_EQ(wnd->MainCamera->transform().localRotation(), Quaternion::identity());
    EXPECT_EQ(wnd->NowDistance, 1000.0f);
    EXPECT_EQ(wnd->NowLookAt, wnd->LookAt);
    // The camera sits at the look-at point, moved back along z by the distance: (10, 20, 0) and
    // 1000 give (10, 20, -1000).
    EXPECT_EQ(wnd->MainCamera->transform().position(), Vector3(10.0f, 20.0f, -1000.0f));
    EXPECT_EQ(HeroView(0).RecordActionName(), "wa") << "every unit ends its cut-scene state";
    EXPECT_TRUE(Numbers(MonsterView(1)).empty());
}

TEST_F(BattleWndAnimationsTest, FinalTotalsFollowTheCutSceneForMultiHitAttacksThatStruck) {
    FakeTimeLine timeLine;
    // The only entry that meets every condition: an attack that struck with more than one hit.
    // Each of the other three fails one of them.
    auto multi = Defender(MonsterView(0), Monster(0), Effect::ATTACK, 900);
    multi->TotalHit = 3;
    auto single = Defender(MonsterView(1), Monster(1), Effect::ATTACK, 200);
    single->TotalHit = 1;
    // Has three hits like the first entry, so it is being a miss without damage that keeps its
    // total away, not the hit count.
    auto missed = Defender(HeroView(2), Hero(2), Effect::ATTACK, 0);
    missed->TotalHit = 3;
    missed->Damage->IsMiss = true;
    auto heal = Defender(HeroView(1), Hero(1), Effect::RECOVER_HP, 50);
    heal->TotalHit = 3;
    timeLine.List = {multi, single, missed, heal};

    Routine r = wnd->ShadyAndTotalDamageAnimation(&timeLine, SkillTypeEnum::INITIATIVE);
    RoutineHandle handle = Start(std::move(r));
    // Both calls have been made by the time Start returns: the cut-scene is reset first and
    // deleted after that, before the wait for the totals begins.
    EXPECT_EQ(timeLine.Calls, (std::vector<std::string>{"Reset", "Delete"}));
    const auto totals = Numbers(MonsterView(0));
    ASSERT_EQ(totals.size(), 1u);
    ASSERT_TRUE(totals[0]->Info);
    EXPECT_EQ(totals[0]->Info->Value, 900);
    // The hit count travels with the total, so one number stands for all three hits with their sum
    // of 900.
    EXPECT_EQ(totals[0]->Info->Hit, 3);
    EXPECT_TRUE(totals[0]->Info->IsTotal);
    EXPECT_TRUE(totals[0]->Info->IsFinalShow);
    EXPECT_EQ(totals[0]->Info->JumpDirection, DamageValueInfo::Direction::UP);
    EXPECT_TRUE(Numbers(MonsterView(1)).empty()) << "a single hit";
    EXPECT_TRUE(Numbers(HeroView(2)).empty()) << "a miss";
    EXPECT_TRUE(Numbers(HeroView(1)).empty()) << "not an attack";
    // The two steps lie on either side of the half second: still running at 0.4 s, ended by 0.6 s.
    m_Clock.advance(0.4f);
    EXPECT_TRUE(handle.isRunning());
    m_Clock.advance(0.2f);
    EXPECT_FALSE(handle.isRunning()) << "half a second for the totals";
}

TEST_F(BattleWndAnimationsTest, AnUltimateWithoutCutSceneStillDrawsTheCurtainInAndOut) {
    // The layers an ultimate's staging left shown.
    wnd->Monochrome->setActive(true);
    wnd->SpriteBackground->setActive(true);
    Routine r = wnd->ShadyAndTotalDamageAnimation(nullptr, SkillTypeEnum::UPANISHADS);
    RoutineHandle handle = Start(std::move(r));
    // The curtain comes in from x 1600 towards the zero set in the constructor.
    EXPECT_EQ(wnd->ShadyTweenP->from, Vector3(1600.0f, 0.0f, 0.0f));
    EXPECT_TRUE(wnd->ShadyTweenP->enabled());
    EXPECT_TRUE(wnd->Monochrome->activeSelf()) << "the layers go behind the curtain";
    // The sign of from.x tells the two slides apart: 1600 coming in, -1600 going out. Stopping
    // when the routine ends as well lets a missing second slide fail in the checks below instead
    // of running to the limit.
    ASSERT_TRUE(m_Clock.runUntil([&] { return wnd->ShadyTweenP->from.x < 0.0f || !handle.isRunning(); }, 20));
    // By the start of the second slide the curtain has covered the screen, so the layers can
    // vanish without being seen to do so.
    EXPECT_FALSE(wnd->Monochrome->activeSelf());
    EXPECT_FALSE(wnd->SpriteBackground->activeSelf());
    EXPECT_EQ(wnd->ShadyTweenP->from, Vector3(-1600.0f, 0.0f, 0.0f));
    EXPECT_TRUE(handle.isRunning()) << "it waits for the curtain to slide out";
    EXPECT_TRUE(wnd->ShadyTweenP->enabled());
    // At least 1 rules out both 0, a routine that did not wait for the curtain, and -1, one that
    // never ended.
    EXPECT_GE(FramesToEnd(handle, 20), 1);
    EXPECT_FALSE(wnd->ShadyTweenP->enabled());
}

TEST_F(BattleWndAnimationsTest, HealsGaugesAndBuffsShowHalfASecondApartPerUnit) {
    auto effect = SceneObject::createDetached("Recover");
    effect->setActive(false);
    // Stored under 77, the same id as the skill row below; that is how the routine finds the
    // effect for this skill.
    wnd->LoadInfo->RecoverEffects.Set(77, std::make_shared<Prefab>("recover", std::move(effect)));
    GameCore::BattleSystem::SkillSetting row;
    row.Id = 77;
    // SkillInfo is given the row's address, so the row stays a local of the test and outlives the
    // skill.
    auto skill = std::make_shared<SkillInfo>(&row);

    auto buffs = Defender(HeroView(0), Hero(0), Effect::ADD_BUFF);
    // One record with three buffs has to give three numbers, not one.
    buffs->Damage->Buffs.resize(3);
    // The units are mixed and a null entry sits among them, so the delays have to be counted per
    // unit and the null skipped.
    std::vector<std::shared_ptr<DefenderInfo>> list{Defender(HeroView(0), Hero(0), Effect::RECOVER_HP, 120),
                                                    nullptr,
                                                    Defender(HeroView(1), Hero(1), Effect::RECOVER_HP, 80),
                                                    Defender(HeroView(2), Hero(2), Effect::RECOVER_ZOL, 100),
                                                    buffs,
                                                    Defender(HeroView(1), Hero(1), Effect::REMOVE_BUFF),
                                                    Defender(HeroView(2), Hero(2), Effect::DEC_ZOL, 30),
                                                    Defender(MonsterView(0), Monster(0), Effect::ATTACK, 500)};

    Routine r = wnd->SkillAndBuffAnimation(list, skill);
    RoutineHandle handle = Start(std::move(r));
    EXPECT_FALSE(handle.isRunning()) << "it never waits";
    // The heal shows at 0 and the three buffs follow at 0.5, 1.0 and 1.5. The entries of other
    // units in between add nothing to hero 0's delay.
    EXPECT_EQ(Delays(HeroView(0)), (std::vector<float>{0.0f, 0.5f, 1.0f, 1.5f}));
    EXPECT_EQ(Delays(HeroView(1)), (std::vector<float>{0.0f})) << "a removed buff shows nothing";
    // Both the gain and the loss of the gauge show a number, unlike the removed buff of hero 1.
    EXPECT_EQ(Delays(HeroView(2)), (std::vector<float>{0.0f, 0.5f}));
    EXPECT_TRUE(Numbers(MonsterView(0)).empty()) << "attacks belong to the cut-scene";
    const auto first = Numbers(HeroView(0));
    EXPECT_EQ(first[0]->Info->Effect, Effect::RECOVER_HP);
    EXPECT_EQ(first[0]->Info->Value, 120);
    EXPECT_EQ(first[1]->Info->Effect, Effect::ADD_BUFF);
    EXPECT_TRUE(first[1]->Info->AddBuff.has_value());
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        size_t effects = 0;
        for (size_t c = 0; c < HeroView(i).PositionXZ->childCount(); ++c) {
            const SceneObject& child = HeroView(i).PositionXZ->child(c);
            // rfind with position 0 matches only at the start of the name, so a copy with
            // something added after "Recover" still counts.
            if (child.name().rfind("Recover", 0) != 0) continue;
            ++effects;
            EXPECT_EQ(child.transform().position(), HeroView(i).Position());
        }
        // Hero 0 shows four numbers and hero 2 recovers a gauge instead of HP, yet each has
        // exactly one effect.
        EXPECT_EQ(effects, 1u) << "one recover effect per unit";
        // The delay is kept on the view while the list is worked through, so it has to be back at
        // 0 or the next skill would start late.
        EXPECT_EQ(HeroView(i).DamageValueDelay, 0.0f);
    }

    const std::vector<std::shared_ptr<DefenderInfo>> next{Defender(HeroView(0), Hero(0), Effect::RECOVER_HP, 10)};
    // A null skill is accepted: the number is still shown.
    Routine again = wnd->SkillAndBuffAnimation(next, nullptr);
    Start(std::move(again));
    EXPECT_EQ(Delays(HeroView(0)).back(), 0.0f) << "the next skill's first number shows at once";
}

TEST_F(BattleWndAnimationsTest, DeathsAndFillInsTakeAFrameEachAndHalfASecondAtTheEnd) {
    struct Case {
        const char* name;
        // The routine is made only when its case is reached, so it starts on the field as the case
        // before left it.
        std::function<Routine()> make;
        int frames;
    };
    // 0.5 s at 0.1 s a frame ends on the fifth frame after the waits per entry.
    const Case cases[] = {
        {"no dead", [&] { return wnd->DeadAnimation({}); }, 0},
        {"no fill-in", [&] { return wnd->FillInAnimation({}); }, 0},
        {"two dead",
         [&] {
             // One frame for each of the two deaths and five for the closing half second make 7.
             return wnd->DeadAnimation({{Monster(0)->UniqueId(), {}}, {Hero(1)->UniqueId(), {}}});
         },
         2 + 5},
        {"a unit nobody shows",
         [&] {
             // An id that no slot holds still costs its frame, so the pacing depends on the length
             // of the list and not on who is found.
             return wnd->DeadAnimation({{Id(777), {}}});
         },
         1 + 5},
        {"a fill-in past the slots",
         [&] {
             // Slot 5 lies past the three slots, so nobody is placed, but the entry's frame and
             // the closing wait remain.
             return wnd->FillInAnimation({{5, model.AllHeros()[3]}});
         },
         1 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Routine r = c.make();
        RoutineHandle handle = Start(std::move(r));
        EXPECT_EQ(FramesToEnd(handle), c.frames);
    }
    EXPECT_EQ(MonsterView(0).RecordActionName(), "h");
    EXPECT_EQ(HeroView(1).RecordActionName(), "h");
    EXPECT_NE(HeroView(0).RecordActionName(), "h");
    // The reserve must not have ended up in any slot, the last one included.
    for (auto& record : wnd->BattleHeroInfos) EXPECT_NE(record.Unit, model.AllHeros()[3]);
}

TEST_F(BattleWndAnimationsTest, TheSecondDeathFollowsTheFirstByOneFrame) {
    Routine r = wnd->DeadAnimation({{Monster(0)->UniqueId(), {}}, {Hero(1)->UniqueId(), {}}});
    Start(std::move(r));
    // The first death plays as soon as the routine starts; the wait comes after each entry, not
    // before it.
    EXPECT_EQ(MonsterView(0).RecordActionName(), "h");
    EXPECT_NE(HeroView(1).RecordActionName(), "h");
    m_Clock.frames(1);
    EXPECT_EQ(HeroView(1).RecordActionName(), "h");
}

TEST_F(BattleWndAnimationsTest, AFillInEntersTheSlotOfItsSide) {
    BattleHero* reserve = model.AllHeros()[3];
    // The first value is the slot, so the reserve replaces the hero in slot 1 and uses that slot's
    // view.
    Routine r = wnd->FillInAnimation({{1, reserve}});
    RoutineHandle handle = Start(std::move(r));
    EXPECT_EQ(wnd->BattleHeroInfos[1].Unit, reserve);
    EXPECT_EQ(HeroView(1).RecordActionName(), "r-") << "it runs in";
    // One frame for the entry and five for the closing half second.
    EXPECT_EQ(FramesToEnd(handle), 6);
}

TEST_F(BattleWndAnimationsTest, RoundEndRecordsGoToEachUnitAsOneGroupInFirstSeenOrder) {
    // The monster's three records are split by the hero's record and a null. Grouping has to bring
    // them together, skip the null and keep the monster first because it is seen first.
    const std::vector<DamageInfoPtr> infos{
        Record(Monster(0), Effect::POISON, 10), Record(Hero(0), Effect::COMBUSTION, 20), nullptr,
        Record(Monster(0), Effect::POISON, 11), Record(Monster(0), Effect::POISON, 12)};
    Routine r = wnd->RoundBuffAnimation(infos);
    RoutineHandle handle = Start(std::move(r));
    // Only one of the monster's three numbers is out at this point; the view paces the rest
    // itself.
    EXPECT_EQ(Numbers(MonsterView(0)).size(), 1u) << "the monster's group comes first";
    EXPECT_TRUE(Numbers(HeroView(0)).empty());
    m_Clock.frames(1);
    EXPECT_EQ(Numbers(HeroView(0)).size(), 1u);
    // One frame has passed already, so one more makes two for the two groups. A frame per record
    // would take longer.
    EXPECT_EQ(FramesToEnd(handle), 1) << "one frame per group, not per number";
    // Gives the view time to bring out its remaining numbers before the values are read.
    m_Clock.advance(1.0f);
    std::vector<int64_t> values;
    for (DamageValue* number : Numbers(MonsterView(0)))
        if (number->Info) values.push_back(number->Info->Value);
    EXPECT_EQ(values, (std::vector<int64_t>{10, 11, 12})) << "the view got all three records";

    Routine none = wnd->RoundBuffAnimation({});
    EXPECT_FALSE(Start(std::move(none)).isRunning());
}

TEST_F(BattleWndAnimationsTest, DeclarationsFocusTheCameraOnEachUnitAndReturnToRest) {
    std::vector<std::pair<float, Vector3>> stops;
    const auto sample = [&] {
        const std::pair<float, Vector3> now{wnd->NowDistance, wnd->NowLookAt};
        // Exact comparison works because 700 and 1000 are the end points of the camera's move; the
        // distances in between are passed over.
        const bool resting = now.first == 700.0f || now.first == 1000.0f;
        // The camera stays at a stop for several frames, so a stop equal to the last one is
        // dropped. A return to rest between two units still counts as a new stop.
        if (resting && (stops.empty() || stops.back() != now)) stops.push_back(now);
    };
    const Vector3 monster = MonsterView(0).Position();
    const Vector3 hero = HeroView(2).Position();
    Routine r = wnd->DeathDeclarationAnimation(
        {Record(Monster(0), Effect::DEATH_DECLARATION, 5), Record(Hero(2), Effect::DEATH_DECLARATION, 6)});
    RoutineHandle handle = Start(std::move(r));
    bool declaredAtFocus = false;
    // The sample is taken before the step, so the rest position at the start is the first stop.
    // The limit of 100 frames ends a routine that hangs, and the check after the loop then fails.
    for (int i = 0; i < 100 && handle.isRunning(); ++i) {
        sample();
        // The pose has to change while the camera is on the unit; playing it before the move in or
        // after the move back would leave the flag false.
        if (wnd->NowDistance == 700.0f && MonsterView(0).RecordActionName() == "h") declaredAtFocus = true;
        m_Clock.frames(1);
    }
    // The loop ends without sampling the state after its last frame, which is where the camera has
    // come back to rest.
    sample();
    EXPECT_FALSE(handle.isRunning());
    EXPECT_TRUE(declaredAtFocus);
    // The camera goes back to rest between the two units instead of moving straight from one to
    // the other. The focus point takes x and y from the unit and keeps z at 0.
    const std::vector<std::pair<float, Vector3>> expected{{1000.0f, wnd->LookAt},
                                                          {700.0f, {monster.x, monster.y, 0.0f}},
                                                          {1000.0f, wnd->LookAt},
                                                          {700.0f, {hero.x, hero.y, 0.0f}},
                                                          {1000.0f, wnd->LookAt}};
    EXPECT_EQ(stops, expected);
    EXPECT_EQ(HeroView(2).RecordActionName(), "h");
    EXPECT_EQ(Numbers(HeroView(2)).size(), 1u) << "the declaration's number";
}

TEST_F(BattleWndAnimationsTest, AnExemptionForAnUnknownUnitTakesOneFrameWithoutMovingTheCamera) {
    // One record without a unit and one null record: together they cost a single frame and neither
    // moves the camera.
    Routine r = wnd->DeathExemptionAnimation({Record(nullptr, Effect::DEATH_EXEMPTION, 1), nullptr});
    RoutineHandle handle = Start(std::move(r));
    EXPECT_EQ(FramesToEnd(handle), 1);
    EXPECT_EQ(wnd->NowDistance, 1000.0f);

    // Puts hero 0 in another pose first, so that finding "wa" afterwards proves the routine
    // changed it.
    HeroView(0).SetHurt();
    Routine known = wnd->DeathExemptionAnimation({Record(Hero(0), Effect::DEATH_EXEMPTION, 1)});
    RoutineHandle second = Start(std::move(known));
    // More than 10 frames shows that a known unit gets the full move there and back, and it also
    // rejects the -1 of a routine that never ended.
    ASSERT_GT(FramesToEnd(second), 10);
    EXPECT_EQ(HeroView(0).RecordActionName(), "wa") << "back to its wait pose";
    EXPECT_EQ(wnd->NowDistance, 1000.0f);
    EXPECT_EQ(wnd->NowLookAt, wnd->LookAt);
}

}  // namespace
