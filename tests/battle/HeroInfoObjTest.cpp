// The hero action panel: the bars and buttons of a fixture hero, the button states of the
// usability table, tap, second tap, hold and slide-off on a skill button, the one-use-per-turn
// flag, the target-selection guard and the single style switch.
#include "battle/HeroInfoObj.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/GData.h"
#include "app/Platform/PlatformServices.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "app/Sound/SoundManager.h"
#include "battle/BattleExtensions.h"
#include "battle/BattleWnd.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/Assets/AssetCatalogue.h"
#include "engine/Assets/Prefab.h"
#include "engine/Rendering/ParticleSystem.h"
#include "heroes/HeroExtensions.h"
#include "engine/ScriptedClock.h"
#include "engine/Scene/Scene.h"
#include "gamecore/GameSettingContextExtensions.h"
#include "gamecore/battle/Model/BattleModel.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/gamecore/BattleDataFixture.h"
#include "tests/support/BattleCorpus.h"
#include "ui/Guide/GuideWnd.h"

namespace {

using namespace Velmo::Engine;
using GameCore::BattleSystem::SkillTypeEnum;
using GameCore::BattleSystem::Model::BattleHero;
using GameCore::BattleSystem::Model::BattleModel;
using GameCore::BattleSystem::Model::SkillInfoPtr;
namespace Corpus = GameCore::BattleSystem::Testing;

// Each test gets its own model, scene, clock and panel, while GData, SoundManager, AssetAudit and
// PlatformServices are process-wide and are therefore set up in the constructor and put back in
// the destructor. m_Panel and m_Hero are plain pointers: the scene holds the panel and the model
// hands out the hero, so neither may be used after its holder is gone.
class HeroInfoObjTest : public ::testing::Test {
protected:
    // The order matters: the battle data is loaded into GData::Settings() before the model is
    // built from it, and the panel gets its Model and callbacks before SetData hands it the hero.
    HeroInfoObjTest() {
        GData::Reset();
        GData::InstallUIHost();
        SoundManager::Reset();
        GameCore::Testing::LoadBattleData(GData::Settings());
        PlatformServices::Install({nullptr, std::make_shared<Velmo::Platform::MemoryPreferences>(), nullptr, nullptr});
        GData::Sound = &m_Scene.createObject("Sound").addComponent<SoundManager>();
        // Cleared before the panel exists, so the check in the destructor sees only what this test
        // caused.
        AssetAudit::Clear();
        m_Model = std::make_unique<BattleModel>(GData::Settings(),
                                                Corpus::MakeCreateBattleData(Corpus::CorpusScenarios().front()),
                                                std::vector<GameCore::BattleSystem::Model::StageDataPtr>{});
        // The panel as the battle window's registered asset holds it.
        auto battle = AssetCatalogue::instance().load<Prefab>(BattleWnd::Path);
        const SceneObject* asset = battle ? battle->root().find("Canvas/Interface/HeroInfoObj") : nullptr;
        // A throw stops the test here, because gtest's ASSERT macros cannot be used in a
        // constructor.
        if (!asset || !asset->getComponent<HeroInfoObj>())
            throw std::runtime_error("no hero panel in the battle asset");
        m_Panel = &m_Scene.instantiate(*asset->getComponent<HeroInfoObj>(), &m_Scene.createObject("Hud"));
        m_Panel->sceneObject().setActive(true);
        m_Panel->Model = m_Model.get();
        m_Panel->Initialize();
        // The callbacks only record. Nothing is played out in the model, so a test can tell one
        // use from two by the size of m_Used.
        m_Panel->UseSkillAction = [this](BattleHero*, SkillInfoPtr skill) { m_Used.push_back(std::move(skill)); };
        m_Panel->LookSkillInfoAction = [this](bool isOpen, BattleHero*, SkillInfoPtr) { m_Looks.push_back(isOpen); };
        m_Panel->SelectSkillAction = [this] { ++m_Selects; };
        m_Hero = m_Model->GetActivityHero(0);
        m_Panel->SetData(m_Hero);
        m_Clock.frames(1);
    }
    // The body runs before the members are destroyed, so GData::Sound is cleared while the
    // SoundManager component it points to still exists in m_Scene. The audit check sits here so
    // that it holds for every test of the fixture, whatever the test itself looks at.
    ~HeroInfoObjTest() override {
        EXPECT_EQ(AssetAudit::Reports(), std::vector<std::string>{}) << "the asset holds every sprite asked for";
        GData::Sound = nullptr;
        SoundManager::Reset();
        PlatformServices::Install({});
        GData::Reset();
    }

