// The hero style tab and its pickers: picks told apart by unique id while the store replaces its
// records, the crystal request naming all four positions, every road out of a request letting the
// tab send again, and the back-key entries the tab pushed going with it.
#include "equipment/style/HeroStyleWnd.h"

#include <gtest/gtest.h>

#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Pointer.h"
#include "equipment/ItemManager.h"
#include "equipment/style/EquipGetSkillWnd.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/BattleSystem/BattleStyleSetting.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"
#include "heroes/HeroProtocolHandle.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/engine/LiveTree.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {
namespace {

namespace Protocols = GameCore::HeroSystem::Protocols;
using GameCore::ItemSystem::ItemType;
using GameCore::ItemSystem::Protocols::Structure::ItemData;
using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;

struct HeroStore final : GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::HeroManager;
    explicit HeroStore(GameCore::GameSettingContext& settings) : CharacterHeroManagerBase(settings) {}
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};

struct NoExplores final : IExploreStore {
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    void SetAllExploreNotification(bool) const override {}
};

class StyleHost final : public UIHost {
public:
    Engine::SceneObject* Canvas = nullptr;
    EscapeManager* Stack = nullptr;
    Engine::SceneObject* AlertCanvas() const override { return Canvas; }
    const GameCore::GameSettingContext* Settings() const override { return &GData::Settings(); }
    EscapeManager* Escape() const override { return Stack; }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override { return Stack->startRoutine(std::move(routine)); }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    void UnloadAssetBundleOfAsset(const std::string&) override {}
};

// A hero of attack style A and guard style B; badge 60 fits attack, crystals 70 and 71.
class HeroStyleWndTest : public testing::Test {
protected:
    HeroStyleWndTest() {
        GData::UninstallAll();
        GData::Install<ItemManager>();
        GData::Install<HeroStore>();
        GData::Install<NoExplores>();
        GData::Reset();
        MainScreen::Reset();
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        ::Network::ClearProtocolHandles();
        auto platform = std::make_unique<ScriptedPlatformNative>();
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        m_Host.Stack = &root.addComponent<EscapeManager>();
        m_Host.Canvas = &m_Scene.createObject("AlertCanvas");
        m_Host.Canvas->addComponent<Engine::Canvas>();
        UIHost::Install(&m_Host);
        GData::AlertCanvas = m_Host.Canvas;
        m_Canvas = &m_Scene.createObject("MainCanvas");
        m_Canvas->addComponent<Engine::Canvas>();
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        GData::MainCanvas = m_Canvas;
        MainScreen::Create(m_Canvas);
        m_Clock.frames(2);

        auto& settings = GData::Settings();
        for (const auto& [id, style] : {std::pair{1u, GameCore::BattleSystem::StyleType::ATTACK},
                                        {2u, GameCore::BattleSystem::StyleType::GUARD}}) {
            auto row = std::make_shared<GameCore::BattleSystem::BattleStyleSetting>();
            row->Id = id;
            row->Style = style;
            AddRow(settings.BattleStyle, row);
        }
        auto heroRow = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        heroRow->Id = 5;
        heroRow->StyleA = 1;
        heroRow->StyleB = 2;
        AddRow(settings.Hero, heroRow);
        for (const auto& [id, type] : {std::pair{60u, ItemType::Badge}, {70u, ItemType::Crystal}, {71u, ItemType::Crystal}}) {
            auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
            row->Id = id;
            row->Name = "N" + std::to_string(id);
            row->ItemType = type;
            AddRow(settings.Item, row);
        }
        auto badge = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
        badge->Id = 60;
        badge->StyleFit = GameCore::ItemSystem::StyleFit::ATTACK;
        badge->HPAdd = 100;
        AddRow(settings.Badge, badge);
        for (uint32_t id : {70u, 71u}) {
            auto crystal = std::make_shared<GameCore::ItemSystem::CrystalSetting>();
            crystal->Id = id;
            crystal->Rank = 1;
            crystal->AtkAdd = static_cast<int32_t>(id) - 60;  // 10 and 11
            AddRow(settings.Crystal, crystal);
        }
        m_Hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 5);
        GData::Get<HeroStore>().UpdateHero(m_Hero);
    }
    ~HeroStyleWndTest() override {
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        MainScreen::Reset();
        GData::MainCanvas = nullptr;
        ::Network::ClearProtocolHandles();
        PlatformNative::SetInstance(nullptr);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::AlertCanvas = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }

    static std::shared_ptr<ItemData> Own(uint32_t itemId, Guid wearer = Guid(), int32_t position = 0) {
        auto item = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), itemId, 1);
        item->EquipHero = wearer;
        item->EquipPosition = position;
        GData::Get<ItemManager>().UpdateItem(item);
        return item;
    }
    // The store's record replaced by a copy, as an update push does.
    static std::shared_ptr<ItemData> Replace(const std::shared_ptr<ItemData>& item) {
        auto copy = std::make_shared<ItemData>(*item);
        GData::Get<ItemManager>().UpdateItem(copy);
        return copy;
    }

    HeroStyleWnd& Open(bool isStyleA = true) {
        Engine::SceneObject& root = m_Scene.createObject("HeroStyleWnd", m_Canvas);
        BuildHeroStyleWnd(root);
        auto* w = root.getComponent<HeroStyleWnd>();
        root.setActive(true);
        w->SetData(m_Hero, isStyleA);
        m_Clock.frames(1);
        return *w;
    }
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    size_t Depth() const { return m_Host.Stack->ActionStack.size(); }

    LogCapture m_Log;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.05f};
    StyleHost m_Host;
    Engine::SceneObject* m_Canvas = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    std::shared_ptr<HeroData> m_Hero;
};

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
    picker.ClickCrystalObj(*picker.Cells[0]);
    EXPECT_EQ(picker.Cells[0]->SelectNumber->text(), "3");
    EXPECT_EQ(picker.NowTarget, 6);
    EXPECT_EQ(LabelAt(w, "Summary/EquipAddATK"), "10");

    // The store replaces both records and the list shows the copies: the mark and a tap still
    // find the crystal in its slot.
    picker.AllCrystals = {Replace(first), Replace(second)};
    picker.Reload();
    EXPECT_EQ(picker.Cells[0]->SelectNumber->text(), "3");
    picker.ClickCrystalObj(*picker.Cells[0]);
    EXPECT_EQ(picker.NowTarget, 8);
    EXPECT_EQ(picker.Cells[0]->SelectNumber->text(), "");
    picker.ClickCrystalObj(*picker.Cells[1]);
    picker.ClickCrystalObj(*picker.Cells[0]);
    EXPECT_EQ(picker.NowTarget, 7);
    EXPECT_EQ(picker.Cells[0]->SelectNumber->text(), "1");
    EXPECT_EQ(picker.Cells[1]->SelectNumber->text(), "3");
    EXPECT_EQ(LabelAt(w, "Summary/EquipAddATK"), "21");

    picker.ClickOKBtn();
    const auto sent = m_Client->SentOf<Protocols::C2M_UpdateCrystal>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->HeroUniqueId, m_Hero->UniqueId);
    ASSERT_EQ(sent[0]->Crystals.size(), 4u);
    const std::pair<int32_t, Guid> want[] = {{6, first->UniqueId}, {7, Guid()}, {8, second->UniqueId}, {9, Guid()}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sent[0]->Crystals[i]->Position, want[i].first) << i;
        EXPECT_EQ(sent[0]->Crystals[i]->Crystal, want[i].second) << i;
    }
}

