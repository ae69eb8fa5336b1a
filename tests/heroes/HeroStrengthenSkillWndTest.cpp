// The skill tab: which skills a style lists and in what order, the level labels and the
// can-strengthen marks, the checks before a level-up, the request and every way it ends, and the
// skill-up effect with its summary.
#include "heroes/HeroStrengthenSkillWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Managers/CoinManager.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/ItemSourceSetting.h"
#include "heroes/SkillInfoWnd.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/heroes/HeroPanelShell.h"

namespace Velmo::Testing {
namespace {

using GameCore::BattleSystem::SkillSetting;
using GameCore::BattleSystem::SkillTypeEnum;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::Protocols::C2M_HeroSkillLevelUp;
using GameCore::HeroSystem::Protocols::M2C_HeroSkillLevelUp;
using GameCore::HeroSystem::Protocols::Structure::HeroData;
using GameCore::HeroSystem::Protocols::Structure::HeroSkill;
using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;

constexpr uint32_t HeroId = 1001;
constexpr uint32_t Material = 801;

// Fixture that fills the tables and stores before it copies the panel. One hero is owned, with
// group 20 learned at level 2 of 3, so row 2002 is the unlocked skill and the one that can be
// raised. Tests change the state through Money, Own and Learn, then hand the hero to the panel
// with SetData.
class HeroStrengthenSkillWndTest : public HeroPanelShellTest {
protected:
    HeroStrengthenSkillWndTest() {
        // The skill rows' static data outlives a test, so it is cleared here before rows are added
        // and again in the destructor. Otherwise groups from one test would still be found by the
        // next.
        SkillSetting::StaticDataClear();
        auto hero = std::make_shared<HeroSetting>();
        hero->Id = HeroId;
        // Seven groups for style A against one for style B. Two of the seven never reach the list:
        // 50 is a link skill and 70 gets no rows below.
        hero->SkillAInfo = std::string("10#20#30#40#50#60#70");
        hero->SkillBInfo = std::string("80");
        AddRow(GData::Settings().Hero, hero);
        auto item = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        item->Id = Material;
        AddRow(GData::Settings().Item, item);
        // Money per level is 100 times the level in one column and 1000 times in the other, so a
        // shown cost tells both the level and the column it came from: 200 is level 2 of an
        // ordinary skill, 2000 is level 2 of the ultimate.
        for (uint32_t level = 1; level <= 11; ++level) {
            auto row = std::make_shared<GameCore::ExpSetting>();
            row->Level = level;
            row->SkillLevelUpMoney = 100 * level;
            row->UpanishadsLevelUpMoney = 1000 * level;
            // Level 4 is left out on purpose: the cost case that expects 0 depends on this gap.
            if (level != 4) AddRow(GData::Settings().Exp, row);
        }
        // A call without a last level makes a single row and no material. Groups 20 and 40 are the
        // ones here that have a level to rise to.
        Skill(10, SkillTypeEnum::BUFF, 1);
        Skill(20, SkillTypeEnum::NORMAL, 1, 3);
        Skill(30, SkillTypeEnum::INITIATIVE, 1);
        Skill(40, SkillTypeEnum::UPANISHADS, 1, 2);
        Skill(50, SkillTypeEnum::LINK, 1);
        Skill(60, SkillTypeEnum::TRIGGET, 1);
        Skill(80, SkillTypeEnum::NORMAL, 1);
        // Enough for the one raise the tests ask for, from level 2 to 3 of group 20: it takes 200
        // money and 2 of the material.
        Money(10000);
        Own(5);
        m_Hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), HeroId);
        // A learned skill is stored as group and level, 20 and 2, not as the row id 2002 that the
        // panel lists and selects.
        m_Hero->Skills.push_back(std::make_shared<HeroSkill>(20, 2));
        GData::Get<HeroManager>().UpdateHero(m_Hero);