    BattleHeroSkill& Button(std::size_t i) { return *m_Panel->Skills[i]; }
    // The ultimate's button: the last one shown.
    BattleHeroSkill* Ultimate() {
        // Buttons without data are skipped, so heroes with fewer skills than buttons are fine. The
        // result is null when no button carries such a skill, and callers assert on it first.
        for (auto& b : m_Panel->Skills)
            if (b && b->Data && b->Data->SkillType() == SkillTypeEnum::UPANISHADS) return b.get();
        return nullptr;
    }
    // One frame passes between down and up, which keeps the press a tap; the hold test advances
    // 0.35 instead. No exit is sent, so the pointer still counts as over the button afterwards.
    void Tap(BattleHeroSkill& b) {
        b.OnPointerEnter();
        b.OnPointerDown();
        m_Clock.frames(1);
        b.OnPointerUp();
    }

    // Members are destroyed in reverse order: the clock goes before the scene it refers to, and
    // the scene with the panel goes before the model the panel points to. Keep m_Model first and
    // m_Clock after m_Scene.
    std::unique_ptr<BattleModel> m_Model;
    Scene m_Scene;
    ScriptedClock m_Clock{m_Scene, 0.05f};
    HeroInfoObj* m_Panel = nullptr;
    BattleHero* m_Hero = nullptr;
    std::vector<SkillInfoPtr> m_Used;
    std::vector<bool> m_Looks;
    int m_Selects = 0;
};

TEST_F(HeroInfoObjTest, TheHeroesBarsAndButtonsShow) {
    ASSERT_TRUE(m_Hero);
    // The ultimate costs 1000, so 500 gives 500 / 1000 = 0.5, shown as 50%.
    m_Hero->ZOL(500);
    m_Panel->UpdateData(m_Hero);
    EXPECT_EQ(m_Panel->FPValue->text(), "50%");
    EXPECT_FLOAT_EQ(m_Panel->FPBar->fillAmount(), 0.5f);
    EXPECT_EQ(m_Panel->HPValue->text(), std::to_string(m_Hero->HP()) + "/" + std::to_string(m_Hero->MaxHP()));
    const auto skills = m_Hero->GetBattleSkill(true);
    for (std::size_t i = 0; i < HeroInfoObj::SKILL_COUNT; ++i) {
        SCOPED_TRACE(i);
        // Buttons past the hero's last skill must be hidden, not merely empty. The same bound
        // guards skills[i] below.
        EXPECT_EQ(Button(i).sceneObject().activeSelf(), i < skills.size());
        if (i < skills.size()) {
            EXPECT_EQ(Button(i).Data->Skill, skills[i]);
        }
    }
    EXPECT_EQ(Button(1).transform().localPosition(), Vector3(374.0f, -234.0f, 0.0f));
    EXPECT_EQ(Button(4).transform().localPosition(), Vector3(65.0f, -283.0f, 0.0f));
    EXPECT_EQ(m_Panel->UniqueId(), m_Hero->UniqueId());
}

TEST_F(HeroInfoObjTest, ThePanelShowsItsHerosPicturesAndAUsableButtonSounds) {
    EXPECT_EQ(m_Panel->HeroElement->sprite->name(), HeroExtensions::ElementWord(m_Hero->Element()));
    ASSERT_TRUE(m_Panel->StylePic->sprite && m_Panel->StyleBackground->sprite);
    // rfind with position 0 can match only at the start, so a result of 0 means the name has this
    // prefix.
    EXPECT_EQ(m_Panel->StylePic->sprite->name().rfind("Style_", 0), 0u);
    EXPECT_EQ(m_Panel->StyleBackground->sprite->name().rfind("Style_Frame_", 0), 0u);
    const auto skills = m_Hero->GetBattleSkill(true);
    // At least two skills are needed, or the loop from 1 would check nothing.
    ASSERT_GE(skills.size(), 2u);
    // The normal attack has a fixed icon, so it is checked apart from the others, whose names come
    // from BattleExtensions::Icon.
    EXPECT_EQ(Button(0).SkillIcon->sprite->name(), "Skill_NormalAttack");
    for (std::size_t i = 1; i < skills.size() && i < HeroInfoObj::SKILL_COUNT; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Button(i).SkillIcon->sprite);
        EXPECT_EQ(Button(i).SkillIcon->sprite->name(), BattleExtensions::Icon(skills[i].get()));
        EXPECT_NE(Button(i).UpanishadsSkillCanUseTip, nullptr) << "the ready particle comes from the button's asset";
    }