TEST_F(HeroStyleWndTest, EveryRoadOutOfARequestLetsTheTabSendAgain) {
    const auto crystal = Own(70);
    Own(60);
    HeroStyleWnd& w = Open();
    struct Road {
        const char* name;
        std::function<void()> end;
    };
    // The hero handler raises the picker's error event for a failed reply of any result.
    const Road crystalRoads[] = {
        {"time-out", [this] { m_Clock.advance(11.0f); }},
        {"failed reply", [] { HeroProtocolHandle::ChangeCrystalError.Raise(); }},
    };
    w.ClickCrystal(*w.Crystals[0]);
    HeroChangeCrystal& picker = *w.m_HeroChangeCrystal;
    picker.ClickCrystalObj(*picker.Cells[0]);
    for (const Road& road : crystalRoads) {
        SCOPED_TRACE(road.name);
        AlertWnd::Delete();
        picker.ClickOKBtn();
        m_Clock.frames(2);
        EXPECT_TRUE(picker.IsSendProtocol);
        EXPECT_TRUE(MaskUp());
        road.end();
        m_Clock.frames(10);
        EXPECT_FALSE(picker.IsSendProtocol);
        EXPECT_FALSE(MaskUp());
    }
    EXPECT_EQ(m_Client->SentOf<Protocols::C2M_UpdateCrystal>().size(), 2u);
    w.CancelSelectCrystal();
    m_Clock.frames(1);

    // Auto-equip: the hero window passes on every reply; the time-out frees it too.
    const Road autoRoads[] = {{"time-out", [this] { m_Clock.advance(11.0f); }},
                              {"any reply", [&w] {
                                   MainScreen::OutChangeMask();
                                   w.ChangeEquipReply();
                               }}};
    for (const Road& road : autoRoads) {
        SCOPED_TRACE(road.name);
        AlertWnd::Delete();
        w.StartAuto();
        m_Clock.frames(2);
        EXPECT_TRUE(w.IsAutoEquip);
        road.end();
        m_Clock.frames(10);
        EXPECT_FALSE(w.IsAutoEquip);
        EXPECT_FALSE(MaskUp());
    }
    const auto sent = m_Client->SentOf<Protocols::C2M_HeroAutoEquip>();
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(sent[0]->EquipBadges.size(), 1u);
    EXPECT_EQ(sent[0]->EquipBadges[0]->Position, 0);
    ASSERT_EQ(sent[0]->EquipCrystals.size(), 1u);
    EXPECT_EQ(sent[0]->EquipCrystals[0]->Crystal, crystal->UniqueId);

    // Nothing on the style: remove-all sends nothing.
    w.ClickAllUnload();
    EXPECT_TRUE(m_Client->SentOf<Protocols::C2M_HeroUnloadAllEquip>().empty());
    EXPECT_FALSE(w.IsAllUnload);
}

