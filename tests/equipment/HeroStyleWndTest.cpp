// The hero style tab and its pickers: picks told apart by unique id while the store replaces its
// records, the crystal request naming all four positions, every road out of a request letting the
// tab send again, and the back-key entries the tab pushed going with it.
#include "equipment/style/HeroStyleWnd.h"

#include <gtest/gtest.h>

#include "equipment/style/CrystalInfoWnd.h"
#include "equipment/HeroParts.h"
#include "equipment/style/EquipGetSkillWnd.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "app/Preferences/PlayerPrefsManager.h"
#include "engine/Rendering/ParticleSystem.h"
#include "engine/UI/Pointer.h"
#include "tests/equipment/StyleFixture.h"
#include "ui/Escape/EscapeEntry.h"

namespace Velmo::Testing {
namespace {

using HeroStyleWndTest = StyleFixture;

// Fills, empties and refills slots through the picker, then reads the request it sends. The tab is
// opened with false, where the four crystal slots are positions 6 to 9, so Crystals[2] is position
// 8.
TEST_F(HeroStyleWndTest, CrystalPicksGoByUniqueIdAndTheRequestNamesAllFourPositions) {
    const auto first = Own(70);
    const auto second = Own(71);
    HeroStyleWnd& w = Open(false);
    w.ClickCrystal(*w.Crystals[2]);  // position 8
    ASSERT_TRUE(w.m_HeroChangeCrystal);
    HeroChangeCrystal& picker = *w.m_HeroChangeCrystal;
    EXPECT_EQ(picker.NowTarget, 8);
    ASSERT_EQ(picker.AllCrystals.size(), 2u);

    // The first goes into slot 8 (shown as 3), and the lowest empty slot is next.
    picker.ClickCrystalObj(*picker.CellAt(0));
    // The mark is the slot's number within the style, position minus 5, so position 8 reads 3 and
    // position 6 reads 1.
    EXPECT_EQ(picker.CellAt(0)->SelectNumber->text(), "3");
    // Slots 6, 7 and 9 are empty, and the target jumps back to the lowest of them instead of
    // moving on from 8 to 9.
    EXPECT_EQ(picker.NowTarget, 6);
    EXPECT_EQ(LabelAt(w, "Summary/EquipAddATK"), "10");

    // The store replaces both records and the list shows the copies: the mark and a tap still
    // find the crystal in its slot.
    picker.AllCrystals = {Replace(first), Replace(second)};
    picker.Reload();
    EXPECT_EQ(picker.CellAt(0)->SelectNumber->text(), "3");
    // A tap on a crystal that already has a slot takes it out. The slot it leaves, 8, becomes the
    // target again, ahead of the lower empty slot 6.
    picker.ClickCrystalObj(*picker.CellAt(0));
    EXPECT_EQ(picker.NowTarget, 8);
    EXPECT_EQ(picker.CellAt(0)->SelectNumber->text(), "");
    // The second crystal goes into the waiting slot 8 and the target falls to 6. The first then
    // goes into 6, which leaves 7 as the lowest empty slot.
    picker.ClickCrystalObj(*picker.CellAt(1));
    picker.ClickCrystalObj(*picker.CellAt(0));
    EXPECT_EQ(picker.NowTarget, 7);
    EXPECT_EQ(picker.CellAt(0)->SelectNumber->text(), "1");
    EXPECT_EQ(picker.CellAt(1)->SelectNumber->text(), "3");
    // Crystal 70 adds 10, as the single pick showed above, and 71 adds the other 11.
    EXPECT_EQ(LabelAt(w, "Summary/EquipAddATK"), "21");

    picker.ClickOKBtn();
    const auto sent = m_Client->SentOf<Protocols::C2M_UpdateCrystal>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->HeroUniqueId, m_Hero->UniqueId);
    ASSERT_EQ(sent[0]->Crystals.size(), 4u);
    // The request lists the positions in ascending order, and an empty slot is sent as a default
    // Guid instead of being left out.
    const std::pair<int32_t, Guid> want[] = {{6, first->UniqueId}, {7, Guid()}, {8, second->UniqueId}, {9, Guid()}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sent[0]->Crystals[i]->Position, want[i].first) << i;
        EXPECT_EQ(sent[0]->Crystals[i]->Crystal, want[i].second) << i;
    }
}

