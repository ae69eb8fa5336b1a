// The favorability bonuses and the hero link overlay: what a hero's link record answers, the
// panel's rows and labels, the overlay's back-key entry, and the count-up of a gain with its
// level-ups, its end at the highest level and its skip.
#include "heroes/HeroLinkOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "gamecore/ExpSetting.h"
#include "heroes/SkillInfoWnd.h"
#include "tests/app/GameDataRows.h"
#include "tests/engine/LiveTree.h"
#include "tests/heroes/HeroPanelShell.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::FavorabilityBuffEffect;
using GameCore::HeroSystem::FavorabilityBuffSetting;
using GameCore::HeroSystem::HeroSetting;
using GameCore::HeroSystem::Protocols::Structure::HeroData;

constexpr uint32_t HeroId = 2001;
constexpr uint32_t SubGroup = 300;
constexpr uint32_t GrantedSkill = 5001;

// Fills the tables a hero link reads and counts what the overlay reports through its callbacks.
// The heroes it makes are not put in the hero store, so a test that needs the store's record calls
// UpdateHero itself.
class HeroLinkOverlayTest : public HeroPanelShellTest {
protected:
    HeroLinkOverlayTest() {
        auto& settings = GData::Settings();
        // The first hero reaches its bonuses through sub group 300. The other two must come out
        // with an empty bonus list for different reasons: one has sub group 0, the other has 301,
        // for which no bonus row is added.
        for (auto [id, sub] : {std::pair<uint32_t, uint32_t>{HeroId, SubGroup}, {HeroId + 1, 0}, {HeroId + 2, 301}}) {
            auto row = std::make_shared<HeroSetting>();
            row->Id = id;
            row->SubGroupID = sub;
            row->BaseGroupID = sub + 1000;
            AddRow(settings.Hero, row);
        }
        auto book = std::make_shared<GameCore::HeroSystem::HeroBookSetting>();
        book->Id = SubGroup + 1000;
        book->HeroName = std::string("Aria");
        AddRow(settings.HeroBook, book);
        // Level 2 needs 10, level 3 needs 5, level 4 does not exist.
        for (auto [level, need] : {std::pair<uint32_t, int32_t>{1, 0}, {2, 10}, {3, 5}, {4, 0}}) {
            auto row = std::make_shared<GameCore::ExpSetting>();
            row->Level = level;
            row->HeroFavorability = need;
            AddRow(settings.Exp, row);
        }
        settings.FavorabilityBuff = std::make_shared<Settings::SettingGroup<uint32_t, FavorabilityBuffSetting>>();
        std::vector<std::shared_ptr<FavorabilityBuffSetting>> rows;
        // The elements of a braced list in a range loop must share one tuple type, hence the cast:
        // GrantedSkill is unsigned, the other values are plain ints.
        for (auto [level, effect, value] : {std::tuple{1, FavorabilityBuffEffect::HP, 100},
                                            std::tuple{2, FavorabilityBuffEffect::SKILL_GET, int32_t(GrantedSkill)},
                                            std::tuple{3, FavorabilityBuffEffect::ATK, 7}}) {
            auto row = std::make_shared<FavorabilityBuffSetting>();
            row->HeroGroup = SubGroup;
            row->FavorabilityLevel = level;
            row->EffectInt = effect;
            row->ParameterInt = value;
            rows.push_back(row);
        }
        settings.FavorabilityBuff->AddRange(rows);
        auto skill = std::make_shared<GameCore::BattleSystem::SkillSetting>();
        skill->Id = GrantedSkill;
        skill->Name = std::string("bond");
        skill->Level = 1;
        AddRow(settings.Skill, skill);
    }

    static std::shared_ptr<HeroData> Hero(int32_t level, int32_t exp, uint32_t heroId = HeroId) {
        auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), heroId);
        hero->FavorabilityLevel = level;
        hero->FavorabilityExp = exp;
        return hero;
    }
    // The overlay for `hero`, started and hearing its callbacks.
    HeroLinkOverlay& Overlay(const std::shared_ptr<HeroData>& hero) {
        HeroLinkOverlay* overlay = HeroLinkOverlay::Create(GData::MainCanvas.get(), hero, {349.0f, -48.0f, 0.0f});
        EXPECT_TRUE(overlay);
        overlay->PlayHeartAni = [this] { ++m_Hearts; };
        overlay->UpdateFavorabilityLevel = [this](int32_t level) { m_Levels.push_back(level); };
        overlay->SkipLevelupAction = [this] { ++m_Skips; };
        m_Clock.frames(2);
        return *overlay;
    }
    // Reads the visible cells from first to last: a heart without a material marks an open bonus,
    // one with a material a locked one.
    static std::vector<bool> OpenMarks(const FavorabilityBuffWnd& panel) {
        std::vector<bool> out;
        for (const auto& v : panel.Scroller->visibleCells())
            out.push_back(!v.cell->getComponent<FavorabilityBuffEntry>()->Heart->material);
        return out;
    }

    int m_Hearts = 0;
    int m_Skips = 0;
    std::vector<int32_t> m_Levels;
};

