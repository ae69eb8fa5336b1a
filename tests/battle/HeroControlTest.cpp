// The unit view and the slot records: slot points and the pseudo-depth rule, the shadow factor,
// status tints and the wait pose, the rest state, fades, fill-in, number pacing, ghost trails,
// touch, and the records' forwards and target-picking colours.
#include "battle/HeroControl.h"

#include <gtest/gtest.h>

#include "app/Platform/PlatformServices.h"
#include "battle/BattleUnitInfo.h"
#include "battle/BoxOpen.h"
#include "battle/DamageValue.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Rendering/ParticleSystem.h"
#include "gamecore/BattleSystem/BuffSetting.h"
#include "heroes/HeroExtensions.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Console.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneObject.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/gamecore/battle/BattleTestData.h"
#include "tests/support/BattleCorpus.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::Model::BattleHero;
using GameCore::BattleSystem::Model::BattleModel;
using GameCore::BattleSystem::Model::BattleMonster;
using GameCore::BattleSystem::Model::DamageInfo;
namespace Corpus = GameCore::BattleSystem::Testing;

// Hero slots as x, height and depth; monsters use the same points with x negated. The first two
// fix the line between depth and rest height: 225 of depth for 85 of height. By that line depth
// 420 rests at 30 - 30 * 85 / 225 = 18.67, so the third slot, at height 20, is the one that
// floats.
const Vector3 kHeroSlots[] = {{230.0f, 30.0f, 450.0f}, {300.0f, -55.0f, 225.0f}, {500.0f, 20.0f, 420.0f}};

// The part before the underscore is the action RecordActionName reports: wa and wb are the waits
// of the two styles, h the hurt pose and r- the move of a fill-in. wa needs several frames,
// because the rest state test checks that its animation was not restarted.
std::shared_ptr<SpriteAtlas> Atlas() {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const char* name : {"wa_01", "wa_02", "wa_03", "wb_01", "h_01", "r-_01", "r-_02"})
        sprites.push_back(std::make_shared<Sprite>(name));
    return std::make_shared<SpriteAtlas>("sd", std::move(sprites));
}

class HeroControlTest : public ::testing::Test {
protected:
    HeroControlTest() {
        PlatformServices::Install({nullptr, std::make_shared<Velmo::Platform::MemoryPreferences>(), nullptr, nullptr});
    }
    // The installed services outlive the fixture, so an empty set goes back in and the next test
    // does not inherit these.
    ~HeroControlTest() override { PlatformServices::Install({}); }

    // Loads the prefab from the catalogue, so the tints and child nodes checked below are the
    // asset's own. The copy is activated before Initialize; flip is true for the monsters' side.
    HeroControl& View(bool flip, Vector3 point) {
        auto prefab = AssetCatalogue::instance().load<Prefab>(HeroControl::Path);
        EXPECT_NE(prefab, nullptr);
        HeroControl& view = m_Scene.instantiate(*prefab->component<HeroControl>(), &m_Field);
        view.sceneObject().setActive(true);
        view.Initialize(flip, point, &m_LoadInfo);
        return view;
    }
    // A view showing a figure of the test atlas, without a unit.
    HeroControl& Figure(Vector3 point = kHeroSlots[0]) {
        HeroControl& view = View(false, point);
        // SD is set by hand here instead of through SetData, which takes a unit of a BattleModel.
        // The tests can then set statuses and style one by one.
        view.SD = SpriteHero::Create(view.Rotation->transform(), {}, Vector3::one(), Atlas());
        return view;
    }
    // Local to a parent that does not follow the figure's height: the value stays at -75 while the
    // view climbs from 10 to 600.
    static float ShadowY(const HeroControl& view) { return view.ShadowScale->transform().localPosition().y; }
    static Vector3 ShadowSize(const HeroControl& view) { return view.ShadowScale->transform().localScale(); }

    Scene m_Scene;
    ScriptedClock m_Clock{m_Scene};
    SceneObject& m_Field = m_Scene.createObject("Field");
    BattleLoadInfo m_LoadInfo;
    ScopedConsoleCapture m_Console;
};

