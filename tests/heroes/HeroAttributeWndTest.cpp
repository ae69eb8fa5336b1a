// The attribute tab and the favorability gift dialog: statistics, extras and level progress; the
// skills of a style with those favorability and badges grant; the gift limit, the amount
// controls, the request and its ends; and the count-up after a gift.
#include "heroes/HeroAttributeWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Rendering/ParticleSystem.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "heroes/AddFavorabilityWnd.h"
#include "heroes/HeroLinkOverlay.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/heroes/HeroPanelShell.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::SkillSetting;
using GameCore::BattleSystem::SkillTypeEnum;
using GameCore::HeroSystem::FavorabilityBuffEffect;
using GameCore::HeroSystem::FavorabilityBuffSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::Protocols::C2M_AddFavorability;
using GameCore::HeroSystem::Protocols::M2C_AddFavorability;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;

constexpr uint32_t HeroId = 3001;
constexpr uint32_t Book = 400;
constexpr uint32_t Badge = 900;

// Builds a small set of table rows by hand, stores one hero in HeroManager and opens the tab
// before each test. The numbers expected below are worked out from these rows, so changing a row
// means working them out anew.
class HeroAttributeWndTest : public HeroPanelShellTest {
protected:
    HeroAttributeWndTest() {
        // SkillSetting keeps static data that outlives a single test; it is cleared here and again
        // in the destructor so that skills of one test do not reach the next.
        SkillSetting::StaticDataClear();
        auto& settings = GData::Settings();
        auto hero = std::make_shared<HeroSetting>();
        hero->Id = HeroId;
        hero->SubGroupID = Book;
        hero->BaseGroupID = Book;
        hero->Speed = 100;
        hero->StyleA = 1;
        hero->StyleB = 2;
        // These are skill groups, not skill ids, separated by '#': group 10 holds skill 1001, 20
        // holds 2001 and 60 holds 6001. Style B has only group 30.
        hero->SkillAInfo = std::string("10#20#60");
        hero->SkillBInfo = std::string("30");
        AddRow(settings.Hero, hero);
        for (uint32_t id : {1u, 2u}) {
            auto style = std::make_shared<GameCore::BattleSystem::BattleStyleSetting>();
            style->Id = id;
            AddRow(settings.BattleStyle, style);
        }
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = Book;
        book->Gender = GameCore::HeroSystem::Gender::Woman;
        AddRow(settings.HeroBook, book);
        // Favorability: level 2 needs 10, levels 3 and 4 need 100 each, 4 is the top. Hero levels:
        // 2 needs 200 experience, ..., 6 needs 600; no row 7.
        for (auto [level, favor] : {std::pair<uint32_t, int32_t>{1, 0}, {2, 10}, {3, 100}, {4, 100}, {5, 0}, {6, 0}}) {
            auto row = std::make_shared<GameCore::ExpSetting>();
            row->Level = level;
            row->HeroFavorability = favor;
            row->HeroExp = 100 * level;
            AddRow(settings.Exp, row);
        }
        // The last argument is the cooldown, which only skill 1001 has. Groups 50 and 70 belong to
        // neither style, so 5001 can only be listed through favorability and 7001 only through the
        // badge.
        Skill(1001, 10, SkillTypeEnum::NORMAL, 2);
        Skill(2001, 20, SkillTypeEnum::BUFF, 0);
        Skill(6001, 60, SkillTypeEnum::LINK, 0);
        Skill(3001, 30, SkillTypeEnum::INITIATIVE, 0);
        Skill(5001, 50, SkillTypeEnum::BUFF, 0);
        Skill(7001, 70, SkillTypeEnum::BUFF, 0);
        // Buff rows are kept in groups, so the container is made here and filled by AddRange. A
        // hero at favorability level 1 gets the 5 speed but not yet skill 5001 of level 2.
        settings.FavorabilityBuff = std::make_shared<Settings::SettingGroup<uint32_t, FavorabilityBuffSetting>>();
        std::vector<std::shared_ptr<FavorabilityBuffSetting>> buffs;
        for (auto [level, effect, value] :
             {std::tuple{1, FavorabilityBuffEffect::SPEED, 5}, std::tuple{2, FavorabilityBuffEffect::SKILL_GET, 5001}}) {
            auto row = std::make_shared<FavorabilityBuffSetting>();
            row->HeroGroup = Book;
            row->FavorabilityLevel = level;
            row->EffectInt = effect;
            row->ParameterInt = value;
            buffs.push_back(row);
        }
        settings.FavorabilityBuff->AddRange(buffs);
        auto badge = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
        badge->Id = Badge;
        badge->Skill1 = 7001;
        badge->Skill2 = 7999;
        AddRow(settings.Badge, badge);
        // The first number after the id is the favorability one item gives: 30, 50 and 100.
        for (auto [id, p1, p2] :
             {std::tuple{701u, 30, 3}, std::tuple{702u, 50, 5}, std::tuple{703u, 100, 10}, std::tuple{Badge, 0, 0}}) {
            auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
            item->Id = id;
            item->Name = "item" + std::to_string(id);
            item->Parameter1 = p1;
            item->Parameter2 = p2;
            AddRow(settings.Item, item);
        }
        // Favorability level 1 with 9 of the 10 points that level 2 needs. m_Hero is still null
        // during this call, so the hero gets a new UniqueId here.
        m_Hero = Hero(5, 150, 1, 9);
        GData::Get<HeroManager>().UpdateHero(m_Hero);
        m_Tab = Copy<HeroAttributeWnd>(HeroAttributeWnd::Path);
    }
    ~HeroAttributeWndTest() override { SkillSetting::StaticDataClear(); }