TEST_F(HeroLinkOverlayTest, TheLinkRecordAnswersFromTheHerosLevelAndSubGroup) {
    const auto& settings = GData::Settings();
    struct Case {
        const char* name;
        std::shared_ptr<HeroData> hero;
        int32_t need;
        size_t rows;
    };
    // With 4 points at level 1, 10 - 4 = 6 are missing; with 12 the difference would be -2 and the
    // answer is held at 0. At level 3 the next row's need is 0, which leaves nothing to gain. The
    // heroes without bonuses still need the full 10, since the need comes from the level and not
    // from the sub group.
    const Case cases[] = {
        {"on the way to level 2", Hero(1, 4), 6, 3},
        {"past what the level needs", Hero(1, 12), 0, 3},
        {"the highest level", Hero(3, 2), 0, 3},
        {"sub group 0", Hero(1, 0, HeroId + 1), 10, 0},
        {"a sub group without bonuses", Hero(1, 0, HeroId + 2), 10, 0},
        {"no hero", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroLinkInfo info(&settings, c.hero);
        EXPECT_EQ(info.IsFavorability(), c.hero != nullptr);
        EXPECT_EQ(info.LevelUpNeedExp(settings), c.need);
        EXPECT_EQ(info.GetFavorabilityBuffSettings(&settings).size(), c.rows);
    }
    HeroLinkInfo info(&settings, Hero(2, 0));
    EXPECT_EQ(info.Level, 2);
    EXPECT_EQ(info.GetHeroName(settings), "Aria");
    EXPECT_TRUE(info.FavorabilityBuffIsOpen(2));
    EXPECT_FALSE(info.FavorabilityBuffIsOpen(3));
    EXPECT_EQ(info.GetFavorabilityBuffSettings(&settings)[1]->FavorabilityLevel, 2);
    // Built from a hero book id instead of a hero: the name is still found, but there is no
    // favorability, so even the level 1 bonus counts as closed.
    HeroLinkInfo bare(1300, 4);
    EXPECT_FALSE(bare.IsFavorability());
    EXPECT_EQ(bare.GetHeroName(settings), "Aria");
    EXPECT_FALSE(bare.FavorabilityBuffIsOpen(1));
    EXPECT_EQ(HeroLinkInfo(nullptr, Hero(2, 0)).Level, 0);
}

TEST_F(HeroLinkOverlayTest, TheOverlayShowsThePanelAndHoldsOneBackKeyEntryWhileShown) {
    // Later depths are compared with this one, since the shell may hold back-key entries of its
    // own.
    const size_t depth = EscapeDepth();
    // Level 3 needs 5 points and the hero has 3, so the level and the missing points both read 2.
    HeroLinkOverlay& overlay = Overlay(Hero(2, 3));
    ASSERT_TRUE(overlay.BuffWnd);
    FavorabilityBuffWnd& panel = *overlay.BuffWnd;
    EXPECT_EQ(panel.transform().localPosition().x, 349.0f);
    EXPECT_EQ(panel.Level->text(), "2");
    EXPECT_EQ(panel.NeedExp->text(), "2");
    EXPECT_EQ(OpenMarks(panel), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(panel.Scroller->visibleCells()[2].cell->getComponent<FavorabilityBuffEntry>()->Level->color,
              panel.Scroller->visibleCells()[2].cell->getComponent<FavorabilityBuffEntry>()->LevelLockColor);
    EXPECT_EQ(EscapeDepth(), depth + 1);

    // Runs the top entry as the back key would. The overlay is hidden and not destroyed, so the
    // same overlay and panel can be opened again below.
    m_Main->Escape->ActionStack.back()();
    EXPECT_FALSE(overlay.sceneObject().activeSelf());
    EXPECT_EQ(m_Skips, 1);
    EXPECT_EQ(EscapeDepth(), depth);
    overlay.Open(Hero(3, 0));
    EXPECT_TRUE(overlay.sceneObject().activeSelf());
    EXPECT_EQ(overlay.BuffWnd.get(), &panel);
    EXPECT_EQ(panel.NeedExp->text(), "0");
    EXPECT_EQ(OpenMarks(panel), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(EscapeDepth(), depth + 1);
    overlay.Open(nullptr);
    EXPECT_FALSE(overlay.sceneObject().activeSelf());
    EXPECT_EQ(EscapeDepth(), depth);
}

TEST_F(HeroLinkOverlayTest, ASkillBonusOpensOnePopupAtATime) {
    HeroLinkOverlay& overlay = Overlay(Hero(1, 0));
    // The second cell is the SKILL_GET bonus; its second click must not stack another popup on the
    // first. The first cell is the HP bonus, which has no skill to show and adds none.
    auto* entry = overlay.BuffWnd->Scroller->visibleCells()[1].cell->getComponent<FavorabilityBuffEntry>();
    entry->Click();
    entry->Click();
    overlay.BuffWnd->Scroller->visibleCells()[0].cell->getComponent<FavorabilityBuffEntry>()->Click();
    m_Clock.frames(1);
    const std::vector<SkillInfoWnd*> popups = overlay.sceneObject().getComponentsInChildren<SkillInfoWnd>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->SkillXml->Id, GrantedSkill);
}

TEST_F(HeroLinkOverlayTest, TheCountUpRaisesEachLevelStopsAtTheTopAndEndsOnTheStoresRecord) {
    struct Case {
        const char* name;
        int32_t level, exp, gain;
        std::vector<int32_t> levels;
        int32_t endLevel, endExp;  // where the count-up stops before the store's record shows
    };
    // In "two levels" 2 of the 7 points complete the 10 for level 2 and the other 5 are just what
    // level 3 needs, so the count ends at level 3 with 0. With 20 points the same 7 are used and
    // the remaining 13 are lost.
    const Case cases[] = {
        {"within a level", 1, 2, 3, {}, 1, 5},
        {"two levels", 1, 8, 7, {2, 3}, 3, 0},
        {"more than the top takes", 1, 8, 20, {2, 3}, 3, 0},
        {"nothing gained", 2, 1, 0, {}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Hearts = m_Skips = 0;
        m_Levels.clear();
        auto before = Hero(c.level, c.exp);
        // The copy keeps the unique id, so the store takes it for the same hero. Level 3 with 4
        // points is where none of the count-ups stops, which makes the final switch to the store's
        // record visible: the first case counts within level 1 and still ends by showing 3.
        auto after = std::make_shared<HeroData>(*before);
        after->FavorabilityLevel = 3;
        after->FavorabilityExp = 4;
        GData::Get<HeroManager>().UpdateHero(after);
        HeroLinkOverlay& overlay = Overlay(before);
        overlay.PlayFavorabilityAni(before, c.gain);
        m_Clock.frames(1);
        FavorabilityBuffWnd& panel = *overlay.BuffWnd;
        if (c.gain > 0) {
            EXPECT_TRUE(panel.CheckIsLevelup());
            EXPECT_TRUE(m_Main->Escape->Locked());
        }
        // Long enough for the count-ups here to finish by themselves. The skip callback comes once
        // even then, and also when nothing was gained, so it signals the end rather than a press.
        m_Clock.advance(15.0f);
        EXPECT_FALSE(panel.CheckIsLevelup());
        EXPECT_FALSE(m_Main->Escape->Locked());
        EXPECT_FALSE(panel.LevelupBackground->activeSelf());
        EXPECT_EQ(m_Levels, c.levels);
        EXPECT_EQ(m_Hearts, static_cast<int>(c.levels.size()));
        EXPECT_EQ(m_Skips, 1);
        EXPECT_EQ(before->FavorabilityLevel, c.level);
        EXPECT_EQ(panel.NowHero, after);
        EXPECT_EQ(panel.Level->text(), "3");
        // Removes this overlay before the next case makes its own, so the two do not meet on one
        // canvas.
        Engine::destroy(&overlay.sceneObject());
        m_Clock.frames(1);
    }
}

TEST_F(HeroLinkOverlayTest, ASkipOrAHiddenOverlayEndsTheCountUpAndFreesTheBackKey) {
    auto before = Hero(1, 0);
    auto after = std::make_shared<HeroData>(*before);
    after->FavorabilityLevel = 2;
    GData::Get<HeroManager>().UpdateHero(after);
    HeroLinkOverlay& overlay = Overlay(before);
    overlay.PlayFavorabilityAni(before, 10);
    m_Clock.frames(2);
    FavorabilityBuffWnd& panel = *overlay.BuffWnd;
    ASSERT_TRUE(panel.CheckIsLevelup());
    EXPECT_NE(panel.NeedExp->text(), "10");
    // Starts a second count-up over the running one; a single skip must end both and report once.
    // 50 points would have reached level 3, so the 2 shown comes from the store's record, and the
    // level passed over is not announced.
    panel.StartLevelUpAni(before, 50);
    panel.SkipLevelup();
    EXPECT_FALSE(m_Main->Escape->Locked());
    EXPECT_EQ(panel.Level->text(), "2");
    EXPECT_EQ(m_Skips, 1);
    EXPECT_TRUE(m_Levels.empty());

    overlay.PlayFavorabilityAni(before, 10);
    m_Clock.frames(1);
    ASSERT_TRUE(m_Main->Escape->Locked());
    // Hidden from outside, with no skip called here. The lock has to go all the same, or the back
    // key would stay blocked with nothing on screen to end it.
    overlay.sceneObject().setActive(false);
    EXPECT_FALSE(m_Main->Escape->Locked());
    EXPECT_FALSE(panel.CheckIsLevelup());
}

}  // namespace
}  // namespace Velmo::Testing
