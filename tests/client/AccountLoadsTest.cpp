/*
 * Checks the static hub through which the client reaches its account managers, settings, server
 * clock and root component. Each test starts from a reset hub with an in-memory preferences store,
 * drives the managers directly or through a protocol router, then reads back the flags, values and
 * events that result. The hub, main screen, UI host and platform services are reached through
 * static calls, so the fixture resets or replaces them around the tests. Loads come before the
 * questions that depend on them: the all-loaded check, the tutorial check and the first-login mark
 * read what the loads left behind.
 */
#include "app/GData.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "app/GameMainObject.h"
#include "story/GuideProtocolHandle.h"
#include "home/BannerManager.h"
#include "battle/BattleRecordManager.h"
#include "app/Managers/Character.h"
#include "app/Managers/CoinManager.h"
#include "gacha/DrawCardManager.h"
#include "team/EditTeamManager.h"
#include "stages/ExploreManager.h"
#include "stages/FatigueManager.h"
#include "social/FriendManager.h"
#include "home/GiftBoxManager.h"
#include "story/GuideManager.h"
#include "social/GuildManager.h"
#include "heroes/HeroManager.h"
#include "gacha/IAPShopManager.h"
#include "social/InviteRewardManager.h"
#include "equipment/ItemManager.h"
#include "home/JiugonggeManager.h"
#include "home/LoginGiftManager.h"
#include "home/QuestManager.h"
#include "gacha/ShopManager.h"
#include "stages/StageManager.h"
#include "team/SupportManager.h"
#include "stages/TimeControlManager.h"
#include "gacha/VIPManager.h"
#include "app/Platform/PlatformServices.h"
#include "platform/Preferences/MemoryPreferences.h"
#include "gamecore/GuideSystem/Protocols/GuideProtocols.h"
#include "app/Screens/MainScreen.h"
#include "engine/Scene/Scene.h"
#include "engine/ScriptedClock.h"
#include "gamecore/GameSettingContext.h"
#include "tests/client/AccountLoads.h"
#include "tests/support/LogCapture.h"
#include "ui/UIHost.h"
#include "client/InstallFeatures.h"

namespace Velmo::Testing {
namespace {

using GameCore::CharacterSystem::Protocols::Structure::AccountData;
using GameCore::CoinSystem::CoinBase::CoinRecord;

// Member order matters: the clock holds on to the scene, so it is declared after it and destroyed
// before it. The destructor body runs before any member goes, so the hub is reset while the scene
// and the store still exist.
class GDataTest : public testing::Test {
protected:
    GDataTest() {
        InstallFeatures();
        GData::Reset();
        MainScreen::Reset();
        // The support load keeps the invitation id in the preferences store.
        PlatformServices::Install({nullptr, m_Store, nullptr, nullptr});
    }
    ~GDataTest() override {
        UIHost::Install(nullptr);
        PlatformServices::Install({});
        GData::Reset();
    }

    // The default of -1 matches no index from 0 to ManagerCount - 1, so a plain LoadAll() leaves
    // nobody out.
    static void LoadAll(int skip = -1) { LoadEveryManager(skip); }
    static constexpr int ManagerCount = AccountManagerCount;

