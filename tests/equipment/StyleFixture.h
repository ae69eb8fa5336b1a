// The style screens' test fixture: the item and hero stores, the shell's mask and network over a
// scripted client, the back-key stack and alert canvas, and the rows of a hero of attack style A
// and guard style B with badge 60 (attack) and crystals 70 and 71.
#pragma once

#include <gtest/gtest.h>

#include "equipment/style/HeroStyleWnd.h"
#include "app/GData.h"
#include "app/Network/Network.h"
#include "app/Network/Replies.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Pointer.h"
#include "engine/UI/RecyclingList.h"
#include "equipment/ItemManager.h"
#include "equipment/style/EquipGetSkillWnd.h"
#include "gamecore/BattleSystem/SkillSetting.h"
#include "gamecore/HeroSystem/HeroBase/CharacterHeroManagerBase.h"
#include "gamecore/HeroSystem/HeroSetting.h"
#include "gamecore/HeroSystem/Protocols/HeroProtocols.h"
#include "gamecore/ItemSystem/BadgeSetting.h"
#include "gamecore/ItemSystem/CrystalSetting.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/StringSettingBase.h"
#include "gamecore/ItemSystem/Protocols/Structure/EquipInfo.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "tests/app/GameDataRows.h"
#include "tests/equipment/ShellRoads.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/engine/LiveTree.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Guide/GuideWnd.h"
#include "ui/Kit/Request.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

namespace Protocols = GameCore::HeroSystem::Protocols;

// A recycling list of `rows` rows makes fewer than that; scrolled to its end, where it stopped.
inline float ScrollToEnd(Engine::RecyclingList& list, int rows) {
    // Fewer cells than rows shows that the list reuses its cells. The caller must therefore give
    // more rows than fit in the view.
    EXPECT_LT(list.pooledCellCount(), static_cast<size_t>(rows));
    // The offset is meant to lie beyond the end, so that the list stops at its own limit; content
    // that scrolls further than 1000 would not be taken to its end.
    list.setScrollOffset(1000.0f);
    EXPECT_GT(list.scrollOffset(), 0.0f);
    return list.scrollOffset();
}
using GameCore::ItemSystem::ItemType;
using GameCore::ItemSystem::Protocols::Structure::ItemData;
using HeroData = GameCore::HeroSystem::Protocols::Structure::HeroData;

// The real hero manager logic on top of the test's settings. It reports itself loaded from the
// start, and ResetDataLoaded does not change that, so no test has to load heroes first.
struct StyleHeroStore final : GameCore::HeroSystem::HeroBase::CharacterHeroManagerBase, ClientStore {
    static constexpr StoreSlot Slot = StoreSlot::HeroManager;
    explicit StyleHeroStore(GameCore::GameSettingContext& settings) : CharacterHeroManagerBase(settings) {}
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
};

// Stands in the explore store's place with nothing to load; setting notifications has no effect.
struct StyleNoExplores final : IExploreStore {
    bool DataLoaded() const override { return true; }
    void ResetDataLoaded() override {}
    void SetAllExploreNotification(bool) const override {}
};

// What the windows ask of their host, answered from the test's scene and from GData. Sounds and
// released assets are only written down, so a test can check them.
class StyleHost final : public UIHost {
public:
    // This pointer and Stack refer to things the scene owns. The fixture fills in both before it
    // installs the host, and StartCoroutine needs Stack to be set.
    Engine::SceneObject* Canvas = nullptr;
    EscapeManager* Stack = nullptr;
    Engine::SceneObject* AlertCanvas() const override { return Canvas; }
    const GameCore::GameSettingContext* Settings() const override { return &GData::Settings(); }
    EscapeManager* Escape() const override { return Stack; }
    const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase* Items() const override {
        // Casts from the general store type to the item interface; a store that does not implement
        // it gives null.
        return dynamic_cast<const GameCore::ItemSystem::ItemBase::ICharacterItemManagerBase*>(
            GData::Find(StoreSlot::ItemManager));
    }
    Engine::RoutineHandle StartCoroutine(Engine::Routine routine) override {
        // The routine runs on the back-key stack's component, so it moves on when the test's clock
        // steps the scene.
        return Stack->startRoutine(std::move(routine));
    }
    Engine::Camera* MainCamera() const override { return nullptr; }
    void QuitApplication() override {}
    void UnloadAssetBundleOfAsset(const std::string& path) override { Released.push_back(path); }
    // As the shell's host: the router's transition mask.
    void OutChangeMask() override { MainScreen::OutChangeMask(); }
    void IntoChangeMask(std::function<void()> covered, bool loading, bool blur) override {
        ShellIntoChangeMask(std::move(covered), loading, blur);
    }
    void SendMessage(std::shared_ptr<const Network::Protocols::ProtocolBase> message,
                     const Serialization::TypeInfo* replyType, std::function<void()> onTimeout,
                     float timeoutSecs) override {
        // Handed on with its reply type and timeout unchanged, so a window's request takes the
        // shell's road and not a shortcut of the test.
        ShellSendMessage(std::move(message), replyType, std::move(onTimeout), timeoutSecs);
    }
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, bool, float) override {
        // A null clip leaves no entry, so a test that finds nothing here cannot tell it from no
        // call at all. The other two arguments are not recorded.
        if (clip) Sounds.push_back(clip->name());
    }
    std::vector<std::string> Sounds;
    std::vector<std::string> Released;
};