    Button(0).OnPointerEnter();
    Button(0).OnPointerDown();
    // Checked before the release: the click sound belongs to the press.
    ASSERT_EQ(SoundManager::SoundPlayers().size(), 1u);
    EXPECT_EQ(SoundManager::SoundPlayers()[0]->ClipName(), "SkillClick");
    Button(0).OnPointerUp();

    // A switch to the other style plays its particle on the style picture.
    m_Panel->ChangeStyle();
    // No ChangeStyleAction is set in this test, so the particle comes from the panel itself and
    // not from the callback.
    ASSERT_TRUE(m_Panel->ChangeStylePar);
    EXPECT_TRUE(m_Panel->ChangeStylePar->isChildOf(m_Panel->StylePic->sceneObject()));
    EXPECT_NE(m_Panel->ChangeStylePar->getComponent<ParticleSystem>(), nullptr);
}

TEST_F(HeroInfoObjTest, ButtonStatesFollowTheFirstRuleThatHolds) {
    BattleHeroSkill* ultimate = Ultimate();
    ASSERT_TRUE(ultimate);
    const int32_t cost = ultimate->Data->Skill->CostZOL();
    // Pins the cost on which the amounts below rest: 500 is half a gauge and 1000 a full one.
    ASSERT_EQ(cost, 1000);

    m_Hero->ZOL(500);
    ultimate->UpdateData();
    // The mask covers the part still missing, so it runs against the percentage: 500 of 1000
    // leaves 0.5 covered, and 1000 leaves 0.
    EXPECT_FLOAT_EQ(ultimate->Mask->fillAmount(), 0.5f);
    EXPECT_EQ(ultimate->UpanishadsPower->text(), "50%");
    EXPECT_FALSE(ultimate->Data->CanUse());
    // Both a tip that was never created and one that is inactive pass.
    EXPECT_FALSE(ultimate->UpanishadsSkillCanUseTip && ultimate->UpanishadsSkillCanUseTip->activeSelf());

    m_Hero->ZOL(1000);
    ultimate->UpdateData();
    EXPECT_FLOAT_EQ(ultimate->Mask->fillAmount(), 0.0f);
    EXPECT_EQ(ultimate->UpanishadsPower->text(), "100%");
    EXPECT_TRUE(ultimate->Data->CanUse());

    // A cooldown outranks the gauge.
    ultimate->Data->Skill->CooldownRound(2);
    ultimate->UpdateData();
    // The gauge is still full at 1000, yet the mask covers the whole button and the percentage
    // gives way to the cooldown text.
    EXPECT_FLOAT_EQ(ultimate->Mask->fillAmount(), 1.0f);
    EXPECT_EQ(ultimate->Cooldown->text(), GameCore::GameSettingContextExtensions::Format(GData::Settings(), 245, 2));
    EXPECT_EQ(ultimate->UpanishadsPower->text(), "");
    EXPECT_FALSE(ultimate->Data->CanUse());

    // Selection outranks everything.
    ultimate->SetSelect(true);
    // The cooldown of 2 is still set and no UpdateData is called, so SetSelect repaints the button
    // itself and hides the cooldown without ending it.
    EXPECT_FLOAT_EQ(ultimate->Mask->fillAmount(), 0.0f);
    EXPECT_EQ(ultimate->Cooldown->text(), "");
    EXPECT_TRUE(ultimate->SelectFrame->activeSelf());
}