        m_Wnd = Copy<HeroStrengthenSkillWnd>(HeroStrengthenSkillWnd::Path);
    }
    ~HeroStrengthenSkillWndTest() override { SkillSetting::StaticDataClear(); }

    // Rows of a group from level `from` to `to`, ids group*100 + level, one material each below
    // the top, except level 10 of group 20.
    void Skill(uint32_t group, SkillTypeEnum type, int32_t from, int32_t to = 0) {
        // With the default `to` of 0 the upper bound becomes `from`, so the loop runs once: max(1,
        // 0) is 1.
        for (int32_t level = from; level <= std::max(from, to); ++level) {
            auto row = std::make_shared<SkillSetting>();
            row->Id = group * 100 + static_cast<uint32_t>(level);
            row->GroupId = group;
            row->Level = level;
            row->SkillType = type;
            row->Name = "skill" + std::to_string(row->Id);
            // The cooldown differs by level so that a label shows which row it was read from:
            // level 1 gives 0, and level 3 gives 2.
            row->CooldownRound = level - 1;
            // Two of the material for each level below the top, and an empty string at the top.
            // For group 20 rows 2001 and 2002 get "801/2" and 2003 gets none; a single-row group
            // gets none either, as its level is never below a `to` of 0.
            row->LevelUpMaterialInfo = std::string(level < to ? std::to_string(Material) + "/2" : "");
            // These rows are built in code, so the load hook is called by hand, and only after the
            // fields are set.
            row->OnLoadFinished();
            AddRow(GData::Settings().Skill, row);
            // Kept in the order of creation: the popup test takes index 1, which is row 2001, the
            // first of group 20 after the single row of group 10.
            m_Rows.push_back(row);
        }
    }
    static void Money(uint32_t money) {
        auto coins = std::make_shared<GameCore::CoinSystem::CoinBase::CoinRecord>();
        coins->Money = money;
        GData::CoinManager().LoadCoinData(coins);
    }
    // Makes `amount` the whole stock of the material. Each stack gets a new id, so the previous
    // one has to be deleted first or it would stay in the store beside the new one. On the first
    // call there is nothing to delete.
    void Own(uint32_t amount) {
        auto& items = GData::Get<ItemManager>();
        if (m_Item) {
            std::vector<std::shared_ptr<ItemData>> gone{m_Item};
            items.DeleteItem(std::span<const std::shared_ptr<ItemData>>(gone));
        }
        m_Item = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), Material, amount);
        std::vector<std::shared_ptr<ItemData>> add{m_Item};
        items.UpdateItem(std::span<const std::shared_ptr<ItemData>>(add));
    }
    // Flattens the panel's own list into pairs of row id and lock, in list order, so that one
    // comparison checks the choice of skills, their order and their locks.
    std::vector<std::pair<uint32_t, bool>> Listed() const {
        std::vector<std::pair<uint32_t, bool>> out;
        for (const auto& info : m_Wnd->StrengthSkillInfos) out.emplace_back(info.SkillId, info.IsLock);
        return out;
    }
    // 0 stands for no selection; no row made here has that id.
    uint32_t Selected() const { return m_Wnd->SelectSkillXml ? m_Wnd->SelectSkillXml->Id : 0; }
    // Learns `group` at `level`, in the shown record and the store.
    void Learn(uint32_t group, int32_t level) {
        // The copy keeps the hero's unique id, so the store takes it as the same hero. Its skill
        // list is emptied and filled with a new entry, which leaves the record handed out earlier
        // at its old level. The panel is not told: a test calls SetData or the reply callback
        // afterwards.
        auto copy = std::make_shared<HeroData>(*m_Hero);
        copy->Skills.clear();
        copy->Skills.push_back(std::make_shared<HeroSkill>(group, level));
        GData::Get<HeroManager>().UpdateHero(copy);
        m_Hero = copy;
    }

    HeroStrengthenSkillWnd* m_Wnd = nullptr;
    std::shared_ptr<HeroData> m_Hero;
    // The stack that Own added last, kept so that its next call can delete it.
    std::shared_ptr<ItemData> m_Item;
    std::vector<std::shared_ptr<SkillSetting>> m_Rows;
};