// The tutorial overlay, counting its steps.
struct CountingGuide final : GuideWnd {
    int Steps = 0;
    // Does not call the base class, so a step is counted but the tutorial itself does not move on.
    void NextGuide() override { ++Steps; }
};

// Nearly everything set up here is process-wide: GData, MainScreen, the platform and the UI host.
// Only one such fixture can live at a time, and whatever the constructor installs the destructor
// has to take away again.
class StyleFixture : public testing::Test {
protected:
    StyleFixture() {
        // Clears stores that an earlier test may have left before installing this test's own.
        GData::UninstallAll();
        GData::Install<ItemManager>();
        GData::Install<StyleHeroStore>();
        GData::Install<StyleNoExplores>();
        GData::Reset();
        MainScreen::Reset();
        PlatformServices::Install({nullptr, m_Prefs, nullptr, nullptr});
        ::Network::ClearProtocolHandles();
        auto platform = std::make_unique<ScriptedPlatformNative>();
        // The client has to be taken before the platform is moved away below. Through m_Client the
        // test can still reach it afterwards.
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        m_Host.Stack = &root.addComponent<EscapeManager>();
        m_Host.Canvas = &m_Scene.createObject("AlertCanvas");
        m_Host.Canvas->addComponent<Engine::Canvas>();
        // Comes after Stack and Canvas are set, since from here on any window may call the host.
        UIHost::Install(&m_Host);
        GData::AlertCanvas = m_Host.Canvas;
        m_Canvas = &m_Scene.createObject("MainCanvas");
        m_Canvas->addComponent<Engine::Canvas>();
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        m_Clock.frames(1);
        // Connecting is a routine and does not finish in this call; the clock frames further down
        // carry it on.
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        GData::MainCanvas = m_Canvas;
        MainScreen::Create(m_Canvas);
        m_Clock.frames(2);

        auto& settings = GData::Settings();
        // A text table without rows: an asset's texts read "string#N", so a test sees which text it shows.
        settings.String = std::make_shared<Settings::SettingDictionary<uint32_t, GameCore::StringSetting>>();
        // The hero row below refers to these ids: style 1, attack, is its style A and style 2,
        // guard, its style B.
        AddStyleRows({{1u, GameCore::BattleSystem::StyleType::ATTACK}, {2u, GameCore::BattleSystem::StyleType::GUARD}});
        auto heroRow = std::make_shared<GameCore::HeroSystem::HeroSetting>();
        heroRow->Id = 5;
        heroRow->StyleA = 1;
        heroRow->StyleB = 2;
        AddRow(settings.Hero, heroRow);
        // Names, icons and folders derive from id and type, so a test can spell them out: badge 60
        // is N60 with icon I60 in folder Badge.
        for (const auto& [id, type] :
             {std::pair{60u, ItemType::Badge}, {70u, ItemType::Crystal}, {71u, ItemType::Crystal}}) {
            auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
            row->Id = id;
            row->Name = "N" + std::to_string(id);
            row->ItemType = type;
            row->FolderName = type == ItemType::Badge ? "Badge" : "Crystal";
            row->Icon = "I" + std::to_string(id);
            AddRow(settings.Item, row);
        }
        auto badge = std::make_shared<GameCore::ItemSystem::BadgeSetting>();
        badge->Id = 60;
        // An attack fit suits style A only, so style B of this hero has no badge of its own fit.
        badge->StyleFit = GameCore::ItemSystem::StyleFit::ATTACK;
        badge->HPAdd = 100;
        AddRow(settings.Badge, badge);
        for (uint32_t id : {70u, 71u}) {
            auto crystal = std::make_shared<GameCore::ItemSystem::CrystalSetting>();
            crystal->Id = id;
            crystal->Rank = 1;
            // The crystals give attack only and the badge HP only, so a sum tells its sources: 10,
            // 11 or 21 attack for the first crystal, the second or both.
            crystal->AtkAdd = static_cast<int32_t>(id) - 60;  // 10 and 11
            AddRow(settings.Crystal, crystal);
        }
        // The 5 is the hero row's id, which leads from this record to its two styles.
        m_Hero = std::make_shared<HeroData>(Guid::NewGuid(), Guid(), 5);
        GData::Get<StyleHeroStore>().UpdateHero(m_Hero);
    }
    ~StyleFixture() override {
        // The fixture never sets this pointer itself. A guide that a test put here may already be
        // gone with the test's local variables, so it is dropped before anything below runs.
        GuideWnd::Instance = nullptr;
        AlertWnd::Delete();
        // Gives the scene one pass after the alert is deleted, while the host and stores are still
        // in place. Zero seconds means that no time goes by for running animations.
        m_Scene.step(0.0f);
        MainScreen::Reset();
        GData::MainCanvas = nullptr;
        ::Network::ClearProtocolHandles();
        PlatformNative::SetInstance(nullptr);
        // m_Host is declared after m_Scene and so is destroyed before it. Components that go down
        // with the scene must not find the host any more.
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::AlertCanvas = nullptr;
        GData::UninstallAll();
        GData::Reset();
    }

