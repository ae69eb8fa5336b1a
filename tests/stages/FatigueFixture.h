// A logged-in scene for the AP and fast-pass tests: the canvases, the hub with its transition
// mask, its back-key stack and its alert host, a network component over a scripted socket client, the fatigue, item
// and stage stores, recorded local notifications, and the few game-data rows the bar, the
// counter and the sweep dialog read (a level row of 50 AP, 3 minutes per AP, 5 fast passes).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GData.h"
#include "app/GameMainObject.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "app/Network/Network.h"
#include "app/Platform/PlatformServices.h"
#include "app/Screens/MainScreen.h"
#include "app/Stores/IExploreStore.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "equipment/ItemManager.h"
#include "gamecore/ExpSetting.h"
#include "gamecore/FatigueSystem/Protocols/FatigueProtocols.h"
#include "gamecore/ItemSystem/ItemSetting.h"
#include "gamecore/ShopSystem/ShopItemSetting.h"
#include "gamecore/StringSettingBase.h"
#include "platform/Device/HeadlessDevice.h"
#include "platform/Device/LocalNotifications.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "stages/FatigueManager.h"
#include "stages/StageManager.h"
#include "tests/app/GameDataRows.h"
#include "tests/app/ScriptedProtocolClient.h"
#include "tests/support/LogCapture.h"
#include "ui/Dialogs/AlertWnd.h"
#include "ui/Escape/EscapeManager.h"
#include "ui/Kit/Request.h"
#include "ui/UIHost.h"

namespace Velmo::Testing {

// The stores, the hub, the platform services and the alert are reached through statics shared by
// the whole test program, so the constructor clears and installs them and the destructor takes
// them down again. Tests then act at one of three depths: they call a store directly through
// helpers such as Load and Own, hand a reply to its handler with Deliver, or push a message
// through the network component with Receive. Time moves only when m_Clock is told to run.
class FatigueFixture : public testing::Test {
protected:
    using FatigueRecord = GameCore::FatigueSystem::FatigueBase::FatigueRecord;
    using ItemData = GameCore::ItemSystem::Protocols::Structure::ItemData;

    static constexpr int32_t MaxAP = 50;
    static constexpr uint32_t MaxFastPass = 5;
    static constexpr uint32_t APItem = 5201, FastPassItem = 5202, PointItem = 2;
    static constexpr uint32_t APShop = 302, FastPassShop = 304;
    // The one reference point for time: Record counts its times from here, and the constructor
    // sets the server clock to it.
    inline static const DateTime Now{2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc};

    // The hub reads the expedition store when it starts.
    struct NoExplores final : IExploreStore {
        bool DataLoaded() const override { return true; }
        void ResetDataLoaded() override {}
        void SetAllExploreNotification(bool) const override {}
    };