TEST_F(HeroStyleWndTest, BadgePickerChoosesBySameIdAndItsBackKeyEntriesGoWithTheTab) {
    const auto badge = Own(60, m_Hero->UniqueId, 0);
    HeroStyleWnd& w = Open();
    EXPECT_EQ(LabelAt(w, "Summary/EquipAddHP"), "100");
    const size_t base = Depth();
    Engine::Pointer::tap(ObjectAt(w, "BadgeParent/MainBadge"));
    m_Clock.frames(1);
    ASSERT_TRUE(w.m_HeroChangeBadge);
    EXPECT_EQ(Depth(), base + 1);
    HeroChangeBadge& picker = *w.m_HeroChangeBadge;
    ASSERT_EQ(picker.Cells.size(), 1u);
    EXPECT_TRUE(picker.Cells[0]->SelectPic->activeSelf());

    // The store's copy of the worn badge is still the chosen one: a tap clears the choice.
    Replace(badge);
    picker.ChangeStyle(true, GData::Get<ItemManager>().GetItem(badge->UniqueId));
    picker.ClickBadgeObj(*picker.Cells[0]);
    EXPECT_FALSE(picker.SelectBadge);
    EXPECT_EQ(LabelAt(w, "Summary/EquipAddHP"), "0");
    picker.ClickChangeBadgeBtn();
    const auto unload = m_Client->SentOf<Protocols::C2M_UnloadBadge>();
    ASSERT_EQ(unload.size(), 1u);
    EXPECT_EQ(unload[0]->Position, 0);

    // The back key closes the picker and takes its entry; a tab destroyed with a picker open
    // takes its entries too.
    m_Scene.input().releaseBackKey();
    m_Clock.frames(1);
    EXPECT_FALSE(w.m_HeroChangeBadge);
    EXPECT_EQ(Depth(), base);
    w.ClickCrystal(*w.Crystals[0]);
    w.ClickAutoBtn();
    EXPECT_EQ(Depth(), base + 2);
    EXPECT_EQ(w.AutoInfo.SetType, 2);
    Engine::destroy(&w.sceneObject());
    m_Clock.frames(1);
    EXPECT_EQ(Depth(), base);
}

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
    const Case cases[] = {{{901, 0, 903, 0}, 2, 422.0f}, {{901, 0, 0, 0}, 1, 255.0f}, {{0, 0, 0, 0}, 0, 255.0f},
                          {{901, 903, 0, 0}, 2, 422.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Engine::SceneObject& root = m_Scene.createObject("EquipGetSkillWnd", m_Canvas);
        BuildEquipGetSkillWnd(root);
        root.setActive(true);
        auto* popup = root.getComponent<EquipGetSkillWnd>();
        int closed = 0;
        popup->CloseAction = [&closed] { ++closed; };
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
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Depth(), base);
    }
    Engine::SceneObject& root = m_Scene.createObject("EquipGetSkillWnd", m_Canvas);
    BuildEquipGetSkillWnd(root);
    root.setActive(true);
    auto* popup = root.getComponent<EquipGetSkillWnd>();
    popup->SetData({901, 0, 0, 0});
    // The comment, a line break, then text 5327 (no row here) directly followed by the rounds.
    EXPECT_EQ(popup->Lines[0]->SkillComment->text(), "\nstring#53272");
}

}  // namespace
}  // namespace Velmo::Testing