// Runs each way a request can end and checks the same three things: it was pending with the mask
// up, both are cleared afterwards, and the next round can send. The pending state and the mask are
// checked separately because either one left behind would hold the tab up.
TEST_F(HeroStyleWndTest, EveryRoadOutOfARequestLetsTheTabSendAgain) {
    const auto crystal = Own(70);
    Own(60);
    HeroStyleWnd& w = Open();
    // One way for a request to end: the name goes into the failure trace, and end makes it happen.
    struct Road {
        const char* name;
        std::function<void()> end;
    };
    // The hero handler raises the picker's error event for a failed reply of any result.
    const Road crystalRoads[] = {
        {"time-out", [this] { m_Clock.advance(11.0f); }},
        {"failed reply",
         [] {
             Arrive<GameCore::HeroSystem::Protocols::M2C_UpdateCrystal>();
             Replies<GameCore::HeroSystem::Protocols::M2C_UpdateCrystal>::Refused.Raise();
         }},
    };
    w.ClickCrystal(*w.Crystals[0]);
    HeroChangeCrystal& picker = *w.m_HeroChangeCrystal;
    picker.ClickCrystalObj(*picker.CellAt(0));
    for (const Road& road : crystalRoads) {
        SCOPED_TRACE(road.name);
        // A road may leave an alert behind, so it is removed before the next round starts.
        AlertWnd::Delete();
        picker.ClickOKBtn();
        // Two frames are enough for the request to be pending with its mask up; the ten after the
        // road's end give the mask time to go.
        m_Clock.frames(2);
        EXPECT_TRUE(picker.Change.Pending());
        EXPECT_TRUE(MaskUp());
        road.end();
        m_Clock.frames(10);
        EXPECT_FALSE(picker.Change.Pending());
        EXPECT_FALSE(MaskUp());
    }
    // One request for each road. A first road that left the picker pending would have kept the
    // second ClickOKBtn from sending, and the count would be 1.
    EXPECT_EQ(m_Client->SentOf<Protocols::C2M_UpdateCrystal>().size(), 2u);
    w.CancelSelectCrystal();
    m_Clock.advance(0.3f);

    // Auto-equip: every reply frees it; the time-out frees it too.
    const Road autoRoads[] = {{"time-out", [this] { m_Clock.advance(11.0f); }},
                              {"any reply", [] { Arrive<Protocols::M2C_HeroAutoEquip>(); }}};
    for (const Road& road : autoRoads) {
        SCOPED_TRACE(road.name);
        AlertWnd::Delete();
        // StartAuto is called without opening the panel first, so it runs on AutoInfo as the tab
        // set it up, with no rank chosen.
        w.StartAuto();
        m_Clock.frames(2);
        EXPECT_TRUE(w.AutoEquip.Pending());
        road.end();
        m_Clock.frames(10);
        EXPECT_FALSE(w.AutoEquip.Pending());
        EXPECT_FALSE(MaskUp());
    }
    const auto sent = m_Client->SentOf<Protocols::C2M_HeroAutoEquip>();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[0]->EquipBadges.size(), 1u);
    EXPECT_EQ(sent[0]->EquipBadges[0]->Position, 0);
    // Only one crystal is owned, so the list has a single entry for the four slots. It names the
    // crystal by unique id, while the badge above is checked by its position, 0.
    ASSERT_EQ(sent[0]->EquipCrystals.size(), 1u);
    EXPECT_EQ(sent[0]->EquipCrystals[0]->Crystal, crystal->UniqueId);

    // Ranks 3 and 1 chosen (kept in toggle order): nothing of those ranks, so an alert and no request.
    w.ClickAutoBtn();
    // Ranks 2 and 4 are each tapped twice, on and off again, so only 3 is left in the list.
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/RankSelectBtns/3"));
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/RankSelectBtns/2"));
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/RankSelectBtns/2"));
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/RankSelectBtns/4"));
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/RankSelectBtns/4"));
    EXPECT_EQ(w.AutoInfo.RankSelect, (std::vector<int32_t>{3}));
    w.StartAuto();
    // The refusal leaves the panel open, so the player can change the ranks and try again, as the
    // next taps do.
    EXPECT_TRUE(AlertWnd::Instance);
    EXPECT_TRUE(w.SelectInfoWnd->activeSelf());
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/RankSelectBtns/1"));
    EXPECT_EQ(w.AutoInfo.RankSelect, (std::vector<int32_t>{1, 3}));
    // An empty rank list sets no limit. The badge and the crystal count again, and the StartAuto
    // below sends the third request after the two from the roads.
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/AllBtn"));
    EXPECT_TRUE(w.AutoInfo.RankSelect.empty());
    w.StartAuto();
    EXPECT_EQ(m_Client->SentOf<Protocols::C2M_HeroAutoEquip>().size(), 3u);
    // No reply arrives for this request, so it is finished by hand before the remove-all check.
    w.AutoEquip.Finish();
    AlertWnd::Delete();

    // Nothing on the style: remove-all sends nothing.
    w.ClickAllUnload();
    EXPECT_TRUE(m_Client->SentOf<Protocols::C2M_HeroUnloadAllEquip>().empty());
    EXPECT_FALSE(w.AllUnload.Pending());
}

// Follows the number of back-key entries through the badge picker, the crystal picker, the
// auto-equip panel and a foreign entry. Each window adds one on opening and must take back exactly
// its own, whatever lies above it on the stack.
TEST_F(HeroStyleWndTest, BadgePickerChoosesBySameIdAndItsBackKeyEntriesGoWithTheTab) {
    const auto badge = Own(60, m_Hero->UniqueId, 0);
    HeroStyleWnd& w = Open();
    EXPECT_EQ(LabelAt(w, "Summary/EquipAddHP"), "100");
    // Taken after Open, so later depths count only what is pushed on top of the open tab.
    const size_t base = Depth();
    Engine::Pointer::tap(ObjectAt(w, "BadgeParent/MainBadge"));
    m_Clock.advance(0.3f);
    ASSERT_TRUE(w.m_HeroChangeBadge);
    EXPECT_EQ(Depth(), base + 1);
    HeroChangeBadge& picker = *w.m_HeroChangeBadge;
    ASSERT_EQ(picker.m_BadgeList.size(), 1u);
    ASSERT_TRUE(picker.CellAt(0));
    EXPECT_TRUE(picker.CellAt(0)->SelectPic->activeSelf());

    // The store's copy of the worn badge is still the chosen one: a tap clears the choice.
    Replace(badge);
    // Replace has put a new record in the store, so the picker is handed that one, as it would be
    // after an update push. SelectBadge must match it by unique id, not by pointer.
    picker.ChangeStyle(true, GData::Get<ItemManager>().GetItem(badge->UniqueId));
    picker.ClickBadgeObj(*picker.CellAt(0));
    EXPECT_FALSE(picker.SelectBadge);
    // The worn badge gave all of the 100 above, so clearing the choice previews 0 before anything
    // is sent.
    EXPECT_EQ(LabelAt(w, "Summary/EquipAddHP"), "0");
    // With no badge chosen, the confirm button sends an unload for the badge position instead of a
    // change.
    picker.ClickChangeBadgeBtn();
    const auto unload = m_Client->SentOf<Protocols::C2M_UnloadBadge>();
    ASSERT_EQ(unload.size(), 1u);
    EXPECT_EQ(unload[0]->Position, 0);

    // The back key closes the picker and takes its entry; a tab destroyed with a picker open
    // takes its entries too.
    m_Scene.input().releaseBackKey();
    m_Clock.advance(0.3f);
    EXPECT_FALSE(w.m_HeroChangeBadge);
    EXPECT_EQ(Depth(), base);
    w.ClickCrystal(*w.Crystals[0]);
    m_Clock.advance(0.3f);
    // An entry another window pushes meanwhile stays when the tab's own go.
    int other = 0;
    EscapeEntry otherEntry;
    // The callback has to remove its own entry, because the depth counts after the back key rely
    // on it being gone. It holds other and otherEntry by reference, so both must outlive the
    // entry.
    otherEntry.Push([&other, &otherEntry] {
        ++other;
        otherEntry.Remove();
    });
    w.ClickAutoBtn();
    // The crystal picker, the foreign entry and the auto-equip panel, in that order from the
    // bottom.
    EXPECT_EQ(Depth(), base + 3);
    w.CloseAutoSelect();
    EXPECT_EQ(Depth(), base + 2);
    // The panel is closed, so the foreign entry is on top and takes the key. The crystal picker
    // below it must not react and stays open.
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_EQ(other, 1);
    EXPECT_TRUE(w.m_HeroChangeCrystal);
    w.ClickAutoBtn();
    EXPECT_EQ(Depth(), base + 2);
    EXPECT_EQ(w.AutoInfo.SetType, 2);
    // The picker and the panel are both open here, two entries above base. Destroying the tab has
    // to remove both without either close method being called.
    Engine::destroy(&w.sceneObject());
    m_Clock.frames(1);
    EXPECT_EQ(Depth(), base);
}