    static void Skill(uint32_t id, uint32_t group, SkillTypeEnum type, int32_t cooldown) {
        auto row = std::make_shared<SkillSetting>();
        row->Id = id;
        row->GroupId = group;
        row->Level = 1;
        row->SkillType = type;
        row->Name = "skill" + std::to_string(id);
        row->CooldownRound = cooldown;
        row->OnLoadFinished();
        AddRow(GData::Settings().Skill, row);
    }
    // Makes a new state of the same hero: once m_Hero exists its UniqueId is reused, so a badge
    // worn by the hero still matches. The result is not stored in HeroManager; a test that needs
    // it there calls UpdateHero.
    std::shared_ptr<HeroData> Hero(int32_t level, int64_t exp, int32_t favorLevel, int32_t favorExp) const {
        auto hero = std::make_shared<HeroData>(m_Hero ? m_Hero->UniqueId : Guid::NewGuid(), Guid(), HeroId);
        hero->Level = level;
        hero->Exp = exp;
        hero->FavorabilityLevel = favorLevel;
        hero->FavorabilityExp = favorExp;
        return hero;
    }
    static void Own(uint32_t itemId, uint32_t amount, Guid hero = Guid()) {
        auto item = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), itemId, amount);
        item->EquipHero = hero;
        std::vector<std::shared_ptr<ItemData>> add{item};
        GData::Get<ItemManager>().UpdateItem(std::span<const std::shared_ptr<ItemData>>(add));
    }
    std::vector<uint32_t> Listed() const {
        std::vector<uint32_t> out;
        for (const auto& info : m_Tab->StrengthSkillInfos) out.push_back(info.SkillId);
        return out;
    }
    // The gift dialog for the shown hero, on the amount panel of item `index`.
    AddFavorabilityWnd& Dialog(int index = 0) {
        m_Tab->OpenAddFavorabilityWnd();
        EXPECT_TRUE(m_Tab->m_AddFavorabilityWnd);
        AddFavorabilityWnd& dialog = *m_Tab->m_AddFavorabilityWnd;
        // A negative index skips the click and leaves the dialog on its item panel.
        if (index >= 0) dialog.ClickItem(index);
        return dialog;
    }
    static std::string Amount(const AddFavorabilityWnd& dialog) { return dialog.InputField->text(); }

    std::shared_ptr<HeroData> m_Hero;
    HeroAttributeWnd* m_Tab = nullptr;
};