TEST_F(HeroControlTest, SlotPointsPlaceTheViewItsArrowAndItsShadowAtRest) {
    // arrow is the height of Select above the point: 160 on the hero side, 120 on the flipped one.
    // shadowY is the rest height for the point's depth less 105, so 30 gives -75 and 18.67 gives
    // -86.33. factor is 1 at rest and loses 1/400 for each unit above it: 1.33 / 400 leaves
    // 0.99667.
    struct Case {
        Vector3 point;
        bool flip;
        float arrow;
        float shadowY;
        float factor;
    };
    // The third slot stands 1.33 above its rest height of 18.67, so its shadow is a little smaller.
    const Case cases[] = {
        {kHeroSlots[0], false, 160.0f, -75.0f, 1.0f},
        {kHeroSlots[1], false, 160.0f, -160.0f, 1.0f},
        {kHeroSlots[2], false, 160.0f, -86.333332f, 0.99666667f},
        {{-230.0f, 30.0f, 450.0f}, true, 120.0f, -75.0f, 1.0f},
        {{-300.0f, -55.0f, 225.0f}, true, 120.0f, -160.0f, 1.0f},
        {{-500.0f, 20.0f, 420.0f}, true, 120.0f, -86.333332f, 0.99666667f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.x);
        HeroControl& view = View(c.flip, c.point);
        EXPECT_EQ(view.LocalPosition(), c.point);
        EXPECT_EQ(view.InitialPosition, c.point);
        EXPECT_EQ(view.Select->transform().localPosition(), c.point + Vector3(0.0f, c.arrow, 0.0f));
        EXPECT_FALSE(view.Select->activeSelf());
        EXPECT_TRUE(view.Started());
        EXPECT_NEAR(ShadowY(view), c.shadowY, 1e-4f);
        EXPECT_NEAR(ShadowSize(view).x, c.factor, 1e-6f);
    }
    EXPECT_EQ(HeroControl::GetShadowScaleOneZ(30.0f), 450.0f);
    EXPECT_EQ(HeroControl::GetShadowScaleOneZ(-55.0f), 225.0f);
}

TEST_F(HeroControlTest, TheShadowShrinksAsTheFigureRisesAndKeepsATenthFrom400Up) {
    HeroControl& view = View(false, kHeroSlots[0]);
    // Rest height 30 at depth 450.
    const std::pair<float, float> cases[] = {{10.0f, 1.0f},   {30.0f, 1.0f},  {230.0f, 0.5f},
                                             {410.0f, 0.05f}, {430.0f, 0.1f}, {600.0f, 0.1f}};
    // Height 230 is 200 above rest and gives 1 - 200 / 400 = 0.5; 410 is 380 above and gives 0.05.
    // From a rise of 400 on the factor is a flat 0.1, so 410 has a smaller shadow than 430. Below
    // the rest height, at 10, it stays 1.
    for (const auto& [height, factor] : cases) {
        SCOPED_TRACE(height);
        view.SetLocalPosition({230.0f, height, 450.0f});
        EXPECT_FLOAT_EQ(ShadowSize(view).x, factor);
        EXPECT_FLOAT_EQ(ShadowY(view), -75.0f) << "the shadow stays on the ground";
    }
    EXPECT_EQ(HeroControl::ShadowFactor(410.0f, 30.0f), 1.0f - 380.0f / 400.0f);

    view.SetLocalPosition({230.0f, 230.0f, 450.0f});
    view.SetLocalScale({2.0f, 2.0f, 1.0f});
    // The factors multiply per axis. The rise to 230 gives 0.5, so x is 0.5 * 2 * 1.5 * 1 = 1.5, y
    // is 0.5 * 2 * 0.5 * 2 = 1 and z is 0.5 * 1 * 1 = 0.5. The offset of 10 is added to the ground
    // height of -75.
    view.SetShadowScaleFactor(1.5f, 0.5f);
    view.SetShadowSetting({0.0f, 10.0f, 0.0f}, {1.0f, 2.0f, 1.0f});
    EXPECT_EQ(ShadowSize(view), Vector3(1.5f, 1.0f, 0.5f));
    EXPECT_EQ(ShadowY(view), -65.0f);
}