// Walks through both styles from one SetData. The first listed skill is selected on opening and
// after a real change of style; a click or SelectSkill moves the selection within the list.
TEST_F(HeroStrengthenSkillWndTest, AStyleListsNormalThenInitiativeThenPassiveSkillsAndSwitchingReselects) {
    m_Wnd->SetData(m_Hero, true, true);
    // Group 50 is a link skill and 70 has no rows; unlearned groups show level 1, locked.
    const std::vector<std::pair<uint32_t, bool>> styleA{
        {2002, false}, {4001, true}, {3001, true}, {1001, true}, {6001, true}};
    // The order goes by kind and not by SkillAInfo, which starts with 10: the normal skill 20, the
    // ultimate 40, the initiative skill 30, then the passives 10 and 60 in the order the hero
    // lists them.
    EXPECT_EQ(Listed(), styleA);
    EXPECT_EQ(Selected(), 2002u);
    EXPECT_EQ(m_Wnd->SkillObjs().size(), 5u);
    EXPECT_TRUE(m_Wnd->SkillObjs()[0]->SelectPic->activeSelf());
    EXPECT_EQ(LabelAt(*m_Wnd, "Panel/SkillNameArea/SkillName"), "skill2002");

    m_Wnd->ClickSkillObj(*m_Wnd->SkillObjs()[2]);
    EXPECT_EQ(Selected(), 3001u);
    EXPECT_FALSE(m_Wnd->SkillObjs()[0]->SelectPic->activeSelf());
    // Clicking the style that is already open keeps the selection at 3001. Only a change of style
    // resets it, which is why coming back from style B below gives 2002 and not 3001.
    m_Wnd->ClickStyle(true);
    EXPECT_EQ(Selected(), 3001u);
    m_Wnd->ClickStyle(false);
    EXPECT_EQ(Listed(), (std::vector<std::pair<uint32_t, bool>>{{8001, true}}));
    EXPECT_EQ(Selected(), 8001u);
    m_Wnd->ClickStyle(true);
    EXPECT_EQ(Selected(), 2002u);
    m_Wnd->SelectSkill(6001);
    EXPECT_EQ(Selected(), 6001u);
    // An id that is not in the list leaves the selection as it was.
    m_Wnd->SelectSkill(9999);
    EXPECT_EQ(Selected(), 6001u);
}