TEST_F(HeroAttributeWndTest, StatisticsExtrasAndLevelProgress) {
    m_Tab->SetData(m_Hero, true);
    // 100 from the hero row plus 5 from the level 1 buff. A statistic without an extra has an
    // empty label, not (+0).
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/HeroSPEED"), "105");
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/AddSpeed"), "(+5)");
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/AddHP"), "");
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/AddATK"), "");
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/HeroFavorabilityLevel"), "1");
    // The hero is at level 5, so the row of level 6 sets the goal: 150 of 600 experience fill a
    // quarter of the bar, and 600 - 150 = 450 are still needed.
    EXPECT_FLOAT_EQ(m_Tab->ExpBar->fillAmount(), 150.0f / 600.0f);
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/NextLevelNeedExp"), "450");

    // Without a row for the next level the bar and label keep what they showed.
    m_Tab->SetData(Hero(6, 10, 1, 0), true);
    EXPECT_FLOAT_EQ(m_Tab->ExpBar->fillAmount(), 150.0f / 600.0f);
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/NextLevelNeedExp"), "450");
    // Level 60 has no row either, yet the bar fills and a text replaces the number, so this level
    // must be told apart from a missing next row.
    m_Tab->SetData(Hero(60, 10, 1, 0), true);
    EXPECT_FLOAT_EQ(m_Tab->ExpBar->fillAmount(), 1.0f);
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/NextLevelNeedExp"), "string#5261");
}

TEST_F(HeroAttributeWndTest, SkillsOfTheStyleThenFavorabilityThenBadges) {
    Own(Badge, 1, m_Hero->UniqueId);
    m_Tab->SetData(Hero(5, 0, 2, 0), true);
    // Group 60 is a link skill; the badge's second skill names no row.
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{1001, 2001, 5001, 7001}));
    ASSERT_TRUE(m_Tab->SelectSkill);
    EXPECT_EQ(m_Tab->SelectSkill->Id, 1001u);
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/SkillLevel"), "Lv1");
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/SkillCD"), "string#4 2");
    // Index 2 is the third entry, skill 5001. Its cooldown is 0, so the label is emptied instead
    // of showing a zero.
    m_Tab->ClickSkillObj(*m_Tab->SkillObjs()[2]);
    EXPECT_EQ(m_Tab->SelectSkill->Id, 5001u);
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/SkillCD"), "");
    // Style A is already shown, so this click keeps the chosen skill. Switching to style B
    // rebuilds the list and selects its first entry.
    m_Tab->ClickStyle(true);
    EXPECT_EQ(m_Tab->SelectSkill->Id, 5001u);
    m_Tab->ClickStyle(false);
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{3001, 5001, 7001}));
    EXPECT_EQ(m_Tab->SelectSkill->Id, 3001u);
    // At favorability level 1 the skill of level 2 is gone again. SetData also returns to style A,
    // although style B was shown before.
    m_Tab->SetData(Hero(5, 0, 1, 0), true);
    EXPECT_EQ(Listed(), (std::vector<uint32_t>{1001, 2001, 7001}));
}

TEST_F(HeroAttributeWndTest, TheGiftLimitCountsWhatIsLeftToTheTopLevel) {
    // One point short of level 2, then two levels of 100: 201 points, 7 items of 30.
    EXPECT_EQ(AddFavorabilityWnd::MaxAmount(*Hero(1, 0, 1, 9), 30), 7u);
    EXPECT_EQ(AddFavorabilityWnd::MaxAmount(*Hero(1, 0, 1, 9), 201), 1u);
    // At level 3 with 40 points, 60 are left to level 4, which two items of 30 cover exactly.
    EXPECT_EQ(AddFavorabilityWnd::MaxAmount(*Hero(1, 0, 3, 40), 30), 2u);
    EXPECT_EQ(AddFavorabilityWnd::MaxAmount(*Hero(1, 0, 4, 0), 30), 0u);
    EXPECT_EQ(AddFavorabilityWnd::MaxAmount(*Hero(1, 0, 1, 9), 0), 0u);

    // At the top the gift button does nothing.
    m_Tab->SetData(Hero(5, 0, 4, 0), true);
    m_Tab->OpenAddFavorabilityWnd();
    EXPECT_FALSE(m_Tab->m_AddFavorabilityWnd);
}