TEST_F(HeroControlTest, AMonsterPlacedByItsTableTakesItsHomeFromItsHeightAndAHeroKeepsItsSlot) {
    std::string monsters = GameCore::Testing::ReadBattleDataFile("monster.xml");
    const std::string unreadable = "position_y=\"abc\"";
    // If the table no longer holds this text, find returns npos and replace throws, so the test
    // stops here instead of running on unchanged data.
    monsters.replace(monsters.find(unreadable), unreadable.size(), "position_y=\"-10\"");
    auto context = GameCore::BattleSystem::Model::Testing::LoadContext({{"monster.xml", monsters}});
    const Corpus::BattleScenario scenario = Corpus::CorpusScenarios().at(1);
    BattleModel model(*context, Corpus::MakeCreateBattleData(scenario), Corpus::MakeStages(scenario.Cleared));
    BattleMonster* placed = nullptr;
    for (const auto& info : model.WaveInitialize())
        if (auto* monster = GameCore::BattleSystem::Model::AsMonster(info.Unit); monster && monster->MonsterId() == 503)
            placed = monster;
    ASSERT_NE(placed, nullptr);

    HeroControl& view = View(true, {-230.0f, 30.0f, 450.0f});
    view.SetData(placed);
    const Vector3 home = view.InitialPosition;
    EXPECT_EQ(home.x, -2.5f);
    EXPECT_EQ(home.y, -10.0f);
    // The depth follows from the height by the slot line: -10 is 40 below the first slot, which
    // takes off 40 * 225 / 85 = 105.88, and 450 - 105.88 = 344.12.
    EXPECT_FLOAT_EQ(home.z, 344.11765f);
    EXPECT_EQ(view.LocalPosition(), home);
    EXPECT_EQ(view.Select->transform().localPosition(), home + Vector3(0.0f, 120.0f, 0.0f));
    EXPECT_EQ(view.SD->Scale(), Vector3(1.2f, 1.0f, 1.0f)) << "a missing table scale is one";

    HeroControl& heroView = View(false, kHeroSlots[0]);
    heroView.SetData(model.AllHeros().front());
    EXPECT_EQ(heroView.LocalPosition(), kHeroSlots[0]);
    EXPECT_EQ(heroView.Select->transform().localPosition(), kHeroSlots[0] + Vector3(0.0f, 160.0f, 0.0f));
    EXPECT_TRUE(heroView.Shadow->sceneObject().activeSelf());
    EXPECT_TRUE(heroView.OtherInfo->sceneObject().activeSelf());
}

