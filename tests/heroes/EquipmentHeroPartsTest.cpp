// The hero windows the equipment feature reaches through its hooks: each opens under the parent
// it is given, with the callbacks wired, and the exceed table is made once.
#include "heroes/EquipmentHeroParts.h"

#include <gtest/gtest.h>

#include "equipment/HeroParts.h"
#include "heroes/ExceedAni.h"
#include "heroes/ExceedInfo.h"
#include "heroes/HeroManager.h"
#include "heroes/SelectExceedHeroWnd.h"
#include "heroes/SkillInfoWnd.h"
#include "tests/heroes/ExceedRows.h"
#include "tests/ui/TestUIHost.h"

namespace Velmo::Testing {
namespace {

using GameCore::HeroSystem::Protocols::Structure::HeroData;

// The hooks in HeroParts are static and would outlive a test, so the constructor installs them and
// the destructor clears them together with the global data. Tests reach the windows only through
// these hooks and find them again as children of m_Parent.
class EquipmentHeroPartsTest : public KitTest {
protected:
    EquipmentHeroPartsTest() {
        GData::UninstallAll();
        GData::Install<HeroManager>();
        GData::Reset();
        // The cells' atlases answer the loaded tables' names.
        m_Host.TextTable = &GData::Settings();
        Exceed::Rows();
        // Fills the hooks; the tests call them without checking for null, so this must come first.
        EquipmentHeroParts::Install();
        m_Parent = &m_Scene.createObject("Parent", m_Host.Canvas);
    }
    ~EquipmentHeroPartsTest() override {
        HeroParts::OpenSkillInfo = nullptr;
        HeroParts::OpenExceedPicker = nullptr;
        HeroParts::ShowExceedInfo = nullptr;
        HeroParts::LoadExceedHero = nullptr;
        HeroParts::PlayExceedAni = nullptr;
        HeroParts::CloseExceedAni = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }
    // Finds the windows of one type among the parent's direct children, in child order. Deeper
    // objects are not searched, so a window opened anywhere else is missed and the size checks
    // fail.
    template <class W>
    std::vector<W*> Under() {
        std::vector<W*> out;
        for (size_t i = 0; i < m_Parent->childCount(); ++i)
            if (auto* w = m_Parent->child(i).getComponent<W>()) out.push_back(w);
        return out;
    }
    Engine::SceneObject* m_Parent = nullptr;
};

TEST_F(EquipmentHeroPartsTest, SkillPopupAndExceedPickerOpenUnderTheParentWithTheirActions) {
    GameCore::BattleSystem::SkillSetting skill;
    skill.Id = 8;
    skill.Name = "strike";
    HeroParts::OpenSkillInfo(*m_Parent, skill);
    // Stops the test here if no window opened, since the next line indexes the list.
    ASSERT_EQ(Under<SkillInfoWnd>().size(), 1u);
    EXPECT_EQ(Under<SkillInfoWnd>()[0]->SkillName->text(), "strike");

    auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 100);
    // The picker takes its heroes from the manager, so the hero has to be registered before it
    // opens.
    GData::Get<HeroManager>().UpdateHero(hero);
    auto row = std::make_shared<GameCore::HeroSystem::ExceedItemSetting>();
    row->ExceedItemId = 900;
    row->HeroGroupId = 10;
    std::vector<HeroParts::HeroPtr> used, informed;
    // The first callback receives the hero the player confirms, the second the hero whose details
    // are asked for.
    HeroParts::OpenExceedPicker(
        *m_Parent, {row}, std::make_shared<GameCore::ItemSystem::Protocols::Structure::ItemData>(),
        [&](const HeroParts::HeroPtr& h) { used.push_back(h); },
        [&](const HeroParts::HeroPtr& h, Engine::Vector3) { informed.push_back(h); });
    ASSERT_EQ(Under<SelectExceedHeroWnd>().size(), 1u);
    SelectExceedHeroWnd& picker = *Under<SelectExceedHeroWnd>()[0];
    ASSERT_EQ(picker.AllHeros.size(), 1u);
    auto cells = picker.Scroller->visibleCells();
    ASSERT_EQ(cells.size(), 1u);
    // Clicking the cell must reach only the second callback. The final check of used, which
    // expects exactly one entry, would also catch a stray call to the first.
    cells[0].cell->getComponent<SelectExceedHero>()->ClickExceed();
    EXPECT_EQ(informed, (std::vector<HeroParts::HeroPtr>{hero}));
    // Choosing a hero does not use it yet; the first callback runs once the choice is confirmed
    // with CheckWndOK.
    picker.ClickHeroObj(hero);
    picker.CheckWndOK();
    EXPECT_EQ(used, (std::vector<HeroParts::HeroPtr>{hero}));
}

TEST_F(EquipmentHeroPartsTest, ExceedTableIsMadeOnceAndTheAnimationTakesItsCloseAction) {
    auto hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 100);
    // The caller keeps the panel between calls. It starts empty, the first call fills it, and the
    // second finds it filled and reuses that table instead of opening another.
    HeroParts::Panel panel;
    HeroParts::ShowExceedInfo(*m_Parent, panel, hero, {1, 2, 0});
    HeroParts::ShowExceedInfo(*m_Parent, panel, hero, {3, 4, 0});
    EXPECT_EQ(Under<ExceedInfo>().size(), 1u);
    EXPECT_EQ(panel.get(), Under<ExceedInfo>()[0]);

    int closes = 0;
    HeroParts::Panel ani = HeroParts::PlayExceedAni(*m_Parent, nullptr, [&] { ++closes; });
    ASSERT_EQ(Under<ExceedAni>().size(), 1u);
    EXPECT_EQ(ani.get(), Under<ExceedAni>()[0]);
    // Checked before the call because an empty std::function throws when invoked.
    ASSERT_TRUE(Under<ExceedAni>()[0]->CloseAction);
    // Calling the action directly tests the wiring without having to play the animation to its
    // end.
    Under<ExceedAni>()[0]->CloseAction();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Velmo::Testing