TEST_F(HeroInfoObjTest, ATapSelectsASecondUsesAndOnlyOneUseIsReported) {
    BattleHeroSkill& normal = Button(0);
    ASSERT_TRUE(normal.Data && normal.Data->CanUse());
    Tap(normal);
    EXPECT_TRUE(normal.Select());
    // The first tap reports a selection through SelectSkillAction and no use.
    EXPECT_EQ(m_Selects, 1);
    EXPECT_TRUE(m_Used.empty());
    Tap(normal);
    ASSERT_EQ(m_Used.size(), 1u);
    EXPECT_EQ(m_Used[0], normal.Data->Skill);
    // The use lowers CanClickSkill, which is why the third tap below adds nothing to m_Used. The
    // later parts of this test have to raise the flag by hand before they tap again.
    EXPECT_FALSE(m_Panel->CanClickSkill);
    Tap(normal);
    EXPECT_EQ(m_Used.size(), 1u);

    // With the preference off one tap uses.
    PlayerPrefsManager::SetUseSkill(false);
    m_Panel->CanClickSkill = true;
    m_Panel->SetData(m_Hero);
    Tap(normal);
    EXPECT_EQ(m_Used.size(), 2u);

    // A finger put straight down on the button sends no enter first; its tap still counts.
    m_Panel->CanClickSkill = true;
    m_Panel->SetData(m_Hero);
    // The earlier taps left the pointer over the button. The exit clears that, so the press below
    // really comes without an enter.
    normal.OnPointerExit();
    normal.OnPointerDown();
    m_Clock.frames(1);
    normal.OnPointerUp();
    EXPECT_EQ(m_Used.size(), 3u);
}

TEST_F(HeroInfoObjTest, HoldOpensTheDescriptionAndReleaseOrSlideOffUsesNothing) {
    BattleHeroSkill& normal = Button(0);
    normal.OnPointerEnter();
    normal.OnPointerDown();
    // Long enough for the hold to fire while the finger is still down; the release then closes the
    // description, which gives the pair true, false.
    m_Clock.advance(0.35f);
    EXPECT_EQ(m_Looks, std::vector<bool>{true});
    normal.OnPointerUp();
    EXPECT_EQ(m_Looks, (std::vector<bool>{true, false}));
    EXPECT_TRUE(m_Used.empty());
    EXPECT_FALSE(normal.Select());

    normal.OnPointerDown();
    // The exit comes before the release, so the release no longer counts as a tap.
    normal.OnPointerExit();
    m_Clock.frames(1);
    normal.OnPointerUp();
    EXPECT_TRUE(m_Used.empty());
    EXPECT_FALSE(normal.Select());

    // While the player picks an ally the panel reports nothing.
    m_Panel->CheckSelectModeFunc = [] { return true; };
    // Tries both gestures, a tap and a hold, under the guard. m_Looks must stay at the two entries
    // of the first hold.
    Tap(normal);
    normal.OnPointerDown();
    m_Clock.advance(0.35f);
    normal.OnPointerUp();
    EXPECT_TRUE(m_Used.empty());
    EXPECT_EQ(m_Looks.size(), 2u);
}

TEST_F(HeroInfoObjTest, TwoQuickStyleTapsStartOneSwitch) {
    // The callback below compares against StyleB, so a hero without a second style would make the
    // test meaningless.
    ASSERT_TRUE(m_Hero->StyleB());
    int switches = 0;
    // The callback leaves StyleChanging up, as a switch still in progress would, so the second
    // call is dropped. It captures a local by reference and is replaced before the test ends.
    m_Panel->ChangeStyleAction = [&](BattleHero*, const GameCore::BattleSystem::BattleStyleSetting* style) {
        ++switches;
        EXPECT_EQ(style, m_Hero->StyleB());
    };
    m_Panel->ChangeStyle();
    m_Panel->ChangeStyle();
    EXPECT_EQ(switches, 1);
    EXPECT_TRUE(m_Panel->StyleChanging);

    // Without a callback the flag does not stay up.
    m_Panel->StyleChanging = false;
    m_Panel->ChangeStyleAction = nullptr;
    m_Panel->ChangeStyle();
    EXPECT_FALSE(m_Panel->StyleChanging);
}