TEST_F(HeroControlTest, StatusesTintTheFigureInTheirOrderAndTurnTheWaitIntoTheHurtPose) {
    // Frozen outranks poison and poison outranks vicious for the tint. Each row with a status
    // turns the wait into h; without one the style decides between wa and wb.
    struct Case {
        const char* name;
        bool frozen, petro, poison, vicious, combustion, styleA;
        // The asset's tint for the status that wins; none for white.
        Color HeroControl::*tint;
        const char* action;
    };
    const Case cases[] = {
        {"none, style A", false, false, false, false, false, true, nullptr, "wa"},
        {"none, style B", false, false, false, false, false, false, nullptr, "wb"},
        {"frozen", true, false, false, false, false, true, &HeroControl::FrozenColor, "h"},
        {"frozen and poisoned", true, false, true, false, false, true, &HeroControl::FrozenColor, "h"},
        {"poisoned and vicious", false, false, true, true, false, true, &HeroControl::PoisonColor, "h"},
        {"petrified", false, true, false, false, false, true, &HeroControl::PetrochemicalColor, "h"},
        {"burning", false, false, false, false, true, true, &HeroControl::CombustionColor, "h"},
        {"vicious", false, false, false, true, false, true, &HeroControl::ViciousColor, "h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroControl& view = Figure();
        const Color tint = c.tint ? view.*c.tint : Color::white();
        // A white tint would let the comparison below pass even if the status were ignored.
        if (c.tint) {
            EXPECT_NE(tint, Color::white()) << "the asset gives the status its tint";
        }
        // The flags and the style are set before SetColor and SetWait, whose results depend on
        // them.
        view.Frozen = c.frozen;
        view.Petrochemical = c.petro;
        view.Poison = c.poison;
        view.Vicious = c.vicious;
        view.Combustion = c.combustion;
        view.SetIsStyleA(c.styleA);
        // True asks for the colour by status: white gives way to the winner's tint on the figure
        // but reaches the shadow as given. False, further down, paints the figure with the colour
        // as it is, even while a status is set.
        view.SetColor(Color::white(), true);
        view.SetWait(true);
        EXPECT_EQ(view.SD->GetColor(), tint);
        EXPECT_EQ(view.Shadow->color, Color::white()) << "the shadow takes the colour asked for";
        EXPECT_EQ(view.RecordActionName(), c.action);
        view.SetColor(Color(0.2f, 0.2f, 0.2f, 1.0f), false);
        EXPECT_EQ(view.SD->GetColor(), Color(0.2f, 0.2f, 0.2f, 1.0f)) << "not by status";
    }
}

TEST_F(HeroControlTest, TheRestStateKeepsARunningWaitAndPutsEverythingElseBack) {
    HeroControl& view = Figure();
    view.SetWait(false);
    // Lets the wait run past its first frames; at index 1 a restart could not be told from a wait
    // that kept running.
    m_Clock.advance(0.2f);
    const int32_t index = view.SD->SpriteIndex;
    ASSERT_GT(index, 1);

    view.SetLocalPosition({400.0f, 200.0f, 300.0f});
    view.SetLocalRotation({0.0f, 0.0f, 30.0f});
    view.SetLocalScale({1.5f, 1.5f, 1.0f});
    view.SetRotationPivot({0.0f, 50.0f, 0.0f});
    view.SetOrderInLayer(7);
    view.SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
    view.SetFlipX(true, true);
    view.TimeLineEnd();
    EXPECT_EQ(view.SD->SpriteIndex, index) << "the wait animation did not start again";
    EXPECT_EQ(view.LocalPosition(), kHeroSlots[0]);
    EXPECT_EQ(view.LocalRotation(), Vector3());
    EXPECT_EQ(view.LocalScale(), Vector3::one());
    EXPECT_EQ(view.Rotation->transform().localPosition(), Vector3());
    EXPECT_EQ(view.SD->transform().localPosition(), Vector3());
    EXPECT_EQ(view.SD->SortingOrder(), 0);
    EXPECT_EQ(view.SD->m_SpriteRenderer->maskInteraction, SpriteMaskInteraction::None);
    EXPECT_FALSE(view.SD->m_SpriteRenderer->flipX);
    EXPECT_FALSE(view.SD->m_SpriteRenderer->flipY);

    // From any pose but the wait, here the hurt one, TimeLineEnd has to start the wait; one
    // already running is left alone.
    view.SetHurt();
    view.TimeLineEnd();
    EXPECT_EQ(view.RecordActionName(), "wa");
}

TEST_F(HeroControlTest, AFadeBlendsEveryPartOverHalfASecondAndAnAnimationStopsIt) {
    HeroControl& view = Figure();
    view.Fade(1.0f, 0.0f);
    // Halfway through the half second the alpha is about 0.5; the 0.07 allowed equals 0.035
    // seconds of fade and leaves room for the clock's whole frames.
    m_Clock.advance(0.25f);
    EXPECT_NEAR(view.SD->Alpha(), 0.5f, 0.07f);
    EXPECT_EQ(view.Shadow->color.a, view.SD->Alpha());
    EXPECT_EQ(view.OtherInfo->alpha(), view.SD->Alpha());
    m_Clock.advance(0.4f);
    EXPECT_EQ(view.SD->Alpha(), 0.0f);
    EXPECT_EQ(view.ElementCircle->color.a, 0.0f);

    view.Fade(0.0f, 1.0f);
    // Stops the second fade at around 0.4. SetHurt then ends it without jumping to the target, so
    // a caller that needs a fully visible figure after it has to set the alpha itself.
    m_Clock.advance(0.2f);
    const float halfway = view.SD->Alpha();
    view.SetHurt();
    m_Clock.advance(0.5f);
    EXPECT_EQ(view.SD->Alpha(), halfway) << "the animation left the alpha where it was";
    EXPECT_FALSE(view.Fading());
}

TEST_F(HeroControlTest, ThreeRecordsShowThreeNumbersHalfASecondApart) {
    HeroControl& view = Figure();
    std::vector<GameCore::BattleSystem::Model::DamageInfoPtr> infos;
    for (int64_t value : {120, 80, 45}) {
        auto info = std::make_shared<DamageInfo>();
        info->Effect = DamageInfo::EffectEnum::ATTACK;
        info->Value = value;
        infos.push_back(info);
    }
    view.DamageEffectShow(infos);
    // PositionY has three children of its own, and numbers are appended behind them. This count
    // and the index 3 + i further down both rest on that; a fourth fixed child would break them.
    const auto numbers = [&] { return view.PositionY->childCount() - 3; };
    EXPECT_EQ(numbers(), 1);
    // The first number appears at once, the others after 0.5 and 1.0 seconds; the checks fall at
    // 0.45, 0.55 and 1.05. The first must still exist at the last check for the count to reach 3.
    m_Clock.advance(0.45f);
    EXPECT_EQ(numbers(), 1);
    m_Clock.advance(0.1f);
    EXPECT_EQ(numbers(), 2);
    m_Clock.advance(0.5f);
    EXPECT_EQ(numbers(), 3);
    // Each is the asset's number, showing its value's digits.
    const char* shown[] = {"120", "80", "45"};
    for (size_t i = 0; i < 3; ++i) {
        const auto* number = view.PositionY->child(3 + i).getComponent<DamageValue>();
        ASSERT_NE(number, nullptr);
        std::string digits;
        for (size_t d = 0; d < number->NumberParent->childCount(); ++d) {
            const auto* sprite = number->NumberParent->child(d).getComponent<SpriteRenderer>();
            ASSERT_TRUE(sprite && sprite->sprite);
            // The sprite names end in their digit, as in number_white_5, so the last character is
            // enough and the colour family does not matter.
            digits += sprite->sprite->name().back();
        }
        EXPECT_EQ(digits, shown[i]);
    }
}

TEST_F(HeroControlTest, EachStatusShowsItsIconOverTheUnit) {
    using GameCore::BattleSystem::BuffEffect;
    const std::pair<BuffEffect, const char*> cases[] = {
        {BuffEffect::CURSE, "Curse"},
        {BuffEffect::DEATH_DECLARATION, "Death"},
        {BuffEffect::FLEE, "Flee"},
        {BuffEffect::PARALYSIS, "Paralysis"},
        {BuffEffect::PROVOCATIVE, "Provocative"},
        {BuffEffect::RIDICULE, "Ridicule"},
        {BuffEffect::SEAL_SKILL, "SealSkill"},
        {BuffEffect::SLEEP, "Sleep"},
    };
    auto context = GameCore::BattleSystem::Model::Testing::LoadContext();
    const Corpus::BattleScenario scenario = Corpus::CorpusScenarios().front();
    uint32_t id = 9000;
    for (const auto& [effect, word] : cases) {
        SCOPED_TRACE(word);
        // Declared before the model, and so destroyed after it: AddBuff is handed the row's
        // address.
        GameCore::BattleSystem::BuffSetting row;
        // A new model for each effect starts with a hero free of the earlier rounds' buffs, so
        // exactly one icon is expected.
        BattleModel model(*context, Corpus::MakeCreateBattleData(scenario), Corpus::MakeStages(scenario.Cleared));
        BattleHero* hero = model.AllHeros().front();
        HeroControl& view = View(false, kHeroSlots[0]);
        view.SetData(hero);
        row.Id = row.GroupId = ++id;
        row.Effect = effect;
        row.Floor = 1;
        // The order matters: AddBuff attaches the row, ReCalculateBuff works it into the hero's
        // state, and only then does UpdateData have something to show.
        hero->AddBuff({}, &row, 2, 0);
        hero->ReCalculateBuff();
        view.UpdateData(hero);
        // What stands over the unit: the shown copies of the icon templates.
        std::vector<std::string> over;
        const SceneObject& statuses = view.BuffEffect->sceneObject();
        for (size_t i = 0; i < statuses.childCount(); ++i)
            if (statuses.child(i).activeInHierarchy())
                if (const auto* icon = statuses.child(i).getComponent<Image>(); icon && icon->sprite)
                    over.push_back(icon->sprite->name());
        EXPECT_EQ(over, std::vector<std::string>{std::string("BuffEffect_") + word});
        // Its animation's end event starts it again, alone in its cycle.
        const BuffEffectAnimator& icon = *view.BuffEffect->ShowBuffEffects.front();
        // An animation played once would stand at its end by now; a normalised time below 0.5
        // means it began again.
        m_Clock.advance(1.2f);
        EXPECT_TRUE(icon.sceneObject().activeInHierarchy());
        EXPECT_LT(icon.Ani->normalizedTime(), 0.5f);
        // The view stays in the scene when this round's model is destroyed, so it is made to let
        // go of the hero first.
        view.SetData(nullptr);
    }
}

TEST_F(HeroControlTest, TheElementCircleStatusParticlesAndDropBoxComeFromTheAsset) {
    GameCore::BattleSystem::BuffSetting violent;
    auto context = GameCore::BattleSystem::Model::Testing::LoadContext();
    const Corpus::BattleScenario scenario = Corpus::CorpusScenarios().front();
    BattleModel model(*context, Corpus::MakeCreateBattleData(scenario), Corpus::MakeStages(scenario.Cleared));
    BattleHero* hero = model.AllHeros().front();
    HeroControl& view = View(false, kHeroSlots[0]);
    AssetAudit::Clear();
    view.SetData(hero);
    ASSERT_TRUE(view.ElementCircle->sprite);
    EXPECT_EQ(view.ElementCircle->sprite->name(), HeroExtensions::ElementWord(hero->Element()));

    violent.Id = violent.GroupId = 9100;
    violent.Effect = GameCore::BattleSystem::BuffEffect::VIOLENT;
    violent.Floor = 1;
    hero->AddBuff({}, &violent, 2, 0);
    hero->ReCalculateBuff();
    view.UpdateData(hero);
    ASSERT_TRUE(view.ViolentPar);
    EXPECT_TRUE(view.ViolentPar->activeInHierarchy());
    EXPECT_NE(view.ViolentPar->getComponent<ParticleSystem>(), nullptr);
    EXPECT_EQ(view.ViolentPar->transform().localPosition(), Vector3(0.0f, 130.0f, 0.0f));

    GameCore::BattleSystem::Model::DeadUnit dead;
    // One default item is enough: the box depends on there being a drop, not on what it is.
    dead.DropItems.resize(1);
    view.Dead(&dead);
    m_Clock.frames(1);
    BoxOpen* box = nullptr;
    for (size_t i = 0; i < view.sceneObject().childCount() && !box; ++i)
        if (view.sceneObject().child(i).activeSelf()) box = view.sceneObject().child(i).getComponent<BoxOpen>();
    ASSERT_NE(box, nullptr) << "a box where the unit dropped items";
    EXPECT_EQ(box->transform().position(), view.Position() + Vector3(0.0f, -83.0f, 0.0f));
    // Taken before time moves on: box is a plain pointer and may not be used once the object is
    // gone, whereas the Ref then tests false.
    const Ref<BoxOpen> alive(box);
    m_Clock.advance(1.5f);
    EXPECT_FALSE(alive) << "its animation ends it";
    EXPECT_EQ(AssetAudit::Reports(), std::vector<std::string>{});
}

TEST_F(HeroControlTest, AFillInSlidesTheNewUnitInFromItsOwnSideInHalfASecond) {
    auto context = GameCore::BattleSystem::Model::Testing::LoadContext();
    const Corpus::BattleScenario scenario = Corpus::CorpusScenarios().front();
    BattleModel model(*context, Corpus::MakeCreateBattleData(scenario), Corpus::MakeStages(scenario.Cleared));
    BattleHero* hero = model.AllHeros().front();
    HeroControl& view = View(false, kHeroSlots[0]);
    view.FillIn(hero);
    // The start is 500 further out on the hero side, 230 + 500 = 730, at the slot's own height and
    // depth. Covering 500 in half a second leaves 250 to go after 0.25 seconds, which is x = 480;
    // the 20 allowed is 0.02 seconds of travel.
    EXPECT_EQ(view.LocalPosition(), Vector3(730.0f, 30.0f, 450.0f));
    EXPECT_EQ(view.RecordActionName(), "r-");
    m_Clock.advance(0.25f);
    EXPECT_NEAR(view.LocalPosition().x, 480.0f, 20.0f);
    m_Clock.advance(0.3f);
    EXPECT_EQ(view.LocalPosition(), kHeroSlots[0]);
    EXPECT_EQ(view.RecordActionName(), "wa");
}

TEST_F(HeroControlTest, GhostTrailsTakeTheirSettingsAndGoOldestFirst) {
    HeroControl& view = Figure();
    // A trail sorts one below its figure, so the order is set before the trails are made: 3 gives
    // 2.
    view.SD->SetOrderInLayer(3);
    view.CreatGhost(0.1f, Color(1.0f, 0.0f, 0.0f, 0.4f), true, 5, 3.7f, 0.5f);
    view.CreatGhost(0.1f, Color::white(), false, 2, 1.0f, 0.5f);
    const auto trails = view.SD->sceneObject().getComponents<GhostTrail>();
    ASSERT_EQ(trails.size(), 2u);
    EXPECT_EQ(trails[0]->trailLength, 5);
    // The spacing of 3.7 is cut to 3, not rounded to 4.
    EXPECT_EQ(trails[0]->spacing, 3);
    EXPECT_TRUE(trails[0]->colorAlphaOverride);
    EXPECT_EQ(trails[0]->alphaFluctuation, 0.4f);
    EXPECT_EQ(trails[0]->sortingOrder, 2);
    // One call removes one trail, the older; the one of length 2 was made second and stays. The
    // components are counted after a frame, when the removal has taken effect.
    view.DeleteGhost();
    m_Clock.frames(1);
    const auto left = view.SD->sceneObject().getComponents<GhostTrail>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->trailLength, 2);
}