// Checks the line count, the height and the back-key entry for several id lists, then that a close
// before the opening animation has ended is ignored. The ids 901 and 903 get rows here, with
// cooldowns of 2 rounds and 0.
TEST_F(HeroStyleWndTest, TheGotSkillPopupSizesByItsLinesAndClosesOnlyOnceOpened) {
    for (uint32_t id : {901u, 903u}) {
        auto skill = std::make_shared<GameCore::BattleSystem::SkillSetting>();
        skill->Id = id;
        skill->Name = "S" + std::to_string(id);
        skill->CooldownRound = id == 901 ? 2 : 0;
        AddRow(GData::Settings().Skill, skill);
    }
    struct Case {
        std::array<uint32_t, 4> ids;
        size_t lines;
        float height;
    };
    // Zero ids make no line, so {901, 0, 903, 0} gives two. Its first line has no separator
    // although a second follows, because the id right after 901 is 0; {901, 903, 0, 0} does show
    // one. The height is 255 for one line or none and 422 for two.
    const Case cases[] = {{{901, 0, 903, 0}, 2, 422.0f},
                          {{901, 0, 0, 0}, 1, 255.0f},
                          {{0, 0, 0, 0}, 0, 255.0f},
                          {{901, 903, 0, 0}, 2, 422.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Engine::SceneObject& root = m_Scene.createObject("EquipGetSkillWnd", m_Canvas);
        BuildEquipGetSkillWnd(root);
        root.setActive(true);
        auto* popup = root.getComponent<EquipGetSkillWnd>();
        int closed = 0;
        popup->CloseAction = [&closed] { ++closed; };
        // Read before SetData, which pushes the popup's back-key entry.
        const size_t base = Depth();
        popup->SetData(c.ids);
        ASSERT_EQ(popup->Lines.size(), c.lines);
        EXPECT_EQ(popup->Background->transform().size().x, 706.0f);
        EXPECT_EQ(popup->Background->transform().size().y, c.height);
        // A separator only before a next skill id that is not 0.
        for (size_t i = 0; i < c.lines; ++i)
            EXPECT_EQ(popup->Lines[i]->Line->activeSelf(), c.ids[1] != 0 && i == 0) << i;
        EXPECT_EQ(Depth(), base + 1);

        m_Clock.advance(0.5f);
        popup->CloseWnd();
        EXPECT_EQ(closed, 0);
        EXPECT_FALSE(popup->CloseWord->activeSelf());
        m_Clock.advance(0.1f);
        EXPECT_TRUE(popup->CloseWord->activeSelf());
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
        // Exactly one call: the early CloseWnd was dropped, not kept for later.
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Depth(), base);
    }
    Engine::SceneObject& root = m_Scene.createObject("EquipGetSkillWnd", m_Canvas);
    BuildEquipGetSkillWnd(root);
    root.setActive(true);
    auto* popup = root.getComponent<EquipGetSkillWnd>();
    // The row for 901 was given no comment, so the text starts with the line break, and the final
    // 2 is its CooldownRound.
    popup->SetData({901, 0, 0, 0});
    // The comment, a line break, then text 5327 (no row here) directly followed by the rounds.
    EXPECT_EQ(popup->Lines[0]->SkillComment->text(), "\nstring#53272");
}

// Fills positions 0 to 4, so style A has no room left while style B's slots are empty. A hint then
// depends on whether the store holds a free item that fits an empty slot.
TEST_F(HeroStyleWndTest, HintsMarkTheStyleThatCouldTakeMoreAndLongPressesOpenThePopups) {
    Own(60, m_Hero->UniqueId, 0);
    for (int32_t p = 1; p <= 4; ++p) Own(70, m_Hero->UniqueId, p);
    Own(60, Guid::NewGuid(), 0);  // on another hero: no hint
    HeroStyleWnd& w = Open();
    EXPECT_FALSE(w.StyleA_Prompt->activeSelf());
    EXPECT_FALSE(w.StyleB_Prompt->activeSelf());
    // A free crystal: style A is full and stays unmarked, style B has empty crystal slots and gets
    // the mark.
    Own(71);
    // The mark is worked out again only when UpdatePrompt runs, so the test calls it after each
    // change.
    w.UpdatePrompt();
    EXPECT_FALSE(w.StyleA_Prompt->activeSelf());
    EXPECT_TRUE(w.StyleB_Prompt->activeSelf());
    PlayerPrefsManager::SetOpenPrompt(false);
    w.UpdatePrompt();
    EXPECT_FALSE(w.StyleB_Prompt->activeSelf());

    // A held crystal slot opens the crystal popup on the alert canvas; the back key closes it.
    const size_t base = Depth();
    // 0.6 s of holding counts as a long press. The release after it must not count as a tap as
    // well, or the crystal picker would open; the last check covers that.
    Engine::Pointer::down(ObjectAt(w, "CrystalParent/0"));
    m_Clock.advance(0.6f);
    Engine::Pointer::up(ObjectAt(w, "CrystalParent/0"));
    auto* popup = m_Host.Canvas->getComponentInChildren<CrystalInfoWnd>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->m_Crystal->ItemId, 70u);
    EXPECT_EQ(Depth(), base + 1);
    m_Scene.input().releaseBackKey();
    m_Clock.frames(2);
    EXPECT_EQ(Depth(), base);
    EXPECT_FALSE(w.m_HeroChangeCrystal);
}