    FatigueFixture() {
        // Whatever an earlier test left in the statics has to go before this test's stores are put
        // in.
        GData::UninstallAll();
        GData::Install<FatigueManager>();
        GData::Install<ItemManager>();
        GData::Install<StageManager>();
        GData::Install<NoExplores>();
        GData::Reset();
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformServices services;
        services.Device = std::make_shared<Platform::HeadlessDevice>(Platform::HeadlessDeviceSettings{});
        // The preferences and notifications are members, so a test can read what the code under
        // test stored or scheduled.
        services.Preferences = m_Prefs;
        services.Notifications = m_Notifications;
        PlatformServices::Install(services);
        auto platform = std::make_unique<ScriptedPlatformNative>();
        // The client has to be taken before the next line moves the platform away and leaves this
        // pointer null. It is the test's end of the connection, for reading sent messages and
        // queueing replies.
        m_Client = platform->NextClient();
        PlatformNative::SetInstance(std::move(platform));
        Engine::SceneObject& root = m_Scene.createObject("GameMain");
        auto& escape = root.addComponent<EscapeManager>();
        GData::gameMainObject = &root.addComponent<GameMainObject>();
        GData::gameMainObject->Escape = &escape;
        GData::MainCanvas = &m_Scene.createObject("MainCanvas");
        GData::AlertCanvas = &m_Scene.createObject("AlertCanvas");
        m_Network = &m_Scene.createObject("NetworkControll").addComponent<::Network>();
        // A frame for the new components to start before the connection routine is run on one of
        // them. The connection goes to the scripted client, so nothing listens at this address.
        m_Clock.frames(1);
        m_Network->startRoutine(m_Network->ConnectServer("127.0.0.1", 7001));
        MainScreen::Create(GData::MainCanvas.get());
        m_Clock.frames(2);
        GData::InstallUIHost();
        // Set after the frames above, and no more are run in this constructor, so a test begins
        // with the server clock at Now.
        GData::SetServerTime(Now);

        auto account = std::make_shared<GameCore::CharacterSystem::Protocols::Structure::AccountData>();
        account->Level = 1;
        GData::Character().LoadAccountData(account);
        // The AP maximum is looked up by the player's level, so the account's level and this row
        // have to agree. Only level 1 gets a row here; a test that needs the maximum of another
        // level must add one.
        auto level = std::make_shared<GameCore::ExpSetting>();
        level->Level = 1;
        level->AP = MaxAP;
        AddRow(GData::Settings().Exp, level);
        // With 3 minutes per point, a record that is full in 30 minutes reads as 50 - 10 = 40 AP.
        SetParameters({{GameCore::ParameterDefine::Need_Time_Per_Recover_One_AP, 3},
                       {GameCore::ParameterDefine::Max_Fast_Pass_Times, static_cast<int32_t>(MaxFastPass)},
                       {GameCore::ParameterDefine::Add_AP_Shop_Id, static_cast<int32_t>(APShop)},
                       {GameCore::ParameterDefine::Add_Fast_Pass_Times_Shop_Id, static_cast<int32_t>(FastPassShop)}});
        ItemRow(PointItem, GameCore::ItemSystem::ItemFeature::FreePoint, 0);
        ItemRow(APItem, GameCore::ItemSystem::ItemFeature::AP, 10);
        ItemRow(FastPassItem, GameCore::ItemSystem::ItemFeature::FastPassTimes, 1);
        ShopRow(APShop, 100, 0);
        ShopRow(FastPassShop, 40, 1);
        // The placeholders are the colour, the current value and the maximum, in this order.
        Text(1004, "<color=#{0}>{1}</color>/{2}");
    }
    // The alert goes first, and the step of zero seconds runs the scene once without moving time
    // while the services are still there. The scene itself is a member and is destroyed after this
    // body, so its objects go when the statics are already empty.
    ~FatigueFixture() override {
        AlertWnd::Delete();
        m_Scene.step(0.0f);
        MainScreen::Reset();
        ::Network::ClearProtocolHandles();
        PlatformNative::SetInstance(nullptr);
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::UninstallAll();
        GData::Reset();
    }

    // Name and icon are made from the id, N5201 and i5201 for the AP item, so a test can tell from
    // a text or a sprite name which row it came from.
    static void ItemRow(uint32_t id, GameCore::ItemSystem::ItemFeature feature, int32_t parameter1) {
        auto row = std::make_shared<GameCore::ItemSystem::ItemSetting>();
        row->Id = id;
        row->Name = "N" + std::to_string(id);
        row->FolderName = "Item";
        row->Icon = "i" + std::to_string(id);
        row->ItemFeature = feature;
        row->Parameter1 = parameter1;
        AddRow(GData::Settings().Item, row);
    }
    static void ShopRow(uint32_t id, uint32_t price, int32_t parameter1) {
        auto row = std::make_shared<GameCore::ShopSystem::ShopItemSetting>();
        row->Id = id;
        row->Price = price;
        row->Parameter1 = parameter1;
        AddRow(GData::Settings().ShopItem, row);
    }
    static void Text(uint32_t id, std::string text) {
        auto row = std::make_shared<GameCore::StringSetting>();
        row->id = id;
        row->text = std::move(text);
        AddRow(GData::Settings().String, row);
    }
    static void Points(uint32_t points) {
        auto coins = std::make_shared<GameCore::CoinSystem::Protocols::Structure::CoinData>();
        coins->Point = points;
        GData::CoinManager().UpdateCoinData(coins);
    }
    // Each call makes a new unique id. To change the stack later, build the update with the
    // UniqueId of the returned item.
    static std::shared_ptr<ItemData> Own(uint32_t itemId, uint32_t amount) {
        auto item = std::make_shared<ItemData>(Guid::NewGuid(), Guid(), itemId, amount);
        GData::Get<ItemManager>().UpdateItem(item);
        return item;
    }
    // A stamina record with AP full after `untilFull` and these fast passes.
    static std::shared_ptr<FatigueRecord> Record(TimeSpan untilFull, int32_t extraAP = 0,
                                                 uint32_t fastPasses = MaxFastPass,
                                                 TimeSpan untilRefresh = TimeSpan::FromHours(1)) {
        // A started point counts as missing: 61 seconds to full gives 49 AP, and so do exactly 3
        // minutes. A time at or before Now means full, and extra AP comes on top, so 7 extra read
        // as 57.
        auto data = std::make_shared<FatigueRecord>();
        data->APTime = Now + untilFull;
        data->ExtraAP = extraAP;
        data->FastPassTimes = fastPasses;
        data->FastPassRefreshTime = Now + untilRefresh;
        return data;
    }
    static FatigueManager& Fatigue() { return GData::Get<FatigueManager>(); }
    static void Load(std::shared_ptr<FatigueRecord> record) { Fatigue().LoadFatigueData(std::move(record)); }