// Each case sets money, stock and one learned skill, then checks the label, the button, the cell's
// mark and the cost area against each other, since they have to agree on whether the skill can be
// raised.
TEST_F(HeroStrengthenSkillWndTest, LevelLabelsMarksAndCostsFollowTheCapsMaterialsAndMoney) {
    auto other = std::make_shared<HeroSetting>();
    other->Id = HeroId + 1;
    other->SkillAInfo = std::string("90#91#92");
    AddRow(GData::Settings().Hero, other);
    // Group 90 ends exactly at level 10, while 92 has a row above level 10. The two level-ten
    // cases differ in nothing else, so they separate "at the cap" from "no row left".
    Skill(90, SkillTypeEnum::NORMAL, 1, 10);
    Skill(91, SkillTypeEnum::UPANISHADS, 1, 3);
    Skill(92, SkillTypeEnum::NORMAL, 10, 11);
    struct Case {
        const char* name;
        uint32_t group;
        int32_t level;
        uint32_t money;
        uint32_t owned;
        const char* label;
        bool can;
        const char* need;  // none: the notice of no materials
        bool needRed;
    };
    // The short cases miss by one: 1 of 2 materials, and 199 of the 200 money that level 2 costs.
    const Case cases[] = {
        {"below the top", 90, 9, 10000, 5, "Lv9/10", true, "string#3320 900", false},
        {"level ten with a row above", 92, 10, 10000, 5, "string#5262", false, "string#3320 1000", false},
        {"the group's top", 90, 10, 10000, 5, "Lv10", false, nullptr, false},
        {"materials short", 90, 2, 10000, 1, "Lv2/10", false, "string#3320 200", false},
        {"money short", 90, 2, 199, 5, "Lv2/10", false, "string#3320 200", true},
        {"the ultimate costs its own money", 91, 2, 10000, 5, "Lv2/3", true, "string#3320 2000", false},
        {"a level without a level row costs nothing", 90, 4, 0, 5, "Lv4/10", true, "string#3320 0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Money(c.money);
        Own(c.owned);
        // A new hero for each case with just the one skill learned. It is given straight to
        // SetData and never put into the store.
        auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), HeroId + 1);
        hero->Skills.push_back(std::make_shared<HeroSkill>(c.group, c.level));
        m_Wnd->SetData(hero, true, true);
        const SkillSetting* skill = SkillSetting::GetSetting(c.group, c.level);
        ASSERT_TRUE(skill);
        // The panel opens on its first listed skill, which need not be the case's: for group 91,
        // an ultimate, the normal skill 90 comes first.
        m_Wnd->SelectSkill(skill->Id);
        ASSERT_EQ(Selected(), skill->Id);
        EXPECT_EQ(LabelAt(*m_Wnd, "Panel/SkillNameArea/SkillLevel"), c.label);
        EXPECT_EQ(HeroStrengthenSkillWnd::CanStrengthen(*skill), c.can);
        // The button has a material set exactly when the skill cannot be raised.
        EXPECT_EQ(static_cast<bool>(m_Wnd->StrengthenBtn->material), !c.can);
        for (HeroSkillObj* cell : m_Wnd->SkillObjs())
            if (cell->SkillXml == skill) {
                EXPECT_EQ(cell->UpPic->activeSelf(), c.can);
            }
        EXPECT_EQ(ObjectAt(*m_Wnd, "Panel/NeedItemAreaMax").activeSelf(), c.need == nullptr);
        if (!c.need) continue;
        EXPECT_EQ(LabelAt(*m_Wnd, "Panel/NeedItemArea/NeedMoney"), c.need);
        // Red follows money alone. With materials short the skill cannot be raised but the cost is
        // not red, and a cost of 0 with no money at all is not red either.
        EXPECT_EQ(m_Wnd->NeedMoney->color == Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), c.needRed);
        // Every level here asks for a single kind of material, so the first slot is shown and the
        // second is hidden.
        EXPECT_TRUE(ObjectAt(*m_Wnd, "Panel/NeedItemArea/CostItemObj0").activeSelf());
        EXPECT_FALSE(ObjectAt(*m_Wnd, "Panel/NeedItemArea/CostItemObj1").activeSelf());
    }
    // Level ten fails the test but still confirms while it is below the top and can be paid.
    m_Wnd->SelectSkill(SkillSetting::GetSetting(92, 10)->Id);
    m_Wnd->ClickStrengthenBtn();
    EXPECT_TRUE(m_Wnd->CheckWnd->activeSelf());
}

