// The item picker and the attribute picker: the cells of the records given, the choice handed
// over once, the back key closing without a choice, a missing asset, and the one back-key entry.
#include <gtest/gtest.h>

#include <list>

#include "engine/Assets/AssetCatalogue.h"
#include "engine/UI/Pointer.h"
#include "tests/engine/LiveTree.h"
#include "tests/ui/ItemFixture.h"
#include "tests/ui/TestUIHost.h"
#include "ui/Escape/EscapeEntry.h"
#include "ui/Items/SelectAttributeWnd.h"
#include "ui/Items/SelectItemWnd.h"

namespace Velmo::Testing {
namespace {

using Engine::SceneObject;
using Engine::Pointer::tap;
using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;

std::shared_ptr<ItemData> Record(uint32_t itemId, uint32_t amount) {
    return std::make_shared<ItemData>(Velmo::Guid::NewGuid(), Velmo::Guid{}, itemId, amount);
}

class ItemPickersTest : public KitTest {
protected:
    ItemPickersTest() { m_Host.TextTable = &m_Items.Settings; }

    // The picker over a potion, a null record, an id without row and a badge.
    SelectItemWnd* OpenPicker(std::vector<std::shared_ptr<ItemData>>& chosen) {
        m_Records = {Record(500, 3), nullptr, Record(9999, 1), Record(300, 1)};
        (void)m_Host.RoutineHost->startRoutine(
            SelectItemWnd::Create("Pick", "One of these", m_Records,
                                  [&chosen](std::shared_ptr<ItemData> d) { chosen.push_back(std::move(d)); }));
        m_Clock.frames(3);
        const auto shown = Shown<SelectItemWnd>();
        return shown.size() == 1 ? shown[0] : nullptr;
    }
    SelectAttributeWnd& OpenAttributes() {
        auto prefab = Engine::AssetCatalogue::instance().load<Engine::Prefab>(SelectAttributeWnd::Path);
        SelectAttributeWnd& wnd = m_Scene.instantiate(*prefab->component<SelectAttributeWnd>(), m_Host.Canvas);
        wnd.sceneObject().setActive(true);
        return wnd;
    }
    static std::vector<int> Lit(const SelectAttributeWnd& wnd) {
        std::vector<int> lit;
        for (int i = 0; i < SelectAttributeWnd::ChoiceCount; ++i)
            if (ObjectAt(wnd, "Panel/Balls/Ball" + std::to_string(i) + "/SelectBg").activeSelf()) lit.push_back(i);
        return lit;
    }

    ItemFixture m_Items;
    std::vector<std::shared_ptr<ItemData>> m_Records;
};

TEST_F(ItemPickersTest, PickerShowsTheRecordsAndHandsOverTheTappedOneOnce) {
    std::vector<std::shared_ptr<ItemData>> chosen;
    SelectItemWnd* wnd = OpenPicker(chosen);
    ASSERT_NE(wnd, nullptr);
    Engine::Ref<SelectItemWnd> alive(wnd);
    EXPECT_EQ(LabelAt(*wnd, "Panel/Title/Text"), "Pick");
    EXPECT_EQ(LabelAt(*wnd, "Panel/Message"), "One of these");
    const SceneObject& items = ObjectAt(*wnd, "Panel/Items");
    ASSERT_EQ(items.childCount(), 3u);  // no cell for the null record
    EXPECT_EQ(LabelAt(items.child(0), "Amount"), "3");
    EXPECT_TRUE(ObjectAt(items.child(0), "Frame").activeSelf());
    EXPECT_FALSE(items.child(1).activeSelf());  // the id without row
    // Laid out at once, the hidden cell taking no place.
    EXPECT_EQ(items.child(2).transform().localPosition().x, 120.0f);
    EXPECT_EQ(Stack().ActionStack.size(), 1u);

    tap(items.child(2));
    tap(items.child(0));  // before the picker is gone
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0], m_Records[3]);
    m_Clock.frames(1);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(Stack().ActionStack.empty());
    EXPECT_EQ(m_Host.Released, std::vector<std::string>{SelectItemWnd::Path});
}

TEST_F(ItemPickersTest, BackKeyClosesThePickerWithoutAChoice) {
    std::vector<std::shared_ptr<ItemData>> chosen;
    SelectItemWnd* wnd = OpenPicker(chosen);
    ASSERT_NE(wnd, nullptr);
    Engine::Ref<SelectItemWnd> alive(wnd);
    BackKey();
    BackKey();  // the entry went with the picker: nothing else closes
    EXPECT_FALSE(alive);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(Stack().ActionStack.empty());
    EXPECT_EQ(m_Host.Released.size(), 1u);
}

TEST_F(ItemPickersTest, AMissingPickerAssetOpensNothing) {
    m_Host.Loader = [](std::string_view) {
        auto request = std::make_shared<Engine::AssetRequest>();
        request->complete(nullptr);
        return request;
    };
    std::vector<std::shared_ptr<ItemData>> chosen;
    EXPECT_EQ(OpenPicker(chosen), nullptr);
    EXPECT_TRUE(Stack().ActionStack.empty());
    EXPECT_TRUE(chosen.empty());
}

TEST_F(ItemPickersTest, AttributePickerLightsTheChoiceAndAnswersOnce) {
    SelectAttributeWnd& wnd = OpenAttributes();
    Engine::Ref<SelectAttributeWnd> alive(&wnd);
    std::vector<int> yes;
    int no = 0;
    // The caller opens its next step from the answer; that step's entry must survive the close.
    std::list<EscapeEntry> nextSteps;
    auto answer = [&](int target) {
        yes.push_back(target);
        nextSteps.emplace_back().Push([] {});
    };
    wnd.SetData(answer, [&] { ++no; });
    wnd.SetData(answer, [&] { ++no; });
    EXPECT_EQ(Stack().ActionStack.size(), 1u);
    EXPECT_EQ(Lit(wnd), std::vector<int>{0});
    tap(ObjectAt(wnd, "Panel/Balls/Ball3"));
    EXPECT_EQ(Lit(wnd), std::vector<int>{3});
    tap(ObjectAt(wnd, "Panel/YesBtn"));
    tap(ObjectAt(wnd, "Panel/YesBtn"));
    tap(ObjectAt(wnd, "Panel/NoBtn"));
    EXPECT_EQ(yes, std::vector<int>{3});
    EXPECT_EQ(no, 0);
    m_Clock.frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Stack().ActionStack.size(), 1u);  // the caller's next step
}

TEST_F(ItemPickersTest, BackKeyAnswersNoAndADestroyedPickerTakesItsEntry) {
    SelectAttributeWnd& wnd = OpenAttributes();
    Engine::Ref<SelectAttributeWnd> alive(&wnd);
    int yes = 0, no = 0;
    wnd.SetData([&](int) { ++yes; }, [&] { ++no; });
    BackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    EXPECT_TRUE(Stack().ActionStack.empty());

    SelectAttributeWnd& other = OpenAttributes();
    other.SetData(nullptr, nullptr);
    Engine::destroy(&other.sceneObject());  // its owner closed first
    m_Clock.frames(1);
    EXPECT_TRUE(Stack().ActionStack.empty());
}

}  // namespace
}  // namespace Velmo::Testing