// Follows one open and one close of each picker: where the base panel stands, whether the back key
// is locked, who holds the back button and how many back-key entries there are.
TEST_F(HeroStyleWndTest, PickersSlideTheBasePanelWithTheBackKeyLockedWhileItMoves) {
    Own(60);
    Own(70);
    HeroStyleWnd& w = Open();
    // The base panel rests at 217 and stands at -253 while a picker is open, a slide of 470 to the
    // left.
    const auto x = [&w] { return w.InterfaceTweenP->transform().localPosition().x; };
    EXPECT_EQ(x(), 217.0f);
    // The two pickers have different methods but must behave alike, so each case wraps them and
    // the loop runs the same checks on both.
    struct Case {
        const char* name;
        std::function<void()> open, close;
        std::function<bool()> isOpen;
    };
    const Case cases[] = {
        {"badge", [&w] { w.ClickBadgeObj(*w.NowBadge); }, [&w] { w.CancelSelectBadge(); },
         [&w] { return static_cast<bool>(w.m_HeroChangeBadge); }},
        {"crystal", [&w] { w.ClickCrystal(*w.Crystals[1]); }, [&w] { w.CancelSelectCrystal(); },
         [&w] { return static_cast<bool>(w.m_HeroChangeCrystal); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t base = Depth();
        c.open();
        // The lock is set in the opening call itself, before any frame runs, so there is no moment
        // at which the back key could reach a half-open picker.
        EXPECT_TRUE(m_Host.Stack->Locked());
        EXPECT_EQ(w.BackBtn->parent(), w.SubWndParent.get());
        EXPECT_TRUE(w.BackBtn->activeSelf());
        // After one frame the panel is strictly between its two ends, which shows that it slides
        // and does not jump.
        m_Clock.frames(1);
        EXPECT_GT(x(), -253.0f);
        EXPECT_LT(x(), 217.0f);
        // The back key does nothing while the panel moves.
        m_Scene.input().releaseBackKey();
        m_Clock.frames(1);
        EXPECT_TRUE(c.isOpen());
        m_Clock.advance(0.2f);
        EXPECT_EQ(x(), -253.0f);
        EXPECT_FALSE(m_Host.Stack->Locked());
        EXPECT_EQ(Depth(), base + 1);

        c.close();
        c.close();  // a second close while the first slides is ignored
        EXPECT_TRUE(m_Host.Stack->Locked());
        m_Clock.frames(1);
        // The picker lives until the slide back has ended; only then do the panel, the lock, the
        // entry and the back button return to where they began.
        EXPECT_TRUE(c.isOpen());
        // Longer than the 0.2 s used for opening, because the crystal picker also waits before its
        // panel starts to move.
        m_Clock.advance(0.5f);
        EXPECT_FALSE(c.isOpen());
        EXPECT_EQ(x(), 217.0f);
        EXPECT_FALSE(m_Host.Stack->Locked());
        EXPECT_EQ(Depth(), base);
        EXPECT_EQ(w.BackBtn->parent(), w.BackBtnParnet.get());
        EXPECT_FALSE(w.BackBtn->activeSelf());
    }

    // The crystal picker waits before its panel moves back.
    w.ClickCrystal(*w.Crystals[0]);
    m_Clock.advance(0.3f);
    w.CancelSelectCrystal();
    m_Clock.frames(2);
    EXPECT_EQ(x(), -253.0f);
    m_Clock.advance(0.5f);

    // A tab hidden in the middle of a slide leaves the back key free.
    w.ClickBadgeObj(*w.NowBadge);
    m_Clock.advance(0.3f);
    w.CancelSelectBadge();
    m_Clock.frames(1);
    // The lock must really be on here, or the check after hiding the tab would pass without
    // proving anything.
    ASSERT_TRUE(m_Host.Stack->Locked());
    w.sceneObject().setActive(false);
    EXPECT_FALSE(m_Host.Stack->Locked());
}

// Counts the guide's steps through a whole badge and crystal change. Opening a picker, choosing in
// it, closing the crystal picker and switching style each add one; sending a request and closing
// the badge picker add none. That makes 1, 2, then 3, 4, 5 and 6.
TEST_F(HeroStyleWndTest, UnderTheTutorialTheBackKeyStaysFreeAndEachSlideStepsTheGuide) {
    Own(60);
    Own(70);
    HeroStyleWnd& w = Open();
    auto& guide = m_Scene.createObject("Guide").addComponent<CountingGuide>();
    // The tab finds the guide through this static pointer, so setting it is what puts the tab
    // under the tutorial.
    GuideWnd::Instance = &guide;

    w.GuideEquipBadge();
    // In the other slide test the same opening locks the stack at once; with a guide present it
    // must not.
    EXPECT_FALSE(m_Host.Stack->Locked());
    m_Clock.advance(0.3f);
    EXPECT_EQ(guide.Steps, 1);
    w.GuideSelectBadge();
    EXPECT_EQ(guide.Steps, 2);
    ASSERT_TRUE(w.m_HeroChangeBadge);
    ASSERT_TRUE(w.m_HeroChangeBadge->SelectBadge);
    EXPECT_EQ(w.m_HeroChangeBadge->SelectBadge->ItemId, 60u);
    w.GuideClickChangeBadgeBtn();
    EXPECT_EQ(m_Client->SentOf<Protocols::C2M_HeroChangeBadge>().size(), 1u);
    // No reply comes in this test, so the request is finished by hand before the picker is closed.
    // The crystal request below is treated the same way.
    w.m_HeroChangeBadge->Change.Finish();
    w.CancelSelectBadge();
    m_Clock.advance(0.3f);
    EXPECT_FALSE(m_Host.Stack->Locked());
    EXPECT_EQ(guide.Steps, 2);  // the badge picker's close is no step

    w.GuideClickCrystal();
    m_Clock.advance(0.3f);
    EXPECT_EQ(guide.Steps, 3);
    w.GuideSelectCrystal();
    EXPECT_EQ(guide.Steps, 4);
    w.GuideClickCrystalBtn();
    EXPECT_EQ(m_Client->SentOf<Protocols::C2M_UpdateCrystal>().size(), 1u);
    w.m_HeroChangeCrystal->Change.Finish();
    w.CancelSelectCrystal();
    m_Clock.advance(0.5f);
    EXPECT_FALSE(m_Host.Stack->Locked());
    EXPECT_EQ(guide.Steps, 5);
    w.ClickStyle(false);
    EXPECT_EQ(guide.Steps, 6);
}

// Steps through what follows a badge reply: the picker slides out, then the particle and the sound
// start together, the got-skill popup comes about a second later, and the particle goes last.
TEST_F(HeroStyleWndTest, ABadgeChangePlaysItsParticleAndSoundAfterThePickerHasGone) {
    const auto badge = Own(60);
    HeroStyleWnd& w = Open();
    w.ClickBadgeObj(*w.NowBadge);
    m_Clock.advance(0.3f);
    badge->EquipHero = m_Hero->UniqueId;  // the reply's update, as the hero handler stores it
    const auto particle = [&w] { return w.sceneObject().find("ChangeBadgeParticle"); };

    w.ChangeBadgeCallBack();
    m_Clock.frames(1);
    // One frame after the reply the slide has only begun, so the picker is still there and neither
    // particle nor sound may have started.
    EXPECT_TRUE(w.m_HeroChangeBadge);
    EXPECT_FALSE(particle());
    EXPECT_TRUE(m_Host.Sounds.empty());
    m_Clock.advance(0.2f);
    EXPECT_FALSE(w.m_HeroChangeBadge);
    ASSERT_TRUE(particle());
    EXPECT_TRUE(particle()->getComponent<Engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(m_Host.Sounds, (std::vector<std::string>{"EquipBadge"}));
    EXPECT_FALSE(w.m_EquipGetSkillWnd);
    // The popup and the particle overlap: the popup is up 1.2 s after the reply with the particle
    // still there, and by 1.8 s the particle is gone.
    m_Clock.advance(1.0f);
    ASSERT_TRUE(w.m_EquipGetSkillWnd);
    EXPECT_TRUE(particle());
    m_Clock.advance(0.6f);
    EXPECT_FALSE(particle());
    EXPECT_EQ(m_Host.Sounds.size(), 1u);
}

// A second badge change while the first one's particle plays ends the first: the particle shown
// is the second's, kept for the second's whole animation, and the tutorial steps once.
TEST_F(HeroStyleWndTest, ASecondBadgeChangeEndsTheFirstsAnimation) {
    const auto badge = Own(60);
    HeroStyleWnd& w = Open();
    auto& guide = m_Scene.createObject("Guide").addComponent<CountingGuide>();
    GuideWnd::Instance = &guide;
    w.ClickBadgeObj(*w.NowBadge);
    m_Clock.advance(0.3f);
    // Read after the picker has opened, since that slide is itself a step under the tutorial.
    const int before = guide.Steps;
    badge->EquipHero = m_Hero->UniqueId;
    // Counts by object name, so any other particle system below the tab is left out. A plain find
    // would not tell one particle from two.
    const auto particles = [&w] {
        size_t count = 0;
        for (const Engine::ParticleSystem* p : w.sceneObject().getComponentsInChildren<Engine::ParticleSystem>())
            if (p->sceneObject().name() == "ChangeBadgeParticle") ++count;
        return count;
    };

    w.ChangeBadgeCallBack();
    m_Clock.advance(0.5f);
    ASSERT_EQ(particles(), 1u);
    w.ChangeBadgeCallBack();
    m_Clock.advance(0.2f);
    EXPECT_EQ(particles(), 1u) << "the second's particle replaces the first's";
    // It is now 1.8 s after the first reply, when the first animation would have ended, but only
    // 1.3 s after the second. Half a second later the second has had its 1.8 s too.
    m_Clock.advance(1.1f);
    EXPECT_EQ(particles(), 1u) << "the first's end leaves the second's particle playing";
    m_Clock.advance(0.5f);
    EXPECT_EQ(particles(), 0u);
    // Two replies, one step: the animation that was cut short must not step the guide as well.
    EXPECT_EQ(guide.Steps, before + 1);
}

// A second badge change while the first change's popup is up: one popup stays, shown, with one
// back-key entry, whether the first was still opening, fully open, or closed by the player while
// the second waited.
TEST_F(HeroStyleWndTest, ASecondBadgeChangeLeavesOneGotSkillPopupThatShows) {
    const auto badge = Own(60);
    struct Case {
        const char* what;
        float gap;            // between the two replies
        bool closeMeanwhile;  // the player closes the first popup before the second comes
    };
    const Case cases[] = {
        {"first still opening", 0.1f, false},
        {"first fully open", 2.0f, false},
        {"first closed while the second waits", 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case opens a tab of its own, and the loop's end destroys it, so no popup or
        // back-key entry carries over.
        HeroStyleWnd& w = Open();
        const size_t base = Depth();
        w.ClickBadgeObj(*w.NowBadge);
        m_Clock.advance(0.3f);
        badge->EquipHero = m_Hero->UniqueId;
        w.ChangeBadgeCallBack();
        m_Clock.advance(c.gap);
        w.ChangeBadgeCallBack();
        if (c.closeMeanwhile) {
            // Half a second after the second reply its own popup is not due yet, so the one closed
            // here is still the first.
            m_Clock.advance(0.5f);
            ASSERT_TRUE(w.m_EquipGetSkillWnd);
            w.m_EquipGetSkillWnd->CloseWnd();
            m_Clock.frames(1);
            // Closing hides the parent too. The second popup has to show it again, which is why
            // activeInHierarchy is checked below and not just the popup's own flag.
            EXPECT_FALSE(w.EquipGetSkillParent->activeSelf());
        }
        m_Clock.advance(2.0f);
        // The true argument includes inactive objects, so a first popup that was hidden but never
        // removed would be counted.
        const auto popups = w.EquipGetSkillParent->getComponentsInChildren<EquipGetSkillWnd>(true);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0], w.m_EquipGetSkillWnd.get());
        EXPECT_TRUE(popups[0]->sceneObject().activeInHierarchy());
        EXPECT_EQ(Depth(), base + 1);

        popups[0]->CloseWnd();
        m_Clock.frames(1);
        EXPECT_FALSE(w.EquipGetSkillParent->activeSelf());
        EXPECT_EQ(Depth(), base);
        // Destroys the tab's grandparent, and with it everything below, so the next case's Open
        // starts without this tab.
        Engine::destroy(w.sceneObject().parent()->parent());
        m_Clock.frames(1);
    }
}

// Skill rows 801 to 807, a badge (61) granting three of them and crystals (72-75) one each.
void AddSkilledEquipment() {
    // Only the fields the tab's skill icons need are set. The item rows give each id its type, and
    // the badge and crystal rows link the id to its skills.
    auto& settings = GData::Settings();
    for (uint32_t id = 801; id <= 807; ++id) {
        auto skill = std::make_shared<GameCore::BattleSystem::SkillSetting>();
        skill->Id = id;
        skill->Name = "S" + std::to_string(id);
        skill->Icon = "Icon" + std::to_string(id);
        AddRow(settings.Skill, skill);
    }
    for (const auto& [id, type] : {std::pair{61u, ItemType::Badge},
                                   {72u, ItemType::Crystal},
                                   {73u, ItemType::Crystal},
                                   {74u, ItemType::Crystal},
                                   {75u, ItemType::Crystal}}) {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->ItemType = type;
        AddRow(settings.Item, row);
    }
    auto badge = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
    badge->Id = 61;
    badge->StyleFit = GameCore::ItemSystem::StyleFit::ATTACK;
    badge->Skill1 = 801;
    badge->Skill2 = 0;  // a gap is skipped
    badge->Skill3 = 802;
    badge->Skill4 = 803;
    AddRow(settings.Badge, badge);
    for (uint32_t id : {72u, 73u, 74u, 75u}) {
        auto crystal = std::make_shared<GameCore::ItemSystem::CrystalSetting>();
        crystal->Id = id;
        crystal->Skill = id + 732;  // 804 to 807
        AddRow(settings.Crystal, crystal);
    }
}

// Lists the skill ids of the icons that are really shown, in order. Empty entries, icons without a
// skill and inactive ones are passed over, so an icon kept hidden for reuse does not count.
std::vector<uint32_t> IconSkills(const HeroStyleWnd& w) {
    std::vector<uint32_t> ids;
    for (const auto& icon : w.Skills)
        if (icon && icon->m_SkillXml && icon->sceneObject().activeSelf()) ids.push_back(icon->m_SkillXml->Id);
    return ids;
}

// Badge 61 grants three skills and each crystal one, so the three worn crystals fill the six icons
// exactly. Position 3 is left empty to show that a gap among the crystals leaves no gap among the
// icons.
TEST_F(HeroStyleWndTest, GrantedSkillsShowAsAtMostSixIconsThatOpenTheSkillPopup) {
    AddSkilledEquipment();
    Own(61, m_Hero->UniqueId, 0);
    const auto first = Own(72, m_Hero->UniqueId, 1);
    const auto second = Own(73, m_Hero->UniqueId, 2);
    const auto third = Own(74, m_Hero->UniqueId, 4);
    std::vector<uint32_t> opened;
    // The hook is static and the lambda holds a local and the fixture, so it is cleared at the end
    // of the test; a later call would reach objects that no longer exist.
    HeroParts::OpenSkillInfo = [&opened, this](Engine::SceneObject& parent,
                                               const GameCore::BattleSystem::SkillSetting& s) {
        EXPECT_EQ(&parent, m_Host.Canvas);
        opened.push_back(s.Id);
    };
    HeroStyleWnd& w = Open();
    // Badge skills first, then the crystals' in slot order.
    EXPECT_EQ(IconSkills(w), (std::vector<uint32_t>{801, 802, 803, 804, 805, 806}));
    EXPECT_FALSE(w.sceneObject().find("SkillCount"));

    // Previews redraw them; a seventh skill is not shown.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<uint32_t> want;
    };
    const auto extra = Own(75);
    // Four crystals and the badge make seven skills, so 807 is cut. Without the badge there would
    // be room for it, yet only 804 to 806 show: a badge preview goes by the worn crystals, not by
    // the crystal preview before it.
    const Case cases[] = {
        {"four crystals",
         [&] {
             w.ChangeCrystalInfo({first, second, third, extra});
         },
         {801, 802, 803, 804, 805, 806}},
        {"no badge", [&] { w.ChangeBadgeInfo(nullptr); }, {804, 805, 806}},
        {"as equipped", [&] { w.SetEquip(); }, {801, 802, 803, 804, 805, 806}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        m_Clock.frames(1);
        EXPECT_EQ(IconSkills(w), c.want);
        // Counts the children as well as the ids, so icons left over from the longer list before
        // would be noticed.
        EXPECT_EQ(w.EquipSkillPart->childCount(), c.want.size());
    }

    // A tap and a long press both open the popup of the icon's skill.
    Engine::Pointer::tap(ObjectAt(w, "EquipSkillPart/1"));
    // Icon 1 is skill 802 and icon 4 is 805. The list holds exactly those two, so releasing the
    // long press does not open the popup a second time.
    Engine::Pointer::down(ObjectAt(w, "EquipSkillPart/4"));
    m_Clock.advance(0.6f);
    Engine::Pointer::up(ObjectAt(w, "EquipSkillPart/4"));
    EXPECT_EQ(opened, (std::vector<uint32_t>{802, 805}));
    HeroParts::OpenSkillInfo = nullptr;
}

// Follows the opening in three looks: at 0.1 s the background is growing and the lines are at 0,
// at 0.35 s the background is done and the lines are fading in, and at 0.65 s everything is shown.
TEST_F(HeroStyleWndTest, TheGotSkillPopupGrowsThenFadesItsLinesInWithTheirPictures) {
    AddSkilledEquipment();
    Engine::SceneObject& root = m_Scene.createObject("EquipGetSkillWnd", m_Canvas);
    BuildEquipGetSkillWnd(root);
    auto* popup = root.getComponent<EquipGetSkillWnd>();
    root.setActive(true);
    // Both ids have rows with an icon name, so each line has a picture to look up, unlike the rows
    // of the size test above.
    popup->SetData({801, 803, 0, 0});
    ASSERT_EQ(popup->Lines.size(), 2u);
    // Each line draws its skill's icon from the skill atlas.
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(popup->Lines[i]->SkillPic->sprite);
        EXPECT_EQ(popup->Lines[i]->SkillPic->sprite->name(), i == 0 ? "Icon801" : "Icon803");
    }

    ASSERT_TRUE(popup->BackgroundTweenS && popup->BackgroundTweenA && popup->SkillInfoTweenA);
    EXPECT_EQ(popup->BackgroundTweenS->duration, 0.25f);
    EXPECT_EQ(popup->BackgroundTweenA->duration, 0.25f);
    m_Clock.advance(0.1f);
    EXPECT_GT(popup->BackgroundTweenS->tweenFactor(), 0.0f);
    EXPECT_LT(popup->BackgroundTweenS->tweenFactor(), 1.0f);
    EXPECT_GT(popup->BackgroundTweenA->tweenFactor(), 0.0f);
    // The lines wait, hidden, for the background.
    EXPECT_EQ(popup->SkillInfoTweenA->tweenFactor(), 0.0f);
    EXPECT_EQ(popup->SkillInfoTweenA->value(), 0.0f);
    m_Clock.advance(0.25f);
    EXPECT_EQ(popup->BackgroundTweenS->tweenFactor(), 1.0f);
    EXPECT_EQ(popup->SkillInfoTweenA->duration, 0.3f);
    EXPECT_GT(popup->SkillInfoTweenA->tweenFactor(), 0.0f);
    m_Clock.advance(0.3f);
    EXPECT_EQ(popup->SkillInfoTweenA->value(), 1.0f);
    EXPECT_TRUE(popup->CloseWord->activeSelf());
}

TEST_F(HeroStyleWndTest, TheOtherKindsTitleDimsWhileAPickerIsOpen) {
    Own(60);
    Own(70);
    HeroStyleWnd& w = Open();
    // Built from the byte values divided by 255, because the colours are compared for equality.
    const Engine::Color dim{0x78 / 255.0f, 0x7F / 255.0f, 0x84 / 255.0f, 1.0f};
    struct Case {
        const char* name;
        std::function<void()> open, close;
        // The title of the kind not being picked is dimmed, and the picked kind's own title stays
        // white.
        Engine::Label *dimmed, *kept;
    };
    const Case cases[] = {
        {"badge", [&w] { w.ClickBadgeObj(*w.NowBadge); }, [&w] { w.CancelSelectBadge(); }, w.CrystalTitle.get(),
         w.BadgeTitle.get()},
        {"crystal", [&w] { w.ClickCrystal(*w.Crystals[2]); }, [&w] { w.CancelSelectCrystal(); }, w.BadgeTitle.get(),
         w.CrystalTitle.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        m_Clock.advance(0.3f);
        EXPECT_EQ(c.dimmed->color, dim);
        EXPECT_EQ(c.kept->color, Engine::Color::white());
        c.close();
        m_Clock.advance(0.5f);
        EXPECT_EQ(c.dimmed->color, Engine::Color::white());
    }
    // A rebinding with a picker open puts both back at once.
    w.ClickBadgeObj(*w.NowBadge);
    // No time passes between this call and the check, so the title must be white at once and not
    // by way of the closing slide.
    w.SetData(m_Hero, true, w.InterfaceTweenP.get(), w.SubWndParent.get());
    EXPECT_EQ(w.CrystalTitle->color, Engine::Color::white());
}

// The reply arrives while the request's mask is up. The picker has to stay in place until the mask
// has faded out, and only then slide away; both pickers are held to that.
TEST_F(HeroStyleWndTest, AChangeReplyWaitsForTheMaskToCloseBeforeThePickerGoes) {
    const auto badge = Own(60);
    Own(70);
    HeroStyleWnd& w = Open();
    struct Case {
        const char* name;
        std::function<void()> open, confirm, arrive, callBack;
        std::function<bool()> isOpen;
    };
    const Case cases[] = {
        {"badge", [&w] { w.ClickBadgeObj(*w.NowBadge); }, [&w] { w.m_HeroChangeBadge->ClickChangeBadgeBtn(); },
         [] { Arrive<Protocols::M2C_HeroChangeBadge>(); }, [&w] { w.ChangeBadgeCallBack(); },
         [&w] { return static_cast<bool>(w.m_HeroChangeBadge); }},
        {"crystal", [&w] { w.ClickCrystal(*w.Crystals[0]); },
         [&w] {
             w.m_HeroChangeCrystal->ClickCrystalObj(*w.m_HeroChangeCrystal->CellAt(0));
             w.m_HeroChangeCrystal->ClickOKBtn();
         },
         [] { Arrive<Protocols::M2C_UpdateCrystal>(); }, [&w] { w.UpdateCrystalCallBack(); },
         [&w] { return static_cast<bool>(w.m_HeroChangeCrystal); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        m_Clock.advance(0.3f);
        // A badge must be chosen before the confirm sends a change. In the crystal case this
        // pointer is empty and the step is skipped, since its confirm chooses a crystal itself.
        if (w.m_HeroChangeBadge) w.m_HeroChangeBadge->GuideSelectBadge();
        c.confirm();
        // Gives the mask time to come up fully, so that it needs more than one frame to fade
        // again.
        m_Clock.advance(1.0f);
        ASSERT_TRUE(MaskUp());
        c.arrive();
        bool gone = false;
        // The test's own sign that the mask has gone. It is registered before callBack runs, and
        // the checks below compare the panel and the picker against it.
        MainScreen::AfterMaskGone([&gone] { gone = true; });
        c.callBack();
        m_Clock.frames(1);
        ASSERT_FALSE(gone);  // fading out
        EXPECT_EQ(w.InterfaceTweenP->transform().localPosition().x, -253.0f);
        EXPECT_TRUE(c.isOpen());
        // At most 100 frames, so a mask that never goes fails the check below instead of hanging
        // the test.
        for (int i = 0; i < 100 && !gone; ++i) m_Clock.frames(1);
        ASSERT_TRUE(gone);
        m_Clock.advance(0.3f);
        EXPECT_FALSE(c.isOpen());
        // The badge case goes on to show the got-skill popup. It ignores a close while it is
        // opening, so it gets another second before it is closed, and the crystal case starts
        // without it.
        m_Clock.advance(2.0f);
        if (w.m_EquipGetSkillWnd) {
            m_Clock.advance(1.0f);
            w.m_EquipGetSkillWnd->CloseWnd();
        }
    }
    (void)badge;
}

// First checks what the panel offers with no picker, with the badge picker and with the crystal
// picker, then how its buttons follow the choices made.
TEST_F(HeroStyleWndTest, TheAutoEquipPanelShowsItsChoicesAndTheSetTypesThePickerAllows) {
    Own(60);
    Own(70);
    HeroStyleWnd& w = Open();
    const auto interactable = [](const std::vector<Engine::Ref<Engine::Button>>& buttons) {
        std::vector<bool> on;
        for (const auto& b : buttons) on.push_back(b->interactable());
        return on;
    };
    struct Case {
        const char* name;
        std::function<void()> open, close;
        // The picker narrows the choice: with one open, only the button of its own kind is shown
        // and that set type is already chosen. Without one, all three show and type 0 is chosen.
        std::array<bool, 3> shown;  // AutoAllBtn, AutoBadgeBtn, AutoCrystalBtn
        int32_t setType;
        float x;
    };
    const Case cases[] = {
        {"no picker", [] {}, [] {}, {true, true, true}, 0, 0.0f},
        {"badge picker",
         [&w] { w.ClickBadgeObj(*w.NowBadge); },
         [&w] { w.CancelSelectBadge(); },
         {false, true, false},
         1,
         470.0f},
        {"crystal picker",
         [&w] { w.ClickCrystal(*w.Crystals[0]); },
         [&w] { w.CancelSelectCrystal(); },
         {false, false, true},
         2,
         470.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        m_Clock.advance(0.3f);
        w.ClickAutoBtn();
        // With a picker open the panel is placed at 470, the same distance the base panel has
        // moved to the left, from 217 to -253.
        EXPECT_EQ(w.SelectInfoWnd->transform().localPosition().x, c.x);
        EXPECT_EQ(w.AutoAllBtn->activeSelf(), c.shown[0]);
        EXPECT_EQ(w.AutoBadgeBtn->activeSelf(), c.shown[1]);
        EXPECT_EQ(w.AutoCrystalBtn->activeSelf(), c.shown[2]);
        EXPECT_EQ(w.AutoInfo.SetType, c.setType);
        // The chosen type is the one button that takes no press, so only the entry at setType is
        // false.
        std::vector<bool> types(3, true);
        types[static_cast<size_t>(c.setType)] = false;
        EXPECT_EQ(interactable(w.AutoSetBtns), types);
        EXPECT_EQ(interactable(w.AutoFocusBtns), (std::vector<bool>{false, true, true, true}));
        EXPECT_EQ(w.AllBtn->sprite, w.AllSelect);
        w.CloseAutoSelect();
        c.close();
        m_Clock.advance(0.5f);
    }

    // The chosen focus and set type are the buttons that no longer take a press.
    w.ClickAutoBtn();
    // Focus and set buttons are named from 0, so the name is the value chosen. Rank toggles are
    // named from 1, so toggle 4 below is RankSelectBtns[3].
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/AutoFocusBtns/2"));
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/AutoSetBtns/1"));
    EXPECT_EQ(w.AutoInfo.Focus, 2);
    EXPECT_EQ(w.AutoInfo.SetType, 1);
    EXPECT_EQ(interactable(w.AutoFocusBtns), (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(interactable(w.AutoSetBtns), (std::vector<bool>{true, false, true}));

    // A rank turned on lights the toggle and drops the All sprite; All turns every toggle off.
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/RankSelectBtns/4"));
    EXPECT_TRUE(w.RankSelectBtns[3]->IsClick());
    EXPECT_EQ(w.AllBtn->sprite, w.AllNotSelect);
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/AllBtn"));
    EXPECT_FALSE(w.RankSelectBtns[3]->IsClick());
    EXPECT_EQ(w.AllBtn->sprite, w.AllSelect);
    EXPECT_TRUE(w.AutoInfo.RankSelect.empty());
    // Opening again starts from the defaults.
    Engine::Pointer::tap(ObjectAt(w, "SelectInfoWnd/RankSelectBtns/2"));
    // Rank 2 and focus 2 are both still chosen at this point; neither may be left after the panel
    // is opened again.
    w.CloseAutoSelect();
    w.ClickAutoBtn();
    EXPECT_FALSE(w.RankSelectBtns[1]->IsClick());
    EXPECT_EQ(w.AutoInfo.Focus, 0);
    EXPECT_EQ(interactable(w.AutoFocusBtns), (std::vector<bool>{false, true, true, true}));
}

}  // namespace
}  // namespace Velmo::Testing