// Follows one request through its stages: refused before the dialog, confirmed, left with the back
// key, sent, timed out, and answered with an error. After each end the button has to work again.
TEST_F(HeroStrengthenSkillWndTest, TheButtonChecksBeforeConfirmingAndEveryEndOfTheRequestFreesThePanel) {
    m_Wnd->SetData(m_Hero, true, true);
    ASSERT_EQ(Selected(), 2002u);
    struct Refusal {
        const char* name;
        uint32_t money;
        uint32_t owned;
        const char* text;
    };
    for (const Refusal& r : {Refusal{"materials", 10000, 1, "string#3328"}, Refusal{"money", 199, 5, "string#3323"}}) {
        SCOPED_TRACE(r.name);
        Money(r.money);
        Own(r.owned);
        m_Wnd->ClickStrengthenBtn();
        EXPECT_EQ(AlertText(), r.text);
        EXPECT_FALSE(m_Wnd->CheckWnd->activeSelf());
        // The alert is taken away between the two refusals, so that the second text read cannot be
        // the first one's.
        AlertWnd::Delete();
        m_Clock.frames(1);
    }
    Money(10000);
    Own(5);
    const size_t depth = EscapeDepth();
    m_Wnd->ClickStrengthenBtn();
    ASSERT_TRUE(m_Wnd->CheckWnd->activeSelf());
    // The dialog compares the learned row with the next one: level 2 to 3, 10000 less 200 leaves
    // 9800, and the name and the cooldown of 2 come from row 2003.
    EXPECT_EQ(LabelAt(*m_Wnd, "CheckWnd/BeforeLevel"), "2");
    EXPECT_EQ(LabelAt(*m_Wnd, "CheckWnd/NextLevel"), "3");
    EXPECT_EQ(LabelAt(*m_Wnd, "CheckWnd/AfterMoney"), "9800");
    EXPECT_EQ(LabelAt(*m_Wnd, "CheckWnd/SkillName"), "skill2003");
    EXPECT_EQ(LabelAt(*m_Wnd, "CheckWnd/SkillCD"), "string#5327" + std::string("2"));
    EXPECT_EQ(EscapeDepth(), depth + 1);
    // A second click while the dialog is open must not push another back-key entry, or one press
    // would no longer bring the stack back to its old depth.
    m_Wnd->ClickStrengthenBtn();
    EXPECT_EQ(EscapeDepth(), depth + 1);
    // Runs the top entry as the back key would. It has to close the dialog, clear the started flag
    // and remove itself from the stack.
    m_Main->Escape->ActionStack.back()();
    EXPECT_FALSE(m_Wnd->CheckWnd->activeSelf());
    EXPECT_FALSE(m_Wnd->IsClickStart);
    EXPECT_EQ(EscapeDepth(), depth);

    m_Wnd->ClickStrengthenBtn();
    m_Wnd->SendSkillLevelUp();
    m_Clock.frames(1);
    auto sent = m_First->SentOf<C2M_HeroSkillLevelUp>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->HeroUniqueId, m_Hero->UniqueId);
    // The request names the group, not the selected row 2002.
    EXPECT_EQ(sent[0]->SkillGroupId, 20u);
    EXPECT_TRUE(m_Wnd->Sending());
    EXPECT_EQ(EscapeDepth(), depth);
    // While a request is pending the button does nothing, not even open the dialog.
    m_Wnd->ClickStrengthenBtn();
    EXPECT_FALSE(m_Wnd->CheckWnd->activeSelf());
    // No reply comes. The wait gives up within these 10.5 seconds and the panel may send again.
    m_Clock.advance(10.5f);
    EXPECT_FALSE(m_Wnd->Sending());

    // A refusal's arrival frees it too.
    m_Wnd->ClickStrengthenBtn();
    m_Wnd->SendSkillLevelUp();
    m_Clock.frames(1);
    ASSERT_EQ(m_First->SentOf<C2M_HeroSkillLevelUp>().size(), 2u);
    ASSERT_TRUE(m_Wnd->Sending());
    auto refusal = std::make_shared<M2C_HeroSkillLevelUp>();
    refusal->Result = M2C_HeroSkillLevelUp::ResultType::ItemNumError;
    m_First->PushReceive(refusal);
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd->Sending());

    // The group's top level, or a row without materials, refuses at once.
    Learn(20, 3);
    // Learn changed the record and the store but not the panel, so the new record has to be handed
    // over before the click.
    m_Wnd->SetData(m_Hero, true, true);
    m_Wnd->ClickStrengthenBtn();
    EXPECT_EQ(AlertText(), "string#3331");
    EXPECT_FALSE(m_Wnd->CheckWnd->activeSelf());
}