TEST_F(HeroInfoObjTest, AnHPCostIsJudgedAsTheModelJudgesIt) {
    // HP over max HP against the cost rate can say yes where the model's HP against max HP times
    // the rate says no: a tap would then record a use the model refuses, and the turn is lost.
    ASSERT_TRUE(m_Hero);
    const int64_t maxHP = m_Hero->MaxHP();
    // A copy, so the changed cost does not reach the loaded settings. The skill below is built
    // from its address, so row must outlive the skill.
    GameCore::BattleSystem::SkillSetting row = *m_Hero->NormalATK()->SkillXml;
    // A cost equal to the hero's own rate in float, where max HP times that rate rounds above HP.
    int64_t edgeHP = 0;
    // Searches upwards for the first HP where the two formulas part. With cost = hp / max, the
    // ratio test compares equal values and says yes, while max * cost can round to just above hp
    // and say no. Each step is stored as a float so that the rounding really happens.
    for (int64_t hp = 1; hp <= maxHP && edgeHP == 0; ++hp) {
        const float hpF = static_cast<float>(hp);
        const float maxF = static_cast<float>(maxHP);
        const float cost = hpF / maxF;
        const float need = maxF * cost;
        if (hpF < need) {
            edgeHP = hp;
            row.CostHP = cost;
        }
    }
    ASSERT_NE(edgeHP, 0) << "no float edge for max HP " << maxHP;
    auto skill = std::make_shared<GameCore::BattleSystem::Model::SkillInfo>(&row);
    m_Hero->HP(edgeHP);

    struct Case {
        int64_t hp;
        bool usable;
    };
    // edgeHP must be refused and full HP accepted. The two cannot coincide: at full HP the cost
    // would be 1 and the need exactly max HP, which is no edge.
    for (const Case& c : {Case{edgeHP, false}, Case{maxHP, true}}) {
        SCOPED_TRACE(c.hp);
        m_Hero->HP(c.hp);
        // Built directly, without a button, so that the data's own verdict can be set beside the
        // model's for the same hero and skill.
        const BattleHeroSkill::SkillData data(m_Hero, skill, m_Model.get());
        EXPECT_EQ(data.CanUse(), c.usable);
        EXPECT_EQ(data.HPIsEnough(), c.usable);
        EXPECT_EQ(m_Model->CanUseSkill(m_Hero, skill) == BattleModel::CheckSkillResult::SUCCESS, c.usable);
    }
    // The panel's buttons carry the model.
    m_Panel->SetData(m_Hero);
    ASSERT_TRUE(Button(0).Data);
    EXPECT_EQ(Button(0).Data->Model, m_Model.get());
}

// Once the panel has slid in, the tutorial steps that wait for it go on; other steps, a slide
// out and a battle without a tutorial do not.
TEST_F(HeroInfoObjTest, TheSlideInAdvancesOnlyTheTutorialStepsThatWaitForIt) {
    // Stands in for the guide window: it reports whatever step the case sets and counts how often
    // it is told to go on.
    struct StepGuide final : GuideWnd {
        uint32_t Step = 0;
        int Steps = 0;
        uint32_t GuideId() const override { return Step; }
        void NextGuide() override { ++Steps; }
    };
    // GuideWnd::Instance is global, so it is reset on every way out of the test and never left
    // pointing at a guide destroyed here.
    struct Unset {
        ~Unset() { GuideWnd::Instance = nullptr; }
    } unset;
    // The last case repeats step 101, which does advance in the first, but leaves Instance null;
    // the guide object still exists and must not be called.
    const struct {
        bool Tutorial;
        uint32_t Step;
        bool Advances;
    } cases[] = {{true, 101, true}, {true, 417, true}, {true, 109, false}, {true, 0, false}, {false, 101, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tutorial << " " << c.Step);
        auto& guide = m_Scene.createObject("Guide").addComponent<StepGuide>();
        guide.Step = c.Step;
        GuideWnd::Instance = c.Tutorial ? &guide : nullptr;
        m_Panel->SlideIn();
        // Time enough for the slide to finish, as the Playing check confirms, before the steps are
        // counted.
        m_Clock.advance(2.0f);
        EXPECT_FALSE(m_Panel->Playing());
        EXPECT_EQ(guide.Steps, c.Advances ? 1 : 0);
        m_Panel->SlideOut();
        m_Clock.advance(2.0f);
        // Steps is not reset between the slides, so an unchanged count shows that sliding out
        // added nothing.
        EXPECT_EQ(guide.Steps, c.Advances ? 1 : 0) << "a slide out is no step";
        destroy(&guide.sceneObject());
        m_Clock.frames(1);
    }
}

}  // namespace