    static std::shared_ptr<ItemData> Own(uint32_t itemId, Guid wearer = Guid(), int32_t position = 0) {
        // A new random id each time, so two items of the same row, say two crystals 70, remain
        // separate records.
        auto item = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), itemId, 1);
        item->EquipHero = wearer;
        item->EquipPosition = position;
        GData::Get<ItemManager>().UpdateItem(item);
        return item;
    }
    // The store's record replaced by a copy, as an update push does.
    static std::shared_ptr<ItemData> Replace(const std::shared_ptr<ItemData>& item) {
        // The copy keeps the unique id, so it takes the old record's place. Anyone still holding
        // the old pointer now has a stale record; later changes belong on the returned copy.
        auto copy = std::make_shared<ItemData>(*item);
        GData::Get<ItemManager>().UpdateItem(copy);
        return copy;
    }

    // The tab as the hero window hosts it: under the base panel that slides, beside the area
    // that takes the back button.
    HeroStyleWnd& Open(bool isStyleA = true) {
        Engine::SceneObject& detail = m_Scene.createObject("AdventurerDataPart", m_Canvas);
        Engine::SceneObject& base = m_Scene.createObject("BaseBackground", &detail);
        auto& tween = base.addComponent<UI::TweenPosition>();
        // Switched off so that the panel rests until the window itself starts the slide.
        tween.setEnabled(false);
        Engine::SceneObject& root = m_Scene.createObject("HeroStyleWnd", &base);
        BuildHeroStyleWnd(root);
        auto* w = root.getComponent<HeroStyleWnd>();
        root.setActive(true);
        // The window gets the tween and the area from outside, as it does not look for them itself
        // here. The returned reference belongs to the scene and lasts as long as its object.
        w->SetData(m_Hero, isStyleA, &tween, &detail);
        m_Clock.frames(1);
        return *w;
    }
    // False also when there is no main screen, so it may be asked at any time.
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    // A reply of type R as the shell hands it on: the requests waiting for it end before its
    // handler raises the events the test raises next.
    template <class R>
    static void Arrive() {
        // Only the reply's type is passed, no contents; a test changes the stores and raises the
        // events itself.
        Kit::Request::Arrived(R::StaticType());
    }
    // Counts the back actions now on the stack; comparing it before and after shows whether a
    // window removed what it added.
    size_t Depth() const { return m_Host.Stack->ActionStack.size(); }

    // Declared first, so it is built before the other members and outlives them, covering their
    // setup and teardown too.
    LogCapture m_Log;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    // Each frame is 0.05 seconds, so 20 frames make one second of animation or timeout. It works
    // on m_Scene, which must therefore be declared before it.
    Engine::ScriptedClock m_Clock{m_Scene, 0.05f};
    StyleHost m_Host;
    // Like m_Network below, a plain pointer to something m_Scene owns; it must not be deleted
    // here.
    Engine::SceneObject* m_Canvas = nullptr;
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    std::shared_ptr<HeroData> m_Hero;
};

}  // namespace Velmo::Testing