TEST_F(HeroStrengthenSkillWndTest, AMaterialWithASourceAsksForTheWhereToGetWindow) {
    std::vector<SourceMaterialInfo> asked;
    m_Wnd->OpenSourceWndAction = [&asked](const SourceMaterialInfo& info) { asked.push_back(info); };
    m_Wnd->SetData(m_Hero, false, true);
    // The panel was opened on style B and switched to A here, so the style reported at the end has
    // to be the one now open and not the one given to SetData.
    m_Wnd->ClickStyle(true);
    CostItemObj& slot = *m_Wnd->CostItemObjs[0];
    slot.ClickAction(slot.ItemXml);
    EXPECT_TRUE(asked.empty());
    auto source = std::make_shared<GameCore::ItemSystem::ItemSourceSetting>();
    source->Id = Material;
    AddRow(GData::Settings().ItemSource, source);
    // The same slot is clicked again without a new SetData: whether the material has a source is
    // looked up at the click, not when the slot was filled.
    slot.ClickAction(slot.ItemXml);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].SourceOpenType, SourceMaterialInfo::SourceType::HERO_SKILL);
    EXPECT_EQ(asked[0].HeroUID, m_Hero->UniqueId);
    EXPECT_EQ(asked[0].ItemXml->Id, Material);
    // The context carries the row id 2002, unlike the level-up request, which carries the group.
    EXPECT_EQ(asked[0].SkillXID, 2002u);
    EXPECT_TRUE(asked[0].IsStyleA);
}

TEST_F(HeroStrengthenSkillWndTest, TheEffectLocksTheBackKeyUntilItEndsOrIsSkippedThenSumsUp) {
    m_Wnd->SetData(m_Hero, true, true);
    m_Wnd->ClickStrengthenBtn();
    m_Wnd->SendSkillLevelUp();
    // The store has to hold the new level before the callback runs. The callback is given only the
    // group and moves the selection to 2003 without another SetData.
    Learn(20, 3);
    m_Wnd->SkillLevelUpCallback(20);
    EXPECT_TRUE(m_Wnd->EffectMask->activeSelf());
    EXPECT_TRUE(m_Main->Escape->Locked());
    ASSERT_TRUE(m_Wnd->SkillUpAni);
    EXPECT_EQ(Selected(), 2003u);
    // The panel stays busy for as long as the effect plays, although the callback has already run.
    EXPECT_TRUE(m_Wnd->Sending());
    m_Wnd->SkipEffect();
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd->EffectMask->activeSelf());
    EXPECT_FALSE(m_Main->Escape->Locked());
    EXPECT_FALSE(m_Wnd->SkillUpAni);
    EXPECT_FALSE(m_Wnd->Sending());
    ASSERT_TRUE(AlertWnd::Instance);
    EXPECT_EQ(AlertWnd::Instance->TitleText->text(), "string#5265");
    EXPECT_EQ(AlertText(), "string#5266 skill2003,3");
    AlertWnd::Delete();
    m_Clock.frames(1);

    // Left alone, the effect ends by itself after 3.5 s without a voice.
    Skill(25, SkillTypeEnum::NORMAL, 1, 2);
    m_Wnd->SkillLevelUpCallback(20);
    EXPECT_TRUE(m_Main->Escape->Locked());
    // The two steps bracket the end: still locked after 3 seconds, free again after 4.
    m_Clock.advance(3.0f);
    EXPECT_TRUE(m_Main->Escape->Locked());
    m_Clock.advance(1.0f);
    EXPECT_FALSE(m_Main->Escape->Locked());
    EXPECT_FALSE(m_Wnd->EffectMask->activeSelf());
}