    std::shared_ptr<Platform::MemoryPreferences> m_Store = std::make_shared<Platform::MemoryPreferences>();
    Engine::Scene m_Scene;
    Engine::ScriptedClock m_Clock{m_Scene, 0.5f};
};

TEST_F(GDataTest, AllDataIsLoadedOnlyWhenEveryManagerIsAndAResetClearsTheFlags) {
    EXPECT_FALSE(GData::IsAllDataLoad());
    // Leaving out one manager at a time proves that each of them counts; a manager missing from
    // the all-loaded check would make its own index report true.
    for (int skip = 0; skip < ManagerCount; ++skip) {
        GData::Reset();  // a reset keeps two of the flags, so each case starts from a fresh hub
        LoadAll(skip);
        // The index is streamed so that a failure tells which manager the check overlooked.
        EXPECT_FALSE(GData::IsAllDataLoad()) << skip;
    }
    // The hub still holds the loop's last case here, so this full load also supplies the manager
    // that case left out.
    LoadAll();
    EXPECT_TRUE(GData::IsAllDataLoad());
    GData::ResetIsLoad();
    EXPECT_FALSE(GData::IsAllDataLoad());
    // Every flag but the invitation rewards' and the premium shop's is cleared.
    for (int keep : {15, 23}) {
        GData::ResetIsLoad();
        LoadAll(keep);
        // The manager at this index was not loaded again after the reset, so a true answer can
        // only come from a flag that ResetIsLoad left standing.
        EXPECT_TRUE(GData::IsAllDataLoad()) << keep;
    }
    // Looks at single flags after one more reset. Gifts and friends each keep two flags, so the
    // test reads them one by one: IsLoad() alone could turn false with only one of the two
    // cleared.
    GData::ResetIsLoad();
    EXPECT_FALSE(GData::Get<GiftBoxManager>().GiftIsLoad);
    EXPECT_FALSE(GData::Get<GiftBoxManager>().SystemGiftIsLoad);
    EXPECT_FALSE(GData::Get<FriendManager>().IsFriendInfoLoad);
    EXPECT_FALSE(GData::Get<IGuildManager>().IsLoad());
    EXPECT_TRUE(GData::Get<InviteRewardManager>().IsLoad);
    EXPECT_TRUE(GData::Get<IAPShopManager>().IsLoad);
}

// Some managers count as loaded only after two separate loads, and some loads reach beyond their
// own manager, into the preferences store or the network.
TEST_F(GDataTest, LoadsThatCountTwiceAndTheirSideEffects) {
    // Gifts and system gifts arrive separately. Either half alone leaves IsLoad() false, even when
    // the list it brought is empty.
    GData::Get<GiftBoxManager>().LoadGift({}, {});
    EXPECT_FALSE(GData::Get<GiftBoxManager>().IsLoad());
    GData::Get<GiftBoxManager>().LoadSystemGift({});
    EXPECT_TRUE(GData::Get<GiftBoxManager>().IsLoad());

    auto& store = m_Store;
    auto support = std::make_shared<GameCore::SupportSystem::SupportBase::SupportRecord>();
    support->InviteId = "INV-77";
    GData::Get<SupportManager>().LoadSupportData(support);
    // The store is the one the fixture installed as the platform's preferences, so the id is read
    // back from where the load wrote it.
    EXPECT_EQ(store->GetString("InviteId"), "INV-77");
    // A missing record is refused by the shared store; the stored id and the flag stay.
    GData::Get<SupportManager>().IsLoad = false;
    EXPECT_THROW(GData::Get<SupportManager>().LoadSupportData(nullptr), ArgumentNullException);
    EXPECT_EQ(store->GetString("InviteId"), "INV-77");
    // The flag was lowered by hand before the call, since the earlier good load had raised it;
    // otherwise this could not show that a refused load leaves it alone.
    EXPECT_FALSE(GData::Get<SupportManager>().IsLoad);

    // The friends' load asks for their summaries; without a network component that is logged.
    LogCapture log;
    GData::Get<FriendManager>().LoadFriend({});
    EXPECT_TRUE(GData::Get<FriendManager>().IsFriendDataLoad);
    // The friend list is in but the summaries are not, so the combined answer is still false until
    // LoadFriendInfo runs.
    EXPECT_FALSE(GData::Get<FriendManager>().IsLoad());
    EXPECT_EQ(log.Count("Network Instance is null."), 1u);
    GData::Get<FriendManager>().LoadFriendInfo({});
    EXPECT_TRUE(GData::Get<FriendManager>().IsLoad());
    GData::Get<FriendManager>().SetIsLoad(false);
    // SetIsLoad(false) has to lower the underlying flags, not just the combined answer, or the
    // next list load would not be waited for.
    EXPECT_FALSE(GData::Get<FriendManager>().IsFriendDataLoad);
}

TEST_F(GDataTest, TheShopLoadReadsTheSpecialShopsAndUpdatesRaiseTheEvent) {
    auto table = std::make_shared<Settings::SettingDictionary<GameCore::ParameterDefine, GameCore::ParameterSetting>>();
    for (auto [id, value] :
         {std::pair{GameCore::ParameterDefine::Point_Shop_Id, 7}, {GameCore::ParameterDefine::APRestore_Shop_Id, 9}}) {
        auto row = std::make_shared<GameCore::ParameterSetting>();
        row->Id = id;
        row->Value = value;
        // The table is filled one row at a time, with each row wrapped in a vector because
        // AddRange takes a range.
        table->AddRange(std::vector{row});
    }
    GData::Settings().Parameter = table;
    int raised = 0;
    // The handler captures a local counter by reference, so it must be unsubscribed before the
    // test returns.
    const auto id = ShopManager::UpdateShopAction().Subscribe([&] { ++raised; });
    // The shop list is empty on purpose: the special shop ids come from the parameter table, which
    // therefore has to be in place before the load.
    GData::Get<ShopManager>().LoadShop({});
    EXPECT_TRUE(GData::Get<ShopManager>().IsLoad);
    EXPECT_EQ(GData::Get<ShopManager>().PointShopId, 7u);
    EXPECT_EQ(GData::Get<ShopManager>().APRestoreShopId, 9u);
    // The table has no row for this shop, so its id reads 0 instead of failing the load.
    EXPECT_EQ(GData::Get<ShopManager>().ItemShopId, 0u);
    // The load itself raises the event once, and the empty update below raises it a second time.
    EXPECT_EQ(raised, 1);
    GData::Get<ShopManager>().UpdateShop(std::span<const std::shared_ptr<ShopManager::ShopRecord>>{});
    EXPECT_EQ(raised, 2);
    ShopManager::UpdateShopAction().Unsubscribe(id);
}

TEST_F(GDataTest, TheTutorialLoadFillsTheGuideManagerAndItsGroups) {
    auto& guide = GData::Settings();
    guide.Guide = std::make_shared<Settings::SettingDictionary<uint32_t, GameCore::GuideSystem::GuideSetting>>();
    // Group 3 is listed before group 2, so the final main group cannot simply be that of the last
    // main row added. The Dispersion row has the higher group 100 and must not count as a main
    // group.
    const std::tuple<uint32_t, GameCore::GuideSystem::GuideType, uint32_t> rows[] = {
        {11, GameCore::GuideSystem::GuideType::Main, 1},           {12, GameCore::GuideSystem::GuideType::Main, 1},
        {31, GameCore::GuideSystem::GuideType::Main, 3},           {20, GameCore::GuideSystem::GuideType::Main, 2},
        {1000, GameCore::GuideSystem::GuideType::Dispersion, 100},
    };
    for (const auto& [id, type, group] : rows) {
        auto row = std::make_shared<GameCore::GuideSystem::GuideSetting>();
        row->Id = id;
        row->GuideType = type;
        row->GroupId = group;
        guide.Guide->AddRange(std::vector{row});
    }
    // Asking before the tutorial data has arrived throws, so callers have to wait for the load.
    EXPECT_THROW(GData::Get<GuideManager>().NeedGuide(), InvalidOperationException);

    Network::Protocols::ProtocolRouter<> router;
    // The handle attaches itself to the router it is given; dispatching the message below then
    // reaches the guide manager without a network.
    GuideProtocolHandle handle(router);
    GameCore::GuideSystem::Protocols::M2C_LoadGuide load;
    load.GuideData = std::make_shared<GameCore::GuideSystem::GuideBase::GuideRecord>();
    load.GuideData->MainGuideStep = 2;
    ASSERT_TRUE(router.Dispatch(load));
    const GuideManager& manager = GData::Get<GuideManager>();
    EXPECT_TRUE(manager.IsLoad);
    EXPECT_EQ(manager.MainGuideStep(), 2u);
    EXPECT_EQ(manager.FinalMainGroupId(), 3u);
    // The account stands at step 2 and the last main group is 3, so a tutorial is still due.
    EXPECT_TRUE(manager.NeedGuide());
    EXPECT_EQ(manager.MainGuideGroups.at(1), (std::vector<uint32_t>{11, 12}));
    EXPECT_EQ(manager.DispersionGroups.at(100), (std::vector<uint32_t>{1000}));
    // The message shares this record, so changing it is enough for the second dispatch. Step 3 has
    // reached the final group 3, and the tutorial is no longer needed.
    load.GuideData->MainGuideStep = 3;
    router.Dispatch(load);
    EXPECT_FALSE(GData::Get<GuideManager>().NeedGuide());
    // The load handler also asks whether the home screen may open: not while others are missing.
    EXPECT_FALSE(GData::IsFirsLogin);

    // Without a guide table the groups are rebuilt as empty: the final group falls to 0, and the
    // step of 3 kept from before is already past it.
    guide.Guide.reset();
    GData::Get<GuideManager>().SetGroup(GData::Settings());
    EXPECT_EQ(GData::Get<GuideManager>().FinalMainGroupId(), 0u);
    EXPECT_FALSE(GData::Get<GuideManager>().NeedGuide());
}

// The flag chooses between the two groups of a feature: Crystal_Combine gives 104 for true and 105
// for false. Values with no groups, including a raw 15, give 0 both ways.
TEST_F(GDataTest, FeatureTutorialGroupIds) {
    using G = GameCore::GuideSystem::DispersionGroup;
    const std::tuple<G, uint32_t, uint32_t> cases[] = {
        {G::Quest_Shop_Jiugongge, 100, 101},
        {G::Badge_Strengthen, 102, 103},
        {G::Crystal_Combine, 104, 105},
        {G::Hero_Rank_Up, 106, 107},
        {G::Skill_Level_Up, 108, 109},
        {G::FastPass, 0, 0},
        {G::None, 0, 0},
        {static_cast<G>(15), 0, 0},
    };
    for (const auto& [group, pre, post] : cases) {
        EXPECT_EQ(GuideManager::GetDispersionGuideGroupId(group, true), pre);
        EXPECT_EQ(GuideManager::GetDispersionGuideGroupId(group, false), post);
    }
}

TEST_F(GDataTest, TheManagersAreBuiltOnceAndFailOnMissingRecords) {
    EXPECT_EQ(&GData::Character(), &GData::Character());
    EXPECT_THROW(GData::Character().LoadAccountData(nullptr), ArgumentNullException);
    EXPECT_FALSE(GData::Character().IsLoad);
    int raised = 0;
    const auto id = CoinManager::UpdateCoinAction().Subscribe([&] { ++raised; });
    // The refused update must not raise the event. Only the load and the good update below do,
    // which makes the expected count 2 and not 3.
    EXPECT_THROW(GData::CoinManager().UpdateCoinData(nullptr), ArgumentNullException);
    auto coins = std::make_shared<CoinRecord>();
    coins->Money = 7;
    GData::CoinManager().LoadCoinData(coins);  // the load raises the update event too
    GData::CoinManager().UpdateCoinData(coins);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(GData::CoinManager().Money(), 7u);
    CoinManager::UpdateCoinAction().Unsubscribe(id);
}

TEST_F(GDataTest, TheServerClockAdvancesByRealTimeAndShiftsByTheTimeZone) {
    GData::Settings().TimeZone = 9;
    // Lets three seconds pass before the time is set, so the checks below fail if the clock counts
    // from start-up and not from the moment of setting.
    m_Clock.advance(3.0f);
    m_Scene.setTimeScale(0.0f);  // game time stops, the server clock does not
    GData::SetServerTime(DateTime(2025, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(GData::ServerTime(), DateTime(2025, 1, 1));
    // The settings hold an offset of 9 hours, so midnight UTC reads as 09:00 local.
    EXPECT_EQ(GData::ServerLocalTime(), DateTime(2025, 1, 1, 9, 0, 0));
    m_Clock.advance(90.0f);
    EXPECT_EQ(GData::ServerTime(), DateTime(2025, 1, 1, 0, 1, 30));
    EXPECT_EQ(GData::ServerLocalTime(), DateTime(2025, 1, 1, 9, 1, 30));
}

TEST_F(GDataTest, TheElapsedSecondsAreASinglePrecisionDifference) {
    // After a million seconds of uptime a float resolves only sixteenths of a second: 0.3 s of
    // real time reads as 0.3125 s.
    m_Clock.setFrameDelta(1000000.0f);
    m_Clock.frames(1);
    const DateTime set(2025, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    GData::SetServerTime(set);
    m_Clock.setFrameDelta(0.3f);
    m_Clock.frames(1);
    // 0.3 / 0.0625 is 4.8, which rounds to 5 steps of 0.0625, or 0.3125. The second check fails if
    // the difference is ever taken in double precision.
    EXPECT_EQ(GData::ServerTime(), set.AddSeconds(0.3125));
    EXPECT_NE(GData::ServerTime(), set.AddSeconds(0.3));
}

TEST_F(GDataTest, BeforeTheFirstSetTheClockReadsTheDefaultDatePlusTheTimeSinceStart) {
    m_Clock.advance(2.0f);
    EXPECT_EQ(GData::ServerTime(), DateTime::MinValue().AddSeconds(2.0));
    // No time zone was set in this test, so local and server time agree.
    EXPECT_EQ(GData::ServerLocalTime(), DateTime::MinValue().AddSeconds(2.0));
}

TEST_F(GDataTest, TheRootComponentHostsRoutinesAndHandsOverItsStack) {
    EXPECT_EQ(GData::EscapeManager(), nullptr);
    // Without the root component the stack lookup gives null, while the tutorial switch throws.
    EXPECT_THROW(GData::GuideEnable(), InvalidOperationException);
    int steps = 0;
    struct Counter {
        static Engine::Routine Run(int& steps) {
            ++steps;
            co_await Engine::NextFrame{};
            ++steps;
        }
    };
    // With no root to host it, the routine is never entered: the handle is not running and even
    // the first increment is missing.
    EXPECT_FALSE(GData::StartCoroutine(Counter::Run(steps)).isRunning());
    EXPECT_EQ(steps, 0);

    Engine::SceneObject& root = m_Scene.createObject("GameMain");
    auto& escape = root.addComponent<EscapeManager>();
    auto& main = root.addComponent<GameMainObject>();
    // The stack is handed over after the component was added and no frame runs in between, so the
    // lookups below must read this field when called.
    main.Escape = &escape;
    main.GuideEnable = false;
    EXPECT_EQ(GData::gameMainObject.get(), &main);
    EXPECT_EQ(GData::EscapeManager(), &escape);
    EXPECT_EQ(UIHost::EscapeStack(), &escape);
    EXPECT_FALSE(GData::GuideEnable());
    auto handle = GData::StartCoroutine(Counter::Run(steps));
    EXPECT_TRUE(handle.isRunning());
    m_Clock.frames(1);
    // One frame is enough to reach 2 because the first increment already ran inside
    // StartCoroutine, up to the wait for the next frame.
    EXPECT_EQ(steps, 2);
}

TEST_F(GDataTest, TheFirstLoginIsMarkedOnceWhenEverythingIsLoaded) {
    LogCapture log;
    MainScreen::CheckLoadTheOpenMainScreen();
    EXPECT_FALSE(GData::IsFirsLogin);
    LoadAll();
    // Repeated calls must neither mark nor log again, hence one log line for ten calls.
    for (int i = 0; i < 10; ++i) MainScreen::CheckLoadTheOpenMainScreen();
    EXPECT_TRUE(GData::IsFirsLogin);
    EXPECT_EQ(log.Count("All account data loaded."), 1u);
    GData::IsFirsLogin = false;  // the home window read it
    GData::ResetIsLoad();
    LoadAll();
    MainScreen::CheckLoadTheOpenMainScreen();
    // Everything is loaded again after a reset, as on a later login, yet the mark is not set a
    // second time.
    EXPECT_FALSE(GData::IsFirsLogin);
}

// One flag serves all three calls: if any of them ran its callback with no main screen present, it
// would turn true.
TEST_F(GDataTest, ScreenOperationsDoNothingWithoutTheHub) {
    bool ran = false;
    MainScreen::IntoChangeMask([&] { ran = true; }, ChangeMask::MaskType::CONNECTING, false);
    MainScreen::OutChangeMask([&] { ran = true; });
    MainScreen::CheckBundle([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_EQ(MainScreen::Instance(), nullptr);
}

}  // namespace
}  // namespace Velmo::Testing