TEST_F(HeroControlTest, APressIsATapOrALongPressButNeverBoth) {
    struct Case {
        const char* name;
        float held;
        bool slidOff;
        int taps, longPresses;
        // A finger put straight down on the view sends no enter first.
        bool entered = true;
    };
    // The limit lies at 0.3 seconds: 0.1 stays under it and 0.4 passes it. Once the long press has
    // fired the release gives no tap, and sliding off cancels the tap.
    const Case cases[] = {
        {"released early over the view", 0.1f, false, 1, 0},
        {"released early after sliding off", 0.1f, true, 0, 0},
        {"held 0.3 seconds", 0.4f, false, 0, 1},
        {"pressed without an enter", 0.1f, false, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroControl& view = View(false, kHeroSlots[0]);
        int taps = 0;
        int longPresses = 0;
        view.ClickAction = [&](HeroControl&) { ++taps; };
        view.LongPressAction = [&] { ++longPresses; };
        // Touch timing runs on real time: a paused battle still answers.
        m_Scene.setTimeScale(0.0f);
        // In the last row only PointerDown comes, which must be enough to count the finger as over
        // the view.
        if (c.entered) view.PointerEnter();
        view.PointerDown();
        m_Clock.advance(c.held);
        if (c.slidOff) view.PointerExit();
        view.PointerUp();
        EXPECT_EQ(taps, c.taps);
        EXPECT_EQ(longPresses, c.longPresses);
        m_Scene.setTimeScale(1.0f);
    }
}

TEST_F(HeroControlTest, SlotRecordsForwardOnlyToLivingUnitsAndColourTargets) {
    auto context = GameCore::BattleSystem::Model::Testing::LoadContext();
    const Corpus::BattleScenario scenario = Corpus::CorpusScenarios().front();
    BattleModel model(*context, Corpus::MakeCreateBattleData(scenario), Corpus::MakeStages(scenario.Cleared));
    std::vector<BattleMonster*> monsters;
    for (const auto& info : model.WaveInitialize())
        if (auto* monster = GameCore::BattleSystem::Model::AsMonster(info.Unit)) monsters.push_back(monster);
    // The loops below index monsters by slot, so any other count must stop the test.
    ASSERT_EQ(monsters.size(), 2u);
    BattleHero* hero = model.AllHeros().front();

    BattleHeroInfo heroRecord;
    heroRecord.Initialize(&View(false, kHeroSlots[0]));
    heroRecord.SetUnit(hero);
    std::array<BattleMonsterInfo, 2> records;
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].Initialize(&View(true, {-kHeroSlots[i].x, kHeroSlots[i].y, kHeroSlots[i].z}), nullptr);
        records[i].SetUnit(monsters[i]);
    }

    // An empty target changes nothing on the hero and clears the monsters' pick.
    heroRecord.GetControl()->SetColor(Color::black(), false);
    heroRecord.SetSelect(Velmo::Guid());
    EXPECT_EQ(heroRecord.GetControl()->SD->GetColor(), Color::black());
    records[0]._IsSelect = true;
    records[0].SetSelect(Velmo::Guid(), GameCore::BattleSystem::SkillTargetEnum::ENEMY_ONE);
    EXPECT_FALSE(records[0].IsSelect());

    // Aimed at all enemies, every living monster is white with its arrow, whichever the target id.
    for (auto& record : records)
        record.SetSelect(monsters[1]->UniqueId(), GameCore::BattleSystem::SkillTargetEnum::ENEMY_ALL);
    for (auto& record : records) {
        EXPECT_EQ(record.GetControl()->SD->GetColor(), Color::white());
        EXPECT_TRUE(record.GetControl()->Select->activeSelf());
    }
    // Aimed at one enemy, only the target.
    for (auto& record : records)
        record.SetSelect(monsters[1]->UniqueId(), GameCore::BattleSystem::SkillTargetEnum::ENEMY_ONE);
    // The target is monsters[1], so record 0 turns grey and loses the arrow it had from the pass
    // before.
    EXPECT_EQ(records[0].GetControl()->SD->GetColor(), records[0].GrayColor);
    EXPECT_FALSE(records[0].GetControl()->Select->activeSelf());
    EXPECT_TRUE(records[1].IsSelect());
    EXPECT_TRUE(records[1].GetControl()->Select->activeSelf());

    // Taps reach the window while the slot may be picked; long presses while the unit lives.
    std::vector<BattleMonster*> tapped, pressed;
    records[0].ClickControlAction = [&](BattleMonster* m) { tapped.push_back(m); };
    records[0].LongPressControlAction = [&](BattleMonster* m) { pressed.push_back(m); };
    // The first click passes. After SetSelectTargetMode(false) the second is swallowed and the
    // figure turns grey, so tapped holds a single entry.
    records[0].GetControl()->Click();
    records[0].SetSelectTargetMode(false);
    records[0].GetControl()->Click();
    EXPECT_EQ(tapped, std::vector<BattleMonster*>{monsters[0]});
    EXPECT_EQ(records[0].GetControl()->SD->GetColor(), records[0].GrayColor);
    // Called directly, without the touch timing. Picking is still switched off, which does not
    // block a long press; clearing Unit does, so two calls leave one entry in pressed.
    records[0].GetControl()->LongPressAction();
    records[0].Unit = nullptr;
    records[0].GetControl()->LongPressAction();
    EXPECT_EQ(pressed, std::vector<BattleMonster*>{monsters[0]});
}