TEST_F(HeroStrengthenSkillWndTest, AReplyWithNothingSelectedFreesThePanelToSendAgain) {
    m_Wnd->SetData(m_Hero, true, true);
    m_Wnd->ClickStrengthenBtn();
    m_Wnd->SendSkillLevelUp();
    ASSERT_TRUE(m_Wnd->Sending());
    // Takes the selection away while the request is under way, so the callback finds no skill to
    // show an effect for. It still has to end the request.
    m_Wnd->SelectSkillXml = nullptr;
    m_Wnd->SkillLevelUpCallback(20);
    m_Clock.frames(1);
    EXPECT_FALSE(m_Wnd->Sending());
    EXPECT_FALSE(m_Wnd->EffectMask->activeSelf());

    m_Wnd->SetData(m_Hero, true, true);
    m_Wnd->ClickStrengthenBtn();
    m_Wnd->SendSkillLevelUp();
    // The count proves that the second send went out; a panel still waiting would have left it at
    // 1.
    EXPECT_EQ(m_First->SentOf<C2M_HeroSkillLevelUp>().size(), 2u);
}

TEST_F(HeroStrengthenSkillWndTest, HidingOrClosingThePanelTakesItsBackKeyEntryAndLockWithIt) {
    m_Wnd->SetData(m_Hero, true, true);
    Learn(20, 3);
    m_Wnd->SkillLevelUpCallback(20);
    ASSERT_TRUE(m_Main->Escape->Locked());
    // Hiding the panel cuts the effect short. The lock, the animation and the pending state go
    // with it, and no summary follows: further down no alert is open.
    m_Wnd->sceneObject().setActive(false);
    m_Clock.frames(1);
    EXPECT_FALSE(m_Main->Escape->Locked());
    EXPECT_FALSE(m_Wnd->SkillUpAni);
    EXPECT_FALSE(m_Wnd->Sending());
    m_Wnd->sceneObject().setActive(true);
    EXPECT_FALSE(m_Wnd->EffectMask->activeSelf());

    // Back to level 2, since the confirm dialog does not open at the top level.
    Learn(20, 2);
    m_Wnd->SetData(m_Hero, true, true);
    const size_t depth = EscapeDepth();
    ASSERT_FALSE(AlertWnd::Instance);
    m_Wnd->ClickStrengthenBtn();
    ASSERT_EQ(EscapeDepth(), depth + 1);
    // Destroyed with the dialog open, the panel has to take the dialog's back-key entry along, or
    // the stack would keep an action for a panel that is gone.
    Engine::destroy(&m_Wnd->sceneObject());
    m_Clock.frames(1);
    EXPECT_EQ(EscapeDepth(), depth);
    EXPECT_FALSE(m_Main->Escape->Locked());
}

TEST_F(HeroStrengthenSkillWndTest, TheSkillPopupNamesKindAndTargetAndClosesWithTheBackKey) {
    auto row = m_Rows[1];
    // Set on the shared row after it was loaded; the popup reads it when it opens.
    row->TargetA = GameCore::BattleSystem::SkillTargetEnum::ENEMY_ONE;
    const size_t depth = EscapeDepth();
    SkillInfoWnd* popup = SkillInfoWnd::Open(GData::AlertCanvas.get(), row.get());
    ASSERT_TRUE(popup);
    EXPECT_EQ(LabelAt(*popup, "Panel/NowLevel"), "Lv1");
    EXPECT_EQ(LabelAt(*popup, "Panel/SkillCD"), "string#4 0");
    EXPECT_EQ(LabelAt(*popup, "Panel/SkillType"), "string#5325string#5335");
    EXPECT_EQ(LabelAt(*popup, "Panel/SkillTarget"), "string#5326string#7");
    EXPECT_EQ(EscapeDepth(), depth + 1);
    // The entry closes the popup. The object itself is looked for only after the next frame.
    m_Main->Escape->ActionStack.back()();
    m_Clock.frames(1);
    EXPECT_EQ(EscapeDepth(), depth);
    EXPECT_FALSE(GData::AlertCanvas->getComponentInChildren<SkillInfoWnd>());
}

}  // namespace
}  // namespace Velmo::Testing