    // False also when there is no hub, so it can be asked at any point of a test.
    static bool MaskUp() { return MainScreen::Instance() && MainScreen::Instance()->MaskObj; }
    // A refill out, its mask up, as the bars send it.
    template <class Reply>
    void RaiseMask() {
        // Reply names the message the request waits for and has to be written out at the call, as
        // it cannot be deduced. The request is a member because it must outlive this function: it
        // stays open until Arrive is called for the same type.
        m_Refill.Send<Reply>(std::make_shared<GameCore::FatigueSystem::Protocols::C2M_AddAP>(), {.Blur = false});
    }
    // A reply as the network component hands it over: the requests waiting for it end first.
    template <class Reply>
    static void Arrive() {
        // Requests are matched by the reply's type, so this ends the waiting without any handler
        // being run.
        Kit::Request::Arrived(Reply::StaticType());
    }
    template <class Handle, class Reply>
    static void Deliver(Handle& handle, const Reply& reply) {
        // Ending the requests first means the handler runs with the mask already down, and an
        // alert or a new request it raises is not mixed up with the old one. This skips the
        // network component; Receive goes through it.
        Arrive<Reply>();
        handle.Handle(reply);
    }
    static std::string AlertBody() {
        // Empty when no alert is up, so a comparison with the expected text fails instead of
        // following a null pointer.
        return AlertWnd::Instance ? AlertWnd::Instance->CommentText->text() : std::string();
    }
    void CloseAlert() {
        AlertWnd::Delete();
        // The frame lets the removal finish before the test goes on to raise another alert.
        m_Clock.frames(1);
    }
    template <class T>
    std::vector<std::shared_ptr<const T>> Sent() const {
        return m_Client->SentOf<T>();
    }
    // Hands a message to the network component as if the server had sent it, and runs its frame.
    void Receive(std::shared_ptr<Network::Protocols::ProtocolBase> message) {
        m_Client->PushReceive(std::move(message));
        m_Clock.frames(1);
    }

    // Declared first, so it is made before the other members and destroyed after them, and log
    // lines from their destruction are still captured.
    LogCapture m_Log;
    std::shared_ptr<Platform::MemoryPreferences> m_Prefs = std::make_shared<Platform::MemoryPreferences>();
    std::shared_ptr<Platform::RecordingNotifications> m_Notifications =
        std::make_shared<Platform::RecordingNotifications>();
    Engine::Scene m_Scene;
    // Has to follow m_Scene, which it is built on. A frame is 0.1 seconds, so frames(4) moves the
    // scene by 0.4.
    Engine::ScriptedClock m_Clock{m_Scene, 0.1f};
    ::Network* m_Network = nullptr;
    std::shared_ptr<ScriptedProtocolClient> m_Client;
    Kit::Request m_Refill;
};

}  // namespace Velmo::Testing