TEST_F(HeroControlTest, BeforeACutSceneUnitsItDoesNotConcernFadeAndTheOthersStandWhite) {
    auto context = GameCore::BattleSystem::Model::Testing::LoadContext();
    const Corpus::BattleScenario scenario = Corpus::CorpusScenarios().front();
    BattleModel model(*context, Corpus::MakeCreateBattleData(scenario), Corpus::MakeStages(scenario.Cleared));
    std::vector<BattleMonster*> monsters;
    for (const auto& info : model.WaveInitialize())
        if (auto* monster = GameCore::BattleSystem::Model::AsMonster(info.Unit)) monsters.push_back(monster);
    ASSERT_EQ(monsters.size(), 2u);
    BattleHero* attacker = model.AllHeros().front();
    BattleHero* bystander = model.AllHeros().at(1);

    BattleHeroInfo heroRecords[2];
    BattleMonsterInfo monsterRecords[2];
    for (int i = 0; i < 2; ++i) {
        heroRecords[i].Initialize(&View(false, kHeroSlots[i]));
        heroRecords[i].SetUnit(i == 0 ? attacker : bystander);
        monsterRecords[i].Initialize(&View(true, {-kHeroSlots[i].x, kHeroSlots[i].y, kHeroSlots[i].z}), nullptr);
        monsterRecords[i].SetUnit(monsters[static_cast<size_t>(i)]);
    }
    // Record 0 of each side takes part, as attacker or defender; record 1 of each side is neither,
    // and those two are expected to fade.
    auto hit = std::make_shared<DamageInfo>();
    hit->Attacker = attacker;
    hit->Defender = monsters[0];
    hit->Effect = DamageInfo::EffectEnum::ATTACK;
    const std::vector<std::shared_ptr<DefenderInfo>> defenders{
        std::make_shared<DefenderInfo>(monsterRecords[0].GetControl(), hit)};

    // Each record decides for itself from the attacker's id and the defenders, so the call goes to
    // all four.
    for (auto& record : heroRecords) record.CloseInterface(attacker->UniqueId(), defenders);
    for (auto& record : monsterRecords) record.CloseInterface(attacker->UniqueId(), defenders);
    EXPECT_FALSE(heroRecords[0].GetControl()->Fading());
    EXPECT_TRUE(heroRecords[1].GetControl()->Fading()) << "an ally the skill leaves alone fades out";
    EXPECT_FALSE(monsterRecords[0].GetControl()->Fading());
    EXPECT_TRUE(monsterRecords[1].GetControl()->Fading());
    // The display parts are hidden whether or not the unit fades: this list holds the attacker,
    // the fading ally and the target.
    for (HeroControl* view : {heroRecords[0].GetControl(), heroRecords[1].GetControl(), monsterRecords[0].GetControl()}) {
        EXPECT_FALSE(view->ElementCircle->sceneObject().activeSelf());
        EXPECT_FALSE(view->OtherInfo->sceneObject().activeSelf());
        EXPECT_FALSE(view->Select->activeSelf());
    }
    EXPECT_EQ(monsterRecords[0].GetControl()->RecordActionName(), "wa");
    EXPECT_EQ(monsterRecords[0].GetControl()->SD->GetColor(), Color::white());
}

}  // namespace
