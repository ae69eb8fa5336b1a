// The battle window's registered asset on a fixture battle: the numbers a heal and an attack show
// with their digits, the unit popup of a monster and of a hero, the monster plates' buttons and
// pips, the element lines, the turn-order frames, and the effect and cut-in templates.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/Preferences/PlayerPrefsManager.h"
#include "battle/DamageValue.h"
#include "battle/DefenderInfo.h"
#include "engine/Assets/AssetAudit.h"
#include "engine/UI/Pointer.h"
#include "tests/battle/BattleWndFixture.h"
#include "tests/engine/LiveTree.h"
#include "ui/Effects/ParticleOrderSet.h"

namespace BattleWndTesting {
namespace {

using GameCore::BattleSystem::Model::BattleMonster;
using GameCore::BattleSystem::Model::BattleUnit;
using GameCore::BattleSystem::Model::DamageInfo;
using Effect = DamageInfo::EffectEnum;

class BattleWndAssetTest : public BattleWndFixture {
protected:
    // The numbers over a view, oldest first.
    static std::vector<DamageValue*> Numbers(const HeroControl& view) {
        std::vector<DamageValue*> out;
        for (size_t i = 0; i < view.PositionY->childCount(); ++i)
            if (auto* number = view.PositionY->child(i).getComponent<DamageValue>()) out.push_back(number);
        return out;
    }
    // A number's digits as "name:sprite", left to right.
    static std::vector<std::string> Digits(const DamageValue& number) {
        std::vector<std::string> out;
        for (size_t i = 0; i < number.NumberParent->childCount(); ++i) {
            const SceneObject& digit = number.NumberParent->child(i);
            const auto* sprite = digit.getComponent<SpriteRenderer>();
            out.push_back(digit.name() + ":" + (sprite && sprite->sprite ? sprite->sprite->name() : "-"));
        }
        return out;
    }
    BattleMonsterInfo* FirstMonster() {
        for (auto& record : m_Wnd->BattleMonsterInfos)
            if (record.IsAlive()) return &record;
        return nullptr;
    }
    // Tab buttons as shown ('-' hidden), interactable ('+') or the open tab ('o').
    static std::string Tabs(const UnitInfo& info) {
        std::string out;
        for (const ButtonText* tab : {info.BuffBtn.get(), info.MonsterInfoBtn.get(), info.HeroSkillBtn.get()})
            out += !tab->sceneObject().activeSelf() ? '-' : tab->Interactable() ? '+' : 'o';
        return out;
    }
};

TEST_F(BattleWndAssetTest, AHealAndAnAttackEachShowTheirNumberWithItsDigits) {
    BattleWnd& wnd = OpenToManualTurn();
    BattleHeroInfo& hero = wnd.BattleHeroInfos[0];
    BattleMonsterInfo* monster = FirstMonster();
    ASSERT_NE(monster, nullptr);

    // A heal of a support skill, shown by the window over the healed hero.
    auto heal = std::make_shared<DamageInfo>();
    heal->Defender = hero.Unit;
    heal->Effect = Effect::RECOVER_HP;
    heal->Value = 120;
    Routine shown = wnd.SkillAndBuffAnimation({std::make_shared<DefenderInfo>(hero.Control.get(), heal)}, nullptr);
    wnd.startRoutine(std::move(shown));
    // A blow over the monster, shown by its view from the window's template.
    auto blow = std::make_shared<DamageInfo>();
    blow->Defender = monster->Unit;
    blow->Effect = Effect::ATTACK;
    blow->Value = 1234;
    monster->Control->DamageEffectShow({blow});
    m_Step.frames(2);

    const auto heals = Numbers(*hero.Control);
    ASSERT_EQ(heals.size(), 1u);
    EXPECT_EQ(Digits(*heals[0]), (std::vector<std::string>{"1:number_red_1", "2:number_red_2", "0:number_red_0"}));
    EXPECT_EQ(heals[0]->Sprites.front()->color.r, DamageValue::HealColor.r) << "heal green";
    const auto blows = Numbers(*monster->Control);
    ASSERT_EQ(blows.size(), 1u);
    EXPECT_EQ(Digits(*blows[0]),
              (std::vector<std::string>{"1:number_white_1", "2:number_white_2", "3:number_white_3", "4:number_white_4"}));
    // The words it does not use stay hidden.
    EXPECT_FALSE(blows[0]->Miss->sceneObject().activeSelf());
    EXPECT_FALSE(blows[0]->HitParent->activeSelf());
    EXPECT_EQ(AssetAudit::Reports(), std::vector<std::string>{});

    // The jump plays and the number fades out.
    m_Step.advance(1.5f);
    EXPECT_EQ(blows[0]->ValueAnimator->currentState(), "DamageValueUp");
    EXPECT_EQ(blows[0]->Sprites.front()->color.a, 0.0f);
}

TEST_F(BattleWndAssetTest, TheUnitPopupShowsAMonstersNameBuffsAndDescriptionAndAHerosSkills) {
    BattleWnd& wnd = OpenToManualTurn();
    BattleMonsterInfo* monster = FirstMonster();
    ASSERT_NE(monster, nullptr);
    Pointer::down(TouchOf(*monster));
    m_Step.advance(1.0f);
    Pointer::up(TouchOf(*monster));
    UnitInfo& info = *wnd.UnitInfoOverlay;
    ASSERT_TRUE(info.sceneObject().activeInHierarchy()) << "a long press opens the popup";
    // The fixture's first monster: a slime with a description and, at its first turn, no buff that
    // shows an icon. Its buff rows are the popup's own test's.
    EXPECT_EQ(info.UnitName->text(), "Slime");
    EXPECT_EQ(Tabs(info), "o+-");
    EXPECT_TRUE(info.BuffPart->activeInHierarchy());
    size_t rows = 0;
    for (const auto& row : info.BuffInfos)
        if (row && row->sceneObject().activeSelf()) ++rows;
    EXPECT_EQ(rows, 0u);
    EXPECT_TRUE(info.NoBuffTip->activeSelf());
    Pointer::tap(info.MonsterInfoBtn->sceneObject());
    EXPECT_TRUE(info.MonsterDescriptionObj->activeInHierarchy());
    EXPECT_EQ(info.MonsterDescription->text(), "A wobbling slime.");
    // The popup takes the touches around it; its close button closes it.
    EXPECT_TRUE(info.sceneObject().find("Blocker")->getComponent<Image>()->raycastTarget);
    Pointer::tap(Velmo::Testing::ObjectAt(info, "Panel/CloseBtn"));
    EXPECT_FALSE(info.sceneObject().activeSelf());

    BattleHeroInfo& hero = wnd.BattleHeroInfos[0];
    wnd.ShowInfo(hero.Unit);
    EXPECT_EQ(info.UnitName->text(), hero.Unit->Name());
    EXPECT_EQ(Tabs(info), "o-+");
    Pointer::tap(info.HeroSkillBtn->sceneObject());
    UnitInfoHeroSkill& skills = *info.UnitInfoHeroSkillControl;
    ASSERT_TRUE(skills.sceneObject().activeInHierarchy());
    EXPECT_FALSE(info.BuffPart->activeSelf());
    size_t entries = 0;
    for (const auto& entry : skills.SkillEntrys)
        if (entry && entry->sceneObject().activeSelf()) {
            ++entries;
            EXPECT_FALSE(entry->SkillName->text().empty());
        }
    EXPECT_GT(entries, 0u);
    EXPECT_TRUE(skills.StyleAPic->spriteName().rfind("UnitInfo_Style_", 0) == 0);
    EXPECT_EQ(AssetAudit::Reports(), std::vector<std::string>{});
}

TEST_F(BattleWndAssetTest, APlatesButtonsPickItsMonsterAndOpenItsPopup) {
    BattleWnd& wnd = OpenToManualTurn();
    BattleMonsterInfo* monster = FirstMonster();
    ASSERT_NE(monster, nullptr);
    MonsterInfoObj& plate = *monster->InfoObj;
    EXPECT_EQ(plate.MonsterIcon->spriteName(), std::to_string(monster->Unit->SubGroupId()));
    EXPECT_FALSE(plate.ElementIcon->spriteName().empty());
    auto* unit = static_cast<BattleMonster*>(monster->Unit);
    size_t pips = 0;
    for (const auto& pip : plate.Points)
        if (pip && pip->sceneObject().activeSelf()) ++pips;
    EXPECT_EQ(pips, static_cast<size_t>(std::max(unit->MaxPoint(), 0)));

    Pointer::tap(Velmo::Testing::ObjectAt(plate, "BuffBtn"));
    ASSERT_TRUE(wnd.UnitInfoOverlay->sceneObject().activeSelf());
    EXPECT_EQ(wnd.UnitInfoOverlay->Unit, monster->Unit);
    wnd.UnitInfoOverlay->Back();

    Pointer::tap(Velmo::Testing::ObjectAt(plate, "SelectBtn"));
    EXPECT_EQ(wnd.HeroInfoObj->Target(), monster->UniqueId());
    EXPECT_EQ(AssetAudit::Reports(), std::vector<std::string>{});
}

TEST_F(BattleWndAssetTest, ElementLinesAndActionFramesShowTheirPictures) {
    PlayerPrefsManager::SetTarget(true);
    BattleWnd& wnd = OpenToManualTurn();
    ASSERT_NE(HeroWithSkill(SkillTargetEnum::ENEMY_ONE), nullptr);
    ASSERT_TRUE(wnd.ElementLinePart->activeSelf());
    const ElementLineControl& line = *wnd.ElementLines.front();
    ASSERT_TRUE(line.sceneObject().activeSelf());
    EXPECT_EQ(line.Line->spriteName().rfind("Element_Line_", 0), 0u) << line.Line->spriteName();
    EXPECT_EQ(line.Weak->activeSelf() + line.Normal->activeSelf() + line.Guard->activeSelf(), 1);
    EXPECT_GT(line.Line->transform().size().x, 0.0f);

    ASSERT_FALSE(wnd.ActionFrameControl->ActionFrames.empty());
    for (const auto& frame : wnd.ActionFrameControl->ActionFrames) {
        if (!frame || !frame->Unit) continue;
        SCOPED_TRACE(frame->Unit->Name());
        EXPECT_EQ(frame->HeroIcon->spriteName(), std::to_string(frame->Unit->SubGroupId()));
        EXPECT_EQ(frame->ElementBackground->spriteName().rfind("ActionFrame_", 0), 0u);
        EXPECT_EQ(frame->MonsterTip->sceneObject().activeSelf(), !frame->IsHero());
        // A monster's frame is no borrowed hero's.
        if (!frame->IsHero()) {
            EXPECT_FALSE(frame->SupportTip->sceneObject().activeSelf());
        }
    }
    EXPECT_EQ(AssetAudit::Reports(), std::vector<std::string>{});
}

TEST_F(BattleWndAssetTest, TheOpeningFlashAndTheScrollingLayerSitWhereTheyBelong) {
    BattleWnd& wnd = OpenToManualTurn();
    // Only the back layer scrolls.
    const SceneObject& cycle = wnd.CycleBackgroundControl->sceneObject();
    EXPECT_TRUE(wnd.Back01->sceneObject().transform().parent() &&
                &wnd.Back01Parent->transform().parent()->sceneObject() == &cycle);
    for (const SpriteRenderer* still : {wnd.Back02.get(), wnd.Mid.get(), wnd.Floor.get(), wnd.FrontRight.get()}) {
        for (const Transform* t = &still->transform(); t; t = t->parent())
            EXPECT_NE(&t->sceneObject(), &cycle) << still->sceneObject().name();
    }
    auto* order = wnd.OpenBattleParticle->getComponent<ParticleOrderSet>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->Particles.size(), 1u);
    EXPECT_NE(wnd.OpenBattleParticle->getComponent<ParticleSystem>(), nullptr);
    // The fixture's window plays a click of its own; the asset gives one by its use.
    const auto prefab = AssetCatalogue::instance().load<Prefab>(BattleWnd::Path);
    ASSERT_NE(prefab->component<BattleWnd>()->HeroClickSound, nullptr);
    EXPECT_EQ(prefab->component<BattleWnd>()->HeroClickSound->name(), "HeroClick");
}

}  // namespace
}  // namespace BattleWndTesting