TEST_F(HeroAttributeWndTest, TheAmountControlsStayWithinTheLimitAndOwnedItems) {
    Own(701, 5);
    m_Tab->SetData(m_Hero, true);
    // The base for the later checks: the dialog adds one back-key action and its amount panel a
    // second.
    const size_t depth = EscapeDepth();
    AddFavorabilityWnd& dialog = Dialog(-1);
    EXPECT_EQ(EscapeDepth(), depth + 1);
    EXPECT_EQ(LabelAt(dialog, "SelectItemPart/Item0/ItemAmount"), "5");
    EXPECT_EQ(LabelAt(dialog, "SelectItemPart/Item1/ItemAmount"), "0");
    dialog.ClickItem(1);
    EXPECT_TRUE(dialog.SelectItemPart->activeSelf());
    dialog.ClickItem(0);
    // The missing 201 points allow 7 items of 30, but only 5 are owned, and Limit takes the
    // smaller number. The slider spans that limit, so an amount of 1 stands at 1 / 5 = 0.2.
    EXPECT_EQ(dialog.MaxUseAmount, 7u);
    EXPECT_EQ(dialog.Limit(), 5u);
    EXPECT_EQ(Amount(dialog), "1");
    EXPECT_FLOAT_EQ(dialog.AmountSlider->value(), 0.2f);
    EXPECT_TRUE(dialog.SelectAmountPart->activeSelf());
    EXPECT_EQ(EscapeDepth(), depth + 2);

    // Single clicks stop at 1 and at the limit: six steps up from 1 would give 7, but the amount
    // ends at 5.
    dialog.ClickMinusBtn();
    EXPECT_EQ(Amount(dialog), "1");
    for (int i = 0; i < 6; ++i) dialog.ClickPlusBtn();
    EXPECT_EQ(Amount(dialog), "5");
    EXPECT_FLOAT_EQ(dialog.AmountSlider->value(), 1.0f);
    dialog.AmountSlider->setValue(0.5f);  // 2.5 goes to the even 2
    EXPECT_EQ(Amount(dialog), "2");
    EXPECT_EQ(dialog.Placeholder->text(), "");
    dialog.AmountSlider->setValue(0.7f);  // 3.5 goes to 4
    EXPECT_EQ(Amount(dialog), "4");

    // A held minus from 5 steps down to 0 and stops; from 0 it stays.
    dialog.InputField->setText("5");
    // The press takes its first step at once, so the list starts with 4. Later values are noted
    // only when they change, and a step of more than one would leave a hole in the list. Unlike a
    // click, holding goes below 1.
    dialog.PressAmountChange(false);
    std::vector<std::string> seen{Amount(dialog)};
    for (int i = 0; i < 8; ++i) {
        m_Clock.frames(1);
        if (seen.back() != Amount(dialog)) seen.push_back(Amount(dialog));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    dialog.PressAmountChange(false);
    EXPECT_EQ(Amount(dialog), "0");
    dialog.InputField->setText("3");
    dialog.PressAmountChange(true);
    dialog.EndPress(true);
    m_Clock.frames(3);
    EXPECT_EQ(Amount(dialog), "4");
    dialog.InputField->setText("x");
    dialog.ClickPlusBtn();
    dialog.PressAmountChange(true);
    EXPECT_EQ(Amount(dialog), "x");

    // The back key leaves the amount panel, then closes the dialog.
    m_Main->Escape->ActionStack.back()();
    EXPECT_TRUE(dialog.SelectItemPart->activeSelf());
    EXPECT_EQ(EscapeDepth(), depth + 1);
    m_Main->Escape->ActionStack.back()();
    // The dialog is gone after this frame, so the reference must not be used any more.
    m_Clock.frames(1);
    EXPECT_FALSE(m_Tab->m_AddFavorabilityWnd);
    EXPECT_EQ(EscapeDepth(), depth);
}

TEST_F(HeroAttributeWndTest, SendingChecksTheFieldAndTheLimitAndTheTimeOutLeavesTheItemPanel) {
    Own(702, 20);
    m_Tab->SetData(m_Hero, true);
    const size_t depth = EscapeDepth();
    AddFavorabilityWnd& dialog = Dialog(1);
    ASSERT_EQ(dialog.Limit(), 5u);  // 201 points at 50 each
    // Text that is no number and a negative number share one alert; 6 is one above the limit and
    // gets another. A refused amount leaves the amount panel open and sends nothing.
    for (auto [text, alert] :
         {std::pair{"x", "string#5366"}, std::pair{"-1", "string#5366"}, std::pair{"6", "string#5368"}}) {
        SCOPED_TRACE(text);
        dialog.InputField->setText(text);
        dialog.ClickUseItem();
        EXPECT_EQ(AlertText(), alert);
        EXPECT_TRUE(dialog.SelectAmountPart->activeSelf());
        // Removed and given a frame so that the next case reads its own alert.
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
    EXPECT_TRUE(m_First->SentOf<C2M_AddFavorability>().empty());
    dialog.InputField->setText("0");
    dialog.ClickUseItem();
    m_Clock.frames(1);
    auto sent = m_First->SentOf<C2M_AddFavorability>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Kind, C2M_AddFavorability::AddFavorabilityKind::GIVE_FAVORABILITY_ITEM);
    EXPECT_EQ(sent[0]->HeroUniqueId, m_Hero->UniqueId);
    EXPECT_EQ(sent[0]->ItemId, 702u);
    EXPECT_EQ(sent[0]->ItemAmount, 0u);
    EXPECT_TRUE(dialog.SelectItemPart->activeSelf());
    EXPECT_EQ(EscapeDepth(), depth + 1);
    // No reply is given, so the request runs into its time-out, and the dialog must still be open
    // on the item panel.
    m_Clock.advance(10.5f);
    EXPECT_TRUE(m_Tab->m_AddFavorabilityWnd);
    EXPECT_TRUE(dialog.SelectItemPart->activeSelf());
}

TEST_F(HeroAttributeWndTest, AGiftClosesTheDialogAndCountsUpOnTheOverlay) {
    Own(703, 3);
    m_Tab->SetData(m_Hero, true);
    Dialog(0);
    // The hero's state after the gift. It is stored in HeroManager before the reply is handled,
    // because the reply built here carries just the 11 points and the tab must show this very
    // object.
    auto after = Hero(5, 150, 3, 0);
    GData::Get<HeroManager>().UpdateHero(after);
    M2C_AddFavorability reply;
    reply.AddFavorability = 11;
    m_Tab->AddFavorabilityBack(reply);
    EXPECT_EQ(m_Tab->NowHero, after);
    m_Clock.frames(1);
    EXPECT_FALSE(m_Tab->m_AddFavorabilityWnd);
    ASSERT_TRUE(m_Tab->m_HeroLinkOverlay);
    HeroLinkOverlay& overlay = *m_Tab->m_HeroLinkOverlay;
    EXPECT_EQ(overlay.BuffWndPosition.x, 349.0f);
    m_Clock.frames(2);
    ASSERT_TRUE(overlay.BuffWnd);
    EXPECT_TRUE(overlay.BuffWnd->CheckIsLevelup());
    EXPECT_FALSE(m_Tab->Particles.empty());
    // 9 + 11 passes level 2 on the second point.
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/HeroFavorabilityLevel"), "2");
    // Long enough for the count-up to end. By the points alone the label would stay at 2, since 9
    // + 11 leaves 10 of the 100 that level 3 needs; it ends on 3, the level of the updated hero.
    m_Clock.advance(15.0f);
    EXPECT_FALSE(overlay.BuffWnd->CheckIsLevelup());
    EXPECT_FALSE(m_Main->Escape->Locked());
    EXPECT_EQ(LabelAt(*m_Tab, "Panel/HeroFavorabilityLevel"), "3");
    EXPECT_TRUE(m_Tab->Particles.empty());
    EXPECT_TRUE(overlay.sceneObject().activeSelf());
    EXPECT_EQ(overlay.BuffWnd->Level->text(), "3");

    // The overlay goes with the tab.
    Engine::Ref<HeroLinkOverlay> held(&overlay);
    // Only the tab is destroyed here, and the overlay must go with it. A Ref tests false once its
    // object is gone, which a plain pointer could not tell.
    Engine::destroy(&m_Tab->sceneObject());
    m_Clock.frames(1);
    EXPECT_FALSE(held);
}

}  // namespace
}  // namespace Velmo::Testing
