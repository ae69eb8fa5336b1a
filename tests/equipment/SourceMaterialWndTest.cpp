// The where-to-get-material window: it opens under the given parent naming the material and then
// lifts the screen's mask (also when its asset is missing), and its back button and a battle start
// each run their own action and close it.
#include "equipment/SourceMaterialWnd.h"

#include <gtest/gtest.h>

#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "tests/engine/LiveTree.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

class MaskHost final : public UIHost {
public:
    Engine::Component* RoutineHost = nullptr;
    bool Missing = false;
    int MaskOuts = 0;

    Engine::SceneObject* AlertCanvas() const override { return nullptr; }
    const GameCore::GameSettingContext* Settings() const override { return nullptr; }
    EscapeManager* Escape() const override { return nullptr; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        return RoutineHost ? RoutineHost->startRoutine(std::move(routine)) : Engine::RoutineHandle{};
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    void OutChangeMask() override { ++MaskOuts; }
    std::shared_ptr<Engine::AssetRequest> LoadAssetAsync(std::string_view path) override {
        return UIHost::LoadAssetAsync(Missing ? std::string_view("GUI/NoSuchWindow") : path);
    }
};

class SourceMaterialWndTest : public testing::Test {
protected:
    SourceMaterialWndTest() {
        m_Item.Id = 5001;
        m_Item.Name = "火之石";
        m_Host.RoutineHost = &m_Scene.createObject("Host").addComponent<Engine::Canvas>();
        UIHost::Install(&m_Host);
    }
    ~SourceMaterialWndTest() override { UIHost::Install(nullptr); }

    SourceMaterialWnd* Open() {
        SourceMaterialInfo info;
        info.ItemXml = &m_Item;
        info.SourceOpenType = SourceMaterialInfo::SourceType::HERO_RANKUP;
        Engine::RoutineHandle open = m_Host.RoutineHost->startRoutine(
            SourceMaterialWnd::Create(m_Parent, [this] { ++m_Backs; }, [this] { ++m_Battles; }, info));
        EXPECT_TRUE(m_Clock.runUntil([&] { return !open.isRunning(); }, 10));
        return m_Parent.getComponentInChildren<SourceMaterialWnd>();
    }

    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    Engine::SceneObject& m_Parent = m_Scene.createObject("SourceWndParent");
    MaskHost m_Host;
    GameCore::ItemSystem::ItemSetting m_Item;
    int m_Backs = 0, m_Battles = 0;
};

TEST_F(SourceMaterialWndTest, OpensUnderItsParentNamingTheMaterialAndLiftsTheMask) {
    SourceMaterialWnd* wnd = Open();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->sceneObject().activeInHierarchy());
    EXPECT_EQ(LabelAt(*wnd, "Panel/ItemName"), "火之石");
    EXPECT_EQ(wnd->Info.SourceOpenType, SourceMaterialInfo::SourceType::HERO_RANKUP);
    EXPECT_EQ(m_Host.MaskOuts, 1);

    m_Host.Missing = true;
    Open();
    EXPECT_EQ(m_Parent.getComponentsInChildren<SourceMaterialWnd>(true).size(), 1u);  // none more opened
    EXPECT_EQ(m_Host.MaskOuts, 2);
}

TEST_F(SourceMaterialWndTest, TheBackButtonAndABattleStartEachRunTheirActionAndCloseIt) {
    for (bool battle : {false, true}) {
        SCOPED_TRACE(battle ? "battle" : "back");
        Engine::Ref<SourceMaterialWnd> wnd(Open());
        ASSERT_TRUE(wnd);
        if (battle) wnd->StartBattle();
        else At<Engine::Button>(*wnd, "Panel/BackBtn").onClick.invoke();
        m_Clock.frames(1);
        EXPECT_FALSE(wnd);
        EXPECT_EQ(m_Backs, 1);
        EXPECT_EQ(m_Battles, battle ? 1 : 0);
    }
}

}  // namespace
}  // namespace Velmo::Testing
